#pragma once
// RvDbPolyline: the kernel's plan polyline, a host lightweight polyline of the kernel's own class, so
// that other modules recognise kernel polylines by their run-time class. Geometry, curve protocol and
// drawing-file filing are the host polyline's; the DXF groups are the kernel's (the host polyline here
// writes none of its own).
#include "dbpl.h"

class RvDbPolyline : public AcDbPolyline {
public:
  ACRX_DECLARE_MEMBERS(RvDbPolyline);
  RvDbPolyline();
  ~RvDbPolyline() override;

  // After the host entity's groups: 100 RvDbPolyline, 70 version, 290 closed, 291 linetype generation,
  // 38 elevation, 39 thickness, 43 the width new vertices take, 210 normal, 90 vertex count, then per
  // vertex 10 (x, y), 42 bulge, 40 / 41 start / end width, 91 identifier. The reader changes nothing
  // unless every group is there and makes a polyline (count and widths not negative, a normal).
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
};
