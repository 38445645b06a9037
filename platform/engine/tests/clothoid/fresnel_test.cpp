// The Fresnel integrals and the clothoid integral against values of a 40-digit evaluation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../../src/clothoid_math.h"

namespace engine_fresnel_test {

using rv::clothoid::clothoidIntegral;
using rv::clothoid::fresnel;

struct FresnelCase {
  double x;
  double c;
  double s;
};

// C(x) = int_0^x cos(pi t^2 / 2) dt, S(x) likewise with sin; every x is exact in binary except 1e-5,
// where both values are insensitive to the last bit.
const FresnelCase kFresnel[] = {
    {1e-5, 0.00001, 5.2359877559829887308e-16},
    {0.25, 0.24975915035654318346, 0.0081756002357777557781},
    {0.75, 0.69352599078713589749, 0.20887711123338357022},
    {1.0, 0.77989340037682282947, 0.43825914739035476608},
    {1.25, 0.68009074107545508367, 0.65865551163667913056},
    {1.5, 0.44526117603982153506, 0.69750496008209301308},
    {1.75, 0.32193504614953785959, 0.49938467459067455157},
    {2.5, 0.45741300964177704525, 0.61918175581959293611},
    {4.0, 0.49842603303817761553, 0.42051575424692842445},
    {7.5, 0.51601825015233634634, 0.46070123294683061084},
    {-3.0, -0.60572078929768562956, -0.4963129989673750361},
    {10.25, 0.53091345661481617631, 0.50295018069720495569},
    {1000.5, 0.50012175095081008272, 0.49970606693895421723},
    {100000.25, 0.50000031199746772913, 0.49999683223654860996},
};

TEST(Fresnel, FullPrecisionOverTheWholeRange) {
  for (const FresnelCase& k : kFresnel) {
    rv::clothoid::Fresnel f = fresnel(k.x);
    EXPECT_NEAR(f.c, k.c, 1e-13 * std::fabs(k.c)) << "C(" << k.x << ")";
    EXPECT_NEAR(f.s, k.s, 1e-13 * std::fabs(k.s)) << "S(" << k.x << ")";
  }
}

TEST(Fresnel, OddAndLimits) {
  EXPECT_EQ(fresnel(0.0).c, 0.0);
  EXPECT_EQ(fresnel(0.0).s, 0.0);
  EXPECT_EQ(fresnel(-2.0).c, -fresnel(2.0).c);
  EXPECT_EQ(fresnel(-2.0).s, -fresnel(2.0).s);
  EXPECT_EQ(fresnel(INFINITY).c, 0.5);
  EXPECT_EQ(fresnel(-INFINITY).s, -0.5);
}

// The clothoid from straight with A^2 = 1 / pi has its point at length w at (C(w), S(w)).
TEST(ClothoidIntegral, AgreesWithFresnelOnBothPaths) {
  const double pi = 3.14159265358979323846;
  for (double w : {0.25, 1.0, 2.5, 7.5, 10.25, 40.0}) {
    rv::clothoid::Vec2 p = clothoidIntegral(0.0, pi, w);
    rv::clothoid::Fresnel f = fresnel(w);
    EXPECT_NEAR(p.x, f.c, 2e-13 * w) << w;
    EXPECT_NEAR(p.y, f.s, 2e-13 * w) << w;
  }
}

// A piece of constant curvature is an arc: chord 2 sin(kh/2)/k at half the turn.
TEST(ClothoidIntegral, ArcAndBackwardPiece) {
  rv::clothoid::Vec2 p = clothoidIntegral(0.5, 0.0, 2.0);
  EXPECT_NEAR(p.x, std::sin(1.0) / 0.5, 1e-15);
  EXPECT_NEAR(p.y, (1.0 - std::cos(1.0)) / 0.5, 1e-15);
  // Behind the start with the curvature reversed: the same piece run from its other side.
  rv::clothoid::Vec2 f = clothoidIntegral(0.3, 0.2, 1.5);
  rv::clothoid::Vec2 b = clothoidIntegral(-0.3, 0.2, -1.5);
  EXPECT_NEAR(b.x, -f.x, 1e-15);
  EXPECT_NEAR(b.y, -f.y, 1e-15);
}

}  // namespace engine_fresnel_test

