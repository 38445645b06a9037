// The scoped switch over a bool: set for the scope, then the value it held or the one given written
// back, also when the scope is left by an exception.
#include <gtest/gtest.h>

#include <stdexcept>

#include "RvUtAutoReset.h"

namespace {

TEST(AutoReset, TheFormerValueComesBackAtTheEndOfTheScope) {
  for (const bool before : {false, true}) {
    for (const bool during : {false, true}) {
      bool flag = before;
      {
        const RvUtAutoReset<bool> reset(flag, during);
        EXPECT_EQ(flag, during) << before << during;
      }
      EXPECT_EQ(flag, before) << before << during;
    }
  }
}

// Off for the scope and on afterwards, whatever the switch was before.
TEST(AutoReset, TheGivenValueIsWrittenWhateverTheVariableHeld) {
  for (const bool before : {false, true}) {
    bool flag = before;
    {
      const RvUtAutoReset<bool> reset(flag, false, true);
      EXPECT_FALSE(flag) << before;
    }
    EXPECT_TRUE(flag) << before;
  }
}

TEST(AutoReset, AnExceptionLeavingTheScopeRestoresToo) {
  bool restored = true;
  bool given = false;
  EXPECT_THROW(
      {
        const RvUtAutoReset<bool> back(restored, false);
        const RvUtAutoReset<bool> on(given, false, true);
        throw std::runtime_error("leaving");
      },
      std::runtime_error);
  EXPECT_TRUE(restored);
  EXPECT_TRUE(given);
}

// Guards nest: each writes back what it keeps, the inner one first.
TEST(AutoReset, NestedGuardsUnwindInOrder) {
  bool flag = true;
  {
    const RvUtAutoReset<bool> outer(flag, false);
    {
      const RvUtAutoReset<bool> inner(flag, true);
      EXPECT_TRUE(flag);
    }
    EXPECT_FALSE(flag);
  }
  EXPECT_TRUE(flag);
}

}  // namespace
