// MultiByteToWideChar / WideCharToMultiByte for UTF-8 and the ANSI code page (Windows-1251).
#include <cstring>

#include "rvtext.h"
#include "windows.h"

namespace {

// Converts a whole input into a temporary string first and then hands it to deliver, which either
// reports the size or fills the caller's buffer. Failures set the last error and return 0, and
// empty input counts as one.
bool isAnsi(UINT codePage) {
  return codePage == CP_ACP || codePage == CP_OEMCP || codePage == CP_THREAD_ACP || codePage == 1251;
}

// A zero outSize only asks for the size and leaves out alone. Otherwise the text is copied whole
// or not at all: 5 units into room for 4 give 0.
template <class C>
int deliver(const std::basic_string<C>& text, C* out, int outSize) {
  int needed = static_cast<int>(text.size());
  if (outSize == 0) return needed;
  if (!out || outSize < needed) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(out, text.data(), text.size() * sizeof(C));
  return needed;
}

}  // namespace

UINT GetACP() { return 1251; }

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR text, int length, LPWSTR out, int outSize) {
  if (!text || length == 0 || length < -1 || outSize < 0 || (!isAnsi(codePage) && codePage != CP_UTF8)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // With -1 the terminator is part of the input and of the result.
  size_t n = length == -1 ? std::strlen(text) + 1 : static_cast<size_t>(length);
  std::string_view in(text, n);
  std::u16string wide = isAnsi(codePage) ? rv::fromCp1251(in) : rv::fromUtf8(in);
  // U+FFFD in the result may mark a bad sequence or be a real character of the input. Encoding
  // back tells them apart, since a real one gives the same bytes again.
  if (codePage == CP_UTF8 && (flags & MB_ERR_INVALID_CHARS) && wide.find(u'\xFFFD') != std::u16string::npos &&
      rv::toUtf8(wide) != in) {
    SetLastError(ERROR_NO_UNICODE_TRANSLATION);
    return 0;
  }
  return deliver(wide, out, outSize);
}

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR text, int length, LPSTR out, int outSize,
                        LPCSTR defaultChar, LPBOOL usedDefaultChar) {
  if (!text || length == 0 || length < -1 || outSize < 0 || (!isAnsi(codePage) && codePage != CP_UTF8) ||
      (codePage == CP_UTF8 && (defaultChar || usedDefaultChar))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  size_t n = length == -1 ? rv::strLen(text) + 1 : static_cast<size_t>(length);
  std::u16string_view in(text, n);
  std::string narrow;
  if (isAnsi(codePage)) {
    bool used = false;
    narrow = rv::toCp1251(in, defaultChar ? *defaultChar : '?', &used);
    if (usedDefaultChar) *usedDefaultChar = used ? TRUE : FALSE;
  } else {
    narrow = rv::toUtf8(in);
  }
  return deliver(narrow, out, outSize);
}
