// The grade value: ratio, percent, per mille, 1:n and n:1 texts and their reading.
#include "RvStValueGrade.h"

#include <cmath>

#include "gegbl.h"
#include "rvbsServices.h"

namespace {
constexpr double kPercent = 100.0;
constexpr double kPermille = 1000.0;
constexpr char16_t kPercentSign[] = u"%";
constexpr char16_t kPermilleSign[] = u"\u2030";
constexpr char16_t kRisePrefix[] = u"1:";
constexpr char16_t kRunSuffix[] = u":1";

// Compares within the global tolerance, as a scaled or inverted grade seldom hits zero exactly.
bool rvstNearZero(double v) { return isEqual(v, 0.0, AcGeContext::gTol); }

// The sign put before a number's text by the real-number value is dropped.
CString rvstWithoutFirst(const CString& text) { return text.IsEmpty() ? text : text.Mid(1); }

// The sign (percent or per mille) goes inside a closing bracket.
CString rvstWithSign(const CString& text, const char16_t* sign) {
  // A bracketed negative stays closed: "(5)" with the percent sign becomes "(5%)".
  if (!text.IsEmpty() && text[text.GetLength() - 1] == u')') return text.Left(text.GetLength() - 1) + sign + u")";
  return text + sign;
}
}  // namespace

RvStValueGrade::RvStValueGrade(const CString& format) { setFormatString(format); }
RvStValue* RvStValueGrade::clone() const { return new RvStValueGrade(*this); }

RvStValueGrade* RvStValue::asGrade() const {
  if (valueType() != RvSt::kValueGrade) return nullptr;
  return static_cast<RvStValueGrade*>(const_cast<RvStValue*>(this));
}

// The text is built once and returned by reference. It is shown for a zero grade where the 1:n or
// n:1 form has no useful number.
const CString& RvStValueGrade::horizontalText() {
  static const CString kText(u"Горизонтальный");
  return kText;
}

const CString& RvStValueGrade::verticalText() {
  static const CString kText(u"Вертикальный");
  return kText;
}

CString RvStValueGrade::riseText(const CString& t, bool negative) const {
  switch (sign()) {
    case RvSt::kSignNegative: return (negative ? u"-" : u"") + CString(kRisePrefix) + t;
    case RvSt::kSignBrackets: return negative ? u"(" + CString(kRisePrefix) + t + u")" : CString(kRisePrefix) + t;
    // The magnitude arrives with the sign of a positive number, as "+20". That character is cut
    // off and the real sign is put before the prefix, so a grade of -0.05 is written "-1:20".
    case RvSt::kSignAlways: return (negative ? u"-" : u"+") + CString(kRisePrefix) + rvstWithoutFirst(t);
    case RvSt::kSignInverted: return negative ? t : u"-" + CString(kRisePrefix) + rvstWithoutFirst(t);
    case RvSt::kSignStationBefore:
    case RvSt::kSignStationAfter: return negative ? t : CString(kRisePrefix) + t;
    default: return CString(kRisePrefix) + t;
  }
}

