// The integer, text and paper values.
#include <cstdlib>

#include "RvStValueInteger.h"

RvStValueInteger::RvStValueInteger(const CString& format) { setFormatString(format); }
RvStValueString::RvStValueString(const CString& format) { setFormatString(format); }
RvStValuePaper::RvStValuePaper(const CString& format) { setFormatString(format); }

// The copy comes from new, so whoever calls clone has to release it.
RvStValue* RvStValueInteger::clone() const { return new RvStValueInteger(*this); }
RvStValue* RvStValueString::clone() const { return new RvStValueString(*this); }
RvStValue* RvStValuePaper::clone() const { return new RvStValuePaper(*this); }

// The cast rests on valueType alone, so a class has to report the kind that matches its real type.
// The const of the value is dropped, which lets a caller change settings through the result.
RvStValueInteger* RvStValue::asInteger() const {
  if (valueType() != RvSt::kValueInteger) return nullptr;
  return static_cast<RvStValueInteger*>(const_cast<RvStValue*>(this));
}

RvStValueString* RvStValue::asString() const {
  if (valueType() != RvSt::kValueString) return nullptr;
  return static_cast<RvStValueString*>(const_cast<RvStValue*>(this));
}

RvStValuePaper* RvStValue::asPaper() const {
  if (valueType() != RvSt::kValuePaper) return nullptr;
  return static_cast<RvStValuePaper*>(const_cast<RvStValue*>(this));
}

CString RvStValueInteger::valueString(int value) const {
  // The marker is tested before anything is formatted; otherwise it would be shown as a very large
  // negative number.
  if (value == kRvStNoValueInteger) return noValueText();
  // The magnitude in 64 bits: the smallest integer is the marker above, so every other one has one.
  const long long magnitude = std::llabs(static_cast<long long>(value));
  CString digits;
  digits.Format(u"%lld", magnitude);
  switch (m_sign) {
    case RvSt::kSignNegative: return value < 0 ? u"-" + digits : digits;
    case RvSt::kSignBrackets: return value < 0 ? u"(" + digits + u")" : digits;
    case RvSt::kSignAlways:
      // Zero gets neither sign here, whereas the real-number value writes a plus before it in the
      // same mode.
      if (value > 0) return u"+" + digits;
      return value < 0 ? u"-" + digits : digits;
    case RvSt::kSignInverted: return value >= 0 ? u"-" + digits : digits;
    default: return digits;
  }
}

CString RvStValueInteger::valueString(const COleVariant& value) const {
  // Reads lVal without looking at the variant's type, so the caller has to pass one that holds a
  // 32-bit integer.
  return valueString(static_cast<int>(value.lVal));
}

int RvStValueInteger::setFormatString(const CString& format) {
  return applyFormatString(*this, format, [](RvStValueInteger& v, CStringArray& tokens) {
    takeSetting(tokens, v.m_sign);
    return 1;
  });
}

int RvStValueInteger::isFormatStringValid(const CString& format) const {
  // The trial runs on a temporary value, which keeps this one's settings.
  return RvStValueInteger().setFormatString(format);
}

CString RvStValueInteger::formatString() const {
  CStringArray tokens;
  tokens.Add(enumValueToString(m_sign));
  return composeFormatString(name(), tokens);
}

CString RvStValueInteger::formatStringDefault() { return RvStValueInteger().formatString(); }

namespace {

// Raises the first letter of each word and leaves the others as typed: "main ROAD" becomes "Main
// ROAD". Words are parted by the space character alone, so a letter after a hyphen or a tab is not
// raised.
CString rvstTitleCase(const CString& text) {
  CString result = text;
  for (int i = 0; i < result.GetLength(); ++i) {
    // Skips blanks and every character that does not directly follow a blank; the first character
    // passes the test because there is nothing before it.
    if (result[i] == u' ' || (i > 0 && result[i - 1] != u' ')) continue;
    // MakeUpper works on a whole string, so the letter is lifted out and set back on its own.
    CString letter = result.Mid(i, 1);
    letter.MakeUpper();
    result.SetAt(i, letter[0]);
  }
  return result;
}

}  // namespace

CString RvStValueString::valueString(const CString& value) const {
  // The copy is needed because MakeUpper and MakeLower change the string in place.
  CString text = value;
  switch (m_capitalization) {
    case RvSt::kCapsAsTyped: return text;
    case RvSt::kCapsUpper: return text.MakeUpper();
    case RvSt::kCapsLower: return text.MakeLower();
    case RvSt::kCapsTitle: return rvstTitleCase(text);
    // An unknown capitalization gives an empty text, not the text as typed.
    default: return CString();
  }
}

CString RvStValueString::valueString(const COleVariant& value) const {
  // A null BSTR stands for an empty string and must not reach the CString constructor as a null
  // pointer.
  if (value.vt == VT_BSTR) return valueString(CString(value.bstrVal ? value.bstrVal : u""));
  COleVariant text;
  // Other types, such as numbers, are turned into text by the system; what cannot be converted is
  // treated as an empty text.
  if (FAILED(VariantChangeType(&text, &value, 0, VT_BSTR))) return valueString(CString());
  return valueString(CString(text.bstrVal ? text.bstrVal : u""));
}

int RvStValueString::setFormatString(const CString& format) {
  return applyFormatString(*this, format, [](RvStValueString& v, CStringArray& tokens) {
    takeSetting(tokens, v.m_capitalization);
    return 1;
  });
}

int RvStValueString::isFormatStringValid(const CString& format) const {
  return RvStValueString().setFormatString(format);
}

CString RvStValueString::formatString() const {
  CStringArray tokens;
  tokens.Add(enumValueToString(m_capitalization));
  return composeFormatString(name(), tokens);
}

CString RvStValueString::formatStringDefault() { return RvStValueString().formatString(); }

CString RvStValuePaper::valueToPrompt(double value) const {
  if (isNoValue(value)) return noValueText();
  // The caption is fixed to millimetres and no conversion is done here, as a paper value has no
  // unit setting in this code.
  return valueString(value) + distanceUnitCaption(RvSt::kDistMillimeter);
}

int RvStValuePaper::promptToValue(const CString& text, double& value) const {
  CString copy = text;
  // Takes out every millimetre caption and reads the rest unscaled, the counterpart of
  // valueToPrompt.
  copy.Replace(distanceUnitCaption(RvSt::kDistMillimeter), u"");
  return readPromptNumber(copy, value);
}
