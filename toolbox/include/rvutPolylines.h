#pragma once
// Polylines of the toolbox: the vertices of the host's three polyline kinds read uniformly, thinned and
// densified; single vertices of a 3D polyline; a 3D polyline as a lightweight one; curves sampled at a
// step into a polyline. Entities passed in stay the caller's; new entities returned are in no database
// and belong to the caller. Output arrays are appended to unless a function says otherwise.
#include "acarray.h"
#include "dbents.h"
#include "dbpl.h"
#include "gedblar.h"
#include "gept3dar.h"

extern "C" {
// The vertices and bulges of a lightweight, 3D (simple vertices) or 2D (plain vertices) polyline,
// thinned and densified. Weeding drops a vertex between straight segments when the two segments
// together are at most lengthLimit long (weedByLength) or turn by at most angleLimit degrees
// (weedByAngle); densifying puts points into straight segments longer than segmentLength and chords
// no longer than chordLength into arcs. Nothing happens, counters included, unless lengthLimit > 0,
// angleLimit >= 0, segmentLength > 0 and chordLength > 0.
void rvutConvertPoly(const AcDbEntity* polyline, AcGePoint3dArray& points, AcGeDoubleArray& bulges, double lengthLimit,
                     double angleLimit, double segmentLength, double chordLength, int& vertexCount, int& removed,
                     int& added, int weedByLength, int weedByAngle, int densifyLines, int densifyArcs);
// The vertex points of a polyline: a lightweight one replaces the array's content with its WCS
// points; 3D (simple vertices) and 2D (plain vertices, positions as stored) ones append. Other
// entities and null give nothing.
void rvutLoadPoly(const AcDbEntity* polyline, AcGePoint3dArray& points);
// The position of vertex `index` counting every vertex object; the origin when there is none to open.
AcGePoint3d rvutAcDb3dPolylineGetAt(const AcDb3dPolyline* polyline, int index);
// Moves vertex `index` (opened for write) to the point and returns it; the origin when there is none.
AcGePoint3d rvutAcDb3dPolylineSetAt(const AcDb3dPolyline* polyline, int index, const AcGePoint3d& point);
// A new lightweight polyline through the simple and fit vertices (x and y), closed as the 3D one,
// elevation 0; null when no vertex was taken.
AcDbPolyline* rvutAcDb3dPolylineConvertTo2d(const AcDb3dPolyline* polyline);
// A spline, ellipse, circle or arc sampled every `step` along its length into a new polyline: a
// lightweight one at the samples' elevation when all have one z, else a 3D polyline. With `even` each
// stretch is divided evenly. 1 done; 0 with nothing made for other entities or a step that is not
// positive.
int rvutObjectWeeding(const AcDbEntity* curve, AcDbEntity*& result, double step, int even);
}
