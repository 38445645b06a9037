// The asymmetric curve on screen: its sampled drawing with the direction arrow, polyline images,
// object snaps on the nearer half, and its seven grips with their drags.
#include <algorithm>
#include <cmath>
#include <memory>

#include "RvDbProfileEntityCurveAsymmetric.h"
#include "RvDbProfileEntityCurveParabolic.h"
#include "RvDbProfileView.h"
#include "RvPfAsymmetricHalves.h"
#include "RvPfConvert.h"
#include "acedads.h"
#include "acgi.h"
#include "adscodes.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbpl.h"
#include "rvobServices.h"

namespace {

// Share of the curve's length taken by the arrow's length and by its half-width.
constexpr double kRvpfAsymArrowLengthShare = 8.5 / 100.0;
// For a curve 200 long the arrow is 17 long, and this half-width of 2.4 is laid off on both sides
// of the axis, so the base is 4.8 wide.
constexpr double kRvpfAsymArrowHalfWidthShare = 1.2 / 100.0;
// The sliding grips stand this share of the view's height off the curve's ends.
constexpr double kRvpfAsymSlideGripShare = 1.0 / 100.0;
// Grip glyphs of the kernel's grip drawing.
constexpr int kRvpfAsymPointGlyph = 1;
constexpr int kRvpfAsymSlideGlyph = 4;

// An object not yet added to a drawing has no database, so linetype lookups fall back to the
// working one.
AcDbDatabase* rvpfAsymDatabaseOf(const AcDbObject* object) {
  AcDbDatabase* db = object->database();
  return db != nullptr ? db : acdbHostApplicationServices()->workingDatabase();
}

// The height of the current view in drawing units; 1 when it cannot be read.
double rvpfAsymViewSize() {
  resbuf value;
  // The type is tested before the union is read, because resval.rreal holds a real only when
  // restype is RTREAL.
  if (acedGetVar(u"VIEWSIZE", &value) != RTNORM || value.restype != RTREAL) return 1.0;
  return value.resval.rreal;
}

// The point of the pair nearer `target`: the second only when the first is strictly farther.
AcGePoint2d rvpfAsymNearerOf(const AcGePoint2d& target, const AcGePoint2d& a, const AcGePoint2d& b, bool& second) {
  second = target.distanceTo(a) > target.distanceTo(b);
  return second ? b : a;
}

}  // namespace

// Samples both halves in station and elevation and converts each point to drawing coordinates.
// When the owner view cannot be opened it returns false and leaves the caller's array as it was.
bool RvDbProfileEntityCurveAsymmetric::drawingSamples(AcGePoint3dArray& points) const {
  RvPfOwnerViewReader view(ownerView());
  if (view.get() == nullptr) return false;
  // The count is per half, so the whole curve gets up to twice as many points. A stored count of 0
  // or less is raised to the minimum before 2 is added.
  const int count = std::clamp(mSegmentCount, kMinSampledSegments, kMaxSampledSegments) + 2;
  points.removeAll();
  // The first half must come before the second: callers join neighbouring points in array order,
  // and swapped halves would draw a line back across the curve.
  for (const RvGeParabola& half : {parabola1(), parabola2()}) {
    AcArray<AcGePoint2d> stationPoints;
    half.getSamplePointsProj(count, stationPoints);
    for (int i = 0; i < stationPoints.length(); ++i) points.append(view->transToAcad(stationPoints[i], false));
  }
  return true;
}

// The new polyline is not added to a database here, so the caller receives ownership through the
// array. Pointers already in the array are dropped without being deleted, and on failure the array
// is not touched.
bool RvDbProfileEntityCurveAsymmetric::model2d(AcArray<void*>& entities) const {
  assertReadEnabled();
  AcGePoint3dArray points;
  if (!drawingSamples(points)) return false;
  auto* polyline = new AcDbPolyline();
  polyline->setPropertiesFrom(this);
  // This has to follow setPropertiesFrom, which also copies the curve's linetype. With a dashed
  // linetype the short sampled segments would break up unevenly.
  polyline->setLinetype(rvpfAsymDatabaseOf(this)->continuousLinetype());
  for (int i = 0; i < points.length(); ++i) {
    // A bulge of 0 keeps each segment straight. Only x and y of the samples are used, and the
    // height of the image is set to 0 below.
    polyline->addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(points[i].x, points[i].y), 0.0, -1.0, -1.0);
  }
  polyline->setElevation(0.0);
  entities.removeAll();
  entities.append(polyline);
  return true;
}

