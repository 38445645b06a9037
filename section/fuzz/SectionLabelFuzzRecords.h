#pragma once
// What the section label fuzz target and damage tests ask of a section view label or a sample-line
// style taken from bytes: its fields answer, every component its accessors address exists, and it
// files itself again.
#include "RvDbSampleLineStyle.h"
#include "RvDbSectionViewLabel.h"
#include "SectionFuzzRecords.h"

namespace rvscfuzz {

inline void askSectionViewLabel(RvDbSectionViewLabel& label, AcDbDatabase* db) {
  label.type();
  label.sectionName1();
  label.sectionName2();
  label.middleOE();
  label.labelTypeString();
  fileAgain(label, db);
}

inline void askSampleLineStyle(RvDbSampleLineStyle& style, AcDbDatabase* db) {
  for (RvRsDisplayStyle* component : {style.displayLine(nullptr), style.displayVertex(nullptr),
                                      style.displayPosition(nullptr), style.displayPoint(nullptr)})
    if (component == nullptr) __builtin_trap();
  for (int i = 0; i < RvDbSampleLineStyle::kComponentCount; ++i)
    if (style.displayStyle2dAt(i) == nullptr || style.displayStyle3dAt(i) == nullptr) __builtin_trap();
  style.gripExtension();
  fileAgain(style, db);
}

}  // namespace rvscfuzz
