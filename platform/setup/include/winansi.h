#pragma once
// The narrow (ANSI) calls of Windows that the installer bootstrapper makes, and the system services it
// binds or asks for: texts in the ANSI code page (Windows-1251) in and out, over the wide calls of the
// host library. Include after windows.h.
#include <cstdarg>

#include "windows.h"

// System error codes beyond winerror.h.
#define ERROR_OPEN_FAILED 110L
#define ERROR_BAD_ARGUMENTS 160L

typedef WORD LANGID;
typedef void* FARPROC;
typedef HANDLE HRSRC;
typedef HANDLE HLOCAL;

// ---------------------------------------------------------------------------------------------------------
// Texts, windows and message boxes.

// MessageBoxW with both texts decoded from the ANSI code page.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
// The window's title in the ANSI code page, cut to max-1 bytes; the length copied.
int GetWindowTextA(HWND window, LPSTR text, int max);
int lstrlenA(LPCSTR s);
// Comparison without regard to case (Latin and Cyrillic); <0, 0 or >0.
int lstrcmpiA(LPCSTR a, LPCSTR b);

// ---------------------------------------------------------------------------------------------------------
// Profile files (winprofile_rv.h), names and values in the ANSI code page.
DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR fallback, LPSTR buffer, DWORD size, LPCSTR fileName);
UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT fallback, LPCSTR fileName);
BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);

// ---------------------------------------------------------------------------------------------------------
// Modules, folders and files. Paths are Windows paths in the ANSI code page; both separators are accepted.
DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);
DWORD GetTempPathA(DWORD size, LPSTR buffer);
DWORD GetFileAttributesA(LPCSTR path);

#define GENERIC_READ 0x80000000UL
#define GENERIC_WRITE 0x40000000UL
#define FILE_APPEND_DATA 0x00000004UL
#define FILE_SHARE_READ 0x00000001UL
#define FILE_SHARE_WRITE 0x00000002UL
#define FILE_SHARE_DELETE 0x00000004UL
#define CREATE_NEW 1
#define CREATE_ALWAYS 2
#define OPEN_EXISTING 3
#define OPEN_ALWAYS 4
#define TRUNCATE_EXISTING 5
#define INVALID_HANDLE_VALUE ((HANDLE)(LONG_PTR)-1)
#define INVALID_FILE_SIZE ((DWORD)0xFFFFFFFF)
typedef struct _OVERLAPPED OVERLAPPED, *LPOVERLAPPED;

// A file opened or created by path. With FILE_APPEND_DATA (and no GENERIC_WRITE) every write goes to the
// end of the file, as Windows appends. OPEN_ALWAYS and CREATE_ALWAYS set ERROR_ALREADY_EXISTS when the
// file was there. INVALID_HANDLE_VALUE and the last error on failure. Share modes are not enforced.
HANDLE CreateFileA(LPCSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security, DWORD disposition,
                   DWORD flags, HANDLE templateFile);
BOOL WriteFile(HANDLE file, LPCVOID data, DWORD size, LPDWORD written, LPOVERLAPPED overlapped);
BOOL ReadFile(HANDLE file, LPVOID data, DWORD size, LPDWORD read, LPOVERLAPPED overlapped);
// The low 32 bits of the size, the high ones in *high when given.
DWORD GetFileSize(HANDLE file, LPDWORD high);
BOOL CloseHandle(HANDLE object);

// ---------------------------------------------------------------------------------------------------------
// Libraries bound by name. The system's libraries are stand-ins in the system folder (the folder
// "system<family>" beside the host library): msi.dll, MAPI32.DLL, advapi32.dll and kernel32.dll. A bare
// name is looked for in the program's folder and then in the system folder, as Windows searches;
// LoadLibraryExA with LOAD_LIBRARY_SEARCH_SYSTEM32 looks in the system folder only, so that a library of
// the same name planted beside the program is never run. Names compare without regard to case. The
// handle is the module's base address (winbase_rv.h); each load counts, FreeLibrary undoes one.
// GetProcAddress finds only what the module itself exports, by name.
#define LOAD_LIBRARY_SEARCH_SYSTEM32 0x00000800UL
HMODULE LoadLibraryA(LPCSTR name);
HMODULE LoadLibraryExA(LPCSTR name, HANDLE reserved, DWORD flags);
BOOL FreeLibrary(HMODULE module);
FARPROC GetProcAddress(HMODULE module, LPCSTR name);

