// Terrain triangulation and contours, against planes, pyramids and hand-worked triangles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "RvMtSurface.h"
#include "contour_recording.h"

namespace {

constexpr double kContourEps = 1e-9;

// A grid surface over [x0, x0 + n] x [y0, y0 + n], two counter-clockwise triangles per unit cell.
struct Grid {
  AcArray<AcGePoint3d> points;
  AcArray<int> a, b, c;
  Grid(int n, double x0, double y0, const std::function<double(double, double)>& z) {
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i) points.append(AcGePoint3d(x0 + i, y0 + j, z(x0 + i, y0 + j)));
    auto at = [n](int i, int j) { return j * (n + 1) + i; };
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) {
        add(at(i, j), at(i + 1, j), at(i + 1, j + 1));
        add(at(i, j), at(i + 1, j + 1), at(i, j + 1));
      }
  }
  void add(int p, int q, int r) {
    a.append(p);
    b.append(q);
    c.append(r);
  }
};

// A fake engine's answer for every level: one open run of three points when the table holds the
// items (`enough`), else "too small" (-2).
void answerEveryLevel(const std::function<int(int cap)>& enough) {
  contourFirst.fn = [enough](double*, int*, int*, int*, int*, double* level, double*, int*, int*, int*, double* items,
                             int* cap) {
    if (!enough(*cap)) return -2;
    const double values[] = {-999997, 3, 0, *level, 1, *level, 2, *level};
    std::copy(std::begin(values), std::end(values), items);
    return 4;
  };
  contourNext.fn = contourFirst.fn;
}

struct Contours {
  AcArray<void*> minor, major;
  ~Contours() {
    for (AcArray<void*>* list : {&minor, &major})
      for (int i = 0; i < list->length(); ++i) delete static_cast<AcGePolyline3d*>((*list)[i]);
  }
  static const AcGePolyline3d& at(const AcArray<void*>& list, int i) {
    return *static_cast<const AcGePolyline3d*>(list[i]);
  }
};

class RvMtSurfaceContoursTest : public ::testing::Test {
protected:
  void SetUp() override {
    contourFirst.fn = nullptr;
    contourNext.fn = nullptr;
  }
  void TearDown() override { SetUp(); }
};

TEST_F(RvMtSurfaceContoursTest, PlaneZEqualsXGivesStraightContoursAtEachLevel) {
  const Grid grid(4, 0, 0, [](double x, double) { return x; });
  Contours out;
  ASSERT_EQ(RvMtSurface::buildNoSmoothContours(grid.points, grid.a, grid.b, grid.c, out.minor, out.major, 1.0, 2.0), 1);
  std::map<double, int> seen;  // level -> contours
  for (AcArray<void*>* list : {&out.minor, &out.major}) {
    for (int i = 0; i < list->length(); ++i) {
      const AcGePolyline3d& line = Contours::at(*list, i);
      const double level = line.fitPointAt(0).z;
      for (int k = 0; k < line.numFitPoints(); ++k) {
        const AcGePoint3d p = line.fitPointAt(k);
        EXPECT_NEAR(p.x, level, kContourEps);  // on the plane z = x the contour is the line x = level
        EXPECT_EQ(p.z, level);
      }
      if (level > 0 && level < 4) {
        // Inside the square a level crosses the whole square, from y = 0 to y = 4.
        const double y0 = line.startPoint().y, y1 = line.endPoint().y;
        EXPECT_NEAR(std::min(y0, y1), 0.0, kContourEps);
        EXPECT_NEAR(std::max(y0, y1), 4.0, kContourEps);
      }
      const bool isMajor = list == &out.major;
      EXPECT_EQ(isMajor, std::fmod(level, 2.0) == 0.0) << level;
      ++seen[level];
    }
  }
  EXPECT_EQ(seen[1.0], 1);
  EXPECT_EQ(seen[2.0], 1);
  EXPECT_EQ(seen[3.0], 1);
}

TEST_F(RvMtSurfaceContoursTest, PyramidGivesClosedSquares) {
  const Grid grid(6, -3, -3, [](double x, double y) { return -std::max(std::fabs(x), std::fabs(y)); });
  Contours out;
  ASSERT_EQ(RvMtSurface::buildNoSmoothContours(grid.points, grid.a, grid.b, grid.c, out.minor, out.major, 1.0, 0.0), 1);
  EXPECT_EQ(out.major.length(), 0);  // no major step: every contour is minor
  int closedSquares = 0;
  for (int i = 0; i < out.minor.length(); ++i) {
    const AcGePolyline3d& line = Contours::at(out.minor, i);
    const double level = line.fitPointAt(0).z;
    for (int k = 0; k < line.numFitPoints(); ++k) {
      const AcGePoint3d p = line.fitPointAt(k);
      EXPECT_NEAR(-std::max(std::fabs(p.x), std::fabs(p.y)), level, kContourEps);
    }
    if (level == -1.0 || level == -2.0) {
      EXPECT_TRUE(line.startPoint().isEqualTo(line.endPoint()));  // closed: first point once more at the end
      ++closedSquares;
    }
  }
  EXPECT_EQ(closedSquares, 2);
}

