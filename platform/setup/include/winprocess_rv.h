#pragma once
// Processes, pipes, waits, named mutexes, token privileges, the shell's start of a program and the restart
// of Windows, as the setup program calls them, over Linux processes. Included by winansi.h.
//
// Starting a process (CreateProcessA): the program is the command line's first token (in double quotes,
// or up to the first blank or tab; a path with blanks must be quoted), looked for as named and, when
// that is no file and the name has no extension, with ".exe" appended. A name with a folder is taken as
// it is; a bare name is looked for in the starting program's folder, the current folder, the system
// folder and the folders of PATH (GetEnvironmentVariableA), in this order. The new process gets its
// arguments as Windows splits a command line (CommandLineToArgv's rules: blanks separate, double quotes
// group, backslashes before a quote escape it), and GetCommandLineA in a program of this platform gives
// the command line back as it was passed. A program is anything Linux runs: a program of this platform, a
// script that begins with "#!" and may be run; a Windows image or any other file fails with
// ERROR_BAD_EXE_FORMAT (193). Of the handles only the three standard ones given with
// STARTF_USESTDHANDLES reach the new process (without them it shares its parent's); window and error-mode
// flags are accepted and change nothing. An environment block (ANSI "name=value" texts, each terminated,
// and one more terminator) replaces the environment; without one the parent's is inherited.
//
// Exit codes: Linux passes only the low 8 bits of an exit code, so a process started here receives in
// RV_EXIT_CODE_FILE the name of a file into which it may write its whole code in decimal; ExitProcess of a
// program of this platform does so, and so may a script (echo 3010 > "$RV_EXIT_CODE_FILE"). The parent
// takes the written code when its low 8 bits are the process's exit status. A process ended by a signal
// has the code of the matching Windows status (0xC0000005 for a segmentation fault, else 0xC000013A).
#include "windows.h"

#define INFINITE 0xFFFFFFFFUL
#define WAIT_OBJECT_0 0x00000000UL
#define WAIT_ABANDONED 0x00000080UL
#define WAIT_TIMEOUT 0x00000102UL
#define WAIT_FAILED 0xFFFFFFFFUL
#define STILL_ACTIVE 259
#define QS_KEY 0x0001
#define QS_MOUSEMOVE 0x0002
#define QS_MOUSEBUTTON 0x0004
#define QS_POSTMESSAGE 0x0008
#define QS_TIMER 0x0010
#define QS_PAINT 0x0020
#define QS_SENDMESSAGE 0x0040
#define QS_HOTKEY 0x0080
#define QS_ALLINPUT 0x04FF

#define ERROR_BROKEN_PIPE 109L
#define ERROR_BAD_EXE_FORMAT 193L
#define ERROR_NOT_ALL_ASSIGNED 1300L
#define ERROR_NO_SUCH_PRIVILEGE 1313L
#define ERROR_PRIVILEGE_NOT_HELD 1314L
#define ERROR_CANCELLED 1223L

// Process creation flags and start-up flags (accepted; only STARTF_USESTDHANDLES changes anything).
#define CREATE_NEW_CONSOLE 0x00000010UL
#define CREATE_DEFAULT_ERROR_MODE 0x04000000UL
#define CREATE_NO_WINDOW 0x08000000UL
#define STARTF_USESHOWWINDOW 0x00000001UL
#define STARTF_USESTDHANDLES 0x00000100UL

typedef struct _STARTUPINFOA {
  DWORD cb;
  LPSTR lpReserved;
  LPSTR lpDesktop;
  LPSTR lpTitle;
  DWORD dwX;
  DWORD dwY;
  DWORD dwXSize;
  DWORD dwYSize;
  DWORD dwXCountChars;
  DWORD dwYCountChars;
  DWORD dwFillAttribute;
  DWORD dwFlags;
  WORD wShowWindow;
  WORD cbReserved2;
  LPBYTE lpReserved2;
  HANDLE hStdInput;
  HANDLE hStdOutput;
  HANDLE hStdError;
} STARTUPINFOA, *LPSTARTUPINFOA;

typedef struct _PROCESS_INFORMATION {
  HANDLE hProcess;
  HANDLE hThread;
  DWORD dwProcessId;
  DWORD dwThreadId;
} PROCESS_INFORMATION, *LPPROCESS_INFORMATION;

// Starts a process as above. The application name must be null (the command line names the program);
// the command line may be changed by the call, as on Windows. Both handles of the new process (the thread
// handle waits like the process) are closed with CloseHandle.
BOOL CreateProcessA(LPCSTR applicationName, LPSTR commandLine, LPSECURITY_ATTRIBUTES processAttributes,
                    LPSECURITY_ATTRIBUTES threadAttributes, BOOL inheritHandles, DWORD creationFlags,
                    LPVOID environment, LPCSTR currentDirectory, LPSTARTUPINFOA startupInfo,
                    LPPROCESS_INFORMATION processInformation);
// STILL_ACTIVE while the process runs, then its exit code.
BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode);
// Ends the process (SIGKILL); its exit code is the given one.
BOOL TerminateProcess(HANDLE process, UINT exitCode);
// Ends this process with the code, handing the whole code to the parent as above.
[[noreturn]] void ExitProcess(UINT exitCode);
// This process's command line: as its parent passed it, or, for a process not started through
// CreateProcessA, its arguments joined as they are typed at a Windows prompt (an argument with blanks in
// double quotes, of a NAME=value argument only its value).
LPSTR GetCommandLineA();
// The pseudo handle of this process.
HANDLE GetCurrentProcess();
DWORD GetCurrentProcessId();
#define SEM_FAILCRITICALERRORS 0x0001
#define SEM_NOGPFAULTERRORBOX 0x0002
#define SEM_NOOPENFILEERRORBOX 0x8000
// There are no critical-error boxes here: the mode is kept and given back.
UINT SetErrorMode(UINT mode);

