// The sections root: its lists and lookups, the free names of its children, the exchange orders of
// lines by station and of groups and sources by name, the erasure that comes from its alignment, and
// project membership passed down to its children.
#include <cmath>
#include <vector>

#include "../SectionTestSupport.h"
#include "RvDbAlignment.h"
#include "RvDbSectionView.h"
#include "RvDbSettingsAlignment.h"
#include "RvScExports.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "rvdbundo.h"

namespace {

using rvsctest::SectionDrawingTest;

class SectionsRoot : public SectionDrawingTest {
protected:
  void SetUp() override {
    SectionDrawingTest::SetUp();
    alignmentId = rvsctest::addAlignmentWithRoot(db, rvsctest::straightPlan(), &rootId);
  }
  // A line at the station listed in the root without sorting.
  AcDbObjectId unsortedLine(double station, const CString& name = CString()) {
    auto* line = new RvDbSampleLine;
    line->setStation(station);
    line->setSectionsId(rootId);
    line->setName(name);
    const AcDbObjectId id = rvsctest::appendEntity(db, line);
    AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForWrite);
    root->lineAppend(id);
    return id;
  }
  std::vector<CString> groupNames(bool sorted) {
    AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForRead);
    AcArray<CString> names;
    root->groupGetDataArray(names, sorted);
    return std::vector<CString>(names.begin(), names.end());
  }
  AcDbObjectId alignmentId;
  AcDbObjectId rootId;
};

TEST_F(SectionsRoot, AnEmptyRootAnswersNothingAndIndexesOutsideTheListsGiveNull) {
  AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForRead);
  ASSERT_EQ(root.openStatus(), Acad::eOk);
  EXPECT_EQ(root->alignmentId(), alignmentId);
  EXPECT_EQ(root->lineCount(), 0);
  EXPECT_TRUE(root->lineAtNumber(1).isNull());
  EXPECT_TRUE(root->lineAt(0).isNull());
  EXPECT_TRUE(root->groupAt(-1).isNull());
  EXPECT_TRUE(root->sourceAt(2).isNull());
  EXPECT_EQ(root->source(0, AcDb::kForRead), nullptr);
  EXPECT_EQ(root->groupNextCounter(), 1);
  AcDbObjectIdArray ids;
  ids.append(alignmentId);
  EXPECT_FALSE(root->getChildObjects(RvAg::kObjectSampleLine, ids));
  EXPECT_TRUE(ids.isEmpty());
  EXPECT_EQ(root->objectTypeName(), u"Группа линий сечения");
}

// Stations 20, 10, 10 come out 10, 10, 20, the two lines of station 10 in their former order.
TEST_F(SectionsRoot, LinesAreSortedByStationWithoutExchangingEqualStations) {
  const AcDbObjectId a = unsortedLine(20.0), b = unsortedLine(10.0), c = unsortedLine(10.0);
  AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForWrite);
  AcDbObjectIdArray sorted;
  root->lineGetObjectIdArray(sorted, true);
  EXPECT_EQ(sorted, (AcDbObjectIdArray{b, c, a}));
  AcDbObjectIdArray stored;
  root->lineGetObjectIdArray(stored, false);
  EXPECT_EQ(stored, (AcDbObjectIdArray{a, b, c}));
  root->sortLines();
  root->lineGetObjectIdArray(stored, false);
  EXPECT_EQ(stored, (AcDbObjectIdArray{b, c, a}));
  AcArray<CString> names;
  AcDbObjectIdArray ids;
  AcArray<double> stations;
  root->lineGetDataArray(names, true, &ids, &stations);
  EXPECT_EQ(stations, (AcArray<double>{10.0, 10.0, 20.0}));
  EXPECT_EQ(ids, sorted);
  // The list takes a line twice: the callers append a line once.
  EXPECT_TRUE(root->lineAppend(a));
  EXPECT_EQ(root->lineCount(), 4);
}

