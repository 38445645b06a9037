// The grips of the circular curve: ten handles (the three points, the move and radius handles, two
// slides along the arc, two grade handles and the summit or lowest point when it lies on the arc),
// their drags, their dynamic dimensions and the values typed into them. A drag or a typed value that
// would take the arc out of its half circle leaves the curve as it was.
#include <cmath>

#include "RvDbProfileEntityCurveCircular.h"
#include "RvDbProfileView.h"
#include "RvPfConvert.h"
#include "RvPfGripSupport.h"
#include "acutads.h"
#include "dbdim.h"

namespace rvpfcirculargrips {

constexpr double kTwoPi = 6.28318530717958647692;

// The point of the circle about the centre with the radius at the angle.
AcGePoint2d onCircle(const AcGePoint2d& centre, double radius, double angle) {
  return centre + AcGeVector2d(std::cos(angle), std::sin(angle)) * radius;
}

bool samePoint(const AcGePoint2d& a, const AcGePoint2d& b) { return a.isEqualTo(b, AcGeContext::gTol); }

// The point halfway along the circle between two of its points (the shorter way).
AcGePoint2d halfway(const AcGePoint2d& centre, double radius, const AcGePoint2d& a, const AcGePoint2d& b) {
  const AcGeVector2d sum = (a - centre).normal() + (b - centre).normal();
  if (sum.length() <= AcGeContext::gTol.equalVector()) return a;
  return centre + sum.normal() * radius;
}

}  // namespace rvpfcirculargrips

namespace rvpfcg = rvpfcirculargrips;

Acad::ErrorStatus RvDbProfileEntityCurveCircular::subGetGripPoints(AcDbGripDataPtrArray& grips, double, int,
                                                                   const AcGeVector3d&, int) const {
  assertReadEnabled();
  RvPfOwnerViewReader view(ownerView());
  if (view.get() == nullptr) return view.status();
  if (view->useFaults()) return Acad::eNotImplementedYet;
  const AcGePoint3d s = view->transToAcad(mStart, false);
  const AcGePoint3d e = view->transToAcad(mEnd, false);
  view.close();
  const double unit = rvpfGripHandleUnit();
  const AcDbObjectId viewId = ownerView();
  const AcGePoint2d middle = middlePoint();
  const AcGePoint3d m = rvpfGetAcadPoint(middle, viewId);
  const AcGeVector2d dr = rvpfHandleDirection(middle - mCenter, unit, viewId);
  const AcGeVector2d ds = rvpfHandleDirection(startTangent(), unit, viewId);
  const AcGeVector2d de = rvpfHandleDirection(endTangent(), unit, viewId);
  struct GripSpec {
    AcGePoint3d point;
    Adesk::Int32 kind;
    AcGeVector2d direction;
    const ACHAR* toolTip;
  };
  const GripSpec specs[] = {
      {s, kGripStartPoint, {}, u"Изменить положение начальной точки дуги"},
      {e, kGripEndPoint, {}, u"Изменить положение конечной точки дуги"},
      {s + (e - s) / 2, kGripMoveArc, {}, u"Переместить дугу"},
      {m, kGripCurvature, {}, u"Изменить кривизну дуги"},
      {m + rvpfVector3d(dr) * rvpfgrip::kAlongHandle, kGripRadius, dr, u"Изменить радиус дуги"},
      {s + rvpfVector3d(ds) * rvpfgrip::kAlongHandle, kGripStartAlongArc, ds, u"Перемещение начальной точки по дуге"},
      {s + rvpfVector3d(ds) * rvpfgrip::kGradeHandle, kGripStartGrade, ds, u"Изменить уклон в начальной точке дуги"},
      {e + rvpfVector3d(de) * rvpfgrip::kAlongHandle, kGripEndAlongArc, de, u"Перемещение конечной точки по дуге"},
      {e + rvpfVector3d(de) * rvpfgrip::kGradeHandle, kGripEndGrade, de, u"Изменить уклон в конечной дуги"},
  };
  for (const GripSpec& spec : specs) {
    RvPfGripRecord* record = rvpfNewGripRecord(spec.kind, spec.direction, spec.toolTip);
    grips.append(grip_create(spec.point, record, &grip_worldDraw, &dim_gripDimensionFunc));
  }
  AcGePoint2d top;
  if (extremum(top) == 1) {
    RvPfGripRecord* record = rvpfNewGripRecord(kGripExtremum, AcGeVector2d(), u"Экстремум дуги");
    grips.append(grip_create(rvpfGetAcadPoint(top, viewId), record, &grip_worldDraw, &dim_gripDimensionFunc));
  }
  return Acad::eOk;
}

