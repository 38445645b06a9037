// The parabolic curve as a drawing entity in a view that maps station s and elevation e to the
// drawing point (s/2, 5·e): drawing, polyline images, extents, the curve protocol, splits and extends.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "RvDbProfileEntityCurveCircular.h"
#include "RvDbProfileEntityCurveParabolic.h"
#include "RvDbProfileEntityTangent.h"
#include "SegmentTestSupport.h"
#include "dbents.h"
#include "dbpl.h"
#include "gemat3d.h"
#include "geplane.h"
#include "girecord.h"
#include "gisvg.h"

namespace {

using Parabolic = RvDbProfileEntityCurveParabolic;
constexpr double kParabolicPicturePi = 3.14159265358979323846;

AcGePoint3d parabolicDrawn(double station, double elevation) { return AcGePoint3d(station / 2, 5 * elevation, 0); }

void expectParabolicDrawn(const AcGePoint3d& p, double station, double elevation) {
  EXPECT_NEAR(p.x, station / 2, 1e-9);
  EXPECT_NEAR(p.y, 5 * elevation, 1e-9);
}

// y = 10 + 0.02·t − 0.0002·t² from station 100 over 100: a crest with its vertex (150, 10.5) inside.
double crestElevation(double station) {
  const double t = station - 100;
  return 10 + 0.02 * t - 0.0002 * t * t;
}

class ParabolicDrawingTest : public rvpfsegtest::SegmentDrawingTest {
protected:
  // Opens the crest, appended to the view, for the test's scope.
  Parabolic* crest(int segmentCount = 100) {
    auto* c = new Parabolic(AcGePoint2d(100, 10), 0.02, -0.02, 100);
    c->setSegmentCount(segmentCount);
    const AcDbObjectId id = addSegment(c);
    Parabolic* opened = nullptr;
    EXPECT_EQ(acdbOpenObject(opened, id, AcDb::kForWrite), Acad::eOk);
    mOpened.reset(opened);
    return opened;
  }
  void TearDown() override {
    mOpened.reset();
    rvpfsegtest::SegmentDrawingTest::TearDown();
  }
  struct Closer {
    void operator()(Parabolic* p) const { p->close(); }
  };
  std::unique_ptr<Parabolic, Closer> mOpened;
};

TEST_F(ParabolicDrawingTest, PolylineImagesHoldTheSegmentCountPlusTwoVertices) {
  Parabolic* c = crest();
  AcArray<void*> images;
  ASSERT_TRUE(c->model2d(images));
  ASSERT_EQ(images.length(), 1);
  std::unique_ptr<AcDbPolyline> polyline(static_cast<AcDbPolyline*>(images[0]));
  ASSERT_EQ(polyline->numVerts(), 102u);
  AcGePoint2d vertex;
  polyline->getPointAt(0, vertex);
  EXPECT_NEAR(vertex.x, 50, 1e-9);
  EXPECT_NEAR(vertex.y, 50, 1e-9);
  polyline->getPointAt(101, vertex);
  EXPECT_NEAR(vertex.x, 100, 1e-9);
  EXPECT_NEAR(vertex.y, 50, 1e-9);
  // Vertex 1 lies at the station 100/101 on.
  polyline->getPointAt(1, vertex);
  EXPECT_NEAR(vertex.y, 5 * crestElevation(100 + 100.0 / 101), 1e-9);
  ASSERT_TRUE(c->model3d(images));
  ASSERT_EQ(images.length(), 1);
  std::unique_ptr<AcDb3dPolyline> spatial(static_cast<AcDb3dPolyline*>(images[0]));
  AcGePoint3d end;
  ASSERT_EQ(spatial->getEndPoint(end), Acad::eOk);
  expectParabolicDrawn(end, 200, 10);
  // Without an owner view there is no image.
  const Parabolic loose;
  EXPECT_FALSE(loose.model2d(images));
  EXPECT_FALSE(loose.model3d(images));
}

TEST_F(ParabolicDrawingTest, DrawsTheSampledCurveAndTheArrow) {
  Parabolic* c = crest(9);
  c->setArrowVisible(false);
  {
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    context.draw(c);
    // Nine segments drawn in ten pieces.
    ASSERT_EQ(list.size(), 10u);
    expectParabolicDrawn(list[0].points.front(), 100, 10);
    expectParabolicDrawn(list[list.size() - 1].points.back(), 200, 10);
  }
  c->setArrowVisible(true);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  context.draw(c);
  ASSERT_EQ(list.size(), 13u);
}

TEST_F(ParabolicDrawingTest, StoredCountOutOfReasonIsHeldToTheSamplingBounds) {
  Parabolic* c = crest(-5);
  c->setArrowVisible(false);
  {
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    context.draw(c);
    EXPECT_EQ(list.size(), static_cast<size_t>(Parabolic::kMinSampledSegments) + 1u);
  }
  c->setSegmentCount(2000000000);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  context.draw(c);
  EXPECT_EQ(list.size(), static_cast<size_t>(Parabolic::kMaxSampledSegments) + 1u);
}

TEST_F(ParabolicDrawingTest, PictureOfAViewWithACircularCrestAndAParabolicSag) {
  // A clockwise circular crest at station 500 and a parabolic sag from station 900 to 1300.
  auto* crestArc = new RvDbProfileEntityCurveCircular(AcGePoint2d(500, -70), 100.0, kParabolicPicturePi * 0.6,
                                                      kParabolicPicturePi * 0.4, 1);
  ASSERT_TRUE(crestArc->isClockWise());
  addSegment(crestArc);
  addSegment(new Parabolic(AcGePoint2d(900, 30), -0.04, 0.04, 400));
  RvGiDisplayList list;
  ASSERT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk);
  // The sag's pieces run from its start to its end.
  bool sagStart = false;
  bool sagEnd = false;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].points.empty()) continue;
    sagStart = sagStart || list[i].points.front().isEqualTo(parabolicDrawn(900, 30));
    sagEnd = sagEnd || list[i].points.back().isEqualTo(parabolicDrawn(1300, 30));
  }
  EXPECT_TRUE(sagStart);
  EXPECT_TRUE(sagEnd);
  const std::string svg = rvgiToSvg(list);
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_TRUE(rvgiWriteSvg(list, u"profile-parabolic-sag.svg"));
}

