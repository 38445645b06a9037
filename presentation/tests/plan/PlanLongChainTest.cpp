// A long plan chain answers its stations and projections as a walk of its elements does, bit for bit,
// also after each kind of change of the chain or of one of its elements: the walk is written here from
// the elements' own answers (the sum of the lengths before an element, the element of the smallest
// absolute offset, the earliest of equal ones).
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "dbfiler.h"
#include "plan/RvRsAlignmentPlan.h"
#include "plan/RvRsPlanEntityBreak.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "plan/RvRsPlanEntityTangent.h"

namespace {

constexpr double kLongChainStraight = 1e20;

void longChainTangent(RvRsAlignmentPlan& plan, double length) {
  const AcGePoint2d s = plan.endPoint();
  const double dir = plan.endDirection();
  plan.append(new RvRsPlanEntityTangent(s.x, s.y, s.x + length * std::cos(dir), s.y + length * std::sin(dir)));
}

// A spiral, an arc of the radius and sweep and a spiral, turning left (side 1) or right (side -1).
void longChainCurve(RvRsAlignmentPlan& plan, double radius, double sweep, double spiral, int side) {
  const double sign = side > 0 ? -1.0 : 1.0;
  plan.append(
      new RvRsPlanEntitySpiral(plan.endPoint(), sign * kLongChainStraight, plan.endDirection(), radius, spiral, 0));
  const AcGePoint2d s = plan.endPoint();
  const double dir = plan.endDirection();
  const AcGePoint2d centre(s.x - side * radius * std::sin(dir), s.y + side * radius * std::cos(dir));
  const double a1 = std::atan2(s.y - centre.y, s.x - centre.x) + side * sweep;
  plan.append(new RvRsPlanEntityCurve(
      s, centre, AcGePoint2d(centre.x + radius * std::cos(a1), centre.y + radius * std::sin(a1)), side > 0 ? 0 : 1));
  plan.append(
      new RvRsPlanEntitySpiral(plan.endPoint(), sign * radius, plan.endDirection(), kLongChainStraight, spiral, 0));
}

// About 60 elements: curves of both senses, a bare arc, a break, and a hairpin that brings the chain
// back beside itself, so that far elements compete for a point's projection.
RvRsAlignmentPlan longChain() {
  RvRsAlignmentPlan plan;
  plan.append(new RvRsPlanEntityTangent(0, 0, 300, 0));
  int side = 1;
  for (int k = 0; k < 12; ++k) {
    longChainCurve(plan, 400.0 + 100.0 * (k % 3), 0.4, 60.0, side);
    side = -side;
    longChainTangent(plan, 150.0 + 20.0 * k);
  }
  // A hairpin: half a turn on a bare arc, then back along the way come.
  const AcGePoint2d s = plan.endPoint();
  const double dir = plan.endDirection();
  const double r = 120.0;
  const AcGePoint2d centre(s.x - r * std::sin(dir), s.y + r * std::cos(dir));
  const double a0 = std::atan2(s.y - centre.y, s.x - centre.x);
  plan.append(new RvRsPlanEntityCurve(
      s, centre, AcGePoint2d(centre.x + r * std::cos(a0 + 3.0), centre.y + r * std::sin(a0 + 3.0)), 0));
  longChainTangent(plan, 500.0);
  plan.append(new RvRsPlanEntityBreak(plan.endPoint(), plan.endDirection(), plan.endDirection()));
  for (int k = 0; k < 4; ++k) {
    longChainCurve(plan, 300.0, 0.5, 50.0, side);
    side = -side;
    longChainTangent(plan, 200.0);
  }
  return plan;
}

// The walk: every element asked, the lengths before it summed in chain order.
AcGePoint2d walkedProjection(const RvRsAlignmentPlan& plan, const AcGePoint2d& point) {
  AcGePoint2d best = RvRsPlanEntity::noValuePoint();
  double before = 0.0;
  for (int i = 0; i < plan.count(); ++i) {
    const AcGePoint2d so = plan.at(i)->stationOffset(point);
    if (!RvRsPlanEntity::isNoValue(so) && (RvRsPlanEntity::isNoValue(best) || std::fabs(so.y) < std::fabs(best.y)))
      best.set(so.x + before, so.y);
    before += plan.at(i)->length(0);
  }
  return best;
}

AcGePoint2d walkedLocation(const RvRsAlignmentPlan& plan, double station, double offset) {
  double sum = 0.0;
  for (int i = 0; i < plan.count(); ++i) {
    const double len = plan.at(i)->length(0);
    if (station < sum + len) return plan.at(i)->pointLocation(std::min(station - sum, len), offset);
    sum += len;
  }
  if (plan.count() == 0 || std::fabs(station - sum) > AcGeContext::gTol.equalPoint())
    return RvRsPlanEntity::noValuePoint();
  return plan.last()->pointLocation(plan.last()->length(0), offset);
}

double walkedEnd(const RvRsAlignmentPlan& plan) {
  double sum = 0.0;
  for (int i = 0; i < plan.count(); ++i) sum += plan.at(i)->length(0);
  return sum;
}

// Points about the chain: scattered over its box, at the joints and their PIs, and off the joints.
std::vector<AcGePoint2d> pointsAbout(const RvRsAlignmentPlan& plan) {
  std::vector<AcGePoint2d> points;
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  for (int i = 0; i < plan.count(); ++i) {
    const AcGePoint2d p = plan.at(i)->startPoint(0);
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    points.push_back(p);
    const AcGeVector2d off(7.0, -3.0);
    points.push_back(p + off);
    points.push_back(p - off);
  }
  std::mt19937_64 random(2718);
  std::uniform_real_distribution<double> ux(x0 - 300, x1 + 300), uy(y0 - 300, y1 + 300);
  for (int k = 0; k < 1500; ++k) points.emplace_back(ux(random), uy(random));
  AcArray<RvRsAlignmentPlan::PIInfo> records;
  plan.getTangentIntersectionPoints(records, 0, 1, 1);
  for (const auto& r : records)
    if (!RvRsPlanEntity::isNoValue(r.piPoint)) points.push_back(r.piPoint);
  return points;
}

void expectAsWalked(const RvRsAlignmentPlan& plan, const std::vector<AcGePoint2d>& points) {
  for (const AcGePoint2d& p : points) {
    const AcGePoint2d got = plan.stationOffset(p), want = walkedProjection(plan, p);
    ASSERT_EQ(got.x, want.x) << "at " << p.x << ", " << p.y;
    ASSERT_EQ(got.y, want.y) << "at " << p.x << ", " << p.y;
  }
  const double end = walkedEnd(plan);
  ASSERT_EQ(plan.endStation(), end);
  for (double s = -5.0; s <= end + 5.0; s += end / 997.0) {
    const AcGePoint2d got = plan.pointLocation(s, 2.5), want = walkedLocation(plan, s, 2.5);
    ASSERT_EQ(got.x, want.x) << "station " << s;
    ASSERT_EQ(got.y, want.y) << "station " << s;
  }
  const AcGePoint2d atEnd = plan.pointLocation(end, 0.0), walked = walkedLocation(plan, end, 0.0);
  EXPECT_EQ(atEnd.x, walked.x);
  EXPECT_EQ(atEnd.y, walked.y);
}

}  // namespace

