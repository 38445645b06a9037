// Processes: Windows command lines split for the program, the search of programs, exit codes of 32 bits,
// pipes read while a program writes, waits that also wake for messages, and the shell's start of a file.
#include <sys/stat.h>

#include <string>

#include "rvsetupmachine.h"
#include "shellapi.h"
#include "winansi.h"

namespace {

class Processes : public RvSetupMachine {
protected:
  // An executable script in the test's folder; its Windows path.
  std::string script(const std::string& name, const std::string& body) {
    writeBytes(osPath(name), "#!/bin/sh\n" + body + "\n");
    ::chmod(osPath(name).c_str(), 0755);
    return windowsPath(name);
  }
  // Runs the command line; the exit code and what the program wrote to its standard output.
  DWORD run(std::string line, std::string* output = nullptr, LPVOID environment = nullptr) {
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    EXPECT_TRUE(CreatePipe(&readEnd, &writeEnd, &inherit, 0));
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    PROCESS_INFORMATION process{};
    const BOOL started =
        CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, environment, nullptr, &startup, &process);
    CloseHandle(writeEnd);
    if (!started) {
      CloseHandle(readEnd);
      return 0xFFFFFFFF;
    }
    char buffer[4096];
    DWORD got = 0;
    std::string text;
    while (ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr)) text.append(buffer, got);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_BROKEN_PIPE));
    CloseHandle(readEnd);
    EXPECT_EQ(WaitForSingleObject(process.hProcess, INFINITE), WAIT_OBJECT_0);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(process.hProcess, &code));
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    if (output != nullptr) *output = text;
    return code;
  }
};

TEST_F(Processes, ArgumentsReachTheProgramAsWindowsSplitsThem) {
  const std::string program = script("args.exe", R"(for a in "$@"; do printf '[%s]' "$a"; done)");
  struct Case {
    const char* arguments;
    const char* seen;
  };
  const Case cases[] = {
      {"a b\tc", "[a][b][c]"},   {R"("a b" c)", "[a b][c]"},   {R"(PROP="x y" /q)", "[PROP=x y][/q]"},
      {R"(a\"b)", R"([a"b])"},   {R"("a\\" b)", R"([a\][b])"}, {R"(a\\b)", R"([a\\b])"},
      {R"("a""b")", R"([a"b])"}, {R"("open)", "[open]"},
  };
  for (const Case& c : cases) {
    std::string output;
    EXPECT_EQ(run("\"" + program + "\" " + c.arguments, &output), 0u) << c.arguments;
    EXPECT_EQ(output, c.seen) << c.arguments;
  }
  // Unquoted, the program's name ends at the first blank.
  std::string output;
  EXPECT_EQ(run(program + " x", &output), 0u);
  EXPECT_EQ(output, "[x]");
}

TEST_F(Processes, ExitCodesKeepTheirThirtyTwoBits) {
  struct Case {
    const char* body;
    DWORD code;
  };
  const Case cases[] = {
      {"exit 5", 5},
      {"echo 3010 > \"$RV_EXIT_CODE_FILE\"; exit 194", 3010},  // 3010 ends with the status 194
      {"echo 3010 > \"$RV_EXIT_CODE_FILE\"; exit 0", 0},       // a code that disagrees with the status
      {"echo 4294967295 > \"$RV_EXIT_CODE_FILE\"; exit 255", 0xFFFFFFFF},
      {"kill -SEGV $$", 0xC0000005},
      {"kill -TERM $$", 0xC000013A},
  };
  for (const Case& c : cases) EXPECT_EQ(run("\"" + script("code.exe", c.body) + "\""), c.code) << c.body;
}

TEST_F(Processes, AProgramRunsUntilItEndsOrIsTerminated) {
  std::string line = "\"" + script("wait.exe", "sleep 30") + "\"";
  STARTUPINFOA startup{sizeof startup};
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeProcess(process.hProcess, &code));
  EXPECT_EQ(code, DWORD(STILL_ACTIVE));
  EXPECT_EQ(WaitForSingleObject(process.hThread, 10), WAIT_TIMEOUT);
  EXPECT_TRUE(TerminateProcess(process.hProcess, 77));
  EXPECT_EQ(WaitForSingleObject(process.hThread, INFINITE), WAIT_OBJECT_0);
  EXPECT_TRUE(GetExitCodeProcess(process.hProcess, &code));
  EXPECT_EQ(code, 77u);
  EXPECT_FALSE(TerminateProcess(process.hProcess, 1));
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  EXPECT_EQ(WaitForSingleObject(process.hProcess, 0), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
}

