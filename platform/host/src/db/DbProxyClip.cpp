#include "DbProxyClip.h"

#include <algorithm>
#include <cmath>

namespace rvdb {
namespace {

using ClipRing = std::vector<AcGePoint2d>;

// Closer than this to a boundary's side, along a segment, a crossing is the segment's end.
constexpr double kClipParamTolerance = 1e-12;

// The boundary's outline in the drawing's plan; false when it clips nothing there (fewer than three
// corners, a transform without inverse, a clip space whose Z axis is not the drawing's).
bool clipRingInPlan(const AcGiClipBoundary& boundary, const AcGeMatrix3d& modelToWorld, ClipRing& ring) {
  const std::vector<AcGePoint2d> outline = rvgiClipOutline(boundary);
  if (outline.size() < 3) return false;
  if (std::fabs(modelToWorld.det()) < 1e-300 || std::fabs(boundary.m_xToClipSpace.det()) < 1e-300) return false;
  const AcGeMatrix3d clipToWorld = (boundary.m_xToClipSpace * modelToWorld.inverse()).inverse();
  const AcGeVector3d axis = clipToWorld * AcGeVector3d::kZAxis;
  if (std::hypot(axis.x, axis.y) > 1e-9 * axis.length()) return false;
  for (const AcGePoint2d& p : outline) {
    const AcGePoint3d q = clipToWorld * AcGePoint3d(p.x, p.y, 0.0);
    if (!std::isfinite(q.x) || !std::isfinite(q.y)) return false;
    ring.emplace_back(q.x, q.y);
  }
  if (ring.size() > 3 && ring.front().isEqualTo(ring.back())) ring.pop_back();
  return ring.size() >= 3;
}

double clipCross(const AcGePoint2d& o, const AcGePoint2d& a, double x, double y) {
  return (a.x - o.x) * (y - o.y) - (a.y - o.y) * (x - o.x);
}

bool clipInside(const ClipRing& ring, double x, double y) {
  bool in = false;
  for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const AcGePoint2d& a = ring[i];
    const AcGePoint2d& b = ring[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

// Counter-clockwise, and whether it is convex.
bool clipOrientConvex(ClipRing& ring) {
  double area = 0.0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const AcGePoint2d& a = ring[i];
    const AcGePoint2d& b = ring[(i + 1) % ring.size()];
    area += a.x * b.y - b.x * a.y;
  }
  if (area < 0.0) std::reverse(ring.begin(), ring.end());
  for (size_t i = 0; i < ring.size(); ++i) {
    const AcGePoint2d& c = ring[(i + 2) % ring.size()];
    if (clipCross(ring[i], ring[(i + 1) % ring.size()], c.x, c.y) < 0.0) return false;
  }
  return true;
}

AcGePoint3d clipLerp(const AcGePoint3d& a, const AcGePoint3d& b, double t) { return a + (b - a) * t; }

// The parameters along a-b where it crosses a side of the ring.
void clipCrossings(const ClipRing& ring, const AcGePoint3d& a, const AcGePoint3d& b, std::vector<double>& ts) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  for (size_t i = 0; i < ring.size(); ++i) {
    const AcGePoint2d& c = ring[i];
    const AcGePoint2d& d = ring[(i + 1) % ring.size()];
    const double ex = d.x - c.x, ey = d.y - c.y;
    const double den = dx * ey - dy * ex;
    if (den == 0.0) continue;
    const double t = ((c.x - a.x) * ey - (c.y - a.y) * ex) / den;
    const double u = ((c.x - a.x) * dy - (c.y - a.y) * dx) / den;
    if (t > kClipParamTolerance && t < 1.0 - kClipParamTolerance && u >= 0.0 && u <= 1.0) ts.push_back(t);
  }
}

// The runs of a line through the points that lie inside the ring.
std::vector<std::vector<AcGePoint3d>> clipRuns(const std::vector<AcGePoint3d>& pts, const ClipRing& ring) {
  std::vector<std::vector<AcGePoint3d>> runs;
  if (pts.size() == 1) {
    if (clipInside(ring, pts[0].x, pts[0].y)) runs.push_back(pts);
    return runs;
  }
  std::vector<AcGePoint3d> run;
  auto flush = [&]() {
    if (run.size() >= 2) runs.push_back(run);
    run.clear();
  };
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    const AcGePoint3d& a = pts[i];
    const AcGePoint3d& b = pts[i + 1];
    std::vector<double> ts{0.0, 1.0};
    clipCrossings(ring, a, b, ts);
    std::sort(ts.begin(), ts.end());
    for (size_t k = 0; k + 1 < ts.size(); ++k) {
      if (ts[k + 1] - ts[k] <= kClipParamTolerance) continue;
      const AcGePoint3d mid = clipLerp(a, b, (ts[k] + ts[k + 1]) / 2.0);
      if (!clipInside(ring, mid.x, mid.y)) {
        flush();
        continue;
      }
      const AcGePoint3d from = clipLerp(a, b, ts[k]), to = clipLerp(a, b, ts[k + 1]);
      if (!run.empty() && !run.back().isEqualTo(from)) flush();
      if (run.empty()) run.push_back(from);
      run.push_back(to);
    }
  }
  flush();
  return runs;
}

// The part of a filled area inside a convex, counter-clockwise ring.
std::vector<AcGePoint3d> clipArea(const std::vector<AcGePoint3d>& pts, const ClipRing& ring) {
  std::vector<AcGePoint3d> out = pts;
  for (size_t i = 0; i < ring.size() && !out.empty(); ++i) {
    const AcGePoint2d& c = ring[i];
    const AcGePoint2d& d = ring[(i + 1) % ring.size()];
    const std::vector<AcGePoint3d> in = std::move(out);
    out.clear();
    for (size_t k = 0; k < in.size(); ++k) {
      const AcGePoint3d& p = in[k];
      const AcGePoint3d& q = in[(k + 1) % in.size()];
      const double sp = clipCross(c, d, p.x, p.y), sq = clipCross(c, d, q.x, q.y);
      if (sp >= 0.0) out.push_back(p);
      if ((sp >= 0.0) != (sq >= 0.0)) out.push_back(clipLerp(p, q, sp / (sp - sq)));
    }
  }
  return out.size() >= 3 ? out : std::vector<AcGePoint3d>{};
}

RvGiPrimitive clipFree(const RvGiPrimitive& prim) {
  RvGiPrimitive piece = prim;
  piece.clips.clear();
  piece.clipModelToWorld.clear();
  return piece;
}

RvGiPrimitive clipPiece(const RvGiPrimitive& prim, RvGiPrimitive::Kind kind, std::vector<AcGePoint3d> points) {
  RvGiPrimitive piece = prim;
  piece.kind = kind;
  piece.points = std::move(points);
  piece.faceList.clear();
  piece.clips.clear();
  piece.clipModelToWorld.clear();
  return piece;
}

// The parts of the primitive inside one ring.
void clipByRing(const RvGiPrimitive& p, ClipRing ring, std::vector<RvGiPrimitive>& out) {
  const bool convex = clipOrientConvex(ring);
  const bool filled = p.traits.fillType == kAcGiFillAlways;
  const bool round = p.kind == RvGiPrimitive::kCircle || p.kind == RvGiPrimitive::kArc;
  if (p.kind == RvGiPrimitive::kXline || p.kind == RvGiPrimitive::kRay) return out.push_back(p);
  if (p.kind == RvGiPrimitive::kText) {
    const std::vector<AcGePoint3d> box = p.outline(0.0);
    if (box.size() < 2) return;
    const AcGePoint3d mid = clipLerp(box.front(), box.back(), 0.5);
    if (clipInside(ring, mid.x, mid.y)) out.push_back(p);
    return;
  }
  // Wholly inside: as it is.
  const bool closed = p.kind == RvGiPrimitive::kPolygon || p.kind == RvGiPrimitive::kCircle ||
                      (p.kind == RvGiPrimitive::kArc && p.arcType != kAcGiArcSimple);
  std::vector<AcGePoint3d> outline = round ? proxyArcOutline(p) : p.points;
  if (outline.empty()) return;
  if (closed && outline.size() > 1) outline.push_back(outline.front());
  bool inside = true;
  for (size_t i = 0; i < outline.size() && inside; ++i) {
    inside = clipInside(ring, outline[i].x, outline[i].y);
    std::vector<double> ts;
    if (inside && i + 1 < outline.size()) clipCrossings(ring, outline[i], outline[i + 1], ts);
    inside = inside && ts.empty();
  }
  if (inside) return out.push_back(clipFree(p));
  if (p.kind == RvGiPrimitive::kShell || p.kind == RvGiPrimitive::kMesh) {
    // A shell with holes is kept whole.
    std::vector<std::vector<AcGePoint3d>> faces;
    if (!proxyFacesOf(p, faces)) return out.push_back(clipFree(p));
    for (std::vector<AcGePoint3d>& face : faces)
      clipByRing(clipPiece(p, RvGiPrimitive::kPolygon, std::move(face)), ring, out);
    return;
  }
  if (filled && closed) {
    // Cut to a convex boundary; against another the area is kept whole.
    if (!convex) return out.push_back(clipFree(p));
    if (round) outline.pop_back();
    else outline = p.points;
    std::vector<AcGePoint3d> area = clipArea(outline, ring);
    if (!area.empty()) out.push_back(clipPiece(p, RvGiPrimitive::kPolygon, std::move(area)));
    return;
  }
  for (std::vector<AcGePoint3d>& run : clipRuns(outline, ring))
    out.push_back(clipPiece(p, RvGiPrimitive::kPolyline, std::move(run)));
}

}  // namespace

