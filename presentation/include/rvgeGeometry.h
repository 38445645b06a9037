#pragma once
// Small geometric helpers of the presentation module: bulges, grades and elevations, azimuths and
// bearings, normal points on arcs, interpolated elevations, conversions between geometry containers and
// segment queries on host and kernel curves. Angles are radians; directions run counter-clockwise from
// the X axis. Failures are reported by the result (false, -1 or the no-value marker -1e20).
#include "acarray.h"
#include "afxstr.h"
#include "gearc2d.h"
#include "geblok2d.h"
#include "gedblar.h"
#include "gelnsg2d.h"
#include "gepnt2d.h"
#include "gevec2d.h"
#include "gepnt3d.h"
#include "gept2dar.h"
#include "gept3dar.h"
#include "gepoly2d.h"
#include "gepoly3d.h"

class AcDbCurve;
class AcDbEntity;
class AcDb3dPolyline;

// tan(sweep / 4) of the arc, negative for a clockwise arc.
double rvstBulgeAcGeCircArc2d(const AcGeCircArc2d& arc);
bool rvstIsPointInside(const AcGeBoundBlock2d& box, const AcGePoint2d& point);
// Clips the segment to the box in plan; true with both points moved onto the part inside (z kept),
// false when no part of it lies in the box.
bool rvstClipLine(const AcGeBoundBlock2d& box, AcGePoint3d& start, AcGePoint3d& end);
// The point of the polyline (not extended) nearest to the point; false for a polyline without points.
bool rvgeGetClosestPoint(const AcGePolyline2d& polyline, const AcGePoint2d& point, AcGePoint2d& closest);

// The azimuth of a direction: (e r + base - e a) reduced to [0, 2 pi), e = +1 clockwise, r the angle of
// the X axis in use (the world's, or the current UCS's when useUcs is set). Its own inverse.
double rvgeDirectionToAzimuth(double direction, bool useUcs, double base, bool clockwise);
double rvgeAzimuthToDirection(double azimuth, bool useUcs, double base, bool clockwise);
// The quadrant letters of an azimuth and the bearing angle in [0, pi/2].
void rvgeAzimuthToBearing(double azimuth, double& bearing, CString& text);
// The bulge of the arc of the signed radius between two points: below 1 for a positive radius (minor
// arc), above 1 for a negative one (major arc); 0 when no arc of that radius joins them.
double rvgeBulgeFromRadius(const AcGePoint2d& start, const AcGePoint2d& end, double radius);
// (b - a) / |length|; 0 for a zero length.
double rvgeElevationToGrade(double length, double elevationB, double elevationA);
double rvgeGradeToElevation(double length, double grade, double startElevation);
// Index of the first element equal to the value within the tolerance, or -1.
int rvgeFindDoubleInArray(const AcGeDoubleArray& values, double value, double tolerance);
// The point of the arc on the line from its centre through the point (the nearer of two); false when
// the point is the centre or neither lies on the arc. Arcs that cross the zero angle are handled.
bool rvgeGetNormalPoint(const AcGeCircArc2d& arc, const AcGePoint2d& point, AcGePoint2d& normalPoint);
// Elevation at the plan point by linear interpolation between a and b; -1e20 when a and b coincide in plan.
double rvgeInterpolateElevation(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint2d& point);

AcGePoint3dArray asPoint3dArray2d(const AcGePoint2dArray& points);
AcGePoint2dArray asPoint2dArray3d(const AcGePoint3dArray& points);
// The fit points of a polyline, and polylines through the same points with z 0 or z dropped.
AcGePoint3dArray asPoint3dArrayGe(const AcGePolyline3d& polyline);
AcGePoint2dArray asPoint2dArrayGe(const AcGePolyline2d& polyline);
AcGePolyline3d asPolyline3d(const AcGePolyline2d& polyline);
AcGePolyline2d asPolyline2d(const AcGePolyline3d& polyline);
// The vertex positions of a host 3D polyline in order.
AcGePoint3dArray asPoint3dArrayDb(const AcDb3dPolyline& polyline);

// Segments of host and kernel curves (lines, arcs, lightweight polylines, simple host 3D polylines and
// kernel 3D polylines): the number of segments, with the numbers of straight and arc ones when asked;
// 0 for any other curve.
int rvgeGetCurveSegCount(const AcDbCurve* curve, int* lineCount = nullptr, int* arcCount = nullptr);
// The segment at the parameter: kind 0 (line, coincident points included) with its plan segment, kind 1
// (arc) with its plan arc, or a polyline's other segment kind passed through; the distances along the
// curve at its two ends and the elevations there. False for curves of other kinds and for a parameter
// beyond a host 3D polyline's vertices.
bool rvgeGetCurveSegType(const AcDbCurve* curve, double param, int& kind, AcGeLineSeg2d& line, AcGeCircArc2d& arc,
                         double& startDist, double& endDist, double& startElevation, double& endElevation);
// The elevation of the curve point nearest to the plan point seen along the Z axis (not extended), or
// -1e20 when there is none.
double rvgeGetCurveElevationByPoint2d(const AcDbCurve* curve, const AcGePoint2d& point);
// The station (length along the curve's plan projection) and the plan direction (first derivative, not
// normalised) at a plan point; a point off the projection is first moved to its nearest point there.
bool rvgeGetCurveStationDirectionByPoint(const AcDbCurve* curve, AcGePoint2d& point, double& station,
                                         AcGeVector2d& direction);
// The same at a curve parameter; the end parameter of a closed curve gives the projection's end.
bool rvgeGetCurveStationDirectionByParam(const AcDbCurve* curve, double param, double& station,
                                         AcGeVector2d& direction);
// Station and offset on a curve's plan (offsets positive to the right of the direction of travel): with
// toPoint, the plan point at the station and offset; otherwise the station and offset of the point.
// False when the curve gives no plan element or the answer is the no-value.
bool rvgeConvertCurveStationOffset(const AcDbCurve* curve, double& station, double& offset, AcGePoint2d& point,
                                   bool toPoint);
