// Chains from a tangent to a circle computed by the engine: clothoid-arc-clothoid, clothoid-arc-clothoid-
// clothoid (C- and S-shaped, with a straight), clothoid-arc. Each case is built here first, piece by piece
// by Simpson's rule from a chosen arc length; the circle the built chain ends on is handed to the routine,
// which must find the same chain, start straight on the tangent, join every piece with a continuous
// tangent and curvature and end on the circle with its curvature.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RvNumericsEngine.h"
#include "tangent_chain_support.h"

namespace engine_tangent_chain_test {

using namespace tangent_chain_test;
using transition_test::cross;
using transition_test::dot;
using transition_test::norm;

// A chain built in the test: its blocks and its end.
struct Built {
  std::vector<Block> blocks;
  V end, dir;
};

struct P3 {
  double k0, k1, len;
};

Built build(V start, V dir, const std::vector<P3>& pieces) {
  Built b{{}, start, dir};
  for (const P3& p : pieces) {
    Block blk = piece(b.end, b.dir, p.k0, p.k1, p.len);
    b.blocks.push_back(blk);
    if (p.len > 0) {
      b.end = endPoint(blk);
      b.dir = endDir(blk);
    }
  }
  return b;
}

// The centre of the circle of radius r touching the end of a built chain, turning with the sign of k.
V circleAtEnd(const Built& b, double k, double r) { return add(b.end, scale(k > 0 ? r : -r, leftOf(b.dir))); }

// A tangent through p along u and the point `along` from p.
struct Line {
  V p, u;
  V at(double along) const { return add(p, scale(along, u)); }
  V second() const { return at(37.0); }
};

// Checks a written clothoid-arc-clothoid(s) chain and returns the arc's length.
struct Written {
  Block s1, s2, s3;
  Bulge arc;
  std::vector<V> segment;  // start, end of the straight, if any
  Written() = default;
  // The clothoids' lengths preset in the blocks, as the callers do.
  Written(double l1, double l2, double l3 = 0) { s1.len = l1, s2.len = l2, s3.len = l3; }
  // A chain record of 27 values: three spiral blocks, then the bulge block.
  static Written fromRecord(const double* r) {
    Written w;
    w.s1 = Block{r[0], r[1], r[2], r[3], r[4], r[5], r[6]};
    w.s2 = Block{r[7], r[8], r[9], r[10], r[11], r[12], r[13]};
    w.s3 = Block{r[14], r[15], r[16], r[17], r[18], r[19], r[20]};
    w.arc = Bulge{r[21], r[22], r[23], r[24], r[25], r[26]};
    return w;
  }
};

// The tangent, circle and arc radius of a call.
struct Inputs {
  double t1x, t1y, t2x, t2y, cx, cy, cr, w1;
  Inputs(const Line& line, V c, double rc, double radius)
      : t1x(line.p.x),
        t1y(line.p.y),
        t2x(line.second().x),
        t2y(line.second().y),
        cx(c.x),
        cy(c.y),
        cr(rc),
        w1(radius) {}
};
#define RV_INPUTS(i) &i.t1x, &i.t1y, &i.t2x, &i.t2y, &i.cx, &i.cy, &i.cr, &i.w1

void expectChain(const Written& w, int clothoids, const Line& line, V u, double radius, const double* lengths,
                 double straight, V c, double rc, int tailSense) {
  SCOPED_TRACE(::testing::Message() << "chain with " << clothoids << " clothoids");
  expectStartsOnTangent(w.s1, line.p, u);
  const int sense = w.s1.sense();
  EXPECT_NEAR(w.s1.len, lengths[0], 1e-12);
  EXPECT_NEAR(w.s1.k(w.s1.len), sense / radius, 1e-12);
  EXPECT_NEAR(std::fabs(w.arc.rho), radius, 1e-9);
  V arcEnd, arcDir;
  expectArcFrom(w.arc, endPoint(w.s1), endDir(w.s1), sense / radius, arcEnd, arcDir);
  expectJoint(w.s2, arcEnd, arcDir, sense / radius, "second clothoid");
  EXPECT_NEAR(w.s2.len, lengths[1], 1e-12);
  if (clothoids == 2) {
    EXPECT_EQ(w.s2.sense(), sense);
    expectEndsOnCircle(w.s2, c, rc);
    return;
  }
  EXPECT_NEAR(w.s2.k(w.s2.len), 0.0, 1e-15);
  V from = endPoint(w.s2), dir = endDir(w.s2);
  if (!w.segment.empty()) {
    expectNearV(w.segment[0], from, 1e-9, "straight start");
    EXPECT_NEAR(norm(w.segment[1] - w.segment[0]), straight, 1e-9);
    EXPECT_NEAR(cross(dir, w.segment[1] - w.segment[0]), 0.0, 1e-9);
    from = w.segment[1];
  }
  expectJoint(w.s3, from, dir, 0.0, "third clothoid");
  EXPECT_NEAR(w.s3.len, lengths[2], 1e-12);
  EXPECT_EQ(w.s3.sense(), tailSense * sense);
  expectEndsOnCircle(w.s3, c, rc);
}

#define SPIRAL(b) &b.r1, &b.r2, &b.len, &b.bx, &b.by, &b.dx, &b.dy
#define BULGE(a) &a.sx, &a.sy, &a.ex, &a.ey, &a.rho, &a.lambda

// --- Clothoid-arc-clothoid (egg clothoid onto the circle) -----------------------------------------------

struct Ra4Case {
  V p, u;        // tangent
  double along;  // where the built chain leaves it
  int sense;     // +1 turning counter-clockwise
  double radius, l1, arc, l2, rc;
};

class Ra4 : public ::testing::TestWithParam<Ra4Case> {};

TEST_P(Ra4, FindsTheBuiltChainForEveryRun) {
  const Ra4Case k = GetParam();
  const Line line{k.p, unit(k.u)};
  const double kArc = k.sense / k.radius, kc = k.sense / k.rc;
  const double lengths[] = {k.l1, k.l2};
  for (int run = 0; run < 3; ++run) {  // choice, forward, backward
    SCOPED_TRACE(run);
    const V u = run == 2 ? scale(-1.0, line.u) : line.u;
    const Built b = build(line.at(k.along), u, {{0, kArc, k.l1}, {kArc, kArc, k.arc}, {kArc, kc, k.l2}});
    const V c = circleAtEnd(b, kc, k.rc);
    Inputs in(line, c, k.rc, k.radius);
    Written w(k.l1, k.l2);
    int code = 0;
    if (run == 0) {
      int choice = k.sense > 0 ? 1 : 2;
      code = RV_JCL_RA4(RV_INPUTS(in), &choice, SPIRAL(w.s1), SPIRAL(w.s2), BULGE(w.arc));
    } else {
      auto routine = run == 1 ? RV_JCL_RA4B : RV_JCL_RA4A;
      code = routine(RV_INPUTS(in), SPIRAL(w.s1), SPIRAL(w.s2), BULGE(w.arc));
    }
    ASSERT_EQ(code, 0);
    expectChain(w, 2, line, u, k.radius, lengths, 0, c, k.rc, 1);
    // The built chain itself: the shortest arc.
    EXPECT_NEAR(w.arc.lambda, k.arc, 1e-8);
    expectNearV(V{w.s1.bx, w.s1.by}, line.at(k.along), 1e-8, "start on the tangent");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Ra4,
                         ::testing::Values(Ra4Case{{0, 0}, {1, 0}, 20, 1, 80, 40, 30, 35, 50},    // to a smaller circle
                                           Ra4Case{{0, 0}, {1, 0}, -15, -1, 80, 40, 30, 35, 50},  // turning right
                                           Ra4Case{{5, -7}, {3, 4}, 12, 1, 60, 30, 70, 25, 150},  // to a larger circle
                                           Ra4Case{{-3, 2}, {-1, 2}, 0, -1, 200, 60, 150, 50, 90}));  // oblique

TEST(Ra4, ChoiceSelectsTheTurningSense) {
  // A circle about a point of the tangent, larger than the arc, is reached turning either way; each chain
  // turns as chosen.
  double t1x = 0, t1y = 0, t2x = 10, t2y = 0, cx = 150, cy = 0, cr = 100, w1 = 20;
  for (int choice : {1, 2}) {
    Written w;
    w.s1.len = 30;
    w.s2.len = 20;
    ASSERT_EQ(RV_JCL_RA4(&t1x, &t1y, &t2x, &t2y, &cx, &cy, &cr, &w1, &choice, SPIRAL(w.s1), SPIRAL(w.s2), BULGE(w.arc)),
              0);
    EXPECT_EQ(w.s1.sense(), choice == 1 ? 1 : -1);
    const double lengths[] = {30, 20};
    expectChain(w, 2, Line{{0, 0}, {1, 0}}, V{1, 0}, 20, lengths, 0, V{150, 0}, 100, 1);
  }
}

// Failures leave every output as it was: the presets and a marker elsewhere.
TEST(Ra4, FailuresTouchNothing) {
  struct Case {
    double t2x, cy, cr, w1, l1, l2;
    int choice, code;
  } cases[] = {
      {10, 100, 50, 80, 40, 30, 1, 0},    // sanity: possible
      {10, 5000, 50, 80, 40, 30, 1, -2},  // beyond every chain turning less than a full turn
      {10, 100, 80, 80, 40, 30, 1, -2},   // arc and circle of one radius: no egg clothoid
      {10, 100, 50, 80, 40, 30, 0, -1},   // choice not 1 or 2
      {10, 100, 50, 80, 40, 30, 3, -1},   {10, 100, 80, 80, 40, 30, 2, -2},  // the same with the other choice
      {10, 100, 80, 80, 40, 30, -1, -1},   // a bad choice before an impossible geometry
      {0, 100, 50, 80, 40, 30, 1, -1},     // tangent of two equal points
      {10, 100, 0, 80, 40, 30, 1, -1},     // circle radius 0
      {10, 100, 50, 0, 40, 30, 1, -1},     // arc radius 0
      {10, 100, 50, 1e20, 40, 30, 1, -1},  // arc radius straight
      {10, 100, 50, 80, 0, 30, 1, -1},     // first clothoid length 0 (not preset)
      {10, 100, 50, 80, 40, -3, 1, -1},    // second clothoid length negative
      {10, NAN, 50, 80, 40, 30, 1, -1},    // centre not finite
  };
  for (const Case& c : cases) {
    double t1x = 0, t1y = 0, t2x = c.t2x, t2y = 0, cx = 30, cy = c.cy, cr = c.cr, w1 = c.w1;
    int choice = c.choice;
    double o[20];
    for (double& v : o) v = 7.5;
    o[2] = c.l1;
    o[9] = c.l2;
    const int code =
        RV_JCL_RA4(&t1x, &t1y, &t2x, &t2y, &cx, &cy, &cr, &w1, &choice, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6],
                   &o[7], &o[8], &o[9], &o[10], &o[11], &o[12], &o[13], &o[14], &o[15], &o[16], &o[17], &o[18], &o[19]);
    EXPECT_EQ(code, c.code) << c.cy << " " << c.cr << " " << c.w1 << " " << c.choice;
    if (c.code == 0) continue;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(o[i], i == 2 ? c.l1 : i == 9 ? c.l2 : 7.5) << i;
  }
  double x = 1, y = 2;
  int choice = 1;
  EXPECT_EQ(RV_JCL_RA4(&x, &y, &y, &x, &x, &y, &x, &x, &choice, &x, &x, &x, &x, &x, &x, &x, &x, &x, &x, &x, &x, &x, &x,
                       &x, &x, &x, &x, &x, nullptr),
            -1);
  EXPECT_EQ(RV_JCL_RA4B(&x, &y, &y, &x, &x, &y, nullptr, &x, &x, &x, &x, &x, &x, &x, &x, &x, &x, &x, &x, &x, &x, &x, &x,
                        &x, &x, &x, &x, &x),
            -1);
}

// --- Clothoid-arc-clothoid-clothoid ------------------------------------------------------------------------

struct Ra3Case {
  V p, u;
  double along;
  int sense, tail;  // tail +1: the circle turns as the arc (C), -1: the other way (S)
  double radius, l1, arc, l2, l3, rc;
};

class Ra3 : public ::testing::TestWithParam<Ra3Case> {};
// The single-outcome routines build the C-shaped chain.
class Ra3Single : public Ra3 {};

TEST_P(Ra3Single, FindsTheBuiltCShapedChainForEveryRun) {
  const Ra3Case k = GetParam();
  const Line line{k.p, unit(k.u)};
  const double kArc = k.sense / k.radius, kc = k.sense / k.rc;
  const double lengths[] = {k.l1, k.l2, k.l3};
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    const V u = run == 2 ? scale(-1.0, line.u) : line.u;
    const Built b = build(line.at(k.along), u, {{0, kArc, k.l1}, {kArc, kArc, k.arc}, {kArc, 0, k.l2}, {0, kc, k.l3}});
    const V c = circleAtEnd(b, kc, k.rc);
    Inputs in(line, c, k.rc, k.radius);
    Written w(k.l1, k.l2, k.l3);
    int code = 0;
    if (run == 0) {
      int choice = k.sense > 0 ? 1 : 2;
      code = RV_JCL_RA3(RV_INPUTS(in), &choice, SPIRAL(w.s1), SPIRAL(w.s2), SPIRAL(w.s3), BULGE(w.arc));
    } else {
      auto routine = run == 1 ? RV_JCL_RA3B : RV_JCL_RA3A;
      code = routine(RV_INPUTS(in), SPIRAL(w.s1), SPIRAL(w.s2), SPIRAL(w.s3), BULGE(w.arc));
    }
    ASSERT_EQ(code, 0);
    expectChain(w, 3, line, u, k.radius, lengths, 0, c, k.rc, 1);
    EXPECT_NEAR(w.arc.lambda, k.arc, 1e-8);
  }
}