// Works like model2d, with the same handover of ownership, but the vertices keep the z that the
// view's conversion gave them. The final false leaves the polyline open.
bool RvDbProfileEntityCurveAsymmetric::model3d(AcArray<void*>& entities) const {
  assertReadEnabled();
  AcGePoint3dArray points;
  if (!drawingSamples(points)) return false;
  auto* polyline = new AcDb3dPolyline(AcDb::k3dSimplePoly, points, false);
  polyline->setPropertiesFrom(this);
  polyline->setLinetype(rvpfAsymDatabaseOf(this)->continuousLinetype());
  entities.removeAll();
  entities.append(polyline);
  return true;
}

// Outlines a triangle about the curve's middle. Points half an arrow length ahead and behind on
// the chord direction are projected onto the nearer half, giving a tip and a tail that follow the
// curve. The caller keeps the view open, since it is used here to the last line.
void RvDbProfileEntityCurveAsymmetric::drawArrow(AcGiWorldDraw* mode, const AcGeBoundBlock2d& frame,
                                                 const RvDbProfileView* view) const {
  const RvGeParabola first = parabola1();
  const RvGeParabola second = parabola2();
  const AcGePoint2d sp = mStart;
  const AcGePoint2d ep = endStationElevation();
  const double dir = sp.x > ep.x ? -1.0 : 1.0;
  const AcGeVector2d c = (ep - sp).normal(AcGeContext::gTol);
  double s1 = 0.0;
  double s2 = 0.0;
  first.getDistAtParam(mLength1, s1, false);
  second.getDistAtParam(mLength2, s2, false);
  // The middle by arc length, on the longer half.
  double t = 0.0;
  AcGePoint2d middle;
  // With s1 = 60 and s2 = 40 the middle is 50 along the first half. With 40 and 60 it is 10 along
  // the second, which is again 50 from the start. Equal halves take the second branch at distance
  // 0, the shift point.
  if (s1 > s2) {
    first.getParamAtDist((s1 + s2) / 2, t, false);
    middle = rvpfasym::pointOn(first, t);
  } else {
    second.getParamAtDist((s2 - s1) / 2, t, false);
    middle = rvpfasym::pointOn(second, t);
  }
  const double full = s1 + s2;
  const double h = full * kRvpfAsymArrowLengthShare;
  const double w = full * kRvpfAsymArrowHalfWidthShare;
  const AcGePoint2d ahead = middle + c * (dir * h / 2);
  bool tipOnSecond = false;
  const AcGePoint2d tip =
      rvpfAsymNearerOf(ahead, first.closestPointTo(ahead, false), second.closestPointTo(ahead, false), tipOnSecond);
  const RvGeParabola& tipHalf = tipOnSecond ? second : first;
  // The grade is read at an offset from the half's own base point, not at a station, so the base
  // must be that of the half the tip fell on.
  const double k = rvpfasym::gradeOn(tipHalf, tip.x - tipHalf.basePoint().x);
  const AcGeVector2d d = AcGeVector2d(1.0, rvpfasym::signOf(tipHalf.lengthProj()) * k).normal(AcGeContext::gTol);
  const AcGePoint2d back = tip - d * (dir * h);
  const AcGePoint2d behind = middle - c * (dir * h / 2);
  bool tailOnSecond = false;
  const AcGePoint2d tail =
      rvpfAsymNearerOf(behind, first.closestPointTo(behind, false), second.closestPointTo(behind, false), tailOnSecond);
  // The base lies midway between the point reached by backing off along the tangent and the tail
  // on the curve, so on a strong bend the arrow's axis leans between tangent and chord.
  const AcGePoint2d base = back + (tail - back) / 2;
  const AcGeVector2d v = (tip - base).normal(AcGeContext::gTol);
  const AcGeVector3d drawn = rvpfGetAcadVector(v, ownerView());
  // The turn is made after conversion to drawing space, so the base stays square to the axis even
  // where station and elevation are scaled differently. This vector has the length of the
  // converted one.
  const AcGeVector3d n(-drawn.y, drawn.x, 0.0);  // a quarter turn counter-clockwise
  const AcGePoint3d tb = view->transToAcad(base, false);
  const AcGePoint3d tt = view->transToAcad(tip, false);
  drawClipped(mode, frame, tt, tb + n * w);
  drawClipped(mode, frame, tb + n * w, tb - n * w);
  drawClipped(mode, frame, tb - n * w, tt);
}

