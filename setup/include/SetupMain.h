#pragma once
// The setup program's main routine: the checks of the package, of Windows and of the user's rights, the
// single-instance guard, the prerequisites, the installation, the post-requisites and the restart.
#include <string>

#include "winansi.h"

// Exit codes of the run.
constexpr int kSetupExitDone = 0;              // installed (or a restart was started)
constexpr int kSetupExitStopped = 3;           // an error, a refusal, the usage box, another instance, a stopped step
constexpr int kSetupExitCancelled = 1602;      // the user cancelled or declined
constexpr int kSetupExitRestartNeeded = 3010;  // installed; the restart the user declined is still needed

// The restart after an installation that needs one: a reboot for an installation that was planned.
constexpr UINT kSetupRestartFlags = EWX_REBOOT;
constexpr DWORD kSetupRestartReason = 0x84040002u;

// Runs the setup program with the command-line text that follows the program's name (ANSI code page);
// the exit code.
int SetupMain(const char* commandLine);

// The message of a failed installation (an installation code other than 0, 1602 and 3010): a newer version
// installed, a patch that does not apply, the package file not found, or any other failure.
std::string InstallFailureText(int result, const std::string& packagePath);

// The mutex name of the run: "Global\_TAVRIXSETUP_{...}" followed by the suffix, in which every backslash
// (a namespace separator to Windows) is a slash.
std::string SetupMutexName(const std::string& suffix);
// Creates the run's mutex; true when another run holds it (also when it could not be created). The handle
// is given when there is one.
bool AcquireSetupMutex(const std::string& suffix, HANDLE& handle);
// Enables the shutdown privilege of the process; true when the system reports no error.
bool EnableShutdownPrivilege();
