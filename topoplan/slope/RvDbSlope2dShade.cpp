// The slope's hachure computation: the checks and thinning of both lines, then build method 0 (the
// numerics module's slope calculation, its long lines sorted, fans thinned and lines at crest vertices
// laid again) or build method 1 (hachures along the normals of a middle line between crest and toe, at a
// fixed step along the crest), and the fill regions of either.
#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "RvDbSlope2d.h"
#include "RvMtSlope.h"
#include "RvTcSlopeFiling.h"
#include "RvTcSlopeLines.h"
#include "acutads.h"
#include "dbapserv.h"
#include "dbents.h"
#include "gearc3d.h"
#include "genurb3d.h"
#include "geray3d.h"
#include "rvobServices.h"

namespace {

constexpr double kShadeTiny = 1e-10;
constexpr double kShadePi = 3.141592653589793;
// A failed closest-point query counts as this far from the crest.
constexpr double kShadeFar = 1e10;
// The distance within which a crest vertex is the one a line starts at.
constexpr double kShadeVertexReach = 0.001;
// More stations than any drawing shows: a spacing this fine for the crest's length is refused.
constexpr double kShadeMaxStations = 1e6;

// Raised when the computation cannot go on; the result is then marked invalid.
struct ShadeFailure : std::runtime_error {
  ShadeFailure() : std::runtime_error("slope shade") {}
};

AcGePoint3d shadePlan(const AcGePoint3d& p) { return AcGePoint3d(p.x, p.y, 0.0); }

// The lines a calculation returned, deleted with the holder.
struct ShadeLines {
  AcArray<void*> items;
  ShadeLines() = default;
  ShadeLines(const ShadeLines&) = delete;
  ShadeLines& operator=(const ShadeLines&) = delete;
  ~ShadeLines() { RvDbSlope2d::CleanArray(items); }
};

struct ShadeLine {
  AcGePoint3d start, end;
  double key = 0.0;
};

std::vector<ShadeLine> shadeLinesOf(const AcArray<void*>& lines) {
  std::vector<ShadeLine> out;
  for (int i = 0; i < lines.length(); ++i) {
    const auto* line = static_cast<const AcDbLine*>(lines[i]);
    if (line != nullptr) out.push_back({line->startPoint(), line->endPoint(), 0.0});
  }
  return out;
}

// The segments of a polyline's plan form as curves at elevation 0, in order; other kinds are left out.
struct ShadeCurves {
  std::vector<std::unique_ptr<AcGeCurve3d>> owned;
  AcArray<void*> list;
  explicit ShadeCurves(const AcDbPolyline& plan) {
    const unsigned int n = plan.numVerts();
    for (unsigned int i = 0; i + 1 < n; ++i) {
      if (plan.segType(i) == AcDbPolyline::kLine) {
        auto line = std::make_unique<AcGeLineSeg3d>();
        plan.getLineSegAt(i, *line);
        owned.push_back(std::move(line));
      } else if (plan.segType(i) == AcDbPolyline::kArc) {
        AcGeCircArc3d arc;
        plan.getArcSegAt(i, arc);
        // In the three-point form its parameters start at 0 from its start point.
        const AcGePoint3d middle = arc.evalPoint(0.5 * (arc.startAng() + arc.endAng()));
        owned.push_back(std::make_unique<AcGeCircArc3d>(arc.startPoint(), middle, arc.endPoint()));
      } else {
        continue;
      }
      list.append(owned.back().get());
    }
  }
};

// The closest meeting of a ray from `from` along `direction` with the curves, or false.
bool shadeMeet(const ShadeCurves& curves, const AcGePoint3d& from, const AcGeVector3d& direction, AcGePoint3d& met,
               int skipTouching = 0) {
  if (direction.isZeroLength()) return false;
  const AcGeRay3d ray(from, direction);
  return RvDbSlope2d::intersectContourWithLinearClosest(curves.list, ray, met, skipTouching) != 0;
}

// The direction of segment `segment` of a plan polyline at its start (atStart) or its end: a straight
// segment's direction, an arc's direction of travel there; zero for another kind.
AcGeVector3d shadeSegmentDirection(const AcDbPolyline& plan, int segment, bool atStart) {
  if (segment < 0 || segment + 1 >= static_cast<int>(plan.numVerts())) return AcGeVector3d(0, 0, 0);
  const auto index = static_cast<unsigned int>(segment);
  if (plan.segType(index) == AcDbPolyline::kLine) {
    AcGeLineSeg3d line;
    plan.getLineSegAt(index, line);
    return (line.endPoint() - line.startPoint()).normal();
  }
  if (plan.segType(index) != AcDbPolyline::kArc) return AcGeVector3d(0, 0, 0);
  AcGeCircArc3d arc;
  plan.getArcSegAt(index, arc);
  double bulge = 0.0;
  plan.getBulgeAt(index, bulge);
  AcGePoint3d at;
  plan.getPointAt(atStart ? index : index + 1, at);
  // Counter-clockwise arcs (positive bulge) turn left about +Z.
  const AcGeVector3d radial = at - arc.center();
  const AcGeVector3d along = AcGeVector3d::kZAxis.crossProduct(radial);
  return (bulge >= 0.0 ? along : -along).normal();
}

double shadeAngle(const AcGeVector3d& v) {
  double a = std::atan2(v.y, v.x);
  if (a < 0.0) a += 2.0 * kShadePi;
  return a;
}

// The crest vertex at a plan point, or -1.
int shadeVertexAt(const RvDb3dPolyline& crest, const AcGePoint3d& point) {
  const AcGePoint2d plan(point.x, point.y);
  for (int j = 0; j < crest.numVerts(); ++j) {
    const AcGePoint3d v = rvtcslope::vertexAt(crest, j);
    if (AcGePoint2d(v.x, v.y).isEqualTo(plan)) return j;
  }
  return -1;
}

// The meeting of a segment with the toe extended beyond its ends (the segment not extended) nearest to
// `from`; false when there is none.
bool shadeMeetExtendedToe(const AcDbPolyline& toe, const AcGePoint3d& from, const AcGePoint3d& to, AcGePoint3d& met) {
  const AcGeLineSeg3d segment(shadePlan(from), shadePlan(to));
  const ShadeCurves curves(toe);
  bool found = false;
  auto take = [&](const AcGePoint3d& p) {
    if (found && !(p.distanceTo(from) < met.distanceTo(from))) return;
    met = p;
    found = true;
  };
  for (int i = 0; i < curves.list.length(); ++i) {
    const auto* curve = static_cast<const AcGeCurve3d*>(curves.list[i]);
    AcGePoint3d p, q;
    int count = 0;
    if (curve->type() == AcGe::kLineSeg3d) {
      if (static_cast<const AcGeLineSeg3d*>(curve)->intersectWith(segment, p)) take(p);
    } else if (static_cast<const AcGeCircArc3d*>(curve)->intersectWith(segment, count, p, q)) {
      if (count >= 1) take(p);
      if (count == 2) take(q);
    }
  }
  // Beyond each end, along the toe's direction there.
  const int n = static_cast<int>(toe.numVerts());
  if (n >= 2) {
    AcGePoint3d first, last;
    toe.getPointAt(0, first);
    toe.getPointAt(static_cast<unsigned int>(n - 1), last);
    const AcGeVector3d back = -shadeSegmentDirection(toe, 0, true), ahead = shadeSegmentDirection(toe, n - 2, false);
    AcGePoint3d p;
    if (!back.isZeroLength() && AcGeRay3d(shadePlan(first), back).intersectWith(segment, p)) take(p);
    if (!ahead.isZeroLength() && AcGeRay3d(shadePlan(last), ahead).intersectWith(segment, p)) take(p);
  }
  return found;
}

RvDb3dPolyline shadeReversed(const RvDb3dPolyline& polyline) {
  RvDb3dPolyline reversed;
  const int n = polyline.numVerts();
  for (int i = n - 1; i >= 0; --i) {
    // The segment from vertex i back to vertex i - 1 is the arc of segment i - 1 the other way.
    const double bulge = i > 0 ? -rvtcslope::bulgeAt(polyline, i - 1) : 0.0;
    reversed.addVertexAt(reversed.numVerts(), rvtcslope::vertexAt(polyline, i), bulge);
  }
  return reversed;
}

}  // namespace

