#include "SurfaceTestSupport.h"
#include "RvEngineContourSeries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace rvtest;

namespace engine_contour_tests {

struct ContourRun {
  bool closed;
  std::vector<std::pair<double, double>> pts;
};

// Contours of one level through the routines as the contour preview and builder call them.
struct ContourSurface {
  std::vector<double> table;
  std::vector<int> faces, links;
  int pointCount = 0, faceCount = 0;
  double indexValue = 0;

  explicit ContourSurface(const Tin& t) {
    pointCount = static_cast<int>(t.points.size());
    for (const P3& p : t.points) table.insert(table.end(), {p.x, p.y, p.z});
    faces = t.faces;
    faceCount = t.faceCount();
    int cap = 3 * faceCount + 2000;
    faces.resize(3 * cap);
    links.assign(3 * cap, 0);
    std::vector<int> work(cap);
    EXPECT_EQ(RV_J_TS1(faces.data(), &faceCount, &pointCount, links.data(), work.data(), &cap), 0);
    EXPECT_TRUE(linksConsistent([&] {
      Tin c = t;
      c.links.assign(links.begin(), links.begin() + 3 * faceCount);
      return c;
    }()));
    std::vector<char> flags(cap);
    std::vector<int> order(cap), rank(cap);
    std::vector<double> values(20);
    int per = 3, xa = 1, ya = 2, za = 3;
    EXPECT_EQ(RV_JI_NDX(table.data(), &per, &xa, &ya, &za, &pointCount, flags.data(), order.data(), &cap, rank.data(),
                        values.data()),
              0);
    indexValue = values[9];
  }

