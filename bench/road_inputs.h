#pragma once
// Inputs of the road benchmarks, made by the benchmarks themselves: a smooth closed-form terrain, the
// ground triangulated from points scattered over it, a 10 km alignment of tangents, spirals and arcs,
// and a drawing holding that alignment, its sections root and sample lines along it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <random>

#include "RvAgObjectsApp.h"
#include "RvDbAlignment.h"
#include "RvDbSampleLine.h"
#include "RvDbSections.h"
#include "RvGeSurface.h"
#include "RvMtSurface.h"
#include "RvNtRegistration.h"
#include "RvPfObjectsApp.h"
#include "RvPresentationApp.h"
#include "RvScRegistration.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "peak_memory.h"
#include "plan/RvRsAlignmentPlan.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "plan/RvRsPlanEntityTangent.h"

// Under callgrind run with --instr-atstart=no, only the code between these is instrumented, so that the
// making of a large ground does not take the run's time under the tool (no-ops otherwise).
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define RV_BENCH_INSTRUMENT_START CALLGRIND_START_INSTRUMENTATION
#define RV_BENCH_INSTRUMENT_STOP CALLGRIND_STOP_INSTRUMENTATION
#else
#define RV_BENCH_INSTRUMENT_START
#define RV_BENCH_INSTRUMENT_STOP
#endif

