// Stationing of the alignment: start station and order, the station alignment (a parallel one keeps
// lengths and measures offsets from this alignment), misses answer no value and "?????", station texts
// read back, and the station marks and irregular stations.
#include <gtest/gtest.h>

#include <cmath>

#include "../AlignmentTestSupport.h"
#include "RvStValueStation.h"

namespace {

// Checks how lengths along an alignment turn into stations, offsets and texts, and back again. The
// fixture lays a straight plan of length 300 along the x axis with start station 1000, so expected
// values can be worked out by hand. Tests that need a station alignment call the helper, which
// sets its plan and equations and then switches it on. Length conversion, point location and texts
// are then compared with the answers of the alignment's own plan or of a second alignment without
// a station alignment.
class AlignmentStations : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rvagtest::registerClasses(); }
  void SetUp() override {
    rvagtest::setPolylinePlan(alignment.plan(), {AcGePoint2d(0, 0), AcGePoint2d(300, 0)});
    alignment.setStartInternalStation(1000.0);
  }
  // A station alignment parallel to the plan at `distance` to its left, `length` long.
  void useParallelStationAlignment(double distance, double length) {
    // The line starts at the same x as the plan, so equal lengths lie opposite each other. A
    // length below 300 leaves the far part of the plan with nothing opposite it.
    rvagtest::setPolylinePlan(alignment.stationAlignmentPlan(),
                              {AcGePoint2d(0, distance), AcGePoint2d(length, distance)});
    // Carries over start station 1000 and the order, so stations along the parallel line agree
    // with the alignment's own.
    alignment.stationAlignmentEquations() = alignment.equations();
    alignment.setUseStationAlignment(true);
  }
  RvDbAlignment alignment;
};

TEST_F(AlignmentStations, StartStationAndOrderGiveStationsAndBack) {
  // Increasing order adds the length to the start, 1000 + 150 = 1150; decreasing order subtracts
  // it, 1000 - 150 = 850, down to 700 at the end of the plan. The way back must return the length
  // in both orders.
  const struct {
    RvSt::StationOrderType order;
    double length;
    double station;
  } cases[] = {{RvSt::kStationOrderIncreasing, 150.0, 1150.0},
               {RvSt::kStationOrderDecreasing, 150.0, 850.0},
               {RvSt::kStationOrderIncreasing, 0.0, 1000.0},
               {RvSt::kStationOrderDecreasing, 300.0, 700.0}};
  for (const auto& c : cases) {
    alignment.setStationOrder(c.order);
    EXPECT_DOUBLE_EQ(alignment.lengthToStation(c.length), c.station);
    EXPECT_DOUBLE_EQ(alignment.stationToLength(c.station), c.length);
  }
}

TEST_F(AlignmentStations, TheOwnEquationsFollowTheMembersOnEveryUse) {
  EXPECT_DOUBLE_EQ(alignment.equations().startStation(), 1000.0);
  EXPECT_DOUBLE_EQ(alignment.equations().length(), 300.0);
  // The equations were already read once above, so a copy kept from that first use would still
  // answer 1000 here.
  alignment.setStartInternalStation(50.0);
  alignment.setStationOrder(RvSt::kStationOrderDecreasing);
  // Reading through a const reference must give current values too.
  const RvDbAlignment& constView = alignment;
  EXPECT_DOUBLE_EQ(constView.equations().startStation(), 50.0);
  EXPECT_EQ(constView.equations().stationOrder(), RvSt::kStationOrderDecreasing);
  // Without a station alignment the working equations are the alignment's own object, which is why
  // addresses are compared.
  EXPECT_EQ(alignment.workEquations(), &alignment.equations());
}

