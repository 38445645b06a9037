#pragma once
// Reading conventions of the styled framework's records: the version check shared by every reader
// and the reading of strings and counts, so that damaged bytes are refused and leave the object as
// it was.
#include "acutads.h"
#include "afxstr.h"
#include "dbfiler.h"

class AcDbObject;

namespace rvfile {
// The version the styled bases write.
inline constexpr Adesk::UInt32 kStyledVersion = 44;

// Reads the version: version 1 and every version above `newest` give eMakeMeProxy (301).
inline Acad::ErrorStatus readVersion(AcDbDwgFiler* filer, Adesk::UInt32& version,
                                     Adesk::UInt32 newest = kStyledVersion) {
  if (filer->readUInt32(&version) != Acad::eOk) return filer->filerStatus();
  if (version == 1 || version > newest) return Acad::eMakeMeProxy;
  return Acad::eOk;
}

// Reads a filer string into text (the filer's buffer is released); false when the read failed.
inline bool readString(AcDbDwgFiler* filer, CString& text) {
  ACHAR* buffer = nullptr;
  if (filer->readString(&buffer) != Acad::eOk) {
    if (buffer) acutDelBuffer(buffer);
    return false;
  }
  text = buffer ? buffer : u"";
  acutDelBuffer(buffer);
  return true;
}

// Reads the record that `object` is about to read from a file into a fresh object of its class first,
// so that a record refused in any part (the class's own, after its base part read well) is refused
// before anything of `object` changes; the answer is that read's. The styled bases call it before
// they read, and so every styled class's reader leaves its object as it was when it refuses. eOk
// without a try: for the filers of the session (copy, undo, clone: their data was read once already),
// for a drawing file's loader (its object is a fresh one, given up when it refuses), for a filer that
// cannot go back or is not at the start of its data (a record within another's), and within a try.
Acad::ErrorStatus probeWholeRecord(const AcDbObject* object, AcDbDwgFiler* filer);
// True within such a try.
bool probingRecord();

// The status of a failed read: the filer's, or the read error when the filer reports none.
inline Acad::ErrorStatus readFailure(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es = filer->filerStatus();
  return es != Acad::eOk ? es : Acad::eDwgObjectImproperlyRead;
}

// The record of a class that files nothing but its own version after its base's fields.
inline Acad::ErrorStatus writeVersionOnly(AcDbDwgFiler* filer, Adesk::UInt32 version) {
  filer->writeUInt32(version);
  return filer->filerStatus();
}
// Its reading: a version newer than `current` asks to be kept as a proxy.
inline Acad::ErrorStatus readVersionOnly(AcDbDwgFiler* filer, Adesk::UInt32 current) {
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return readFailure(filer);
  if (version > current) return Acad::eMakeMeProxy;
  return filer->filerStatus();
}

// Reads a count of items that follow: a negative count is refused with the read error.
inline Acad::ErrorStatus readCount(AcDbDwgFiler* filer, Adesk::Int32& count) {
  if (filer->readInt32(&count) != Acad::eOk) return readFailure(filer);
  if (count < 0) return Acad::eDwgObjectImproperlyRead;
  return Acad::eOk;
}
}  // namespace rvfile
