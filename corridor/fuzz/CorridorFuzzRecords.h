#pragma once
// What the corridor module's record fuzz targets and damage tests share: the classes registered once
// (the modules below and the corridor styles), a record read from bytes and asked, a record filed again,
// and the questions a style or element taken from bytes must answer.
#include <cstddef>
#include <cstdint>

#include "RvAgObjectsApp.h"
#include "RvDbAssembly.h"
#include "RvDbCorridorAssemblyStyle.h"
#include "RvDbCorridorCodeStyleSet.h"
#include "RvDbCorridorLinkStyle.h"
#include "RvDbCorridorPointStyle.h"
#include "RvDbCorridorShapeStyle.h"
#include "RvDbCorridorSlopeStyle.h"
#include "RvDbCorridorSurfaceDescStyle.h"
#include "RvDbSettingsCorridor.h"
#include "RvDbSubassembly.h"
#include "RvNtRegistration.h"
#include "RvPresentationApp.h"
#include "RvScRegistration.h"
#include "dbfiler.h"
#include "rxclass.h"

namespace rvcrfuzz {

inline void registerCorridorStyles() {
  RvDbCorridorAssemblyStyle::rxInit();
  RvDbCorridorPointStyle::rxInit();
  RvDbCorridorLinkStyle::rxInit();
  RvDbCorridorShapeStyle::rxInit();
  RvDbCorridorSlopeStyle::rxInit();
  RvDbCorridorSurfaceDescStyle::rxInit();
  RvDbCorridorCodeStyleSet::rxInit();
  RvDbSettingsCorridor::rxInit();
  acrxBuildClassHierarchy();
}

inline bool registerClassesOnce() {
  static const bool registered = [] {
    rvPresentationInitClasses();
    rvAlignmentInitClasses();
    rvPipingInitClasses();
    rvSectionInitClasses();
    registerCorridorStyles();
    RvDbSubassembly::rxInit();
    RvDbAssembly::rxInit();
    acrxBuildClassHierarchy();
    return true;
  }();
  return registered;
}

template <class Record>
void fileAgain(const Record& record, AcDbDatabase* db) {
  AcDbBinaryDwgFiler again(AcDb::kFileFiler, db);
  record.dwgOutFields(&again);
}

// A record of the kind read from the bytes and, when its reader takes them, asked.
template <class Record, class Ask>
void tryRecord(const uint8_t* body, size_t length, AcDbDatabase* db, Ask&& ask) {
  AcDbBinaryDwgFiler filer(body, length, AcDb::kFileFiler, db);
  Record record;
  if (record.dwgInFields(&filer) == Acad::eOk) ask(record);
}

// Every component the accessors of a style address exists.
inline void askComponents(const RvDbObjectStyle& style, int count2d, int count3d, int hatches2d, int hatches3d) {
  for (int i = 0; i < count2d; ++i)
    if (style.displayStyle2dAt(i) == nullptr) __builtin_trap();
  for (int i = 0; i < count3d; ++i)
    if (style.displayStyle3dAt(i) == nullptr) __builtin_trap();
  for (int i = 0; i < hatches2d; ++i)
    if (style.displayHatchStyle2dAt(i) == nullptr) __builtin_trap();
  for (int i = 0; i < hatches3d; ++i)
    if (style.displayHatchStyle3dAt(i) == nullptr) __builtin_trap();
}

}  // namespace rvcrfuzz

#include "RvRsAppliedSubassembly.h"
#include "RvRsCorridorLink.h"
#include "RvRsCorridorPoint.h"
#include "RvRsCorridorShape.h"
#include "gept2dar.h"
#include "girecord.h"

namespace rvcrfuzz {

// A point with the number its maker gives it.
struct FuzzPoint : RvRsCorridorPoint {
  FuzzPoint(double offset, double elevation, Adesk::Int32 n) {
    set(offset, elevation);
    setNumber(n);
  }
};

// The points that elements taken from bytes resolve their numbers among: 1, 2 and 10000.
inline void fillHolder(RvRsAppliedSubassembly& holder) {
  holder.addPoint(new FuzzPoint(2.0, 0.0, 1), 1);
  holder.addPoint(new FuzzPoint(4.0, 1.0, 2), 1);
  holder.addPoint(new FuzzPoint(0.0, 0.0, 10000), 1);
}

// What an element taken from bytes answers: its codes, its points and outline, and its filing again.
inline void askPoint(const RvRsCorridorPoint& point) {
  for (int i = 0; i < point.codesCount(); ++i) point.hasCode(point.codeAt(i));
  point.asPoint3d();
  fileAgain(point, nullptr);
}
inline void askLink(const RvRsCorridorLink& link) {
  for (int i = 0; i < link.codesCount(); ++i) link.hasCode(link.codeAt(i));
  if (link.startPoint() != nullptr) link.startPoint()->asPoint2d();
  if (link.endPoint() != nullptr) link.endPoint()->asPoint2d();
  fileAgain(link, nullptr);
}
inline void askShape(const RvRsCorridorShape& shape) {
  for (int i = 0; i < shape.codesCount(); ++i) shape.codeContains(shape.codeAt(i));
  AcGePoint2dArray outline;
  shape.getPolyline(outline);
  shape.area();
  fileAgain(shape, nullptr);
}

// An element of the kind read from the bytes, owned by the holder, and asked when its reader takes them.
template <class Element, class Ask>
void tryElement(const uint8_t* body, size_t length, RvRsAppliedSubassembly& holder, Ask&& ask) {
  AcDbBinaryDwgFiler filer(body, length, AcDb::kFileFiler, nullptr);
  Element element;
  element.setOwnerAppliedSubassembly(&holder);
  if (element.dwgInFields(&filer) == Acad::eOk) ask(element);
}

// The styles taken from bytes: their components, their settings, a drawing into a recording context of
// what they draw without a section view, and their filing again.
inline void askAssemblyStyle(const RvDbCorridorAssemblyStyle& style, AcDbDatabase* db) {
  askComponents(style, 5, 5, 0, 0);
  style.titleContent();
  style.titleTextHeight();
  fileAgain(style, db);
}
inline void askPointStyle(const RvDbCorridorPointStyle& style, AcDbDatabase* db) {
  askComponents(style, 1, 1, 0, 0);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  style.drawPoint(context.worldDraw(), AcGePoint3d(1, 2, 0));
  fileAgain(style, db);
}
inline void askLinkStyle(const RvDbCorridorLinkStyle& style, AcDbDatabase* db) {
  askComponents(style, 1, 1, 0, 0);
  fileAgain(style, db);
}
inline void askShapeStyle(const RvDbCorridorShapeStyle& style, AcDbDatabase* db) {
  askComponents(style, 2, 2, 1, 1);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  const AcArray<AcGePoint3d> square(
      {AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0), AcGePoint3d(4, 4, 0), AcGePoint3d(0, 4, 0), AcGePoint3d(0, 0, 0)});
  style.drawShape(context.worldDraw(), nullptr, square, nullptr, nullptr);
  fileAgain(style, db);
}
inline void askSlopeStyle(const RvDbCorridorSlopeStyle& style, AcDbDatabase* db) {
  askComponents(style, 3, 3, 0, 0);
  if (style.displayBoundaries() == nullptr) __builtin_trap();
  style.layerNamePrefix();
  fileAgain(style, db);
}
inline void askSurfaceDescStyle(const RvDbCorridorSurfaceDescStyle& style, AcDbDatabase* db) {
  style.surfaceColor();
  style.countourColorMaj();
  style.layerRedContoursMajor();
  fileAgain(style, db);
}

}  // namespace rvcrfuzz
