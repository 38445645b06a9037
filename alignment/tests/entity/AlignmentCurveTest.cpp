// The alignment as a host curve: queries along a line-arc-line corner and a spiral corner against
// closed formulas (arc: R times the angle; clothoid: the Fresnel series), the closest point, transforms,
// explode, crossings, splitting into alignments, offset alignments, the host's offset and the 2D model.
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../AlignmentTestSupport.h"
#include "RvDbAlignmentStyle.h"
#include "RvDbArc.h"
#include "RvDbLine.h"
#include "acutads.h"
#include "dbents.h"
#include "dbpl.h"
#include "geline3d.h"
#include "gemat3d.h"
#include "geplane.h"
#include "plan/RvRsPlanEntityBreak.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "plan/RvRsPlanEntityTangent.h"

namespace {

// The default tolerance for coordinates and lengths. Checks against the spiral formulas use 1e-4
// instead.
constexpr double kCurveTol = 1e-6;
// The corner of R 50: tangents of 100 - 50 tan 30 degrees, the arc turning 60 degrees to the left.
const double kCornerT = 50.0 * std::tan(M_PI / 6.0);
// With tan 30 degrees the tangent length is 28.86751, so the arc starts at station 71.13249. The
// arc is 52.35988 long and the whole corner 2 * 71.13249 + 52.35988 = 194.62485.
const double kCornerArcStart = 100.0 - kCornerT;
const double kCornerArcLength = 50.0 * M_PI / 3.0;
// The first tangent runs along +X and the turn is to the left, so the centre lies straight above
// the arc's start, at about (71.13249, 50).
const AcGePoint2d kCornerCentre(100.0 - 50.0 * std::tan(M_PI / 6.0), 50.0);
// The spiral corner: the entry spiral starts Ts = 139.36299 before the PI (400, 0); A^2 = R L.
constexpr double kSpiralTs = 139.36299;
// Radius 300 times spiral length 60, that is 18000.
constexpr double kSpiralA2 = 300.0 * 60.0;

// A plan of three tangents of lengths 10, 20 and 30.
RvRsAlignmentPlan threeTangentPlan() {
  // The vertices lie at stations 0, 10, 30 and 60 and at the parameters 0, 1, 2 and 3, which the
  // expected values of the tests below build on.
  RvRsAlignmentPlan plan;
  rvagtest::setPolylinePlan(plan, {{0, 0}, {10, 0}, {10, 20}, {40, 20}});
  return plan;
}

// An alignment in no drawing holding the plan.
std::unique_ptr<RvDbAlignment> curveAlignmentOf(const RvRsAlignmentPlan& plan) {
  auto alignment = std::make_unique<RvDbAlignment>();
  alignment->plan() = plan;
  return alignment;
}

// The point of the corner's arc at the angle turned from its start, at distance r from the centre.
AcGePoint3d cornerArcPoint(double turned, double r = 50.0) {
  // Angle 0 gives the point straight below the centre, the arc's start. At 60 degrees and r = 50
  // the result is about (114.434, 25), the arc's end. Another r moves the point along the same
  // radius, so its nearest point on the arc stays the one for r = 50.
  return AcGePoint3d(kCornerCentre.x + r * std::sin(turned), kCornerCentre.y - r * std::cos(turned), 0.0);
}

// The clothoid from the origin along +X turning left, s along it (the Fresnel series).
AcGePoint2d clothoidPoint(double s) {
  // Three terms of each series are enough for spirals this short. At s = 60 the leading correction
  // of x is 60^5 / (40 * 18000^2) = 0.06, so x is about 59.94, and the first term of y is 60^3 /
  // (6 * 18000) = 2.
  const double a2 = kSpiralA2, a4 = a2 * a2, a6 = a4 * a2, a8 = a4 * a4, a10 = a8 * a2;
  const double x = s - std::pow(s, 5) / (40.0 * a4) + std::pow(s, 9) / (3456.0 * a8);
  const double y = std::pow(s, 3) / (6.0 * a2) - std::pow(s, 7) / (336.0 * a6) + std::pow(s, 11) / (42240.0 * a10);
  return AcGePoint2d(x, y);
}

// Stations of a plan count from 0, so the end station is the length. The start station set on the
// alignment is separate and does not enter here.
double totalLength(const RvDbAlignment& alignment) { return alignment.plan().endStation(); }

// The z is compared exactly: the curve lies in the plane z = 0 whatever height the query point
// had.
void expectPoint(const AcGePoint3d& actual, const AcGePoint2d& expected, double tol = kCurveTol) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_EQ(actual.z, 0.0);
}