// Lines already in station order (equal stations among them) keep their order; a pair out of order
// across a line that does not open is still exchanged around it, and a station that is no number is
// left where it is while the others are sorted past it.
TEST_F(SectionsRoot, OrderedLinesStayAndOthersSortAcrossLinesWithoutStation) {
  const struct {
    std::vector<double> stations;  // a negative station: an entry that does not open as a sample line
    std::vector<int> expected;
  } cases[] = {
      {{10.0, 10.0, 20.0, 30.0}, {0, 1, 2, 3}},
      {{30.0, -1.0, 10.0}, {2, 1, 0}},
      {{10.0, -1.0, 20.0, 20.0}, {0, 1, 2, 3}},
      {{30.0, std::nan(""), 10.0}, {2, 1, 0}},
  };
  for (const auto& c : cases) {
    std::vector<AcDbObjectId> lines;
    for (double station : c.stations) {
      if (station >= 0.0 || std::isnan(station)) {
        lines.push_back(unsortedLine(station));
        continue;
      }
      lines.push_back(rvsctest::appendEntity(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0))));
      AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForWrite);
      root->lineAppend(lines.back());
    }
    AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForWrite);
    root->sortLines();
    AcDbObjectIdArray stored;
    root->lineGetObjectIdArray(stored, false);
    ASSERT_EQ(stored.length(), static_cast<int>(c.expected.size())) << c.stations.size();
    for (size_t k = 0; k < c.expected.size(); ++k)
      EXPECT_EQ(stored[static_cast<int>(k)], lines[static_cast<size_t>(c.expected[k])]) << c.stations[0] << " " << k;
    root->lineRemoveAll();
  }
}

// A line the caller has open for write is sorted by the station it holds there.
TEST_F(SectionsRoot, TheLineTheCallerHasOpenIsSortedByItsOwnStation) {
  const AcDbObjectId a = unsortedLine(30.0), b = unsortedLine(40.0);
  AcDbObjectPointer<RvDbSampleLine> open(b, AcDb::kForWrite);
  open->setStation(5.0);
  AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForWrite);
  root->sortLines(open.object());
  AcDbObjectIdArray stored;
  root->lineGetObjectIdArray(stored, false);
  EXPECT_EQ(stored, (AcDbObjectIdArray{b, a}));
}

// The group of all lines comes first, the others in the user's order without regard to case: "а"
// before "Б", "ёж" with the е, before "яма".
TEST_F(SectionsRoot, GroupsSortWithTheAllLinesGroupFirstThenByName) {
  for (const ACHAR* name : {u"Б", RvSc::kAllLinesGroupName, u"а"}) rvsctest::addGroup(db, name, rootId);
  EXPECT_EQ(groupNames(true), (std::vector<CString>{RvSc::kAllLinesGroupName, u"а", u"Б"}));
  EXPECT_EQ(groupNames(false), (std::vector<CString>{u"Б", RvSc::kAllLinesGroupName, u"а"}));
  for (const ACHAR* name : {u"яма", u"ёж"}) rvsctest::addGroup(db, name, rootId);
  EXPECT_EQ(groupNames(true), (std::vector<CString>{RvSc::kAllLinesGroupName, u"а", u"Б", u"ёж", u"яма"}));
}

TEST_F(SectionsRoot, FreeNamesOfLinesGroupsAndSources) {
  const AcDbObjectId n = unsortedLine(1.0, u"N");
  unsortedLine(2.0, u"n (1)");
  rvsctest::addGroup(db, u"Группа", rootId);
  rvsctest::addSource(db, u"Земля", RvSc::kSourceReliefSurface, rootId);
  AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForRead);
  EXPECT_EQ(root->lineNextName(u"N"), u"N (2)");
  EXPECT_EQ(root->lineNextName(u"M"), u"M");
  EXPECT_TRUE(root->lineIsNameExist(u"n"));
  EXPECT_FALSE(root->lineIsNameExist(u"N", n));
  EXPECT_EQ(root->groupNextName(u"ГРУППА"), u"ГРУППА (1)");
  EXPECT_TRUE(root->sourceIsNameExist(u"ЗЕМЛЯ"));
  EXPECT_EQ(root->sourceNextName(u"земля"), u"земля (1)");
  EXPECT_FALSE(root->sourceAtName(u"Земля").isNull());
  RvDbCrossSectionSource* source = root->source(u"земля", AcDb::kForRead);
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->name(), u"Земля");
  source->close();
}