// The array forms: RA3V (C-shaped) and RA3W (S-shaped) write every chain; each one passes the checks and
// the built one is among them.
TEST_P(Ra3, ArrayFormsHoldTheBuiltChain) {
  const Ra3Case k = GetParam();
  const Line line{k.p, unit(k.u)};
  const double kArc = k.sense / k.radius, kc = k.tail * k.sense / k.rc;
  const Built b =
      build(line.at(k.along), line.u, {{0, kArc, k.l1}, {kArc, kArc, k.arc}, {kArc, 0, k.l2}, {0, kc, k.l3}});
  const V c = circleAtEnd(b, kc, k.rc);
  double t1x = line.p.x, t1y = line.p.y, t2x = line.second().x, t2y = line.second().y, cx = c.x, cy = c.y, cr = k.rc,
         w1 = k.radius, w2 = k.l1, w3 = k.l2, w4 = k.l3;
  std::vector<double> records(270, 0.0);
  int count = -7;
  auto routine = k.tail == 1 ? RV_JCL_RA3V : RV_JCL_RA3W;
  ASSERT_EQ(routine(&t1x, &t1y, &t2x, &t2y, &cx, &cy, &cr, &w1, &w2, &w3, &w4, records.data(), &count), 0);
  ASSERT_GE(count, 1);
  ASSERT_LE(count, 10);
  const double lengths[] = {k.l1, k.l2, k.l3};
  bool found = false;
  int lastSense = 1;
  for (int i = 0; i < count; ++i) {
    const double* r = records.data() + 27 * i;
    Written w = Written::fromRecord(r);
    expectChain(w, 3, line, line.u, k.radius, lengths, 0, c, k.rc, k.tail);
    // Counter-clockwise chains first.
    EXPECT_LE(w.s1.sense(), lastSense);
    lastSense = w.s1.sense();
    if (w.s1.sense() == k.sense && std::fabs(w.arc.lambda - k.arc) < 1e-8) {
      found = true;
      expectNearV(V{w.s1.bx, w.s1.by}, line.at(k.along), 1e-8, "start of the built chain");
    }
  }
  EXPECT_TRUE(found);
  for (size_t i = 27 * count; i < records.size(); ++i) EXPECT_EQ(records[i], 0.0);
  // The C-shaped single-outcome routine gives the first chain of its sense.
  if (k.tail != 1) return;
  for (int choice : {1, 2}) {
    const int sense = choice == 1 ? 1 : -1;
    int first = -1;
    for (int i = 0; i < count && first < 0; ++i)
      if (Written::fromRecord(records.data() + 27 * i).s1.sense() == sense) first = i;
    Written w(k.l1, k.l2, k.l3);
    Inputs in(line, c, k.rc, k.radius);
    const int code = RV_JCL_RA3(RV_INPUTS(in), &choice, SPIRAL(w.s1), SPIRAL(w.s2), SPIRAL(w.s3), BULGE(w.arc));
    if (first < 0) {
      EXPECT_EQ(code, -2);
      continue;
    }
    ASSERT_EQ(code, 0);
    const Written want = Written::fromRecord(records.data() + 27 * first);
    EXPECT_NEAR(w.arc.lambda, want.arc.lambda, 1e-12);
    EXPECT_NEAR(w.s1.bx, want.s1.bx, 1e-12);
    EXPECT_NEAR(w.s1.by, want.s1.by, 1e-12);
  }
}