void expectSamePlan(const RvRsAlignmentPlan& actual, const RvRsAlignmentPlan& expected, double tol = kCurveTol) {
  // A different count ends the comparison here, before the loop could index past the shorter plan.
  // A tolerance of 0 turns the checks below into exact ones, which the tests use to show that a
  // refused call changed nothing.
  ASSERT_EQ(actual.count(), expected.count());
  for (int i = 0; i < actual.count(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(actual.at(i)->type(), expected.at(i)->type());
    EXPECT_NEAR(actual.at(i)->startPoint().distanceTo(expected.at(i)->startPoint()), 0.0, tol);
    EXPECT_NEAR(actual.at(i)->endPoint().distanceTo(expected.at(i)->endPoint()), 0.0, tol);
    EXPECT_NEAR(actual.at(i)->length(), expected.at(i)->length(), tol);
  }
}

// The split hands its parts over to the caller. The array is emptied as well, so it can be passed
// to another call without keeping dangling pointers.
void freeAlignments(AcArray<RvDbAlignment*>& alignments) {
  for (int i = 0; i < alignments.length(); ++i) delete alignments[i];
  alignments.removeAll();
}

void freeEntities(AcDbVoidPtrArray& entities) {
  for (int i = 0; i < entities.length(); ++i) delete static_cast<AcDbEntity*>(entities[i]);
  entities.removeAll();
}

class AlignmentCurveProtocol : public ::testing::Test {
protected:
  // Runs once before the first test of the suite; the casts by runtime class need the classes
  // registered.
  static void SetUpTestSuite() { rvagtest::registerClasses(); }
};

TEST_F(AlignmentCurveProtocol, ThreeTangentsAnswerParametersAndDistances) {
  const auto alignment = curveAlignmentOf(threeTangentPlan());
  double value = -1.0;
  EXPECT_EQ(alignment->getStartParam(value), Acad::eOk);
  EXPECT_EQ(value, 0.0);
  EXPECT_EQ(alignment->getEndParam(value), Acad::eOk);
  EXPECT_EQ(value, 3.0);
  // A parameter is the index of the element plus the fraction along it. 1.5 is half of the second
  // tangent: 10 + 20 / 2 = 20. Back the other way, distance 45 lies 15 into the third tangent of
  // 30, hence 2.5.
  EXPECT_EQ(alignment->getDistAtParam(1.5, value), Acad::eOk);
  EXPECT_NEAR(value, 20.0, kCurveTol);
  EXPECT_EQ(alignment->getParamAtDist(45.0, value), Acad::eOk);
  EXPECT_NEAR(value, 2.5, kCurveTol);
  AcGePoint3d point;
  EXPECT_EQ(alignment->getPointAtDist(45.0, point), Acad::eOk);
  expectPoint(point, AcGePoint2d(25, 20));
  // A quarter of the second tangent, 5 up from (10, 0).
  EXPECT_EQ(alignment->getPointAtParam(1.25, point), Acad::eOk);
  expectPoint(point, AcGePoint2d(10, 5));
  // One unit beyond the total length of 60 is an error; the distance is not clamped to the end.
  EXPECT_EQ(alignment->getPointAtDist(61.0, point), Acad::eNotImplementedYet);
  EXPECT_EQ(alignment->getStartPoint(point), Acad::eOk);
  expectPoint(point, AcGePoint2d(0, 0));
  EXPECT_EQ(alignment->getEndPoint(point), Acad::eOk);
  expectPoint(point, AcGePoint2d(40, 20));
  // The z of a given point is ignored.
  EXPECT_EQ(alignment->getDistAtPoint(AcGePoint3d(10, 7, 33), value), Acad::eOk);
  // 10 along the first tangent and 7 up the second.
  EXPECT_NEAR(value, 17.0, kCurveTol);
  EXPECT_EQ(alignment->getParamAtPoint(AcGePoint3d(40 - 1e-12, 20, 0), value), Acad::eOk);
  // The given point is 1e-12 short of the end, yet the answer has to be exactly 3, so a caller may
  // compare it with the end parameter.
  EXPECT_EQ(value, 3.0);
  AcGePlane plane;
  AcDb::Planarity planarity = AcDb::kNonPlanar;
  EXPECT_EQ(alignment->getPlane(plane, planarity), Acad::eOk);
  EXPECT_EQ(planarity, AcDb::kPlanar);
  // isParallelTo accepts both directions, so the sign of the normal is left open.
  EXPECT_TRUE(plane.normal().isParallelTo(AcGeVector3d::kZAxis));
}

TEST_F(AlignmentCurveProtocol, AnEmptyPlanFailsEveryQueryButThePlaneAndTheClosestPoint) {
  RvDbAlignment alignment;
  // This value and the odd point below mark the outputs: a failing query must leave them as they
  // were, which is checked after each group of calls.
  double value = 7.0;
  AcGePoint3d point(1, 2, 3);
  EXPECT_EQ(alignment.getStartParam(value), Acad::eNotImplementedYet);
  EXPECT_EQ(alignment.getEndParam(value), Acad::eNotImplementedYet);
  EXPECT_EQ(alignment.getDistAtParam(0.5, value), Acad::eNotImplementedYet);
  EXPECT_EQ(alignment.getParamAtDist(0.5, value), Acad::eNotImplementedYet);
  EXPECT_EQ(alignment.getDistAtPoint(point, value), Acad::eNotImplementedYet);
  EXPECT_EQ(alignment.getParamAtPoint(point, value), Acad::eNotImplementedYet);
  EXPECT_EQ(value, 7.0);
  EXPECT_EQ(alignment.getStartPoint(point), Acad::eNotImplementedYet);
  EXPECT_EQ(alignment.getEndPoint(point), Acad::eNotImplementedYet);
  EXPECT_EQ(alignment.getPointAtParam(0.5, point), Acad::eNotImplementedYet);
  EXPECT_EQ(alignment.getPointAtDist(0.5, point), Acad::eNotImplementedYet);
  EXPECT_EQ(point, AcGePoint3d(1, 2, 3));
  // The closest point still reports success on an empty plan and gives the origin, so a caller
  // cannot tell an empty alignment by this status.
  EXPECT_EQ(alignment.getClosestPointTo(AcGePoint3d(5, 5, 0), point), Acad::eOk);
  EXPECT_EQ(point, AcGePoint3d::kOrigin);
  AcGeVector3d derivative;
  // The derivative fails with a different status from the other queries, eInvalidInput.
  EXPECT_EQ(alignment.getFirstDeriv(AcGePoint3d(5, 5, 0), derivative), Acad::eInvalidInput);
  AcDbVoidPtrArray pieces;
  EXPECT_EQ(alignment.getSplitCurves(AcGeDoubleArray(), pieces), Acad::eNotImplementedYet);
  EXPECT_TRUE(pieces.isEmpty());
}

TEST_F(AlignmentCurveProtocol, TheCornerArcFollowsRadiusTimesAngle) {
  const auto alignment = curveAlignmentOf(rvagtest::cornerPlanR50());
  EXPECT_NEAR(totalLength(*alignment), 2 * kCornerArcStart + kCornerArcLength, kCurveTol);
  // The angles include both ends of the arc, where the point also belongs to a neighbouring
  // tangent and either element must give the same answer.
  for (const double turned : {0.0, 0.2, M_PI / 6.0, 0.9, M_PI / 3.0}) {
    SCOPED_TRACE(turned);
    // For a turn of 30 degrees this is 71.13249 + 26.17994 = 97.31243, the middle of the corner.
    const double dist = kCornerArcStart + 50.0 * turned;
    const AcGePoint3d expected = cornerArcPoint(turned);
    AcGePoint3d point;
    ASSERT_EQ(alignment->getPointAtDist(dist, point), Acad::eOk);
    expectPoint(point, AcGePoint2d(expected.x, expected.y));
    double back = 0.0;
    ASSERT_EQ(alignment->getDistAtPoint(expected, back), Acad::eOk);
    EXPECT_NEAR(back, dist, kCurveTol);
    // A point 10 outside the arc and 10 inside it both come back to the arc.
    for (const double r : {60.0, 40.0}) {
      AcGePoint3d nearest;
      ASSERT_EQ(alignment->getClosestPointTo(cornerArcPoint(turned, r), nearest), Acad::eOk);
      expectPoint(nearest, AcGePoint2d(expected.x, expected.y));
    }
    AcGeVector3d derivative;
    ASSERT_EQ(alignment->getFirstDeriv(expected, derivative), Acad::eOk);
    // The derivative is the unit direction of travel, not scaled by the radius: (1, 0) at the
    // start of the arc and (0.5, 0.866) at its end.
    EXPECT_NEAR(derivative.x, std::cos(turned), kCurveTol);
    EXPECT_NEAR(derivative.y, std::sin(turned), kCurveTol);
    EXPECT_EQ(derivative.z, 0.0);
  }
  AcGePoint3d nearest;
  // The nearest point lies inside the first tangent, so asking for an extended curve changes
  // nothing, and the height 4 of the given point is dropped.
  EXPECT_EQ(alignment->getClosestPointTo(AcGePoint3d(30, -7, 4), nearest, true), Acad::eOk);
  expectPoint(nearest, AcGePoint2d(30, 0));
}

TEST_F(AlignmentCurveProtocol, TheSpiralFollowsTheFresnelSeries) {
  const auto alignment = curveAlignmentOf(rvagtest::spiralCornerPlan());
  // About station 260.637. The first tangent lies on the X axis from the origin, so this number is
  // both the station and the x of the spiral's start.
  const double spiralStart = 400.0 - kSpiralTs;
  for (const double s : {10.0, 25.0, 40.0, 60.0}) {
    SCOPED_TRACE(s);
    // The series is written for a spiral at the origin along +X; moving it along X is enough
    // because the first tangent has that direction.
    const AcGePoint2d expected = clothoidPoint(s) + AcGeVector2d(spiralStart, 0.0);
    AcGePoint3d point;
    ASSERT_EQ(alignment->getPointAtDist(spiralStart + s, point), Acad::eOk);
    // The spiral's start is known here to five decimals only, so the default tolerance would be
    // too strict.
    expectPoint(point, expected, 1e-4);
    double back = 0.0;
    ASSERT_EQ(alignment->getDistAtPoint(AcGePoint3d(expected.x, expected.y, 0), back), Acad::eOk);
    EXPECT_NEAR(back, spiralStart + s, 1e-4);
    // Two to the left along the normal comes back to the same point.
    const double tau = s * s / (2.0 * kSpiralA2);
    // The direction has turned by s^2 / (2 A^2), which is 0.1 radians at s = 60. The unit normal
    // to the left of (cos, sin) is (-sin, cos).
    const AcGeVector2d left(-std::sin(tau), std::cos(tau));
    const AcGePoint2d off = expected + left * 2.0;
    AcGePoint3d nearest;
    ASSERT_EQ(alignment->getClosestPointTo(AcGePoint3d(off.x, off.y, 0), nearest), Acad::eOk);
    expectPoint(nearest, expected, 1e-4);
  }
}

TEST_F(AlignmentCurveProtocol, ARotationAndTranslationMovesEveryElement) {
  const double angle = 0.7;
  // The right factor acts first: the plan is rotated about (30, 40) and then shifted.
  const AcGeMatrix3d xform = AcGeMatrix3d::translation(AcGeVector3d(1000, -250, 0)) *
                             AcGeMatrix3d::rotation(angle, AcGeVector3d::kZAxis, AcGePoint3d(30, 40, 0));
  for (const RvRsAlignmentPlan& source : {rvagtest::cornerPlanR50(), rvagtest::spiralCornerPlan()}) {
    const auto alignment = curveAlignmentOf(source);
    ASSERT_EQ(alignment->transformBy(xform), Acad::eOk);
    const RvRsAlignmentPlan& moved = alignment->plan();
    ASSERT_EQ(moved.count(), source.count());
    for (int i = 0; i < source.count(); ++i) {
      SCOPED_TRACE(i);
      // Both ends of each element are compared with the host's own transform of the source point.
      for (const auto& [before, after] : {std::pair(source.at(i)->startPoint(), moved.at(i)->startPoint()),
                                          std::pair(source.at(i)->endPoint(), moved.at(i)->endPoint())}) {
        const AcGePoint3d expected = AcGePoint3d(before.x, before.y, 0).transformBy(xform);
        EXPECT_NEAR(after.distanceTo(AcGePoint2d(expected.x, expected.y)), 0.0, 1e-6);
      }
      EXPECT_NEAR(moved.at(i)->length(), source.at(i)->length(), 1e-6);
      // Azimuths run clockwise from north: a counter-clockwise rotation lowers them by its angle.
      const double turn = std::remainder(moved.at(i)->startAzimuth() - source.at(i)->startAzimuth() + angle, 2 * M_PI);
      // The remainder brings the difference into the range from -pi to pi, so an azimuth that
      // wrapped past a full circle still compares as zero.
      EXPECT_NEAR(turn, 0.0, 1e-9);
      if (source.at(i)->type() == RvSt::kPlanEntityCurve) {
        // The radius is compared with its sign: a rotation must not change the side to which the
        // arc turns.
        EXPECT_NEAR(moved.at(i)->asCurve()->radius(), source.at(i)->asCurve()->radius(), 1e-6);
      }
    }
  }
}

TEST_F(AlignmentCurveProtocol, AUniformScaleScalesRadiiAndLengthsAndOtherScalesAreRefused) {
  for (const RvRsAlignmentPlan& source : {rvagtest::cornerPlanR50(), rvagtest::spiralCornerPlan()}) {
    const auto alignment = curveAlignmentOf(source);
    // Factor 2 about a point off the curve: the arc of R 50 becomes R 100 and each length doubles,
    // wherever the centre of scaling lies.
    ASSERT_EQ(alignment->transformBy(AcGeMatrix3d::scaling(2.0, AcGePoint3d(10, 10, 0))), Acad::eOk);
    const RvRsAlignmentPlan& scaled = alignment->plan();
    ASSERT_EQ(scaled.count(), source.count());
    for (int i = 0; i < source.count(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(scaled.at(i)->length(), 2.0 * source.at(i)->length(), 1e-6);
      if (source.at(i)->type() == RvSt::kPlanEntityCurve) {
        EXPECT_NEAR(scaled.at(i)->asCurve()->radius(), 2.0 * source.at(i)->asCurve()->radius(), 1e-6);
      }
    }
    AcGeMatrix3d stretch;
    // A fresh matrix is the identity, so this stretches x alone. An arc would become part of an
    // ellipse, which a plan of tangents, arcs and spirals cannot hold.
    stretch(0, 0) = 3.0;
    EXPECT_EQ(alignment->transformBy(stretch), Acad::eNotImplementedYet);
    expectSamePlan(alignment->plan(), scaled, 0.0);
  }
}

TEST_F(AlignmentCurveProtocol, AMirrorTurnsTheCornerTheOtherWay) {
  const RvRsAlignmentPlan source = rvagtest::cornerPlanR50();
  const auto alignment = curveAlignmentOf(source);
  // Mirroring at the X axis maps (x, y) to (x, -y) and keeps the order of the elements and the
  // direction of travel; only the turning side changes.
  const AcGeMatrix3d mirror = AcGeMatrix3d::mirroring(AcGeLine3d(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis));
  ASSERT_EQ(alignment->transformBy(mirror), Acad::eOk);
  const RvRsAlignmentPlan& mirrored = alignment->plan();
  ASSERT_EQ(mirrored.count(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const AcGePoint2d start = source.at(i)->startPoint(), end = source.at(i)->endPoint();
    EXPECT_NEAR(mirrored.at(i)->startPoint().distanceTo(AcGePoint2d(start.x, -start.y)), 0.0, 1e-6);
    EXPECT_NEAR(mirrored.at(i)->endPoint().distanceTo(AcGePoint2d(end.x, -end.y)), 0.0, 1e-6);
  }
  // The left turn of R 50 becomes a right turn: the radius is positive for clockwise arcs.
  EXPECT_NEAR(mirrored.at(1)->asCurve()->radius(), 50.0, 1e-6);
}

TEST_F(AlignmentCurveProtocol, APlanWithAnOddGroupRefusesAnyTransform) {
  // A tangent, the entry spiral of the spiral corner, and a tangent on from the spiral's end: a group of
  // one spiral, which no PI record of a regular shape describes.
  const RvRsAlignmentPlan corner = rvagtest::spiralCornerPlan();
  RvRsAlignmentPlan plan;
  // Clones go into the new plan because the source plan keeps its own elements.
  ASSERT_EQ(plan.append(corner.at(0)->clone()), 1);
  ASSERT_EQ(plan.append(corner.at(1)->clone()), 1);
  const AcGePoint2d end = corner.at(1)->endPoint();
  // The direction is taken at the end station of the spiral, so the added tangent continues it
  // without a kink. The grouping of the elements is then the only irregular thing about this plan.
  const AcGeVector2d along = corner.direction(corner.at(1)->endStation()).normal();
  ASSERT_EQ(plan.append(new RvRsPlanEntityTangent(end, end + along * 100.0)), 1);
  AcArray<RvRsAlignmentPlan::PIInfo> records;
  plan.getTangentIntersectionPoints(records, 0, 1, 1);
  bool odd = false;
  for (int i = 0; i < records.length(); ++i) odd = odd || records[i].piType == RvSt::kPIOtherGroup;
  // The precondition of the test: if the records did not show the irregular group, the refusal
  // below would prove nothing about it.
  ASSERT_TRUE(odd);
  const auto alignment = curveAlignmentOf(plan);
  EXPECT_EQ(alignment->transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 5, 0))), Acad::eNotImplementedYet);
  expectSamePlan(alignment->plan(), plan, 0.0);
}

