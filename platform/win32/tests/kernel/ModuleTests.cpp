// Module handles, file names of modules and per-module string tables.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "rvtext.h"
#include "windows.h"

namespace {

// This test program's own string table, registered while it runs.
const RvStringResource kStrings[] = {
    {101, u"Трасса"},
    {102, u"Профиль %s"},
    {103, u""},
};
RvStringTable g_strings(kStrings);

std::u16string realWindowsPath(const char* path) {
  char resolved[PATH_MAX];
  EXPECT_NE(realpath(path, resolved), nullptr);
  return rv::windowsPath(resolved);
}

TEST(Modules, ProgramHandleAndFileName) {
  HMODULE program = GetModuleHandleW(nullptr);
  ASSERT_NE(program, nullptr);
  EXPECT_EQ(rvModuleFromAddress(reinterpret_cast<const void*>(&realWindowsPath)), program);
  EXPECT_EQ(g_strings.module(), program);
  char16_t name[PATH_MAX];
  DWORD n = GetModuleFileNameW(nullptr, name, PATH_MAX);
  EXPECT_EQ(std::u16string(name, n), realWindowsPath("/proc/self/exe"));
  EXPECT_EQ(GetModuleFileNameW(program, name, PATH_MAX), n);
}

TEST(Modules, LibraryFoundFromAnAddressInside) {
  HMODULE library = nullptr;
  ASSERT_TRUE(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                                 reinterpret_cast<LPCWSTR>(reinterpret_cast<const void*>(&LoadStringW)), &library));
  ASSERT_NE(library, GetModuleHandleW(nullptr));
  Dl_info info;
  ASSERT_NE(dladdr(reinterpret_cast<const void*>(&LoadStringW), &info), 0);
  EXPECT_EQ(library, static_cast<HMODULE>(info.dli_fbase));
  char16_t name[PATH_MAX];
  DWORD n = GetModuleFileNameW(library, name, PATH_MAX);
  ASSERT_GT(n, 0u);
  std::u16string path(name, n);
  EXPECT_EQ(path, realWindowsPath(info.dli_fname));
  std::u16string base = path.substr(path.rfind(u'\\') + 1);
  EXPECT_EQ(GetModuleHandleW(base.c_str()), library);
  EXPECT_EQ(GetModuleHandleW(path.c_str()), library);
  EXPECT_EQ(GetModuleHandleW(u"no-such-module.so"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

TEST(Modules, FileNameIntoASmallBufferIsCut) {
  char16_t small[5];
  EXPECT_EQ(GetModuleFileNameW(nullptr, small, 5), 5u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(small[4], u'\0');
  EXPECT_EQ(rv::strLen(small), 4u);
}

TEST(StringTables, LoadStringByModuleAndId) {
  char16_t buf[32];
  EXPECT_EQ(LoadStringW(nullptr, 101, buf, 32), 6);
  EXPECT_EQ(std::u16string(buf), u"Трасса");
  EXPECT_EQ(LoadStringW(GetModuleHandleW(nullptr), 102, buf, 5), 4);
  EXPECT_EQ(std::u16string(buf), u"Проф");
  const char16_t* direct = nullptr;
  EXPECT_EQ(LoadStringW(nullptr, 102, reinterpret_cast<LPWSTR>(&direct), 0), 10);
  EXPECT_EQ(std::u16string(direct, 10), u"Профиль %s");
  EXPECT_EQ(LoadStringW(nullptr, 999, buf, 32), 0);
  EXPECT_EQ(buf[0], u'\0');
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
  // Another module's table is separate.
  HINSTANCE other = reinterpret_cast<HINSTANCE>(0x5000);
  const RvStringResource theirs[] = {{101, u"Чужая"}};
  rvRegisterStrings(other, theirs, 1);
  EXPECT_EQ(LoadStringW(other, 101, buf, 32), 5);
  EXPECT_EQ(std::u16string(buf), u"Чужая");
  EXPECT_EQ(LoadStringW(nullptr, 101, buf, 32), 6);
  rvUnregisterStrings(other);
  EXPECT_EQ(LoadStringW(other, 101, buf, 32), 0);
}

}  // namespace
