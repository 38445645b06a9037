// A material of a material list: its fields, its criteria and their naming, and its filing.
#include "RvRsVolumeMaterial.h"

#include <cmath>

#include "RvDbCorridorShapeStyle.h"
#include "RvDbVolumeMaterialSet.h"
#include "RvScFiling.h"
#include "RvVlNames.h"
#include "rvstNames.h"

// Made without owner first, so that copying checks no owner's open state, then given the other's owner.
RvRsVolumeMaterial::RvRsVolumeMaterial(const RvRsVolumeMaterial& other) : RvRsObject(nullptr) {
  *this = other;
  setOwnerDbObject(other.ownerDbObject());
}

RvRsVolumeMaterial::~RvRsVolumeMaterial() = default;

RvRsVolumeMaterial& RvRsVolumeMaterial::operator=(const RvRsVolumeMaterial& other) {
  if (&other == this) return *this;
  assertWriteEnabled();
  mType = other.mType;
  mName = other.mName;
  mStyleId = other.mStyleId;
  mCoeffCut = other.mCoeffCut;
  mCoeffSlope = other.mCoeffSlope;
  mCoeffAdditionalSlope = other.mCoeffAdditionalSlope;
  mCriteria.clear();
  for (const auto& criteria : other.mCriteria) {
    auto copy = std::make_unique<RvRsVolumeMaterialCriteria>(*criteria);
    copy->setOwnerVolumeMaterial(this, true);
    mCriteria.push_back(std::move(copy));
  }
  return *this;
}

void RvRsVolumeMaterial::setOwnerDbObject(AcDbObject* owner) {
  RvRsObject::setOwnerDbObject(owner);
  for (auto& criteria : mCriteria) criteria->setOwnerDbObject(owner);
}

CString RvRsVolumeMaterial::name() const {
  assertReadEnabled();
  return mName;
}

void RvRsVolumeMaterial::setName(const CString& name) {
  assertWriteEnabled();
  const RvDbVolumeMaterialSet* set = volumeMaterialSet();
  if (set == nullptr) {
    mName = name;
    return;
  }
  // Compared with every other material of the list: its own name is no clash.
  const auto taken = [&](const CString& candidate) {
    for (int i = 0; i < set->materialCount(); ++i) {
      const RvRsVolumeMaterial* other = set->materialAt(i);
      if (other != this && other->mName == candidate) return true;
    }
    return false;
  };
  CString result;
  rvvlnames::renumbered(name, taken, result);
  mName = result;
}

AcDbObjectId RvRsVolumeMaterial::styleId() const {
  assertReadEnabled();
  return mStyleId;
}

void RvRsVolumeMaterial::setStyleId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mStyleId = id;
}

RvVl::CriteriaType RvRsVolumeMaterial::type() const {
  assertReadEnabled();
  return mType;
}

void RvRsVolumeMaterial::setType(RvVl::CriteriaType type) {
  assertWriteEnabled();
  mType = type;
}

double RvRsVolumeMaterial::coeffCut() const {
  assertReadEnabled();
  return mCoeffCut;
}

void RvRsVolumeMaterial::setCoeffCut(double value) {
  assertWriteEnabled();
  mCoeffCut = value;
}

double RvRsVolumeMaterial::coeffSlope() const {
  assertReadEnabled();
  return mCoeffSlope;
}

void RvRsVolumeMaterial::setCoeffSlope(double value) {
  assertWriteEnabled();
  mCoeffSlope = value;
}

double RvRsVolumeMaterial::coeffAdditionalSlope() const {
  assertReadEnabled();
  return mCoeffAdditionalSlope;
}

void RvRsVolumeMaterial::setCoeffAdditionalSlope(double value) {
  assertWriteEnabled();
  mCoeffAdditionalSlope = value;
}

int RvRsVolumeMaterial::crieriaCount() const {
  assertReadEnabled();
  return static_cast<int>(mCriteria.size());
}

