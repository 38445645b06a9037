// The real-number, distance, elevation, integer, text and paper values: display texts under every
// rounding mode (checked against rounding done on the decimal literal itself), signs, output parts,
// decimal characters, units and prompt texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RvStValueDistance.h"
#include "RvStValueInteger.h"

namespace {

// Rounds a non-negative decimal literal at `decimals` decimals by a rounding mode, on its digits alone.
std::string exactDecimalRound(const std::string& literal, int decimals, int mode) {
  const size_t point = literal.find('.');
  const std::string whole = point == std::string::npos ? literal : literal.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : literal.substr(point + 1);
  if (fraction.size() < static_cast<size_t>(decimals)) fraction.append(decimals - fraction.size(), '0');
  std::string kept = whole + fraction.substr(0, decimals);
  const std::string dropped = fraction.substr(decimals);
  const bool anyDropped = dropped.find_first_not_of('0') != std::string::npos;
  bool up = false;
  if (mode == RvSt::kRoundNearest) up = !dropped.empty() && dropped[0] >= '5';
  if (mode == RvSt::kRoundUp) up = anyDropped;
  if (mode == RvSt::kRoundHalfEven && !dropped.empty()) {
    const bool exactHalf = dropped[0] == '5' && dropped.find_first_not_of('0', 1) == std::string::npos;
    up = exactHalf ? (kept.back() - '0') % 2 == 1 : dropped[0] >= '5';
  }
  if (up) {
    size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i == 0) kept.insert(kept.begin(), '1');
    else ++kept[i - 1];
  }
  std::string text = kept.substr(0, kept.size() - decimals);
  if (decimals > 0) text += "." + kept.substr(kept.size() - decimals);
  return text;
}

CString utf(const std::string& s) { return CString::FromUtf8(s); }

TEST(ValueDoubleTest, RoundingModesAgreeWithRoundingTheDecimalLiteral) {
  const char* literals[] = {"1.005",  "1.015", "1.231", "1.23",  "1.239",        "1.125",      "1.135", "2.345",
                            "2.5",    "3.5",   "1.2",   "0.1",   "1.1251",       "0.125",      "0.3",   "9.995",
                            "99.999", "0",     "12.34", "2.675", "1.0000000001", "123456.785", "0.05",  "7"};
  const int modes[] = {RvSt::kRoundNearest, RvSt::kRoundUp, RvSt::kRoundTruncate, RvSt::kRoundHalfEven};
  for (const char* literal : literals) {
    for (int mode : modes) {
      for (int decimals = 0; decimals <= 4; ++decimals) {
        RvStValueDouble value;
        value.setPrecision(static_cast<RvSt::PrecisionType>(decimals));
        value.setRounding(static_cast<RvSt::RoundingType>(mode));
        const double x = std::stod(literal);
        EXPECT_EQ(value.valueString(x), utf(exactDecimalRound(literal, decimals, mode)))
            << literal << " mode " << mode << " decimals " << decimals;
      }
    }
  }
}

struct DoubleDisplayCase {
  const char16_t* field;
  double value;
  const char16_t* text;
};

