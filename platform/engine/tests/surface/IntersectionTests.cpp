#include "SurfaceTestSupport.h"

#include <gtest/gtest.h>

using namespace rvtest;

namespace {


std::vector<std::vector<P3>> intersect(const Tin& a, const Tin& b)
{
    const int P = 3 * (static_cast<int>(a.points.size() + b.points.size()) + 2000);
    const int F = 3 * (a.faceCount() + b.faceCount() + 2000);
    std::vector<double> pa(3 * static_cast<size_t>(P)), pb(3 * static_cast<size_t>(P));
    for (size_t i = 0; i < a.points.size(); ++i) {
        pa[3 * i] = a.points[i].x, pa[3 * i + 1] = a.points[i].y, pa[3 * i + 2] = a.points[i].z;
    }
    for (size_t i = 0; i < b.points.size(); ++i) {
        pb[3 * i] = b.points[i].x, pb[3 * i + 1] = b.points[i].y, pb[3 * i + 2] = b.points[i].z;
    }
    std::vector<int> fa(a.faces), fb(b.faces), chain(P), pairs(2 * F);
    fa.resize(3 * F);
    fb.resize(3 * F);
    int per = 3, xa = 1, ya = 2, za = 3, na = static_cast<int>(a.points.size()), cap = P, ca = a.faceCount(),
        cb = b.faceCount(), count = 0;
    double tol = 0.00001;
    EXPECT_EQ(RV_J_CRTR4(pa.data(), &per, &xa, &ya, &za, &na, &cap, fa.data(), &ca, pb.data(), &per, &xa, &ya, &za,
                         fb.data(), &cb, chain.data(), &count, &cap, pairs.data(), &tol),
              0);
    std::vector<std::vector<P3>> lines(1);
    for (int i = 0; i < count; ++i) {
        if (chain[i] <= 0) {
            if (!lines.back().empty())
                lines.emplace_back();
            continue;
        }
        const int k = chain[i] - 1;
        EXPECT_GE(k, 0);
        EXPECT_LT(k, na);
        lines.back().push_back({pa[3 * k], pa[3 * k + 1], pa[3 * k + 2]});
    }
    if (lines.back().empty())
        lines.pop_back();
    return lines;
}

TEST(SurfaceIntersection, TwoPlanesMeetInTheirCommonLine)
{
    const Tin flat = gridSurface(7, [](double, double) { return 0.0; }, 0.0, 10.0);
    const Tin slope = gridSurface(5, [](double x, double) { return x - 5.0; }, 0.0, 10.0);
    const auto lines = intersect(flat, slope);
    ASSERT_EQ(lines.size(), 1u);
    double ymin = 1e9, ymax = -1e9;
    for (const P3& p : lines[0]) {
        EXPECT_NEAR(p.x, 5.0, 1e-9);
        EXPECT_NEAR(p.z, 0.0, 1e-9);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    EXPECT_NEAR(ymin, 0.0, 1e-9);
    EXPECT_NEAR(ymax, 10.0, 1e-9);
}

TEST(SurfaceIntersection, ParaboloidAndPlaneMeetInAClosedCircle)
{
    const Tin bowl = gridSurface(40, [](double x, double y) { return x * x + y * y; }, -2.0, 2.0);
    const Tin level = gridSurface(3, [](double, double) { return 1.0; }, -2.0, 2.0);
    const auto lines = intersect(bowl, level);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].front().x, lines[0].back().x, 0.0);
    EXPECT_NEAR(lines[0].front().y, lines[0].back().y, 0.0);
    for (const P3& p : lines[0]) {
        EXPECT_NEAR(std::hypot(p.x, p.y), 1.0, 0.01);
        EXPECT_NEAR(p.z, 1.0, 1e-9);
    }
}

