// A critical station keeps its station relative to its plan curve and files its twenty values.
#include <gtest/gtest.h>

#include "../AlignmentTestSupport.h"
#include "SuperElevationTestSupport.h"

namespace {

using SeStation = RvRsSuperElevationCriticalStation;

// An alignment whose second element is a curve from 350 to 500, with one superelevation curve on it.
class CriticalStationTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rvagtest::registerClasses(); }
  void SetUp() override {
    // The plan is built before the superelevation curve because the curve is tied to the arc by
    // the number read from element 1. The tangent of 350 puts the arc's start at 350, and its
    // length of 150 puts the end at 500.
    rvsetest::PlanBuilder(alignment.plan()).tangent(350).arc(150, 800, true).tangent(200);
    auto* made = new RvRsSuperElevationCurve();
    made->setAlignCurveNumber(alignment.plan().at(1)->number());
    alignment.superElevation().append(made);
    curve = alignment.superElevation().first();
  }
  RvDbAlignment alignment;
  RvRsSuperElevationCurve* curve = nullptr;
};

TEST_F(CriticalStationTest, StationsCountFromTheStartOrTheEndOfThePlanCurve) {
  SeStation before(curve);
  // The type is set before the station because it chooses the end to measure from. A start type
  // stores 380 - 350 = 30; the end type below stores 520 - 500 = 20.
  before.setStationType(SeStation::kOuterShoulderStart);
  before.setStation(380);
  EXPECT_NEAR(before.storedStation(), 30, 1e-9);
  EXPECT_NEAR(before.station(), 380, 1e-9);
  SeStation after(curve);
  after.setStationType(SeStation::kFullEnd);
  after.setStation(520);
  EXPECT_NEAR(after.storedStation(), 20, 1e-9);
  EXPECT_NEAR(after.station(), 520, 1e-9);
  // Changing the type leaves the stored 30 alone but measures it from the other end, so the
  // station moves from 380 to 500 + 30 = 530.
  before.setStationType(SeStation::kInnerShoulderEnd);
  EXPECT_NEAR(before.station(), 530, 1e-9);
}

TEST_F(CriticalStationTest, WithoutAPlanCurveTheStoredValueIsTheStation) {
  SeStation loose;
  loose.setStation(75);
  EXPECT_EQ(loose.station(), 75);
  SeStation linked(curve);
  // Stored as 400 - 350 = 50, since a plain station counts from the start. Once the number 7 leads
  // to no plan curve, that 50 is returned as it stands.
  linked.setStation(400);
  curve->setAlignCurveNumber(7);
  EXPECT_NEAR(linked.station(), 50, 1e-9);
  EXPECT_EQ(RvRsSuperElevationCurve().createDefaultCriticalStation().station(), 0);
}

// The values differ for each k, so two swapped fields show up, and quarters are exact in binary,
// so the tests can compare with EXPECT_EQ. Index 1 gives -0.75 and index 15 gives 2.75.
SeStation filledStation() {
  SeStation s;
  s.setStation(12.5);
  for (int k = 0; k < SeStation::kValueCount; ++k) s.setValue(k, 0.25 * k - 1.0);
  s.setSmoothCurveLength(3.75);
  s.setStationType(SeStation::kWideningOuterEnd);
  s.setDirection(-1);
  return s;
}

TEST(SuperElevationCriticalStationFiling, SaveAndReadGiveBackEveryValue) {
  const SeStation source = filledStation();
  AcDbBinaryDwgFiler out;
  ASSERT_EQ(source.dwgOutFields(&out), Acad::eOk);
  // Version, 18 doubles in field order, the type and the direction.
  AcDbBinaryDwgFiler expected;
  // The expected record is written out by hand: a change made to both writing and reading would
  // still pass a round trip, yet drawings already saved would no longer read.
  expected.writeUInt32(1);
  expected.writeDouble(12.5);
  for (int k = 0; k < SeStation::kValueCount; ++k) expected.writeDouble(0.25 * k - 1.0);
  expected.writeDouble(3.75);
  // The literal 109 is the number filed for kWideningOuterEnd, so renumbering the enum fails here.
  expected.writeUInt32(109);
  expected.writeInt32(-1);
  EXPECT_EQ(rvagtest::filedBytes(out), rvagtest::filedBytes(expected));
  SeStation read;
  AcDbBinaryDwgFiler in(out.data(), out.size());
  ASSERT_EQ(read.dwgInFields(&in), Acad::eOk);
  EXPECT_EQ(read.storedStation(), 12.5);
  for (int k = 0; k < SeStation::kValueCount; ++k) EXPECT_EQ(read.value(k), 0.25 * k - 1.0);
  EXPECT_EQ(read.gradeLaneOutsideLeft(), -0.75);
  EXPECT_EQ(read.widthShoulderOutsideRight(), 2.75);
  EXPECT_EQ(read.smoothCurveLength(), 3.75);
  EXPECT_EQ(read.stationType(), SeStation::kWideningOuterEnd);
  EXPECT_EQ(read.direction(), -1);
}

TEST(SuperElevationCriticalStationFiling, NewerVersionsAndDamageLeaveTheRecordAlone) {
  AcDbBinaryDwgFiler out;
  filledStation().dwgOutFields(&out);
  const std::vector<Adesk::UInt8> bytes(out.data(), out.data() + out.size());
  std::vector<Adesk::UInt8> newer = bytes;
  newer[1] = 2;  // the version after its tag byte
  SeStation read;
  read.setStation(9);
  AcDbBinaryDwgFiler in(newer.data(), newer.size());
  EXPECT_EQ(read.dwgInFields(&in), Acad::eMakeMeProxy);
  EXPECT_EQ(read.storedStation(), 9);
  // Cuts the record at every length short of the whole. Each read must fail with the station still
  // 9 and the type still plain, so nothing may be assigned until the last item has been read.
  for (size_t n = 0; n < bytes.size(); ++n) {
    SeStation partial;
    partial.setStation(9);
    AcDbBinaryDwgFiler cut(bytes.data(), n);
    EXPECT_NE(partial.dwgInFields(&cut), Acad::eOk) << n;
    EXPECT_EQ(partial.storedStation(), 9);
    EXPECT_EQ(partial.stationType(), SeStation::kPlain);
  }
}

}  // namespace
