// The geometry checks of a slope's lines before its hachures are computed: crossings of a line with
// itself and of the two lines, the thinning of vertices, and the meeting of a ray with a chain of curves.
#include <cmath>
#include <memory>

#include "RvDbSlope2d.h"
#include "RvTcSlopeLines.h"
#include "gearc3d.h"
#include "gelnsg2d.h"
#include "gelnsg3d.h"

namespace {

constexpr double kSlopeMinSegment = 1e-10;
constexpr double kSlopeStraightBulge = 1e-10;
constexpr double kSlopeDefaultWeed = 0.001;
constexpr double kSlopeCheckPi = 3.141592653589793;

// One segment of a polyline as a line or an arc; none for another kind or one of no length.
struct SlopeSegment {
  bool arc = false;
  AcGeLineSeg3d line;
  AcGeCircArc3d circle;
  AcGePoint3d start() const { return arc ? circle.startPoint() : line.startPoint(); }
  AcGePoint3d end() const { return arc ? circle.endPoint() : line.endPoint(); }
  bool atEnd(const AcGePoint3d& p) const { return p.isEqualTo(start()) || p.isEqualTo(end()); }
  // The direction of the curve at a point on it.
  AcGeVector3d tangentAt(const AcGePoint3d& p) const {
    return arc ? circle.normal().crossProduct(p - circle.center()) : line.direction();
  }
};

bool slopeSegmentAt(const AcDbPolyline& polyline, unsigned int index, SlopeSegment& segment) {
  const AcDbPolyline::SegType type = polyline.segType(index);
  if (type == AcDbPolyline::kLine) {
    segment.arc = false;
    if (polyline.getLineSegAt(index, segment.line) != Acad::eOk) return false;
    return segment.line.length() >= kSlopeMinSegment;
  }
  if (type == AcDbPolyline::kArc) {
    segment.arc = true;
    if (polyline.getArcSegAt(index, segment.circle) != Acad::eOk) return false;
    return segment.circle.length(segment.circle.startAng(), segment.circle.endAng()) >= kSlopeMinSegment;
  }
  return false;
}

// The segments examined: all but the closing segment of a polyline flagged closed.
std::vector<std::unique_ptr<SlopeSegment>> slopeSegments(const AcDbPolyline& polyline) {
  std::vector<std::unique_ptr<SlopeSegment>> segments;
  const unsigned int n = polyline.numVerts();
  for (unsigned int i = 0; i + 1 < n; ++i) {
    auto segment = std::make_unique<SlopeSegment>();
    if (!slopeSegmentAt(polyline, i, *segment)) segment.reset();
    segments.push_back(std::move(segment));
  }
  return segments;
}

// The points where two segments meet: 0, 1 or 2.
int slopeIntersect(const SlopeSegment& a, const SlopeSegment& b, AcGePoint3d& p, AcGePoint3d& q) {
  int count = 0;
  if (!a.arc && !b.arc) return a.line.intersectWith(b.line, p) ? 1 : 0;
  if (a.arc && b.arc) {
    if (!a.circle.intersectWith(b.circle, count, p, q)) return 0;
    return count;
  }
  const SlopeSegment& arc = a.arc ? a : b;
  const SlopeSegment& line = a.arc ? b : a;
  if (!arc.circle.intersectWith(line.line, count, p, q)) return 0;
  return count;
}

bool slopeStraight(double bulge) { return std::fabs(bulge) <= kSlopeStraightBulge; }

AcGePoint2d slopePlanVertex(const RvDb3dPolyline& polyline, int index) {
  const AcGePoint3d point = rvtcslope::vertexAt(polyline, index);
  return AcGePoint2d(point.x, point.y);
}

bool slopeOnSegment(const AcGePoint2d& point, const AcGePoint2d& from, const AcGePoint2d& to) {
  if (from.isEqualTo(to)) return point.isEqualTo(from);
  return AcGeLineSeg2d(from, to).isOn(point);
}

}  // namespace

int RvDbSlope2d::IsSelfCrossing(const AcDbPolyline& polyline) {
  if (polyline.numVerts() <= 3) return 0;
  const auto segments = slopeSegments(polyline);
  const size_t count = segments.size();
  for (size_t i = 0; i + 1 < count; ++i) {
    if (!segments[i]) continue;
    for (size_t j = i + 1; j < count; ++j) {
      if (!segments[j]) continue;
      AcGePoint3d p, q;
      const int met = slopeIntersect(*segments[i], *segments[j], p, q);
      // Where a segment starts or ends another one may begin: only a meeting away from segment j counts.
      if (met == 2 || (met == 1 && !segments[j]->atEnd(p))) return 1;
    }
  }
  return 0;
}

