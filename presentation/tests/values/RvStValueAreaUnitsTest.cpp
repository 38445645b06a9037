// Areas in international acres and square miles against exact decimal arithmetic: each stored number
// is written as the decimal a user gives, divided by the unit's exact size in square metres as a
// fraction of integers, and rounded by the rule of each rounding mode at every precision from 0 to 6.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "RvStValueArea.h"
#include "rvtesttext.h"

namespace {

using ExactInt = unsigned __int128;

// A non-negative decimal as an integer over a power of ten.
struct ExactDecimal {
  ExactInt digits = 0;
  int scale = 0;  // digits / 10^scale
};

ExactInt exactPowerOfTen(int n) {
  ExactInt p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

ExactDecimal parseExactDecimal(const std::string& text) {
  ExactDecimal d;
  bool afterPoint = false;
  for (char c : text) {
    if (c == '.') {
      afterPoint = true;
      continue;
    }
    d.digits = d.digits * 10 + static_cast<unsigned>(c - '0');
    if (afterPoint) ++d.scale;
  }
  return d;
}

std::string exactIntegerDigits(ExactInt n) {
  std::string s;
  do {
    s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
    n /= 10;
  } while (n != 0);
  return s;
}

// The text of n / 10^decimals with exactly that many decimals.
std::string exactFixedText(ExactInt n, int decimals) {
  std::string s = exactIntegerDigits(n);
  if (decimals == 0) return s;
  if (s.size() <= static_cast<size_t>(decimals)) s.insert(0, decimals + 1 - s.size(), '0');
  s.insert(s.size() - decimals, ".");
  return s;
}

// One unit's size in square metres, exactly.
struct ExactUnit {
  const char16_t* code;
  const char16_t* caption;
  ExactDecimal squareMetres;
};

const ExactUnit kAcre{u"sq_acre", u"акр", parseExactDecimal("4046.8564224")};
const ExactUnit kSquareMile{u"sq_mile", u"кв. миля", parseExactDecimal("2589988.110336")};  // 1609.344²

// The quotient area / unit as numerator over denominator, scaled by 10^decimals.
struct ExactQuotient {
  ExactInt whole;      // floor(area / unit × 10^decimals)
  ExactInt remainder;  // of that division
  ExactInt divisor;
};

ExactQuotient divideExactly(const ExactDecimal& area, const ExactUnit& unit, int decimals) {
  const ExactInt numerator = area.digits * exactPowerOfTen(unit.squareMetres.scale + decimals);
  const ExactInt divisor = unit.squareMetres.digits * exactPowerOfTen(area.scale);
  return {numerator / divisor, numerator % divisor, divisor};
}

// The display text by the rounding mode's own rule: n half away from zero, u any remainder up,
// t cut, s half to even.
std::string roundedExactly(const ExactDecimal& area, const ExactUnit& unit, int decimals, char mode) {
  const ExactQuotient q = divideExactly(area, unit, decimals);
  const ExactInt twice = 2 * q.remainder;
  bool up = false;
  switch (mode) {
    case 'n': up = twice >= q.divisor; break;
    case 'u': up = q.remainder != 0; break;
    case 's': up = twice > q.divisor || (twice == q.divisor && q.whole % 2 == 1); break;
    default: break;
  }
  return exactFixedText(up ? q.whole + 1 : q.whole, decimals);
}

// Whether a display that rounds to ten decimals before it applies the mode may differ here from exact
// arithmetic: the quotient has more than ten decimals, and rounded to ten its digits behind the kept
// ones are all zero or a lone 5. The table keeps clear of such cases.
bool beyondTenDecimalsDecides(const ExactDecimal& area, const ExactUnit& unit, int decimals) {
  const ExactQuotient q = divideExactly(area, unit, 10);
  if (q.remainder == 0) return false;
  const ExactInt tenDecimals = 2 * q.remainder >= q.divisor ? q.whole + 1 : q.whole;
  const ExactInt tail = tenDecimals % exactPowerOfTen(10 - decimals);
  return tail == 0 || tail == 5 * exactPowerOfTen(9 - decimals);
}

// The exact product value × unit as a decimal text, read by the standard reader to the nearest double.
double exactStoredValue(const std::string& shown, const ExactUnit& unit) {
  const ExactDecimal u = parseExactDecimal(shown);
  const ExactInt product = u.digits * unit.squareMetres.digits;
  return std::strtod(exactFixedText(product, u.scale + unit.squareMetres.scale).c_str(), nullptr);
}

CString areaText(const std::string& text) { return CString(text.c_str()); }

}  // namespace

TEST(AreaInternationalUnits, DisplayAndPromptsAgreeWithExactArithmetic) {
  // Square metres as typed: whole acres and square miles, halves and ties at several precisions,
  // numbers just beside them, and plain survey areas.
  const char* const areas[] = {
      "0",
      "1",
      "100",
      "4046.8564224",
      "20234.282112",
      "10117.141056",
      "2023.4282112",
      "505.8570528",
      "30351.423168",
      "50000",
      "10000",
      "1000000",
      "12345.678",
      "4046.86",
      "4046.85",
      "0.5",
      "99999.999",
      "2589988.110336",
      "5000000",
      "1294994.055168",
      "647497.027584",
      "7769964.331008",
      "123456789.5",
      "404685642.24",
  };
  const ExactUnit* units[] = {&kAcre, &kSquareMile};
  const char modes[] = {'n', 'u', 't', 's'};
  for (const char* text : areas) {
    const ExactDecimal area = parseExactDecimal(text);
    const double stored = std::strtod(text, nullptr);
    for (const ExactUnit* unit : units)
      for (int decimals = 0; decimals <= 6; ++decimals) {
        ASSERT_FALSE(beyondTenDecimalsDecides(area, *unit, decimals)) << text << " decimals " << decimals;
        for (char mode : modes) {
          const CString format =
              CString(u"<[(U") + unit->code + u"|P" + char16_t(u'0' + decimals) + u"|R" + char16_t(mode) + u")]>";
          const RvStValueArea value(format);
          const std::string expected = roundedExactly(area, *unit, decimals, mode);
          EXPECT_EQ(value.valueString(stored), areaText(expected)) << text << " " << format.ToUtf8();
          EXPECT_EQ(value.valueToPrompt(stored), areaText(expected) + unit->caption) << text << " " << format.ToUtf8();
          double back = 0.0;
          ASSERT_TRUE(value.promptToValue(areaText(expected) + unit->caption, back)) << expected;
          EXPECT_DOUBLE_EQ(back, exactStoredValue(expected, *unit)) << expected << " " << format.ToUtf8();
        }
      }
  }
}

TEST(AreaInternationalUnits, WorkedByHand) {
  // 50 000 m² / 4046.8564224 = 12.35526...; 1e6 m² = 247.10538...; 5 acres exactly; 5e6 m² =
  // 1.930510... square miles; 7.5 acres = 30 351.423168 m².
  const struct {
    const char16_t* format;
    double stored;
    const char16_t* shown;
  } cases[] = {
      {u"<[(Usq_acre|P3)]>", 50000.0, u"12.355"},           {u"<[(Usq_acre|P2)]>", 1e6, u"247.11"},
      {u"<[(Usq_acre|P4)]>", 20234.282112, u"5.0000"},      {u"<[(Usq_acre|P0|Ru)]>", 20234.282112, u"5"},
      {u"<[(Usq_acre|P6|Rt)]>", 20234.282112, u"5.000000"}, {u"<[(Usq_mile|P4)]>", 5e6, u"1.9305"},
      {u"<[(Usq_mile|P0|Rs)]>", 1294994.055168, u"0"},  // half a square mile, to even
      {u"<[(Usq_mile|P0|Rn)]>", 1294994.055168, u"1"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RvStValueArea(c.format).valueString(c.stored), CString(c.shown)) << CString(c.format).ToUtf8();
  const RvStValueArea acres(u"<[(Usq_acre|P1)]>");
  double read = 0.0;
  ASSERT_TRUE(acres.promptToValue(u"7.5акр", read));
  EXPECT_DOUBLE_EQ(read, 30351.423168);
}
