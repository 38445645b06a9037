// The orientation and in-circle predicates against exact integer arithmetic: every double is an integer
// multiple of a common power of two, so the determinants are evaluated exactly on big integers.
// The predicates are internal to the engine library, so their source is compiled into this test.
#include "../../src/surface/RvPredicates.cpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace engine_predicate_tests {

// A signed big integer in base 2^32, just enough for sums, differences and products.
struct BigInt {
  bool negative = false;
  std::vector<uint32_t> mag;  // least significant limb first, no leading zero limbs

  void trim() {
    while (!mag.empty() && mag.back() == 0) mag.pop_back();
    if (mag.empty()) negative = false;
  }
  int sign() const { return mag.empty() ? 0 : (negative ? -1 : 1); }
};

int compareMagnitude(const BigInt& a, const BigInt& b) {
  if (a.mag.size() != b.mag.size()) return a.mag.size() < b.mag.size() ? -1 : 1;
  for (size_t i = a.mag.size(); i-- > 0;)
    if (a.mag[i] != b.mag[i]) return a.mag[i] < b.mag[i] ? -1 : 1;
  return 0;
}

BigInt addMagnitudes(const BigInt& a, const BigInt& b, bool negative) {
  BigInt r;
  r.negative = negative;
  uint64_t carry = 0;
  for (size_t i = 0; i < std::max(a.mag.size(), b.mag.size()) || carry; ++i) {
    uint64_t s = carry;
    if (i < a.mag.size()) s += a.mag[i];
    if (i < b.mag.size()) s += b.mag[i];
    r.mag.push_back(static_cast<uint32_t>(s));
    carry = s >> 32;
  }
  r.trim();
  return r;
}

// |a| - |b| for |a| >= |b|.
BigInt subtractMagnitudes(const BigInt& a, const BigInt& b, bool negative) {
  BigInt r;
  r.negative = negative;
  int64_t borrow = 0;
  for (size_t i = 0; i < a.mag.size(); ++i) {
    int64_t d = static_cast<int64_t>(a.mag[i]) - borrow - (i < b.mag.size() ? b.mag[i] : 0);
    borrow = d < 0 ? 1 : 0;
    if (d < 0) d += int64_t{1} << 32;
    r.mag.push_back(static_cast<uint32_t>(d));
  }
  r.trim();
  return r;
}

BigInt operator+(const BigInt& a, const BigInt& b) {
  if (a.negative == b.negative) return addMagnitudes(a, b, a.negative);
  if (compareMagnitude(a, b) >= 0) return subtractMagnitudes(a, b, a.negative);
  return subtractMagnitudes(b, a, b.negative);
}

BigInt operator-(BigInt a) {
  a.negative = !a.negative;
  a.trim();
  return a;
}

BigInt operator-(const BigInt& a, const BigInt& b) { return a + (-b); }

BigInt operator*(const BigInt& a, const BigInt& b) {
  BigInt r;
  r.mag.assign(a.mag.size() + b.mag.size() + 1, 0);
  for (size_t i = 0; i < a.mag.size(); ++i) {
    uint64_t carry = 0;
    for (size_t j = 0; j < b.mag.size() || carry; ++j) {
      const uint64_t cur = r.mag[i + j] + carry + (j < b.mag.size() ? uint64_t{a.mag[i]} * b.mag[j] : 0);
      r.mag[i + j] = static_cast<uint32_t>(cur);
      carry = cur >> 32;
    }
  }
  r.negative = a.negative != b.negative;
  r.trim();
  return r;
}

// x as an integer count of units 2^kUnitExponent (every finite double of moderate size is one).
constexpr int kUnitExponent = -1200;  // below the smallest subnormal

