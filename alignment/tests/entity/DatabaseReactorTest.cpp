// The alignment database reactor: registration of appended alignments by number, the one-shot skip
// flag, the modified and erased callbacks in order, the border-error callback, the active flag and the
// current alignment cleared on erase.
#include <vector>

#include "../AlignmentTestSupport.h"
#include "RvAgDatabaseReactor.h"
#include "RvAgObjectManager.h"
#include "RvDbAlignmentErrorStyle.h"
#include "RvDbTreeNode.h"
#include "dbobjptr.h"

namespace {

// Drives the alignment database reactor through real appends, changes, erasures and unerasures,
// and checks its effects in two places. Registrations are read back from an object manager, and
// callbacks write to a global log that the tests compare as a whole, order included. The fixture
// prepares the drawing in the manager before attaching the reactor. Callbacks and the active flag
// are set through free functions and outlast a test, so TearDown puts them back.
const GUID kReactorProject = {0x0badf00d, 0x1111, 0x2222, {3, 3, 3, 3, 4, 4, 4, 4}};

// Global because the callbacks are plain functions and have no object in which to keep their
// calls.
std::vector<std::string> gReactorCalls;
void reactorModifiedFirst(AcDbObject*) { gReactorCalls.push_back("modified 1"); }
void reactorModifiedSecond(AcDbObject*) { gReactorCalls.push_back("modified 2"); }
void reactorErasedFirst(AcDbObject*, bool erasing) { gReactorCalls.push_back(erasing ? "erased 1" : "unerased 1"); }
void reactorErasedSecond(AcDbObject*, bool erasing) { gReactorCalls.push_back(erasing ? "erased 2" : "unerased 2"); }

AcDbObjectId gBorderLayer;
// -1 means the callback has not run; 0 would be a call with an empty array.
int gBorderPoints = -1;
void reactorBorderErrors(RvDbAlignment*, const AcDbObjectId& layer, AcArray<AcGePoint3d>& points) {
  gBorderLayer = layer;
  gBorderPoints = points.length();
  gReactorCalls.push_back("border");
}

class DatabaseReactorTest : public rvagtest::WorkingDrawingTest {
protected:
  void SetUp() override {
    WorkingDrawingTest::SetUp();
    gReactorCalls.clear();
    gBorderLayer = AcDbObjectId();
    gBorderPoints = -1;
    manager.createDatabase(&db);
    reactor.attach(&db);
  }
  void TearDown() override {
    reactor.detach(&db);
    // Removes all four callbacks whether or not the test appended them, so that none is called in
    // a later test.
    rvagRemoveAlignmentRactorModifiedFunc(&reactorModifiedFirst);
    rvagRemoveAlignmentRactorModifiedFunc(&reactorModifiedSecond);
    rvagRemoveAlignmentRactorErasedFunc(&reactorErasedFirst);
    rvagRemoveAlignmentRactorErasedFunc(&reactorErasedSecond);
    rvagSetAlignmentGetBorderErrorDataFunc(nullptr);
    // Two tests switch the reactor off; without this the tests after them would see no modified or
    // erased calls.
    rvagSetAlignmentRactorActive(true);
    WorkingDrawingTest::TearDown();
  }
  // Makes one real change. The pointer closes the alignment at the end of the function, and the
  // modification is reported on that close, so callers can check the log right after the call.
  void touch(const AcDbObjectId& id) {
    AcDbObjectPointer<RvDbAlignment> alignment(id, AcDb::kForWrite);
    alignment->setDescription(u"изменена");
  }
  void appendCallbacks() {
    rvagAppendAlignmentRactorModifiedFunc(&reactorModifiedFirst);
    rvagAppendAlignmentRactorModifiedFunc(&reactorModifiedSecond);
    rvagAppendAlignmentRactorErasedFunc(&reactorErasedFirst);
    rvagAppendAlignmentRactorErasedFunc(&reactorErasedSecond);
  }
  rvagtest::CurrentProject project{kReactorProject};
  RvAgObjectManager manager;
  RvAgDatabaseReactor reactor;
};

TEST_F(DatabaseReactorTest, AppendedAlignmentsRegisterByNumberButNotWithoutOneOrSurveys) {
  const AcDbObjectId three = rvagtest::addAlignment(db, 3);
  const AcDbObjectId unnumbered = rvagtest::addAlignment(db, -1);
  EXPECT_EQ(manager.alignmentId(3, &db), three);
  EXPECT_TRUE(manager.alignmentId(-1, &db).isNull());

  auto* survey = new RvDbAlignment();
  // Number and survey id are set before the alignment is added, because the reactor judges it as
  // it is appended.
  survey->setNumber(8);
  // The other alignment's id just fills the link. A survey id that is not null keeps number 8 out
  // of the manager.
  survey->setSurveyObjectId(unnumbered);
  AcDbObjectId surveyId;
  ASSERT_EQ(db.addAcDbObject(surveyId, survey), Acad::eOk);
  survey->close();
  EXPECT_TRUE(manager.alignmentId(8, &db).isNull());

  // The same number again replaces the entry; with the reactor off appended alignments still register.
  rvagSetAlignmentRactorActive(false);
  const AcDbObjectId again = rvagtest::addAlignment(db, 3);
  EXPECT_EQ(manager.alignmentId(3, &db), again);
  AcDbObjectPointer<RvDbTreeNode> root(manager.root(RvAg::kObjectAlignment, &db), AcDb::kForRead);
  // One entry under the root: the later alignment took the place of the earlier one with number 3,
  // and the unnumbered and survey alignments left nothing.
  EXPECT_EQ(root->count(), 1);
}

TEST_F(DatabaseReactorTest, ModificationsCallTheCallbacksInOrderAndTheSkipFlagHoldsOnlyOne) {
  const AcDbObjectId id = rvagtest::addAlignment(db, 1);
  appendCallbacks();
  touch(id);
  EXPECT_EQ(gReactorCalls, (std::vector<std::string>{"modified 1", "modified 2"}));
  gReactorCalls.clear();
  {
    // Raising the flag alone changes nothing filed: no notification comes and the flag waits.
    AcDbObjectPointer<RvDbAlignment> alignment(id, AcDb::kForWrite);
    alignment->mSkipNextModification = true;
  }
  // This change uses up the flag: no callback runs, and the reactor lowers the flag, so the next
  // touch is reported again.
  touch(id);
  EXPECT_TRUE(gReactorCalls.empty());
  {
    // Opened for read, so that looking at the flag does not count as a change.
    AcDbObjectPointer<RvDbAlignment> alignment(id, AcDb::kForRead);
    EXPECT_FALSE(alignment->mSkipNextModification);
  }
  touch(id);
  EXPECT_EQ(gReactorCalls, (std::vector<std::string>{"modified 1", "modified 2"}));
}

TEST_F(DatabaseReactorTest, AnInactiveReactorIgnoresModificationsAndErasures) {
  const AcDbObjectId id = rvagtest::addAlignment(db, 1);
  appendCallbacks();
  rvagSetAlignmentRactorActive(false);
  touch(id);
  {
    AcDbObjectPointer<RvDbAlignment> alignment(id, AcDb::kForWrite);
    alignment->erase();
  }
  EXPECT_TRUE(gReactorCalls.empty());
}

TEST_F(DatabaseReactorTest, ErasingTheCurrentAlignmentLeavesTheDrawingWithoutOne) {
  rvagtest::buildStyleBranch(db, true);
  const AcDbObjectId current = rvagtest::addAlignment(db, 1);
  const AcDbObjectId other = rvagtest::addAlignment(db, 2);
  manager.setCurrentAlignment(current, &db);
  appendCallbacks();
  {
    AcDbObjectPointer<RvDbAlignment> alignment(other, AcDb::kForWrite);
    // Erasing an alignment that is not current must leave the current one set.
    alignment->erase();
  }
  EXPECT_EQ(manager.currentAlignment(&db), current);
  {
    AcDbObjectPointer<RvDbAlignment> alignment(current, AcDb::kForWrite);
    alignment->erase();
  }
  EXPECT_TRUE(manager.currentAlignment(&db).isNull());
  {
    // An erased object opens only when the last argument is true.
    AcDbObjectPointer<RvDbAlignment> alignment(current, AcDb::kForWrite, true);
    alignment->erase(false);
  }
  // The unerased alignment is a live one again: its change is reported after the unerase.
  EXPECT_EQ(gReactorCalls, (std::vector<std::string>{"erased 1", "erased 2", "erased 1", "erased 2", "unerased 1",
                                                     "unerased 2", "modified 1", "modified 2"}));
}

TEST_F(DatabaseReactorTest, TheBorderErrorCallbackRunsOnlyWithTheCheckOn) {
  auto* style = new RvDbAlignmentErrorStyle();
  AcDbObjectId styleId;
  ASSERT_EQ(db.addAcDbObject(styleId, style), Acad::eOk);
  // Read while the style is still open, for comparison with the layer the callback receives.
  const AcDbObjectId borderLayer = style->borderLayerId();
  style->close();
  const AcDbObjectId id = rvagtest::addAlignment(db, 1);
  rvagSetAlignmentGetBorderErrorDataFunc(&reactorBorderErrors);
  {
    AcDbObjectPointer<RvDbAlignment> alignment(id, AcDb::kForWrite);
    alignment->setErrorStyleId(styleId);
    // The points are stored while the check is off, so closing the alignment calls nothing,
    // although the callback is set and the alignment has changed.
    alignment->errorBorderArray().append(AcGePoint3d(1, 2, 0));
    alignment->errorBorderArray().append(AcGePoint3d(3, 4, 0));
  }
  EXPECT_TRUE(gReactorCalls.empty());
  {
    AcDbObjectPointer<RvDbAlignment> alignment(id, AcDb::kForWrite);
    // Switching the check on is itself a change. Its close brings one border call with the two
    // points stored earlier.
    alignment->setCheckError(true);
  }
  ASSERT_EQ(gReactorCalls, (std::vector<std::string>{"border"}));
  EXPECT_EQ(gBorderLayer, borderLayer);
  EXPECT_EQ(gBorderPoints, 2);
}

TEST_F(DatabaseReactorTest, AttachesOnceAndDetachesFromEveryDrawingWhenDeleted) {
  AcDbDatabase second;
  manager.createDatabase(&second);
  {
    // Lives in an inner block and is never detached explicitly, so its destructor has to do that
    // while the drawing still exists.
    RvAgDatabaseReactor local;
    local.attach(&second);
    // Attaching twice must not leave a registration behind once the reactor is deleted.
    local.attach(&second);
    EXPECT_TRUE(local.isAttached(&second));
    EXPECT_FALSE(local.isAttached(&db));
    rvagtest::addAlignment(second, 2);
    EXPECT_FALSE(manager.alignmentId(2, &second).isNull());
  }
  // The reactor is gone from the drawing: appending there is safe and registers nothing.
  rvagtest::addAlignment(second, 5);
  EXPECT_TRUE(manager.alignmentId(5, &second).isNull());
  // The reactor of the fixture registers in its own drawing only.
  EXPECT_TRUE(manager.alignmentId(2, &db).isNull());
}

}  // namespace
