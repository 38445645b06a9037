#pragma once
// Reading helpers of the profile view's records: strings and counts read so that damaged bytes are
// refused, and the id checks of accessors that hand out an id only while it opens as the right class.
#include "acutads.h"
#include "dbidar.h"
#include "gedwgio.h"
#include "gepnt3d.h"
#include "afxstr.h"
#include "dbfiler.h"
#include "dbid.h"

class RvDbAlignment;

namespace rvpffile {

// The status of a failed read: the filer's, or the read error when the filer reports none.
inline Acad::ErrorStatus readFailure(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es = filer->filerStatus();
  return es != Acad::eOk ? es : Acad::eDwgObjectImproperlyRead;
}

// Reads a filer string into text; false when the read failed.
inline bool readString(AcDbDwgFiler* filer, CString& text) {
  ACHAR* buffer = nullptr;
  const Acad::ErrorStatus es = filer->readString(&buffer);
  if (es == Acad::eOk) text = buffer ? buffer : u"";
  if (buffer) acutDelBuffer(buffer);
  return es == Acad::eOk;
}

// Reads a count of items that follow: a negative count is refused with the read error.
inline Acad::ErrorStatus readCount(AcDbDwgFiler* filer, Adesk::Int32& count) {
  if (filer->readInt32(&count) != Acad::eOk) return readFailure(filer);
  if (count < 0) return Acad::eDwgObjectImproperlyRead;
  return Acad::eOk;
}

// Reads the items of a record in order and remembers whether every read succeeded; after the first
// failure nothing more is read.
class FieldReader {
public:
  explicit FieldReader(AcDbDwgFiler* filer) : mFiler(filer) {}
  bool ok() const { return mOk; }
  void u8(Adesk::UInt8& v) { mOk = mOk && mFiler->readUInt8(&v) == Acad::eOk; }
  void flag(bool& v) { mOk = mOk && mFiler->readBool(&v) == Acad::eOk; }
  // A real that is not finite has no meaning in the records these read; a measure (a station, an
  // elevation, a length, a coordinate) beyond what the drawing can mean is refused too.
  void real(double& v) { mOk = mOk && mFiler->readFinite(&v) == Acad::eOk; }
  void measure(double& v) { mOk = mOk && mFiler->readMeasure(&v) == Acad::eOk; }
  // A number a user keeps in the drawing, taken as it is.
  void value(double& v) { mOk = mOk && mFiler->readDouble(&v) == Acad::eOk; }
  void int32(Adesk::Int32& v) { mOk = mOk && mFiler->readInt32(&v) == Acad::eOk; }
  void text(CString& v) { mOk = mOk && readString(mFiler, v); }
  void point3d(AcGePoint3d& v) { mOk = mOk && mFiler->readMeasure(&v) == Acad::eOk; }
  void point2d(AcGePoint2d& v) { mOk = mOk && mFiler->readMeasure(&v) == Acad::eOk; }
  void points2d(AcGePoint2dArray& v) {
    mOk = mOk && AcGeDwgIO::inFields(mFiler, v) == Acad::eOk;
    for (int i = 0; mOk && i < v.length(); ++i)
      mOk = mFiler->checkMeasure(v[i].x) == Acad::eOk && mFiler->checkMeasure(v[i].y) == Acad::eOk;
  }
  // Ids; with a kind, of a field that keeps objects of that kind only (AcDbDwgFiler::readHardPointerIdOfKind).
  void hardId(AcDbObjectId& v, AcRxClass* kind = nullptr) {
    AcDbHardPointerId id;
    mOk = mOk && mFiler->readHardPointerIdOfKind(&id, kind) == Acad::eOk;
    if (mOk) v = id;
  }
  void softId(AcDbObjectId& v, AcRxClass* kind = nullptr) {
    AcDbSoftPointerId id;
    mOk = mOk && mFiler->readSoftPointerIdOfKind(&id, kind) == Acad::eOk;
    if (mOk) v = id;
  }
  // Ids of a field that keeps objects of the class registered under the name: a class of a module that
  // uses this one (AcDbDwgFiler::readHardPointerIdOfKind), unchecked while that class is not registered.
  void hardId(AcDbObjectId& v, const ACHAR* className) {
    AcDbHardPointerId id;
    mOk = mOk && mFiler->readHardPointerIdOfKind(&id, className) == Acad::eOk;
    if (mOk) v = id;
  }
  // A counted list of ids, read one at a time so that a count the stream does not hold ends early.
  void ids(AcDbObjectIdArray& list, bool soft, AcRxClass* kind = nullptr) {
    Adesk::Int32 n = 0;
    int32(n);
    if (mOk && n < 0) mOk = false;
    list.removeAll();
    for (Adesk::Int32 i = 0; mOk && i < n; ++i) {
      AcDbObjectId id;
      soft ? softId(id, kind) : hardId(id, kind);
      if (mOk) list.append(id);
    }
  }

private:
  AcDbDwgFiler* mFiler;
  bool mOk = true;
};

// The id when it is null or opens for read as an object of the named class (or one derived from it);
// the null id otherwise, also when the class is not registered in this session.
AcDbObjectId idIfOpensAs(const AcDbObjectId& id, const ACHAR* className);

// The alignment behind the id opened for read (the caller closes it); null when the id is null, does
// not open or is no alignment.
RvDbAlignment* openAlignmentForRead(const AcDbObjectId& id);

}  // namespace rvpffile
