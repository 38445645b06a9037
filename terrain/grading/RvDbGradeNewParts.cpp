// The grading computation's parts: the daylight split into cut and fill, the triangulated strip of a
// slope, the hatching of a slope part and the outer boundary of the graded area.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "RvDbGradeNew.h"
#include "RvGeSurface.h"
#include "RvMt3dGrade.h"
#include "RvMtSlope.h"
#include "dbents.h"
#include "dbpl.h"
#include "geplane.h"

namespace rvsfparts {

using PlanPieces = std::vector<std::unique_ptr<AcDbPolyline>>;

// Parameters this close to a polyline's ends are its ends.
constexpr double kPartsEndTolerance = 1e-10;
constexpr double kPartsTolerance = 0.00001;
// The options of the hatching routine: lengths in percent when negative, no dead-zone strokes, the full
// stroke length.
constexpr int kPercentMethod = 1;
constexpr int kShadeDeadMethod = 0;
constexpr double kStrokeCoefficient = 1.0;
constexpr int kSlopeOption = 0;

// The parameter of the point of the polyline nearest in plan to q (fit point i at i).
double planParamOn(const AcGePolyline3d& line, const AcGePoint3d& q) {
  // Each segment is tried in turn and q is projected onto it in plan, so elevations play no part.
  // On a segment 2 running from (0,0) to (10,0), the point (4,3) gives f = 0.4, a squared distance
  // of 9 and the parameter 2.4. A line of fewer than two points gives 0.
  double best = std::numeric_limits<double>::infinity(), param = 0.0;
  for (int s = 0; s + 1 < line.numFitPoints(); ++s) {
    const AcGePoint3d a = line.fitPointAt(s), b = line.fitPointAt(s + 1);
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    // A segment with no length in plan, such as a vertical one, takes f = 0 instead of dividing by
    // zero. The clamp keeps a projection beyond an end at that end.
    const double f = len2 > 0.0 ? std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    const double ex = a.x + f * dx - q.x, ey = a.y + f * dy - q.y, d = ex * ex + ey * ey;
    // On an exact tie the earlier segment wins, so a point on the seam of a closed line gets 0 and
    // not the last parameter. getBoundaries counts on this when it looks for lines that pass the
    // seam.
    if (d < best) {
      best = d;
      param = s + f;
    }
  }
  return param;
}

// The ends are compared in space: a line that meets itself in plan but at another elevation counts
// as open.
bool closesOnItself(const AcGePolyline3d& line) {
  return line.numFitPoints() > 1 && line.startPoint().isEqualTo(line.endPoint());
}

// A closed line begun again at its point nearest the given one in plan: the strokes between the footprint
// and a closed daylight pair the two lines' starts, so the daylight starts where the footprint's start meets
// it rather than wherever the surface intersection began (a stroke slanting across the slope).
AcGePolyline3d startedNearest(const AcGePolyline3d& line, const AcGePoint3d& start) {
  // The line must be closed and have at least two points, as count is the divisor below; the
  // caller asks for more than two.
  const int count = line.numFitPoints() - 1;  // the last repeats the first
  int nearest = 0;
  double best = 1e300;
  for (int i = 0; i < count; ++i) {
    const AcGePoint3d p = line.fitPointAt(i);
    const double d = std::hypot(p.x - start.x, p.y - start.y);
    if (d < best) {
      best = d;
      nearest = i;
    }
  }
  AcGePoint3dArray points;
  // The run goes one past count so that the new first point is repeated at the end. For A B C A
  // with B nearest, count is 3 and the result is B C A B.
  for (int k = 0; k <= count; ++k) points.append(line.fitPointAt((nearest + k) % count));
  return AcGePolyline3d(points);
}

// An open copy of a plan polyline; a closed one gets its first point again at its end.
std::unique_ptr<AcDbPolyline> openPlanCopy(const AcDbPolyline& plan) {
  auto copy = std::make_unique<AcDbPolyline>();
  for (unsigned i = 0; i < plan.numVerts(); ++i) {
    AcGePoint2d p;
    double bulge = 0.0;
    plan.getPointAt(i, p);
    plan.getBulgeAt(i, bulge);
    copy->addVertexAt(i, p, bulge);
  }
  // The loop has already given the last vertex its bulge, which now shapes the added closing
  // segment. The repeated point starts no segment, so its own bulge is 0.
  if (plan.isClosed() && plan.numVerts() > 0) {
    AcGePoint2d first;
    plan.getPointAt(0, first);
    copy->addVertexAt(copy->numVerts(), first, 0.0, -1.0, -1.0);
  }
  return copy;
}

// The tail joined to the head: the tail's last vertex is the head's first.
std::unique_ptr<AcDbPolyline> joinedPlan(const AcDbPolyline& tail, const AcDbPolyline& head) {
  auto made = openPlanCopy(tail);
  if (head.numVerts() == 0) return made;
  double bulge = 0.0;
  head.getBulgeAt(0, bulge);
  // A bulge belongs to the vertex where its segment starts. The shared vertex is kept from the
  // tail, where its bulge shaped nothing, so it must take the head's first bulge or an arc there
  // would turn straight.
  if (made->numVerts() > 0) made->setBulgeAt(made->numVerts() - 1, bulge);
  for (unsigned i = 1; i < head.numVerts(); ++i) {
    AcGePoint2d p;
    head.getPointAt(i, p);
    head.getBulgeAt(i, bulge);
    made->addVertexAt(made->numVerts(), p, bulge);
  }
  return made;
}

// The plan polyline split at the parameters. The split of a closed polyline gives the pieces on either
// side of its first vertex separately: unless a parameter lies there, they are joined into one piece
// across it. False when the split fails.
bool splitPlan(const AcDbPolyline& plan, const AcGeDoubleArray& params, PlanPieces& pieces) {
  // The split hands back new entities that the caller owns. Each goes into an owning pointer or is
  // deleted at once, so a refusal further down leaks nothing.
  AcDbVoidPtrArray made;
  const Acad::ErrorStatus es = plan.getSplitCurves(params, made);
  bool allPolylines = es == Acad::eOk;
  for (void* piece : made) {
    auto* object = static_cast<AcRxObject*>(piece);
    if (AcDbPolyline* polyline = AcDbPolyline::cast(object)) pieces.emplace_back(polyline);
    else {
      allPolylines = false;
      delete object;
    }
  }
  if (!allPolylines) {
    pieces.clear();
    return false;
  }
  if (!plan.isClosed() || pieces.size() < 2) return true;
  double end = 0.0;
  plan.getEndParam(end);
  // A split at the first vertex is a real division, whether given as 0 or as the end parameter, so
  // the pieces on either side of it stay apart.
  for (double t : params)
    if (t <= kPartsEndTolerance || t >= end - kPartsEndTolerance) return true;
  // The last piece runs up to the first vertex and the first piece runs on from it. With an end
  // parameter of 4 and splits at 1 and 3, the pieces 0-1, 1-3 and 3-4 become 3-4-1 and 1-3.
  pieces.front() = joinedPlan(*pieces.back(), *pieces.front());
  pieces.pop_back();
  return true;
}

// The distance in plan from the point to the polyline.
double planDistance(const AcDbPolyline& plan, const AcGePoint3d& point) {
  AcGePoint3d closest;
  const AcGePoint3d flat(point.x, point.y, 0.0);
  // A failed query counts as infinitely far, so that piece loses the comparison when the caller
  // looks for the nearer one.
  if (plan.getClosestPointTo(flat, closest) != Acad::eOk) return std::numeric_limits<double>::infinity();
  return std::hypot(closest.x - point.x, closest.y - point.y);
}

// Takes over the line entities: their ends are copied into segments, the entities are deleted and
// the array is emptied so that no dangling pointer stays in it.
void appendLines(AcArray<void*>& lines, RvDbGradeNew::SegmentList& segments) {
  for (void* made : lines) {
    auto* line = static_cast<AcDbLine*>(made);
    segments.emplace_back(new AcGeLineSeg3d(line->startPoint(), line->endPoint()));
    delete line;
  }
  lines.setLogicalLength(0);
}

}  // namespace rvsfparts

