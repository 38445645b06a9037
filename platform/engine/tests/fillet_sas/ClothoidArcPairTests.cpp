// Clothoid-arc pairs from a tangent to a circle, computed by the engine: a clothoid of length d1 from
// straight on the tangent (run from its first point to its second) to the radius d2, then an arc of that
// radius to where it touches the circle. Each record is checked against the test's own integration of
// its clothoid; the number of pairs follows from the offset of the arc's centre (closed form).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RvNumericsEngine.h"
#include "SpiralBlock.h"

namespace engine_clothoid_arc_pair_tests {

using namespace sas_test;

constexpr double kTol = 1e-9;
constexpr double kUntouched = 555.0;
constexpr int kRecord = 15;

struct Pairs {
  int code = 99, count = -7;
  std::vector<double> rec = std::vector<double>(kRecord * 20, kUntouched);
  bool untouched() const {
    for (double v : rec)
      if (v != kUntouched) return false;
    return count == -7;
  }
  const double* at(int i) const { return rec.data() + kRecord * i; }
};

Pairs pairs(P2 t1, P2 t2, P2 c, double r, double d1, double d2, int capacity = 20) {
  Pairs out;
  double tolerance = 1e-10;
  out.code = RV_JC_RA41(&t1.x, &t1.y, &t2.x, &t2.y, &c.x, &c.y, &r, &d1, &d2, out.rec.data(), &out.count, &capacity,
                        &tolerance);
  return out;
}

void expectSame(P2 a, P2 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, kTol) << what;
  EXPECT_NEAR(a.y, b.y, kTol) << what;
}

// One record: the clothoid starts straight on the tangent along it, reaches radius d2 after d1; the arc
// (start, end, signed radius rho, length lambda, read as the bulge rule reads them: included angle
// -lambda / rho) starts at the clothoid's end with its curvature and ends on the circle, touching it.
// Returns whether the arc touches the circle from outside.
bool expectPair(const double* rec, P2 t1, P2 t2, P2 q, double r, double d1, double d2) {
  const Spiral s = Spiral::of(rec);
  const P2 u = (1.0 / len(t2 - t1)) * (t2 - t1);
  EXPECT_EQ(s.k0, 0.0);
  EXPECT_NEAR(s.L, d1, 1e-12);
  EXPECT_NEAR(std::fabs(s.k1), 1 / d2, 1e-15);
  EXPECT_NEAR(cross(u, s.base - t1), 0.0, kTol);
  expectSame(s.tangent(0), u, "along the tangent");
  const P2 start{rec[7], rec[8]}, end{rec[9], rec[10]};
  const double rho = rec[13], lambda = rec[14];
  EXPECT_NEAR(rho, -1 / s.k1, 1e-12);
  expectSame(s.end(), start, "arc starts at the clothoid's end");
  const P2 m = s.centre(s.L);
  expectSame({rec[11], rec[12]}, m, "arc centre");
  EXPECT_GE(lambda, 0.0);
  EXPECT_LT(lambda, 2 * kPi * d2);
  const double angle = -lambda / rho;
  const P2 from = start - m;
  const P2 turned{from.x * std::cos(angle) - from.y * std::sin(angle),
                  from.x * std::sin(angle) + from.y * std::cos(angle)};
  expectSame(m + turned, end, "the arc of included angle -lambda / rho ends at the end point");
  EXPECT_NEAR(len(end - q), r, kTol);
  // Touching: the centres and the point of contact on one line, the centres r + d2 or |r - d2| apart.
  EXPECT_NEAR(cross(end - m, q - m), 0.0, 1e-7);
  const double apart = len(q - m);
  const bool outside = std::fabs(apart - (r + d2)) < 1e-9;
  EXPECT_TRUE(outside || std::fabs(apart - std::fabs(r - d2)) < 1e-9) << apart;
  return outside;
}

// Offset of the arc's centre from the tangent for a clothoid of d1 to radius d2: y of its end plus d2 cos.
double centreOffset(double d1, double d2) {
  Spiral s;
  s.k1 = 1 / d2;
  s.L = d1;
  return s.centre(d1).y;
}