TEST_F(AlignmentStations, AParallelStationAlignmentKeepsLengthsAndMeasuresOffsetsFromThisAlignment) {
  // Asked of the plan itself, so the station alignment switched on next has no part in this
  // reference answer.
  const AcGePoint2d ownAnswer = alignment.plan().stationOffset(AcGePoint2d(100, -2));
  useParallelStationAlignment(5.0, 300.0);
  for (double length : {0.0, 75.0, 150.0, 299.0}) {
    EXPECT_NEAR(alignment.convertLength(length, true), length, 1e-9);
    EXPECT_NEAR(alignment.convertLength(length, false), length, 1e-9);
    EXPECT_NEAR(rvdbConvertLength(length, &alignment.plan(), &alignment.stationAlignmentPlan(), true), length, 1e-9);
  }
  // The point lies at y = -2 and the station alignment at y = 5. Measured from the latter the
  // offset would be 7; the expected answer is 2.
  const AcGePoint2d lengthAndOffset = alignment.stationOffset(AcGePoint2d(100, -2));
  EXPECT_NEAR(lengthAndOffset.x, 100.0, 1e-9);
  // Two to the right of this alignment (offsets are positive to the right), whatever the distance to
  // the station alignment.
  EXPECT_NEAR(lengthAndOffset.y, 2.0, 1e-9);
  EXPECT_NEAR(lengthAndOffset.y, ownAnswer.y, 1e-9);
  // The pair of length and offset goes back in unchanged and must give the starting point, (100,
  // 2) to (100, -2).
  const AcGePoint2d back = alignment.pointLocation(lengthAndOffset);
  EXPECT_NEAR(back.x, 100.0, 1e-9);
  EXPECT_NEAR(back.y, -2.0, 1e-9);
  EXPECT_NEAR(alignment.direction(120.0).x, 1.0, 1e-12);
  EXPECT_EQ(alignment.degree(120.0), 0.0);
}

TEST_F(AlignmentStations, AStationAlignmentThatMissesAnswersNoValue) {
  // The station alignment ends at x = 50, so nothing lies opposite length 200.
  useParallelStationAlignment(5.0, 50.0);
  EXPECT_EQ(alignment.convertLength(200.0, true), RvAg::kNoValue);
  const AcGePoint2d miss = alignment.stationOffset(AcGePoint2d(200, -2));
  // Both coordinates carry the mark, so neither may be used as a length or an offset after a miss.
  EXPECT_EQ(miss.x, RvAg::kNoValue);
  EXPECT_EQ(miss.y, RvAg::kNoValue);
  EXPECT_EQ(alignment.pointLocation(200.0, 1.0).x, RvAg::kNoValue);
  for (bool prompt : {true, false}) {
    EXPECT_EQ(rvdbStationToString(200.0, &alignment, prompt, nullptr), CString(u"?????"));
    // The mark passed in as a length gives the same text and is not formatted as a number.
    EXPECT_EQ(rvdbStationToString(RvAg::kNoValue, &alignment, prompt, nullptr), CString(u"?????"));
  }
}

TEST_F(AlignmentStations, StationTextsOfAParallelStationAlignmentEqualTheOwnOnes) {
  // This alignment has the same plan and start but no station alignment, and serves as the
  // reference for the texts.
  RvDbAlignment own;
  rvagtest::setPolylinePlan(own.plan(), {AcGePoint2d(0, 0), AcGePoint2d(300, 0)});
  own.setStartInternalStation(1000.0);
  useParallelStationAlignment(5.0, 300.0);
  for (double length : {0.0, 150.0, 275.5}) {
    for (bool prompt : {true, false}) {
      EXPECT_EQ(rvdbStationToString(length, &alignment, prompt, nullptr),
                rvdbStationToString(length, &own, prompt, nullptr));
    }
  }
}

