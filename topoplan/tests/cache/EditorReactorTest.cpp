// The editor reactor of layout switches: it joins and leaves the host editor, keeps the view direction
// before TILEMODE changes, and has the view-dependent objects drawn again once when the command that
// changed TILEMODE ends.
#include <gtest/gtest.h>

#include "../TopoplanTestObjects.h"
#include "../TopoplanTestSupport.h"
#include "RvTcObDataCache.h"
#include "RvTcObEditorReactor.h"
#include "acdocman.h"
#include "aced.h"
#include "acedads.h"
#include "rvedinput.h"

namespace {

using namespace rvtctest;

// What the test commands do: change TILEMODE to each value in turn.
std::vector<int> gTileModeChanges;

void tileModeCommand() {
  for (int value : gTileModeChanges) {
    resbuf rb{};
    rb.restype = RTSHORT;
    rb.resval.rint = static_cast<short>(value);
    acedSetVar(u"TILEMODE", &rb);
  }
}

void setViewDirection(double x, double y, double z) {
  resbuf rb{};
  rb.restype = RT3DPOINT;
  rb.resval.rpoint[0] = x;
  rb.resval.rpoint[1] = y;
  rb.resval.rpoint[2] = z;
  ASSERT_EQ(acedSetVar(u"VIEWDIR", &rb), RTNORM);
}

class EditorReactorTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    registerTopoplanClasses();
    registerTestObjects();
    acedRegCmds->addCommand(u"RVTC_TESTS", u"RVTCTILE", u"RVTCTILE", 0, &tileModeCommand);
  }
  static void TearDownTestSuite() { acedRegCmds->removeGroup(u"RVTC_TESTS"); }
  void SetUp() override {
    ASSERT_EQ(acDocManager->newDocument(document), Acad::eOk);
    cache.LoadData(db());
    viewDependent = addViewDependent(db());
  }
  void TearDown() override {
    setViewDirection(0, 0, 1);
    rvedWithdrawSysVar(u"VIEWDIR", false);
    cache.UnLoadData(db());
    acDocManager->closeDocument(document);
  }
  AcDbDatabase* db() { return document->database(); }
  // Runs the test command changing TILEMODE to the values; the number of redraws of the stand-in.
  int runChanges(std::vector<int> values) {
    gTileModeChanges = std::move(values);
    RvTcTestViewDependent::redraws = 0;
    EXPECT_EQ(acedRunCommand(document, u"RVTCTILE"), Acad::eOk);
    return RvTcTestViewDependent::redraws;
  }

  AcApDocument* document = nullptr;
  RvTcObDataCache cache;
  AcDbObjectId viewDependent;
};

TEST_F(EditorReactorTest, ItJoinsTheEditorAndLeavesIt) {
  const int before = acedEditor->reactorCount();
  {
    RvTcObEditorReactor reactor(&cache);
    EXPECT_TRUE(reactor.isAdded());
    EXPECT_TRUE(acedEditor->hasReactor(&reactor));
    EXPECT_EQ(acedEditor->reactorCount(), before + 1);
  }
  EXPECT_EQ(acedEditor->reactorCount(), before);
}

// One redraw per command that changed TILEMODE, however often; none for a command that changed nothing or
// whose change was refused.
TEST_F(EditorReactorTest, ACommandThatSwitchesTheLayoutRedrawsOnceAtItsEnd) {
  RvTcObEditorReactor reactor(&cache);
  const struct {
    std::vector<int> values;
    int redraws;
  } cases[] = {{{0}, 1}, {{1, 0, 1}, 1}, {{}, 0}, {{2}, 0}, {{0}, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(runChanges(c.values), c.redraws) << c.values.size();
    EXPECT_EQ(cache.isSwitchedLayout(db()), 0);
  }
  // A change outside a command waits for the end of the next one.
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = 0;
  ASSERT_EQ(acedSetVar(u"TILEMODE", &rb), RTNORM);
  EXPECT_EQ(cache.isSwitchedLayout(db()), 1);
  EXPECT_EQ(runChanges({}), 1);
}

// The view direction as it was before the switch, as a unit vector; without VIEWDIR the one kept stays.
TEST_F(EditorReactorTest, TheViewDirectionBeforeTheSwitchIsKept) {
  RvTcObEditorReactor reactor(&cache);
  setViewDirection(3, 0, 4);
  runChanges({0});
  const AcGeVector3d kept = cache.lastViewDir(db());
  EXPECT_NEAR(kept.x, 0.6, 1e-12);
  EXPECT_NEAR(kept.y, 0.0, 1e-12);
  EXPECT_NEAR(kept.z, 0.8, 1e-12);
  setViewDirection(0, 1, 0);
  rvedWithdrawSysVar(u"VIEWDIR", true);
  runChanges({1});
  EXPECT_EQ(cache.lastViewDir(db()), kept);
  // Other variables leave it alone.
  rvedWithdrawSysVar(u"VIEWDIR", false);
  resbuf rb{};
  rb.restype = RTREAL;
  rb.resval.rreal = 2.0;
  ASSERT_EQ(acedSetVar(u"LTSCALE", &rb), RTNORM);
  EXPECT_EQ(cache.lastViewDir(db()), kept);
  EXPECT_EQ(cache.isSwitchedLayout(db()), 0);
}

}  // namespace
