// The engine's triangulation side by side with CGAL's constrained Delaunay triangulation on the same
// inputs: a 1000 x 1000 lattice, 10^6 uniform random points, and 10^5 points with 1000 breaklines;
// and the peak resident memory of CGAL's triangulation of 10^5 and 10^6 uniform points, measured as
// bench_engine_triangulation_memory measures the engine's. Only this benchmark links CGAL; the engine
// never does.

#include "../engine_triangulation_inputs.h"
#include "../peak_memory.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<Kernel>;
using Point = Kernel::Point_2;

enum Input { kGrid = 0,
             kUniform = 1,
             kBreaklines = 2 };

struct Case {
  std::vector<double> xyz, lines;
};

Case makeCase(int which) {
  switch (which) {
    case kGrid:
      return {rvbench::gridPoints(1000), {}};
    case kUniform:
      return {rvbench::randomPoints(1000000, 42), {}};
    default:
      return {rvbench::randomPoints(100000, 7), rvbench::zigzagBreaklines(1000)};
  }
}

const char* caseName(int which) {
  static const char* const names[] = {"grid 1000x1000", "uniform 1e6", "1e5 points + 1000 breaklines"};
  return names[which];
}

// The engine's triangles of each case as the code before its speed-up made them (face count and
// rvbench::triangleSetDigest): a faster run must make the same ones.
const rvbench::TrianglesMade kEngineTriangles[] = {
    {1996002, 0x83cda795c639dd6aull},
    {1999966, 0x39f5866a3969e3acull},
    {209965, 0x6ce5a6ac4508fb4full},
};

void BM_Engine(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  const Case c = makeCase(which);
  for (auto _ : state) {
    state.PauseTiming();
    rvbench::Triangulation t(c.xyz, c.lines);
    state.ResumeTiming();
    const int result = t.run();
    state.PauseTiming();
    if (result != 0)
      state.SkipWithError("triangulation failed");
    else if (!t.made(kEngineTriangles[which]))
      state.SkipWithError("the triangles differ from those made before");
    state.ResumeTiming();
    benchmark::DoNotOptimize(t.faces.data());
  }
  state.SetLabel(caseName(which));
}

void BM_Cgal(benchmark::State& state) {
  const Case c = makeCase(static_cast<int>(state.range(0)));
  std::vector<Point> points;
  points.reserve(c.xyz.size() / 3);
  for (size_t i = 0; i + 2 < c.xyz.size(); i += 3)
    points.emplace_back(c.xyz[i], c.xyz[i + 1]);
  std::vector<std::vector<Point>> polylines(1);
  for (size_t i = 0; i + 2 < c.lines.size(); i += 3) {
    if (c.lines[i] == rvbench::kLineEnd) {
      polylines.emplace_back();
      continue;
    }
    polylines.back().emplace_back(c.lines[i], c.lines[i + 1]);
  }
  for (auto _ : state) {
    Cdt cdt;
    cdt.insert(points.begin(), points.end());
    for (const auto& line : polylines)
      if (line.size() >= 2)
        cdt.insert_constraint(line.begin(), line.end());
    benchmark::DoNotOptimize(cdt.number_of_faces());
  }
  state.SetLabel(caseName(static_cast<int>(state.range(0))));
}

BENCHMARK(BM_Engine)->DenseRange(kGrid, kBreaklines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cgal)->DenseRange(kGrid, kBreaklines)->Unit(benchmark::kMillisecond);

struct CgalMemoryReport {
  double peakBytes = 0, inputBytes = 0;
  int faces = 0;
};

// In a child process: CGAL's points (its input, as the engine's is its point table), then the
// triangulation. arrays_MB is the process with the points made; own_MB what the triangulation adds.
void BM_CgalPeakMemory(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  CgalMemoryReport r;
  for (auto _ : state) {
    const bool ran = rvbench::inChildProcess(
        [n] {
          CgalMemoryReport report;
          std::vector<Point> points;
          {
            const std::vector<double> xyz = rvbench::randomPoints(n, 42);
            points.reserve(xyz.size() / 3);
            for (size_t i = 0; i + 2 < xyz.size(); i += 3)
              points.emplace_back(xyz[i], xyz[i + 1]);
          }
          report.inputBytes = rvbench::statusBytes("VmRSS");
          Cdt cdt;
          cdt.insert(points.begin(), points.end());
          report.peakBytes = rvbench::statusBytes("VmHWM");
          report.faces = static_cast<int>(cdt.number_of_faces());
          return report;
        },
        r);
    if (!ran) {
      state.SkipWithError("the child process failed");
      return;
    }
  }
  state.counters["peak_MB"] = r.peakBytes / 1e6;
  state.counters["arrays_MB"] = r.inputBytes / 1e6;
  state.counters["own_MB"] = (r.peakBytes - r.inputBytes) / 1e6;
  state.counters["faces"] = r.faces;
}
BENCHMARK(BM_CgalPeakMemory)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