  int trace(double level, std::vector<ContourRun>& runs, bool first = true, int cap = 0) {
    int per = 3, xa = 1, ya = 2, za = 3;
    int c = cap > 0 ? cap : 10 * (faceCount + 200);
    std::vector<double> items(2 * static_cast<size_t>(c));
    const int k = (first ? RV_ISO_2SD : RV_ISO_2SU)(table.data(), &per, &xa, &ya, &za, &level, &indexValue,
                                                    faces.data(), links.data(), &faceCount, items.data(), &c);
    runs.clear();
    for (int i = 0; i < k;) {
      ContourRun r;
      r.closed = items[2 * i] == -999998.0;
      const int m = static_cast<int>(items[2 * i + 1]);
      for (int q = 1; q <= m; ++q) r.pts.push_back({items[2 * (i + q)], items[2 * (i + q) + 1]});
      runs.push_back(r);
      i += m + 1;
    }
    return k;
  }
};


TEST(Contours, PlaneGivesTheStraightLevelLine) {
  const Tin t = gridSurface(
      10, [](double x, double) { return x; }, 0.0, 1.0);
  ASSERT_EQ(t.rc, 0);
  ContourSurface s(t);
  std::vector<ContourRun> runs;
  for (bool first : {true, false}) {
    ASSERT_GT(s.trace(0.55, runs, first), 0);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_FALSE(runs[0].closed);
    for (const auto& [x, y] : runs[0].pts) EXPECT_NEAR(x, 0.55, 1e-12);
    // From one side of the square to the other, higher ground (larger x) on the right.
    const auto& a = runs[0].pts.front();
    const auto& b = runs[0].pts.back();
    EXPECT_NEAR(std::fabs(a.second - b.second), 1.0, 1e-12);
    EXPECT_GT(b.second, a.second);  // heading +y, larger x lies on the right
  }
}

TEST(Contours, LinkToAFaceWithoutTheEdgeEndsTheRun) {
  // z = x at level 0.55: the line x = 0.55 across a grid of spacing 0.1. One crossed face's link
  // across its down edge (the edge that leaves the high side) is pointed at a far crossed face that
  // does not have that edge: the run must not step there, so no piece of any run is longer than a
  // face is wide, and every point stays on the line, with or without a series.
  const Tin t = gridSurface(
      10, [](double x, double) { return x; }, 0.0, 1.0);
  ContourSurface s(t);
  const double level = 0.55;
  auto xOf = [&](int v) { return t.points[v - 1].x; };
  auto centre = [&](int j) {
    double cx = 0, cy = 0;
    for (int k = 0; k < 3; ++k) {
      cx += t.points[t.faces[3 * j + k] - 1].x / 3;
      cy += t.points[t.faces[3 * j + k] - 1].y / 3;
    }
    return std::make_pair(cx, cy);
  };
  std::vector<int> crossed;
  for (int j = 0; j < s.faceCount; ++j) {
    const double a = xOf(s.faces[3 * j]), b = xOf(s.faces[3 * j + 1]), c = xOf(s.faces[3 * j + 2]);
    if (std::min({a, b, c}) < level && std::max({a, b, c}) >= level) crossed.push_back(j);
  }
  ASSERT_GE(crossed.size(), 20u);
  // A crossed face in the middle of the line, its down edge, and the crossed face farthest from it.
  int j = -1, edge = -1;
  for (int c : crossed) {
    const auto [cx, cy] = centre(c);
    if (cy > 0.4 && cy < 0.6) {
      for (int k = 0; k < 3; ++k)
        if (xOf(s.faces[3 * c + k]) >= level && xOf(s.faces[3 * c + (k + 1) % 3]) < level && s.links[3 * c + k] > 0)
          edge = k;
      j = c;
      if (edge >= 0) break;
    }
  }
  ASSERT_GE(edge, 0);
  int far = -1;
  double farthest = 0;
  for (int c : crossed) {
    const double d = std::hypot(centre(c).first - centre(j).first, centre(c).second - centre(j).second);
    if (d > farthest) {
      farthest = d;
      far = c;
    }
  }
  ASSERT_GT(farthest, 0.5);
  s.links[3 * j + edge] = far + 1;
  auto check = [&](const char* how) {
    std::vector<ContourRun> runs;
    ASSERT_GT(s.trace(level, runs), 0) << how;
    size_t points = 0;
    for (const ContourRun& r : runs) {
      EXPECT_FALSE(r.closed) << how;
      points += r.pts.size();
      for (size_t i = 0; i < r.pts.size(); ++i) {
        EXPECT_NEAR(r.pts[i].first, level, 1e-12) << how;
        if (i > 0) { EXPECT_LE(std::fabs(r.pts[i].second - r.pts[i - 1].second), 0.1 + 1e-12) << how; }
      }
    }
    // The line crosses the 10 rows of cells on each column line y = 0, 0.1, .., 1 and on each
    // cell's diagonal: 11 + 10 crossings, the cut one once in each of the two runs it may end.
    EXPECT_GE(points, 21u) << how;
    EXPECT_LE(points, 22u) << how;
    EXPECT_LE(runs.size(), 2u) << how;
  };
  check("plain");
  const rv::engine::ContourSeries series(s.table.data(), 3, 1, 2, 3, s.faces.data(), s.links.data(), s.faceCount);
  ASSERT_TRUE(series.indexed());
  check("series");
}

TEST(Contours, LevelThroughGridVerticesIsTheLineOnce) {
  // z = x at level 0.5 passes through a column of vertices: the line x = 0.5 without repeated points.
  const Tin t = gridSurface(
      10, [](double x, double) { return x; }, 0.0, 1.0);
  ContourSurface s(t);
  std::vector<ContourRun> runs;
  ASSERT_GT(s.trace(0.5, runs), 0);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].pts.size(), 11u);
  for (size_t i = 0; i < runs[0].pts.size(); ++i) {
    EXPECT_NEAR(runs[0].pts[i].first, 0.5, 1e-12);
    if (i > 0) { EXPECT_GT(std::fabs(runs[0].pts[i].second - runs[0].pts[i - 1].second), 1e-9); }
  }
}

TEST(Contours, ParaboloidGivesAClosedCircle) {
  const Tin t = gridSurface(
      40, [](double x, double y) { return x * x + y * y; }, -2.0, 2.0);
  ContourSurface s(t);
  std::vector<ContourRun> runs;
  ASSERT_GT(s.trace(1.0, runs), 0);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_TRUE(runs[0].closed);
  // Linear interpolation of the paraboloid on a grid of spacing 0.1 stays within h^2/4 of the circle.
  for (const auto& [x, y] : runs[0].pts) EXPECT_NEAR(std::hypot(x, y), 1.0, 0.01);
  EXPECT_NE(runs[0].pts.front(), runs[0].pts.back());
  // Above the surface's top, and on a too small buffer.
  EXPECT_EQ(s.trace(100.0, runs), 0);
  EXPECT_EQ(s.trace(1.0, runs, true, 5), -2);
}

