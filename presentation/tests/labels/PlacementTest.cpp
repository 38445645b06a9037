// Label placements: the no-value answers, points on host curves, two-point placements and their
// dragging, converters (first registration wins, dropped with their module), the station-offset
// converter on host curves, the process-wide cache, equality and filing.
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "LabelsTestSupport.h"
#include "RvStPlacement.h"
#include "dbents.h"
#include "dbpl.h"
#include "rvdamage.h"

using rvlabelstest::readRecord;
using rvlabelstest::recordBytes;

namespace {
// Absolute tolerance, used for coordinates, unit vectors and params alike. Tests that expect a
// stored number to come back unchanged use EXPECT_EQ instead.
constexpr double kPlaceTol = 1e-9;
// The no-value marker, expected in both coordinates of a plan point that cannot be answered.
// Neighbouring doubles near 1e20 lie thousands apart, so comparing against it within kPlaceTol
// amounts to exact equality.
constexpr double kPlaceNone = -1e20;

void expectPlanPoint(const AcGePoint2d& point, double x, double y) {
  EXPECT_NEAR(point.x, x, kPlaceTol);
  EXPECT_NEAR(point.y, y, kPlaceTol);
}

void expectPlanVector(const AcGeVector2d& vector, double x, double y) {
  EXPECT_NEAR(vector.x, x, kPlaceTol);
  EXPECT_NEAR(vector.y, y, kPlaceTol);
}

// A converter for the grade type of a profile frame in tests: plan x is the station, plan y ten times
// the elevation. It records whether it was handed an owned placement.
bool gPlacementConverterSawOwner = false;
// Direction 1 turns the placement into a plan point, and any other value turns the plan point back
// into station and elevation. Station 30 with elevation 2.5 gives (30, 25), and (42, 70) gives
// back station 42 and elevation 7. A null entity is refused before the owner flag is touched.
bool placementTestGradeConverter(AcDbEntity* entity, RvStPlacement& placement, AcGePoint2d& point, int direction) {
  if (entity == nullptr) return false;
  gPlacementConverterSawOwner = placement.ownerDbObject() != nullptr;
  if (direction == 1) {
    point.set(placement.station(), placement.elevation() * 10.0);
    return true;
  }
  // The check stands before both setters, so a refused point leaves the placement handed in as it
  // was.
  if (point.y < 0.0) return false;  // below the frame: refused
  placement.setStation(point.x);
  placement.setElevation(point.y / 10.0);
  return true;
}

// Serves as a second function address for the registry test. Its registration is expected to fail,
// so the point (99, 99) should never turn up in a result.
bool placementTestOtherConverter(AcDbEntity*, RvStPlacement&, AcGePoint2d& point, int) {
  point.set(99.0, 99.0);
  return true;
}

// Registers a converter for the test and drops it afterwards, leaving the registry as it was.
struct ScopedPlacementConverter {
  // A type that is already taken fails the expectation but does not stop the test; the guard is
  // still built and its destructor still runs.
  ScopedPlacementConverter(RvSt::PlacementType type, RvStPlacementConvertLocationFunc f) : func(f) {
    EXPECT_TRUE(RvStPlacement::appendPlacementConvertLocationFunc(type, f));
  }
  // Removal goes by function and not by type, so it also drops other types registered with the
  // same function. GradePlacementsAskTheConverterAtTheirPairPoints depends on this for its second
  // registration.
  ~ScopedPlacementConverter() { RvStPlacement::removePlacementConvertLocationFunc(func); }
  RvStPlacementConvertLocationFunc func;
};

class PlacementTest : public rvlabelstest::WorkingDrawingTest {
protected:
  // The new entity goes to db through appendEntity, and the tests go on with its id alone.
  AcDbObjectId addLine(const AcGePoint3d& from, const AcGePoint3d& to) {
    return appendEntity(db, new AcDbLine(from, to));
  }
  // An open polyline along X through the vertices 0, 1, 2, 3, 4.
  AcDbObjectId addStraightPolyline() {
    auto* polyline = new AcDbPolyline();
    // The vertices stand one unit apart from zero, so a vertex index equals its x coordinate and
    // the tests can compare the two directly.
    for (unsigned i = 0; i < 5; ++i) polyline->addVertexAt(i, AcGePoint2d(i, 0.0));
    return appendEntity(db, polyline);
  }
};

TEST_F(PlacementTest, ANewPlacementHasNoValue) {
  RvStPlacement placement;
  EXPECT_EQ(placement.placementType(), RvSt::kPlacementNone);
  // The cast picks the overload that takes an entity pointer; the next line asks the same through
  // an object id.
  expectPlanPoint(placement.locationFromPlacement(static_cast<AcDbEntity*>(nullptr)), kPlaceNone, kPlaceNone);
  expectPlanPoint(placement.locationFromPlacement(AcDbObjectId::kNull), kPlaceNone, kPlaceNone);
  // Unlike the plan point, a direction has no marker of its own: without an answer it falls back
  // to the X axis, and the 3D location falls back to the origin. A caller cannot tell these from
  // real answers by the value alone.
  expectPlanVector(placement.directionFromPlacement(AcDbObjectId::kNull), 1.0, 0.0);
  EXPECT_EQ(placement.locationFromPlacement3d(AcDbObjectId::kNull), AcGePoint3d::kOrigin);
  EXPECT_FALSE(placement.isPlacementOnEntity());
  EXPECT_FALSE(placement.isPlacementOnCoordinate());
  EXPECT_FALSE(placement.isPlacementBetweenPoints());
  // Filed as the version and the type only.
  AcDbBinaryDwgFiler expected(AcDb::kFileFiler, &db);
  // The expected record is version 1 followed by type -1, and the byte comparison also proves that
  // nothing comes after them.
  expected.writeUInt32(1);
  expected.writeInt16(-1);
  EXPECT_EQ(recordBytes(placement, &db), std::string(reinterpret_cast<const char*>(expected.data()), expected.size()));
}

TEST_F(PlacementTest, TwoPointsGiveThePointOnTheirSegmentAndSlope) {
  struct Case {
    AcGePoint3d start, end;
    double param;
    double x, y, z, dx, dy;
  };
  // The param blends all three coordinates, while the direction is the unit vector in plan. In the
  // second case the plan length of (6, 8) is 10, so a quarter of the way gives (1.5, 2, 2.5) with
  // direction (0.6, 0.8). The third case stands on the end point and runs towards negative y.
  const Case cases[] = {
      {{0, 0, 0}, {10, 0, 4}, 0.5, 5, 0, 2, 1, 0},
      {{0, 0, 0}, {6, 8, 10}, 0.25, 1.5, 2, 2.5, 0.6, 0.8},
      {{2, 1, 5}, {2, -3, 1}, 1.0, 2, -3, 1, 0, -1},
  };
  for (const Case& c : cases) {
    const RvStPlacement placement = RvStPlacement::newTwoPoints(c.start, c.end, c.param, nullptr);
    EXPECT_EQ(placement.placementType(), RvSt::kPlacementTwoPoints);
    EXPECT_TRUE(placement.isPlacementBetweenPoints());
    // A null host id is enough here, because the two stored points carry the whole geometry.
    expectPlanPoint(placement.locationFromPlacement(AcDbObjectId::kNull), c.x, c.y);
    expectPlanVector(placement.directionFromPlacement(AcDbObjectId::kNull), c.dx, c.dy);
    const AcGePoint3d at = placement.locationFromPlacement3d(AcDbObjectId::kNull);
    EXPECT_NEAR(at.x, c.x, kPlaceTol);
    EXPECT_NEAR(at.y, c.y, kPlaceTol);
    EXPECT_NEAR(at.z, c.z, kPlaceTol);
  }
  // A pair standing on one plan point has no sloped line to answer: the origin.
  const RvStPlacement vertical = RvStPlacement::newTwoPoints(AcGePoint3d(3, 3, 0), AcGePoint3d(3, 3, 9), 0.5, nullptr);
  // Halfway between the elevations would be 4.5, but a pair with no plan length is answered with
  // the origin before any such blend shows. The comparison is exact, so all three coordinates must
  // be zero.
  EXPECT_EQ(vertical.locationFromPlacement3d(AcDbObjectId::kNull), AcGePoint3d::kOrigin);
}

TEST_F(PlacementTest, DraggingATwoPointPlacementMovesTheChosenPoint) {
  struct Case {
    RvStPlacement::LocationPoint which;
    AcGePoint3d to;
    double sx, sy, ex, ey, param;
  };
  // Dragging the middle from (5, 0) to (20, 0) shifts both ends by 15 and keeps the param.
  // Dragging the location leaves the ends alone and projects the pick onto the segment: (7, 3)
  // falls at 7 of 10, so the param is 0.7, and (-5, 0) falls before the start and is held at 0.
  // The cast value 4 is answered with true and moves nothing.
  const Case cases[] = {
      {RvStPlacement::kMiddlePoint, {20, 0, 7}, 15, 0, 25, 0, 0.5},
      {RvStPlacement::kStartPoint, {-2, 3, 0}, -2, 3, 10, 0, 0.5},
      {RvStPlacement::kEndPoint, {4, 4, 0}, 0, 0, 4, 4, 0.5},
      {RvStPlacement::kLocation, {7, 3, 0}, 0, 0, 10, 0, 0.7},
      {RvStPlacement::kLocation, {-5, 0, 0}, 0, 0, 10, 0, 0.0},
      {static_cast<RvStPlacement::LocationPoint>(4), {7, 3, 0}, 0, 0, 10, 0, 0.5},
  };
  for (const Case& c : cases) {
    // Built anew for each case, so that one drag does not become the starting position of the
    // next.
    RvStPlacement placement = RvStPlacement::newTwoPoints(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 0.5, nullptr);
    EXPECT_TRUE(placement.updatePlacementFromLocation(c.to, AcDbObjectId::kNull, c.which));
    expectPlanPoint(placement.startPoint(), c.sx, c.sy);
    expectPlanPoint(placement.endPoint(), c.ex, c.ey);
    EXPECT_NEAR(placement.param(), c.param, kPlaceTol);
  }
}

TEST_F(PlacementTest, CoordinatePlacementsTakeThePickedPointAndKeepTheirElevation) {
  RvStPlacement point = RvStPlacement::newPoint(AcGePoint3d(1, 2, 3), nullptr);
  EXPECT_TRUE(point.isPlacementOnCoordinate());
  EXPECT_EQ(point.locationFromPlacement3d(AcDbObjectId::kNull), AcGePoint3d(1, 2, 3));
  // The picked z of 70 is dropped: the plan position follows the pick, and the elevation stays at
  // the 3 given on creation.
  EXPECT_TRUE(point.updatePlacementFromLocation(AcGePoint3d(5, 6, 70), AcDbObjectId::kNull, RvStPlacement::kLocation));
  expectPlanPoint(point.locationFromPlacement(AcDbObjectId::kNull), 5, 6);
  EXPECT_EQ(point.elevation(), 3.0);
  const RvStPlacement coordinate = RvStPlacement::newCoordinate(AcGePoint2d(-4, 8), nullptr);
  // This form is made from a plan point without an elevation, so its 3D location has z 0.
  EXPECT_EQ(coordinate.locationFromPlacement3d(AcDbObjectId::kNull), AcGePoint3d(-4, 8, 0));
  expectPlanVector(coordinate.directionFromPlacement(AcDbObjectId::kNull), 1, 0);
}

TEST_F(PlacementTest, VertexPlacementTakesTheNearestVertex) {
  const AcDbObjectId polyline = addStraightPolyline();
  struct Case {
    double x;
    int vertex;
  };
  // The pick lies 1.5 above the line of vertices, which adds the same amount for each vertex, so x
  // alone decides. The last case is a tie: 3.5 is equally far from vertices 3 and 4, and the later
  // one wins.
  for (const Case& c : {Case{2.6, 3}, Case{2.4, 2}, Case{0.1, 0}, Case{3.5, 4}}) {
    RvStPlacement placement = RvStPlacement::newVertexIndex(0, nullptr);
    EXPECT_TRUE(placement.updatePlacementFromLocation(AcGePoint3d(c.x, 1.5, 0), polyline, RvStPlacement::kLocation));
    EXPECT_EQ(placement.vertexIndex(), c.vertex) << c.x;
    expectPlanPoint(placement.locationFromPlacement(polyline), c.vertex, 0);
  }
}

TEST_F(PlacementTest, DistanceAndParamOnALineFollowTheLine) {
  // A line of plan length 5 along (0.6, 0.8), rising by 10.
  const AcDbObjectId line = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 0));
  // Distance is measured in drawing units from the start of the line: 2.5 of its length 5 lands at
  // 2.5 x (0.6, 0.8) = (1.5, 2).
  RvStPlacement distance = RvStPlacement::newDistance(2.5, nullptr);
  EXPECT_TRUE(distance.isPlacementOnEntity());
  expectPlanPoint(distance.locationFromPlacement(line), 1.5, 2.0);
  expectPlanVector(distance.directionFromPlacement(line), 0.6, 0.8);
  // (3, 0) projects onto the line at 3 x 0.6 = 1.8 from its start.
  EXPECT_TRUE(distance.updatePlacementFromLocation(AcGePoint3d(3, 0, 0), line, RvStPlacement::kLocation));
  EXPECT_NEAR(distance.distance(), 1.8, kPlaceTol);

  const AcDbObjectId sloped = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 10));
  // Param is a share of the line and not a length: 0.25 of the way gives x 2.5 and, because this
  // line climbs as fast as it runs, z 2.5 as well.
  RvStPlacement param = RvStPlacement::newParam(0.25, nullptr);
  expectPlanPoint(param.locationFromPlacement(sloped), 2.5, 0);
  const AcGePoint3d at = param.locationFromPlacement3d(sloped);
  EXPECT_NEAR(at.z, 2.5, kPlaceTol);
  EXPECT_TRUE(param.updatePlacementFromLocation(AcGePoint3d(6, 2, 0), sloped, RvStPlacement::kLocation));
  // The pick is projected in plan. (6, 2) falls at 6 of 10, hence 0.6; projecting the point (6, 2,
  // 0) onto the sloped line in space would give 0.3 instead.
  EXPECT_NEAR(param.param(), 0.6, kPlaceTol);
}

