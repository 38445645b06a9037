#pragma once
// RvDbAlignmentStyle: the display style of alignments. Eight display components in each of the 2D
// (plan view) and 3D lists, in a fixed order addressed by index, and the values that steer grips,
// spiral approximation, radius snapping and whether edits may change the number of plan elements.
// The style draws nothing itself; the alignment's drawing, grips and plan edits read it.
#include "RvDbObjectStyle.h"

class AcGiWorldDraw;

class RvDbAlignmentStyle : public RvDbObjectStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbAlignmentStyle);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 3;

  // Component indexes, the same in both lists.
  enum Component : int {
    kTangent = 0,
    kCurve = 1,
    kSpiral = 2,
    kBreak = 3,
    kArrow = 4,
    kExtension = 5,
    kPI = 6,
    kSolidLine = 7,
    kComponentCount = 8,
  };
  // Users that divide by the spiral segment count take 0 (or less) as this.
  static constexpr Adesk::UInt32 kDefaultSpiralSegmentCount = 20;

  RvDbAlignmentStyle();
  RvDbAlignmentStyle(const RvDbAlignmentStyle& other);
  ~RvDbAlignmentStyle() override;
  RvDbAlignmentStyle& operator=(const RvDbAlignmentStyle& other);
  AcRxObject* clone() const override;
  // eOk after copying another alignment style; eNullObjectPointer for null, eNotThatKindOfClass (nothing copied) for
  // another class.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  RvRsDisplayStyle* display2dTangent() const { return displayStyle2dAt(kTangent); }
  RvRsDisplayStyle* display2dCurve() const { return displayStyle2dAt(kCurve); }
  RvRsDisplayStyle* display2dSpiral() const { return displayStyle2dAt(kSpiral); }
  RvRsDisplayStyle* display2dBreak() const { return displayStyle2dAt(kBreak); }
  RvRsDisplayStyle* display2dArrow() const { return displayStyle2dAt(kArrow); }
  RvRsDisplayStyle* display2dExtension() const { return displayStyle2dAt(kExtension); }
  RvRsDisplayStyle* display2dPI() const { return displayStyle2dAt(kPI); }
  RvRsDisplayStyle* display2dSolidLine() const { return displayStyle2dAt(kSolidLine); }
  RvRsDisplayStyle* display3dTangent() const { return displayStyle3dAt(kTangent); }
  RvRsDisplayStyle* display3dCurve() const { return displayStyle3dAt(kCurve); }
  RvRsDisplayStyle* display3dSpiral() const { return displayStyle3dAt(kSpiral); }
  RvRsDisplayStyle* display3dBreak() const { return displayStyle3dAt(kBreak); }
  RvRsDisplayStyle* display3dArrow() const { return displayStyle3dAt(kArrow); }
  RvRsDisplayStyle* display3dExtension() const { return displayStyle3dAt(kExtension); }
  RvRsDisplayStyle* display3dPI() const { return displayStyle3dAt(kPI); }
  RvRsDisplayStyle* display3dSolidLine() const { return displayStyle3dAt(kSolidLine); }
  // The 2D component in a plan view, the 3D one in any other view.
  RvRsDisplayStyle* displayTangent(AcGiWorldDraw* worldDraw) const { return display(kTangent, worldDraw); }
  RvRsDisplayStyle* displayCurve(AcGiWorldDraw* worldDraw) const { return display(kCurve, worldDraw); }
  RvRsDisplayStyle* displaySpiral(AcGiWorldDraw* worldDraw) const { return display(kSpiral, worldDraw); }
  RvRsDisplayStyle* displayBreak(AcGiWorldDraw* worldDraw) const { return display(kBreak, worldDraw); }
  RvRsDisplayStyle* displayArrow(AcGiWorldDraw* worldDraw) const { return display(kArrow, worldDraw); }
  RvRsDisplayStyle* displayExtension(AcGiWorldDraw* worldDraw) const { return display(kExtension, worldDraw); }
  RvRsDisplayStyle* displayPI(AcGiWorldDraw* worldDraw) const { return display(kPI, worldDraw); }
  RvRsDisplayStyle* displaySolidLine(AcGiWorldDraw* worldDraw) const { return display(kSolidLine, worldDraw); }

  bool gripPI() const;
  void setGripPI(bool value);
  bool gripTangentMid() const;
  void setGripTangentMid(bool value);
  bool gripCurveMid() const;
  void setGripCurveMid(bool value);
  bool gripCurveStartEnd() const;
  void setGripCurveStartEnd(bool value);
  bool gripPIOnTangent() const;
  void setGripPIOnTangent(bool value);
  bool gripPIImplicit() const;
  void setGripPIImplicit(bool value);
  // Stored and filed as given, 0 included.
  Adesk::UInt32 spiralSegmentCount() const;
  void setSpiralSegmentCount(Adesk::UInt32 value);
  // The count to divide by: the stored one, or 20 for 0.
  Adesk::UInt32 spiralSegmentCountForDraw() const;
  bool showDimRadius() const;
  void setShowDimRadius(bool value);
  bool useSnapRadius() const;
  void setUseSnapRadius(bool value);
  double snapRadius() const;
  void setSnapRadius(double value);
  bool enableEntCountChanging() const;
  void setEnableEntCountChanging(bool value);
  bool useLeftTooltipOffset() const;
  void setUseLeftTooltipOffset(bool value);
  double leftTooltipOffset() const;
  void setLeftTooltipOffset(double value);
  bool useRightTooltipOffset() const;
  void setUseRightTooltipOffset(bool value);
  double rightTooltipOffset() const;
  void setRightTooltipOffset(double value);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A newer version gives eMakeMeProxy; a refused record (any status but eOk) leaves the style as it was:
  // its name, component lists and values.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

  // The scalar values, in filing order.
  struct Values {
    bool gripPI = true;
    bool gripTangentMid = true;
    bool gripCurveMid = true;
    bool gripCurveStartEnd = true;
    bool gripPIOnTangent = true;
    bool gripPIImplicit = true;
    Adesk::UInt32 spiralSegmentCount = kDefaultSpiralSegmentCount;
    bool showDimRadius = true;
    bool useSnapRadius = true;
    double snapRadius = 10.0;
    bool enableEntCountChanging = true;
    bool useLeftTooltipOffset = false;
    double leftTooltipOffset = 100.0;
    bool useRightTooltipOffset = false;
    double rightTooltipOffset = 100.0;
  };

private:
  RvRsDisplayStyle* display(int index, AcGiWorldDraw* worldDraw) const;
  // Appends the default components a list lacks, so that both hold all eight.
  void completeComponents();
  // The whole record, each part taken as it is read; dwgInFields puts the style back when it is refused.
  Acad::ErrorStatus readFields(AcDbDwgFiler* filer);

  Values mValues;
};
