// The host's grip edit against an entity whose grips carry every callback: the calls come in the
// host's order, the entity moves, typed dimension values apply, and a hot grip can ask for new grips.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dbapserv.h"
#include "dbdim.h"
#include "dbents.h"
#include "dbpl.h"
#include "dbsymtb.h"
#include "rvgripedit.h"

namespace {

// What the entity and its grips were asked, in order.
std::vector<std::string>& gripCalls() {
  // A function-local static, built on first use, because the grip callbacks are static functions
  // with no fixture to write to. It lasts for the whole process, so SetUp clears it, and a test
  // clears it again when its expected list should start partway through.
  static std::vector<std::string> calls;
  return calls;
}

// The drag statuses the entity was told, with whether it was open for read then.
std::vector<std::pair<int, bool>>& dragCalls() {
  // The bool is true only if the entity was open for read and not for write, so a host that kept
  // it open for write would log false.
  static std::vector<std::pair<int, bool>> calls;
  return calls;
}

// The offset the last typed value was given.
AcGeVector3d& typedOffset() {
  // SetUp does not reset this one, so it means something only after setValue has run in the same
  // test.
  static AcGeVector3d offset;
  return offset;
}

// One heap record stands behind each grip as its application data. The kind ends most log entries
// and picks the behaviour in hotGrip and subMoveGripPointsAt.
struct RvGripTestRecord {
  int kind;  // 0: the centre; 1: asks for one more grip; 2: a further grip
  std::u16string toolTip;
};

// drawGrip indexes this with the numeric draw type, so the order must follow that enum: 0 is warm,
// 3 is the drag image.
const char* const kDrawNames[] = {"warm", "hover", "hot", "image"};

}  // namespace

// A round entity with a centre grip and grips whose hot callback asks for new grips.
class RvGripTestEntity : public AcDbEntity {
public:
  ACRX_DECLARE_MEMBERS(RvGripTestEntity);
  RvGripTestEntity() = default;
  // Grips still holding these records as application data must not be used after this.
  ~RvGripTestEntity() override { freeRecords(); }

  AcGePoint3d centre() const {
    assertReadEnabled();
    return mCentre;
  }
  // Raises only the count. Grips already handed out stay as they are until subGetGripPoints runs
  // again.
  void addGrip() {
    assertWriteEnabled();
    ++mExtraGrips;
  }
  // Counts records made and not yet freed, so grips fetched again without a kGripsToBeDeleted in
  // between would show up as a larger number.
  int liveRecords() const { return static_cast<int>(mRecords.size()); }

