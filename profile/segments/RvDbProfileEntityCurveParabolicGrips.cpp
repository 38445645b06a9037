// The grips of the parabolic curve: eight handles (the three points, two slides along the curve, the
// move handle and two grade handles), their drags, their dynamic dimensions and the values typed into
// them. Grips ignore the block flags; a drag that would leave no usable curve changes nothing.
#include <cmath>

#include "RvDbProfileEntityCurveParabolic.h"
#include "RvDbProfileView.h"
#include "RvPfConvert.h"
#include "RvPfGripSupport.h"
#include "dbdim.h"

namespace rvpfparabolicgrips {

// A handle whose station offset is below this share of its distance stands straight above its end.
constexpr double kVerticalShare = 1e-9;

// A NaN or infinity from a division in a drag or a typed value is caught here, as is a zero or
// negative length. Callers test a copy before storing it, so the curve in the drawing keeps its
// old shape.
bool usableCurve(const RvGeParabola& p) {
  return std::isfinite(p.basePoint().x) && std::isfinite(p.basePoint().y) && std::isfinite(p.gradeIn()) &&
         std::isfinite(p.gradeOut()) && std::isfinite(p.lengthProj()) && p.lengthProj() > 0;
}

// This is the middle by station, halfway along the projected length, not by arc length.
AcGePoint2d middleOf(const RvGeParabola& p) { return p.pointAtLengthProj(p.lengthProj() / 2); }

// The grades that keep both end points with one of them given.
double otherGrade(const RvGeParabola& p, double grade) {
  // The rise between the ends is l * (g0 + g1) / 2, so the sum of the grades is fixed by the end
  // points. A rise of 2 over 100 makes the sum 0.04; if one grade becomes 0.05, the other has to
  // be -0.01.
  return 2 * (p.endPoint().y - p.basePoint().y) / p.lengthProj() - grade;
}

// The parabola through three points when the middle lies strictly between the ends in station.
bool refit(RvGeParabola& p, const AcGePoint2d& s, const AcGePoint2d& m, const AcGePoint2d& e) {
  // Elevation is a function of station here, so two points on the same station would determine no
  // parabola. Strict comparisons also turn away NaN.
  if (!(s.x < m.x && m.x < e.x)) return false;
  p = RvGeParabola(s, m, e);
  return true;
}

// One record's drag applied to the working parabola; false leaves it as it was.
bool dragOne(RvGeParabola& p, Adesk::Int32 kind, const AcGeVector2d& q, const AcGeVector2d& handle) {
  // The three points are taken before any change, so the cases below can overwrite p and still
  // refer to the old positions.
  const AcGePoint2d s = p.basePoint();
  const AcGePoint2d e = p.endPoint();
  const AcGePoint2d m = middleOf(p);
  switch (kind) {
    case RvDbProfileEntityCurveParabolic::kGripStartAlong: {
      // The dragged point is projected onto the continued parabola, so the start slides without
      // changing the bend. On a length of 100, t = 30 leaves 70, and t = -20 lengthens the curve
      // to 120 with the end point kept.
      const AcGePoint2d at = p.closestPointTo(s + q, true);
      const double t = at.x - s.x;
      // A slide that reaches the other end would leave no curve.
      if (!(t < p.lengthProj())) return false;
      p.set(at, p.gradeAtParam(t), p.gradeOut(), p.lengthProj() - t);
      return true;
    }
    case RvDbProfileEntityCurveParabolic::kGripEndAlong: {
      const AcGePoint2d at = p.closestPointTo(e + q, true);
      const double l = at.x - s.x;
      if (!(l > 0)) return false;
      // The new end grade is read at the new length while p still holds the old curve; these
      // arguments are evaluated before set changes it.
      p.set(s, p.gradeIn(), p.gradeAtParam(l), l);
      return true;
    }
    // The two points that are not dragged stay in place, and both grades follow from the new fit.
    case RvDbProfileEntityCurveParabolic::kGripStartPoint: return m.x > s.x + q.x && refit(p, s + q, m, e);
    case RvDbProfileEntityCurveParabolic::kGripEndPoint: return e.x + q.x > m.x && refit(p, s, m, e + q);
    case RvDbProfileEntityCurveParabolic::kGripMiddlePoint:
      return s.x < m.x + q.x && m.x + q.x < e.x && refit(p, s, m + q, e);
    case RvDbProfileEntityCurveParabolic::kGripMove:
    // Moving the base point alone shifts the whole curve, as grades and length are kept relative
    // to it.
    case RvDbProfileEntityCurveParabolic::kGripMoveOther: p.setBasePoint(s + q); return true;
    case RvDbProfileEntityCurveParabolic::kGripStartGrade:
    case RvDbProfileEntityCurveParabolic::kGripEndGrade: {
      const AcGeVector2d u = handle + q;
      // A handle straight above or below its end gives no grade: the curve stays.
      if (std::fabs(u.x) <= kVerticalShare * u.length()) return false;
      // The start handle points backwards, but both components change sign together, so (-10,
      // -0.4) still gives 0.04.
      const double g = u.y / u.x;
      if (kind == RvDbProfileEntityCurveParabolic::kGripStartGrade) {
        // The opposite grade is recomputed so that both end points hold; turning one grade handle
        // therefore turns the other end as well.
        p.set(s, g, otherGrade(p, g), p.lengthProj());
      } else {
        p.set(s, otherGrade(p, g), g, p.lengthProj());
      }
      return true;
    }
    default: return false;
  }
}

}  // namespace rvpfparabolicgrips

