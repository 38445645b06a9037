// CString operations with the MFC results, Cyrillic case mapping and code-page conversions.
#include <gtest/gtest.h>

#include <stdexcept>

#include "afx.h"

namespace {

// Lets results be compared with plain literals and printed readably when a check fails.
std::string utf8(const CString& s) { return s.ToUtf8(); }

TEST(CString, Construction) {
  EXPECT_TRUE(CString().IsEmpty());
  EXPECT_EQ(utf8(CString(u"abc")), "abc");
  EXPECT_EQ(utf8(CString(u"abcdef", 3)), "abc");
  EXPECT_EQ(utf8(CString(u'ж', 3)), "жжж");
  EXPECT_EQ(utf8(CString(u'x', 0)), "");
  // The cast selects the pointer constructor; a null pointer gives an empty string.
  EXPECT_TRUE(CString(static_cast<const char16_t*>(nullptr)).IsEmpty());
  EXPECT_EQ(utf8(CString("\xCF\xF0\xE8")), "При");  // narrow text is ANSI (1251)
  CString s(u"q");
  s.Empty();
  EXPECT_EQ(s.GetLength(), 0);
}

TEST(CString, AccessAndConversion) {
  CString s(u"Дом");
  EXPECT_EQ(s.GetAt(0), u'Д');
  EXPECT_EQ(s[2], u'м');
  EXPECT_EQ(s[size_t(1)], u'о');
  s.SetAt(0, u'Т');
  EXPECT_EQ(utf8(s), "Том");
  const char16_t* p = s;
  // The implicit conversion yields zero-terminated text, so reading one past the last character is
  // allowed through the pointer.
  EXPECT_EQ(p[3], u'\0');
  // Index 3 equals the length and is refused here, although the pointer above may read the
  // terminator. The error is a standard C++ exception, not an MFC pointer.
  EXPECT_THROW(s.GetAt(3), std::out_of_range);
  EXPECT_THROW(s.SetAt(-1, u'x'), std::out_of_range);
}

TEST(CString, ConcatenationAndComparison) {
  CString a(u"ab");
  CString b = a + u"cd" + u'e';
  b += CString(u"f");
  b += u"g";
  b += u'h';
  EXPECT_EQ(utf8(b), "abcdefgh");
  EXPECT_EQ(utf8(u"<" + a), "<ab");
  EXPECT_TRUE(a == u"ab");
  EXPECT_TRUE(u"ab" == a);
  EXPECT_TRUE(a != u"aB");
  EXPECT_TRUE(a < CString(u"b"));
  EXPECT_TRUE(CString(u"b") > a);
  EXPECT_TRUE(a <= u"ab");
  EXPECT_EQ(a.Compare(u"ab"), 0);
  EXPECT_LT(a.Compare(u"abc"), 0);
  EXPECT_GT(a.Compare(u"aa"), 0);
  // Compares code values: B is 0x42 and a is 0x61, so capitals come first.
  EXPECT_LT(CString(u"B").Compare(u"a"), 0);  // ordinal
}

TEST(CString, CompareNoCaseLatinAndCyrillic) {
  struct Case {
    const char16_t* a;
    const char16_t* b;
    int sign;
  };
  const Case cases[] = {
      {u"HeLLo", u"hello", 0}, {u"Проект", u"пРОЕКТ", 0}, {u"ЁЛКА", u"ёлка", 0},
      {u"Їжак", u"їЖАК", 0},   {u"abc", u"ABD", -1},      {u"Б", u"а", 1},
      {u"я", u"Я1", -1},       {u"ЎІЄЅ", u"ўієѕ", 0},     {u"ÄÖÜ", u"äöü", 0},
  };
  for (const auto& c : cases) {
    int r = CString(c.a).CompareNoCase(c.b);
    // Reduces the result to -1, 0 or 1, so the table relies only on its sign and not on its size.
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << utf8(CString(c.a)) << " vs " << utf8(CString(c.b));
  }
}

// Collation is the user's (Russian) order, unlike the ordinal comparisons: Ё sorts with Е, Latin before
// Cyrillic, and only CollateNoCase ignores case.
TEST(CString, CollateInTheUsersOrder) {
  struct Case {
    const char16_t* a;
    const char16_t* b;
    int collate;
    int collateNoCase;
  };
  // Letters decide first, and Ё against Е or capital against small only breaks a tie. Ёлка
  // precedes ель because к comes before ь, while ёлка follows елка because nothing else differs.
  // Small letters come before capitals.
  const Case cases[] = {
      {u"Ёлка", u"ель", -1, -1}, {u"ёлка", u"елка", 1, 1}, {u"Арбуз", u"apple", 1, 1},
      {u"ель", u"Ель", -1, 0},   {u"ЕЛЬ", u"ель", 1, 0},   {u"я", u"Я1", -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(utf8(CString(c.a)) + " vs " + utf8(CString(c.b)));
    EXPECT_EQ(CString(c.a).Collate(c.b), c.collate);
    EXPECT_EQ(CString(c.a).CollateNoCase(c.b), c.collateNoCase);
    // Swapping the operands must flip the sign, or sorting with this comparison would be
    // inconsistent.
    EXPECT_EQ(CString(c.b).CollateNoCase(c.a), -c.collateNoCase);
  }
  // The ordinal comparison puts Ё (U+0401) before every other Cyrillic capital.
  EXPECT_LT(CString(u"Ёлка").Compare(u"Арбуз"), 0);
  EXPECT_GT(CString(u"Ёлка").Collate(u"Арбуз"), 0);
}

TEST(CString, CaseMappingCoversTheCyrillicAlphabet) {
  // Every upper-case letter of the Russian alphabet maps to its lower-case letter and back.
  const std::u16string upper = u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
  const std::u16string lower = u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
  CString u(upper), l(lower);
  // MakeLower and MakeUpper change the string in place, so they run on temporary copies and `u`
  // and `l` stay usable as expected values.
  EXPECT_EQ(CString(u).MakeLower(), l);
  EXPECT_EQ(CString(l).MakeUpper(), u);
  // Letters outside the Russian alphabet are mapped too; digits, spaces and № stay as they are.
  EXPECT_EQ(utf8(CString(u"Ђ Ґ ґ Ѣ ѣ abc XYZ 123 №").MakeUpper()), "Ђ Ґ Ґ Ѣ Ѣ ABC XYZ 123 №");
  // The mapping works letter by letter: the last Σ becomes σ, not the word-final form ς.
  EXPECT_EQ(utf8(CString(u"ΣΑΣ ÀÞ Ÿ").MakeLower()), "σασ àþ ÿ");
}

TEST(CString, Find) {
  CString s(u"раз два раз");
  EXPECT_EQ(s.Find(u'а'), 1);
  // The search starts at index 2, past the first а, but the result still counts from the start of
  // the string.
  EXPECT_EQ(s.Find(u'а', 2), 6);
  EXPECT_EQ(s.Find(u"раз"), 0);
  EXPECT_EQ(s.Find(u"раз", 1), 8);
  EXPECT_EQ(s.Find(u"три"), -1);
  // A start beyond the end finds nothing and is no error. An empty search text, by contrast, is
  // found at the start index itself.
  EXPECT_EQ(s.Find(u'р', 100), -1);
  EXPECT_EQ(s.Find(u"", 3), 3);
  EXPECT_EQ(s.ReverseFind(u'р'), 8);
  EXPECT_EQ(s.ReverseFind(u'q'), -1);
  // The argument is a set of characters: д at index 4 comes before в at 5, whatever their order in
  // the set.
  EXPECT_EQ(s.FindOneOf(u"вд"), 4);
  EXPECT_EQ(s.FindOneOf(u"xyz"), -1);
}

TEST(CString, ExtractionClampsAsMfc) {
  CString s(u"abcdef");
  struct Case {
    CString got;
    const char* expected;
  };
  // Out-of-range arguments are clamped, never refused. `Mid(-3, 2)` moves the start to 0 and keeps
  // the count 2, giving "ab"; `Mid(4, 10)` stops at the end, giving "ef". Negative counts give an
  // empty string.
  const Case cases[] = {
      {s.Mid(2), "cdef"},
      {s.Mid(2, 2), "cd"},
      {s.Mid(-3, 2), "ab"},
      {s.Mid(4, 10), "ef"},
      {s.Mid(6), ""},
      {s.Mid(9, 1), ""},
      {s.Mid(1, -1), ""},
      {s.Left(2), "ab"},
      {s.Left(-1), ""},
      {s.Left(99), "abcdef"},
      {s.Right(2), "ef"},
      {s.Right(99), "abcdef"},
      {s.Right(-2), ""},
      {s.SpanIncluding(u"abx"), "ab"},
      {s.SpanIncluding(u"x"), ""},
      {s.SpanExcluding(u"dz"), "abc"},
      {s.SpanExcluding(u"z"), "abcdef"},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8(c.got), c.expected);
}

TEST(CString, Trim) {
  EXPECT_EQ(utf8(CString(u" \t x y \r\n").Trim()), "x y");
  EXPECT_EQ(utf8(CString(u"  x ").TrimLeft()), "x ");
  EXPECT_EQ(utf8(CString(u"  x ").TrimRight()), "  x");
  EXPECT_EQ(utf8(CString(u"--x--").Trim(u'-')), "x");
  // The argument is a set, not a prefix: + and - are removed in any order until another character
  // is met.
  EXPECT_EQ(utf8(CString(u"-+x+-").Trim(u"+-")), "x");
  EXPECT_EQ(utf8(CString(u"00120").TrimLeft(u'0')), "120");
  // Stops at the 5, so zeros further in would stay.
  EXPECT_EQ(utf8(CString(u"1.500").TrimRight(u"0")), "1.5");
  EXPECT_EQ(utf8(CString(u"   ").Trim()), "");
}

TEST(CString, ReplaceRemoveInsertDelete) {
  CString s(u"a.b.c");
  EXPECT_EQ(s.Replace(u'.', u','), 2);
  EXPECT_EQ(utf8(s), "a,b,c");
  CString t(u"один два один");
  EXPECT_EQ(t.Replace(u"один", u"1"), 2);
  EXPECT_EQ(utf8(t), "1 два 1");
  // An empty search text matches nowhere, so the string is left alone and the count is 0.
  EXPECT_EQ(t.Replace(u"", u"x"), 0);
  EXPECT_EQ(t.Replace(u"zz", u"x"), 0);
  CString aa(u"aaa");
  // The search goes on after the inserted text. If it looked at the replacement again, "a" to "aa"
  // would never end.
  EXPECT_EQ(aa.Replace(u"a", u"aa"), 3);
  EXPECT_EQ(utf8(aa), "aaaaaa");
  EXPECT_EQ(aa.Remove(u'a'), 6);
  EXPECT_TRUE(aa.IsEmpty());
  CString u(u"ac");
  EXPECT_EQ(u.Insert(1, u'b'), 3);
  // Insert returns the new length. An index past the end appends, and a negative one inserts at
  // the front.
  EXPECT_EQ(u.Insert(99, u"de"), 5);
  EXPECT_EQ(u.Insert(-5, u"_"), 6);
  EXPECT_EQ(utf8(u), "_abcde");
  EXPECT_EQ(u.Delete(0), 5);
  // The string is "abcde" by now; the count 99 is cut to the two characters left. A start beyond
  // the end, as in the next call, changes nothing.
  EXPECT_EQ(u.Delete(3, 99), 3);
  EXPECT_EQ(u.Delete(10, 1), 3);
  EXPECT_EQ(utf8(u), "abc");
}

TEST(CString, Tokenize) {
  CString s(u";;x;yy;;z;");
  int pos = 0;
  std::vector<std::string> tokens;
  // Runs of delimiters are skipped, so there are no empty tokens. `pos` must be tested after the
  // call: it becomes -1 only on the call that finds no further token, not on the one returning
  // "z".
  for (CString t = s.Tokenize(u";", pos); pos != -1; t = s.Tokenize(u";", pos)) tokens.push_back(utf8(t));
  EXPECT_EQ(tokens, (std::vector<std::string>{"x", "yy", "z"}));
  int p2 = 0;
  CString one(u"a b");
  EXPECT_EQ(utf8(one.Tokenize(u" ,", p2)), "a");
  // The position has moved past the delimiter at index 1, to the start of the next token.
  EXPECT_EQ(p2, 2);
  EXPECT_EQ(utf8(one.Tokenize(u" ,", p2)), "b");
  EXPECT_EQ(utf8(one.Tokenize(u" ,", p2)), "");
  EXPECT_EQ(p2, -1);
}

TEST(CString, Buffers) {
  CString s(u"ab");
  char16_t* p = s.GetBuffer(10);
  p[2] = u'c';
  // ReleaseBuffer without a length looks for the terminator, so the caller must write one after
  // the new text.
  p[3] = 0;
  s.ReleaseBuffer();
  EXPECT_EQ(utf8(s), "abc");
  // Sets the length to 5 at once and keeps "abc", so only the last two characters need filling.
  p = s.GetBufferSetLength(5);
  p[3] = u'd';
  p[4] = u'e';
  s.ReleaseBuffer();
  EXPECT_EQ(utf8(s), "abcde");
  p = s.GetBuffer(0);
  // An explicit length cuts the string without looking for a terminator; in the last case below,
  // only one character was written.
  s.ReleaseBuffer(2);
  EXPECT_EQ(utf8(s), "ab");
  s.GetBuffer(8)[0] = u'Z';
  s.ReleaseBuffer(1);
  EXPECT_EQ(utf8(s), "Z");
}

TEST(CString, Utf8AndAnsiRoundTrips) {
  // The last character lies outside the 16-bit range: a surrogate pair in the string, but a single
  // four-byte sequence in UTF-8.
  CString s(u"Ёлка Ђ № € “x” \U0001F600");
  EXPECT_EQ(CString::FromUtf8(s.ToUtf8()), s);
  // All 256 bytes of Windows-1251 go to Unicode and back unchanged.
  std::string all;
  // Starts at 1, leaving out the zero byte, hence 255 characters.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  CString wide = CString::FromAnsi(all);
  EXPECT_EQ(wide.GetLength(), 255);
  EXPECT_EQ(wide.ToAnsi(), all);
  // Known positions of the table.
  EXPECT_EQ(CString::FromAnsi("\xA8\xB8\xB9\x88\xC0\xFF"), CString(u"Ёё№€Ая"));
  // A character the code page lacks becomes a question mark, so this direction can lose text.
  EXPECT_EQ(CString(u"中").ToAnsi(), "?");
  EXPECT_EQ(CStringA(CString(u"Ая")).str(), "\xC0\xFF");
}

TEST(CString, InvalidUtf8BecomesReplacementCharacters) {
  // The literal is split because `\xFFb` would be read as one longer hexadecimal escape.
  EXPECT_EQ(CString::FromUtf8("a\xFF"
                              "b"),
            CString(u"a\uFFFDb"));
  // A lead byte whose continuation is missing gives one replacement character.
  EXPECT_EQ(CString::FromUtf8("\xD0"), CString(u"\uFFFD"));
  // An overlong form of zero. It is not decoded; each of the two bytes gives its own replacement
  // character.
  EXPECT_EQ(CString::FromUtf8("\xC0\x80"), CString(u"\uFFFD\uFFFD"));
}

}  // namespace

namespace {

TEST(CString, ExtractSubString) {
  CString field;
  EXPECT_TRUE(AfxExtractSubString(field, u"a;;c", 0, u';'));
  EXPECT_EQ(field, CString(u"a"));
  // Two separators in a row enclose an empty field that counts, unlike in Tokenize. The result is
  // still true; false means that there is no field with that index.
  EXPECT_TRUE(AfxExtractSubString(field, u"a;;c", 1, u';'));
  EXPECT_TRUE(field.IsEmpty());
  EXPECT_TRUE(AfxExtractSubString(field, u"a;;c", 2, u';'));
  EXPECT_EQ(field, CString(u"c"));
  EXPECT_FALSE(AfxExtractSubString(field, u"a;;c", 3, u';'));
  // Without a separator argument the fields are split at line feeds.
  EXPECT_TRUE(AfxExtractSubString(field, u"Имя\nОписание", 1));
  EXPECT_EQ(field, CString(u"Описание"));
}

}  // namespace