void RvDbSlope2d::keepRegions(AcArray<void*>& regions) {
  for (int i = 0; i < regions.length(); ++i) {
    std::unique_ptr<AcDbPolyline> region(static_cast<AcDbPolyline*>(regions[i]));
    if (!region) continue;
    rvtcslopefile::cleanRegion(*region);
    if (region->numVerts() > 1) mResult->fillRegions.push_back(std::move(region));
  }
  regions.setLogicalLength(0);
}

void RvDbSlope2d::calculateModelShade() {
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  const double scale = rvobGetOutputScale(working) * linetypeScale();
  const double shortWeight = static_cast<int>(getLineWeightValue(mSettings.lineWeightShort)) / 100.0;
  Result& result = *mResult;
  // Lines of fewer than two vertices give nothing to hachure: the earlier lists stay, not as a result.
  if (mCrest.numVerts() < 2 || mToe.numVerts() < 2) {
    result.shadeValid = 0;
    return;
  }
  result.shadeValid = 1;
  const AcDbPolyline& crestPlan = *mCrest.polyline();
  const AcDbPolyline& toePlan = *mToe.polyline();
  const ACHAR* crossing = nullptr;
  if (IsCrossing(crestPlan, toePlan) != 0) {
    crossing = u"\nПересечение бровки и подошвы...";
  } else if (IsSelfCrossing(crestPlan) != 0) {
    crossing = u"\nСамопересечение бровки...";
  } else if (IsSelfCrossing(toePlan) != 0) {
    crossing = u"\nСамопересечение подошвы...";
  }
  if (crossing != nullptr) {
    acutPrintf(crossing);
    result.shadeValid = 0;
    result.shadeCrossing = 1;
    return;
  }
  try {
    RvDb3dPolyline crest, toe;
    weed(mCrest, crest, mSettings.weedAngle);
    weed(mToe, toe, mSettings.weedAngle);
    result.empty();
    result.shadeValid = 1;
    result.weededCrest.reset(AcDbPolyline::cast(crest.polyline()->clone()));
    if (!result.weededCrest) result.weededCrest = std::make_unique<AcDbPolyline>();
    if (mSettings.buildMethod == kBuildCalculated) {
      shadeCalculated(crest, toe, scale, shortWeight);
    } else if (mSettings.buildMethod == kBuildNormals) {
      shadeNormals(crest, scale, shortWeight);
    }
  } catch (...) { result.shadeValid = 0; }
}

