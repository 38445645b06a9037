// The grading computation: the footprint sampled segment by segment, each sample pushed out along the
// footprint's normal to the slope lines or the target line, corners filled by a mitre point or a fan,
// then the lines handed to the numerics module for loop removal, triangulation, surface intersection and
// hatching, and the outer boundary.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "RvDbGradeNew.h"
#include "RvGeSurface.h"
#include "RvMt3dGrade.h"
#include "RvMtGrade.h"
#include "RvMtMathematics.h"
#include "RvMtSurface.h"
#include "RvSfObjectsApp.h"
#include "dbpl.h"
#include "gearc3d.h"
#include "geplane.h"

namespace rvsfcalc {

constexpr double kCalcPi = 3.14159265358979323846;
// Lengths, elevation differences and cosines at most this small count as none.
constexpr double kCalcTiny = 1e-10;
// The surface target builds its slope lines this much higher than its slope heights, so that the slopes
// surely reach the ground; the heights are given back after the sampling.
constexpr double kSurfaceReach = 1.5;
// More samples than this on one segment are refused.
constexpr double kMostSamples = 1e6;
// The fan of a gap corner: rays at twelfths of the turn, the first and the last (the directions of the
// two segments themselves) left out.
constexpr int kFanParts = 12;
constexpr double kCalcTolerance = 0.00001;

AcGeVector3d planUnit(const AcGeVector3d& v) {
  const AcGeVector3d plan(v.x, v.y, 0.0);
  return plan.length() > kCalcTiny ? plan / plan.length() : AcGeVector3d(0.0, 0.0, 0.0);
}

AcGeVector3d rotated(const AcGeVector3d& v, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return AcGeVector3d(v.x * c - v.y * s, v.x * s + v.y * c, 0.0);
}

double planLength(const AcGeVector3d& v) { return std::hypot(v.x, v.y); }

// The host's angle of a plan vector in [0, 2 pi).
double planAngle(const AcGeVector3d& v) {
  double a = std::atan2(v.y, v.x);
  if (a < 0.0) a += 2.0 * kCalcPi;
  return a;
}

// The angle between two plan vectors, 0 to pi.
double angleBetween(const AcGeVector3d& v, const AcGeVector3d& w) {
  const double cross = v.x * w.y - v.y * w.x, dot = v.x * w.x + v.y * w.y;
  return std::fabs(std::atan2(cross, dot));
}

bool positiveFinite(double value) { return std::isfinite(value) && value > 0.0; }

void appendVertex(RvDb3dPolyline& line, const AcGePoint3d& point) { line.addVertexAt(line.numVerts(), point, 0.0); }

}  // namespace rvsfcalc

// One run of calculate: the working lines and what the samples carry from one to the next.
struct RvSfGradeRun {
  using PolylineList = RvDbGradeNew::PolylineList;

  RvDbGradeNew& grade;
  RvDbGradeNew::Settings& set;
  RvDbGradeNew::Results& results;
  double kf = 0.0, kc = 0.0;
  bool hasCut = false, hasFill = false;
  RvDb3dPolyline baseLine{1.0, 0.0}, cutLine{1.0, 0.0}, fillLine{1.0, 0.0}, targetLine{1.0, 0.0};
  std::vector<double> hitParams;
  std::vector<AcGePoint3d> hitPoints;
  AcGeVector3d prevCut, prevFill, prevTarget, firstNormal;
  bool haveFirstNormal = false;
  // Every daylight line found, for the boundary; owned by the result lists or by `owned`.
  std::vector<const AcGePolyline3d*> daylights;
  PolylineList owned;

  RvSfGradeRun(RvDbGradeNew& g) : grade(g), set(g.mSet), results(g.mResults) {}

