// What the processes of one machine share: named mutexes across processes, token privileges and the
// record of restarts, administrators whose processes stay unelevated, folders, PATH, and the registry as
// a 32-bit program sees it.
#include <sys/wait.h>
#include <unistd.h>

#include "rvsetupmachine.h"
#include "winansi.h"

namespace {

class MachineObjects : public RvSetupMachine {
protected:
  static void setNativeArchitecture(const char16_t* name) {
    setRegistryText(HKEY_LOCAL_MACHINE, u"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment",
                    u"PROCESSOR_ARCHITECTURE", name);
  }
  static void keepAdministratorsUnelevated() {
    setRegistryNumber(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\System",
                      u"EnableLUA", 1);
  }
  // advapi32.dll's entry point, as the setup program binds it.
  template <class Function>
  static Function advapi(const char* name) {
    static HMODULE advapi32 = LoadLibraryExA("advapi32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return reinterpret_cast<Function>(GetProcAddress(advapi32, name));
  }
  static bool enablePrivilege(const char* name, DWORD& error) {
    HANDLE token = nullptr;
    if (!advapi<PFN_OpenProcessToken>("OpenProcessToken")(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY,
                                                          &token))
      return false;
    TOKEN_PRIVILEGES privileges{1, {{{0, 0}, SE_PRIVILEGE_ENABLED}}};
    bool ok =
        advapi<PFN_LookupPrivilegeValueA>("LookupPrivilegeValueA")(nullptr, name, &privileges.Privileges[0].Luid) &&
        advapi<PFN_AdjustTokenPrivileges>("AdjustTokenPrivileges")(token, FALSE, &privileges, 0, nullptr, nullptr);
    error = GetLastError();
    CloseHandle(token);
    return ok;
  }
};

constexpr const char* kMutexName = "Global\\_TESTSETUP_{mutex}p.msi";

TEST_F(MachineObjects, AMutexNameIsHeldWhileAHandleIsOpen) {
  HANDLE first = CreateMutexA(nullptr, FALSE, kMutexName);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));
  HANDLE second = CreateMutexA(nullptr, FALSE, kMutexName);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
  // Another case, or the local namespace, is another mutex.
  HANDLE other = CreateMutexA(nullptr, FALSE, "Global\\_testsetup_{mutex}p.msi");
  EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));
  HANDLE local = CreateMutexA(nullptr, FALSE, "_TESTSETUP_{mutex}p.msi");
  EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));
  for (HANDLE h : {first, second, other, local}) EXPECT_TRUE(CloseHandle(h));
  HANDLE again = CreateMutexA(nullptr, FALSE, kMutexName);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));
  CloseHandle(again);
  // A backslash after the namespace names a namespace that does not exist.
  EXPECT_EQ(CreateMutexA(nullptr, FALSE, "Global\\_TESTSETUP_{mutex}sub\\p.msi"), nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
}

TEST_F(MachineObjects, AMutexIsSharedByTheProcessesOfTheMachine) {
  int toChild[2], toParent[2];
  ASSERT_EQ(::pipe(toChild), 0);
  ASSERT_EQ(::pipe(toParent), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    HANDLE held = CreateMutexA(nullptr, FALSE, kMutexName);
    const char ready = held != nullptr && GetLastError() == ERROR_SUCCESS ? 'y' : 'n';
    (void)!::write(toParent[1], &ready, 1);
    char go = 0;
    (void)!::read(toChild[0], &go, 1);
    ::_exit(0);
  }
  char ready = 0;
  ASSERT_EQ(::read(toParent[0], &ready, 1), 1);
  EXPECT_EQ(ready, 'y');
  HANDLE mine = CreateMutexA(nullptr, FALSE, kMutexName);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
  CloseHandle(mine);
  (void)!::write(toChild[1], "x", 1);
  int status = 0;
  ::waitpid(child, &status, 0);
  // The holder has ended: the name is free again.
  mine = CreateMutexA(nullptr, FALSE, kMutexName);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));
  CloseHandle(mine);
  for (int fd : {toChild[0], toChild[1], toParent[0], toParent[1]}) ::close(fd);
}

