// Queries of a design section by code: points by side, the section-to-drawing matrix, 3D points of link
// codes, the section line into a cross section, a polyline and marker circles, the nearest element to a
// pick, the extents of the points and the surface names of the surface targets.
#include <vector>

#include "RedSectionDrawSupport.h"
#include "RvDbCrossSection.h"
#include "RvDbEntities.h"
#include "RvRsTarget.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbpl.h"

namespace {

using rvcrdraw::RedDrawingTest;
using rvcrdraw::TableLink;
using rvcrdraw::TablePoint;

// The section's queries take an AcArray of strings; this helper lets a test write the codes in
// place. An unknown code goes in like a known one, which the "Нет" cases rely on.
AcArray<CString> queryCodes(std::initializer_list<const ACHAR*> codes) {
  AcArray<CString> list;
  for (const ACHAR* c : codes) list.append(c);
  return list;
}

// The coordinates are copied out of the points, so a list taken before a call can be compared with
// one taken after it, although both were read through pointers to the section's own points.
std::vector<AcGePoint2d> queryOffsets(const AcArray<RvRsCorridorPoint*>& points) {
  std::vector<AcGePoint2d> out;
  for (const RvRsCorridorPoint* p : points) out.push_back(p->asPoint2d());
  return out;
}

// The expected values below derive from the crown set up here and the section's origin (50, 80,
// 12). In space, a point with offset o and elevation e lies at (50 + o, 80, 12 + e); in a view it
// is scaled about the view's own origin and datum.
class RedSectionQuery : public RedDrawingTest {
protected:
  // The base SetUp() has to run first, since the table is filled right after it. The table and
  // profileElevation must in turn be complete before build(), which makes the section from them.
  void SetUp() override {
    RedDrawingTest::SetUp();
    // A crown: left edge, two points at one place on the left, the axis, a right edge; the links run
    // from the left edge over the axis to the right edge.
    table->points = {{1, -4.0, -0.2, u"Кромка"}, {2, -2.0, 0.1, u"Кромка"}, {3, -2.0, 0.1, u"Кромка"},
                     {4, 0.0, 0.0, u"Ось"},      {5, 3.0, -0.3, u"Кромка"}, {6, 1.0, 0.5, u"Кромка"}};
    // Links name their ends by point number. Links 1 and 2 share no point, but their ends 2 and 3
    // lie at the same place, so the chain has no gap. Point 6 is on no link, so it turns up in
    // queries by point code but not in those by link code.
    table->links = {{1, 1, 2, u"Верх"}, {2, 3, 4, u"Верх"}, {3, 4, 5, u"Верх"}};
    profileElevation = 12.0;
    build();
  }
  // The returned pointer closes the section when it goes out of scope. A test that opens the
  // section for writing and needs it again later puts the first opening in a block of its own,
  // because an object open for write cannot be opened a second time for read.
  AcDbObjectPointer<RvDbRedSection> open(AcDb::OpenMode mode = AcDb::kForRead) {
    return AcDbObjectPointer<RvDbRedSection>(sectionId, mode);
  }
};

TEST_F(RedSectionQuery, PointsByCodeRunFromTheEdgesTowardsTheAxis) {
  auto section = open();
  AcArray<RvRsCorridorPoint*> left, right;
  // The code is given in lower case while the points bear it with a capital, so the lookup ignores
  // letter case. Both lists begin with the outermost point: -4 then -2 on the left, 3 then 1 on
  // the right.
  section->getSortedPointsByPointCode(u"кромка", left, right);
  // The two points at (-2, 0.1) are listed once; offset 0 counts as the right side.
  EXPECT_EQ(queryOffsets(left), (std::vector<AcGePoint2d>{{-4, -0.2}, {-2, 0.1}}));
  EXPECT_EQ(queryOffsets(right), (std::vector<AcGePoint2d>{{3, -0.3}, {1, 0.5}}));
  // The lists still hold the results of the first query and are not emptied by the second. The
  // axis point joins 3 and 1 on the right and, being nearest to the axis, stands last.
  section->getSortedPointsByPointCodes(queryCodes({u"Ось"}), left, right);
  EXPECT_EQ(queryOffsets(right), (std::vector<AcGePoint2d>{{3, -0.3}, {1, 0.5}, {0, 0}}));
  // The lists hold the section's own points.
  AcArray<RvRsCorridorPoint*> own;
  // find() compares pointers and gives -1 for one that is not in the list. An index of 0 or more
  // for right[2], the axis point, shows that the query handed out the section's own object and not
  // a copy.
  section->appliedAssembly().getPoints(own);
  EXPECT_GE(own.find(right[2]), 0);
  AcArray<RvRsCorridorPoint*> none, noneRight;
  section->getSortedPointsByPointCode(u"Нет", none, noneRight);
  EXPECT_TRUE(none.isEmpty());
  EXPECT_TRUE(noneRight.isEmpty());
}

// Here the order is that of the links, from left to right, so the right side starts at the axis
// and ends at the edge, the reverse of the order by point code. Point 4 ends link 2 and starts
// link 3 but is listed once.
TEST_F(RedSectionQuery, PointsByLinkCodeFollowTheLinksAndListAMeetingPointOnce) {
  auto section = open();
  AcArray<RvRsCorridorPoint*> left, right;
  section->getSortedPointsByLinkCode(u"Верх", left, right);
  EXPECT_EQ(queryOffsets(left), (std::vector<AcGePoint2d>{{-4, -0.2}, {-2, 0.1}}));
  EXPECT_EQ(queryOffsets(right), (std::vector<AcGePoint2d>{{0, 0}, {3, -0.3}}));
}

TEST_F(RedSectionQuery, SectionPointsMapAcrossTheAlignmentAndUp) {
  auto section = open();
  AcGeMatrix3d matrix;
  // The first axis of the matrix carries the offset, the second the elevation: (3, 2, 0) becomes x
  // 50 + 3, y 80, z 12 + 2.
  ASSERT_TRUE(section->getTransformMatrix(matrix));
  // Heading north, origin (50, 80, 12): offsets run east, the third axis along the alignment.
  rvcrtest::expectPoint(AcGePoint3d(3, 2, 0).transformBy(matrix), 53, 80, 14);
  rvcrtest::expectPoint(AcGePoint3d(0, 0, 1).transformBy(matrix), 50, 81, 12);
  AcArray<AcGePoint3d> points;
  // The point put in beforehand shows that the list is replaced: four points come back, not five.
  // Point 1 at (-4, -0.2) gives x 50 - 4 = 46 and z 12 - 0.2 = 11.8.
  points.append(AcGePoint3d(1, 1, 1));
  section->getPoints3DByLinkCodes(queryCodes({u"Верх"}), points);
  ASSERT_EQ(points.length(), 4);
  const AcGePoint3d expected[] = {{46, 80, 11.8}, {48, 80, 12.1}, {50, 80, 12}, {53, 80, 11.7}};
  for (int i = 0; i < 4; ++i) rvcrtest::expectPoint(points[i], expected[i].x, expected[i].y, expected[i].z);
  // With a matrix at hand, codes that no link bears leave an empty list. This differs from a
  // section without a sample line, where the caller's list is kept.
  section->getPoints3DByLinkCodes(queryCodes({u"Нет"}), points);
  EXPECT_TRUE(points.isEmpty());
}

TEST_F(RedSectionQuery, WithoutSampleLineThereIsNoMatrixAndThePointsStay) {
  {
    // The block closes the section after the change, so that it can be opened for read below.
    auto section = open(AcDb::kForWrite);
    section->setSampleLineId(AcDbObjectId::kNull);
  }
  auto section = open();
  AcGeMatrix3d matrix;
  EXPECT_FALSE(section->getTransformMatrix(matrix));
  AcArray<AcGePoint3d> points;
  points.append(AcGePoint3d(1, 2, 3));
  section->getPoints3DByLinkCodes(queryCodes({u"Верх"}), points);
  ASSERT_EQ(points.length(), 1);
  EXPECT_EQ(points[0], AcGePoint3d(1, 2, 3));
}

TEST_F(RedSectionQuery, SectionLineGoesIntoACrossSectionAtAbsoluteElevations) {
  auto section = open();
  RvDbCrossSection cross;
  cross.pointAppend(100.0, 100.0);
  struct Case {
    bool removeExisting;
    int expectedCount;
  };
  // The target starts with one point at offset 100. Keeping it gives 1 + 4 = 5 points, removing it
  // gives 4. The line runs by ascending offset, so the old point comes last and indexes 0 and 3
  // are the crown's edges in both cases.
  for (const Case c : {Case{false, 5}, Case{true, 4}}) {
    RvDbCrossSection target;
    target.pointAppend(100.0, 100.0);
    EXPECT_TRUE(
        section->transformToSurfaceByLinkCodes(&target, queryCodes({u"Верх"}), RvCr::kConditionNone, c.removeExisting));
    AcArray<AcGePoint2d> line;
    target.polyline(line, false);
    ASSERT_EQ(line.length(), c.expectedCount);
    EXPECT_EQ(line[0], AcGePoint2d(-4, 11.8));
    EXPECT_EQ(line[3], AcGePoint2d(3, 11.7));
  }
  RvDbCrossSection untouched;
  untouched.pointAppend(1.0, 1.0);
  section->transformToSurfaceByLinkCodes(&untouched, queryCodes({u"Нет"}), RvCr::kConditionNone, true);
  AcArray<AcGePoint2d> line;
  EXPECT_FALSE(untouched.polyline(line, false));
}

TEST_F(RedSectionQuery, SectionLineAndPointCirclesAreDrawnIntoTheFirstView) {
  {
    auto section = open();
    AcDbPolyline polyline;
    EXPECT_FALSE(
        section->drawTransformationToSurfaceByLinkCodes(queryCodes({u"Верх"}), &polyline, RvCr::kConditionNone));
    // Without views the entity list is not even emptied.
    RvDbEntities kept;
    kept.append(new AcDbLine(AcGePoint3d::kOrigin, AcGePoint3d(1, 1, 0)));
    EXPECT_FALSE(section->drawTransformationToSurfaceByPointCodes(queryCodes({u"Ось"}), &kept));
    EXPECT_EQ(kept.length(), 1);
  }
  // The numbers after the origin are the horizontal scale, the vertical scale and the datum. A
  // point is drawn at x = 100 + 2 * offset and y = 200 + 10 * (elevation - 10), so (-4, -0.2),
  // whose elevation is 11.8, lands at (92, 218).
  addView(AcGePoint3d(100, 200, 0), 2.0, 10.0, 10.0);
  // The second view would put the same points elsewhere, for instance the left edge at (-4, 11.8),
  // so the expected coordinates also show which view is used.
  addView(AcGePoint3d(0, 0, 0), 1.0, 1.0, 0.0);
  auto section = open();
  AcDbPolyline polyline;
  // The vertex set beforehand must be gone afterwards: the count of 4 covers just the chain.
  polyline.addVertexAt(0, AcGePoint2d(-1, -1));
  ASSERT_TRUE(section->drawTransformationToSurfaceByLinkCodes(queryCodes({u"Верх"}), &polyline, RvCr::kConditionUpper));
  // The upper chain of the crown: (-4, -0.2), (-2, 0.1), (0, 0), (3, -0.3); view at (100, 200), datum 10.
  const AcGePoint2d expected[] = {{92, 218}, {96, 221}, {100, 220}, {106, 217}};
  ASSERT_EQ(polyline.numVerts(), 4u);
  for (unsigned int i = 0; i < 4; ++i) {
    AcGePoint2d at;
    polyline.getPointAt(i, at);
    EXPECT_NEAR(at.x, expected[i].x, 1e-9);
    EXPECT_NEAR(at.y, expected[i].y, 1e-9);
  }
  RvDbEntities circles;
  // Once there is a view, the list is emptied before it is filled, so this line does not count
  // among the ten entities.
  circles.append(new AcDbLine(AcGePoint3d::kOrigin, AcGePoint3d(1, 1, 0)));
  ASSERT_TRUE(section->drawTransformationToSurfaceByPointCodes(queryCodes({u"Ось", u"Кромка"}), &circles));
  // Five places (the two points at (-2, 0.1) make one), two circles each, by ascending offset.
  ASSERT_EQ(circles.length(), 10);
  const auto* circle = AcDbCircle::cast(circles.at(0));
  ASSERT_NE(circle, nullptr);
  rvcrtest::expectPoint(circle->center(), 92, 218);
  EXPECT_DOUBLE_EQ(circle->radius(), 1.0);
  EXPECT_DOUBLE_EQ(AcDbCircle::cast(circles.at(1))->radius(), 0.5);
  // With two circles to a place, index 8 is the first circle of the fifth place, the right edge at
  // offset 3.
  rvcrtest::expectPoint(AcDbCircle::cast(circles.at(8))->center(), 106, 217);
}

TEST_F(RedSectionQuery, ExtentsOfThePoints) {
  auto section = open();
  double low = 0, high = 0;
  // These elevations are absolute, 12 - 0.3 and 12 + 0.5, while the 2D box below stays in the
  // section's own coordinates. The box corner (3, 0.5) is no point of the crown: its offset comes
  // from point 5 and its height from point 6.
  section->getMinMaxElevations(low, high);
  EXPECT_DOUBLE_EQ(low, 11.7);
  EXPECT_DOUBLE_EQ(high, 12.5);
  AcGePoint2d a, b;
  ASSERT_EQ(section->getMinMax2DPoints(a, b), 1);
  EXPECT_EQ(a, AcGePoint2d(-4, -0.3));
  EXPECT_EQ(b, AcGePoint2d(3, 0.5));
}

TEST_F(RedSectionQuery, ASectionWithoutPointsHasNoExtents) {
  table->points.clear();
  table->links.clear();
  // The section must be calculated again to take up the emptied table.
  recalculate();
  auto section = open();
  double low = 5, high = 5;
  // The two queries treat missing points differently: the elevations are overwritten with 0,
  // whereas the box query returns 0 and leaves its arguments as the caller set them.
  section->getMinMaxElevations(low, high);
  EXPECT_EQ(low, 0.0);
  EXPECT_EQ(high, 0.0);
  AcGePoint2d a(7, 7), b(8, 8);
  EXPECT_EQ(section->getMinMax2DPoints(a, b), 0);
  EXPECT_EQ(a, AcGePoint2d(7, 7));
  EXPECT_EQ(b, AcGePoint2d(8, 8));
}

TEST_F(RedSectionQuery, TheNearestElementIsFoundInTheViewsScaledCopy) {
  addView(AcGePoint3d(100, 200, 0), 2.0, 10.0, 10.0);
  auto section = open(AcDb::kForWrite);
  AcArray<RvRsCorridorPoint*> points;
  section->appliedAssembly().getPoints(points);
  std::vector<AcGePoint2d> before = queryOffsets(points);
  RvCr::SubassemblyElementType type = RvCr::kElementShape;
  // The pick is 0.01 off point 5, which the view shows at x = 100 + 2 * 3 and y = 200 + 10 * (11.7
  // - 10). The type starts as a shape, so reading a point afterwards proves that it was set.
  CString codes, name, library, kind;
  // Near point 5 (3, -0.3) at (106, 217) in the view.
  section->getInformationOfClosestElementTo(nullptr, AcGePoint3d(106.01, 217.01, 0), type, codes, name, library, kind);
  EXPECT_EQ(type, RvCr::kElementPoint);
  EXPECT_EQ(codes, CString(u"Кромка"));
  EXPECT_EQ(name, CString(u"Табличная"));
  EXPECT_EQ(kind, CString(u"Таблица"));
  // The list already holds six points, and getPoints() starts it anew; otherwise the comparison
  // would see twelve. Equal coordinates show that the scaling did not touch the section's own
  // points.
  section->appliedAssembly().getPoints(points);
  EXPECT_EQ(queryOffsets(points), before);
}

TEST_F(RedSectionQuery, AViewOfNoScaleOffersNothingToPick) {
  addView(AcGePoint3d(100, 200, 0), 2.0, 10.0, 10.0, true);
  auto section = open(AcDb::kForWrite);
  RvCr::SubassemblyElementType type = RvCr::kElementShape;
  CString codes(u"было"), name, library, kind;
  // With scales of (0, 0) the call returns without writing its results, so the type and the codes
  // keep the values given above.
  section->getInformationOfClosestElementTo(nullptr, AcGePoint3d(106, 217, 0), type, codes, name, library, kind);
  EXPECT_EQ(type, RvCr::kElementShape);
  EXPECT_EQ(codes, CString(u"было"));
  EXPECT_EQ(section->viewScales(), AcGePoint2d(0, 0));
}

TEST_F(RedSectionQuery, ALinkWithoutAnEndIsPassedOverEverywhere) {
  addView(AcGePoint3d(100, 200, 0), 2.0, 10.0, 10.0);
  {
    // A link of a damaged drawing whose end number did not resolve.
    auto section = open(AcDb::kForWrite);
    RvRsAppliedSubassembly* applied = section->appliedAssembly().appliedSubassembly(subassemblyId);
    ASSERT_NE(applied, nullptr);
    auto* broken = new RvRsCorridorLink;
    broken->setStartPoint(applied->pointByNumber(1));
    // The code makes the queries below select this link, so that they have to deal with its null
    // end.
    broken->addCode(u"Верх");
    applied->addLink(broken, 1);
  }
  drawSection(false);
  drawSection(true);
  auto section = open();
  AcArray<RvRsCorridorPoint*> left, right;
  section->getSortedPointsByLinkCode(u"Верх", left, right);
  EXPECT_EQ(left.length() + right.length(), 4);
  AcArray<AcGePoint3d> points;
  section->getPoints3DByLinkCodes(queryCodes({u"Верх"}), points);
  EXPECT_EQ(points.length(), 4);
  AcArray<RvRsCorridorLink*> chain;
  AcArray<RvRsCorridorPoint*> chainPoints;
  section->getSortedPointsByLinkCode2(queryCodes({u"Верх"}), chain, chainPoints, 1);
  EXPECT_EQ(chain.length(), 3);
  // Unlike the point lists of getSortedPointsByLinkCode(), the links and points of this query
  // belong to the caller, who deletes both.
  for (RvRsCorridorLink* link : chain) delete link;
  for (RvRsCorridorPoint* point : chainPoints) delete point;
  AcDbExtents extents;
  EXPECT_EQ(section->getGeomExtents(extents), Acad::eOk);
  AcGePoint3dArray snaps;
  AcDbIntArray ids;
  EXPECT_EQ(section->getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d::kOrigin, AcGePoint3d::kOrigin,
                                    AcGeMatrix3d::kIdentity, snaps, ids),
            Acad::eOk);
  // Three whole links with two ends, in one view and in the plane, make 3 * 2 * 2 = 12; the broken
  // link adds nothing, not even its valid start.
  EXPECT_EQ(snaps.length(), 12);
}

