#pragma once
// RvDbGeologySectionStyle ("Стиль разреза"): how a geological section is drawn: its four borders, the
// element borders and hatches, the aquifer borders, the columns at each borehole with their labels and
// hatches (22 display components, the same in the 2D and the 3D list), one solid hatch per soil
// consistency kind (8, the same in both hatch lists), the label styles of the section's labels, the
// column widths, the probe signs, the extrapolation beyond the outer boreholes and the grips offered.
// The style draws nothing itself; the section reads it.
#include "RvDbObjectStyle.h"
#include "RvGoTypes.h"

class RvDbGeologySectionStyle : public RvDbObjectStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeologySectionStyle);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 3;

  enum Component : int {
    kSectionTopBorder = 0,
    kSectionBottomBorder,
    kSectionLeftBorder,
    kSectionRightBorder,
    kElementBorder,
    kElementHatch,
    kAquiferBorder,
    kBoreholeRightElementColumn,
    kBoreholeLeftElementColumn,
    kBoreholeConsistencyElementColumn,
    kBoreholeLabel,
    kBoreholeUpperBoundaryLabel,
    kBoreholeBottomBoundaryLabel,
    kBoreholeLeftElementLabel,
    kBoreholeRightElementLabel,
    kBoreholeProbeSign,
    kBoreholeProbeLabel,
    kBoreholeAquiferLabel,
    kBoreholeElementBorder,
    kBoreholeConsistencyHatch,
    kBoreholeLeftElementHatch,
    kBoreholeRightElementHatch,
    kComponentCount
  };
  static constexpr int kConsistencyHatchCount = 8;

  // Every setting at its default, components 0-17 visible in the 2D list, none in the 3D list.
  RvDbGeologySectionStyle();
  RvDbGeologySectionStyle(const RvDbGeologySectionStyle& other);
  ~RvDbGeologySectionStyle() override;
  RvDbGeologySectionStyle& operator=(const RvDbGeologySectionStyle& other);
  AcRxObject* clone() const override;
  // 15 for no source, 46 for a source of another kind; the style is then unchanged.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;
  // Redraws the sections that use the style when anything refers to it.
  void referenceUpdate() const override;

  // The component of the 2D list in a plan view, of the 3D list otherwise; owned by the style, null
  // when the list lacks it.
  RvRsDisplayStyle* display(AcGiWorldDraw* worldDraw, Component component) const;
  RvRsDisplayStyle* display2d(Component component) const;
  RvRsDisplayStyle* display3d(Component component) const;

#define RVGO_SECTION_STYLE_COMPONENT(stem)                                                                \
  RvRsDisplayStyle* display##stem(AcGiWorldDraw* worldDraw) const { return display(worldDraw, k##stem); } \
  RvRsDisplayStyle* display2d##stem() const { return display2d(k##stem); }                                \
  RvRsDisplayStyle* display3d##stem() const { return display3d(k##stem); }
// The borehole column borders and hatches are asked for with the drawing context at hand.
#define RVGO_SECTION_STYLE_COLUMN_COMPONENT(stem)                                                         \
  RvRsDisplayStyle* display##stem(AcGiWorldDraw* worldDraw) const { return display(worldDraw, k##stem); } \
  RvRsDisplayStyle* display2d##stem(AcGiWorldDraw*) const { return display2d(k##stem); }                  \
  RvRsDisplayStyle* display3d##stem(AcGiWorldDraw*) const { return display3d(k##stem); }
  RVGO_SECTION_STYLE_COMPONENT(SectionTopBorder)
  RVGO_SECTION_STYLE_COMPONENT(SectionBottomBorder)
  RVGO_SECTION_STYLE_COMPONENT(SectionLeftBorder)
  RVGO_SECTION_STYLE_COMPONENT(SectionRightBorder)
  RVGO_SECTION_STYLE_COMPONENT(ElementBorder)
  RVGO_SECTION_STYLE_COMPONENT(ElementHatch)
  RVGO_SECTION_STYLE_COMPONENT(AquiferBorder)
  RVGO_SECTION_STYLE_COMPONENT(BoreholeRightElementColumn)
  RVGO_SECTION_STYLE_COMPONENT(BoreholeLeftElementColumn)
  RVGO_SECTION_STYLE_COMPONENT(BoreholeConsistencyElementColumn)
  RVGO_SECTION_STYLE_COMPONENT(BoreholeLabel)
  RVGO_SECTION_STYLE_COMPONENT(BoreholeUpperBoundaryLabel)
  RVGO_SECTION_STYLE_COMPONENT(BoreholeBottomBoundaryLabel)
  RVGO_SECTION_STYLE_COMPONENT(BoreholeLeftElementLabel)
  RVGO_SECTION_STYLE_COMPONENT(BoreholeRightElementLabel)
  RVGO_SECTION_STYLE_COMPONENT(BoreholeProbeSign)
  RVGO_SECTION_STYLE_COMPONENT(BoreholeProbeLabel)
  RVGO_SECTION_STYLE_COMPONENT(BoreholeAquiferLabel)
  RVGO_SECTION_STYLE_COLUMN_COMPONENT(BoreholeElementBorder)
  RVGO_SECTION_STYLE_COLUMN_COMPONENT(BoreholeConsistencyHatch)
  RVGO_SECTION_STYLE_COLUMN_COMPONENT(BoreholeLeftElementHatch)
  RVGO_SECTION_STYLE_COLUMN_COMPONENT(BoreholeRightElementHatch)
