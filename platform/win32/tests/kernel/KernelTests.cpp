// Last error, time, temporary folder, files and folders by path, string helpers.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "rvtext.h"
#include "windows.h"

namespace {

TEST(Kernel, LastErrorIsPerThread) {
  SetLastError(ERROR_ACCESS_DENIED);
  DWORD other = 1;
  std::thread([&] { other = GetLastError(); }).join();
  EXPECT_EQ(other, 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
}

TEST(Kernel, TickCountAdvancesWithSleep) {
  ULONGLONG before = GetTickCount64();
  Sleep(20);
  EXPECT_GE(GetTickCount64() - before, 20u);
}

TEST(Kernel, TempPathHasATrailingSeparator) {
  setenv("TMPDIR", "/tmp/some dir", 1);
  char16_t buf[MAX_PATH];
  DWORD n = GetTempPathW(MAX_PATH, buf);
  EXPECT_EQ(std::u16string(buf, n), u"\\tmp\\some dir\\");
  EXPECT_EQ(GetTempPathW(3, buf), n + 1);  // too small: the size needed
  unsetenv("TMPDIR");
}

TEST(Kernel, FilesAndFoldersWithEitherSeparator) {
  char dir[] = "/tmp/rvkernXXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  std::u16string root = rv::windowsPath(dir);
  std::u16string folder = root + u"\\Папка";
  ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
  EXPECT_FALSE(CreateDirectoryW(folder.c_str(), nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  EXPECT_EQ(GetFileAttributesW(folder.c_str()) & FILE_ATTRIBUTE_DIRECTORY,
            static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
  std::ofstream(std::string(dir) + "/Папка/f.txt") << "x";
  std::u16string file = rv::fromUtf8(dir) + u"/Папка/f.txt";
  EXPECT_EQ(GetFileAttributesW(file.c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
  std::u16string copy = folder + u"\\g.txt";
  EXPECT_TRUE(CopyFileW(file.c_str(), copy.c_str(), TRUE));
  EXPECT_FALSE(CopyFileW(file.c_str(), copy.c_str(), TRUE));
  EXPECT_FALSE(MoveFileW(file.c_str(), copy.c_str()));
  EXPECT_FALSE(RemoveDirectoryW(folder.c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DIR_NOT_EMPTY));
  EXPECT_TRUE(DeleteFileW(file.c_str()));
  EXPECT_FALSE(DeleteFileW(file.c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(GetFileAttributesW(file.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(DeleteFileW(copy.c_str()));
  EXPECT_TRUE(RemoveDirectoryW(folder.c_str()));
  EXPECT_FALSE(DeleteFileW(nullptr));
  std::system((std::string("rm -rf ") + dir).c_str());
}

TEST(Kernel, StringHelpers) {
  char16_t buf[16];
  lstrcpyW(buf, u"Ab");
  lstrcatW(buf, u"вГ");
  EXPECT_EQ(lstrlenW(buf), 4);
  EXPECT_EQ(lstrcmpiW(buf, u"abВг"), 0);
  EXPECT_NE(lstrcmpW(buf, u"abВг"), 0);
  CharUpperW(buf);
  EXPECT_EQ(std::u16string(buf), u"ABВГ");
  CharLowerBuffW(buf, 2);
  EXPECT_EQ(std::u16string(buf), u"abВГ");
  lstrcpynW(buf, u"abcdef", 4);
  EXPECT_EQ(std::u16string(buf), u"abc");
  EXPECT_EQ(lstrlenW(nullptr), 0);
}

}  // namespace