TEST_F(Processes, ProgramsAreFoundAsWindowsFindsThemOrRefused) {
  std::filesystem::create_directories(osPath("tools"));
  writeBytes(osPath("tools/tool.exe"), "#!/bin/sh\nexit 7\n");
  ::chmod(osPath("tools/tool.exe").c_str(), 0755);
  setRegistryText(HKEY_LOCAL_MACHINE, u"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment", u"Path",
                  rv::fromCp1251(windowsPath("none") + ";" + windowsPath("tools")));
  EXPECT_EQ(run("tool /x"), 7u);   // along PATH, with .exe added
  EXPECT_EQ(run("TOOL.EXE"), 7u);  // any case
  EXPECT_EQ(run("\"" + windowsPath("tools/TOOL") + "\""), 7u);
  writeBytes(osPath("text.exe"), "no program\n");
  ::chmod(osPath("text.exe").c_str(), 0755);
  writeBytes(osPath("image.exe"), std::string("MZ") + std::string(200, '\0'));
  ::chmod(osPath("image.exe").c_str(), 0755);
  writeBytes(osPath("plain.sh"), "#!/bin/sh\nexit 0\n");
  struct Case {
    std::string line;
    DWORD error;
  };
  const Case refused[] = {{"missing.exe", ERROR_FILE_NOT_FOUND},
                          {"\"" + windowsPath("tools/missing.exe") + "\"", ERROR_FILE_NOT_FOUND},
                          {"\"" + windowsPath("nofolder/x.exe") + "\"", ERROR_PATH_NOT_FOUND},
                          {"\"" + windowsPath("text.exe") + "\"", ERROR_BAD_EXE_FORMAT},
                          {"\"" + windowsPath("image.exe") + "\"", ERROR_BAD_EXE_FORMAT},
                          {"\"" + windowsPath("plain.sh") + "\"", ERROR_BAD_EXE_FORMAT}};
  for (const Case& c : refused) {
    std::string line = c.line;
    STARTUPINFOA startup{sizeof startup};
    PROCESS_INFORMATION process{};
    EXPECT_FALSE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        << c.line;
    EXPECT_EQ(GetLastError(), c.error) << c.line;
  }
}

TEST_F(Processes, AnEnvironmentBlockReplacesTheEnvironment) {
  const std::string program = script("env.exe", "printf '%s|%s' \"$ONE\" \"$HOME\"");
  const char block[] = "ONE=1\0TWO=2\0";
  std::string output;
  EXPECT_EQ(run("\"" + program + "\"", &output, const_cast<char*>(block)), 0u);
  EXPECT_EQ(output, "1|");
}

TEST_F(Processes, APipeIsReadWhileTheProgramWritesMoreThanItHolds) {
  std::string line = "\"" + script("much.exe", "head -c 300000 /dev/zero | tr '\\0' x; exit 3") + "\"";
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  ASSERT_TRUE(CreatePipe(&readEnd, &writeEnd, nullptr, 0));
  STARTUPINFOA startup{sizeof startup};
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process));
  size_t total = 0;
  char buffer[8192];
  while (WaitForSingleObject(process.hProcess, 5) == WAIT_TIMEOUT) {
    DWORD available = 0, got = 0;
    ASSERT_TRUE(PeekNamedPipe(readEnd, nullptr, 0, nullptr, &available, nullptr));
    if (available > 0 && ReadFile(readEnd, buffer, std::min<DWORD>(available, sizeof buffer), &got, nullptr))
      total += got;
  }
  CloseHandle(writeEnd);
  DWORD got = 0, available = 0;
  while (ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr)) total += got;
  EXPECT_EQ(GetLastError(), DWORD(ERROR_BROKEN_PIPE));
  EXPECT_FALSE(PeekNamedPipe(readEnd, nullptr, 0, nullptr, &available, nullptr));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_BROKEN_PIPE));
  EXPECT_EQ(total, 300000u);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  EXPECT_EQ(code, 3u);
  CloseHandle(readEnd);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
}

TEST_F(Processes, AWaitForAProgramWakesForAMessage) {
  std::string line = "\"" + script("short.exe", "sleep 0.2") + "\"";
  STARTUPINFOA startup{sizeof startup};
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
  HWND window = CreateWindowExW(0, u"Static", u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  PostMessageW(window, WM_USER, 0, 0);
  EXPECT_EQ(MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, INFINITE, QS_ALLINPUT), WAIT_OBJECT_0 + 1);
  // A message that waits does not wake a plain wait, nor a wait for no kind of message.
  EXPECT_EQ(WaitForSingleObject(process.hProcess, 1), WAIT_TIMEOUT);
  MSG message{};
  EXPECT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, INFINITE, QS_ALLINPUT), WAIT_OBJECT_0);
  EXPECT_EQ(MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, 0, QS_ALLINPUT), WAIT_OBJECT_0);
  DestroyWindow(window);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
}

TEST_F(Processes, TheShellStartsProgramsAndOpensOtherFilesInNothing) {
  rvClearShellCalls();
  const std::string program = script("setup-part.exe", "exit 12");
  SHELLEXECUTEINFOA info{};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_NOCLOSEPROCESS;
  info.lpVerb = "runas";
  info.lpFile = program.c_str();
  info.lpParameters = "/s";
  info.nShow = SW_SHOWNORMAL;
  ASSERT_TRUE(ShellExecuteExA(&info));
  ASSERT_NE(info.hProcess, nullptr);
  EXPECT_EQ(WaitForSingleObject(info.hProcess, INFINITE), WAIT_OBJECT_0);
  DWORD code = 0;
  GetExitCodeProcess(info.hProcess, &code);
  EXPECT_EQ(code, 12u);
  CloseHandle(info.hProcess);
  info.lpVerb = "open";
  info.lpFile = "https://example.org/runtime";
  EXPECT_TRUE(ShellExecuteExA(&info));
  EXPECT_EQ(info.hProcess, nullptr);
  info.lpFile = "missing-part.exe";
  EXPECT_FALSE(ShellExecuteExA(&info));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
  info.lpVerb = "print";
  info.lpFile = program.c_str();
  EXPECT_FALSE(ShellExecuteExA(&info));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_NO_ASSOCIATION));
  const auto& calls = rvShellCalls();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].verb, u"runas");
  EXPECT_EQ(calls[0].file, rv::fromCp1251(program));
  EXPECT_EQ(calls[0].parameters, u"/s");
  EXPECT_EQ(calls[1].file, u"https://example.org/runtime");
}

}  // namespace
