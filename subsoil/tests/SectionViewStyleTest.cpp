// The geology section view style: defaults, copying and filing with the reserved fields, the named values
// of its texts, and how it draws a view's axes, ticks, title and fault lines.
#include <cmath>
#include <map>
#include <set>

#include "GeologyViewTestSupport.h"
#include "RvDbGeologySectionViewStyle.h"
#include "RvStFeatureData.h"
#include "afxdisp.h"
#include "dbobjptr.h"

using rvgotest::GeologyViewTest;

namespace {

using GssStyle = RvDbGeologySectionViewStyle;

TEST(SectionViewStyle, DefaultsCopyAndFiling) {
  GssStyle style;
  EXPECT_EQ(style.titleContent(), CString(u"Окно разреза"));
  EXPECT_EQ(style.titleTextHeight(), 5.0);
  EXPECT_EQ(static_cast<int>(style.titleLocation()), 4);
  EXPECT_EQ(static_cast<int>(style.titleAttachment()), 7);
  EXPECT_EQ(style.titleOffsetY(), 25.0);
  EXPECT_EQ(style.titleBorderGap(), 3.75);
  EXPECT_EQ(style.displayStyle2dCount(), 27);
  EXPECT_EQ(style.axeLeft().title, CString(u"Отметки"));
  EXPECT_EQ(style.axeBottom().title, CString(u"Пикеты"));
  EXPECT_EQ(style.axeLeft().titleOffsetX, -15.0);
  EXPECT_EQ(style.axeRight().titleOffsetX, 15.0);
  EXPECT_EQ(style.axeTop().titleOffsetY, 10.0);
  EXPECT_EQ(style.axeBottom().titleOffsetY, -10.0);
  EXPECT_EQ(style.axeTop().majorStep, 100.0);
  EXPECT_EQ(style.axeRight().minorStep, 2.5);
  EXPECT_NE(style.axeLeft().majorText.Find(u"Значение отметки"), -1);
  EXPECT_NE(style.axeTop().majorText.Find(u"Значение пикета"), -1);
  EXPECT_FALSE(style.displayBottomAxeTitle()->visible());
  EXPECT_TRUE(style.displayBottomAxeLine()->visible());
  EXPECT_FALSE(style.displayFaultGrid()->visible());
  EXPECT_EQ(style.displayRightAxeTitle()->name(), CString(u"Правая ось - заголовок"));
  style.setTitleContent(u"Разрез <[Название]>");
  style.setTitleOffsetX(-3.0);
  style.axeRight().majorStep = 5.0;
  style.axeTop().minorText = u"<[Значение пикета]>";
  style.displayFaultGrid()->setVisible(true);
  GssStyle read;
  ASSERT_EQ(rvgotest::readRecord(read, rvgotest::recordBytes(style)), Acad::eOk);
  EXPECT_EQ(read.titleContent(), style.titleContent());
  EXPECT_EQ(read.titleOffsetX(), -3.0);
  for (auto side : {GssStyle::kAxeLeft, GssStyle::kAxeRight, GssStyle::kAxeTop, GssStyle::kAxeBottom})
    EXPECT_TRUE(read.axe(side) == style.axe(side)) << side;
  EXPECT_TRUE(read.displayFaultGrid()->visible());
  EXPECT_FALSE(read.reservedFlag());
  EXPECT_EQ(read.reservedValue1(), 0.0);
  EXPECT_EQ(read.reservedValue2(), 0.0);
  // The reserved fields are read as they were written.
  AcDbBinaryDwgFiler base(AcDb::kFileFiler);
  style.RvDbObjectStyle::dwgOutFields(&base);
  std::string bytes = rvgotest::recordBytes(style);
  GssStyle copy(style);
  EXPECT_EQ(copy.titleContent(), style.titleContent());
  EXPECT_TRUE(copy.axe(GssStyle::kAxeRight) == style.axe(GssStyle::kAxeRight));
  EXPECT_TRUE(copy.displayFaultGrid()->visible());
  // Version 0 keeps the defaults; version 2 is refused.
  for (Adesk::UInt32 version : {0u, 2u}) {
    std::string changed = bytes;
    changed = rvgotest::withUInt32At(changed, base.size(), version);
    GssStyle older;
    EXPECT_EQ(rvgotest::readRecord(older, changed), version == 0 ? Acad::eOk : Acad::eMakeMeProxy);
    EXPECT_EQ(older.titleContent(), CString(u"Окно разреза"));
    EXPECT_EQ(older.axeRight().majorStep, 10.0);
  }
}

TEST_F(GeologyViewTest, NamedValuesOfTheView) {
  const AcDbObjectId id = addView();
  changeView(id, [](RvDbGeologySectionView& view) { view.setName(u"Разрез 1"); });
  AcDbObjectPointer<RvDbGeologySectionView> view(id, AcDb::kForWrite);
  COleVariant value;
  GssStyle::LayoutData drawn;
  EXPECT_EQ(GssStyle::layout_FeatureGetValue(nullptr, u"Название", value, nullptr), 0);
  EXPECT_EQ(GssStyle::layout_FeatureGetValue(&drawn, u"Название", value, nullptr), 0);
  drawn.view = view.object();
  struct Case {
    double scale;
    Adesk::Int32 value;
  };
  for (const Case& c : {Case{0.5, 2000}, Case{3.0, 333}}) {
    view->setScaleHorizontal(c.scale);
    ASSERT_EQ(GssStyle::layout_FeatureGetValue(&drawn, u"Масштаб горизонтальный", value, nullptr), 1);
    EXPECT_EQ(value.lVal, c.value);
  }
  ASSERT_EQ(GssStyle::layout_FeatureGetValue(&drawn, u"Масштаб вертикальный грунтов", value, nullptr), 1);
  EXPECT_EQ(value.lVal, 500);
  ASSERT_EQ(GssStyle::layout_FeatureGetValue(&drawn, u"Название", value, nullptr), 1);
  EXPECT_EQ(CString(value.bstrVal), CString(u"Разрез 1"));
  ASSERT_EQ(GssStyle::layout_FeatureGetValue(&drawn, u"Диапазон отметок", value, nullptr), 1);
  EXPECT_EQ(value.dblVal, 20.0);
  ASSERT_EQ(GssStyle::layout_FeatureGetValue(&drawn, u"Верхняя отметка", value, nullptr), 1);
  EXPECT_EQ(value.dblVal, 30.0);
  drawn.value = 12.5;
  drawn.offset = 2.5;
  ASSERT_EQ(GssStyle::layout_FeatureGetValue(&drawn, u"Значение отметки", value, nullptr), 1);
  EXPECT_EQ(value.dblVal, 12.5);
  ASSERT_EQ(GssStyle::layout_FeatureGetValue(&drawn, u"Значение по оси ординат", value, nullptr), 1);
  EXPECT_EQ(value.dblVal, 2.5);
  // A station tick is written as a station, without the unit of the command line's prompt.
  drawn.value = 140.0;
  ASSERT_EQ(GssStyle::layout_FeatureGetValue(&drawn, u"Значение пикета", value, nullptr), 1);
  EXPECT_EQ(CString(value.bstrVal), CString(u"1+40.00"));
  // A name outside the table gives no value and leaves the variant as it was.
  value = COleVariant(7.0);
  EXPECT_EQ(GssStyle::layout_FeatureGetValue(&drawn, u"Нет такого", value, nullptr), 0);
  EXPECT_EQ(value.dblVal, 7.0);
  RvStFeatureData data;
  GssStyle::connectToTitleData(data);
  EXPECT_NE(data.valueAt(u"Масштаб горизонтальный"), nullptr);
  EXPECT_EQ(data.valueAt(u"Значение пикета"), nullptr);
  GssStyle::connectToTickHorizontalData(data);
  EXPECT_NE(data.valueAt(u"Значение пикета"), nullptr);
  EXPECT_EQ(data.valueAt(u"Название"), nullptr);
}

// The drawn segments of a view: horizontal ticks on the left side (x spanning the left axis).
class SectionViewTicks : public GeologyViewTest {
protected:
  std::vector<double> leftTickElevations(const RvGiDisplayList& list, double size) const {
    std::vector<double> ys;
    for (const RvGiPrimitive& p : list.primitives()) {
      if (p.kind != RvGiPrimitive::kPolyline || p.points.size() != 2) continue;
      if (std::fabs(p.points[0].y - p.points[1].y) > 1e-9) continue;
      if (std::fabs(p.points[0].x - (1000.0 - size / 2)) > 1e-9 ||
          std::fabs(p.points[1].x - (1000.0 + size / 2)) > 1e-9)
        continue;
      ys.push_back(p.points[0].y - 100.0 + 101.3);
    }
    return ys;
  }
};

// Major ticks start at the start elevation, not at a multiple of the step, and end at the last value not
// above the end; minor ticks are skipped where a major one stands.
TEST_F(SectionViewTicks, TicksStartAtTheStartElevation) {
  const AcDbObjectId id = addView();
  changeView(id, [](RvDbGeologySectionView& view) {
    view.setStationElevation(0.0, 101.3, 100.0, 150.0);
    view.setScale(1.0, 1.0);
  });
  RvGiDisplayList list;
  draw(id, list);
  const std::vector<double> majors = leftTickElevations(list, 2.5);
  ASSERT_EQ(majors.size(), 5u);
  for (size_t k = 0; k < majors.size(); ++k) EXPECT_NEAR(majors[k], 101.3 + 10.0 * k, 1e-9);
  // Minor ticks every 2.5 from 101.3 up to 148.8, less the five at majors.
  EXPECT_EQ(leftTickElevations(list, 1.6).size(), 20u - 5u);
}

// A step not above 0 draws no ticks of its kind (and ends); with the major parts hidden minor ticks stand
// at every minor value.
TEST_F(SectionViewTicks, StepsNotAboveZeroDrawNoTicks) {
  {
    AcDbObjectPointer<GssStyle> style(viewStyleId, AcDb::kForWrite);
    style->axeLeft().majorStep = 0.0;
    style->axeLeft().minorStep = -2.5;
  }
  const AcDbObjectId id = addView();
  changeView(id, [](RvDbGeologySectionView& view) {
    view.setStationElevation(0.0, 101.3, 100.0, 150.0);
    view.setScale(1.0, 1.0);
  });
  RvGiDisplayList list;
  draw(id, list);
  EXPECT_TRUE(leftTickElevations(list, 2.5).empty());
  EXPECT_TRUE(leftTickElevations(list, 1.6).empty());
  {
    AcDbObjectPointer<GssStyle> style(viewStyleId, AcDb::kForWrite);
    style->axeLeft().majorStep = 10.0;
    style->axeLeft().minorStep = 2.5;
    style->displayLeftAxeMajorTick()->setVisible(false);
    style->displayLeftAxeMajorText()->setVisible(false);
  }
  RvGiDisplayList again;
  draw(id, again);
  EXPECT_EQ(leftTickElevations(again, 1.6).size(), 20u);
}

// Dragged, only the visible axis lines: left, right, top and bottom, markers 1 to 4.
TEST_F(GeologyViewTest, DraggedViewDrawsItsAxisLinesOnly) {
  const AcDbObjectId id = addView();
  RvGiDisplayList list;
  draw(id, list, true);
  ASSERT_EQ(list.primitives().size(), 4u);
  const AcGePoint3d expected[4][2] = {{{1000, 100, 0}, {1000, 140, 0}},
                                      {{1100, 100, 0}, {1100, 140, 0}},
                                      {{1000, 140, 0}, {1100, 140, 0}},
                                      {{1000, 100, 0}, {1100, 100, 0}}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(list.primitives()[i].points[0], expected[i][0]) << i;
    EXPECT_EQ(list.primitives()[i].points[1], expected[i][1]) << i;
    EXPECT_EQ(list.primitives()[i].traits.selectionMarker, i + 1);
  }
  AcDbObjectPointer<RvDbGeologySectionView> view(id, AcDb::kForRead);
  EXPECT_EQ(view->segmentStarts().length(), 4);
}

// Fault lines: vertical over the frame at faults inside the range or at its ends, none outside.
TEST_F(GeologyViewTest, FaultLinesInsideTheRange) {
  {
    AcDbObjectPointer<GssStyle> style(viewStyleId, AcDb::kForWrite);
    style->displayFaultGrid()->setVisible(true);
  }
  const AcDbObjectId id = addView();
  changeView(id, [](RvDbGeologySectionView& view) {
    for (double station : {0.0, 40.0, 100.0, 120.0}) view.faultNew(station, 50.0);
  });
  RvGiDisplayList list;
  draw(id, list);
  // The left and right axis lines stand where the faults at the ends do: two segments there.
  std::map<double, int> verticals;
  for (const RvGiPrimitive& p : list.primitives()) {
    if (p.kind != RvGiPrimitive::kPolyline || p.points.size() != 2) continue;
    if (p.points[0].x == p.points[1].x && p.points[0].y == 100.0 && p.points[1].y == 140.0) ++verticals[p.points[0].x];
  }
  std::set<double> faultXs;
  for (const auto& [x, n] : verticals)
    if (n == (x == 1040.0 ? 1 : 2)) faultXs.insert(x);
  EXPECT_EQ(faultXs, (std::set<double>{1000.0, 1040.0, 1100.0}));
}

// The default style draws no minor texts, the bottom axis only as its line and no right axis title; the
// title sits 25 above the middle of the top side.
TEST_F(GeologyViewTest, DefaultStyleDrawsTitleAndTexts) {
  const AcDbObjectId id = addView();
  RvGiDisplayList list;
  draw(id, list);
  bool title = false;
  int bottomTexts = 0;
  for (const RvGiPrimitive& p : list.primitives()) {
    if (p.kind != RvGiPrimitive::kText) continue;
    if (p.text.find(u"Окно разреза") != std::u16string::npos) title = true;
    if (p.position.y < 96.0) ++bottomTexts;
  }
  EXPECT_TRUE(title);
  EXPECT_EQ(bottomTexts, 0);
}

}  // namespace
