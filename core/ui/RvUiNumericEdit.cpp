// Numeric, integer and angle edits: display, tool tips and the check of typed text.
#include "RvUiNumericEdit.h"

#include <cmath>
#include <cstdlib>

#include "rvbsServices.h"
#include "tchar.h"

// The real, integer and angle edits keep their accepted number in m_value and treat the window
// text as a view of it. Set and SetValue change the number and call DisplayText, which writes the
// text and clears the modify flag, so that flag tells whether the user has typed since.
// ValidateValue stores typed text that is valid, or goes through refuse, which reports the problem
// and restores the last value. IsValueValid, on real numbers and integers, checks without a
// message or redisplay. A marker value stands for undefined and is shown as m_undefinedText while
// that is allowed.
IMPLEMENT_DYNAMIC(CRvUiNumericEdit, CAcUiEdit)
IMPLEMENT_DYNAMIC(CRvUiNumericDblEdit, CRvUiNumericEdit)
IMPLEMENT_DYNAMIC(CRvUiNumericIntEdit, CRvUiNumericEdit)
IMPLEMENT_DYNAMIC(CRvUiNumericAngEdit, CRvUiNumericEdit)

namespace rvui_numeric {

// Core strings of the edits' messages.
constexpr UINT kRangeNamed = 1005;
// The Named strings take the quoted value name as first argument, ahead of any bounds; the others
// serve edits whose m_valueName is empty.
constexpr UINT kFormatNamed = 1006;
constexpr UINT kIntRangeNamed = 1007;
constexpr UINT kRange = 1035;
constexpr UINT kFormat = 1036;
constexpr UINT kIntRange = 1037;
constexpr int kBoundDecimals = 15;
constexpr int kToolTipDecimals = 8;

// The format string is built first because the number of decimals is known only at run time: 3
// gives "%.3f", and 2.5 comes out as 2.500.
CString fixedFormat(double x, int decimals) {
  CString format;
  format.Format(u"%%.%df", decimals);
  CString text;
  text.Format(format.GetString(), x);
  return text;
}

}  // namespace rvui_numeric

// ---------------------------------------------------------------------------------------------------------

void CRvUiNumericEdit::SetVarEnabled(int enabled) {
  m_undefinedAllowed = enabled;
  // The number has not changed, but a marker value is now shown as the undefined text where it was
  // a number before, or the other way round.
  DisplayText();
}

void CRvUiNumericEdit::DisplayError(CString& message) { rvbsMessageBox(message.GetString(), MB_ICONWARNING); }

CString CRvUiNumericEdit::GetToolTip() { return CString(); }

int CRvUiNumericEdit::ValidateValue() { return TRUE; }

void CRvUiNumericEdit::DisplayText() { SetModify(FALSE); }

// Adds only a quote that is missing, so a name passed in with quotes is not quoted twice. An empty
// name stays empty, which is how the message helpers see that there is none. The length test gives
// a lone quote its closing partner.
CString CRvUiNumericEdit::quoted(const CString& name) {
  if (name.IsEmpty()) return name;
  CString q = name;
  if (q[0] != u'"') q = CString(u"\"") + q;
  if (q.GetLength() < 2 || q[q.GetLength() - 1] != u'"') q += u"\"";
  return q;
}

void CRvUiNumericEdit::setText(const CString& text) {
  SetWindowText(text.GetString());
  // Text set by the program must not count as typed, or ValidateValue would read the rounded
  // display back into m_value.
  SetModify(FALSE);
}

// The result is FALSE in each case, so callers can return it directly. DisplayText runs before the
// selection, so what ends up selected is the last accepted value and not the refused text.
int CRvUiNumericEdit::refuse(const CString& message) {
  CString shown = message;
  DisplayError(shown);
  DisplayText();
  SetFocus();
  SetSel(0, -1);
  SendMessage(EM_SCROLLCARET);
  return FALSE;
}

int CRvUiNumericEdit::refuseFormat() {
  return refuse(m_valueName.IsEmpty() ? rvbsFormatString(rvui_numeric::kFormat)
                                      : rvbsFormatString(rvui_numeric::kFormatNamed, m_valueName.GetString()));
}

CString CRvUiNumericEdit::formatMessage(UINT withName, UINT withoutName, const CString& low,
                                        const CString& high) const {
  if (!m_valueName.IsEmpty())
    return rvbsFormatString(withName, m_valueName.GetString(), low.GetString(), high.GetString());
  return rvbsFormatString(withoutName, low.GetString(), high.GetString());
}

// ---------------------------------------------------------------------------------------------------------
// Real numbers.

CString CRvUiNumericDblEdit::DoubleToStr(double x, int decimals) { return rvui_numeric::fixedFormat(x, decimals); }

double CRvUiNumericDblEdit::normalised(double v) const {
  // The sign goes first, then the rounding, which passes through text so that the stored number
  // has just the decimals asked for: -2.346 with both settings on and two decimals becomes 2.35.
  if (m_showAbs) v = std::fabs(v);
  if (m_round) v = _wtof(DoubleToStr(v, m_roundPrecision).GetString());
  return v;
}