TEST_F(PlacementTest, ObjectsThatCannotAnswerGiveNoValueAndLeaveThePlacement) {
  AcDbText* text = new AcDbText(AcGePoint3d(1, 1, 0), u"не кривая");
  const AcDbObjectId notCurve = appendEntity(db, text);
  const AcDbObjectId line = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  // The text entity is a valid object but no curve, so it must be answered like a missing host:
  // the marker point, the X axis, and false from an update.
  RvStPlacement distance = RvStPlacement::newDistance(4.0, nullptr);
  expectPlanPoint(distance.locationFromPlacement(notCurve), kPlaceNone, kPlaceNone);
  expectPlanVector(distance.directionFromPlacement(notCurve), 1, 0);
  EXPECT_FALSE(distance.updatePlacementFromLocation(AcGePoint3d(2, 2, 0), notCurve, RvStPlacement::kLocation));
  EXPECT_FALSE(
      distance.updatePlacementFromLocation(AcGePoint3d(2, 2, 0), AcDbObjectId::kNull, RvStPlacement::kLocation));
  // Compared exactly, after both refused updates, to show that neither of them wrote a value
  // before giving up.
  EXPECT_EQ(distance.distance(), 4.0);
  // A distance beyond the curve has no point; a station-offset placement has no converter of its own.
  RvStPlacement beyond = RvStPlacement::newDistance(40.0, nullptr);
  // The line is 10 long and the distance 40. The placement is not held at the end of the curve, in
  // contrast to a two-point placement dragged past its start, which is held at param 0.
  expectPlanPoint(beyond.locationFromPlacement(line), kPlaceNone, kPlaceNone);
  RvStPlacement stationOffset = RvStPlacement::newStationOffset(1.0, 2.0, nullptr);
  expectPlanPoint(stationOffset.locationFromPlacement(line), kPlaceNone, kPlaceNone);
  EXPECT_FALSE(stationOffset.updatePlacementFromLocation(AcGePoint3d(2, 2, 0), line, RvStPlacement::kLocation));
}

