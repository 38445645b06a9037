#pragma once
// Closed outlines and point lists: a corner that closes an open polyline without crossing it, clipping
// of 2D polylines and lines, the host's boundary command, and thinning of point lists.
#include "acarray.h"
#include "adsdef.h"
#include "dbpl.h"
#include "geblok2d.h"
#include "geclip2d.h"
#include "gepoly2d.h"
#include "gept2dar.h"
#include "gept3dar.h"

extern "C" {
// A point X such that the legs start-X and X-end close the open polyline without crossing it. The
// polyline (opened by the caller) is closed by this function in every case. 1 found; 0 for a closed
// polyline, one that ends where it starts, one of fewer than 3 vertices, or when no corner serves.
int rvutCloseContour(AcDbPolyline* polyline, AcGePoint3d& corner);
// The parts of the polyline inside (or outside) the boundary as new polylines appended to `pieces`
// (the caller deletes them). False for an invalid clip, a polyline entirely inside when the outside is
// wanted or entirely outside when the inside is wanted, and an odd list of part ends.
bool rvutClipPolyline(const AcGeClipBoundary2d& boundary, const AcGePolyline2d& polyline,
                      AcArray<AcGePolyline2d*>& pieces, bool inside);
// The part of the segment inside the box (x and y replaced); false when nothing of it is inside.
bool rvutClipLine(const AcGeBoundBlock2d& box, AcGePoint3d& start, AcGePoint3d& end);
// Runs the host's boundary command at the pick point on the given selection set (all objects crossing
// the view when null) and returns the polyline it made, or the null id when it made none or the
// selection failed.
AcDbObjectId rvutBoundary(const ads_point pick, const ads_name selection);
// The closed point list (first point repeated last) with points closer than minLength to their
// predecessor, or turning by no more than minAngle (radians), left out; closed again. 1 done; 0 for
// fewer than 3 points or both limits 0 or less.
int rvutWeedPointsByLineSeg(const AcGePoint3dArray& in, AcGePoint3dArray& out, double minLength, double minAngle);
// Removes every later point with exactly the x and y of an earlier one (z ignored).
void rvutReductPoint3dArray(AcGePoint3dArray& points);
// Duplicates removed by the numerics engine. 1 done; 0 for fewer than 2 points.
int rvutRemoveDuplicatesPoints3D(AcGePoint3dArray& points);
int rvutRemoveDuplicatesPoints2D(AcGePoint2dArray& points);
}
