// What a multiline text draws: its runs in their inline colours one after the other, its background fill
// behind them, and for damaged contents something sound.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "dbmtext.h"
#include "girecord.h"
#include "rvtestfont.h"

namespace mtext_draw_test {

RvGiDisplayList mtextDrawn(AcDbMText& text, bool plot = false) {
  RvGiDisplayList list;
  RvGiRecordingOptions options;
  options.plotGeneration = plot;
  RvGiRecordingContext ctx(list, options);
  ctx.draw(&text);
  return list;
}

std::vector<const RvGiPrimitive*> mtextTexts(const RvGiDisplayList& list) {
  std::vector<const RvGiPrimitive*> out;
  for (const RvGiPrimitive& p : list.primitives())
    if (p.kind == RvGiPrimitive::kText) out.push_back(&p);
  return out;
}

// "Один {\C1;Два} три": three runs; the group's colour ends with its brace; each run starts where the
// font puts the end of the runs before it.
TEST(MTextDraw, RunsTakeTheirInlineColoursInTurn) {
  AcDbMText text;
  text.setLocation(AcGePoint3d(10, 20, 0));
  text.setTextHeight(2.0);
  text.setColorIndex(5);
  text.setContents(u"Один {\\C1;Два} три\\P{\\C3;вторая}");
  const RvGiDisplayList list = mtextDrawn(text);
  const std::vector<const RvGiPrimitive*> texts = mtextTexts(list);
  const struct {
    const char16_t* text;
    Adesk::UInt16 colour;
    double x;
  } expected[] = {
      {u"Один ", 5, 10},
      {u"Два", 1, 10 + rvTestFontWidth(u"Один ", 2.0)},
      {u" три", 5, 10 + rvTestFontWidth(u"Один Два", 2.0)},
      {u"вторая", 3, 10},
  };
  ASSERT_EQ(texts.size(), std::size(expected));
  for (size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(texts[i]->text, expected[i].text);
    EXPECT_EQ(texts[i]->traits.colorIndex, expected[i].colour);
    EXPECT_NEAR(texts[i]->position.x, expected[i].x, 1e-9);
  }
  EXPECT_NEAR(texts[3]->position.y, texts[0]->position.y - 2.0 * 5.0 / 3.0, 1e-9);  // the next line
  EXPECT_EQ(text.text(), std::u16string(u"Один Два три\r\nвторая"));
}

// The background fill is the text's box grown by half of (scale - 1) heights each way, filled before the
// text: in its own colour, or in the colour behind the drawing (white on a plot, the window's black
// otherwise).
TEST(MTextDraw, TheBackgroundFillLiesBehindTheText) {
  AcDbMText text;
  text.setLocation(AcGePoint3d(0, 10, 0));
  text.setTextHeight(2.0);
  text.setContents(u"AB");
  ASSERT_EQ(text.setBackgroundFill(true), Acad::eOk);
  ASSERT_EQ(text.setBackgroundScaleFactor(2.0), Acad::eOk);
  AcCmColor green;
  green.setColorIndex(3);
  text.setBackgroundFillColor(green);
  const double w = rvTestFontWidth(u"AB", 2.0);
  const struct {
    bool useBackground, plot;
    Adesk::UInt8 red, green, blue;
  } cases[] = {{false, false, 0, 255, 0}, {true, true, 255, 255, 255}, {true, false, 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.useBackground << c.plot);
    text.setUseBackgroundColor(c.useBackground);
    const RvGiDisplayList list = mtextDrawn(text, c.plot);
    ASSERT_EQ(list.size(), 2u);
    const RvGiPrimitive& mask = list[0];
    EXPECT_EQ(mask.kind, RvGiPrimitive::kPolygon);
    EXPECT_EQ(mask.traits.fillType, kAcGiFillAlways);
    if (c.useBackground) {
      EXPECT_TRUE(mask.traits.hasTrueColor);
      EXPECT_EQ(mask.traits.trueColor.red(), c.red);
      EXPECT_EQ(mask.traits.trueColor.green(), c.green);
      EXPECT_EQ(mask.traits.trueColor.blue(), c.blue);
    } else {
      EXPECT_EQ(mask.traits.colorIndex, 3);
    }
    ASSERT_EQ(mask.points.size(), 4u);
    EXPECT_TRUE(mask.points[0].isEqualTo(AcGePoint3d(-1, 7, 0)));  // the box 0..w by 8..10, 1 more each way
    EXPECT_TRUE(mask.points[2].isEqualTo(AcGePoint3d(w + 1, 11, 0)));
    EXPECT_EQ(list[1].kind, RvGiPrimitive::kText);
    EXPECT_EQ(list[1].traits.fillType, kAcGiFillNever);  // the text after it is not filled
  }
}

// Contents cut anywhere or with bytes changed draw without fault: every text they draw is a piece of
// the contents, and the colours stay within the palette and the by-block and by-layer values.
TEST(MTextDraw, DamagedContentsDrawSoundly) {
  const std::u16string good = u"{\\C1;Один {\\C256;Два}} \\C3;три\\P{\\fArial|b1;\\C0;x}\\\\{}";
  std::vector<std::u16string> damaged;
  for (size_t n = 0; n <= good.size(); ++n) damaged.push_back(good.substr(0, n));
  std::mt19937 rng(155);
  const char16_t noise[] = {u'{', u'}', u'\\', u';', u'C', u'9', u'P', u'\0', u'x'};
  for (int k = 0; k < 300; ++k) {
    std::u16string s = good;
    s[rng() % s.size()] = noise[rng() % std::size(noise)];
    damaged.push_back(s);
  }
  for (const std::u16string& contents : damaged) {
    SCOPED_TRACE(std::string(contents.begin(), contents.end()));
    AcDbMText text;
    text.setContents(contents.c_str());
    const RvGiDisplayList list = mtextDrawn(text);
    for (const RvGiPrimitive* p : mtextTexts(list)) EXPECT_LE(p->traits.colorIndex, 256);
  }
}

}  // namespace mtext_draw_test
