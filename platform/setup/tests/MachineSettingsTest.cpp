// The user's language, the processor architecture and the Windows version from the machine's settings.
#include "rvsetupmachine.h"

namespace {

class MachineSettings : public RvSetupMachine {};

constexpr const char16_t* kInternationalKey = u"Control Panel\\International";
constexpr const char16_t* kEnvironmentSettingsKey = u"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";
constexpr const char16_t* kWindowsVersionKey = u"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";

TEST_F(MachineSettings, TheUsersLanguageIsTheLocaleSettingElseTheEnvironment) {
  struct Case {
    const char* lang;
    LANGID expected;
  };
  const Case fromEnvironment[] = {{"ru_RU.UTF-8", 1049}, {"uk_UA.UTF-8", 1058}, {"en_GB", 2057}, {"zh_SG.GB2312", 4100},
                                  {"de_AT.UTF-8", 1031}, {"C", 1033},           {"", 1033},      {"ru", 1049}};
  for (const Case& c : fromEnvironment) {
    keepEnvironment("LANG", c.lang);
    EXPECT_EQ(GetUserDefaultLangID(), c.expected) << c.lang;
  }
  clearEnvironment("LANG");
  EXPECT_EQ(GetUserDefaultLangID(), 1033);
  keepEnvironment("LANG", "en_US.UTF-8");
  setRegistryText(HKEY_CURRENT_USER, kInternationalKey, u"Locale", u"00000419");
  EXPECT_EQ(GetUserDefaultLangID(), 1049);
  setRegistryText(HKEY_CURRENT_USER, kInternationalKey, u"Locale", u"00000422");
  EXPECT_EQ(GetUserDefaultLangID(), 1058);
  // A setting that is no locale id leaves the environment's language.
  setRegistryText(HKEY_CURRENT_USER, kInternationalKey, u"Locale", u"Russian");
  EXPECT_EQ(GetUserDefaultLangID(), 1033);
}

TEST_F(MachineSettings, TheProgramSeesX86AndTheNativeCallTheSetting) {
  HMODULE kernel = LoadLibraryA("kernel32.dll");
  ASSERT_NE(kernel, nullptr);
  auto native = reinterpret_cast<PGNSI>(GetProcAddress(kernel, "GetNativeSystemInfo"));
  ASSERT_NE(native, nullptr);
  struct Case {
    const char16_t* setting;
    WORD expected;
  };
  const Case cases[] = {{u"x86", PROCESSOR_ARCHITECTURE_INTEL},
                        {u"AMD64", PROCESSOR_ARCHITECTURE_AMD64},
                        {u"arm64", PROCESSOR_ARCHITECTURE_ARM64}};
  for (const Case& c : cases) {
    setRegistryText(HKEY_LOCAL_MACHINE, kEnvironmentSettingsKey, u"PROCESSOR_ARCHITECTURE", c.setting);
    SYSTEM_INFO info{}, own{};
    native(&info);
    GetSystemInfo(&own);
    EXPECT_EQ(info.wProcessorArchitecture, c.expected);
    EXPECT_EQ(own.wProcessorArchitecture, PROCESSOR_ARCHITECTURE_INTEL);
    EXPECT_GT(info.dwPageSize, 0u);
  }
  FreeLibrary(kernel);
}

TEST_F(MachineSettings, TheWindowsVersionFromItsSettings) {
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof info;
  ASSERT_TRUE(GetVersionExA(&info));
  EXPECT_EQ(info.dwMajorVersion, 10u);
  EXPECT_EQ(info.dwMinorVersion, 0u);
  EXPECT_EQ(info.dwBuildNumber, 19045u);
  EXPECT_EQ(info.dwPlatformId, static_cast<DWORD>(VER_PLATFORM_WIN32_NT));
  setRegistryText(HKEY_LOCAL_MACHINE, kWindowsVersionKey, u"CurrentVersion", u"6.1");
  setRegistryText(HKEY_LOCAL_MACHINE, kWindowsVersionKey, u"CurrentBuildNumber", u"7601");
  ASSERT_TRUE(GetVersionExA(&info));
  EXPECT_EQ(info.dwMajorVersion, 6u);
  EXPECT_EQ(info.dwMinorVersion, 1u);
  EXPECT_EQ(info.dwBuildNumber, 7601u);
  // The numbers win over the text, as on later Windows.
  setRegistryNumber(HKEY_LOCAL_MACHINE, kWindowsVersionKey, u"CurrentMajorVersionNumber", 5);
  setRegistryNumber(HKEY_LOCAL_MACHINE, kWindowsVersionKey, u"CurrentMinorVersionNumber", 1);
  ASSERT_TRUE(GetVersionExA(&info));
  EXPECT_EQ(info.dwMajorVersion, 5u);
  EXPECT_EQ(info.dwMinorVersion, 1u);
  info.dwOSVersionInfoSize = 12;
  EXPECT_FALSE(GetVersionExA(&info));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

}  // namespace