// Splits the line in plan at the given points and sorts each piece by its middle: above the
// footprint it is cut, level with it or below it is fill. Points that are not on the line are
// passed over. The pieces are added to what the lists already hold.
bool RvDbGradeNew::getPartOfPolyline(const RvDb3dPolyline* line, const AcGePoint3dArray& points, PolylineList& cutParts,
                                     PolylineList& fillParts) const {
  if (line == nullptr || line->numVerts() < 2) return false;
  AcGePoint3d first;
  line->getPointAt(0, first);
  AcGeDoubleArray params;
  for (const AcGePoint3d& point : points) {
    const AcGePoint3d flat(point.x, point.y, 0.0);
    double param = 0.0;
    // The first vertex of a closed line is both its start and its end. Fixing it at 0 lets
    // splitPlan see a split there and keep the neighbouring pieces apart.
    if (line->isClosed() && AcGePoint2d(point.x, point.y).isEqualTo(AcGePoint2d(first.x, first.y))) {
      params.append(0.0);
    } else if (line->getParamAtPoint(flat, param) == Acad::eOk) {
      params.append(param);
    }
  }
  rvsfparts::PlanPieces pieces;
  if (!rvsfparts::splitPlan(*line->polyline(), params, pieces)) return false;
  for (const auto& piece : pieces) {
    const int count = static_cast<int>(piece->numVerts());
    if (count < 2) continue;
    AcGePoint3d middle, closest;
    // Vertices lie at whole parameters, so three vertices give 1.0, the middle vertex, and four
    // give 1.5, halfway along the middle segment.
    piece->getPointAtParam((count - 1) / 2.0, middle);
    middle.z = line->elevationAtPoint(middle);
    // If no nearest footprint point is found, the two elevations stay equal and the piece goes to
    // fill.
    double footprintZ = middle.z;
    if (mFootprint.getClosestPointTo(middle, closest) == Acad::eOk) footprintZ = mFootprint.elevationAtPoint(closest);
    // The pieces are plan curves without the line's elevations, so each vertex takes its elevation
    // from the line again.
    AcGePoint3dArray vertices;
    for (int i = 0; i < count; ++i) {
      AcGePoint3d p;
      piece->getPointAt(static_cast<unsigned>(i), p);
      vertices.append(AcGePoint3d(p.x, p.y, line->elevationAtPoint(p)));
    }
    (middle.z > footprintZ ? cutParts : fillParts).emplace_back(new AcGePolyline3d(vertices));
  }
  return true;
}

