#pragma once
// Exercise of the typed values on a text of any content, shared by the damage test and the fuzz target:
// the text as a field for every value kind, as a prompt text under several settings, as a content
// template, and through the name and number conversions. Answers false when an invariant breaks: an
// accepted field does not write a field that is accepted again with the same settings, a displayed
// number does not read back, or a text does not compare equal to itself.
#include <cmath>
#include <memory>

#include "RvStValueCoordinate.h"
#include "RvStValueInteger.h"
#include "rvstContent.h"
#include "rvstConversions.h"
#include "rvstNames.h"
#include "rvstValueFactory.h"

namespace rvvalue_exercise {

// A feature that knows every name and answers with a fixed real number.
class AnyNameFeature : public RvStValueProvider {
public:
  const RvStValue* valueAt(const CString&) const override { return &distance; }
  bool getValue(const CString& name, COleVariant& value, const RvStValue*) const override {
    if (name.GetLength() % 3 == 0) return false;
    value = COleVariant(-845.125);
    return true;
  }
  RvStValueCoordinate distance{u"<[(Fco_c|P3)]>"};
};

inline bool fieldRoundTrips(RvStValue& value, const CString& text) {
  if (!value.setFormatString(text)) return !value.isFormatStringValid(text);
  const CString written = value.formatString();
  const std::unique_ptr<RvStValue> again(value.clone());
  return value.isFormatStringValid(text) && again->setFormatString(written) && again->formatString() == written;
}

// A number shown by a value reads back as the value within half a unit of its last decimal, or within a
// whole unit when the value rounds up or truncates (0.2222 shown to three decimals rounded up is 0.223).
inline bool promptRoundTrips(const RvStValueDouble& value, double number) {
  const CString shown = value.valueToPrompt(number);
  double back = 0.0;
  if (!value.promptToValue(shown, back)) return false;
  const double units = std::fabs(value.valueToUnits(back) - value.valueToUnits(number));
  const bool directed = value.rounding() == RvSt::kRoundUp || value.rounding() == RvSt::kRoundTruncate;
  const double lastUnit = std::pow(10.0, -static_cast<int>(value.precision()));
  return units <= (directed ? 1.0 : 0.5) * lastUnit + 1e-9 * std::fabs(value.valueToUnits(number));
}

}  // namespace rvvalue_exercise

inline bool rvExerciseValueText(const CString& text) {
  using namespace rvvalue_exercise;
  bool sound = true;
  for (int kind = RvSt::kValueInteger; kind <= RvSt::kValueElevation; ++kind) {
    const std::unique_ptr<RvStValue> value(rvstDefaultValue(kind));
    sound = fieldRoundTrips(*value, text) && sound;
    (void)value->valueString(COleVariant(text));
  }
  RvStValuePaper paper;
  sound = fieldRoundTrips(paper, text) && sound;
  const char16_t* readers[] = {u"<[(Fco_c|Sb)]>", u"<[(Fco_c|Ss_a|Ac)]>", u"<[(Fco_c|Uds_ft|Tx)]>",
                               u"<[(Sb|Ac)]>",    u"<[(Uds_km|P3|Ru)]>",  u"<[(Fco_c|Rs|P0)]>"};
  for (const char16_t* field : readers) {
    RvStValueCoordinate reader(field);
    double number = 0.0;
    if (!reader.promptToValue(text, number) || RvStValue::isNoValue(number) || !std::isfinite(number)) continue;
    if (std::fabs(number) < 1e12) sound = promptRoundTrips(reader, number) && sound;
    (void)reader.valueString(number);
    (void)paper.promptToValue(text, number);
  }
  AnyNameFeature feature;
  (void)rvstContentToDisplay(text, &feature);
  sound = rvstSmartCompare(text, text) == 0 && sound;
  (void)rvstSmartCompare(text, u"Профиль 2");
  (void)rvstTrimNameNumber(text);
  (void)rvstStringToLineweight(text);
  double d = 0.0;
  int i = 0;
  (void)rvstStringToDouble(text, d);
  (void)rvstStringToInteger(text, i);
  CString name;
  (void)RvStValue::getNameValue(text, name);
  CString set, property;
  (void)RvStValue::getObjectDataValueName(text, set, property);
  return sound;
}
