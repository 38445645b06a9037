// The segment-wise offset of a lightweight polyline with mitred joins.
#include <cmath>
#include <memory>
#include <vector>

#include "RvDb3dPolyline.h"
#include "dbpl.h"
#include "rvobServices.h"

namespace {
// One segment: from a to b with the bulge of a.
struct Seg {
  // The points lie in the polyline's own plane. The bulge is the tangent of a quarter of the
  // included angle: 0 is straight, 1 a half circle, positive counter-clockwise.
  AcGePoint2d a, b;
  double bulge = 0;
};

// The segment alone, as a two-vertex polyline, offset by the host (first resulting curve).
bool offsetSegment(const Seg& s, double distance, Seg& out) {
  AcDbPolyline two;
  two.addVertexAt(0, s.a, s.bulge);
  two.addVertexAt(1, s.b);
  AcDbVoidPtrArray made;
  if (two.getOffsetCurves(distance, made) != Acad::eOk || made.length() == 0) return false;
  // The host hands over new entities as bare pointers; owning every one here frees them on each
  // return, the curves after the first included.
  std::vector<std::unique_ptr<AcRxObject>> owned;
  for (int i = 0; i < made.length(); ++i) owned.emplace_back(static_cast<AcRxObject*>(made[i]));
  const AcDbPolyline* first = AcDbPolyline::cast(owned.front().get());
  if (first == nullptr || first->numVerts() < 2) return false;
  first->getPointAt(0, out.a);
  first->getPointAt(first->numVerts() - 1, out.b);
  first->getBulgeAt(0, out.bulge);
  return true;
}

// The circle of an arc segment.
void circleOf(const Seg& s, AcGePoint2d& centre, double& radius) {
  // The bulge must not be 0, since both formulas divide by it; crossings() tests that first. For a
  // (0,0), b (2,0) and bulge 0.5 the ratio is 0.75 / 2 = 0.375, the centre (1, 0.75) and the
  // radius 2 * 1.25 / 2 = 1.25.
  const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y, chord = std::hypot(dx, dy);
  const double sagittaRatio = (1 - s.bulge * s.bulge) / (4 * s.bulge);  // centre offset from the chord middle / chord
  centre = AcGePoint2d(0.5 * (s.a.x + s.b.x) - dy * sagittaRatio, 0.5 * (s.a.y + s.b.y) + dx * sagittaRatio);
  radius = chord * (1 + s.bulge * s.bulge) / (4 * std::fabs(s.bulge));
}

// Steps from the foot of the perpendicular to both sides along the endless line. For p (0,0), q
// (10,0), c (5,3) and r 5 the foot is (5,0), h is sqrt(16 / 100) = 0.4 of the segment, and the
// crossings are (9,0) and (1,0).
void lineCircle(const AcGePoint2d& p, const AcGePoint2d& q, const AcGePoint2d& c, double r,
                std::vector<AcGePoint2d>& out) {
  const double dx = q.x - p.x, dy = q.y - p.y, len2 = dx * dx + dy * dy;
  if (len2 == 0) return;
  const double t = ((c.x - p.x) * dx + (c.y - p.y) * dy) / len2;
  const AcGePoint2d foot(p.x + t * dx, p.y + t * dy);
  const double d2 = (foot.x - c.x) * (foot.x - c.x) + (foot.y - c.y) * (foot.y - c.y);
  if (d2 > r * r) return;
  const double h = std::sqrt(std::max(0.0, r * r - d2) / len2);
  out.emplace_back(foot.x + h * dx, foot.y + h * dy);
  if (h > 0) out.emplace_back(foot.x - h * dx, foot.y - h * dy);
}

// Crossings of the two segments extended (lines without end, arcs to full circles).
std::vector<AcGePoint2d> crossings(const Seg& s, const Seg& t) {
  std::vector<AcGePoint2d> out;
  const bool sArc = s.bulge != 0, tArc = t.bulge != 0;
  if (!sArc && !tArc) {
    const double d1x = s.b.x - s.a.x, d1y = s.b.y - s.a.y, d2x = t.b.x - t.a.x, d2y = t.b.y - t.a.y;
    const double den = d1x * d2y - d1y * d2x;
    // Scaled by both lengths, this bounds the sine of the angle; a segment of zero length also
    // ends here, before the division by den.
    if (std::fabs(den) <= 1e-12 * std::hypot(d1x, d1y) * std::hypot(d2x, d2y)) return out;  // parallel
    const double u = ((t.a.x - s.a.x) * d2y - (t.a.y - s.a.y) * d2x) / den;
    out.emplace_back(s.a.x + u * d1x, s.a.y + u * d1y);
    return out;
  }
  AcGePoint2d c1, c2;
  double r1 = 0, r2 = 0;
  if (sArc != tArc) {
    const Seg& line = sArc ? t : s;
    circleOf(sArc ? s : t, c1, r1);
    lineCircle(line.a, line.b, c1, r1, out);
    return out;
  }
  circleOf(s, c1, r1);
  circleOf(t, c2, r2);
  const double d = std::hypot(c2.x - c1.x, c2.y - c1.y);
  if (d == 0 || d > r1 + r2 || d < std::fabs(r1 - r2)) return out;
  // a runs from c1 to the common chord and h is half that chord: radii 5 and 5 at distance 8 give
  // a = 4 and h = 3. The max keeps rounding near tangency from passing sqrt a negative number.
  const double a = (r1 * r1 - r2 * r2 + d * d) / (2 * d), h = std::sqrt(std::max(0.0, r1 * r1 - a * a));
  const double ux = (c2.x - c1.x) / d, uy = (c2.y - c1.y) / d;
  const AcGePoint2d m(c1.x + a * ux, c1.y + a * uy);
  out.emplace_back(m.x - h * uy, m.y + h * ux);
  if (h > 0) out.emplace_back(m.x + h * uy, m.y - h * ux);
  return out;
}

AcGePoint2d nearestTo(const std::vector<AcGePoint2d>& points, const AcGePoint2d& to) {
  AcGePoint2d best = points.front();
  for (const AcGePoint2d& p : points)
    if (std::hypot(p.x - to.x, p.y - to.y) < std::hypot(best.x - to.x, best.y - to.y)) best = p;
  return best;
}

// The bulge is that of the segment leaving the vertex, so the last vertex of an open result keeps
// 0.
struct Vertex {
  AcGePoint2d p;
  double bulge = 0;
};

Seg lastSeg(const std::vector<Vertex>& r) { return Seg{r[r.size() - 2].p, r.back().p, r[r.size() - 2].bulge}; }

AcDbPolyline* offsetPlan(const AcDbPolyline* input, double distance) {
  const unsigned n = input->numVerts();
  std::vector<Vertex> in(n);
  for (unsigned i = 0; i < n; ++i) {
    input->getPointAt(i, in[i].p);
    input->getBulgeAt(i, in[i].bulge);
  }
  const bool closed = input->isClosed();
  if (closed) in.push_back(in.front());  // a copy with its first vertex appended; the input stays as it is
  std::vector<Vertex> result;
  for (size_t i = 0; i + 1 < in.size(); ++i) {
    Seg off;
    if (!offsetSegment(Seg{in[i].p, in[i + 1].p, in[i].bulge}, distance, off)) return nullptr;
    if (result.empty()) {
      result.push_back({off.a, off.bulge});
      result.push_back({off.b, 0.0});
      continue;
    }
    const std::vector<AcGePoint2d> cross = crossings(lastSeg(result), off);
    // Inside a corner (0,0), (10,0), (10,10) at distance 1, the last segment is (0,1) to (10,1)
    // and off is (9,0) to (9,10), so u = 0.9 and the joint moves to (9,1). Collinear lines and
    // concentric arcs have no crossing; the joint is then the start of off.
    result.back().p = cross.empty() ? off.a : nearestTo(cross, result.back().p);
    result.back().bulge = off.bulge;
    result.push_back({off.b, 0.0});
  }
  if (closed) {
    Seg closing;
    if (!offsetSegment(Seg{in[n - 1].p, in[0].p, in[n - 1].bulge}, distance, closing)) return nullptr;
    const Seg first{result[0].p, result[1].p, result[0].bulge};
    const std::vector<AcGePoint2d> cross = crossings(closing, first);
    if (cross.empty()) return nullptr;
    result[0].p = nearestTo(cross, first.b);
    // The last entry stands for vertex 0 again, and the closed flag already leads back there: a
    // square arrives with 5 entries and leaves with 4.
    result.pop_back();
  }
  auto* out = new AcDbPolyline(static_cast<unsigned>(result.size()));
  for (size_t i = 0; i < result.size(); ++i) out->addVertexAt(static_cast<unsigned>(i), result[i].p, result[i].bulge);
  out->setClosed(closed);
  out->setElevation(input->elevation());
  out->setNormal(input->normal());
  return out;
}
}  // namespace

