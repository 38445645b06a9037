#include <algorithm>
#include <cmath>

#include "geAngles.h"
#include "geCurveImpl.h"
#include "geQuadrature.h"
#include "gearc3d.h"
#include "geell3d.h"
#include "geplane.h"

AcGeEllipArc3d::AcGeEllipArc3d(const AcGeCircArc3d& arc) { set(arc); }

AcGeEllipArc3d::AcGeEllipArc3d(const AcGePoint3d& cent, const AcGeVector3d& majorAxis, const AcGeVector3d& minorAxis,
                               double majorRadius, double minorRadius) {
  set(cent, majorAxis, minorAxis, majorRadius, minorRadius);
}

AcGeEllipArc3d::AcGeEllipArc3d(const AcGePoint3d& cent, const AcGeVector3d& majorAxis, const AcGeVector3d& minorAxis,
                               double majorRadius, double minorRadius, double startAngle, double endAngle) {
  set(cent, majorAxis, minorAxis, majorRadius, minorRadius, startAngle, endAngle);
}

AcGeEllipArc3d& AcGeEllipArc3d::set(const AcGeCircArc3d& arc) {
  const AcGeVector3d side = arc.normal().crossProduct(arc.refVec());
  return set(arc.center(), arc.refVec(), side, std::fabs(arc.radius()), std::fabs(arc.radius()), arc.startAng(),
             arc.endAng());
}

AcGeEllipArc3d& AcGeEllipArc3d::set(const AcGePoint3d& cent, const AcGeVector3d& majorAxis,
                                    const AcGeVector3d& minorAxis, double majorRadius, double minorRadius,
                                    double startAngle, double endAngle) {
  const AcGeVector3d u = majorAxis.normal();
  if (u.isZeroLength()) return *this;
  const AcGeVector3d v = (minorAxis - u * minorAxis.dotProduct(u)).normal();
  if (v.isZeroLength()) return *this;
  mCenter = cent;
  mMajorAxis = u;
  mMinorAxis = v;
  mMajorRadius = majorRadius;
  mMinorRadius = minorRadius;
  return setAngles(startAngle, endAngle);
}

AcGeEllipArc3d& AcGeEllipArc3d::setAngles(double startAngle, double endAngle) {
  mStartAng = startAngle;
  mEndAng = rvge::forwardEndAngle(startAngle, endAngle);
  return *this;
}

bool AcGeEllipArc3d::setInterval(const AcGeInterval& range) {
  if (!range.isBounded()) return false;
  setAngles(range.lowerBound(), range.upperBound());
  return true;
}

void AcGeEllipArc3d::getPlane(AcGePlane& plane) const { plane.set(mCenter, mMajorAxis, mMinorAxis); }

bool AcGeEllipArc3d::isCircular(const AcGeTol& tol) const {
  return std::fabs(std::fabs(mMajorRadius) - std::fabs(mMinorRadius)) <= tol.equalPoint();
}

AcGePoint3d AcGeEllipArc3d::evalPoint(double param) const {
  return mCenter + mMajorAxis * (mMajorRadius * std::cos(param)) + mMinorAxis * (mMinorRadius * std::sin(param));
}

AcGeVector3d AcGeEllipArc3d::evalDerivative(double param) const {
  return mMajorAxis * (-mMajorRadius * std::sin(param)) + mMinorAxis * (mMinorRadius * std::cos(param));
}

double AcGeEllipArc3d::angleOf(const AcGePoint3d& pnt) const {
  const AcGeVector3d d = pnt - mCenter;
  const double x = mMajorRadius != 0.0 ? d.dotProduct(mMajorAxis) / mMajorRadius : 0.0;
  const double y = mMinorRadius != 0.0 ? d.dotProduct(mMinorAxis) / mMinorRadius : 0.0;
  return std::atan2(y, x);
}

double AcGeEllipArc3d::paramOf(const AcGePoint3d& pnt, const AcGeTol& tol) const {
  // A point on the arc is the image of its angle, so the angle of its projection is its parameter.
  const double startSpeed = evalDerivative(mStartAng).length(), endSpeed = evalDerivative(mEndAng).length();
  const double startTol = startSpeed > 0.0 ? tol.equalPoint() / startSpeed : 0.0;
  const double endTol = endSpeed > 0.0 ? tol.equalPoint() / endSpeed : 0.0;
  return rvge::arcParamOfAngle(mStartAng, mEndAng - mStartAng, angleOf(pnt), startTol, endTol);
}

