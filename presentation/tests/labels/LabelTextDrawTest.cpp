// The text component placed and drawn: insertion point from the anchor and the offsets, attachment
// mirrored for flipped labels and turned for plan-readable text, the points of its box, its width, the
// graph drawn reversed, and what reaches a world draw on visible and frozen layers.
#include <cmath>
#include <memory>

#include "LabelsTestSupport.h"
#include "RvGiWorldDraw.h"
#include "RvRsLabelEntityText.h"
#include "RvRsLabelLayout.h"
#include "dbents.h"
#include "acutads.h"
#include "dbmtext.h"
#include "dbpl.h"
#include "gitextstyle.h"
#include "rvobServices.h"
#include "rvtestfont.h"

namespace {
// Where the labelled object puts its anchors while a test runs: location 1 at (10, 5); others none.
int textDrawLocation(unsigned int number, AcGePoint2d& point, const RvRsLabelEntity*) {
  if (number != 1) return 0;
  point.set(10.0, 5.0);
  return 1;
}
AcGeVector2d& textDrawDirectionValue() {
  static AcGeVector2d direction(1.0, 0.0);
  return direction;
}
int textDrawDirection(AcGeVector2d& direction) {
  direction = textDrawDirectionValue();
  return 1;
}
bool& textDrawReversed() {
  static bool reversed = false;
  return reversed;
}
int textDrawReversedGraph(bool& reversed) {
  reversed = textDrawReversed();
  return 1;
}

// A layout without output scaling or plan-readable turning whose one text "АБВГ" stands at the
// object's location 1, middle centre, along the object's direction.
class LabelTextDrawTest : public rvlabelstest::WorkingDrawingTest {
protected:
  void SetUp() override {
    WorkingDrawingTest::SetUp();
    textDrawDirectionValue() = AcGeVector2d(1.0, 0.0);
    textDrawReversed() = false;
    layout.useScale() = false;
    layout.planReadableText() = false;
    RvStFeatureData& feature = layout.featureData();
    feature.setFeatureGetLocationFunc(&textDrawLocation);
    feature.setFeatureGetDirectionFunc(&textDrawDirection);
    feature.setFeatureGetIsGraphReversedFunc(&textDrawReversedGraph);
    feature.locationAppend(u"Точка", 1, true);
    text = new RvRsLabelEntityText(nullptr);
    ASSERT_TRUE(layout.append(text));
    text->contents() = CString(u"АБВГ");
    text->height() = 2.0;
    ASSERT_EQ(text->setAnchorEntity(u"<ОБЪЕКТ>"), 1);
  }
  void TearDown() override {
    textDrawDirectionValue() = AcGeVector2d(1.0, 0.0);
    textDrawReversed() = false;
    WorkingDrawingTest::TearDown();
  }
  std::unique_ptr<AcDbMText> entity() { return std::unique_ptr<AcDbMText>(AcDbMText::cast(text->acadEntity())); }

  RvRsLabelLayout layout{nullptr};
  RvRsLabelEntityText* text = nullptr;
};

void expectTextPoint(const AcGePoint2d& actual, double x, double y) {
  EXPECT_NEAR(actual.x, x, 1e-9);
  EXPECT_NEAR(actual.y, y, 1e-9);
}
}  // namespace

TEST_F(LabelTextDrawTest, OffsetsMoveAlongAndToTheLeftOfTheDirection) {
  const struct {
    AcGeVector2d direction;
    double offsetX, offsetY;
    int flipped;
    bool dragged;
    double x, y;
  } cases[] = {
      {AcGeVector2d(1, 0), 0, 0, 0, false, 10, 5}, {AcGeVector2d(1, 0), 2, 3, 0, false, 12, 8},
      {AcGeVector2d(1, 0), 2, 3, 1, false, 12, 2},  // flipped: to the right
      {AcGeVector2d(1, 0), 2, 3, 1, true, 13, 9},   // dragged by (1, 1): not flipped
      {AcGeVector2d(0, 4), 2, 3, 0, false, 7, 7},   // the direction is normalised
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    textDrawDirectionValue() = row.direction;
    text->offsetX() = row.offsetX;
    text->offsetY() = row.offsetY;
    layout.featureData().setIsFlipped(row.flipped);
    layout.featureData().setDraggedParams(row.dragged ? 1 : 0, AcGeVector2d(1.0, 1.0));
    expectTextPoint(text->acadTextPointLocation(), row.x, row.y);
  }
}

