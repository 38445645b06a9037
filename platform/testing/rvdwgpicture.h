#pragma once
// Whether a drawing's picture holds numbers only: damage tests and the damage sweep judge a drawing
// read from a changed file by it (a place "nan" or a text "inf" is a value that was none).
#include <cctype>
#include <cmath>
#include <string>

#include "girecord.h"
#include "rvtext.h"

namespace rvdwg {

inline bool isNumberText(const std::string& text) {
  std::string lower;
  for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find("nan") == std::string::npos && lower.find("inf") == std::string::npos;
}

// Whether every place, size and text of the picture is a number (a text "inf" or "nan" is a value
// that was none).
inline bool pictureHoldsNumbers(const RvGiDisplayList& list) {
  auto finite = [](const AcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); };
  for (const RvGiPrimitive& p : list.primitives()) {
    for (const AcGePoint3d& point : p.points)
      if (!finite(point)) return false;
    if (!finite(p.center) || !finite(p.position) || !std::isfinite(p.radius) || !std::isfinite(p.height) ||
        !std::isfinite(p.sweepAngle))
      return false;
    if (p.kind == RvGiPrimitive::kText && !isNumberText(rv::toUtf8(p.text))) return false;
  }
  return true;
}

}  // namespace rvdwg
