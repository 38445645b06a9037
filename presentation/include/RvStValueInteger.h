#pragma once
// RvStValueInteger (kind 0) shows counts and numbers with a sign display; RvStValueString (kind 1) shows
// texts with a capitalisation; RvStValuePaper (kind 12) shows lengths on the sheet in millimetres with the
// settings of the real-number value.
#include "RvStValueDouble.h"

class RvStValueInteger : public RvStValue {
public:
  RvStValueInteger() = default;
  explicit RvStValueInteger(const CString& format);
  RvStValueInteger(const RvStValueInteger&) = default;
  RvStValueInteger& operator=(const RvStValueInteger&) = default;

  using RvStValue::valueString;
  // "." for the integer no-value marker. Sign displays: n "-" for negatives; b brackets for negatives;
  // a "+" for positives; d no sign; an "-" in front of values that are not negative and no sign for
  // negatives; the station signs no sign.
  CString valueString(int value) const override;
  CString valueString(const COleVariant& value) const override;
  RvSt::ValueType valueType() const override { return RvSt::kValueInteger; }
  int isFormatStringValid(const CString& format) const override;
  CString formatString() const override;
  int setFormatString(const CString& format) override;
  RvStValue* clone() const override;
  static CString formatStringDefault();

  RvSt::SignType sign() const { return m_sign; }
  void setSign(RvSt::SignType value) { m_sign = value; }

private:
  RvSt::SignType m_sign = RvSt::kSignNegative;
};

class RvStValueString : public RvStValue {
public:
  RvStValueString() = default;
  explicit RvStValueString(const CString& format);
  RvStValueString(const RvStValueString&) = default;
  RvStValueString& operator=(const RvStValueString&) = default;

  using RvStValue::valueString;
  CString valueString(const CString& value) const override;
  // The variant converted to text, then capitalised.
  CString valueString(const COleVariant& value) const override;
  RvSt::ValueType valueType() const override { return RvSt::kValueString; }
  int isFormatStringValid(const CString& format) const override;
  CString formatString() const override;
  int setFormatString(const CString& format) override;
  RvStValue* clone() const override;
  static CString formatStringDefault();

  RvSt::CapitalizationType capitalization() const { return m_capitalization; }
  void setCapitalization(RvSt::CapitalizationType value) { m_capitalization = value; }

private:
  RvSt::CapitalizationType m_capitalization = RvSt::kCapsAsTyped;
};

class RvStValuePaper : public RvStValueDouble {
public:
  RvStValuePaper() = default;
  explicit RvStValuePaper(const CString& format);
  RvStValuePaper(const RvStValuePaper&) = default;
  RvStValuePaper& operator=(const RvStValuePaper&) = default;

  RvSt::ValueType valueType() const override { return RvSt::kValuePaper; }
  RvStValue* clone() const override;
  // The display text followed directly by "мм".
  CString valueToPrompt(double value) const override;
  int promptToValue(const CString& text, double& value) const override;
};