TEST_F(AlignmentCurveProtocol, CompoundAlignmentsAreNotTransformed) {
  const auto alignment = curveAlignmentOf(rvagtest::cornerPlanR50());
  alignment->setIsCompound(true);
  // A plain translation, which the same plan accepts without the flag, so the refusal comes from
  // the flag alone. The exact comparison then shows that the plan was not moved in part.
  EXPECT_EQ(alignment->transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 0, 0))), Acad::eNotImplementedYet);
  expectSamePlan(alignment->plan(), rvagtest::cornerPlanR50(), 0.0);
}

TEST_F(AlignmentCurveProtocol, ExplodeGivesTheElementsWithTheSameTotalLength) {
  for (const RvRsAlignmentPlan& source : {rvagtest::cornerPlanR50(), rvagtest::spiralCornerPlan()}) {
    const auto alignment = curveAlignmentOf(source);
    AcDbVoidPtrArray entities;
    ASSERT_EQ(alignment->explode(entities), Acad::eOk);
    // One entity for each element of the plan, in the same order.
    ASSERT_EQ(entities.length(), source.count());
    double total = 0.0;
    for (int i = 0; i < entities.length(); ++i) {
      // Each piece is measured through the common curve interface, as the distance at its end
      // parameter, so lines, arcs and spirals need no separate treatment.
      auto* curve = AcDbCurve::cast(static_cast<AcDbEntity*>(entities[i]));
      ASSERT_NE(curve, nullptr);
      double endParam = 0.0, length = 0.0;
      ASSERT_EQ(curve->getEndParam(endParam), Acad::eOk);
      ASSERT_EQ(curve->getDistAtParam(endParam, length), Acad::eOk);
      total += length;
    }
    EXPECT_NEAR(total, source.endStation(), 1e-4);
    EXPECT_NE(RvDbLine::cast(static_cast<AcDbEntity*>(entities[0])), nullptr);
    freeEntities(entities);
  }
}

