// Length, case mapping and code-page conversion of UTF-16 text.
#include "rvtext.h"

#include <algorithm>

namespace rv {

size_t strLen(const char16_t* s) {
  if (!s) return 0;
  size_t n = 0;
  while (s[n]) ++n;
  return n;
}

namespace {

// Blocks where upper and lower case alternate: the even code unit is upper case when evenUpper.
struct AlternatingBlock {
  char16_t first, last;
  bool evenUpper;
};
constexpr AlternatingBlock kAlternating[] = {
    {0x0100, 0x012F, true}, {0x0132, 0x0137, true},  {0x0139, 0x0148, false},
    {0x014A, 0x0177, true}, {0x0179, 0x017E, false}, {0x0460, 0x0481, true},
    {0x048A, 0x04BF, true}, {0x04C1, 0x04CE, false}, {0x04D0, 0x052F, true},
};

// Blocks whose lower-case letters sit at a fixed distance above the upper-case ones.
struct ShiftedBlock {
  char16_t first, last;
  int shift;
};
constexpr ShiftedBlock kShifted[] = {
    {u'A', u'Z', 32},     {0x00C0, 0x00D6, 32}, {0x00D8, 0x00DE, 32}, {0x0391, 0x03A1, 32}, {0x03A3, 0x03AB, 32},
    {0x0388, 0x038A, 37}, {0x038E, 0x038F, 63}, {0x0410, 0x042F, 32}, {0x0400, 0x040F, 80}, {0xFF21, 0xFF3A, 32},
};

}  // namespace

char16_t toLower(char16_t c) {
  if (c < 0x80) return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
  for (const auto& b : kShifted)
    if (c >= b.first && c <= b.last) return char16_t(c + b.shift);
  for (const auto& b : kAlternating)
    if (c >= b.first && c <= b.last) {
      bool even = (c % 2) == 0;
      return (even == b.evenUpper) ? char16_t(c + 1) : c;
    }
  switch (c) {
    case 0x0178: return 0x00FF;
    case 0x0386: return 0x03AC;
    case 0x038C: return 0x03CC;
    case 0x04C0: return 0x04CF;
    default: return c;
  }
}

char16_t toUpper(char16_t c) {
  if (c < 0x80) return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
  for (const auto& b : kShifted)
    if (c >= b.first + b.shift && c <= b.last + b.shift) return char16_t(c - b.shift);
  for (const auto& b : kAlternating)
    if (c >= b.first && c <= b.last) {
      bool even = (c % 2) == 0;
      return (even == b.evenUpper) ? c : char16_t(c - 1);
    }
  switch (c) {
    case 0x00FF: return 0x0178;
    case 0x03AC: return 0x0386;
    case 0x03CC: return 0x038C;
    case 0x03C2: return 0x03A3;  // final sigma
    case 0x04CF: return 0x04C0;
    default: return c;
  }
}

int compareNoCase(std::u16string_view a, std::u16string_view b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    char16_t x = toLower(a[i]), y = toLower(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool isSpace(char16_t c) {
  if (c == u' ' || (c >= 0x09 && c <= 0x0D)) return true;
  switch (c) {
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000: return true;
    default: return c >= 0x2000 && c <= 0x200A;
  }
}

namespace {

void appendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

// A byte that is not UTF-8, carried in UTF-16 as a lone low surrogate (toOsBytes, fromOsBytes).
constexpr char16_t kCarriedByteBase = 0xDC00;
bool isCarriedByte(char16_t c) { return c >= 0xDC80 && c <= 0xDCFF; }

// The code point at s[i] and the units it takes (a surrogate pair two); a lone surrogate is itself.
uint32_t codePointAt(std::u16string_view s, size_t i, size_t& units) {
  const uint32_t cp = s[i];
  units = 1;
  if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
    units = 2;
    return 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
  }
  return cp;
}

bool isSurrogate(uint32_t cp) { return cp >= 0xD800 && cp <= 0xDFFF; }

// UTF-8 of UTF-16 text; a lone surrogate becomes U+FFFD, or with `carried` a carried byte becomes the
// byte it carries.
std::string encodeUtf8(std::u16string_view s, bool carried) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0, units = 1; i < s.size(); i += units) {
    const uint32_t cp = codePointAt(s, i, units);
    if (carried && isCarriedByte(s[i])) out += char(s[i] - kCarriedByteBase);
    else appendUtf8(out, isSurrogate(cp) ? 0xFFFD : cp);
  }
  return out;
}

// The code point of the valid UTF-8 sequence at s[i] and its length; 0 for a sequence that is not
// valid (cut short, overlong, a surrogate or beyond U+10FFFF), with `length` the bytes it spans.
size_t sequenceAt(std::string_view s, size_t i, uint32_t& cp, size_t& length) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  int extra;
  uint32_t minimum;
  if (c < 0x80) {
    cp = c;
    return length = 1;
  }
  if (c >= 0xC2 && c <= 0xDF) {
    cp = c & 0x1F;
    extra = 1;
    minimum = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    cp = c & 0x0F;
    extra = 2;
    minimum = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    cp = c & 0x07;
    extra = 3;
    minimum = 0x10000;
  } else {
    length = 1;
    return 0;
  }
  size_t j = i + 1;
  bool whole = true;
  for (int k = 0; k < extra; ++k, ++j) {
    if (j >= s.size() || (static_cast<unsigned char>(s[j]) & 0xC0) != 0x80) {
      whole = false;
      break;
    }
    cp = (cp << 6) | (static_cast<unsigned char>(s[j]) & 0x3F);
  }
  length = whole ? j - i : std::max<size_t>(j - i, 1);
  if (!whole || cp < minimum || cp > 0x10FFFF || isSurrogate(cp)) return 0;
  return length;
}

