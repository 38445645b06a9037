// The narrow calls over the wide ones of the host library: texts decoded from and encoded to the ANSI
// code page (Windows-1251) at the boundary.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "rvtext.h"
#include "winansi.h"

namespace {

// A narrow argument as UTF-16; null stays null.
struct WideArg {
  explicit WideArg(LPCSTR text) : isNull(text == nullptr), wide(text ? rv::fromCp1251(text) : std::u16string()) {}
  LPCWSTR get() const { return isNull ? nullptr : wide.c_str(); }
  bool isNull;
  std::u16string wide;
};

// Copies `text` encoded in the ANSI code page into buffer (cut to size-1 bytes) and terminates it; the
// length copied.
DWORD copyAnsi(std::u16string_view text, LPSTR buffer, DWORD size) {
  if (buffer == nullptr || size == 0) return 0;
  const std::string narrow = rv::toCp1251(text);
  const size_t n = std::min<size_t>(narrow.size(), size - 1);
  std::memcpy(buffer, narrow.data(), n);
  buffer[n] = 0;
  return static_cast<DWORD>(n);
}

}  // namespace

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  return MessageBoxW(owner, WideArg(text).get(), WideArg(caption).get(), type);
}

int GetWindowTextA(HWND window, LPSTR text, int max) {
  if (text == nullptr || max <= 0) return 0;
  const int length = GetWindowTextLengthW(window);
  std::u16string wide(static_cast<size_t>(length) + 1, u'\0');
  const int got = GetWindowTextW(window, wide.data(), length + 1);
  wide.resize(static_cast<size_t>(std::max(got, 0)));
  return static_cast<int>(copyAnsi(wide, text, static_cast<DWORD>(max)));
}

int lstrlenA(LPCSTR s) { return s ? static_cast<int>(std::strlen(s)) : 0; }

int lstrcmpiA(LPCSTR a, LPCSTR b) { return rv::compareNoCase(rv::fromCp1251(a ? a : ""), rv::fromCp1251(b ? b : "")); }

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR fallback, LPSTR buffer, DWORD size, LPCSTR fileName) {
  if (buffer == nullptr || size == 0) return 0;
  // Lists of names (a null section or key) hold terminators inside: read them whole and convert each name.
  std::u16string wide(std::max<DWORD>(size, 2) * 2, u'\0');
  const DWORD got = GetPrivateProfileStringW(WideArg(section).get(), WideArg(key).get(), WideArg(fallback).get(),
                                             wide.data(), static_cast<DWORD>(wide.size()), WideArg(fileName).get());
  const bool list = section == nullptr || key == nullptr;
  if (!list) return copyAnsi(std::u16string_view(wide.data(), got), buffer, size);
  std::string narrow = rv::toCp1251(std::u16string_view(wide.data(), got));
  // A list is cut to size-2 bytes and ends with two terminators.
  if (size < 2) {
    buffer[0] = 0;
    return 0;
  }
  if (narrow.size() > size - 2) narrow.resize(size - 2);
  std::memcpy(buffer, narrow.data(), narrow.size());
  buffer[narrow.size()] = 0;
  buffer[narrow.size() + 1] = 0;
  return static_cast<DWORD>(narrow.size());
}

UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT fallback, LPCSTR fileName) {
  return GetPrivateProfileIntW(WideArg(section).get(), WideArg(key).get(), fallback, WideArg(fileName).get());
}

BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
  return WritePrivateProfileStringW(WideArg(section).get(), WideArg(key).get(), WideArg(value).get(),
                                    WideArg(fileName).get());
}

DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size) {
  char16_t wide[4096];
  const DWORD got = GetModuleFileNameW(module, wide, sizeof wide / sizeof wide[0]);
  if (got == 0) {
    if (buffer && size) buffer[0] = 0;
    return 0;
  }
  const std::string narrow = rv::toCp1251(std::u16string_view(wide, got));
  if (buffer == nullptr || size == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  if (narrow.size() >= size) {
    copyAnsi(std::u16string_view(wide, got), buffer, size);
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
  }
  std::memcpy(buffer, narrow.c_str(), narrow.size() + 1);
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(narrow.size());
}

DWORD GetTempPathA(DWORD size, LPSTR buffer) {
  char16_t wide[4096];
  const DWORD got = GetTempPathW(sizeof wide / sizeof wide[0], wide);
  if (got == 0 || got >= sizeof wide / sizeof wide[0]) return 0;
  const std::string narrow = rv::toCp1251(std::u16string_view(wide, got));
  if (buffer == nullptr || size <= narrow.size()) return static_cast<DWORD>(narrow.size() + 1);
  std::memcpy(buffer, narrow.c_str(), narrow.size() + 1);
  return static_cast<DWORD>(narrow.size());
}

DWORD GetFileAttributesA(LPCSTR path) { return GetFileAttributesW(WideArg(path).get()); }

BOOL SetWindowTextA(HWND window, LPCSTR text) { return SetWindowTextW(window, WideArg(text).get()); }

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
  HWND item = GetDlgItem(dialog, id);
  if (item == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return SetWindowTextW(item, WideArg(text).get());
}

DWORD GetPrivateProfileSectionA(LPCSTR section, LPSTR buffer, DWORD size, LPCSTR fileName) {
  if (buffer == nullptr || size < 2) {
    if (buffer != nullptr && size > 0) buffer[0] = 0;
    return 0;
  }
  // The section's keys, each with its value.
  std::vector<char> keys(65536, '\0');
  const DWORD got = GetPrivateProfileStringA(section, nullptr, "", keys.data(), DWORD(keys.size()), fileName);
  std::string lines;
  for (const char* key = keys.data(); key < keys.data() + got && *key; key += std::strlen(key) + 1) {
    std::vector<char> value(65536, '\0');
    GetPrivateProfileStringA(section, key, "", value.data(), DWORD(value.size()), fileName);
    lines += std::string(key) + "=" + value.data();
    lines += '\0';
  }
  if (lines.size() > size - 2) lines.resize(size - 2);
  std::memcpy(buffer, lines.data(), lines.size());
  buffer[lines.size()] = 0;
  buffer[lines.size() + 1] = 0;
  return DWORD(lines.empty() ? 0 : lines.size() - (lines.back() == '\0' ? 1 : 0));
}
