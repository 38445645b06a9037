/*
 * Holds a 3D circular arc as centre, radius, unit normal, unit reference vector in the arc's plane
 * and two angles. There is no sense flag: parameters grow counter-clockwise about the normal, and
 * the side direction is always the normal crossed with the reference. Reversing the arc therefore
 * means negating the normal. The setters keep the two axes perpendicular, and evaluation, paramOf
 * and the intersections rely on that.
 */
#include <cmath>

#include "gearc3d.h"
#include "geline3d.h"
#include "geplane.h"
#include "geAngles.h"
#include "geCurveImpl.h"

using rvge::normalizeAngle;

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& cent, const AcGeVector3d& nrm, double radius) {
  set(cent, nrm, radius);
}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& cent, const AcGeVector3d& nrm, const AcGeVector3d& refVec,
                             double radius, double startAngle, double endAngle) {
  set(cent, nrm, refVec, radius, startAngle, endAngle);
}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& s, const AcGePoint3d& m, const AcGePoint3d& e) { set(s, m, e); }

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& cent, const AcGeVector3d& nrm, double radius) {
  // The reference vector of a full circle follows the arbitrary axis rule of its plane.
  return set(cent, nrm, nrm.perpVector(), radius, 0.0, AcGe::k2Pi);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& cent, const AcGeVector3d& nrm, const AcGeVector3d& refVec,
                                  double radius, double startAngle, double endAngle) {
  mCenter = cent;
  mRadius = radius;
  setAxes(nrm, refVec);
  return setAngles(startAngle, endAngle);
}

// Only the part of refVec across the normal is used: normal (0,0,1) with refVec (3,0,4) gives
// (1,0,0). A refVec along the normal leaves nothing, so a perpendicular is chosen instead. A zero
// normal leaves both axes as they were.
AcGeCircArc3d& AcGeCircArc3d::setAxes(const AcGeVector3d& normal, const AcGeVector3d& refVec) {
  const AcGeVector3d n = normal.normal();
  if (n.isZeroLength()) return *this;
  AcGeVector3d r = refVec.orthoProject(n);
  if (r.isZeroLength()) r = n.perpVector();
  mNormal = n;
  mRefVec = r.normal();
  return *this;
}

AcGeCircArc3d& AcGeCircArc3d::setAngles(double startAng, double endAng) {
  mStartAng = startAng;
  mEndAng = rvge::forwardEndAngle(startAng, endAng);
  return *this;
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& s, const AcGePoint3d& m, const AcGePoint3d& e) {
  AcGe::ErrorCondition error;
  return set(s, m, e, error);
}

// The points must be distinct and not in line, or they fix no plane or circle; the arc is then
// unchanged and error says why. On success s is at parameter 0.
AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& s, const AcGePoint3d& m, const AcGePoint3d& e,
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
  const AcGeVector3d a = m - s, b = e - s;
  const AcGeVector3d n = a.crossProduct(b);
  if (a.isParallelTo(b)) {
    error = AcGe::kLinearlyDependentArg1Arg2Arg3;
    return *this;
  }
  // Circumcentre relative to s: (|a|^2 (b x n) + |b|^2 (n x a)) / (2 |n|^2), with n = a x b.
  const double nn = n.lengthSqrd();
  // For s (0,0,0), m (1,1,0), e (2,0,0): n is (0,0,-2) and nn is 4. The two terms are (8,-8,0) and
  // (0,8,0), their sum over 8 is (1,0,0), so the radius is 1.
  const AcGeVector3d c = (n.crossProduct(a) * b.lengthSqrd() + b.crossProduct(n) * a.lengthSqrd()) / (2.0 * nn);
  mCenter = s + c;
  mRadius = c.length();
  // With the normal a x b the points s, m, e run counter-clockwise.
  mNormal = n.normal();
  mRefVec = (s - mCenter).normal();
  // paramOf below uses the centre, both axes and the angles, so the axes are set before this and
  // the angles cleared; an old start angle would distort the sweep to e.
  mStartAng = 0.0;
  mEndAng = 0.0;
  const double sweep = paramOf(e);
  mEndAng = sweep <= 0.0 ? AcGe::k2Pi : sweep;
  error = AcGe::kOk;
  return *this;
}

