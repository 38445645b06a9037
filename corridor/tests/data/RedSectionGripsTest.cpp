// Grips of a design section: the base grip that shifts the assembly (refused while the section has no
// view scales), the kind grips behind "ShowRedSectionGripPoints", the point grips of an edited (combined)
// section, and the release of the grip records.
#include <vector>

#include "RedSectionDrawSupport.h"
#include "RvDbSettingsCorridor.h"
#include "dbobjptr.h"
#include "rvcrExports.h"
#include "rvgripedit.h"

namespace {

using rvcrdraw::RedDrawingTest;

// Holds plain copies of what a grip and its record say, because grips() deletes the grips and has
// the records released before a test looks at the result.
struct GripRecordView {
  int kind;
  AcGePoint3d at;
};

// The fixture builds the design section but adds no view and draws nothing. Each test adds its own
// views and decides whether to call drawSection(), which matters because drawing is what gives the
// section the view scales that a base grip drag needs.
class RedSectionGrips : public RedDrawingTest {
protected:
  void SetUp() override {
    RedDrawingTest::SetUp();
    build();
  }
  // The grips the design section offers, with the kinds of their records; the records are released
  // afterwards as the host releases them.
  std::vector<GripRecordView> grips() {
    std::vector<GripRecordView> found;
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
    EXPECT_EQ(section.openStatus(), Acad::eOk);
    AcDbGripDataPtrArray data;
    EXPECT_EQ(section->getGripPoints(data, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
    // Kind and position are copied before the grip is deleted, and the records are released after
    // the loop in one call. Reading a record after gripStatus() would touch released memory.
    for (AcDbGripData* grip : data) {
      const auto* record = static_cast<const RvDbRedSection::GripAppData*>(grip->appData());
      found.push_back({record->kind, grip->gripPoint()});
      delete grip;
    }
    section->gripStatus(AcDb::kGripsToBeDeleted);
    return found;
  }
  // The block of each caller matters little here, as the settings object closes when this helper
  // returns, so the next grips() call already sees the new value.
  void setShowKindGrips(int value) {
    AcDbObjectPointer<RvDbSettingsCorridor> settings(rvcrStyleManager()->settings(db), AcDb::kForWrite);
    ASSERT_EQ(settings.openStatus(), Acad::eOk);
    settings->setShowRedSectionGripPoints(value);
  }
  AcGePoint2d shiftOfOffsetZero() {
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
    // The start value lies far from a real shift, so a call that fills in nothing is not mistaken
    // for a shift of (0, 0).
    AcGePoint2d shift(1e20, 1e20);
    section->appliedAssembly().getAssemblyShiftOffsetElevation(0, shift);
    return shift;
  }
  // Moves the design section's grips of the kind by the offset, as the host does on release.
  void moveGrips(int kind, const AcGeVector3d& offset) {
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
    // A failed ASSERT leaves this helper but not the test that called it, which then runs on with
    // nothing moved.
    ASSERT_EQ(section.openStatus(), Acad::eOk);
    AcDbGripDataPtrArray data;
    ASSERT_EQ(section->getGripPoints(data, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
    AcDbVoidPtrArray chosen;
    for (AcDbGripData* grip : data) {
      auto* record = static_cast<RvDbRedSection::GripAppData*>(grip->appData());
      // Takes the grips of the kind from every view. With two views a kind grip would be moved
      // once for each of them, so the tests that count moves add one view.
      if (record->kind == kind) chosen.append(record);
    }
    ASSERT_FALSE(chosen.isEmpty());
    EXPECT_EQ(section->moveGripPointsAt(chosen, offset, 0), Acad::eOk);
    // The chosen array points at the records of these grips, so both the grips and the records
    // must outlive moveGripPointsAt().
    for (AcDbGripData* grip : data) delete grip;
    section->gripStatus(AcDb::kGripsToBeDeleted);
  }
};

// The drag is given in drawing units and divided by the scales of the view: (4, 1) with scales 2
// and 5 becomes a shift of (4 / 2, 1 / 5) = (2, 0.2).
TEST_F(RedSectionGrips, BaseGripDragIsBroughtBackByTheViewScales) {
  addView(AcGePoint3d(10, 20, 0), 2.0, 5.0, 40.0);
  // Records the view scales in the section; without this step the drag below would move nothing.
  drawSection();
  const std::vector<GripRecordView> before = grips();
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(before[0].kind, RvDbRedSection::kGripBase);
  // The insertion point: (10, (45 - 40) x 5 + 20) with the shift (0, 0) of offset 0.
  rvcrtest::expectPoint(before[0].at, 10, 45);
  const AcGePoint2d shift = shiftOfOffsetZero();
  moveGrips(RvDbRedSection::kGripBase, AcGeVector3d(4, 1, 0));
  const AcGePoint2d moved = shiftOfOffsetZero();
  EXPECT_NEAR(moved.x - shift.x, 2.0, 1e-12);
  EXPECT_NEAR(moved.y - shift.y, 0.2, 1e-12);
  // Recalculated: the first point followed the base point.
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
  const RvRsAppliedSubassembly* part = section->appliedAssembly().appliedSubassembly(subassemblyId);
  ASSERT_NE(part, nullptr);
  ASSERT_NE(part->pointByNumber(1), nullptr);
  // Point 1 starts at (2, 0.5), so the shift of (2, 0.2) puts it at (4, 0.7). This holds only if
  // the move also recalculates the section.
  EXPECT_NEAR(part->pointByNumber(1)->offset(), 4.0, 1e-9);
  EXPECT_NEAR(part->pointByNumber(1)->elevation(), 0.7, 1e-9);
  section.close();
  // The base grip now sits at the shifted base point.
  rvcrtest::expectPoint(grips()[0].at, 14, 46);
}

// With scales of 0 there is nothing to divide the drag by, so the shift stays as it was. The
// refusal is silent: moveGrips() still expects eOk from the move.
TEST_F(RedSectionGrips, BaseGripOfASectionNeverDrawnInAViewMovesNothing) {
  addView(AcGePoint3d(10, 20, 0), 2.0, 5.0, 40.0);
  // Not drawn: the view scales are still 0.
  const AcGePoint2d shift = shiftOfOffsetZero();
  moveGrips(RvDbRedSection::kGripBase, AcGeVector3d(4, 1, 0));
  EXPECT_EQ(shiftOfOffsetZero(), shift);
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
  // The stored point is checked as well as the shift, as a recalculation could have moved it on
  // its own.
  const AcGePoint2d held = section->appliedAssembly().appliedSubassembly(subassemblyId)->pointByNumber(1)->asPoint2d();
  EXPECT_EQ(held, AcGePoint2d(2.0, 0.5));
}

TEST_F(RedSectionGrips, WithoutViewsOnlyTheBaseGripIsOffered) {
  drawSection();
  std::vector<int> kinds;
  for (const GripRecordView& g : grips()) kinds.push_back(g.kind);
  EXPECT_EQ(kinds, std::vector<int>{RvDbRedSection::kGripBase});
  // Opened for write because the mode is changed further down. From here on the grips are asked
  // for directly, since grips() would have to open the same section a second time.
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
  AcDbExtents extents;
  // Having no view is not an error: extents and snap points both report eOk and come back empty.
  EXPECT_EQ(section->getGeomExtents(extents), Acad::eOk);
  EXPECT_TRUE(extents.isEmpty());
  AcGePoint3dArray snaps;
  AcDbIntArray ids;
  EXPECT_EQ(section->getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d::kOrigin, AcGePoint3d::kOrigin,
                                    AcGeMatrix3d::kIdentity, snaps, ids),
            Acad::eOk);
  EXPECT_TRUE(snaps.isEmpty());
  // Mode 0 makes the section a combined one, which offers point grips in place of the base grip.
  // Those sit in views, so without a view nothing is left.
  section->setModeCalculated(0);
  AcDbGripDataPtrArray data;
  EXPECT_EQ(section->getGripPoints(data, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
  EXPECT_TRUE(data.isEmpty());
}

TEST_F(RedSectionGrips, KindGripsFollowTheSettingAndTheRegistry) {
  addView(AcGePoint3d(1000, 500, 0), 1.0, 5.0, 40.0);
  addView(AcGePoint3d(0, 0, 0), 2.0, 2.0, 40.0);
  drawSection();
  struct Case {
    int setting;
    std::vector<int> kinds;
  };
  const Case cases[] = {
      {1, {RvDbRedSection::kGripBase, RvDbRedSection::kGripSubassembly, RvDbRedSection::kGripSubassembly}},
      {0, {RvDbRedSection::kGripBase}}};
  for (const Case& c : cases) {
    setShowKindGrips(c.setting);
    const std::vector<GripRecordView> found = grips();
    std::vector<int> kinds;
    for (const GripRecordView& g : found) kinds.push_back(g.kind);
    EXPECT_EQ(kinds, c.kinds) << c.setting;
    // With the setting off there is just the base grip, so found[1] and found[2] below would not
    // exist.
    if (c.setting == 0) continue;
    // One grip per view at the kind's point (2, 0.5), in design-section mode, the unit size per metre.
    rvcrtest::expectPoint(found[1].at, 1002, 527.5);
    rvcrtest::expectPoint(found[2].at, 4, 11);
    EXPECT_EQ(table->lastMode, RvCrCalculatedState::kModeCorridor);
    EXPECT_DOUBLE_EQ(table->lastUnitSize, 0.5);
  }
  // A subassembly the calculation did not update offers none.
  setShowKindGrips(1);
  {
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
    // The flag is cleared by hand, without a recalculation; the one grip still counted below is
    // the base grip.
    section->appliedAssembly().appliedSubassembly(subassemblyId)->setUpdated(false);
  }
  EXPECT_EQ(grips().size(), 1u);
  // Without the registered base classes even the base grip is gone, although the section itself
  // has not changed.
  rvcrUnregisterSubassemblyBaseClasses();
  EXPECT_TRUE(grips().empty());
}

// The kind receives the drag in section units: (3, 2) over the scales 2 and 4 is (1.5, 0.5).
TEST_F(RedSectionGrips, KindGripDragIsScaledToTheSectionAndRecalculates) {
  addView(AcGePoint3d(0, 0, 0), 2.0, 4.0, 40.0);
  drawSection();
  moveGrips(RvDbRedSection::kGripSubassembly, AcGeVector3d(3, 2, 0));
  ASSERT_EQ(table->movedBy.size(), 1u);
  rvcrtest::expectPoint(AcGePoint3d::kOrigin + table->movedBy[0], 1.5, 0.5);
  EXPECT_EQ(table->movedGrip, 5);
}

// The section is not drawn first, so point grips take their places from the views themselves and
// do not depend on the scales recorded by drawing.
TEST_F(RedSectionGrips, PointGripsOfACombinedSectionSitInEveryView) {
  addView(AcGePoint3d(1000, 500, 0), 1.0, 5.0, 40.0);
  addView(AcGePoint3d(0, 0, 0), 2.0, 2.0, 40.0);
  {
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
    ASSERT_EQ(section.openStatus(), Acad::eOk);
    section->setModeCalculated(0);
  }
  const std::vector<GripRecordView> found = grips();
  // Three combined points in each of two views.
  ASSERT_EQ(found.size(), 6u);
  for (const GripRecordView& g : found) EXPECT_EQ(g.kind, RvDbRedSection::kGripPoint);
  // The combined points in order: (2, 0.5), (-3, -0.5), (4, -1); view 1 first.
  const AcGePoint3d expected[] = {{1002, 527.5, 0}, {997, 522.5, 0}, {1004, 520, 0}, {4, 11, 0}, {-6, 9, 0}, {8, 8, 0}};
  std::vector<AcGePoint3d> got;
  for (const GripRecordView& g : found) got.push_back(g.at);
  // Looks each place up without regard to order. As the six places differ and six grips were
  // found, each grip is accounted for.
  for (const AcGePoint3d& e : expected) {
    bool present = false;
    for (const AcGePoint3d& g : got) present = present || g.isEqualTo(e);
    EXPECT_TRUE(present) << e.x << ", " << e.y;
  }
}

TEST_F(RedSectionGrips, DraggingAPointGripMovesThatPointOnlyAndStaysCombined) {
  addView(AcGePoint3d(0, 0, 0), 2.0, 4.0, 40.0);
  {
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
    section->setModeCalculated(0);
  }
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
  ASSERT_EQ(section.openStatus(), Acad::eOk);
  AcDbGripDataPtrArray data;
  ASSERT_EQ(section->getGripPoints(data, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
  ASSERT_EQ(data.length(), 3);
  AcArray<RvRsCorridorPoint*> points;
  section->appliedAssembly().getPoints(points);
  std::vector<AcGePoint2d> before;
  // Copied as values, because the move changes the points behind these pointers.
  for (const RvRsCorridorPoint* p : points) before.push_back(p->asPoint2d());
  auto* record = static_cast<RvDbRedSection::GripAppData*>(data[0]->appData());
  AcDbVoidPtrArray chosen;
  chosen.append(record);
  EXPECT_EQ(section->moveGripPointsAt(chosen, AcGeVector3d(1, 2, 0), 0), Acad::eOk);
  // Fetched again after the move. The length of 3 shows that getPoints() refills the array instead
  // of adding to it.
  section->appliedAssembly().getPoints(points);
  ASSERT_EQ(points.length(), 3);
  int moved = 0;
  for (int i = 0; i < 3; ++i) {
    // The grip names its point by number, so the moved point is found by that and not by its
    // index. The drag (1, 2) over the scales 2 and 4 shifts it by (0.5, 0.5).
    if (points[i]->number() != record->pointNumber) {
      EXPECT_EQ(points[i]->asPoint2d(), before[i]);
      continue;
    }
    ++moved;
    EXPECT_NEAR(points[i]->offset() - before[i].x, 0.5, 1e-12);
    EXPECT_NEAR(points[i]->elevation() - before[i].y, 0.5, 1e-12);
  }
  EXPECT_EQ(moved, 1);
  // The section must stay combined: a recalculation would build the points from the subassemblies
  // again and lose the edit.
  EXPECT_EQ(section->isModeCalculated(), 0);
  for (AcDbGripData* grip : data) delete grip;
  section->gripStatus(AcDb::kGripsToBeDeleted);
}

TEST_F(RedSectionGrips, AGripEditDrawsTheGripsAndReleasesTheRecords) {
  addView(AcGePoint3d(0, 0, 0), 2.0, 2.0, 40.0);
  drawSection();
  RvGripEdit edit(sectionId);
  ASSERT_EQ(edit.select(), Acad::eOk);
  // The base grip and one kind grip for the single view; kind grips are offered here without
  // touching the setting.
  ASSERT_EQ(edit.grips().length(), 2);
  // The kind draws its own grip; the base grip is the library's glyph.
  EXPECT_EQ(table->gripDrawings, 1);
  EXPECT_FALSE(edit.gripsPicture().primitives().empty());
  // Ending the edit drops the grips: the records go with them (the leak check would tell otherwise).
  edit.end();
}

TEST_F(RedSectionGrips, ATypedValueGoesToTheKindAndRecalculates) {
  addView(AcGePoint3d(0, 0, 0), 2.0, 2.0, 40.0);
  drawSection();
  RvGripEdit edit(sectionId);
  ASSERT_EQ(edit.select(), Acad::eOk);
  ASSERT_EQ(edit.grips().length(), 2);
  const int kindGrip = 1;
  // Makes sure that index 1 is the kind grip before the steps below rely on it.
  ASSERT_EQ(static_cast<const RvDbRedSection::GripAppData*>(edit.grips()[kindGrip]->appData())->kind,
            RvDbRedSection::kGripSubassembly);
  EXPECT_EQ(edit.hover(kindGrip), Acad::eOk);
  EXPECT_EQ(table->dimensionsMade, 1);
  edit.hot(kindGrip);
  // Hovering and making the grip hot each ask the kind for a dimension, but the edit holds just
  // one of the two afterwards.
  EXPECT_EQ(table->dimensionsMade, 2);
  ASSERT_EQ(edit.dimensions().length(), 1);
  EXPECT_EQ(edit.typeValue(3.0), Acad::eOk);
  // A typed value reaches the kind as it is, 3.0, and is not divided by the view scale of 2 as a
  // drag is.
  EXPECT_EQ(table->valuesSet, std::vector<double>{3.0});
  EXPECT_EQ(table->movedGrip, 5);
  // Selected again after the edit: the base and the kind grip.
  EXPECT_EQ(edit.grips().length(), 2);
  edit.end();
}

TEST_F(RedSectionGrips, DraggingAKindGripWithItsDimensionUpdatesTheText) {
  addView(AcGePoint3d(0, 0, 0), 2.0, 2.0, 40.0);
  drawSection();
  RvGripEdit edit(sectionId);
  ASSERT_EQ(edit.select(), Acad::eOk);
  ASSERT_EQ(edit.hot(1), AcDbGripOperations::eOk);
  // Takes the point where the grip is dropped, not an offset as moveGripPointsAt() does.
  ASSERT_EQ(edit.release(AcGePoint3d(8, 13, 0)), Acad::eOk);
  // From the grip at (4, 11): (4, 2) in the view, (2, 1) in the section.
  ASSERT_FALSE(table->movedBy.empty());
  // The last recorded move is the one compared, so the check does not depend on how many moves the
  // drag made on the way.
  rvcrtest::expectPoint(AcGePoint3d::kOrigin + table->movedBy.back(), 2, 1);
  EXPECT_GE(table->textsChanged, 1);
  edit.end();
}

}  // namespace
