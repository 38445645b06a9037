// The Windows wide printf formatter on UTF-16 code units.
//
// Arguments are read with Windows widths: no prefix and `l` read 32 bits, `ll` and `I64` read 64, `I` and
// `z` read pointer size; `L` with a floating conversion reads a double (long double is double on Windows).
// Numbers are produced by the C library's narrow formatter from the same flags, width and precision; strings
// and characters are padded here so that width and precision count UTF-16 code units.
#include "rvtext.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace rv {

namespace {

enum class Size { Default, Short, Char, Long32, Long64, Pointer, LongDouble, Wide };

struct Spec {
  bool left = false, plus = false, space = false, alt = false, zero = false;
  int width = -1;
  int precision = -1;
  Size size = Size::Default;
};

void pad(std::u16string& out, int count, char16_t c) {
  if (count > 0) out.append(static_cast<size_t>(count), c);
}

void appendPadded(std::u16string& out, std::u16string_view text, const Spec& spec) {
  if (spec.precision >= 0 && text.size() > static_cast<size_t>(spec.precision)) text = text.substr(0, spec.precision);
  int fill = spec.width - static_cast<int>(text.size());
  if (!spec.left) pad(out, fill, spec.zero ? u'0' : u' ');
  out.append(text);
  if (spec.left) pad(out, fill, u' ');
}

// Builds the narrow conversion text "%<flags><width>.<precision><length><conv>".
std::string narrowSpec(const Spec& spec, const char* length, char conv) {
  std::string f = "%";
  if (spec.left) f += '-';
  if (spec.plus) f += '+';
  if (spec.space) f += ' ';
  if (spec.alt) f += '#';
  if (spec.zero) f += '0';
  if (spec.width >= 0) f += std::to_string(spec.width);
  if (spec.precision >= 0) f += "." + std::to_string(spec.precision);
  f += length;
  f += conv;
  return f;
}

template <class T>
void appendNumber(std::u16string& out, const Spec& spec, const char* length, char conv, T value) {
  std::string f = narrowSpec(spec, length, conv);
  char small[128];
  int n = std::snprintf(small, sizeof small, f.c_str(), value);
  if (n < 0) return;
  if (static_cast<size_t>(n) < sizeof small) {
    for (int i = 0; i < n; ++i) out += char16_t(static_cast<unsigned char>(small[i]));
    return;
  }
  std::string big(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(big.data(), big.size(), f.c_str(), value);
  for (int i = 0; i < n; ++i) out += char16_t(static_cast<unsigned char>(big[i]));
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

void appendFormatV(std::u16string& out, const char16_t* format, va_list argsIn) {
  if (!format) return;
  va_list args;
  va_copy(args, argsIn);
  const char16_t* p = format;
  while (*p) {
    if (*p != u'%') {
      out += *p++;
      continue;
    }
    const char16_t* start = p++;
    if (*p == u'%') {
      out += u'%';
      ++p;
      continue;
    }
    Spec spec;
    for (;; ++p) {
      if (*p == u'-') spec.left = true;
      else if (*p == u'+') spec.plus = true;
      else if (*p == u' ') spec.space = true;
      else if (*p == u'#') spec.alt = true;
      else if (*p == u'0') spec.zero = true;
      else break;
    }
    if (*p == u'*') {
      spec.width = va_arg(args, int);
      if (spec.width < 0) {
        spec.left = true;
        spec.width = -spec.width;
      }
      ++p;
    } else {
      while (isDigit(*p)) spec.width = (spec.width < 0 ? 0 : spec.width) * 10 + (*p++ - u'0');
    }
    if (*p == u'.') {
      ++p;
      spec.precision = 0;
      if (*p == u'*') {
        spec.precision = va_arg(args, int);
        if (spec.precision < 0) spec.precision = -1;
        ++p;
      } else {
        while (isDigit(*p)) spec.precision = spec.precision * 10 + (*p++ - u'0');
      }
    }
    if (spec.left) spec.zero = false;
    // Size prefixes, with the Windows spellings.
    if (p[0] == u'I' && p[1] == u'6' && p[2] == u'4') {
      spec.size = Size::Long64;
      p += 3;
    } else if (p[0] == u'I' && p[1] == u'3' && p[2] == u'2') {
      spec.size = Size::Long32;
      p += 3;
    } else if (p[0] == u'I') {
      spec.size = Size::Pointer;
      ++p;
    } else if (p[0] == u'l' && p[1] == u'l') {
      spec.size = Size::Long64;
      p += 2;
    } else if (p[0] == u'h' && p[1] == u'h') {
      spec.size = Size::Char;
      p += 2;
    } else if (p[0] == u'l') {
      spec.size = Size::Long32;
      ++p;
    } else if (p[0] == u'h') {
      spec.size = Size::Short;
      ++p;
    } else if (p[0] == u'w') {
      spec.size = Size::Wide;
      ++p;
    } else if (p[0] == u'L') {
      spec.size = Size::LongDouble;
      ++p;
    } else if (p[0] == u'z' || p[0] == u't' || p[0] == u'j') {
      spec.size = p[0] == u'j' ? Size::Long64 : Size::Pointer;
      ++p;
    }

    char16_t conv = *p;
    if (!conv) {
      out.append(start, p);
      break;
    }
    ++p;
    switch (conv) {
      case u'd':
      case u'i': {
        long long v;
        if (spec.size == Size::Long64) v = va_arg(args, long long);
        else if (spec.size == Size::Pointer) v = static_cast<long long>(va_arg(args, intptr_t));
        else if (spec.size == Size::Short) v = static_cast<short>(va_arg(args, int));
        else if (spec.size == Size::Char) v = static_cast<signed char>(va_arg(args, int));
        else v = va_arg(args, int);
        appendNumber(out, spec, "ll", 'd', v);
        break;
      }
      case u'u':
      case u'x':
      case u'X':
      case u'o': {
        unsigned long long v;
        if (spec.size == Size::Long64) v = va_arg(args, unsigned long long);
        else if (spec.size == Size::Pointer) v = static_cast<unsigned long long>(va_arg(args, uintptr_t));
        else if (spec.size == Size::Short) v = static_cast<unsigned short>(va_arg(args, unsigned));
        else if (spec.size == Size::Char) v = static_cast<unsigned char>(va_arg(args, unsigned));
        else v = va_arg(args, unsigned);
        appendNumber(out, spec, "ll", static_cast<char>(conv), v);
        break;
      }
      case u'f':
      case u'F':
      case u'e':
      case u'E':
      case u'g':
      case u'G':
      case u'a':
      case u'A': {
        double v = va_arg(args, double);
        appendNumber(out, spec, "", static_cast<char>(conv), v);
        break;
      }
      case u'p': {
        // Windows prints a pointer as upper-case hex digits, zero-filled to the pointer width, without 0x.
        Spec ptr = spec;
        ptr.precision = static_cast<int>(2 * sizeof(void*));
        ptr.alt = false;
        appendNumber(out, ptr, "ll", 'X',
                     static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(va_arg(args, void*))));
        break;
      }
      case u'c':
      case u'C': {
        int v = va_arg(args, int);
        bool narrow = spec.size == Size::Short || spec.size == Size::Char ||
                      (conv == u'C' && spec.size != Size::Long32 && spec.size != Size::Wide);
        char16_t c = narrow ? fromCp1251(std::string(1, static_cast<char>(v)))[0] : static_cast<char16_t>(v);
        Spec s = spec;
        s.precision = -1;
        appendPadded(out, std::u16string_view(&c, 1), s);
        break;
      }
      case u's':
      case u'S':
      case u'Z': {
        bool narrow = spec.size == Size::Short || spec.size == Size::Char ||
                      (conv == u'S' && spec.size != Size::Long32 && spec.size != Size::Wide);
        if (narrow) {
          const char* s = va_arg(args, const char*);
          if (!s) {
            appendPadded(out, u"(null)", spec);
            break;
          }
          size_t n = std::strlen(s);
          if (spec.precision >= 0 && n > static_cast<size_t>(spec.precision)) n = spec.precision;
          appendPadded(out, fromCp1251(std::string_view(s, n)), spec);
        } else {
          const char16_t* s = va_arg(args, const char16_t*);
          if (!s) {
            appendPadded(out, u"(null)", spec);
            break;
          }
          size_t n = 0;
          while (s[n] && (spec.precision < 0 || n < static_cast<size_t>(spec.precision))) ++n;
          appendPadded(out, std::u16string_view(s, n), spec);
        }
        break;
      }
      case u'n':
        // Writing through %n is refused, as in the Windows run time's default; the pointer is consumed.
        (void)va_arg(args, void*);
        break;
      default: out.append(start, p); break;
    }
  }
  va_end(args);
}

std::u16string formatV(const char16_t* format, va_list args) {
  std::u16string out;
  appendFormatV(out, format, args);
  return out;
}

std::u16string format(const char16_t* format, ...) {
  va_list args;
  va_start(args, format);
  std::u16string out = formatV(format, args);
  va_end(args);
  return out;
}

}  // namespace rv
