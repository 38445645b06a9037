// Subentities, highlighting, extents, object snaps and label anchors of a design section.
#include <set>
#include <vector>

#include "RedSectionDrawSupport.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "girecord.h"
#include "rvedinput.h"

namespace {

using rvcrdraw::RedDrawingTest;

// Two subassemblies share the section: one from the table, with two links and three points, and
// one with a single point. Drawing gives the elements their markers, one for each place where an
// element is shown, and the tests find those markers again through getMarkerData(). For that
// reason SetUp() ends by drawing the section.
class RedSectionSubent : public RedDrawingTest {
protected:
  void SetUp() override {
    RedDrawingTest::SetUp();
    build();
    // A second subassembly of its own kind: one point (marker) at its base, shifted to (10, 1).
    otherId = addTableSubassembly(u"Маркер", AcGePoint2d(10, 1), u"MarkerPoint");
    // The scales are 1 across and 5 up, with datum 40. The link end (2, 0.5) has the elevation
    // 45.5 and is drawn at x = 1000 + 2 and y = 500 + 5 * 5.5 = 527.5. The second view, with
    // scales of 2 and 2, shows it at (4, 11).
    first = addView(AcGePoint3d(1000, 500, 0), 1.0, 5.0, 40.0);
    second = addView(AcGePoint3d(0, 0, 0), 2.0, 2.0, 40.0);
    drawSection();
  }
  // The markers of the table entries of the subassembly.
  std::set<Adesk::GsMarker> markersOf(const AcDbObjectId& subassembly) {
    std::set<Adesk::GsMarker> found;
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
    // getMarkerData() returns 0 for a number that has no entry, so the numbers can simply be tried
    // in turn. Markers of 200 and above would be missed; a larger section would need a higher
    // bound here.
    for (int m = 0; m < 200; ++m) {
      RvDbRedSection::GsMarkerData data;
      // A null id selects the elements that are under no subassembly, as used for an edited
      // section.
      if (section->getMarkerData(m, data) != 0 && data.subassemblyId == subassembly) found.insert(m);
    }
    return found;
  }
  // The first marker of a link of the table subassembly.
  int aLinkMarker() {
    // The second subassembly has no links, so the first link found belongs to the table
    // subassembly. The result is -1 when no link has been drawn, which callers have to expect.
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
    for (int m = 0; m < 200; ++m) {
      RvDbRedSection::GsMarkerData data;
      if (section->getMarkerData(m, data) != 0 && data.elementType == RvCr::kElementLink) return m;
    }
    return -1;
  }
  AcDbObjectId otherId, first, second;
};

TEST_F(RedSectionSubent, ALinkSelectsItsWholeSubassemblyInEveryViewAndThePlane) {
  // The single point of the other subassembly has markers of its own and must not be among these:
  // (2 + 3) elements in 3 places make 15.
  const std::set<Adesk::GsMarker> expected = markersOf(subassemblyId);
  // Two links and three points, in two views and the plane.
  ASSERT_EQ(expected.size(), 15u);
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
  int count = -1;
  AcDbFullSubentPath* paths = nullptr;
  ASSERT_EQ(section->getSubentPathsAtGsMarker(AcDb::kClassSubentType, aLinkMarker(), AcGePoint3d::kOrigin,
                                              AcGeMatrix3d::kIdentity, count, paths),
            Acad::eOk);
  ASSERT_EQ(count, 15);
  std::set<Adesk::GsMarker> got;
  // The section lies directly in its space, so a path consists of its id alone. Since the indexes
  // are collected in a set, 15 paths match the 15 expected markers without a repeat.
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(paths[i].objectIds().length(), 1);
    EXPECT_EQ(paths[i].objectIds()[0], sectionId);
    EXPECT_EQ(paths[i].subentId().type(), AcDb::kClassSubentType);
    EXPECT_EQ(paths[i].subentId().typeClass(), RvDbRedSection::desc());
    got.insert(paths[i].subentId().index());
  }
  // The call allocates the array of paths and the caller frees it with delete[].
  delete[] paths;
  EXPECT_EQ(got, expected);
  AcArray<Adesk::GsMarker> markers;
  // In the other direction, the index of a subentity is its marker, so 7 comes back as 7.
  EXPECT_EQ(section->getGsMarkersAtSubentPath(AcDbFullSubentPath(sectionId, AcDbSubentId(RvDbRedSection::desc(), 7)),
                                              markers),
            Acad::eOk);
  ASSERT_EQ(markers.length(), 1);
  EXPECT_EQ(markers[0], 7);
}

