// The coordinate value: plain and divided forms, the carry of a remainder that rounds to a full step,
// output parts, delimiters, units and prompt texts that read back as the values they show.
#include <gtest/gtest.h>

#include "RvStValueCoordinate.h"

namespace {

struct CoordinateCase {
  const char16_t* field;
  double value;
  const char16_t* text;
};

TEST(ValueCoordinateTest, DividedDisplay) {
  const CoordinateCase cases[] = {
      {u"<[X(Fco_c)]>", 845.12, u"8А+45.12"},
      {u"<[X(Fco_c)]>", 805.5, u"8А+05.50"},
      {u"<[X(Fco_c)]>", 45.12, u"0А+45.12"},
      {u"<[X(Fco_c)]>", 0.001, u"0А+00.00"},
      {u"<[X(Fco_c)]>", -0.001, u"0А+00.00"},
      {u"<[X(Fco_c|P0)]>", 805.0, u"8А+05"},
      {u"<[X(Fco_c)]>", -845.12, u"-8А-45.12"},
      {u"<[X(Fco_c|Sd)]>", -845.12, u"8А-45.12"},
      {u"<[X(Fco_c|Sb)]>", -845.12, u"(8А-45.12)"},
      {u"<[X(Fco_c|Oco_i)]>", 845.12, u"8"},
      {u"<[X(Fco_c|Oco_c)]>", 845.12, u"А"},
      {u"<[X(Fco_c|Oco_c)]>", -845.12, u"А"},
      {u"<[X(Fco_c|Oco_p)]>", 845.12, u"45.12"},
      {u"<[X(Fco_c|Ol_d)]>", 845.12, u"45"},
      {u"<[X(Fco_c|Or_d)]>", 845.12, u"12"},
      {u"<[X(Fco_c|O\u0441_d|Ac)]>", 845.12, u","},
      {u"<[X(Fco_c|Ox_s)]>", 845.12, u""},
      {u"<[X(Fco_c|Tx)]>", 845.12, u"8X+45.12"},
      {u"<[X(Fco_c|Tb)]>", 845.12, u"8Б+45.12"},
      {u"<[X(Fco_c|Ty|Ac)]>", 845.12, u"8Y+45,12"},
      {u"<[X(Fco_c|Uds_km|P3)]>", 845.12, u"0А+0.845"},
      {u"<[X(Fco_c|Uds_cm|P0)]>", 845.12, u"8А+4512"},
      {u"<[X(Fco_c)]>", 12345.67, u"123А+45.67"},
      // A remainder that rounds up to a full step is carried.
      {u"<[X(Fco_c)]>", 899.999, u"9А+00.00"},
      {u"<[X(Fco_c)]>", -899.999, u"-9А-00.00"},
      {u"<[X(Fco_c)]>", 99.996, u"1А+00.00"},
      {u"<[X(Fco_c|Ru)]>", 199.991, u"2А+00.00"},
      {u"<[X(Fco_c|Rt)]>", 199.999, u"1А+99.99"},
      {u"<[X(Fco_c|Uds_ft|P2)]>", 0.3048 * 0.3, u"3А+0.00"},
      {u"<[X(Fco_c)]>", -1e20, u"."},
      {u"<[X]>", 845.12, u"845.12"},
      {u"<[X(Uds_km|P3)]>", -845.12, u"-0.845"},
  };
  for (const CoordinateCase& c : cases) {
    RvStValueCoordinate value(c.field);
    ASSERT_EQ(value.name(), CString(u"X")) << CString(c.field).ToUtf8();
    EXPECT_EQ(value.valueString(c.value), CString(c.text)) << CString(c.field).ToUtf8() << " " << c.value;
    EXPECT_EQ(value.valueString(COleVariant(c.value)), CString(c.text));
  }
}

TEST(ValueCoordinateTest, DividedPromptsReadBackWhatIsShown) {
  const CoordinateCase cases[] = {
      {u"<[X(Fco_c)]>", 845.12, u"8А+45.12м"},
      {u"<[X(Fco_c)]>", -845.12, u"-8А-45.12м"},
      {u"<[X(Fco_c|Sd)]>", -845.12, u"8А-45.12м"},
      {u"<[X(Fco_c|Sb)]>", -845.12, u"(8А-45.12)м"},
      {u"<[X(Fco_c|Sa)]>", 845.12, u"+8А+45.12м"},
      {u"<[X(Fco_c|San)]>", 845.12, u"-8А+45.12м"},
      {u"<[X(Fco_c|Ac)]>", -845.12, u"-8А-45,12м"},
      {u"<[X(Fco_c|Tx)]>", 45.12, u"0X+45.12м"},
      {u"<[X(Fco_c|Uds_km|P3)]>", 12345.0, u"1А+2.345км"},
  };
  for (const CoordinateCase& c : cases) {
    RvStValueCoordinate value(c.field);
    EXPECT_EQ(value.valueToPrompt(c.value), CString(c.text)) << CString(c.field).ToUtf8();
    double back = 0.0;
    EXPECT_EQ(value.promptToValue(c.text, back), 1) << CString(c.text).ToUtf8();
    EXPECT_NEAR(back, c.value, 1e-9) << CString(c.text).ToUtf8();
  }
}

struct ReadCase {
  const char16_t* field;
  const char16_t* text;
  int read;
  double value;
};

TEST(ValueCoordinateTest, DividedPromptTexts) {
  const ReadCase cases[] = {
      {u"<[X(Fco_c)]>", u".", 1, -1e20},
      {u"<[X(Fco_c)]>", u"45.5", 1, 45.5},  // without the delimiter: a plain number in display units
      {u"<[X(Fco_c)]>", u"-45.5", 1, -45.5},
      {u"<[X(Fco_c)]>", u"8А", 1, 800.0},
      {u"<[X(Fco_c)]>", u"8А45", 1, 845.0},
      {u"<[X(Fco_c)]>", u"-8А45", 1, -845.0},
      {u"<[X(Fco_c|Ss_a)]>", u"8А+45-", 1, 845.0},  // the middle sign decides
      {u"<[X(Fco_c|Ss_a)]>", u"8А45-", 1, -845.0},
      {u"<[X(Fco_c)]>", u"", 0, 0},
      {u"<[X(Fco_c)]>", u"-", 0, 0},
      {u"<[X(Fco_c)]>", u"м", 0, 0},
      {u"<[X(Fco_c)]>", u"xА+45", 0, 0},
      {u"<[X(Fco_c)]>", u"8А+4x", 0, 0},
      {u"<[X(Fco_c)]>", u"8.5А+45", 0, 0},
      {u"<[X(Fco_c)]>", u"8Б+45", 0, 0},
      {u"<[X(Fco_c|Tb)]>", u"8Б+45", 1, 845.0},
      {u"<[X]>", u"845.12м", 1, 845.12},
      {u"<[X]>", u"8А+45.12", 0, 0},
  };
  for (const ReadCase& c : cases) {
    RvStValueCoordinate value(c.field);
    double read = 7.0;
    EXPECT_EQ(value.promptToValue(c.text, read), c.read) << CString(c.text).ToUtf8();
    if (c.read) {
      EXPECT_NEAR(read, c.value, 1e-9) << CString(c.text).ToUtf8();
    } else {
      EXPECT_EQ(read, 7.0);
    }
  }
}

TEST(ValueCoordinateTest, SettingsKindAndClone) {
  RvStValueCoordinate value(u"<[Y(Fco_c|Tx|Uds_km)]>");
  EXPECT_EQ(value.format(), RvSt::kCoordinateDivided);
  EXPECT_EQ(value.delimiterChar(), RvSt::kDelimiterX);
  EXPECT_EQ(value.unit(), RvSt::kDistKilometer);
  EXPECT_EQ(value.valueType(), RvSt::kValueCoordinate);
  EXPECT_EQ(value.asCoordinate(), &value);
  EXPECT_EQ(value.asDistance(), static_cast<RvStValueDistance*>(&value));
  EXPECT_EQ(value.setFormatString(u"<[Y(Fco_x)]>"), 0);
  EXPECT_EQ(value.setFormatString(u"<[Y(Tb|Tx)]>"), 0);
  EXPECT_EQ(value.setFormatString(u"<[Y(Tp)]>"), 0);  // a station delimiter
  std::unique_ptr<RvStValue> copy(value.clone());
  EXPECT_EQ(copy->formatString(), value.formatString());
  EXPECT_EQ(copy->valueType(), RvSt::kValueCoordinate);
  // Delimiter and unit numbers without a definition do not crash the divided form.
  value.setDelimiterChar(static_cast<RvSt::CoordinateDelimiterCharType>(9));
  value.setUnit(static_cast<RvSt::DistanceUnitType>(40));
  EXPECT_EQ(value.valueString(845.12), CString(u"8+45.12"));
  double v = 0.0;
  EXPECT_EQ(value.promptToValue(u"8А+45.12", v), 1);
  EXPECT_NEAR(v, 845.12, 1e-9);
  EXPECT_EQ(RvStValueCoordinate::delimiterText(0), CString(u"А"));
}

}  // namespace
