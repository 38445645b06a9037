// Number and text conversion: parsers, formatting and rounding against hand-worked cases, rounding
// against an oracle that rounds the decimal text itself, comparison, sorting and search.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "rvtext.h"
#include "rvutNumbers.h"
#include "rvtesttext.h"

namespace {

// Checks the numeric helpers with tables of worked cases, and the rounding also against an
// independent oracle that works on decimal digits. The parsers come in a lenient form for edit
// fields and a strict form with exponents, and they differ in what they accept and when they write
// their output. This marker is put into the output variable before a parse, so a refused text can
// be seen to have left it alone.
constexpr double kUnchanged = -12345.0;  // a value no case produces

// One text with the outcome expected from the lenient parser. When commaAsPoint is set, a comma
// counts as the decimal point.
struct StrToDoubleCase {
  const char16_t* text;
  bool commaAsPoint;
  bool accepted;
  double value;
};

// A text with a foreign character or with doubled signs or points is refused outright. What passes
// is read only as far as it forms a number: "1.5-2" gives 1.5, and "-" or "-+-3" gives 0 and still
// counts as accepted.
TEST(RvUtStrToDouble, LenientEditFieldTexts) {
  const StrToDoubleCase cases[] = {
      {u"1,5", true, true, 1.5},          {u"1,5", false, false, kUnchanged}, {u"--1", false, false, kUnchanged},
      {u"..5", false, false, kUnchanged}, {u"++2", false, false, kUnchanged}, {u"-", false, true, 0.0},
      {u"1.5-2", false, true, 1.5},       {u"-2.25", false, true, -2.25},     {u"", false, false, kUnchanged},
      {u"1e5", false, false, kUnchanged}, {u" 1", false, false, kUnchanged},  {u"-+-3", false, true, 0.0},
      {u".5", false, true, 0.5},          {u"+7", false, true, 7.0},
  };
  for (const auto& c : cases) {
    double value = kUnchanged;
    EXPECT_EQ(rvutStrToDouble(c.text, value, c.commaAsPoint), c.accepted) << rv::toUtf8(c.text);
    EXPECT_EQ(value, c.value) << rv::toUtf8(c.text);
  }
}

// Follows the same pattern as the lenient parser for doubles: "12-3" is accepted and read as 12,
// while a doubled sign or a point is refused. The value -99 shows that the output was not written.
TEST(RvUtStrToInt, LenientIntegerTexts) {
  const struct {
    const char16_t* text;
    bool accepted;
    int value;
  } cases[] = {{u"42", true, 42},    {u"-17", true, -17}, {u"--1", false, -99}, {u"++1", false, -99},
               {u"1.5", false, -99}, {u"", false, -99},   {u"12-3", true, 12},  {u"a", false, -99}};
  for (const auto& c : cases) {
    int value = -99;
    EXPECT_EQ(rvutStrToInt(c.text, value), c.accepted) << rv::toUtf8(c.text);
    EXPECT_EQ(value, c.value) << rv::toUtf8(c.text);
  }
}

struct StrictCase {
  const char16_t* text;
  bool result;
  double value;  // kUnchanged when the output must stay as it was
};

// The whole text must be a number, apart from blanks around it. D works as an exponent letter, so
// "1.5D-2" is 0.015, and a digit is needed on at least one side of the point and after the
// exponent letter. An exponent of 309 or -309 is refused before anything is written.
TEST(RvUtStringToDouble, StrictFormWithExponents) {
  const StrictCase cases[] = {
      {u"  -1.5e3 ", true, -1500.0},
      {u"1.5D-2", true, 0.015},
      {u"5.", true, 5.0},
      {u".5", true, 0.5},
      {u"1e309", false, kUnchanged},
      {u"1e-309", false, kUnchanged},
      {u"1.5x", false, kUnchanged},
      {u"1 5", false, kUnchanged},
      {u"", false, kUnchanged},
      {u".", false, kUnchanged},
      {u"e5", false, kUnchanged},
      {u".e5", false, kUnchanged},
      {u"5e", false, kUnchanged},
      {u"5e+", false, kUnchanged},
      {u"-", false, kUnchanged},
      {u"+2.5E+1", true, 25.0},
      {u"--5", false, kUnchanged},
      {u"0.1", true, 0.1},
      {u"1.15", true, 1.15},
      {u"123456789.125", true, 123456789.125},
      {u"1e308", true, 1e308},
      {u"5e-2d", false, kUnchanged},
  };
  for (const auto& c : cases) {
    double value = kUnchanged;
    EXPECT_EQ(rvutStringToDouble(c.text, value), c.result) << rv::toUtf8(c.text);
    EXPECT_EQ(value, c.value) << rv::toUtf8(c.text);
  }
}

// Here the exponent itself is within limits, so the value is computed and stored first and then
// refused. 2e308 exceeds the largest double, about 1.798e308, and becomes infinity; 1e-308 is
// below the smallest normal double, about 2.225e-308. After a false return the output may
// therefore have changed.
TEST(RvUtStringToDouble, OverflowAndSubnormalResultsAreWrittenButRefused) {
  double value = 0.0;
  EXPECT_FALSE(rvutStringToDouble(u"2e308", value));
  EXPECT_TRUE(std::isinf(value));
  EXPECT_FALSE(rvutStringToDouble(u"1e-308", value));
  EXPECT_EQ(value, 1e-308);
}

TEST(RvUtStringToDouble, FractionDigitLimit) {
  // Repeats the digit 1 after the point, which gives 0.111..., equal to 1/9 within double
  // precision. One digit more, 308 in all, is refused and nothing is written.
  const CString fraction307 = CString(u"0.") + CString(u'1', 307);
  const CString fraction308 = CString(u"0.") + CString(u'1', 308);
  double value = kUnchanged;
  EXPECT_TRUE(rvutStringToDouble(fraction307, value));
  EXPECT_DOUBLE_EQ(value, 1.0 / 9.0);
  value = kUnchanged;
  EXPECT_FALSE(rvutStringToDouble(fraction308, value));
  EXPECT_EQ(value, kUnchanged);
}

struct FormatCase {
  double x;
  int decimals;
  bool round;
  const char16_t* text;
};

// 2.675 is stored slightly below its decimal value, so plain printing gives 2.67, while rounding
// as a person would on paper gives 2.68. Halves go away from zero, a carry can lengthen the
// integer part (9.995 becomes 10.00), and a negative value that rounds to zero loses its sign.
TEST(RvUtDoubleToStr, FixedDecimals) {
  const FormatCase cases[] = {
      {2.675, 2, true, u"2.68"},
      {2.675, 2, false, u"2.67"},
      {-0.005, 2, true, u"-0.01"},
      {0.004, 2, true, u"0.00"},
      {0.0, 3, true, u"0.000"},
      {0.1, 10, true, u"0.1000000000"},
      {0.1, 12, true, u"0.100000000000"},
      {1.25, 1, true, u"1.3"},
      {-1.25, 1, true, u"-1.3"},
      {1234.5, 0, true, u"1235"},
      {0.0000000014, 9, true, u"0.000000001"},
      {0.0000000015, 9, true, u"0.000000002"},
      {9.995, 2, true, u"10.00"},
      {-0.004, 2, true, u"0.00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rvutDoubleToStr(c.x, c.decimals, c.round), CString(c.text)) << c.x << " at " << c.decimals;
  }
}

// 1e300 has no digits after the point that could be rounded, so it must come back exactly, without
// overflowing on the way.
TEST(RvUtRoundDouble, InfinitiesAndNegativeDecimalsAreLeftAlone) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(rvutRoundDouble(inf, 2), inf);
  EXPECT_EQ(rvutRoundDouble(-inf, 2), -inf);
  EXPECT_EQ(rvutRoundDouble(1.26, -1), 1.26);
  EXPECT_TRUE(std::isnan(rvutRoundDouble(std::nan(""), 2)));
  EXPECT_EQ(rvutRoundDouble(1e300, 2), 1e300);
}

// Rounds a plain decimal text ("-12.3456") half away from zero at `decimals` decimals by digit arithmetic.
std::string roundDecimalText(const std::string& text, int decimals) {
  const bool negative = text[0] == '-';
  const std::string body = negative ? text.substr(1) : text;
  const size_t point = body.find('.');
  std::string integer = point == std::string::npos ? body : body.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : body.substr(point + 1);
  if (integer.empty()) integer = "0";
  // Pads or cuts to one digit past the kept ones. That digit alone decides a half-up rounding, so
  // the ones cut off after it can't change the result.
  fraction.resize(decimals + 1, '0');
  std::string digits = integer + fraction.substr(0, decimals);
  // Adds one to the last kept digit and carries through nines. For "9.995" at 2 decimals the
  // digits "999" become "000", a 1 is put in front, and "1000" is split into "10" and "00".
  if (fraction[decimals] >= '5') {
    size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) digits.insert(digits.begin(), '1');
    else ++digits[i - 1];
  }
  const std::string whole = digits.substr(0, digits.size() - decimals);
  const std::string rest = digits.substr(digits.size() - decimals);
  // Keeps "-0.004" at 2 decimals from becoming "-0.00".
  const bool zero = digits.find_first_not_of('0') == std::string::npos;
  return std::string(negative && !zero ? "-" : "") + whole + (decimals > 0 ? "." + rest : "");
}

