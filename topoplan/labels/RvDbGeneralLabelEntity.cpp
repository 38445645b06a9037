// The general label attached to a curve: construction, fields, the choice of the segment style, the switch
// between a fixed point and a station and offset, erase and filing.
#include "RvDbGeneralLabelEntity.h"

#include <cmath>
#include <utility>

#include "RvDb3dPolyline.h"
#include "RvDbArc.h"
#include "RvDbLabelStyle.h"
#include "RvDbLine.h"
#include "RvTcDataFiling.h"
#include "RvTcLabelFiling.h"
#include "RvTcLabelValues.h"
#include "RvTcRegistration.h"
#include "dbents.h"
#include "dbpl.h"
#include "rvgeGeometry.h"
#include "rvstTree.h"
#include "rxboiler.h"

namespace {
// {DAC1D2FF-2AD2-4F2C-B5FA-56305CBA83C3}
constexpr CLSID kGeneralLabelEntityClassId = {
    0xDAC1D2FF, 0x2AD2, 0x4F2C, {0xB5, 0xFA, 0x56, 0x30, 0x5C, 0xBA, 0x83, 0xC3}};
}  // namespace

RVST_DEFINE_MEMBERS(RvDbGeneralLabelEntity,
                    rvtcClass(u"RvDbLabel", u"RVDBGENERALLABELENTITY", u"Класс общей подписи - Объект"))

namespace rvtclabelentity {

// The labelled object open as a curve, for read, or for notify while it is itself open for write (as
// when it tells its reactors of a change); closed with the scope.
class OpenedCurve {
public:
  explicit OpenedCurve(const AcDbObjectId& id) {
    if (id.isNull()) return;
    AcDbObject* object = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(object, id, AcDb::kForRead);
    if (es == Acad::eWasOpenForWrite) es = acdbOpenObject(object, id, AcDb::kForNotify);
    if (es != Acad::eOk || object == nullptr) return;
    mObject = object;
    mCurve = AcDbCurve::cast(object);
  }
  ~OpenedCurve() {
    if (mObject != nullptr) mObject->close();
  }
  OpenedCurve(const OpenedCurve&) = delete;
  OpenedCurve& operator=(const OpenedCurve&) = delete;
  AcDbCurve* curve() const { return mCurve; }

private:
  AcDbObject* mObject = nullptr;
  AcDbCurve* mCurve = nullptr;
};

// The kind of the polyline segment under the parameter (0 line, 1 arc, other kinds passed through); -1
// for a parameter off the polyline. The end of an open polyline counts as its last segment.
template <class Polyline>
int segmentKindAt(const Polyline& polyline, double param, int vertexCount) {
  if (!std::isfinite(param) || param < 0.0) return -1;
  int index = static_cast<int>(std::floor(std::min(param, static_cast<double>(vertexCount))));
  if (!polyline.isClosed() && vertexCount == index + 1) --index;
  const int segments = polyline.isClosed() ? vertexCount : vertexCount - 1;
  if (index < 0 || index >= segments) return -1;
  return static_cast<int>(polyline.segType(static_cast<unsigned int>(index)));
}

}  // namespace rvtclabelentity

RvDbGeneralLabelEntity::RvDbGeneralLabelEntity() = default;

RvDbGeneralLabelEntity::RvDbGeneralLabelEntity(const AcDbObjectId& styleTangentId, const AcDbObjectId& styleCurveId,
                                               double param, const AcDbObjectId& labeledObject)
    : RvDbLabel(styleTangentId, labeledObject) {
  mFields.type = kTypeSegment;
  mFields.styleTangent = styleTangentId;
  mFields.styleCurve = styleCurveId;
  placement().initParam(param);
  setupCurrentLabelStyle();
}

RvDbGeneralLabelEntity::RvDbGeneralLabelEntity(const AcDbObjectId& styleId, const AcDbObjectId& markerStyleId,
                                               PointOnParam param, const AcDbObjectId& labeledObject)
    : RvDbLabel(styleId, markerStyleId, labeledObject) {
  mFields.type = kTypePointOn;
  placement().initParam(param.value);
}

RvDbGeneralLabelEntity::RvDbGeneralLabelEntity(const AcDbObjectId& styleId, const AcDbObjectId& markerStyleId,
                                               const AcGePoint2d& point, const AcDbObjectId& labeledObject)
    : RvDbLabel(styleId, markerStyleId, labeledObject) {
  mFields.type = kTypeStationOffset;
  placement().initCoordinate(point);
}

RvDbGeneralLabelEntity::RvDbGeneralLabelEntity(const AcDbObjectId& styleId, const AcDbObjectId& markerStyleId,
                                               double station, double offset, const AcGePoint2d& point,
                                               const AcDbObjectId& labeledObject)
    : RvDbLabel(styleId, markerStyleId, labeledObject) {
  mFields.type = kTypeStationOffset;
  placement().initCurveSO(station, offset, point);
}

