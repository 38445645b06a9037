#pragma once
// A 3D bounding box with sides along the axes. A default box is empty until a point is added.
#include "gepnt3d.h"

class AcGeBoundBlock3d {
public:
  AcGeBoundBlock3d() = default;
  AcGeBoundBlock3d(const AcGePoint3d& point1, const AcGePoint3d& point2) { set(point1, point2); }

  AcGeBoundBlock3d& set(const AcGePoint3d& point1, const AcGePoint3d& point2);
  void getMinMaxPoints(AcGePoint3d& point1, AcGePoint3d& point2) const {
    point1 = mMin;
    point2 = mMax;
  }
  AcGePoint3d minPoint() const { return mMin; }
  AcGePoint3d maxPoint() const { return mMax; }
  AcGeBoundBlock3d& extend(const AcGePoint3d& point);
  AcGeBoundBlock3d& extend(const AcGeBoundBlock3d& block);
  AcGeBoundBlock3d& swell(double distance);
  bool contains(const AcGePoint3d& point) const;
  bool isDisjoint(const AcGeBoundBlock3d& block) const;
  bool isBox() const { return true; }
  bool isEmpty() const { return mEmpty; }
  AcGeBoundBlock3d& translateBy(const AcGeVector3d& vec);

private:
  AcGePoint3d mMin;
  AcGePoint3d mMax;
  bool mEmpty = true;
};
