// The joins of a street's ends: each offset line turns through a fillet of its end radius into the
// coupled offset line of the street it meets (or of itself), and the searches behind it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../SitePlanTestSupport.h"
#include "StreetTestSupport.h"
#include "dbobjptr.h"

namespace {

using namespace rvcvstreettest;

class StreetJoin : public rvcvtest::SitePlanDrawingTest {};

CStringArray names(std::initializer_list<const ACHAR*> list) {
  CStringArray out;
  for (const ACHAR* name : list) out.Add(name);
  return out;
}

RvDbStreet* newStreet(std::initializer_list<AcGePoint2d> points, std::initializer_list<double> widths = {0, 3, 2},
                      double radius = 0.0, RvRsStreetVertex::RvJoinType join = RvRsStreetVertex::kJoinSharp) {
  auto* street = new RvDbStreet();
  for (const AcGePoint2d& p : points) EXPECT_EQ(street->appendVertex(cornerAt(p.x, p.y, radius, join, widths)), 1);
  return street;
}

// The last step of offset line k on the side: the piece arriving at the end and the fillet.
struct EndStep {
  int result = 0;
  AcGePoint3d point;
  AcGeLineSeg2d line;
  AcGeCircArc2d arc;
};
EndStep lastStep(const RvDbStreet& street, int k, int side) {
  EndStep step;
  for (int i = 0; i < street.numVerts(); ++i) {
    step.result = street.calcStreet(i, step.point, k, side, nullptr, &step.line, &step.arc);
    if (step.result != 1) break;
  }
  return step;
}

// The fillet has the radius and the centre, starts on the joining street's offset line (the vertical line
// x = joiningX) and ends on the horizontal line y = joinedY.
void expectFillet(const EndStep& step, double radius, const AcGePoint2d& centre, double joiningX, double joinedY) {
  ASSERT_EQ(step.result, 1);
  EXPECT_NEAR(step.arc.radius(), radius, 1e-9);
  EXPECT_NEAR(step.arc.center().distanceTo(centre), 0.0, 1e-9);
  // Tangent to both lines: the centre is the radius away from each, the ends are its feet.
  EXPECT_NEAR(step.arc.startPoint().distanceTo({joiningX, centre.y}), 0.0, 1e-9);
  EXPECT_NEAR(step.arc.endPoint().distanceTo({centre.x, joinedY}), 0.0, 1e-9);
  EXPECT_NEAR(std::fabs(centre.x - joiningX), radius, 1e-9);
  EXPECT_NEAR(std::fabs(centre.y - joinedY), radius, 1e-9);
  EXPECT_NEAR(step.line.endPoint().distanceTo(step.arc.startPoint()), 0.0, 1e-9);
  EXPECT_NEAR(step.point.distanceTo(AcGePoint3d(centre.x, joinedY, 0)), 0.0, 1e-9);
}

// Street B comes down from (50, 50) to the middle of A's straight axis (0, 0)-(100, 0); both have bands
// 3 and 2 either side; B's end radii are 6 on the left and 8 on the right. B's coupling "ТРОТУАР" meets
// A's "Тротуар" (offset 1, y = 3); its coupling "Нет" meets nothing, so A's last offset (y = 5).
struct TJunction {
  AcDbObjectId a, b;
};
TJunction tJunction(AcDbDatabase* db) {
  RvDbStreet* a = newStreet({{0, 0}, {100, 0}});
  a->setOffsetNames(names({u"Ось", u"Тротуар", u"Газон"}));
  TJunction t;
  t.a = appendToModelSpace(db, a);
  RvDbStreet* b = newStreet({{50, 50}, {50, 0}});
  b->setOffsetNames(names({u"Ось", u"Проезд", u"Тротуар"}));
  b->setNameOffsetCoupling(names({u"Ось", u"ТРОТУАР", u"Нет"}));
  b->setLeftEndRadius(6.0);
  b->setRightEndRadius(8.0);
  b->setEndId(t.a);
  b->setEndJoin(RvCv::kJoinStreet);
  t.b = appendToModelSpace(db, b);
  return t;
}

TEST_F(StreetJoin, BothEdgesOfATJunctionBendAwayFromEachOther) {
  const TJunction t = tJunction(db());
  AcDbObjectPointer<RvDbStreet> b(t.b, AcDb::kForRead);
  ASSERT_EQ(b.openStatus(), Acad::eOk);
  // B runs towards -y: its left lies at x > 50. The left edge (x = 55) meets A's last offset (y = 5)
  // with radius 6; the inner offset (x = 53) meets "Тротуар" (y = 3) with 6 + 2.
  expectFillet(lastStep(*b, 2, 1), 6.0, {61, 11}, 55, 5);
  expectFillet(lastStep(*b, 1, 1), 8.0, {61, 11}, 53, 3);
  // The right edge (x = 45) with radius 8, the inner one (x = 47) with 10: centres on the other side.
  expectFillet(lastStep(*b, 2, -1), 8.0, {37, 13}, 45, 5);
  expectFillet(lastStep(*b, 1, -1), 10.0, {37, 13}, 47, 3);
  // The joined street is only read: its end join is left as it was.
  AcDbObjectPointer<RvDbStreet> a(t.a, AcDb::kForRead);
  EXPECT_EQ(a->getEndJoin(), RvCv::kJoinFree);
}

// A joined street that cannot be opened fails the step, leaving the plain end point.
TEST_F(StreetJoin, AJoinedStreetThatIsGoneFailsTheStep) {
  const TJunction t = tJunction(db());
  {
    AcDbObjectPointer<RvDbStreet> a(t.a, AcDb::kForWrite);
    ASSERT_EQ(a->erase(), Acad::eOk);
  }
  AcDbObjectPointer<RvDbStreet> b(t.b, AcDb::kForRead);
  const EndStep step = lastStep(*b, 2, 1);
  EXPECT_EQ(step.result, 0);
  EXPECT_NEAR(step.point.distanceTo(AcGePoint3d(55, 0, 0)), 0.0, 1e-9);
}

TEST(StreetJoinGeometry, TheStartDirectionOfAnArc) {
  const AcGeCircArc2d ccw(AcGePoint2d(1, 0), AcGePoint2d(0, 1), AcGePoint2d(-1, 0));
  EXPECT_TRUE(RvDbStreet::getStartDirectionOfArc(ccw).isEqualTo(AcGeVector2d(0, 1)));
  const AcGeCircArc2d cw(AcGePoint2d(-1, 0), AcGePoint2d(0, 1), AcGePoint2d(1, 0));
  EXPECT_TRUE(RvDbStreet::getStartDirectionOfArc(cw).isEqualTo(AcGeVector2d(0, 1)));
  const AcGeCircArc2d down(AcGePoint2d(1, 0), AcGePoint2d(0, -1), AcGePoint2d(-1, 0));
  EXPECT_TRUE(RvDbStreet::getStartDirectionOfArc(down).isEqualTo(AcGeVector2d(0, -1)));
}

}  // namespace
