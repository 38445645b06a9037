// Clipping of polylines by a convex boundary (Cyrus-Beck per segment, boundary walks between parts).
#include "geclip2d.h"

#include <cmath>
#include <vector>

namespace {

// Positive when b points to the left of a, negative when to the right, zero when parallel. The
// side, turn and crossing tests below all depend on this sign.
double cross(const AcGeVector2d& a, const AcGeVector2d& b) { return a.x * b.y - a.y * b.x; }

// Twice the signed area of the polygon.
double doubleArea(const AcGePoint2dArray& c) {
  // Shoelace sum: positive for a counter-clockwise ring and negative for a clockwise one. The unit
  // square taken counter-clockwise gives 2.
  double sum = 0.0;
  for (int i = 0; i < c.length(); ++i) {
    const AcGePoint2d& a = c[i];
    const AcGePoint2d& b = c[(i + 1) % c.length()];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

// The part [t0, t1] of the segment a-b inside the convex counter-clockwise polygon; false when none.
bool clipSegment(const AcGePoint2dArray& c, const AcGePoint2d& a, const AcGePoint2d& b, double& t0, double& t1) {
  // The range starts as the whole segment and each edge can only narrow it. For the square
  // (0,0)-(10,10) and a segment from (-5,5) to (5,5), the left edge gives start -50 and rate 100,
  // so t0 becomes 0.5.
  t0 = 0.0;
  t1 = 1.0;
  const AcGeVector2d d = b - a;
  for (int i = 0; i < c.length(); ++i) {
    const AcGeVector2d edge = c[(i + 1) % c.length()] - c[i];
    // Inside is to the left of every edge: cross(edge, p - c[i]) >= 0.
    const double start = cross(edge, a - c[i]), rate = cross(edge, d);
    // A segment parallel to the edge has no crossing to divide for: it is wholly outside, or this
    // edge sets no limit. Lying on the edge line counts as inside.
    if (rate == 0.0) {
      if (start < 0.0) return false;
      continue;
    }
    const double t = -start / rate;
    // A positive rate means the segment is entering this edge's half-plane, so the crossing raises
    // the start; otherwise it is leaving and the crossing lowers the end.
    if (rate > 0.0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    // Equal values pass, so a segment that only touches the boundary at one point still counts as
    // a hit.
    if (t0 > t1) return false;
  }
  return true;
}

// The boundary edge a point lies on (the nearest one).
int edgeOf(const AcGePoint2dArray& c, const AcGePoint2d& p) {
  int best = 0;
  double bestDist = -1.0;
  for (int i = 0; i < c.length(); ++i) {
    const AcGePoint2d& a = c[i];
    const AcGeVector2d e = c[(i + 1) % c.length()] - a;
    const double len2 = e.lengthSqrd();
    // Projection on the edge, clamped below to its ends so that the distance is to the edge and
    // not to its endless line.
    double t = len2 > 0.0 ? (p - a).dotProduct(e) / len2 : 0.0;
    t = std::max(0.0, std::min(1.0, t));
    const double dist = p.distanceTo(a + e * t);
    // On a tie the lower index stays, which settles points at a corner shared by two edges.
    if (bestDist < 0.0 || dist < bestDist) {
      bestDist = dist;
      best = i;
    }
  }
  return best;
}

// Winding number of the closed polygon of the points about q.
int windingAbout(const AcGePoint2dArray& pts, const AcGePoint2d& q) {
  int wind = 0;
  for (int i = 0; i < pts.length(); ++i) {
    const AcGePoint2d& a = pts[i];
    const AcGePoint2d& b = pts[(i + 1) % pts.length()];
    const double side = cross(b - a, q - a);
    // The half-open tests on y make a pass through a vertex level with q count once, and level
    // edges not at all.
    if (a.y <= q.y && b.y > q.y && side > 0.0) ++wind;
    if (a.y > q.y && b.y <= q.y && side < 0.0) --wind;
  }
  return wind;
}

}  // namespace

AcGeClipBoundary2d::AcGeClipBoundary2d(const AcGePoint2d& cornerA, const AcGePoint2d& cornerB) {
  set(cornerA, cornerB);
}
AcGeClipBoundary2d::AcGeClipBoundary2d(const AcGePoint2dArray& clipBoundary) { set(clipBoundary); }

AcGe::ClipError AcGeClipBoundary2d::set(const AcGePoint2d& cornerA, const AcGePoint2d& cornerB) {
  // The corners may be any two opposite ones; a clockwise result is turned round by the other
  // set(). Corners sharing an x or y leave no area and are rejected there.
  AcGePoint2dArray corners;
  corners.append(cornerA);
  corners.append(AcGePoint2d(cornerB.x, cornerA.y));
  corners.append(cornerB);
  corners.append(AcGePoint2d(cornerA.x, cornerB.y));
  return set(corners);
}

AcGe::ClipError AcGeClipBoundary2d::set(const AcGePoint2dArray& clipBoundary) {
  AcGePoint2dArray corners;
  for (int i = 0; i < clipBoundary.length(); ++i) {
    const AcGePoint2d& p = clipBoundary[i];
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return mValid = false, AcGe::eInvalidClipBoundary;
    // Repeated neighbours are dropped, and after the loop also a closing point equal to the first,
    // so the ring closes implicitly through the modulo index.
    if (corners.isEmpty() || !corners.last().isEqualTo(p)) corners.append(p);
  }
  while (corners.length() > 1 && corners.first().isEqualTo(corners.last())) corners.removeLast();
  // Invalid until every check has passed, so the early returns below leave a boundary that
  // clipPolyline() refuses.
  mValid = false;
  mCorners.setLogicalLength(0);
  if (corners.length() < 3) return AcGe::eInvalidClipBoundary;
  const double area = doubleArea(corners);
  if (area == 0.0) return AcGe::eInvalidClipBoundary;
  // clipSegment() takes the left of each edge as inside, which holds only for counter-clockwise
  // order.
  if (area < 0.0) corners.reverse();
  for (int i = 0; i < corners.length(); ++i) {
    const AcGePoint2d& a = corners[i];
    const AcGePoint2d& b = corners[(i + 1) % corners.length()];
    const AcGePoint2d& c = corners[(i + 2) % corners.length()];
    // A right turn in a counter-clockwise ring breaks convexity. Zero is accepted, so a corner may
    // lie on a straight side.
    if (cross(b - a, c - b) < 0.0) return AcGe::eInvalidClipBoundary;
  }
  mCorners = corners;
  mValid = true;
  return AcGe::eOk;
}

AcGe::ClipError AcGeClipBoundary2d::clipPolyline(const AcGePoint2dArray& raw, AcGePoint2dArray& clipped,
                                                 AcGe::ClipCondition& condition, AcGeIntArray* labels) const {
  clipped.setLogicalLength(0);
  if (labels != nullptr) labels->setLogicalLength(0);
  condition = AcGe::kInvalid;
  if (!mValid) return AcGe::eNotInitialized;
  // No segment to clip: the answer is eOk with empty output and the condition left at kInvalid.
  if (raw.length() < 2) return AcGe::eOk;
  const int n = mCorners.length();
  bool allInside = true, anyInside = false;
  // Keeps labels parallel to clipped. A label is 0 for the first point, k + 1 for the end of the
  // part of segment k, and -(edge + 1) for a point reached along a boundary edge.
  auto add = [&](const AcGePoint2d& p, int label) {
    clipped.append(p);
    if (labels != nullptr) labels->append(label);
  };
  for (int k = 0; k + 1 < raw.length(); ++k) {
    double t0 = 0.0, t1 = 0.0;
    const AcGePoint2d& a = raw[k];
    const AcGePoint2d& b = raw[k + 1];
    if (!clipSegment(mCorners, a, b, t0, t1)) {
      allInside = false;
      continue;
    }
    if (t0 > 0.0 || t1 < 1.0) allInside = false;
    const AcGePoint2d entry = a + (b - a) * t0, exit = a + (b - a) * t1;
    if (!anyInside) {
      add(entry, 0);
    } else if (!clipped.last().isEqualTo(entry)) {
      // Back inside after a stretch outside: along the boundary from the exit to this entry.
      int from = edgeOf(mCorners, clipped.last());
      const int to = edgeOf(mCorners, entry);
      // The walk always follows increasing edge indices, in at most n steps. With n = 4, from 3
      // and to 1, it adds corner 0 with label -4 and corner 1 with label -1; the entry then gets
      // -2.
      for (int guard = 0; from != to && guard < n; ++guard) {
        const int next = (from + 1) % n;
        add(mCorners[next], -(from + 1));
        from = next;
      }
      add(entry, -(to + 1));
    }
    anyInside = true;
    add(exit, k + 1);
  }
  if (allInside) {
    condition = AcGe::kAllSegmentsInside;
    return AcGe::eOk;
  }
  if (anyInside) {
    condition = AcGe::kSegmentsIntersect;
    return AcGe::eOk;
  }
  // Entirely outside: how often the polyline, closed, winds about the boundary.
  AcGePoint2d centre(0.0, 0.0);
  // The mean of the corners lies inside a convex boundary, so it can stand for the whole of it.
  for (int i = 0; i < n; ++i) centre += mCorners[i].asVector() / n;
  const int wind = std::abs(windingAbout(raw, centre));
  condition = wind == 0 ? AcGe::kAllSegmentsOutsideZeroWinds
                        : (wind % 2 == 1 ? AcGe::kAllSegmentsOutsideOddWinds : AcGe::kAllSegmentsOutsideEvenWinds);
  return AcGe::eOk;
}
