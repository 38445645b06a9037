// The display colours of the drawing windows: the stand-in's starting colours, changes kept for the
// process, and null pointers refused.
#include <gtest/gtest.h>

#include "aced.h"

TEST(DisplayColors, StartBlackModelWhiteLayoutAndKeepChanges) {
  AcColorSettings start{};
  ASSERT_TRUE(acedGetCurrentColors(&start));
  EXPECT_EQ(start.dwGfxModelBkColor, 0x000000u);
  EXPECT_EQ(start.dwGfxLayoutBkColor, 0xFFFFFFu);
  EXPECT_EQ(start.dwGfxModelCrosshairColor, 0xFFFFFFu);
  EXPECT_EQ(start.dwGfxLayoutCrosshairColor, 0x000000u);
  AcColorSettings changed = start;
  changed.dwGfxModelBkColor = 0x332211;  // red 0x11, green 0x22, blue 0x33
  ASSERT_TRUE(acedSetCurrentColors(&changed));
  AcColorSettings read{};
  ASSERT_TRUE(acedGetCurrentColors(&read));
  EXPECT_EQ(read.dwGfxModelBkColor, 0x332211u);
  EXPECT_EQ(read.dwGfxLayoutBkColor, 0xFFFFFFu);
  EXPECT_FALSE(acedGetCurrentColors(nullptr));
  EXPECT_FALSE(acedSetCurrentColors(nullptr));
  ASSERT_TRUE(acedSetCurrentColors(&start));
}
