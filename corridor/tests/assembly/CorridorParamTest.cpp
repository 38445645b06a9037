// Subassembly parameter values and definitions: the archive layout byte by byte, the drawing form
// round trip and its refusals, range rules, list kinds, boolean words and grade texts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>

#include "../../fuzz/CorridorParamFuzzRecords.h"
#include "../CorridorTestSupport.h"
#include "RvCrParam.h"
#include "RvRsParamValue.h"
#include "RvStValueGrade.h"
#include "afxarchive.h"
#include "afxfile.h"
#include "rvcrExports.h"

namespace {

using rvcrtest::readRecord;
using rvcrtest::recordBytes;

std::string archiveBytesOf(RvRsParamValue& value) { return rvcrparamfuzz::archiveBytes(value); }

// 1 when read whole, -1 when the archive raised its exception.
int archiveLoad(const std::string& bytes, RvRsParamValue& value) {
  return rvcrparamfuzz::readArchiveValue(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), value);
}

// Writes bytes as two digits with a space between them, so a failed layout check can be read. The
// loop variable is unsigned because a signed byte from 80 up would give a negative index. Example:
// C0 gives 12 and 0, hence "C0".
std::string hexBytes(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// Gives every field a value that stands out in the layout or in a comparison. The double, -2.25,
// has an exact binary form, so it can be compared without a tolerance after reading.
RvRsParamValue sampleValue() {
  RvRsParamValue value;
  value.setKey(u"h");
  value.setRedifined(true);
  value.setValueDouble(-2.25);
  value.setValueBoolean(true);
  value.setValueInteger(-1);
  value.setValueString(u"ab");
  return value;
}

TEST(CorridorParamValue, ArchiveLayoutAndReadBackUnflagged) {
  RvRsParamValue value = sampleValue();
  const std::string bytes = archiveBytesOf(value);
  // Numbers are stored low byte first: -2.25 ends in 02 C0 and -1 is FF FF FF FF. A text carries
  // its length before its two-byte characters, so "ab" is 02 61 00 62 00. Any change here makes
  // existing archives unreadable.
  EXPECT_EQ(hexBytes(bytes),
            "00 00 00 00 FF FE FF 01 68 00 01 00 00 00 00 00 00 00 00 00 02 C0 01 00 00 00 FF FF FF FF "
            "FF FE FF 02 61 00 62 00");
  RvRsParamValue back;
  ASSERT_EQ(archiveLoad(bytes, back), 1);
  EXPECT_FALSE(back.isRedifined());
  EXPECT_EQ(back.key(), CString(u"h"));
  EXPECT_EQ(back.valueDouble(), -2.25);
  EXPECT_TRUE(back.valueBoolean());
  EXPECT_EQ(back.valueInteger(), -1);
  EXPECT_EQ(back.valueString(), CString(u"ab"));
  // The flag was set before archiving and reads back false. Setting it again must make both values
  // equal, which shows that nothing else was lost.
  back.setRedifined(true);
  EXPECT_EQ(back == value, 1);
}

TEST(CorridorParamValue, CopiesAndEqualityAreCaseSensitive) {
  const RvRsParamValue value = sampleValue();
  RvRsParamValue copy(value);
  EXPECT_EQ(copy == value, 1);
  EXPECT_EQ(copy.ownerDbObject(), nullptr);
  copy.setKey(u"H");
  EXPECT_EQ(copy == value, 0);
  // Restores the key first, so that the next comparison fails because of the text alone.
  copy = value;
  copy.setValueString(u"AB");
  EXPECT_EQ(copy == value, 0);
}

TEST(CorridorParamValue, DrawingFormRoundTripsAndRefusesNewerVersions) {
  const RvRsParamValue value = sampleValue();
  const std::string bytes = recordBytes(value);
  RvRsParamValue back;
  ASSERT_EQ(readRecord(back, bytes), Acad::eOk);
  EXPECT_EQ(back == value, 1);  // the redefined flag is kept in drawings

  // Not-a-number never equals itself, so this round trip is checked with isnan and not with the
  // value's own comparison.
  RvRsParamValue nan;
  nan.setValueDouble(std::numeric_limits<double>::quiet_NaN());
  RvRsParamValue nanBack;
  ASSERT_EQ(readRecord(nanBack, recordBytes(nan)), Acad::eOk);
  EXPECT_TRUE(std::isnan(nanBack.valueDouble()));

  RvRsParamValue refused;
  EXPECT_EQ(readRecord(refused, rvcrtest::withVersion(bytes, 0, 1)), Acad::eMakeMeProxy);
  // The refusal comes before any field is taken over: the target still equals a new value.
  EXPECT_EQ(refused == RvRsParamValue(), 1);
}

TEST(CorridorParamValue, FilerFailuresArePassedOn) {
  const RvRsParamValue value = sampleValue();
  AcDbBinaryDwgFiler writer(AcDb::kFileFiler, nullptr);
  writer.setFilerStatus(Acad::eFileAccessErr);
  EXPECT_EQ(value.dwgOutFields(&writer), Acad::eFileAccessErr);

  const std::string bytes = recordBytes(value);
  AcDbBinaryDwgFiler reader(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size());
  // The bytes are a valid record, so the filer's status is the only cause of failure. The value
  // must return that same status and stay unchanged.
  reader.setFilerStatus(Acad::eFileAccessErr);
  RvRsParamValue back;
  EXPECT_EQ(back.dwgInFields(&reader), Acad::eFileAccessErr);
  EXPECT_EQ(back == RvRsParamValue(), 1);
}

TEST(CorridorParam, NewDefinitionDefaultsOrderAndEditing) {
  RvCrParam param(RvCr::kParamDouble);
  EXPECT_TRUE(param.isReadOnly());
  EXPECT_EQ(param.order(), 0);
  EXPECT_EQ(param.getDoubleType(), RvCr::kParamPlainDouble);
  EXPECT_EQ(param.getRangeType(), RvCr::kRangeAll);
  EXPECT_EQ(param.getIntegerType(), RvCr::kIntegerNumber);
  param.setEditable(true);
  EXPECT_FALSE(param.isReadOnly());
  // The sign is dropped: -3 is stored as 3.
  param.setOrder(-3);
  EXPECT_EQ(param.order(), 3);
  param.setKey(u"Width");
  param.addListValue(u"a");
  RvCrParam copy;
  copy = param;
  EXPECT_EQ(copy.key(), CString(u"Width"));
  EXPECT_EQ(copy.numListValues(), 1);
  EXPECT_EQ(copy.type(), RvCr::kParamDouble);
  // Self-assignment must keep the list; emptying the target's list before copying would lose its
  // only entry.
  copy = copy;
  EXPECT_EQ(copy.numListValues(), 1);

  // A definition without a type shows an empty text and accepts no input.
  RvCrParam none;
  EXPECT_EQ(none.type(), RvCr::kParamNone);
  EXPECT_EQ(none.valueToPrompt(), CString());
  EXPECT_FALSE(none.promptToValue(u"1"));
}

// Tries each range with zero, -1, 0.001 and not-a-number, setting the value directly; the integers
// follow the same columns for zero and -1. A refused value is reported by nothing but the old
// value staying, so each probe starts from one it can recognise.
TEST(CorridorParam, RangeRulesForDoublesAndIntegers) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // One row per range, saying which probes it accepts. Non-zero refuses not-a-number although that
  // compares unequal to zero, so a plain comparison is not enough. The unknown range 9 restricts
  // nothing, like kRangeAll.
  struct Case {
    RvCr::ParamRangeType range;
    bool zero, minusOne, small, notANumber;
  } cases[] = {
      {RvCr::kRangeAll, true, true, true, true},
      {RvCr::kRangeNonZero, false, true, true, false},
      {RvCr::kRangeNonNegative, true, false, true, false},
      {RvCr::kRangePositive, false, false, true, false},
      {RvCr::kRangeNonPositive, true, true, false, false},
      {RvCr::kRangeNegative, false, true, false, false},
      {static_cast<RvCr::ParamRangeType>(9), true, true, true, true},
  };
  for (const Case& c : cases) {
    // The value starts as not-a-number, outside every other case, so a change shows acceptance.
    const auto accepts = [&](double v) {
      RvCrParam param(RvCr::kParamDouble);
      // Has to come before setRangeType: a new parameter takes any value, while most ranges would
      // refuse this one. Setting a range leaves the stored value alone even if it lies outside.
      param.setValueDouble(nan);
      param.setRangeType(c.range);
      param.setValueDouble(v);
      return !std::isnan(param.valueDouble()) || std::isnan(v);
    };
    EXPECT_EQ(accepts(0.0), c.zero) << c.range;
    EXPECT_EQ(accepts(-1.0), c.minusOne) << c.range;
    EXPECT_EQ(accepts(0.001), c.small) << c.range;
    // Not-a-number needs its own probe, since it is the starting value above. Ranges that refuse
    // 7.0 keep the initial value, which is a number too, so isnan still shows acceptance.
    RvCrParam probe(RvCr::kParamDouble);
    probe.setRangeType(c.range);
    probe.setValueDouble(7.0);
    probe.setValueDouble(nan);
    EXPECT_EQ(std::isnan(probe.valueDouble()), c.notANumber) << c.range;
    const auto acceptsInteger = [&](int v) {
      RvCrParam param(RvCr::kParamInteger);
      // Stored before the range is set, as the negative ranges would refuse it. None of the probes
      // is 7, so any other value afterwards means acceptance.
      param.setValueInteger(7);
      param.setRangeType(c.range);
      param.setValueInteger(v);
      return param.valueInteger() != 7;
    };
    EXPECT_EQ(acceptsInteger(0), c.zero) << c.range;
    EXPECT_EQ(acceptsInteger(-1), c.minusOne) << c.range;
  }
  RvCrParam list(RvCr::kParamInteger);
  list.setRangeType(RvCr::kRangePositive);
  list.setIntegerType(RvCr::kIntegerClosedList);
  list.setValueInteger(-5);
  // For a closed list the integer stands for a list entry and the range is not applied: -5 passes
  // although only positive values are allowed.
  EXPECT_EQ(list.valueInteger(), -5);

  RvCrParam typed(RvCr::kParamInteger);
  typed.setRangeType(RvCr::kRangePositive);
  // Refused by the range, the next text because it is not a whole number. A leading plus sign is
  // accepted.
  EXPECT_FALSE(typed.promptToValue(u"0"));
  EXPECT_FALSE(typed.promptToValue(u"1.5"));
  EXPECT_TRUE(typed.promptToValue(u"+12"));
  EXPECT_EQ(typed.valueInteger(), 12);
}

