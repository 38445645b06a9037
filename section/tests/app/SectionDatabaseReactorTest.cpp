// The section database reactor: the switches that silence its handlers, the callbacks it calls, the
// groups that follow a modified or erased sample line, the switches it gives back as it found them, and
// its traces.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../SectionTestSupport.h"
#include "RvAgObjectManager.h"
#include "RvDbAlignment.h"
#include "RvDbSampleGroup.h"
#include "RvDbSectionView.h"
#include "RvRsSectionViewAlignment.h"
#include "RvScDatabaseReactor.h"
#include "RvDbTreeNode.h"
#include "RvScExports.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "rvdbundo.h"
#include "rvdebugout.h"
#include "rvutModule.h"

namespace {

using rvsctest::SectionDrawingTest;

// Counts the line callback's calls. The counters are globals because the reactor calls plain
// function pointers; a test must zero them itself, as values survive from one test to the next.
int gReactorLineCalls = 0;
int countReactorLineCall(AcDbObject*) {
  ++gReactorLineCalls;
  return 0;
}
int gReactorSectionCalls = 0;
int countReactorSectionCall(AcDbObject*) {
  ++gReactorSectionCalls;
  return 0;
}
int gReactorSourceCalls = 0;
int countReactorSourceCall(AcDbObject*) {
  ++gReactorSourceCalls;
  return 0;
}

// Puts a reactor on a drawing with one alignment, sample lines at 50 and 80, and a group covering
// stations 0 to 100. The tests change lineId and then look whether otherId has become a member of
// the group, which tells whether the reactor recomputed the groups.
class SectionDatabaseReactor : public SectionDrawingTest {
protected:
  void SetUp() override {
    SectionDrawingTest::SetUp();
    // Returns the alignment's id and fills rootId with the sections root, under which the lines
    // and the group are placed.
    alignmentA = rvsctest::addAlignmentWithRoot(db, rvsctest::straightPlan(), &rootId);
    lineId = rvsctest::addLine(db, rootId, 50.0);
    // The modified line is still open while the reactor runs: the groups are seen through another one.
    otherId = rvsctest::addLine(db, rootId, 80.0);
    auto* group = new RvDbSampleGroup;
    group->setSectionsId(rootId);
    group->setType(RvSc::kGroupStationRange);
    group->setStartStation(0.0);
    group->setEndStation(100.0);
    groupId = rvsctest::appendEntity(db, group);
    AcDbObjectPointer<RvDbSampleGroup> opened(groupId, AcDb::kForWrite);
    // After this call the group does not hold otherId, although 80 lies between 0 and 100. The
    // tests rely on that: the line appears in the group only once the reactor has the group
    // recomputed.
    opened->updateReferences(false);
    // Closed before the reactor is attached, so that this change of the group is not reported to
    // it.
    opened.close();
    gReactorLineCalls = 0;
    rvscSetLineRactorModifiedFunc(&countReactorLineCall);
    // Attached last, so the objects made above raise no events and the counter starts from a true
    // zero.
    db.addReactor(&reactor);
    // Drops the traces written so far; the trace test reads only what comes after the set-up.
    rvClearDebugOutput();
  }
  // The reactor is a member of the fixture, so it must leave the database before the fixture is
  // destroyed; otherwise the drawing would keep the address of a dead object. The callback and the
  // switches are shared by the process and go back to null and on.
  void TearDown() override {
    db.removeReactor(&reactor);
    rvscSetLineRactorModifiedFunc(nullptr);
    for (auto set : {rvscSetLineRactorActive, rvscSetViewRactorActive, rvscSetSectionRactorActive,
                     rvscSetGroupRactorActive, rvscSetSectionByLineRactorActive})
      set(true);
    SectionDrawingTest::TearDown();
  }
  // The line is closed when the pointer leaves its scope, and the modification reaches the reactor
  // with that close. The callback and the groups can therefore be checked as soon as this returns.
  void moveLine(double station) {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
    line->setStation(station);
  }
  bool otherIsMember() {
    AcDbObjectPointer<RvDbSampleGroup> group(groupId, AcDb::kForRead);
    return group->lineIsExist(otherId);
  }
  RvScDatabaseReactor reactor;
  AcDbObjectId alignmentA, rootId, lineId, otherId, groupId;
};

TEST_F(SectionDatabaseReactor, AModifiedLineUpdatesTheGroupsAndCallsTheCallbackOnlyWithBothSwitchesOn) {
  // The line switch stays on here, so this one alone must silence both the callback and the update
  // of the groups.
  rvscSetSectionByLineRactorActive(false);
  moveLine(60.0);
  EXPECT_EQ(gReactorLineCalls, 0);
  EXPECT_FALSE(otherIsMember());
  rvscSetSectionByLineRactorActive(true);
  moveLine(70.0);
  // Asks for at least one call, so several notifications for one move are accepted.
  EXPECT_GE(gReactorLineCalls, 1);
  EXPECT_TRUE(otherIsMember());
}

// The handler may silence other switches while it updates the groups, but it must restore the
// value it found and not simply turn them on.
TEST_F(SectionDatabaseReactor, ASwitchACallerTurnedOffStaysOff) {
  rvscSetViewRactorActive(false);
  rvscSetSectionRactorActive(false);
  rvscSetGroupRactorActive(false);
  moveLine(60.0);
  // Shows that the handler really ran through the groups; without this the three checks below
  // would also pass if it had done nothing.
  EXPECT_TRUE(otherIsMember());
  EXPECT_FALSE(rvscIsViewRactorActive());
  EXPECT_FALSE(rvscIsSectionRactorActive());
  EXPECT_FALSE(rvscIsGroupRactorActive());
}

TEST_F(SectionDatabaseReactor, AnErasedOrUnerasedLineMakesTheGroupsRecomputeWithTheLineSwitchOn) {
  rvscSetLineRactorActive(false);
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
  EXPECT_EQ(line->erase(true), Acad::eOk);
  // An explicit close completes the erase while the line switch is still off. Left to the end of
  // the scope, it would come after the switch is turned on again.
  line.close();
  EXPECT_FALSE(otherIsMember());
  rvscSetLineRactorActive(true);
  // The third argument allows an erased object to be opened; without it the open would fail and
  // there would be nothing to unerase.
  AcDbObjectPointer<RvDbSampleLine> again(lineId, AcDb::kForWrite, true);
  EXPECT_EQ(again->erase(false), Acad::eOk);
  again.close();
  EXPECT_TRUE(otherIsMember());
}

TEST_F(SectionDatabaseReactor, DuringUndoOnlyTheCallbacksOfLinesAndSectionsRun) {
  const AcDbObjectId sourceId = rvsctest::addSource(db, u"Земля", RvSc::kSourceReliefSurface, rootId);
  const AcDbObjectId sectionId =
      rvsctest::addSection(db, sourceId, lineId, {AcGePoint2d(-5, 100), AcGePoint2d(5, 101)});
  // Zeroed after the source and the section are made, since the reactor is already attached and
  // their creation must not count.
  gReactorLineCalls = gReactorSectionCalls = gReactorSourceCalls = 0;
  rvscSetSectionRactorModifiedFunc(&countReactorSectionCall);
  rvscSetSourceRactorModifiedFunc(&countReactorSourceCall);
  // The line moves to 60 and the undo puts it back at 50: the groups are not recomputed.
  RvDbSampleLine* line = nullptr;
  // A plain pointer, because rvdbUndoWriteOpen takes the object while it is open for write with
  // its change still pending. No close is called after it.
  ASSERT_EQ(acdbOpenObject(line, lineId, AcDb::kForWrite), Acad::eOk);
  line->setStation(60.0);
  ASSERT_EQ(rvdbUndoWriteOpen(line), Acad::eOk);
  // Exactly one call: setting the station and undoing it end in a single notification. That the
  // group still lacks otherId shows that the recomputation was skipped.
  EXPECT_EQ(gReactorLineCalls, 1);
  EXPECT_FALSE(otherIsMember());
  {
    AcDbObjectPointer<RvDbSampleLine> back(lineId, AcDb::kForRead);
    EXPECT_DOUBLE_EQ(back->station(), 50.0);
  }
  // A section undone calls its callback; a source undone calls none.
  struct Undone {
    AcDbObjectId id;
    // A pointer to the counter, not its value, so that it is read after the undo has run.
    const int* calls;
    int expected;
  } undone[] = {{sectionId, &gReactorSectionCalls, 1}, {sourceId, &gReactorSourceCalls, 0}};
  for (const Undone& u : undone) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, u.id, AcDb::kForWrite), Acad::eOk);
    // Marks the object as modified without changing any value, so that there is an open change to
    // undo.
    object->assertWriteEnabled();
    ASSERT_EQ(rvdbUndoWriteOpen(object), Acad::eOk);
    EXPECT_EQ(*u.calls, u.expected);
  }
  // Still the one call from the line: undoing a section or a source must reach neither the line
  // callback nor the groups.
  EXPECT_EQ(gReactorLineCalls, 1);
  EXPECT_FALSE(otherIsMember());
  rvscSetSectionRactorModifiedFunc(nullptr);
  rvscSetSourceRactorModifiedFunc(nullptr);
}

