#pragma once
// RvDbProfileViewStyle: the object style of a profile view. It says how the view's frame is dressed:
// the graph direction, the view title, the four axes (left and right carry elevations, top and bottom
// stations) with titles, ticks, tick texts and grids, the marks at the alignment's horizontal geometry
// points and the hatched regions behind the frame. Every visual component is a display style at a
// fixed index of the 2D display list (38 of them), the three region hatches the 2D hatch list.
#include "RvDbObjectStyle.h"
#include "RvPfViewTypes.h"
#include "RvStFrameworkTypes.h"
#include "acarray.h"
#include "afxstr.h"
#include "gepnt2d.h"

class AcGePolyline2d;
class AcGiWorldDraw;
class COleVariant;
class RvDbProfileView;
class RvStFeatureData;
class RvStValue;
struct AcGiClipBoundary;

class RvDbProfileViewStyle : public RvDbObjectStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbProfileViewStyle);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 3;
  static constexpr int kDisplayCount = 38;
  static constexpr int kHatchCount = 3;

  // One axis of the frame; a plain value.
  struct Axe {
    Adesk::UInt8 side = 0;  // 0 left, 1 right, 2 top, 3 bottom
    AcDbObjectId textStyle;
    CString title;
    double titleTextHeight = 5.0;
    Adesk::UInt8 titlePosition = 1;  // 0 start, 1 middle, 2 end of the axis line
    double titleOffsetX = 0.0;
    double titleOffsetY = 0.0;
    double majorInterval = 0.0;
    double majorTickSize = 2.5;
    double majorTextHeight = 2.5;
    double majorReserve = 0.0;
    CString majorText;
    bool skipStartTick = false;
    double minorInterval = 0.0;
    double minorTickSize = 1.6;
    double minorTextHeight = 1.6;
    double minorReserve = 0.0;
    CString minorText;
  };

  RvDbProfileViewStyle();
  RvDbProfileViewStyle(const RvDbProfileViewStyle& other);
  ~RvDbProfileViewStyle() override;
  // Copies everything the view's drawing uses, the reserved values included.
  RvDbProfileViewStyle& operator=(const RvDbProfileViewStyle& other);

  RvPf::GraphDirectionType graphDirection() const;
  void setGraphDirection(RvPf::GraphDirectionType direction);
  bool isGraphReversed() const;
  bool useNegateOffset() const;
  void setUseNegateOffset(bool use);
  AcDbObjectId titleTextStyle() const;
  void setTitleTextStyle(const AcDbObjectId& id);
  double titleTextHeight() const;
  void setTitleTextHeight(double height);
  CString titleContent() const;
  void setTitleContent(const CString& content);
  RvSt::AnchorLocationType titleLocation() const;
  void setTitleLocation(RvSt::AnchorLocationType location);
  // 0 to 8: row (top, middle, bottom) times 3 plus column (left, centre, right).
  Adesk::UInt8 titleAttachment() const;
  void setTitleAttachment(Adesk::UInt8 attachment);
  double titleOffsetX() const;
  void setTitleOffsetX(double offset);
  double titleOffsetY() const;
  void setTitleOffsetY(double offset);
  double titleBorderGap() const;
  void setTitleBorderGap(double gap);
  bool clipHorizontalGrid() const;
  void setClipHorizontalGrid(bool clip);
  bool clipVerticalGrid() const;
  void setClipVerticalGrid(bool clip);

  // Axis records, after a read check only: a caller that changes one opens the style for write.
  Axe& axeLeft();
  Axe& axeRight();
  Axe& axeTop();
  Axe& axeBottom();

  RvRsDisplayStyle* displayTitleText() const { return displayStyle2dAt(0); }
  RvRsDisplayStyle* displayTitleBorder() const { return displayStyle2dAt(1); }
  RvRsDisplayStyle* displayLeftAxeLine() const { return displayStyle2dAt(2); }
  RvRsDisplayStyle* displayLeftAxeTitle() const { return displayStyle2dAt(3); }
  RvRsDisplayStyle* displayLeftAxeMajorText() const { return displayStyle2dAt(4); }
  RvRsDisplayStyle* displayLeftAxeMinorText() const { return displayStyle2dAt(5); }
  RvRsDisplayStyle* displayLeftAxeMajorTick() const { return displayStyle2dAt(6); }
  RvRsDisplayStyle* displayLeftAxeMinorTick() const { return displayStyle2dAt(7); }
  RvRsDisplayStyle* displayLeftAxeMajorGrid() const { return displayStyle2dAt(8); }
  RvRsDisplayStyle* displayLeftAxeMinorGrid() const { return displayStyle2dAt(9); }
  RvRsDisplayStyle* displayRightAxeLine() const { return displayStyle2dAt(10); }
  RvRsDisplayStyle* displayRightAxeTitle() const { return displayStyle2dAt(11); }
  RvRsDisplayStyle* displayRightAxeMajorText() const { return displayStyle2dAt(12); }
  RvRsDisplayStyle* displayRightAxeMinorText() const { return displayStyle2dAt(13); }
  RvRsDisplayStyle* displayRightAxeMajorTick() const { return displayStyle2dAt(14); }
  RvRsDisplayStyle* displayRightAxeMinorTick() const { return displayStyle2dAt(15); }
  RvRsDisplayStyle* displayRightAxeMajorGrid() const { return displayStyle2dAt(16); }
  RvRsDisplayStyle* displayRightAxeMinorGrid() const { return displayStyle2dAt(17); }
  RvRsDisplayStyle* displayTopAxeLine() const { return displayStyle2dAt(18); }
  RvRsDisplayStyle* displayTopAxeTitle() const { return displayStyle2dAt(19); }
  RvRsDisplayStyle* displayTopAxeMajorText() const { return displayStyle2dAt(20); }
  RvRsDisplayStyle* displayTopAxeMinorText() const { return displayStyle2dAt(21); }
  RvRsDisplayStyle* displayTopAxeMajorTick() const { return displayStyle2dAt(22); }
  RvRsDisplayStyle* displayTopAxeMinorTick() const { return displayStyle2dAt(23); }
  RvRsDisplayStyle* displayTopAxeMajorGrid() const { return displayStyle2dAt(24); }
  RvRsDisplayStyle* displayTopAxeMinorGrid() const { return displayStyle2dAt(25); }
  RvRsDisplayStyle* displayBottomAxeLine() const { return displayStyle2dAt(26); }
  RvRsDisplayStyle* displayBottomAxeTitle() const { return displayStyle2dAt(27); }
  RvRsDisplayStyle* displayBottomAxeMajorText() const { return displayStyle2dAt(28); }
  RvRsDisplayStyle* displayBottomAxeMinorText() const { return displayStyle2dAt(29); }
  RvRsDisplayStyle* displayBottomAxeMajorTick() const { return displayStyle2dAt(30); }
  RvRsDisplayStyle* displayBottomAxeMinorTick() const { return displayStyle2dAt(31); }
  RvRsDisplayStyle* displayBottomAxeMajorGrid() const { return displayStyle2dAt(32); }
  RvRsDisplayStyle* displayBottomAxeMinorGrid() const { return displayStyle2dAt(33); }
  RvRsDisplayStyle* displayHGPGrid() const { return displayStyle2dAt(34); }
  RvRsDisplayStyle* displayRegionTangent() const { return displayStyle2dAt(35); }
  RvRsDisplayStyle* displayRegionCurve() const { return displayStyle2dAt(36); }
  RvRsDisplayStyle* displayRegionSpiral() const { return displayStyle2dAt(37); }
  RvRsDisplayHatchStyle* displayHatchRegionTangent() const { return displayHatchStyle2dAt(0); }
  RvRsDisplayHatchStyle* displayHatchRegionCurve() const { return displayHatchStyle2dAt(1); }
  RvRsDisplayHatchStyle* displayHatchRegionSpiral() const { return displayHatchStyle2dAt(2); }

  // What the title and tick values are read from: the view being drawn and the tick being labelled
  // (its value and the distance from the first tick of its loop). Left set after drawing.
  struct LayoutData {
    RvDbProfileView* view = nullptr;
    double value = 0.0;
    double axisValue = 0.0;
  };
  static LayoutData layout_data;

  // The dressing of one (part) view: regions, the four axes, the horizontal-geometry marks. Every
  // selectable segment takes the marker counter's value, increments it and appends its ends to the
  // two lists. The outline (may be null) clips the grids when the style asks for it.
  void drawView(AcGiWorldDraw* worldDraw, RvDbProfileView* view, int& marker, AcArray<AcGePoint2d>& starts,
                AcArray<AcGePoint2d>& ends, AcGePolyline2d* clipOutline);
  void drawAxeLeft(AcGiWorldDraw* worldDraw, RvDbProfileView* view, int& marker, AcArray<AcGePoint2d>& starts,
                   AcArray<AcGePoint2d>& ends, AcGiClipBoundary* gridClip);
  void drawAxeRight(AcGiWorldDraw* worldDraw, RvDbProfileView* view, int& marker, AcArray<AcGePoint2d>& starts,
                    AcArray<AcGePoint2d>& ends, AcGiClipBoundary* gridClip);
  void drawAxeTop(AcGiWorldDraw* worldDraw, RvDbProfileView* view, int& marker, AcArray<AcGePoint2d>& starts,
                  AcArray<AcGePoint2d>& ends, AcGiClipBoundary* gridClip);
  void drawAxeBottom(AcGiWorldDraw* worldDraw, RvDbProfileView* view, int& marker, AcArray<AcGePoint2d>& starts,
                     AcArray<AcGePoint2d>& ends, AcGiClipBoundary* gridClip);
  // The view's title text and its border; the marker is not used.
  void drawViewTitle(AcGiWorldDraw* worldDraw, RvDbProfileView* view, int& marker);

  // The values of the title, axis titles and tick texts, read from layout_data. 1 when the name is
  // known and the result set; 0 (result untouched) for any other name or a value that cannot be formed.
  static int layout_FeatureGetValue(const CString& name, COleVariant& result, const RvStValue* format);
  void connectToTitleData(RvStFeatureData& data);
  void connectToAxeTitleData(RvStFeatureData& data);
  void connectToTickHorizontalData(RvStFeatureData& data);
  void connectToTickVerticalData(RvStFeatureData& data);

  // The first tick value of an elevation axis (rounded to the interval) and of a station axis (the
  // start itself); see the drawing for the skip rule.
  static double firstElevationTick(double start, double interval, bool skipStart);
  static double firstStationTick(double start, double interval, bool skipStart);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
  struct AxeDrawing;
  void drawAxe(AcGiWorldDraw* worldDraw, RvDbProfileView* view, const AxeDrawing& axe, int& marker,
               AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends, AcGiClipBoundary* gridClip);
  void drawRegions(AcGiWorldDraw* worldDraw, RvDbProfileView* view);
  void drawHorizontalGeometryMarks(AcGiWorldDraw* worldDraw, RvDbProfileView* view, int& marker,
                                   AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends,
                                   AcGiClipBoundary* gridClip);
  void upgradeDisplayLists();
  Acad::ErrorStatus readOwnFields(AcDbDwgFiler* filer, Adesk::UInt32 version);

  // The style's own filed fields, kept together so that a damaged record can be undone as a whole.
  struct OwnFields {
    AcDbObjectId titleTextStyle;
    double titleTextHeight = 5.0;
    CString titleContent;
    Adesk::UInt8 titleLocation = 4;
    Adesk::UInt8 titleAttachment = 7;
    double titleOffsetX = 0.0;
    double titleOffsetY = 25.0;
    double titleBorderGap = 3.75;
    bool clipHorizontalGrid = false;
    bool clipVerticalGrid = false;
    bool reservedFlag = false;
    double reservedValue1 = 0.0;
    double reservedValue2 = 0.0;
    Axe axeTop;
    Axe axeBottom;
    Axe axeLeft;
    Axe axeRight;
    Adesk::UInt8 graphDirection = RvPf::kGraphLeftToRight;
    bool useNegateOffset = true;
  };
  OwnFields mOwn;
};