TEST(ValueDoubleTest, DisplayTexts) {
  const DoubleDisplayCase cases[] = {
      {u"<[V]>", 2.5, u"2.50"},
      {u"<[V]>", -2.5, u"-2.50"},
      {u"<[V]>", -1e20, u"."},
      {u"<[V(Ru)]>", 1.231, u"1.24"},
      {u"<[V(Ru)]>", 1.23, u"1.23"},
      {u"<[V(Ru)]>", 0.1, u"0.10"},  // not 0.11: the exact decimal, not a text carrying the tolerance
      {u"<[V(Ru|P0)]>", 1.2, u"2"},
      {u"<[V(Rt)]>", 1.239, u"1.23"},
      {u"<[V(Rt|P0)]>", 1.9, u"1"},
      {u"<[V(Rs)]>", 1.125, u"1.12"},
      {u"<[V(Rs)]>", 1.135, u"1.14"},
      {u"<[V(Rs)]>", 2.345, u"2.34"},
      {u"<[V(Rs)]>", 1.1251, u"1.13"},  // above the half: rounded once, from the exact value
      {u"<[V(Rs|P0)]>", 2.5, u"2"},
      {u"<[V(Rs|P0)]>", 3.5, u"4"},
      {u"<[V(Rn)]>", 1.005, u"1.01"},
      {u"<[V(Rn)]>", 1.015, u"1.02"},
      {u"<[V]>", -0.001, u"0.00"},
      {u"<[V(Sa)]>", -0.001, u"+0.00"},
      {u"<[V(San)]>", -0.001, u"-0.00"},
      {u"<[V(Sa)]>", 0.0, u"+0.00"},
      {u"<[V(Sa)]>", -3.2, u"-3.20"},
      {u"<[V(Sb)]>", -3.2, u"(3.20)"},
      {u"<[V(Sb)]>", 3.2, u"3.20"},
      {u"<[V(Sd)]>", -3.2, u"3.20"},
      {u"<[V(San)]>", 3.2, u"-3.20"},
      {u"<[V(San)]>", -3.2, u"3.20"},
      {u"<[V(Ss_b)]>", -3.2, u"3.20"},
      {u"<[V(Ey)]>", 5.0, u"5"},
      {u"<[V(Ey)]>", 5.5, u"5.50"},
      {u"<[V(Ey)]>", 0.0, u"0"},
      {u"<[V(Ey)]>", 0.5, u"0.50"},
      {u"<[V(Ey)]>", 4294967296.0, u"4294967296"},
      {u"<[V(Ey)]>", -7.0, u"-7"},
      {u"<[V(Ol_d)]>", 12.34, u"12"},
      {u"<[V(Or_d)]>", 12.34, u"34"},
      {u"<[V(O\u0441_d)]>", 12.34, u"."},
      {u"<[V(O\u0441_d|Ac)]>", 12.34, u","},
      {u"<[V(Or_d|P0)]>", -12.34, u""},
      {u"<[V(Or_d|Sb)]>", -12.34, u"(34)"},
      {u"<[V(O\u0441_d|Sb)]>", -12.34, u"."},
      {u"<[V(Ac)]>", 3.5, u"3,50"},
      {u"<[V(P8)]>", 1.0 / 3.0, u"0.33333333"},
      {u"<[V(P0)]>", 1e20, u"100000000000000000000"},
  };
  for (const DoubleDisplayCase& c : cases) {
    RvStValueDouble value(c.field);
    ASSERT_EQ(value.formatString().Find(u"<[V("), 0) << CString(c.field).ToUtf8();
    EXPECT_EQ(value.valueString(c.value), CString(c.text)) << CString(c.field).ToUtf8() << " " << c.value;
  }
}

TEST(ValueDoubleTest, InputsOfOtherKindsAndVariants) {
  RvStValueDouble value;
  EXPECT_EQ(value.valueString(3), CString(u"**ERROR**"));
  EXPECT_EQ(value.valueString(CString(u"3")), CString(u"**ERROR**"));
  EXPECT_EQ(value.valueString(COleVariant(4.25)), CString(u"4.25"));
  value.setRounding(static_cast<RvSt::RoundingType>(9));
  EXPECT_EQ(value.valueString(4.25), CString());
}

struct PromptCase {
  const char16_t* field;
  const char16_t* text;
  int read;
  double value;
};

TEST(ValueDoubleTest, PromptTextsReadBack) {
  const PromptCase cases[] = {
      {u"<[V]>", u".", 1, -1e20},
      {u"<[V]>", u" 2.5 ", 1, 2.5},
      {u"<[V]>", u"-1e3", 1, -1000.0},
      {u"<[V]>", u"1d2", 1, 100.0},
      {u"<[V(Sb)]>", u"(3.20)", 1, -3.2},
      {u"<[V]>", u"(3.20)", 0, 0},
      // The comma stands for the full stop; alone, it is a missing value.
      {u"<[V(Ac)]>", u"3,50", 1, 3.5},
      {u"<[V(Ac)]>", u",", 1, -1e20},
      {u"<[V]>", u"3,50", 0, 0},
      {u"<[V]>", u"1 000", 0, 0},
      {u"<[V]>", u"abc", 0, 0},
      {u"<[V]>", u"", 0, 0},
      {u"<[V(Sb)]>", u"()", 0, 0},
  };
  for (const PromptCase& c : cases) {
    RvStValueDouble value(c.field);
    double read = 7.0;
    EXPECT_EQ(value.promptToValue(c.text, read), c.read) << CString(c.text).ToUtf8();
    EXPECT_DOUBLE_EQ(read, c.read ? c.value : 7.0) << CString(c.text).ToUtf8();
  }
  RvStValueDouble value;
  EXPECT_EQ(value.valueToPrompt(-1e20), CString(u"."));
  EXPECT_EQ(value.valueToPrompt(1.5), CString(u"1.50"));
}

