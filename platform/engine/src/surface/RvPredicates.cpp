#include "RvPredicates.h"

#include <cmath>
#include <vector>

namespace rv::engine {
namespace {

// An expansion: a sum of non-overlapping doubles in increasing magnitude, zeros eliminated.
using Expansion = std::vector<double>;

constexpr double kEps = 1.1102230246251565e-16; // 2^-53
constexpr double kOrientBound = (3.0 + 16.0 * kEps) * kEps;
constexpr double kInCircleBound = (10.0 + 96.0 * kEps) * kEps;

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

Expansion difference(double a, double b)
{
    double x, y;
    twoDiff(a, b, x, y);
    Expansion e;
    if (y != 0.0)
        e.push_back(y);
    if (x != 0.0 || e.empty())
        e.push_back(x);
    return e;
}

Expansion sum(const Expansion& e, const Expansion& f)
{
    // Merge by magnitude, then accumulate with exact two-sums (the fast expansion sum).
    Expansion g;
    g.reserve(e.size() + f.size());
    size_t i = 0, j = 0;
    while (i < e.size() && j < f.size())
        g.push_back(std::fabs(e[i]) < std::fabs(f[j]) ? e[i++] : f[j++]);
    while (i < e.size())
        g.push_back(e[i++]);
    while (j < f.size())
        g.push_back(f[j++]);
    Expansion h;
    if (g.empty())
        return Expansion{0.0};
    double q = g[0];
    for (size_t k = 1; k < g.size(); ++k) {
        double qn, hh;
        twoSum(q, g[k], qn, hh);
        if (hh != 0.0)
            h.push_back(hh);
        q = qn;
    }
    if (q != 0.0 || h.empty())
        h.push_back(q);
    return h;
}

Expansion scale(const Expansion& e, double b)
{
    Expansion h;
    double q, hh;
    twoProduct(e[0], b, q, hh);
    if (hh != 0.0)
        h.push_back(hh);
    for (size_t i = 1; i < e.size(); ++i) {
        double p1, p0, s;
        twoProduct(e[i], b, p1, p0);
        twoSum(q, p0, s, hh);
        if (hh != 0.0)
            h.push_back(hh);
        fastTwoSum(p1, s, q, hh);
        if (hh != 0.0)
            h.push_back(hh);
    }
    if (q != 0.0 || h.empty())
        h.push_back(q);
    return h;
}

Expansion product(const Expansion& e, const Expansion& f)
{
    Expansion acc{0.0};
    for (double c : f)
        acc = sum(acc, scale(e, c));
    return acc;
}

Expansion negate(Expansion e)
{
    for (double& v : e)
        v = -v;
    return e;
}

double orientExact(double ax, double ay, double bx, double by, double cx, double cy)
{
    const Expansion acx = difference(ax, cx), bcy = difference(by, cy);
    const Expansion acy = difference(ay, cy), bcx = difference(bx, cx);
    const Expansion det = sum(product(acx, bcy), negate(product(acy, bcx)));
    return det.back();
}

double incircleExact(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy)
{
    const Expansion adx = difference(ax, dx), ady = difference(ay, dy);
    const Expansion bdx = difference(bx, dx), bdy = difference(by, dy);
    const Expansion cdx = difference(cx, dx), cdy = difference(cy, dy);
    const Expansion alift = sum(product(adx, adx), product(ady, ady));
    const Expansion blift = sum(product(bdx, bdx), product(bdy, bdy));
    const Expansion clift = sum(product(cdx, cdx), product(cdy, cdy));
    const Expansion bc = sum(product(bdx, cdy), negate(product(cdx, bdy)));
    const Expansion ca = sum(product(cdx, ady), negate(product(adx, cdy)));
    const Expansion ab = sum(product(adx, bdy), negate(product(bdx, ady)));
    const Expansion det = sum(sum(product(alift, bc), product(blift, ca)), product(clift, ab));
    return det.back();
}

} // namespace

double orient2d(double ax, double ay, double bx, double by, double cx, double cy)
{
    const double left = (ax - cx) * (by - cy);
    const double right = (ay - cy) * (bx - cx);
    const double det = left - right;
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
