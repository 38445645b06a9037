// Text and number conversions of dialogs, tables and property grids.
#include "rvstConversions.h"

#include <chrono>
#include <cmath>
#include <iterator>

#include "RvStValueDouble.h"
#include "acedads.h"
#include "adscodes.h"
#include "rvutNumbers.h"

namespace {

// The low twelve bits of a variant type hold the element type and these two bits are flags on top
// of it: 0x2005 is an array of type 5.
const int kVariantTypeArray = 0x2000;
const int kVariantTypeByRef = 0x4000;
const int kVariantTypeMask = 0x0fff;
const int kVariantDecimals = 2;
// A currency variant is an integer counting ten-thousandths, so 123456 stands for 12.3456.
const double kCurrencyScale = 10000.0;
const int kLineweightByLayer = -1;
const int kLineweightByBlock = -2;
const int kLineweightDefault = -3;
// Lineweights are whole hundredths of a millimetre: 25 is 0.25 mm. The negative codes above are
// not widths and must be handled before any division.
const double kLineweightPerMillimetre = 100.0;
// Only this many leading characters are read as the number, which cuts "0.25 мм" down to "0.25".
const int kLineweightTextLength = 4;
// OLE dates count days from 30 December 1899; beyond these days a date is not valid.
const double kFirstOleDate = -657434.0;  // 1 January 100
const double kLastOleDate = 2958465.0;   // 31 December 9999

// The names of the variant types, by their standard numbers.
struct RvStVariantTypeName {
  int type;
  const char16_t* name;
};

constexpr RvStVariantTypeName kVariantTypeNames[] = {{0, u"VT_EMPTY"},
                                                     {1, u"VT_NULL"},
                                                     {2, u"VT_I2"},
                                                     {3, u"VT_I4"},
                                                     {4, u"VT_R4"},
                                                     {5, u"VT_R8"},
                                                     {6, u"VT_CY"},
                                                     {7, u"VT_DATE"},
                                                     {8, u"VT_BSTR"},
                                                     {9, u"VT_DISPATCH"},
                                                     {10, u"VT_ERROR"},
                                                     {11, u"VT_BOOL"},
                                                     {12, u"VT_VARIANT"},
                                                     {13, u"VT_UNKNOWN"},
                                                     {16, u"VT_I1"},
                                                     {17, u"VT_UI1"},
                                                     {18, u"VT_UI2"},
                                                     {19, u"VT_UI4"},
                                                     {20, u"VT_I8"},
                                                     {21, u"VT_UI8"},
                                                     {22, u"VT_INT"},
                                                     {23, u"VT_UINT"},
                                                     {24, u"VT_VOID"},
                                                     {25, u"VT_HRESULT"},
                                                     {26, u"VT_PTR"},
                                                     {27, u"VT_SAFEARRAY"},
                                                     {28, u"VT_CARRAY"},
                                                     {29, u"VT_USERDEFINED"},
                                                     {30, u"VT_LPSTR"},
                                                     {31, u"VT_LPWSTR"},
                                                     {64, u"VT_FILETIME"},
                                                     {65, u"VT_BLOB"},
                                                     {66, u"VT_STREAM"},
                                                     {67, u"VT_STORAGE"},
                                                     {68, u"VT_STREAMED_OBJECT"},
                                                     {69, u"VT_STORED_OBJECT"},
                                                     {70, u"VT_BLOB_OBJECT"},
                                                     {71, u"VT_CF"},
                                                     {72, u"VT_CLSID"}};

// A number that the table does not list gives an empty string.
CString rvstVariantTypeName(int type) {
  for (const RvStVariantTypeName& entry : kVariantTypeNames) {
    if (entry.type == type) return CString(entry.name);
  }
  return CString();
}

// "%m %d %y" of an OLE date; the time of day is not shown.
CString rvstOleDateText(double date) {
  // The finite test is needed because NaN passes both range comparisons, and the range keeps the
  // cast to int below within bounds.
  if (!std::isfinite(date) || date < kFirstOleDate || date > kLastOleDate) return CString(u"Invalid DateTime");
  using namespace std::chrono;
  const sys_days epoch = sys_days(year(1899) / December / 30);
  // Day 1.5 falls on 31 December 1899 and reads "12 31 99"; the century is lost in the text.
  const year_month_day day(epoch + days(static_cast<int>(std::floor(date))));
  CString text;
  text.Format(u"%02u %02u %02d", static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()),
              static_cast<int>(day.year()) % 100);
  return text;
}

// Without a format the answer is false, and the caller falls back to plain text with fixed
// decimals.
bool rvstFormatsReals(const RvStValue* format) {
  return format && format->valueType() != RvSt::kValueInteger && format->valueType() != RvSt::kValueString;
}

