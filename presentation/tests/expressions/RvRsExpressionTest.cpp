// The expression language: values of texts worked by hand, the messages of refused texts, references
// to feature values and to other expressions, cross references, and the record's own operations.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>

#include "RvDbExpressionStorage.h"
#include "RvStValue.h"

// Declared by hand here; SetUpTestSuite runs it before the fixture fills a storage.
void rvPresentationInitClasses();

namespace {

constexpr double kExpressionPi = std::numbers::pi;

// The feature values the tests' expressions reference.
std::map<CString, COleVariant>& featureValues() {
  // One map for the whole process, because the callback below is a plain function and carries no
  // state of its own. SetUp clears and refills it, so a value changed by one test does not reach
  // the next.
  static std::map<CString, COleVariant> values;
  return values;
}

// Follows the callback contract the storage relies on: 0 with the value left alone when the name
// has no entry, 1 after the value is filled in. A registered name answered with 0, such as
// Пропало, makes the evaluation fail.
int testFeatureValue(const CString& name, COleVariant& value, const RvStValue*) {
  const auto it = featureValues().find(name);
  if (it == featureValues().end()) return 0;
  value = it->second;
  return 1;
}

// A private storage as a composition uses it: property names, the value callback, expressions.
class ExpressionTest : public ::testing::Test {
protected:
  // googletest runs this once per suite, and the two parameterized classes below inherit it, so a
  // full run calls the initialization several times in one process.
  static void SetUpTestSuite() { rvPresentationInitClasses(); }
  void SetUp() override {
    featureValues().clear();
    featureValues()[u"Длина"] = COleVariant(12.5);
    featureValues()[u"Ноль"] = COleVariant(0.0);
    featureValues()[u"Целое"] = COleVariant(static_cast<LONG>(7));
    featureValues()[u"Текст"] = COleVariant(u"12");
    featureValues()[u"Минус"] = COleVariant(-4.0);
    // Registering a name is separate from giving it a value. A name unknown to the storage is
    // refused as an invalid token while parsing, whereas a registered name without a value parses
    // and fails later, when evaluated.
    for (const auto& [name, value] : featureValues()) storage.propertyAppend(name);
    storage.propertyAppend(u"Пропало");  // known to the storage, but the feature gives no value
    storage.setExpressionGetValueFunc(&testFeatureValue);
  }
  // Appends a record and gives it its text. The storage puts an underscore before the name, so a
  // record made as "Площадь" is referenced as [_Площадь]. A fatal ASSERT needs a void function,
  // hence EXPECT_NE followed by the null test. Tests take records out through the storage and
  // never delete the returned pointer.
  RvRsExpression* expression(const CString& name, const CString& text) {
    RvRsExpression* made = storage.append(name);
    EXPECT_NE(made, nullptr);
    if (made) made->setExpression(text);
    return made;
  }
  RvDbExpressionStorage storage;
};

// A row holds a text and the number it must give; booleans are read as 1 and 0, so 1<2<3 becomes
// (1<2)<3, then 1<3, which is 1. Some rows pin results that are easy to get wrong: POW10(2) is 2
// to the tenth power, 1024, not 100; ROUND(-2.5) goes up to -2; FMOD(-7, 3) keeps the sign of the
// dividend; TRUNC(3000000000) exceeds a 32-bit signed integer.
struct ValueCase {
  const char16_t* text;
  double expected;
};

// Values worked by hand from the language's rules.
const ValueCase kValueCases[] = {
    {u"2^3^2", 64.0},  // left-associative
    {u"-2^2", 4.0},    // the sign binds tighter than the power
    {u"2^-1", 0.5},
    {u"2^+3", 8.0},
    {u"1<2<3", 1.0},
    {u"5.", 5.0},
    {u"1.25", 1.25},
    {u"(1<2)+1", 2.0},
    {u"НЕ(1>2)", 1.0},
    {u"1 + 2 * 3", 7.0},
    {u"(1 + 2) * 3", 9.0},
    {u"10 - 4 - 3", 3.0},
    {u"12 / 4 / 3", 1.0},
    {u"+5", 5.0},
    {u"-5 + 2", -3.0},
    {u"pi", kExpressionPi},
    {u"Pi * 2", 2 * kExpressionPi},
    {u"COS(PI/2)", 0.0},
    {u"COT(PI/2)", 0.0},
    {u"COT(PI/4)", 1.0},
    {u"TAN(PI/4)", 1.0},
    {u"TRUNC(3000000000)", 3000000000.0},
    {u"TRUNC(-2.7)", -2.0},
    {u"TRUNC(-3000000000.5)", -3000000000.0},
    {u"ROUND(2.5)", 3.0},
    {u"ROUND(-2.5)", -2.0},
    {u"CEIL(1.2)", 2.0},
    {u"FLOOR(-1.2)", -2.0},
    {u"ABS(-3)", 3.0},
    {u"SQR(3)", 9.0},
    {u"SQRT(16)", 4.0},
    {u"POW10(2)", 1024.0},
    {u"EXP(0)", 1.0},
    {u"LOG(EXP(2))", 2.0},
    {u"LOG10(1000)", 3.0},
    {u"ACOS(1)", 0.0},
    {u"ASIN(1)", kExpressionPi / 2},
    {u"ATAN(1)", kExpressionPi / 4},
    {u"SIN(PI/6)", 0.5},
    {u"SEC(0)", 1.0},
    {u"CSC(PI/2)", 1.0},
    {u"COSH(0)", 1.0},
    {u"SECH(0)", 1.0},
    {u"SINH(0)", 0.0},
    {u"TANH(0)", 0.0},
    {u"DEG2RAD(180)", kExpressionPi},
    {u"RAD2DEG(PI)", 180.0},
    {u"DEG2GRAD(90)", 100.0},
    {u"GRAD2DEG(100)", 90.0},
    {u"GRAD2RAD(200)", kExpressionPi},
    {u"RAD2GRAD(PI)", 200.0},
    {u"ATAN2(1, 0)", kExpressionPi / 2},
    {u"ATAN2(-1, -1)", -3 * kExpressionPi / 4},
    {u"FMOD(-7, 3)", -1.0},
    {u"POW(2, 10)", 1024.0},
    {u"MIN(2, -3)", -3.0},
    {u"MAX(2, -3)", 2.0},
    {u"И(1<2, 2<3)", 1.0},
    {u"ИЛИ(1>2, 2>3)", 0.0},
    {u"ЕСЛИ(1>2, 3, 4)", 4.0},
    {u"ЕСЛИ(1, 3, 4)", 3.0},
    {u"Истина + Истина", 2.0},
    {u"ложь = 0", 1.0},
    {u"3 != 3", 0.0},
    {u"3 >= 3", 1.0},
    {u"3 <= 2", 0.0},
    {u"{Длина} * 2", 25.0},
    {u"{Длина} + {Целое}", 19.5},
    {u"{Текст} + 1", 1.0},  // a string value counts as 0
    {u"SQRT(-{Минус})", 2.0},
    {u"ЕСЛИ({Ноль}=0, 0, 1/{Ноль})", 0.0},  // only the branch taken is evaluated
    {u"ЕСЛИ({Ноль}!=0, 1/{Ноль}, -1)", -1.0},
    {u"COT({Ноль} + PI/2)", 0.0},
    {u"TRUNC({Длина})", 12.0},
};

// Joins the fixture with a table row as parameter, so a row runs as its own test with a fresh
// storage and freshly filled feature values.
class ExpressionValues : public ExpressionTest, public ::testing::WithParamInterface<ValueCase> {};

// Checks validity first and stops there on failure, so a text that no longer parses is reported
// with its message and not as a wrong number.
TEST_P(ExpressionValues, EvaluateToTheWorkedValue) {
  RvRsExpression* tested = expression(u"Проба", GetParam().text);
  CString message;
  ASSERT_TRUE(tested->isValid(&message)) << std::string(CStringA(message).GetString());
  double value = 0.0;
  ASSERT_TRUE(tested->getValue(value));
  // The tolerance is relative for large results and absolute below 1. For an expected 3000000000
  // it is 0.003, still tight enough to notice a fraction of 0.5 that was not cut off; for an
  // expected 0, as in COS(PI/2), it is 1e-12, which absorbs the rounding of pi.
  EXPECT_NEAR(value, GetParam().expected, 1e-12 * std::max(1.0, std::fabs(GetParam().expected)));
}

// Without this line the TEST_P body has no rows to run with. Tests are numbered by row position,
// so a row inserted in the middle shifts the names of those after it.
INSTANTIATE_TEST_SUITE_P(Table, ExpressionValues, ::testing::ValuesIn(kValueCases));

// Pairs a refused text with the exact message expected. The choice between messages is part of the
// contract: an unclosed POW(2, 3 is a wrong function use, while an unclosed ЕСЛИ(1, 2, 3 is a
// parenthesis error. Constant parts are computed while parsing, so 1/0 and SQRT(0-1) are refused
// here, before any evaluation.
struct MessageCase {
  const char16_t* text;
  const char16_t* message;
};

const MessageCase kMessageCases[] = {
    {u"--5", RvRsExpression::kMessageSyntax},
    {u"+-5", RvRsExpression::kMessageSyntax},
    {u"   ", RvRsExpression::kMessageSyntax},
    {u"1 2", RvRsExpression::kMessageSyntax},
    {u"1 +", RvRsExpression::kMessageSyntax},
    {u")", RvRsExpression::kMessageSyntax},
    {u".5", RvRsExpression::kMessageInvalidToken},
    {u"1e3", RvRsExpression::kMessageInvalidToken},
    {u"1\t+ 2", RvRsExpression::kMessageInvalidToken},
    {u"!5", RvRsExpression::kMessageInvalidToken},
    {u"Длина", RvRsExpression::kMessageInvalidToken},
    {u"{Нет такого}", RvRsExpression::kMessageInvalidToken},
    {u"{Длина", RvRsExpression::kMessageInvalidToken},
    {u"[_Нет]", RvRsExpression::kMessageInvalidToken},
    {u"1 # 2", RvRsExpression::kMessageInvalidToken},
    {u"SIN 1", RvRsExpression::kMessageFunctionUse},
    {u"SIN(1,2)", RvRsExpression::kMessageFunctionUse},
    {u"POW(2)", RvRsExpression::kMessageFunctionUse},
    {u"POW(2, 3", RvRsExpression::kMessageFunctionUse},
    {u"ЕСЛИ(1 2, 3)", RvRsExpression::kMessageFunctionUse},
    {u"ЕСЛИ(1, 2 3)", RvRsExpression::kMessageFunctionUse},
    {u"ЕСЛИ(1, 2, 3", RvRsExpression::kMessageParenthesis},
    {u"ЕСЛИ(1, 2, Истина)", RvRsExpression::kMessageFunctionUse},
    {u"НЕ(1)", RvRsExpression::kMessageFunctionUse},
    {u"И(1, 1<2)", RvRsExpression::kMessageFunctionUse},
    {u"ИЛИ(1<2, 0)", RvRsExpression::kMessageFunctionUse},
    {u"(1+2", RvRsExpression::kMessageParenthesis},
    {u"1/0", RvRsExpression::kMessageDivisionByZero},
    {u"SQRT(0-1)", RvRsExpression::kMessageInvalidArgument},
    {u"LOG(0)", RvRsExpression::kMessageInvalidArgument},
    {u"ACOS(1.5)", RvRsExpression::kMessageInvalidArgument},
    {u"TAN(PI/2)", RvRsExpression::kMessageInvalidArgument},
    {u"COT(0)", RvRsExpression::kMessageInvalidArgument},
    {u"CSC(0)", RvRsExpression::kMessageInvalidArgument},
    {u"COTH(0)", RvRsExpression::kMessageInvalidArgument},
};

class ExpressionMessages : public ExpressionTest, public ::testing::WithParamInterface<MessageCase> {};

// A refused text must fail in both ways: isValid reports the message, and getValue returns false.
TEST_P(ExpressionMessages, RefuseWithTheLanguagesMessage) {
  RvRsExpression* tested = expression(u"Проба", GetParam().text);
  CString message;
  EXPECT_FALSE(tested->isValid(&message));
  EXPECT_EQ(message, CString(GetParam().message));
  // Starts at a number other than the expected marker, so the last check proves that getValue
  // overwrites the output even when it fails.
  double value = 0.0;
  EXPECT_FALSE(tested->getValue(value));
  EXPECT_EQ(value, RvRsExpression::kNoValue);
}

INSTANTIATE_TEST_SUITE_P(Table, ExpressionMessages, ::testing::ValuesIn(kMessageCases));

// Texts that parse but whose evaluation fails: the no-value marker and false, nothing thrown.
TEST_F(ExpressionTest, FailedEvaluationsGiveTheNoValueMarker) {
  // A negation is not folded while parsing, so SQRT(-1) fails only when evaluated.
  for (const char16_t* text :
       {u"SQRT(-1)", u"1/{Ноль}", u"SQRT({Минус})", u"{Пропало} + 1", u"ЕСЛИ({Ноль}=0, 1/{Ноль}, 0)", u"COT({Ноль})"}) {
    // The same name serves for all the texts, which is why the record is removed at the end of the
    // turn.
    RvRsExpression* tested = expression(u"Сбой", text);
    ASSERT_NE(tested, nullptr);
    // Validity concerns the text, not the current feature values: 1/{Ноль} is valid although Ноль
    // is 0 now. In the ЕСЛИ text the condition holds, so the branch that divides by zero is the
    // one taken.
    EXPECT_TRUE(tested->isValid());
    double value = 0.0;
    EXPECT_FALSE(tested->getValue(value)) << CStringA(text).GetString();
    EXPECT_EQ(value, RvRsExpression::kNoValue);
    storage.removeLast();
  }
  RvRsExpression* noCallback = expression(u"БезОтвета", u"{Длина}");
  // {Длина} remains a registered name, but there is no one left to ask for its value. The
  // evaluation has to end in the marker instead of calling a null function.
  storage.setExpressionGetValueFunc(nullptr);
  double value = 0.0;
  EXPECT_FALSE(noCallback->getValue(value));
  EXPECT_EQ(value, RvRsExpression::kNoValue);
}

TEST_F(ExpressionTest, BooleanResults) {
  // The boolean column is the expected isBooleanResult; the value column is what the integer
  // overload of getValue leaves behind. ЕСЛИ takes its kind from its branches, not its condition:
  // with 1<2 as condition and 3 and 4 as branches it is a number.
  struct Case {
    const char16_t* text;
    int boolean;
    int value;
  };
  const Case cases[] = {{u"1<2", 1, 1},
                        {u"НЕ(1<2)", 1, 0},
                        {u"ЕСЛИ(1, 1<2, 1>2)", 1, 1},
                        {u"(Истина)", 1, 1},
                        {u"И({Длина}>1, Ложь)", 1, 0},
                        {u"1+1", 0, -5},
                        {u"ЕСЛИ(1<2, 3, 4)", 0, -5}};
  for (const Case& c : cases) {
    RvRsExpression* tested = expression(u"Лог", c.text);
    EXPECT_EQ(tested->isBooleanResult(), c.boolean) << CStringA(c.text).GetString();
    // The integer overload answers for boolean expressions alone. For a number it returns false
    // and leaves -5 in place, unlike the double overload, which writes the no-value marker on
    // failure.
    int value = -5;
    EXPECT_EQ(tested->getValue(value), c.boolean == 1);
    EXPECT_EQ(value, c.value);
    // The caller owns the returned format, so it is held in a unique_ptr. A boolean expression has
    // no format and gives null.
    std::unique_ptr<RvStValue> format(tested->valueFormat());
    EXPECT_EQ(format == nullptr, c.boolean == 1);
    if (format) { EXPECT_EQ(format->name(), CString(u"_Лог")); }
    storage.removeLast();
  }
}

TEST_F(ExpressionTest, ExpressionReferencesEvaluateTheNamedExpression) {
  expression(u"Площадь", u"{Длина} * 2");
  // The reference is written in another letter case than the name. Worked: 12.5 * 2 = 25, then 25
  // + 1 = 26.
  RvRsExpression* total = expression(u"Итого", u"[_площадь] + 1");
  double value = 0.0;
  ASSERT_TRUE(total->getValue(value));
  EXPECT_DOUBLE_EQ(value, 26.0);
  COleVariant result;
  ASSERT_TRUE(storage.calculateValue(u"_ИТОГО", result));
  EXPECT_EQ(result.vt, VT_R8);
  EXPECT_DOUBLE_EQ(result.dblVal, 26.0);
  // A referenced expression that no longer exists makes the evaluation fail.
  storage.removeAt(CString(u"_Площадь"));
  // The text of the total was not set again; the missing record is noticed during evaluation, so
  // an expression that was fine before can fail after a removal.
  EXPECT_FALSE(total->getValue(value));
  EXPECT_EQ(value, RvRsExpression::kNoValue);
  // calculateValue leaves its output alone on failure, both when the named expression cannot be
  // evaluated and when the name does not exist.
  COleVariant untouched(3.0);
  EXPECT_FALSE(storage.calculateValue(u"_Итого", untouched));
  EXPECT_FALSE(storage.calculateValue(u"_Нет", untouched));
  EXPECT_DOUBLE_EQ(untouched.dblVal, 3.0);
}

TEST_F(ExpressionTest, CrossReferencesAreRefused) {
  // The reference to itself differs in letter case, so the check cannot rely on an exact
  // comparison of names.
  RvRsExpression* self = expression(u"Сам", u"[_САМ] + 1");
  CString message;
  EXPECT_FALSE(self->isValid(&message));
  EXPECT_EQ(message, CString(RvRsExpression::kMessageCrossReference));

  RvRsExpression* a = expression(u"А", u"[_Б] * 2");
  RvRsExpression* b = expression(u"Б", u"1");
  a->setExpression(u"[_б] * 2");
  ASSERT_TRUE(a->isValid());
  // Closes the loop Б to А to Б. The expression whose text closes it is the one refused.
  b->setExpression(u"[_а] + 1");
  EXPECT_FALSE(b->isValid(&message));
  EXPECT_EQ(message, CString(RvRsExpression::kMessageCrossReference));
  // Through a third expression.
  RvRsExpression* c = expression(u"В", u"[_А]");
  // В is accepted although Б, which it reaches through А, holds a refused text at this moment.
  ASSERT_TRUE(c->isValid());
  // Now the loop has three links, Б to В to А to Б, so looking at direct references alone would
  // miss it.
  b->setExpression(u"[_В] + 1");
  EXPECT_FALSE(b->isValid(&message));
  EXPECT_EQ(message, CString(RvRsExpression::kMessageCrossReference));
}

// The list of referenced names belongs to the current text: once A no longer references B, B may
// reference A (stale names reported cross references that the texts no longer contain).
TEST_F(ExpressionTest, ReferenceListFollowsTheCurrentText) {
  RvRsExpression* a = expression(u"А", u"1");
  RvRsExpression* b = expression(u"Б", u"2");
  a->setExpression(u"[_Б] + 1");
  ASSERT_TRUE(a->isValid());
  a->setExpression(u"5");
  ASSERT_TRUE(a->isValid());
  // А is the constant 5 by now, so this is no loop and gives 5 * 2 = 10.
  b->setExpression(u"[_А] * 2");
  CString message;
  EXPECT_TRUE(b->isValid(&message)) << CStringA(message).GetString();
  double value = 0.0;
  ASSERT_TRUE(b->getValue(value));
  EXPECT_DOUBLE_EQ(value, 10.0);
  ASSERT_EQ(b->referenceList().length(), 1);
  EXPECT_EQ(b->referenceList()[0], CString(u"_А"));
  // A failed parse leaves no names of the refused text behind either.
  a->setExpression(u"[_Б] + (");
  EXPECT_FALSE(a->isValid());
  a->setExpression(u"7");
  EXPECT_TRUE(a->isValid());
  EXPECT_EQ(a->referenceList().length(), 0);
}

// Renames can close a loop between two parsed trees; the evaluation then fails instead of recursing.
TEST_F(ExpressionTest, LoopsClosedByRenamesFailTheEvaluation) {
  RvRsExpression* a = expression(u"А", u"[_Б] + 1");
  expression(u"Б", u"2");
  RvRsExpression* c = expression(u"В", u"[_А] + 1");
  // Both texts must be accepted before the rename. Set afterwards, they would meet the cross
  // reference check of the parser and the guard in the evaluation would go untested.
  ASSERT_TRUE(a->isValid());
  ASSERT_TRUE(c->isValid());
  // The old Б has to go first, because setName refuses a name that another record holds.
  storage.removeAt(CString(u"_Б"));
  // В now answers to the name _Б while its text still reads [_А] + 1, so А leads to the renamed
  // record and back to А.
  ASSERT_TRUE(c->setName(u"Б"));
  double value = 0.0;
  EXPECT_FALSE(a->getValue(value));
  EXPECT_EQ(value, RvRsExpression::kNoValue);
}

TEST_F(ExpressionTest, TokensLongerThanTheLanguageReadsAreRefused) {
  const std::u16string longest(RvRsExpression::kMaxTokenLength, u'1');
  RvRsExpression* tested = expression(u"Длинное", CString(longest));
  double value = 0.0;
  ASSERT_TRUE(tested->getValue(value));
  // A number of n ones equals (10^n - 1) / 9: for n = 3, 999 / 9 = 111. The subtracted 1 is left
  // out, as it vanishes beside so large a number, and the absolute tolerance is wide for the same
  // reason.
  EXPECT_NEAR(value, 1.0 / 9.0 * std::pow(10.0, RvRsExpression::kMaxTokenLength), 1e120);
  for (const std::u16string& text :
       {std::u16string(RvRsExpression::kMaxTokenLength + 1, u'1'), u"{" + std::u16string(5000, u'ж') + u"}",
        std::u16string(300, u'S'), u"[" + std::u16string(200, u'_') + u"]"}) {
    // The four texts overrun the limit as a number, a property name, a function name and an
    // expression reference. The number is just one digit longer than the accepted one above, which
    // pins the limit exactly. An overlong token is refused, not cut short.
    tested->setExpression(CString(text));
    CString message;
    EXPECT_FALSE(tested->isValid(&message));
    EXPECT_EQ(message, CString(RvRsExpression::kMessageInvalidToken));
  }
}

TEST_F(ExpressionTest, DeepTextsAreRefusedWithoutExhaustingTheStack) {
  RvRsExpression* tested = expression(u"Глубокое", u"1");
  // The parentheses balance, so nothing but the depth can be the reason for refusing this text.
  std::u16string nested = std::u16string(100000, u'(') + u"1" + std::u16string(100000, u')');
  std::u16string chain = u"{Длина}";
  // References cannot be folded, since their values are not known while parsing. The tree
  // therefore grows with the chain even though the text has no nesting.
  for (int i = 0; i < 50000; ++i) chain += u"+{Длина}";
  std::u16string functions;
  for (int i = 0; i < 50000; ++i) functions += u"ABS(";
  for (const std::u16string& text : {nested, chain, functions}) {
    tested->setExpression(CString(text));
    CString message;
    EXPECT_FALSE(tested->isValid(&message));
    EXPECT_EQ(message, CString(RvRsExpression::kMessageSyntax));
  }
  // A long chain of constants folds as it is read and stays within the bound.
  std::u16string constants = u"1";
  // The counterpart of the chain above: the running sum stays a single constant, 1 + 5000 * 1 =
  // 5001, so length alone is no reason to refuse.
  for (int i = 0; i < 5000; ++i) constants += u"+1";
  tested->setExpression(CString(constants));
  double value = 0.0;
  ASSERT_TRUE(tested->getValue(value));
  EXPECT_DOUBLE_EQ(value, 5001.0);
}

TEST_F(ExpressionTest, NamesTextsAndKinds) {
  RvRsExpression* tested = storage.append(u"A");
  // Present so that the rename to "other" below collides: it matches _Other without the underscore
  // and in another letter case.
  expression(u"Other", u"1");
  ASSERT_NE(tested, nullptr);
  EXPECT_EQ(tested->name(), CString(u"_A"));
  EXPECT_EQ(tested->type(), RvSt::kValueDouble);
  EXPECT_TRUE(tested->setName(u"_a"));  // a change of letter case only leaves the name
  EXPECT_EQ(tested->name(), CString(u"_A"));
  EXPECT_FALSE(tested->setName(u"other"));
  EXPECT_FALSE(tested->setName(u""));
  EXPECT_TRUE(tested->setName(u"B"));
  EXPECT_EQ(tested->name(), CString(u"_B"));

  // A record that belongs to no storage cannot be renamed and, being nameless, is not valid.
  RvRsExpression orphan;
  EXPECT_FALSE(orphan.setName(u"X"));
  EXPECT_FALSE(orphan.isValid());  // no name

  tested->setExpression(u"pi * 2");
  ASSERT_TRUE(tested->isValid());
  tested->setExpression(u"PI * 2");  // same text in other letter case: text and tree stay
  EXPECT_EQ(tested->expression(), CString(u"pi * 2"));
  tested->setDescription(u"описание");
  EXPECT_EQ(tested->description(), CString(u"описание"));

  // A new record is of the double kind. Integer, string and a number outside the enumeration are
  // refused, while distance is taken.
  EXPECT_FALSE(tested->setType(RvSt::kValueInteger));
  EXPECT_FALSE(tested->setType(RvSt::kValueString));
  EXPECT_FALSE(tested->setType(static_cast<RvSt::ValueType>(300)));
  EXPECT_TRUE(tested->setType(RvSt::kValueDistance));
  EXPECT_EQ(tested->type(), RvSt::kValueDistance);
  // An empty text is allowed as a state but has no value: getValue fails and the result does not
  // count as boolean.
  tested->setExpression(u"");
  double value = 0.0;
  EXPECT_FALSE(tested->getValue(value));
  EXPECT_EQ(tested->isBooleanResult(), 0);
}

}  // namespace