// Where only the excepted line carries the name, the name is free.
TEST_F(SectionsRoot, TheExceptedLineDoesNotTakeItsName) {
  const AcDbObjectId n = unsortedLine(1.0, u"N");
  AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForRead);
  EXPECT_EQ(root->lineNextName(u"N", n), u"N");
}

TEST_F(SectionsRoot, GroupAppendAdvancesTheCounterEvenWhenItRefusesAListedGroup) {
  const AcDbObjectId group = rvsctest::addGroup(db, u"Г");
  AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForWrite);
  EXPECT_TRUE(root->groupAppend(group, true));
  EXPECT_EQ(root->groupNextCounter(), 2);
  EXPECT_FALSE(root->groupAppend(group, true));
  EXPECT_EQ(root->groupNextCounter(), 3);
  EXPECT_FALSE(root->groupAppend(group, false));
  EXPECT_EQ(root->groupNextCounter(), 3);
  EXPECT_EQ(root->groupCount(), 1);
  root->moveGroupNextCounter();
  EXPECT_EQ(root->groupNextCounter(), 4);
}

TEST_F(SectionsRoot, SourcesAreListedOnceAndOrderedByNameWithTheirKinds) {
  const AcDbObjectId design = rvsctest::addSource(db, u"Проект", RvSc::kSourceDesignSection, rootId);
  const AcDbObjectId ground = rvsctest::addSource(db, u"Земля", RvSc::kSourceReliefSurface, rootId);
  const AcDbObjectId hand = rvsctest::addSource(db, u"вручную", RvSc::kSourceManual, rootId);
  AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForWrite);
  EXPECT_TRUE(root->sourceAppend(ground));
  EXPECT_EQ(root->sourceCount(), 3);
  AcArray<CString> names;
  AcArray<RvSc::SectionSourceType> kinds;
  AcDbObjectIdArray ids;
  root->sourceGetDataArray(names, kinds, true, &ids);
  EXPECT_EQ(names, (AcArray<CString>{u"вручную", u"Земля", u"Проект"}));
  EXPECT_EQ(kinds, (AcArray<RvSc::SectionSourceType>{RvSc::kSourceManual, RvSc::kSourceReliefSurface,
                                                     RvSc::kSourceDesignSection}));
  EXPECT_EQ(ids, (AcDbObjectIdArray{hand, ground, design}));
  AcDbObjectIdArray unsorted;
  root->sourceGetObjectIdArray(unsorted, false);
  EXPECT_EQ(unsorted, (AcDbObjectIdArray{design, ground, hand}));
  root->sourceRemoveAt(7);
  EXPECT_EQ(root->sourceCount(), 3);
  root->sourceRemoveAt(0);
  EXPECT_EQ(root->sourceAt(0), ground);
  AcDbObjectIdArray children;
  EXPECT_TRUE(root->getChildObjects(RvAg::kObjectCrossSectionSource, children));
  EXPECT_EQ(children, (AcDbObjectIdArray{ground, hand}));
}

TEST_F(SectionsRoot, LookupsByNumber) {
  const AcDbObjectId first = rvsctest::addLine(db, rootId, 10.0);
  const AcDbObjectId second = rvsctest::addLine(db, rootId, 20.0);
  {
    AcDbObjectPointer<RvDbSampleLine> line(second, AcDb::kForWrite);
    line->setSampleLineNumber(7);
  }
  const AcDbObjectId source = rvsctest::addSource(db, u"И", RvSc::kSourceManual, rootId);
  {
    AcDbObjectPointer<RvDbStyleEntity> opened(source, AcDb::kForWrite);
    opened->setNumber(4);
  }
  AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForRead);
  EXPECT_EQ(root->lineAtNumber(7), second);
  EXPECT_EQ(root->lineAtNumber(-1), first);
  EXPECT_EQ(root->sourceAtNumber(4), source);
  EXPECT_TRUE(root->sourceAtNumber(5).isNull());
}

