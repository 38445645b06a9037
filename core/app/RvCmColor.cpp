/*
 * Changes a colour's method, and converts colours to and from text and line weights to text. Both
 * setColorMethod versions share one switch, but only the RvCmColor one works on a copy and stores
 * it back when the value really changed. rvbsColorFromString tries one notation after another and
 * ends at index 256 when none fits; rvbsColorToString joins book and colour name with the same bar
 * that the reader splits on.
 */
#include "RvCmColor.h"

#include "accmnames.h"
#include "tchar.h"

namespace {

// What setColorMethod does to a packed value; false when the method is one that is ignored.
bool applyMethod(AcCmEntityColor& value, AcCmEntityColor::ColorMethod method) {
  switch (method) {
    case AcCmEntityColor::kByLayer:
    case AcCmEntityColor::kByBlock:
    case AcCmEntityColor::kForeground:
    // The method fills the top byte and the low 24 bits become zero, so the former RGB or index is
    // lost.
    case AcCmEntityColor::kNone: value.setColor(Adesk::UInt32(method) << 24); return true;
    case AcCmEntityColor::kLayerOff: value.setLayerOff(); return true;
    default: return false;
  }
}

constexpr int kByLayerIndex = 256;
constexpr int kByEntityIndex = 257;
constexpr int kByLayerNameEntry = 8;

}  // namespace

Acad::ErrorStatus RvCmColor::setColorMethod(AcCmEntityColor::ColorMethod method) {
  AcCmEntityColor value = entityColor();
  // Names go with a changed colour only: a true colour that cannot take the layer-off mark keeps them.
  if (applyMethod(value, method) && value != entityColor()) setColor(value.color());
  return Acad::eOk;
}

Acad::ErrorStatus RvCmEntityColor::setColorMethod(AcCmEntityColor::ColorMethod method) {
  applyMethod(*this, method);
  return Acad::eOk;
}

Acad::ErrorStatus RvCmEntityColor::setTrueColor() {
  AcCmEntityColor::setColor(makeTrueColor().color());
  return Acad::eOk;
}

unsigned int RvCmEntityColor::lookUpRGB(unsigned char index) {
  return (Adesk::UInt32(kByColor) << 24) | AcCmEntityColor::lookUpRGB(index);
}

RvCmColor rvbsColorFromString(const CString& input) {
  CString text = input;
  const ACHAR* names[9] = {};
  if (accmGetLocalizedColorNames(names)) {
    for (int i = 0; i < 9; ++i) {
      if (!names[i] || text.CompareNoCase(names[i]) != 0) continue;
      // A match at entry 3 becomes "3" and one at entry 8 becomes "256", so names continue through
      // the number handling below.
      text.Format(u"%d", i == kByLayerNameEntry ? kByLayerIndex : i);
      break;
    }
  }
  RvCmColor color;
  // 257 is turned into index 0 here, before the general parsers see the text.
  if (_wtoi(text) == kByEntityIndex) {
    color.setColorIndex(0);
    return color;
  }
  if (accmGetColorFromACIName(color, text)) return color;
  if (accmGetColorFromRGBName(color, text)) return color;
  const int bar = text.Find(u'|');
  if (bar >= 0 && accmGetColorFromColorBookName(color, text.Left(bar), text.Mid(bar + 1))) return color;
  // Discards whatever the failed attempts may have put into the object.
  color = RvCmColor();
  color.setColorIndex(kByLayerIndex);
  return color;
}

CString rvbsColorToString(RvCmColor color) {
  CString text;
  if (color.hasBookName() && color.hasColorName()) {
    text.Format(u"%s|%s", color.bookName(), color.colorName());
  } else {
    text.Format(u"%s", color.colorNameForDisplay());
  }
  return text;
}

CString rvbsLineWeightToString(int lineWeight) {
  switch (lineWeight) {
    case -1: return CString(u"ПоСлою");
    case -2: return CString(u"ПоБлоку");
    case -3: return CString(u"Обычный");
    default: break;
  }
  // 25 becomes "025" and then "0.25 мм", 5 becomes "0.05 мм": the padding to three digits
  // guarantees a digit before the point.
  CString text;
  text.Format(u"%i", lineWeight);
  while (text.GetLength() < 3) text.Insert(0, u'0');
  text.Insert(1, u'.');
  return text + u" мм";
}
