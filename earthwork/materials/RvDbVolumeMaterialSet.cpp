// A material list: its materials, their naming, copies and filing.
#include "RvDbVolumeMaterialSet.h"

#include "RvScFiling.h"
#include "RvScRegistration.h"
#include "RvVlNames.h"
#include "RvVlRegistration.h"
#include "rvstNames.h"
#include "RvStObjectCopies.h"

RVST_DEFINE_MEMBERS(RvDbVolumeMaterialSet,
                    rvvlClass(u"RvDbStyleObject", u"RVDBVOLUMECRITERIASET", u"Набор стилей кодов"))

RvDbVolumeMaterialSet::RvDbVolumeMaterialSet() = default;

RvDbVolumeMaterialSet::RvDbVolumeMaterialSet(const RvDbVolumeMaterialSet& other) : RvDbStyleObject(other) {
  *this = other;
}

RvDbVolumeMaterialSet::~RvDbVolumeMaterialSet() = default;

RvDbVolumeMaterialSet& RvDbVolumeMaterialSet::operator=(const RvDbVolumeMaterialSet& other) {
  if (&other == this) return *this;
  assertWriteEnabled();
  RvDbStyleObject::operator=(other);
  mMaterials.clear();
  for (const auto& material : other.mMaterials) {
    auto copy = std::make_unique<RvRsVolumeMaterial>(*material);
    copy->setOwnerDbObject(this);
    mMaterials.push_back(std::move(copy));
  }
  return *this;
}

AcRxObject* RvDbVolumeMaterialSet::clone() const {
  auto* copy = new RvDbVolumeMaterialSet;
  *copy = *this;
  return copy;
}

Acad::ErrorStatus RvDbVolumeMaterialSet::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }

int RvDbVolumeMaterialSet::findMaterial(const CString& name) const {
  for (size_t i = 0; i < mMaterials.size(); ++i)
    if (isStringEqual(mMaterials[i]->name(), name, 1)) return static_cast<int>(i);
  return -1;
}

int RvDbVolumeMaterialSet::materialCount() const {
  assertReadEnabled();
  return static_cast<int>(mMaterials.size());
}

bool RvDbVolumeMaterialSet::materialContains(const CString& name) const {
  assertReadEnabled();
  return findMaterial(name) >= 0;
}

CString RvDbVolumeMaterialSet::materialNext(const CString& name) const {
  assertReadEnabled();
  return rvvlnames::freeName(name, [&](const CString& candidate) { return findMaterial(candidate) >= 0; });
}

RvRsVolumeMaterial* RvDbVolumeMaterialSet::materialAppend(const CString& name) {
  assertWriteEnabled();
  auto material = std::make_unique<RvRsVolumeMaterial>();
  material->setOwnerDbObject(this);
  material->setName(materialNext(name));
  mMaterials.push_back(std::move(material));
  return mMaterials.back().get();
}

RvRsVolumeMaterial* RvDbVolumeMaterialSet::materialAppend(const RvRsVolumeMaterial& material) {
  assertWriteEnabled();
  const CString name = materialNext(material.name());
  auto copy = std::make_unique<RvRsVolumeMaterial>(material);
  copy->setOwnerDbObject(this);
  copy->setName(name);
  mMaterials.push_back(std::move(copy));
  return mMaterials.back().get();
}

bool RvDbVolumeMaterialSet::materialRename(int index, const CString& name) {
  assertWriteEnabled();
  RvRsVolumeMaterial* material = materialAt(index);
  const CString current = material->name();
  if (!isStringEqual(current, name, 1)) {
    if (findMaterial(name) >= 0) return false;
    material->setName(name);
    return true;
  }
  // The same name: refused when identical, reported done (the name kept) when only the letter case differs.
  return current != name;
}

RvRsVolumeMaterial* RvDbVolumeMaterialSet::materialAt(int index) const {
  assertReadEnabled();
  return mMaterials.at(static_cast<size_t>(index)).get();
}

RvRsVolumeMaterial* RvDbVolumeMaterialSet::materialAt(const CString& name) const {
  assertReadEnabled();
  const int found = findMaterial(name);
  return found >= 0 ? mMaterials[static_cast<size_t>(found)].get() : nullptr;
}

bool RvDbVolumeMaterialSet::materialRemoveAt(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= static_cast<int>(mMaterials.size())) return false;
  mMaterials.erase(mMaterials.begin() + index);
  return true;
}

bool RvDbVolumeMaterialSet::materialRemoveAt(const CString& name) {
  assertWriteEnabled();
  const int found = findMaterial(name);
  if (found < 0) return false;
  mMaterials.erase(mMaterials.begin() + found);
  return true;
}

void RvDbVolumeMaterialSet::materialRemoveAll() {
  assertWriteEnabled();
  mMaterials.clear();
}

Acad::ErrorStatus RvDbVolumeMaterialSet::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbStyleObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeInt32(static_cast<Adesk::Int32>(mMaterials.size()));
  for (const auto& material : mMaterials) material->dwgOutFields(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbVolumeMaterialSet::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  const FiledFields kept = filedFields();
  const auto refuse = [&](Acad::ErrorStatus es) {
    restoreFiledFields(kept);
    return es;
  };
  Acad::ErrorStatus es = RvDbStyleObject::dwgInFields(filer);
  if (es != Acad::eOk) return refuse(es);
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  es = rvscfile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk) return refuse(es);
  std::vector<std::unique_ptr<RvRsVolumeMaterial>> read;
  if (version == 1) {
    Adesk::Int32 count = 0;
    in.count(count, rvscfile::NegativeCount::kRefused);
    for (Adesk::Int32 i = 0; in.ok() && i < count; ++i) {
      auto material = std::make_unique<RvRsVolumeMaterial>();
      material->setOwnerDbObject(this);
      in.nested(material->dwgInFields(filer));
      if (in.ok()) read.push_back(std::move(material));
    }
    if (!in.ok()) return refuse(in.status());
  }
  mMaterials = std::move(read);
  return filer->filerStatus();
}
