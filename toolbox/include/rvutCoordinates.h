#pragma once
// Coordinate systems of the toolbox: transforms of points, vectors and direction angles between the
// world coordinate system (WCS) and the current user coordinate system (UCS), and the projection of a
// picked point onto the world XY plane along the view. All go through the host's transformation service.
#include "adsdef.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "gevec2d.h"
#include "gevec3d.h"

// The static WCS/UCS transforms the object modules use. When the host cannot transform, points give the
// WCS origin and vectors the X axis.
class RvUtCoordinateTransformation {
public:
  RvUtCoordinateTransformation() = default;
  RvUtCoordinateTransformation(const RvUtCoordinateTransformation&) = default;
  RvUtCoordinateTransformation& operator=(const RvUtCoordinateTransformation&) = default;
  virtual ~RvUtCoordinateTransformation() = default;

  // Vectors (x, y, 0) as displacements: only the rotation applies.
  static AcGeVector2d transWCStoUCS(const AcGeVector2d& vector);
  static AcGeVector2d transUCStoWCS(const AcGeVector2d& vector);
  // A direction angle measured in the UCS as a WCS angle, 0 to 2 pi.
  static double transUCStoWCS(double angle);
  static AcGePoint2d transUCStoWCS(const AcGePoint2d& point);
  static AcGePoint2d transWCStoUCS(const AcGePoint2d& point);
  static AcGePoint3d transUCStoWCS(const AcGePoint3d& point);
  static AcGePoint3d transWCStoUCS(const AcGePoint3d& point);
};

extern "C" {
// A point in place, UCS to WCS and WCS to UCS; the host's status (5100 on success).
int rvutTransToWcs(ads_point point);
int rvutTransToUcs(ads_point point);
// A vector in place as a displacement from the WCS into the UCS; the host's status.
int rvutTransVector2Ucs(ads_point vector);
// The UCS Z axis in WCS terms.
AcGeVector3d rvutGetUcsNormal();
// A point picked in the UCS replaced by where the line of sight through it meets the world XY plane; left
// in WCS coordinates when the view cannot be mapped onto the plane.
void rvutTransToPlane(ads_point point);
// A direction given in degrees in the UCS as a WCS angle in radians, 0 to 2 pi.
double rvutUcsAngle2Wcs(double degrees);
// A WCS direction in radians as a UCS angle in degrees, 0 up to (not including) 360.
double rvutWcsAngle2Ucs(double radians);
}

// Transformed copies of points.
AcGePoint3d rvutUcsPoint2Wcs(const AcGePoint3d& point);
AcGePoint3d rvutWcsPoint2Ucs(const AcGePoint3d& point);
