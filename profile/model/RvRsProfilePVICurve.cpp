// The vertical curve of a PVI: its fit between the neighbouring tangents, its points and measures, and
// the elevation, grade and area it gives over the PVI's span.
#include <algorithm>
#include <cmath>

#include "RvDbProfileEntityCurveCircular.h"
#include "RvDbProfileEntityCurveParabolic.h"
#include "RvDbProfileEntityTangent.h"
#include "RvGeFillet.h"
#include "RvDbProfile.h"
#include "RvRsProfilePVI.h"
#include "geline2d.h"
#include "rvgeGeometry.h"

namespace rvpfpvicurve {

// Curve ends closer than this count as one point: the curve is absent (a reset curve is such a one).
constexpr double kDegenerateCurve = 1e-10;
// Radius getDataAt reports when the station falls on the tangent after the curve; a station on the
// curve overwrites it with the curve's own radius.
constexpr double kNoRadius = -1e20;

// Reads the global tolerance on each call, so a change to gTol applies to the next query without
// any refresh here.
double equalPoint() { return AcGeContext::gTol.equalPoint(); }

// Not-a-number distances (a parabola of zero length) count as absent too.
bool pointsCoincide(const AcGePoint2d& a, const AcGePoint2d& b) { return !(a.distanceTo(b) > kDegenerateCurve); }

}  // namespace rvpfpvicurve

using namespace rvpfpvicurve;

// Puts the geometry back to the degenerate state that the absence tests recognise: the arc runs
// from angle 0 to angle 0, so both its ends fall on one point. The curve type, the condition and
// the conditional values stay as they were, so a later calculate can rebuild the curve from them.
void RvRsProfilePVI::resetCurve() {
  assertWriteEnabled();
  mFields.circular.set(AcGePoint2d(0, 0), 1.0, 0.0, 0.0, AcGeVector2d(1, 0), false);
  const RvGeParabola flat(AcGePoint2d(0, 0), 0.0, 0.0, 0.0);
  mFields.parabolic = flat;
  mFields.asymmetric1 = flat;
  mFields.asymmetric2 = flat;
}

// Looks at the chosen kind and not at the geometry: a PVI whose curve is reset or could not be
// fitted still answers true, and its curve ends then fall back to the PVI's position.
bool RvRsProfilePVI::hasCurve() const { return mFields.curveType != kCurveNone; }

// Const because it changes the owning profile and no field of the PVI. A PVI without an owner
// profile has nobody to tell, which is not an error.
void RvRsProfilePVI::markRecalculated() const {
  RvDbProfile* profile = ownerProfile();
  if (profile != nullptr) profile->setRecalcualted(true);
}

bool RvRsProfilePVI::circularAbsent() const {
  return pointsCoincide(mFields.circular.startPoint(), mFields.circular.endPoint());
}

bool RvRsProfilePVI::parabolaAbsent(const RvGeParabola& parabola) const {
  return pointsCoincide(parabola.basePoint(), parabola.endPoint());
}

// ---- computation ----

bool RvRsProfilePVI::calculate() {
  // Rebuilds the geometry from the kind, the condition and the conditional values. Having no curve
  // counts as success, so changes to a bare PVI also mark the profile. On failure the fields may
  // already be partly rewritten; putting them back is left to the caller, as changeCurve does.
  assertWriteEnabled();
  bool done = false;
  switch (mFields.curveType) {
    case kCurveNone: done = true; break;
    case kCurveCircular: done = calculateCurveCircular(); break;
    case kCurveParabolic: done = calculateCurveParabolic(); break;
    case kCurveAsymmetric: done = calculateCurveAsymmetric(); break;
    default: return false;
  }
  if (done) markRecalculated();
  return done;
}

