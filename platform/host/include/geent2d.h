#pragma once
// Base of the 2D geometric entities: kind, copy and rigid or similar transformations.
#include "gemat2d.h"

class AcGeEntity2d {
public:
  virtual ~AcGeEntity2d() = default;

  virtual AcGe::EntityId type() const = 0;
  virtual bool isKindOf(AcGe::EntityId entType) const { return entType == AcGe::kEntity2d || entType == type(); }
  virtual AcGeEntity2d* copy() const = 0;
  virtual bool isOn(const AcGePoint2d& pnt, const AcGeTol& tol = AcGeContext::gTol) const = 0;

  virtual AcGeEntity2d& transformBy(const AcGeMatrix2d& xfm) = 0;
  AcGeEntity2d& translateBy(const AcGeVector2d& vec) { return transformBy(AcGeMatrix2d::translation(vec)); }
  AcGeEntity2d& rotateBy(double angle, const AcGePoint2d& wrtPoint = AcGePoint2d::kOrigin) {
    return transformBy(AcGeMatrix2d::rotation(angle, wrtPoint));
  }
  AcGeEntity2d& mirror(const AcGeLine2d& line) { return transformBy(AcGeMatrix2d::mirroring(line)); }
  AcGeEntity2d& scaleBy(double scaleFactor, const AcGePoint2d& wrtPoint = AcGePoint2d::kOrigin) {
    return transformBy(AcGeMatrix2d::scaling(scaleFactor, wrtPoint));
  }
};