TEST(CorridorParam, ListKindsShowAndReadTheirTexts) {
  RvCrParam closed(RvCr::kParamInteger);
  closed.setIntegerType(RvCr::kIntegerClosedList);
  // addListValue returns the index of the new entry, and that index is what promptToValue stores
  // for a matching text.
  EXPECT_EQ(closed.addListValue(u"Насыпь"), 0);
  EXPECT_EQ(closed.addListValue(u"Выемка"), 1);
  EXPECT_TRUE(closed.promptToValue(u"выемка"));
  EXPECT_EQ(closed.valueInteger(), 1);
  EXPECT_EQ(closed.valueToPrompt(), CString(u"Выемка"));
  EXPECT_FALSE(closed.promptToValue(u"Берма"));
  EXPECT_EQ(closed.valueInteger(), 1);
  closed.setValueInteger(5);
  // An index past the end is stored but shows as an empty text, so setValueInteger does not
  // guarantee a valid entry.
  EXPECT_EQ(closed.valueToPrompt(), CString());

  // The copy brings along both entries and the value 5; only the list kind changes.
  RvCrParam open(closed);
  open.setIntegerType(RvCr::kIntegerOpenList);
  EXPECT_TRUE(open.promptToValue(u"Берма"));
  // A text outside the list is accepted by an open list: the integer becomes -1 and the typed text
  // is kept for showing.
  EXPECT_EQ(open.valueInteger(), -1);
  EXPECT_EQ(open.valueToPrompt(), CString(u"Берма"));
  EXPECT_TRUE(open.promptToValue(u"НАСЫПЬ"));
  // A match without regard to case shows the spelling of the list and not the typed one.
  EXPECT_EQ(open.valueToPrompt(), CString(u"Насыпь"));

  RvCrParam text(RvCr::kParamInteger);
  text.setIntegerType(RvCr::kIntegerText);
  text.addListValue(u"x");
  EXPECT_TRUE(text.promptToValue(u"x"));
  // The text kind does not look in its list: even a text equal to an entry gives -1.
  EXPECT_EQ(text.valueInteger(), -1);
  EXPECT_EQ(text.valueToPrompt(), CString(u"x"));
}

