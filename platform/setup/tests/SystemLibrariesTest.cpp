// The system libraries bound by name: where they are found, what GetProcAddress gives, hiding, counts.
#include <unistd.h>

#include "rvsetupmachine.h"
#include "mapi.h"
#include "msiquery.h"

namespace {

class SystemLibraries : public RvSetupMachine {};

// The program's folder, where a bare name is looked for first.
std::string programFolderOfTest() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().string(); }

TEST_F(SystemLibraries, EachLibraryLoadsByItsNameInAnyCaseAndExportsItsEntryPoints) {
  struct Case {
    const char* name;
    const char* entryPoint;
  };
  const Case cases[] = {{"msi.dll", "MsiOpenDatabaseA"},
                        {"MSI.DLL", "MsiSummaryInfoGetPropertyA"},
                        {"msi", "MsiInstallProductA"},
                        {"MAPI32.DLL", "MAPISendMail"},
                        {"mapi32.dll", "MAPILogon"},
                        {"advapi32.dll", "CheckTokenMembership"},
                        {"kernel32.dll", "GetNativeSystemInfo"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HMODULE module = LoadLibraryExA(c.name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    ASSERT_NE(module, nullptr);
    EXPECT_NE(GetProcAddress(module, c.entryPoint), nullptr);
    // Only the module's own exports: not a neighbour's, not what the libraries below it export.
    EXPECT_EQ(GetProcAddress(module, "MsiNoSuchEntry"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    EXPECT_EQ(GetProcAddress(module, "sqlite3_open"), nullptr);
    EXPECT_EQ(GetProcAddress(module, "malloc"), nullptr);
    EXPECT_EQ(GetProcAddress(module, MAKEINTRESOURCEA(1)), nullptr);
    EXPECT_TRUE(FreeLibrary(module));
  }
  HMODULE msi = LoadLibraryA("msi.dll");
  ASSERT_NE(msi, nullptr);
  EXPECT_EQ(GetProcAddress(msi, "MAPISendMail"), nullptr);
  FreeLibrary(msi);
}

TEST_F(SystemLibraries, LoadsAreCountedAndEachFreeUndoesOne) {
  HMODULE first = LoadLibraryA("msi.dll");
  HMODULE second = LoadLibraryA("MSI.dll");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(rvSystem::loadCount("msi.dll"), 2);
  EXPECT_TRUE(FreeLibrary(first));
  EXPECT_EQ(rvSystem::loadCount("msi.dll"), 1);
  EXPECT_NE(GetProcAddress(second, "MsiViewFetch"), nullptr);
  EXPECT_TRUE(FreeLibrary(second));
  EXPECT_EQ(rvSystem::loadCount("msi.dll"), 0);
  EXPECT_FALSE(FreeLibrary(second));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_EQ(GetProcAddress(second, "MsiViewFetch"), nullptr);
}

TEST_F(SystemLibraries, AHiddenLibraryOrEntryPointIsMissingUntilShownAgain) {
  rvSystem::hideLibrary("MAPI32.dll");
  EXPECT_EQ(LoadLibraryA("mapi32.DLL"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  rvSystem::hideEntryPoint("MSI.DLL", "MsiEnableLogA");
  HMODULE msi = LoadLibraryA("msi.dll");
  ASSERT_NE(msi, nullptr);
  EXPECT_EQ(GetProcAddress(msi, "MsiEnableLogA"), nullptr);
  EXPECT_NE(GetProcAddress(msi, "MsiCloseHandle"), nullptr);
  rvSystem::showAll();
  EXPECT_NE(GetProcAddress(msi, "MsiEnableLogA"), nullptr);
  HMODULE mapi = LoadLibraryA("MAPI32.DLL");
  EXPECT_NE(mapi, nullptr);
  FreeLibrary(mapi);
  FreeLibrary(msi);
}

TEST_F(SystemLibraries, AMissingOrDamagedLibraryFailsCleanly) {
  EXPECT_EQ(LoadLibraryA("nosuch.dll"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  EXPECT_EQ(LoadLibraryA(nullptr), nullptr);
  EXPECT_EQ(LoadLibraryA(""), nullptr);
  writeBytes(osPath("broken.dll"), "MZ this is no library");
  EXPECT_EQ(LoadLibraryA(windowsPath("broken.dll").c_str()), nullptr);
  EXPECT_EQ(GetLastError(), 193u);
}

// A bare name is looked for beside the program first, so a library planted there is what LoadLibraryA
// finds; the search of the system folder alone never looks there.
TEST_F(SystemLibraries, TheSystemFolderSearchIgnoresALibraryPlantedBesideTheProgram) {
  const std::string name = "rvplanted" + std::to_string(::getpid()) + ".dll";
  const std::string planted = programFolderOfTest() + "/" + name;
  struct Remove {
    std::string path;
    ~Remove() { std::filesystem::remove(path); }
  } remove{planted};
  writeBytes(planted, "planted");
  EXPECT_EQ(LoadLibraryA(name.c_str()), nullptr);
  EXPECT_EQ(GetLastError(), 193u);  // found, and no library
  EXPECT_EQ(LoadLibraryExA(name.c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  HMODULE system = LoadLibraryExA("msi.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  ASSERT_NE(system, nullptr);
  FreeLibrary(system);
}

TEST_F(SystemLibraries, TheSystemFolderIsBesideTheHostLibrary) {
  const std::string folder = rvSystem::systemFolder();
  ASSERT_GE(folder.size(), 2u);
  EXPECT_EQ(folder.back(), '\\');
  HMODULE module = LoadLibraryA((folder + "kernel32.dll").c_str());
  EXPECT_NE(module, nullptr);
  FreeLibrary(module);
}

TEST_F(SystemLibraries, Advapi32ChecksMembershipAsTheHostLibraryDoes) {
  HMODULE advapi = LoadLibraryA("advapi32.dll");
  ASSERT_NE(advapi, nullptr);
  auto check = reinterpret_cast<PCHECKTOKENMEMBERSHIP>(GetProcAddress(advapi, "CheckTokenMembership"));
  ASSERT_NE(check, nullptr);
  SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
  PSID everyone = nullptr;
  ASSERT_TRUE(AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone));
  BOOL member = FALSE;
  EXPECT_TRUE(check(nullptr, everyone, &member));
  EXPECT_TRUE(member);
  EXPECT_FALSE(check(nullptr, nullptr, &member));
  FreeSid(everyone);
  FreeLibrary(advapi);
}

}  // namespace
