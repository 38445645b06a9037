#pragma once
// RvStValueStation (kind 11): a distance value that writes a length along an alignment as a station
// number and a plus (12+34.50 at a spacing of 100), plainly, through the station equations of the
// alignment, or at a free station length (irregular stationing), and reads such texts back.
#include "RvStStationEquation.h"
#include "RvStValueDistance.h"

class RvStValueStation : public RvStValueDistance {
public:
  RvStValueStation() = default;
  explicit RvStValueStation(const CString& format);
  RvStValueStation(const RvStValueStation&) = default;
  RvStValueStation& operator=(const RvStValueStation&) = default;

  using RvStValueDistance::valueString;
  CString valueString(double value) const override;
  CString valueString(const COleVariant& value) const override;
  // Through the equation set of the value's delimiter digit; negativeSymbol stands for the minus of the
  // sign displays s_b and s_a.
  CString valueString(double length, const RvStStationEquations& equations, const CString& negativeSymbol) const;
  CString valueString(const COleVariant& value, const RvStStationEquations& equations,
                      const CString& negativeSymbol) const;
  // At a free station length, given as it is (no unit conversion).
  CString valueString(double value, double stationLength, const CString& negativeSymbol) const;
  CString valueString(const COleVariant& value, double stationLength, const CString& negativeSymbol) const;
  RvSt::ValueType valueType() const override { return RvSt::kValueStation; }
  int isFormatStringValid(const CString& format) const override;
  CString formatString() const override;
  int setFormatString(const CString& format) override;
  RvStValue* clone() const override;
  static CString formatStringDefault();

  // The matching text followed by the caption of the distance unit; "." for the no-value marker.
  CString valueToPrompt(double value) const override;
  CString valueToPrompt(double length, const RvStStationEquations& equations, const CString& negativeSymbol) const;
  CString valueToPrompt(double value, double stationLength, const CString& negativeSymbol) const;
  // Reads a station text; 1 when read. A part written "." (no value) is refused.
  int promptToValue(const CString& text, double& value) const override;
  int promptToValue(const CString& text, double& value, const RvStStationEquations& equations,
                    const CString& negativeSymbol) const;
  int promptToValue(const CString& text, double& value, double stationLength, const CString& negativeSymbol) const;

  RvSt::StationFormatType format() const { return m_format; }
  void setFormat(RvSt::StationFormatType value) { m_format = value; }
  RvSt::StationDelimiterDigitType delimiterDigit() const { return m_digit; }
  void setDelimiterDigit(RvSt::StationDelimiterDigitType value) { m_digit = value; }
  RvSt::StationDelimiterCharacterType delimiterChar() const { return m_char; }
  void setDelimiterChar(RvSt::StationDelimiterCharacterType value) { m_char = value; }
  RvSt::StationDropPlusType dropPlusForWhole() const { return m_dropPlus; }
  void setDropPlusForWhole(RvSt::StationDropPlusType value) { m_dropPlus = value; }
  RvSt::StationMinimalWidthType minimalDisplayWidth() const { return m_width; }
  void setMinimalDisplayWidth(RvSt::StationMinimalWidthType value) { m_width = value; }

private:
  struct Parts;
  enum class Form { kPlain, kEquations, kIrregular };
  double spacing() const;
  int plusDigits() const;
  double roundedMagnitude(double units) const;
  CString plusText(double plus, int width) const;
  CString fixedText(double x, int width) const;
  // Number, plus and rest of |value| at a station length, the plus written with width integer digits.
  Parts split(double value, double stationLength, int width) const;
  CString delimiterText(bool negative) const;
  CString compose(const Parts& parts, const CString* negativeSymbol) const;
  CString standardText(double value) const;
  CString irregularText(double value, double stationLength, const CString& negativeSymbol) const;
  CString equationText(double length, const RvStStationEquations& equations, const CString& negativeSymbol) const;
  int readStation(const CString& text, double& value, Form form, const RvStStationEquations* equations,
                  double stationLength, const CString& negativeSymbol) const;

  RvSt::StationFormatType m_format = RvSt::kStationFormatS;
  RvSt::StationDelimiterDigitType m_digit = RvSt::kStationDigit2;
  RvSt::StationDelimiterCharacterType m_char = RvSt::kStationCharP;
  RvSt::StationDropPlusType m_dropPlus = RvSt::kKeepPlus;
  RvSt::StationMinimalWidthType m_width = RvSt::kStationWidthNone;
};