// Returning true tells the graphics system that no per-viewport drawing is needed. That is also
// the answer when the view cannot be opened or uses faults, in which case nothing is drawn.
Adesk::Boolean RvDbProfileEntityCurveAsymmetric::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  if (!drawsFor(mode)) return false;
  RvPfOwnerViewReader view(ownerView());
  if (view.get() == nullptr || view->useFaults()) return true;
  const AcGeBoundBlock2d frame = view->acadBound();
  AcGePoint3dArray points;
  if (!drawingSamples(points)) return true;
  setDrawTraits(mode);
  // Starting at 1 pairs each point with the one before it, so an array of no points or one draws
  // nothing.
  for (int i = 1; i < points.length(); ++i) drawClipped(mode, frame, points[i - 1], points[i]);
  if (isArrowVisible()) drawArrow(mode, frame, view.get());
  view.close();
  recordGraphicsModified(true);
  return true;
}

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::subGetOsnapPoints(
    AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark, const AcGePoint3d& pickPoint,
    const AcGePoint3d& lastPoint, const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
    AcDbIntArray& geomIds) const {
  // The pick is converted to station and elevation because the nearer half is chosen there, while
  // the delegated call receives the original drawing point.
  assertReadEnabled();
  RvPfOwnerViewReader view(ownerView());
  if (view.get() == nullptr) return view.status();
  const AcGePoint2d picked = view->transToStEl(pickPoint, true);
  view.close();
  // The snaps are those of the nearer half taken as a parabolic segment of this view.
  RvDbProfileEntityCurveParabolic half(firstIsNearer(picked) ? parabola1() : parabola2());
  // The temporary segment lives only on the stack and has no view of its own, so it must be given
  // this curve's view before it is asked for snaps.
  half.setOwnerView(ownerView());
  return half.getOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
}

namespace {

// The cast is unchecked: it relies on the grip's application data being an RvPfGripRecord, as
// subGetGripPoints attaches.
RvPfGripRecord* rvpfAsymRecord(const AcDbGripData* grip) {
  return grip != nullptr ? static_cast<RvPfGripRecord*>(grip->appData()) : nullptr;
}

}  // namespace

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::subGetGripPoints(AcDbGripDataPtrArray& grips, double, int,
                                                                     const AcGeVector3d&, int) const {
  assertReadEnabled();
  RvPfOwnerViewReader view(ownerView());
  if (view.get() == nullptr) return view.status();
  if (view->useFaults()) return Acad::eNotImplementedYet;
  view.close();
  AcArray<AcGePoint3d> first;
  AcArray<AcGePoint3d> second;
  // Three samples per half give its start, middle and end. The second half's first sample repeats
  // the shift point and is skipped, which leaves five point grips; the two sliding ones make
  // seven.
  getSampleAcadPointsFormParabola1ByProj(3, first);
  getSampleAcadPointsFormParabola2ByProj(3, second);
  if (first.length() != 3 || second.length() != 3) return Acad::eOk;
  // The sliding grips stand off the ends along the end tangents, a share of the view's height away.
  const double standOff = rvpfAsymViewSize() * kRvpfAsymSlideGripShare;
  // Normalising after the conversion makes the stand-off a length in drawing units. With a view
  // height of 500 it is 5, and the grips are placed at twice that, 10 units beyond the ends.
  const AcGeVector3d a =
      rvpfGetAcadVector(AcGeVector2d(1.0, rvpfasym::signOf(mLength1) * mStartGrade), ownerView()).normal() * standOff;
  const AcGeVector3d b =
      rvpfGetAcadVector(AcGeVector2d(1.0, rvpfasym::signOf(mLength2) * mEndGrade), ownerView()).normal() * standOff;
  struct GripSpec {
    AcGePoint3d point;
    Adesk::Int32 kind;
    const ACHAR* toolTip;
    // Points outward from the curve, hence the negated vector at the start. It is set only for the
    // sliding grips.
    AcGeVector2d direction;
  };
  const GripSpec specs[] = {
      {first[0], kGripStart, u"Изменить положение начальной точки дуги", AcGeVector2d()},
      {first[1], kGripFirstMiddle, u"Изменить положение промежуточной точки дуги", AcGeVector2d()},
      {first[2], kGripShift, u"Изменить положение средней точки дуги", AcGeVector2d()},
      {second[1], kGripSecondMiddle, u"Изменить положение промежуточной точки дуги", AcGeVector2d()},
      {second[2], kGripEnd, u"Изменить положение конечной точки дуги", AcGeVector2d()},
      {first[0] - 2 * a, kGripSlideStart, u"Перемещение начальной точки по дуге", AcGeVector2d(-a.x, -a.y)},
      {second[2] + 2 * b, kGripSlideEnd, u"Перемещение конечной точки по дуге", AcGeVector2d(b.x, b.y)},
  };
  for (const GripSpec& spec : specs) {
    // Each grip gets its own heap record, handed over with the grip. Its kind is what later
    // selects the glyph and the drag edit.
    auto* record = new RvPfGripRecord();
    record->kind = spec.kind;
    record->toolTip = spec.toolTip;
    if (spec.kind == kGripSlideStart || spec.kind == kGripSlideEnd) record->direction = spec.direction;
    grips.append(grip_create(spec.point, record, &grip_worldDraw, nullptr));
  }
  return Acad::eOk;
}

