#pragma once
// Temporary graphics of interactive commands: crosses at points and vertices whose size follows the
// current zoom (VIEWSIZE x factor), elliptical arcs drawn into a world-draw context, and whether a
// point lies in the visible part of the view. Crosses are temporary vectors that vanish at the next
// regeneration.
#include "acgi.h"
#include "dbents.h"
#include "dbpl.h"
#include "gept3dar.h"

extern "C" {
// The four ends of the cross at the WCS point (lower left, upper left, upper right, lower right in the
// UCS), in WCS terms; the array is set to them.
void rvutCalculateCross(const AcGePoint3d& point, AcGePoint3dArray& ends, double factor);
// Draws the cross (and with `frame` the square through its ends) in the colour; the host's result of
// the last vector.
int rvutDrawCross(const AcGePoint3d& point, int color, double factor, bool frame);
// A cross at every vertex (at the elevation); with `segments` also each segment, and the closing one of
// a closed polyline, in the segment colour.
void rvutDrawCrossByPolyline(const AcDbPolyline* polyline, int color, double factor, bool segments, int segmentColor);
// A cross at every vertex object of the 3D polyline, of any kind.
void rvutDrawCrossBy3dPolyline(const AcDb3dPolyline* polyline, int color, double factor);
// A cross at each point with its arms along the WCS axes; the host's result of the last vector, 0 for
// no point.
int rvutDrawCrossByPoint3dArray(const AcGePoint3dArray& points, int color, double factor);
// The elliptical arc about the centre with the radii along X and Y from angle a0 to a1 (radians);
// nothing for a zero radius or values the host's ellipse refuses.
void rvutDrawEllipticalArc(AcGiWorldDraw* wd, const AcGePoint3d& centre, double rx, double ry, double a0, double a1);
// 1 when the point (view coordinates) lies in the view, its edges included; else 0.
int rvutPntInScreen(const AcGePoint3d& point);
// The numerics engine's answer for the three points (x and y of each).
int rvutInAperture(const AcGePoint3d& p, const AcGePoint3d& q, const AcGePoint3d& r);
}
