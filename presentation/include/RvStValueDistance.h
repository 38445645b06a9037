#pragma once
// RvStValueDistance (kind 3) shows lengths in one of nine length units; RvStValueElevation (kind 5) is the
// same value under its own kind. Numbers are metres inside; prompt texts carry the unit's caption.
// The inch, foot, yard and mile are the international ones (0.0254 m, 0.3048 m, 0.9144 m, 1609.344 m).
#include "RvStValueDouble.h"

class RvStValueDistance : public RvStValueDouble {
public:
  RvStValueDistance() = default;
  explicit RvStValueDistance(const CString& format);
  RvStValueDistance(const RvStValueDistance&) = default;
  RvStValueDistance& operator=(const RvStValueDistance&) = default;

  using RvStValueDouble::valueString;
  CString valueString(const COleVariant& value) const override;
  RvSt::ValueType valueType() const override { return RvSt::kValueDistance; }
  int isFormatStringValid(const CString& format) const override;
  CString formatString() const override;
  int setFormatString(const CString& format) override;
  RvStValue* clone() const override;
  static CString formatStringDefault();

  double valueToUnits(double value) const override;
  double unitsToValue(double value) const override;
  // The display text followed directly by the caption of the current unit.
  CString valueToPrompt(double value) const override;
  // Every caption of the current unit removed, then read as a number in display units.
  int promptToValue(const CString& text, double& value) const override;

  RvSt::DistanceUnitType unit() const { return m_unit; }
  void setUnit(RvSt::DistanceUnitType value) { m_unit = value; }

protected:
  // Consumes the first U token naming a distance unit, then the real-number tokens.
  int setDistanceFormat(CStringArray& tokens);
  // The text without every caption of the current unit.
  CString withoutCaption(const CString& text) const;

private:
  RvSt::DistanceUnitType m_unit = RvSt::kDistMeter;
};

class RvStValueElevation : public RvStValueDistance {
public:
  RvStValueElevation() = default;
  explicit RvStValueElevation(const CString& format);
  RvStValueElevation(const RvStValueElevation&) = default;
  RvStValueElevation& operator=(const RvStValueElevation&) = default;

  RvSt::ValueType valueType() const override { return RvSt::kValueElevation; }
  RvStValue* clone() const override;
};
