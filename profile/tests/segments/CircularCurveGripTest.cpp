// The grips of the circular curve in a view that maps station s and elevation y to the drawing point
// (0.5·s, 5·y). The crest of the tests lies on the circle about (400, −40) with radius 50 from
// (370, 0) to (430, 0), clockwise, its summit (400, 10) on the arc; its grades are +0.75 and −0.75.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "RvDbProfileEntityCurveCircular.h"
#include "RvDbProfileView.h"
#include "SegmentTestSupport.h"
#include "acutads.h"
#include "dbdim.h"
#include "rvgripedit.h"

namespace {

using CcGrip = RvDbProfileEntityCurveCircular;

// Grip order of the curve.
enum CcGripIndex {
  kCcStart,
  kCcEnd,
  kCcMove,
  kCcCurvature,
  kCcRadius,
  kCcStartAlong,
  kCcStartGrade,
  kCcEndAlong,
  kCcEndGrade,
  kCcExtremum
};

class CircularGripTest : public rvpfsegtest::SegmentDrawingTest {
protected:
  AcDbObjectId crestId() {
    return addSegment(new CcGrip(AcGePoint2d(400, -40), 50.0, std::atan2(0.8, -0.6), std::atan2(0.8, 0.6), 1));
  }
  struct Snapshot {
    AcGePoint2d start, end, centre;
    double length = 0;
  };
  Snapshot snapshotOf(const AcDbObjectId& id) {
    CcGrip* curve = nullptr;
    Snapshot shot;
    EXPECT_EQ(acdbOpenObject(curve, id, AcDb::kForRead), Acad::eOk);
    if (curve == nullptr) return shot;
    shot = {curve->startStationElevation(), curve->endStationElevation(), curve->centerStationElevation(),
            curve->lengthFull()};
    curve->close();
    return shot;
  }
  void expectUnchanged(const AcDbObjectId& id) {
    const Snapshot shot = snapshotOf(id);
    EXPECT_TRUE(shot.start.isEqualTo(AcGePoint2d(370, 0))) << shot.start.x << " " << shot.start.y;
    EXPECT_TRUE(shot.end.isEqualTo(AcGePoint2d(430, 0))) << shot.end.x << " " << shot.end.y;
    EXPECT_TRUE(shot.centre.isEqualTo(AcGePoint2d(400, -40))) << shot.centre.x << " " << shot.centre.y;
  }
  void releaseGripAt(const AcDbObjectId& id, int grip, const AcGePoint3d& to) {
    RvGripEdit edit(id);
    ASSERT_EQ(edit.select(), Acad::eOk);
    ASSERT_EQ(edit.hot(grip), AcDbGripOperations::eOk);
    ASSERT_EQ(edit.release(to), Acad::eOk);
  }
  // Makes the grip hot, drags it when asked and types the value; what the host prompt showed.
  std::string typeInto(const AcDbObjectId& id, int grip, double value, const AcGePoint3d* dragTo = nullptr) {
    std::ostringstream prompt;
    acutSetPrintStream(&prompt);
    RvGripEdit edit(id);
    EXPECT_EQ(edit.select(), Acad::eOk);
    EXPECT_EQ(edit.hot(grip), AcDbGripOperations::eOk);
    if (dragTo != nullptr) { EXPECT_EQ(edit.drag(*dragTo), Acad::eOk); }
    EXPECT_EQ(edit.typeValue(value), Acad::eOk);
    edit.end();
    acutSetPrintStream(nullptr);
    return prompt.str();
  }
};

TEST_F(CircularGripTest, TenGripsWithTheSummitOnTheArc) {
  const AcDbObjectId id = crestId();
  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  ASSERT_EQ(edit.grips().length(), 10);
  // Handle unit: one hundredth of the view height 100. The start tangent points back along
  // (−0.8, −0.6), drawn as (−0.4, −3); the radius handle points up from the middle point.
  const AcGeVector3d back = AcGeVector3d(-0.4, -3.0, 0).normal();
  const AcGeVector3d on = AcGeVector3d(0.4, -3.0, 0).normal();
  const struct {
    int grip;
    AcGePoint3d point;
    const char16_t* tip;
  } expected[] = {
      {kCcStart, AcGePoint3d(185, 0, 0), u"Изменить положение начальной точки дуги"},
      {kCcEnd, AcGePoint3d(215, 0, 0), u"Изменить положение конечной точки дуги"},
      {kCcMove, AcGePoint3d(200, 0, 0), u"Переместить дугу"},
      {kCcCurvature, AcGePoint3d(200, 50, 0), u"Изменить кривизну дуги"},
      {kCcRadius, AcGePoint3d(200, 52, 0), u"Изменить радиус дуги"},
      {kCcStartAlong, AcGePoint3d(185, 0, 0) + back * 2, u"Перемещение начальной точки по дуге"},
      {kCcStartGrade, AcGePoint3d(185, 0, 0) + back * 6, u"Изменить уклон в начальной точке дуги"},
      {kCcEndAlong, AcGePoint3d(215, 0, 0) + on * 2, u"Перемещение конечной точки по дуге"},
      {kCcEndGrade, AcGePoint3d(215, 0, 0) + on * 6, u"Изменить уклон в конечной дуги"},
      {kCcExtremum, AcGePoint3d(200, 50, 0), u"Экстремум дуги"},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.grip);
    EXPECT_TRUE(edit.grips()[e.grip]->gripPoint().isEqualTo(e.point))
        << edit.grips()[e.grip]->gripPoint().x << " " << edit.grips()[e.grip]->gripPoint().y;
    ASSERT_EQ(edit.hover(e.grip), Acad::eOk);
    EXPECT_EQ(edit.toolTip(), e.tip);
  }
}