TEST_F(RvMtSurfaceContoursTest, LevelsStartAtTheLowestPointAndSplitByTheMajorStep) {
  // Heights 10 to 12: levels 10, 11 and 12, the first through the first-level routine.
  const Grid grid(2, 0, 0, [](double x, double) { return 10.0 + x; });
  std::vector<double> first, next;
  contourFirst.fn = [&](double*, int*, int*, int*, int*, double* level, double*, int*, int*, int*, double*, int*) {
    first.push_back(*level);
    return 0;
  };
  contourNext.fn = [&](double*, int*, int*, int*, int*, double* level, double*, int*, int*, int*, double*, int*) {
    next.push_back(*level);
    return 0;
  };
  Contours out;
  ASSERT_EQ(RvMtSurface::buildNoSmoothContours(grid.points, grid.a, grid.b, grid.c, out.minor, out.major, 1.0, 5.0), 1);
  EXPECT_EQ(first, std::vector<double>{10.0});
  EXPECT_EQ(next, (std::vector<double>{11.0, 12.0}));

  // Every level answers one open run of three points: step 0.5 and major step 2.5 over heights 0 to 8.
  const Grid tall(8, 0, 0, [](double x, double) { return x; });
  answerEveryLevel([](int cap) { return cap >= 4; });
  Contours split;
  ASSERT_EQ(RvMtSurface::buildNoSmoothContours(tall.points, tall.a, tall.b, tall.c, split.minor, split.major, 0.5, 2.5),
            1);
  std::vector<double> majors, minors;
  for (int i = 0; i < split.major.length(); ++i) majors.push_back(Contours::at(split.major, i).fitPointAt(0).z);
  for (int i = 0; i < split.minor.length(); ++i) minors.push_back(Contours::at(split.minor, i).fitPointAt(0).z);
  EXPECT_EQ(majors, (std::vector<double>{0.0, 2.5, 5.0, 7.5}));
  EXPECT_EQ(minors.size(), 17u - 4u);
  EXPECT_EQ(std::count(minors.begin(), minors.end(), 2.5), 0);
}

TEST_F(RvMtSurfaceContoursTest, ALevelThatAsksForMoreItemsIsTracedAgainWithMore) {
  // 2 * 100^2 faces: a level may write 10 * (20000 + 200) items. The fake engine answers "too small"
  // below 150000 items (or always), else one open run of three points.
  const Grid grid(100, 0, 0, [](double x, double) { return x; });
  const int most = 10 * (2 * 100 * 100 + 200);
  std::vector<int> caps;
  bool neverEnough = false;
  answerEveryLevel([&](int cap) {
    caps.push_back(cap);
    return cap >= 150000 && !neverEnough;
  });
  Contours out;
  ASSERT_EQ(RvMtSurface::buildNoSmoothContours(grid.points, grid.a, grid.b, grid.c, out.minor, out.major, 10.0, 0.0),
            1);
  EXPECT_EQ(out.minor.length() + out.major.length(), 11);  // levels 0, 10, ..., 100, each its run
  // The first level's table doubles from 65536 items to the most a level can write; the rest keep that.
  const std::vector<int> expected = {65536, 131072, most, most, most, most, most, most, most, most, most, most, most};
  EXPECT_EQ(caps, expected);

  // A level that no table holds fails the contours once the table is at its most.
  neverEnough = true;
  caps.clear();
  Contours none;
  EXPECT_EQ(RvMtSurface::buildNoSmoothContours(grid.points, grid.a, grid.b, grid.c, none.minor, none.major, 10.0, 0.0),
            0);
  EXPECT_EQ(caps, (std::vector<int>{65536, 131072, most}));
}

