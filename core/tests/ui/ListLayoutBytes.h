#pragma once
// A stored column layout as one byte string, for the damage test and the fuzz target of the layout
// reader: the data of the values "ColumnCount", "ColumnOrder_0..5" and "ColumnWidth_0..5", in that
// order, separated by the byte 0x0A (which no UTF-16 digit holds). Each part is written as it is, as
// REG_EXPAND_SZ data, so damage reaches the reader as odd lengths and stray code units too.
#include <string>
#include <string_view>

#include "windows.h"

namespace rvui_layout_bytes {

constexpr int kLayoutColumns = 6;

inline void writeLayout(const char16_t* keyPath, std::string_view blob) {
  RegDeleteTreeW(HKEY_CURRENT_USER, keyPath);
  HKEY key = nullptr;
  if (RegCreateKeyW(HKEY_CURRENT_USER, keyPath, &key) != ERROR_SUCCESS) return;
  size_t at = 0;
  for (int i = 0; i <= 2 * kLayoutColumns && at <= blob.size(); ++i) {
    const size_t end = std::min(blob.find('\n', at), blob.size());
    const std::string part(blob.substr(at, end - at));
    std::u16string name = i == 0 ? u"ColumnCount" : i <= kLayoutColumns ? u"ColumnOrder_" : u"ColumnWidth_";
    if (i > 0) name += char16_t(u'0' + (i - 1) % kLayoutColumns);
    RegSetValueExW(key, name.c_str(), 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(part.data()), DWORD(part.size()));
    at = end + 1;
  }
  RegCloseKey(key);
}

// The valid layout: 6 columns in the order 2 0 1 3 5 4, widths 90 80 40 90 90 60.
inline std::string validLayout() {
  std::string blob;
  bool first = true;
  for (const char* field : {"6", "2", "0", "1", "3", "5", "4", "90", "80", "40", "90", "90", "60"}) {
    if (!first) blob += '\n';
    first = false;
    for (const char* c = field; *c != 0; ++c) {
      blob += *c;
      blob += '\0';
    }
  }
  return blob;
}

}  // namespace rvui_layout_bytes