bool RvDbProfileEntityCurveAsymmetric::grip_worldDraw(AcDbGripData* grip, AcGiWorldDraw* worldDraw,
                                                      const AcDbObjectId& entityId, AcDbGripOperations::DrawType type,
                                                      AcGePoint3d* imageGripPoint, double gripSize) {
  const RvPfGripRecord* record = rvpfAsymRecord(grip);
  // The range test relies on kGripSlideStart being the lowest and kGripShift the highest of the
  // seven kinds. A new kind numbered outside them would not be drawn.
  if (record == nullptr || record->kind < kGripSlideStart || record->kind > kGripShift) return false;
  const bool slides = record->kind == kGripSlideStart || record->kind == kGripSlideEnd;
  return rvobGripWorldDraw(slides ? kRvpfAsymSlideGlyph : kRvpfAsymPointGlyph, grip, worldDraw, entityId,
                           static_cast<int>(type), imageGripPoint, gripSize,
                           slides ? record->direction : AcGeVector2d::kXAxis);
}

namespace {

// The points and halves a grip drag works on; each record's edit reads what the earlier ones wrote.
struct RvpfAsymDrag {
  // Start, middle and end of the first half, then of the second. At first a2 and b0 are the same
  // place, but moveShift changes only a2.
  AcGePoint2d a0, a1, a2, b0, b1, b2;
  RvGeParabola w1, w2;
  // Both grades are those from before the drag. The edits read them and do not write them, so
  // several grips moved together work from the same grades.
  double startGrade = 0;
  double shiftGrade = 0;

