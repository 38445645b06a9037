// The grid frame a section view style draws: ticks by the first-tick rule on the elevation axes and in
// two runs from the centre on the offset axes, minor ticks off the major ones, no ticks for an interval
// that is not positive, recorded lines with their markers and snap segments, clipped grid lines, the
// title with its border and the centre line, the axis lines alone while dragging; and the picture of a
// view in a drawing, the same after reopening.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "../../styles/RvScViewTitle.h"
#include "../views/SectionViewTestSupport.h"
#include "RvCmColor.h"
#include "dbobjptr.h"
#include "girecord.h"
#include "gisvg.h"
#include "gepoly2d.h"
#include "rvtestfont.h"

namespace {

using Style = RvDbSectionViewStyle;

constexpr double kGridTol = 1e-9;

// Every component hidden but the listed ones.
void showOnly(Style& style, std::initializer_list<int> shown) {
  for (int i = 0; i < style.displayStyle2dCount(); ++i) style.displayStyle2dAt(i)->setVisible(false);
  for (const int index : shown) style.displayStyle2dAt(index)->setVisible(true);
}

// A view at the origin at scale 1 both ways over the range.
void frame(RvDbSectionView& view, double left, double right, double datum, double maximum) {
  view.setOffsetDynamic(false);
  ASSERT_TRUE(view.setScale(1, 1));
  ASSERT_TRUE(view.setOffsetElevation(left, right, datum, maximum));
}

struct Drawn {
  RvGiDisplayList list;
  AcArray<AcGePoint2d> starts, ends;
  int marker = 1;
};

template <class DrawAxis>
Drawn drawWith(DrawAxis&& draw, bool dragging = false) {
  Drawn drawn;
  RvGiRecordingOptions options;
  options.dragging = dragging;
  RvGiRecordingContext context(drawn.list, options);
  draw(context.worldDraw(), drawn);
  return drawn;
}

// The middle of each snap segment along the axis's direction: y for the elevation axes, x for the
// offset axes.
std::vector<double> tickPlaces(const Drawn& drawn, bool vertical) {
  std::vector<double> places;
  for (int i = 0; i < drawn.starts.length(); ++i)
    places.push_back(vertical ? (drawn.starts[i].y + drawn.ends[i].y) / 2 : (drawn.starts[i].x + drawn.ends[i].x) / 2);
  return places;
}

void expectPlaces(const std::vector<double>& got, const std::vector<double>& expected) {
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], kGridTol) << i;
}

class SectionViewGridDraw : public ::testing::Test {
protected:
  Style style;
  RvDbSectionView view;
};

// Datum 97.3 and maximum 121 at scale 1 (y = elevation - 97.3): majors of 10 at 100, 110, 120, then the
// minors of 2.5 that are no majors, from 97.5.
TEST_F(SectionViewGridDraw, TheLeftAxisTicksByTheFirstTickRule) {
  showOnly(style, {6, 7});
  frame(view, -10, 10, 97.3, 121);
  const Drawn drawn = drawWith(
      [&](AcGiWorldDraw* draw, Drawn& d) { style.drawAxeLeft(draw, &view, d.marker, d.starts, d.ends, nullptr); });
  const double majors[] = {100, 110, 120};
  const double minors[] = {97.5, 102.5, 105, 107.5, 112.5, 115, 117.5};
  std::vector<double> expected;
  for (const double e : majors) expected.push_back(e - 97.3);
  for (const double e : minors) expected.push_back(e - 97.3);
  expectPlaces(tickPlaces(drawn, true), expected);
  // A major tick of 2.5 centred on the left edge (x -10), a minor one of 1.6.
  EXPECT_NEAR(drawn.starts[0].x, -11.25, kGridTol);
  EXPECT_NEAR(drawn.ends[0].x, -8.75, kGridTol);
  EXPECT_NEAR(drawn.starts[3].x, -10.8, kGridTol);
}