TEST(ValueDistanceTest, UnitsFromTheirDefinitions) {
  // Metres in one unit by definition; the display shows 1 unit for that many metres.
  const struct {
    const char16_t* code;
    double metres;
    const char16_t* caption;
  } units[] = {{u"ds_mm", 0.001, u"мм"},   {u"ds_cm", 0.01, u"см"},    {u"ds_dm", 0.1, u"дм"},
               {u"ds_m", 1.0, u"м"},       {u"ds_km", 1000.0, u"км"},  {u"ds_in", 0.0254, u"дюйм"},
               {u"ds_ft", 0.3048, u"фут"}, {u"ds_yd", 0.9144, u"ярд"}, {u"ds_mile", 1609.344, u"миля"}};
  for (const auto& u : units) {
    RvStValueDistance value(CString(u"<[L(U") + u.code + u"|P4)]>");
    EXPECT_EQ(value.valueString(u.metres), CString(u"1.0000")) << CString(u.code).ToUtf8();
    EXPECT_EQ(value.valueToPrompt(2.0 * u.metres), CString(u"2.0000") + u.caption);
    double back = 0.0;
    EXPECT_EQ(value.promptToValue(CString(u"3") + u.caption, back), 1);
    EXPECT_NEAR(back, 3.0 * u.metres, 1e-12 * u.metres);
  }
}

TEST(ValueDistanceTest, DisplayAndPrompts) {
  const DoubleDisplayCase cases[] = {
      {u"<[L]>", 12.5, u"12.50"},
      {u"<[L(Uds_km|P3)]>", 999.9996, u"1.000"},
      {u"<[L(Uds_ft|P4)]>", 1.0, u"3.2808"},
      {u"<[L(Uds_in)]>", 1.0, u"39.37"},
      {u"<[L(Uds_mile|P4)]>", 1609.344, u"1.0000"},
      {u"<[L(Uds_mile|P4)]>", 1609.0, u"0.9998"},
      {u"<[L(Uds_cm|P0)]>", 0.1, u"10"},
      {u"<[L(Uds_mm|Ru|P0)]>", 0.001, u"1"},  // exactly 1 mm, not raised by a conversion error
      {u"<[L(Uds_km)]>", -1e20, u"."},
  };
  for (const DoubleDisplayCase& c : cases) {
    RvStValueDistance value(c.field);
    EXPECT_EQ(value.valueString(c.value), CString(c.text)) << CString(c.field).ToUtf8();
  }
  RvStValueDistance metres;
  EXPECT_EQ(metres.valueToPrompt(12.5), CString(u"12.50м"));
  double v = 0.0;
  EXPECT_EQ(metres.promptToValue(u"12.50м", v), 1);
  EXPECT_DOUBLE_EQ(v, 12.5);
  EXPECT_EQ(metres.promptToValue(u"3км", v), 0);  // removing every "м" leaves 3к
  EXPECT_EQ(metres.promptToValue(u".", v), 1);
  EXPECT_EQ(v, -1e20);
  RvStValueDistance km(u"<[L(Uds_km)]>");
  EXPECT_EQ(km.promptToValue(u"3км", v), 1);
  EXPECT_DOUBLE_EQ(v, 3000.0);
  EXPECT_EQ(km.promptToValue(u".км", v), 1);
  EXPECT_EQ(v, -1e20);  // the marker is not converted
  RvStValueDistance feet(u"<[L(Uds_ft)]>");
  EXPECT_EQ(feet.promptToValue(u"10фут", v), 1);
  EXPECT_DOUBLE_EQ(v, 3.048);
  EXPECT_EQ(feet.promptToValue(u"10ярд", v), 0);
}

