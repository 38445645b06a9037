// The element and sounding graph column styles: the layer boxes, hatches, frames and values, the
// six-component upgrade, the graph's resistance axis from its lower bound, its grid and its values.
#include "ColumnKindsTestSupport.h"

#include <algorithm>
#include <array>

#include "RvDbGeologyClassGeoindex.h"
#include "RvDbGeologyClassGround.h"
#include "RvStLayoutBinding.h"
#include "RvStValue.h"
#include "afxdisp.h"
#include "rvutColors.h"

namespace {

using rvgocolumntest::ColumnDrawing;
using rvgocolumntest::ColumnRecord;
using rvgocolumntest::ColumnStyleKindsTest;
using rvgocolumntest::expectColumnPoint;
using rvgocolumntest::expectSegment;

// ---- element layers ----

class ElementColumnTest : public ColumnStyleKindsTest {
protected:
  void SetUp() override {
    ColumnStyleKindsTest::SetUp();
    sand = ground(u"Песок", u"SOLID");
    clay = ground(u"Глина", u"ANSI31");
    index = rvgotest::addOwnedEntry(db, branch.folders[RvGo::kStyleClassGeoindex], u"aQ", new RvDbGeologyClassGeoindex);
  }
  AcDbObjectId ground(const CString& name, const CString& pattern) {
    auto* g = new RvDbGeologyClassGround;
    g->setName(name);
    g->setHatchMainName(pattern);
    g->setHatchIncludeName(pattern);
    return rvgotest::addOwnedEntry(db, branch.folders[RvGo::kStyleClassGround], name, g);
  }
  AcDbObjectId fullElement(const CString& name, int consistency) {
    const AcDbObjectId id = element(name, static_cast<RvGo::ConsistencyType>(consistency));
    AcDbObjectPointer<RvDbGeologyElement> e(id, AcDb::kForWrite);
    e->setGroundMain(sand);
    e->setGroundInclude(clay);
    e->setGeoindex(index);
    return id;
  }
  AcDbObjectId sand, clay, index;
};

TEST_F(ElementColumnTest, LayerValues) {
  const AcDbObjectId thin = fullElement(u"ИГЭ-1", 7);
  const AcDbObjectId thick = fullElement(u"ИГЭ-2", RvGo::kConsistencyStiffPlastic);
  const AcDbObjectId b = borehole({{thin, 0.0}, {thick, 4.0}, {thick, 6.0}});
  AcDbObjectPointer<RvDbGeologyBorehole> bh(b, AcDb::kForRead);
  using Element = RvDbGeologyBoreholeViewColumnStyleElement;
  COleVariant value;
  const auto ask = [&](int layer, const ACHAR* name) {
    const Element::LayoutData context{bh->elementAt(layer)};
    return Element::layout_FeatureGetValue(&context, name, value, nullptr);
  };
  // The layer of thickness 0 and the one below it share their top and so their number.
  for (int layer : {0, 1}) {
    ASSERT_EQ(ask(layer, u"Порядковый номер"), 1);
    EXPECT_EQ(value.lVal, 1) << layer;
  }
  ask(2, u"Порядковый номер");
  EXPECT_EQ(value.lVal, 3);
  ASSERT_EQ(ask(0, u"Отметка кровли относительная"), 1);
  EXPECT_DOUBLE_EQ(value.dblVal, 0.0);
  ASSERT_EQ(ask(2, u"Отметка подошвы относительная"), 1);
  EXPECT_DOUBLE_EQ(value.dblVal, -10.0);
  ask(2, u"Отметка подошвы абсолютная");
  EXPECT_DOUBLE_EQ(value.dblVal, 90.0);
  ask(1, u"Мощность");
  EXPECT_DOUBLE_EQ(value.dblVal, 4.0);
  ASSERT_EQ(ask(0, u"Консистенция"), 1);
  EXPECT_EQ(CString(value.bstrVal), CString(u"Неизвестно"));
  ask(1, u"Консистенция");
  EXPECT_EQ(CString(value.bstrVal), CString(u"Тугопластичная"));
  ask(1, u"Грунт основной - Название");
  EXPECT_EQ(CString(value.bstrVal), CString(u"Песок"));
  ask(1, u"Грунт-включение - Название");
  EXPECT_EQ(CString(value.bstrVal), CString(u"Глина"));
  EXPECT_EQ(ask(1, u"Нет такого"), 0);
  const Element::LayoutData box{nullptr, 0, 5, 10, 20, 15, 10};
  AcGePoint2d at;
  ASSERT_EQ(Element::layout_FeatureGetLocation(&box, 17, at, nullptr), 1);
  EXPECT_EQ(at, AcGePoint2d(5, 10));
  ASSERT_EQ(Element::layout_FeatureGetLocation(&box, 12, at, nullptr), 1);
  EXPECT_EQ(at, AcGePoint2d(10, 20));
  EXPECT_EQ(Element::layout_FeatureGetLocation(&box, 19, at, nullptr), 0);
}

TEST_F(ElementColumnTest, ValuesWithoutClassOrIndex) {
  const AcDbObjectId bare = element(u"Без грунта", RvGo::kConsistencySolid);
  const AcDbObjectId b = borehole({{bare, 3.0}});
  AcDbObjectPointer<RvDbGeologyBorehole> bh(b, AcDb::kForRead);
  using Element = RvDbGeologyBoreholeViewColumnStyleElement;
  const Element::LayoutData layer{bh->elementAt(0)};
  const Element::LayoutData* context = &layer;
  COleVariant value;
  EXPECT_EQ(Element::layout_FeatureGetValue(context, u"Название", value, nullptr), 1);
  EXPECT_EQ(CString(value.bstrVal), CString(u"Без грунта"));
  EXPECT_EQ(Element::layout_FeatureGetValue(context, u"Мощность", value, nullptr), 1);
  EXPECT_EQ(Element::layout_FeatureGetValue(context, u"Консистенция", value, nullptr), 1);
  EXPECT_EQ(Element::layout_FeatureGetValue(context, u"Грунт-включение - Название", value, nullptr), 1);
  EXPECT_EQ(CString(value.bstrVal), CString());
  EXPECT_EQ(Element::layout_FeatureGetValue(context, u"Грунт основной - Название", value, nullptr), 0);
  EXPECT_EQ(Element::layout_FeatureGetValue(context, u"Геоиндекс - Индекс", value, nullptr), 0);
}

TEST_F(ElementColumnTest, BoxesHatchesAndFrames) {
  const AcDbObjectId e1 = fullElement(u"ИГЭ-1", 0);
  const AcDbObjectId e2 = fullElement(u"ИГЭ-2", 1);
  auto* elementStyle = new RvDbGeologyBoreholeViewColumnStyleElement;
  elementStyle->setUseClassGroundColor(false);
  elementStyle->displayHatch()->setColor(rvedStringToColor(u"3"));
  elementStyle->displayBackground()->setColor(rvedStringToColor(u"8"));
  const AcDbObjectId style = addStyle(RvGo::kStyleBoreholeViewColumnElement, elementStyle);
  ColumnDrawing d;
  drawColumn(borehole({{e1, 4.0}, {e2, 6.0}}), ColumnRecord::kColumnElement, style, d);
  // Each box's frame, the shared edge drawn twice with its own marker.
  ASSERT_EQ(d.starts.length(), 8);
  expectSegment(d, 0, 0, -20, 60, -20);
  expectSegment(d, 3, 0, 0, 60, 0);
  expectSegment(d, 4, 0, -50, 60, -50);
  expectSegment(d, 7, 0, -20, 60, -20);
  // The background of each box, filled in component 6's colour.
  const auto shells = d.of(RvGiPrimitive::kShell);
  ASSERT_EQ(shells.size(), 2u);
  EXPECT_EQ(shells[0]->traits.trueColor.colorIndex(), 8);
  expectColumnPoint(shells[1]->points[0], 0, -50);
  expectColumnPoint(shells[1]->points[2], 60, -20);
  // Both hatches of both layers in component 5's colour: the SOLID main soil filled, the inclusion as
  // pattern lines.
  int filled = 0, lines = 0;
  for (const RvGiPrimitive* prim : d.hatched()) {
    EXPECT_EQ(prim->traits.trueColor.colorIndex(), 3);
    if (prim->traits.fillType == kAcGiFillAlways) {
      ++filled;
    } else {
      ++lines;
    }
  }
  EXPECT_EQ(filled, 2);
  EXPECT_GT(lines, 2);
  // The label's three lines in the top left corner of each box.
  const auto texts = d.of(RvGiPrimitive::kText);
  ASSERT_GE(texts.size(), 1u);
  EXPECT_NEAR(texts[0]->position.x, 2.0, 0.5);
}

// A patterned soil is drawn as its pattern's lines, solid only where it is solid: loam in ANSI31 at half
// size, lines at 45 degrees 3.175 / 2 apart across them, cut to the layer's box 60 wide and 20 high (4 m
// at scale 5), over the box's background; sand in SOLID fills its box whole.
TEST_F(ElementColumnTest, APatternedSoilIsDrawnAsItsLines) {
  const AcDbObjectId loam = ground(u"Суглинок", u"ANSI31");
  {
    AcDbObjectPointer<RvDbGeologyClassGround> g(loam, AcDb::kForWrite);
    g->setHatchMainScale(0.5);
  }
  const AcDbObjectId layered = element(u"ИГЭ-2");
  {
    AcDbObjectPointer<RvDbGeologyElement> e(layered, AcDb::kForWrite);
    e->setGroundMain(loam);
  }
  const AcDbObjectId style =
      addStyle(RvGo::kStyleBoreholeViewColumnElement, new RvDbGeologyBoreholeViewColumnStyleElement);
  ColumnDrawing d;
  drawColumn(borehole({{layered, 4.0}}), ColumnRecord::kColumnElement, style, d);
  const std::vector<double> across = rvgocolumntest::hatchLinesAcross(d, 45.0);
  const double spacing = 3.175 * 0.5;
  // Across the 45-degree lines the box runs from its lower right corner, (-20 - 60) / sqrt 2, to 0.
  ASSERT_EQ(static_cast<int>(across.size()), rvgocolumntest::hatchLinesWithin(-80.0 / std::sqrt(2.0), 0.0, spacing));
  for (size_t i = 1; i < across.size(); ++i) EXPECT_NEAR(across[i] - across[i - 1], spacing, 1e-9);
  for (const RvGiPrimitive* prim : d.hatched()) EXPECT_NE(prim->traits.fillType, kAcGiFillAlways) << "not filled";

  const AcDbObjectId solid = element(u"ИГЭ-1");
  {
    AcDbObjectPointer<RvDbGeologyElement> e(solid, AcDb::kForWrite);
    e->setGroundMain(sand);
  }
  ColumnDrawing filled;
  drawColumn(borehole({{solid, 4.0}}), ColumnRecord::kColumnElement, style, filled);
  EXPECT_TRUE(rvgocolumntest::hatchLinesAcross(filled, 45.0).empty());
  int fills = 0;
  for (const RvGiPrimitive* prim : filled.hatched()) fills += prim->traits.fillType == kAcGiFillAlways ? 1 : 0;
  EXPECT_EQ(fills, 1);
}

TEST_F(ElementColumnTest, SixComponentStyleReadsBackWithSeven) {
  struct OlderStyle : RvDbGeologyBoreholeViewColumnStyleElement {
    void dropBackground() { mDisplayStyles2d.pop_back(); }
  };
  OlderStyle older;
  older.dropBackground();
  ASSERT_EQ(older.displayStyle2dCount(), 6);
  RvDbGeologyBoreholeViewColumnStyleElement back;
  ASSERT_EQ(rvgotest::readRecord(back, rvgotest::recordBytes(older, &db), &db), Acad::eOk);
  ASSERT_EQ(back.displayStyle2dCount(), 7);
  EXPECT_EQ(back.displayBackground()->name(), CString(u"Подложка элемента"));
  EXPECT_TRUE(back.displayBackground()->visible());
}

// ---- sounding graph ----

class GraphColumnTest : public ColumnStyleKindsTest {
protected:
  AcDbObjectId soundedBorehole(const std::vector<std::array<double, 3>>& readings, double depth = 10.0) {
    const AcDbObjectId b = borehole({{element(u"1"), depth}});
    AcDbObjectPointer<RvDbGeologyBorehole> bh(b, AcDb::kForWrite);
    for (const auto& [at, lateral, frontal] : readings) bh->addResistancelData(at, lateral, frontal);
    return b;
  }
  AcDbObjectId graphStyle(double resistanceStep = 1.0, double elevationStep = 1.0) {
    auto* style = new RvDbGeologyBoreholeViewColumnStyleGraph;
    const AcDbObjectId id = addStyle(RvGo::kStyleBoreholeViewColumnGraph, style);
    AcDbObjectPointer<RvDbGeologyBoreholeViewColumnStyleGraph> s(id, AcDb::kForWrite);
    s->setGridResistanceStep(resistanceStep);
    s->setGridElevationStep(elevationStep);
    return id;
  }
  // The X of the vertical grid lines (segments from the top to the bottom edge).
  static std::vector<double> verticalGrid(const ColumnDrawing& d) {
    std::vector<double> xs;
    for (int i = 0; i < d.starts.length(); ++i)
      if (d.starts[i].y == 0.0 && d.ends[i].y == -50.0 && d.starts[i].x == d.ends[i].x) xs.push_back(d.starts[i].x);
    return xs;
  }
};

TEST_F(GraphColumnTest, ResistanceAxisFromTheLowerBound) {
  struct Case {
    std::vector<std::array<double, 3>> readings;
    double value;
    double x;
  };
  const Case cases[] = {
      {{{1, 0, 0}, {2, 5, 12.3}}, 1.0, 15.0 / 13.0},
      {{}, 11.0, 15.0},
      {{{1, 3, 3}, {2, 12.3, 5}}, 12.3, 14.045454545454545},
      {{{1, 3, 3}, {2, 12.3, 5}}, 3.0, 1.3636363636363635},
      {{{1, 0, 0.9}, {2, 0.5, 0.2}}, 1.0, 15.0},
      {{{1, -5, -4}, {2, -3, -2}}, 1.0, 15.0},
  };
  const AcDbObjectId style = graphStyle();
  AcDbObjectPointer<RvDbGeologyBoreholeViewColumnStyleGraph> s(style, AcDb::kForRead);
  for (const Case& c : cases) {
    const AcDbObjectId b = soundedBorehole(c.readings);
    AcDbObjectPointer<RvDbGeologyBorehole> bh(b, AcDb::kForRead);
    EXPECT_NEAR(s->transResistanceToAcad(c.value, bh.object()), c.x, 1e-12) << c.value;
  }
}

TEST_F(GraphColumnTest, GridLinesAndCurves) {
  const AcDbObjectId style = graphStyle();
  {
    // No readings: the divisor 11, grid only (eleven vertical and nine inner horizontal lines and the one
    // on the bottom edge).
    ColumnDrawing d;
    drawColumn(soundedBorehole({}), ColumnRecord::kColumnGraph, style, d);
    const std::vector<double> xs = verticalGrid(d);
    ASSERT_EQ(xs.size(), 11u);
    for (size_t k = 0; k < xs.size(); ++k) EXPECT_NEAR(xs[k], 15.0 * double(k + 1) / 11.0, 1e-12);
    EXPECT_EQ(d.starts.length(), 21);
  }
  {
    // Values below 1: one vertical line, on the right edge.
    ColumnDrawing d;
    drawColumn(soundedBorehole({{1, 0, 0.9}, {2, 0.5, 0.2}}), ColumnRecord::kColumnGraph, style, d);
    EXPECT_EQ(verticalGrid(d), std::vector<double>{15.0});
  }
  {
    // The third reading lies below the bottom: it loses its two segments and its label.
    ColumnDrawing d;
    const AcDbObjectId b = soundedBorehole({{1, 2, 4}, {3, 3, 6}, {12, 5, 8}});
    {
      AcDbObjectPointer<RvDbGeologyBoreholeViewColumnStyleGraph> s(style, AcDb::kForWrite);
      s->setShowGridText(false);
    }
    drawColumn(b, ColumnRecord::kColumnGraph, style, d);
    // Lower bound 1, upper 9: 15 / 8 per unit. Frontal 4 to 6 and lateral 2 to 3 between depths 1 and 3.
    expectSegment(d, 0, 15.0 / 8 * 3, -5, 15.0 / 8 * 5, -15);
    expectSegment(d, 1, 15.0 / 8 * 1, -5, 15.0 / 8 * 2, -15);
    EXPECT_EQ(verticalGrid(d).size(), 8u);
    EXPECT_EQ(d.starts.length(), 2 + 8 + 10);
    // Two texts at each of the two readings in the borehole.
    EXPECT_EQ(d.of(RvGiPrimitive::kText).size(), 4u);
  }
  {
    // The grid's values written once each at the top of its lines: lower bound 1, upper 7, the values 2 to
    // 7, 15 / 6 apart (texts of one width), besides the two texts at each of the two readings.
    ColumnDrawing d;
    drawColumn(soundedBorehole({{1, 2, 4}, {3, 3, 6}}), ColumnRecord::kColumnGraph, graphStyle(), d);
    std::vector<std::pair<double, std::u16string>> top;
    for (const RvGiPrimitive* text : d.of(RvGiPrimitive::kText))
      if (text->position.y > 0.0) top.emplace_back(text->position.x, text->text);
    std::sort(top.begin(), top.end());
    const char16_t* const values[] = {u"2.00", u"3.00", u"4.00", u"5.00", u"6.00", u"7.00"};
    ASSERT_EQ(top.size(), std::size(values));
    for (size_t k = 0; k < top.size(); ++k) {
      EXPECT_EQ(top[k].second, std::u16string(values[k]));
      if (k > 0) { EXPECT_NEAR(top[k].first - top[k - 1].first, 15.0 / 6.0, 1e-9) << k; }
    }
    EXPECT_EQ(d.of(RvGiPrimitive::kText).size(), 4u + 6u);
  }
  {
    // Steps of 0: no grid.
    ColumnDrawing d;
    drawColumn(soundedBorehole({{1, 2, 4}, {3, 3, 6}}), ColumnRecord::kColumnGraph, graphStyle(0.0, -1.0), d);
    EXPECT_EQ(d.starts.length(), 2);
  }
}

// The readings' labels are drawn after the grid, over it, so that a label's mask hides the grid's lines
// where they would strike its value: in the order drawn, every text at a reading (below the top edge, where
// the grid's values stand) comes after the last line of the column.
TEST_F(GraphColumnTest, TheReadingsLabelsAreDrawnOverTheGrid) {
  ColumnDrawing d;
  drawColumn(soundedBorehole({{1, 2, 4}, {3, 3, 6}, {5, 4, 7}}), ColumnRecord::kColumnGraph, graphStyle(), d);
  const std::vector<RvGiPrimitive>& drawn = d.list.primitives();
  size_t lastLine = 0, readingTexts = 0;
  for (size_t i = 0; i < drawn.size(); ++i)
    if (drawn[i].kind == RvGiPrimitive::kPolyline && drawn[i].nesting == 0) lastLine = i;
  for (size_t i = 0; i < drawn.size(); ++i) {
    if (drawn[i].kind != RvGiPrimitive::kText || drawn[i].position.y >= 0.0) continue;
    ++readingTexts;
    EXPECT_GT(i, lastLine) << i;
  }
  // Two texts at each of the three readings.
  EXPECT_EQ(readingTexts, 6u);
}

TEST_F(GraphColumnTest, ValuesAreNumbersAndUnknownNamesAnswerNothing) {
  using Graph = RvDbGeologyBoreholeViewColumnStyleGraph;
  Graph style;
  const RvStFeatureData& data = style.layoutLabel().featureData();
  ASSERT_EQ(data.valueCount(), 2);
  EXPECT_EQ(data.valueAt(0)->valueType(), RvSt::kValueDouble);
  EXPECT_EQ(data.valueAt(1)->valueType(), RvSt::kValueDouble);
  const Graph::LayoutData point{1.0, 2.0, -3.0, 4.5, 6.5};
  COleVariant value;
  ASSERT_EQ(Graph::layout_FeatureGetValue(&point, u"Лобовое сопротивление", value, nullptr), 1);
  EXPECT_DOUBLE_EQ(value.dblVal, 6.5);
  EXPECT_EQ(Graph::layout_FeatureGetValue(&point, u"Другое", value, nullptr), 0);
  AcGePoint2d at;
  ASSERT_EQ(Graph::layout_FeatureGetLocation(&point, 93, at, nullptr), 1);
  EXPECT_EQ(at, AcGePoint2d(1.0, -3.0));
  EXPECT_EQ(Graph::layout_FeatureGetLocation(&point, 94, at, nullptr), 0);
}

// A layout drawn again while a drawing of it runs reads its own context; the outer drawing reads its own
// again afterwards, and outside every drawing the layout answers as when nothing is drawn.
TEST(GraphColumnLayoutBinding, NestedDrawingsEachReadTheirOwnPoint) {
  using Graph = RvDbGeologyBoreholeViewColumnStyleGraph;
  Graph style;
  const RvStFeatureData& data = style.layoutLabel().featureData();
  const auto frontal = [&data] {
    COleVariant value;
    EXPECT_EQ(data.getValue(u"Лобовое сопротивление", value, nullptr), 1);
    return value.dblVal;
  };
  const Graph::LayoutData outer{1.0, 2.0, -3.0, 4.5, 6.5};
  const Graph::LayoutData inner{7.0, 8.0, -9.0, 10.5, 12.5};
  {
    const RvStLayoutBinding drawing(style.layoutLabel(), outer);
    EXPECT_DOUBLE_EQ(frontal(), 6.5);
    {
      const RvStLayoutBinding nested(style.layoutLabel(), inner);
      EXPECT_DOUBLE_EQ(frontal(), 12.5);
      AcGePoint2d at;
      ASSERT_EQ(data.getLocation(93, at, nullptr), 1);
      EXPECT_EQ(at, AcGePoint2d(7.0, -9.0));
    }
    EXPECT_DOUBLE_EQ(frontal(), 6.5);
  }
  EXPECT_DOUBLE_EQ(frontal(), 0.0);
}

}  // namespace