TEST_F(PlacementTest, CurveStationOffsetHasNoValueUntilItsConverterIsRegistered) {
  const AcDbObjectId line = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  RvStPlacement placement = RvStPlacement::newCurveSO(4.0, 2.0, AcGePoint2d(0, 0), nullptr);
  // The registry is shared by the whole process. A converter left behind by another test would
  // make the no-value check below meaningless, so the test stops here instead of going on.
  ASSERT_EQ(RvStPlacement::placementConvertLocationFunc(RvSt::kPlacementCurveSO), nullptr);
  expectPlanPoint(placement.locationFromPlacement(line), kPlaceNone, kPlaceNone);
  {
    // The inner block bounds the life of the converter, which lets the last check of the test see
    // the registry after the guard has gone.
    ScopedPlacementConverter converter(RvSt::kPlacementCurveSO, &rvstCurveStationOffsetConvertLocation);
    // Offsets are positive to the right of the direction of travel.
    expectPlanPoint(placement.locationFromPlacement(line), 4.0, -2.0);
    // The line runs along +X, so a pick at (6, 3) lies to the left of travel: station 6 and offset
    // -3. This is the inverse of the check before it, where offset +2 came out at y -2.
    EXPECT_TRUE(placement.updatePlacementFromLocation(AcGePoint3d(6, 3, 0), line, RvStPlacement::kLocation));
    EXPECT_NEAR(placement.station(), 6.0, kPlaceTol);
    EXPECT_NEAR(placement.offset(), -3.0, kPlaceTol);
    // Another type or no curve is refused by the converter itself.
    RvStPlacement other = RvStPlacement::newStationOffset(1, 1, nullptr);
    AcGePoint2d point;
    // Called directly, past the registry, because the converter must make its own checks on the
    // entity and on the type. The first call fails for want of an entity, the second has a real
    // line but a station-offset placement.
    EXPECT_FALSE(rvstCurveStationOffsetConvertLocation(nullptr, placement, point, 1));
    Opened<AcDbEntity> entity(line);
    EXPECT_FALSE(rvstCurveStationOffsetConvertLocation(entity.object, other, point, 1));
  }
  EXPECT_EQ(RvStPlacement::placementConvertLocationFunc(RvSt::kPlacementCurveSO), nullptr);
}