namespace rvbench {


constexpr double kRoadLength = 10000.0;
constexpr double kGroundMargin = 300.0;  // ground beyond the road's plan on every side
constexpr double kLineHalfWidth = 30.0;  // sample lines reach this far to each side
constexpr double kRightAngle = 1.5707963267948966;
constexpr double kStraight = 1e20;  // the radius of a spiral's straight end

// The terrain: gentle hills over a slope rising eastwards.
inline double groundHeight(double x, double y) {
  return 100.0 + 8.0 * std::sin(x / 700.0) * std::cos(y / 450.0) + 0.002 * x;
}

// --- the alignment: tangents and spiral-arc-spiral curves turning left and right in turn ---

inline void appendTangent(RvRsAlignmentPlan& plan, double length) {
  const AcGePoint2d s = plan.endPoint();
  const double dir = plan.endDirection();
  plan.append(new RvRsPlanEntityTangent(s.x, s.y, s.x + length * std::cos(dir), s.y + length * std::sin(dir)));
}

// A spiral, an arc of the radius and sweep and a spiral, turning left (side 1) or right (side -1).
inline void appendCurve(RvRsAlignmentPlan& plan, double radius, double sweep, double spiralLength, int side) {
  // A spiral starting clockwise has a positive start radius.
  const double sign = side > 0 ? -1.0 : 1.0;
  plan.append(
      new RvRsPlanEntitySpiral(plan.endPoint(), sign * kStraight, plan.endDirection(), radius, spiralLength, 0));
  const AcGePoint2d s = plan.endPoint();
  const double dir = plan.endDirection();
  const AcGePoint2d centre(s.x - side * radius * std::sin(dir), s.y + side * radius * std::cos(dir));
  const double a1 = std::atan2(s.y - centre.y, s.x - centre.x) + side * sweep;
  plan.append(new RvRsPlanEntityCurve(
      s, centre, AcGePoint2d(centre.x + radius * std::cos(a1), centre.y + radius * std::sin(a1)), side > 0 ? 0 : 1));
  plan.append(
      new RvRsPlanEntitySpiral(plan.endPoint(), sign * radius, plan.endDirection(), kStraight, spiralLength, 0));
}

// One 10 km stretch (or the shorter length) from the plan's end onwards: a 600 m tangent, then curves of
// radius 800 to 1200 with 120 m spirals and 600 m tangents between them, turning to the side first and
// then to the other in turn, the last tangent cut to the length. Its seven curves leave it heading 0.31
// rad to the first side of where it began.
inline void appendRoadStretch(RvRsAlignmentPlan& plan, double length, int side) {
  const double start = plan.length();
  if (plan.count() == 0) plan.append(new RvRsPlanEntityTangent(0, 0, 600, 0));
  else appendTangent(plan, 600.0);
  const double radii[] = {1000.0, 800.0, 1200.0, 900.0};
  for (int k = 0; plan.length() - start < length - 1500.0; ++k) {
    appendCurve(plan, radii[k % 4], 0.3, 120.0, side);
    side = -side;
    appendTangent(plan, 600.0);
  }
  appendTangent(plan, start + length - plan.length());
}

// The road of the length (10 km unless told) from the origin eastwards. A longer road is the 10 km road's
// stretch again and again, every other one mirrored so that the road keeps its heading: its elements and
// curves grow in proportion to its length.
inline RvRsAlignmentPlan roadPlan(double length = kRoadLength) {
  RvRsAlignmentPlan plan;
  int side = 1;
  for (double start = 0.0; start < length - 1.0; start += kRoadLength) {
    appendRoadStretch(plan, std::min(kRoadLength, length - start), side);
    side = -side;
  }
  return plan;
}

// A road of the length from the origin eastwards drawn at random from the seed: tangents of 100 to 800 m
// between spiral-arc-spiral curves of radius 300 to 3000 m with spirals of 50 to 200 m, each curve turning
// the road by 5 to 60 degrees (its arc and both spirals), to a side drawn at random unless the road would
// then head more than 60 degrees off east (it then turns back), so that it never folds onto itself. A
// spiral takes at most 0.8 of its curve's turn, and the radius is drawn from those that leave a 50 m spiral
// room. The last tangent is cut to the length.
inline RvRsAlignmentPlan randomRoadPlan(double length, unsigned seed) {
  std::mt19937_64 random(seed);
  const auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
  constexpr double kDegree = 0.017453292519943295;
  RvRsAlignmentPlan plan;
  plan.append(new RvRsPlanEntityTangent(0, 0, uniform(100.0, 800.0), 0));
  double heading = 0.0;
  for (;;) {
    const double deflection = uniform(5.0, 60.0) * kDegree;
    const double radius = uniform(std::max(300.0, 50.0 / (0.8 * deflection)), 3000.0);
    const double spiral = uniform(50.0, std::min(200.0, 0.8 * deflection * radius));
    // Each spiral turns the road by its length over twice the radius; the arc the rest.
    const double sweep = deflection - spiral / radius;
    int side = std::bernoulli_distribution(0.5)(random) ? 1 : -1;
    if (std::fabs(heading + side * deflection) > 60.0 * kDegree) side = -side;
    const double tangent = uniform(100.0, 800.0);
    if (plan.length() + 2.0 * spiral + radius * sweep + tangent + 100.0 > length) break;
    appendCurve(plan, radius, sweep, spiral, side);
    heading += side * deflection;
    appendTangent(plan, tangent);
  }
  appendTangent(plan, length - plan.length());
  return plan;
}

// The straight road of the length from the origin heading 45 degrees north of east: the road whose
// ground's plan box grows with the square of its length.
inline RvRsAlignmentPlan diagonalRoadPlan(double length) {
  const double along = length * 0.70710678118654757;
  RvRsAlignmentPlan plan;
  plan.append(new RvRsPlanEntityTangent(0, 0, along, along));
  return plan;
}

// --- the ground ---

struct GroundBox {
  double x0, y0, x1, y1;
};

inline GroundBox groundBoxOf(const RvRsAlignmentPlan& plan) {
  GroundBox box{1e300, 1e300, -1e300, -1e300};
  for (double s = 0.0; s <= plan.length(); s += 10.0) {
    const AcGePoint2d p = plan.pointLocation(s, 0.0);
    box.x0 = std::min(box.x0, p.x);
    box.y0 = std::min(box.y0, p.y);
    box.x1 = std::max(box.x1, p.x);
    box.y1 = std::max(box.y1, p.y);
  }
  return {box.x0 - kGroundMargin, box.y0 - kGroundMargin, box.x1 + kGroundMargin, box.y1 + kGroundMargin};
}

// The points triangulated into a surface of the name with its links; with `maxEdge` above 0 the faces
// with a side longer than that in plan are left out (they bridge gaps outside the points' area).
inline std::unique_ptr<RvGeSurface> triangulatedSurface(const AcArray<AcGePoint3d>& scattered, const CString& name,
                                                        double maxEdge) {
  AcArray<AcGePolyline3d*> none;
  AcArray<AcGePoint3d> points;
  AcArray<int> a, b, c, la, lb, lc;
  auto surface = std::make_unique<RvGeSurface>(name);
  if (!RvMtSurface::rebuildSurfase(scattered, none, none, points, a, b, c, la, lb, lc)) return surface;
  const auto planDistance = [&](int i, int j) {
    return AcGePoint2d(points[i].x, points[i].y).distanceTo(AcGePoint2d(points[j].x, points[j].y));
  };
  const auto shortEnough = [&](int i, int j) { return maxEdge <= 0.0 || planDistance(i, j) <= maxEdge; };
  // The new index of every face kept, -1 for those left out.
  std::vector<int> kept(static_cast<size_t>(a.length()), -1);
  int count = 0;
  for (int k = 0; k < a.length(); ++k) {
    if (shortEnough(a[k], b[k]) && shortEnough(b[k], c[k]) && shortEnough(c[k], a[k]))
      kept[static_cast<size_t>(k)] = count++;
  }
  const auto linkTo = [&](int face) {
    if (maxEdge <= 0.0) return face;
    return face >= 0 && face < a.length() ? kept[static_cast<size_t>(face)] : -1;
  };
  for (int i = 0; i < points.length(); ++i) surface->GetSurfacePoints().Add(points[i].x, points[i].y, points[i].z);
  for (int k = 0; k < a.length(); ++k) {
    if (kept[static_cast<size_t>(k)] < 0) continue;
    RvGeFace face;
    face.SetIndexes(a[k], b[k], c[k]);
    face.SetLinks(linkTo(la[k]), linkTo(lb[k]), linkTo(lc[k]));
    surface->GetSurfaceFaces().Add(face);
  }
  return surface;
}

// The ground triangulated from n points scattered evenly over the box, as a surface with its links.
inline std::unique_ptr<RvGeSurface> makeGround(const GroundBox& box, int n) {
  std::mt19937_64 random(12345);
  std::uniform_real_distribution<double> ux(box.x0, box.x1), uy(box.y0, box.y1);
  AcArray<AcGePoint3d> scattered;
  scattered.setPhysicalLength(n);
  for (int i = 0; i < n; ++i) {
    const double x = ux(random), y = uy(random);
    scattered.append(AcGePoint3d(x, y, groundHeight(x, y)));
  }
  return triangulatedSurface(scattered, u"Земля", 0.0);
}

// A surveyed band along the road: points scattered evenly over the band reaching the half width to each
// side of the axis, `perKm` to every kilometre of the road, triangulated without the faces that bridge
// the band's bends (with `maxEdge` 0, every face as the triangulation gives them, as a user's survey is).
constexpr double kBandHalfWidth = 300.0;
constexpr double kBandFaceEdge = 40.0;
inline std::unique_ptr<RvGeSurface> makeBandGround(const RvRsAlignmentPlan& plan, double length, int perKm,
                                                   double maxEdge = kBandFaceEdge) {
  std::mt19937_64 random(54321);
  std::uniform_real_distribution<double> along(0.0, length), across(-kBandHalfWidth, kBandHalfWidth);
  const int n = static_cast<int>(std::lround(perKm * length / 1000.0));
  AcArray<AcGePoint3d> scattered;
  scattered.setPhysicalLength(n);
  for (int i = 0; i < n; ++i) {
    const double station = along(random), offset = across(random);
    const AcGePoint2d p = plan.pointLocation(station, offset);
    scattered.append(AcGePoint3d(p.x, p.y, groundHeight(p.x, p.y)));
  }
  return triangulatedSurface(scattered, u"Земля", maxEdge);
}

// Times the build of the draping index (what a surface keeps for laying lines on it, built at its first
// line) of the ground on a fresh copy of it in each iteration of the benchmark; the counters give the
// ground's points and faces, and `index_MB` the resident memory the built index adds.
// `check`, when given, is called with each copy and its built index, outside the timing.
inline void timeDrapeIndexOfCopy(benchmark::State& state, const RvGeSurface& ground,
                                 const std::function<void(const RvGeSurface&)>& check = {}) {
  double added = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    auto copy = std::make_unique<RvGeSurface>(CString(u"Копия"));
    copy->GetSurfacePoints() = ground.GetSurfacePoints();
    copy->GetSurfaceFaces() = ground.GetSurfaceFaces();
    const double before = statusBytes("VmRSS");
    state.ResumeTiming();
    RV_BENCH_INSTRUMENT_START;
    benchmark::DoNotOptimize(&copy->GetDrapeIndex());
    RV_BENCH_INSTRUMENT_STOP;
    state.PauseTiming();
    added = statusBytes("VmRSS") - before;
    if (check) check(*copy);
    copy.reset();
    state.ResumeTiming();
  }
  state.counters["points"] = ground.GetSurfacePoints().GetCount();
  state.counters["faces"] = ground.GetSurfaceFaces().GetCount();
  state.counters["index_MB"] = added / 1e6;
}

