// The column style kinds of the borehole column view: the aquifer levels, the consistency runs, the element
// layers with their values, the sounding graph with its resistance axis and grid, the sample signs, and a
// picture of a view with all five.
#include "GeologyTestSupport.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "RvDbGeologyBoreholeView.h"
#include "RvDbGeologyBoreholeViewColumnSet.h"
#include "RvDbGeologyBoreholeViewColumnStyleAquifer.h"
#include "RvDbGeologyBoreholeViewColumnStyleConsistency.h"
#include "RvDbGeologyBoreholeViewColumnStyleElement.h"
#include "RvDbGeologyBoreholeViewColumnStyleGraph.h"
#include "RvDbGeologyBoreholeViewColumnStyleProbe.h"
#include "RvDbGeologyBoreholeViewStyle.h"
#include "RvDbGeologyClassGeoindex.h"
#include "RvDbGeologyClassGround.h"
#include "RvGoTypes.h"
#include "RvGsViewer.h"
#include "afxdisp.h"
#include "dbobjptr.h"
#include "girecord.h"
#include "gisvg.h"
#include "rvutColors.h"

namespace {

using ColumnRecord = RvRsGeologyBoreholeViewColumn;
using ColumnStyle = RvDbGeologyBoreholeViewColumnStyle;

// The segments and primitives one column's content drew.
struct ColumnDrawing {
  RvGiDisplayList list;
  AcArray<AcGePoint2d> starts, ends;
  int marker = 1;
  std::vector<const RvGiPrimitive*> of(RvGiPrimitive::Kind kind) const {
    std::vector<const RvGiPrimitive*> found;
    for (const RvGiPrimitive& prim : list.primitives())
      if (prim.kind == kind && prim.nesting == 0) found.push_back(&prim);
    return found;
  }
  // The primitives the hatches (drawables of their own) drew.
  std::vector<const RvGiPrimitive*> hatched() const {
    std::vector<const RvGiPrimitive*> found;
    for (const RvGiPrimitive& prim : list.primitives())
      if (prim.nesting > 0) found.push_back(&prim);
    return found;
  }
};

void expectColumnPoint(const AcGePoint3d& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
}

void expectSegment(const ColumnDrawing& d, int index, double x1, double y1, double x2, double y2) {
  ASSERT_LT(index, d.starts.length());
  EXPECT_NEAR(d.starts[index].x, x1, 1e-9);
  EXPECT_NEAR(d.starts[index].y, y1, 1e-9);
  EXPECT_NEAR(d.ends[index].x, x2, 1e-9);
  EXPECT_NEAR(d.ends[index].y, y2, 1e-9);
}

class ColumnStyleKindsTest : public rvgotest::GeologyDrawingTest {
protected:
  void SetUp() override {
    GeologyDrawingTest::SetUp();
    branch = rvgotest::addGeologyBranch(db, false);
    site = rvgotest::addSite(db);
    viewStyleId = rvgotest::addOwnedEntry(db, branch.folders[RvGo::kStyleBoreholeViewObject], u"Окно",
                                          new RvDbGeologyBoreholeViewStyle);
  }
  // The style in the folder of its type, its frame and title hidden so that only the content draws.
  AcDbObjectId addStyle(RvGo::StyleType type, ColumnStyle* style, bool quiet = true) {
    style->createDefault();
    if (quiet) {
      style->displayColumnBorder()->setVisible(false);
      style->displayTitleBorder()->setVisible(false);
      style->displayTitleText()->setVisible(false);
    }
    CString key;
    key.Format(u"Стиль %d", ++styles);
    style->setName(key);
    return rvgotest::addOwnedEntry(db, branch.folders[type], key, style);
  }
  AcDbObjectId element(const CString& name, RvGo::ConsistencyType consistency = RvGo::kConsistencyNone) {
    const AcDbObjectId id = rvgotest::addElement(db, site, name, branch.standards[RvGo::kStyleElementObject]);
    AcDbObjectPointer<RvDbGeologyElement> e(id, AcDb::kForWrite);
    e->setConsistency(consistency);
    return id;
  }
  AcDbObjectId borehole(const std::vector<std::pair<AcDbObjectId, double>>& layers) {
    return rvgotest::addBorehole(db, site, u"С-1", AcGePoint3d(0, 0, 100), layers);
  }
  // A view at the origin over the borehole at scale 5 with columns (type, style) without gaps.
  AcDbObjectId addView(const AcDbObjectId& boreholeId,
                       const std::vector<std::pair<ColumnRecord::ColumnType, AcDbObjectId>>& columns) {
    auto* view = new RvDbGeologyBoreholeView;
    view->setBoreholeId(boreholeId);
    view->setStyleId(viewStyleId);
    for (const auto& [type, style] : columns) {
      auto* column = new ColumnRecord(type);
      column->setStyle(style);
      view->columnSet().append(column);
    }
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db.currentSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    space->appendAcDbEntity(id, view);
    space->close();
    view->close();
    return id;
  }
  // The first column of a view of one column of the type and style over the borehole, drawn.
  void drawColumn(const AcDbObjectId& boreholeId, ColumnRecord::ColumnType type, const AcDbObjectId& style,
                  ColumnDrawing& drawing) {
    drawViewColumn(addView(boreholeId, {{type, style}}), 0, drawing);
  }
  void drawViewColumn(const AcDbObjectId& viewId, int index, ColumnDrawing& drawing) {
    RvGiRecordingContext context(drawing.list);
    AcDbObjectPointer<RvDbGeologyBoreholeView> view(viewId, AcDb::kForRead);
    ASSERT_EQ(view.openStatus(), Acad::eOk);
    view->columnSet().at(index)->worldDraw(context.worldDraw(), drawing.marker, drawing.starts, drawing.ends);
  }
  rvgotest::GeologyBranch branch;
  AcDbObjectId site, viewStyleId;
  int styles = 0;
};

// ---- aquifers ----

TEST_F(ColumnStyleKindsTest, AquiferLevelLineSignAndValues) {
  const AcDbObjectId e = element(u"1");
  const AcDbObjectId b = borehole({{e, 10.0}});
  const AcDbObjectId aquifer = rvgotest::addAquifer(db, site, u"Горизонт I");
  {
    AcDbObjectPointer<RvDbGeologyBorehole> bh(b, AcDb::kForWrite);
    bh->aquiferAppend(aquifer, 3.5);
  }
  const AcDbObjectId style = addStyle(RvGo::kStyleBoreholeViewColumnAquifer, new RvDbGeologyBoreholeViewColumnStyleAquifer);
  ColumnDrawing d;
  drawColumn(b, ColumnRecord::kColumnAquifer, style, d);
  ASSERT_EQ(d.starts.length(), 1);
  expectSegment(d, 0, 0, -17.5, 15, -17.5);
  const auto shells = d.of(RvGiPrimitive::kShell);
  ASSERT_EQ(shells.size(), 1u);
  ASSERT_EQ(shells[0]->points.size(), 3u);
  expectColumnPoint(shells[0]->points[0], 1.5, -17.0);
  expectColumnPoint(shells[0]->points[1], 0.5, -15.5);
  expectColumnPoint(shells[0]->points[2], 2.5, -15.5);
  EXPECT_EQ(shells[0]->faceList, (std::vector<Adesk::Int32>{3, 0, 1, 2}));
  EXPECT_EQ(shells[0]->traits.fillType, kAcGiFillAlways);
  EXPECT_EQ(shells[0]->traits.selectionMarker, 1) << "the sign keeps the marker of the line before it";
  // The label over the column's centre, 0.5 above the level.
  const auto texts = d.of(RvGiPrimitive::kText);
  ASSERT_FALSE(texts.empty());
  EXPECT_NE(std::u16string(texts[0]->text).find(u"96"), std::u16string::npos);

  AcDbObjectPointer<RvDbGeologyBorehole> bh(b, AcDb::kForRead);
  using Aquifer = RvDbGeologyBoreholeViewColumnStyleAquifer;
  Aquifer::layout_data = {bh->aquiferAt(0), 0.0, 7.5, 15.0, -17.5};
  COleVariant value;
  ASSERT_EQ(Aquifer::layout_FeatureGetValue(u"Отметка абсолютная", value, nullptr), 1);
  EXPECT_DOUBLE_EQ(value.dblVal, 96.5);
  ASSERT_EQ(Aquifer::layout_FeatureGetValue(u"Отметка относительная", value, nullptr), 1);
  EXPECT_DOUBLE_EQ(value.dblVal, -3.5);
  ASSERT_EQ(Aquifer::layout_FeatureGetValue(u"Название", value, nullptr), 1);
  EXPECT_EQ(CString(value.bstrVal), CString(u"Горизонт I"));
  EXPECT_EQ(Aquifer::layout_FeatureGetValue(u"Нет такого", value, nullptr), 0);
  AcGePoint2d at;
  ASSERT_EQ(Aquifer::layout_FeatureGetLocation(21, at, nullptr), 1);
  EXPECT_EQ(at, AcGePoint2d(7.5, -17.5));
  EXPECT_EQ(Aquifer::layout_FeatureGetLocation(23, at, nullptr), 0);
  Aquifer::layout_data = {};
}

TEST_F(ColumnStyleKindsTest, AquiferAtTheMouthAndBelowTheBottom) {
  const AcDbObjectId e = element(u"1");
  const AcDbObjectId b = borehole({{e, 10.0}});
  const AcDbObjectId aquifer = rvgotest::addAquifer(db, site, u"Горизонт");
  const AcDbObjectId style = addStyle(RvGo::kStyleBoreholeViewColumnAquifer, new RvDbGeologyBoreholeViewColumnStyleAquifer);
  struct Case {
    double depth;
    int segments;
  };
  for (const Case c : {Case{0.0, 1}, Case{12.0, 0}}) {
    {
      AcDbObjectPointer<RvDbGeologyBorehole> bh(b, AcDb::kForWrite);
      bh->aquiferRemoveAll();
      bh->aquiferAppend(aquifer, c.depth);
    }
    ColumnDrawing d;
    drawColumn(b, ColumnRecord::kColumnAquifer, style, d);
    ASSERT_EQ(d.starts.length(), c.segments) << c.depth;
    if (c.segments == 1) {
      expectSegment(d, 0, 0, 0, 15, 0);
    } else {
      EXPECT_EQ(d.list.size(), 0u);
    }
  }
}

// ---- consistency ----

TEST_F(ColumnStyleKindsTest, ConsistencyRunsHatchAndFrame) {
  using C = RvGo::ConsistencyType;
  const AcDbObjectId stiff = element(u"2", C::kConsistencyStiffPlastic);
  const AcDbObjectId none = element(u"-", C::kConsistencyNone);
  const AcDbObjectId soft = element(u"4", C::kConsistencySoftPlastic);
  const AcDbObjectId style =
      addStyle(RvGo::kStyleBoreholeViewColumnConsistency, new RvDbGeologyBoreholeViewColumnStyleConsistency);
  // Kinds 2, 2, -1, 2, 4, one metre each: runs 0 to -10, -10 to -15, -15 to -20, -20 to -25.
  const AcDbObjectId b = borehole({{stiff, 1}, {stiff, 1}, {none, 1}, {stiff, 1}, {soft, 1}});
  ColumnDrawing d;
  drawColumn(b, ColumnRecord::kColumnConsistency, style, d);
  ASSERT_EQ(d.starts.length(), 16);
  const double runs[4][2] = {{0, -10}, {-10, -15}, {-15, -20}, {-20, -25}};
  for (int r = 0; r < 4; ++r) {
    expectSegment(d, 4 * r, 0, runs[r][1], 15, runs[r][1]);
    expectSegment(d, 4 * r + 1, 0, runs[r][1], 0, runs[r][0]);
    expectSegment(d, 4 * r + 2, 15, runs[r][1], 15, runs[r][0]);
    expectSegment(d, 4 * r + 3, 0, runs[r][0], 15, runs[r][0]);
  }
  // Three SOLID hatches filled over their runs; the run without a consistency has none.
  std::vector<std::pair<double, double>> filled;
  for (const RvGiPrimitive* prim : d.hatched()) {
    ASSERT_EQ(prim->traits.fillType, kAcGiFillAlways);
    double low = 1e9, high = -1e9;
    for (const AcGePoint3d& p : prim->points) {
      low = std::min(low, p.y);
      high = std::max(high, p.y);
    }
    filled.emplace_back(high, low);
  }
  EXPECT_EQ(filled, (std::vector<std::pair<double, double>>{{0, -10}, {-15, -20}, {-20, -25}}));

  // One kind throughout: one hatch over the whole height.
  ColumnDrawing whole;
  drawColumn(borehole({{soft, 2}, {soft, 3}}), ColumnRecord::kColumnConsistency, style, whole);
  EXPECT_EQ(whole.starts.length(), 4);
  ASSERT_EQ(whole.hatched().size(), 1u);
  expectSegment(whole, 1, 0, -25, 0, 0);

  // The hatches hidden: no runs at all, the frame and title of the column stay.
  {
    AcDbObjectPointer<RvDbGeologyBoreholeViewColumnStyleConsistency> s(style, AcDb::kForWrite);
    s->displayHatch()->setVisible(false);
    s->displayColumnBorder()->setVisible(true);
  }
  ColumnDrawing hidden;
  drawColumn(b, ColumnRecord::kColumnConsistency, style, hidden);
  EXPECT_EQ(hidden.starts.length(), 4) << "the column's frame only";
  EXPECT_TRUE(hidden.hatched().empty());
}

// The product's preview viewer drawing for as long as the scope lives.
struct ColumnPreviewScope : RvGsViewer {
  ColumnPreviewScope() { incDrawPreviewCount(); }
  ~ColumnPreviewScope() { decDrawPreviewCount(); }
};

TEST_F(ColumnStyleKindsTest, PreviewDrawsTheHatchesIntoTheContext) {
  const AcDbObjectId soft = element(u"4", RvGo::kConsistencySoftPlastic);
  const AcDbObjectId style =
      addStyle(RvGo::kStyleBoreholeViewColumnConsistency, new RvDbGeologyBoreholeViewColumnStyleConsistency);
  const AcDbObjectId b = borehole({{soft, 2}});
  ColumnDrawing d;
  {
    ColumnPreviewScope preview;
    ASSERT_TRUE(rvbsIsDrawPreview());
    drawColumn(b, ColumnRecord::kColumnConsistency, style, d);
  }
  EXPECT_TRUE(d.hatched().empty());
  int filled = 0;
  for (const RvGiPrimitive& prim : d.list.primitives())
    if (prim.traits.fillType == kAcGiFillAlways) ++filled;
  EXPECT_EQ(filled, 1);
}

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
    Element::layout_data = {bh->elementAt(layer)};
    const int answered = Element::layout_FeatureGetValue(name, value, nullptr);
    Element::layout_data = {};
    return answered;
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
  Element::layout_data = {nullptr, 0, 5, 10, 20, 15, 10};
  AcGePoint2d at;
  ASSERT_EQ(Element::layout_FeatureGetLocation(17, at, nullptr), 1);
  EXPECT_EQ(at, AcGePoint2d(5, 10));
  ASSERT_EQ(Element::layout_FeatureGetLocation(12, at, nullptr), 1);
  EXPECT_EQ(at, AcGePoint2d(10, 20));
  EXPECT_EQ(Element::layout_FeatureGetLocation(19, at, nullptr), 0);
  Element::layout_data = {};
}

