#pragma once
// RvDbSectionViewStyle: the object style of section views. It says how the offset-elevation grid of a
// view is dressed: the view title (a template with its text style, height, anchor, attachment, offset
// and border gap), four axes (left and right carry elevations, top and bottom offsets) each with a
// title and the settings of its major and minor ticks, tick labels and grid lines, and whether the grid
// lines are clipped by the outline of the view's cross section. Every drawn part takes the traits of
// its display component, a display style at a fixed index of the 2D display list (36 of them).
//
// The texts are templates whose values the class publishes through static functions that read
// layout_data, which the drawing fills for the length of one draw.
#include <initializer_list>
#include <utility>

#include "RvDbObjectStyle.h"
#include "RvStFrameworkTypes.h"
#include "acarray.h"
#include "afxstr.h"
#include "gepnt2d.h"

class AcGePolyline2d;
class AcGiWorldDraw;
class COleVariant;
class RvDbSectionView;
class RvStFeatureData;
class RvStValue;
struct AcGiClipBoundary;

class RvDbSectionViewStyle : public RvDbObjectStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbSectionViewStyle);
  static const ACHAR* className() { return u"RvDbSectionViewStyle"; }
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;
  static constexpr int kDisplayCount = 36;

  // One axis of the grid; a plain value, copied and filed whole.
  struct Axe {
    Adesk::UInt8 side = 0;  // 0 left, 1 right, 2 top, 3 bottom; not read by the drawing
    AcDbObjectId textStyle;
    CString title;
    double titleTextHeight = 0.0;
    Adesk::UInt8 titlePosition = 0;  // 0 start, 1 middle, 2 end of the axis; others the origin
    double titleOffsetX = 0.0;
    double titleOffsetY = 0.0;
    double majorInterval = 0.0;  // metres
    double majorTickSize = 0.0;  // drawing units, centred on the axis
    double majorTextHeight = 0.0;
    double majorReserved = 0.0;
    CString majorContent;
    bool skipEdgeTick = false;
    double minorInterval = 0.0;
    double minorTickSize = 0.0;
    double minorTextHeight = 0.0;
    double minorReserved = 0.0;
    CString minorContent;
  };

  RvDbSectionViewStyle();
  RvDbSectionViewStyle(const RvDbSectionViewStyle& other);
  ~RvDbSectionViewStyle() override;
  // The display components, every field and the four axes whole.
  RvDbSectionViewStyle& operator=(const RvDbSectionViewStyle& other);

  AcDbObjectId titleTextStyle() const;
  void setTitleTextStyle(const AcDbObjectId& id);
  double titleTextHeight() const;
  void setTitleTextHeight(double height);
  CString titleContent() const;
  void setTitleContent(const CString& content);
  // An anchor of the view's grid (RvDbSectionView::acadLocationPoint).
  RvSt::AnchorLocationType titleLocation() const;
  void setTitleLocation(RvSt::AnchorLocationType location);
  // 0-based: the drawn text takes the host's attachment point one higher.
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

  // Axis records after a read check only: a caller that changes one holds the style open for write.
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
  RvRsDisplayStyle* displayCenterline() const { return displayStyle2dAt(34); }

  // What the title, axis-title and tick values are read from: the view being drawn, the value of the
  // tick being labelled and its distance from the first tick of its run. Cleared after each draw.
  struct LayoutData {
    RvDbSectionView* view = nullptr;
    double tickValue = 0.0;
    double tickRelative = 0.0;
  };
  static LayoutData layout_data;

  // The grid frame of the view: the four axes with lines, titles, ticks, tick labels and grid lines,
  // then the title with its border and the centre line. Every line drawn with a selection marker takes
  // the counter's value, advances it and appends its ends to the two lists. The outline (may be null)
  // clips the grid lines when the style asks for it. Nothing outside a plan view.
  void drawView(AcGiWorldDraw* worldDraw, RvDbSectionView* view, int& marker, AcArray<AcGePoint2d>& starts,
                AcArray<AcGePoint2d>& ends, AcGePolyline2d* clipOutline);
  void drawAxeLeft(AcGiWorldDraw* worldDraw, RvDbSectionView* view, int& marker, AcArray<AcGePoint2d>& starts,
                   AcArray<AcGePoint2d>& ends, AcGiClipBoundary* clip);
  void drawAxeRight(AcGiWorldDraw* worldDraw, RvDbSectionView* view, int& marker, AcArray<AcGePoint2d>& starts,
                    AcArray<AcGePoint2d>& ends, AcGiClipBoundary* clip);
  void drawAxeTop(AcGiWorldDraw* worldDraw, RvDbSectionView* view, int& marker, AcArray<AcGePoint2d>& starts,
                  AcArray<AcGePoint2d>& ends, AcGiClipBoundary* clip);
  void drawAxeBottom(AcGiWorldDraw* worldDraw, RvDbSectionView* view, int& marker, AcArray<AcGePoint2d>& starts,
                     AcArray<AcGePoint2d>& ends, AcGiClipBoundary* clip);

  // Each empties the feature data, installs layout_FeatureGetValue and registers its values.
  static void connectToTitleData(RvStFeatureData& data);
  static void connectToAxeTitleData(RvStFeatureData& data);
  static void connectToTickHorizontalData(RvStFeatureData& data);
  static void connectToTickVerticalData(RvStFeatureData& data);

  // The first tick of an elevation axis: the lowest multiple of the interval at or above the datum, or
  // above it when the tick on the datum is skipped.
  static double firstElevationTick(double datum, double interval, bool skipEdgeTick);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  // The named value of layout_data into the result: 1 when set; 0 (result untouched) for a name the
  // lists do not hold, a view or sample line that is not there or a scale that gives no ratio.
  static int layout_FeatureGetValue(const CString& name, COleVariant& result, const RvStValue* format);

private:
  // Empties the feature data, installs the value function and registers the values (kind, name).
  static void appendValues(RvStFeatureData& data, std::initializer_list<std::pair<int, const ACHAR*>> values);
  struct AxeDrawing;
  struct TickRun;
  void drawAxe(AcGiWorldDraw* worldDraw, RvDbSectionView* view, const AxeDrawing& axe, int& marker,
               AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends, AcGiClipBoundary* clip);
  void drawAxeTitle(AcGiWorldDraw* worldDraw, RvDbSectionView* view, const AxeDrawing& axe);
  void drawTicks(AcGiWorldDraw* worldDraw, RvDbSectionView* view, const AxeDrawing& axe, const TickRun& run,
                 int& marker, AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends, AcGiClipBoundary* clip);
  void drawTitle(AcGiWorldDraw* worldDraw, RvDbSectionView* view);
  void completeDisplayList();
  Acad::ErrorStatus readOwnFields(AcDbDwgFiler* filer, Adesk::UInt32 version);

  // The style's own filed fields, kept together so that a damaged record is undone as a whole.
  struct OwnFields {
    AcDbObjectId titleTextStyle;
    double titleTextHeight = 5.0;
    CString titleContent;
    Adesk::UInt8 titleLocation = 4;
    Adesk::UInt8 titleAttachment = 7;
    double titleOffsetX = 0.0;
    double titleOffsetY = 25.0;
    double titleBorderGap = 3.75;
    bool clipHorizontalGrid = true;
    bool clipVerticalGrid = true;
    Axe axeTop;
    Axe axeBottom;
    Axe axeLeft;
    Axe axeRight;
  };
  OwnFields mOwn;
};