// --- the section module's drawing: the alignment, its sections root and the sample lines ---

inline void registerSectionClasses() {
  static const bool registered = [] {
    rvPresentationInitClasses();
    rvAlignmentInitClasses();
    rvProfileInitClasses();
    rvPipingInitClasses();
    rvSectionInitClasses();
    acrxBuildClassHierarchy();
    return true;
  }();
  (void)registered;
}

inline AcDbObjectId appendToModelSpace(AcDbDatabase& db, AcDbEntity* entity) {
  AcDbObjectId id;
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite) != Acad::eOk) {
    delete entity;
    return id;
  }
  if (space->appendAcDbEntity(id, entity) == Acad::eOk) entity->close();
  else delete entity;
  space->close();
  return id;
}

// The road's alignment "Трасса" of the plan with its sections root, recorded on each other, appended to
// model space; the alignment's id, the root's in `rootId`.
inline AcDbObjectId appendRoad(AcDbDatabase& db, const RvRsAlignmentPlan& plan, AcDbObjectId& rootId) {
  auto* alignment = new RvDbAlignment;
  alignment->plan() = plan;
  alignment->setName(u"Трасса");
  const AcDbObjectId alignmentId = appendToModelSpace(db, alignment);
  auto* root = new RvDbSections;
  root->setAlignmentId(alignmentId);
  rootId = appendToModelSpace(db, root);
  AcDbObjectPointer<RvDbAlignment> opened(alignmentId, AcDb::kForWrite);
  if (opened.openStatus() == Acad::eOk) opened->setSectionsId(rootId);
  return alignmentId;
}

