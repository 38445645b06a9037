#pragma once
// What the fuzz target of the corridor data records and their tests share: a station interval (with its
// sampling settings and targets), its sampling settings alone, a surface description and a slope
// description, or a whole corridor data object, read from drawing-record bytes; their filed fields compared; and what a
// record taken must still do: answer every accessor by index (also outside the lists), copy itself and file itself
// again, reading back the same fields.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "CorridorFuzzRecords.h"
#include "CorridorSelectedCodeFuzzRecords.h"
#include "CorridorTargetFuzzRecords.h"
#include "RvDbCorridorData.h"
#include "RvRsCorridorInterval.h"
#include "RvRsCorridorIntervalSampleData.h"
#include "RvRsCorridorSlopeDescription.h"
#include "RvRsCorridorSurfaceDescription.h"
#include "RvRsTarget.h"
#include "dbfiler.h"

namespace rvcrdatafuzz {

// eOk and the record taken, or an error and the record as it was.
template <class Record>
Acad::ErrorStatus readDrawingRecord(const uint8_t* data, size_t size, Record& record, AcDbDatabase* db = nullptr) {
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
  return record.dwgInFields(&filer);
}

inline bool sameSampleData(const RvRsCorridorIntervalSampleData& a, const RvRsCorridorIntervalSampleData& b) {
  if (a.curveStep() != b.curveStep() || a.tangentStep() != b.tangentStep() || a.spiralStep() != b.spiralStep() ||
      a.vericalCurveStep() != b.vericalCurveStep() || a.usePlanGeomPoints() != b.usePlanGeomPoints() ||
      a.useProfileGeomPoints() != b.useProfileGeomPoints() || a.usePVIPoints() != b.usePVIPoints() ||
      a.useHorisontalTargetGeomPoints() != b.useHorisontalTargetGeomPoints() ||
      a.useVerticalTargetGeomPoints() != b.useVerticalTargetGeomPoints() || a.interpolate() != b.interpolate() ||
      a.additionalStaionCount() != b.additionalStaionCount())
    return false;
  for (int i = 0; i < a.additionalStaionCount(); ++i) {
    if (a.additionalStation(i) != b.additionalStation(i) ||
        a.additionalStationDesctription(i) != b.additionalStationDesctription(i))
      return false;
  }
  return true;
}

inline bool sameInterval(const RvRsCorridorInterval& a, const RvRsCorridorInterval& b) {
  if (a.number() != b.number() || a.name() != b.name() || a.stationStart() != b.stationStart() ||
      a.stationEnd() != b.stationEnd() || a.isTransition() != b.isTransition() || a.assemblyId() != b.assemblyId() ||
      a.targets().length() != b.targets().length() || !sameSampleData(a.intervalSampleData(), b.intervalSampleData()))
    return false;
  for (int i = 0; i < a.targets().length(); ++i) {
    if (!rvcrtargetfuzz::sameFiledTarget(*a.targets()[i], *b.targets()[i])) return false;
  }
  return true;
}

// The interval numbers and flags of a description, equal in both.
template <class Description>
bool sameIntervalList(const Description& a, const Description& b) {
  if (a.intervalCount() != b.intervalCount()) return false;
  for (int i = 0; i < a.intervalCount(); ++i) {
    if (a.intervalNumberAt(i) != b.intervalNumberAt(i) || a.useImplicitStationsAt(i) != b.useImplicitStationsAt(i))
      return false;
  }
  return true;
}

inline bool sameSurface(const RvRsCorridorSurfaceDescription& a, const RvRsCorridorSurfaceDescription& b) {
  if (a.name() != b.name() || a.description() != b.description() || !sameIntervalList(a, b) ||
      a.numCodes() != b.numCodes() || a.drawBreaklines() != b.drawBreaklines() || a.styleId() != b.styleId() ||
      a.autoUpdate() != b.autoUpdate() || a.boundaryType() != b.boundaryType() ||
      a.directionType() != b.directionType() || a.priorityLink() != b.priorityLink() ||
      a.useDifferentTypeLinks() != b.useDifferentTypeLinks())
    return false;
  for (int i = 0; i < a.numCodes(); ++i) {
    if (!rvcrcodefuzz::sameFiledCode(*a.getCodeAt(i), *b.getCodeAt(i))) return false;
  }
  return true;
}

inline bool sameSlopeCodes(const RvRsCorridorSlopeDescription& a, const RvRsCorridorSlopeDescription& b) {
  if (a.numSlopeCodesMin() != b.numSlopeCodesMin() || a.numSlopeCodesMax() != b.numSlopeCodesMax()) return false;
  for (int i = 0; i < a.numSlopeCodesMin(); ++i) {
    if (a.slopeCodeMinAt(i) != b.slopeCodeMinAt(i)) return false;
  }
  for (int i = 0; i < a.numSlopeCodesMax(); ++i) {
    if (a.slopeCodeMaxAt(i) != b.slopeCodeMaxAt(i)) return false;
  }
  return true;
}

inline bool sameSlope(const RvRsCorridorSlopeDescription& a, const RvRsCorridorSlopeDescription& b) {
  return a.name() == b.name() && a.description() == b.description() && sameIntervalList(a, b) &&
         a.directionType() == b.directionType() && a.priorityLink() == b.priorityLink() && a.styleId() == b.styleId() &&
         a.autoUpdate() == b.autoUpdate() && sameSlopeCodes(a, b) &&
         a.slopeDirectionTypeMin() == b.slopeDirectionTypeMin() &&
         a.slopeCalculateDirectionMin() == b.slopeCalculateDirectionMin() &&
         a.slopeLineNumberMin() == b.slopeLineNumberMin() && a.slopeDirectionTypeMax() == b.slopeDirectionTypeMax() &&
         a.slopeCalculateDirectionMax() == b.slopeCalculateDirectionMax() &&
         a.slopeLineNumberMax() == b.slopeLineNumberMax();
}

// Files the record again and reads it into a fresh one, which must equal it.
template <class Record, class Same>
void fileAgainAndCompare(const Record& record, Record&& fresh, Same&& same, AcDbDatabase* db) {
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  if (record.dwgOutFields(&out) != Acad::eOk) std::abort();
  if (readDrawingRecord(out.data(), out.size(), fresh, db) != Acad::eOk || !same(fresh, record)) std::abort();
}

inline void askSampleData(const RvRsCorridorIntervalSampleData& data, AcDbDatabase* db = nullptr) {
  fileAgainAndCompare(data, RvRsCorridorIntervalSampleData(), sameSampleData, db);
  const RvRsCorridorIntervalSampleData copy(data);
  if (!sameSampleData(copy, data)) std::abort();
  for (int i = -1; i <= data.additionalStaionCount(); ++i) {
    (void)data.additionalStation(i);
    (void)data.additionalStationDesctription(i);
  }
}

inline void askInterval(const RvRsCorridorInterval& interval, AcDbDatabase* db = nullptr) {
  fileAgainAndCompare(interval, RvRsCorridorInterval(), sameInterval, db);
  const RvRsCorridorInterval copy(interval);
  if (!sameInterval(copy, interval) || copy.intervalSampleData().parentInterval() != &copy) std::abort();
  RvRsCorridorInterval trimmed(copy);
  trimmed.intervalSampleData().removeOutsideAdditionalStations();
  askSampleData(interval.intervalSampleData(), db);
}

template <class Description>
void askIntervalList(const Description& description) {
  for (int i = -1; i <= description.intervalCount(); ++i) {
    (void)description.useImplicitStationsAtNumber(description.intervalNumberAt(i));
    (void)description.useImplicitStationsAt(i);
    (void)description.isIntervalExists(description.intervalNumberAt(i));
  }
}

inline void askSurface(const RvRsCorridorSurfaceDescription& description, AcDbDatabase* db = nullptr) {
  fileAgainAndCompare(description, RvRsCorridorSurfaceDescription(), sameSurface, db);
  askIntervalList(description);
  RvRsCorridorSurfaceDescription copy(description);
  if (!sameSurface(copy, description)) std::abort();
  if (description.getCodeAt(description.numCodes()) != nullptr || description.getCodeAt(-1) != nullptr) std::abort();
  for (int i = copy.intervalCount(); i >= 0; --i) copy.removeIntervalAt(i);
  copy.removeCodeAt(0);
}

inline void askSlope(const RvRsCorridorSlopeDescription& description, AcDbDatabase* db = nullptr) {
  fileAgainAndCompare(description, RvRsCorridorSlopeDescription(), sameSlope, db);
  askIntervalList(description);
  RvRsCorridorSlopeDescription copy(description);
  if (!sameSlope(copy, description)) std::abort();
  (void)description.slopeCodeMinAt(-1);
  (void)description.slopeCodeMaxAt(description.numSlopeCodesMax());
  for (int i = copy.intervalCount(); i >= 0; --i) copy.removeIntervalAt(i);
}

inline bool registerCorridorDataOnce() {
  static const bool registered = [] {
    rvcrfuzz::registerClassesOnce();
    RvDbCorridorData::rxInit();
    acrxBuildClassHierarchy();
    return true;
  }();
  return registered;
}

// Every entry answers as a record taken would, the indexes outside the lists give nothing, and the object
// files itself again.
inline void askCorridorData(const RvDbCorridorData& data) {
  for (int i = 0; i < data.intervalCount(); ++i) askInterval(*data.intervalAt(i));
  for (int i = 0; i < data.surfaceDescriptionsCount(); ++i) askSurface(*data.surfaceDescriptionAt(i));
  for (int i = 0; i < data.slopeDescriptionsCount(); ++i) askSlope(*data.slopeDescriptionAt(i));
  if (data.intervalAt(data.intervalCount()) != nullptr || data.surfaceDescriptionAt(-1) != nullptr ||
      data.slopeDescriptionAt(data.slopeDescriptionsCount()) != nullptr)
    std::abort();
  for (int i = 0; i < data.intervalCount(); ++i) {
    if (data.intervalByNumber(static_cast<int>(data.intervalAt(i)->number())) == nullptr) std::abort();
  }
  (void)data.implicitStations(AcArray<int>{0, 1, 2});
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, nullptr);
  if (data.dwgOutFields(&out) != Acad::eOk) std::abort();
  RvDbCorridorData back;
  if (readDrawingRecord(out.data(), out.size(), back) != Acad::eOk || back.intervalCount() != data.intervalCount())
    std::abort();
}

}  // namespace rvcrdatafuzz