// The ends of the free tangents around this PVI: the previous curve's end and the next curve's start.
bool RvRsProfilePVI::fitInputs(AcGePoint2d& before, AcGePoint2d& after) const {
  // The first and last PVI have a tangent on one side only, so no curve can be fitted there.
  if (mPrev == nullptr || mNext == nullptr) return false;
  // Equal grades make no corner to round, and they would also give a zero divisor when the
  // circular fit turns a projection into a radius.
  if (gradeIn(0) == gradeOut(0)) return false;
  // Takes the neighbours' curve ends rather than their positions, so the fit works with the
  // stretch their curves leave free. The result therefore depends on the neighbours' current
  // curves: after one of them changes, this curve has to be calculated again.
  before = mPrev->curveEndPoint();
  after = mNext->curveStartPoint();
  return true;
}

// Reduces each condition to a radius and then fits the arc by that radius in one common last step.
bool RvRsProfilePVI::calculateCurveCircular() {
  assertWriteEnabled();
  AcGePoint2d a, b;
  if (mFields.curveType != kCurveCircular || !fitInputs(a, b)) return false;
  const AcGePoint2d v = position();
  double radius = 0.0;
  switch (mFields.curveCondition) {
    case kByRadius: radius = mFields.radius; break;
    case kByThroughPoint:
      // The arc through the point is fitted first just to learn its radius, which is also stored
      // as the conditional radius. The common step below then fits the arc again from that radius.
      if (RvGeFillet::math_fillet_TT_arc_point_on(a, v, b, mFields.throughPoint, mFields.circular) == 0) return false;
      radius = mFields.circular.radius();
      mFields.radius = radius;
      break;
    case kByLengthProjection: {
      // The horizontal projection of an arc between directions of sines s1 and s2 is R·|s1 − s2|.
      const double gIn = gradeIn(0);
      const double gOut = gradeOut(0);
      const double sines = std::fabs(gIn / std::sqrt(1 + gIn * gIn) - gOut / std::sqrt(1 + gOut * gOut));
      // With grades 0.75 and -0.75 the sines are 0.6 and -0.6, so they differ by 1.2, and a
      // projection of 120 gives a radius of 100.
      radius = mFields.lengthProjection / sines;
      break;
    }
    default: return false;
  }
  return RvGeFillet::math_fillet_TT_arc_radius(a, v, b, radius, mFields.circular) != 0;
}

// Unlike the circular fit, there is no common last step: each condition has its own solver, which
// writes the parabola straight into the fields.
bool RvRsProfilePVI::calculateCurveParabolic() {
  assertWriteEnabled();
  AcGePoint2d a, b;
  if (mFields.curveType != kCurveParabolic || !fitInputs(a, b)) return false;
  // Both segments follow the profile's direction and share the PVI: the first ends there and the
  // second starts there.
  const AcGeLineSeg2d incoming(a, position());
  const AcGeLineSeg2d outgoing(position(), b);
  switch (mFields.curveCondition) {
    case kByLengthProjection:
      return RvGeParabola::fillet_TT_LenProj(incoming, outgoing, mFields.lengthProjection, mFields.parabolic) != 0;
    case kByRadius: return RvGeParabola::fillet_TT_Radius(incoming, outgoing, mFields.radius, mFields.parabolic) != 0;
    case kByThroughPoint:
      return RvGeParabola::fillet_TT_PointOn(incoming, outgoing, mFields.throughPoint, mFields.parabolic) != 0;
    default: return false;
  }
}

// Builds two parabolas that together make one curve, from a length on each side and a shift at the
// middle. Any condition other than the length projection is refused, since those three values are
// the whole input.
bool RvRsProfilePVI::calculateCurveAsymmetric() {
  assertWriteEnabled();
  AcGePoint2d a, b;
  if (mFields.curveType != kCurveAsymmetric || !fitInputs(a, b)) return false;
  if (mFields.curveCondition != kByLengthProjection) return false;
  const AcGeLineSeg2d incoming(a, position());
  const AcGeLineSeg2d outgoing(position(), b);
  return RvGeParabola::fillet_Asymmetrical_TT_LenProjMidShift(incoming, outgoing, mFields.asymmetricLength1,
                                                              mFields.asymmetricLength2, mFields.midShift,
                                                              mFields.asymmetric1, mFields.asymmetric2, 0, 0) != 0;
}