namespace rvpfpg = rvpfparabolicgrips;

// A view that uses faults offers no grips, and an unreadable one passes on its own status.
Acad::ErrorStatus RvDbProfileEntityCurveParabolic::subGetGripPoints(AcDbGripDataPtrArray& grips, double, int,
                                                                    const AcGeVector3d&, int) const {
  assertReadEnabled();
  RvPfOwnerViewReader view(ownerView());
  if (view.get() == nullptr) return view.status();
  if (view->useFaults()) return Acad::eNotImplementedYet;
  const AcGePoint3d s = view->transToAcad(mParabola.basePoint(), false);
  const AcGePoint3d m = view->transToAcad(rvpfpg::middleOf(mParabola), false);
  const AcGePoint3d e = view->transToAcad(mParabola.endPoint(), false);
  // The three points are mapped by now; the handle helpers below take the view's id instead of
  // this reader.
  view.close();
  const double unit = rvpfGripHandleUnit();
  const double sign = mParabola.lengthProj() < 0 ? -1.0 : 1.0;
  // The signs turn both handles outwards: the start handle sits before the start and stores -a,
  // the end handle sits after the end and stores b. The drag code depends on these stored
  // directions.
  const AcGeVector2d a = rvpfHandleDirection(AcGeVector2d(1.0, sign * mParabola.gradeIn()), unit, ownerView());
  const AcGeVector2d b = rvpfHandleDirection(AcGeVector2d(1.0, sign * mParabola.gradeOut()), unit, ownerView());
  struct GripSpec {
    AcGePoint3d point;
    Adesk::Int32 kind;
    AcGeVector2d direction;
    const ACHAR* toolTip;
  };
  // The move handle sits at the middle of the chord, which keeps it apart from the middle point of
  // a bent curve. The slide and grade handles share a line and differ by their distance factors.
  const GripSpec specs[] = {
      {s, kGripStartPoint, {}, u"Изменить положение начальной точки кривой"},
      {e, kGripEndPoint, {}, u"Изменить положение конечной точки кривой"},
      {m, kGripMiddlePoint, {}, u"Изменить положение средней точки кривой"},
      {s - rvpfVector3d(a) * rvpfgrip::kAlongHandle, kGripStartAlong, -a, u"Перемещение начальной точки по кривой"},
      {e + rvpfVector3d(b) * rvpfgrip::kAlongHandle, kGripEndAlong, b, u"Перемещение конечной точки по кривой"},
      {s + (e - s) / 2, kGripMove, {}, u"Переместить кривую"},
      {s - rvpfVector3d(a) * rvpfgrip::kGradeHandle, kGripStartGrade, -a, u"Изменить уклон в начальной точке кривой"},
      {e + rvpfVector3d(b) * rvpfgrip::kGradeHandle, kGripEndGrade, b, u"Изменить уклон в конечной кривой"},
  };
  for (const GripSpec& spec : specs) {
    // The record carries the kind and direction of its grip. It comes back as application data in
    // drags and in the dimension functions, which know nothing else about the grip.
    RvPfGripRecord* record = rvpfNewGripRecord(spec.kind, spec.direction, spec.toolTip);
    grips.append(grip_create(spec.point, record, &grip_worldDraw, &dim_gripDimensionFunc));
  }
  return Acad::eOk;
}

