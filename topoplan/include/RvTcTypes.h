#pragma once
// Values the topoplan module's functions share: the no-value marker and its text, and the statuses the
// rule cache answers.
#include "acadstrc.h"

namespace RvTc {
// A missing number, and the text the formatters print for it.
inline constexpr double kNoValue = -1e20;
inline constexpr const char16_t* kNoValueText = u"?????";

// The rule cache has no record of the drawing asked for.
inline constexpr Acad::ErrorStatus kNoDrawingRecord = static_cast<Acad::ErrorStatus>(124);
// Both a rule and a linetype already have their links.
inline constexpr Acad::ErrorStatus kBothLinked = Acad::eDuplicateKey;

}  // namespace RvTc
