#pragma once
// RvDbProfileViewBandStyleVG: the style of the vertical-geometry band of a profile view. It owns 15 label
// layouts (three tangent kinds, two generic curve kinds, ten curve kinds by the signs of their grades),
// 24 display components besides the base's three (element ticks, graph lines, labels by kind, projected
// labels), the settings of the graph and of the projected form, and files them at version 8, converting
// styles of every older version. It draws the band under a view from the profile's PVIs: in full (graph
// figures and label layouts) or as the projected schematic.
#include <array>

#include "RvStDrawState.h"
#include "RvPfLayoutBandStyle.h"
#include "dbmtext.h"
#include "gelnsg2d.h"

class AcGeVector3d;
class RvDbProfile;
class RvRsProfilePVI;

// The layouts, their copies and the frame of the record come from the layout band style.
class RvDbProfileViewBandStyleVG : public RvPfLayoutBandStyle<RvDbProfileViewBandStyleVG, 15> {
public:
  ACRX_DECLARE_MEMBERS(RvDbProfileViewBandStyleVG);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 8;
  static constexpr int kDisplayCount = 27;

  // The layouts in registration order.
  enum LayoutKind : int {
    kLayoutUphillTangent,
    kLayoutDownhillTangent,
    kLayoutHorizontalTangent,
    kLayoutCrestCurve,
    kLayoutSagCurve,
    kLayoutCrestCurvePlusMinus,
    kLayoutCrestCurvePlusPlus,
    kLayoutCrestCurveMinusMinus,
    kLayoutCrestCurveStartZeroGrade,
    kLayoutCrestCurveEndZeroGrade,
    kLayoutSagCurveMinusPlus,
    kLayoutSagCurveMinusMinus,
    kLayoutSagCurvePlusPlus,
    kLayoutSagCurveStartZeroGrade,
    kLayoutSagCurveEndZeroGrade,
  };

  // The labelled element: 1 the tangent before the PVI, 2 the tangent after it, 3 its crest curve, 4 its
  // sag curve.
  enum ElementKind : int { kTangentBefore = 1, kTangentAfter = 2, kCrest = 3, kSag = 4 };

  // What the label callbacks read while the band is drawn. Each style has its own, which the callbacks
  // of its layouts are bound to; a band draw holds it for as long as it draws, and it is at rest between
  // draws.
  struct LayoutData {
    RvDbProfileView* view = nullptr;
    RvDbProfileViewBandStyleVG* style = nullptr;
    const RvDbProfile* profile = nullptr;
    Adesk::Int32 pviIndex = -1;
    Adesk::Int32 elementKind = 0;
    double yTop = 0.0;
    double yBottom = 0.0;
    bool tangentsToPvi = false;
    bool graphSegmentValid = false;
    AcGeLineSeg2d graphSegment;
    bool graphReversed = false;
    bool negateOffset = false;
  };
  RvStDrawn<LayoutData> layout_data{"RvDbProfileViewBandStyleVG"};

  // One element of the profile as its labels see it, in profile coordinates (X station, Y elevation):
  // the tangent segment of the element, the grades at its PVI (rounded: from rounded elevations; exact:
  // from the elevations as kept) and the PVI's vertical curve. Without a curve the curve points are the
  // PVI itself.
  struct Element {
    AcGePoint2d tangentStart;
    AcGePoint2d tangentEnd;
    double gradeIn = 0.0;
    double gradeOut = 0.0;
    double gradeInExact = 0.0;
    double gradeOutExact = 0.0;
    double pviStation = 0.0;
    double pviElevation = 0.0;
    Adesk::Int32 curveType = 0;  // 0 none, 1 circular, 2 parabola, 3 asymmetric parabola
    Adesk::Int32 curveSide = 0;  // 1 crest, 2 sag
    double curveRadius = 0.0;
    double lengthFull = 0.0;
    double lengthProjection = 0.0;
    double lengthProjectionAsymmetric1 = 0.0;
    double lengthProjectionAsymmetric2 = 0.0;
    double arcStartAngle = 0.0;
    double arcEndAngle = 0.0;
    double curveTangent = 0.0;
    double curveChord = 0.0;
    double curveDomer = 0.0;
    double curveBisector = 0.0;
    AcGePoint2d curveStartPoint;
    AcGePoint2d curveEndPoint;
    AcGePoint2d curveExtremumPoint;
    bool curveExtremumExists = false;
    double elevationOnCurve = 0.0;
  };
  // A tangent element from s to e without curves: its grade (rise over run) in both grade pairs.
  static Element tangentElement(const AcGePoint2d& s, const AcGePoint2d& e);

