// Speed of the corridor at scale: the design sections of a 10 km road placed at 500 and 1000 sample
// lines (every 20 and 10 m), updated after one station is edited, the corridor surface description over
// them (its characteristic lines and contour), and the whole chain for the road at 10 m: the sample lines, the design
// sections, the surface description, the earthwork material sections and the volumes between neighbouring sections.
//
// The road: the 10 km alignment of tangents, spirals and arcs of the shared inputs, a design profile of a
// few grade changes with parabolic vertical curves following the terrain, and an assembly of a lane
// (3.50 m at 2 %), a shoulder (2.50 m at 4 %) and a daylight slope of 1:2 on each side, whose surface
// target meets the ground. The ground is the section of a surface along each sample line, given through
// the corridor module's surface-section service: either the closed-form terrain sampled every metre
// (ground 0, the modules' own cost) or the surface triangulated from 10^5 or 10^6 scattered points of
// that terrain (grounds 1 and 2), laid along the line by the numerics. The volumes are those between the
// ground and the corridor's surface, triangulated from the characteristic lines of its description: the
// earthwork material sections of a cut (the corridor below the ground) and a fill (the ground below the
// corridor) at every sample line, and the average-end-area volumes summed over neighbouring sections.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "corridor_road.h"

namespace {

using namespace rvbench;

// The scattered points of the triangulated grounds 1 and 2.
constexpr int kCorridorGroundPoints[] = {100000, 1000000};

const RvGeSurface& chainGroundOf(int points) {
  static std::map<int, std::unique_ptr<RvGeSurface>> grounds;
  auto& kept = grounds[points];
  if (!kept) kept = makeGround(groundBoxOf(roadPlan()), points);
  return *kept;
}

// Ground 0: the closed-form terrain; 1 and 2: the surface triangulated from 10^5 and 10^6 points.
const RvGeSurface* numberedGround(int ground) {
  return preparedChainGround(ground > 0 ? &chainGroundOf(kCorridorGroundPoints[ground - 1]) : nullptr);
}

// The design sections of the road with its sample lines every `step` metres (first argument: 20 or 10)
// on the ground (second argument); each iteration places them in a fresh drawing.
void BM_DesignSections(benchmark::State& state) {
  const RvGeSurface* ground = numberedGround(static_cast<int>(state.range(1)));
  ChainResult result;
  for (auto _ : state) {
    state.PauseTiming();
    auto road = std::make_unique<CorridorRoad>(ground);
    road->addLines(static_cast<double>(state.range(0)));
    state.ResumeTiming();
    road->updateDesignSections();
    state.PauseTiming();
    road->countSections(result);
    road.reset();
    state.ResumeTiming();
  }
  chainCounters(state, result);
  state.counters["per_section"] = benchmark::Counter(
      double(result.sections), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DesignSections)
    ->Args({20, 0})
    ->Args({10, 0})
    ->Args({20, 1})
    ->Args({10, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The surface description (characteristic lines and contour) over the design sections of the road every
// `step` metres (first argument); with the second argument 1 the description also takes the interval's
// imaginary sections at its own stations (its default steps along tangents, curves and spirals). The
// drawing with its sections is made once per step.
void BM_SurfaceDescription(benchmark::State& state) {
  static std::map<int, std::unique_ptr<CorridorRoad>> roads;
  auto& road = roads[static_cast<int>(state.range(0))];
  if (!road) {
    road = std::make_unique<CorridorRoad>(numberedGround(0));
    road->addLines(static_cast<double>(state.range(0)));
    road->updateDesignSections();
  }
  road->makeCurrent();
  road->useImplicitStations(state.range(1) != 0);
  ChainResult result;
  for (auto _ : state) {
    road->describeSurface(result, false);
    benchmark::DoNotOptimize(result.characteristicLines);
  }
  state.counters["stations"] = road->lines.length();
  chainCounters(state, result);
}
BENCHMARK(BM_SurfaceDescription)
    ->Args({20, 0})
    ->Args({10, 0})
    ->Args({20, 1})
    ->Args({10, 1})
    ->Unit(benchmark::kMillisecond);

// One station of the road at 10 m edited, then its design sections updated, on the ground (first
// argument): only the sections whose inputs changed (second argument 1), which calculates the edited one
// alone and compares the others with what their last calculation was made from (the ground along each
// line asked again), or every section (0). The edit gives the station's right lane a width of its own;
// the road's band kinds take no parameter, so the sections come out as before, but the edited section
// has changed and is calculated again. The road is placed once per ground; each iteration edits the next
// station.
void BM_EditOneStation(benchmark::State& state) {
  const int ground = static_cast<int>(state.range(0));
  const bool changedOnly = state.range(1) != 0;
  const RvGeSurface* surface = numberedGround(ground);
  static std::map<int, std::unique_ptr<CorridorRoad>> roads;
  auto& road = roads[ground];
  if (!road) {
    road = std::make_unique<CorridorRoad>(surface);
    road->addLines(10.0);
    road->updateDesignSections();
  }
  road->makeCurrent();
  static int edits = 0;
  std::uint64_t recomputed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++edits;
    road->editStation(edits % road->lines.length(), rvcrroad::kLaneWidth + 0.001 * edits);
    const std::uint64_t before = RvDbRedSection::calculationCount();
    state.ResumeTiming();
    if (changedOnly) {
      road->updateChangedDesignSections();
    } else {
      road->updateDesignSections();
    }
    state.PauseTiming();
    recomputed += RvDbRedSection::calculationCount() - before;
    state.ResumeTiming();
  }
  state.counters["stations"] = road->lines.length();
  state.counters["recomputed"] = benchmark::Counter(double(recomputed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EditOneStation)->Args({0, 1})->Args({0, 0})->Args({1, 1})->Args({1, 0})->Unit(benchmark::kMillisecond);

// The whole chain for the road at 10 m on the ground (argument): the sample lines, the design sections,
// the surface description with the corridor's surface triangulated from it, and the material sections
// and volumes between that surface and the ground.
void BM_CorridorChain(benchmark::State& state) {
  const RvGeSurface* ground = numberedGround(static_cast<int>(state.range(0)));
  ChainResult result;
  for (auto _ : state) {
    state.PauseTiming();
    auto road = std::make_unique<CorridorRoad>(ground);
    state.ResumeTiming();
    road->addLines(10.0);
    road->updateDesignSections();
    road->describeSurface(result, true);
    road->computeVolumes(result);
    state.PauseTiming();
    road->countSections(result);
    road.reset();
    state.ResumeTiming();
  }
  chainCounters(state, result);
}
BENCHMARK(BM_CorridorChain)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
