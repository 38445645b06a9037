// The dynamic linker with real module files: messages, load counts, locking, MDI-awareness, refusals
// and the errors for files that are missing, broken or without an entry point.
#include <gtest/gtest.h>
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RunHostProgram.h"
#include "rvtext.h"
#include "rxdlinkr.h"
#include "rxregsvc.h"

namespace fs = std::filesystem;

namespace {

std::u16string u16(const std::string& s) { return rv::fromUtf8(s); }

using hostprogram::kSfx;

std::u16string moduleFile(const char* name) { return u16(std::string(name) + kSfx + ".arx"); }

class DynamicLinkerTest : public ::testing::Test {
protected:
  void SetUp() override {
    mFolder = fs::temp_directory_path() / ("rv_dlinkr_" + std::to_string(getpid()));
    fs::create_directories(mFolder);
    mLog = mFolder / "messages.log";
    setenv("RV_TEST_MODULE_LOG", mLog.c_str(), 1);
    linker = acrxDynamicLinker;
    ASSERT_NE(linker, nullptr);
  }
  void TearDown() override {
    unsetenv("RV_TEST_MODULE_LOG");
    std::error_code ec;
    fs::remove_all(mFolder, ec);
  }

  // The messages the test modules received, as "<module> <code>" lines.
  std::vector<std::string> messages() const {
    std::vector<std::string> lines;
    std::ifstream in(mLog);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  std::string line(const char* module, int msg) const { return std::string(module) + kSfx + " " + std::to_string(msg); }

  fs::path write(const char* name, const std::string& bytes) const {
    fs::path p = mFolder / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }

  AcRxDynamicLinker* linker = nullptr;
  fs::path mFolder;
  fs::path mLog;
};

TEST_F(DynamicLinkerTest, LoadSendsInitUnloadSendsUnloadAndCountsLoads) {
  const std::u16string file = moduleFile("RvTestModule");
  ASSERT_FALSE(acrxAppIsLoaded(file.c_str()));
  ASSERT_TRUE(acrxLoadModule(file.c_str(), false)) << rv::toUtf8(linker->lastError());
  EXPECT_TRUE(acrxAppIsLoaded(file.c_str()));
  EXPECT_EQ(linker->loadCount(file.c_str()), 1);
  // The module unlocked itself and declared MDI-awareness with the id it received.
  EXPECT_FALSE(linker->isApplicationLocked(file.c_str()));
  EXPECT_TRUE(linker->isAppMDIAware(file.c_str()));

  // A second load only counts; no second initialisation.
  ASSERT_TRUE(linker->loadModule(file.c_str(), false));
  EXPECT_EQ(linker->loadCount(file.c_str()), 2);
  EXPECT_EQ(messages(), std::vector<std::string>{line("RvTestModule", AcRx::kInitAppMsg)});

  // Names compare without folder and without regard to case.
  std::u16string upper = file;
  for (char16_t& c : upper) c = rv::toUpper(c);
  EXPECT_TRUE(acrxAppIsLoaded(upper.c_str()));
  std::vector<std::u16string> loaded = linker->loadedModules();
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_TRUE(acrxAppIsLoaded(loaded[0].c_str()));  // the full path

  EXPECT_TRUE(acrxUnloadModule(file.c_str()));
  EXPECT_TRUE(acrxAppIsLoaded(file.c_str()));
  EXPECT_EQ(linker->loadCount(file.c_str()), 1);
  EXPECT_TRUE(acrxUnloadModule(file.c_str()));
  EXPECT_FALSE(acrxAppIsLoaded(file.c_str()));
  EXPECT_EQ(messages(), (std::vector<std::string>{line("RvTestModule", AcRx::kInitAppMsg),
                                                  line("RvTestModule", AcRx::kUnloadAppMsg)}));
  EXPECT_FALSE(acrxUnloadModule(file.c_str()));
  EXPECT_NE(std::u16string(linker->lastError()).find(u"is not loaded"), std::u16string::npos);
}

// A module named first maps the library of a module it links, which the host initialises only later: the
// messages of every drawing still reach the linked module first, as it is what the other builds on.
TEST_F(DynamicLinkerTest, AModuleHearsAfterTheModuleItLinksLoadedLater) {
  const std::u16string linking = moduleFile("RvTestLinking");
  const std::u16string linked = moduleFile("RvTestModule");
  ASSERT_TRUE(linker->loadModule(linking.c_str(), false)) << rv::toUtf8(linker->lastError());
  ASSERT_TRUE(linker->loadModule(linked.c_str(), false)) << rv::toUtf8(linker->lastError());
  const std::vector<std::u16string> loaded = linker->loadedModules();
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_EQ(fs::path(rv::toUtf8(loaded[0])).filename(), rv::toUtf8(linked));
  EXPECT_EQ(fs::path(rv::toUtf8(loaded[1])).filename(), rv::toUtf8(linking));
  EXPECT_EQ(linker->broadcastMessage(AcRx::kLoadDwgMsg, nullptr), AcRx::kRetOK);
  const std::vector<std::string> heard = messages();
  ASSERT_GE(heard.size(), 2u);
  EXPECT_EQ(
      std::vector<std::string>(heard.end() - 2, heard.end()),
      (std::vector<std::string>{line("RvTestModule", AcRx::kLoadDwgMsg), line("RvTestLinking", AcRx::kLoadDwgMsg)}));
  EXPECT_TRUE(linker->unloadModule(linking.c_str(), false));
  EXPECT_TRUE(linker->unloadModule(linked.c_str(), false));
}

TEST_F(DynamicLinkerTest, MessagesReachTheModuleWithTheirPacket) {
  const std::u16string file = moduleFile("RvTestModule");
  ASSERT_TRUE(linker->loadModule(file.c_str(), false));
  for (int msg = 0; msg < AcRx::kAppMsgCodeCount; ++msg) {
    EXPECT_EQ(linker->sendMessage(file.c_str(), static_cast<AcRx::AppMsgCode>(msg), nullptr), AcRx::kRetOK);
  }
  EXPECT_EQ(linker->broadcastMessage(AcRx::kLoadDwgMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(linker->sendMessage(u"NotLoaded.arx", AcRx::kNullMsg, nullptr), AcRx::kRetError);
  ASSERT_TRUE(linker->unloadModule(file.c_str(), false));
  std::vector<std::string> expected{line("RvTestModule", 1)};
  for (int msg = 0; msg < AcRx::kAppMsgCodeCount; ++msg) expected.push_back(line("RvTestModule", msg));
  expected.push_back(line("RvTestModule", AcRx::kLoadDwgMsg));
  expected.push_back(line("RvTestModule", AcRx::kUnloadAppMsg));
  EXPECT_EQ(messages(), expected);
}

TEST_F(DynamicLinkerTest, LockedModuleStaysLoadedUntilUnlocked) {
  const std::u16string file = moduleFile("RvTestLocked");
  ASSERT_TRUE(linker->loadModule(file.c_str(), false));
  EXPECT_TRUE(linker->isApplicationLocked(file.c_str()));
  EXPECT_FALSE(linker->isAppMDIAware(file.c_str()));
  EXPECT_FALSE(linker->unloadModule(file.c_str(), false));
  EXPECT_NE(std::u16string(linker->lastError()).find(u"locked"), std::u16string::npos);
  EXPECT_TRUE(acrxAppIsLoaded(file.c_str()));
  EXPECT_EQ(messages(), std::vector<std::string>{line("RvTestLocked", AcRx::kInitAppMsg)});  // no unload message

  void* id = linker->appId(file.c_str());
  ASSERT_NE(id, nullptr);
  EXPECT_TRUE(linker->registerAppMDIAware(id));
  EXPECT_TRUE(linker->isAppMDIAware(file.c_str()));
  EXPECT_TRUE(linker->registerAppNotMDIAware(id));
  EXPECT_FALSE(linker->isAppMDIAware(file.c_str()));
  EXPECT_TRUE(linker->unlockApplication(id));
  EXPECT_TRUE(linker->unloadModule(file.c_str(), false));
  EXPECT_FALSE(acrxAppIsLoaded(file.c_str()));
  // Ids of modules that are not loaded are refused.
  EXPECT_FALSE(linker->unlockApplication(id));
  EXPECT_FALSE(linker->lockApplication(nullptr));
  EXPECT_FALSE(linker->registerAppMDIAware(nullptr));
}

TEST_F(DynamicLinkerTest, RefusedInitialisationUnloadsTheModule) {
  const std::u16string file = moduleFile("RvTestRefusing");
  EXPECT_FALSE(linker->loadModule(file.c_str(), false));
  EXPECT_FALSE(acrxAppIsLoaded(file.c_str()));
  EXPECT_NE(std::u16string(linker->lastError()).find(u"refused to initialise (code 3)"), std::u16string::npos);
  EXPECT_EQ(messages(), std::vector<std::string>{line("RvTestRefusing", AcRx::kInitAppMsg)});
}

TEST_F(DynamicLinkerTest, FailuresGiveAClearErrorAndLoadNothing) {
  const fs::path text = write("broken.arx", "this is not a module\n");
  const fs::path empty = write("empty.arx", "");
  struct Case {
    std::u16string file;
    std::u16string error;  // a part of the expected error text
  };
  const Case cases[] = {
      {u"NoSuchModule21.arx", u"Module file not found: \"NoSuchModule21.arx\""},
      {u16((mFolder / "missing" / "x.arx").string()), u"Module file not found"},
      {u16(text.string()), u"Cannot load module"},
      {u16(empty.string()), u"Cannot load module"},
      {u16(mFolder.string()), u"Not a module file: \"" + u16(mFolder.string()) + u"\" is a folder"},
      {u"/dev/null", u"Not a module file: \"/dev/null\" is a device"},
      {moduleFile("RvTestNoEntry"), u"has no acrxEntryPoint"},
      {moduleFile("RvTestOtherApi"), u"built for host library generation"},
      {u"", u"No module file named"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(rv::toUtf8(c.file));
    EXPECT_FALSE(linker->loadModule(c.file.c_str(), false));
    EXPECT_NE(std::u16string(linker->lastError()).find(c.error), std::u16string::npos)
        << rv::toUtf8(linker->lastError());
    EXPECT_TRUE(linker->loadedModules().empty());
  }
  EXPECT_FALSE(linker->loadModule(nullptr, false));
  // The module that the entry-less one links against was not initialised through it.
  EXPECT_TRUE(messages().empty());
}

TEST_F(DynamicLinkerTest, BackslashesSeparateFolders) {
  fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
  std::string path = (bin / ("RvTestModule" + kSfx + ".arx")).string();
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  ASSERT_TRUE(linker->loadModule(u16(path).c_str(), false)) << rv::toUtf8(linker->lastError());
  EXPECT_TRUE(acrxAppIsLoaded(moduleFile("RvTestModule").c_str()));
  EXPECT_NE(linker->getModuleHandle(moduleFile("RvTestModule").c_str()), nullptr);
  EXPECT_NE(linker->getSymbolAddress(moduleFile("RvTestModule").c_str(), "acrxEntryPoint"), nullptr);
  EXPECT_TRUE(linker->unloadModule(u16(path).c_str(), false));
}

}  // namespace

namespace {

// The host family other than this test program's, with its host library generation.
struct OtherFamily {
  std::string sfx;
  int family, generation;
};
OtherFamily otherFamily() { return kSfx == "21" ? OtherFamily{"19", 19, 23} : OtherFamily{"21", 21, 24}; }

// The file names of the objects mapped in the process.
std::vector<std::string> mappedFileNames() {
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](struct dl_phdr_info* info, size_t, void* out) {
        if (info->dlpi_name != nullptr && *info->dlpi_name != 0)
          static_cast<std::vector<std::string>*>(out)->push_back(fs::path(info->dlpi_name).filename().string());
        return 0;
      },
      &names);
  return names;
}

// Files a module must not be mapped from are refused before anything of them runs: a module of the other
// family, a module whose library of this family's name is the other family's, a library with no family
// and another copy of a loaded module. Nothing of the other family is mapped afterwards, no class was
// registered and no message reached them.
TEST_F(DynamicLinkerTest, FilesOfAnotherFamilyOrNoneAreRefusedBeforeTheyAreMapped) {
  const OtherFamily other = otherFamily();
  const fs::path bin = hostprogram::binFolder();
  if (!fs::exists(bin / ("RvTestModule" + other.sfx + ".arx")))
    GTEST_SKIP() << "the host family " << other.sfx << " is not built here (RV_HOST_FAMILIES)";
  // A module of this family beside a file of the other family under this family's name, which it needs.
  const fs::path mixed = mFolder / "mixed";
  const fs::path copy = mFolder / "copy";
  fs::create_directories(mixed);
  fs::create_directories(copy);
  fs::copy_file(bin / ("RvTestLinking" + kSfx + ".arx"), mixed / ("RvTestLinking" + kSfx + ".arx"));
  fs::copy_file(bin / ("RvTestModule" + other.sfx + ".arx"), mixed / ("RvTestModule" + kSfx + ".arx"));
  fs::copy_file(bin / ("RvTestModule" + kSfx + ".arx"), copy / ("RvTestModule" + kSfx + ".arx"));
  Dl_info libstdcxx{};
  ASSERT_NE(dladdr(reinterpret_cast<void*>(&std::terminate), &libstdcxx), 0);
  const std::string families = " built for host family " + std::to_string(other.family) + " (host library generation " +
                               std::to_string(other.generation) + "), this host is of family " + kSfx +
                               " (generation " + (kSfx == "21" ? "24" : "23") + ")";
  AcRxDictionary* classes = acrxClassDictionary;
  const Adesk::UInt32 classCount = classes->numEntries();
  struct Case {
    std::string file;
    std::string error;
  };
  const std::string otherModule = "RvTestModule" + other.sfx + ".arx";
  const std::string linking = (mixed / ("RvTestLinking" + kSfx + ".arx")).string();
  const std::string secondCopy = (copy / ("RvTestModule" + kSfx + ".arx")).string();
  const Case cases[] = {
      {otherModule, "Module \"" + otherModule + "\" is" + families + ": load it with rvhost" + other.sfx},
      {linking, "Module \"" + linking + "\" needs RvTestModule" + kSfx + ".arx (" +
                    (mixed / ("RvTestModule" + kSfx + ".arx")).string() + "), which is" + families},
      {libstdcxx.dli_fname, "Module \"" + std::string(libstdcxx.dli_fname) +
                                "\" is no module of this host: its file carries no host family"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_FALSE(linker->loadModule(u16(c.file).c_str(), false));
    EXPECT_EQ(rv::toUtf8(linker->lastError()), c.error);
  }
  // A second file of a loaded module would run its constructors again.
  ASSERT_TRUE(linker->loadModule(moduleFile("RvTestModule").c_str(), false));
  EXPECT_FALSE(linker->loadModule(u16(secondCopy).c_str(), false));
  EXPECT_EQ(rv::toUtf8(linker->lastError()), "Module \"" + secondCopy + "\" is another file of RvTestModule" + kSfx +
                                                 ".arx, which is loaded from " +
                                                 (bin / ("RvTestModule" + kSfx + ".arx")).string());
  EXPECT_EQ(linker->loadedModules().size(), 1u);
  EXPECT_TRUE(linker->unloadModule(moduleFile("RvTestModule").c_str(), false));
  for (const std::string& name : mappedFileNames()) {
    EXPECT_EQ(name.find(other.sfx + ".arx"), std::string::npos) << name;
    EXPECT_EQ(name.find(other.sfx + ".so"), std::string::npos) << name;
  }
  EXPECT_EQ(classes->numEntries(), classCount);
  EXPECT_EQ(messages(), (std::vector<std::string>{line("RvTestModule", AcRx::kInitAppMsg),
                                                  line("RvTestModule", AcRx::kUnloadAppMsg)}));
}

}  // namespace