TEST_F(ElementColumnTest, ValuesWithoutClassOrIndex) {
  const AcDbObjectId bare = element(u"Без грунта", RvGo::kConsistencySolid);
  const AcDbObjectId b = borehole({{bare, 3.0}});
  AcDbObjectPointer<RvDbGeologyBorehole> bh(b, AcDb::kForRead);
  using Element = RvDbGeologyBoreholeViewColumnStyleElement;
  Element::layout_data = {bh->elementAt(0)};
  COleVariant value;
  EXPECT_EQ(Element::layout_FeatureGetValue(u"Название", value, nullptr), 1);
  EXPECT_EQ(CString(value.bstrVal), CString(u"Без грунта"));
  EXPECT_EQ(Element::layout_FeatureGetValue(u"Мощность", value, nullptr), 1);
  EXPECT_EQ(Element::layout_FeatureGetValue(u"Консистенция", value, nullptr), 1);
  EXPECT_EQ(Element::layout_FeatureGetValue(u"Грунт-включение - Название", value, nullptr), 1);
  EXPECT_EQ(CString(value.bstrVal), CString());
  EXPECT_EQ(Element::layout_FeatureGetValue(u"Грунт основной - Название", value, nullptr), 0);
  EXPECT_EQ(Element::layout_FeatureGetValue(u"Геоиндекс - Индекс", value, nullptr), 0);
  Element::layout_data = {};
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
    // Steps of 0: no grid.
    ColumnDrawing d;
    drawColumn(soundedBorehole({{1, 2, 4}, {3, 3, 6}}), ColumnRecord::kColumnGraph, graphStyle(0.0, -1.0), d);
    EXPECT_EQ(d.starts.length(), 2);
  }
}

