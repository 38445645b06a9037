#pragma once
// Helpers shared by the toolbox's polyline jigs: coordinate conversions, bulges and the text of a
// default direction.
#include "adsdef.h"
#include "afxstr.h"
#include "gepnt3d.h"
#include "gevec3d.h"

namespace rvjig {

constexpr short kWorld = 0;
constexpr short kUser = 1;

// A point (or with displacement a vector) from one coordinate system to another.
AcGePoint3d transformed(const AcGePoint3d& p, short from, short to, int displacement = 0);
AcGePoint3d toWorld(const ads_point p);
void toUser(const AcGePoint3d& p, ads_point out);
// The bulge of the arc through three points (XY).
double bulgeThrough(const AcGePoint3d& start, const AcGePoint3d& on, const AcGePoint3d& end);
// Degrees of the direction on the world XY plane with the drawing's linear precision.
CString directionText(const AcGeVector3d& direction);
// The X axis turned about Z by the angle.
AcGeVector3d turnedXAxis(double angle);
// "*Invalid*" on the command line.
void printInvalid();

}  // namespace rvjig
