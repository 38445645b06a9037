// The sample-line group: the coupling of mode and range flag, the members each mode takes from the root
// and their station order, membership after each edit, the detaching of views whose line left, the names
// of members, the erasure that takes the group out of its root and back, and the group's record.
#include <vector>

#include "../SectionTestSupport.h"
#include "RvDbAlignment.h"
#include "RvDbSampleGroup.h"
#include "RvDbSectionView.h"
#include "RvDbSectionViewGroup.h"
#include "RvDbSettingsAlignment.h"
#include "dbobjptr.h"
#include "gegbl.h"

namespace {

using rvsctest::SectionDrawingTest;

class SampleGroup : public SectionDrawingTest {
protected:
  void SetUp() override {
    SectionDrawingTest::SetUp();
    alignmentId = rvsctest::addAlignmentWithRoot(db, rvsctest::straightPlan(), &rootId);
  }
  // A line at the station listed at the end of the root, not sorted in.
  AcDbObjectId rootLine(double station, const CString& name = CString()) {
    auto* line = new RvDbSampleLine;
    line->setStation(station);
    line->setSectionsId(rootId);
    line->setName(name);
    const AcDbObjectId id = rvsctest::appendEntity(db, line);
    AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForWrite);
    root->lineAppend(id);
    return id;
  }
  AcDbObjectId addGroup(RvSc::SampleGroupType type, double start = RvSc::kNoValue, double end = RvSc::kNoValue) {
    auto* group = new RvDbSampleGroup;
    group->setSectionsId(rootId);
    group->setType(type);
    group->setStartStation(start);
    group->setEndStation(end);
    const AcDbObjectId id = rvsctest::appendEntity(db, group);
    AcDbObjectPointer<RvDbSampleGroup> opened(id, AcDb::kForWrite);
    EXPECT_TRUE(opened->updateReferences(true));
    return id;
  }
  std::vector<AcDbObjectId> members(const AcDbObjectId& groupId) {
    AcDbObjectPointer<RvDbSampleGroup> group(groupId, AcDb::kForWrite);
    EXPECT_TRUE(group->updateGroup(nullptr, nullptr, true));
    std::vector<AcDbObjectId> out;
    for (int i = 0; i < group->lineCount(); ++i) out.push_back(group->lineAt(i));
    return out;
  }
  AcDbObjectId alignmentId;
  AcDbObjectId rootId;
};

TEST_F(SampleGroup, DefaultsAndTheCouplingOfModeAndRangeFlag) {
  RvDbSampleGroup group;
  EXPECT_EQ(group.type(), RvSc::kGroupChosenLines);
  EXPECT_FALSE(group.useRange());
  EXPECT_EQ(group.startStation(), -1e20);
  EXPECT_EQ(group.endStation(), -1e20);
  EXPECT_EQ(group.lineCount(), 0);
  EXPECT_EQ(group.viewGroupCount(), 0);
  group.setUseRange(true);
  EXPECT_EQ(group.type(), RvSc::kGroupStationRange);
  group.setUseRange(false);
  EXPECT_EQ(group.type(), RvSc::kGroupChosenLines);
  const struct {
    RvSc::SampleGroupType type;
    bool useRange;
  } cases[] = {{RvSc::kGroupAllLines, true}, {RvSc::kGroupStationRange, true}, {RvSc::kGroupChosenLines, false}};
  for (const auto& c : cases) {
    group.setType(c.type);
    EXPECT_EQ(group.useRange(), c.useRange) << int(c.type);
  }
  const AcDbObjectId a = rootId, b = alignmentId;
  EXPECT_TRUE(group.lineAppend(a));
  EXPECT_FALSE(group.lineAppend(a));
  EXPECT_EQ(group.lineCount(), 1);
  EXPECT_TRUE(group.viewGroupAppend(b));
  EXPECT_TRUE(group.viewGroupAppend(b));
  EXPECT_EQ(group.viewGroupCount(), 2);
  EXPECT_EQ(group.desc()->dxfName(), CString(u"RVDBSAMPLEGROUP"));
}

TEST_F(SampleGroup, RangeModeTakesTheLinesInsideTheRangeEndsIncluded) {
  const double tol = AcGeContext::gTol.equalPoint();
  const AcDbObjectId at200 = rootLine(200.0), at150 = rootLine(150.0), below = rootLine(100.0 - tol / 2);
  const AcDbObjectId at100 = rootLine(100.0), above = rootLine(100.0 + tol / 2);
  rootLine(200.001);
  rootLine(50.0);
  const AcDbObjectId group = addGroup(RvSc::kGroupStationRange, 100.0, 200.0);
  const std::vector<AcDbObjectId> got = members(group);
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[3], at150);
  EXPECT_EQ(got[4], at200);
  for (const AcDbObjectId& id : {below, at100, above})
    EXPECT_NE(std::find(got.begin(), got.begin() + 3, id), got.begin() + 3);
  // An unset range takes nothing and stays unset.
  const AcDbObjectId unset = addGroup(RvSc::kGroupStationRange);
  EXPECT_TRUE(members(unset).empty());
  AcDbObjectPointer<RvDbSampleGroup> opened(unset, AcDb::kForRead);
  EXPECT_EQ(opened->startStation(), -1e20);
}