namespace {
// The glyph of each grip kind.
int rvpfCircularGlyphOf(Adesk::Int32 kind) {
  switch (kind) {
    case RvDbProfileEntityCurveCircular::kGripRadius:
    case RvDbProfileEntityCurveCircular::kGripStartAlongArc:
    case RvDbProfileEntityCurveCircular::kGripEndAlongArc: return rvpfgrip::kGlyphAlong;
    case RvDbProfileEntityCurveCircular::kGripMoveArc:
    case RvDbProfileEntityCurveCircular::kGripExtremum: return rvpfgrip::kGlyphMove;
    case RvDbProfileEntityCurveCircular::kGripStartPoint:
    case RvDbProfileEntityCurveCircular::kGripEndPoint:
    case RvDbProfileEntityCurveCircular::kGripCurvature: return rvpfgrip::kGlyphPoint;
    case RvDbProfileEntityCurveCircular::kGripStartGrade:
    case RvDbProfileEntityCurveCircular::kGripEndGrade: return rvpfgrip::kGlyphGrade;
    default: return rvpfgrip::kGlyphNone;
  }
}
}  // namespace

bool RvDbProfileEntityCurveCircular::grip_worldDraw(AcDbGripData* grip, AcGiWorldDraw* worldDraw,
                                                    const AcDbObjectId& entityId, AcDbGripOperations::DrawType type,
                                                    AcGePoint3d* imageGripPoint, double gripSize) {
  const RvPfGripRecord* record = rvpfGripRecordOf(grip);
  if (record == nullptr) return false;
  return rvpfDrawGripGlyph(rvpfCircularGlyphOf(record->kind), grip, worldDraw, entityId, type, imageGripPoint,
                           gripSize);
}

void RvDbProfileEntityCurveCircular::dragGrip(const RvPfGripRecord& record, const AcGeVector3d& offset,
                                              const AcGeVector2d& drag, AcGePoint2d& p, AcGePoint2d& mid,
                                              AcGePoint2d& q) {
  const AcDbObjectId view = ownerView();
  const double r = radius();
  const AcGeVector3d handle = rvpfVector3d(record.direction) * rvpfgrip::kGradeHandle;
  switch (record.kind) {
    case kGripRadius: {
      // The new radius is the dragged distance from the centre to the handle, less the handle's own
      // distance beyond the middle point.
      const AcGeVector3d d = rvpfVector3d(record.direction);
      AcGeVector3d w = d * rvpfgrip::kAlongHandle + rvpfGetAcadVector(middlePoint() - mCenter, view) + offset;
      const double b = w.length() - rvpfgrip::kAlongHandle * d.length();
      if (w.length() > AcGeContext::gTol.equalVector()) w = w.normal() * b;
      setRadiusFixProj(rvpfGetStElVector(w, view).length());
      p = mStart;
      q = mEnd;
      mid = middlePoint();
      break;
    }
    case kGripStartAlongArc:
      mStart = mCenter + ((mStart - mCenter) + drag).normal() * r;
      p = mStart;
      mid = middlePoint();
      break;
    case kGripEndAlongArc:
      mEnd = mCenter + ((mEnd - mCenter) + drag).normal() * r;
      q = mEnd;
      mid = middlePoint();
      break;
    case kGripMoveArc:
    case kGripExtremum:
      p += drag;
      q += drag;
      mid += drag;
      break;
    case kGripStartPoint:
      if (!rvpfcg::samePoint(mStart + drag, mEnd) && !rvpfcg::samePoint(mStart + drag, middlePoint())) p += drag;
      break;
    case kGripEndPoint:
      if (!rvpfcg::samePoint(mEnd + drag, mStart) && !rvpfcg::samePoint(mEnd + drag, middlePoint())) q += drag;
      break;
    case kGripCurvature:
      if (!rvpfcg::samePoint(middlePoint() + drag, mStart) && !rvpfcg::samePoint(middlePoint() + drag, mEnd))
        mid += drag;
      break;
    case kGripStartGrade:
    case kGripEndGrade: {
      // The handle relative to its end point; one straight above or below gives no grade.
      const AcGeVector2d e = rvpfGetStElVector(handle, view) + drag;
      if (std::fabs(e.x) <= AcGeContext::gTol.equalVector()) break;
      const bool atStart = record.kind == kGripStartGrade;
      set(p, q, atStart ? -e.y / std::fabs(e.x) : e.y / std::fabs(e.x), atStart ? 1 : 0);
      p = mStart;
      q = mEnd;
      mid = middlePoint();
      break;
    }
    default: break;
  }
}

