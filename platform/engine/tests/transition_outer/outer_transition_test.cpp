// Outer and inner transitions between two circles turning the same way, computed by the engine. Each case
// is built forward first: a chain of known lengths and radii is walked by Simpson's rule from a start pose,
// which fixes the two circles (the first touching the start, the second the end). The routine, given the
// circles and two of the chain's values, must give back the chain: on both circles with their curvature,
// continuous at every joint, the given values reproduced and the solved one equal to the built one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "RvNumericsEngine.h"
#include "outer_support.h"

namespace engine_outer_transition_test {

using namespace outer_test;

#define RV_BLOCK(b) &b.r1, &b.r2, &b.len, &b.bx, &b.by, &b.dx, &b.dy
#define RV_BULGE(g) &g.sx, &g.sy, &g.ex, &g.ey, &g.rho, &g.lambda

// Where every built chain starts.
const Pose kStart{{35.0, -12.0}, {std::cos(0.7), std::sin(0.7)}};

// A built chain: the circles it joins and its poses.
struct Figure {
  V a, b;
  std::vector<Pose> poses;
  double distance() const { return norm(b - a); }
};

Figure build(const std::vector<Piece>& chain, double kA, double kB) {
  Figure f;
  f.poses = walk(chain, kStart);
  f.a = centreAt(f.poses.front(), kA);
  f.b = centreAt(f.poses.back(), kB);
  return f;
}

// The circles' configuration the family needs: outer not nested (apart: outside each other), inner nested.
void expectConfiguration(const Figure& f, double r1, double r2, bool outer, bool apart) {
  if (outer) {
    EXPECT_GT(f.distance(), std::fabs(r1 - r2));
  } else {
    EXPECT_LT(f.distance(), std::fabs(r1 - r2));
  }
  if (apart) { EXPECT_GT(f.distance(), r1 + r2); }
}

// ---- Two clothoids -------------------------------------------------------------------------------------

using OuterTransitionTwoRoutine = decltype(&RV_JCL_A4);
enum Given { kLengths, kInLengthRadius, kOutLengthRadius, kRatioRadius };

struct TwoCase {
  const char* name;
  OuterTransitionTwoRoutine routine;
  Given given;
  bool outer, apart;
  double r1, r2, l1, l2, rm;
  int choice;
};

class TwoClothoids : public ::testing::TestWithParam<TwoCase> {};

TEST_P(TwoClothoids, GiveBackTheBuiltChain) {
  TwoCase c = GetParam();
  const double k1 = sensed(c.choice, c.r1), k2 = sensed(c.choice, c.r2), km = sensed(c.choice, c.rm);
  const Figure f = build({{k1, km, c.l1}, {km, k2, c.l2}}, k1, k2);
  expectConfiguration(f, c.r1, c.r2, c.outer, c.apart);
  double d1 = 0, d2 = 0;
  switch (c.given) {
    case kLengths: d1 = c.l1, d2 = c.l2; break;
    case kInLengthRadius: d1 = c.l1, d2 = c.rm; break;
    case kOutLengthRadius: d1 = c.l2, d2 = c.rm; break;
    case kRatioRadius: d1 = c.l2 / c.l1, d2 = c.rm; break;
  }
  double a[3] = {f.a.x, f.a.y, c.r1}, b[3] = {f.b.x, f.b.y, c.r2};
  Block s, t;
  ASSERT_EQ(c.routine(&a[0], &a[1], &a[2], &b[0], &b[1], &b[2], &d1, &d2, &c.choice, RV_BLOCK(s), RV_BLOCK(t)), 0)
      << c.name;
  expectStartsOn(s, f.a, k1);
  expectJoined(s, t, true);
  expectEndsOn(t, f.b, k2);
  EXPECT_NEAR(s.len, c.l1, 1e-9 * c.l1);
  EXPECT_NEAR(t.len, c.l2, 1e-9 * c.l2);
  EXPECT_NEAR(1.0 / std::fabs(t.k(0)), c.rm, 1e-9 * c.rm);
  // The chain is placed where it was built.
  EXPECT_NEAR(norm(V{s.bx, s.by} - kStart.p), 0.0, 1e-10);
}

// A joint radius giving both clothoids the same curvature rate: the egg of one clothoid split in two.
constexpr double kSplitRm = 1.0 / (0.01 + (0.02 - 0.01) * 30.0 / 90.0);

INSTANTIATE_TEST_SUITE_P(
    Cases, TwoClothoids,
    ::testing::Values(TwoCase{"A4 apart", &RV_JCL_A4, kLengths, true, true, 30, 20, 90, 60, 3000, 1},
                      TwoCase{"A4 clockwise", &RV_JCL_A4, kLengths, true, false, 80, 120, 90, 70, 250, 2},
                      TwoCase{"A5 apart", &RV_JCL_A5, kInLengthRadius, true, true, 30, 20, 85, 55, 2000, 2},
                      TwoCase{"A6", &RV_JCL_A6, kOutLengthRadius, true, false, 80, 120, 90, 70, 250, 1},
                      TwoCase{"A7 equal radii", &RV_JCL_A7, kRatioRadius, true, false, 100, 100, 60, 90, 300, 2},
                      TwoCase{"JCS A4", &RV_JCS_A4, kLengths, true, false, 80, 120, 90, 70, 250, 1},
                      TwoCase{"JCS A5", &RV_JCS_A5, kInLengthRadius, true, true, 30, 20, 90, 60, 3000, 1},
                      TwoCase{"JCS A6", &RV_JCS_A6, kOutLengthRadius, true, false, 80, 120, 90, 70, 250, 2},
                      TwoCase{"JCS A7", &RV_JCS_A7, kRatioRadius, true, false, 100, 100, 60, 90, 300, 1},
                      TwoCase{"E4", &RV_JCL_E4, kLengths, false, false, 100, 40, 40, 30, 60, 1},
                      TwoCase{"E4 growing", &RV_JCL_E4, kLengths, false, false, 40, 100, 30, 50, 70, 2},
                      TwoCase{"E4 one rate", &RV_JCL_E4, kLengths, false, false, 100, 50, 30, 60, kSplitRm, 1},
                      TwoCase{"E5", &RV_JCL_E5, kInLengthRadius, false, false, 40, 100, 30, 50, 70, 2},
                      TwoCase{"E6", &RV_JCL_E6, kOutLengthRadius, false, false, 150, 50, 60, 40, 90, 1},
                      TwoCase{"E7", &RV_JCL_E7, kRatioRadius, false, false, 100, 40, 40, 30, 60, 2}),
    [](const auto& info) {
      std::string n = info.param.name;
      std::replace(n.begin(), n.end(), ' ', '_');
      return n;
    });

// ---- Clothoid, arc, clothoid ----------------------------------------------------------------------------

using OuterTransitionArcRoutine = decltype(&RV_JCL_A8);

struct ArcCase {
  const char* name;
  OuterTransitionArcRoutine routine;
  bool outer;
  double r1, r2, l1, arc, l2, rm;
  int choice;
};

class ClothoidArcClothoid : public ::testing::TestWithParam<ArcCase> {};

TEST_P(ClothoidArcClothoid, GivesBackTheBuiltChain) {
  ArcCase c = GetParam();
  const double k1 = sensed(c.choice, c.r1), k2 = sensed(c.choice, c.r2), km = sensed(c.choice, c.rm);
  const Figure f = build({{k1, km, c.l1}, {km, km, c.arc}, {km, k2, c.l2}}, k1, k2);
  expectConfiguration(f, c.r1, c.r2, c.outer, false);
  double a[3] = {f.a.x, f.a.y, c.r1}, b[3] = {f.b.x, f.b.y, c.r2};
  Block s, t;
  Bulge g;
  ASSERT_EQ(c.routine(&a[0], &a[1], &a[2], &b[0], &b[1], &b[2], &c.l1, &c.l2, &c.rm, &c.choice, RV_BLOCK(s),
                      RV_BULGE(g), RV_BLOCK(t)),
            0)
      << c.name;
  expectStartsOn(s, f.a, k1);
  const Pose arcEnd = expectArcAfter(s, g, true);
  EXPECT_NEAR(norm(arcEnd.p - V{t.bx, t.by}), 0.0, 1e-10);
  EXPECT_NEAR(norm(arcEnd.d - t.dir(0)), 0.0, 1e-10);
  EXPECT_NEAR(t.k(0), km, 1e-12 * std::fabs(km));
  expectEndsOn(t, f.b, k2);
  EXPECT_NEAR(s.len, c.l1, 1e-9 * c.l1);
  EXPECT_NEAR(t.len, c.l2, 1e-9 * c.l2);
  EXPECT_NEAR(g.rho, -1.0 / km, 1e-9 * c.rm);  // positive clockwise
  EXPECT_NEAR(g.lambda, c.arc, 1e-9 * c.arc);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClothoidArcClothoid,
                         ::testing::Values(ArcCase{"A8", &RV_JCL_A8, true, 100, 60, 80, 100, 70, 300, 1},
                                           ArcCase{"JCS_A8", &RV_JCS_A8, true, 100, 60, 80, 100, 70, 300, 2},
                                           ArcCase{"E8", &RV_JCL_E8, false, 120, 40, 40, 50, 30, 70, 1},
                                           ArcCase{"E8_clockwise", &RV_JCL_E8, false, 40, 120, 30, 60, 40, 70, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Clothoid and arc, every clothoid-arc solution --------------------------------------------------------

struct Row {
  double v[15];
  Block spiral() const {
    Block b;
    b.r1 = v[0], b.r2 = v[1], b.len = v[2], b.bx = v[3], b.by = v[4], b.dx = v[5], b.dy = v[6];
    return b;
  }
  Bulge bulge() const { return {v[7], v[8], v[9], v[10], v[13], v[14]}; }
};

// A clothoid of length l from circle 1 to the radius rm, then the arc, ending where it touches circle 2 (its
// curvature jumping there): the spiral on circle 1, the arc continuing it, the arc's end on circle 2 with the
// given direction there.
void expectClothoidArc(const Block& s, const Bulge& g, V dir, V a, double k1, V b, double k2, double l, double rm) {
  expectStartsOn(s, a, k1);
  const Pose end = expectArcAfter(s, g, true);
  expectPoseOn(end, b, k2);
  EXPECT_NEAR(norm(dir - end.d), 0.0, 1e-10);
  EXPECT_NEAR(s.len, l, 1e-9 * l);
  EXPECT_NEAR(std::fabs(g.rho), rm, 1e-9 * rm);
  EXPECT_GT(g.lambda, 0.0);
  EXPECT_LT(g.lambda, 2.0 * M_PI * rm);
}

using OuterTransitionClothoidArcRoutine = decltype(&RV_JCL_A80);
using RowsRoutine = decltype(&RV_JCL_A83);

struct ClothoidArcCase {
  const char* name;
  OuterTransitionClothoidArcRoutine routine;
  RowsRoutine rows;  // every solution, of which the routine's is the shortest arc
  bool outer;
  double r1, r2, l, arc, rm;
  int choice;
};

class ClothoidArc : public ::testing::TestWithParam<ClothoidArcCase> {};

std::vector<Row> allRows(RowsRoutine routine, double* a, double* b, double l, double rm, int& result) {
  std::vector<Row> rows(20);
  int count = -7, capacity = 20;
  result = routine(&a[0], &a[1], &a[2], &b[0], &b[1], &b[2], &l, &rm, rows[0].v, &count, &capacity);
  rows.resize(result == 0 ? count : 0);
  return rows;
}

TEST_P(ClothoidArc, ShortestOfAllSolutionsTouchingTheSecondCircle) {
  ClothoidArcCase c = GetParam();
  const double k1 = sensed(c.choice, c.r1), k2 = sensed(c.choice, c.r2), km = sensed(c.choice, c.rm);
  const Figure f = build({{k1, km, c.l}, {km, km, c.arc}}, k1, k2);
  expectConfiguration(f, c.r1, c.r2, c.outer, false);
  double a[3] = {f.a.x, f.a.y, c.r1}, b[3] = {f.b.x, f.b.y, c.r2};
  Block s;
  Bulge g;
  V dir{9, 9};
  ASSERT_EQ(c.routine(&a[0], &a[1], &a[2], &b[0], &b[1], &b[2], &c.l, &c.rm, &c.choice, RV_BLOCK(s), RV_BULGE(g),
                      &dir.x, &dir.y),
            0)
      << c.name;
  expectClothoidArc(s, g, dir, f.a, k1, f.b, k2, c.l, c.rm);

  // Every solution: the built one among them, the routine's the shortest of its sense.
  int result = 1;
  const std::vector<Row> rows = allRows(c.rows, a, b, c.l, c.rm, result);
  ASSERT_EQ(result, 0);
  std::vector<double> lengths;
  for (const Row& r : rows) {
    const Block rs = r.spiral();
    if ((rs.k(0) > 0) == (c.choice == 1)) lengths.push_back(r.v[14]);
  }
  ASSERT_FALSE(lengths.empty());
  EXPECT_NEAR(*std::min_element(lengths.begin(), lengths.end()), g.lambda, 1e-9 * c.rm);
  EXPECT_TRUE(
      std::any_of(lengths.begin(), lengths.end(), [&](double x) { return std::fabs(x - c.arc) < 1e-9 * c.rm; }));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClothoidArc,
    ::testing::Values(ClothoidArcCase{"A80", &RV_JCL_A80, &RV_JCL_A83, true, 100, 80, 60, 120, 250, 1},
                      ClothoidArcCase{"A80_clockwise", &RV_JCL_A80, &RV_JCL_A83, true, 100, 80, 60, 120, 250, 2},
                      ClothoidArcCase{"JCS_A80", &RV_JCS_A80, &RV_JCS_A83, true, 90, 150, 50, 200, 300, 1},
                      ClothoidArcCase{"E80", &RV_JCL_E80, &RV_JCL_A83, false, 120, 40, 40, 60, 80, 2},
                      ClothoidArcCase{"E80_growing", &RV_JCL_E80, &RV_JCL_A83, false, 40, 120, 30, 90, 80, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Every row a clothoid-arc solution; both senses, mirror images of each other (the same arc lengths), the
// counter-clockwise ones first; row[11], row[12] the direction where the arc touches circle 2.
TEST(ClothoidArcRows, BothSensesMirroredAndEachRowSound) {
  const double r1 = 100, r2 = 80, l = 60, rm = 250;
  const Figure f = build({{1 / r1, 1 / rm, l}, {1 / rm, 1 / rm, 120}}, 1 / r1, 1 / r2);
  double a[3] = {f.a.x, f.a.y, r1}, b[3] = {f.b.x, f.b.y, r2};
  int result = 1;
  const std::vector<Row> rows = allRows(&RV_JCL_A83, a, b, l, rm, result);
  ASSERT_EQ(result, 0);
  ASSERT_GE(rows.size(), 2u);
  ASSERT_EQ(rows.size() % 2, 0u);
  std::vector<double> ccw, cw;
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    const int sense = r.spiral().k(0) > 0 ? 1 : 2;
    EXPECT_EQ(sense, i < rows.size() / 2 ? 1 : 2) << i;
    expectClothoidArc(r.spiral(), r.bulge(), V{r.v[11], r.v[12]}, f.a, sensed(sense, r1), f.b, sensed(sense, r2), l,
                      rm);
    EXPECT_GT(r.v[1], 0.0);  // end radius as a magnitude
    (sense == 1 ? ccw : cw).push_back(r.v[14]);
  }
  ASSERT_EQ(ccw.size(), cw.size());
  EXPECT_TRUE(std::is_sorted(ccw.begin(), ccw.end()));
  EXPECT_TRUE(std::is_sorted(cw.begin(), cw.end()));
  for (size_t i = 0; i < ccw.size(); ++i) EXPECT_NEAR(ccw[i], cw[i], 1e-9 * rm);
}

TEST(ClothoidArcRows, CapacityBelowTheSolutionsIsRefusedWithNothingWritten) {
  const double r1 = 100, r2 = 80, rm = 250;
  double l = 60;
  const Figure f = build({{1 / r1, 1 / rm, l}, {1 / rm, 1 / rm, 120}}, 1 / r1, 1 / r2);
  double a[3] = {f.a.x, f.a.y, r1}, b[3] = {f.b.x, f.b.y, r2}, radius = rm;
  int result = 1;
  const int n = static_cast<int>(allRows(&RV_JCL_A83, a, b, l, rm, result).size());
  ASSERT_EQ(result, 0);
  std::vector<double> rows(15 * (n + 1), 7.0);
  int count = 5, capacity = n - 1;
  EXPECT_EQ(RV_JCL_A83(&a[0], &a[1], &a[2], &b[0], &b[1], &b[2], &l, &radius, rows.data(), &count, &capacity), -3);
  EXPECT_EQ(count, 5);
  EXPECT_TRUE(std::all_of(rows.begin(), rows.end(), [](double v) { return v == 7.0; }));
  capacity = n;
  EXPECT_EQ(RV_JCL_A83(&a[0], &a[1], &a[2], &b[0], &b[1], &b[2], &l, &radius, rows.data(), &count, &capacity), 0);
  EXPECT_EQ(count, n);
  EXPECT_TRUE(std::all_of(rows.begin() + 15 * n, rows.end(), [](double v) { return v == 7.0; }));
}

// ---- Arc and clothoid ---------------------------------------------------------------------------------

using OuterTransitionArcClothoidRoutine = decltype(&RV_JCL_A81);

struct ArcClothoidCase {
  const char* name;
  OuterTransitionArcClothoidRoutine routine;
  bool outer;
  double r1, r2, l, arc, rm;
  int choice;
};

class ArcClothoid : public ::testing::TestWithParam<ArcClothoidCase> {};

TEST_P(ArcClothoid, ArcTouchesTheFirstCircleAndTheClothoidEndsOnTheSecond) {
  ArcClothoidCase c = GetParam();
  const double k1 = sensed(c.choice, c.r1), k2 = sensed(c.choice, c.r2), km = sensed(c.choice, c.rm);
  const Figure f = build({{km, km, c.arc}, {km, k2, c.l}}, k1, k2);
  expectConfiguration(f, c.r1, c.r2, c.outer, false);
  double a[3] = {f.a.x, f.a.y, c.r1}, b[3] = {f.b.x, f.b.y, c.r2};
  Block s;
  Bulge g;
  ASSERT_EQ(c.routine(&a[0], &a[1], &a[2], &b[0], &b[1], &b[2], &c.l, &c.rm, &c.choice, RV_BLOCK(s), RV_BULGE(g)), 0)
      << c.name;
  // The arc starts on circle 1, tangent to it in its sense.
  const V start{g.sx, g.sy};
  EXPECT_NEAR(norm(start - f.a), c.r1, 1e-10);
  const V inward = (c.choice == 1 ? 1.0 : -1.0) * (1.0 / c.r1) * (f.a - start);
  const V dir{inward.y, -inward.x};
  EXPECT_NEAR(g.rho, -1.0 / km, 1e-9 * c.rm);
  Pose end;
  g.endFrom(dir, end.p, end.d);
  EXPECT_NEAR(norm(end.p - V{g.ex, g.ey}), 0.0, 1e-10);
  // The clothoid continues the arc with its curvature and ends on circle 2.
  EXPECT_NEAR(norm(end.p - V{s.bx, s.by}), 0.0, 1e-10);
  EXPECT_NEAR(norm(end.d - s.dir(0)), 0.0, 1e-10);
  EXPECT_NEAR(s.k(0), km, 1e-12 * std::fabs(km));
  expectEndsOn(s, f.b, k2);
  EXPECT_NEAR(s.len, c.l, 1e-9 * c.l);
  EXPECT_GT(g.lambda, 0.0);
  EXPECT_LE(g.lambda, c.arc + 1e-9 * c.rm);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArcClothoid,
                         ::testing::Values(ArcClothoidCase{"A81", &RV_JCL_A81, true, 80, 100, 60, 90, 260, 1},
                                           ArcClothoidCase{"JCS_A81", &RV_JCS_A81, true, 80, 100, 60, 90, 260, 2},
                                           ArcClothoidCase{"E81", &RV_JCL_E81, false, 40, 120, 40, 50, 80, 2},
                                           ArcClothoidCase{"E81_shrinking", &RV_JCL_E81, false, 120, 40, 30, 70, 60,
                                                           1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace engine_outer_transition_test