std::vector<AcGePoint3d> proxyArcOutline(const RvGiPrimitive& p) {
  if (!(p.radius > 0.0) || p.normal.isZeroLength() || p.startVector.isZeroLength()) return {};
  // Its sagitta under a thousandth of the radius.
  std::vector<AcGePoint3d> pts = p.outline(p.radius * 1e-3);
  if (p.kind == RvGiPrimitive::kCircle && pts.size() > 1) pts.pop_back();  // it ends where it starts
  return pts;
}

bool proxyFacesOf(const RvGiPrimitive& p, std::vector<std::vector<AcGePoint3d>>& faces) {
  if (p.kind == RvGiPrimitive::kMesh) {
    if (p.points.size() != size_t(p.rows) * p.columns) return false;
    const auto v = [&p](Adesk::UInt32 r, Adesk::UInt32 c) { return p.points[size_t(r) * p.columns + c]; };
    for (Adesk::UInt32 r = 0; r + 1 < p.rows; ++r)
      for (Adesk::UInt32 c = 0; c + 1 < p.columns; ++c)
        faces.push_back({v(r, c), v(r, c + 1), v(r + 1, c + 1), v(r + 1, c)});
    return true;
  }
  const std::vector<Adesk::Int32>& list = p.faceList;
  for (size_t i = 0; i < list.size();) {
    const Adesk::Int32 count = list[i];
    if (count <= 0 || size_t(count) > list.size() - i - 1) return false;
    std::vector<AcGePoint3d> face;
    for (size_t k = 1; k <= size_t(count); ++k) {
      const Adesk::Int32 at = list[i + k];
      if (at < 0 || size_t(at) >= p.points.size()) return false;
      face.push_back(p.points[size_t(at)]);
    }
    if (face.size() >= 3) faces.push_back(std::move(face));
    i += size_t(count) + 1;
  }
  return true;
}

std::vector<RvGiPrimitive> clippedForProxy(const RvGiPrimitive& prim) {
  std::vector<RvGiPrimitive> pieces{clipFree(prim)};
  for (size_t i = 0; i < prim.clips.size(); ++i) {
    const AcGeMatrix3d m = i < prim.clipModelToWorld.size() ? prim.clipModelToWorld[i] : AcGeMatrix3d::kIdentity;
    ClipRing ring;
    if (!clipRingInPlan(prim.clips[i], m, ring)) continue;
    std::vector<RvGiPrimitive> next;
    for (const RvGiPrimitive& piece : pieces) clipByRing(piece, ring, next);
    pieces = std::move(next);
  }
  return pieces;
}

}  // namespace rvdb