TEST(Contours, ClosedRunsThroughVerticesStayClosed) {
  // On a grid of spacing 0.5 the level x^2 + y^2 = 1 passes through the four vertices (+-1, 0), (0, +-1):
  // one closed run that holds each of them once. A linear interpolant of a convex function lies above
  // it, so the run stays inside the unit circle.
  const Tin bowl = gridSurface(
      8, [](double x, double y) { return x * x + y * y; }, -2.0, 2.0);
  ContourSurface s(bowl);
  std::vector<ContourRun> runs;
  ASSERT_GT(s.trace(1.0, runs), 0);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_TRUE(runs[0].closed);
  for (const std::pair<double, double>& v : {std::pair{1.0, 0.0}, {0.0, 1.0}, {-1.0, 0.0}, {0.0, -1.0}})
    EXPECT_EQ(std::count(runs[0].pts.begin(), runs[0].pts.end(), v), 1) << v.first << ' ' << v.second;
  for (const auto& [x, y] : runs[0].pts) EXPECT_LE(std::hypot(x, y), 1.0 + 1e-12);
  // A ring-shaped trough, z = (r - 1)^2: the level 0.04 gives two closed runs, near r = 0.8 and r = 1.2.
  const Tin trough = gridSurface(
      60, [](double x, double y) { return std::pow(std::hypot(x, y) - 1.0, 2); }, -2.0, 2.0);
  ContourSurface r(trough);
  ASSERT_GT(r.trace(0.04, runs), 0);
  ASSERT_EQ(runs.size(), 2u);
  std::vector<double> radii;
  for (const ContourRun& run : runs) {
    EXPECT_TRUE(run.closed);
    radii.push_back(std::hypot(run.pts[0].first, run.pts[0].second));
  }
  std::sort(radii.begin(), radii.end());
  EXPECT_NEAR(radii[0], 0.8, 0.02);
  EXPECT_NEAR(radii[1], 1.2, 0.02);
}

TEST(Contours, TrianglePreviewSegments) {
  struct Case {
    double z[3];
    double step;
    int rc, segments;
  } cases[] = {
      {{0, 1, 2}, 1.0, 0, 1},                                // levels 0 and 2 touch a corner only, level 1 crosses
      {{0.2, 0.4, 0.9}, 0.5, 0, 1}, {{5, 5, 5}, 1.0, 0, 0},  // a flat triangle on a level
      {{0, 1, 2}, 0.0, -1, 0},                               // refused steps
      {{0, 1, 2}, -1.0, -1, 0},     {{0, 1, 2}, 0.0000001, -1, 0},
  };
  for (const Case& c : cases) {
    double x[3] = {0, 1, 0}, y[3] = {0, 0, 1}, z[3] = {c.z[0], c.z[1], c.z[2]};
    double step = c.step;
    int count = 0, cap = 10;
    std::vector<double> buf(60);
    const int rc =
        RV_ISO_TRZ(&x[0], &y[0], &z[0], &x[1], &y[1], &z[1], &x[2], &y[2], &z[2], &step, &count, buf.data(), &cap);
    EXPECT_EQ(rc, c.rc);
    if (rc != 0) continue;
    EXPECT_EQ(count, c.segments);
    for (int s = 0; s < count; ++s) {
      EXPECT_EQ(buf[6 * s + 2], buf[6 * s + 5]);
      // Both ends on the triangle's border, at the level by linear interpolation of z = z0 + (z1-z0)x + (z2-z0)y.
      for (int e = 0; e < 2; ++e) {
        const double px = buf[6 * s + 3 * e], py = buf[6 * s + 3 * e + 1];
        EXPECT_NEAR(c.z[0] + (c.z[1] - c.z[0]) * px + (c.z[2] - c.z[0]) * py, buf[6 * s + 2], 1e-12);
      }
    }
  }
}

}  // namespace engine_contour_tests

