#pragma once
// The measured kinds kept in one base unit and shown in a unit the format string chooses: area (square
// metres, kind 8), volume (cubic metres, kind 9), mass (kilograms, kind 14) and time (hours, kind 15).
// The stored number never changes unit: display converts from the base unit, prompt reading back.
// The four classes share one template, RvStValueScaled, which each completes with its unit table.
#include "RvStValueDouble.h"

template <class Derived, class Unit, RvSt::ValueType Kind>
class RvStValueScaled : public RvStValueDouble {
public:
  using RvStValueDouble::valueString;
  // The variant's double member, whatever its type tag says.
  CString valueString(const COleVariant& value) const override { return valueString(value.dblVal); }
  RvSt::ValueType valueType() const override { return Kind; }
  int isFormatStringValid(const CString& format) const override { return Derived().setFormatString(format); }
  CString formatString() const override {
    CStringArray tokens;
    tokens.Add(enumValueToString(m_unit));
    appendFormatTokens(tokens);
    return composeFormatString(name(), tokens);
  }
  int setFormatString(const CString& format) override {
    return applyFormatString(static_cast<Derived&>(*this), format, [](Derived& v, CStringArray& tokens) {
      Unit unit = v.m_unit;
      takeSetting(tokens, unit);
      if (!v.setFormat(tokens)) return 0;
      v.m_unit = unit;
      return 1;
    });
  }
  RvStValue* clone() const override { return new Derived(static_cast<const Derived&>(*this)); }
  static CString formatStringDefault() { return Derived().formatString(); }

  // A unit outside the table leaves the number unchanged.
  double valueToUnits(double value) const override { return Derived::toDisplay(m_unit, value); }
  double unitsToValue(double value) const override { return Derived::toStored(m_unit, value); }
  // The display text followed directly by the unit's caption; "." for the no-value marker.
  CString valueToPrompt(double value) const override {
    if (isNoValue(value)) return noValueText();
    return valueString(value) + Derived::caption(m_unit);
  }
  // Every occurrence of the caption removed, then read as a number in display units.
  int promptToValue(const CString& text, double& value) const override {
    if (text == noValueText()) {
      value = kRvStNoValueDouble;
      return 1;
    }
    CString copy = text;
    const CString caption = Derived::caption(m_unit);
    if (!caption.IsEmpty()) copy.Replace(caption, u"");
    double number = 0.0;
    if (!readPromptNumber(copy, number)) return 0;
    value = isNoValue(number) ? number : unitsToValue(number);
    return 1;
  }

  Unit unit() const { return m_unit; }
  void setUnit(Unit value) { m_unit = value; }

protected:
  RvStValueScaled() = default;
  explicit RvStValueScaled(Unit unit) : m_unit(unit) {}

private:
  Unit m_unit{};
};

class RvStValueArea : public RvStValueScaled<RvStValueArea, RvSt::AreaUtitType, RvSt::kValueArea> {
public:
  RvStValueArea() : RvStValueScaled(RvSt::kAreaSquareMeter) {}
  explicit RvStValueArea(const CString& format) : RvStValueArea() { setFormatString(format); }
  static double toDisplay(RvSt::AreaUtitType unit, double x);
  static double toStored(RvSt::AreaUtitType unit, double u);
  static CString caption(RvSt::AreaUtitType unit) { return areaUnitCaption(unit); }
};

class RvStValueVolume : public RvStValueScaled<RvStValueVolume, RvSt::VolumeUnitType, RvSt::kValueVolume> {
public:
  RvStValueVolume() : RvStValueScaled(RvSt::kVolumeCubicMeter) {}
  explicit RvStValueVolume(const CString& format) : RvStValueVolume() { setFormatString(format); }
  static double toDisplay(RvSt::VolumeUnitType unit, double x);
  static double toStored(RvSt::VolumeUnitType unit, double u);
  static CString caption(RvSt::VolumeUnitType unit) { return volumeUnitCaption(unit); }
};

class RvStValueMass : public RvStValueScaled<RvStValueMass, RvSt::MassUnitType, RvSt::kValueMass> {
public:
  RvStValueMass() : RvStValueScaled(RvSt::kMassKilogram) {}
  explicit RvStValueMass(const CString& format) : RvStValueMass() { setFormatString(format); }
  static double toDisplay(RvSt::MassUnitType unit, double x);
  static double toStored(RvSt::MassUnitType unit, double u);
  static CString caption(RvSt::MassUnitType unit) { return massUnitCaption(unit); }
};

class RvStValueTime : public RvStValueScaled<RvStValueTime, RvSt::TimeUnitType, RvSt::kValueTime> {
public:
  RvStValueTime() : RvStValueScaled(RvSt::kTimeHour) {}
  explicit RvStValueTime(const CString& format) : RvStValueTime() { setFormatString(format); }
  static double toDisplay(RvSt::TimeUnitType unit, double x);
  static double toStored(RvSt::TimeUnitType unit, double u);
  static CString caption(RvSt::TimeUnitType unit) { return timeUnitCaption(unit); }
};