namespace {
// The glyph of each grip kind.
int rvpfParabolicGlyphOf(Adesk::Int32 kind) {
  switch (kind) {
    case RvDbProfileEntityCurveParabolic::kGripStartAlong:
    case RvDbProfileEntityCurveParabolic::kGripEndAlong: return rvpfgrip::kGlyphAlong;
    case RvDbProfileEntityCurveParabolic::kGripMove: return rvpfgrip::kGlyphMove;
    case RvDbProfileEntityCurveParabolic::kGripStartPoint:
    case RvDbProfileEntityCurveParabolic::kGripEndPoint:
    case RvDbProfileEntityCurveParabolic::kGripMiddlePoint: return rvpfgrip::kGlyphPoint;
    case RvDbProfileEntityCurveParabolic::kGripStartGrade:
    case RvDbProfileEntityCurveParabolic::kGripEndGrade: return rvpfgrip::kGlyphGrade;
    default: return rvpfgrip::kGlyphNone;
  }
}
}  // namespace

bool RvDbProfileEntityCurveParabolic::grip_worldDraw(AcDbGripData* grip, AcGiWorldDraw* worldDraw,
                                                     const AcDbObjectId& entityId, AcDbGripOperations::DrawType type,
                                                     AcGePoint3d* imageGripPoint, double gripSize) {
  const RvPfGripRecord* record = rvpfGripRecordOf(grip);
  if (record == nullptr) return false;
  return rvpfDrawGripGlyph(rvpfParabolicGlyphOf(record->kind), grip, worldDraw, entityId, type, imageGripPoint,
                           gripSize);
}

Acad::ErrorStatus RvDbProfileEntityCurveParabolic::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData,
                                                                       const AcGeVector3d& offset, int) {
  assertWriteEnabled();
  const AcGeVector2d q = rvpfGetStElVector(offset, ownerView());
  // A drag of zero length returns before anything is assigned.
  if (q.length() == 0) return Acad::eOk;
  // All dragged grips work on one copy, one after another, so a later grip sees the result of the
  // earlier ones. The entity is assigned once, at the end.
  RvGeParabola working = mParabola;
  for (int i = 0; i < gripAppData.length(); ++i) {
    const auto* record = static_cast<const RvPfGripRecord*>(gripAppData[i]);
    if (record == nullptr) continue;
    // The handle is rebuilt with the factor that placed the grade grips, so adding the drag gives
    // the vector from the curve end to the new grip position.
    const AcGeVector2d handle =
        rvpfGetStElVector(rvpfVector3d(record->direction) * rvpfgrip::kGradeHandle, ownerView());
    // The trial copy is thrown away when a drag is refused or gives an unusable curve, and the
    // remaining grips go on from the last good state.
    RvGeParabola moved = working;
    if (rvpfpg::dragOne(moved, record->kind, q, handle) && rvpfpg::usableCurve(moved)) working = moved;
  }
  mParabola = working;
  return Acad::eOk;
}

void RvDbProfileEntityCurveParabolic::dim_gripDimensionFunc(AcDbGripData* grip, const AcDbObjectId& entityId, double,
                                                            AcDbDimDataPtrArray& dimData) {
  RvPfGripRecord* record = rvpfGripRecordOf(grip);
  if (record == nullptr) return;
  RvDbProfileEntityCurveParabolic* curve = nullptr;
  if (acdbOpenObject(curve, entityId, AcDb::kForRead) != Acad::eOk) return;
  record->dimensions.removeAll();
  // The values are copied and the curve is closed at once, so the entity is not held open while
  // the dimensions are built.
  const RvGeParabola p = curve->mParabola;
  const AcDbObjectId view = curve->ownerView();
  curve->close();
  const AcGePoint2d s = p.basePoint();
  const AcGePoint2d e = p.endPoint();
  // Equal grades would divide by zero in the radius, so the centre and the text get placeholders
  // that no dimension uses. Otherwise the radius is l / (g0 - g1): 0.03 and -0.01 over 200 give
  // 5000, and a sag gives a negative value.
  const bool hasRadius = p.gradeIn() != p.gradeOut();
  const AcGePoint3d centre = hasRadius ? rvpfGetAcadPoint(p.center(), view) : AcGePoint3d::kOrigin;
  const CString radiusText = rvpfDistanceText(hasRadius ? p.lengthProj() / (p.gradeIn() - p.gradeOut()) : 0.0);
  const AcGeVector3d handle = rvpfVector3d(record->direction) * rvpfgrip::kGradeHandle;
  AcDbAlignedDimension* dimension = nullptr;
  switch (record->kind) {
    case kGripMove: {
      // The resting place of the grip is worked out again from the stored curve, so the distance
      // to the grip's current point is the length of the drag so far, in station-elevation units.
      const AcGePoint3d k = rvpfGetAcadPoint(s + (e - s) / 2, view);
      const double drag = rvpfGetStElVector(k - grip->gripPoint(), view).length();
      dimension = dim_createAlignDimension(k, grip->gripPoint(), k, rvpfDistanceText(drag));
      break;
    }
    case kGripStartPoint:
    case kGripEndPoint:
    case kGripMiddlePoint: {
      if (!hasRadius) break;  // a straight piece has no centre
      const AcGePoint2d at = record->kind == kGripStartPoint ? s
                             : record->kind == kGripEndPoint ? e
                                                             : rvpfpg::middleOf(p);
      dimension = dim_createAlignDimension(rvpfGetAcadPoint(at, view), centre, centre, radiusText);
      break;
    }
    case kGripStartGrade:
    case kGripEndGrade: {
      const bool atStart = record->kind == kGripStartGrade;
      const AcGePoint3d at = rvpfGetAcadPoint(atStart ? s : e, view);
      dimension = dim_createAlignDimension(at, at + handle, at, rvpfGradeText(atStart ? p.gradeIn() : p.gradeOut()));
      break;
    }
    default: break;
  }
  // The slide grips and a straight piece arrive here with a null dimension.
  rvpfAttachDimension(dimension, record, entityId, &dim_setDimValueFunc, dimData);
}