  bool absoluteTarget() const {
    return set.gradeTarget == RvDbGradeNew::kTargetElevation &&
           set.targetElevationType == RvDbGradeNew::kElevationAbsolute;
  }
  bool contourFollowing() const {
    return set.gradeTarget == RvDbGradeNew::kTargetContour &&
           set.contourOutMode == RvDbGradeNew::kContourDaylightFollows;
  }
  bool contourSlopes() const {
    return set.gradeTarget == RvDbGradeNew::kTargetContour &&
           set.contourOutMode == RvDbGradeNew::kContourSlopesToContour && !set.contourId.isNull();
  }
  bool contourFill() const { return set.contourOutGradeType != RvDbGradeNew::kContourCut; }

  // The slope heights of step 4; false for a relative target of 0.
  bool setSlopeHeights();
  // The samples of one segment as fractions of it; false (nothing) for a segment that gives none, and
  // `refused` for one that would give too many.
  bool segmentSamples(int j, std::vector<double>& fractions, bool& refused) const;
  void sample(const AcGePoint3d& z, const AcGeVector3d& n);
  // The points of a mitre (b the unit bisector, scale 1 / cos of half the turn) or of one fan ray.
  void cornerPoint(const AcGePoint3d& z, const AcGeVector3d& b, double scale);
  void fillCorner(int index, const AcGePoint3d& z, const AcGeVector3d& w);
  bool contourHit(const AcGePoint3d& z, const AcGeVector3d& direction, AcGePoint3d& hit, double& param) const;
  // The contour crossing along the direction into the contour hits (none when the ray misses).
  void addContourHit(const AcGePoint3d& z, const AcGeVector3d& direction) {
    AcGePoint3d hit;
    double param = 0.0;
    if (!contourHit(z, direction, hit, param)) return;
    hitPoints.push_back(hit);
    hitParams.push_back(param);
  }
  // The plan distance to the contour along the direction; 0 when the ray misses.
  double contourDistance(const AcGePoint3d& z, const AcGeVector3d& direction) const {
    AcGePoint3d hit;
    double param = 0.0;
    return contourHit(z, direction, hit, param) ? std::hypot(hit.x - z.x, hit.y - z.y) : 0.0;
  }
  bool sampleFootprint();
  bool slopeSide(bool fill, const AcGePolyline3d& base, RvGeSurface& target, RvGeSurface& gradeSurface);
  bool absoluteDaylight(const AcGePolyline3d& base);
  bool contourDaylight(const AcGePolyline3d& base);
  void footprintSurface(const AcGePolyline3d& base);
  // Puts a copy of each line into the list.
  static void addCopies(const std::vector<const AcGePolyline3d*>& lines, PolylineList& list) {
    for (const AcGePolyline3d* line : lines) list.emplace_back(new AcGePolyline3d(*line));
  }
};

bool RvSfGradeRun::setSlopeHeights() {
  using G = RvDbGradeNew;
  double& cut = set.cutDeltaElevation;
  double& fill = set.fillDeltaElevation;
  switch (set.gradeTarget) {
    case G::kTargetSurface:
      if (cut != G::kNoSlopeHeight) cut *= rvsfcalc::kSurfaceReach;
      if (fill != G::kNoSlopeHeight) fill *= rvsfcalc::kSurfaceReach;
      return true;
    case G::kTargetElevation:
      if (set.targetElevationType == G::kElevationAbsolute) {
        cut = fill = G::kNoSlopeHeight;
      } else if (set.targetElevation > 0.0) {
        cut = std::fabs(set.targetElevation);
        fill = G::kNoSlopeHeight;
      } else if (set.targetElevation < 0.0) {
        cut = G::kNoSlopeHeight;
        fill = std::fabs(set.targetElevation);
      } else {
        return false;
      }
      return true;
    case G::kTargetDistance:
      if (set.targetDistanceType == G::kDistanceFill) {
        cut = G::kNoSlopeHeight;
        fill = set.targetDistance * kf;
      } else {
        cut = set.targetDistance * kc;
        fill = G::kNoSlopeHeight;
      }
      return true;
    case G::kTargetContour:
      if (set.contourOutMode == G::kContourDaylightFollows) {
        cut = fill = G::kNoSlopeHeight;
      } else if (contourFill()) {
        cut = G::kNoSlopeHeight;
        fill = 1.0;
      } else {
        cut = 1.0;
        fill = G::kNoSlopeHeight;
      }
      return true;
  }
  return true;
}

