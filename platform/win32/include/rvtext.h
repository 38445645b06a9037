#pragma once
// Text services shared by the Windows and MFC stand-ins: length, case mapping, code-page conversion and the
// Windows printf formatter, all on UTF-16 code units.
#include <cstdarg>
#include <string>
#include <string_view>
#include <type_traits>

namespace rv {

// Length of a NUL-terminated UTF-16 string; 0 for null.
size_t strLen(const char16_t* s);

// Simple (one-to-one) case mapping for Latin, Latin-1, Latin Extended-A, Greek and Cyrillic, as the
// Windows locale-neutral mapping does; every other code unit maps to itself.
char16_t toUpper(char16_t c);
char16_t toLower(char16_t c);
// Ordinal comparison after lower-casing both sides; <0, 0 or >0.
int compareNoCase(std::u16string_view a, std::u16string_view b);
// White space in the sense of iswspace.
bool isSpace(char16_t c);

// Options of collate.
enum CollateFlags : unsigned {
  kCollateIgnoreCase = 1,        // upper and lower case compare equal
  kCollateIgnoreDiacritics = 2,  // Ё compares equal to Е, é to e
  kCollateIgnoreSymbols = 4,     // symbols, punctuation and spaces are left out
  kCollateStringSort = 8,        // hyphen and apostrophe sort as the symbols they are
};
// Comparison in the user's collation, as Windows sorts for a Russian user: symbols, then digits, then
// Latin, Greek and Cyrillic letters, each alphabet in its own order (Ё with Е); letters before case and
// diacritics, so that "елка" < "Ёлка" < "ель", and lower case before upper case. In word sort (the
// default) the hyphen and the apostrophe count only between texts that are otherwise equal.
// <0, 0 or >0.
int collate(std::u16string_view a, std::u16string_view b, unsigned flags = 0);

// UTF-8 at the OS boundary; an invalid sequence becomes U+FFFD, a lone surrogate becomes U+FFFD.
std::string toUtf8(std::u16string_view s);
std::u16string fromUtf8(std::string_view s);

// File names at the OS boundary, where a name is its bytes: fromOsBytes reads UTF-8 as fromUtf8 does and
// carries each byte of what is not UTF-8 as a lone low surrogate (U+DC80 to U+DCFF), which toOsBytes
// gives back as the same byte. Every byte string comes back as it was; UTF-8 converts as above.
std::string toOsBytes(std::u16string_view s);
std::u16string fromOsBytes(std::string_view s);
// A text (a file name) for one line of a transcript, in UTF-8: a byte carried as above shows as \xHH, a
// control character as \n, \r, \t or \xHH, a C1 control, a line or paragraph separator and a lone
// surrogate as \uHHHH, and a backslash as \\, so that no name reads as two lines or as another name.
std::string shownText(std::u16string_view s);

// Windows-1251, the system's ANSI code page. A character that 1251 cannot hold becomes `defaultChar`
// and sets *usedDefault when given.
std::string toCp1251(std::u16string_view s, char defaultChar = '?', bool* usedDefault = nullptr);
std::u16string fromCp1251(std::string_view s);

// Paths at the OS boundary: a path may arrive with either separator; the OS gets '/' and the path's bytes
// (toOsBytes), and paths handed back to module code use '\\' as on Windows (fromOsBytes).
std::string osPath(std::u16string_view path);
std::u16string windowsPath(std::string_view osPath);

// Appends the text of a Windows wide printf format: %s and %ls take a wide string, %hs and %S a narrow one
// (decoded as the ANSI code page, 1251, as Windows does), l is 32-bit, I64 and ll are 64-bit, I and z are
// pointer-sized. %n writes nothing. Unknown conversions are copied as they stand.
void appendFormatV(std::u16string& out, const char16_t* format, va_list args);
std::u16string formatV(const char16_t* format, va_list args);
std::u16string format(const char16_t* format, ...);

}  // namespace rv

// Variadic formatting arguments as the C formatter reads them. String classes add overloads (found by
// argument-dependent look-up) that pass their text pointer, as a CString passed to "..." is read on
// Windows; everything else goes as it is.
template <class T>
inline const T& rvFormatArg(const T& v) {
  static_assert(std::is_scalar_v<T> || std::is_array_v<T>,
                "a formatting argument must be a number, a pointer or a string");
  return v;
}
inline const char16_t* rvFormatArg(const std::u16string& s) { return s.c_str(); }
inline const char* rvFormatArg(const std::string& s) { return s.c_str(); }
