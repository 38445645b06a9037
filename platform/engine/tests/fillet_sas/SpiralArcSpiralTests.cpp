// Clothoid-arc-clothoid chains next to a clothoid, computed by the engine: a clothoid of the given length
// from the clothoid's point nearest P, an arc of the signed radius R and a clothoid ending straight on a
// line or, egg-shaped, on a circle. Every candidate is checked piece by piece against the test's own
// integration of its spiral blocks: each joint shares point, tangent and curvature; a hand-worked
// symmetrical chain between two straights gives the classical tangent length.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RvNumericsEngine.h"
#include "SpiralBlock.h"

namespace spiral_arc_spiral {

using namespace sas_test;

constexpr double kSpiralArcSpiralTol = 1e-9;
constexpr double kSpiralArcSpiralUntouched = 555.0;

// From straight at the origin along +X, turning left to radius 200 after 100 (curvature s / 20000).
const double kGiven[7] = {-1e20, 200, 100, 0, 0, 1, 0};
// The straight x axis from the origin, 100 long.
const double kSpiralArcSpiralStraight[7] = {1e20, 1e20, 100, 0, 0, 1, 0};

struct Line {
  P2 a, b;
  P2 dir() const { return (1.0 / len(b - a)) * (b - a); }
};
struct SpiralArcSpiralCircle {
  P2 c;
  double r;
};

struct Chains {
  int code = 99;
  int codes[2] = {77, 77};
  double rec[2][23];
  Chains() {
    for (auto& r : rec)
      for (double& v : r) v = kSpiralArcSpiralUntouched;
  }
  bool untouched(int i) const {
    for (double v : rec[i])
      if (v != kSpiralArcSpiralUntouched) return false;
    return true;
  }
};

Chains tsChains(const double* given, double R, P2 p, double v, Line line, bool design = false) {
  Chains out;
  double b[7];
  std::copy(given, given + 7, b);
  auto routine = design ? RV_JCS_CA5 : RV_JCL_CA5;
  out.code = routine(b, b + 1, b + 2, b + 3, b + 4, b + 5, b + 6, &line.a.x, &line.a.y, &line.b.x, &line.b.y, &R, &p.x,
                     &p.y, &v, out.rec[0], &out.codes[0], out.rec[1], &out.codes[1]);
  return out;
}

Chains csChains(const double* given, double R, P2 p, double v, SpiralArcSpiralCircle circle, bool design = false) {
  Chains out;
  double b[7];
  std::copy(given, given + 7, b);
  auto routine = design ? RV_JCS_CA6 : RV_JCL_CA6;
  out.code = routine(b, b + 1, b + 2, b + 3, b + 4, b + 5, b + 6, &circle.c.x, &circle.c.y, &circle.r, &R, &p.x, &p.y,
                     &v, out.rec[0], &out.codes[0], out.rec[1], &out.codes[1]);
  return out;
}

void expectSame(P2 a, P2 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, kSpiralArcSpiralTol) << what;
  EXPECT_NEAR(a.y, b.y, kSpiralArcSpiralTol) << what;
}

// First clothoid -> arc -> second clothoid: the arc's centre is each clothoid's centre of curvature at
// its joint (so the arc touches both with their curvature -1/R), and the extra is the arc's length.
void expectJoined(const double* rec, double R) {
  const Spiral a = Spiral::of(rec), b = Spiral::of(rec + 7);
  const P2 centre{rec[14], rec[15]}, start{rec[16], rec[17]}, end{rec[18], rec[19]};
  const double k = -1.0 / R;
  EXPECT_NEAR(a.k1, k, 1e-14);
  EXPECT_NEAR(b.k0, k, 1e-14);
  expectSame(a.end(), start, "first clothoid ends at the arc's start");
  expectSame(b.base, end, "second clothoid starts at the arc's end");
  expectSame(a.centre(a.L), centre, "first clothoid's centre of curvature");
  expectSame(b.centre(0), centre, "second clothoid's centre of curvature");
  EXPECT_NEAR(rec[20], std::fabs(R) * turnAbout(centre, start, end, k), kSpiralArcSpiralTol);
}

// The joint with the given clothoid at its base length s: the first candidate leaves it there, the second
// arrives on it; the clothoid next to it has the length v.
void expectOnGiven(const double* rec, int candidate, const Spiral& given, double s, double v) {
  const Spiral near = Spiral::of(candidate == 0 ? rec : rec + 7);
  const double at = candidate == 0 ? 0.0 : near.L;
  EXPECT_NEAR(near.L, v, 1e-12);
  expectSame(near.point(at), given.point(s), "joint point");
  expectSame(near.tangent(at), given.tangent(s), "joint direction");
  EXPECT_NEAR(near.k(at), given.k(s), 1e-14);
}

