#pragma once
// RvDbCorridorStyleSurface: the display style of corridor surfaces. Four display components in each of
// the 2D and 3D lists (outline, triangles, slope strokes, hatch properties), one hatch component in
// each hatch list (pattern, angle, scale of the surface hatch), and the options of the slope strokes.
#include "RvDbObjectStyle.h"
#include "dbid.h"

class AcGiWorldDraw;

class RvDbCorridorStyleSurface : public RvDbObjectStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbCorridorStyleSurface);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  enum Component : int { kBorder = 0, kSurface = 1, kSlope = 2, kHatch = 3, kComponentCount = 4 };
  enum HatchComponent : int { kHatchSurface = 0, kHatchCount = 1 };

  // The stroke linetypes are "ByLayer" of the working drawing (null without one).
  RvDbCorridorStyleSurface();
  RvDbCorridorStyleSurface(const RvDbCorridorStyleSurface& other);
  ~RvDbCorridorStyleSurface() override;
  RvDbCorridorStyleSurface& operator=(const RvDbCorridorStyleSurface& other);
  AcRxObject* clone() const override;
  // eOk after copying another surface style; eNullObjectPointer for null, eNotThatKindOfClass (nothing copied) for
  // another class.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  RvRsDisplayStyle* display2dBorder() const;
  RvRsDisplayStyle* display2dSurface() const;
  RvRsDisplayStyle* display2dSlope() const;
  RvRsDisplayStyle* display2dHatch() const;
  RvRsDisplayHatchStyle* display2dHatchSurface() const;
  RvRsDisplayStyle* display3dBorder() const;
  RvRsDisplayStyle* display3dSurface() const;
  RvRsDisplayStyle* display3dSlope() const;
  RvRsDisplayStyle* display3dHatch() const;
  RvRsDisplayHatchStyle* display3dHatchSurface() const;
  // The 2D component in a plan view, the 3D one in any other view.
  RvRsDisplayStyle* displayBorder(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displaySurface(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displaySlope(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayHatch(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayHatchStyle* displayHatchSurface(AcGiWorldDraw* worldDraw) const;

  // Slope stroke options: plain values, no open-state check.
  bool slopeFromStart() const { return mSlope.fromStart; }
  // Any non-zero value means true.
  void setSlopeFromStart(Adesk::Int32 value) { mSlope.fromStart = value != 0; }
  bool slopeLongLengthByPercent() const { return mSlope.longByPercent; }
  void setSlopeLongLengthByPercent(bool value) { mSlope.longByPercent = value; }
  double slopeLongLength() const { return mSlope.longLength; }
  void setSlopeLongLength(double value) { mSlope.longLength = value; }
  double slopeLongPercent() const { return mSlope.longPercent; }
  void setSlopeLongPercent(double value) { mSlope.longPercent = value; }
  AcDb::LineWeight slopeLongLineWeight() const { return mSlope.longLineWeight; }
  void setSlopeLongLineWeigth(AcDb::LineWeight value) { mSlope.longLineWeight = value; }
  AcDbObjectId slopeLongLineTypeId() const { return mSlope.longLineTypeId; }
  void setSlopeLongLineTypeId(const AcDbObjectId& id) { mSlope.longLineTypeId = id; }
  bool slopeShortLengthByPercent() const { return mSlope.shortByPercent; }
  void setSlopeShortLengthByPercent(bool value) { mSlope.shortByPercent = value; }
  double slopeShortLength() const { return mSlope.shortLength; }
  void setSlopeShortLength(double value) { mSlope.shortLength = value; }
  double slopeShortPercent() const { return mSlope.shortPercent; }
  void setSlopeShortPercent(double value) { mSlope.shortPercent = value; }
  AcDb::LineWeight slopeShortLineWeight() const { return mSlope.shortLineWeight; }
  void setSlopeShortLineWeigth(AcDb::LineWeight value) { mSlope.shortLineWeight = value; }
  AcDbObjectId slopeShortLineTypeId() const { return mSlope.shortLineTypeId; }
  void setSlopeShortLineTypeId(const AcDbObjectId& id) { mSlope.shortLineTypeId = id; }

  // A style in use redraws every corridor of its drawing.
  void referenceUpdate() const override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A list of three components (styles from before the hatch) gets the hatch component. A newer version gives
  // eMakeMeProxy; a damaged record leaves the options as they were.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  struct Slope {
    bool fromStart = true;
    bool longByPercent = true;
    double longLength = 10.0;
    double longPercent = 0.95;
    AcDb::LineWeight longLineWeight = AcDb::kLnWtByLayer;
    AcDbObjectId longLineTypeId;
    bool shortByPercent = true;
    double shortLength = 2.0;
    double shortPercent = 0.33;
    AcDb::LineWeight shortLineWeight = AcDb::kLnWtByLayer;
    AcDbObjectId shortLineTypeId;
  };
  RvRsDisplayStyle* display(int index, AcGiWorldDraw* worldDraw) const;
  RvRsDisplayHatchStyle* hatch(AcGiWorldDraw* worldDraw) const;

  Slope mSlope;
};