RvDbGeneralLabelEntity::RvDbGeneralLabelEntity(const RvDbGeneralLabelEntity& other) : RvDbLabel() { *this = other; }

RvDbGeneralLabelEntity::~RvDbGeneralLabelEntity() = default;

RvDbGeneralLabelEntity& RvDbGeneralLabelEntity::operator=(const RvDbGeneralLabelEntity& other) {
  if (&other == this) return *this;
  RvDbLabel::operator=(other);
  mFields = other.mFields;
  return *this;
}

RvDbGeneralLabelEntity::LabelEntityType RvDbGeneralLabelEntity::type() const {
  assertReadEnabled();
  return static_cast<LabelEntityType>(mFields.type);
}

AcDbObjectId RvDbGeneralLabelEntity::styleTangentId() const {
  assertReadEnabled();
  return mFields.styleTangent;
}

void RvDbGeneralLabelEntity::setStyleTangentId(const AcDbObjectId& id) {
  assertWriteEnabled();
  if (styleId() == mFields.styleTangent) setStyleId(id);
  mFields.styleTangent = id;
}

AcDbObjectId RvDbGeneralLabelEntity::styleCurveId() const {
  assertReadEnabled();
  return mFields.styleCurve;
}

void RvDbGeneralLabelEntity::setStyleCurveId(const AcDbObjectId& id) {
  assertWriteEnabled();
  if (styleId() == mFields.styleCurve) setStyleId(id);
  mFields.styleCurve = id;
}

double RvDbGeneralLabelEntity::elevationRed() const {
  assertReadEnabled();
  return mFields.elevationRed;
}

void RvDbGeneralLabelEntity::setElevationRed(double elevation) {
  assertWriteEnabled();
  mFields.elevationRed = elevation;
}

double RvDbGeneralLabelEntity::elevationBlack() const {
  assertReadEnabled();
  return mFields.elevationBlack;
}

void RvDbGeneralLabelEntity::setElevationBlack(double elevation) {
  assertWriteEnabled();
  mFields.elevationBlack = elevation;
}

double RvDbGeneralLabelEntity::elevationWork() const {
  assertReadEnabled();
  return mFields.elevationRed - mFields.elevationBlack;
}

void RvDbGeneralLabelEntity::setElevationWork(double work) {
  assertWriteEnabled();
  mFields.elevationRed = mFields.elevationBlack + work;
}

CString RvDbGeneralLabelEntity::surfaceNameRed() const {
  assertReadEnabled();
  return mFields.surfaceNameRed;
}

void RvDbGeneralLabelEntity::setSurfaceNameRed(const CString& name) {
  assertWriteEnabled();
  mFields.surfaceNameRed = name;
}

CString RvDbGeneralLabelEntity::surfaceNameBlack() const {
  assertReadEnabled();
  return mFields.surfaceNameBlack;
}

void RvDbGeneralLabelEntity::setSurfaceNameBlack(const CString& name) {
  assertWriteEnabled();
  mFields.surfaceNameBlack = name;
}

bool RvDbGeneralLabelEntity::isAutoUpdateElevationRed() const {
  assertReadEnabled();
  return mFields.autoUpdateRed;
}

void RvDbGeneralLabelEntity::setAutoUpdateElevationRed(bool update) {
  assertWriteEnabled();
  mFields.autoUpdateRed = update;
}

bool RvDbGeneralLabelEntity::isAutoUpdateElevationBlack() const {
  assertReadEnabled();
  return mFields.autoUpdateBlack;
}

void RvDbGeneralLabelEntity::setAutoUpdateElevationBlack(bool update) {
  assertWriteEnabled();
  mFields.autoUpdateBlack = update;
}

bool RvDbGeneralLabelEntity::fixCoordinateXY() const {
  assertReadEnabled();
  return placement().placementType() == RvSt::kPlacementCoordinate;
}

void RvDbGeneralLabelEntity::setFixCoordinateXY(bool fixed) {
  if (fixed == fixCoordinateXY()) return;
  assertWriteEnabled();
  AcGePoint2d point = placement().coordinate();
  if (fixed) {
    placement().initCoordinate(point);
    return;
  }
  const rvtclabelentity::OpenedCurve labelled(labeledObject());
  double station = kNoValue;
  double offset = kNoValue;
  if (labelled.curve() == nullptr || !rvgeConvertCurveStationOffset(labelled.curve(), station, offset, point, false)) {
    // Without a curve to measure on, the label stays where it is.
    placement().initCoordinate(point);
    return;
  }
  placement().initCurveSO(station, offset, point);
}

CString RvDbGeneralLabelEntity::labelTypeString() const {
  switch (mFields.type) {
    case kTypeSegment: return CString(u"Подпись объекта - Сегмент");
    case kTypeStationOffset: return CString(u"Подпись объекта - Пикет - Смещение");
    case kTypePointOn: return CString(u"Подпись объекта - Точка на объекте");
    default: return RvDbLabel::labelTypeString();
  }
}

