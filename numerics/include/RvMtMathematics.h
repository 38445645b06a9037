#pragma once
// RvMtMathematics: plan-view clipping through the native library: a polyline by a closed contour (pieces
// inside, with elevations, or the common part of two contours), a segment by a rectangle, a point against
// a contour; and the shared vertex table of a set of polygons (computed here).
//
// Result codes of the member operations: 0 done; 1 contour of 2 fit points or fewer; 2 subject too short;
// 3 nothing left after clipping; -10 / -11 contour / subject preparation failed; -20 the check, common
// part or location failed; -30 the clipping failed. Results 1 and 2 leave the pieces untouched.
// Pieces are new objects owned by the caller.
#include "acarray.h"
#include "geblok2d.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "gepoly2d.h"
#include "gepoly3d.h"

class RvMtMathematics {
public:
  RvMtMathematics() : tolerance(0.0001) {}
  ~RvMtMathematics() {}
  RvMtMathematics& operator=(const RvMtMathematics& other) {
    tolerance = other.tolerance;
    return *this;
  }

  // Pieces of subject inside contour (AcGePolyline3d*), elevations kept.
  int rvmtClippingObject(const AcGePolyline3d& contour, const AcGePolyline3d& subject, AcArray<void*>& pieces);
  // Common part in plan of two closed contours (AcGePolyline3d* at z 0).
  int rvmtClippingContour(const AcGePolyline3d& contour, const AcGePolyline3d& subject, AcArray<void*>& pieces);
  // location: 0 outside, 1 inside, 2 on the border.
  int rvmtPointLocationContour(const AcGePolyline3d& contour, const AcGePoint3d& point, int& location);
  // The same for many points against one contour, which is prepared once: codes[i] is what the form
  // above returns for points[i] and locations[i] the location it gives (0 where the code is not 0).
  void rvmtPointLocationContour(const AcGePolyline3d& contour, const AcGePoint3dArray& points, AcArray<int>& codes,
                                AcArray<int>& locations);

  // Clips the segment to the box in plan; true with start and end moved to the part inside (z kept).
  static bool rvmtClipLine(const AcGeBoundBlock2d& box, AcGePoint3d& start, AcGePoint3d& end);
  // Pieces (AcGePolyline2d*) of polyline inside (or outside) the closed contour.
  static bool rvmtClipPlines(const AcGePolyline2d& contour, const AcGePolyline2d& polyline, AcArray<void*>& pieces,
                             bool inside);
  static bool rvmtClipPlines(const AcArray<AcGePoint2d>& contour, const AcArray<AcGePoint2d>& polyline,
                             AcArray<void*>& pieces, bool inside);

  // Appends each distinct vertex (within tolerance in x and y) to points once and, per polygon, the
  // 0-based indexes of its vertices followed by INT_MIN to indexes.
  static void rvmtGetCartogramPolygonsTopologyIndexes(const AcArray<AcGePolyline3d>& polygons,
                                                      AcArray<AcGePoint3d>& points, AcArray<int>& indexes,
                                                      double tolerance);

  double tolerance;
};