Acad::ErrorStatus RvDbProfileEntityCurveCircular::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData,
                                                                      const AcGeVector3d& offset, int) {
  assertWriteEnabled();
  AcGePoint2d p = mStart;
  AcGePoint2d q = mEnd;
  AcGePoint2d mid = middlePoint();
  const Shape before = shape();
  const AcGeVector2d drag = rvpfGetStElVector(offset, ownerView());
  const double length0 = lengthFull();
  for (int i = 0; i < gripAppData.length(); ++i) {
    const auto* record = static_cast<const RvPfGripRecord*>(gripAppData[i]);
    if (record == nullptr) continue;
    dragGrip(*record, offset, drag, p, mid, q);
    set(p, mid, q);
  }
  if (isCurveEnable() == 0) restore(before);
  if (gripAppData.length() == 1) {
    const auto* record = static_cast<const RvPfGripRecord*>(gripAppData[0]);
    if (record != nullptr && !record->dimensions.isEmpty())
      updateDragDimension(*record, offset, drag, before.start, before.end, length0);
    return Acad::eOk;
  }
  // Multi-grip drags show no dimensions.
  for (int i = 0; i < gripAppData.length(); ++i) {
    const auto* record = static_cast<const RvPfGripRecord*>(gripAppData[i]);
    if (record != nullptr && !record->dimensions.isEmpty()) record->dimensions[0]->setDimInvisible(true);
  }
  return Acad::eOk;
}

void RvDbProfileEntityCurveCircular::updateDragDimension(const RvPfGripRecord& record, const AcGeVector3d& offset,
                                                         const AcGeVector2d& drag, const AcGePoint2d& start0,
                                                         const AcGePoint2d& end0, double length0) const {
  auto* dimension = AcDbAlignedDimension::cast(record.dimensions[0]->dimension());
  if (dimension == nullptr) return;
  const AcDbObjectId view = ownerView();
  const AcGeVector3d handle = rvpfVector3d(record.direction) * rvpfgrip::kGradeHandle;
  const AcGePoint2d middle = middlePoint();
  AcGePoint3d a;
  AcGePoint3d b;
  CString text;
  switch (record.kind) {
    case kGripRadius:
    case kGripCurvature:
      a = rvpfGetAcadPoint(mCenter, view);
      b = rvpfGetAcadPoint(middle, view);
      text = rvpfDistanceText(mCenter.distanceTo(middle));
      break;
    case kGripStartAlongArc:
    case kGripEndAlongArc: {
      const bool atStart = record.kind == kGripStartAlongArc;
      a = b =
          rvpfGetAcadPoint(rvpfcg::halfway(mCenter, radius(), atStart ? start0 : end0, atStart ? mStart : mEnd), view);
      text = rvpfDistanceText(lengthFull() - length0);
      break;
    }
    case kGripMoveArc:
    case kGripExtremum: {
      AcGePoint2d top;
      const bool onArc = extremum(top) == 1;
      a = rvpfGetAcadPoint(record.kind == kGripMoveArc ? mStart + (mEnd - mStart) / 2 : top, view);
      b = a - offset;
      text = record.kind == kGripExtremum && !onArc ? CString() : rvpfDistanceText(drag.length());
      break;
    }
    case kGripStartPoint:
    case kGripEndPoint: {
      const AcGePoint2d end = record.kind == kGripStartPoint ? mStart : mEnd;
      a = rvpfGetAcadPoint(mCenter, view);
      b = rvpfGetAcadPoint(end, view);
      text = rvpfDistanceText(mCenter.distanceTo(end));
      break;
    }
    case kGripStartGrade:
    case kGripEndGrade: {
      const bool atStart = record.kind == kGripStartGrade;
      a = rvpfGetAcadPoint(atStart ? mStart : mEnd, view);
      b = a + handle + offset;
      text = rvpfGradeText(atStart ? startGrade() : endGrade());
      break;
    }
    default: return;
  }
  dim_updateAlignDimension(dimension, a, b, a, text);
}

