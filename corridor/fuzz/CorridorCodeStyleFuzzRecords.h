#pragma once
// What the code style record fuzz target and damage test share: the questions a code style set, a
// corridor label generator and the corridor settings taken from bytes must answer.
#include "CorridorFuzzRecords.h"
#include "RvDbCorridorCodeStyleSet.h"
#include "RvDbSettingsCorridor.h"
#include "RvRsCorridorGenerator.h"

namespace rvcrfuzz {

// Every entry the counts promise exists, selection and lookups answer, and the set files itself again.
inline void askCodeStyleSet(RvDbCorridorCodeStyleSet& set, AcDbDatabase* db) {
  for (int i = 0; i < set.pointsCount(); ++i)
    if (set.pointAt(i) == nullptr || set.pointAt(i)->ownerStyleSet() != &set) __builtin_trap();
  for (int i = 0; i < set.linksCount(); ++i)
    if (set.linkAt(i) == nullptr) __builtin_trap();
  for (int i = 0; i < set.shapesCount(); ++i)
    if (set.shapeAt(i) == nullptr) __builtin_trap();
  AcArray<CString> codes;
  if (set.pointsCount() > 0) codes.append(set.pointAt(0)->code());
  codes.append(u"A");
  if (set.selectPoint(codes) == nullptr || set.selectLink(codes) == nullptr || set.selectShape(codes) == nullptr)
    __builtin_trap();
  (void)set.pointsNext(u"A");
  RvDbCorridorCodeStyleSet copy(set);
  fileAgain(copy, db);
}

inline void askCorridorGenerator(RvRsCorridorGenerator& generator, AcDbDatabase* db) {
  (void)generator.generatorType();
  (void)generator.name();
  fileAgain(generator, db);
}

inline void askCorridorSettings(RvDbSettingsCorridor& settings, AcDbDatabase* db) {
  for (int kind = 0; kind < 16; ++kind) (void)settings.valueFormat(static_cast<RvSt::ValueType>(kind));
  (void)settings.subassemblyTooltipContent();
  (void)settings.layerName(RvCr::kObjectRedSection);
  fileAgain(settings, db);
}

}  // namespace rvcrfuzz
