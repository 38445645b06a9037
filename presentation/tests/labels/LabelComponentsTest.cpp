// Line, block and leader components of a label: positions from anchors, offsets, reversal, rotation
// and drag, anchoring and loops, scales from heights and station data, copies, the leader's shelf and
// flip, drawing on the label's layer, and filing at each version with damaged bytes.
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "LabelsTestSupport.h"
#include "RvDbLabelStyle.h"
#include "RvRsLabelEntityBlock.h"
#include "RvRsLabelEntityLeader.h"
#include "RvRsLabelEntityLine.h"
#include "RvRsLabelEntityText.h"
#include "RvRsLabelLayout.h"
#include "afxdisp.h"
#include "dbents.h"
#include "girecord.h"
#include "rvdamage.h"
#include "rvobServices.h"

using rvlabelstest::readRecord;
using rvlabelstest::recordBytes;

namespace {
constexpr double kPieceTol = 1e-9;
constexpr double kPiecePi = 3.141592653589793;
// The coordinate that components give for a position they cannot work out. It is compared exactly
// and without the tolerance, so it has to equal the components' own value to the last bit.
constexpr double kPieceNoValue = -1e20;

// What the labelled object publishes while a test runs.
struct PieceWorld {
  // Keyed by location number. A number that is absent stands for an object without that location,
  // which is how tests make a component lose its position.
  std::map<unsigned, AcGePoint2d> locations;
  AcGeVector2d direction{1.0, 0.0};
  bool reversed = false;
  std::map<std::u16string, double> doubles;
  std::map<std::u16string, long> integers;
};
// The feature data takes plain function pointers, which cannot carry state, so the callbacks below
// read this one global. Tests change it between calls and see the effect at once. The fixture
// resets it before and after each test so that no values leak into the next one.
PieceWorld gPieceWorld;

// Answers 1 and fills the point when the number is known. Otherwise it answers 0 and leaves the
// point untouched, so the caller has to go by the return value.
int pieceLocation(unsigned int number, AcGePoint2d& point, const RvRsLabelEntity*) {
  const auto found = gPieceWorld.locations.find(number);
  if (found == gPieceWorld.locations.end()) return 0;
  point = found->second;
  return 1;
}
int pieceDirection(AcGeVector2d& direction, unsigned int) {
  direction = gPieceWorld.direction;
  return 1;
}
int pieceReversed(bool& reversed) {
  reversed = gPieceWorld.reversed;
  return 1;
}
// The caller names the type it wants, and only the map of that type is searched, so one name can
// hold a double and an integer at once. Testing with count first keeps the lookup by brackets from
// inserting a zero entry for an unknown name.
int pieceStation(const CString& name, RvSt::ValueType kind, COleVariant& value) {
  const std::u16string key(name.GetString());
  if (kind == RvSt::kValueDouble && gPieceWorld.doubles.count(key)) {
    value = COleVariant(gPieceWorld.doubles[key]);
    return 1;
  }
  if (kind == RvSt::kValueInteger && gPieceWorld.integers.count(key)) {
    // A long can be wider than the 32-bit LONG that the variant holds, and the cast also settles
    // which constructor is meant. The largest value used here, 2000000000, still fits.
    value = COleVariant(static_cast<LONG>(gPieceWorld.integers[key]));
    return 1;
  }
  return 0;
}

// A text-like component for the tests: tied to one name, of a given width.
class ShelfTextProbe : public RvRsLabelEntity {
public:
  // The width is given and not measured from a font, so the shelf lengths that a leader derives
  // from its tied texts can be stated exactly.
  ShelfTextProbe(const CString& anchor, double width) : mAnchor(anchor), mWidth(width) {}
  RvSt::LabelEntityType type() const override { return RvSt::kLabelEntityText; }
  RvRsLabelEntity* clone() const override { return new ShelfTextProbe(*this); }
  int isAnchor(const CString& name) const override { return mAnchor == name ? 1 : 0; }
  void removeAnchor(const CString& name) override {
    if (mAnchor == name) mAnchor = kRvLabelObjectAnchor;
  }
  // Answers 0 when tying the named component to this one would close a loop, and 1 otherwise, by
  // following anchors upwards. For a text tied to a second text that is tied to a leader, the
  // leader's name is not found at the first step but is at the second, giving 0. An anchor that is
  // no component, such as the labelled object, ends the walk with 1. Probes must not be tied in a
  // circle, as the walk has no other end.
  int checkAnchor(const CString& name) const override {
    if (mAnchor == name) return 0;
    const RvRsLabelEntity* next = ownerLayout() ? ownerLayout()->at(mAnchor) : nullptr;
    return next ? next->checkAnchor(name) : 1;
  }
  AcGePoint2d acadPointLocation(Adesk::UInt8) const override { return AcGePoint2d(0.0, 0.0); }
  void drawEntity(AcGiWorldDraw*, AcDbEntity*, AcDbEntity*, bool) const override {}
  double acadTextWidth() const override { return mWidth; }

  CString mAnchor;
  double mWidth;
};

// Exposes the common fields' writer so that older records can be built by hand.
class BlockRecordWriter : public RvRsLabelEntityBlock {
public:
  // The qualified call goes past the block's own override, so just the fields shared by the
  // component kinds are written. A test can then add a version number and the settings of its
  // choice behind them.
  Acad::ErrorStatus writeCommon(AcDbDwgFiler* filer) const { return RvRsLabelEntity::dwgOutFields(filer); }
};

void expectComponentPoint(const AcGePoint2d& actual, double x, double y) {
  EXPECT_NEAR(actual.x, x, kPieceTol);
  EXPECT_NEAR(actual.y, y, kPieceTol);
}
void expectNoValue(const AcGePoint2d& actual) {
  EXPECT_EQ(actual.x, kPieceNoValue);
  EXPECT_EQ(actual.y, kPieceNoValue);
}

// Base of the component tests. The style owns the layout, the layout owns the components appended
// to it, and the layout's feature data asks the callbacks above for locations, directions and
// station data. Tests keep raw pointers to components, which stay valid while the component is in
// the layout.
class LabelPieceTest : public rvlabelstest::WorkingDrawingTest {
protected:
  void SetUp() override {
    // The base must run first: it makes db the working drawing, and the style created next takes
    // its layer and text style from there.
    WorkingDrawingTest::SetUp();
    // Made while the fixture's drawing is the working one: its layer zero and text style.
    style = std::make_unique<RvDbLabelStyle>();
    gPieceWorld = PieceWorld();
    // Location 0 at (10, 5) is where a newly added component is anchored, so most of the expected
    // positions below are this point plus a length or an offset.
    gPieceWorld.locations[0] = AcGePoint2d(10, 5);
    // With the scale off, lengths are plain drawing units. Tests of the output scale switch it on
    // themselves.
    layout().useScale() = false;
    RvStFeatureData& feature = layout().featureData();
    feature.locationAppend(u"Точка", 0, true);
    feature.setFeatureGetLocationFunc(&pieceLocation);
    feature.setFeatureGetDirectionOnLocationFunc(&pieceDirection);
    feature.setFeatureGetIsGraphReversedFunc(&pieceReversed);
    feature.setFeatureGetStationDataFunc(&pieceStation);
  }
  void TearDown() override {
    // The output scale is stored for the drawing, so it is put back while db is still set up,
    // before the base takes the fixture down.
    rvobSetOutputScale(1.0, &db);
    gPieceWorld = PieceWorld();
    WorkingDrawingTest::TearDown();
  }
  RvRsLabelLayout& layout() { return style->layout(); }

  // Creates a component, names it if a name is given, and hands it to the layout. The unique_ptr
  // holds it until append has taken it over; release then gives up ownership, and the returned
  // pointer must not be deleted by the test.
  template <class Piece>
  Piece* add(const CString& name = CString()) {
    auto piece = std::make_unique<Piece>(nullptr);
    if (!name.IsEmpty()) { EXPECT_EQ(piece->setName(name), 1); }
    EXPECT_TRUE(layout().append(piece.get()));
    return piece.release();
  }
  // Does for a probe text what add does for the real kinds, with the same ownership. The anchor
  // goes straight into the probe and is not checked for existence or loops, so the component it
  // names should be added first.
  ShelfTextProbe* addText(const CString& name, const CString& anchor, double width) {
    auto text = std::make_unique<ShelfTextProbe>(anchor, width);
    EXPECT_EQ(text->setName(name), 1);
    EXPECT_TRUE(layout().append(text.get()));
    return text.release();
  }