// ---- build method 0 ----

namespace {

// The calculation's lengths from the settings (scaled, or a negative percentage with its method plus 1
// as the mode) and the code of the pattern (negative for a backward shade).
struct ShadeCalcInput {
  double longLength = 0.0, shortLength = 0.0;
  int longMode = 0, shortMode = 0;
  int code = 2;
};

ShadeCalcInput shadeCalcInput(const RvTcSlopeSettings& s, double scale, double shortWeight) {
  const auto lengthAndMode = [&](double length, int method, double& out, int& mode) {
    if (length >= 0.0) {
      out = length > 0.0 ? length * scale : 0.0;
      mode = 0;
    } else {
      out = length;
      mode = method + 1;
    }
  };
  ShadeCalcInput in;
  lengthAndMode(s.lengthLong, s.percentMethodLong, in.longLength, in.longMode);
  lengthAndMode(s.lengthShort, s.percentMethodShort, in.shortLength, in.shortMode);
  switch (s.slopeType) {
    case RvDbSlope2d::kSlopeDashDot:
      if (in.shortLength > 0.0) in.shortLength += 2.0 * shortWeight;
      break;
    case RvDbSlope2d::kSlopeLongOnly:
      in.code = 1;
      in.shortLength = 0.0;
      in.shortMode = 0;
      break;
    case RvDbSlope2d::kSlopeLongTwoShort: in.code = 3; break;
    default: break;
  }
  if (s.shadeDirection == RvDbSlope2d::kShadeBackward) in.code = -in.code;
  return in;
}

// The plan distance from a point to the crest, with the crest's closest point; kShadeFar when the query
// fails.
double shadeCrestDistance(const RvDb3dPolyline& crest, const AcGePoint3d& p, AcGePoint3d& closest) {
  if (crest.getClosestPointTo(shadePlan(p), closest) != Acad::eOk) return kShadeFar;
  return shadePlan(p).distanceTo(shadePlan(closest));
}

// The ends of each long line: the one nearer the crest, the other one, and the crest's closest point to
// the nearer one.
struct ShadeLineEnds {
  std::vector<AcGePoint3d> nearEnd, farEnd, nearOnCrest;
};

// Sorts the long lines along the crest by the parameter of the crest point nearest to the nearer end of
// each line (a stable sort), and gives their ends.
ShadeLineEnds shadeSortAlongCrest(const RvDb3dPolyline& crest, std::vector<ShadeLine>& lines) {
  for (ShadeLine& line : lines) {
    AcGePoint3d atStart, atEnd;
    const double fromStart = shadeCrestDistance(crest, line.start, atStart);
    const double fromEnd = shadeCrestDistance(crest, line.end, atEnd);
    double param = 0.0;
    crest.getParamAtPoint(fromStart <= fromEnd ? atStart : atEnd, param);
    line.key = param;
  }
  std::stable_sort(lines.begin(), lines.end(), [](const ShadeLine& a, const ShadeLine& b) { return a.key < b.key; });
  ShadeLineEnds ends;
  for (const ShadeLine& line : lines) {
    AcGePoint3d atStart, atEnd;
    const bool startNearer =
        shadeCrestDistance(crest, line.start, atStart) <= shadeCrestDistance(crest, line.end, atEnd);
    ends.nearEnd.push_back(startNearer ? line.start : line.end);
    ends.farEnd.push_back(startNearer ? line.end : line.start);
    ends.nearOnCrest.push_back(startNearer ? atStart : atEnd);
  }
  return ends;
}

// Fans: in each run of lines from one point, the lines that leave a crest vertex along the normal of a
// crest segment there go (the last run is not examined).
void shadeDropFanNormals(const RvDb3dPolyline& crest, const ShadeLineEnds& ends, std::vector<ShadeLine>& lines) {
  const AcDbPolyline& crestPlan = *crest.polyline();
  std::vector<bool> removed(lines.size(), false);
  const auto examineRun = [&](size_t from, size_t to) {
    for (size_t i = from; i <= to; ++i) {
      int vertex = -1;
      for (int j = 0; j < crest.numVerts() && vertex < 0; ++j)
        if (shadePlan(rvtcslope::vertexAt(crest, j)).distanceTo(shadePlan(ends.nearOnCrest[i])) <= kShadeVertexReach)
          vertex = j;
      if (vertex < 0) continue;
      const AcGeVector3d direction = ends.farEnd[i] - ends.nearEnd[i];
      const AcGeVector3d starting = shadeSegmentDirection(crestPlan, vertex, true);
      const AcGeVector3d ending = shadeSegmentDirection(crestPlan, vertex - 1, false);
      if ((!starting.isZeroLength() && direction.isPerpendicularTo(starting)) ||
          (!ending.isZeroLength() && direction.isPerpendicularTo(ending)))
        removed[i] = true;
    }
  };
  size_t runStart = 0;
  for (size_t k = 1; k + 2 <= lines.size(); ++k) {
    if (ends.nearEnd[k].isEqualTo(ends.nearEnd[k - 1])) continue;
    examineRun(runStart, k - 1);
    runStart = k;
  }
  std::vector<ShadeLine> kept;
  for (size_t i = 0; i < lines.size(); ++i)
    if (!removed[i]) kept.push_back(lines[i]);
  lines = std::move(kept);
}

// Lines hanging from a crest vertex (but the first line, and those of the long length) are laid again
// at the long length across the crest's direction there, and cut at the toe extended.
void shadeRelayVertexLines(const RvDb3dPolyline& crest, const RvDb3dPolyline& toe, double lengthLong,
                           std::vector<ShadeLine>& lines) {
  const AcDbPolyline& crestPlan = *crest.polyline();
  for (size_t i = 1; i < lines.size(); ++i) {
    ShadeLine& line = lines[i];
    if (std::fabs(line.start.distanceTo(line.end) - lengthLong) <= kShadeTiny) continue;
    const int vertex = shadeVertexAt(crest, line.end);
    if (vertex < 0) continue;
    AcGeVector3d d = shadeSegmentDirection(crestPlan, vertex, true);
    if (d.isZeroLength() && vertex + 1 < crest.numVerts())
      d = shadePlan(rvtcslope::vertexAt(crest, vertex + 1)) - shadePlan(rvtcslope::vertexAt(crest, vertex));
    const AcGeVector3d u = shadePlan(line.start) - shadePlan(line.end);
    if (d.isZeroLength() || u.isZeroLength()) continue;
    const double sine = std::sin(u.angleTo(d));
    // Along the crest there is no length across it to lay.
    if (std::fabs(sine) <= kShadeTiny) continue;
    line.start = line.end + u.normal() * (lengthLong / sine);
    AcGePoint3d met;
    if (shadeMeetExtendedToe(*toe.polyline(), line.end, line.start, met)) line.start = met;
  }
}

// The calculated short lines as the slope type draws them: a dash-dot slope's dashes shortened by the
// dot's room (the dot at the line's end when the line is of full length), another type's whole (none for
// long lines only).
void shadeCalculatedShorts(const std::vector<ShadeLine>& shortLines, const RvTcSlopeSettings& s, double scale,
                           double shortWeight, std::vector<AcGeLineSeg3d>& shortHachures, AcGePoint3dArray& dots) {
  if (s.slopeType == RvDbSlope2d::kSlopeLongOnly) return;
  if (s.slopeType != RvDbSlope2d::kSlopeDashDot) {
    for (const ShadeLine& line : shortLines) shortHachures.emplace_back(line.end, line.start);
    return;
  }
  for (const ShadeLine& line : shortLines) {
    double full = scale * s.lengthShort, dash = full - 2.0 * shortWeight * scale;
    const double length = line.start.distanceTo(line.end);
    if (length <= 0.0) continue;
    const AcGeVector3d r = (line.end - line.start) / length;
    if (s.lengthShort < 0.0) {
      full = length;
      dash = std::fabs(length - 2.0 * shortWeight);
    }
    const double drawn = length < full ? std::min(length, dash) : dash;
    if (drawn > kShadeTiny) shortHachures.emplace_back(line.start, line.start + r * drawn);
    if (length >= full) dots.append(line.end);
  }
}

}  // namespace

