#pragma once
// Colours of entities and layers: AcCmEntityColor is the packed value (method and red, green, blue
// or colour index), AcCmColor the full colour with its optional name.
#include <string>

#include "AdAChar.h"
#include "acadstrc.h"
#include "adesk.h"

class AcDbDwgFiler;

class AcCmEntityColor {
public:
  // How the colour is given; the numbers are the host's.
  enum ColorMethod : Adesk::UInt8 {
    kByLayer = 0xC0,
    kByBlock = 0xC1,
    kByColor = 0xC2,
    kByACI = 0xC3,
    kByPen = 0xC4,
    kForeground = 0xC5,
    kLayerOff = 0xC6,
    kLayerFrozen = 0xC7,
    kNone = 0xC8,
  };
  enum ACIcolorMethod : Adesk::UInt16 {
    kACIbyBlock = 0,
    kACIforeground = 7,
    kACIbyLayer = 256,
    kACIclear = 0,
    kACIstandard = 7,
    kACImaxStandard = 255,
    kACInone = 257
  };

  AcCmEntityColor() = default;
  AcCmEntityColor(ColorMethod method) { setColorMethod(method); }
  AcCmEntityColor(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue) { setRGB(red, green, blue); }

  ColorMethod colorMethod() const { return ColorMethod(mValue >> 24); }
  void setColorMethod(ColorMethod method);
  bool isByColor() const { return colorMethod() == kByColor; }
  bool isByLayer() const;
  bool isByBlock() const;
  bool isByACI() const { return colorMethod() == kByACI; }
  bool isForeground() const;
  bool isNone() const { return colorMethod() == kNone; }

  // The colour index: 0 ByBlock, 1-255, 256 ByLayer, 257 none (0 for a true colour).
  Adesk::UInt16 colorIndex() const;
  void setColorIndex(Adesk::UInt16 index);
  void setRGB(Adesk::UInt8 red, Adesk::UInt8 green, Adesk::UInt8 blue);
  Adesk::UInt8 red() const;
  Adesk::UInt8 green() const;
  Adesk::UInt8 blue() const;
  Adesk::UInt32 color() const { return mValue; }
  void setColor(Adesk::UInt32 value) { mValue = value; }

  // RGB of a colour index (the host's standard palette; 7 is white).
  static Adesk::UInt32 lookUpRGB(Adesk::UInt8 colorIndex);

  // The layer-off mark of an index-kind colour: its index is made negative (bit 15), as the host shows
  // the colours of layers that are off; method and colour stay. A true colour has no room for the mark
  // and is left as it is.
  void setLayerOff();
  bool isLayerOff() const;
  // The true-colour form: an index colour 1-255 becomes its palette RGB; other colours stay.
  AcCmEntityColor makeTrueColor() const;

  bool operator==(const AcCmEntityColor& o) const { return mValue == o.mValue; }
  bool operator!=(const AcCmEntityColor& o) const { return mValue != o.mValue; }

private:
  Adesk::UInt32 mValue = (Adesk::UInt32(kByLayer) << 24) | 256u;
};

// The full colour: the packed value with an optional colour name and colour-book name (a colour-book
// colour carries both).
class AcCmColor {
public:
  AcCmColor() = default;
  AcCmColor(const AcCmColor&) = default;
  AcCmColor& operator=(const AcCmColor&) = default;
  virtual ~AcCmColor() = default;

  // The packed value: method byte, then red, green, blue (or the index in the low 16 bits). A method
  // byte that is not one of the host's gives eInvalidInput and leaves the colour unchanged. Clears the
  // names.
  Acad::ErrorStatus setRGBM(Adesk::UInt32 rgbm);
  Adesk::UInt32 getRGBM() const { return mColor.color(); }
  // Null or empty clears a name.
  Acad::ErrorStatus setNames(const ACHAR* colorName, const ACHAR* bookName = nullptr);
  const ACHAR* colorName() const { return mColorName.c_str(); }
  const ACHAR* bookName() const { return mBookName.c_str(); }
  bool hasColorName() const { return !mColorName.empty(); }
  bool hasBookName() const { return !mBookName.empty(); }
  // The text the host shows: the localized ByLayer and ByBlock names and names of colours 1-7, the
  // number of other index colours, "r,g,b" of a true colour, the colour name of a book colour.
  const ACHAR* colorNameForDisplay();

  AcCmEntityColor::ColorMethod colorMethod() const { return mColor.colorMethod(); }
  void setColorMethod(AcCmEntityColor::ColorMethod method) { mColor.setColorMethod(method); }
  bool isByColor() const { return mColor.isByColor(); }
  bool isByLayer() const { return mColor.isByLayer(); }
  bool isByBlock() const { return mColor.isByBlock(); }
  bool isByACI() const { return mColor.isByACI(); }
  bool isForeground() const { return mColor.isForeground(); }
  bool isNone() const { return mColor.isNone(); }
  Adesk::UInt16 colorIndex() const { return mColor.colorIndex(); }
  void setColorIndex(Adesk::UInt16 index) { mColor.setColorIndex(index); }
  void setRGB(Adesk::UInt8 r, Adesk::UInt8 g, Adesk::UInt8 b) { mColor.setRGB(r, g, b); }
  Adesk::UInt8 red() const { return mColor.red(); }
  Adesk::UInt8 green() const { return mColor.green(); }
  Adesk::UInt8 blue() const { return mColor.blue(); }
  Adesk::UInt32 color() const { return mColor.color(); }
  void setColor(Adesk::UInt32 value) { mColor.setColor(value); }
  const AcCmEntityColor& entityColor() const { return mColor; }

  // The colour's own filing: the packed value, then the colour name and the colour-book name. A read
  // that fails or gives a value the host does not know leaves the colour unchanged and reports it.
  Acad::ErrorStatus dwgOut(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgIn(AcDbDwgFiler* filer);

  bool operator==(const AcCmColor& o) const { return mColor == o.mColor; }
  bool operator!=(const AcCmColor& o) const { return mColor != o.mColor; }

private:
  AcCmEntityColor mColor;
  std::u16string mColorName;
  std::u16string mBookName;
  std::u16string mDisplayName;  // the text colorNameForDisplay last gave
};

// Whether a packed colour is one a drawing file may hold: a known method and, for an index colour, an
// index of 0 to 257, the layer-off mark aside.
bool rvcmIsColorValue(Adesk::UInt32 value);