  // A block whose one line runs between the two points.
  AcDbObjectId addLineBlock(const ACHAR* name, const AcGePoint3d& from, const AcGePoint3d& to) {
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbBlockTableRecord;
    // The record joins the table before the line is appended, since an entity gets its id from the
    // drawing that its block belongs to. All three objects are closed at the end because an object
    // left open for write could not be opened again when the block is measured or drawn.
    record->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    auto* line = new AcDbLine(from, to);
    AcDbObjectId lineId;
    EXPECT_EQ(record->appendAcDbEntity(lineId, line), Acad::eOk);
    line->close();
    record->close();
    table->close();
    return id;
  }

  // The entity being labelled: a line on a layer of its own.
  AcDbObjectId addLabelledLine(const AcDbObjectId& layer) {
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(20, 0, 0));
    line->setLayer(layer);
    return appendEntity(db, line);
  }

  // Draws one component for the labelled entity into a fresh list.
  RvGiDisplayList drawnPiece(const RvRsLabelEntity& piece, const AcDbObjectId& labelled) {
    // The labelled line is passed for both entity arguments, as for an entity that draws its own
    // label. It stays open until drawing has finished, because its layer is needed when the
    // layout's layer is zero. The list is returned by value and outlives the recording context.
    RvGiDisplayList list;
    RvGiRecordingContext ctx(list);
    Opened<AcDbEntity> entity(labelled);
    piece.drawEntity(ctx.worldDraw(), entity.object, entity.object, false);
    return list;
  }

  std::unique_ptr<RvDbLabelStyle> style;
};

// ---- line ----

TEST_F(LabelPieceTest, LineFromTheObjectFollowsTheReferenceDirection) {
  // A new line has length 1 and angle 0, so from (10, 5) along the direction (1, 0) it ends at
  // (11, 5), with its middle at (10.5, 5).
  auto* line = add<RvRsLabelEntityLine>();
  expectComponentPoint(line->acadStartPointLocation(), 10, 5);
  expectComponentPoint(line->acadEndPointLocation(), 11, 5);
  expectComponentPoint(line->acadMiddlePointLocation(), 10.5, 5);
  // Adding the vector to the origin turns the direction into a point, so the same tolerance check
  // serves for both.
  expectComponentPoint(AcGePoint2d::kOrigin + line->acadDirection(), 1, 0);
  // The angle is counted from the reference direction. A quarter turn from (1, 0) points up and
  // moves the end to (10, 6), while the start stays at the anchor.
  line->angle() = kPiecePi / 2;
  expectComponentPoint(line->acadEndPointLocation(), 10, 6);
}

// A reversed graph turns the direction and the X offset round but leaves the Y offset as it is.
// With an X offset of 2 the start is 10 - 2 = 8 and the end 8 - 1 = 7; with a Y offset of 2 the
// line still rises to 7, running from x = 10 to x = 9.
TEST_F(LabelPieceTest, LineOffsetsAndReversedGraph) {
  struct Case {
    bool reversed;
    double x, y;
    AcGePoint2d start, end;
  } const cases[] = {
      {true, 0, 0, {10, 5}, {9, 5}},   {true, 2, 0, {8, 5}, {7, 5}},    {true, 0, 2, {10, 7}, {9, 7}},
      {false, 2, 0, {12, 5}, {13, 5}}, {false, 0, 2, {10, 7}, {11, 7}},
  };
  auto* line = add<RvRsLabelEntityLine>();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.reversed << " " << c.x << " " << c.y);
    gPieceWorld.reversed = c.reversed;
    line->startPointXOffset() = c.x;
    line->startPointYOffset() = c.y;
    expectComponentPoint(line->acadStartPointLocation(), c.start.x, c.start.y);
    expectComponentPoint(line->acadEndPointLocation(), c.end.x, c.end.y);
  }
}

// A length of 4 at the output scale 0.5 gives 4 units and an end at 14 while the layout ignores
// the scale, and 2 units and an end at 12 once it uses it. The end is worked out at each call, so
// changing the layout is enough.
TEST_F(LabelPieceTest, LineLengthTakesTheOutputScaleOnlyWithUseScale) {
  ASSERT_TRUE(rvobSetOutputScale(0.5, &db));
  auto* line = add<RvRsLabelEntityLine>();
  line->length() = 4.0;
  expectComponentPoint(line->acadEndPointLocation(), 14, 5);
  layout().useScale() = true;
  expectComponentPoint(line->acadEndPointLocation(), 12, 5);
}

TEST_F(LabelPieceTest, DragAndRotationApplyOnlyWhenDrawnAsComposed) {
  auto* line = add<RvRsLabelEntityLine>();
  // The label is now both dragged and rotated, but the style does not draw dragged text as
  // composed, so the next two checks expect neither to have an effect.
  layout().featureData().setDraggedParams(1, AcGeVector2d(1, 1));
  layout().featureData().setRotation(kPiecePi / 2);
  expectComponentPoint(line->acadStartPointLocation(), 10, 5);
  expectComponentPoint(line->acadEndPointLocation(), 11, 5);
  // Now both apply: the drag moves the start from (10, 5) to (11, 6), and the quarter turn sends
  // the unit length upwards to (11, 7).
  style->draggedState().textDrawAsComposed() = true;
  expectComponentPoint(line->acadStartPointLocation(), 11, 6);
  expectComponentPoint(line->acadEndPointLocation(), 11, 7);
  // Not dragged: the rotation applies, the offset does not.
  layout().featureData().resetDraggedParams();
  // Without a drag the composed switch has no say. It is turned off here to show that the rotation
  // alone still moves the end to (10, 6).
  style->draggedState().textDrawAsComposed() = false;
  expectComponentPoint(line->acadEndPointLocation(), 10, 6);
}

TEST_F(LabelPieceTest, RotationIsCarriedOnceAlongAChainOfLines) {
  auto* first = add<RvRsLabelEntityLine>(u"Первая");
  auto* second = add<RvRsLabelEntityLine>(u"Вторая");
  ASSERT_EQ(second->setStartPointAnchorEntity(u"Первая"), 1);
  // Tying a line to another line selects point 0, its start, so the end has to be chosen after the
  // anchor is set and not before.
  second->startPointAnchorPoint() = RvRsLabelEntityLine::kEndPoint;
  layout().featureData().setRotation(kPiecePi / 2);
  expectComponentPoint(AcGePoint2d::kOrigin + first->acadDirection(), 0, 1);
  expectComponentPoint(second->acadStartPointLocation(), 10, 6);
  // The second line takes its direction from the first, which is already rotated. Adding the
  // label's rotation again would turn it to (-1, 0) and put this end at (9, 6) in place of (10,
  // 7).
  expectComponentPoint(second->acadEndPointLocation(), 10, 7);
}

TEST_F(LabelPieceTest, LineWithoutLocationHasNoPositionAndIsNotDrawn) {
  auto* line = add<RvRsLabelEntityLine>();
  // The object publishes no location 7. The lack of a start must carry through to the middle and
  // the end, suppress the entity and draw nothing, since arithmetic on -1e20 would give a line far
  // outside the drawing.
  line->startPointAnchorPoint() = 7u;
  expectNoValue(line->acadStartPointLocation());
  expectNoValue(line->acadMiddlePointLocation());
  expectNoValue(line->acadEndPointLocation());
  EXPECT_EQ(line->acadEntity(), nullptr);
  const AcDbObjectId labelled = addLabelledLine(addLayer(u"Оси"));
  EXPECT_EQ(drawnPiece(*line, labelled).size(), 0u);
  expectNoValue(line->acadPointLocation(5));
}

