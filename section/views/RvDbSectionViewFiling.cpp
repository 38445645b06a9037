// The record of a section view: its placement, range and scales, its links, the snap segments of its
// last draw and the sets it owns. A record is taken only when it was read whole.
#include "RvDbCrossSection.h"
#include "RvDbSampleLine.h"
#include "RvDbSectionView.h"
#include "RvDbSectionViewGroup.h"
#include "RvScFiling.h"
#include "gedwgio.h"

namespace {
// Version 1 ends after the label set; version 2 adds the marks, intertracks and projections; version 3
// the clip section, the group and the geology fields.
constexpr Adesk::UInt32 kScViewVersionContent = 2;
constexpr Adesk::UInt32 kScViewVersionGroup = 3;
}  // namespace

// The plain fields of a record, read before the view takes them; absent ones keep these defaults.
struct RvDbSectionView::Fields {
  AcGePoint3d position;
  double left = -30.0;
  double right = 30.0;
  double datum = 0.0;
  double maximum = 20.0;
  bool offsetDynamic = true;
  bool elevationDynamic = false;
  double scaleHorizontal = 10.0;
  double scaleVertical = 10.0;
  CString clipSurface;
  bool overrideStyleSet = false;
  AcDbObjectId clipSectionId;
  bool showTooltip = true;
  AcDbObjectId viewGroupId;
  AcDbObjectId sampleLineId;
  AcGePoint2dArray snapStarts;
  AcGePoint2dArray snapEnds;
  bool showGeology = false;
  bool overloadStyle = false;
  AcDbObjectId sectionStyleId;
  double groundOffset = 0.0;
};

// The owned sets of a record, read aside without owner.
struct RvDbSectionView::FiledSets {
  RvDbSectionStyleSet sectionStyleSet;
  RvDbSectionViewBandSet bandSet;
  RvRsSectionViewLabelSet labelSet;
  RvRsSectionViewAlignmentSet alignmentSet;
  RvRsSectionViewIntertrackSet intertrackSet;
  RvRsSectionViewProjectionSet projectionSet;
};

Acad::ErrorStatus RvDbSectionView::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbBaseView::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writePoint3d(mPosition);
  for (const double value : {mLeftOffset, mRightOffset, mDatumElevation, mMaximumElevation}) filer->writeDouble(value);
  filer->writeBool(mOffsetDynamic);
  filer->writeBool(mElevationDynamic);
  filer->writeDouble(mScaleHorizontal);
  filer->writeDouble(mScaleVertical);
  filer->writeString(mClipSurface);
  filer->writeBool(mOverrideStyleSet);
  if (const Acad::ErrorStatus es = mSectionStyleSet.dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeSoftPointerId(AcDbSoftPointerId(mClipSectionId));
  filer->writeBool(mShowTooltip);
  filer->writeHardPointerId(AcDbHardPointerId(mViewGroupId));
  filer->writeHardPointerId(AcDbHardPointerId(mSampleLineId));
  AcGeDwgIO::outFields(filer, mSnapStarts);
  AcGeDwgIO::outFields(filer, mSnapEnds);
  mBandSet.dwgOutFields(filer);
  mLabelSet.dwgOutFields(filer);
  mAlignmentSet.dwgOutFields(filer);
  mIntertrackSet.dwgOutFields(filer);
  mProjectionSet.dwgOutFields(filer);
  filer->writeBool(mShowGeology);
  filer->writeBool(mOverloadStyle);
  filer->writeHardPointerId(AcDbHardPointerId(mSectionStyleId));
  filer->writeDouble(mGroundOffset);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbSectionView::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = RvDbBaseView::dwgInFields(filer); es != Acad::eOk) return es;
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  if (version < 1) return filer->filerStatus();
  Fields fields;
  FiledSets sets;
  if (const Acad::ErrorStatus es = readFields(filer, version, fields, sets); es != Acad::eOk) return es;
  assignFields(fields);
  mSectionStyleSet = sets.sectionStyleSet;
  mBandSet = sets.bandSet;
  mLabelSet = std::move(sets.labelSet);
  mAlignmentSet = sets.alignmentSet;
  mIntertrackSet = sets.intertrackSet;
  mProjectionSet = sets.projectionSet;
  adoptParts();
  return Acad::eOk;
}

Acad::ErrorStatus RvDbSectionView::readFields(AcDbDwgFiler* filer, Adesk::UInt32 version, Fields& fields,
                                              FiledSets& sets) {
  rvscfile::Reader in(filer);
  // A set is read only while the record before it read.
  const auto nested = [&](auto& set) {
    if (in.ok()) in.nested(set.dwgInFields(filer));
  };
  in.measure(fields.position).measure(fields.left).measure(fields.right).measure(fields.datum);
  in.measure(fields.maximum).read(fields.offsetDynamic).read(fields.elevationDynamic);
  // A scale is taken as filed: one that is not positive gives no values where it divides.
  in.measure(fields.scaleHorizontal).measure(fields.scaleVertical).read(fields.clipSurface);
  in.read(fields.overrideStyleSet);
  nested(sets.sectionStyleSet);
  if (version >= kScViewVersionGroup) {
    in.softId(fields.clipSectionId, RvDbCrossSection::desc()).read(fields.showTooltip);
    in.read(fields.viewGroupId, RvDbSectionViewGroup::desc());
  } else {
    Adesk::Int32 dropped = 0;
    in.read(fields.showTooltip).read(dropped);
  }
  in.read(fields.sampleLineId, RvDbSampleLine::desc()).points(fields.snapStarts).points(fields.snapEnds);
  nested(sets.bandSet);
  nested(sets.labelSet);
  if (version >= kScViewVersionContent) {
    nested(sets.alignmentSet);
    nested(sets.intertrackSet);
    nested(sets.projectionSet);
  }
  if (version >= kScViewVersionGroup) {
    in.read(fields.showGeology).read(fields.overloadStyle).read(fields.sectionStyleId, RvDbStyleObject::desc());
    in.measure(fields.groundOffset);
  }
  return in.status();
}

void RvDbSectionView::assignFields(Fields& fields) {
  mPosition = fields.position;
  mLeftOffset = fields.left;
  mRightOffset = fields.right;
  mDatumElevation = fields.datum;
  mMaximumElevation = fields.maximum;
  mOffsetDynamic = fields.offsetDynamic;
  mElevationDynamic = fields.elevationDynamic;
  mScaleHorizontal = fields.scaleHorizontal;
  mScaleVertical = fields.scaleVertical;
  mClipSurface = fields.clipSurface;
  mOverrideStyleSet = fields.overrideStyleSet;
  mClipSectionId = fields.clipSectionId;
  mShowTooltip = fields.showTooltip;
  mViewGroupId = fields.viewGroupId;
  mSampleLineId = fields.sampleLineId;
  mSnapStarts = fields.snapStarts;
  mSnapEnds = fields.snapEnds;
  mShowGeology = fields.showGeology;
  mOverloadStyle = fields.overloadStyle;
  mSectionStyleId = fields.sectionStyleId;
  mGroundOffset = fields.groundOffset;
}