TEST_F(RedSectionSubent, AnEditedSectionIsOneSubentity) {
  {
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
    ASSERT_EQ(section.openStatus(), Acad::eOk);
    section->setModeCalculated(0);
  }
  // The markers come from drawing, so the section is drawn again after the change and before they
  // are read.
  drawSection();
  // The combined elements: two links and four points, in two views and the plane, all under no
  // subassembly.
  const std::set<Adesk::GsMarker> combined = markersOf(AcDbObjectId::kNull);
  EXPECT_EQ(combined.size(), 18u);
  EXPECT_TRUE(markersOf(subassemblyId).empty());
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
  int count = -1;
  AcDbFullSubentPath* paths = nullptr;
  ASSERT_EQ(section->getSubentPathsAtGsMarker(AcDb::kClassSubentType, aLinkMarker(), AcGePoint3d::kOrigin,
                                              AcGeMatrix3d::kIdentity, count, paths),
            Acad::eOk);
  EXPECT_EQ(count, 18);
  delete[] paths;
}

TEST_F(RedSectionSubent, UnknownMarkersAndOtherTypesAreRefused) {
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
  struct Case {
    AcDb::SubentType type;
    Adesk::GsMarker marker;
    Acad::ErrorStatus expected;
  };
  // In the last case the marker is a valid one and the subentity type alone is the reason for
  // refusal, which has its own error code.
  const Case cases[] = {{AcDb::kClassSubentType, 1, Acad::eInvalidInput},
                        {AcDb::kClassSubentType, 100000, Acad::eInvalidInput},
                        {AcDb::kEdgeSubentType, aLinkMarker(), Acad::eWrongSubentityType}};
  for (const Case& c : cases) {
    int count = -1;
    // Both outputs start with values that no successful call would leave, so the checks below show
    // that a refusal resets them to 0 and null.
    AcDbFullSubentPath* paths = reinterpret_cast<AcDbFullSubentPath*>(1);
    EXPECT_EQ(section->getSubentPathsAtGsMarker(c.type, c.marker, AcGePoint3d::kOrigin, AcGeMatrix3d::kIdentity, count,
                                                paths),
              c.expected);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(paths, nullptr);
  }
  EXPECT_EQ(static_cast<int>(Acad::eWrongSubentityType), 230);
  AcArray<Adesk::GsMarker> markers;
  EXPECT_EQ(section->getGsMarkersAtSubentPath(AcDbFullSubentPath(sectionId, AcDb::kEdgeSubentType, 3), markers),
            Acad::eWrongSubentityType);
  EXPECT_TRUE(markers.isEmpty());
}

