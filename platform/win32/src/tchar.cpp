// Generic-text routines on UTF-16.
#include "tchar.h"

#include <cerrno>
#include <climits>
#include <limits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kErange = 34;  // ERANGE of the Windows C library
constexpr int kEinval = 22;

// The ASCII prefix of the text, one char per UTF-16 unit, so that positions in it are positions in the
// text; the first other character ends any number.
std::string numberText(const char16_t* s) {
  std::string out;
  for (; s && *s && *s < 0x80; ++s) out += static_cast<char>(*s);
  return out;
}

template <class T>
T clampTo(long long v) {
  if (v > static_cast<long long>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  if (v < static_cast<long long>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  return static_cast<T>(v);
}

}  // namespace

size_t _tcslen(const char16_t* s) { return rv::strLen(s); }

char16_t* _tcscpy(char16_t* to, const char16_t* from) { return lstrcpyW(to, from); }

int _tcscpy_s(char16_t* to, size_t size, const char16_t* from) {
  if (!to || size == 0) return kEinval;
  if (!from) {
    to[0] = 0;
    return kEinval;
  }
  size_t n = rv::strLen(from);
  if (n >= size) {
    to[0] = 0;
    return kErange;
  }
  std::memcpy(to, from, (n + 1) * sizeof(char16_t));
  return 0;
}

char16_t* _tcsncpy(char16_t* to, const char16_t* from, size_t count) {
  size_t i = 0;
  for (; i < count && from[i]; ++i) to[i] = from[i];
  for (; i < count; ++i) to[i] = 0;
  return to;
}

int _tcsncpy_s(char16_t* to, size_t size, const char16_t* from, size_t count) {
  if (!to || size == 0 || !from) return kEinval;
  size_t n = 0;
  while (n < count && from[n]) ++n;
  if (n >= size) {
    to[0] = 0;
    return kErange;
  }
  std::memcpy(to, from, n * sizeof(char16_t));
  to[n] = 0;
  return 0;
}

char16_t* _tcscat(char16_t* to, const char16_t* from) { return lstrcatW(to, from); }

int _tcscat_s(char16_t* to, size_t size, const char16_t* from) {
  if (!to || size == 0 || !from) return kEinval;
  size_t have = rv::strLen(to);
  size_t add = rv::strLen(from);
  if (have + add >= size) {
    to[0] = 0;
    return kErange;
  }
  std::memcpy(to + have, from, (add + 1) * sizeof(char16_t));
  return 0;
}

int _tcscmp(const char16_t* a, const char16_t* b) { return lstrcmpW(a, b); }

int _tcsncmp(const char16_t* a, const char16_t* b, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    if (!a[i]) return 0;
  }
  return 0;
}

int _tcsicmp(const char16_t* a, const char16_t* b) { return lstrcmpiW(a, b); }

int _tcsnicmp(const char16_t* a, const char16_t* b, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    char16_t x = rv::toLower(a[i]), y = rv::toLower(b[i]);
    if (x != y) return x < y ? -1 : 1;
    if (!x) return 0;
  }
  return 0;
}

const char16_t* _tcschr(const char16_t* s, char16_t c) {
  for (;; ++s) {
    if (*s == c) return s;
    if (!*s) return nullptr;
  }
}
char16_t* _tcschr(char16_t* s, char16_t c) {
  return const_cast<char16_t*>(_tcschr(static_cast<const char16_t*>(s), c));
}

const char16_t* _tcsrchr(const char16_t* s, char16_t c) {
  const char16_t* found = nullptr;
  for (;; ++s) {
    if (*s == c) found = s;
    if (!*s) return found;
  }
}
char16_t* _tcsrchr(char16_t* s, char16_t c) {
  return const_cast<char16_t*>(_tcsrchr(static_cast<const char16_t*>(s), c));
}

const char16_t* _tcsstr(const char16_t* s, const char16_t* sub) {
  std::u16string_view text(s), part(sub);
  size_t at = text.find(part);
  return at == std::u16string_view::npos ? nullptr : s + at;
}
char16_t* _tcsstr(char16_t* s, const char16_t* sub) {
  return const_cast<char16_t*>(_tcsstr(static_cast<const char16_t*>(s), sub));
}

