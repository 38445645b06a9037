#pragma once
// RvStValue: the abstract base of the typed values. A value object knows its kind, the name of the field
// it fills in a content text ("<[" name "(" tokens ")" "]>") and the display settings its format string
// carries; it never holds the number it formats: the number, integer, text or variant is passed to each
// call. Value objects are plain heap objects owned by whoever made them (clone hands ownership over).
#include "RvStValueTypes.h"
#include "afxcoll.h"
#include "afxdisp.h"
#include "afxstr.h"

class RvStValueInteger;
class RvStValueString;
class RvStValueDouble;
class RvStValueDistance;
class RvStValueCoordinate;
class RvStValueElevation;
class RvStValueAngle;
class RvStValueDirection;
class RvStValueArea;
class RvStValueVolume;
class RvStValueGrade;
class RvStValueStation;
class RvStValuePaper;

class RvStValue {
public:
  // The display text of a real number: "." for the no-value marker, "**ERROR**" otherwise.
  virtual CString valueString(double value) const;
  // The display text of an integer: "**ERROR**" here.
  virtual CString valueString(int value) const;
  // The display text of a text: "**ERROR**" here.
  virtual CString valueString(const CString& value) const;
  // The display text of a variant: the kind reads the variant's member it formats (32-bit integer,
  // double or text) without consulting its type tag.
  virtual CString valueString(const COleVariant& value) const = 0;
  virtual RvSt::ValueType valueType() const = 0;
  // Whether a default object of this class would accept the format string.
  virtual int isFormatStringValid(const CString& format) const = 0;
  // The field of the current name and settings, every token present.
  virtual CString formatString() const = 0;
  // Applies a field; nonzero when accepted. A refused field changes neither the name nor any setting.
  virtual int setFormatString(const CString& format) = 0;
  // A new object of the same class with the same name and settings; the caller owns it.
  virtual RvStValue* clone() const = 0;
  virtual ~RvStValue();

  CString name() const { return m_name; }
  void setName(const CString& name) { m_name = name; }

  // Puts the variant, formatted by valueString, in place of this value's field in `content`: the first
  // field whose name is exactly this value's name is taken, and every copy of exactly that field text is
  // replaced. Nonzero when something was replaced; `content` is unchanged otherwise.
  int insertValue(CString& content, const COleVariant& value);
  // The same with a text put in unchanged.
  int insertValue(CString& content, const CString& text);

  // The name of a field; nonzero when the text is a well-formed field.
  static int getNameValue(const CString& text, CString& name);
  // Names of attached data: "SD:" property for semantic data, "OD:" set ":" property for object data.
  static int isSemanticDataValue(const CString& name);
  static int getSemanticDataValueName(const CString& name, CString& property);
  static int isObjectDataValue(const CString& name);
  static int getObjectDataValueName(const CString& name, CString& set, CString& property);

  // Kind casts: the object itself typed as the class when its kind is one the class answers, else null.
  // asDistance answers kinds 3, 4 and 5 (not the station); asDouble every kind but 0 and 1. The casts to
  // the classes of angles, areas, volumes, grades and stations are defined beside those classes.
  RvStValueInteger* asInteger() const;
  RvStValueString* asString() const;
  RvStValueDouble* asDouble() const;
  RvStValueDistance* asDistance() const;
  RvStValueCoordinate* asCoordinate() const;
  RvStValueElevation* asElevation() const;
  RvStValueAngle* asAngle() const;
  RvStValueDirection* asDirection() const;
  RvStValueArea* asArea() const;
  RvStValueVolume* asVolume() const;
  RvStValueGrade* asGrade() const;
  RvStValueStation* asStation() const;
  RvStValuePaper* asPaper() const;

  // Shared texts of display and fields.
  static const CString& errorText();    // "**ERROR**"
  static const CString& noValueText();  // "."
  static bool isNoValue(double value) { return value == kRvStNoValueDouble; }

  // Unit captions appended to prompt texts; empty for a number without a caption.
  static CString distanceUnitCaption(int unit);
  static CString areaUnitCaption(int unit);
  static CString volumeUnitCaption(int unit);
  static CString angleUnitCaption(int unit);
  static CString massUnitCaption(int unit);
  static CString timeUnitCaption(int unit);

protected:
  RvStValue() = default;
  RvStValue(const RvStValue&) = default;
  RvStValue& operator=(const RvStValue&) = default;

  // Splits a field into its name and tokens; nonzero when well formed. On success `name` is overwritten
  // and the tokens are appended to `tokens`; on failure neither is touched.
  static int analyzeFormatString(const CString& text, CString& name, CStringArray& tokens);
  // "<[" name "(" tokens joined by "|" ")" "]>".
  static CString composeFormatString(const CString& name, const CStringArray& tokens);