// Erasing the alignment erases the root with its sources, lines and groups; unerasing the alignment
// brings all of them back. Erasing the root directly erases it alone.
TEST_F(SectionsRoot, ErasureComesDownFromTheAlignment) {
  const AcDbObjectId line = rvsctest::addLine(db, rootId, 50.0);
  const AcDbObjectId group = rvsctest::addGroup(db, RvSc::kAllLinesGroupName, rootId);
  const AcDbObjectId source = rvsctest::addSource(db, u"Земля", RvSc::kSourceReliefSurface, rootId);
  {
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForWrite);
    ASSERT_EQ(alignment->erase(), Acad::eOk);
  }
  for (const AcDbObjectId& id : {rootId, line, group, source}) EXPECT_TRUE(rvsctest::isErased(id));
  {
    // Erased through its root, the line keeps its place in the root's list.
    AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForRead, true);
    EXPECT_EQ(root->lineCount(), 1);
  }
  {
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForWrite, true);
    ASSERT_EQ(alignment->erase(false), Acad::eOk);
  }
  for (const AcDbObjectId& id : {rootId, line, group, source}) EXPECT_FALSE(rvsctest::isErased(id));
  {
    AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForWrite);
    ASSERT_EQ(root->erase(), Acad::eOk);
  }
  EXPECT_TRUE(rvsctest::isErased(rootId));
  for (const AcDbObjectId& id : {line, group, source}) EXPECT_FALSE(rvsctest::isErased(id));
}

// A line on a locked layer refuses the erasure of its root with the on-locked-layer status; nothing is
// erased, and the switches are as they were.
TEST_F(SectionsRoot, ALineOnALockedLayerRefusesTheRootsErasure) {
  const AcDbObjectId line = rvsctest::addLine(db, rootId, 50.0);
  const AcDbObjectId layer = rvsctest::lockedLayer(db, u"Заперт");
  {
    AcDbObjectPointer<RvDbSampleLine> opened(line, AcDb::kForWrite);
    ASSERT_EQ(opened->setLayer(layer), Acad::eOk);
  }
  rvscSetLineRactorActive(false);
  AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForRead);
  AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForWrite);
  root->setParentForErase(alignment.object());
  EXPECT_EQ(root->erase(), Acad::eOnLockedLayer);
  root->resetParentForErase();
  EXPECT_FALSE(root->isErased());
  EXPECT_FALSE(rvsctest::isErased(line));
  EXPECT_FALSE(rvscIsLineRactorActive());
  rvscSetLineRactorActive(true);
  EXPECT_TRUE(root->isChildObjectsOnLockedLayer());
}

TEST_F(SectionsRoot, ProjectMembershipIsPassedToEveryChild) {
  const AcDbObjectId line = rvsctest::addLine(db, rootId, 50.0);
  const AcDbObjectId group = rvsctest::addGroup(db, u"Г", rootId);
  const AcDbObjectId source = rvsctest::addSource(db, u"И", RvSc::kSourceManual, rootId);
  auto erasedFromProject = [](const AcDbObjectId& id) {
    AcDbObjectPointer<RvDbStyleEntity> entity(id, AcDb::kForRead);
    return entity->isErasedFromProject();
  };
  {
    AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForWrite);
    root->setErasedFromProject(true, false);
  }
  EXPECT_TRUE(erasedFromProject(rootId));
  EXPECT_FALSE(erasedFromProject(line));
  {
    AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForWrite);
    root->setErasedFromProject(true, true);
  }
  for (const AcDbObjectId& id : {line, group, source}) EXPECT_TRUE(erasedFromProject(id));
}

// The groups follow the root's lines; the group switch is off while they do and as it was afterwards.
TEST_F(SectionsRoot, GroupsRecomputeTheirMembersAndLeaveAnErasedLine) {
  const AcDbObjectId group = rvsctest::addGroup(db, u"Г", rootId);
  const AcDbObjectId line = rvsctest::addLine(db, rootId, 50.0);
  {
    AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForWrite);
    root->updateAllGroups();
  }
  EXPECT_TRUE(rvscIsGroupRactorActive());
  {
    AcDbObjectPointer<RvScTestGroup> opened(group, AcDb::kForRead);
    EXPECT_EQ(opened->lines, (AcDbObjectIdArray{line}));
    EXPECT_EQ(opened->updates, 1);
  }
  {
    AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForWrite);
    root->groupRemoveSampleLine(line);
  }
  AcDbObjectPointer<RvScTestGroup> opened(group, AcDb::kForRead);
  EXPECT_TRUE(opened->lines.isEmpty());
}

