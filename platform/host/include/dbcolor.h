#pragma once
// Colours of entities and layers: AcCmEntityColor is the packed value (method and red, green, blue
// or colour index), AcCmColor the full colour with its optional name.
#include "AdAChar.h"
#include "adesk.h"

class AcCmEntityColor {
public:
  // How the colour is given; the numbers are the host's.
  enum ColorMethod : Adesk::UInt8 {
    kByLayer = 0xC0, kByBlock = 0xC1, kByColor = 0xC2, kByACI = 0xC3, kByPen = 0xC4, kForeground = 0xC5,
    kLayerOff = 0xC6, kLayerFrozen = 0xC7, kNone = 0xC8,
  };
  enum ACIcolorMethod : Adesk::UInt16 { kACIbyBlock = 0, kACIforeground = 7, kACIbyLayer = 256, kACIclear = 0,
                                        kACIstandard = 7, kACImaxStandard = 255, kACInone = 257 };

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

  bool operator==(const AcCmEntityColor& o) const { return mValue == o.mValue; }
  bool operator!=(const AcCmEntityColor& o) const { return mValue != o.mValue; }

private:
  Adesk::UInt32 mValue = (Adesk::UInt32(kByLayer) << 24) | 256u;
};

class AcCmColor {
public:
  AcCmColor() = default;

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

  bool operator==(const AcCmColor& o) const { return mColor == o.mColor; }
  bool operator!=(const AcCmColor& o) const { return mColor != o.mColor; }

private:
  AcCmEntityColor mColor;
};