  // The grip records are not filed, so an object filled through the filer starts with none of its
  // own and never shares ownership of these.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* f) const override {
    AcDbEntity::dwgOutFields(f);
    f->writePoint3d(mCentre);
    f->writeInt32(mExtraGrips);
    return f->filerStatus();
  }
  // Must read in the order dwgOutFields writes, base class first, then the point, then the count.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override {
    AcDbEntity::dwgInFields(f);
    f->readPoint3d(&mCentre);
    f->readInt32(&mExtraGrips);
    return f->filerStatus();
  }

  // The host passes an image point only when the grip is drawn somewhere other than its own place,
  // as for the drag image. The size is taken as a diameter, hence the half.
  static bool drawGrip(AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId&,
                       AcDbGripOperations::DrawType type, AcGePoint3d* image, double size) {
    gripCalls().push_back(std::string("draw ") + kDrawNames[type] + " " + kindOf(grip));
    worldDraw->geometry().circle(image != nullptr ? *image : grip->gripPoint(), size / 2, AcGeVector3d::kZAxis);
    return true;
  }
  static AcDbGripOperations::ReturnValue hoverGrip(AcDbGripData* grip, const AcDbObjectId&, int) {
    gripCalls().push_back("hover " + kindOf(grip));
    return AcDbGripOperations::eOk;
  }
  // The pointer leads into the record's own string, so it is good only until freeRecords deletes
  // that record.
  static const ACHAR* toolTip(AcDbGripData* grip) {
    gripCalls().push_back("tooltip " + kindOf(grip));
    return static_cast<RvGripTestRecord*>(grip->appData())->toolTip.c_str();
  }
  // With no flags the dimension is for show: neither focal nor editable.
  static void hoverDimension(AcDbGripData* grip, const AcDbObjectId& id, double, AcDbDimDataPtrArray& dims) {
    gripCalls().push_back("hover dimension " + kindOf(grip));
    addDimension(grip, id, dims, 0);
  }
  // Focal and editable together mark the dimension as the one a typed value goes to, which the
  // typed value tests rely on.
  static void hotDimension(AcDbGripData* grip, const AcDbObjectId& id, double, AcDbDimDataPtrArray& dims) {
    gripCalls().push_back("hot dimension " + kindOf(grip));
    addDimension(grip, id, dims, AcDbDimData::kDimFocal | AcDbDimData::kDimEditable);
  }
  // Kind 1 changes the entity and then asks the host to fetch the grips again. The grip and its
  // record are freed during that fetch, so nothing may count on them once this has returned.
  static AcDbGripOperations::ReturnValue hotGrip(AcDbGripData* grip, const AcDbObjectId& id, int) {
    gripCalls().push_back("hot " + kindOf(grip));
    if (static_cast<RvGripTestRecord*>(grip->appData())->kind != 1) return AcDbGripOperations::eOk;
    RvGripTestEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return AcDbGripOperations::eFailure;
    entity->addGrip();
    // Closed before returning, since the host has to open the entity itself to ask for the new
    // grips, and an object open for write refuses other opens.
    entity->close();
    return AcDbGripOperations::eGetNewGripPoints;
  }
  // The centre grip names a menu of its own; the item picked is logged.
  static AcDbGripOperations::ReturnValue rightClick(AcDbGripDataPtrArray& hot, const AcDbObjectId&,
                                                    const ACHAR*& menuName, ContextMenuItemIndexPtr& itemFunc) {
    // The array holds the hot grips; with the centre alone hot the entry reads "right click 1 0".
    // The menu name is a literal, so the pointer handed back stays good after the return.
    gripCalls().push_back("right click " + std::to_string(hot.length()) + " " + kindOf(hot[0]));
    menuName = u"Меню центра";
    itemFunc = &menuItem;
    return AcDbGripOperations::eOk;
  }
  static void menuItem(unsigned int index) { gripCalls().push_back("menu item " + std::to_string(index)); }
  static void opStatus(AcDbGripData* grip, const AcDbObjectId&, AcDbGripOperations::GripStatus status) {
    // As the expected lists show, status 0 comes when the grip turns hot, 1 after a release and 2
    // on a cancel.
    gripCalls().push_back("status " + std::to_string(status) + " " + kindOf(grip));
  }
  // A typed value is the centre's new x: the entity takes it and answers the grip's move.
  static AcGeVector3d setValue(AcDbDimData*, AcDbEntity* entity, double value, const AcGeVector3d& offset) {
    gripCalls().push_back("set value " + std::to_string(static_cast<int>(value)));
    // Kept so that a test can see which drag, if any, was under way when the value was typed.
    typedOffset() = offset;
    auto* self = RvGripTestEntity::cast(entity);
    self->assertWriteEnabled();
    // Worked out before the centre changes, or it would come out as zero. With the centre at x 10
    // and 40 typed, the answer is (30, 0, 0) and the centre becomes (40, 20, 0).
    const AcGeVector3d move(value - self->mCentre.x, 0, 0);
    self->mCentre.x = value;
    return move;
  }

protected:
  // The order of the grips is their index in the tests: the centre is 0, the asking grip 1,
  // further grips from 2 on. The asking grip's distance grows with the grip size and the drawing
  // units per pixel, so the two do not overlap at any zoom.
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double unit, int size, const AcGeVector3d&,
                                     int) const override {
    assertReadEnabled();
    gripCalls().push_back("get grips");
    // The query is const, but the entity has to remember the records it hands out to be able to
    // free them. Only that bookkeeping changes, not the geometry.
    auto* self = const_cast<RvGripTestEntity*>(this);
    self->addGripData(grips, mCentre, {0, u"Центр"});
    self->addGripData(grips, mCentre + AcGeVector3d(size * unit * 4, 0, 0), {1, u"Ещё ручка"});
    for (int i = 0; i < mExtraGrips; ++i)
      self->addGripData(grips, mCentre + AcGeVector3d(0, i + 1.0, 0), {2, u"Дополнительная"});
    return Acad::eOk;
  }
  // The host passes back the application data of the grips being moved, not their indexes. Only
  // the centre's record shifts the entity; other kinds are accepted and do nothing. The record is
  // reached through its pointer and not looked up in mRecords, so this works on a copy that owns
  // no records too.
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& appData, const AcGeVector3d& offset,
                                        int flags) override {
    assertWriteEnabled();
    // The flags tell the two uses apart in the log: the full sequence test expects "move 32" for a
    // drag and "move 0" for the release.
    gripCalls().push_back("move " + std::to_string(flags));
    for (void* data : appData)
      if (static_cast<RvGripTestRecord*>(data)->kind == 0) mCentre += offset;
    return Acad::eOk;
  }

