// Text boxes with margins, word wrapping and tab expansion, texts as wide as the font measures them
// (rvtestfont.h).
#include <gtest/gtest.h>

#include <cmath>

#include "acdocman.h"
#include "rvtestfont.h"
#include "rvutTextLayout.h"

namespace {

// Geometry and line breaks of texts are checked against widths taken from the test font, so
// expected values follow the font instead of being fixed numbers. Each test has a new document
// open while it builds text entities in memory, without adding them to the drawing. Box tests
// compare four corners in a fixed order; wrapping and tab tests compare the resulting strings.
constexpr double kTextLayoutPi = 3.141592653589793;

class TextLayout : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_EQ(acDocManager->newDocument(doc), Acad::eOk); }
  void TearDown() override { acDocManager->closeDocument(doc); }
  AcApDocument* doc = nullptr;
};

// Corners run bottom left, top left, top right, bottom right as seen along the text, so the order
// turns with a rotated text.
void expectCorners(const AcGePoint3dArray& pts, const AcGePoint3d (&expected)[4]) {
  ASSERT_EQ(pts.length(), 4);
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(pts[i].isEqualTo(expected[i], AcGeTol(1e-9, 1e-9))) << i << ": " << pts[i].x << "," << pts[i].y;
}

TEST_F(TextLayout, SingleLineTextBox) {
  // "abc" 2 high: W wide; margins 0.5 along and 0.25 across.
  const double w = rvTestFontWidth(u"abc", 2.0);
  AcDbText text(AcGePoint3d(1, 1, 0), u"abc");
  text.setHeight(2);
  AcGePoint3dArray pts;
  // This stale point must be gone afterwards: the box replaces the array's contents, or the length
  // would be 5.
  pts.append(AcGePoint3d(9, 9, 9));
  ASSERT_EQ(rvutGetBoundingPoints(&text, pts, 0.5, 0.25), 1);
  // The text starts at (1, 1) and is 2 high: left 1 - 0.5 = 0.5, bottom 1 - 0.25 = 0.75, top 1 + 2
  // + 0.25 = 3.25.
  expectCorners(pts, {{0.5, 0.75, 0}, {0.5, 3.25, 0}, {1 + w + 0.5, 3.25, 0}, {1 + w + 0.5, 0.75, 0}});
  text.setRotation(kTextLayoutPi / 2);
  ASSERT_EQ(rvutGetBoundingPoints(&text, pts, 0.5, 0.25), 1);
  // After a quarter turn the height runs towards negative x: 1 + 0.25 = 1.25 and 1 - 2 - 0.25 =
  // -1.25.
  expectCorners(pts, {{1.25, 0.5, 0}, {-1.25, 0.5, 0}, {-1.25, 1 + w + 0.5, 0}, {1.25, 1 + w + 0.5, 0}});
}

TEST_F(TextLayout, MultilineTextBoxAndOtherEntities) {
  // "abcd" 2 high from the top left (0, 10): W wide, 2 high.
  const double w = rvTestFontWidth(u"abcd", 2.0);
  AcDbMText mtext;
  mtext.setLocation(AcGePoint3d(0, 10, 0));
  mtext.setTextHeight(2);
  mtext.setContents(u"abcd");
  AcGePoint3dArray pts;
  ASSERT_EQ(rvutGetBoundingPoints(&mtext, pts, 1, 0.5), 1);
  // The location is the top, so y goes from 10 - 2 - 0.5 = 7.5 to 10 + 0.5 = 10.5.
  expectCorners(pts, {{-1, 7.5, 0}, {-1, 10.5, 0}, {w + 1, 10.5, 0}, {w + 1, 7.5, 0}});
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  // An entity that is no text gives 0 and leaves the four earlier points in the array.
  EXPECT_EQ(rvutGetBoundingPoints(&line, pts, 1, 1), 0);
  EXPECT_EQ(pts.length(), 4);
}

TEST_F(TextLayout, WordWrapping) {
  // One unit high; a line as wide as the box (to round-off) fits in it.
  AcDbText text(AcGePoint3d(0, 0, 0), u"aa bb   cc");
  text.setHeight(1);
  struct Case {
    double width;
    std::vector<CString> lines;
  };
  // Runs of blanks shrink to one, so the second width needs room for "aa bb cc" and not for the
  // three blanks in the source. The added 1e-9 absorbs rounding in the measured width.
  const Case cases[] = {
      {rvTestFontWidth(u"aa bb", 1.0) + 1e-9, {u"aa bb", u"cc"}},
      {rvTestFontWidth(u"aa bb cc", 1.0) + 1e-9, {u"aa bb cc"}},
      {1.0, {u"aa", u"bb", u"cc"}},  // narrower than every word: one word per line
  };
  for (const Case& c : cases) {
    CStringArray lines;
    rvutPartitionStrings(&text, lines, c.width);
    ASSERT_EQ(lines.GetSize(), static_cast<INT_PTR>(c.lines.size())) << c.width;
    for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_TRUE(lines[INT_PTR(i)] == c.lines[i]) << c.width << " " << i;
  }
}

TEST_F(TextLayout, TabsToTheNextStop) {
  struct Case {
    const ACHAR* in;
    const ACHAR* out;
  };
  // Stops are 8 characters apart. In "a\tb" the tab becomes 7 blanks; after the 8 letters of
  // "abcdefgh" it becomes a full 8, since a tab on a stop moves to the next one.
  const Case cases[] = {
      {u"a\tb", u"a       b"},           {u"\tx", u"        x"}, {u"abcdefgh\ty", u"abcdefgh        y"},
      {u"a\t\tb", u"a               b"}, {u"none", u"none"},
  };
  for (const Case& c : cases) {
    CString s(c.in);
    const ACHAR* buffer = rvutParseTabs(s);
    EXPECT_TRUE(s == CString(c.out)) << std::u16string(c.in).size();
    // The returned pointer is the string's own buffer, so it must not be freed and is valid while
    // the string lives unchanged.
    EXPECT_EQ(buffer, s.GetString());
  }
}

}  // namespace
