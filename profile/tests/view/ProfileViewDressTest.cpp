// The dressing of a profile view drawn by its style: axis ticks, their first values and spacing, the
// title and its border, the values texts show, regions behind the frame and drawing while dragged.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "../ProfileViewTestObjects.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewStyle.h"
#include "RvMtProfile.h"
#include "RvStLayoutBinding.h"
#include "afxdisp.h"
#include "girecord.h"

namespace {

class ProfileViewDressTest : public rvpfviewtest::ViewDrawingTest {
protected:
  // Every display of the style hidden, then the listed ones shown.
  static void showOnly(RvDbProfileViewStyle& style, std::initializer_list<RvRsDisplayStyle*> shown) {
    for (int i = 0; i < style.displayStyle2dCount(); ++i) style.displayStyle2dAt(i)->setVisible(false);
    for (RvRsDisplayStyle* display : shown) display->setVisible(true);
  }
  // A view at the origin drawn at 0.5 across and 5 up.
  static void frame(RvDbProfileView& view, double startStation, double startElevation, double endStation,
                    double endElevation) {
    view.setPosition(AcGePoint3d(0, 0, 0));
    ASSERT_TRUE(view.setStationElevation(startStation, startElevation, endStation, endElevation));
  }
};

// The y of each listed segment start.
std::vector<double> dressStartYs(const AcArray<AcGePoint2d>& starts) {
  std::vector<double> ys;
  for (int i = 0; i < starts.length(); ++i) ys.push_back(starts[i].y);
  return ys;
}

void expectDressValues(const std::vector<double>& got, const std::vector<double>& expected) {
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-9) << i;
}

}  // namespace

TEST_F(ProfileViewDressTest, FirstTickValues) {
  struct Case {
    double start;
    double interval;
    bool skip;
    double first;
  };
  // Elevations round to the interval: up for a positive start, toward zero for a negative one; a start
  // on a multiple is skipped only when asked.
  const Case elevations[] = {{12.5, 10, true, 20}, {-12.5, 10, true, -10}, {20, 10, true, 30},
                             {20, 10, false, 20},  {0, 10, true, 10},      {-20, 10, false, -20}};
  for (const Case& c : elevations) {
    EXPECT_DOUBLE_EQ(RvDbProfileViewStyle::firstElevationTick(c.start, c.interval, c.skip), c.first) << c.start;
  }
  // Stations start at the start itself.
  EXPECT_DOUBLE_EQ(RvDbProfileViewStyle::firstStationTick(137.5, 100, false), 137.5);
  EXPECT_DOUBLE_EQ(RvDbProfileViewStyle::firstStationTick(137.5, 100, true), 237.5);
}

TEST_F(ProfileViewDressTest, LeftAxisMajorTicksSkipTheStart) {
  struct Case {
    double start;
    double firstTick;
  };
  const Case cases[] = {{12.5, 20}, {-12.5, -10}, {20, 30}};
  for (const Case& c : cases) {
    RvDbProfileViewStyle style;
    showOnly(style, {style.displayLeftAxeMajorTick()});
    RvDbProfileView view;
    frame(view, 0, c.start, 2000, c.start + 50);
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    int marker = 1;
    AcArray<AcGePoint2d> starts, ends;
    style.drawAxeLeft(context.worldDraw(), &view, marker, starts, ends, nullptr);
    ASSERT_GT(starts.length(), 0) << c.start;
    // A horizontal tick of size 2.5 centred on the left edge (x 0) at the first value.
    EXPECT_NEAR(starts[0].y, (c.firstTick - c.start) * 5, 1e-9) << c.start;
    EXPECT_NEAR(starts[0].x, -1.25, 1e-9);
    EXPECT_NEAR(ends[0].x, 1.25, 1e-9);
    EXPECT_EQ(marker, starts.length() + 1);
  }
}

