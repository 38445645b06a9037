// Text and number conversions, the value factory and rounding to decimals.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "RvStValueAngle.h"
#include "RvStValueArea.h"
#include "RvStValueCoordinate.h"
#include "RvStValueGrade.h"
#include "RvStValueInteger.h"
#include "RvStValueStation.h"
#include "rvstConversions.h"
#include "rvstValueFactory.h"

namespace {

// Width counts only the digits before the point: 5.5 at width 3 gives "005.5", and the sign stands
// before the fill, so -5.5 filled with spaces is "-  5.5". Halves round away from zero by their
// decimal value, so 1.005 gives "1.01" although its binary form lies just below. A result of zero
// drops the minus sign, -1e20 stands for no value and prints as ".", and a negative decimals count
// prints no decimals.
TEST(ConversionsTest, NumbersToTexts) {
  const struct {
    double value;
    int decimals;
    int width;
    char16_t fill;
    const char16_t* text;
  } cases[] = {{3.14159, 2, 0, u'0', u"3.14"},  {5.5, 1, 3, u'0', u"005.5"},   {-1e20, 0, 0, u'0', u"."},
               {-1e20, 5, 3, u'0', u"."},       {2.345, 2, 0, u'0', u"2.35"},  {-2.345, 2, 0, u'0', u"-2.35"},
               {1.005, 2, 0, u'0', u"1.01"},    {-0.001, 2, 0, u'0', u"0.00"}, {-5.5, 1, 3, u' ', u"-  5.5"},
               {12345.6, 0, 3, u'0', u"12346"}, {0.5, 0, 0, u'0', u"1"},       {7.0, -2, 0, u'0', u"7"}};
  for (const auto& c : cases) {
    EXPECT_EQ(rvstDoubleToString(c.value, c.decimals, c.width, c.fill), CString(c.text)) << c.value;
  }
  EXPECT_EQ(rvstIntegerToString(7, 3, u'0'), CString(u"007"));
  EXPECT_EQ(rvstIntegerToString(-7, 3, u'0'), CString(u"-007"));
  EXPECT_EQ(rvstIntegerToString(12345, 3, u'0'), CString(u"12345"));
  // INT32_MIN is the integer counterpart of -1e20, a marker for no value. Its neighbour is an
  // ordinary number and must print in full.
  EXPECT_EQ(rvstIntegerToString(INT32_MIN), CString(u"."));
  EXPECT_EQ(rvstIntegerToString(INT32_MIN + 1), CString(u"-2147483647"));
  EXPECT_EQ(rvstBooleanToString(1), CString(u"Да"));
  EXPECT_EQ(rvstBooleanToString(0), CString(u"Нет"));
}

// Reading mirrors printing: "." gives the no-value marker back and counts as success. Refused text
// returns false and leaves the output argument as it was.
TEST(ConversionsTest, TextsToNumbers) {
  double d = 0.0;
  EXPECT_TRUE(rvstStringToDouble(u".", d));
  EXPECT_EQ(d, -1e20);
  EXPECT_TRUE(rvstStringToDouble(u" 2.5e1 ", d));
  EXPECT_EQ(d, 25.0);
  // A known value is set first so that a write by the refused read of "2,5" would show.
  d = 3.0;
  EXPECT_FALSE(rvstStringToDouble(u"2,5", d));
  EXPECT_EQ(d, 3.0);
  int i = 0;
  EXPECT_TRUE(rvstStringToInteger(u".", i));
  EXPECT_EQ(i, INT32_MIN);
  EXPECT_TRUE(rvstStringToInteger(u"-42", i));
  EXPECT_EQ(i, -42);
  // The -42 checked next comes from the successful read above, so these reads must keep their
  // order.
  EXPECT_FALSE(rvstStringToInteger(u"4x", i));
  EXPECT_EQ(i, -42);
}

// A positive lineweight is in hundredths of a millimetre, so 25 is shown as "0.25 мм", while -1,
// -2 and -3 are shown as keywords.
TEST(ConversionsTest, Lineweights) {
  EXPECT_EQ(rvstLineweightToString(-3), CString(u"ПоУмолчанию"));
  EXPECT_EQ(rvstLineweightToString(-2), CString(u"ПоБлоку"));
  EXPECT_EQ(rvstLineweightToString(-1), CString(u"ПоСлою"));
  EXPECT_EQ(rvstLineweightToString(25), CString(u"0.25 мм"));
  EXPECT_EQ(rvstLineweightToString(100), CString(u"1.00 мм"));
  EXPECT_EQ(rvstStringToLineweight(u"ПоСлою"), -1);
  EXPECT_EQ(rvstStringToLineweight(u"ПоБлоку"), -2);
  EXPECT_EQ(rvstStringToLineweight(u"ПоУмолчанию"), -3);
  // Keywords match by exact case. Text that is neither a keyword nor a measure falls back to -3,
  // and so do the empty text and ".".
  EXPECT_EQ(rvstStringToLineweight(u"послою"), -3);
  EXPECT_EQ(rvstStringToLineweight(u"0.25 мм"), 25);
  EXPECT_EQ(rvstStringToLineweight(u"2.11 мм"), 211);
  EXPECT_EQ(rvstStringToLineweight(u"толстая"), -3);
  EXPECT_EQ(rvstStringToLineweight(u""), -3);
  EXPECT_EQ(rvstStringToLineweight(u"."), -3);
  // Every standard lineweight reads back to itself.
  const int standard[] = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                          53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
  for (int w : standard) EXPECT_EQ(rvstStringToLineweight(rvstLineweightToString(w)), w) << w;
}

// Without a value object the variant's own type picks the text: reals get two decimals, a byte
// becomes two hex digits, and a type such as VT_ERROR gives its name instead of its value.
TEST(ConversionsTest, Variants) {
  EXPECT_EQ(rvstVariantToString(COleVariant()), CString());
  EXPECT_EQ(rvstVariantToString(COleVariant(static_cast<LONG>(12))), CString(u"12"));
  EXPECT_EQ(rvstVariantToString(COleVariant(static_cast<short>(-3))), CString(u"-3"));
  EXPECT_EQ(rvstVariantToString(COleVariant(2.345)), CString(u"2.35"));
  EXPECT_EQ(rvstVariantToString(COleVariant(u"текст")), CString(u"текст"));
  EXPECT_EQ(rvstVariantToString(COleVariant(static_cast<short>(1), VT_BOOL)), CString(u"TRUE"));
  EXPECT_EQ(rvstVariantToString(COleVariant(static_cast<short>(0), VT_BOOL)), CString(u"FALSE"));
  EXPECT_EQ(rvstVariantToString(COleVariant(static_cast<BYTE>(10))), CString(u"0x0A"));
  EXPECT_EQ(rvstVariantToString(COleVariant(static_cast<LONG>(5), VT_ERROR)), CString(u"VT_ERROR"));
  // 45000 days after 30 December 1899 is 15 March 2023.
  EXPECT_EQ(rvstVariantToString(COleVariant(45000.25, VT_DATE)), CString(u"03 15 23"));
  EXPECT_EQ(rvstVariantToString(COleVariant(1e9, VT_DATE)), CString(u"Invalid DateTime"));
  COleVariant flagged;
  // Only the type bits are set, with no array or pointer behind them, so the conversion has to
  // answer from the flags without touching the data.
  flagged.vt = VT_ARRAY | VT_BYREF | VT_I4;
  EXPECT_EQ(rvstVariantToString(flagged), CString(u"Array of Pointer to VT_I4"));
  flagged.vt = VT_ARRAY | VT_R8;
  EXPECT_EQ(rvstVariantToString(flagged), CString(u"Array of VT_R8"));
  // An unknown base type adds no name, which leaves the prefix with its trailing space.
  flagged.vt = VT_BYREF | 0x0fff;
  EXPECT_EQ(rvstVariantToString(flagged), CString(u"Pointer to "));
  // Clears the hand-set flags so that the variant's destructor finds nothing to release.
  flagged.vt = VT_EMPTY;
  // A value object of a matching kind lends its formatting.
  RvStValueInteger brackets(u"<[N(Sb)]>");
  RvStValueDistance km(u"<[L(Uds_km|P1)]>");
  RvStValueString upper(u"<[T(Cu)]>");
  EXPECT_EQ(rvstVariantToString(COleVariant(static_cast<LONG>(-4)), &brackets), CString(u"(4)"));
  // A distance object does not format an integer variant, so the plain text is used. The real
  // below does match: 1250 m is 1.25 km, shown as 1.3 at one decimal.
  EXPECT_EQ(rvstVariantToString(COleVariant(static_cast<LONG>(-4)), &km), CString(u"-4"));
  EXPECT_EQ(rvstVariantToString(COleVariant(1250.0), &km), CString(u"1.3"));
  // The mismatch the other way round: an integer object leaves a real with its default two
  // decimals.
  EXPECT_EQ(rvstVariantToString(COleVariant(1250.0), &brackets), CString(u"1250.00"));
  EXPECT_EQ(rvstVariantToString(COleVariant(u"abc"), &upper), CString(u"ABC"));
  EXPECT_EQ(rvstVariantToString(COleVariant(u"abc"), &km), CString(u"abc"));
}

TEST(ValueFactoryTest, KindsNamesAndFormats) {
  const struct {
    int kind;
    const char16_t* field;
  } made[] = {{0, u"<[(Sn)]>"},
              {1, u"<[(Cp)]>"},
              {2, u"<[(P2|Rn|Sn|Ap|En|Of)]>"},
              {3, u"<[(Uds_m|P2|Rn|Sn|Ap|En|Of)]>"},
              {4, u"<[(Uds_m|Fco_d|P2|Rn|Sn|Ap|En|Ta|Of)]>"},
              {5, u"<[(Uds_m|P2|Rn|Sn|Ap|En|Of)]>"}};
  for (const auto& m : made) {
    // The factory hands over a new object that the caller must delete, hence the unique_ptr.
    std::unique_ptr<RvStValue> value(rvstDefaultValue(m.kind));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->valueType(), m.kind);
    EXPECT_EQ(value->formatString(), CString(m.field));
    // The format string can also be had without keeping an object, and both ways must give the
    // same field.
    EXPECT_EQ(rvstDefaultValueFormatString(m.kind), CString(m.field));
  }
  // The kinds of the measure, angle and station values, each as its own class with its own default.
  const struct {
    int kind;
    CString defaultFormat;
  } measured[] = {{6, RvStValueAngle::formatStringDefault()},  {7, RvStValueDirection::formatStringDefault()},
                  {8, RvStValueArea::formatStringDefault()},   {9, RvStValueVolume::formatStringDefault()},
                  {10, RvStValueGrade::formatStringDefault()}, {11, RvStValueStation::formatStringDefault()}};
  // These kinds are checked against the default of their own class, so a kind wired to the wrong
  // class shows up as a different type or format.
  for (const auto& m : measured) {
    std::unique_ptr<RvStValue> value(rvstDefaultValue(m.kind, u"Имя"));
    ASSERT_NE(value, nullptr) << m.kind;
    EXPECT_EQ(value->valueType(), m.kind);
    EXPECT_EQ(value->name(), CString(u"Имя"));
    EXPECT_EQ(rvstDefaultValueFormatString(m.kind), m.defaultFormat) << m.kind;
  }
  // Kinds the factory does not make give a null pointer and an empty string, even when the name
  // and format passed along are well formed.
  for (int kind : {12, 13, 14, 15, -1, 99}) {
    EXPECT_EQ(rvstDefaultValue(kind, u"A", u"<[A(P1)]>"), nullptr);
    EXPECT_EQ(rvstDefaultValueFormatString(kind, u"A"), CString());
  }
  std::unique_ptr<RvStValue> length(rvstDefaultValue(3, u"Длина"));
  EXPECT_EQ(length->name(), CString(u"Длина"));
  EXPECT_EQ(length->formatString(), CString(u"<[Длина(Uds_m|P2|Rn|Sn|Ap|En|Of)]>"));
  // The format string first, then the name.
  EXPECT_EQ(rvstDefaultValueFormatString(3, u"Имя", u"<[Другое(P3)]>"), CString(u"<[Имя(Uds_m|P3|Rn|Sn|Ap|En|Of)]>"));
  // With a null name the one inside the format string stays. Parts the format leaves out keep
  // their defaults, so only P2 turns into P3.
  EXPECT_EQ(rvstDefaultValueFormatString(3, nullptr, u"<[Другое(P3)]>"),
            CString(u"<[Другое(Uds_m|P3|Rn|Sn|Ap|En|Of)]>"));
  // P9 is not accepted, and the format string is then dropped as a whole: its name is lost along
  // with its precision.
  EXPECT_EQ(rvstDefaultValueFormatString(3, nullptr, u"<[Другое(P9)]>"), CString(u"<[(Uds_m|P2|Rn|Sn|Ap|En|Of)]>"));
}