void RvDbSlope2d::shadeCalculated(const RvDb3dPolyline& crest, const RvDb3dPolyline& toe, double scale,
                                  double shortWeight) {
  const RvTcSlopeSettings& s = mSettings;
  Result& result = *mResult;
  const ShadeCalcInput in = shadeCalcInput(s, scale, shortWeight);
  ShadeLines longs, shorts, regions;
  int division = 0;
  AcArray<int> flags;
  const int status = RvMtSlope::calculate(crest.polyline(), toe.polyline(), scale * s.stepShading, longs.items,
                                          shorts.items, regions.items, division, flags, in.code, in.longLength,
                                          in.longMode, in.shortLength, in.shortMode, s.shadeDeadMethod, 1.0, 0);
  if (status != 0) {
    result.shadeValid = 0;
    acutPrintf(u"\nОшибка расчета откоса. Код ошибки: %d", status);
    return;
  }
  std::vector<ShadeLine> lines = shadeLinesOf(longs.items);
  if (s.lengthLong > 0.0 && crest.numVerts() > 1) {
    const ShadeLineEnds ends = shadeSortAlongCrest(crest, lines);
    shadeDropFanNormals(crest, ends, lines);
    shadeRelayVertexLines(crest, toe, s.lengthLong, lines);
  }
  for (const ShadeLine& line : lines) result.longHachures.emplace_back(line.end, line.start);
  shadeCalculatedShorts(shadeLinesOf(shorts.items), s, scale, shortWeight, result.shortHachures, result.dots);
  keepRegions(regions.items);
}

