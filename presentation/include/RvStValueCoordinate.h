#pragma once
// RvStValueCoordinate (kind 4): a plan coordinate in metres shown as a plain distance or in the divided
// form whole part, delimiter letter, sign and remainder of a step of 10^(5 - unit number) display units
// (8А+45.12 for 845.12 m). A remainder that rounds up to a full step is carried into the whole part, and
// a divided text reads back as the value it shows, negative values included.
#include "RvStValueDistance.h"

class RvStValueCoordinate : public RvStValueDistance {
public:
  RvStValueCoordinate() = default;
  explicit RvStValueCoordinate(const CString& format);
  RvStValueCoordinate(const RvStValueCoordinate&) = default;
  RvStValueCoordinate& operator=(const RvStValueCoordinate&) = default;

  using RvStValueDistance::valueString;
  CString valueString(double value) const override;
  CString valueString(const COleVariant& value) const override;
  RvSt::ValueType valueType() const override { return RvSt::kValueCoordinate; }
  int isFormatStringValid(const CString& format) const override;
  CString formatString() const override;
  int setFormatString(const CString& format) override;
  RvStValue* clone() const override;
  static CString formatStringDefault();

  int promptToValue(const CString& text, double& value) const override;

  RvSt::CoordinateFormatType format() const { return m_format; }
  void setFormat(RvSt::CoordinateFormatType value) { m_format = value; }
  RvSt::CoordinateDelimiterCharType delimiterChar() const { return m_delimiter; }
  void setDelimiterChar(RvSt::CoordinateDelimiterCharType value) { m_delimiter = value; }

  // The delimiter text of a delimiter number: "А", "Б" (Cyrillic), "X", "Y"; empty for other numbers.
  static CString delimiterText(int delimiter);

private:
  using RvStValueDouble::setFormat;
  CString dividedText(double value) const;
  int readDivided(const CString& text, double& value) const;

  RvSt::CoordinateFormatType m_format = RvSt::kCoordinatePlain;
  RvSt::CoordinateDelimiterCharType m_delimiter = RvSt::kDelimiterA;
};