bool RvSfGradeRun::segmentSamples(int j, std::vector<double>& fractions, bool& refused) const {
  const RvDb3dPolyline& footprint = grade.mFootprint;
  double bulge = 0.0;
  footprint.getBulgeAt(j, bulge);
  double length = 0.0, step = set.stepLine;
  AcGePoint3d start, end;
  if (bulge != 0.0) {
    AcGeCircArc3d arc;
    if (footprint.getArcSegAt(j, arc) != Acad::eOk) return false;
    start = arc.startPoint();
    end = arc.endPoint();
    length = arc.length();
    step = set.stepArc;
  } else {
    AcGeLineSeg3d line;
    if (footprint.getLineSegAt(j, line) != Acad::eOk) return false;
    start = line.startPoint();
    end = line.endPoint();
    length = line.length();
  }
  if (start.isEqualTo(end) || !(length > rvsfcalc::kCalcTiny)) return false;
  const double count = length > step ? std::floor(length / step + 1.0) : 2.0;
  if (!(count <= rvsfcalc::kMostSamples)) {
    refused = true;
    return false;
  }
  const int n = static_cast<int>(count);
  fractions.clear();
  for (int k = 0; k < n; ++k) fractions.push_back(static_cast<double>(k) / (n - 1));
  if (!absoluteTarget()) return true;
  // A segment whose ends lie on both sides of the target elevation gets the crossing as a sample.
  const double t = set.targetElevation;
  const auto elevation = [&](double f) { return footprint.elevationAtParam(j + f); };
  for (double f : fractions)
    if (std::fabs(elevation(f) - t) <= rvsfcalc::kCalcTiny) return true;
  const double e0 = elevation(0.0), e1 = elevation(1.0);
  if (!(std::min(e0, e1) < t && t < std::max(e0, e1)) || std::fabs(e0 - e1) <= rvsfcalc::kCalcTiny) return true;
  const double crossing = (t - e0) / (e1 - e0);
  for (size_t i = 1; i < fractions.size(); ++i) {
    const double a = elevation(fractions[i - 1]), b = elevation(fractions[i]);
    if (std::min(a, b) < t && t < std::max(a, b)) {
      fractions.insert(fractions.begin() + static_cast<long>(i), crossing);
      break;
    }
  }
  return true;
}

bool RvSfGradeRun::contourHit(const AcGePoint3d& z, const AcGeVector3d& direction, AcGePoint3d& hit,
                              double& param) const {
  AcGePoint3d plan(z.x, z.y, 0.0);
  if (!grade.getContourProjectionByDirect(plan, direction, hit)) return false;
  const AcGePoint3d onPlan(hit.x, hit.y, 0.0);
  if (grade.mContour.getParamAtPoint(onPlan, param) != Acad::eOk) return false;
  hit = AcGePoint3d(hit.x, hit.y, grade.mContour.elevationAtParam(param));
  return true;
}

void RvSfGradeRun::sample(const AcGePoint3d& z, const AcGeVector3d& n) {
  if (absoluteTarget()) {
    const double t = set.targetElevation;
    const double h = std::fabs(t - z.z) * (t < z.z ? set.fillSlopeValue : set.cutSlopeValue);
    rvsfcalc::appendVertex(targetLine, AcGePoint3d(z.x + n.x * h, z.y + n.y * h, t));
    prevTarget = n * h;
    return;
  }
  if (contourFollowing()) {
    addContourHit(z, n);
    prevTarget = n;
    return;
  }
  AcGePoint3d cutPoint, fillPoint;
  if (contourSlopes()) {
    const double d = contourDistance(z, n);
    fillPoint = AcGePoint3d(z.x + n.x * d, z.y + n.y * d, z.z - d * kf);
    cutPoint = AcGePoint3d(z.x + n.x * d, z.y + n.y * d, z.z + d * kc);
    prevCut = prevFill = n * d;
  } else {
    const double cutRun = set.cutDeltaElevation * set.cutSlopeValue;
    const double fillRun = set.fillDeltaElevation * set.fillSlopeValue;
    cutPoint = AcGePoint3d(z.x + n.x * cutRun, z.y + n.y * cutRun, z.z + set.cutDeltaElevation);
    fillPoint = AcGePoint3d(z.x + n.x * fillRun, z.y + n.y * fillRun, z.z - set.fillDeltaElevation);
    prevCut = n * cutRun;
    prevFill = n * fillRun;
  }
  if (hasFill) rvsfcalc::appendVertex(fillLine, fillPoint);
  if (hasCut) rvsfcalc::appendVertex(cutLine, cutPoint);
}