// ---- build method 1 ----

namespace {

// The toe, running as the crest does: reversed when its last vertex lies nearer the crest's first.
void shadeFacingToe(const RvDb3dPolyline& crest, const RvDb3dPolyline& given, RvDb3dPolyline& toe) {
  const AcGePoint3d crestFirst = shadePlan(rvtcslope::vertexAt(crest, 0));
  toe.loadData(&given);
  if (crestFirst.distanceTo(shadePlan(rvtcslope::vertexAt(toe, 0))) >
      crestFirst.distanceTo(shadePlan(rvtcslope::vertexAt(toe, toe.numVerts() - 1)))) {
    const RvDb3dPolyline reversed = shadeReversed(given);
    toe.loadData(&reversed);
  }
}

// The side: the toe lies to the right of the crest's direction (1) unless a closed crest turns the other
// way about a toe outside it, or the same way about one inside (-1).
double shadeSide(const RvDb3dPolyline& crest, const RvDb3dPolyline& toe, bool closedCrest) {
  if (!closedCrest) return 1.0;
  const int n = crest.numVerts();
  double turning = 0.0;
  for (int j = 1; j + 1 < n; ++j) {
    const AcGePoint3d before = rvtcslope::vertexAt(crest, j - 1), at = rvtcslope::vertexAt(crest, j);
    const AcGePoint3d after = rvtcslope::vertexAt(crest, j + 1 == n - 1 ? 0 : j + 1);
    const AcGeVector3d in = at - before, out = after - at;
    if (in.isZeroLength() || out.isZeroLength()) continue;
    turning += in.x * out.y - in.y * out.x;
  }
  double toeArea = 0.0, crestArea = 0.0;
  toe.getArea(toeArea);
  crest.getArea(crestArea);
  return (toeArea - crestArea) * turning < 0.0 ? -1.0 : 1.0;
}

// The normal at inner crest vertex k (the one before it `previous`), along the turned sum of the segment
// directions to where it meets the toe; where it meets the toe only touching, half that far, or up to
// the chord of the neighbouring vertices where the crest turns back. False when it does not meet the toe.
bool shadeInnerNormal(const RvDb3dPolyline& crest, const ShadeCurves& toeCurves, int k, int previous, double side,
                      AcGeLineSeg3d& normal) {
  const AcDbPolyline& crestPlan = *crest.polyline();
  const AcGePoint3d vertex = shadePlan(rvtcslope::vertexAt(crest, k));
  const AcGeVector3d a = shadeSegmentDirection(crestPlan, k, true);
  const AcGeVector3d b = shadeSegmentDirection(crestPlan, previous, false);
  const AcGeVector3d along = -side * (a + b).perpVector();
  AcGePoint3d met;
  if (shadeMeet(toeCurves, vertex, along, met)) {
    normal = AcGeLineSeg3d(vertex, met);
    return true;
  }
  if (!shadeMeet(toeCurves, vertex, along, met, 1)) return false;
  const AcGePoint3d before = shadePlan(rvtcslope::vertexAt(crest, previous)),
                    after = shadePlan(rvtcslope::vertexAt(crest, k + 1));
  const double first = shadeAngle(vertex - before), second = shadeAngle(after - vertex);
  AcGePoint3d end = vertex + (met - vertex) * 0.5;
  if (first > second || second - first > kShadePi) {
    AcGePoint3d cut;
    if (AcGeLineSeg3d(vertex, met).intersectWith(AcGeLineSeg3d(before, after), cut)) end = cut;
  }
  normal = AcGeLineSeg3d(vertex, end);
  return true;
}

// The vertex normals from the crest to the toe (a closed crest's last vertex, its first again, left out);
// the ends of an open crest go to the toe's ends. Normals that cross are cut back where they meet.
std::vector<AcGeLineSeg3d> shadeVertexNormals(const RvDb3dPolyline& crest, const RvDb3dPolyline& toe,
                                              const ShadeCurves& toeCurves, bool closedCrest, double side) {
  const int n = crest.numVerts();
  const AcGePoint3d toeFirst = shadePlan(rvtcslope::vertexAt(toe, 0)),
                    toeLast = shadePlan(rvtcslope::vertexAt(toe, toe.numVerts() - 1));
  std::vector<AcGeLineSeg3d> normals;
  const int lastVertex = closedCrest ? n - 2 : n - 1;
  for (int k = 0; k <= lastVertex; ++k) {
    if (!closedCrest && (k == 0 || k == n - 1)) {
      normals.emplace_back(shadePlan(rvtcslope::vertexAt(crest, k)), k == 0 ? toeFirst : toeLast);
      continue;
    }
    AcGeLineSeg3d normal;
    if (shadeInnerNormal(crest, toeCurves, k, k == 0 ? n - 2 : k - 1, side, normal)) normals.push_back(normal);
  }
  for (size_t m = 0; m < normals.size(); ++m) {
    for (size_t l = 0; l < normals.size(); ++l) {
      if (l == m || normals[m].length() <= kShadeTiny || normals[l].length() <= kShadeTiny) continue;
      AcGePoint3d met;
      if (normals[m].intersectWith(normals[l], met)) normals[m].set(normals[m].startPoint(), met);
    }
  }
  return normals;
}

// The middle line through the middles of the normals (for a closed crest closed, with the tangent across
// the first middle), raised to degree 3; its parameter range and the parameters of the middles on it.
struct ShadeMiddle {
  std::unique_ptr<AcGeNurbCurve3d> curve;
  AcGeInterval range;
  std::vector<double> fitParams;
};

ShadeMiddle shadeMiddleLine(const std::vector<AcGeLineSeg3d>& normals, bool closedCrest, double side,
                            const AcGePoint3d& crestFirst) {
  AcGePoint3dArray fit;
  for (const AcGeLineSeg3d& normal : normals) fit.append(normal.midPoint());
  if (fit.length() < 2) throw ShadeFailure();
  ShadeMiddle middle;
  if (closedCrest) {
    fit.append(fit[0]);
    const AcGeVector3d tangent = side * (fit[0] - crestFirst).perpVector().normal();
    middle.curve = std::make_unique<AcGeNurbCurve3d>(fit, tangent, tangent, true, true, AcGeContext::gTol);
  } else {
    middle.curve = std::make_unique<AcGeNurbCurve3d>(fit, AcGeContext::gTol);
  }
  if (middle.curve->isNull()) throw ShadeFailure();
  middle.curve->elevateDegree(3);
  middle.curve->getInterval(middle.range);
  for (int i = 0; i < fit.length(); ++i) middle.fitParams.push_back(middle.curve->paramOf(fit[i]));
  return middle;
}

// Stations at the step evenly along the whole crest (the remainder of each segment carried into the
// next), each paired with where its ray towards the middle line (at the parameter between the middles of
// the segment's normals) meets the toe.
std::vector<AcGeLineSeg3d> shadeStationPairs(const ShadeCurves& crestCurves, const ShadeCurves& toeCurves,
                                             const ShadeMiddle& middle, double step) {
  const std::vector<double>& fitParams = middle.fitParams;
  const double upper = middle.range.upperBound();
  std::vector<AcGeLineSeg3d> pairs;
  double carry = 0.0;
  for (int m = 0; m < crestCurves.list.length(); ++m) {
    const auto* curve = static_cast<const AcGeCurve3d*>(crestCurves.list[m]);
    AcGeInterval interval;
    curve->getInterval(interval);
    const double length = curve->length(), lower = interval.lowerBound(), span = interval.length();
    if (length - carry < 0.0) {
      carry -= length;
      continue;
    }
    const double count = std::floor((length - carry) / step);
    const double tm = static_cast<size_t>(m) < fitParams.size() ? fitParams[static_cast<size_t>(m)] : upper;
    double tn = static_cast<size_t>(m + 1) < fitParams.size() ? fitParams[static_cast<size_t>(m + 1)] : upper;
    if (std::fabs(tn) < kShadeTiny) tn = upper;
    for (double i = 0.0; i <= count; i += 1.0) {
      const double p = curve->paramAtLength(lower, carry + i * step);
      const AcGePoint3d station = shadePlan(curve->evalPoint(p));
      const double t = tm + (tn - tm) * (span > 0.0 ? (p - lower) / span : 0.0);
      const AcGePoint3d toward = shadePlan(middle.curve->evalPoint(t));
      AcGePoint3d met;
      if (shadeMeet(toeCurves, station, toward - station, met)) pairs.emplace_back(station, shadePlan(met));
    }
    carry = carry + (count + 1.0) * step - length;
  }
  return pairs;
}

// Where the hachures of build method 1 go.
struct ShadeHachures {
  std::vector<AcGeLineSeg3d>& longs;
  std::vector<AcGeLineSeg3d>& shorts;
  AcGePoint3dArray& dots;
};

// A hachure from the pair's start towards its end, of the length; none of no length.
void shadeHachure(std::vector<AcGeLineSeg3d>& into, const AcGeLineSeg3d& pair, double length) {
  if (length <= kShadeTiny) return;
  const AcGeVector3d r = (pair.endPoint() - pair.startPoint()).normal();
  into.emplace_back(pair.startPoint(), pair.startPoint() + r * length);
}

// The pattern of the slope type along the pairs: long and short hachures by turns (one long to two short
// for that type), a dash-dot slope's short ones shortened by the dot's room with the dot beyond, long
// lines only whole.
void shadeNormalsPattern(const std::vector<AcGeLineSeg3d>& pairs, const RvTcSlopeSettings& s, double scale,
                         double shortWeight, ShadeHachures out) {
  const double longLength = s.lengthLong > 1.0 ? scale * s.lengthLong : scale;
  const double shortLength = scale * s.lengthShort;
  const double dottedLength = s.lengthShort > 1.0 ? scale * s.lengthShort : scale;
  for (size_t i = 0; i < pairs.size(); ++i) {
    const AcGeLineSeg3d& pair = pairs[i];
    const double a = pair.length();
    const auto addLong = [&] {
      if (a > kShadeTiny) shadeHachure(out.longs, pair, std::min(a, longLength));
    };
    const auto addShort = [&] { shadeHachure(out.shorts, pair, std::min(a, shortLength)); };
    switch (s.slopeType) {
      case RvDbSlope2d::kSlopeLongShort:
        if (i % 2 == 1) addLong();
        else addShort();
        break;
      case RvDbSlope2d::kSlopeDashDot: {
        if (i % 2 == 1) {
          addLong();
          break;
        }
        const double l = std::min(a, dottedLength), dash = l - 2.0 * shortWeight;
        if (dash <= kShadeTiny) break;
        shadeHachure(out.shorts, pair, dash);
        out.dots.append(pair.startPoint() + (pair.endPoint() - pair.startPoint()).normal() * l);
        break;
      }
      case RvDbSlope2d::kSlopeLongOnly: out.longs.push_back(pair); break;
      case RvDbSlope2d::kSlopeLongTwoShort:
        if (i % 3 == 0) addLong();
        else addShort();
        break;
      default: break;
    }
  }
}

}  // namespace

