// Outer and inner transitions that cannot be built: bad arguments answer -1, impossible geometry -2 (also a
// clothoid off the design branch for the JCS twins), and neither touches an output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "RvNumericsEngine.h"
#include "outer_support.h"

namespace engine_outer_failure_test {

using namespace outer_test;

constexpr double kUntouched = 7.0;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Every output slot of any of the routines, preset to kUntouched.
struct Outputs {
  double v[40];
  Outputs() { std::fill(std::begin(v), std::end(v), kUntouched); }
  bool untouched() const {
    return std::all_of(std::begin(v), std::end(v), [](double x) { return x == kUntouched; });
  }
  double* at(int i) { return &v[i]; }
};

// One call's inputs: circle 1, circle 2, the given values, the choice.
struct Call {
  double a[3], b[3], d[3];
  int choice;
};

using TwoRoutine = decltype(&RV_JCL_A4);
using ArcRoutine = decltype(&RV_JCL_A8);
using ClothoidArcRoutine = decltype(&RV_JCL_A80);
using ArcClothoidRoutine = decltype(&RV_JCL_A81);

int callTwo(TwoRoutine r, Call& c, Outputs& o) {
  double* v = o.v;
  return r(&c.a[0], &c.a[1], &c.a[2], &c.b[0], &c.b[1], &c.b[2], &c.d[0], &c.d[1], &c.choice, v, v + 1, v + 2, v + 3,
           v + 4, v + 5, v + 6, v + 7, v + 8, v + 9, v + 10, v + 11, v + 12, v + 13);
}
int callArc(ArcRoutine r, Call& c, Outputs& o) {
  double* v = o.v;
  return r(&c.a[0], &c.a[1], &c.a[2], &c.b[0], &c.b[1], &c.b[2], &c.d[0], &c.d[1], &c.d[2], &c.choice, v, v + 1, v + 2,
           v + 3, v + 4, v + 5, v + 6, v + 7, v + 8, v + 9, v + 10, v + 11, v + 12, v + 13, v + 14, v + 15, v + 16,
           v + 17, v + 18, v + 19);
}
int callClothoidArc(ClothoidArcRoutine r, Call& c, Outputs& o) {
  double* v = o.v;
  return r(&c.a[0], &c.a[1], &c.a[2], &c.b[0], &c.b[1], &c.b[2], &c.d[0], &c.d[1], &c.choice, v, v + 1, v + 2, v + 3,
           v + 4, v + 5, v + 6, v + 7, v + 8, v + 9, v + 10, v + 11, v + 12, v + 13, v + 14);
}
int callArcClothoid(ArcClothoidRoutine r, Call& c, Outputs& o) {
  double* v = o.v;
  return r(&c.a[0], &c.a[1], &c.a[2], &c.b[0], &c.b[1], &c.b[2], &c.d[0], &c.d[1], &c.choice, v, v + 1, v + 2, v + 3,
           v + 4, v + 5, v + 6, v + 7, v + 8, v + 9, v + 10, v + 11, v + 12);
}

// Every routine with choice code behind one signature: the values d[0..2] as its given values.
struct AnyRoutine {
  const char* name;
  std::function<int(Call&, Outputs&)> call;
  bool twoLengths;  // takes no joint radius
};

#define RV_ROUTINE(caller, r, lengths)                                  \
  AnyRoutine {                                                          \
#r, [](Call & c, Outputs & o) { return caller(&r, c, o); }, lengths \
  }

const std::vector<AnyRoutine> kOuter = {
    RV_ROUTINE(callTwo, RV_JCL_A4, true),           RV_ROUTINE(callTwo, RV_JCL_A5, false),
    RV_ROUTINE(callTwo, RV_JCL_A6, false),          RV_ROUTINE(callTwo, RV_JCL_A7, false),
    RV_ROUTINE(callTwo, RV_JCS_A4, true),           RV_ROUTINE(callTwo, RV_JCS_A5, false),
    RV_ROUTINE(callTwo, RV_JCS_A6, false),          RV_ROUTINE(callTwo, RV_JCS_A7, false),
    RV_ROUTINE(callArc, RV_JCL_A8, false),          RV_ROUTINE(callArc, RV_JCS_A8, false),
    RV_ROUTINE(callClothoidArc, RV_JCL_A80, false), RV_ROUTINE(callClothoidArc, RV_JCS_A80, false),
    RV_ROUTINE(callArcClothoid, RV_JCL_A81, false), RV_ROUTINE(callArcClothoid, RV_JCS_A81, false)};
const std::vector<AnyRoutine> kInner = {
    RV_ROUTINE(callTwo, RV_JCL_E4, true),          RV_ROUTINE(callTwo, RV_JCL_E5, false),
    RV_ROUTINE(callTwo, RV_JCL_E6, false),         RV_ROUTINE(callTwo, RV_JCL_E7, false),
    RV_ROUTINE(callArc, RV_JCL_E8, false),         RV_ROUTINE(callClothoidArc, RV_JCL_E80, false),
    RV_ROUTINE(callArcClothoid, RV_JCL_E81, false)};

// Circles of either family with values that every routine of it accepts as arguments.
const Call kOuterCall{{0, 0, 100}, {150, 40, 60}, {50, 40, 300}, 1};
const Call kInnerCall{{0, 0, 100}, {30, 10, 40}, {30, 20, 60}, 2};

TEST(OuterInnerFailures, BadArgumentsAnswerMinusOne) {
  struct Mutation {
    const char* what;
    void (*apply)(Call&);
  };
  const Mutation mutations[] = {
      {"centre not finite", [](Call& c) { c.a[0] = kNaN; }},
      {"second centre infinite", [](Call& c) { c.b[1] = std::numeric_limits<double>::infinity(); }},
      {"radius 0", [](Call& c) { c.a[2] = 0.0; }},
      {"negative radius", [](Call& c) { c.b[2] = -60.0; }},
      {"first value 0", [](Call& c) { c.d[0] = 0.0; }},
      {"second value negative", [](Call& c) { c.d[1] = -20.0; }},
      {"value not finite", [](Call& c) { c.d[1] = kNaN; }},
      {"choice 0", [](Call& c) { c.choice = 0; }},
      {"choice 3", [](Call& c) { c.choice = 3; }},
  };
  for (const auto* family : {&kOuter, &kInner}) {
    for (const AnyRoutine& r : *family) {
      for (const Mutation& m : mutations) {
        Call c = family == &kOuter ? kOuterCall : kInnerCall;
        m.apply(c);
        Outputs o;
        EXPECT_EQ(r.call(c, o), -1) << r.name << ": " << m.what;
        EXPECT_TRUE(o.untouched()) << r.name << ": " << m.what;
      }
    }
  }
}

TEST(OuterInnerFailures, MissingPointersAnswerMinusOne) {
  Call c = kOuterCall;
  double v[14];
  std::fill(std::begin(v), std::end(v), kUntouched);
  EXPECT_EQ(RV_JCL_A4(nullptr, &c.a[1], &c.a[2], &c.b[0], &c.b[1], &c.b[2], &c.d[0], &c.d[1], &c.choice, v, v + 1,
                      v + 2, v + 3, v + 4, v + 5, v + 6, v + 7, v + 8, v + 9, v + 10, v + 11, v + 12, v + 13),
            -1);
  EXPECT_EQ(RV_JCL_E5(&c.a[0], &c.a[1], &c.a[2], &c.b[0], &c.b[1], &c.b[2], &c.d[0], &c.d[1], nullptr, v, v + 1, v + 2,
                      v + 3, v + 4, v + 5, v + 6, v + 7, v + 8, v + 9, v + 10, v + 11, v + 12, v + 13),
            -1);
  EXPECT_EQ(RV_JCL_A5(&c.a[0], &c.a[1], &c.a[2], &c.b[0], &c.b[1], &c.b[2], &c.d[0], &c.d[1], &c.choice, v, v + 1,
                      v + 2, v + 3, v + 4, v + 5, v + 6, v + 7, v + 8, v + 9, v + 10, v + 11, v + 12, nullptr),
            -1);
  EXPECT_EQ(RV_JCL_A80(&c.a[0], &c.a[1], &c.a[2], &c.b[0], &c.b[1], &c.b[2], &c.d[0], &c.d[2], &c.choice, v, v + 1,
                       v + 2, v + 3, v + 4, v + 5, v + 6, v + 7, v + 8, v + 9, v + 10, v + 11, v + 12, v + 13, nullptr),
            -1);
  EXPECT_TRUE(std::all_of(std::begin(v), std::end(v), [](double x) { return x == kUntouched; }));
  int count = 3, capacity = 10;
  EXPECT_EQ(
      RV_JCL_A83(&c.a[0], &c.a[1], &c.a[2], &c.b[0], &c.b[1], &c.b[2], &c.d[0], &c.d[2], nullptr, &count, &capacity),
      -1);
  capacity = -1;
  EXPECT_EQ(RV_JCL_A83(&c.a[0], &c.a[1], &c.a[2], &c.b[0], &c.b[1], &c.b[2], &c.d[0], &c.d[2], v, &count, &capacity),
            -1);
  EXPECT_EQ(RV_JCS_A83(&c.a[0], &c.a[1], &c.a[2], &c.b[0], &c.b[1], &c.b[2], &c.d[0], &c.d[2], v, nullptr, &capacity),
            -1);
  EXPECT_EQ(count, 3);
}

// Impossible requests: every routine of the family answers -2 and writes nothing. The joint radius is
// given in the second and third value (A8's third value, the others' second); the two-length routines take
// none and are left out of the joint radius cases.
TEST(OuterInnerFailures, ImpossibleGeometryAnswersMinusTwo) {
  struct Case {
    const char* what;
    bool outer, jointOnly;
    Call call;
  };
  const Case cases[] = {
      {"outer between nested circles", true, false, {{0, 0, 100}, {10, 0, 40}, {50, 300, 300}, 1}},
      {"outer between internally touching circles", true, false, {{0, 0, 100}, {60, 0, 40}, {50, 300, 300}, 1}},
      {"outer between concentric circles", true, false, {{5, 5, 100}, {5, 5, 60}, {50, 300, 300}, 1}},
      {"outer joint radius below the first circle's", true, true, {{0, 0, 100}, {150, 40, 60}, {50, 90, 90}, 1}},
      {"outer joint radius equal to the larger", true, true, {{0, 0, 100}, {150, 40, 60}, {50, 100, 100}, 2}},
      {"outer joint straight", true, true, {{0, 0, 100}, {150, 40, 60}, {50, 1e20, 1e20}, 1}},
      {"egg between circles apart", false, false, {{0, 0, 100}, {300, 0, 40}, {30, 60, 60}, 1}},
      {"egg between overlapping circles", false, false, {{0, 0, 100}, {80, 0, 40}, {30, 60, 60}, 2}},
      {"egg between internally touching circles", false, false, {{0, 0, 100}, {60, 0, 40}, {30, 60, 60}, 2}},
      {"egg between circles of equal radius", false, false, {{0, 0, 100}, {10, 0, 100}, {30, 60, 60}, 1}},
      {"egg between concentric circles", false, false, {{0, 0, 100}, {0, 0, 40}, {30, 60, 60}, 1}},
      {"egg joint radius above both", false, true, {{0, 0, 100}, {30, 10, 40}, {30, 120, 120}, 1}},
      {"egg joint radius below both", false, true, {{0, 0, 100}, {30, 10, 40}, {30, 30, 30}, 2}},
  };
  for (const Case& k : cases) {
    for (const AnyRoutine& r : k.outer ? kOuter : kInner) {
      if (k.jointOnly && r.twoLengths) continue;
      Call c = k.call;
      Outputs o;
      EXPECT_EQ(r.call(c, o), -2) << r.name << ": " << k.what;
      EXPECT_TRUE(o.untouched()) << r.name << ": " << k.what;
    }
  }
}

// Lengths too short to reach the second circle: no joint radius joins the circles.
TEST(OuterInnerFailures, LengthsThatCannotJoinTheCircles) {
  Outputs o;
  Call egg{{0, 0, 100}, {30, 0, 40}, {1, 1, 0}, 1};
  EXPECT_EQ(callTwo(&RV_JCL_E4, egg, o), -2);
  Call outer{{0, 0, 100}, {400, 0, 60}, {10, 10, 0}, 2};
  EXPECT_EQ(callTwo(&RV_JCL_A4, outer, o), -2);
  EXPECT_TRUE(o.untouched());
}

// A given clothoid whose tangent would turn by more than a full turn is no transition.
TEST(OuterInnerFailures, GivenClothoidsTurningMoreThanAFullTurn) {
  // Outer: (1/100 + 1/300) / 2 * 1000 = 6.67 > 2 pi; for A4 at least 1/100 / 2 * 2000 = 10.
  const Call outer{{0, 0, 100}, {150, 40, 60}, {1000, 300, 300}, 1};
  const Call inner{{0, 0, 100}, {30, 10, 40}, {1000, 60, 60}, 2};
  for (const auto& [routines, base] : {std::pair{&kOuter, outer}, std::pair{&kInner, inner}}) {
    for (const AnyRoutine& r : *routines) {
      if (r.name == std::string("RV_JCL_A7") || r.name == std::string("RV_JCS_A7") ||
          r.name == std::string("RV_JCL_E7"))
        continue;  // a ratio, no length
      Call c = base;
      if (r.twoLengths) c.d[0] = 2000;
      Outputs o;
      EXPECT_EQ(r.call(c, o), -2) << r.name;
      EXPECT_TRUE(o.untouched()) << r.name;
    }
  }
}

// The joint radius lies outside the family for every sense: no rows, the count and the rows untouched.
TEST(OuterInnerFailures, RowsOfAnImpossibleRequest) {
  double a[3] = {0, 0, 100}, b[3] = {150, 40, 60}, l = 50, rm = 40;
  std::vector<double> rows(30, kUntouched);
  int count = 4, capacity = 2;
  EXPECT_EQ(RV_JCL_A83(&a[0], &a[1], &a[2], &b[0], &b[1], &b[2], &l, &rm, rows.data(), &count, &capacity), -2);
  EXPECT_EQ(RV_JCS_A83(&a[0], &a[1], &a[2], &b[0], &b[1], &b[2], &l, &rm, rows.data(), &count, &capacity), -2);
  EXPECT_EQ(count, 4);
  EXPECT_TRUE(std::all_of(rows.begin(), rows.end(), [](double x) { return x == kUntouched; }));
}

// A chain whose first clothoid turns by more than a right angle from its straight point (its curvature
// changes little over a long length): the JCL routines build it, the JCS twins refuse it.
TEST(OuterInnerFailures, DesignBranchTwinsRefuseLongFlatClothoids) {
  const double r1 = 100, r2 = 80, l1 = 100, l2 = 30, rm = 110;
  const double k1 = 1 / r1, k2 = 1 / r2, km = 1 / rm;
  ASSERT_GT(k1 * k1 * l1 / (k1 - km), M_PI);
  const std::vector<Pose> poses = walk({{k1, km, l1}, {km, k2, l2}}, {{0, 0}, {1, 0}});
  const V a = centreAt(poses.front(), k1), b = centreAt(poses.back(), k2);
  ASSERT_GT(norm(b - a), r1 - r2);  // not nested
  Call given{{a.x, a.y, r1}, {b.x, b.y, r2}, {l1, rm, 0}, 1};
  Outputs o;
  EXPECT_EQ(callTwo(&RV_JCS_A5, given, o), -2);
  EXPECT_TRUE(o.untouched());
  EXPECT_EQ(callTwo(&RV_JCL_A5, given, o), 0);
  EXPECT_NEAR(o.v[7 + 2], l2, 1e-9 * l2);  // the second block's length

  // The clothoid and arc of the same first clothoid: rows from JCL, none from JCS.
  const std::vector<Pose> arcPoses = walk({{k1, km, l1}, {km, km, 150}}, {{0, 0}, {1, 0}});
  const V c = centreAt(arcPoses.back(), k2);
  ASSERT_GT(norm(c - a), r1 - r2);
  double ca[3] = {a.x, a.y, r1}, cb[3] = {c.x, c.y, r2}, l = l1, radius = rm;
  std::vector<double> rows(15 * 10, kUntouched);
  int count = -1, capacity = 10;
  EXPECT_EQ(RV_JCS_A83(&ca[0], &ca[1], &ca[2], &cb[0], &cb[1], &cb[2], &l, &radius, rows.data(), &count, &capacity),
            -2);
  EXPECT_EQ(count, -1);
  EXPECT_EQ(RV_JCL_A83(&ca[0], &ca[1], &ca[2], &cb[0], &cb[1], &cb[2], &l, &radius, rows.data(), &count, &capacity), 0);
  EXPECT_GE(count, 2);
}

}  // namespace engine_outer_failure_test
