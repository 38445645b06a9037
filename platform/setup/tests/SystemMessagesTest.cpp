// System message texts through FormatMessageA.
#include "rvsetupmachine.h"

namespace {

class SystemMessages : public RvSetupMachine {};

constexpr DWORD kFromSystem = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;

TEST_F(SystemMessages, EnglishTextsOfErrorCodesEndWithALineEnd) {
  const DWORD neutral = MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT);
  char* text = nullptr;
  const DWORD length = FormatMessageA(kFromSystem | FORMAT_MESSAGE_ALLOCATE_BUFFER, nullptr, 2, neutral,
                                      reinterpret_cast<LPSTR>(&text), 0, nullptr);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::string(text, length), "The system cannot find the file specified.\r\n");
  EXPECT_EQ(LocalFree(text), nullptr);
  char buffer[128];
  EXPECT_GT(FormatMessageA(kFromSystem, nullptr, 1602, 1033, buffer, sizeof buffer, nullptr), 0u);
  EXPECT_STREQ(buffer, "User cancelled installation.\r\n");
  EXPECT_EQ(FormatMessageA(kFromSystem, nullptr, 1602, neutral, buffer, 10, nullptr), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
}

TEST_F(SystemMessages, UnknownCodesAndLanguagesFail) {
  char buffer[128];
  EXPECT_EQ(FormatMessageA(kFromSystem, nullptr, 0xABCD, 1024, buffer, sizeof buffer, nullptr), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MR_MID_NOT_FOUND));
  EXPECT_EQ(FormatMessageA(kFromSystem, nullptr, 2, 1049, buffer, sizeof buffer, nullptr), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_LANG_NOT_FOUND));
  // Inserts are never expanded here, so a call must say it ignores them.
  EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 193, 1024, buffer, sizeof buffer, nullptr), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

}  // namespace
