// Intersections of 3D straight entities and arcs seen along a projection direction.
#include <cmath>

#include "geCurveImpl.h"
#include "gearc3d.h"
#include "gelent3d.h"

namespace {
// The parameter t of the point base + t * dir that lies on one line parallel to proj with the point x,
// found in the plane spanned by dir and proj (least squares on the two directions).
bool projectedParam(const AcGePoint3d& base, const AcGeVector3d& dir, const AcGeVector3d& proj, const AcGePoint3d& x,
                    double& t) {
  const AcGeVector3d w = x - base;
  const double a = dir.dotProduct(dir), b = dir.dotProduct(proj), c = proj.dotProduct(proj);
  const double den = a * c - b * b;
  if (den <= 1e-24 * a * c) return false;
  t = (c * dir.dotProduct(w) - b * proj.dotProduct(w)) / den;
  return true;
}
}  // namespace

bool AcGeLinearEnt3d::projIntersectWith(const AcGeLinearEnt3d& line, const AcGeVector3d& projDir,
                                        AcGePoint3d& pntOnThisLine, AcGePoint3d& pntOnOtherLine,
                                        const AcGeTol& tol) const {
  const AcGeVector3d& u = mVector;
  const AcGeVector3d& v = line.mVector;
  if (projDir.isZeroLength() || u.isZeroLength() || v.isZeroLength()) return false;
  // Seen along projDir both carriers lie in the plane normal to it; the crossing is where the plane
  // through the other line and projDir meets this line.
  const AcGeVector3d n = v.crossProduct(projDir);
  const double den = n.dotProduct(u);
  if (n.isZeroLength() || std::fabs(den) <= tol.equalVector() * n.length() * u.length()) return false;
  const double s = n.dotProduct(line.mPoint - mPoint) / den;
  const AcGePoint3d onThis = evalPoint(s);
  double t = 0.0;
  if (!projectedParam(line.mPoint, v, projDir, onThis, t)) return false;
  if (!rvge::withinInterval(*this, s, tol.equalPoint() / u.length()) ||
      !rvge::withinInterval(line, t, tol.equalPoint() / v.length()))
    return false;
  pntOnThisLine = onThis;
  pntOnOtherLine = line.evalPoint(t);
  return true;
}

bool AcGeCircArc3d::projIntersectWith(const AcGeLinearEnt3d& line, const AcGeVector3d& projDir, int& numInt,
                                      AcGePoint3d& pntOnArc1, AcGePoint3d& pntOnArc2, AcGePoint3d& pntOnLine1,
                                      AcGePoint3d& pntOnLine2, const AcGeTol& tol) const {
  numInt = 0;
  const AcGeVector3d dir = line.direction();
  if (projDir.isZeroLength() || dir.isZeroLength() || mRadius == 0.0) return false;
  const AcGeVector3d n = dir.crossProduct(projDir);
  if (n.isZeroLength()) return false;
  const AcGeVector3d unitN = n.normal();
  // The arc's points X(a) = C + cos a * P + sin a * Q meet the plane through the line and projDir where
  // A cos a + B sin a + D = 0.
  const AcGeVector3d p = evalPoint(0.0) - mCenter;
  const AcGeVector3d q = evalPoint(AcGe::kPi / 2) - mCenter;
  const double a = p.dotProduct(unitN), b = q.dotProduct(unitN);
  const double d = (mCenter - line.pointOnLine()).dotProduct(unitN);
  const double r = std::hypot(a, b);
  if (r <= tol.equalPoint()) return false;  // the arc's plane holds the projected line
  const double c = -d / r;
  if (std::fabs(c) > 1.0 + tol.equalPoint() / std::fabs(mRadius)) return false;
  const double phi = std::atan2(b, a);
  const double delta = std::acos(std::max(-1.0, std::min(1.0, c)));
  const double candidates[2] = {phi - delta, phi + delta};
  const int count = delta <= tol.equalPoint() / std::fabs(mRadius) ? 1 : 2;
  struct Hit {
    double rel;
    AcGePoint3d onArc, onLine;
  } hits[2];
  for (int i = 0; i < count; ++i) {
    const double angle = candidates[i];
    if (!containsParam(angle, tol)) continue;
    const AcGePoint3d onArc = mCenter + p * std::cos(angle) + q * std::sin(angle);
    double t = 0.0;
    if (!projectedParam(line.pointOnLine(), line.evalPoint(1.0) - line.evalPoint(0.0), projDir, onArc, t)) continue;
    const double pad = tol.equalPoint() / (line.evalPoint(1.0) - line.evalPoint(0.0)).length();
    if (!rvge::withinInterval(line, t, pad)) continue;
    double rel = std::fmod(angle - mStartAng, AcGe::k2Pi);
    if (rel < 0) rel += AcGe::k2Pi;
    hits[numInt++] = {rel, onArc, line.evalPoint(t)};
  }
  if (numInt == 2 && hits[1].rel < hits[0].rel) std::swap(hits[0], hits[1]);
  if (numInt >= 1) {
    pntOnArc1 = hits[0].onArc;
    pntOnLine1 = hits[0].onLine;
  }
  if (numInt == 2) {
    pntOnArc2 = hits[1].onArc;
    pntOnLine2 = hits[1].onLine;
  }
  return numInt > 0;
}
