// Damaged expression texts: every prefix and every single-byte change of valid texts is refused with one
// of the language's messages or evaluated, and never crashes or hangs.
#include <gtest/gtest.h>

#include <string>

#include "../../fuzz/ExpressionTextsExercise.h"
#include "rvdamage.h"

namespace {

const char* const kValidExpressionTexts[] = {
    "ЕСЛИ({a}=0, 0, 1/{a}) + [_Другое]",
    "-2^-1 * (SIN(PI/6) + COT({bb}))",
    "И({Длина} >= 1.5, НЕ({текст} != 2)) ИЛИ",
    "MAX(ATAN2({a}, 5.), FMOD(7, {нет})) <= TRUNC(3000000000)",
    "ИЛИ(Истина, Ложь)",
};

TEST(ExpressionTextsDamageTest, ValidTextsHoldTheirInvariants) {
  int n = 0;
  for (const char* valid : kValidExpressionTexts) {
    EXPECT_TRUE(rvExerciseExpressionText(CString::FromUtf8(valid))) << valid;
    rvdamage::writeSeed("expression_texts", ("text" + std::to_string(n++)).c_str(), valid);
  }
}

TEST(ExpressionTextsDamageTest, CutAndChangedTexts) {
  for (const char* valid : kValidExpressionTexts) {
    auto read = [](const std::string& bytes) {
      EXPECT_TRUE(rvExerciseExpressionText(CString::FromUtf8(bytes))) << bytes;
    };
    rvdamage::forEachPrefix(valid, read);
    rvdamage::forEachByteChange(valid, read);
  }
}

}  // namespace
