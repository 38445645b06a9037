// The grading computation against hand-worked geometry: sampling, slope lines of the relative elevation,
// distance and surface targets, corner filling, the closed footprint graded inside, the corner records,
// the direction test, and the settings a run refuses.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <random>
#include <sstream>

#include "../TerrainTestSupport.h"
#include "GradeComputeSupport.h"
#include "RvSfObjectsApp.h"
#include "acutads.h"
#include "dbents.h"

namespace {

using namespace rvsfcompute;

constexpr double kCalcEps = 1e-9;

RvDb3dPolyline straightFootprint() { return footprintOf({{0, 0, 0}, {10, 0, 0}}, false); }

// The fill daylight of a relative target -2 along the straight footprint, sampled every `step`.
TEST(GradeNewCalculate, ASegmentIsSampledEveryStepWithBothEnds) {
  const struct {
    double step;
    std::vector<double> xs;
  } cases[] = {{5.0, {0, 5, 10}}, {20.0, {0, 10}}, {3.0, {0, 10.0 / 3, 20.0 / 3, 10}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    auto grade = gradeOn(straightFootprint(), RvDbGradeNew::kSideRight);
    relativeTarget(*grade, -2.0);
    grade->setStepLine(c.step);
    ASSERT_TRUE(grade->calculate());
    ASSERT_EQ(grade->fillDaylights().size(), 1u);
    const std::vector<AcGePoint3d> points = pointsOf(*grade->fillDaylights()[0]);
    ASSERT_EQ(points.size(), c.xs.size());
    for (size_t i = 0; i < points.size(); ++i) EXPECT_NEAR(points[i].x, c.xs[i], kCalcEps) << i;
  }
}

// Slope 1:1.5 (1.5 across for 1 down): a fill of 2 lies 3 beside; a distance of 6 is 4 down.
TEST(GradeNewCalculate, RelativeElevationAndDistanceTargetsGiveTheirSlopeLines) {
  const struct {
    const char* name;
    bool distance;
    double value;
    double across, down;
  } cases[] = {{"relative -2", false, -2.0, 3.0, 2.0}, {"distance 6", true, 6.0, 6.0, 4.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto grade = gradeOn(straightFootprint(), RvDbGradeNew::kSideRight);
    if (c.distance) {
      grade->setGradeTarget(RvDbGradeNew::kTargetDistance);
      grade->setTargetDistanceType(RvDbGradeNew::kDistanceFill);
      grade->setTargetDistance(c.value);
    } else {
      relativeTarget(*grade, c.value);
    }
    ASSERT_TRUE(grade->calculate());
    EXPECT_NEAR(grade->fillDeltaElevation(), c.down, kCalcEps);
    EXPECT_EQ(grade->cutDeltaElevation(), RvDbGradeNew::kNoSlopeHeight);
    EXPECT_TRUE(grade->cutDaylights().empty());
    ASSERT_EQ(grade->fillDaylights().size(), 1u);
    // The right of the footprint's direction (east) is south.
    for (const AcGePoint3d& p : pointsOf(*grade->fillDaylights()[0])) {
      EXPECT_NEAR(p.y, -c.across, kCalcEps);
      EXPECT_NEAR(p.z, -c.down, kCalcEps);
    }
    // The slope strip: 10 long, c.across wide, rising c.down across it.
    const SurfaceArea area = areaOf(grade->fillSurface());
    EXPECT_NEAR(area.plan, 10.0 * c.across, 1e-9);
    EXPECT_NEAR(area.space, 10.0 * std::hypot(c.across, c.down), 1e-9);
    ASSERT_EQ(grade->fillPolygons().size(), 1u);
    EXPECT_NEAR(std::fabs(outlineArea(pointsOf(*grade->fillPolygons()[0]))), 10.0 * c.across, 1e-9);
    EXPECT_FALSE(grade->fillProjections().empty());
    for (const auto& stroke : grade->fillProjections()) {
      EXPECT_GE(stroke->startPoint().y, -c.across - kCalcEps);
      EXPECT_LE(stroke->startPoint().y, kCalcEps);
      EXPECT_GE(stroke->endPoint().y, -c.across - kCalcEps);
    }
    // The boundary runs along the daylight and back along the footprint.
    ASSERT_EQ(grade->boundaries().size(), 1u);
    EXPECT_NEAR(std::fabs(outlineArea(pointsOf(*grade->boundaries()[0]))), 10.0 * c.across, 1e-9);
  }
  EXPECT_NEAR(10.0 * std::hypot(6.0, 4.0), 72.111026, 1e-6);
}

// A footprint rising from 0 to 10 against the elevation 5: the crossing at its middle becomes a sample
// where the target line touches the footprint; the line is cut (1:2) before it and fill (1:1.5) after.
TEST(GradeNewCalculate, AnAbsoluteElevationSplitsTheDaylightWhereTheFootprintCrossesIt) {
  auto grade = gradeOn(footprintOf({{0, 0, 0}, {10, 0, 10}}, false), RvDbGradeNew::kSideRight);
  grade->setGradeTarget(RvDbGradeNew::kTargetElevation);
  grade->setTargetElevationType(RvDbGradeNew::kElevationAbsolute);
  grade->setTargetElevation(5.0);
  grade->setCutSlopeValue(2.0);
  grade->setStepLine(20.0);
  ASSERT_TRUE(grade->calculate());
  ASSERT_EQ(grade->cutDaylights().size(), 1u);
  ASSERT_EQ(grade->fillDaylights().size(), 1u);
  const std::vector<AcGePoint3d> cut = pointsOf(*grade->cutDaylights()[0]);
  const std::vector<AcGePoint3d> fill = pointsOf(*grade->fillDaylights()[0]);
  ASSERT_EQ(cut.size(), 2u);
  ASSERT_EQ(fill.size(), 2u);
  EXPECT_TRUE(cut.front().isEqualTo(AcGePoint3d(0, -10, 5)));
  EXPECT_TRUE(cut.back().isEqualTo(AcGePoint3d(5, 0, 5)));
  EXPECT_TRUE(fill.front().isEqualTo(AcGePoint3d(5, 0, 5)));
  EXPECT_TRUE(fill.back().isEqualTo(AcGePoint3d(10, -7.5, 5)));
  // The triangles between each part and the footprint.
  EXPECT_NEAR(areaOf(grade->cutSurface()).plan, 25.0, 1e-9);
  EXPECT_NEAR(areaOf(grade->fillSurface()).plan, 18.75, 1e-9);
  EXPECT_EQ(grade->cutDeltaElevation(), RvDbGradeNew::kNoSlopeHeight);
  EXPECT_EQ(grade->fillDeltaElevation(), RvDbGradeNew::kNoSlopeHeight);
}

class GradeNewContourTarget : public rvsftest::TerrainDrawingTest {};

// A contour line 4 beside the footprint at elevation -3: the slopes run to it (fill 1:1.5, so 4 across
// is 8/3 down), or the daylight follows it (the contour's own elevation, below the footprint: fill).
TEST_F(GradeNewContourTarget, TheSlopesRunToTheContourOrTheDaylightFollowsIt) {
  const AcDbObjectId contourObject =
      rvsftest::appendEntity(db, new AcDbLine(AcGePoint3d(-5, -4, -3), AcGePoint3d(15, -4, -3)));
  const RvDb3dPolyline contour = footprintOf({{-5, -4, -3}, {15, -4, -3}}, false);
  for (const auto mode : {RvDbGradeNew::kContourSlopesToContour, RvDbGradeNew::kContourDaylightFollows}) {
    SCOPED_TRACE(mode);
    auto grade = gradeOn(straightFootprint(), RvDbGradeNew::kSideRight);
    grade->setGradeTarget(RvDbGradeNew::kTargetContour);
    grade->setContourOutMode(mode);
    grade->setContourId(contourObject);
    grade->setContour(&contour);
    ASSERT_TRUE(grade->calculate());
    ASSERT_EQ(grade->fillDaylights().size(), 1u);
    EXPECT_TRUE(grade->cutDaylights().empty());
    const double z = mode == RvDbGradeNew::kContourSlopesToContour ? -4.0 / 1.5 : -3.0;
    for (const AcGePoint3d& p : pointsOf(*grade->fillDaylights()[0])) {
      EXPECT_NEAR(p.y, -4.0, 1e-9);
      EXPECT_NEAR(p.z, z, 1e-9);
    }
    EXPECT_NEAR(areaOf(grade->fillSurface()).plan, 40.0, 1e-9);
  }
}

// Relative target 0: no geometry, and the slope heights stay as they were.
TEST(GradeNewCalculate, ARelativeTargetOfZeroGivesNothing) {
  auto grade = gradeOn(straightFootprint(), RvDbGradeNew::kSideRight);
  relativeTarget(*grade, 0.0);
  grade->setFillDeltaElevation(1.25);
  grade->setCutDeltaElevation(0.5);
  EXPECT_FALSE(grade->calculate());
  EXPECT_TRUE(grade->fillDaylights().empty());
  EXPECT_TRUE(grade->boundaries().empty());
  EXPECT_EQ(grade->fillDeltaElevation(), 1.25);
  EXPECT_EQ(grade->cutDeltaElevation(), 0.5);
}

class GradeNewSurfaceTarget : public ::testing::Test {
protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("rvsf-surface-target-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The plane z = -2 over [-20, 30] x [-20, 20].
    saveSurface(folder, u"Рельеф", {{-20, -20, -2}, {30, -20, -2}, {30, 20, -2}, {-20, 20, -2}},
                {{{0, 1, 2}}, {{0, 2, 3}}});
    component = std::make_unique<FolderGradingComponent>(folder);
  }
  void TearDown() override {
    rvsfSetMathematicsGrade(nullptr);
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
  std::unique_ptr<FolderGradingComponent> component;
};

// The fill slope is built 1.5 times as deep (4.5 at 6.75 across) and meets the plane 2 down where it is
// 3 across; the stored height is given back.
TEST_F(GradeNewSurfaceTarget, TheDaylightIsWhereTheSlopeMeetsTheSurface) {
  rvsfSetMathematicsGrade(component.get());
  auto grade = gradeOn(straightFootprint(), RvDbGradeNew::kSideRight);
  grade->setGradeTarget(RvDbGradeNew::kTargetSurface);
  grade->setTargetSurfaceName(u"Рельеф");
  grade->setFillDeltaElevation(3.0);
  ASSERT_TRUE(grade->calculate());
  EXPECT_EQ(component->asked, 1);
  EXPECT_EQ(grade->fillDeltaElevation(), 3.0);
  ASSERT_EQ(grade->fillDaylights().size(), 1u);
  const std::vector<AcGePoint3d> daylight = pointsOf(*grade->fillDaylights()[0]);
  ASSERT_GE(daylight.size(), 2u);
  double low = 1e9, high = -1e9;
  for (const AcGePoint3d& p : daylight) {
    EXPECT_NEAR(p.y, -3.0, 1e-9);
    EXPECT_NEAR(p.z, -2.0, 1e-9);
    low = std::min(low, p.x);
    high = std::max(high, p.x);
  }
  EXPECT_NEAR(low, 0.0, 1e-9);
  EXPECT_NEAR(high, 10.0, 1e-9);
  EXPECT_NEAR(areaOf(grade->fillSurface()).plan, 30.0, 1e-9);
  EXPECT_FALSE(grade->fillProjections().empty());
}

// With a cut slope as well, which stays above the surface everywhere, the cut side has no daylight and the
// fill side is computed all the same.
TEST_F(GradeNewSurfaceTarget, ASideThatNeverMeetsTheSurfaceHasNoDaylight) {
  rvsfSetMathematicsGrade(component.get());
  auto grade = gradeOn(straightFootprint(), RvDbGradeNew::kSideRight);
  grade->setGradeTarget(RvDbGradeNew::kTargetSurface);
  grade->setTargetSurfaceName(u"Рельеф");
  grade->setFillDeltaElevation(3.0);
  grade->setCutDeltaElevation(3.0);
  ASSERT_TRUE(grade->calculate());
  EXPECT_EQ(grade->cutDeltaElevation(), 3.0);
  EXPECT_TRUE(grade->cutDaylights().empty());
  EXPECT_TRUE(grade->cutProjections().empty());
  ASSERT_EQ(grade->fillDaylights().size(), 1u);
  EXPECT_NEAR(grade->fillDaylights()[0]->startPoint().y, -3.0, 1e-9);
}

// A square pad 10 x 10 two above the plane, graded 1:2 outwards: the daylight runs 4 out from every side,
// cut straight across each corner (no corner points are asked for), an octagon of 18 x 18 less four
// corner triangles of 4 x 4 / 2. The ground the component handed over is read, never changed.
TEST_F(GradeNewSurfaceTarget, APadGradedOntoAPlaneMeetsItAtTheSlopesReach) {
  rvsfSetMathematicsGrade(component.get());
  auto grade = gradeOn(footprintOf({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true), RvDbGradeNew::kSideRight);
  grade->setGradeTarget(RvDbGradeNew::kTargetSurface);
  grade->setTargetSurfaceName(u"Рельеф");
  grade->setFillSlopeValue(2.0);
  grade->setFillDeltaElevation(3.0);
  grade->setClockWise(2);
  ASSERT_TRUE(grade->calculate());
  ASSERT_EQ(grade->fillDaylights().size(), 1u);
  const std::vector<AcGePoint3d> daylight = pointsOf(*grade->fillDaylights()[0]);
  ASSERT_GE(daylight.size(), 9u);
  ASSERT_TRUE(daylight.front().isEqualTo(daylight.back()));
  const double reach = 2.0 * 2.0;
  for (const AcGePoint3d& p : daylight) {
    AcGePoint3d closest;
    ASSERT_EQ(grade->footprint()->getClosestPointTo(AcGePoint3d(p.x, p.y, 0.0), closest), Acad::eOk);
    EXPECT_NEAR(AcGePoint3d(p.x, p.y, 0.0).distanceTo(closest), reach, kCalcEps);
    EXPECT_NEAR(p.z, -2.0, kCalcEps);
  }
  const double side = 10.0 + 2 * reach;
  EXPECT_NEAR(std::fabs(outlineArea(std::vector<AcGePoint3d>(daylight.begin(), daylight.end() - 1))),
              side * side - 2 * reach * reach, kCalcEps);
  EXPECT_NEAR(areaOf(grade->fillSurface()).plan, side * side - 2 * reach * reach - 100.0, kCalcEps);
  RvGeSurface ground(u"Рельеф");
  ASSERT_TRUE(ground.Init(CString(folder.u16string().c_str())));
  ASSERT_TRUE(ground.Open());
  ASSERT_EQ(ground.GetSurfacePoints().GetCount(), 4);
  ASSERT_EQ(ground.GetSurfaceFaces().GetCount(), 2);
  EXPECT_EQ(ground.GetSurfacePoints()[2].x, 30.0);
  EXPECT_EQ(ground.GetSurfacePoints()[2].z, -2.0);
}

// Without a grading component the surface target cannot be computed: false, and the slope height kept.
TEST_F(GradeNewSurfaceTarget, WithoutAComponentTheRunReportsFailure) {
  auto grade = gradeOn(straightFootprint(), RvDbGradeNew::kSideRight);
  grade->setGradeTarget(RvDbGradeNew::kTargetSurface);
  grade->setTargetSurfaceName(u"Рельеф");
  grade->setFillDeltaElevation(3.0);
  EXPECT_FALSE(grade->calculate());
  EXPECT_TRUE(grade->fillDaylights().empty());
  EXPECT_EQ(grade->fillDeltaElevation(), 3.0);
}

// A right-angle turn to the left with the slopes on the right: the offset lines part and the gap is
// filled by one mitre point at 3 / cos 45 from the vertex, by eleven fan points at 3, 7.5 degrees apart,
// or not at all.
TEST(GradeNewCalculate, AGapCornerIsFilledByAMitreOrAFan) {
  const struct {
    int solving;
    size_t between;  // points of the fill line between the two segments' own offsets of the vertex
    double distance;
  } cases[] = {{0, 1, 3.0 * std::sqrt(2.0)}, {2, 11, 3.0}, {1, 0, 0.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.solving);
    auto grade = gradeOn(footprintOf({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false), RvDbGradeNew::kSideRight);
    relativeTarget(*grade, -2.0);
    grade->setStepLine(20.0);
    ASSERT_EQ(grade->cornerSlovingArray()[1].cornerType, 2);
    grade->cornerSlovingArray()[1].solvingType = c.solving;
    ASSERT_TRUE(grade->calculate());
    ASSERT_EQ(grade->fillDaylights().size(), 1u);
    const std::vector<AcGePoint3d> points = pointsOf(*grade->fillDaylights()[0]);
    // (0,-3), (10,-3), the corner's points, (13,0), (13,10).
    ASSERT_EQ(points.size(), 4 + c.between);
    EXPECT_TRUE(points[1].isEqualTo(AcGePoint3d(10, -3, -2)));
    EXPECT_TRUE(points[2 + c.between].isEqualTo(AcGePoint3d(13, 0, -2)));
    const AcGeVector3d first(0, -3, 0);
    for (size_t k = 0; k < c.between; ++k) {
      const AcGeVector3d offset = points[2 + k] - AcGePoint3d(10, 0, -2);
      EXPECT_NEAR(offset.length(), c.distance, 1e-9) << k;
      const double turned = c.solving == 0 ? 45.0 : 7.5 * (k + 1);
      EXPECT_NEAR(first.angleTo(offset) * 180.0 / 3.14159265358979323846, turned, 1e-9) << k;
    }
  }
}

// Where the footprint turns back on itself a mitre point would lie at infinity: there is none.
TEST(GradeNewCalculate, NoMitrePointWhereTheFootprintTurnsBack) {
  auto grade = gradeOn(footprintOf({{0, 0, 0}, {10, 0, 0}, {5, 0, 0}}, false), RvDbGradeNew::kSideRight);
  relativeTarget(*grade, -2.0);
  grade->setStepLine(20.0);
  grade->cornerSlovingArray()[1].cornerType = 2;
  grade->cornerSlovingArray()[1].solvingType = 0;
  grade->calculate();
  for (const auto& line : grade->fillDaylights())
    for (const AcGePoint3d& p : pointsOf(*line)) EXPECT_LT(AcGeVector3d(p.x, p.y, 0).length(), 20.0);
}

// A counter-clockwise pad 10 x 10 graded inside (to the left): its slope line 3 inside is the square
// 4 x 4 once the loops at the corners are gone; the boundary is the footprint, the surface inside the
// footprint has its area, and the slope ring the area between.
TEST(GradeNewCalculate, AClosedFootprintGradedInside) {
  auto grade = gradeOn(footprintOf({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true), RvDbGradeNew::kSideLeft);
  relativeTarget(*grade, -2.0);
  grade->setClockWise(2);
  ASSERT_TRUE(grade->calculate());
  ASSERT_EQ(grade->fillDaylights().size(), 1u);
  const std::vector<AcGePoint3d> daylight = pointsOf(*grade->fillDaylights()[0]);
  for (const AcGePoint3d& p : daylight) {
    EXPECT_TRUE(std::fabs(p.x - 3) < 1e-9 || std::fabs(p.x - 7) < 1e-9 || std::fabs(p.y - 3) < 1e-9 ||
                std::fabs(p.y - 7) < 1e-9);
    EXPECT_NEAR(p.z, -2.0, 1e-9);
  }
  std::vector<AcGePoint3d> ring(daylight.begin(), daylight.end() - 1);
  EXPECT_NEAR(outlineArea(ring), 16.0, 1e-9);
  ASSERT_EQ(grade->boundaries().size(), 1u);
  const std::vector<AcGePoint3d> boundary = pointsOf(*grade->boundaries()[0]);
  for (const AcGePoint3d& p : boundary) {
    AcGePoint3d closest;
    ASSERT_EQ(grade->footprint()->getClosestPointTo(p, closest), Acad::eOk);
    EXPECT_NEAR(p.distanceTo(closest), 0.0, 1e-9);
  }
  EXPECT_NEAR(std::fabs(outlineArea(std::vector<AcGePoint3d>(boundary.begin(), boundary.end() - 1))), 100.0, 1e-9);
  EXPECT_NEAR(areaOf(grade->footprintSurface()).plan, 100.0, 1e-9);
  EXPECT_NEAR(areaOf(grade->fillSurface()).plan, 100.0 - 16.0, 1e-9);
  // The ring is outlined round the pad and round its hole; the listing gives the area between.
  EXPECT_EQ(grade->fillPolygons().size(), 2u);
  std::ostringstream out;
  acutSetPrintStream(&out);
  grade->list();
  acutSetPrintStream(nullptr);
  EXPECT_NE(out.str().find("Площадь насыпи: 84.00"), std::string::npos) << out.str();
}

// A footprint that is not convex gets the surface inside it, not over the hull of its corners.
TEST(GradeNewCalculate, TheSurfaceInsideAnLShapedFootprint) {
  auto grade = gradeOn(footprintOf({{0, 0, 0}, {10, 0, 0}, {10, 4, 0}, {4, 4, 0}, {4, 10, 0}, {0, 10, 0}}, true),
                       RvDbGradeNew::kSideRight);
  relativeTarget(*grade, -1.0);
  ASSERT_TRUE(grade->calculate());
  EXPECT_NEAR(areaOf(grade->footprintSurface()).plan, 64.0, 1e-9);
}

// The corner records of a counter-clockwise square: every corner parts the offset lines on the right
// (2) and makes them overlap on the left (1); clockwise the other way; an open footprint's ends are 0,
// and a record that stays keeps its solving type.
TEST(GradeNewCalculate, CornerRecordsFollowTheTurnsAndTheSide) {
  const std::initializer_list<AcGePoint3d> counterClockwise = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  const std::initializer_list<AcGePoint3d> clockwise = {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}};
  const struct {
    std::initializer_list<AcGePoint3d> points;
    RvDbGradeNew::GradeSide side;
    int expected;
  } cases[] = {{counterClockwise, RvDbGradeNew::kSideRight, 2},
               {counterClockwise, RvDbGradeNew::kSideLeft, 1},
               {clockwise, RvDbGradeNew::kSideRight, 1},
               {clockwise, RvDbGradeNew::kSideLeft, 2}};
  for (const auto& c : cases) {
    auto grade = gradeOn(footprintOf(c.points, true), c.side);
    ASSERT_EQ(grade->cornerSlovingArray().length(), 4);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(grade->cornerSlovingArray()[i].cornerType, c.expected) << i;
      EXPECT_EQ(grade->cornerSlovingArray()[i].solvingType, 1) << i;
    }
  }
  auto open = gradeOn(footprintOf(counterClockwise, false), RvDbGradeNew::kSideRight);
  open->cornerSlovingArray()[1].solvingType = 0;
  open->setGradeSide(RvDbGradeNew::kSideLeft);
  const AcArray<RvDbGradeNew::CornerSolving>& corners = open->cornerSlovingArray();
  EXPECT_EQ(corners[0].cornerType, 0);
  EXPECT_EQ(corners[1].cornerType, 1);
  EXPECT_EQ(corners[2].cornerType, 1);
  EXPECT_EQ(corners[3].cornerType, 0);
  EXPECT_EQ(corners[1].solvingType, 0);
}

// directionRound is the sign of the plan cross product for any two vectors that are not parallel.
TEST(GradeNewCalculate, TheDirectionIsTheSignOfTheCrossProduct) {
  std::mt19937 generator(91);
  std::uniform_real_distribution<double> coordinate(-100.0, 100.0);
  int tried = 0;
  while (tried < 10000) {
    const AcGeVector3d a(coordinate(generator), coordinate(generator), 0.0);
    const AcGeVector3d b(coordinate(generator), coordinate(generator), 0.0);
    const double cross = a.x * b.y - a.y * b.x;
    if (std::fabs(cross) < 1e-6 * a.length() * b.length()) continue;
    ASSERT_EQ(RvDbGradeNew::directionRound(a, b), cross > 0.0 ? 1 : -1)
        << a.x << " " << a.y << " " << b.x << " " << b.y;
    ++tried;
  }
}

// Slopes and steps that are not positive and finite, a shading step that is not positive, or a step
// that asks for more than a million samples on a segment: no geometry and false.
TEST(GradeNewCalculate, SettingsThatCannotGiveSlopesAreRefused) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* name;
    void (*apply)(RvDbGradeNew&, double);
    double value;
  } cases[] = {
      {"fill slope 0", [](RvDbGradeNew& g, double v) { g.setFillSlopeValue(v); }, 0.0},
      {"fill slope -1.5", [](RvDbGradeNew& g, double v) { g.setFillSlopeValue(v); }, -1.5},
      {"cut slope NaN", [](RvDbGradeNew& g, double v) { g.setCutSlopeValue(v); }, nan},
      {"line step 0", [](RvDbGradeNew& g, double v) { g.setStepLine(v); }, 0.0},
      {"line step -5", [](RvDbGradeNew& g, double v) { g.setStepLine(v); }, -5.0},
      {"line step infinite", [](RvDbGradeNew& g, double v) { g.setStepLine(v); }, inf},
      {"line step 1e-6", [](RvDbGradeNew& g, double v) { g.setStepLine(v); }, 1e-6},
      {"arc step 0", [](RvDbGradeNew& g, double v) { g.setStepArc(v); }, 0.0},
      {"shading step 0", [](RvDbGradeNew& g, double v) { g.setSlopeShadingStep(v); }, 0.0},
      {"shading step -1", [](RvDbGradeNew& g, double v) { g.setSlopeShadingStep(v); }, -1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto grade = gradeOn(straightFootprint(), RvDbGradeNew::kSideRight);
    relativeTarget(*grade, -2.0);
    ASSERT_TRUE(grade->calculate());
    c.apply(*grade, c.value);
    EXPECT_FALSE(grade->calculate());
    EXPECT_TRUE(grade->fillDaylights().empty());
    EXPECT_TRUE(grade->fillProjections().empty());
    EXPECT_TRUE(grade->boundaries().empty());
    EXPECT_EQ(grade->fillSurface().points.length(), 0);
  }
}

}  // namespace