TEST_F(MachineObjects, ARestartNeedsTheShutdownPrivilegeAndIsOnlyRecorded) {
  EXPECT_FALSE(ExitWindowsEx(EWX_REBOOT, 0x84040002u));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_PRIVILEGE_NOT_HELD));
  EXPECT_TRUE(rvSystem::restarts().empty());
  keepAdministratorsUnelevated();  // every token holds the shutdown privilege
  DWORD error = 0;
  ASSERT_TRUE(enablePrivilege(SE_SHUTDOWN_NAME, error));
  EXPECT_EQ(error, DWORD(ERROR_SUCCESS));
  EXPECT_TRUE(ExitWindowsEx(EWX_REBOOT, 0x84040002u));
  const auto records = rvSystem::restarts();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].flags, UINT(EWX_REBOOT));
  EXPECT_EQ(records[0].reason, 2214854658u);
  // Other privileges only an elevated administrator holds; an unknown name is refused.
  ASSERT_TRUE(enablePrivilege("SeDebugPrivilege", error));
  EXPECT_EQ(error, DWORD(ERROR_NOT_ALL_ASSIGNED));
  EXPECT_FALSE(enablePrivilege("SeNoSuchPrivilege", error));
  EXPECT_EQ(error, DWORD(ERROR_NO_SUCH_PRIVILEGE));
}

TEST_F(MachineObjects, AnAdministratorWhoseProcessesStayUnelevatedIsNoAdministrator) {
  auto check = advapi<PCHECKTOKENMEMBERSHIP>("CheckTokenMembership");
  SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
  PSID administrators = nullptr, users = nullptr;
  ASSERT_TRUE(AllocateAndInitializeSid(&nt, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0,
                                       &administrators));
  ASSERT_TRUE(
      AllocateAndInitializeSid(&nt, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_USERS, 0, 0, 0, 0, 0, 0, &users));
  BOOL member = FALSE;
  ASSERT_TRUE(check(nullptr, administrators, &member));
  EXPECT_EQ(member != FALSE, ::geteuid() == 0);
  keepAdministratorsUnelevated();
  ASSERT_TRUE(check(nullptr, administrators, &member));
  EXPECT_FALSE(member);
  ASSERT_TRUE(check(nullptr, users, &member));
  EXPECT_TRUE(member);
  EXPECT_FALSE(rvSystem::isElevatedAdministrator());
  FreeSid(administrators);
  FreeSid(users);
}

TEST_F(MachineObjects, FoldersAreTheMachinesSettingsUnderItsFolder) {
  char folder[MAX_PATH] = {};
  ASSERT_EQ(SHGetFolderPathA(nullptr, CSIDL_PROGRAM_FILES_COMMON, nullptr, SHGFP_TYPE_CURRENT, folder), S_OK);
  EXPECT_EQ(std::string(folder), windowsPath("registry/Program Files/Common Files"));
  constexpr const char16_t* kWindowsKey = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
  setRegistryText(HKEY_LOCAL_MACHINE, kWindowsKey, u"CommonFilesDir", u"D:\\Common");
  setRegistryText(HKEY_LOCAL_MACHINE, kWindowsKey, u"CommonFilesDir (x86)", u"D:\\Common (x86)");
  setNativeArchitecture(u"AMD64");
  SHGetFolderPathA(nullptr, CSIDL_PROGRAM_FILES_COMMON, nullptr, SHGFP_TYPE_CURRENT, folder);
  EXPECT_STREQ(folder, "D:\\Common (x86)");
  setNativeArchitecture(u"x86");
  SHGetFolderPathA(nullptr, CSIDL_PROGRAM_FILES_COMMON, nullptr, SHGFP_TYPE_CURRENT, folder);
  EXPECT_STREQ(folder, "D:\\Common");
  EXPECT_EQ(SHGetFolderPathA(nullptr, 0x0005, nullptr, SHGFP_TYPE_CURRENT, folder), E_FAIL);
  char system[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryA(system, sizeof system);
  EXPECT_EQ(std::string(system, length) + "\\", rvSystem::systemFolder());
  EXPECT_EQ(GetSystemDirectoryA(system, 2), length + 1);
}

TEST_F(MachineObjects, PathIsTheMachinesAndTheUsersSetting) {
  char path[512] = {};
  DWORD n = GetEnvironmentVariableA("PATH", path, sizeof path);
  std::string system = rvSystem::systemFolder();
  system.pop_back();
  EXPECT_EQ(std::string(path, n), system);
  setRegistryText(HKEY_LOCAL_MACHINE, u"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment", u"Path",
                  u"C:\\Windows;C:\\Oracle");
  setRegistryText(HKEY_CURRENT_USER, u"Environment", u"Path", u"C:\\Users\\Tools");
  n = GetEnvironmentVariableA("Path", path, sizeof path);
  EXPECT_EQ(std::string(path, n), "C:\\Windows;C:\\Oracle;C:\\Users\\Tools");
  EXPECT_EQ(GetEnvironmentVariableA("PATH", nullptr, 0), n + 1);  // the size needed, the terminator counted
  keepEnvironment("RV_SETUP_TEST_VALUE", "значение");
  n = GetEnvironmentVariableA("RV_SETUP_TEST_VALUE", path, sizeof path);
  EXPECT_EQ(std::string(path, n), rv::toCp1251(u"значение"));
  EXPECT_EQ(GetEnvironmentVariableA("RV_SETUP_NO_SUCH_VALUE", path, sizeof path), 0u);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ENVVAR_NOT_FOUND));
}

