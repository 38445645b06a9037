// A label drawn through its style: the style's own components, or a private copy with the label's
// override texts and hidden texts; the first-text mark; the leader of a dragged label; the same picture
// after the drawing is saved and opened again.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "LabelsTestSupport.h"
#include "RvDbLabel.h"
#include "RvDbLabelStyle.h"
#include "RvRsLabelEntityLine.h"
#include "RvRsLabelEntityText.h"
#include "RvStClassRegistration.h"
#include "dbents.h"
#include "girecord.h"
#include "gisvg.h"
#include "rvdwgchanges.h"

namespace rvlabelgentest {
// The placement's location (cached while the label draws) as the label's one location.
inline int probeLocation(unsigned int number, AcGePoint2d& point, const RvRsLabelEntity*) {
  if (number != 0) return 0;
  point = RvStPlacement::location;
  return 1;
}
}  // namespace rvlabelgentest

// A label that publishes its location to the style, as the object modules' labels do.
class RvLabelsTestGenerationLabel : public RvDbLabel {
public:
  ACRX_DECLARE_MEMBERS(RvLabelsTestGenerationLabel);
  RvLabelsTestGenerationLabel() = default;
  RvLabelsTestGenerationLabel(const AcDbObjectId& style, const AcDbObjectId& labelled) : RvDbLabel(style, labelled) {}
  RvDbLabelStyle* active(int& fromDatabase) const { return activeStyle(fromDatabase); }

protected:
  void connectToLabelStyle(RvDbLabelStyle* style) override {
    RvStFeatureData& data = style->layout().featureData();
    data.locationAppend(u"Точка", 0, true);
    data.setFeatureGetLocationFunc(&rvlabelgentest::probeLocation);
  }
};

RVST_DEFINE_MEMBERS(RvLabelsTestGenerationLabel,
                    rvstClass(u"RvDbLabel", u"RVLABELSTESTGENERATIONLABEL", u"\"RvPresentationTests\""))

namespace {
constexpr double kGenTol = 1e-9;
using GenerationProbeLabel = RvLabelsTestGenerationLabel;

std::vector<std::u16string> drawnTexts(const RvGiDisplayList& list) {
  std::vector<std::u16string> texts;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].kind == RvGiPrimitive::kText) texts.push_back(list[i].text);
  }
  return texts;
}

size_t countOfKind(const RvGiDisplayList& list, RvGiPrimitive::Kind kind) {
  size_t n = 0;
  for (size_t i = 0; i < list.size(); ++i) n += list[i].kind == kind ? 1 : 0;
  return n;
}

// The two-point polyline that ends at the point (the leader without indent); null when none does.
const RvGiPrimitive* leaderEndingAt(const RvGiDisplayList& list, const AcGePoint3d& end) {
  for (size_t i = 0; i < list.size(); ++i) {
    const RvGiPrimitive& p = list[i];
    if (p.kind == RvGiPrimitive::kPolyline && p.points.size() == 2 && p.points[1].distanceTo(end) < 1e-9) return &p;
  }
  return nullptr;
}