namespace engine_fresnel_test {

// int_0^h exp(i (k u + c u^2 / 2)) du in long double by five-point Gauss-Legendre quadrature on pieces
// over which the phase changes by at most 1/50 radian: an evaluation independent of the library's.
struct LongPoint {
  long double x;
  long double y;
};

LongPoint quadratureIntegral(long double k, long double c, long double h) {
  const long double r = std::sqrt(10.0L / 7.0L);
  const long double nodes[5] = {-std::sqrt(5.0L + 2.0L * r) / 3.0L, -std::sqrt(5.0L - 2.0L * r) / 3.0L, 0.0L,
                                std::sqrt(5.0L - 2.0L * r) / 3.0L, std::sqrt(5.0L + 2.0L * r) / 3.0L};
  const long double q = 13.0L * std::sqrt(70.0L);
  const long double weights[5] = {(322.0L - q) / 900.0L, (322.0L + q) / 900.0L, 128.0L / 225.0L, (322.0L + q) / 900.0L,
                                  (322.0L - q) / 900.0L};
  const long double maxRate = std::fabs(k) + std::fabs(c) * std::fabs(h);
  const long pieces = std::max(1L, static_cast<long>(std::ceil(maxRate * std::fabs(h) * 50.0L)));
  const long double step = h / pieces;
  LongPoint sum{0.0L, 0.0L};
  for (long j = 0; j < pieces; ++j) {
    const long double mid = step * (j + 0.5L);
    for (int n = 0; n < 5; ++n) {
      const long double u = mid + 0.5L * step * nodes[n];
      const long double phase = u * (k + 0.5L * c * u);
      sum.x += weights[n] * std::cos(phase);
      sum.y += weights[n] * std::sin(phase);
    }
  }
  return {0.5L * step * sum.x, 0.5L * step * sum.y};
}

struct SpiralCase {
  double k;     // curvature at the start
  double turn;  // signed change of the tangent angle through the piece (the piece length is 100)
};

// Spirals from straight and between radii, rising, falling and through the straight point, with turns
// from a tenth of a radian to a hundred.
TEST(ClothoidIntegral, LongTurnsAgreeWithAnIndependentQuadrature) {
  const double length = 100.0;
  const SpiralCase cases[] = {{0.0, 0.1},    {0.0, 1.0},    {0.0, 10.0},     {0.0, 100.0}, {0.0, -100.0},
                              {0.002, 10.0}, {0.05, 100.0}, {-0.05, -100.0}, {0.3, 10.0},  {-0.1, 100.0},
                              {0.08, -0.5},  {0.5, 60.0},   {0.01, 1.0},     {-0.2, 40.0}};
  for (const SpiralCase& sc : cases) {
    // turn = k L + c L^2 / 2
    const double c = 2.0 * (sc.turn - sc.k * length) / (length * length);
    for (double h : {length, 0.37 * length, -0.5 * length}) {
      const rv::clothoid::Vec2 p = clothoidIntegral(sc.k, c, h);
      const LongPoint ref = quadratureIntegral(sc.k, c, h);
      const double size = static_cast<double>(std::hypot(ref.x, ref.y));
      EXPECT_NEAR(p.x, static_cast<double>(ref.x), 1e-12 * size) << sc.k << ' ' << sc.turn << ' ' << h;
      EXPECT_NEAR(p.y, static_cast<double>(ref.y), 1e-12 * size) << sc.k << ' ' << sc.turn << ' ' << h;
    }
  }
}

}  // namespace engine_fresnel_test
