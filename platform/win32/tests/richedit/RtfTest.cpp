// The RTF subset of the rich edit control and the control's model: reading documents as programs write
// them, writing and reading back, damaged input, and streaming through the control.
#include <gtest/gtest.h>

#include <string>

#include "richedit.h"
#include "rvrtf.h"
#include "rvtext.h"

namespace {

using rv::rtf::CharFormat;
using rv::rtf::Document;

std::string utf8(const std::u16string& s) { return rv::toUtf8(s); }

// The document that an editor hands its control for a plain text: the text's backslashes and braces
// escaped, carriage returns as \par, between a fixed header and trailer.
std::string wrapped(const std::string& body) {
  // The trailer carries its own \par, so a wrapped body always reads back with one more '\r' at
  // its end than the body itself holds. The raw CR LF pairs in the header and trailer are only
  // layout and add no characters to the text.
  return "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fcharset204 Arial;}}\r\n"
         "\\viewkind4\\uc1\\pard\\lang1049\\f0\\fs20 " +
         body + "\\lang1049\\par\r\n}\r\n";
}

// The bytes CE F1 FC are the letters О, с, ь in code page 1251. The \par in the body and the one
// in the trailer give two '\r' in the text, and text after the last '\r' counts as a paragraph
// even when it is empty, hence three paragraphs.
TEST(RtfReader, ReadsTheEditorsOwnDocument) {
  Document d;
  std::string cp1251 = rv::toCp1251(u"Отметка \\{1}");
  ASSERT_TRUE(rv::rtf::read(wrapped("\\'ce\\'f1\\'fc\\par " + std::string("a\\\\b\\{c\\}")), CharFormat{}, d));
  EXPECT_EQ(utf8(d.text), "Ось\ra\\b{c}\r");
  // The formats run parallel to the text, one for each UTF-16 unit, so the sizes must agree before
  // formats[0] is read.
  ASSERT_EQ(d.formats.size(), d.text.size());
  EXPECT_EQ(d.formats[0].face, u"Arial");
  EXPECT_EQ(d.formats[0].height, 200);  // \fs20 is 10 points, 200 twips
  EXPECT_EQ(d.formats[0].charSet, 204);
  EXPECT_EQ(d.paragraphs.size(), 3u);
}

// One row of the table: an RTF body, the text it must give, and the format expected at its end.
// The test looks at the last character only, so a body that switches something off again needs a
// character after the switch.
struct FormatCase {
  const char* name;
  std::string body;
  std::u16string text;
  // CFE_* bits, without CFE_AUTOCOLOR, which the test masks out before comparing.
  DWORD effects;  // of the last character
  // In twips, while \fs counts half points: \fs36 is 18 points, 18 * 20 = 360. Rows without a size
  // code in force expect 200.
  LONG height;
  COLORREF color;
};

class RtfFormats : public ::testing::TestWithParam<FormatCase> {};

// Puts the row's body behind a fixed font and colour table. The colour table opens with a bare
// semicolon, which is entry 0, so \cf1 is red and \cf2 is blue.
TEST_P(RtfFormats, CodesSetTheCharacterFormat) {
  const FormatCase& c = GetParam();
  Document d;
  std::string doc =
      "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset0 Courier New;}}"
      "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}" +
      c.body + "}";
  ASSERT_TRUE(rv::rtf::read(doc, CharFormat{}, d)) << c.name;
  EXPECT_EQ(d.text, c.text) << c.name;
  // back() on an empty vector is undefined, so an empty result has to end the test here.
  ASSERT_FALSE(d.formats.empty());
  // The automatic colour bit is dropped from the comparison, so a row need not say whether a
  // colour was chosen; the colour value itself is compared below.
  EXPECT_EQ(d.formats.back().effects & ~DWORD(CFE_AUTOCOLOR), c.effects) << c.name;
  EXPECT_EQ(d.formats.back().height, c.height) << c.name;
  EXPECT_EQ(d.formats.back().color, c.color) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Codes, RtfFormats,
    ::testing::Values(FormatCase{"bold", "\\b x", u"x", CFE_BOLD, 200, 0},
                      FormatCase{"bold off", "\\b x\\b0 y", u"xy", 0, 200, 0},
                      FormatCase{"italic underline", "\\i\\ul x", u"x", CFE_ITALIC | CFE_UNDERLINE, 200, 0},
                      FormatCase{"ulnone", "\\ul x\\ulnone y", u"xy", 0, 200, 0},
                      FormatCase{"size", "\\fs36 x", u"x", 0, 360, 0},
                      FormatCase{"colour", "\\cf2 x", u"x", 0, 200, RGB(0, 0, 255)},
                      FormatCase{"group restores", "{\\b\\cf1 x}y", u"xy", 0, 200, 0},
                      FormatCase{"plain resets", "\\b\\fs40 x\\plain y", u"xy", 0, 200, 0},
                      FormatCase{"unicode", "\\uc1\\u1071?\\u-3?x", u"Я\xFFFDx", 0, 200, 0},
                      FormatCase{"hex 1251", "\\'e0\\'FF", u"ая", 0, 200, 0},
                      FormatCase{"symbols", "a\\~b\\tab c", u"a\u00A0b\tc", 0, 200, 0},
                      FormatCase{"skipped destinations", "{\\*\\generator Riched20;}{\\stylesheet{x}}{\\*\\unknown y}z",
                                 u"z", 0, 200, 0},
                      FormatCase{"unknown words ignored", "\\lang1049\\nosuchword12 x", u"x", 0, 200, 0}));

// The font number picks the entry and the entry brings its character set along. The semicolon that
// ends an entry is not part of the face name.
TEST(RtfReader, FontTableSetsFaceAndCharacterSet) {
  Document d;
  ASSERT_TRUE(rv::rtf::read("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset0 Courier New;}}\\f1 x}", CharFormat{}, d));
  EXPECT_EQ(d.formats[0].face, u"Courier New");
  EXPECT_EQ(d.formats[0].charSet, 0);
}

// The first paragraph's codes come before its text and end with \pard, which puts the second
// paragraph back to the defaults.
TEST(RtfReader, ParagraphIndentsAndAlignment) {
  Document d;
  ASSERT_TRUE(rv::rtf::read("{\\rtf1\\pard\\li720\\fi-360\\qc a\\par\\pard b}", CharFormat{}, d));
  EXPECT_EQ(d.text, u"a\rb");
  ASSERT_EQ(d.paragraphs.size(), 2u);
  // li is the other lines' indent and fi the first line's relative to it.
  EXPECT_EQ(d.paragraphs[0].startIndent, 360);
  // The offset is measured from the first line to the others: the first line starts at 720 - 360 =
  // 360, the others at 720, which leaves 360.
  EXPECT_EQ(d.paragraphs[0].offset, 360);
  EXPECT_EQ(d.paragraphs[0].alignment, PFA_CENTER);
  EXPECT_EQ(d.paragraphs[1], rv::rtf::ParaFormat{});
}

// The reader has to tell three kinds of input apart by their bytes: RTF in single bytes, RTF in
// UTF-16, and text that is not RTF at all.
TEST(RtfReader, WideStreamsAndPlainTextAreRead) {
  std::u16string wide = u"{\\rtf1 Ось}";
  std::string bytes;
  // Low byte first and without a byte order mark: О, U+041E, becomes 1E 04, and the opening brace
  // becomes 7B 00.
  for (char16_t c : wide) {
    bytes += char(c & 0xFF);
    bytes += char(c >> 8);
  }
  Document d;
  ASSERT_TRUE(rv::rtf::read(bytes, CharFormat{}, d));
  EXPECT_EQ(d.text, u"Ось");
  // Input without the RTF opening is taken as code page 1251 text, and CR LF shrinks to the single
  // '\r' that the model uses. The document is reused, so a read must replace what an earlier one
  // left in it.
  ASSERT_TRUE(rv::rtf::read(rv::toCp1251(u"просто\r\nтекст"), CharFormat{}, d));
  EXPECT_EQ(d.text, u"просто\rтекст");
  EXPECT_EQ(d.paragraphs.size(), 2u);
}

// The text holds what the writer cannot copy through as it stands: braces, a backslash, a
// paragraph mark, a tab, and Ω, which code page 1251 does not have.
TEST(RtfReader, WrittenDocumentsReadBackTheSame) {
  Document d;
  CharFormat plain;
  CharFormat bold = plain;
  bold.effects = CFE_BOLD | CFE_UNDERLINE;
  bold.color = RGB(10, 20, 30);
  bold.height = 300;
  bold.face = u"Times New Roman";
  d.text = u"Ось {1}\\\rЖ\u03A9\tend";
  // Bold falls on the characters 0, 3, 6, 9 and 12, so the format changes inside words and right
  // beside escaped characters. One format is pushed for each UTF-16 unit, as the model requires.
  for (size_t i = 0; i < d.text.size(); ++i) d.formats.push_back(i % 3 == 0 ? bold : plain);
  // The text has one '\r', so it needs exactly two paragraph formats.
  d.paragraphs = {rv::rtf::ParaFormat{720, 0, -360, PFA_RIGHT}, rv::rtf::ParaFormat{}};
  std::string rtf = rv::rtf::write(d);
  Document back;
  ASSERT_TRUE(rv::rtf::read(rtf, plain, back)) << rtf;
  EXPECT_EQ(back.text, d.text);
  ASSERT_EQ(back.formats.size(), d.formats.size());
  for (size_t i = 0; i < d.formats.size(); ++i) EXPECT_EQ(back.formats[i], d.formats[i]) << i;
  EXPECT_EQ(back.paragraphs, d.paragraphs);
}

// Damaged input may be refused or read as something else; either is accepted. What must hold after
// a successful read is the shape of the model: one format per character and one paragraph more
// than there are '\r'.
TEST(RtfReader, DamagedDocumentsNeverBreakTheReader) {
  Document sample;
  sample.text = u"Ось\r{x}\\";
  sample.formats.assign(sample.text.size(), CharFormat{});
  sample.formats[1].effects = CFE_BOLD;
  sample.paragraphs = {rv::rtf::ParaFormat{100, 0, 0, PFA_CENTER}, rv::rtf::ParaFormat{}};
  std::string good = rv::rtf::write(sample) + "{\\colortbl;\\red1;}\\u-5?\\'zz\\fs99999999999";
  auto check = [](const std::string& bytes) {
    Document d;
    // A refusal ends the check, since the contents of the document are only examined after a
    // successful read.
    if (!rv::rtf::read(bytes, CharFormat{}, d)) return;
    // A failed ASSERT leaves the lambda only, so the loops below go on to the remaining inputs.
    ASSERT_EQ(d.formats.size(), d.text.size());
    ASSERT_EQ(d.paragraphs.size(), size_t(std::count(d.text.begin(), d.text.end(), u'\r')) + 1);
  };
  // Cuts the document at each length, from the empty string up to and including the whole.
  for (size_t n = 0; n <= good.size(); ++n) check(good.substr(0, n));
  for (size_t i = 0; i < good.size(); ++i) {
    // Each byte is replaced in turn by the characters that steer the parser, by a digit and a
    // minus that alter numbers, and by the bytes 0 and 0xFF.
    for (char replacement : {'\0', '\\', '{', '}', '\'', '9', '-', char(0xFF)}) {
      std::string damaged = good;
      damaged[i] = replacement;
      check(damaged);
    }
  }
}

// The reader refuses rather than guesses: nesting beyond kMaxDepth makes it fail with a reason,
// and \bin makes it fail instead of skipping the raw bytes.
TEST(RtfReader, TooDeepAndBinaryDataAreRefused) {
  Document d;
  // None of the extra groups is closed; the depth alone must stop the reader, before the missing
  // braces could matter.
  std::string deep = "{\\rtf1" + std::string(size_t(rv::rtf::kMaxDepth) + 5, '{') + "x";
  std::string why;
  EXPECT_FALSE(rv::rtf::read(deep, CharFormat{}, d, &why));
  EXPECT_EQ(why, "groups nested too deeply");
  EXPECT_FALSE(rv::rtf::read("{\\rtf1 \\bin5 abcde}", CharFormat{}, d));
}

// ---------------------------------------------------------------------------------------------------------
// The control.

struct Feed {
  // The whole stream; the callback copies pieces out of it and leaves it unchanged.
  std::string bytes;
  // Offset of the first byte not yet handed over; it never passes bytes.size().
  size_t at = 0;
  LONG chunk = 0;  // the most a callback hands over at once; 0 for as much as asked
};

// Hands over the smallest of three amounts: what the control asks for, the chunk limit and what is
// left. At the end what is left is 0, so *done becomes 0, which tells the control that the stream
// is over.
DWORD CALLBACK feedIn(DWORD_PTR cookie, LPBYTE buffer, LONG count, LONG* done) {
  auto* f = reinterpret_cast<Feed*>(cookie);
  LONG n = LONG(std::min<size_t>(size_t(f->chunk > 0 ? std::min(count, f->chunk) : count), f->bytes.size() - f->at));
  std::copy_n(f->bytes.data() + f->at, n, buffer);
  f->at += size_t(n);
  *done = n;
  // Zero means no error; any other value would abort the stream and end up in dwError.
  return 0;
}

// Appends each piece to the string behind the cookie and reports it as taken in full, so the
// control goes on until it has written everything.
DWORD CALLBACK collectOut(DWORD_PTR cookie, LPBYTE buffer, LONG count, LONG* done) {
  reinterpret_cast<std::string*>(cookie)->append(reinterpret_cast<const char*>(buffer), size_t(count));
  *done = count;
  return 0;
}

// Each test gets a fresh control without a parent, so no text, format or event mask carries over
// from one test to the next.
class RichEdit : public ::testing::Test {
protected:
  void SetUp() override {
    edit = CreateWindowExW(0, RICHEDIT_CLASS, u"", ES_MULTILINE, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
  }
  void TearDown() override { DestroyWindow(edit); }
  // The stream structure and the string live on this stack frame; that is enough because
  // SendMessageW returns only after the last callback.
  std::string out(WPARAM format) {
    std::string text;
    EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&text), 0, collectOut};
    SendMessageW(edit, EM_STREAMOUT, format, reinterpret_cast<LPARAM>(&es));
    return text;
  }
  HWND edit = nullptr;
};