BigInt exactInteger(double x) {
  BigInt r;
  if (x == 0.0) return r;
  int e = 0;
  const double m = std::frexp(std::fabs(x), &e);
  const auto mantissa = static_cast<uint64_t>(std::ldexp(m, 53));  // x = mantissa * 2^(e - 53)
  const int shift = e - 53 - kUnitExponent;
  r.mag.assign(static_cast<size_t>(shift / 32) + 3, 0);
  const int limb = shift / 32, bit = shift % 32;
  const unsigned __int128 v = static_cast<unsigned __int128>(mantissa) << bit;
  for (int k = 0; k < 3; ++k) r.mag[static_cast<size_t>(limb + k)] = static_cast<uint32_t>(v >> (32 * k));
  r.negative = x < 0;
  r.trim();
  return r;
}

struct Pt {
  double x, y;
};

int referenceOrient(Pt a, Pt b, Pt c) {
  const BigInt acx = exactInteger(a.x) - exactInteger(c.x), acy = exactInteger(a.y) - exactInteger(c.y);
  const BigInt bcx = exactInteger(b.x) - exactInteger(c.x), bcy = exactInteger(b.y) - exactInteger(c.y);
  return (acx * bcy - acy * bcx).sign();
}

int referenceIncircle(Pt a, Pt b, Pt c, Pt d) {
  const BigInt adx = exactInteger(a.x) - exactInteger(d.x), ady = exactInteger(a.y) - exactInteger(d.y);
  const BigInt bdx = exactInteger(b.x) - exactInteger(d.x), bdy = exactInteger(b.y) - exactInteger(d.y);
  const BigInt cdx = exactInteger(c.x) - exactInteger(d.x), cdy = exactInteger(c.y) - exactInteger(d.y);
  const BigInt alift = adx * adx + ady * ady, blift = bdx * bdx + bdy * bdy, clift = cdx * cdx + cdy * cdy;
  return (alift * (bdx * cdy - cdx * bdy) + blift * (cdx * ady - adx * cdy) + clift * (adx * bdy - bdx * ady)).sign();
}

int signOf(double v) { return (v > 0) - (v < 0); }

int orientSign(Pt a, Pt b, Pt c) { return signOf(rv::engine::orient2d(a.x, a.y, b.x, b.y, c.x, c.y)); }

int incircleSign(Pt a, Pt b, Pt c, Pt d) {
  return signOf(rv::engine::incircle(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y));
}

double ulpsFrom(double x, int n) {
  for (int i = 0; i < std::abs(n); ++i) x = std::nextafter(x, n > 0 ? INFINITY : -INFINITY);
  return x;
}

TEST(Predicates, ReferenceArithmeticAgreesWithHandWorkedDeterminants) {
  EXPECT_EQ(referenceOrient({0, 0}, {1, 0}, {0, 1}), 1);
  EXPECT_EQ(referenceOrient({0, 0}, {0, 1}, {1, 0}), -1);
  EXPECT_EQ(referenceOrient({0.1, 0.1}, {0.7, 0.7}, {3.3, 3.3}), 0);
  // Unit circle through (1,0), (0,1), (-1,0): the origin is inside, (0,-1) on it, (2,0) outside.
  EXPECT_EQ(referenceIncircle({1, 0}, {0, 1}, {-1, 0}, {0, 0}), 1);
  EXPECT_EQ(referenceIncircle({1, 0}, {0, 1}, {-1, 0}, {0, -1}), 0);
  EXPECT_EQ(referenceIncircle({1, 0}, {0, 1}, {-1, 0}, {2, 0}), -1);
}

