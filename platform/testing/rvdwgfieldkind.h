#pragma once
// Whether the reader of an object of a drawing notes the kind of object one of its id fields keeps
// (AcDbDwgFiler::readHardPointerIdOfKind): the audit reports an id at another class only for a field
// whose reader notes a kind; a field whose reader notes none keeps an object of any class (a persistent
// reactor, an xrecord's data, an entry of a list of any objects). For the damage sweep and its tests.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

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
  bool notedAKind() const { return !notedKinds().empty(); }
  // The kinds noted for the id read at the place (a null kind: a user of the object that must name it).
  std::vector<AcRxClass*> notedKinds() const {
    std::vector<AcRxClass*> kinds;
    if (!mFound || mTarget.isNull()) return kinds;
    for (size_t k = mNotesBefore; k < mNotes.kinds.size(); ++k)
      if (mNotes.kinds[k].id == mTarget) kinds.push_back(mNotes.kinds[k].kind);
    return kinds;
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

// The kinds of object the reader of the object `handle` notes for the field of its id at `idOrdinal` (its
// place among the ids the object files); none when it notes none, nothing when the object cannot be
// opened or filed (no judgement). The object is filed out and read into a new object of its class, which
// is then deleted.
inline std::optional<std::vector<AcRxClass*>> fieldKinds(AcDbDatabase* db, uint64_t handle, size_t idOrdinal) {
  AcDbObjectId id;
  AcDbObject* object = nullptr;
  if (db->getAcDbObjectId(id, false, AcDbHandle(handle)) != Acad::eOk ||
      acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) {
    return std::nullopt;
  }
  AcDbBinaryDwgFiler written(AcDb::kFileFiler, db);
  const Acad::ErrorStatus out = object->dwgOutFields(&written);
  AcRxObject* made = object->isA()->create();
  object->close();
  AcDbObject* fresh = AcDbObject::cast(made);
  if (out != Acad::eOk || fresh == nullptr) {
    delete made;
    return std::nullopt;
  }
  KindNotingFiler reader(written, db, idOrdinal);
  fresh->dwgInFields(&reader);
  delete fresh;
  return reader.notedKinds();
}

// Whether the reader of the object notes a kind for the field (fieldKinds); also when the object cannot be
// opened or filed (no judgement).
inline bool fieldNotesAKind(AcDbDatabase* db, uint64_t handle, size_t idOrdinal) {
  const std::optional<std::vector<AcRxClass*>> kinds = fieldKinds(db, handle, idOrdinal);
  return !kinds || !kinds->empty();
}

// Whether every kind the field's reader notes takes an object of `cls` (a field of any entity names an
// entity of another class rightly); false when no kind is noted, or no judgement can be made.
inline bool fieldKindsTake(AcDbDatabase* db, uint64_t handle, size_t idOrdinal, const AcRxClass* cls) {
  const std::optional<std::vector<AcRxClass*>> kinds = fieldKinds(db, handle, idOrdinal);
  if (!kinds || kinds->empty() || cls == nullptr) return false;
  for (const AcRxClass* kind : *kinds)
    if (kind == nullptr || !cls->isDerivedFrom(kind)) return false;
  return true;
}

}  // namespace rvdwg