char16_t* _tcsupr(char16_t* s) { return CharUpperW(s); }
char16_t* _tcslwr(char16_t* s) { return CharLowerW(s); }

int _ttoi(const char16_t* s) { return clampTo<int>(_ttoi64(s)); }
int32_t _ttol(const char16_t* s) { return clampTo<int32_t>(_ttoi64(s)); }

int64_t _ttoi64(const char16_t* s) {
  std::string text = numberText(s);
  errno = 0;
  long long v = std::strtoll(text.c_str(), nullptr, 10);
  return static_cast<int64_t>(v);
}

double _tstof(const char16_t* s) { return _tcstod(s, nullptr); }

double _tcstod(const char16_t* s, char16_t** end) {
  std::string text = numberText(s);
  char* stop = nullptr;
  double v = std::strtod(text.c_str(), &stop);
  if (end) *end = const_cast<char16_t*>(s) + (stop - text.c_str());
  return v;
}

int32_t _tcstol(const char16_t* s, char16_t** end, int base) {
  std::string text = numberText(s);
  char* stop = nullptr;
  long long v = std::strtoll(text.c_str(), &stop, base);
  if (end) *end = const_cast<char16_t*>(s) + (stop - text.c_str());
  return clampTo<int32_t>(v);
}

uint32_t _tcstoul(const char16_t* s, char16_t** end, int base) {
  std::string text = numberText(s);
  char* stop = nullptr;
  unsigned long long v = std::strtoull(text.c_str(), &stop, base);
  if (end) *end = const_cast<char16_t*>(s) + (stop - text.c_str());
  return v > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(v);
}

char16_t* _itot(int value, char16_t* buf, int radix) {
  _itot_s(value, buf, 34, radix);
  return buf;
}

int _itot_s(int value, char16_t* buf, size_t size, int radix) {
  if (!buf || size == 0 || radix < 2 || radix > 36) return kEinval;
  // Like the Windows library, only base 10 shows a sign; other bases show the 32-bit pattern.
  bool negative = radix == 10 && value < 0;
  uint32_t u = negative ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  char16_t digits[34];
  size_t n = 0;
  do {
    unsigned d = u % static_cast<unsigned>(radix);
    digits[n++] = static_cast<char16_t>(d < 10 ? u'0' + d : u'a' + d - 10);
    u /= static_cast<unsigned>(radix);
  } while (u);
  if (negative) digits[n++] = u'-';
  if (n + 1 > size) {
    buf[0] = 0;
    return kErange;
  }
  for (size_t i = 0; i < n; ++i) buf[i] = digits[n - 1 - i];
  buf[n] = 0;
  return 0;
}

int _istdigit(char16_t c) { return c >= u'0' && c <= u'9'; }
int _istxdigit(char16_t c) { return _istdigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }
int _istspace(char16_t c) { return rv::isSpace(c); }
int _istupper(char16_t c) { return rv::toLower(c) != c; }
int _istlower(char16_t c) { return rv::toUpper(c) != c; }
int _istalpha(char16_t c) { return _istupper(c) || _istlower(c) || c == 0x00DF || c == 0x0131; }
int _istalnum(char16_t c) { return _istalpha(c) || _istdigit(c); }
char16_t _totupper(char16_t c) { return rv::toUpper(c); }
char16_t _totlower(char16_t c) { return rv::toLower(c); }

int rvFormatToBufferV(char16_t* buf, size_t size, const char16_t* format, va_list args) {
  if (!buf || size == 0) return -1;
  std::u16string text = rv::formatV(format, args);
  if (text.size() >= size) {
    text.copy(buf, size - 1);
    buf[size - 1] = 0;
    return -1;
  }
  text.copy(buf, text.size());
  buf[text.size()] = 0;
  return static_cast<int>(text.size());
}

int rvFormatToBuffer(char16_t* buf, size_t size, const char16_t* format, ...) {
  va_list args;
  va_start(args, format);
  int n = rvFormatToBufferV(buf, size, format, args);
  va_end(args);
  return n;
}
