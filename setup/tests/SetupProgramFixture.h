#pragma once
// The built setup program run as a process of its own in the test's folder, as it lies beside its package:
// setup.exe with setup.ini, packages, transforms and prerequisite scripts; the user's answers scripted
// through the environment; the exit code, what it showed (its message boxes on standard error), its log
// and the machine's product store looked at afterwards.
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>

#include "SetupTestFixture.h"
#include "rvfamily.h"
#include "rvsystem.h"

class SetupProgram : public SetupRun {
protected:
  void SetUp() override {
    SetupRun::SetUp();
    const std::string built =
        rv::osPath(rv::fromCp1251(GetModuleFolder(0, true))) + "setup" + rv::toUtf8(rv::familySuffix());
    ASSERT_TRUE(std::filesystem::exists(built));
    std::filesystem::copy_file(built, osPath("setup.exe"));
    ::chmod(osPath("setup.exe").c_str(), 0755);
  }

  struct Run {
    DWORD code = 0xFFFFFFFF;
    std::string shown;  // standard error: one "[message box] caption: text -> answer" per box
  };
  // Runs setup.exe with the arguments; `environment` adds or replaces variables of the child alone
  // (RV_MESSAGEBOX_ANSWERS, RV_UI_STEPS, RV_MSI_USER_ACTION ...). The current folder is the test's folder.
  Run runSetup(const std::string& arguments, const std::map<std::string, std::string>& environment = {}) {
    std::map<std::string, std::string> variables;
    for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
      const std::string entry = *e;
      const size_t equal = entry.find('=');
      if (equal != std::string::npos) variables[entry.substr(0, equal)] = entry.substr(equal + 1);
    }
    for (const auto& [name, value] : environment) variables[name] = value;
    std::string block;
    for (const auto& [name, value] : variables) block += name + "=" + value + '\0';
    block += '\0';
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    Run run;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return run;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    std::string line = "\"" + windowsPath("setup.exe") + "\"" + (arguments.empty() ? "" : " " + arguments);
    PROCESS_INFORMATION process{};
    const std::string folder = windowsPath("");
    const BOOL started = CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, block.data(), folder.c_str(),
                                        &startup, &process);
    CloseHandle(writeEnd);
    if (started) {
      char buffer[4096];
      DWORD got = 0;
      while (ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr)) run.shown.append(buffer, got);
      WaitForSingleObject(process.hProcess, INFINITE);
      GetExitCodeProcess(process.hProcess, &run.code);
      CloseHandle(process.hProcess);
      CloseHandle(process.hThread);
    }
    CloseHandle(readEnd);
    return run;
  }

  // setup.ini beside setup.exe (ANSI code page).
  void writeSetupIni(const std::string& text) { writeBytes(osPath("setup.ini"), text); }
  // A package of the test product in the test's folder.
  void writeProductPackage(const std::string& name, const std::string& version,
                           const std::string& templateText = "Intel;1049",
                           const std::map<std::string, std::string>& more = {}) {
    std::map<std::string, std::string> properties{
        {"ProductCode", kSetupTestProductCode}, {"ProductVersion", version}, {"ProductName", "P"}};
    properties.insert(more.begin(), more.end());
    ASSERT_TRUE(rvInstaller::writePackage(osPath(name), properties, {{PID_TEMPLATE, templateText}}));
  }
  // An executable script in the test's folder.
  void writeScript(const std::string& name, const std::string& body) {
    writeBytes(osPath(name), "#!/bin/sh\n" + body + "\n");
    ::chmod(osPath(name).c_str(), 0755);
  }
  // The product as the machine's store holds it; its version, empty when it is not installed.
  static std::string installedVersion() {
    rvInstaller::Product product;
    return rvInstaller::findProduct(kSetupTestProductCode, product) ? product.version : std::string();
  }
  static void installProduct(const std::string& version) {
    rvInstaller::Product product;
    product.code = kSetupTestProductCode;
    product.name = "P";
    product.version = version;
    ASSERT_TRUE(rvInstaller::putProduct(product));
  }
  // The log named on the command line ("/log " + logSwitch() at its end).
  std::string logSwitch() const { return "/log " + windowsPath("setup.log"); }
  std::string log() const { return logText(osPath("setup.log")); }
  static bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};
