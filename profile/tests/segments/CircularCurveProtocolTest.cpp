// The circular curve as a host curve: parameters, distances and derivatives of a clockwise curve,
// splits and offsets that keep the curve's settings, extending, intersections, images and extents.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "RvDbProfileEntityCurveCircular.h"
#include "RvDbProfileEntityTangent.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewStyle.h"
#include "SegmentTestSupport.h"
#include "acutads.h"
#include "dbents.h"
#include "dbpl.h"

namespace {

// A clockwise crest in a view with unequal scales is put through the host's curve interface, so
// mistakes in direction and in units both show up. Points go in and come out in drawing
// coordinates, while lengths, distances and radii are measured in stations and elevations. The
// fixture stores the crest in the drawing and keeps it open for writing during a test; its flags
// and sample count are set beforehand so that derived curves can be compared with it. Curves
// returned by splits, offsets and images belong to the test, which deletes them.
constexpr double kArcPi = 3.14159265358979323846;
constexpr double kArcRadius = 20.0;
const AcGePoint2d kArcCenter(500.0, 0.0);

// The crest from 3/4 pi to 1/4 pi on the circle of radius 20 about (500, 0), run clockwise.
AcGePoint2d crestPointAt(double angle) {
  // Angles are measured counter-clockwise from the station axis, so moving along the clockwise
  // crest lowers the angle. Its start, at 3/4 pi, is about (485.86, 14.14) and its end about
  // (514.14, 14.14).
  return kArcCenter + AcGeVector2d(std::cos(angle), std::sin(angle)) * kArcRadius;
}

// The default view maps station s and elevation e to (0.5 s, 5 e).
AcGePoint3d plainImageOf(const AcGePoint2d& stEl) { return AcGePoint3d(0.5 * stEl.x, 5.0 * stEl.y, 0.0); }

void expectNearPoint(const AcGePoint3d& actual, const AcGePoint3d& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-7);
  EXPECT_NEAR(actual.y, expected.y, 1e-7);
  EXPECT_NEAR(actual.z, expected.z, 1e-7);
}

// The curve pointer is either an open object or null, and TearDown relies on this. A test that
// closes the curve itself must null the pointer, or it would be closed twice.
class CircularHostCurveTest : public rvpfsegtest::SegmentDrawingTest {
protected:
  void SetUp() override {
    // The base set-up comes first because the view that the crest is added to has to exist by
    // then.
    SegmentDrawingTest::SetUp();
    auto* crest = new RvDbProfileEntityCurveCircular(kArcCenter, kArcRadius, kArcPi * 0.75, kArcPi * 0.25, 1);
    // The count 40 and the two flags are there to be recognised: a derived curve built afresh
    // without copying the settings would fail the comparison in expectSettingsOfCrest.
    crest->setSegmentCount(40);
    crest->setBlockFlag(RvDbProfileEntityCurveCircular::kBlockRadius, true);
    crest->setBlockFlag(RvDbProfileEntityCurveCircular::kBlockEndGrade, true);
    crestId = addSegment(crest);
    ASSERT_EQ(acdbOpenObject(curve, crestId, AcDb::kForWrite), Acad::eOk);
  }
  void TearDown() override {
    // The curve is closed before the base class takes the drawing down, so that no object is still
    // open at that point.
    if (curve != nullptr) curve->close();
    SegmentDrawingTest::TearDown();
  }
  // The flags are compared with those of the live curve over the whole range, so implied flags
  // must be carried over as well as the two set by hand.
  void expectSettingsOfCrest(const RvDbProfileEntityCurveCircular& piece) {
    EXPECT_TRUE(piece.isClockWise());
    EXPECT_EQ(piece.segmentCount(), 40);
    EXPECT_EQ(piece.ownerView(), viewId);
    for (int type = 0; type < RvDbProfileEntityCurveCircular::kBlockCount; ++type) {
      EXPECT_EQ(piece.blockByType(type), curve->blockByType(type)) << type;
    }
  }
  AcDbObjectId crestId;
  RvDbProfileEntityCurveCircular* curve = nullptr;
};

}  // namespace