  RvDbProfileViewBandStyleVG();
  RvDbProfileViewBandStyleVG(const RvDbProfileViewBandStyleVG& other);
  ~RvDbProfileViewBandStyleVG() override;
  RvDbProfileViewBandStyleVG& operator=(const RvDbProfileViewBandStyleVG& other);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  // The factory layouts of a design profile's band (what createDefault gives) and of an existing-ground
  // profile's band; the completion of the curve layouts an older style lacks.
  void createDefault() override;
  void createDefaultFG();
  void createDefaultEG();
  void updateDefaultCurve();

  RvRsLabelLayout& layoutAt(LayoutKind kind) { return mBandLayouts[kind]; }
  RvRsLabelLayout& layoutUphillTangent() { return mBandLayouts[kLayoutUphillTangent]; }
  RvRsLabelLayout& layoutDownhillTangent() { return mBandLayouts[kLayoutDownhillTangent]; }
  RvRsLabelLayout& layoutHorizontalTangent() { return mBandLayouts[kLayoutHorizontalTangent]; }
  RvRsLabelLayout& layoutCrestCurve() { return mBandLayouts[kLayoutCrestCurve]; }
  RvRsLabelLayout& layoutSagCurve() { return mBandLayouts[kLayoutSagCurve]; }
  RvRsLabelLayout& layoutCrestCurvePlusMinus() { return mBandLayouts[kLayoutCrestCurvePlusMinus]; }
  RvRsLabelLayout& layoutCrestCurvePlusPlus() { return mBandLayouts[kLayoutCrestCurvePlusPlus]; }
  RvRsLabelLayout& layoutCrestCurveMinusMinus() { return mBandLayouts[kLayoutCrestCurveMinusMinus]; }
  RvRsLabelLayout& layoutCrestCurveStartZeroGrade() { return mBandLayouts[kLayoutCrestCurveStartZeroGrade]; }
  RvRsLabelLayout& layoutCrestCurveEndZeroGrade() { return mBandLayouts[kLayoutCrestCurveEndZeroGrade]; }
  RvRsLabelLayout& layoutSagCurveMinusPlus() { return mBandLayouts[kLayoutSagCurveMinusPlus]; }
  RvRsLabelLayout& layoutSagCurveMinusMinus() { return mBandLayouts[kLayoutSagCurveMinusMinus]; }
  RvRsLabelLayout& layoutSagCurvePlusPlus() { return mBandLayouts[kLayoutSagCurvePlusPlus]; }
  RvRsLabelLayout& layoutSagCurveStartZeroGrade() { return mBandLayouts[kLayoutSagCurveStartZeroGrade]; }
  RvRsLabelLayout& layoutSagCurveEndZeroGrade() { return mBandLayouts[kLayoutSagCurveEndZeroGrade]; }

