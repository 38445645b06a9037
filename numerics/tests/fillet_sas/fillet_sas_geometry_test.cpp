// The members against the library's own routines: common tangents of two circles and arcs of a radius
// between a line and a straight clothoid, hand-worked.
#include "../fillet/fillet_support.h"

namespace {

TEST(FilletSasGeometry, CommonTangentsOfTwoUnitCirclesFourApart) {
  AcArray<void*> segments;
  const AcGeCircArc2d first(AcGePoint2d(0, 0), 1), second(AcGePoint2d(4, 0), 1);
  ASSERT_EQ(RvGeFillet::math_fillet_CC_tangent(first, second, segments), 0);
  ASSERT_EQ(segments.length(), 4);
  const double h = std::sqrt(3.0) / 2;
  const AcGePoint2d expected[4][2] = {
      {{0, -1}, {4, -1}}, {{0, 1}, {4, 1}}, {{0.5, -h}, {3.5, h}}, {{0.5, h}, {3.5, -h}}};
  for (const auto& e : expected) {
    int found = 0;
    for (int i = 0; i < 4; ++i) {
      const auto* s = static_cast<AcGeLineSeg2d*>(segments[i]);
      if (s->startPoint().distanceTo(e[0]) < 1e-10 && s->endPoint().distanceTo(e[1]) < 1e-10) ++found;
    }
    EXPECT_EQ(found, 1) << e[0].x << " " << e[0].y;
  }
  for (int i = 0; i < 4; ++i) delete static_cast<AcGeLineSeg2d*>(segments[i]);
}

TEST(FilletSasGeometry, ArcsOfARadiusBetweenALineAndAStraightClothoid) {
  // The clothoid x = 0, 0 <= y <= 100 (straight throughout), the line y = 50: the four corner arcs of
  // radius 10, each from the line to the clothoid.
  const RvGeSpiral straight(AcGePoint2d(0, 0), AcGeVector2d(0, 1), 1e20, 1e20, 100);
  AcArray<void*> arcs;
  ASSERT_EQ(RvGeFillet::math_fillet_TS_arc_radius(AcGePoint2d(-100, 50), AcGePoint2d(100, 50), straight, 10, arcs), 0);
  ASSERT_EQ(arcs.length(), 4);
  for (double sx : {-10.0, 10.0}) {
    for (double sy : {-10.0, 10.0}) {
      int found = 0;
      for (int i = 0; i < 4; ++i) {
        const auto* a = static_cast<AcGeCircArc2d*>(arcs[i]);
        if (a->center().distanceTo(AcGePoint2d(sx, 50 + sy)) < 1e-9 &&
            a->startPoint().distanceTo(AcGePoint2d(sx, 50)) < 1e-9 &&
            a->endPoint().distanceTo(AcGePoint2d(0, 50 + sy)) < 1e-9) {
          ++found;
          EXPECT_NEAR(a->radius(), 10, 1e-9);
          EXPECT_NEAR(a->endAng() - a->startAng(), kFilletPi / 2, 1e-9);  // the quarter turn, not its complement
        }
      }
      EXPECT_EQ(found, 1) << sx << " " << sy;
    }
  }
  deleteArcs(arcs);
}

}  // namespace