TEST(RvUtRoundDouble, OracleOfExactDecimalRounding) {
  // The fixed seed makes the sequence repeat, so a failing text turns up again in the next run.
  std::mt19937 random(20261217);
  std::uniform_int_distribution<int> digit(0, 9), intDigits(0, 5), fracDigits(0, 10), coin(0, 1);
  for (int decimals = 0; decimals <= 12; ++decimals) {
    for (int n = 0; n < 1500; ++n) {
      std::string text = coin(random) ? "-" : "";
      // The integer part has at most 5 digits, and the fraction is limited so that both together
      // stay within 15. A double holds that many decimal digits faithfully, so the text identifies
      // its value.
      const int ni = intDigits(random);
      for (int i = 0; i < ni; ++i) text += char('0' + digit(random));
      if (ni == 0) text += '0';
      text += '.';
      // Fraction just at and around the rounding position, so that halves occur often.
      const int nf = std::min(decimals + 1 + fracDigits(random) % 3, 15 - ni);
      // The digit at index `decimals` is the first one dropped. It is forced to 5 about half the
      // time, because halves are the cases where binary storage misleads a simple rounding.
      for (int i = 0; i < nf; ++i) text += char('0' + (i == decimals && coin(random) ? 5 : digit(random)));
      const double x = std::strtod(text.c_str(), nullptr);
      const double expected = std::strtod(roundDecimalText(text, decimals).c_str(), nullptr);
      // Compared exactly, since both sides should be the double nearest to the same decimal
      // number; a tolerance would hide an error in the last bit.
      ASSERT_EQ(rvutRoundDouble(x, decimals), expected) << text << " at " << decimals << " decimals";
    }
  }
}

