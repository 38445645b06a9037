#pragma once
// What the section style fuzz target and damage tests ask of a style taken from bytes: every component
// its accessors address exists, the text settings answer, and the style files itself again.
#include "RvDbSectionStyleSection.h"
#include "SectionFuzzRecords.h"

namespace rvscfuzz {

inline void askSectionStyle(RvDbSectionStyleSection& style, AcDbDatabase* db) {
  for (RvRsDisplayStyle* component :
       {style.displayPoint(nullptr), style.displaySegment(nullptr), style.displayLineDown(nullptr),
        style.displayElevationFillLabel(nullptr), style.displayElevationCutLabel(nullptr),
        style.displayElevationLine(nullptr), style.displayVolumeFillArea(nullptr), style.displayVolumeCutArea(nullptr),
        style.displayVolumeFillLabel(nullptr), style.displayVolumeCutLabel(nullptr)})
    if (component == nullptr) __builtin_trap();
  if (style.displayHatchAreaFill(nullptr) == nullptr || style.displayHatchAreaCut(nullptr) == nullptr) __builtin_trap();
  style.workTextFormat();
  style.volumeTextHeight();
  fileAgain(style, db);
}

// The older styles: their lists complete, filed again.
template <class Style>
void askOlderStyle(Style& style, AcDbDatabase* db) {
  for (int i = 0; i < Style::kComponentCount; ++i)
    if (style.displayStyle2dAt(i) == nullptr || style.displayStyle3dAt(i) == nullptr) __builtin_trap();
  fileAgain(style, db);
}

}  // namespace rvscfuzz
