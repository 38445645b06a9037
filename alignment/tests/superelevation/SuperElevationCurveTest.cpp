// A superelevation curve: its defaults, the ordered list of critical stations, the default and the
// interpolated cross-sections, its default name and its record.
#include <gtest/gtest.h>

#include "../AlignmentTestSupport.h"
#include "SuperElevationTestSupport.h"

namespace {

using SeStation = RvRsSuperElevationCriticalStation;

// The station has no curve, so the value given is stored unchanged. One argument sets both a grade
// and a width of 10 + grade, which lets a test follow two different fields through an
// interpolation.
SeStation stationAt(double at, SeStation::StationType type, double grade = 0.0) {
  SeStation s;
  s.setStationType(type);
  s.setStation(at);
  s.setGradeLaneOutsideLeft(grade);
  s.setWidthLaneOutsideRight(10 + grade);
  return s;
}

TEST(SuperElevationCurveRecord, NewCurveHasTheDefaultParameters) {
  const RvRsSuperElevationCurve curve;
  // -1 stands for no plan curve. Without one, the direction and both end stations answer 0.
  EXPECT_EQ(curve.alignCurveNumber(), -1);
  EXPECT_EQ(curve.curve(), nullptr);
  EXPECT_EQ(curve.direction(), 0);
  EXPECT_EQ(curve.stationStart(), 0);
  EXPECT_EQ(curve.stationEnd(), 0);
  EXPECT_EQ(curve.laneLeftCount(), 2);
  EXPECT_EQ(curve.laneRightCount(), 2);
  for (double width : {curve.laneLeftNormalWidth(), curve.laneRightNormalWidth(), curve.shoulderLeftNormalWidth(),
                       curve.shoulderRightNormalWidth()})
    EXPECT_EQ(width, 5.0);
  EXPECT_EQ(curve.laneLeftNormalGrade(), 0.02);
  EXPECT_EQ(curve.laneRightNormalGrade(), 0.02);
  EXPECT_EQ(curve.shoulderLeftNormalGrade(), 0.04);
  EXPECT_EQ(curve.shoulderRightNormalGrade(), 0.04);
  EXPECT_EQ(curve.startUserLength(), 10.0);
  EXPECT_EQ(curve.endUserLength(), 10.0);
  EXPECT_EQ(curve.isCalculated(), 0);
  EXPECT_EQ(curve.prev(), nullptr);
  EXPECT_EQ(curve.next(), nullptr);
}

// The default section turns the normal parameters into signed values: grades are negated, and a
// lane width is the width of one lane times the lane count. On the left that is 3 * 5 = 15, on the
// right 2 * 5 = 10. Shoulder widths are taken as they are.
TEST(SuperElevationCurveRecord, DefaultStationHoldsTheNormalSection) {
  RvRsSuperElevationCurve curve;
  curve.setLaneLeftCount(3);
  curve.setLaneRightNormalGrade(0.025);
  curve.setShoulderLeftNormalWidth(2.5);
  const SeStation s = curve.createDefaultCriticalStation();
  EXPECT_EQ(s.stationType(), SeStation::kPlain);
  EXPECT_EQ(s.superElevationCurve(), &curve);
  EXPECT_EQ(s.gradeLaneInsideLeft(), -0.02);
  EXPECT_EQ(s.gradeLaneOutsideRight(), -0.025);
  EXPECT_EQ(s.gradeShoulderOutsideLeft(), -0.04);
  EXPECT_EQ(s.widthLaneInsideLeft(), 15.0);
  EXPECT_EQ(s.widthLaneOutsideLeft(), 15.0);
  EXPECT_EQ(s.widthLaneInsideRight(), 10.0);
  EXPECT_EQ(s.widthShoulderInsideLeft(), 2.5);
  EXPECT_EQ(s.widthShoulderOutsideRight(), 5.0);
}

TEST(SuperElevationCurveRecord, AppendKeepsStationOrderAndOneStationPerCode) {
  RvRsSuperElevationCurve curve;
  // append returns the index where the station landed. The second runoff start, at 60, replaces
  // the one at 50, so after 20 it gets index 1. User starts are exempt from one station per code:
  // 30 and 40 both stay, at indexes 1 and 2.
  EXPECT_EQ(curve.append(stationAt(50, SeStation::kRunoffStart)), 0);
  EXPECT_EQ(curve.append(stationAt(20, SeStation::kOuterShoulderStart)), 0);
  EXPECT_EQ(curve.append(stationAt(60, SeStation::kRunoffStart)), 1);
  EXPECT_EQ(curve.append(stationAt(30, SeStation::kUserStart)), 1);
  EXPECT_EQ(curve.append(stationAt(40, SeStation::kUserStart)), 2);
  EXPECT_EQ(curve.append(stationAt(90, SeStation::kFromEnd)), 4);
  EXPECT_EQ(curve.append(stationAt(120, SeStation::kFullEnd)), 5);
  // A station at exactly the station of another overwrites it, code included.
  EXPECT_EQ(curve.append(stationAt(40, SeStation::kLevelCrownStart)), 2);
  // Pairs of code and station. The user start at 40 now has code 4, while the one at 30 keeps code
  // 10.
  const std::vector<std::pair<int, double>> expected = {{2, 20}, {10, 30}, {4, 40}, {3, 60}, {100, 90}, {101, 120}};
  EXPECT_EQ(rvsetest::stationList(curve), expected);
  EXPECT_EQ(curve.findCriticalStationByType(SeStation::kRunoffStart), 3);
  EXPECT_EQ(curve.findCriticalStationByStation(90), 4);
  // The search by station answers -1 when no station lies there; it does not settle for the
  // nearest, here 90.
  EXPECT_EQ(curve.findCriticalStationByStation(91), -1);
  // The argument is a station, not an index: 30 removes the user start at 30, and 31, where
  // nothing lies, changes nothing.
  curve.removeAt(30);
  EXPECT_EQ(curve.count(), 5);
  curve.removeAt(31);
  EXPECT_EQ(curve.count(), 5);
  // stationAt makes stations without a curve; append links them to the list's owner.
  EXPECT_EQ(curve.at(0).superElevationCurve(), &curve);
}

TEST(SuperElevationCurveRecord, RemovingBothEndsLeavesTheStationsOfCode100) {
  // The using declarations make the two removal methods callable from the test. The first removal
  // takes code 3, the second code 101, and code 100 belongs to neither end.
  struct Probe : RvRsSuperElevationCurve {
    using RvRsSuperElevationCurve::removeStationsOnEnd;
    using RvRsSuperElevationCurve::removeStationsOnStart;
  } curve;
  curve.append(stationAt(10, SeStation::kRunoffStart));
  curve.append(stationAt(20, SeStation::kFromEnd));
  curve.append(stationAt(30, SeStation::kFullEnd));
  curve.removeStationsOnStart();
  EXPECT_EQ(curve.count(), 2);
  curve.removeStationsOnEnd();
  ASSERT_EQ(curve.count(), 1);
  EXPECT_EQ(curve.at(0).stationType(), SeStation::kFromEnd);
}

// Only the grades and widths are interpolated. The caller's station keeps its own type and smooth
// curve length, except at the first station of the list, which is copied whole.
TEST(SuperElevationCurveRecord, InterpolationIsLinearBetweenNeighbours) {
  RvRsSuperElevationCurve curve;
  curve.append(stationAt(100, SeStation::kRunoffStart, 0.0));
  curve.append(stationAt(140, SeStation::kLevelCrownStart, 0.04));
  curve.append(stationAt(200, SeStation::kFullStart, 0.10));
  SeStation out;
  out.setStationType(SeStation::kWideningInnerStart);
  out.setSmoothCurveLength(7);
  ASSERT_EQ(curve.createInterpolatedCriticalStation(110, out), 1);
  // 110 lies 10 of the 40 units from 100 to 140, so the grade is 0.04 * 10 / 40 = 0.01 and the
  // width 10 + 0.01. For 170 below it is 0.04 + 0.06 * 30 / 60 = 0.07.
  EXPECT_NEAR(out.gradeLaneOutsideLeft(), 0.04 * 10 / 40, 1e-12);
  EXPECT_NEAR(out.widthLaneOutsideRight(), 10.01, 1e-12);
  EXPECT_EQ(out.stationType(), SeStation::kWideningInnerStart);
  EXPECT_EQ(out.smoothCurveLength(), 7);
  EXPECT_EQ(out.station(), 110);
  ASSERT_EQ(curve.createInterpolatedCriticalStation(170, out), 1);
  EXPECT_NEAR(out.gradeLaneOutsideLeft(), 0.04 + 0.06 * 30 / 60, 1e-12);
  ASSERT_EQ(curve.createInterpolatedCriticalStation(100, out), 1);
  // 100 is the first station, so its type replaces the caller's. At 140, which is also met exactly
  // but is not the first, the caller's kUserEnd stays.
  EXPECT_EQ(out.stationType(), SeStation::kRunoffStart);
  SeStation later;
  later.setStationType(SeStation::kUserEnd);
  ASSERT_EQ(curve.createInterpolatedCriticalStation(140, later), 1);
  EXPECT_NEAR(later.gradeLaneOutsideLeft(), 0.04, 1e-12);
  EXPECT_EQ(later.stationType(), SeStation::kUserEnd);
  // Outside 100 to 200 nothing is extrapolated: the answer is 0 and the caller's station keeps its
  // 5. A curve with no stations answers the same.
  SeStation untouched;
  untouched.setStation(5);
  EXPECT_EQ(curve.createInterpolatedCriticalStation(201, untouched), 0);
  EXPECT_EQ(curve.createInterpolatedCriticalStation(99, untouched), 0);
  EXPECT_EQ(untouched.station(), 5);
  EXPECT_EQ(RvRsSuperElevationCurve().createInterpolatedCriticalStation(0, untouched), 0);
}

TEST(SuperElevationCurveRecord, TwoStationsAtOneStationAnswerTheFirst) {
  RvRsSuperElevationCurve curve;
  curve.append(stationAt(100, SeStation::kRunoffStart, 0.02));
  // A second station at the same station can only come in through the record.
  curve.append(stationAt(150, SeStation::kFullStart, 0.08));
  // append would overwrite the first station if given the same value, so the second is added at
  // 150 and then moved in place. The two are now 0 apart, a distance that linear interpolation
  // cannot divide by, and the first must be answered as it is.
  curve.at(1).setStation(100);
  SeStation out;
  ASSERT_EQ(curve.createInterpolatedCriticalStation(100, out), 1);
  EXPECT_EQ(out.gradeLaneOutsideLeft(), 0.02);
  EXPECT_EQ(out.stationType(), SeStation::kRunoffStart);
}

// With a single station there is no neighbour to interpolate with, yet asking at exactly that
// station must still succeed and bring over its type.
TEST(SuperElevationCurveRecord, SingleStationIsCopiedToTheAskedStation) {
  RvRsSuperElevationCurve curve;
  curve.append(stationAt(100, SeStation::kFullStart, 0.05));
  SeStation out;
  ASSERT_EQ(curve.createInterpolatedCriticalStation(100, out), 1);
  EXPECT_EQ(out.stationType(), SeStation::kFullStart);
  EXPECT_EQ(out.gradeLaneOutsideLeft(), 0.05);
}

class SuperElevationCurveNameTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rvagtest::registerClasses(); }
  RvDbAlignment alignment;
};