TEST_F(LabelTextDrawTest, OutputScaleMultipliesHeightAndOffsets) {
  ASSERT_TRUE(rvobSetOutputScale(2.0, &db));
  text->offsetX() = 1.0;
  text->offsetY() = 1.5;
  layout.useScale() = true;
  expectTextPoint(text->acadTextPointLocation(), 12.0, 8.0);
  EXPECT_DOUBLE_EQ(entity()->textHeight(), 4.0);
  layout.useScale() = false;
  expectTextPoint(text->acadTextPointLocation(), 11.0, 6.5);
  EXPECT_DOUBLE_EQ(entity()->textHeight(), 2.0);
  rvobSetOutputScale(1.0, &db);
}

TEST_F(LabelTextDrawTest, WithoutAPositionNothingIsBuilt) {
  text->anchorPoint() = 2u;  // a location the object does not give
  EXPECT_EQ(text->acadTextPointLocation(), RvRsLabelEntityText::kNoPoint);
  EXPECT_EQ(text->acadEntity(), nullptr);
  EXPECT_EQ(text->acadPointLocation(7), RvRsLabelEntityText::kNoPoint);
  // A text anchored to it has no position either.
  auto* tied = new RvRsLabelEntityText(nullptr);
  ASSERT_TRUE(layout.append(tied));
  ASSERT_EQ(tied->setAnchorEntity(text->name()), 1);
  EXPECT_EQ(tied->acadTextPointLocation(), RvRsLabelEntityText::kNoPoint);
  EXPECT_EQ(tied->acadEntity(), nullptr);
}

TEST_F(LabelTextDrawTest, EmptyTextBuildsNothingAndHasNoWidth) {
  text->contents() = CString(u"<[Нет]>");  // an unknown field
  layout.featureData().setFeatureGetValueFunc(nullptr);
  text->contents() = CString();
  EXPECT_EQ(text->acadEntity(), nullptr);
  EXPECT_EQ(text->acadEntityLocal(), nullptr);
  EXPECT_EQ(text->acadTextWidth(), 0.0);
}

TEST_F(LabelTextDrawTest, WidthIsTheTextMetricAtTheHeight) {
  // "АБВГ" as the font measures it at height 2.
  EXPECT_NEAR(text->acadTextWidth(), rvTestFontWidth(u"АБВГ", 2.0), 1e-9);
}

TEST_F(LabelTextDrawTest, BoxPointsLieOnTheTextBox) {
  const double w = rvTestFontWidth(u"АБВГ", 2.0);
  const double h = 2.0;
  // Middle centre: the insertion point (10, 5) is the box centre.
  const struct {
    Adesk::UInt8 code;
    double x, y;
  } cases[] = {{3, 10 - w / 2, 5 + h / 2},
               {4, 10, 5 + h / 2},
               {5, 10 + w / 2, 5 + h / 2},
               {6, 10 - w / 2, 5},
               {7, 10, 5},
               {8, 10 + w / 2, 5},
               {9, 10 - w / 2, 5 - h / 2},
               {10, 10, 5 - h / 2},
               {11, 10 + w / 2, 5 - h / 2},
               {2, 0, 0},
               {12, 0, 0},
               {0, 0, 0}};
  for (const auto& row : cases) {
    SCOPED_TRACE(static_cast<int>(row.code));
    expectTextPoint(text->acadPointLocation(row.code), row.x, row.y);
  }
}

TEST_F(LabelTextDrawTest, ATextAnchoredToATextStandsOnItsBoxPoint) {
  auto* tied = new RvRsLabelEntityText(nullptr);
  ASSERT_TRUE(layout.append(tied));
  ASSERT_EQ(tied->setAnchorEntity(text->name()), 1);
  ASSERT_EQ(tied->anchorPoint().value(), 3u);
  const double w = rvTestFontWidth(u"АБВГ", 2.0);
  expectTextPoint(tied->acadTextPointLocation(), 10 - w / 2, 6);
  textDrawDirectionValue() = AcGeVector2d(0.0, 1.0);
  tied->angle() = M_PI / 2;
  const AcGeVector2d direction = tied->acadDirection();
  EXPECT_NEAR(direction.x, -1.0, 1e-12);  // the anchor text's direction turned by the angle
  EXPECT_NEAR(direction.y, 0.0, 1e-12);
}

