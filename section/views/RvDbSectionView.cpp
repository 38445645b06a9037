// The section view: registration, copying, its fields with their guards, the transforms between view
// and drawing coordinates and the geometry of its grid.
#include "RvDbSectionView.h"

#include <cmath>

#include "RvDbSampleLine.h"
#include "RvDbSectionViewStyle.h"
#include "RvScRegistration.h"
#include "dbobjptr.h"
#include "rvstNames.h"
#include "rxboiler.h"

RVST_DEFINE_MEMBERS(RvDbSectionView, rvscClass(u"RvDbBaseView", u"RVDBSECTIONVIEW", u"RvSection", u"Окно сечения",
                                               RvSc::kSeparatorLongWithoutBlank))

namespace {
// Offsets and elevations this close beyond the range still lie in it.
constexpr double kScViewRangeTolerance = 1e-10;
constexpr int kScIgnoreCase = 1;

bool scUsableScale(double scale) { return std::isfinite(scale) && scale > 0.0; }
}  // namespace

RvDbSectionView::RvDbSectionView() { adoptParts(); }

RvDbSectionView::RvDbSectionView(const RvDbSectionView& other) : RvDbSectionView() { *this = other; }

RvDbSectionView::~RvDbSectionView() = default;

void RvDbSectionView::adoptParts() {
  mBandSet.setOwnerDbObject(this);
  mLabelSet.setOwnerDbObject(this);
  mAlignmentSet.setOwnerDbObject(this);
  mIntertrackSet.setOwnerDbObject(this);
  mProjectionSet.setOwnerDbObject(this);
  mSectionStyleSet.setOwnerDbObject(this);
}

RvDbSectionView& RvDbSectionView::operator=(const RvDbSectionView& other) {
  if (&other == this) return *this;
  assertWriteEnabled();
  setPropertiesFrom(&other, true);
  RvDbBaseView::operator=(other);
  mPosition = other.mPosition;
  mLeftOffset = other.mLeftOffset;
  mRightOffset = other.mRightOffset;
  mDatumElevation = other.mDatumElevation;
  mMaximumElevation = other.mMaximumElevation;
  mOffsetDynamic = other.mOffsetDynamic;
  mElevationDynamic = other.mElevationDynamic;
  mScaleHorizontal = other.mScaleHorizontal;
  mScaleVertical = other.mScaleVertical;
  mClipSectionId = other.mClipSectionId;
  mClipSurface = other.mClipSurface;
  mOverrideStyleSet = other.mOverrideStyleSet;
  mSectionStyleSet = other.mSectionStyleSet;
  mShowTooltip = other.mShowTooltip;
  mViewGroupId = other.mViewGroupId;
  mSampleLineId = other.mSampleLineId;
  mBandSet = other.mBandSet;
  mLabelSet = other.mLabelSet;
  mAlignmentSet = other.mAlignmentSet;
  mIntertrackSet = other.mIntertrackSet;
  mProjectionSet = other.mProjectionSet;
  mShowGeology = other.mShowGeology;
  mOverloadStyle = other.mOverloadStyle;
  mSectionStyleId = other.mSectionStyleId;
  mGroundOffset = other.mGroundOffset;
  adoptParts();
  return *this;
}

AcRxObject* RvDbSectionView::clone() const { return new RvDbSectionView(*this); }

// ---- identity ----

CString RvDbSectionView::objectTypeName() const { return u"Окно сечения"; }

void RvDbSectionView::setName(const CString& name) {
  if (isStringEqual(this->name(), name, kScIgnoreCase)) return;
  RvDbBaseView::setName(name);
}

Acad::ErrorStatus RvDbSectionView::subGetClassID(CLSID* classId) const {
  if (classId == nullptr) return Acad::eInvalidInput;
  *classId = CLSID{0xD958AD41, 0xD504, 0x4AC5, {0xB3, 0x9A, 0x19, 0xE3, 0x7F, 0x9E, 0x7E, 0xA0}};
  return Acad::eOk;
}

RvSt::ViewType RvDbSectionView::type() const { return RvSt::kViewSection; }
bool RvDbSectionView::useFaults() const { return false; }
int RvDbSectionView::getFaultViews(AcArray<void*>&) const { return 0; }
AcRxClass* RvDbSectionView::styleKind() const { return RvDbSectionViewStyle::desc(); }

// ---- placement and scales ----

AcGePoint3d RvDbSectionView::position() const {
  assertReadEnabled();
  return mPosition;
}

void RvDbSectionView::setPosition(const AcGePoint3d& position) {
  assertWriteEnabled();
  mPosition = position;
}

