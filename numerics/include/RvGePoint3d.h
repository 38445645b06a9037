#pragma once
// RvGePoint3d: a space point that modules hand to each other and write to archives (x, y, z as three
// doubles, 24 bytes). The vertex of the surfaces and 3D polylines. Comparisons are exact.
#include "afx.h"
#include "gepnt3d.h"

class RvGePoint3d : public CObject {
  DECLARE_SERIAL(RvGePoint3d)
public:
  RvGePoint3d() = default;
  RvGePoint3d(const RvGePoint3d& other) : CObject(), x(other.x), y(other.y), z(other.z) {}
  RvGePoint3d& operator=(const RvGePoint3d& other) {
    Set(other.x, other.y, other.z);
    return *this;
  }
  RvGePoint3d(const AcGePoint3d& p) : x(p.x), y(p.y), z(p.z) {}
  RvGePoint3d(double px, double py, double pz) : x(px), y(py), z(pz) {}
  ~RvGePoint3d() override = default;

  void Set(double px, double py, double pz) {
    x = px;
    y = py;
    z = pz;
  }
  void Set(const AcGePoint3d& p) { Set(p.x, p.y, p.z); }
  AcGePoint3d GetAcGePoint3d() const { return AcGePoint3d(x, y, z); }
  // The point dropped to z = 0.
  AcGePoint3d GetAcGePoint3dPlan() const { return AcGePoint3d(x, y, 0.0); }

  int operator==(const RvGePoint3d& other) const { return x == other.x && y == other.y && z == other.z; }
  int operator!=(const RvGePoint3d& other) const { return !(*this == other); }
  // 1 gives y, 2 gives z; every other argument gives x.
  double& operator[](int k) { return k == 1 ? y : (k == 2 ? z : x); }
  double operator[](int k) const { return k == 1 ? y : (k == 2 ? z : x); }

  void Serialize(CArchive& ar) override;
  void AssertValid() const override {}
  void Dump(CDumpContext&) const override {}

  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};
