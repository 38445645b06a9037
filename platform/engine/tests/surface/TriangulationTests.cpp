#include "SurfaceTestSupport.h"

#include <gtest/gtest.h>

using namespace rvtest;

namespace {

std::vector<P3> randomPoints(int n, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> u(0.0, 1000.0);
    std::vector<P3> p;
    for (int i = 0; i < n; ++i)
        p.push_back({u(gen), u(gen), u(gen) / 10});
    return p;
}

void expectDelaunay(const Tin& t, bool integer)
{
    // Brute force over all points for small sets: no point strictly inside any circumcircle.
    for (int j = 0; j < t.faceCount(); ++j) {
        const P3& a = t.points[t.faces[3 * j] - 1];
        const P3& b = t.points[t.faces[3 * j + 1] - 1];
        const P3& c = t.points[t.faces[3 * j + 2] - 1];
        for (size_t i = 0; i < t.points.size(); ++i) {
            const int id = static_cast<int>(i) + 1;
            if (id == t.faces[3 * j] || id == t.faces[3 * j + 1] || id == t.faces[3 * j + 2])
                continue;
            if (integer)
                ASSERT_LE(incircleInt(a, b, c, t.points[i]), 0) << "face " << j << " point " << i;
            else
                ASSERT_LE(incircleRel(a, b, c, t.points[i]), 1e-12L) << "face " << j << " point " << i;
        }
    }
}

TEST(Triangulation, RandomPointsSatisfyEulerDelaunayAndHullArea)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        const auto pts = randomPoints(400, seed);
        const Tin t = triangulate(pts);
        ASSERT_EQ(t.rc, 0);
        const auto h = hull(pts);
        EXPECT_EQ(t.faceCount(), 2 * 400 - 2 - static_cast<int>(h.size()));
        EXPECT_NEAR(static_cast<double>(facesArea(t)), static_cast<double>(polygonArea(h)), 1e-6);
        EXPECT_TRUE(linksConsistent(t));
        for (int j = 0; j < t.faceCount(); ++j)
            EXPECT_GT(orientL(t.points[t.faces[3 * j] - 1], t.points[t.faces[3 * j + 1] - 1],
                              t.points[t.faces[3 * j + 2] - 1]),
                      0);
        expectDelaunay(t, false);
    }
}

} // namespace

namespace {

std::vector<double> lineTable(const std::vector<P3>& pts, double marker)
{
    std::vector<double> t;
    for (const P3& p : pts) {
        t.push_back(p.x);
        t.push_back(p.y);
        t.push_back(p.z);
    }
    t.insert(t.end(), {marker, marker, marker});
    return t;
}

TEST(Triangulation, CocircularGridIsDelaunayWithExactCounts)
{
    // A regular grid: every cell's four corners lie on one circle, the hardest case for the predicates.
    std::vector<P3> pts;
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 15; ++j)
            pts.push_back({static_cast<double>(i), static_cast<double>(j), 0.0});
    const Tin t = triangulate(pts);
    ASSERT_EQ(t.rc, 0);
    // All 300 points, 66 on the hull (collinear hull points count): 2n - 2 - h.
    EXPECT_EQ(t.faceCount(), 2 * 300 - 2 - 66);
    EXPECT_NEAR(static_cast<double>(facesArea(t)), 19.0 * 14.0, 1e-9);
    EXPECT_TRUE(linksConsistent(t));
    expectDelaunay(t, true);
}

