// Arcs, bulges and curve division.
#include "rvutArcs.h"

#include <cmath>

#include "gegbl.h"
#include "geline2d.h"

namespace {

constexpr double kArcsPi = 3.141592653589793;
// Three points closer than this to one line make no arc.
constexpr double kCollinearTolerance = 1e-4;
// Chord heights are matched to this, and the bisection stops when its parameter moves less than this
// many parameter units per unit of length.
constexpr double kHeightMatch = 1e-9;
constexpr double kHeightAccept = 1e-6;
// Halving a parameter range this often reaches the resolution of a double whatever the curve.
constexpr int kMaxBisections = 1100;

AcGePoint3d lift(const AcGePoint2d& p) { return AcGePoint3d(p.x, p.y, 0.0); }
AcGePoint2d flat(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }

// The signed bulge of an arc from its included angle and the side of its normal.
double bulgeOfArc(const AcGeCircArc3d& arc) {
  const double b = std::fabs(std::tan((arc.endAng() - arc.startAng()) / 4.0));
  return arc.normal().z >= 0.0 ? b : -b;
}

bool collinear(const AcGePoint3d& s, const AcGePoint3d& m, const AcGePoint3d& e) {
  const AcGeVector3d chord = e - s;
  const double len = chord.length();
  if (len == 0.0) return true;
  return chord.crossProduct(m - s).length() / len <= kCollinearTolerance;
}

// Distance between the midpoint of the chord p0-p2 and the curve point nearest to it; negative when the
// host cannot find that point.
double chordHeight(const AcDbCurve& curve, const AcGePoint3d& p0, const AcGePoint3d& p2) {
  const AcGePoint3d mid = p0 + (p2 - p0) * 0.5;
  AcGePoint3d onCurve;
  if (curve.getClosestPointTo(mid, onCurve) != Acad::eOk) return -1.0;
  return mid.distanceTo(onCurve);
}

// The parameter after `from` whose chord from the point at `from` has the height h; false when the rest
// of the curve bends less than that.
bool nextByChordHeight(const AcDbCurve& curve, double h, double from, double startParam, double endParam, double length,
                       double& found) {
  AcGePoint3d p0, p2;
  if (curve.getPointAtParam(from, p0) != Acad::eOk || curve.getPointAtParam(endParam, p2) != Acad::eOk) return false;
  double e = chordHeight(curve, p0, p2);
  if (e < h) return false;
  if (std::fabs(e - h) <= kHeightMatch) {
    found = endParam;
    return true;
  }
  const double perLength = length > 0.0 ? (endParam - startParam) / length : 0.0;
  double upper = endParam, candidate = 0.5 * (from + endParam), measured = endParam;
  for (int round = 0; round < kMaxBisections; ++round) {
    if (curve.getPointAtParam(candidate, p2) != Acad::eOk) break;
    const double height = chordHeight(curve, p0, p2);
    if (height < 0.0) break;
    e = height;
    measured = candidate;
    if (std::fabs(e - h) <= kHeightMatch) break;
    const double next = e < h ? 0.5 * (candidate + upper) : 0.5 * (from + candidate);
    if (e >= h) upper = candidate;
    const bool settled = std::fabs(next - candidate) < perLength * kHeightMatch;
    candidate = next;
    if (settled) break;
  }
  if (std::fabs(e - h) >= kHeightAccept) return false;
  found = measured;
  return true;
}

}  // namespace

int rvutGetBulgeFrom3Point(const AcGePoint2d& start, const AcGePoint2d& on, const AcGePoint2d& end, double& bulge) {
  if (start.isEqualTo(on)) {
    bulge = -1.0;
    return -1;
  }
  if (start.isEqualTo(end) || on.isEqualTo(end)) {
    bulge = 1.0;
    return 1;
  }
  const AcGePoint3d s = lift(start), m = lift(on), e = lift(end);
  AcGe::ErrorCondition error = AcGe::kOk;
  AcGeCircArc3d arc;
  if (!collinear(s, m, e)) arc.set(s, m, e, error);
  if (collinear(s, m, e) || error != AcGe::kOk) {
    bulge = 0.0;
    return 1;
  }
  bulge = bulgeOfArc(arc);
  return bulge < 0.0 ? -1 : 1;
}

int rvutSplitArc(const AcGeCircArc2d& arc, const AcGePoint2d& p, double& firstBulge, double& secondBulge) {
  const double t = arc.paramOf(p), ts = arc.startAng(), te = arc.endAng();
  rvutGetBulgeFrom3Point(arc.startPoint(), arc.evalPoint(0.5 * (ts + t)), p, firstBulge);
  rvutGetBulgeFrom3Point(p, arc.evalPoint(t + 0.5 * std::fabs(te - t)), arc.endPoint(), secondBulge);
  return 1;
}

