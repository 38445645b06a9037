// Changing the vertical curve of a PVI: kind and condition, the conditional values, and the grip edits
// that derive the condition's value from a curve fitted to a dragged point. Every change that recomputes
// the curve puts the whole PVI back when the computation fails.
#include <cmath>

#include "RvGeFillet.h"
#include "RvRsProfilePVI.h"
#include "plan/RvRsPlanEntityCurve.h"

namespace rvpfpviedit {

// The end or middle of the curve being dragged; passed to gripEdit as a plain int.
enum Grip { kGripStart, kGripEnd, kGripMiddle };

}  // namespace rvpfpviedit

using namespace rvpfpviedit;

// The overload for plan geometry: wraps the stored arc in a plan curve, and leaves the argument
// alone when the curve is not circular.
bool RvRsProfilePVI::getCurveCircular(RvRsPlanEntityCurve& curve) const {
  assertReadEnabled();
  if (mFields.curveType != kCurveCircular) return false;
  curve = RvRsPlanEntityCurve(mFields.circular);
  return true;
}

// Applies a change and recalculates, or undoes everything. The change is run at once, inside this
// call, so lambdas may capture the caller's locals by reference.
template <class Change>
bool RvRsProfilePVI::changeCurve(Change change) {
  assertWriteEnabled();
  // All fields are copied, not just the changed one, because a calculation can also rewrite the
  // geometry and the conditional radius before it fails.
  const Fields before = mFields;
  change();
  if (calculate()) return true;
  // The old inputs are calculated again so that the geometry matches the neighbours as they are
  // now. The result is ignored, because the caller's change has failed in either case.
  mFields = before;
  (void)calculate();
  return false;
}

// The meaning of a, b and c depends on the kind and condition: a length or radius in a, a through
// point in a and b, or the two lengths and the mid shift for an asymmetric curve.
bool RvRsProfilePVI::setCurve(int type, int condition, double a, double b, double c) {
  assertWriteEnabled();
  // The geometry is saved here because resetCurve wipes it before changeCurve takes its own copy;
  // that copy would bring back reset curves. It also covers a condition refused before any
  // calculation.
  const AcGeCircArc2d circular = mFields.circular;
  const RvGeParabola parabolic = mFields.parabolic;
  const RvGeParabola asymmetric1 = mFields.asymmetric1;
  const RvGeParabola asymmetric2 = mFields.asymmetric2;
  resetCurve();
  bool done = false;
  switch (type) {
    case kCurveNone:
      mFields.curveType = kCurveNone;
      // This branch does not go through calculate, so the profile has to be marked here. The
      // condition and its values are kept.
      markRecalculated();
      return true;
    case kCurveCircular: done = setCurveCircular(condition, a, b); break;
    case kCurveParabolic: done = setCurveParabolic(condition, a, b); break;
    case kCurveAsymmetric: done = setCurveAsymmetric(condition, a, b, c); break;
    default: break;
  }
  if (done) return true;
  mFields.circular = circular;
  mFields.parabolic = parabolic;
  mFields.asymmetric1 = asymmetric1;
  mFields.asymmetric2 = asymmetric2;
  return false;
}

// Copies the inputs and not the geometry, so the curve is fitted anew to this PVI's tangents and
// may differ in shape or fail. A through point is taken over with its absolute coordinates. Values
// that the condition does not use stay kNoValue.
bool RvRsProfilePVI::setCurve(const RvRsProfilePVI& other) {
  const int type = other.curveType();
  const int condition = other.curveCondition();
  double values[3] = {kNoValue, kNoValue, kNoValue};
  if (type == kCurveCircular || type == kCurveParabolic) {
    if (condition == kByLengthProjection) values[0] = other.curveConditionalLengthProjection();
    if (condition == kByRadius) values[0] = other.curveConditionalRadius();
    if (condition == kByThroughPoint) {
      values[0] = other.curveConditionalThroughPoint().x;
      values[1] = other.curveConditionalThroughPoint().y;
    }
  } else if (type == kCurveAsymmetric && condition == kByLengthProjection) {
    values[0] = other.curveConditionalAsymmetricLengthProjection1();
    values[1] = other.curveConditionalAsymmetricLengthProjection2();
    values[2] = other.curveConditionalAsymmetricMidShift();
  }
  return setCurve(type, condition, values[0], values[1], values[2]);
}

