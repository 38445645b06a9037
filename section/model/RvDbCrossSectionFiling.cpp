// The record of a cross section: the styled fields, the label set, the links, the points and the
// per-view overrides. A record is taken only when it was read whole.
#include "RvDbCrossSection.h"
#include "RvDbCrossSectionSource.h"
#include "RvDbSampleLine.h"
#include "RvScFiling.h"

namespace {
// The first version that carries the dynamic flag.
constexpr Adesk::UInt32 kScSectionVersionDynamic = 2;
}  // namespace

// What a record holds beyond the styled fields, read before the section takes it.
struct RvDbCrossSection::Fields {
  RvDbCrossSectionLabelSet labelSet;
  Adesk::Int32 sectionNumber = -1;
  Adesk::Int32 sourceNumber = -1;
  AcDbObjectId sourceId;
  Points points;
  AcDbObjectId sampleLineId;
  bool showTooltip = true;
  bool isDinamicMode = true;
  Overrides overrides;
};

Acad::ErrorStatus RvDbCrossSection::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbStyleEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  if (const Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber); es != Acad::eOk) return es;
  if (const Acad::ErrorStatus es = mLabelSet.dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeInt32(mSectionNumber);
  filer->writeInt32(mSourceNumber);
  filer->writeHardPointerId(AcDbHardPointerId(mSourceId));
  filer->writeInt32(static_cast<Adesk::Int32>(mPoints.size()));
  for (const auto& point : mPoints) point->dwgOutFields(filer);
  filer->writeHardPointerId(AcDbHardPointerId(mSampleLineId));
  filer->writeBool(mShowTooltip);
  filer->writeBool(mIsDinamicMode);
  filer->writeInt32(static_cast<Adesk::Int32>(mOverrides.size()));
  for (const auto& record : mOverrides) record->dwgOutFields(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbCrossSection::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = RvDbStyleEntity::dwgInFields(filer); es != Acad::eOk) return es;
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  Fields fields;
  // A record of version 1 has no dynamic flag: the section keeps its own.
  fields.isDinamicMode = mIsDinamicMode;
  if (const Acad::ErrorStatus es = readFields(filer, version, fields); es != Acad::eOk) return es;
  mPoints = std::move(fields.points);
  mOverrides = std::move(fields.overrides);
  for (const auto& point : mPoints) adopt(*point);
  for (const auto& record : mOverrides) record->setOwnerDbObject(this);
  if (version != 1 && version != kCurrentVersionNumber) return filer->filerStatus();
  mLabelSet = fields.labelSet;
  mSectionNumber = fields.sectionNumber;
  mSourceNumber = fields.sourceNumber;
  mSourceId = fields.sourceId;
  mSampleLineId = fields.sampleLineId;
  mShowTooltip = fields.showTooltip;
  mIsDinamicMode = fields.isDinamicMode;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbCrossSection::readFields(AcDbDwgFiler* filer, Adesk::UInt32 version, Fields& fields) const {
  // Any other version holds nothing after its number: the section is left without points and overrides.
  if (version != 1 && version != kCurrentVersionNumber) return Acad::eOk;
  rvscfile::Reader in(filer);
  in.nested(fields.labelSet.dwgInFields(filer));
  Adesk::Int32 count = 0;
  in.read(fields.sectionNumber).read(fields.sourceNumber).read(fields.sourceId, RvDbCrossSectionSource::desc());
  in.count(count, rvscfile::NegativeCount::kEmpty);
  for (Adesk::Int32 i = 0; in.ok() && i < count; ++i) {
    auto point = std::make_unique<RvRsCrossSectionPoint>();
    in.nested(point->dwgInFields(filer));
    if (in.ok()) fields.points.push_back(std::move(point));
  }
  in.read(fields.sampleLineId, RvDbSampleLine::desc()).read(fields.showTooltip);
  if (version >= kScSectionVersionDynamic) in.read(fields.isDinamicMode);
  in.count(count, rvscfile::NegativeCount::kEmpty);
  for (Adesk::Int32 i = 0; in.ok() && i < count; ++i) {
    auto record = std::make_unique<RvRsCrossSectionOverride>();
    in.nested(record->dwgInFields(filer));
    if (in.ok()) fields.overrides.push_back(std::move(record));
  }
  return in.status();
}