// Triangulates between the base and the lines and copies the result out of a temporary surface.
// The point and index arrays are emptied first, while the borders are added to polygons, which
// then own them. The result is 1 in every case.
int RvDbGradeNew::createGradeSurface(const AcGePolyline3d* base, const std::vector<const AcGePolyline3d*>& lines,
                                     AcGePoint3dArray& points, AcGeIntArray& index1, AcGeIntArray& index2,
                                     AcGeIntArray& index3, PolylineList& polygons) {
  RvGeSurface temporary(u"TEMP");
  AcArray<void*> list, borders;
  for (const AcGePolyline3d* line : lines) list.append(const_cast<AcGePolyline3d*>(line));
  RvMt3dGrade::rvutCreateSurfaceFromPolylines(base, list, temporary, borders, rvsfparts::kPartsTolerance);
  for (void* border : borders) polygons.emplace_back(static_cast<AcGePolyline3d*>(border));
  points.setLogicalLength(0);
  index1.setLogicalLength(0);
  index2.setLogicalLength(0);
  index3.setLogicalLength(0);
  const RvGeSurfacePoints& made = temporary.GetSurfacePoints();
  for (int i = 0; i < made.GetCount(); ++i) points.append(AcGePoint3d(made[i].x, made[i].y, made[i].z));
  const RvGeSurfaceFaces& faces = temporary.GetSurfaceFaces();
  for (int k = 0; k < faces.GetCount(); ++k) {
    // Triangle k is made of the points index1[k], index2[k] and index3[k]. The arrays must grow
    // together and the points must keep the surface's order, since the record readers refuse
    // arrays of unequal length or indexes outside the points.
    index1.append(faces[k].GetIndex(0));
    index2.append(faces[k].GetIndex(1));
    index3.append(faces[k].GetIndex(2));
  }
  return 1;
}