void RvDbSlope2d::shadeNormals(const RvDb3dPolyline& crest, double scale, double shortWeight) {
  const RvTcSlopeSettings& s = mSettings;
  Result& result = *mResult;
  const int n = crest.numVerts();
  const AcGePoint3d crestFirst = shadePlan(rvtcslope::vertexAt(crest, 0)),
                    crestLast = shadePlan(rvtcslope::vertexAt(crest, n - 1));
  RvDb3dPolyline toe;
  shadeFacingToe(crest, mToe, toe);
  const bool closedCrest = crestFirst.isEqualTo(crestLast);
  const ShadeCurves crestCurves(*crest.polyline()), toeCurves(*toe.polyline());
  const AcGePoint3d toeFirst = shadePlan(rvtcslope::vertexAt(toe, 0)),
                    toeLast = shadePlan(rvtcslope::vertexAt(toe, toe.numVerts() - 1));

  const double side = shadeSide(crest, toe, closedCrest);
  const std::vector<AcGeLineSeg3d> normals = shadeVertexNormals(crest, toe, toeCurves, closedCrest, side);
  const ShadeMiddle middle = shadeMiddleLine(normals, closedCrest, side, crestFirst);
  const double step = scale * s.stepShading;
  if (!(step > kShadeTiny) || crest.length() / step > kShadeMaxStations) throw ShadeFailure();
  std::vector<AcGeLineSeg3d> pairs = shadeStationPairs(crestCurves, toeCurves, middle, step);
  if (!closedCrest && !pairs.empty()) pairs.erase(pairs.begin());
  shadeNormalsPattern(pairs, s, scale, shortWeight, {result.longHachures, result.shortHachures, result.dots});
  // The ends of an open slope are closed by full lines.
  if (!closedCrest && !toeFirst.isEqualTo(toeLast)) {
    result.longHachures.insert(result.longHachures.begin(), AcGeLineSeg3d(crestFirst, toeFirst));
    result.longHachures.emplace_back(crestLast, toeLast);
  }

  AcArray<int> flags;
  int division = 0;
  ShadeLines regions;
  if (RvMtSlope::buildRegions(mCrest.polyline(), mToe.polyline(), flags, division, regions.items) == 0) {
    acutPrintf(u"\nНе могу получить регионы двумерного откоса! ");
    return;
  }
  keepRegions(regions.items);
  result.shadeValid = 1;
}