TEST_F(SuperElevationCurveNameTest, DefaultNameCountsThePlanCurvesBeforeIt) {
  // Tangents and arcs alternate, so the arcs are elements 1, 3 and 5. Element 5 is the third
  // curve, hence the name ending in 3: tangents are not counted.
  rvsetest::PlanBuilder(alignment.plan())
      .tangent(100)
      .arc(50, 300, true)
      .tangent(80)
      .arc(60, 400, false)
      .tangent(90)
      .arc(40, 500, true)
      .tangent(50);
  auto* curve = new RvRsSuperElevationCurve();
  curve->setAlignCurveNumber(alignment.plan().at(5)->number());
  alignment.superElevation().append(curve);
  // The name is made after the curve is in the alignment, because counting needs the plan. The
  // curve at the end of the test belongs to no alignment and gets an empty name.
  curve->createName();
  EXPECT_EQ(curve->name(), CString(u"Кривая 3"));
  curve->setAlignCurveNumber(alignment.plan().at(1)->number());
  curve->createName();
  EXPECT_EQ(curve->name(), CString(u"Кривая 1"));
  EXPECT_EQ(curve->direction(), 1);
  curve->setAlignCurveNumber(alignment.plan().at(3)->number());
  // The test never sets the direction: it follows the linked arc, 1 for those built with true and
  // -1 for the one built with false.
  EXPECT_EQ(curve->direction(), -1);
  RvRsSuperElevationCurve loose;
  loose.createName();
  EXPECT_TRUE(loose.name().IsEmpty());
}