bool RvRsProfilePVI::setCurveByCondition(CurveType type, int condition, double a, double b) {
  assertWriteEnabled();
  // Checked before the cast to CurveCondition below, and before any field is touched.
  if (condition != kByLengthProjection && condition != kByRadius && condition != kByThroughPoint) return false;
  return changeCurve([&] {
    if (condition == kByRadius) mFields.radius = a;
    if (condition == kByThroughPoint) mFields.throughPoint = AcGePoint2d(a, b);
    if (condition == kByLengthProjection) mFields.lengthProjection = a;
    mFields.curveType = type;
    mFields.curveCondition = static_cast<CurveCondition>(condition);
  });
}

bool RvRsProfilePVI::setCurveCircular(int condition, double a, double b) {
  return setCurveByCondition(kCurveCircular, condition, a, b);
}

bool RvRsProfilePVI::setCurveParabolic(int condition, double a, double b) {
  return setCurveByCondition(kCurveParabolic, condition, a, b);
}

// Takes the condition just to refuse anything but the length projection, the one case
// calculateCurveAsymmetric can solve.
bool RvRsProfilePVI::setCurveAsymmetric(int condition, double length1, double length2, double midShift) {
  assertWriteEnabled();
  if (condition != kByLengthProjection) return false;
  return changeCurve([&] {
    mFields.asymmetricLength1 = length1;
    mFields.asymmetricLength2 = length2;
    mFields.midShift = midShift;
    mFields.curveType = kCurveAsymmetric;
    mFields.curveCondition = kByLengthProjection;
  });
}

bool RvRsProfilePVI::setCurveConditionalRadius(double radius) {
  assertWriteEnabled();
  if (mFields.curveType == kCurveNone || mFields.curveType == kCurveAsymmetric) return false;
  // Stores the radius without switching the condition, so it shapes the curve only under
  // kByRadius. On a circular curve set by through point, the recalculation replaces it with the
  // fitted radius.
  return changeCurve([&] { mFields.radius = radius; });
}

bool RvRsProfilePVI::setCurveConditionalThroughPoint(const AcGePoint2d& point) {
  assertWriteEnabled();
  if (mFields.curveType == kCurveNone || mFields.curveType == kCurveAsymmetric) return false;
  return changeCurve([&] { mFields.throughPoint = point; });
}

// With no curve the length is simply stored, since calculate counts that case as done.
bool RvRsProfilePVI::setCurveConditionalLengthProjection(double length) {
  assertWriteEnabled();
  if (mFields.curveType == kCurveAsymmetric) return false;
  return changeCurve([&] { mFields.lengthProjection = length; });
}

// This setter and the two after it change one of the three asymmetric inputs and keep the other
// two; a combination that cannot be fitted puts the old value back.
bool RvRsProfilePVI::setCurveConditionalAsymmetricLengthProjection1(double length) {
  assertWriteEnabled();
  if (mFields.curveType != kCurveAsymmetric) return false;
  return changeCurve([&] { mFields.asymmetricLength1 = length; });
}

bool RvRsProfilePVI::setCurveConditionalAsymmetricLengthProjection2(double length) {
  assertWriteEnabled();
  if (mFields.curveType != kCurveAsymmetric) return false;
  return changeCurve([&] { mFields.asymmetricLength2 = length; });
}

bool RvRsProfilePVI::setCurveConditionalAsymmetricMidShift(double shift) {
  assertWriteEnabled();
  if (mFields.curveType != kCurveAsymmetric) return false;
  return changeCurve([&] { mFields.midShift = shift; });
}

