#include "SurfaceTestSupport.h"

#include <gtest/gtest.h>

using namespace rvtest;

namespace engine_clipping_tests {

// A point table of 3 values per point with room to grow, filled from the start.
struct PointTable {
    std::vector<double> v;
    int count = 0, cap;
    int per = 3, xa = 1, ya = 2, za = 3;

    explicit PointTable(int capacity = 200) : v(3 * static_cast<size_t>(capacity), 0.0), cap(capacity) {}
    int add(double x, double y, double z = 0.0)
    {
        v[3 * count] = x;
        v[3 * count + 1] = y;
        v[3 * count + 2] = z;
        return ++count;
    }
    P3 at(int k) const { return {v[3 * (k - 1)], v[3 * (k - 1) + 1], v[3 * (k - 1) + 2]}; }
};

// Pieces of a chain (entries below 1 separate them).
std::vector<std::vector<P3>> pieces(const PointTable& t, const std::vector<int>& chain)
{
    std::vector<std::vector<P3>> out(1);
    for (int k : chain) {
        if (k < 1) {
            if (!out.back().empty())
                out.emplace_back();
            continue;
        }
        out.back().push_back(t.at(k));
    }
    if (out.back().empty())
        out.pop_back();
    return out;
}

void expectPoint(const P3& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-12);
    EXPECT_NEAR(p.y, y, 1e-12);
}

TEST(Clipping, SegmentToBoxMatchesTheAnalyticResult)
{
    struct Case {
        double x1, y1, x2, y2;
        int before, inside, after;
        double ix1, iy1, ix2, iy2;
    } cases[] = {
        {-5, 5, 15, 5, 1, 1, 1, 0, 5, 10, 5},
        {-5, -5, 5, 15, 1, 1, 1, 0, 5, 2.5, 10},   // enters at t = 0.5, leaves at t = 0.75
        {2, 3, 4, 5, 0, 1, 0, 2, 3, 4, 5},         // wholly inside
        {11, 0, 20, 30, 1, 0, 0, 0, 0, 0, 0},      // misses the box
        {10, -3, 10, 13, 1, 1, 1, 10, 0, 10, 10},  // along the border
        {3, 3, 3, 3, 0, 1, 0, 3, 3, 3, 3},         // a point inside
    };
    for (const Case& c : cases) {
        double xmin = 0, ymin = 0, xmax = 10, ymax = 10, x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        int before = -1, inside = -1, after = -1;
        double b[4] = {}, in[4] = {}, a[4] = {};
        ASSERT_EQ(RV_J_CLP1(&xmin, &ymin, &xmax, &ymax, &x1, &y1, &x2, &y2, &before, &b[0], &b[1], &b[2], &b[3],
                            &inside, &in[0], &in[1], &in[2], &in[3], &after, &a[0], &a[1], &a[2], &a[3]),
                  0);
        EXPECT_EQ(before, c.before);
        EXPECT_EQ(inside, c.inside);
        EXPECT_EQ(after, c.after);
        if (inside == 1) {
            EXPECT_NEAR(in[0], c.ix1, 1e-12);
            EXPECT_NEAR(in[1], c.iy1, 1e-12);
            EXPECT_NEAR(in[2], c.ix2, 1e-12);
            EXPECT_NEAR(in[3], c.iy2, 1e-12);
        }
    }
    double xmin = 5, ymin = 0, xmax = 1, ymax = 10, v = 0;
    int f = 0;
    EXPECT_EQ(RV_J_CLP1(&xmin, &ymin, &xmax, &ymax, &v, &v, &v, &v, &f, &v, &v, &v, &v, &f, &v, &v, &v, &v, &f, &v,
                        &v, &v, &v),
              -1);
}

