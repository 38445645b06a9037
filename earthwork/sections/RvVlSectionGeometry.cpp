// Plane geometry of material sections on point lists.
#include "RvVlSectionGeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "gegbl.h"

namespace rvvlgeom {

namespace {

constexpr double kVlNoElevation = 1e20;

double cross(const AcGePoint2d& o, const AcGePoint2d& a, const AcGePoint2d& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double segmentLength(const AcGePoint2d& a, const AcGePoint2d& b) { return a.distanceTo(b); }

// The segment of the polyline a point lies on within the tolerance, and its distance along; -1 when
// none.
int locate(const AcGePoint2dArray& points, const AcGePoint2d& p, double& along) {
  const double tol = pointTolerance();
  double d = 0.0;
  for (int i = 0; i + 1 < points.length(); ++i) {
    const AcGePoint2d& a = points[i];
    const AcGePoint2d& b = points[i + 1];
    const double length = segmentLength(a, b);
    double t = 0.0;
    if (length > 0.0)
      t = std::clamp(((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / (length * length), 0.0, 1.0);
    const AcGePoint2d foot(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
    if (foot.distanceTo(p) <= tol) {
      along = d + length * t;
      return i;
    }
    d += length;
  }
  return -1;
}

// Crossing points of two segments; a shared stretch gives its two ends.
void segmentIntersections(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& q1, const AcGePoint2d& q2,
                          std::vector<AcGePoint2d>& out) {
  const double tol = pointTolerance();
  const AcGeVector2d r = p2 - p1;
  const AcGeVector2d s = q2 - q1;
  const double denom = r.x * s.y - r.y * s.x;
  const double rl = r.length(), sl = s.length();
  if (rl <= tol || sl <= tol) return;
  if (std::fabs(denom) > tol * rl * sl * 1e-3 && std::fabs(denom) > 1e-300) {
    const AcGeVector2d qp = q1 - p1;
    const double t = (qp.x * s.y - qp.y * s.x) / denom;
    const double u = (qp.x * r.y - qp.y * r.x) / denom;
    const double et = tol / rl, eu = tol / sl;
    if (t >= -et && t <= 1 + et && u >= -eu && u <= 1 + eu) { out.push_back(p1 + r * std::clamp(t, 0.0, 1.0)); }
    return;
  }
  // Parallel: collinear when q1 lies on the line of p.
  if (std::fabs(cross(p1, p2, q1)) / rl > tol) return;
  const auto along = [&](const AcGePoint2d& p) { return (p - p1).dotProduct(r) / (rl * rl); };
  double t0 = along(q1), t1 = along(q2);
  if (t0 > t1) std::swap(t0, t1);
  const double lo = std::max(0.0, t0), hi = std::min(1.0, t1);
  if (hi < lo - tol / rl) return;
  out.push_back(p1 + r * lo);
  if (hi - lo > tol / rl) out.push_back(p1 + r * hi);
}

}  // namespace

double pointTolerance() { return AcGeContext::gTol.equalPoint(); }

bool samePoint(const AcGePoint2d& a, const AcGePoint2d& b) { return a.distanceTo(b) <= pointTolerance(); }

double elevationAt(const AcGePoint2dArray& points, double x) {
  const double tol = pointTolerance();
  for (int i = 0; i + 1 < points.length(); ++i) {
    const AcGePoint2d& a = points[i];
    const AcGePoint2d& b = points[i + 1];
    const double lo = std::min(a.x, b.x), hi = std::max(a.x, b.x);
    if (x < lo - tol || x > hi + tol) continue;
    if (std::fabs(b.x - a.x) <= tol) return a.y;
    const double t = std::clamp((x - a.x) / (b.x - a.x), 0.0, 1.0);
    return a.y + (b.y - a.y) * t;
  }
  if (points.length() == 1 && std::fabs(points[0].x - x) <= tol) return points[0].y;
  return kVlNoElevation;
}

void splitAt(const AcGePoint2dArray& points, double x, AcGePoint2dArray& left, AcGePoint2dArray& right) {
  left.setLogicalLength(0);
  right.setLogicalLength(0);
  const double y = elevationAt(points, x);
  if (y >= kVlNoElevation || points.isEmpty()) return;
  const AcGePoint2d cut(x, y);
  AcGePoint2dArray at;
  at.append(cut);
  AcArray<AcGePoint2dArray> pieces;
  splitAtPoints(points, at, pieces);
  if (pieces.isEmpty()) {
    // The crossing lies at an end: the whole polyline is one piece.
    if (x > points[0].x) {
      left = points;
    } else {
      right = points;
    }
    return;
  }
  left = pieces[0];
  for (int i = 1; i < pieces.length(); ++i) {
    const AcGePoint2dArray& piece = pieces[i];
    for (int k = 0; k < piece.length(); ++k) {
      if (!right.isEmpty() && k == 0 && samePoint(right.last(), piece[0])) continue;
      right.append(piece[k]);
    }
  }
}

AcGePoint2dArray intersections(const AcGePoint2dArray& a, const AcGePoint2dArray& b) {
  std::vector<AcGePoint2d> found;
  for (int i = 0; i + 1 < a.length(); ++i)
    for (int k = 0; k + 1 < b.length(); ++k) segmentIntersections(a[i], a[i + 1], b[k], b[k + 1], found);
  std::vector<std::pair<double, AcGePoint2d>> ordered;
  for (const AcGePoint2d& p : found) {
    double along = 0.0;
    if (locate(a, p, along) >= 0) ordered.emplace_back(along, p);
  }
  std::sort(ordered.begin(), ordered.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
  AcGePoint2dArray result;
  for (const auto& entry : ordered) {
    if (!result.isEmpty() && samePoint(result.last(), entry.second)) continue;
    result.append(entry.second);
  }
  return result;
}

void splitAtPoints(const AcGePoint2dArray& points, const AcGePoint2dArray& at, AcArray<AcGePoint2dArray>& pieces) {
  pieces.setLogicalLength(0);
  const double tol = pointTolerance();
  double total = 0.0;
  for (int i = 0; i + 1 < points.length(); ++i) total += segmentLength(points[i], points[i + 1]);
  // Cuts strictly inside the polyline, by distance along it.
  std::vector<std::pair<double, std::pair<int, AcGePoint2d>>> cuts;
  for (const AcGePoint2d& p : at) {
    double along = 0.0;
    const int segment = locate(points, p, along);
    if (segment < 0 || along <= tol || along >= total - tol) continue;
    cuts.push_back({along, {segment, p}});
  }
  if (cuts.empty()) return;
  std::sort(cuts.begin(), cuts.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
  AcGePoint2dArray current;
  current.append(points[0]);
  size_t next = 0;
  double piecesStart = 0.0;
  const auto closePiece = [&](const AcGePoint2d& end, double along) {
    if (!samePoint(current.last(), end)) current.append(end);
    if (along - piecesStart > tol && current.length() > 1) pieces.append(current);
    current.setLogicalLength(0);
    current.append(end);
    piecesStart = along;
  };
  for (int i = 0; i + 1 < points.length(); ++i) {
    while (next < cuts.size() && cuts[next].second.first == i) {
      closePiece(cuts[next].second.second, cuts[next].first);
      ++next;
    }
    if (!samePoint(current.last(), points[i + 1])) current.append(points[i + 1]);
  }
  if (total - piecesStart > tol && current.length() > 1) pieces.append(current);
}

double absoluteArea(const AcGePoint2dArray& points) {
  double twice = 0.0;
  const int n = points.length();
  for (int i = 0; i < n; ++i) {
    const AcGePoint2d& p = points[i];
    const AcGePoint2d& q = points[(i + 1) % n];
    twice += p.x * q.y - q.x * p.y;
  }
  return std::fabs(twice) * 0.5;
}

}  // namespace rvvlgeom