TEST_F(LabelTextDrawTest, FlippedLabelsMirrorTheAttachmentTopToBottom) {
  layout.featureData().setIsFlipped(1);
  const struct {
    unsigned attachment;
    int host;
  } cases[] = {{1, 8}, {5, 6}, {0, 7}, {8, 3}, {4, 5}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.attachment);
    text->attachment() = row.attachment;
    EXPECT_EQ(entity()->attachment(), row.host);
  }
  layout.featureData().setDraggedParams(1, AcGeVector2d());
  text->attachment() = 1u;
  EXPECT_EQ(entity()->attachment(), 2);
}

// An attachment setting outside the nine, as a damaged record carries it, leaves the text at the host's
// default attachment, top left; so does one the flip would carry outside them.
TEST_F(LabelTextDrawTest, AnAttachmentOutsideTheNineKeepsTheHostsDefault) {
  for (const unsigned attachment : {9u, 2147483647u, 4278190080u, 4294967295u}) {
    SCOPED_TRACE(attachment);
    text->attachment() = attachment;
    ASSERT_NE(entity(), nullptr);
    EXPECT_EQ(entity()->attachment(), AcDbMText::kTopLeft);
    layout.featureData().setIsFlipped(1);
    EXPECT_EQ(entity()->attachment(), AcDbMText::kTopLeft);
    layout.featureData().setIsFlipped(0);
  }
}

// A text reads from below or from the right: with the bias at 110 degrees, one pointing past it by up to half
// a turn (110 to 290 degrees: up and to the left, upside down, and down, read from the left) is turned round;
// one pointing at 291 degrees and on to 110, read from below or from the right, is kept. Texts pointing
// straight down and nearly down turn alike.
TEST_F(LabelTextDrawTest, PlanReadableTextTurnsABackwardText) {
  layout.planReadableText() = true;
  text->attachment() = 0u;  // top left, host 1
  const struct {
    double degrees;
    bool reversed;
  } cases[] = {{180, true}, {100, false}, {109, false}, {111, true},  {249, true}, {251, true}, {270, true},
               {265, true}, {289, true},  {291, false}, {330, false}, {0, false},  {90, false}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.degrees);
    const double angle = row.degrees * M_PI / 180.0;
    textDrawDirectionValue() = AcGeVector2d(std::cos(angle), std::sin(angle));
    const auto mtext = entity();
    ASSERT_NE(mtext, nullptr);
    const double sign = row.reversed ? -1.0 : 1.0;
    EXPECT_NEAR(mtext->direction().x, sign * std::cos(angle), 1e-9);
    EXPECT_NEAR(mtext->direction().y, sign * std::sin(angle), 1e-9);
    EXPECT_EQ(mtext->attachment(), row.reversed ? 9 : 1);
    EXPECT_EQ(mtext->normal(), AcGeVector3d::kZAxis);
  }
}

TEST_F(LabelTextDrawTest, PlanReadableFlipIsDecidedOncePerLabelState) {
  layout.planReadableText() = true;
  layout.planReadableFlip() = true;
  text->attachment() = 1u;  // top centre, host 2
  text->offsetY() = 1.0;
  textDrawDirectionValue() = AcGeVector2d(-1.0, 0.0);
  // Backwards: the label goes to the other side of its anchor and reads turned; the text is mirrored
  // top to bottom (8) and turned (2). Repeated calls agree and the feature's flag stays.
  for (int call = 0; call < 3; ++call) {
    SCOPED_TRACE(call);
    const auto mtext = entity();
    EXPECT_EQ(mtext->attachment(), 2);
    EXPECT_NEAR(mtext->location().x, 10.0, 1e-9);
    EXPECT_NEAR(mtext->location().y, 6.0, 1e-9);  // right of (-1, 0) is up
    EXPECT_EQ(layout.featureData().isFlipped(), 0);
  }
}

TEST_F(LabelTextDrawTest, AttachmentConversions) {
  EXPECT_EQ(RvRsLabelEntityText::convertAttachmentPointFromRvToAc(RvSt::kTextTopLeft), 1);
  EXPECT_EQ(RvRsLabelEntityText::convertAttachmentPointFromRvToAc(RvSt::kTextBottomRight), 9);
  const int turned[][2] = {{1, 9}, {2, 8}, {3, 7}, {4, 6}, {5, 5}, {6, 4}, {7, 3}, {8, 2}, {9, 1}, {0, 0}, {10, 10}};
  for (const auto& row : turned) EXPECT_EQ(RvRsLabelEntityText::convertAttachmentPointForReadable(row[0]), row[1]);
}