TEST_F(RvMtSurfaceContoursTest, MalformedRunsAndShortContoursAddNothing) {
  const Grid grid(2, 0, 0, [](double x, double) { return x; });
  contourFirst.fn = [&](double*, int*, int*, int*, int*, double* level, double*, int*, int*, int*, double* items,
                        int*) {
    // A point with no run, an open run of two points, a skip item, a closed run of two points, and a run
    // announced longer than what was written.
    const double values[] = {5,       5, -999997, 2,      0, *level, 1,       *level, -999999, 0,
                             -999998, 2, 0,       *level, 1, *level, -999997, 9,      0,       *level};
    std::copy(std::begin(values), std::end(values), items);
    return 10;
  };
  contourNext.fn = [](auto...) { return 0; };
  Contours out;
  ASSERT_EQ(RvMtSurface::buildNoSmoothContours(grid.points, grid.a, grid.b, grid.c, out.minor, out.major, 5.0, 0.0), 1);
  ASSERT_EQ(out.minor.length(), 1);  // only the closed run of two points
  EXPECT_EQ(Contours::at(out.minor, 0).numFitPoints(), 3);
}

TEST_F(RvMtSurfaceContoursTest, StepsThatCannotMoveAreRefused) {
  const Grid grid(2, 0, 0, [](double x, double) { return x; });
  for (double step : {0.0, -1.0, 0.0000001, std::nan(""), double(INFINITY)}) {
    Contours out;
    EXPECT_EQ(RvMtSurface::buildNoSmoothContours(grid.points, grid.a, grid.b, grid.c, out.minor, out.major, step, 0.0),
              0)
        << step;
    EXPECT_EQ(RvMtSurface::buildNoSmoothContours(grid.points, grid.a, grid.b, grid.c, out.minor, out.major, 0.0, step),
              0)
        << step;
    AcArray<AcGePoint3d> starts, ends;
    EXPECT_EQ(RvMtSurface::buildContourPreview(grid.points, grid.a, grid.b, grid.c, step, starts, ends), 0) << step;
  }
}

// A surface typed far out asks for levels without end: too many levels are refused before the first one,
// and levels that no longer advance (a step below the resolution of the elevations) end the loop.
TEST_F(RvMtSurfaceContoursTest, AbsurdElevationsEndWithoutTracingForever) {
  int levels = 0;
  contourFirst.fn = [&](auto...) {
    ++levels;
    return 0;
  };
  contourNext.fn = contourFirst.fn;
  struct Case {
    double low, high;  // the elevations of the grid's two sides
    double step;
    int levels;  // the levels traced before the answer
    int answer;
  };
  const Case cases[] = {
      {0.0, 100000.0, 1.0, 100001, 1},  // 100000 steps: the most that is traced
      {0.0, 100001.0, 1.0, 0, 0},       // one level more
      {124.0, 1.2e13, 1.0, 0, 0},       // the ground of a survey whose corner lies at 1e15
      {-1e308, 1e308, 1.0, 0, 0},       // a span that is not even a real
      {1e10, 1e10 + 1e-5, 5e-7, 1, 0},  // 1e10 + 5e-7 is 1e10 again: one level, then no progress
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.high);
    levels = 0;
    const Grid grid(1, 0, 0, [&](double x, double) { return x == 0 ? c.low : c.high; });
    Contours out;
    EXPECT_EQ(
        RvMtSurface::buildNoSmoothContours(grid.points, grid.a, grid.b, grid.c, out.minor, out.major, c.step, 0.0),
        c.answer);
    EXPECT_EQ(levels, c.levels);
  }
}

TEST_F(RvMtSurfaceContoursTest, CornersThatDoNotMatchAreRefused) {
  const Grid grid(2, 0, 0, [](double x, double) { return x; });
  AcArray<int> shortB = grid.b;
  shortB.setLogicalLength(shortB.length() - 1);
  AcArray<int> outside = grid.c;
  outside[0] = grid.points.length();
  Contours out;
  AcArray<AcGePoint3d> starts, ends;
  EXPECT_EQ(RvMtSurface::buildNoSmoothContours(grid.points, grid.a, shortB, grid.c, out.minor, out.major, 1, 0), 0);
  EXPECT_EQ(RvMtSurface::buildNoSmoothContours(grid.points, grid.a, grid.b, outside, out.minor, out.major, 1, 0), 0);
  EXPECT_EQ(RvMtSurface::buildContourPreview(grid.points, grid.a, shortB, grid.c, 1, starts, ends), 0);
  EXPECT_EQ(RvMtSurface::buildContourPreview(grid.points, grid.a, grid.b, outside, 1, starts, ends), 0);
}

