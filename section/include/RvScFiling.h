#pragma once
// Reading of the records of the section module and of the modules built on it: a chain of reads that
// stops at the first field that does not read, so that a record is taken only when it was read whole and
// a refused record leaves its object as it was.
// Counts are never trusted: a list grows item by item, so a count larger than the record fails at the
// first missing item with the filer's error rather than in a huge allocation.
#include <utility>

#include "RvAgFiling.h"
#include "RvViewTitleFields.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbfiler.h"
#include "dbidar.h"
#include "dbsymtb.h"
#include "gept2dar.h"
#include "rvdbaudit.h"

namespace rvscfile {

// The status that refuses a record of a newer version, so that the host keeps the object as a proxy.
inline constexpr Acad::ErrorStatus kNewerVersion = Acad::eMakeMeProxy;

// What a stored count below zero means to a list: damage, or an empty list as older writers meant it.
enum class NegativeCount { kRefused, kEmpty };

class Reader {
public:
  explicit Reader(AcDbDwgFiler* filer) : mFiler(filer) {}

  Reader& read(bool& value) { return step(mFiler->readBool(&value)); }
  Reader& read(Adesk::UInt8& value) { return step(mFiler->readUInt8(&value)); }
  Reader& read(Adesk::Int8& value) { return step(mFiler->readInt8(&value)); }
  Reader& read(Adesk::Int32& value) { return step(mFiler->readInt32(&value)); }
  Reader& read(Adesk::UInt32& value) { return step(mFiler->readUInt32(&value)); }
  Reader& read(CString& value) {
    if (mOk) mOk = rvagfile::readText(mFiler, value) == Acad::eOk;
    return *this;
  }
  Reader& read(AcDbObjectId& value) {
    if (mOk) mOk = rvagfile::readHardId(mFiler, value) == Acad::eOk;
    return *this;
  }
  Reader& softId(AcDbObjectId& value) {
    if (mOk) mOk = rvagfile::readSoftId(mFiler, value) == Acad::eOk;
    return *this;
  }
  // Ids of a field that keeps objects of one kind: a drawing's audit sets one that names an object of
  // another kind to null and reports it. The kind is a class, or the registered name of a class of a
  // module that uses this one (unchecked while that class is not registered).
  template <class Kind>
  Reader& read(AcDbObjectId& value, Kind kind) {
    AcDbHardPointerId read;
    step(mFiler->readHardPointerIdOfKind(&read, kind));
    if (mOk) value = read;
    return *this;
  }
  Reader& softId(AcDbObjectId& value, AcRxClass* kind) {
    AcDbSoftPointerId read;
    step(mFiler->readSoftPointerIdOfKind(&read, kind));
    if (mOk) value = read;
    return *this;
  }
  // A record filed inside this one, read by its own reader: a failure ends the chain and is its status.
  Reader& nested(Acad::ErrorStatus es) {
    if (mOk && es != Acad::eOk) {
      mOk = false;
      mNested = es;
    }
    return *this;
  }
  // Lengths, stations, coordinates and elevations: finite and within the drawing's range, or -1e20.
  Reader& measure(double& value) { return step(mFiler->readMeasure(&value)); }
  Reader& measure(AcGePoint2d& value) { return step(mFiler->readMeasure(&value)); }
  Reader& measure(AcGePoint3d& value) { return step(mFiler->readMeasure(&value)); }
  // Angles: any finite value.
  Reader& finite(double& value) { return step(mFiler->readFinite(&value)); }
  // A Boolean item into a bool.
  Reader& flag(bool& value) {
    Adesk::Boolean read = false;
    step(mFiler->readBoolean(&read));
    if (mOk) value = read != 0;
    return *this;
  }
  // An Int32 count, then that many hard pointer ids.
  // With a kind, of a list that keeps objects of that kind only.
  template <class Kind = AcRxClass*>
  Reader& ids(AcDbObjectIdArray& ids, NegativeCount negative, Kind kind = nullptr);
  // A point list of the host's point-list writer; every point a measure.
  Reader& points(AcGePoint2dArray& points);
  // A count for the caller's own items: a negative one refused or taken as 0.
  Reader& count(Adesk::Int32& count, NegativeCount negative);

