#pragma once
// RvDbProfileViewStyle: the object style of a profile view. It says how the view's frame is dressed:
// the graph direction, the view title, the four axes (left and right carry elevations, top and bottom
// stations) with titles, ticks, tick texts and grids, the marks at the alignment's horizontal geometry
// points and the hatched regions behind the frame. Every visual component is a display style at a
// fixed index of the 2D display list (38 of them), the three region hatches the 2D hatch list.
#include <vector>

#include "RvStDrawState.h"
#include "RvDbViewFrameStyle.h"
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

// The title, the frame components 0 to 33, the axis drawing and its steps come from the frame style.
class RvDbProfileViewStyle : public RvDbViewFrameStyle<RvDbProfileViewStyle, RvDbProfileView> {
public:
  ACRX_DECLARE_MEMBERS(RvDbProfileViewStyle);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 3;
  static constexpr int kDisplayCount = 38;
  static constexpr int kHatchCount = 3;

  // One axis of the frame; a plain value. The shared fields: side (0 left, 1 right, 2 top, 3 bottom),
  // text style, title with its text height, position (0 start, 1 middle, 2 end of the axis line) and
  // offsets, and the interval, tick size and text height of the major and minor ticks.
  struct Axe : RvViewFrameAxe {
    double majorReserve = 0.0;
    CString majorText;
    bool skipStartTick = false;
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

  // Axis records, after a read check only: a caller that changes one opens the style for write.
  Axe& axeLeft() { return readField(mOwn.axeLeft); }
  Axe& axeRight() { return readField(mOwn.axeRight); }
  Axe& axeTop() { return readField(mOwn.axeTop); }
  Axe& axeBottom() { return readField(mOwn.axeBottom); }

  RvRsDisplayStyle* displayHGPGrid() const { return displayStyle2dAt(34); }
  RvRsDisplayStyle* displayRegionTangent() const { return displayStyle2dAt(35); }
  RvRsDisplayStyle* displayRegionCurve() const { return displayStyle2dAt(36); }
  RvRsDisplayStyle* displayRegionSpiral() const { return displayStyle2dAt(37); }
  RvRsDisplayHatchStyle* displayHatchRegionTangent() const { return displayHatchStyle2dAt(0); }
  RvRsDisplayHatchStyle* displayHatchRegionCurve() const { return displayHatchStyle2dAt(1); }
  RvRsDisplayHatchStyle* displayHatchRegionSpiral() const { return displayHatchStyle2dAt(2); }

  // What the title and tick values are read from: the view being drawn and the tick being labelled
  // (its value and the distance from the first tick of its loop). The style's draw state, which the
  // draw binds the unbound value callbacks of its texts to while it writes them; emptied when the title's
  // or an axis's draw ends.
  struct LayoutData {
    RvDbProfileView* view = nullptr;
    double value = 0.0;
    double axisValue = 0.0;
  };
  RvStDrawn<LayoutData> layout_data{"RvDbProfileViewStyle"};

  // The dressing of one (part) view: regions, the four axes (drawAxeLeft, drawAxeRight, drawAxeTop,
  // drawAxeBottom of the frame style), the horizontal-geometry marks. Every selectable segment takes the
  // marker counter's value, increments it and appends its ends to the two lists. The outline (may be
  // null) clips the grids when the style asks for it.
  void drawView(AcGiWorldDraw* worldDraw, RvDbProfileView* view, int& marker, AcArray<AcGePoint2d>& starts,
                AcArray<AcGePoint2d>& ends, AcGePolyline2d* clipOutline);
  // The view's title text and its border; the marker is not used.
  void drawViewTitle(AcGiWorldDraw* worldDraw, RvDbProfileView* view, int& marker);

  // The values of the title, axis titles and tick texts, read from the drawing context. Always 1; the
  // result is left untouched for any other name, without a view, or for a value that cannot be formed.
  static int layout_FeatureGetValue(const LayoutData& context, const CString& name, COleVariant& result,
                                    const RvStValue* format);
  // Each fills the feature data with its values and the value callback, unbound: it answers from the
  // context a draw binds it to, and outside a draw as from no view.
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
  friend class RvDbViewFrameStyle<RvDbProfileViewStyle, RvDbProfileView>;
  // The selection marker of the region hatches.
  static constexpr int kRegionMarker = -2147483647 - 1;
  // More ticks than this in one loop are not drawn (an interval far too small for the range).
  static constexpr double kMaxTicksPerLoop = 1.0e6;
  // What the frame style's axis drawing asks of the style: the axis record of a side, the middle of an
  // axis line, and the major and minor ticks (the grids unclipped in a preview).
  const Axe& axeRecord(int side) const;
  static AcGePoint2d axeTitleMiddle(const AcGeLineSeg2d& line) { return rvview::middleAlong(line); }
  void drawAxeTicks(AcGiWorldDraw* worldDraw, RvDbProfileView* view, int side, const Axe& axe,
                    const RvStValueProvider& provider, AcGiClipBoundary* gridClip, const rvview::Segments& segments);
  // The values of one loop of ticks: from the first tick by the interval up to the end of the axis.
  void tickLoop(rvview::TickRun& run, RvDbProfileView* view, int side, double interval, bool skipStart) const;
  void drawRegion(AcGiWorldDraw* worldDraw, RvDbProfileView* view, double from, double to, RvRsDisplayStyle* display,
                  RvRsDisplayHatchStyle* pattern, bool preview);
  void drawRegions(AcGiWorldDraw* worldDraw, RvDbProfileView* view);
  void drawHorizontalGeometryMarks(AcGiWorldDraw* worldDraw, RvDbProfileView* view, int& marker,
                                   AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends,
                                   AcGiClipBoundary* gridClip);
  void appendDisplay(int index, bool visible);
  void upgradeDisplayLists();
  Acad::ErrorStatus readOwnFields(AcDbDwgFiler* filer, Adesk::UInt32 version);

  // The style's own filed fields, kept together (with the frame fields) so that a damaged record can be
  // undone as a whole.
  struct OwnFields {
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