// ---- grip edits ----

bool RvRsProfilePVI::gripEdit(int grip, const AcGePoint2d& point) {
  assertWriteEnabled();
  if (mFields.curveType != kCurveCircular && mFields.curveType != kCurveParabolic) return true;
  const int condition = mFields.curveCondition;
  if (condition != kByLengthProjection && condition != kByRadius && condition != kByThroughPoint) return false;
  // Without a neighbour the curve's own end closes the tangent on that side.
  const AcGePoint2d a = mPrev != nullptr ? mPrev->curveEndPoint() : curveStartPoint();
  const AcGePoint2d b = mNext != nullptr ? mNext->curveStartPoint() : curveEndPoint();
  const AcGePoint2d v = position();
  const AcGeLineSeg2d incoming(a, v);
  const AcGeLineSeg2d outgoing(v, b);
  AcGePoint2d at = point;
  // The start and end may slide along their tangents only, so the point is brought to the nearest
  // place on the segment. The middle grip uses the point as given.
  if (grip == kGripStart) at = incoming.closestPointTo(point, AcGeContext::gTol);
  if (grip == kGripEnd) at = outgoing.closestPointTo(point, AcGeContext::gTol);
  const AcGePoint2d oldThrough = mFields.throughPoint;

  if (mFields.curveType == kCurveCircular) {
    AcGeCircArc2d arc;
    int fitted = 0;
    if (grip == kGripStart) fitted = RvGeFillet::math_fillet_TT_arc_point_start(a, v, b, at, arc);
    if (grip == kGripEnd) fitted = RvGeFillet::math_fillet_TT_arc_point_end(a, v, b, at, arc);
    if (grip == kGripMiddle) fitted = RvGeFillet::math_fillet_TT_arc_point_on(a, v, b, at, arc);
    // Also catches an unknown grip, for which no fit was tried. Nothing has been stored up to
    // here, so a failed drag leaves the PVI as it was.
    if (fitted == 0) return false;
    if (condition == kByLengthProjection) mFields.lengthProjection = std::fabs(arc.endPoint().x - arc.startPoint().x);
    if (condition == kByRadius) mFields.radius = arc.radius();
    // When an end is dragged, the old through point no longer lies on the new arc. Its nearest
    // point on that arc does, so fitting through it leads back to the same arc.
    if (condition == kByThroughPoint)
      mFields.throughPoint = grip == kGripMiddle ? at : arc.closestPointTo(oldThrough, AcGeContext::gTol);
    return true;
  }

  RvGeParabola parabola;
  int fitted = 0;
  if (grip == kGripStart) fitted = RvGeParabola::fillet_TT_PointStart(incoming, outgoing, at, parabola);
  if (grip == kGripEnd) fitted = RvGeParabola::fillet_TT_PointEnd(incoming, outgoing, at, parabola, 0);
  if (grip == kGripMiddle) fitted = RvGeParabola::fillet_TT_PointOn(incoming, outgoing, at, parabola);
  if (fitted == 0) return false;
  if (condition == kByLengthProjection) mFields.lengthProjection = std::fabs(parabola.lengthProj());
  if (condition == kByRadius) mFields.radius = parabola.lengthProj() / (parabola.gradeIn() - parabola.gradeOut());
  // The same rule as for the arc: the through point must lie on the trial parabola, so it is moved
  // there unless the middle itself was dragged.
  if (condition == kByThroughPoint)
    mFields.throughPoint = grip == kGripMiddle ? at : parabola.closestPointTo(oldThrough, false);
  return true;
}

bool RvRsProfilePVI::setCurveStartPoint(const AcGePoint2d& point) { return gripEdit(kGripStart, point); }
bool RvRsProfilePVI::setCurveEndPoint(const AcGePoint2d& point) { return gripEdit(kGripEnd, point); }
bool RvRsProfilePVI::setCurveMidPoint(const AcGePoint2d& point) { return gripEdit(kGripMiddle, point); }
