// Elevations, stations and plan directions of curves: hand-worked lines and polylines whose plan
// lengths are whole numbers or multiples of pi.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "dbents.h"
#include "dbpl.h"
#include "rvgeGeometry.h"

namespace curvestationstest {
constexpr double kCurveStationsPi = 3.141592653589793;

// Plan legs (0,0)-(3,4) of 5 and (3,4)-(3,10) of 6; elevations 0, 7 and 1.
AcDb3dPolyline* newBentPolyline(bool closed) {
  AcGePoint3dArray vertices;
  vertices.append(AcGePoint3d(0, 0, 0));
  vertices.append(AcGePoint3d(3, 4, 7));
  vertices.append(AcGePoint3d(3, 10, 1));
  return new AcDb3dPolyline(AcDb::k3dSimplePoly, vertices, closed);
}

void expectDirection(const AcGeVector2d& direction, const AcGeVector2d& unit) {
  ASSERT_FALSE(direction.isZeroLength());
  const AcGeVector2d n = direction.normal();
  EXPECT_NEAR(n.x, unit.x, 1e-9);
  EXPECT_NEAR(n.y, unit.y, 1e-9);
}
}  // namespace curvestationstest

using namespace curvestationstest;

TEST(CurveStations, ElevationAbovePlanPoint) {
  const AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(16, 0, 16));
  EXPECT_NEAR(rvgeGetCurveElevationByPoint2d(&line, AcGePoint2d(4, 3)), 4.0, 1e-6);
  EXPECT_NEAR(rvgeGetCurveElevationByPoint2d(&line, AcGePoint2d(20, 0)), 16.0, 1e-6);  // not extended
  std::unique_ptr<AcDb3dPolyline> bent(newBentPolyline(false));
  // Halfway up the second leg: (7 + 1) / 2.
  EXPECT_NEAR(rvgeGetCurveElevationByPoint2d(bent.get(), AcGePoint2d(3, 7)), 4.0, 1e-6);
  EXPECT_EQ(rvgeGetCurveElevationByPoint2d(nullptr, AcGePoint2d(0, 0)), -1e20);
}

TEST(CurveStations, StationAndDirectionByPoint) {
  std::unique_ptr<AcDb3dPolyline> bent(newBentPolyline(false));
  AcGePoint2d onIt(3, 7);
  double station = 0;
  AcGeVector2d direction;
  ASSERT_TRUE(rvgeGetCurveStationDirectionByPoint(bent.get(), onIt, station, direction));
  EXPECT_NEAR(station, 8.0, 1e-9);
  expectDirection(direction, AcGeVector2d(0, 1));
  EXPECT_EQ(onIt, AcGePoint2d(3, 7));
  // A point 3 beside the first leg, (4.2, 0.6), moves onto its foot (1.8, 2.4), 3 along; the second
  // leg is farther (3.6 from its start).
  AcGePoint2d beside(4.2, 0.6);
  ASSERT_TRUE(rvgeGetCurveStationDirectionByPoint(bent.get(), beside, station, direction));
  EXPECT_NEAR(beside.x, 1.8, 1e-9);
  EXPECT_NEAR(beside.y, 2.4, 1e-9);
  EXPECT_NEAR(station, 3.0, 1e-9);
  expectDirection(direction, AcGeVector2d(0.6, 0.8));

  // The square whose right side is a semicircle of radius 5 about (10,5): its outermost point (15,5)
  // lies 10 + 5 pi / 2 along, heading up.
  AcDbPolyline square;
  square.addVertexAt(0, AcGePoint2d(0, 0));
  square.addVertexAt(1, AcGePoint2d(10, 0), 1.0);
  square.addVertexAt(2, AcGePoint2d(10, 10));
  square.addVertexAt(3, AcGePoint2d(0, 10));
  square.setClosed(true);
  square.setElevation(4.0);
  AcGePoint2d outermost(15, 5);
  ASSERT_TRUE(rvgeGetCurveStationDirectionByPoint(&square, outermost, station, direction));
  EXPECT_NEAR(station, 10.0 + 5 * kCurveStationsPi / 2, 1e-6);
  expectDirection(direction, AcGeVector2d(0, 1));
  EXPECT_FALSE(rvgeGetCurveStationDirectionByPoint(nullptr, outermost, station, direction));
}