TEST_F(ProfileViewDressTest, RightAxisMinorTicksLeaveOutTheMajors) {
  RvDbProfileViewStyle style;
  EXPECT_FALSE(style.axeRight().skipStartTick);
  EXPECT_EQ(style.axeRight().majorInterval, 10.0);
  EXPECT_EQ(style.axeRight().minorInterval, 2.5);
  showOnly(style, {style.displayRightAxeMajorTick(), style.displayRightAxeMinorTick()});
  RvDbProfileView view;
  frame(view, 0, 20, 2000, 40);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  int marker = 7;
  AcArray<AcGePoint2d> starts, ends;
  style.drawAxeRight(context.worldDraw(), &view, marker, starts, ends, nullptr);
  // Majors 20, 30, 40 (the end included), then minors 22.5 ... 37.5 without 30; y = (e - 20) * 5.
  expectDressValues(dressStartYs(starts), {0, 50, 100, 12.5, 25, 37.5, 62.5, 75, 87.5});
  for (int i = 0; i < starts.length(); ++i) {
    EXPECT_NEAR(starts[i].x + ends[i].x, 2 * 1000, 1e-9) << i;  // centred on the right edge x = 1000
  }
  EXPECT_NEAR(ends[0].x - starts[0].x, 2.5, 1e-9);
  EXPECT_NEAR(ends[3].x - starts[3].x, 1.6, 1e-9);
  // Each segment took the next marker.
  EXPECT_EQ(marker, 7 + 9);
  std::vector<Adesk::LongPtr> markers;
  for (const RvGiPrimitive& prim : list.primitives()) {
    if (prim.kind == RvGiPrimitive::kPolyline) markers.push_back(prim.traits.selectionMarker);
  }
  ASSERT_EQ(markers.size(), 9u);
  for (size_t i = 0; i < markers.size(); ++i) EXPECT_EQ(markers[i], 7 + static_cast<Adesk::LongPtr>(i));
}

TEST_F(ProfileViewDressTest, StationTicksStartAtTheStart) {
  for (bool skip : {false, true}) {
    RvDbProfileViewStyle style;
    style.axeBottom().skipStartTick = skip;
    showOnly(style, {style.displayBottomAxeMajorTick()});
    RvDbProfileView view;
    frame(view, 37.5, 0, 437.5, 20);
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    int marker = 1;
    AcArray<AcGePoint2d> starts, ends;
    style.drawAxeBottom(context.worldDraw(), &view, marker, starts, ends, nullptr);
    // Interval 100 from 37.5: 37.5 ... 437.5 (5 ticks), or from 137.5 when skipping (4 ticks).
    ASSERT_EQ(starts.length(), skip ? 4 : 5);
    EXPECT_NEAR(starts[0].x, skip ? 50 : 0, 1e-9);
    EXPECT_NEAR(starts[0].y, -1.25, 1e-9);
    EXPECT_NEAR(ends[0].y, 1.25, 1e-9);
  }
}

TEST_F(ProfileViewDressTest, IntervalsThatDoNotAdvanceGiveNoTicks) {
  for (double interval : {0.0, -10.0}) {
    RvDbProfileViewStyle style;
    style.axeLeft().majorInterval = interval;
    style.axeLeft().minorInterval = interval;
    style.axeTop().majorInterval = interval;
    style.axeTop().minorInterval = interval;
    showOnly(style, {style.displayLeftAxeMajorTick(), style.displayLeftAxeMinorText(), style.displayTopAxeMajorGrid(),
                     style.displayTopAxeMinorTick()});
    RvDbProfileView view;
    frame(view, 0, 0, 100, 10);
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    int marker = 1;
    AcArray<AcGePoint2d> starts, ends;
    style.drawAxeLeft(context.worldDraw(), &view, marker, starts, ends, nullptr);
    style.drawAxeTop(context.worldDraw(), &view, marker, starts, ends, nullptr);
    EXPECT_EQ(list.size(), 0u) << interval;
    EXPECT_EQ(marker, 1);
    EXPECT_EQ(starts.length(), 0);
  }
}