AcGePoint3d AcGeEllipArc3d::closestPointTo(const AcGePoint3d& pnt, const AcGeTol&) const {
  // The best of evenly spread parameters, refined within the arc.
  const double a = mStartAng, b = mEndAng;
  constexpr int kSamples = 64;
  double best = a, bestDist = pnt.distanceTo(evalPoint(a));
  for (int i = 1; i <= kSamples; ++i) {
    const double t = i == kSamples ? b : a + (b - a) * i / kSamples;
    const double d = pnt.distanceTo(evalPoint(t));
    if (d < bestDist) {
      bestDist = d;
      best = t;
    }
  }
  // The second derivative of the ellipse points from the point to the centre.
  const double t =
      rvge::refineNearestParam(*this, pnt, best, a, b, [this](double u) { return mCenter - evalPoint(u); });
  return evalPoint(t);
}

double AcGeEllipArc3d::length(double fromParam, double toParam, double) const {
  if (isCircular()) return std::fabs(toParam - fromParam) * std::fabs(mMajorRadius);
  return std::fabs(rvge::integrate([this](double t) { return evalDerivative(t).length(); }, fromParam, toParam));
}

double AcGeEllipArc3d::paramAtLength(double datumParam, double len, bool posParamDir, double) const {
  const double r = std::max(std::fabs(mMajorRadius), std::fabs(mMinorRadius));
  if (!(r > 0.0)) return datumParam;
  if (len < 0.0) {
    len = -len;
    posParamDir = !posParamDir;
  }
  if (isCircular()) return rvge::arcParamAtLength(r, datumParam, len, posParamDir);
  return rvge::paramAtIntegral([this](double t) { return evalDerivative(t).length(); }, datumParam, len, posParamDir,
                               std::max(len / r, 1e-6));
}

bool AcGeEllipArc3d::isClosed(const AcGeTol&) const { return mEndAng - mStartAng >= AcGe::k2Pi; }

AcGeCurve3d& AcGeEllipArc3d::reverseParam() {
  // With the minor axis turned over, the point at angle t lies at -t.
  mMinorAxis.negate();
  const double start = -mEndAng, end = -mStartAng;
  mStartAng = start;
  mEndAng = end;
  return *this;
}

AcGeEntity3d& AcGeEllipArc3d::transformBy(const AcGeMatrix3d& xfm) {
  // The images of the two semi-axes are conjugate semi-diameters P, Q of the image ellipse; its own axes
  // lie at the angle t0 with tan(2 t0) = 2 P.Q / (|P|^2 - |Q|^2), and the parameters shift by t0.
  AcGeVector3d p = mMajorAxis * mMajorRadius, q = mMinorAxis * mMinorRadius;
  p.transformBy(xfm);
  q.transformBy(xfm);
  mCenter.transformBy(xfm);
  const double t0 = 0.5 * std::atan2(2.0 * p.dotProduct(q), p.lengthSqrd() - q.lengthSqrd());
  const AcGeVector3d major = p * std::cos(t0) + q * std::sin(t0);
  const AcGeVector3d minor = q * std::cos(t0) - p * std::sin(t0);
  if (major.isZeroLength() || minor.isZeroLength()) return *this;
  mMajorRadius = major.length();
  mMinorRadius = minor.length();
  mMajorAxis = major / mMajorRadius;
  mMinorAxis = minor / mMinorRadius;
  mStartAng -= t0;
  mEndAng -= t0;
  return *this;
}

void AcGeEllipArc3d::appendSamples(double a, double b, double eps, AcGePoint3dArray& pts,
                                   AcGeDoubleArray& params) const {
  const bool usable = std::isfinite(eps) && eps > 0.0;
  pts.append(evalPoint(a));
  params.append(a);
  if (a == b) return;
  // Pieces of a quarter turn at most, so that each is convex and its farthest point from the chord lies at
  // its middle parameter; then halving until the middle is within eps of the chord.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(b - a) / (0.5 * AcGe::kPi))));
  AcGePoint3d from = evalPoint(a);
  for (int i = 1; i <= pieces; ++i) {
    const double t0 = a + (b - a) * (i - 1) / pieces, t1 = i == pieces ? b : a + (b - a) * i / pieces;
    const AcGePoint3d to = evalPoint(t1);
    // Starting at depth 2 skips the forced halvings of the general rule.
    rvge::bisect(*this, t0, from, t1, to, usable ? eps : 0.0, 2, usable ? 24 : 6, pts, params);
    pts.append(to);
    params.append(t1);
    from = to;
  }
}
