// Extension libraries: the record a library entry fills, the resource chain and string look-ups.
#include <gtest/gtest.h>

#include "afx.h"

namespace {

// These handles are plain numbers that serve as keys for the string tables; no library is loaded
// behind them.
const HINSTANCE kModuleA = reinterpret_cast<HINSTANCE>(0x7100000);
const HINSTANCE kModuleB = reinterpret_cast<HINSTANCE>(0x7200000);

class ExtensionTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Id 1001 exists in both tables with different text, so the loaded string tells which module
    // answered. 1002 and 1003 exist in one table each.
    const RvStringResource a[] = {{1001, u"Строка A"}, {1002, u"Только в A: %d"}};
    const RvStringResource b[] = {{1001, u"Строка B"}, {1003, u"Только в B"}};
    rvRegisterStrings(kModuleA, a, 2);
    rvRegisterStrings(kModuleB, b, 2);
    m_savedResource = AfxGetResourceHandle();
  }
  // The string tables and the current resource handle are restored here, but libraries in the
  // chain are not removed; a test that attaches has to detach.
  void TearDown() override {
    rvUnregisterStrings(kModuleA);
    rvUnregisterStrings(kModuleB);
    AfxSetResourceHandle(m_savedResource);
  }
  HINSTANCE m_savedResource = nullptr;
};

// The library entry of an extension module, as module code writes it.
struct ModuleEntry {
  AFX_EXTENSION_MODULE record{};
  bool attached = false;
  HINSTANCE defaultResource = nullptr;
  HINSTANCE moduleResource = nullptr;

  // The attached flag makes a repeated attach or a stray detach do nothing. The result is 1 even
  // when initialisation fails, so callers must look at attached.
  int entry(HINSTANCE instance, DWORD reason) {
    if (reason == DLL_PROCESS_ATTACH && !attached) {
      attached = AfxInitExtensionModule(record, instance) != FALSE;
      if (attached) {
        defaultResource = AfxGetResourceHandle();
        moduleResource = instance;
        // hResource is set before the library object is built, because its constructor takes the
        // handles from the record.
        record.hResource = instance;
        // The object links itself into the chain, which is why no pointer is kept;
        // AfxTermExtensionModule deletes it later.
        new CDynLinkLibrary(record, FALSE);
      }
    } else if (reason == DLL_PROCESS_DETACH && attached) {
      AfxTermExtensionModule(record, FALSE);
      defaultResource = moduleResource = nullptr;
      attached = false;
    }
    return 1;
  }
};

TEST_F(ExtensionTest, RecordStartsClearedAndIsFilledOnce) {
  ModuleEntry m;
  EXPECT_FALSE(m.record.bInitialized);
  EXPECT_EQ(m.entry(kModuleA, DLL_PROCESS_ATTACH), 1);
  EXPECT_TRUE(m.attached);
  EXPECT_TRUE(m.record.bInitialized);
  EXPECT_EQ(m.record.hModule, kModuleA);
  EXPECT_EQ(m.record.hResource, kModuleA);
  // Sizes are compared relative to this value, so other libraries already in the chain do not
  // matter.
  size_t linked = rvAfxDynLinkLibraries().size();
  EXPECT_EQ(m.entry(kModuleA, DLL_PROCESS_ATTACH), 1);  // a second attach changes nothing
  EXPECT_EQ(rvAfxDynLinkLibraries().size(), linked);
  EXPECT_EQ(m.entry(kModuleA, DLL_PROCESS_DETACH), 1);
  EXPECT_FALSE(m.attached);
  EXPECT_EQ(rvAfxDynLinkLibraries().size(), linked - 1);
  EXPECT_EQ(m.entry(kModuleA, DLL_PROCESS_DETACH), 1);  // detach without attach does nothing
}

TEST_F(ExtensionTest, FailedInitialisationLeavesTheRecordUnattached) {
  ModuleEntry m;
  size_t linked = rvAfxDynLinkLibraries().size();
  // A null instance makes AfxInitExtensionModule fail, so no library object is created.
  EXPECT_EQ(m.entry(nullptr, DLL_PROCESS_ATTACH), 1);
  EXPECT_FALSE(m.attached);
  EXPECT_EQ(rvAfxDynLinkLibraries().size(), linked);
  EXPECT_EQ(m.entry(nullptr, DLL_PROCESS_DETACH), 1);
}

TEST_F(ExtensionTest, StringsAreFoundThroughTheChain) {
  CString s;
  // Registering a string table is not enough: until its module is in the chain, the look-up fails.
  EXPECT_FALSE(s.LoadString(1003));
  ModuleEntry a, b;
  // The order of the two attaches decides the result for 1001, since B must be the newer one.
  a.entry(kModuleA, DLL_PROCESS_ATTACH);
  b.entry(kModuleB, DLL_PROCESS_ATTACH);
  // The newest library comes first in the chain.
  EXPECT_TRUE(s.LoadString(1001));
  EXPECT_EQ(s, CString(u"Строка B"));
  EXPECT_TRUE(s.LoadString(1002));
  EXPECT_EQ(s, CString(u"Только в A: %d"));
  // The current resource handle is asked first.
  AfxSetResourceHandle(kModuleA);
  EXPECT_EQ(AfxGetResourceHandle(), kModuleA);
  EXPECT_TRUE(s.LoadString(1001));
  EXPECT_EQ(s, CString(u"Строка A"));
  // Module A is current but lacks 1003, so the search goes on to B in the chain.
  EXPECT_EQ(AfxFindStringResourceHandle(1003), kModuleB);
  // Naming the module skips the search order, so B answers although A is current.
  EXPECT_TRUE(s.LoadString(kModuleB, 1001));
  EXPECT_EQ(s, CString(u"Строка B"));
  EXPECT_EQ(CString(MAKEINTRESOURCE(1003)), CString(u"Только в B"));
  CString f;
  // The unsigned argument is a string id; the loaded text then acts as the format for 42.
  f.Format(1002u, 42);
  EXPECT_EQ(f, CString(u"Только в A: 42"));
  rvMessageBoxes::reset();
  AfxMessageBox(1003u);
  EXPECT_EQ(rvMessageBoxes::records().at(0).text, u"Только в B");
  rvMessageBoxes::reset();
  b.entry(kModuleB, DLL_PROCESS_DETACH);
  // B's strings are still registered, but with B out of the chain they can no longer be reached.
  EXPECT_FALSE(s.LoadString(1003));
  a.entry(kModuleA, DLL_PROCESS_DETACH);
}

TEST_F(ExtensionTest, TerminatingAllRemovesEveryLibrary) {
  ModuleEntry a, b;
  a.entry(kModuleA, DLL_PROCESS_ATTACH);
  b.entry(kModuleB, DLL_PROCESS_ATTACH);
  // Just a's record is passed, yet TRUE also removes b's library, which the loop confirms.
  AfxTermExtensionModule(a.record, TRUE);
  for (CDynLinkLibrary* l : rvAfxDynLinkLibraries()) {
    EXPECT_NE(l->m_hModule, kModuleA);
    EXPECT_NE(l->m_hModule, kModuleB);
  }
}

TEST_F(ExtensionTest, InstanceHandleIsTheProgram) { EXPECT_EQ(AfxGetInstanceHandle(), GetModuleHandleW(nullptr)); }

}  // namespace