TEST(CurveStations, StationAndDirectionByParam) {
  std::unique_ptr<AcDb3dPolyline> bent(newBentPolyline(false));
  double station = 0;
  AcGeVector2d direction;
  ASSERT_TRUE(rvgeGetCurveStationDirectionByParam(bent.get(), 1.5, station, direction));
  EXPECT_NEAR(station, 8.0, 1e-9);
  expectDirection(direction, AcGeVector2d(0, 1));
  ASSERT_TRUE(rvgeGetCurveStationDirectionByParam(bent.get(), 0.5, station, direction));
  EXPECT_NEAR(station, 2.5, 1e-9);
  expectDirection(direction, AcGeVector2d(0.6, 0.8));
  // The end of the closed one: the whole plan length, heading back along the closing leg to the start.
  std::unique_ptr<AcDb3dPolyline> closed(newBentPolyline(true));
  double end = 0;
  ASSERT_EQ(closed->getEndParam(end), Acad::eOk);
  ASSERT_TRUE(rvgeGetCurveStationDirectionByParam(closed.get(), end, station, direction));
  EXPECT_NEAR(station, 11.0 + std::sqrt(109.0), 1e-9);
  expectDirection(direction, AcGeVector2d(-3, -10).normal());
  EXPECT_FALSE(rvgeGetCurveStationDirectionByParam(nullptr, 0.0, station, direction));
}

namespace curvestationstest {
// Stations and offsets worked by hand, offsets positive to the right of the direction of travel: the
// line (0,0)-(10,0); the quarter arc of radius 10 about the origin from (10,0) to (0,10),
// counter-clockwise, whose outside is on the right; the polyline (0,0)-(10,0)-(10,10).
TEST(CurveStationOffset, HandWorkedStationsAndOffsetsBothWays) {
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  AcDbArc arc(AcGePoint3d(0, 0, 0), 10.0, 0.0, kCurveStationsPi / 2);
  AcDbPolyline polyline;
  polyline.addVertexAt(0, AcGePoint2d(0, 0));
  polyline.addVertexAt(1, AcGePoint2d(10, 0));
  polyline.addVertexAt(2, AcGePoint2d(10, 10));
  const double diagonal = 12.0 / std::sqrt(2.0);
  struct Case {
    const char* name;
    const AcDbCurve* curve;
    AcGePoint2d point;
    double station, offset;
  } cases[] = {
      {"line right", &line, AcGePoint2d(4, -2), 4.0, 2.0},
      {"line left", &line, AcGePoint2d(7, 3), 7.0, -3.0},
      {"arc outside", &arc, AcGePoint2d(diagonal, diagonal), 10 * kCurveStationsPi / 4, 2.0},
      {"arc inside", &arc, AcGePoint2d(0, 7), 10 * kCurveStationsPi / 2, -3.0},
      {"polyline second leg", &polyline, AcGePoint2d(12, 5), 15.0, 2.0},
      {"polyline first leg", &polyline, AcGePoint2d(3, 1), 3.0, -1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double station = 0, offset = 0;
    AcGePoint2d point = c.point;
    ASSERT_TRUE(rvgeConvertCurveStationOffset(c.curve, station, offset, point, false));
    EXPECT_NEAR(station, c.station, 1e-9);
    EXPECT_NEAR(offset, c.offset, 1e-9);
    station = c.station;
    offset = c.offset;
    AcGePoint2d located;
    ASSERT_TRUE(rvgeConvertCurveStationOffset(c.curve, station, offset, located, true));
    EXPECT_NEAR(located.x, c.point.x, 1e-9);
    EXPECT_NEAR(located.y, c.point.y, 1e-9);
  }
}

TEST(CurveStationOffset, CurvesWithoutPlanElementsGiveFalse) {
  double station = 0, offset = 0;
  AcGePoint2d point(1, 1);
  EXPECT_FALSE(rvgeConvertCurveStationOffset(nullptr, station, offset, point, false));
  AcDbPolyline empty;
  EXPECT_FALSE(rvgeConvertCurveStationOffset(&empty, station, offset, point, true));
}
}  // namespace curvestationstest
