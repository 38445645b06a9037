#pragma once
// A fresh run of the setup program for each test: a new context, no UI language yet, no configuration
// file, and a machine of its own (registry, temporary folder, mail outbox, clock, message boxes, no
// library hidden).
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "MsiApi.h"
#include "SetupContext.h"
#include "SetupLog.h"
#include "SetupTexts.h"
#include "rvclock.h"
#include "rvinstaller.h"
#include "rvmailclient.h"
#include "rvmessagebox.h"
#include "rvregistry.h"
#include "rvsystem.h"
#include "rvtext.h"

class SetupRun : public ::testing::Test {
 protected:
  void SetUp() override {
    char dir[] = "/tmp/rvsetupXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    m_folder = dir;
    keepEnvironment("RV_REGISTRY_ROOT", m_folder + "/registry");
    keepEnvironment("TMPDIR", m_folder + "/temp");
    keepEnvironment("RV_MAIL_OUTBOX", m_folder + "/outbox");
    keepEnvironment("LANG", "en_US.UTF-8");
    std::filesystem::create_directories(m_folder + "/temp");
    rvRegistry::reload();
    freshRun();
    ASSERT_FALSE(std::filesystem::exists(iniOsPath())) << "a configuration file is left beside the test program";
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove(iniOsPath(), ec);
    freshRun();
    for (const auto& [name, value] : m_environment) {
      if (value.first) setenv(name.c_str(), value.second.c_str(), 1);
      else unsetenv(name.c_str());
    }
    rvRegistry::reload();
    std::filesystem::remove_all(m_folder, ec);
  }
  void keepEnvironment(const std::string& name, const std::string& value) {
    if (!m_environment.count(name)) {
      const char* old = std::getenv(name.c_str());
      m_environment[name] = {old != nullptr, old ? old : ""};
    }
    setenv(name.c_str(), value.c_str(), 1);
  }
  // The configuration file beside the (test) program, written as given (ANSI code page).
  static std::string iniOsPath() { return rv::osPath(rv::fromCp1251(GetIniPath())); }
  static void writeIni(const std::string& text) { std::ofstream(iniOsPath(), std::ios::binary | std::ios::trunc) << text; }
  // A path in the test's folder: as an OS path, and as the Windows path (ANSI) the program works with.
  std::string osPath(const std::string& name) const { return m_folder + "/" + name; }
  std::string windowsPath(const std::string& name) const { return rv::toCp1251(rv::windowsPath(osPath(name))); }
  static std::string readBytes(const std::string& os) {
    std::ifstream in(os, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // A log file's text after its byte-order mark, as UTF-8.
  static std::string logText(const std::string& os) {
    const std::string bytes = readBytes(os);
    std::u16string text;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2)
      text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
    return rv::toUtf8(text);
  }
  // The user's default language, as Windows keeps it.
  static void setUserLanguage(LANGID language) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Control Panel\\International", 0, nullptr, 0, KEY_WRITE, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    const std::u16string locale = rv::format(u"%08X", static_cast<unsigned>(language));
    RegSetValueExW(key, u"Locale", 0, REG_SZ, reinterpret_cast<const BYTE*>(locale.c_str()),
                   static_cast<DWORD>((locale.size() + 1) * sizeof(char16_t)));
    RegCloseKey(key);
  }
  static void setClock(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second) {
    rvClock::set(SYSTEMTIME{year, month, 0, day, hour, minute, second, 0});
  }

  // A package in the test's folder (texts UTF-8); its Windows path.
  std::string writePackage(const std::string& name, const std::string& version, const std::string& templateText,
                           const std::string& productName = "P") const {
    EXPECT_TRUE(rvInstaller::writePackage(
        osPath(name), {{"ProductCode", kSetupTestProductCode}, {"ProductVersion", version}, {"ProductName", productName}},
        {{PID_TEMPLATE, templateText}}));
    return windowsPath(name);
  }
  static constexpr const char* kSetupTestProductCode = "{0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}";

  std::string m_folder;

 private:
  static void freshRun() {
    g_SetupContext = CSetupContext();
    ResetResourceLanguage();
    ReleaseMailLibrary();
    rvSystem::showAll();
    rvInstaller::reset();
    rvMailClient::reset();
    rvMessageBoxes::reset();
    rvClock::reset();
  }
  std::map<std::string, std::pair<bool, std::string>> m_environment;
};