int RvDbSlope2d::IsCrossing(const AcDbPolyline& first, const AcDbPolyline& second) {
  if (first.numVerts() < 2 || second.numVerts() < 2) return 0;
  const auto a = slopeSegments(first);
  const auto b = slopeSegments(second);
  for (const auto& i : a) {
    if (!i) continue;
    for (const auto& j : b) {
      if (!j) continue;
      AcGePoint3d p, q;
      const int met = slopeIntersect(*i, *j, p, q);
      if (met == 0) continue;
      const bool pAway = !i->atEnd(p) && !j->atEnd(p);
      if (met == 1) {
        // A tangent touch of an arc is no crossing; two straight segments have no tangent to compare.
        const bool tangent = (i->arc || j->arc) && i->tangentAt(p).isParallelTo(j->tangentAt(p));
        if (pAway && !tangent) return 1;
        continue;
      }
      const bool qAway = !i->atEnd(q) && !j->atEnd(q);
      if (i->arc && j->arc) {
        const bool awayFromI = !i->atEnd(p) && !i->atEnd(q);
        const bool awayFromJ = !j->atEnd(p) && !j->atEnd(q);
        if (awayFromI || awayFromJ) return 1;
        continue;
      }
      if (pAway && qAway) return 1;
    }
  }
  return 0;
}

void RvDbSlope2d::weed(const RvDb3dPolyline& source, RvDb3dPolyline& target, double angle) {
  const double threshold = std::fabs(angle) < 1e-10 ? kSlopeDefaultWeed : angle;
  target.reset(0);
  const int n = source.numVerts();
  if (n < 3) {
    target.loadData(&source);
    return;
  }
  auto point = [&](int index) { return rvtcslope::vertexAt(source, index % n); };
  auto plan = [&](int index) { return slopePlanVertex(source, index % n); };
  auto bulge = [&](int index) { return rvtcslope::bulgeAt(source, index % n); };
  auto append = [&](const AcGePoint3d& p, double b) { target.addVertexAt(target.numVerts(), p, b); };

  const bool closed = plan(0).isEqualTo(plan(n - 1));
  int s = 0;
  // A closed line that starts on a straight run starts again where the run ends.
  if (closed && slopeStraight(bulge(0))) {
    for (int k = 2; k <= n - 1; ++k) {
      if (!slopeStraight(bulge(k - 1)) || !slopeOnSegment(plan(k - 1), plan(0), plan(k))) {
        s = k;
        break;
      }
    }
  }
  append(point(s), bulge(s));
  int kept = s;
  int candidate = s + 1;
  for (int i = s + 2; i <= s + n - 1; ++i) {
    const int next = i;
    const bool straight = slopeStraight(bulge(kept)) && slopeStraight(bulge(candidate));
    if (straight && slopeOnSegment(plan(candidate), plan(kept), plan(next))) {
      candidate = next;
      continue;
    }
    const AcGeVector2d in = plan(candidate) - plan(kept), out = plan(next) - plan(candidate);
    double turn = std::fabs(std::atan2(in.y, in.x) - std::atan2(out.y, out.x));
    if (turn > kSlopeCheckPi) turn = std::fabs(turn - 2.0 * kSlopeCheckPi);
    if (threshold <= 1e-10 || !straight || turn > threshold) {
      append(point(candidate), bulge(candidate));
      kept = candidate;
    }
    candidate = next;
  }
  append(point(candidate), bulge(candidate));
  if (!closed) return;
  AcGePoint3d first, last;
  target.getPointAt(0, first);
  target.getPointAt(target.numVerts() - 1, last);
  if (!AcGePoint2d(first.x, first.y).isEqualTo(AcGePoint2d(last.x, last.y))) append(first, 0.0);
}

int RvDbSlope2d::intersectContourWithLinearClosest(const AcArray<void*>& curves, const AcGeLinearEnt3d& linear,
                                                   AcGePoint3d& point, int skipTouching) {
  point = AcGePoint3d::kOrigin;
  AcGePoint3d origin;
  if (!linear.hasStartPoint(origin)) return 0;
  bool found = false;
  auto take = [&](const AcGePoint3d& candidate) {
    if (found && !(origin.distanceTo(candidate) < origin.distanceTo(point))) return;
    point = candidate;
    found = true;
  };
  for (int i = 0; i < curves.length(); ++i) {
    const auto* curve = static_cast<const AcGeCurve3d*>(curves[i]);
    if (curve == nullptr) continue;
    AcGePoint3d start, end;
    if (skipTouching != 0 && ((curve->hasStartPoint(start) && start.isEqualTo(origin)) ||
                              (curve->hasEndPoint(end) && end.isEqualTo(origin))))
      continue;
    if (curve->type() == AcGe::kLineSeg3d) {
      AcGePoint3d met;
      if (static_cast<const AcGeLineSeg3d*>(curve)->intersectWith(linear, met)) take(met);
    } else if (curve->type() == AcGe::kCircArc3d) {
      int count = 0;
      AcGePoint3d p, q;
      if (!static_cast<const AcGeCircArc3d*>(curve)->intersectWith(linear, count, p, q) || count == 0) continue;
      take(count == 2 && origin.distanceTo(q) < origin.distanceTo(p) ? q : p);
    }
  }
  return found ? 1 : 0;
}

void RvDbSlope2d::CleanArray(AcArray<void*>& entities) {
  for (int i = 0; i < entities.length(); ++i) delete static_cast<AcRxObject*>(entities[i]);
  entities.setLogicalLength(0);
}
