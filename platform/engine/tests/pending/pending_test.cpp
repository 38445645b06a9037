// Routines whose meaning the system does not state answer -1 and leave their arguments alone.
#include <gtest/gtest.h>

#include "RvEnginePending.h"

namespace engine_pending_test {

using IntRoutine = int (*)(double*, int*, double*);

TEST(EnginePending, IntRoutinesAnswerMinusOneAndTouchNothing) {
  // The shared pointer type lets one loop cover them all; a routine with a different signature
  // would not compile in this table.
  const IntRoutine routines[] = {RV_JN_MTR2, RV_JN_MTR3, RV_JN_MTR5, RV_JN_MTR7, RV_IN_MTR1, RV_IN_MTR2,
                                 RV_IN_MTR3, RV_IX_TRD2, RV_IX_D3TR, RV_IX_D2LI, RV_IX_D2TR, RV_NN_XYW};
  for (IntRoutine routine : routines) {
    // Set afresh for each routine, so a stray write shows up only against the routine that made
    // it.
    double values[2] = {1.5, 2.5};
    int count = 2;
    double result = 7.0;
    EXPECT_EQ(routine(values, &count, &result), -1);
    EXPECT_EQ(values[0], 1.5);
    EXPECT_EQ(values[1], 2.5);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(result, 7.0);
    // A routine that read its arguments before answering would dereference null here.
    EXPECT_EQ(routine(nullptr, nullptr, nullptr), -1);
  }
}

TEST(EnginePending, DoubleRoutinesAnswerMinusOne) {
  int i = 3;
  double d = 4.0;
  // One int and one double fill every slot, so the two checks after both calls cover all eighteen
  // arguments.
  EXPECT_EQ(RV_ZJ_TR(&i, &i, &d, &i, &i, &i, &i, &d, &d), -1.0);
  EXPECT_EQ(RV_ZH_TR(&i, &d, &i, &i, &i, &i, &d, &d, &i), -1.0);
  EXPECT_EQ(i, 3);
  EXPECT_EQ(d, 4.0);
}

}  // namespace engine_pending_test