void RvSfGradeRun::cornerPoint(const AcGePoint3d& z, const AcGeVector3d& b, double scale) {
  if (absoluteTarget()) {
    const double h = rvsfcalc::planLength(prevTarget) * scale;
    rvsfcalc::appendVertex(targetLine, AcGePoint3d(z.x + b.x * h, z.y + b.y * h, set.targetElevation));
    return;
  }
  if (contourFollowing()) {
    addContourHit(z, b);
    return;
  }
  if (contourSlopes()) {
    const double d = contourDistance(z, b);
    if (contourFill() && hasFill)
      rvsfcalc::appendVertex(fillLine, AcGePoint3d(z.x + b.x * d, z.y + b.y * d, z.z - d * kf));
    if (!contourFill() && hasCut)
      rvsfcalc::appendVertex(cutLine, AcGePoint3d(z.x + b.x * d, z.y + b.y * d, z.z + d * kc));
    return;
  }
  if (hasCut) {
    const double h = rvsfcalc::planLength(prevCut) * scale;
    rvsfcalc::appendVertex(cutLine, AcGePoint3d(z.x + b.x * h, z.y + b.y * h, z.z + set.cutDeltaElevation));
  }
  if (hasFill) {
    const double h = rvsfcalc::planLength(prevFill) * scale;
    rvsfcalc::appendVertex(fillLine, AcGePoint3d(z.x + b.x * h, z.y + b.y * h, z.z - set.fillDeltaElevation));
  }
}

// The gap between the offset lines of two segments at a vertex: v is the offset before it, w the new
// direction, turned by phi on the side sigma.
void RvSfGradeRun::fillCorner(int index, const AcGePoint3d& z, const AcGeVector3d& w) {
  const AcGeVector3d v = absoluteTarget() || contourFollowing() ? prevTarget : (hasFill ? prevFill : prevCut);
  if (rvsfcalc::planLength(v) <= rvsfcalc::kCalcTiny || rvsfcalc::planLength(w) <= rvsfcalc::kCalcTiny) return;
  const double phi = rvsfcalc::angleBetween(v, w);
  const double sigma = RvDbGradeNew::directionRound(v, w);
  const AcGeVector3d unit = rvsfcalc::planUnit(v);
  switch (set.corners[index].solvingType) {
    case 0: {
      // A turn back on itself has no mitre: its point would lie at infinity.
      const double c = std::cos(phi / 2.0);
      if (c < rvsfcalc::kCalcTiny) return;
      cornerPoint(z, rvsfcalc::rotated(unit, sigma * phi / 2.0), 1.0 / c);
      return;
    }
    case 2:
      for (int m = 1; m < rvsfcalc::kFanParts; ++m)
        cornerPoint(z, rvsfcalc::rotated(unit, m * sigma * phi / rvsfcalc::kFanParts), 1.0);
      return;
    default: return;
  }
}

