// The 3D street's step: the cross fall of its offset points, a width that changes at the vertex with the
// corner held on the offset segments, an exact right angle taken as the outer side, the elevations of a
// corner arc, and its 3D polylines.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../SitePlanTestSupport.h"
#include "RvDb3dPolyline.h"
#include "StreetTestSupport.h"

namespace {

using namespace rvcvstreettest;

class Street3DStep : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rvcvtest::registerSitePlanClasses(); }

  // A section of one band on each side of the width and slope.
  static Section oneBand(const CString& name, double width, double slope) {
    const Band b = band(slope, width, 1, u"", u"", trueColor(10, 20, 30));
    return section(name, {b}, {b});
  }
  // Appends a vertex of the section at (x, y) with the corner.
  static int append(RvDbStreet3D& street, double x, double y, int section, double radius = 0.0,
                    RvRsStreetVertex::RvJoinType joinType = RvRsStreetVertex::kJoinSharp) {
    auto* vertex = new RvRsStreetVertex(&street);
    vertex->setVertex(AcGePoint3d(x, y, 0.0));
    vertex->setSectionIndex(section);
    vertex->setRadius(radius);
    vertex->setJoinType(joinType);
    const int taken = street.appendVertex(vertex);
    if (taken == 0) delete vertex;
    return taken;
  }
  static RvRsStreetSection catalogueOf(std::initializer_list<Section> sections) {
    RvRsStreetSection catalogue;
    for (const Section& s : sections) catalogue.appendSection(s);
    return catalogue;
  }
};

// z = -tan(slope) x width, the slope taken as an angle: 0.02 over 3.5 is -0.0700093; a level band lies at 0.
TEST_F(Street3DStep, AnOffsetPointLiesAtItsCrossFall) {
  RvDbStreet3D street;
  street.setSection(catalogueOf({oneBand(u"A", 3.5, 0.02), oneBand(u"B", 3.5, 0.0)}));
  ASSERT_EQ(append(street, 0, 0, 0), 1);
  ASSERT_EQ(append(street, 20, 0, 1), 1);
  AcGePoint3d start, end;
  ASSERT_EQ(street.calcStreet(0, start, 1, 1, nullptr, nullptr, nullptr), 1);
  EXPECT_NEAR(start.z, -0.0700093, 1e-7);
  EXPECT_NEAR(start.y, 3.5, 1e-12);
  // The right side's end lies at the second vertex's level band, 3.5 off the axis.
  AcGeLineSeg3d piece;
  ASSERT_EQ(street.calcStreet(0, end, 1, -1, nullptr, nullptr, nullptr), 1);
  ASSERT_EQ(street.calcStreet(1, end, 1, -1, nullptr, &piece, nullptr), 1);
  EXPECT_TRUE(end.isEqualTo(AcGePoint3d(20, -3.5, 0.0)));
  EXPECT_TRUE(piece.startPoint().isEqualTo(AcGePoint3d(0, -3.5, start.z)));
}

// A section with wider bands at vertex 1 of a left turn: the first segment keeps its width 3 up to the
// corner on its own offset segment, the second carries 5 from there.
TEST_F(Street3DStep, AWiderSectionStepsAtItsVertex) {
  RvDbStreet3D street;
  street.setSection(catalogueOf({oneBand(u"Узкий", 3.0, 0.0), oneBand(u"Широкий", 5.0, 0.0)}));
  ASSERT_EQ(append(street, 0, 0, 0), 1);
  ASSERT_EQ(append(street, 50, 0, 1), 1);
  ASSERT_EQ(append(street, 90, 30, 1), 1);
  AcGePoint3d point;
  AcGeLineSeg3d first, second;
  street.calcStreet(0, point, 1, 1, nullptr, nullptr, nullptr);
  ASSERT_EQ(street.calcStreet(1, point, 1, 1, nullptr, &first, nullptr), 1);
  // The line y = 3 meets the offset of the second segment (5 off the line through (50, 0) along
  // (0.8, 0.6)) at x = 47 - 4 / 3.
  EXPECT_NEAR(point.distanceTo(AcGePoint3d(47.0 - 4.0 / 3.0, 3.0, 0.0)), 0.0, 1e-9);
  EXPECT_TRUE(first.startPoint().isEqualTo(AcGePoint3d(0, 3, 0)));
  ASSERT_EQ(street.calcStreet(2, point, 1, 1, nullptr, &second, nullptr), 1);
  EXPECT_TRUE(second.endPoint().isEqualTo(AcGePoint3d(87, 34, 0)));
  const auto offAxis = [](const AcGePoint3d& p) { return (p.x - 50.0) * -0.6 + p.y * 0.8; };
  EXPECT_NEAR(offAxis(second.startPoint()), 5.0, 1e-9);
  EXPECT_NEAR(offAxis(second.endPoint()), 5.0, 1e-9);

  // A first segment too short to hold the corner: the corner would lie before both offset segments.
  RvDbStreet3D shortStreet;
  shortStreet.setSection(street.getSection());
  ASSERT_EQ(append(shortStreet, 46, 0, 0), 1);
  ASSERT_EQ(append(shortStreet, 50, 0, 1), 1);
  EXPECT_EQ(append(shortStreet, 90, 30, 1), 0);
  EXPECT_EQ(shortStreet.numVerts(), 2);
}

