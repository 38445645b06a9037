#pragma once
// The part of a network segment's arc between two points on it: the pipe between two structure
// outlines keeps the circle and the sense of the segment it lies on.
#include "gepnt2d.h"
#include "gepnt3d.h"

namespace rvntarc {

// The bulge of the part from a to b (in plan) of the arc from p0 to p1 with the bulge: the tangent of a
// quarter of the angle the part spans about the arc's centre, in the arc's sense. The bulge itself for
// a chord too short to have a centre.
double arcPartBulge(const AcGePoint2d& p0, const AcGePoint2d& p1, double bulge, const AcGePoint3d& a,
                    const AcGePoint3d& b);

}  // namespace rvntarc