// ---- curve points ----

AcGePoint2d RvRsProfilePVI::curveStartPoint() const {
  // An absent curve shrinks to the PVI itself, so a neighbour that calls this from fitInputs gets
  // the full tangent up to this PVI. For the asymmetric kind the start belongs to the first
  // parabola, while curveEndPoint takes the end from the second.
  assertReadEnabled();
  switch (mFields.curveType) {
    case kCurveCircular: return circularAbsent() ? position() : mFields.circular.startPoint();
    case kCurveParabolic: return parabolaAbsent(mFields.parabolic) ? position() : mFields.parabolic.basePoint();
    case kCurveAsymmetric: return parabolaAbsent(mFields.asymmetric1) ? position() : mFields.asymmetric1.basePoint();
    default: return position();
  }
}

AcGePoint2d RvRsProfilePVI::curveEndPoint() const {
  assertReadEnabled();
  switch (mFields.curveType) {
    case kCurveCircular: return circularAbsent() ? position() : mFields.circular.endPoint();
    case kCurveParabolic: return parabolaAbsent(mFields.parabolic) ? position() : mFields.parabolic.endPoint();
    case kCurveAsymmetric: return parabolaAbsent(mFields.asymmetric2) ? position() : mFields.asymmetric2.endPoint();
    default: return position();
  }
}

double RvRsProfilePVI::curveStartStation() const { return curveStartPoint().x; }
double RvRsProfilePVI::curveStartElevation() const { return curveStartPoint().y; }
double RvRsProfilePVI::curveEndStation() const { return curveEndPoint().x; }
double RvRsProfilePVI::curveEndElevation() const { return curveEndPoint().y; }

AcGePoint2d RvRsProfilePVI::curveMidPoint() const {
  assertReadEnabled();
  if (mFields.curveCondition == kByThroughPoint) return mFields.throughPoint;
  switch (mFields.curveType) {
    case kCurveCircular: {
      const AcGeCircArc2d& arc = mFields.circular;
      // The middle by angle is also the middle by length, since the radius is constant.
      return arc.evalPoint(0.5 * (arc.startAng() + arc.endAng()));
    }
    case kCurveParabolic: {
      AcArray<AcGePoint2d> points;
      // Three samples are the start, one between and the end, so the one between is wanted; any
      // other count falls back to the start of the parabola.
      mFields.parabolic.getSamplePoints(3, points);
      return points.length() == 3 ? points[1] : mFields.parabolic.basePoint();
    }
    case kCurveAsymmetric: {
      // Halves the total projection given by the conditional lengths and finds which parabola
      // holds that offset. With lengths 60 and 40 the half, 50, lies on the first; with 40 and 60
      // it lies on the second, 10 from its start.
      const double half = 0.5 * (mFields.asymmetricLength1 + mFields.asymmetricLength2);
      if (half <= mFields.asymmetricLength1) return mFields.asymmetric1.pointAtLengthProj(half);
      return mFields.asymmetric2.pointAtLengthProj(half - mFields.asymmetricLength1);
    }
    default: return AcGePoint2d(0, 0);
  }
}

double RvRsProfilePVI::curveMidStation() const { return curveMidPoint().x; }
double RvRsProfilePVI::curveMidElevation() const { return curveMidPoint().y; }

// The vertex of a parabola, at offset g0·L/(g0 − g1) from its start; the start for a straight piece.
AcGePoint2d RvRsProfilePVI::parabolaVertex(const RvGeParabola& parabola) const {
  // Grades 0.04 and -0.02 over a length of 120 put the vertex at 0.04 * 120 / 0.06 = 80 from the
  // start. Grades of the same sign put it outside the piece: 0.04 and 0.01 give 160. Callers that
  // need a point on the curve must check the station, as extremumOnCurve does.
  const double g0 = parabola.gradeIn();
  const double g1 = parabola.gradeOut();
  if (g0 == g1 || parabola.lengthProj() == 0) return parabola.basePoint();
  return parabola.pointAtLengthProj(g0 * parabola.lengthProj() / (g0 - g1));
}

