#pragma once
// RvUtMathematics: small point-set services of the native library: finding a point in a list, marking and
// removing duplicate points within a tolerance, the foot of the normal on a 2D arc or segment, ordering
// 2D points from a given point, and the centre of mass of a 2D polygon. No data; every member is static.
// Members return 1 on success and 0 when refused (too few points, arrays that do not match) or when the
// guarded call failed; the caller's arrays are then left as they were.
#include "acarray.h"
#include "gearc2d.h"
#include "gelnsg2d.h"
#include "gepnt2d.h"
#include "gepnt3d.h"

class RvUtMathematics {
public:
  RvUtMathematics() {}
  ~RvUtMathematics() {}
  RvUtMathematics& operator=(const RvUtMathematics&) { return *this; }

  // The point-search result (0-based index of the nearest point within the tolerance, -1 for none) goes to
  // index. The 3D form also keeps to secondTolerance in z when that is positive.
  static int findPoint(const AcArray<AcGePoint3d>& points, const AcGePoint3d& point, int& index, double tolerance,
                       double secondTolerance);
  static int findPoint(const AcArray<AcGePoint2d>& points, const AcGePoint2d& point, int& index, double tolerance);

  // marks gets one element per point: markValue for a duplicate of an earlier point, the search's own flag
  // otherwise; searchResult gets the number of duplicates.
  static int markDuplicatesPoints3D(const AcArray<AcGePoint3d>& points, AcArray<int>& marks, int& searchResult,
                                    int markValue, double tolerance);
  static int markDuplicatesPoints2D(const AcArray<AcGePoint2d>& points, AcArray<int>& marks, int& searchResult,
                                    int markValue, double tolerance);

  // Removal by tolerance, or of the points whose mark (its low byte) equals markValue.
  static int removeDuplicatesPoints3D(AcArray<AcGePoint3d>& points, int& searchResult, double tolerance);
  static int removeDuplicatesPoints3D(AcArray<AcGePoint3d>& points, const AcArray<int>& marks, int markValue);
  static int removeDuplicatesPoints2D(AcArray<AcGePoint2d>& points, int& searchResult, double tolerance);
  static int removeDuplicatesPoints2D(AcArray<AcGePoint2d>& points, const AcArray<int>& marks, int markValue);

  // Foot of the normal and distance to it. Returns the routine's result: 1 with the foot on the piece (foot
  // written), 0 when it lies beyond the ends, negative for a degenerate piece; foot kept unless 1.
  static int getNormalPoint(const AcGeCircArc2d& arc, const AcGePoint2d& point, AcGePoint2d& foot, double& distance);
  static int getNormalPoint(const AcGeLineSeg2d& segment, const AcGePoint2d& point, AcGePoint2d& foot,
                            double& distance);

  // Orders the points as a polyline from origin (points within the tolerance of the previous one dropped);
  // values gets the running distance of each. codes needs at least one element per point.
  static int sortPolyline(const AcArray<AcGePoint2d>& points, const AcArray<int>& codes, const AcGePoint3d& origin,
                          AcArray<AcGePoint2d>& sorted, AcArray<double>& values, double tolerance);

  // Area centroid of a polygon (a repeated closing point is ignored); (-1e20, -1e20) when none.
  static AcGePoint2d getCoordinatesCentreMass(const AcArray<AcGePoint2d>& points);
  static AcGePoint2d getCoordinatesCentreMass(const AcArray<AcGePoint3d>& points);
};
