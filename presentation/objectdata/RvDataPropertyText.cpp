#include "RvDataPropertyText.h"

#include <charconv>

#include "rvutNumbers.h"

namespace rvodtext {
namespace {
constexpr char16_t kEscapeMark = u'\\';
constexpr char16_t kFieldMark = u';';
constexpr char16_t kLineBreak = u'\n';
constexpr char16_t kLineBreakCode = u'n';
constexpr const char16_t* kPieceBlanks = u" \t\r\n";

CString unescape(const CString& text) {
  CString out;
  const int length = text.GetLength();
  for (int i = 0; i < length; ++i) {
    const char16_t c = text[i];
    if (c != kEscapeMark || i + 1 >= length) {
      out += c;
      continue;
    }
    const char16_t next = text[i + 1];
    if (next == kEscapeMark || next == kFieldMark) {
      out += next;
      ++i;
    } else if (next == kLineBreakCode) {
      out += kLineBreak;
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}
}  // namespace

CString escape(const CString& text) {
  CString out;
  for (int i = 0; i < text.GetLength(); ++i) {
    const char16_t c = text[i];
    if (c == kEscapeMark || c == kFieldMark) {
      out += kEscapeMark;
      out += c;
    } else if (c == kLineBreak) {
      out += kEscapeMark;
      out += kLineBreakCode;
    } else {
      out += c;
    }
  }
  return out;
}

CString firstField(const CString& text) { return escape(text) + u" "; }

void appendField(CString& line, const CString& field) {
  line += kFieldMark;
  line += field;
  line += u" ";
}

bool nextPiece(const CString& text, int& position, CString& piece) {
  const int length = text.GetLength();
  if (position < 0) position = 0;
  while (position < length) {
    int end = position;
    while (end < length && text[end] != kFieldMark) end += text[end] == kEscapeMark && end + 1 < length ? 2 : 1;
    const CString raw = text.Mid(position, end - position);
    position = end < length ? end + 1 : length;
    if (raw.IsEmpty()) continue;
    CString trimmed = raw;
    trimmed.Trim(kPieceBlanks);
    piece = unescape(trimmed);
    return true;
  }
  return false;
}

CString exactNumber(double value) {
  // Fixed notation: the readers take no exponent. 330 digits hold the longest fixed text of a double.
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed);
  CString out;
  for (const char* p = buffer; p != result.ptr; ++p) out += static_cast<char16_t>(*p);
  return out;
}

CString integerText(Adesk::Int32 value) { return rvutStringFormat(u"%d", value); }

bool readInteger(const CString& text, Adesk::Int32& value) {
  int read = 0;
  if (!rvutStrToInt(text, read)) return false;
  value = read;
  return true;
}

bool readReal(const CString& text, double& value) { return rvutStrToDouble(text, value, false); }
}  // namespace rvodtext
