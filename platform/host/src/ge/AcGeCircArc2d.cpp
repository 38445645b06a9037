/*
 * Holds a 2D circular arc as centre, radius, unit reference vector, start and end angle and a
 * sense flag. A parameter is an angle in radians from the reference vector, growing in the
 * direction of travel, so a clockwise arc also has its end angle above its start. Only sideVec
 * turns the flag into geometry; evaluation and paramOf build on it and need no case for the sense.
 * The setters bring each form of input to these fields, and the rvge helpers do the range, length,
 * sampling and crossing work.
 */
#include <cmath>

#include "gearc2d.h"
#include "geline2d.h"
#include "geAngles.h"
#include "geCurveImpl.h"

using rvge::normalizeAngle;

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& cent, double radius) { set(cent, radius); }

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& cent, double radius, double startAngle, double endAngle,
                             const AcGeVector2d& refVec, bool isClockWise) {
  set(cent, radius, startAngle, endAngle, refVec, isClockWise);
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& point, const AcGePoint2d& endPoint) {
  set(startPoint, point, endPoint);
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint, double bulge, bool bulgeFlag) {
  set(startPoint, endPoint, bulge, bulgeFlag);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& cent, double radius) {
  return set(cent, radius, 0.0, AcGe::k2Pi, AcGeVector2d::kXAxis, false);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& cent, double radius, double startAngle, double endAngle,
                                  const AcGeVector2d& refVec, bool isClockWise) {
  mCenter = cent;
  mRadius = radius;
  mClockWise = isClockWise;
  setRefVec(refVec);
  return setAngles(startAngle, endAngle);
}

AcGeCircArc2d& AcGeCircArc2d::setAngles(double startAng, double endAng) {
  mStartAng = startAng;
  mEndAng = rvge::forwardEndAngle(startAng, endAng);
  return *this;
}

// A zero vector has no direction, so the earlier reference stays. The stored vector must have unit
// length, since evalPoint scales it by the radius.
AcGeCircArc2d& AcGeCircArc2d::setRefVec(const AcGeVector2d& vec) {
  if (!vec.isZeroLength()) mRefVec = vec.normal();
  return *this;
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& s, const AcGePoint2d& m, const AcGePoint2d& e) {
  AcGe::ErrorCondition error;
  return set(s, m, e, error);
}

// On an error the arc keeps its earlier values, because the fields are written only after the
// checks. The overload without an error argument drops the reason.
AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& s, const AcGePoint2d& m, const AcGePoint2d& e,
                                  AcGe::ErrorCondition& error) {
  if (s.isEqualTo(m)) {
    error = AcGe::kEqualArg1Arg2;
    return *this;
  }
  if (s.isEqualTo(e)) {
    error = AcGe::kEqualArg1Arg3;
    return *this;
  }
  if (m.isEqualTo(e)) {
    error = AcGe::kEqualArg2Arg3;
    return *this;
  }
  const AcGeVector2d a = m - s, b = e - s;
  const double cross = a.x * b.y - a.y * b.x;
  if (AcGeVector2d(a).isParallelTo(b)) {
    error = AcGe::kLinearlyDependentArg1Arg2Arg3;
    return *this;
  }
  // Circumcentre relative to s.
  const double aa = a.lengthSqrd(), bb = b.lengthSqrd();
  const double d = 2.0 * cross;
  // For s (0,0), m (1,1), e (2,0): a is (1,1), b is (2,0), cross is -2 and d is -4, so c is (1,0),
  // the radius is 1 and the arc is clockwise.
  const AcGeVector2d c((b.y * aa - a.y * bb) / d, (a.x * bb - b.x * aa) / d);
  const AcGePoint2d center = s + c;
  const double radius = c.length();
  // The arc turns counter-clockwise when m lies to the left of the chord s-e, i.e. s, m, e turn left.
  const bool clockWise = cross < 0.0;
  const AcGeVector2d ref = (s - center) / radius;
  mCenter = center;
  mRadius = radius;
  mRefVec = ref;
  mClockWise = clockWise;
  // paramOf reads the centre, reference, sense and angles, so the new ones must be in place first.
  // With both angles at zero it measures e from s rather than from an old range.
  mStartAng = 0.0;
  mEndAng = 0.0;
  const double sweep = paramOf(e);
  // A sweep that comes out as zero would leave an arc without length; it is taken as a full turn.
  mEndAng = sweep <= 0.0 ? AcGe::k2Pi : sweep;
  error = AcGe::kOk;
  return *this;
}

