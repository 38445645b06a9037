#pragma once
// A spiral's eight values and thin callers of the clothoid routines for the tests.
#include <cmath>

#include "RvEngineClothoid.h"

struct SpiralValues {
  double r1 = 1e20;
  double r2 = 1.0;
  double len = 1.0;
  double bx = 0.0;
  double by = 0.0;
  double dx = 1.0;
  double dy = 0.0;
  double off = 0.0;
};

struct Xy {
  double x = 0.0;
  double y = 0.0;
};

inline double distanceBetween(Xy a, Xy b) { return std::hypot(a.x - b.x, a.y - b.y); }

#define RV_SPIRAL_ARGS(s) &(s).r1, &(s).r2, &(s).len, &(s).bx, &(s).by, &(s).dx, &(s).dy, &(s).off
#define RV_SPIRAL_ARGS7(s) &(s).r1, &(s).r2, &(s).len, &(s).bx, &(s).by, &(s).dx, &(s).dy

inline int pointAt(SpiralValues s, double d, Xy& p) { return RV_JCL_F3(RV_SPIRAL_ARGS(s), &d, &p.x, &p.y); }

inline Xy pointAt(SpiralValues s, double d) {
  Xy p{-1e20, -1e20};
  pointAt(s, d, p);
  return p;
}

// Unit tangent at a distance, and the tangent's angle.
inline Xy tangentAt(SpiralValues s, double d, double* angle = nullptr) {
  double px = 0, py = 0, r = 0, a = 0;
  Xy t{-1e20, -1e20};
  RV_JCL_F6(RV_SPIRAL_ARGS(s), &d, &px, &py, &r, &a, &t.x, &t.y);
  if (angle) *angle = a;
  return t;
}

inline double radiusAt(SpiralValues s, double d) {
  double px = 0, py = 0, r = -1e20;
  RV_JCL_F5(RV_SPIRAL_ARGS(s), &d, &px, &py, &r);
  return r;
}

inline double lengthOf(SpiralValues s) {
  double l = -1e20;
  RV_JCL_F12(RV_SPIRAL_ARGS(s), &l);
  return l;
}

inline double distanceAt(SpiralValues s, Xy p) {
  double d = -1e20;
  RV_JCL_F4(RV_SPIRAL_ARGS(s), &p.x, &p.y, &d);
  return d;
}