// The plane's axes are the reference and side vectors, in that order, so its normal agrees with
// the arc's.
void AcGeCircArc3d::getPlane(AcGePlane& plane) const { plane.set(mCenter, mRefVec, mNormal.crossProduct(mRefVec)); }

AcGePoint3d AcGeCircArc3d::evalPoint(double param) const {
  const AcGeVector3d side = mNormal.crossProduct(mRefVec);
  return mCenter + (mRefVec * std::cos(param) + side * std::sin(param)) * mRadius;
}

AcGeVector3d AcGeCircArc3d::evalDerivative(double param) const {
  const AcGeVector3d side = mNormal.crossProduct(mRefVec);
  return (mRefVec * -std::sin(param) + side * std::cos(param)) * mRadius;
}

AcGeVector3d AcGeCircArc3d::tangentAt(double param) const { return evalDerivative(param).normal(); }

// Both dot products are with vectors in the arc's plane, so height along the normal drops out: a
// point off the plane gets the parameter of its projection.
double AcGeCircArc3d::paramOf(const AcGePoint3d& pnt, const AcGeTol& tol) const {
  const AcGeVector3d v = pnt - mCenter;
  const AcGeVector3d side = mNormal.crossProduct(mRefVec);
  const double a = std::atan2(v.dotProduct(side), v.dotProduct(mRefVec));
  return rvge::arcParamOfAngle(mRadius, mStartAng, mEndAng - mStartAng, a, tol);
}

bool AcGeCircArc3d::containsParam(double param, const AcGeTol& tol) const {
  return rvge::arcContains(mRadius, mStartAng, mEndAng - mStartAng, param, tol);
}

AcGePoint3d AcGeCircArc3d::closestPointTo(const AcGePoint3d& pnt, const AcGeTol& tol) const {
  // A point on the axis is as near to every point of the circle: the start point answers.
  const AcGeVector3d v = (pnt - mCenter).orthoProject(mNormal);
  // Without this test the direction from the centre would be rounding noise and the answer
  // arbitrary.
  if (v.length() <= tol.equalPoint()) return startPoint();
  return rvge::arcClosestPoint(*this, pnt, mCenter, tol);
}

// Arc length is angle times radius, so no integration is needed and the tolerance argument is
// unused. The order of the parameters does not matter.
double AcGeCircArc3d::length(double fromParam, double toParam, double) const {
  return std::fabs(toParam - fromParam) * std::fabs(mRadius);
}

double AcGeCircArc3d::paramAtLength(double datumParam, double len, bool posParamDir, double) const {
  return rvge::arcParamAtLength(mRadius, datumParam, len, posParamDir);
}

bool AcGeCircArc3d::isClosed(const AcGeTol& tol) const { return rvge::arcClosed(mRadius, mEndAng - mStartAng, tol); }

// degenerateType is written only when the radius is within tolerance of zero; otherwise the
// caller's value stays.
bool AcGeCircArc3d::isDegenerate(AcGe::EntityId& degenerateType, const AcGeTol& tol) const {
  if (std::fabs(mRadius) > tol.equalPoint()) return false;
  degenerateType = AcGe::kPointEnt3d;
  return true;
}

bool AcGeCircArc3d::tangent(const AcGePoint3d& pnt, AcGeLine3d& line, const AcGeTol& tol) const {
  if (!isOn(pnt, tol)) return false;
  // The host's tangent line of a 3D arc points against the direction of travel (clockwise about the
  // normal); callers reverse it to continue along the arc.
  line.set(pnt, -tangentAt(paramOf(pnt, tol)));
  return true;
}

AcGeCurve3d& AcGeCircArc3d::reverseParam() {
  // Turning the normal over runs the same path the other way; a point at angle a then lies at -a.
  const double included = mEndAng - mStartAng;
  // The reference vector stays, so only the angles need to change: the old end, negated, is the
  // new start.
  const double start = normalizeAngle(-mEndAng);
  mNormal.negate();
  mStartAng = start;
  mEndAng = start + included;
  return *this;
}