// The far end: straight on the line and along it.
void expectOnLine(const double* rec, int candidate, Line line) {
  const Spiral far = Spiral::of(candidate == 0 ? rec + 7 : rec);
  const double at = candidate == 0 ? far.L : 0.0;
  EXPECT_EQ(far.k(at), 0.0);
  EXPECT_NEAR(cross(line.dir(), far.point(at) - line.a), 0.0, kSpiralArcSpiralTol);
  EXPECT_NEAR(cross(line.dir(), far.tangent(at)), 0.0, 1e-12);
}

// The far end: on the circle, tangent to it, with its curvature in the arc's sense; extras: A of each
// clothoid.
void expectOnCircle(const double* rec, int candidate, SpiralArcSpiralCircle circle, double R) {
  const Spiral far = Spiral::of(candidate == 0 ? rec + 7 : rec);
  const double at = candidate == 0 ? far.L : 0.0;
  EXPECT_NEAR(far.k(at), (R > 0 ? -1.0 : 1.0) / circle.r, 1e-14);
  expectSame(far.centre(at), circle.c, "the circle's centre is the end's centre of curvature");
  const Spiral a = Spiral::of(rec), b = Spiral::of(rec + 7);
  EXPECT_NEAR(rec[21], std::sqrt(a.L / std::fabs(a.k1 - a.k0)), 1e-9 * rec[21]);
  EXPECT_NEAR(rec[22], std::sqrt(b.L / std::fabs(b.k1 - b.k0)), 1e-9 * rec[22]);
}

// P off the given clothoid on its normal at s: the joint is at s.
P2 offGiven(const Spiral& given, double s, double distance) {
  return given.point(s) + distance * left(given.tangent(s));
}

TEST(SpiralArcSpiral, SymmetricalChainBetweenTwoStraightsHasTheClassicalTangentLength) {
  // Clothoids of 30 to radius 50 (turn tau = 0.3 each), deflection 60 degrees: with the clothoid's end
  // (x, y), shift p = y - R (1 - cos tau) and m = x - R sin tau, the tangent length from the vertex is
  // T = (R + p) tan(D / 2) + m; placing the vertex there, the exit clothoid must come out of length 30
  // too and the arc turns D - 2 tau.
  const double R = 50, L = 30, tau = L / (2 * R), D = kPi / 3;
  Spiral entry;
  entry.k1 = 1 / R;
  entry.L = L;
  const P2 e = entry.end();
  const double p = e.y - R * (1 - std::cos(tau)), m = e.x - R * std::sin(tau);
  const double T = (R + p) * std::tan(D / 2) + m;
  const P2 vertex{20 + T, 0};
  const Line line{vertex, vertex + unit(D)};
  const Chains c = tsChains(kSpiralArcSpiralStraight, -R, {20, -3}, L, line);
  ASSERT_EQ(c.code, 0);
  ASSERT_EQ(c.codes[0], 0);
  const Spiral exit = Spiral::of(c.rec[0] + 7);
  EXPECT_NEAR(exit.L, L, 1e-9);
  expectSame(exit.end(), vertex + T * unit(D), "exit tangent point");
  expectSame(exit.tangent(exit.L), unit(D), "exit direction along the second straight");
  EXPECT_NEAR(c.rec[0][20], R * (D - 2 * tau), 1e-9);
  expectSame(Spiral::of(c.rec[0]).base, {20, 0}, "entry on the first straight at the foot of P");
  for (int i = 0; i < 2; ++i) {
    if (c.codes[i] != 0) continue;
    SCOPED_TRACE(i);
    expectJoined(c.rec[i], -R);
    expectOnGiven(c.rec[i], i, Spiral::of(kSpiralArcSpiralStraight), 20, L);
    expectOnLine(c.rec[i], i, line);
  }
}