// Point codes mean different things for different kinds, so tying to another component replaces
// the old code with one that is valid for the new anchor: 3 for a text, 12 for a block, 0 for a
// line and 5 for a leader.
TEST_F(LabelPieceTest, AnchoringSetsTheFirstPointOfTheKind) {
  add<RvRsLabelEntityLine>(u"Отрезок");
  add<RvRsLabelEntityBlock>(u"Знак");
  add<RvRsLabelEntityLeader>(u"Выноска");
  addText(u"Надпись", kRvLabelObjectAnchor, 1.0);
  auto* line = add<RvRsLabelEntityLine>(u"Проба");
  struct Case {
    const ACHAR* anchor;
    unsigned expected;
  } const cases[] = {{u"Надпись", 3}, {u"Знак", 12}, {u"Отрезок", 0}, {u"Выноска", 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    line->startPointAnchorPoint() = 5u;
    ASSERT_EQ(line->setStartPointAnchorEntity(c.anchor), 1);
    EXPECT_EQ(line->startPointAnchorEntity().value(), CString(c.anchor));
    EXPECT_EQ(line->startPointAnchorPoint().value(), c.expected);
  }
  // An unknown name and the line's own name are both refused with 0. The anchor then keeps the
  // last accepted value, the leader set in the final pass of the loop.
  EXPECT_EQ(line->setStartPointAnchorEntity(u"Нет такого"), 0);
  EXPECT_EQ(line->setStartPointAnchorEntity(u"Проба"), 0);
  EXPECT_EQ(line->startPointAnchorEntity().value(), CString(u"Выноска"));
}

TEST_F(LabelPieceTest, AnchorLoopsAreRefused) {
  auto* a = add<RvRsLabelEntityLine>(u"А");
  auto* b = add<RvRsLabelEntityLine>(u"Б");
  auto* c = add<RvRsLabelEntityBlock>(u"В");
  // With the second line tied to the first, tying the first to the second would close a loop. The
  // setter answers 0 and leaves the anchor on the labelled object, so a refused call has no
  // half-finished effect.
  ASSERT_EQ(b->setStartPointAnchorEntity(u"А"), 1);
  EXPECT_EQ(a->setStartPointAnchorEntity(u"Б"), 0);
  EXPECT_EQ(a->startPointAnchorEntity().value(), CString(kRvLabelObjectAnchor));
  // Through a longer chain, and through an end anchor.
  ASSERT_EQ(c->setAnchorEntity(u"Б"), 1);
  // The block hangs on the second line, which hangs on the first, so tying the first line's end to
  // the block would lead back to the first line. Both ends of a line have to take part in the
  // check, as either one can close the circle.
  EXPECT_EQ(a->setEndPointAnchorEntity(u"В"), 0);
  EXPECT_EQ(a->endPointAnchorEntity().value(), CString(kRvLabelObjectAnchor));
}

// A loop that a damaged record may hold (the reader takes anchors as stored) ends the resolution: no
// position, no direction, new ties into it refused, and drawing returns.
TEST_F(LabelPieceTest, StoredAnchorLoopsLeaveNoPositionAndDoNotHang) {
  auto* a = add<RvRsLabelEntityLine>(u"А");
  auto* b = add<RvRsLabelEntityLine>(u"Б");
  auto* c = add<RvRsLabelEntityBlock>(u"В");
  // Assigning to the property itself goes round the check made by the setter. This is how a test
  // builds the loop that the setter would have refused.
  a->startPointAnchorEntity() = CString(u"Б");
  b->startPointAnchorEntity() = CString(u"А");
  // The block is not part of the circle, yet the tie is refused because the walk from the first
  // line comes to no end at the object. The same anchor is then forced in through the property.
  ASSERT_EQ(c->setAnchorEntity(u"А"), 0);
  c->anchorEntity() = CString(u"А");
  // The block is given a usable point code and a real definition, so the loop is the one reason
  // left for it to have no position and draw nothing.
  c->anchorPoint() = 0u;
  c->block() = addLineBlock(u"Петля", AcGePoint3d(0, 0, 0), AcGePoint3d(0, 2, 0));
  expectNoValue(a->acadStartPointLocation());
  expectNoValue(b->acadEndPointLocation());
  expectNoValue(c->acadPointInsertion());
  EXPECT_EQ(a->acadEntity(), nullptr);
  const AcGeVector2d direction = a->acadDirection();
  // No particular direction is promised for a loop, just finite numbers, so that later arithmetic
  // does not spread a NaN.
  EXPECT_TRUE(std::isfinite(direction.x) && std::isfinite(direction.y));
  const AcDbObjectId labelled = addLabelledLine(addLayer(u"Петля"));
  for (const RvRsLabelEntity* piece :
       {static_cast<const RvRsLabelEntity*>(a), static_cast<const RvRsLabelEntity*>(c)}) {
    EXPECT_EQ(drawnPiece(*piece, labelled).size(), 0u);
  }
}

TEST_F(LabelPieceTest, RemovingAnAnchorReturnsBothEndsToTheObject) {
  layout().featureData().removeAll();
  // The object's first location now has the number 4 and not 0. That tells a real lookup of the
  // first location apart from a reset of the point code to zero.
  layout().featureData().locationAppend(u"Начало", 4, true);
  add<RvRsLabelEntityLine>(u"Основа");
  auto* line = add<RvRsLabelEntityLine>(u"Ветвь");
  auto* block = add<RvRsLabelEntityBlock>(u"Знак");
  ASSERT_EQ(line->setStartPointAnchorEntity(u"Основа"), 1);
  ASSERT_EQ(line->setEndPointAnchorEntity(u"Основа"), 1);
  ASSERT_EQ(block->setAnchorEntity(u"Основа"), 1);
  line->endPointAnchorPoint() = 2u;
  // Index 0 is the base line, which was appended first. Removing it makes the layout release the
  // anchors that name it, while the pointers to the other two components stay valid.
  ASSERT_TRUE(layout().removeAt(0));
  EXPECT_EQ(line->startPointAnchorEntity().value(), CString(kRvLabelObjectAnchor));
  EXPECT_EQ(line->endPointAnchorEntity().value(), CString(kRvLabelObjectAnchor));
  EXPECT_EQ(line->startPointAnchorPoint().value(), 4u);
  EXPECT_EQ(line->endPointAnchorPoint().value(), 4u);
  EXPECT_EQ(block->anchorEntity().value(), CString(kRvLabelObjectAnchor));
  EXPECT_EQ(block->anchorPoint().value(), 4u);
}

// A new layout is on layer zero, which stands for the layer of the labelled entity, so the line is
// drawn on that entity's layer. With length 3 it runs from x = 10 to x = 13.
TEST_F(LabelPieceTest, LineIsDrawnOnTheLabelledLayerForLayerZero) {
  const AcDbObjectId axes = addLayer(u"Оси");
  const AcDbObjectId labelled = addLabelledLine(axes);
  auto* line = add<RvRsLabelEntityLine>();
  line->length() = 3.0;
  const RvGiDisplayList list = drawnPiece(*line, labelled);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].traits.layerId, axes);
  ASSERT_EQ(list[0].points.size(), 2u);
  EXPECT_NEAR(list[0].points[0].x, 10, kPieceTol);
  EXPECT_NEAR(list[0].points[1].x, 13, kPieceTol);
  // A layer of its own is kept; frozen or off, nothing is drawn.
  const AcDbObjectId own = addLayer(u"Подписи");
  layout().layer() = own;
  const RvGiDisplayList onOwn = drawnPiece(*line, labelled);
  ASSERT_EQ(onOwn.size(), 1u);
  EXPECT_EQ(onOwn[0].traits.layerId, own);
  layout().layer() = addLayer(u"Замёрзший", false, true);
  EXPECT_EQ(drawnPiece(*line, labelled).size(), 0u);
  layout().layer() = addLayer(u"Выключенный", true, false);
  EXPECT_EQ(drawnPiece(*line, labelled).size(), 0u);
}

// The labelled layer is visible and the line has a position, so its own visibility setting is the
// one thing that can keep it from being drawn.
TEST_F(LabelPieceTest, HiddenComponentsAreNotDrawn) {
  const AcDbObjectId labelled = addLabelledLine(addLayer(u"Оси"));
  auto* line = add<RvRsLabelEntityLine>();
  line->visibility() = false;
  EXPECT_EQ(drawnPiece(*line, labelled).size(), 0u);
}