TEST_F(GraphColumnTest, ValuesAreNumbersAndUnknownNamesAnswerNothing) {
  using Graph = RvDbGeologyBoreholeViewColumnStyleGraph;
  Graph style;
  const RvStFeatureData& data = style.layoutLabel().featureData();
  ASSERT_EQ(data.valueCount(), 2);
  EXPECT_EQ(data.valueAt(0)->valueType(), RvSt::kValueDouble);
  EXPECT_EQ(data.valueAt(1)->valueType(), RvSt::kValueDouble);
  Graph::layout_data = {1.0, 2.0, -3.0, 4.5, 6.5};
  COleVariant value;
  ASSERT_EQ(Graph::layout_FeatureGetValue(u"Лобовое сопротивление", value, nullptr), 1);
  EXPECT_DOUBLE_EQ(value.dblVal, 6.5);
  EXPECT_EQ(Graph::layout_FeatureGetValue(u"Другое", value, nullptr), 0);
  AcGePoint2d at;
  ASSERT_EQ(Graph::layout_FeatureGetLocation(93, at, nullptr), 1);
  EXPECT_EQ(at, AcGePoint2d(1.0, -3.0));
  EXPECT_EQ(Graph::layout_FeatureGetLocation(94, at, nullptr), 0);
  Graph::layout_data = {};
}