// Turning by exactly a right angle towards the side counts as the outer side: a sharp corner, where the
// plan street rounds its inner side.
TEST_F(Street3DStep, AnExactRightAngleCountsAsTheOuterSide) {
  RvDbStreet3D street;
  street.setSection(catalogueOf({oneBand(u"A", 3.0, 0.0)}));
  ASSERT_EQ(append(street, 0, 0, 0), 1);
  ASSERT_EQ(append(street, 10, 0, 0, 2.0, RvRsStreetVertex::kJoinSharp), 1);
  ASSERT_EQ(append(street, 10, 10, 0), 1);
  AcGePoint3d point;
  AcGeCircArc3d arc;
  street.calcStreet(0, point, 1, 1, nullptr, nullptr, nullptr);
  ASSERT_EQ(street.calcStreet(1, point, 1, 1, nullptr, nullptr, &arc), 1);
  EXPECT_TRUE(point.isEqualTo(AcGePoint3d(7, 3, 0)));
  EXPECT_LT(arc.startPoint().distanceTo(arc.endPoint()), 1e-10);

  RvDbStreet plan;
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(10, 10)})
    ASSERT_EQ(plan.appendVertex(cornerAt(p.x, p.y, 2.0, RvRsStreetVertex::kJoinSharp, {0, 3.0})), 1);
  AcGeCircArc2d planArc;
  plan.calcStreet(0, point, 1, 1, nullptr, nullptr, nullptr);
  ASSERT_EQ(plan.calcStreet(1, point, 1, 1, nullptr, nullptr, &planArc), 1);
  EXPECT_NEAR(planArc.radius(), 2.0, 1e-9);
}

// The 3D street's axis corner always adds the left edge's width to the vertex radius, on a right turn
// too (the plan street adds the inner side's): left band 3, right band 5, radius 10 gives 13.
TEST_F(Street3DStep, TheAxisCornerAddsTheLeftWidthOnARightTurn) {
  RvDbStreet3D street;
  street.setSection(catalogueOf({section(u"A", {band(0.0, 3.0, 1, u"", u"", trueColor(1, 2, 3))},
                                         {band(0.0, 5.0, 1, u"", u"", trueColor(1, 2, 3))})}));
  ASSERT_EQ(append(street, 0, 0, 0), 1);
  ASSERT_EQ(append(street, 50, 0, 0, 10.0, RvRsStreetVertex::kJoinArc), 1);
  ASSERT_EQ(append(street, 50, -50, 0), 1);
  AcDbPolyline* built = nullptr;
  ASSERT_EQ(street.CreateAxesPoly(built), 1);
  const std::unique_ptr<AcDbPolyline> axis(built);
  AcGeCircArc2d arc;
  ASSERT_EQ(axis->getArcSegAt(1, arc), Acad::eOk);
  EXPECT_NEAR(arc.radius(), 13.0, 1e-9);
  EXPECT_NEAR(arc.center().distanceTo(AcGePoint2d(37, -13)), 0.0, 1e-9);
}