public:
  void dragStatus(const AcDb::DragStat status) override {
    dragCalls().emplace_back(status, isReadEnabled() && !isWriteEnabled());
  }

protected:
  // The entity owns the records, and this notice is its cue to free them. Status 1 in the logs is
  // kGripsToBeDeleted; after it the old grips' application data points at nothing usable. The
  // other statuses leave the records alone.
  void subGripStatus(AcDb::GripStat status) override {
    gripCalls().push_back("grip status " + std::to_string(status));
    if (status == AcDb::kGripsToBeDeleted) freeRecords();
  }
  // A single circle of radius 1, which lets the drag picture test expect exactly one primitive.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override {
    mode->geometry().circle(mCentre, 1.0, AcGeVector3d::kZAxis);
    return Adesk::kTrue;
  }

private:
  static std::string kindOf(AcDbGripData* grip) {
    return std::to_string(static_cast<RvGripTestRecord*>(grip->appData())->kind);
  }
  // If the entity cannot be opened, no dimension is added and the callback has nothing else to
  // report. It is closed again as soon as the centre is copied.
  static void addDimension(AcDbGripData* grip, const AcDbObjectId& id, AcDbDimDataPtrArray& dims, unsigned flags) {
    RvGripTestEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return;
    const AcGePoint3d c = entity->centre();
    entity->close();
    // Measures from x 0 to the centre at the centre's own height, so the measurement equals the
    // centre's x, the same number setValue takes. For (10, 20, 0) it runs from (0, 20, 0) to (10,
    // 20, 0), with the dimension line through (10, 22, 0).
    auto* dimension = new AcDbAlignedDimension(AcGePoint3d(0, c.y, 0), c, c + AcGeVector3d(0, 2, 0));
    auto* data = new AcDbDimData(dimension, &RvGripTestEntity::setValue, flags, grip->appData());
    data->setOwnerId(id);
    dims.append(data);
  }
  // The record goes to the heap because the grip keeps its bare address. The entity keeps the same
  // pointer in mRecords and is the one that deletes it.
  void addGripData(AcDbGripDataPtrArray& grips, const AcGePoint3d& at, RvGripTestRecord record) {
    auto* owned = new RvGripTestRecord(std::move(record));
    mRecords.push_back(owned);
    // The callbacks are told apart by position alone; the null in the middle is the viewport draw,
    // which this entity leaves out.
    auto* grip = new AcDbGripData(at, owned, &hotGrip, &hoverGrip, &drawGrip, nullptr, &opStatus, &toolTip,
                                  &hoverDimension, &hotDimension);
    if (owned->kind == 0) grip->setRtClk(&rightClick);
    grips.append(grip);
  }
  // Emptying the list after the deletes makes a second call harmless, as when the destructor
  // follows a kGripsToBeDeleted.
  void freeRecords() {
    for (RvGripTestRecord* record : mRecords) delete record;
    mRecords.clear();
  }

  // Tests count their expected points from this start, so changing it changes their numbers.
  AcGePoint3d mCentre{10, 20, 0};
  Adesk::Int32 mExtraGrips = 0;
  std::vector<RvGripTestRecord*> mRecords;  // application data of the grips handed out
};

// Defines what ACRX_DECLARE_MEMBERS declared, such as desc and cast, and stands outside the
// unnamed namespace because the class does.
ACRX_DXF_DEFINE_MEMBERS(RvGripTestEntity, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, RVGRIPTESTENTITY,
                        "RvTest")