// ---- samples ----

TEST_F(ColumnStyleKindsTest, SampleSignsByKind) {
  const AcDbObjectId b = borehole({{element(u"1"), 10.0}});
  {
    AcDbObjectPointer<RvDbGeologyBorehole> bh(b, AcDb::kForWrite);
    for (int kind = 0; kind < 3; ++kind) {
      auto* probe = new RvRsGeologyBoreholeProbe;
      probe->setDepth(2.0 * (kind + 1));
      probe->setProbeType(static_cast<RvGo::ProbeType>(kind));
      probe->setNumber(-1);
      bh->probeAppend(probe);
    }
  }
  const AcDbObjectId style = addStyle(RvGo::kStyleBoreholeViewColumnProbe, new RvDbGeologyBoreholeViewColumnStyleProbe);
  ColumnDrawing d;
  drawColumn(b, ColumnRecord::kColumnProbe, style, d);
  ASSERT_EQ(d.starts.length(), 3);
  expectSegment(d, 1, 0, -20, 15, -20);
  const auto shells = d.of(RvGiPrimitive::kShell);
  ASSERT_EQ(shells.size(), 2u);
  const double y0 = -10, y1 = -20, y2 = -30;
  ASSERT_EQ(shells[0]->points.size(), 3u);
  expectColumnPoint(shells[0]->points[0], 1.5, y0 + 0.5);
  expectColumnPoint(shells[0]->points[1], 2.0, y0 + 1.5);
  expectColumnPoint(shells[0]->points[2], 2.5, y0 + 0.5);
  ASSERT_EQ(shells[1]->points.size(), 4u);
  expectColumnPoint(shells[1]->points[0], 1.5, y1 + 0.5);
  expectColumnPoint(shells[1]->points[2], 2.5, y1 + 1.5);
  for (const RvGiPrimitive* shell : shells) {
    EXPECT_EQ(shell->traits.fillType, kAcGiFillAlways);
    EXPECT_EQ(shell->traits.trueColor.colorIndex(), 1);
  }
  const auto circles = d.of(RvGiPrimitive::kCircle);
  ASSERT_EQ(circles.size(), 1u);
  expectColumnPoint(circles[0]->center, 2.0, y2 + 1.0);
  EXPECT_DOUBLE_EQ(circles[0]->radius, 0.5);
  EXPECT_EQ(circles[0]->traits.fillType, kAcGiFillAlways);
  EXPECT_EQ(d.of(RvGiPrimitive::kText).size(), 3u);

  AcDbObjectPointer<RvDbGeologyBorehole> bh(b, AcDb::kForRead);
  using Probe = RvDbGeologyBoreholeViewColumnStyleProbe;
  Probe::layout_data = {bh->probeAt(0), 0, 7.5, 15, y0};
  COleVariant value;
  ASSERT_EQ(Probe::layout_FeatureGetValue(u"Номер", value, nullptr), 1);
  EXPECT_EQ(value.lVal, -1);
  ASSERT_EQ(Probe::layout_FeatureGetValue(u"Отметка абсолютная", value, nullptr), 1);
  EXPECT_DOUBLE_EQ(value.dblVal, 98.0);
  EXPECT_EQ(Probe::layout_FeatureGetValue(u"Номер пробы", value, nullptr), 0);
  Probe::layout_data = {};
}

