#pragma once
// Reading helpers of the alignment module's records: every failed read answers the filer's status (or
// the read error when the filer has none), counts are checked before anything is read by them, and a
// chained reader stops at the first failed field so that a record is taken only when it was read whole.
#include <vector>

#include "acutads.h"
#include "afxstr.h"
#include "dbfiler.h"

// Returns the status of a filing step that failed.
#define RVAG_FILING_TRY(expr)                                               \
  do {                                                                      \
    if (const Acad::ErrorStatus es_ = (expr); es_ != Acad::eOk) return es_; \
  } while (false)

namespace rvagfile {

inline Acad::ErrorStatus failure(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es = filer->filerStatus();
  return es != Acad::eOk ? es : Acad::eDwgObjectImproperlyRead;
}

inline Acad::ErrorStatus checked(AcDbDwgFiler* filer, Acad::ErrorStatus es) {
  return es == Acad::eOk ? Acad::eOk : failure(filer);
}

// A filer string as a CString; the filer's buffer is always freed.
inline Acad::ErrorStatus readText(AcDbDwgFiler* filer, CString& text) {
  ACHAR* buffer = nullptr;
  const Acad::ErrorStatus es = filer->readString(&buffer);
  if (es == Acad::eOk) text = buffer != nullptr ? buffer : u"";
  if (buffer != nullptr) acutDelBuffer(buffer);
  return checked(filer, es);
}

// A count of items that follow; a negative count is refused with the read error. Lists are filled
// item by item, so a count larger than the record fails at the first missing item.
inline Acad::ErrorStatus readCount(AcDbDwgFiler* filer, Adesk::Int32& count) {
  if (filer->readInt32(&count) != Acad::eOk) return failure(filer);
  return count < 0 ? Acad::eDwgObjectImproperlyRead : Acad::eOk;
}

inline Acad::ErrorStatus readFlag(AcDbDwgFiler* filer, bool& value) { return checked(filer, filer->readBool(&value)); }

// Object ids by their filed reference kind; the id changes only when the read succeeded. With a kind,
// of a field that keeps objects of that kind only (AcDbDwgFiler::readHardPointerIdOfKind): a class, or
// the registered name of a class of a module that uses this one.
template <class Kind = AcRxClass*>
inline Acad::ErrorStatus readSoftId(AcDbDwgFiler* filer, AcDbObjectId& id, Kind kind = nullptr) {
  AcDbSoftPointerId read;
  if (filer->readSoftPointerIdOfKind(&read, kind) != Acad::eOk) return failure(filer);
  id = read;
  return Acad::eOk;
}
template <class Kind = AcRxClass*>
inline Acad::ErrorStatus readHardId(AcDbDwgFiler* filer, AcDbObjectId& id, Kind kind = nullptr) {
  AcDbHardPointerId read;
  if (filer->readHardPointerIdOfKind(&read, kind) != Acad::eOk) return failure(filer);
  id = read;
  return Acad::eOk;
}

class Reader {
public:
  explicit Reader(AcDbDwgFiler* filer) : mFiler(filer) {}
  Reader& read(bool& value) {
    if (mOk) mOk = mFiler->readBool(&value) == Acad::eOk;
    return *this;
  }
  // A real that is not finite has no meaning in any record these read.
  Reader& read(double& value) {
    if (mOk) mOk = mFiler->readFinite(&value) == Acad::eOk;
    return *this;
  }
  Reader& read(Adesk::UInt32& value) {
    if (mOk) mOk = mFiler->readUInt32(&value) == Acad::eOk;
    return *this;
  }
  Reader& read(Adesk::Int32& value) {
    if (mOk) mOk = mFiler->readInt32(&value) == Acad::eOk;
    return *this;
  }
  // An id, with a kind of a field that keeps objects of that kind only.
  Reader& read(AcDbObjectId& value, AcRxClass* kind = nullptr) {
    AcDbHardPointerId id;
    if (mOk) mOk = mFiler->readHardPointerIdOfKind(&id, kind) == Acad::eOk;
    if (mOk) value = id;
    return *this;
  }
  bool ok() const { return mOk && mFiler->filerStatus() == Acad::eOk; }

private:
  AcDbDwgFiler* mFiler;
  bool mOk = true;
};

}  // namespace rvagfile