TEST_F(PlacementTest, TheFirstConverterOfATypeWinsUntilItsModuleGoes) {
  // This guard also clears the registration made at the end of the test, since that one uses the
  // same function.
  ScopedPlacementConverter first(RvSt::kPlacementGradeSE, &placementTestGradeConverter);
  EXPECT_FALSE(
      RvStPlacement::appendPlacementConvertLocationFunc(RvSt::kPlacementGradeSE, &placementTestOtherConverter));
  EXPECT_EQ(RvStPlacement::placementConvertLocationFunc(RvSt::kPlacementGradeSE), &placementTestGradeConverter);
  // The result is the number of entries dropped. A function that never got registered drops none
  // and must not disturb the converter holding the type.
  EXPECT_EQ(RvStPlacement::removePlacementConvertLocationFunc(&placementTestOtherConverter), 0);
  EXPECT_EQ(RvStPlacement::placementConvertLocationFunc(RvSt::kPlacementGradeSE), &placementTestGradeConverter);
  // The same converter for two types goes from both.
  EXPECT_TRUE(RvStPlacement::appendPlacementConvertLocationFunc(RvSt::kPlacementStationElevation,
                                                                &placementTestGradeConverter));
  // Two types were registered with this function, so one call reports 2 and clears both. A count
  // of 1 would mean the search stopped at the first match.
  EXPECT_EQ(RvStPlacement::removePlacementConvertLocationFunc(&placementTestGradeConverter), 2);
  EXPECT_EQ(RvStPlacement::placementConvertLocationFunc(RvSt::kPlacementGradeSE), nullptr);
  EXPECT_EQ(RvStPlacement::placementConvertLocationFunc(RvSt::kPlacementStationElevation), nullptr);
  // With the entry gone a later module may register the type.
  EXPECT_TRUE(RvStPlacement::appendPlacementConvertLocationFunc(RvSt::kPlacementGradeSE, &placementTestGradeConverter));
}