TEST(ValueDistanceTest, ElevationIsADistanceOfItsOwnKind) {
  RvStValueElevation elevation(u"<[H(Uds_cm|P1)]>");
  RvStValueDistance distance(u"<[H(Uds_cm|P1)]>");
  EXPECT_EQ(elevation.valueType(), RvSt::kValueElevation);
  for (double v : {0.0, 1.23456, -45.6789, 1e20, -1e20}) EXPECT_EQ(elevation.valueString(v), distance.valueString(v));
  EXPECT_EQ(elevation.formatString(), distance.formatString());
  EXPECT_EQ(elevation.asDistance(), static_cast<RvStValueDistance*>(&elevation));
  EXPECT_EQ(elevation.asElevation(), &elevation);
  EXPECT_EQ(distance.asElevation(), nullptr);
}

TEST(ValueKindsTest, CastsAndKinds) {
  RvStValueInteger integer;
  RvStValueString text;
  RvStValueDouble real;
  RvStValueDistance distance;
  RvStValuePaper paper;
  EXPECT_EQ(integer.valueType(), RvSt::kValueInteger);
  EXPECT_EQ(text.valueType(), RvSt::kValueString);
  EXPECT_EQ(paper.valueType(), RvSt::kValuePaper);
  EXPECT_EQ(integer.asInteger(), &integer);
  EXPECT_EQ(integer.asDouble(), nullptr);
  EXPECT_EQ(text.asString(), &text);
  EXPECT_EQ(text.asDouble(), nullptr);
  EXPECT_EQ(real.asDouble(), &real);
  EXPECT_EQ(real.asDistance(), nullptr);
  EXPECT_EQ(paper.asDouble(), static_cast<RvStValueDouble*>(&paper));
  EXPECT_EQ(paper.asPaper(), &paper);
  EXPECT_EQ(distance.asDistance(), &distance);
  EXPECT_EQ(distance.asInteger(), nullptr);
  EXPECT_EQ(distance.asPaper(), nullptr);
}

TEST(ValueKindsTest, EveryKindShowsTheRealMarkerAsAFullStop) {
  const std::unique_ptr<RvStValue> values[] = {
      std::make_unique<RvStValueInteger>(),   std::make_unique<RvStValueString>(),
      std::make_unique<RvStValueDouble>(),    std::make_unique<RvStValueDistance>(),
      std::make_unique<RvStValueElevation>(), std::make_unique<RvStValuePaper>()};
  for (const auto& v : values) {
    EXPECT_EQ(v->valueString(-1e20), CString(u"."));
    if (v->valueType() == RvSt::kValueInteger || v->valueType() == RvSt::kValueString) {
      EXPECT_EQ(v->valueString(2.5), CString(u"**ERROR**"));
    }
  }
}

TEST(ValueKindsTest, CloneIsAnEqualIndependentObject) {
  RvStValueDistance source(u"<[Длина(Uds_km|P4|Ru|Sb|Ac|Ey|Ol_d)]>");
  std::unique_ptr<RvStValue> copy(source.clone());
  EXPECT_EQ(copy->valueType(), RvSt::kValueDistance);
  EXPECT_EQ(copy->formatString(), source.formatString());
  EXPECT_EQ(copy->setFormatString(u"<[Другое(P1)]>"), 1);
  EXPECT_EQ(source.formatString(), CString(u"<[Длина(Uds_km|P4|Ru|Sb|Ac|Ey|Ol_d)]>"));
  std::unique_ptr<RvStValue> elevation(RvStValueElevation(u"<[H(P3)]>").clone());
  EXPECT_EQ(elevation->valueType(), RvSt::kValueElevation);
  EXPECT_EQ(elevation->name(), CString(u"H"));
  RvStValueInteger integer(u"<[N(Sb)]>");
  std::unique_ptr<RvStValue> integerCopy(integer.clone());
  EXPECT_EQ(integerCopy->formatString(), CString(u"<[N(Sb)]>"));
  RvStValueString text(u"<[T(Cu)]>");
  std::unique_ptr<RvStValue> textCopy(text.clone());
  EXPECT_EQ(textCopy->formatString(), CString(u"<[T(Cu)]>"));
}