AcDbEntity* rvobGetOffsetPoly(const AcDbEntity* entity, double distance) {
  // A kernel 3D polyline: its plan is offset and a copy of it takes the offset plan.
  if (const RvDb3dPolyline* poly = RvDb3dPolyline::cast(entity)) {
    std::unique_ptr<AcDbPolyline> plan(offsetPlan(poly->polyline(), distance));
    // The loop below pairs vertices by index, so the counts must agree. An open polyline of one
    // vertex yields an empty plan and stops here.
    if (!plan || static_cast<int>(plan->numVerts()) != poly->numVerts()) return nullptr;
    auto* copy = new RvDb3dPolyline(*poly);
    copy->setPropertiesFrom(poly);
    for (int i = 0; i < copy->numVerts(); ++i) {
      AcGePoint2d p;
      double bulge = 0;
      plan->getPointAt(static_cast<unsigned>(i), p);
      plan->getBulgeAt(static_cast<unsigned>(i), bulge);
      copy->setPointAt(i, AcGePoint3d(p.x, p.y, copy->elevationAt(i)));
      copy->setBulgeAt(i, bulge);
    }
    return copy;
  }
  const AcDbPolyline* pl = AcDbPolyline::cast(entity);
  // The isA test takes AcDbPolyline itself and refuses classes derived from it; with fewer than
  // two vertices there is no segment to offset.
  if (pl == nullptr || pl->isA() != AcDbPolyline::desc() || pl->numVerts() < 2) return nullptr;
  return offsetPlan(pl, distance);
}
