#pragma once
// RvDbProfileViewBandStyleHG: the style of the horizontal-geometry band of a profile view. It owns 21
// label layouts (one per element, group, break and PI kind), 30 display components besides the base's
// three (graph, labels by kind, projected form), the settings of the graph and of the projected form,
// and files them at version 10, converting styles of every older version.
#include <array>
#include <vector>

#include "RvStDrawState.h"
#include "RvMtProfile.h"
#include "RvPfLayoutBandStyle.h"
#include "gelnsg2d.h"

// The layouts, their copies and the frame of the record come from the layout band style.
class RvDbProfileViewBandStyleHG : public RvPfLayoutBandStyle<RvDbProfileViewBandStyleHG, 21> {
public:
  ACRX_DECLARE_MEMBERS(RvDbProfileViewBandStyleHG);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 10;
  static constexpr int kDisplayCount = 33;

  // The layouts in registration (and filing) order.
  enum LayoutKind : int {
    kLayoutTangent,
    kLayoutSpiralPlus_T_C,
    kLayoutCurvePlus,
    kLayoutSpiralPlus_C_T,
    kLayoutSpiralMinus_T_C,
    kLayoutCurveMinus,
    kLayoutSpiralMinus_C_T,
    kLayoutSpiralPlus_C_C,
    kLayoutSpiralMinus_C_C,
    kLayoutComboSpiCurSpiPlus,
    kLayoutComboSpiCurSpiMinus,
    kLayoutComboSpiSpiPlus,
    kLayoutComboSpiSpiMinus,
    kLayoutMultiCurve,
    kLayoutSpiralStart,
    kLayoutSpiralMiddle,
    kLayoutSpiralEnd,
    kLayoutBreakLeft,
    kLayoutBreakRight,
    kLayoutPI_Left,
    kLayoutPI_Right,
  };

  // What the label callbacks read while the band is drawn: the labelled element, PI or group and the
  // band's geometry. Each style has its own, which the callbacks of its layouts are bound to; a band draw
  // holds it for as long as it draws (its passes and the layouts of the styles a selector picks read it),
  // and it is at rest between draws.
  struct LayoutData {
    LayoutData();
    Adesk::Int32 elementIndex = -1;
    Adesk::Int32 curveIndex = -1;
    Adesk::Int32 spiralInIndex = -1;
    Adesk::Int32 spiralOutIndex = -1;
    const RvPfElevationSource* profile1 = nullptr;
    const RvPfElevationSource* profile2 = nullptr;
    RvRsAlignmentPlan::PIInfo pi;
    AcArray<RvRsAlignmentPlan::PIInfo> piArray;
    Adesk::Int32 piNumber = 0;
    CString piDescription;
    double xStart = 0.0;
    double xEnd = 0.0;
    double yTop = 0.0;
    double yBottom = 0.0;
    double spiralInStartX = -1e20;
    double spiralInEndX = -1e20;
    double curveStartX = -1e20;
    double curveEndX = -1e20;
    double spiralOutStartX = -1e20;
    double spiralOutEndX = -1e20;
    bool graphSegmentValid = false;
    AcGeLineSeg2d graphSegment;
    bool graphReversed = false;
    bool negateOffset = false;
  };
  RvStDrawn<LayoutData> layout_data{"RvDbProfileViewBandStyleHG"};

  RvDbProfileViewBandStyleHG();
  RvDbProfileViewBandStyleHG(const RvDbProfileViewBandStyleHG& other);
  ~RvDbProfileViewBandStyleHG() override;
  RvDbProfileViewBandStyleHG& operator=(const RvDbProfileViewBandStyleHG& other);

