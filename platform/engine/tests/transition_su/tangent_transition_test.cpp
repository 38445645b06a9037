// S and U transitions with a straight between the clothoids. Each case is built forward by the test
// (clothoid from the first circle to straight, straight, clothoid onto the second circle, walked by
// Simpson's rule from the origin along +X); the second circle is read off its end, and the routine, given
// the case's circles and its two given values, must find the same transition: the same lengths, the same
// placement, the straight really straight, and contact with both circles.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "RvNumericsEngine.h"
#include "su_support.h"

namespace tangent_transition {

using namespace su_test;
using transition_test::cross;
using transition_test::dot;
using transition_test::norm;

// The routine's outputs: spiral 1, the straight's start and end point, spiral 2.
struct TangentTransitionOut {
  Block s;
  double p1x = 0, p1y = 0, p2x = 0, p2y = 0;
  Block t;
};
#define RV_BLOCK(b) &b.r1, &b.r2, &b.len, &b.bx, &b.by, &b.dx, &b.dy
#define RV_TANGENT_OUT(o) RV_BLOCK(o.s), &o.p1x, &o.p1y, &o.p2x, &o.p2y, RV_BLOCK(o.t)

// The routines behind one calling shape: circles, the two values in the calling member's order (entry or
// exit length and straight length, entry and exit length, or the straight's length), the point, choice.
using Call = std::function<int(double* a, double* b, double v1, double v2, V p, int choice, TangentTransitionOut& o)>;

// in_length_tangent_length: entry length, straight length.
Call inTangent(decltype(&RV_JCL_S4) r) {
  return [r](double* a, double* b, double v1, double v2, V, int choice, TangentTransitionOut& o) {
    return r(&a[0], &a[1], &a[2], &v1, &v2, &b[0], &b[1], &b[2], &choice, RV_TANGENT_OUT(o));
  };
}
// out_length_tangent_length: the member's exit length v1 goes after its straight length v2.
Call outTangent(decltype(&RV_JCL_S5) r) {
  return [r](double* a, double* b, double v1, double v2, V, int choice, TangentTransitionOut& o) {
    return r(&a[0], &a[1], &a[2], &b[0], &b[1], &b[2], &v2, &v1, &choice, RV_TANGENT_OUT(o));
  };
}
// in_length_out_length.
Call inOutTangent(decltype(&RV_JCL_S6) r) {
  return [r](double* a, double* b, double v1, double v2, V, int choice, TangentTransitionOut& o) {
    return r(&a[0], &a[1], &a[2], &v1, &b[0], &b[1], &b[2], &v2, &choice, RV_TANGENT_OUT(o));
  };
}
// tangent_length through a point: v1 is the straight's length.
Call pointTangent(decltype(&RV_JCL_S7) r) {
  return [r](double* a, double* b, double v1, double, V p, int choice, TangentTransitionOut& o) {
    return r(&a[0], &a[1], &a[2], &b[0], &b[1], &b[2], &p.x, &p.y, &v1, &choice, RV_TANGENT_OUT(o));
  };
}

enum class Given { InAndStraight, OutAndStraight, InAndOut, PointAndStraight };

struct TangentTransitionRoutine {
  const char* name;
  Call call;
  bool sShape;
  Given given;
};

const TangentTransitionRoutine kRoutines[] = {
    {"S4", inTangent(&RV_JCL_S4), true, Given::InAndStraight},
    {"U4", inTangent(&RV_JCL_U4), false, Given::InAndStraight},
    {"S5", outTangent(&RV_JCL_S5), true, Given::OutAndStraight},
    {"U5", outTangent(&RV_JCL_U5), false, Given::OutAndStraight},
    {"S6", inOutTangent(&RV_JCL_S6), true, Given::InAndOut},
    {"U6", inOutTangent(&RV_JCL_U6), false, Given::InAndOut},
    {"S7", pointTangent(&RV_JCL_S7), true, Given::PointAndStraight},
    {"U7", pointTangent(&RV_JCL_U7), false, Given::PointAndStraight},
};

// A transition built forward: radii, lengths, choice, and where along the straight the point lies.
struct Shape {
  double r1, l1, straight, l2, r2;
  int choice;
  double pointAt;  // fraction of the straight
  double turn;     // the whole figure turned by this angle and shifted by (dx, dy)
  double dx, dy;
};

const Shape kShapes[] = {
    {100, 50, 40, 60, 80, 1, 0.5, 0.0, 0, 0},        {100, 50, 40, 60, 80, 2, 0.3, 0.0, 0, 0},
    {250, 120, 15, 35, 60, 1, 0.8, 1.1, -300, 1200}, {60, 90, 200, 140, 150, 2, 0.5, -2.5, 40, -20},
    {500, 20, 5, 300, 400, 1, 0.1, 3.0, 1e4, 2e4},
};

// The figure's rigid motion.
struct Motion {
  double turn, dx, dy;
  V point(V p) const {
    return add(V{dx, dy}, V{p.x * std::cos(turn) - p.y * std::sin(turn), p.x * std::sin(turn) + p.y * std::cos(turn)});
  }
};

class TangentTransition : public ::testing::TestWithParam<std::tuple<TangentTransitionRoutine, Shape>> {};

TEST_P(TangentTransition, SolvesTheFigureItWasBuiltFrom) {
  const auto [routine, shape] = GetParam();
  const bool ccw = shape.choice == 1;
  const double k1 = (ccw ? 1 : -1) / shape.r1;
  const double k2 = (ccw == routine.sShape ? -1 : 1) / shape.r2;
  const std::vector<Pose> built = walk({{k1, 0, shape.l1}, {0, 0, shape.straight}, {0, k2, shape.l2}});
  const Motion m{shape.turn, shape.dx, shape.dy};
  const V A = m.point(centreOf(built[0], k1)), B = m.point(centreOf(built[3], k2));
  const V start = m.point(built[0].p), p1 = m.point(built[1].p), p2 = m.point(built[2].p);
  const V p = add(p1, scale(shape.pointAt, p2 - p1));
  double a[3] = {A.x, A.y, shape.r1}, b[3] = {B.x, B.y, shape.r2};
  double v1 = 0, v2 = 0;
  switch (routine.given) {
    case Given::InAndStraight: v1 = shape.l1, v2 = shape.straight; break;
    case Given::OutAndStraight: v1 = shape.l2, v2 = shape.straight; break;
    case Given::InAndOut: v1 = shape.l1, v2 = shape.l2; break;
    case Given::PointAndStraight: v1 = shape.straight; break;
  }
  TangentTransitionOut o;
  ASSERT_EQ(routine.call(a, b, v1, v2, p, shape.choice, o), 0);

  // The lengths and the placement of the figure. Through a point the built figure need not be the only
  // one; the routine takes the shortest, so it is at most as long, and it is the built one when as long.
  const bool sameFigure =
      routine.given != Given::PointAndStraight || std::fabs(o.s.len + o.t.len - (shape.l1 + shape.l2)) < 1e-8;
  if (routine.given == Given::PointAndStraight) { EXPECT_LE(o.s.len + o.t.len, shape.l1 + shape.l2 + 1e-8); }
  if (sameFigure) {
    EXPECT_NEAR(o.s.len, shape.l1, 1e-8);
    EXPECT_NEAR(o.t.len, shape.l2, 1e-8);
    EXPECT_NEAR(norm(V{o.s.bx, o.s.by} - start), 0.0, 1e-8);
    EXPECT_NEAR(norm(V{o.p1x, o.p1y} - p1), 0.0, 1e-8);
    EXPECT_NEAR(norm(V{o.p2x, o.p2y} - p2), 0.0, 1e-8);
  }

  // Contact with both circles, in the asked senses.
  expectStartsOn(o.s, A, shape.r1, ccw);
  expectEndsOn(o.t, B, shape.r2, routine.sShape ? !ccw : ccw);
  // Straight points at both ends of the straight; the straight along both clothoids' tangents there.
  const V q1{o.p1x, o.p1y}, q2{o.p2x, o.p2y};
  EXPECT_NEAR(norm(o.s.point(o.s.len) - q1), 0.0, 1e-10);
  EXPECT_NEAR(norm(V{o.t.bx, o.t.by} - q2), 0.0, 1e-12);
  EXPECT_NEAR(o.s.k(o.s.len), 0.0, 1e-15);
  EXPECT_NEAR(o.t.k(0), 0.0, 1e-15);
  const V along = scale(1.0 / norm(q2 - q1), q2 - q1);
  EXPECT_NEAR(norm(o.s.dir(o.s.len) - along), 0.0, 1e-10);
  EXPECT_NEAR(norm(o.t.dir(0) - along), 0.0, 1e-10);
  EXPECT_NEAR(norm(q2 - q1), shape.straight, routine.given == Given::InAndOut ? 1e-8 : 1e-10);
  if (routine.given == Given::PointAndStraight) {
    EXPECT_NEAR(cross(along, p - q1), 0.0, 1e-10);
    EXPECT_GE(dot(along, p - q1), -1e-10);
    EXPECT_LE(dot(along, p - q1), shape.straight + 1e-10);
  }
}

std::string caseName(const ::testing::TestParamInfo<TangentTransition::ParamType>& info) {
  return std::string(std::get<0>(info.param).name) + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Cases, TangentTransition,
                         ::testing::Combine(::testing::ValuesIn(kRoutines), ::testing::ValuesIn(kShapes)), caseName);

// Hand-worked symmetric figures (R1 = R2 = R, L1 = L2 = L): the circle's shift p and the centre's
// abscissa x_m from the clothoid's end (x, y, turn t = L / 2R) put each centre x_m + T / 2 along the
// straight from its midpoint and R + p beside it: on opposite sides for S (D = 2 hypot(x_m + T/2, R + p)),
// on the same side for U (D = 2 x_m + T).
struct Symmetric {
  static constexpr double R = 120, L = 70, T = 33;
  double xm, shift;
  Symmetric() {
    const Pose end = forward({{0, 0}, 0}, {0, 1 / R, L});
    const double t = L / (2 * R);
    xm = end.p.x - R * std::sin(t);
    shift = end.p.y - R * (1 - std::cos(t));
  }
  double sDistance() const { return 2 * std::hypot(xm + T / 2, R + shift); }
  double uDistance() const { return 2 * xm + T; }
};

TEST(TangentTransitionByBothLengths, SymmetricFiguresGiveTheStraightsLength) {
  const Symmetric f;
  const double R = f.R, L = f.L, T = f.T;
  struct Case {
    decltype(&RV_JCL_S6) routine;
    double distance;
  } cases[] = {{&RV_JCL_S6, f.sDistance()}, {&RV_JCL_U6, f.uDistance()}};
  for (const Case& c : cases) {
    double a[3] = {0, 0, R}, b[3] = {0, c.distance, R}, l1 = L, l2 = L;
    int choice = 2;
    TangentTransitionOut o;
    ASSERT_EQ(c.routine(&a[0], &a[1], &a[2], &l1, &b[0], &b[1], &b[2], &l2, &choice, RV_TANGENT_OUT(o)), 0);
    EXPECT_NEAR(std::hypot(o.p2x - o.p1x, o.p2y - o.p1y), T, 1e-10);
    // The straight's midpoint: the centre of symmetry (S) or on the perpendicular bisector of the centres.
    const V mid{(o.p1x + o.p2x) / 2, (o.p1y + o.p2y) / 2};
    EXPECT_NEAR(mid.y, c.distance / 2, 1e-10);
    if (c.routine == &RV_JCL_S6) { EXPECT_NEAR(mid.x, 0.0, 1e-10); }
  }
}

// The same symmetric figures through the straight's midpoint (S: the midpoint of the centres; U: on their
// perpendicular bisector, R + p beside the centres' line). For U the family of straights of that length
// turns about this very point, so the solution is a touching one.
TEST(TangentTransitionThroughPoint, SymmetricFiguresThroughTheMidpoint) {
  const Symmetric f;
  const double R = f.R, L = f.L, T = f.T;
  struct Case {
    decltype(&RV_JCL_S7) routine;
    double distance;
    V p;
  } cases[] = {{&RV_JCL_S7, f.sDistance(), {100, 0}}, {&RV_JCL_U7, f.uDistance(), {100 - (R + f.shift), 0}}};
  for (Case& c : cases) {
    const double half = c.distance / 2;
    double a[3] = {100, -half, R}, b[3] = {100, half, R}, length = T;
    int choice = 2;
    TangentTransitionOut o;
    ASSERT_EQ(c.routine(&a[0], &a[1], &a[2], &b[0], &b[1], &b[2], &c.p.x, &c.p.y, &length, &choice, RV_TANGENT_OUT(o)),
              0);
    // A touching solution is flat: lengths to about the square root of the rounding, the figure exact.
    EXPECT_NEAR(o.s.len, L, 1e-6);
    EXPECT_NEAR(o.t.len, L, 1e-6);
    const V q1{o.p1x, o.p1y}, q2{o.p2x, o.p2y};
    EXPECT_NEAR(norm(q2 - q1), T, 1e-10);
    EXPECT_NEAR(cross(q2 - q1, c.p - q1) / T, 0.0, 1e-10);
    EXPECT_NEAR(norm(add(q1, q2) - scale(2, c.p)), 0.0, 1e-6);
    expectStartsOn(o.s, V{a[0], a[1]}, R, false);
    expectEndsOn(o.t, V{b[0], b[1]}, R, c.routine == &RV_JCL_S7);
  }
}

// A failure writes nothing: every output keeps the caller's value.
void expectUntouched(const TangentTransitionOut& o) {
  for (double v : {o.s.r1, o.s.r2, o.s.len, o.s.bx, o.s.by, o.s.dx, o.s.dy, o.p1x, o.p1y, o.p2x, o.p2y, o.t.r1, o.t.r2,
                   o.t.len, o.t.bx, o.t.by, o.t.dx, o.t.dy})
    EXPECT_EQ(v, 7.0);
}
TangentTransitionOut sentinel() {
  TangentTransitionOut o;
  o.s = {7, 7, 7, 7, 7, 7, 7};
  o.t = {7, 7, 7, 7, 7, 7, 7};
  o.p1x = o.p1y = o.p2x = o.p2y = 7;
  return o;
}

TEST(TangentTransitionFailures, ImpossibleOrBadRequestsTouchNothing) {
  const double nan = std::nan("");
  struct Bad {
    const char* what;
    int routine;  // index into kRoutines
    double a[3], b[3], v1, v2;
    V p;
    int choice, code;
  } cases[] = {
      {"S: circles overlap", 0, {0, 0, 100}, {150, 0, 100}, 30, 20, {0, 0}, 1, -2},
      {"S: same centre", 0, {0, 0, 100}, {0, 0, 80}, 30, 20, {0, 0}, 1, -2},
      {"entry beyond a right angle", 0, {0, 0, 100}, {400, 0, 100}, 330, 20, {0, 0}, 1, -2},
      {"exit beyond a right angle", 3, {0, 0, 100}, {400, 0, 100}, 330, 20, {0, 0}, 2, -2},
      {"U: straight longer than the circles allow", 1, {0, 0, 100}, {50, 0, 100}, 30, 400, {0, 0}, 1, -2},
      {"S6: enlarged circles overlap", 4, {0, 0, 100}, {210, 0, 100}, 150, 150, {0, 0}, 1, -2},
      {"U6: clothoids alone too long", 5, {0, 0, 100}, {10, 0, 100}, 100, 100, {0, 0}, 2, -2},
      {"S7: point far off", 6, {0, 0, 100}, {400, 0, 100}, 50, 0, {200, 3000}, 1, -2},
      {"U7: point on a circle's far side", 7, {0, 0, 100}, {400, 0, 100}, 50, 0, {-150, 0}, 1, -2},
      {"choice 0", 0, {0, 0, 100}, {400, 0, 100}, 30, 20, {0, 0}, 0, -1},
      {"choice 3", 6, {0, 0, 100}, {400, 0, 100}, 30, 20, {200, 0}, 3, -1},
      {"straight of length 0", 0, {0, 0, 100}, {400, 0, 100}, 30, 0, {0, 0}, 1, -1},
      {"negative length", 4, {0, 0, 100}, {400, 0, 100}, -30, 20, {0, 0}, 1, -1},
      {"radius 0", 2, {0, 0, 0}, {400, 0, 100}, 30, 20, {0, 0}, 1, -1},
      {"centre not a number", 1, {nan, 0, 100}, {400, 0, 100}, 30, 20, {0, 0}, 1, -1},
      {"point not a number", 7, {0, 0, 100}, {400, 0, 100}, 30, 20, {nan, 0}, 1, -1},
  };
  for (Bad& c : cases) {
    TangentTransitionOut o = sentinel();
    EXPECT_EQ(kRoutines[c.routine].call(c.a, c.b, c.v1, c.v2, c.p, c.choice, o), c.code) << c.what;
    expectUntouched(o);
  }
}

TEST(TangentTransitionFailures, MissingOutputIsABadArgument) {
  double a[3] = {0, 0, 100}, b[3] = {400, 0, 100}, l1 = 30, t = 20;
  int choice = 1;
  TangentTransitionOut o = sentinel();
  EXPECT_EQ(RV_JCL_S4(&a[0], &a[1], &a[2], &l1, &t, &b[0], &b[1], &b[2], &choice, RV_BLOCK(o.s), &o.p1x, nullptr,
                      &o.p2x, &o.p2y, RV_BLOCK(o.t)),
            -1);
  expectUntouched(o);
}

}  // namespace tangent_transition