// Waits: a process (or its thread) is signalled once it has ended. WAIT_OBJECT_0 + i for the first
// signalled handle (all of them with waitAll), WAIT_TIMEOUT, or WAIT_FAILED with ERROR_INVALID_HANDLE for
// a handle that cannot be waited for here.
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds);
// The same, returning WAIT_OBJECT_0 + count as soon as a message of the kinds asked for waits in the
// thread's queue (the posted messages, and paints with QS_PAINT).
DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds, DWORD wakeMask);

// Anonymous pipes. ReadFile waits for data and fails with ERROR_BROKEN_PIPE once every write end is
// closed and nothing is left; PeekNamedPipe gives the bytes waiting (without copying them: a buffer
// receives nothing) and fails with ERROR_BROKEN_PIPE in the same case. The size is a hint only.
BOOL CreatePipe(HANDLE* readPipe, HANDLE* writePipe, LPSECURITY_ATTRIBUTES attributes, DWORD size);
BOOL PeekNamedPipe(HANDLE pipe, LPVOID buffer, DWORD bufferSize, LPDWORD bytesRead, LPDWORD totalBytesAvailable,
                   LPDWORD bytesLeftThisMessage);

// Named mutexes, shared by every process of the machine (the folder of the registry, rvregistry.h):
// "Global\name" and "Local\name" (a name without prefix is local) are two namespaces of this one session.
// The name may hold any character but a backslash after its prefix (null with ERROR_PATH_NOT_FOUND
// otherwise) and compares with regard to case. A mutex lives while a process holds a handle on it; a
// second creation gives a handle on the existing one and sets ERROR_ALREADY_EXISTS. Ownership is not
// kept: the initial owner flag is accepted, and a mutex cannot be waited for.
HANDLE CreateMutexA(LPSECURITY_ATTRIBUTES attributes, BOOL initialOwner, LPCSTR name);

// Token privileges, in advapi32.dll (bound by name). Every token holds SeShutdownPrivilege (disabled until
// adjusted); the other privileges only an administrator's (winansi.h, IsUserAdmin). An adjustment of a
// privilege the token does not hold succeeds with ERROR_NOT_ALL_ASSIGNED; an unknown name fails with
// ERROR_NO_SUCH_PRIVILEGE.
#define TOKEN_ADJUST_PRIVILEGES 0x0020UL
#define TOKEN_QUERY 0x0008UL
#define SE_PRIVILEGE_ENABLED 0x00000002UL
#define SE_SHUTDOWN_NAME "SeShutdownPrivilege"
typedef struct _LUID {
  DWORD LowPart;
  LONG HighPart;
} LUID, *PLUID;
typedef struct _LUID_AND_ATTRIBUTES {
  LUID Luid;
  DWORD Attributes;
} LUID_AND_ATTRIBUTES;
typedef struct _TOKEN_PRIVILEGES {
  DWORD PrivilegeCount;
  LUID_AND_ATTRIBUTES Privileges[1];
} TOKEN_PRIVILEGES, *PTOKEN_PRIVILEGES;
typedef HANDLE* PHANDLE;
typedef BOOL (*PFN_OpenProcessToken)(HANDLE process, DWORD access, PHANDLE token);
typedef BOOL (*PFN_LookupPrivilegeValueA)(LPCSTR systemName, LPCSTR name, PLUID luid);
typedef BOOL (*PFN_AdjustTokenPrivileges)(HANDLE token, BOOL disableAll, PTOKEN_PRIVILEGES newState, DWORD bufferLength,
                                          PTOKEN_PRIVILEGES previousState, PDWORD returnLength);

// Restart and shutdown. Nothing is shut down: a call made with SeShutdownPrivilege enabled is appended to
// the machine's record of restarts (rvsystem.h, restarts()); without it the call fails with
// ERROR_PRIVILEGE_NOT_HELD.
#define EWX_LOGOFF 0x00000000UL
#define EWX_SHUTDOWN 0x00000001UL
#define EWX_REBOOT 0x00000002UL
#define EWX_FORCE 0x00000004UL
#define EWX_POWEROFF 0x00000008UL
BOOL ExitWindowsEx(UINT flags, DWORD reason);

// The shell's start of a file. A file that is a program (looked for as CreateProcessA looks, but not in
// the starting program's folder) is started with the parameters, also with the verb "runas", which starts
// it without elevation here; the process handle is given with SEE_MASK_NOCLOSEPROCESS. Any other file
// that exists, and an address (a text with "://"), opens in no program here: the call only succeeds. A
// missing file fails with ERROR_FILE_NOT_FOUND, an unknown verb with ERROR_NO_ASSOCIATION. Every call
// is recorded with the shell's other calls (shellapi.h, rvShellCalls).
#define SEE_MASK_DEFAULT 0x00000000UL
#define SEE_MASK_NOCLOSEPROCESS 0x00000040UL
#define SEE_MASK_FLAG_NO_UI 0x00000400UL
#define ERROR_NO_ASSOCIATION 1155L
typedef struct _SHELLEXECUTEINFOA {
  DWORD cbSize;
  ULONG fMask;
  HWND hwnd;
  LPCSTR lpVerb;
  LPCSTR lpFile;
  LPCSTR lpParameters;
  LPCSTR lpDirectory;
  int nShow;
  HINSTANCE hInstApp;
  void* lpIDList;
  LPCSTR lpClass;
  HKEY hkeyClass;
  DWORD dwHotKey;
  HANDLE hIcon;
  HANDLE hProcess;
} SHELLEXECUTEINFOA, *LPSHELLEXECUTEINFOA;
BOOL ShellExecuteExA(LPSHELLEXECUTEINFOA info);