namespace engine_contour_tests {

TEST(Contours, TracedRunsUseEveryTriangleSegmentOnce) {
  // On a random surface, the edges of the traced runs of a level are the triangles' level segments.
  std::mt19937 gen(3);
  std::uniform_real_distribution<double> u(0.0, 100.0), h(0.0, 10.0);
  std::vector<P3> pts;
  for (int i = 0; i < 400; ++i) pts.push_back({u(gen), u(gen), h(gen)});
  const Tin t = triangulate(pts);
  ASSERT_EQ(t.rc, 0);
  ContourSurface s(t);
  for (double level : {1.25, 3.5, 5.75, 8.125}) {
    std::vector<ContourRun> runs;
    ASSERT_GE(s.trace(level, runs), 0);
    size_t edges = 0;
    for (const ContourRun& r : runs) { edges += r.closed ? r.pts.size() : r.pts.size() - 1; }
    size_t segments = 0;
    for (int j = 0; j < t.faceCount(); ++j) {
      P3 c[3];
      for (int k = 0; k < 3; ++k) c[k] = t.points[t.faces[3 * j + k] - 1];
      double step = level, x[3] = {c[0].x, c[1].x, c[2].x}, y[3] = {c[0].y, c[1].y, c[2].y};
      double z[3];
      for (int k = 0; k < 3; ++k) z[k] = c[k].z;
      const double zmin = std::min({z[0], z[1], z[2]}), zmax = std::max({z[0], z[1], z[2]});
      if (!(zmin <= level && level <= zmax)) continue;
      int count = 0, cap = 20;
      std::vector<double> buf(6 * 20);
      // The segment at exactly this level: step = level picks multiples 0, level, 2 level ...; count
      // only the one at the level itself.
      ASSERT_EQ(
          RV_ISO_TRZ(&x[0], &y[0], &z[0], &x[1], &y[1], &z[1], &x[2], &y[2], &z[2], &step, &count, buf.data(), &cap),
          0);
      for (int q = 0; q < count; ++q) segments += buf[6 * q + 2] == level;
    }
    EXPECT_EQ(edges, segments) << level;
  }
}

}  // namespace engine_contour_tests

namespace engine_contour_tests {

TEST(Contours, PointIndexWritesTenValuesAndRefusesSmallCapacity) {
  std::vector<double> pts{0, 0, 1, 4, 0, 2, 4, 3, 5, 4, 3, 5};
  int per = 3, xa = 1, ya = 2, za = 3, n = 4, cap = 4;
  std::vector<char> flags(4);
  std::vector<int> order(4), rank(4);
  std::vector<double> values(20, -7.0);
  ASSERT_EQ(
      RV_JI_NDX(pts.data(), &per, &xa, &ya, &za, &n, flags.data(), order.data(), &cap, rank.data(), values.data()), 0);
  EXPECT_EQ(std::vector<double>(values.begin(), values.begin() + 6), (std::vector<double>{0, 0, 1, 4, 3, 5}));
  for (int i = 10; i < 20; ++i) EXPECT_EQ(values[i], -7.0);  // within the smaller of the callers' buffers
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(flags, (std::vector<char>{0, 0, 0, 1}));  // the fourth point repeats the third
  cap = 3;
  EXPECT_EQ(
      RV_JI_NDX(pts.data(), &per, &xa, &ya, &za, &n, flags.data(), order.data(), &cap, rank.data(), values.data()), -2);
}

// The point index orders the points by x, then y, then number, -0 and 0 alike: a hand-worked case, and
// thousands of points of few values each way (long runs of one x, negative and positive, every byte of
// the coordinates in play) against that order spelled out here.
TEST(Contours, PointIndexOrdersByXThenYThenNumber) {
  const auto ordered = [](const std::vector<double>& pts) {
    int per = 3, xa = 1, ya = 2, za = 3, n = static_cast<int>(pts.size() / 3), cap = n;
    std::vector<char> flags(static_cast<size_t>(n));
    std::vector<int> order(static_cast<size_t>(n)), rank(static_cast<size_t>(n));
    std::vector<double> values(20);
    EXPECT_EQ(RV_JI_NDX(const_cast<double*>(pts.data()), &per, &xa, &ya, &za, &n, flags.data(), order.data(), &cap,
                        rank.data(), values.data()),
              0);
    for (int i = 0; i < n; ++i) EXPECT_EQ(rank[static_cast<size_t>(order[static_cast<size_t>(i)] - 1)], i + 1);
    return order;
  };
  EXPECT_EQ(ordered({1, 0, 0, -0.0, 5, 0, 0.0, 2, 0, -3, 1, 0, 1, -1, 0}), (std::vector<int>{4, 3, 2, 5, 1}));

  std::mt19937 random(176);
  const double xs[] = {-1e6, -2.5, -1e-300, 0.0, -0.0, 3.0, 1e-7, 123456.789, 5e15};
  std::vector<double> pts;
  for (int i = 0; i < 6000; ++i) {
    const double x = i % 7 == 0 ? std::uniform_real_distribution<double>(-1e5, 1e5)(random) : xs[random() % 9];
    pts.insert(pts.end(), {x, static_cast<double>(static_cast<int>(random() % 5) - 2), 0.0});
  }
  const auto byDefinition = [](const std::vector<double>& pts) {
    std::vector<int> expected(pts.size() / 3);
    for (size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<int>(i) + 1;
    std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
      const double ax = pts[3 * size_t(a - 1)], bx = pts[3 * size_t(b - 1)];
      if (ax != bx) return ax < bx;
      return pts[3 * size_t(a - 1) + 1] < pts[3 * size_t(b - 1) + 1];
    });
    return expected;
  };
  EXPECT_EQ(ordered(pts), byDefinition(pts));