TEST_F(AlignmentCurveProtocol, ASurveyAlignmentDoesNotExplode) {
  const auto alignment = curveAlignmentOf(rvagtest::cornerPlanR50());
  AcDbObjectId survey;
  // Any id that is not null will do: the alignment is in no drawing, and the refusal has to come
  // without opening the survey object.
  survey.setFromOldId(4711);
  alignment->setSurveyObjectId(survey);
  AcDbVoidPtrArray entities;
  EXPECT_EQ(alignment->explode(entities), Acad::eNotImplementedYet);
  EXPECT_TRUE(entities.isEmpty());
}

TEST_F(AlignmentCurveProtocol, CrossingsNeverExtendTheAlignment) {
  const auto alignment = curveAlignmentOf(rvagtest::cornerPlanR50());
  // y = 10 crosses the arc where (x - xc)^2 = 50^2 - 40^2; the second tangent's line only beyond its start.
  AcDbLine line(AcGePoint3d(0, 10, 0), AcGePoint3d(200, 10, 0));
  // kExtendThis would extend the alignment, the object that is asked. The second tangent's line
  // meets y = 10 at x = 105.77, so extending it would add a second point; a single point shows
  // that it was not extended.
  for (const AcDb::Intersect type : {AcDb::kOnBothOperands, AcDb::kExtendThis}) {
    AcGePoint3dArray points;
    EXPECT_EQ(alignment->intersectWith(&line, type, points), Acad::eOk);
    ASSERT_EQ(points.length(), 1);
    // At y = 10 the point is 40 below the centre, and 50^2 - 40^2 = 30^2. The arc lies to the
    // right of its centre, so x is about 101.132; the other solution, 30 to the left, is not on
    // the arc.
    expectPoint(points[0], AcGePoint2d(kCornerCentre.x + 30.0, 10.0));
  }
  // A short line reaches the arc only when the line is extended.
  AcDbLine shortLine(AcGePoint3d(0, 10, 0), AcGePoint3d(50, 10, 0));
  AcGePoint3dArray points;
  EXPECT_EQ(alignment->intersectWith(&shortLine, AcDb::kOnBothOperands, points), Acad::eOk);
  EXPECT_TRUE(points.isEmpty());
  // Of the two operands only the line is extended: it ends at x = 50 and has to reach 101.132.
  EXPECT_EQ(alignment->intersectWith(&shortLine, AcDb::kExtendBoth, points), Acad::eOk);
  ASSERT_EQ(points.length(), 1);
  expectPoint(points[0], AcGePoint2d(kCornerCentre.x + 30.0, 10.0));
  // Seen from above, a line at another height crosses the same way.
  AcDbLine raised(AcGePoint3d(0, 10, 8), AcGePoint3d(200, 10, 8));
  AcGePoint3dArray seen;
  // This overload projects both curves to the given plane first, which is why the height 8 does
  // not prevent the crossing. Only x and y are compared.
  EXPECT_EQ(alignment->intersectWith(&raised, AcDb::kOnBothOperands, AcGePlane::kXYPlane, seen), Acad::eOk);
  ASSERT_EQ(seen.length(), 1);
  EXPECT_NEAR(seen[0].x, kCornerCentre.x + 30.0, kCurveTol);
  EXPECT_NEAR(seen[0].y, 10.0, kCurveTol);
}

