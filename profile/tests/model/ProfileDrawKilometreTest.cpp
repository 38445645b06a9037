// Work elevations at the kilometre marks of the profile's alignment: a full station mark whose station
// count (pickets of 100 m) is a multiple of ten. The profile (0, 10)-(2500, 10) is drawn against a second
// profile (0, 10)-(2500, -15), so the difference written at station s is s / 100 and names the station;
// each view maps station and elevation one to one onto drawing x and y.
#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProfileDrawTestSupport.h"
#include "RvDbAlignment.h"
#include "RvDbProfile.h"
#include "RvStStationEquation.h"
#include "gepoly2d.h"

namespace {

using rvpfdrawtest::componentColour;
using rvpfdrawtest::primitivesOfColour;
using KmStyle = RvDbProfileStyle;

constexpr double kKmLength = 2500;
constexpr double kKmTextHeight = 2;
constexpr double kKmTextOffset = 1;

// Only the kilometre selector on (or nothing at all), with a readable text.
void onlyKilometres(KmStyle& s, bool kilometres) {
  rvpfdrawtest::clearWorkPoints(s);
  s.setWorkPointKilometre(kilometres);
  s.setWorkTextHeight(kKmTextHeight);
  s.setWorkTextOffset(kKmTextOffset);
}

// The number a work elevation text writes: its digits, sign and decimal point, read as one value.
double kmTextValue(const std::u16string& text) {
  std::string digits;
  for (const char16_t c : text)
    if ((c >= u'0' && c <= u'9') || c == u'-' || c == u'.' || c == u',') digits += c == u',' ? '.' : char(c);
  return digits.empty() ? NAN : std::stod(digits);
}

class ProfileDrawKilometreTest : public rvpfdrawtest::ProfileDrawFixture {
protected:
  // The two profiles in one view over 0 to 2500, this one on an alignment made by `alignment` (none when
  // empty) starting at `startStation`; the work elevation texts of this profile's regeneration.
  std::vector<const RvGiPrimitive*> drawKilometres(double startStation,
                                                   const std::function<void(RvDbAlignment&)>& alignment,
                                                   bool withAlignment = true, bool kilometres = true) {
    const AcDbObjectId style = addDrawStyle({KmStyle::kElevationFill, KmStyle::kElevationCut},
                                            [&](KmStyle& s) { onlyKilometres(s, kilometres); });
    const AcDbObjectId view = addDrawView(0, -20, kKmLength, 50);
    AcDbObjectId alignmentId;
    if (withAlignment) alignmentId = addAlignment(startStation, {{0, 0}, {kKmLength, 0}}, alignment);
    const AcDbObjectId other = addDrawProfile({{0, 10}, {kKmLength, -15}}, style, {view});
    const AcDbObjectId profile = addDrawProfile({{0, 10}, {kKmLength, 10}}, style, {view}, [&](RvDbProfile& p) {
      p.setProfileOtherId(other);
      p.setAlignmentId(alignmentId);
    });
    mList = drawProfile(profile);
    EXPECT_TRUE(primitivesOfColour(mList, componentColour(KmStyle::kElevationCut)).empty());
    return primitivesOfColour(mList, componentColour(KmStyle::kElevationFill));
  }

  // Each text stands above its station and writes station / 100.
  static void expectStations(const std::vector<const RvGiPrimitive*>& texts, const std::vector<double>& stations) {
    ASSERT_EQ(texts.size(), stations.size());
    for (size_t i = 0; i < stations.size(); ++i) {
      const double s = stations[i];
      EXPECT_NEAR(kmTextValue(texts[i]->text), s / 100, 1e-6) << i;
      EXPECT_EQ(texts[i]->traits.selectionMarker, INT_MIN) << i;
      for (const AcGePoint3d& p : texts[i]->outline(0.01)) {
        EXPECT_NEAR(p.x, s, kKmTextHeight) << i;
        EXPECT_GT(p.y, 10 + kKmTextOffset - 1e-6) << i;
      }
    }
  }

  RvGiDisplayList mList;
};

// Pickets of 100 m from station 0: the kilometres are at 0, 1000 and 2000.
TEST_F(ProfileDrawKilometreTest, EveryTenthPicketIsAKilometre) {
  expectStations(drawKilometres(0, {}), {0, 1000, 2000});
}

// The alignment starts at station 300: station 1000 lies at length 700, 2000 at 1700.
TEST_F(ProfileDrawKilometreTest, StartStationShiftsTheKilometres) {
  expectStations(drawKilometres(300, {}), {700, 1700});
}

// An equation pins picket 9 to 900 and picket 10 to 1030: every picket from there on is 30 further,
// so kilometre 1 lies at 1030 and kilometre 2 at 2030.
TEST_F(ProfileDrawKilometreTest, StationEquationMovesTheKilometresBehindIt) {
  const auto texts = drawKilometres(0, [](RvDbAlignment& a) {
    a.setUseEquations(true);
    RvStStationEquation::Value record(900.0, 1030.0);
    record.startNumber = 9;
    record.endNumber = 10;
    EXPECT_TRUE(a.equations()[RvSt::kStationDigit2].append(record));
  });
  expectStations(texts, {0, 1030, 2030});
}

// A station index of 50 counts pickets of 50 m: every 500 m is a kilometre mark.
TEST_F(ProfileDrawKilometreTest, StationIndexCountsItsOwnPickets) {
  const auto texts = drawKilometres(0, [](RvDbAlignment& a) {
    a.setUseStationIndex(true);
    a.setStationIndex(50);
  });
  expectStations(texts, {0, 500, 1000, 1500, 2000, 2500});
}

// A station alignment parallel to the alignment and starting 200 before it, counting pickets of 50 m by
// its own station index: its kilometre marks every 500 m lie at lengths 300, 800 ... 2300 of the alignment.
TEST_F(ProfileDrawKilometreTest, StationAlignmentCountsOnItsOwnIndex) {
  const auto texts = drawKilometres(0, [](RvDbAlignment& a) {
    AcGePoint2dArray points;
    points.append(AcGePoint2d(-200, 5));
    points.append(AcGePoint2d(kKmLength, 5));
    EXPECT_EQ(a.stationAlignmentPlan().append(AcGePolyline2d(points)), 1);
    a.stationAlignmentEquations().set(0, RvSt::kStationOrderIncreasing, kKmLength + 200, 0);
    a.setUseStationAlignment(true);
    a.setStationAlignmentUseStationIndex(true);
    a.setStationAlignmentStationIndex(50);
  });
  expectStations(texts, {300, 800, 1300, 1800, 2300});
}

// Without the selector, or without an alignment to count on, no kilometre gets a work elevation.
TEST_F(ProfileDrawKilometreTest, NoSelectorOrNoAlignmentGivesNone) {
  EXPECT_TRUE(drawKilometres(0, {}, true, false).empty());
  EXPECT_TRUE(drawKilometres(0, {}, false, true).empty());
}

}  // namespace