  bool ok() const { return mOk && mFiler->filerStatus() == Acad::eOk; }
  // eOk after a whole read, else the status of a nested record that failed, else the filer's status
  // (the read error when it has none).
  Acad::ErrorStatus status() const {
    if (ok()) return Acad::eOk;
    return mNested != Acad::eOk ? mNested : rvagfile::failure(mFiler);
  }
  AcDbDwgFiler* filer() const { return mFiler; }
  // Marks the chain failed (a value the record cannot hold).
  void refuse() {
    if (mOk) mFiler->setFilerStatus(Acad::eDwgObjectImproperlyRead);
    mOk = false;
  }

private:
  Reader& step(Acad::ErrorStatus es) {
    if (mOk) mOk = es == Acad::eOk;
    return *this;
  }
  AcDbDwgFiler* mFiler;
  bool mOk = true;
  Acad::ErrorStatus mNested = Acad::eOk;
};

// Reads a record's version into `version`: eOk, kNewerVersion for one above `current`, or the filer's
// error when it does not read.
inline Acad::ErrorStatus readVersion(Reader& in, Adesk::UInt32 current, Adesk::UInt32& version) {
  if (!in.read(version).ok()) return in.status();
  return version > current ? kNewerVersion : Acad::eOk;
}

// Reads a record of the versions `oldest` to `current`: its version, then the rest by read(in, version).
// A newer version gives kNewerVersion and an older one reads nothing more (the filer's status); a version
// that does not read gives the filer's error.
template <class Read>
Acad::ErrorStatus readVersioned(AcDbDwgFiler* filer, Adesk::UInt32 oldest, Adesk::UInt32 current, Read&& read) {
  Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = readVersion(in, current, version); es != Acad::eOk) return es;
  if (version < oldest) return filer->filerStatus();
  return read(in, version);
}

// Reads a record's fields as readVersioned does, read(in, fields, version) filling a fresh copy; the
// fields are taken only when all of them read (read answering eOk), else they stay as they were.
template <class Fields, class Read>
Acad::ErrorStatus readFields(AcDbDwgFiler* filer, Adesk::UInt32 oldest, Adesk::UInt32 current, Fields& fields,
                             Read&& read) {
  return readVersioned(filer, oldest, current, [&](Reader& in, Adesk::UInt32 version) {
    Fields got;
    const Acad::ErrorStatus es = read(in, got, version);
    if (es != Acad::eOk) return es;
    if (!in.ok()) return in.status();
    fields = std::move(got);
    return Acad::eOk;
  });
}

inline Reader& Reader::count(Adesk::Int32& count, NegativeCount negative) {
  read(count);
  if (!mOk || count >= 0) return *this;
  if (negative == NegativeCount::kRefused) {
    refuse();
  } else {
    count = 0;
  }
  return *this;
}

template <class Kind>
Reader& Reader::ids(AcDbObjectIdArray& ids, NegativeCount negative, Kind kind) {
  Adesk::Int32 n = 0;
  count(n, negative);
  AcDbObjectIdArray read;
  for (Adesk::Int32 i = 0; mOk && i < n; ++i) {
    AcDbObjectId id;
    this->read(id, kind);
    if (mOk) read.append(id);
  }
  if (mOk) ids = read;
  return *this;
}

// A title hangs on one of its owner's twelve anchors (0 to 11; another would put it at the drawing's origin)
// by one of the text box's nine points (0 to 8): either beyond them is set to its default (`anchor`, named
// `anchorName`, and the bottom centre) and said by the audit, or refuses the record where none reads it.
inline Reader& titlePlace(Reader& in, Adesk::UInt8& location, Adesk::UInt8& attachment, Adesk::UInt8 anchor,
                          const char16_t* anchorName) {
  if (in.ok() &&
      (!rvdbMendCode(in.filer(), u"the title's anchor", location, 0, 11, anchor, anchorName) ||
       !rvdbMendCode(in.filer(), u"the title's attachment", attachment, 0, 8, Adesk::UInt8(7), u"the bottom centre")))
    in.refuse();
  return in;
}

// A view title's fields in their filing order: the text style a text style record; the height, the offsets
// and the border gap measures.
inline Reader& viewTitle(Reader& in, RvViewTitleFields& title) {
  in.read(title.textStyle, AcDbTextStyleTableRecord::desc()).measure(title.textHeight).read(title.content);
  in.read(title.location).read(title.attachment);
  titlePlace(in, title.location, title.attachment, Adesk::UInt8(4), u"the top centre");
  return in.measure(title.offsetX).measure(title.offsetY).measure(title.borderGap);
}

}  // namespace rvscfile