// ---------------------------------------------------------------------------------------------------------
// Languages. The user's default language is the setting "Locale" (hexadecimal locale id, as "00000419")
// of HKEY_CURRENT_USER\Control Panel\International, else the environment's LANG (ru_RU 1049, uk_UA 1058,
// en_US 1033 ...), else 1033.
#define MAKELANGID(primary, sub) ((WORD)((((WORD)(sub)) << 10) | (WORD)(primary)))
#define PRIMARYLANGID(lang) ((WORD)(lang)&0x3ff)
#define SUBLANGID(lang) ((WORD)(lang) >> 10)
#define LANG_NEUTRAL 0x00
#define LANG_CHINESE 0x04
#define LANG_ENGLISH 0x09
#define LANG_RUSSIAN 0x19
#define SUBLANG_NEUTRAL 0x00
#define SUBLANG_DEFAULT 0x01
LANGID GetUserDefaultLangID();

// ---------------------------------------------------------------------------------------------------------
// String resources by language. A module registers one string table per language (RvLanguageStrings
// below). FindResourceExA finds the string block `block` (ids 16*(block-1) ... 16*block-1) of exactly that
// language and gives it as Windows keeps it: 16 entries, each a 16-bit length followed by that many
// UTF-16 units. LoadStringA, the ordinary string loading, finds the neutral table (language 0), else the
// module's wide table (LoadStringW).
#define MAKEINTRESOURCEA(i) ((LPSTR)((ULONG_PTR)((WORD)(i))))
// The string type for the narrow calls (windows.h defines RT_STRING for the wide ones).
#define RT_STRINGA MAKEINTRESOURCEA(6)
HRSRC FindResourceExA(HMODULE module, LPCSTR type, LPCSTR name, WORD language);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL data);
DWORD SizeofResource(HMODULE module, HRSRC resource);
// The text converted to the ANSI code page, cut to bufferMax-1 bytes and terminated; the length.
int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int bufferMax);

// Registers a table of one language for a module while the table object lives: define one at namespace
// scope, `static RvLanguageStrings russian(1049, kRussianStrings);` - the module is then found from the
// table's address. The texts are copied. Where two tables of a module and language hold the same id, the
// one registered first counts.
class RvLanguageStrings {
public:
  template <size_t N>
  RvLanguageStrings(WORD language, const RvStringResource (&strings)[N])
      : RvLanguageStrings(rvModuleFromAddress(strings), language, strings, N) {}
  RvLanguageStrings(HINSTANCE module, WORD language, const RvStringResource* strings, size_t count);
  ~RvLanguageStrings();
  RvLanguageStrings(const RvLanguageStrings&) = delete;
  RvLanguageStrings& operator=(const RvLanguageStrings&) = delete;
};

// ---------------------------------------------------------------------------------------------------------
// System messages. FORMAT_MESSAGE_FROM_SYSTEM gives the system's English text of an error code (for the
// neutral language 1024 (MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT)), 0 and the English ids), each ending
// with "\r\n", as Windows words them; a code without a text, or another language, fails with
// ERROR_MR_MID_NOT_FOUND (317) or ERROR_RESOURCE_LANG_NOT_FOUND (1815). With
// FORMAT_MESSAGE_ALLOCATE_BUFFER `buffer` receives a pointer to a new text, freed with LocalFree.
// Inserts are not expanded (only FORMAT_MESSAGE_IGNORE_INSERTS is supported). The length written.
#define FORMAT_MESSAGE_ALLOCATE_BUFFER 0x00000100UL
#define FORMAT_MESSAGE_IGNORE_INSERTS 0x00000200UL
#define FORMAT_MESSAGE_FROM_STRING 0x00000400UL
#define FORMAT_MESSAGE_FROM_HMODULE 0x00000800UL
#define FORMAT_MESSAGE_FROM_SYSTEM 0x00001000UL
#define FORMAT_MESSAGE_ARGUMENT_ARRAY 0x00002000UL
#define ERROR_MR_MID_NOT_FOUND 317L
#define ERROR_RESOURCE_LANG_NOT_FOUND 1815L
DWORD FormatMessageA(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId, LPSTR buffer, DWORD size,
                     va_list* arguments);
HLOCAL LocalFree(HLOCAL memory);

// ---------------------------------------------------------------------------------------------------------
// The machine. The native processor architecture is the setting PROCESSOR_ARCHITECTURE ("x86", "AMD64",
// "ARM64") of HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\Session Manager\Environment, else the
// machine's own. The setup program is a 32-bit x86 program: GetSystemInfo answers x86 whatever the native
// architecture; kernel32.dll's GetNativeSystemInfo answers the native one.
#define PROCESSOR_ARCHITECTURE_INTEL 0
#define PROCESSOR_ARCHITECTURE_ARM 5
#define PROCESSOR_ARCHITECTURE_IA64 6
#define PROCESSOR_ARCHITECTURE_AMD64 9
#define PROCESSOR_ARCHITECTURE_ARM64 12
#define PROCESSOR_ARCHITECTURE_UNKNOWN 0xFFFF
typedef struct _SYSTEM_INFO {
  WORD wProcessorArchitecture;
  WORD wReserved;
  DWORD dwPageSize;
  LPVOID lpMinimumApplicationAddress;
  LPVOID lpMaximumApplicationAddress;
  DWORD_PTR dwActiveProcessorMask;
  DWORD dwNumberOfProcessors;
  DWORD dwProcessorType;
  DWORD dwAllocationGranularity;
  WORD wProcessorLevel;
  WORD wProcessorRevision;
} SYSTEM_INFO, *LPSYSTEM_INFO;
void GetSystemInfo(LPSYSTEM_INFO info);
typedef void (*PGNSI)(LPSYSTEM_INFO info);  // kernel32.dll's GetNativeSystemInfo, bound by name

