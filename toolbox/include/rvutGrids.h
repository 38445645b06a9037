#pragma once
// Grid points inside a closed contour and the rectangle around an entity aligned with the current UCS.
#include "dbents.h"
#include "dbpl.h"
#include "gept3dar.h"

extern "C" {
// Points of a grid with X step a and Y step b, turned by `angleDeg` with the UCS, inside a closed
// lightweight, 2D or 3D polyline, circle, ellipse or spline, appended to `points`. Staggered: odd
// columns shifted by b and rows 2b apart. Jitter moves each point up to (min(a, b) - reduction) / 2;
// thinning keeps about `keepPercent` of them. Alignment mode 1 to 4 places the grid against the
// rectangle's sides or the base point. False, with `points` untouched, for other contours,
// polylines of fewer than 3 vertices and steps that are not positive.
bool rvutGridPoints(const AcDbEntity* contour, double a, double b, double angleDeg, bool staggered,
                    AcGePoint3dArray& points, bool jitter, double reduction, int mode, double baseX, double baseY,
                    bool thin, int keepPercent);
// Replaces the outline's vertices with the rectangle around the entity's extents in a frame turned by
// the UCS's X direction plus `angleDeg`, enlarged by the margins; the outline is closed.
void rvutFindExtOfEntityUCS(const AcDbEntity* entity, AcDbPolyline* outline, double angleDeg, double marginX,
                            double marginY);
}