// The widths, grades, lane counts and user lengths differ from the defaults and the widths and
// grades from one another, so a field that is skipped or swapped in filing or copying shows up. A
// new field of the record belongs here too.
RvRsSuperElevationCurve filledCurve() {
  RvRsSuperElevationCurve c;
  c.setName(u"Кривая 7");
  c.setAlignCurveNumber(4);
  c.setTableSuperElevationName(u"Нормы");
  c.setRotationPoint(static_cast<RvRsSuperElevationCurve::RotationPoint>(2));
  c.setLaneLeftNormalWidth(3.5);
  c.setLaneLeftNormalGrade(0.015);
  c.setLaneRightNormalWidth(3.75);
  c.setLaneRightNormalGrade(0.025);
  c.setShoulderLeftNormalWidth(2.5);
  c.setShoulderLeftNormalGrade(0.03);
  c.setShoulderRightNormalWidth(2.75);
  c.setShoulderRightNormalGrade(0.045);
  c.setUseSmoothCurves(1);
  c.setUseWidthChangingForOutsideLine(1);
  c.setUseUserLengthOnStart(1);
  c.setStartShift(1.5);
  c.setStartUserLength(33);
  c.setUseUserLengthOnEnd(1);
  c.setEndShift(-2.5);
  c.setEndUserLength(44);
  c.setLaneLeftCount(3);
  c.setLaneRightCount(1);
  c.append(stationAt(10, SeStation::kRunoffStart, 0.01));
  c.append(stationAt(20, SeStation::kFullEnd, 0.02));
  return c;
}