// The views of the lines that belong to no view group, in line order, or by name.
TEST_F(SectionsRoot, SingleViewsAreTheViewsOfNoGroup) {
  const AcDbObjectId first = rvsctest::addLine(db, rootId, 10.0);
  const AcDbObjectId second = rvsctest::addLine(db, rootId, 20.0);
  auto addView = [&](const AcDbObjectId& lineId, const CString& name, bool grouped) {
    auto* view = new RvDbSectionView;
    view->setName(name);
    view->setSampleLineId(lineId);
    if (grouped) view->setSectionViewGroupId(rootId);
    const AcDbObjectId id = rvsctest::appendEntity(db, view);
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
    line->viewAppend(id);
    return id;
  };
  const AcDbObjectId b = addView(first, u"Б", false);
  addView(first, u"В группе", true);
  const AcDbObjectId a = addView(second, u"А", false);
  AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForRead);
  AcDbObjectIdArray views;
  root->singleViewGetObjectIdArray(views, false);
  EXPECT_EQ(views, (AcDbObjectIdArray{b, a}));
  root->singleViewGetObjectIdArray(views, true);
  EXPECT_EQ(views, (AcDbObjectIdArray{a, b}));
}

// Lines placed one at a time (each registered with the root, which sorts its lines) come in the order
// that the exchange sort gives after each placement, worked by hand: a placed line goes before the first
// line of a greater station, and among lines of equal stations after it the first goes to the end of
// its run (20 then 20 then 15 gives 15, the second 20, the first 20).
TEST_F(SectionsRoot, LinesPlacedOneAtATimeComeInTheExchangeSortsOrder) {
  const struct {
    std::vector<double> stations;  // placed in this order
    std::vector<int> expected;     // the order of the placed lines in the root afterwards
  } cases[] = {
      {{10.0, 20.0, 30.0, 40.0}, {0, 1, 2, 3}},
      {{40.0, 30.0, 20.0, 10.0}, {3, 2, 1, 0}},
      {{10.0, 20.0, 20.0, 15.0}, {0, 3, 2, 1}},
      {{10.0, 20.0, 20.0, 20.0, 15.0}, {0, 4, 2, 3, 1}},
      {{10.0, 20.0, 20.0, 30.0, 30.0, 15.0}, {0, 5, 2, 1, 4, 3}},
      {{10.0, 10.0, 10.0}, {0, 1, 2}},
      {{10.0, 20.0, 15.0, 12.0, 25.0, 11.0}, {0, 5, 3, 2, 1, 4}},
  };
  for (const auto& c : cases) {
    std::vector<AcDbObjectId> lines;
    for (double station : c.stations) lines.push_back(rvsctest::addLine(db, rootId, station));
    AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForWrite);
    AcDbObjectIdArray stored;
    root->lineGetObjectIdArray(stored, false);
    ASSERT_EQ(stored.length(), static_cast<int>(c.expected.size()));
    for (size_t k = 0; k < c.expected.size(); ++k)
      EXPECT_EQ(stored[static_cast<int>(k)], lines[static_cast<size_t>(c.expected[k])])
          << c.stations.size() << " lines, place " << k;
    root->lineRemoveAll();
  }
}