bool RvSfGradeRun::sampleFootprint() {
  RvDb3dPolyline& footprint = grade.mFootprint;
  const bool closed = footprint.isClosed();
  const int vertices = footprint.numVerts();
  const int segments = closed ? vertices : vertices - 1;
  footprint.setApproximate(set.stepLine);
  footprint.setApproximateArc(set.stepArc);
  AcGeVector3d normal;
  AcGePoint3d lastBase;
  for (int j = 0; j < segments; ++j) {
    std::vector<double> fractions;
    bool refused = false;
    if (!segmentSamples(j, fractions, refused)) {
      if (refused) return false;
      continue;
    }
    const int count = static_cast<int>(fractions.size());
    std::vector<AcGePoint3d> points(count);
    for (int k = 0; k < count; ++k) {
      const double param = closed && j == segments - 1 && k == count - 1 ? 0.0 : j + fractions[k];
      footprint.getPointAtParam(param, points[k]);
    }
    for (int k = 0; k < count; ++k) {
      if (k + 1 < count) {
        const AcGeVector3d u = rvsfcalc::planUnit(points[k + 1] - points[k]);
        normal =
            set.gradeSide == RvDbGradeNew::kSideRight ? AcGeVector3d(u.y, -u.x, 0.0) : AcGeVector3d(-u.y, u.x, 0.0);
      }
      if (j == 0 && k == 0) {
        firstNormal = normal;
        haveFirstNormal = true;
      }
      const AcGePoint3d& z = points[k];
      rvsfcalc::appendVertex(baseLine, z);
      lastBase = z;
      if (k == 0 && j > 0 && j < set.corners.length() && set.corners[j].cornerType == 2) fillCorner(j, z, normal);
      sample(z, normal);
    }
  }
  if (closed && haveFirstNormal && set.corners.length() > 0 && set.corners[0].cornerType == 2)
    fillCorner(0, lastBase, firstNormal);
  return true;
}

// The fill (or cut) side: the slope line without its loops, its daylight and the strip between.
bool RvSfGradeRun::slopeSide(bool fill, const AcGePolyline3d& base, RvGeSurface& target, RvGeSurface& gradeSurface) {
  using G = RvDbGradeNew;
  std::unique_ptr<AcGePolyline3d> line(G::convertDbToGePolyline(fill ? &fillLine : &cutLine));
  if (!RvMt3dGrade::rvutRemoveLoops(*line, set.clockWise)) return false;
  const int side = fill ? 2 : -2;
  G::SegmentList& projections = fill ? results.fillProjections : results.cutProjections;
  G::GradeSurface& surface = fill ? results.fillSurface : results.cutSurface;
  PolylineList& polygons = fill ? results.fillPolygons : results.cutPolygons;
  PolylineList& found = fill ? results.fillDaylights : results.cutDaylights;
  if (set.gradeTarget != G::kTargetSurface) {
    grade.getShadingForPart(&base, line.get(), projections, side);
    daylights.push_back(line.get());
    owned.push_back(std::move(line));
    G::createGradeSurface(&base, daylights, surface.points, surface.first, surface.second, surface.third, polygons);
    addCopies(daylights, found);
    return true;
  }
  AcArray<void*> pair;
  pair.append(const_cast<AcGePolyline3d*>(&base));
  pair.append(line.get());
  if (!RvMt3dGrade::rvutCreateSurfaceFromPolylines(pair, gradeSurface, -1, -1)) return false;
  AcArray<void*> made;
  const int crossed = RvMt3dGrade::rvutSurfaceIntersectWithSurface(target, gradeSurface, made);
  PolylineList pieces;
  for (void* piece : made) pieces.emplace_back(static_cast<AcGePolyline3d*>(piece));
  if (!crossed) return false;
  // A slope that does not reach the surface anywhere has no daylight on this side; the other side goes on.
  if (pieces.empty()) return true;
  if (pieces.size() > 1) {
    std::erase_if(pieces, [](const std::unique_ptr<AcGePolyline3d>& p) {
      return p->numFitPoints() > 1 && p->startPoint().isEqualTo(p->endPoint());
    });
    if (pieces.empty()) return false;
  }
  std::vector<const AcGePolyline3d*> lines;
  for (const auto& piece : pieces) {
    lines.push_back(piece.get());
    daylights.push_back(piece.get());
  }
  G::createGradeSurface(&base, lines, surface.points, surface.first, surface.second, surface.third, polygons);
  for (auto& piece : pieces) {
    grade.getShadingForPart(&base, piece.get(), projections, side);
    found.push_back(std::move(piece));
  }
  return true;
}

