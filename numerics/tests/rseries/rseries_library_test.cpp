// The triangle member on the library's own routine: a corner whose sides are the tangents of a known
// clothoid from straight gives that clothoid back.
#include <gtest/gtest.h>

#include <cmath>

#include "RvGeFillet.h"

namespace {

TEST(RSeriesLibrary, TriangleGivesTheClothoidInscribedInTheCorner) {
  // Clothoid from straight at the origin along +x, turning counter-clockwise, A = 60, end radius 90:
  // L = 40, turn t = L / (2 R) = 2 / 9. End point by the series x = L (1 - t^2 / 10 + t^4 / 216 - ...),
  // y = L (t / 3 - t^3 / 42 + t^5 / 1320 - ...).
  const double len = 40, radius = 90, t = len / (2 * radius);
  const double ex = len * (1 - t * t / 10 + std::pow(t, 4) / 216 - std::pow(t, 6) / 9360 + std::pow(t, 8) / 685440);
  const double ey =
      len * (t / 3 - std::pow(t, 3) / 42 + std::pow(t, 5) / 1320 - std::pow(t, 7) / 75600 + std::pow(t, 9) / 6894720);
  const AcGePoint2d p1(0, 0), p2(ex - ey / std::tan(t), 0), p3(ex + 10 * std::cos(t), ey + 10 * std::sin(t));
  for (auto member :
       {&RvGeFillet::math_fillet_clothoid_from_triangle, &RvGeFillet::math_fillet_fix_clothoid_from_triangle}) {
    RvGeSpiral s(AcGePoint2d(9, 9), AcGeVector2d(0, 1), 77, 66, 55, 4);
    ASSERT_EQ(member(p1, p2, p3, s), 0);
    EXPECT_GE(std::fabs(s.startRadius()), 1e19);
    EXPECT_NEAR(s.endRadius(), radius, 1e-9);
    EXPECT_NEAR(s.baseLength(), len, 1e-9);
    EXPECT_NEAR(s.endRadius() * s.baseLength(), 60.0 * 60.0, 1e-7);  // A^2 = R L
    EXPECT_EQ(s.basePoint(), p1);
    EXPECT_NEAR(s.startDirection().x, 1, 1e-15);
    EXPECT_NEAR(s.startDirection().y, 0, 1e-15);
    EXPECT_EQ(s.offset(), 4);
  }
  // A straight corner: code -2 and the spiral as passed.
  RvGeSpiral s(AcGePoint2d(9, 9), AcGeVector2d(0, 1), 77, 66, 55, 4);
  EXPECT_EQ(RvGeFillet::math_fillet_clothoid_from_triangle(p1, AcGePoint2d(5, 0), AcGePoint2d(9, 0), s), -2);
  EXPECT_EQ(s.baseLength(), 55);
}

}  // namespace
