// The station value: plain station texts by every setting, irregular stationing, texts through station
// equations, prompt texts and their reading. Expected texts follow from splitting the length at the
// spacing by hand (1234.5 at 100: number 12, plus 34.50).
#include <gtest/gtest.h>

#include <memory>

#include "RvStValueStation.h"

namespace {
// A station value of the format, which must be one the value accepts: a refused format would leave the
// defaults in place unseen.
RvStValueStation stationOf(const char16_t* format) {
  EXPECT_TRUE(RvStValueStation().isFormatStringValid(format)) << CStringA(CString(format)).GetString();
  return RvStValueStation(format);
}
CString station(const char16_t* format, double value) { return stationOf(format).valueString(value); }
}  // namespace

// The field that names no setting is "<[]>"; empty brackets are no list of settings, and the value refuses
// them. A value made from a refused field has the default settings and no name, and a refused field
// changes nothing of a value.
TEST(StationValue, EmptyBracketsAreRefusedAndAFieldWithoutThemNamesNoSetting) {
  const CString defaults = u"<[(Uds_m|Fst_s|P2|Rn|Sn|Ap|En|B2|Tp|Dn|W0|Of)]>";
  const struct {
    const char16_t* format;
    bool accepted;
    CString made;
  } cases[] = {
      {u"<[()]>", false, defaults},
      {u"<[ПК()]>", false, defaults},
      {u"<[ ( ) ]>", false, defaults},
      {u"<[]>", true, defaults},
      {u"<[ПК]>", true, u"<[ПК(Uds_m|Fst_s|P2|Rn|Sn|Ap|En|B2|Tp|Dn|W0|Of)]>"},
      {u"<[(B3)]>", true, u"<[(Uds_m|Fst_s|P2|Rn|Sn|Ap|En|B3|Tp|Dn|W0|Of)]>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(CStringA(CString(c.format)).GetString());
    EXPECT_EQ(RvStValueStation().isFormatStringValid(c.format) != 0, c.accepted);
    RvStValueStation set;
    EXPECT_EQ(set.setFormatString(c.format) != 0, c.accepted);
    EXPECT_EQ(set.formatString(), c.made);
    EXPECT_EQ(RvStValueStation(c.format).formatString(), c.made);
    RvStValueStation configured(u"<[ПК(B3|Tu)]>");
    const CString before = configured.formatString();
    configured.setFormatString(c.format);
    if (!c.accepted) { EXPECT_EQ(configured.formatString(), before); }
  }
}

TEST(StationValue, PlainTexts) {
  struct Case {
    const char16_t* format;
    double value;
    CString text;
  } cases[] = {
      {u"<[]>", 1234.5, u"12+34.50"},
      {u"<[]>", 1234.0, u"12+34.00"},
      {u"<[]>", 1200.0, u"12+00.00"},
      {u"<[(Dy)]>", 1200.0, u"12"},
      {u"<[]>", 5.25, u"0+05.25"},
      {u"<[]>", 99999.999, u"1000+00.00"},
      {u"<[]>", -1234.5, u"-12+34.50"},
      {u"<[(Sb)]>", -1234.5, u"(12+34.50)"},
      {u"<[(Sa)]>", -1234.5, u"-12+34.50"},
      {u"<[(Sa)]>", 1234.5, u"+12+34.50"},
      {u"<[(San)]>", -1234.5, u"12+34.50"},
      {u"<[(San)]>", 1234.5, u"-12+34.50"},
      {u"<[(Ss_b)]>", -1234.5, u"-12+34.50"},
      {u"<[(Ta)]>", -1234.5, u"-12-34.50"},
      {u"<[(B3)]>", 1234.5, u"1+234.50"},
      {u"<[(B1)]>", 1234.5, u"123+4.50"},
      {u"<[(Tn)]>", 1234.5, u"1234.50"},
      {u"<[(Tu)]>", 1234.5, u"12_34.50"},
      {u"<[(W10)]>", 1234.5, u"0012+34.50"},
      {u"<[(W10|Ol_s)]>", 1234.5, u"0012"},
      {u"<[(Or_s)]>", 1234.5, u"34.50"},
      {u"<[(Ox_s)]>", 1234.5, u"65.50"},
      {u"<[(On_s)]>", 1234.5, u"34.50"},
      {u"<[(On_s)]>", 1280.0, u"20.00"},
      {u"<[(Ol_sl)]>", 1234.5, u"2"},
      {u"<[(O\u0441_s)]>", 1234.5, u"+"},
      {u"<[(Ey)]>", 1234.0, u"12+34"},
      {u"<[(Ac)]>", 1234.5, u"12+34,50"},
      {u"<[(Fst_d)]>", 1234.5, u"1234.50"},
      {u"<[(Fst_i)]>", 45.0, u"2+05.00"},
      {u"<[]>", kRvStNoValueDouble, u"."},
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(station(cases[i].format, cases[i].value), cases[i].text) << i;
  const RvStValueStation v;
  EXPECT_EQ(v.valueToPrompt(1234.5), CString(u"12+34.50м"));
  EXPECT_EQ(v.valueToPrompt(kRvStNoValueDouble), CString(u"."));
  EXPECT_EQ(v.valueString(-1234.5, 50.0, u"л"), CString(u"-12+34.50"));
  EXPECT_EQ(RvStValueStation(u"<[(Fst_i|Ss_a)]>").valueString(-45.0, 20.0, u"л"), CString(u"2+05.00л"));
}

TEST(StationValue, ReadingPromptTexts) {
  struct Case {
    const char16_t* format;
    const char16_t* text;
    double value;
  } cases[] = {
      {u"<[]>", u"12+34.50", 1234.5},
      {u"<[]>", u"12+34.50м", 1234.5},
      {u"<[(Sb)]>", u"(12+34.50)", -1234.5},
      {u"<[]>", u"-12+34.50", -1234.5},
      {u"<[]>", u"12+", 1200.0},
      {u"<[(Ac)]>", u"12+34,50", 1234.5},
      {u"<[(Tn)]>", u"1234.50", 1234.5},
      {u"<[(Tn)]>", u"34.50", 34.5},
      {u"<[(Tn)]>", u"4.50", 4.5},
      {u"<[(Ta)]>", u"-12-34.50", -1234.5},
      {u"<[(Fst_d)]>", u"1234.50", 1234.5},
      {u"<[(Fst_i)]>", u"2+05.00", 45.0},
      {u"<[]>", u".", kRvStNoValueDouble},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    double value = 0.0;
    ASSERT_TRUE(stationOf(cases[i].format).promptToValue(cases[i].text, value)) << i;
    EXPECT_DOUBLE_EQ(value, cases[i].value) << i;
  }
  // Parts that are no number, or stand for no value, are refused and leave the value alone.
  for (const char16_t* refused : {u"", u"-", u"1a+2", u".+34.50", u"12+.", u"x+1"}) {
    double value = 7.0;
    EXPECT_FALSE(RvStValueStation().promptToValue(refused, value));
    EXPECT_EQ(value, 7.0);
  }
  double value = 0.0;
  ASSERT_TRUE(RvStValueStation().promptToValue(u"2+05.00", value, 20.0, u"л"));
  EXPECT_DOUBLE_EQ(value, 200.0 + 5.0);  // the plain form: the value is not irregular
  ASSERT_TRUE(RvStValueStation(u"<[(Fst_i|Ss_b)]>").promptToValue(u"л2+05.00", value, 20.0, u"л"));
  EXPECT_DOUBLE_EQ(value, -45.0);
}

namespace {
// S0 = 0, increasing, L = 500, one record from 150 (mark 1) to 230 (mark 2) at the spacing 100.
RvStStationEquations equations() {
  RvStStationEquations eq;
  eq.set(0.0, RvSt::kStationOrderIncreasing, 500.0, 1);
  RvStStationEquation::Value v(150.0, 230.0);
  v.startNumber = 1;
  v.endNumber = 2;
  eq[RvSt::kStationDigit2].append(v);
  return eq;
}
}  // namespace

TEST(StationValue, TextsThroughEquations) {
  const RvStStationEquations eq = equations();
  struct Case {
    const char16_t* format;
    double length;
    CString text;
  } cases[] = {
      {u"<[]>", 175.0, u"1+25.00"},
      {u"<[]>", 100.0, u"0+100.00"},  // inside the lengthened first interval
      {u"<[]>", 300.0, u"2+70.00"},
      {u"<[]>", 99.999, u"0+100.00"},    // rounds to 100, which is no mark in this interval
      {u"<[]>", 149.999, u"1+00.00"},    // rounds onto mark 1 at 150
      {u"<[]>", 329.999, u"3+00.00"},    // rounds onto mark 3 and is written from it
      {u"<[(Ox_s)]>", 175.0, u"55.00"},  // to mark 2 at 230
      {u"<[(Ox_s)]>", 450.0, u"50.00"},  // no mark after: to the end
      {u"<[(Fst_d)]>", 175.0, u"125.00"},
      {u"<[]>", kRvStNoValueDouble, u"."},
  };
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(stationOf(cases[i].format).valueString(cases[i].length, eq, u"-"), cases[i].text) << i;
  EXPECT_EQ(RvStValueStation().valueToPrompt(175.0, eq, u"-"), CString(u"1+25.00м"));

  double value = 0.0;
  ASSERT_TRUE(RvStValueStation().promptToValue(u"1+25.00", value, eq, u"-"));
  EXPECT_DOUBLE_EQ(value, 175.0);
  EXPECT_FALSE(RvStValueStation().promptToValue(u"1+90.00", value, eq, u"-"));  // the interval holds 80 m
  ASSERT_TRUE(RvStValueStation().promptToValue(u"0+120", value, eq, u"-"));
  EXPECT_DOUBLE_EQ(value, 120.0);

  // Without records a plus rounding up to the spacing carries into the next number.
  RvStStationEquations plain;
  plain.set(0.0, RvSt::kStationOrderIncreasing, 5000.0, 1);
  EXPECT_EQ(RvStValueStation().valueString(1299.999, plain, u"-"), CString(u"13+00.00"));
}

TEST(StationValue, FormatStrings) {
  EXPECT_EQ(RvStValueStation::formatStringDefault(), CString(u"<[(Uds_m|Fst_s|P2|Rn|Sn|Ap|En|B2|Tp|Dn|W0|Of)]>"));
  RvStValueStation v(u"<[ПК(B3|Tu|Dy|W8|P1|Or_s)]>");
  EXPECT_EQ(v.formatString(), CString(u"<[ПК(Uds_m|Fst_s|P1|Rn|Sn|Ap|En|B3|Tu|Dy|W8|Or_s)]>"));
  EXPECT_FALSE(v.setFormatString(u"<[(B9)]>"));
  EXPECT_FALSE(v.setFormatString(u"<[(Tq)]>"));
  EXPECT_FALSE(v.isFormatStringValid(u"<[(Fst_s|Fst_d)]>"));
  EXPECT_EQ(v.delimiterDigit(), RvSt::kStationDigit3);
  std::unique_ptr<RvStValue> copy(v.clone());
  EXPECT_EQ(copy->valueType(), RvSt::kValueStation);
  EXPECT_EQ(copy->formatString(), v.formatString());
  EXPECT_NE(copy->asStation(), nullptr);
  EXPECT_EQ(copy->asDistance(), nullptr);
}
