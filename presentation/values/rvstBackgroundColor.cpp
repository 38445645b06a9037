// The colour behind what is drawn: white on paper, else the drawing window's background of the space
// the drawing shows.
#include "aced.h"
#include "acedads.h"
#include "acgi.h"
#include "adscodes.h"
#include "dbcolor.h"
#include "rvstDraw.h"

namespace {

// Whether the host shows model space (TILEMODE 1, also when there is no drawing to ask).
bool rvstShowsModelSpace() {
  resbuf value{};
  if (acedGetVar(u"TILEMODE", &value) != RTNORM || value.restype != RTSHORT) return true;
  return value.resval.rint != 0;
}

AcCmColor rvstColorOfWindowValue(Adesk::UInt32 value) {
  AcCmColor color;
  color.setRGB(Adesk::UInt8(value & 0xFF), Adesk::UInt8((value >> 8) & 0xFF), Adesk::UInt8((value >> 16) & 0xFF));
  return color;
}

}  // namespace

AcCmColor rvstBackgroundColor(AcGiWorldDraw* worldDraw) {
  constexpr Adesk::UInt32 kPaperWhite = 0xFFFFFF;
  if (worldDraw != nullptr && worldDraw->context() != nullptr && worldDraw->context()->isPlotGeneration())
    return rvstColorOfWindowValue(kPaperWhite);
  AcColorSettings colors{};
  if (!acedGetCurrentColors(&colors)) return rvstColorOfWindowValue(kPaperWhite);
  return rvstColorOfWindowValue(rvstShowsModelSpace() ? colors.dwGfxModelBkColor : colors.dwGfxLayoutBkColor);
}
