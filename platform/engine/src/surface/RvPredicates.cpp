#include "RvPredicates.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace rv::engine {
namespace predicates_exact {

// The predicates decide in stages. A floating-point evaluation with a certified error bound (inline, in
// the header) settles almost every call. For the in-circle test, the four corners of an axis-parallel
// rectangle (the cells of a grid) are on one circle whatever their rounding, and the same bounded
// evaluation in long double, where that type is wider, settles nearly every other case whose points are
// not exactly on one circle. Otherwise the coordinate differences are formed exactly as two-component
// sums; if their rounding errors are all zero (integer or grid coordinates, cocircular lattices) the
// determinant of the rounded differences is already the exact one: in plain floating point when they
// are small integers in a common unit, in 256-bit integers when they are integers of up to 62 bits in
// one, else in short expansion arithmetic. Otherwise the whole
// determinant is evaluated exactly from the two-component differences. Every expansion lives in a
// fixed-size array on the stack: no call allocates.

// A sum of at most N doubles that do not overlap, in increasing magnitude, zeros left out; n == 0 is zero.
template <int N>
struct Expansion {
  double v[N];
  int n = 0;

  double estimate() const { return n > 0 ? v[n - 1] : 0.0; }
  void push(double x) {
    if (x != 0.0) v[n++] = x;
  }
};

inline void twoSum(double a, double b, double& x, double& y) {
  x = a + b;
  const double bv = x - a;
  const double av = x - bv;
  y = (a - av) + (b - bv);
}

inline void fastTwoSum(double a, double b, double& x, double& y) {
  x = a + b;
  y = b - (x - a);
}

inline void twoDiff(double a, double b, double& x, double& y) {
  x = a - b;
  const double bv = a - x;
  const double av = x + bv;
  y = (a - av) + (bv - b);
}

inline void twoProduct(double a, double b, double& x, double& y) {
  x = a * b;
  y = std::fma(a, b, -x);
}

// h = e + f: the two sequences merged by magnitude and accumulated with exact two-sums (fast expansion
// sum with zero elimination; exact under round-to-nearest-even). h may hold en + fn components.
int addRaw(const double* e, int en, const double* f, int fn, double* h) {
  int i = 0, j = 0, k = 0;
  auto next = [&]() { return (j >= fn || (i < en && std::fabs(e[i]) < std::fabs(f[j]))) ? e[i++] : f[j++]; };
  if (en + fn == 0) return 0;
  double q = next();
  while (i < en || j < fn) {
    double sum, tail;
    twoSum(q, next(), sum, tail);
    if (tail != 0.0) h[k++] = tail;
    q = sum;
  }
  if (q != 0.0) h[k++] = q;
  return k;
}

// h = e * b (scale expansion with zero elimination). h may hold 2 * en components.
int scaleRaw(const double* e, int en, double b, double* h) {
  if (en == 0 || b == 0.0) return 0;
  int k = 0;
  double q, tail;
  twoProduct(e[0], b, q, tail);
  if (tail != 0.0) h[k++] = tail;
  for (int i = 1; i < en; ++i) {
    double hi, lo, s;
    twoProduct(e[i], b, hi, lo);
    twoSum(q, lo, s, tail);
    if (tail != 0.0) h[k++] = tail;
    fastTwoSum(hi, s, q, tail);
    if (tail != 0.0) h[k++] = tail;
  }
  if (q != 0.0) h[k++] = q;
  return k;
}

template <int A, int B>
Expansion<A + B> operator+(const Expansion<A>& e, const Expansion<B>& f) {
  Expansion<A + B> h;
  h.n = addRaw(e.v, e.n, f.v, f.n, h.v);
  return h;
}

template <int A>
Expansion<A> operator-(Expansion<A> e) {
  for (int i = 0; i < e.n; ++i) e.v[i] = -e.v[i];
  return e;
}

template <int A, int B>
Expansion<A + B> operator-(const Expansion<A>& e, const Expansion<B>& f) {
  return e + (-f);
}

// e * f as the sum of e scaled by each component of f, accumulated in two alternating buffers.
template <int A, int B>
Expansion<2 * A * B> operator*(const Expansion<A>& e, const Expansion<B>& f) {
  Expansion<2 * A * B> acc;
  if (e.n == 0 || f.n == 0) return acc;
  double other[2 * A * B];
  double scaled[2 * A];
  double* from = acc.v;
  double* to = other;
  int n = 0;
  for (int i = 0; i < f.n; ++i) {
    const int sn = scaleRaw(e.v, e.n, f.v[i], scaled);
    n = addRaw(from, n, scaled, sn, to);
    double* swap = from;
    from = to;
    to = swap;
  }
  if (from != acc.v)
    for (int i = 0; i < n; ++i) acc.v[i] = from[i];
  acc.n = n;
  return acc;
}

Expansion<1> oneTerm(double x) {
  Expansion<1> e{};
  e.push(x);
  return e;
}

Expansion<2> exactDifference(double a, double b) {
  double x, y;
  twoDiff(a, b, x, y);
  Expansion<2> e;
  e.push(y);
  e.push(x);
  return e;
}

// The determinants written once over the differences, exact for any expansion length.
template <int N>
double orientOf(const Expansion<N>& acx, const Expansion<N>& acy, const Expansion<N>& bcx, const Expansion<N>& bcy) {
  return (acx * bcy - acy * bcx).estimate();
}

template <int N>
double incircleOf(const Expansion<N>& adx, const Expansion<N>& ady, const Expansion<N>& bdx, const Expansion<N>& bdy,
                  const Expansion<N>& cdx, const Expansion<N>& cdy) {
  const auto alift = adx * adx + ady * ady;
  const auto blift = bdx * bdx + bdy * bdy;
  const auto clift = cdx * cdx + cdy * cdy;
  const auto bc = bdx * cdy - cdx * bdy;
  const auto ca = cdx * ady - adx * cdy;
  const auto ab = adx * bdy - bdx * ady;
  return (alift * bc + blift * ca + clift * ab).estimate();
}

// Exact differences from points of a lattice (grid or integer coordinates) are, in a unit of a power
// of two, small integers. When every difference is an integer of at most `bits` bits in the unit that
// puts the largest just under 2^bits, the determinant is evaluated exactly in plain floating point: the
// scaled differences are written to `scaled`. False when they are not so (or the unit would leave the
// range of normal numbers); the caller then takes the expansions.
template <int Count>
bool scaleToSmallIntegers(const double (&d)[Count], int bits, double (&scaled)[Count]) {
  double largest = 0.0;
  for (double v : d) largest = std::fmax(largest, std::fabs(v));
  if (largest == 0.0) {
    for (double& v : scaled) v = 0.0;
    return true;
  }
  constexpr int kBias = 1023;
  constexpr int kMantissaBits = 52;
  const int biased = static_cast<int>((std::bit_cast<uint64_t>(largest) >> kMantissaBits) & 0x7ff);
  if (biased == 0 || biased == 0x7ff) return false;  // subnormal or not finite
  // largest < 2^(biased - kBias + 1): scale by 2^(bits - that exponent).
  const int power = bits - (biased - kBias + 1);
  if (power + kBias <= 0 || power + kBias >= 0x7ff) return false;
  const double unit = std::bit_cast<double>(static_cast<uint64_t>(power + kBias) << kMantissaBits);
  const double limit = static_cast<double>(int64_t{1} << bits);
  for (int i = 0; i < Count; ++i) {
    const double v = d[i] * unit;
    if (!(std::fabs(v) < limit)) return false;  // not a number
    const double whole = static_cast<double>(static_cast<int64_t>(v));
    if (v != whole || (v == 0.0 && d[i] != 0.0))
      return false;  // a fraction of the unit, or so small that the scaling lost it
    scaled[i] = v;
  }
  return true;
}

// Differences of at most 26 bits: each product below 2^52, their difference below 2^53.
constexpr int kOrientGridBits = 26;
// Differences of at most 12 bits: lifts and minors below 2^25, each term below 2^50, the sum below 2^52.
constexpr int kInCircleGridBits = 12;
// Differences of at most 62 bits: lifts and minors below 2^125, each term below 2^250, the sum below 2^252,
// in the 256-bit integers below.
constexpr int kInCircleWideBits = 62;

// A signed integer of 256 bits in two's complement, least significant word first: wide enough for the
// in-circle determinant of differences of kInCircleWideBits bits.
struct Int256 {
  uint64_t w[4] = {};