// The current project for a test, with its alignment registry holding the alignments by number from 1;
// the project before it comes back at the end.
class ReactorTestProject {
public:
  ReactorTestProject(AcDbDatabase& db, const GUID& project, const AcDbObjectIdArray& alignments) {
    // Remembers the current project, which is shared by the process, for the destructor to
    // restore.
    rvutGetProjectData(mPreviousState, mPreviousProject);
    rvutSetProjectData(1, project);
    EXPECT_EQ(rvagObjectManager()->createDatabase(&db), 1);
    AcDbObjectPointer<RvDbTreeNode> registry(rvagObjectManager()->root(RvAg::kObjectAlignment, &db), AcDb::kForWrite);
    EXPECT_EQ(registry.openStatus(), Acad::eOk);
    // A constructor cannot use ASSERT, so the failure is recorded above and the filling is skipped
    // by hand.
    if (registry.openStatus() != Acad::eOk) return;
    // Index 0 is stored under the name "1", so with the array {A, B} alignment A is "1" and B is
    // "2".
    for (int i = 0; i < alignments.length(); ++i)
      registry->setAtReference(CString(std::to_string(i + 1).c_str()), alignments[i]);
  }
  ~ReactorTestProject() { rvutSetProjectData(mPreviousState, mPreviousProject); }

private:
  int mPreviousState = 0;
  GUID mPreviousProject{};
};

