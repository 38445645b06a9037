// The distance and elevation values: length units, their captions and prompt texts.
#include "RvStValueDistance.h"

#include <iterator>

namespace {

// One display unit against the metre: the units below the metre count how many of them make a metre
// (so 0.1 m is exactly 10 cm), the others how many metres they hold; the inch, foot, yard and mile are
// the international ones.
struct RvStLengthUnit {
  double factor;
  bool perMetre;  // factor display units make a metre
};

// The position in the table is the unit number, because both conversions index it with m_unit; a
// new entry has to keep the order of the unit enumeration.
constexpr RvStLengthUnit kLengthUnits[] = {{1000.0, true},  {100.0, true},   {10.0, true},
                                           {1.0, false},    {1000.0, false}, {0.0254, false},
                                           {0.3048, false}, {0.9144, false}, {1609.344, false}};

// Guards the table lookup in both conversions: a unit number outside the table leaves the number
// as it is, in metres.
bool rvstKnownDistanceUnit(int unit) { return unit >= 0 && unit < static_cast<int>(std::size(kLengthUnits)); }

}  // namespace

RvStValueDistance::RvStValueDistance(const CString& format) { setFormatString(format); }
RvStValueElevation::RvStValueElevation(const CString& format) { setFormatString(format); }

RvStValue* RvStValueDistance::clone() const { return new RvStValueDistance(*this); }
RvStValue* RvStValueElevation::clone() const { return new RvStValueElevation(*this); }

// Coordinate and elevation values are accepted as well as plain distances; any other kind, station
// values included, gives null.
RvStValueDistance* RvStValue::asDistance() const {
  const int kind = valueType();
  if (kind != RvSt::kValueDistance && kind != RvSt::kValueCoordinate && kind != RvSt::kValueElevation) return nullptr;
  return static_cast<RvStValueDistance*>(const_cast<RvStValue*>(this));
}

RvStValueElevation* RvStValue::asElevation() const {
  if (valueType() != RvSt::kValueElevation) return nullptr;
  return static_cast<RvStValueElevation*>(const_cast<RvStValue*>(this));
}

// With centimetres 0.1 becomes 0.1 * 100 = 10; with feet 0.3048 becomes 0.3048 / 0.3048 = 1.
double RvStValueDistance::valueToUnits(double value) const {
  if (!rvstKnownDistanceUnit(m_unit)) return value;
  const RvStLengthUnit& u = kLengthUnits[m_unit];
  return u.perMetre ? value * u.factor : value / u.factor;
}

// The inverse of valueToUnits, with multiplication and division exchanged: 10 cm is read as 10 /
// 100 = 0.1.
double RvStValueDistance::unitsToValue(double value) const {
  if (!rvstKnownDistanceUnit(m_unit)) return value;
  const RvStLengthUnit& u = kLengthUnits[m_unit];
  return u.perMetre ? value / u.factor : value * u.factor;
}

CString RvStValueDistance::valueString(const COleVariant& value) const { return valueString(value.dblVal); }

// The no-value text is returned without a caption, so promptToValue can recognise it again.
CString RvStValueDistance::valueToPrompt(double value) const {
  if (isNoValue(value)) return noValueText();
  return valueString(value) + distanceUnitCaption(m_unit);
}

// Removes every occurrence of the caption, not just one at the end. An empty caption is skipped,
// and blanks left around the number stay in the text.
CString RvStValueDistance::withoutCaption(const CString& text) const {
  CString copy = text;
  const CString caption = distanceUnitCaption(m_unit);
  if (!caption.IsEmpty()) copy.Replace(caption, u"");
  return copy;
}

int RvStValueDistance::promptToValue(const CString& text, double& value) const {
  double number = 0.0;
  if (!readPromptNumber(withoutCaption(text), number)) return 0;
  // The no-value marker is handed on unscaled; a conversion would turn it into an ordinary number
  // that isNoValue might no longer recognise.
  value = isNoValue(number) ? number : unitsToValue(number);
  return 1;
}

// The unit is taken out first because setFormat refuses a list with tokens left over. It is stored
// after setFormat has accepted the rest, so a refused format leaves the old unit in place.
int RvStValueDistance::setDistanceFormat(CStringArray& tokens) {
  RvSt::DistanceUnitType unit = m_unit;
  takeSetting(tokens, unit);
  if (!setFormat(tokens)) return 0;
  m_unit = unit;
  return 1;
}

int RvStValueDistance::setFormatString(const CString& format) {
  return applyFormatString(*this, format,
                           [](RvStValueDistance& v, CStringArray& tokens) { return v.setDistanceFormat(tokens); });
}

int RvStValueDistance::isFormatStringValid(const CString& format) const {
  // The format is tried on a temporary value, which leaves the settings of this one untouched.
  return RvStValueDistance().setFormatString(format);
}

CString RvStValueDistance::formatString() const {
  CStringArray tokens;
  tokens.Add(enumValueToString(m_unit));
  appendFormatTokens(tokens);
  return composeFormatString(name(), tokens);
}

CString RvStValueDistance::formatStringDefault() { return RvStValueDistance().formatString(); }
