#pragma once
// RvDbProfileStyle: the display style of a profile. Its 13 display components and 2 hatch components
// (each in 2D and 3D) decide how the profile line, its curves, markers, 3D polyline and design marks
// are drawn; its grip and dimension flags which grips and dynamic dimensions a profile offers; its
// division settings how curves and tangents are broken into pieces; its work-elevation settings where
// and how elevation differences against a second profile are written.
#include "RvDbObjectStyle.h"
#include "afxstr.h"
#include "dbid.h"

class AcGiWorldDraw;

class RvDbProfileStyle : public RvDbObjectStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbProfileStyle);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 6;

  // How vertical curves are sampled: 0 by the point count, every other value by the step.
  enum FixingType : Adesk::UInt8 { kFixingByCount = 0, kFixingByStep = 1 };

  // Display components, by index in both the 2D and the 3D list.
  enum Component : int {
    kTangent = 0,
    kCurve = 1,
    kParabola = 2,
    kArrow = 3,
    kExtension = 4,
    kThrough = 5,
    kPVI = 6,
    kChain3d = 7,
    kSolidLine = 8,
    kElevationFill = 9,
    kElevationCut = 10,
    kAreaFill = 11,
    kAreaCut = 12,
    kComponentCount = 13,
  };
  enum HatchComponent : int { kHatchAreaFill = 0, kHatchAreaCut = 1, kHatchCount = 2 };

  // Defaults; the work text style is the working drawing's standard text style and the work text
  // format the format of the drawing's elevation value while a document is current.
  RvDbProfileStyle();
  RvDbProfileStyle(const RvDbProfileStyle& other);
  ~RvDbProfileStyle() override;
  RvDbProfileStyle& operator=(const RvDbProfileStyle& other);
  AcRxObject* clone() const override;
  // eOk after copying another profile style; eNullObjectPointer for null, eNotThatKindOfClass (nothing copied) for
  // another class.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

#define RVPF_PROFILE_STYLE_COMPONENT(NAME)                         \
  RvRsDisplayStyle* display##NAME(AcGiWorldDraw* worldDraw) const; \
  RvRsDisplayStyle* display2d##NAME() const;                       \
  RvRsDisplayStyle* display3d##NAME() const;
  RVPF_PROFILE_STYLE_COMPONENT(Tangent)
  RVPF_PROFILE_STYLE_COMPONENT(Curve)
  RVPF_PROFILE_STYLE_COMPONENT(Parabola)
  RVPF_PROFILE_STYLE_COMPONENT(Arrow)
  RVPF_PROFILE_STYLE_COMPONENT(Extension)
  RVPF_PROFILE_STYLE_COMPONENT(Through)
  RVPF_PROFILE_STYLE_COMPONENT(PVI)
  RVPF_PROFILE_STYLE_COMPONENT(Chain3d)
  RVPF_PROFILE_STYLE_COMPONENT(SolidLine)
  RVPF_PROFILE_STYLE_COMPONENT(ElevationFill)
  RVPF_PROFILE_STYLE_COMPONENT(ElevationCut)
  RVPF_PROFILE_STYLE_COMPONENT(AreaFill)
  RVPF_PROFILE_STYLE_COMPONENT(AreaCut)
#undef RVPF_PROFILE_STYLE_COMPONENT
  RvRsDisplayHatchStyle* displayHatchAreaFill(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayHatchStyle* display2dHatchAreaFill() const;
  RvRsDisplayHatchStyle* display3dHatchAreaFill() const;
  RvRsDisplayHatchStyle* displayHatchAreaCut(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayHatchStyle* display2dHatchAreaCut() const;
  RvRsDisplayHatchStyle* display3dHatchAreaCut() const;

#define RVPF_PROFILE_STYLE_VALUE(TYPE, NAME, SETTER, DEFAULT) \
  TYPE NAME() const;                                          \
  void SETTER(const TYPE& value);
#include "RvDbProfileStyleValues.inc"
#undef RVPF_PROFILE_STYLE_VALUE

  // The settings in declaration order.
  struct Values {
#define RVPF_PROFILE_STYLE_VALUE(TYPE, NAME, SETTER, DEFAULT) TYPE NAME = DEFAULT;
#include "RvDbProfileStyleValues.inc"
#undef RVPF_PROFILE_STYLE_VALUE
  };

  // The component lists are read by the base and brought up to the current set, each list by its own
  // count; a newer version gives eMakeMeProxy; a damaged record leaves the settings as they were.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
  void addComponents();
  void upgradeComponentLists();
  RvRsDisplayStyle* componentFor(AcGiWorldDraw* worldDraw, int index) const;
  RvRsDisplayHatchStyle* hatchFor(AcGiWorldDraw* worldDraw, int index) const;

  Values mValues;
};