// The offset is returned unchanged on all paths; an accepted value acts by changing the curve
// itself.
AcGeVector3d RvDbProfileEntityCurveParabolic::dim_setDimValueFunc(AcDbDimData* dimData, AcDbEntity* entity,
                                                                  double newValue, const AcGeVector3d& offset) {
  auto* curve = RvDbProfileEntityCurveParabolic::cast(entity);
  const auto* record = dimData != nullptr ? static_cast<const RvPfGripRecord*>(dimData->appData()) : nullptr;
  if (curve == nullptr || record == nullptr) return offset;
  const bool grade = record->kind == kGripStartGrade || record->kind == kGripEndGrade;
  double v = 0.0;
  if (!rvpfTypedValue(newValue, grade, v)) return offset;
  RvGeParabola p = curve->mParabola;
  // The sign given to a typed value depends on the shape before the edit. Equal grades count as a
  // sag.
  const bool crest = p.gradeIn() > p.gradeOut();
  switch (record->kind) {
    case kGripMove:
    case kGripMoveOther: {
      const AcGeVector2d d = rvpfGetStElVector(offset, curve->ownerView());
      // The offset supplies the direction and the typed number the distance, so an offset too
      // short to have a direction is ignored.
      if (d.length() <= AcGeContext::gTol.equalVector()) return offset;
      p.setBasePoint(p.basePoint() + d.normal() * v);
      break;
    }
    case kGripStartGrade: {
      // On a crest a typed 0.03 becomes a start grade of 0.03, on a sag -0.03. The end grade below
      // takes the opposite signs, and in both cases the other grade is adjusted to keep the end
      // points.
      const double g0 = crest ? v : -v;
      p.set(p.basePoint(), g0, rvpfpg::otherGrade(p, g0), p.lengthProj());
      break;
    }
    case kGripEndGrade: {
      const double g1 = crest ? -v : v;
      p.set(p.basePoint(), rvpfpg::otherGrade(p, g1), g1, p.lengthProj());
      break;
    }
    case kGripStartPoint:
    case kGripEndPoint:
    case kGripMiddlePoint: {
      // A typed radius keeps both end points; its sign follows the curve (a sag's radius is negative).
      if (v == 0) return offset;
      const double r = crest ? std::fabs(v) : -std::fabs(v);
      const double l = p.lengthProj();
      // The radius fixes the difference of the grades, l / r, and the end points fix their sum, 2
      // * rise / l. With a rise of 2, l = 200 and r = 5000, g1 = (4 - 8) / 400 = -0.01 and the
      // start grade is 0.04 - 0.01 = 0.03.
      const double g1 = (2 * (p.endPoint().y - p.basePoint().y) - l * l / r) / (2 * l);
      p.set(p.basePoint(), l / r + g1, g1, l);
      break;
    }
    default: return offset;
  }
  // The edit has worked on a copy up to this point, so a refused value leaves the entity unchanged
  // and does not need it open for writing.
  if (!rvpfpg::usableCurve(p)) return offset;
  curve->assertWriteEnabled();
  curve->mParabola = p;
  return offset;
}
