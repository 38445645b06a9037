// One entry's command: its command line, its start as a process or through the runas verb, and the
// message of each failure.
#include <sys/stat.h>

#include "PrereqInstall.h"
#include "SetupTestFixture.h"
#include "shellapi.h"

namespace {

// Runs prerequisite commands through shell scripts that stand in for installers, then checks the
// result code, the message and the log of each start. A test makes a script, hands its command
// line to RunElevated, MsiInstall or InstallPrereq, and reads back setup.log, the recorded shell
// calls and the message boxes. The tests share g_SetupContext and the list of shell calls, so
// SetUp clears the calls and sets the level and log path before each test.
class PrereqCommands : public SetupRun {
protected:
  void SetUp() override {
    SetupRun::SetUp();
    rvClearShellCalls();
    // At this level a failure goes to the log without opening a box. The table test relies on it
    // and raises the level itself when it wants to see the box.
    g_SetupContext.uiLevel = kUILevelNone;
    g_SetupContext.logPath = windowsPath("setup.log");
  }
  std::string script(const std::string& name, const std::string& body) const {
    // The file is started by the host system, so it needs both the interpreter line and the
    // execute mode set below; the .exe ending matters only to the code under test. It is written
    // by its host path, while callers get the Windows form of the same path.
    writeBytes(osPath(name), "#!/bin/sh\n" + body + "\n");
    ::chmod(osPath(name).c_str(), 0755);
    return windowsPath(name);
  }
  std::string log() const { return logText(osPath("setup.log")); }
  static bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(PrereqCommands, ElevatedCommandsAreSplitIntoProgramAndParameters) {
  const std::string program = script("runtime.exe", "exit 0");
  std::string system = rvSystem::systemFolder();
  // The quote after the program name ends the program. Everything behind it, inner quotes
  // included, must arrive as parameters unchanged: /s /v"/qn".
  EXPECT_EQ(RunElevated("\"" + program + "\" /s /v\"/qn\""), 0u);
  // msiexec is the system's own; a package it cannot open is its result.
  EXPECT_EQ(RunElevated("MsiExec.exe /i " + windowsPath("none.msi") + " /qn"),
            DWORD(ERROR_INSTALL_PACKAGE_OPEN_FAILED));
  const auto& calls = rvShellCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].verb, u"runas");
  EXPECT_EQ(calls[0].file, rv::fromCp1251(program));
  EXPECT_EQ(calls[0].parameters, u"/s /v\"/qn\"");
  EXPECT_EQ(calls[1].file, rv::fromCp1251(system + "MsiExec.exe"));
  EXPECT_EQ(calls[1].parameters, rv::fromCp1251("/i " + windowsPath("none.msi") + " /qn"));
  // What cannot be split is not run.
  for (const char* line : {"C:\\p\\x.exe /s", "msiexec", "\"C:\\p\\x.exe /s", "x.exe"})
    EXPECT_EQ(RunElevated(line), DWORD(ERROR_BAD_ARGUMENTS)) << line;
  // The count is still 2, so an unquoted path, msiexec with nothing after it, a quote that is
  // never closed and a bare file name were all refused before the shell was asked.
  EXPECT_EQ(rvShellCalls().size(), 2u);
}

TEST_F(PrereqCommands, AnElevatedMsiexecInstallsItsPackage) {
  // The package name has a space, so the command works only if the quotes around the path survive
  // the split into program and parameters.
  ASSERT_TRUE(rvInstaller::writePackage(osPath("runtime package.msi"),
                                        {{"ProductCode", kSetupTestProductCode}, {"ProductVersion", "1.0"}}, {}));
  CPrereqItem item;
  item.name = "Runtime";
  item.runAs = 1;
  item.instPath = windowsPath("runtime package.msi");
  // #InstPath# is replaced by instPath inside the quotes of this template; the log line checked
  // below shows the expanded command.
  item.instParams = "msiexec /i \"#InstPath#\" /qn";
  std::string message;
  EXPECT_EQ(InstallPrereq(item, message), 0u);
  rvInstaller::Product product;
  // A zero result alone could come from a command that did nothing, so the product itself is
  // looked up.
  EXPECT_TRUE(rvInstaller::findProduct(kSetupTestProductCode, product));
  EXPECT_TRUE(holds(log(), "MsiInstall(msiexec /i \"" + windowsPath("runtime package.msi") + "\" /qn) return code 0"));
}