// One word takes 13 bytes of RTF, so the body is 13000 bytes and needs more than a dozen callbacks
// of at most 1000 bytes. As 1000 is not a multiple of 13, some pieces end in the middle of a \'
// escape, which must survive the cut.
TEST_F(RichEdit, StreamsInALongDocumentInPiecesAndOutAsText) {
  std::string body;
  for (int i = 0; i < 1000; ++i) body += "\\'ce\\'f1\\'fc ";  // "Ось " a thousand times, longer than a buffer
  Feed feed{wrapped(body), 0, 1000};
  EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&feed), 0, feedIn};
  // The answer is the number of characters read: 1000 times four, plus the paragraph mark of the
  // trailer.
  EXPECT_EQ(SendMessageW(edit, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&es)), 4001);
  EXPECT_EQ(es.dwError, 0u);
  std::string text = out(SF_TEXT);
  EXPECT_EQ(text.size(), 4002u);  // the closing paragraph mark comes out as CR LF
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  EXPECT_EQ(rv::fromCp1251(text.substr(0, 4)), u"Ось ");
}

// Bold and red go to b and c only. A query then sets a mask bit only where the whole selection
// agrees on that attribute.
TEST_F(RichEdit, SelectionFormatsAndTheirMask) {
  SetWindowTextW(edit, u"abcd");
  SendMessageW(edit, EM_SETSEL, 1, 3);
  // Only the members named in the mask are applied, so the height of 0 here does not touch the
  // size.
  CHARFORMATW cf{sizeof(cf), CFM_BOLD | CFM_COLOR, CFE_BOLD, 0, 0, RGB(255, 0, 0)};
  SendMessageW(edit, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf));
  SendMessageW(edit, EM_SETSEL, 0, 2);
  CHARFORMATW got{sizeof(got)};
  DWORD mask = DWORD(SendMessageW(edit, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&got)));
  EXPECT_EQ(mask & CFM_BOLD, 0u);  // a and b differ
  EXPECT_NE(mask & CFM_SIZE, 0u);
  SendMessageW(edit, EM_SETSEL, 1, 3);
  mask = DWORD(SendMessageW(edit, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&got)));
  EXPECT_NE(mask & CFM_BOLD, 0u);
  EXPECT_EQ(got.dwEffects & CFE_BOLD, DWORD(CFE_BOLD));
  EXPECT_EQ(got.crTextColor, RGB(255, 0, 0));
  // SF_RTF without the selection flag writes the whole text, although b and c are still selected.
  std::string rtf = out(SF_RTF);
  Document d;
  ASSERT_TRUE(rv::rtf::read(rtf, CharFormat{}, d));
  EXPECT_EQ(d.text, u"abcd");
  EXPECT_EQ(d.formats[1].effects & CFE_BOLD, DWORD(CFE_BOLD));
  EXPECT_EQ(d.formats[3].effects & CFE_BOLD, 0u);
}

