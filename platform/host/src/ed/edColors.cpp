// The display colours of the drawing windows, kept for the process.
#include "aced.h"

namespace {

constexpr Adesk::UInt32 kRvDisplayBlack = 0x000000;
constexpr Adesk::UInt32 kRvDisplayWhite = 0xFFFFFF;

AcColorSettings& rvDisplayColors() {
  static AcColorSettings colors{kRvDisplayBlack, kRvDisplayWhite, kRvDisplayWhite, kRvDisplayBlack};
  return colors;
}

}  // namespace

bool acedGetCurrentColors(AcColorSettings* pColorSettings) {
  if (pColorSettings == nullptr) return false;
  *pColorSettings = rvDisplayColors();
  return true;
}

bool acedSetCurrentColors(AcColorSettings* pColorSettings) {
  if (pColorSettings == nullptr) return false;
  rvDisplayColors() = *pColorSettings;
  return true;
}
