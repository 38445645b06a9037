// The narrow calls: message boxes, profile files, module and temporary paths, and files by handle.
#include "rvsetupmachine.h"

namespace {

class AnsiCalls : public RvSetupMachine {};

TEST_F(AnsiCalls, MessageBoxesReceiveTheTextsDecodedFromTheAnsiCodePage) {
  rvMessageBoxes::pushAnswer(IDNO);
  const std::string text = rv::toCp1251(u"Ошибка установки");
  EXPECT_EQ(MessageBoxA(nullptr, text.c_str(), "Caption", MB_YESNO), IDNO);
  ASSERT_EQ(rvMessageBoxes::records().size(), 1u);
  EXPECT_EQ(rvMessageBoxes::records()[0].text, u"Ошибка установки");
  EXPECT_EQ(rvMessageBoxes::records()[0].caption, u"Caption");
  EXPECT_EQ(rvMessageBoxes::records()[0].type, static_cast<UINT>(MB_YESNO));
}

TEST_F(AnsiCalls, ProfileFilesReadInEveryEncodingAndWriteBack) {
  const std::string ansi = rv::toCp1251(u"[Main]\r\nName=Проект\r\nAdminNeed=0\r\n");
  writeBytes(osPath("ansi.ini"), ansi);
  const std::string file = windowsPath("ansi.ini");
  char value[64];
  EXPECT_EQ(GetPrivateProfileStringA("Main", "Name", "", value, sizeof value, file.c_str()), 6u);
  EXPECT_EQ(std::string(value), rv::toCp1251(u"Проект"));
  EXPECT_EQ(GetPrivateProfileIntA("main", "ADMINNEED", 1, file.c_str()), 0u);
  EXPECT_EQ(GetPrivateProfileIntA("Main", "Missing", 7, file.c_str()), 7u);
  EXPECT_EQ(GetPrivateProfileStringA("Main", "Name", "", value, 4, file.c_str()), 3u);
  EXPECT_EQ(std::string(value), rv::toCp1251(u"Про"));
  EXPECT_EQ(GetPrivateProfileStringA("Main", "Missing", "fallback", value, sizeof value, file.c_str()), 8u);
  // The key names of a section, each terminated, the list ended by a second terminator.
  const DWORD listed = GetPrivateProfileStringA("Main", nullptr, "", value, sizeof value, file.c_str());
  EXPECT_EQ(std::string(value, listed), std::string("Name\0AdminNeed\0", 15));
  EXPECT_EQ(value[listed], 0);
  EXPECT_TRUE(WritePrivateProfileStringA("Main", "Name", rv::toCp1251(u"Дорога").c_str(), file.c_str()));
  GetPrivateProfileStringA("Main", "Name", "", value, sizeof value, file.c_str());
  EXPECT_EQ(std::string(value), rv::toCp1251(u"Дорога"));
  // A missing file gives the defaults.
  EXPECT_EQ(GetPrivateProfileIntA("Main", "AdminNeed", 1, windowsPath("none.ini").c_str()), 1u);
}

TEST_F(AnsiCalls, ModuleAndTemporaryPathsAreWindowsPaths) {
  char path[4096];
  const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  ASSERT_GT(length, 0u);
  EXPECT_EQ(std::string(path, length),
            rv::toCp1251(rv::windowsPath(std::filesystem::read_symlink("/proc/self/exe").string())));
  char small[4];
  EXPECT_EQ(GetModuleFileNameA(nullptr, small, sizeof small), 4u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(small[3], 0);
  char temp[MAX_PATH + 1];
  const DWORD tempLength = GetTempPathA(sizeof temp, temp);
  EXPECT_EQ(std::string(temp, tempLength), windowsPath("temp") + "\\");
  EXPECT_EQ(GetTempPathA(2, temp), tempLength + 1);
  EXPECT_EQ(GetFileAttributesA(windowsPath("temp").c_str()) & FILE_ATTRIBUTE_DIRECTORY,
            static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
  EXPECT_EQ(GetFileAttributesA(windowsPath("none").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(AnsiCalls, FilesAppendAndTellWhetherTheyExisted) {
  const std::string file = windowsPath("log.txt");
  HANDLE handle = CreateFileA(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, 0, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_EQ(GetFileSize(handle, nullptr), 0u);
  DWORD written = 0;
  EXPECT_TRUE(WriteFile(handle, "abc", 3, &written, nullptr));
  EXPECT_EQ(written, 3u);
  EXPECT_TRUE(CloseHandle(handle));
  EXPECT_FALSE(CloseHandle(handle));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  handle = CreateFileA(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, 0, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  EXPECT_EQ(GetFileSize(handle, nullptr), 3u);
  WriteFile(handle, "de", 2, &written, nullptr);
  char read[8];
  DWORD got = 0;
  EXPECT_FALSE(ReadFile(handle, read, sizeof read, &got, nullptr));  // opened for appending only
  CloseHandle(handle);
  EXPECT_EQ(readBytes(osPath("log.txt")), "abcde");
  handle = CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_TRUE(ReadFile(handle, read, sizeof read, &got, nullptr));
  EXPECT_EQ(std::string(read, got), "abcde");
  CloseHandle(handle);
  EXPECT_EQ(CreateFileA(windowsPath("none/x.txt").c_str(), FILE_APPEND_DATA, 0, nullptr, OPEN_ALWAYS, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  EXPECT_EQ(CreateFileA(windowsPath("none.txt").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(CreateFileA(windowsPath("temp").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
}

TEST_F(AnsiCalls, TextsCompareWithoutRegardToCase) {
  EXPECT_EQ(lstrcmpiA("QUIET", "quiet"), 0);
  EXPECT_EQ(lstrcmpiA(rv::toCp1251(u"УСТАНОВКА").c_str(), rv::toCp1251(u"установка").c_str()), 0);
  EXPECT_LT(lstrcmpiA("a", "b"), 0);
  EXPECT_EQ(lstrlenA(nullptr), 0);
  EXPECT_EQ(lstrlenA("abc"), 3);
}

}  // namespace