TEST_F(SectionViewGridDraw, FirstTicksOnTheElevationAxes) {
  struct Case {
    double datum;
    double interval;
    bool skip;
    double first;
  };
  // On a multiple the datum's tick is skipped when asked; off it the next multiple up, toward zero below
  // zero.
  const Case cases[] = {{100, 10, true, 110},   {100, 10, false, 100}, {97.3, 10, true, 100},
                        {97.3, 10, false, 100}, {-3.7, 2, true, -2},   {-20, 10, false, -20}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(Style::firstElevationTick(c.datum, c.interval, c.skip), c.first) << c.datum;
  // Datum 100 to 120 with the edge tick: minors at 102.5 ... 117.5 only; with the majors hidden every
  // minor is drawn, 100, 110 and 120 included.
  style.axeLeft().skipEdgeTick = false;
  frame(view, -10, 10, 100, 120);
  showOnly(style, {7});
  const Drawn minorsOnly = drawWith(
      [&](AcGiWorldDraw* draw, Drawn& d) { style.drawAxeLeft(draw, &view, d.marker, d.starts, d.ends, nullptr); });
  EXPECT_EQ(minorsOnly.starts.length(), 9);
  showOnly(style, {6, 7});
  const Drawn both = drawWith(
      [&](AcGiWorldDraw* draw, Drawn& d) { style.drawAxeLeft(draw, &view, d.marker, d.starts, d.ends, nullptr); });
  expectPlaces(tickPlaces(both, true), {0, 10, 20, 2.5, 5, 7.5, 12.5, 15, 17.5});
}

// Offsets -17.3 to 12, interval 5: 0, 5, 10 to the right, -5, -10, -15 to the left; skipping the edge
// tick the left run stops at -10. Minors of 2.5 fill between the majors of their run.
TEST_F(SectionViewGridDraw, TheTopAxisTicksInTwoRunsFromTheCentre) {
  showOnly(style, {22});
  style.axeTop().majorInterval = 5;
  frame(view, -17.3, 12, 0, 20);
  const auto drawTop = [&] {
    return drawWith(
        [&](AcGiWorldDraw* draw, Drawn& d) { style.drawAxeTop(draw, &view, d.marker, d.starts, d.ends, nullptr); });
  };
  expectPlaces(tickPlaces(drawTop(), false), {0, 5, 10, -5, -10, -15});
  style.axeTop().skipEdgeTick = true;
  expectPlaces(tickPlaces(drawTop(), false), {0, 5, 10, -5, -10});
  style.axeTop().skipEdgeTick = false;
  showOnly(style, {22, 23});
  expectPlaces(tickPlaces(drawTop(), false), {0, 5, 10, -5, -10, -15, 2.5, 7.5, -2.5, -7.5, -12.5});
}

// No run to the right of a view that ends left of the centre; the bottom axis ticks at the datum.
TEST_F(SectionViewGridDraw, NoRightRunLeftOfTheCentre) {
  showOnly(style, {30});
  style.axeBottom().majorInterval = 5;
  frame(view, -12, -1, 50, 60);
  const Drawn drawn = drawWith(
      [&](AcGiWorldDraw* draw, Drawn& d) { style.drawAxeBottom(draw, &view, d.marker, d.starts, d.ends, nullptr); });
  expectPlaces(tickPlaces(drawn, false), {-5, -10});
  EXPECT_NEAR(drawn.starts[0].y, -1.25, kGridTol);
  EXPECT_NEAR(drawn.ends[0].y, 1.25, kGridTol);
}

// An interval that is not positive draws no ticks of its kind, on every axis; the other kind still does.
TEST_F(SectionViewGridDraw, AnIntervalThatIsNotPositiveDrawsNoTicks) {
  frame(view, -20, 20, 0, 20);
  for (const double interval : {0.0, -5.0, std::nan("")}) {
    SCOPED_TRACE(interval);
    Style s;
    showOnly(s, {4, 6, 8, 12, 14, 16, 20, 22, 24, 28, 30, 32});
    for (Style::Axe* axe : {&s.axeLeft(), &s.axeRight(), &s.axeTop(), &s.axeBottom()}) {
      axe->majorInterval = interval;
      axe->minorInterval = interval;
    }
    const Drawn none =
        drawWith([&](AcGiWorldDraw* draw, Drawn& d) { s.drawView(draw, &view, d.marker, d.starts, d.ends, nullptr); });
    EXPECT_EQ(none.list.size(), 0u);
    EXPECT_EQ(none.marker, 1);
    showOnly(s, {7});
    s.axeLeft().minorInterval = 10;
    const Drawn minors = drawWith(
        [&](AcGiWorldDraw* draw, Drawn& d) { s.drawAxeLeft(draw, &view, d.marker, d.starts, d.ends, nullptr); });
    EXPECT_EQ(minors.starts.length(), 2);
  }
}

// Each recorded line takes the counter's value as its marker and lists its ends; labels and titles are
// drawn without markers of their own and are not listed.
TEST_F(SectionViewGridDraw, RecordedLinesCarryTheirMarkersAndSnapSegments) {
  frame(view, -20, 20, 100, 120);
  Drawn drawn;
  drawn.marker = 5;
  RvGiRecordingContext context(drawn.list);
  style.drawView(context.worldDraw(), &view, drawn.marker, drawn.starts, drawn.ends, nullptr);
  ASSERT_GT(drawn.starts.length(), 4);
  EXPECT_EQ(drawn.marker, 5 + drawn.starts.length());
  EXPECT_EQ(drawn.ends.length(), drawn.starts.length());
  // Segment k is the two-point line drawn with marker 5 + k.
  for (int k = 0; k < drawn.starts.length(); ++k) {
    const auto found =
        std::find_if(drawn.list.primitives().begin(), drawn.list.primitives().end(), [&](const RvGiPrimitive& p) {
          return p.kind == RvGiPrimitive::kPolyline && p.traits.selectionMarker == 5 + k && p.points.size() == 2 &&
                 AcGePoint2d(p.points[0].x, p.points[0].y).isEqualTo(drawn.starts[k]) &&
                 AcGePoint2d(p.points[1].x, p.points[1].y).isEqualTo(drawn.ends[k]);
        });
    EXPECT_NE(found, drawn.list.primitives().end()) << k;
  }
  // The left axis line comes first: from the lower left corner up.
  EXPECT_EQ(drawn.starts[0], AcGePoint2d(-20, 0));
  EXPECT_EQ(drawn.ends[0], AcGePoint2d(-20, 20));
  // The drawing leaves no view behind for the values.
  EXPECT_TRUE(style.layout_data.atRest());
  EXPECT_EQ(style.layout_data.current().view, nullptr);
}

// While dragging only the four axis lines are drawn.
TEST_F(SectionViewGridDraw, WhileDraggingOnlyTheAxisLines) {
  frame(view, -20, 30, 0, 10);
  const Drawn drawn = drawWith(
      [&](AcGiWorldDraw* draw, Drawn& d) { style.drawView(draw, &view, d.marker, d.starts, d.ends, nullptr); }, true);
  ASSERT_EQ(drawn.starts.length(), 4);
  const AcGePoint2d starts[] = {{-20, 0}, {30, 0}, {-20, 10}, {-20, 0}};
  const AcGePoint2d ends[] = {{-20, 10}, {30, 10}, {30, 10}, {30, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(drawn.starts[i], starts[i]) << i;
    EXPECT_EQ(drawn.ends[i], ends[i]) << i;
  }
  EXPECT_EQ(drawn.list.size(), 4u);
}

// Grid lines are clipped by the outline only as the flags say: horizontal ones by the horizontal flag,
// vertical ones by the vertical flag, none without an outline.
TEST_F(SectionViewGridDraw, GridLinesAreClippedAsTheFlagsSay) {
  frame(view, -20, 20, 0, 20);
  showOnly(style, {8, 24});
  AcGePolyline2d outline(AcGePoint2dArray{AcGePoint2d(-20, 0), AcGePoint2d(0, 15), AcGePoint2d(20, 0)});
  const auto clippedGrids = [&](bool horizontal, bool vertical, AcGePolyline2d* given) {
    style.setClipHorizontalGrid(horizontal);
    style.setClipVerticalGrid(vertical);
    const Drawn drawn = drawWith(
        [&](AcGiWorldDraw* draw, Drawn& d) { style.drawView(draw, &view, d.marker, d.starts, d.ends, given); });
    std::pair<int, int> clipped{0, 0};
    for (const RvGiPrimitive& p : drawn.list.primitives()) {
      if (p.clips.empty()) continue;
      EXPECT_EQ(p.clips.front().m_aptPoints.length(), 3);
      const bool level = std::fabs(p.points.front().y - p.points.back().y) < kGridTol;
      (level ? clipped.first : clipped.second)++;
    }
    return clipped;
  };
  // Left grid: 10, 20 (the datum skipped); top grid: 0, 10, 20, -10, -20.
  EXPECT_EQ(clippedGrids(true, true, &outline), std::make_pair(2, 5));
  EXPECT_EQ(clippedGrids(false, true, &outline), std::make_pair(0, 5));
  EXPECT_EQ(clippedGrids(true, false, &outline), std::make_pair(2, 0));
  EXPECT_EQ(clippedGrids(false, false, &outline), std::make_pair(0, 0));
  EXPECT_EQ(clippedGrids(true, true, nullptr), std::make_pair(0, 0));
}

// The border stands the gap off the title's box on every side: a box (0, 0)-(40, 5) with gap 3.75 gives
// (-3.75, -3.75)-(43.75, 8.75).
TEST_F(SectionViewGridDraw, TheTitleBorderStandsTheGapOffTheText) {
  const rvscview::TitleBorder border = rvscview::titleBorder(AcGePoint2d(0, 0), AcGePoint2d(40, 5), 3.75);
  const AcGePoint2d corners[5] = {{-3.75, -3.75}, {-3.75, 8.75}, {43.75, 8.75}, {43.75, -3.75}, {-3.75, -3.75}};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(border.corners[i], corners[i]) << i;
  // Drawn: "Окно 5" (w wide as the font measures it at the height 5) with its bottom centre 25 above the
  // middle of the top edge (x 0, y 20): its box (-w / 2, 45)-(w / 2, 50), the border 3.75 off it.
  frame(view, -20, 20, 0, 20);
  showOnly(style, {0, 1});
  style.setTitleContent(u"Окно 5");
  const Drawn drawn = drawWith(
      [&](AcGiWorldDraw* draw, Drawn& d) { style.drawView(draw, &view, d.marker, d.starts, d.ends, nullptr); });
  std::vector<const RvGiPrimitive*> sides;
  for (const RvGiPrimitive& p : drawn.list.primitives())
    if (p.kind == RvGiPrimitive::kPolyline) sides.push_back(&p);
  ASSERT_EQ(sides.size(), 4u);
  const double x = rvTestFontWidth(u"Окно 5", 5.0) / 2 + 3.75;
  const AcGePoint2d drawnCorners[5] = {{-x, 41.25}, {-x, 53.75}, {x, 53.75}, {x, 41.25}, {-x, 41.25}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(sides[i]->points.front().x, drawnCorners[i].x, kGridTol) << i;
    EXPECT_NEAR(sides[i]->points.front().y, drawnCorners[i].y, kGridTol) << i;
    EXPECT_NEAR(sides[i]->points.back().x, drawnCorners[i + 1].x, kGridTol) << i;
    EXPECT_NEAR(sides[i]->points.back().y, drawnCorners[i + 1].y, kGridTol) << i;
    EXPECT_EQ(sides[i]->traits.selectionMarker, 0) << i;
  }
  EXPECT_EQ(drawn.starts.length(), 0);
}

// The centre line runs at offset 0 from the datum to the maximum, with a marker.
TEST_F(SectionViewGridDraw, TheCentreLine) {
  frame(view, -20, 20, 100, 110);
  showOnly(style, {34});
  const Drawn drawn = drawWith(
      [&](AcGiWorldDraw* draw, Drawn& d) { style.drawView(draw, &view, d.marker, d.starts, d.ends, nullptr); });
  ASSERT_EQ(drawn.starts.length(), 1);
  EXPECT_EQ(drawn.starts[0], AcGePoint2d(0, 0));
  EXPECT_EQ(drawn.ends[0], AcGePoint2d(0, 10));
}

// ---- a view in a drawing and its picture ----

class SectionViewPicture : public rvscviewtest::ViewDrawingTest {};

using rvscviewtest::svgColour;
using rvscviewtest::svgPictureOf;
using rvscviewtest::svgStrokes;

// The view's grid at scales 2 across and 4 up over offsets -17.3 to 12 and elevations 97.3 to 121, its
// major grid lines red (left axis) and blue (top axis), its axis lines green: the elevation grid lines
// stand 4 x (100, 110, 120 less 97.3) pixels above the bottom axis, the offset ones 2 x (0, 5, 10, -5,
// -10, -15) pixels right of the centre; the picture is the same after reopening.
TEST_F(SectionViewPicture, TheGridAxesTicksAndTitleOfAView) {
  const AcDbObjectId styleId = addViewStyle();
  {
    AcDbObjectPointer<Style> style(styleId, AcDb::kForWrite);
    style->axeTop().majorInterval = 5;
    style->axeLeft().skipEdgeTick = false;
    const auto colour = [](RvRsDisplayStyle* display, Adesk::UInt16 index) {
      RvCmColor c;
      c.setColorIndex(index);
      display->setColor(c);
    };
    colour(style->displayLeftAxeMajorGrid(), 1);
    colour(style->displayTopAxeMajorGrid(), 5);
    for (RvRsDisplayStyle* line : {style->displayLeftAxeLine(), style->displayRightAxeLine(),
                                   style->displayTopAxeLine(), style->displayBottomAxeLine()})
      colour(line, 3);
  }
  const AcDbObjectId viewId = addView(AcGePoint3d(100, 50, 0), u"Окно ПК 0+40");
  {
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
    view->setStyleId(styleId);
    view->setOffsetDynamic(false);
    ASSERT_TRUE(view->setScale(2, 4));
    ASSERT_TRUE(view->setOffsetElevation(-17.3, 12, 97.3, 121));
  }
  const std::string svg = svgPictureOf(db);
  ASSERT_FALSE(svg.empty());
  const auto axes = svgStrokes(svg, svgColour(3));
  ASSERT_EQ(axes.size(), 4u);
  // The bottom axis (the last drawn) gives the picture's y of the datum, the left axis its x of offset
  // -17.3.
  const double datumY = axes[3].front().second;
  const double leftX = axes[0].front().first;
  const auto elevationLines = svgStrokes(svg, svgColour(1));
  ASSERT_EQ(elevationLines.size(), 3u);
  const double elevations[] = {100, 110, 120};
  for (size_t i = 0; i < 3; ++i)
    EXPECT_NEAR(datumY - elevationLines[i].front().second, 4 * (elevations[i] - 97.3), 2e-3);
  const auto offsetLines = svgStrokes(svg, svgColour(5));
  ASSERT_EQ(offsetLines.size(), 6u);
  const double offsets[] = {0, 5, 10, -5, -10, -15};
  for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(offsetLines[i].front().first - leftX, 2 * (offsets[i] + 17.3), 2e-3);
  // The title and the tick labels are texts of the picture.
  EXPECT_NE(svg.find("Окно ПК 0+40"), std::string::npos);
  EXPECT_NE(svg.find("<text"), std::string::npos);
  // The view listed the lines it drew as its snap segments.
  {
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForRead);
    EXPECT_GT(view->snapSegmentStarts().length(), 13);
  }
  AcDbDatabase back(false, true);
  ASSERT_FALSE(rvsctest::saveAndReopen(db, back, viewId).isNull());
  EXPECT_EQ(svgPictureOf(back), svg);
}

}  // namespace
