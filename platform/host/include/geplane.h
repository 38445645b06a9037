#pragma once
// An unbounded plane. Built from a point and a normal, its axes follow the arbitrary axis rule (so the
// plane through the origin with normal Z has the world X and Y axes).
#include "geplanar.h"

class AcGeLine3d;

class AcGePlane : public AcGePlanarEnt {
public:
  AcGePlane() = default;  // the XY plane
  AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal) { set(origin, normal); }
  // The plane through the three points, axes along the edges from `origin`.
  AcGePlane(const AcGePoint3d& pntU, const AcGePoint3d& origin, const AcGePoint3d& pntV) { set(pntU, origin, pntV); }
  AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis) {
    set(origin, uAxis, vAxis);
  }
  // The plane a x + b y + c z + d = 0.
  AcGePlane(double a, double b, double c, double d) { set(a, b, c, d); }

  static const AcGePlane kXYPlane;
  static const AcGePlane kYZPlane;
  static const AcGePlane kZXPlane;

  AcGePlane& set(const AcGePoint3d& origin, const AcGeVector3d& normal);
  AcGePlane& set(const AcGePoint3d& pntU, const AcGePoint3d& origin, const AcGePoint3d& pntV);
  AcGePlane& set(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis);
  AcGePlane& set(double a, double b, double c, double d);

  // Distance along the normal, positive on the side the normal points to.
  double signedDistanceTo(const AcGePoint3d& pnt) const;
  double distanceTo(const AcGePoint3d& pnt) const;
  void getCoefficients(double& a, double& b, double& c, double& d) const;
  bool intersectWith(const AcGeLinearEnt3d& linEnt, AcGePoint3d& pnt, const AcGeTol& tol = AcGeContext::gTol) const;
  bool intersectWith(const AcGePlane& otherPln, AcGeLine3d& linEnt, const AcGeTol& tol = AcGeContext::gTol) const;

  AcGe::EntityId type() const override { return AcGe::kPlane; }
  AcGeEntity3d* copy() const override { return new AcGePlane(*this); }
};