CString RvDbGeneralLabelEntity::labeledObjectString() const { return CString(u"Объект"); }

AcGePoint3d RvDbGeneralLabelEntity::markerPosition() const {
  if (mFields.type != kTypeStationOffset && mFields.type != kTypePointOn) return RvDbLabel::markerPosition();
  if (layout_data.label == this && !(layout_data.labelPoint.x == kNoValue && layout_data.labelPoint.y == kNoValue)) {
    return AcGePoint3d(layout_data.labelPoint.x, layout_data.labelPoint.y, 0.0);
  }
  const AcGePoint2d at = placement().locationFromPlacement(labeledObject());
  return AcGePoint3d(at.x, at.y, 0.0);
}

void RvDbGeneralLabelEntity::setupCurrentLabelStyle() {
  if (mFields.type != kTypeSegment) return;
  const rvtclabelentity::OpenedCurve labelled(labeledObject());
  const AcDbCurve* curve = labelled.curve();
  if (curve == nullptr) return;
  int kind = -1;
  if (AcDbLine::cast(curve) != nullptr || RvDbLine::cast(curve) != nullptr) {
    kind = 0;
  } else if (AcDbArc::cast(curve) != nullptr || RvDbArc::cast(curve) != nullptr) {
    kind = 1;
  } else if (const AcDbPolyline* polyline = AcDbPolyline::cast(curve)) {
    kind = rvtclabelentity::segmentKindAt(*polyline, placement().param(), static_cast<int>(polyline->numVerts()));
  } else if (const RvDb3dPolyline* polyline = RvDb3dPolyline::cast(curve)) {
    kind = rvtclabelentity::segmentKindAt(*polyline, placement().param(), polyline->numVerts());
  }
  const AcDbObjectId wanted = kind == 0 ? mFields.styleTangent : kind == 1 ? mFields.styleCurve : AcDbObjectId::kNull;
  if (kind != 0 && kind != 1) return;
  assertWriteEnabled();
  if (styleId() != wanted) setStyleId(wanted);
}

Acad::ErrorStatus RvDbGeneralLabelEntity::subGetClassID(CLSID* classId) const {
  return rvtclabel::putClassId(classId, kGeneralLabelEntityClassId);
}

Acad::ErrorStatus RvDbGeneralLabelEntity::subErase(Adesk::Boolean erasing) {
  if (isUndoing()) return Acad::eOk;
  const AcDbObjectId labelled = labeledObject();
  if (rvtclabel::isLabelledLayerLocked(labelled)) return Acad::eOnLockedLayer;
  const Acad::ErrorStatus es = RvDbLabel::subErase(erasing);
  if (es != Acad::eOk) return es;
  // A label erased with its object leaves the object's list alone: the object is being erased.
  if (erasing && !isParentErase() && !labelled.isNull()) {
    rvstLabelRemoveConnection(kConnectionName, labelled, objectId());
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGeneralLabelEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbLabel::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeUInt8(mFields.type);
  filer->writeHardPointerId(AcDbHardPointerId(mFields.styleTangent));
  filer->writeHardPointerId(AcDbHardPointerId(mFields.styleCurve));
  filer->writeDouble(mFields.elevationRed);
  filer->writeDouble(mFields.elevationBlack);
  filer->writeString(mFields.surfaceNameRed);
  filer->writeString(mFields.surfaceNameBlack);
  filer->writeBool(mFields.autoUpdateRed);
  filer->writeBool(mFields.autoUpdateBlack);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGeneralLabelEntity::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = RvDbLabel::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  // The labelled object, which the base reads as any entity, is a curve.
  filer->notePointerKind(labeledObject(), AcDbCurve::desc());
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus read = rvtclabelfile::readClassVersion(filer, kCurrentVersionNumber, version);
      read != Acad::eOk)
    return read;
  // A record of version 0 holds nothing more: the label keeps what it has.
  if (version == 0) return filer->filerStatus();
  Fields read;
  rvtclabelfile::LabelFieldReader in(filer);
  in.u8(read.type);
  in.hardId(read.styleTangent, RvDbLabelStyle::desc());
  in.hardId(read.styleCurve, RvDbLabelStyle::desc());
  in.measure(read.elevationRed);
  in.measure(read.elevationBlack);
  in.text(read.surfaceNameRed);
  in.text(read.surfaceNameBlack);
  in.flag(read.autoUpdateRed);
  in.flag(read.autoUpdateBlack);
  if (!in.ok()) return rvtcfile::readFailure(filer);
  // The kind decides what the label shows and where: one beyond the three, other than the unset kind a
  // label made without one files, is a damaged record, refused.
  if (read.type > kTypePointOn && read.type != kTypeNone) return Acad::eDwgObjectImproperlyRead;
  mFields = std::move(read);
  return filer->filerStatus();
}