// The bytes are copied out because the filer that holds them ends with this function.
std::vector<Adesk::UInt8> curveBytes(const RvRsSuperElevationCurve& curve) {
  AcDbBinaryDwgFiler out;
  curve.dwgOutFields(&out);
  return std::vector<Adesk::UInt8>(out.data(), out.data() + out.size());
}

TEST(SuperElevationCurveFiling, SaveAndReadGiveBackEveryField) {
  const RvRsSuperElevationCurve source = filledCurve();
  const auto bytes = curveBytes(source);
  RvRsSuperElevationCurve read;
  AcDbBinaryDwgFiler in(bytes.data(), bytes.size());
  ASSERT_EQ(read.dwgInFields(&in), Acad::eOk);
  rvsetest::expectSameCurve(read, source);
  // The stations read must point at the curve that was read into; the link is not part of the
  // record's data and has to be set on reading.
  EXPECT_EQ(read.at(1).superElevationCurve(), &read);
  RvRsSuperElevationCurve unnumbered;
  const auto minusOne = curveBytes(unnumbered);
  // The curve number -1 goes as all bits set.
  AcDbBinaryDwgFiler items(minusOne.data(), minusOne.size());
  Adesk::UInt32 value = 0;
  // Read in filing order: the version 2 comes first, and the curve number is the third item. Read
  // as unsigned, -1 is 0xFFFFFFFF.
  for (Adesk::UInt32 expected : {2u, 0u, 0xFFFFFFFFu}) {
    ASSERT_EQ(items.readUInt32(&value), Acad::eOk);
    EXPECT_EQ(value, expected);
  }
}