// A piece whose grades change sign holds its vertex inside, so that piece decides, the second
// being asked first. If neither changes sign, the two vertices are compared by elevation, the
// higher one winning on a crest and the lower one otherwise.
AcGePoint2d RvRsProfilePVI::asymmetricExtremum() const {
  const RvGeParabola& first = mFields.asymmetric1;
  const RvGeParabola& second = mFields.asymmetric2;
  if (second.gradeIn() * second.gradeOut() < 0) return parabolaVertex(second);
  if (first.gradeIn() * first.gradeOut() < 0) return parabolaVertex(first);
  const AcGePoint2d a = parabolaVertex(first);
  const AcGePoint2d b = parabolaVertex(second);
  // A curve that is level exactly at the join has a zero product in both pieces: the first vertex
  // is then the first piece's end and the second vertex is the second piece's start.
  if (a.y == b.y) return b;
  const bool crest = curveSide() == kSideCrest;
  return (crest ? a.y > b.y : a.y < b.y) ? a : b;
}

// Gives the extremum of the whole circle or parabola, which may lie beyond the fitted part. Use
// extremumOnCurve when the point must belong to the curve.
AcGePoint2d RvRsProfilePVI::curveExtremumPoint() const {
  assertReadEnabled();
  switch (mFields.curveType) {
    case kCurveCircular: {
      const AcGePoint2d centre = mFields.circular.center();
      const double radius = mFields.circular.radius();
      // The top or bottom of a circle is straight above or below its centre, whatever part of it
      // the arc covers.
      return AcGePoint2d(centre.x, curveSide() == kSideCrest ? centre.y + radius : centre.y - radius);
    }
    case kCurveParabolic: return parabolaVertex(mFields.parabolic);
    case kCurveAsymmetric: return asymmetricExtremum();
    default: return position();
  }
}

// The comparisons are strict, so a level tangent on either side gives false. The curve then
// reaches its highest or lowest point at the end that touches the level tangent, and the high and
// low searches already look at both ends.
bool RvRsProfilePVI::curveIsExtremumPointExist() const {
  assertReadEnabled();
  if (!hasCurve()) return false;
  const double gIn = gradeIn(0);
  const double gOut = gradeOut(0);
  return (gIn > 0 && 0 > gOut) || (gIn < 0 && 0 < gOut);
}

// The extremum when it lies on the curve: grades of opposite signs and a station within the curve.
bool RvRsProfilePVI::extremumOnCurve(AcGePoint2d& point) const {
  // On this early return the point is left untouched, while a station outside the curve returns
  // false with the point already written. Callers must test the result before they use the point.
  if (!curveIsExtremumPointExist()) return false;
  point = curveExtremumPoint();
  const double tol = equalPoint();
  // Ordering the two stations keeps the range test valid even if the curve's end lies before its
  // start.
  const double low = std::min(curveStartStation(), curveEndStation());
  const double high = std::max(curveStartStation(), curveEndStation());
  return point.x >= low - tol && point.x <= high + tol;
}

// Compares the start, the end and the extremum, if it lies on the curve, without asking whether
// the curve is a crest or a sag: on a sag the extremum is lower than both ends and loses by
// itself. When elevations are equal the earlier candidate stays, so the start wins over the end.
AcGePoint2d RvRsProfilePVI::curveHighPoint() const {
  assertReadEnabled();
  if (!hasCurve()) return position();
  AcGePoint2d best = curveStartPoint();
  const AcGePoint2d end = curveEndPoint();
  if (end.y > best.y) best = end;
  AcGePoint2d extremum;
  if (extremumOnCurve(extremum) && extremum.y > best.y) best = extremum;
  return best;
}

AcGePoint2d RvRsProfilePVI::curveLowPoint() const {
  assertReadEnabled();
  if (!hasCurve()) return position();
  AcGePoint2d best = curveStartPoint();
  const AcGePoint2d end = curveEndPoint();
  if (end.y < best.y) best = end;
  AcGePoint2d extremum;
  if (extremumOnCurve(extremum) && extremum.y < best.y) best = extremum;
  return best;
}