// A host arc runs counter-clockwise about its normal. The clockwise crest is therefore given with
// its ends swapped, from 1/4 pi to 3/4 pi, instead of with a reversed normal.
TEST_F(CircularHostCurveTest, HostArcRunsTheClockwiseCurveBackwards) {
  AcDbArc arc;
  EXPECT_EQ(curve->getDbArc(arc), 1);
  EXPECT_NEAR(arc.startAngle(), kArcPi * 0.25, 1e-12);
  EXPECT_NEAR(arc.endAngle(), kArcPi * 0.75, 1e-12);
  EXPECT_NEAR(arc.radius(), kArcRadius, 1e-12);
  EXPECT_TRUE(arc.center().isEqualTo(AcGePoint3d(500, 0, 0)));
  EXPECT_TRUE(arc.normal().isEqualTo(AcGeVector3d::kZAxis));
}

// The drawn crest is part of an ellipse, because the scales are 0.5 and 5, yet distances must
// follow the true circle: the full length is 20 pi / 2, about 31.42. The values of the start and
// end parameters are not prescribed, only the points they lead to.
TEST_F(CircularHostCurveTest, ClockwiseParametersAndDistancesRunFromTheStart) {
  const double length = kArcRadius * kArcPi / 2;
  ASSERT_NEAR(curve->lengthFull(), length, 1e-9);
  double startParam = 0.0;
  double endParam = 0.0;
  ASSERT_EQ(curve->getStartParam(startParam), Acad::eOk);
  ASSERT_EQ(curve->getEndParam(endParam), Acad::eOk);
  AcGePoint3d point;
  ASSERT_EQ(curve->getPointAtParam(startParam, point), Acad::eOk);
  expectNearPoint(point, plainImageOf(crestPointAt(kArcPi * 0.75)));
  ASSERT_EQ(curve->getPointAtParam(endParam, point), Acad::eOk);
  expectNearPoint(point, plainImageOf(crestPointAt(kArcPi * 0.25)));
  double dist = -1.0;
  ASSERT_EQ(curve->getDistAtPoint(plainImageOf(crestPointAt(kArcPi * 0.25)), dist), Acad::eOk);
  EXPECT_NEAR(dist, length, 1e-9);
  ASSERT_EQ(curve->getPointAtDist(0.0, point), Acad::eOk);
  expectNearPoint(point, plainImageOf(crestPointAt(kArcPi * 0.75)));
  // An eighth of a turn on from the start: distance r pi / 8 by point, by parameter and back.
  const AcGePoint3d eighth = plainImageOf(crestPointAt(kArcPi * 0.625));
  ASSERT_EQ(curve->getDistAtPoint(eighth, dist), Acad::eOk);
  EXPECT_NEAR(dist, kArcRadius * kArcPi / 8, 1e-9);
  double param = 0.0;
  ASSERT_EQ(curve->getParamAtPoint(eighth, param), Acad::eOk);
  double distAtParam = 0.0;
  ASSERT_EQ(curve->getDistAtParam(param, distAtParam), Acad::eOk);
  EXPECT_NEAR(distAtParam, dist, 1e-9);
  double paramAtDist = 0.0;
  ASSERT_EQ(curve->getParamAtDist(dist, paramAtDist), Acad::eOk);
  EXPECT_NEAR(paramAtDist, param, 1e-9);
}

TEST_F(CircularHostCurveTest, DerivativeAtTheStartPointsAlongTheTravel) {
  AcGeVector3d along;
  ASSERT_EQ(curve->getFirstDeriv(plainImageOf(crestPointAt(kArcPi * 0.75)), along), Acad::eOk);
  // Along (1, 1) in stations and elevations, drawn at (0.5, 5).
  EXPECT_GT(along.x, 0.0);
  EXPECT_NEAR(along.y / along.x, 10.0, 1e-9);
  AcGePoint3d closest;
  ASSERT_EQ(curve->getClosestPointTo(plainImageOf(AcGePoint2d(500, 40)), closest), Acad::eOk);
  expectNearPoint(closest, plainImageOf(AcGePoint2d(500, 20)));
}