TEST_F(ParabolicDrawingTest, CurveProtocolInDrawingCoordinates) {
  Parabolic* c = crest();
  AcGePlane plane;
  AcDb::Planarity planarity = AcDb::kNonPlanar;
  ASSERT_EQ(c->getPlane(plane, planarity), Acad::eOk);
  EXPECT_EQ(planarity, AcDb::kPlanar);
  EXPECT_TRUE(plane.normal().isEqualTo(AcGeVector3d::kZAxis));
  double param = -1;
  EXPECT_EQ(c->getStartParam(param), Acad::eOk);
  EXPECT_EQ(param, 0.0);
  EXPECT_EQ(c->getEndParam(param), Acad::eOk);
  EXPECT_EQ(param, 100.0);
  AcGePoint3d point;
  EXPECT_EQ(c->getStartPoint(point), Acad::eOk);
  expectParabolicDrawn(point, 100, 10);
  EXPECT_EQ(c->getPointAtParam(50, point), Acad::eOk);
  expectParabolicDrawn(point, 150, 10.5);
  EXPECT_EQ(c->getPointAtParam(100, point), Acad::eOk);
  expectParabolicDrawn(point, 200, 10);
  for (const double outside : {-0.001, 100.001}) {
    point = AcGePoint3d(7, 7, 7);
    EXPECT_EQ(c->getPointAtParam(outside, point), Acad::eInvalidInput) << outside;
    EXPECT_EQ(point, AcGePoint3d(7, 7, 7));
  }
  // A point on the curve gives its station offset; a point off it is refused with the closest param.
  EXPECT_EQ(c->getParamAtPoint(parabolicDrawn(125, crestElevation(125)), param), Acad::eOk);
  EXPECT_NEAR(param, 25, 1e-6);
  EXPECT_EQ(c->getParamAtPoint(parabolicDrawn(150, 12), param), Acad::eInvalidInput);
  EXPECT_NEAR(param, 50, 1e-6);
  // Distances along the curve: the whole length, beyond it refused.
  double dist = 0;
  EXPECT_EQ(c->getDistAtParam(100, dist), Acad::eOk);
  EXPECT_NEAR(dist, c->lengthFull(), 1e-9);
  EXPECT_EQ(c->getDistAtParam(101, dist), Acad::eInvalidInput);
  EXPECT_EQ(c->getPointAtDist(c->lengthFull() + 1, point), Acad::eInvalidInput);
  EXPECT_EQ(c->getDistAtPoint(parabolicDrawn(200, 0), dist), Acad::eOk);
  EXPECT_NEAR(dist, c->lengthFull(), 1e-9);
  // The first derivative at the vertex is horizontal in the drawing.
  AcGeVector3d deriv;
  EXPECT_EQ(c->getFirstDeriv(50.0, deriv), Acad::eOk);
  EXPECT_NEAR(deriv.y, 0.0, 1e-12);
  EXPECT_GT(deriv.x, 0.0);
  EXPECT_EQ(c->getSecondDeriv(50.0, deriv), Acad::eNotImplementedYet);
  AcGePoint3d closest;
  EXPECT_EQ(c->getClosestPointTo(parabolicDrawn(150, 30), closest), Acad::eOk);
  expectParabolicDrawn(closest, 150, 10.5);
}