TEST_F(AlignmentCurveProtocol, SplittingAtOneParameterGivesTwoAlignmentsThatAddUp) {
  const auto alignment = curveAlignmentOf(threeTangentPlan());
  // A start station other than 0 shows that the second part continues the count: the cut at
  // parameter 1.5 lies 20 along the plan, so it begins at 1020.
  alignment->setStartInternalStation(1000.0);
  alignment->setNegativeSymbol(u"м");
  AcArray<RvDbAlignment*> parts;
  ASSERT_EQ(alignment->getAlignmentSplitCurves(AcGeDoubleArray{1.5}, parts), Acad::eOk);
  ASSERT_EQ(parts.length(), 2);
  EXPECT_NEAR(totalLength(*parts[0]), 20.0, kCurveTol);
  EXPECT_NEAR(totalLength(*parts[1]), 40.0, kCurveTol);
  EXPECT_NEAR(parts[0]->startInternalStation(), 1000.0, kCurveTol);
  EXPECT_NEAR(parts[1]->startInternalStation(), 1020.0, kCurveTol);
  EXPECT_EQ(parts[1]->stationOrder(), RvSt::kStationOrderIncreasing);
  // The parts take over the settings of the alignment as well as its geometry; the symbol stands
  // for them here.
  EXPECT_EQ(parts[1]->negativeSymbol(), CString(u"м"));
  EXPECT_NEAR(parts[1]->plan().startPoint().distanceTo(AcGePoint2d(10, 10)), 0.0, kCurveTol);
  freeAlignments(parts);
}

TEST_F(AlignmentCurveProtocol, ADecreasingPairRunsBackwardsWithTheOtherOrder) {
  const auto alignment = curveAlignmentOf(threeTangentPlan());
  AcArray<RvDbAlignment*> parts;
  // The parameters are used in the given order and are not sorted. 2.5 is station 45 and 0.5 is
  // station 5, so the parts run from 0 to 45, back from 45 to 5, and on from 5 to 60. Their
  // lengths add up to 140, not 60, since the middle stretch is covered three times.
  ASSERT_EQ(alignment->getAlignmentSplitCurves(AcGeDoubleArray{2.5, 0.5}, parts), Acad::eOk);
  ASSERT_EQ(parts.length(), 3);
  const double expectedLengths[] = {45.0, 40.0, 55.0};
  const AcGePoint2d starts[] = {{0, 0}, {25, 20}, {5, 0}};
  const AcGePoint2d ends[] = {{25, 20}, {5, 0}, {40, 20}};
  const RvSt::StationOrderType orders[] = {RvSt::kStationOrderIncreasing, RvSt::kStationOrderDecreasing,
                                           RvSt::kStationOrderIncreasing};
  // The backward part starts at its higher station, 45, and counts down, which its decreasing
  // order records.
  const double startStations[] = {0.0, 45.0, 5.0};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(totalLength(*parts[i]), expectedLengths[i], kCurveTol);
    EXPECT_NEAR(parts[i]->plan().startPoint().distanceTo(starts[i]), 0.0, kCurveTol);
    EXPECT_NEAR(parts[i]->plan().endPoint().distanceTo(ends[i]), 0.0, kCurveTol);
    EXPECT_EQ(parts[i]->stationOrder(), orders[i]);
    EXPECT_NEAR(parts[i]->startInternalStation(), startStations[i], kCurveTol);
  }
  freeAlignments(parts);
}

