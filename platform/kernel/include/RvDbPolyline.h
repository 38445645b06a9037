#pragma once
// RvDbPolyline: the kernel's plan polyline, a host lightweight polyline of the kernel's own class, so
// that other modules recognise kernel polylines by their run-time class. Geometry, curve protocol and
// filing are the host polyline's.
#include "dbpl.h"

class RvDbPolyline : public AcDbPolyline {
public:
  ACRX_DECLARE_MEMBERS(RvDbPolyline);
  RvDbPolyline();
  ~RvDbPolyline() override;
};