  // Fills the layouts of a new style with their factory components (the group layouts stay empty).
  void createDefault() override;
  // Gives each empty spiral-position layout its factory length text.
  void updateDefaultCurve();

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  RvRsLabelLayout& layoutAt(LayoutKind kind) { return mBandLayouts[kind]; }
  RvRsLabelLayout& layoutTangent() { return mBandLayouts[kLayoutTangent]; }
  RvRsLabelLayout& layoutSpiralPlus_T_C() { return mBandLayouts[kLayoutSpiralPlus_T_C]; }
  RvRsLabelLayout& layoutCurvePlus() { return mBandLayouts[kLayoutCurvePlus]; }
  RvRsLabelLayout& layoutSpiralPlus_C_T() { return mBandLayouts[kLayoutSpiralPlus_C_T]; }
  RvRsLabelLayout& layoutSpiralMinus_T_C() { return mBandLayouts[kLayoutSpiralMinus_T_C]; }
  RvRsLabelLayout& layoutCurveMinus() { return mBandLayouts[kLayoutCurveMinus]; }
  RvRsLabelLayout& layoutSpiralMinus_C_T() { return mBandLayouts[kLayoutSpiralMinus_C_T]; }
  RvRsLabelLayout& layoutSpiralPlus_C_C() { return mBandLayouts[kLayoutSpiralPlus_C_C]; }
  RvRsLabelLayout& layoutSpiralMinus_C_C() { return mBandLayouts[kLayoutSpiralMinus_C_C]; }
  RvRsLabelLayout& layoutComboSpiCurSpiPlus() { return mBandLayouts[kLayoutComboSpiCurSpiPlus]; }
  RvRsLabelLayout& layoutComboSpiCurSpiMinus() { return mBandLayouts[kLayoutComboSpiCurSpiMinus]; }
  RvRsLabelLayout& layoutComboSpiSpiPlus() { return mBandLayouts[kLayoutComboSpiSpiPlus]; }
  RvRsLabelLayout& layoutComboSpiSpiMinus() { return mBandLayouts[kLayoutComboSpiSpiMinus]; }
  RvRsLabelLayout& layoutMultiCurve() { return mBandLayouts[kLayoutMultiCurve]; }
  RvRsLabelLayout& layoutSpiralStart() { return mBandLayouts[kLayoutSpiralStart]; }
  RvRsLabelLayout& layoutSpiralMiddle() { return mBandLayouts[kLayoutSpiralMiddle]; }
  RvRsLabelLayout& layoutSpiralEnd() { return mBandLayouts[kLayoutSpiralEnd]; }
  RvRsLabelLayout& layoutBreakLeft() { return mBandLayouts[kLayoutBreakLeft]; }
  RvRsLabelLayout& layoutBreakRight() { return mBandLayouts[kLayoutBreakRight]; }
  RvRsLabelLayout& layoutPI_Left() { return mBandLayouts[kLayoutPI_Left]; }
  RvRsLabelLayout& layoutPI_Right() { return mBandLayouts[kLayoutPI_Right]; }

  RvRsDisplayStyle* displayGraphVerticalTick() const { return displayStyle2dAt(3); }
  RvRsDisplayStyle* displayGraphTangent() const { return displayStyle2dAt(4); }
  RvRsDisplayStyle* displayGraphCurve() const { return displayStyle2dAt(5); }
  RvRsDisplayStyle* displayGraphSpiral() const { return displayStyle2dAt(6); }
  RvRsDisplayStyle* displayLabelTangent() const { return displayStyle2dAt(7); }
  RvRsDisplayStyle* displayLabelSpiralPlus_T_C() const { return displayStyle2dAt(8); }
  RvRsDisplayStyle* displayLabelCurvePlus() const { return displayStyle2dAt(9); }
  RvRsDisplayStyle* displayLabelSpiralPlus_C_T() const { return displayStyle2dAt(10); }
  RvRsDisplayStyle* displayLabelSpiralMinus_T_C() const { return displayStyle2dAt(11); }
  RvRsDisplayStyle* displayLabelCurveMinus() const { return displayStyle2dAt(12); }
  RvRsDisplayStyle* displayLabelSpiralMinus_C_T() const { return displayStyle2dAt(13); }
  RvRsDisplayStyle* displayLabelSpiralPlus_C_C() const { return displayStyle2dAt(14); }
  RvRsDisplayStyle* displayLabelSpiralMinus_C_C() const { return displayStyle2dAt(15); }
  RvRsDisplayStyle* displayLabelComboSpiCurSpiPlus() const { return displayStyle2dAt(16); }
  RvRsDisplayStyle* displayLabelComboSpiCurSpiMinus() const { return displayStyle2dAt(17); }
  RvRsDisplayStyle* displayLabelComboSpiSpiPlus() const { return displayStyle2dAt(18); }
  RvRsDisplayStyle* displayLabelComboSpiSpiMinus() const { return displayStyle2dAt(19); }
  RvRsDisplayStyle* displayLabelMultiCurve() const { return displayStyle2dAt(20); }
  RvRsDisplayStyle* displayLabelSpiralStart() const { return displayStyle2dAt(21); }
  RvRsDisplayStyle* displayLabelSpiralMiddle() const { return displayStyle2dAt(22); }
  RvRsDisplayStyle* displayLabelSpiralEnd() const { return displayStyle2dAt(23); }
  RvRsDisplayStyle* displayLabelBreak() const { return displayStyle2dAt(24); }
  RvRsDisplayStyle* displayLabelPI_Left() const { return displayStyle2dAt(25); }
  RvRsDisplayStyle* displayLabelPI_Right() const { return displayStyle2dAt(26); }
  RvRsDisplayStyle* displayProjTangent() const { return displayStyle2dAt(27); }
  RvRsDisplayStyle* displayProjCurve() const { return displayStyle2dAt(28); }
  RvRsDisplayStyle* displayProjTangentLabel() const { return displayStyle2dAt(29); }
  RvRsDisplayStyle* displayProjCurveLabel() const { return displayStyle2dAt(30); }
  RvRsDisplayStyle* displayProjSpiralLabel() const { return displayStyle2dAt(31); }
  RvRsDisplayStyle* displayProjBordersLabel() const { return displayStyle2dAt(32); }