TEST(CorridorParam, BooleanWordsDigitsAndRefusals) {
  RvCrParam flag(RvCr::kParamBoolean);
  EXPECT_EQ(flag.valueToPrompt(), CString(u"Нет"));
  flag.setValueBoolean(true);
  EXPECT_EQ(flag.valueToPrompt(), CString(u"Да"));
  // The first word stands for true, the second for false. They replace the default words, so "Да"
  // is refused further down, while the digits 0 and 1 keep working.
  flag.setTrueFalseStrings(u"Слева", u"Справа");
  EXPECT_EQ(flag.valueToPrompt(), CString(u"Слева"));
  EXPECT_TRUE(flag.promptToValue(u"СПРАВА"));
  EXPECT_FALSE(flag.valueBoolean());
  EXPECT_TRUE(flag.promptToValue(u"слева"));
  EXPECT_TRUE(flag.valueBoolean());
  EXPECT_TRUE(flag.promptToValue(u"0"));
  EXPECT_FALSE(flag.valueBoolean());
  EXPECT_TRUE(flag.promptToValue(u"1"));
  EXPECT_TRUE(flag.valueBoolean());
  EXPECT_FALSE(flag.promptToValue(u"2"));
  EXPECT_FALSE(flag.promptToValue(u"Да"));
  // Neither refusal touched the value set by "1".
  EXPECT_TRUE(flag.valueBoolean());
}

