// Damaged fields, prompt texts and templates: every prefix and every single-byte change of valid texts
// is refused or read, never crashes, and what is accepted reads back.
#include <gtest/gtest.h>

#include <string>

#include "../../fuzz/ValueTextsExercise.h"
#include "rvdamage.h"

namespace {

const char* const kValidTexts[] = {
    "<[Длина(Uds_km|P3|Ru|Sb|Ac|Ey|Ol_d)]>",
    "<[X(Uds_m|Fco_c|P2|Rn|Sn|Ap|En|Ta|O\xd1\x81_d)]>",
    "-8А-45.12м",
    "(8А-45,125)",
    "1d2",
    "Диаметр $<[Диаметр(Uds_mm|P0)]> и <[OD:Трубы:Длина(P1)]>",
    "Профиль 1-2 (3)",
    "99999999999А+45.12",
};

TEST(ValueTextsDamageTest, ValidTextsHoldTheirInvariants) {
  int n = 0;
  for (const char* valid : kValidTexts) {
    EXPECT_TRUE(rvExerciseValueText(CString::FromUtf8(valid))) << valid;
    rvdamage::writeSeed("value_texts", ("text" + std::to_string(n++)).c_str(), valid);
  }
}

// A reader in kilometres to three decimals rounded up shows 222.2 m as 0.223 km, more than half a unit
// of the last decimal above it; the text reads back, and the exercise allows that whole unit.
TEST(ValueTextsDamageTest, RoundedUpPromptsReadBackWithinAWholeUnit) {
  RvStValueCoordinate reader(u"<[(Uds_km|P3|Ru)]>");
  double number = 0.0;
  ASSERT_TRUE(reader.promptToValue(u".22222222222222", number));
  EXPECT_NEAR(number, 222.22222222222, 1e-9);
  EXPECT_EQ(reader.valueToPrompt(222.2), CString(u"0.223км"));
  EXPECT_TRUE(rvExerciseValueText(CString::FromUtf8(".22222222222222")));
}

TEST(ValueTextsDamageTest, CutAndChangedTexts) {
  for (const char* valid : kValidTexts) {
    auto read = [](const std::string& bytes) { EXPECT_TRUE(rvExerciseValueText(CString::FromUtf8(bytes))) << bytes; };
    rvdamage::forEachPrefix(valid, read);
    rvdamage::forEachByteChange(valid, read);
  }
}

}  // namespace
