// Editing the parabolic curve under fixed quantities: the flag rule, the enable predicates and the
// setters by block type, each case checked against values worked by hand from
// y = y0 + g0·t + (g1 − g0)·t²/(2L), end (x0 + L, y0 + L·(g0 + g1)/2), radius L/(g0 − g1).
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "RvDbProfileEntityCurveParabolic.h"
#include "SegmentTestSupport.h"

namespace {

using PbEdit = RvDbProfileEntityCurveParabolic;

// Fixture shared by the suites of parabola edits. It holds no curve of its own: each case builds a
// fresh one, so neither values nor flags carry over from one case to the next.
class ParabolicEditTest : public ::testing::Test {
protected:
  // Runs once before the first test of the suite, so the segment classes are registered before a
  // curve is constructed.
  static void SetUpTestSuite() { rvpfsegtest::registerSegmentClasses(); }
};

// Start (0, 0), +2 % / −2 %, L 100: end (100, 0), radius 2500; the flags stored as they are.
void pbEditBaseCurve(PbEdit& curve, std::initializer_list<int> flags) {
  curve.set(AcGePoint2d(0, 0), 0.02, -0.02, 100);
  for (int flag : flags) curve.setBlockFlag(flag, true);
}

// One row of an edit table: the flags to store, the edit to run and the outcome. The list in flags
// does not own its elements. They live as long as the table initialised with them, so a case
// copied out of its table must not outlive it.
struct PbEditCase {
  const char* name;
  std::initializer_list<int> flags;
  std::function<bool(PbEdit&)> edit;
  bool applied;
  // Rows with applied false fill these with zeros, which are never compared.
  double x0, y0, g0, g1, l;  // expected when applied
};

// Runs one case on a new base curve. The edit comes before the reads, and its return value is
// checked together with the resulting geometry, so a setter that returns the right flag but leaves
// wrong values still fails.
void pbEditCheck(const PbEditCase& c) {
  SCOPED_TRACE(c.name);
  PbEdit curve;
  pbEditBaseCurve(curve, c.flags);
  EXPECT_EQ(c.edit(curve), c.applied);
  // A refused edit is compared with the base curve, not with the row: start (0, 0), grades 0.02
  // and −0.02, length 100. This catches a setter that returns false after changing part of the
  // curve.
  const double x0 = c.applied ? c.x0 : 0.0;
  const double y0 = c.applied ? c.y0 : 0.0;
  EXPECT_NEAR(curve.startStationElevation().x, x0, 1e-9);
  EXPECT_NEAR(curve.startStationElevation().y, y0, 1e-9);
  EXPECT_NEAR(curve.startGrade(), c.applied ? c.g0 : 0.02, 1e-12);
  EXPECT_NEAR(curve.endGrade(), c.applied ? c.g1 : -0.02, 1e-12);
  EXPECT_NEAR(curve.lengthProj(), c.applied ? c.l : 100.0, 1e-9);
}

constexpr int kLp = PbEdit::kBlockLengthProj;
constexpr int kRd = PbEdit::kBlockRadius;
constexpr int kSp = PbEdit::kBlockStartPoint;
constexpr int kEp = PbEdit::kBlockEndPoint;
constexpr int kSg = PbEdit::kBlockStartGrade;
constexpr int kEg = PbEdit::kBlockEndGrade;

// Start and end point together fix the length, so the second of them also sets the length flag.
// Adding the radius then fixes L/R = g0 − g1, and both grade flags appear. Clearing the start
// point removes that flag alone; the flags derived from it stay. Types outside the range are
// ignored when set and read as false.
TEST_F(ParabolicEditTest, FlagRuleOnlyEverAddsFlags) {
  PbEdit curve;
  curve.setBlockByType(kSp, true);
  EXPECT_FALSE(curve.blockByType(kLp));
  curve.setBlockByType(kEp, true);
  EXPECT_TRUE(curve.blockByType(kLp));
  EXPECT_FALSE(curve.blockByType(kSg));
  curve.setBlockByType(kRd, true);
  EXPECT_TRUE(curve.blockByType(kSg));
  EXPECT_TRUE(curve.blockByType(kEg));
  curve.setBlockByType(kSp, false);
  EXPECT_FALSE(curve.blockByType(kSp));
  for (int kept : {kLp, kRd, kEp, kSg, kEg}) EXPECT_TRUE(curve.blockByType(kept)) << kept;
  curve.setBlockByType(7, true);
  curve.setBlockByType(-1, true);
  EXPECT_FALSE(curve.blockByType(7));
  EXPECT_FALSE(curve.blockByType(-1));
}

TEST_F(ParabolicEditTest, EnablePredicatesFollowTheFlags) {
  struct Row {
    std::initializer_list<int> flags;
    bool length, radius, startGrade, endGrade, startPoint, endPoint;
  };
  // A curve has five free values: x0, y0, g0, g1 and L. A point flag takes two, any other flag
  // one. With {kSp, kRd, kEg} one is left, so the length or the start grade can still change while
  // the other follows, but the end point cannot. {kSp, kEp, kSg} takes all five and every
  // predicate is false. {kLp, kRd, kEg} settles the start grade through g0 = g1 + L/R, yet both
  // points stay editable because the whole curve can still shift.
  const Row rows[] = {
      {{}, true, true, true, true, true, true},
      {{kLp}, false, true, true, true, true, true},
      {{kSp, kEp}, false, true, true, true, false, false},
      {{kRd, kSg, kEg}, false, false, false, false, true, true},
      {{kEp, kLp}, false, true, true, true, false, false},
      {{kSp, kRd, kEg}, true, false, true, false, false, false},
      {{kEp, kSg, kEg}, true, true, false, false, false, false},
      {{kLp, kRd, kEg}, false, false, false, false, true, true},
      {{kLp, kSg, kEg}, false, false, false, false, true, true},
      {{kSp, kEp, kSg}, false, false, false, false, false, false},
      {{kEp, kRd}, true, false, true, true, true, false},
      {{kEp, kRd, kSg}, true, false, false, true, false, false},
  };
  for (const Row& row : rows) {
    PbEdit curve;
    std::string name;
    for (int flag : row.flags) {
      curve.setBlockFlag(flag, true);
      name += std::to_string(flag);
    }
    SCOPED_TRACE("flags " + name);
    EXPECT_EQ(curve.enableLengthProj(), row.length);
    EXPECT_EQ(curve.enableRadius(), row.radius);
    EXPECT_EQ(curve.enableStartGrade(), row.startGrade);
    EXPECT_EQ(curve.enableEndGrade(), row.endGrade);
    EXPECT_EQ(curve.enableStartPoint(), row.startPoint);
    EXPECT_EQ(curve.enableEndPoint(), row.endPoint);
  }
}

TEST_F(ParabolicEditTest, RadiusByBlockType) {
  // Radius 1000 over length 100 needs g0 − g1 = 0.1. With no flag the chord stays level, giving
  // ±0.05. A fixed start grade gives g1 = −0.08 and a fall of 3, so a fixed end point puts the
  // start at y = 3. With both grades fixed, L = 1000·0.04 = 40; radius −1000 would make that −40
  // and is refused.
  auto radius = [](PbEdit& c) { return c.setRadiusByBlockType(1000); };
  const PbEditCase cases[] = {
      {"no flag keeps both ends", {}, radius, true, 0, 0, 0.05, -0.05, 100},
      {"start grade, end moves", {kSg}, radius, true, 0, 0, 0.02, -0.08, 100},
      {"start grade and end point, start moves", {kSg, kEp}, radius, true, 0, 3, 0.02, -0.08, 100},
      {"start grade and both points", {kSg, kEp, kSp}, radius, false, 0, 0, 0, 0, 0},
      {"both grades, length follows", {kSg, kEg}, radius, true, 0, 0, 0.02, -0.02, 40},
      {"both grades and length", {kSg, kEg, kLp}, radius, false, 0, 0, 0, 0, 0},
      {"both grades and end point", {kSg, kEg, kEp}, radius, true, 60, 0, 0.02, -0.02, 40},
      {"end grade, end moves", {kEg}, radius, true, 0, 0, 0.08, -0.02, 100},
      {"end grade and end point", {kEg, kEp}, radius, true, 0, -3, 0.08, -0.02, 100},
      {"radius", {kRd}, radius, false, 0, 0, 0, 0, 0},
      {"zero radius", {}, [](PbEdit& c) { return c.setRadiusByBlockType(0); }, false, 0, 0, 0, 0, 0},
      {"negative length", {kSg, kEg}, [](PbEdit& c) { return c.setRadiusByBlockType(-1000); }, false, 0, 0, 0, 0, 0},
  };
  for (const PbEditCase& c : cases) pbEditCheck(c);
}

TEST_F(ParabolicEditTest, LengthByBlockType) {
  // Halving the length at radius 2500 halves the grade difference to 0.02. With the start grade
  // kept, g1 becomes 0 and the curve rises 50·0.02/2 = 0.5, hence the start (50, −0.5) when the
  // end is fixed. Fixing both grades lets the radius change instead, to 50/0.04 = 1250.
  auto length = [](PbEdit& c) { return c.setLengthProjectionByBlockType(50); };
  const PbEditCase cases[] = {
      {"no flag keeps radius and rise", {}, length, true, 0, 0, 0.01, -0.01, 50},
      {"end point: start moves", {kEp}, length, true, 50, 0, 0.01, -0.01, 50},
      {"both points", {kSp, kEp}, length, false, 0, 0, 0, 0, 0},
      {"start grade keeps it and the radius", {kSg}, length, true, 0, 0, 0.02, 0.0, 50},
      {"start grade and end point", {kSg, kEp}, length, true, 50, -0.5, 0.02, 0.0, 50},
      {"both grades", {kSg, kEg}, length, true, 0, 0, 0.02, -0.02, 50},
      {"both grades and radius", {kSg, kEg, kRd}, length, false, 0, 0, 0, 0, 0},
      {"end grade", {kEg}, length, true, 0, 0, 0.0, -0.02, 50},
      {"length", {kLp}, length, false, 0, 0, 0, 0, 0},
      {"zero length", {}, [](PbEdit& c) { return c.setLengthProjectionByBlockType(0); }, false, 0, 0, 0, 0, 0},
  };
  for (const PbEditCase& c : cases) pbEditCheck(c);
}

TEST_F(ParabolicEditTest, StartGradeByBlockType) {
  // With the radius fixed, the length follows: 2500·(0.04 + 0.02) = 150. A fixed end then moves
  // the start back to x = −50 and down by 150·0.02/2 = 1.5. If the length is fixed as well, the
  // end grade gives way: 0.04 − 100/2500 = 0.
  auto grade = [](PbEdit& c) { return c.setStartGradeByBlockType(0.04); };
  const PbEditCase cases[] = {
      {"no flag keeps both ends", {}, grade, true, 0, 0, 0.04, -0.04, 100},
      {"radius and length", {kRd, kLp}, grade, true, 0, 0, 0.04, 0.0, 100},
      {"radius, length and end grade", {kRd, kLp, kEg}, grade, false, 0, 0, 0, 0, 0},
      {"radius keeps the end grade", {kRd}, grade, true, 0, 0, 0.04, -0.02, 150},
      {"radius and end point", {kRd, kEp}, grade, true, -50, -1.5, 0.04, -0.02, 150},
      {"end grade", {kEg}, grade, true, 0, 0, 0.04, -0.02, 100},
      {"end grade and end point", {kEg, kEp}, grade, true, 0, -1, 0.04, -0.02, 100},
      {"end grade and both points", {kEg, kEp, kSp}, grade, false, 0, 0, 0, 0, 0},
      {"start grade", {kSg}, grade, false, 0, 0, 0, 0, 0},
  };
  for (const PbEditCase& c : cases) pbEditCheck(c);
}

TEST_F(ParabolicEditTest, StartPointByBlockType) {
  // With the end fixed at (100, 0), the start (20, 1) leaves L = 80 and a chord grade of −1/80 =
  // −0.0125, the mean of the two grades. Keeping radius 2500 spreads them by 80/2500 = 0.032, so
  // they are −0.0125 ± 0.016. Keeping g0 = 0.02 instead gives g1 = −0.025 − 0.02 = −0.045.
  auto point = [](PbEdit& c) { return c.setStartPointByBlockType(20, 1); };
  const PbEditCase cases[] = {
      {"no flag moves the curve", {}, point, true, 20, 1, 0.02, -0.02, 100},
      {"at the end station", {}, [](PbEdit& c) { return c.setStartPointByBlockType(100, 0); }, false, 0, 0, 0, 0, 0},
      {"start point", {kSp}, point, false, 0, 0, 0, 0, 0},
      {"end point keeps the radius", {kEp}, point, true, 20, 1, 0.0035, -0.0285, 80},
      {"end point and length", {kEp, kLp}, point, false, 0, 0, 0, 0, 0},
      {"end point and start grade", {kEp, kSg}, point, true, 20, 1, 0.02, -0.045, 80},
      {"end point and end grade", {kEp, kEg}, point, true, 20, 1, -0.005, -0.02, 80},
      {"end point, start grade, radius", {kEp, kSg, kRd}, point, false, 0, 0, 0, 0, 0},
      {"end point and both grades", {kEp, kSg, kEg}, point, false, 0, 0, 0, 0, 0},
      {"station alone",
       {},
       [](PbEdit& c) { return c.setStartStationByBlockType(-10); },
       true,
       -10,
       0,
       0.02,
       -0.02,
       100},
      {"elevation alone",
       {},
       [](PbEdit& c) { return c.setStartElevationByBlockType(2); },
       true,
       0,
       2,
       0.02,
       -0.02,
       100},
  };
  for (const PbEditCase& c : cases) pbEditCheck(c);
}

TEST_F(ParabolicEditTest, EndEditsMirrorTheStartEdits) {
  // An end elevation of 2 with start point and start grade fixed needs g0 + g1 = 2·2/100, so both
  // grades are 0.02: a straight line is accepted. The end point (80, −1) has the same chord grade
  // and length as the start point case above, hence the same grades.
  const PbEditCase cases[] = {
      {"end grade with the end point keeps both ends",
       {kEp},
       [](PbEdit& c) { return c.setEndGradeByBlockType(-0.04); },
       true,
       0,
       0,
       0.04,
       -0.04,
       100},
      {"end grade with the start grade keeps the end",
       {kSg},
       [](PbEdit& c) { return c.setEndGradeByBlockType(0.0); },
       true,
       0,
       -1,
       0.02,
       0.0,
       100},
      {"end grade", {kEg}, [](PbEdit& c) { return c.setEndGradeByBlockType(0.0); }, false, 0, 0, 0, 0, 0},
      {"end elevation with start point and grade",
       {kSp, kSg},
       [](PbEdit& c) { return c.setEndElevationByBlockType(2); },
       true,
       0,
       0,
       0.02,
       0.02,
       100},
      {"end point alone moves the curve",
       {},
       [](PbEdit& c) { return c.setEndPointByBlockType(120, 3); },
       true,
       20,
       3,
       0.02,
       -0.02,
       100},
      {"end station at the start", {}, [](PbEdit& c) { return c.setEndStationByBlockType(0); }, false, 0, 0, 0, 0, 0},
      {"end point", {kEp}, [](PbEdit& c) { return c.setEndPointByBlockType(120, 3); }, false, 0, 0, 0, 0, 0},
      {"end point with the start point keeps the radius",
       {kSp},
       [](PbEdit& c) { return c.setEndPointByBlockType(80, -1); },
       true,
       0,
       0,
       0.0035,
       -0.0285,
       80},
  };
  for (const PbEditCase& c : cases) pbEditCheck(c);
}

TEST_F(ParabolicEditTest, RefusedEditsKeepEveryValue) {
  PbEdit curve;
  // Both grades and the radius already settle the length, 2500·0.04 = 100, so length, radius and
  // either grade must all be refused.
  pbEditBaseCurve(curve, {kSg, kEg, kRd});
  EXPECT_FALSE(curve.setLengthProjectionByBlockType(70));
  EXPECT_FALSE(curve.setRadiusByBlockType(70));
  EXPECT_FALSE(curve.setStartGradeByBlockType(0.1));
  EXPECT_FALSE(curve.setEndGradeByBlockType(0.1));
  // The end depends on the start, the length and both grades, so this one comparison notices a
  // change in any single one of them.
  EXPECT_TRUE(curve.endStationElevation().isEqualTo(AcGePoint2d(100, 0)));
  EXPECT_DOUBLE_EQ(curve.startGrade(), 0.02);
}

}  // namespace