class LabelGenerationTest : public rvlabelstest::WorkingDrawingTest {
protected:
  static void SetUpTestSuite() {
    PresentationTest::SetUpTestSuite();
    RvLabelsTestGenerationLabel::rxInit();
    acrxBuildClassHierarchy();
  }
  void SetUp() override {
    WorkingDrawingTest::SetUp();
    line = appendEntity(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    auto* style = new RvDbLabelStyle;
    RvRsLabelLayout& layout = style->layout();
    layout.useScale() = false;
    layout.orientationReference() = 0u;
    layout.layer() = db.layerZero();
    auto* first = new RvRsLabelEntityText(nullptr);
    first->contents() = CString(u"Первый");
    EXPECT_TRUE(layout.append(first));
    auto* second = new RvRsLabelEntityText(nullptr);
    second->contents() = CString(u"Второй");
    EXPECT_TRUE(layout.append(second));
    auto* mark = new RvRsLabelEntityLine(nullptr);
    mark->length() = 3.0;
    EXPECT_TRUE(layout.append(mark));
    firstName = first->name();
    secondName = second->name();
    lineName = mark->name();
    styleId = addObject(db, style);
  }
  // A label on the line at distance 4 (location (4, 0)); its id.
  AcDbObjectId addLabel() {
    auto* label = new GenerationProbeLabel(styleId, line);
    label->placement().initDistance(4.0);
    return appendEntity(db, label);
  }
  RvGiDisplayList drawLabel(const AcDbObjectId& id) {
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    Opened<GenerationProbeLabel> label(id);
    label->worldDraw(context.worldDraw());
    return list;
  }
  void edit(const AcDbObjectId& id, const std::function<void(GenerationProbeLabel&)>& change) {
    Opened<GenerationProbeLabel> label(id, AcDb::kForWrite);
    change(*label.object);
  }

  AcDbObjectId line;
  AcDbObjectId styleId;
  CString firstName, secondName, lineName;
};

TEST_F(LabelGenerationTest, AComposedLabelDrawsItsStyleAtTheLocation) {
  const RvGiDisplayList list = drawLabel(addLabel());
  EXPECT_EQ(drawnTexts(list), (std::vector<std::u16string>{u"Первый", u"Второй"}));
  ASSERT_GE(countOfKind(list, RvGiPrimitive::kPolyline), 1u);
  // The line component starts at the location on the labelled line.
  bool fromLocation = false;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].kind == RvGiPrimitive::kPolyline && !list[i].points.empty())
      fromLocation = fromLocation || list[i].points[0].distanceTo(AcGePoint3d(4, 0, 0)) < kGenTol;
  }
  EXPECT_TRUE(fromLocation);
  // What the label published is taken back after drawing.
  Opened<RvDbLabelStyle> style(styleId);
  EXPECT_EQ(style->layout().featureData().locationCount(), 0);
}

TEST_F(LabelGenerationTest, TheStyleIsTheDatabaseOneUntilTheLabelOverridesIt) {
  const AcDbObjectId id = addLabel();
  {
    Opened<GenerationProbeLabel> label(id);
    int fromDatabase = -1;
    RvDbLabelStyle* style = label->active(fromDatabase);
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(fromDatabase, 1);
    EXPECT_EQ(style->objectId(), styleId);
    style->close();
  }
  edit(id,
       [&](GenerationProbeLabel& label) { label.setComponentOverridenText(CString(u"ТЕКСТ.1"), CString(u"Иной")); });
  Opened<GenerationProbeLabel> label(id);
  int fromDatabase = -1;
  RvDbLabelStyle* copy = label->active(fromDatabase);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(fromDatabase, 0);
  EXPECT_TRUE(copy->objectId().isNull());
  auto* text = dynamic_cast<RvRsLabelEntityText*>(copy->layout().at(firstName));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->contents().value(), CString(u"Иной"));
  delete copy;
  // The stored style keeps its own text.
  Opened<RvDbLabelStyle> stored(styleId);
  auto* storedText = dynamic_cast<RvRsLabelEntityText*>(stored->layout().at(firstName));
  ASSERT_NE(storedText, nullptr);
  EXPECT_EQ(storedText->contents().value(), CString(u"Первый"));
}

