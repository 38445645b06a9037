#pragma once
// Whether the reader of an object of a drawing notes the kind of object one of its id fields keeps
// (AcDbDwgFiler::readHardPointerIdOfKind): the audit reports an id at another class only for a field
// whose reader notes a kind; a field whose reader notes none keeps an object of any class (a persistent
// reactor, an xrecord's data, an entry of a list of any objects). For the damage sweep and its tests.
#include <cstddef>
#include <cstdint>

#include "dbfiler.h"
#include "dbmain.h"

namespace rvdwg {

// A reader of an object's fields as they were filed out that keeps what the object's reader notes of the
// kinds its fields keep (AcDbDwgFiler::readHardPointerIdOfKind), and the id read at one place.
class KindNotingFiler : public AcDbBinaryDwgFiler {
public:
  KindNotingFiler(const AcDbBinaryDwgFiler& written, AcDbDatabase* db, size_t idOrdinal)
      : AcDbBinaryDwgFiler(written.data(), written.size(), AcDb::kFileFiler, db), mIdOrdinal(idOrdinal) {
    setReadNotes(&mNotes);
  }
  Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* id) override {
    return seen(AcDbBinaryDwgFiler::readHardOwnershipId(id), *id);
  }
  Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* id) override {
    return seen(AcDbBinaryDwgFiler::readSoftOwnershipId(id), *id);
  }
  Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* id) override {
    return seen(AcDbBinaryDwgFiler::readHardPointerId(id), *id);
  }
  Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* id) override {
    return seen(AcDbBinaryDwgFiler::readSoftPointerId(id), *id);
  }
  // Whether a kind was noted for the id read at the place, when it was read or later.
  bool notedAKind() const {
    if (!mFound || mTarget.isNull()) return false;
    for (size_t k = mNotesBefore; k < mNotes.kinds.size(); ++k)
      if (mNotes.kinds[k].id == mTarget) return true;
    return false;
  }

private:
  Acad::ErrorStatus seen(Acad::ErrorStatus es, const AcDbObjectId& id) {
    if (mReads++ == mIdOrdinal) {
      mFound = true;
      mTarget = id;
      mNotesBefore = mNotes.kinds.size();
    }
    return es;
  }

  ReadNotes mNotes;
  size_t mIdOrdinal;
  size_t mReads = 0;
  bool mFound = false;
  AcDbObjectId mTarget;
  size_t mNotesBefore = 0;
};

// Whether the reader of the object `handle` notes the kind the field of its id at `idOrdinal` (its place
// among the ids the object files) keeps; also when the object cannot be opened or filed (no judgement).
// The object is filed out and read into a new object of its class, which is then deleted.
inline bool fieldNotesAKind(AcDbDatabase* db, uint64_t handle, size_t idOrdinal) {
  AcDbObjectId id;
  AcDbObject* object = nullptr;
  if (db->getAcDbObjectId(id, false, AcDbHandle(handle)) != Acad::eOk ||
      acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) {
    return true;
  }
  AcDbBinaryDwgFiler written(AcDb::kFileFiler, db);
  const Acad::ErrorStatus out = object->dwgOutFields(&written);
  AcRxObject* made = object->isA()->create();
  object->close();
  AcDbObject* fresh = AcDbObject::cast(made);
  if (out != Acad::eOk || fresh == nullptr) {
    delete made;
    return true;
  }
  KindNotingFiler reader(written, db, idOrdinal);
  fresh->dwgInFields(&reader);
  delete fresh;
  return reader.notedAKind();
}

}  // namespace rvdwg
