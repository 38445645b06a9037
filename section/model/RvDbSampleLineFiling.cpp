// The sample line's DWG record, version 6, and the readers of versions 1 to 5. The line's own fields are
// read into a copy and taken only when they were read whole, so that a damaged record leaves them as
// they were.
#include <memory>
#include <vector>

#include "RvDbCrossSection.h"
#include "RvDbLabelStyle.h"
#include "RvDbSampleLine.h"
#include "RvDbSectionView.h"
#include "RvDbSections.h"
#include "RvScFiling.h"
#include "gedwgio.h"

namespace {
// The versions at which fields joined the record.
constexpr Adesk::UInt32 kVersionDesignSection = 2;
constexpr Adesk::UInt32 kVersionCounterInt32 = 3;
constexpr Adesk::UInt32 kVersionVolumeSections = 4;
constexpr Adesk::UInt32 kVersionLinks = 5;
constexpr Adesk::UInt32 kVersionDynamicName = 6;
// The classes of the modules built on this one whose objects the line keeps: the corridor's design
// section, the earthwork's material sections and the geology data.
constexpr const ACHAR* kRedSectionClass = u"RvDbRedSection";
constexpr const ACHAR* kVolumeSectionClass = u"RvDbVolumeMaterialSection";
constexpr const ACHAR* kGeologyDataClass = u"RvDbGeologyExtendedData";
}  // namespace

struct RvDbSampleLine::Fields {
  Adesk::Int32 number = -1;
  bool valid = false;
  Adesk::UInt8 type = 0;
  double station = RvSc::kNoValue;
  AcGePoint2d coordinate;
  bool isDynamicName = false;
  CString nameContent;
  Adesk::UInt8 geometryType = 0;
  double crossAngle = 0.0;
  double leftWidth = 0.0;
  double rightWidth = 0.0;
  AcGePoint2dArray geometryPolyline;
  AcGePoint2dArray vertices;
  Adesk::Int32 lastNumber = 1;
  std::vector<std::unique_ptr<RvRsSamplePoint>> samplePoints;
  AcDbObjectIdArray views;
  AcDbObjectId labelStyleId;
  AcDbObjectId redSectionId;
  AcDbObjectIdArray volumeSections;
  AcDbObjectId geologyId;
  AcDbObjectId sectionsId;
  AcDbObjectIdArray sections;
  std::unique_ptr<RvRsProjectionSectionSet> projections;  // null when the version files none
};