const Ra3Case kCShaped[] = {Ra3Case{{0, 0}, {1, 0}, 10, 1, 1, 100, 40, 50, 30, 35, 60},
                            Ra3Case{{2, 3}, {4, -3}, -20, -1, 1, 70, 25, 40, 25, 30, 120}};
const Ra3Case kSShaped[] = {Ra3Case{{0, 0}, {1, 0}, 10, 1, -1, 100, 40, 50, 30, 35, 60},
                            Ra3Case{{-8, 1}, {0, 1}, 5, -1, -1, 150, 50, 90, 40, 45, 80}};
INSTANTIATE_TEST_SUITE_P(CShaped, Ra3Single, ::testing::ValuesIn(kCShaped));
INSTANTIATE_TEST_SUITE_P(CShaped, Ra3, ::testing::ValuesIn(kCShaped));
INSTANTIATE_TEST_SUITE_P(SShaped, Ra3, ::testing::ValuesIn(kSShaped));

TEST(Ra3R, SShapedChainsWithAStraightHoldTheBuiltOne) {
  // Values in the routine's order: radius, then after the buffers L1, L2, L3 and the straight's length.
  const Line line{{3, -4}, unit(V{2, 1})};
  const double radius = 90, l1 = 30, arc = 60, l2 = 25, straight = 40, l3 = 35, rc = 70;
  const double kArc = -1 / radius, kc = 1 / rc;
  const Built b =
      build(line.at(15), line.u, {{0, kArc, l1}, {kArc, kArc, arc}, {kArc, 0, l2}, {0, 0, straight}, {0, kc, l3}});
  const V c = circleAtEnd(b, kc, rc);
  double t1x = line.p.x, t1y = line.p.y, t2x = line.second().x, t2y = line.second().y, cx = c.x, cy = c.y, cr = rc,
         w1 = radius, w2 = straight, w3 = l1, w4 = l2, w5 = l3;
  std::vector<double> records(270, 0.0), segments(40, 0.0);
  int count = 0;
  ASSERT_EQ(RV_JCL_RA3R(&t1x, &t1y, &t2x, &t2y, &cx, &cy, &cr, &w1, records.data(), segments.data(), &count, &w3, &w4,
                        &w5, &w2),
            0);
  ASSERT_GE(count, 1);
  const double lengths[] = {l1, l2, l3};
  bool found = false;
  for (int i = 0; i < count; ++i) {
    const double* r = records.data() + 27 * i;
    const double* s = segments.data() + 4 * i;
    Written w = Written::fromRecord(r);
    w.segment = {V{s[0], s[1]}, V{s[2], s[3]}};
    expectChain(w, 3, line, line.u, radius, lengths, straight, c, rc, -1);
    if (w.s1.sense() == -1 && std::fabs(w.arc.lambda - arc) < 1e-8) found = true;
  }
  EXPECT_TRUE(found);
}

