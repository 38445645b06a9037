#pragma once
// RvStValueGrade (kind 10) shows a slope kept as rise over run (0.025 is 2.5 %) as a plain ratio, in
// percent or per mille (with or without the sign), or as 1:n and n:1, and reads such texts back. It keeps
// the identity conversions of the real-number value and applies its scale inside display and reading.
#include "RvStValueDouble.h"

class RvStValueGrade : public RvStValueDouble {
public:
  RvStValueGrade() = default;
  explicit RvStValueGrade(const CString& format);
  RvStValueGrade(const RvStValueGrade&) = default;
  RvStValueGrade& operator=(const RvStValueGrade&) = default;

  using RvStValueDouble::valueString;
  // "Горизонтальный" and "Вертикальный" stand for the limiting slopes that have no number in the form.
  CString valueString(double value) const override;
  CString valueString(const COleVariant& value) const override;
  RvSt::ValueType valueType() const override { return RvSt::kValueGrade; }
  int isFormatStringValid(const CString& format) const override;
  CString formatString() const override;
  int setFormatString(const CString& format) override;
  RvStValue* clone() const override;
  static CString formatStringDefault();

  CString valueToPrompt(double value) const override;
  int promptToValue(const CString& text, double& value) const override;

  RvSt::GradeFormatType format() const { return m_format; }
  void setFormat(RvSt::GradeFormatType value) { m_format = value; }

  static const CString& horizontalText();
  static const CString& verticalText();

private:
  CString riseText(const CString& number, bool negative) const;
  RvSt::GradeFormatType m_format = RvSt::kGradePermille;
};
