// The numerics module's library entry and acrxEntryPoint.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "RvNumericsModule.h"
#include "afx.h"
#include "rxdlinkr.h"
#include "rxregsvc.h"

namespace {

// Finds the module's handle from the address of a function inside it, so no file name or second
// load is needed.
HINSTANCE numericsInstance() { return rvModuleFromAddress(reinterpret_cast<const void*>(&acrxEntryPoint)); }

// How many CDynLinkLibrary objects of the module are linked into MFC's chain.
int chainLinks(HINSTANCE module) {
  std::vector<CDynLinkLibrary*> libraries = rvAfxDynLinkLibraries();
  return static_cast<int>(std::count_if(libraries.begin(), libraries.end(),
                                        [module](CDynLinkLibrary* l) { return l->m_hModule == module; }));
}

// A copy of the record's handles that can be compared as a whole, so a test can show that a call
// changed nothing.
struct State {
  bool attached;
  HINSTANCE defaultResource, moduleResource, mfcResource;
  bool operator==(const State&) const = default;
};
// The values are matched to State's fields by position, so both orders must change together.
State stateOf(const RvNumericsExtensionRecord& r) {
  return {r.attached, r.defaultResource, r.moduleResource, r.mfc.hResource};
}
State moduleState() { return stateOf(rvNumericsExtensionRecord()); }

// Puts the module back into its attached state whatever a test did to it.
class LibraryEntryTest : public ::testing::Test {
protected:
  // The tests share the one module record of the process. Attaching again here, when a test left
  // it detached, lets each test start from an attached module in whatever order they run.
  void TearDown() override {
    if (!rvNumericsExtensionRecord().attached) RvNumericsDllMain(numericsInstance(), DLL_PROCESS_ATTACH, nullptr);
  }
};

// Nothing in the test attaches the module: loading it with the test program must already have done
// so and linked it once.
TEST_F(LibraryEntryTest, MappingTheModuleAttachedIt) {
  const HINSTANCE module = numericsInstance();
  ASSERT_NE(module, nullptr);
  State s = moduleState();
  EXPECT_TRUE(s.attached);
  EXPECT_EQ(s.moduleResource, module);
  EXPECT_EQ(s.mfcResource, module);
  EXPECT_EQ(chainLinks(module), 1);
}

TEST_F(LibraryEntryTest, SecondAttachChangesNothingAndReturnsOne) {
  const HINSTANCE module = numericsInstance();
  const State before = moduleState();
  ASSERT_TRUE(before.attached);
  HINSTANCE previousResource = AfxGetResourceHandle();
  // If the second attach ran in full, defaultResource would become 0x1000 and the comparison with
  // before would fail.
  AfxSetResourceHandle(reinterpret_cast<HINSTANCE>(0x1000));  // would be remembered by a real attach
  EXPECT_EQ(RvNumericsDllMain(module, DLL_PROCESS_ATTACH, nullptr), 1);
  AfxSetResourceHandle(previousResource);
  EXPECT_EQ(moduleState(), before);
  EXPECT_EQ(chainLinks(module), 1);
}

// Detaching clears the flag and both of the record's own handles and takes the module out of the
// chain. The second detach still answers 1, and the state has to equal the one after the first.
TEST_F(LibraryEntryTest, DetachUnlinksOnceAndASecondDetachDoesNothing) {
  const HINSTANCE module = numericsInstance();
  EXPECT_EQ(RvNumericsDllMain(module, DLL_PROCESS_DETACH, nullptr), 1);
  State s = moduleState();
  EXPECT_FALSE(s.attached);
  EXPECT_EQ(s.defaultResource, nullptr);
  EXPECT_EQ(s.moduleResource, nullptr);
  EXPECT_EQ(chainLinks(module), 0);

  EXPECT_EQ(RvNumericsDllMain(module, DLL_PROCESS_DETACH, nullptr), 1);
  EXPECT_EQ(moduleState(), s);
  EXPECT_EQ(chainLinks(module), 0);
}

TEST_F(LibraryEntryTest, AttachRemembersTheHostResourceHandle) {
  const HINSTANCE module = numericsInstance();
  // The module is already attached at this point and a second attach is ignored, so it must be
  // detached before a new resource handle can be remembered.
  RvNumericsDllMain(module, DLL_PROCESS_DETACH, nullptr);
  HINSTANCE previousResource = AfxGetResourceHandle();
  HINSTANCE hostResource = reinterpret_cast<HINSTANCE>(0x2000);
  AfxSetResourceHandle(hostResource);
  EXPECT_EQ(RvNumericsDllMain(module, DLL_PROCESS_ATTACH, nullptr), 1);
  // The made-up handle is taken away straight after the attach, so that later resource lookups do
  // not use it.
  AfxSetResourceHandle(previousResource);
  State s = moduleState();
  EXPECT_TRUE(s.attached);
  EXPECT_EQ(s.defaultResource, hostResource);
  EXPECT_EQ(s.moduleResource, module);
  EXPECT_EQ(chainLinks(module), 1);
}

// A record of its own, driven as the module's is, for what a process can go through only once.
TEST(LibraryEntryRecord, FailedInitialisationLeavesItUnattachedAndDetachDoesNothing) {
  RvNumericsExtensionRecord record;
  // A null instance handle makes MFC's extension-library initialisation fail; the entry still succeeds.
  EXPECT_EQ(rvNumericsLibraryEntry(record, nullptr, DLL_PROCESS_ATTACH), 1);
  const State failed = stateOf(record);
  // After the failure even the MFC part holds no handle, so the detach that follows has nothing to
  // undo and must leave the record equal to failed.
  EXPECT_EQ(failed, (State{false, nullptr, nullptr, nullptr}));
  EXPECT_EQ(rvNumericsLibraryEntry(record, nullptr, DLL_PROCESS_DETACH), 1);
  EXPECT_EQ(stateOf(record), failed);
  EXPECT_EQ(chainLinks(nullptr), 0);
}

TEST(LibraryEntryRecord, AttachDetachCycleOfAFreshRecord) {
  // The test program's own handle stands for a module here, so that the numerics module's link stays.
  const HINSTANCE module = rvModuleFromAddress(reinterpret_cast<const void*>(&chainLinks));
  ASSERT_NE(module, nullptr);
  RvNumericsExtensionRecord record;
  HINSTANCE previousResource = AfxGetResourceHandle();
  HINSTANCE hostResource = reinterpret_cast<HINSTANCE>(0x3000);
  AfxSetResourceHandle(hostResource);
  EXPECT_EQ(rvNumericsLibraryEntry(record, module, DLL_PROCESS_ATTACH), 1);
  AfxSetResourceHandle(previousResource);
  // The fields are the attached flag, the handle current at the attach, the module, and the handle
  // kept in the MFC part.
  EXPECT_EQ(stateOf(record), (State{true, hostResource, module, module}));
  EXPECT_EQ(chainLinks(module), 1);

  EXPECT_EQ(rvNumericsLibraryEntry(record, module, DLL_PROCESS_ATTACH), 1);  // second attach
  EXPECT_EQ(stateOf(record), (State{true, hostResource, module, module}));
  EXPECT_EQ(chainLinks(module), 1);

  // Thread notifications answer 1 and leave the single link in the chain.
  EXPECT_EQ(rvNumericsLibraryEntry(record, module, DLL_THREAD_ATTACH), 1);
  EXPECT_EQ(rvNumericsLibraryEntry(record, module, DLL_THREAD_DETACH), 1);
  EXPECT_EQ(chainLinks(module), 1);

  EXPECT_EQ(rvNumericsLibraryEntry(record, module, DLL_PROCESS_DETACH), 1);
  // Detaching clears the record's own two handles, but the MFC part keeps the module handle, so
  // the last field is not null here.
  EXPECT_EQ(stateOf(record), (State{false, nullptr, nullptr, module}));
  EXPECT_EQ(chainLinks(module), 0);
  EXPECT_EQ(rvNumericsLibraryEntry(record, module, DLL_PROCESS_DETACH), 1);  // detach without attach
  EXPECT_EQ(stateOf(record), (State{false, nullptr, nullptr, module}));
}

TEST_F(LibraryEntryTest, ThreadNotificationsDoNothing) {
  const HINSTANCE module = numericsInstance();
  const State before = moduleState();
  // The value 77 is outside the four standard reasons and must be accepted and ignored just like
  // the thread ones.
  for (DWORD reason : {DWORD(DLL_THREAD_ATTACH), DWORD(DLL_THREAD_DETACH), DWORD(77)}) {
    EXPECT_EQ(RvNumericsDllMain(module, reason, nullptr), 1);
    EXPECT_EQ(moduleState(), before);
  }
  EXPECT_EQ(chainLinks(module), 1);
}

// The module loaded through the host's dynamic linker, as the host program does.
class EntryPointTest : public ::testing::Test {
protected:
  // The module of the test's own family.
  const std::u16string kModuleFile = std::u16string(u"RvNumerics") + rv::familySuffix() + u".arx";
  // Points into kModuleFile, so it must be declared after it: members are initialised in order of
  // declaration.
  const ACHAR* const kModule = kModuleFile.c_str();
  void SetUp() override {
    linker = acrxDynamicLinker;
    // A fatal failure here skips the test body, but TearDown still runs.
    ASSERT_TRUE(linker->loadModule(kModule, false)) << rv::toUtf8(linker->lastError());
    appId = linker->appId(kModule);
  }
  void TearDown() override {
    // The message test can leave the module locked, so the lock is lifted before unloading.
    linker->unlockApplication(appId);
    linker->unloadModule(kModule, false);
  }
  AcRxDynamicLinker* linker = nullptr;
  void* appId = nullptr;
};

TEST_F(EntryPointTest, InitialisationUnlocksAndDeclaresMdiAwareness) {
  EXPECT_TRUE(acrxAppIsLoaded(kModule));
  EXPECT_FALSE(linker->isApplicationLocked(kModule));
  EXPECT_TRUE(linker->isAppMDIAware(kModule));
  EXPECT_EQ(acrxGetApiVersion(), ACRX_API_VERSION);
}

// Before each message the module is locked and marked as not MDI-aware, the opposite of what
// initialisation sets. Initialisation must flip both; any other message must leave both as they
// were set here.
TEST_F(EntryPointTest, EveryMessageAnswersSuccessAndOnlyInitialisationActs) {
  for (int code = 0; code < AcRx::kAppMsgCodeCount; ++code) {
    const auto msg = static_cast<AcRx::AppMsgCode>(code);
    linker->lockApplication(appId);
    linker->registerAppNotMDIAware(appId);
    EXPECT_EQ(linker->sendMessage(kModule, msg, appId), AcRx::kRetOK) << code;
    const bool init = msg == AcRx::kInitAppMsg;
    EXPECT_EQ(linker->isApplicationLocked(kModule), !init) << code;
    EXPECT_EQ(linker->isAppMDIAware(kModule), init) << code;
  }
}

TEST_F(EntryPointTest, UnloadsThroughTheLinker) {
  ASSERT_TRUE(linker->unloadModule(kModule, false)) << rv::toUtf8(linker->lastError());
  EXPECT_FALSE(acrxAppIsLoaded(kModule));
  ASSERT_TRUE(linker->loadModule(kModule, false));  // for TearDown
  // The module was loaded afresh, so its id is asked for again before TearDown unlocks with it.
  appId = linker->appId(kModule);
}

TEST(EntryPointWithoutLinker, InitialisationWithoutAHostLinkerDoesNothing) {
  AcRxDictionary* registry = acrxSysRegistry();
  // The removed linker is kept so that it can go back at the end; the other tests reach it through
  // the same registry entry.
  AcRxObject* linker = registry->remove(ACRX_DYNAMIC_LINKER);
  ASSERT_NE(linker, nullptr);
  EXPECT_EQ(acrxEntryPoint(AcRx::kInitAppMsg, nullptr), AcRx::kRetOK);
  // An entry of another class under the linker's name is not taken for it.
  AcRxDictionary notALinker(false, true);
  registry->atPut(ACRX_DYNAMIC_LINKER, &notALinker);
  EXPECT_EQ(acrxEntryPoint(AcRx::kInitAppMsg, nullptr), AcRx::kRetOK);
  // This must happen before the test ends, because notALinker is a local object and the registry
  // would be left pointing to a destroyed one.
  registry->atPut(ACRX_DYNAMIC_LINKER, linker);
  EXPECT_EQ(acrxDynamicLinker, linker);
}

}  // namespace