TEST_F(CircularGripTest, NineGripsWhenTheSummitLiesOffTheArc) {
  // From (370, 0) clockwise to the angle 100°: the summit at 90° is not reached.
  const double deg = 3.14159265358979323846 / 180;
  const AcDbObjectId id = addSegment(new CcGrip(AcGePoint2d(400, -40), 50.0, std::atan2(0.8, -0.6), 100 * deg, 1));
  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  EXPECT_EQ(edit.grips().length(), 9);
}

TEST_F(CircularGripTest, DragsOntoAnotherPointOrOutOfTheHalfCircleChangeNothing) {
  const struct {
    const char* name;
    int grip;
    AcGePoint3d to;
  } cases[] = {
      {"start onto the end", kCcStart, AcGePoint3d(215, 0, 0)},
      {"start onto the middle", kCcStart, AcGePoint3d(200, 50, 0)},
      {"end onto the start", kCcEnd, AcGePoint3d(185, 0, 0)},
      {"curvature onto the start", kCcCurvature, AcGePoint3d(185, 0, 0)},
      // Along the circle past its leftmost point: the arc would leave its upper half.
      {"start along below the centre", kCcStartAlong, AcGePoint3d(170, -300, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const AcDbObjectId id = crestId();
    releaseGripAt(id, c.grip, c.to);
    expectUnchanged(id);
  }
}

TEST_F(CircularGripTest, DragsByKind) {
  {
    // The move handle by 10 stations and 1 m.
    const AcDbObjectId id = crestId();
    releaseGripAt(id, kCcMove, AcGePoint3d(205, 5, 0));
    const Snapshot shot = snapshotOf(id);
    EXPECT_TRUE(shot.start.isEqualTo(AcGePoint2d(380, 1)));
    EXPECT_TRUE(shot.centre.isEqualTo(AcGePoint2d(410, -39)));
  }
  {
    // The start grade handle to 20 stations back and 1 m down: grade 0.05, both ends stay, and the
    // circle through them is symmetric about station 400.
    const AcDbObjectId id = crestId();
    releaseGripAt(id, kCcStartGrade, AcGePoint3d(175, -5, 0));
    CcGrip* curve = nullptr;
    ASSERT_EQ(acdbOpenObject(curve, id, AcDb::kForRead), Acad::eOk);
    EXPECT_NEAR(curve->startGrade(), 0.05, 1e-9);
    EXPECT_NEAR(curve->endGrade(), -0.05, 1e-9);
    EXPECT_TRUE(curve->startStationElevation().isEqualTo(AcGePoint2d(370, 0)));
    EXPECT_TRUE(curve->endStationElevation().isEqualTo(AcGePoint2d(430, 0)));
    // The centre lies on the normal at the start: 30 stations over, 30/0.05 down.
    EXPECT_NEAR(curve->centerStationElevation().x, 400, 1e-6);
    EXPECT_NEAR(curve->centerStationElevation().y, -600, 1e-6);
    curve->close();
  }
  {
    // The radius handle up by 2 m: the radius becomes 52 about the same centre and stations.
    const AcDbObjectId id = crestId();
    releaseGripAt(id, kCcRadius, AcGePoint3d(200, 62, 0));
    const Snapshot shot = snapshotOf(id);
    const double rise = std::sqrt(52.0 * 52.0 - 30.0 * 30.0);
    EXPECT_TRUE(shot.centre.isEqualTo(AcGePoint2d(400, -40)));
    EXPECT_TRUE(shot.start.isEqualTo(AcGePoint2d(370, -40 + rise)));
    EXPECT_TRUE(shot.end.isEqualTo(AcGePoint2d(430, -40 + rise)));
  }
  {
    // The end point up by 2 m: the arc through the start, the old middle (400, 10) and (430, 2).
    const AcDbObjectId id = crestId();
    releaseGripAt(id, kCcEnd, AcGePoint3d(215, 10, 0));
    const Snapshot shot = snapshotOf(id);
    EXPECT_TRUE(shot.end.isEqualTo(AcGePoint2d(430, 2)));
    const double r = shot.centre.distanceTo(AcGePoint2d(370, 0));
    EXPECT_NEAR(shot.centre.distanceTo(AcGePoint2d(430, 2)), r, 1e-9);
    EXPECT_NEAR(shot.centre.distanceTo(AcGePoint2d(400, 10)), r, 1e-9);
  }
}

TEST_F(CircularGripTest, TypedRadiusKeepsTheCentreAndBothStations) {
  const AcDbObjectId id = crestId();
  EXPECT_EQ(typeInto(id, kCcRadius, 60), "");
  const Snapshot shot = snapshotOf(id);
  const double rise = std::sqrt(60.0 * 60.0 - 30.0 * 30.0);
  EXPECT_TRUE(shot.centre.isEqualTo(AcGePoint2d(400, -40)));
  EXPECT_TRUE(shot.start.isEqualTo(AcGePoint2d(370, -40 + rise)));
  EXPECT_TRUE(shot.end.isEqualTo(AcGePoint2d(430, -40 + rise)));
}

TEST_F(CircularGripTest, TypedRadiusBelowTheHalfChordIsRefusedWithAMessage) {
  const AcDbObjectId id = crestId();
  EXPECT_EQ(typeInto(id, kCcRadius, 25), "\nНедопустимое значение радиуса!");
  expectUnchanged(id);
  // A value that does not read changes nothing and says nothing.
  EXPECT_EQ(typeInto(id, kCcRadius, std::numeric_limits<double>::quiet_NaN()), "");
  expectUnchanged(id);
}

TEST_F(CircularGripTest, TypedArcLengthsOnTheStartSlideKeepTheEnd) {
  const double length0 = 50.0 * (std::atan2(0.8, -0.6) - std::atan2(0.8, 0.6));
  for (const double change : {10.0, -10.0}) {
    SCOPED_TRACE(change);
    const AcDbObjectId id = crestId();
    typeInto(id, kCcStartAlong, change);
    const Snapshot shot = snapshotOf(id);
    EXPECT_NEAR(shot.length, length0 + change, 1e-9);
    EXPECT_TRUE(shot.end.isEqualTo(AcGePoint2d(430, 0)));
    EXPECT_NEAR(shot.centre.distanceTo(shot.start), 50.0, 1e-9);
  }
  // Past the leftmost point of the circle the arc would leave its half: nothing changes.
  const AcDbObjectId id = crestId();
  typeInto(id, kCcStartAlong, 60);
  expectUnchanged(id);
}

TEST_F(CircularGripTest, TypedGradeAndMove) {
  const AcDbObjectId graded = crestId();
  typeInto(graded, kCcStartGrade, 0.1);  // a drawing without settings reads the number as it is
  CcGrip* curve = nullptr;
  ASSERT_EQ(acdbOpenObject(curve, graded, AcDb::kForRead), Acad::eOk);
  EXPECT_NEAR(curve->startGrade(), 0.1, 1e-9);
  EXPECT_NEAR(curve->endGrade(), -0.1, 1e-9);
  EXPECT_TRUE(curve->endStationElevation().isEqualTo(AcGePoint2d(430, 0)));
  curve->close();
  // The move handle dragged along the stations, then 30 typed: the arc moves 30 stations.
  const AcDbObjectId moved = crestId();
  const AcGePoint3d along(210, 0, 0);
  typeInto(moved, kCcMove, 30, &along);
  const Snapshot shot = snapshotOf(moved);
  EXPECT_TRUE(shot.start.isEqualTo(AcGePoint2d(400, 0)));
  EXPECT_TRUE(shot.centre.isEqualTo(AcGePoint2d(430, -40)));
}

TEST_F(CircularGripTest, DimensionsFollowTheGrip) {
  const AcDbObjectId id = crestId();
  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  ASSERT_EQ(edit.hover(kCcStart), Acad::eOk);
  ASSERT_EQ(edit.dimensions().length(), 1);
  auto* radius = AcDbAlignedDimension::cast(edit.dimensions()[0]->dimension());
  ASSERT_NE(radius, nullptr);
  EXPECT_TRUE(radius->xLine1Point().isEqualTo(AcGePoint3d(200, -200, 0)));  // the centre
  EXPECT_TRUE(radius->xLine2Point().isEqualTo(AcGePoint3d(185, 0, 0)));
  ASSERT_EQ(edit.hot(kCcEnd), AcDbGripOperations::eOk);
  ASSERT_EQ(edit.dimensions().length(), 1);
  // While the end is dragged up 2 m, its dimension runs from the centre to the dragged end.
  ASSERT_EQ(edit.drag(AcGePoint3d(215, 10, 0)), Acad::eOk);
  auto* dragged = AcDbAlignedDimension::cast(edit.dimensions()[0]->dimension());
  ASSERT_NE(dragged, nullptr);
  EXPECT_TRUE(dragged->xLine2Point().isEqualTo(AcGePoint3d(215, 10, 0)));
  EXPECT_FALSE(dragged->xLine1Point().isEqualTo(AcGePoint3d(200, -200, 0))) << "the centre of the dragged arc";
}

TEST_F(CircularGripTest, DraggingTwoGripsAtOnceHidesTheirDimensions) {
  const AcDbObjectId id = crestId();
  AcDbGripDataPtrArray grips;
  CcGrip* curve = nullptr;
  ASSERT_EQ(acdbOpenObject(curve, id, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(curve->getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
  curve->close();
  AcDbDimDataPtrArray shown;
  AcDbVoidPtrArray records;
  for (int grip : {kCcStart, kCcEnd}) {
    CcGrip::dim_gripDimensionFunc(grips[grip], id, 1.0, shown);
    records.append(grips[grip]->appData());
  }
  ASSERT_EQ(shown.length(), 2);
  ASSERT_EQ(acdbOpenObject(curve, id, AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(curve->moveGripPointsAt(records, AcGeVector3d(0, 5, 0), 0), Acad::eOk);
  // Both ends up by 1 m with the middle kept.
  EXPECT_TRUE(curve->startStationElevation().isEqualTo(AcGePoint2d(370, 1)));
  EXPECT_TRUE(curve->endStationElevation().isEqualTo(AcGePoint2d(430, 1)));
  curve->gripStatus(AcDb::kGripsToBeDeleted);
  curve->close();
  for (AcDbDimData* data : shown) {
    EXPECT_TRUE(data->isDimInvisible());
    delete data->dimension();
    delete data;
  }
  for (AcDbGripData* grip : grips) delete grip;
}

TEST_F(CircularGripTest, AFaultedViewOffersNoGrips) { expectNoGripsInFaultedView(crestId()); }

}  // namespace