TEST(ValueIntegerTest, SignDisplays) {
  const struct {
    const char16_t* sign;
    int value;
    const char16_t* text;
  } cases[] = {{u"Sn", -5, u"-5"},
               {u"Sb", -5, u"(5)"},
               {u"Sa", -5, u"-5"},
               {u"Sd", -5, u"5"},
               {u"Sa", 5, u"+5"},
               {u"San", 5, u"-5"},
               {u"Sa", 0, u"0"},
               {u"Sn", 0, u"0"},
               {u"San", 0, u"-0"},
               {u"San", -5, u"5"},
               {u"Ss_b", -5, u"5"},
               {u"Ss_a", 5, u"5"},
               {u"Sn", INT32_MAX, u"2147483647"},
               {u"Sb", INT32_MIN + 1, u"(2147483647)"}};
  for (const auto& c : cases) {
    RvStValueInteger value(CString(u"<[N(") + c.sign + u")]>");
    EXPECT_EQ(value.valueString(c.value), CString(c.text)) << CString(c.sign).ToUtf8() << " " << c.value;
  }
  for (const char16_t* sign : {u"Sn", u"Sb", u"Sa", u"Sd", u"San", u"Ss_b", u"Ss_a"}) {
    RvStValueInteger value(CString(u"<[N(") + sign + u")]>");
    EXPECT_EQ(value.valueString(static_cast<int>(INT32_MIN)), CString(u"."));
  }
  RvStValueInteger value;
  EXPECT_EQ(value.valueString(COleVariant(static_cast<LONG>(-12))), CString(u"-12"));
  EXPECT_EQ(value.valueString(CString(u"5")), CString(u"**ERROR**"));
}

TEST(ValueStringTest, Capitalisation) {
  const struct {
    const char16_t* caps;
    const char16_t* text;
    const char16_t* shown;
  } cases[] = {{u"Cp", u"улица Ленина", u"улица Ленина"},
               {u"Cu", u"улица Ленина", u"УЛИЦА ЛЕНИНА"},
               {u"Cl", u"Улица ЛЕНИНА", u"улица ленина"},
               {u"Ct", u"улица  ленина", u"Улица  Ленина"},
               {u"Ct", u" улица", u" Улица"},
               {u"Ct", u"юго-запад\tдом", u"Юго-запад\tдом"},
               {u"Ct", u"", u""}};
  for (const auto& c : cases) {
    RvStValueString value(CString(u"<[T(") + c.caps + u")]>");
    EXPECT_EQ(value.valueString(CString(c.text)), CString(c.shown)) << CString(c.text).ToUtf8();
  }
  RvStValueString value(u"<[T(Cu)]>");
  EXPECT_EQ(value.valueString(COleVariant(u"abc")), CString(u"ABC"));
  EXPECT_EQ(value.valueString(COleVariant(static_cast<LONG>(42))), CString(u"42"));
  EXPECT_EQ(value.valueString(3), CString(u"**ERROR**"));
  value.setCapitalization(static_cast<RvSt::CapitalizationType>(7));
  EXPECT_EQ(value.valueString(CString(u"abc")), CString());
}

TEST(ValuePaperTest, MillimetresOnTheSheet) {
  RvStValuePaper paper;
  EXPECT_EQ(paper.valueString(2.5), CString(u"2.50"));
  EXPECT_EQ(paper.valueToPrompt(2.5), CString(u"2.50мм"));
  EXPECT_EQ(paper.valueToPrompt(-1e20), CString(u"."));
  double v = 0.0;
  EXPECT_EQ(paper.promptToValue(u"2.50мм", v), 1);
  EXPECT_DOUBLE_EQ(v, 2.5);
  EXPECT_EQ(paper.promptToValue(u"2.50см", v), 0);
  EXPECT_EQ(paper.setFormatString(u"<[Лист(P1|Ac)]>"), 1);
  EXPECT_EQ(paper.valueString(2.25), CString(u"2,3"));
  EXPECT_EQ(paper.valueType(), RvSt::kValuePaper);
  EXPECT_EQ(paper.setFormatString(u"<[Лист(Uds_mm)]>"), 0);
}

}  // namespace