// A sample line square to the road at the station, reaching the half width to each side, listed in its
// root; its id, null when it could not be placed.
inline AcDbObjectId appendSampleLine(AcDbDatabase& db, const AcDbObjectId& rootId, double station, double halfWidth) {
  auto* line = new RvDbSampleLine;
  line->setStation(station);
  line->setGeometryWidth(kRightAngle, halfWidth, halfWidth);
  line->setSectionsId(rootId);
  const AcDbObjectId id = appendToModelSpace(db, line);
  AcDbObjectPointer<RvDbSampleLine> opened(id, AcDb::kForWrite);
  if (opened.openStatus() != Acad::eOk || !opened->updateReferences()) return AcDbObjectId::kNull;
  return id;
}

// A drawing holding the road and `count` sample lines spread evenly along it, 30 m to each side.
struct RoadDrawing {
  AcDbDatabase db;
  AcDbObjectIdArray lines;
  RvRsAlignmentPlan plan;

  explicit RoadDrawing(int count) {
    registerSectionClasses();
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    plan = roadPlan();
    AcDbObjectId rootId;
    appendRoad(db, plan, rootId);
    const double step = kRoadLength / (count + 1);
    for (int i = 1; i <= count; ++i) {
      const AcDbObjectId id = appendSampleLine(db, rootId, i * step, kLineHalfWidth);
      if (!id.isNull()) lines.append(id);
    }
  }
  ~RoadDrawing() { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
};

}  // namespace rvbench