// What the root knows of its lines' stations from its last sort is not relied on once a line's station
// has changed, or where a line that would move does not open: 10, 20, 30 placed, then the second line
// moved to 35, then 15 placed gives 10, 15, 30, 35; with the line of 20 open for write elsewhere, 15
// placed goes past it (it stays where it is, as a line that does not open) and gives 10, 20, 15, 30.
TEST_F(SectionsRoot, APlacedLineTakesItsPlaceFromTheLinesAsTheyAre) {
  {
    const AcDbObjectId a = rvsctest::addLine(db, rootId, 10.0), b = rvsctest::addLine(db, rootId, 20.0),
                       c = rvsctest::addLine(db, rootId, 30.0);
    {
      AcDbObjectPointer<RvDbSampleLine> moved(b, AcDb::kForWrite);
      moved->setStation(35.0);
    }
    const AcDbObjectId d = rvsctest::addLine(db, rootId, 15.0);
    AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForWrite);
    AcDbObjectIdArray stored;
    root->lineGetObjectIdArray(stored, false);
    EXPECT_EQ(stored, (AcDbObjectIdArray{a, d, c, b}));
    root->lineRemoveAll();
  }
  const AcDbObjectId a = rvsctest::addLine(db, rootId, 10.0), b = rvsctest::addLine(db, rootId, 20.0),
                     c = rvsctest::addLine(db, rootId, 30.0);
  AcDbObjectId d;
  {
    AcDbObjectPointer<RvDbSampleLine> held(b, AcDb::kForWrite);
    d = rvsctest::addLine(db, rootId, 15.0);
  }
  AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForRead);
  AcDbObjectIdArray stored;
  root->lineGetObjectIdArray(stored, false);
  EXPECT_EQ(stored, (AcDbObjectIdArray{a, b, d, c}));
}

// The changes of the line list undo as recorded by the root itself: the line appended and sorted in,
// a line removed, all lines removed; both by cancelling the write open and by undoing it.
TEST_F(SectionsRoot, ChangesOfTheLineListAreUndone) {
  const AcDbObjectId a = rvsctest::addLine(db, rootId, 10.0), b = rvsctest::addLine(db, rootId, 20.0),
                     c = rvsctest::addLine(db, rootId, 30.0);
  const AcDbObjectIdArray placed{a, b, c};
  const AcDbObjectId d = unsortedLine(15.0), e = unsortedLine(25.0);
  {
    AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForWrite);
    root->lineRemove(d);
    root->lineRemove(e);
  }
  const struct {
    const char* name;
    void (*change)(RvDbSections&, const AcDbObjectId&, const AcDbObjectId&);
  } cases[] = {
      {"appended", [](RvDbSections& r, const AcDbObjectId& x, const AcDbObjectId&) { r.lineAppend(x); }},
      {"appended and sorted in",
       [](RvDbSections& r, const AcDbObjectId& x, const AcDbObjectId&) {
         r.lineAppend(x);
         r.sortLines();
       }},
      {"two sorted in",
       [](RvDbSections& r, const AcDbObjectId& x, const AcDbObjectId& y) {
         r.lineAppend(x);
         r.sortLines();
         r.lineAppend(y);
         r.sortLines();
       }},
      {"removed", [](RvDbSections& r, const AcDbObjectId&, const AcDbObjectId&) { r.lineRemove(r.lineAt(1)); }},
      {"removed and appended",
       [](RvDbSections& r, const AcDbObjectId& x, const AcDbObjectId&) {
         r.lineRemove(r.lineAt(0));
         r.lineAppend(x);
         r.sortLines();
       }},
      {"all removed, then one appended",
       [](RvDbSections& r, const AcDbObjectId& x, const AcDbObjectId&) {
         r.lineRemoveAll();
         r.lineAppend(x);
       }},
  };
  for (const auto& c : cases) {
    for (bool cancelled : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (cancelled ? ", cancelled" : ", undone"));
      RvDbSections* root = nullptr;
      ASSERT_EQ(acdbOpenObject(root, rootId, AcDb::kForWrite), Acad::eOk);
      c.change(*root, d, e);
      ASSERT_EQ(cancelled ? root->cancel() : rvdbUndoWriteOpen(root), Acad::eOk);
      AcDbObjectPointer<RvDbSections> opened(rootId, AcDb::kForRead);
      AcDbObjectIdArray stored;
      opened->lineGetObjectIdArray(stored, false);
      EXPECT_EQ(stored, placed);
    }
  }
  // After an undo the root sorts a placed line in as before.
  const AcDbObjectId f = rvsctest::addLine(db, rootId, 5.0);
  AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForRead);
  AcDbObjectIdArray stored;
  root->lineGetObjectIdArray(stored, false);
  EXPECT_EQ(stored, (AcDbObjectIdArray{f, a, b, c}));
}

}  // namespace
