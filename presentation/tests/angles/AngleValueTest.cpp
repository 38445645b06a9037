// Angle and direction values: degrees-minutes-seconds texts by precision and rounding mode, the text
// forms, signs, prompt reading, bearings and format strings. Angles are built from degrees, minutes and
// seconds by hand; the expected texts are worked out from the rounding rules.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "RvStValueAngle.h"

namespace {
// The angle classes take and return radians, so the degrees in the tables below go through this
// factor; 180 degrees is exactly this double.
constexpr double kAngleValuePi = 3.141592653589793;
// The three parts are summed before the conversion, so a negative angle is written by negating the
// whole call: -dms(12, 30, 0) is -12.5 degrees, while dms(-12, 30, 0) would be -11.5.
double dms(double d, double m, double s) { return (d + m / 60.0 + s / 3600.0) * kAngleValuePi / 180.0; }
double deg(double d) { return d * kAngleValuePi / 180.0; }
// The seconds mark as a CString, so that joining it to a literal yields a CString for the expected
// text.
const CString kSec(u"\"");

// Builds a fresh value object from the format on each call, so no setting carries over from one
// table row to the next.
CString shown(const char16_t* format, double radians) { return RvStValueAngle(format).valueString(radians); }
}  // namespace

TEST(AngleValue, DegreesMinutesSecondsByPrecisionAndRounding) {
  struct Case {
    const char16_t* format;
    double angle;
    CString text;
  } cases[] = {
      {u"<[()]>", deg(12.5), u"12°30'"},
      {u"<[(P4)]>", deg(12.5), u"12°30'00" + kSec},
      {u"<[(P0|Rn)]>", deg(12.5), u"13°"},
      {u"<[(P0|Rt)]>", deg(12.5), u"12°"},
      // Rounded once from the exact angle: 12°34'56" is nearer 12°30' than 12°40'.
      {u"<[(P1|Rn)]>", dms(12, 34, 56), u"12°30'"},
      {u"<[(P1|Ru)]>", dms(12, 34, 56), u"12°40'"},
      {u"<[(P1|Rt)]>", dms(12, 34, 56), u"12°30'"},
      {u"<[(P1|Rs)]>", dms(12, 34, 56), u"12°34'"},
      {u"<[(P1|Rn)]>", dms(12, 35, 10), u"12°40'"},
      {u"<[(P3|Rn)]>", dms(12, 34, 56), u"12°35'00" + kSec},
      {u"<[(P2|Rn)]>", dms(12, 34, 30), u"12°35'"},
      // A full circle carries into the degrees modulo 360 at every precision.
      {u"<[(P2)]>", dms(359, 59, 59.9), u"0°00'"},
      {u"<[(P3)]>", dms(359, 59, 59.9), u"0°00'00" + kSec},
      {u"<[(P4)]>", dms(359, 59, 59.9), u"0°00'00" + kSec},
      {u"<[(P5)]>", dms(359, 59, 59.9), u"359°59'59.9" + kSec},
      {u"<[(P5)]>", dms(12, 30, 45.5), u"12°30'45.5" + kSec},
      {u"<[(P5|Fan_dms_d)]>", dms(12, 30, 45.5), u"12.30455"},
      {u"<[(P4|Fan_dms_d)]>", dms(12, 30, 45), u"12.3045"},
      {u"<[(P0|Fan_dms_d)]>", deg(12), u"12"},
      {u"<[(P5|Ac)]>", dms(12, 30, 45.5), u"12°30'45,5" + kSec},
      {u"<[(P4|Fan_dms_p)]>", dms(12, 30, 45), u"12 30 45"},
      {u"<[(P2|Fan_dms_p)]>", dms(12, 30, 0), u"12 30 "},
      {u"<[(P2|Fan_dms_h)]>", dms(12, 30, 0), u"12-30-"},
      {u"<[(P4|Fan_dms_a)]>", dms(12, 30, 45), u"12d30'45" + kSec},
      {u"<[(P4|Oa_d)]>", dms(12, 30, 45), u"12"},
      {u"<[(P4|Oa_m)]>", dms(12, 30, 45), u"30"},
      {u"<[(P4|Oa_s)]>", dms(12, 30, 45), u"45"},
      {u"<[(Sb)]>", deg(-12.5), u"(12°30')"},
      {u"<[(San)]>", deg(-12.5), u"12°30'"},
      {u"<[(San)]>", deg(12.5), u"-12°30'"},
      {u"<[(Sa)]>", deg(12.5), u"+12°30'"},
      {u"<[()]>", deg(-0.0001), u"-0°00'"},  // the sign follows the stored angle
      {u"<[()]>", deg(0.0), u"0°00'"},
  };
  // The row index is streamed into the failure text, and EXPECT lets the remaining rows run after
  // a mismatch.
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(shown(cases[i].format, cases[i].angle), cases[i].text) << i;
}