TEST_F(RvMtSurfaceContoursTest, ManyLoosePointsBesideFewTrianglesStillIndex) {
  // 3000 points but one triangle: the point index must hold every point.
  AcArray<AcGePoint3d> points;
  points.append(AcGePoint3d(0, 0, 0));
  points.append(AcGePoint3d(4, 0, 4));
  points.append(AcGePoint3d(0, 4, 0));
  for (int i = 0; i < 3000; ++i) points.append(AcGePoint3d(100 + i, 100, 0));
  const AcArray<int> a = AcArray<int>({0}), b = AcArray<int>({1}), c = AcArray<int>({2});
  Contours out;
  ASSERT_EQ(RvMtSurface::buildNoSmoothContours(points, a, b, c, out.minor, out.major, 1.0, 0.0), 1);
}

TEST_F(RvMtSurfaceContoursTest, PreviewSegmentsOfOneTriangle) {
  AcArray<AcGePoint3d> points;
  points.append(AcGePoint3d(0, 0, 0));
  points.append(AcGePoint3d(4, 0, 4));
  points.append(AcGePoint3d(0, 4, 0));
  const AcArray<int> a = AcArray<int>({0}), b = AcArray<int>({1}), c = AcArray<int>({2});
  AcArray<AcGePoint3d> starts = AcArray<AcGePoint3d>({AcGePoint3d(9, 9, 9)}), ends;
  ASSERT_EQ(RvMtSurface::buildContourPreview(points, a, b, c, 1.0, starts, ends), 1);
  ASSERT_EQ(starts.length(), ends.length());
  std::vector<double> levels;
  for (int i = 0; i < starts.length(); ++i) {
    // On z = x each segment is the piece of x = level inside the triangle: from y = 0 to y = 4 - level.
    const double level = starts[i].z;
    EXPECT_EQ(ends[i].z, level);
    EXPECT_NEAR(starts[i].x, level, kContourEps);
    EXPECT_NEAR(ends[i].x, level, kContourEps);
    EXPECT_NEAR(std::fabs(ends[i].y - starts[i].y), 4 - level, kContourEps);
    levels.push_back(level);
  }
  std::sort(levels.begin(), levels.end());
  EXPECT_EQ(levels, (std::vector<double>{1, 2, 3}));

  // A flat triangle at a level gives no segment; too few points or no triangle: 0.
  AcArray<AcGePoint3d> flat;
  for (const auto& p : {AcGePoint3d(0, 0, 2), AcGePoint3d(1, 0, 2), AcGePoint3d(0, 1, 2)}) flat.append(p);
  ASSERT_EQ(RvMtSurface::buildContourPreview(flat, a, b, c, 1.0, starts, ends), 1);
  EXPECT_EQ(starts.length(), 0);
  EXPECT_EQ(RvMtSurface::buildContourPreview(flat, AcArray<int>(), b, c, 1.0, starts, ends), 0);
}

double area2(const AcGePoint3d& p, const AcGePoint3d& q, const AcGePoint3d& r) {
  return (q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y);
}

TEST(RvMtSurfaceRebuildTest, TriangulatesPointsAndKeepsLinesAsEdges) {
  AcArray<AcGePoint3d> points;
  for (const auto& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 1), AcGePoint3d(4, 4, 2), AcGePoint3d(0, 4, 3),
                        AcGePoint3d(1, 3, 5), AcGePoint3d(3, 1, 5)})
    points.append(p);
  AcGePoint3dArray diagonal;
  diagonal.append(AcGePoint3d(0, 0, 0));
  diagonal.append(AcGePoint3d(2, 2, 1));
  diagonal.append(AcGePoint3d(4, 4, 2));
  AcGePolyline3d structure(diagonal);
  AcArray<AcGePolyline3d*> structures, inserted;
  structures.append(&structure);
  structures.append(nullptr);
  AcArray<AcGePoint3d> out;
  AcArray<int> a, b, c, la, lb, lc;
  ASSERT_EQ(RvMtSurface::rebuildSurfase(points, inserted, structures, out, a, b, c, la, lb, lc), 1);
  ASSERT_GE(out.length(), 7);
  ASSERT_GT(a.length(), 0);
  EXPECT_EQ(b.length(), a.length());
  EXPECT_EQ(lc.length(), a.length());
  // The triangles cover the square once, counter-clockwise; the diagonal piece (0,0)-(2,2) is an edge.
  double total = 0;
  bool diagonalEdge = false;
  for (int i = 0; i < a.length(); ++i) {
    const AcGePoint3d p = out[a[i]], q = out[b[i]], r = out[c[i]];
    EXPECT_GT(area2(p, q, r), 0) << i;
    total += area2(p, q, r) / 2;
    const AcGePoint3d corners[3] = {p, q, r};
    for (int k = 0; k < 3; ++k) {
      const AcGePoint3d& u = corners[k];
      const AcGePoint3d& v = corners[(k + 1) % 3];
      if ((u.isEqualTo(AcGePoint3d(0, 0, 0)) && v.isEqualTo(AcGePoint3d(2, 2, 1))) ||
          (v.isEqualTo(AcGePoint3d(0, 0, 0)) && u.isEqualTo(AcGePoint3d(2, 2, 1))))
        diagonalEdge = true;
    }
    for (int link : {la[i], lb[i], lc[i]}) {
      EXPECT_GE(link, -1);
      EXPECT_LT(link, a.length());
    }
  }
  EXPECT_NEAR(total, 16.0, 1e-9);
  EXPECT_TRUE(diagonalEdge);
}

