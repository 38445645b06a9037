// What the plan elements draw: a tangent as a line, a curve as a three-point arc, a spiral as a
// polyline, a break as a red circle of radius 5, a switch nothing. The picture of a chain of every
// kind is written beside the test program as plan-elements.svg.
#include <gtest/gtest.h>

#include <cmath>

#include "girecord.h"
#include "gisvg.h"
#include "plan/RvRsAlignmentPlan.h"
#include "plan/RvRsPlanEntityBreak.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "plan/RvRsPlanEntitySwitch.h"
#include "plan/RvRsPlanEntityTangent.h"

TEST(PlanPicture, EveryKindDrawsItsShape) {
  // Tangent east, a break turning north-east, a quarter circle turning left, a spiral, a switch.
  RvRsAlignmentPlan plan;
  plan.append(new RvRsPlanEntityTangent(0, 0, 100, 0));
  plan.append(new RvRsPlanEntityBreak(AcGePoint2d(100, 0), 0, 0));
  plan.append(new RvRsPlanEntityCurve(AcGePoint2d(100, 0), AcGePoint2d(100, 50), AcGePoint2d(150, 50), 0));
  auto* spiral = new RvRsPlanEntitySpiral(AcGePoint2d(150, 50), 50, 3.14159265358979323846 / 2, 1e20, 60, 0);
  plan.append(spiral);
  plan.append(new RvRsPlanEntitySwitch(spiral->endPoint(0), 1));
  ASSERT_EQ(plan.count(), 5);

  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  plan.draw(context.worldDraw());
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].kind, RvGiPrimitive::kPolyline);
  ASSERT_EQ(list[0].points.size(), 2u);
  EXPECT_EQ(list[0].points[1].x, 100);
  EXPECT_EQ(list[1].kind, RvGiPrimitive::kCircle);
  EXPECT_EQ(list[1].radius, 5);
  EXPECT_EQ(list[1].traits.colorIndex, 1);
  EXPECT_EQ(list[2].traits.colorIndex, list[0].traits.colorIndex);  // the colour is given back
  EXPECT_EQ(list[2].kind, RvGiPrimitive::kArc);
  EXPECT_NEAR(list[2].radius, 50, 1e-9);
  EXPECT_NEAR(list[2].center.x, 100, 1e-9);
  EXPECT_NEAR(list[2].center.y, 50, 1e-9);
  EXPECT_NEAR(std::fabs(list[2].sweepAngle), 3.14159265358979323846 / 2, 1e-9);
  EXPECT_EQ(list[3].kind, RvGiPrimitive::kPolyline);
  EXPECT_GE(list[3].points.size(), 11u);
  EXPECT_NEAR(list[3].points.front().x, 150, 1e-6);
  EXPECT_NEAR(list[3].points.back().x, spiral->endPoint(0).x, 1e-4);
  EXPECT_NEAR(list[3].points.back().y, spiral->endPoint(0).y, 1e-4);

  const std::string svg = rvgiToSvg(list);
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_TRUE(rvgiWriteSvg(list, u"plan-elements.svg"));
}