  // Values of x a few units in the last place apart, which share all but their last bits.
  std::vector<double> close;
  for (int i = 0; i < 4000; ++i) {
    double x = i % 3 == 0 ? -77.0 : i % 3 == 1 ? 77.0 : 1e-310;
    for (int k = static_cast<int>(random() % 6); k > 0; --k) x = std::nextafter(x, HUGE_VAL);
    close.insert(close.end(), {x, static_cast<double>(static_cast<int>(random() % 3) - 1), 0.0});
  }
  EXPECT_EQ(ordered(close), byDefinition(close));
}

}  // namespace engine_contour_tests

namespace engine_contour_tests {

// The raw answer of the contour routine for one level: its result and every item it wrote.
std::pair<int, std::vector<double>> seriesTraceItems(ContourSurface& s, double level, bool first) {
  int per = 3, xa = 1, ya = 2, za = 3;
  int c = 10 * (s.faceCount + 200);
  std::vector<double> items(2 * static_cast<size_t>(c), 0.0);
  const int k = (first ? RV_ISO_2SD : RV_ISO_2SU)(s.table.data(), &per, &xa, &ya, &za, &level, &s.indexValue,
                                                  s.faces.data(), s.links.data(), &s.faceCount, items.data(), &c);
  items.resize(k > 0 ? 2 * static_cast<size_t>(k) : 0);
  return {k, items};
}

// A square pyramid built by hand: base corners at height 0, apex (1, 1) at height 4, four faces.
Tin seriesPyramid() {
  Tin t;
  t.points = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {1, 1, 4}};
  t.faces = {1, 2, 5, 2, 3, 5, 3, 4, 5, 4, 1, 5};
  return t;
}

TEST(Contours, SeriesTracesAsThePlainScan) {
  struct Case {
    const char* name;
    Tin surface;
    std::vector<double> levels;  // in the order of the series: below, through vertices, between, above
    int closedRuns;              // closed runs over all levels
  };
  const std::vector<Case> cases = {
      {"pyramid", seriesPyramid(), {1.0, 2.0, 0.0, 4.0, -1.0, 3.0, 5.0}, 3},
      {"trough",
       gridSurface(
           40, [](double x, double y) { return std::pow(std::hypot(x, y) - 1.0, 2); }, -2.0, 2.0),
       {0.04, 0.25, 0.0, 1.0, 0.5, 0.04, 2.0, 10.0},
       -1},
      {"hills",
       gridSurface(
           30, [](double x, double y) { return std::sin(x) * std::sin(y); }, -4.0, 4.0),
       {0.5, -0.5, 0.0, 0.25, -0.9, 0.9, 0.5},
       -1},
      {"plane",
       gridSurface(
           10, [](double x, double) { return x; }, 0.0, 1.0),
       {0.5, 0.55, 0.0, 1.0, 0.1},
       0},
      // Elevations and levels closer together than single precision tells apart, and beyond its range.
      {"fine steps",
       gridSurface(
           10, [](double x, double) { return 0.1 + 1e-12 * x; }, 0.0, 1.0),
       {0.1 + 0.5e-12, 0.1, 0.1 + 1e-12, 0.1 + 0.25e-12, 0.1 + 1e-13},
       0},
      {"beyond single precision",
       gridSurface(
           10, [](double x, double) { return 1e300 * (x - 0.5); }, 0.0, 1.0),
       {0.0, 1e299, -1e299, 4e40, -4e40},
       0},
  };
  for (const Case& c : cases) {
    ContourSurface s(c.surface);
    std::vector<std::pair<int, std::vector<double>>> plain;
    for (size_t i = 0; i < c.levels.size(); ++i) plain.push_back(seriesTraceItems(s, c.levels[i], i == 0));
    int closed = 0;
    {
      const rv::engine::ContourSeries series(s.table.data(), 3, 1, 2, 3, s.faces.data(), s.links.data(), s.faceCount);
      EXPECT_TRUE(series.indexed()) << c.name;
      for (size_t i = 0; i < c.levels.size(); ++i) {
        const auto got = seriesTraceItems(s, c.levels[i], i == 0);
        EXPECT_EQ(got, plain[i]) << c.name << " level " << c.levels[i];
        for (int k = 0; k < got.first; k += 1 + static_cast<int>(got.second[2 * k + 1]))
          closed += got.second[2 * k] == -999998.0 ? 1 : 0;
      }
    }
    if (c.closedRuns >= 0) EXPECT_EQ(closed, c.closedRuns) << c.name;
    else EXPECT_GT(closed, 0) << c.name;
    // After the series the routine scans as before.
    EXPECT_EQ(seriesTraceItems(s, c.levels[0], true), plain[0]) << c.name;
  }
}

