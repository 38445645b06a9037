#pragma once
// RvDbVolumeMaterialSet: a named, ordered list of materials. Lists live as styles under the node
// "Material_Set" of the corridor style tree and as copies held inside a computation object.
#include <memory>
#include <vector>

#include "RvDbStyleObject.h"
#include "RvRsVolumeMaterial.h"

class RvDbVolumeMaterialSet : public RvDbStyleObject {
public:
  ACRX_DECLARE_MEMBERS(RvDbVolumeMaterialSet);

  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  RvDbVolumeMaterialSet();
  RvDbVolumeMaterialSet(const RvDbVolumeMaterialSet& other);
  ~RvDbVolumeMaterialSet() override;
  // The style-object fields; the materials replaced by copies owned by this list.
  RvDbVolumeMaterialSet& operator=(const RvDbVolumeMaterialSet& other);

  AcRxObject* clone() const override;
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  int materialCount() const;
  // Letter case ignored.
  bool materialContains(const CString& name) const;
  // A free material name: the name itself, else the first of "name (1)", "name (2)" ... not in use.
  CString materialNext(const CString& name) const;
  RvRsVolumeMaterial* materialAppend(const CString& name);
  // Appends a copy; returns the copy.
  RvRsVolumeMaterial* materialAppend(const RvRsVolumeMaterial& material);
  bool materialRename(int index, const CString& name);
  // The index must lie within the list.
  RvRsVolumeMaterial* materialAt(int index) const;
  // Letter case ignored; null when none.
  RvRsVolumeMaterial* materialAt(const CString& name) const;
  bool materialRemoveAt(int index);
  bool materialRemoveAt(const CString& name);
  void materialRemoveAll();

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A version above 1 gives eMakeMeProxy (301) and leaves the materials; a record that does not read
  // whole leaves the list as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  int findMaterial(const CString& name) const;
  std::vector<std::unique_ptr<RvRsVolumeMaterial>> mMaterials;
};