// With 15 decimals there is a point to stop the trimming of zeros, so 10 becomes "10." and then
// "10", never "1".
CString CRvUiNumericDblEdit::boundText(double x) {
  CString text = DoubleToStr(x, rvui_numeric::kBoundDecimals);
  text.TrimRight(u'0');
  text.TrimRight(u'.');
  return text;
}

// Rounding for display can push an untouched value past its own bound: 0.126 with a maximum of
// 0.126 and two decimals shows 0.13. Such text is accepted, and m_value keeps 0.126.
BOOL CRvUiNumericDblEdit::textIsShownValue(const CString& text) const {
  return !GetModify() && text == DoubleToStr(m_value, m_precision);
}

void CRvUiNumericDblEdit::Set(double value, CString name, int precision, double minimum, double maximum, int round,
                              int roundPrecision) {
  m_value = value;
  m_valueName = quoted(name);
  m_precision = precision;
  m_round = round;
  m_roundPrecision = roundPrecision;
  // Equal bounds mean that no range is given; a range set earlier then stays in force.
  if (minimum != maximum) SetRange(minimum, maximum);
  if (m_round) m_value = _wtof(DoubleToStr(m_value, m_roundPrecision).GetString());
  DisplayText();
}

void CRvUiNumericDblEdit::SetValue(double value) {
  // The marker is tested before the range, since it need not lie between the bounds. Another value
  // out of range is dropped without a message, leaving number and text as they were.
  if (m_undefinedAllowed && value == kRvUiUndefinedDouble) {
    m_value = kRvUiUndefinedDouble;
  } else {
    if (hasRange() && (value < m_minimum || value > m_maximum)) return;
    m_value = normalised(value);
  }
  DisplayText();
}

void CRvUiNumericDblEdit::SetShowPlus(int on) {
  m_showPlus = on;
  DisplayText();
}

void CRvUiNumericDblEdit::SetShowAbs(int on) {
  m_showAbs = on;
  DisplayText();
}

void CRvUiNumericDblEdit::DisplayText() {
  if (m_undefinedAllowed && m_value == kRvUiUndefinedDouble) {
    setText(m_undefinedText);
    return;
  }
  CString text = DoubleToStr(m_value, m_precision);
  if (m_showPlus && m_value > 0) text = CString(u"+") + text;
  setText(text);
}

// Eight decimals are used whatever m_precision is, so the tip can show digits that the field
// rounds away.
CString CRvUiNumericDblEdit::GetToolTip() {
  if (m_undefinedAllowed && m_value == kRvUiUndefinedDouble) return m_undefinedText;
  return DoubleToStr(m_value, rvui_numeric::kToolTipDecimals);
}

int CRvUiNumericDblEdit::ValidateValue() {
  CString text;
  GetWindowText(text);
  if (isUndefinedText(text)) {
    m_value = kRvUiUndefinedDouble;
    DisplayText();
    return TRUE;
  }
  switch (ValidateData(text)) {
    case kAdUiEditValid:
      // Unmodified text is not read back: a value of 1.23456 shown as 1.23 would otherwise lose
      // its last digits on a mere check.
      if (GetModify()) {
        m_value = normalised(_wtof(text.GetString()));
        DisplayText();
      }
      return TRUE;
    case kAdUiEditOutOfRange:
      if (textIsShownValue(text)) return TRUE;
      return refuse(
          formatMessage(rvui_numeric::kRangeNamed, rvui_numeric::kRange, boundText(m_minimum), boundText(m_maximum)));
    case kAdUiEditNotANumber:
    case kAdUiEditTrailingText: return refuseFormat();
    default: return refuse(CString());
  }
}

int CRvUiNumericDblEdit::IsValueValid() {
  CString text;
  GetWindowText(text);
  if (text.CompareNoCase(m_undefinedText.GetString()) == 0) return TRUE;
  switch (ValidateData(text)) {
    case kAdUiEditValid:
      // The number is stored, but the modify flag stays set, so a later ValidateValue still reads
      // the text and brings the display into its normal form.
      if (GetModify()) m_value = normalised(_wtof(text.GetString()));
      return TRUE;
    case kAdUiEditOutOfRange: return textIsShownValue(text);
    default: return FALSE;
  }
}

// ---------------------------------------------------------------------------------------------------------
// Integers.

void CRvUiNumericIntEdit::Set(int value, CString name, int minimum, int maximum) {
  m_value = value;
  m_valueName = quoted(name);
  if (minimum != maximum) SetRange(minimum, maximum);
  DisplayText();
}

void CRvUiNumericIntEdit::SetValue(int value) {
  if (m_undefinedAllowed && value == kRvUiUndefinedInt) {
    m_value = kRvUiUndefinedInt;
  } else {
    if (hasRange() && (value < m_minimum || value > m_maximum)) return;
    // The marker is kept out of abs, so it stays recognisable even while undefined is not allowed.
    m_value = m_showAbs && value != kRvUiUndefinedInt ? std::abs(value) : value;
  }
  DisplayText();
}

