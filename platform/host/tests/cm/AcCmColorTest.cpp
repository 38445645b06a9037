// The host colours: the standard palette, packed values with names, the layer-off mark and the colour-name
// services.
#include <gtest/gtest.h>

#include "accmnames.h"
#include "dbcolor.h"
#include "rvtext.h"

namespace {

// Palette entries as the host's colour table lists them.
TEST(AcCmPalette, StandardColours) {
  // Odd indices in the run 10 to 19 repeat the even colour before them with the zero channels
  // raised to half the peak, rounded down: 12 is CC0000, so 13 is CC6666.
  struct Case {
    int index;
    Adesk::UInt32 rgb;
  } cases[] = {
      {1, 0xFF0000},   {2, 0xFFFF00},   {3, 0x00FF00},   {4, 0x00FFFF},   {5, 0x0000FF},   {6, 0xFF00FF},
      {7, 0xFFFFFF},   {8, 0x808080},   {9, 0xC0C0C0},   {10, 0xFF0000},  {11, 0xFF7F7F},  {12, 0xCC0000},
      {13, 0xCC6666},  {14, 0x990000},  {15, 0x994C4C},  {16, 0x7F0000},  {17, 0x7F3F3F},  {18, 0x4C0000},
      {19, 0x4C2626},  {20, 0xFF3F00},  {21, 0xFF9F7F},  {22, 0xCC3300},  {30, 0xFF7F00},  {40, 0xFFBF00},
      {50, 0xFFFF00},  {90, 0x00FF00},  {130, 0x00FFFF}, {170, 0x0000FF}, {210, 0xFF00FF}, {250, 0x333333},
      {251, 0x5B5B5B}, {252, 0x848484}, {253, 0xADADAD}, {254, 0xD6D6D6}, {255, 0xFFFFFF},
  };
  // The index is narrowed to one byte for the lookup, so 255 is the highest value the table can
  // hold; 256 would wrap round to 0.
  for (const Case& c : cases)
    EXPECT_EQ(AcCmEntityColor::lookUpRGB(Adesk::UInt8(c.index)), c.rgb) << "index " << c.index;
}

// The top byte of a packed value is the colour method. With 0xC2 the other three bytes are red,
// green and blue; with 0xC3 the low byte is a palette index.
TEST(AcCmColor, PackedValueAndNames) {
  AcCmColor c;
  EXPECT_EQ(c.setRGBM(0xC2FF8000u), Acad::eOk);
  EXPECT_TRUE(c.isByColor());
  EXPECT_EQ(c.red(), 255);
  EXPECT_EQ(c.green(), 128);
  EXPECT_EQ(c.getRGBM(), 0xC2FF8000u);
  EXPECT_EQ(c.setRGBM(0x12345678u), Acad::eInvalidInput);  // not a method byte
  // A refused value must leave the colour as it was.
  EXPECT_EQ(c.getRGBM(), 0xC2FF8000u);
  c.setNames(u"Name", u"Book");
  EXPECT_TRUE(c.hasColorName() && c.hasBookName());
  AcCmColor copy = c;
  EXPECT_EQ(std::u16string(copy.bookName()), u"Book");
  // A new packed value drops the names, which would otherwise label a colour they no longer match.
  c.setRGBM(0xC3000005u);
  EXPECT_FALSE(c.hasColorName());
  EXPECT_EQ(c.colorIndex(), 5);
}

// The mark leaves an index colour's method readable as kByACI, and a true colour ignores it, so
// its packed value stays intact.
TEST(AcCmColor, LayerOffMarksIndexColoursOnly) {
  AcCmEntityColor aci;
  aci.setColorIndex(3);
  aci.setLayerOff();
  EXPECT_TRUE(aci.isLayerOff());
  EXPECT_EQ(aci.colorMethod(), AcCmEntityColor::kByACI);
  AcCmEntityColor rgb(1, 2, 3);
  rgb.setLayerOff();
  EXPECT_FALSE(rgb.isLayerOff());
  EXPECT_EQ(rgb.color(), 0xC2010203u);
  AcCmEntityColor index10;
  index10.setColorIndex(10);
  // Index 10 is resolved through the palette to FF0000 and repacked under the true-colour method
  // byte.
  EXPECT_EQ(index10.makeTrueColor().color(), 0xC2FF0000u);
  EXPECT_EQ(rgb.makeTrueColor(), rgb);
}

TEST(AcCmNames, Conversions) {
  const ACHAR* names[9] = {};
  ASSERT_TRUE(accmGetLocalizedColorNames(names));
  EXPECT_EQ(std::u16string(names[0]), u"ПоБлоку");
  EXPECT_EQ(std::u16string(names[8]), u"ПоСлою");
  // Whole numbers from 0 to 256 pass, with spaces around them allowed, and names match in either
  // case. On the refused rows the index is only a filler.
  struct Case {
    const char16_t* text;
    bool aci;
    int index;
  } aciCases[] = {{u"0", true, 0},    {u" 42 ", true, 42},   {u"256", true, 256},
                  {u"257", false, 0}, {u"красный", true, 1}, {u"ПОСЛОЮ", true, 256},
                  {u"4x", false, 0},  {u"", false, 0},       {u"-1", false, 0}};
  for (const Case& c : aciCases) {
    AcCmColor color;
    EXPECT_EQ(accmGetColorFromACIName(color, c.text), c.aci) << rv::toUtf8(c.text);
    if (c.aci) { EXPECT_EQ(color.colorIndex(), c.index) << rv::toUtf8(c.text); }
  }
  AcCmColor rgb;
  // Spaces around the numbers and an "RGB:" prefix are accepted; 255, 128, 0 packs as FF, 80, 00.
  ASSERT_TRUE(accmGetColorFromRGBName(rgb, u"255, 128,0"));
  EXPECT_EQ(rgb.getRGBM(), 0xC2FF8000u);
  ASSERT_TRUE(accmGetColorFromRGBName(rgb, u"RGB:1,2,3"));
  EXPECT_EQ(rgb.getRGBM(), 0xC2010203u);
  // In turn: a component above one byte, too few, too many, not numbers, and an empty one.
  for (const char16_t* bad : {u"256,0,0", u"1,2", u"1,2,3,4", u"a,b,c", u"1,,3"})
    EXPECT_FALSE(accmGetColorFromRGBName(rgb, bad)) << rv::toUtf8(bad);

  // The colour books outlive a single test, so they are emptied before and after use.
  rvcmClearColorBooks();
  rvcmAddColorBookColor(u"RAL CLASSIC", u"RAL 3020", 204, 6, 5);
  AcCmColor book;
  // The search ignores case, but the colour takes the names as they were registered.
  ASSERT_TRUE(accmGetColorFromColorBookName(book, u"ral classic", u"ral 3020"));
  EXPECT_EQ(book.getRGBM(), 0xC2CC0605u);
  EXPECT_EQ(std::u16string(book.bookName()), u"RAL CLASSIC");
  EXPECT_EQ(std::u16string(book.colorName()), u"RAL 3020");
  EXPECT_FALSE(accmGetColorFromColorBookName(book, u"RAL CLASSIC", u"RAL 9999"));
  rvcmClearColorBooks();
}

TEST(AcCmNames, DisplayNames) {
  AcCmColor c;
  // A new colour is by layer until it is set.
  EXPECT_EQ(std::u16string(c.colorNameForDisplay()), u"ПоСлою");
  c.setColorIndex(0);
  EXPECT_EQ(std::u16string(c.colorNameForDisplay()), u"ПоБлоку");
  c.setColorIndex(2);
  EXPECT_EQ(std::u16string(c.colorNameForDisplay()), u"Желтый");
  c.setColorIndex(200);
  EXPECT_EQ(std::u16string(c.colorNameForDisplay()), u"200");
  c.setRGB(10, 20, 30);
  EXPECT_EQ(std::u16string(c.colorNameForDisplay()), u"10,20,30");
}

}  // namespace