  bool curvePIVisibility() const;
  void setCurvePIVisibility(bool on);
  bool useProjectGraphic() const;
  void setUseProjectGraphic(bool on);
  bool drawComboOnly() const;
  void setDrawComboOnly(bool on);
  bool graphRoundCurve();
  void setGraphRoundCurve(bool on);
  bool graphRoundSpiral();
  void setGraphRoundSpiral(bool on);
  CString projStationFormat() const;
  void setProjStationFormat(const CString& format);
  CString projTangentFormat() const;
  void setProjTangentFormat(const CString& format);
  CString projCurveAngFormat() const;
  void setProjCurveAngFormat(const CString& format);
  CString projCurveLenFormat() const;
  void setProjCurveLenFormat(const CString& format);
  CString projSpiralFormat() const;
  void setProjSpiralFormat(const CString& format);
  double projStationTextHeight() const;
  void setProjStationTextHeight(double height);
  double projTangentTextHeight() const;
  void setProjTangentTextHeight(double height);
  double projCurveTextHeight() const;
  void setProjCurveTextHeight(double height);
  double projSpiralTextHeight() const;
  void setProjSpiralTextHeight(double height);
  double projMinTextHeight() const;
  void setProjMinTextHeight(double height);
  double graphCurveShift();
  void setGraphCurveShift(double shift);

  // Draws the band over the stations from .. to above the bottom ordinate: the projected form when set,
  // else the full form by the draw-label mode. Nothing without the band's alignment in the drawing
  // context or outside a 2D view (0).
  int drawBand(AcGiWorldDraw* worldDraw, double bottom, RvDbProfileView* view, const RvPfElevationSource* profile1,
               const RvPfElevationSource* profile2, double from, double to, RvRsStyleSelector* selector);
  // The full forms: graph, element ticks, element, PI, break and group labels. 1 when the element pass
  // ran or was not needed, 0 when nothing could be drawn.
  int drawBandFullExtend(AcGiWorldDraw* worldDraw, double bottom, RvDbProfileView* view,
                         const RvPfElevationSource* profile1, const RvPfElevationSource* profile2,
                         RvRsStyleSelector* selector, double from, double to);
  int drawBandFullSimple(AcGiWorldDraw* worldDraw, double bottom, RvDbProfileView* view,
                         const RvPfElevationSource* profile1, const RvPfElevationSource* profile2,
                         RvRsStyleSelector* selector, double from, double to);

  // The projected form over the band range: tangents and spirals on the middle line, curves as bumps or
  // half ellipses above (right) or below (left) it, and the station, tangent, curve and spiral texts
  // fitted into the band. 1 when the plan has elements, 0 when it has none.
  int drawBandProj(AcGiWorldDraw* worldDraw, double bottom, RvDbProfileView* view, const RvRsAlignmentPlan& plan,
                   double from, double to);

