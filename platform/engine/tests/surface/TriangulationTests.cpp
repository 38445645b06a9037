#include "SurfaceTestSupport.h"

#include <gtest/gtest.h>

using namespace rvtest;

namespace engine_triangulation_tests {

std::vector<P3> randomPoints(int n, unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> u(0.0, 1000.0);
  std::vector<P3> p;
  for (int i = 0; i < n; ++i) p.push_back({u(gen), u(gen), u(gen) / 10});
  return p;
}

void expectDelaunay(const Tin& t, bool integer) {
  // Brute force over all points for small sets: no point strictly inside any circumcircle.
  for (int j = 0; j < t.faceCount(); ++j) {
    const P3& a = t.points[t.faces[3 * j] - 1];
    const P3& b = t.points[t.faces[3 * j + 1] - 1];
    const P3& c = t.points[t.faces[3 * j + 2] - 1];
    for (size_t i = 0; i < t.points.size(); ++i) {
      const int id = static_cast<int>(i) + 1;
      if (id == t.faces[3 * j] || id == t.faces[3 * j + 1] || id == t.faces[3 * j + 2]) continue;
      if (integer) ASSERT_LE(incircleInt(a, b, c, t.points[i]), 0) << "face " << j << " point " << i;
      else ASSERT_LE(incircleRel(a, b, c, t.points[i]), 1e-12L) << "face " << j << " point " << i;
    }
  }
}

TEST(Triangulation, RandomPointsSatisfyEulerDelaunayAndHullArea) {
  for (unsigned seed : {1u, 2u, 3u}) {
    const auto pts = randomPoints(400, seed);
    const Tin t = triangulate(pts);
    ASSERT_EQ(t.rc, 0);
    const auto h = hull(pts);
    EXPECT_EQ(t.faceCount(), 2 * 400 - 2 - static_cast<int>(h.size()));
    EXPECT_NEAR(static_cast<double>(facesArea(t)), static_cast<double>(polygonArea(h)), 1e-6);
    EXPECT_TRUE(linksConsistent(t));
    EXPECT_TRUE(facesCounterClockwise(t));
    expectDelaunay(t, false);
  }
}

}  // namespace engine_triangulation_tests

namespace engine_triangulation_tests {

std::vector<double> lineTable(const std::vector<P3>& pts, double marker) {
  std::vector<double> t;
  for (const P3& p : pts) {
    t.push_back(p.x);
    t.push_back(p.y);
    t.push_back(p.z);
  }
  t.insert(t.end(), {marker, marker, marker});
  return t;
}

TEST(Triangulation, CocircularGridIsDelaunayWithExactCounts) {
  // A regular grid: every cell's four corners lie on one circle, the hardest case for the predicates.
  std::vector<P3> pts;
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 15; ++j) pts.push_back({static_cast<double>(i), static_cast<double>(j), 0.0});
  const Tin t = triangulate(pts);
  ASSERT_EQ(t.rc, 0);
  // All 300 points, 66 on the hull (collinear hull points count): 2n - 2 - h.
  EXPECT_EQ(t.faceCount(), 2 * 300 - 2 - 66);
  EXPECT_NEAR(static_cast<double>(facesArea(t)), 19.0 * 14.0, 1e-9);
  EXPECT_TRUE(linksConsistent(t));
  expectDelaunay(t, true);
}