TEST(SuperElevationCurveFiling, VersionOneKeepsTheLaneCountsAndNewerVersionsAreRefused) {
  const auto bytes = curveBytes(filledCurve());
  // Without the two lane counts (a tag byte and four bytes each), the version after its tag byte.
  std::vector<Adesk::UInt8> versionOne(bytes.begin(), bytes.end() - 10);
  // The lane counts are the last items, so cutting 2 * (1 + 4) = 10 bytes gives a version 1
  // record. The source had 3 and 1 lanes, so the 2 and 2 checked below can only be the defaults.
  versionOne[1] = 1;
  RvRsSuperElevationCurve read;
  AcDbBinaryDwgFiler in(versionOne.data(), versionOne.size());
  ASSERT_EQ(read.dwgInFields(&in), Acad::eOk);
  EXPECT_EQ(read.laneLeftCount(), 2);
  EXPECT_EQ(read.laneRightCount(), 2);
  EXPECT_EQ(read.name(), CString(u"Кривая 7"));
  std::vector<Adesk::UInt8> newer = bytes;
  newer[1] = 3;
  // The target already holds two stations, so a reader that empties the list before it checks the
  // version would be caught.
  RvRsSuperElevationCurve kept = filledCurve();
  AcDbBinaryDwgFiler newerIn(newer.data(), newer.size());
  EXPECT_EQ(kept.dwgInFields(&newerIn), Acad::eMakeMeProxy);
  EXPECT_EQ(kept.count(), 2);
}

TEST(SuperElevationCurveFiling, DamagedRecordsLeaveTheCurveAsItWas) {
  const auto bytes = curveBytes(filledCurve());
  // Every shorter length is tried, including cuts inside the station list. The old name and the
  // empty list show that a read which fails late has not left its first fields behind.
  for (size_t n = 0; n < bytes.size(); ++n) {
    RvRsSuperElevationCurve read;
    read.setName(u"прежнее");
    AcDbBinaryDwgFiler in(bytes.data(), n);
    EXPECT_NE(read.dwgInFields(&in), Acad::eOk) << n;
    EXPECT_EQ(read.name(), CString(u"прежнее"));
    EXPECT_EQ(read.count(), 0);
  }
}

TEST(SuperElevationCurveRecord, DesignSettersClearTheCalculatedFlagAndSetParamsCopiesThem) {
  const RvRsSuperElevationCurve source = filledCurve();
  RvRsSuperElevationCurve target;
  target.setName(u"своя");
  // setParams takes over the design parameters only. The name, the stations and the plan curve
  // number say which curve this is and stay with the target.
  target.setParams(&source);
  EXPECT_EQ(target.name(), CString(u"своя"));
  EXPECT_EQ(target.count(), 0);
  EXPECT_EQ(target.alignCurveNumber(), -1);
  EXPECT_EQ(target.tableSuperElevationName(), CString(u"Нормы"));
  EXPECT_EQ(target.laneLeftCount(), 3);
  EXPECT_EQ(target.endUserLength(), 44);
  RvRsSuperElevationCurve copy(source);
  rvsetest::expectSameCurve(copy, source);
  // The copy's stations must point at the copy. Links left to the source would dangle once the
  // source is gone.
  EXPECT_EQ(copy.at(0).superElevationCurve(), &copy);
}

}  // namespace
