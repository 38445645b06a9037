// The section database reactor: the switches that silence its handlers, the callbacks it calls, the
// groups that follow a modified or erased sample line, the switches it gives back as it found them, and
// its traces.
#include <algorithm>

#include "../SectionTestSupport.h"
#include "RvDbSampleGroup.h"
#include "RvScDatabaseReactor.h"
#include "RvScExports.h"
#include "dbobjptr.h"
#include "rvdebugout.h"

namespace {

using rvsctest::SectionDrawingTest;

int gReactorLineCalls = 0;
int countReactorLineCall(AcDbObject*) {
  ++gReactorLineCalls;
  return 0;
}

class SectionDatabaseReactor : public SectionDrawingTest {
protected:
  void SetUp() override {
    SectionDrawingTest::SetUp();
    rvsctest::addAlignmentWithRoot(db, rvsctest::straightPlan(), &rootId);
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
    opened->updateReferences(false);
    opened.close();
    gReactorLineCalls = 0;
    rvscSetLineRactorModifiedFunc(&countReactorLineCall);
    db.addReactor(&reactor);
    rvClearDebugOutput();
  }
  void TearDown() override {
    db.removeReactor(&reactor);
    rvscSetLineRactorModifiedFunc(nullptr);
    for (auto set : {rvscSetLineRactorActive, rvscSetViewRactorActive, rvscSetSectionRactorActive,
                     rvscSetGroupRactorActive, rvscSetSectionByLineRactorActive})
      set(true);
    SectionDrawingTest::TearDown();
  }
  void moveLine(double station) {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
    line->setStation(station);
  }
  bool otherIsMember() {
    AcDbObjectPointer<RvDbSampleGroup> group(groupId, AcDb::kForRead);
    return group->lineIsExist(otherId);
  }
  RvScDatabaseReactor reactor;
  AcDbObjectId rootId, lineId, otherId, groupId;
};

TEST_F(SectionDatabaseReactor, AModifiedLineUpdatesTheGroupsAndCallsTheCallbackOnlyWithBothSwitchesOn) {
  rvscSetSectionByLineRactorActive(false);
  moveLine(60.0);
  EXPECT_EQ(gReactorLineCalls, 0);
  EXPECT_FALSE(otherIsMember());
  rvscSetSectionByLineRactorActive(true);
  moveLine(70.0);
  EXPECT_GE(gReactorLineCalls, 1);
  EXPECT_TRUE(otherIsMember());
}

TEST_F(SectionDatabaseReactor, ASwitchACallerTurnedOffStaysOff) {
  rvscSetViewRactorActive(false);
  rvscSetSectionRactorActive(false);
  rvscSetGroupRactorActive(false);
  moveLine(60.0);
  EXPECT_TRUE(otherIsMember());
  EXPECT_FALSE(rvscIsViewRactorActive());
  EXPECT_FALSE(rvscIsSectionRactorActive());
  EXPECT_FALSE(rvscIsGroupRactorActive());
}

TEST_F(SectionDatabaseReactor, AnErasedOrUnerasedLineMakesTheGroupsRecomputeWithTheLineSwitchOn) {
  rvscSetLineRactorActive(false);
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
  EXPECT_EQ(line->erase(true), Acad::eOk);
  line.close();
  EXPECT_FALSE(otherIsMember());
  rvscSetLineRactorActive(true);
  AcDbObjectPointer<RvDbSampleLine> again(lineId, AcDb::kForWrite, true);
  EXPECT_EQ(again->erase(false), Acad::eOk);
  again.close();
  EXPECT_TRUE(otherIsMember());
}

TEST_F(SectionDatabaseReactor, TracesNameTheEventAndTheClass) {
  moveLine(60.0);
  auto* group = new RvDbSampleGroup;
  rvsctest::appendEntity(db, group);
  const std::vector<std::u16string> out = rvDebugOutput();
  EXPECT_NE(std::find(out.begin(), out.end(), u"\n\tРеактор MODIFY - RvDbSampleLine"), out.end());
  EXPECT_NE(std::find(out.begin(), out.end(), u"\n\tРеактор MODIFY - RvDbSampleGroup"), out.end());
  EXPECT_EQ(std::find(out.begin(), out.end(), u"\n\tРеактор APPEND - RvDbSampleGroup"), out.end());
}

}  // namespace