TEST_F(ProfileViewDressTest, DraggedViewDrawsOnlyTheAxisLines) {
  RvDbProfileViewStyle style;
  for (int i = 0; i < style.displayStyle2dCount(); ++i) style.displayStyle2dAt(i)->setVisible(true);
  RvDbProfileView view;
  frame(view, 0, 0, 200, 20);
  RvGiRecordingOptions options;
  options.dragging = true;
  RvGiDisplayList dragged;
  RvGiRecordingContext context(dragged, options);
  int marker = 1;
  AcArray<AcGePoint2d> starts, ends;
  style.drawView(context.worldDraw(), &view, marker, starts, ends, nullptr);
  // Left 9 to 3, right 11 to 5, top 3 to 5, bottom 9 to 11: the frame 0-100 by 0-100.
  ASSERT_EQ(starts.length(), 4);
  const AcGePoint2d expectedStarts[] = {{0, 0}, {100, 0}, {0, 100}, {0, 0}};
  const AcGePoint2d expectedEnds[] = {{0, 100}, {100, 100}, {100, 100}, {100, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(starts[i], expectedStarts[i]) << i;
    EXPECT_EQ(ends[i], expectedEnds[i]) << i;
  }
  EXPECT_EQ(marker, 5);
  EXPECT_EQ(dragged.size(), 4u);
  // Not dragged, the same view draws ticks, texts and grids as well, each segment with its marker.
  RvGiDisplayList full;
  RvGiRecordingContext fullContext(full);
  marker = 1;
  starts.setLogicalLength(0);
  ends.setLogicalLength(0);
  style.drawView(fullContext.worldDraw(), &view, marker, starts, ends, nullptr);
  EXPECT_GT(starts.length(), 4);
  EXPECT_EQ(ends.length(), starts.length());
  EXPECT_EQ(marker, starts.length() + 1);
}

TEST_F(ProfileViewDressTest, TitleAndAxisValues) {
  RvDbProfileView view;
  view.setName(u"Профиль 1");
  frame(view, 100, 10, 900, 60);
  RvDbProfileViewStyle::LayoutData context;
  context.view = &view;
  struct Case {
    double horizontal;
    long expected;
  };
  // 1000 per unit of the horizontal scale, cut to an integer.
  for (const Case& c : {Case{0.5, 2000}, Case{1, 1000}, Case{2, 500}, Case{3, 333}}) {
    view.setScaleHorizontal(c.horizontal);
    COleVariant value;
    EXPECT_EQ(RvDbProfileViewStyle::layout_FeatureGetValue(context, u"Масштаб горизонтальный", value, nullptr), 1);
    EXPECT_EQ(value.vt, VT_I4);
    EXPECT_EQ(value.lVal, c.expected) << c.horizontal;
  }
  const std::pair<const char16_t*, double> numbers[] = {
      {u"Диапазон пикетов", 800}, {u"Диапазон отметок", 50}, {u"Нижняя отметка", 10}, {u"Верхняя отметка", 60}};
  for (const auto& [name, expected] : numbers) {
    COleVariant value;
    EXPECT_EQ(RvDbProfileViewStyle::layout_FeatureGetValue(context, name, value, nullptr), 1);
    EXPECT_EQ(value.vt, VT_R8);
    EXPECT_DOUBLE_EQ(value.dblVal, expected);
  }
  COleVariant name;
  EXPECT_EQ(RvDbProfileViewStyle::layout_FeatureGetValue(context, u"Название окна профиля", name, nullptr), 1);
  EXPECT_EQ(CString(name.bstrVal), CString(u"Профиль 1"));
  context.value = 42.5;
  context.axisValue = 12.5;
  COleVariant tick, axis;
  EXPECT_EQ(RvDbProfileViewStyle::layout_FeatureGetValue(context, u"Значение отметки", tick, nullptr), 1);
  EXPECT_EQ(RvDbProfileViewStyle::layout_FeatureGetValue(context, u"Значение по оси ординат", axis, nullptr), 1);
  EXPECT_DOUBLE_EQ(tick.dblVal, 42.5);
  EXPECT_DOUBLE_EQ(axis.dblVal, 12.5);
}

// The callback answers 1 whatever it is asked: an unknown name, a scale that gives no ratio and a
// context without a view leave the result as it was.
TEST_F(ProfileViewDressTest, UnknownNamesZeroScalesAndNoViewAnswerOneWithTheResultUntouched) {
  RvDbProfileView view;
  RvDbProfileViewStyle::LayoutData context;
  context.view = &view;
  const auto untouchedAfter = [&](const char16_t* name) {
    COleVariant untouched(7.0);
    const int answer = RvDbProfileViewStyle::layout_FeatureGetValue(context, name, untouched, nullptr);
    return answer == 1 && untouched.vt == VT_R8 && untouched.dblVal == 7.0;
  };
  // Names compare exactly: another case is another name.
  for (const char16_t* name : {u"Нет такого", u"масштаб горизонтальный", u""}) EXPECT_TRUE(untouchedAfter(name));
  view.setScale(0, 0, 0);
  for (const char16_t* name : {u"Масштаб горизонтальный", u"Масштаб вертикальный", u"Масштаб вертикальный грунтов"})
    EXPECT_TRUE(untouchedAfter(name)) << CString(name).ToUtf8();
  // Without a view being drawn the view's values are not there either.
  context.view = nullptr;
  for (const char16_t* name : {u"Нижняя отметка", u"Название окна профиля", u"Начальный пикет", u"Нет такого"})
    EXPECT_TRUE(untouchedAfter(name)) << CString(name).ToUtf8();
}

TEST_F(ProfileViewDressTest, TitleBorderSurroundsTheTextWithoutMarkers) {
  RvDbProfileViewStyle style;
  style.setTitleContent(u"Продольный профиль");
  showOnly(style, {style.displayTitleBorder()});
  RvDbProfileView view;
  frame(view, 0, 0, 200, 20);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  int marker = 3;
  style.drawViewTitle(context.worldDraw(), &view, marker);
  EXPECT_EQ(marker, 3);
  ASSERT_EQ(list.size(), 4u);
  // Left side up, top, right side down, bottom: a closed rectangle.
  const auto& p = list.primitives();
  EXPECT_EQ(p[0].points.back(), p[1].points.front());
  EXPECT_EQ(p[1].points.back(), p[2].points.front());
  EXPECT_EQ(p[2].points.back(), p[3].points.front());
  EXPECT_EQ(p[3].points.back(), p[0].points.front());
  EXPECT_GT(p[0].points.back().y, p[0].points.front().y);
  EXPECT_GT(p[1].points.back().x, p[1].points.front().x);
  // The title stands at the top middle (50, 100) raised by 25, its bottom centre there: the border
  // reaches the gap 3.75 below it and is centred on x 50.
  EXPECT_NEAR(p[0].points.front().y, 125 - 3.75, 1e-9);
  EXPECT_NEAR((p[0].points.front().x + p[2].points.front().x) / 2, 50, 1e-9);
  // Nothing shown, nothing drawn.
  showOnly(style, {});
  RvGiDisplayList none;
  RvGiRecordingContext noneContext(none);
  style.drawViewTitle(noneContext.worldDraw(), &view, marker);
  EXPECT_EQ(none.size(), 0u);
  // The title's draw keeps no view in the style once it ends.
  EXPECT_TRUE(style.layout_data.atRest());
  EXPECT_EQ(style.layout_data.current().view, nullptr);
}

// The style's title and axis values reach the view only while the style draws them: connected outside a
// draw they answer as unbound ones (as from no view), also after a draw, which leaves nothing in the style's
// draw state.
TEST_F(ProfileViewDressTest, OutsideItsDrawAStylesValuesAnswerAsUnbound) {
  RvDbProfileViewStyle style;
  RvDbProfileView view;
  view.setName(u"Профиль 1");
  frame(view, 100, 10, 900, 60);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  int marker = 0;
  style.drawViewTitle(context.worldDraw(), &view, marker);
  EXPECT_TRUE(style.layout_data.atRest());
  EXPECT_EQ(style.layout_data.current().view, nullptr);
  RvStFeatureData title;
  style.connectToTitleData(title);
  COleVariant untouched(7.0);
  EXPECT_EQ(title.getValue(u"Название окна профиля", untouched, nullptr), 1);
  EXPECT_EQ(untouched.vt, VT_R8);
  // Bound to a draw state of the view, as the draw binds them, they answer for its view.
  RvDbProfileViewStyle::LayoutData drawing;
  drawing.view = &view;
  const RvStLayoutBinding bound(title, drawing);
  COleVariant name;
  ASSERT_EQ(title.getValue(u"Название окна профиля", name, nullptr), 1);
  ASSERT_EQ(name.vt, VT_BSTR);
  EXPECT_EQ(CString(name.bstrVal), CString(u"Профиль 1"));
}

TEST_F(ProfileViewDressTest, RegionsAreCutToTheFrame) {
  // One tangent from station 0 to 3000; a view over 500-1500 (x 0 to 500, y 0 to 100).
  const AcDbObjectId alignment = addAlignment(0, {AcGePoint2d(0, 0), AcGePoint2d(3000, 0)});
  RvDbProfileViewStyle style;
  showOnly(style, {style.displayRegionTangent()});
  const auto drawRegions = [&](double from, double to, RvGiDisplayList& into) {
    RvDbProfileView view;
    view.setAlignmentId(alignment);
    frame(view, from, 0, to, 20);
    RvGiRecordingContext context(into);
    int marker = 1;
    AcArray<AcGePoint2d> starts, ends;
    style.drawView(context.worldDraw(), &view, marker, starts, ends, nullptr);
    EXPECT_EQ(marker, 1);
  };
  RvGiDisplayList inside;
  drawRegions(500, 1500, inside);
  ASSERT_GT(inside.size(), 0u);
  for (const RvGiPrimitive& prim : inside.primitives()) EXPECT_EQ(prim.traits.selectionMarker, INT_MIN);
  AcGePoint3d low, high;
  ASSERT_TRUE(inside.extents(low, high));
  EXPECT_NEAR(low.x, 0, 1e-6);
  EXPECT_NEAR(high.x, 500, 1e-6);
  EXPECT_NEAR(low.y, 0, 1e-6);
  EXPECT_NEAR(high.y, 100, 1e-6);
  // A view beyond the alignment's end gets no region.
  RvGiDisplayList beyond;
  drawRegions(3500, 4000, beyond);
  EXPECT_EQ(beyond.size(), 0u);
}

TEST_F(ProfileViewDressTest, HorizontalGeometryMarksInsideTheRange) {
  // Tangents meet at station 500; the chain ends at 0 and 1000.
  const AcDbObjectId alignment = addAlignment(0, {AcGePoint2d(0, 0), AcGePoint2d(500, 0), AcGePoint2d(900, 300)});
  RvDbProfileViewStyle style;
  showOnly(style, {style.displayHGPGrid()});
  struct Case {
    double from;
    double to;
    double markX;
  };
  // The meeting point inside the range, and on its start (within the tolerance).
  for (const Case& c : {Case{250, 750, 125}, Case{500, 750, 0}}) {
    RvDbProfileView view;
    view.setAlignmentId(alignment);
    frame(view, c.from, 0, c.to, 20);
    ASSERT_EQ(RvMtProfile::openAlignmentView(&view), 1);
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    int marker = 1;
    AcArray<AcGePoint2d> starts, ends;
    style.drawView(context.worldDraw(), &view, marker, starts, ends, nullptr);
    RvMtProfile::closeAlignmentView();
    ASSERT_EQ(starts.length(), 1) << c.from;
    EXPECT_NEAR(starts[0].x, c.markX, 1e-9);
    EXPECT_NEAR(starts[0].y, 0, 1e-9);
    EXPECT_NEAR(ends[0].x, c.markX, 1e-9);
    EXPECT_NEAR(ends[0].y, 100, 1e-9);
    EXPECT_EQ(marker, 2);
  }
  // Without an alignment held for the view there are no marks.
  RvDbProfileView view;
  frame(view, 250, 0, 750, 20);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  int marker = 1;
  AcArray<AcGePoint2d> starts, ends;
  style.drawView(context.worldDraw(), &view, marker, starts, ends, nullptr);
  EXPECT_EQ(starts.length(), 0);
}