TEST(AngleValue, DecimalUnitsAndPromptTexts) {
  RvStValueAngle radians(u"<[(Uan_rad)]>");
  EXPECT_EQ(radians.valueString(0.22), CString(u"0.22"));
  // The prompt text is the display text plus a unit mark: (р) for radians here and (г) for decimal
  // degrees below. Texts in degrees and minutes carry their own marks and get none.
  EXPECT_EQ(radians.valueToPrompt(0.22), CString(u"0.22(р)"));
  // Starts away from 0.22, so the comparison holds only when the reader has stored its result.
  double value = 0.0;
  ASSERT_TRUE(radians.promptToValue(u"0.22(р)", value));
  EXPECT_DOUBLE_EQ(value, 0.22);
  RvStValueAngle decimal(u"<[(Fan_d)]>");
  EXPECT_EQ(decimal.valueToPrompt(deg(12.5)), CString(u"12.50(г)"));
  RvStValueAngle grads(u"<[(Uan_grad)]>");
  // A quarter circle is 100 grads, shown with the default two decimals.
  EXPECT_EQ(grads.valueString(kAngleValuePi / 2), CString(u"100.00"));
  EXPECT_EQ(RvStValueAngle().valueToPrompt(deg(12.5)), CString(u"12°30'"));
  // The no-value number is shown as a single dot, in the display and in the prompt alike, instead
  // of being converted as an angle.
  EXPECT_EQ(RvStValueAngle().valueString(kRvStNoValueDouble), CString(u"."));
  EXPECT_EQ(RvStValueAngle().valueToPrompt(kRvStNoValueDouble), CString(u"."));
}

// In the Fan_dms_d form the digits after the dot are two of minutes, two of seconds, then the
// fraction of a second: 12.30455 is 12°, 30', 45.5". Missing digits count as zeros on the right,
// so 12.3 is 30 minutes and not 3.
TEST(AngleValue, ReadingDegreesMinutesSeconds) {
  struct Case {
    const char16_t* format;
    const char16_t* text;
    double angle;
  } cases[] = {
      {u"<[(Fan_dms_d)]>", u"12", deg(12)},
      {u"<[(Fan_dms_d)]>", u"12.3", dms(12, 30, 0)},
      {u"<[(Fan_dms_d)]>", u"12.304", dms(12, 30, 40)},
      {u"<[(Fan_dms_d)]>", u"12.30455", dms(12, 30, 45.5)},
      {u"<[(Fan_dms_d)]>", u"12.5", dms(12, 50, 0)},  // degrees and tens of minutes, not 12.5 degrees
      {u"<[(Fan_dms_s)]>", u"12°30'", dms(12, 30, 0)},
      {u"<[(Fan_dms_p)]>", u"12 30 45", dms(12, 30, 45)},
      {u"<[(Fan_dms_h)]>", u"12-30-45", dms(12, 30, 45)},
      {u"<[(Fan_dms_a)]>", u"12d30'", dms(12, 30, 0)},
      {u"<[(P5|Ac)]>", u"12°30'45,5\"", dms(12, 30, 45.5)},
      {u"<[(Sb)]>", u"(12°30')", -dms(12, 30, 0)},
      {u"<[()]>", u"-12°30'", -dms(12, 30, 0)},
      // A minus in front of an angle below one degree keeps its sign.
      {u"<[(Fan_dms_d)]>", u"-0.30", -dms(0, 30, 0)},
      {u"<[()]>", u"-0°00'", 0.0},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    double value = 99.0;
    // ASSERT leaves the test at the first text that is not read, since the value compared next
    // would still be the 99.0 set above.
    ASSERT_TRUE(RvStValueAngle(cases[i].format).promptToValue(cases[i].text, value)) << i;
    // The tolerance is in radians; it absorbs the last-digit differences between the reader's sum
    // and the one in dms().
    EXPECT_NEAR(value, cases[i].angle, 1e-12) << i;
  }
  // The refused texts are a dot with no digits after it, a trailing letter, an empty text, and two
  // without leading degrees digits.
  for (const char16_t* refused : {u"12.", u"12.3a", u"", u"a.30", u".5"}) {
    double value = 99.0;
    EXPECT_FALSE(RvStValueAngle(u"<[(Fan_dms_d)]>").promptToValue(refused, value));
    // A refused text must leave the caller's variable as it was.
    EXPECT_EQ(value, 99.0);
  }
  double value = 99.0;
  // Marks of another form are refused: this format expects spaces between the parts, as in 12 30
  // 45.
  EXPECT_FALSE(RvStValueAngle(u"<[(Fan_dms_p)]>").promptToValue(u"12°30'", value));
  // What the display writes reads back to the same angle.
  RvStValueAngle comma(u"<[(P5|Ac)]>");
  ASSERT_TRUE(comma.promptToValue(comma.valueString(dms(12, 30, 45.5)), value));
  EXPECT_NEAR(value, dms(12, 30, 45.5), 1e-12);
}

