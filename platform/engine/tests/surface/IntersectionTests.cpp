#include "SurfaceTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace rvtest;

namespace engine_intersection_tests {


// The meeting lines of a with b; the routine's result goes to rc when asked for, else it must be 0.
std::vector<std::vector<P3>> intersect(const Tin& a, const Tin& b, int* rc = nullptr) {
  const int P = 3 * (static_cast<int>(a.points.size() + b.points.size()) + 2000);
  const int F = 3 * (a.faceCount() + b.faceCount() + 2000);
  std::vector<double> pa(3 * static_cast<size_t>(P)), pb(3 * static_cast<size_t>(P));
  for (size_t i = 0; i < a.points.size(); ++i) {
    pa[3 * i] = a.points[i].x, pa[3 * i + 1] = a.points[i].y, pa[3 * i + 2] = a.points[i].z;
  }
  for (size_t i = 0; i < b.points.size(); ++i) {
    pb[3 * i] = b.points[i].x, pb[3 * i + 1] = b.points[i].y, pb[3 * i + 2] = b.points[i].z;
  }
  std::vector<int> fa(a.faces), fb(b.faces), chain(P), pairs(2 * F);
  fa.resize(3 * F);
  fb.resize(3 * F);
  int per = 3, xa = 1, ya = 2, za = 3, na = static_cast<int>(a.points.size()), cap = P, ca = a.faceCount(),
      cb = b.faceCount(), count = 0;
  double tol = 0.00001;
  const int result = RV_J_CRTR4(pa.data(), &per, &xa, &ya, &za, &na, &cap, fa.data(), &ca, pb.data(), &per, &xa, &ya,
                                &za, fb.data(), &cb, chain.data(), &count, &cap, pairs.data(), &tol);
  if (rc != nullptr) *rc = result;
  else EXPECT_EQ(result, 0);
  std::vector<std::vector<P3>> lines(1);
  for (int i = 0; i < count; ++i) {
    if (chain[i] <= 0) {
      if (!lines.back().empty()) lines.emplace_back();
      continue;
    }
    const int k = chain[i] - 1;
    EXPECT_GE(k, 0);
    EXPECT_LT(k, na);
    lines.back().push_back({pa[3 * k], pa[3 * k + 1], pa[3 * k + 2]});
  }
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

TEST(SurfaceIntersection, TwoPlanesMeetInTheirCommonLine) {
  const Tin flat = gridSurface(
      7, [](double, double) { return 0.0; }, 0.0, 10.0);
  const Tin slope = gridSurface(
      5, [](double x, double) { return x - 5.0; }, 0.0, 10.0);
  const auto lines = intersect(flat, slope);
  ASSERT_EQ(lines.size(), 1u);
  double ymin = 1e9, ymax = -1e9;
  for (const P3& p : lines[0]) {
    EXPECT_NEAR(p.x, 5.0, 1e-9);
    EXPECT_NEAR(p.z, 0.0, 1e-9);
    ymin = std::min(ymin, p.y);
    ymax = std::max(ymax, p.y);
  }
  EXPECT_NEAR(ymin, 0.0, 1e-9);
  EXPECT_NEAR(ymax, 10.0, 1e-9);
}

// One line on z = 0 along x = at, running end to end across the given length in y.
void expectLevelLineAlongX(const std::vector<std::vector<P3>>& lines, double at, double length) {
  ASSERT_EQ(lines.size(), 1u);
  for (const P3& p : lines[0]) {
    EXPECT_NEAR(p.x, at, 1e-9);
    EXPECT_NEAR(p.z, 0.0, 1e-9);
  }
  EXPECT_NEAR(std::fabs(lines[0].front().y - lines[0].back().y), length, 1e-9);
}

// A small slope over a wide level ground, either surface first: most of the ground's faces lie far
// from the slope, and the line is the whole crossing all the same.
TEST(SurfaceIntersection, ASmallSurfaceOverALargeOneMeetsItAlongItsWholeWidth) {
  const Tin ground = gridSurface(
      80, [](double, double) { return 0.0; }, 0.0, 100.0);
  const Tin slope = gridSurface(
      4, [](double x, double) { return x - 45.5; }, 40.0, 50.0);
  expectLevelLineAlongX(intersect(ground, slope), 45.5, 10.0);
  expectLevelLineAlongX(intersect(slope, ground), 45.5, 10.0);
  // A bad face of the first surface is refused wherever it lies, far from the other surface included.
  for (bool notFinite : {true, false}) {
    Tin damaged = ground;
    if (notFinite) damaged.points[0].z = std::numeric_limits<double>::quiet_NaN();
    else damaged.faces[3 * (damaged.faceCount() - 1)] = static_cast<int>(damaged.points.size()) + 1;
    int rc = 0;
    EXPECT_TRUE(intersect(damaged, slope, &rc).empty());
    EXPECT_EQ(rc, -1) << notFinite;
  }
}

// Meeting lines that run exactly along face edges or through grid vertices: the expected line is the
// zero set of the height difference, worked by hand for planes over an integer grid.
struct ExactGridCase {
  const char* name;
  double (*other)(double, double);  // second plane, met by z = 0
  double along[2];                  // unit direction of the meeting line
  double through[2];                // a point of it
  double from, to;                  // its extent along the direction over the square [0, 8]^2
};

double slopeX(double x, double) { return x - 2.0; }
double diagonalDown(double x, double y) { return x - y; }
double diagonalUp(double x, double y) { return x + y - 8.0; }

TEST(SurfaceIntersection, MeetingLineAlongGridEdgesAndThroughVertices) {
  const double h = std::sqrt(0.5);
  const ExactGridCase cases[] = {
      {"x = 2 along grid lines", slopeX, {0, 1}, {2, 0}, 0.0, 8.0},
      {"y = x through every vertex of the diagonal", diagonalDown, {h, h}, {0, 0}, 0.0, 8.0 / h},
      {"x + y = 8 across the other diagonal", diagonalUp, {h, -h}, {0, 8}, 0.0, 8.0 / h},
  };
  const Tin flat = gridSurface(
      8, [](double, double) { return 0.0; }, 0.0, 8.0);
  for (const ExactGridCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Tin other = gridSurface(8, c.other, 0.0, 8.0);
    for (int order = 0; order < 2; ++order) {
      const auto lines = order == 0 ? intersect(flat, other) : intersect(other, flat);
      ASSERT_EQ(lines.size(), 1u) << "order " << order;
      double lo = 1e9, hi = -1e9;
      for (const P3& p : lines[0]) {
        const double rx = p.x - c.through[0], ry = p.y - c.through[1];
        EXPECT_NEAR(rx * c.along[1] - ry * c.along[0], 0.0, 1e-9);  // on the line
        EXPECT_NEAR(p.z, 0.0, 1e-9);
        const double t = rx * c.along[0] + ry * c.along[1];
        lo = std::min(lo, t);
        hi = std::max(hi, t);
      }
      EXPECT_NEAR(lo, c.from, 1e-9);
      EXPECT_NEAR(hi, c.to, 1e-9);
      // One polyline running end to end: its ends are the extremes.
      const P3& a = lines[0].front();
      const P3& b = lines[0].back();
      EXPECT_NEAR(std::hypot(a.x - b.x, a.y - b.y), c.to - c.from, 1e-9);
    }
  }
}

TEST(SurfaceIntersection, DifferentGridsMeetingAlongACommonEdgeLine) {
  // x = 2 is a grid line of both (spacings 1 and 0.5) but the vertices along it differ.
  const Tin flat = gridSurface(
      8, [](double, double) { return 0.0; }, 0.0, 8.0);
  const Tin slope = gridSurface(16, slopeX, 0.0, 8.0);
  expectLevelLineAlongX(intersect(slope, flat), 2.0, 8.0);
}

TEST(SurfaceIntersection, MeetingLineAlongEdgesOfInexactAndFarOffGrids) {
  // Grid coordinates that are not integers (spacing 5/3), and survey-sized ones far from the origin:
  // the line still runs along the grid line, found whole.
  struct Case {
    const char* name;
    double lo, hi;
    int n;
    double at;  // the grid line x = at where z = x - at meets z = 0
  };
  const Case cases[] = {
      {"spacing 5/3", 0.0, 10.0, 6, 0.0 + (10.0 - 0.0) * 2 / 6},
      {"far from the origin", 500000.0, 500008.0, 8, 500000.0 + (500008.0 - 500000.0) * 3 / 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    static double at;  // gridSurface takes a plain function, which cannot capture
    at = c.at;
    const Tin flat = gridSurface(
        c.n, [](double, double) { return 0.0; }, c.lo, c.hi);
    const Tin slope = gridSurface(
        c.n, [](double x, double) { return x - at; }, c.lo, c.hi);
    expectLevelLineAlongX(intersect(flat, slope), c.at, c.hi - c.lo);
  }
}

TEST(SurfaceIntersection, TouchingAtAVertexGivesNoLine) {
  // A pyramid with its apex on the plane: they share the single point (0, 0, 0).
  const Tin pyramid = gridSurface(
      8, [](double x, double y) { return std::fabs(x) + std::fabs(y); }, -4.0, 4.0);
  const Tin flat = gridSurface(
      8, [](double, double) { return 0.0; }, -4.0, 4.0);
  EXPECT_TRUE(intersect(pyramid, flat).empty());
  EXPECT_TRUE(intersect(flat, pyramid).empty());
}

TEST(SurfaceIntersection, TouchingAlongAnEdgeGivesTheContactLine) {
  // A roof with its ridge x = 0 on the plane: the surfaces touch along the ridge without crossing.
  const Tin roof = gridSurface(
      8, [](double x, double) { return std::fabs(x); }, -4.0, 4.0);
  const Tin flat = gridSurface(
      8, [](double, double) { return 0.0; }, -4.0, 4.0);
  expectLevelLineAlongX(intersect(roof, flat), 0.0, 8.0);
}

TEST(SurfaceIntersection, CoincidingAreaGivesItsBorderOnly) {
  // z = max(0, x - 2) lies on z = 0 for x <= 2: the common area gives no line, its border x = 2 does.
  const Tin flat = gridSurface(
      8, [](double, double) { return 0.0; }, 0.0, 8.0);
  const Tin bent = gridSurface(
      8, [](double x, double) { return std::max(0.0, x - 2.0); }, 0.0, 8.0);
  expectLevelLineAlongX(intersect(flat, bent), 2.0, 8.0);
  // Two copies of one plane coincide everywhere: no line at all.
  EXPECT_TRUE(intersect(flat, flat).empty());
}

TEST(SurfaceIntersection, ParaboloidAndPlaneMeetInAClosedCircle) {
  const Tin bowl = gridSurface(
      40, [](double x, double y) { return x * x + y * y; }, -2.0, 2.0);
  const Tin level = gridSurface(
      3, [](double, double) { return 1.0; }, -2.0, 2.0);
  const auto lines = intersect(bowl, level);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0].front().x, lines[0].back().x, 0.0);
  EXPECT_NEAR(lines[0].front().y, lines[0].back().y, 0.0);
  for (const P3& p : lines[0]) {
    EXPECT_NEAR(std::hypot(p.x, p.y), 1.0, 0.01);
    EXPECT_NEAR(p.z, 1.0, 1e-9);
  }
}

TEST(SurfaceIntersection, PolylineLaidOnAPlane) {
  const Tin plane = gridSurface(
      4, [](double x, double y) { return 2 * x + y; }, 0.0, 10.0);
  const int n = static_cast<int>(plane.points.size()), f = plane.faceCount();
  int c = 3 * (f + 3 + 2000);
  std::vector<double> pts(3 * static_cast<size_t>(c));
  for (int i = 0; i < n; ++i)
    pts[3 * i] = plane.points[i].x, pts[3 * i + 1] = plane.points[i].y, pts[3 * i + 2] = plane.points[i].z;
  std::vector<int> faces(plane.faces), links(plane.links), border(c), list1(c), list2(c);
  faces.resize(3 * c);
  links.resize(3 * c);
  std::vector<double> line{-5, 5, 100, 15, 5, 100, -999999, -999999, -999999}, values(c);
  line.resize(3 * c);
  std::vector<double> o1(3 * c), o2(3 * c), o3(3 * c);
  int per = 3, xa = 1, ya = 2, za = 3, fc = f, pc = n, bc = 0, lc = 3, n1 = 0, n2 = 0, n3 = 0;
  ASSERT_EQ(RV_JV_PRZZ(faces.data(), links.data(), &fc, pts.data(), &per, &xa, &ya, &za, &pc, &c, border.data(), &bc,
                       line.data(), &lc, list1.data(), list2.data(), values.data(), o1.data(), &n1, &c, o2.data(), &n2,
                       &c, o3.data(), &n3, &c),
            0);
  // Draped: from (0, 5) to (10, 5) across the face edges, every point on the plane.
  ASSERT_GE(n1, 3);
  EXPECT_NEAR(o1[0], 0.0, 1e-12);
  EXPECT_EQ(o1[3 * (n1 - 1)], -999999.0);
  EXPECT_NEAR(o1[3 * (n1 - 2)], 10.0, 1e-12);
  for (int i = 0; i + 1 < n1; ++i) EXPECT_NEAR(o1[3 * i + 2], 2 * o1[3 * i] + 5, 1e-9);
  EXPECT_GT(n1, 4);  // crossings of the inner grid lines were added
  // Vertex line: the entry and exit points only.
  ASSERT_EQ(n2, 3);
  EXPECT_NEAR(o2[2], 5.0, 1e-9);
  EXPECT_NEAR(o2[5], 25.0, 1e-9);
  // Off the surface: two pieces keeping the line's own z.
  ASSERT_EQ(n3, 6);
  EXPECT_EQ(o3[2], 100.0);
  EXPECT_NEAR(o3[3], 0.0, 1e-12);
  EXPECT_NEAR(o3[9], 10.0, 1e-12);
}

TEST(LineCrossings, StraightAndArcPolylines) {
  std::vector<double> v{0, 0, 0, 10, 0, 10, 10, 10, 20};
  v.resize(60);
  int per = 3, xa = 1, ya = 2, za = 3, n = 3, option = 0, count = 0, cap = 10;
  double x1 = 5, y1 = -1, x2 = 5, y2 = 1, merge = 1e-9;
  std::vector<double> out(30);
  ASSERT_EQ(
      RV_JM_LINP(v.data(), &per, &xa, &ya, &za, &n, &x1, &y1, &x2, &y2, &option, out.data(), &count, &cap, &merge), 0);
  ASSERT_EQ(count, 1);
  EXPECT_NEAR(out[0], 5, 1e-12);
  EXPECT_NEAR(out[2], 5, 1e-12);  // z along the polyline
  int noZ = 0;
  ASSERT_EQ(
      RV_JM_LINP(v.data(), &per, &xa, &ya, &noZ, &n, &x1, &y1, &x2, &y2, &option, out.data(), &count, &cap, &merge), 0);
  EXPECT_EQ(out[2], 0.0);
  // The line y = 5 crosses the second segment at (10, 5), z 15.
  x1 = -1, y1 = 5, x2 = 1, y2 = 5;
  ASSERT_EQ(
      RV_JM_LINP(v.data(), &per, &xa, &ya, &za, &n, &x1, &y1, &x2, &y2, &option, out.data(), &count, &cap, &merge), 0);
  ASSERT_EQ(count, 1);
  EXPECT_NEAR(out[2], 15, 1e-12);

  // A half circle from (-1, 0) to (1, 0): bulge 1 runs counter-clockwise (below the chord), -1 above.
  for (double bulge : {1.0, -1.0}) {
    std::vector<double> arc{-1, 0, bulge, 1, 0, 0};
    arc.resize(60);
    int bat = 3, vn = 2, cnt = 0;
    double ax1 = 0, ay1 = -5, ax2 = 0, ay2 = 5;
    ASSERT_EQ(RV_JM_LJNP(arc.data(), &per, &xa, &ya, &bat, &vn, &ax1, &ay1, &ax2, &ay2, out.data(), &cnt, &cap), 0);
    ASSERT_EQ(cnt, 1);
    EXPECT_NEAR(out[0], 0.0, 1e-12);
    EXPECT_NEAR(out[1], bulge > 0 ? -1.0 : 1.0, 1e-12);
  }
}

}  // namespace engine_intersection_tests
