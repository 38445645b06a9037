#pragma once
// Polylines of the trench records: the section outlines they hold by value, the outlines they build in
// plan and in section coordinates, and the plane areas of their pieces.
#include "acarray.h"
#include "dbpl.h"
#include "gepnt2d.h"
#include "gept3dar.h"

namespace rvnttrench {

// Copies the vertices (points, bulges, widths) and the form of a polyline into another one.
void copyPolyline(const AcDbPolyline& from, AcDbPolyline& to);
// Deletes the entities of the caller's array and puts one copy of the polyline in it.
void handOutCopy(const AcDbPolyline& polyline, AcArray<void*>& entities);
// A new polyline through the points, bulges 0, at elevation 0.
AcDbPolyline* newPolyline(const AcArray<AcGePoint2d>& points, bool closed = false);
// The vertices of a polyline as points in the world.
AcGePoint3dArray polylinePoints(const AcDbPolyline& polyline);
// The area of the polygon through the points (closed by its chord back to the first).
double polygonArea(const AcArray<AcGePoint2d>& points);

}  // namespace rvnttrench
