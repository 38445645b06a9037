// The run of the setup program up to its operation: the package's properties, the platform check, the
// log and its UI level, the usage box; and the program itself.
#include <sys/wait.h>

#include <cstdio>

#include "SetupMain.h"
#include "SetupTestFixture.h"
#include "rvfamily.h"

namespace {

class SetupMainRun : public SetupRun {
protected:
  void SetUp() override {
    SetupRun::SetUp();
    setClock(2024, 1, 2, 3, 4, 5);
  }
  // A package beside the program can only be named by a path from the program's folder.
  std::string packageFromProgram(const std::string& osPackage) const {
    std::string relative =
        std::filesystem::relative(osPackage, rv::osPath(rv::fromCp1251(GetModuleFolder(0, false)))).string();
    for (char& c : relative)
      if (c == '/') c = '\\';
    return relative;
  }
  std::string defaultLog() const { return osPath("temp/P Setup (2024.01.02 03.04).log"); }
};

TEST_F(SetupMainRun, APackageThatCannotBeReadStopsTheRunAtEveryLevelBeforeAnyLog) {
  writeIni("[Main]\r\nMsiPath=none.msi\r\n");
  EXPECT_EQ(SetupMain("/i /quiet"), kSetupExitStopped);
  const auto boxes = rvMessageBoxes::records();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(rv::toCp1251(boxes[0].text),
            "Can't read installation property from file:\n'" + GetModuleFolder(0, true) + "none.msi'.");
  EXPECT_EQ(boxes[0].caption, u"Installation Error");
  EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_OK | MB_ICONERROR));
  EXPECT_EQ(g_SetupContext.logPath, "");
  EXPECT_TRUE(std::filesystem::is_empty(osPath("temp")));
}

// Without a configuration, or with one that names no package, the box names the configuration file that
// was read (setup.ini beside the program), not the program's folder.
TEST_F(SetupMainRun, APackageNotNamedIsSaidOfTheConfigurationFile) {
  const std::string configuration =
      rv::toCp1251(rv::windowsPath(std::filesystem::read_symlink("/proc/self/exe").string())) + ".ini";
  for (const char* ini : {"", "[Main]\r\nAdminNeed=0\r\n", "[Main]\r\nMsiPath=\r\n"}) {
    SCOPED_TRACE(*ini == 0 ? "no configuration" : ini);
    g_SetupContext = CSetupContext();
    rvMessageBoxes::clearRecords();
    if (*ini != 0) writeIni(ini);
    EXPECT_EQ(SetupMain("/i /quiet"), kSetupExitStopped);
    const auto boxes = rvMessageBoxes::records();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(rv::toCp1251(boxes[0].text), "Can't read installation property from file:\n'" + configuration + "'.");
    std::error_code ec;
    std::filesystem::remove(iniOsPath(), ec);
  }
}

TEST_F(SetupMainRun, AnX64PackageOnX86WindowsStopsTheRunAtEveryLevel) {
  writeIni("[Main]\r\nMsiPath=" + packageFromProgram(osPath("p.msi")) + "\r\n");
  writePackage("p.msi", "1.0", "x64;1033");
  setRegistryText(HKEY_LOCAL_MACHINE, u"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment",
                  u"PROCESSOR_ARCHITECTURE", u"x86");
  EXPECT_EQ(SetupMain("/i /quiet"), kSetupExitStopped);
  const auto boxes = rvMessageBoxes::records();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, u"This installation package is not supported by this processor type.");
}

TEST_F(SetupMainRun, TheLogGetsItsDefaultNameAndTheLevelAndTheUsageBoxIsShownAtEveryLevel) {
  writeIni("[Main]\r\nMsiPath=" + packageFromProgram(osPath("p.msi")) + "\r\n");
  writePackage("p.msi", "1.0", "x64;1033");
  EXPECT_EQ(SetupMain("/passive"), kSetupExitStopped);
  EXPECT_EQ(g_SetupContext.logPath, windowsPath("temp/P Setup (2024.01.02 03.04).log"));
  EXPECT_EQ(g_SetupContext.productName, "P");
  EXPECT_EQ(logText(defaultLog()), "Setup.exe [2024.01.02 03:04:05]: UILevel is set to 5\r\n");
  const auto boxes = rvMessageBoxes::records();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, u"Usage Info");
  EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
  // With a log switch the log is where it says, and the usage box comes at every level.
  rvMessageBoxes::clearRecords();
  g_SetupContext = CSetupContext();
  EXPECT_EQ(SetupMain(("/x /quiet /log " + windowsPath("my log.txt")).c_str()), kSetupExitStopped);
  EXPECT_EQ(logText(osPath("my log.txt")), "Setup.exe [2024.01.02 03:04:05]: UILevel is set to 2\r\n");
  EXPECT_EQ(rvMessageBoxes::records().size(), 1u);
}

TEST_F(SetupMainRun, APatchTakesItsNameFromTheConfiguration) {
  writeIni(rv::toCp1251(u"[Main]\r\nMsiPatch=1\r\nMsiPath=p.msp\r\nName=Дорога\r\nAdminNeed=0\r\n"));
  EXPECT_EQ(SetupMain("/i"), kSetupExitStopped);
  EXPECT_EQ(g_SetupContext.logPath, windowsPath("temp") + rv::toCp1251(u"\\Дорога Setup (2024.01.02 03.04).log"));
  // The patch file itself is missing.
  const auto boxes = rvMessageBoxes::records();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(rv::toCp1251(boxes[0].text), "Setup was unable to find the file\n'" + GetModuleFolder(0, true) + "p.msp'.");
}

// The program turns its arguments into the command line and shows its boxes on standard error.
TEST_F(SetupMainRun, TheProgramRunsAndEndsWithItsExitCode) {
  const std::string program =
      rv::osPath(rv::fromCp1251(GetModuleFolder(0, true))) + "setup" + rv::toUtf8(rv::familySuffix());
  ASSERT_TRUE(std::filesystem::exists(program));
  const std::string command = "'" + program + "' /x 'A=c d' 2>'" + osPath("err.txt") + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), kSetupExitStopped);
  EXPECT_NE(readBytes(osPath("err.txt")).find("[message box] Installation Error: Can't read installation property"),
            std::string::npos);
}

}  // namespace