// A corner arc between segments of different falls: its start takes the elevation of the incoming
// offset line there, its end that of the outgoing one, its middle their mean.
TEST_F(Street3DStep, ACornerArcTakesTheElevationsOfItsTwoLines) {
  RvDbStreet3D street;
  street.setSection(catalogueOf({oneBand(u"A", 3.0, 0.02), oneBand(u"B", 3.0, 0.04)}));
  ASSERT_EQ(append(street, 0, 0, 0), 1);
  ASSERT_EQ(append(street, 50, 0, 1, 10.0, RvRsStreetVertex::kJoinArc), 1);
  ASSERT_EQ(append(street, 90, 30, 1), 1);
  AcGePoint3d point;
  AcGeCircArc3d arc;
  AcGeLineSeg3d piece;
  street.calcStreet(0, point, 1, 1, nullptr, nullptr, nullptr);
  ASSERT_EQ(street.calcStreet(1, point, 1, 1, nullptr, &piece, &arc), 1);
  // The offset lines meet at (49, 3); the tangent length of radius 10 over a turn of atan(3/4) is 10/3.
  const double z0 = -std::tan(0.02) * 3.0, z1 = -std::tan(0.04) * 3.0;
  const AcGePoint3d start = piece.endPoint(), end = point;
  EXPECT_NEAR(start.x, 49.0 - 10.0 / 3.0, 1e-9);
  EXPECT_NEAR(start.y, 3.0, 1e-9);
  EXPECT_NEAR(start.z, z0 + (z1 - z0) * start.x / 50.0, 1e-12);
  EXPECT_NEAR(end.x, 49.0 + 0.8 * 10.0 / 3.0, 1e-9);
  EXPECT_NEAR(end.y, 3.0 + 0.6 * 10.0 / 3.0, 1e-9);
  EXPECT_NEAR(end.z, z1, 1e-12);
  EXPECT_TRUE(arc.startPoint().isEqualTo(start));
  EXPECT_TRUE(arc.endPoint().isEqualTo(end));
  // The arc passes its middle sample point: in plan halfway along the fillet about (49 - 10/3, 13), at
  // the mean elevation.
  const AcGePoint2d centre(49.0 - 10.0 / 3.0, 13.0);
  const AcGeVector2d towardCorner = (AcGePoint2d(49, 3) - centre).normal();
  const AcGePoint3d middle(centre.x + 10.0 * towardCorner.x, centre.y + 10.0 * towardCorner.y, 0.5 * (start.z + end.z));
  EXPECT_NEAR(arc.center().distanceTo(middle), arc.radius(), 1e-9);

  // The 3D offset polyline keeps these elevations, its plan the corner's bulge.
  RvDb3dPolyline* built = nullptr;
  ASSERT_EQ(street.CreateOffset3DPoly(built, 1, 1), 1);
  const std::unique_ptr<RvDb3dPolyline> offset(built);
  ASSERT_EQ(offset->numVerts(), 4);
  EXPECT_NEAR(offset->elevationAt(0), z0, 1e-12);
  EXPECT_NEAR(offset->elevationAt(1), start.z, 1e-12);
  EXPECT_NEAR(offset->elevationAt(2), end.z, 1e-12);
  double bulge = 0.0;
  offset->getBulgeAt(1, bulge);
  EXPECT_NEAR(bulge, std::tan(std::atan2(3.0, 4.0) / 4.0), 1e-9);
  // The axis in space: its corner of radius 10 + 3 lies at elevation 0.
  RvDb3dPolyline* axis = nullptr;
  ASSERT_EQ(street.CreateAxes3DPoly(axis), 1);
  const std::unique_ptr<RvDb3dPolyline> axisLine(axis);
  ASSERT_EQ(axisLine->numVerts(), 4);
  for (int j = 0; j < 4; ++j) EXPECT_EQ(axisLine->elevationAt(j), 0.0) << j;
  AcGePoint3d axisStart;
  axisLine->getPointAt(1, axisStart);
  EXPECT_NEAR(axisStart.x, 50.0 - 13.0 / 3.0, 1e-9);
}

}  // namespace

