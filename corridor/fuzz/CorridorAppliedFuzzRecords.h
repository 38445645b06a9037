#pragma once
// What the fuzz target of applied subassemblies and its damage test share: a sample record, a record read
// from drawing-record or archive bytes, records compared by what they file, and what a record taken must
// still do: answer its look-ups, be copied and file itself again both ways, reading back the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "CorridorArchiveFuzz.h"
#include "RvRsAppliedSubassembly.h"
#include "RvRsCorridorLink.h"
#include "RvRsCorridorPoint.h"
#include "RvRsCorridorShape.h"
#include "RvRsParamValue.h"
#include "afxarchive.h"
#include "afxfile.h"
#include "dbfiler.h"

namespace rvcrappliedfuzz {

using rvcrarchivefuzz::memFileBytes;

inline std::string archiveBytes(RvRsAppliedSubassembly& applied) { return rvcrarchivefuzz::archiveOf(applied); }

inline std::string drawingBytes(const RvRsAppliedSubassembly& applied, AcDbDatabase* db = nullptr) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  applied.dwgOutFields(&filer);
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

// eOk and the record taken, or an error and the record as it was.
inline Acad::ErrorStatus readDrawing(const uint8_t* data, size_t size, RvRsAppliedSubassembly& applied,
                                     AcDbDatabase* db = nullptr) {
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
  return applied.dwgInFields(&filer);
}

// 1 when read whole, 0 when refused, -1 when the archive ran out or was damaged.
inline int readArchive(const std::string& bytes, RvRsAppliedSubassembly& applied) {
  return rvcrarchivefuzz::loadArchive(bytes, applied);
}

// Every field the drawing record files, compared by filing both (maps file in key order).
inline bool sameFiled(const RvRsAppliedSubassembly& a, const RvRsAppliedSubassembly& b, AcDbDatabase* db = nullptr) {
  return drawingBytes(a, db) == drawingBytes(b, db);
}

inline bool sameArchived(RvRsAppliedSubassembly& a, RvRsAppliedSubassembly& b) {
  return archiveBytes(a) == archiveBytes(b);
}

inline RvRsParamValue* sampleValue(const char16_t* key, double number, bool flag, int integer, const char16_t* text,
                                   bool redefined = true) {
  auto* value = new RvRsParamValue;
  value->setKey(key);
  value->setValueDouble(number);
  value->setValueBoolean(flag);
  value->setValueInteger(integer);
  value->setValueString(text);
  value->setRedifined(redefined);
  return value;
}

// Points 1, 2 and 10000, a link 1-2 and a shape through all three.
inline void fillElements(RvRsAppliedSubassembly& applied) {
  applied.addPoint(0.0, 0.0, 1, {CString(u"Ось")});
  applied.addPoint(3.5, -0.07, 2, {CString(u"Кромка"), CString(u"Верх")});
  applied.addPoint(3.5, -0.5, 10000, {});
  applied.addLink(1, 2, 1, {CString(u"Покрытие")});
  applied.addShape({1, 2, 10000}, {CString(u"Слой")});
}

// Something in every field the drawing record files; archives never keep the redefined flags.
inline void fillSample(RvRsAppliedSubassembly& applied, bool redefined = true) {
  fillElements(applied);
  applied.addParamChanged(sampleValue(u"Width", 3.75, true, -2, u"Полоса", redefined), 0);
  applied.addParamChanged(sampleValue(u"side", 0.0, true, 0, u"", redefined), 0);
  RvRsAppliedSubassembly::ParamMap outputs;
  outputs[u"Depth"] = sampleValue(u"Depth", 0.45, false, 1, u"");
  applied.setParamsOutput(outputs);
  applied.setPointCodes(2, {CString(u"Край")});
  applied.setLinkCodes(1, {CString(u"Верх"), CString(u"Асфальт")});
  applied.setShapeCodes(0, {CString(u"Основание")});
  applied.addParamGripPoints(sampleValue(u"Grip", 1.25, false, 3, u"Ручка", redefined), 0);
  applied.setChangedTargetDescription(u"Кромка", u"Левая кромка");
}

// A record taken that does not behave: says what and stops.
[[noreturn]] inline void fail(const char* what) {
  std::fprintf(stderr, "applied subassembly: %s\n", what);
  std::abort();
}

inline void askApplied(RvRsAppliedSubassembly& applied, AcDbDatabase* db = nullptr) {
  (void)applied.pointByNumber(1);
  (void)applied.pointByNumber(RvRsAppliedSubassembly::kFallbackPointNumber);
  (void)applied.linkByNumber(1);
  RvCr::SubassemblyElementType type = RvCr::kElementPoint;
  CString codes;
  double distance = 0.0;
  applied.getInformationOfClosestElementTo(AcGePoint2d(1.0, -0.5), type, codes, distance);
  AcArray<AcGePoint2d> points;
  (void)applied.geomExtents(points);
  (void)applied.direction();
  for (const RvRsCorridorShape* shape : applied.shapes()) (void)shape->area();
  RvRsAppliedSubassembly copy(applied);
  (void)drawingBytes(copy, db);
  const std::string bytes = drawingBytes(applied, db);
  RvRsAppliedSubassembly back;
  if (readDrawing(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), back, db) != Acad::eOk)
    fail("its drawing record does not read back");
  if (!sameFiled(back, applied, db)) fail("its drawing record reads back otherwise");
  // An archive keeps no redefined flags: read once, it reads back the same.
  RvRsAppliedSubassembly archived, again;
  if (readArchive(archiveBytes(applied), archived) != 1 || readArchive(archiveBytes(archived), again) != 1)
    fail("its archive does not read back");
  if (!sameArchived(again, archived)) fail("its archive reads back otherwise");
}

}  // namespace rvcrappliedfuzz