TEST_F(RedSectionSubent, InsideABlockOnlyAPickThroughItsInsertFindsSubentities) {
  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(db->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  auto* record = new AcDbBlockTableRecord;
  record->setName(u"Сечения");
  AcDbObjectId blockId;
  // The record joins the block table before the copy is appended to it, so the copy receives an id
  // in the database. Table, copy and record are then closed one by one, as they were opened
  // through plain pointers.
  ASSERT_EQ(table->add(blockId, record), Acad::eOk);
  table->close();
  AcDbObjectId copyId;
  {
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
    auto* copy = new RvDbRedSection(*section.object());
    ASSERT_EQ(record->appendAcDbEntity(copyId, copy), Acad::eOk);
    copy->close();
  }
  record->close();
  AcDbObjectPointer<RvDbRedSection> copy(copyId, AcDb::kForRead);
  ASSERT_EQ(copy.openStatus(), Acad::eOk);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  // The copy is drawn by itself before its markers are looked up, as they come from its own
  // drawing.
  ASSERT_TRUE(context.draw(copy.object()));
  int marker = -1;
  for (int m = 0; m < 200 && marker < 0; ++m) {
    RvDbRedSection::GsMarkerData data;
    if (copy->getMarkerData(m, data) != 0 && data.elementType == RvCr::kElementLink) marker = m;
  }
  ASSERT_GE(marker, 0);
  int count = -1;
  AcDbFullSubentPath* paths = nullptr;
  // Without a stack of ids the pick is refused for an entity inside a block, although the marker
  // exists, and the count is reset to 0.
  EXPECT_EQ(copy->getSubentPathsAtGsMarker(AcDb::kClassSubentType, marker, AcGePoint3d::kOrigin,
                                           AcGeMatrix3d::kIdentity, count, paths),
            Acad::eInvalidInput);
  EXPECT_EQ(count, 0);
  // The copy's own id in the stack is enough for the pick to succeed. It finds the same 15
  // elements as in the original section.
  AcDbObjectId stack[] = {copyId};
  ASSERT_EQ(copy->getSubentPathsAtGsMarker(AcDb::kClassSubentType, marker, AcGePoint3d::kOrigin,
                                           AcGeMatrix3d::kIdentity, count, paths, 1, stack),
            Acad::eOk);
  EXPECT_EQ(count, 15);
  delete[] paths;
}

TEST_F(RedSectionSubent, HighlightingASubassemblyHighlightsEachOfItsElements) {
  // Clearing the log first keeps graphics events from the set-up out of the result.
  rvedClearGraphicsLog();
  {
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
    section->highlightSubassembly(otherId);
  }
  std::set<Adesk::GsMarker> highlighted;
  for (const RvEdGraphicsEvent& e : rvedGraphicsLog()) {
    if (e.kind != RvEdGraphicsEvent::kHighlight) continue;
    EXPECT_EQ(e.id, sectionId);
    highlighted.insert(e.path.subentId().index());
  }
  // The marker point: one point in two views and the plane.
  EXPECT_EQ(highlighted, markersOf(otherId));
  EXPECT_EQ(highlighted.size(), 3u);
}

// The box is taken from the links: the single point at (10, 1) would be drawn at x 1010, beyond
// the right side at 1004 + 5 = 1009. The second view, near the origin, does not count either.
TEST_F(RedSectionSubent, ExtentsAreTheFirstViewsBoxWidenedByFive) {
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
  AcDbExtents extents;
  ASSERT_EQ(section->getGeomExtents(extents), Acad::eOk);
  // Link ends (-3, -0.5), (2, 0.5), (4, -1) in view 1: x 997 to 1004, y 520 to 527.5.
  rvcrtest::expectPoint(extents.minPoint(), 992, 515);
  rvcrtest::expectPoint(extents.maxPoint(), 1009, 532.5);
}

TEST_F(RedSectionSubent, SnapsComeFromTheLinksInEachViewAndInThePlane) {
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
  AcGePoint3dArray snaps;
  AcDbIntArray ids;
  ASSERT_EQ(section->getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d::kOrigin, AcGePoint3d::kOrigin,
                                    AcGeMatrix3d::kIdentity, snaps, ids),
            Acad::eOk);
  // Two links, two ends each, in two views and in the plane (in the views the points keep their third
  // coordinate, so only x and y are compared there).
  ASSERT_EQ(snaps.length(), 12);
  const AcGePoint2d inViews[] = {{1002, 527.5}, {997, 522.5}, {1004, 520}, {4, 11}, {-6, 9}, {8, 8}};
  for (const AcGePoint2d& e : inViews) {
    bool present = false;
    // The snaps are searched without regard to their order. The twelve entries cover nine places,
    // since the two links have one end in common.
    for (const AcGePoint3d& s : snaps) present = present || AcGePoint2d(s.x, s.y).isEqualTo(e);
    EXPECT_TRUE(present) << e.x << ", " << e.y;
  }
  // In the plane, an end lies at x = 50 + offset and z = 45 + elevation: (2, 0.5) becomes (52, 80,
  // 45.5).
  const AcGePoint3d inPlane[] = {{52, 80, 45.5}, {47, 80, 44.5}, {54, 80, 44}};
  for (const AcGePoint3d& e : inPlane) {
    bool present = false;
    for (const AcGePoint3d& s : snaps) present = present || s.isEqualTo(e);
    EXPECT_TRUE(present) << e.x << ", " << e.y << ", " << e.z;
  }
}

TEST_F(RedSectionSubent, AnchorsComeFromTheSpanOfThePoints) {
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
  // Points span offsets -3 to 10 and elevations -1 to 1 (the marker at (10, 1)).
  struct Case {
    int type;
    AcGePoint2d expected;
  };
  // Types 0 to 2 lie on the axis at the top, middle and bottom of the span. Types 3 to 11 go row
  // by row from the top, left to right, with the middle at (-3 + 10) / 2 = 3.5. The heights are
  // relative to the section, not absolute elevations.
  const Case cases[] = {{0, {0, 1}},     {1, {0, 0}},    {2, {0, -1}},  {3, {-3, 1}}, {4, {3.5, 1}},
                        {5, {10, 1}},    {6, {-3, 0}},   {7, {3.5, 0}}, {8, {10, 0}}, {9, {-3, -1}},
                        {10, {3.5, -1}}, {11, {10, -1}}, {12, {0, 0}}};
  for (const Case& c : cases) {
    EXPECT_EQ(section->acadLocationPoint(static_cast<RvSt::AnchorLocationType>(c.type)), c.expected) << c.type;
  }
}

}  // namespace
