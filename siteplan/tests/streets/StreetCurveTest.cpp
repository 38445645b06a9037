// The plan street as a host curve: queries through its axis, its ends and closedness, splitting,
// extending, crossings and area.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../SitePlanTestSupport.h"
#include "RvCvStreetChain.h"
#include "RvRsStreetDocData.h"
#include "StreetTestSupport.h"
#include "dbents.h"
#include "dbobjptr.h"

namespace {

using namespace rvcvstreettest;
using Core = RvCvStreetCore<AcGePoint2d>;

Core& curveCoreOf(RvDbStreet& street) { return const_cast<Core&>(RvCvPlanChain::coreOf(street)); }

std::unique_ptr<RvDbStreet> curveStreet(std::initializer_list<AcGePoint2d> points,
                                        std::initializer_list<double> widths = {0, 3, 2}) {
  auto street = std::make_unique<RvDbStreet>();
  for (const AcGePoint2d& p : points) EXPECT_EQ(street->appendVertex(vertexAt(p.x, p.y, widths)), 1);
  return street;
}

void expectVertices(const RvDbStreet& street, std::initializer_list<AcGePoint2d> points) {
  ASSERT_EQ(street.numVerts(), static_cast<int>(points.size()));
  int i = 0;
  for (const AcGePoint2d& p : points) {
    SCOPED_TRACE(testing::Message() << "vertex " << i);
    EXPECT_NEAR(street.getVertexAt(i++)->getVertex().distanceTo(AcGePoint3d(p.x, p.y, 0)), 0.0, 1e-9);
  }
}

void freeAll(AcDbVoidPtrArray& curves) {
  for (void* c : curves) delete static_cast<AcDbObject*>(c);
  curves.removeAll();
}

class StreetCurve : public rvcvtest::SitePlanDrawingTest {
protected:
  void SetUp() override {
    SitePlanDrawingTest::SetUp();
    EraseAll();
  }
  void TearDown() override {
    EraseAll();
    SitePlanDrawingTest::TearDown();
  }
};

// The queries go to the axis: parameters are vertex numbers of a sharp-cornered street.
TEST_F(StreetCurve, QueriesThroughTheAxis) {
  const auto street = curveStreet({{0, 0}, {100, 0}, {100, 100}});
  double start = -1, end = -1, dist = -1;
  EXPECT_EQ(street->getStartParam(start), Acad::eOk);
  EXPECT_EQ(street->getEndParam(end), Acad::eOk);
  EXPECT_EQ(start, 0.0);
  EXPECT_EQ(end, 2.0);
  AcGePoint3d point;
  EXPECT_EQ(street->getPointAtParam(1.5, point), Acad::eOk);
  EXPECT_TRUE(point.isEqualTo(AcGePoint3d(100, 50, 0)));
  EXPECT_EQ(street->getDistAtPoint(AcGePoint3d(100, 50, 0), dist), Acad::eOk);
  EXPECT_NEAR(dist, 150.0, 1e-9);
  EXPECT_TRUE(street->isPlanar());
  EXPECT_FALSE(street->isPeriodic());
  AcDbEntity* copy = nullptr;
  EXPECT_EQ(street->getTransformedCopy(AcGeMatrix3d(), copy), Acad::eNotImplementedYet);
  EXPECT_EQ(copy, nullptr);
  // A street of one vertex has no axis: eOk, the outputs as they were.
  const auto single = curveStreet({{5, 5}});
  double param = 7.0;
  EXPECT_EQ(single->getEndParam(param), Acad::eOk);
  EXPECT_EQ(param, 7.0);
  EXPECT_FALSE(single->isPlanar());
  AcGePoint3dArray crossings;
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0));
  EXPECT_EQ(single->intersectWith(&line, AcDb::kOnBothOperands, crossings), Acad::eOk);
  EXPECT_TRUE(crossings.isEmpty());
}