  // The product of two integers below 2^126 in magnitude.
  static Int256 product(__int128 a, __int128 b) {
    using U128 = unsigned __int128;
    const bool negative = (a < 0) != (b < 0);
    const U128 ua = a < 0 ? -static_cast<U128>(a) : static_cast<U128>(a);
    const U128 ub = b < 0 ? -static_cast<U128>(b) : static_cast<U128>(b);
    const auto a0 = static_cast<uint64_t>(ua), a1 = static_cast<uint64_t>(ua >> 64);
    const auto b0 = static_cast<uint64_t>(ub), b1 = static_cast<uint64_t>(ub >> 64);
    const U128 p00 = static_cast<U128>(a0) * b0, p01 = static_cast<U128>(a0) * b1;
    const U128 p10 = static_cast<U128>(a1) * b0, p11 = static_cast<U128>(a1) * b1;
    const U128 middle = (p00 >> 64) + static_cast<uint64_t>(p01) + static_cast<uint64_t>(p10);
    const U128 high = (middle >> 64) + (p01 >> 64) + (p10 >> 64) + static_cast<uint64_t>(p11);
    Int256 r;
    r.w[0] = static_cast<uint64_t>(p00);
    r.w[1] = static_cast<uint64_t>(middle);
    r.w[2] = static_cast<uint64_t>(high);
    r.w[3] = static_cast<uint64_t>(high >> 64) + static_cast<uint64_t>(p11 >> 64);
    if (negative) {
      uint64_t carry = 1;
      for (uint64_t& word : r.w) {
        word = ~word + carry;
        carry = carry != 0 && word == 0 ? 1 : 0;
      }
    }
    return r;
  }
  Int256 operator+(const Int256& o) const {
    Int256 r;
    uint64_t carry = 0;
    for (int i = 0; i < 4; ++i) {
      const uint64_t s = w[i] + o.w[i];
      const uint64_t t = s + carry;
      carry = (s < w[i] ? 1 : 0) + (t < s ? 1 : 0);
      r.w[i] = t;
    }
    return r;
  }
  int sign() const {
    if (w[3] >> 63) return -1;
    return (w[0] | w[1] | w[2] | w[3]) != 0 ? 1 : 0;
  }
};

// The in-circle determinant of integer differences of kInCircleWideBits bits (as doubles), exactly.
int incircleOfIntegers(const double (&g)[6]) {
  int64_t d[6];
  for (int i = 0; i < 6; ++i) d[i] = static_cast<int64_t>(g[i]);
  auto square = [](int64_t v) { return static_cast<__int128>(v) * v; };
  auto minor = [](int64_t a, int64_t b, int64_t c, int64_t e) {
    return static_cast<__int128>(a) * b - static_cast<__int128>(c) * e;
  };
  const __int128 alift = square(d[0]) + square(d[1]);
  const __int128 blift = square(d[2]) + square(d[3]);
  const __int128 clift = square(d[4]) + square(d[5]);
  const Int256 det = Int256::product(alift, minor(d[2], d[5], d[4], d[3])) +
                     Int256::product(blift, minor(d[4], d[1], d[0], d[5])) +
                     Int256::product(clift, minor(d[0], d[3], d[2], d[1]));
  return det.sign();
}

double orientExact(double ax, double ay, double bx, double by, double cx, double cy) {
  const Expansion<2> acx = exactDifference(ax, cx), acy = exactDifference(ay, cy);
  const Expansion<2> bcx = exactDifference(bx, cx), bcy = exactDifference(by, cy);
  if (acx.n <= 1 && acy.n <= 1 && bcx.n <= 1 && bcy.n <= 1) {
    // Collinear lattice points, the common case here, are settled without expansions.
    const double d[4] = {acx.estimate(), acy.estimate(), bcx.estimate(), bcy.estimate()};
    double g[4];
    if (scaleToSmallIntegers(d, kOrientGridBits, g) && g[0] * g[3] - g[1] * g[2] == 0.0) return 0.0;
    return orientOf(oneTerm(acx.estimate()), oneTerm(acy.estimate()), oneTerm(bcx.estimate()), oneTerm(bcy.estimate()));
  }
  return orientOf(acx, acy, bcx, bcy);
}

// Whether the four points are the corners of a rectangle with sides along the axes (two x values and
// two y values, each pair of them taken): such corners lie on one circle whatever their rounding, as the
// cells of a grid of surveyed points do.
bool axisRectangleCorners(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
  const double xs[4] = {ax, bx, cx, dx}, ys[4] = {ay, by, cy, dy};
  const double x0 = ax, y0 = ay;
  double x1 = ax, y1 = ay;
  for (int i = 1; i < 4; ++i) {
    if (xs[i] != x0) x1 = xs[i];
    if (ys[i] != y0) y1 = ys[i];
  }
  unsigned corners = 0;
  for (int i = 0; i < 4; ++i) {
    const bool left = xs[i] == x0, bottom = ys[i] == y0;
    if ((!left && xs[i] != x1) || (!bottom && ys[i] != y1)) return false;
    corners |= 1u << ((left ? 0 : 2) + (bottom ? 0 : 1));
  }
  return corners == 15u;
}

// The in-circle determinant in long double with the same certified bound as the first filter, for the
// wider unit of that type: where long double is wider than double (80 bits on x86), it decides nearly
// every case that the first filter leaves but whose points are not exactly on one circle, at a small
// fraction of the cost of the expansions. Zero when it cannot decide.
double incircleWide(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
  using Wide = long double;
  if constexpr (std::numeric_limits<Wide>::digits <= std::numeric_limits<double>::digits)
    return 0.0;  // no wider than double: nothing to gain
  const InCircleTerms<Wide> terms(ax, ay, bx, by, cx, cy, dx, dy);
  if (terms.decided(std::numeric_limits<Wide>::epsilon() / 2)) return terms.det > 0 ? 1.0 : -1.0;
  return 0.0;
}

double incircleExact(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
  if (axisRectangleCorners(ax, ay, bx, by, cx, cy, dx, dy)) return 0.0;
  if (const double wide = incircleWide(ax, ay, bx, by, cx, cy, dx, dy); wide != 0.0) return wide;
  const Expansion<2> adx = exactDifference(ax, dx), ady = exactDifference(ay, dy);
  const Expansion<2> bdx = exactDifference(bx, dx), bdy = exactDifference(by, dy);
  const Expansion<2> cdx = exactDifference(cx, dx), cdy = exactDifference(cy, dy);
  const bool roundedAreExact = adx.n <= 1 && ady.n <= 1 && bdx.n <= 1 && bdy.n <= 1 && cdx.n <= 1 && cdy.n <= 1;
  if (roundedAreExact) {
    // Lattice points, the common case here, are settled without expansions: the determinant of the
    // scaled differences is exact, and its sign is the answer's.
    const double d[6] = {adx.estimate(), ady.estimate(), bdx.estimate(),
                         bdy.estimate(), cdx.estimate(), cdy.estimate()};
    double g[6];
    if (scaleToSmallIntegers(d, kInCircleGridBits, g)) {
      const double alift = g[0] * g[0] + g[1] * g[1];
      const double blift = g[2] * g[2] + g[3] * g[3];
      const double clift = g[4] * g[4] + g[5] * g[5];
      return alift * (g[2] * g[5] - g[4] * g[3]) + blift * (g[4] * g[1] - g[0] * g[5]) +
             clift * (g[0] * g[3] - g[2] * g[1]);
    }
    if (scaleToSmallIntegers(d, kInCircleWideBits, g)) return incircleOfIntegers(g);
    return incircleOf(oneTerm(adx.estimate()), oneTerm(ady.estimate()), oneTerm(bdx.estimate()),
                      oneTerm(bdy.estimate()), oneTerm(cdx.estimate()), oneTerm(cdy.estimate()));
  }
  return incircleOf(adx, ady, bdx, bdy, cdx, cdy);
}

}  // namespace predicates_exact

}  // namespace rv::engine
