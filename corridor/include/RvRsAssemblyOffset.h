#pragma once
// RvRsAssemblyOffset: one insertion point of an assembly at a fixed offset and elevation from the
// assembly's base point, with the groups of subassemblies that hang on it. Numbered uniquely within its
// assembly (0 is the base point itself and carries the assembly's name) and never renumbered. Owns its
// groups; filed by its assembly.
#include "RvCrOwnedList.h"
#include "RvRsAssemblyGroup.h"
#include "gepnt2d.h"

class RvRsAssemblyOffset : public RvRsObject {
public:
  // The archive form's version (the drawing form follows the assembly's).
  static constexpr Adesk::Int32 kCurrentVersionNumber = 1;

  // Number -1, at (0, 0), no name, no groups, not redefined.
  explicit RvRsAssemblyOffset(AcDbObject* owner = nullptr);
  RvRsAssemblyOffset(int number, const AcGePoint2d& offsetElevation, const CString& name);
  RvRsAssemblyOffset(const RvRsAssemblyOffset& other);
  // Copies every field and each group (the copies take this offset's owner).
  RvRsAssemblyOffset& operator=(const RvRsAssemblyOffset& other);
  ~RvRsAssemblyOffset() override;

  Adesk::Int32 assemblyOffsetNumber() const;
  void setAssemblyOffsetNumber(Adesk::Int32 number);
  CString name() const;
  void setName(const CString& name);
  double offset() const;
  double elevation() const;
  AcGePoint2d offsetElevation() const;
  void setOffsetElevation(double offset, double elevation);
  void setOffsetElevation(const AcGePoint2d& offsetElevation);

  int numGroups() const;
  // The index must lie in 0 to the count - 1; the offset keeps the group.
  RvRsAssemblyGroup* groupAt(int index) const;
  // Takes the group, which gets this offset's owner.
  void addGroup(RvRsAssemblyGroup* group);
  // Deletes the group; the index must lie in 0 to the count - 1.
  void removeGroupAt(int index);
  // A group of exactly this name (letter case significant).
  bool isGroupExists(const CString& name) const;
  bool isRedifined() const;
  void setRedifined(bool redefined);

  // The owner of the offset and of every group.
  void setOwnerDbObject(AcDbObject* owner) override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // The filer's status; a record that does not read whole leaves the offset as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
  // 1 stored or read; 0 for a newer version, a negative count or a group refused (the offset
  // unchanged). An archive that runs out raises its exception, and the offset is then unchanged too.
  Adesk::Int32 serialize(CArchive& archive);

private:
  void deleteGroups();

  Adesk::Int32 mNumber = -1;
  double mOffset = 0.0;
  double mElevation = 0.0;
  CString mName;
  RvCrOwnedList<RvRsAssemblyGroup> mGroups;
  bool mRedefined = false;
};