TEST(Predicates, PointsOneUlpOffALineHaveTheExactSide) {
  // Every (x, x) lies exactly on the diagonal; moving y one unit in the last place up puts the point to
  // the left of the upward diagonal, down to its right. The coordinates mix magnitudes, so the
  // differences are not exact in floating point.
  const double xs[] = {0.1, 0.7, 1.0 / 3.0, 12345.678, 1e-7, 3e9 / 7.0};
  for (double ax : xs)
    for (double bx : xs)
      for (double cx : xs) {
        if (ax >= bx) continue;
        const Pt a{ax, ax}, b{bx, bx};
        EXPECT_EQ(orientSign(a, b, {cx, cx}), 0) << ax << ' ' << bx << ' ' << cx;
        EXPECT_EQ(orientSign(a, b, {cx, ulpsFrom(cx, 1)}), 1) << ax << ' ' << bx << ' ' << cx;
        EXPECT_EQ(orientSign(a, b, {cx, ulpsFrom(cx, -1)}), -1) << ax << ' ' << bx << ' ' << cx;
        EXPECT_EQ(orientSign(b, a, {cx, ulpsFrom(cx, 1)}), -1) << ax << ' ' << bx << ' ' << cx;
      }
  // The line y = 2x + 0.5 with dyadic x is exact too; far from the origin the filter cannot decide.
  for (double x : {1e6 + 0.25, 1e6 + 0.5, 2e6 + 0.75}) {
    const Pt a{1e6, 2e6 + 0.5}, b{3e6, 6e6 + 0.5};
    EXPECT_EQ(orientSign(a, b, {x, 2 * x + 0.5}), 0);
    EXPECT_EQ(orientSign(a, b, {x, ulpsFrom(2 * x + 0.5, 1)}), 1);
    EXPECT_EQ(orientSign(a, b, {ulpsFrom(x, 1), 2 * x + 0.5}), -1);
  }
}

TEST(Predicates, CocircularLatticePointsAreOnTheCircle) {
  // Lattice points on x^2 + y^2 = 25 and 65^2, scaled by powers of two and moved far from the origin:
  // any four are cocircular, exactly.
  const std::vector<Pt> circle5 = {{5, 0},  {4, 3},   {3, 4},   {0, 5},  {-3, 4}, {-4, 3},
                                   {-5, 0}, {-4, -3}, {-3, -4}, {0, -5}, {3, -4}, {4, -3}};
  const std::vector<Pt> circle65 = {{65, 0},  {63, 16},  {60, 25},  {56, 33},   {52, 39},
                                    {39, 52}, {33, -56}, {-25, 60}, {-16, -63}, {0, -65}};
  struct Frame {
    double scale, ox, oy;
  };
  for (const auto& pts : {circle5, circle65})
    for (const Frame f :
         {Frame{1, 0, 0}, Frame{0.125, 1e6, -3e6}, Frame{1024, 4.5e9, 2.25e9}, Frame{std::ldexp(1.0, -40), 7.0, 11.0}})
      for (size_t i = 0; i + 3 < pts.size(); ++i) {
        auto at = [&](size_t k) { return Pt{f.ox + f.scale * pts[k].x, f.oy + f.scale * pts[k].y}; };
        const Pt a = at(i), b = at(i + 1), c = at(i + 2), d = at(i + 3);
        EXPECT_EQ(incircleSign(a, b, c, d), 0) << i << " scale " << f.scale;
        const Pt inside{d.x - (d.x - f.ox) / 1024, d.y - (d.y - f.oy) / 1024};
        EXPECT_EQ(incircleSign(a, b, c, inside), referenceIncircle(a, b, c, inside));
        // One unit in the last place along the larger coordinate (a zero one would step into
        // subnormal numbers, whose squares underflow).
        const Pt moved = std::fabs(d.x) >= std::fabs(d.y) ? Pt{ulpsFrom(d.x, 1), d.y} : Pt{d.x, ulpsFrom(d.y, 1)};
        EXPECT_EQ(incircleSign(a, b, c, moved), referenceIncircle(a, b, c, moved));
        EXPECT_NE(referenceIncircle(a, b, c, moved), 0);
      }
}

