// Speed of the engine's surface routines: triangulation of random points and of a terrain with
// breaklines, and contours of a large surface.

#include "engine_triangulation_inputs.h"
#include "RvEngineContourSeries.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using rvbench::Triangulation;
using rvbench::randomPoints;

void BM_TriangulateRandomPoints(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::vector<double> xyz = randomPoints(n, 42);
    for (auto _ : state) {
        state.PauseTiming();
        Triangulation t(xyz, {});
        state.ResumeTiming();
        benchmark::DoNotOptimize(t.run());
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TriangulateRandomPoints)
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

void BM_TriangulateGrid(benchmark::State& state)
{
    // A square lattice: all four corners of every cell are cocircular, so the in-circle test is decided
    // by its exact stage every time.
    const int side = static_cast<int>(state.range(0));
    const std::vector<double> xyz = rvbench::gridPoints(side);
    for (auto _ : state) {
        state.PauseTiming();
        Triangulation t(xyz, {});
        state.ResumeTiming();
        benchmark::DoNotOptimize(t.run());
    }
    state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK(BM_TriangulateGrid)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_TriangulateTerrainWithBreaklines(benchmark::State& state)
{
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
        benchmark::DoNotOptimize(t.run());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_TriangulateTerrainWithBreaklines)->Arg(100000)->Unit(benchmark::kMillisecond);

// A side x side grid on a paraboloid bowl, triangulated once.
struct ContourSurface {
    Triangulation t;
    std::vector<int> derived;
    std::vector<double> values = std::vector<double>(20);

    static std::vector<double> bowl(int side)
    {
        std::vector<double> xyz;
        for (int i = 0; i < side; ++i)
            for (int j = 0; j < side; ++j) {
                const double x = (i - side / 2.0) * 224.0 / side, y = (j - side / 2.0) * 224.0 / side;
                xyz.insert(xyz.end(), {x, y, (x * x + y * y) / 100.0});
            }
        return xyz;
    }
    explicit ContourSurface(int side) : t(bowl(side), {}) { t.run(); }

    // The links and the point index that contour tracing starts from.
    void prepare()
    {
        int cap = t.faceCap, pc = t.count;
        derived.assign(3 * static_cast<size_t>(cap), 0);
        std::vector<int> work(cap), order(cap), rank(cap);
        std::vector<char> flags(cap);
        RV_J_TS1(t.faces.data(), &t.faceCount, &pc, derived.data(), work.data(), &cap);
        RV_JI_NDX(t.points.data(), &t.per, &t.xAt, &t.yAt, &t.zAt, &pc, flags.data(), order.data(), &cap, rank.data(),
                  values.data());
    }

    // Twenty levels, 6 apart, as the contour builder traces them.
    void traceLevels(std::vector<double>& items, int& itemCap)
    {
        for (int k = 1; k <= 20; ++k) {
            double level = 6.0 * k;
            benchmark::DoNotOptimize(RV_ISO_2SU(t.points.data(), &t.per, &t.xAt, &t.yAt, &t.zAt, &level, &values[9],
                                                t.faces.data(), derived.data(), &t.faceCount, items.data(), &itemCap));
        }
    }
};

void BM_ContourLinksAndIndex(benchmark::State& state)
{
    ContourSurface s(static_cast<int>(state.range(0)));
    for (auto _ : state)
        s.prepare();
    state.counters["faces"] = s.t.faceCount;
}
BENCHMARK(BM_ContourLinksAndIndex)->Arg(316)->Arg(1000)->Unit(benchmark::kMillisecond);

// Twenty levels over a bowl of side^2 points (316: 10^5 points, 1000: 10^6 points).
void BM_ContoursOfLargeSurface(benchmark::State& state)
{
    ContourSurface s(static_cast<int>(state.range(0)));
    s.prepare();
    int itemCap = 10 * (s.t.faceCount + 200);
    std::vector<double> items(2 * static_cast<size_t>(itemCap));
    for (auto _ : state) {
        // The levels of one series, as the contour builder traces them; the index is built in the timing.
        const rv::engine::ContourSeries series(s.t.points.data(), s.t.per, s.t.xAt, s.t.yAt, s.t.zAt,
                                               s.t.faces.data(), s.derived.data(), s.t.faceCount);
        s.traceLevels(items, itemCap);
    }
    state.counters["faces"] = s.t.faceCount;
}
BENCHMARK(BM_ContoursOfLargeSurface)->Arg(316)->Arg(1000)->Unit(benchmark::kMillisecond);

// The same twenty levels, split into the series' index (built once per series) and the tracing of the
// levels with that index in place.
void BM_ContourSeriesIndex(benchmark::State& state)
{
    ContourSurface s(static_cast<int>(state.range(0)));
    s.prepare();
    for (auto _ : state) {
        const rv::engine::ContourSeries series(s.t.points.data(), s.t.per, s.t.xAt, s.t.yAt, s.t.zAt,
                                               s.t.faces.data(), s.derived.data(), s.t.faceCount);
        benchmark::DoNotOptimize(series.indexed());
    }
    state.counters["faces"] = s.t.faceCount;
}
BENCHMARK(BM_ContourSeriesIndex)->Arg(316)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ContourLevelsTraced(benchmark::State& state)
{
    ContourSurface s(static_cast<int>(state.range(0)));
    s.prepare();
    int itemCap = 10 * (s.t.faceCount + 200);
    std::vector<double> items(2 * static_cast<size_t>(itemCap));
    const rv::engine::ContourSeries series(s.t.points.data(), s.t.per, s.t.xAt, s.t.yAt, s.t.zAt, s.t.faces.data(),
                                           s.derived.data(), s.t.faceCount);
    for (auto _ : state)
        s.traceLevels(items, itemCap);
    state.counters["faces"] = s.t.faceCount;
}
BENCHMARK(BM_ContourLevelsTraced)->Arg(316)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
