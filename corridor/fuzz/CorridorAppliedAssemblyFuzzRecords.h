#pragma once
// What the fuzz target of applied assemblies and its damage test share: a sample record, a record read
// from drawing-record bytes (with or without a version), records compared by what they file, and what a
// record taken must still do: answer its queries, switch modes, be copied and file itself again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "CorridorAppliedFuzzRecords.h"
#include "RvRsAppliedAssembly.h"
#include "RvRsAppliedSubassembly.h"
#include "dbfiler.h"

namespace rvcrappliedasmfuzz {

inline std::string drawingBytes(const RvRsAppliedAssembly& assembly, AcDbDatabase* db = nullptr) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  assembly.dwgOutFields(&filer);
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

// eOk and the record taken, or an error and the record as it was.
inline Acad::ErrorStatus readDrawing(const uint8_t* data, size_t size, RvRsAppliedAssembly& assembly, bool versioned,
                                     AcDbDatabase* db = nullptr) {
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
  return versioned ? assembly.dwgInFields(&filer) : assembly.dwgInFieldsNoVersion(&filer);
}

// Two applied subassemblies of the ids, shifts of two offsets, combined mode, station 125.5.
inline void fillSample(RvRsAppliedAssembly& assembly, const AcDbObjectId& firstId, const AcDbObjectId& secondId) {
  auto* first = new RvRsAppliedSubassembly;
  rvcrappliedfuzz::fillSample(*first);
  first->setBaseSubassemblyId(firstId);
  assembly.addAppliedSubassembly(first, 1);
  auto* second = new RvRsAppliedSubassembly;
  rvcrappliedfuzz::fillElements(*second);
  second->setBaseSubassemblyId(secondId);
  assembly.addAppliedSubassembly(second, 1);
  assembly.setAssemblyShiftOffsetElevation(1, AcGePoint2d(5.0, 0.25));
  assembly.setAssemblyShiftOffsetElevation(3, AcGePoint2d(-4.0, -0.5));
  assembly.setModeCalculated(0);
  assembly.setStation(125.5);
}

[[noreturn]] inline void fail(const char* what) {
  std::fprintf(stderr, "applied assembly: %s\n", what);
  std::abort();
}

inline void askAppliedAssembly(RvRsAppliedAssembly& assembly, AcDbDatabase* db = nullptr) {
  AcArray<RvRsCorridorPoint*> points;
  AcArray<RvRsCorridorLink*> links;
  AcArray<RvRsCorridorShape*> shapes;
  assembly.getPoints(points);
  assembly.getLinks(links);
  assembly.getShapes(shapes);
  AcArray<RvRsCorridorPoint*> coded;
  assembly.getPointsWithCodes({CString(u"ось")}, coded);
  (void)assembly.haveChangedParams();
  AcGePoint2d shift;
  (void)assembly.getAssemblyShiftOffsetElevation(1, shift);
  if (!links.isEmpty()) assembly.breakLink(links.first()->number(), 0.5);
  RvRsAppliedAssembly copy(assembly);
  copy.setModeCalculated(copy.isModeCalculated() != 0 ? 0 : 1);
  (void)drawingBytes(copy, db);
  const std::string bytes = drawingBytes(assembly, db);
  RvRsAppliedAssembly back;
  if (readDrawing(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), back, true, db) != Acad::eOk)
    fail("its drawing record does not read back");
  if (drawingBytes(back, db) != bytes) fail("its drawing record reads back otherwise");
}

}  // namespace rvcrappliedasmfuzz