  RvRsDisplayStyle* displayGraphVerticalTick() const { return displayStyle2dAt(3); }
  RvRsDisplayStyle* displayGraphUphillTangent() const { return displayStyle2dAt(4); }
  RvRsDisplayStyle* displayGraphDownhillTangent() const { return displayStyle2dAt(5); }
  RvRsDisplayStyle* displayGraphHorizontalTangent() const { return displayStyle2dAt(6); }
  RvRsDisplayStyle* displayGraphCrestCurve() const { return displayStyle2dAt(7); }
  RvRsDisplayStyle* displayGraphSagCurve() const { return displayStyle2dAt(8); }
  RvRsDisplayStyle* displayLabelUphillTangent() const { return displayStyle2dAt(9); }
  RvRsDisplayStyle* displayLabelDownhillTangent() const { return displayStyle2dAt(10); }
  RvRsDisplayStyle* displayLabelHorizontalTangent() const { return displayStyle2dAt(11); }
  RvRsDisplayStyle* displayLabelCrestCurve() const { return displayStyle2dAt(12); }
  RvRsDisplayStyle* displayLabelSagCurve() const { return displayStyle2dAt(13); }
  RvRsDisplayStyle* displayLabelCrestCurvePlusMinus() const { return displayStyle2dAt(14); }
  RvRsDisplayStyle* displayLabelCrestCurvePlusPlus() const { return displayStyle2dAt(15); }
  RvRsDisplayStyle* displayLabelCrestCurveMinusMinus() const { return displayStyle2dAt(16); }
  RvRsDisplayStyle* displayLabelCrestCurveStartZeroGrade() const { return displayStyle2dAt(17); }
  RvRsDisplayStyle* displayLabelCrestCurveEndZeroGrade() const { return displayStyle2dAt(18); }
  RvRsDisplayStyle* displayLabelSagCurveMinusPlus() const { return displayStyle2dAt(19); }
  RvRsDisplayStyle* displayLabelSagCurveMinusMinus() const { return displayStyle2dAt(20); }
  RvRsDisplayStyle* displayLabelSagCurvePlusPlus() const { return displayStyle2dAt(21); }
  RvRsDisplayStyle* displayLabelSagCurveStartZeroGrade() const { return displayStyle2dAt(22); }
  RvRsDisplayStyle* displayLabelSagCurveEndZeroGrade() const { return displayStyle2dAt(23); }
  RvRsDisplayStyle* displayProjStationLabel() const { return displayStyle2dAt(24); }
  RvRsDisplayStyle* displayProjTangentLabel() const { return displayStyle2dAt(25); }
  RvRsDisplayStyle* displayProjCurveLabel() const { return displayStyle2dAt(26); }

  int gradePrecision() const;
  void setGradePrecision(int precision);
  bool curveVisibility() const;
  void setCurveVisibility(bool on);
  bool useProjectGraphic() const;
  void setUseProjectGraphic(bool on);
  bool graphCurveSplitSameSign() const;
  void setGraphCurveSplitSameSign(bool on);
  bool graphAutoSmallSegmentLength() const;
  void setGraphAutoSmallSegmentLength(bool on);
  double projMinTextHeight() const;
  // A negative height is refused: false and the style untouched.
  bool setProjMinTextHeight(double height);
  double projStationTextHeight() const;
  void setProjStationTextHeight(double height);
  double projTangentTextHeight() const;
  void setProjTangentTextHeight(double height);
  double projCurveTextHeight() const;
  void setProjCurveTextHeight(double height);
  double graphTangentShift() const;
  void setGraphTangentShift(double shift);
  double graphCurveCrestShiftBottom() const;
  void setGraphCurveCrestShiftBottom(double shift);
  double graphCurveSagShiftTop() const;
  void setGraphCurveSagShiftTop(double shift);
  double graphCurveCrestShiftMiddle() const;
  void setGraphCurveCrestShiftMiddle(double shift);
  double graphCurveSagShiftMiddle() const;
  void setGraphCurveSagShiftMiddle(double shift);
  double graphCurveAngle() const;
  void setGraphCurveAngle(double angle);
  double graphSmallSegmentLength() const;
  void setGraphSmallSegmentLength(double length);
  CString projStationFormat() const;
  void setProjStationFormat(const CString& format);
  CString projTangentGradeFormat() const;
  void setProjTangentGradeFormat(const CString& format);
  CString projTangentLengthFormat() const;
  void setProjTangentLengthFormat(const CString& format);
  CString projCurveRadiusFormat() const;
  void setProjCurveRadiusFormat(const CString& format);
  CString projCurveLengthFormat() const;
  void setProjCurveLengthFormat(const CString& format);

  // The named value of an element at the PVI index: 1 and the value, or 0 (no value, variant untouched).
  static int elementValue(const Element& element, int elementKind, int pviIndex, const CString& name,
                          COleVariant& value, const RvStValue* format);
  // The drawing point of a location number on an element whose ends (and extremum, when it has one) lie
  // at the drawing X given; the rows and graph levels come from the drawing context. 1 or 0 (no location).
  static int elementLocation(const LayoutData& context, const Element& element, int elementKind, double xs, double xe,
                             const double* xx, unsigned int number, AcGePoint2d& point);

