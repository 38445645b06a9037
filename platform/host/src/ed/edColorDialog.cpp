// The colour dialog of the stand-in editor: answered from the input queue.
#include "accmnames.h"
#include "aced.h"
#include "edInternal.h"

namespace rvedcolor {

// A colour from the answer text, as the dialog's colour field reads it.
bool colorFromAnswer(const std::u16string& text, AcCmColor& color) {
  if (accmGetColorFromACIName(color, text.c_str())) return true;
  if (accmGetColorFromRGBName(color, text.c_str())) return true;
  const size_t bar = text.find(u'|');
  if (bar == std::u16string::npos) return false;
  return accmGetColorFromColorBookName(color, text.substr(0, bar).c_str(), text.substr(bar + 1).c_str());
}

}  // namespace rvedcolor

bool acedSetColorDialogTrueColor(AcCmColor& color, bool allowMetaColor, const AcCmColor&, int) {
  RvEdInputItem item;
  if (!rved::nextItem(item) || item.kind != RvEdInputItem::kText || item.text.empty()) return false;
  AcCmColor chosen;
  if (!rvedcolor::colorFromAnswer(item.text, chosen)) return false;
  if (!allowMetaColor && (chosen.isByLayer() || chosen.isByBlock())) return false;
  color = chosen;
  return true;
}
