#pragma once
// RvDbViewFrameStyle<Style, View>: what the object styles of the views with an axis frame share (the
// profile view style and the section view style): the view title (from the view title style), whether grid
// lines are clipped, the 34 display components of the title and of the four axes at indexes 0 to 33 of the
// 2D display list, and the drawing
// of each axis (line, title, ticks with their texts and grid lines, drawn by rvview::drawAxe). It is not a
// class of the drawing: each style registers with RvDbObjectStyle as its parent and files these fields
// itself, in its own order. Style is the style itself, View the kind of view it dresses. The style gives
// the axis drawing its axis records (axeRecord), the feature data of its texts (its connectTo...Data
// functions, connecting their values unbound, and *layout_data, the draw state the axis drawing binds them
// to while it draws) and the ticks of each axis (drawAxeTicks); axeTitleMiddle says where the middle of an
// axis line is for its title.
#include "RvDbViewTitleStyle.h"
#include "RvRsDisplayStyle.h"
#include "RvStLayoutBinding.h"
#include "acgi.h"
#include "dbfiler.h"
#include "rvviewAxe.h"

class AcGePolyline2d;

// What the axis records of the frame styles share; each style's Axe adds the fields it names its own way
// (the reserved values, the tick texts' contents and the skip of the first tick). A plain value.
struct RvViewFrameAxe {
  Adesk::UInt8 side = 0;  // 0 left, 1 right, 2 top, 3 bottom; filed, not read by the drawing
  AcDbObjectId textStyle;
  CString title;
  double titleTextHeight = 5.0;
  Adesk::UInt8 titlePosition = 1;  // 0 start, 1 middle, 2 end of the axis line; others the drawing origin
  double titleOffsetX = 0.0;
  double titleOffsetY = 0.0;
  double majorInterval = 0.0;  // in the axis's own unit (metres of elevation, station or offset)
  double majorTickSize = 2.5;  // drawing units, centred on the axis
  double majorTextHeight = 2.5;
  double minorInterval = 0.0;
  double minorTickSize = 1.6;
  double minorTextHeight = 1.6;
};

template <class Style, class View>
class RvDbViewFrameStyle : public RvDbViewTitleStyle {
  // Only Style itself derives from the base of its own kind: a class deriving from the base of another
  // style does not compile, since the base would take it for that style (drawAxe).
  friend Style;
  RvDbViewFrameStyle() = default;

public:
  // The components of the title (0, 1) and of the axes (2 to 33, eight an axis).
  static constexpr int kFrameDisplayCount = 34;

  // An anchor of the view's frame (the view's acadLocationPoint).
  RvSt::AnchorLocationType titleLocation() const {
    return static_cast<RvSt::AnchorLocationType>(readField(mTitle.location));
  }
  void setTitleLocation(RvSt::AnchorLocationType location) {
    writeField(mTitle.location, static_cast<Adesk::UInt8>(location));
  }
  // 0 to 8: row (top, middle, bottom) times 3 plus column (left, centre, right); the drawn text takes the
  // host's attachment point one higher.
  Adesk::UInt8 titleAttachment() const { return readField(mTitle.attachment); }
  void setTitleAttachment(Adesk::UInt8 attachment) { writeField(mTitle.attachment, attachment); }
  bool clipHorizontalGrid() const { return readField(mFrame.clipHorizontalGrid); }
  void setClipHorizontalGrid(bool clip) { writeField(mFrame.clipHorizontalGrid, clip); }
  bool clipVerticalGrid() const { return readField(mFrame.clipVerticalGrid); }
  void setClipVerticalGrid(bool clip) { writeField(mFrame.clipVerticalGrid, clip); }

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

  // One axis of one (part) view: its line, title, ticks, tick texts and grid lines. Every selectable
  // segment takes the marker counter's value, increments it and appends its ends to the two lists; the
  // clip (may be null) clips the grid lines when the style asks for it.
  void drawAxeLeft(AcGiWorldDraw* worldDraw, View* view, int& marker, AcArray<AcGePoint2d>& starts,
                   AcArray<AcGePoint2d>& ends, AcGiClipBoundary* clip) {
    drawAxe(worldDraw, view, rvview::kSideLeft, {marker, starts, ends}, clip);
  }
  void drawAxeRight(AcGiWorldDraw* worldDraw, View* view, int& marker, AcArray<AcGePoint2d>& starts,
                    AcArray<AcGePoint2d>& ends, AcGiClipBoundary* clip) {
    drawAxe(worldDraw, view, rvview::kSideRight, {marker, starts, ends}, clip);
  }
  void drawAxeTop(AcGiWorldDraw* worldDraw, View* view, int& marker, AcArray<AcGePoint2d>& starts,
                  AcArray<AcGePoint2d>& ends, AcGiClipBoundary* clip) {
    drawAxe(worldDraw, view, rvview::kSideTop, {marker, starts, ends}, clip);
  }
  void drawAxeBottom(AcGiWorldDraw* worldDraw, View* view, int& marker, AcArray<AcGePoint2d>& starts,
                     AcArray<AcGePoint2d>& ends, AcGiClipBoundary* clip) {
    drawAxe(worldDraw, view, rvview::kSideBottom, {marker, starts, ends}, clip);
  }

protected:
  // The parts of an axis in the order of its eight components.
  enum AxePart : int {
    kAxeLine = 0,
    kAxeTitle = 1,
    kAxeMajorText = 2,
    kAxeMinorText = 3,
    kAxeMajorTick = 4,
    kAxeMinorTick = 5,
    kAxeMajorGrid = 6,
    kAxeMinorGrid = 7
  };