TEST_F(LabelTextDrawTest, AReversedGraphMirrorsLeftToRightAndMovesBackByTheOffset) {
  textDrawReversed() = true;
  text->attachment() = 0u;  // host 1
  text->offsetX() = 1.5;
  const auto mtext = entity();
  EXPECT_EQ(mtext->attachment(), 3);
  EXPECT_NEAR(mtext->location().x, 10.0 + 1.5 - 3.0, 1e-9);
  EXPECT_NEAR(mtext->location().y, 5.0, 1e-9);
  std::unique_ptr<AcDbMText> local(text->acadEntityLocal());
  EXPECT_EQ(local->attachment(), 3);
  EXPECT_NEAR(local->location().x, -3.0, 1e-9);
}

namespace {
// The entities a world draw captured; the caller owns them.
std::vector<std::unique_ptr<AcDbEntity>> capturedTextDraw(RvGiWorldDraw& draw) {
  AcArray<void*> entities;
  draw.entityArray(entities);
  std::vector<std::unique_ptr<AcDbEntity>> owned;
  for (void* entity : entities) owned.emplace_back(static_cast<AcDbEntity*>(entity));
  return owned;
}
}  // namespace

TEST_F(LabelTextDrawTest, DrawingPutsTheTextOnTheLabelledEntitysLayerOrTheLayoutsOwn) {
  const AcDbObjectId axis = addLayer(u"Ось");
  const AcDbObjectId labels = addLayer(u"Подписи");
  AcDbLine labelled(AcGePoint3d(0, 0, 0), AcGePoint3d(20, 0, 0));
  labelled.setDatabaseDefaults(&db);
  ASSERT_EQ(labelled.setLayer(axis), Acad::eOk);
  const struct {
    AcDbObjectId layoutLayer;
    AcDbObjectId drawnOn;
  } cases[] = {{layout.layer().value(), axis}, {labels, labels}};
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    layout.layer() = row.layoutLayer;
    RvGiWorldDraw draw;
    layout.drawLayout(&draw, &labelled);
    const auto drawn = capturedTextDraw(draw);
    ASSERT_EQ(drawn.size(), 1u);
    // The recording draw keeps the text as the one line it draws.
    const auto* line = AcDbText::cast(drawn[0].get());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->layerId(), row.drawnOn);
    ACHAR* string = line->textString();
    EXPECT_EQ(CString(string), CString(u"АБВГ"));
    acutDelString(string);
  }
}

TEST_F(LabelTextDrawTest, MaskAndBorderComeBeforeTheTextAndNothingOnAFrozenLayer) {
  const AcDbObjectId visible = addLayer(u"Видимый");
  const AcDbObjectId frozen = addLayer(u"Замороженный", false, true);
  const AcDbObjectId off = addLayer(u"Выключенный", true, false);
  AcDbLine labelled(AcGePoint3d(0, 0, 0), AcGePoint3d(20, 0, 0));
  labelled.setDatabaseDefaults(&db);
  text->maskVisibility() = true;
  text->maskWipeout() = false;
  text->borderVisibility() = true;
  const struct {
    AcDbObjectId layer;
    bool textVisible;
    bool frame;
    size_t count;
  } cases[] = {{visible, true, false, 3u},
               {visible, true, true, 1u},
               {frozen, true, false, 0u},
               {off, true, false, 0u},
               {visible, false, false, 0u}};
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    layout.layer() = row.layer;
    text->visibility() = row.textVisible;
    RvGiWorldDraw draw;
    text->drawEntity(&draw, &labelled, &labelled, row.frame);
    const auto drawn = capturedTextDraw(draw);
    ASSERT_EQ(drawn.size(), row.count);
    if (row.count > 0) { EXPECT_NE(AcDbText::cast(drawn.back().get()), nullptr); }
  }
}

namespace {
// A shelf from (0, 0) to (10, 0) along X whose texts read backwards when it is turned.
class TextDrawShelf : public RvRsLabelEntity {
public:
  explicit TextDrawShelf(int flipped) : mFlipped(flipped) {}
  RvSt::LabelEntityType type() const override { return RvSt::kLabelEntityLeader; }
  RvRsLabelEntity* clone() const override { return new TextDrawShelf(*this); }
  int isAnchor(const CString&) const override { return 0; }
  void removeAnchor(const CString&) override {}
  int checkAnchor(const CString&) const override { return 1; }
  AcGePoint2d acadPointLocation(Adesk::UInt8 code) const override {
    return code == 0 ? AcGePoint2d(0, 0) : code == 2 ? AcGePoint2d(10, 0) : AcGePoint2d(5, 0);
  }
  void drawEntity(AcGiWorldDraw*, AcDbEntity*, AcDbEntity*, bool) const override {}
  int needFlipText() const override { return mFlipped; }

private:
  int mFlipped;
};
}  // namespace