// The text of a variant of a plain (flagless) type.
CString rvstPlainVariantText(const VARIANT& v, const RvStValue* format) {
  switch (v.vt) {
    case VT_EMPTY:
    case VT_NULL: return CString();
    case VT_I2:
    case VT_I4: {
      const int number = v.vt == VT_I2 ? v.iVal : static_cast<int>(v.lVal);
      // The format is used only when its type is integer; with another type the number is written
      // plainly, and the no-value integer then becomes the no-value text.
      if (format && format->valueType() == RvSt::kValueInteger) return format->valueString(number);
      return rvstIntegerToString(number);
    }
    case VT_R4:
    case VT_R8: {
      const double number = v.vt == VT_R4 ? v.fltVal : v.dblVal;
      // Here a format of any type but integer or string is accepted, so a format for some other
      // kind of real also applies.
      if (rvstFormatsReals(format)) return format->valueString(number);
      return rvstDoubleToString(number, kVariantDecimals);
    }
    case VT_CY: return rvstDoubleToString(static_cast<double>(v.cyVal.int64) / kCurrencyScale, kVariantDecimals);
    case VT_DATE: return rvstOleDateText(v.date);
    case VT_BSTR: {
      // A null BSTR is a valid empty string, so it is replaced before the text is built.
      const CString text(v.bstrVal ? v.bstrVal : u"");
      if (format && format->valueType() == RvSt::kValueString) return format->valueString(text);
      return text;
    }
    case VT_BOOL: return CString(v.boolVal ? u"TRUE" : u"FALSE");
    // A byte is shown as two hexadecimal digits: 10 gives "0x0A".
    case VT_UI1: {
      CString text;
      text.Format(u"0x%02X", static_cast<unsigned>(v.bVal));
      return text;
    }
    // The remaining types show their type name in place of a value, or nothing when the name is
    // not listed.
    default: return rvstVariantTypeName(v.vt);
  }
}

}  // namespace

// The no-value text is a successful read that yields the no-value marker. A caller that needs a
// real number must test for it afterwards, as rvstStringToLineweight does.
bool rvstStringToDouble(const CString& text, double& value) {
  if (text == RvStValue::noValueText()) {
    value = kRvStNoValueDouble;
    return true;
  }
  return rvutStringToDouble(text, value);
}

// As with doubles, the no-value text succeeds and sets the integer marker.
bool rvstStringToInteger(const CString& text, int& value) {
  if (text == RvStValue::noValueText()) {
    value = kRvStNoValueInteger;
    return true;
  }
  return rvutStrToInt(text, value);
}

// The width counts digits only and the sign goes in front of the fill: -5 with width 3 and fill
// "0" gives "-005". A width no greater than the digit count adds nothing.
CString rvstIntegerToString(int value, int width, char16_t fill) {
  if (value == kRvStNoValueInteger) return RvStValue::noValueText();
  CString digits;
  // Widened before the absolute value is taken, because the lowest int has no positive int
  // counterpart.
  digits.Format(u"%lld", std::llabs(static_cast<long long>(value)));
  if (width > digits.GetLength()) digits = CString(fill, width - digits.GetLength()) + digits;
  return value < 0 ? u"-" + digits : digits;
}

// The width applies to the whole part only, so 3.5 with one decimal, width 2 and fill "0" gives
// "03.5". The sign is held back and added last, in front of the padding.
CString rvstDoubleToString(double value, int decimals, int width, char16_t fill) {
  if (RvStValue::isNoValue(value)) return RvStValue::noValueText();
  const CString magnitude = rvstRoundedText(value, decimals, RvSt::kRoundNearest);
  double shown = 0.0;
  // The rounded text is read back to decide on the sign, so -0.001 at two decimals shows no minus
  // in front of a zero.
  const bool negative =
      std::signbit(value) && !std::isnan(value) && rvutStringToDouble(magnitude, shown) && shown != 0.0;
  if (width <= 0) return negative ? u"-" + magnitude : magnitude;
  // Without a decimal point the whole text is padded and nothing follows it.
  const int point = magnitude.Find(u'.');
  const CString whole = point < 0 ? magnitude : magnitude.Left(point);
  const CString rest = point < 0 ? CString() : magnitude.Mid(point);
  const CString padded = whole.GetLength() < width ? CString(fill, width - whole.GetLength()) + whole : whole;
  return (negative ? u"-" : u"") + padded + rest;
}

CString rvstBooleanToString(int flag) { return CString(flag ? u"Да" : u"Нет"); }