// A second alignment B beside the fixture's A, both registered in the current project; the views of A's
// two lines show marks of B and A, a view of B's line a mark of B.
class SectionReactorAlignmentErase : public SectionDatabaseReactor {
protected:
  void SetUp() override {
    SectionDatabaseReactor::SetUp();
    AcDbObjectId rootB;
    alignmentB = rvsctest::addAlignmentWithRoot(db, rvsctest::arcPlan(), &rootB);
    // Made after both alignments exist, because the registry is filled with their ids in the
    // constructor.
    project = std::make_unique<ReactorTestProject>(db, kEraseProject, AcDbObjectIdArray{alignmentA, alignmentB});
    viewOfA = rvsctest::addView(db, lineId);
    plainView = rvsctest::addView(db, otherId);
    viewOfB = rvsctest::addView(db, rvsctest::addLine(db, rootB, 40.0));
    // Plain points serve as the profiles, since the tests look only at the ids and names kept in
    // the marks.
    profile = rvsctest::appendEntity(db, new AcDbPoint(AcGePoint3d(1, 1, 0)));
    otherProfile = rvsctest::appendEntity(db, new AcDbPoint(AcGePoint3d(2, 2, 0)));
    // The marks of A's two views stand in opposite order, so a reset that went by position instead
    // of by alignment would fail in one of them.
    addMarks(viewOfA, {alignmentB, alignmentA});
    addMarks(plainView, {alignmentA, alignmentB});
    addMarks(viewOfB, {alignmentB});
  }
  void TearDown() override {
    project.reset();
    SectionDatabaseReactor::TearDown();
  }
  // Fills all five references and names of each mark, so that a partial reset cannot go unnoticed.
  // The order given here is the order in which marksKept must ask for them.
  void addMarks(const AcDbObjectId& viewId, std::initializer_list<AcDbObjectId> alignments) {
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
    ASSERT_EQ(view.openStatus(), Acad::eOk);
    for (const AcDbObjectId& alignment : alignments) {
      auto* mark = new RvRsSectionViewAlignment(10.0, 100.0);
      mark->setAlignmentEntityId(alignment);
      mark->setProfileEntityId(profile);
      mark->setProfileName(u"Проектный");
      mark->setProfileOtherEntityId(otherProfile);
      mark->setProfileOtherName(u"Земля");
      ASSERT_TRUE(view->alignmentSet().append(mark));
    }
  }
  void eraseB(bool erasing) {
    // Opens erased objects too, so the same helper can erase B and bring it back.
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentB, AcDb::kForWrite, true);
    ASSERT_EQ(alignment.openStatus(), Acad::eOk);
    ASSERT_EQ(alignment->erase(erasing), Acad::eOk);
  }
  // Whether the mark still names its alignment and profiles (else it must be reset in full).
  static bool kept(const RvRsSectionViewAlignment& mark, const AcDbObjectId& alignment) {
    if (mark.alignmentEntityId() == alignment) {
      return !mark.profileEntityId().isNull() && mark.profileName() == u"Проектный" &&
             !mark.profileOtherEntityId().isNull() && mark.profileOtherName() == u"Земля";
    }
    // A mark that no longer names its alignment must have lost everything: null ids and the
    // no-value text in both names. Each leftover is reported here, besides the false returned to
    // the caller.
    EXPECT_TRUE(mark.alignmentEntityId().isNull());
    EXPECT_TRUE(mark.profileEntityId().isNull());
    EXPECT_EQ(mark.profileName(), u"<НЕТ ЗНАЧЕНИЯ>");
    EXPECT_TRUE(mark.profileOtherEntityId().isNull());
    EXPECT_EQ(mark.profileOtherName(), u"<НЕТ ЗНАЧЕНИЯ>");
    return false;
  }
  // For each mark of the view, whether it is kept.
  std::vector<bool> marksKept(const AcDbObjectId& viewId, std::initializer_list<AcDbObjectId> alignments) {
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForRead);
    EXPECT_EQ(view.openStatus(), Acad::eOk);
    std::vector<bool> result;
    // An empty result differs from any expected list, so a view that cannot be opened also fails
    // the caller's comparison.
    if (view.openStatus() != Acad::eOk) return result;
    const RvRsSectionViewAlignmentSet& marks = view->alignmentSet();
    int m = 0;
    for (const AcDbObjectId& alignment : alignments) {
      const RvRsSectionViewAlignment* mark = marks.at(m++);
      // A mark missing at this position counts as not kept.
      result.push_back(mark != nullptr && kept(*mark, alignment));
    }
    return result;
  }
  static constexpr GUID kEraseProject = {0x5ec7e4a5, 0x0113, 0x4b2d, {1, 2, 3, 4, 5, 6, 7, 8}};
  std::unique_ptr<ReactorTestProject> project;
  AcDbObjectId alignmentB, viewOfA, plainView, viewOfB, profile, otherProfile;
};