TEST_F(ParabolicDrawingTest, ExtentsHoldTheEndsAndTheVertexInside) {
  Parabolic* c = crest();
  AcDbExtents extents;
  ASSERT_EQ(c->getGeomExtents(extents), Acad::eOk);
  expectParabolicDrawn(extents.minPoint(), 100, 10);
  expectParabolicDrawn(extents.maxPoint(), 200, 10.5);
  // Equal grades: the two ends alone.
  c->set(AcGePoint2d(100, 10), 0.01, 0.01, 100);
  AcDbExtents straight;
  ASSERT_EQ(c->getGeomExtents(straight), Acad::eOk);
  expectParabolicDrawn(straight.minPoint(), 100, 10);
  expectParabolicDrawn(straight.maxPoint(), 200, 11);
}

TEST_F(ParabolicDrawingTest, SnapPointsByMode) {
  Parabolic* c = crest();
  struct Case {
    AcDb::OsnapMode mode;
    int count;
  };
  const Case cases[] = {{AcDb::kOsModeEnd, 2},  {AcDb::kOsModeMid, 1}, {AcDb::kOsModeCen, 1},
                        {AcDb::kOsModeNear, 1}, {AcDb::kOsModeTan, 1}, {AcDb::kOsModeQuad, 0}};
  for (const Case& k : cases) {
    AcGePoint3dArray snaps;
    snaps.append(AcGePoint3d(-1, -1, 0));  // kept: snaps are appended
    AcDbIntArray geomIds;
    ASSERT_EQ(c->getOsnapPoints(k.mode, 0, parabolicDrawn(150, 30), parabolicDrawn(150, 30), AcGeMatrix3d::kIdentity,
                                snaps, geomIds),
              Acad::eOk);
    ASSERT_EQ(snaps.length(), 1 + k.count) << k.mode;
    EXPECT_EQ(snaps[0], AcGePoint3d(-1, -1, 0));
    if (k.mode == AcDb::kOsModeMid || k.mode == AcDb::kOsModeNear) expectParabolicDrawn(snaps[1], 150, 10.5);
  }
  // The foot of the normal from a point above the vertex is the vertex.
  AcGePoint3dArray feet;
  AcDbIntArray geomIds;
  ASSERT_EQ(c->getOsnapPoints(AcDb::kOsModePerp, 0, parabolicDrawn(0, 0), parabolicDrawn(150, 30),
                              AcGeMatrix3d::kIdentity, feet, geomIds),
            Acad::eOk);
  ASSERT_GE(feet.length(), 1);
  bool vertexFound = false;
  for (int i = 0; i < feet.length(); ++i) vertexFound = vertexFound || feet[i].isEqualTo(parabolicDrawn(150, 10.5));
  EXPECT_TRUE(vertexFound);
}

TEST_F(ParabolicDrawingTest, IntersectionsWithSegmentsAndHostLines) {
  Parabolic* c = crest();
  // A level tangent at elevation 10 meets the crest at both its ends.
  RvDbProfileEntityTangent level(AcGePoint2d(50, 10), AcGePoint2d(250, 10));
  AcGePoint3dArray points;
  ASSERT_EQ(c->intersectWith(&level, AcDb::kOnBothOperands, points), Acad::eOk);
  ASSERT_EQ(points.length(), 2);
  const bool ordered = points[0].x < points[1].x;
  expectParabolicDrawn(points[ordered ? 0 : 1], 100, 10);
  expectParabolicDrawn(points[ordered ? 1 : 0], 200, 10);
  // A drawing line at elevation 10.32: 0.02·t − 0.0002·t² = 0.32 at t = 20 and t = 80.
  AcDbLine line(parabolicDrawn(0, 10.32), parabolicDrawn(1000, 10.32));
  AcGePoint3dArray onLine;
  ASSERT_EQ(c->intersectWith(&line, AcDb::kOnBothOperands, onLine), Acad::eOk);
  ASSERT_EQ(onLine.length(), 2);
  const bool lineOrdered = onLine[0].x < onLine[1].x;
  expectParabolicDrawn(onLine[lineOrdered ? 0 : 1], 120, 10.32);
  expectParabolicDrawn(onLine[lineOrdered ? 1 : 0], 180, 10.32);
  // Another kind of entity meets nothing; a curve without a view meets nothing either.
  AcDbCircle circle(parabolicDrawn(150, 10), AcGeVector3d::kZAxis, 10);
  AcGePoint3dArray none;
  ASSERT_EQ(c->intersectWith(&circle, AcDb::kOnBothOperands, none), Acad::eOk);
  EXPECT_EQ(none.length(), 0);
  const Parabolic loose(AcGePoint2d(100, 10), 0.02, -0.02, 100);
  ASSERT_EQ(loose.intersectWith(&level, AcDb::kOnBothOperands, none), Acad::eOk);
  EXPECT_EQ(none.length(), 0);
}