TEST_F(CircularHostCurveTest, SplitPiecesKeepDirectionCountViewAndFlags) {
  double startParam = 0.0;
  ASSERT_EQ(curve->getStartParam(startParam), Acad::eOk);
  AcGeDoubleArray at;
  at.append(startParam + kArcPi / 8);
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(curve->getSplitCurves(at, pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 2);
  double total = 0.0;
  bool startFound = false;
  for (void* p : pieces) {
    auto* piece = static_cast<RvDbProfileEntityCurveCircular*>(p);
    expectSettingsOfCrest(*piece);
    total += piece->lengthFull();
    startFound = startFound || piece->startStationElevation().isEqualTo(crestPointAt(kArcPi * 0.75));
    if (piece->startStationElevation().isEqualTo(crestPointAt(kArcPi * 0.75))) {
      EXPECT_NEAR(piece->lengthFull(), kArcRadius * kArcPi / 8, 1e-9);
    }
    delete piece;
  }
  EXPECT_TRUE(startFound);
  EXPECT_NEAR(total, kArcRadius * kArcPi / 2, 1e-9);
}

TEST_F(CircularHostCurveTest, OffsetsBecomeCircularCurvesWithTheSameSettings) {
  AcDbVoidPtrArray offsets;
  ASSERT_EQ(curve->getOffsetCurves(5.0, offsets), Acad::eOk);
  ASSERT_EQ(offsets.length(), 1);
  auto* piece = static_cast<RvDbProfileEntityCurveCircular*>(offsets[0]);
  expectSettingsOfCrest(*piece);
  EXPECT_NEAR(std::fabs(piece->radius() - kArcRadius), 5.0, 1e-9);
  EXPECT_TRUE(piece->centerStationElevation().isEqualTo(kArcCenter));
  delete piece;
}

TEST_F(CircularHostCurveTest, ExtendingTheStartOfAClockwiseCurve) {
  double startParam = 0.0;
  ASSERT_EQ(curve->getStartParam(startParam), Acad::eOk);
  ASSERT_EQ(curve->extend(startParam - kArcPi / 8), Acad::eOk);
  EXPECT_TRUE(curve->isClockWise());
  EXPECT_TRUE(curve->startStationElevation().isEqualTo(crestPointAt(kArcPi * 0.875)));
  EXPECT_TRUE(curve->endStationElevation().isEqualTo(crestPointAt(kArcPi * 0.25)));
  EXPECT_EQ(curve->segmentCount(), 40);
  EXPECT_TRUE(curve->blockByType(RvDbProfileEntityCurveCircular::kBlockRadius));
  // To a point: the end moves on the circle.
  ASSERT_EQ(curve->extend(false, plainImageOf(crestPointAt(kArcPi * 0.125))), Acad::eOk);
  EXPECT_TRUE(curve->startStationElevation().isEqualTo(crestPointAt(kArcPi * 0.875)));
  EXPECT_TRUE(curve->endStationElevation().isEqualTo(crestPointAt(kArcPi * 0.125)));
}

TEST_F(CircularHostCurveTest, IntersectionsWithSegmentsAreDrawingPoints) {
  auto* level = new RvDbProfileEntityTangent(AcGePoint2d(480, 18), AcGePoint2d(520, 18));
  const AcDbObjectId levelId = addSegment(level);
  RvDbProfileEntityTangent* tangent = nullptr;
  ASSERT_EQ(acdbOpenObject(tangent, levelId, AcDb::kForRead), Acad::eOk);
  AcGePoint3dArray points;
  EXPECT_EQ(curve->intersectWith(tangent, AcDb::kOnBothOperands, points), Acad::eOk);
  tangent->close();
  ASSERT_EQ(points.length(), 2);
  const double half = std::sqrt(kArcRadius * kArcRadius - 18.0 * 18.0);
  const double x0 = std::min(points[0].x, points[1].x);
  const double x1 = std::max(points[0].x, points[1].x);
  EXPECT_NEAR(x0, 0.5 * (500 - half), 1e-7);
  EXPECT_NEAR(x1, 0.5 * (500 + half), 1e-7);
  EXPECT_NEAR(points[0].y, 90.0, 1e-7);
  // Two curves of one view: the circle of radius 20 about (520, 0) meets the crest at station 510.
  RvDbProfileEntityCurveCircular other(AcGePoint2d(520, 0), kArcRadius, kArcPi * 0.9, kArcPi * 0.1, 1);
  other.setOwnerView(viewId);
  AcGePoint3dArray crossing;
  EXPECT_EQ(curve->intersectWith(&other, AcDb::kOnBothOperands, crossing), Acad::eOk);
  ASSERT_EQ(crossing.length(), 1);
  expectNearPoint(crossing[0], plainImageOf(AcGePoint2d(510, std::sqrt(300.0))));
}

TEST_F(CircularHostCurveTest, PolylineImagesFollowTheSamples) {
  AcDbPolyline polyline;
  ASSERT_EQ(curve->getDbPolyline(polyline), 1);
  ASSERT_EQ(polyline.numVerts(), 40u);
  AcGePoint2d first;
  AcGePoint2d last;
  polyline.getPointAt(0, first);
  polyline.getPointAt(39, last);
  const AcGePoint3d start = plainImageOf(crestPointAt(kArcPi * 0.75));
  const AcGePoint3d end = plainImageOf(crestPointAt(kArcPi * 0.25));
  EXPECT_TRUE(first.isEqualTo(AcGePoint2d(start.x, start.y)));
  EXPECT_TRUE(last.isEqualTo(AcGePoint2d(end.x, end.y)));
  EXPECT_FALSE(polyline.isClosed());
  AcArray<void*> models;
  ASSERT_TRUE(curve->model2d(models));
  ASSERT_EQ(models.length(), 1);
  auto* model = static_cast<AcDbPolyline*>(models[0]);
  EXPECT_EQ(model->numVerts(), 40u);
  delete model;
  ASSERT_TRUE(curve->model3d(models));
  ASSERT_EQ(models.length(), 1);
  delete static_cast<AcDb3dPolyline*>(models[0]);
  // Without a view there is no image.
  RvDbProfileEntityCurveCircular loose(kArcCenter, kArcRadius, kArcPi * 0.75, kArcPi * 0.25, 1);
  AcDbPolyline none;
  EXPECT_EQ(loose.getDbPolyline(none), 0);
  EXPECT_FALSE(loose.model2d(models));
}

TEST_F(CircularHostCurveTest, ExtentsAreOrderedInAReversedView) {
  auto* style = new RvDbProfileViewStyle;
  style->setGraphDirection(RvPf::kGraphRightToLeft);
  const AcDbObjectId styleId = addStyle(u"View_Object_Styles", u"Справа налево", style);
  curve->close();
  curve = nullptr;
  RvDbProfileView* view = nullptr;
  ASSERT_EQ(acdbOpenObject(view, viewId, AcDb::kForWrite), Acad::eOk);
  view->setStyleId(styleId);
  // The corners of the crest's box: stations 500 -+ 20 / sqrt 2, elevations 20 / sqrt 2 .. 20.
  const double side = kArcRadius / std::sqrt(2.0);
  const AcGePoint3d low = view->transToAcad(AcGePoint2d(500 - side, side), true);
  const AcGePoint3d high = view->transToAcad(AcGePoint2d(500 + side, kArcRadius), true);
  ASSERT_TRUE(view->isGraphReversed());
  view->close();
  ASSERT_GT(low.x, high.x);  // stations run to the left
  ASSERT_EQ(acdbOpenObject(curve, crestId, AcDb::kForRead), Acad::eOk);
  AcDbExtents extents;
  ASSERT_EQ(curve->getGeomExtents(extents), Acad::eOk);
  expectNearPoint(extents.minPoint(), AcGePoint3d(high.x, low.y, 0));
  expectNearPoint(extents.maxPoint(), AcGePoint3d(low.x, high.y, 0));
}

TEST_F(CircularHostCurveTest, ListingNamesCentreRadiusAndLength) {
  std::ostringstream out;
  acutSetPrintStream(&out);
  curve->list();
  acutSetPrintStream(nullptr);
  const std::string text = out.str();
  EXPECT_NE(text.find("Центральная точка"), std::string::npos) << text;
  EXPECT_NE(text.find("500.0000"), std::string::npos) << text;  // the centre's station
  EXPECT_NE(text.find("Радиус:         \t\t 20.0000"), std::string::npos) << text;
  EXPECT_NE(text.find("КООРДИНАТЫ В ЧЕРТЕЖЕ"), std::string::npos);
  EXPECT_NE(text.find("250.0000,\t0.0000"), std::string::npos) << text;  // the centre drawn
}
