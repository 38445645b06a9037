#pragma once
// A 2D bounding box with sides along the axes. A default box is empty until a point is added.
#include "gepnt2d.h"

class AcGeBoundBlock2d {
public:
  AcGeBoundBlock2d() = default;
  // The box spanned by two opposite corners, in any order.
  AcGeBoundBlock2d(const AcGePoint2d& point1, const AcGePoint2d& point2) { set(point1, point2); }

  AcGeBoundBlock2d& set(const AcGePoint2d& point1, const AcGePoint2d& point2);
  void getMinMaxPoints(AcGePoint2d& point1, AcGePoint2d& point2) const {
    point1 = mMin;
    point2 = mMax;
  }
  AcGePoint2d minPoint() const { return mMin; }
  AcGePoint2d maxPoint() const { return mMax; }
  // Grows the box to take in the point.
  AcGeBoundBlock2d& extend(const AcGePoint2d& point);
  AcGeBoundBlock2d& extend(const AcGeBoundBlock2d& block);
  // Moves each side outwards by `distance` (inwards when negative, never past the centre).
  AcGeBoundBlock2d& swell(double distance);
  // Inside or on the boundary.
  bool contains(const AcGePoint2d& point) const;
  bool isDisjoint(const AcGeBoundBlock2d& block) const;
  bool isBox() const { return true; }
  bool isEmpty() const { return mEmpty; }
  AcGeBoundBlock2d& translateBy(const AcGeVector2d& vec);

private:
  AcGePoint2d mMin;
  AcGePoint2d mMax;
  bool mEmpty = true;
};
