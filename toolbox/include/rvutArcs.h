#pragma once
// Arcs and bulges of the toolbox: the bulge of a polyline segment (tan of a quarter of its included
// angle, positive counter-clockwise seen from +Z, 0 straight, magnitude 1 a half circle) from three
// points, from an arc or a host curve; arcs from a chord and a bulge or a start tangent; and the
// division of a host curve by distance or by chord height. All work in the XY plane.
#include "acarray.h"
#include "dbcurve.h"
#include "gearc2d.h"
#include "gearc3d.h"
#include "gelnsg3d.h"
#include "gept2dar.h"
#include "gept3dar.h"

extern "C" {
// The bulge of the arc from `start` through `on` to `end`: -1 when start equals on, +1 when start or on
// equals end, 0 for collinear points (within 1e-4). Returns the arc's direction: +1 counter-clockwise
// or straight, -1 clockwise.
int rvutGetBulgeFrom3Point(const AcGePoint2d& start, const AcGePoint2d& on, const AcGePoint2d& end, double& bulge);
// The bulges of the two parts of `arc` split at `p` (a point on it). Returns 1.
int rvutSplitArc(const AcGeCircArc2d& arc, const AcGePoint2d& p, double& firstBulge, double& secondBulge);
// The arc over `chord` with the bulge (start angle 0 at the chord's start, normal +Z or -Z by the
// bulge's sign); a bulge of 0 gives the degenerate arc through the chord. False, and `arc` untouched,
// for a non-zero bulge on a chord of zero length.
bool rvutGetArcByBulge(AcGeCircArc3d& arc, const AcGeLineSeg3d& chord, double bulge);
// The arc over `chord` that leaves its start along `tangent`. False, and `arc` untouched, for a zero
// tangent or chord or a tangent along the chord.
bool rvutGetArcByTangent(AcGeCircArc3d& arc, const AcGeVector3d& tangent, const AcGeLineSeg3d& chord);
// The bulge of a circular arc, 0 for any other curve. Returns true.
bool rvutGetBulgeFromCurve3d(const AcGeCurve3d& curve, double& bulge);
// Points along the curve whose chords each have the height h (the distance between a chord's midpoint
// and the curve point nearest to it), from the start point to the end point, appended to `points`.
// False with nothing appended for a null curve or a height that is not positive.
bool rvutGetPointsByChordHeight(const AcDbCurve* curve, double h, AcGePoint2dArray& points, int unused);
// The points at the distances start, start + step, ... below the curve's length, appended to `points`.
// 1 done; 0 with nothing appended when the entity is not a curve or the step is not positive.
int rvutDivideCurve(AcGePoint3dArray& points, const AcDbEntity* curve, double step, double start);
}
