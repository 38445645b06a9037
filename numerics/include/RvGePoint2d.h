#pragma once
// RvGePoint2d: a plane point that modules hand to each other and write to archives (x and y as two
// doubles, 16 bytes). Comparisons are exact, with no tolerance.
#include "afx.h"
#include "gepnt2d.h"

class RvGePoint2d : public CObject {
  DECLARE_SERIAL(RvGePoint2d)
public:
  RvGePoint2d() = default;
  RvGePoint2d(const RvGePoint2d& other) : CObject(), x(other.x), y(other.y) {}
  RvGePoint2d& operator=(const RvGePoint2d& other) {
    x = other.x;
    y = other.y;
    return *this;
  }
  RvGePoint2d(const AcGePoint2d& p) : x(p.x), y(p.y) {}
  RvGePoint2d(double px, double py) : x(px), y(py) {}
  ~RvGePoint2d() override = default;

  void Set(double px, double py) {
    x = px;
    y = py;
  }
  AcGePoint2d GetAcGePoint2d() const { return AcGePoint2d(x, y); }

  int operator==(const RvGePoint2d& other) const { return x == other.x && y == other.y; }
  int operator!=(const RvGePoint2d& other) const { return !(*this == other); }
  // 1 gives y; every other argument gives x.
  double& operator[](int k) { return k == 1 ? y : x; }
  double operator[](int k) const { return k == 1 ? y : x; }

  void Serialize(CArchive& ar) override;
  void AssertValid() const override {}
  void Dump(CDumpContext&) const override {}

  double x = 0.0;
  double y = 0.0;
};
