// CString on UTF-16 code units.
#include "afxstr.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "afxres.h"

namespace {

// Wraps a UTF-16 string, m_s, in an MFC-style interface that works with int indexes and lengths,
// and adds printf-style formatting and buffer access to the narrow CStringA. Pointer arguments
// mostly pass through view or inSet, which turn null into empty text or an empty set. Searches
// answer -1 for no match, and extraction clamps its ranges instead of failing. Two groups of calls
// carry state between them: Tokenize keeps its position in the caller's start variable, and
// GetBuffer hands out raw storage whose length ReleaseBuffer settles afterwards.
bool inSet(const char16_t* set, char16_t c) {
  if (!set) return false;
  for (; *set; ++set)
    if (*set == c) return true;
  return false;
}

// A string_view must not be built from a null pointer, so null becomes an empty view. The view
// borrows the caller's memory and is meant for use within the same call.
std::u16string_view view(const char16_t* s) { return s ? std::u16string_view(s) : std::u16string_view(); }

}  // namespace

// A pointer value that fits in 16 bits is a string resource id, not an address: the value 101
// loads string 101. Null also passes that test and gives an empty string, as does an id that fails
// to load.
CString::CString(const char16_t* s) {
  if (IS_INTRESOURCE(s)) {
    if (s) LoadString(static_cast<UINT>(reinterpret_cast<uintptr_t>(s)));
    return;
  }
  m_s = s;
}

// Copies exactly length units, so the text needs no terminator and embedded zeros are kept. The
// caller must guarantee that many readable units.
CString::CString(const char16_t* s, int length) {
  if (s && length > 0) m_s.assign(s, static_cast<size_t>(length));
}

CString::CString(char16_t ch, int repeat) {
  if (repeat > 0) m_s.assign(static_cast<size_t>(repeat), ch);
}

CString::CString(const char* s) : m_s(rv::fromCp1251(s ? std::string_view(s) : std::string_view())) {}

CString::CString(const CStringA& s) : m_s(rv::fromCp1251(s.str())) {}

// Unlike the constructor, this has no resource id case: a non-null s must point to terminated
// text.
CString& CString::operator=(const char16_t* s) {
  m_s = view(s);
  return *this;
}

CString& CString::operator=(char16_t ch) {
  m_s.assign(1, ch);
  return *this;
}

CString& CString::operator=(const char* s) { return *this = CString(s); }

// The index equal to the length is rejected too, so the terminator cannot be read: "abc" accepts 0
// to 2.
char16_t CString::GetAt(int index) const {
  if (index < 0 || index >= GetLength()) throw std::out_of_range("CString::GetAt: index out of range");
  return m_s[static_cast<size_t>(index)];
}

void CString::SetAt(int index, char16_t ch) {
  if (index < 0 || index >= GetLength()) throw std::out_of_range("CString::SetAt: index out of range");
  m_s[static_cast<size_t>(index)] = ch;
}

CString& CString::operator+=(const char16_t* s) {
  m_s += view(s);
  return *this;
}

void CString::Append(const char16_t* s, int length) {
  if (s && length > 0) m_s.append(s, static_cast<size_t>(length));
}

// Orders by code unit value, without locale, and reduces the result to -1, 0 or 1 so callers may
// compare against those exact values.
int CString::Compare(const char16_t* s) const {
  int c = std::u16string_view(m_s).compare(view(s));
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char16_t* s) const { return rv::compareNoCase(m_s, view(s)); }

