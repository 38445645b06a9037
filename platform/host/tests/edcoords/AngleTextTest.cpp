#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "acedads.h"
#include "rvtext.h"

namespace {
constexpr double kAngleTextPi = 3.14159265358979323846;
double deg(double d, double m = 0, double s = 0) { return (d + m / 60 + s / 3600) * kAngleTextPi / 180; }

std::string angToS(double rad, int unit, int prec) {
  ACHAR buffer[64];
  if (acdbAngToS(rad, unit, prec, buffer, 64) != RTNORM) return "<error>";
  return rv::toUtf8(buffer);
}

struct TextCase {
  int prec;
  const char* text;
  double shown;  // the angle the text stands for, in degrees
};

// 12 degrees 30 minutes 45.26 seconds = 12.5125722... degrees, worked by hand at each precision.
const double kAngle = deg(12, 30, 45.26);

const TextCase kDmsCases[] = {
    {0, "13d", 13},
    {1, "12d30'", 12.5},                              // 30.754 minutes to tens: 30
    {2, "12d31'", 12 + 31 / 60.0},                    // 30.754 minutes: 31
    {3, "12d30'50\"", 12 + 30 / 60.0 + 50 / 3600.0},  // 45.26 seconds to tens: 50
    {4, "12d30'45\"", 12 + 30 / 60.0 + 45 / 3600.0},
    {5, "12d30'45.3\"", 12 + 30 / 60.0 + 45.3 / 3600.0},
    {6, "12d30'45.26\"", 12 + 30 / 60.0 + 45.26 / 3600.0},
    {7, "12d30'45.260\"", 12 + 30 / 60.0 + 45.26 / 3600.0},
    {8, "12d30'45.2600\"", 12 + 30 / 60.0 + 45.26 / 3600.0},
};

const TextCase kDecimalCases[] = {
    {0, "13", 13},
    {1, "12.5", 12.5},
    {2, "12.51", 12.51},
    {3, "12.513", 12.513},
    {4, "12.5126", 12.5126},
    {5, "12.51257", 12.51257},
    {6, "12.512572", 12.512572},
    {7, "12.5125722", 12.5125722},
    {8, "12.51257222", 12.51257222},
};

void expectRoundTrip(const TextCase& c, int unit) {
  SCOPED_TRACE(c.text);
  EXPECT_EQ(angToS(kAngle, unit, c.prec), c.text);
  double back = 0;
  ASSERT_EQ(acdbAngToF(rv::fromUtf8(c.text).c_str(), unit, &back), RTNORM);
  EXPECT_NEAR(back, c.shown * kAngleTextPi / 180, 1e-12);
  EXPECT_EQ(angToS(back, unit, c.prec), c.text);
}
}  // namespace

TEST(AngleText, DegreesMinutesSecondsAtEveryPrecisionRoundTrip) {
  for (const TextCase& c : kDmsCases) expectRoundTrip(c, 1);
}

TEST(AngleText, DecimalDegreesAtEveryPrecisionRoundTrip) {
  for (const TextCase& c : kDecimalCases) expectRoundTrip(c, 0);
}

TEST(AngleText, RoundingCarriesIntoMinutesAndDegreesAndWrapsAtTheCircle) {
  const double justBelow = deg(359, 59, 59.9);
  EXPECT_EQ(angToS(justBelow, 1, 2), "0d00'");
  EXPECT_EQ(angToS(justBelow, 1, 4), "0d00'00\"");
  EXPECT_EQ(angToS(justBelow, 1, 5), "359d59'59.9\"");
  EXPECT_EQ(angToS(deg(10, 59, 59.6), 1, 4), "11d00'00\"");
  EXPECT_EQ(angToS(deg(359.99999), 0, 2), "0.00");
}

TEST(AngleText, NegativeAnglesAreReducedToTheCircle) {
  EXPECT_EQ(angToS(-kAngleTextPi / 4, 0, 4), "315.0000");
  EXPECT_EQ(angToS(-kAngleTextPi / 2, 1, 4), "270d00'00\"");
  EXPECT_EQ(angToS(5 * kAngleTextPi / 2, 1, 2), "90d00'");
}