TEST(Ra3Arrays, FailuresTouchNothing) {
  double t1x = 0, t1y = 0, t2x = 10, t2y = 0, cx = 0, cy = 100, cr = 50;
  struct Case {
    double cy, w1, w2, w3, w4, straight;
    int code;
  } cases[] = {
      {5000, 80, 40, 30, 30, 10, -2},  // too far for every chain
      {100, 0, 40, 30, 30, 10, -1},    // arc radius 0
      {100, 80, 0, 30, 30, 10, -1},    // a clothoid length 0
      {100, 80, 40, 30, NAN, 10, -1},  // not finite
      {100, 80, 40, 30, 30, -1, -1},   // negative straight (RA3R only; the others see a valid call)
  };
  for (const Case& k : cases) {
    cy = k.cy;
    double w1 = k.w1, w2 = k.w2, w3 = k.w3, w4 = k.w4, w5 = k.straight;
    std::vector<double> records(270, 7.5), segments(40, 7.5);
    int count = 99;
    if (k.straight >= 0) {
      EXPECT_EQ(RV_JCL_RA3V(&t1x, &t1y, &t2x, &t2y, &cx, &cy, &cr, &w1, &w2, &w3, &w4, records.data(), &count), k.code);
      EXPECT_EQ(RV_JCL_RA3W(&t1x, &t1y, &t2x, &t2y, &cx, &cy, &cr, &w1, &w2, &w3, &w4, records.data(), &count), k.code);
    }
    // RA3R: radius, buffers, count, then L1, L2, L3 and the straight.
    EXPECT_EQ(RV_JCL_RA3R(&t1x, &t1y, &t2x, &t2y, &cx, &cy, &cr, &w1, records.data(), segments.data(), &count, &w2, &w3,
                          &w4, &w5),
              k.code);
    EXPECT_EQ(count, 99);
    for (double v : records) EXPECT_EQ(v, 7.5);
    for (double v : segments) EXPECT_EQ(v, 7.5);
  }
  double w = 40;
  int count = 0;
  EXPECT_EQ(RV_JCL_RA3V(&t1x, &t1y, &t2x, &t2y, &cx, &cy, &cr, &w, &w, &w, &w, nullptr, &count), -1);
  std::vector<double> records(270, 0.0);
  EXPECT_EQ(RV_JCL_RA3W(&t1x, &t1y, &t2x, &t2y, &cx, &cy, &cr, &w, &w, &w, &w, records.data(), nullptr), -1);
}

