#pragma once
// RvRsAssemblyGroup: one chain of subassemblies of an assembly offset, in attachment order: the first
// entry hangs on the offset itself, each later one on an earlier one. The group names its subassemblies
// by id and owns none of them; the assembly keeps the chains in order. Filed by its offset.
#include "RvRsObject.h"
#include "acarray.h"
#include "adesk.h"
#include "acadstrc.h"
#include "afxstr.h"
#include "dbid.h"

class AcDbDwgFiler;
class CArchive;

class RvRsAssemblyGroup : public RvRsObject {
public:
  // The archive form's version (the drawing form follows the assembly's).
  static constexpr Adesk::Int32 kCurrentVersionNumber = 1;

  explicit RvRsAssemblyGroup(AcDbObject* owner = nullptr);
  RvRsAssemblyGroup(const RvRsAssemblyGroup& other);
  RvRsAssemblyGroup& operator=(const RvRsAssemblyGroup& other);
  ~RvRsAssemblyGroup() override;

  CString name() const;
  void setName(const CString& name);
  Adesk::Int32 assembyOffsetNumber() const;
  void setAssembyOffsetNumber(Adesk::Int32 number);

  Adesk::Int32 numSubassemblies() const;
  // The index must lie in 0 to the count - 1; first and last need a group that is not empty.
  AcDbObjectId subassemblyIdAt(int index) const;
  AcDbObjectId subassemblyIdFirst() const;
  AcDbObjectId subassemblyIdLast() const;
  void addSubassemblyId(const AcDbObjectId& id);
  // Before the index; the count appends; an index below 0 or above the count does nothing.
  void insertSubassemblyId(int index, const AcDbObjectId& id);
  // Replaces the entry below the count (the index must not be negative), else appends.
  void setSubassemblyIdAt(int index, const AcDbObjectId& id);
  // An index outside 0 to the count - 1 does nothing.
  void removeSubassemblyIdAt(int index);

  // An archive names its subassemblies by 32-bit values of the process that wrote it, which are ids of
  // no drawing. A group loaded from one keeps those values here, entry by entry, and null ids in its
  // entries, so that nothing opens them; whoever rebuilds the assembly from the archive puts the ids
  // of the subassemblies it made in their place. The values are written back for entries still null.
  int archivedReferenceCount() const;
  // 0 outside 0 to the count - 1.
  Adesk::Int32 archivedReferenceAt(int index) const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // The filer's status; a record that does not read whole leaves the group as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
  // 1 stored or read; 0 for a newer version or a negative count (the group unchanged). An archive that
  // runs out raises its exception, and the group is then unchanged too.
  Adesk::Int32 serialize(CArchive& archive);

private:
  CString mName;
  AcArray<AcDbObjectId> mIds;
  Adesk::Int32 mOffsetNumber = 0;
  AcArray<Adesk::Int32> mArchived;
};