// Pairs the part with the stretch of footprint it faces and has the strokes between the two
// computed. Segments are added only at the end, so a false result leaves the list as it was.
bool RvDbGradeNew::getShadingForPart(const AcGePolyline3d* base, const AcGePolyline3d* part, SegmentList& segments,
                                     int side) const {
  if (base == nullptr || part == nullptr || part->numFitPoints() < 2) return false;
  // The percent settings are fractions: 0.5 is passed as -50, the negative sign marking a
  // percentage.
  const double longLength = mSet.slopeLongLengthByPercent ? -100.0 * mSet.slopeLongPercent : mSet.slopeLongLength;
  const double shortLength = mSet.slopeShortLengthByPercent ? -100.0 * mSet.slopeShortPercent : mSet.slopeShortLength;
  const AcDbPolyline* footprintPlan = mFootprint.polyline();
  std::unique_ptr<AcDbPolyline> upper;
  // Declared out here because part may be pointed at it and is used until the end of the method.
  AcGePolyline3d restarted;
  if (rvsfparts::closesOnItself(*part)) {
    upper = rvsfparts::openPlanCopy(*footprintPlan);
    AcGePoint2d start;
    if (upper->numVerts() > 0 && part->numFitPoints() > 2) {
      upper->getPointAt(0, start);
      restarted = rvsfparts::startedNearest(*part, AcGePoint3d(start.x, start.y, 0.0));
      part = &restarted;
    }
  } else {
    // These parameters on the base only tell which end comes first along it. The split itself
    // needs parameters on the footprint, found below from the nearest footprint points.
    const double p0 = rvsfparts::planParamOn(*base, part->startPoint());
    const double p1 = rvsfparts::planParamOn(*base, part->endPoint());
    AcGePoint3d q0 = base->evalPoint(p0), q1 = base->evalPoint(p1);
    if (mFootprint.getClosestPointTo(q0, q0) != Acad::eOk || mFootprint.getClosestPointTo(q1, q1) != Acad::eOk)
      return false;
    if (p0 > p1) std::swap(q0, q1);
    AcGePoint3d first;
    mFootprint.getPointAt(0, first);
    AcGeDoubleArray params;
    for (const AcGePoint3d& q : {q0, q1}) {
      const AcGePoint3d flat(q.x, q.y, 0.0);
      double param = 0.0;
      if (mFootprint.isClosed() && AcGePoint2d(q.x, q.y).isEqualTo(AcGePoint2d(first.x, first.y))) param = 0.0;
      else if (footprintPlan->getParamAtPoint(flat, param) != Acad::eOk) return false;
      params.append(param);
    }
    rvsfparts::PlanPieces pieces;
    if (!rvsfparts::splitPlan(*footprintPlan, params, pieces)) return false;
    const int count = part->numFitPoints();
    const AcGePoint3d middle = count > 2 ? part->fitPointAt(count / 2) : part->evalPoint(std::floor((count - 1) / 2.0));
    AcGePoint3d nearest = middle;
    mFootprint.getClosestPointTo(middle, nearest);
    // Two pieces come from a closed footprint, or from an open one split at one of its ends, and
    // the one nearer the part's middle is taken. Three come from an open footprint split at two
    // inner points: splits at 2 and 4 of 6 give 0-2, 2-4 and 4-6, and the part faces the middle
    // one.
    if (pieces.size() == 1) {
      upper = std::move(pieces[0]);
    } else if (pieces.size() == 2) {
      const bool second = rvsfparts::planDistance(*pieces[1], nearest) < rvsfparts::planDistance(*pieces[0], nearest);
      upper = std::move(pieces[second ? 1 : 0]);
    } else if (pieces.size() == 3) {
      upper = std::move(pieces[1]);
    } else {
      return false;
    }
  }
  RvDb3dPolyline partLine(1.0, 0.0);
  convertGeToDbPolyline(*part, &partLine);
  std::unique_ptr<AcDbPolyline> lower = rvsfparts::openPlanCopy(*partLine.polyline());
  AcGePoint3dArray touching;
  if (lower->numVerts() > 1 &&
      lower->intersectWith(footprintPlan, AcDb::kOnBothOperands, AcGePlane::kXYPlane, touching) == Acad::eOk &&
      !touching.isEmpty()) {
    lower->setPointAt(0, AcGePoint2d(part->startPoint().x, part->startPoint().y));
    lower->setPointAt(lower->numVerts() - 1, AcGePoint2d(part->endPoint().x, part->endPoint().y));
  }
  AcArray<void*> longLines, shortLines, regions;
  AcArray<int> flags;
  int division = 0;
  RvMtSlope::calculate(upper.get(), lower.get(), mSet.slopeShadingStep, longLines, shortLines, regions, division, flags,
                       side, longLength, rvsfparts::kPercentMethod, shortLength, rvsfparts::kPercentMethod,
                       rvsfparts::kShadeDeadMethod, rvsfparts::kStrokeCoefficient, rvsfparts::kSlopeOption);
  rvsfparts::appendLines(longLines, segments);
  rvsfparts::appendLines(shortLines, segments);
  // The regions are not used here, but they are freed here like the lines.
  for (void* region : regions) delete static_cast<AcDbPolyline*>(region);
  return true;
}