TEST(ClothoidArcPairs, EveryPairAlongTheTangentTouchesTheCircle) {
  // The X axis run to +X; the circle about (0, 60) of radius 100 crosses it. Left of the tangent the arc's
  // centre is at y = e, right at -e: each side and contact gives two places where |60 -+ e| < D.
  const double d1 = 20, d2 = 30, r = 100;
  const P2 q{0, 60};
  const double e = centreOffset(d1, d2);
  int expected = 0;
  for (double y : {e, -e})
    for (double D : {r + d2, std::fabs(r - d2)})
      if (std::fabs(q.y - y) < D) expected += 2;
  ASSERT_EQ(expected, 6);
  const Pairs p = pairs({0, 0}, {1, 0}, q, r, d1, d2);
  ASSERT_EQ(p.code, 0);
  ASSERT_EQ(p.count, expected);
  // Order: left (counter-clockwise, negative radius) first, outside before inside, by the start along the
  // tangent.
  bool previousOutside = true;
  for (int i = 0; i < p.count; ++i) {
    SCOPED_TRACE(i);
    const bool outside = expectPair(p.at(i), {0, 0}, {1, 0}, q, r, d1, d2);
    EXPECT_EQ(p.at(i)[13] < 0, i < 4);
    if (i > 0 && p.at(i)[13] == p.at(i - 1)[13]) {
      EXPECT_TRUE(previousOutside || !outside);
      if (outside == previousOutside) { EXPECT_LT(p.at(i - 1)[3], p.at(i)[3]); }
    }
    previousOutside = outside;
  }
}

TEST(ClothoidArcPairs, TheTangentIsRunFromItsFirstPointToItsSecond) {
  const P2 t1{50, 10}, t2{-30, -50}, q{-40, 60};
  const Pairs p = pairs(t1, t2, q, 25, 15, 40);
  ASSERT_EQ(p.code, 0);
  ASSERT_GT(p.count, 0);
  for (int i = 0; i < p.count; ++i) {
    SCOPED_TRACE(i);
    expectPair(p.at(i), t1, t2, q, 25, 15, 40);
  }
}

TEST(ClothoidArcPairs, ACircleTouchingTheCentresParallelGivesOnePairByHand) {
  // Circle of radius 10 centred 40 (= 10 + d2) above the left pair's centre line: one place, with the arc's
  // centre straight below the circle's. The clothoid's end tangent has turned tau = d1 / (2 d2), so the
  // arc turns from the angle tau - pi/2 to pi/2: lambda = d2 (pi - tau).
  const double d1 = 20, d2 = 30, tau = d1 / (2 * d2);
  Spiral s;
  s.k1 = 1 / d2;
  s.L = d1;
  const P2 m = s.centre(d1);
  const P2 q{7, m.y + 40};
  const Pairs p = pairs({0, 0}, {1, 0}, q, 10, d1, d2);
  ASSERT_EQ(p.code, 0);
  ASSERT_EQ(p.count, 1);
  EXPECT_TRUE(expectPair(p.at(0), {0, 0}, {1, 0}, q, 10, d1, d2));
  EXPECT_NEAR(p.at(0)[3], 7 - m.x, kTol);  // the clothoid starts m.x before the circle's centre
  expectSame({p.at(0)[9], p.at(0)[10]}, {7, m.y + 30}, "contact below the circle's centre");
  EXPECT_NEAR(p.at(0)[14], d2 * (kPi - tau), 1e-9);
}

TEST(ClothoidArcPairs, NoPairCapacityAndBadArguments) {
  // A small circle far above the tangent: out of reach of every arc.
  const Pairs none = pairs({0, 0}, {1, 0}, {0, 200}, 10, 20, 30);
  EXPECT_EQ(none.code, -2);
  EXPECT_TRUE(none.untouched());
  // Six pairs do not fit five places; they fit six.
  const Pairs full = pairs({0, 0}, {1, 0}, {0, 60}, 100, 20, 30, 5);
  EXPECT_EQ(full.code, -3);
  EXPECT_TRUE(full.untouched());
  EXPECT_EQ(pairs({0, 0}, {1, 0}, {0, 60}, 100, 20, 30, 6).code, 0);
  const double nan = std::nan("");
  struct Case {
    P2 t2;
    double r, d1, d2;
    int capacity;
  };
  for (const Case& k :
       {Case{{0, 0}, 100, 20, 30, 20}, Case{{1, 0}, 0, 20, 30, 20}, Case{{1, 0}, -5, 20, 30, 20},
        Case{{1, 0}, 100, 0, 30, 20}, Case{{1, 0}, 100, 20, -30, 20}, Case{{1, 0}, 100, 20, 1e20, 20},
        Case{{1, 0}, nan, 20, 30, 20}, Case{{nan, 0}, 100, 20, 30, 20}, Case{{1, 0}, 100, 20, 30, -1}}) {
    const Pairs p = pairs({0, 0}, k.t2, {0, 60}, k.r, k.d1, k.d2, k.capacity);
    EXPECT_EQ(p.code, -1) << k.r << " " << k.d1 << " " << k.d2 << " " << k.capacity;
    EXPECT_TRUE(p.untouched());
  }
  double v[10] = {0, 0, 1, 0, 0, 60, 100, 20, 30, 1e-10};
  double rec[kRecord];
  int capacity = 10;
  EXPECT_EQ(RV_JC_RA41(v, v + 1, v + 2, v + 3, v + 4, v + 5, v + 6, v + 7, v + 8, rec, nullptr, &capacity, v + 9), -1);
}

}  // namespace engine_clothoid_arc_pair_tests
