// The built setup program's runs and their exit codes: refusals and stops, another running instance, the
// user's cancel and answers, failures, restarts, and installations that reach the product store.
#include "SetupMain.h"
#include "SetupProgramFixture.h"

namespace {

class SetupExitCodes : public SetupProgram {
protected:
  void SetUp() override {
    SetupProgram::SetUp();
    writeProductPackage("p.msi", "2.0");
  }
  static constexpr const char* kIni = "[Main]\r\nMsiPath=p.msi\r\nAdminNeed=0\r\n";
  // A post-requisite whose command ends with 3010: a restart is needed after a first installation.
  void postrequisiteNeedingRestart() {
    writeScript("after.exe", "echo 3010 > \"$RV_EXIT_CODE_FILE\"; exit 194");
    writeSetupIni(std::string(kIni) + "[PostReq0]\r\nName=After\r\nInstPath=#Root#\\after.exe\r\n");
  }
};

TEST_F(SetupExitCodes, StopsBeforeTheInstallationAreShownAsTheirLevelAllows) {
  struct Case {
    const char* what;
    std::string ini;
    std::string arguments;
    const char* text;  // the message
    bool shown;        // as a box
  };
  setRegistryNumber(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Policies\\System", u"EnableLUA",
                    1);
  const Case cases[] = {
      {"usage", kIni, "/passive", "Usage:\n   setup.exe /option", true},
      {"usage, quiet", kIni, "/I /quiet", "Usage:", true},
      {"missing package", "[Main]\r\nMsiPath=none.msi\r\nAdminNeed=0\r\n", "/i /quiet",
       "Can't read installation property from file:", true},
      {"patch typed Install", "[Main]\r\nMsiPath=p.msp\r\nMsiPatch=1\r\nMsiType=Install\r\nAdminNeed=0\r\n", "/i",
       "The setup was authored with an incorrect operation type 'Install' and cannot continue.", true},
      {"no administrator, quiet", "[Main]\r\nMsiPath=p.msi\r\n", "/i /quiet", "Admin priviledges are required.", false},
      {"x86 only, quiet", std::string(kIni) + "Os32Need=1\r\n", "/i /quiet",
       "This installation package is not supported by this processor type.", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeSetupIni(c.ini);
    std::filesystem::remove(osPath("setup.log"));
    const Run run = runSetup(c.arguments + " " + logSwitch());
    EXPECT_EQ(run.code, DWORD(kSetupExitStopped));
    EXPECT_EQ(holds(run.shown, c.text), c.shown) << run.shown;
    if (!c.shown) { EXPECT_TRUE(holds(log(), c.text)) << log(); }
    EXPECT_EQ(installedVersion(), "");
  }
}

TEST_F(SetupExitCodes, AnOldWindowsOrA32BitOffice2010StopsTheRun) {
  writeSetupIni(std::string(kIni) + "CheckMSO=1\r\n");
  // Office 2010 of a 32-bit program, as a 32-bit program sees it on 64-bit Windows.
  setRegistryText(HKEY_LOCAL_MACHINE, u"SOFTWARE\\WOW6432Node\\Microsoft\\Office\\14.0\\Common\\InstallRoot", u"Path",
                  u"C:\\Program Files (x86)\\Microsoft Office\\Office14\\");
  setRegistryText(HKEY_LOCAL_MACHINE, u"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment",
                  u"PROCESSOR_ARCHITECTURE", u"AMD64");
  Run run = runSetup("/i " + logSwitch());
  EXPECT_EQ(run.code, DWORD(kSetupExitStopped));
  EXPECT_TRUE(holds(run.shown, "Found \"MS Office 2010 x32\" or its components.")) << run.shown;
  EXPECT_TRUE(holds(run.shown, "set the \"P x64\""));
  // A 32-bit Windows has no 64-bit Office to prefer.
  setRegistryText(HKEY_LOCAL_MACHINE, u"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment",
                  u"PROCESSOR_ARCHITECTURE", u"x86");
  EXPECT_EQ(runSetup("/i /quiet").code, DWORD(kSetupExitDone));
  rvInstaller::removeProduct(kSetupTestProductCode);
  setRegistryText(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", u"CurrentVersion", u"4.0");
  run = runSetup("/i /quiet " + logSwitch());
  EXPECT_EQ(run.code, DWORD(kSetupExitStopped));
  EXPECT_TRUE(holds(log(), "P (2.0) doesn't support this Windows version.")) << log();
  EXPECT_EQ(installedVersion(), "");
}

TEST_F(SetupExitCodes, AnX64PackageOnX86WindowsIsShownEvenQuietly) {
  writeSetupIni(kIni);
  writeProductPackage("p.msi", "2.0", "x64;1033");
  setRegistryText(HKEY_LOCAL_MACHINE, u"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment",
                  u"PROCESSOR_ARCHITECTURE", u"x86");
  const Run run = runSetup("/i /quiet");
  EXPECT_EQ(run.code, DWORD(kSetupExitStopped));
  EXPECT_TRUE(
      holds(run.shown, "Installation Error: This installation package is not supported by this processor type."));
}

TEST_F(SetupExitCodes, ASecondRunEndsAtOnceAndSilently) {
  // The first run waits in a prerequisite's condition program until the test lets it go on.
  writeScript("wait.exe", "touch \"$0.started\"; while [ ! -e \"$0.go\" ]; do sleep 0.05; done; exit 1");
  writeSetupIni(std::string(kIni) +
                "[PreReq0]\r\nName=Wait\r\nInstPath=#Root#\\wait.exe\r\nRunExeCond=#Root#\\wait.exe\r\n");
  std::string line = "\"" + windowsPath("setup.exe") + "\" /i /quiet";
  STARTUPINFOA startup{sizeof startup};
  PROCESS_INFORMATION first{};
  ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &first));
  while (!std::filesystem::exists(osPath("wait.exe.started")) &&
         WaitForSingleObject(first.hProcess, 10) == WAIT_TIMEOUT)
    continue;
  const Run second = runSetup("/i " + logSwitch());
  EXPECT_EQ(second.code, DWORD(kSetupExitStopped));
  EXPECT_EQ(second.shown, "");
  EXPECT_FALSE(holds(log(), "Calling MsiInstallProduct"));
  writeBytes(osPath("wait.exe.go"), "");
  WaitForSingleObject(first.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(first.hProcess, &code);
  EXPECT_EQ(code, DWORD(kSetupExitDone));
  CloseHandle(first.hProcess);
  CloseHandle(first.hThread);
  EXPECT_EQ(installedVersion(), "2.0");
}

TEST_F(SetupExitCodes, AMsiPathInAFolderRunsAndInstalls) {
  std::filesystem::create_directories(osPath("sub"));
  writeProductPackage("sub/p.msi", "2.0");
  writeSetupIni("[Main]\r\nMsiPath=sub\\p.msi\r\nAdminNeed=0\r\n");
  const Run run = runSetup("/i /quiet " + logSwitch());
  EXPECT_EQ(run.code, DWORD(kSetupExitDone));
  EXPECT_TRUE(holds(log(), "Setup complete")) << log();
  EXPECT_EQ(installedVersion(), "2.0");
}

TEST_F(SetupExitCodes, TheUsersCancelInTheInstallerEndsWith1602) {
  writeSetupIni(kIni);
  const Run run = runSetup("/i " + logSwitch(), {{"RV_MSI_USER_ACTION", "cancel"}});
  EXPECT_EQ(run.code, DWORD(kSetupExitCancelled));
  EXPECT_TRUE(holds(log(), "Installation canceled")) << log();
  EXPECT_EQ(installedVersion(), "");
}

TEST_F(SetupExitCodes, ANewerInstalledVersionIsRefusedWithoutAnInstallerCall) {
  writeSetupIni(kIni);
  installProduct("3.0");
  const Run run = runSetup("/i " + logSwitch());
  EXPECT_EQ(run.code, DWORD(kSetupExitStopped));
  EXPECT_TRUE(holds(run.shown, "Installation Error: Newer version of this product is already installed.")) << run.shown;
  EXPECT_FALSE(holds(log(), "Calling MsiInstallProduct"));
  EXPECT_TRUE(holds(log(), "BSInstall() failed. Error(3000)")) << log();
  EXPECT_EQ(installedVersion(), "3.0");
}

TEST_F(SetupExitCodes, AFailedInstallationQuietlyOnlyLogsTheMailQuestion) {
  ASSERT_TRUE(rvInstaller::writePackage(osPath("p.msi"), {{"ProductName", "P"}, {"ProductVersion", "2.0"}},
                                        {{PID_TEMPLATE, "Intel;1049"}}));
  writeSetupIni(std::string(kIni) + "SendErrorLogTo=support@example.org\r\n");
  const Run run = runSetup("/i /quiet " + logSwitch());
  EXPECT_EQ(run.code, DWORD(kSetupExitStopped));
  EXPECT_EQ(run.shown, "");
  EXPECT_TRUE(holds(log(), "An irrecoverable internal error occured.")) << log();
  EXPECT_TRUE(holds(log(), "BSInstall() failed. Error(1620)")) << log();
  EXPECT_TRUE(holds(log(), "Do you want to send the log file:"));
  EXPECT_TRUE(rvMailClient::mails().empty());
}

TEST_F(SetupExitCodes, APostrequisiteNeedingARestartRestartsUnattended) {
  postrequisiteNeedingRestart();
  const Run run = runSetup("/i /passive " + logSwitch());
  EXPECT_EQ(run.code, DWORD(kSetupExitDone));
  EXPECT_TRUE(holds(log(), "Install the component 'After'."));
  EXPECT_TRUE(holds(log(), "Auto-reboot in passive mode")) << log();
  const auto restarts = rvSystem::restarts();
  ASSERT_EQ(restarts.size(), 1u);
  EXPECT_EQ(restarts[0].flags, 2u);
  EXPECT_EQ(restarts[0].reason, 2214854658u);
}

TEST_F(SetupExitCodes, ARestartTheUserDeclinesIsStillNeeded) {
  postrequisiteNeedingRestart();
  const Run run = runSetup("/i " + logSwitch(), {{"RV_MESSAGEBOX_ANSWERS", "no"}});
  EXPECT_EQ(run.code, DWORD(kSetupExitRestartNeeded));
  EXPECT_TRUE(holds(run.shown, "You must restart your system for the configuration changes to take effect."))
      << run.shown;
  EXPECT_TRUE(rvSystem::restarts().empty());
  EXPECT_EQ(installedVersion(), "2.0");
}

// The installer's own success that needs a restart is a success: the restart follows.
TEST_F(SetupExitCodes, AnInstallationThatNeedsARestartIsASuccess) {
  writeProductPackage("p.msi", "2.0", "Intel;1049", {{"REBOOT", "Force"}});
  writeSetupIni(kIni);
  const Run run = runSetup("/i /quiet " + logSwitch());
  EXPECT_EQ(run.code, DWORD(kSetupExitDone));
  EXPECT_FALSE(holds(log(), "BSInstall() failed")) << log();
  EXPECT_EQ(rvSystem::restarts().size(), 1u);
  EXPECT_EQ(installedVersion(), "2.0");
}

TEST_F(SetupExitCodes, TheUpgradeQuestionDeclinedEndsWith1602) {
  writeSetupIni(kIni);
  installProduct("1.0");
  const Run run = runSetup("/i " + logSwitch(), {{"RV_MESSAGEBOX_ANSWERS", "no"}});
  EXPECT_EQ(run.code, DWORD(kSetupExitCancelled));
  EXPECT_TRUE(holds(run.shown, "Older version of this product is already installed. Do you want to upgrade it?"));
  EXPECT_EQ(installedVersion(), "1.0");
}

TEST_F(SetupExitCodes, AStoppedPrerequisiteStepEndsWith3) {
  writeScript("runtime.exe", "exit 0");
  writeSetupIni(std::string(kIni) + "[PreReq0]\r\nName=Runtime\r\nInstPath=#Root#\\runtime.exe\r\nAdminNeed=0\r\n" +
                "RegPath=HKEY_CURRENT_USER\\Software\\Runtime\\Installed\r\nRegCond=DWORD=1\r\n");
  // The prerequisite dialog of a first installation, left with Cancel.
  Run run = runSetup("/i " + logSwitch(), {{"RV_UI_STEPS", "command:2"}});
  EXPECT_EQ(run.code, DWORD(kSetupExitStopped));
  EXPECT_TRUE(holds(log(), "CRegComparer.GetRegValue(0x80000001, 'Software\\Runtime', 'Installed') failed.")) << log();
  EXPECT_FALSE(holds(log(), "Calling MsiInstallProduct"));
  EXPECT_EQ(installedVersion(), "");
  // The same for an upgrade, after the upgrade question.
  installProduct("1.0");
  run = runSetup("/i " + logSwitch(), {{"RV_MESSAGEBOX_ANSWERS", "yes"}, {"RV_UI_STEPS", "command:2"}});
  EXPECT_EQ(run.code, DWORD(kSetupExitStopped));
  EXPECT_TRUE(holds(run.shown, "Do you want to upgrade it? -> 6")) << run.shown;
  EXPECT_FALSE(holds(log(), "Calling MsiInstallProduct"));
  EXPECT_EQ(installedVersion(), "1.0");
}

TEST_F(SetupExitCodes, AFirstInstallationWithItsPrerequisiteDialogInstallsBoth) {
  writeScript("runtime.exe", "echo installed > \"$0.done\"; exit 0");
  writeScript("check.exe", "[ -e \"$(dirname \"$0\")/runtime.exe.done\" ] && exit 1; exit 0");
  writeSetupIni(std::string(kIni) + "[PreReq0]\r\nName=Runtime\r\nInstPath=#Root#\\runtime.exe\r\nAdminNeed=0\r\n" +
                "RunExeCond=#Root#\\check.exe\r\n");
  const Run run = runSetup("/i " + logSwitch(), {{"RV_UI_STEPS", "command:1"}});
  EXPECT_EQ(run.code, DWORD(kSetupExitDone)) << run.shown;
  EXPECT_TRUE(std::filesystem::exists(osPath("runtime.exe.done")));
  EXPECT_TRUE(holds(log(), "MsiInstall(\"" + windowsPath("runtime.exe") + "\") return code 0")) << log();
  EXPECT_EQ(installedVersion(), "2.0");
}

}  // namespace
