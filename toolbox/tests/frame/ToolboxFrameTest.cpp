// The toolbox module's frame: its application object, command group, module map entry and module-wide
// values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "RvUtUtilitiesApp.h"
#include "acedcmd.h"
#include "adui.h"
#include "rxdlinkr.h"
#include "rvutModule.h"

namespace {

double halfScale(AcDbDatabase*) { return 0.5; }
double zeroScale(AcDbDatabase*) { return 0.0; }

TEST(ToolboxFrame, ApplicationObjectNamesItselfAndItsNeeds) {
  RvUtUtilitiesApp* app = rvutGetApp();
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(CString(app->GetModuleName()), CString(u"RvToolbox"));
  for (int i = 0; i < 3; ++i) {
    CStringArray* required = app->GetRequiredModules();
    ASSERT_EQ(required->GetSize(), 1);
    EXPECT_EQ(required->GetAt(0), CString(u"RvCore"));
  }
  CString file;
  ASSERT_TRUE(RvBsApp::g_mapModules.Lookup(u"RvToolbox", file));
  EXPECT_EQ(file, CString(u"RvToolbox") + RVBS_MODULE_SUFFIX + u".arx");
  EXPECT_NE(rvutGetInstance(), nullptr);
}

TEST(ToolboxFrame, AttachPreparesTheHostsUserInterfaceLibrary) {
  // The toolbox attached when this test program loaded it.
  EXPECT_GE(rvAcUiInitCount(), 1);
}

TEST(ToolboxFrame, OneEmptyCommandGroup) {
  RvUtUtilitiesApp* app = rvutGetApp();
  app->RegisterCommandObjects();
  EXPECT_EQ(app->CommandClassCount(), 1);
  app->UnregisterCommandObjects();
  EXPECT_EQ(app->CommandClassCount(), 0);
  RvUtUtilitiesCmd group;
  EXPECT_EQ(group.GetGroupName(), CString(u"RvToolbox"));
}

TEST(ToolboxFrame, ProjectDataStartsEmpty) {
  int state = -1;
  GUID guid;
  std::memset(&guid, 0xAB, sizeof guid);
  EXPECT_EQ(rvutGetProjectData(state, guid), 0);
  EXPECT_EQ(state, 0);
  EXPECT_EQ(guid, GUID_NULL);

  const GUID project{0x12345678, 0x9ABC, 0xDEF0, {1, 2, 3, 4, 5, 6, 7, 8}};
  rvutSetProjectData(3, project);
  EXPECT_EQ(rvutGetProjectData(state, guid), 3);
  EXPECT_EQ(state, 3);
  EXPECT_EQ(guid, project);
  rvutSetProjectData(0, GUID_NULL);
}

TEST(ToolboxFrame, TextHeightsFollowTheOutputScale) {
  EXPECT_EQ(rvutGetTxtHeightType(), 1);
  EXPECT_EQ(rvutGetTxtHeightKoef(nullptr), 1.0);
  EXPECT_EQ(rvutCalculateTxtHeightToDrw(2.5, nullptr), 2.5);
  rvutSetGetOutputScaleFunc(halfScale);
  EXPECT_EQ(rvutGetTxtHeightKoef(nullptr), 0.5);
  EXPECT_EQ(rvutCalculateTxtHeightToDrw(2.5, nullptr), 1.25);
  EXPECT_EQ(rvutCalculateTxtHeightToDlg(rvutCalculateTxtHeightToDrw(3.5, nullptr), nullptr), 3.5);
  rvutSetGetOutputScaleFunc(zeroScale);
  EXPECT_TRUE(std::isinf(rvutCalculateTxtHeightToDlg(1.0, nullptr)));
  rvutSetGetOutputScaleFunc(nullptr);
  EXPECT_EQ(rvutGetTxtHeightKoef(nullptr), 1.0);
}

TEST(ToolboxFrame, RandomGeneratorIsTheStandardTwister) {
  std::mt19937& random = rvutRandomGenerator();
  std::mt19937 copy = random;
  EXPECT_EQ(random(), copy());
}

}  // namespace

namespace {

TEST(ToolboxFrame, LoadsWithTheCoreModuleAndUnloadsCleanly) {
  AcRxDynamicLinker* linker = acrxDynamicLinker;
  const std::u16string toolbox = CString(CString(u"RvToolbox") + RVBS_MODULE_SUFFIX + u".arx").str();
  const std::u16string core = CString(CString(u"RvCore") + RVBS_MODULE_SUFFIX + u".arx").str();
  const std::u16string numerics = CString(CString(u"RvNumerics") + RVBS_MODULE_SUFFIX + u".arx").str();
  ASSERT_TRUE(linker->loadModule(toolbox.c_str(), false));
  EXPECT_TRUE(linker->isModuleLoaded(core.c_str()));
  EXPECT_EQ(rvutGetApp()->CommandClassCount(), 1);
  ASSERT_TRUE(linker->unloadModule(toolbox.c_str(), false));
  EXPECT_EQ(rvutGetApp()->CommandClassCount(), 0);
  for (const auto& group : acedRegCmds->groupNames()) EXPECT_NE(group, u"RvToolbox");
  // The modules it loaded for itself are released by the test as a host would at its end.
  while (linker->isModuleLoaded(core.c_str())) ASSERT_TRUE(linker->unloadModule(core.c_str(), false));
  while (linker->isModuleLoaded(numerics.c_str())) ASSERT_TRUE(linker->unloadModule(numerics.c_str(), false));
}

}  // namespace
