#pragma once
// The grips of the host's 2D polylines (lightweight and old-style) in their own plane: each vertex, then
// the middle of the segment that starts there, a line's midpoint or an arc's middle, when the segment
// has a length (a host before release 18.1 offers no line midpoints). Dragging a vertex moves it; a
// line's middle moves the whole segment; an arc's middle bends the arc through the dragged point, its
// ends staying where they are.
#include <vector>

#include "dbintar.h"
#include "gepnt2d.h"
#include "gevec2d.h"
#include "acadstrc.h"

struct RvDbPlineGrip {
  enum Kind { kVertex, kLineMiddle, kArcMiddle };
  Kind kind = kVertex;
  unsigned index = 0;  // the vertex, or the segment (its start vertex)
  AcGePoint2d point;   // in the polyline's plane
};

// Vertices and the bulge of the segment starting at each, in the polyline's plane.
struct RvDbPlineShape {
  std::vector<AcGePoint2d> points;
  std::vector<double> bulges;
  bool closed = false;
};

std::vector<RvDbPlineGrip> rvdbPlineGrips(const RvDbPlineShape& shape);

// Applies a drag of the grips with these indices (into rvdbPlineGrips) by the offset, in the plane. A
// vertex moves once however many of the dragged grips move it. eInvalidInput, and the shape unchanged,
// when a dragged arc middle would fall on an end of its arc; indices outside the list are passed over.
Acad::ErrorStatus rvdbMovePlineGrips(RvDbPlineShape& shape, const AcDbIntArray& indices, const AcGeVector2d& offset);

// The bulge of the arc from a through m to b (0 when the three lie on a line); false when m falls on
// a or b, or a and b are one point.
bool rvdbBulgeThrough(const AcGePoint2d& a, const AcGePoint2d& m, const AcGePoint2d& b, double& bulge);

class AcDbPolyline;
class AcGiWorldDraw;
// Draws a lightweight polyline of widths as its widths show it: of one width as one wide polyline,
// of changing widths segment by segment as filled outlines. False, drawing nothing, for one without
// widths (or thickness, or fewer than two vertices), which is drawn as its path. The old-style 2D
// polyline is drawn so through a lightweight copy of its vertices.
bool rvdbDrawPolylineWidths(AcGiWorldDraw* mode, const AcDbPolyline& pl);
