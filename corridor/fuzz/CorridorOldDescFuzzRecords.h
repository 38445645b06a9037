#pragma once
// What the fuzz target of the older corridor surface descriptions and its damage test share: an older
// description (or an additional station set alone) read from drawing-record bytes, the filed fields
// compared, and what one taken must still do: copy itself whole and file itself again, reading back the
// same fields.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "RvCrAdditionalStationSet.h"
#include "RvDbCorridorSurfaceDesc.h"
#include "dbfiler.h"

namespace rvcrolddescfuzz {

template <class Record>
Acad::ErrorStatus readDrawingRecord(const uint8_t* data, size_t size, Record& record) {
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, nullptr);
  return record.dwgInFields(&filer);
}

inline bool sameStationSet(const RvCrAdditionalStationSet& a, const RvCrAdditionalStationSet& b) {
  if (a.stationStart() != b.stationStart() || a.stationEnd() != b.stationEnd() || a.curveStep() != b.curveStep() ||
      a.tangentStep() != b.tangentStep() || a.spiralStep() != b.spiralStep() ||
      a.verticalCurveStep() != b.verticalCurveStep() || a.name() != b.name() ||
      a.stations().length() != b.stations().length() ||
      a.stationDescriptions().length() != b.stationDescriptions().length())
    return false;
  for (int i = 0; i < RvCrAdditionalStationSet::kFlagCount; ++i)
    if (a.flag(i) != b.flag(i)) return false;
  for (int i = 0; i < a.stations().length(); ++i)
    if (a.stations()[i] != b.stations()[i] || a.stationDescriptions()[i] != b.stationDescriptions()[i]) return false;
  return true;
}

inline bool sameTexts(const AcArray<CString>& a, const AcArray<CString>& b) {
  if (a.length() != b.length()) return false;
  for (int i = 0; i < a.length(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

inline bool sameLine(const RvDbCorridorSurfaceDesc::SlopeLine& a, const RvDbCorridorSurfaceDesc::SlopeLine& b) {
  return a.directionType == b.directionType && a.calculateDirection == b.calculateDirection &&
         a.lineNumber == b.lineNumber;
}

// Every own field but the former owner, and the styled object's name and description; the owners are
// compared by the caller.
inline bool sameDescription(const RvDbCorridorSurfaceDesc& a, const RvDbCorridorSurfaceDesc& b) {
  if (a.name() != b.name() || a.description() != b.description() || a.codes().length() != b.codes().length() ||
      a.objectIds() != b.objectIds() || a.flagA() != b.flagA() || a.flagB() != b.flagB() ||
      a.styleId() != b.styleId() || a.boundaryType() != b.boundaryType() || a.alignmentId() != b.alignmentId() ||
      a.directionType() != b.directionType() || a.linkPriority() != b.linkPriority() ||
      a.useDifferentTypeLinks() != b.useDifferentTypeLinks() || a.isSlope() != b.isSlope() ||
      !sameTexts(a.minSlopeCodes(), b.minSlopeCodes()) || !sameTexts(a.maxSlopeCodes(), b.maxSlopeCodes()) ||
      !sameLine(a.minSlopeLine(), b.minSlopeLine()) || !sameLine(a.maxSlopeLine(), b.maxSlopeLine()) ||
      a.stationSets().length() != b.stationSets().length())
    return false;
  for (int i = 0; i < a.codes().length(); ++i) {
    const RvCrSelectedCode &x = a.codes()[i], &y = b.codes()[i];
    if (x.code() != y.code() || x.firstFlag() != y.firstFlag() || x.secondFlag() != y.secondFlag() ||
        x.codeType() != y.codeType())
      return false;
  }
  for (int g = 0; g < 3; ++g) {
    const auto &x = a.samplingGroup(g), &y = b.samplingGroup(g);
    if (x.mode != y.mode || x.step != y.step || x.count != y.count) return false;
  }
  for (int i = 0; i < a.stationSets().length(); ++i)
    if (!sameStationSet(a.stationSets()[i], b.stationSets()[i])) return false;
  return true;
}

inline void askStationSet(const RvCrAdditionalStationSet& set) {
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, nullptr);
  if (set.dwgOutFields(&out) != Acad::eOk) std::abort();
  RvCrAdditionalStationSet back;
  if (readDrawingRecord(out.data(), out.size(), back) != Acad::eOk || !sameStationSet(back, set)) std::abort();
  const RvCrAdditionalStationSet copy(set);
  if (!sameStationSet(copy, set)) std::abort();
}

// Filed again as the current version, a description reads back the same, with the owner it had; version
// 6 data keep no former owner.
inline void askDescription(const RvDbCorridorSurfaceDesc& desc) {
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, nullptr);
  if (desc.dwgOutFields(&out) != Acad::eOk) std::abort();
  RvDbCorridorSurfaceDesc back;
  if (readDrawingRecord(out.data(), out.size(), back) != Acad::eOk || !sameDescription(back, desc) ||
      back.ownerId() != desc.ownerId() || !back.formerOwnerId().isNull())
    std::abort();
  RvDbCorridorSurfaceDesc copy;
  copy = desc;
  if (!sameDescription(copy, desc) || copy.formerOwnerId() != desc.formerOwnerId()) std::abort();
  for (int g = -1; g < 4; ++g) (void)desc.samplingGroup(g);
  for (int i = 0; i < desc.stationSets().length(); ++i) askStationSet(desc.stationSets()[i]);
}

}  // namespace rvcrolddescfuzz