// Gives a level segment over the curve's stations that touches its highest point on a crest or its
// lowest on a sag. A crest with ends at 10 and 12 and a top at 13 gets a segment at 13. Without a
// turn the chord itself is returned, and without a curve a default segment.
AcGeLineSeg2d RvRsProfilePVI::curveDimension() const {
  assertReadEnabled();
  if (!hasCurve()) return AcGeLineSeg2d();
  const AcGePoint2d start = curveStartPoint();
  const AcGePoint2d end = curveEndPoint();
  const CurveSide side = curveSide();
  if (side == kSideNone) return AcGeLineSeg2d(start, end);
  AcGePoint2d extremum;
  const bool onCurve = extremumOnCurve(extremum);
  double level = 0.0;
  if (side == kSideCrest) {
    level = std::max(start.y, end.y);
    // The extremum may be unset or lie beyond the curve, so it takes part only when the test above
    // accepted it.
    if (onCurve) level = std::max(level, extremum.y);
  } else {
    level = std::min(start.y, end.y);
    if (onCurve) level = std::min(level, extremum.y);
  }
  return AcGeLineSeg2d(AcGePoint2d(start.x, level), AcGePoint2d(end.x, level));
}

// One point has to stand for both asymmetric parabolas, and it is the second one's centre. Without
// a curve both coordinates are kNoValue, which callers must tell from a real point.
AcGePoint2d RvRsProfilePVI::curveCenter() const {
  assertReadEnabled();
  switch (mFields.curveType) {
    case kCurveCircular: return mFields.circular.center();
    case kCurveParabolic: return mFields.parabolic.center();
    case kCurveAsymmetric: return mFields.asymmetric2.center();
    default: return AcGePoint2d(kNoValue, kNoValue);
  }
}

// ---- measures ----

namespace rvpfpvicurve {
// The parameter of a parabola is the horizontal offset from its start, so its projection as
// parameter asks for the distance to the end. The status is dropped, and the initial zero is the
// answer if the call writes nothing.
double developedLength(const RvGeParabola& parabola) {
  double length = 0.0;
  (void)parabola.getDistAtParam(parabola.lengthProj(), length, true);
  return length;
}
}  // namespace rvpfpvicurve

// Measures along the curve, where lengthProjection measures along the stations.
double RvRsProfilePVI::lengthFull() const {
  assertReadEnabled();
  switch (mFields.curveType) {
    case kCurveCircular: {
      const AcGeCircArc2d& arc = mFields.circular;
      return arc.length(arc.startAng(), arc.endAng(), equalPoint());
    }
    case kCurveParabolic: return developedLength(mFields.parabolic);
    case kCurveAsymmetric: return developedLength(mFields.asymmetric1) + developedLength(mFields.asymmetric2);
    default: return 0.0;
  }
}

// Measured on the fitted geometry, so it also holds for curves set by radius or through point. The
// value the user asked for is curveConditionalLengthProjection.
double RvRsProfilePVI::lengthProjection() const {
  assertReadEnabled();
  switch (mFields.curveType) {
    case kCurveCircular: return std::fabs(mFields.circular.endPoint().x - mFields.circular.startPoint().x);
    case kCurveParabolic: return std::fabs(mFields.parabolic.lengthProj());
    case kCurveAsymmetric:
      return std::fabs(mFields.asymmetric1.lengthProj()) + std::fabs(mFields.asymmetric2.lengthProj());
    default: return 0.0;
  }
}

// Read without a check of the curve type and without taking the absolute value, unlike
// lengthProjection.
double RvRsProfilePVI::lengthProjectionAsymmetric1() const {
  assertReadEnabled();
  return mFields.asymmetric1.lengthProj();
}

double RvRsProfilePVI::lengthProjectionAsymmetric2() const {
  assertReadEnabled();
  return mFields.asymmetric2.lengthProj();
}

