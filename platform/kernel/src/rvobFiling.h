#pragma once
// Filing conventions of the kernel's classes: each class writes its host base, then its own version,
// then its fields. A newer version than the loaded kernel knows makes the object a proxy, so that its
// bytes survive unchanged.
#include <cstdlib>

#include "adsdef.h"
#include "afxstr.h"
#include "dbfiler.h"
#include "dbmain.h"
#include "rvdxfgroups.h"

namespace rvob {
inline void writeText(AcDbDwgFiler* filer, const CString& text) { filer->writeString(static_cast<const ACHAR*>(text)); }

// A text read from the filer; empty when none could be read (the filer's status tells).
inline void readText(AcDbDwgFiler* filer, CString& text) {
  ACHAR* s = nullptr;
  filer->readString(&s);
  text = s != nullptr ? s : u"";
  std::free(s);
}

inline Acad::ErrorStatus writeVersion(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  filer->writeUInt16(version);
  return filer->filerStatus();
}

inline Acad::ErrorStatus readVersion(AcDbDwgFiler* filer, Adesk::UInt16 known) {
  Adesk::UInt16 version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  if (version > known) return Acad::eMakeMeProxy;
  return Acad::eOk;
}

// DXF: after the host entity's groups, a class writes its subclass marker (group 100), its version as
// group 70, then its groups in a fixed order. The reader takes them in exactly that order.
inline Acad::ErrorStatus writeDxfStart(AcDbDxfFiler* filer, const ACHAR* subclass, Adesk::UInt16 version) {
  filer->writeString(AcDb::kDxfSubclass, subclass);
  filer->writeInt16(AcDb::kDxfInt16, static_cast<Adesk::Int16>(version));
  return filer->filerStatus();
}

// Checks the subclass marker and the version: eBadDxfSequence without the marker, eInvalidDxfCode
// (with the filer's message) without group 70, eMakeMeProxy for a newer version. The version read goes
// to `version` when asked for.
inline Acad::ErrorStatus readDxfStart(AcDbDxfFiler* filer, const ACHAR* subclass, Adesk::UInt16 known,
                                      Adesk::UInt16* version = nullptr) {
  if (!filer->atSubclassData(subclass)) return Acad::eBadDxfSequence;
  resbuf rb;
  const Acad::ErrorStatus es = filer->readResBuf(&rb);
  if (es != Acad::eOk || rb.restype != AcDb::kDxfInt16) {
    if (es == Acad::eOk) filer->pushBackItem();
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    return filer->setError(Acad::eInvalidDxfCode, u"\nError: expected object version group code %d", 70);
  }
  if (static_cast<Adesk::UInt16>(rb.resval.rint) > known) return Acad::eMakeMeProxy;
  if (version != nullptr) *version = static_cast<Adesk::UInt16>(rb.resval.rint);
  return Acad::eOk;
}

// Reads the next group, which must have the given code; otherwise pushes it back and sets the
// filer's error (eInvalidDxfCode, "expected group code").
inline bool readDxfGroup(AcDbDxfFiler* filer, int code, resbuf& rb) { return rvdbReadDxfGroup(filer, code, rb); }

// The next group as a point or vector (x, y, z), or as a real; false as readDxfGroup.
template <class T>
bool readDxfTriple(AcDbDxfFiler* filer, int code, T& value) {
  resbuf rb;
  if (!readDxfGroup(filer, code, rb)) return false;
  value.set(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
  return true;
}

inline bool readDxfReal(AcDbDxfFiler* filer, int code, double& value) { return rvdbReadDxfReal(filer, code, value); }

// What every kernel entity's DXF writer and reader starts with: the host entity's groups, then the
// class's marker and version.
inline Acad::ErrorStatus dxfOutStart(const AcDbEntity* entity, AcDbDxfFiler* filer, const ACHAR* subclass,
                                     Adesk::UInt16 version) {
  entity->assertReadEnabled();
  Acad::ErrorStatus es = entity->AcDbEntity::dxfOutFields(filer);
  return es != Acad::eOk ? es : writeDxfStart(filer, subclass, version);
}

inline Acad::ErrorStatus dxfInStart(AcDbEntity* entity, AcDbDxfFiler* filer, const ACHAR* subclass,
                                    Adesk::UInt16 known) {
  entity->assertWriteEnabled();
  Acad::ErrorStatus es = entity->AcDbEntity::dxfInFields(filer);
  return es != Acad::eOk ? es : readDxfStart(filer, subclass, known);
}
}  // namespace rvob