TEST_F(LabelTextDrawTest, AShelfTurnedBackwardsSwapsItsEndsAndMirrorsLeftToRight) {
  const struct {
    int flipped;
    double x;
    int host;
  } cases[] = {{0, 0.0, 1}, {1, 10.0, 3}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.flipped);
    RvRsLabelLayout shelfLayout(nullptr);
    shelfLayout.useScale() = false;
    shelfLayout.planReadableText() = false;
    ASSERT_TRUE(shelfLayout.append(new TextDrawShelf(row.flipped)));
    auto* onShelf = new RvRsLabelEntityText(nullptr);
    ASSERT_TRUE(shelfLayout.append(onShelf));
    onShelf->anchorPoint() = 0u;  // the shelf's start
    ASSERT_EQ(onShelf->setAnchorEntity(shelfLayout.at(0)->name()), 1);
    EXPECT_EQ(onShelf->anchorPoint().value(), 0u);
    onShelf->attachment() = 0u;  // top left, host 1
    expectTextPoint(onShelf->acadTextPointLocation(), row.x, 0.0);
    std::unique_ptr<AcDbMText> mtext(AcDbMText::cast(onShelf->acadEntity()));
    ASSERT_NE(mtext, nullptr);
    EXPECT_EQ(mtext->attachment(), row.host);
  }
}

TEST_F(LabelTextDrawTest, LayoutHandsOutTheEntitiesItsComponentsBuild) {
  auto* placed = new RvRsLabelEntityText(nullptr);
  ASSERT_TRUE(layout.append(placed));
  placed->anchorPoint() = 2u;  // no position: nothing built
  AcArray<AcDbEntity*> entities;
  EXPECT_EQ(layout.getAcadEntities(entities), 0);
  ASSERT_EQ(entities.length(), 1);
  EXPECT_NE(AcDbMText::cast(entities[0]), nullptr);
  for (AcDbEntity* entity : entities) delete entity;
}

namespace {
// The texts a world draw captured, in drawing order, and the rest apart.
struct CapturedCurveText {
  std::vector<std::unique_ptr<AcDbEntity>> all;
  std::vector<const AcDbText*> characters;
  std::vector<const AcDbPolyline*> outlines;
};
CapturedCurveText captureCurveText(RvGiWorldDraw& draw) {
  CapturedCurveText captured;
  captured.all = capturedTextDraw(draw);
  for (const auto& entity : captured.all) {
    if (const auto* text = AcDbText::cast(entity.get())) captured.characters.push_back(text);
    if (const auto* outline = AcDbPolyline::cast(entity.get())) captured.outlines.push_back(outline);
  }
  return captured;
}
}  // namespace

TEST_F(LabelTextDrawTest, CurvedTextFollowsALineCharacterByCharacter) {
  // The anchor (10, 5) is 5 to the left of the line; the middle-centre text's baseline lies one half
  // height (1) below the anchor nudged 0.01 off, and its run, as wide as the font measures "АБВГ", starts
  // half of that before it, each character after the ones before it.
  layout.setAllowCurvedText(true);
  text->allowCurvedText() = true;
  AcDbLine labelled(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
  labelled.setDatabaseDefaults(&db);
  RvGiWorldDraw draw;
  text->drawEntity(&draw, &labelled, &labelled, false);
  const CapturedCurveText captured = captureCurveText(draw);
  ASSERT_EQ(captured.characters.size(), 4u);
  const char16_t* letters[] = {u"А", u"Б", u"В", u"Г"};
  double before = 0.0;  // the width of the characters before
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const AcDbText* character = captured.characters[i];
    EXPECT_EQ(CString(character->textStringConst()), CString(letters[i]));
    EXPECT_NEAR(character->position().x, 10.0 - rvTestFontWidth(u"АБВГ", 2.0) / 2 + before, 1e-6);
    before += rvTestFontWidth(letters[i], 2.0);
    EXPECT_NEAR(character->position().y, 4.01, 1e-6);
    EXPECT_NEAR(character->rotation(), 0.0, 1e-9);
  }
  // A text that is not curved is drawn as one line.
  text->allowCurvedText() = false;
  RvGiWorldDraw straight;
  text->drawEntity(&straight, &labelled, &labelled, false);
  EXPECT_EQ(captureCurveText(straight).characters.size(), 1u);
}

