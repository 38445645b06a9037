/*
 * Checks the elevations, segments and sample points that a profile calculates from its PVIs, and
 * the PVIs that offset and superimposed profiles derive from a source. Expected values come from a
 * closed parabola formula or from grades worked out by hand, not from the profile itself. Most
 * tests build a detached profile, set its curves, calculate it and then read it. The derived kinds
 * need their profile type set before their calculation, since each calculation answers false for a
 * profile of another kind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ProfileEntityTestSupport.h"
#include "RvDbProfileEntity.h"
#include "RvRsProfilePVI.h"

using rvpfentitytest::detachedProfile;

namespace {

// The symmetric parabola of a vertical curve at PVI (s, e) between grades g1 and g2 over the projected
// length L: y = y0 + g1 (x - x0) + (g2 - g1) / (2 L) (x - x0)^2 with x0 = s - L/2, y0 = e - g1 L/2.
double profileParabolaElevation(double s, double e, double g1, double g2, double length, double x) {
  // For the crest (s 100, e 102, grades 0.02 and -0.03, length 40) the curve starts at x0 = 80, y0
  // = 101.6. At x = 90, t is 10 and the result is 101.6 + 0.2 - 0.0625 = 101.7375.
  const double x0 = s - 0.5 * length;
  const double y0 = e - 0.5 * g1 * length;
  const double t = x - x0;
  // There is no range check: the result is meaningful for x from s - L/2 to s + L/2, and `length`
  // must not be zero.
  return y0 + g1 * t + (g2 - g1) / (2.0 * length) * t * t;
}

class ProfileEntityCalculationTest : public rvpfentitytest::ProfileEntityDrawingTest {};

// PVIs (0, 100), (100, 102), (200, 99), (300, 101): grades +0.02, -0.03, +0.02; a crest of 40 at 100
// and a sag of 60 at 200.
std::unique_ptr<RvDbProfile> twoCurveProfile() {
  // The curves cover 80 to 120 and 170 to 230, so a straight piece remains between them and at
  // both ends. Changing a length here moves the expected stations of several tests.
  auto profile = detachedProfile({{0, 100}, {100, 102}, {200, 99}, {300, 101}});
  EXPECT_TRUE(profile->pviAt(1)->setCurve(RvRsProfilePVI::kCurveParabolic, 0, 40.0, 0, 0));
  EXPECT_TRUE(profile->pviAt(2)->setCurve(RvRsProfilePVI::kCurveParabolic, 0, 60.0, 0, 0));
  return profile;
}

TEST_F(ProfileEntityCalculationTest, SimpleProfileWithTwoParabolasFollowsTheClosedFormula) {
  auto profile = twoCurveProfile();
  ASSERT_TRUE(profile->calculate());
  EXPECT_TRUE(profile->isRecalculated());
  struct Expected {
    double station, elevation;
  };
  // The plain numbers lie on tangents, at a curve's end or at the sag's bottom. For example, 150
  // is 50 past the PVI at 100, so 102 - 0.03 * 50 = 100.5.
  const Expected cases[] = {
      {0.0, 100.0},
      {50.0, 101.0},
      {80.0, 101.6},
      {90.0, profileParabolaElevation(100, 102, 0.02, -0.03, 40, 90)},
      {100.0, profileParabolaElevation(100, 102, 0.02, -0.03, 40, 100)},
      {117.0, profileParabolaElevation(100, 102, 0.02, -0.03, 40, 117)},
      {150.0, 100.5},
      {175.0, profileParabolaElevation(200, 99, -0.03, 0.02, 60, 175)},
      {206.0, 99.36},
      {229.0, profileParabolaElevation(200, 99, -0.03, 0.02, 60, 229)},
      {265.0, 100.3},
      {300.0, 101.0},
  };
  for (const Expected& c : cases) EXPECT_NEAR(profile->elevationAt(c.station), c.elevation, 1e-9) << c.station;
  EXPECT_NEAR(profile->elevationAt(100.0), 101.75, 1e-9);  // e + (g2 - g1) L / 8
  // Outside the chain the answer is the marker -1e20; the end tangents are not extended.
  EXPECT_EQ(profile->elevationAt(-0.5), -1e20);
  EXPECT_EQ(profile->elevationAt(300.5), -1e20);
  // The crest's top at 96 (101.76) and the sag's bottom at 206 (99.36) are the extremes.
  EXPECT_NEAR(profile->maxElevation(), 101.76, 1e-9);
  // Both extremes lie inside curves, not at PVIs. The sag starts at 170 with 99.9 and levels out
  // after 0.03 * 60 / 0.05 = 36, at 206. The PVI elevations 102 and 99 are not reached by the
  // line.
  EXPECT_NEAR(profile->minElevation(), 99.36, 1e-9);
}

TEST_F(ProfileEntityCalculationTest, SegmentEntitiesCoverTheProfileInOrder) {
  auto profile = twoCurveProfile();
  ASSERT_TRUE(profile->calculate());
  AcArray<RvDbProfileEntity*> entities;
  // The caller gets the entities to delete, and the id passed here comes back as their owner view.
  profile->getProfileDbEntities(entities, idA());
  // tangent, crest, tangent, sag, tangent
  ASSERT_EQ(entities.length(), 5);
  // The starts follow from half the curve lengths: 100 - 20, 100 + 20, 200 - 30 and 200 + 30.
  const double starts[] = {0, 80, 120, 170, 230};
  for (int i = 0; i < entities.length(); ++i) {
    EXPECT_NEAR(entities[i]->startStation(), starts[i], 1e-9) << i;
    EXPECT_EQ(entities[i]->indexSegment(), i);
    EXPECT_EQ(entities[i]->ownerView(), idA());
  }
  EXPECT_EQ(entities[0]->profileEntityType(), RvDbProfileEntity::kTangent);
  EXPECT_EQ(entities[1]->profileEntityType(), RvDbProfileEntity::kCurveParabolic);
  EXPECT_EQ(entities[1]->indexPVI(), 1);
  EXPECT_NEAR(entities[4]->endStation(), 300.0, 1e-9);
  for (int i = 0; i < entities.length(); ++i) delete entities[i];
}

TEST_F(ProfileEntityCalculationTest, ProfilesOfAnotherKindAnswerFalseToTheSimpleCalculation) {
  auto profile = twoCurveProfile();
  profile->setProfileType(RvPf::kProfileOffset);
  EXPECT_FALSE(profile->calculateSimple());
  EXPECT_FALSE(profile->calculateSuperimposed(profile.get()));
  profile->setProfileType(RvPf::kProfileSimple);
  EXPECT_FALSE(profile->calculateOffset(profile.get()));
  profile->setProfileType(static_cast<RvPf::ProfileType>(7));
  // The flag is cleared first so that the last check can show that calculate() answered true for
  // this type without setting it.
  profile->setRecalcualted(false);
  EXPECT_TRUE(profile->calculate());
  EXPECT_FALSE(profile->isRecalculated());
}

// A range end of -1e20 means no limit on that side, so the offset runs to the end of the source.
struct ProfileOffsetCase {
  const char* name;
  double from, to;
  std::vector<AcGePoint2d> expected;
};

TEST_F(ProfileEntityCalculationTest, OffsetProfileIsItsSourceRaisedWithinTheRange) {
  auto source = detachedProfile({{0, 100}, {100, 102}, {200, 100}});
  ASSERT_TRUE(source->calculate());
  const ProfileOffsetCase cases[] = {
      {"whole", -1e20, -1e20, {{0, 101.5}, {100, 103.5}, {200, 101.5}}},
      {"inside", 50, 150, {{50, 102.5}, {100, 103.5}, {150, 102.5}}},
      {"start at a segment start", 100, -1e20, {{100, 103.5}, {200, 101.5}}},
  };
  for (const ProfileOffsetCase& c : cases) {
    // A new profile for each case keeps the PVIs of one case out of the next.
    RvDbProfile offset;
    offset.setProfileType(RvPf::kProfileOffset);
    offset.setOffset(1.5);
    offset.setOffsetRange(c.from, c.to);
    ASSERT_TRUE(offset.calculateOffset(source.get())) << c.name;
    ASSERT_EQ(offset.pviCount(), static_cast<int>(c.expected.size())) << c.name;
    for (size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_NEAR(offset.pviAt(static_cast<int>(i))->station(), c.expected[i].x, 1e-9) << c.name << i;
      EXPECT_NEAR(offset.pviAt(static_cast<int>(i))->elevation(), c.expected[i].y, 1e-9) << c.name << i;
    }
  }
}

TEST_F(ProfileEntityCalculationTest, OffsetProfileKeepsTheSourceCurves) {
  auto source = detachedProfile({{0, 100}, {100, 102}, {200, 100}});
  ASSERT_TRUE(source->pviAt(1)->setCurve(RvRsProfilePVI::kCurveParabolic, 0, 40.0, 0, 0));
  ASSERT_TRUE(source->calculate());
  RvDbProfile offset;
  offset.setProfileType(RvPf::kProfileOffset);
  offset.setOffset(1.5);
  // The curve covers 80 to 120, well inside this range, so cutting the ends does not touch it.
  offset.setOffsetRange(50, 150);
  ASSERT_TRUE(offset.calculateOffset(source.get()));
  ASSERT_EQ(offset.pviCount(), 3);
  EXPECT_EQ(offset.pviAt(1)->curveType(), RvRsProfilePVI::kCurveParabolic);
  EXPECT_NEAR(offset.pviAt(1)->lengthProjection(), 40.0, 1e-9);
  // 85, 100 and 110 lie on the curve, while 50 and 150 are the cut ends, which still have an
  // elevation.
  for (const double s : {50.0, 85.0, 100.0, 110.0, 150.0})
    EXPECT_NEAR(offset.elevationAt(s), source->elevationAt(s) + 1.5, 1e-9) << s;
}

// The grade is 0.02, so the source has 101 at 50 and 103 at 150; the offset of -1 gives 100 and
// 102. Both cuts fall on the same segment, which must yield two PVIs.
TEST_F(ProfileEntityCalculationTest, ASingleTangentHoldingBothRangeEndsIsCutAtBoth) {
  auto source = detachedProfile({{0, 100}, {200, 104}});
  RvDbProfile offset;
  offset.setProfileType(RvPf::kProfileOffset);
  offset.setOffset(-1.0);
  offset.setOffsetRange(50, 150);
  ASSERT_TRUE(offset.calculateOffset(source.get()));
  ASSERT_EQ(offset.pviCount(), 2);
  EXPECT_NEAR(offset.startStation(), 50.0, 1e-9);
  EXPECT_NEAR(offset.startElevation(), 100.0, 1e-9);
  EXPECT_NEAR(offset.endStation(), 150.0, 1e-9);
  EXPECT_NEAR(offset.endElevation(), 102.0, 1e-9);
}

TEST_F(ProfileEntityCalculationTest, AnOffsetRangeOutsideTheSourceKeepsThePVIs) {
  auto source = detachedProfile({{0, 100}, {200, 104}});
  auto offset = detachedProfile({{0, 1}, {10, 2}});
  offset->setProfileType(RvPf::kProfileOffset);
  offset->setOffsetRange(300, 400);
  EXPECT_FALSE(offset->calculateOffset(source.get()));
  ASSERT_EQ(offset->pviCount(), 2);
  EXPECT_EQ(offset->pviAt(1)->elevation(), 2.0);
  // The numbering is untouched too, so the refused calculation did not clear and refill the chain.
  EXPECT_EQ(offset->nextPVINumber(), 3u);
}

// The steps from 0 give 0, 20 and 40; the next would be 60, so the range end 45 closes the list
// with a shorter step.
TEST_F(ProfileEntityCalculationTest, SamplingByStepEndsAtTheLastStation) {
  auto profile = detachedProfile({{0, 100}, {100, 102}});
  AcGePoint2dArray points;
  ASSERT_TRUE(profile->getProfileSamplePoints(RvPf::kSampleByStep, 20.0, points, 0.0, 45.0, nullptr));
  const double stations[] = {0, 20, 40, 45};
  ASSERT_EQ(points.length(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(points[i].x, stations[i]);
    EXPECT_NEAR(points[i].y, 100.0 + 0.02 * stations[i], 1e-9);
  }
  // A step that is not positive samples nothing.
  for (const double step : {0.0, -5.0}) {
    AcGePoint2dArray none;
    none.append(AcGePoint2d(1, 1));
    EXPECT_FALSE(profile->getProfileSamplePoints(RvPf::kSampleByStep, step, none, 0.0, 45.0, nullptr));
  }
}

// Steps of 25 count from each curve's start and the curve's end is added: 80, 105, 120 and 170,
// 195, 220, 230. The PVI stations 100 and 200 carry curves and are not sampled themselves.
TEST_F(ProfileEntityCalculationTest, SamplingByCurvesStepsThroughCurvesAndCollapsesNearStations) {
  auto profile = twoCurveProfile();
  ASSERT_TRUE(profile->calculate());
  RvDbProfile::Options f = profile->options();
  f.alignmentId = addAlignment(0.0, {{0, 0}, {1000, 0}});
  // Options are read as a whole, changed and set back; changing the copy `f` alone has no effect
  // on the profile.
  profile->setOptions(f);
  AcGePoint2dArray points;
  const double tol = AcGeContext::gTol.equalPoint();
  ASSERT_TRUE(profile->getProfileSamplePoints(RvPf::kSampleByCurves, 25.0, points, -1e20, 300.0 + 0.5 * tol, nullptr));
  // PVI stations 0 and 300 (the end given within the tolerance collapses onto 300) and the curve steps.
  const double stations[] = {0, 80, 105, 120, 170, 195, 220, 230, 300};
  ASSERT_EQ(points.length(), 9);
  for (int i = 0; i < 9; ++i) {
    EXPECT_NEAR(points[i].x, stations[i], 1e-9) << i;
    EXPECT_NEAR(points[i].y, profile->elevationAt(stations[i]), 1e-12);
  }
  AcGePoint2dArray before;
  ASSERT_TRUE(profile->getProfileSamplePoints(RvPf::kSampleByCurves, 25.0, before, -20.0, 10.0, nullptr));
  // The samples are the first PVI at 0 and the range end at 10, which is not a PVI.
  ASSERT_EQ(before.length(), 2);  // -20 has no elevation
  EXPECT_EQ(before[0].x, 0.0);
  EXPECT_EQ(before[1].x, 10.0);
}

// The source is sampled every 50 from 0 to 200, which turns the two old PVIs of the target into
// five, numbered again from 1.
TEST_F(ProfileEntityCalculationTest, SuperimposedProfileTakesSamplesOfItsSource) {
  const AcDbObjectId alignment = addAlignment(0.0, {{0, 0}, {1000, 0}});
  auto source = detachedProfile({{0, 100}, {100, 102}, {200, 100}});
  source->setAlignmentId(alignment);
  auto target = detachedProfile({{0, 1}, {5, 2}});
  target->setAlignmentId(alignment);
  target->setProfileType(RvPf::kProfileSuperimposed);
  RvDbProfile::Options f = target->options();
  f.superimposedSampleType = RvPf::kSampleByStep;
  f.superimposedStationStep = 50.0;
  target->setOptions(f);
  ASSERT_TRUE(target->calculateSuperimposed(source.get()));
  const double elevations[] = {100, 101, 102, 101, 100};
  ASSERT_EQ(target->pviCount(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(target->pviAt(i)->station(), 50.0 * i, 1e-9);
    EXPECT_NEAR(target->pviAt(i)->elevation(), elevations[i], 1e-9);
    EXPECT_EQ(target->pviAt(i)->number(), static_cast<uint32_t>(i + 1));
  }
  // A source without samples leaves the PVIs and answers false.
  RvDbProfile empty;
  empty.setAlignmentId(alignment);
  EXPECT_FALSE(target->calculateSuperimposed(&empty));
  EXPECT_EQ(target->pviCount(), 5);
}

}  // namespace