TEST(ParabolicSplitTest, PiecesCoverTheCurveAndParamsComeBackSorted) {
  const Parabolic c(AcGePoint2d(100, 10), 0.02, -0.02, 100);
  AcGeDoubleArray params;
  params.append(50);
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(c.getSplitCurves(params, pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 2);
  std::unique_ptr<Parabolic> first(static_cast<Parabolic*>(pieces[0]));
  std::unique_ptr<Parabolic> second(static_cast<Parabolic*>(pieces[1]));
  EXPECT_EQ(first->startStationElevation(), AcGePoint2d(100, 10));
  EXPECT_NEAR(first->startGrade(), 0.02, 1e-12);
  EXPECT_NEAR(first->endGrade(), 0.0, 1e-12);
  EXPECT_NEAR(first->lengthProj(), 50, 1e-12);
  EXPECT_NEAR(first->endStationElevation().y, 10.5, 1e-9);
  EXPECT_NEAR(second->startStationElevation().x, 150, 1e-12);
  EXPECT_NEAR(second->startStationElevation().y, 10.5, 1e-9);
  EXPECT_NEAR(second->endGrade(), -0.02, 1e-12);
  EXPECT_NEAR(second->endStationElevation().x, 200, 1e-12);
  EXPECT_NEAR(second->endStationElevation().y, 10, 1e-9);
  // Both ends: one piece equal to the curve; the caller's array comes back sorted.
  AcGeDoubleArray ends;
  ends.append(100);
  ends.append(0);
  AcDbVoidPtrArray whole;
  ASSERT_EQ(c.getSplitCurves(ends, whole), Acad::eOk);
  ASSERT_EQ(whole.length(), 1);
  std::unique_ptr<Parabolic> only(static_cast<Parabolic*>(whole[0]));
  EXPECT_EQ(ends[0], 0.0);
  EXPECT_EQ(ends[1], 100.0);
  EXPECT_EQ(only->startStationElevation(), AcGePoint2d(100, 10));
  EXPECT_NEAR(only->lengthProj(), 100, 1e-12);
  EXPECT_NEAR(only->endGrade(), -0.02, 1e-12);
}

TEST(ParabolicExtendTest, ExtendingAlongTheSameParabola) {
  Parabolic inside;
  EXPECT_EQ(inside.extend(0.5), Acad::eInvalidInput);
  EXPECT_EQ(inside.extend(std::nan("")), Acad::eInvalidInput);
  // Back to −5: y(t) = t²/2 keeps its elevation at the old start station 0.
  Parabolic back;
  ASSERT_EQ(back.extend(-5.0), Acad::eOk);
  EXPECT_EQ(back.startStationElevation(), AcGePoint2d(-5, 12.5));
  EXPECT_DOUBLE_EQ(back.startGrade(), -5);
  EXPECT_DOUBLE_EQ(back.lengthProj(), 6);
  AcGePoint2d oldStart;
  ASSERT_EQ(back.pointByStation(0, oldStart), Acad::eOk);
  EXPECT_NEAR(oldStart.y, 0.0, 1e-12);
  EXPECT_NEAR(back.endStationElevation().y, 0.5, 1e-12);
  // On to 3: the end grade becomes 3 and the end point lies on y = t²/2.
  Parabolic ahead;
  ASSERT_EQ(ahead.extend(3.0), Acad::eOk);
  EXPECT_DOUBLE_EQ(ahead.endGrade(), 3);
  EXPECT_NEAR(ahead.endStationElevation().y, 4.5, 1e-12);
}

TEST_F(ParabolicDrawingTest, ExtendToADrawingPointOnTheExtendedParabola) {
  Parabolic* c = crest();
  // Station 220 lies on the extension beyond the end; asked at the start it is refused.
  const AcGePoint3d beyond = parabolicDrawn(220, crestElevation(220));
  EXPECT_EQ(c->extend(true, beyond), Acad::eInvalidInput);
  EXPECT_EQ(c->extend(false, parabolicDrawn(220, 40)), Acad::eInvalidInput);
  EXPECT_EQ(c->extend(false, parabolicDrawn(150, 10.5)), Acad::eInvalidInput);
  ASSERT_EQ(c->extend(false, beyond), Acad::eOk);
  EXPECT_NEAR(c->lengthProj(), 120, 1e-9);
  EXPECT_NEAR(c->endElevation(), crestElevation(220), 1e-9);
}

}  // namespace
