// The colour wrappers, the colour texts and the line-weight texts.
#include <gtest/gtest.h>

#include "RvCmColor.h"
#include "accmnames.h"
#include "rvtext.h"

namespace {

// Checks the colour wrappers against the host's colour classes, then colours turned into text and
// back, and last the line-weight texts. The packed value compared in most tests holds the colour
// method in its top byte and RGB or an index below it, so 0xC2FF8000 is RGB 255,128,0 and
// 0xC3000003 is index 3. The text tests depend on the colour-book registry, which the fixture
// refills with one known colour before each test and empties afterwards.
TEST(RvCmColorWrappers, LayoutsAreTheHostsPlusAVirtualTable) {
  EXPECT_EQ(sizeof(RvCmColor), sizeof(AcCmColor));
  // The last term is tail padding from pointer alignment: 4 bytes with 8-byte pointers, none with
  // 4-byte ones.
  EXPECT_EQ(sizeof(RvCmEntityColor), sizeof(void*) + sizeof(AcCmEntityColor) + (sizeof(void*) - 4));
}

TEST(RvCmColorWrappers, EntityColorValues) {
  EXPECT_EQ(RvCmEntityColor().color(), 0xC2000000u);
  const RvCmEntityColor orange(255, 128, 0);
  EXPECT_EQ(orange.color(), 0xC2FF8000u);
  RvCmEntityColor copy(orange);
  EXPECT_EQ(copy.color(), orange.color());
  AcCmEntityColor host;
  host.setColorIndex(5);
  RvCmEntityColor fromHost(host);
  EXPECT_EQ(fromHost.color(), host.color());
  fromHost = orange;
  EXPECT_EQ(fromHost.color(), 0xC2FF8000u);

  // Conversion replaces the index with its RGB, so the method byte becomes C2. The lookup works on
  // its argument alone: it answers blue for 5 although the object now holds the RGB of 11.
  RvCmEntityColor index;
  index.setColorIndex(11);
  EXPECT_EQ(index.setTrueColor(), Acad::eOk);
  EXPECT_EQ(index.color(), 0xC2FF7F7Fu);
  EXPECT_EQ(index.lookUpRGB(5), 0xC20000FFu);
}

TEST(RvCmColorWrappers, SetColorMethod) {
  using M = AcCmEntityColor;
  // The first four methods replace the whole value and drop the RGB. The others, even 0x12, which
  // is given by number, leave the red as it was and still return eOk.
  struct Case {
    M::ColorMethod method;
    Adesk::UInt32 after;  // from red 0xC2FF0000
  } cases[] = {
      {M::kByLayer, 0xC0000000u}, {M::kByBlock, 0xC1000000u},     {M::kForeground, 0xC5000000u},
      {M::kNone, 0xC8000000u},    {M::kByColor, 0xC2FF0000u},     {M::kByACI, 0xC2FF0000u},
      {M::kByPen, 0xC2FF0000u},   {M::kLayerFrozen, 0xC2FF0000u}, {M::ColorMethod(0x12), 0xC2FF0000u},
  };
  for (const Case& c : cases) {
    RvCmColor color;
    ASSERT_EQ(color.setColor(0xC2FF0000u), Acad::eOk);
    EXPECT_EQ(color.setColorMethod(c.method), Acad::eOk);
    EXPECT_EQ(color.color(), c.after) << std::hex << int(c.method);
    RvCmEntityColor entity(255, 0, 0);
    EXPECT_EQ(entity.setColorMethod(c.method), Acad::eOk);
    EXPECT_EQ(entity.color(), c.after) << std::hex << int(c.method);
  }
  // The layer-off mark keeps method and index of an index colour.
  RvCmColor green;
  green.setColorIndex(3);
  green.setColorMethod(AcCmEntityColor::kLayerOff);
  EXPECT_TRUE(green.entityColor().isLayerOff());
  EXPECT_EQ(green.colorMethod(), AcCmEntityColor::kByACI);
  // A top byte of 0x01 is refused.
  EXPECT_EQ(green.setColor(0x01000000u), Acad::eInvalidInput);  // the host's status, passed back
}

class ColourTexts : public ::testing::Test {
protected:
  void SetUp() override {
    // Clearing first matters because the registry lives outside the fixture object and may hold
    // entries from elsewhere. The components 204, 6, 5 give the 0xCC0605 expected below.
    rvcmClearColorBooks();
    rvcmAddColorBookColor(u"RAL CLASSIC", u"RAL 3020", 204, 6, 5);
  }
  void TearDown() override { rvcmClearColorBooks(); }
};

TEST_F(ColourTexts, FromString) {
  // Names match in either case. Numbers 0 to 256 are indexes, where 0 means by block and 256 by
  // layer; 257 falls back to by block, with or without a leading space or trailing letters.
  // Unknown words, empty text and unknown book entries become by layer.
  struct Case {
    const char16_t* text;
    Adesk::UInt32 rgbm;
  } cases[] = {
      {u"ПоСлою", 0xC0000100u},
      {u"послою", 0xC0000100u},
      {u"ПОБЛОКУ", 0xC1000000u},
      {u"зеленый", 0xC3000003u},
      {u"3", 0xC3000003u},
      {u"256", 0xC0000100u},
      {u"0", 0xC1000000u},
      {u"200", 0xC30000C8u},
      {u"257", 0xC1000000u},
      {u" 257", 0xC1000000u},
      {u"257abc", 0xC1000000u},
      {u"255,128,0", 0xC2FF8000u},
      {u"word", 0xC0000100u},
      {u"", 0xC0000100u},
      {u"RAL CLASSIC|RAL 3020", 0xC2CC0605u},
      {u"RAL CLASSIC|RAL 9999", 0xC0000100u},
      {u"NO BOOK|RAL 3020", 0xC0000100u},
      {u"|", 0xC0000100u},
  };
  for (const Case& c : cases) EXPECT_EQ(rvbsColorFromString(CString(c.text)).color(), c.rgbm) << rv::toUtf8(c.text);
  // The packed value carries only the RGB, so the book name has to be checked separately.
  RvCmColor book = rvbsColorFromString(CString(u"RAL CLASSIC|RAL 3020"));
  EXPECT_EQ(std::u16string(book.bookName()), u"RAL CLASSIC");
}

TEST_F(ColourTexts, EveryIndexColourRoundTrips) {
  // Both ends are included on purpose: 0 and 256 are written as names rather than as plain
  // indexes.
  for (int index = 0; index <= 256; ++index) {
    RvCmColor color;
    color.setColorIndex(Adesk::UInt16(index));
    const CString text = rvbsColorToString(color);
    EXPECT_EQ(rvbsColorFromString(text).colorIndex(), index) << rv::toUtf8(text.str());
  }
  RvCmColor three;
  three.setColorIndex(3);
  EXPECT_EQ(rvbsColorToString(three), CString(u"Зеленый"));
  RvCmColor byLayer;
  byLayer.setColorIndex(256);
  EXPECT_EQ(rvbsColorToString(byLayer), CString(u"ПоСлою"));
}

TEST_F(ColourTexts, RgbAndBookColoursRoundTrip) {
  // Values at the ends and around the middle of a byte, in 216 combinations, would show a
  // component that is swapped, clipped or sign-extended.
  const Adesk::UInt8 components[] = {0, 1, 127, 128, 254, 255};
  for (Adesk::UInt8 r : components)
    for (Adesk::UInt8 g : components)
      for (Adesk::UInt8 b : components) {
        RvCmColor color;
        color.setRGB(r, g, b);
        const CString text = rvbsColorToString(color);
        EXPECT_EQ(rvbsColorFromString(text).color(), color.color()) << rv::toUtf8(text.str());
      }
  // A book colour is written by its names, not as 204,6,5, so reading it back needs the book to be
  // still registered.
  RvCmColor book = rvbsColorFromString(CString(u"RAL CLASSIC|RAL 3020"));
  EXPECT_EQ(rvbsColorToString(book), CString(u"RAL CLASSIC|RAL 3020"));
  EXPECT_EQ(rvbsColorFromString(rvbsColorToString(book)).color(), book.color());
}

TEST(LineWeightTexts, Table) {
  // Weights are hundredths of a millimetre with two decimals, so 5 becomes 0.05 and 211 becomes
  // 2.11. The three negative values have names instead.
  struct Case {
    int weight;
    const char16_t* text;
  } cases[] = {
      {-1, u"ПоСлою"}, {-2, u"ПоБлоку"}, {-3, u"Обычный"},  {0, u"0.00 мм"},   {5, u"0.05 мм"},
      {9, u"0.09 мм"}, {25, u"0.25 мм"}, {100, u"1.00 мм"}, {211, u"2.11 мм"},
  };
  for (const Case& c : cases) EXPECT_EQ(rvbsLineWeightToString(c.weight), CString(c.text)) << c.weight;
}

}  // namespace