  // Trims the first half along its own parabola: its end and end grade stay. From a length of 100,
  // sliding in by 20 leaves 80, and an offset of 100 is refused.
  void slideStart(const AcGeVector2d& q) {
    const AcGePoint2d moved = w1.closestPointTo(a0 + q, true);
    const double offset = moved.x - w1.basePoint().x;
    const double length = w1.lengthProj() - offset;
    // A slide that reaches the shift point would leave the first half without length.
    if (!(length > 0)) return;
    a0 = moved;
    w1.set(moved, rvpfasym::gradeOn(w1, offset), w1.gradeOut(), length);
  }
  void slideEnd(const AcGeVector2d& q) {
    const AcGePoint2d moved = w2.closestPointTo(b2 + q, true);
    const double length = moved.x - b0.x;
    // Written as a negation so that an undefined length is refused as well as zero or a negative
    // one.
    if (!(length > 0)) return;
    b2 = moved;
    w2.set(b0, w2.gradeIn(), rvpfasym::gradeOn(w2, length), length);
  }
  // A move that would bring the start to or past the shift point is ignored, but the half is still
  // refitted. In these refits the flag is false when the grade belongs to the last point and true
  // when it belongs to the first.
  void moveStart(const AcGeVector2d& q) {
    if (a0.x + q.x < a2.x) a0 += q;
    w1 = rvpfasym::throughThree(a0, a1, a2, false, shiftGrade);
  }
  void moveEnd(const AcGeVector2d& q) {
    if (b2.x + q.x > b0.x) b2 += q;
    w2 = rvpfasym::throughThree(b0, b1, b2, true, shiftGrade);
  }
  void moveFirstMiddle(const AcGeVector2d& q) {
    if (a0.x < a1.x + q.x && a1.x + q.x < a2.x) a1 += q;
    w1 = rvpfasym::throughThree(a0, a1, a2, true, startGrade);
  }
  // The second half is refitted first, because its start grade then becomes the end grade of the
  // first half. That is how this edit reaches the result, which takes only the end point from the
  // second half.
  void moveSecondMiddle(const AcGeVector2d& q) {
    if (b0.x < b1.x + q.x && b1.x + q.x < b2.x) b1 += q;
    w2 = rvpfasym::throughThree(b0, b1, b2, true, shiftGrade);
    // The first half meets the new second half at its start with its grade.
    const double k = rvpfasym::signOf(w2.lengthProj()) * w2.gradeIn();
    w1 = rvpfasym::toEndGrade(w1.basePoint(), w2.basePoint(), k);
  }
  void moveShift(const AcGeVector2d& q) {
    // The limit is the curve's end, not the old shift point. With the start at 0, shift at 100 and
    // end at 200, a move of 50 is accepted and one of 100 is refused.
    if (a0.x < a2.x + q.x && a2.x + q.x < b2.x) a2 += q;
    w1 = rvpfasym::throughThree(a0, a1, a2, true, startGrade);
  }
};

}  // namespace

// Rebuilds the curve from the dragged first half and the dragged end point; set derives the rest
// from these two.
Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData,
                                                                        const AcGeVector3d& offset, int) {
  assertWriteEnabled();
  RvpfAsymDrag drag;
  drag.w1 = parabola1();
  drag.w2 = parabola2();
  drag.a0 = mStart;
  drag.a1 = rvpfasym::pointOn(drag.w1, mLength1 / 2);
  drag.a2 = rvpfasym::pointOn(drag.w1, mLength1);
  drag.b0 = drag.w2.basePoint();
  drag.b1 = rvpfasym::pointOn(drag.w2, mLength2 / 2);
  drag.b2 = rvpfasym::endOf(drag.w2);
  drag.startGrade = mStartGrade;
  drag.shiftGrade = mShiftGrade;
  const AcGeVector2d q = rvpfGetStElVector(offset, ownerView());
  // All selected grips receive the same offset, and their edits accumulate in the order of the
  // array. Null records and unknown kinds are skipped.
  for (int i = 0; i < gripAppData.length(); ++i) {
    const auto* record = static_cast<const RvPfGripRecord*>(gripAppData[i]);
    if (record == nullptr) continue;
    switch (record->kind) {
      case kGripSlideStart: drag.slideStart(q); break;
      case kGripSlideEnd: drag.slideEnd(q); break;
      case kGripStart: drag.moveStart(q); break;
      case kGripEnd: drag.moveEnd(q); break;
      case kGripFirstMiddle: drag.moveFirstMiddle(q); break;
      case kGripSecondMiddle: drag.moveSecondMiddle(q); break;
      case kGripShift: drag.moveShift(q); break;
      default: break;
    }
  }
  const RvGeParabola w1 = drag.w1;
  const AcGePoint2d end = rvpfasym::endOf(drag.w2);
  // A drag whose result is not a curve (no length, undefined grades) changes nothing.
  const double kept[] = {mStart.x, mStart.y, mStartGrade, mShiftGrade, mEndGrade, mLength1, mLength2};
  // The old values are copied beforehand because set overwrites the members before isFinite can
  // judge them. Any geometric member added to the curve must join both the copy and this restore.
  if (set(w1, end) == 1 && !isFinite()) {
    mStart.set(kept[0], kept[1]);
    mStartGrade = kept[2];
    mShiftGrade = kept[3];
    mEndGrade = kept[4];
    mLength1 = kept[5];
    mLength2 = kept[6];
  }
  return Acad::eOk;
}