bool RvDbSectionView::setScale(double horizontal, double vertical) {
  if (!scUsableScale(horizontal) || !scUsableScale(vertical)) return false;
  assertWriteEnabled();
  mScaleHorizontal = horizontal;
  mScaleVertical = vertical;
  return true;
}

double RvDbSectionView::scaleHorizontal() const {
  assertReadEnabled();
  return mScaleHorizontal;
}

bool RvDbSectionView::setScaleHorizontal(double scale) {
  if (!scUsableScale(scale)) return false;
  assertWriteEnabled();
  mScaleHorizontal = scale;
  return true;
}

double RvDbSectionView::scaleVertical() const {
  assertReadEnabled();
  return mScaleVertical;
}

bool RvDbSectionView::setScaleVertical(double scale) {
  if (!scUsableScale(scale)) return false;
  assertWriteEnabled();
  mScaleVertical = scale;
  return true;
}

double RvDbSectionView::scaleGround() const { return scaleVertical(); }

// ---- offset and elevation range ----

bool RvDbSectionView::setOffsetElevation(double left, double right, double datum, double maximum) {
  assertWriteEnabled();
  mLeftOffset = left;
  mRightOffset = right;
  mDatumElevation = datum;
  mMaximumElevation = maximum;
  return true;
}

double RvDbSectionView::width() const { return rightOffset() - leftOffset(); }

double RvDbSectionView::leftOffset() const {
  assertReadEnabled();
  return mLeftOffset;
}

bool RvDbSectionView::setLeftOffset(double offset) {
  if (offset > 0.0) return false;
  assertWriteEnabled();
  mLeftOffset = offset;
  return true;
}

double RvDbSectionView::rightOffset() const {
  assertReadEnabled();
  return mRightOffset;
}

bool RvDbSectionView::setRightOffset(double offset) {
  if (offset < 0.0) return false;
  assertWriteEnabled();
  mRightOffset = offset;
  return true;
}

double RvDbSectionView::datumElevation() const {
  assertReadEnabled();
  return mDatumElevation;
}

bool RvDbSectionView::setDatumElevation(double elevation) {
  assertWriteEnabled();
  if (elevation > mMaximumElevation) return false;
  mDatumElevation = elevation;
  return true;
}

double RvDbSectionView::maximumElevation() const {
  assertReadEnabled();
  return mMaximumElevation;
}

bool RvDbSectionView::setMaximumElevation(double elevation) {
  assertWriteEnabled();
  if (elevation < mDatumElevation) return false;
  mMaximumElevation = elevation;
  return true;
}

bool RvDbSectionView::setElevationRange(double datum, double maximum) {
  if (datum > maximum) return false;
  assertWriteEnabled();
  mDatumElevation = datum;
  mMaximumElevation = maximum;
  return true;
}

bool RvDbSectionView::isOffsetDynamic() const {
  assertReadEnabled();
  return mOffsetDynamic;
}

void RvDbSectionView::setOffsetDynamic(bool dynamic) {
  assertWriteEnabled();
  mOffsetDynamic = dynamic;
}

bool RvDbSectionView::isElevationDynamic() const {
  assertReadEnabled();
  return mElevationDynamic;
}

void RvDbSectionView::setElevationDynamic(bool dynamic) {
  assertWriteEnabled();
  mElevationDynamic = dynamic;
}

bool RvDbSectionView::isOffsetValid(double offset) const {
  return leftOffset() - kScViewRangeTolerance <= offset && offset <= rightOffset() + kScViewRangeTolerance;
}

bool RvDbSectionView::isElevationValid(double elevation) const {
  return datumElevation() - kScViewRangeTolerance <= elevation &&
         elevation <= maximumElevation() + kScViewRangeTolerance;
}

// ---- links and other fields ----

AcDbObjectId RvDbSectionView::sampleLineId() const {
  assertReadEnabled();
  return mSampleLineId;
}

void RvDbSectionView::setSampleLineId(const AcDbObjectId& id) { mSampleLineId = id; }
AcDbObjectId RvDbSectionView::planEntityId() const { return sampleLineId(); }

AcDbObjectId RvDbSectionView::redSectionId() const {
  AcDbObjectPointer<RvDbSampleLine> line(sampleLineId(), AcDb::kForRead);
  return line.openStatus() == Acad::eOk ? line->redSectionId() : AcDbObjectId::kNull;
}

AcDbObjectId RvDbSectionView::sectionViewGroupId() const {
  assertReadEnabled();
  return mViewGroupId;
}

void RvDbSectionView::setSectionViewGroupId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mViewGroupId = id;
}

