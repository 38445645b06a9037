// Speed of the engine's surface routines: triangulation of random points and of a terrain with
// breaklines, and contours of a large surface. Each benchmark checks what it made against what the
// code before its speed-up made from the same input (face counts and triangle digests, contour runs,
// points and point digests): a faster run must give the same triangles and contour points.

#include "engine_triangulation_inputs.h"
#include "peak_memory.h"
#include "RvEngineContourSeries.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

using rvbench::ContourTally;
using rvbench::randomPoints;
using rvbench::TrianglesMade;
using rvbench::Triangulation;

// Runs a triangulation in the timing and checks its triangles outside it.
void triangulateAndCheck(benchmark::State& state, Triangulation& t, const TrianglesMade& expected) {
  const int result = t.run();
  state.PauseTiming();
  if (result != 0) state.SkipWithError("triangulation failed");
  else if (!t.made(expected)) state.SkipWithError("the triangles differ from those made before");
  state.ResumeTiming();
}

// The triangles made before from 10^4, 10^5 and 10^6 random points (seed 42).
TrianglesMade randomPointsTriangles(int n) {
  switch (n) {
    case 10000: return {19976, 0xc2c2a5e9de431f14ull};
    case 100000: return {199969, 0x4eafdfa993a419fcull};
    default: return {1999966, 0x39f5866a3969e3acull};
  }
}

void BM_TriangulateRandomPoints(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::vector<double> xyz = randomPoints(n, 42);
  for (auto _ : state) {
    state.PauseTiming();
    Triangulation t(xyz, {});
    state.ResumeTiming();
    triangulateAndCheck(state, t, randomPointsTriangles(n));
  }
  state.SetComplexityN(n);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TriangulateRandomPoints)
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

