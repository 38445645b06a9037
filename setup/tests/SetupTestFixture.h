#pragma once
// A fresh run of the setup program for each test: a machine of its own (rvsetupmachine.h) with an English
// environment, a new context, no UI language yet, no bound mail library and no configuration file.
#include "MsiApi.h"
#include "SetupContext.h"
#include "SetupLog.h"
#include "SetupTexts.h"
#include "rvsetupmachine.h"

class SetupRun : public RvSetupMachine {
protected:
  void SetUp() override {
    RvSetupMachine::SetUp();
    keepEnvironment("LANG", "en_US.UTF-8");
    freshRun();
    ASSERT_FALSE(std::filesystem::exists(iniOsPath())) << "a configuration file is left beside the test program";
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove(iniOsPath(), ec);
    freshRun();
    RvSetupMachine::TearDown();
  }
  // The configuration file beside the (test) program, written as given (ANSI code page).
  static std::string iniOsPath() { return rv::osPath(rv::fromCp1251(GetIniPath())); }
  static void writeIni(const std::string& text) { writeBytes(iniOsPath(), text); }
  // A log file's text after its byte-order mark, as UTF-8.
  static std::string logText(const std::string& os) {
    const std::string bytes = readBytes(os);
    std::u16string text;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2)
      text +=
          static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
    return rv::toUtf8(text);
  }
  // The user's default language, as Windows keeps it.
  static void setUserLanguage(LANGID language) {
    setRegistryText(HKEY_CURRENT_USER, u"Control Panel\\International", u"Locale",
                    rv::format(u"%08X", static_cast<unsigned>(language)));
  }
  static void setClock(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second) {
    rvClock::set(SYSTEMTIME{year, month, 0, day, hour, minute, second, 0});
  }
  // A package in the test's folder (texts UTF-8); its Windows path.
  std::string writePackage(const std::string& name, const std::string& version, const std::string& templateText,
                           const std::string& productName = "P") const {
    EXPECT_TRUE(rvInstaller::writePackage(
        osPath(name),
        {{"ProductCode", kSetupTestProductCode}, {"ProductVersion", version}, {"ProductName", productName}},
        {{PID_TEMPLATE, templateText}}));
    return windowsPath(name);
  }
  static constexpr const char* kSetupTestProductCode = "{0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}";

private:
  static void freshRun() {
    g_SetupContext = CSetupContext();
    ResetResourceLanguage();
    ReleaseMailLibrary();
  }
};