namespace {

// Each test gets a database of its own with one RvGripTestEntity in model space, closed, so that
// RvGripEdit can open it as it needs.
class GripEditFixture : public ::testing::Test {
protected:
  void SetUp() override {
    // The class has to be registered before an object of it is made and added to a database.
    RvGripTestEntity::rxInit();
    gripCalls().clear();
    dragCalls().clear();
    mId = appendToModelSpace(new RvGripTestEntity());
  }
  // The database owns the entity once it is appended. Both objects are closed here, or later opens
  // would be refused. The checks are EXPECT since ASSERT cannot be used in a function that returns
  // a value.
  AcDbObjectId appendToModelSpace(AcDbEntity* entity) {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, mDb.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    space->close();
    return id;
  }
  // Opens and closes on each call, so it can be asked between the steps of an edit without
  // blocking the next one. It reads the entity in the database, not the dragged copy.
  AcGePoint3d centre() {
    RvGripTestEntity* entity = nullptr;
    EXPECT_EQ(acdbOpenObject(entity, mId, AcDb::kForRead), Acad::eOk);
    const AcGePoint3d c = entity->centre();
    entity->close();
    return c;
  }
  int liveRecords() {
    RvGripTestEntity* entity = nullptr;
    EXPECT_EQ(acdbOpenObject(entity, mId, AcDb::kForRead), Acad::eOk);
    const int n = entity->liveRecords();
    entity->close();
    return n;
  }
  // A fixture member outlives the RvGripEdit in a test body, whose destructor still has to reach
  // the entity to drop its grips.
  AcDbDatabase mDb;
  AcDbObjectId mId;
};

TEST_F(GripEditFixture, HoverHotDragReleaseCallInTheHostsOrderAndMoveTheEntity) {
  RvGripEdit edit(mId);
  ASSERT_EQ(edit.select(), Acad::eOk);
  ASSERT_EQ(edit.grips().length(), 2);
  ASSERT_EQ(edit.hover(0), Acad::eOk);
  EXPECT_EQ(edit.toolTip(), u"Центр");
  EXPECT_EQ(edit.dimensions().length(), 1);
  ASSERT_EQ(edit.hot(0), AcDbGripOperations::eOk);
  ASSERT_EQ(edit.drag(AcGePoint3d(13, 24, 0)), Acad::eOk);
  EXPECT_EQ(centre(), AcGePoint3d(10, 20, 0)) << "dragging moves only the drag image";
  // The release counts from the grip's own point, not from the last drag point: (15, 20) less (10,
  // 20) is (5, 0, 0). Were the earlier drag of (3, 4, 0) kept, the centre would end elsewhere.
  ASSERT_EQ(edit.release(AcGePoint3d(15, 20, 0)), Acad::eOk);
  EXPECT_EQ(centre(), AcGePoint3d(15, 20, 0));

  // Select gives the first four entries, and hovering the next ones up to the hover dimension.
  // "grip status 2" tells that dimension data is going: the hover ones as the grip turns hot, the
  // hot ones after the release. The release then drops the grips with status 1 and fetches them
  // anew. Drag statuses are not here, as they go to dragCalls.
  const std::vector<std::string> expected = {
      "get grips",       "grip status 0",     "draw warm 0",   "draw warm 1", "draw hover 0", "hover 0",
      "tooltip 0",       "hover dimension 0", "grip status 2", "hot 0",       "status 0 0",   "draw hot 0",
      "hot dimension 0", "move 32",           "draw image 0",  "move 0",      "status 1 0",   "grip status 2",
      "grip status 1",   "get grips",         "grip status 0", "draw warm 0", "draw warm 1"};
  EXPECT_EQ(gripCalls(), expected);
  // The new grips follow the moved centre.
  EXPECT_EQ(edit.grips()[0]->gripPoint(), AcGePoint3d(15, 20, 0));
}

TEST_F(GripEditFixture, TheDragPictureShowsTheMovedCopyAtTheImagePoint) {
  RvGripEdit edit(mId);
  ASSERT_EQ(edit.select(), Acad::eOk);
  ASSERT_EQ(edit.hot(0), AcDbGripOperations::eOk);
  ASSERT_EQ(edit.drag(AcGePoint3d(13, 24, 0)), Acad::eOk);
  const RvGiDisplayList& picture = edit.dragPicture();
  // The one circle is the entity's, with radius 1; the grip's own image, drawn by drawGrip, is not
  // part of this picture.
  ASSERT_EQ(picture.size(), 1u);
  EXPECT_EQ(picture[0].kind, RvGiPrimitive::kCircle);
  EXPECT_EQ(picture[0].center, AcGePoint3d(13, 24, 0));
  EXPECT_DOUBLE_EQ(picture[0].radius, 1.0);
}

TEST_F(GripEditFixture, AHotGripAskingForNewGripsGetsThem) {
  RvGripEdit edit(mId);
  ASSERT_EQ(edit.select(), Acad::eOk);
  ASSERT_EQ(edit.grips().length(), 2);
  // Leaves out what select logged, so the list below starts with the hot call.
  gripCalls().clear();
  EXPECT_EQ(edit.hot(1), AcDbGripOperations::eGetNewGripPoints);
  EXPECT_EQ(edit.hotGrip(), -1);
  ASSERT_EQ(edit.grips().length(), 3);
  // The first further grip lies one unit above the centre: (10, 20 + 1, 0).
  EXPECT_EQ(edit.grips()[2]->gripPoint(), AcGePoint3d(10, 21, 0));
  // No "status", "draw hot" or "hot dimension" appears: asking for new grips replaces the set and
  // does not begin a drag.
  const std::vector<std::string> expected = {"hot 1",       "grip status 1", "get grips",  "grip status 0",
                                             "draw warm 0", "draw warm 1",   "draw warm 2"};
  EXPECT_EQ(gripCalls(), expected);
  // Two records from select and three from the new fetch would make five if the first two had been
  // kept.
  EXPECT_EQ(liveRecords(), 3) << "the old records were freed when the grips were dropped";
}

TEST_F(GripEditFixture, ATypedValueMovesTheGripByTheOffsetItsCallbackAnswers) {
  RvGripEdit edit(mId);
  ASSERT_EQ(edit.select(), Acad::eOk);
  ASSERT_EQ(edit.hot(0), AcDbGripOperations::eOk);
  ASSERT_EQ(edit.dimensions().length(), 1);
  EXPECT_TRUE(edit.dimensions()[0]->isDimFocal());
  double measured = 0;
  ASSERT_EQ(edit.dimensions()[0]->dimension()->measurement(measured), Acad::eOk);
  EXPECT_DOUBLE_EQ(measured, 10.0);
  ASSERT_EQ(edit.typeValue(40), Acad::eOk);
  // setValue has already moved the entity by 30. Applying its answer once more would put the
  // centre at x 70.
  EXPECT_EQ(centre(), AcGePoint3d(40, 20, 0));
}

TEST_F(GripEditFixture, AValueTypedAfterADragIsAppliedOnce) {
  RvGripEdit edit(mId);
  ASSERT_EQ(edit.select(), Acad::eOk);
  ASSERT_EQ(edit.hot(0), AcDbGripOperations::eOk);
  ASSERT_EQ(edit.drag(AcGePoint3d(13, 24, 0)), Acad::eOk);
  gripCalls().clear();
  ASSERT_EQ(edit.typeValue(40), Acad::eOk);
  EXPECT_EQ(typedOffset(), AcGeVector3d(3, 4, 0)) << "the callback is given the drag";
  // Adding the drag of (3, 4, 0) would give (43, 24, 0), adding the answer (70, 20, 0).
  EXPECT_EQ(centre(), AcGePoint3d(40, 20, 0)) << "neither the drag nor the answer moves the entity again";
  EXPECT_EQ(gripCalls().front(), "set value 40");
  // Searching backwards from position 0 can match only at the start of the text, so npos means the
  // entry does not begin with "move".
  for (const std::string& call : gripCalls()) EXPECT_EQ(call.rfind("move", 0), std::string::npos) << call;
  EXPECT_EQ(edit.hotGrip(), -1);
}

TEST_F(GripEditFixture, CancelReportsAbortAndLeavesTheEntity) {
  RvGripEdit edit(mId);
  ASSERT_EQ(edit.select(), Acad::eOk);
  ASSERT_EQ(edit.hot(0), AcDbGripOperations::eOk);
  ASSERT_EQ(edit.drag(AcGePoint3d(0, 0, 0)), Acad::eOk);
  gripCalls().clear();
  edit.cancel();
  // Only the grip that was hot is drawn again, and no "grip status 1" comes: the grips stay
  // selected after a cancel.
  const std::vector<std::string> expected = {"status 2 0", "grip status 2", "draw warm 0"};
  EXPECT_EQ(gripCalls(), expected);
  EXPECT_EQ(centre(), AcGePoint3d(10, 20, 0));
  EXPECT_EQ(edit.release(AcGePoint3d(1, 1, 0)), Acad::eNotApplicable) << "no grip is hot any more";
}

TEST_F(GripEditFixture, TheEntityIsToldADragStartsAndEndsOrIsGivenUp) {
  using Told = std::vector<std::pair<int, bool>>;
  RvGripEdit edit(mId);
  ASSERT_EQ(edit.select(), Acad::eOk);
  EXPECT_TRUE(dragCalls().empty()) << "selecting is no drag";
  ASSERT_EQ(edit.hot(0), AcDbGripOperations::eOk);
  // The edit's log already holds the drag start told by hot. Without this the search below would
  // find that entry instead of the drag end.
  edit.clearLog();
  ASSERT_EQ(edit.release(AcGePoint3d(11, 20, 0)), Acad::eOk);
  EXPECT_EQ(dragCalls(), (Told{{AcDb::kDragStart, true}, {AcDb::kDragEnd, true}}));
  // The drag ends before the entity's last move.
  const auto at = [&](RvGripEditCall::Kind kind) {
    // Gives the place of the first entry of that kind, or -1 if there is none.
    for (size_t i = 0; i < edit.log().size(); ++i)
      if (edit.log()[i].kind == kind) return static_cast<int>(i);
    return -1;
  };
  // Needed before the comparison, since a missing entry is -1 and would pass as coming earlier.
  ASSERT_GE(at(RvGripEditCall::kDragStatus), 0);
  EXPECT_LT(at(RvGripEditCall::kDragStatus), at(RvGripEditCall::kMoveGripPoints));
  dragCalls().clear();
  // The release fetched fresh grips, so a grip can turn hot again without another select.
  ASSERT_EQ(edit.hot(0), AcDbGripOperations::eOk);
  edit.cancel();
  EXPECT_EQ(dragCalls(), (Told{{AcDb::kDragStart, true}, {AcDb::kDragAbort, true}}));
}

TEST_F(GripEditFixture, EndingTheEditDropsTheGripsAndFreesTheRecords) {
  {
    // The inner braces end the edit's life, so its destructor runs before the checks that follow.
    RvGripEdit edit(mId);
    ASSERT_EQ(edit.select(), Acad::eOk);
    EXPECT_EQ(liveRecords(), 2);
  }
  EXPECT_EQ(liveRecords(), 0);
  EXPECT_EQ(gripCalls().back(), "grip status 1");
}

TEST_F(GripEditFixture, AnEntityWithoutGripDataIsEditedThroughItsPointGrips) {
  const AcDbObjectId line = appendToModelSpace(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  RvGripEdit edit(line);
  ASSERT_EQ(edit.select(), Acad::eOk);
  ASSERT_GE(edit.grips().length(), 2);
  // The end grip is looked up by its point, so the test does not depend on the order in which a
  // line lists its grips.
  int endGrip = -1;
  for (int i = 0; i < edit.grips().length(); ++i)
    if (edit.grips()[i]->gripPoint() == AcGePoint3d(10, 0, 0)) endGrip = i;
  ASSERT_GE(endGrip, 0);
  ASSERT_EQ(edit.hot(endGrip), AcDbGripOperations::eOk);
  ASSERT_EQ(edit.release(AcGePoint3d(10, 5, 0)), Acad::eOk);
  AcDbLine* moved = nullptr;
  ASSERT_EQ(acdbOpenObject(moved, line, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(moved->startPoint(), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(moved->endPoint(), AcGePoint3d(10, 5, 0));
  moved->close();
  // The host draws its own filled squares, in the warm grip colour, for grips without a draw callback.
  ASSERT_FALSE(edit.gripsPicture().primitives().empty());
  // The check above comes first because indexing an empty picture would be out of bounds.
  EXPECT_EQ(edit.gripsPicture()[0].kind, RvGiPrimitive::kPolygon);
  EXPECT_EQ(edit.gripsPicture()[0].traits.fillType, kAcGiFillAlways);
  EXPECT_EQ(edit.gripsPicture()[0].traits.colorIndex, rvGripColorIndex(AcDbGripOperations::kWarmGrip));
}

// A polyline's middle grips through the host's edit: the arc's middle bends the arc through the point
// it is released at, a line's middle carries its segment along.
TEST_F(GripEditFixture, PolylineMiddleGripsBendArcsAndMoveSegments) {
  auto* pl = new AcDbPolyline();
  pl->addVertexAt(0, AcGePoint2d(0, 0), 1.0);  // a half circle below (0, 0)-(4, 0), middle (2, -2)
  pl->addVertexAt(1, AcGePoint2d(4, 0));
  pl->addVertexAt(2, AcGePoint2d(4, 4));
  const AcDbObjectId id = appendToModelSpace(pl);
  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  // Three vertices and two middles, in order along the polyline: vertex 0, the arc's middle,
  // vertex 1, the line's middle, vertex 2.
  ASSERT_EQ(edit.grips().length(), 5);
  EXPECT_TRUE(edit.grips()[1]->gripPoint().isEqualTo(AcGePoint3d(2, -2, 0)));
  ASSERT_EQ(edit.hot(1), AcDbGripOperations::eOk);
  ASSERT_EQ(edit.drag(AcGePoint3d(2, -3, 0)), Acad::eOk);
  EXPECT_FALSE(edit.dragPicture().primitives().empty());
  ASSERT_EQ(edit.release(AcGePoint3d(2, -3, 0)), Acad::eOk);
  // Height 3 over a half chord of 2.
  AcDbPolyline* opened = nullptr;
  ASSERT_EQ(acdbOpenObject(opened, id, AcDb::kForRead), Acad::eOk);
  double bulge = 0;
  opened->getBulgeAt(0, bulge);
  opened->close();
  // The bulge is the arc's height over half its chord: 3 / 2 = 1.5, where it was 2 / 2 = 1 before.
  EXPECT_NEAR(bulge, 1.5, 1e-12);
  ASSERT_EQ(edit.grips().length(), 5);
  EXPECT_TRUE(edit.grips()[1]->gripPoint().isEqualTo(AcGePoint3d(2, -3, 0)));
  // Grip 3 is the middle of (4, 0)-(4, 4), at (4, 2). Released at (5, 2) it carries both ends one
  // unit along x.
  ASSERT_EQ(edit.hot(3), AcDbGripOperations::eOk);
  ASSERT_EQ(edit.release(AcGePoint3d(5, 2, 0)), Acad::eOk);
  ASSERT_EQ(acdbOpenObject(opened, id, AcDb::kForRead), Acad::eOk);
  AcGePoint3d v1, v2;
  opened->getPointAt(1, v1);
  opened->getPointAt(2, v2);
  opened->close();
  EXPECT_TRUE(v1.isEqualTo(AcGePoint3d(5, 0, 0)));
  EXPECT_TRUE(v2.isEqualTo(AcGePoint3d(5, 4, 0)));
}

// The host's release decides on the middles of straight segments: 18.0 offers the arc's middle alone,
// 18.1 and later (and the stand-in's own release) the line's too.
TEST(HostVersion, PolylineLineMiddlesCameWithRelease181) {
  EXPECT_EQ(std::u16string(acdbHostApplicationServices()->versionString()),
            rv::acdbGeneration() == 24 ? u"24.0" : u"23.0");
  AcDbPolyline pl;
  pl.addVertexAt(0, AcGePoint2d(0, 0), 1.0);
  pl.addVertexAt(1, AcGePoint2d(4, 0));
  pl.addVertexAt(2, AcGePoint2d(4, 4));
  // Four grips are the three vertices and the arc's middle; five add the line's middle. 19.0 shows
  // that the major number is compared first, as its minor 0 is below 1 and yet it counts as later
  // than 18.1. The row with null must stay last: it puts back the default string, which the check
  // after the loop and later tests rely on.
  const struct {
    const char16_t* version;
    int grips;
    bool atLeast181;
  } cases[] = {
      {u"18.0", 4, false}, {u"18.1", 5, true}, {u"17.2s (LMS Tech)", 4, false}, {u"19.0", 5, true}, {nullptr, 5, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grips);
    rvSetHostVersionString(c.version);
    EXPECT_EQ(rvHostVersionAtLeast(18, 1), c.atLeast181);
    AcGePoint3dArray points;
    AcDbIntArray modes, ids;
    ASSERT_EQ(pl.getGripPoints(points, modes, ids), Acad::eOk);
    ASSERT_EQ(points.length(), c.grips);
    EXPECT_TRUE(points[1].isEqualTo(AcGePoint3d(2, -2, 0)));
    // Without the line's middle the last vertex is grip 3, and moving it moves that vertex.
    AcDbIntArray last;
    last.append(c.grips - 1);
    // A fresh polyline for each row, so one row's move does not add to the next.
    AcDbPolyline copy;
    copy.addVertexAt(0, AcGePoint2d(0, 0), 1.0);
    copy.addVertexAt(1, AcGePoint2d(4, 0));
    copy.addVertexAt(2, AcGePoint2d(4, 4));
    ASSERT_EQ(copy.moveGripPointsAt(last, AcGeVector3d(1, 0, 0)), Acad::eOk);
    AcGePoint3d moved;
    copy.getPointAt(2, moved);
    EXPECT_TRUE(moved.isEqualTo(AcGePoint3d(5, 4, 0)));
  }
  EXPECT_EQ(std::u16string(acdbHostApplicationServices()->versionString()),
            rv::acdbGeneration() == 24 ? u"24.0" : u"23.0");
}

TEST_F(GripEditFixture, ARightClickOnTheHotGripAsksItsHandlerForAMenu) {
  RvGripEdit edit(mId);
  ASSERT_EQ(edit.select(), Acad::eOk);
  EXPECT_EQ(edit.rightClick(), AcDbGripOperations::eFailure) << "no grip is hot";
  ASSERT_EQ(edit.hot(0), AcDbGripOperations::eOk);
  gripCalls().clear();
  EXPECT_EQ(edit.rightClick(), AcDbGripOperations::eOk);
  EXPECT_EQ(edit.menuName(), u"Меню центра");
  EXPECT_TRUE(edit.pickMenuItem(2));
  EXPECT_EQ(gripCalls(), (std::vector<std::string>{"right click 1 0", "menu item 2"}));
  edit.cancel();

  // A grip without a handler leaves the host's own menu.
  ASSERT_EQ(edit.select(), Acad::eOk);
  ASSERT_EQ(edit.grips().length(), 2);
  ASSERT_EQ(edit.grips()[1]->rtClk(), nullptr);
  // The handler is taken off the centre grip because grip 1 cannot serve here: its hot callback
  // asks for new grips and leaves none hot to click on.
  edit.grips()[0]->setRtClk(nullptr);
  ASSERT_EQ(edit.hot(0), AcDbGripOperations::eOk);
  EXPECT_EQ(edit.rightClick(), AcDbGripOperations::eOk);
  EXPECT_TRUE(edit.menuName().empty());
  EXPECT_FALSE(edit.pickMenuItem(0));
}

TEST_F(GripEditFixture, StepsOutOfOrderAreRefused) {
  RvGripEdit edit(mId);
  EXPECT_EQ(edit.drag(AcGePoint3d(1, 1, 0)), Acad::eNotApplicable);
  EXPECT_EQ(edit.typeValue(3), Acad::eNotApplicable);
  ASSERT_EQ(edit.select(), Acad::eOk);
  // Two grips are there, so index 7 is out of range, as is -1 below; hover answers with an error
  // status, hot with a grip result.
  EXPECT_EQ(edit.hover(7), Acad::eInvalidIndex);
  EXPECT_EQ(edit.hot(-1), AcDbGripOperations::eFailure);
}

TEST(GripData, KeepsItsPointDataCallbacksAndFlags) {
  // Only its address matters, as a pointer the grip has to hand back unchanged.
  int appData = 0;
  const AcGePoint3d base(1, 2, 3);
  AcDbGripData grip(AcGePoint3d(4, 5, 6), &appData, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr, AcDbGripOperations::kSkipWhenShared, &base);
  EXPECT_EQ(grip.gripPoint(), AcGePoint3d(4, 5, 6));
  EXPECT_EQ(grip.appData(), &appData);
  ASSERT_NE(grip.alternateBasePoint(), nullptr);
  EXPECT_EQ(*grip.alternateBasePoint(), base);
  EXPECT_TRUE(grip.skipWhenShared());
  grip.disableRubberBandLine(true);
  grip.setSkipWhenShared(false);
  // One bit was set and another cleared, and only the first is left, so neither setter disturbs
  // the other's bit.
  EXPECT_EQ(grip.bitFlags(), unsigned(AcDbGripOperations::kDisableRubberBandLine));
  grip.setAlternateBasePoint(nullptr);
  EXPECT_EQ(grip.alternateBasePoint(), nullptr);
  grip.setToolTipFunc(&RvGripTestEntity::toolTip);
  EXPECT_EQ(grip.toolTipFunc(), &RvGripTestEntity::toolTip);
}

TEST(DimData, FlagsSetAndClearOneByOne) {
  AcDbDimData data;
  data.setDimFocal(true);
  data.setDimEditable(true);
  data.setDimHideIfValueIsZero(true);
  EXPECT_EQ(data.bitFlags(),
            unsigned(AcDbDimData::kDimFocal | AcDbDimData::kDimEditable | AcDbDimData::kDimHideIfValueIsZero));
  // Clearing one flag must leave the other two set.
  data.setDimEditable(false);
  EXPECT_FALSE(data.isDimEditable());
  EXPECT_TRUE(data.isDimFocal());
  EXPECT_EQ(data.dimension(), nullptr);
}

}  // namespace