// The Windows version: the settings CurrentMajorVersionNumber and CurrentMinorVersionNumber (numbers), or
// else CurrentVersion ("6.1"), and CurrentBuildNumber of HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows
// NT\CurrentVersion; without them 10.0, build 19045. FALSE with ERROR_INVALID_PARAMETER unless the size
// field holds the structure's size.
#define VER_PLATFORM_WIN32_NT 2
typedef struct _OSVERSIONINFOA {
  DWORD dwOSVersionInfoSize;
  DWORD dwMajorVersion;
  DWORD dwMinorVersion;
  DWORD dwBuildNumber;
  DWORD dwPlatformId;
  CHAR szCSDVersion[128];
} OSVERSIONINFOA, *LPOSVERSIONINFOA;
BOOL GetVersionExA(LPOSVERSIONINFOA info);

// advapi32.dll's CheckTokenMembership, bound by name. An administrator's processes are members of the
// Administrators group unless the machine keeps its administrators' processes unelevated (the setting
// EnableLUA = 1 of HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Policies\System):
// nothing is elevated here, so no process is then an administrator's.
typedef BOOL (*PCHECKTOKENMEMBERSHIP)(HANDLE token, PSID sid, PBOOL isMember);

// ---------------------------------------------------------------------------------------------------------
// Windows and dialog controls: the texts in the ANSI code page over the wide calls.
BOOL SetWindowTextA(HWND window, LPCSTR text);
BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text);

// The key=value lines of a profile file's section, each terminated, the list ended by a second terminator
// and cut to size-2 bytes; the length without the last terminator.
DWORD GetPrivateProfileSectionA(LPCSTR section, LPSTR buffer, DWORD size, LPCSTR fileName);

// ---------------------------------------------------------------------------------------------------------
// Folders and the environment. The system folder is the folder of the system libraries
// (rvSystem::systemFolder, without its trailing backslash). The common program files folder (shell
// folder 43) is the setting CommonFilesDir of HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion
// (for this 32-bit program on 64-bit Windows CommonFilesDir (x86) when set), else "Program Files\Common
// Files" in the registry's folder (rvregistry.h), the stand-in machine's drive. The variable PATH (any
// case) is the machine's setting Path of HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\Session
// Manager\Environment followed by the user's Path of HKEY_CURRENT_USER\Environment, separated by ';',
// else the system folder; any other variable is the process's own. Lengths as Windows gives them: the
// length copied, or the size needed with the terminator when the buffer is too small.
#define CSIDL_WINDOWS 0x0024
#define CSIDL_SYSTEM 0x0025
#define CSIDL_PROGRAM_FILES 0x0026
#define CSIDL_PROGRAM_FILES_COMMON 0x002b
#define SHGFP_TYPE_CURRENT 0
#define ERROR_ENVVAR_NOT_FOUND 203L
// The folder into `path` (MAX_PATH bytes); E_FAIL for a folder this machine does not have.
HRESULT SHGetFolderPathA(HWND owner, int folder, HANDLE token, DWORD flags, LPSTR path);
UINT GetSystemDirectoryA(LPSTR buffer, UINT size);
// 0 with ERROR_ENVVAR_NOT_FOUND for a variable that is not set.
DWORD GetEnvironmentVariableA(LPCSTR name, LPSTR buffer, DWORD size);

// ---------------------------------------------------------------------------------------------------------
// The registry in the ANSI code page, with the views of a 32-bit program: on 64-bit Windows (the native
// architecture is not x86) a key below HKEY_LOCAL_MACHINE\SOFTWARE opened without KEY_WOW64_64KEY is the
// same key below HKEY_LOCAL_MACHINE\SOFTWARE\WOW6432Node, as Windows redirects a 32-bit program. Texts
// (REG_SZ, REG_EXPAND_SZ, REG_MULTI_SZ) are given in the ANSI code page, their size in bytes with the
// terminator; other values as they are kept.
#define HKEY_PERFORMANCE_DATA ((HKEY)(ULONG_PTR)((LONG)0x80000004))
LSTATUS RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD options, REGSAM access, PHKEY result);
LSTATUS RegQueryValueExA(HKEY key, LPCSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD dataSize);

#include "winprocess_rv.h"
#include "winver.h"