// Halves go away from zero, judged by decimal value as in the text conversion. A negative decimals
// count returns the number unrounded, so 1234.5 at -1 stays 1234.5. At 400 decimals the power of
// ten exceeds a double, and 0.3 must come back unchanged.
TEST(ValueFactoryTest, RoundToDecimals) {
  const struct {
    double value;
    int decimals;
    double rounded;
  } cases[] = {{0.125, 2, 0.13}, {-0.125, 2, -0.13}, {0.0, 2, 0.0},  {2.345, 2, 2.35}, {-2.345, 2, -2.35},
               {1.005, 2, 1.01}, {1.004, 2, 1.0},    {7.5, 0, 8.0},  {-7.5, 0, -8.0},  {1234.5, -1, 1234.5},
               {0.1, 1, 0.1},    {1e300, 2, 1e300},  {0.3, 400, 0.3}};
  // Compared exactly, not within a tolerance: the result must be the very double that the decimal
  // literal gives.
  for (const auto& c : cases) EXPECT_EQ(rvstRoundPrec(c.value, c.decimals), c.rounded) << c.value << " " << c.decimals;
  EXPECT_EQ(rvstRoundPrec(HUGE_VAL, 2), HUGE_VAL);
  EXPECT_EQ(rvstRoundPrec(-HUGE_VAL, 2), -HUGE_VAL);
  EXPECT_EQ(rvstOutputScaleSize(2.5, 4.0), 10.0);
}

}  // namespace

