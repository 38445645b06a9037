#pragma once
// CString: the MFC string on UTF-16 code units, with the operations the system's modules use.
// CStringA is its narrow companion; narrow text converts through the ANSI code page (Windows-1251).
#include <compare>
#include <cstdarg>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "rvtext.h"
#include "windows.h"

class CString;
class CStringA;

// A string object passed to a formatting function goes as its text pointer (see rvFormatArg).
inline const char16_t* rvFormatArg(const CString& s);
inline const char* rvFormatArg(const CStringA& s);

class CString {
public:
  typedef char16_t XCHAR;
  typedef const char16_t* PCXSTR;
  typedef char16_t* PXSTR;

  CString() = default;
  CString(const CString&) = default;
  CString(CString&&) noexcept = default;
  // A pointer below 0x10000 is a string-table id (MAKEINTRESOURCE), loaded as LoadString does.
  CString(const char16_t* s);
  CString(const char16_t* s, int length);
  CString(char16_t ch, int repeat = 1);
  // Narrow text in the ANSI code page.
  CString(const char* s);
  CString(const CStringA& s);
  CString(std::u16string s) : m_s(std::move(s)) {}
  CString(std::u16string_view s) : m_s(s) {}

  CString& operator=(const CString&) = default;
  CString& operator=(CString&&) noexcept = default;
  CString& operator=(const char16_t* s);
  CString& operator=(char16_t ch);
  CString& operator=(const char* s);

  int GetLength() const { return static_cast<int>(m_s.size()); }
  bool IsEmpty() const { return m_s.empty(); }
  void Empty() { m_s.clear(); }
  char16_t GetAt(int index) const;
  void SetAt(int index, char16_t ch);
  template <class I>
  requires std::is_integral_v<I>
  char16_t operator[](I index) const { return GetAt(static_cast<int>(index)); }
  operator const char16_t*() const { return m_s.c_str(); }
  const char16_t* GetString() const { return m_s.c_str(); }
  const std::u16string& str() const { return m_s; }

  CString& operator+=(const CString& s) {
    m_s += s.m_s;
    return *this;
  }
  CString& operator+=(const char16_t* s);
  CString& operator+=(char16_t ch) {
    m_s += ch;
    return *this;
  }
  CString& operator+=(const char* s) { return *this += CString(s); }
  void Append(const CString& s) { m_s += s.m_s; }
  void Append(const char16_t* s, int length);
  void AppendChar(char16_t ch) { m_s += ch; }

  // Ordinal comparison of code units, as wcscmp; CompareNoCase folds Latin and Cyrillic case.
  int Compare(const char16_t* s) const;
  int CompareNoCase(const char16_t* s) const;
  // Comparison in the user's collation (rv::collate), with or without regard to case: -1, 0 or 1.
  int Collate(const char16_t* s) const;
  int CollateNoCase(const char16_t* s) const;

  // Formatting with the Windows meaning of the conversions (%s is a wide string, %hs a narrow one).
  template <class... A>
  void Format(const char16_t* format, const A&... args) {
    FormatImpl(format, rvFormatArg(args)...);
  }
  template <class... A>
  void Format(UINT formatId, const A&... args) {
    CString f;
    f.LoadString(formatId);
    FormatImpl(f.GetString(), rvFormatArg(args)...);
  }
  template <class... A>
  void AppendFormat(const char16_t* format, const A&... args) {
    AppendFormatImpl(format, rvFormatArg(args)...);
  }
  void FormatV(const char16_t* format, va_list args);
  void AppendFormatV(const char16_t* format, va_list args);

  // Searching: positions are 0-based; -1 means not found.
  int Find(char16_t ch, int start = 0) const;
  int Find(const char16_t* sub, int start = 0) const;
  int ReverseFind(char16_t ch) const;
  int FindOneOf(const char16_t* set) const;

  // Extraction; out-of-range arguments are clamped as MFC does.
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString Left(int count) const;
  CString Right(int count) const;
  CString SpanIncluding(const char16_t* set) const;
  CString SpanExcluding(const char16_t* set) const;
  // Next token after position `start`, skipping leading delimiters; at the end returns empty and sets start to -1.
  CString Tokenize(const char16_t* delimiters, int& start) const;

  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();
  CString& Trim();
  CString& Trim(char16_t ch);
  CString& Trim(const char16_t* set);
  CString& TrimLeft();
  CString& TrimLeft(char16_t ch);
  CString& TrimLeft(const char16_t* set);
  CString& TrimRight();
  CString& TrimRight(char16_t ch);
  CString& TrimRight(const char16_t* set);

