#pragma once
// RvDbGradeNewStyle: the display style of the grading object. Every grading object holds one as a member,
// draws its footprint, daylight lines, hatches, surfaces and footprint labels with its display components
// and files it inside its own record. Its nine plan (2d) and nine model (3d) components stand at fixed
// indices; the hatch lists of the base stay empty. The terrain module does not register the class: the
// style lives only inside grading objects, so its descriptor is looked up by name and may be absent.
#include "RvDbObjectStyle.h"
#include "afxstr.h"

class AcGiWorldDraw;

class RvDbGradeNewStyle : public RvDbObjectStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbGradeNewStyle);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  // The indices of the components, the same in both lists.
  enum Component : int {
    kFootprint = 0,
    kFootFill = 1,
    kFootCut = 2,
    kHatchFill = 3,
    kHatchCut = 4,
    kSurfaceFootprint = 5,
    kSurfaceFill = 6,
    kSurfaceCut = 7,
    kFootprintLabel = 8,
    kComponentCount = 9,
  };

  RvDbGradeNewStyle();
  RvDbGradeNewStyle(const RvDbGradeNewStyle& other);
  ~RvDbGradeNewStyle() override;
  // Deep copies of every component and the four own members.
  RvDbGradeNewStyle& operator=(const RvDbGradeNewStyle& other);
  AcRxObject* clone() const override;
  // eOk after copying another grading style; eNullObjectPointer for null, eNotThatKindOfClass (nothing copied) for
  // another class.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  // The plan component of the index when the context draws a plan view, else the model one.
  RvRsDisplayStyle* displayFootprint(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayFootFill(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayFootCut(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayHatchFill(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayHatchCut(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displaySurfaceFootprint(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displaySurfaceFill(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displaySurfaceCut(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayFootpintLabel(AcGiWorldDraw* worldDraw) const;

  CString footprintTextStyle() const;
  void setFootprintTextStyle(const CString& name);
  double footprintTextHeight() const;
  void setFootprintTextHeight(double height);
  double footprintTextOffsetX() const;
  void setFootprintOffsetX(double offset);
  double footprintTextOffsetY() const;
  void setFootprintOffsetY(double offset);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A newer version gives eMakeMeProxy; a record whose lists do not hold the nine components of each
  // view gives eDwgObjectImproperlyRead. A refused record leaves the style as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  RvRsDisplayStyle* displayAt(AcGiWorldDraw* worldDraw, Component index) const;

  CString mFootprintTextStyle = u"ESKD1";
  double mFootprintTextHeight = 2.0;
  double mFootprintTextOffsetX = 0.5;
  double mFootprintTextOffsetY = 0.5;
};
