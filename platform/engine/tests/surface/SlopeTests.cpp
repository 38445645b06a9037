#include "SurfaceTestSupport.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace rvtest;

namespace engine_slope_tests {

struct Division {
  std::vector<double> points;
  std::vector<int> chain, bounds, links, aux1;
  int pointCount = 0, chainCount = 0, regionCount = 0, linkCount = 0, aux1Count = 0, rc = 0;
};

Division divide(std::vector<double> a, std::vector<double> b) {
  const int t = 5 * (static_cast<int>(a.size() + b.size()) / 3 + 200);
  int na = static_cast<int>(a.size() / 3), nb = static_cast<int>(b.size() / 3);
  a.resize(3 * t);
  b.resize(3 * t);
  Division d;
  d.points.assign(3 * t, 0);
  d.chain.assign(t, 0);
  d.bounds.assign(2 * t, 0);
  d.links.assign(2 * t, 0);
  d.aux1.assign(t, 0);
  std::vector<int> aux2(t), aux3(t), aux4(t), pairs(2 * t);
  std::vector<double> values(t), quads(4 * t);
  std::vector<char> flags(t);
  int cap = t, a2 = 0, a3 = 0;
  double tol = 0.0001;
  d.rc = RV_JS_F05W(a.data(), &na, b.data(), &nb, d.aux1.data(), &d.aux1Count, d.points.data(), &d.pointCount, &cap,
                    aux2.data(), &a2, &cap, values.data(), aux3.data(), &a3, &cap, &tol, d.chain.data(), &d.chainCount,
                    &cap, d.bounds.data(), &d.regionCount, &cap, quads.data(), aux4.data(), pairs.data(), flags.data(),
                    d.links.data(), &d.linkCount, &cap);
  return d;
}

TEST(SlopeHachures, BandBetweenTwoEdgesIsOneRegion) {
  for (bool reversed : {false, true}) {
    std::vector<double> b = reversed ? std::vector<double>{10, 5, 0, 0, 5, 0} : std::vector<double>{0, 5, 0, 10, 5, 0};
    const Division d = divide({0, 0, 0, 10, 0, 0}, b);
    EXPECT_EQ(d.rc, reversed ? -1 : 0);
    ASSERT_EQ(d.regionCount, 1);
    EXPECT_EQ(std::vector<int>(d.chain.begin(), d.chain.begin() + d.chainCount), (std::vector<int>{1, 2, 4, 3, 1}));
    EXPECT_EQ(d.bounds[0], 1);
    EXPECT_EQ(d.bounds[1], 5);
    ASSERT_EQ(d.linkCount, 2);
    // The band's ends join the edges' first and last points.
    EXPECT_EQ(d.points[3 * (d.links[1] - 1)], 0.0);
    EXPECT_EQ(d.points[3 * (d.links[3] - 1)], 10.0);
    EXPECT_EQ(d.points[3 * (d.links[1] - 1) + 1], 5.0);
  }
}

TEST(SlopeHachures, LongAndShortStrokesAlternateAtTheSpacing) {
  Division d = divide({0, 0, 0, 10, 0, 0}, {0, 5, 0, 10, 5, 0});
  ASSERT_EQ(d.rc, 0);
  struct Case {
    int mode;
    double startY, endY;
  } cases[] = {{2, 0, 5}, {-2, 5, 0}};
  for (const Case& c : cases) {
    const int t = 100;
    std::vector<double> longs(4 * t), shorts(4 * t), values(t), quads(4 * t);
    std::vector<int> aux(t);
    int per = 3, xa = 1, ya = 2, cap = t, mode = c.mode, pl = 0, ps = 1, dead = 0, option = 0, region = 1, zero = 0,
        lc = 0, sc = 0;
    double spacing = 2.0, ll = 0.0, ls = -50.0, coef = 1.0;
    ASSERT_EQ(RV_JS_F9FS(d.points.data(), &per, &xa, &ya, &d.pointCount, &cap, &spacing, &mode, &ll, &pl, &ls, &ps,
                         &dead, &coef, &option, d.chain.data(), d.bounds.data(), quads.data(), &region, &d.regionCount,
                         aux.data(), &zero, aux.data(), &zero, d.aux1.data(), &d.aux1Count, values.data(), longs.data(),
                         &lc, &cap, shorts.data(), &sc, &cap),
              0);
    // Stations 0, 2, ..., 10: long strokes across the whole band at 0, 4, 8; half-width short ones between.
    ASSERT_EQ(lc, 3);
    ASSERT_EQ(sc, 3);
    for (int i = 0; i < lc; ++i) {
      EXPECT_NEAR(longs[4 * i], 4.0 * i, 1e-12);
      EXPECT_NEAR(longs[4 * i + 1], c.startY, 1e-12);
      EXPECT_NEAR(longs[4 * i + 3], c.endY, 1e-12);
    }
    for (int i = 0; i < sc; ++i) {
      EXPECT_NEAR(shorts[4 * i], 4.0 * i + 2, 1e-12);
      EXPECT_NEAR(shorts[4 * i + 3], 2.5, 1e-12);
    }
  }
  // With the percent flags set, a positive length is a length (3 of the width 5) and a negative one a
  // percentage (20 % of it).
  const int t = 100;
  std::vector<double> longs(4 * t), shorts(4 * t), values(t), quads(4 * t);
  std::vector<int> aux(t);
  int per = 3, xa = 1, ya = 2, cap = t, mode = 2, pl = 1, ps = 1, dead = 0, option = 0, region = 1, zero = 0, lc = 0,
      sc = 0;
  double spacing = 2.0, ll = 3.0, ls = -20.0, coef = 1.0;
  ASSERT_EQ(RV_JS_F9FS(d.points.data(), &per, &xa, &ya, &d.pointCount, &cap, &spacing, &mode, &ll, &pl, &ls, &ps, &dead,
                       &coef, &option, d.chain.data(), d.bounds.data(), quads.data(), &region, &d.regionCount,
                       aux.data(), &zero, aux.data(), &zero, d.aux1.data(), &d.aux1Count, values.data(), longs.data(),
                       &lc, &cap, shorts.data(), &sc, &cap),
            0);
  ASSERT_EQ(lc, 3);
  ASSERT_EQ(sc, 3);
  EXPECT_NEAR(longs[3], 3.0, 1e-12);
  EXPECT_NEAR(shorts[3], 1.0, 1e-12);
}

struct GradeResult {
  int rc;
  std::vector<double> points, topo;
  std::vector<int> chain1, chain2, list1, list2;
};

TEST(Grading, SquarePadToATargetElevation) {
  // Footprint rows: x, y, z, cut slope, fill slope, reach. Target 1 above the pad: cut at 1:2.
  std::vector<double> foot;
  for (auto [x, y] : {std::pair{0., 0.}, {10., 0.}, {10., 10.}, {0., 10.}, {0., 0.}})
    foot.insert(foot.end(), {x, y, 0.0, 2.0, 3.0, 0.0});
  const int t = 10 * (5 + 200);
  std::vector<double> pts(3 * t), tv(t);
  std::vector<int> ti(t), r1(2 * t), c1(t), r2(2 * t), c2(t);
  std::vector<char> ff(t, 0), f1(t), f2(t);
  int n = 0, cap = t, fc = 5, tc = 0, r1c = 0, c1c = 0, r2c = 0, c2c = 0;
  double second = 0.0, first = 1.0;
  foot.resize(6 * t);
  ASSERT_EQ(RV_JS_D03W(pts.data(), &n, &cap, foot.data(), &fc, ff.data(), tv.data(), ti.data(), &tc, r1.data(), &r1c,
                       &cap, c1.data(), &c1c, &cap, f1.data(), r2.data(), &r2c, &cap, c2.data(), &c2c, &cap, f2.data(),
                       &second, &first),
            0);
  ASSERT_EQ(n, 8);
  // Daylight corners: the pad's edges shifted out by 2 at elevation 1.
  const double expected[4][2] = {{-2, -2}, {12, -2}, {12, 12}, {-2, 12}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(pts[3 * (4 + i)], expected[i][0], 1e-12);
    EXPECT_NEAR(pts[3 * (4 + i) + 1], expected[i][1], 1e-12);
    EXPECT_NEAR(pts[3 * (4 + i) + 2], 1.0, 1e-12);
    EXPECT_NEAR(tv[i], 2.0, 1e-12);
  }
  EXPECT_EQ(r1c, 4);
  EXPECT_EQ(std::vector<int>(c1.begin(), c1.begin() + 5), (std::vector<int>{1, 2, 6, 5, 1}));
  EXPECT_EQ(std::vector<int>(c2.begin(), c2.begin() + c2c), (std::vector<int>{5, 6, 7, 8, 5}));
  // A fill below the pad at 1:3, limited to a reach of 1.5 by the second value.
  first = -1.0, second = 1.5;
  ASSERT_EQ(RV_JS_D03W(pts.data(), &n, &cap, foot.data(), &fc, ff.data(), tv.data(), ti.data(), &tc, r1.data(), &r1c,
                       &cap, c1.data(), &c1c, &cap, f1.data(), r2.data(), &r2c, &cap, c2.data(), &c2c, &cap, f2.data(),
                       &second, &first),
            0);
  EXPECT_NEAR(pts[3 * 4], -1.5, 1e-12);
  EXPECT_NEAR(pts[3 * 4 + 2], -0.5, 1e-12);
}

// The unit pad square [0, 10]^2 at elevation 0, cut 1:2 and fill 1:3, graded onto the ground given
// by its points and faces (1-based corner triples).
struct PadOnGround {
  std::vector<double> pts = std::vector<double>(3 * 1000), tv = std::vector<double>(1000);
  std::vector<int> l1 = std::vector<int>(1000), l2 = std::vector<int>(1000);
  int n = 0, rc = 0;

