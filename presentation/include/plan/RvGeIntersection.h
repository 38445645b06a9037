#pragma once
// RvGeIntersection: crossings of a chain of 3D points (a polyline given by its vertices, such as a
// section or profile line) with host drawing objects, optionally extending the other object (modes
// kExtendArg and kExtendBoth; the chain itself is never extended) and optionally seen along the normal
// of a plane; and crossings of lightweight polylines with each other or with a 2D segment. Results are
// appended to the caller's array. The class has no data and no instances.
#include "acadstrc.h"
#include "acdb.h"
#include "gedblar.h"
#include "gept3dar.h"

class AcDb2dPolyline;
class AcDb3dPolyline;
class AcDbArc;
class AcDbCircle;
class AcDbLine;
class AcDbPolyline;
class AcGeCircArc3d;
class AcGeLine3d;
class AcGeLineSeg2d;
class AcGeLineSeg3d;
class AcGePlane;

class RvGeIntersection {
public:
  RvGeIntersection() = delete;

  // Every chain segment against an unbounded line.
  static Acad::ErrorStatus intLine(const AcGePoint3dArray& chain, const AcGeLine3d& line, AcGePoint3dArray& result);
  // A host line taken as the segment between its ends.
  static Acad::ErrorStatus intLine(const AcGePoint3dArray& chain, const AcDbLine* line, AcDb::Intersect mode,
                                   const AcGePlane* plane, AcGePoint3dArray& result);
  // With a plane the points appended are those on the chain.
  static Acad::ErrorStatus intLine(const AcGePoint3dArray& chain, const AcGeLineSeg3d& segment, AcDb::Intersect mode,
                                   const AcGePlane* plane, AcGePoint3dArray& result);
  static Acad::ErrorStatus intArc(const AcGePoint3dArray& chain, const AcDbArc* arc, AcDb::Intersect mode,
                                  const AcGePlane* plane, AcGePoint3dArray& result);
  // With a plane the points appended are those on the arc.
  static Acad::ErrorStatus intArc(const AcGePoint3dArray& chain, const AcGeCircArc3d& arc, AcDb::Intersect mode,
                                  const AcGePlane* plane, AcGePoint3dArray& result);
  static Acad::ErrorStatus intCircle(const AcGePoint3dArray& chain, const AcDbCircle* circle, AcDb::Intersect mode,
                                     const AcGePlane* plane, AcGePoint3dArray& result);
  // The full circle of `circle`; the mode is not read.
  static Acad::ErrorStatus intCircle(const AcGePoint3dArray& chain, const AcGeCircArc3d& circle, AcDb::Intersect mode,
                                     const AcGePlane* plane, AcGePoint3dArray& result);
  // Simple, curve-fit and spline-fit polylines; eInvalidInput for another kind. Only the last segment
  // is extended; the closing segment of a closed polyline is not taken. Every bulged segment is an arc.
  static Acad::ErrorStatus intPline(const AcGePoint3dArray& chain, AcDb2dPolyline* polyline, AcDb::Intersect mode,
                                    const AcGePlane* plane, AcGePoint3dArray& result);
  static Acad::ErrorStatus intPline(const AcGePoint3dArray& chain, AcDb3dPolyline* polyline, AcDb::Intersect mode,
                                    const AcGePlane* plane, AcGePoint3dArray& result);
  // Lightweight polylines: eOk when `result` holds a point afterwards, else eNotImplementedYet (1).
  static Acad::ErrorStatus intPline(AcDbPolyline* first, AcDbPolyline* second, AcGePoint3dArray& result);
  static Acad::ErrorStatus intPline(AcDbPolyline* polyline, const AcGeLineSeg2d& segment, AcGePoint3dArray& result);

protected:
  // World positions and bulges of the vertices.
  static Acad::ErrorStatus util_scanPline(AcDb2dPolyline* polyline, AcGePoint3dArray& positions,
                                          AcGeDoubleArray& bulges);
  static Acad::ErrorStatus util_scanPline(AcDb3dPolyline* polyline, AcGePoint3dArray& positions);
  // The world arc of a bulged segment whose ends are given in the coordinate system of `normal`.
  static Acad::ErrorStatus util_makeArc(const AcGePoint3d& start, const AcGePoint3d& end, double bulge,
                                        const AcGeVector3d& normal, AcGeCircArc3d& arc);
};
