// The grading object's data: its registration, its defaults, the per-footprint records rebuilt from the
// settings, the corner records rebuilt from the footprint's turns, clearing, copying and the intersection
// the host asks for.
#include <gtest/gtest.h>

#include <memory>

#include "../TerrainTestSupport.h"
#include "RvSfRegistration.h"
#include "dbents.h"
#include "geplane.h"
#include "rvtext.h"
#include "rxclass.h"

namespace {

// Checks the in-memory behaviour of RvDbGradeNew without filing it or adding it to a drawing. A
// test gets its object either from a short footprint passed to init or from rvsftest::fillGrade,
// then changes settings and reads the results back through the accessors. The derived records do
// not all follow by themselves: resetInternalArrays rebuilds the regions, tags and convex values,
// while updateCornerType and setGradeSide rebuild the corner records. A test that reads corners
// therefore calls one of those two after init.
class GradeNewData : public rvsftest::TerrainDrawingTest {};

// A polyline through the plan points at elevation 0.
RvDb3dPolyline gradeDataPolyline(std::initializer_list<AcGePoint2d> points, bool closed) {
  RvDb3dPolyline polyline(1.0, 0.0);
  // Inserting at numVerts() appends, so the vertices keep the order of the list. The corner tests
  // depend on this, since the order decides which way each turn goes.
  for (const AcGePoint2d& p : points) polyline.addVertexAt(polyline.numVerts(), AcGePoint3d(p.x, p.y, 0.0), 0.0);
  // The closing segment comes from this flag alone. A square is therefore given as four points,
  // and repeating the first one would add a fifth vertex and a fifth corner record.
  polyline.setClosed(closed);
  return polyline;
}

TEST_F(GradeNewData, TheClassIsRegisteredUnderItsNamesVersionsAndText) {
  AcRxClass* cls = acrxFindClass(u"RvDbGradeNew");
  ASSERT_NE(cls, nullptr);
  EXPECT_EQ(cls, RvDbGradeNew::desc());
  EXPECT_EQ(cls->myParent(), acrxFindClass(u"RvDbEntity"));
  EXPECT_EQ(CString(cls->dxfName()), u"RVDBGRADENEW");
  EXPECT_EQ(cls->proxyFlags(), 3071);
  EXPECT_EQ(CString(cls->appName()),
            u"RvTerrain|Product Desc: Object of RvDbGradeNew|Company: ВЕСТРА|WEB Address: https://vestra.example");
  int dwgVersion = 0, maintenance = 0;
  EXPECT_EQ(cls->getClassVersion(dwgVersion, maintenance), Acad::eOk);
  EXPECT_EQ(dwgVersion, 33);
  EXPECT_EQ(maintenance, 174);
  // create() hands over a new object, which the unique_ptr deletes at the end of the test.
  std::unique_ptr<AcRxObject> made(cls->create());
  EXPECT_NE(RvDbGradeNew::cast(made.get()), nullptr);
  // A second registration changes nothing.
  rvTerrainInitClasses();
  // Comparing the pointers shows that the first descriptor is still the registered one; a
  // replacement with equal contents would fail here.
  EXPECT_EQ(acrxFindClass(u"RvDbGradeNew"), cls);
  RvDbGradeNew grade;
  CLSID id{};
  ASSERT_EQ(grade.subGetClassID(&id), Acad::eOk);
  EXPECT_EQ(id.Data1, 0x491A39F8u);
  EXPECT_EQ(id.Data2, 0xAAC8);
  EXPECT_EQ(id.Data3, 0x46E4);
  const unsigned char tail[8] = {0x8B, 0x22, 0x20, 0x07, 0xD2, 0x55, 0xA5, 0xC6};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(id.Data4[i], tail[i]) << i;
}

// The doubles are compared exactly because defaults are stored constants and not computed results.
// Other tests lean on these values: the side is right unless set, and the convex type is 1.
TEST_F(GradeNewData, ANewObjectHoldsTheDefaults) {
  RvDbGradeNew g;
  EXPECT_EQ(g.name(), u"");
  EXPECT_EQ(g.description(), u"");
  EXPECT_EQ(g.gradeSide(), RvDbGradeNew::kSideRight);
  EXPECT_EQ(g.baseElevation(), 0.0);
  EXPECT_EQ(g.stepElevation(), 1.0);
  EXPECT_EQ(g.footprint()->numVerts(), 0);
  EXPECT_EQ(g.footprint()->approximate(), 1.0);
  EXPECT_EQ(g.footprint()->approximateArc(), 0.0);
  EXPECT_EQ(g.coordType(), RvDbGradeNew::kCoordNorthEast);
  EXPECT_TRUE(g.footprintObjectId().isNull());
  EXPECT_TRUE(g.updateFromObject());
  EXPECT_EQ(g.footprintStartParam(), -1e20);
  EXPECT_EQ(g.footprintEndParam(), -1e20);
  EXPECT_EQ(g.gradeTarget(), RvDbGradeNew::kTargetElevation);
  EXPECT_EQ(g.targetSurfaceName(), u"");
  EXPECT_EQ(g.targetElevation(), 10.0);
  EXPECT_EQ(g.targetElevationType(), RvDbGradeNew::kElevationRelative);
  EXPECT_EQ(g.targetDistance(), 10.0);
  EXPECT_EQ(g.targetDistanceType(), RvDbGradeNew::kDistanceFill);
  EXPECT_EQ(g.targetRegions().length(), 0);
  EXPECT_EQ(g.minimalRegionLength(), 1.0);
  EXPECT_EQ(g.cutSlopeType(), RvDbGradeNew::kSlopeRatio);
  EXPECT_EQ(g.cutSlopeValue(), 1.5);
  EXPECT_EQ(g.fillSlopeType(), RvDbGradeNew::kSlopeRatio);
  EXPECT_EQ(g.fillSlopeValue(), 1.5);
  EXPECT_EQ(g.slopeTags().length(), 0);
  EXPECT_EQ(g.convexType(), 1);
  EXPECT_EQ(g.convexTypes().length(), 0);
  EXPECT_EQ(g.accuracyType(), RvDbGradeNew::kAccuracyFixed);
  EXPECT_EQ(g.stepLine(), 5.0);
  EXPECT_EQ(g.stepArc(), 1.0);
  EXPECT_EQ(g.cutDeltaElevation(), 1e-10);
  EXPECT_EQ(g.fillDeltaElevation(), 1e-10);
  EXPECT_EQ(g.getClockWise(), 1);
  EXPECT_EQ(g.slopeLongLength(), 2.0);
  EXPECT_EQ(g.slopeLongPercent(), 0.8);
  EXPECT_EQ(g.slopeShortLength(), 0.5);
  EXPECT_EQ(g.slopeShortPercent(), 0.2);
  EXPECT_TRUE(g.slopeLongLengthByPercent());
  EXPECT_TRUE(g.slopeShortLengthByPercent());
  EXPECT_EQ(g.slopeShadingStep(), 1.0);
  EXPECT_TRUE(g.contourId().isNull());
  EXPECT_EQ(g.contourSurfaceName(), u"");
  EXPECT_EQ(g.contourOutMode(), RvDbGradeNew::kContourSlopesToContour);
  EXPECT_EQ(g.contourOutGradeType(), RvDbGradeNew::kContourFill);
  EXPECT_EQ(g.contourOutElevationType(), 0);
  EXPECT_EQ(g.contour()->numVerts(), 0);
  EXPECT_EQ(g.cornerSlovingArray().length(), 0);
  EXPECT_EQ(g.style()->footprintTextStyle(), u"ESKD1");
  EXPECT_TRUE(g.cutDaylights().empty() && g.fillDaylights().empty() && g.cutProjections().empty() &&
              g.fillProjections().empty() && g.cutPolygons().empty() && g.fillPolygons().empty() &&
              g.boundaries().empty());
  // Lengths cannot be negative, so a sum of 0 means that each of the three arrays is empty. One
  // array is sampled from each surface.
  EXPECT_EQ(g.footprintSurface().points.length() + g.fillSurface().first.length() + g.cutSurface().third.length(), 0);
}

// Types 2 and 3 are written into the tags as 1e-200 and 1e200; a second call leaves the same records.
TEST_F(GradeNewData, ResetInternalArraysRebuildsOneRegionTwoTagsAndAConvexValuePerVertex) {
  RvDbGradeNew g;
  // Three vertices of an open footprint give parameters 0 to 2, which is why the region and the
  // last tag end at 2.0 below.
  const RvDb3dPolyline open = gradeDataPolyline({{0, 0}, {10, 0}, {10, 5}}, false);
  ASSERT_EQ(g.init(&open, AcDbObjectId::kNull), Acad::eOk);
  g.setGradeTarget(RvDbGradeNew::kTargetSurface);
  g.setTargetSurfaceName(u"Рельеф");
  g.setTargetElevation(3.5);
  g.setTargetElevationType(RvDbGradeNew::kElevationAbsolute);
  g.setTargetDistance(6.0);
  g.setTargetDistanceType(RvDbGradeNew::kDistanceCut);
  g.setCutSlopeType(RvDbGradeNew::kSlopeVertical);
  g.setFillSlopeType(RvDbGradeNew::kSlopeHorizontal);
  // The value 2.0 must not show up in the tags: the fill type is horizontal, so the tag holds
  // 1e200 whatever the value is.
  g.setFillSlopeValue(2.0);
  // The second pass catches records that are appended instead of replaced: it would then find two
  // regions and four tags.
  for (int pass = 0; pass < 2; ++pass) {
    g.resetInternalArrays();
    ASSERT_EQ(g.targetRegions().length(), 1);
    const RvDbGradeNew::TargetRegion& r = g.targetRegions()[0];
    EXPECT_EQ(r.startParam, 0.0);
    EXPECT_EQ(r.endParam, 2.0);
    EXPECT_EQ(r.gradeTarget, RvDbGradeNew::kTargetSurface);
    EXPECT_EQ(r.surfaceName, u"Рельеф");
    EXPECT_EQ(r.elevation, 3.5);
    EXPECT_EQ(r.elevationType, RvDbGradeNew::kElevationAbsolute);
    EXPECT_EQ(r.distance, 6.0);
    EXPECT_EQ(r.distanceType, RvDbGradeNew::kDistanceCut);
    ASSERT_EQ(g.slopeTags().length(), 2);
    // A tag packs three numbers into a point: x is the footprint parameter, y the cut slope and z
    // the fill slope.
    EXPECT_EQ(g.slopeTags()[0], AcGePoint3d(0, 1e-200, 1e200));
    EXPECT_EQ(g.slopeTags()[1].x, 2.0);
    EXPECT_EQ(g.slopeTags()[1].y, 1e-200);
    EXPECT_EQ(g.slopeTags()[1].z, 1e200);
    // One entry for each of the three vertices, holding the default convex type 1, which this test
    // leaves unchanged.
    EXPECT_EQ(g.convexTypes(), AcGeIntArray({1, 1, 1}));
  }
  g.setCutSlopeType(RvDbGradeNew::kSlopePercent);
  g.setCutSlopeValue(4.0);
  g.resetInternalArrays();
  // For a percent slope the tag takes the set value itself, so 4.0 replaces the 1e-200 of the
  // vertical type.
  EXPECT_EQ(g.slopeTags()[0].y, 4.0);
}

TEST_F(GradeNewData, ClearDataEmptiesTheComputedGeometryAndTheSurfaces) {
  RvDbGradeNew g;
  rvsftest::fillGrade(g, AcDbObjectId::kNull, AcDbObjectId::kNull);
  g.clearData();
  EXPECT_TRUE(g.cutDaylights().empty() && g.fillDaylights().empty() && g.cutProjections().empty() &&
              g.fillProjections().empty() && g.cutPolygons().empty() && g.fillPolygons().empty() &&
              g.boundaries().empty());
  for (RvDbGradeNew::GradeSurface* s : {&g.footprintSurface(), &g.fillSurface(), &g.cutSurface()})
    EXPECT_EQ(s->points.length() + s->first.length() + s->second.length() + s->third.length(), 0);
  // The settings and records stay.
  EXPECT_EQ(g.name(), u"Площадка 1");
  EXPECT_EQ(g.targetRegions().length(), 2);
}

// The corner of each vertex by the turn there and the grading side: a turn away from the side opens a
// gap (2), a turn towards it overlaps (1); straight runs, turns back and the ends of an open footprint
// make none (0).
TEST_F(GradeNewData, CornerRecordsFollowTheTurnsAndTheGradingSide) {
  // Worked example for the first square: at (10,0) the direction changes from (1,0) to (0,1), a
  // left turn. Slopes on the right lie on the outside of it, so the type is 2, and on the left it
  // is 1. In the open run, (5,0) is straight and gives 0, while (10,0) turns right, away from
  // slopes on the left, and gives 2.
  const struct {
    const char* what;
    RvDb3dPolyline footprint;
    RvDbGradeNew::GradeSide side;
    std::vector<int> types;
  } cases[] = {
      {"counter-clockwise square, slopes outward",
       gradeDataPolyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true),
       RvDbGradeNew::kSideRight,
       {2, 2, 2, 2}},
      {"counter-clockwise square, slopes inward",
       gradeDataPolyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true),
       RvDbGradeNew::kSideLeft,
       {1, 1, 1, 1}},
      {"clockwise square, slopes outward",
       gradeDataPolyline({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, true),
       RvDbGradeNew::kSideLeft,
       {2, 2, 2, 2}},
      {"open run with a straight vertex and a right turn",
       gradeDataPolyline({{0, 0}, {5, 0}, {10, 0}, {10, -5}}, false),
       RvDbGradeNew::kSideLeft,
       {0, 0, 2, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RvDbGradeNew g;
    g.init(&c.footprint, AcDbObjectId::kNull);
    // This call builds the records, as init does not. It must do so even when the side stays the
    // same: kSideRight is already the default, so a setter that returned early on an equal value
    // would leave the array empty.
    g.setGradeSide(c.side);
    ASSERT_EQ(g.cornerSlovingArray().length(), static_cast<int>(c.types.size()));
    for (int i = 0; i < g.cornerSlovingArray().length(); ++i) {
      EXPECT_EQ(g.cornerSlovingArray()[i].cornerType, c.types[i]) << i;
      EXPECT_EQ(g.cornerSlovingArray()[i].reserved, 2) << i;
      EXPECT_EQ(g.cornerSlovingArray()[i].solvingType, 1) << i;
    }
  }
}

// Records that remain keep their solving type and a vertex where the footprint doubles back its corner
// type; the array follows the vertex count.
TEST_F(GradeNewData, UpdateCornerTypeKeepsSolvingTypesAndTheTypeOfAVertexWhereTheFootprintTurnsBack) {
  RvDbGradeNew g;
  // The run goes to x = 10 and back to x = 4, so vertex 1 is a full reversal with no left or right
  // turn. At vertex 2 the direction changes from (-1,0) to (0,1), which is a right turn.
  const RvDb3dPolyline back = gradeDataPolyline({{0, 0}, {10, 0}, {4, 0}, {4, 5}}, false);
  g.init(&back, AcDbObjectId::kNull);
  // Sizes the array to the four vertices; without it the writes to records 1 and 2 would be out of
  // range.
  g.updateCornerType();
  // The members are corner type, reserved and solving type. The turn rule yields only 0, 1 or 2,
  // so a 7 that is still there after the update can only have been kept.
  g.cornerSlovingArray()[1] = {7, 3, 0};
  g.cornerSlovingArray()[2].solvingType = 2;
  EXPECT_EQ(g.updateCornerType(), 1);
  EXPECT_EQ(g.cornerSlovingArray()[1].cornerType, 7);
  EXPECT_EQ(g.cornerSlovingArray()[1].solvingType, 0);
  EXPECT_EQ(g.cornerSlovingArray()[2].cornerType, 1);  // a right turn towards the slopes on the right
  EXPECT_EQ(g.cornerSlovingArray()[2].solvingType, 2);
  g.footprint()->removeVertexAt(3);
  // The footprint was edited directly through its pointer, so the corner records are brought into
  // line by this call.
  g.updateCornerType();
  EXPECT_EQ(g.cornerSlovingArray().length(), 3);
  EXPECT_EQ(g.cornerSlovingArray()[2].cornerType, 0);  // now the end of the footprint
}

TEST_F(GradeNewData, TheGradeSideSetterRebuildsTheCorners) {
  RvDbGradeNew g;
  // Counter-clockwise, so each vertex is a left turn: type 1 with the slopes on the left and type
  // 2 with them on the right.
  const RvDb3dPolyline square = gradeDataPolyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
  g.init(&square, AcDbObjectId::kNull);
  EXPECT_EQ(g.cornerSlovingArray().length(), 0);  // init leaves the corner records alone
  g.setGradeSide(RvDbGradeNew::kSideLeft);
  ASSERT_EQ(g.cornerSlovingArray().length(), 4);
  EXPECT_EQ(g.cornerSlovingArray()[0].cornerType, 1);
  g.setGradeSide(RvDbGradeNew::kSideRight);
  EXPECT_EQ(g.cornerSlovingArray()[0].cornerType, 2);
}

TEST_F(GradeNewData, CloneCopiesEverySettingRecordStyleAndSurface) {
  RvDbGradeNew g;
  rvsftest::fillGrade(g, AcDbObjectId::kNull, AcDbObjectId::kNull);
  // clone() returns a new object that belongs to the caller, and the unique_ptr takes it over
  // through the cast.
  std::unique_ptr<RvDbGradeNew> copy(RvDbGradeNew::cast(g.clone()));
  ASSERT_NE(copy, nullptr);
  rvsftest::expectSameGrade(*copy, g);
  // A new object reports 1 here, so 2 shows that the value came from the source and not from the
  // constructor.
  EXPECT_EQ(copy->getClockWise(), 2);
  // The copy is its own: changing it leaves the source as it was.
  copy->style()->setFootprintTextHeight(9.0);
  // Were the regions or the style shared between the two objects, these changes would show in the
  // source below.
  copy->targetRegions().removeAll();
  EXPECT_EQ(g.style()->footprintTextHeight(), 3.5);
  EXPECT_EQ(g.targetRegions().length(), 2);
}

TEST_F(GradeNewData, IntersectionIsNotImplementedAndYieldsNoPoints) {
  RvDbGradeNew g;
  rvsftest::fillGrade(g, AcDbObjectId::kNull, AcDbObjectId::kNull);
  const AcDbLine line(AcGePoint3d(-5, 5, 0), AcGePoint3d(20, 5, 0));
  // The same array goes through both overloads, so the final check covers each of them: neither
  // may append a point, although the call reports an error.
  AcGePoint3dArray points;
  EXPECT_EQ(g.intersectWith(&line, AcDb::kOnBothOperands, points), Acad::eNotImplementedYet);
  EXPECT_EQ(g.intersectWith(&line, AcDb::kExtendBoth, AcGePlane::kXYPlane, points), Acad::eNotImplementedYet);
  EXPECT_TRUE(points.isEmpty());
  EXPECT_EQ(static_cast<int>(Acad::eNotImplementedYet), 1);
}

}  // namespace
