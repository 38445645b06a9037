#pragma once
// Formatted text and the RTF subset of the rich edit control.
//
// Reading takes outside bytes: groups, control words and symbols, the font and colour tables, hexadecimal
// (\'hh, in the document's ANSI code page) and Unicode (\uN with \ucN) characters, character formats
// (\plain \b \i \ul \ulnone \fs \cf \f) and paragraph formats (\pard \li \ri \fi \ql \qr \qc \qj, \par,
// \line, \tab). Other destinations (\stylesheet, \info, \pict, \* groups ...) are skipped, unknown words
// ignored. A stream in UTF-16LE (as some programs deliver RTF) is read too. Groups deeper than
// kMaxDepth, a \bin, or a document larger than the control takes are refused with an error; nothing can
// crash or hang the reader.
#include <string>
#include <string_view>
#include <vector>

#include "windows.h"

namespace rv::rtf {

struct CharFormat {
  DWORD effects = 0;  // CFE_BOLD, CFE_ITALIC, CFE_UNDERLINE, CFE_AUTOCOLOR
  LONG height = 200;  // twips
  COLORREF color = 0;
  BYTE charSet = 204;
  BYTE pitchAndFamily = 0;
  std::u16string face = u"Arial";
  bool operator==(const CharFormat&) const = default;
};

struct ParaFormat {
  LONG startIndent = 0;  // twips, of the first line
  LONG rightIndent = 0;
  LONG offset = 0;     // of the other lines, relative to the first
  WORD alignment = 1;  // PFA_LEFT
  bool operator==(const ParaFormat&) const = default;
};

// Text with one format per character and one paragraph format per paragraph ("\r" ends a paragraph, so
// there is one more paragraph than carriage returns).
struct Document {
  std::u16string text;
  std::vector<CharFormat> formats;
  std::vector<ParaFormat> paragraphs{ParaFormat{}};
};

constexpr int kMaxDepth = 128;

// Reads RTF bytes into a document whose characters start from `base`; false with a reason on an error.
// Bytes that do not begin with "{\rtf" are taken as plain text in code page 1251.
bool read(std::string_view bytes, const CharFormat& base, Document& out, std::string* error = nullptr);
// The document (or its characters from..to) as RTF, in code page 1251 with \u for other characters.
std::string write(const Document& document, size_t from = 0, size_t to = std::u16string::npos);

}  // namespace rv::rtf
