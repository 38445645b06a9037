#pragma once
// Where the elements of a design section's applied assembly lie, in section coordinates (offset,
// elevation relative to the origin).
#include "RvRsAppliedAssembly.h"
#include "RvRsCorridorLink.h"
#include "RvRsCorridorPoint.h"
#include "gepnt2d.h"

#include <algorithm>

// The end points of the links, start before end, in ascending offset order, one point per offset (the
// first met at an offset wins).
inline AcArray<AcGePoint2d> rvcrRedLinkEndsByOffset(const AcArray<RvRsCorridorLink*>& links) {
  AcArray<AcGePoint2d> sorted;
  const auto add = [&](const RvRsCorridorPoint* point) {
    if (point == nullptr) return;
    int at = 0;
    while (at < sorted.length() && sorted[at].x < point->offset()) ++at;
    if (at < sorted.length() && sorted[at].x == point->offset()) return;
    sorted.insertAt(at, point->asPoint2d());
  };
  for (const RvRsCorridorLink* link : links) {
    add(link->startPoint());
    add(link->endPoint());
  }
  return sorted;
}

// The componentwise smallest and largest (offset, elevation) of the points; 0 and the outputs unchanged
// when there are no points.
inline int rvcrRedPointExtents(const RvRsAppliedAssembly& applied, AcGePoint2d& minPoint, AcGePoint2d& maxPoint) {
  AcArray<RvRsCorridorPoint*> points;
  applied.getPoints(points);
  if (points.isEmpty()) return 0;
  minPoint = maxPoint = points[0]->asPoint2d();
  for (const RvRsCorridorPoint* point : points) {
    minPoint.set(std::min(minPoint.x, point->offset()), std::min(minPoint.y, point->elevation()));
    maxPoint.set(std::max(maxPoint.x, point->offset()), std::max(maxPoint.y, point->elevation()));
  }
  return 1;
}
