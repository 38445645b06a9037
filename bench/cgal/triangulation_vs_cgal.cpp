// The engine's triangulation side by side with CGAL's constrained Delaunay triangulation on the same
// inputs: a 1000 x 1000 lattice, 10^6 uniform random points, and 10^5 points with 1000 breaklines.
// Only this benchmark links CGAL; the engine never does.

#include "../engine_triangulation_inputs.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<Kernel>;
using Point = Kernel::Point_2;

enum Input { kGrid = 0, kUniform = 1, kBreaklines = 2 };

struct Case {
    std::vector<double> xyz, lines;
};

Case makeCase(int which)
{
    switch (which) {
    case kGrid:
        return {rvbench::gridPoints(1000), {}};
    case kUniform:
        return {rvbench::randomPoints(1000000, 42), {}};
    default:
        return {rvbench::randomPoints(100000, 7), rvbench::zigzagBreaklines(1000)};
    }
}

const char* caseName(int which)
{
    static const char* const names[] = {"grid 1000x1000", "uniform 1e6", "1e5 points + 1000 breaklines"};
    return names[which];
}

void BM_Engine(benchmark::State& state)
{
    const Case c = makeCase(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        rvbench::Triangulation t(c.xyz, c.lines);
        state.ResumeTiming();
        if (t.run() != 0)
            state.SkipWithError("triangulation failed");
        benchmark::DoNotOptimize(t.faces.data());
    }
    state.SetLabel(caseName(static_cast<int>(state.range(0))));
}

void BM_Cgal(benchmark::State& state)
{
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

} // namespace