void CRvUiNumericIntEdit::DisplayText() {
  if (m_undefinedAllowed && m_value == kRvUiUndefinedInt) {
    setText(m_undefinedText);
    return;
  }
  CString text;
  text.Format(u"%d", m_value);
  setText(text);
}

CString CRvUiNumericIntEdit::GetToolTip() {
  if (m_undefinedAllowed && m_value == kRvUiUndefinedInt) return m_undefinedText;
  CString text;
  text.Format(u"%d", m_value);
  return text;
}

int CRvUiNumericIntEdit::ValidateValue() {
  CString text;
  GetWindowText(text);
  if (isUndefinedText(text)) {
    m_value = kRvUiUndefinedInt;
    DisplayText();
    return TRUE;
  }
  switch (ValidateData(text)) {
    case kAdUiEditValid:
      if (GetModify()) {
        int v = _wtoi(text.GetString());
        m_value = m_showAbs && v != kRvUiUndefinedInt ? std::abs(v) : v;
        DisplayText();
      }
      return TRUE;
    case kAdUiEditOutOfRange: {
      // The integer strings take the bounds as ints, so this case does not go through
      // formatMessage, which passes them as text.
      if (!m_valueName.IsEmpty())
        return refuse(
            rvbsFormatString(rvui_numeric::kIntRangeNamed, m_valueName.GetString(), int(m_minimum), int(m_maximum)));
      return refuse(rvbsFormatString(rvui_numeric::kIntRange, int(m_minimum), int(m_maximum)));
    }
    case kAdUiEditNotANumber:
    case kAdUiEditTrailingText: return refuseFormat();
    default: return refuse(CString());
  }
}

int CRvUiNumericIntEdit::IsValueValid() {
  CString text;
  GetWindowText(text);
  if (ValidateData(text) != kAdUiEditValid) return FALSE;
  if (GetModify()) m_value = _wtoi(text.GetString());
  return TRUE;
}

// ---------------------------------------------------------------------------------------------------------
// Angles.

CString CRvUiNumericAngEdit::DoubleToStr(double x, int decimals) { return rvui_numeric::fixedFormat(x, decimals); }

void CRvUiNumericAngEdit::Set(double value, CString name, int precision, double minimum, double maximum) {
  m_value = value;
  m_valueName = quoted(name);
  m_precision = precision;
  if (minimum != maximum) SetRange(minimum, maximum);
  DisplayText();
}

void CRvUiNumericAngEdit::SetValue(double value) {
  if (m_undefinedAllowed && value == kRvUiUndefinedDouble) {
    m_value = kRvUiUndefinedDouble;
  } else {
    if (hasRange() && (value < m_minimum || value > m_maximum)) return;
    m_value = value;
  }
  DisplayText();
}

void CRvUiNumericAngEdit::DisplayText() {
  if (m_undefinedAllowed && m_value == kRvUiUndefinedDouble) {
    setText(m_undefinedText);
    return;
  }
  setText(DoubleToStr(m_value, m_precision));
}

CString CRvUiNumericAngEdit::GetToolTip() {
  if (m_undefinedAllowed && m_value == kRvUiUndefinedDouble) return m_undefinedText;
  return DoubleToStr(m_value, rvui_numeric::kToolTipDecimals);
}

// The range is tested here on the number at the start of the text, so that an angle outside the range is
// reported as such; the host's check then runs without it.
int CRvUiNumericAngEdit::validateAngle(CString& text) {
  if ((m_styleMask & AC_ES_RANGE) == 0) return ValidateData(text);
  double v = _wtof(text.GetString());
  if (v < m_minimum || v > m_maximum) return kAdUiEditOutOfRange;
  // The flag is off for this one call only. It has to be set again before returning, or later
  // checks would skip the range.
  m_styleMask &= ~DWORD(AC_ES_RANGE);
  int result = ValidateData(text);
  m_styleMask |= AC_ES_RANGE;
  return result;
}

int CRvUiNumericAngEdit::ValidateValue() {
  CString text;
  GetWindowText(text);
  if (isUndefinedText(text)) {
    m_value = kRvUiUndefinedDouble;
    DisplayText();
    return TRUE;
  }
  // Keeps the text as read from the window, because ConvertData works on text itself and the
  // out-of-range case compares with what was displayed.
  CString shown = text;
  ConvertData(text);
  switch (validateAngle(text)) {
    case kAdUiEditValid:
      if (GetModify()) {
        m_value = _wtof(text.GetString());
        DisplayText();
      }
      return TRUE;
    case kAdUiEditOutOfRange:
      // Makes the same allowance as textIsShownValue: an untouched angle that display rounding
      // moved past a bound is accepted.
      if (!GetModify() && shown == DoubleToStr(m_value, m_precision)) return TRUE;
      return refuse(formatMessage(rvui_numeric::kRangeNamed, rvui_numeric::kRange, DoubleToStr(m_minimum, m_precision),
                                  DoubleToStr(m_maximum, m_precision)));
    case kAdUiEditNotANumber:
    case kAdUiEditTrailingText:
    case kAdUiEditBadAngle: return refuseFormat();
    default: return refuse(CString());
  }
}