// The target line of an absolute elevation: split where it touches the footprint into cut and fill.
bool RvSfGradeRun::absoluteDaylight(const AcGePolyline3d& base) {
  using G = RvDbGradeNew;
  std::unique_ptr<AcGePolyline3d> line(G::convertDbToGePolyline(&targetLine));
  if (!RvMt3dGrade::rvutRemoveLoops(*line, set.clockWise)) return false;
  daylights.push_back(line.get());
  RvDb3dPolyline w(1.0, 0.0);
  G::convertGeToDbPolyline(*line, &w);
  owned.push_back(std::move(line));
  AcGePoint3dArray crossings;
  grade.mFootprint.polyline()->intersectWith(w.polyline(), AcDb::kOnBothOperands, AcGePlane::kXYPlane, crossings);
  PolylineList cutParts, fillParts;
  if (crossings.isEmpty()) {
    AcGePoint3d middle, closest;
    if (baseLine.getPointAtParam((baseLine.numVerts() - 1) / 2.0, middle) != Acad::eOk) middle = base.startPoint();
    if (w.getClosestPointTo(middle, closest) != Acad::eOk) closest = middle;
    const bool fillWhole = w.elevationAtPoint(closest) < middle.z;
    (fillWhole ? fillParts : cutParts).emplace_back(G::convertDbToGePolyline(&w));
  } else {
    const int count = w.numVerts();
    AcGePoint3d first, last;
    if (count > 1 && w.getPointAt(0, first) == Acad::eOk && w.getPointAt(count - 1, last) == Acad::eOk &&
        first.isEqualTo(last))
      w.removeVertexAt(count - 1);
    if (!grade.getPartOfPolyline(&w, crossings, cutParts, fillParts)) return false;
  }
  for (const auto& part : cutParts) grade.getShadingForPart(&base, part.get(), results.cutProjections, -2);
  for (const auto& part : fillParts) grade.getShadingForPart(&base, part.get(), results.fillProjections, 2);
  std::vector<const AcGePolyline3d*> cuts, fills;
  for (const auto& part : cutParts) cuts.push_back(part.get());
  for (const auto& part : fillParts) fills.push_back(part.get());
  G::GradeSurface& cut = results.cutSurface;
  G::GradeSurface& fill = results.fillSurface;
  G::createGradeSurface(&base, cuts, cut.points, cut.first, cut.second, cut.third, results.cutPolygons);
  G::createGradeSurface(&base, fills, fill.points, fill.first, fill.second, fill.third, results.fillPolygons);
  for (auto& part : cutParts) results.cutDaylights.push_back(std::move(part));
  for (auto& part : fillParts) results.fillDaylights.push_back(std::move(part));
  return true;
}

