// Speed of the engine's surface routines: triangulation of random points and of a terrain with
// breaklines, and contours of a large surface.

#include "RvNumericsEngine.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

struct Triangulation {
    std::vector<double> points, lines, values = std::vector<double>(20);
    std::vector<char> marks;
    std::vector<int> chain, work1, work2, faces, links, pairs;
    int per = 3, xAt = 1, yAt = 2, zAt = 3, count = 0, cap = 0, lineCount = 0, chainCount = 0, chainCap = 0,
        workCap = 0, faceCount = 0, faceCap = 0;
    double tolerance = 0.00001, option = -1.0;

    Triangulation(const std::vector<double>& xyz, std::vector<double> structure)
    {
        count = static_cast<int>(xyz.size() / 3);
        cap = count + static_cast<int>(structure.size() / 3) + 1000;
        points.assign(3 * static_cast<size_t>(cap), 0.0);
        std::copy(xyz.begin(), xyz.end(), points.begin());
        lines = std::move(structure);
        lineCount = static_cast<int>(lines.size() / 3);
        lines.resize(lines.size() + 3);
        marks.assign(cap, 0);
        chainCap = lineCount + 100;
        chain.assign(chainCap, 0);
        work1.assign(cap, 0);
        work2.assign(cap, 0);
        workCap = cap;
        faceCap = 2 * cap + 10;
        faces.assign(3 * static_cast<size_t>(faceCap), 0);
        links.assign(3 * static_cast<size_t>(faceCap), 0);
        pairs.assign(2 * static_cast<size_t>(chainCap), 0);
    }

    int run()
    {
        chainCount = faceCount = 0;
        return RV_JZ_TRI(points.data(), &per, &xAt, &yAt, &zAt, &count, &cap, marks.data(), lines.data(), &lineCount,
                         chain.data(), &chainCount, &chainCap, work1.data(), &workCap, work2.data(), values.data(),
                         &tolerance, &option, faces.data(), links.data(), &faceCount, &faceCap, pairs.data());
    }
};

std::vector<double> randomPoints(int n, unsigned seed)
{
    std::mt19937_64 gen(seed);
    std::uniform_real_distribution<double> u(0.0, 10000.0);
    std::vector<double> xyz;
    xyz.reserve(3 * static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double x = u(gen), y = u(gen);
        xyz.insert(xyz.end(), {x, y, 100.0 + 20.0 * std::sin(x / 700.0) * std::cos(y / 900.0)});
    }
    return xyz;
}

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

void BM_ContoursOfLargeSurface(benchmark::State& state)
{
    // A 224 x 224 grid: about 10^5 triangles on a paraboloid bowl, twenty levels.
    const int side = 224;
    std::vector<double> xyz;
    for (int i = 0; i < side; ++i)
        for (int j = 0; j < side; ++j) {
            const double x = i - side / 2.0, y = j - side / 2.0;
            xyz.insert(xyz.end(), {x, y, (x * x + y * y) / 100.0});
        }
    Triangulation t(xyz, {});
    if (t.run() != 0) {
        state.SkipWithError("triangulation failed");
        return;
    }
    int cap = t.faceCap, pc = t.count;
    std::vector<int> derived(3 * static_cast<size_t>(cap)), work(cap), order(cap), rank(cap);
    std::vector<char> flags(cap);
    std::vector<double> values(20);
    RV_J_TS1(t.faces.data(), &t.faceCount, &pc, derived.data(), work.data(), &cap);
    RV_JI_NDX(t.points.data(), &t.per, &t.xAt, &t.yAt, &t.zAt, &pc, flags.data(), order.data(), &cap, rank.data(),
              values.data());
    int itemCap = 10 * (t.faceCount + 200);
    std::vector<double> items(2 * static_cast<size_t>(itemCap));
    for (auto _ : state) {
        for (int k = 1; k <= 20; ++k) {
            double level = 6.0 * k;
            benchmark::DoNotOptimize(RV_ISO_2SU(t.points.data(), &t.per, &t.xAt, &t.yAt, &t.zAt, &level, &values[9],
                                                t.faces.data(), derived.data(), &t.faceCount, items.data(), &itemCap));
        }
    }
    state.counters["faces"] = t.faceCount;
}
BENCHMARK(BM_ContoursOfLargeSurface)->Unit(benchmark::kMillisecond);

} // namespace
