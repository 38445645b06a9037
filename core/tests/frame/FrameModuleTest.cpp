// The application frame as the host drives it: a module derived from RvBsApp, loaded through the dynamic
// linker, receiving the host's messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "../../../platform/host/tests/rx/RunHostProgram.h"
#include "FrameProbe.h"
#include "RvBsApp.h"
#include "acedcmd.h"
#include "acutads.h"
#include "dbapserv.h"
#include "rxregsvc.h"

namespace {

using rvtest::MappedProbe;
using rvtest::moduleFile;

AcRxDynamicLinker& linker() { return *acrxDynamicLinker; }

// Releases every load of a module the test left loaded, so that the next test starts clean.
void unloadFully(const char16_t* file) {
  for (int i = 0; i < 8 && linker().isModuleLoaded(file); ++i) linker().unloadModule(file, false);
}

class FrameModule : public ::testing::Test {
protected:
  void TearDown() override {
    unloadFully(probe.file());
    unloadFully(moduleFile("RvFrameDep").c_str());
  }
  MappedProbe probe{"RvFrameProbe"};
};

TEST_F(FrameModule, InitialisationAndUnloadRunInOrder) {
  ASSERT_TRUE(probe.ok());
  ASSERT_TRUE(linker().loadModule(probe.path(), false));
  EXPECT_EQ(probe.control().journal, "init;registerCommands;cmd-register;registerDatabase;");
  EXPECT_FALSE(linker().isApplicationLocked(probe.file()));
  EXPECT_TRUE(linker().isAppMDIAware(probe.file()));
  EXPECT_EQ(acedRegCmds->commandCount(u"RvFrameProbe"), 1);
  EXPECT_EQ(std::u16string(acedRegCmds->lookupGlobalCmd(u"PROBECMD")->groupName()), u"RvFrameProbe");

  probe.control().journal.clear();
  ASSERT_TRUE(linker().unloadModule(probe.file(), false));
  EXPECT_EQ(probe.control().journal, "unload;cmd-deleted;unregisterDatabase;");
  EXPECT_EQ(acedRegCmds->lookupGlobalCmd(u"PROBECMD"), nullptr);
  EXPECT_EQ(acedRegCmds->commandCount(u"RvFrameProbe"), 0);
}

TEST_F(FrameModule, RefusedInitialisationRegistersNothingAndKeepsDependencies) {
  ASSERT_TRUE(probe.ok());
  probe.control().initAnswer = AcRx::kRetError;
  probe.control().required[0] = u"RvFrameDep";
  EXPECT_FALSE(linker().loadModule(probe.path(), false));
  EXPECT_EQ(probe.control().journal, "init;");
  EXPECT_EQ(acedRegCmds->commandCount(u"RvFrameProbe"), 0);
  EXPECT_TRUE(linker().isApplicationLocked(probe.file()) || !linker().isModuleLoaded(probe.file()));
  // Loaded as required (one load) and given the module's own load call (a second one).
  EXPECT_EQ(linker().loadCount(moduleFile("RvFrameDep").c_str()), 2);
}

TEST_F(FrameModule, RefusedUnloadKeepsCommandsAndDependencies) {
  ASSERT_TRUE(probe.ok());
  probe.control().required[0] = u"RvFrameDep";
  ASSERT_TRUE(linker().loadModule(probe.path(), false));
  probe.control().unloadAnswer = AcRx::kRetError;
  probe.control().journal.clear();
  EXPECT_FALSE(linker().unloadModule(probe.file(), false));
  EXPECT_EQ(probe.control().journal, "unload;");
  EXPECT_EQ(acedRegCmds->commandCount(u"RvFrameProbe"), 1);
  EXPECT_EQ(linker().loadCount(moduleFile("RvFrameDep").c_str()), 2);

  probe.control().unloadAnswer = AcRx::kRetOK;
  EXPECT_TRUE(linker().unloadModule(probe.file(), false));
  EXPECT_EQ(linker().loadCount(moduleFile("RvFrameDep").c_str()), 1);
}

TEST_F(FrameModule, DependenciesLoadBeforeAndAreReleasedAfter) {
  ASSERT_TRUE(probe.ok());
  probe.control().required[0] = u"RvFrameDep";
  const std::u16string dep = moduleFile("RvFrameDep");
  ASSERT_FALSE(linker().isModuleLoaded(dep.c_str()));
  ASSERT_TRUE(linker().loadModule(probe.path(), false));
  EXPECT_EQ(probe.control().depLoadedAtInit, 1);
  EXPECT_EQ(linker().loadCount(dep.c_str()), 2);
  ASSERT_TRUE(linker().unloadModule(probe.file(), false));
  EXPECT_EQ(probe.control().depLoadedAtUnload, 1);
  // The load that made it loaded stays, as on the host; the module's own call is answered.
  EXPECT_EQ(linker().loadCount(dep.c_str()), 1);
}

TEST_F(FrameModule, AlreadyLoadedDependencyGetsOneCallPerModule) {
  ASSERT_TRUE(probe.ok());
  const std::u16string dep = moduleFile("RvFrameDep");
  ASSERT_TRUE(linker().loadModule(dep.c_str(), false));
  probe.control().required[0] = u"RvFrameDep";
  ASSERT_TRUE(linker().loadModule(probe.path(), false));
  EXPECT_EQ(linker().loadCount(dep.c_str()), 2);
  ASSERT_TRUE(linker().unloadModule(probe.file(), false));
  EXPECT_EQ(linker().loadCount(dep.c_str()), 1);
}

TEST_F(FrameModule, MissingRequiredModuleIsReportedAndInitialisationGoesOn) {
  ASSERT_TRUE(probe.ok());
  const std::u16string dep = moduleFile("RvFrameDep");
  ASSERT_TRUE(linker().loadModule(dep.c_str(), false));
  probe.control().required[0] = u"RvFrameNobody";
  probe.control().required[1] = u"RvFrameDep";
  const size_t notedBefore = linker().missingRequiredModules().size();
  std::ostringstream printed;
  acutSetPrintStream(&printed);
  ASSERT_TRUE(linker().loadModule(probe.path(), false));
  acutSetPrintStream(nullptr);
  EXPECT_EQ(probe.control().journal.rfind("init;", 0), 0u);
  EXPECT_NE(printed.str().find("Модуль RvFrameNobody, нужный модулю RvFrameProbe, не найден."), std::string::npos)
      << printed.str();
  // Noted with the host, whose run then fails.
  ASSERT_EQ(linker().missingRequiredModules().size(), notedBefore + 1);
  EXPECT_EQ(linker().missingRequiredModules().back(), u"RvFrameNobody, needed by RvFrameProbe");
  // The unknown name did not enter the map, and the name after it was still loaded.
  CString file;
  EXPECT_FALSE(RvBsApp::g_mapModules.Lookup(u"RvFrameNobody", file));
  EXPECT_EQ(linker().loadCount(dep.c_str()), 2);
  // Its own load call is answered at its unload, and nothing else is released.
  ASSERT_TRUE(linker().unloadModule(probe.file(), false));
  EXPECT_EQ(linker().loadCount(dep.c_str()), 1);
}

// A module enters the module map only when its library is mapped: a required module that nothing mapped
// yet is found by the file names a module of its name has, an object module's or an application
// module's.
TEST_F(FrameModule, RequiredModuleNothingMappedIsFoundByItsFileName) {
  ASSERT_TRUE(probe.ok());
  const struct {
    const char16_t* name;
    std::u16string file;    // as built
    std::u16string mapped;  // as the module enters itself
  } cases[] = {
      {u"RvFrameObj", moduleFile("RvFrameObj", ".dbx"), moduleFile("RvFrameObj", ".dbx")},
      {u"RvFrameNoSuffix", moduleFile("RvFrameNoSuffix"), u"RvFrameNoSuffix.arx"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(rv::toUtf8(c.file));
    RvBsApp::g_mapModules.RemoveKey(c.name);
    const std::string path = (rvtest::binFolder() / rv::toUtf8(c.file)).string();
    ASSERT_EQ(dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "mapped before the test";
    probe.control().required[0] = c.name;
    const size_t notedBefore = linker().missingRequiredModules().size();
    ASSERT_TRUE(linker().loadModule(probe.path(), false));
    EXPECT_EQ(linker().loadCount(c.file.c_str()), 2);
    EXPECT_EQ(linker().missingRequiredModules().size(), notedBefore);
    // Mapped now, it entered itself.
    CString mapped;
    EXPECT_TRUE(RvBsApp::g_mapModules.Lookup(c.name, mapped));
    EXPECT_EQ(std::u16string(mapped.GetString()), c.mapped);
    ASSERT_TRUE(linker().unloadModule(probe.file(), false));
    EXPECT_EQ(linker().loadCount(c.file.c_str()), 1);
    unloadFully(c.file.c_str());
  }
}

// The host program's run with a module whose required module is missing: the module says so, every
// other required module still loads, and the run fails, naming it.
TEST(FrameModuleHostRun, MissingRequiredModuleFailsTheRun) {
  const std::filesystem::path bin = rvtest::binFolder();
  const std::string probeFile = (bin / rv::toUtf8(moduleFile("RvFrameProbe"))).string();
  const std::string host = (bin / ("rvhost" + rvtest::kSfx)).string();
  const struct {
    const char* required;
    int status;
    const char* said;
  } cases[] = {
      {"RvFrameNobody,RvFrameObj", 1, "Модуль RvFrameNobody, нужный модулю RvFrameProbe, не найден."},
      {"RvFrameObj", 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.required);
    const hostprogram::RunResult r = hostprogram::runCommand(
        "cd / && RV_FRAME_PROBE_REQUIRES=" + std::string(c.required) + " '" + host + "' '" + probeFile + "'");
    EXPECT_EQ(r.status, c.status) << r.output;
    // The object module was found beside the probe though nothing had mapped it, and unloaded last.
    EXPECT_NE(r.output.find(rv::toUtf8(moduleFile("RvFrameObj", ".dbx")) + " (loaded by a module that needs it)"),
              std::string::npos)
        << r.output;
    if (c.said == nullptr) continue;
    EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("not loaded: RvFrameNobody, needed by RvFrameProbe"), std::string::npos) << r.output;
  }
}

TEST_F(FrameModule, MessagesReachTheirHandlers) {
  ASSERT_TRUE(probe.ok());
  ASSERT_TRUE(linker().loadModule(probe.path(), false));
  struct Case {
    AcRx::AppMsgCode code;
    const char* handler;
  };
  const Case cases[] = {
      {AcRx::kNullMsg, "null"},
      {AcRx::kLoadDwgMsg, "loadDwg"},
      {AcRx::kUnloadDwgMsg, "unloadDwg"},
      {AcRx::kInvkSubrMsg, "invkSubr"},
      {AcRx::kCfgMsg, "cfg"},
      {AcRx::kEndMsg, "end"},
      {AcRx::kQuitMsg, "quit"},
      {AcRx::kSaveMsg, "save"},
      {AcRx::kDependencyMsg, "dependency"},
      {AcRx::kNoDependencyMsg, "noDependency"},
      {AcRx::kOleUnloadAppMsg, "oleUnload"},
      {AcRx::kPreQuitMsg, "preQuit"},
      {AcRx::kInitDialogMsg, "initDialog"},
      {AcRx::kEndDialogMsg, "endDialog"},
      {AcRx::kSuspendMsg, "suspend"},
  };
  for (const Case& c : cases) {
    probe.control().journal.clear();
    EXPECT_EQ(linker().sendMessage(probe.file(), c.code, nullptr), AcRx::kRetOK);
    EXPECT_EQ(probe.control().journal, std::string(c.handler) + ";") << c.code;
  }
  int packet = 0;
  linker().sendMessage(probe.file(), AcRx::kInitDialogMsg, &packet);
  EXPECT_EQ(probe.control().lastPacket, &packet);
  // Codes outside the host's range call nothing.
  auto entry = probe.symbol<AcRxEntryPointFunc>("acrxEntryPoint");
  ASSERT_NE(entry, nullptr);
  probe.control().journal.clear();
  EXPECT_EQ(entry(static_cast<AcRx::AppMsgCode>(17), nullptr), AcRx::kRetOK);
  EXPECT_EQ(entry(static_cast<AcRx::AppMsgCode>(-1), nullptr), AcRx::kRetOK);
  EXPECT_EQ(probe.control().journal, "");
}

TEST_F(FrameModule, DrawingLoadRestoresUndoRecording) {
  ASSERT_TRUE(probe.ok());
  ASSERT_TRUE(linker().loadModule(probe.path(), false));
  struct Case {
    bool recording;
    int answer;
  };
  const Case cases[] = {{true, AcRx::kRetOK}, {true, AcRx::kRetError}, {false, AcRx::kRetOK}, {false, AcRx::kRetError}};
  for (const Case& c : cases) {
    AcDbDatabase db;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    db.disableUndoRecording(!c.recording);
    probe.control().loadDwgAnswer = c.answer;
    EXPECT_EQ(linker().sendMessage(probe.file(), AcRx::kLoadDwgMsg, nullptr), c.answer);
    EXPECT_EQ(probe.control().undoRecordingInHandler, 0);
    EXPECT_EQ(db.undoRecording(), c.recording);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
  // Without a drawing the handler still runs.
  probe.control().loadDwgAnswer = AcRx::kRetOK;
  EXPECT_EQ(linker().sendMessage(probe.file(), AcRx::kLoadDwgMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(probe.control().undoRecordingInHandler, -1);
}

TEST(FrameModuleMap, ModulesEnterTheirFileNames) {
  MappedProbe arx("RvFrameProbe");
  MappedProbe dbx("RvFrameObj", ".dbx");
  MappedProbe noSuffix("RvFrameNoSuffix");
  ASSERT_TRUE(arx.ok() && dbx.ok() && noSuffix.ok());
  struct Case {
    const char16_t* key;
    std::u16string file;
  };
  const Case cases[] = {
      {u"RvFrameProbe", moduleFile("RvFrameProbe")},
      {u"RvFrameObj", moduleFile("RvFrameObj", ".dbx")},
      {u"RvFrameNoSuffix", u"RvFrameNoSuffix.arx"},
      {u"RvCore", moduleFile("RvCore")},
  };
  for (const Case& c : cases) {
    CString file;
    EXPECT_TRUE(RvBsApp::g_mapModules.Lookup(c.key, file)) << rv::toUtf8(c.key);
    EXPECT_EQ(std::u16string(file.GetString()), c.file);
  }
  // The family suffix is "21" or "19".
  EXPECT_TRUE(rvtest::kSfx == "21" || rvtest::kSfx == "19");
}

}  // namespace