// Coincident end points, a zero bulge (a straight segment) and a bulge that is not finite describe
// no arc; the object is then left as it was, with no report to the caller.
AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& s, const AcGePoint2d& e, double bulge, bool bulgeFlag) {
  const double chord = s.distanceTo(e);
  if (!std::isfinite(bulge) || chord <= AcGeContext::gTol.equalPoint()) return *this;
  // With the flag the value is the arc's height over the chord; tan(angle / 4) = height / (chord / 2).
  const double b = bulgeFlag ? bulge / (0.5 * chord) : bulge;
  if (b == 0.0) return *this;
  // The bulge is the tangent of a quarter of the included angle. A bulge of 1 gives 4 * atan(1) =
  // pi, a half circle whose radius is half the chord.
  const double included = 4.0 * std::atan(std::fabs(b));
  const double radius = 0.5 * chord / std::sin(0.5 * included);
  const AcGeVector2d u = (e - s) / chord;
  const AcGeVector2d left = u.perpVector();
  // The centre lies left of the chord for a counter-clockwise arc below a half circle.
  const double off = radius * std::cos(0.5 * included);
  const AcGePoint2d mid = s + (e - s) * 0.5;
  const bool clockWise = b < 0.0;
  // Past a half circle the cosine is negative, so the same formula puts the centre on the other
  // side of the chord. With chord 2 and bulge 0.4142 the included angle is 90 degrees, the radius
  // 1.414 and the offset 1.
  mCenter = clockWise ? mid - left * off : mid + left * off;
  mRadius = radius;
  mRefVec = (s - mCenter).normal();
  mClockWise = clockWise;
  mStartAng = 0.0;
  mEndAng = included;
  return *this;
}

// Inverse of the bulge setter: the sign carries the sense, negative for clockwise. Near a full
// circle the tangent grows without a useful bound.
double AcGeCircArc2d::bulge() const {
  const double b = std::tan(0.25 * includedAngle());
  return mClockWise ? -b : b;
}

// The reference vector turned a quarter turn in the direction of travel: left for
// counter-clockwise, right for clockwise.
AcGeVector2d AcGeCircArc2d::sideVec() const {
  return mClockWise ? AcGeVector2d(mRefVec.y, -mRefVec.x) : mRefVec.perpVector();
}

AcGePoint2d AcGeCircArc2d::evalPoint(double param) const {
  return mCenter + (mRefVec * std::cos(param) + sideVec() * std::sin(param)) * mRadius;
}

AcGeVector2d AcGeCircArc2d::evalDerivative(double param) const {
  return (mRefVec * -std::sin(param) + sideVec() * std::cos(param)) * mRadius;
}

AcGeVector2d AcGeCircArc2d::tangentAt(double param) const { return evalDerivative(param).normal(); }

// Only the direction from the centre counts, so a point off the circle also gets a parameter;
// callers that need it on the curve test that themselves. atan2 gives an angle between -pi and pi,
// which knows nothing of the arc's own range, hence the start and sweep passed on.
double AcGeCircArc2d::paramOf(const AcGePoint2d& pnt, const AcGeTol& tol) const {
  const AcGeVector2d v = pnt - mCenter;
  const double a = std::atan2(v.dotProduct(sideVec()), v.dotProduct(mRefVec));
  return rvge::arcParamOfAngle(mRadius, mStartAng, includedAngle(), a, tol);
}

bool AcGeCircArc2d::containsParam(double param, const AcGeTol& tol) const {
  return rvge::arcContains(mRadius, mStartAng, includedAngle(), param, tol);
}

AcGePoint2d AcGeCircArc2d::closestPointTo(const AcGePoint2d& pnt, const AcGeTol& tol) const {
  return rvge::arcClosestPoint(*this, pnt, mCenter, tol);
}

double AcGeCircArc2d::length(double fromParam, double toParam, double) const {
  return std::fabs(toParam - fromParam) * std::fabs(mRadius);
}

double AcGeCircArc2d::paramAtLength(double datumParam, double len, bool posParamDir, double) const {
  return rvge::arcParamAtLength(mRadius, datumParam, len, posParamDir);
}

bool AcGeCircArc2d::isClosed(const AcGeTol& tol) const { return rvge::arcClosed(mRadius, includedAngle(), tol); }

