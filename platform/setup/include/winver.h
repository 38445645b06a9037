#pragma once
// Version resources of Windows images (version.dll), read from the file's bytes. Included by winansi.h.
//
// A Windows image (a DOS header whose e_lfanew leads to "PE\0\0", a PE32 or PE32+ optional header, its
// sections) keeps its version in its resources: the first RT_VERSION (16) entry of the resource directory,
// its first name and first language, whose data is the VS_VERSIONINFO block. Every offset and size is
// checked against the file: a file that is no image gives ERROR_BAD_EXE_FORMAT, an image without
// resources ERROR_RESOURCE_DATA_NOT_FOUND, one without a version ERROR_RESOURCE_TYPE_NOT_FOUND, a
// version entry that points outside its file ERROR_RESOURCE_DATA_NOT_FOUND; a missing file its file
// error. Only the root block ("\") can be queried: VS_FIXEDFILEINFO, when the block holds one with its
// signature.
#include "windows.h"

#define VS_FFI_SIGNATURE 0xFEEF04BDUL
#define VS_FFI_STRUCVERSION 0x00010000UL
#define RT_VERSION_ID 16

typedef struct tagVS_FIXEDFILEINFO {
  DWORD dwSignature;
  DWORD dwStrucVersion;
  DWORD dwFileVersionMS;
  DWORD dwFileVersionLS;
  DWORD dwProductVersionMS;
  DWORD dwProductVersionLS;
  DWORD dwFileFlagsMask;
  DWORD dwFileFlags;
  DWORD dwFileOS;
  DWORD dwFileType;
  DWORD dwFileSubtype;
  DWORD dwFileDateMS;
  DWORD dwFileDateLS;
} VS_FIXEDFILEINFO;

// The size of the file's version block; 0 and the error above when it has none. `handle` receives 0.
DWORD GetFileVersionInfoSizeA(LPCSTR fileName, LPDWORD handle);
// Copies the version block into `data`, cut to `size` bytes (the block's own length then says so).
BOOL GetFileVersionInfoA(LPCSTR fileName, DWORD handle, DWORD size, LPVOID data);
// `subBlock` "\": a pointer into the block at its VS_FIXEDFILEINFO and its size; FALSE for a block without
// one and for every other sub-block.
BOOL VerQueryValueA(LPCVOID block, LPCSTR subBlock, LPVOID* buffer, PUINT length);
