/*
 * Checks what a profile answers about itself: values at stations, length, area, characteristic
 * points, pieces, entities, its view and id lists, offset parts and options. Most tests share one
 * profile with a circular crest and a parabolic sag, and compare its answers with closed formulas
 * worked independently from the same PVIs. Others build a plain profile of their own, or put one
 * into a drawing, where edits between opens must show in the next answers. The expected numbers
 * depend on the shared PVIs and curve sizes, so a change to the fixture has to be carried through
 * the formulas and the literal values.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "ProfileEntityTestSupport.h"
#include "RvDbProfileEntity.h"
#include "RvDbProfileEntityCurveCircular.h"
#include "RvDbProfileEntityTangent.h"
#include "RvDbProfileLabelSet.h"
#include "RvRsProfileOverride.h"
#include "RvRsProfilePVI.h"
#include "dbobjptr.h"
#include "gegbl.h"

namespace {

using rvpfentitytest::detachedProfile;

// The number the queries return where there is no value: outside the stations, for an area of no
// width, and as the radius on a tangent. The tests compare it exactly, without a tolerance.
constexpr double kQueryNoValue = -1e20;

// PVIs (0,0), (100,2), (200,-1), (300,1): a crest at 100 with a circular curve of radius 1000 and a sag
// at 200 with a parabola 40 long. Everything below is worked from these numbers.
struct QueryProfileGeometry {
  // The size of the arc at the crest. SetUp passes this same field to the profile, so the formulas
  // and the curve cannot drift apart.
  double radius = 1000.0;
  double thetaIn = std::atan(0.02);
  double thetaOut = std::atan(-0.03);
  // The angle the line turns through at the crest, about 0.05. It is positive because the incoming
  // grade is the greater one.
  double delta() const { return thetaIn - thetaOut; }
  // Distance from the PVI to either end of the arc, measured along the tangents: 1000 ·
  // tan(0.025), about 25.0. The arc therefore runs from about station 75.01 to 124.99.
  double tangentLength() const { return radius * std::tan(delta() / 2); }
  AcGePoint2d arcStart() const {
    const double t = tangentLength();
    return {100 - t * std::cos(thetaIn), 2 - t * std::sin(thetaIn)};
  }
  AcGePoint2d arcEnd() const {
    const double t = tangentLength();
    // thetaOut is negative, so adding its sine lowers the end: about 2 - 0.75 = 1.25.
    return {100 + t * std::cos(thetaOut), 2 + t * std::sin(thetaOut)};
  }
  // The centre lies below the crest, a radius away from the start along the normal.
  AcGePoint2d centre() const {
    const AcGePoint2d s = arcStart();
    return {s.x + radius * std::sin(thetaIn), s.y - radius * std::cos(thetaIn)};
  }
  double arcElevation(double station) const {
    const AcGePoint2d c = centre();
    // The plus sign takes the upper half of the circle, since the centre is below the line.
    return c.y + std::sqrt(radius * radius - (station - c.x) * (station - c.x));
  }
  double arcGrade(double station) const {
    const AcGePoint2d c = centre();
    // The derivative of arcElevation: positive before the centre's station, zero above it and
    // negative after it.
    return -(station - c.x) / std::sqrt(radius * radius - (station - c.x) * (station - c.x));
  }
  // Parabola from station 180 (elevation -0.4) with grades -0.03 to +0.02 over 40.
  double parabolaElevation(double station) const {
    const double t = station - 180;
    return -0.4 - 0.03 * t + 0.05 / 80 * t * t;
  }
  double parabolaGrade(double station) const { return -0.03 + 0.05 * (station - 180) / 40; }
  // Developed length of the parabola: the integral of sqrt(1 + g^2) dg over the grades, over A = 0.05/40.
  double parabolaLength() const {
    // The antiderivative of sqrt(1 + g^2). The grade changes evenly with the station, which is why
    // the integral over stations can be taken over grades and divided by that rate.
    const auto f = [](double g) { return (g * std::sqrt(1 + g * g) + std::asinh(g)) / 2; };
    return (f(0.02) - f(-0.03)) / (0.05 / 40);
  }
};

class ProfileQueriesTest : public rvpfentitytest::ProfileEntityDrawingTest {
protected:
  // A failed ASSERT here ends SetUp, and gtest then skips the test body, so no test runs on a
  // profile without its curves.
  void SetUp() override {
    ProfileEntityDrawingTest::SetUp();
    profile = detachedProfile({{0, 0}, {100, 2}, {200, -1}, {300, 1}});
    // PVI indices start at 0: index 1 is the crest at (100,2) and index 2 the sag at (200,-1).
    ASSERT_TRUE(profile->pviAt(1)->setCurveCircular(1, geo.radius, 0));
    ASSERT_TRUE(profile->pviAt(2)->setCurveParabolic(0, 40, 0));
  }

  QueryProfileGeometry geo;
  // Held by the fixture and not added to a drawing, so the tests can edit it without opening it.
  std::unique_ptr<RvDbProfile> profile;
};

TEST_F(ProfileQueriesTest, ValuesAtStationsFollowTheClosedFormulas) {
  struct Case {
    double station;
    double elevation;
    double grade;
    // kQueryNoValue on a tangent; 0 means that the loop leaves the radius unchecked, as for the
    // two parabola stations.
    double radius;
  };
  // Three past the start of the arc, about station 78.01: well inside the curve, where the grade
  // is no longer the tangent's 0.02.
  const double onArc = geo.arcStart().x + 3.0;
  const Case cases[] = {
      {0.0, 0.0, 0.02, kQueryNoValue},
      {50.0, 1.0, 0.02, kQueryNoValue},
      {onArc, geo.arcElevation(onArc), geo.arcGrade(onArc), geo.radius},
      {150.0, 0.5, -0.03, kQueryNoValue},
      {190.0, geo.parabolaElevation(190.0), geo.parabolaGrade(190.0), 0.0},
      {204.0, -0.76, 0.0, 0.0},
      {260.0, 0.2, 0.02, kQueryNoValue},
      {300.0, 1.0, 0.02, kQueryNoValue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.station);
    EXPECT_NEAR(profile->elevationAt(c.station), c.elevation, 1e-9);
    EXPECT_NEAR(profile->gradeAt(c.station), c.grade, 1e-9);
    double elevation = 0, grade = 0, radius = 0;
    ASSERT_TRUE(profile->getProfileDataAtStation(c.station, elevation, grade, &radius));
    EXPECT_NEAR(elevation, c.elevation, 1e-9);
    if (c.radius != 0.0) { EXPECT_NEAR(radius, c.radius, 1e-6); }
  }
  // The parabola's radius of curvature: (1 + g^2)^1.5 over its constant second derivative 0.05/40.
  double elevation = 0, grade = 0, radius = 0;
  // Station 204 is the low point of the sag: 24 past its start the grade is -0.03 + 0.05 · 24 / 40
  // = 0, so the radius is exactly 40 / 0.05 = 800.
  ASSERT_TRUE(profile->getProfileDataAtStation(204.0, elevation, grade, &radius));
  EXPECT_NEAR(std::fabs(radius), 800.0, 1e-6);
}

TEST_F(ProfileQueriesTest, StationsOutsideThePVIsHaveNoValue) {
  // The nearest two stations miss the ends by 0.001, far more than the tolerance at which an end
  // still answers.
  for (double station : {-0.001, -50.0, 300.001, 1e6}) {
    SCOPED_TRACE(station);
    EXPECT_EQ(profile->elevationAt(station), kQueryNoValue);
    // The second argument has no effect on the answer when the station is outside.
    EXPECT_EQ(profile->gradeAt(station, 7), kQueryNoValue);
    double elevation = 0, grade = 0;
    EXPECT_FALSE(profile->getProfileDataAtStation(station, elevation, grade));
    EXPECT_FALSE(profile->isStationValid(station));
  }
  EXPECT_TRUE(profile->isStationValid(0.0));
  EXPECT_TRUE(profile->isStationValid(300.0));
  // A profile without PVIs has no valid station, not even 0.
  EXPECT_FALSE(RvDbProfile().isStationValid(0.0));
}

// Where two PVIs' pieces meet, within the tolerance either way, the earlier PVI answers: its tangent runs
// on (held at its end) up to the tolerance past the next curve's start. The radius tells which piece
// answered: none on a tangent, the arc's 1000, the parabola's (1 + g^2)^1.5 / (0.05 / 40). The same
// answers from the profile outside a drawing, in a drawing open for read and after that open.
TEST_F(ProfileQueriesTest, TheFirstPVIAnswersWhereTwoPiecesMeet) {
  // The stations below are placed half a tolerance and two tolerances from each joint, so they
  // follow the global setting instead of a fixed distance.
  const double tol = AcGeContext::gTol.equalPoint();
  const double arcStart = profile->pviAt(1)->curveStartStation();
  const double parabolaStart = profile->pviAt(2)->curveStartStation();
  EXPECT_NEAR(arcStart, geo.arcStart().x, 1e-9);
  EXPECT_NEAR(parabolaStart, 180.0, 1e-9);
  // The grade at the start of the parabola is -0.03 and not 0, which makes the radius there about
  // 801.08 instead of 800.
  const double parabolaRadius = 800.0 * std::pow(1 + 0.03 * 0.03, 1.5);
  struct Case {
    double station;
    bool answered;
    double elevation;
    double grade;
    double radius;  // kQueryNoValue: a tangent answered; its size for a curve
  };
  // Elevation and grade hardly differ between two pieces at a joint, so the radius column is what
  // tells the rows apart. At the arc's start it goes from no value at tol / 2 to 1000 at 2 * tol,
  // while the expected grade stays 0.02.
  const Case cases[] = {
      {-2 * tol, false, 0, 0, 0},
      {-tol / 2, true, 0.0, 0.02, kQueryNoValue},
      {arcStart - 2 * tol, true, 0.02 * arcStart, 0.02, kQueryNoValue},
      {arcStart, true, 0.02 * arcStart, 0.02, kQueryNoValue},
      {arcStart + tol / 2, true, 0.02 * arcStart, 0.02, kQueryNoValue},
      {arcStart + 2 * tol, true, geo.arcElevation(arcStart), 0.02, geo.radius},
      {150.0, true, 0.5, -0.03, kQueryNoValue},
      {180.0 - 2 * tol, true, -0.4, -0.03, kQueryNoValue},
      {180.0, true, -0.4, -0.03, kQueryNoValue},
      {180.0 + tol / 2, true, -0.4, -0.03, kQueryNoValue},
      {180.0 + 2 * tol, true, -0.4, -0.03, parabolaRadius},
      // The last PVI answers its own station only with a grade of 0; the one before reaches it first.
      {300.0, true, 1.0, 0.02, kQueryNoValue},
      {300.0 + tol / 2, true, 1.0, 0.02, kQueryNoValue},
      {300.0 + 2 * tol, false, 0, 0, 0},
  };
  // A failed ASSERT leaves this lambda and not the test, so the checks on the other profiles still
  // run.
  const auto check = [&cases](const RvDbProfile& p) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.station);
      double elevation = 0, grade = 0, radius = 0;
      ASSERT_EQ(p.getProfileDataAtStation(c.station, elevation, grade, &radius), c.answered);
      if (!c.answered) {
        EXPECT_EQ(p.elevationAt(c.station), kQueryNoValue);
        continue;
      }
      EXPECT_NEAR(elevation, c.elevation, 1e-9);
      EXPECT_NEAR(p.elevationAt(c.station), c.elevation, 1e-9);
      EXPECT_NEAR(grade, c.grade, 1e-9);
      EXPECT_NEAR(p.gradeAt(c.station), c.grade, 1e-9);
      if (c.radius == kQueryNoValue) {
        EXPECT_EQ(radius, kQueryNoValue);
      } else {
        // Compared by size, because the sign of a curve's radius is not what this test is about.
        EXPECT_NEAR(std::fabs(radius), c.radius, 1e-6);
      }
    }
  };
  check(*profile);
  // Built from the same PVIs and curves as the fixture's profile, so that one table of cases
  // serves both. The drawing takes the object over at release().
  auto drawn = detachedProfile({{0, 0}, {100, 2}, {200, -1}, {300, 1}});
  ASSERT_TRUE(drawn->pviAt(1)->setCurveCircular(1, geo.radius, 0));
  ASSERT_TRUE(drawn->pviAt(2)->setCurveParabolic(0, 40, 0));
  const AcDbObjectId id = addProfile(drawn.release());
  for (int open = 0; open < 2; ++open) {
    AcDbObjectPointer<RvDbProfile> read(id, AcDb::kForRead);
    ASSERT_EQ(read.openStatus(), Acad::eOk);
    check(*read.object());
  }
}

// PVIs (0,0), (100,2), (200,-1), (300,1) without curves; the second moved to (120,2) in a read open raised
// to write and lowered again; then the third moved to (50,-1) in a write open, without a recalculation:
// its piece runs from 50 to 300 over the first's, the second's (120 to 50) holds nothing. The first PVI in
// the chain that holds a station answers, whatever the order of the pieces, and each edit is answered at
// the next read.
TEST_F(ProfileQueriesTest, AnEditOfThePVIsIsAnsweredAtTheNextRead) {
  struct Case {
    double station;
    double elevation;
    double grade;
  };
  // Along the original line: at 110 the second tangent gives 2 - 0.03 · 10 = 1.7, and at 150 it
  // gives 0.5.
  const Case before[] = {{40, 0.8, 0.02}, {110, 1.7, -0.03}, {150, 0.5, -0.03}, {300, 1.0, 0.02}};
  // The grades 2/120 up to 120 and -3/80 beyond.
  const Case shifted[] = {
      {40, 40.0 / 60, 1.0 / 60}, {110, 110.0 / 60, 1.0 / 60}, {150, 2 - 30 * 3.0 / 80, -3.0 / 80}, {300, 1.0, 0.02}};
  // The first PVI's tangent to (120,2) up to 120, the third's from (50,-1) to (300,1) beyond.
  const Case moved[] = {{40, 40.0 / 60, 1.0 / 60},
                        {110, 110.0 / 60, 1.0 / 60},
                        {150, -1 + 2.0 * 100 / 250, 2.0 / 250},
                        {300, 1.0, 2.0 / 250}};
  // The arrays differ in nothing but their values. Taking them by reference keeps their size,
  // which the range loop needs.
  const auto check = [](const RvDbProfile& p, const auto& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.station);
      EXPECT_NEAR(p.elevationAt(c.station), c.elevation, 1e-12);
      EXPECT_NEAR(p.gradeAt(c.station), c.grade, 1e-12);
    }
  };
  // One profile outside a drawing and one inside get the same edits and must give the same
  // answers.
  auto detached = detachedProfile({{0, 0}, {100, 2}, {200, -1}, {300, 1}});
  const AcDbObjectId id = addProfile(detachedProfile({{0, 0}, {100, 2}, {200, -1}, {300, 1}}).release());
  check(*detached, before);
  {
    AcDbObjectPointer<RvDbProfile> read(id, AcDb::kForRead);
    ASSERT_EQ(read.openStatus(), Acad::eOk);
    check(*read.object(), before);
    ASSERT_EQ(read->upgradeOpen(), Acad::eOk);
    // Station 110 now lies before the second PVI: its elevation rises from 1.7 to 110 / 60, about
    // 1.83, and its grade turns from -0.03 to 1 / 60. An answer kept from the check before would
    // fail here.
    ASSERT_TRUE(read->pviAt(1)->setStation(120, false));
    ASSERT_EQ(read->downgradeOpen(), Acad::eOk);
    // Still within the same open: lowering it to read is enough for the edit to be answered.
    check(*read.object(), shifted);
  }
  ASSERT_TRUE(detached->pviAt(1)->setStation(120, false));
  check(*detached, shifted);
  {
    AcDbObjectPointer<RvDbProfile> write(id, AcDb::kForWrite);
    ASSERT_EQ(write.openStatus(), Acad::eOk);
    // The third piece now overlaps the first between 50 and 120. At 110 it would give -1 + 60 · 2
    // / 250 = -0.52, but the first PVI comes earlier in the chain and answers 1.83. The write open
    // ends with this block, before the profile is opened for read again.
    ASSERT_TRUE(write->pviAt(2)->setPosition(AcGePoint2d(50, -1), false));
  }
  ASSERT_TRUE(detached->pviAt(2)->setPosition(AcGePoint2d(50, -1), false));
  check(*detached, moved);
  AcDbObjectPointer<RvDbProfile> read(id, AcDb::kForRead);
  ASSERT_EQ(read.openStatus(), Acad::eOk);
  check(*read.object(), moved);
  // Asked twice within one open, so that the first round of answers cannot alter the second.
  check(*read.object(), moved);
}

TEST_F(ProfileQueriesTest, LengthIsDevelopedAlongTangentsAndCurves) {
  const AcGePoint2d a = geo.arcStart(), b = geo.arcEnd();
  // Five pieces in station order: tangent, arc (radius times angle, about 49.99), tangent,
  // parabola, tangent. The curves replace the stretches of tangent next to their PVIs, so those
  // are not counted.
  const double expected = AcGePoint2d(0, 0).distanceTo(a) + geo.radius * geo.delta() +
                          b.distanceTo(AcGePoint2d(180, -0.4)) + geo.parabolaLength() +
                          AcGePoint2d(220, -0.6).distanceTo(AcGePoint2d(300, 1));
  EXPECT_NEAR(profile->length(), expected, 1e-9);
  auto plain = detachedProfile({{0, 0}, {100, 2}, {200, 0}});
  // Two equal tangents: 2 · sqrt(100^2 + 2^2).
  EXPECT_NEAR(plain->length(), 200.039996, 1e-6);
  EXPECT_TRUE(profile->isCurveExist());
  EXPECT_FALSE(plain->isCurveExist());
}

TEST_F(ProfileQueriesTest, AreaUnderTheLineIgnoresTheOrderOfStations) {
  auto plain = detachedProfile({{0, 0}, {100, 2}, {200, 0}});
  struct Case {
    double a, b, reference, area;
  };
  const Case cases[] = {
      {0, 200, 0, 200},   // a triangle of base 200 and height 2
      {200, 0, 0, 200},   // swapped
      {0, 100, 0, 100},   // the rising half alone
      {50, 150, 0, 150},  // trapezoids 50 x (1 + 2) / 2 twice
  };
  for (const Case& c : cases) EXPECT_NEAR(plain->areaAt(c.a, c.b, c.reference), c.area, 1e-9) << c.a << " " << c.b;
  // Equal stations enclose nothing, and the answer is no value rather than an area of 0.
  EXPECT_EQ(plain->areaAt(40, 40, 0), kQueryNoValue);
}

TEST_F(ProfileQueriesTest, VerticalGeometryPointsAndStations) {
  AcGePoint2dArray points;
  profile->getVGPoints(points);
  // The first and last PVI and both ends of each curve. The PVIs at 100 and 200 are not among
  // them, because the curves pass them by. The parabola's ends follow from its tangents: 2 - 0.03
  // · 80 = -0.4 and -1 + 0.02 · 20 = -0.6.
  const AcGePoint2d expected[] = {{0, 0}, geo.arcStart(), geo.arcEnd(), {180, -0.4}, {220, -0.6}, {300, 1}};
  ASSERT_EQ(points.length(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(points[i].isEqualTo(expected[i], AcGeTol(1e-9, 1e-9))) << i;

  AcGePoint2dArray pvis;
  profile->getPVIPoints(pvis);
  ASSERT_EQ(pvis.length(), 4);
  EXPECT_EQ(pvis[2], AcGePoint2d(200, -1));

  AcGeDoubleArray stations;
  // A gap wider than the whole profile drops the four curve ends but keeps both ends of the
  // profile, though they lie just 300 apart.
  profile->getVGPStation(stations, 1000.0, true);
  ASSERT_EQ(stations.length(), 2);
  EXPECT_EQ(stations[0], 0.0);
  EXPECT_EQ(stations[1], 300.0);
  // A second call appends.
  profile->getVGPStation(stations, 0.0, true);
  // The two stations from before and the six found with a gap of 0.
  EXPECT_EQ(stations.length(), 8);
}

TEST_F(ProfileQueriesTest, PVIStationsSkipHiddenPVIsAndCloseOnes) {
  // Hides the PVI at station 200.
  profile->pviAt(2)->setVisibility(false);
  struct Case {
    double gap;
    bool includeHidden;
    std::vector<double> stations;
  };
  // The gap is measured from the last station kept. With 150, station 100 is too near 0, 200 is
  // kept and 300 is then too near 200, so the last PVI can drop out here, unlike in getVGPStation.
  // With 200 hidden, 300 is measured from 0 and stays.
  const Case cases[] = {
      {0, true, {0, 100, 200, 300}},
      {0, false, {0, 100, 300}},
      {150, true, {0, 200}},
      {150, false, {0, 300}},
  };
  for (const Case& c : cases) {
    AcGeDoubleArray out;
    profile->getPVIStation(out, c.gap, c.includeHidden);
    ASSERT_EQ(out.length(), static_cast<int>(c.stations.size())) << c.gap << c.includeHidden;
    for (int i = 0; i < out.length(); ++i) EXPECT_EQ(out[i], c.stations[i]);
  }
}

TEST_F(ProfileQueriesTest, ExtremaOfCrestAndSag) {
  // The top of the circle, about (95.00, 1.70). It lies before the PVI's station because the
  // incoming grade is the flatter one.
  const AcGePoint2d apex(geo.centre().x, geo.centre().y + geo.radius);
  // The point of the sag where the grade is 0: -0.4 - 0.03 · 24 + 0.05 / 80 · 24^2 = -0.76.
  const AcGePoint2d vertex(204, -0.76);
  AcGePoint2dArray all, high, low;
  profile->getExtremumPoints(all);
  profile->getExtremumHighPoints(high);
  profile->getExtremumLowPoints(low);
  // The ends (0,0) and (300,1) are not extrema: the line has a grade there. The crest comes first,
  // in station order.
  ASSERT_EQ(all.length(), 2);
  EXPECT_TRUE(all[0].isEqualTo(apex, AcGeTol(1e-9, 1e-9)));
  EXPECT_TRUE(all[1].isEqualTo(vertex, AcGeTol(1e-9, 1e-9)));
  ASSERT_EQ(high.length(), 1);
  EXPECT_TRUE(high[0].isEqualTo(apex, AcGeTol(1e-9, 1e-9)));
  ASSERT_EQ(low.length(), 1);
  EXPECT_TRUE(low[0].isEqualTo(vertex, AcGeTol(1e-9, 1e-9)));
}

TEST_F(ProfileQueriesTest, PiecesAndEntityAtAStation) {
  std::vector<RvDbProfile::GePiece> pieces;
  AcArray<Adesk::Int32> kinds;
  profile->getProfileGeEntities(pieces, kinds, 0, 300);
  // Kind 0 is a line, 1 an arc and 2 a parabola. kinds[i] describes pieces[i], so the two lists
  // must have equal lengths.
  const Adesk::Int32 expectedKinds[] = {0, 1, 0, 2, 0};
  ASSERT_EQ(kinds.length(), 5);
  ASSERT_EQ(pieces.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(kinds[i], expectedKinds[i]) << i;
  const auto& middle = std::get<AcGeLineSeg2d>(pieces[2]);
  EXPECT_TRUE(middle.startPoint().isEqualTo(geo.arcEnd(), AcGeTol(1e-9, 1e-9)));
  EXPECT_TRUE(middle.endPoint().isEqualTo(AcGePoint2d(180, -0.4), AcGeTol(1e-9, 1e-9)));
  EXPECT_NEAR(std::get<AcGeCircArc2d>(pieces[1]).radius(), geo.radius, 1e-9);
  // Between the curves only the tangent and its neighbours' curves are asked for.
  profile->getProfileGeEntities(pieces, kinds, 150, 160);
  // Both lists still held five entries from the first call: the query replaces its outputs, where
  // getVGPStation appends to them.
  ASSERT_EQ(kinds.length(), 1);
  EXPECT_EQ(kinds[0], 0);

  // The entity is created for the caller, who has to delete it; hence the unique_ptr.
  std::unique_ptr<RvDbProfileEntity> onTangent(profile->getEntityOnStation(150));
  ASSERT_NE(onTangent, nullptr);
  EXPECT_NE(RvDbProfileEntityTangent::cast(onTangent.get()), nullptr);
  // Station 100 is the PVI's own, and the arc from about 75.01 to 124.99 covers it.
  std::unique_ptr<RvDbProfileEntity> onArc(profile->getEntityOnStation(100));
  ASSERT_NE(onArc, nullptr);
  EXPECT_NE(RvDbProfileEntityCurveCircular::cast(onArc.get()), nullptr);
  // Past the last PVI there is no entity. The unique_ptr still frees one, should the check fail.
  EXPECT_EQ(std::unique_ptr<RvDbProfileEntity>(profile->getEntityOnStation(301)), nullptr);
}

TEST_F(ProfileQueriesTest, ShortTangentBetweenCurvesIsNoPiece) {
  // Curves ending and starting at the same point of the middle tangent leave a tangent of length 0.
  auto joined = detachedProfile({{0, 0}, {100, 2}, {200, 0}, {300, 2}});
  // Curves 100 long reach 50 to either side of their PVIs: the first covers 50 to 150 and the
  // second 150 to 250, so they meet at station 150.
  ASSERT_TRUE(joined->pviAt(1)->setCurveParabolic(0, 100, 0));
  ASSERT_TRUE(joined->pviAt(2)->setCurveParabolic(0, 100, 0));
  std::vector<RvDbProfile::GePiece> pieces;
  AcArray<Adesk::Int32> kinds;
  joined->getProfileGeEntities(pieces, kinds, 0, 300);
  // With a piece for the empty tangent the list would be 0, 2, 0, 2, 0.
  const Adesk::Int32 expected[] = {0, 2, 2, 0};
  ASSERT_EQ(kinds.length(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(kinds[i], expected[i]) << i;
}

TEST_F(ProfileQueriesTest, FindByNumberAndViewLookups) {
  // PVI numbers start at 1 and indices at 0.
  EXPECT_EQ(profile->pviFindByNumber(3), profile->pviAt(2));
  EXPECT_EQ(profile->pviFindByNumber(99), nullptr);
  EXPECT_FALSE(profile->isDrawingOnlyObject());

  const AcDbObjectId own = addStandardProfileStyle();
  const AcDbObjectId other = addStandardProfileStyle();
  profile->setStyleId(own);
  auto* overriding = new RvRsProfileOverride(profile.get());
  overriding->setStyleId(other);
  overriding->setOverrideStyle(true);
  overriding->setOverrideLabelSet(true);
  // Stores a style but leaves both override flags off, so the profile's own style and label set
  // must still answer for this view.
  auto* plainRecord = new RvRsProfileOverride(profile.get());
  plainRecord->setStyleId(other);
  // Plain ids are enough here: these lookups go by the place in the view list, so the ids of
  // styles can stand in it as views.
  const AcDbObjectId viewA = addStandardProfileStyle(), viewB = addStandardProfileStyle();
  profile->viewAppend(viewA, overriding);
  profile->viewAppend(viewB, plainRecord);
  EXPECT_EQ(profile->overrideStyleId(0), other);
  EXPECT_EQ(profile->overrideStyleId(1), own);
  // An index outside the view list falls back to the profile's own style.
  EXPECT_EQ(profile->overrideStyleId(5), own);
  EXPECT_EQ(profile->overrideStyleId(-1), own);
  // Compared by address: the profile keeps the very record it was given, so its label set is the
  // same object and not a copy.
  EXPECT_EQ(&profile->overrideLabelSet(0), &overriding->labelSet());
  EXPECT_EQ(&profile->overrideLabelSet(1), &profile->labelSet());
  AcDbObjectIdArray ids;
  // An id already in the array, to show that the call replaces the contents: two ids come back,
  // not three.
  ids.append(own);
  profile->viewGetObjectIdArray(ids);
  ASSERT_EQ(ids.length(), 2);
  EXPECT_EQ(ids[0], viewA);
  EXPECT_EQ(ids[1], viewB);
  profile->viewRemove(own);  // not a view of the profile: nothing changes
  EXPECT_EQ(profile->viewCount(), 2);
}

TEST(ProfileOffsetPartTable, AppendRefusesEveryOverlap) {
  struct Case {
    double start, end;
    bool accepted;
    // Index at which an accepted part must be found; -1, for a refused part, is not read.
    int position;
  };
  const Case cases[] = {
      {10, 20, true, 1},     // between the parts
      {5, 8, false, -1},     // 5 lies in the first part
      {25, 30, false, -1},   // its end touches the second part
      {-10, 50, false, -1},  // encloses both parts
      {31, 39, false, -1},   // inside the second part
      {41, 60, true, 2},     // after the parts
      {-5, -1, true, 0},     // before the parts
  };
  for (const Case& c : cases) {
    RvDbProfile profile;
    // Each case starts from the closed parts [0, 5] and [30, 40]. Sharing a single station counts
    // as an overlap.
    ASSERT_TRUE(profile.offsetPartAppend({0, 5, 1.0}));
    ASSERT_TRUE(profile.offsetPartAppend({30, 40, 2.0}));
    EXPECT_EQ(profile.offsetPartAppend({c.start, c.end, 3.0}), c.accepted) << c.start;
    EXPECT_EQ(profile.offsetPartCount(), c.accepted ? 3 : 2) << c.start;
    // The parts stay sorted by start station whatever the order of appending: the part from -5
    // goes to the front.
    if (c.accepted) { EXPECT_EQ(profile.offsetPartGetAt(c.position).startStation, c.start); }
  }
  RvDbProfile profile;
  profile.offsetPartAppend({0, 5, 1.0});
  // An index outside the list is ignored, at either end.
  profile.offsetPartRemoveAt(3);
  profile.offsetPartRemoveAt(-1);
  EXPECT_EQ(profile.offsetPartCount(), 1);
  profile.offsetPartSetAt(0, {1, 2, 4.0});
  EXPECT_EQ(profile.offsetPartGetAt(0).value, 4.0);
  profile.offsetPartRemoveAt(0);
  EXPECT_EQ(profile.offsetPartCount(), 0);
}

TEST_F(ProfileQueriesTest, IdListsRemoveTheFirstEqualIdOnly) {
  const AcDbObjectId a = addStandardProfileStyle(), b = addStandardProfileStyle();
  // Both id lists follow the same rules, so one body runs for the offset list first and for the
  // superimposed list second.
  for (int list = 0; list < 2; ++list) {
    RvDbProfile p;
    const auto append = [&](const AcDbObjectId& id) {
      list == 0 ? p.profileOffsetAppend(id) : p.profileSuperimposedAppend(id);
    };
    const auto count = [&] { return list == 0 ? p.profileOffsetCount() : p.profileSuperimposedCount(); };
    const auto at = [&](int i) { return list == 0 ? p.profileOffsetAt(i) : p.profileSuperimposedAt(i); };
    append(a);
    append(b);
    append(a);
    // An id removes by value and an int by index. From a, b, a the first a goes, leaving b, a.
    list == 0 ? p.profileOffsetRemove(a) : p.profileSuperimposedRemove(a);
    ASSERT_EQ(count(), 2);
    EXPECT_EQ(at(0), b);
    EXPECT_EQ(at(1), a);
    // No entry has index 5, and the list stays as it is.
    list == 0 ? p.profileOffsetRemove(5) : p.profileSuperimposedRemove(5);
    EXPECT_EQ(count(), 2);
    list == 0 ? p.profileOffsetRemove(0) : p.profileSuperimposedRemove(0);
    EXPECT_EQ(at(0), a);
    list == 0 ? p.profileOffsetRemoveAll() : p.profileSuperimposedRemoveAll();
    EXPECT_EQ(count(), 0);
  }
}

}  // namespace

namespace {

TEST(ProfileOptionAccessors, SettersStoreTheFieldsGettersAndTheOptionsShow) {
  // The values differ from one another where they could be mixed up, so a setter that writes into
  // a neighbouring field is noticed.
  RvDbProfile p;
  p.setShowTooltip(false);
  p.setSurfaceName(u"Поверхность 1");
  p.setSuperimposedStationStep(7.5);
  p.setWorkStationDataName(u"Опоры");
  p.setClearOffsetValue(0.75);
  p.setIsAddPointsFixingTable(true, 4);
  // One call fills two fields, the start and the end of the range.
  p.setRangeStation(10, 90);
  p.setIsAddPointsByStep(true, 2.5);
  p.setIsAddPointsVGP(true, 6);
  p.setStartPVIDescription(u"Начало");
  p.setOffsetEndStation(120);
  // Bound by reference and read after the setters; the checks take some values from here and some
  // through the getters.
  const RvDbProfile::Options& o = p.options();
  EXPECT_FALSE(o.showTooltip);
  EXPECT_EQ(p.surfaceName(), CString(u"Поверхность 1"));
  EXPECT_EQ(o.surfaceName, CString(u"Поверхность 1"));
  EXPECT_EQ(o.superimposedStationStep, 7.5);
  EXPECT_EQ(o.workStationDataName, CString(u"Опоры"));
  EXPECT_EQ(p.clearOffsetValue(), 0.75);
  EXPECT_TRUE(o.isAddPointsFixingTable);
  EXPECT_EQ(o.tableFixingNumber, 4);
  EXPECT_EQ(o.rangeStartStation, 10);
  EXPECT_EQ(o.rangeEndStation, 90);
  EXPECT_EQ(o.pointsStep, 2.5);
  EXPECT_EQ(p.profileVGPNumber(), 6);
  EXPECT_EQ(p.startPVIDescription(), CString(u"Начало"));
  EXPECT_EQ(p.offsetEndStation(), 120);
}

TEST(ProfileOptionAccessors, ModeAndPrecisionKeepTheirLowByte) {
  struct Case {
    Adesk::Int32 given;
    Adesk::Int32 stored;
  };
  // Each value is stored modulo 256: 256 becomes 0, 0x1234 keeps 0x34, and -1, with all its bits
  // set, becomes 255.
  const Case cases[] = {{0, 0}, {3, 3}, {255, 255}, {256, 0}, {0x1234, 0x34}, {-1, 255}};
  for (const Case& c : cases) {
    RvDbProfile p;
    p.setOutBorderMode(c.given);
    p.setIsRoundElevation(true, c.given);
    EXPECT_EQ(p.outBorderMode(), c.stored) << c.given;
    EXPECT_EQ(p.roundPrecitionElevation(), c.stored) << c.given;
    // The flag is kept apart from the precision: it stays true even where the stored byte is 0.
    EXPECT_TRUE(p.isRoundElevation());
  }
}

}  // namespace