// Returns the stored input value, whereas the two lengths above come from the fitted parabolas.
double RvRsProfilePVI::midShiftAsymmetric() const { return curveConditionalAsymmetricMidShift(); }

double RvRsProfilePVI::curveRadius() const {
  assertReadEnabled();
  switch (mFields.curveType) {
    case kCurveCircular: return std::fabs(mFields.circular.radius());
    case kCurveParabolic: {
      const RvGeParabola& p = mFields.parabolic;
      // A reset parabola (no grade change) has no radius to give.
      if (p.gradeIn() == p.gradeOut()) return 0.0;
      // The radius is the projection over the change of grade: 120 with grades 0.04 and -0.02
      // gives 120 / 0.06 = 2000.
      return std::fabs(p.lengthProj() / (p.gradeIn() - p.gradeOut()));
    }
    // Taken at the start of the second parabola, which is where the two pieces join.
    case kCurveAsymmetric: return std::fabs(mFields.asymmetric2.radiusAtParam(0.0));
    default: return 0.0;
  }
}

double RvRsProfilePVI::curveTangent() const { return hasCurve() ? curveStartPoint().distanceTo(position()) : 0.0; }

// The way along the two tangents less the way along the curve. For an arc of radius 100 between
// grades 1 and -1 the tangent is 100 and the arc about 157.08, so the result is about 42.92.
double RvRsProfilePVI::curveDomer() const {
  if (!hasCurve()) return 0.0;
  return std::fabs(2 * curveTangent()) - std::fabs(lengthFull());
}

double RvRsProfilePVI::curveChord() const { return hasCurve() ? curveStartPoint().distanceTo(curveEndPoint()) : 0.0; }

double RvRsProfilePVI::curveBisector() const { return hasCurve() ? curveMidPoint().distanceTo(position()) : 0.0; }

// Works from the neighbours' PVI positions, so the answer does not depend on any fitted curve. A
// PVI at either end of the chain has no side.
RvRsProfilePVI::CurveSide RvRsProfilePVI::curveSide() const {
  assertReadEnabled();
  if (mPrev == nullptr || mNext == nullptr) return kSideNone;
  // The turn from the incoming to the outgoing grade line: clockwise (a crest) when the PVI lies above
  // the chord of its neighbours. Three points on one line make no turn.
  const AcGeVector2d in = position() - mPrev->position();
  const AcGeVector2d out = mNext->position() - position();
  // For points (0, 0), (100, 4) and (200, 2) the vectors are (100, 4) and (100, -2), and the turn
  // is -200 - 400 = -600, a crest.
  const double turn = in.x * out.y - in.y * out.x;
  if (turn == 0) return kSideNone;
  return turn < 0 ? kSideCrest : kSideSag;
}

// Finds the largest radius that the tangents leave room for. Type 0 asks about the PVI's present
// kind, and another value lets a caller ask about a kind before setting it. Kinds other than
// circular and parabolic, and fits that fail, give 0.
double RvRsProfilePVI::curveMaxRadius(int type) const {
  assertReadEnabled();
  const int kind = type == 0 ? mFields.curveType : type;
  const AcGeLineSeg2d before = tangentBefore(false);
  const AcGeLineSeg2d after = tangentAfter(false);
  const AcGePoint2d v = position();
  const AcGePoint2d from = before.startPoint();
  const AcGePoint2d to = after.endPoint();
  if (kind == kCurveCircular) {
    AcGeCircArc2d arc;
    // A circular fillet takes the same length from both tangents, so the shorter one sets the
    // limit and the arc is made to begin or end at its far point.
    const bool fitted = from.distanceTo(v) < to.distanceTo(v)
                            ? RvGeFillet::math_fillet_TT_arc_point_start(from, v, to, from, arc) != 0
                            : RvGeFillet::math_fillet_TT_arc_point_end(from, v, to, to, arc) != 0;
    return fitted ? arc.radius() : 0.0;
  }
  if (kind != kCurveParabolic) return 0.0;
  RvGeParabola starting, ending;
  const bool startFits = RvGeParabola::fillet_TT_PointStart(before, after, from, starting) != 0;
  const bool endFits = RvGeParabola::fillet_TT_PointEnd(before, after, to, ending, 0) != 0;
  const auto radiusOf = [](const RvGeParabola& p) { return std::fabs(p.lengthProj() / (p.gradeIn() - p.gradeOut())); };
  // Each fit uses up one tangent completely, and the smaller radius is the one that stays within
  // both.
  if (startFits && endFits) return std::min(radiusOf(starting), radiusOf(ending));
  if (startFits) return radiusOf(starting);
  if (endFits) return radiusOf(ending);
  return 0.0;
}