// Checks the oracle itself by hand-worked values, because a mistake in it would make the random
// test above meaningless.
TEST(RvUtRoundDouble, OracleAgreesOnKnownHalves) {
  EXPECT_EQ(roundDecimalText("2.675", 2), "2.68");
  EXPECT_EQ(roundDecimalText("-9.995", 2), "-10.00");
  EXPECT_EQ(roundDecimalText("0.004", 2), "0.00");
}

// Rounds to nine decimals and drops trailing zeros and a bare point, so 1e-10 ends up as "0" and
// 2.0 as "2".
TEST(RvUtSignificantDoubleToStr, ShortestTextUpToNineDecimals) {
  const struct {
    double x;
    const char16_t* text;
  } cases[] = {{2.0, u"2"},       {1.5, u"1.5"},
               {0.1, u"0.1"},     {1.0 / 3.0, u"0.333333333"},
               {-2.25, u"-2.25"}, {123.456789, u"123.456789"},
               {1e-10, u"0"}};
  for (const auto& c : cases) EXPECT_EQ(rvutSignificantDoubleToStr(c.x), CString(c.text)) << c.x;
}

// Rounds to the nearest integer, but an exact half goes toward zero: 2.5 gives 2 and 2.51 gives 3.
// Values outside the int range stop at its limits, and NaN gives 0.
TEST(RvUtDoubleToInt, HalfGoesTowardZero) {
  const struct {
    double x;
    int value;
  } cases[] = {{-0.7, -1},  {0.5, 0},        {2.5, 2},         {-2.5, -2},       {2.51, 3},
               {-2.51, -3}, {1e20, INT_MAX}, {-1e20, INT_MIN}, {std::nan(""), 0}};
  for (const auto& c : cases) EXPECT_EQ(rvutDoubleToInt(c.x), c.value) << c.x;
}

// Rounding takes two steps, and the first can create a half: 2.4951 at 2 decimals becomes 2.50 and
// then 3, while 2.449 at 1 decimal becomes 2.4 and then 2. Halves go away from zero here, unlike
// in rvutDoubleToInt.
TEST(RvUtRound, RoundsToDecimalsFirst) {
  const struct {
    double x;
    int decimals;
    int value;
  } cases[] = {{2.4951, 2, 3}, {2.5, 0, 3}, {-2.5, 0, -3}, {2.49, 0, 2}, {2.449, 1, 2}, {-0.4, 0, 0}};
  for (const auto& c : cases) EXPECT_EQ(rvutRound(c.x, c.decimals), c.value) << c.x;
  EXPECT_DOUBLE_EQ(rvutTrimDouble(2.675, 2), 2.68);
}

