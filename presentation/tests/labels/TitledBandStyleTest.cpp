// The values a band's title offers, as every band style answers them: the band's kind and description and
// the style's name, empty texts without the band or the style, and no answer for a name the title does not
// offer.
#include <gtest/gtest.h>

#include "RvDbObjectStyle.h"
#include "RvDbTitledBandStyle.h"
#include "afxdisp.h"
#include "rvtesttext.h"

namespace titled_band_style {

// The band styles' title values, reachable from a test.
struct TitleValues : RvDbTitledBandStyle {
  using RvDbTitledBandStyle::titleValue;
};

// A style of no kind, for its name.
struct NamedStyle : RvDbObjectStyle {};

struct Band {
  CString kind;
  CString text;
  CString description() const { return text; }
};

CString kindOf(const Band& band) { return band.kind; }

// The text the value holds; "(not a text)" for another kind of value.
CString textOf(const COleVariant& value) { return value.vt == VT_BSTR ? CString(value.bstrVal) : u"(not a text)"; }

TEST(TitledBandStyleTest, TheTitleValuesComeFromTheBandAndTheStyle) {
  NamedStyle style;
  style.setName(u"Стиль полос");
  const Band band{u"Данные профиля", u"Полоса 1"};
  struct Case {
    const char16_t* name;
    bool withBand;
    bool withStyle;
    const char16_t* expected;
  };
  const Case cases[] = {
      {u"Тип полоски", true, true, u"Данные профиля"}, {u"Описание полоски", true, true, u"Полоса 1"},
      {u"Стиль полоски", true, true, u"Стиль полос"},  {u"Тип полоски", false, true, u""},
      {u"Описание полоски", false, true, u""},         {u"Стиль полоски", true, false, u""},
  };
  for (const Case& c : cases) {
    COleVariant value(7.0);
    const bool answered = TitleValues::titleValue(CString(c.name), c.withBand ? &band : nullptr,
                                                  c.withStyle ? &style : nullptr, kindOf, value);
    EXPECT_TRUE(answered) << rv::toUtf8(c.name);
    EXPECT_EQ(textOf(value), CString(c.expected)) << rv::toUtf8(c.name);
  }
}

TEST(TitledBandStyleTest, ANameTheTitleDoesNotOfferLeavesTheValue) {
  const Band band{u"Данные профиля", u"Полоса 1"};
  COleVariant value(7.0);
  EXPECT_FALSE(TitleValues::titleValue(CString(u"Высота полоски"), &band, nullptr, kindOf, value));
  EXPECT_EQ(value.vt, VT_R8);
  EXPECT_EQ(value.dblVal, 7.0);
}

}  // namespace titled_band_style
