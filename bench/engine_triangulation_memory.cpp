// Peak resident memory of the engine's triangulation of uniform random points, as the surface builder
// calls it. Each case runs in a child process of its own, so that its peak is that of a whole process
// doing just this: the surface's arrays (point table, marks, work buffers, corners and links), the
// triangulation, then a check of the result: the face count of the Delaunay triangulation of points in
// general position (2n - 2 - hull vertices), links that answer each other, and the empty-circle
// property of a sample of faces against every point near them.
//
// Counters: peak_MB, the whole process at its peak (10^6 bytes); arrays_MB, the process with the
// surface's arrays made, before the triangulation; own_MB, the difference, which the triangulation
// itself adds at its peak.

#include "engine_triangulation_inputs.h"
#include "peak_memory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

struct MemoryReport {
  double peakBytes = 0, arraysBytes = 0, seconds = 0;
  int faces = 0, expectedFaces = 0, badLinks = 0, sampled = 0, emptyCircleViolations = 0, merged = 0;
  int result = -100;
};

// Vertices of the convex hull (Andrew's monotone chain; points on a hull edge are not counted).
int hullVertexCount(const std::vector<double>& xy, int stride, int n) {
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 0);
  auto X = [&](int i) { return xy[static_cast<size_t>(stride) * i]; };
  auto Y = [&](int i) { return xy[static_cast<size_t>(stride) * i + 1]; };
  std::sort(order.begin(), order.end(), [&](int a, int b) { return X(a) < X(b) || (X(a) == X(b) && Y(a) < Y(b)); });
  auto cross = [&](int o, int a, int b) {
    return (static_cast<long double>(X(a)) - X(o)) * (static_cast<long double>(Y(b)) - Y(o)) -
           (static_cast<long double>(Y(a)) - Y(o)) * (static_cast<long double>(X(b)) - X(o));
  };
  std::vector<int> hull(2 * static_cast<size_t>(n));
  size_t k = 0;
  for (int i = 0; i < n; ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], order[i]) <= 0) --k;
    hull[k++] = order[i];
  }
  for (int i = n - 2, lower = static_cast<int>(k) + 1; i >= 0; --i) {
    while (static_cast<int>(k) >= lower && cross(hull[k - 2], hull[k - 1], order[i]) <= 0) --k;
    hull[k++] = order[i];
  }
  return static_cast<int>(k) - 1;
}

// Faces of the sample whose circumcircle holds a point strictly inside (beyond the rounding of a long
// double determinant), found through a grid of buckets over the points.
int emptyCircleViolations(const rvbench::Triangulation& t, int sample) {
  const int n = t.count;
  auto X = [&](int i) { return t.points[3 * static_cast<size_t>(i)]; };
  auto Y = [&](int i) { return t.points[3 * static_cast<size_t>(i) + 1]; };
  double x0 = X(0), x1 = x0, y0 = Y(0), y1 = y0;
  for (int i = 1; i < n; ++i) {
    x0 = std::min(x0, X(i)), x1 = std::max(x1, X(i));
    y0 = std::min(y0, Y(i)), y1 = std::max(y1, Y(i));
  }
  const int side = std::max(1, static_cast<int>(std::sqrt(n / 2.0)));
  const double cw = (x1 - x0) / side, ch = (y1 - y0) / side;
  auto cellOf = [&](double v, double lo, double size) {
    return std::clamp(static_cast<int>((v - lo) / size), 0, side - 1);
  };
  std::vector<int> start(static_cast<size_t>(side) * side + 1, 0), members(n);
  for (int i = 0; i < n; ++i) ++start[static_cast<size_t>(cellOf(Y(i), y0, ch)) * side + cellOf(X(i), x0, cw) + 1];
  std::partial_sum(start.begin(), start.end(), start.begin());
  std::vector<int> fill(start.begin(), start.end() - 1);
  for (int i = 0; i < n; ++i)
    members[fill[static_cast<size_t>(cellOf(Y(i), y0, ch)) * side + cellOf(X(i), x0, cw)]++] = i;

  int violations = 0;
  const int step = std::max(1, t.faceCount / sample);
  for (int f = 0; f < t.faceCount; f += step) {
    const int a = t.faces[3 * static_cast<size_t>(f)] - 1, b = t.faces[3 * static_cast<size_t>(f) + 1] - 1,
              c = t.faces[3 * static_cast<size_t>(f) + 2] - 1;
    // Circumcentre and radius, to choose the buckets to look in.
    const double bx = X(b) - X(a), by = Y(b) - Y(a), cx = X(c) - X(a), cy = Y(c) - Y(a);
    const double d = 2 * (bx * cy - by * cx);
    const double ux = (cy * (bx * bx + by * by) - by * (cx * cx + cy * cy)) / d;
    const double uy = (bx * (cx * cx + cy * cy) - cx * (bx * bx + by * by)) / d;
    const double r = std::hypot(ux, uy) * (1 + 1e-9);
    const double ox = X(a) + ux, oy = Y(a) + uy;
    for (int gy = cellOf(oy - r, y0, ch); gy <= cellOf(oy + r, y0, ch); ++gy)
      for (int gx = cellOf(ox - r, x0, cw); gx <= cellOf(ox + r, x0, cw); ++gx)
        for (int m = start[static_cast<size_t>(gy) * side + gx]; m < start[static_cast<size_t>(gy) * side + gx + 1];
             ++m) {
          const int p = members[m];
          if (p == a || p == b || p == c) continue;
          const long double adx = X(a) - static_cast<long double>(X(p)), ady = Y(a) - static_cast<long double>(Y(p));
          const long double bdx = X(b) - static_cast<long double>(X(p)), bdy = Y(b) - static_cast<long double>(Y(p));
          const long double cdx = X(c) - static_cast<long double>(X(p)), cdy = Y(c) - static_cast<long double>(Y(p));
          const long double al = adx * adx + ady * ady, bl = bdx * bdx + bdy * bdy, cl = cdx * cdx + cdy * cdy;
          const long double det =
              al * (bdx * cdy - cdx * bdy) + bl * (cdx * ady - adx * cdy) + cl * (adx * bdy - bdx * ady);
          const long double bound = al * std::fabs(bdx * cdy - cdx * bdy) + bl * std::fabs(cdx * ady - adx * cdy) +
                                    cl * std::fabs(adx * bdy - bdx * ady);
          if (det > 1e-15L * bound) ++violations;
        }
  }
  return violations;
}

