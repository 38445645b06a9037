#pragma once
// Reading helpers of the alignment styles: a reader that stops at the first failed field, so that a
// record is taken only when it was read whole.
#include <vector>

#include "dbfiler.h"

namespace rvagfile {

// The status of a failed read: the filer's, or the read error when the filer reports none.
inline Acad::ErrorStatus readFailure(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es = filer->filerStatus();
  return es != Acad::eOk ? es : Acad::eDwgObjectImproperlyRead;
}

class Reader {
public:
  explicit Reader(AcDbDwgFiler* filer) : mFiler(filer) {}
  Reader& read(bool& value) {
    if (mOk) mOk = mFiler->readBool(&value) == Acad::eOk;
    return *this;
  }
  Reader& read(double& value) {
    if (mOk) mOk = mFiler->readDouble(&value) == Acad::eOk;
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
  Reader& read(AcDbObjectId& value) {
    AcDbHardPointerId id;
    if (mOk) mOk = mFiler->readHardPointerId(&id) == Acad::eOk;
    if (mOk) value = id;
    return *this;
  }
  bool ok() const { return mOk && mFiler->filerStatus() == Acad::eOk; }

private:
  AcDbDwgFiler* mFiler;
  bool mOk = true;
};

}  // namespace rvagfile