TEST_F(LabelGenerationTest, OverridesAndErasuresReachOnlyTextsOfThoseNames) {
  ASSERT_EQ(firstName, CString(u"Текст.1"));
  struct Case {
    const char16_t* overridden;  // name given an override text "Иной", or null
    const char16_t* erased;      // name hidden, or null
    std::vector<std::u16string> texts;
    size_t lines;
  };
  const Case cases[] = {
      {u"Текст.2", nullptr, {u"Первый", u"Иной"}, 1},
      {nullptr, u"текст.1", {u"Второй"}, 1},
      // A line's name, or a name nobody holds, hides nothing.
      {nullptr, u"Отрезок.1", {u"Первый", u"Второй"}, 1},
      {nullptr, u"Нет такого", {u"Первый", u"Второй"}, 1},
      {u"Отрезок.1", nullptr, {u"Первый", u"Второй"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::u16string(c.overridden ? c.overridden : c.erased).size());
    const AcDbObjectId id = addLabel();
    edit(id, [&](GenerationProbeLabel& label) {
      if (c.overridden) label.setComponentOverridenText(CString(c.overridden), CString(u"Иной"));
      if (c.erased) label.componentErase(CString(c.erased));
    });
    const RvGiDisplayList list = drawLabel(id);
    EXPECT_EQ(drawnTexts(list), c.texts);
    EXPECT_EQ(countOfKind(list, RvGiPrimitive::kPolyline), c.lines);
  }
}

TEST_F(LabelGenerationTest, OnlyTheFirstTextOfTheLayoutIsMarkedFirst) {
  {
    Opened<RvDbLabelStyle> style(styleId, AcDb::kForWrite);
    auto* second = dynamic_cast<RvRsLabelEntityText*>(style->layout().at(secondName));
    ASSERT_NE(second, nullptr);
    second->setFirstText(true);
  }
  drawLabel(addLabel());
  Opened<RvDbLabelStyle> style(styleId);
  auto* first = dynamic_cast<RvRsLabelEntityText*>(style->layout().at(firstName));
  auto* second = dynamic_cast<RvRsLabelEntityText*>(style->layout().at(secondName));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(first->isFirstText());
  EXPECT_FALSE(second->isFirstText());
}

TEST_F(LabelGenerationTest, ADraggedLabelDrawsItsLeaderFromTheLocation) {
  const AcDbObjectId id = addLabel();
  edit(id, [](GenerationProbeLabel& label) {
    label.setDraggedPosition(false, AcGePoint2d(7, 4));
    label.setLeaderIndentVisible(RvSt::kElementHidden);
    label.setLeaderVisible(RvSt::kElementShown);
  });
  const RvGiDisplayList list = drawLabel(id);
  const RvGiPrimitive* leader = leaderEndingAt(list, AcGePoint3d(7, 4, 0));
  ASSERT_NE(leader, nullptr);
  // Both texts are stacked beside the dropped point, the first above the second.
  std::vector<const RvGiPrimitive*> texts;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].kind == RvGiPrimitive::kText) texts.push_back(&list[i]);
  }
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->text, u"Первый");
  EXPECT_EQ(texts[1]->text, u"Второй");
  EXPECT_GT(texts[0]->position.x, 7.0);
  EXPECT_GT(texts[0]->position.y, texts[1]->position.y);
}

TEST_F(LabelGenerationTest, AnEmptyTextDropsOutOfADraggedLabelWithItsMarker) {
  {
    Opened<RvDbLabelStyle> style(styleId, AcDb::kForWrite);
    auto* first = dynamic_cast<RvRsLabelEntityText*>(style->layout().at(firstName));
    ASSERT_NE(first, nullptr);
    first->contents() = CString();
  }
  const AcDbObjectId id = addLabel();
  edit(id, [](GenerationProbeLabel& label) {
    label.setDraggedPosition(false, AcGePoint2d(7, 4));
    label.setLeaderVisible(RvSt::kElementHidden);
  });
  const RvGiDisplayList list = drawLabel(id);
  std::vector<Adesk::LongPtr> textMarkers;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].kind == RvGiPrimitive::kText) textMarkers.push_back(list[i].traits.selectionMarker);
  }
  // The second text takes the first marker, as if the empty one were not in the style.
  EXPECT_EQ(drawnTexts(list), (std::vector<std::u16string>{u"Второй"}));
  EXPECT_EQ(textMarkers, (std::vector<Adesk::LongPtr>{1}));
}

TEST_F(LabelGenerationTest, ADraggedLabelOnAnOffLayerDrawsNothing) {
  const AcDbObjectId id = addLabel();
  const AcDbObjectId hidden = addLayer(u"Скрытый", true, false);
  edit(id, [&](GenerationProbeLabel& label) {
    label.setLayer(hidden);
    label.setDraggedPosition(false, AcGePoint2d(7, 4));
    label.setLeaderVisible(RvSt::kElementShown);
  });
  EXPECT_EQ(drawLabel(id).size(), 0u);
}