TEST_F(SectionReactorAlignmentErase, AnErasedAlignmentIsForgottenByTheMarksNamingItAndAnUneraseKeepsThatSo) {
  eraseB(true);
  EXPECT_EQ(marksKept(viewOfA, {alignmentB, alignmentA}), (std::vector<bool>{false, true}));
  EXPECT_EQ(marksKept(plainView, {alignmentA, alignmentB}), (std::vector<bool>{true, false}));
  // B's own view went with it, unreached.
  EXPECT_TRUE(rvsctest::isErased(viewOfB));
  // Unerasing B restores B and its own view, but not the references already reset in the views of
  // A, so the expected lists stay the same as after the erase.
  eraseB(false);
  EXPECT_EQ(marksKept(viewOfA, {alignmentB, alignmentA}), (std::vector<bool>{false, true}));
  EXPECT_EQ(marksKept(plainView, {alignmentA, alignmentB}), (std::vector<bool>{true, false}));
  EXPECT_FALSE(rvsctest::isErased(viewOfB));
  EXPECT_EQ(marksKept(viewOfB, {alignmentB}), (std::vector<bool>{true}));
}

TEST_F(SectionDatabaseReactor, TracesNameTheEventAndTheClass) {
  moveLine(60.0);
  // Appending a new group must leave a MODIFY trace for its class but no APPEND trace. Each trace
  // is compared whole, with its leading line break and tab.
  auto* group = new RvDbSampleGroup;
  rvsctest::appendEntity(db, group);
  const std::vector<std::u16string> out = rvDebugOutput();
  EXPECT_NE(std::find(out.begin(), out.end(), u"\n\tРеактор MODIFY - RvDbSampleLine"), out.end());
  EXPECT_NE(std::find(out.begin(), out.end(), u"\n\tРеактор MODIFY - RvDbSampleGroup"), out.end());
  EXPECT_EQ(std::find(out.begin(), out.end(), u"\n\tРеактор APPEND - RvDbSampleGroup"), out.end());
}

}  // namespace