// Closed only when the end continues and the own ends meet; the start skips a continued first vertex.
TEST_F(StreetCurve, EndsAndClosedness) {
  auto ring = curveStreet({{0, 0}, {100, 0}, {100, 100}, {0, 0}});
  EXPECT_FALSE(ring->isClosed());
  ASSERT_EQ(ring->appendVertex(vertexAt(50, -50, {0, 3, 2})), 1);
  curveCoreOf(*ring).endContinued = true;
  EXPECT_TRUE(ring->isClosed());
  AcGePoint3d end;
  EXPECT_EQ(ring->getEndPoint(end), Acad::eOk);
  EXPECT_TRUE(end.isEqualTo(AcGePoint3d(0, 0, 0)));

  auto continued = curveStreet({{-20, 0}, {0, 0}, {100, 0}});
  curveCoreOf(*continued).startContinued = true;
  AcGePoint3d start;
  EXPECT_EQ(continued->getStartPoint(start), Acad::eOk);
  EXPECT_TRUE(start.isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_FALSE(continued->isClosed());
}

// Cut at 0.5 and 2.5 a street of four sharp vertices gives three streets whose axes make the original.
TEST_F(StreetCurve, SplittingByParametersAndPoints) {
  auto street = curveStreet({{0, 0}, {100, 0}, {100, 100}, {200, 100}});
  CStringArray names;
  for (const ACHAR* name : {u"Ось", u"Проезд", u"Тротуар"}) names.Add(name);
  street->setOffsetNames(names);
  street->setLeftEndRadius(6.0);
  AcGeDoubleArray params;
  params.append(2.5);
  params.append(0.5);
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(street->getSplitCurves(params, pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 3);
  const auto* first = static_cast<RvDbStreet*>(pieces[0]);
  expectVertices(*first, {{0, 0}, {50, 0}});
  expectVertices(*static_cast<RvDbStreet*>(pieces[1]), {{50, 0}, {100, 0}, {100, 100}, {150, 100}});
  expectVertices(*static_cast<RvDbStreet*>(pieces[2]), {{150, 100}, {200, 100}});
  EXPECT_EQ(first->getNameOffset(2), CString(u"Тротуар"));
  EXPECT_EQ(first->getLeftEndRadius(), 6.0);
  EXPECT_EQ(first->getVertexAt(1)->getWidth(2, 1), 5.0);
  freeAll(pieces);

  // An empty list: one street, a copy of every vertex.
  ASSERT_EQ(street->getSplitCurves(AcGeDoubleArray(), pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 1);
  expectVertices(*static_cast<RvDbStreet*>(pieces[0]), {{0, 0}, {100, 0}, {100, 100}, {200, 100}});
  freeAll(pieces);

  // By points: the same cuts; a point off the axis is refused with the query's status.
  AcGePoint3dArray points;
  points.append(AcGePoint3d(50, 0, 0));
  points.append(AcGePoint3d(150, 100, 0));
  ASSERT_EQ(street->getSplitCurves(points, pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 3);
  expectVertices(*static_cast<RvDbStreet*>(pieces[1]), {{50, 0}, {100, 0}, {100, 100}, {150, 100}});
  freeAll(pieces);
  points.append(AcGePoint3d(150, 120, 0));
  EXPECT_EQ(street->getSplitCurves(points, pieces), Acad::eInvalidInput);
  EXPECT_TRUE(pieces.isEmpty());
}

// The end extended to a point 5 beyond it on the prolongation moves the last vertex; elsewhere nothing.
// Extended by a parameter, the street follows its axis extended.
TEST_F(StreetCurve, ExtendingAnEnd) {
  const AcDbObjectId id = appendToModelSpace(db(), curveStreet({{0, 0}, {100, 0}, {100, 100}}).release());
  AcDbObjectPointer<RvDbStreet> street(id, AcDb::kForWrite);
  EXPECT_EQ(street->extend(Adesk::kFalse, AcGePoint3d(101, 105, 0)), Acad::eOk);
  EXPECT_TRUE(street->getVertexAt(2)->getVertex().isEqualTo(AcGePoint3d(100, 100, 0)));
  EXPECT_EQ(street->extend(Adesk::kFalse, AcGePoint3d(100, 105, 0)), Acad::eOk);
  EXPECT_TRUE(street->getVertexAt(2)->getVertex().isEqualTo(AcGePoint3d(100, 105, 0)));
  EXPECT_EQ(street->extend(Adesk::kTrue, AcGePoint3d(-5, 0, 0)), Acad::eOk);
  EXPECT_TRUE(street->getVertexAt(0)->getVertex().isEqualTo(AcGePoint3d(-5, 0, 0)));
  // By a parameter: the axis goes on along its last segment, (100,0)-(100,105), to 1.05 of it, and
  // before its first, (-5,0)-(100,0), to -0.2 of it; a parameter on the axis is refused.
  EXPECT_EQ(street->extend(1.5), Acad::eInvalidInput);
  ASSERT_EQ(street->extend(2.05), Acad::eOk);
  EXPECT_NEAR(street->getVertexAt(2)->getVertex().distanceTo(AcGePoint3d(100, 110.25, 0)), 0.0, 1e-9);
  ASSERT_EQ(street->extend(-0.2), Acad::eOk);
  EXPECT_NEAR(street->getVertexAt(0)->getVertex().distanceTo(AcGePoint3d(-26, 0, 0)), 0.0, 1e-9);
  // A point on the axis changes nothing.
  EXPECT_EQ(street->extend(Adesk::kTrue, AcGePoint3d(50, 0, 0)), Acad::eOk);
  EXPECT_NEAR(street->getVertexAt(0)->getVertex().distanceTo(AcGePoint3d(-26, 0, 0)), 0.0, 1e-9);
}

// Against a line: the axis first, then each offset line left and right; against another street only
// the axes; a marker picks one line.
TEST_F(StreetCurve, Crossings) {
  const auto street = curveStreet({{0, 0}, {100, 0}});
  AcDbLine line(AcGePoint3d(50, -50, 0), AcGePoint3d(50, 50, 0));
  rvcvStreetDocData().needStreetsToReload = 0;
  AcGePoint3dArray points;
  ASSERT_EQ(street->intersectWith(&line, AcDb::kOnBothOperands, points), Acad::eOk);
  EXPECT_EQ(rvcvStreetDocData().needStreetsToReload, 1);
  const std::vector<AcGePoint3d> expected = {{50, 0, 0}, {50, 3, 0}, {50, -3, 0}, {50, 5, 0}, {50, -5, 0}};
  ASSERT_EQ(points.length(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(points[i].isEqualTo(expected[i])) << i;

  const auto other = curveStreet({{50, -50}, {50, 50}});
  points.removeAll();
  ASSERT_EQ(street->intersectWith(other.get(), AcDb::kOnBothOperands, points), Acad::eOk);
  ASSERT_EQ(points.length(), 1);
  EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(50, 0, 0)));

  // Marker 2: the left offset 1; marker 4 (above n = 3): the right offset 1.
  points.removeAll();
  ASSERT_EQ(street->intersectWith(&line, AcDb::kOnBothOperands, points, 2, 0), Acad::eOk);
  ASSERT_EQ(points.length(), 1);
  EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(50, 3, 0)));
  points.removeAll();
  ASSERT_EQ(street->intersectWith(&line, AcDb::kOnBothOperands, AcGePlane::kXYPlane, points, 4, 0), Acad::eOk);
  ASSERT_EQ(points.length(), 1);
  EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(50, -3, 0)));
}