TEST_F(PlacementTest, GradePlacementsAskTheConverterAtTheirPairPoints) {
  ScopedPlacementConverter converter(RvSt::kPlacementGradeSE, &placementTestGradeConverter);
  const AcDbObjectId frame = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
  // The param is applied to the station and elevation pair before conversion: halfway between (10,
  // 1) and (50, 4) is (30, 2.5), and the converter then draws it at (30, 25).
  RvStPlacement grade = RvStPlacement::newGradeSE(AcGePoint2d(10, 1), AcGePoint2d(50, 4), 0.5, nullptr);
  // Station 30 and elevation 2.5 in the middle; the frame draws elevations ten times higher.
  expectPlanPoint(grade.locationFromPlacement(frame), 30, 25);
  expectPlanPoint(grade.startLocationFromPlacement(frame), 10, 10);
  expectPlanPoint(grade.endLocationFromPlacement(frame), 50, 40);
  // The direction is taken between the converted ends, (10, 10) and (50, 40): (40, 30) over its
  // length 50. The raw pair would give (40, 3), a much flatter slope than the frame draws.
  expectPlanVector(grade.directionFromPlacement(frame), 0.8, 0.6);
  // The converter overwrites the flag on each call with an entity, so this check speaks of the
  // latest conversion. The placement was created with a null owner.
  EXPECT_FALSE(gPlacementConverterSawOwner);
  // Without an entity there is nothing to convert.
  expectPlanPoint(grade.startLocationFromPlacement(AcDbObjectId::kNull), kPlaceNone, kPlaceNone);
  // Dragging the start to the plan point of station 0, elevation 2.
  EXPECT_TRUE(grade.updatePlacementFromLocation(AcGePoint3d(0, 20, 0), frame, RvStPlacement::kStartPoint));
  // The plan pick (0, 20) goes back through the converter as station 0 and elevation 20 / 10 = 2.
  // The other end must keep its own values.
  expectPlanPoint(grade.startPoint(), 0, 2);
  expectPlanPoint(grade.endPoint(), 50, 4);
  // A refused point changes nothing.
  EXPECT_FALSE(grade.updatePlacementFromLocation(AcGePoint3d(0, -20, 0), frame, RvStPlacement::kEndPoint));
  expectPlanPoint(grade.endPoint(), 50, 4);
  // A station-elevation placement takes every field of the converter's copy.
  ASSERT_TRUE(RvStPlacement::appendPlacementConvertLocationFunc(RvSt::kPlacementStationElevation,
                                                                &placementTestGradeConverter));
  // The second registration has no guard of its own; the destructor of the first one removes it,
  // because both name the same function.
  RvStPlacement station = RvStPlacement::newStationElevation(1, 1, nullptr);
  EXPECT_TRUE(station.updatePlacementFromLocation(AcGePoint3d(42, 70, 0), frame, RvStPlacement::kLocation));
  EXPECT_EQ(station.station(), 42.0);
  EXPECT_EQ(station.elevation(), 7.0);
  expectPlanPoint(station.locationFromPlacement(frame), 42, 70);
}