TEST_F(SampleGroup, AllLinesModeSortsByStationAndTakesThePlanRange) {
  // Lines a and b at 5 followed by c at 3 come out c, b, a: the exchange sort is not stable.
  const AcDbObjectId a = rootLine(5.0), b = rootLine(5.0), c = rootLine(3.0);
  const AcDbObjectId group = addGroup(RvSc::kGroupAllLines);
  EXPECT_EQ(members(group), (std::vector<AcDbObjectId>{c, b, a}));
  AcDbObjectPointer<RvDbSampleGroup> opened(group, AcDb::kForRead);
  EXPECT_EQ(opened->startStation(), 0.0);
  EXPECT_DOUBLE_EQ(opened->endStation(), 200.0);
  AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForRead);
  EXPECT_EQ(root->groupAt(0), group);
}

TEST_F(SampleGroup, ChosenLinesDropALineThatLeftTheRootAndFollowTheMembersRange) {
  const AcDbObjectId a = rootLine(40.0), b = rootLine(10.0), c = rootLine(70.0);
  const AcDbObjectId group = addGroup(RvSc::kGroupChosenLines);
  {
    AcDbObjectPointer<RvDbSampleGroup> opened(group, AcDb::kForWrite);
    for (const AcDbObjectId& id : {a, b, c}) opened->lineAppend(id);
  }
  {
    AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForWrite);
    root->lineRemove(c);
  }
  EXPECT_EQ(members(group), (std::vector<AcDbObjectId>{b, a}));
  {
    AcDbObjectPointer<RvDbSampleGroup> opened(group, AcDb::kForRead);
    EXPECT_EQ(opened->startStation(), 10.0);
    EXPECT_EQ(opened->endStation(), 40.0);
  }
  {
    AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForWrite);
    root->lineRemoveAll();
  }
  EXPECT_TRUE(members(group).empty());
  AcDbObjectPointer<RvDbSampleGroup> opened(group, AcDb::kForRead);
  EXPECT_EQ(opened->startStation(), 0.0);
  EXPECT_DOUBLE_EQ(opened->endStation(), 200.0);
}

TEST_F(SampleGroup, AViewWhoseLineLeftTheGroupLeavesItsViewGroupAndStays) {
  const AcDbObjectId kept = rootLine(20.0), dropped = rootLine(60.0);
  const AcDbObjectId group = addGroup(RvSc::kGroupStationRange, 0.0, 50.0);
  auto* viewGroup = new RvDbSectionViewGroup;
  viewGroup->setSampleGroupId(group);
  const AcDbObjectId viewGroupId = rvsctest::appendEntity(db, viewGroup);
  const AcDbObjectId keptView = rvsctest::addView(db, kept), droppedView = rvsctest::addView(db, dropped);
  {
    AcDbObjectPointer<RvDbSectionViewGroup> opened(viewGroupId, AcDb::kForWrite);
    EXPECT_TRUE(opened->updateReferences());
    for (const AcDbObjectId& view : {droppedView, keptView}) {
      opened->viewAppend(view);
      AcDbObjectPointer<RvDbSectionView> v(view, AcDb::kForWrite);
      v->setSectionViewGroupId(viewGroupId);
    }
  }
  EXPECT_EQ(members(group), (std::vector<AcDbObjectId>{kept}));
  AcDbObjectPointer<RvDbSectionViewGroup> opened(viewGroupId, AcDb::kForRead);
  ASSERT_EQ(opened->viewCount(), 1);
  EXPECT_EQ(opened->viewAt(0), keptView);
  AcDbObjectPointer<RvDbSectionView> left(droppedView, AcDb::kForRead);
  ASSERT_EQ(left.openStatus(), Acad::eOk);
  EXPECT_TRUE(left->sectionViewGroupId().isNull());
  AcDbObjectIdArray children;
  AcDbObjectPointer<RvDbSampleGroup> sampleGroup(group, AcDb::kForRead);
  EXPECT_TRUE(sampleGroup->getChildObjects(RvAg::kObjectSectionViewGroup, children));
  EXPECT_EQ(children.length(), 1);
  EXPECT_TRUE(sampleGroup->getChildObjects(RvAg::kObjectSectionView, children));
  EXPECT_EQ(children.length(), 1);
  EXPECT_FALSE(sampleGroup->getChildObjects(RvAg::kObjectSampleLine, children));
}

TEST_F(SampleGroup, FreeNamesCompareOnlyTheGroupsOwnMembers) {
  const AcDbObjectId l1 = rootLine(1.0, u"Линия"), l2 = rootLine(2.0, u"линия (1)");
  rootLine(3.0, u"Линия (2)");
  const AcDbObjectId group = addGroup(RvSc::kGroupChosenLines);
  AcDbObjectPointer<RvDbSampleGroup> opened(group, AcDb::kForWrite);
  EXPECT_EQ(opened->lineNextName(u"Линия"), CString(u"Линия"));
  opened->lineAppend(l1);
  opened->lineAppend(l2);
  EXPECT_TRUE(opened->lineIsNameExist(u"ЛИНИЯ"));
  EXPECT_EQ(opened->lineNextName(u"Линия"), CString(u"Линия (2)"));
}