TEST(Triangulation, CollinearAndTooFewPointsAreDegenerate) {
  struct Case {
    std::vector<P3> pts;
  } cases[] = {
      {{{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {5, 5, 0}}},
      {{{0, 0, 0}, {1, 0, 0}}},
      {{{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}},
  };
  for (const Case& c : cases) EXPECT_EQ(triangulate(c.pts).rc, -3);
}

TEST(Triangulation, CollinearPointsOnTheHullAreAllUsed) {
  // Points along the x axis and one apex: every axis point is a corner of a face.
  std::vector<P3> pts{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {2, 3, 0}};
  const Tin t = triangulate(pts);
  ASSERT_EQ(t.rc, 0);
  EXPECT_EQ(t.faceCount(), 4);
  EXPECT_NEAR(static_cast<double>(facesArea(t)), 6.0, 1e-12);
  EXPECT_TRUE(linksConsistent(t));
}

TEST(Triangulation, PointsInLineWithinRoundingOnTheHullAreAllUsed) {
  // Rows of points across a road turned off the axes, as a ditch's points are laid out: 20 apart along
  // the road at offsets -5, -2, 2 and 5. Turned, the points of a row or of an edge stand in line only
  // within rounding; every one of them is on the border all the same, so the faces are the halves of
  // the grid's cells: 2 (rows - 1) (columns - 1) of them (Euler's count with every point on the hull
  // a corner), each of half its cell's area. A point a micrometre inside the end row is a real point
  // inside: the hull skips it, with one face more.
  const double offsets[] = {-5.0, -2.0, 2.0, 5.0};
  constexpr int kRows = 9;
  constexpr double kPi = 3.14159265358979323846;
  for (const double degrees : {0.0, 30.0, 150.0, 245.0, 0.001}) {
    for (const double inward : {0.0, 1e-6}) {
      SCOPED_TRACE(::testing::Message() << degrees << " degrees, moved inward " << inward);
      const double ax = std::cos(degrees * kPi / 180.0), ay = std::sin(degrees * kPi / 180.0);
      std::vector<P3> pts;
      for (int r = 0; r < kRows; ++r)
        for (const double o : offsets) {
          const double s = 20.0 * r + (r == 0 && o == -2.0 ? inward : 0.0);
          pts.push_back({1000.0 + ax * s - ay * o, 2000.0 + ay * s + ax * o, 0.0});
        }
      const Tin t = triangulate(pts);
      ASSERT_EQ(t.rc, 0);
      EXPECT_EQ(t.faceCount(), 2 * (kRows - 1) * 3 + (inward > 0.0 ? 1 : 0));
      EXPECT_TRUE(linksConsistent(t));
      EXPECT_TRUE(facesCounterClockwise(t));
      EXPECT_NEAR(static_cast<double>(facesArea(t)), 20.0 * (kRows - 1) * 10.0, 1e-6);
      if (inward > 0.0) continue;
      for (int f = 0; f < t.faceCount(); ++f) {
        const P3 &a = t.points[t.faces[3 * f] - 1], &b = t.points[t.faces[3 * f + 1] - 1],
                 &c = t.points[t.faces[3 * f + 2] - 1];
        const double area = 0.5 * std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
        EXPECT_TRUE(std::fabs(area - 30.0) < 1e-9 || std::fabs(area - 40.0) < 1e-9) << f << ": " << area;
      }
    }
  }
}

TEST(Triangulation, DuplicatesWithinToleranceAreMergedAndMarked) {
  std::vector<P3> pts{{0, 0, 1}, {10, 0, 2}, {10, 10, 3}, {0, 10, 4}, {10, 0, 9}, {0, 10.0000001, 5}};
  const Tin t = triangulate(pts, {}, -1.0, 0.001);
  ASSERT_EQ(t.rc, 0);
  EXPECT_EQ(t.faceCount(), 2);
  EXPECT_EQ(t.marks, (std::vector<char>{0, 0, 0, 0, 1, 1}));
  for (int v : t.faces) EXPECT_LE(v, 4);  // the first of each group carries the faces
  // Nearly coincident points outside the tolerance both stay.
  std::vector<P3> near{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1e-9, 1e-9, 0}, {1, 1, 0}};
  const Tin u = triangulate(near, {}, -1.0, 0.0);
  ASSERT_EQ(u.rc, 0);
  EXPECT_EQ(u.faceCount(), 2 * 5 - 2 - 4);
  EXPECT_TRUE(linksConsistent(u));
}

TEST(Triangulation, BreaklinesBecomeEdgesAndReportedChains) {
  const auto pts = randomPoints(300, 7);
  // A long zigzag breakline through the cloud.
  std::vector<P3> line{{50, 50, 1}, {950, 120, 2}, {80, 500, 3}, {900, 930, 4}};
  const Tin t = triangulate(pts, lineTable(line, -999999.0));
  ASSERT_EQ(t.rc, 0);
  EXPECT_TRUE(linksConsistent(t));
  ASSERT_EQ(t.chain.size(), 5u);
  EXPECT_EQ(t.chain.back(), 0);
  for (int i = 0; i + 2 < 5; ++i) EXPECT_TRUE(hasEdge(t, t.chain[i], t.chain[i + 1])) << i;
  // Constrained Delaunay: every edge other than a breakline edge is locally Delaunay.
  std::set<std::pair<int, int>> required;
  for (int i = 0; i + 2 < 5; ++i)
    required.insert({std::min(t.chain[i], t.chain[i + 1]), std::max(t.chain[i], t.chain[i + 1])});
  for (int j = 0; j < t.faceCount(); ++j)
    for (int k = 0; k < 3; ++k) {
      const int g = t.links[3 * j + k] - 1;
      const int a = t.faces[3 * j + k], b = t.faces[3 * j + (k + 1) % 3];
      if (g < 0 || required.count({std::min(a, b), std::max(a, b)})) continue;
      int opposite = 0;
      for (int m = 0; m < 3; ++m)
        if (t.faces[3 * g + m] != a && t.faces[3 * g + m] != b) opposite = t.faces[3 * g + m];
      EXPECT_LE(incircleRel(t.points[t.faces[3 * j] - 1], t.points[t.faces[3 * j + 1] - 1],
                            t.points[t.faces[3 * j + 2] - 1], t.points[opposite - 1]),
                1e-12L);
    }
  // Line points were appended after the loose points, with their own z.
  EXPECT_EQ(t.points.size(), 300u + 4u);
  EXPECT_EQ(t.points[t.chain[0] - 1].z, 1.0);
  const auto h = hull(t.points);
  EXPECT_NEAR(static_cast<double>(facesArea(t)), static_cast<double>(polygonArea(h)), 1e-6);
}

TEST(Triangulation, ClosedStructureLineBoundsTheSurfaceWhenAsked) {
  // An L-shaped (concave) outline around a grid of points: with the bounded option no face lies in the notch.
  std::vector<P3> outline{{0, 0, 0}, {10, 0, 0}, {10, 4, 0}, {4, 4, 0}, {4, 10, 0}, {0, 10, 0}};
  std::vector<P3> pts;
  for (int i = 0; i <= 10; ++i)
    for (int j = 0; j <= 10; ++j) pts.push_back({double(i), double(j), 0.0});
  const Tin bounded = triangulate(pts, lineTable(outline, -999998.0), -10.0);
  ASSERT_EQ(bounded.rc, 0);
  EXPECT_NEAR(static_cast<double>(facesArea(bounded)), 100.0 - 36.0, 1e-9);
  EXPECT_TRUE(linksConsistent(bounded));
  const Tin hullMode = triangulate(pts, lineTable(outline, -999998.0), -1.0);
  ASSERT_EQ(hullMode.rc, 0);
  EXPECT_NEAR(static_cast<double>(facesArea(hullMode)), 100.0, 1e-9);
  // A square outline given as four points, as the toolbox passes a closed polyline: two faces.
  std::vector<P3> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  const Tin sq = triangulate(square, lineTable(square, -999998.0), -10.0);
  ASSERT_EQ(sq.rc, 0);
  EXPECT_EQ(sq.faceCount(), 2);
  EXPECT_EQ(sq.chain, (std::vector<int>{1, 2, 3, 4, 1, 0}));
}

TEST(Triangulation, CrossingBreaklinesAreSplitAtANewPoint) {
  std::vector<P3> pts{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  std::vector<double> lines = lineTable({{1, 1, 0}, {9, 9, 8}}, -999999.0);
  const auto second = lineTable({{1, 9, 2}, {9, 1, 2}}, -999999.0);
  lines.insert(lines.end(), second.begin(), second.end());
  const Tin t = triangulate(pts, lines);
  ASSERT_EQ(t.rc, -5);
  // The crossing (5, 5) is a vertex, with z taken along the first line.
  int found = -1;
  for (size_t i = 0; i < t.points.size(); ++i)
    if (std::fabs(t.points[i].x - 5) < 1e-12 && std::fabs(t.points[i].y - 5) < 1e-12) found = static_cast<int>(i) + 1;
  ASSERT_GT(found, 0);
  EXPECT_NEAR(t.points[found - 1].z, 4.0, 1e-12);
  EXPECT_TRUE(hasEdge(t, found, 5));
  EXPECT_TRUE(hasEdge(t, found, 6));
  EXPECT_TRUE(hasEdge(t, found, 7));
  EXPECT_TRUE(hasEdge(t, found, 8));
  EXPECT_TRUE(linksConsistent(t));
}

TEST(Triangulation, MergedPointsAndCrossingsTogether) {
  // A repeated corner merges before the crossing of the two lines is made, and the first line starts
  // on a table point: the merged point is marked, the line's chain names the table point, and the
  // crossing is a vertex of its own after the lines' points.
  std::vector<P3> pts{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {10, 0, 7}};
  std::vector<double> lines = lineTable({{0, 0, 0}, {9, 9, 9}}, -999999.0);
  const auto second = lineTable({{1, 9, 2}, {9, 1, 2}}, -999999.0);
  lines.insert(lines.end(), second.begin(), second.end());
  const Tin t = triangulate(pts, lines);
  ASSERT_EQ(t.rc, -5);
  EXPECT_EQ(t.marks[4], 1);
  for (int v : t.faces) EXPECT_NE(v, 5);
  ASSERT_GE(t.chain.size(), 2u);
  EXPECT_EQ(t.chain[0], 1);
  int found = -1;
  for (size_t i = 0; i < t.points.size(); ++i)
    if (std::fabs(t.points[i].x - 5) < 1e-12 && std::fabs(t.points[i].y - 5) < 1e-12) found = static_cast<int>(i) + 1;
  ASSERT_GT(found, 5);
  EXPECT_NEAR(t.points[found - 1].z, 5.0, 1e-12);
  EXPECT_TRUE(hasEdge(t, found, 1));
  EXPECT_TRUE(linksConsistent(t));
}

}  // namespace engine_triangulation_tests

namespace engine_triangulation_tests {

bool properlyCross(const P3& a, const P3& b, const P3& c, const P3& d) {
  const long double o1 = orientL(a, b, c), o2 = orientL(a, b, d), o3 = orientL(c, d, a), o4 = orientL(c, d, b);
  return ((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0)) && ((o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0));
}

TEST(Triangulation, FillingTheHullTheClosedMarkerOnlyEndsAStructureLine) {
  // A cap-shaped breakline ended by -999998: filling the hull it stays open, so the surface's edges
  // cross its chord; bounding, the same table is a closed outline whose chord is an edge.
  std::vector<P3> pts;
  for (int i = 0; i <= 10; ++i)
    for (int j = 0; j <= 10; ++j) pts.push_back({double(i), double(j), 0.0});
  const std::vector<P3> cap{{2, 2.5, 1}, {2, 8.5, 1}, {8, 8.5, 1}, {8, 2.5, 1}};
  const P3 first = cap.front(), last = cap.back();
  const auto chordCrossed = [&](const Tin& t) {
    for (int j = 0; j < t.faceCount(); ++j)
      for (int k = 0; k < 3; ++k) {
        const P3& c = t.points[t.faces[3 * j + k] - 1];
        const P3& d = t.points[t.faces[3 * j + (k + 1) % 3] - 1];
        if (properlyCross(first, last, c, d)) return true;
      }
    return false;
  };
  const Tin open = triangulate(pts, lineTable(cap, -999998.0), -1.0);
  ASSERT_EQ(open.rc, 0);
  EXPECT_EQ(open.chain.size(), 5u);  // four points and the end, not back to the first
  EXPECT_TRUE(chordCrossed(open));
  const Tin closed = triangulate(pts, lineTable(cap, -999998.0), -10.0);
  ASSERT_EQ(closed.rc, 0);
  EXPECT_EQ(closed.chain.size(), 6u);
  EXPECT_FALSE(chordCrossed(closed));
  // A line that returns to its first point is closed in either mode.
  std::vector<P3> ring = cap;
  ring.push_back(cap.front());
  const Tin repeated = triangulate(pts, lineTable(ring, -999998.0), -1.0);
  ASSERT_EQ(repeated.rc, 0);
  EXPECT_FALSE(chordCrossed(repeated));
}

TEST(Triangulation, ManyCrossingBreaklinesStayUncrossed) {
  std::mt19937 gen(11);
  std::uniform_real_distribution<double> u(0.0, 100.0);
  std::vector<P3> pts;
  for (int i = 0; i < 200; ++i) pts.push_back({u(gen), u(gen), 0.0});
  std::vector<double> lines;
  std::vector<std::pair<P3, P3>> segs;
  for (int l = 0; l < 25; ++l) {
    const P3 a{u(gen), u(gen), 1.0}, b{u(gen), u(gen), 2.0};
    lines.insert(lines.end(), {a.x, a.y, a.z, b.x, b.y, b.z, -999999, -999999, -999999});
    segs.push_back({a, b});
  }
  const Tin t = triangulate(pts, lines);
  ASSERT_TRUE(t.rc == 0 || t.rc == -5);
  EXPECT_EQ(t.rc, -5);
  EXPECT_TRUE(linksConsistent(t));
  const auto h = hull(t.points);
  EXPECT_NEAR(static_cast<double>(facesArea(t)), static_cast<double>(polygonArea(h)), 1e-6);
  for (int j = 0; j < t.faceCount(); ++j)
    for (int k = 0; k < 3; ++k) {
      const P3& a = t.points[t.faces[3 * j + k] - 1];
      const P3& b = t.points[t.faces[3 * j + (k + 1) % 3] - 1];
      EXPECT_GT(orientL(a, b, t.points[t.faces[3 * j + (k + 2) % 3] - 1]), 0);
      for (const auto& [c, d] : segs) {
        if (!properlyCross(a, b, c, d)) continue;
        // Splitting at a crossing moves the pieces by rounding: an edge may pass the original
        // line only within rounding distance of a vertex made at a crossing.
        const long double ab = orientL(c, d, a) / std::hypot(d.x - c.x, d.y - c.y);
        const long double bb = orientL(c, d, b) / std::hypot(d.x - c.x, d.y - c.y);
        ASSERT_LT(std::min(std::fabs(ab), std::fabs(bb)), 1e-9L) << "face " << j;
      }
    }
}

TEST(Triangulation, BreaklinesAlongGridLinesThroughVertices) {
  std::vector<P3> pts;
  for (int i = 0; i <= 12; ++i)
    for (int j = 0; j <= 12; ++j) pts.push_back({double(i), double(j), 0.0});
  // A line along a row of vertices, a diagonal through vertices, and a line hitting vertices and gaps.
  std::vector<double> lines{0, 5, 0, 12, 5, 0, -999999, -999999, -999999, 0, 0, 0, 12, 12, 0, -999999, -999999, -999999,
                            0, 1, 0, 12, 7, 0, -999999, -999999, -999999};
  const Tin t = triangulate(pts, lines);
  ASSERT_TRUE(t.rc == 0 || t.rc == -5);
  EXPECT_TRUE(linksConsistent(t));
  EXPECT_NEAR(static_cast<double>(facesArea(t)), 144.0, 1e-9);
  auto id = [&](double x, double y) {
    for (size_t i = 0; i < t.points.size(); ++i)
      if (t.points[i].x == x && t.points[i].y == y) return static_cast<int>(i) + 1;
    return -1;
  };
  for (int i = 0; i < 12; ++i) {
    EXPECT_TRUE(hasEdge(t, id(i, 5), id(i + 1, 5))) << i;
    EXPECT_TRUE(hasEdge(t, id(i, i), id(i + 1, i + 1))) << i;
  }
  // The line from (0, 1) to (12, 7) passes the vertices (2k, 1 + k).
  for (int k = 0; k < 6; ++k) EXPECT_TRUE(hasEdge(t, id(2 * k, 1 + k), id(2 * k + 2, 2 + k))) << k;
}

// A polyline table of the points, with the open end marker after them when asked.
std::vector<double> twoLineTable(const std::vector<P3>& pts, bool separator) {
  std::vector<double> t;
  for (const P3& p : pts) t.insert(t.end(), {p.x, p.y, p.z});
  if (separator) t.insert(t.end(), {-999999, -999999, -999999});
  return t;
}

TEST(Triangulation, SurfacesFromPolylineTables) {
  // Lead, second (a closed outline: the surface's border) and other polylines, as the grading passes them.
  const auto table = twoLineTable;
  std::vector<double> lead = table({{2, 2, 5}, {8, 2, 5}, {8, 8, 5}, {2, 8, 5}, {2, 2, 5}}, true);
  std::vector<double> outer = table({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}, true);
  std::vector<double> other = table({{5, 1, 2}, {5, 9, 2}}, true);
  const int t = 10 * (5 + 5 + 2 + 200);
  lead.resize(3 * t), outer.resize(3 * t), other.resize(3 * t);
  int n1 = 6, n2 = 6, n3 = 3, per = 3, xa = 1, ya = 2, za = 3, cap = t, pc = 0, fc = 0, zero = 0;
  double tol = 0.00001;
  std::vector<double> out(3 * t);
  std::vector<int> aux(t), faces(3 * t), links(3 * t);
  const int rc = RV_J_TRS4T(lead.data(), &n1, outer.data(), &n2, other.data(), &n3, &tol, out.data(), &per, &xa, &ya,
                            &za, &pc, &cap, aux.data(), &zero, &cap, aux.data(), &zero, &cap, aux.data(), &zero, &cap,
                            faces.data(), links.data(), &fc, &cap, aux.data(), &zero, &cap, aux.data());
  ASSERT_EQ(rc, -5);  // the other line crosses the lead polyline twice
  Tin s;
  for (int i = 0; i < pc; ++i) s.points.push_back({out[3 * i], out[3 * i + 1], out[3 * i + 2]});
  s.faces.assign(faces.begin(), faces.begin() + 3 * fc);
  s.links.assign(links.begin(), links.begin() + 3 * fc);
  EXPECT_TRUE(linksConsistent(s));
  EXPECT_NEAR(static_cast<double>(facesArea(s)), 100.0, 1e-9);
  // 4 + 4 + 2 polyline points and the two crossings (5, 2) and (5, 8), every one used.
  EXPECT_EQ(pc, 12);
}

// Tables of the routines from two polylines and their answer.
struct TwoLineSurface {
  int rc = 0;
  Tin tin;
  std::vector<int> border;
};

// RV_J_TRS4T with the base as the first and the line as the second table (the third empty), or
// RV_J_TRS5T with the base as the boundary and the lines as the second table.
TwoLineSurface twoLineSurface(const std::vector<P3>& base, const std::vector<std::vector<P3>>& lines, bool strip) {
  const int t = 2000;
  std::vector<double> first = twoLineTable(base, strip), second;
  for (const auto& line : lines) {
    const std::vector<double> part = twoLineTable(line, true);
    second.insert(second.end(), part.begin(), part.end());
  }
  int n1 = static_cast<int>(first.size() / 3), n2 = static_cast<int>(second.size() / 3), n3 = 0;
  first.resize(3 * t), second.resize(3 * t);
  std::vector<double> other(3 * t), out(3 * t);
  std::vector<int> aux(t), faces(3 * t), links(3 * t), border(t);
  int per = 3, xa = 1, ya = 2, za = 3, cap = t, pc = 0, fc = 0, zero = 0, bc = 0;
  double tol = 0.00001;
  TwoLineSurface r;
  if (strip)
    r.rc = RV_J_TRS4T(first.data(), &n1, second.data(), &n2, other.data(), &n3, &tol, out.data(), &per, &xa, &ya, &za,
                      &pc, &cap, aux.data(), &zero, &cap, aux.data(), &zero, &cap, aux.data(), &zero, &cap,
                      faces.data(), links.data(), &fc, &cap, aux.data(), &zero, &cap, aux.data());
  else
    r.rc = RV_J_TRS5T(first.data(), &n1, second.data(), &n2, &tol, out.data(), &per, &xa, &ya, &za, &pc, &cap,
                      aux.data(), &zero, &cap, aux.data(), &zero, &cap, faces.data(), links.data(), &fc, &cap,
                      border.data(), &bc, &cap, aux.data());
  for (int i = 0; i < pc; ++i) r.tin.points.push_back({out[3 * i], out[3 * i + 1], out[3 * i + 2]});
  r.tin.faces.assign(faces.begin(), faces.begin() + 3 * fc);
  r.tin.links.assign(links.begin(), links.begin() + 3 * fc);
  r.border.assign(border.begin(), border.begin() + bc);
  return r;
}

// A square of side 2a centred on (c, c) at elevation z, counter-clockwise, its first corner repeated.
std::vector<P3> squareRing(double c, double a, double z) {
  return {{c - a, c - a, z}, {c + a, c - a, z}, {c + a, c + a, z}, {c - a, c + a, z}, {c - a, c - a, z}};
}

// Plan area of the faces whose corners all lie at the elevation z.
long double areaAtElevation(const Tin& t, double z) {
  long double total = 0;
  for (int j = 0; j < t.faceCount(); ++j) {
    bool at = true;
    for (int k = 0; k < 3; ++k) at = at && t.points[t.faces[3 * j + k] - 1].z == z;
    if (at)
      total += polygonArea(
          {t.points[t.faces[3 * j] - 1], t.points[t.faces[3 * j + 1] - 1], t.points[t.faces[3 * j + 2] - 1]});
  }
  return total;
}

// Two lines alone give the strip between them: two open lines joined at their ends, two closed ones the
// ring between them; the pad inside the inner ring and the hull beyond the lines stay empty.
TEST(Triangulation, TheStripBetweenTwoLines) {
  const TwoLineSurface open =
      twoLineSurface({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, {{{0, -2, -1}, {12, -2, -1}, {12, 10, -1}}}, true);
  ASSERT_EQ(open.rc, 0);
  EXPECT_TRUE(linksConsistent(open.tin));
  EXPECT_TRUE(facesCounterClockwise(open.tin));
  // The L-shaped band of width 2 along the two sides: (0..12) x (-2..0) and (10..12) x (0..10).
  EXPECT_NEAR(static_cast<double>(facesArea(open.tin)), 12.0 * 2 + 2.0 * 10, 1e-9);
  EXPECT_EQ(open.tin.points.size(), 6u);

  // Against its own direction the line gives the same strip.
  const TwoLineSurface reversed =
      twoLineSurface({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, {{{12, 10, -1}, {12, -2, -1}, {0, -2, -1}}}, true);
  ASSERT_EQ(reversed.rc, 0);
  EXPECT_NEAR(static_cast<double>(facesArea(reversed.tin)), 44.0, 1e-9);

  // A pad 10 x 10 at 0 inside the ring of its slope line 14 x 14 at -2: the ring alone, 196 - 100.
  const TwoLineSurface ring = twoLineSurface(squareRing(5, 5, 0), {squareRing(5, 7, -2)}, true);
  ASSERT_EQ(ring.rc, 0);
  EXPECT_TRUE(linksConsistent(ring.tin));
  EXPECT_NEAR(static_cast<double>(facesArea(ring.tin)), 96.0, 1e-9);
  EXPECT_EQ(static_cast<double>(areaAtElevation(ring.tin, 0.0)), 0.0);
}

// The areas between a base line and lines: a strip along an open base, the ring between closed lines,
// and of a closed base the stretch facing an open line; the border chain outlines them.
TEST(Triangulation, TheAreasBetweenABaseLineAndLines) {
  // An open straight base and its slope line 6 beside it: the rectangle 10 x 6.
  const TwoLineSurface strip =
      twoLineSurface({{0, 0, 0}, {10, 0, 0}}, {{{0, -6, -4}, {5, -6, -4}, {10, -6, -4}}}, false);
  ASSERT_EQ(strip.rc, 0);
  EXPECT_TRUE(linksConsistent(strip.tin));
  EXPECT_NEAR(static_cast<double>(facesArea(strip.tin)), 60.0, 1e-9);
  ASSERT_EQ(strip.border.size(), 7u);  // five corners (the middle of the slope line among them), the first, 0
  EXPECT_EQ(strip.border[0], strip.border[5]);
  EXPECT_EQ(strip.border[6], 0);
  std::vector<P3> outline;
  for (int i = 0; i < 5; ++i) outline.push_back(strip.tin.points[strip.border[i] - 1]);
  EXPECT_NEAR(static_cast<double>(polygonArea(outline)), 60.0, 1e-9);  // counter-clockwise

  // A closed pad and its closed daylight: the ring; two loops in the border.
  const TwoLineSurface ring = twoLineSurface(squareRing(5, 5, 0), {squareRing(5, 8, -3)}, false);
  ASSERT_EQ(ring.rc, 0);
  EXPECT_NEAR(static_cast<double>(facesArea(ring.tin)), 256.0 - 100.0, 1e-9);
  EXPECT_EQ(std::count(ring.border.begin(), ring.border.end(), 0), 2);

  // A closed pad and a daylight piece beside its lower side only: the area between the piece and that
  // side, whichever way the piece runs; with a second piece beside the upper side both areas.
  for (bool backwards : {false, true}) {
    std::vector<P3> piece{{2, -3, -1}, {5, -3, -1}, {8, -3, -1}};
    if (backwards) std::reverse(piece.begin(), piece.end());
    const TwoLineSurface side = twoLineSurface(squareRing(5, 5, 0), {piece}, false);
    ASSERT_EQ(side.rc, 0) << backwards;
    EXPECT_NEAR(static_cast<double>(facesArea(side.tin)), 18.0, 1e-9) << backwards;
    const TwoLineSurface both = twoLineSurface(squareRing(5, 5, 0), {piece, {{8, 12, -1}, {2, 12, -1}}}, false);
    ASSERT_EQ(both.rc, 0) << backwards;
    EXPECT_NEAR(static_cast<double>(facesArea(both.tin)), 18.0 + 12.0, 1e-9) << backwards;
  }

  // No line: no area.
  EXPECT_EQ(twoLineSurface(squareRing(5, 5, 0), {}, false).rc, -3);
}

TEST(Triangulation, BordersAndLinksOfAFaceSet) {
  // Two faces of a unit square, given without links: the links, then the border loop.
  std::vector<int> faces{1, 2, 3, 1, 3, 4}, links(6, -7), work(2);
  int fc = 2, pc = 4, cap = 2;
  ASSERT_EQ(RV_J_TS1(faces.data(), &fc, &pc, links.data(), work.data(), &cap), 0);
  EXPECT_EQ(links, (std::vector<int>{0, 0, 2, 1, 0, 0}));
  std::vector<int> chain(20), pairs(40);
  int count = 0, ccap = 20;
  ASSERT_EQ(RV_J_LIMMI(faces.data(), links.data(), &fc, chain.data(), &count, &ccap, pairs.data()), 0);
  ASSERT_EQ(count, 6);
  EXPECT_EQ(std::vector<int>(chain.begin(), chain.begin() + 6), (std::vector<int>{1, 2, 3, 4, 1, 0}));
  ccap = 4;
  EXPECT_EQ(RV_J_LIMMI(faces.data(), links.data(), &fc, chain.data(), &count, &ccap, pairs.data()), -2);
  faces[0] = 0;
  EXPECT_EQ(RV_J_TS1(faces.data(), &fc, &pc, links.data(), work.data(), &cap), -1);
}

TEST(Triangulation, LinksOfAWheelAndOfAnEdgeWithThreeFaces) {
  // Twelve faces around vertex 1, rim vertices 2..13: each spoke joins faces j and j + 1, the rim
  // edges have no neighbour.
  constexpr int kSpokes = 12;
  std::vector<int> faces;
  for (int j = 0; j < kSpokes; ++j) faces.insert(faces.end(), {1, 2 + j, 2 + (j + 1) % kSpokes});
  std::vector<int> links(3 * kSpokes, -7), work(kSpokes);
  int fc = kSpokes, pc = kSpokes + 1, cap = kSpokes;
  ASSERT_EQ(RV_J_TS1(faces.data(), &fc, &pc, links.data(), work.data(), &cap), 0);
  for (int j = 0; j < kSpokes; ++j) {
    EXPECT_EQ(links[3 * j], 1 + (j + kSpokes - 1) % kSpokes) << j;  // edge 1 -> rim j
    EXPECT_EQ(links[3 * j + 1], 0) << j;                            // the rim
    EXPECT_EQ(links[3 * j + 2], 1 + (j + 1) % kSpokes) << j;        // edge rim j+1 -> 1
  }
  // Three faces on the edge 1-2: two of them are linked to each other, the third to none.
  std::vector<int> fin{1, 2, 3, 2, 1, 4, 1, 2, 5}, finLinks(9, -7), finWork(3);
  int ffc = 3, fpc = 5, fcap = 3;
  ASSERT_EQ(RV_J_TS1(fin.data(), &ffc, &fpc, finLinks.data(), finWork.data(), &fcap), 0);
  const int l[3] = {finLinks[0], finLinks[3], finLinks[6]};
  EXPECT_EQ(std::count(l, l + 3, 0), 1);
  for (int j = 0; j < 3; ++j) {
    if (l[j] != 0) { EXPECT_EQ(l[l[j] - 1], j + 1); }
  }
  for (int k : {1, 2, 4, 5, 7, 8}) EXPECT_EQ(finLinks[k], 0);
}

TEST(Triangulation, LinesInsertedIntoASurface) {
  // A 10 x 10 square of four corner points, then a closed triangle inserted inside it.
  std::vector<P3> square{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  const Tin t = triangulate(square);
  ASSERT_EQ(t.rc, 0);
  const int cap = 100;
  std::vector<double> pts(3 * cap);
  for (int i = 0; i < 4; ++i) pts[3 * i] = square[i].x, pts[3 * i + 1] = square[i].y;
  std::vector<int> faces(t.faces), links(t.links), chain(cap), lineChain(cap), work(cap);
  faces.resize(3 * cap), links.resize(3 * cap);
  std::vector<char> marks(cap);
  std::vector<double> lines{2, 2, 1, 8, 2, 1, 5, 7, 1, -999998, -999998, -999998};
  int fc = t.faceCount(), fcap = cap, per = 3, xa = 1, ya = 2, za = 3, pc = 4, pcap = cap, cc = 0, ccap = cap, lc = 4,
      lcc = 0, lccap = cap;
  double tol = 0.001;
  ASSERT_EQ(RV_IV_STR(faces.data(), links.data(), &fc, &fcap, pts.data(), &per, &xa, &ya, &za, &pc, &pcap, chain.data(),
                      &cc, &ccap, &tol, marks.data(), lines.data(), &lc, lineChain.data(), &lcc, &lccap, work.data()),
            0);
  EXPECT_EQ(pc, 7);
  EXPECT_EQ(std::vector<int>(lineChain.begin(), lineChain.begin() + lcc), (std::vector<int>{5, 6, 7, 5, 0}));
  Tin s;
  for (int i = 0; i < pc; ++i) s.points.push_back({pts[3 * i], pts[3 * i + 1], pts[3 * i + 2]});
  s.faces.assign(faces.begin(), faces.begin() + 3 * fc);
  s.links.assign(links.begin(), links.begin() + 3 * fc);
  EXPECT_EQ(fc, 2 * 7 - 2 - 4);
  EXPECT_TRUE(linksConsistent(s));
  EXPECT_NEAR(static_cast<double>(facesArea(s)), 100.0, 1e-9);
  EXPECT_TRUE(hasEdge(s, 5, 6));
  EXPECT_TRUE(hasEdge(s, 6, 7));
  EXPECT_TRUE(hasEdge(s, 7, 5));
}

}  // namespace engine_triangulation_tests

namespace engine_triangulation_tests {

TEST(Triangulation, DegenerateAndFarAwayInputs) {
  // Points on one circle: all on the hull, every triangulation is Delaunay; n - 2 faces.
  std::vector<P3> circle;
  for (int i = 0; i < 64; ++i) circle.push_back({std::cos(2 * M_PI * i / 64), std::sin(2 * M_PI * i / 64), 0.0});
  const Tin c = triangulate(circle);
  ASSERT_EQ(c.rc, 0);
  EXPECT_EQ(c.faceCount(), static_cast<int>(hull(circle).size()) - 2);
  EXPECT_TRUE(linksConsistent(c));

  // Survey coordinates far from the origin: the same random cloud shifted by millions of units gives
  // the same number of faces and a valid Delaunay triangulation.
  std::mt19937 gen(5);
  std::uniform_real_distribution<double> u(0.0, 500.0);
  std::vector<P3> near, far;
  for (int i = 0; i < 300; ++i) {
    const double x = std::round(u(gen) * 1000) / 1000, y = std::round(u(gen) * 1000) / 1000;
    near.push_back({x, y, 0.0});
    far.push_back({x + 7500000.0, y + 5600000.0, 0.0});
  }
  const Tin a = triangulate(near), b = triangulate(far);
  ASSERT_EQ(a.rc, 0);
  ASSERT_EQ(b.rc, 0);
  EXPECT_EQ(a.faceCount(), b.faceCount());
  EXPECT_TRUE(linksConsistent(b));

  // Nearly collinear points: a line of points each lifted by at most 1e-12, plus one apex.
  std::vector<P3> thin;
  for (int i = 0; i < 50; ++i) thin.push_back({double(i), (i % 3 == 0 ? 1e-12 : 0.0) * (i % 2 ? 1 : -1), 0.0});
  thin.push_back({25.0, 10.0, 0.0});
  const Tin t = triangulate(thin, {}, -1.0, 0.0);
  ASSERT_EQ(t.rc, 0);
  EXPECT_TRUE(linksConsistent(t));
  EXPECT_TRUE(facesCounterClockwise(t));
  EXPECT_NEAR(static_cast<double>(facesArea(t)), static_cast<double>(polygonArea(hull(thin))), 1e-9);
  // Every one of the 51 points is a corner of some face.
  std::set<int> used(t.faces.begin(), t.faces.end());
  EXPECT_EQ(used.size(), 51u);
}

}  // namespace engine_triangulation_tests

namespace engine_triangulation_tests {

TEST(Triangulation, DegenerateGridInputsWithOverlappingBreaklinesStayValid) {
  // Integer points with many repeats, and breaklines between grid points: collinear, overlapping,
  // through vertices and crossing. Whatever the case, the result is a valid triangulation of the hull.
  for (unsigned seed = 1; seed <= 25; ++seed) {
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> u(0, 8);
    std::vector<P3> pts;
    for (int i = 0; i < 60; ++i) pts.push_back({double(u(gen)), double(u(gen)), double(u(gen))});
    std::vector<double> lines;
    for (int l = 0; l < 8; ++l) {
      const int n = 2 + u(gen) % 3;
      for (int k = 0; k < n; ++k) lines.insert(lines.end(), {double(u(gen)), double(u(gen)), 0.0});
      const double m = l % 2 ? -999998.0 : -999999.0;
      lines.insert(lines.end(), {m, m, m});
    }
    const Tin t = triangulate(pts, lines);
    if (t.rc == -3) continue;  // all points on one line: possible for a tiny draw
    ASSERT_TRUE(t.rc == 0 || t.rc == -5) << "seed " << seed;
    EXPECT_TRUE(linksConsistent(t)) << "seed " << seed;
    const auto h = hull(t.points);
    EXPECT_NEAR(static_cast<double>(facesArea(t)), static_cast<double>(polygonArea(h)), 1e-9) << "seed " << seed;
    ASSERT_TRUE(facesCounterClockwise(t)) << "seed " << seed;
    // Every chain edge of a structure line is covered by edges of the faces along its line.
    for (size_t i = 1; i < t.chain.size(); ++i) {
      const int a = t.chain[i - 1], b = t.chain[i];
      if (a <= 0 || b <= 0 || a == b) continue;
      // The segment a-b must not be properly crossed by any face edge.
      const P3 &pa = t.points[a - 1], &pb = t.points[b - 1];
      for (int j = 0; j < t.faceCount(); ++j)
        for (int k = 0; k < 3; ++k) {
          const P3& c = t.points[t.faces[3 * j + k] - 1];
          const P3& d = t.points[t.faces[3 * j + (k + 1) % 3] - 1];
          if (!properlyCross(pa, pb, c, d)) continue;
          const long double dc = orientL(pa, pb, c) / std::hypot(pb.x - pa.x, pb.y - pa.y);
          const long double dd = orientL(pa, pb, d) / std::hypot(pb.x - pa.x, pb.y - pa.y);
          ASSERT_LT(std::min(std::fabs(dc), std::fabs(dd)), 1e-9L) << "seed " << seed;
        }
    }
  }
}

}  // namespace engine_triangulation_tests

namespace engine_triangulation_tests {

TEST(Triangulation, RandomClosedOutlinesBoundValidSurfaces) {
  // Random closed lines (crossing one another) bound the surface by the even-odd rule.
  for (unsigned seed = 1; seed <= 25; ++seed) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> u(0.0, 100.0);
    std::vector<P3> pts;
    for (int i = 0; i < 80; ++i) pts.push_back({u(gen), u(gen), 0.0});
    std::vector<double> lines;
    for (int l = 0; l < 3; ++l) {
      for (int k = 0; k < 5; ++k) lines.insert(lines.end(), {u(gen), u(gen), 0.0});
      lines.insert(lines.end(), {-999998.0, -999998.0, -999998.0});
    }
    const Tin t = triangulate(pts, lines, -10.0);
    if (t.rc == -3) continue;
    ASSERT_TRUE(t.rc == 0 || t.rc == -5) << "seed " << seed;
    EXPECT_TRUE(linksConsistent(t)) << "seed " << seed;
    ASSERT_TRUE(facesCounterClockwise(t)) << "seed " << seed;
    // Each face's centroid is inside an odd number of the closed lines.
    for (int j = 0; j < t.faceCount(); ++j) {
      P3 c{0, 0, 0};
      for (int k = 0; k < 3; ++k) {
        c.x += t.points[t.faces[3 * j + k] - 1].x / 3;
        c.y += t.points[t.faces[3 * j + k] - 1].y / 3;
      }
      int inside = 0;
      for (int l = 0; l < 3; ++l) {
        const double* ring = &lines[18 * l];
        bool in = false;
        for (int k = 0; k < 5; ++k) {
          const double ax = ring[3 * k], ay = ring[3 * k + 1];
          const double bx = ring[3 * ((k + 1) % 5)], by = ring[3 * ((k + 1) % 5) + 1];
          if ((ay > c.y) != (by > c.y) && c.x < ax + (c.y - ay) * (bx - ax) / (by - ay)) in = !in;
        }
        inside += in;
      }
      EXPECT_EQ(inside % 2, 1) << "seed " << seed << " face " << j;
    }
  }
}

}  // namespace engine_triangulation_tests

namespace engine_triangulation_tests {

TEST(Triangulation, InsertedLinesAreCutAtTheSurfaceBorder) {
  // A line from inside the square to far outside: the surface keeps its extent, the line's inner part
  // becomes edges up to the border point (10, 5).
  std::vector<P3> square{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  const Tin t = triangulate(square);
  const int cap = 100;
  std::vector<double> pts(3 * cap);
  for (int i = 0; i < 4; ++i) pts[3 * i] = square[i].x, pts[3 * i + 1] = square[i].y;
  std::vector<int> faces(t.faces), links(t.links), chain(cap), lineChain(cap), work(cap);
  faces.resize(3 * cap), links.resize(3 * cap);
  std::vector<char> marks(cap);
  std::vector<double> lines{5, 5, 1, 20, 5, 1, -999999, -999999, -999999};
  int fc = t.faceCount(), fcap = cap, per = 3, xa = 1, ya = 2, za = 3, pc = 4, pcap = cap, cc = 0, ccap = cap, lc = 3,
      lcc = 0, lccap = cap;
  double tol = 0.001;
  ASSERT_EQ(RV_IV_STR(faces.data(), links.data(), &fc, &fcap, pts.data(), &per, &xa, &ya, &za, &pc, &pcap, chain.data(),
                      &cc, &ccap, &tol, marks.data(), lines.data(), &lc, lineChain.data(), &lcc, &lccap, work.data()),
            0);
  Tin s;
  for (int i = 0; i < pc; ++i) s.points.push_back({pts[3 * i], pts[3 * i + 1], pts[3 * i + 2]});
  s.faces.assign(faces.begin(), faces.begin() + 3 * fc);
  s.links.assign(links.begin(), links.begin() + 3 * fc);
  EXPECT_NEAR(static_cast<double>(facesArea(s)), 100.0, 1e-9);
  EXPECT_TRUE(linksConsistent(s));
  int border = -1;
  for (int i = 0; i < pc; ++i)
    if (std::fabs(s.points[i].x - 10) < 1e-12 && std::fabs(s.points[i].y - 5) < 1e-12) border = i + 1;
  ASSERT_GT(border, 0);
  EXPECT_TRUE(hasEdge(s, 5, border));
  for (int v : s.faces) EXPECT_NE(s.points[v - 1].x, 20.0);  // the outer end is no corner
}

}  // namespace engine_triangulation_tests
