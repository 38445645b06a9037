#pragma once
// Reading of the street records (the vertex record, the cross-section catalogue and both streets): a
// chain of reads that stops at the first field that does not read, so that a record is taken only when
// it was read whole and a refused record leaves its object as it was. Counts are never trusted: a list
// grows item by item, so a count larger than the record fails at the first missing item with the
// filer's error rather than in a huge allocation, and a negative count is refused with the read error.
#include "acarray.h"
#include "acutads.h"
#include "afxstr.h"
#include "dbfiler.h"
#include "dbid.h"

class AcRxClass;

namespace rvcvstreet {

class Reader {
public:
  explicit Reader(AcDbDwgFiler* filer) : mFiler(filer) {}

  Reader& uint8(Adesk::UInt8& value) { return mOk ? step(mFiler->readUInt8(&value)) : *this; }
  Reader& uint32(Adesk::UInt32& value) { return mOk ? step(mFiler->readUInt32(&value)) : *this; }
  Reader& int32(Adesk::Int32& value) { return mOk ? step(mFiler->readInt32(&value)) : *this; }
  // A Boolean item into a bool.
  Reader& flag(bool& value) {
    if (!mOk) return *this;
    Adesk::Boolean read = false;
    step(mFiler->readBoolean(&read));
    if (mOk) value = read != 0;
    return *this;
  }
  // Widths, radii and coordinates: finite and within the drawing's range (or the no-value marker).
  Reader& measure(double& value) { return mOk ? step(mFiler->readMeasure(&value)) : *this; }
  Reader& measure(AcGePoint2d& value) { return mOk ? step(mFiler->readMeasure(&value)) : *this; }
  Reader& measure(AcGePoint3d& value) { return mOk ? step(mFiler->readMeasure(&value)) : *this; }
  // Slopes and linetype scales: any finite value.
  Reader& finite(double& value) { return mOk ? step(mFiler->readFinite(&value)) : *this; }
  Reader& text(CString& value) {
    if (!mOk) return *this;
    ACHAR* buffer = nullptr;
    step(mFiler->readString(&buffer));
    if (mOk) value = buffer != nullptr ? buffer : u"";
    if (buffer != nullptr) acutDelBuffer(buffer);
    return *this;
  }
  // A soft pointer to an object of the kind (the drawing's audit checks the kind).
  Reader& softId(AcDbSoftPointerId& value, AcRxClass* kind) {
    if (!mOk) return *this;
    AcDbSoftPointerId read;
    step(mFiler->readSoftPointerIdOfKind(&read, kind));
    if (mOk) value = read;
    return *this;
  }
  Reader& hardId(AcDbObjectId& value, AcRxClass* kind) {
    if (!mOk) return *this;
    AcDbHardPointerId read;
    step(mFiler->readHardPointerIdOfKind(&read, kind));
    if (mOk) value = read;
    return *this;
  }
  Reader& bytes(void* buffer, Adesk::UIntPtr length) { return mOk ? step(mFiler->readBytes(buffer, length)) : *this; }
  // An Int32 count of items that follow; a negative one is refused.
  Reader& count(Adesk::Int32& value) {
    int32(value);
    if (mOk && value < 0) refuse();
    return *this;
  }
  // An Int32 count, then that many items, each read by readOne(reader, item); the list is replaced only
  // when every item read.
  template <class T, class ReadOne>
  Reader& list(AcArray<T>& values, ReadOne&& readOne) {
    Adesk::Int32 n = 0;
    count(n);
    AcArray<T> read;
    for (Adesk::Int32 i = 0; mOk && i < n; ++i) {
      T item{};
      readOne(*this, item);
      if (mOk) read.append(item);
    }
    if (mOk) values = read;
    return *this;
  }

  bool ok() const { return mOk && mFiler->filerStatus() == Acad::eOk; }
  // eOk after a whole read, else the filer's status (the read error when it has none).
  Acad::ErrorStatus status() const {
    if (ok()) return Acad::eOk;
    const Acad::ErrorStatus es = mFiler->filerStatus();
    return es != Acad::eOk ? es : Acad::eDwgObjectImproperlyRead;
  }
  // Takes the status of a step read by another reader of the same filer (a record inside the record).
  Reader& include(Acad::ErrorStatus es) { return step(es); }
  // Marks the chain failed: a value the record cannot hold.
  void refuse() {
    if (mOk && mFiler->filerStatus() == Acad::eOk) mFiler->setFilerStatus(Acad::eDwgObjectImproperlyRead);
    mOk = false;
  }
  AcDbDwgFiler* filer() const { return mFiler; }

private:
  Reader& step(Acad::ErrorStatus es) {
    if (mOk) mOk = es == Acad::eOk;
    return *this;
  }
  AcDbDwgFiler* mFiler;
  bool mOk = true;
};

}  // namespace rvcvstreet
