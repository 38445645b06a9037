#include <map>
#include <string>
#include <utility>

#include "accmnames.h"
#include "rvtext.h"

namespace {

constexpr Adesk::UInt32 kIndexMask = 0xFFFF;
constexpr Adesk::UInt32 kLayerOffBit = 0x8000;

const ACHAR* const kLocalizedNames[9] = {u"ПоБлоку", u"Красный",    u"Желтый", u"Зеленый", u"Голубой",
                                         u"Синий",   u"Фиолетовый", u"Белый",  u"ПоСлою"};
constexpr int kByLayerEntry = 8;

bool indexKind(AcCmEntityColor::ColorMethod method) {
  return method == AcCmEntityColor::kByLayer || method == AcCmEntityColor::kByBlock ||
         method == AcCmEntityColor::kByACI || method == AcCmEntityColor::kForeground ||
         method == AcCmEntityColor::kNone;
}

std::u16string trimmedColorName(std::u16string_view text) {
  size_t first = 0, last = text.size();
  while (first < last && rv::isSpace(text[first])) ++first;
  while (last > first && rv::isSpace(text[last - 1])) --last;
  return std::u16string(text.substr(first, last - first));
}

// A whole text of decimal digits (after trimming) no greater than `max`; -1 otherwise.
int wholeNumber(std::u16string_view text, int max) {
  const std::u16string t = trimmedColorName(text);
  if (t.empty() || t.size() > 5) return -1;
  int value = 0;
  for (char16_t c : t) {
    if (c < u'0' || c > u'9') return -1;
    value = value * 10 + (c - u'0');
  }
  return value <= max ? value : -1;
}

// Colour books, process-wide because the host's books are: book name -> colour name -> RGB, both
// compared without case (keys kept in lower case).
struct BookColor {
  std::u16string bookName;
  std::u16string colorName;
  Adesk::UInt8 red, green, blue;
};
std::map<std::pair<std::u16string, std::u16string>, BookColor>& colorBooks() {
  static std::map<std::pair<std::u16string, std::u16string>, BookColor> books;
  return books;
}

std::u16string lowered(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out) c = rv::toLower(c);
  return out;
}

}  // namespace

void AcCmEntityColor::setLayerOff() {
  if (indexKind(colorMethod())) mValue |= kLayerOffBit;
}

bool AcCmEntityColor::isLayerOff() const { return indexKind(colorMethod()) && (mValue & kLayerOffBit) != 0; }

AcCmEntityColor AcCmEntityColor::makeTrueColor() const {
  if (colorMethod() != kByACI) return *this;
  const Adesk::UInt32 index = mValue & kIndexMask & ~kLayerOffBit;
  if (index < 1 || index > 255) return *this;
  const Adesk::UInt32 rgb = lookUpRGB(Adesk::UInt8(index));
  return AcCmEntityColor(Adesk::UInt8(rgb >> 16), Adesk::UInt8(rgb >> 8), Adesk::UInt8(rgb));
}

bool rvcmIsColorValue(Adesk::UInt32 value) {
  const auto method = AcCmEntityColor::ColorMethod(value >> 24);
  if (method < AcCmEntityColor::kByLayer || method > AcCmEntityColor::kNone) return false;
  if (method != AcCmEntityColor::kByACI) return true;
  // The index fills the low 16 bits; bit 15 is the layer-off mark.
  return (value & 0xFF0000u) == 0 && (value & kIndexMask & ~kLayerOffBit) <= AcCmEntityColor::kACInone;
}

Acad::ErrorStatus AcCmColor::setRGBM(Adesk::UInt32 rgbm) {
  const Adesk::UInt32 method = rgbm >> 24;
  if (method < AcCmEntityColor::kByLayer || method > AcCmEntityColor::kNone) return Acad::eInvalidInput;
  mColor.setColor(rgbm);
  mColorName.clear();
  mBookName.clear();
  return Acad::eOk;
}

Acad::ErrorStatus AcCmColor::setNames(const ACHAR* colorName, const ACHAR* bookName) {
  mColorName = colorName ? colorName : u"";
  mBookName = bookName ? bookName : u"";
  return Acad::eOk;
}

const ACHAR* AcCmColor::colorNameForDisplay() {
  if (hasColorName()) {
    mDisplayName = mColorName;
  } else if (isByLayer()) {
    mDisplayName = kLocalizedNames[kByLayerEntry];
  } else if (isByBlock()) {
    mDisplayName = kLocalizedNames[0];
  } else if (isByColor()) {
    mDisplayName = rv::fromUtf8(std::to_string(red()) + "," + std::to_string(green()) + "," + std::to_string(blue()));
  } else {
    const int index = colorIndex();
    mDisplayName =
        index >= 1 && index <= 7 ? std::u16string(kLocalizedNames[index]) : rv::fromUtf8(std::to_string(index));
  }
  return mDisplayName.c_str();
}

bool accmGetLocalizedColorNames(const ACHAR* names[9]) {
  if (!names) return false;
  for (int i = 0; i < 9; ++i) names[i] = kLocalizedNames[i];
  return true;
}

bool accmGetColorFromACIName(AcCmColor& color, const ACHAR* text) {
  if (!text) return false;
  int index = wholeNumber(text, 256);
  for (int i = 0; index < 0 && i < 9; ++i)
    if (rv::compareNoCase(trimmedColorName(text), kLocalizedNames[i]) == 0) index = i == kByLayerEntry ? 256 : i;
  if (index < 0) return false;
  color = AcCmColor();
  color.setColorIndex(Adesk::UInt16(index));
  return true;
}

bool accmGetColorFromRGBName(AcCmColor& color, const ACHAR* text) {
  if (!text) return false;
  std::u16string t = trimmedColorName(text);
  if (t.size() >= 4 && rv::compareNoCase(std::u16string_view(t).substr(0, 4), u"RGB:") == 0) t = t.substr(4);
  int parts[3];
  size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    const size_t comma = i < 2 ? t.find(u',', start) : t.size();
    if (comma == std::u16string::npos) return false;
    parts[i] = wholeNumber(std::u16string_view(t).substr(start, comma - start), 255);
    if (parts[i] < 0) return false;
    start = comma + 1;
  }
  color = AcCmColor();
  color.setRGB(Adesk::UInt8(parts[0]), Adesk::UInt8(parts[1]), Adesk::UInt8(parts[2]));
  return true;
}

bool accmGetColorFromColorBookName(AcCmColor& color, const ACHAR* bookName, const ACHAR* colorName) {
  if (!bookName || !colorName) return false;
  const auto it = colorBooks().find({lowered(bookName), lowered(colorName)});
  if (it == colorBooks().end()) return false;
  const BookColor& c = it->second;
  color = AcCmColor();
  color.setRGB(c.red, c.green, c.blue);
  color.setNames(c.colorName.c_str(), c.bookName.c_str());
  return true;
}

void rvcmAddColorBookColor(const ACHAR* bookName, const ACHAR* colorName, Adesk::UInt8 red, Adesk::UInt8 green,
                           Adesk::UInt8 blue) {
  if (!bookName || !colorName || !*bookName || !*colorName) return;
  colorBooks()[{lowered(bookName), lowered(colorName)}] = BookColor{bookName, colorName, red, green, blue};
}

void rvcmClearColorBooks() { colorBooks().clear(); }
