// Grips of the geological section: which nodes are offered, views with faults, free nodes moved in and
// outside the view, and column boundaries dragged and written back to the borehole.
#include "GeologySectionFixture.h"
#include "RvDbGeologyBorehole.h"
#include "RvDbGeologySectionStyle.h"
#include "RvDbProfileView.h"
#include "RvGoExports.h"
#include "dbgrip.h"

namespace {

using rvgotest::ComputedSectionTest;
using GripInfo = RvDbGeologySection::SectionGripInfo;

class GeologySectionGripTest : public ComputedSectionTest {
protected:
  void SetUp() override {
    ComputedSectionTest::SetUp();
    AcDbObjectPointer<RvDbProfileView> view(viewId, AcDb::kForWrite);
    view->setScale(1.0, 1.0, 1.0);
  }
  void TearDown() override {
    freeGrips();
    ComputedSectionTest::TearDown();
  }
  Acad::ErrorStatus collect() {
    freeGrips();
    AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForRead);
    return section->getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0);
  }
  void freeGrips() {
    for (AcDbGripData* grip : grips) delete grip;
    grips.setLogicalLength(0);
    AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForWrite);
    if (section.openStatus() == Acad::eOk) section->gripStatus(AcDb::kGripsToBeDeleted);
  }
  const GripInfo* info(int i) const { return static_cast<const GripInfo*>(grips[i]->appData()); }
  void setStyle(bool columns) {
    AcDbObjectPointer<RvDbGeologySectionStyle> style(sectionStyleId, AcDb::kForWrite);
    style->setShowGripBoreholeElement(columns);
  }
  // The drawing offset that moves a section point by (dx, dy) in the view.
  AcGeVector3d offsetFor(const AcGePoint2d& from, double dx, double dy) {
    AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForRead);
    AcDbObjectPointer<RvDbProfileView> view(viewId, AcDb::kForRead);
    view->setGeologyTopProfile(section->tables().surfaceBorder);
    return view->transToAcadForGeology(AcGePoint2d(from.x + dx, from.y + dy)) - view->transToAcadForGeology(from);
  }
  Acad::ErrorStatus move(const GripInfo* record, const AcGeVector3d& offset) {
    AcDbVoidPtrArray data;
    data.append(const_cast<GripInfo*>(record));
    AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForWrite);
    return section->moveGripPointsAt(data, offset, 0);
  }
  AcGePoint2d nodePosition(int index) {
    AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForRead);
    return section->pointAt(index, RvGo::kSectionDrawMode0)->position();
  }
  AcDbGripDataPtrArray grips;
};

// The default style offers the free nodes only; with column grips the column boundaries come too,
// never the top of a column.
TEST_F(GeologySectionGripTest, OfferedNodesFollowTheStyle) {
  const AcDbObjectId a = borehole(u"1", 0, 100, {{e1, 2.0}, {e2, 3.0}});
  const AcDbObjectId b = borehole(u"2", 100, 100, {{e2, 5.0}});
  ASSERT_TRUE(compute({a, b}));
  ASSERT_EQ(collect(), Acad::eOk);
  ASSERT_GT(grips.length(), 0);
  for (int i = 0; i < grips.length(); ++i) {
    EXPECT_NE(info(i)->kind, RvDbGeologySection::kGripColumnNode);
    EXPECT_EQ(info(i)->boundaryNumber, -1);
    EXPECT_EQ(info(i)->viewIndex, 0);
  }
  const int free = grips.length();
  setStyle(true);
  ASSERT_EQ(collect(), Acad::eOk);
  int columns = 0;
  for (int i = 0; i < grips.length(); ++i) {
    if (info(i)->kind != RvDbGeologySection::kGripColumnNode) continue;
    ++columns;
    EXPECT_GE(info(i)->boundaryNumber, 1);
  }
  // Two boundaries below the top in the first column, one in the second.
  EXPECT_EQ(columns, 3);
  EXPECT_EQ(grips.length(), free + 3);
  AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForRead);
  EXPECT_EQ(RvDbGeologySection::m_pStaticSection, section.object());
}

// A view split by faults offers no grips, and none collected before it stay behind.
TEST_F(GeologySectionGripTest, AViewWithFaultsLeavesNoGrips) {
  const AcDbObjectId a = borehole(u"1", 0, 100, {{e1, 2.0}, {e2, 3.0}});
  const AcDbObjectId b = borehole(u"2", 100, 100, {{e2, 5.0}});
  ASSERT_TRUE(compute({a, b}));
  {
    AcDbObjectPointer<RvDbProfileView> view(viewId, AcDb::kForWrite);
    view->faultNew(40.0, 45.0, AcDbObjectId::kNull, AcDbObjectId::kNull);
    view->setUseFaults(true);
  }
  EXPECT_EQ(static_cast<int>(collect()), 1);
  EXPECT_EQ(grips.length(), 0);
}

