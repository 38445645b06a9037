#pragma once
// Reading the general labels' own fields: each item in stream order, remembering whether all of them
// were read, so that a record is taken only when it was read whole.
#include "RvTcDataFiling.h"
#include "acutads.h"
#include "afxstr.h"
#include "dbfiler.h"
#include "dbid.h"

namespace rvtclabelfile {

// Reads the class version that follows the label base: the read's failure, or eMakeMeProxy for a version
// newer than the class's.
inline Acad::ErrorStatus readClassVersion(AcDbDwgFiler* filer, Adesk::UInt32 current, Adesk::UInt32& version) {
  if (filer->readUInt32(&version) != Acad::eOk) return rvtcfile::readFailure(filer);
  return version > current ? Acad::eMakeMeProxy : Acad::eOk;
}

class LabelFieldReader {
public:
  explicit LabelFieldReader(AcDbDwgFiler* filer) : mFiler(filer) {}
  bool ok() const { return mOk; }
  void u8(Adesk::UInt8& v) { mOk = mOk && mFiler->readUInt8(&v) == Acad::eOk; }
  void i8(Adesk::Int8& v) { mOk = mOk && mFiler->readInt8(&v) == Acad::eOk; }
  void flag(bool& v) { mOk = mOk && mFiler->readBool(&v) == Acad::eOk; }
  // An elevation: a measure a drawing can mean.
  void measure(double& v) { mOk = mOk && mFiler->readMeasure(&v) == Acad::eOk; }
  // A grade or an angle: any finite number.
  void real(double& v) { mOk = mOk && mFiler->readFinite(&v) == Acad::eOk; }
  void text(CString& v) {
    if (!mOk) return;
    ACHAR* buffer = nullptr;
    mOk = mFiler->readString(&buffer) == Acad::eOk;
    if (mOk) v = buffer != nullptr ? buffer : u"";
    if (buffer != nullptr) acutDelBuffer(buffer);
  }
  // An id of a field that keeps objects of the kind only.
  void hardId(AcDbObjectId& v, AcRxClass* kind) {
    AcDbHardPointerId id;
    mOk = mOk && mFiler->readHardPointerIdOfKind(&id, kind) == Acad::eOk;
    if (mOk) v = id;
  }

private:
  AcDbDwgFiler* mFiler;
  bool mOk = true;
};

}  // namespace rvtclabelfile