// Tests against the whole circle, whatever the sweep; a point within tolerance of the
// circumference is not inside.
bool AcGeCircArc2d::isInside(const AcGePoint2d& pnt, const AcGeTol& tol) const {
  return pnt.distanceTo(mCenter) < mRadius - tol.equalPoint();
}

bool AcGeCircArc2d::isDegenerate(AcGe::EntityId& degenerateType, const AcGeTol& tol) const {
  if (std::fabs(mRadius) > tol.equalPoint()) return false;
  degenerateType = AcGe::kPointEnt2d;
  return true;
}

bool AcGeCircArc2d::tangent(const AcGePoint2d& pnt, AcGeLine2d& line, const AcGeTol& tol) const {
  if (!isOn(pnt, tol)) return false;
  line.set(pnt, tangentAt(paramOf(pnt, tol)));
  return true;
}

// Gives the rest of the circle from the same start point to the same end point. An arc from 0 to
// 90 degrees becomes one from 0 to 270 in the other sense. The included angle has to be read
// before the angles change.
AcGeCircArc2d& AcGeCircArc2d::setToComplement() {
  // Seen in the other sense a point at angle a lies at angle -a.
  const double included = includedAngle();
  const double start = normalizeAngle(-mStartAng);
  mClockWise = !mClockWise;
  mStartAng = start;
  mEndAng = start + (AcGe::k2Pi - included);
  return *this;
}

AcGeCurve2d& AcGeCircArc2d::reverseParam() {
  const double included = includedAngle();
  // The old end becomes the start, so its angle is the one negated; the sweep keeps its size.
  const double start = normalizeAngle(-mEndAng);
  mClockWise = !mClockWise;
  mStartAng = start;
  mEndAng = start + included;
  return *this;
}

AcGeEntity2d& AcGeCircArc2d::transformBy(const AcGeMatrix2d& xfm) {
  // Similarity transformations only: the radius takes the scale, a mirror turns the sense over.
  mCenter.transformBy(xfm);
  AcGeVector2d ref = mRefVec;
  ref.transformBy(xfm);
  const double scl = ref.length();
  // The reference had unit length, so its transformed length is the scale. It must be read before
  // setRefVec normalises the vector.
  mRadius *= scl;
  // A negative determinant means a mirror. Turning the sense over keeps the stored angles valid,
  // as sideVec then follows the mirrored arc.
  const bool mirrored = xfm.entry[0][0] * xfm.entry[1][1] - xfm.entry[0][1] * xfm.entry[1][0] < 0.0;
  if (mirrored) mClockWise = !mClockWise;
  setRefVec(ref);
  return *this;
}

bool AcGeCircArc2d::intersectWith(const AcGeLinearEnt2d& line, int& intn, AcGePoint2d& p1, AcGePoint2d& p2,
                                  const AcGeTol& tol) const {
  intn = 0;
  const AcGePoint2d p = line.pointOnLine();
  const AcGeVector2d u = line.direction();
  if (u.isZeroLength()) return false;
  AcGePoint2d cand[2];
  const int n = rvge::lineCircleCrossings(mCenter, std::fabs(mRadius), p, u, tol, cand);
  // The candidates lie on the full circle and the unbounded line; this keeps those within the
  // arc's sweep and on the line entity itself.
  return rvge::keepIntersections(
      cand, n, [&](const AcGePoint2d& q) { return containsParam(paramOf(q, tol), tol) && line.isOn(q, tol); }, intn, p1,
      p2);
}

bool AcGeCircArc2d::intersectWith(const AcGeCircArc2d& arc, int& intn, AcGePoint2d& p1, AcGePoint2d& p2,
                                  const AcGeTol& tol) const {
  AcGePoint2d cand[2];
  const int n = rvge::circleCircleCrossings(
      mCenter, std::fabs(mRadius), arc.mCenter, std::fabs(arc.mRadius), tol,
      [](const AcGeVector2d& u) { return u.perpVector(); }, cand);
  return rvge::keepIntersections(
      cand, n,
      [&](const AcGePoint2d& q) {
        return containsParam(paramOf(q, tol), tol) && arc.containsParam(arc.paramOf(q, tol), tol);
      },
      intn, p1, p2);
}

void AcGeCircArc2d::appendSamples(double a, double b, double eps, AcGePoint2dArray& pts,
                                  AcGeDoubleArray& params) const {
  rvge::arcSamples(*this, a, b, eps, pts, params);
}