// Whether segments pq and rs cross at a point inside both (not at an end).
bool properlyCross(const AcGePoint3d& p, const AcGePoint3d& q, const AcGePoint3d& r, const AcGePoint3d& s) {
  const double d1 = area2(p, q, r), d2 = area2(p, q, s), d3 = area2(r, s, p), d4 = area2(r, s, q);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Open breaklines stay open: a structure line is not joined back to its first point. Each line here
// is a cap whose closing chord would cross the next line, so a closed reading fails the rebuild
// (the chord crosses a breakline) and enforces chords no line holds.
TEST(RvMtSurfaceRebuildTest, OpenBreaklinesStayOpen) {
  std::mt19937 gen(18);
  std::uniform_real_distribution<double> u(0.0, 100.0);
  AcArray<AcGePoint3d> points;
  for (int i = 0; i < 400; ++i) points.append(AcGePoint3d(u(gen), u(gen), u(gen) / 10));
  // Nested caps: line k runs up at x = 10 + 8k, across at y = 90 - 8k, down at x = 90 - 8k, its ends at
  // y = 10 - 2k; its chord (the bottom) crosses both legs of line k + 1, whose ends lie lower.
  std::vector<std::unique_ptr<AcGePolyline3d>> lines;
  AcArray<AcGePolyline3d*> structures, inserted;
  for (int k = 0; k < 4; ++k) {
    const double lo = 10 - 2 * k, left = 10 + 8 * k, right = 90 - 8 * k, top = 90 - 8 * k;
    AcGePoint3dArray vertices;
    for (const AcGePoint3d& p :
         {AcGePoint3d(left, lo, 1), AcGePoint3d(left, top, 2), AcGePoint3d(right, top, 3), AcGePoint3d(right, lo, 4)})
      vertices.append(p);
    lines.push_back(std::make_unique<AcGePolyline3d>(vertices));
    structures.append(lines.back().get());
  }
  AcArray<AcGePoint3d> out;
  AcArray<int> a, b, c, la, lb, lc;
  ASSERT_EQ(RvMtSurface::rebuildSurfase(points, inserted, structures, out, a, b, c, la, lb, lc), 1);
  std::vector<std::pair<AcGePoint3d, AcGePoint3d>> edges;
  for (int i = 0; i < a.length(); ++i) {
    const AcGePoint3d corners[3] = {out[a[i]], out[b[i]], out[c[i]]};
    for (int k = 0; k < 3; ++k) edges.push_back({corners[k], corners[(k + 1) % 3]});
  }
  for (const auto& line : lines) {
    // Every piece of the line is kept: no edge crosses it.
    for (int i = 1; i < line->numFitPoints(); ++i)
      for (const auto& e : edges)
        EXPECT_FALSE(properlyCross(line->fitPointAt(i - 1), line->fitPointAt(i), e.first, e.second));
    // The chord from its last point back to its first is not enforced: edges of the surface cross it.
    const AcGePoint3d first = line->fitPointAt(0), last = line->fitPointAt(line->numFitPoints() - 1);
    EXPECT_TRUE(std::any_of(edges.begin(), edges.end(),
                            [&](const auto& e) { return properlyCross(first, last, e.first, e.second); }));
  }
}

TEST(RvMtSurfaceRebuildTest, TooFewPointsWriteNothing) {
  AcArray<AcGePoint3d> points = AcArray<AcGePoint3d>({AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)});
  AcArray<AcGePolyline3d*> none;
  AcArray<AcGePoint3d> out = AcArray<AcGePoint3d>({AcGePoint3d(7, 7, 7)});
  AcArray<int> a = AcArray<int>({5}), b, c, la, lb, lc;
  EXPECT_EQ(RvMtSurface::rebuildSurfase(points, none, none, out, a, b, c, la, lb, lc), 0);
  EXPECT_EQ(out.length(), 1);
  ASSERT_EQ(a.length(), 1);
  EXPECT_EQ(a[0], 5);
}

}  // namespace