// The daylight along the contour: where it crosses the footprint as an elevation profile it turns from
// cut to fill.
bool RvSfGradeRun::contourDaylight(const AcGePolyline3d& base) {
  using G = RvDbGradeNew;
  std::unique_ptr<AcGePolyline3d> line(G::convertDbToGePolyline(&targetLine));
  if (line->numFitPoints() < 2) return false;
  const AcGePolyline3d* d = line.get();
  daylights.push_back(d);
  owned.push_back(std::move(line));
  AcArray<AcGePoint3d> basePoints, linePoints;
  for (int i = 0; i < base.numFitPoints(); ++i) basePoints.append(base.fitPointAt(i));
  for (int i = 0; i < d->numFitPoints(); ++i) linePoints.append(d->fitPointAt(i));
  AcArray<AcGePoint2d> first, second;
  AcArray<double> values;
  const bool crossed =
      RvMt3dGrade::math_intersectElevation(basePoints, linePoints, first, second, values) && values.length() > 0;
  if (!crossed) {
    const bool fill = base.startPoint().z > d->startPoint().z;
    G::GradeSurface& surface = fill ? results.fillSurface : results.cutSurface;
    grade.getShadingForPart(&base, d, fill ? results.fillProjections : results.cutProjections, fill ? 2 : -2);
    G::createGradeSurface(&base, {d}, surface.points, surface.first, surface.second, surface.third,
                          fill ? results.fillPolygons : results.cutPolygons);
    (fill ? results.fillDaylights : results.cutDaylights).emplace_back(new AcGePolyline3d(*d));
    return true;
  }
  AcArray<AcGePoint3d> joined(basePoints);
  joined.append(linePoints);
  AcArray<int> list1, walk, partners, reached;
  RvMt3dGrade::math_getPolygonWithSection(joined, basePoints, linePoints, first, second, values, list1, walk, partners,
                                          reached);
  if (list1.isEmpty() || walk.isEmpty()) return true;
  PolylineList cutPieces, fillPieces;
  const auto pointAt = [&](int index) { return index >= 0 && index < joined.length() ? joined[index] : AcGePoint3d(); };
  AcGePoint3dArray piece;
  piece.append(base.startPoint());
  for (int e = 0; e < walk.length(); ++e) {
    const int index = std::abs(walk[e]) - 1;
    const AcGePoint3d current = pointAt(index);
    piece.append(current);
    const int crossing = reached.find(index);
    if (crossing < 0 || crossing >= partners.length()) continue;
    const AcGePoint3d partner = pointAt(partners[crossing]);
    piece.append(partner);
    const bool fill = e > 0 && walk[e - 1] < 1;
    (fill ? fillPieces : cutPieces).emplace_back(new AcGePolyline3d(piece));
    piece.setLogicalLength(0);
    piece.append(partner);
    piece.append(current);
  }
  piece.append(base.endPoint());
  (walk[0] < 1 ? fillPieces : cutPieces).emplace_back(new AcGePolyline3d(piece));
  for (const auto& p : cutPieces) grade.getShadingForPart(&base, p.get(), results.cutProjections, -2);
  for (const auto& p : fillPieces) grade.getShadingForPart(&base, p.get(), results.fillProjections, 2);
  std::vector<const AcGePolyline3d*> cuts, fills;
  for (const auto& p : cutPieces) cuts.push_back(p.get());
  for (const auto& p : fillPieces) fills.push_back(p.get());
  G::createGradeSurface(&base, cuts, results.cutSurface.points, results.cutSurface.first, results.cutSurface.second,
                        results.cutSurface.third, results.cutPolygons);
  G::createGradeSurface(&base, fills, results.fillSurface.points, results.fillSurface.first, results.fillSurface.second,
                        results.fillSurface.third, results.fillPolygons);
  for (auto& p : cutPieces) results.cutDaylights.push_back(std::move(p));
  for (auto& p : fillPieces) results.fillDaylights.push_back(std::move(p));
  return true;
}

// The surface inside a closed footprint. The triangulation fills the hull of the footprint's points: the
// faces outside a footprint that is not convex are left out.
void RvSfGradeRun::footprintSurface(const AcGePolyline3d& base) {
  AcArray<AcGePoint3d> points, made;
  for (int i = 0; i < base.numFitPoints(); ++i) points.append(base.fitPointAt(i));
  AcGePolyline3d boundary(base);
  AcArray<AcGePolyline3d*> none, boundaries;
  boundaries.append(&boundary);
  AcArray<int> a, b, c, la, lb, lc;
  if (!RvMtSurface::rebuildSurfase(points, none, boundaries, made, a, b, c, la, lb, lc)) return;
  RvDbGradeNew::GradeSurface& surface = results.footprintSurface;
  surface.clear();
  for (int i = 0; i < made.length(); ++i) surface.points.append(made[i]);
  // The triangles whose centres lie inside the footprint, located against it in one call.
  AcGePoint3dArray centres;
  for (int k = 0; k < a.length(); ++k)
    centres.append(AcGePoint3d((made[a[k]].x + made[b[k]].x + made[c[k]].x) / 3.0,
                               (made[a[k]].y + made[b[k]].y + made[c[k]].y) / 3.0, 0.0));
  AcArray<int> codes, locations;
  RvMtMathematics().rvmtPointLocationContour(base, centres, codes, locations);
  for (int k = 0; k < a.length(); ++k) {
    if (codes[k] == 0 && locations[k] != 1) continue;
    surface.first.append(a[k]);
    surface.second.append(b[k]);
    surface.third.append(c[k]);
  }
}

