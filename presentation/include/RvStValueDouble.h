#pragma once
// RvStValueDouble: the real-number value (kind 2) and the base of every measured kind. It shows a number
// by six settings (decimals, rounding mode, sign display, decimal character, dropping the decimals of
// whole numbers, output part) after converting it into display units, and reads numbers typed at
// prompts back. Rounding works on the decimal a double stands for (its shortest decimal text), taken to
// 10 decimals half away from zero first so that representation noise below 1e-10 never decides.
#include "RvStValue.h"

class RvStValueDouble : public RvStValue {
public:
  RvStValueDouble() = default;
  explicit RvStValueDouble(const CString& format);
  RvStValueDouble(const RvStValueDouble&) = default;
  RvStValueDouble& operator=(const RvStValueDouble&) = default;

  using RvStValue::valueString;
  CString valueString(double value) const override;
  CString valueString(const COleVariant& value) const override;
  RvSt::ValueType valueType() const override { return RvSt::kValueDouble; }
  int isFormatStringValid(const CString& format) const override;
  CString formatString() const override;
  int setFormatString(const CString& format) override;
  RvStValue* clone() const override;
  static CString formatStringDefault();

  // Internal number to display units and back; unchanged here.
  virtual double valueToUnits(double value) const;
  virtual double unitsToValue(double value) const;
  // The text offered at an edit prompt: "." for the no-value marker, else the display text.
  virtual CString valueToPrompt(double value) const;
  // Reads a typed number into an internal number; nonzero on success ("." gives the no-value marker).
  virtual int promptToValue(const CString& text, double& value) const;

  RvSt::PrecisionType precision() const { return m_precision; }
  void setPrecision(RvSt::PrecisionType value) { m_precision = value; }
  RvSt::RoundingType rounding() const { return m_rounding; }
  void setRounding(RvSt::RoundingType value) { m_rounding = value; }
  RvSt::SignType sign() const { return m_sign; }
  void setSign(RvSt::SignType value) { m_sign = value; }
  RvSt::DecimalCharacterType decimalCharacter() const { return m_decimalCharacter; }
  void setDecimalCharacter(RvSt::DecimalCharacterType value) { m_decimalCharacter = value; }
  RvSt::DropDecimalType dropDecimalForWhole() const { return m_dropDecimal; }
  void setDropDecimalForWhole(RvSt::DropDecimalType value) { m_dropDecimal = value; }
  RvSt::OutputType output() const { return m_output; }
  void setOutput(RvSt::OutputType value) { m_output = value; }

protected:
  // Consumes the tokens P, R, S, A, E, O from the list; the settings are stored only when no token is
  // left (nonzero result). Subclasses consume their own tokens first.
  int setFormat(CStringArray& tokens);
  // Appends the tokens P, R, S, A, E, O of the current settings.
  void appendFormatTokens(CStringArray& tokens) const;
  // Text of a non-negative number by the decimals, rounding mode and drop-decimal setting.
  CString roundValue(double value) const;
  // The real-number display text of a number already in display units.
  CString displayText(double units) const;
  // The output part, decimal character and sign display applied to a magnitude text; `negative` is the
  // sign of the value, already cleared by the caller when the text shows zero.
  CString decorate(const CString& magnitude, bool negative, bool skipSign) const;
  // The sign display applied to a text.
  CString applySign(const CString& text, bool negative) const;
  // Reads a prompt text without unit caption (brackets of sign display b and the decimal comma undone).
  int readPromptNumber(const CString& text, double& value) const;
  // Whether a display text reads as a number near zero.
  static bool showsZero(const CString& text);

private:
  RvSt::PrecisionType m_precision = static_cast<RvSt::PrecisionType>(2);
  RvSt::RoundingType m_rounding = RvSt::kRoundNearest;
  RvSt::SignType m_sign = RvSt::kSignNegative;
  RvSt::DecimalCharacterType m_decimalCharacter = RvSt::kDecimalPoint;
  RvSt::DropDecimalType m_dropDecimal = RvSt::kKeepDecimals;
  RvSt::OutputType m_output = RvSt::kOutputFull;
};

// The text of a number's magnitude rounded to `decimals` decimals by one of the rounding modes (nearest
// half away from zero, up, truncate, half to even); an unknown mode gives the empty text.
CString rvstRoundedText(double magnitude, int decimals, int rounding);
