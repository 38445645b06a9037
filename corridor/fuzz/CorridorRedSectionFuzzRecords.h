#pragma once
// What the fuzz target of design sections and its tests share: the design section class registered, a
// sample record with something in every filed field, a record read from drawing-record bytes, and what a
// record taken must still do: answer its queries, be copied and file itself again, reading back the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "CorridorAppliedAssemblyFuzzRecords.h"
#include "CorridorFuzzRecords.h"
#include "RvDbRedSection.h"
#include "RvPfObjectsApp.h"
#include "RvRsTarget.h"
#include "dbfiler.h"

namespace rvcrredfuzz {

// The modules below, the corridor classes and the design section (repeated calls do nothing).
inline bool registerRedSectionOnce() {
  static const bool registered = [] {
    rvcrfuzz::registerClassesOnce();
    rvProfileInitClasses();
    RvDbRedSection::rxInit();
    acrxBuildClassHierarchy();
    return true;
  }();
  return registered;
}

inline std::string drawingBytes(const RvDbRedSection& section, AcDbDatabase* db = nullptr) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  section.dwgOutFields(&filer);
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

// eOk and the record taken, or an error and the record as it was.
inline Acad::ErrorStatus readDrawing(const uint8_t* data, size_t size, RvDbRedSection& section,
                                     AcDbDatabase* db = nullptr) {
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
  return section.dwgInFields(&filer);
}

// A design section outside any drawing: two targets (an assembly-level offset target and a subassembly's
// surface target), the applied assembly's sample, the ids given and a placement with a turned normal.
inline void fillSample(RvDbRedSection& section, const AcDbObjectId& first, const AcDbObjectId& second) {
  AcArray<RvRsTarget*> targets;
  auto* offset = new RvRsTarget(u"Смещение", u"Ось трассы", RvRsTarget::kAssemblyOffsetTarget, u"O1");
  offset->addObjectId(first);
  targets.append(offset);
  auto* surface = new RvRsTarget(u"Поверхность", u"Земля", RvRsTarget::kSurfaceTarget, u"Surface");
  surface->setSubassemblyId(second);
  surface->setSurfaceNamesArray({RvTargetSurface{u"Рельеф", 1}});
  targets.append(surface);
  section.setTargets(targets, false);
  rvcrappliedasmfuzz::fillSample(section.appliedAssembly(), first, second);
  section.setSampleLineId(first);
  section.setProfileId(second);
  section.setCorridorStyleSet(first);
  section.setName(u"ПС 1");
}

[[noreturn]] inline void fail(const char* what) {
  std::fprintf(stderr, "design section: %s\n", what);
  std::abort();
}

inline void askRedSection(RvDbRedSection& section, AcDbDatabase* db = nullptr) {
  AcArray<CString> points, links, shapes;
  section.getCodes(points, links, shapes);
  AcGePoint2d leftTop, rightBottom;
  section.getBoundaries(leftTop, rightBottom);
  AcArray<RvRsTarget*> held;
  section.getTargets(held);
  AcArray<RvRsTarget*> copies = section.getTargets();
  if (copies.length() != held.length()) fail("its target copies differ in number");
  for (RvRsTarget* copy : copies) delete copy;
  RvDbRedSection copy(section);
  AcArray<RvRsTarget*> copied;
  copy.getTargets(copied);
  if (copied.length() != held.length() || copy.assemblyId() != section.assemblyId() ||
      copy.sampleLineId() != section.sampleLineId() || copy.profileId() != section.profileId() ||
      copy.originPoint() != section.originPoint() || copy.planeNormal() != section.planeNormal())
    fail("a copy differs");
  if (rvcrappliedasmfuzz::drawingBytes(copy.appliedAssembly(), db) !=
      rvcrappliedasmfuzz::drawingBytes(section.appliedAssembly(), db))
    fail("a copy's applied assembly files otherwise");
  const std::string bytes = drawingBytes(section, db);
  RvDbRedSection back;
  if (readDrawing(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), back, db) != Acad::eOk)
    fail("its drawing record does not read back");
  if (drawingBytes(back, db) != bytes) fail("its drawing record reads back otherwise");
  copy.removeAssemblyOffset(1);
  copy.removeSubassembly(AcDbObjectId());
}

}  // namespace rvcrredfuzz
