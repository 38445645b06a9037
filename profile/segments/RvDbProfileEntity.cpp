#include "RvDbProfileEntity.h"

#include <cmath>

#include "RvDbAlignment.h"
#include "RvDbProfileEntityCurveCircular.h"
#include "RvDbProfileView.h"
#include "RvPfConvert.h"
#include "RvPfFiling.h"
#include "acgi.h"
#include "dbdim.h"
#include "dbidmap.h"
#include "gemat3d.h"
#include "rvgeGeometry.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbProfileEntity, rvstBaseClass(u"RvDbStyleCurve"))

const Adesk::UInt32 RvDbProfileEntity::kCurrentVersionNumber = 1;

namespace {
// Share of the segment's drawn length taken by the arrow's length and by its half-width.
constexpr double kRvpfArrowLengthShare = 8.5 / 100.0;
constexpr double kRvpfArrowHalfWidthShare = 1.2 / 100.0;
// The selection marker of a segment's own lines.
constexpr Adesk::LongPtr kRvpfSegmentMarker = -2147483647L - 1;
}  // namespace

RvPfOwnerViewReader::RvPfOwnerViewReader(const AcDbObjectId& id) {
  if (id.isNull()) return;
  mStatus = acdbOpenObject(mView, id, AcDb::kForRead);
  if (mStatus != Acad::eOk) mView = nullptr;
}

RvPfOwnerViewReader::~RvPfOwnerViewReader() { close(); }

void RvPfOwnerViewReader::close() {
  if (mView != nullptr) mView->close();
  mView = nullptr;
}

RvDbProfileEntity::RvDbProfileEntity() = default;

RvDbProfileEntity::RvDbProfileEntity(const RvDbProfileEntity& other) : RvDbStyleCurve() { *this = other; }

RvDbProfileEntity::~RvDbProfileEntity() { freeGripRecords(); }

RvDbProfileEntity& RvDbProfileEntity::operator=(const RvDbProfileEntity& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  setPropertiesFrom(&other, true);
  RvDbStyleCurve::operator=(other);
  mOwnerView = other.mOwnerView;
  mArrowVisible = other.mArrowVisible;
  mIndexPVI = other.mIndexPVI;
  mIndexSegment = other.mIndexSegment;
  mIdProfile = other.mIdProfile;
  return *this;
}

AcDbObjectId RvDbProfileEntity::ownerView() const {
  assertReadEnabled();
  return mOwnerView;
}

void RvDbProfileEntity::setOwnerView(const AcDbObjectId& id) {
  assertWriteEnabled();
  mOwnerView = id;
}

bool RvDbProfileEntity::isArrowVisible() const {
  assertReadEnabled();
  return mArrowVisible;
}

void RvDbProfileEntity::setArrowVisible(bool visible) {
  assertWriteEnabled();
  mArrowVisible = visible;
}

double RvDbProfileEntity::startStation() const { return startStationElevation().x; }
double RvDbProfileEntity::startElevation() const { return startStationElevation().y; }
double RvDbProfileEntity::endStation() const { return endStationElevation().x; }
double RvDbProfileEntity::endElevation() const { return endStationElevation().y; }

bool RvDbProfileEntity::isSamePartProfileEntity(const RvDbProfileEntity* other) const {
  if (other == this) return true;
  if (other == nullptr || mIdProfile.isNull()) return false;
  return mIdProfile == other->mIdProfile && mIndexPVI == other->mIndexPVI && mIndexSegment == other->mIndexSegment;
}

RvDbAlignment* RvDbProfileEntity::alignment() const {
  RvPfOwnerViewReader view(mOwnerView);
  return view.get() != nullptr ? view->alignment() : nullptr;
}

RvDbProfileEntityCurveCircular* RvDbProfileEntity::asCurveCircular() {
  return static_cast<RvDbProfileEntityCurveCircular*>(this);
}
// The parabolic and asymmetric classes are declared only: their views are taken as the object itself.
RvDbProfileEntityCurveParabolic* RvDbProfileEntity::asCurveParabolic() {
  return reinterpret_cast<RvDbProfileEntityCurveParabolic*>(this);
}
RvDbProfileEntityCurveAsymmetric* RvDbProfileEntity::asCurveAsymmetric() {
  return reinterpret_cast<RvDbProfileEntityCurveAsymmetric*>(this);
}