void RvDbProfileEntityCurveCircular::dim_gripDimensionFunc(AcDbGripData* grip, const AcDbObjectId& entityId, double,
                                                           AcDbDimDataPtrArray& dimData) {
  RvPfGripRecord* record = rvpfGripRecordOf(grip);
  if (record == nullptr) return;
  RvDbProfileEntityCurveCircular* curve = nullptr;
  if (acdbOpenObject(curve, entityId, AcDb::kForRead) != Acad::eOk) return;
  record->dimensions.removeAll();
  const AcDbObjectId view = curve->ownerView();
  const AcGePoint3d aS = rvpfGetAcadPoint(curve->mStart, view);
  const AcGePoint3d aE = rvpfGetAcadPoint(curve->mEnd, view);
  const AcGePoint3d aK = rvpfGetAcadPoint(curve->mCenter, view);
  const AcGePoint3d aM = rvpfGetAcadPoint(curve->middlePoint(), view);
  const AcGeVector3d handle = rvpfVector3d(record->direction) * rvpfgrip::kGradeHandle;
  const CString startRadius = rvpfDistanceText(curve->mCenter.distanceTo(curve->mStart));
  const CString moveText = rvpfDistanceText(rvpfGetStElVector(aK - grip->gripPoint(), view).length());
  AcGePoint2d top;
  const bool onArc = curve->extremum(top) == 1;
  AcDbAlignedDimension* dimension = nullptr;
  switch (record->kind) {
    case kGripRadius:
    case kGripCurvature: dimension = dim_createAlignDimension(aK, aM, aK, startRadius); break;
    case kGripStartAlongArc:
    case kGripEndAlongArc: {
      const AcGePoint3d at = record->kind == kGripStartAlongArc ? aS : aE;
      dimension = dim_createAlignDimension(at, at, at, rvpfDistanceText(0.0));
      break;
    }
    case kGripMoveArc: {
      const AcGePoint3d chordMiddle = aS + (aE - aS) / 2;
      dimension = dim_createAlignDimension(chordMiddle, grip->gripPoint(), chordMiddle, moveText);
      break;
    }
    case kGripStartPoint: dimension = dim_createAlignDimension(aK, aS, aK, startRadius); break;
    case kGripEndPoint:
      dimension = dim_createAlignDimension(aK, aE, aK, rvpfDistanceText(curve->mCenter.distanceTo(curve->mEnd)));
      break;
    case kGripStartGrade:
      dimension = dim_createAlignDimension(aS, aS + handle, aS, rvpfGradeText(curve->startGrade()));
      break;
    case kGripEndGrade:
      dimension = dim_createAlignDimension(aE, aE + handle, aE, rvpfGradeText(curve->endGrade()));
      break;
    case kGripExtremum:
      if (!onArc) break;
      dimension = dim_createAlignDimension(rvpfGetAcadPoint(top, view), grip->gripPoint(), rvpfGetAcadPoint(top, view),
                                           moveText);
      break;
    default: break;
  }
  curve->close();
  rvpfAttachDimension(dimension, record, entityId, &dim_setDimValueFunc, dimData);
}

void RvDbProfileEntityCurveCircular::applyTypedValue(Adesk::Int32 kind, double v, const AcGeVector2d& drag) {
  const Shape before = shape();
  const double r = radius();
  switch (kind) {
    case kGripRadius:
      if (!setRadiusFixProj(v)) acutPrintf(u"\nНедопустимое значение радиуса!");
      return;
    case kGripStartAlongArc:
    case kGripEndAlongArc: {
      // The typed value is the change of the arc length; the other end stays.
      if (!(r > 0)) return;
      const double turn = (lengthFull() + v) / r;
      double angle = 0.0;
      if (kind == kGripStartAlongArc) {
        angle = mClockWise ? endAngle() + turn : endAngle() - turn;
      } else {
        angle = mClockWise ? startAngle() - turn : startAngle() + turn;
      }
      angle = std::fmod(angle, rvpfcg::kTwoPi);
      if (angle < 0) angle += rvpfcg::kTwoPi;
      (kind == kGripStartAlongArc ? mStart : mEnd) = rvpfcg::onCircle(mCenter, r, angle);
      keepIfValid(before);
      return;
    }
    case kGripMoveArc:
    case kGripExtremum: {
      // The typed value is the distance of the move along the drag.
      if (drag.length() <= AcGeContext::gTol.equalVector()) return;
      shiftBy(drag.normal() * v);
      return;
    }
    case kGripStartPoint:
    case kGripEndPoint: {
      // The typed value is the radius through the dragged end point.
      const bool atStart = kind == kGripStartPoint;
      if (atStart) setStartStationElevation(mStart + drag);
      else setEndStationElevation(mEnd + drag);
      if (isCurveEnable() == 0) {
        restore(before);
        return;
      }
      set(mStart, mEnd, mClockWise ? 1 : 0, v);
      return;
    }
    case kGripCurvature: set(mStart, mEnd, mClockWise ? 1 : 0, v); return;
    case kGripStartGrade:
    case kGripEndGrade: set(mStart, mEnd, v, kind == kGripStartGrade ? 1 : 0); return;
    default: return;
  }
}

AcGeVector3d RvDbProfileEntityCurveCircular::dim_setDimValueFunc(AcDbDimData* dimData, AcDbEntity* entity,
                                                                 double newValue, const AcGeVector3d& offset) {
  auto* curve = RvDbProfileEntityCurveCircular::cast(entity);
  const auto* record = dimData != nullptr ? static_cast<const RvPfGripRecord*>(dimData->appData()) : nullptr;
  if (curve == nullptr || record == nullptr) return offset;
  const bool grade = record->kind == kGripStartGrade || record->kind == kGripEndGrade;
  double v = 0.0;
  // A typed text that does not read changes nothing.
  if (!rvpfTypedValue(newValue, grade, v)) return offset;
  curve->assertWriteEnabled();
  curve->applyTypedValue(record->kind, v, rvpfGetStElVector(offset, curve->ownerView()));
  return offset;
}
