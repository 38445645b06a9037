#pragma once
// A fresh machine for each test of the setup program and of its stand-in Windows (platform/setup): its own
// registry, temporary folder and mail outbox, no library hidden, no privilege enabled, the installer, the
// mail client, the message boxes and the clock as new.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "rvclock.h"
#include "rvinstaller.h"
#include "rvmailclient.h"
#include "rvmessagebox.h"
#include "rvregistry.h"
#include "rvsystem.h"
#include "rvtext.h"

class RvSetupMachine : public ::testing::Test {
public:
  static std::string readBytes(const std::string& os) {
    std::ifstream in(os, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static void writeBytes(const std::string& os, const std::string& bytes) {
    std::ofstream(os, std::ios::binary | std::ios::trunc) << bytes;
  }
  // Sets a value of the registry, creating its key.
  static void setRegistryText(HKEY root, const char16_t* path, const char16_t* name, const std::u16string& value) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(root, path, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr), ERROR_SUCCESS);
    RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(char16_t)));
    RegCloseKey(key);
  }
  static void setRegistryNumber(HKEY root, const char16_t* path, const char16_t* name, DWORD value) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(root, path, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr), ERROR_SUCCESS);
    RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
  }

protected:
  void SetUp() override {
    char dir[] = "/tmp/rvsetupXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    m_folder = dir;
    keepEnvironment("RV_REGISTRY_ROOT", m_folder + "/registry");
    keepEnvironment("TMPDIR", m_folder + "/temp");
    keepEnvironment("RV_MAIL_OUTBOX", m_folder + "/outbox");
    std::filesystem::create_directories(m_folder + "/temp");
    rvRegistry::reload();
    resetMachine();
  }
  void TearDown() override {
    resetMachine();
    for (const auto& [name, value] : m_environment) {
      if (value.first) setenv(name.c_str(), value.second.c_str(), 1);
      else unsetenv(name.c_str());
    }
    rvRegistry::reload();
    std::error_code ec;
    std::filesystem::remove_all(m_folder, ec);
  }
  // Sets an environment variable for the test; the old value comes back after it.
  void keepEnvironment(const std::string& name, const std::string& value) {
    if (!m_environment.count(name)) {
      const char* old = std::getenv(name.c_str());
      m_environment[name] = {old != nullptr, old ? old : ""};
    }
    setenv(name.c_str(), value.c_str(), 1);
  }
  void clearEnvironment(const std::string& name) {
    keepEnvironment(name, "");
    unsetenv(name.c_str());
  }
  // A path in the test's folder: as an OS path, and as the Windows path (ANSI) the narrow calls take.
  std::string osPath(const std::string& name) const { return m_folder + "/" + name; }
  std::string windowsPath(const std::string& name) const { return rv::toCp1251(rv::windowsPath(osPath(name))); }
  std::string m_folder;

private:
  static void resetMachine() {
    rvSystem::showAll();
    rvSystem::resetPrivileges();
    rvInstaller::reset();
    rvMailClient::reset();
    rvMessageBoxes::reset();
    rvClock::reset();
  }
  std::map<std::string, std::pair<bool, std::string>> m_environment;
};