TEST_F(LabelPieceTest, LineEntityCarriesTheSettings) {
  auto* line = add<RvRsLabelEntityLine>();
  RvCmColor red;
  red.setColorIndex(1);
  line->color() = red;
  line->lineweight() = static_cast<unsigned>(AcDb::kLnWt050);
  // The component builds a new entity that belongs to the caller and is in no drawing, so the test
  // has to delete it; the unique_ptr does that. The cast gives null for an entity of another
  // class.
  std::unique_ptr<AcDbEntity> entity(line->acadEntity());
  auto* host = AcDbLine::cast(entity.get());
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->startPoint(), AcGePoint3d(10, 5, 0));
  EXPECT_EQ(host->endPoint(), AcGePoint3d(11, 5, 0));
  EXPECT_EQ(host->colorIndex(), 1);
  EXPECT_EQ(host->lineWeight(), AcDb::kLnWt050);
}

// A lineweight setting that is no lineweight, as a damaged record carries it, counts as ByLayer: drawn
// with the layer's weight, made into an entity with ByLayer.
TEST_F(LabelPieceTest, ALineweightThatIsNoLineweightCountsAsByLayer) {
  // The layer has a weight of its own, 0.70 mm, so a resolved ByLayer can be told from a weight
  // that was merely passed on.
  const AcDbObjectId axes = addLayer(u"Оси", false, false, AcDb::kLnWt070);
  const AcDbObjectId labelled = addLabelledLine(axes);
  RvRsLabelEntityLine source;
  source.lineweight() = static_cast<unsigned>(-65281);
  auto* line = add<RvRsLabelEntityLine>();
  // The odd lineweight is no reason to refuse the record. It is read as it stands and interpreted
  // when the line is drawn or made into an entity.
  ASSERT_EQ(readRecord(*line, recordBytes(source, &db), &db), Acad::eOk);
  line->length() = 3.0;
  // Besides the value from the record, two near misses are tried: 54 lies between the real weights
  // 53 and 60, and -4 lies just below -3, the lowest of the special values ByLayer, ByBlock and
  // Default.
  for (const unsigned weight : {static_cast<unsigned>(-65281), 54u, static_cast<unsigned>(-4)}) {
    line->lineweight() = weight;
    const RvGiDisplayList list = drawnPiece(*line, labelled);
    ASSERT_EQ(list.size(), 1u) << weight;
    EXPECT_EQ(list[0].traits.lineWeight, AcDb::kLnWt070) << weight;
    std::unique_ptr<AcDbEntity> entity(line->acadEntity());
    ASSERT_NE(entity, nullptr);
    // Drawing has to settle on a weight and so gives the layer's 0.70 mm, whereas the entity keeps
    // ByLayer and can follow whatever layer it is put on.
    EXPECT_EQ(entity->lineWeight(), AcDb::kLnWtByLayer) << weight;
  }
  // A real lineweight is drawn as it is.
  line->lineweight() = static_cast<unsigned>(AcDb::kLnWt050);
  EXPECT_EQ(drawnPiece(*line, labelled)[0].traits.lineWeight, AcDb::kLnWt050);
}

// Gives the line values that can be told apart after filing, plus one locked and one overridden
// flag. The anchors are assigned to the properties directly because this line stands in no layout,
// where the setters could find the named components.
void fillLine(RvRsLabelEntityLine& line) {
  line.setName(u"Линия");
  line.startPointAnchorEntity() = CString(u"Текст.1");
  line.startPointAnchorPoint() = 3u;
  line.useEndPointAnchor() = true;
  line.useEndPointAnchor().setLocked(true);
  line.endPointAnchorEntity() = CString(u"Блок.1");
  line.endPointAnchorPoint() = 12u;
  line.length() = 7.5;
  line.angle() = 0.25;
  line.startPointXOffset() = 1.0;
  line.startPointYOffset() = -2.0;
  line.endPointXOffset() = 3.0;
  line.endPointYOffset() = 4.0;
  line.endPointYOffset().setOverridden(true);
  RvCmColor green;
  green.setColorIndex(3);
  line.color() = green;
  line.lineweight() = 30u;
}

// Compares setting by setting, so a failure names the one that was lost. Flags are compared on the
// two settings where fillLine changes them.
void expectSameLine(RvRsLabelEntityLine& a, RvRsLabelEntityLine& b) {
  EXPECT_EQ(a.name(), b.name());
  EXPECT_EQ(a.startPointAnchorEntity().value(), b.startPointAnchorEntity().value());
  EXPECT_EQ(a.startPointAnchorPoint().value(), b.startPointAnchorPoint().value());
  EXPECT_EQ(a.useEndPointAnchor().value(), b.useEndPointAnchor().value());
  EXPECT_EQ(a.useEndPointAnchor().locked(), b.useEndPointAnchor().locked());
  EXPECT_EQ(a.endPointAnchorEntity().value(), b.endPointAnchorEntity().value());
  EXPECT_EQ(a.endPointAnchorPoint().value(), b.endPointAnchorPoint().value());
  EXPECT_EQ(a.length().value(), b.length().value());
  EXPECT_EQ(a.angle().value(), b.angle().value());
  EXPECT_EQ(a.startPointXOffset().value(), b.startPointXOffset().value());
  EXPECT_EQ(a.startPointYOffset().value(), b.startPointYOffset().value());
  EXPECT_EQ(a.endPointXOffset().value(), b.endPointXOffset().value());
  EXPECT_EQ(a.endPointYOffset().value(), b.endPointYOffset().value());
  EXPECT_EQ(a.endPointYOffset().overridden(), b.endPointYOffset().overridden());
  EXPECT_EQ(a.color().value().colorIndex(), b.color().value().colorIndex());
  EXPECT_EQ(a.linetype().value(), b.linetype().value());
  EXPECT_EQ(a.lineweight().value(), b.lineweight().value());
}

TEST_F(LabelPieceTest, LineFilingKeepsEveryField) {
  RvRsLabelEntityLine source;
  fillLine(source);
  // The linetype is a real record of db, and both filers work on db, so the id can be written and
  // found again as the same id.
  source.linetype() = addLinetype(u"Штрих");
  RvRsLabelEntityLine read;
  ASSERT_EQ(readRecord(read, recordBytes(source, &db), &db), Acad::eOk);
  expectSameLine(read, source);
  // The clone belongs to the caller. Checking it against the same source shows that copying and
  // filing keep the same set of settings.
  std::unique_ptr<RvRsLabelEntity> copy(source.clone());
  auto* copied = dynamic_cast<RvRsLabelEntityLine*>(copy.get());
  ASSERT_NE(copied, nullptr);
  expectSameLine(*copied, source);
}

// A text's attachment is one of nine box points, and its or a line's anchor point on another component one
// of that component's 8-bit codes; the labelled object's location numbers are its own. A record beyond
// those from a filer no audit reads (a copy, an undo record) is refused and the component kept as it was;
// a drawing file's are mended and reported (the demonstration's damage test).
TEST_F(LabelPieceTest, CodesBeyondTheirRangesAreRefusedWhereNoAuditReadsThem) {
  // A using declaration in a struct makes the two filing methods public here whatever their access
  // in the base, so the record helpers can call them.
  struct TextRecord : RvRsLabelEntityText {
    using RvRsLabelEntityText::dwgInFields;
    using RvRsLabelEntityText::dwgOutFields;
  };
  // The rows come in pairs around the limits. On a component, code 255 is taken and 256 refused;
  // on the labelled object, 1091 and even -1 are taken because the numbers are the object's own.
  // Attachments count from 0, so with nine box points the code 9 is the first one refused.
  const struct {
    const char* what;
    const char16_t* anchor;
    unsigned anchorPoint, attachment;
    bool taken;
  } texts[] = {
      {"an attachment beyond the bottom right", kRvLabelObjectAnchor, 0, 9, false},
      {"an attachment of -1", kRvLabelObjectAnchor, 0, 0xFFFFFFFFu, false},
      {"a code beyond 8 bits on a component", u"Линия", 256, 4, false},
      {"the last code on a component", u"Линия", 255, 4, true},
      {"a location number of the object beyond 8 bits", kRvLabelObjectAnchor, 1091, 4, true},
      {"no location of the object (-1)", kRvLabelObjectAnchor, 0xFFFFFFFFu, 4, true},
  };
  for (const auto& c : texts) {
    TextRecord source;
    source.anchorEntity() = CString(c.anchor);
    source.anchorPoint() = c.anchorPoint;
    source.attachment() = c.attachment;
    TextRecord read;
    const Acad::ErrorStatus es = readRecord(read, recordBytes(source, &db), &db);
    EXPECT_EQ(es == Acad::eOk, c.taken) << c.what;
    // After a refusal, both settings must show the values of a new text. A lone bad attachment
    // therefore also keeps the anchor point from the same record out.
    EXPECT_EQ(read.anchorPoint().value(), c.taken ? c.anchorPoint : 0u) << c.what;
    EXPECT_EQ(read.attachment().value(), c.taken ? c.attachment : unsigned(RvSt::kTextMiddleCenter)) << c.what;
  }
  RvRsLabelEntityLine line;
  line.endPointAnchorEntity() = CString(u"Текст");
  // A line has a second anchor, and its point code falls under the same 8-bit limit. The check
  // holds although this test does not switch on useEndPointAnchor.
  line.endPointAnchorPoint() = 300u;
  RvRsLabelEntityLine read;
  EXPECT_NE(readRecord(read, recordBytes(line, &db), &db), Acad::eOk);
  EXPECT_EQ(read.endPointAnchorPoint().value(), 0u);
}