  // The token of a setting: its prefix letter and code; a number without a code gives the bare letter.
  static CString enumValueToString(RvSt::DistanceUnitType value);
  static CString enumValueToString(RvSt::AngleUnitType value);
  static CString enumValueToString(RvSt::AreaUtitType value);
  static CString enumValueToString(RvSt::VolumeUnitType value);
  static CString enumValueToString(RvSt::MassUnitType value);
  static CString enumValueToString(RvSt::TimeUnitType value);
  static CString enumValueToString(RvSt::CoordinateFormatType value);
  static CString enumValueToString(RvSt::StationFormatType value);
  static CString enumValueToString(RvSt::AngleFormatType value);
  static CString enumValueToString(RvSt::GradeFormatType value);
  static CString enumValueToString(RvSt::DirectionMeasurementType value);
  static CString enumValueToString(RvSt::PrecisionType value);
  static CString enumValueToString(RvSt::RoundingType value);
  static CString enumValueToString(RvSt::DecimalCharacterType value);
  static CString enumValueToString(RvSt::SignType value);
  static CString enumValueToString(RvSt::CapitalizationType value);
  static CString enumValueToString(RvSt::DropDecimalType value);
  static CString enumValueToString(RvSt::OutputType value);
  static CString enumValueToString(RvSt::CoordinateDelimiterCharType value);
  static CString enumValueToString(RvSt::StationDelimiterCharacterType value);
  static CString enumValueToString(RvSt::StationDelimiterDigitType value);
  static CString enumValueToString(RvSt::StationDropPlusType value);
  static CString enumValueToString(RvSt::StationMinimalWidthType value);

  // Nonzero when the token is the enumeration's prefix letter followed by one of its codes exactly; the
  // value is written only then. The minimal width takes any "W" token and reads the rest as a decimal
  // integer (an optional sign and the leading digits, 0 without digits).
  static int getEnumValue(const CString& token, RvSt::DistanceUnitType& value);
  static int getEnumValue(const CString& token, RvSt::AngleUnitType& value);
  static int getEnumValue(const CString& token, RvSt::AreaUtitType& value);
  static int getEnumValue(const CString& token, RvSt::VolumeUnitType& value);
  static int getEnumValue(const CString& token, RvSt::MassUnitType& value);
  static int getEnumValue(const CString& token, RvSt::TimeUnitType& value);
  static int getEnumValue(const CString& token, RvSt::CoordinateFormatType& value);
  static int getEnumValue(const CString& token, RvSt::StationFormatType& value);
  static int getEnumValue(const CString& token, RvSt::AngleFormatType& value);
  static int getEnumValue(const CString& token, RvSt::GradeFormatType& value);
  static int getEnumValue(const CString& token, RvSt::DirectionMeasurementType& value);
  static int getEnumValue(const CString& token, RvSt::PrecisionType& value);
  static int getEnumValue(const CString& token, RvSt::RoundingType& value);
  static int getEnumValue(const CString& token, RvSt::DecimalCharacterType& value);
  static int getEnumValue(const CString& token, RvSt::SignType& value);
  static int getEnumValue(const CString& token, RvSt::CapitalizationType& value);
  static int getEnumValue(const CString& token, RvSt::DropDecimalType& value);
  static int getEnumValue(const CString& token, RvSt::OutputType& value);
  static int getEnumValue(const CString& token, RvSt::CoordinateDelimiterCharType& value);
  static int getEnumValue(const CString& token, RvSt::StationDelimiterCharacterType& value);
  static int getEnumValue(const CString& token, RvSt::StationDelimiterDigitType& value);
  static int getEnumValue(const CString& token, RvSt::StationDropPlusType& value);
  static int getEnumValue(const CString& token, RvSt::StationMinimalWidthType& value);

  // Consumes the first token that names a value of the setting's enumeration: the setting takes its
  // value and the token leaves the list. A setting without such a token keeps its value.
  template <class E>
  static void takeSetting(CStringArray& tokens, E& setting) {
    for (INT_PTR i = 0; i < tokens.GetSize(); ++i) {
      E found = setting;
      if (!getEnumValue(tokens[i], found)) continue;
      setting = found;
      tokens.RemoveAt(i);
      return;
    }
  }

  // Applies a field through `apply` (which consumes the class's tokens from the list into a scratch copy
  // of the object): the name and settings are taken only when the field is well formed, `apply` accepts
  // and no token is left.
  template <class V, class Apply>
  static int applyFormatString(V& target, const CString& format, Apply apply) {
    CString fieldName;
    CStringArray tokens;
    if (!analyzeFormatString(format, fieldName, tokens)) return 0;
    V scratch(target);
    if (!apply(scratch, tokens) || tokens.GetSize() != 0) return 0;
    scratch.setName(fieldName);
    target = scratch;
    return 1;
  }

private:
  CString m_name;
};
