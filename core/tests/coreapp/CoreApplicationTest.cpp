// The core module as the host loads it: its module map, its command group, COM, the product dictionary
// it makes in every drawing, and the host program loading it after the numerics module.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "RvBsBaseApp.h"
#include "RvBsCmd.h"
#include "RvBsCommandWatcherReactor.h"
#include "aced.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "dbxrecrd.h"
#include "objbase.h"
#include "rvbsServices.h"
#include "rvtext.h"
#include "rxdlinkr.h"

namespace {

// Drives the core module in three ways: through the dynamic linker, by messages sent straight to
// its entry point, and inside a separate host program. The in-process tests share the linker, the
// command registry and the working database, so they put back what they change. The drawing tests
// set a working database before the load message, look up the command record afterwards, and reset
// the database at the end. Module file names carry the host family number for .arx files and the
// database generation for .dbx files.
const std::string kCoreAppSfx = std::to_string(rv::hostFamily());
const std::string kGen = std::to_string(rv::acdbGeneration());
std::u16string u16(const std::string& s) { return rv::fromUtf8(s); }

TEST(CoreApplication, ModuleMapHoldsTheKnownModules) {
  struct Case {
    const char16_t* key;
    std::string file;
  };
  const Case cases[] = {
      {u"RvNumerics", "RvNumerics" + kCoreAppSfx + ".arx"},
      {u"RvNumericsExtra", "RvNumericsExtra" + kCoreAppSfx + ".arx"},
      {u"Acismobj", "Acismobj" + kGen + ".dbx"},
      {u"AcMPolygonObj", "AcMPolygonObj" + kGen + ".dbx"},
      {u"RvCore", "RvCore" + kCoreAppSfx + ".arx"},
  };
  for (const Case& c : cases) {
    CString file;
    ASSERT_TRUE(RvBsApp::g_mapModules.Lookup(c.key, file)) << rv::toUtf8(c.key);
    EXPECT_EQ(rv::toUtf8(file.GetString()), c.file);
  }
}

TEST(CoreApplication, LoadsWithItsRequiredModuleAndUnloadsCleanly) {
  AcRxDynamicLinker* linker = acrxDynamicLinker;
  const std::u16string core = u16("RvCore" + kCoreAppSfx + ".arx");
  const std::u16string numerics = u16("RvNumerics" + kCoreAppSfx + ".arx");
  // Other code in the process may already hold COM, so the test compares against this count rather
  // than against zero.
  const int comBefore = rvComInitCount();
  ASSERT_TRUE(linker->loadModule(core.c_str(), false)) << rv::toUtf8(linker->lastError());
  // The test asked only for the core module, so finding the numerics module loaded shows that the
  // core brought it in.
  EXPECT_TRUE(linker->isModuleLoaded(numerics.c_str()));
  EXPECT_EQ(rvComInitCount(), comBefore + 1);
  ASSERT_NE(rvbsGetBaseApp()->GetCommandWatcher(), nullptr);
  EXPECT_TRUE(acedEditor->hasReactor(rvbsGetBaseApp()->GetCommandWatcher()));
  EXPECT_EQ(rvbsGetBaseApp()->CommandClassCount(), 1);

  // Unloading must reverse each effect checked above: the COM count, the watcher, its editor
  // reactor and the command group. The numerics module may keep a load of its own, so the closing
  // loop unloads it until none is left.
  ASSERT_TRUE(linker->unloadModule(core.c_str(), false));
  EXPECT_EQ(rvComInitCount(), comBefore);
  EXPECT_EQ(rvbsGetBaseApp()->GetCommandWatcher(), nullptr);
  // This is an absolute count, so it also requires that nothing else in the process has left an
  // editor reactor attached.
  EXPECT_EQ(acedEditor->reactorCount(), 0);
  for (const auto& group : acedRegCmds->groupNames()) EXPECT_NE(group, u"RvCore");
  while (linker->isModuleLoaded(numerics.c_str())) ASSERT_TRUE(linker->unloadModule(numerics.c_str(), false));
}

// The product dictionary's entries: the record's id and whether "VESTREL" exists.
AcDbObjectId commandRecordId(AcDbDatabase& db) {
  AcDbDictionary* named = nullptr;
  // The id starts out null and is returned that way when the named dictionary can't be opened or
  // the product entry is absent. Callers therefore test it with isNull.
  AcDbObjectId id;
  if (db.getNamedObjectsDictionary(named, AcDb::kForRead) != Acad::eOk) return id;
  AcDbDictionary* product = nullptr;
  AcDbObject* entry = nullptr;
  if (named->getAt(RVBS_PRODUCT_DICTIONARY, entry, AcDb::kForRead) == Acad::eOk) {
    // The cast gives null when the entry is some other class of object. The entry was opened all
    // the same, so it is closed on both paths.
    product = AcDbDictionary::cast(entry);
    if (product != nullptr) product->getAt(RVBS_COMMAND_RECORD, id);
    entry->close();
  }
  named->close();
  return id;
}

TEST(CoreApplication, DrawingLoadMakesTheProductDictionaryOnce) {
  AcDbDatabase db;
  // The load message carries no database, so the handler can only find the drawing through the
  // host services.
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  EXPECT_TRUE(commandRecordId(db).isNull());
  ASSERT_EQ(rvbsGetBaseApp()->acrxEntryPoint(AcRx::kLoadDwgMsg, nullptr), AcRx::kRetOK);
  AcDbObjectId first = commandRecordId(db);
  ASSERT_FALSE(first.isNull());
  // Made while undo recording was off, and recording is back on.
  EXPECT_TRUE(db.undoRecording());

  // A name stored between the two messages shows that the second one neither replaces the record
  // nor resets its content: the id stays equal and LINE can still be read.
  rvbsSetCurrentCommand(u"LINE");
  ASSERT_EQ(rvbsGetBaseApp()->acrxEntryPoint(AcRx::kLoadDwgMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(commandRecordId(db), first);
  CString name;
  rvbsGetCurrentCommand(name);
  EXPECT_EQ(rv::toUtf8(name.GetString()), "LINE");
  // The database is a local object, so the services must let go of it before it is destroyed.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

TEST(CoreApplication, ExistingDictionaryGetsOnlyTheRecord) {
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  AcDbDictionary* named = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
  auto* product = new AcDbDictionary();
  AcDbObjectId productId;
  ASSERT_EQ(named->setAt(RVBS_PRODUCT_DICTIONARY, product, productId), Acad::eOk);
  // Once setAt succeeds the database owns the new dictionary, so it is closed here and not
  // deleted. Both dictionaries are closed before the message so that the handler can open them
  // itself.
  product->close();
  named->close();

  ASSERT_EQ(rvbsGetBaseApp()->acrxEntryPoint(AcRx::kLoadDwgMsg, nullptr), AcRx::kRetOK);
  EXPECT_FALSE(commandRecordId(db).isNull());
  ASSERT_EQ(db.getNamedObjectsDictionary(named, AcDb::kForRead), Acad::eOk);
  AcDbObjectId stillThere;
  EXPECT_EQ(named->getAt(RVBS_PRODUCT_DICTIONARY, stillThere), Acad::eOk);
  // An equal id proves that the existing dictionary was kept, not replaced by a new one of the
  // same name.
  EXPECT_EQ(stillThere, productId);
  named->close();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

TEST(CoreApplication, EmptyGroupNameTouchesNoCommandStack) {
  // Gives the test access to both forms of AddCommand. The short form takes the group from the
  // constructor and uses default flags, while the long one names its own group and flags. The plus
  // sign turns each lambda into a plain function pointer.
  struct Named : RvBsCmd {
    explicit Named(const CString& name) : RvBsCmd(name) {}
    void add(const ACHAR* name) {
      AddCommand(
          name, name, +[] {});
    }
    void add5(const ACHAR* name, int flags) {
      AddCommand(
          u"CoreTestOther", name, name, flags, +[] {});
    }
  };
  Named group(u"CoreTestGroup");
  group.add(u"CORETESTA");
  group.add5(u"CORETESTB", 5);
  EXPECT_EQ(acedRegCmds->lookupGlobalCmd(u"CORETESTA")->commandFlags(), Acad::kUsePickSet);
  EXPECT_EQ(std::u16string(acedRegCmds->lookupGlobalCmd(u"CORETESTB")->groupName()), u"CoreTestOther");
  EXPECT_EQ(acedRegCmds->lookupGlobalCmd(u"CORETESTB")->commandFlags(), 5);
  Named unnamed(u"");
  // With an empty group name this must remove nothing, so CORETESTA is still counted on the next
  // line.
  unnamed.UnregisterCommands();
  EXPECT_EQ(acedRegCmds->commandCount(u"CoreTestGroup"), 1);
  group.UnregisterCommands();
  EXPECT_EQ(acedRegCmds->commandCount(u"CoreTestGroup"), 0);
  // CORETESTB was registered under another group, which unregistering CoreTestGroup does not
  // reach, so that group is removed by hand.
  EXPECT_EQ(acedRegCmds->removeGroup(u"CoreTestOther"), Acad::eOk);
}

TEST(CoreApplication, HostProgramLoadsItAfterTheNumericsModule) {
  // The link leads to the running test binary. The command changes to its folder so that the host
  // program and the relative module names are found there.
  std::filesystem::path bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  // Error output is merged into the pipe, so an unexpected message on either stream breaks the
  // exact comparison below.
  std::string command = "cd '" + bin.string() + "' && ./rvhost" + kCoreAppSfx + " RvNumerics" + kCoreAppSfx +
                        ".arx RvCore" + kCoreAppSfx + ".arx 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  // pclose returns a wait status, not an exit code. A run ended by a signal is turned into -1 and
  // so can't pass for success.
  int raw = pclose(pipe);
  EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 0) << output;
  // Modules are unloaded in the reverse of their load order, the core before the numerics module
  // it requires.
  const std::string expected = "loaded:     RvNumerics" + kCoreAppSfx + ".arx (MDI-aware)\n" + "loaded:     RvCore" +
                               kCoreAppSfx + ".arx (MDI-aware)\n" + "unloaded:   RvCore" + kCoreAppSfx + ".arx\n" +
                               "unloaded:   RvNumerics" + kCoreAppSfx + ".arx\n";
  EXPECT_EQ(output, expected);
}

}  // namespace
