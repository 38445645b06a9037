#pragma once
// RvMt3dGrade: static triangulated-surface and profile computations through the native library. Members
// return 1 on success and 0 on failure; on failure (bad input, arrays that do not match, a failing
// routine) the caller's outputs are left as each member says.
#include "acarray.h"
#include "dbents.h"
#include "dbpl.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "gepoly3d.h"

class RvGeSurface;

// One element of a grading footprint: six values handed on in order, and a flag byte.
struct FootprintData {
  double values[6] = {0, 0, 0, 0, 0, 0};
  char flag = 0;
};

// One topology entry of a grading answer.
struct FootprintTopology {
  int index = 0;
  double value = 0.0;
};

// One grading polygon: its 1-based number in its set, the 0-based range of the library's chain, the
// 0-based indexes of its points in the output point array and each point's flag.
struct GradePolygonData {
  int number = 0;
  int first = 0;
  int last = 0;
  AcArray<int> pointIndexes;
  AcArray<int> vertexFlags;
};

class RvMt3dGrade {
public:
  RvMt3dGrade() {}
  RvMt3dGrade(const RvMt3dGrade&) {}
  RvMt3dGrade& operator=(const RvMt3dGrade&) { return *this; }
  virtual ~RvMt3dGrade();

  // --- Surfaces from polylines --------------------------------------------------------------------
  // polylines holds AcGePolyline3d* (null entries skipped). Each polyline is a breakline; the library's
  // answer replaces the surface's points and faces when it made at least one face, and leaves the
  // surface untouched on failure. first / second / lead: an index, or -1 for the first (the last for
  // second) polyline; an index outside the array fails.

  // The polylines at first and second lead the two first tables, the others follow.
  static int rvutCreateSurfaceFromPolylines(const AcArray<void*>& polylines, RvGeSurface& surface, int first,
                                            int second);
  // The polyline at lead first, then those whose index is listed, then the others.
  static int rvutCreateSurfaceFromPolylines(const AcArray<void*>& polylines, RvGeSurface& surface,
                                            const AcArray<int>& listed, int lead);
  // The surface inside boundary with the polylines as breaklines; borders gets the border loops
  // (AcGePolyline3d*, owned by the caller).
  static int rvutCreateSurfaceFromPolylines(const AcGePolyline3d* boundary, const AcArray<void*>& polylines,
                                            RvGeSurface& surface, AcArray<void*>& borders, double tolerance);

  // --- Grading surfaces ----------------------------------------------------------------------------
  // A grading from the footprint against a surface, or to the elevation firstValue with the reach limit
  // secondValue. On success every output is replaced; on failure none is touched.
  static int math_CreateGradeSurface(const RvGeSurface& surface, const AcArray<FootprintData>& footprints,
                                     AcArray<AcGePoint3d>& points, AcArray<FootprintTopology>& topology,
                                     AcArray<GradePolygonData>& firstPolygons, AcArray<int>& firstList,
                                     AcArray<GradePolygonData>& secondPolygons, AcArray<int>& secondList);
  static int math_CreateGradeElevation(const AcArray<FootprintData>& footprints, double firstValue, double secondValue,
                                       AcArray<AcGePoint3d>& points, AcArray<FootprintTopology>& topology,
                                       AcArray<GradePolygonData>& firstPolygons,
                                       AcArray<GradePolygonData>& secondPolygons);

  // --- Surface intersections, loops and boundaries -------------------------------------------------
  // Output polylines are new AcGePolyline3d objects owned by the caller.

  // Intersection lines of two surfaces; lines is emptied first.
  static int rvutSurfaceIntersectWithSurface(const RvGeSurface& firstSurface, const RvGeSurface& secondSurface,
                                             AcArray<void*>& lines);
  // The polyline laid on the surface (mode 0 the first answer, else the second); lines is emptied first.
  // An empty polyline fails.
  static int rvutSurfaceIntersectWithPolyline(const RvGeSurface& surface, const AcGePolyline3d& polyline, int mode,
                                              AcArray<void*>& lines);
  // Replaces the polyline by its form without self-crossing loops; 1 when replaced. On failure, or when
  // fewer than 2 points would be left, the polyline is kept as it was and 0 returned.
  static int rvutRemoveLoops(AcGePolyline3d& polyline, int clockWise);
  // Appends the boundary loops of the surface.
  static int rvutGetSurfaceBoundaries(const RvGeSurface& surface, AcArray<void*>& boundaries);
  // Highest / lowest z of the surface's points (NaN heights after the first passed over); 0.0 when empty.
  static double GetMaxElevation(const RvGeSurface& surface);
  static double GetMinElevation(const RvGeSurface& surface);

  // --- Profile intersections and section polygons ---------------------------------------------------

  // Appends one element per plan crossing of the two lines to each of the three parallel arrays: the
  // difference in height (second minus first), the crossing point, and the distances along the first and
  // the second line (as the two coordinates of secondPoints).
  static int math_intersectElevation(const AcArray<AcGePoint3d>& firstLine, const AcArray<AcGePoint3d>& secondLine,
                                     AcArray<AcGePoint2d>& firstPoints, AcArray<AcGePoint2d>& secondPoints,
                                     AcArray<double>& crossingValues);
  // From the lines and their crossings (the three parallel arrays, of one length): section becomes the
  // lines with the crossings inserted; the lists give the polygons between them, left and right of the
  // first line (point numbers from 1, each polygon ended by 0); the pair items the crossings' 0-based
  // points in the two parts.
  static int math_getPolygonWithSection(AcArray<AcGePoint3d>& section, const AcArray<AcGePoint3d>& firstLine,
                                        const AcArray<AcGePoint3d>& secondLine, const AcArray<AcGePoint2d>& firstPoints,
                                        const AcArray<AcGePoint2d>& secondPoints, const AcArray<double>& crossingValues,
                                        AcArray<int>& firstSectionList, AcArray<int>& secondSectionList,
                                        AcArray<int>& firstPairItems, AcArray<int>& secondPairItems);
  // Crossings of a lightweight polyline with a construction line: straight pieces only (useZ: heights
  // along the polyline; option 0 polyline order, else along the line; crossings closer than parameter
  // dropped), or with the polyline's arcs.
  static int rvutGetIntersPointsPolyXLine(AcDbPolyline* polyline, AcDbXline* xline, AcArray<AcGePoint3d>& crossings,
                                          int useZ, int option, double parameter);
  static int rvutGetIntersPointsPolyArcXLine(AcDbPolyline* polyline, AcDbXline* xline, AcArray<AcGePoint3d>& crossings);
};
