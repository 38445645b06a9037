// The tangent segment: measures, the fixed-parameter setters under each lock, the area, the record.
#include <gtest/gtest.h>

#include <cmath>

#include "RvDbProfileEntityTangent.h"
#include "SegmentTestSupport.h"

namespace {

using Tangent = RvDbProfileEntityTangent;

// The tolerance absorbs the rounding of the square roots and divisions in the setters.
void expectTangentPoints(const Tangent& t, double s0, double e0, double s1, double e1) {
  EXPECT_NEAR(t.startStation(), s0, 1e-9);
  EXPECT_NEAR(t.startElevation(), e0, 1e-9);
  EXPECT_NEAR(t.endStation(), s1, 1e-9);
  EXPECT_NEAR(t.endElevation(), e1, 1e-9);
}

// The locks are taken as plain integers so that a test can also pass values outside the known
// ones, such as 7.
Tangent lockedTangent(AcGePoint2d start, AcGePoint2d end, int pointLock, int quantityLock) {
  Tangent t(start, end);
  t.setBlockType(static_cast<Adesk::UInt8>(pointLock));
  t.setBlockGradeType(static_cast<Adesk::UInt8>(quantityLock));
  return t;
}

TEST(TangentSegmentTest, MeasuresOfThreeFourFive) {
  const Tangent t(AcGePoint2d(0, 0), AcGePoint2d(3, 4));
  EXPECT_DOUBLE_EQ(t.lengthFull(), 5.0);
  EXPECT_DOUBLE_EQ(t.lengthProj(), 3.0);
  EXPECT_DOUBLE_EQ(t.grade(), 4.0 / 3.0);
  const Tangent back(AcGePoint2d(3, 4), AcGePoint2d(0, 0));
  // The run is taken without its sign: the rise 0 - 4 over the run 3 gives -4/3. A signed run of
  // -3 would give +4/3 in both directions.
  EXPECT_DOUBLE_EQ(back.grade(), -4.0 / 3.0);  // the grade follows the elevation change from start to end
  const Tangent point(AcGePoint2d(2, 2), AcGePoint2d(2, 2));
  EXPECT_EQ(point.lengthFull(), 0.0);
  EXPECT_EQ(point.lengthProj(), 0.0);
  // A segment of no length reports the grade 0 instead of dividing zero by zero.
  EXPECT_EQ(point.grade(), 0.0);
  EXPECT_EQ(t.profileEntityType(), RvDbProfileEntity::kTangent);
}

TEST(TangentSegmentTest, SetGradeTurnsAboutTheMiddleKeepingTheLength) {
  Tangent t(AcGePoint2d(0, 0), AcGePoint2d(3, 4));
  EXPECT_EQ(t.setGrade(0.0), 1);
  // The middle is (1.5, 2) and the length is 5, so a level segment reaches 2.5 to each side:
  // stations -1 and 4 at elevation 2.
  expectTangentPoints(t, -1.0, 2.0, 4.0, 2.0);
}

TEST(TangentSegmentTest, EndFixedLengthKeptStartStationMovesOnTheCircle) {
  Tangent t = lockedTangent(AcGePoint2d(0, 0), AcGePoint2d(3, 4), Tangent::kBlockEnd, Tangent::kBlockLength);
  // The end stays at (3, 4) and the length at 5. Station -1 makes the run 4, so the rise is
  // sqrt(25 - 16) = 3 and the start goes to elevation 4 - 3 = 1, below the end as before.
  EXPECT_TRUE(t.setStartStationByBlockType(-1.0));
  expectTangentPoints(t, -1.0, 1.0, 3.0, 4.0);
  // The bounds of the circle are not inside it.
  EXPECT_FALSE(t.setStartStationByBlockType(3.0 - 5.0));
  EXPECT_FALSE(t.setStartStationByBlockType(3.0 + 5.0));
  // The refused calls must leave the result of the last accepted one in place.
  expectTangentPoints(t, -1.0, 1.0, 3.0, 4.0);
}

// Which point and quantity locks let each point setter through, on (0,0)-(4,2) with the value 1.
TEST(TangentSegmentTest, LockRulesOfThePointSetters) {
  enum Setter { kStartStation, kStartElevation, kEndStation, kEndElevation };
  // For a refused setter the expected points are the original ones, so each row also checks that a
  // refusal changes nothing.
  struct Case {
    int pointLock, quantityLock;
    Setter setter;
    bool applied;
    double s0, e0, s1, e1;
  };
  // A setter is refused when its own point is locked, when the quantity it would change is locked,
  // or when either lock is unknown. With the middle locked at (2, 1) the other end mirrors the
  // move: start station 1 puts the end at 3. With the grade 0.5 locked the other coordinate
  // follows: start station 1 gives the elevation 2 - 0.5 * 3 = 0.5, and start elevation 1 gives
  // the station 4 - 1 / 0.5 = 2.
  const Case cases[] = {
      {Tangent::kBlockStart, Tangent::kBlockElevation, kStartStation, false, 0, 0, 4, 2},
      {Tangent::kBlockEnd, Tangent::kBlockElevation, kStartStation, true, 1, 0, 4, 2},
      {Tangent::kBlockMiddle, Tangent::kBlockElevation, kStartStation, true, 1, 0, 3, 2},
      {Tangent::kBlockEnd, Tangent::kBlockStation, kStartStation, false, 0, 0, 4, 2},
      {Tangent::kBlockEnd, Tangent::kBlockStation, kStartElevation, true, 0, 1, 4, 2},
      {Tangent::kBlockEnd, Tangent::kBlockElevation, kStartElevation, false, 0, 0, 4, 2},
      {Tangent::kBlockEnd, Tangent::kBlockGrade, kStartStation, true, 1, 0.5, 4, 2},
      {Tangent::kBlockEnd, Tangent::kBlockGrade, kStartElevation, true, 2, 1, 4, 2},
      {Tangent::kBlockEnd, Tangent::kBlockStation, kEndStation, false, 0, 0, 4, 2},
      {Tangent::kBlockEnd, Tangent::kBlockStation, kEndElevation, false, 0, 0, 4, 2},
      {Tangent::kBlockStart, Tangent::kBlockElevation, kEndStation, true, 0, 0, 1, 2},
      {Tangent::kBlockStart, Tangent::kBlockStation, kEndElevation, true, 0, 0, 4, 1},
      {Tangent::kBlockStart, Tangent::kBlockGrade, kEndStation, true, 0, 0, 1, 0.5},
      {Tangent::kBlockMiddle, Tangent::kBlockStation, kEndElevation, true, 0, 1, 4, 1},
      {7, Tangent::kBlockElevation, kStartStation, false, 0, 0, 4, 2},
      {7, Tangent::kBlockElevation, kEndStation, false, 0, 0, 4, 2},
      {Tangent::kBlockEnd, 4, kStartStation, false, 0, 0, 4, 2},
  };
  for (const Case& c : cases) {
    // Adds the row's locks and setter to any failure message, since all rows fail at the same
    // lines.
    SCOPED_TRACE(testing::Message() << "locks " << c.pointLock << "/" << c.quantityLock << " setter " << c.setter);
    Tangent t = lockedTangent(AcGePoint2d(0, 0), AcGePoint2d(4, 2), c.pointLock, c.quantityLock);
    bool applied = false;
    switch (c.setter) {
      case kStartStation: applied = t.setStartStationByBlockType(1.0); break;
      case kStartElevation: applied = t.setStartElevationByBlockType(1.0); break;
      case kEndStation: applied = t.setEndStationByBlockType(1.0); break;
      case kEndElevation: applied = t.setEndElevationByBlockType(1.0); break;
    }
    EXPECT_EQ(applied, c.applied);
    expectTangentPoints(t, c.s0, c.e0, c.s1, c.e1);
  }
}

TEST(TangentSegmentTest, LengthKeptMovesStayOnTheirSide) {
  // Start fixed at the middle radius 2.5: the end keeps below or above as it was.
  Tangent down = lockedTangent(AcGePoint2d(0, 4), AcGePoint2d(3, 0), Tangent::kBlockStart, Tangent::kBlockLength);
  EXPECT_TRUE(down.setEndStationByBlockType(4.0));
  // Station 4 leaves a height of sqrt(25 - 16) = 3. The circle offers the elevations 7 and 1, and
  // 1 is taken because the end was below the start.
  expectTangentPoints(down, 0, 4, 4, 1);
  Tangent elevations = lockedTangent(AcGePoint2d(0, 0), AcGePoint2d(3, 4), Tangent::kBlockStart, Tangent::kBlockLength);
  EXPECT_TRUE(elevations.setEndElevationByBlockType(3.0));
  // Elevation 3 leaves a run of sqrt(25 - 9) = 4. The end was to the right of the start, so its
  // station becomes 4 and not -4.
  expectTangentPoints(elevations, 0, 0, 4, 3);
}

TEST(TangentSegmentTest, ProjectionAndLengthSetters) {
  Tangent level = lockedTangent(AcGePoint2d(0, 0), AcGePoint2d(3, 4), Tangent::kBlockStart, Tangent::kBlockLength);
  // A projection equal to the whole length is accepted and leaves no rise, unlike the station
  // setters, which refuse the bounds of the circle. A projection of 5.5 can't fit into the length
  // 5.
  EXPECT_TRUE(level.setLengthProjectionByBlockType(5.0));
  expectTangentPoints(level, 0, 0, 5, 0);
  EXPECT_FALSE(level.setLengthProjectionByBlockType(5.5));
  Tangent rise = lockedTangent(AcGePoint2d(0, 0), AcGePoint2d(3, 4), Tangent::kBlockStart, Tangent::kBlockElevation);
  EXPECT_TRUE(rise.setLengthProjectionByBlockType(6.0));
  expectTangentPoints(rise, 0, 0, 6, 4);
  Tangent same = lockedTangent(AcGePoint2d(0, 0), AcGePoint2d(3, 4), Tangent::kBlockStart, Tangent::kBlockGrade);
  EXPECT_TRUE(same.setLengthProjectionByBlockType(6.0));
  // The grade 4/3 over the run 6 gives the elevation 8, so the length is now 10. The whole length
  // 5 then halves both measures, back to (3, 4).
  expectTangentPoints(same, 0, 0, 6, 8);
  EXPECT_TRUE(same.setLengthWholeByBlockType(5.0));
  expectTangentPoints(same, 0, 0, 3, 4);
  Tangent stations = lockedTangent(AcGePoint2d(0, 0), AcGePoint2d(3, 4), Tangent::kBlockStart, Tangent::kBlockStation);
  // The run is locked at 3, so no segment can be as short as 2.
  EXPECT_FALSE(stations.setLengthWholeByBlockType(2.0));
  // The length sqrt(9 + 64) with the run 3 gives the rise 8.
  EXPECT_TRUE(stations.setLengthWholeByBlockType(std::sqrt(9.0 + 16.0 * 4)));
  expectTangentPoints(stations, 0, 0, 3, 8);
  // The projection is the very quantity that the station lock holds.
  EXPECT_FALSE(stations.setLengthProjectionByBlockType(1.0));
}

TEST(TangentSegmentTest, GradeSetterReportsOnlyAChange) {
  Tangent grade = lockedTangent(AcGePoint2d(0, 0), AcGePoint2d(4, 2), Tangent::kBlockStart, Tangent::kBlockGrade);
  // The grade itself is locked, so the setter has nothing it may change.
  EXPECT_FALSE(grade.setGradeByBlockType(0.1));
  expectTangentPoints(grade, 0, 0, 4, 2);
  Tangent stations = lockedTangent(AcGePoint2d(0, 0), AcGePoint2d(4, 2), Tangent::kBlockStart, Tangent::kBlockStation);
  EXPECT_TRUE(stations.setGradeByBlockType(0.25));
  // The run 4 is kept, so the grade 0.25 gives the rise 1.
  expectTangentPoints(stations, 0, 0, 4, 1);
  EXPECT_FALSE(stations.setGradeByBlockType(0.25));  // already that grade
  Tangent elevations =
      lockedTangent(AcGePoint2d(0, 0), AcGePoint2d(4, 2), Tangent::kBlockStart, Tangent::kBlockElevation);
  EXPECT_TRUE(elevations.setGradeByBlockType(0.25));
  // The rise 2 is kept, so the grade 0.25 needs the run 2 / 0.25 = 8.
  expectTangentPoints(elevations, 0, 0, 8, 2);
  // A level grade with the rise kept has no run: refused, unchanged.
  EXPECT_FALSE(elevations.setGradeByBlockType(0.0));
  expectTangentPoints(elevations, 0, 0, 8, 2);
  Tangent length = lockedTangent(AcGePoint2d(0, 0), AcGePoint2d(3, 4), Tangent::kBlockStart, Tangent::kBlockLength);
  EXPECT_TRUE(length.setGradeByBlockType(0.0));
  expectTangentPoints(length, 0, 0, 5, 0);
  Tangent unknown = lockedTangent(AcGePoint2d(0, 0), AcGePoint2d(4, 2), 7, Tangent::kBlockStation);
  // With an unknown point lock no end is moved, so the grade stays the same and no change is
  // reported.
  EXPECT_FALSE(unknown.setGradeByBlockType(0.5));
  expectTangentPoints(unknown, 0, 0, 4, 2);
}

TEST(TangentSegmentTest, SettersWithoutAFiniteAnswerRefuse) {
  // A segment without run cannot keep its grade while its station changes, nor a level one its grade
  // while its elevation changes; a segment of no length has no direction to keep.
  Tangent vertical = lockedTangent(AcGePoint2d(1, 0), AcGePoint2d(1, 3), Tangent::kBlockEnd, Tangent::kBlockGrade);
  EXPECT_FALSE(vertical.setStartStationByBlockType(2.0));
  Tangent level = lockedTangent(AcGePoint2d(0, 1), AcGePoint2d(3, 1), Tangent::kBlockEnd, Tangent::kBlockGrade);
  EXPECT_FALSE(level.setStartElevationByBlockType(2.0));
  EXPECT_FALSE(vertical.setLengthProjectionByBlockType(2.0));
  Tangent point = lockedTangent(AcGePoint2d(1, 1), AcGePoint2d(1, 1), Tangent::kBlockStart, Tangent::kBlockGrade);
  EXPECT_FALSE(point.setLengthWholeByBlockType(2.0));
  // The run is locked at zero, and no change of elevation can give a vertical segment the grade
  // 0.1.
  Tangent run = lockedTangent(AcGePoint2d(1, 0), AcGePoint2d(1, 3), Tangent::kBlockStart, Tangent::kBlockStation);
  EXPECT_FALSE(run.setGradeByBlockType(0.1));
  // Checks the points after all the refusals, so a setter that writes a non-finite coordinate
  // before it refuses is caught.
  expectTangentPoints(vertical, 1, 0, 1, 3);
  expectTangentPoints(level, 0, 1, 3, 1);
  expectTangentPoints(point, 1, 1, 1, 1);
}

TEST(TangentSegmentTest, AreaIsTwoTrianglesAcrossTheAxisInBothDirections) {
  // The line crosses the axis at station 1. The triangles on its two sides are 0.5 * 1 * 1 and 0.5
  // * 3 * 3, and they add up to 5 because the part below the axis counts as positive.
  const Tangent forward(AcGePoint2d(0, -1), AcGePoint2d(4, 3));
  const Tangent backward(AcGePoint2d(4, 3), AcGePoint2d(0, -1));
  for (const Tangent* t : {&forward, &backward}) {
    EXPECT_DOUBLE_EQ(t->areaAt(0, 4, 0), 5.0);
    EXPECT_DOUBLE_EQ(t->areaAt(4, 0, 0), 5.0);
    // Stations beyond the ends add nothing, so a range wider than the segment gives the same 5.
    EXPECT_DOUBLE_EQ(t->areaAt(-10, 10, 0), 5.0);
    EXPECT_DOUBLE_EQ(t->areaAt(2, 4, 0), 0.5 * 2 * (1 + 3));  // trapezoid of heights 1 and 3
    EXPECT_DOUBLE_EQ(t->areaAt(0, 4, 1), 0.5 * 4 * (0 + 4));  // raised by 1: one triangle
    EXPECT_EQ(t->areaAt(2, 2, 0), 0.0);
    EXPECT_EQ(t->areaAt(5, 9, 0), 0.0);
  }
}

TEST(TangentSegmentTest, PointByStationAndIsOn) {
  const Tangent t(AcGePoint2d(0, 0), AcGePoint2d(4, 2));
  AcGePoint2d p(99, 99);
  EXPECT_EQ(t.pointByStation(2, p), Acad::eOk);
  EXPECT_EQ(p, AcGePoint2d(2, 1));
  AcGePoint2d untouched(99, 99);
  // Station 5 is past the end at 4: the call reports an error and leaves the output point as the
  // caller set it.
  EXPECT_EQ(t.pointByStation(5, untouched), Acad::eInvalidInput);
  EXPECT_EQ(untouched, AcGePoint2d(99, 99));
  EXPECT_EQ(t.isOn(AcGePoint2d(2, 1), 0), 1);
  // The point (6, 3) is on the line but beyond the end. It counts only when the second argument is
  // 1, which extends the segment along its line.
  EXPECT_EQ(t.isOn(AcGePoint2d(6, 3), 0), 0);
  EXPECT_EQ(t.isOn(AcGePoint2d(6, 3), 1), 1);
  // The extension doesn't loosen the test across the line: at station 2 the elevation is 1, not 2.
  EXPECT_EQ(t.isOn(AcGePoint2d(2, 2), 1), 0);
}

TEST(TangentSegmentTest, FlipAndCopies) {
  Tangent t = lockedTangent(AcGePoint2d(0, 0), AcGePoint2d(4, 2), Tangent::kBlockEnd, Tangent::kBlockGrade);
  t.setIndexPVI(4);
  // Only the points change places. The locks keep their values, so the end lock now holds the
  // point that used to be the start.
  t.flip();
  expectTangentPoints(t, 4, 2, 0, 0);
  const Tangent copy(t);
  expectTangentPoints(copy, 4, 2, 0, 0);
  EXPECT_EQ(copy.blockType(), Tangent::kBlockEnd);
  EXPECT_EQ(copy.blockGradeType(), Tangent::kBlockGrade);
  // A copy takes over the index, although a saved record leaves it out.
  EXPECT_EQ(copy.indexPVI(), 4);
}

}  // namespace

namespace {

TEST(TangentSegmentMoreTest, AnUnknownPointLockMovesNothing) {
  Tangent t = lockedTangent(AcGePoint2d(0, 0), AcGePoint2d(3, 4), 7, Tangent::kBlockGrade);
  EXPECT_EQ(t.blockType(), 7);
  // With an unknown point lock the two length setters return true although neither end moves, so
  // their result doesn't prove a change. The point setters return false in the same state.
  EXPECT_TRUE(t.setLengthProjectionByBlockType(6.0));
  EXPECT_TRUE(t.setLengthWholeByBlockType(10.0));
  expectTangentPoints(t, 0, 0, 3, 4);
  // All four calls run while the list is being built, before the first check, so the single
  // comparison after the loop covers them together.
  for (const bool applied : {t.setStartStationByBlockType(1), t.setStartElevationByBlockType(1),
                             t.setEndStationByBlockType(1), t.setEndElevationByBlockType(1)}) {
    EXPECT_FALSE(applied);
  }
  expectTangentPoints(t, 0, 0, 3, 4);
}

}  // namespace