// Scales the stored ratio to the chosen form, lets the real-number value do the rounding and
// signs, then adds the marker. A ratio of 0.05 becomes 5 for percent, 50 for per mille and 20 for
// 1:n.
CString RvStValueGrade::valueString(double value) const {
  if (isNoValue(value)) return noValueText();
  double v = value;
  bool negative = false;
  switch (m_format) {
    case RvSt::kGradePercent:
    case RvSt::kGradePercentSigned: v = value * kPercent; break;
    case RvSt::kGradePermille:
    case RvSt::kGradePermilleSigned: v = value * kPermille; break;
    case RvSt::kGradeRise:
      // A zero grade gives infinity here, which the finiteness test below turns into the
      // horizontal text.
      v = 1.0 / value;
      if (v < 0.0) {
        // The sign is kept apart because it has to stand before "1:" and not between the prefix
        // and the number.
        v = std::fabs(v);
        negative = true;
      }
      break;
    case RvSt::kGradeRun: negative = value < 0.0; break;
    default: break;
  }
  // What an infinite number means depends on the form: for 1:n the run has no end and the grade is
  // flat, in the other forms the grade itself is infinite.
  if (!std::isfinite(v)) return m_format == RvSt::kGradeRise ? horizontalText() : verticalText();
  const CString t = RvStValueDouble::valueString(v);
  double check = 0.0;
  if (!readPromptNumber(t, check)) return m_format == RvSt::kGradeRise ? horizontalText() : verticalText();
  if (output() == RvSt::kOutputDecimalCharacter || t.IsEmpty()) return t;
  switch (m_format) {
    case RvSt::kGradePercentSigned: return rvstWithSign(t, kPercentSign);
    case RvSt::kGradePermilleSigned: return rvstWithSign(t, kPermilleSign);
    // A 1:n number near zero belongs to a grade too steep to write, so the vertical text replaces
    // "1:0".
    case RvSt::kGradeRise: return rvstNearZero(v) ? verticalText() : riseText(t, negative);
    case RvSt::kGradeRun:
      if (rvstNearZero(v)) return horizontalText();
      if (negative && sign() == RvSt::kSignBrackets) return t.Left(t.GetLength() - 1) + kRunSuffix + u")";
      return t + kRunSuffix;
    default: return t;
  }
}

CString RvStValueGrade::valueString(const COleVariant& value) const { return valueString(value.dblVal); }

CString RvStValueGrade::valueToPrompt(double value) const { return valueString(value); }

int RvStValueGrade::promptToValue(const CString& text, double& value) const {
  if (text == noValueText()) {
    value = kRvStNoValueDouble;
    return 1;
  }
  // The range test relies on the enumeration order, with the decimal form first and the n:1 form
  // last. It follows the no-value test, so that text is accepted under any format.
  if (m_format < RvSt::kGradeDecimal || m_format > RvSt::kGradeRun) return 0;
  CString copy = text;
  // The marker is removed before the number is read. Just the one of the set format goes, and it
  // may stand inside brackets: "(5%)" becomes "(5)", is read as -5 and stored as -0.05.
  switch (m_format) {
    case RvSt::kGradePermille:
    case RvSt::kGradePermilleSigned: copy.Replace(kPermilleSign, u""); break;
    case RvSt::kGradeRise: copy.Replace(kRisePrefix, u""); break;
    case RvSt::kGradeRun: copy.Replace(kRunSuffix, u""); break;
    case RvSt::kGradePercent:
    case RvSt::kGradePercentSigned: copy.Replace(kPercentSign, u""); break;
    default: break;
  }
  double n = 0.0;
  if (!readPromptNumber(copy, n)) return 0;
  // The no-value marker must not go through the scaling below.
  if (isNoValue(n)) {
    value = n;
    return 1;
  }
  switch (m_format) {
    case RvSt::kGradePermille:
    case RvSt::kGradePermilleSigned: value = n / kPermille; break;
    // The inverse of the display: "1:20" leaves 20, which is stored as 0.05.
    case RvSt::kGradeRise: value = 1.0 / n; break;
    case RvSt::kGradePercent:
    case RvSt::kGradePercentSigned: value = n / kPercent; break;
    // The decimal and n:1 forms hold the ratio itself, so "2:1" is stored as 2.
    default: value = n; break;
  }
  return 1;
}

int RvStValueGrade::setFormatString(const CString& format) {
  return applyFormatString(*this, format, [](RvStValueGrade& v, CStringArray& tokens) {
    RvSt::GradeFormatType gradeFormat = v.m_format;
    // The grade's own token is taken out first, since the real-number settings refuse a list with
    // tokens left over. The form is stored after they have been accepted.
    takeSetting(tokens, gradeFormat);
    if (!v.RvStValueDouble::setFormat(tokens)) return 0;
    v.m_format = gradeFormat;
    return 1;
  });
}

int RvStValueGrade::isFormatStringValid(const CString& format) const {
  return RvStValueGrade().setFormatString(format);
}

CString RvStValueGrade::formatString() const {
  CStringArray tokens;
  tokens.Add(enumValueToString(m_format));
  appendFormatTokens(tokens);
  return composeFormatString(name(), tokens);
}

CString RvStValueGrade::formatStringDefault() { return RvStValueGrade().formatString(); }