// --- Clothoid-arc ------------------------------------------------------------------------------------------

struct R40Case {
  V p, u;
  double along;
  int sense;
  double radius, l1, arc, rc;
};
class R40 : public ::testing::TestWithParam<R40Case> {};

TEST_P(R40, ArcTouchesTheCircleTurningWithIt) {
  const R40Case k = GetParam();
  const Line line{k.p, unit(k.u)};
  const double kArc = k.sense / k.radius;
  const Built b = build(line.at(k.along), line.u, {{0, kArc, k.l1}, {kArc, kArc, k.arc}});
  const V c = circleAtEnd(b, kArc, k.rc);
  double t1x = line.p.x, t1y = line.p.y, t2x = line.second().x, t2y = line.second().y, cx = c.x, cy = c.y, cr = k.rc,
         w1 = k.radius, vx = 0, vy = 0;
  Block s;
  s.len = k.l1;
  Bulge a;
  ASSERT_EQ(RV_JCL_R40(&t1x, &t1y, &t2x, &t2y, &cx, &cy, &cr, &w1, SPIRAL(s), &a.sx, &a.sy, &a.ex, &a.ey, &vx, &vy,
                       &a.rho, &a.lambda),
            0);
  expectStartsOnTangent(s, line.p, line.u);
  EXPECT_EQ(s.sense(), k.sense);
  EXPECT_NEAR(s.len, k.l1, 1e-12);
  EXPECT_NEAR(s.k(s.len), kArc, 1e-12);
  V end, dir;
  expectArcFrom(a, endPoint(s), endDir(s), kArc, end, dir);
  // The arc's end touches the circle: on it, tangent to it, both turning the same way.
  EXPECT_NEAR(norm(end - c), k.rc, 1e-9 * (1 + k.rc));
  expectNearV(add(end, scale(k.sense * k.rc, leftOf(dir))), c, 1e-8 * (1 + k.rc), "circle's centre");
  // The vector: the unit tangent at the contact.
  expectNearV(V{vx, vy}, dir, 1e-10, "vector");
  EXPECT_NEAR(a.lambda, k.arc, 1e-8);
  expectNearV(V{s.bx, s.by}, line.at(k.along), 1e-8, "start");
}