bool RvDbSectionView::isGroupView() const { return !sectionViewGroupId().isNull(); }

AcDbObjectId RvDbSectionView::clipSection() const {
  assertReadEnabled();
  return mClipSectionId;
}

void RvDbSectionView::setClipSection(const AcDbObjectId& id) {
  assertWriteEnabled();
  mClipSectionId = id;
}

CString RvDbSectionView::clipSurface() const {
  assertReadEnabled();
  return mClipSurface;
}

void RvDbSectionView::setClipSurface(const CString& name) {
  assertWriteEnabled();
  mClipSurface = name;
}

bool RvDbSectionView::overrideStyleSet() const {
  assertReadEnabled();
  return mOverrideStyleSet;
}

void RvDbSectionView::setOverrideStyleSet(bool override) {
  assertWriteEnabled();
  mOverrideStyleSet = override;
}

RvDbSectionStyleSet& RvDbSectionView::sectionStyleSet() { return mSectionStyleSet; }
const RvDbSectionStyleSet& RvDbSectionView::sectionStyleSet() const { return mSectionStyleSet; }

bool RvDbSectionView::showTooltip() const {
  assertReadEnabled();
  return mShowTooltip;
}

void RvDbSectionView::setShowTooltip(bool show) {
  assertWriteEnabled();
  mShowTooltip = show;
}

bool RvDbSectionView::showGeology() const {
  assertReadEnabled();
  return mShowGeology;
}

void RvDbSectionView::setShowGeology(bool show) {
  assertWriteEnabled();
  mShowGeology = show;
}

bool RvDbSectionView::overloadStyle() const {
  assertReadEnabled();
  return mOverloadStyle;
}

void RvDbSectionView::setOverloadStyle(bool overload) {
  assertWriteEnabled();
  mOverloadStyle = overload;
}

AcDbObjectId RvDbSectionView::sectionStyleId() const {
  assertReadEnabled();
  return mSectionStyleId;
}

void RvDbSectionView::setSectionStyleId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mSectionStyleId = id;
}

double RvDbSectionView::groundOffset() const {
  assertReadEnabled();
  return mGroundOffset;
}

void RvDbSectionView::setGroundOffset(double offset) {
  assertWriteEnabled();
  mGroundOffset = offset;
}

RvDbSectionViewBandSet& RvDbSectionView::bandSet() { return mBandSet; }
const RvDbSectionViewBandSet& RvDbSectionView::bandSet() const { return mBandSet; }
RvRsSectionViewLabelSet& RvDbSectionView::labelSet() { return mLabelSet; }
const RvRsSectionViewLabelSet& RvDbSectionView::labelSet() const { return mLabelSet; }
RvRsSectionViewAlignmentSet& RvDbSectionView::alignmentSet() { return mAlignmentSet; }
const RvRsSectionViewAlignmentSet& RvDbSectionView::alignmentSet() const { return mAlignmentSet; }
RvRsSectionViewIntertrackSet& RvDbSectionView::intertrackSet() { return mIntertrackSet; }
const RvRsSectionViewIntertrackSet& RvDbSectionView::intertrackSet() const { return mIntertrackSet; }
RvRsSectionViewProjectionSet& RvDbSectionView::projectionSet() { return mProjectionSet; }
const RvRsSectionViewProjectionSet& RvDbSectionView::projectionSet() const { return mProjectionSet; }
void RvDbSectionView::convertAlignmentSet(const RvRsSectionViewAlignmentSet&) { assertWriteEnabled(); }
void RvDbSectionView::convertIntertrackSet(const RvRsSectionViewIntertrackSet&) { assertWriteEnabled(); }
void RvDbSectionView::convertViewProjectionSet(const RvRsSectionViewProjectionSet&) { assertWriteEnabled(); }

const AcArray<AcGePoint2d>& RvDbSectionView::snapSegmentStarts() const {
  assertReadEnabled();
  return mSnapStarts;
}

const AcArray<AcGePoint2d>& RvDbSectionView::snapSegmentEnds() const {
  assertReadEnabled();
  return mSnapEnds;
}

// ---- transforms ----

AcGePoint3d RvDbSectionView::transToAcad(double offset, double elevation, bool) const {
  assertReadEnabled();
  return AcGePoint3d(mPosition.x + offset * mScaleHorizontal,
                     mPosition.y + (elevation - mDatumElevation) * mScaleVertical, 0.0);
}

AcGePoint3d RvDbSectionView::transToAcad(const AcGePoint2d& offsetElevation, bool throughFaults) const {
  return transToAcad(offsetElevation.x, offsetElevation.y, throughFaults);
}

