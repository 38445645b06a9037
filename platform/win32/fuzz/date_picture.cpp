// Fuzz target of the date pictures a user types: the bytes are a UTF-16 picture, written for a fixed
// day and compared in the user's collation against itself cut in half.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "windows.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::u16string picture(size / 2, u'\0');
  if (!picture.empty()) std::memcpy(picture.data(), data, picture.size() * 2);
  SYSTEMTIME day{};
  day.wYear = 2026;
  day.wMonth = 12;
  day.wDay = 18;
  const int needed = GetDateFormatW(LOCALE_USER_DEFAULT, 0, &day, picture.c_str(), nullptr, 0);
  if (needed <= 0) __builtin_trap();
  std::vector<char16_t> out(static_cast<size_t>(needed));
  if (GetDateFormatW(LOCALE_USER_DEFAULT, 0, &day, picture.c_str(), out.data(), needed) != needed) __builtin_trap();
  const int half = static_cast<int>(picture.size() / 2);
  const int ab = CompareStringW(LOCALE_USER_DEFAULT, 0, picture.c_str(), half, picture.c_str() + half, -1);
  const int ba = CompareStringW(LOCALE_USER_DEFAULT, 0, picture.c_str() + half, -1, picture.c_str(), half);
  if (ab == 0 || ab + ba != 2 * CSTR_EQUAL) __builtin_trap();
  return 0;
}