int badLinkCount(const rvbench::Triangulation& t) {
  int bad = 0;
  for (int f = 0; f < t.faceCount; ++f)
    for (int k = 0; k < 3; ++k) {
      const int g = t.links[3 * static_cast<size_t>(f) + k];
      if (g == 0) continue;
      const int* back = &t.links[3 * static_cast<size_t>(g - 1)];
      if (g < 0 || g > t.faceCount || (back[0] != f + 1 && back[1] != f + 1 && back[2] != f + 1)) ++bad;
    }
  return bad;
}

// The work of the child process: the surface's arrays, the triangulation, the checks.
MemoryReport triangulateAndCheck(int n) {
  MemoryReport report;
  rvbench::Triangulation t(rvbench::randomPoints(n, 42), {});
  report.arraysBytes = rvbench::statusBytes("VmRSS");
  const auto begin = std::chrono::steady_clock::now();
  report.result = t.run();
  report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  report.peakBytes = rvbench::statusBytes("VmHWM");
  report.faces = t.faceCount;
  report.merged = static_cast<int>(std::count(t.marks.begin(), t.marks.begin() + n, 1));
  report.expectedFaces = 2 * n - 2 - hullVertexCount(t.points, 3, n);
  report.badLinks = badLinkCount(t);
  report.sampled = 2000;
  report.emptyCircleViolations = emptyCircleViolations(t, report.sampled);
  return report;
}

void BM_TriangulationPeakMemory(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  MemoryReport r;
  for (auto _ : state) {
    if (!rvbench::inChildProcess([n] { return triangulateAndCheck(n); }, r)) {
      state.SkipWithError("the child process failed");
      return;
    }
  }
  if (r.result != 0) state.SkipWithError("the triangulation failed");
  else if (r.merged != 0 || r.faces != r.expectedFaces)
    state.SkipWithError("the face count is not that of the Delaunay triangulation");
  else if (r.badLinks != 0) state.SkipWithError("links do not answer each other");
  else if (r.emptyCircleViolations != 0) state.SkipWithError("a sampled face's circumcircle holds a point");
  state.counters["peak_MB"] = r.peakBytes / 1e6;
  state.counters["arrays_MB"] = r.arraysBytes / 1e6;
  state.counters["own_MB"] = (r.peakBytes - r.arraysBytes) / 1e6;
  state.counters["faces"] = r.faces;
  state.counters["triangulation_s"] = r.seconds;
}
BENCHMARK(BM_TriangulationPeakMemory)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
