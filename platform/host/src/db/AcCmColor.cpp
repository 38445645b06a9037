#include "dbcolor.h"

#include <cmath>
#include <cstdlib>

void AcCmEntityColor::setColorMethod(ColorMethod method) {
  switch (method) {
    case kByLayer: mValue = (Adesk::UInt32(kByLayer) << 24) | 256u; break;
    case kByBlock: mValue = (Adesk::UInt32(kByBlock) << 24); break;
    case kForeground: mValue = (Adesk::UInt32(kForeground) << 24) | 7u; break;
    case kNone: mValue = (Adesk::UInt32(kNone) << 24) | 257u; break;
    default: mValue = (Adesk::UInt32(method) << 24) | (mValue & 0xFFFFFFu); break;
  }
}

bool AcCmEntityColor::isByLayer() const {
  return colorMethod() == kByLayer || (colorMethod() == kByACI && (mValue & 0xFFFF) == 256);
}
bool AcCmEntityColor::isByBlock() const {
  return colorMethod() == kByBlock || (colorMethod() == kByACI && (mValue & 0xFFFF) == 0);
}
bool AcCmEntityColor::isForeground() const { return colorMethod() == kForeground; }

Adesk::UInt16 AcCmEntityColor::colorIndex() const {
  switch (colorMethod()) {
    case kByLayer: return 256;
    case kByBlock: return 0;
    case kByACI:
    case kForeground:
    case kNone: return Adesk::UInt16(mValue & 0xFFFF);
    default: return 0;
  }
}

// Index 0 and 256 become ByBlock and ByLayer; 257 none; others an index colour.
void AcCmEntityColor::setColorIndex(Adesk::UInt16 index) {
  if (index == 256) setColorMethod(kByLayer);
  else if (index == 0) setColorMethod(kByBlock);
  else if (index == 257) setColorMethod(kNone);
  else mValue = (Adesk::UInt32(kByACI) << 24) | index;
}

void AcCmEntityColor::setRGB(Adesk::UInt8 r, Adesk::UInt8 g, Adesk::UInt8 b) {
  mValue = (Adesk::UInt32(kByColor) << 24) | (Adesk::UInt32(r) << 16) | (Adesk::UInt32(g) << 8) | b;
}

Adesk::UInt8 AcCmEntityColor::red() const {
  return isByColor() ? Adesk::UInt8(mValue >> 16) : Adesk::UInt8(lookUpRGB(Adesk::UInt8(colorIndex())) >> 16);
}
Adesk::UInt8 AcCmEntityColor::green() const {
  return isByColor() ? Adesk::UInt8(mValue >> 8) : Adesk::UInt8(lookUpRGB(Adesk::UInt8(colorIndex())) >> 8);
}
Adesk::UInt8 AcCmEntityColor::blue() const {
  return isByColor() ? Adesk::UInt8(mValue) : Adesk::UInt8(lookUpRGB(Adesk::UInt8(colorIndex())));
}

// The first nine standard colours exactly, greys 250-255, and the hue wheel of 10-249 (24 hues of
// 10 shades each: full, pale, dark ... as the host's palette arranges them).
Adesk::UInt32 AcCmEntityColor::lookUpRGB(Adesk::UInt8 i) {
  static const Adesk::UInt32 kFirst[10] = {0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                           0x0000FF, 0xFF00FF, 0xFFFFFF, 0x808080, 0xC0C0C0};
  if (i < 10) return kFirst[i];
  if (i >= 250) {
    static const Adesk::UInt8 kGrey[6] = {0x33, 0x5B, 0x84, 0xAD, 0xD6, 0xFF};
    Adesk::UInt32 g = kGrey[i - 250];
    return (g << 16) | (g << 8) | g;
  }
  int hue = (i - 10) / 10, shade = (i - 10) % 10;
  double h = hue * 15.0;  // degrees
  static const double kValue[5] = {1.0, 0.8, 0.6, 0.5, 0.3};
  double v = kValue[shade / 2], s = (shade % 2) ? 0.5 : 1.0;
  double c = v * s, x = c * (1 - std::abs(std::fmod(h / 60.0, 2.0) - 1)), m = v - c;
  double r = 0, g = 0, b = 0;
  if (h < 60) r = c, g = x;
  else if (h < 120) r = x, g = c;
  else if (h < 180) g = c, b = x;
  else if (h < 240) g = x, b = c;
  else if (h < 300) r = x, b = c;
  else r = c, b = x;
  // The palette's components are truncated, not rounded: 11 is 255,127,127 and 17 is 127,63,63.
  auto byte = [&](double t) { return Adesk::UInt32((t + m) * 255.0 + 1e-9); };
  return (byte(r) << 16) | (byte(g) << 8) | byte(b);
}