TEST(SpiralArcSpiral, ChainsFromATrueClothoidToALineJoinWithContinuousCurvature) {
  const Spiral given = Spiral::of(kGiven);
  struct Case {
    double R, v, s;
    Line line;
  };
  const Case cases[] = {
      {-80, 30, 60, {{160, 0}, {160, 1}}},
      {-80, 30, 60, {{160, 1}, {160, 0}}},  // the tangent's direction does not matter
      {-120, 20, 35, {{300, 100}, {100, 300}}},
      {60, 25, 0, {{-10, -150}, {100, -150}}},  // a clockwise chain from the straight start
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.R);
    const Chains c = tsChains(kGiven, k.R, offGiven(given, k.s, k.R < 0 ? 4 : -4), k.v, k.line);
    ASSERT_EQ(c.code, 0);
    int found = 0;
    for (int i = 0; i < 2; ++i) {
      if (c.codes[i] != 0) {
        EXPECT_EQ(c.codes[i], -2);
        EXPECT_TRUE(c.untouched(i));
        continue;
      }
      SCOPED_TRACE(i);
      ++found;
      expectJoined(c.rec[i], k.R);
      expectOnGiven(c.rec[i], i, given, k.s, k.v);
      expectOnLine(c.rec[i], i, k.line);
    }
    EXPECT_GE(found, 1);
  }
  // P beyond the clothoid's end along its tangent: the nearest point, and so the joint, is the end.
  const Line far{{220, 0}, {220, 1}};
  const Chains end = tsChains(kGiven, -80, given.end() + 20.0 * given.tangent(100), 30, far);
  ASSERT_EQ(end.code, 0);
  ASSERT_EQ(end.codes[0], 0);
  expectJoined(end.rec[0], -80);
  expectOnGiven(end.rec[0], 0, given, 100, 30);
  expectOnLine(end.rec[0], 0, far);
  // Both candidates exist for the first case.
  const Chains both = tsChains(kGiven, -80, offGiven(given, 60, 4), 30, {{160, 0}, {160, 1}});
  EXPECT_EQ(both.codes[0], 0);
  EXPECT_EQ(both.codes[1], 0);
}

TEST(SpiralArcSpiral, EggShapedChainsFromATrueClothoidToACircle) {
  const Spiral given = Spiral::of(kGiven);
  // The given circle inside the arc's circle, then around it; both nested with either candidate.
  for (const SpiralArcSpiralCircle circle :
       {SpiralArcSpiralCircle{{53, 110}, 40}, SpiralArcSpiralCircle{{56, 34}, 150}}) {
    SCOPED_TRACE(circle.r);
    const Chains c = csChains(kGiven, -80, offGiven(given, 60, 4), 30, circle);
    ASSERT_EQ(c.code, 0);
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(i);
      ASSERT_EQ(c.codes[i], 0);
      expectJoined(c.rec[i], -80);
      expectOnGiven(c.rec[i], i, given, 60, 30);
      expectOnCircle(c.rec[i], i, circle, -80);
    }
  }
}

TEST(SpiralArcSpiral, ImpossibleChainsLeaveEveryOutputUntouched) {
  const Spiral given = Spiral::of(kGiven);
  const P2 p = offGiven(given, 60, 4);
  // The line crosses the arc's circle for either candidate.
  const Chains crossing = tsChains(kGiven, -80, p, 30, {{0, 60}, {1, 60}});
  // A clockwise arc where the clothoid turns left: the clothoid of length v would change its sense.
  const Chains sense = tsChains(kGiven, 80, p, 30, {{160, 0}, {160, 1}});
  // Circles that are not nested; a circle of the arc's radius.
  const Chains apart = csChains(kGiven, -80, p, 30, {{500, 500}, 40});
  const Chains same = csChains(kGiven, -80, p, 30, {{53, 110}, 80});
  for (const Chains* c : {&crossing, &sense, &apart, &same}) {
    EXPECT_EQ(c->code, -2);
    EXPECT_EQ(c->codes[0], 77);
    EXPECT_EQ(c->codes[1], 77);
    EXPECT_TRUE(c->untouched(0));
    EXPECT_TRUE(c->untouched(1));
  }
}

TEST(SpiralArcSpiral, ACandidateWithoutChainHasItsOwnCode) {
  // The line x = 140 crosses the circle of the chain leaving the clothoid but not that of the one
  // arriving on it.
  const Spiral given = Spiral::of(kGiven);
  const Line line{{140, 0}, {140, 1}};
  const Chains c = tsChains(kGiven, -80, offGiven(given, 60, 4), 30, line);
  ASSERT_EQ(c.code, 0);
  EXPECT_EQ(c.codes[0], -2);
  EXPECT_TRUE(c.untouched(0));
  ASSERT_EQ(c.codes[1], 0);
  expectJoined(c.rec[1], -80);
  expectOnGiven(c.rec[1], 1, given, 60, 30);
  expectOnLine(c.rec[1], 1, line);
}

