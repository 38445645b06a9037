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

#include <cstdio>
#include <utility>
#include <vector>

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<Kernel>;
using Point = Kernel::Point_2;

enum Input { kGrid = 0, kUniform = 1, kBreaklines = 2 };

struct Case {
  std::vector<double> xyz, lines;
};

Case makeCase(int which) {
  switch (which) {
    case kGrid: return {rvbench::gridPoints(1000), {}};
    case kUniform: return {rvbench::randomPoints(1000000, 42), {}};
    default: return {rvbench::randomPoints(100000, 7), rvbench::zigzagBreaklines(1000)};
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
    if (result != 0) state.SkipWithError("triangulation failed");
    else if (!t.made(kEngineTriangles[which])) state.SkipWithError("the triangles differ from those made before");
    state.ResumeTiming();
    benchmark::DoNotOptimize(t.faces.data());
  }
  state.SetLabel(caseName(which));
}

// A case's points and breaklines as CGAL takes them.
struct CgalInput {
  std::vector<Point> points;
  std::vector<std::vector<Point>> polylines;
};

CgalInput cgalInput(const Case& c) {
  CgalInput in;
  in.points.reserve(c.xyz.size() / 3);
  for (size_t i = 0; i + 2 < c.xyz.size(); i += 3) in.points.emplace_back(c.xyz[i], c.xyz[i + 1]);
  in.polylines.resize(1);
  for (size_t i = 0; i + 2 < c.lines.size(); i += 3) {
    if (c.lines[i] == rvbench::kLineEnd) {
      in.polylines.emplace_back();
      continue;
    }
    in.polylines.back().emplace_back(c.lines[i], c.lines[i + 1]);
  }
  return in;
}

// CGAL's constrained Delaunay triangulation of the input: the points, then the breaklines.
void triangulateWithCgal(const CgalInput& in, Cdt& cdt) {
  cdt.insert(in.points.begin(), in.points.end());
  for (const auto& line : in.polylines)
    if (line.size() >= 2) cdt.insert_constraint(line.begin(), line.end());
}

void BM_Cgal(benchmark::State& state) {
  const CgalInput in = cgalInput(makeCase(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    Cdt cdt;
    triangulateWithCgal(in, cdt);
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
            for (size_t i = 0; i + 2 < xyz.size(); i += 3) points.emplace_back(xyz[i], xyz[i + 1]);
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

// The inputs of the side-by-side memory rows: n uniform points (seed 42, as the uniform rows), or n points
// (seed 7, as the breaklines row) with `lines` zigzag breaklines.
Case memoryCase(int n, int lines) {
  if (lines == 0) return {rvbench::randomPoints(n, 42), {}};
  return {rvbench::randomPoints(n, 7), rvbench::zigzagBreaklines(lines)};
}

struct PeakReport {
  double peakBytes = 0;
  int faces = 0, result = -100;
  uint64_t digest = 0;
};

// The engine's triangles of the memory rows as the code made them before (face count and digest; 10^6
// points with breaklines as the triangulator of commit 11899d8c made them).
struct MemoryReference {
  int n, lines;
  rvbench::TrianglesMade made;
};
const MemoryReference kMemoryReferences[] = {
    {1000000, 0, kEngineTriangles[kUniform]},
    {100000, 1000, kEngineTriangles[kBreaklines]},
    {1000000, 1000, {2009963, 0xd8ec734256bacb0cull}},
};

// The peak resident memory of a whole process that makes the input of n points (first argument) with
// that many breaklines (second) and triangulates it, for the engine (its point and line tables as the
// surface builder hands them over, then RV_JZ_TRI) and for CGAL (its points and polylines, then its
// constrained Delaunay triangulation), each in a child process of its own: engine_peak_MB, cgal_peak_MB
// and the engine's over CGAL's, over_cgal. The engine's triangles are checked against those it made before.
void BM_PeakMemoryAgainstCgal(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0)), lines = static_cast<int>(state.range(1));
  PeakReport engine, cgal;
  for (auto _ : state) {
    const bool ran = rvbench::inChildProcess(
                         [n, lines] {
                           PeakReport r;
                           rvbench::Triangulation t = [&] {
                             Case c = memoryCase(n, lines);
                             return rvbench::Triangulation(c.xyz, std::move(c.lines));
                           }();
                           r.result = t.run();
                           r.peakBytes = rvbench::statusBytes("VmHWM");
                           r.faces = t.faceCount;
                           r.digest = rvbench::triangleSetDigest(t.faces.data(), t.faceCount);
                           return r;
                         },
                         engine) &&
                     rvbench::inChildProcess(
                         [n, lines] {
                           PeakReport r;
                           const CgalInput in = cgalInput(memoryCase(n, lines));
                           Cdt cdt;
                           triangulateWithCgal(in, cdt);
                           r.peakBytes = rvbench::statusBytes("VmHWM");
                           r.faces = static_cast<int>(cdt.number_of_faces());
                           r.result = 0;
                           return r;
                         },
                         cgal);
    if (!ran) {
      state.SkipWithError("a child process failed");
      return;
    }
  }
  state.counters["engine_peak_MB"] = engine.peakBytes / 1e6;
  state.counters["cgal_peak_MB"] = cgal.peakBytes / 1e6;
  state.counters["over_cgal"] = engine.peakBytes / cgal.peakBytes;
  state.counters["engine_faces"] = engine.faces;
  state.counters["cgal_faces"] = cgal.faces;
  if (engine.result != 0) {
    state.SkipWithError("the triangulation failed");
    return;
  }
  for (const MemoryReference& r : kMemoryReferences)
    if (r.n == n && r.lines == lines) {
      if (r.made.faces != engine.faces || r.made.digest != engine.digest)
        state.SkipWithError("the triangles differ from those made before");
      return;
    }
  std::fprintf(stderr, "no reference: %d points, %d lines: %d faces, digest 0x%llxull\n", n, lines, engine.faces,
               static_cast<unsigned long long>(engine.digest));
}
BENCHMARK(BM_PeakMemoryAgainstCgal)
    ->Args({1000000, 0})
    ->Args({100000, 1000})
    ->Args({1000000, 1000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
