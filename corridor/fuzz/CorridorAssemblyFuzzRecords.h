#pragma once
// What the fuzz target of assemblies and subassemblies and their tests share: records filed to archive
// bytes and loaded back, hand-built group archives, sample records, and what a record taken from bytes
// must still do: answer its queries, be copied and file itself again both ways, reading back the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "CorridorArchiveFuzz.h"
#include "RvDbAssembly.h"
#include "RvDbSubassembly.h"
#include "RvRsAssemblyOffset.h"
#include "RvRsTarget.h"
#include "dbfiler.h"

namespace rvcrasmfuzz {

using rvcrarchivefuzz::archiveOf;
using rvcrarchivefuzz::loadArchive;

// A group archive built by hand: version, name, offset number, count (the values' number unless given)
// and the 32-bit values.
inline std::string groupArchive(Adesk::Int32 version, const CString& name, Adesk::Int32 offsetNumber,
                                std::initializer_list<Adesk::Int32> values, Adesk::Int32 count = -2) {
  CMemFile file;
  {
    CArchive archive(&file, CArchive::store);
    archive << version << name << offsetNumber << (count == -2 ? static_cast<Adesk::Int32>(values.size()) : count);
    for (Adesk::Int32 value : values) archive << value;
    archive.Close();
  }
  return rvcrarchivefuzz::memFileBytes(file);
}

template <class Record>
std::string drawingBytes(const Record& record, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  record.dwgOutFields(&filer);
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

template <class Record>
Acad::ErrorStatus readDrawing(const uint8_t* data, size_t size, Record& record, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
  return record.dwgInFields(&filer);
}

// An assembly outside any drawing: offsets 0, 1 at (-3, 0.5) and 2 at (2, 0.1), groups on the first two.
inline void fillAssembly(RvDbAssembly& assembly) {
  assembly.setName(u"Дорога");
  assembly.setDescription(u"Две полосы");
  assembly.setPosition(AcGePoint2d(100, 50));
  assembly.appendAssemblyOffset(AcGePoint2d(-3, 0.5));
  assembly.appendAssemblyOffset(AcGePoint2d(2, 0.1));
  auto* group = new RvRsAssemblyGroup;
  group->setName(u"Группа 1");
  assembly.offsetAt(0)->addGroup(group);
  auto* second = new RvRsAssemblyGroup;
  second->setName(u"Группа 1");
  second->setAssembyOffsetNumber(1);
  assembly.offsetAt(1)->addGroup(second);
  assembly.offsetAt(1)->setRedifined(true);
}

// A subassembly outside any drawing with something in every filed field.
inline void fillSubassembly(RvDbSubassembly& sub) {
  sub.setSubassemblyBaseClassName(u"Lane");
  sub.setName(u"Полоса 1");
  sub.setDescription(u"Правая");
  sub.setPosition(AcGePoint2d(97.25, 50.4));
  RvDbSubassembly::BasePointLink link;
  link.offsetNumber = 1;
  link.pointNumber = 2;
  link.shift = AcGePoint2d(0.25, -0.1);
  sub.setBasePointLink(link);
  RvRsParamValue width;
  width.setKey(u"Width");
  width.setValueDouble(3.75);
  sub.setInputParamValue(width);
  sub.appliedSubassembly()->addPoint(97.25, 50.4, 1, {CString(u"Ось")});
  sub.appliedSubassembly()->addPoint(101.0, 50.325, 2, {CString(u"Кромка")});
  sub.appliedSubassembly()->addLink(1, 2, 1, {CString(u"Верх")});
}

// A record taken that does not behave: says what and stops.
[[noreturn]] inline void fail(const char* what) {
  std::fprintf(stderr, "assembly records: %s\n", what);
  std::abort();
}

template <class Record>
void fileBothWays(Record& record, AcDbDatabase* db) {
  const std::string bytes = drawingBytes(record, db);
  Record back;
  if (readDrawing(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), back, db) != Acad::eOk)
    fail("its drawing record does not read back");
  if (drawingBytes(back, db) != bytes) fail("its drawing record reads back otherwise");
  Record archived, again;
  if (loadArchive(archiveOf(record), archived) != 1 || loadArchive(archiveOf(archived), again) != 1)
    fail("its archive does not read back");
  if (archiveOf(again) != archiveOf(archived)) fail("its archive reads back otherwise");
}

inline void askAssembly(RvDbAssembly& assembly, AcDbDatabase* db) {
  for (int i = 0; i < assembly.offsetsCount(); ++i) {
    const RvRsAssemblyOffset* offset = assembly.offsetAt(i);
    (void)assembly.assemblyOffsetPosition(offset->assemblyOffsetNumber());
    for (int g = 0; g < offset->numGroups(); ++g) (void)offset->groupAt(g)->numSubassemblies();
  }
  (void)assembly.numberOfClosestAssemblyOffsetTo(AcGePoint2d(1, 1));
  AcDbObjectIdArray ids;
  assembly.getAllSubassemblies(ids);
  AcArray<RvRsTarget*> targets;
  assembly.getAllTargets(targets, nullptr);
  for (RvRsTarget* target : targets) delete target;
  AcDbExtents extents;
  (void)assembly.getGeomExtents(extents);
  RvDbAssembly copy(assembly);
  (void)drawingBytes(copy, db);
  fileBothWays(assembly, db);
}

inline void askSubassembly(RvDbSubassembly& sub, AcDbDatabase* db) {
  (void)sub.pointByNumber(1);
  (void)sub.point2dByNumber(2);
  (void)sub.numberOfClosestPointTo(AcGePoint2d(0, 0));
  AcArray<CString> points, links, shapes;
  sub.getCodes(points, links, shapes, 1);
  AcDbExtents extents;
  (void)sub.getGeomExtents(extents);
  RvDbSubassembly copy(sub);
  (void)drawingBytes(copy, db);
  fileBothWays(sub, db);
}

}  // namespace rvcrasmfuzz
