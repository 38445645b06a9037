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
//
// Memory: a triangle is its three corners and three links (24 bytes) and two bytes of edge marks; a
// point is its coordinates, its place in the inside numbering and, while the triangulation is built, a
// place in the scratch table of the cavity's border. The faces handed out are the triangles themselves,
// compacted in place. Vertex triangles and merge targets take room only when segments or merges need them.

#include "RvEngineLargeArray.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace rv::engine {

struct Vec3 {
  double x = 0.0, y = 0.0, z = 0.0;
};

struct Face {
  int v[3];
  int n[3];
};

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
  // otherwise the triangles of the convex hull stay, less those along the hull whose corners stand in
  // line within rounding (a row of points turned off the axes): their long side would be the hull's
  // edge and skip the heights of the points between.
  void carve(bool byBoundary);
  // Keeps only the triangles inside both the kBoundary and the kSecondBoundary segments (even-odd
  // rule for each): the intersection of two regions.
  void carveIntersection();
  // The kept triangles, numbered afresh in their order, with links among them. The triangles are
  // compacted into these faces in place, which ends the triangulation: a later call gives the same
  // faces, and carving no longer applies. Valid while the triangulator lives.
  std::span<const Face> faces();

  // Point v (numbered in the order the points were added, crossings after them).
  const Vec3& point(int v) const { return m_toInside.empty() ? m_xy[v] : m_xy[m_toInside[v]]; }
  int pointCount() const { return static_cast<int>(m_xy.size()); }
  // Number of points made where segments crossed.
  int crossings() const { return m_crossings; }

private:
  static constexpr int kInf = -1;
  static constexpr int kDead = -2;
  // Off a line by at most this many units in the last place of the coordinates: in line within rounding.
  static constexpr double kInLineUlps = 16.0;
  // Per triangle: the flags of edge k in bits 3k .. 3k + 2, and a mark for the triangles of the
  // cavity or region being replaced.
  static constexpr uint16_t kEdgeBits = 3;
  static constexpr uint16_t kInRegion = 1u << 9;

  struct Segment {
    int a, b;
    uint8_t flags;
  };
  struct BoundaryEdge {
    int u, w, outer;
    uint8_t flags;
  };

  bool isGhost(int t) const { return m_tris[t].v[2] == kInf; }
  uint8_t edgeFlags(int t, int k) const { return static_cast<uint8_t>((m_state[t] >> (kEdgeBits * k)) & 7u); }
  // The flags of edge k of this triangle only.
  void putEdgeFlags(int t, int k, uint8_t flags);
  bool inRegion(int t) const { return (m_state[t] & kInRegion) != 0; }
  void markRegion(int t) { m_state[t] |= kInRegion; }
  void unmarkRegion(int t) { m_state[t] &= static_cast<uint16_t>(~kInRegion); }
  // The vertex a point merged into (inside numbers before the end of triangulate(), then the
  // caller's), -1 when it did not merge.
  int aliasOf(int v) const { return m_alias.empty() ? -1 : m_alias[v]; }
  void setAlias(int v, int target);
  // Adds a point during the triangulation (a crossing); returns its inside number.
  int addInternalPoint(double x, double y, double z);
  int newTri();
  void freeTri(int t);
  int locate(double x, double y, int start);
  bool conflict(int t, const Vec3& p) const;
  double orient(int a, int b, const Vec3& p) const;
  bool strictlyBetween(const Vec3& a, const Vec3& b, const Vec3& p) const;
  bool insertVertex(int vi, int hint);
  // The place in m_boundary of the last cavity border edge that starts at u, -1 when there is none.
  int borderEdgeFrom(int u) const;
  // Turns the triangle's corners, links and edge flags so that corner r comes first.
  void rotate(int t, int r);
  void linkBack(int outer, int u, int w, int t);
  void enforce(const Segment& s);
  int edgeIndex(int t, int u, int w) const;
  void setEdgeFlags(int t, int k, uint8_t flags);
  void replaceRegion(const std::vector<int>& removed, const std::vector<std::array<int, 3>>& tris, int a, int b,
                     uint8_t flags);
  void fillPseudoPolygon(int a, int b, const std::vector<int>& poly, std::size_t lo, std::size_t hi,
                         std::vector<std::array<int, 3>>& out) const;
  int splitAtCrossing(int a, int b, int t, int k);
  // Keeps the triangles whose parity bits (bit 0: kBoundary, bit 1: kSecondBoundary) include need.
  void carveBy(int need);
  // Leaves out the triangles along the hull that are made of points in line within rounding, one
  // behind the other, so that the border runs through those points; a required edge stays.
  void peelHullSlivers();
  // Whether c lies between a and b along their line, and off it by a few units in the last place of
  // the coordinates at most.
  bool inLineWithinRounding(int a, int b, int c) const;
  // Numbers the points inside along the Hilbert curve (m_toExt) and moves them to those places.
  void orderAlongCurve();
  // Gives the caller's numbers their places inside (m_toInside), puts the merge targets into the
  // caller's numbering, and lets go of what only the building needed; the triangles' corners follow
  // when faces() compacts them.
  void toCallerNumbering();

  double m_tol;
  // The points: in the caller's numbering until triangulate() orders them along the Hilbert curve, so
  // that neighbours in the plane are neighbours in memory. Points added while building (crossings)
  // have the same number in both.
  LargeVector<Vec3> m_xy;
  // Until faces(): the caller's number of each inside vertex (the triangles' corners are inside
  // numbers until then).
  LargeVector<int> m_toExt;
  // From the end of triangulate() on: the inside number of each of the caller's.
  LargeVector<int> m_toInside;
  LargeVector<Face> m_tris;
  LargeVector<uint16_t> m_state;
  std::vector<int> m_free;
  // A triangle at each vertex, kept from the start of segment enforcement on.
  LargeVector<int> m_vtri;
  std::vector<Segment> m_segments;
  std::vector<int8_t> m_keep;
  // Made at the first merge: for a vertex that was not inserted because another lies within the
  // tolerance, that one.
  LargeVector<int> m_alias;
  int m_last = -1;
  int m_crossings = 0;
  uint32_t m_rand = 2463534242u;
  bool m_built = false;
  bool m_compacted = false;

  // Scratch space reused by every insertion.
  std::vector<int> m_stack, m_cavity, m_ids;
  // While the points are inserted, per vertex (at its inside number + 1; 0 for the vertex at
  // infinity): the place in m_boundary of the cavity border edge that starts at it, valid for the
  // vertices of the current cavity's border only. Empty while the segments are enforced.
  LargeVector<int> m_borderFrom;
  std::vector<BoundaryEdge> m_boundary;
};

}  // namespace rv::engine