TEST_F(PrereqCommands, EachFailureHasItsMessageAndLogLines) {
  const std::string failing = script("failing.exe", "exit 1603");
  // A process exit status keeps only eight bits: 3010 & 0xFF is 194. The script therefore leaves
  // the full code in the file named by RV_EXIT_CODE_FILE, and both starts must report 3010, not
  // 194.
  const std::string restart = script("restart.exe", "echo 3010 > \"$RV_EXIT_CODE_FILE\"; exit 194");
  struct Case {
    int elevated;
    std::string line;
    DWORD code;
    std::string message;
    // An empty text means that no further log line is checked; the return code line is expected in
    // every case.
    std::string logged;
  };
  // A required restart is not a failure, so its message stays empty. A missing file has its own
  // wording, the other failures share one. The failing script writes no code file, so its 1603
  // arrives as 1603 - 6 * 256 = 67.
  const Case cases[] = {
      {0, "\"" + restart + "\"", ERROR_SUCCESS_REBOOT_REQUIRED, "", ""},
      {1, "\"" + restart + "\" /q", ERROR_SUCCESS_REBOOT_REQUIRED, "", ""},
      {0, "\"" + failing + "\"", 1603 & 0xFF, "Setup was unable to install\n'\"" + failing + "\"'.",
       "failed. Error(67)"},
      {1, "C:\\p\\x.exe /s", ERROR_BAD_ARGUMENTS, "Setup was unable to install\n'C:\\p\\x.exe /s'.",
       "MsiInstall('C:\\p\\x.exe /s') failed. Error(160)'One or more arguments are not correct.'."},
      {0, "\"" + windowsPath("missing.exe") + "\"", ERROR_FILE_NOT_FOUND,
       "Setup was unable to find the file\n'\"" + windowsPath("missing.exe") + "\"'.",
       "Function ::CreateProcess(\"" + windowsPath("missing.exe") + "\") failed. Error=2."},
      {1, "\"" + windowsPath("missing.exe") + "\" /q", ERROR_FILE_NOT_FOUND,
       "Setup was unable to find the file\n'\"" + windowsPath("missing.exe") + "\" /q'.",
       "Function ::ShellExecuteEx('" + windowsPath("missing.exe") + "' '/q') failed. Error=2."},
  };
  for (const Case& c : cases) {
    // Log entries are appended, so without this a line of an earlier case could satisfy the checks
    // of a later one.
    std::filesystem::remove(osPath("setup.log"));
    std::string message;
    EXPECT_EQ(MsiInstall(c.elevated, c.line, message), c.code) << c.line;
    EXPECT_EQ(message, c.message) << c.line;
    const std::string text = log();
    EXPECT_TRUE(holds(text, "MsiInstall(" + c.line + ") return code " + std::to_string(int(c.code)))) << text;
    if (!c.logged.empty()) { EXPECT_TRUE(holds(text, c.logged)) << text; }
  }
  // A failed elevated start is logged with its text and shown only to a user who is there, never as a bare code.
  EXPECT_TRUE(rvMessageBoxes::records().empty());
  // The log is removed at the start of a case, not at its end, so it still holds the last row, the
  // elevated start of the missing file.
  EXPECT_TRUE(holds(log(), "Error(2)'The system cannot find the file specified.'.\r\n"));
  g_SetupContext.uiLevel = kUILevelFull;
  std::string message;
  RunElevated("\"" + windowsPath("missing.exe") + "\"");
  const auto boxes = rvMessageBoxes::records();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, u"Error(2)'The system cannot find the file specified.'.");
  EXPECT_EQ(boxes[0].caption, u"Installation Error");
}

TEST_F(PrereqCommands, TheCommandLineTakesTheFolderVariablesOrTheQuotedFile) {
  // The script writes each argument followed by a bar into args.txt beside itself. With no
  // arguments printf still applies its format once, which is why the first run leaves a single
  // bar.
  const std::string echo = script("echo.exe", "printf '%s|' \"$@\" > \"$(dirname \"$0\")/args.txt\"");
  CPrereqItem item;
  item.name = "Runtime";
  item.instPath = echo;
  std::string message;
  EXPECT_EQ(InstallPrereq(item, message), 0u);
  EXPECT_EQ(readBytes(osPath("args.txt")), "|");
  // The two variables differ at their ends: #Root# gives the folder without a final backslash,
  // #Temp# gives it with one, so #Temp#log.txt becomes temp\log.txt.
  item.instParams = "\"#InstPath#\" /root=#Root# /temp=#Temp#log.txt";
  EXPECT_EQ(InstallPrereq(item, message), 0u);
  EXPECT_EQ(readBytes(osPath("args.txt")),
            "/root=" + GetModuleFolder(0, false) + "|/temp=" + windowsPath("temp") + "\\log.txt|");
  const std::string text = log();
  EXPECT_TRUE(holds(text, "Install the component 'Runtime'.\r\n"));
  EXPECT_TRUE(holds(text, "MsiInstall(\"" + echo + "\") return code 0\r\n"));
}

}  // namespace
