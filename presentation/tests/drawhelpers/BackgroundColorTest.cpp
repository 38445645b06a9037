// The colour behind drawings: white on paper, otherwise the window background of the space shown.
#include <gtest/gtest.h>

#include "aced.h"
#include "dbapserv.h"
#include "dbcolor.h"
#include "dbmain.h"
#include "girecord.h"
#include "rvstDraw.h"

namespace {

// Distinct window backgrounds for the test (red in the lowest byte), the previous ones and the
// working drawing given back afterwards.
class BackgroundColor : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(acedGetCurrentColors(&previousColors));
    AcColorSettings colors = previousColors;
    colors.dwGfxModelBkColor = 0x302010;   // red 0x10, green 0x20, blue 0x30
    colors.dwGfxLayoutBkColor = 0xC0B0A0;  // red 0xA0, green 0xB0, blue 0xC0
    ASSERT_TRUE(acedSetCurrentColors(&colors));
    previousWorking = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(&db);
  }
  void TearDown() override {
    acedSetCurrentColors(&previousColors);
    acdbHostApplicationServices()->setWorkingDatabase(previousWorking);
  }

  AcColorSettings previousColors{};
  AcDbDatabase* previousWorking = nullptr;
  AcDbDatabase db;
};

struct BackgroundCase {
  bool withContext;
  bool plotting;
  bool modelSpace;
  int red, green, blue;
};

TEST_F(BackgroundColor, FollowsPlottingAndTheSpaceShown) {
  const BackgroundCase cases[] = {
      {false, false, true, 0x10, 0x20, 0x30}, {false, false, false, 0xA0, 0xB0, 0xC0},
      {true, false, true, 0x10, 0x20, 0x30},  {true, false, false, 0xA0, 0xB0, 0xC0},
      {true, true, true, 255, 255, 255},      {true, true, false, 255, 255, 255},
  };
  for (const BackgroundCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.withContext << c.plotting << c.modelSpace);
    db.setTileMode(c.modelSpace);
    RvGiDisplayList list;
    RvGiRecordingOptions options;
    options.plotGeneration = c.plotting;
    RvGiRecordingContext context(list, options);
    const AcCmColor color = rvstBackgroundColor(c.withContext ? context.worldDraw() : nullptr);
    EXPECT_EQ(color.colorMethod(), AcCmEntityColor::kByColor);
    EXPECT_EQ(color.red(), c.red);
    EXPECT_EQ(color.green(), c.green);
    EXPECT_EQ(color.blue(), c.blue);
  }
}

}  // namespace