TEST_F(AlignmentCurveProtocol, SplittingInsideTheArcAndTheSpiralKeepsTheLengths) {
  for (const RvRsAlignmentPlan& source : {rvagtest::cornerPlanR50(), rvagtest::spiralCornerPlan()}) {
    const auto alignment = curveAlignmentOf(source);
    AcArray<RvDbAlignment*> parts;
    // The first two cuts fall inside the same element, the arc of one plan and the entry spiral of
    // the other, so one part is cut at both of its ends. The third falls in the second tangent or
    // in the arc of R 300.
    ASSERT_EQ(alignment->getAlignmentSplitCurves(AcGeDoubleArray{1.3, 1.6, 2.5}, parts), Acad::eOk);
    ASSERT_EQ(parts.length(), 4);
    double total = 0.0;
    for (int i = 0; i < parts.length(); ++i) total += totalLength(*parts[i]);
    EXPECT_NEAR(total, source.endStation(), 1e-4);
    EXPECT_NEAR(parts[3]->plan().endPoint().distanceTo(source.endPoint()), 0.0, 1e-6);
    freeAlignments(parts);
  }
  // The arc's piece keeps its radius.
  const auto corner = curveAlignmentOf(rvagtest::cornerPlanR50());
  AcArray<RvDbAlignment*> parts;
  ASSERT_EQ(corner->getAlignmentSplitCurves(AcGeDoubleArray{1.5}, parts), Acad::eOk);
  ASSERT_EQ(parts.length(), 2);
  // The first part is the whole first tangent and half of the arc.
  ASSERT_EQ(parts[0]->plan().count(), 2);
  // Left arcs carry a negative radius, so only the size is compared.
  EXPECT_NEAR(std::fabs(parts[0]->plan().at(1)->asCurve()->radius()), 50.0, kCurveTol);
  EXPECT_NEAR(totalLength(*parts[0]), kCornerArcStart + kCornerArcLength / 2, 1e-6);
  freeAlignments(parts);
}

TEST_F(AlignmentCurveProtocol, SplittingWithoutParametersOrOnAnEmptyPlanFails) {
  const auto alignment = curveAlignmentOf(threeTangentPlan());
  AcArray<RvDbAlignment*> parts;
  // An empty list is an error, not a request for the whole curve as a single part, and nothing is
  // added to the array.
  EXPECT_EQ(alignment->getAlignmentSplitCurves(AcGeDoubleArray(), parts), Acad::eInvalidInput);
  EXPECT_TRUE(parts.isEmpty());
  RvDbAlignment empty;
  // On an empty plan a point has no parameter to split at, so the overload for points fails with
  // the same status.
  EXPECT_EQ(empty.getAlignmentSplitCurves(AcGePoint3dArray{AcGePoint3d(1, 1, 0)}, parts), Acad::eInvalidInput);
  EXPECT_TRUE(parts.isEmpty());
  // By points: the point at station 20 splits like the parameter 1.5.
  ASSERT_EQ(alignment->getAlignmentSplitCurves(AcGePoint3dArray{AcGePoint3d(10, 10, 0)}, parts), Acad::eOk);
  ASSERT_EQ(parts.length(), 2);
  EXPECT_NEAR(totalLength(*parts[0]), 20.0, kCurveTol);
  freeAlignments(parts);
}

// One row: the signed offset distance, the size of the arc's radius after it, and the total length
// of the result.
struct CurveOffsetCase {
  double distance;
  double radius;
  double length;
};

TEST_F(AlignmentCurveProtocol, TheOffsetCornerHasArcsOfRadiusRPlusOrMinusD) {
  // Offsets are positive to the right: outside of this left turn.
  for (const CurveOffsetCase& c : {CurveOffsetCase{5.0, 55.0, 199.86084}, CurveOffsetCase{-5.0, 45.0, 189.38886},
                                   CurveOffsetCase{20.0, 70.0, 2 * kCornerArcStart + 70.0 * M_PI / 3.0}}) {
    SCOPED_TRACE(c.distance);
    const auto alignment = curveAlignmentOf(rvagtest::cornerPlanR50());
    alignment->setStartInternalStation(300.0);
    RvDbAlignment* offset = nullptr;
    // The offset tangents keep their lengths and only the arc changes. For 5 to the right that is
    // 142.26497 + 55 * pi / 3 = 199.86084; for 5 to the left, 142.26497 + 45 * pi / 3 = 189.38886.
    ASSERT_EQ(alignment->getAlignmentOffsetCurves(c.distance, offset), Acad::eOk);
    ASSERT_NE(offset, nullptr);
    // The new alignment belongs to the caller, so it is put under an owner before any check that
    // could end the test.
    const std::unique_ptr<RvDbAlignment> owned(offset);
    ASSERT_EQ(offset->plan().count(), 3);
    EXPECT_NEAR(std::fabs(offset->plan().at(1)->asCurve()->radius()), c.radius, 1e-6);
    EXPECT_NEAR(totalLength(*offset), c.length, 1e-5);
    // The first tangent runs along +X, so a positive distance, to the right, lowers the start to y
    // = -d.
    EXPECT_NEAR(offset->plan().startPoint().distanceTo(AcGePoint2d(0, -c.distance)), 0.0, 1e-6);
    // The start station is taken over unchanged although the length of the result differs.
    EXPECT_EQ(offset->startInternalStation(), 300.0);
  }
}

TEST_F(AlignmentCurveProtocol, TheOffsetSpiralCornerChainsWithTheArcRadiusMoved) {
  // Offsets to the right: outside of this left turn, the arc of R 300 grows by the distance.
  for (const double d : {5.0, -5.0}) {
    SCOPED_TRACE(d);
    const auto alignment = curveAlignmentOf(rvagtest::spiralCornerPlan());
    RvDbAlignment* offset = nullptr;
    ASSERT_EQ(alignment->getAlignmentOffsetCurves(d, offset), Acad::eOk);
    ASSERT_NE(offset, nullptr);
    const std::unique_ptr<RvDbAlignment> owned(offset);
    const RvRsAlignmentPlan& result = offset->plan();
    ASSERT_EQ(result.count(), 5);
    // The radius becomes 305 or 295; the sign is left out because the corner turns left.
    EXPECT_NEAR(std::fabs(result.at(2)->asCurve()->radius()), 300.0 + d, 1e-6);
    // The parts of the offset must still join: each element has to end where the next one starts,
    // at the tangents, the spirals and the arc alike.
    for (int i = 0; i + 1 < result.count(); ++i) {
      EXPECT_NEAR(result.at(i)->endPoint().distanceTo(result.at(i + 1)->startPoint()), 0.0, 1e-6);
    }
    EXPECT_NEAR(result.startPoint().distanceTo(AcGePoint2d(0, -d)), 0.0, 1e-6);
  }
}