TEST_F(StreetCurve, TheAreaIsThatOfTheFirstOffset) {
  // In a drawing, its end points found by the end searches.
  const AcDbObjectId id = appendToModelSpace(db(), curveStreet({{0, 0}, {100, 0}, {100, 100}}).release());
  AcDbObjectPointer<RvDbStreet> street(id, AcDb::kForWrite);
  for (int k = 1; k < 3; ++k) {
    street->findIntersectionStart(id, k);
    street->findIntersectionEnd(id, k);
  }
  double area = -1;
  EXPECT_EQ(street->getArea(area), Acad::eOk);
  EXPECT_EQ(area, street->area(1));
  EXPECT_GT(area, 0.0);
}

}  // namespace

namespace {

// The 3D street: a point's parameter at elevation 0, pieces with their sections, the end moved to any
// point off the axis, crossings of the axis alone, the area of both sides.
TEST_F(StreetCurve, The3DStreetAsACurve) {
  const AcDbObjectId id = registeredLevelStreet3D(db(), {{0, 0}, {100, 0}, {100, 100}}, u"Улица", {3.0, 2.0});
  AcDbObjectPointer<RvDbStreet3D> street(id, AcDb::kForWrite);
  double param = -1;
  EXPECT_EQ(street->getParamAtPoint(AcGePoint3d(100, 50, 7), param), Acad::eOk);
  EXPECT_NEAR(param, 1.5, 1e-12);

  AcGeDoubleArray cuts;
  cuts.append(0.5);
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(street->getSplitCurves(cuts, pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 2);
  const auto* first = static_cast<RvDbStreet3D*>(pieces[0]);
  const auto* second = static_cast<RvDbStreet3D*>(pieces[1]);
  ASSERT_EQ(first->numVerts(), 2);
  EXPECT_TRUE(first->getVertexAt(1)->getVertex().isEqualTo(AcGePoint3d(50, 0, 0)));
  ASSERT_EQ(second->numVerts(), 3);
  EXPECT_TRUE(second->getVertexAt(0)->getVertex().isEqualTo(AcGePoint3d(50, 0, 0)));
  EXPECT_TRUE(second->getVertexAt(2)->getVertex().isEqualTo(AcGePoint3d(100, 100, 0)));
  EXPECT_EQ(second->catalogue().numSections(), 1);
  EXPECT_EQ(second->getVertexAt(1)->getSectionIndex(), 0);
  EXPECT_EQ(second->getVertexAt(1)->street3d(), second);
  for (void* piece : pieces) delete static_cast<AcDbObject*>(piece);

  AcDbLine line(AcGePoint3d(50, -50, 0), AcGePoint3d(50, 50, 0));
  AcGePoint3dArray points;
  ASSERT_EQ(street->intersectWith(&line, AcDb::kOnBothOperands, points), Acad::eOk);
  ASSERT_EQ(points.length(), 1);
  EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(50, 0, 0)));

  // Extended by a parameter along its 3D axis: 1.05 of the last segment, (100,0)-(100,100), in plan.
  ASSERT_EQ(street->extend(2.05), Acad::eOk);
  const AcGePoint3d end = street->getVertexAt(2)->getVertex();
  EXPECT_NEAR(end.x, 100, 1e-9);
  EXPECT_NEAR(end.y, 105, 1e-9);

  double area = -1;
  EXPECT_EQ(street->getArea(area), Acad::eOk);
  EXPECT_EQ(area, street->area(1, 1) + street->area(1, -1));

  EXPECT_EQ(street->extend(Adesk::kFalse, AcGePoint3d(110, 120, 0)), Acad::eOk);
  EXPECT_TRUE(street->getVertexAt(2)->getVertex().isEqualTo(AcGePoint3d(110, 120, 0)));
}

}  // namespace
