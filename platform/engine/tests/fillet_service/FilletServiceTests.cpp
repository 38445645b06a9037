// The fillet service routines whose values nothing in the system defines: each answers -1 and writes
// none of its arguments.
#include <gtest/gtest.h>

#include <array>

#include "RvNumericsEngine.h"

namespace engine_fillet_service_tests {

constexpr double kMark = 12345.5;

TEST(FilletService, UndefinedRoutinesAnswerMinusOneAndWriteNothing) {
  std::array<double, 77> a;
  a.fill(kMark);
  double* p = a.data();
  EXPECT_EQ(RV_JCL_AF02(p, p + 1, p + 2, p + 3, p + 4), -1);
  for (auto routine : {RV_JCL_AF05, RV_JCL_AF06, RV_JCL_EF05, RV_JCL_EF06})
    EXPECT_EQ(routine(p, p + 1, p + 2, p + 3, p + 4, p + 5, p + 6, p + 7, p + 8, p + 9, p + 10), -1);
  for (auto routine : {RV_JCL_SSF2, RV_JCL_UUF2})
    EXPECT_EQ(routine(p, p + 1, p + 2, p + 3, p + 4, p + 5, p + 6, p + 7, p + 8, p + 9, p + 10, p + 11), -1);
  for (double v : a) EXPECT_EQ(v, kMark);
}

}  // namespace engine_fillet_service_tests