TEST_F(LabelTextDrawTest, CurvedTextOnAnArcReadsLeftToRightAgainstTheArc) {
  // A counter-clockwise half circle about (10, -5) of radius 10: at its top (10, 5) it runs to -X, the
  // text reads +X. The baseline is the circle of radius 10 - 0.99 = 9.01; the first character stands
  // half the text's width along it before the top, the last one the width of the three before it later.
  layout.setAllowCurvedText(true);
  text->allowCurvedText() = true;
  AcDbArc labelled(AcGePoint3d(10, -5, 0), 10.0, 0.0, M_PI);
  labelled.setDatabaseDefaults(&db);
  RvGiWorldDraw draw;
  text->drawEntity(&draw, &labelled, &labelled, false);
  const CapturedCurveText captured = captureCurveText(draw);
  ASSERT_EQ(captured.characters.size(), 4u);
  const double radius = 9.01;
  const double half = rvTestFontWidth(u"АБВГ", 2.0) / 2;
  const double firstAngle = M_PI / 2 + half / radius;
  const double lastAngle = M_PI / 2 - (rvTestFontWidth(u"АБВ", 2.0) - half) / radius;
  const AcDbText* first = captured.characters.front();
  const AcDbText* last = captured.characters.back();
  // Stepping along the arc in chords of half a height keeps within a few hundredths.
  EXPECT_NEAR(first->position().x, 10 + radius * std::cos(firstAngle), 0.05);
  EXPECT_NEAR(first->position().y, -5 + radius * std::sin(firstAngle), 0.05);
  EXPECT_NEAR(last->position().x, 10 + radius * std::cos(lastAngle), 0.05);
  EXPECT_NEAR(last->position().y, -5 + radius * std::sin(lastAngle), 0.05);
  // Each character is turned with the arc: its direction is the clockwise tangent.
  EXPECT_NEAR(first->rotation(), firstAngle - M_PI / 2, 0.01);
  for (const AcDbText* character : captured.characters) {
    const double distance = (character->position() - AcGePoint3d(10, -5, 0)).length();
    EXPECT_NEAR(distance, radius, 1e-6);
  }
}

TEST_F(LabelTextDrawTest, FrameAlongACurveSpansTheTextAndTheMargin) {
  layout.setAllowCurvedText(true);
  text->allowCurvedText() = true;
  text->borderVisibility() = true;
  text->borderGap() = 0.1;
  const double half = rvTestFontWidth(u"АБВГ", 2.0) / 2;  // the text's half width about the anchor 10
  AcDbLine labelled(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
  labelled.setDatabaseDefaults(&db);
  const struct {
    unsigned shape;
    double left, right;
  } cases[] = {{0, 10 - half - 0.1, 10 + half + 0.1},
               {1, 10 - half - 0.1 - 1.1, 10 + half + 0.1 + 1.1}};  // round ends: half the frame height beyond
  for (const auto& row : cases) {
    SCOPED_TRACE(row.shape);
    text->borderType() = row.shape;
    RvGiWorldDraw draw;
    text->drawEntity(&draw, &labelled, &labelled, false);
    const CapturedCurveText captured = captureCurveText(draw);
    ASSERT_EQ(captured.outlines.size(), 1u);
    AcDbExtents extents;
    ASSERT_EQ(captured.outlines[0]->getGeomExtents(extents), Acad::eOk);
    // From the margin below the baseline 4.01 to the margin above the top 6.01.
    EXPECT_NEAR(extents.minPoint().x, row.left, 1e-3);
    EXPECT_NEAR(extents.maxPoint().x, row.right, 1e-3);
    EXPECT_NEAR(extents.minPoint().y, 3.91, 1e-6);
    EXPECT_NEAR(extents.maxPoint().y, 6.11, 1e-6);
    EXPECT_EQ(captured.characters.size(), 4u);
  }
}

TEST_F(LabelTextDrawTest, TextsAnchoredToEachOtherByDamagedDataHaveNoPosition) {
  auto* other = new RvRsLabelEntityText(nullptr);
  ASSERT_TRUE(layout.append(other));
  // As a damaged record could leave them: each anchored to the other.
  text->anchorEntity() = other->name();
  other->anchorEntity() = text->name();
  EXPECT_EQ(text->acadTextPointLocation(), RvRsLabelEntityText::kNoPoint);
  EXPECT_EQ(other->acadEntity(), nullptr);
  EXPECT_EQ(text->acadPointLocation(7), RvRsLabelEntityText::kNoPoint);
}