TEST_F(PlacementTest, TheRaisedCacheAnswersForEveryPlacement) {
  const RvStPlacement coordinate = RvStPlacement::newCoordinate(AcGePoint2d(3, 4), nullptr);
  {
    // While the scope lives, the raised point and direction replace the placement's own answer, so
    // the coordinate (3, 4) is reported as (7, 8).
    RvStPlacement::CacheScope cache(AcGePoint2d(7, 8), AcGeVector2d(0, 1));
    EXPECT_TRUE(RvStPlacement::isCaсhed);
    expectPlanPoint(coordinate.locationFromPlacement(AcDbObjectId::kNull), 7, 8);
    expectPlanVector(coordinate.directionFromPlacement(AcDbObjectId::kNull), 0, 1);
  }
  EXPECT_FALSE(RvStPlacement::isCaсhed);
  expectPlanPoint(coordinate.locationFromPlacement(AcDbObjectId::kNull), 3, 4);
  // Lowered also when the generation leaves by an exception.
  try {
    RvStPlacement::CacheScope cache(AcGePoint2d(7, 8), AcGeVector2d(0, 1));
    // Thrown while the scope is alive, so unwinding runs its destructor before the handler is
    // entered. The flag has to be lowered there, or placements asked later would keep getting (7,
    // 8).
    throw std::runtime_error("stop");
  } catch (const std::runtime_error&) {}
  EXPECT_FALSE(RvStPlacement::isCaсhed);
  // A label generated inside another's generation raises its own values; the outer label's come back
  // when it ends.
  {
    RvStPlacement::CacheScope outer(AcGePoint2d(7, 8), AcGeVector2d(0, 1));
    {
      RvStPlacement::CacheScope inner(AcGePoint2d(-1, 2), AcGeVector2d(1, 0));
      expectPlanPoint(coordinate.locationFromPlacement(AcDbObjectId::kNull), -1, 2);
      expectPlanVector(coordinate.directionFromPlacement(AcDbObjectId::kNull), 1, 0);
    }
    // The inner scope must restore the state it found and not merely lower the flag. With a plain
    // lowering, the outer label would get (3, 4) here in place of (7, 8).
    EXPECT_TRUE(RvStPlacement::isCaсhed);
    expectPlanPoint(coordinate.locationFromPlacement(AcDbObjectId::kNull), 7, 8);
    expectPlanVector(coordinate.directionFromPlacement(AcDbObjectId::kNull), 0, 1);
  }
  EXPECT_FALSE(RvStPlacement::isCaсhed);
}

TEST_F(PlacementTest, EqualityComparesTheFieldsOfTheType) {
  const RvStPlacement geology = RvStPlacement::newGeologySE(12.5, 3.0, nullptr);
  EXPECT_TRUE(geology == RvStPlacement(geology));
  RvStPlacement nearGeology = geology;
  // A difference of 1e-12 counts as equal, while the 0.1 in elevation below does not: equality of
  // doubles works with a tolerance.
  nearGeology.setStation(12.5 + 1e-12);
  EXPECT_TRUE(geology == nearGeology);
  nearGeology.setElevation(3.1);
  EXPECT_TRUE(geology != nearGeology);
  const RvStPlacement element = RvStPlacement::newElement(2, 0.5, nullptr);
  EXPECT_FALSE(element == RvStPlacement::newElement(3, 0.5, nullptr));
  // Unused fields take no part.
  RvStPlacement elementWithStation = element;
  elementWithStation.setStation(77);
  EXPECT_TRUE(element == elementWithStation);
  // A placement without a value equals nothing, not even another one without a value. Code that
  // uses equality to detect changes must handle this type separately.
  EXPECT_FALSE(RvStPlacement() == RvStPlacement());
  // The numbers are the same in both, but different types never compare equal here.
  EXPECT_FALSE(RvStPlacement::newStationOffset(1, 2, nullptr) ==
               RvStPlacement::newCurveSO(1, 2, AcGePoint2d(), nullptr));
  // The coordinate of this type is left out of the comparison although it is filed with the
  // record, so equal placements may still save different bytes.
  EXPECT_TRUE(RvStPlacement::newCurveSO(1, 2, AcGePoint2d(5, 5), nullptr) ==
              RvStPlacement::newCurveSO(1, 2, AcGePoint2d(6, 6), nullptr));
  // Plan positions and param agree; the end elevations 2 and 3 alone make the pair unequal.
  EXPECT_TRUE(RvStPlacement::newTwoPoints(AcGePoint3d(0, 0, 1), AcGePoint3d(1, 0, 2), 0.5, nullptr) !=
              RvStPlacement::newTwoPoints(AcGePoint3d(0, 0, 1), AcGePoint3d(1, 0, 3), 0.5, nullptr));
}

