// Grade values: each form's display text, the limiting slopes, signs and reading back. Expected texts
// from the forms' definitions (per mille = grade x 1000, rise = 1 / grade).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "RvStValueGrade.h"

// Sends each grade through a value object built from its format string: valueString and
// valueToPrompt must agree on the text, and promptToValue then reads that text back. A grade is a
// plain ratio, so 0.025 shows as 25.00 or 2.50%, and 0.02 as 1:50.00 or 0.02:1. readsBack is false
// where the text no longer carries the value, as when Sd drops the minus sign of -0.02.
TEST(GradeValue, DisplayAndReadBack) {
  struct Case {
    const char16_t* format;
    double grade;
    CString text;
    bool readsBack;
  } cases[] = {
      {u"<[()]>", 0.025, u"25.00", true},
      {u"<[(Fgr_pm_s)]>", 0.025, u"25.00\u2030", true},
      {u"<[(Fgr_pc)]>", 0.025, u"2.50", true},
      {u"<[(Fgr_pc_s)]>", -0.025, u"-2.50%", true},
      {u"<[(Fgr_pc_s|Sb)]>", -0.025, u"(2.50%)", true},
      {u"<[(Fgr_pc_s|Ac)]>", 0.025, u"2,50%", true},
      {u"<[(Fgr_d|P3)]>", 0.025, u"0.025", true},
      {u"<[(Fgr_rise)]>", 0.02, u"1:50.00", true},
      {u"<[(Fgr_rise)]>", -0.02, u"-1:50.00", true},
      {u"<[(Fgr_rise|Sb)]>", -0.02, u"(1:50.00)", true},
      {u"<[(Fgr_rise|Sa)]>", -0.02, u"-1:50.00", true},
      {u"<[(Fgr_rise|Sa)]>", 0.02, u"+1:50.00", true},
      {u"<[(Fgr_rise|Sd)]>", -0.02, u"1:50.00", false},
      {u"<[(Fgr_run)]>", 0.02, u"0.02:1", true},
      {u"<[(Fgr_run)]>", -0.02, u"-0.02:1", true},
      {u"<[(Fgr_run|Sb)]>", -0.02, u"(0.02:1)", true},
      {u"<[(Fgr_rise)]>", 0.0, u"Горизонтальный", false},
      {u"<[(Fgr_rise)]>", 1e12, u"Вертикальный", false},
      {u"<[(Fgr_run)]>", 0.0, u"Горизонтальный", false},
      {u"<[(Fgr_pc_s|O\u0441_d)]>", 0.025, u".", false},  // the decimal character alone
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const RvStValueGrade v(cases[i].format);
    EXPECT_EQ(v.valueString(cases[i].grade), cases[i].text) << i;
    EXPECT_EQ(v.valueToPrompt(cases[i].grade), cases[i].text) << i;
    // The start value equals no grade in the table, so a reader that reports success without
    // storing anything still fails the comparison.
    double back = 99.0;
    const bool read = v.promptToValue(cases[i].text, back);
    // Success and closeness are joined, so a row with readsBack false passes either when the text
    // is refused or when it reads as another number.
    EXPECT_EQ(read && std::fabs(back - cases[i].grade) < 1e-12, cases[i].readsBack) << i;
  }
  const RvStValueGrade v;
  EXPECT_EQ(v.valueString(kRvStNoValueDouble), CString(u"."));
  double value = 0.0;
  EXPECT_TRUE(v.promptToValue(u".", value));
  EXPECT_EQ(value, kRvStNoValueDouble);
}

TEST(GradeValue, FormatStrings) {
  EXPECT_EQ(RvStValueGrade::formatStringDefault(), CString(u"<[(Fgr_pm|P2|Rn|Sn|Ap|En|Of)]>"));
  // Only the form and the precision are given. The answer must keep them and the leading text, and
  // fill the remaining codes from the default string.
  RvStValueGrade g(u"<[Уклон(Fgr_rise|P0)]>");
  EXPECT_EQ(g.formatString(), CString(u"<[Уклон(Fgr_rise|P0|Rn|Sn|Ap|En|Of)]>"));
  EXPECT_FALSE(g.setFormatString(u"<[(Fan_dms_s)]>"));
  EXPECT_FALSE(g.isFormatStringValid(u"<[(Fgr_pm|Fgr_pc)]>"));
  // The refused angle format above must have left the object alone, so it still answers the rise
  // form set at construction.
  EXPECT_EQ(g.format(), RvSt::kGradeRise);
  std::unique_ptr<RvStValue> copy(g.clone());
  EXPECT_EQ(copy->valueType(), RvSt::kValueGrade);
  EXPECT_NE(copy->asGrade(), nullptr);
}