INSTANTIATE_TEST_SUITE_P(Cases, R40,
                         ::testing::Values(R40Case{{0, 0}, {1, 0}, 10, 1, 100, 40, 50, 40},
                                           R40Case{{1, 1}, {1, 1}, -30, -1, 60, 20, 35, 150},
                                           R40Case{{0, 5}, {-2, 1}, 0, 1, 250, 80, 120, 90}));

TEST(R40, FailuresTouchNothing) {
  struct Case {
    double cy, cr, w1, l1;
    int code;
  } cases[] = {
      {3000, 50, 80, 40, -2},  // beyond every arc
      {100, 80, 80, 40, -2},   // arc and circle of one radius
      {100, 50, -80, 40, -1},  // arc radius negative
      {100, 50, 80, 0, -1},    // clothoid length 0
      {100, NAN, 80, 40, -1},
  };
  for (const Case& k : cases) {
    double t1x = 0, t1y = 0, t2x = 10, t2y = 0, cx = 20, cy = k.cy, cr = k.cr, w1 = k.w1;
    double o[15];
    for (double& v : o) v = 7.5;
    o[2] = k.l1;
    EXPECT_EQ(RV_JCL_R40(&t1x, &t1y, &t2x, &t2y, &cx, &cy, &cr, &w1, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6],
                         &o[7], &o[8], &o[9], &o[10], &o[11], &o[12], &o[13], &o[14]),
              k.code);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(o[i], i == 2 ? k.l1 : 7.5) << i;
  }
}

}  // namespace engine_tangent_chain_test