// The drawing of a label style and two labels on a line, one dragged, damaged one byte at a time behind
// its checksum: each change is refused, opened with a report of the damage, or opened as the same
// drawing whose picture holds numbers only.
TEST_F(LabelGenerationTest, EveryByteChangedInTheDrawingIsRefusedReportedOrAValueOnly) {
  addLabel();
  edit(addLabel(), [](GenerationProbeLabel& label) {
    label.setDraggedPosition(false, AcGePoint2d(6, 3));
    label.setLeaderVisible(RvSt::kElementShown);
  });
  const std::string file = rvdwg::fileOf(db);
  rvdamage::writeSeed("presentation_drawing", "labels.dwg", file);
  // The module's objects come last: the host's own are tried by the host's tests.
  rvdwg::expectNoSilentChangeFrom(file, u"RvDbLabelStyle", 7);
}

TEST_F(LabelGenerationTest, ComposedAndDraggedLabelsDrawTheSameAfterReopening) {
  const AcDbObjectId composed = addLabel();
  const AcDbObjectId dragged = addLabel();
  edit(dragged, [](GenerationProbeLabel& label) {
    label.setDraggedPosition(false, AcGePoint2d(6, 3));
    label.setLeaderVisible(RvSt::kElementShown);
  });
  const std::string composedBefore = rvgiToSvg(drawLabel(composed));
  const std::string draggedBefore = rvgiToSvg(drawLabel(dragged));
  const AcDbHandle composedHandle = composed.handle();
  const AcDbHandle draggedHandle = dragged.handle();
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("label-generation-reopen-" + std::to_string(::getpid()) + ".dwg");
  ASSERT_EQ(db.saveAs(file.u16string().c_str()), Acad::eOk);
  AcDbDatabase reopened(false, true);
  ASSERT_EQ(reopened.readDwgFile(file.u16string().c_str()), Acad::eOk);
  std::filesystem::remove(file);
  acdbHostApplicationServices()->setWorkingDatabase(&reopened);
  AcDbObjectId composedAgain, draggedAgain;
  ASSERT_EQ(reopened.getAcDbObjectId(composedAgain, false, composedHandle), Acad::eOk);
  ASSERT_EQ(reopened.getAcDbObjectId(draggedAgain, false, draggedHandle), Acad::eOk);
  EXPECT_EQ(rvgiToSvg(drawLabel(composedAgain)), composedBefore);
  EXPECT_EQ(rvgiToSvg(drawLabel(draggedAgain)), draggedBefore);
  acdbHostApplicationServices()->setWorkingDatabase(&db);
}
}  // namespace

namespace {
TEST_F(LabelGenerationTest, TheShelfRunsFromTheDroppedPointUnderTheTexts) {
  struct Case {
    RvSt::ElementVisibility visibility;
    bool styleShelf;
    bool drawn;
  };
  const Case cases[] = {
      {RvSt::kElementShown, false, true},
      {RvSt::kElementByStyle, true, true},
      {RvSt::kElementByStyle, false, false},
      {RvSt::kElementHidden, true, false},
  };
  for (const Case& c : cases) {
    {
      Opened<RvDbLabelStyle> style(styleId, AcDb::kForWrite);
      style->draggedState().leaderShelfVisibility() = c.styleShelf;
    }
    const AcDbObjectId id = addLabel();
    edit(id, [&](GenerationProbeLabel& label) {
      label.setDraggedPosition(false, AcGePoint2d(7, 4));
      label.setLeaderVisible(RvSt::kElementHidden);
      label.setLeaderShelfVisible(c.visibility);
    });
    const RvGiDisplayList list = drawLabel(id);
    bool shelf = false;
    for (size_t i = 0; i < list.size(); ++i) {
      const RvGiPrimitive& p = list[i];
      if (p.kind != RvGiPrimitive::kPolyline || p.points.size() != 2) continue;
      if (p.points[0].distanceTo(AcGePoint3d(7, 4, 0)) > kGenTol) continue;
      // Horizontal and to the right, past the texts' gap on both sides.
      EXPECT_NEAR(p.points[1].y, 4.0, kGenTol);
      EXPECT_GT(p.points[1].x, 7.0);
      shelf = true;
    }
    EXPECT_EQ(shelf, c.drawn) << static_cast<int>(c.visibility) << c.styleShelf;
  }
}
}  // namespace

