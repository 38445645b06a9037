// Speed of taking the ground at scale: a surface triangulated from 10^5 and 10^6 scattered points of a
// smooth closed-form terrain, the ground laid along 500 and 1000 sample lines across a 10 km alignment of
// tangents, spirals and arcs (the lines of the section module, each line's vertices draped on the surface
// by the numerics), and a grading footprint of 1000 vertices sloped onto the same ground.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "RvDbGradeNew.h"
#include "RvDbSampleLine.h"
#include "RvGeSurface.h"
#include "RvMt3dGrade.h"
#include "RvMtGrade.h"
#include "RvSfObjectsApp.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "gepoly3d.h"
#include "peak_memory.h"
#include "road_inputs.h"

namespace {

using namespace rvbench;

// The ground along one sample line: its vertices draped on the surface; the points taken, 0 on failure.
int sampleLine(const RvGeSurface& ground, const AcDbObjectId& lineId) {
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
  AcGePoint3dArray vertices;
  if (line.openStatus() != Acad::eOk || !line->getSampleLineForSection(vertices)) return 0;
  AcArray<void*> draped;
  const int ok = RvMt3dGrade::rvutSurfaceIntersectWithPolyline(ground, AcGePolyline3d(vertices), 0, draped);
  int taken = 0;
  for (int i = 0; i < draped.length(); ++i) {
    auto* part = static_cast<AcGePolyline3d*>(draped[i]);
    taken += part->numFitPoints();
    delete part;
  }
  return ok ? taken : 0;
}

// Grounds and drawings are made once per size and kept for the run.
const RvGeSurface& groundOf(int points) {
  static std::map<int, std::unique_ptr<RvGeSurface>> grounds;
  auto& kept = grounds[points];
  if (!kept) kept = makeGround(groundBoxOf(roadPlan()), points);
  return *kept;
}

RoadDrawing& drawingOf(int lines) {
  static std::map<int, std::unique_ptr<RoadDrawing>> drawings;
  auto& kept = drawings[lines];
  if (!kept) kept = std::make_unique<RoadDrawing>(lines);
  return *kept;
}

void BM_GroundTriangulation(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const GroundBox box = groundBoxOf(roadPlan());
  for (auto _ : state) {
    std::unique_ptr<RvGeSurface> ground = makeGround(box, n);
    benchmark::DoNotOptimize(ground->GetSurfaceFaces().GetCount());
  }
  state.counters["faces"] = groundOf(n).GetSurfaceFaces().GetCount();
}
BENCHMARK(BM_GroundTriangulation)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

// What the surface keeps for laying lines on it (its tables, boundary chain, point index and faces in
// plan), built once per surface at the first line after a change: timed here on a fresh copy of the
// ground, so that the sampling rows below time the lines alone. `index_MB` is the resident memory the
// built index adds.
void BM_DrapeIndexOfGround(benchmark::State& state) {
  timeDrapeIndexOfCopy(state, groundOf(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_DrapeIndexOfGround)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Ground points (first argument) and sample lines (second); the lines sampled per iteration may be
// fewer (third argument, 0 for all), and the per-line counter gives the rate. The surface's index is
// built before the timing (see BM_DrapeIndexOfGround).
void BM_SampleLinesOnGround(benchmark::State& state) {
  const RvGeSurface& ground = groundOf(static_cast<int>(state.range(0)));
  ground.GetDrapeIndex();
  RoadDrawing& drawing = drawingOf(static_cast<int>(state.range(1)));
  acdbHostApplicationServices()->setWorkingDatabase(&drawing.db);
  const int all = drawing.lines.length();
  const int timed = state.range(2) > 0 ? std::min<int>(all, static_cast<int>(state.range(2))) : all;
  const int stride = std::max(1, all / timed);
  int taken = 0;
  for (auto _ : state) {
    taken = 0;
    for (int i = 0, done = 0; i < all && done < timed; i += stride, ++done)
      taken += sampleLine(ground, drawing.lines[i]);
    benchmark::DoNotOptimize(taken);
  }
  state.counters["lines"] = timed;
  state.counters["points_per_line"] = double(taken) / timed;
  // Processor time per line sampled.
  state.counters["per_line"] =
      benchmark::Counter(double(timed), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SampleLinesOnGround)
    ->Args({100000, 500, 0})
    ->Args({100000, 1000, 0})
    ->Args({1000000, 500, 0})
    ->Args({1000000, 1000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The grading component of the benchmark: it hands the ground over, as the grading asks for it.
class GroundGradingComponent : public RvMtGrade {
public:
  explicit GroundGradingComponent(const RvGeSurface& ground) : mGround(ground) {}
  Adesk::Int32 getSurfaceByName(const CString&, RvGeSurface& surface) override {
    surface.GetSurfacePoints() = mGround.GetSurfacePoints();
    surface.GetSurfaceFaces() = mGround.GetSurfaceFaces();
    return 1;
  }

private:
  const RvGeSurface& mGround;
};

// The bits of the grading's daylight lines, boundaries and slope surfaces folded into a number below 2^52
// (exact as a counter), so that two builds can be checked to grade alike.
uint64_t gradingDigest(RvDbGradeNew& grade) {
  uint64_t h = 1469598103934665603ull;
  auto fold = [&](double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    h = (h ^ bits) * 1099511628211ull;
  };
  auto foldPoint = [&](const AcGePoint3d& p) {
    fold(p.x);
    fold(p.y);
    fold(p.z);
  };
  for (RvSfGradeTypes::PolylineList* list : {&grade.fillDaylights(), &grade.cutDaylights(), &grade.boundaries()})
    for (const auto& line : *list)
      for (int i = 0; i < line->numFitPoints(); ++i) foldPoint(line->fitPointAt(i));
  for (RvDbGradeNew::GradeSurface* surface : {&grade.fillSurface(), &grade.cutSurface(), &grade.footprintSurface()}) {
    for (int i = 0; i < surface->points.length(); ++i) foldPoint(surface->points[i]);
    for (int k = 0; k < surface->first.length(); ++k)
      fold(surface->first[k] + 3.0 * surface->second[k] + 9.0 * surface->third[k]);
  }
  return h >> 12;
}

// A closed pad of 1000 vertices on a circle of radius 150 m at a fixed elevation near the road's start,
// sloped 1:2 outwards to the ground on both the cut and the fill side.
void BM_GradeFootprintOntoGround(benchmark::State& state) {
  const RvGeSurface& ground = groundOf(static_cast<int>(state.range(0)));
  GroundGradingComponent component(ground);
  rvsfSetMathematicsGrade(&component);
  constexpr int kVertices = 1000;
  constexpr double kPadRadius = 150.0;
  const AcGePoint2d centre(1500.0, 0.0);
  const double padElevation = groundHeight(centre.x, centre.y);
  RvDb3dPolyline footprint(1.0, 0.0);
  for (int i = 0; i < kVertices; ++i) {
    const double a = 2.0 * 3.14159265358979323846 * i / kVertices;
    footprint.addVertexAt(
        i, AcGePoint3d(centre.x + kPadRadius * std::cos(a), centre.y + kPadRadius * std::sin(a), padElevation), 0.0);
  }
  footprint.setClosed(true);
  bool computed = false;
  size_t daylights = 0;
  uint64_t digest = 0;
  for (auto _ : state) {
    state.PauseTiming();
    RvDbGradeNew grade;
    grade.init(&footprint, AcDbObjectId::kNull);
    grade.setUpdateFromObject(false);
    grade.setGradeSide(RvDbGradeNew::kSideRight);
    grade.setGradeTarget(RvDbGradeNew::kTargetSurface);
    grade.setTargetSurfaceName(u"Земля");
    grade.setFillDeltaElevation(20.0);
    grade.setCutDeltaElevation(20.0);
    state.ResumeTiming();
    computed = grade.calculate();
    daylights = grade.fillDaylights().size() + grade.cutDaylights().size();
    digest = gradingDigest(grade);
  }
  rvsfSetMathematicsGrade(nullptr);
  state.counters["computed"] = computed ? 1 : 0;
  state.counters["daylights"] = double(daylights);
  state.counters["digest"] = double(digest);
}
BENCHMARK(BM_GradeFootprintOntoGround)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
