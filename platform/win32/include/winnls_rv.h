#pragma once
// Code-page conversions. The system's ANSI code page (CP_ACP, also CP_OEMCP and CP_THREAD_ACP here) is
// Windows-1251; CP_UTF8 is UTF-8. Other code pages fail with ERROR_INVALID_PARAMETER.
// Included by windows.h.
#define CP_ACP 0
#define CP_OEMCP 1
#define CP_THREAD_ACP 3
#define CP_UTF8 65001
#define MB_PRECOMPOSED 0x00000001
#define MB_ERR_INVALID_CHARS 0x00000008
#define WC_NO_BEST_FIT_CHARS 0x00000400

// Length -1 means NUL-terminated (the terminator is converted and counted); an output size of 0 asks for
// the size needed. A too-small output gives 0 and ERROR_INSUFFICIENT_BUFFER.
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR text, int length, LPWSTR out, int outSize);
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR text, int length, LPSTR out, int outSize,
                        LPCSTR defaultChar, LPBOOL usedDefaultChar);
UINT GetACP();