TEST(AlignmentPlanLongChain, StationsAndProjectionsAreThoseOfAWalk) {
  const RvRsAlignmentPlan plan = longChain();
  ASSERT_GT(plan.count(), 50);
  expectAsWalked(plan, pointsAbout(plan));
  // Stations that no element holds, and points that are no numbers.
  EXPECT_EQ(plan.findEntity(walkedEnd(plan) + 1.0, nullptr), -1);
  const AcGePoint2d nowhere = plan.stationOffset(AcGePoint2d(std::nan(""), 0.0));
  const AcGePoint2d walked = walkedProjection(plan, AcGePoint2d(std::nan(""), 0.0));
  EXPECT_EQ(std::isnan(nowhere.x), std::isnan(walked.x));
}

TEST(AlignmentPlanLongChain, EveryChangeIsSeenByTheNextQuery) {
  // Each change after the chain has been asked once; the next answers must be the walk's of the changed
  // chain.
  struct Case {
    const char* name;
    void (*change)(RvRsAlignmentPlan&);
  } cases[] = {
      {"tangent end moved", [](RvRsAlignmentPlan& p) { p.at(0)->asTangent()->setStartPoint(AcGePoint2d(-40, 25)); }},
      {"curve radius", [](RvRsAlignmentPlan& p) { p.at(2)->asCurve()->setRadius(650.0, 1, 1); }},
      {"spiral offset", [](RvRsAlignmentPlan& p) { p.at(3)->asSpiral()->setOffset(4.0); }},
      {"element flipped", [](RvRsAlignmentPlan& p) { p.at(5)->flip(); }},
      {"element removed", [](RvRsAlignmentPlan& p) { p.removeAt(9); }},
      {"last removed", [](RvRsAlignmentPlan& p) { p.removeLast(); }},
      {"tangent appended", [](RvRsAlignmentPlan& p) { longChainTangent(p, 800.0); }},
      {"chain moved", [](RvRsAlignmentPlan& p) { p.move(AcGeVector2d(35.0, -12.0)); }},
      {"chain rotated", [](RvRsAlignmentPlan& p) { p.rotateBy(0.3, AcGePoint2d(100, 100)); }},
      {"element assigned",
       [](RvRsAlignmentPlan& p) {
         RvRsPlanEntityTangent other(0, 0, 55, 55);
         *p.at(0)->asTangent() = other;
       }},
      {"chain assigned",
       [](RvRsAlignmentPlan& p) {
         RvRsAlignmentPlan other;
         longChainCurve(other, 250.0, 0.6, 40.0, 1);
         for (int k = 0; k < 10; ++k) longChainTangent(other, 90.0);
         p = other;
       }},
      {"chain read",
       [](RvRsAlignmentPlan& p) {
         RvRsAlignmentPlan other = longChain();
         other.move(AcGeVector2d(500.0, 500.0));
         AcDbBinaryDwgFiler out;
         other.dwgOutFields(&out);
         AcDbBinaryDwgFiler in(out.data(), out.size());
         p.dwgInFields(&in);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RvRsAlignmentPlan plan = longChain();
    std::vector<AcGePoint2d> points = pointsAbout(plan);
    expectAsWalked(plan, points);
    c.change(plan);
    points.resize(400);
    expectAsWalked(plan, points);
  }
}

TEST(AlignmentPlanLongChain, ACopyAnswersLikeItsOriginal) {
  const RvRsAlignmentPlan plan = longChain();
  const std::vector<AcGePoint2d> points = pointsAbout(plan);
  expectAsWalked(plan, points);
  RvRsAlignmentPlan copy(plan);
  copy.at(1)->asSpiral()->setOffset(-3.0);
  expectAsWalked(copy, points);
  expectAsWalked(plan, points);
}