TEST_F(ColumnStyleKindsTest, SignOffsetsMoveTheirOwnKindOnly) {
  RvDbGeologyBoreholeViewColumnStyleProbe style;
  style.setSignGroundBrokenOffsetX(4.0);
  EXPECT_DOUBLE_EQ(style.signGroundBrokenOffsetX(), 4.0);
  EXPECT_DOUBLE_EQ(style.signGroundNormalOffsetX(), 1.5);
  EXPECT_DOUBLE_EQ(style.signWaterOffsetX(), 1.5);
  ASSERT_EQ(style.layoutCount(), 3);
  EXPECT_EQ(style.layoutObjectAt(1), &style.layoutGroundNormal());
  EXPECT_EQ(style.layoutNameAt(2), CString(u"Проба воды"));
  EXPECT_EQ(style.displayStyle2dAt(5)->name(), CString(u"Проба грунта с нарушенной структурой - Подпись"));
  const RvDbGeologyBoreholeViewColumnStyleProbe copy(style);
  EXPECT_EQ(copy.layoutCount(), 3);
  EXPECT_EQ(copy.layoutObjectAt(0), &const_cast<RvDbGeologyBoreholeViewColumnStyleProbe&>(copy).layoutGroundBroken());
}

}  // namespace

namespace {

// A picture point of a drawing point: the picture is the display list's extents at the scale, with the
// margin around them, Y pointing down.
struct PictureFrame {
  AcGePoint3d lo, hi;
  double scale, margin;
  std::string at(double x, double y) const {
    return number(margin + (x - lo.x) * scale) + ',' + number(margin + (hi.y - y) * scale);
  }
  static std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
  }
};

