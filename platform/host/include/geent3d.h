#pragma once
// Base of the 3D geometric entities: kind, copy and rigid or similar transformations.
#include "gemat3d.h"

class AcGeEntity3d {
public:
  virtual ~AcGeEntity3d() = default;

  virtual AcGe::EntityId type() const = 0;
  virtual bool isKindOf(AcGe::EntityId entType) const { return entType == AcGe::kEntity3d || entType == type(); }
  virtual AcGeEntity3d* copy() const = 0;
  virtual bool isOn(const AcGePoint3d& pnt, const AcGeTol& tol = AcGeContext::gTol) const = 0;

  virtual AcGeEntity3d& transformBy(const AcGeMatrix3d& xfm) = 0;
  AcGeEntity3d& translateBy(const AcGeVector3d& vec) { return transformBy(AcGeMatrix3d::translation(vec)); }
  AcGeEntity3d& rotateBy(double angle, const AcGeVector3d& vec, const AcGePoint3d& wrtPoint = AcGePoint3d::kOrigin) {
    return transformBy(AcGeMatrix3d::rotation(angle, vec, wrtPoint));
  }
  AcGeEntity3d& mirror(const AcGePlane& plane) { return transformBy(AcGeMatrix3d::mirroring(plane)); }
  AcGeEntity3d& scaleBy(double scaleFactor, const AcGePoint3d& wrtPoint = AcGePoint3d::kOrigin) {
    return transformBy(AcGeMatrix3d::scaling(scaleFactor, wrtPoint));
  }
};
