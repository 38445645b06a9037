#pragma once
// Exercise of the expression language on a text of any content, shared by the damage test and the fuzz
// target: the text is parsed and evaluated in a private storage that knows a few property names and
// expressions. Answers false when an invariant breaks: a refusal without one of the language's messages,
// a parse that does not repeat, or a failed evaluation that does not give the no-value marker.
#include <memory>

#include "RvDbExpressionStorage.h"
#include "RvStValue.h"

void rvPresentationInitClasses();

namespace rvexpr_exercise {

// Every property answers with a number from its name; "текст" with a string, "нет" fails.
inline int anyPropertyValue(const CString& name, COleVariant& value, const RvStValue*) {
  if (name == u"нет") return 0;
  if (name == u"текст") {
    value = COleVariant(u"abc");
    return 1;
  }
  value = COleVariant(static_cast<double>(name.GetLength()) - 2.0);
  return 1;
}

inline bool isLanguageMessage(const CString& message) {
  for (const char16_t* known :
       {RvRsExpression::kMessageSyntax, RvRsExpression::kMessageParenthesis, RvRsExpression::kMessageFunctionUse,
        RvRsExpression::kMessageInvalidToken, RvRsExpression::kMessageCrossReference,
        RvRsExpression::kMessageInvalidArgument, RvRsExpression::kMessageDivisionByZero}) {
    if (message == known) return true;
  }
  return false;
}

}  // namespace rvexpr_exercise

inline bool rvExerciseExpressionText(const CString& text) {
  static const bool registered = (rvPresentationInitClasses(), true);
  (void)registered;
  RvDbExpressionStorage storage;
  for (const char16_t* name : {u"a", u"bb", u"нет", u"текст", u"Длина"}) storage.propertyAppend(name);
  storage.setExpressionGetValueFunc(&rvexpr_exercise::anyPropertyValue);
  RvRsExpression* other = storage.append(u"_Другое");
  other->setExpression(u"{a}*2");
  RvRsExpression* tested = storage.append(u"_Проба");
  tested->setExpression(text);
  CString message;
  const bool valid = tested->isValid(&message);
  if (!valid && !text.IsEmpty() && !rvexpr_exercise::isLanguageMessage(message)) return false;
  CString again;
  if (tested->isValid(&again) != valid || again != message) return false;
  other->setExpression(CString(u"[_Проба]+") + text);
  CString otherMessage;
  other->isValid(&otherMessage);
  double value = 0.0;
  if (!tested->getValue(value) && value != RvRsExpression::kNoValue) return false;
  int flag = 0;
  tested->getValue(flag);
  tested->isBooleanResult();
  std::unique_ptr<RvStValue> format(tested->valueFormat());
  RvDbExpressionStorage copy(storage);
  double copied = 0.0;
  copy.at(1)->getValue(copied);
  return true;
}