TEST_F(AlignmentCurveProtocol, AnOffsetByZeroKeepsTheGeometry) {
  for (const RvRsAlignmentPlan& source : {rvagtest::cornerPlanR50(), rvagtest::spiralCornerPlan()}) {
    const auto alignment = curveAlignmentOf(source);
    RvDbAlignment* offset = nullptr;
    ASSERT_EQ(alignment->getAlignmentOffsetCurves(0.0, offset), Acad::eOk);
    ASSERT_NE(offset, nullptr);
    const std::unique_ptr<RvDbAlignment> owned(offset);
    // Zero still goes through the whole offset and returns a new alignment, whose elements must
    // match the source in type, ends and length.
    expectSamePlan(offset->plan(), source);
  }
  RvDbAlignment empty;
  // The pointer starts out non-null on purpose. An empty plan reports success but sets it to null,
  // so a caller has to check the pointer and not only the status.
  RvDbAlignment* offset = &empty;
  EXPECT_EQ(empty.getAlignmentOffsetCurves(5.0, offset), Acad::eOk);
  EXPECT_EQ(offset, nullptr);
}

TEST_F(AlignmentCurveProtocol, TangentsAroundABreakAreJoinedThroughIt) {
  RvRsAlignmentPlan plan;
  ASSERT_EQ(plan.append(new RvRsPlanEntityTangent(AcGePoint2d(0, 0), AcGePoint2d(100, 0))), 1);
  ASSERT_EQ(plan.append(new RvRsPlanEntityBreak(AcGePoint2d(100, 0), 0.0, M_PI / 2)), 1);
  ASSERT_EQ(plan.append(new RvRsPlanEntityTangent(AcGePoint2d(100, 0), AcGePoint2d(100, 100))), 1);
  const auto alignment = curveAlignmentOf(plan);
  RvDbAlignment* offset = nullptr;
  // Five to the right: below the first tangent, east of the second; they meet at (105, -5).
  ASSERT_EQ(alignment->getAlignmentOffsetCurves(5.0, offset), Acad::eOk);
  // The first tangent moves to y = -5 and the second to x = 105. Moved alone they would end at
  // (100, -5) and start at (105, 0), leaving a gap; both are lengthened by 5 to their meeting
  // point, and the break moves there with them.
  ASSERT_NE(offset, nullptr);
  const std::unique_ptr<RvDbAlignment> owned(offset);
  const RvRsAlignmentPlan& result = offset->plan();
  ASSERT_EQ(result.count(), 3);
  EXPECT_NEAR(result.at(0)->endPoint().distanceTo(AcGePoint2d(105, -5)), 0.0, kCurveTol);
  ASSERT_EQ(result.at(1)->type(), RvSt::kPlanEntityBreak);
  EXPECT_NEAR(result.at(1)->asBreak()->position().distanceTo(AcGePoint2d(105, -5)), 0.0, kCurveTol);
  EXPECT_NEAR(result.at(2)->startPoint().distanceTo(AcGePoint2d(105, -5)), 0.0, kCurveTol);
  EXPECT_NEAR(result.at(2)->endPoint().distanceTo(AcGePoint2d(105, 100)), 0.0, kCurveTol);
}

TEST_F(AlignmentCurveProtocol, AnOffsetBeyondTheArcCentreFails) {
  const auto alignment = curveAlignmentOf(rvagtest::cornerPlanR50());
  RvDbAlignment* offset = nullptr;
  // 60 to the left passes the centre, which is only 50 away: the radius would be 50 - 60 = -10.
  // The call fails and the pointer stays null.
  EXPECT_EQ(alignment->getAlignmentOffsetCurves(-60.0, offset), Acad::eInvalidInput);
  EXPECT_EQ(offset, nullptr);
}

TEST_F(AlignmentCurveProtocol, TheHostOffsetIsAPolylineOfTheOffsetLength) {
  const auto alignment = curveAlignmentOf(rvagtest::cornerPlanR50());
  AcDbVoidPtrArray curves;
  ASSERT_EQ(alignment->getOffsetCurves(5.0, curves), Acad::eOk);
  ASSERT_EQ(curves.length(), 1);
  // The host's offset gives a plain polyline instead of an alignment, and its length has to agree
  // with that of the alignment offset by the same distance.
  auto* polyline = AcDbPolyline::cast(static_cast<AcDbEntity*>(curves[0]));
  ASSERT_NE(polyline, nullptr);
  EXPECT_NEAR(polyline->length(), 199.86084, 1e-5);
  freeEntities(curves);
}

TEST_F(AlignmentCurveProtocol, AClonedAlignmentHoldsTheSamePlan) {
  const auto alignment = curveAlignmentOf(rvagtest::spiralCornerPlan());
  alignment->setStartInternalStation(12.5);
  // The clone belongs to the caller. It comes back as the base class, so it is cast before its
  // plan can be read.
  const std::unique_ptr<AcRxObject> copy(alignment->clone());
  auto* cloned = RvDbAlignment::cast(copy.get());
  ASSERT_NE(cloned, nullptr);
  expectSamePlan(cloned->plan(), alignment->plan(), 0.0);
  EXPECT_EQ(cloned->startInternalStation(), 12.5);
}

TEST_F(AlignmentCurveProtocol, TheTwoDModelOfTangentArcTangentHasFourVertices) {
  const auto alignment = curveAlignmentOf(rvagtest::cornerPlanR50());
  AcArray<void*> entities;
  ASSERT_TRUE(alignment->model2d(entities));
  ASSERT_EQ(entities.length(), 1);
  // The model hands over its entities as untyped pointers; this one is owned from here on, so a
  // failed check does not leak it.
  const std::unique_ptr<AcDbPolyline> polyline(static_cast<AcDbPolyline*>(entities[0]));
  ASSERT_EQ(polyline->numVerts(), 4u);
  // The corner points are the start, the arc's start, the arc's end and the plan's end. The arc
  // ends 28.86751 beyond the PI (100, 0) in the direction of 60 degrees, at about (114.434, 25);
  // the plan ends 100 beyond the PI in that direction.
  const AcGePoint2d expected[] = {
      {0, 0}, {kCornerArcStart, 0}, {100 + kCornerT / 2, kCornerT * std::sqrt(3.0) / 2}, {150, 86.60254037844386}};
  for (unsigned int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    AcGePoint2d point;
    ASSERT_EQ(polyline->getPointAt(i, point), Acad::eOk);
    EXPECT_NEAR(point.distanceTo(expected[i]), 0.0, 1e-6);
    double bulge = 0.0, start = 0.0, end = 0.0;
    // A bulge belongs to the segment that starts at its vertex, so only vertex 1, the arc's start,
    // has one: tan 15 degrees, about 0.26795.
    polyline->getBulgeAt(i, bulge);
    // A left turn of 60 degrees: bulge tan(60 / 4 degrees), counter-clockwise positive.
    EXPECT_NEAR(bulge, i == 1 ? std::tan(M_PI / 12.0) : 0.0, 1e-9);
    polyline->getWidthsAt(i, start, end);
  }
}