Acad::ErrorStatus RvDbSampleLine::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbStyleEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  if (const Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber); es != Acad::eOk) return es;
  filer->writeInt32(mNumber);
  filer->writeBool(mValid);
  filer->writeUInt8(mType);
  filer->writeDouble(mStation);
  filer->writePoint2d(mCoordinate);
  filer->writeBool(mIsDynamicName);
  filer->writeString(mNameContent.GetString());
  filer->writeUInt8(mGeometryType);
  filer->writeDouble(mCrossAngle);
  filer->writeDouble(mLeftWidth);
  filer->writeDouble(mRightWidth);
  AcGeDwgIO::outFields(filer, mGeometryPolyline);
  AcGeDwgIO::outFields(filer, mVertices);
  filer->writeInt32(mLastNumber);
  filer->writeInt32(mSamplePoints.length());
  for (int i = 0; i < mSamplePoints.length(); ++i) mSamplePoints[i]->dwgOutFields(filer);
  auto writeIds = [filer](const AcDbObjectIdArray& ids) {
    filer->writeInt32(ids.length());
    for (int i = 0; i < ids.length(); ++i) filer->writeHardPointerId(AcDbHardPointerId(ids[i]));
  };
  writeIds(mViews);
  filer->writeHardPointerId(AcDbHardPointerId(mLabelStyleId));
  filer->writeHardPointerId(AcDbHardPointerId(mRedSectionId));
  writeIds(mVolumeSections);
  filer->writeHardPointerId(AcDbHardPointerId(mGeologyExtendedDataId));
  filer->writeHardPointerId(AcDbHardPointerId(mSectionsId));
  writeIds(mSections);
  mProjectionSet->dwgOutFields(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbSampleLine::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = RvDbStyleEntity::dwgInFields(filer); es != Acad::eOk) return es;
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  if (version >= 1) {
    Fields fields;
    if (const Acad::ErrorStatus es = readFields(filer, version, fields); es != Acad::eOk) return es;
    assignFields(fields);
  }
  rebuildPlanPolyline();
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbSampleLine::readFields(AcDbDwgFiler* filer, Adesk::UInt32 version, Fields& f) {
  using rvscfile::NegativeCount;
  rvscfile::Reader in(filer);
  // The fields a version does not file keep the line's values.
  f.isDynamicName = mIsDynamicName;
  f.nameContent = mNameContent;
  f.redSectionId = mRedSectionId;
  f.volumeSections = mVolumeSections;
  f.geologyId = mGeologyExtendedDataId;
  f.sectionsId = mSectionsId;
  f.sections = mSections;
  const bool older = version < kVersionLinks;
  if (older) {
    AcDbObjectId dropped;
    in.read(dropped);
  }
  in.read(f.number).read(f.valid).read(f.type).measure(f.station).measure(f.coordinate);
  if (version >= kVersionDynamicName) in.read(f.isDynamicName).read(f.nameContent);
  in.read(f.geometryType).finite(f.crossAngle).measure(f.leftWidth).measure(f.rightWidth);
  in.points(f.geometryPolyline).points(f.vertices);
  if (version >= kVersionCounterInt32) {
    in.read(f.lastNumber);
  } else {
    bool counter = false;
    in.read(counter);
    f.lastNumber = counter ? 1 : 0;
  }
  Adesk::Int32 points = 0;
  in.count(points, NegativeCount::kEmpty);
  for (Adesk::Int32 i = 0; in.ok() && i < points; ++i) {
    auto record = std::make_unique<RvRsSamplePoint>(this);
    if (const Acad::ErrorStatus es = record->dwgInFields(filer); es != Acad::eOk) return es;
    f.samplePoints.push_back(std::move(record));
  }
  if (older) {
    // The one cross section older lines kept joins the list.
    AcDbObjectId section;
    if (in.read(section, RvDbCrossSection::desc()).ok() && !section.isNull()) f.sections.append(section);
    in.ids(f.views, NegativeCount::kEmpty, RvDbSectionView::desc()).read(f.labelStyleId, RvDbLabelStyle::desc());
    if (version >= kVersionDesignSection) in.read(f.redSectionId, kRedSectionClass);
    if (version >= kVersionVolumeSections) in.ids(f.volumeSections, NegativeCount::kEmpty, kVolumeSectionClass);
    return in.status();
  }
  in.ids(f.views, NegativeCount::kEmpty, RvDbSectionView::desc()).read(f.labelStyleId, RvDbLabelStyle::desc());
  in.read(f.redSectionId, kRedSectionClass).ids(f.volumeSections, NegativeCount::kEmpty, kVolumeSectionClass);
  in.read(f.geologyId, kGeologyDataClass).read(f.sectionsId, RvDbSections::desc());
  in.ids(f.sections, NegativeCount::kEmpty, RvDbCrossSection::desc());
  if (!in.ok()) return in.status();
  f.projections = std::make_unique<RvRsProjectionSectionSet>(this);
  return f.projections->dwgInFields(filer);
}

void RvDbSampleLine::assignFields(Fields& f) {
  mNumber = f.number;
  mValid = f.valid;
  mType = static_cast<RvSc::SampleLineType>(f.type);
  assignStation(f.station);
  mCoordinate = f.coordinate;
  mIsDynamicName = f.isDynamicName;
  mNameContent = f.nameContent;
  mGeometryType = static_cast<RvSc::SampleGeometryType>(f.geometryType);
  mCrossAngle = f.crossAngle;
  mLeftWidth = f.leftWidth;
  mRightWidth = f.rightWidth;
  mGeometryPolyline = f.geometryPolyline;
  mVertices = f.vertices;
  mLastNumber = f.lastNumber;
  deleteSamplePoints();
  // The records read are taken over as they are: a copy would not keep their reserved flag.
  for (auto& record : f.samplePoints) mSamplePoints.append(record.release());
  mViews = f.views;
  mLabelStyleId = f.labelStyleId;
  mRedSectionId = f.redSectionId;
  mVolumeSections = f.volumeSections;
  mGeologyExtendedDataId = f.geologyId;
  mSectionsId = f.sectionsId;
  mSections = f.sections;
  if (f.projections) {
    *mProjectionSet = *f.projections;
    mProjectionSet->setOwnerDbObject(this);
  }
}