TEST(Clipping, PolylineByContourInsideAndOutside)
{
    PointTable t;
    for (auto [x, y] : {std::pair{0., 0.}, {10., 0.}, {10., 10.}, {0., 10.}})
        t.add(x, y);
    std::vector<int> contour{1, 2, 3, 4, 1};
    const int a = t.add(-5, 5), b = t.add(15, 5), c = t.add(15, 8);
    std::vector<int> line{a, b, c};
    int cc = 5, lc = 3, zat = 0, inCount = 0, outCount = 0, cap = 50;
    std::vector<int> in(cap), out(cap);
    ASSERT_EQ(RV_J_CLP3(t.v.data(), &t.per, &t.xa, &t.ya, &zat, &t.count, &t.cap, contour.data(), &cc, line.data(),
                        &lc, in.data(), &inCount, &cap, out.data(), &outCount, &cap),
              0);
    const auto inside = pieces(t, {in.begin(), in.begin() + inCount});
    const auto outside = pieces(t, {out.begin(), out.begin() + outCount});
    ASSERT_EQ(inside.size(), 1u);
    ASSERT_EQ(inside[0].size(), 2u);
    expectPoint(inside[0][0], 0, 5);
    expectPoint(inside[0][1], 10, 5);
    ASSERT_EQ(outside.size(), 2u);
    expectPoint(outside[0][0], -5, 5);
    expectPoint(outside[0][1], 0, 5);
    ASSERT_EQ(outside[1].size(), 3u);
    expectPoint(outside[1][0], 10, 5);
    expectPoint(outside[1][2], 15, 8);
}

TEST(Clipping, SubjectKeepsItsElevationsAlongTheCut)
{
    PointTable t;
    for (auto [x, y] : {std::pair{0., 0.}, {10., 0.}, {10., 10.}, {0., 10.}})
        t.add(x, y, 100.0);
    std::vector<int> contour{1, 2, 3, 4, 1};
    std::vector<int> subject(60, 0);
    subject[0] = t.add(-5, 5, 0.0);
    subject[1] = t.add(15, 5, 20.0);
    int cc = 5, sc = 2, scap = 60, ccap = 5;
    double tol = 0.0001;
    std::vector<char> work(200);
    ASSERT_EQ(RV_J_STRL(t.v.data(), &t.per, &t.xa, &t.ya, &t.za, &t.count, &t.cap, work.data(), &tol,
                        contour.data(), &cc, &ccap, subject.data(), &sc, &scap),
              0);
    const auto in = pieces(t, {subject.begin(), subject.begin() + sc});
    ASSERT_EQ(in.size(), 1u);
    ASSERT_EQ(in[0].size(), 2u);
    EXPECT_NEAR(in[0][0].z, 5.0, 1e-12);
    EXPECT_NEAR(in[0][1].z, 15.0, 1e-12);
}

TEST(Clipping, PointLocationAgainstAConcaveContour)
{
    PointTable t;
    for (auto [x, y] : {std::pair{0., 0.}, {10., 0.}, {10., 4.}, {4., 4.}, {4., 10.}, {0., 10.}})
        t.add(x, y);
    std::vector<int> chain{1, 2, 3, 4, 5, 6, 1};
    int n = 7, zat = 0;
    double tol = 0.0001;
    struct Case {
        double x, y;
        int where;
    } cases[] = {{2, 2, 1}, {8, 8, 0}, {2, 8, 1}, {8, 2, 1}, {4, 7, 2}, {10, 2, 2}, {-1, 5, 0}, {4.00005, 6, 2}};
    for (const Case& c : cases) {
        double x = c.x, y = c.y;
        EXPECT_EQ(RV_MM_KKKA(chain.data(), &n, t.v.data(), &t.per, &t.xa, &t.ya, &x, &y, &tol), c.where)
            << c.x << "," << c.y;
        (void)zat;
    }
}

TEST(Clipping, CommonPartOfTwoContours)
{
    PointTable t;
    for (auto [x, y] : {std::pair{0., 0.}, {10., 0.}, {10., 10.}, {0., 10.}, {5., 5.}, {15., 5.}, {15., 15.}, {5., 15.}})
        t.add(x, y);
    std::vector<int> a{1, 2, 3, 4, 1}, b{5, 6, 7, 8, 5};
    int ac = 5, bc = 5, rc = 0, cap = 50, pairCap = 50;
    double tol = 0.0001;
    std::vector<int> result(cap), pairs(2 * pairCap);
    ASSERT_EQ(RV_JJ_CR1S(t.v.data(), &t.per, &t.xa, &t.ya, &t.count, &t.cap, a.data(), &ac, &cap, b.data(), &bc, &cap,
                         result.data(), &rc, &cap, &tol, pairs.data(), &pairCap),
              0);
    const auto loops = pieces(t, {result.begin(), result.begin() + rc});
    ASSERT_EQ(loops.size(), 1u);
    // The square (5,5)-(10,10): area 25, every corner on it.
    long double area = 0;
    for (size_t i = 1; i < loops[0].size(); ++i)
        area += static_cast<long double>(loops[0][i - 1].x) * loops[0][i].y - static_cast<long double>(loops[0][i].x) * loops[0][i - 1].y;
    EXPECT_NEAR(static_cast<double>(area / 2), 25.0, 1e-9);
    for (const P3& p : loops[0]) {
        EXPECT_GE(p.x, 5 - 1e-12);
        EXPECT_LE(p.x, 10 + 1e-12);
        EXPECT_GE(p.y, 5 - 1e-12);
        EXPECT_LE(p.y, 10 + 1e-12);
    }
    // Two new points were made at the crossings (10, 5) and (5, 10).
    EXPECT_EQ(t.count, 10);
}