// Adds one boundary and returns 1, or returns 0 without lines or a base. A closed footprint graded
// inwards is bounded by the base itself, and one with a single daylight line by that line.
// Otherwise the outline is stitched from the lines and the stretches of base between them.
int RvDbGradeNew::getBoundaries(const AcGePolyline3d* base, const std::vector<const AcGePolyline3d*>& lines,
                                PolylineList& boundaries) const {
  if (lines.empty() || base == nullptr) return 0;
  const bool closed = mFootprint.isClosed();
  const bool inside =
      (mSet.clockWise == 1 && mSet.gradeSide == kSideRight) || (mSet.clockWise == 2 && mSet.gradeSide == kSideLeft);
  if (closed && inside) {
    boundaries.emplace_back(new AcGePolyline3d(*base));
    return 1;
  }
  if (closed && lines.size() == 1) {
    boundaries.emplace_back(new AcGePolyline3d(*lines.front()));
    return 1;
  }
  // Copies running along the base, in the order of their first points along it.
  struct Oriented {
    AcGePoint3dArray points;
    double start = 0.0, end = 0.0;
  };
  std::vector<Oriented> oriented;
  for (const AcGePolyline3d* line : lines) {
    Oriented o;
    for (int i = 0; i < line->numFitPoints(); ++i) o.points.append(line->fitPointAt(i));
    if (o.points.isEmpty()) continue;
    const double t0 = rvsfparts::planParamOn(*base, o.points.first());
    const double t1 = rvsfparts::planParamOn(*base, o.points.last());
    bool reverse = !closed && t1 <= t0;
    // On a closed base the parameter drops once where a line passes the seam, so a single decrease
    // is allowed. On a base of four segments, 2.5, 3.5, 0.5, 1.5 drops once and is kept; the same
    // line backwards drops twice and is reversed.
    if (closed) {
      int decreases = 0;
      double previous = t0;
      for (int i = 1; i < o.points.length(); ++i) {
        const double t = rvsfparts::planParamOn(*base, o.points[i]);
        if (t < previous) ++decreases;
        previous = t;
      }
      reverse = decreases > 1;
    }
    if (reverse) o.points.reverse();
    // Measured again because the reversal exchanges the ends.
    o.start = rvsfparts::planParamOn(*base, o.points.first());
    o.end = rvsfparts::planParamOn(*base, o.points.last());
    oriented.push_back(std::move(o));
  }
  // The stitching below walks the base once, forwards, so the lines must come in ascending order
  // of start.
  for (size_t i = 0; i < oriented.size(); ++i)
    for (size_t k = i + 1; k < oriented.size(); ++k)
      if (oriented[k].start < oriented[i].start) std::swap(oriented[k], oriented[i]);
  const int baseCount = base->numFitPoints();
  AcGePoint3dArray outline;
  double f = 0.0;
  bool tail = true;
  if (closed && !oriented.empty() && oriented.back().end > 0.0 && oriented.back().end <= oriented.front().start) {
    f = oriented.back().end;
    tail = false;
  }
  for (const Oriented& o : oriented) {
    // Adds the base vertices after f up to the line's start: from 2.3 to 4.6 these are 3 and 4.
    const int from = static_cast<int>(std::floor(f)), to = static_cast<int>(std::floor(o.start));
    if (from != to)
      for (int v = from + 1; v <= to && v < baseCount; ++v) outline.append(base->fitPointAt(v));
    outline.append(o.points);
    f = o.end;
  }
  if (tail)
    for (int v = static_cast<int>(std::floor(f)) + 1; v <= baseCount - 2; ++v) outline.append(base->fitPointAt(v));
  // Over an open footprint the outline returns along the whole base to its first vertex. The tail
  // above therefore stops one vertex short, as the last vertex is added here.
  if (!closed)
    for (int v = baseCount - 1; v >= 0; --v) outline.append(base->fitPointAt(v));
  boundaries.emplace_back(new AcGePolyline3d(outline));
  return 1;
}