  // Label callbacks of the layouts' feature data; they read the drawing context they are bound to.
  static int layout_FeatureGetValue(const LayoutData& context, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  static int layout_FeatureGetLocation(const LayoutData& context, unsigned int number, AcGePoint2d& point,
                                       const RvRsLabelEntity* component);
  static int layout_FeatureGetLocationCombo(const LayoutData& context, unsigned int number, AcGePoint2d& point,
                                            const RvRsLabelEntity* component);
  static int layout_FeatureGetIsGraphReversed(const LayoutData& context, bool& reversed);
  static int layout_FeatureGetDirectionOnLocation(const LayoutData& context, AcGeVector2d& direction,
                                                  unsigned int number);

protected:
  void updateDisplayStyleForDrawLabelMode() override;
  // The graph piece of the element between xStart and xEnd of the drawing context; previous and next are the
  // neighbours' kinds (-1 for none).
  void drawFullBandGrahp(AcGiWorldDraw* worldDraw, int kind, int previous, int next);
  // The element's line in the graph for the graph locations of its labels.
  void calculateGrahpSegment(int kind, int previous, int next);
  void connectToTangentLayout(RvRsLabelLayout* layout, const CString& caption, RvPf::ViewBandDrawLabelMode mode);
  void connectToCurveLayout(RvRsLabelLayout* layout, const CString& caption, RvPf::ViewBandDrawLabelMode mode);
  void connectToSpiralLayout(RvRsLabelLayout* layout, const CString& caption, RvPf::ViewBandDrawLabelMode mode);
  void connectToBreakLayout(RvRsLabelLayout* layout, const CString& caption, RvPf::ViewBandDrawLabelMode mode);
  void connectToPILayout(RvRsLabelLayout* layout, const CString& caption, RvPf::ViewBandDrawLabelMode mode);
  void connectToComboSpiCurSpi(RvRsLabelLayout* layout, const CString& caption, RvPf::ViewBandDrawLabelMode mode);
  void connectToComboSpiSpi(RvRsLabelLayout* layout, const CString& caption, RvPf::ViewBandDrawLabelMode mode);
  void connectToMultiCurve(RvRsLabelLayout* layout, const CString& caption, RvPf::ViewBandDrawLabelMode mode);

private:
  friend struct rvpfband::LayoutBandStyleAccess;
  struct Settings {
    Adesk::Int32 legacyOption = 0;
    bool curvePIVisibility = true;
    bool useProjectGraphic = false;
    bool drawComboOnly = false;
    CString projStationFormat;
    CString projTangentFormat;
    CString projCurveAngFormat;
    CString projCurveLenFormat;
    CString projSpiralFormat;
    double projStationTextHeight = 1.6;
    double projMinTextHeight = 0.5;
    double projTangentTextHeight = 1.6;
    double projCurveTextHeight = 1.6;
    double projSpiralTextHeight = 1.6;
    double graphCurveShift = 0.2;
    bool graphRoundCurve = false;
    bool graphRoundSpiral = false;
  };
  // Connects every layout in registration order, registering it with the base.
  void connectLayouts();
  void appendDefaultDisplays();
  // The display components of older files brought to the current list.
  void convertDisplaysByCount();
  void convertDisplaysBeforeCurrent();
  void completeDisplays();
  // The whole record, the bases' parts taken as they are read; dwgInFields puts them back when it is refused.
  Acad::ErrorStatus readFields(AcDbDwgFiler* filer);
  // This kind's part of a record of the version, taken only when all of it is read.
  Acad::ErrorStatus readVersion(AcDbDwgFiler* filer, Adesk::UInt32 version);
  int drawBandFull(bool extended, AcGiWorldDraw* worldDraw, double bottom, RvDbProfileView* view,
                   const RvPfElevationSource* profile1, const RvPfElevationSource* profile2,
                   RvRsStyleSelector* selector, double from, double to);
  void drawPILabels(bool extended, AcGiWorldDraw* worldDraw, RvDbProfileView* view, double from, double to);
  void drawBreakLabels(AcGiWorldDraw* worldDraw, RvDbProfileView* view, double from, double to);
  int drawElements(bool extended, AcGiWorldDraw* worldDraw, RvDbProfileView* view, RvRsStyleSelector* selector,
                   double from, double to, const std::vector<int>& drawnGroups);
  // Draws the layout in its display component when that is visible for the view.
  void drawLayoutIn(AcGiWorldDraw* worldDraw, RvDbProfileView* view, RvRsDisplayStyle* display,
                    RvRsLabelLayout& layout);

  Settings mSettings;
  bool mLegacyFlag = false;
};