  // The band under the view: nothing (0) for a superimposed profile; else the projected form when
  // useProjectGraphic is set, the full form otherwise. Both draw in plan views only (else 0).
  int drawBand(AcGiWorldDraw* worldDraw, double bottom, RvDbProfileView* view, RvDbProfile* profile, double from,
               double to, RvRsStyleSelector* selector);
  // The graph figures and label layouts of the profile's tangents and vertical curves; 1 when drawn.
  int drawBandFull(AcGiWorldDraw* worldDraw, double bottom, RvDbProfileView* view, RvDbProfile* profile, double from,
                   double to, RvRsStyleSelector* selector);
  // The fixed schematic: tangent lines, curve trapezoids and three texts per element; 1 when drawn.
  int drawBandProj(AcGiWorldDraw* worldDraw, double bottom, RvDbProfileView* view, RvDbProfile* profile, double from,
                   double to, RvRsStyleSelector* selector);
  // The grade as the band shows it: rounded half away from zero to gradePrecision decimals; unrounded
  // for -1 and every precision below it.
  double roundedGrade(double grade) const;

  // Label callbacks of the layouts' feature data; they read the drawing context they are bound to.
  static int layout_FeatureGetValue(const LayoutData& context, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  static int layout_FeatureGetLocation(const LayoutData& context, unsigned int number, AcGePoint2d& point,
                                       const RvRsLabelEntity* component);
  static int layout_FeatureGetDirectionOnLocation(const LayoutData& context, AcGeVector2d& direction,
                                                  unsigned int number);
  static int layout_FeatureGetIsGraphReversed(const LayoutData& context, bool& reversed);

protected:
  // The figure of one tangent of the projected form: its ends on the band's lower (P0, P2) and upper
  // (P1, P3) edges and its line from Ds to De.
  struct BandProjLineData {
    AcGePoint3d P0, P1, Ds, De, P2, P3;
  };
  // The figure of one vertical curve: its ends on the edges, the sloped sides S-M1 and M2-E and the flat
  // middle M1-M2 on the band's middle line.
  struct BandProjCurveData {
    AcGePoint3d P0, P1, S, M1, M2, E, Q0, Q1;
  };
  struct BandProjLabel {
    CString text;
    double textHeight = 1.0;
    RvRsDisplayStyle* display = nullptr;  // not owned
  };
  // Grade (radius for a curve), length and station texts, in this order.
  using BandProjLineLabelsData = std::array<BandProjLabel, 3>;
  using BandProjCurveLabelsData = std::array<BandProjLabel, 3>;

  // Mirrors the value when asked: a number negated, a vector's X negated, an attachment's left and right
  // exchanged. The value itself is changed and returned.
  static double& mirrorInX(bool mirror, double& value);
  static AcGeVector2d& mirrorInX(bool mirror, AcGeVector2d& value);
  static AcGeVector3d& mirrorInX(bool mirror, AcGeVector3d& value);
  static AcDbMText::AttachmentPoint& mirrorInX(bool mirror, AcDbMText::AttachmentPoint& value);

  void updateDisplayStyleForDrawLabelMode() override;
  void connectToTangentLayout(RvRsLabelLayout* layout, const CString& name, RvPf::ViewBandDrawLabelMode mode);
  void connectToCurveLayout(RvRsLabelLayout* layout, const CString& name, RvPf::ViewBandDrawLabelMode mode);

private:
  friend struct rvpfband::LayoutBandStyleAccess;
  struct Settings {
    Adesk::Int32 gradePrecision = 4;
    bool curveVisibility = true;
    bool useProjectGraphic = false;
    double projMinTextHeight = 0.5;
    double projStationTextHeight = 1.6;
    CString projStationFormat;
    double projTangentTextHeight = 1.6;
    CString projTangentGradeFormat;
    CString projTangentLengthFormat;
    double projCurveTextHeight = 1.6;
    CString projCurveRadiusFormat;
    CString projCurveLengthFormat;
    double graphTangentShift = 0.5;
    double graphCurveCrestShiftBottom = 0.0;
    double graphCurveSagShiftTop = 1.0;
    double graphCurveCrestShiftMiddle = 0.7;
    double graphCurveSagShiftMiddle = 0.3;
    double graphCurveAngle = 0.6981317007977318;
    bool graphAutoSmallSegmentLength = true;
    double graphSmallSegmentLength = 20.0;
    bool graphCurveSplitSameSign = false;
  };
  void connectLayouts();
  void removeAllComponents();
  void createDefaultCrestCurve(RvRsLabelLayout& layout, bool extremum);
  void createDefaultSagCurve(RvRsLabelLayout& layout, bool extremum);
  // The display components of older files brought to the current list.
  void convertDisplays(Adesk::UInt32 version);
  void convertProjectedLabels(Adesk::UInt32 version);
  void convertBeforeGraph();
  void renameDisplay(int index, const ACHAR* name);
  void padDisplays(int count);
  // The whole record, the bases' parts taken as they are read; dwgInFields puts them back when it is refused.
  Acad::ErrorStatus readFields(AcDbDwgFiler* filer);
  // This kind's part of a record of the version, taken only when all of it is read.
  Acad::ErrorStatus readVersion(AcDbDwgFiler* filer, Adesk::UInt32 version);

  // What every drawing routine of the band receives from the band record.
  struct BandArgs {
    AcGiWorldDraw* worldDraw;
    double bottom;
    RvDbProfileView* view;
    RvDbProfile* profile;
    double from;
    double to;
    RvRsStyleSelector* selector;
  };
  // Full form.
  // The box of an element from station sa to sb; false when the element fails the window test.
  bool fullElementBox(const BandArgs& args, double sa, double sb, AcGePoint3d& lower, AcGePoint3d& upper) const;
  void drawFullTangentElement(const BandArgs& args, int pviIndex, int kind, double grade, const AcGeLineSeg2d& tangent);
  int drawFullBandTangent(AcGiWorldDraw* worldDraw, double grade, const AcGePoint3d& lower, const AcGePoint3d& upper,
                          RvDbProfileView* view, RvRsStyleSelector* selector);
  int drawFullBandCurve(AcGiWorldDraw* worldDraw, int side, double g1, double g2, const AcGePoint3d& lower,
                        const AcGePoint3d& upper, RvDbProfileView* view, RvRsStyleSelector* selector);
  void drawFullTicks(AcGiWorldDraw* worldDraw, const AcGePoint3d& lower, const AcGePoint3d& upper,
                     RvDbProfileView* view);
  void drawFullCurveFigure(AcGiWorldDraw* worldDraw, bool crest, double g1, double g2, const AcGePoint3d& lower,
                           const AcGePoint3d& upper);
  void drawFullLabel(AcGiWorldDraw* worldDraw, LayoutKind kind, RvRsDisplayStyle* display, double width,
                     RvDbProfileView* view, RvRsStyleSelector* selector);
  // Projected form.
  int drawBandProjLine(int index, const BandArgs& args);
  int drawBandProjLineOnly(int index, const BandArgs& args, BandProjLineData* data);
  int drawBandProjLineLabelsOnly(int index, const BandArgs& args, const BandProjLineData& data,
                                 const BandProjLineLabelsData& labels);
  int drawBandProjCurve(const RvRsProfilePVI* pvi, const BandArgs& args);
  int drawBandProjParabola(const RvRsProfilePVI* pvi, const BandArgs& args);
  int drawBandProjAsymmetric(const RvRsProfilePVI* pvi, const BandArgs& args);
  int drawBandProjCurveOnly(const RvRsProfilePVI* pvi, const BandArgs& args, BandProjCurveData* data);
  int drawBandProjCurveLabelsOnly(const RvRsProfilePVI* pvi, const BandArgs& args, BandProjCurveData& data,
                                  const BandProjCurveLabelsData& labels);
  int drawBandProjCurveWithRadius(const RvRsProfilePVI* pvi, const BandArgs& args, double radius);
  static bool pviHasCurveType(const RvRsProfilePVI* pvi);
  // The station lies in the view's range (its ends within the equal-point tolerance) and the band's.
  bool inViewAndBand(const BandArgs& args, double station) const;

  Settings mSettings;
};
