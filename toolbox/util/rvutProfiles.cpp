// Profile values read and written through the profile-file services.
#include <charconv>
#include <cstdlib>

#include "rvutFiles.h"

namespace {
constexpr DWORD kProfileBufferSize = 4096;
}

CString rvutGetPrivateProfileString(const ACHAR* section, const ACHAR* key, const ACHAR* fallback, const ACHAR* file) {
  CString value;
  ACHAR* buffer = value.GetBuffer(kProfileBufferSize);
  const DWORD length =
      GetPrivateProfileStringW(section, key, fallback != nullptr ? fallback : u"", buffer, kProfileBufferSize, file);
  value.ReleaseBuffer(static_cast<int>(length));
  return value;
}

double rvutGetPrivateProfileDouble(const ACHAR* section, const ACHAR* key, double fallback, const ACHAR* file) {
  if (section == nullptr || key == nullptr) return fallback;
  const std::string text = rvutGetPrivateProfileString(section, key, nullptr, file).ToUtf8();
  const char* start = text.c_str();
  char* end = nullptr;
  const double value = std::strtod(start, &end);
  return end == start ? fallback : value;
}

BOOL rvutWritePrivateProfileInt(const ACHAR* section, const ACHAR* key, int value, const ACHAR* file) {
  CString text;
  text.Format(u"%d", value);
  return WritePrivateProfileStringW(section, key, text, file);
}

BOOL rvutWritePrivateProfileDouble(const ACHAR* section, const ACHAR* key, double value, const ACHAR* file) {
  char digits[64];
  // The shortest form that reads back as exactly this double.
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  const CString text = CString::FromUtf8(std::string_view(digits, result.ptr - digits));
  return WritePrivateProfileStringW(section, key, text, file);
}