void appendUtf16(std::u16string& out, uint32_t cp) {
  if (cp >= 0x10000) {
    cp -= 0x10000;
    out += char16_t(0xD800 + (cp >> 10));
    out += char16_t(0xDC00 + (cp & 0x3FF));
  } else {
    out += char16_t(cp);
  }
}

// UTF-16 of UTF-8 text; an invalid sequence becomes one U+FFFD for the bytes it spans, or with
// `carried` each of its bytes is carried (byte by byte: what follows a bad lead byte may begin a valid
// sequence of its own).
std::u16string decodeUtf8(std::string_view s, bool carried) {
  std::u16string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    uint32_t cp = 0;
    size_t length = 1;
    const bool valid = sequenceAt(s, i, cp, length) != 0;
    if (valid || !carried) {
      appendUtf16(out, valid ? cp : 0xFFFD);
      i += length;
    } else {
      out += char16_t(kCarriedByteBase + static_cast<unsigned char>(s[i]));
      ++i;
    }
  }
  return out;
}

}  // namespace

std::string toUtf8(std::u16string_view s) { return encodeUtf8(s, false); }
std::u16string fromUtf8(std::string_view s) { return decodeUtf8(s, false); }
std::string toOsBytes(std::u16string_view s) { return encodeUtf8(s, true); }
std::u16string fromOsBytes(std::string_view s) { return decodeUtf8(s, true); }

std::string shownText(std::u16string_view s) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(s.size());
  auto escaped = [&out](char kind, uint32_t value, int digits) {
    out += '\\';
    out += kind;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xF];
  };
  for (size_t i = 0, units = 1; i < s.size(); i += units) {
    const uint32_t cp = codePointAt(s, i, units);
    if (isCarriedByte(s[i])) escaped('x', s[i] - kCarriedByteBase, 2);
    else if (isSurrogate(cp)) escaped('u', cp, 4);
    else if (cp == '\n') out += "\\n";
    else if (cp == '\r') out += "\\r";
    else if (cp == '\t') out += "\\t";
    else if (cp == '\\') out += "\\\\";
    // Controls, C1 controls and the line and paragraph separators would break or hide the line.
    else if (cp < 0x20 || cp == 0x7F) escaped('x', cp, 2);
    else if ((cp >= 0x80 && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029) escaped('u', cp, 4);
    else appendUtf8(out, cp);
  }
  return out;
}

namespace {

// Windows-1251 bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F. The unassigned 0x98 maps to U+0098,
// as Windows does, so every byte survives a round trip.
constexpr char16_t kCp1251High[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

char16_t cp1251ToUnicode(unsigned char b) {
  if (b < 0x80) return b;
  if (b >= 0xC0) return char16_t(0x0410 + (b - 0xC0));
  return kCp1251High[b - 0x80];
}

int unicodeToCp1251(char16_t c) {
  if (c < 0x80) return c;
  if (c >= 0x0410 && c <= 0x044F) return 0xC0 + (c - 0x0410);
  for (int i = 0; i < 64; ++i)
    if (kCp1251High[i] == c) return 0x80 + i;
  return -1;
}

}  // namespace

std::string toCp1251(std::u16string_view s, char defaultChar, bool* usedDefault) {
  std::string out;
  out.reserve(s.size());
  if (usedDefault) *usedDefault = false;
  for (char16_t c : s) {
    int b = unicodeToCp1251(c);
    if (b < 0) {
      b = static_cast<unsigned char>(defaultChar);
      if (usedDefault) *usedDefault = true;
    }
    out += char(b);
  }
  return out;
}

std::u16string fromCp1251(std::string_view s) {
  std::u16string out;
  out.reserve(s.size());
  for (char c : s) out += cp1251ToUnicode(static_cast<unsigned char>(c));
  return out;
}

}  // namespace rv