TEST_F(MachineObjects, A32BitProgramOn64BitWindowsSeesTheRedirectedSoftwareKey) {
  setRegistryText(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Vendor", u"Path", u"64-bit");
  setRegistryText(HKEY_LOCAL_MACHINE, u"SOFTWARE\\WOW6432Node\\Vendor", u"Path", u"32-bit");
  auto read = [](REGSAM view) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Vendor", 0, KEY_READ | view, &key) != ERROR_SUCCESS)
      return std::string("-");
    char text[32] = {};
    DWORD size = sizeof text, type = 0;
    RegQueryValueExA(key, "Path", nullptr, &type, reinterpret_cast<LPBYTE>(text), &size);
    RegCloseKey(key);
    return std::string(text);
  };
  setNativeArchitecture(u"AMD64");
  EXPECT_EQ(read(0), "32-bit");
  EXPECT_EQ(read(KEY_WOW64_32KEY), "32-bit");
  EXPECT_EQ(read(KEY_WOW64_64KEY), "64-bit");
  setNativeArchitecture(u"x86");
  EXPECT_EQ(read(0), "64-bit");  // one view only
}

TEST_F(MachineObjects, RegistryTextsComeInTheAnsiCodePageWithTheirTerminator) {
  setRegistryText(HKEY_CURRENT_USER, u"Software\\Vendor", u"Name", u"Дорога");
  setRegistryNumber(HKEY_CURRENT_USER, u"Software\\Vendor", u"Count", 7);
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Vendor", 0, KEY_READ, &key), ERROR_SUCCESS);
  char text[16] = {};
  DWORD size = sizeof text, type = 0;
  ASSERT_EQ(RegQueryValueExA(key, "Name", nullptr, &type, reinterpret_cast<LPBYTE>(text), &size), ERROR_SUCCESS);
  EXPECT_EQ(type, DWORD(REG_SZ));
  EXPECT_EQ(size, 7u);
  EXPECT_EQ(std::string(text), rv::toCp1251(u"Дорога"));
  size = 3;
  EXPECT_EQ(RegQueryValueExA(key, "Name", nullptr, &type, reinterpret_cast<LPBYTE>(text), &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 7u);
  DWORD count = 0;
  size = sizeof count;
  ASSERT_EQ(RegQueryValueExA(key, "Count", nullptr, &type, reinterpret_cast<LPBYTE>(&count), &size), ERROR_SUCCESS);
  EXPECT_EQ(count, 7u);
  RegCloseKey(key);
}

}  // namespace