TEST(AngleText, GradsAndRadiansCarryTheirLetter) {
  EXPECT_EQ(angToS(kAngleTextPi / 2, 2, 2), "100.00g");
  EXPECT_EQ(angToS(1.5, 3, 3), "1.500r");
  double v = 0;
  ASSERT_EQ(acdbAngToF(u"100g", 2, &v), RTNORM);
  EXPECT_NEAR(v, kAngleTextPi / 2, 1e-15);
  ASSERT_EQ(acdbAngToF(u"1.5r", 3, &v), RTNORM);
  EXPECT_DOUBLE_EQ(v, 1.5);
}

TEST(AngleText, KeyboardFormsOfDegreesMinutesSeconds) {
  struct Case {
    const char16_t* text;
    double degrees;
  } cases[] = {
      {u"12d30'15.5\"", 12 + 30 / 60.0 + 15.5 / 3600},
      {u"12d30'15.5", 12 + 30 / 60.0 + 15.5 / 3600},
      {u"12d30'", 12.5},
      {u"12d", 12},
      {u"12.5", 12.5},
      {u" -10d30' ", -10.5},
      {u"12\u00B030'", 12.5},
      {u"725d", 5},  // reduced into the circle
  };
  for (const Case& c : cases) {
    double v = 0;
    ASSERT_EQ(acdbAngToF(c.text, 1, &v), RTNORM) << rv::toUtf8(c.text);
    EXPECT_NEAR(v, c.degrees * kAngleTextPi / 180, 1e-12) << rv::toUtf8(c.text);
  }
  double raw = 0;
  ASSERT_EQ(acdbRawAngToF(u"725d", 1, &raw), RTNORM);
  EXPECT_NEAR(raw, 725 * kAngleTextPi / 180, 1e-12);
}

TEST(AngleText, RefusedTextsAndArguments) {
  const char16_t* bad[] = {u"", u"d", u"12d30", u"12d'", u"12.5.1", u"12 d", u"--3", u"12d30'15\"x", u"abc"};
  for (const char16_t* text : bad) {
    double v = 7;
    EXPECT_EQ(acdbAngToF(text, 1, &v), RTERROR) << rv::toUtf8(text);
    EXPECT_EQ(v, 7);
  }
  const std::u16string huge(400, u'9');  // beyond a double
  double v = 0;
  EXPECT_EQ(acdbAngToF(huge.c_str(), 0, &v), RTERROR);
  EXPECT_EQ(acdbAngToF(nullptr, 1, &v), RTERROR);
  EXPECT_EQ(acdbAngToF(u"1", 9, &v), RTERROR);
  ACHAR small[4];
  EXPECT_EQ(acdbAngToS(1.0, 1, 4, small, 4), RTERROR);
  EXPECT_EQ(small[0], 0);
  EXPECT_EQ(acdbAngToS(1.0, 1, 14, small, 4), RTERROR);
  EXPECT_EQ(acdbAngToS(1.0, 7, 2, small, 4), RTERROR);
}

// The damage test of the angle reader: every prefix and every single changed character of valid
// texts is read without a crash and answers RTNORM or RTERROR.
TEST(AngleText, DamagedTextsNeverCrash) {
  const std::u16string texts[] = {u"12d30'45.2600\"", u"-359.99999", u"100.00g", u"1.500r"};
  const char16_t replacements[] = {u'd', u'\'', u'"', u'.', u'-', u' ', u'0', u'x', 0xFFFF, u'\u00B0'};
  for (const std::u16string& text : texts) {
    for (int unit = -1; unit <= 4; ++unit) {
      for (size_t n = 0; n <= text.size(); ++n) {
        double v = 0;
        int rc = acdbAngToF(text.substr(0, n).c_str(), unit, &v);
        EXPECT_TRUE(rc == RTNORM || rc == RTERROR);
        for (char16_t r : replacements) {
          if (n == text.size()) break;
          std::u16string changed = text;
          changed[n] = r;
          rc = acdbAngToF(changed.c_str(), unit, &v);
          EXPECT_TRUE(rc == RTNORM || rc == RTERROR);
          if (rc == RTNORM) { EXPECT_TRUE(std::isfinite(v)); }
        }
      }
    }
  }
}