#undef RVGO_SECTION_STYLE_COMPONENT
#undef RVGO_SECTION_STYLE_COLUMN_COMPONENT

  // The hatch of a consistency kind: -1 (not determined) gives the first, kinds 0 to 6 the following
  // ones; any other kind gives null. From the 2D hatch list in a plan view, else from the 3D list.
  RvRsDisplayHatchStyle* displayHatchConsistency(RvGo::ConsistencyType kind, AcGiWorldDraw* worldDraw) const;
  RvRsDisplayHatchStyle* displayHatchConsistencyUnknown(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayHatchStyle* displayHatchConsistencySolid(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayHatchStyle* displayHatchConsistencyHalfsolid(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayHatchStyle* displayHatchConsistencyHardplastic(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayHatchStyle* displayHatchConsistencyPlastic(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayHatchStyle* displayHatchConsistencySoftplastic(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayHatchStyle* displayHatchConsistencyRunplastic(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayHatchStyle* displayHatchConsistencyRun(AcGiWorldDraw* worldDraw) const;

  // ---- settings; setters store the value unchecked ----
  AcDbObjectId boreholeLabelStyle() const;
  void setBoreholeLabelStyle(const AcDbObjectId& id);
  AcDbObjectId upperBoundaryLabelStyle() const;
  void setUpperBoundaryLabelStyle(const AcDbObjectId& id);
  AcDbObjectId bottomBoundaryLabelStyle() const;
  void setBottomBoundaryLabelStyle(const AcDbObjectId& id);
  AcDbObjectId leftElementLabelStyle() const;
  void setLeftElementLabelStyle(const AcDbObjectId& id);
  AcDbObjectId rightElementLabelStyle() const;
  void setRightElementLabelStyle(const AcDbObjectId& id);
  AcDbObjectId probeLabelStyle() const;
  void setProbeLabelStyle(const AcDbObjectId& id);
  AcDbObjectId aquiferLabelStyle() const;
  void setAquiferLabelStyle(const AcDbObjectId& id);
  bool useElementColor() const;
  void setUseElementColor(bool value);
  bool extrapolateLeftSide() const;
  void setExtrapolateLeftSide(bool value);
  bool extrapolateRightSide() const;
  void setExtrapolateRightSide(bool value);
  bool showGripBoreholeElement() const;
  void setShowGripBoreholeElement(bool value);
  bool showGripThinning() const;
  void setShowGripThinning(bool value);
  bool showGripThinningLens() const;
  void setShowGripThinningLens(bool value);
  double leftElementColumnWidth() const;
  void setLeftElementColumnWidth(double value);
  double rightElementColumnWidth() const;
  void setRightElementColumnWidth(double value);
  double consistencyColumnWidth() const;
  void setConsistencyColumnWidth(double value);
  double probeSignOffsetX() const;
  void setProbeSignOffsetX(double value);
  double probeSignOffsetY() const;
  void setProbeSignOffsetY(double value);
  double probeSignSize() const;
  void setProbeSignSize(double value);
  double sectionLeftSideWidth() const;
  void setSectionLeftSideWidth(double value);
  double sectionRightSideWidth() const;
  void setSectionRightSideWidth(double value);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Versions 0 to 3; a newer one gives 301. A 2D list of 21 components (styles made before the right
  // column label) gains that component at index 14. A refused record leaves the style as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  struct Settings {
    AcDbObjectId boreholeLabelStyle;
    AcDbObjectId upperBoundaryLabelStyle;
    AcDbObjectId bottomBoundaryLabelStyle;
    AcDbObjectId leftElementLabelStyle;
    AcDbObjectId probeLabelStyle;
    AcDbObjectId aquiferLabelStyle;
    bool useElementColor = true;
    double leftElementColumnWidth = 3.0;
    double rightElementColumnWidth = 3.0;
    double consistencyColumnWidth = 1.0;
    double probeSignOffsetX = 0.5;
    double probeSignOffsetY = 0.5;
    double probeSignSize = 1.0;
    bool extrapolateLeftSide = false;
    bool extrapolateRightSide = false;
    double sectionLeftSideWidth = 0.5;
    double sectionRightSideWidth = 0.5;
    bool showGripBoreholeElement = false;
    bool showGripThinning = true;
    bool showGripThinningLens = true;
    AcDbObjectId rightElementLabelStyle;
  };
  RvRsDisplayHatchStyle* hatch(int index, AcGiWorldDraw* worldDraw) const;

  Settings mSettings;
};
