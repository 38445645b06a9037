#pragma once
// Plane geometry of material sections on point lists (x the offset, y the elevation): surface polylines
// run with increasing offset; shapes are closed point lists.
#include "gept2dar.h"

namespace rvvlgeom {

// The host's point tolerance.
double pointTolerance();
bool samePoint(const AcGePoint2d& a, const AcGePoint2d& b);

// The y of the first crossing of the polyline with the vertical line through x, in vertex order;
// 1e20 when there is none.
double elevationAt(const AcGePoint2dArray& points, double x);
// The pieces of the polyline left and right of the vertical line through x, each holding the crossing
// point; with no crossing both empty; a crossing only at an end gives one piece (left when x lies
// beyond its first vertex).
void splitAt(const AcGePoint2dArray& points, double x, AcGePoint2dArray& left, AcGePoint2dArray& right);
// The points that lie on both polylines (crossings, touches and the ends of shared stretches), in
// their order along `a`, none repeated.
AcGePoint2dArray intersections(const AcGePoint2dArray& a, const AcGePoint2dArray& b);
// The polyline cut at those of the points that lie on it, in order along it; pieces shorter than the
// tolerance dropped. A polyline that no point cuts gives no pieces.
void splitAtPoints(const AcGePoint2dArray& points, const AcGePoint2dArray& at, AcArray<AcGePoint2dArray>& pieces);
// The area a closed point list bounds, positive whatever its direction.
double absoluteArea(const AcGePoint2dArray& points);

}  // namespace rvvlgeom