// ---- curve objects and conditional values ----

AcGeCircArc2d RvRsProfilePVI::curveCircular() const {
  assertReadEnabled();
  return mFields.circular;
}

RvGeParabola RvRsProfilePVI::curveParabolic() const {
  assertReadEnabled();
  return mFields.parabolic;
}

RvGeParabola RvRsProfilePVI::curveAsymmetric1() const {
  assertReadEnabled();
  return mFields.asymmetric1;
}

RvGeParabola RvRsProfilePVI::curveAsymmetric2() const {
  assertReadEnabled();
  return mFields.asymmetric2;
}

// The checked way to get the arc: for another kind it returns false and leaves the caller's arc as
// it was.
bool RvRsProfilePVI::getCurveCircular(AcGeCircArc2d& arc) const {
  assertReadEnabled();
  if (mFields.curveType != kCurveCircular) return false;
  arc = mFields.circular;
  return true;
}

// The conditional getters return the stored inputs, whether or not the present condition uses
// them. Only the value that belongs to the current condition describes the curve.
double RvRsProfilePVI::curveConditionalLengthProjection() const {
  assertReadEnabled();
  return mFields.lengthProjection;
}

double RvRsProfilePVI::curveConditionalRadius() const {
  assertReadEnabled();
  return mFields.radius;
}

AcGePoint2d RvRsProfilePVI::curveConditionalThroughPoint() const {
  assertReadEnabled();
  return mFields.throughPoint;
}

double RvRsProfilePVI::curveConditionalAsymmetricLengthProjection1() const {
  assertReadEnabled();
  return mFields.asymmetricLength1;
}

double RvRsProfilePVI::curveConditionalAsymmetricLengthProjection2() const {
  assertReadEnabled();
  return mFields.asymmetricLength2;
}

double RvRsProfilePVI::curveConditionalAsymmetricMidShift() const {
  assertReadEnabled();
  return mFields.midShift;
}

// ---- evaluation ----

bool RvRsProfilePVI::parabolaDataAt(const RvGeParabola& parabola, double station, double& elevation, double& grade,
                                    double* radius) const {
  // The product test accepts offsets on the same side as the length, so a negative length works
  // too. Both ends belong to the piece, and a zero length answers nothing. On false the outputs
  // are untouched.
  const double length = parabola.lengthProj();
  const double t = station - parabola.basePoint().x;
  if (length == 0 || t * length < 0 || std::fabs(t) > std::fabs(length)) return false;
  const double g0 = parabola.gradeIn();
  const double g1 = parabola.gradeOut();
  grade = g0 + (g1 - g0) * t / length;
  // With a start elevation of 100, grades 0.04 and -0.02 and a length of 120, the offset 80 gives
  // 100 + 3.2 - 1.6 = 101.6 and a grade of 0, the vertex.
  elevation = parabola.basePoint().y + g0 * t + (g1 - g0) * t * t / (2 * length);
  if (radius != nullptr) *radius = parabola.radiusAtParam(t);
  return true;
}

