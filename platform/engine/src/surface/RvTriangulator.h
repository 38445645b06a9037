#pragma once
// Constrained Delaunay triangulation in plan (x, y), carrying z along.
//
// Points are inserted in Hilbert order by Bowyer-Watson with a walking point location (O(n log n) in
// practice); a point within the tolerance of a vertex merges into it. Then segments are enforced as
// edges by re-triangulating the triangles they cross (pseudo-polygons, Delaunay within each). A
// segment that crosses an earlier one is split at their crossing, which becomes a new point (z taken
// along the earlier segment). The outside of the hull is modelled by ghost triangles around one
// vertex at infinity, so collinear and cocircular inputs need no special cases; the predicates are exact.
//
// Faces are counter-clockwise. Link k of a face is its neighbour across the edge from corner k to
// corner k + 1 (mod 3), -1 where there is none.

#include "RvLargeArray.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rv::engine {

struct Vec3 {
    double x = 0.0, y = 0.0, z = 0.0;
};

struct Face {
    int v[3];
    int n[3];
};

using FaceList = LargeVector<Face>;

class Triangulator {
public:
    enum EdgeFlag : uint8_t { kConstrained = 1, kBoundary = 2, kSecondBoundary = 4 };

    explicit Triangulator(double tolerance);
    Triangulator(const Triangulator&) = delete;
    Triangulator& operator=(const Triangulator&) = delete;

    // Adds a point and returns its number (points are numbered in the order they are added). A point
    // within the tolerance (plan distance) of a vertex inserted before it is not inserted: it merges
    // into that vertex, its representative. Points go in by position along a space-filling curve, and
    // among points of one small cell in input order, so that as a rule the first point of a group stays.
    int addPoint(double x, double y, double z);
    // Makes room for n points (and their triangles) ahead of adding them.
    void reserve(std::size_t n);
    // The vertex that stands for a point: itself, or the vertex it merged into.
    int representative(int v) const;
    // Requires an edge between two points; kBoundary (or kSecondBoundary) marks an edge of a region
    // border, whose inside the carving finds by the even-odd rule.
    void addSegment(int a, int b, uint8_t flags);

    // Builds the triangulation. False when there are fewer than three points not on one line.
    bool triangulate();
    // Keeps only the triangles inside the boundary segments (even-odd rule) when byBoundary is set;
    // otherwise every triangle of the convex hull stays.
    void carve(bool byBoundary);
    // Keeps only the triangles inside both the kBoundary and the kSecondBoundary segments (even-odd
    // rule for each): the intersection of two regions.
    void carveIntersection();
    // The kept triangles, numbered afresh, with links among them.
    FaceList faces() const;

    const LargeVector<Vec3>& points() const { return m_points; }
    int pointCount() const { return static_cast<int>(m_points.size()); }
    // Number of points made where segments crossed.
    int crossings() const { return m_crossings; }

private:
    static constexpr int kInf = -1;
    static constexpr int kDead = -2;

    struct Tri {
        int v[3];
        int n[3];
        uint8_t c[3];
        uint32_t stamp;
    };
    struct Segment {
        int a, b;
        uint8_t flags;
    };
    struct BoundaryEdge {
        int u, w, outer;
        uint8_t flags;
    };

    bool isGhost(int t) const { return m_tris[t].v[2] == kInf; }
    // Adds a point during the triangulation (a crossing); returns its inside number.
    int addInternalPoint(double x, double y, double z);
    int newTri();
    void freeTri(int t);
    int locate(double x, double y, int start);
    bool conflict(int t, const Vec3& p) const;
    double orient(int a, int b, const Vec3& p) const;
    bool strictlyBetween(const Vec3& a, const Vec3& b, const Vec3& p) const;
    bool insertVertex(int vi, int hint);
    void linkBack(int outer, int u, int w, int t);
    void enforce(const Segment& s);
    int edgeIndex(int t, int u, int w) const;
    void setEdgeFlags(int t, int k, uint8_t flags);
    void replaceRegion(const std::vector<int>& removed, const std::vector<std::array<int, 3>>& tris, int a,
                       int b, uint8_t flags);
    void fillPseudoPolygon(int a, int b, const std::vector<int>& poly, std::size_t lo, std::size_t hi,
                           std::vector<std::array<int, 3>>& out) const;
    int splitAtCrossing(int a, int b, int t, int k);
    // Keeps the triangles whose parity bits (bit 0: kBoundary, bit 1: kSecondBoundary) include need.
    void carveBy(int need);

    double m_tol;
    LargeVector<Vec3> m_points; // in the caller's numbering
    // Inside the triangulation vertices are numbered along the Hilbert curve: their coordinates, and
    // the translations between the two numberings.
    LargeVector<Vec3> m_xy;
    LargeVector<int> m_toExt, m_toInt;
    LargeVector<Tri> m_tris;
    std::vector<int> m_free;
    LargeVector<int> m_vtri;
    std::vector<Segment> m_segments;
    std::vector<int8_t> m_keep;
    // For a vertex that was not inserted because another lies within the tolerance: that one (inside numbers).
    LargeVector<int> m_alias;
    int m_last = -1;
    int m_crossings = 0;
    uint32_t m_stamp = 0;
    uint32_t m_rand = 2463534242u;
    bool m_built = false;

    // Scratch space reused by every insertion.
    std::vector<int> m_stack, m_cavity, m_ids;
    std::vector<std::pair<int, int>> m_starts;
    std::vector<BoundaryEdge> m_boundary;
};

} // namespace rv::engine
