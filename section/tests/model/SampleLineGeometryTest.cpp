// The sample line's plan geometry, checked by hand: the crossing with the alignment, the vertices by
// widths, sample points and polyline, offsets measured along the vertices, locations and projections of
// points and curves, and the fallbacks of a line that does not cross its alignment.
#include <cmath>

#include "../SectionTestSupport.h"
#include "RvDbAlignment.h"
#include "RvDbNet.h"
#include "dbents.h"
#include "dbgrip.h"
#include "dbobjptr.h"

namespace {

using rvsctest::SectionDrawingTest;

constexpr double kGeometryTol = 1e-6;
constexpr double kPi = 3.14159265358979323846;

class SampleLineGeometry : public SectionDrawingTest {
protected:
  // A line at the station on the alignment of the plan.
  AcDbObjectId lineOn(const RvRsAlignmentPlan& plan, double station, double angle, double left, double right) {
    AcDbObjectId root;
    rvsctest::addAlignmentWithRoot(db, plan, &root);
    return rvsctest::addLine(db, root, station, angle, left, right);
  }
};

#define EXPECT_POINT_NEAR(point, ex, ey)        \
  do {                                          \
    EXPECT_NEAR((point).x, (ex), kGeometryTol); \
    EXPECT_NEAR((point).y, (ey), kGeometryTol); \
  } while (false)

// (0,0)-(200,0), station 100, angle pi/3, widths 10 and 20: the line runs along (cos 60, sin 60) to the
// left of the crossing (100,0).
TEST_F(SampleLineGeometry, ByWidthsAtAnAngleOnAStraightAlignment) {
  const AcDbObjectId id = lineOn(rvsctest::straightPlan(), 100.0, kPi / 3.0, 10.0, 20.0);
  AcDbObjectPointer<RvDbSampleLine> line(id, AcDb::kForRead);
  ASSERT_EQ(line.openStatus(), Acad::eOk);
  ASSERT_TRUE(line->isValid());
  AcGePoint2dArray vertices;
  ASSERT_TRUE(line->getSampleLineForSection(vertices));
  ASSERT_EQ(vertices.length(), 2);
  EXPECT_POINT_NEAR(vertices[0], 105.0, 8.660254);
  EXPECT_POINT_NEAR(vertices[1], 90.0, -17.320508);
  EXPECT_POINT_NEAR(line->middlePoint(), 100.0, 0.0);
  EXPECT_NEAR(line->leftOffset(), -10.0, kGeometryTol);
  EXPECT_NEAR(line->rightOffset(), 20.0, kGeometryTol);
  EXPECT_NEAR(line->width(), 30.0, kGeometryTol);
  EXPECT_POINT_NEAR(line->pointLocation(-5.0), 102.5, 4.330127);
  EXPECT_POINT_NEAR(line->pointLocation(0.0), 100.0, 0.0);
  EXPECT_NEAR(line->pointOffset(AcGePoint2d(95.0, -8.660254)), 10.0, kGeometryTol);
  // The first vertex lies at the left offset; beyond the right end there is no point.
  EXPECT_NEAR(line->pointOffset(vertices[0]), line->leftOffset(), kGeometryTol);
  EXPECT_EQ(line->pointLocation(20.5).x, RvSc::kNoValue);
  // The directions of the vertices: from the left end to the right one.
  EXPECT_POINT_NEAR(AcGePoint2d::kOrigin + line->startDirection(), -0.5, -0.866025);
  EXPECT_POINT_NEAR(AcGePoint2d::kOrigin + line->middleDirection(), -0.5, -0.866025);
  EXPECT_POINT_NEAR(line->startPoint(), 105.0, 8.660254);
  EXPECT_POINT_NEAR(line->endPoint(), 90.0, -17.320508);
}

// The arc of radius 100 about the origin from (100,0): station 50 pi is the crossing (0,100), where the
// alignment runs west; the left side is towards the centre.
TEST_F(SampleLineGeometry, ByWidthsOnAnArc) {
  const AcDbObjectId id = lineOn(rvsctest::arcPlan(), 50.0 * kPi, kPi / 2.0, 10.0, 20.0);
  AcDbObjectPointer<RvDbSampleLine> line(id, AcDb::kForRead);
  ASSERT_EQ(line.openStatus(), Acad::eOk);
  AcGePoint2dArray vertices;
  ASSERT_TRUE(line->getSampleLineForSection(vertices));
  ASSERT_EQ(vertices.length(), 2);
  EXPECT_POINT_NEAR(vertices[0], 0.0, 90.0);
  EXPECT_POINT_NEAR(vertices[1], 0.0, 120.0);
}

// Station 50 on (0,0)-(200,0) with the default line, 30 to each side along x = 50: a 3D polyline crossing
// at (50,5) halfway up from 100 to 110; a circle of radius 10 about (50,0) crossing at y = 10 and -10.
TEST_F(SampleLineGeometry, ProjectionsOfCurves) {
  const AcDbObjectId id = lineOn(rvsctest::straightPlan(), 50.0, kPi / 2.0, 30.0, 30.0);
  AcDbObjectPointer<RvDbSampleLine> line(id, AcDb::kForRead);
  ASSERT_EQ(line.openStatus(), Acad::eOk);
  AcGePoint3dArray corners;
  corners.append(AcGePoint3d(40, 5, 100));
  corners.append(AcGePoint3d(60, 5, 110));
  AcDb3dPolyline rising(AcDb::k3dSimplePoly, corners);
  AcArray<AcGePoint2d> pairs;
  ASSERT_TRUE(line->getProjection(&rising, pairs));
  ASSERT_EQ(pairs.length(), 1);
  EXPECT_POINT_NEAR(pairs[0], -5.0, 105.0);

  AcDbCircle circle(AcGePoint3d(50, 0, 0), AcGeVector3d::kZAxis, 10.0);
  pairs.removeAll();
  ASSERT_TRUE(line->getProjection(&circle, pairs));
  ASSERT_EQ(pairs.length(), 2);
  const double first = std::min(pairs[0].x, pairs[1].x), second = std::max(pairs[0].x, pairs[1].x);
  EXPECT_NEAR(first, -10.0, kGeometryTol);
  EXPECT_NEAR(second, 10.0, kGeometryTol);
  EXPECT_NEAR(pairs[0].y, 0.0, kGeometryTol);

  // A curve that does not reach the line adds nothing.
  AcDbLine away(AcGePoint3d(100, -5, 0), AcGePoint3d(100, 5, 0));
  pairs.removeAll();
  EXPECT_FALSE(line->getProjection(&away, pairs));
  EXPECT_EQ(pairs.length(), 0);
  double offset = 0.0;
  EXPECT_TRUE(line->getProjection(AcGePoint3d(51, 12, 7), offset));
  EXPECT_NEAR(offset, -12.0, kGeometryTol);
}

// A pipe network is crossed by its plan polyline and gives its level at the crossing: the network from
// (40,5) at 100 to (60,5) at 110 crosses the line x = 50 halfway, at 105.
TEST_F(SampleLineGeometry, APipeNetworkGivesItsLevel) {
  const AcDbObjectId id = lineOn(rvsctest::straightPlan(), 50.0, kPi / 2.0, 30.0, 30.0);
  AcDbObjectPointer<RvDbSampleLine> line(id, AcDb::kForRead);
  ASSERT_EQ(line.openStatus(), Acad::eOk);
  RvDbNet net;
  net.addVertexAt(0, AcGePoint2d(40, 5), RvDbVertex::kVertex, 0);
  net.addVertexAt(1, AcGePoint2d(60, 5), RvDbVertex::kVertex, 1);
  net.setZInVertex(0, 100.0);
  net.setZInVertex(1, 110.0);
  AcArray<AcGePoint2d> pairs;
  ASSERT_TRUE(line->getProjection(&net, pairs));
  ASSERT_EQ(pairs.length(), 1);
  EXPECT_POINT_NEAR(pairs[0], -5.0, 105.0);
}

// A station beyond the alignment's end leaves the line without crossing: no vertices and the fallbacks;
// brought back, it is valid again.
TEST_F(SampleLineGeometry, PastTheEndInvalidAndBackValidAgain) {
  const AcDbObjectId id = lineOn(rvsctest::straightPlan(), 50.0, kPi / 2.0, 30.0, 30.0);
  AcDbObjectPointer<RvDbSampleLine> line(id, AcDb::kForWrite);
  ASSERT_EQ(line.openStatus(), Acad::eOk);
  ASSERT_TRUE(line->isValid());
  line->setStation(250.0);
  line->updateLine();
  EXPECT_FALSE(line->isValid());
  AcGePoint2dArray vertices;
  EXPECT_FALSE(line->getSampleLineForSection(vertices));
  EXPECT_EQ(line->leftOffset(), 0.0);
  EXPECT_EQ(line->rightOffset(), 0.0);
  EXPECT_EQ(line->startPoint(), AcGePoint2d::kOrigin);
  EXPECT_EQ(line->endDirection(), AcGeVector2d::kXAxis);
  EXPECT_EQ(line->pointOffset(AcGePoint2d(50, 0)), RvSc::kNoValue);
  AcArray<void*> models;
  EXPECT_FALSE(line->model2d(models));
  // The host protocol still answers from the last valid vertices.
  AcGePoint3d start;
  ASSERT_EQ(line->getStartPoint(start), Acad::eOk);
  EXPECT_POINT_NEAR(start, 50.0, 30.0);

  line->setStation(150.0);
  line->updateLine();
  EXPECT_TRUE(line->isValid());
  ASSERT_TRUE(line->getSampleLineForSection(vertices));
  EXPECT_POINT_NEAR(vertices[0], 150.0, 30.0);
  EXPECT_POINT_NEAR(vertices[1], 150.0, -30.0);
}

// A line given by its crossing point takes the station of the point's foot on the alignment.
TEST_F(SampleLineGeometry, ByCrossingPoint) {
  const AcDbObjectId id = lineOn(rvsctest::straightPlan(), 0.0, kPi / 2.0, 5.0, 5.0);
  AcDbObjectPointer<RvDbSampleLine> line(id, AcDb::kForWrite);
  ASSERT_EQ(line.openStatus(), Acad::eOk);
  line->setType(RvSc::kLineByPoint);
  line->setCoordinate(AcGePoint2d(80.0, 0.0));
  line->updateLine();
  EXPECT_TRUE(line->isValid());
  EXPECT_NEAR(line->station(), 80.0, kGeometryTol);
  line->setCoordinate(AcGePoint2d(-20.0, 0.0));
  line->updateLine();
  EXPECT_FALSE(line->isValid());
}

TEST_F(SampleLineGeometry, WidthsAreStoredLeftNegativeRightPositive) {
  RvDbSampleLine line;
  EXPECT_EQ(line.leftWidth(), 30.0);
  EXPECT_EQ(line.geometryType(), RvSc::kGeometryByWidths);
  EXPECT_TRUE(line.setGeometryWidth(1.0, 12.0, -8.0));
  EXPECT_EQ(line.leftWidth(), -12.0);
  EXPECT_EQ(line.rightWidth(), 8.0);
  EXPECT_EQ(line.crossAngle(), 1.0);
}

// The default left width is stored positive and a set one negative; both reach to the left alike. On
// (0,0)-(200,0) at station 100 and angle pi/2 a reach of 30 to each side ends at (100, 30) and (100, -30),
// with the left-width grip at the left end; the stored width stays as it was, so it is filed unchanged.
TEST_F(SampleLineGeometry, TheLeftWidthReachesLeftWhateverSignItIsStoredWith) {
  AcDbObjectId root;
  rvsctest::addAlignmentWithRoot(db, rvsctest::straightPlan(), &root);
  const struct {
    const char* name;
    bool set;
    double given;
    double stored;
  } cases[] = {
      {"the default", false, 0.0, 30.0}, {"set positive", true, 30.0, -30.0}, {"set negative", true, -30.0, -30.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* made = new RvDbSampleLine;
    made->setStation(100.0);
    if (c.set) made->setGeometryWidth(kPi / 2.0, c.given, 30.0);
    made->setSectionsId(root);
    const AcDbObjectId id = rvsctest::appendEntity(db, made);
    AcDbObjectPointer<RvDbSampleLine> line(id, AcDb::kForWrite);
    ASSERT_EQ(line.openStatus(), Acad::eOk);
    ASSERT_TRUE(line->updateReferences());
    EXPECT_EQ(line->leftWidth(), c.stored);
    AcGePoint2dArray vertices;
    ASSERT_TRUE(line->getSampleLineForSection(vertices));
    ASSERT_EQ(vertices.length(), 2);
    EXPECT_POINT_NEAR(vertices[0], 100.0, 30.0);
    EXPECT_POINT_NEAR(vertices[1], 100.0, -30.0);
    EXPECT_NEAR(line->leftOffset(), -30.0, kGeometryTol);
    AcDbGripDataPtrArray grips;
    ASSERT_EQ(line->getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
    ASSERT_EQ(grips.length(), 3);
    EXPECT_POINT_NEAR(grips[1]->gripPoint(), 100.0, 30.0);
    for (int i = 0; i < grips.length(); ++i) delete grips[i];
  }
}

// By sample points the line reaches from the leftmost record to the rightmost one and always includes
// the crossing; records by coordinate take the offset of their foot on the line.
TEST_F(SampleLineGeometry, BySamplePoints) {
  const AcDbObjectId id = lineOn(rvsctest::straightPlan(), 100.0, kPi / 2.0, 30.0, 30.0);
  AcDbObjectPointer<RvDbSampleLine> line(id, AcDb::kForWrite);
  ASSERT_EQ(line.openStatus(), Acad::eOk);
  ASSERT_TRUE(line->setGeometryPoints(kPi / 2.0));
  line->updateLine();
  AcGePoint2dArray vertices;
  ASSERT_TRUE(line->getSampleLineForSection(vertices));
  EXPECT_EQ(vertices[0], vertices[1]);
  EXPECT_NEAR(line->width(), 0.0, kGeometryTol);

  RvRsSamplePoint* nine = line->samplePointAppend(9.0, 1.0);
  RvRsSamplePoint* five = line->samplePointAppend(5.0, 2.0);
  ASSERT_TRUE(line->getSampleLineForSection(vertices));
  EXPECT_POINT_NEAR(vertices[0], 100.0, 0.0);
  EXPECT_POINT_NEAR(vertices[1], 100.0, -9.0);
  EXPECT_NEAR(line->leftOffset(), 0.0, kGeometryTol);
  // Ordered by offset, numbered in the order made, placed on the line.
  EXPECT_EQ(line->samplePointAt(0), five);
  EXPECT_EQ(line->samplePointAt(1), nine);
  EXPECT_EQ(nine->number(), 1);
  EXPECT_EQ(five->number(), 2);
  EXPECT_TRUE(nine->isValid());
  EXPECT_POINT_NEAR(nine->coordinate(), 100.0, -9.0);

  // By coordinate off the line: the offset of the foot, to the left.
  RvRsSamplePoint* off = line->samplePointAppend(AcGePoint2d(103.0, 4.0), 3.0);
  EXPECT_EQ(off->type(), RvSc::kPointByCoordinate);
  EXPECT_NEAR(off->offset(), -4.0, kGeometryTol);
  EXPECT_EQ(line->samplePointAt(0), off);
  ASSERT_TRUE(line->getSampleLineForSection(vertices));
  EXPECT_POINT_NEAR(vertices[0], 100.0, 4.0);
  EXPECT_EQ(line->lastNumber(), 4);

  // Out of range: nothing removed; in range: removed and recomputed.
  line->samplePointRemoveAt(3);
  line->samplePointRemoveAt(-1);
  EXPECT_EQ(line->countSamplePoint(), 3);
  EXPECT_EQ(line->samplePointAt(3), nullptr);
  line->samplePointRemoveAt(0);
  ASSERT_TRUE(line->getSampleLineForSection(vertices));
  EXPECT_POINT_NEAR(vertices[0], 100.0, 0.0);
}

// By polyline the vertices are the given points; a crossing off them takes its station as 0.
TEST_F(SampleLineGeometry, ByPolylineWithTheCrossingOffTheVertices) {
  const AcDbObjectId id = lineOn(rvsctest::straightPlan(), 100.0, kPi / 2.0, 30.0, 30.0);
  AcDbObjectPointer<RvDbSampleLine> line(id, AcDb::kForWrite);
  ASSERT_EQ(line.openStatus(), Acad::eOk);
  AcGePoint2dArray given;
  given.append(AcGePoint2d(120, 10));
  given.append(AcGePoint2d(120, -30));
  ASSERT_TRUE(line->setGeometryPolyline(given));
  line->updateLine();
  AcGePoint2dArray vertices;
  ASSERT_TRUE(line->getSampleLineForSection(vertices));
  EXPECT_EQ(vertices.length(), 2);
  // (100,0) has its foot at station 10 of the vertices.
  EXPECT_NEAR(line->leftOffset(), -10.0, kGeometryTol);
  given[0] = AcGePoint2d(120, -10);
  line->setGeometryPolyline(given);
  line->updateLine();
  // The foot of (100,0) lies beyond the vertices: measured from the first vertex.
  EXPECT_NEAR(line->leftOffset(), 0.0, kGeometryTol);
  EXPECT_NEAR(line->rightOffset(), 20.0, kGeometryTol);
  EXPECT_POINT_NEAR(line->pointLocation(5.0), 120.0, -15.0);
  EXPECT_NEAR(line->pointOffset(AcGePoint2d(121, -25)), 15.0, kGeometryTol);
}

}  // namespace

#undef EXPECT_POINT_NEAR
