#pragma once
// The knot vector of a spline: non-decreasing parameters, with the tolerance within which two knots
// count as one.
#include "gedblar.h"

class AcGeKnotVector {
public:
  explicit AcGeKnotVector(double tol = 1e-9) : mTol(tol) {}
  AcGeKnotVector(int size, const double source[], double tol = 1e-9);
  explicit AcGeKnotVector(const AcGeDoubleArray& source, double tol = 1e-9) : mKnots(source), mTol(tol) {}

  double operator[](int i) const { return mKnots[i]; }
  double& operator[](int i) { return mKnots[i]; }
  int length() const { return mKnots.length(); }
  bool isEmpty() const { return mKnots.isEmpty(); }
  double startParam() const { return mKnots.isEmpty() ? 0.0 : mKnots.first(); }
  double endParam() const { return mKnots.isEmpty() ? 0.0 : mKnots.last(); }
  // How many knots equal (within the tolerance) the knot at index i.
  int multiplicityAt(int i) const;
  // The knots with repeats counted once.
  void getDistinctKnots(AcGeDoubleArray& knots) const;
  AcGeKnotVector& append(double val) {
    mKnots.append(val);
    return *this;
  }
  AcGeKnotVector& setLogicalLength(int len) {
    mKnots.setLogicalLength(len);
    return *this;
  }
  double tolerance() const { return mTol; }
  AcGeKnotVector& setTolerance(double tol) {
    mTol = tol;
    return *this;
  }
  const double* asArrayPtr() const { return mKnots.asArrayPtr(); }
  const AcGeDoubleArray& asArray() const { return mKnots; }

private:
  AcGeDoubleArray mKnots;
  double mTol;
};
