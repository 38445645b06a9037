#pragma once
// Kernel services of Windows: errors, module handles, time, temporary folder, files and folders.
// Included by windows.h.

DWORD GetLastError();
void SetLastError(DWORD error);

// Module handles. A module's instance handle is the address at which the dynamic linker mapped it (its
// base), so the handle of the module that contains any code or data address is known from that address.
HMODULE GetModuleHandleW(LPCWSTR moduleName);
#define GET_MODULE_HANDLE_EX_FLAG_PIN 0x00000001
#define GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT 0x00000002
#define GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS 0x00000004
BOOL GetModuleHandleExW(DWORD flags, LPCWSTR moduleNameOrAddress, HMODULE* module);
// The full path of a module, with backslash separators as on Windows. Returns the length copied without
// the terminator; when the buffer is too small the path is cut to size-1 units, size is returned and the
// last error is ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size);
#define GetModuleHandle GetModuleHandleW
#define GetModuleHandleEx GetModuleHandleExW
#define GetModuleFileName GetModuleFileNameW

// The instance handle of the module that contains `address` (code or data); null for an address in no module.
HINSTANCE rvModuleFromAddress(const void* address);

// The debugger output. Nothing listens here: the texts are kept for tests to read (rvdebugout.h).
void OutputDebugStringW(LPCWSTR text);
// The text in the ANSI code page (Windows-1251).
void OutputDebugStringA(LPCSTR text);
#define OutputDebugString OutputDebugStringW

DWORD GetTickCount();
ULONGLONG GetTickCount64();
void Sleep(DWORD milliseconds);

// The temporary folder ($TMPDIR or /tmp) with backslash separators and a trailing separator.
DWORD GetTempPathW(DWORD size, LPWSTR buffer);
#define GetTempPath GetTempPathW

#define INVALID_FILE_ATTRIBUTES ((DWORD)-1)
#define FILE_ATTRIBUTE_READONLY 0x00000001
#define FILE_ATTRIBUTE_HIDDEN 0x00000002
#define FILE_ATTRIBUTE_SYSTEM 0x00000004
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020
#define FILE_ATTRIBUTE_NORMAL 0x00000080
#define FILE_ATTRIBUTE_REPARSE_POINT 0x00000400

// Files and folders by path; both separators are accepted.
BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES security);
BOOL RemoveDirectoryW(LPCWSTR path);
DWORD GetFileAttributesW(LPCWSTR path);
BOOL DeleteFileW(LPCWSTR path);
BOOL CopyFileW(LPCWSTR from, LPCWSTR to, BOOL failIfExists);
BOOL MoveFileW(LPCWSTR from, LPCWSTR to);
// MoveFileExW flags: with MOVEFILE_REPLACE_EXISTING an existing file (not a folder) is replaced in one
// step, so that readers see the old file or the new one, never a part.
#define MOVEFILE_REPLACE_EXISTING 0x00000001
#define MOVEFILE_COPY_ALLOWED 0x00000002
#define MOVEFILE_WRITE_THROUGH 0x00000008
BOOL MoveFileExW(LPCWSTR from, LPCWSTR to, DWORD flags);
#define CreateDirectory CreateDirectoryW
#define RemoveDirectory RemoveDirectoryW
#define GetFileAttributes GetFileAttributesW
#define DeleteFile DeleteFileW
#define CopyFile CopyFileW
#define MoveFile MoveFileW
#define MoveFileEx MoveFileExW

// String helpers of the Windows kernel.
int lstrlenW(LPCWSTR s);
int lstrcmpW(LPCWSTR a, LPCWSTR b);
int lstrcmpiW(LPCWSTR a, LPCWSTR b);
LPWSTR lstrcpyW(LPWSTR to, LPCWSTR from);
LPWSTR lstrcpynW(LPWSTR to, LPCWSTR from, int max);
LPWSTR lstrcatW(LPWSTR to, LPCWSTR from);
#define lstrlen lstrlenW
#define lstrcmp lstrcmpW
#define lstrcmpi lstrcmpiW
#define lstrcpy lstrcpyW
#define lstrcpyn lstrcpynW
#define lstrcat lstrcatW
LPWSTR CharUpperW(LPWSTR s);
LPWSTR CharLowerW(LPWSTR s);
DWORD CharUpperBuffW(LPWSTR s, DWORD length);
DWORD CharLowerBuffW(LPWSTR s, DWORD length);
#define CharUpper CharUpperW
#define CharLower CharLowerW
#define CharUpperBuff CharUpperBuffW
#define CharLowerBuff CharLowerBuffW
