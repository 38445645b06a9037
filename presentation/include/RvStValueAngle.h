#pragma once
// RvStValueAngle (kind 6) shows angles kept in radians as decimal degrees, radians or grads, or as
// degrees, minutes and seconds in five text forms, and reads such prompt texts back. RvStValueDirection
// (kind 7) shows azimuths (clockwise from north) either as the angle itself or as a quadrant bearing
// with Russian quadrant letters ("СВ:30°00'").
#include "RvStValueDouble.h"

class RvStValueAngle : public RvStValueDouble {
public:
  RvStValueAngle() = default;
  explicit RvStValueAngle(const CString& format);
  RvStValueAngle(const RvStValueAngle&) = default;
  RvStValueAngle& operator=(const RvStValueAngle&) = default;

  using RvStValueDouble::valueString;
  CString valueString(double value) const override;
  CString valueString(const COleVariant& value) const override;
  RvSt::ValueType valueType() const override { return RvSt::kValueAngle; }
  int isFormatStringValid(const CString& format) const override;
  CString formatString() const override;
  int setFormatString(const CString& format) override;
  RvStValue* clone() const override;
  static CString formatStringDefault();

  // Radians to degrees, radians or grads and back.
  double valueToUnits(double value) const override;
  double unitsToValue(double value) const override;
  // The display text, with the unit's suffix unless it is a degrees-minutes-seconds text.
  CString valueToPrompt(double value) const override;
  // Reads a decimal number in the unit, or a degrees-minutes-seconds text of the current form; a minus
  // sign applies to the whole angle, also below one degree.
  int promptToValue(const CString& text, double& value) const override;

  RvSt::AngleUnitType unit() const { return m_unit; }
  void setUnit(RvSt::AngleUnitType value) { m_unit = value; }
  RvSt::AngleFormatType format() const { return m_format; }
  void setFormat(RvSt::AngleFormatType value) { m_format = value; }

protected:
  // The angle's own display text (no no-value test).
  CString angleText(double radians) const;
  // Consumes the U and F tokens of an angle, then the real-number tokens.
  int setAngleFormat(CStringArray& tokens);
  void appendAngleTokens(CStringArray& tokens) const;

private:
  bool showsDms() const { return m_unit == RvSt::kAngleDegree && m_format != RvSt::kAngleFormatDecimal; }
  CString dmsText(double radians) const;
  int readDms(const CString& text, double& value) const;

  RvSt::AngleUnitType m_unit = RvSt::kAngleDegree;
  RvSt::AngleFormatType m_format = RvSt::kAngleFormatDmsS;
};

namespace RvSt {
enum DirectionBearingType : int32_t { kBearingNE = 0, kBearingNW = 1, kBearingSE = 2, kBearingSW = 3 };
}  // namespace RvSt

class RvStValueDirection : public RvStValueAngle {
public:
  RvStValueDirection() = default;
  explicit RvStValueDirection(const CString& format);
  RvStValueDirection(const RvStValueDirection&) = default;
  RvStValueDirection& operator=(const RvStValueDirection&) = default;

  using RvStValueAngle::valueString;
  CString valueString(double value) const override;
  CString valueString(const COleVariant& value) const override;
  RvSt::ValueType valueType() const override { return RvSt::kValueDirection; }
  int isFormatStringValid(const CString& format) const override;
  CString formatString() const override;
  int setFormatString(const CString& format) override;
  RvStValue* clone() const override;
  static CString formatStringDefault();

  // Splits an angle counted counter-clockwise from the X axis into its quadrant and the acute angle from
  // the north-south line. An angle whose reduction lands on 2 pi itself leaves both outputs untouched.
  void getBearingValue(double angle, RvSt::DirectionBearingType& bearing, double& acute) const;
  // The quadrant letters ("СВ", "СЗ", "ЮВ", "ЮЗ").
  static CString bearingText(RvSt::DirectionBearingType bearing);

  RvSt::DirectionMeasurementType measurement() const { return m_measurement; }
  void setMeasurement(RvSt::DirectionMeasurementType value) { m_measurement = value; }

private:
  RvSt::DirectionMeasurementType m_measurement = RvSt::kMeasureAzimuth;
};
