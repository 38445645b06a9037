// Stations of station data rows resolved on a profile's PVIs: literal stations snapped to the first
// or last PVI, references by index and to the last PVI, ranges ordered, and rows following the PVIs
// when the profile inserts or removes one.
#include <gtest/gtest.h>

#include "ProfileEntityTestSupport.h"
#include "RvRsProfilePVI.h"
#include "StationDataTestSupport.h"

namespace {

using rvpfsdtest::StationDataDrawingTest;
// Turns the stored station fields of a row into real stations on an RvDbProfile and checks the
// result. A reference of -1 makes the literal station count, 2147483647 means the last PVI, and
// other values are taken as a PVI index; -1e20 comes back when no station can be worked out. Loose
// rows are resolved against a profile passed in, while rows in the profile's own set are also
// changed by pviInsert and pviRemoveAt. The last test writes a profile with its set and reads it
// into another one.
constexpr double kSdResNone = -1e20;
// As a plain index this would be out of range, so it has to be recognised before the index is
// compared with the PVI count.
constexpr int kSdResLast = 2147483647;

class StationDataResolutionTest : public StationDataDrawingTest {};

// A profile with PVIs at the stations (elevations 100, 101, ...), outside any drawing.
std::unique_ptr<RvDbProfile> stationDataProfile(std::initializer_list<double> stations) {
  auto profile = std::make_unique<RvDbProfile>();
  double elevation = 100.0;
  // EXPECT and not ASSERT, because the fatal macros need a function returning void; the profile is
  // returned even if an append fails.
  for (double station : stations) EXPECT_NE(profile->pviAppend(station, elevation++), nullptr);
  return profile;
}

TEST_F(StationDataResolutionTest, SingleStations) {
  const auto profile = stationDataProfile({0.0, 50.0, 100.0});
  const auto empty = stationDataProfile({});
  // The two PVIs are closer than twice the tolerance of 0.01. The literal 10.008 is 0.008 from the
  // first and 0.007 from the last, so the nearer one loses to the order of the checks.
  const auto close = stationDataProfile({10.0, 10.015});
  struct Case {
    const char* what;
    const RvDbProfile* profile;
    int reference;
    double literal;
    double expected;
  };
  // Reference cases carry the literal 7.0, which must not show up in a result: index 1 gives 50.0,
  // while index 3 on three PVIs gives -1e20 and does not fall back to 7.0. A null profile acts
  // like one without PVIs.
  const Case cases[] = {
      {"within the tolerance after the first PVI", profile.get(), -1, 0.005, 0.0},
      {"at the tolerance: strict comparison", profile.get(), -1, 0.01, 0.01},
      {"within the tolerance before the first PVI", profile.get(), -1, -0.009, 0.0},
      {"within the tolerance of the last PVI", profile.get(), -1, 99.995, 100.0},
      {"between the ends", profile.get(), -1, 50.004, 50.004},
      {"first and last within reach: the first wins", close.get(), -1, 10.008, 10.0},
      {"no PVIs: the ends count as 0", empty.get(), -1, 0.005, 0.0},
      {"no PVIs, away from 0", empty.get(), -1, 12.0, 12.0},
      {"null profile", nullptr, -1, 0.005, 0.0},
      {"reference by index", profile.get(), 1, 7.0, 50.0},
      {"reference to the last PVI", profile.get(), kSdResLast, 7.0, 100.0},
      {"reference equal to the PVI count", profile.get(), 3, 7.0, kSdResNone},
      {"negative reference", profile.get(), -2, 7.0, kSdResNone},
      {"last PVI of a profile without PVIs", empty.get(), kSdResLast, 7.0, kSdResNone},
  };
  for (const Case& c : cases) {
    RvRsProfileStationDataValue row;
    row.setStation(c.literal);
    // Has to follow setStation, which resets the reference to -1.
    row.setStationPVI(c.reference);
    EXPECT_EQ(row.realStation(c.profile), c.expected) << c.what;
  }
}

TEST_F(StationDataResolutionTest, Ranges) {
  const auto profile = stationDataProfile({0.0, 50.0, 100.0});
  struct Case {
    const char* what;
    double start;
    int startPVI;
    double end;
    int endPVI;
    double wantStart;
    double wantEnd;
  };
  // The ends are treated differently: a start of 0.005 snaps to the first PVI, but an end of
  // 99.995 does not snap to the last. Ordering comes after the references are resolved: indexes 2
  // and 0 become 100.0 and 0.0 and are then exchanged. If one end has no station, both come back
  // as -1e20.
  const Case cases[] = {
      {"start near the first PVI snaps", 0.005, -1, 60.0, -1, 0.0, 60.0},
      {"end near the last PVI stays as stored", 20.0, -1, 99.995, -1, 20.0, 99.995},
      {"start after end", 80.0, -1, 20.0, -1, 20.0, 80.0},
      {"references in reverse", 0.0, 2, 0.0, 0, 0.0, 100.0},
      {"literal start, last PVI end", 30.0, -1, 0.0, kSdResLast, 30.0, 100.0},
      {"unresolvable end", 30.0, -1, 0.0, 3, kSdResNone, kSdResNone},
      {"unset start", kSdResNone, -1, 40.0, -1, kSdResNone, kSdResNone},
  };
  for (const Case& c : cases) {
    RvRsProfileStationDataValue row;
    // setData stores the ends as given. The range setters would already exchange 80 and 20 while
    // storing, and the ordering done on reading would go untested.
    row.setData(0, -1, c.start, c.startPVI, c.end, c.endPVI, 0, 0, 0, {}, {}, {}, true);
    EXPECT_EQ(row.realStartStation(profile.get()), c.wantStart) << c.what;
    EXPECT_EQ(row.realEndStation(profile.get()), c.wantEnd) << c.what;
    // The middle is taken from the resolved ends: 0.005 to 60 becomes 0 to 60, so 30.0 is expected
    // and not 30.0025.
    const double middle = c.wantStart == kSdResNone ? kSdResNone : (c.wantStart + c.wantEnd) / 2.0;
    EXPECT_EQ(row.realMiddleStation(profile.get()), middle) << c.what;
    EXPECT_LE(row.realStartStation(profile.get()), row.realEndStation(profile.get())) << c.what;
  }
}

// Rows of the profile's own set keep standing at their PVIs when PVIs come and go.
TEST_F(StationDataResolutionTest, RowsFollowTheProfilesPVIs) {
  const auto profile = stationDataProfile({0.0, 50.0, 100.0});
  auto* record = new RvRsProfileStationData;
  record->setName(u"Точки");
  // The set takes the record over. Appending it before the rows are made lets newValue pass the
  // profile on as their owner.
  profile->stationDataSet().append(record);
  RvRsProfileStationDataValue* atMiddle = record->newValue();
  atMiddle->setStationPVI(1);
  RvRsProfileStationDataValue* atEnd = record->newValue();
  atEnd->setStationPVI(2);
  EXPECT_EQ(atMiddle->ownerDbObject(), profile.get());

  // The new PVI at 25.0 takes index 1, so the PVI at 50.0 moves to 2 and the last one to 3; both
  // references must go up by one to stay on their PVIs.
  ASSERT_NE(profile->pviInsert(25.0, 90.0), nullptr);
  EXPECT_EQ(atMiddle->stationPVI(), 2);
  EXPECT_EQ(atMiddle->realStation(profile.get()), 50.0);
  EXPECT_EQ(atEnd->realStation(profile.get()), 100.0);

  // Removes the PVI at 50.0 that the first row refers to. That row turns into a literal station of
  // 50.0, and the other reference drops from 3 to 2.
  profile->pviRemoveAt(2);
  ASSERT_EQ(profile->pviCount(), 3);
  EXPECT_EQ(atMiddle->stationPVI(), -1);
  EXPECT_EQ(atMiddle->realStation(profile.get()), 50.0);
  EXPECT_EQ(atEnd->stationPVI(), 2);
  EXPECT_EQ(atEnd->realStation(profile.get()), 100.0);
}

// The profile files its set inside its own record; every field comes back.
TEST_F(StationDataResolutionTest, ProfileFilesItsSet) {
  const auto profile = stationDataProfile({0.0, 50.0, 100.0});
  rvpfsdtest::fillStationDataSet(profile->stationDataSet());
  RvDbProfile read;
  ASSERT_EQ(rvpfentitytest::readProfile(read, rvpfentitytest::profileBytes(*profile, &db), &db), Acad::eOk);
  rvpfsdtest::expectSameStationDataSet(read.stationDataSet(), profile->stationDataSet());
  // The rows must point at the profile that was read into, not at the one the bytes came from.
  EXPECT_EQ(read.stationDataSet().at(0)->at(0)->ownerDbObject(), &read);
}

}  // namespace