  PadOnGround(std::vector<double> sp, std::vector<int> faces) {
    std::vector<double> foot;
    for (auto [x, y] : {std::pair{0., 0.}, {10., 0.}, {10., 10.}, {0., 10.}, {0., 0.}})
      foot.insert(foot.end(), {x, y, 0.0, 2.0, 3.0, 0.0});
    const int t = 1000;
    foot.resize(6 * t);
    std::vector<int> ti(t), r1(2 * t), c1(t), r2(2 * t), c2(t), links(faces.size(), 0);
    std::vector<char> ff(t, 0), f1(t), f2(t);
    int cap = t, fc = 5, tc = 0, r1c = 0, c1c = 0, r2c = 0, c2c = 0, l1c = 0, l2c = 0, per = 3, xa = 1, ya = 2, za = 3,
        spc = static_cast<int>(sp.size() / 3), nf = static_cast<int>(faces.size() / 3);
    rc = RV_JS_D02W(pts.data(), &n, &cap, foot.data(), &fc, ff.data(), tv.data(), ti.data(), &tc, r1.data(), &r1c, &cap,
                    c1.data(), &c1c, &cap, f1.data(), l1.data(), &l1c, &cap, r2.data(), &r2c, &cap, c2.data(), &c2c,
                    &cap, f2.data(), l2.data(), &l2c, &cap, sp.data(), &per, &xa, &ya, &za, &spc, faces.data(),
                    links.data(), &nf);
  }
};

TEST(Grading, DaylightOnAGroundSurface) {
  // Ground: the plane z = 5 over a large square; pad at 0 cuts up at 1:2 and meets it 10 out.
  std::vector<P3> ground{{-100, -100, 5}, {100, -100, 5}, {100, 100, 5}, {-100, 100, 5}};
  const Tin g = triangulate(ground);
  ASSERT_EQ(g.rc, 0);
  std::vector<double> sp;
  for (const P3& p : g.points) sp.insert(sp.end(), {p.x, p.y, p.z});
  const PadOnGround pad(sp, g.faces);
  ASSERT_EQ(pad.rc, 0);
  ASSERT_EQ(pad.n, 8);
  EXPECT_NEAR(pad.pts[3 * 4], -10.0, 1e-6);
  EXPECT_NEAR(pad.pts[3 * 4 + 1], -10.0, 1e-6);
  EXPECT_NEAR(pad.pts[3 * 4 + 2], 5.0, 1e-9);
  EXPECT_NEAR(pad.tv[0], 10.0, 1e-6);
  EXPECT_EQ(pad.l1[0], 1);  // cut
  EXPECT_GE(pad.l2[0], 1);
}

// A gap in the ground across the first corner's way out, narrower than the steps that look for the
// daylight and lying between the last step short of it and the first beyond: the search narrowing
// down between those two steps takes a point in the gap (no ground there) as not yet met, instead of
// reading an elevation that the ground never gave, and finds the far edge of the gap.
TEST(Grading, DaylightBeyondAGapInTheGround) {
  // The corner (0, 0) moves along (-1, -1): u = -(x + y) / 2 is its distance in the grading's
  // units, v = (x - y) / 2 across. The ground is the plane z = 5.3 at u <= 10.2 and z = 5.19 at
  // u >= 10.4: the cut at 1:2 stands at 5.1 (below the ground) at u = 10.2 and at 5.2 (above it) at
  // u = 10.4, so it meets the ground at the gap's far edge. The search steps by 678.8 / 400 = 1.697
  // (10.18 short, 11.88 beyond), and its third halving lands in the gap.
  std::vector<double> sp;
  for (auto [u0, u1, z] : {std::tuple{-60.0, 10.2, 5.3}, {10.4, 60.0, 5.19}})
    for (auto [u, v] : {std::pair{u0, -60.0}, {u1, -60.0}, {u1, 60.0}, {u0, 60.0}})
      sp.insert(sp.end(), {-u + v, -u - v, z});
  const PadOnGround pad(sp, {1, 2, 3, 1, 3, 4, 5, 6, 7, 5, 7, 8});
  ASSERT_EQ(pad.rc, 0);
  ASSERT_EQ(pad.n, 8);
  EXPECT_NEAR(pad.tv[0], 10.4, 1e-9);
  EXPECT_NEAR(pad.pts[3 * 4], -10.4, 1e-9);
  EXPECT_NEAR(pad.pts[3 * 4 + 1], -10.4, 1e-9);
  EXPECT_NEAR(pad.pts[3 * 4 + 2], 5.19, 1e-12);
  EXPECT_EQ(pad.l1[0], 1);  // cut
  EXPECT_EQ(pad.l2[0], 4);  // the far patch's face (5, 7, 8): v = 0 lies across its diagonal from (6)
}

}  // namespace engine_slope_tests