namespace {

using namespace rvcvstreettest;
using Street3DPolyline = rvcvtest::SitePlanDrawingTest;

// The 3D street's polylines with a continuation at each end, read from its record: the left turn of
// atan(3/4) at (50, 0) with vertex radius 10 and one band of 3.0 at a fall of 0.02, from the start
// continuation (-5, 0, 0.7) to the end continuation (82, 24, -0.3) on the last axis segment. The axis (in
// plan and in space) starts at the start continuation, with its corner of radius 10 + 3 whose tangent
// length is 13/3, and ends at the end continuation, each continuation point at its own elevation; the
// offset line (in plan and in space alike) starts at the point of its first piece closest to the start
// continuation and ends at the point of its last piece closest to the end continuation, at the fall.
TEST_F(Street3DPolyline, ContinuationsAtTheEndsInPlanAndInSpace) {
  RvRsStreetSection catalogue;
  const Band b = band(0.02, 3.0, 1, u"", u"", trueColor(10, 20, 30));
  catalogue.appendSection(section(u"A", {b}, {b}));
  StreetFields fields = freeStreetFields({{0, 0}, {50, 0}, {90, 30}}, {0, 3.0}, 10.0, 1);
  for (VertexFields& v : fields.vertices) v.sectionIndex = 0;
  fields.catalogue = [&catalogue](AcDbDwgFiler& filer) { catalogue.dwgOutFields(&filer); };
  fields.startContinuationStreetId = appendToModelSpace(db(), new RvDbStreet3D);
  fields.startContinuationPoint = AcGePoint3d(-5, 0, 0.7);
  fields.endContinuationStreetId = appendToModelSpace(db(), new RvDbStreet3D);
  fields.endContinuationPoint = AcGePoint3d(82, 24, -0.3);
  RvDbStreet3D entity, street;
  ASSERT_EQ(rvcvtest::readRecord(street, street3DRecord(entity, 1, fields, db()), db()), Acad::eOk);
  const double bulge = std::tan(std::atan2(3.0, 4.0) / 4.0), fall = -std::tan(0.02) * 3.0;

  struct Expected {
    AcGePoint2d point;
    double bulge, z;
  };
  const auto expectLine = [](const AcDbPolyline& plan, const RvDb3dPolyline* spatial,
                             std::initializer_list<Expected> expected) {
    ASSERT_EQ(plan.numVerts(), expected.size());
    if (spatial != nullptr) { ASSERT_EQ(spatial->numVerts(), static_cast<int>(expected.size())); }
    unsigned int j = 0;
    for (const Expected& e : expected) {
      SCOPED_TRACE(j);
      AcGePoint2d point;
      double planBulge = 0.0;
      plan.getPointAt(j, point);
      plan.getBulgeAt(j, planBulge);
      EXPECT_NEAR(point.distanceTo(e.point), 0.0, 1e-9);
      EXPECT_NEAR(planBulge, e.bulge, 1e-9);
      if (spatial != nullptr) {
        AcGePoint3d inSpace;
        double spatialBulge = 0.0;
        spatial->getPointAt(static_cast<int>(j), inSpace);
        spatial->getBulgeAt(static_cast<int>(j), spatialBulge);
        EXPECT_NEAR(AcGePoint2d(inSpace.x, inSpace.y).distanceTo(e.point), 0.0, 1e-9);
        EXPECT_NEAR(spatialBulge, e.bulge, 1e-9);
        EXPECT_NEAR(spatial->elevationAt(static_cast<int>(j)), e.z, 1e-12);
      }
      ++j;
    }
  };

  AcDbPolyline* axis = nullptr;
  ASSERT_EQ(street.CreateAxesPoly(axis), 1);
  const std::unique_ptr<AcDbPolyline> axisPlan(axis);
  RvDb3dPolyline* axis3d = nullptr;
  ASSERT_EQ(street.CreateAxes3DPoly(axis3d), 1);
  const std::unique_ptr<RvDb3dPolyline> axisSpace(axis3d);
  const double t = 13.0 / 3.0;
  expectLine(
      *axisPlan, axisSpace.get(),
      {{{-5, 0}, 0.0, 0.7}, {{50 - t, 0}, bulge, 0.0}, {{50 + 0.8 * t, 0.6 * t}, 0.0, 0.0}, {{82, 24}, 0.0, -0.3}});

  AcDbPolyline* offset = nullptr;
  ASSERT_EQ(street.CreateOffsetPoly(offset, 1, 1), 1);
  const std::unique_ptr<AcDbPolyline> offsetPlan(offset);
  RvDb3dPolyline* offset3d = nullptr;
  ASSERT_EQ(street.CreateOffset3DPoly(offset3d, 1, 1), 1);
  const std::unique_ptr<RvDb3dPolyline> offsetSpace(offset3d);
  // The offset lines meet at (49, 3); the inner edge keeps the vertex radius 10, tangent length 10/3.
  const double u = 10.0 / 3.0;
  expectLine(*offsetPlan, offsetSpace.get(),
             {{{0, 3}, 0.0, fall},
              {{49 - u, 3}, bulge, fall},
              {{49 + 0.8 * u, 3 + 0.6 * u}, 0.0, fall},
              {{80.2, 26.4}, 0.0, fall}});
}

// An end joined to a street that cannot be opened ends plainly and succeeds (the plan street's step
// fails there): the last piece runs to the offset point of the last vertex.
TEST_F(Street3DPolyline, AnEndJoinedToAStreetThatCannotBeOpenedEndsPlainly) {
  RvRsStreetSection catalogue;
  const Band b = band(0.0, 3.0, 1, u"", u"", trueColor(10, 20, 30));
  catalogue.appendSection(section(u"A", {b}, {b}));
  StreetFields fields = freeStreetFields({{0, 0}, {10, 0}}, {0, 3.0});
  for (VertexFields& v : fields.vertices) v.sectionIndex = 0;
  fields.catalogue = [&catalogue](AcDbDwgFiler& filer) { catalogue.dwgOutFields(&filer); };
  fields.endJoin = 2;
  RvDbStreet3D entity, street;
  ASSERT_EQ(rvcvtest::readRecord(street, street3DRecord(entity, 1, fields, db()), db()), Acad::eOk);
  AcGePoint3d point;
  AcGeLineSeg3d piece;
  ASSERT_EQ(street.calcStreet(0, point, 1, 1, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(street.calcStreet(1, point, 1, 1, nullptr, &piece, nullptr), 1);
  EXPECT_TRUE(point.isEqualTo(AcGePoint3d(10, 3, 0)));
  EXPECT_TRUE(piece.startPoint().isEqualTo(AcGePoint3d(0, 3, 0)));
}

}  // namespace