// The common fields followed by a kind's version and nothing more.
std::string commonThenVersion(AcDbDatabase* db, Adesk::UInt32 version) {
  // A default block serves as the source for the three kinds, because the fields written here
  // belong to their common base. Nothing follows the version number, so a reader that expected
  // settings would run out of data.
  BlockRecordWriter common;
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  EXPECT_EQ(common.writeCommon(&filer), Acad::eOk);
  filer.writeUInt32(version);
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

// A newer version is answered with eMakeMeProxy: from 2 for lines and leaders, from 4 for blocks.
// Version 0 holds no settings and reads as eOk. The values set beforehand differ from the
// defaults, so they would show if either read had reset the component.
TEST_F(LabelPieceTest, ComponentsRefuseNewerVersionsAndKeepSettingsForVersionZero) {
  RvRsLabelEntityLine line;
  line.length() = 7.5;
  EXPECT_EQ(readRecord(line, commonThenVersion(&db, 2), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(readRecord(line, commonThenVersion(&db, 0), &db), Acad::eOk);
  EXPECT_EQ(line.length().value(), 7.5);
  RvRsLabelEntityBlock block;
  block.height() = 9.0;
  EXPECT_EQ(readRecord(block, commonThenVersion(&db, 4), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(readRecord(block, commonThenVersion(&db, 0), &db), Acad::eOk);
  EXPECT_EQ(block.height().value(), 9.0);
  RvRsLabelEntityLeader leader;
  leader.lengthShelf() = 4.0;
  EXPECT_EQ(readRecord(leader, commonThenVersion(&db, 2), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(readRecord(leader, commonThenVersion(&db, 0), &db), Acad::eOk);
  EXPECT_EQ(leader.lengthShelf().value(), 4.0);
}

// ---- block ----

TEST_F(LabelPieceTest, BlockScalesToItsHeight) {
  auto* block = add<RvRsLabelEntityBlock>();
  // The block is 6 units high and a new component asks for a height of 3, so the scale is 3 / 6 =
  // 0.5. It is used for both axes, which keeps the proportions.
  block->block() = addLineBlock(u"Шесть", AcGePoint3d(0, 0, 0), AcGePoint3d(2, 6, 0));
  EXPECT_NEAR(block->acadBlockScaleHorizontal(), 0.5, kPieceTol);
  EXPECT_NEAR(block->acadBlockScaleVertical(), 0.5, kPieceTol);
  // A block flat in Y, and one with no geometry, keep the scale 1.
  block->block() = addLineBlock(u"Плоский", AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0));
  // A height of zero cannot be divided by, so the scale stays at 1 and the block is still shown.
  // The empty block below has no extents at all and comes to the same result.
  EXPECT_EQ(block->acadBlockScaleHorizontal(), 1.0);
  EXPECT_EQ(block->acadBlockScaleVertical(), 1.0);
  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  auto* empty = new AcDbBlockTableRecord;
  empty->setName(u"Пустой");
  AcDbObjectId emptyId;
  ASSERT_EQ(table->add(emptyId, empty), Acad::eOk);
  empty->close();
  table->close();
  block->block() = emptyId;
  EXPECT_EQ(block->acadBlockScaleVertical(), 1.0);
}

TEST_F(LabelPieceTest, BlockScalesFromStationData) {
  auto* block = add<RvRsLabelEntityBlock>();
  block->useScale() = true;
  block->scaleHorizontal() = 2.0;
  block->scaleHorizontalSD() = CString(u"Ширина");
  // A positive station value multiplies the component's own scale of 2: 1.5 gives 3 and the
  // integer 4 gives 8. Zero or no answer leaves 2. In the second row the double is answered with
  // -1, which ends the search: the integer 4 is not tried, otherwise the result would be 8.
  struct Case {
    bool hasDouble;
    double asDouble;
    bool hasInteger;
    long asInteger;
    double expected;
  } const cases[] = {
      {true, 1.5, false, 0, 3.0}, {true, -1.0, true, 4, 2.0}, {false, 0, true, 4, 8.0},
      {false, 0, true, 0, 2.0},   {false, 0, false, 0, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    gPieceWorld.doubles.clear();
    gPieceWorld.integers.clear();
    if (c.hasDouble) gPieceWorld.doubles[u"Ширина"] = c.asDouble;
    if (c.hasInteger) gPieceWorld.integers[u"Ширина"] = c.asInteger;
    EXPECT_NEAR(block->acadBlockScaleHorizontal(), c.expected, kPieceTol);
  }
  EXPECT_EQ(block->acadBlockScaleVertical(), 1.0);
  // The view scales are a further factor for each axis: vertically 1 * 5 = 5, and below, with no
  // station data left, horizontally 2 * 2 = 4.
  block->useScaleViewSD() = true;
  layout().setViewScaleSD(2.0, 5.0);
  EXPECT_NEAR(block->acadBlockScaleVertical(), 5.0, kPieceTol);
  gPieceWorld.integers.clear();
  EXPECT_NEAR(block->acadBlockScaleHorizontal(), 4.0, kPieceTol);
}

TEST_F(LabelPieceTest, BlockAttachmentLandsOnTheAnchorSpot) {
  auto* block = add<RvRsLabelEntityBlock>();
  // Extents (1, 1)-(3, 7): scale 0.5 for the height 3, so (10.5, 5.5)-(11.5, 8.5) at (10, 5).
  block->block() = addLineBlock(u"Знак", AcGePoint3d(1, 1, 0), AcGePoint3d(3, 7, 0));
  // Before an attachment is chosen, the block's insertion point sits on the anchor itself.
  expectComponentPoint(block->acadPointInsertion(), 10, 5);
  // The chosen point of the box is moved onto (10, 5). For 0, the top left corner lies at (10.5,
  // 8.5) before the move, so the shift is (-0.5, -3.5) and the insertion point lands on (9.5,
  // 1.5). For 4, the centre (11, 7) gives the shift (-1, -2) and so (9, 3). Codes 9 and 20 name no
  // box point and shift nothing.
  struct Case {
    unsigned attachment;
    double x, y;
  } const cases[] = {{6, 9.5, 4.5}, {0, 9.5, 1.5}, {2, 8.5, 1.5}, {4, 9, 3}, {8, 8.5, 4.5}, {9, 10, 5}, {20, 10, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attachment);
    block->attachment() = c.attachment;
    expectComponentPoint(block->acadPointInsertion(), c.x, c.y);
  }
  // Anchor points for others: the insertion point, or the box's corners.
  block->attachment() = 6u;
  // With the insertion point at (9.5, 4.5) the box covers (10, 5) to (11, 8). Codes 0 and 12 give
  // the insertion point, 9 the lower left corner and 5 the upper right one. These codes differ
  // from the attachment codes, where the lower left corner is 6.
  expectComponentPoint(block->acadPointLocation(Adesk::UInt8(0)), 9.5, 4.5);
  expectComponentPoint(block->acadPointLocation(Adesk::UInt8(12)), 9.5, 4.5);
  expectComponentPoint(block->acadPointLocation(Adesk::UInt8(9)), 10, 5);
  expectComponentPoint(block->acadPointLocation(Adesk::UInt8(5)), 11, 8);
}

TEST_F(LabelPieceTest, ReversedGraphMirrorsTheAttachment) {
  auto* block = add<RvRsLabelEntityBlock>();
  block->block() = addLineBlock(u"Знак", AcGePoint3d(1, 1, 0), AcGePoint3d(3, 7, 0));
  block->attachment() = 0u;
  gPieceWorld.reversed = true;
  // Angle 0: top left is used as top right.
  expectComponentPoint(block->acadPointInsertion(), 8.5, 1.5);
  // A right angle: the box is turned (corner (9.5, 5.5), sides (0, 1) and (-3, 0)); top left is used
  // as bottom left.
  block->angle() = kPiecePi / 2;
  // The corner used as bottom left lies at (9.5, 5.5) before the move, so bringing it to (10, 5)
  // shifts the insertion point by (0.5, -0.5).
  expectComponentPoint(block->acadPointInsertion(), 10.5, 4.5);
  gPieceWorld.reversed = false;
  // Without the reversal the true top left is used. In the turned box it lies at (6.5, 5.5), which
  // gives the shift (3.5, -0.5) and so (13.5, 4.5).
  expectComponentPoint(block->acadPointInsertion(), 13.5, 4.5);
  // Any other angle changes nothing.
  block->angle() = 0.3;
  // The position for the unreversed graph is kept as the expected value, because for an oblique
  // angle the point is only that the two agree.
  const AcGePoint2d plain = block->acadPointInsertion();
  gPieceWorld.reversed = true;
  expectComponentPoint(block->acadPointInsertion(), plain.x, plain.y);
}

TEST_F(LabelPieceTest, BlockCopiesStandInARowAlongX) {
  const AcDbObjectId labelled = addLabelledLine(addLayer(u"Оси"));
  auto* block = add<RvRsLabelEntityBlock>();
  block->block() = addLineBlock(u"Штрих", AcGePoint3d(0, 0, 0), AcGePoint3d(0, 2, 0));
  block->useScale() = true;
  // Three copies with the default step of 5 are centred on the anchor: 10 - 5, 10 and 10 + 5.
  // Turning the block by a right angle turns each copy in place, but the row still runs along X,
  // hence the same expected values in both passes.
  block->count() = 3;
  for (double angle : {0.0, kPiecePi / 2}) {
    SCOPED_TRACE(angle);
    block->angle() = angle;
    const RvGiDisplayList list = drawnPiece(*block, labelled);
    ASSERT_EQ(list.size(), 3u);
    const double xs[] = {5, 10, 15};
    for (size_t i = 0; i < 3; ++i) {
      const std::vector<AcGePoint3d> outline = list[i].outline(1e-6);
      ASSERT_FALSE(outline.empty());
      // The block's line starts at the block's origin, so the first outline point is the insertion
      // point of that copy, whatever the angle.
      EXPECT_NEAR(outline.front().x, xs[i], kPieceTol);
      EXPECT_NEAR(outline.front().y, 5, kPieceTol);
    }
  }
  // Station data answering 0 leaves the count; answering 2 replaces it.
  block->countSD() = CString(u"Число");
  gPieceWorld.integers[u"Число"] = 0;
  EXPECT_EQ(block->copyCount(), 3);
  gPieceWorld.integers[u"Число"] = 2;
  EXPECT_EQ(block->copyCount(), 2);
  gPieceWorld.integers[u"Число"] = 2000000000;
  // The answer is capped at kMaxCopies. Without the cap, a wild station value such as 2000000000
  // would make drawing go on for two thousand million copies.
  EXPECT_EQ(block->copyCount(), RvRsLabelEntityBlock::kMaxCopies);
}

TEST_F(LabelPieceTest, BlockWithoutDefinitionOrLocationDrawsNothing) {
  const AcDbObjectId labelled = addLabelledLine(addLayer(u"Оси"));
  auto* block = add<RvRsLabelEntityBlock>();
  // The anchor location exists here, but with no block set there is no box to attach, so there is
  // no insertion point either. The second half turns this round: the block is set, and location 9
  // is not published.
  expectNoValue(block->acadPointInsertion());
  EXPECT_EQ(block->acadEntity(), nullptr);
  EXPECT_EQ(drawnPiece(*block, labelled).size(), 0u);
  block->block() = addLineBlock(u"Знак", AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
  block->anchorPoint() = 9u;
  expectNoValue(block->acadPointInsertion());
  EXPECT_EQ(block->acadEntity(), nullptr);
  EXPECT_EQ(drawnPiece(*block, labelled).size(), 0u);
}

TEST_F(LabelPieceTest, BlockTiedToALineFollowsItsEnd) {
  auto* line = add<RvRsLabelEntityLine>(u"Ось");
  line->angle() = kPiecePi / 2;
  line->length() = 4.0;
  auto* block = add<RvRsLabelEntityBlock>();
  block->block() = addLineBlock(u"Знак", AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
  ASSERT_EQ(block->setAnchorEntity(u"Ось"), 1);
  EXPECT_EQ(block->anchorPoint().value(), 0u);
  // Tying to the line had selected its start, code 0. After switching to the end, the block stands
  // at 5 + 4 = 9 in Y, since the line rises 4 units from (10, 5).
  block->anchorPoint() = RvRsLabelEntityLine::kEndPoint;
  expectComponentPoint(block->acadPointLocation(), 10, 9);
  expectComponentPoint(AcGePoint2d::kOrigin + block->acadDirection(), 0, 1);
  std::unique_ptr<AcDbEntity> entity(block->acadEntity());
  auto* reference = AcDbBlockReference::cast(entity.get());
  ASSERT_NE(reference, nullptr);
  // The block's own angle was left alone, so this rotation comes wholly from the line's direction.
  // A component tied to a line turns with it as well as moving with it.
  EXPECT_NEAR(reference->rotation(), kPiecePi / 2, kPieceTol);
  EXPECT_NEAR(reference->position().y, 9, kPieceTol);
}

// Counterpart of fillLine for blocks, again writing the anchor directly because there is no
// layout. The definition must belong to the drawing that the record is filed against, so that its
// id can be compared after reading.
void fillBlock(RvRsLabelEntityBlock& block, const AcDbObjectId& definition) {
  block.setName(u"Знак");
  block.anchorEntity() = CString(u"Отрезок.1");
  block.anchorPoint() = 2u;
  block.block() = definition;
  block.height() = 4.5;
  block.angle() = 0.5;
  block.attachment() = 4u;
  block.offsetX() = 1.5;
  block.offsetY() = -1.5;
  block.useScale() = true;
  block.scaleHorizontal() = 2.0;
  block.scaleVertical() = 3.0;
  block.count() = 4;
  block.step() = 2.5;
  RvCmColor blue;
  blue.setColorIndex(5);
  block.color() = blue;
  block.lineweight() = 20u;
  block.scaleHorizontalSD() = CString(u"Ш");
  block.scaleVerticalSD() = CString(u"В");
  block.countSD() = CString(u"Ч");
  block.useScaleViewSD() = true;
  block.useScaleViewSD().setOverrideable(false);
}

void expectSameBlock(RvRsLabelEntityBlock& a, RvRsLabelEntityBlock& b) {
  EXPECT_EQ(a.name(), b.name());
  EXPECT_EQ(a.anchorEntity().value(), b.anchorEntity().value());
  EXPECT_EQ(a.anchorPoint().value(), b.anchorPoint().value());
  EXPECT_EQ(a.block().value(), b.block().value());
  EXPECT_EQ(a.height().value(), b.height().value());
  EXPECT_EQ(a.angle().value(), b.angle().value());
  EXPECT_EQ(a.attachment().value(), b.attachment().value());
  EXPECT_EQ(a.offsetX().value(), b.offsetX().value());
  EXPECT_EQ(a.offsetY().value(), b.offsetY().value());
  EXPECT_EQ(a.useScale().value(), b.useScale().value());
  EXPECT_EQ(a.scaleHorizontal().value(), b.scaleHorizontal().value());
  EXPECT_EQ(a.scaleVertical().value(), b.scaleVertical().value());
  EXPECT_EQ(a.count().value(), b.count().value());
  EXPECT_EQ(a.step().value(), b.step().value());
  EXPECT_EQ(a.color().value().colorIndex(), b.color().value().colorIndex());
  EXPECT_EQ(a.linetype().value(), b.linetype().value());
  EXPECT_EQ(a.lineweight().value(), b.lineweight().value());
  EXPECT_EQ(a.scaleHorizontalSD().value(), b.scaleHorizontalSD().value());
  EXPECT_EQ(a.scaleVerticalSD().value(), b.scaleVerticalSD().value());
  EXPECT_EQ(a.countSD().value(), b.countSD().value());
  EXPECT_EQ(a.useScaleViewSD().value(), b.useScaleViewSD().value());
  EXPECT_EQ(a.useScaleViewSD().overrideable(), b.useScaleViewSD().overrideable());
}

TEST_F(LabelPieceTest, BlockFilingKeepsEveryField) {
  RvRsLabelEntityBlock source;
  fillBlock(source, addLineBlock(u"Знак", AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
  RvRsLabelEntityBlock read;
  ASSERT_EQ(readRecord(read, recordBytes(source, &db), &db), Acad::eOk);
  expectSameBlock(read, source);
}

TEST_F(LabelPieceTest, OlderBlockRecordsKeepTheSettingsTheyLack) {
  const AcDbObjectId definition = addLineBlock(u"Знак", AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
  BlockRecordWriter source;
  fillBlock(source, definition);
  // Version 1 ends at the lineweight. Version 2 has five scale and copy settings in the middle and
  // three station data names at the end. The switch for the view scale is in neither, so it must
  // read as false although source has it on.
  for (Adesk::UInt32 version : {1u, 2u}) {
    SCOPED_TRACE(version);
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    ASSERT_EQ(source.writeCommon(&filer), Acad::eOk);
    filer.writeUInt32(version);
    // The order of this list is the order in the record, as the filer stores values without names.
    // Swapping two entries would produce a record that no reader of that version understands.
    std::vector<RvStProperty*> settings = {&source.anchorEntity(), &source.anchorPoint(), &source.block(),
                                           &source.height(),       &source.angle(),       &source.attachment(),
                                           &source.offsetX(),      &source.offsetY()};
    // These settings stand between the offsets and the colour and not at the end. A reader has to
    // decide by the version before it reaches the colour, or it would take the wrong bytes for the
    // values that follow.
    if (version == 2) {
      for (RvStProperty* s :
           std::initializer_list<RvStProperty*>{&source.useScale(), &source.scaleHorizontal(), &source.scaleVertical(),
                                                &source.count(), &source.step()}) {
        settings.push_back(s);
      }
    }
    settings.push_back(&source.color());
    settings.push_back(&source.linetype());
    settings.push_back(&source.lineweight());
    if (version == 2) {
      settings.push_back(&source.scaleHorizontalSD());
      settings.push_back(&source.scaleVerticalSD());
      settings.push_back(&source.countSD());
    }
    for (RvStProperty* s : settings) ASSERT_EQ(s->dwgOutFields(&filer), Acad::eOk);
    RvRsLabelEntityBlock read;
    ASSERT_EQ(readRecord(read, std::string(reinterpret_cast<const char*>(filer.data()), filer.size()), &db), Acad::eOk);
    EXPECT_EQ(read.block().value(), definition);
    EXPECT_EQ(read.attachment().value(), 4u);
    EXPECT_EQ(read.lineweight().value(), 20u);
    EXPECT_FALSE(read.useScaleViewSD().value());
    if (version == 1) {
      // What a version 1 record does not hold keeps the values of a new block: scale off, factors
      // of 1, one copy and a step of 5. Source has other values for these, so a value taken from
      // the wrong place would show.
      EXPECT_FALSE(read.useScale().value());
      EXPECT_EQ(read.scaleHorizontal().value(), 1.0);
      EXPECT_EQ(read.scaleVertical().value(), 1.0);
      EXPECT_EQ(read.count().value(), 1);
      EXPECT_EQ(read.step().value(), 5.0);
      EXPECT_TRUE(read.countSD().value().IsEmpty());
    } else {
      EXPECT_TRUE(read.useScale().value());
      EXPECT_EQ(read.count().value(), 4);
      EXPECT_EQ(read.countSD().value(), CString(u"Ч"));
    }
  }
}

// ---- leader ----

class LabelLeaderTest : public LabelPieceTest {
protected:
  // The base places the object's location 0 at (10, 5); here it moves to the origin as the
  // leader's insertion point, with location 1 at (10, 10) as the dragged point. Text width is
  // switched off so that the shelf has its fixed default length of 10.
  void SetUp() override {
    LabelPieceTest::SetUp();
    gPieceWorld.locations[0] = AcGePoint2d(0, 0);
    gPieceWorld.locations[1] = AcGePoint2d(10, 10);
    leader = add<RvRsLabelEntityLeader>(u"Выноска");
    leader->draggedPointAnchorPoint() = 1u;
    leader->useTextWidth() = false;
  }
  RvRsLabelEntityLeader* leader = nullptr;
};

// The side is decided by X alone. A dragged point to the right of the insertion point, or straight
// above it, starts a shelf that runs 10 to the right. One to the left ends the shelf, which starts
// 10 further left, and the text flips. In this way the shelf runs from left to right in both
// cases.
TEST_F(LabelLeaderTest, ShelfRunsForwardOrEndsAtTheDraggedPoint) {
  struct Case {
    AcGePoint2d dragged;
    AcGePoint2d start, end;
    int flip;
  } const cases[] = {
      {{10, 10}, {10, 10}, {20, 10}, 0},
      {{-10, 10}, {-20, 10}, {-10, 10}, 1},
      {{0, 10}, {0, 10}, {10, 10}, 0},
      {{-10, -1}, {-20, -1}, {-10, -1}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dragged.x << " " << c.dragged.y);
    gPieceWorld.locations[1] = c.dragged;
    expectComponentPoint(leader->acadStartPointLocation(), c.start.x, c.start.y);
    expectComponentPoint(leader->acadEndPointLocation(), c.end.x, c.end.y);
    expectComponentPoint(leader->acadMiddlePointLocation(), (c.start.x + c.end.x) / 2, c.start.y);
    EXPECT_EQ(leader->needFlipText(), c.flip);
  }
  // The last case left the dragged point on the left, where the answer was 1. Turning the setting
  // off must change it to 0 without moving anything.
  leader->flipReferenceText() = false;
  EXPECT_EQ(leader->needFlipText(), 0);
}

TEST_F(LabelLeaderTest, ShelfTakesTheWidestTiedText) {
  leader->useTextWidth() = true;
  // No tied text: the shelf collapses to the dragged point, and its direction is the X axis.
  expectComponentPoint(leader->acadStartPointLocation(), 10, 10);
  expectComponentPoint(leader->acadEndPointLocation(), 10, 10);
  // A shelf of no length has no direction that could be worked out from its ends, so the X axis
  // stands in for it.
  expectComponentPoint(AcGePoint2d::kOrigin + leader->acadDirection(), 1, 0);
  addText(u"Верх", u"Выноска", 12.0);
  addText(u"Низ", u"Верх", 7.0);
  // The widest text of all is tied to the labelled object and must not count. The shelf takes 12,
  // the larger of the two texts on the leader's chain, and ends at 10 + 12 = 22.
  addText(u"Отдельно", kRvLabelObjectAnchor, 30.0);
  EXPECT_EQ(leader->shelfLength(), 12.0);
  expectComponentPoint(leader->acadEndPointLocation(), 22, 10);
}

TEST_F(LabelLeaderTest, ShelfAngleAndOutputScale) {
  leader->angle() = kPiecePi / 6;
  const AcGePoint2d start = leader->acadStartPointLocation();
  const AcGePoint2d end = leader->acadEndPointLocation();
  expectComponentPoint(start, 10, 10);
  // The shelf of 10 is turned about its start at the dragged point, so it rises by 10 * sin(30
  // degrees) = 5. Further down, the output scale of 2 doubles it to 20, with the end at 30.
  expectComponentPoint(end, 10 + 10 * std::cos(kPiecePi / 6), 10 + 5);
  ASSERT_TRUE(rvobSetOutputScale(2.0, &db));
  leader->angle() = 0.0;
  layout().useScale() = true;
  expectComponentPoint(leader->acadEndPointLocation(), 30, 10);
}

// A leader is placed by location numbers of the labelled object and holds no component's name. It
// therefore ends every anchor chain: it is tied to nobody, not even under its own name, tying to
// it closes no loop, and removing an anchor has nothing to reset.
TEST_F(LabelLeaderTest, LeaderNamesNoComponent) {
  EXPECT_EQ(leader->isAnchor(u"Выноска"), 0);
  EXPECT_EQ(leader->checkAnchor(u"Выноска"), 1);
  leader->removeAnchor(u"Выноска");
  EXPECT_EQ(leader->type(), RvSt::kLabelEntityLeader);
  expectNoValue(leader->acadPointLocation(3));
}

TEST_F(LabelLeaderTest, LeaderDrawsArrowLineAndShelf) {
  const AcDbObjectId labelled = addLabelledLine(addLayer(u"Оси"));
  leader->arrowType() = 1u;
  RvCmColor red;
  red.setColorIndex(1);
  leader->color() = red;
  const RvGiDisplayList list = drawnPiece(*leader, labelled);
  ASSERT_GE(list.size(), 3u);
  // The shelf and the line are found by counting from the end, because the arrow comes first and
  // may consist of more than one primitive.
  const RvGiPrimitive& shelf = list[list.size() - 1];
  const RvGiPrimitive& line = list[list.size() - 2];
  ASSERT_EQ(line.points.size(), 2u);
  EXPECT_EQ(line.points[0], AcGePoint3d(0, 0, 0));
  EXPECT_EQ(line.points[1], AcGePoint3d(10, 10, 0));
  ASSERT_EQ(shelf.points.size(), 2u);
  EXPECT_EQ(shelf.points[0], AcGePoint3d(10, 10, 0));
  EXPECT_EQ(shelf.points[1], AcGePoint3d(20, 10, 0));
  for (const RvGiPrimitive& p : list.primitives()) EXPECT_EQ(p.traits.colorIndex, 1);
  // The leftover mark along the reference normal is not drawn: nothing reaches y = 20.
  for (const RvGiPrimitive& p : list.primitives()) {
    for (const AcGePoint3d& point : p.outline(1e-3)) EXPECT_LT(point.y, 10.5);
  }
  // Without the dragged location nothing is drawn.
  gPieceWorld.locations.erase(1);
  EXPECT_EQ(drawnPiece(*leader, labelled).size(), 0u);
  expectNoValue(leader->acadEndPointLocation());
  EXPECT_EQ(leader->acadEntity(), nullptr);
  // The location is put back first, so that the frozen layer is the only thing left to stop the
  // drawing.
  gPieceWorld.locations[1] = AcGePoint2d(10, 10);
  layout().layer() = addLayer(u"Замёрзший", false, true);
  EXPECT_EQ(drawnPiece(*leader, labelled).size(), 0u);
}

TEST_F(LabelLeaderTest, LeaderFilingKeepsEveryField) {
  RvRsLabelEntityLeader source;
  source.setName(u"Выноска");
  // The location numbers 3 and 4 are not published by the object. Filing keeps them as plain
  // numbers and does not look them up.
  source.insertionPointAnchorPoint() = 3u;
  source.draggedPointAnchorPoint() = 4u;
  source.arrowType() = 7u;
  source.arrowSize() = 2.5;
  source.flipReferenceText() = false;
  source.useTextWidth() = false;
  source.lengthShelf() = 15.0;
  source.angle() = 0.75;
  source.angle().setLocked(true);
  RvCmColor cyan;
  cyan.setColorIndex(4);
  source.color() = cyan;
  source.linetype() = addLinetype(u"Точки");
  source.lineweight() = 35u;
  RvRsLabelEntityLeader read;
  ASSERT_EQ(readRecord(read, recordBytes(source, &db), &db), Acad::eOk);
  EXPECT_EQ(read.name(), source.name());
  EXPECT_EQ(read.insertionPointAnchorPoint().value(), 3u);
  EXPECT_EQ(read.draggedPointAnchorPoint().value(), 4u);
  EXPECT_EQ(read.arrowType().value(), 7u);
  EXPECT_EQ(read.arrowSize().value(), 2.5);
  EXPECT_FALSE(read.flipReferenceText().value());
  EXPECT_FALSE(read.useTextWidth().value());
  EXPECT_EQ(read.lengthShelf().value(), 15.0);
  EXPECT_EQ(read.angle().value(), 0.75);
  EXPECT_TRUE(read.angle().locked());
  EXPECT_EQ(read.color().value().colorIndex(), 4);
  EXPECT_EQ(read.linetype().value(), source.linetype().value());
  EXPECT_EQ(read.lineweight().value(), 35u);
}

// ---- damaged records ----

TEST_F(LabelPieceTest, DamagedComponentRecordsLeaveTheComponentAsItWas) {
  RvRsLabelEntityLine line;
  fillLine(line);
  RvRsLabelEntityBlock block;
  fillBlock(block, addLineBlock(u"Знак", AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
  RvRsLabelEntityLeader leader;
  leader.lengthShelf() = 4.0;
  const std::string lineBytes = recordBytes(line, &db);
  const std::string blockBytes = recordBytes(block, &db);
  const std::string leaderBytes = recordBytes(leader, &db);
  // A truncated record must fail and change nothing. The name is among the common fields at the
  // front, so an empty name shows that even the part that was read whole is not applied. The
  // numbers checked are those of new components: 1 for the length, 3 for the height and 10 for the
  // shelf.
  rvdamage::forEachPrefix(lineBytes, [&](const std::string& bytes) {
    RvRsLabelEntityLine read;
    EXPECT_NE(readRecord(read, bytes, &db), Acad::eOk);
    EXPECT_TRUE(read.name().IsEmpty());
    EXPECT_EQ(read.length().value(), 1.0);
  });
  rvdamage::forEachPrefix(blockBytes, [&](const std::string& bytes) {
    RvRsLabelEntityBlock read;
    EXPECT_NE(readRecord(read, bytes, &db), Acad::eOk);
    EXPECT_EQ(read.height().value(), 3.0);
  });
  rvdamage::forEachPrefix(leaderBytes, [&](const std::string& bytes) {
    RvRsLabelEntityLeader read;
    EXPECT_NE(readRecord(read, bytes, &db), Acad::eOk);
    EXPECT_EQ(read.lengthShelf().value(), 10.0);
  });
  for (const std::string* valid : {&lineBytes, &blockBytes, &leaderBytes}) {
    // Each changed record is read by all three kinds, so a reader also meets the bytes of a kind
    // that is not its own. The status is not checked, since some changes still give a valid
    // record; new components are used each time so that one read cannot influence the next.
    rvdamage::forEachByteChange(
        *valid,
        [&](const std::string& bytes) {
          RvRsLabelEntityLine l;
          readRecord(l, bytes, &db);
          RvRsLabelEntityBlock b;
          readRecord(b, bytes, &db);
          RvRsLabelEntityLeader d;
          readRecord(d, bytes, &db);
        },
        2);
  }
  rvdamage::writeSeed("label_records", "label_line", lineBytes);
  rvdamage::writeSeed("label_records", "label_block", blockBytes);
  rvdamage::writeSeed("label_records", "label_leader", leaderBytes);
}

}  // namespace

TEST(LabelKindConversion, EachComponentAnswersOnlyAsItsOwnKind) {
  RvRsLabelEntityLine line;
  RvRsLabelEntityText text;
  RvRsLabelEntityBlock block;
  RvRsLabelEntityLeader leader;
  const RvRsLabelEntity* components[] = {&line, &text, &block, &leader};
  // Four components meet four conversions: each conversion must answer non-null for its own kind
  // and null for the other three.
  for (const RvRsLabelEntity* c : components) {
    SCOPED_TRACE(static_cast<int>(c->type()));
    EXPECT_EQ(c->asLine() != nullptr, c == &line);
    EXPECT_EQ(c->asText() != nullptr, c == &text);
    EXPECT_EQ(c->asBlock() != nullptr, c == &block);
    EXPECT_EQ(c->asLeader() != nullptr, c == &leader);
  }
  // The loop goes through const pointers. The casts to a non-const base pick the overloads that
  // allow changes, which must lead to the same object.
  EXPECT_EQ(static_cast<RvRsLabelEntity&>(line).asLine(), &line);
  EXPECT_EQ(static_cast<RvRsLabelEntity&>(leader).asLeader(), &leader);
}