Acad::ErrorStatus RvDbProfileEntity::dwgOutFieldsWithoutBaseClass(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber);
  if (es != Acad::eOk) return es;
  filer->writeHardPointerId(AcDbHardPointerId(mOwnerView));
  filer->writeBool(mArrowVisible);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbProfileEntity::dwgInFieldsWithoutBaseClass(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = filer->readUInt32(&version);
  if (es != Acad::eOk) return es;
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  AcDbObjectId view;
  bool arrow = true;
  rvpffile::FieldReader read(filer);
  read.hardId(view, RvDbProfileView::desc());
  read.flag(arrow);
  if (!read.ok()) return rvpffile::readFailure(filer);
  mOwnerView = view;
  mArrowVisible = arrow;
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbProfileEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbStyleCurve::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  return dwgOutFieldsWithoutBaseClass(filer);
}

Acad::ErrorStatus RvDbProfileEntity::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = RvDbStyleCurve::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  return dwgInFieldsWithoutBaseClass(filer);
}

Acad::ErrorStatus RvDbProfileEntity::wblockClone(AcRxObject*, AcDbObject*& clone, AcDbIdMapping&,
                                                 Adesk::Boolean) const {
  clone = nullptr;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntity::subErase(Adesk::Boolean erasing) {
  if (isUndoing()) return Acad::eOk;
  const Acad::ErrorStatus es = RvDbStyleCurve::subErase(erasing);
  if (es != Acad::eOk) return es;
  if (isErasedByOwnerView()) return Acad::eOk;
  // The reactor would answer our own change to the view; its switch is given back as it was.
  const bool reactorWasActive = rvpfIsViewRactorActive();
  rvpfSetViewRactorActive(false);
  RvDbProfileView* view = nullptr;
  if (!mOwnerView.isNull() && acdbOpenObject(view, mOwnerView, AcDb::kForWrite) == Acad::eOk) {
    view->entityRemove(objectId());
    view->close();
  }
  rvpfSetViewRactorActive(reactorWasActive);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntity::subTransformBy(const AcGeMatrix3d& xform) {
  // Only a plain move of the drawing moves a segment: a rotation, mirror or scaling would need the
  // segment's geometry to turn in the station-elevation plane, which it cannot.
  AcGeMatrix3d linear = xform;
  linear.entry[0][3] = linear.entry[1][3] = linear.entry[2][3] = 0.0;
  if (!linear.isEqualTo(AcGeMatrix3d::kIdentity)) return Acad::eNotApplicable;
  assertWriteEnabled();
  const AcGeVector2d offset = rvpfGetStElVector(AcGeVector3d(xform.entry[0][3], xform.entry[1][3], 0.0), mOwnerView);
  shiftBy(offset);
  return Acad::eOk;
}

AcDbGripData* RvDbProfileEntity::grip_create(const AcGePoint3d& point, RvPfGripRecord* record,
                                             GripWorldDrawPtr worldDraw, GripDimensionPtr dimensions) const {
  auto* grip = new AcDbGripData();
  grip->setGripPoint(point);
  grip->setAppData(record);
  grip->setWorldDraw(worldDraw);
  grip->setToolTipFunc(&RvDbProfileEntity::grip_toolTipFunc);
  grip->setHoverDimensionFunc(dimensions);
  grip->setHotGripDimensionFunc(dimensions);
  mGripRecords.append(record);
  return grip;
}

const ACHAR* RvDbProfileEntity::grip_toolTipFunc(AcDbGripData* grip) {
  const auto* record = grip != nullptr ? static_cast<const RvPfGripRecord*>(grip->appData()) : nullptr;
  return record != nullptr ? record->toolTip.c_str() : u"";
}

void RvDbProfileEntity::freeGripRecords() {
  for (int i = 0; i < mGripRecords.length(); ++i) delete mGripRecords[i];
  mGripRecords.removeAll();
}

void RvDbProfileEntity::subGripStatus(AcDb::GripStat status) {
  if (status == AcDb::kDimDataToBeDeleted) {
    // The host deletes the dimension data it was given: the records let go of them first, so that
    // none is left pointing at freed data.
    for (int i = 0; i < mGripRecords.length(); ++i) mGripRecords[i]->dimensions.removeAll();
    return;
  }
  if (status == AcDb::kGripsToBeDeleted) freeGripRecords();
}

AcDbAlignedDimension* RvDbProfileEntity::dim_createAlignDimension(const AcGePoint3d& xLine1, const AcGePoint3d& xLine2,
                                                                  const AcGePoint3d& dimLinePoint,
                                                                  const CString& text) {
  auto* dimension = new AcDbAlignedDimension(xLine1, xLine2, dimLinePoint, text.GetString());
  dimension->setDatabaseDefaults();
  dimension->setNormal(AcGeVector3d::kZAxis);
  dimension->setElevation(0.0);
  dimension->setDimensionText(text.GetString());
  dimension->setDynamicDimension(true);
  return dimension;
}

void RvDbProfileEntity::dim_updateAlignDimension(AcDbAlignedDimension* dimension, const AcGePoint3d& xLine1,
                                                 const AcGePoint3d& xLine2, const AcGePoint3d& dimLinePoint,
                                                 const CString& text) {
  if (dimension == nullptr) return;
  dimension->setDimensionText(text.GetString());
  dimension->setXLine1Point(xLine1);
  dimension->setXLine2Point(xLine2);
  dimension->setDimLinePoint(dimLinePoint);
}

AcDbDimData* RvDbProfileEntity::dim_createData(const AcDbObjectId& ownerId, AcDbAlignedDimension* dimension,
                                               DimDataSetValueFuncPtr setValue) {
  auto* data = new AcDbDimData(dimension);
  data->setOwnerId(ownerId);
  data->setDimEditable(true);
  data->setDimFocal(true);
  data->setDimHideIfValueIsZero(false);
  data->setDimSetFunc(setValue);
  return data;
}

bool RvDbProfileEntity::drawsFor(AcGiWorldDraw* mode) {
  const int type = static_cast<int>(mode->regenType());
  return type >= 2 && type <= 6;
}

void RvDbProfileEntity::setDrawTraits(AcGiWorldDraw* mode) const {
  mode->subEntityTraits().setLineType(linetypeId());
  mode->subEntityTraits().setTrueColor(entityColor());
  mode->subEntityTraits().setSelectionMarker(kRvpfSegmentMarker);
}

bool RvDbProfileEntity::drawClipped(AcGiWorldDraw* mode, const AcGeBoundBlock2d& frame, AcGePoint3d from,
                                    AcGePoint3d to) {
  if (!rvstClipLine(frame, from, to)) return false;
  const AcGePoint3d points[2] = {from, to};
  mode->geometry().polyline(2, points, nullptr, -1);
  return true;
}

void RvDbProfileEntity::drawArrow(AcGiWorldDraw* mode, const AcGeBoundBlock2d& frame, const AcGePoint3d& middle,
                                  const AcGeVector3d& direction, double length) {
  const AcGeVector3d along = direction.normal();
  const AcGeVector3d across(-along.y, along.x, 0.0);  // a quarter turn counter-clockwise
  const double arrowLength = length * kRvpfArrowLengthShare;
  const double halfWidth = length * kRvpfArrowHalfWidthShare;
  const AcGePoint3d tip = middle + along * (arrowLength / 2);
  const AcGePoint3d back = middle - along * (arrowLength / 2);
  drawClipped(mode, frame, tip, back + across * halfWidth);
  drawClipped(mode, frame, back + across * halfWidth, back - across * halfWidth);
  drawClipped(mode, frame, back - across * halfWidth, tip);
}