int RvDbGradeNew::directionRound(const AcGeVector3d& a, const AcGeVector3d& b) {
  const double alphaA = rvsfcalc::planAngle(a), alphaB = rvsfcalc::planAngle(b);
  if (alphaB > alphaA) return alphaB - alphaA < rvsfcalc::kCalcPi ? 1 : -1;
  return alphaA - alphaB < rvsfcalc::kCalcPi ? -1 : 1;
}

bool RvDbGradeNew::calculate() {
  assertWriteEnabled();
  clearData();
  RvGeSurface target(u"Поверхность1"), gradeSurface(u"GRADE_SURFACE");
  RvMtGrade* component = rvsfGetMathematicsGrade();
  if (component != nullptr) component->getSurfaceByName(mSet.targetSurfaceName, target);
  if (mSet.gradeTarget == kTargetSurface && component == nullptr) return false;
  using rvsfcalc::positiveFinite;
  if (!positiveFinite(mSet.fillSlopeValue) || !positiveFinite(mSet.cutSlopeValue) || !positiveFinite(mSet.stepArc) ||
      !positiveFinite(mSet.stepLine) || !positiveFinite(mSet.slopeShadingStep))
    return false;
  RvSfGradeRun run(*this);
  run.kf = 1.0 / mSet.fillSlopeValue;
  run.kc = 1.0 / mSet.cutSlopeValue;
  if (!run.setSlopeHeights()) return false;
  run.hasCut = mSet.cutDeltaElevation != kNoSlopeHeight;
  run.hasFill = mSet.fillDeltaElevation != kNoSlopeHeight;
  const bool sampled = run.sampleFootprint();
  if (mSet.gradeTarget == kTargetSurface) {
    if (run.hasCut) mSet.cutDeltaElevation /= rvsfcalc::kSurfaceReach;
    if (run.hasFill) mSet.fillDeltaElevation /= rvsfcalc::kSurfaceReach;
  }
  if (!sampled) return false;
  if (run.contourFollowing() && run.hitPoints.size() > 1) {
    // By contour parameter; the exchange keeps points and parameters together.
    for (size_t i = 0; i < run.hitParams.size(); ++i)
      for (size_t k = i + 1; k < run.hitParams.size(); ++k)
        if (run.hitParams[k] < run.hitParams[i]) {
          std::swap(run.hitParams[k], run.hitParams[i]);
          std::swap(run.hitPoints[k], run.hitPoints[i]);
        }
    for (const AcGePoint3d& p : run.hitPoints) rvsfcalc::appendVertex(run.targetLine, p);
  }
  const bool closed = mFootprint.isClosed();
  if (closed) {
    run.fillLine.setClosed(true);
    run.cutLine.setClosed(true);
    if (run.absoluteTarget()) run.targetLine.setClosed(true);
    run.baseLine.setClosed(true);
  } else if (mFootprint.numVerts() > 0) {
    AcGePoint3d last;
    mFootprint.getPointAt(mFootprint.numVerts() - 1, last);
    rvsfcalc::appendVertex(run.baseLine, last);
  }
  if (run.contourFollowing() && mContour.isClosed() && run.targetLine.numVerts() > 0) {
    AcGePoint3d first;
    run.targetLine.getPointAt(0, first);
    rvsfcalc::appendVertex(run.targetLine, first);
  }
  const std::unique_ptr<AcGePolyline3d> base(convertDbToGePolyline(&run.baseLine));
  if (base->numFitPoints() < 2) return false;
  if (run.hasFill && !run.slopeSide(true, *base, target, gradeSurface)) return false;
  if (run.hasCut && !run.slopeSide(false, *base, target, gradeSurface)) return false;
  if (run.absoluteTarget() && !run.absoluteDaylight(*base)) return false;
  if (run.contourFollowing() && !run.contourDaylight(*base)) return false;
  if (closed) run.footprintSurface(*base);
  getBoundaries(base.get(), run.daylights, mResults.boundaries);
  return true;
}
