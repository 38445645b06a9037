#pragma once
// The section model of the geology routines: points, borehole columns and boundary lines, read from and
// written to the flat buffers of the routines, with the planar-graph work they share (faces, borders,
// point location, crossing tests, compaction).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rvig {

// Result codes shared by the routines (0 = success).
inline constexpr int kNotFound = 1;
inline constexpr int kRefused = 2;
inline constexpr int kCapacityExceeded = 3;
inline constexpr int kBadInput = 4;

struct Pt {
  double x = 0.0;
  double y = 0.0;
};

// A boundary line between two points (1-based numbers); `column` marks a segment of a borehole column.
struct Edge {
  int a = 0;
  int b = 0;
  bool column = false;
};

struct Column {
  int key = 0;
  int first = 0;  // 1-based point numbers, top down, inclusive
  int last = 0;
};

// One adjective record: five ints.
struct Adjective {
  int32_t borehole = 0;
  int32_t boundary = 0;
  int32_t contact = 0;  // top element x 1000 + bottom element
  int32_t extrapolate = 0;
  int32_t reserved = 0;
};

struct Section {
  std::vector<Pt> pts;
  std::vector<Column> cols;
  std::vector<Edge> edges;

  int pointCount() const { return static_cast<int>(pts.size()); }
  const Pt& at(int number) const { return pts[static_cast<size_t>(number - 1)]; }
  Pt& at(int number) { return pts[static_cast<size_t>(number - 1)]; }
  bool valid(int number) const { return number >= 1 && number <= pointCount(); }
  // The column that holds the point, or -1.
  int columnOf(int number) const;
  // Highest point number that belongs to a column (0 when none); points up to it keep their numbers.
  int lastColumnPoint() const;
};

// Buffers.
std::vector<Pt> readPoints(const double* data, int count);
void writePoints(const std::vector<Pt>& pts, double* data);
std::vector<Column> readColumns(const int* data, int count);
void writeColumns(const std::vector<Column>& cols, int* data);
std::vector<Edge> readEdges(const int* data, int count);
void writeEdges(const std::vector<Edge>& edges, int* data);

// Highest point number the edges and columns refer to (routines that receive no point count).
int highestPoint(const std::vector<Edge>& edges, const std::vector<Column>& cols);
// Reads a section; false when a count is negative or an edge or a column names a point outside 1..count.
bool readSection(Section& s, const double* pts, int pointCount, const int* cols, int columnCount, const int* edges,
                 int edgeCount);

// Reads the columns and edges of a routine that gets no point count, and the points they name; false
// when an edge names no point.
bool readUncounted(Section& s, const double* pts, const int* cols, int columnCount, const int* edges, int edgeCount);

// True when `count` records fit the capacity (no capacity given: no limit).
bool fits(size_t count, const int* capacity);
// Writes points and edges with their counts; kCapacityExceeded (nothing written) when either does not fit.
int storeSection(const Section& s, double* points, int* pointCount, const int* pointCapacity, int* edges,
                 int* edgeCount, const int* edgeCapacity);

// Polygons: each polygon's point numbers counter-clockwise, without repeating the first.
using Ring = std::vector<int>;
std::vector<Ring> traceFaces(const std::vector<Pt>& pts, const std::vector<Edge>& edges);
double ringArea(const std::vector<Pt>& pts, const Ring& ring);
bool ringContains(const std::vector<Pt>& pts, const Ring& ring, Pt p);

// Polygon list with a 0 after each polygon, and its table (key, first, last).
struct PolygonTable {
  std::vector<int> list;
  std::vector<Column> table;
};
void appendPolygon(PolygonTable& t, int key, const Ring& ring);
// Writes the list and the table with their counts; kCapacityExceeded (nothing written) when either does
// not fit.
int storePolygons(const PolygonTable& t, int* list, int* listCount, const int* listCapacity, int* table,
                  int* tableCount, const int* tableCapacity);
// Reads the polygons of a table; false when a range lies outside the list.
bool readPolygons(const int* list, int listCount, const int* table, int tableCount, std::vector<Ring>& rings,
                  std::vector<int>& keys);
// The smallest polygon (1-based index) that contains p, or 0.
int polygonAt(const std::vector<Pt>& pts, const std::vector<Ring>& rings, Pt p);

// Geometry.
double tolerance(const std::vector<Pt>& pts);
double distance(Pt a, Pt b);
double distanceToSegment(Pt p, Pt a, Pt b, double* param = nullptr);
// True when the open segments ab and cd cross or touch away from shared end points.
bool segmentsConflict(Pt a, Pt b, Pt c, Pt d, double tol);
// True when the edge between points u and v conflicts with any edge not listed in `ignore`.
bool edgeConflicts(const Section& s, int u, int v, double tol);
// The point within tol of p (nearest), or 0.
int pointAt(const std::vector<Pt>& pts, Pt p, double tol);

// Adds a boundary line between two points, directed left to right; no duplicates.
void addEdge(Section& s, int u, int v, bool column = false);
bool hasEdge(const Section& s, int u, int v);
void removeEdge(Section& s, int u, int v);
std::vector<int> neighbours(const Section& s, int u);

// Removes zero-length and repeated edges, then the points that no edge uses and that lie after the last
// column point (so that column points keep their numbers); renumbers the edges.
void normalise(Section& s);
// Removes the given points (none of them a column point) and every edge that uses them; renumbers.
void removePoints(Section& s, const std::vector<bool>& remove);

// Top and bottom borders of the section, left to right, 0 at a gap.
void borders(const std::vector<Pt>& pts, const std::vector<Edge>& edges, std::vector<int>& top,
             std::vector<int>& bottom);

// Element of a polygon from the columns: the layer of the first column segment on its border (the
// bottom element of the segment's upper point); 0 when the polygon touches no column segment.
int polygonElement(const Section& s, const std::vector<Adjective>& adjectives, const Ring& ring);

std::vector<Adjective> readAdjectives(const int* data, int count);
void writeAdjectives(const std::vector<Adjective>& adj, int* data);

}  // namespace rvig