namespace {
TEST_F(LabelGenerationTest, TheFrameOfADraggedLabelStartsAtTheDroppedPoint) {
  // One text, border gap 0.5, mid-block attachment, left justified: the text stands the gap right of
  // the point, the frame (the gap around the text block) begins at the point and is centred on it.
  {
    Opened<RvDbLabelStyle> style(styleId, AcDb::kForWrite);
    RvRsLabelDraggedState& state = style->draggedState();
    state.textHeight() = 3.0;
    state.borderGap() = 0.5;
    state.borderVisibility() = true;
    state.borderType() = 0u;
    state.maskVisibility() = false;
    state.leaderAttachment() = 2u;
    state.textJustification() = 0u;
    state.textUseAutoFlip() = false;
    state.leaderShelfVisibility() = false;
    style->layout().at(lineName)->draggedVisibility() = false;
  }
  const AcDbObjectId id = addLabel();
  edit(id, [&](GenerationProbeLabel& label) {
    label.componentErase(secondName);
    label.setDraggedPosition(false, AcGePoint2d(7, 4));
    label.setLeaderVisible(RvSt::kElementHidden);
  });
  const RvGiDisplayList list = drawLabel(id);
  const RvGiPrimitive* text = nullptr;
  double minX = 1e300, minY = 1e300, maxY = -1e300;
  for (size_t i = 0; i < list.size(); ++i) {
    const RvGiPrimitive& p = list[i];
    if (p.kind == RvGiPrimitive::kText) text = &p;
    if (p.kind != RvGiPrimitive::kPolyline && p.kind != RvGiPrimitive::kPolygon) continue;
    for (const AcGePoint3d& point : p.points) {
      minX = std::min(minX, point.x);
      minY = std::min(minY, point.y);
      maxY = std::max(maxY, point.y);
    }
  }
  ASSERT_NE(text, nullptr);
  EXPECT_NEAR(text->position.x, 7.5, kGenTol);
  EXPECT_NEAR(minX, 7.0, kGenTol);
  EXPECT_NEAR((minY + maxY) / 2.0, 4.0, kGenTol);
  EXPECT_GT(maxY - minY, 1.0);
}
}  // namespace

namespace {
TEST_F(LabelGenerationTest, ADraggedLabelDrawsOnItsOwnLayerWhenItsStyleSaysLayerZero) {
  const AcDbObjectId own = addLayer(u"Подписи участка");
  const AcDbObjectId styleLayer = addLayer(u"Слой стиля");
  struct Case {
    bool styleOnLayerZero;
    AcDbObjectId expected;
  };
  const Case cases[] = {{true, own}, {false, styleLayer}};
  for (const Case& c : cases) {
    {
      Opened<RvDbLabelStyle> style(styleId, AcDb::kForWrite);
      style->layout().layer() = c.styleOnLayerZero ? db.layerZero() : styleLayer;
    }
    const AcDbObjectId id = addLabel();
    edit(id, [&](GenerationProbeLabel& label) {
      label.setLayer(own);
      label.setDraggedPosition(false, AcGePoint2d(7, 4));
      label.setLeaderVisible(RvSt::kElementShown);
      label.setLeaderIndentVisible(RvSt::kElementHidden);
    });
    const RvGiDisplayList list = drawLabel(id);
    const RvGiPrimitive* leader = leaderEndingAt(list, AcGePoint3d(7, 4, 0));
    ASSERT_NE(leader, nullptr);
    EXPECT_EQ(leader->traits.layerId, c.expected);
  }
}
}  // namespace