TEST_F(RichEdit, EventMaskGatesNotificationsAndParagraphsKeepTheirFormat) {
  // The answer is the previous mask, which is 0 in a new control.
  EXPECT_EQ(SendMessageW(edit, EM_SETEVENTMASK, 0, ENM_CHANGE | ENM_SELCHANGE), 0);
  EXPECT_EQ(SendMessageW(edit, EM_GETEVENTMASK, 0, 0), ENM_CHANGE | ENM_SELCHANGE);
  SetWindowTextW(edit, u"one\rtwo");
  EXPECT_EQ(SendMessageW(edit, EM_GETLINECOUNT, 0, 0), 2);
  // The paragraph mark counts as one character inside the control, so the second line starts at 3
  // + 1 = 4.
  EXPECT_EQ(SendMessageW(edit, EM_LINEINDEX, 1, 0), 4);
  // An empty selection is enough for a paragraph format: it applies to the paragraph that holds
  // the caret, here the second.
  SendMessageW(edit, EM_SETSEL, 5, 5);
  PARAFORMAT pf{sizeof(pf), PFM_STARTINDENT | PFM_ALIGNMENT};
  pf.dxStartIndent = 240;
  pf.wAlignment = PFA_RIGHT;
  SendMessageW(edit, EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&pf));
  SendMessageW(edit, EM_SETSEL, 0, 0);
  PARAFORMAT first{sizeof(first)};
  SendMessageW(edit, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&first));
  EXPECT_EQ(first.wAlignment, PFA_LEFT);
  SendMessageW(edit, EM_SETSEL, 6, 6);
  PARAFORMAT second{sizeof(second)};
  SendMessageW(edit, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&second));
  EXPECT_EQ(second.wAlignment, PFA_RIGHT);
  EXPECT_EQ(second.dxStartIndent, 240);
  // The caret is at 6, two characters into the second line, so the typed character lands between w
  // and o.
  SendMessageW(edit, WM_CHAR, u'!', 0);
  char16_t text[32];
  GetWindowTextW(edit, text, 32);
  // Reading the window text turns the inner '\r' into CR LF, so its positions differ from those of
  // EM_SETSEL.
  EXPECT_EQ(std::u16string(text), u"one\r\ntw!o");
}

// The stream starts as proper RTF and is refused only at \bin. The old text must still be there,
// so it cannot be given up before the whole stream has been accepted.
TEST_F(RichEdit, RefusedStreamsChangeNothing) {
  SetWindowTextW(edit, u"keep");
  Feed feed{"{\\rtf1 \\bin3 abc}", 0, 0};
  EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&feed), 0, feedIn};
  EXPECT_EQ(SendMessageW(edit, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&es)), 0);
  EXPECT_NE(es.dwError, 0u);
  char16_t text[16];
  GetWindowTextW(edit, text, 16);
  EXPECT_EQ(std::u16string(text), u"keep");
}

}  // namespace
