// A material criterion: its data items, their naming and matching, and its filing.
#include "RvRsVolumeMaterialCriteria.h"

#include "RvRsVolumeMaterial.h"
#include "RvScFiling.h"
#include "RvVlNames.h"

namespace {
// Suffix number at which addData gives up.
constexpr int kCriteriaDataSuffixLimit = 10000;
}  // namespace

RvRsVolumeMaterialCriteria::RvRsVolumeMaterialCriteria(const RvRsVolumeMaterialCriteria& other)
    : RvRsObject(other), mName(other.mName), mMaterial(other.mMaterial), mItems(other.mItems) {}

RvRsVolumeMaterialCriteria::~RvRsVolumeMaterialCriteria() = default;

RvRsVolumeMaterialCriteria& RvRsVolumeMaterialCriteria::operator=(const RvRsVolumeMaterialCriteria& other) {
  if (&other == this) return *this;
  assertWriteEnabled();
  mName = other.mName;
  mItems = other.mItems;
  mMaterial = other.mMaterial;
  return *this;
}

void RvRsVolumeMaterialCriteria::setOwnerDbObject(AcDbObject* owner) { RvRsObject::setOwnerDbObject(owner); }

CString RvRsVolumeMaterialCriteria::name() const {
  assertReadEnabled();
  return mName;
}

void RvRsVolumeMaterialCriteria::setName(const CString& name) {
  assertWriteEnabled();
  mName = name;
}

int RvRsVolumeMaterialCriteria::findData(const CString& value, int type) const {
  for (size_t i = 0; i < mItems.size(); ++i) {
    if (mItems[i].value == value && (type == -1 || type == mItems[i].type)) return static_cast<int>(i);
  }
  return -1;
}

int RvRsVolumeMaterialCriteria::addData(const Data& item) {
  assertWriteEnabled();
  CString value;
  const auto taken = [&](const CString& candidate) { return findData(candidate, item.type) >= 0; };
  if (!rvvlnames::renumbered(item.value, taken, value, kCriteriaDataSuffixLimit)) return -1;
  if (mMaterial != nullptr && mMaterial->type() == RvVl::kCriteriaSurfaces && mItems.size() >= 2) return -1;
  Data copy = item;
  copy.value = value;
  mItems.push_back(copy);
  return static_cast<int>(mItems.size()) - 1;
}

int RvRsVolumeMaterialCriteria::dataCount() const {
  assertReadEnabled();
  return static_cast<int>(mItems.size());
}

RvRsVolumeMaterialCriteria::Data RvRsVolumeMaterialCriteria::dataAt(int index) const {
  assertReadEnabled();
  return mItems.at(static_cast<size_t>(index));
}

RvRsVolumeMaterialCriteria::Data RvRsVolumeMaterialCriteria::dataAt(const CString& value, int type) const {
  assertReadEnabled();
  const int found = findData(value, type);
  return found >= 0 ? mItems[static_cast<size_t>(found)] : Data();
}

void RvRsVolumeMaterialCriteria::setDataAt(int index, const Data& item) {
  assertWriteEnabled();
  mItems.at(static_cast<size_t>(index)) = item;
}

bool RvRsVolumeMaterialCriteria::dataContains(const CString& value, int type) const {
  assertReadEnabled();
  return findData(value, type) >= 0;
}

bool RvRsVolumeMaterialCriteria::removeData(const CString& value, int type) {
  assertWriteEnabled();
  const int found = findData(value, type);
  if (found < 0) return false;
  mItems.erase(mItems.begin() + found);
  return true;
}

bool RvRsVolumeMaterialCriteria::removeData(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= static_cast<int>(mItems.size())) return false;
  mItems.erase(mItems.begin() + index);
  return true;
}

void RvRsVolumeMaterialCriteria::renameDataValue(int index, const CString& value) {
  assertWriteEnabled();
  mItems.at(static_cast<size_t>(index)).value = value;
}

bool RvRsVolumeMaterialCriteria::renameDataValue(const CString& oldValue, const CString& newValue, int type) {
  assertWriteEnabled();
  const int found = findData(oldValue, type);
  if (found < 0) return false;
  mItems[static_cast<size_t>(found)].value = newValue;
  return true;
}

void RvRsVolumeMaterialCriteria::setOwnerVolumeMaterial(RvRsVolumeMaterial* material, bool takeOwnerObject) {
  mMaterial = material;
  if (takeOwnerObject && material != nullptr) setOwnerDbObject(material->ownerDbObject());
}

Acad::ErrorStatus RvRsVolumeMaterialCriteria::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeString(mName);
  filer->writeUInt32(static_cast<Adesk::UInt32>(mItems.size()));
  for (const Data& item : mItems) {
    filer->writeString(item.value);
    filer->writeInt32(item.type);
    filer->writeInt32(item.group);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsVolumeMaterialCriteria::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  CString name;
  Adesk::UInt32 count = 0;
  in.read(name).read(count);
  std::vector<Data> items;
  // Items are read one by one: a count larger than the record fails at the first missing item.
  for (Adesk::UInt32 i = 0; in.ok() && i < count; ++i) {
    Data item;
    Adesk::Int32 type = 0, group = 0;
    in.read(item.value).read(type).read(group);
    item.type = static_cast<DataType>(type);
    item.group = group;
    if (in.ok()) items.push_back(item);
  }
  if (!in.ok()) return in.status();
  mName = name;
  mItems = std::move(items);
  return Acad::eOk;
}