namespace {

// Radians in one degree.
const double kDegree = 3.14159265358979323846 / 180.0;

// The sign of the degrees covers the whole angle: -10 degrees 30 minutes is -10.5 degrees, not
// -9.5.
TEST(ConversionsTest, DegreesMinutesSeconds) {
  double r = 0.0;
  rvstDgrMntSndToRadians(-10, 30, 0.0, r);
  EXPECT_NEAR(r, -10.5 * kDegree, 1e-14);
  rvstDgrMntSndToRadians(12, 5, 7.5, r);
  EXPECT_NEAR(r, (12.0 + 5.0 / 60.0 + 7.5 / 3600.0) * kDegree, 1e-14);
  rvstDgrMntSndToRadians(0, 0, 0.0, r);
  EXPECT_EQ(r, 0.0);
  // Negative minutes are refused without a return value; the only sign is that r keeps this 9.0.
  r = 9.0;
  rvstDgrMntSndToRadians(10, -5, 0.0, r);
  EXPECT_EQ(r, 9.0);
  int d = 0, m = 0;
  double s = 0.0;
  rvstRadiansToDgrMntSnd((12.0 + 30.0 / 60.0 + 15.5 / 3600.0) * kDegree, d, m, s);
  EXPECT_EQ(d, 12);
  EXPECT_EQ(m, 30);
  EXPECT_NEAR(s, 15.5, 1e-9);
  // Going back, the degrees alone carry the sign. Degrees and minutes are compared exactly, so
  // rounding in the radians must not turn 45°15'0" into 14 minutes and nearly 60 seconds.
  rvstRadiansToDgrMntSnd(-45.25 * kDegree, d, m, s);
  EXPECT_EQ(d, -45);
  EXPECT_EQ(m, 15);
  EXPECT_NEAR(s, 0.0, 1e-9);
  // NaN has no degrees to give, so this preset 1 must survive the call.
  d = 1;
  rvstRadiansToDgrMntSnd(NAN, d, m, s);
  EXPECT_EQ(d, 1);
}

}  // namespace
