#include "RvPredicates.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace rv::engine {
namespace predicates_exact {

// The predicates decide in three stages. A floating-point evaluation with a certified error bound settles
// almost every call. When it cannot, the coordinate differences are formed exactly as two-component sums;
// if their rounding errors are all zero (integer or grid coordinates, cocircular lattices) the determinant
// of the rounded differences is already the exact one and is evaluated in short expansion arithmetic.
// Otherwise the whole determinant is evaluated exactly from the two-component differences. Every
// expansion lives in a fixed-size array on the stack: no call allocates.

constexpr double kEps = 1.1102230246251565e-16; // 2^-53, half a unit in the last place of 1
constexpr double kOrientBound = (3.0 + 16.0 * kEps) * kEps;
constexpr double kInCircleBound = (10.0 + 96.0 * kEps) * kEps;

// A sum of at most N doubles that do not overlap, in increasing magnitude, zeros left out; n == 0 is zero.
template <int N>
struct Expansion {
    double v[N];
    int n = 0;

    double estimate() const { return n > 0 ? v[n - 1] : 0.0; }
    void push(double x)
    {
        if (x != 0.0)
            v[n++] = x;
    }
};

inline void twoSum(double a, double b, double& x, double& y)
{
    x = a + b;
    const double bv = x - a;
    const double av = x - bv;
    y = (a - av) + (b - bv);
}

inline void fastTwoSum(double a, double b, double& x, double& y)
{
    x = a + b;
    y = b - (x - a);
}

inline void twoDiff(double a, double b, double& x, double& y)
{
    x = a - b;
    const double bv = a - x;
    const double av = x + bv;
    y = (a - av) + (bv - b);
}

inline void twoProduct(double a, double b, double& x, double& y)
{
    x = a * b;
    y = std::fma(a, b, -x);
}

// h = e + f: the two sequences merged by magnitude and accumulated with exact two-sums (fast expansion
// sum with zero elimination; exact under round-to-nearest-even). h may hold en + fn components.
int addRaw(const double* e, int en, const double* f, int fn, double* h)
{
    int i = 0, j = 0, k = 0;
    auto next = [&]() { return (j >= fn || (i < en && std::fabs(e[i]) < std::fabs(f[j]))) ? e[i++] : f[j++]; };
    if (en + fn == 0)
        return 0;
    double q = next();
    while (i < en || j < fn) {
        double sum, tail;
        twoSum(q, next(), sum, tail);
        if (tail != 0.0)
            h[k++] = tail;
        q = sum;
    }
    if (q != 0.0)
        h[k++] = q;
    return k;
}

// h = e * b (scale expansion with zero elimination). h may hold 2 * en components.
int scaleRaw(const double* e, int en, double b, double* h)
{
    if (en == 0 || b == 0.0)
        return 0;
    int k = 0;
    double q, tail;
    twoProduct(e[0], b, q, tail);
    if (tail != 0.0)
        h[k++] = tail;
    for (int i = 1; i < en; ++i) {
        double hi, lo, s;
        twoProduct(e[i], b, hi, lo);
        twoSum(q, lo, s, tail);
        if (tail != 0.0)
            h[k++] = tail;
        fastTwoSum(hi, s, q, tail);
        if (tail != 0.0)
            h[k++] = tail;
    }
    if (q != 0.0)
        h[k++] = q;
    return k;
}

template <int A, int B>
Expansion<A + B> operator+(const Expansion<A>& e, const Expansion<B>& f)
{
    Expansion<A + B> h;
    h.n = addRaw(e.v, e.n, f.v, f.n, h.v);
    return h;
}

template <int A>
Expansion<A> operator-(Expansion<A> e)
{
    for (int i = 0; i < e.n; ++i)
        e.v[i] = -e.v[i];
    return e;
}

template <int A, int B>
Expansion<A + B> operator-(const Expansion<A>& e, const Expansion<B>& f)
{
    return e + (-f);
}

// e * f as the sum of e scaled by each component of f, accumulated in two alternating buffers.
template <int A, int B>
Expansion<2 * A * B> operator*(const Expansion<A>& e, const Expansion<B>& f)
{
    Expansion<2 * A * B> acc;
    if (e.n == 0 || f.n == 0)
        return acc;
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
        for (int i = 0; i < n; ++i)
            acc.v[i] = from[i];
    acc.n = n;
    return acc;
}

Expansion<1> oneTerm(double x)
{
    Expansion<1> e{};
    e.push(x);
    return e;
}

Expansion<2> exactDifference(double a, double b)
{
    double x, y;
    twoDiff(a, b, x, y);
    Expansion<2> e;
    e.push(y);
    e.push(x);
    return e;
}

// The determinants written once over the differences, exact for any expansion length.
template <int N>
double orientOf(const Expansion<N>& acx, const Expansion<N>& acy, const Expansion<N>& bcx, const Expansion<N>& bcy)
{
    return (acx * bcy - acy * bcx).estimate();
}

template <int N>
double incircleOf(const Expansion<N>& adx, const Expansion<N>& ady, const Expansion<N>& bdx, const Expansion<N>& bdy,
                  const Expansion<N>& cdx, const Expansion<N>& cdy)
{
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
bool scaleToSmallIntegers(const double (&d)[Count], int bits, double (&scaled)[Count])
{
    double largest = 0.0;
    for (double v : d)
        largest = std::fmax(largest, std::fabs(v));
    if (largest == 0.0) {
        for (double& v : scaled)
            v = 0.0;
        return true;
    }
    constexpr int kBias = 1023;
    constexpr int kMantissaBits = 52;
    const int biased = static_cast<int>((std::bit_cast<uint64_t>(largest) >> kMantissaBits) & 0x7ff);
    if (biased == 0 || biased == 0x7ff)
        return false; // subnormal or not finite
    // largest < 2^(biased - kBias + 1): scale by 2^(bits - that exponent).
    const int power = bits - (biased - kBias + 1);
    if (power + kBias <= 0 || power + kBias >= 0x7ff)
        return false;
    const double unit = std::bit_cast<double>(static_cast<uint64_t>(power + kBias) << kMantissaBits);
    const double limit = static_cast<double>(int64_t{1} << bits);
    for (int i = 0; i < Count; ++i) {
        const double v = d[i] * unit;
        if (!(std::fabs(v) < limit))
            return false; // not a number
        const double whole = static_cast<double>(static_cast<int64_t>(v));
        if (v != whole || (v == 0.0 && d[i] != 0.0))
            return false; // a fraction of the unit, or so small that the scaling lost it
        scaled[i] = v;
    }
    return true;
}

// Differences of at most 26 bits: each product below 2^52, their difference below 2^53.
constexpr int kOrientGridBits = 26;
// Differences of at most 12 bits: lifts and minors below 2^25, each term below 2^50, the sum below 2^52.
constexpr int kInCircleGridBits = 12;

double orientExact(double ax, double ay, double bx, double by, double cx, double cy)
{
    const Expansion<2> acx = exactDifference(ax, cx), acy = exactDifference(ay, cy);
    const Expansion<2> bcx = exactDifference(bx, cx), bcy = exactDifference(by, cy);
    if (acx.n <= 1 && acy.n <= 1 && bcx.n <= 1 && bcy.n <= 1) {
        // Collinear lattice points, the common case here, are settled without expansions.
        const double d[4] = {acx.estimate(), acy.estimate(), bcx.estimate(), bcy.estimate()};
        double g[4];
        if (scaleToSmallIntegers(d, kOrientGridBits, g) && g[0] * g[3] - g[1] * g[2] == 0.0)
            return 0.0;
        return orientOf(oneTerm(acx.estimate()), oneTerm(acy.estimate()), oneTerm(bcx.estimate()),
                        oneTerm(bcy.estimate()));
    }
    return orientOf(acx, acy, bcx, bcy);
}

double incircleExact(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy)
{
    const Expansion<2> adx = exactDifference(ax, dx), ady = exactDifference(ay, dy);
    const Expansion<2> bdx = exactDifference(bx, dx), bdy = exactDifference(by, dy);
    const Expansion<2> cdx = exactDifference(cx, dx), cdy = exactDifference(cy, dy);
    const bool roundedAreExact = adx.n <= 1 && ady.n <= 1 && bdx.n <= 1 && bdy.n <= 1 && cdx.n <= 1 && cdy.n <= 1;
    if (roundedAreExact) {
        // Cocircular lattice points, the common case here, are settled without expansions.
        const double d[6] = {adx.estimate(), ady.estimate(), bdx.estimate(),
                             bdy.estimate(), cdx.estimate(), cdy.estimate()};
        double g[6];
        if (scaleToSmallIntegers(d, kInCircleGridBits, g)) {
            const double alift = g[0] * g[0] + g[1] * g[1];
            const double blift = g[2] * g[2] + g[3] * g[3];
            const double clift = g[4] * g[4] + g[5] * g[5];
            const double det = alift * (g[2] * g[5] - g[4] * g[3]) + blift * (g[4] * g[1] - g[0] * g[5]) +
                               clift * (g[0] * g[3] - g[2] * g[1]);
            if (det == 0.0)
                return 0.0;
        }
        return incircleOf(oneTerm(adx.estimate()), oneTerm(ady.estimate()), oneTerm(bdx.estimate()),
                          oneTerm(bdy.estimate()), oneTerm(cdx.estimate()), oneTerm(cdy.estimate()));
    }
    return incircleOf(adx, ady, bdx, bdy, cdx, cdy);
}

} // namespace predicates_exact

using predicates_exact::incircleExact;
using predicates_exact::kInCircleBound;
using predicates_exact::kOrientBound;
using predicates_exact::orientExact;

double orient2d(double ax, double ay, double bx, double by, double cx, double cy)
{
    const double left = (ax - cx) * (by - cy);
    const double right = (ay - cy) * (bx - cx);
    const double det = left - right;
    // Terms of opposite signs (or a zero term) cannot cancel: the rounded difference has the exact sign.
    if ((left > 0.0 && right <= 0.0) || (left < 0.0 && right >= 0.0) || (left == 0.0 && right == 0.0))
        return det;
    const double bound = kOrientBound * (std::fabs(left) + std::fabs(right));
    if (det > bound || -det > bound)
        return det;
    return orientExact(ax, ay, bx, by, cx, cy);
}

double incircle(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy)
{
    const double adx = ax - dx, ady = ay - dy;
    const double bdx = bx - dx, bdy = by - dy;
    const double cdx = cx - dx, cdy = cy - dy;
    const double bdxcdy = bdx * cdy, cdxbdy = cdx * bdy;
    const double cdxady = cdx * ady, adxcdy = adx * cdy;
    const double adxbdy = adx * bdy, bdxady = bdx * ady;
    const double alift = adx * adx + ady * ady;
    const double blift = bdx * bdx + bdy * bdy;
    const double clift = cdx * cdx + cdy * cdy;
    const double det = alift * (bdxcdy - cdxbdy) + blift * (cdxady - adxcdy) + clift * (adxbdy - bdxady);
    const double permanent = (std::fabs(bdxcdy) + std::fabs(cdxbdy)) * alift +
                             (std::fabs(cdxady) + std::fabs(adxcdy)) * blift +
                             (std::fabs(adxbdy) + std::fabs(bdxady)) * clift;
    const double bound = kInCircleBound * permanent;
    if (det > bound || -det > bound)
        return det;
    return incircleExact(ax, ay, bx, by, cx, cy, dx, dy);
}

} // namespace rv::engine
