#pragma once
// Small geometry shared by the plan elements: angles, azimuths, sampling and the filer's checks.
#include <cmath>
#include <functional>

#include "acadstrc.h"
#include "dbfiler.h"
#include "gept2dar.h"
#include "gepnt2d.h"
#include "gevec2d.h"
#include "plan/RvRsPlanEntity.h"

namespace rvplan {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;
// Consecutive elements join within this distance.
inline constexpr double kJoinTolerance = 1e-5;

// An angle in [0, 2 pi); a value within the global tolerance of 2 pi becomes 0.
double normalizedAngle(double angle);
// The direction of a vector as such an angle.
double angleOf(const AcGeVector2d& v);
// Azimuth of a direction: clockwise from +Y, (pi/2 - direction) in [0, 2 pi).
double azimuthOf(double direction);
AcGeVector2d unitAt(double angle);
// The point offset sideways from a point on a path of unit direction t: positive to the right.
AcGePoint2d offsetPoint(const AcGePoint2d& base, const AcGeVector2d& unitDirection, double offset);
bool samePoint(const AcGePoint2d& a, const AcGePoint2d& b);
AcGePoint2d rotated(const AcGePoint2d& point, double angle, const AcGePoint2d& centre);
// The meeting point of two lines given by point and direction; false when they are parallel.
bool lineMeet(const AcGePoint2d& p1, const AcGeVector2d& d1, const AcGePoint2d& p2, const AcGeVector2d& d2,
              AcGePoint2d& meet);

// Sampling of a path of the given length by the point at a distance along it (kinds 0, 1 and 2;
// kind -1 and unknown kinds are left to the caller). A kind-2 step below 1 advances by 1, a kind-0 step
// that is not positive samples nothing (the caller then gives the two ends).
void samplePath(double length, RvSt::FixingType kind, double step, int count,
                const std::function<AcGePoint2d(double)>& pointAt, AcGePoint2dArray& points);

// Reads a filed version: the filer's error, or 301 for a version above `newest`.
Acad::ErrorStatus readVersion(AcDbDwgFiler* filer, Adesk::UInt32 newest, Adesk::UInt32& version);
// Reads a boolean that also takes the integer lock setters' meaning.
inline Acad::ErrorStatus readFlag(AcDbDwgFiler* filer, bool& value) { return filer->readBool(&value); }

}  // namespace rvplan
