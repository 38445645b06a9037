// Area, volume, mass and time values: display in each unit, prompt texts with their captions and their
// reading back, format strings. Expected numbers from the unit definitions worked by hand.
#include <gtest/gtest.h>

#include <memory>

#include "RvStValueArea.h"

namespace {
struct ScaledDisplayCase {
  const char16_t* format;
  double stored;
  const char16_t* display;
  const char16_t* prompt;
};

template <class V>
void checkDisplayCases(const ScaledDisplayCase* cases, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    const ScaledDisplayCase& c = cases[i];
    V value(c.format);
    EXPECT_EQ(value.valueString(c.stored), CString(c.display)) << i;
    EXPECT_EQ(value.valueToPrompt(c.stored), CString(c.prompt)) << i;
    double back = 0.0;
    ASSERT_TRUE(value.promptToValue(c.prompt, back)) << i;
    EXPECT_NEAR(back, c.stored, 1e-9 * (1 + c.stored)) << i;
  }
}
}  // namespace

TEST(ScaledValues, AreaUnits) {
  const ScaledDisplayCase cases[] = {
      {u"<[(Usq_m)]>", 12.5, u"12.50", u"12.50кв. м"},
      {u"<[(Usq_hect)]>", 25000.0, u"2.50", u"2.50га"},
      {u"<[(Usq_km|P3)]>", 1500000.0, u"1.500", u"1.500кв. км"},
  };
  checkDisplayCases<RvStValueArea>(cases, std::size(cases));
  // 10000 square metres are 2.4710538146716534 international acres (one acre is 4046.8564224 m²).
  RvStValueArea acres(u"<[(Usq_acre|P6)]>");
  EXPECT_EQ(acres.valueString(10000.0), CString(u"2.471054"));
  RvStValueArea feet(u"<[(Usq_ft|P4)]>");
  EXPECT_EQ(feet.valueString(1.0), CString(u"10.7639"));
}

TEST(ScaledValues, VolumeMassAndTime) {
  const ScaledDisplayCase volumes[] = {{u"<[(Ucb_m)]>", 3.0, u"3.00", u"3.00куб. м"}};
  checkDisplayCases<RvStValueVolume>(volumes, std::size(volumes));
  const ScaledDisplayCase masses[] = {
      {u"<[(Uhw)]>", 250.0, u"2.50", u"2.50ц"},
      {u"<[(Ug|P0)]>", 1.5, u"1500", u"1500г"},
      {u"<[(Ut|P1)]>", 2500.0, u"2.5", u"2.5т"},
  };
  checkDisplayCases<RvStValueMass>(masses, std::size(masses));
  const ScaledDisplayCase times[] = {
      {u"<[(Um)]>", 1.5, u"90.00", u"90.00м"},
      {u"<[(Uh)]>", 3.0, u"3.00", u"3.00ч"},
      {u"<[(Ud)]>", 36.0, u"1.50", u"1.50д"},
      {u"<[(Uy|P1)]>", 24.0 * 365.0 * 2.0, u"2.0", u"2.0г"},
  };
  checkDisplayCases<RvStValueTime>(times, std::size(times));
}

TEST(ScaledValues, PromptReading) {
  RvStValueArea area;
  double value = 7.0;
  EXPECT_TRUE(area.promptToValue(u"1кв. м2", value));  // the caption goes wherever it stands
  EXPECT_EQ(value, 12.0);
  EXPECT_TRUE(area.promptToValue(u".", value));
  EXPECT_EQ(value, kRvStNoValueDouble);
  value = 7.0;
  EXPECT_FALSE(area.promptToValue(u"много", value));
  EXPECT_EQ(value, 7.0);
  EXPECT_EQ(area.valueString(kRvStNoValueDouble), CString(u"."));
  EXPECT_EQ(area.valueToPrompt(kRvStNoValueDouble), CString(u"."));
  COleVariant whole;
  whole.vt = VT_I4;
  whole.dblVal = 4.25;
  EXPECT_EQ(area.valueString(whole), CString(u"4.25"));
}

TEST(ScaledValues, FormatStrings) {
  EXPECT_EQ(RvStValueArea::formatStringDefault(), CString(u"<[(Usq_m|P2|Rn|Sn|Ap|En|Of)]>"));
  EXPECT_EQ(RvStValueVolume::formatStringDefault(), CString(u"<[(Ucb_m|P2|Rn|Sn|Ap|En|Of)]>"));
  EXPECT_EQ(RvStValueMass::formatStringDefault(), CString(u"<[(Ukg|P2|Rn|Sn|Ap|En|Of)]>"));
  EXPECT_EQ(RvStValueTime::formatStringDefault(), CString(u"<[(Uh|P2|Rn|Sn|Ap|En|Of)]>"));
  RvStValueArea area(u"<[Area(Usq_km|P3)]>");
  EXPECT_EQ(area.formatString(), CString(u"<[Area(Usq_km|P3|Rn|Sn|Ap|En|Of)]>"));
  EXPECT_EQ(area.valueType(), RvSt::kValueArea);
  for (const char16_t* refused : {u"<[(Usq_m|Usq_ft)]>", u"<[(Ucb_m)]>", u"<[(Usq_m|Zz)]>"}) {
    RvStValueArea v(u"<[Keep(Usq_hect|P1)]>");
    EXPECT_FALSE(v.setFormatString(refused));
    EXPECT_FALSE(v.isFormatStringValid(refused));
    EXPECT_EQ(v.formatString(), CString(u"<[Keep(Usq_hect|P1|Rn|Sn|Ap|En|Of)]>"));
  }
  std::unique_ptr<RvStValue> copy(RvStValueTime(u"<[T(Ud|P0)]>").clone());
  EXPECT_EQ(copy->formatString(), CString(u"<[T(Ud|P0|Rn|Sn|Ap|En|Of)]>"));
  EXPECT_EQ(copy->valueType(), RvSt::kValueTime);
  EXPECT_NE(copy->asDouble(), nullptr);
  EXPECT_EQ(RvStValueVolume().asVolume() != nullptr, true);
}