// A free node moved inside the view moves; moved outside the view's frame nothing changes.
TEST_F(GeologySectionGripTest, AFreeNodeMovesInsideTheViewOnly) {
  const AcDbObjectId a = borehole(u"1", 0, 100, {{e1, 2.0}, {e2, 3.0}});
  const AcDbObjectId b = borehole(u"2", 100, 100, {{e2, 5.0}});
  ASSERT_TRUE(compute({a, b}));
  ASSERT_EQ(collect(), Acad::eOk);
  const GripInfo* tip = nullptr;
  for (int i = 0; i < grips.length() && tip == nullptr; ++i) {
    if (nodePosition(info(i)->nodeIndex).x > 10 && nodePosition(info(i)->nodeIndex).x < 90) tip = info(i);
  }
  ASSERT_NE(tip, nullptr);
  const AcGePoint2d before = nodePosition(tip->nodeIndex);
  EXPECT_EQ(move(tip, offsetFor(before, 0.0, 1e4)), Acad::eOk);
  EXPECT_TRUE(nodePosition(tip->nodeIndex).isEqualTo(before));
  EXPECT_EQ(move(tip, offsetFor(before, 10.0, 0.0)), Acad::eOk);
  EXPECT_NEAR(nodePosition(tip->nodeIndex).x, before.x + 10.0, 1e-6);
  // Two grips at once are refused.
  AcDbVoidPtrArray two;
  two.append(const_cast<GripInfo*>(tip));
  two.append(const_cast<GripInfo*>(tip));
  AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForWrite);
  EXPECT_EQ(static_cast<int>(section->moveGripPointsAt(two, AcGeVector3d(1, 0, 0), 0)), 1);
}

// The boundary between layers 2 (98..95) and 3 (95..90) dragged from 95 to 94 records thicknesses 4
// and 4; written back, the borehole has them and the section is rebuilt; the reactor switch is left as
// it was.
TEST_F(GeologySectionGripTest, ADraggedColumnBoundaryIsWrittenBack) {
  const AcDbObjectId a = borehole(u"1", 0, 100, {{e1, 2.0}, {e2, 3.0}, {e3, 5.0}});
  const AcDbObjectId b = borehole(u"2", 100, 100, {{e1, 2.0}, {e2, 3.0}, {e3, 5.0}});
  ASSERT_TRUE(compute({a, b}));
  setStyle(true);
  ASSERT_EQ(collect(), Acad::eOk);
  const GripInfo* boundary = nullptr;
  for (int i = 0; i < grips.length() && boundary == nullptr; ++i) {
    if (info(i)->kind == RvDbGeologySection::kGripColumnNode && info(i)->boundaryNumber == 2 &&
        nodePosition(info(i)->nodeIndex).x < 50) {
      boundary = info(i);
    }
  }
  ASSERT_NE(boundary, nullptr);
  const AcGePoint2d at = nodePosition(boundary->nodeIndex);
  EXPECT_NEAR(at.y, 95.0, 1e-9);
  ASSERT_EQ(move(boundary, offsetFor(at, 0.0, -1.0)), Acad::eOk);
  {
    AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForRead);
    EXPECT_TRUE(section->isBoreholeElementDraging());
    EXPECT_EQ(section->dragBoreholeId(), a);
    const AcGeIntArray layers = section->dragElements();
    const AcGeDoubleArray thicknesses = section->dragThicknesses();
    ASSERT_EQ(layers.length(), 2);
    EXPECT_EQ(layers[0], 1);
    EXPECT_EQ(layers[1], 2);
    EXPECT_NEAR(thicknesses[0], 4.0, 1e-9);
    EXPECT_NEAR(thicknesses[1], 4.0, 1e-9);
  }
  rvgoSetRactorActive(0);
  {
    AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForWrite);
    section->transformExtendedData();
    section->setBoreholeElementDraging(false);
    EXPECT_FALSE(section->isBoreholeElementDraging());
    EXPECT_TRUE(section->isCorrect());
    bool moved = false;
    for (int i = 0; i < section->pointCount(RvGo::kSectionDrawMode0); ++i) {
      const AcGePoint2d p = section->pointAt(i, RvGo::kSectionDrawMode0)->position();
      moved = moved || (p.x < 1 && std::fabs(p.y - 94.0) < 1e-9);
    }
    EXPECT_TRUE(moved);
  }
  EXPECT_EQ(rvgoIsRactorActive(), 0);
  rvgoSetRactorActive(1);
  AcDbObjectPointer<RvDbGeologyBorehole> written(a, AcDb::kForRead);
  EXPECT_NEAR(written->elementAt(1)->power(), 4.0, 1e-9);
  EXPECT_NEAR(written->elementAt(2)->power(), 4.0, 1e-9);
  EXPECT_NEAR(written->depth(), 10.0, 1e-9);
}

// The bottom of the last layer dragged above its top records nothing.
TEST_F(GeologySectionGripTest, ABottomDraggedAboveItsTopRecordsNothing) {
  const AcDbObjectId a = borehole(u"1", 0, 100, {{e1, 2.0}, {e2, 3.0}});
  const AcDbObjectId b = borehole(u"2", 100, 100, {{e1, 2.0}, {e2, 3.0}});
  ASSERT_TRUE(compute({a, b}));
  setStyle(true);
  ASSERT_EQ(collect(), Acad::eOk);
  const GripInfo* last = nullptr;
  for (int i = 0; i < grips.length() && last == nullptr; ++i) {
    if (info(i)->kind == RvDbGeologySection::kGripColumnNode && info(i)->boundaryNumber == 2) last = info(i);
  }
  ASSERT_NE(last, nullptr);
  const AcGePoint2d at = nodePosition(last->nodeIndex);
  ASSERT_EQ(move(last, offsetFor(at, 0.0, 4.0)), Acad::eOk);
  AcDbObjectPointer<RvDbGeologySection> section(sectionId, AcDb::kForRead);
  EXPECT_TRUE(section->isBoreholeElementDraging());
  EXPECT_EQ(section->dragElements().length(), 0);
}

}  // namespace