CString rvstVariantToString(const COleVariant& value, const RvStValue* format) {
  const int type = value.vt;
  // With a flag set the payload is an array or a pointer, so it is never read as a plain value and
  // the format is ignored. 0x2005 gives "Array of VT_R8", and 0x6003 gives "Array of Pointer to
  // VT_I4".
  if ((type & (kVariantTypeArray | kVariantTypeByRef)) == 0) return rvstPlainVariantText(value, format);
  CString text;
  if (type & kVariantTypeArray) text = u"Array of ";
  if (type & kVariantTypeByRef) text += u"Pointer to ";
  return text + rvstVariantTypeName(type & kVariantTypeMask);
}

// The three special codes become names; other values are divided, so 25 is shown as 0.25 with the
// unit after it.
CString rvstLineweightToString(int lineweight) {
  switch (lineweight) {
    case kLineweightDefault: return CString(u"ПоУмолчанию");
    case kLineweightByBlock: return CString(u"ПоБлоку");
    case kLineweightByLayer: return CString(u"ПоСлою");
    default: return rvstDoubleToString(lineweight / kLineweightPerMillimetre, 2) + u" мм";
  }
}

// Reverses rvstLineweightToString. The names must match exactly, and text that is neither a name
// nor a number, including the no-value text, falls back to the default code.
int rvstStringToLineweight(const CString& text) {
  if (text == CString(u"ПоСлою")) return kLineweightByLayer;
  if (text == CString(u"ПоБлоку")) return kLineweightByBlock;
  if (text == CString(u"ПоУмолчанию")) return kLineweightDefault;
  double millimetres = 0.0;
  if (!rvstStringToDouble(text.Left(kLineweightTextLength), millimetres) || RvStValue::isNoValue(millimetres)) {
    return kLineweightDefault;
  }
  // Read as a decimal, so 2.11 mm is 211 and not 210.99999999999997 truncated.
  const double hundredths = rvutRoundDouble(millimetres * kLineweightPerMillimetre, 6);
  // Written as a negated comparison so that NaN is caught as well as values too large for the
  // cast.
  if (!(std::fabs(hundredths) < 2147483647.0)) return kLineweightDefault;
  return static_cast<int>(std::trunc(hundredths));
}

namespace {

const int kAngleUnitDms = 1;
const int kSecondsDecimals = 13;
const int kTwoDigits = 2;
const int kAngleTextCapacity = 256;

}  // namespace

// Builds a degrees, minutes and seconds text such as 12d30'00" and lets the host read it. The sign
// comes from the degrees alone, while minutes and seconds add to the magnitude: -12, 30, 0 is
// -12.5 degrees, about -0.2182 radians. When the host cannot read the text, radians keeps the
// caller's value.
void rvstDgrMntSndToRadians(int degrees, int minutes, double seconds, double& radians) {
  CString text;
  text.Format(u"%sd%s'%s\"", rvstIntegerToString(degrees < 0 ? -degrees : degrees).GetString(),
              rvstIntegerToString(minutes, kTwoDigits).GetString(),
              rvstDoubleToString(seconds, kSecondsDecimals, kTwoDigits, u'0').GetString());
  double read = 0.0;
  if (degrees == INT32_MIN || acdbAngToF(text.GetString(), kAngleUnitDms, &read) != RTNORM) return;
  radians = degrees < 0 ? -read : read;
}

// Has the host write the angle's magnitude as text and cuts it apart at the marks. The three
// results are assigned together at the end, so a failure at any step leaves all of them as the
// caller set them.
void rvstRadiansToDgrMntSnd(double radians, int& degrees, int& minutes, double& seconds) {
  ACHAR buffer[kAngleTextCapacity] = {};
  if (!std::isfinite(radians)) return;
  if (acdbAngToS(std::fabs(radians), kAngleUnitDms, kSecondsDecimals, buffer, kAngleTextCapacity) != RTNORM) return;
  const CString text(buffer);
  const int d = text.Find(u'd');
  const int quote = text.Find(u'\'');
  // The second test also covers a missing minute mark, since Find then gives -1. The third makes
  // sure that a character follows the mark, so the length of the seconds part below cannot be
  // negative.
  if (d < 0 || quote < d || text.GetLength() < quote + 2) return;
  int readDegrees = 0;
  int readMinutes = 0;
  double readSeconds = 0.0;
  // In 12d30'15.5" the marks are at 2 and 5: degrees are the two characters before "d", minutes
  // the two between the marks, and seconds the rest without the closing quote.
  if (!rvutStrToInt(text.Left(d), readDegrees) || !rvutStrToInt(text.Mid(d + 1, quote - d - 1), readMinutes) ||
      !rvutStringToDouble(text.Mid(quote + 1, text.GetLength() - quote - 2), readSeconds)) {
    return;
  }
  degrees = radians < 0.0 ? -readDegrees : readDegrees;
  minutes = readMinutes;
  seconds = readSeconds;
}