bool rvutGetArcByBulge(AcGeCircArc3d& arc, const AcGeLineSeg3d& chord, double bulge) {
  const AcGePoint3d a = chord.startPoint(), b = chord.endPoint();
  if (bulge == 0.0) {
    AcGe::ErrorCondition error = AcGe::kOk;
    arc.set(a, chord.midPoint(), b, error);
    return true;
  }
  if (a.isEqualTo(b)) return false;
  const double theta = 4.0 * std::atan(std::fabs(bulge));
  const AcGeVector3d normal(0.0, 0.0, bulge > 0.0 ? 1.0 : -1.0);
  const AcGeVector2d along(b.x - a.x, b.y - a.y);
  const double len = along.length();
  const double sine = theta < kArcsPi ? std::sin(theta / 2.0) : std::sin(kArcsPi - theta / 2.0);
  const double radius = sine == 0.0 ? len / 2.0 : (len / 2.0) / sine;
  // The two circles of that radius about the chord's ends meet on the chord's perpendicular bisector.
  const double rise2 = radius * radius - len * len / 4.0;
  if (rise2 < -AcGeContext::gTol.equalPoint() * len) return false;
  const double rise = rise2 > 0.0 ? std::sqrt(rise2) : 0.0;
  const AcGeVector2d left = AcGeVector2d(-along.y, along.x) / len;
  const bool toLeft = (bulge > 0.0) == (theta < kArcsPi);
  const AcGePoint3d mid = a + (b - a) * 0.5;
  const AcGeVector2d shift = left * (toLeft ? rise : -rise);
  const AcGePoint3d centre(mid.x + shift.x, mid.y + shift.y, a.z);
  arc.set(centre, normal, (a - centre).normal(), radius, 0.0, theta);
  return true;
}

bool rvutGetArcByTangent(AcGeCircArc3d& arc, const AcGeVector3d& tangent, const AcGeLineSeg3d& chord) {
  const AcGeVector2d tan2(tangent.x, tangent.y);
  if (tangent.length() == 0.0 || chord.length() == 0.0) return false;
  const AcGePoint2d s = flat(chord.startPoint()), e = flat(chord.endPoint()), mid = flat(chord.midPoint());
  const AcGeVector2d dir = e - s;
  const AcGeLine2d bisector(mid, AcGeVector2d(-dir.y, dir.x));
  const AcGeLine2d radial(s, AcGeVector2d(-tan2.y, tan2.x));
  AcGePoint2d centre;
  if (tan2.length() == 0.0 || !bisector.intersectWith(radial, centre)) return false;
  AcGeVector2d toMid = mid - centre;
  AcGeVector2d d = toMid.length() == 0.0 ? tan2.normal() : toMid.normal();
  if (tan2.angleTo(dir) > kArcsPi / 2.0) d = -d;
  const AcGePoint2d onArc = centre + d * centre.distanceTo(s);
  const double z = chord.startPoint().z;
  AcGe::ErrorCondition error = AcGe::kOk;
  arc.set(AcGePoint3d(s.x, s.y, z), AcGePoint3d(onArc.x, onArc.y, z), chord.endPoint(), error);
  return true;
}

bool rvutGetBulgeFromCurve3d(const AcGeCurve3d& curve, double& bulge) {
  bulge = 0.0;
  if (curve.type() == AcGe::kCircArc3d) bulge = bulgeOfArc(static_cast<const AcGeCircArc3d&>(curve));
  return true;
}

bool rvutGetPointsByChordHeight(const AcDbCurve* curve, double h, AcGePoint2dArray& points, int) {
  // A height of 0 or less would find the curve's end again and again.
  if (curve == nullptr || !(h > 0.0)) return false;
  double startParam = 0.0, endParam = 0.0, length = 0.0;
  AcGePoint3d start, end;
  if (curve->getStartParam(startParam) != Acad::eOk || curve->getEndParam(endParam) != Acad::eOk ||
      curve->getDistAtParam(endParam, length) != Acad::eOk || curve->getStartPoint(start) != Acad::eOk ||
      curve->getEndPoint(end) != Acad::eOk)
    return false;
  points.append(flat(start));
  double current = startParam, next = 0.0;
  while (nextByChordHeight(*curve, h, current, startParam, endParam, length, next) && next > current) {
    AcGePoint3d p;
    curve->getPointAtParam(next, p);
    points.append(flat(p));
    current = next;
  }
  if (!points.last().isEqualTo(flat(end))) points.append(flat(end));
  return true;
}

int rvutDivideCurve(AcGePoint3dArray& points, const AcDbEntity* entity, double step, double start) {
  const AcDbCurve* curve = AcDbCurve::cast(entity);
  // A step of 0 or less would never reach the curve's end.
  if (curve == nullptr || !(step > 0.0)) return 0;
  double endParam = 0.0, length = 0.0;
  if (curve->getEndParam(endParam) != Acad::eOk || curve->getDistAtParam(endParam, length) != Acad::eOk) return 1;
  for (long long k = 0;; ++k) {
    const double dist = start + static_cast<double>(k) * step;
    if (!(dist < length)) break;
    AcGePoint3d p;
    if (curve->getPointAtDist(dist, p) == Acad::eOk) points.append(p);
  }
  return 1;
}