  // The grid fields, filed by each style after the title in its own place of its record.
  struct FrameFields {
    bool clipHorizontalGrid = false;
    bool clipVerticalGrid = false;
  };

  RvDbViewFrameStyle(const RvDbViewFrameStyle&) = delete;
  // The object style's part (the display components), the title and the frame fields.
  RvDbViewFrameStyle& operator=(const RvDbViewFrameStyle& other) {
    RvDbViewTitleStyle::operator=(other);
    mFrame = other.mFrame;
    return *this;
  }

  // The caption of frame component 0 to 33.
  static const ACHAR* frameDisplayCaption(int index) { return rvview::frameDisplayCaption(index); }
  RvRsDisplayStyle* axeComponent(int side, AxePart part) const { return displayStyle2dAt(2 + 8 * side + part); }

  // One axis: its line and, unless the draw is a drag, its title and the ticks the style draws for it with
  // the values of its tick data (vertical or horizontal).
  void drawAxe(AcGiWorldDraw* worldDraw, View* view, int side, const rvview::Segments& segments,
               AcGiClipBoundary* clip) {
    Style& style = static_cast<Style&>(*this);
    const RvStDrawState drawing(style.layout_data);
    style.layout_data->view = view;
    assertReadEnabled();
    const auto& axe = style.axeRecord(side);
    const rvview::AxeLook look{axeComponent(side, kAxeLine), axeComponent(side, kAxeTitle),
                               rvview::AxeTitle{axe.textStyle, &axe.title, axe.titleTextHeight, axe.titlePosition,
                                                axe.titleOffsetX, axe.titleOffsetY, rvview::axeTitleDirection(side)},
                               &Style::axeTitleMiddle};
    rvview::drawAxe(worldDraw, view, side, style, *style.layout_data, look, segments,
                    [&](const RvStValueProvider& provider) {
                      style.drawAxeTicks(worldDraw, view, side, axe, provider, clip, segments);
                    });
  }
  // The major or minor run of an axis without values, and whether any of its components draws.
  rvview::TickRun tickRun(int side, bool major, const RvViewFrameAxe& axe, const CString& content) const {
    if (major) {
      return rvview::TickRun{axe.majorTickSize,
                             axe.majorTextHeight,
                             &content,
                             axeComponent(side, kAxeMajorTick),
                             axeComponent(side, kAxeMajorText),
                             axeComponent(side, kAxeMajorGrid)};
    }
    return rvview::TickRun{axe.minorTickSize,
                           axe.minorTextHeight,
                           &content,
                           axeComponent(side, kAxeMinorTick),
                           axeComponent(side, kAxeMinorText),
                           axeComponent(side, kAxeMinorGrid)};
  }
  static bool shown(const rvview::TickRun& run, View* view) {
    return rvview::visible(run.tick, view) || rvview::visible(run.text, view) || rvview::visible(run.grid, view);
  }
  // A run's ticks; the grid lines inside the clip when one is given and the style clips the grids of the
  // side (horizontal grid lines belong to the left and right axes).
  void drawTicks(AcGiWorldDraw* worldDraw, View* view, int side, const AcDbObjectId& textStyle,
                 const rvview::TickRun& run, const rvview::FrameBox& box, const RvStValueProvider& provider,
                 const rvview::TickText& text, AcGiClipBoundary* clip, const rvview::Segments& segments) const {
    const bool clipped = rvview::isVertical(side) ? mFrame.clipHorizontalGrid : mFrame.clipVerticalGrid;
    rvview::drawTickRun(worldDraw, view, side, textStyle, run, box, provider, text, clipped ? clip : nullptr, segments);
  }
  // The clip of the grid lines through the outline's fit points: none without an outline or when the style
  // clips no grid.
  AcGiClipBoundary* gridClip(const AcGePolyline2d* outline, AcGiClipBoundary& clip) const {
    if ((!mFrame.clipHorizontalGrid && !mFrame.clipVerticalGrid) || outline == nullptr) return nullptr;
    clip = rvview::clipBoundary(rvview::fitPoints(*outline), false);
    return &clip;
  }

  // The title and frame fields in their filing order (title text style to the vertical grid's clip flag).
  void writeFrameFields(AcDbDwgFiler* filer) const {
    writeTitleFields(filer);
    filer->writeBool(mFrame.clipHorizontalGrid);
    filer->writeBool(mFrame.clipVerticalGrid);
  }
  // An axis record: the shared fields with the style's own in their places.
  static void writeAxe(AcDbDwgFiler* filer, const RvViewFrameAxe& axe, double majorReserve, const CString& majorContent,
                       bool skipEdgeTick, double minorReserve, const CString& minorContent) {
    filer->writeUInt8(axe.side);
    filer->writeHardPointerId(AcDbHardPointerId(axe.textStyle));
    filer->writeString(axe.title);
    filer->writeDouble(axe.titleTextHeight);
    filer->writeUInt8(axe.titlePosition);
    for (const double value :
         {axe.titleOffsetX, axe.titleOffsetY, axe.majorInterval, axe.majorTickSize, axe.majorTextHeight, majorReserve})
      filer->writeDouble(value);
    filer->writeString(majorContent);
    filer->writeBool(skipEdgeTick);
    for (const double value : {axe.minorInterval, axe.minorTickSize, axe.minorTextHeight, minorReserve})
      filer->writeDouble(value);
    filer->writeString(minorContent);
  }

  FrameFields mFrame;
};