// With the last argument false, two numeric texts compare by value, so "1.0" equals "1"; if either
// is not a number, both compare as texts without regard to case. With true, "10" comes before "9"
// because the character 1 does. For texts only the sign of the result is checked.
TEST(RvUtCompareValues, NumbersOrTexts) {
  EXPECT_EQ(rvutCompareValues(u"10", u"9", false), 1);
  EXPECT_LT(rvutCompareValues(u"10", u"9", true), 0);
  EXPECT_EQ(rvutCompareValues(u"abc", u"ABC", false), 0);
  EXPECT_EQ(rvutCompareValues(u"1.0", u"1", false), 0);
  EXPECT_EQ(rvutCompareValues(u"-2", u"1e0", false), -1);
  EXPECT_GT(rvutCompareValues(u"b", u"10", false), 0);
}

TEST(RvUtFormatting, FixedFormsAndIntegers) {
  EXPECT_EQ(rvutLinearToString(1.23456), CString(u"1.2346"));
  EXPECT_EQ(rvutElevationToString(-2.0), CString(u"-2.0000"));
  // Compared with each other rather than with a literal, so the test requires the two forms to
  // agree without fixing how this half is rounded.
  EXPECT_EQ(rvutCoordinateToString(0.00005), rvutLinearToString(0.00005));
  // The second argument is a minimum width filled with blanks on the left; 0 means no filling.
  EXPECT_EQ(rvutIntToStr(42, 5), CString(u"   42"));
  EXPECT_EQ(rvutIntToStr(-7, 0), CString(u"-7"));
  EXPECT_EQ(rvutStringFormat(u"%s-%d", u"a", 3), CString(u"a-3"));
}

TEST(RvUtCompareHelpers, MinusOneZeroOne) {
  EXPECT_EQ(rvutIntCmp(1, 2), -1);
  EXPECT_EQ(rvutIntCmp(2, 2), 0);
  EXPECT_EQ(rvutIntCmp(3, 2), 1);
  EXPECT_EQ(rvutDblCmp(1.0, 2.0), -1);
  EXPECT_EQ(rvutDblCmp(2.0, 2.0), 0);
  // NaN gives 1 on either side, so swapping the operands doesn't flip the sign as it does for
  // ordinary numbers.
  EXPECT_EQ(rvutDblCmp(std::nan(""), 2.0), 1);
  EXPECT_EQ(rvutDblCmp(2.0, std::nan("")), 1);
}

TEST(RvUtSortSearch, SortsAndFinds) {
  int items[] = {5, -1, 3, 3, 9};
  rvutQSort(items, 5);
  const int sorted[] = {-1, 3, 3, 5, 9};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(items[i], sorted[i]);
  EXPECT_EQ(rvutBSearch(9, items, 5), 4);
  EXPECT_EQ(rvutBSearch(-1, items, 5), 0);
  // The value 3 stands at indexes 1 and 2, and the search may return either, so only the element
  // found is checked.
  EXPECT_EQ(items[rvutBSearch(3, items, 5)], 3);
  EXPECT_EQ(rvutBSearch(4, items, 5), -1);
  // An empty range is valid input: the search reports -1, and the sort below has nothing to do.
  EXPECT_EQ(rvutBSearch(4, items, 0), -1);
  rvutQSort(items, 0);

  // 2 to the power 40 doesn't fit in 32 bits, so a comparison or difference narrowed to int would
  // misplace it. The count is 64-bit here as well.
  int64_t big[] = {int64_t(1) << 40, -3, 7};
  rvutQSort(big, int64_t(3));
  EXPECT_EQ(big[0], -3);
  EXPECT_EQ(rvutBSearch(int64_t(1) << 40, big, int64_t(3)), 2);
  EXPECT_EQ(rvutBSearch(int64_t(8), big, int64_t(3)), -1);

  AcArray<double> values;
  for (double v : {2.5, std::nan(""), -1.0, 0.0}) values.append(v);
  rvutQSortDouble(values);
  EXPECT_EQ(values[0], -1.0);
  EXPECT_EQ(values[1], 0.0);
  EXPECT_EQ(values[2], 2.5);
  // NaN has no place in the numeric order; the sort puts it after all the numbers, which end up as
  // -1, 0 and 2.5.
  EXPECT_TRUE(std::isnan(values[3]));
}

}  // namespace