TEST(Predicates, LatticeCasesOnBothSidesOfThePlainArithmeticWidth) {
  // Integer differences of up to 12 bits (in-circle) or 26 bits (orientation) are decided in plain
  // floating point, wider ones by expansions: on either side of those widths, in integer and in
  // scaled frames, cocircular and collinear lattice points give zero and one unit off gives the
  // sign of exact integer arithmetic.
  struct Case {
    double k;     // the 3-4-5 circle scaled by k: differences up to 10 k
    double line;  // collinear points 0, line and 2 line apart along (1, 3): differences up to 6 line
  };
  const Case cases[] = {{409, 11184809}, {410, 11184812}, {1, 1}, {4096, 1 << 24}, {1000.5, 11184810.5}};
  struct Frame {
    double scale, ox, oy;
  };
  for (const Case c : cases)
    for (const Frame f : {Frame{1, 0, 0}, Frame{0.25, 1e6, -3e6}, Frame{std::ldexp(1.0, -30), 5.0, 9.0}}) {
      auto at = [&](double x, double y) { return Pt{f.ox + f.scale * x, f.oy + f.scale * y}; };
      const Pt a = at(5 * c.k, 0), b = at(4 * c.k, 3 * c.k), cc = at(0, 5 * c.k), d = at(-3 * c.k, -4 * c.k);
      EXPECT_EQ(incircleSign(a, b, cc, d), 0) << c.k << " scale " << f.scale;
      for (const Pt moved : {at(-3 * c.k + 1, -4 * c.k), at(-3 * c.k, -4 * c.k - 1), at(-3 * c.k + 0.5, -4 * c.k)})
        EXPECT_EQ(incircleSign(a, b, cc, moved), referenceIncircle(a, b, cc, moved)) << c.k;
      const Pt p = at(0, 0), q = at(c.line, 3 * c.line), r = at(2 * c.line, 6 * c.line);
      EXPECT_EQ(orientSign(p, q, r), 0) << c.line << " scale " << f.scale;
      for (const Pt moved :
           {at(2 * c.line + 1, 6 * c.line), at(2 * c.line, 6 * c.line - 1), at(2 * c.line, 6 * c.line + 0.5)}) {
        EXPECT_EQ(orientSign(p, q, moved), referenceOrient(p, q, moved)) << c.line;
        EXPECT_NE(referenceOrient(p, q, moved), 0);
      }
    }
}

TEST(Predicates, NearDegenerateCasesMatchExactIntegerArithmetic) {
  // Points a few units in the last place from collinear and cocircular positions, in frames whose
  // offsets are not dyadic, so the exact path sees differences with rounding tails.
  std::mt19937_64 gen(20240611);
  std::uniform_int_distribution<int> nudge(-3, 3);
  std::uniform_real_distribution<double> angle(0.0, 6.283185307179586);
  for (int trial = 0; trial < 1000; ++trial) {
    const double ox = trial % 3 == 0 ? 0.1 : (trial % 3 == 1 ? 12345.6789 : 1e-5);
    const double r = trial % 2 == 0 ? 1.0 : 1e-3;
    Pt p[4];
    for (Pt& q : p) {
      const double t = angle(gen);
      q = {ulpsFrom(ox + r * std::cos(t), nudge(gen)), ulpsFrom(ox + r * std::sin(t), nudge(gen))};
    }
    ASSERT_EQ(incircleSign(p[0], p[1], p[2], p[3]), referenceIncircle(p[0], p[1], p[2], p[3])) << trial;
    const double s = static_cast<double>(trial % 7) / 7.0;
    const Pt onLine{ulpsFrom(p[0].x + s * (p[1].x - p[0].x), nudge(gen)),
                    ulpsFrom(p[0].y + s * (p[1].y - p[0].y), nudge(gen))};
    ASSERT_EQ(orientSign(p[0], p[1], onLine), referenceOrient(p[0], p[1], onLine)) << trial;
  }
}

// Coordinates of a grid whose spacing is no binary fraction, as surveyed grids and the benchmarks' bowl
// have: (i - 500) * 224 / 1000, each rounded once.
double roundedGridCoordinate(int i) { return (i - 500.0) * 224.0 / 1000.0; }

