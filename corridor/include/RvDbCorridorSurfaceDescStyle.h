#pragma once
// RvDbCorridorSurfaceDescStyle ("Стиль описания поверхности коридора"): the options with which the
// product's commands build a surface from a corridor: whether to build it and what to do after (draw,
// zoom, save), its colour and layers, the design contours (steps, colours, kind, polyline treatment) and
// the breaklines' colour and line weight. The style stores, copies and files them; it has no display
// components. Colours are colour indexes kept in 16 bits; flags are 0 or 1. The setter names of the
// first three flags and the "countour" accessors are spelt as the product's commands call them.
#include "RvCmColor.h"
#include "RvDbObjectStyle.h"

class RvDbCorridorSurfaceDescStyle : public RvDbObjectStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbCorridorSurfaceDescStyle);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 3;

  RvDbCorridorSurfaceDescStyle();
  RvDbCorridorSurfaceDescStyle(const RvDbCorridorSurfaceDescStyle& other);
  ~RvDbCorridorSurfaceDescStyle() override;
  RvDbCorridorSurfaceDescStyle& operator=(const RvDbCorridorSurfaceDescStyle& other);

  AcRxObject* clone() const override;
  // 15 without a source, eOk unchanged for the style itself, 46 for another class; otherwise assigns.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  int zoomAfterBuild() const;
  void setZoomAfterBuid(int value);
  int drawAfterBuild() const;
  void setDrawAfterBuid(int value);
  int saveAfterBuild() const;
  void setSaveAfterBuid(int value);
  int drawType() const;
  void setDrawType(int value);
  RvCmColor surfaceColor() const;
  void setSurfaceColor(const RvCmColor& color);
  void setSurfaceColorIndex(int index);
  CString layerPrefix() const;
  void setLayerPrefix(const CString& value);
  CString layerView() const;
  void setLayerView(const CString& value);
  CString layerBoundaries() const;
  void setLayerBoundaries(const CString& value);
  CString layerBreaklines() const;
  void setLayerBreaklines(const CString& value);
  CString layerBorders() const;
  void setLayerBorders(const CString& value);
  CString layerRedPrefix() const;
  void setLayerRedPrefix(const CString& value);
  CString layerRedContours() const;
  void setLayerRedContours(const CString& value);
  CString layerRedContoursMinor() const;
  void setLayerRedContoursMinor(const CString& value);
  CString layerRedContoursMajor() const;
  void setLayerRedContoursMajor(const CString& value);
  int drawContours() const;
  void setDrawContours(int value);
  double countourStepMin() const;
  void setCountourStepMin(double value);
  double countourStepMaj() const;
  void setCountourStepMaj(double value);
  RvCmColor countourColorMin() const;
  void setCountourColorMin(const RvCmColor& color);
  void setCountourColorMinIndex(int index);
  RvCmColor countourColorMaj() const;
  void setCountourColorMaj(const RvCmColor& color);
  void setCountourColorMajIndex(int index);
  int countourType() const;
  // Stores the low 8 bits.
  void setCountourType(int value);
  int countourPolySmoothingType() const;
  void setCountourPolySmoothingType(int value);
  int countourPolyDesegmentation() const;
  void setCountourPolyDesegmentation(int value);
  // Radians.
  double countourPolyDesegmentationAngle() const;
  void setCountourPolyDesegmentationAngle(double value);
  int countourPolyFix() const;
  void setCountourPolyFix(int value);
  int countourPolyGeneralization() const;
  void setCountourPolyGeneralization(int value);
  double countourPolySmoothSegLen() const;
  void setCountourPolySmoothSegLen(double value);
  double countourPolyGeneralizationDiam() const;
  void setCountourPolyGeneralizationDiam(double value);
  int countourPolySplineFactor() const;
  void setCountourPolySplineFactor(int value);
  double countourPolyWidthMin() const;
  void setCountourPolyWidthMin(double value);
  double countourPolyWidthMaj() const;
  void setCountourPolyWidthMaj(double value);
  int buildSurface() const;
  void setBuildSurface(int value);
  int clearBreaklinesLayer() const;
  void setClearBreaklinesLayer(int value);
  Adesk::UInt32 breaklinesColor() const;
  void setBreaklinesColor(Adesk::UInt32 value);
  AcDb::LineWeight breaklinesWidth() const;
  void setBreaklinesWidth(AcDb::LineWeight value);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Versions 0 to 2 kept the contour type as a Bool; versions 0 and 1 lack the last four options, which
  // keep their values. A version above 3 gives eMakeMeProxy (301); a refused record leaves the style as
  // it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  struct Options {
    Adesk::UInt8 zoomAfterBuild = 1;
    Adesk::UInt8 drawAfterBuild = 1;
    Adesk::UInt8 saveAfterBuild = 1;
    Adesk::Int32 drawType = 1;
    Adesk::UInt16 surfaceColor = 1;
    CString layerPrefix;
    CString layerView;
    CString layerBoundaries;
    CString layerBreaklines;
    CString layerBorders;
    CString layerRedPrefix;
    CString layerRedContours;
    CString layerRedContoursMinor;
    CString layerRedContoursMajor;
    Adesk::UInt8 drawContours = 1;
    double countourStepMin = 0.5;
    double countourStepMaj = 2.0;
    Adesk::UInt16 countourColorMin = 44;
    Adesk::UInt16 countourColorMaj = 42;
    Adesk::UInt8 countourType = 0;
    Adesk::Int32 countourPolySmoothingType = 0;
    Adesk::UInt8 countourPolyDesegmentation = 0;
    double countourPolyDesegmentationAngle = 0.05235987755982988;  // 3 degrees
    Adesk::UInt8 countourPolyFix = 0;
    Adesk::UInt8 countourPolyGeneralization = 0;
    double countourPolySmoothSegLen = 1.0;
    double countourPolyGeneralizationDiam = 3.0;
    Adesk::Int32 countourPolySplineFactor = 2;
    double countourPolyWidthMin = 0.0;
    double countourPolyWidthMaj = 0.3;
    Adesk::UInt8 buildSurface = 1;
    Adesk::UInt8 clearBreaklinesLayer = 1;
    Adesk::UInt32 breaklinesColor = 0;
    AcDb::LineWeight breaklinesWidth = AcDb::kLnWt000;
  };
  Options mOptions;
};