int CString::Collate(const char16_t* s) const {
  const int c = rv::collate(m_s, view(s));
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CString::CollateNoCase(const char16_t* s) const {
  const int c = rv::collate(m_s, view(s), rv::kCollateIgnoreCase);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The result is built apart and swapped in at the end, so an argument may point into this string's
// own text.
void CString::FormatV(const char16_t* format, va_list args) {
  std::u16string out;
  rv::appendFormatV(out, format, args);
  m_s.swap(out);
}

void CString::AppendFormatV(const char16_t* format, va_list args) { rv::appendFormatV(m_s, format, args); }

void CString::FormatImpl(const char16_t* format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

void CString::AppendFormatImpl(const char16_t* format, ...) {
  va_list args;
  va_start(args, format);
  AppendFormatV(format, args);
  va_end(args);
}

// A negative start counts as 0. Searching "abcabc" for 'a' from 1 gives 3.
int CString::Find(char16_t ch, int start) const {
  if (start < 0) start = 0;
  if (start >= GetLength()) return -1;
  size_t pos = m_s.find(ch, static_cast<size_t>(start));
  return pos == std::u16string::npos ? -1 : static_cast<int>(pos);
}

// A start equal to the length is allowed here, unlike in the single character search, so an empty
// sub is found at the end: in "abc" from 3 it gives 3.
int CString::Find(const char16_t* sub, int start) const {
  if (!sub) return -1;
  if (start < 0) start = 0;
  if (start > GetLength()) return -1;
  size_t pos = m_s.find(sub, static_cast<size_t>(start));
  return pos == std::u16string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char16_t ch) const {
  size_t pos = m_s.rfind(ch);
  return pos == std::u16string::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(const char16_t* set) const {
  for (size_t i = 0; i < m_s.size(); ++i)
    if (inSet(set, m_s[i])) return static_cast<int>(i);
  return -1;
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

// The check on first must precede the subtraction, which keeps the remainder from going negative
// and substr from throwing. Comparing count with the remainder also avoids overflow in first +
// count. For "abcdef", Mid(4, 10) cuts count to 2 and returns "ef".
CString CString::Mid(int first, int count) const {
  if (first < 0) first = 0;
  if (count < 0) count = 0;
  if (first > GetLength()) return CString();
  count = std::min(count, GetLength() - first);
  return CString(m_s.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Left(int count) const {
  count = std::clamp(count, 0, GetLength());
  return CString(m_s.substr(0, static_cast<size_t>(count)));
}

CString CString::Right(int count) const {
  count = std::clamp(count, 0, GetLength());
  return CString(m_s.substr(m_s.size() - static_cast<size_t>(count)));
}

// Returns the leading run of units found in set. A null set gives an empty result here, but the
// whole string in SpanExcluding.
CString CString::SpanIncluding(const char16_t* set) const {
  size_t n = 0;
  while (n < m_s.size() && inSet(set, m_s[n])) ++n;
  return CString(m_s.substr(0, n));
}

CString CString::SpanExcluding(const char16_t* set) const {
  size_t n = 0;
  while (n < m_s.size() && !inSet(set, m_s[n])) ++n;
  return CString(m_s.substr(0, n));
}

// Call repeatedly with the same start variable until it becomes -1. Runs of delimiters are
// skipped, so empty fields are not reported: "a,,b" split on "," gives "a" with start 2, then "b"
// with start 5, and the next call finds 5 beyond the length and sets -1.
CString CString::Tokenize(const char16_t* delimiters, int& start) const {
  if (start < 0 || start >= GetLength()) {
    start = -1;
    return CString();
  }
  // Without delimiters the rest is one token. Setting start to the length makes the next call
  // report the end.
  if (!delimiters || !*delimiters) {
    CString rest = Mid(start);
    start = GetLength();
    return rest;
  }
  size_t i = static_cast<size_t>(start);
  while (i < m_s.size() && inSet(delimiters, m_s[i])) ++i;
  // Nothing but delimiters was left, so this is the end and not an empty token.
  if (i >= m_s.size()) {
    start = -1;
    return CString();
  }
  size_t end = i;
  while (end < m_s.size() && !inSet(delimiters, m_s[end])) ++end;
  start = static_cast<int>(end + 1);
  return CString(m_s.substr(i, end - i));
}

CString& CString::MakeUpper() {
  for (auto& c : m_s) c = rv::toUpper(c);
  return *this;
}

CString& CString::MakeLower() {
  for (auto& c : m_s) c = rv::toLower(c);
  return *this;
}

CString& CString::MakeReverse() {
  std::reverse(m_s.begin(), m_s.end());
  return *this;
}

CString& CString::TrimLeft() {
  size_t i = 0;
  while (i < m_s.size() && rv::isSpace(m_s[i])) ++i;
  m_s.erase(0, i);
  return *this;
}

CString& CString::TrimLeft(char16_t ch) {
  size_t i = 0;
  while (i < m_s.size() && m_s[i] == ch) ++i;
  m_s.erase(0, i);
  return *this;
}

CString& CString::TrimLeft(const char16_t* set) {
  size_t i = 0;
  while (i < m_s.size() && inSet(set, m_s[i])) ++i;
  m_s.erase(0, i);
  return *this;
}

CString& CString::TrimRight() {
  size_t n = m_s.size();
  while (n > 0 && rv::isSpace(m_s[n - 1])) --n;
  m_s.resize(n);
  return *this;
}

CString& CString::TrimRight(char16_t ch) {
  size_t n = m_s.size();
  while (n > 0 && m_s[n - 1] == ch) --n;
  m_s.resize(n);
  return *this;
}

CString& CString::TrimRight(const char16_t* set) {
  size_t n = m_s.size();
  while (n > 0 && inSet(set, m_s[n - 1])) --n;
  m_s.resize(n);
  return *this;
}

// Trimming the right end first leaves fewer units to shift when the front is erased.
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(char16_t ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::Trim(const char16_t* set) { return TrimRight(set).TrimLeft(set); }

int CString::Replace(char16_t oldCh, char16_t newCh) {
  int count = 0;
  for (auto& c : m_s)
    if (c == oldCh) {
      c = newCh;
      ++count;
    }
  return count;
}

// Matches are sought in the old text and the result is built separately, so inserted text is not
// searched again: "a" to "aa" in "aba" gives "aabaa" and returns 2. A null newText deletes the
// matches.
int CString::Replace(const char16_t* oldText, const char16_t* newText) {
  std::u16string_view from = view(oldText), to = view(newText);
  // An empty pattern would match without moving pos forward, and the loop would not end.
  if (from.empty()) return 0;
  int count = 0;
  std::u16string out;
  size_t pos = 0;
  for (;;) {
    size_t hit = m_s.find(from, pos);
    if (hit == std::u16string::npos) break;
    out.append(m_s, pos, hit - pos);
    out.append(to);
    pos = hit + from.size();
    ++count;
  }
  if (count == 0) return 0;
  out.append(m_s, pos, std::u16string::npos);
  m_s.swap(out);
  return count;
}

int CString::Remove(char16_t ch) {
  auto end = std::remove(m_s.begin(), m_s.end(), ch);
  // The count has to be taken before erase, which invalidates these iterators.
  int count = static_cast<int>(m_s.end() - end);
  m_s.erase(end, m_s.end());
  return count;
}

int CString::Insert(int index, char16_t ch) { return Insert(index, std::u16string(1, ch).c_str()); }

// The index is clamped, so -5 inserts at the front and 100 in a short string appends. Returns the
// new length.
int CString::Insert(int index, const char16_t* s) {
  index = std::clamp(index, 0, GetLength());
  m_s.insert(static_cast<size_t>(index), view(s));
  return GetLength();
}

int CString::Delete(int index, int count) {
  if (index < 0) index = 0;
  // erase itself stops at the end of the text, so a count that is too large is harmless.
  if (count > 0 && index < GetLength()) m_s.erase(static_cast<size_t>(index), static_cast<size_t>(count));
  return GetLength();
}

void CString::Truncate(int length) {
  if (length >= 0 && length < GetLength()) m_s.resize(static_cast<size_t>(length));
}

char16_t* CString::GetBuffer() { return m_s.data(); }

// Lengthens the string with zeros up to minLength and does not shorten it. The zeros let
// ReleaseBuffer find the end when the caller writes less. The pointer holds until the string is
// next changed.
char16_t* CString::GetBuffer(int minLength) {
  if (minLength > GetLength()) {
    // The caller may write up to minLength units; the visible length is fixed again by ReleaseBuffer.
    size_t old = m_s.size();
    m_s.resize(static_cast<size_t>(minLength));
    std::fill(m_s.begin() + static_cast<std::ptrdiff_t>(old), m_s.end(), u'\0');
  }
  return m_s.data();
}

char16_t* CString::GetBufferSetLength(int length) {
  m_s.resize(static_cast<size_t>(length > 0 ? length : 0));
  return m_s.data();
}

// A negative newLength means measuring up to the first zero: after GetBuffer(10) and writing
// "hello", the length becomes 5. A value above the current size is ignored.
void CString::ReleaseBuffer(int newLength) {
  if (newLength < 0) { newLength = static_cast<int>(rv::strLen(m_s.c_str())); }
  if (static_cast<size_t>(newLength) <= m_s.size()) m_s.resize(static_cast<size_t>(newLength));
}

BOOL CString::LoadString(UINT id) { return LoadString(AfxFindStringResourceHandle(id), id); }

BOOL CString::LoadString(HINSTANCE instance, UINT id) {
  const char16_t* text = nullptr;
  // With a buffer size of 0, LoadStringW stores a pointer to the resource text itself. That text
  // need not be terminated, so the returned length decides how much is copied.
  int length = ::LoadStringW(instance, id, reinterpret_cast<LPWSTR>(&text), 0);
  // On failure the previous content stays.
  if (length <= 0 || !text) return FALSE;
  m_s.assign(text, static_cast<size_t>(length));
  return TRUE;
}

// Fields are counted from 0 and empty ones count: in "a;b;;d" index 2 gives an empty result with
// TRUE, while index 4 returns FALSE. The result is emptied before fullString is read, so the two
// must not share storage.
BOOL AfxExtractSubString(CString& result, LPCTSTR fullString, int index, char16_t separator) {
  result.Empty();
  if (!fullString || index < 0) return FALSE;
  std::u16string_view text(fullString);
  size_t start = 0;
  for (int i = 0; i < index; ++i) {
    size_t next = text.find(separator, start);
    if (next == std::u16string_view::npos) return FALSE;
    start = next + 1;
  }
  size_t end = text.find(separator, start);
  result = CString(text.substr(start, end == std::u16string_view::npos ? std::u16string_view::npos : end - start));
  return TRUE;
}

void CStringA::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // The measuring pass uses up its va_list, so it works on a copy and args stays fresh for the
  // writing pass.
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n < 0) {
    m_s.clear();
  } else {
    // vsnprintf also writes a terminator, hence one extra unit that resize drops again: formatting
    // 42 with "%d" measures 2 and needs 3.
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(static_cast<size_t>(n));
    m_s.swap(out);
  }
  va_end(args);
}

char* CStringA::GetBuffer(int minLength) {
  if (minLength > GetLength()) m_s.resize(static_cast<size_t>(minLength), '\0');
  return m_s.data();
}

// Follows the same length rules as CString::ReleaseBuffer.
void CStringA::ReleaseBuffer(int newLength) {
  if (newLength < 0) newLength = static_cast<int>(std::char_traits<char>::length(m_s.c_str()));
  if (static_cast<size_t>(newLength) <= m_s.size()) m_s.resize(static_cast<size_t>(newLength));
}
