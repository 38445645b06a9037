// The section view group: its member list, the orders of its views by name and of their lines by
// station, its station range, the repair of its views' back links, its erasure through its sample-line
// group and directly, the unerase that brings back its views, and its record.
#include <vector>

#include "../SectionTestSupport.h"
#include "RvDbSampleGroup.h"
#include "RvDbSectionView.h"
#include "RvDbSectionViewGroup.h"
#include "dbobjptr.h"

namespace {

using rvsctest::SectionDrawingTest;

// Builds a drawing in which an alignment's root owns the setting for a sample group and a section
// view group that names that sample group. The tests share these objects through their ids and
// reopen them for each step, because a pointer opened for write has to be closed before other code
// opens the same object. Views join through memberView, which sets the link on the view and then
// updates its references; the group's own list follows from that. The tests of the list and of the
// record also use groups that stand outside the database.
class SectionViewGroup : public SectionDrawingTest {
protected:
  void SetUp() override {
    SectionDrawingTest::SetUp();
    rvsctest::addAlignmentWithRoot(db, rvsctest::straightPlan(), &rootId);
    auto* group = new RvDbSampleGroup;
    group->setSectionsId(rootId);
    sampleGroupId = rvsctest::appendEntity(db, group);
    auto* viewGroup = new RvDbSectionViewGroup;
    viewGroup->setSampleGroupId(sampleGroupId);
    viewGroupId = rvsctest::appendEntity(db, viewGroup);
    AcDbObjectPointer<RvDbSectionViewGroup> opened(viewGroupId, AcDb::kForWrite);
    EXPECT_TRUE(opened->updateReferences());
  }
  // A view of a new line at the station, a member of the view group that names it.
  AcDbObjectId memberView(double station, const CString& name = CString(), AcDbObjectId* lineId = nullptr) {
    const AcDbObjectId line = rvsctest::addLine(db, rootId, station);
    if (lineId != nullptr) *lineId = line;
    const AcDbObjectId view = rvsctest::addView(db, line, name);
    AcDbObjectPointer<RvDbSectionView> opened(view, AcDb::kForWrite);
    opened->setSectionViewGroupId(viewGroupId);
    EXPECT_TRUE(opened->updateReferences());
    return view;
  }
  int listedViewGroups() {
    // The last argument opens erased objects too: the list is also read after the sample group
    // itself has been erased.
    AcDbObjectPointer<RvDbSampleGroup> group(sampleGroupId, AcDb::kForRead, true);
    return group->viewGroupCount();
  }
  AcDbObjectId rootId, sampleGroupId, viewGroupId;
};

TEST_F(SectionViewGroup, DefaultsAndTheMemberList) {
  RvDbSectionViewGroup group;
  EXPECT_EQ(group.name(), CString(u"Группа окон сечений"));
  EXPECT_EQ(group.viewCount(), 0);
  EXPECT_EQ(group.startViewStation(), -1e20);
  EXPECT_EQ(group.endViewStation(), -1e20);
  // The list stores an id without checking what it names: rootId is no section view and is still
  // taken.
  const AcDbObjectId a = rootId;
  group.viewAppend(a);
  group.viewAppend(a);
  EXPECT_EQ(group.viewCount(), 1);
  // Repeats are dropped for real ids only. Each null id adds an entry, so the count goes from 1 to
  // 3, yet viewContains denies holding null.
  group.viewAppend(AcDbObjectId::kNull);
  group.viewAppend(AcDbObjectId::kNull);
  EXPECT_EQ(group.viewCount(), 3);
  EXPECT_FALSE(group.viewContains(AcDbObjectId::kNull));
  EXPECT_TRUE(group.viewContains(a));
  group.viewRemove(a);
  EXPECT_EQ(group.viewCount(), 2);
  EXPECT_EQ(group.desc()->dxfName(), CString(u"RVDBSECTIONVIEWGROUP"));
}

TEST_F(SectionViewGroup, LinesComeByStationViewsByNameAndTheRangeSpansTheLines) {
  AcDbObjectId l40, l20, l30;
  // Created at 40, 20 and 30, so neither creation order nor its reverse passes for station order.
  memberView(40.0, u"Окно 2", &l40);
  const AcDbObjectId v10 = memberView(20.0, u"окно 10", &l20);
  memberView(30.0, u"Окно 3", &l30);
  AcDbObjectPointer<RvDbSectionViewGroup> group(viewGroupId, AcDb::kForRead);
  ASSERT_EQ(group->viewCount(), 3);
  AcDbObjectIdArray ids;
  group->lineGetObjectIdArray(ids, true);
  ASSERT_EQ(ids.length(), 3);
  EXPECT_EQ(ids[0], l20);
  EXPECT_EQ(ids[1], l30);
  EXPECT_EQ(ids[2], l40);
  // The array still holds the three line ids; the call must replace them for index 0 to be a view.
  // The lower-case "окно 10" coming first also shows that case does not decide the order.
  group->viewGetObjectIdArray(ids, true);
  EXPECT_EQ(ids[0], v10);  // "10" collates before "2"
  EXPECT_EQ(group->startViewStation(), 20.0);
  EXPECT_EQ(group->endViewStation(), 40.0);
  // False means nothing needed repair; the next test gets true after breaking a link.
  EXPECT_FALSE(group->fixReferences());
}

TEST_F(SectionViewGroup, FixReferencesGivesTheViewsTheirGroupBack) {
  const AcDbObjectId view = memberView(10.0);
  {
    // The scope closes the view before fixReferences has to write to it.
    AcDbObjectPointer<RvDbSectionView> opened(view, AcDb::kForWrite);
    // Only the view's side is cleared, with no reference update after it, so the group still lists
    // the view and can find it.
    opened->setSectionViewGroupId(AcDbObjectId::kNull);
  }
  AcDbObjectPointer<RvDbSectionViewGroup> group(viewGroupId, AcDb::kForRead);
  EXPECT_TRUE(group->fixReferences());
  group.close();
  AcDbObjectPointer<RvDbSectionView> opened(view, AcDb::kForRead);
  EXPECT_EQ(opened->sectionViewGroupId(), viewGroupId);
}

TEST_F(SectionViewGroup, ErasedDirectlyItLeavesItsSampleGroupAndUneraseRestoresItAndItsViews) {
  const AcDbObjectId view = memberView(10.0);
  EXPECT_EQ(listedViewGroups(), 1);
  // The order matters: the second pass unerases what the first erased.
  for (const bool erasing : {true, false}) {
    AcDbObjectPointer<RvDbSectionViewGroup> group(viewGroupId, AcDb::kForWrite, true);
    EXPECT_EQ(group->erase(erasing), Acad::eOk);
    group.close();
    EXPECT_EQ(listedViewGroups(), erasing ? 0 : 1);
    EXPECT_EQ(rvsctest::isErased(view), erasing);
    AcDbObjectPointer<RvDbSectionViewGroup> again(viewGroupId, AcDb::kForRead, true);
    // The erased group keeps its view's id, so the count is 1 in both passes.
    EXPECT_EQ(again->viewCount(), 1);
  }
}

TEST_F(SectionViewGroup, ErasedThroughItsSampleGroupItStaysInThatList) {
  memberView(10.0);
  AcDbObjectPointer<RvDbSampleGroup> group(sampleGroupId, AcDb::kForWrite);
  EXPECT_EQ(group->erase(true), Acad::eOk);
  group.close();
  EXPECT_TRUE(rvsctest::isErased(viewGroupId));
  // Erasing the group directly brings this count to 0; here the erased sample group keeps its
  // entry.
  EXPECT_EQ(listedViewGroups(), 1);
}

TEST_F(SectionViewGroup, AViewOnALockedLayerRefusesTheErasure) {
  const AcDbObjectId view = memberView(10.0);
  rvsctest::lockedLayer(db, u"Закрытый");
  {
    AcDbObjectPointer<RvDbSectionView> opened(view, AcDb::kForWrite);
    // The lock is on the member's layer, not the group's, and its error comes back from the
    // group's erase.
    opened->setLayer(u"Закрытый");
  }
  AcDbObjectPointer<RvDbSectionViewGroup> group(viewGroupId, AcDb::kForWrite);
  EXPECT_EQ(group->erase(true), Acad::eOnLockedLayer);
  group.close();
  EXPECT_FALSE(rvsctest::isErased(view));
}

TEST_F(SectionViewGroup, TheRecordFilesEveryFieldAndANewerVersionIsRefused) {
  const AcDbObjectId view = memberView(10.0);
  RvDbSectionViewGroup group;
  group.setSampleGroupId(sampleGroupId);
  group.setGroupPlotStyle(rootId);
  group.viewAppend(view);
  group.setName(u"Лист 1");
  const std::string bytes = rvsctest::recordBytes(group, &db);
  RvDbSectionViewGroup back;
  ASSERT_EQ(rvsctest::readRecord(back, bytes, &db), Acad::eOk);
  EXPECT_EQ(back.sampleGroupId(), sampleGroupId);
  EXPECT_EQ(back.groupPlotStyle(), rootId);
  ASSERT_EQ(back.viewCount(), 1);
  EXPECT_EQ(back.viewAt(0), view);
  EXPECT_EQ(back.name(), CString(u"Лист 1"));
  AcDbBinaryDwgFiler newer(AcDb::kFileFiler, &db);
  // The qualified call files the base part alone, so the version number written next stands where
  // the group's reader expects its own.
  group.RvDbStyleEntity::dwgOutFields(&newer);
  newer.writeUInt32(RvDbSectionViewGroup::kCurrentVersionNumber + 1);
  RvDbSectionViewGroup refused;
  EXPECT_EQ(rvsctest::readRecord(refused, rvsctest::filedBytes(newer), &db), Acad::eMakeMeProxy);
}

}  // namespace
