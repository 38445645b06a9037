#pragma once
// Table conventions shared by the surface routines: result codes, point layouts, polyline tables with
// their end markers, index chains, and the boundary loops of a face set.

#include "RvTriangulator.h"

#include <span>
#include <vector>

namespace rv::engine {

enum Result : int {
  kOk = 0,
  kBadArgs = -1,
  kCapacity = -2,
  kDegenerate = -3,
  kCrossed = -5,
  kInternal = -9,
};

constexpr double kOpenEnd = -999999.0;
constexpr double kClosedEnd = -999998.0;

// Where x, y and z sit in a flat point table (0-based offsets; z < 0 when the table holds no z).
struct Layout {
  int per = 3, x = 0, y = 1, z = 2;

  double X(const double* t, int i) const { return t[static_cast<long long>(i) * per + x]; }
  double Y(const double* t, int i) const { return t[static_cast<long long>(i) * per + y]; }
  double Z(const double* t, int i) const { return z >= 0 ? t[static_cast<long long>(i) * per + z] : 0.0; }
  void set(double* t, int i, double vx, double vy, double vz) const {
    double* p = t + static_cast<long long>(i) * per;
    p[x] = vx;
    p[y] = vy;
    if (z >= 0) p[z] = vz;
  }
};

// Reads a layout given as values per point and 1-based positions (z position 0: no z). False when
// any pointer is null or a position lies outside the point.
bool readLayout(const int* per, const int* xAt, const int* yAt, const int* zAt, Layout& out);

// A polyline of a polyline table: its points and whether it closes on itself, by its end marker or by
// repeating its first point (the repetition is dropped).
struct Polyline {
  std::vector<Vec3> points;
  bool closed = false;
  bool closedByRepeat = false;
};

// Splits a stride-3 polyline table at its end markers. A polyline whose last point repeats its first
// in x and y is closed, and the repetition is dropped.
std::vector<Polyline> readPolylines(const double* table, int count);

// Boundary loops of a face set (0-based corners, links -1 where there is no neighbour), each loop
// as vertex numbers with its first vertex repeated at the end. Outer loops run counter-clockwise.
std::vector<std::vector<int>> boundaryLoops(std::span<const Face> faces);
// The same from the border edges (0-based vertex numbers, from and to) in the order the faces give them.
std::vector<std::vector<int>> boundaryLoopsOfEdges(const std::vector<std::pair<int, int>>& edges);

// Writes loops (0-based vertex numbers) as a 1-based chain, each loop followed by 0.
// False, with the count left at what fitted, when the capacity is too small.
bool writeChain(const std::vector<std::vector<int>>& loops, int* chain, int* count, int cap);

// Runs a routine body, turning any exception into kInternal: no exception leaves the library.
template <class F>
int guarded(F&& body) {
  try {
    return body();
  } catch (...) { return kInternal; }
}

}  // namespace rv::engine
