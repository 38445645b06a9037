#pragma once
// Point tables as the engine's routines take them: x, y (and z) per point, zero-filled to the capacity the
// routine is told, so it may append points of its own.
#include <cstddef>
#include <vector>

#include "acarray.h"
#include "gepnt2d.h"
#include "gepnt3d.h"

inline std::vector<double> rvPointTable(const AcArray<AcGePoint3d>& points, int capacity) {
  std::vector<double> t(3 * static_cast<size_t>(capacity), 0.0);
  for (int i = 0; i < points.length(); ++i) {
    t[3 * i] = points[i].x;
    t[3 * i + 1] = points[i].y;
    t[3 * i + 2] = points[i].z;
  }
  return t;
}

inline std::vector<double> rvPointTable(const AcArray<AcGePoint2d>& points, int capacity) {
  std::vector<double> t(2 * static_cast<size_t>(capacity), 0.0);
  for (int i = 0; i < points.length(); ++i) {
    t[2 * i] = points[i].x;
    t[2 * i + 1] = points[i].y;
  }
  return t;
}