TEST(SurfaceIntersection, PolylineLaidOnAPlane)
{
    const Tin plane = gridSurface(4, [](double x, double y) { return 2 * x + y; }, 0.0, 10.0);
    const int n = static_cast<int>(plane.points.size()), f = plane.faceCount();
    int c = 3 * (f + 3 + 2000);
    std::vector<double> pts(3 * static_cast<size_t>(c));
    for (int i = 0; i < n; ++i)
        pts[3 * i] = plane.points[i].x, pts[3 * i + 1] = plane.points[i].y, pts[3 * i + 2] = plane.points[i].z;
    std::vector<int> faces(plane.faces), links(plane.links), border(c), list1(c), list2(c);
    faces.resize(3 * c);
    links.resize(3 * c);
    std::vector<double> line{-5, 5, 100, 15, 5, 100, -999999, -999999, -999999}, values(c);
    line.resize(3 * c);
    std::vector<double> o1(3 * c), o2(3 * c), o3(3 * c);
    int per = 3, xa = 1, ya = 2, za = 3, fc = f, pc = n, bc = 0, lc = 3, n1 = 0, n2 = 0, n3 = 0;
    ASSERT_EQ(RV_JV_PRZZ(faces.data(), links.data(), &fc, pts.data(), &per, &xa, &ya, &za, &pc, &c, border.data(), &bc,
                         line.data(), &lc, list1.data(), list2.data(), values.data(), o1.data(), &n1, &c, o2.data(), &n2,
                         &c, o3.data(), &n3, &c),
              0);
    // Draped: from (0, 5) to (10, 5) across the face edges, every point on the plane.
    ASSERT_GE(n1, 3);
    EXPECT_NEAR(o1[0], 0.0, 1e-12);
    EXPECT_EQ(o1[3 * (n1 - 1)], -999999.0);
    EXPECT_NEAR(o1[3 * (n1 - 2)], 10.0, 1e-12);
    for (int i = 0; i + 1 < n1; ++i)
        EXPECT_NEAR(o1[3 * i + 2], 2 * o1[3 * i] + 5, 1e-9);
    EXPECT_GT(n1, 4); // crossings of the inner grid lines were added
    // Vertex line: the entry and exit points only.
    ASSERT_EQ(n2, 3);
    EXPECT_NEAR(o2[2], 5.0, 1e-9);
    EXPECT_NEAR(o2[5], 25.0, 1e-9);
    // Off the surface: two pieces keeping the line's own z.
    ASSERT_EQ(n3, 6);
    EXPECT_EQ(o3[2], 100.0);
    EXPECT_NEAR(o3[3], 0.0, 1e-12);
    EXPECT_NEAR(o3[9], 10.0, 1e-12);
}

TEST(LineCrossings, StraightAndArcPolylines)
{
    std::vector<double> v{0, 0, 0, 10, 0, 10, 10, 10, 20};
    v.resize(60);
    int per = 3, xa = 1, ya = 2, za = 3, n = 3, option = 0, count = 0, cap = 10;
    double x1 = 5, y1 = -1, x2 = 5, y2 = 1, merge = 1e-9;
    std::vector<double> out(30);
    ASSERT_EQ(RV_JM_LINP(v.data(), &per, &xa, &ya, &za, &n, &x1, &y1, &x2, &y2, &option, out.data(), &count, &cap,
                         &merge),
              0);
    ASSERT_EQ(count, 1);
    EXPECT_NEAR(out[0], 5, 1e-12);
    EXPECT_NEAR(out[2], 5, 1e-12); // z along the polyline
    int noZ = 0;
    ASSERT_EQ(RV_JM_LINP(v.data(), &per, &xa, &ya, &noZ, &n, &x1, &y1, &x2, &y2, &option, out.data(), &count, &cap,
                         &merge),
              0);
    EXPECT_EQ(out[2], 0.0);
    // The line y = 5 crosses the second segment at (10, 5), z 15.
    x1 = -1, y1 = 5, x2 = 1, y2 = 5;
    ASSERT_EQ(RV_JM_LINP(v.data(), &per, &xa, &ya, &za, &n, &x1, &y1, &x2, &y2, &option, out.data(), &count, &cap,
                         &merge),
              0);
    ASSERT_EQ(count, 1);
    EXPECT_NEAR(out[2], 15, 1e-12);

    // A half circle from (-1, 0) to (1, 0): bulge 1 runs counter-clockwise (below the chord), -1 above.
    for (double bulge : {1.0, -1.0}) {
        std::vector<double> arc{-1, 0, bulge, 1, 0, 0};
        arc.resize(60);
        int bat = 3, vn = 2, cnt = 0;
        double ax1 = 0, ay1 = -5, ax2 = 0, ay2 = 5;
        ASSERT_EQ(RV_JM_LJNP(arc.data(), &per, &xa, &ya, &bat, &vn, &ax1, &ay1, &ax2, &ay2, out.data(), &cnt, &cap), 0);
        ASSERT_EQ(cnt, 1);
        EXPECT_NEAR(out[0], 0.0, 1e-12);
        EXPECT_NEAR(out[1], bulge > 0 ? -1.0 : 1.0, 1e-12);
    }
}

} // namespace
