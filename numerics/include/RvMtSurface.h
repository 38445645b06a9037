#pragma once
// RvMtSurface: triangulation of a terrain from loose points and lines, and contour lines of a triangulated
// surface (a quick preview of one segment per triangle and level, and unsmoothed contour polylines split
// into minor and major ones), through the native library. A surface is a point array and three parallel
// arrays of 0-based corner indexes, one element per triangle.
//
// Members return 1 on success and 0 on failure. Refused as failures: corner arrays of different lengths or
// with an index outside the points, and level steps that make no progress (0, negative, below 0.0000005
// or not finite).
#include "acarray.h"
#include "gepnt3d.h"
#include "gepoly3d.h"

class RvMtSurface {
public:
  RvMtSurface() {}
  ~RvMtSurface() {}
  RvMtSurface& operator=(const RvMtSurface&) { return *this; }

  // Triangulates the points with the structure lines as breaklines, then inserts the inserted lines;
  // the outputs (points, 0-based corners and links, -1 for no neighbour) are written only on success.
  static int rebuildSurfase(const AcArray<AcGePoint3d>& points, const AcArray<AcGePolyline3d*>& insertedLines,
                            const AcArray<AcGePolyline3d*>& structureLines, AcArray<AcGePoint3d>& surfacePoints,
                            AcArray<int>& cornerA, AcArray<int>& cornerB, AcArray<int>& cornerC, AcArray<int>& linkA,
                            AcArray<int>& linkB, AcArray<int>& linkC);

  // One segment per triangle and level (every whole multiple of step).
  static int buildContourPreview(const AcArray<AcGePoint3d>& points, const AcArray<int>& cornerA,
                                 const AcArray<int>& cornerB, const AcArray<int>& cornerC, double step,
                                 AcArray<AcGePoint3d>& segmentStarts, AcArray<AcGePoint3d>& segmentEnds);

  // Contour polylines (AcGePolyline3d*, owned by the caller) at every multiple of step (or of majorStep
  // when step is 0); those at multiples of majorStep go to majorContours. 0 (nothing traced) for a
  // surface that would take more than 100000 levels, and 0 when the levels no longer advance (a step
  // below the resolution of the elevations), the contours traced by then kept.
  static int buildNoSmoothContours(const AcArray<AcGePoint3d>& points, const AcArray<int>& cornerA,
                                   const AcArray<int>& cornerB, const AcArray<int>& cornerC,
                                   AcArray<void*>& minorContours, AcArray<void*>& majorContours, double step,
                                   double majorStep);
};