TEST_F(SampleGroup, ErasureLeavesTheRootAndUneraseComesBackWithItsViewGroups) {
  const AcDbObjectId group = addGroup(RvSc::kGroupAllLines);
  auto* viewGroup = new RvDbSectionViewGroup;
  viewGroup->setSampleGroupId(group);
  const AcDbObjectId viewGroupId = rvsctest::appendEntity(db, viewGroup);
  {
    AcDbObjectPointer<RvDbSectionViewGroup> opened(viewGroupId, AcDb::kForWrite);
    EXPECT_TRUE(opened->updateReferences());
  }
  const auto rootGroups = [&] {
    AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForRead);
    return root->groupCount();
  };
  for (const bool erasing : {true, false}) {
    AcDbObjectPointer<RvDbSampleGroup> opened(group, AcDb::kForWrite, true);
    ASSERT_EQ(opened.openStatus(), Acad::eOk);
    EXPECT_EQ(opened->erase(erasing), Acad::eOk);
    opened.close();
    EXPECT_EQ(rootGroups(), erasing ? 0 : 1);
    EXPECT_EQ(rvsctest::isErased(viewGroupId), erasing);
    // The view group erased through its sample-line group stays in that group's list.
    AcDbObjectPointer<RvDbSampleGroup> again(group, AcDb::kForRead, true);
    EXPECT_EQ(again->viewGroupCount(), 1);
  }
}

// Whether a line is a member, and whether appending it again is refused, after every kind of edit of the
// members: each answer is the list's own.
TEST_F(SampleGroup, MembershipFollowsEveryEditOfTheMembers) {
  const AcDbObjectId a = rootLine(10.0), b = rootLine(20.0), c = rootLine(30.0);
  RvDbSampleGroup group;
  group.setSectionsId(rootId);
  EXPECT_TRUE(group.lineAppend(a));
  EXPECT_TRUE(group.lineAppend(b));
  EXPECT_FALSE(group.lineAppend(a));
  group.lineRemove(a);
  EXPECT_FALSE(group.lineIsExist(a));
  EXPECT_TRUE(group.lineAppend(a));
  group.lineRemoveAll();
  EXPECT_FALSE(group.lineIsExist(b));
  EXPECT_TRUE(group.lineAppend(b));
  // A copy and a record read take the members of what they come from.
  RvDbSampleGroup other;
  EXPECT_TRUE(other.lineAppend(c));
  other = group;
  EXPECT_FALSE(other.lineIsExist(c));
  EXPECT_TRUE(other.lineIsExist(b));
  EXPECT_TRUE(other.lineAppend(c));
  RvDbSampleGroup read;
  EXPECT_TRUE(read.lineAppend(a));
  ASSERT_EQ(rvsctest::readRecord(read, rvsctest::recordBytes(other, &db), &db), Acad::eOk);
  EXPECT_FALSE(read.lineIsExist(a));
  EXPECT_FALSE(read.lineAppend(c));
  EXPECT_TRUE(read.lineAppend(a));
  EXPECT_EQ(read.lineCount(), 3);
}

TEST_F(SampleGroup, TheRecordFilesEveryFieldAndANewerVersionIsRefused) {
  const AcDbObjectId line = rootLine(12.0);
  RvDbSampleGroup group;
  group.setSectionsId(rootId);
  group.setType(RvSc::kGroupStationRange);
  group.setStartStation(10.0);
  group.setEndStation(90.5);
  group.lineAppend(line);
  group.viewGroupAppend(alignmentId);
  group.setName(u"Группа 1");
  const std::string bytes = rvsctest::recordBytes(group, &db);
  RvDbSampleGroup back;
  ASSERT_EQ(rvsctest::readRecord(back, bytes, &db), Acad::eOk);
  EXPECT_EQ(back.sectionsId(), rootId);
  EXPECT_EQ(back.type(), RvSc::kGroupStationRange);
  EXPECT_TRUE(back.useRange());
  EXPECT_EQ(back.startStation(), 10.0);
  EXPECT_EQ(back.endStation(), 90.5);
  ASSERT_EQ(back.lineCount(), 1);
  EXPECT_EQ(back.lineAt(0), line);
  ASSERT_EQ(back.viewGroupCount(), 1);
  EXPECT_EQ(back.viewGroupAt(0), alignmentId);
  EXPECT_EQ(back.name(), CString(u"Группа 1"));
  AcDbBinaryDwgFiler newer(AcDb::kFileFiler, &db);
  group.RvDbStyleEntity::dwgOutFields(&newer);
  newer.writeUInt32(RvDbSampleGroup::kCurrentVersionNumber + 1);
  RvDbSampleGroup refused;
  EXPECT_EQ(rvsctest::readRecord(refused, rvsctest::filedBytes(newer), &db), Acad::eMakeMeProxy);
}

}  // namespace
