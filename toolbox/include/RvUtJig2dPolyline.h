#pragma once
// Polyline input that draws the polyline into model space as it is entered: every accepted vertex is
// added at once, undo removes it, and the end fixes the last bulge and the closed flag (a polyline of a
// single vertex is erased). Layer, linetype, linetype scale and colour are set before the input; the
// polyline's id and the end status are read afterwards.
#include "RvUtJigPoly.h"
#include "afxstr.h"

class RvUtJig2dPolyline : public RvUtJigPoly {
public:
  RvUtJig2dPolyline();
  ~RvUtJig2dPolyline() override = default;

  bool onPointAdded(AcGePoint3d& point, double& bulge) override;
  bool onPointRemoved() override;
  void onExit(int status, bool closed, double bulge) override;

  AcDbObjectId m_layer;
  AcDbObjectId m_linetype;
  double m_linetypeScale = 1.0;
  CString m_colour = u"0";
  AcDbObjectId m_polyline;
  int m_status;
};
