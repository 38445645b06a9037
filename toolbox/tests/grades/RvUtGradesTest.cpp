// Grade conversion between percent, per mille and degrees, and the grade relation without the dialog.
#include <gtest/gtest.h>

#include <cmath>

#include "rvutGrades.h"

namespace {

struct ConvertCase {
  double value;
  int from, to;
  double expected;
};

TEST(RvUtGrades, ConvertsBetweenUnits) {
  const ConvertCase cases[] = {
      {2, 0, 1, 20},    {20, 1, 0, 2}, {45, 2, 0, 100}, {45, 2, 1, 1000}, {100, 0, 2, 45},
      {1000, 1, 2, 45}, {7, 2, 2, 7},  {5, 3, 0, 5},    {5, 0, 3, 5},     {-100, 0, 2, -45},
  };
  for (const ConvertCase& c : cases) {
    EXPECT_NEAR(rvutConvertAngle(c.value, c.from, c.to), c.expected, 1e-12) << c.value << " " << c.from << "->" << c.to;
  }
}

TEST(RvUtGrades, DesignElevationGradeAndLength) {
  double hb = 100, len = 50, g = 0.02, hd = 0;
  EXPECT_TRUE(rvutGradeCalculator(0, hb, len, g, hd, true, true, false, nullptr));
  EXPECT_NEAR(hd, 99.0, 1e-12);

  hd = 99, g = 7;
  EXPECT_TRUE(rvutGradeCalculator(1, hb, len, g, hd, true, true, false, nullptr));
  EXPECT_NEAR(g, 0.02, 1e-15);

  hd = 101, g = 0.02, len = 7;
  EXPECT_TRUE(rvutGradeCalculator(2, hb, len, g, hd, true, true, false, nullptr));
  EXPECT_NEAR(len, 50.0, 1e-12);  // the absolute value of -50
}

TEST(RvUtGrades, ZeroDivisorsAreRefused) {
  double hb = 100, len = 0, g = 5, hd = 99;
  EXPECT_FALSE(rvutGradeCalculator(1, hb, len, g, hd, true, true, false, nullptr));
  EXPECT_EQ(g, 0.0);
  len = 9, g = 0;
  EXPECT_FALSE(rvutGradeCalculator(2, hb, len, g, hd, true, true, false, nullptr));
  EXPECT_EQ(len, 0.0);
}

TEST(RvUtGrades, OtherQuantitiesAndTheDialogFormChangeNothing) {
  double hb = 1, len = 2, g = 3, hd = 4;
  EXPECT_TRUE(rvutGradeCalculator(7, hb, len, g, hd, true, true, false, nullptr));
  EXPECT_FALSE(rvutGradeCalculator(0, hb, len, g, hd, true, true, true, nullptr));
  EXPECT_EQ(hb, 1);
  EXPECT_EQ(len, 2);
  EXPECT_EQ(g, 3);
  EXPECT_EQ(hd, 4);
}

}  // namespace