// A PVI answers for its own curve and the tangent after it; stations before the curve's start are
// refused, as they belong to an earlier PVI.
bool RvRsProfilePVI::getDataAt(double station, double& elevation, double& grade, double* radius) const {
  assertReadEnabled();
  const double tol = equalPoint();
  const double start = curveStartStation();
  if (station < start - tol) return false;
  const AcGeLineSeg2d after = tangentAfter(false);
  const double end = after.endPoint().x;
  if (station > end + tol) return false;
  // Stations accepted just outside by the tolerance are pulled onto the span, since the exact
  // range tests below would refuse them. The max keeps the upper bound from falling below the
  // lower one, which std::clamp does not allow.
  const double x = std::clamp(station, start, std::max(start, end));
  if (radius != nullptr) *radius = kNoRadius;
  if (x <= curveEndStation()) {
    switch (mFields.curveType) {
      case kCurveCircular: {
        const RvDbProfileEntityCurveCircular curve(mFields.circular);
        AcGePoint2d point;
        if (curve.gradeByStation(x, grade) && curve.pointByStation(x, point) == Acad::eOk) {
          elevation = point.y;
          if (radius != nullptr) *radius = mFields.circular.radius();
          return true;
        }
        // A curve that gives no answer is not a failure yet: control goes on to the tangent, which
        // sets the elevation and grade anew.
        break;
      }
      case kCurveParabolic:
        if (parabolaDataAt(mFields.parabolic, x, elevation, grade, radius)) return true;
        break;
      case kCurveAsymmetric:
        // The shared station of the two parabolas satisfies both tests, and the first one answers
        // for it.
        if (parabolaDataAt(mFields.asymmetric1, x, elevation, grade, radius)) return true;
        if (parabolaDataAt(mFields.asymmetric2, x, elevation, grade, radius)) return true;
        break;
      default: break;
    }
  }
  const AcGePoint2d from = after.startPoint();
  const AcGePoint2d to = after.endPoint();
  // The last PVI's tangent after is a point: it answers only its own station.
  if (from.isEqualTo(to)) {
    if (std::fabs(x - from.x) > tol) return false;
    elevation = from.y;
    grade = 0.0;
    return true;
  }
  // The elevation is where a vertical line through the station meets the tangent; no meeting point
  // means no answer.
  AcGePoint2d crossing;
  if (!after.intersectWith(AcGeLine2d(AcGePoint2d(x, 0), AcGeVector2d(0, 1)), crossing, AcGeContext::gTol)) {
    return false;
  }
  elevation = crossing.y;
  grade = rvgeElevationToGrade(to.x - from.x, to.y, from.y);
  return true;
}

// The same bounds as getDataAt's first two tests, worked out the same way.
void RvRsProfilePVI::getDataSpan(double& low, double& high) const {
  // A station within these bounds can still get false from getDataAt when neither the curve nor
  // the tangent answers.
  assertReadEnabled();
  const double tol = equalPoint();
  low = curveStartStation() - tol;
  high = tangentAfter(false).endPoint().x + tol;
}

double RvRsProfilePVI::areaAt(double station1, double station2, double reference) const {
  assertReadEnabled();
  // An empty range gives kNoValue, while a range that misses this PVI's span gives 0, so sums over
  // several PVIs must keep the two apart. The stations may come in either order.
  if (station1 == station2) return kNoValue;
  const double a = std::min(station1, station2);
  const double b = std::max(station1, station2);
  const AcGeLineSeg2d after = tangentAfter(false);
  if (a >= after.endPoint().x || b <= curveStartStation()) return 0.0;
  double curveShare = 0.0;
  switch (mFields.curveType) {
    case kCurveCircular: curveShare = RvDbProfileEntityCurveCircular(mFields.circular).areaAt(a, b, reference); break;
    case kCurveParabolic:
      curveShare = RvDbProfileEntityCurveParabolic(mFields.parabolic).areaAt(a, b, reference);
      break;
    case kCurveAsymmetric:
      curveShare = RvDbProfileEntityCurveParabolic(mFields.asymmetric1).areaAt(a, b, reference) +
                   RvDbProfileEntityCurveParabolic(mFields.asymmetric2).areaAt(a, b, reference);
      break;
    default: break;
  }
  // The curve and the tangent both receive the full range, and limiting it to their own extent is
  // left to the entities.
  return curveShare + RvDbProfileEntityTangent(after).areaAt(a, b, reference);
}