TEST(Clipping, LoopsOfOpenAndClosedLinesAreRemoved)
{
    // Open: the line crosses itself at (5, 0); the loop between the two passes goes.
    PointTable t;
    std::vector<int> chain(40, 0);
    int k = 0;
    for (auto [x, y] : {std::pair{0., 0.}, {10., 0.}, {10., 5.}, {5., 5.}, {5., -5.}, {5., -10.}})
        chain[k++] = t.add(x, y);
    int count = k, cap = 40;
    double tol = 0.00001;
    ASSERT_EQ(RV_JJ_CRLI(t.v.data(), &t.per, &t.xa, &t.ya, &t.za, &t.count, &t.cap, chain.data(), &count, &cap, &tol),
              0);
    EXPECT_EQ(count, 8); // the crossing entered in both segments
    int cw = 0;
    ASSERT_EQ(RV_J_DLOO6(t.v.data(), &t.per, &t.xa, &t.ya, &t.za, &t.count, &t.cap, chain.data(), &count, &cap, &cw), 0);
    const auto open = pieces(t, {chain.begin(), chain.begin() + count});
    ASSERT_EQ(open.size(), 1u);
    ASSERT_EQ(open[0].size(), 4u);
    expectPoint(open[0][1], 5, 0);
    expectPoint(open[0][3], 5, -10);

    // Closed bow tie: the counter-clockwise lobe (flags 0 and 2) or the clockwise one (1), as asked.
    for (int clockWise : {0, 1, 2}) {
        PointTable s;
        std::vector<int> c(40, 0);
        int m = 0;
        for (auto [x, y] : {std::pair{0., 0.}, {10., 10.}, {10., 0.}, {0., 10.}})
            c[m++] = s.add(x, y);
        c[m++] = 1;
        int n = m;
        ASSERT_EQ(RV_JJ_CRLI(s.v.data(), &s.per, &s.xa, &s.ya, &s.za, &s.count, &s.cap, c.data(), &n, &cap, &tol), 0);
        ASSERT_EQ(RV_J_DLOO6(s.v.data(), &s.per, &s.xa, &s.ya, &s.za, &s.count, &s.cap, c.data(), &n, &cap, &clockWise),
                  0);
        const auto loop = pieces(s, {c.begin(), c.begin() + n});
        ASSERT_EQ(loop.size(), 1u);
        ASSERT_EQ(loop[0].size(), 4u);
        const double sx = loop[0][0].x + loop[0][1].x + loop[0][2].x;
        // Lobe centroids: (5/3, 5) for the left, counter-clockwise one; (25/3, 5) for the right one.
        EXPECT_NEAR(sx / 3, clockWise == 1 ? 25.0 / 3 : 5.0 / 3, 1e-12) << clockWise;
    }
}

TEST(Clipping, InvalidChainsAndSmallBuffersAreRefused)
{
    PointTable t;
    t.add(0, 0);
    t.add(1, 0);
    std::vector<int> chain{1, 2, 3};
    int count = 3, cap = 3;
    double tol = 0.0;
    EXPECT_EQ(RV_JJ_CRLI(t.v.data(), &t.per, &t.xa, &t.ya, &t.za, &t.count, &t.cap, chain.data(), &count, &cap, &tol),
              -1);
    int per = 3, bad = 4;
    count = 2;
    EXPECT_EQ(RV_JJ_CRLI(t.v.data(), &per, &bad, &t.ya, &t.za, &t.count, &t.cap, chain.data(), &count, &cap, &tol), -1);
}

}  // namespace engine_clipping_tests