TEST_F(AlignmentStations, StationTextsReadBackToTheirLength) {
  const struct {
    RvSt::StationOrderType order;
    bool useIndex;
    double length;
  } cases[] = {{RvSt::kStationOrderIncreasing, false, 150.0},
               {RvSt::kStationOrderDecreasing, false, 150.0},
               {RvSt::kStationOrderIncreasing, true, 40.0},
               {RvSt::kStationOrderIncreasing, false, 0.0}};
  for (const auto& c : cases) {
    alignment.setStationOrder(c.order);
    alignment.setUseStationIndex(c.useIndex);
    const CString text = rvdbStationToString(c.length, &alignment, true, nullptr);
    SCOPED_TRACE(std::string(CStringA(text).GetString()));
    // Starts at -1 so that the case of length 0 passes only if the call really writes its result.
    double length = -1.0;
    ASSERT_TRUE(rvdbStringToStation(text, length, &alignment));
    EXPECT_NEAR(length, c.length, 1e-6);
  }
  double length = 0.0;
  EXPECT_FALSE(rvdbStringToStation(u"?????", length, &alignment));
  // A station before the start (station 900 of an increasing alignment starting at 1000).
  alignment.setStationOrder(RvSt::kStationOrderIncreasing);
  alignment.setUseStationIndex(false);
  RvDbAlignment earlier;
  rvagtest::setPolylinePlan(earlier.plan(), {AcGePoint2d(0, 0), AcGePoint2d(300, 0)});
  // Its length 0 is written as station 900. Read by the alignment starting at 1000, that would be
  // length -100, which is refused.
  earlier.setStartInternalStation(900.0);
  const CString before = rvdbStationToString(0.0, &earlier, true, nullptr);
  EXPECT_FALSE(rvdbStringToStation(before, length, &alignment));
}

// Which writing of the station value each case takes: the plain station through the index, or the
// length through the equations; the given value object keeps its format.
TEST_F(AlignmentStations, StationTextsTakeTheFormTheirCaseCallsFor) {
  alignment.setNegativeSymbol(u"м");
  const double length = 150.0;
  // Start 1000 plus length 150. The index form is written from this station, the equations form
  // from the length.
  const double station = 1150.0;
  const CString negative = u"м";
  const struct {
    bool useIndex;
    bool prompt;
    RvSt::StationFormatType format;
    bool throughIndex;
  } cases[] = {{true, true, RvSt::kStationFormatS, true},   {false, true, RvSt::kStationFormatI, false},
               {false, false, RvSt::kStationFormatI, true}, {true, false, RvSt::kStationFormatD, false},
               {true, false, RvSt::kStationFormatS, true},  {false, false, RvSt::kStationFormatS, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.useIndex) + std::to_string(c.prompt) + std::to_string(int(c.format)));
    alignment.setUseStationIndex(c.useIndex);
    alignment.setStationIndex(20.0);
    RvStValueStation given;
    given.setFormat(c.format);
    // A copy, so the format changes below do not touch the object handed to the call, whose format
    // is checked at the end.
    RvStValueStation expected(given);
    CString text;
    if (c.throughIndex) {
      expected.setFormat(RvSt::kStationFormatI);
      text = c.prompt ? expected.valueToPrompt(station, 20.0, negative) : expected.valueString(station, 20.0, negative);
    } else {
      // A prompt through the equations is written in format S whatever format was given; the plain
      // string keeps the given one.
      if (c.prompt) expected.setFormat(RvSt::kStationFormatS);
      text = c.prompt ? expected.valueToPrompt(length, alignment.equations(), negative)
                      : expected.valueString(length, alignment.equations(), negative);
    }
    EXPECT_EQ(rvdbStationToString(length, &alignment, c.prompt, &given), text);
    EXPECT_EQ(given.format(), c.format);
  }
}

TEST_F(AlignmentStations, WithoutAnAlignmentATextIsReadWithTheStationSettingsOnly) {
  // No drawing is current here: the station settings are the defaults.
  const RvStValueStation settings;
  double length = 0.0;
  ASSERT_TRUE(rvdbStringToStation(settings.valueToPrompt(1150.0), length, nullptr));
  // With no alignment there is no start to subtract, so the station itself, 1150, comes back in
  // the length argument.
  EXPECT_NEAR(length, 1150.0, 1e-6);
  EXPECT_FALSE(rvdbStringToStation(u"не пикет", length, nullptr));
}