TEST(Predicates, RectangleCornersAndMirroredPairsAreOnOneCircleWhateverTheirRounding) {
  // The corners of a rectangle with sides along the axes lie on one circle, and so do two pairs of
  // points mirrored in one vertical line: whatever the coordinates' rounding, in every order of the
  // four points. One corner moved by a unit in the last place gives the sign of exact arithmetic.
  const double xs[] = {0.1, 1.0 / 3.0, 12345.678, roundedGridCoordinate(517), roundedGridCoordinate(731)};
  const double ys[] = {0.7, 2.0 / 7.0, -45.6, roundedGridCoordinate(3), roundedGridCoordinate(498)};
  for (double x0 : xs)
    for (double x1 : xs)
      for (double y0 : ys)
        for (double y1 : ys) {
          if (x0 >= x1 || y0 >= y1) continue;
          std::vector<Pt> corners = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
          std::sort(corners.begin(), corners.end(), [](Pt a, Pt b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
          do {
            EXPECT_EQ(incircleSign(corners[0], corners[1], corners[2], corners[3]), 0)
                << x0 << ' ' << x1 << ' ' << y0 << ' ' << y1;
          } while (std::next_permutation(corners.begin(), corners.end(),
                                         [](Pt a, Pt b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }));
          const Pt a{x0, y0}, b{x1, y0}, c{x1, y1};
          for (const Pt moved : {Pt{ulpsFrom(x0, 1), y1}, Pt{x0, ulpsFrom(y1, -1)}, Pt{ulpsFrom(x0, -2), y1}}) {
            EXPECT_EQ(incircleSign(a, b, c, moved), referenceIncircle(a, b, c, moved));
            EXPECT_NE(referenceIncircle(a, b, c, moved), 0);
          }
        }
  for (int i : {501, 510, 560, 700})
    for (int k : {1, 3, 40})
      for (int j : {2, 250, 499}) {
        const double a = roundedGridCoordinate(i), b = roundedGridCoordinate(i + k);
        const double y0 = roundedGridCoordinate(j), y1 = roundedGridCoordinate(j + k + 1);
        const Pt p{-a, y0}, q{a, y0}, r{b, y1}, s{-b, y1};
        EXPECT_EQ(incircleSign(p, q, r, s), 0) << i << ' ' << k << ' ' << j;
        EXPECT_EQ(incircleSign(q, r, s, p), 0) << i << ' ' << k << ' ' << j;
        const Pt moved{ulpsFrom(-b, 1), y1};
        EXPECT_EQ(incircleSign(p, q, r, moved), referenceIncircle(p, q, r, moved));
        EXPECT_NE(referenceIncircle(p, q, r, moved), 0);
      }
}

TEST(Predicates, PointsOfARoundedGridMatchExactIntegerArithmetic) {
  // Four points of the grid near one another and far apart, most of them a rounding from one circle
  // (their cells' circles, the circles of mirrored pairs, long thin triangles along rows), so that the
  // filter in double leaves them to the later stages.
  std::mt19937_64 gen(20261230);
  std::uniform_int_distribution<int> near(-3, 3), far(-400, 400);
  for (int trial = 0; trial < 3000; ++trial) {
    const bool wide = trial % 4 == 0;
    const int i = 500 + far(gen), j = 500 + far(gen);
    Pt p[4];
    for (int k = 0; k < 4; ++k) {
      const int di = wide ? far(gen) : near(gen), dj = wide ? far(gen) : near(gen);
      // Mirrored points now and then, to meet the circles that symmetry puts them on.
      const int ii = trial % 3 == 0 && k >= 2 ? 1000 - (i + di) : i + di;
      p[k] = {roundedGridCoordinate(ii), roundedGridCoordinate(j + dj)};
    }
    ASSERT_EQ(incircleSign(p[0], p[1], p[2], p[3]), referenceIncircle(p[0], p[1], p[2], p[3])) << trial;
  }
}

TEST(Predicates, SignsFollowPermutationsAndLargeValuesStayFinite) {
  const Pt a{0.3, 0.1}, b{0.9, 0.2}, c{0.4, 0.8}, d{0.5, 0.35};
  EXPECT_EQ(incircleSign(a, b, c, d), 1);
  EXPECT_EQ(incircleSign(b, a, c, d), -1);
  EXPECT_EQ(incircleSign(b, c, a, d), 1);
  EXPECT_EQ(orientSign({1e150, 1e150}, {3e150, 3e150}, {2e150, 2e150}), 0);
  EXPECT_EQ(orientSign({0, 0}, {std::ldexp(1.0, -400), 0}, {0, std::ldexp(1.0, -400)}), 1);
}

}  // namespace engine_predicate_tests
