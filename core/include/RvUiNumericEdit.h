#pragma once
// Edit controls that take a real number, an integer or an angle. Each keeps its value as a number, shows it
// in a fixed format, may show the no-value state as a word ("*VAR*"), and checks the typed text when the
// owning window asks (ValidateValue, when the edit loses the focus).
#include "acui.h"

// The system-wide no-value markers.
constexpr double kRvUiUndefinedDouble = -1e20;
constexpr int kRvUiUndefinedInt = -2147483647 - 1;

class CRvUiNumericEdit : public CAcUiEdit {
  DECLARE_DYNAMIC(CRvUiNumericEdit)

public:
  CRvUiNumericEdit() = default;
  void SetVarEnabled(int enabled);
  // Shows the message of a refused text (a warning box with the product's caption).
  virtual void DisplayError(CString& message);
  virtual CString GetToolTip();
  // TRUE when the text is accepted; on refusal the message is shown, the last value comes back and the
  // edit takes the focus with its text selected.
  virtual int ValidateValue();
  virtual void DisplayText();

protected:
  // The name wrapped in double quotes (unless it already has them); empty stays empty.
  static CString quoted(const CString& name);
  void setText(const CString& text);
  BOOL hasRange() const { return m_minimum != m_maximum; }
  int refuse(const CString& message);
  // Refuses a text that is not a number, naming the value when it has a name.
  int refuseFormat();
  // The text is the no-value word and the edit allows it.
  bool isUndefinedText(const CString& text) const {
    return m_undefinedAllowed && text.CompareNoCase(m_undefinedText.GetString()) == 0;
  }
  CString formatMessage(UINT withName, UINT withoutName, const CString& low, const CString& high) const;

  CString m_valueName;
  CString m_undefinedText = u"*VAR*";
  int m_undefinedAllowed = 0;
};

class CRvUiNumericDblEdit : public CRvUiNumericEdit {
  DECLARE_DYNAMIC(CRvUiNumericDblEdit)

public:
  CRvUiNumericDblEdit() { m_styleMask = AC_ES_NUMERIC; }
  void Set(double value, CString name, int precision, double minimum, double maximum, int round, int roundPrecision);
  void SetValue(double value);
  double GetValue() const { return m_value; }
  void SetShowPlus(int on);
  void SetShowAbs(int on);
  void DisplayText() override;
  CString GetToolTip() override;
  int ValidateValue() override;
  virtual int IsValueValid();

private:
  static CString DoubleToStr(double x, int decimals);
  // The absolute value and the rounding applied to a value taken from the text or SetValue.
  double normalised(double v) const;
  // A bound written with 15 decimals, trailing zeros and point cut.
  static CString boundText(double x);
  BOOL textIsShownValue(const CString& text) const;

  double m_value = 0.0;
  int m_precision = 4;
  int m_showPlus = 0;
  int m_showAbs = 0;
  int m_round = 0;
  int m_roundPrecision = 2;
};

class CRvUiNumericIntEdit : public CRvUiNumericEdit {
  DECLARE_DYNAMIC(CRvUiNumericIntEdit)

public:
  CRvUiNumericIntEdit() { m_styleMask = AC_ES_NUMERIC; }
  void Set(int value, CString name, int minimum, int maximum);
  void SetValue(int value);
  int GetValue() const { return m_value; }
  void SetShowAbs(int on) { m_showAbs = on; }
  int IsValueValid();
  void DisplayText() override;
  CString GetToolTip() override;
  int ValidateValue() override;

private:
  int m_showAbs = 0;
  int m_value = 0;
};

class CRvUiNumericAngEdit : public CRvUiNumericEdit {
  DECLARE_DYNAMIC(CRvUiNumericAngEdit)

public:
  CRvUiNumericAngEdit() { m_styleMask = AC_ES_ANGLE; }
  void Set(double value, CString name, int precision, double minimum, double maximum);
  void SetValue(double value);
  double GetValue() const { return m_value; }
  void DisplayText() override;
  CString GetToolTip() override;
  int ValidateValue() override;

private:
  static CString DoubleToStr(double x, int decimals);
  int validateAngle(CString& text);

  double m_value = 0.0;
  int m_precision = 4;
};