TEST(CorridorParam, GradeTextsPickTheirFormats) {
  // Each text read as the grade value kind of the format its form names.
  struct Case {
    const char16_t* text;
    RvSt::GradeFormatType format;
  } cases[] = {{u"-2.5%", RvSt::kGradePercentSigned},
               {u"1:4", RvSt::kGradeRise},
               {u"1/4", RvSt::kGradeRise},
               {u"25", RvSt::kGradePermille}};
  for (const Case& c : cases) {
    // Both kinds must read every text alike, so each case runs once for grade and once for slope.
    for (RvCr::ParamDoubleType kind : {RvCr::kParamGrade, RvCr::kParamSlope}) {
      RvCrParam grade(RvCr::kParamDouble);
      grade.setDoubleType(kind);
      grade.setFormatString(u"ignored when reading");
      // A start value that none of the texts yields; if the reader refuses a text, the parameter
      // must still hold it.
      grade.setValueDouble(-9.0);
      RvStValueGrade reader;
      reader.setFormat(c.format);
      double expected = -9.0;
      const bool read = reader.promptToValue(c.text, expected) != 0;
      EXPECT_EQ(grade.promptToValue(c.text), read) << CStringA(c.text).GetString();
      EXPECT_DOUBLE_EQ(grade.valueDouble(), read ? expected : -9.0) << CStringA(c.text).GetString();
    }
  }
  // Independent values: 2.5 % and 25 per mille are 0.025, 1:4 a quarter.
  RvCrParam grade(RvCr::kParamDouble);
  grade.setDoubleType(RvCr::kParamGrade);
  ASSERT_TRUE(grade.promptToValue(u"2.5%"));
  EXPECT_NEAR(grade.valueDouble(), 0.025, 1e-12);
  ASSERT_TRUE(grade.promptToValue(u"1:4"));
  EXPECT_NEAR(grade.valueDouble(), 0.25, 1e-12);
  ASSERT_TRUE(grade.promptToValue(u"25"));
  EXPECT_NEAR(grade.valueDouble(), 0.025, 1e-12);
  grade.setRangeType(RvCr::kRangePositive);
  // The text itself is readable, as -0.01, but lies outside the positive range, so the earlier
  // 0.025 stays.
  EXPECT_FALSE(grade.promptToValue(u"-1%"));
  EXPECT_NEAR(grade.valueDouble(), 0.025, 1e-12);
  EXPECT_FALSE(grade.promptToValue(u"крутой"));
}

TEST(CorridorParam, DoubleKindsShowWithAndWithoutFormat) {
  RvCrParam plain(RvCr::kParamDouble);
  plain.setValueDouble(1.5);
  EXPECT_EQ(plain.valueToPrompt(), rvcrDoubleToString(1.5));
  RvCrParam distance(RvCr::kParamDouble);
  distance.setDoubleType(RvCr::kParamDistance);
  distance.setValueDouble(3.25);
  // Feeds the parameter its own shown text. The tolerance allows for digits lost in the text form.
  EXPECT_TRUE(distance.promptToValue(distance.valueToPrompt()));
  EXPECT_NEAR(distance.valueDouble(), 3.25, 1e-9);
  RvCrParam unknown(RvCr::kParamDouble);
  // A kind outside the known ones neither shows nor reads anything; it does not fall back to the
  // plain form.
  unknown.setDoubleType(static_cast<RvCr::ParamDoubleType>(7));
  EXPECT_EQ(unknown.valueToPrompt(), CString());
  EXPECT_FALSE(unknown.promptToValue(u"1"));
}

}  // namespace
