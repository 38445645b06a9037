#pragma once
// Angles of the toolbox: angle measures between vectors and conversions between decimal degrees,
// radians and degrees-minutes-seconds. Angles are radians unless a name says degrees.
#include "gevec2d.h"
#include "gevec3d.h"

extern "C" {
// The angle from a to b, 0 to 2 pi, counter-clockwise about `ref`.
double rvutAngleOf3d(const AcGeVector3d& a, const AcGeVector3d& b, const AcGeVector3d& ref);
// The angle from b to a, 0 to 2 pi, counter-clockwise about +Z (both lifted to z = 0).
double rvutAngleOf2d(const AcGeVector2d& a, const AcGeVector2d& b);
double rvutRadToDeg(double radians);
double rvutDegToRad(double degrees);
// Degrees-minutes-seconds to decimal degrees through the host's angle texts; only the sign of the degrees
// counts. `out` is left as it is when the host cannot read the composed text (negative minutes, say).
void rvutDgrMntSndToDgr(int degrees, int minutes, double seconds, double& out);
// Decimal degrees to degrees-minutes-seconds through the host's angle texts. The sign rides on the first
// part that is not zero: -10.5 gives -10, 30, 0 and -0.5 gives 0, -30, 0.
void rvutDgrToDgrMntSnd(double decimalDegrees, int& degrees, int& minutes, double& seconds);
// Degrees-minutes-seconds to decimal degrees through the numerics engine; returned and stored in `out`.
double rvutDgrMntSndToDgr2(int degrees, int minutes, double seconds, double& out);
// Decimal degrees split into degrees, minutes and seconds through the numerics engine, a seconds value of
// 60 (within the global tolerance) carried into the minutes, 60 minutes into the degrees and 360 degrees
// taken off once. Negative values are not carried. Returns the final whole degrees.
int rvutDgrToDgrMntSnd2(double decimalDegrees, int& degrees, int& minutes, double& seconds);
// Degrees to radians and back through the numerics engine; returned and stored in `out`.
double rvutDgrToRdn(double degrees, double& out);
double rvutRdnToDgr(double radians, double& out);
}
