#pragma once
// Values the topoplan module's functions share: the no-value marker and its text, the statuses the rule
// cache answers, and the value kinds of the drawing-wide value objects the formatters use.
#include "acadstrc.h"

namespace RvTc {
// A missing number, and the text the formatters print for it.
inline constexpr double kNoValue = -1e20;
inline constexpr const char16_t* kNoValueText = u"?????";

// The rule cache has no record of the drawing asked for.
inline constexpr Acad::ErrorStatus kNoDrawingRecord = static_cast<Acad::ErrorStatus>(124);
// Both a rule and a linetype already have their links.
inline constexpr Acad::ErrorStatus kBothLinked = Acad::eDuplicateKey;

// Kinds of the drawing-wide value objects (rvstSettingsValue).
enum ValueKind : int {
  kValueInteger = 0,
  kValueDouble = 2,
  kValueDistance = 3,
  kValueCoordinate = 4,
  kValueElevation = 5,
  kValueAngle = 6,
  kValueDirection = 7,
  kValueArea = 8,
  kValueVolume = 9,
  kValueGrade = 10,
  kValueStation = 11,
  kValuePaper = 12,
};
}  // namespace RvTc