int RvRsVolumeMaterial::addCriteria(RvRsVolumeMaterialCriteria* criteria) {
  assertWriteEnabled();
  if (criteria == nullptr) return -1;
  criteria->setOwnerVolumeMaterial(this, true);
  mCriteria.emplace_back(criteria);
  return static_cast<int>(mCriteria.size()) - 1;
}

RvRsVolumeMaterialCriteria* RvRsVolumeMaterial::addCriteria(const CString& name) {
  assertWriteEnabled();
  auto* criteria = new RvRsVolumeMaterialCriteria;
  criteria->setOwnerVolumeMaterial(this, true);
  criteria->setName(criteriaNext(name));
  mCriteria.emplace_back(criteria);
  return criteria;
}

RvRsVolumeMaterialCriteria* RvRsVolumeMaterial::criteriaAt(int index) const {
  assertReadEnabled();
  return mCriteria.at(static_cast<size_t>(index)).get();
}

RvRsVolumeMaterialCriteria* RvRsVolumeMaterial::criteriaAt(const CString& name) const {
  assertReadEnabled();
  for (const auto& criteria : mCriteria)
    if (criteria->name() == name) return criteria.get();
  return nullptr;
}

void RvRsVolumeMaterial::criteriaRemoveAt(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= static_cast<int>(mCriteria.size())) return;
  mCriteria.erase(mCriteria.begin() + index);
}

void RvRsVolumeMaterial::criteriaRemoveAt(const CString& name) {
  assertWriteEnabled();
  for (auto it = mCriteria.begin(); it != mCriteria.end(); ++it) {
    if ((*it)->name() == name) {
      mCriteria.erase(it);
      return;
    }
  }
}

bool RvRsVolumeMaterial::criteriaContains(const CString& name) const {
  assertReadEnabled();
  for (const auto& criteria : mCriteria)
    if (isStringEqual(criteria->name(), name, 1)) return true;
  return false;
}

CString RvRsVolumeMaterial::criteriaNext(const CString& name) const {
  assertReadEnabled();
  return rvvlnames::freeName(name, [&](const CString& candidate) { return criteriaContains(candidate); });
}

RvDbVolumeMaterialSet* RvRsVolumeMaterial::volumeMaterialSet() const {
  return RvDbVolumeMaterialSet::cast(ownerDbObject());
}

Acad::ErrorStatus RvRsVolumeMaterial::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeString(mName);
  filer->writeHardPointerId(mStyleId);
  filer->writeUInt32(static_cast<Adesk::UInt32>(mType));
  filer->writeUInt32(static_cast<Adesk::UInt32>(mCriteria.size()));
  for (const auto& criteria : mCriteria) criteria->dwgOutFields(filer);
  filer->writeDouble(mCoeffCut);
  filer->writeDouble(mCoeffSlope);
  filer->writeDouble(mCoeffAdditionalSlope);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsVolumeMaterial::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  CString name;
  AcDbObjectId styleId;
  Adesk::UInt32 type = 0, count = 0;
  in.read(name).read(styleId, RvDbCorridorShapeStyle::desc()).read(type).read(count);
  std::vector<std::unique_ptr<RvRsVolumeMaterialCriteria>> criteria;
  for (Adesk::UInt32 i = 0; in.ok() && i < count; ++i) {
    auto read = std::make_unique<RvRsVolumeMaterialCriteria>();
    read->setOwnerVolumeMaterial(this, false);
    read->setOwnerDbObject(ownerDbObject());
    in.nested(read->dwgInFields(filer));
    if (in.ok()) criteria.push_back(std::move(read));
  }
  double cut = 1.0, slope = 1.0, additional = 1.0;
  in.finite(cut).finite(slope).finite(additional);
  if (!in.ok()) return in.status();
  mName = name;
  mStyleId = styleId;
  mType = static_cast<RvVl::CriteriaType>(type);
  mCriteria = std::move(criteria);
  mCoeffCut = cut;
  mCoeffSlope = slope;
  mCoeffAdditionalSlope = additional;
  return Acad::eOk;
}
