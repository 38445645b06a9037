// The fillet service routines whose values nothing in the system defines: each answers -1 and writes
// none of its arguments.
#include <gtest/gtest.h>

#include <array>

#include "RvNumericsEngine.h"

namespace {

constexpr double kMark = 12345.5;

TEST(FilletService, UndefinedRoutinesAnswerMinusOneAndWriteNothing) {
  std::array<double, 11> a;
  a.fill(kMark);
  double* p = a.data();
  EXPECT_EQ(RV_JCL_F27(p, p + 1, p + 2, p + 3, p + 4, p + 5, p + 6, p + 7, p + 8), -1);
  EXPECT_EQ(RV_JCL_F31(p, p + 1, p + 2, p + 3, p + 4, p + 5, p + 6, p + 7, p + 8, p + 9, p + 10), -1);
  EXPECT_EQ(RV_JCL_F17(p, p + 1, p + 2, p + 3, p + 4, p + 5, p + 6, p + 7, p + 8, p + 9), -1);
  EXPECT_EQ(RV_JCL_F40(p, p + 1, p + 2, p + 3), -1);
  EXPECT_EQ(RV_JCL_FRA1(p, p + 1, p + 2, p + 3, p + 4, p + 5), -1);
  EXPECT_EQ(RV_JCL_FRA2(p, p + 1, p + 2, p + 3, p + 4, p + 5), -1);
  for (double v : a) EXPECT_EQ(v, kMark);
}

} // namespace