void BM_TriangulateGrid(benchmark::State& state) {
  // A square lattice: all four corners of every cell are cocircular, so the in-circle test is decided
  // by its exact stage every time.
  const int side = static_cast<int>(state.range(0));
  const std::vector<double> xyz = rvbench::gridPoints(side);
  const TrianglesMade before =
      side == 300 ? TrianglesMade{178802, 0xa45a527eac8a4779ull} : TrianglesMade{1996002, 0x83cda795c639dd6aull};
  for (auto _ : state) {
    state.PauseTiming();
    Triangulation t(xyz, {});
    state.ResumeTiming();
    triangulateAndCheck(state, t, before);
  }
  state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK(BM_TriangulateGrid)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_TriangulateTerrainWithBreaklines(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::vector<double> xyz = randomPoints(n, 7);
  // Forty meandering breaklines of 200 vertices each, crossing the terrain from west to east.
  std::vector<double> lines;
  for (int l = 0; l < 40; ++l) {
    const double y0 = 100.0 + 245.0 * l;
    for (int i = 0; i < 200; ++i) {
      const double x = 25.0 + 49.5 * i;
      lines.insert(lines.end(), {x, y0 + 60.0 * std::sin(x / 300.0 + l), 100.0});
    }
    lines.insert(lines.end(), {-999999.0, -999999.0, -999999.0});
  }
  for (auto _ : state) {
    state.PauseTiming();
    Triangulation t(xyz, lines);
    state.ResumeTiming();
    triangulateAndCheck(state, t, {215965, 0x191a3bc2eb72eb28ull});
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_TriangulateTerrainWithBreaklines)->Arg(100000)->Unit(benchmark::kMillisecond);

// What the code before made from the bowl of side^2 points (316: 10^5 points, 1000: 10^6 points): its
// triangles, and the contours of the twenty levels.
struct BowlMade {
  TrianglesMade triangles;
  ContourTally contours;
};

BowlMade bowlMade(int side) {
  if (side == 316) return {{198450, 0xcf47b8c80dafa13bull}, {20, 29110, 0x26b651514835a631ull}};
  return {{1996002, 0x83cda795c639dd6aull}, {20, 92040, 0x059fc06c2431bfe2ull}};
}

// A side x side grid on a paraboloid bowl, triangulated (by the constructor, or by triangulate()).
struct ContourSurface {
  Triangulation t;
  std::vector<int> derived;
  std::vector<double> values = std::vector<double>(20);
  std::vector<double> items;
  int itemCap = 0;

  static std::vector<double> bowl(int side) {
    std::vector<double> xyz;
    for (int i = 0; i < side; ++i)
      for (int j = 0; j < side; ++j) {
        const double x = (i - side / 2.0) * 224.0 / side, y = (j - side / 2.0) * 224.0 / side;
        xyz.insert(xyz.end(), {x, y, (x * x + y * y) / 100.0});
      }
    return xyz;
  }
  ContourSurface(const std::vector<double>& points, bool triangulated) : t(points, {}) {
    if (triangulated) triangulate();
  }
  explicit ContourSurface(int side) : ContourSurface(bowl(side), true) {}

  int triangulate() {
    const int result = t.run();
    // As the contour builder sizes its table of contour items: a level may write up to 10 items per
    // face, and the table starts at 65536 items and grows when a level asks for more.
    itemCap = std::min(mostItems(), 1 << 16);
    items.assign(2 * static_cast<size_t>(itemCap), 0.0);
    return result;
  }
  int mostItems() const { return 10 * (t.faceCount + 200); }

  // The links and the point index that contour tracing starts from.
  void prepare() {
    int cap = t.faceCap, pc = t.count;
    derived.assign(3 * static_cast<size_t>(cap), 0);
    std::vector<int> work(cap), order(cap), rank(cap);
    std::vector<char> flags(cap);
    RV_J_TS1(t.faces.data(), &t.faceCount, &pc, derived.data(), work.data(), &cap);
    RV_JI_NDX(t.points.data(), &t.per, &t.xAt, &t.yAt, &t.zAt, &pc, flags.data(), order.data(), &cap, rank.data(),
              values.data());
  }

  // Twenty levels, 6 apart, as the contour builder traces them; each level's runs are told to
  // `tally` when one is given (outside the timing).
  void traceLevels(benchmark::State* state = nullptr, ContourTally* tally = nullptr) {
    for (int k = 1; k <= 20; ++k) {
      double level = 6.0 * k;
      int written = 0;
      for (;;) {
        written = RV_ISO_2SU(t.points.data(), &t.per, &t.xAt, &t.yAt, &t.zAt, &level, &values[9], t.faces.data(),
                             derived.data(), &t.faceCount, items.data(), &itemCap);
        if (written != -2 || itemCap >= mostItems()) break;
        itemCap = std::min(mostItems(), 2 * itemCap);
        items.assign(2 * static_cast<size_t>(itemCap), 0.0);
      }
      benchmark::DoNotOptimize(written);
      if (!tally) continue;
      if (state) state->PauseTiming();
      tally->add(k, items.data(), written);
      if (state) state->ResumeTiming();
    }
  }

  rv::engine::ContourSeries series() const {
    return {t.points.data(), t.per, t.xAt, t.yAt, t.zAt, t.faces.data(), derived.data(), t.faceCount};
  }

  // Whether the twenty levels traced with a series give the contour points made before.
  bool contoursAsBefore(const BowlMade& before) {
    ContourTally tally;
    const rv::engine::ContourSeries s = series();
    traceLevels(nullptr, &tally);
    return tally == before.contours;
  }
};

void BM_ContourLinksAndIndex(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  ContourSurface s(side);
  for (auto _ : state) s.prepare();
  if (!s.t.made(bowlMade(side).triangles) || !s.contoursAsBefore(bowlMade(side)))
    state.SkipWithError("the triangles or contours differ from those made before");
  state.counters["faces"] = s.t.faceCount;
}
BENCHMARK(BM_ContourLinksAndIndex)->Arg(316)->Arg(1000)->Unit(benchmark::kMillisecond);

// Twenty levels over a bowl of side^2 points (316: 10^5 points, 1000: 10^6 points).
void BM_ContoursOfLargeSurface(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  ContourSurface s(side);
  s.prepare();
  if (!s.t.made(bowlMade(side).triangles) || !s.contoursAsBefore(bowlMade(side)))
    state.SkipWithError("the triangles or contours differ from those made before");
  for (auto _ : state) {
    // The levels of one series, as the contour builder traces them; the index is built in the timing.
    const rv::engine::ContourSeries series = s.series();
    s.traceLevels();
  }
  state.counters["faces"] = s.t.faceCount;
}
BENCHMARK(BM_ContoursOfLargeSurface)->Arg(316)->Arg(1000)->Unit(benchmark::kMillisecond);

// The same twenty levels, split into the series' index (built once per series) and the tracing of the
// levels with that index in place.
void BM_ContourSeriesIndex(benchmark::State& state) {
  ContourSurface s(static_cast<int>(state.range(0)));
  s.prepare();
  for (auto _ : state) {
    const rv::engine::ContourSeries series = s.series();
    benchmark::DoNotOptimize(series.indexed());
  }
  state.counters["faces"] = s.t.faceCount;
}
BENCHMARK(BM_ContourSeriesIndex)->Arg(316)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ContourLevelsTraced(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  ContourSurface s(side);
  s.prepare();
  if (!s.contoursAsBefore(bowlMade(side))) state.SkipWithError("the contours differ from those made before");
  const rv::engine::ContourSeries series = s.series();
  for (auto _ : state) s.traceLevels();
  state.counters["faces"] = s.t.faceCount;
}
BENCHMARK(BM_ContourLevelsTraced)->Arg(316)->Arg(1000)->Unit(benchmark::kMillisecond);

// The whole way from the bowl's points to the contours of the twenty levels, as
// bench/contour_vs_matplotlib.py times its peer: the triangulation, the links and the point index, the
// series' index and the levels traced. The point table and the output arrays are the caller's, made
// outside the timing; the triangles and contour points are checked outside it too.
void BM_ContoursFromPoints(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const BowlMade before = bowlMade(side);
  const std::vector<double> points = ContourSurface::bowl(side);
  ContourTally tally;
  for (auto _ : state) {
    state.PauseTiming();
    ContourSurface s(points, false);
    tally = {};
    state.ResumeTiming();
    if (s.triangulate() != 0) {
      state.SkipWithError("triangulation failed");
      break;
    }
    s.prepare();
    const rv::engine::ContourSeries series = s.series();
    s.traceLevels(&state, &tally);
    state.PauseTiming();
    if (!s.t.made(before.triangles) || !(tally == before.contours))
      state.SkipWithError("the triangles or contours differ from those made before");
    state.ResumeTiming();
  }
  state.counters["points"] = static_cast<double>(tally.points);
}
BENCHMARK(BM_ContoursFromPoints)->Arg(316)->Arg(1000)->Unit(benchmark::kMillisecond);

// matplotlib's way from the same bowl's points to the twenty levels' lines: its Triangulation of the
// points (the grid's triangles given, two per cell, or with `delaunay` set its own Delaunay triangulation
// by qhull), then Axes.tricontour on an Agg figure (nothing drawn). It fails (exit status 1) when no
// line came out, or (2) when matplotlib is missing.
const char* const kMatplotlibContours = R"(
import sys
try:
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    import matplotlib.tri as mtri
except ImportError:
    sys.exit(2)
import numpy as np
side, delaunay = int(sys.argv[1]), sys.argv[2] == "1"
coords = (np.arange(side, dtype=np.float64) - side / 2.0) * 224.0 / side
x, y = np.repeat(coords, side), np.tile(coords, side)
z = (x * x + y * y) / 100.0
triangles = None
if not delaunay:
    i, j = np.meshgrid(np.arange(side - 1), np.arange(side - 1), indexing="ij")
    a = (i * side + j).ravel()
    b, c, d = a + side, a + side + 1, a + 1
    triangles = np.concatenate([np.stack([a, b, c], 1), np.stack([a, c, d], 1)]).astype(np.int32)
triangulation = mtri.Triangulation(x, y, triangles)
figure, axes = plt.subplots()
contours = axes.tricontour(triangulation, z, levels=[6.0 * k for k in range(1, 21)])
points = sum(len(p.vertices) for p in contours.get_paths()) if hasattr(contours, "get_paths") else 0
if points == 0:
    points = sum(len(p.vertices) for c in contours.collections for p in c.get_paths())
sys.exit(0 if points > 0 else 1)
)";

// The peak resident memory of a child process running kMatplotlibContours (ru_maxrss); 0 when it failed.
double matplotlibContourPeak(int side, bool delaunay) {
  const std::string sideText = std::to_string(side);
  const pid_t child = fork();
  if (child < 0) return 0;
  if (child == 0) {
    // The program's own path as its name: a bare "python3" would have the interpreter take its library
    // from the first python3 on PATH, which may be another installation's.
    execl("/usr/bin/python3", "/usr/bin/python3", "-c", kMatplotlibContours, sideText.c_str(), delaunay ? "1" : "0",
          static_cast<char*>(nullptr));
    _exit(3);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return 0;
  return 1024.0 * static_cast<double>(usage.ru_maxrss);
}

struct ContourPeakReport {
  double peakBytes = 0;
  bool asBefore = false;
};

// The peak resident memory of a whole process that goes from the bowl's side^2 points to the twenty
// levels' contours as BM_ContoursFromPoints does (the caller's tables included, the contour items as the
// contour builder sizes them), beside matplotlib's (kMatplotlibContours, in a child process of its own;
// second argument 1: matplotlib triangulates the points itself). engine_peak_MB, matplotlib_peak_MB and
// their ratio over_matplotlib; the engine's triangles and contour points are checked against those made
// before.
void BM_ContourPeakMemoryAgainstMatplotlib(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const bool delaunay = state.range(1) != 0;
  ContourPeakReport engine;
  double peer = 0;
  for (auto _ : state) {
    const bool ran = rvbench::inChildProcess(
        [side] {
          ContourPeakReport r;
          ContourSurface s(ContourSurface::bowl(side), false);
          ContourTally tally;
          const BowlMade before = bowlMade(side);
          if (s.triangulate() == 0) {
            s.prepare();
            const rv::engine::ContourSeries series = s.series();
            s.traceLevels(nullptr, &tally);
            r.asBefore = s.t.made(before.triangles) && tally == before.contours;
          }
          r.peakBytes = rvbench::statusBytes("VmHWM");
          return r;
        },
        engine);
    peer = matplotlibContourPeak(side, delaunay);
    if (!ran) {
      state.SkipWithError("the engine's child process failed");
      return;
    }
  }
  state.counters["engine_peak_MB"] = engine.peakBytes / 1e6;
  state.counters["matplotlib_peak_MB"] = peer / 1e6;
  if (!engine.asBefore) {
    state.SkipWithError("the triangles or contours differ from those made before");
    return;
  }
  if (peer <= 0) {
    state.SkipWithError("matplotlib's contours failed (python3-matplotlib installed?)");
    return;
  }
  state.counters["over_matplotlib"] = engine.peakBytes / peer;
}
BENCHMARK(BM_ContourPeakMemoryAgainstMatplotlib)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
