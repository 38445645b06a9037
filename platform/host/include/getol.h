#pragma once
// Tolerances of geometric comparisons: two points are equal when their distance is within equalPoint;
// two vectors are equal when their difference is within equalVector (also used as the sine or cosine
// threshold of the parallel and perpendicular tests).

class AcGeTol {
public:
  AcGeTol() = default;
  AcGeTol(double equalPoint, double equalVector) : mEqualPoint(equalPoint), mEqualVector(equalVector) {}

  double equalPoint() const { return mEqualPoint; }
  double equalVector() const { return mEqualVector; }
  void setEqualPoint(double val) { mEqualPoint = val; }
  void setEqualVector(double val) { mEqualVector = val; }

private:
  double mEqualPoint = 1.e-10;
  double mEqualVector = 1.e-10;
};
