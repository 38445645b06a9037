#pragma once
// RvDbSectionViewStyle: the object style of section views. It says how the offset-elevation grid of a
// view is dressed: the view title (a template with its text style, height, anchor, attachment, offset
// and border gap), four axes (left and right carry elevations, top and bottom offsets) each with a
// title and the settings of its major and minor ticks, tick labels and grid lines, and whether the grid
// lines are clipped by the outline of the view's cross section. Every drawn part takes the traits of
// its display component, a display style at a fixed index of the 2D display list (36 of them).
//
// The texts are templates whose values the class publishes through callbacks bound to the style's
// layout_data, which the drawing fills for the length of one draw.
#include "RvStDrawState.h"
#include "RvDbViewFrameStyle.h"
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

// The title, the frame components 0 to 33, the axis drawing and its steps come from the frame style.
class RvDbSectionViewStyle : public RvDbViewFrameStyle<RvDbSectionViewStyle, RvDbSectionView> {
public:
  ACRX_DECLARE_MEMBERS(RvDbSectionViewStyle);
  static const ACHAR* className() { return u"RvDbSectionViewStyle"; }
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;
  static constexpr int kDisplayCount = 36;

  // One axis of the grid; a plain value, copied and filed whole. The shared fields: side (0 left, 1
  // right, 2 top, 3 bottom; not read by the drawing), text style, title with its text height, position
  // (0 start, 1 middle, 2 end of the axis; others the origin) and offsets, and the interval (metres),
  // tick size (drawing units, centred on the axis) and text height of the major and minor ticks.
  struct Axe : RvViewFrameAxe {
    double majorReserved = 0.0;  // filed and copied; not read by this module
    CString majorContent;
    bool skipEdgeTick = false;
    double minorReserved = 0.0;
    CString minorContent;
  };

  RvDbSectionViewStyle();
  RvDbSectionViewStyle(const RvDbSectionViewStyle& other);
  ~RvDbSectionViewStyle() override;
  // The display components, every field and the four axes whole.
  RvDbSectionViewStyle& operator=(const RvDbSectionViewStyle& other);

  // Axis records after a read check only: a caller that changes one holds the style open for write.
  Axe& axeLeft() { return readField(mOwn.axeLeft); }
  Axe& axeRight() { return readField(mOwn.axeRight); }
  Axe& axeTop() { return readField(mOwn.axeTop); }
  Axe& axeBottom() { return readField(mOwn.axeBottom); }

  RvRsDisplayStyle* displayCenterline() const { return displayStyle2dAt(34); }

  // What the title, axis-title and tick values are read from: the view being drawn, the value of the
  // tick being labelled and its distance from the first tick of its run. The style's own, neither copied
  // nor filed; cleared after each draw.
  struct LayoutData {
    RvDbSectionView* view = nullptr;
    double tickValue = 0.0;
    double tickRelative = 0.0;
  };
  RvStDrawn<LayoutData> layout_data{"RvDbSectionViewStyle"};

  // The grid frame of the view: the four axes (drawAxeLeft, drawAxeRight, drawAxeTop, drawAxeBottom of the
  // frame style) with lines, titles, ticks, tick labels and grid lines, then the title with its border and
  // the centre line. Every line drawn with a selection marker takes the counter's value, advances it and
  // appends its ends to the two lists. The outline (may be null) clips the grid lines when the style asks
  // for it. Nothing outside a plan view.
  void drawView(AcGiWorldDraw* worldDraw, RvDbSectionView* view, int& marker, AcArray<AcGePoint2d>& starts,
                AcArray<AcGePoint2d>& ends, AcGePolyline2d* clipOutline);

  // Each empties the feature data, installs layout_FeatureGetValue unbound (the draw binds it to
  // layout_data while it writes the texts; outside a draw it answers as from no view) and registers its
  // values.
  void connectToTitleData(RvStFeatureData& data);
  void connectToAxeTitleData(RvStFeatureData& data);
  void connectToTickHorizontalData(RvStFeatureData& data);
  void connectToTickVerticalData(RvStFeatureData& data);

  // The first tick of an elevation axis: the lowest multiple of the interval at or above the datum, or
  // above it when the tick on the datum is skipped.
  static double firstElevationTick(double datum, double interval, bool skipEdgeTick);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  // The named value of the drawing context into the result: 1 when set; 0 (result untouched) for a name
  // the lists do not hold, a view or sample line that is not there or a scale that gives no ratio.
  static int layout_FeatureGetValue(const LayoutData& context, const CString& name, COleVariant& result,
                                    const RvStValue* format);

private:
  friend class RvDbViewFrameStyle<RvDbSectionViewStyle, RvDbSectionView>;
  // What the frame style's axis drawing asks of the style: the axis record of a side, the middle of an
  // axis line, and the major and minor ticks.
  const Axe& axeRecord(int side) const;
  static AcGePoint2d axeTitleMiddle(const AcGeLineSeg2d& line) { return rvview::middleOnSegment(line); }
  void drawAxeTicks(AcGiWorldDraw* worldDraw, RvDbSectionView* view, int side, const Axe& axe,
                    const RvStValueProvider& provider, AcGiClipBoundary* clip, const rvview::Segments& segments);
  // The ticks of an offset axis: from the centre outwards, to the right from 0 and to the left from one
  // interval left of it.
  void drawOffsetTicks(AcGiWorldDraw* worldDraw, RvDbSectionView* view, int side, const Axe& axe,
                       const RvStValueProvider& provider, AcGiClipBoundary* clip, const rvview::Segments& segments);
  void completeDisplayList();
  void appendDisplay(int index);
  Acad::ErrorStatus readOwnFields(AcDbDwgFiler* filer, Adesk::UInt32 version);

  // The style's own filed fields (with the frame fields the whole record), kept together so that a
  // damaged record is undone as a whole.
  struct OwnFields {
    Axe axeTop;
    Axe axeBottom;
    Axe axeLeft;
    Axe axeRight;
  };
  OwnFields mOwn;
};