TEST(SpiralArcSpiral, BadArgumentsAreRejectedWithoutWriting) {
  const double nan = std::nan("");
  const P2 p{60, 10};
  const Line line{{160, 0}, {160, 1}};
  const SpiralArcSpiralCircle circle{{53, 110}, 40};
  auto expectRejected = [](const Chains& c) {
    EXPECT_EQ(c.code, -1);
    EXPECT_EQ(c.codes[0], 77);
    EXPECT_EQ(c.codes[1], 77);
    EXPECT_TRUE(c.untouched(0));
    EXPECT_TRUE(c.untouched(1));
  };
  // R not a real arc, v not a positive length, P not finite: both forms.
  struct Values {
    double R, v;
    P2 p;
  };
  for (const Values& k : {Values{0, 30, p}, Values{1e20, 30, p}, Values{nan, 30, p}, Values{-80, 0, p},
                          Values{-80, -5, p}, Values{-80, 30, {nan, 0}}}) {
    SCOPED_TRACE(k.R);
    expectRejected(tsChains(kGiven, k.R, k.p, k.v, line));
    expectRejected(csChains(kGiven, k.R, k.p, k.v, circle));
  }
  expectRejected(tsChains(kGiven, -80, p, 30, {{1, 1}, {1, 1}}));
  expectRejected(tsChains(kGiven, -80, p, 30, {{nan, 1}, {1, 1}}));
  for (double r : {0.0, -40.0, nan}) expectRejected(csChains(kGiven, -80, p, 30, {{53, 110}, r}));
  // A spiral block the engine refuses, and missing output slots.
  const double badBlock[7] = {0, 200, 100, 0, 0, 1, 0};
  EXPECT_EQ(tsChains(badBlock, -80, p, 30, line).code, -1);
  double b[7] = {-1e20, 200, 100, 0, 0, 1, 0}, R = -80, v = 30, x = 60, y = 10, t[4] = {160, 0, 160, 1};
  double rec[2][21];
  int code = 77;
  EXPECT_EQ(RV_JCL_CA5(b, b + 1, b + 2, b + 3, b + 4, b + 5, b + 6, t, t + 1, t + 2, t + 3, &R, &x, &y, &v, rec[0],
                       nullptr, rec[1], &code),
            -1);
  EXPECT_EQ(code, 77);
}

TEST(SpiralArcSpiral, DesignTwinsKeepToClothoidsTurningAtMostARightAngle) {
  const Spiral given = Spiral::of(kGiven);
  const P2 p = offGiven(given, 60, 4);
  const Line line{{160, 0}, {160, 1}};
  const Chains plain = tsChains(kGiven, -80, p, 30, line);
  const Chains design = tsChains(kGiven, -80, p, 30, line, true);
  ASSERT_EQ(plain.code, 0);
  ASSERT_EQ(design.code, 0);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(plain.codes[i], 0);
    const Spiral a = Spiral::of(plain.rec[i]), b = Spiral::of(plain.rec[i] + 7);
    const double turn = std::max(std::fabs(a.angle(a.L) - a.dir), std::fabs(b.angle(b.L) - b.dir));
    // The twin gives the same chain exactly when each of its clothoids turns by at most a right angle.
    if (turn <= kPi / 2) {
      ASSERT_EQ(design.codes[i], 0);
      for (int j = 0; j < 21; ++j) EXPECT_EQ(design.rec[i][j], plain.rec[i][j]) << j;
    } else {
      EXPECT_EQ(design.codes[i], -2);
      EXPECT_TRUE(design.untouched(i));
    }
  }
  // The chain arriving on the clothoid needs a long exit clothoid here (more than a right angle).
  EXPECT_NE(design.codes[0], design.codes[1]);
  // A given clothoid turning by 2.5 radians is refused whole by the circle twin as well.
  const double winding[7] = {-1e20, 20, 100, 0, 0, 1, 0};
  const Chains refused = csChains(winding, -80, {50, 10}, 30, {{53, 110}, 40}, true);
  EXPECT_EQ(refused.code, -2);
  EXPECT_EQ(refused.codes[0], 77);
  EXPECT_TRUE(refused.untouched(0));
  EXPECT_TRUE(refused.untouched(1));
}

}  // namespace spiral_arc_spiral