  // Editing; each returns what MFC returns (a count of replacements/removals or the new length).
  int Replace(char16_t oldCh, char16_t newCh);
  int Replace(const char16_t* oldText, const char16_t* newText);
  int Remove(char16_t ch);
  int Insert(int index, char16_t ch);
  int Insert(int index, const char16_t* s);
  int Delete(int index, int count = 1);
  void Truncate(int length);

  // Direct buffer access: the buffer holds at least minLength code units plus a terminator until
  // ReleaseBuffer, which takes the new length (-1: up to the first NUL).
  char16_t* GetBuffer();
  char16_t* GetBuffer(int minLength);
  char16_t* GetBufferSetLength(int length);
  void ReleaseBuffer(int newLength = -1);
  void ReleaseBufferSetLength(int newLength) { ReleaseBuffer(newLength); }
  void Preallocate(int length) { m_s.reserve(length > 0 ? length : 0); }
  void FreeExtra() { m_s.shrink_to_fit(); }

  // String resources of the current resource chain (see AfxGetResourceHandle) or of one module.
  BOOL LoadString(UINT id);
  BOOL LoadString(HINSTANCE instance, UINT id);

  // Explicit conversions at the OS boundary.
  std::string ToUtf8() const { return rv::toUtf8(m_s); }
  static CString FromUtf8(std::string_view s) { return CString(rv::fromUtf8(s)); }
  std::string ToAnsi() const { return rv::toCp1251(m_s); }
  static CString FromAnsi(std::string_view s) { return CString(rv::fromCp1251(s)); }

  friend CString operator+(const CString& a, const CString& b) {
    CString r(a);
    r += b;
    return r;
  }
  friend CString operator+(const CString& a, const char16_t* b) {
    CString r(a);
    r += b;
    return r;
  }
  friend CString operator+(const char16_t* a, const CString& b) {
    CString r(a);
    r += b;
    return r;
  }
  friend CString operator+(const CString& a, char16_t b) {
    CString r(a);
    r += b;
    return r;
  }
  friend CString operator+(char16_t a, const CString& b) {
    CString r(a);
    r += b;
    return r;
  }

  friend bool operator==(const CString& a, const CString& b) { return a.m_s == b.m_s; }
  friend bool operator==(const CString& a, const char16_t* b) { return a.Compare(b) == 0; }
  friend std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.Compare(b) <=> 0; }
  friend std::strong_ordering operator<=>(const CString& a, const char16_t* b) { return a.Compare(b) <=> 0; }

private:
  void FormatImpl(const char16_t* format, ...);
  void AppendFormatImpl(const char16_t* format, ...);

  std::u16string m_s;
};

typedef CString CStringW;

// The field `index` (0-based) of `fullString` split at `separator` into `result`; FALSE when there are
// fewer fields.
BOOL AfxExtractSubString(CString& result, LPCTSTR fullString, int index, char16_t separator = u'\n');

// The narrow string, minimal: text in the ANSI code page unless built from UTF-8 explicitly.
class CStringA {
public:
  CStringA() = default;
  CStringA(const char* s) : m_s(s ? s : "") {}
  CStringA(const char* s, int length) : m_s(s ? std::string(s, length > 0 ? length : 0) : std::string()) {}
  CStringA(std::string s) : m_s(std::move(s)) {}
  // Wide text converted to the ANSI code page.
  CStringA(const char16_t* s) : m_s(rv::toCp1251(std::u16string_view(s ? s : u""))) {}
  CStringA(const CString& s) : m_s(rv::toCp1251(s.str())) {}

  int GetLength() const { return static_cast<int>(m_s.size()); }
  bool IsEmpty() const { return m_s.empty(); }
  void Empty() { m_s.clear(); }
  operator const char*() const { return m_s.c_str(); }
  const char* GetString() const { return m_s.c_str(); }
  const std::string& str() const { return m_s; }
  CStringA& operator+=(const CStringA& s) {
    m_s += s.m_s;
    return *this;
  }
  CStringA& operator+=(const char* s) {
    m_s += s ? s : "";
    return *this;
  }
  CStringA& operator+=(char c) {
    m_s += c;
    return *this;
  }
  friend CStringA operator+(const CStringA& a, const CStringA& b) {
    CStringA r(a);
    r += b;
    return r;
  }
  friend bool operator==(const CStringA& a, const CStringA& b) { return a.m_s == b.m_s; }
  friend bool operator==(const CStringA& a, const char* b) { return a.m_s == (b ? b : ""); }
  friend std::strong_ordering operator<=>(const CStringA& a, const CStringA& b) { return a.m_s <=> b.m_s; }
  // C printf formatting on narrow text.
  void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
  char* GetBuffer(int minLength);
  void ReleaseBuffer(int newLength = -1);

private:
  std::string m_s;
};

inline const char16_t* rvFormatArg(const CString& s) { return s.GetString(); }
inline const char* rvFormatArg(const CStringA& s) { return s.GetString(); }
