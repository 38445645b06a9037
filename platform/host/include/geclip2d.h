#pragma once
// AcGeClipBoundary2d: a convex polygon (or an axis-parallel rectangle from two corners) that clips
// polylines. The stand-in clips against convex boundaries only; a boundary that is not convex, has
// fewer than three distinct corners or no area is refused with eInvalidClipBoundary.
//
// clipPolyline gives one chain: the inside parts of the polyline in order, each later part joined to
// the one before along the boundary (through the boundary's corners, walking counter-clockwise from
// where the polyline left to where it came back). The label of clipped vertex i names the segment
// that ends there: k + 1 for segment k of the polyline (from raw vertex k to k + 1), -(e + 1) for edge
// e of the boundary, and 0 for the first vertex.
#include "gegbl.h"
#include "geintarr.h"
#include "gept2dar.h"

class AcGeClipBoundary2d {
public:
  AcGeClipBoundary2d() = default;
  AcGeClipBoundary2d(const AcGePoint2d& cornerA, const AcGePoint2d& cornerB);
  explicit AcGeClipBoundary2d(const AcGePoint2dArray& clipBoundary);

  AcGe::ClipError set(const AcGePoint2d& cornerA, const AcGePoint2d& cornerB);
  AcGe::ClipError set(const AcGePoint2dArray& clipBoundary);
  AcGe::ClipError clipPolyline(const AcGePoint2dArray& rawVertices, AcGePoint2dArray& clippedVertices,
                               AcGe::ClipCondition& clipCondition,
                               AcGeIntArray* pClippedSegmentSourceLabel = nullptr) const;
  AcGe::EntityId type() const { return AcGe::kClipBoundary2d; }

private:
  // Corners counter-clockwise, without the first repeated.
  AcGePoint2dArray mCorners;
  bool mValid = false;
};
