// Speed of the engine's clothoid routines: point and tangent queries, the polyline through a curve,
// closest points, intersections and the constructions from points.

#include "RvNumericsEngine.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A transition spiral from straight to radius 300 over 120, turning clockwise, with an offset of 2.
struct Spiral {
  double r1 = 1e20, r2 = 300.0, len = 120.0, bx = 1000.0, by = 2000.0, dx = 0.6, dy = 0.8, off = 2.0;
};

void pointAtDistance(benchmark::State& state) {
  Spiral s;
  double px = 0.0, py = 0.0;
  double distance = 0.0;
  for (auto _ : state) {
    distance = distance > 110.0 ? 0.0 : distance + 0.37;
    benchmark::DoNotOptimize(RV_JCL_F3(&s.r1, &s.r2, &s.len, &s.bx, &s.by, &s.dx, &s.dy, &s.off, &distance, &px, &py));
    benchmark::DoNotOptimize(px);
  }
}
BENCHMARK(pointAtDistance);

// A point on a spiral of length 100 from straight to the radius that makes it turn state.range(0) / 10
// radians (0.1, 1, 10, 100): the cost should not depend on the turn.
void pointOnTurningSpiral(benchmark::State& state) {
  const double turn = static_cast<double>(state.range(0)) / 10.0;
  double r1 = 1e20, r2 = 100.0 / (2.0 * turn), len = 100.0, bx = 1000.0, by = 2000.0, dx = 0.6, dy = 0.8, off = 0.0;
  double px = 0.0, py = 0.0;
  double distance = 50.0;
  for (auto _ : state) {
    distance = distance > 99.0 ? 50.0 : distance + 0.37;
    benchmark::DoNotOptimize(RV_JCL_F3(&r1, &r2, &len, &bx, &by, &dx, &dy, &off, &distance, &px, &py));
    benchmark::DoNotOptimize(px);
  }
}
BENCHMARK(pointOnTurningSpiral)->Arg(1)->Arg(10)->Arg(100)->Arg(1000);

void tangentAtDistance(benchmark::State& state) {
  Spiral s;
  double px = 0.0, py = 0.0, radius = 0.0, angle = 0.0, tx = 0.0, ty = 0.0;
  double distance = 0.0;
  for (auto _ : state) {
    distance = distance > 110.0 ? 0.0 : distance + 0.37;
    benchmark::DoNotOptimize(RV_JCL_F6(&s.r1, &s.r2, &s.len, &s.bx, &s.by, &s.dx, &s.dy, &s.off, &distance, &px, &py,
                                       &radius, &angle, &tx, &ty));
    benchmark::DoNotOptimize(tx);
  }
}
BENCHMARK(tangentAtDistance);

void closestPoint(benchmark::State& state) {
  Spiral s;
  double px = 1050.0, py = 2080.0, cx = 0.0, cy = 0.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(RV_JCL_F7(&s.r1, &s.r2, &s.len, &s.bx, &s.by, &s.dx, &s.dy, &s.off, &px, &py, &cx, &cy));
    benchmark::DoNotOptimize(cx);
  }
}
BENCHMARK(closestPoint);

// The polyline at a step of state.range(0) hundredths.
void polyline(benchmark::State& state) {
  Spiral s;
  double step = static_cast<double>(state.range(0)) / 100.0;
  int capacity = 200000, count = 0;
  std::vector<double> records(3 * static_cast<size_t>(capacity));
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        RV_JCL_F0A(&s.r1, &s.r2, &s.len, &s.bx, &s.by, &s.dx, &s.dy, &s.off, &step, records.data(), &count, &capacity));
    benchmark::DoNotOptimize(records.data());
  }
  state.counters["points"] = count;
}
BENCHMARK(polyline)->Arg(100)->Arg(10);

void spiralCrossings(benchmark::State& state) {
  Spiral a;
  Spiral b;
  b.bx = 1080.0;
  b.by = 2000.0;
  b.dx = -0.6;
  b.dy = 0.8;
  b.r1 = -1e20;
  int capacity = 1000;
  std::vector<double> records(3 * static_cast<size_t>(capacity));
  for (auto _ : state) {
    benchmark::DoNotOptimize(RV_JCL_F11(&a.r1, &a.r2, &a.len, &a.bx, &a.by, &a.dx, &a.dy, &a.off, &b.r1, &b.r2, &b.len,
                                        &b.bx, &b.by, &b.dx, &b.dy, &b.off, records.data(), &capacity));
  }
}
BENCHMARK(spiralCrossings);

void tangentPoints(benchmark::State& state) {
  Spiral s;
  double px = 900.0, py = 2150.0;
  std::vector<double> points(2000);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        RV_JCL_F14(&s.r1, &s.r2, &s.len, &s.bx, &s.by, &s.dx, &s.dy, &s.off, &px, &py, points.data()));
  }
}
BENCHMARK(tangentPoints);

// Spiral from straight at a point along a direction through a second point.
void spiralThroughPoint(benchmark::State& state) {
  double p1x = 0.0, p1y = 0.0, dx = 1.0, dy = 0.0, p2x = 100.0, p2y = 8.0;
  double out[7] = {};
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        RV_JCL_R12(&p1x, &p1y, &dx, &dy, &p2x, &p2y, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6]));
  }
}
BENCHMARK(spiralThroughPoint);

// Spiral between two points with given radii there, the shortest one chosen.
void spiralBetweenPoints(benchmark::State& state) {
  double r1 = 1e20, sx = 0.0, sy = 0.0, r2 = 200.0, ex = 80.0, ey = -6.0, maxTurn = 0.0;
  int sense = 1;
  double a = 0.0, turn = 0.0, edx = 0.0, edy = 0.0, miss = 0.0, out[7] = {};
  for (auto _ : state) {
    benchmark::DoNotOptimize(RV_JCL_A9(&r1, &sx, &sy, &r2, &ex, &ey, &sense, &maxTurn, &a, &turn, &edx, &edy, &miss,
                                       &out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6]));
  }
}
BENCHMARK(spiralBetweenPoints);

}  // namespace