// One placement of each type with distinct values in every field it uses.
std::vector<RvStPlacement> placementEveryType() {
  const AcGePoint2d a(1.5, -2.5), b(7.25, 8.75);
  // The order is part of the contract: the first entry has type -1 and each next one a type one
  // higher, up to 15, and EveryTypeSavesAndReloadsItsFields checks this. A new type must be added
  // at its number. The two grade types take the points in opposite order, so that exchanged ends
  // would show.
  return {RvStPlacement(),
          RvStPlacement::newDistance(12.5, nullptr),
          RvStPlacement::newParam(0.375, nullptr),
          RvStPlacement::newVertexIndex(7, nullptr),
          RvStPlacement::newElement(4, 0.625, nullptr),
          RvStPlacement::newCoordinate(a, nullptr),
          RvStPlacement::newStationOffset(120.5, -3.25, nullptr),
          RvStPlacement::newStationElevation(140.5, 101.25, nullptr),
          RvStPlacement::newOffsetElevation(-6.5, 99.5, nullptr),
          RvStPlacement::newPIIndex(3, nullptr),
          RvStPlacement::newGradeSE(a, b, 0.25, nullptr),
          RvStPlacement::newGradeOE(b, a, 0.75, nullptr),
          RvStPlacement::newGeologySE(33.5, 12.125, nullptr),
          RvStPlacement::newPoint(AcGePoint3d(4.5, 5.5, 6.5), nullptr),
          RvStPlacement::newTwoPoints(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6), 0.125, nullptr),
          RvStPlacement::newCurveSO(55.5, 1.75, b, nullptr),
          RvStPlacement::newNetworkCase(9, 2.5, nullptr)};
}

// Compares stored values exactly and whatever the type, which operator== does not: that one allows
// a tolerance, skips fields the type does not use and is false for a placement without a value. It
// therefore also catches a read that disturbs a field of some other type.
void expectSamePlacement(const RvStPlacement& read, const RvStPlacement& source) {
  EXPECT_EQ(read.placementType(), source.placementType());
  EXPECT_EQ(read.distance(), source.distance());
  EXPECT_EQ(read.param(), source.param());
  EXPECT_EQ(read.vertexIndex(), source.vertexIndex());
  EXPECT_EQ(read.coordinate(), source.coordinate());
  EXPECT_EQ(read.station(), source.station());
  EXPECT_EQ(read.offset(), source.offset());
  EXPECT_EQ(read.elevation(), source.elevation());
  EXPECT_EQ(read.elementIndex(), source.elementIndex());
  EXPECT_EQ(read.elementParam(), source.elementParam());
  EXPECT_EQ(read.startPoint(), source.startPoint());
  EXPECT_EQ(read.endPoint(), source.endPoint());
  EXPECT_EQ(read.startElevation(), source.startElevation());
  EXPECT_EQ(read.endElevation(), source.endElevation());
}

TEST_F(PlacementTest, EveryTypeSavesAndReloadsItsFields) {
  int type = -1;
  for (const RvStPlacement& source : placementEveryType()) {
    // The counter starts at -1 and is raised after the comparison, so each source is checked
    // against its position in the list.
    EXPECT_EQ(source.placementType(), type++);
    RvStPlacement read;
    ASSERT_EQ(readRecord(read, recordBytes(source, &db), &db), Acad::eOk);
    expectSamePlacement(read, source);
    if (source.placementType() != RvSt::kPlacementNone) { EXPECT_TRUE(read == source); }
  }
}

TEST_F(PlacementTest, TheWriterFilesOnlyTheFieldsOfTheType) {
  AcDbBinaryDwgFiler expected(AcDb::kFileFiler, &db);
  expected.writeUInt32(1);
  // 14 is the number of the curve station-offset type. Its fields follow in a fixed order:
  // station, offset, then the coordinate.
  expected.writeInt16(14);
  expected.writeDouble(55.5);
  expected.writeDouble(1.75);
  expected.writePoint2d(AcGePoint2d(7.25, 8.75));
  RvStPlacement placement = RvStPlacement::newCurveSO(55.5, 1.75, AcGePoint2d(7.25, 8.75), nullptr);
  placement.setElevation(3.0);  // not used by the type
  EXPECT_EQ(recordBytes(placement, &db), std::string(reinterpret_cast<const char*>(expected.data()), expected.size()));
}