TEST(Contours, PyramidSeriesGivesTheHandWorkedRing) {
  // At height 1 each edge from the base to the apex is crossed a quarter of the way up.
  ContourSurface s(seriesPyramid());
  const rv::engine::ContourSeries series(s.table.data(), 3, 1, 2, 3, s.faces.data(), s.links.data(), s.faceCount);
  ASSERT_TRUE(series.indexed());
  std::vector<ContourRun> runs;
  ASSERT_EQ(s.trace(1.0, runs, false), 5);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_TRUE(runs[0].closed);
  std::vector<std::pair<double, double>> ring = runs[0].pts;
  std::sort(ring.begin(), ring.end());
  EXPECT_EQ(ring, (std::vector<std::pair<double, double>>{{0.25, 0.25}, {0.25, 1.75}, {1.75, 0.25}, {1.75, 1.75}}));
  // Through the apex every crossing is the apex itself: no run.
  EXPECT_EQ(s.trace(4.0, runs, false), 0);
}

TEST(Contours, SeriesLeavesOtherAndRefusedTablesAlone) {
  ContourSurface a(seriesPyramid());
  ContourSurface b(gridSurface(
      10, [](double x, double y) { return x + y; }, 0.0, 1.0));
  const auto plainB = seriesTraceItems(b, 0.7, true);
  ASSERT_GT(plainB.first, 0);
  {
    const rv::engine::ContourSeries series(a.table.data(), 3, 1, 2, 3, a.faces.data(), a.links.data(), a.faceCount);
    EXPECT_EQ(seriesTraceItems(b, 0.7, false), plainB);
    // A series over the same tables read with x and y swapped is not the one traced.
    EXPECT_EQ(seriesTraceItems(b, 0.7, true), plainB);
    const rv::engine::ContourSeries other(a.table.data(), 3, 2, 1, 3, a.faces.data(), a.links.data(), a.faceCount);
    EXPECT_TRUE(other.indexed());
    EXPECT_EQ(seriesTraceItems(a, 1.0, true).first, 5);
  }
  // A link past the face count is refused with or without a series; an elevation that is not a number
  // gets no index, and the routine answers as without it.
  std::vector<int> savedLinks = a.links;
  a.links[0] = a.faceCount + 1;
  {
    const rv::engine::ContourSeries series(a.table.data(), 3, 1, 2, 3, a.faces.data(), a.links.data(), a.faceCount);
    EXPECT_FALSE(series.indexed());
    EXPECT_EQ(seriesTraceItems(a, 1.0, true).first, -1);
  }
  a.links = savedLinks;
  a.table[2] = std::nan("");
  const auto plainNan = seriesTraceItems(a, 1.0, true);
  const rv::engine::ContourSeries series(a.table.data(), 3, 1, 2, 3, a.faces.data(), a.links.data(), a.faceCount);
  EXPECT_FALSE(series.indexed());
  EXPECT_EQ(seriesTraceItems(a, 1.0, true), plainNan);
}

}  // namespace engine_contour_tests