TEST_F(AlignmentCurveProtocol, TheTwoDModelSamplesEachSpiralAfterItsStart) {
  struct ModelCase {
    RvRsAlignmentPlan plan;
    unsigned int vertices;
  };
  RvRsAlignmentPlan tangent;
  rvagtest::setPolylinePlan(tangent, {{0, 0}, {30, 40}});
  // Start, tangent end, the spiral's samples but its start, the arc's end, the last tangent's end. The
  // clothoid's sampling with the count 10 gives its points at t = 0, 0.1, ... 1: ten after the start.
  for (const ModelCase& c : {ModelCase{tangent, 2u}, ModelCase{rvagtest::spiralCornerPlan(), 24u}}) {
    const auto alignment = curveAlignmentOf(c.plan);
    AcArray<void*> entities;
    ASSERT_TRUE(alignment->model2d(entities));
    ASSERT_EQ(entities.length(), 1);
    const std::unique_ptr<AcDbPolyline> polyline(static_cast<AcDbPolyline*>(entities[0]));
    // For the spiral corner the count is 2 + 10 + 1 + 10 + 1 = 24. Each join between elements
    // appears once, because an element adds its end but not its start.
    EXPECT_EQ(polyline->numVerts(), c.vertices);
    AcGePoint2d last;
    polyline->getPointAt(polyline->numVerts() - 1, last);
    EXPECT_NEAR(last.distanceTo(c.plan.endPoint()), 0.0, 1e-6);
  }
  RvDbAlignment empty;
  AcArray<void*> entities;
  // An empty plan reports false and adds no entity, so there is nothing to free.
  EXPECT_FALSE(empty.model2d(entities));
  EXPECT_TRUE(entities.isEmpty());
}

// Opens the diagnostic print of the plan to the test.
class AlignmentCurvePrintProbe : public RvDbAlignment {
public:
  using RvDbAlignment::testPolyline;
};

TEST_F(AlignmentCurveProtocol, TheDiagnosticPrintListsTheFilletOfTheCorner) {
  AlignmentCurvePrintProbe alignment;
  alignment.plan() = rvagtest::cornerPlanR50();
  std::ostringstream printed;
  // The print goes into a local stream. The redirection is taken back straight after the call,
  // before the stream goes out of scope, or later prints would write to a destroyed object.
  acutSetPrintStream(&printed);
  alignment.testPolyline(false);
  acutSetPrintStream(nullptr);
  const std::string text = printed.str();
  // One fillet at vertex 1: the arc (element 1) of a left turn, whose radius is negative.
  EXPECT_EQ(text,
            "\n******* VertexSmoothArray *********\n****0:\nvertex = 1\ncurveRadius = -50.000000"
            "\ninSpiralLength = 0.000000\nuseCurve = 1\noutSpiralLength = 0.000000\nindexInSpiral = -1"
            "\nindexCurve = 1\nindexOutSpiral = -1\nbBreak = 0\n"
            // No spiral stays a polyline segment: the second list is empty.
            "\n******* SegmentSpiralArray *********");
}

// These tests need a real style in a drawing, because the number of spiral segments is read from
// it when the offset is made.
class AlignmentCurveStyled : public rvagtest::StyledAlignmentTest {
protected:
  // The vertex count of the host offset of the spiral corner while the style holds the segment count.
  unsigned int offsetVertices(Adesk::UInt32 segments) {
    RvDbAlignmentStyle* style = openStyleForWrite();
    EXPECT_NE(style, nullptr);
    if (style == nullptr) return 0;
    style->setSpiralSegmentCount(segments);
    // The style has to be closed before the offset is asked for, so that the alignment can open it
    // and see the new count.
    style->close();
    RvDbAlignment* alignment = nullptr;
    EXPECT_EQ(acdbOpenObject(alignment, mAlignment, AcDb::kForRead), Acad::eOk);
    if (alignment == nullptr) return 0;
    AcDbVoidPtrArray curves;
    EXPECT_EQ(alignment->getOffsetCurves(2.0, curves), Acad::eOk);
    // The curves are independent of the alignment, so it is closed before they are counted and
    // freed.
    alignment->close();
    unsigned int count = 0;
    EXPECT_EQ(curves.length(), 1);
    if (curves.length() > 0) {
      if (auto* polyline = AcDbPolyline::cast(static_cast<AcDbEntity*>(curves[0]))) count = polyline->numVerts();
    }
    freeEntities(curves);
    return count;
  }
  // Set by the test before it calls offsetVertices, which opens this alignment on each call.
  AcDbObjectId mAlignment;
};

TEST_F(AlignmentCurveStyled, AStyleWithoutASpiralSegmentCountSamplesSpiralsByTheDefault) {
  mAlignment = addAlignment(rvagtest::spiralCornerPlan());
  const unsigned int byDefault = offsetVertices(RvDbAlignmentStyle::kDefaultSpiralSegmentCount);
  const unsigned int few = offsetVertices(4);
  // Each spiral has at least its segments and one more point.
  EXPECT_GE(byDefault, 2 * (RvDbAlignmentStyle::kDefaultSpiralSegmentCount + 1));
  // Four segments must give fewer vertices than the default. Without this check the next one could
  // pass even if the style's count were ignored.
  EXPECT_LT(few, byDefault);
  // A count of 0 means that the style sets none, and the result is the same as with the default
  // written out.
  EXPECT_EQ(offsetVertices(0), byDefault);
}

}  // namespace
