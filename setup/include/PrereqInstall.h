#pragma once
// Installing the prerequisites (by the prerequisite dialog at the full UI level, else without dialog),
// running one entry's command, and starting a command as a process of its own or elevated.
#include <string>

#include "PrereqItem.h"

class CMainDlg;

// Reads the prerequisites and installs them; 1 to go on with the product's installation, 0 when the user
// chose not to go on after failed components, 2 when the dialog was cancelled. `reboot` tells whether a
// command asked for a restart (3010). An empty list gives 1 at once; below the full UI level every entry
// is installed without dialog and the result is 1.
int InstallPrerequisites(bool& reboot);
// Installs the selected entries of the dialog's list in order; false when it stopped early (a component
// that needs administrator rights the user lacks, a download dialog left with Cancel).
bool InstallSelected(CMainDlg& dialog, bool passive);
// Runs the entry's command: 0, 3010 (a restart is needed) or the failure's code with its message.
DWORD InstallPrereq(const CPrereqItem& item, std::string& message);
// Runs a command line elevated or as it is, logs its result and maps a failure to its message.
DWORD MsiInstall(int elevated, const std::string& commandLine, std::string& message);
// The exit code of the command line run as a process of its own, or the Windows error code when it could
// not be started or waited for.
DWORD RunProcess(const std::string& commandLine);
// The same through the shell's runas verb; ERROR_BAD_ARGUMENTS (160) for a command line that is neither
// msiexec with its arguments nor a program in double quotes. msiexec is the system's own: it is started
// from the system folder, never found in the current folder or along PATH.
DWORD RunElevated(const std::string& commandLine);
// Waits for the process to end while the window messages that arrive are dispatched; 0, or the Windows
// error code of a failed wait.
DWORD WaitForProcess(HANDLE process);