TEST_F(PlacementTest, NewerOlderAndUnknownRecordsAreReadAsFiled) {
  const RvStPlacement before = RvStPlacement::newDistance(5.0, nullptr);
  // A newer version is refused with nothing read.
  AcDbBinaryDwgFiler newer(AcDb::kFileFiler, &db);
  // The fields after the version form a whole distance record, so a refusal can come from the
  // version alone. The status eMakeMeProxy sets this apart from a damaged record.
  newer.writeUInt32(2);
  newer.writeInt16(0);
  newer.writeDouble(1.0);
  RvStPlacement read = before;
  EXPECT_EQ(readRecord(read, std::string(reinterpret_cast<const char*>(newer.data()), newer.size()), &db),
            Acad::eMakeMeProxy);
  expectSamePlacement(read, before);
  // Version 0 holds nothing more.
  AcDbBinaryDwgFiler empty(AcDb::kFileFiler, &db);
  empty.writeUInt32(0);
  EXPECT_EQ(readRecord(read, std::string(reinterpret_cast<const char*>(empty.data()), empty.size()), &db), Acad::eOk);
  expectSamePlacement(read, before);
  // A type outside the list reads no fields and answers nothing.
  AcDbBinaryDwgFiler unknown(AcDb::kFileFiler, &db);
  unknown.writeUInt32(1);
  unknown.writeInt16(40);
  EXPECT_EQ(readRecord(read, std::string(reinterpret_cast<const char*>(unknown.data()), unknown.size()), &db),
            Acad::eOk);
  // The unknown number is kept as read and not turned into the no-value type, although its
  // location is answered the same way.
  EXPECT_EQ(static_cast<int>(read.placementType()), 40);
  expectPlanPoint(read.locationFromPlacement(AcDbObjectId::kNull), kPlaceNone, kPlaceNone);
  EXPECT_FALSE(read == read);
}

// A number that is no measure of a drawing (not finite, or beyond what a drawing means) is refused; the
// no-value marker is one.
TEST_F(PlacementTest, NumbersThatAreNoMeasuresAreRefused) {
  const RvStPlacement before = RvStPlacement::newDistance(5.0, nullptr);
  const double inf = std::numeric_limits<double>::infinity();
  // Station is the first field of the record and the y of the coordinate the last one. The second
  // row therefore fails after everything else has been read, which shows that earlier fields are
  // not kept from a refused record. 1e300 is finite but out of range, while -1e20 must pass.
  const struct {
    double station;
    double pointY;
    bool read;
  } rows[] = {{inf, 1.0, false},   {1.0, -inf, false}, {std::nan(""), 1.0, false},
              {1e300, 1.0, false}, {-1e20, 1.0, true}, {2.5, -1e20, true}};
  for (const auto& row : rows) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    filer.writeUInt32(1);
    filer.writeInt16(14);
    filer.writeDouble(row.station);
    filer.writeDouble(1.75);
    filer.writePoint2d(AcGePoint2d(7.25, row.pointY));
    RvStPlacement read = before;
    const Acad::ErrorStatus es =
        readRecord(read, std::string(reinterpret_cast<const char*>(filer.data()), filer.size()), &db);
    EXPECT_EQ(es == Acad::eOk, row.read) << row.station << " " << row.pointY;
    // The earlier value has another type, so a type stored ahead of the failed number would be
    // noticed as well.
    if (!row.read) expectSamePlacement(read, before);
  }
}

TEST_F(PlacementTest, DamagedRecordsLeaveThePlacement) {
  const RvStPlacement source = RvStPlacement::newTwoPoints(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6), 0.125, nullptr);
  const std::string valid = recordBytes(source, &db);
  const RvStPlacement before = RvStPlacement::newDistance(5.0, nullptr);
  // A shortened record has to fail at whatever point it ends, without leaving some of the
  // two-point fields in the distance placement.
  rvdamage::forEachPrefix(valid, [&](const std::string& bytes) {
    RvStPlacement read = before;
    EXPECT_NE(readRecord(read, bytes, &db), Acad::eOk);
    expectSamePlacement(read, before);
  });
  // A changed byte may still give a well-formed record, for example one with another param, so
  // success is allowed here and the old value is demanded only after a failure.
  rvdamage::forEachByteChange(valid, [&](const std::string& bytes) {
    RvStPlacement read = before;
    if (readRecord(read, bytes, &db) != Acad::eOk) expectSamePlacement(read, before);
  });
  rvdamage::writeSeed("label_records", "placement", valid);
}

}  // namespace
