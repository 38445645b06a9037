// The label entity: dragged and fixed positions, component overrides and erasures, filing of both
// versions, no copies by the host, drawing with the placement's cache, grips, hot grips and snaps.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "LabelsTestSupport.h"
#include "RvDbLabel.h"
#include "RvDbLabelStyle.h"
#include "RvStLayoutBinding.h"
#include "acedads.h"
#include "dbents.h"
#include "dbidmap.h"
#include "girecord.h"
#include "rvdamage.h"

namespace {
constexpr double kLabelTol = 1e-9;

// A label that notes what the placement's cache held while it was generated.
class CacheProbeLabel : public RvDbLabel {
public:
  using RvDbLabel::RvDbLabel;
  void generateLabel(AcGiWorldDraw*, AcDbEntity* labelled) override {
    sawCache = RvStPlacement::isCaсhed;
    cachedLocation = RvStPlacement::location;
    sawEntity = labelled;
  }
  bool sawCache = false;
  AcGePoint2d cachedLocation;
  AcDbEntity* sawEntity = nullptr;
};

// A label whose draw fails after its style was connected and its draw state set up.
class FailingDrawLabel : public RvDbLabel {
public:
  using RvDbLabel::generateLabel;
  using RvDbLabel::RvDbLabel;
  void initLabelDraw(RvDbLabelStyle*, AcDbEntity*) override { ++began; }
  void endLabelDraw(RvDbLabelStyle*, AcDbEntity*) override { ++ended; }
  void connectToLabelStyle(RvDbLabelStyle* style) override {
    style->layout().featureData().setFeatureGetValueFunc(&answerEverything);
  }
  std::unique_ptr<RvStLayoutBinding> bindLabelDraw(RvDbLabelStyle*) override { throw std::runtime_error("draw"); }
  static int answerEverything(const CString&, COleVariant& value, const RvStValue*) {
    value = COleVariant(1.0);
    return 1;
  }
  int began = 0;
  int ended = 0;
};

// A view height for the test's duration.
class LabelViewSize {
public:
  explicit LabelViewSize(double value) {
    EXPECT_EQ(acedGetVar(u"VIEWSIZE", &mOld), RTNORM);
    resbuf rb{};
    rb.restype = RTREAL;
    rb.resval.rreal = value;
    EXPECT_EQ(acedSetVar(u"VIEWSIZE", &rb), RTNORM);
  }
  ~LabelViewSize() { acedSetVar(u"VIEWSIZE", &mOld); }

private:
  resbuf mOld{};
};

// The grips the host is handed, deleted as the host does after it dropped them.
struct LabelGrips {
  ~LabelGrips() {
    for (int i = 0; i < grips.length(); ++i) delete grips[i];
  }
  const RvDbLabelingGrip& record(int i) const { return *static_cast<const RvDbLabelingGrip*>(grips[i]->appData()); }
  int indexOfKind(int kind) const {
    for (int i = 0; i < grips.length(); ++i)
      if (record(i).kind == kind) return i;
    return -1;
  }
  AcDbGripDataPtrArray grips;
};

void expectPoint3(const AcGePoint3d& p, double x, double y, double z) {
  EXPECT_NEAR(p.x, x, kLabelTol);
  EXPECT_NEAR(p.y, y, kLabelTol);
  EXPECT_NEAR(p.z, z, kLabelTol);
}

class LabelTest : public rvlabelstest::WorkingDrawingTest {
protected:
  void SetUp() override {
    WorkingDrawingTest::SetUp();
    line = appendEntity(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  }
  // A label on the line at distance 4 (location (4, 0)).
  AcDbObjectId addLabelOnLine(RvDbLabel* label = nullptr) {
    if (label == nullptr) label = new RvDbLabel(AcDbObjectId::kNull, line);
    label->placement().initDistance(4.0);
    return appendEntity(db, label);
  }
  LabelGrips gripsOf(const AcDbObjectId& id) {
    LabelGrips grips;
    Opened<RvDbLabel> label(id);
    EXPECT_EQ(label->getGripPoints(grips.grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
    return grips;
  }
  AcDbObjectId line;
};

TEST_F(LabelTest, DraggedPositionBecomesAFixedPositionAndBack) {
  const AcDbObjectId id = addLabelOnLine();
  Opened<RvDbLabel> label(id, AcDb::kForWrite);
  EXPECT_FALSE(label->isDragged());
  expectPoint3(AcGePoint3d(label->location().x, label->location().y, 0), 4, 0, 0);
  label->setDraggedPosition(false, AcGePoint2d(6, 0));
  EXPECT_TRUE(label->isDragged());
  EXPECT_EQ(label->offset(), AcGeVector2d(2, 0));
  label->setFixed(true);
  EXPECT_TRUE(label->isFixed());
  EXPECT_EQ(label->fixedPosition(), AcGePoint2d(6, 0));
  EXPECT_TRUE(label->isDragged());
  label->setFixedPosition(AcGePoint2d(4, 0));  // on the location: not dragged
  EXPECT_FALSE(label->isDragged());
  label->setDraggedPosition(true, AcGePoint2d(1, 7));
  label->setFixed(false);
  EXPECT_EQ(label->offset(), AcGeVector2d(-3, 7));
  EXPECT_TRUE(label->isOverridenByAnyParam());
}

TEST_F(LabelTest, OverridesAndErasuresIgnoreCase) {
  RvDbLabel label;
  label.setComponentOverridenText(u"Text", u"первый");
  EXPECT_TRUE(label.isComponentOverriden(u"TEXT"));
  label.setComponentOverridenText(u"Text", u"второй");
  label.setComponentOverridenText(u"Текст", u"третий");
  EXPECT_EQ(label.componentOverridenText(u"text"), CString(u"второй"));
  EXPECT_EQ(label.componentOverridenText(u"ТЕКСТ"), CString(u"третий"));
  EXPECT_TRUE(label.componentOverridenText(u"Другой").IsEmpty());
  std::vector<CString> names{u"уже"}, texts;
  EXPECT_EQ(label.getComponentOverridens(names, texts), 1);
  EXPECT_EQ(names, (std::vector<CString>{u"уже", u"Text", u"Текст"}));
  EXPECT_EQ(texts, (std::vector<CString>{u"второй", u"третий"}));
  label.removeComponentOverride(u"TEXT");
  EXPECT_FALSE(label.isComponentOverriden(u"Text"));
  label.removeAllComponentOverride();
  EXPECT_FALSE(label.isAnyComponentOverriden());
  std::vector<CString> none;
  EXPECT_EQ(label.getComponentOverridens(none, texts), 0);
  EXPECT_TRUE(none.empty());

  label.componentErase(u"Отрезок.1");
  label.componentErase(u"ОТРЕЗОК.1");
  std::vector<CString> erased;
  EXPECT_EQ(label.getComponentsErased(erased), 1);
  EXPECT_EQ(erased, std::vector<CString>{u"Отрезок.1"});
  EXPECT_TRUE(label.isComponentErased(u"отрезок.1"));
  label.removeComponentErase(u"отрезок.1");
  EXPECT_FALSE(label.isAnyComponentErased());
}

TEST_F(LabelTest, RemovingOverridingKeepsTheLists) {
  RvDbLabel label;
  label.setComponentOverridenText(u"Текст.1", u"другой");
  label.setMarkerAngle(1.0);
  label.setTextAngle(2.0);
  label.setIsFliped(true);
  label.setOffset(AcGeVector2d(3, 3));
  label.setLeaderVisible(RvSt::kElementHidden);
  label.setLeaderIndentVisible(RvSt::kElementShown);
  label.setLeaderShelfVisible(RvSt::kElementHidden);
  label.removeOverriding();
  EXPECT_EQ(label.markerAngle(), 0.0);
  EXPECT_EQ(label.textAngle(), 0.0);
  EXPECT_FALSE(label.isFliped());
  EXPECT_FALSE(label.isFixed());
  EXPECT_EQ(label.offset(), AcGeVector2d(0, 0));
  EXPECT_EQ(label.isLeaderVisible(), RvSt::kElementByStyle);
  EXPECT_EQ(label.isLeaderIndentVisible(), RvSt::kElementByStyle);
  EXPECT_EQ(label.isLeaderShelfVisible(), RvSt::kElementByStyle);
  EXPECT_TRUE(label.isOverridenByAnyParam());
  label.removeAllComponentOverride();
  EXPECT_FALSE(label.isOverridenByAnyParam());
}

// A label with every field away from its default.
void fillEveryLabelField(RvDbLabel& label) {
  label.setName(u"Подпись 1");
  label.setDescription(u"Описание");
  label.placement().initTwoPoints(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6), 0.25);
  label.setOffset(AcGeVector2d(1.5, -2.5));
  label.setMarkerAngle(0.5);
  label.setTextAngle(0.75);
  label.setIsFliped(true);
  label.setFixedPosition(AcGePoint2d(7, 8));
  label.setLeaderVisible(RvSt::kElementHidden);
  label.setLeaderIndentVisible(RvSt::kElementShown);
  label.setLeaderShelfVisible(RvSt::kElementHidden);
  label.setComponentOverridenText(u"Текст.1", u"Замена");
  label.setComponentOverridenText(u"Текст.2", u"");
  label.componentErase(u"Текст.3");
}

void expectSameLabel(const RvDbLabel& read, const RvDbLabel& source) {
  EXPECT_EQ(read.name(), source.name());
  EXPECT_EQ(read.description(), source.description());
  EXPECT_TRUE(read.placement() == source.placement());
  EXPECT_EQ(read.offset(), source.offset());
  EXPECT_EQ(read.markerAngle(), source.markerAngle());
  EXPECT_EQ(read.textAngle(), source.textAngle());
  EXPECT_EQ(read.isFliped(), source.isFliped());
  EXPECT_EQ(read.isFixed(), source.isFixed());
  EXPECT_EQ(read.fixedPosition(), source.fixedPosition());
  EXPECT_EQ(read.isLeaderVisible(), source.isLeaderVisible());
  EXPECT_EQ(read.isLeaderIndentVisible(), source.isLeaderIndentVisible());
  EXPECT_EQ(read.isLeaderShelfVisible(), source.isLeaderShelfVisible());
  std::vector<CString> readNames, readTexts, names, texts, readErased, erased;
  read.getComponentOverridens(readNames, readTexts);
  source.getComponentOverridens(names, texts);
  EXPECT_EQ(readNames, names);
  EXPECT_EQ(readTexts, texts);
  read.getComponentsErased(readErased);
  source.getComponentsErased(erased);
  EXPECT_EQ(readErased, erased);
}

TEST_F(LabelTest, EveryFieldSavesAndReloadsAndListsAreReplaced) {
  RvDbLabel source(AcDbObjectId::kNull, line);
  fillEveryLabelField(source);
  RvDbLabel read;
  read.setComponentOverridenText(u"Старый", u"текст");
  read.componentErase(u"Старый");
  ASSERT_EQ(fileIn(&read, fileOut(&source, &db), &db), Acad::eOk);
  expectSameLabel(read, source);
  EXPECT_EQ(read.labeledObject(), line);
  // A copy has every field too.
  RvDbLabel copy(source);
  expectSameLabel(copy, source);
  EXPECT_EQ(copy.placement().ownerDbObject(), &copy);
}

TEST_F(LabelTest, TheFirstVersionHasNoNameAndANewerIsRefused) {
  RvDbLabel source(AcDbObjectId::kNull, line);
  fillEveryLabelField(source);
  // The labeling base, then version 1 without name and description.
  AcDbBinaryDwgFiler first(AcDb::kFileFiler, &db);
  source.RvDbLabeling::dwgOutFields(&first);
  first.writeUInt32(1);
  source.placement().dwgOutFields(&first);
  first.writeVector2d(AcGeVector2d(1, 2));
  first.writeDouble(0.5);
  first.writeDouble(0.25);
  first.writeBool(false);
  first.writeBool(false);
  first.writePoint2d(AcGePoint2d(3, 4));
  first.writeUInt8(2);
  first.writeUInt8(0);
  first.writeUInt8(1);
  first.writeInt32(0);
  first.writeInt32(1);
  first.writeString(u"Текст.1");
  RvDbLabel read;
  read.setName(u"было");
  ASSERT_EQ(fileIn(&read, std::vector<Adesk::UInt8>(first.data(), first.data() + first.size()), &db), Acad::eOk);
  EXPECT_TRUE(read.name().IsEmpty());
  EXPECT_TRUE(read.description().IsEmpty());
  EXPECT_EQ(read.offset(), AcGeVector2d(1, 2));
  EXPECT_EQ(read.isLeaderVisible(), RvSt::kElementShown);
  EXPECT_EQ(read.isLeaderIndentVisible(), RvSt::kElementHidden);
  EXPECT_TRUE(read.isComponentErased(u"Текст.1"));
  EXPECT_TRUE(read.placement() == source.placement());
  AcDbBinaryDwgFiler newer(AcDb::kFileFiler, &db);
  source.RvDbLabeling::dwgOutFields(&newer);
  newer.writeUInt32(3);
  EXPECT_EQ(fileIn(&read, std::vector<Adesk::UInt8>(newer.data(), newer.data() + newer.size()), &db),
            Acad::eMakeMeProxy);
}

TEST_F(LabelTest, DamagedLabelRecordsLeaveTheLabel) {
  RvDbLabel source(AcDbObjectId::kNull, line);
  fillEveryLabelField(source);
  const std::vector<Adesk::UInt8> raw = fileOut(&source, &db);
  const std::string valid(raw.begin(), raw.end());
  rvdamage::forEachPrefix(valid, [&](const std::string& bytes) {
    RvDbLabel read;
    EXPECT_NE(fileIn(&read, std::vector<Adesk::UInt8>(bytes.begin(), bytes.end()), &db), Acad::eOk);
    EXPECT_TRUE(read.name().IsEmpty());
    EXPECT_FALSE(read.isAnyComponentOverriden());
    EXPECT_EQ(read.placement().placementType(), RvSt::kPlacementNone);
  });
  rvdamage::forEachByteChange(
      valid,
      [&](const std::string& bytes) {
        RvDbLabel read;
        fileIn(&read, std::vector<Adesk::UInt8>(bytes.begin(), bytes.end()), &db);
      },
      2);
  rvdamage::writeSeed("label_records", "label", valid);
}

TEST_F(LabelTest, TheHostsCopyMakesNoLabel) {
  const AcDbObjectId id = addLabelOnLine();
  const int before = [&] {
    int n = 0;
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId());
    AcDbBlockTableRecordIterator* it = nullptr;
    space->newIterator(it);
    for (; !it->done(); it->step()) ++n;
    delete it;
    return n;
  }();
  AcDbIdMapping map;
  EXPECT_EQ(db.deepCloneObjects(AcDbObjectIdArray({id}), db.modelSpaceId(), map), Acad::eOk);
  int after = 0;
  {
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId());
    AcDbBlockTableRecordIterator* it = nullptr;
    space->newIterator(it);
    for (; !it->done(); it->step()) ++after;
    delete it;
  }
  EXPECT_EQ(after, before);
  Opened<RvDbLabel> label(id);
  AcDbObject* clone = reinterpret_cast<AcDbObject*>(1);
  EXPECT_EQ(label->wblockClone(nullptr, clone, map), Acad::eOk);
  EXPECT_EQ(clone, nullptr);
}

TEST_F(LabelTest, DrawingRaisesThePlacementCacheForOneLabel) {
  auto* probe = new CacheProbeLabel(AcDbObjectId::kNull, line);
  const AcDbObjectId id = addLabelOnLine(probe);
  {
    Opened<RvDbLabel> label(id);
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    EXPECT_TRUE(context.draw(label.object));
    auto* seen = static_cast<CacheProbeLabel*>(label.object);
    EXPECT_TRUE(seen->sawCache);
    EXPECT_EQ(seen->cachedLocation, AcGePoint2d(4, 0));
    EXPECT_NE(seen->sawEntity, nullptr);
    EXPECT_EQ(list.size(), 0u);
  }
  EXPECT_FALSE(RvStPlacement::isCaсhed);
  // A labelled object that is gone draws nothing.
  {
    Opened<AcDbEntity> target(line, AcDb::kForWrite);
    ASSERT_EQ(target->erase(), Acad::eOk);
  }
  Opened<RvDbLabel> label(id);
  static_cast<CacheProbeLabel*>(label.object)->sawCache = false;
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  EXPECT_TRUE(context.draw(label.object));
  EXPECT_FALSE(static_cast<CacheProbeLabel*>(label.object)->sawCache);
}

// However a generation ends, an exception included, the style is disconnected from the label's draw and
// the label's draw state is ended: the style is never left answering from a draw that is over.
TEST_F(LabelTest, AGenerationThatFailsLeavesTheStyleDisconnectedAndItsDrawEnded) {
  const AcDbObjectId styleId = addObject(db, new RvDbLabelStyle());
  auto* failing = new FailingDrawLabel(styleId, line);
  const AcDbObjectId id = addLabelOnLine(failing);
  Opened<RvDbLabel> label(id);
  auto* drawn = static_cast<FailingDrawLabel*>(label.object);
  EXPECT_THROW(drawn->generateLabel(nullptr, nullptr), std::runtime_error);
  EXPECT_EQ(drawn->began, 1);
  EXPECT_EQ(drawn->ended, 1);
  Opened<RvDbLabelStyle> style(styleId, AcDb::kForWrite);
  ASSERT_NE(style.object, nullptr);  // closed by the generation: it opens for write
  COleVariant value;
  EXPECT_FALSE(style->layout().featureData().featureGetValueFunc());
  EXPECT_EQ(style->layout().featureData().getValue(u"Любое", value, nullptr), 0);
}

TEST_F(LabelTest, ATwoPointLabelDrawsItsLineOnlyWhileDragged) {
  auto* label = new RvDbLabel();
  label->placement().initTwoPoints(AcGePoint3d(1, 1, 0), AcGePoint3d(5, 4, 0), 0.5);
  const AcDbObjectId id = appendEntity(db, label);
  Opened<RvDbLabel> opened(id);
  for (bool dragging : {false, true}) {
    RvGiDisplayList list;
    RvGiRecordingOptions options;
    options.dragging = dragging;
    RvGiRecordingContext context(list, options);
    EXPECT_TRUE(context.draw(opened.object));
    ASSERT_EQ(list.size(), dragging ? 1u : 0u);
    if (dragging) {
      expectPoint3(list[0].points[0], 1, 1, 0);
      expectPoint3(list[0].points[1], 5, 4, 0);
    }
  }
}

TEST_F(LabelTest, AComposedLabelOnACurveHasItsGripsLeftOfTheCurve) {
  const LabelViewSize view(80.0);  // one grip unit
  const AcDbObjectId id = addLabelOnLine();
  LabelGrips grips = gripsOf(id);
  ASSERT_EQ(grips.grips.length(), 2);
  EXPECT_EQ(grips.record(0).kind, RvDbLabel::kGripInsertionOnObject);
  expectPoint3(grips.grips[0]->gripPoint(), 4, 0, 0);
  EXPECT_EQ(grips.record(0).direction, AcGeVector2d(1, 0));
  EXPECT_EQ(grips.record(1).kind, RvDbLabel::kGripLabel);
  expectPoint3(grips.grips[1]->gripPoint(), 4, 1.5, 0);
  EXPECT_EQ(grips.grips[1]->worldDraw(), grips.grips[0]->worldDraw());
  EXPECT_NE(grips.grips[1]->worldDraw(), nullptr);
  // Moving the label grip by (3, 4): the offset is the new grip point minus the location.
  {
    Opened<RvDbLabel> label(id, AcDb::kForWrite);
    AcDbVoidPtrArray moved;
    moved.append(grips.grips[1]->appData());
    ASSERT_EQ(label->moveGripPointsAt(moved, AcGeVector3d(3, 4, 0), 0), Acad::eOk);
    EXPECT_EQ(label->offset(), AcGeVector2d(3, 5.5));
    EXPECT_TRUE(label->isDragged());
    // Moving it again adds to the offset.
    ASSERT_EQ(label->moveGripPointsAt(moved, AcGeVector3d(1, 0, 0), 0), Acad::eOk);
    EXPECT_EQ(label->offset(), AcGeVector2d(4, 5.5));
    label->gripStatus(AcDb::kGripsToBeDeleted);
    EXPECT_EQ(label->gripRecordCount(), 0);
  }
  // Dragged: the label grip at the label, the reset grip 1.5 units above it.
  LabelGrips dragged = gripsOf(id);
  ASSERT_EQ(dragged.grips.length(), 3);
  expectPoint3(dragged.grips[1]->gripPoint(), 8, 5.5, 0);
  EXPECT_EQ(dragged.record(2).kind, RvDbLabel::kGripReset);
  expectPoint3(dragged.grips[2]->gripPoint(), 8, 7, 0);
  EXPECT_EQ(dragged.grips[2]->hotGripFunc(), &RvDbLabel::hotGripfunc);
  {
    Opened<RvDbLabel> label(id);
    label->gripStatus(AcDb::kGripsToBeDeleted);
  }
}

TEST_F(LabelTest, AFixedLabelHasNoLabelGripAndTheResetGripResets) {
  const LabelViewSize view(80.0);
  const AcDbObjectId id = addLabelOnLine();
  {
    Opened<RvDbLabel> label(id, AcDb::kForWrite);
    label->setDraggedPosition(true, AcGePoint2d(2, 9));
    label->setTextAngle(1.0);
  }
  LabelGrips grips = gripsOf(id);
  EXPECT_EQ(grips.indexOfKind(RvDbLabel::kGripLabel), -1);
  const int reset = grips.indexOfKind(RvDbLabel::kGripReset);
  ASSERT_GE(reset, 0);
  expectPoint3(grips.grips[reset]->gripPoint(), 2, 10.5, 0);
  EXPECT_EQ(RvDbLabel::hotGripfunc(grips.grips[reset], id, 0), AcDbGripOperations::eGetNewGripPoints);
  {
    Opened<RvDbLabel> label(id);
    EXPECT_FALSE(label->isDragged());
    EXPECT_FALSE(label->isFixed());
    EXPECT_EQ(label->textAngle(), 0.0);
    label->gripStatus(AcDb::kGripsToBeDeleted);
  }
  // Other kinds have no hot-grip action.
  RvDbLabelingGrip other;
  other.kind = RvDbLabel::kGripLabel;
  AcDbGripData otherGrip(AcGePoint3d(), &other);
  EXPECT_EQ(RvDbLabel::hotGripfunc(&otherGrip, id, 0), AcDbGripOperations::eOk);
  // The fixed toggle of subclasses converts between the two forms.
  RvDbLabelingGrip toggle;
  toggle.kind = RvDbLabel::kGripFixedToggle;
  AcDbGripData toggleGrip(AcGePoint3d(), &toggle);
  EXPECT_EQ(RvDbLabel::hotGripfunc(&toggleGrip, id, 0), AcDbGripOperations::eGetNewGripPoints);
  EXPECT_TRUE(Opened<RvDbLabel>(id)->isFixed());
}

TEST_F(LabelTest, InsertionGripsMoveThePlacement) {
  const LabelViewSize view(80.0);
  const AcDbObjectId id = addLabelOnLine();
  LabelGrips grips = gripsOf(id);
  {
    Opened<RvDbLabel> label(id, AcDb::kForWrite);
    AcDbVoidPtrArray moved;
    moved.append(grips.grips[0]->appData());
    ASSERT_EQ(label->moveGripPointsAt(moved, AcGeVector3d(2, 5, 0), 0), Acad::eOk);
    EXPECT_NEAR(label->placement().distance(), 6.0, kLabelTol);
    // A zero move changes nothing.
    ASSERT_EQ(label->moveGripPointsAt(moved, AcGeVector3d(0, 0, 0), 0), Acad::eOk);
    EXPECT_NEAR(label->placement().distance(), 6.0, kLabelTol);
    label->gripStatus(AcDb::kGripsToBeDeleted);
  }
  // A coordinate placement has an insertion grip of kind 0.
  auto* point = new RvDbLabel();
  point->placement().initPoint(AcGePoint3d(3, 3, 2));
  const AcDbObjectId pointId = appendEntity(db, point);
  LabelGrips pointGrips = gripsOf(pointId);
  ASSERT_GE(pointGrips.grips.length(), 2);
  EXPECT_EQ(pointGrips.record(0).kind, RvDbLabel::kGripInsertionCoordinate);
  expectPoint3(pointGrips.grips[0]->gripPoint(), 3, 3, 2);
  expectPoint3(pointGrips.grips[1]->gripPoint(), 3, 4.5, 2);
  Opened<RvDbLabel>(pointId)->gripStatus(AcDb::kGripsToBeDeleted);
}

TEST_F(LabelTest, ATwoPointLabelHasGripsAtItsPointsWithTheirElevations) {
  const LabelViewSize view(80.0);
  auto* label = new RvDbLabel();
  label->placement().initTwoPoints(AcGePoint3d(0, 0, 5), AcGePoint3d(10, 0, 7), 0.5);
  const AcDbObjectId id = appendEntity(db, label);
  LabelGrips grips = gripsOf(id);
  const int start = grips.indexOfKind(RvDbLabel::kGripPairStart);
  const int end = grips.indexOfKind(RvDbLabel::kGripPairEnd);
  ASSERT_GE(start, 0);
  ASSERT_GE(end, 0);
  expectPoint3(grips.grips[start]->gripPoint(), 0, 0, 5);
  expectPoint3(grips.grips[end]->gripPoint(), 10, 0, 7);
  expectPoint3(grips.grips[0]->gripPoint(), 5, 0, 6);
  Opened<RvDbLabel> opened(id, AcDb::kForWrite);
  AcDbVoidPtrArray moved;
  moved.append(grips.grips[end]->appData());
  ASSERT_EQ(opened->moveGripPointsAt(moved, AcGeVector3d(0, 2, 0), 0), Acad::eOk);
  EXPECT_EQ(opened->placement().endPoint(), AcGePoint2d(10, 2));
  EXPECT_EQ(opened->placement().startPoint(), AcGePoint2d(0, 0));
  opened->gripStatus(AcDb::kGripsToBeDeleted);
}

TEST_F(LabelTest, SnapsNeedAPositiveSelectionMarker) {
  const AcDbObjectId id = addLabelOnLine();
  {
    Opened<RvDbLabel> label(id, AcDb::kForWrite);
    label->setOffset(AcGeVector2d(1, 2));
  }
  Opened<RvDbLabel> label(id);
  struct Case {
    AcDb::OsnapMode mode;
    int marker;
    std::vector<AcGePoint3d> points;
  };
  const Case cases[] = {
      {AcDb::kOsModeIns, 0, {}},
      {AcDb::kOsModeIns, 1, {AcGePoint3d(4, 0, 0)}},
      {AcDb::kOsModeEnd, 2, {AcGePoint3d(5, 2, 0)}},
      {AcDb::kOsModeMid, 1, {}},
  };
  for (const Case& c : cases) {
    AcGePoint3dArray points;
    AcDbIntArray ids;
    ASSERT_EQ(label->getOsnapPoints(c.mode, c.marker, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), points, ids),
              Acad::eOk);
    ASSERT_EQ(points.length(), static_cast<int>(c.points.size()));
    for (int i = 0; i < points.length(); ++i) EXPECT_EQ(points[i], c.points[static_cast<size_t>(i)]);
  }
}

TEST_F(LabelTest, CaptionsAndRegistration) {
  RvDbLabel label;
  EXPECT_EQ(label.labelTypeString(), CString(u"Общая подпись"));
  EXPECT_EQ(label.labeledObjectString(), CString(u"Неизвестен"));
  EXPECT_EQ(label.virtualEntity(), nullptr);
  EXPECT_TRUE(label.gripInsertionVisibility());
  EXPECT_EQ(label.placement().ownerDbObject(), &label);
  AcRxClass* cls = RvDbLabel::desc();
  ASSERT_NE(cls, nullptr);
  EXPECT_EQ(std::u16string(cls->dxfName()), u"RVDBLABEL");
  EXPECT_EQ(cls->myParent(), RvDbLabeling::desc());
  EXPECT_EQ(cls->proxyFlags(), 0);
  EXPECT_NE(std::u16string(cls->appName()).find(u"Базовый класс подписи"), std::u16string::npos);
}

}  // namespace
