// The site-plan module's messages: module start attaches the editor reactor and module end detaches it; a
// drawing load prepares a drawing of a version this build handles and has its fences drawn again, and
// leaves any other drawing untouched; the editor reactor follows TILEMODE, redrawing the fences once at
// the end of the command that changed it.
#include <gtest/gtest.h>

#include <vector>

#include "../SitePlanTestObjects.h"
#include "../SitePlanTestSupport.h"
#include "RvCvObEditorReactor.h"
#include "RvCvObjectsApp.h"
#include "RvCvStyleManager.h"
#include "aced.h"
#include "acedads.h"
#include "acutads.h"
#include "dbdict.h"
#include "dbxrecrd.h"
#include "rvbsServices.h"
#include "rvedinput.h"
#include "rvstDrawingSettings.h"

namespace {

using namespace rvcvtest;

class SitePlanApp : public SitePlanDrawingTest {
protected:
  static void SetUpTestSuite() {
    SitePlanDrawingTest::SetUpTestSuite();
    registerTestFence();
  }
  void SetUp() override { openDocument(false); }
  RvCvObjectsApp& app() { return *rvcvObjectsApp(); }
};

TEST_F(SitePlanApp, ModuleStartAttachesTheEditorReactorAndModuleEndDetachesIt) {
  const int before = acedEditor->reactorCount();
  ASSERT_FALSE(app().reactorAttached());
  ASSERT_EQ(app().OnkInitAppMsg(), AcRx::kRetOK);
  EXPECT_TRUE(app().reactorAttached());
  EXPECT_TRUE(acedEditor->hasReactor(app().editorReactor()));
  EXPECT_EQ(acedEditor->reactorCount(), before + 1);
  ASSERT_EQ(app().OnkUnloadAppMsg(), AcRx::kRetOK);
  EXPECT_FALSE(app().reactorAttached());
  EXPECT_EQ(acedEditor->reactorCount(), before);
  // A second end detaches nothing more.
  EXPECT_EQ(app().OnkUnloadAppMsg(), AcRx::kRetOK);
  EXPECT_EQ(acedEditor->reactorCount(), before);
}

// The drawing-version record: 1 and versions above 44 are versions this build cannot handle.
TEST_F(SitePlanApp, ADrawingOfAVersionThisBuildCannotHandleIsLeftUntouched) {
  for (int version : {-1, 2, 45}) {
    SCOPED_TRACE(version);
    openDocument(false);
    if (version != -1) {
      AcDbDictionary* nod = nullptr;
      ASSERT_EQ(db()->getNamedObjectsDictionary(nod, AcDb::kForRead), Acad::eOk);
      AcDbObjectId productId;
      ASSERT_EQ(nod->getAt(RVBS_PRODUCT_DICTIONARY, productId), Acad::eOk);
      nod->close();
      AcDbDictionary* product = nullptr;
      ASSERT_EQ(acdbOpenObject(product, productId, AcDb::kForWrite), Acad::eOk);
      auto* record = new AcDbXrecord;
      resbuf* chain = acutBuildList(AcDb::kDxfInt32, version, 0);
      record->setFromRbChain(*chain);
      acutRelRb(chain);
      AcDbObjectId id;
      product->remove(kRvstDrawingVersionKey);
      ASSERT_EQ(product->setAt(kRvstDrawingVersionKey, record, id), Acad::eOk);
      record->close();
      product->close();
    }
    const bool valid = version != 45;
    ASSERT_EQ(rvstIsDrawingValid(document), valid);
    addTestFence(db());
    RvCvTestFence::redraws = 0;
    ASSERT_EQ(app().OnkLoadDwgMsg(), AcRx::kRetOK);
    EXPECT_EQ(!RvCvStyleManager::instance().root(db()).isNull(), valid);
    EXPECT_EQ(!RvCvStyleManager::instance().settings(db()).isNull(), valid);
    EXPECT_EQ(RvCvTestFence::redraws, valid ? 1 : 0);
  }
}

// What the test command does: change TILEMODE to each value in turn.
std::vector<int> gSitePlanTileModeChanges;

void sitePlanTileModeCommand() {
  for (int value : gSitePlanTileModeChanges) {
    resbuf rb{};
    rb.restype = RTSHORT;
    rb.resval.rint = static_cast<short>(value);
    acedSetVar(u"TILEMODE", &rb);
  }
}

void setSitePlanViewDirection(double x, double y, double z) {
  resbuf rb{};
  rb.restype = RT3DPOINT;
  rb.resval.rpoint[0] = x;
  rb.resval.rpoint[1] = y;
  rb.resval.rpoint[2] = z;
  ASSERT_EQ(acedSetVar(u"VIEWDIR", &rb), RTNORM);
}

class SitePlanEditorReactor : public SitePlanApp {
protected:
  static void SetUpTestSuite() {
    SitePlanApp::SetUpTestSuite();
    acedRegCmds->addCommand(u"RVCV_TESTS", u"RVCVTILE", u"RVCVTILE", 0, &sitePlanTileModeCommand);
  }
  static void TearDownTestSuite() {
    acedRegCmds->removeGroup(u"RVCV_TESTS");
    SitePlanApp::TearDownTestSuite();
  }
  void SetUp() override {
    SitePlanApp::SetUp();
    app().OnkInitAppMsg();
    addTestFence(db());
  }
  void TearDown() override {
    setSitePlanViewDirection(0, 0, 1);
    rvedWithdrawSysVar(u"VIEWDIR", false);
    app().OnkUnloadAppMsg();
    SitePlanApp::TearDown();
  }
  // Runs the test command changing TILEMODE to the values; the fences' redraws and the switch flag seen
  // while the command ran (at its last change).
  int runChanges(std::vector<int> values) {
    gSitePlanTileModeChanges = std::move(values);
    RvCvTestFence::redraws = 0;
    EXPECT_EQ(acedRunCommand(document, u"RVCVTILE"), Acad::eOk);
    return RvCvTestFence::redraws;
  }
};

// One redraw per command that changed TILEMODE, however often; none for a command that changed nothing
// or whose change was refused. The flag is set from the change to the command's end.
TEST_F(SitePlanEditorReactor, ACommandThatChangesTileModeRedrawsTheFencesOnceAtItsEnd) {
  const struct {
    std::vector<int> values;
    int redraws;
  } cases[] = {{{0}, 1}, {{1, 0, 1}, 1}, {{}, 0}, {{2}, 0}, {{0}, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(runChanges(c.values), c.redraws) << c.values.size();
    EXPECT_EQ(rvcvDocData().tileModeSwitched, 0);
  }
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = 1;
  ASSERT_EQ(acedSetVar(u"TILEMODE", &rb), RTNORM);
  EXPECT_EQ(rvcvDocData().tileModeSwitched, 1);
  RvCvTestFence::redraws = 0;
  // Another variable leaves the flag as it is; the next command's end redraws.
  rb.restype = RTREAL;
  rb.resval.rreal = 2.0;
  ASSERT_EQ(acedSetVar(u"LTSCALE", &rb), RTNORM);
  EXPECT_EQ(rvcvDocData().tileModeSwitched, 1);
  EXPECT_EQ(runChanges({}), 1);
  EXPECT_EQ(rvcvDocData().tileModeSwitched, 0);
}

// The view direction as it was before the switch, as a unit vector; the data belong to the document.
TEST_F(SitePlanEditorReactor, TheViewDirectionBeforeTheSwitchIsKeptPerDocument) {
  EXPECT_EQ(rvcvDocData().viewDirection, AcGeVector3d::kZAxis);
  setSitePlanViewDirection(3, 0, 4);
  runChanges({0});
  const AcGeVector3d kept = rvcvDocData().viewDirection;
  EXPECT_NEAR(kept.x, 0.6, 1e-12);
  EXPECT_NEAR(kept.y, 0.0, 1e-12);
  EXPECT_NEAR(kept.z, 0.8, 1e-12);
  // Without VIEWDIR the one kept stays.
  rvedWithdrawSysVar(u"VIEWDIR", true);
  runChanges({1});
  EXPECT_EQ(rvcvDocData().viewDirection, kept);
  rvedWithdrawSysVar(u"VIEWDIR", false);
  // Another document has data of its own.
  AcApDocument* first = document;
  AcApDocument* second = nullptr;
  ASSERT_EQ(acDocManager->newDocument(second), Acad::eOk);
  EXPECT_EQ(rvcvDocData().viewDirection, AcGeVector3d::kZAxis);
  acDocManager->closeDocument(second);
  ASSERT_EQ(acDocManager->setCurDocument(first), Acad::eOk);
  EXPECT_EQ(rvcvDocData().viewDirection, kept);
}

}  // namespace
