#pragma once
// The colour value classes of every style, label, table cell and display setting: RvCmColor is exactly
// the host's full colour (AcCmColor) and RvCmEntityColor the host's packed colour value behind a virtual
// destructor; both add reading and writing the packed RGBM value and setting a colour method. Also the
// colour and line-weight texts that the pickers, lists and property rows share.
#include "acadstrc.h"
#include "afxstr.h"
#include "dbcolor.h"

class RvCmColor : public AcCmColor {
public:
  RvCmColor() = default;
  RvCmColor(const RvCmColor& other) = default;
  RvCmColor(const AcCmColor& other) : AcCmColor(other) {}
  ~RvCmColor() override = default;
  RvCmColor& operator=(const RvCmColor& other) = default;

  // The packed value: method byte, then red, green, blue. Returns the host's status.
  Acad::ErrorStatus setColor(unsigned int rgbm) { return setRGBM(rgbm); }
  unsigned int color() const { return getRGBM(); }
  // ByLayer, ByBlock, Foreground and None replace the colour by that method with red, green and blue 0;
  // LayerOff adds the host's layer-off mark; every other method leaves the colour as it is. Always eOk.
  Acad::ErrorStatus setColorMethod(AcCmEntityColor::ColorMethod method);
};

class RvCmEntityColor : public AcCmEntityColor {
public:
  // Black as an RGB colour.
  RvCmEntityColor() { AcCmEntityColor::setColor(Adesk::UInt32(kByColor) << 24); }
  RvCmEntityColor(const RvCmEntityColor& other) = default;
  RvCmEntityColor(const AcCmEntityColor& other) : AcCmEntityColor(other) {}
  RvCmEntityColor(unsigned char red, unsigned char green, unsigned char blue) : AcCmEntityColor(red, green, blue) {}
  virtual ~RvCmEntityColor() = default;
  RvCmEntityColor& operator=(const RvCmEntityColor& other) = default;

  unsigned int color() const { return AcCmEntityColor::color(); }
  // The same rules as RvCmColor::setColorMethod. Always eOk.
  Acad::ErrorStatus setColorMethod(AcCmEntityColor::ColorMethod method);
  // Replaces an index colour 1-255 by its palette RGB (method ByColor); other colours stay. Always eOk.
  Acad::ErrorStatus setTrueColor();
  // The packed RGB value (method ByColor) of the palette colour `index`.
  unsigned int lookUpRGB(unsigned char index);
};

// A colour from a typed or listed text: the localized standard names, index numbers ("0" ByBlock,
// "256" ByLayer; "257" gives index 0), "r,g,b" texts and "book|colour" colour-book names. Any other text
// gives ByLayer.
RvCmColor rvbsColorFromString(const CString& text);
// "book|colour" for a colour-book colour, otherwise the host's display name of the colour.
CString rvbsColorToString(RvCmColor color);
// "ПоСлою" (-1), "ПоБлоку" (-2), "Обычный" (-3), otherwise the weight in millimetres: 25 gives "0.25 мм".
CString rvbsLineWeightToString(int lineWeight);