TEST_F(ColumnStyleKindsTest, PictureOfAViewWithAllFiveKinds) {
  const AcDbObjectId stiff = element(u"ИГЭ-1", RvGo::kConsistencyStiffPlastic);
  const AcDbObjectId soft = element(u"ИГЭ-2", RvGo::kConsistencySoftPlastic);
  const AcDbObjectId b = borehole({{stiff, 4.0}, {soft, 6.0}});
  const AcDbObjectId aquifer = rvgotest::addAquifer(db, site, u"Горизонт I");
  {
    AcDbObjectPointer<RvDbGeologyBorehole> bh(b, AcDb::kForWrite);
    bh->aquiferAppend(aquifer, 3.5);
    bh->addResistancelData(1.0, 5.0, 3.0);
    bh->addResistancelData(5.0, 8.0, 12.3);
    bh->probeAppend(6.0, RvGo::kProbeWater);
  }
  const AcDbObjectId view = addView(
      b, {{ColumnRecord::kColumnAquifer,
           addStyle(RvGo::kStyleBoreholeViewColumnAquifer, new RvDbGeologyBoreholeViewColumnStyleAquifer, false)},
          {ColumnRecord::kColumnConsistency,
           addStyle(RvGo::kStyleBoreholeViewColumnConsistency, new RvDbGeologyBoreholeViewColumnStyleConsistency, false)},
          {ColumnRecord::kColumnElement,
           addStyle(RvGo::kStyleBoreholeViewColumnElement, new RvDbGeologyBoreholeViewColumnStyleElement, false)},
          {ColumnRecord::kColumnGraph,
           addStyle(RvGo::kStyleBoreholeViewColumnGraph, new RvDbGeologyBoreholeViewColumnStyleGraph, false)},
          {ColumnRecord::kColumnProbe,
           addStyle(RvGo::kStyleBoreholeViewColumnProbe, new RvDbGeologyBoreholeViewColumnStyleProbe, false)}});
  RvGiDisplayList list;
  {
    RvGiRecordingContext context(list);
    AcDbObjectPointer<RvDbGeologyBoreholeView> v(view, AcDb::kForRead);
    ASSERT_EQ(v.openStatus(), Acad::eOk);
    context.draw(v.object());
  }
  RvGiSvgOptions options;
  options.pixelsPerUnit = 4.0;
  PictureFrame frame{{}, {}, options.pixelsPerUnit, options.margin};
  ASSERT_TRUE(list.extents(frame.lo, frame.hi));
  const std::string svg = rvgiToSvg(list, options);
  const auto expectIn = [&](const std::string& piece, const char* what) {
    EXPECT_NE(svg.find(piece), std::string::npos) << what << ": " << piece;
  };
  // The aquifer column at x 0-15: its level line at -17.5 and its filled sign.
  expectIn("points=\"" + frame.at(0, -17.5) + ' ' + frame.at(15, -17.5) + '"', "aquifer line");
  expectIn("points=\"" + frame.at(1.5, -17.0) + ' ' + frame.at(0.5, -15.5) + ' ' + frame.at(2.5, -15.5) +
               "\" stroke=\"none\" fill=",
           "aquifer sign, filled");
  // The graph column at x 90-105: frontal 3 at depth 1 and 12.3 at depth 5 (lower bound 2, upper 13).
  expectIn("points=\"" + frame.at(90 + 15.0 / 11, -5) + ' ' + frame.at(90 + 15.0 * 10.3 / 11, -25) + '"',
           "frontal curve");
  // The sample column at x 105-120: the water sample at depth 6 as a disc about (107, -29).
  const std::string disc = "<circle cx=\"" + PictureFrame::number(frame.margin + (107 - frame.lo.x) * frame.scale) +
                           "\" cy=\"" + PictureFrame::number(frame.margin + (frame.hi.y + 29) * frame.scale) + '"';
  expectIn(disc, "water sample");
  // The consistency column at x 15-30: its two runs framed, 0 to -20 and -20 to -50.
  expectIn("points=\"" + frame.at(15, -20) + ' ' + frame.at(30, -20) + '"', "run border");
  expectIn("points=\"" + frame.at(15, -50) + ' ' + frame.at(15, -20) + '"', "run side");
}

}  // namespace