TEST_F(RedSectionQuery, SurfaceNamesAreListedOncePerNameAndKind) {
  auto section = open(AcDb::kForWrite);
  const auto surfaceTarget = [](const ACHAR* name, std::vector<RvTargetSurface> surfaces) {
    auto* target = new RvRsTarget(name, name, RvRsTarget::kSurfaceTarget, name);
    AcArray<RvTargetSurface> list;
    for (const RvTargetSurface& s : surfaces) list.append(s);
    target->setSurfaceNamesArray(list);
    return target;
  };
  AcArray<RvRsTarget*> targets;
  targets.append(surfaceTarget(u"Первая", {{u"Земля", 0}, {u"Рельеф", 1}}));
  // The first entry repeats one of the first target apart from letter case and is dropped. The
  // second has the same name but another kind, so it stays.
  targets.append(surfaceTarget(u"Вторая", {{u"земля", 0}, {u"Земля", 1}, {u"Скала", 1}}));
  // An offset target does not contribute, even when it carries a surface name.
  auto* offset = new RvRsTarget(u"Смещение", u"Смещение", RvRsTarget::kOffsetTarget, u"W");
  offset->setSurfaceNamesArray(AcArray<RvTargetSurface>{RvTargetSurface{u"Чужая", 1}});
  targets.append(offset);
  section->setTargets(targets, false);
  AcArray<RvTargetSurface> names;
  // The old entry must not survive the query, which replaces the list.
  names.append(RvTargetSurface{u"Старая", 0});
  section->getSurfaceTargetNames(names);
  std::vector<std::pair<CString, int>> got;
  for (const RvTargetSurface& s : names) got.emplace_back(s.name, s.fromSurface);
  const std::vector<std::pair<CString, int>> expected = {{u"Земля", 0}, {u"Рельеф", 1}, {u"Земля", 1}, {u"Скала", 1}};
  EXPECT_EQ(got, expected);
}

}  // namespace