AcGeEntity3d& AcGeCircArc3d::transformBy(const AcGeMatrix3d& xfm) {
  // Similarity transformations only: the radius takes the scale, the normal follows the axes' turn.
  const AcGeVector3d side = mNormal.crossProduct(mRefVec);
  // The two in-plane axes are transformed, not the normal. Under a mirror z to -z a circle in the
  // xy plane keeps both axes and so its normal +z, where a transformed normal would point to -z
  // and reverse the travel. The angles hold for the same reason.
  AcGeVector3d ref = mRefVec, sd = side;
  ref.transformBy(xfm);
  sd.transformBy(xfm);
  mCenter.transformBy(xfm);
  // The reference was a unit vector, so its length here is the scale; it is normalised only
  // afterwards.
  mRadius *= ref.length();
  mNormal = ref.crossProduct(sd).normal();
  mRefVec = ref.normal();
  return *this;
}

bool AcGeCircArc3d::intersectWith(const AcGeLinearEnt3d& line, int& intn, AcGePoint3d& p1, AcGePoint3d& p2,
                                  const AcGeTol& tol) const {
  intn = 0;
  AcGePlane plane;
  getPlane(plane);
  const AcGeVector3d u = line.direction();
  AcGePoint3d cand[2];
  int n = 0;
  // A line that leaves the plane is tested by its single crossing point; one parallel to the plane
  // can meet the circle only if it lies in it, and then up to two points come from the 2D-style
  // solution.
  if (std::fabs(u.dotProduct(mNormal)) > tol.equalVector()) {
    // Crossing the arc's plane: at most one point.
    AcGePoint3d p;
    if (!line.intersectWith(plane, p, tol)) return false;
    // The crossing must lie at the radius from the centre, not merely within the circle.
    if (std::fabs(p.distanceTo(mCenter) - std::fabs(mRadius)) > tol.equalPoint()) return false;
    cand[n++] = p;
  } else {
    if (!plane.isOn(line.pointOnLine(), tol)) return false;
    n = rvge::lineCircleCrossings(mCenter, std::fabs(mRadius), line.pointOnLine(), u, tol, cand);
  }
  return rvge::keepIntersections(
      cand, n, [&](const AcGePoint3d& q) { return containsParam(paramOf(q, tol), tol) && line.isOn(q, tol); }, intn, p1,
      p2);
}

void AcGeCircArc3d::appendSamples(double a, double b, double eps, AcGePoint3dArray& pts,
                                  AcGeDoubleArray& params) const {
  rvge::arcSamples(*this, a, b, eps, pts, params);
}

// Finds candidates on the two full circles first and applies both sweeps at the end. Circles in
// one plane are solved directly; for planes that cross, the points must lie on the line the planes
// share.
bool AcGeCircArc3d::intersectWith(const AcGeCircArc3d& arc, int& intn, AcGePoint3d& p1, AcGePoint3d& p2,
                                  const AcGeTol& tol) const {
  intn = 0;
  AcGePlane plane;
  getPlane(plane);
  AcGePoint3d cand[2];
  int n = 0;
  if (mNormal.isParallelTo(arc.mNormal, tol)) {
    // The normals are parallel, so one point of the other circle's plane decides whether the
    // planes coincide.
    if (!plane.isOn(arc.mCenter, tol)) return false;
    n = rvge::circleCircleCrossings(
        mCenter, std::fabs(mRadius), arc.mCenter, std::fabs(arc.mRadius), tol,
        [&](const AcGeVector3d& u) { return mNormal.crossProduct(u); }, cand);
  } else {
    // The other circle's plane cuts this plane in a line; its points on both circles are the answers.
    AcGePlane other;
    arc.getPlane(other);
    AcGeLine3d line;
    if (!plane.intersectWith(other, line, tol)) return false;
    // A full circle stands in for this arc so that the line test gives every crossing; the sweep
    // is checked in the last step.
    AcGeCircArc3d full(mCenter, mNormal, mRefVec, mRadius, 0.0, AcGe::k2Pi);
    int m = 0;
    AcGePoint3d q1, q2;
    if (!full.intersectWith(line, m, q1, q2, tol)) return false;
    const AcGePoint3d q[2] = {q1, q2};
    // These points are on this circle already and in the other plane, so the distance to the other
    // centre settles whether they are on both.
    for (int i = 0; i < m; ++i)
      if (std::fabs(q[i].distanceTo(arc.mCenter) - std::fabs(arc.mRadius)) <= tol.equalPoint()) cand[n++] = q[i];
  }
  return rvge::keepIntersections(
      cand, n,
      [&](const AcGePoint3d& q) {
        return containsParam(paramOf(q, tol), tol) && arc.containsParam(arc.paramOf(q, tol), tol);
      },
      intn, p1, p2);
}