TEST(AngleValue, FormatStrings) {
  EXPECT_EQ(RvStValueAngle::formatStringDefault(), CString(u"<[(Uan_deg|Fan_dms_s|P2|Rn|Sn|Ap|En|Of)]>"));
  EXPECT_EQ(RvStValueDirection::formatStringDefault(), CString(u"<[(Uan_deg|Fan_dms_s|Mms_a|P2|Rn|Sn|Ap|En|Of)]>"));
  // Only the unit and the precision are given. The other keys are filled with the defaults, and
  // the name before the parenthesis is kept in the full string.
  RvStValueAngle a(u"<[Угол(Uan_rad|P3)]>");
  EXPECT_EQ(a.formatString(), CString(u"<[Угол(Uan_rad|Fan_dms_s|P3|Rn|Sn|Ap|En|Of)]>"));
  // Codes that do not belong to an angle are refused. Mms_b is one of them for a plain angle,
  // though a direction accepts it further down.
  EXPECT_FALSE(a.setFormatString(u"<[(Usq_m)]>"));
  EXPECT_FALSE(a.setFormatString(u"<[(Fgr_pm)]>"));
  EXPECT_FALSE(a.isFormatStringValid(u"<[(Mms_b)]>"));
  // The unit is still the one from the constructor, so the refused strings have not reset the
  // format.
  EXPECT_EQ(a.unit(), RvSt::kAngleRadian);
  // The clone comes back as a base pointer owned by the caller. It keeps the direction type and
  // the format it was made with, P0 in place of the default P2.
  std::unique_ptr<RvStValue> copy(RvStValueDirection(u"<[(Mms_b|P0)]>").clone());
  EXPECT_EQ(copy->valueType(), RvSt::kValueDirection);
  EXPECT_EQ(copy->formatString(), CString(u"<[(Uan_deg|Fan_dms_s|Mms_b|P0|Rn|Sn|Ap|En|Of)]>"));
  // A direction answers as an angle and as a direction; a plain angle gives null for the second.
  EXPECT_NE(copy->asAngle(), nullptr);
  EXPECT_NE(copy->asDirection(), nullptr);
  EXPECT_EQ(RvStValueAngle().asDirection(), nullptr);
}

// The bearing is the acute angle from the north-south line, after the quarter's letters. Azimuth
// 120 gives 180 - 120 = 60 in ЮВ, 200 gives 200 - 180 = 20 in ЮЗ, 300 gives 360 - 300 = 60 in СЗ.
// Due east stays in СВ and due west in ЮЗ, both with 90. Shown as azimuths, 400 is brought down to
// 40 while -30 keeps its sign.
TEST(DirectionValue, BearingsAndAzimuths) {
  struct Case {
    const char16_t* format;
    double azimuth;
    CString text;
  } cases[] = {
      {u"<[(Mms_b)]>", deg(30), u"СВ:30°00'"},       {u"<[(Mms_b)]>", deg(120), u"ЮВ:60°00'"},
      {u"<[(Mms_b)]>", deg(200), u"ЮЗ:20°00'"},      {u"<[(Mms_b)]>", deg(300), u"СЗ:60°00'"},
      {u"<[(Mms_b)]>", deg(90), u"СВ:90°00'"},       {u"<[(Mms_b)]>", deg(270), u"ЮЗ:90°00'"},
      {u"<[(Mms_b|Od_t)]>", deg(120), u"ЮВ"},        {u"<[(Mms_b|Oa_d)]>", deg(200), u"20"},
      {u"<[(Mms_b|Uan_rad)]>", deg(30), u"СВ:0.52"}, {u"<[(Mms_b|Sa)]>", deg(30), u"СВ:+30°00'"},
      {u"<[(Mms_a)]>", deg(-30), u"-30°00'"},        {u"<[(Mms_a)]>", deg(400), u"40°00'"},
  };
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(RvStValueDirection(cases[i].format).valueString(cases[i].azimuth), cases[i].text) << i;
  EXPECT_EQ(RvStValueDirection(u"<[(Mms_b|Uan_rad)]>").valueToPrompt(deg(30)), CString(u"СВ:0.52(р)"));
  EXPECT_EQ(RvStValueDirection().valueString(kRvStNoValueDouble), CString(u"."));

  // These angles run counterclockwise from east, unlike the azimuths above: 0 is due east, so СВ
  // with an acute angle of 90 degrees, and pi is due west, so ЮЗ with 90. The rows lie on the
  // borders between quarters, where the choice of quarter is a convention: due north goes to NW
  // and due south to SE, both with 0.
  struct Split {
    double angle;
    RvSt::DirectionBearingType bearing;
    double acute;
  } splits[] = {
      {0.0, RvSt::kBearingNE, kAngleValuePi / 2},
      {kAngleValuePi / 2, RvSt::kBearingNW, 0.0},
      {-kAngleValuePi / 2, RvSt::kBearingSE, 0.0},
      {kAngleValuePi, RvSt::kBearingSW, kAngleValuePi / 2},
  };
  const RvStValueDirection direction;
  for (const Split& s : splits) {
    RvSt::DirectionBearingType bearing = RvSt::kBearingSW;
    // -1 is outside the expected results, so an acute angle that was not written shows up.
    double acute = -1.0;
    direction.getBearingValue(s.angle, bearing, acute);
    EXPECT_EQ(bearing, s.bearing) << s.angle;
    EXPECT_NEAR(acute, s.acute, 1e-12) << s.angle;
  }
}