TEST_F(AlignmentStations, IndexFormWritesThroughTheIndex) {
  alignment.setUseStationIndex(true);
  alignment.setStationIndex(20.0);
  RvDbAlignment plain;
  rvagtest::setPolylinePlan(plain.plan(), {AcGePoint2d(0, 0), AcGePoint2d(300, 0)});
  plain.setStartInternalStation(1000.0);
  EXPECT_NE(rvdbStationToString(150.0, &alignment, true, nullptr), rvdbStationToString(150.0, &plain, true, nullptr));
}

TEST_F(AlignmentStations, AZeroStepMarksAsStepFiveWithoutMinorMarks) {
  AcArray<double> zeroStep;
  AcArray<double> fiveStep;
  // A step of 0.0 counts as 5.0, and the third argument, 1 here and 0 in the next call, then makes
  // no difference to the lengths.
  alignment.getStationLength(zeroStep, 0, 1, 0.0, RvSt::kStationDigit2);
  alignment.getStationLength(fiveStep, 0, 0, 5.0, RvSt::kStationDigit2);
  // Stops the test on different counts, since the loop reads both arrays with one index.
  ASSERT_EQ(zeroStep.length(), fiveStep.length());
  for (int i = 0; i < zeroStep.length(); ++i) EXPECT_EQ(zeroStep.at(i), fiveStep.at(i));
}

TEST_F(AlignmentStations, IrregularStationsNeedAStationAlignment) {
  AcArray<double> starts, ends, distances;
  // A value left in the array shows that a refused call does not touch it.
  starts.append(7.0);
  EXPECT_FALSE(alignment.getIrregularStation(starts, ends, distances, 0.0));
  EXPECT_EQ(starts.length(), 1);
  EXPECT_TRUE(ends.isEmpty());
  // A parallel station alignment measures the same distances: nothing irregular even at tolerance 0.
  useParallelStationAlignment(5.0, 300.0);
  EXPECT_TRUE(alignment.getIrregularStation(starts, ends, distances, 1e-6));
  // The 7.0 is still there after a successful call that found nothing, so the arrays are not
  // cleared for the caller.
  EXPECT_EQ(starts.length(), 1);
  EXPECT_TRUE(distances.isEmpty());
}

TEST_F(AlignmentStations, IrregularStationsWhereTheStationAlignmentBends) {
  // The station alignment turns away at 150: beyond it, marks 100 apart on it lie closer on this one.
  rvagtest::setPolylinePlan(alignment.stationAlignmentPlan(),
                            {AcGePoint2d(0, 5), AcGePoint2d(150, 5), AcGePoint2d(250, 105)});
  alignment.stationAlignmentEquations() = alignment.equations();
  alignment.setUseStationAlignment(true);
  AcArray<double> starts, ends, distances;
  ASSERT_TRUE(alignment.getIrregularStation(starts, ends, distances, 0.01));
  ASSERT_FALSE(starts.isEmpty());
  for (int i = 0; i < starts.length(); ++i) {
    // The three arrays run in parallel. An entry is listed when the distance on this alignment
    // differs from the station difference, end minus start, by more than the tolerance.
    EXPECT_GT(std::fabs(distances.at(i) - (ends.at(i) - starts.at(i))), 0.01);
  }
}

TEST_F(AlignmentStations, APlanOfTangentsHasNoSpiralOffset) {
  // The first letter of the method's name is Cyrillic, so the name typed with a Latin c is not
  // found.
  EXPECT_FALSE(alignment.сontainSpiralOffset());
  // A plan without any elements answers false as well.
  RvDbAlignment empty;
  EXPECT_FALSE(empty.сontainSpiralOffset());
}

}  // namespace