TEST(Triangulation, CollinearAndTooFewPointsAreDegenerate)
{
    struct Case {
        std::vector<P3> pts;
    } cases[] = {
        {{{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {5, 5, 0}}},
        {{{0, 0, 0}, {1, 0, 0}}},
        {{{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(triangulate(c.pts).rc, -3);
}

TEST(Triangulation, CollinearPointsOnTheHullAreAllUsed)
{
    // Points along the x axis and one apex: every axis point is a corner of a face.
    std::vector<P3> pts{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {2, 3, 0}};
    const Tin t = triangulate(pts);
    ASSERT_EQ(t.rc, 0);
    EXPECT_EQ(t.faceCount(), 4);
    EXPECT_NEAR(static_cast<double>(facesArea(t)), 6.0, 1e-12);
    EXPECT_TRUE(linksConsistent(t));
}

TEST(Triangulation, DuplicatesWithinToleranceAreMergedAndMarked)
{
    std::vector<P3> pts{{0, 0, 1}, {10, 0, 2}, {10, 10, 3}, {0, 10, 4}, {10, 0, 9}, {0, 10.0000001, 5}};
    const Tin t = triangulate(pts, {}, -1.0, 0.001);
    ASSERT_EQ(t.rc, 0);
    EXPECT_EQ(t.faceCount(), 2);
    EXPECT_EQ(t.marks, (std::vector<char>{0, 0, 0, 0, 1, 1}));
    for (int v : t.faces)
        EXPECT_LE(v, 4); // the first of each group carries the faces
    // Nearly coincident points outside the tolerance both stay.
    std::vector<P3> near{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1e-9, 1e-9, 0}, {1, 1, 0}};
    const Tin u = triangulate(near, {}, -1.0, 0.0);
    ASSERT_EQ(u.rc, 0);
    EXPECT_EQ(u.faceCount(), 2 * 5 - 2 - 4);
    EXPECT_TRUE(linksConsistent(u));
}

TEST(Triangulation, BreaklinesBecomeEdgesAndReportedChains)
{
    const auto pts = randomPoints(300, 7);
    // A long zigzag breakline through the cloud.
    std::vector<P3> line{{50, 50, 1}, {950, 120, 2}, {80, 500, 3}, {900, 930, 4}};
    const Tin t = triangulate(pts, lineTable(line, -999999.0));
    ASSERT_EQ(t.rc, 0);
    EXPECT_TRUE(linksConsistent(t));
    ASSERT_EQ(t.chain.size(), 5u);
    EXPECT_EQ(t.chain.back(), 0);
    for (int i = 0; i + 2 < 5; ++i)
        EXPECT_TRUE(hasEdge(t, t.chain[i], t.chain[i + 1])) << i;
    // Line points were appended after the loose points, with their own z.
    EXPECT_EQ(t.points.size(), 300u + 4u);
    EXPECT_EQ(t.points[t.chain[0] - 1].z, 1.0);
    const auto h = hull(t.points);
    EXPECT_NEAR(static_cast<double>(facesArea(t)), static_cast<double>(polygonArea(h)), 1e-6);
}

TEST(Triangulation, ClosedStructureLineBoundsTheSurfaceWhenAsked)
{
    // An L-shaped (concave) outline around a grid of points: with the bounded option no face lies in the notch.
    std::vector<P3> outline{{0, 0, 0}, {10, 0, 0}, {10, 4, 0}, {4, 4, 0}, {4, 10, 0}, {0, 10, 0}};
    std::vector<P3> pts;
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 10; ++j)
            pts.push_back({double(i), double(j), 0.0});
    const Tin bounded = triangulate(pts, lineTable(outline, -999998.0), -10.0);
    ASSERT_EQ(bounded.rc, 0);
    EXPECT_NEAR(static_cast<double>(facesArea(bounded)), 100.0 - 36.0, 1e-9);
    EXPECT_TRUE(linksConsistent(bounded));
    const Tin hullMode = triangulate(pts, lineTable(outline, -999998.0), -1.0);
    ASSERT_EQ(hullMode.rc, 0);
    EXPECT_NEAR(static_cast<double>(facesArea(hullMode)), 100.0, 1e-9);
    // A square outline given as four points, as the toolbox passes a closed polyline: two faces.
    std::vector<P3> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    const Tin sq = triangulate(square, lineTable(square, -999998.0), -10.0);
    ASSERT_EQ(sq.rc, 0);
    EXPECT_EQ(sq.faceCount(), 2);
    EXPECT_EQ(sq.chain, (std::vector<int>{1, 2, 3, 4, 1, 0}));
}

TEST(Triangulation, CrossingBreaklinesAreSplitAtANewPoint)
{
    std::vector<P3> pts{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    std::vector<double> lines = lineTable({{1, 1, 0}, {9, 9, 8}}, -999999.0);
    const auto second = lineTable({{1, 9, 2}, {9, 1, 2}}, -999999.0);
    lines.insert(lines.end(), second.begin(), second.end());
    const Tin t = triangulate(pts, lines);
    ASSERT_EQ(t.rc, -5);
    // The crossing (5, 5) is a vertex, with z taken along the first line.
    int found = -1;
    for (size_t i = 0; i < t.points.size(); ++i)
        if (std::fabs(t.points[i].x - 5) < 1e-12 && std::fabs(t.points[i].y - 5) < 1e-12)
            found = static_cast<int>(i) + 1;
    ASSERT_GT(found, 0);
    EXPECT_NEAR(t.points[found - 1].z, 4.0, 1e-12);
    EXPECT_TRUE(hasEdge(t, found, 5));
    EXPECT_TRUE(hasEdge(t, found, 6));
    EXPECT_TRUE(hasEdge(t, found, 7));
    EXPECT_TRUE(hasEdge(t, found, 8));
    EXPECT_TRUE(linksConsistent(t));
}

} // namespace
