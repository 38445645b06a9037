#pragma once
// Closed loops of vertices with one bulge each (the piece from a vertex to the next is a line for bulge
// 0, else a circular arc turning 4 atan(bulge)), in a plane given by its normal and elevation: the
// boundaries of hatches and regions.
#include <cstdlib>
#include <vector>

#include "DbCurvePath.h"
#include "gepnt2d.h"

using RvDbLoopPoints = std::vector<AcGePoint2d>;
using RvDbLoopBulges = std::vector<double>;

struct RvDbBulgeLoop {
  RvDbLoopPoints pts;
  RvDbLoopBulges bulges;
};

// Signed area (counter-clockwise positive), arcs counted.
double rvdbLoopArea(const RvDbLoopPoints& pts, const RvDbLoopBulges& bulges);
// Length along the lines and arcs.
double rvdbLoopLength(const RvDbLoopPoints& pts, const RvDbLoopBulges& bulges);
// The loop's outline with every arc walked in 64 chords: its vertices in order, not closed again.
std::vector<AcGePoint2d> rvdbLoopOutline(const RvDbLoopPoints& pts, const RvDbLoopBulges& bulges);
// Whether the point lies inside the loop (even-odd rule on the outline with its arcs).
bool rvdbLoopContains(const RvDbLoopPoints& pts, const RvDbLoopBulges& bulges, const AcGePoint2d& p);
// A point of the plane in world coordinates.
AcGePoint3d rvdbPlaneToWorld(const AcGePoint2d& p, double elevation, const AcGeVector3d& normal);
// The loop as world pieces, closed back to its first vertex.
RvDbCurvePath rvdbLoopPath(const RvDbLoopPoints& pts, const RvDbLoopBulges& bulges, double elevation,
                           const AcGeVector3d& normal);

// The area enclosed by loops, each added or taken away by how deep it lies inside the others (a hole
// in an outline, an island in the hole).
template <class Loop>
double rvdbNestedArea(const std::vector<Loop>& loops) {
  double area = 0;
  for (size_t i = 0; i < loops.size(); ++i) {
    int depth = 0;
    for (size_t j = 0; j < loops.size(); ++j)
      if (j != i && rvdbLoopContains(loops[j].pts, loops[j].bulges, loops[i].pts.front())) ++depth;
    const double a = std::abs(rvdbLoopArea(loops[i].pts, loops[i].bulges));
    area += depth % 2 == 0 ? a : -a;
  }
  return area;
}