AcGePoint2d RvDbSectionView::transToOfEl(const AcGePoint3d& point) const {
  assertReadEnabled();
  // A scale read from an older drawing may be 0: that coordinate has no value.
  const double offset = scUsableScale(mScaleHorizontal) ? (point.x - mPosition.x) / mScaleHorizontal : RvSc::kNoValue;
  const double elevation =
      scUsableScale(mScaleVertical) ? (point.y - mPosition.y) / mScaleVertical + mDatumElevation : RvSc::kNoValue;
  return AcGePoint2d(offset, elevation);
}

AcGePoint2d RvDbSectionView::transToView(const AcGePoint3d& point) const { return transToOfEl(point); }

AcGePoint3d RvDbSectionView::transToAcadForGeology(double offset, double elevation) const {
  const double top = geologyTopProfileElevationAt(offset);
  if (top == RvSc::kNoValue) return AcGePoint3d::kOrigin;
  const double topY = transToAcad(offset, top).y;
  if (topY == RvSc::kNoValue) return AcGePoint3d::kOrigin;
  return AcGePoint3d(mPosition.x + offset * mScaleHorizontal, (elevation - top) * mScaleVertical + topY - mGroundOffset,
                     0.0);
}

AcGePoint3d RvDbSectionView::transToAcadForGeology(const AcGePoint2d& offsetElevation) const {
  return transToAcadForGeology(offsetElevation.x, offsetElevation.y);
}

AcGePoint2d RvDbSectionView::transToViewForGeology(const AcGePoint3d& point) const {
  const AcGePoint2d none(RvSc::kNoValue, RvSc::kNoValue);
  const double offset = transToOfEl(point).x;
  if (offset == RvSc::kNoValue || !scUsableScale(mScaleVertical)) return none;
  const double top = geologyTopProfileElevationAt(offset);
  if (top == RvSc::kNoValue) return none;
  const double topY = transToAcad(offset, top).y;
  if (topY == RvSc::kNoValue) return none;
  return AcGePoint2d(offset, (mGroundOffset + point.y - topY) / mScaleVertical + top);
}

// ---- grid geometry ----

AcGePoint2d RvDbSectionView::corner(double offset, double elevation) const {
  const AcGePoint3d at = transToAcad(offset, elevation);
  return AcGePoint2d(at.x, at.y);
}

AcGeBoundBlock2d RvDbSectionView::bound() const {
  return AcGeBoundBlock2d(AcGePoint2d(leftOffset(), datumElevation()), AcGePoint2d(rightOffset(), maximumElevation()));
}

AcGeBoundBlock2d RvDbSectionView::acadBound() const {
  return AcGeBoundBlock2d(corner(leftOffset(), datumElevation()), corner(rightOffset(), maximumElevation()));
}

AcGeBoundBlock2d RvDbSectionView::acadBoundFull() const {
  // The grid's box reaching down to the outermost lower band and up to the outermost upper band.
  const AcGeBoundBlock2d grid = acadBound();
  AcGePoint2d low = grid.minPoint(), high = grid.maxPoint();
  if (const RvRsSectionViewBand* last = mBandSet.bandBottomLast()) low.y = last->acadBound().minPoint().y;
  if (const RvRsSectionViewBand* last = mBandSet.bandTopLast()) high.y = last->acadBound().maxPoint().y;
  return AcGeBoundBlock2d(low, high);
}

AcGeLineSeg2d RvDbSectionView::acadLeftAxe() const {
  return AcGeLineSeg2d(corner(leftOffset(), datumElevation()), corner(leftOffset(), maximumElevation()));
}

AcGeLineSeg2d RvDbSectionView::acadRightAxe() const {
  return AcGeLineSeg2d(corner(rightOffset(), datumElevation()), corner(rightOffset(), maximumElevation()));
}

AcGeLineSeg2d RvDbSectionView::acadTopAxe() const {
  return AcGeLineSeg2d(corner(leftOffset(), maximumElevation()), corner(rightOffset(), maximumElevation()));
}

AcGeLineSeg2d RvDbSectionView::acadBottomAxe() const {
  return AcGeLineSeg2d(corner(leftOffset(), datumElevation()), corner(rightOffset(), datumElevation()));
}

AcGeLineSeg2d RvDbSectionView::acadDiagonal() const {
  return AcGeLineSeg2d(corner(leftOffset(), datumElevation()), corner(rightOffset(), maximumElevation()));
}

AcGePoint2d RvDbSectionView::acadLocationPoint(RvSt::AnchorLocationType anchor) const {
  return anchorOnAxes(anchor, [](const AcGeLineSeg2d& axis) { return axis.midPoint(); });
}
