#pragma once
// Filers that look at or rewrite the ids an object names: used by insert, deep clone and wblock clone.
#include <functional>
#include <vector>

#include "dbfiler.h"
#include "dbmain.h"

namespace rvdb {

// Whether a filer makes a clone (deep or wblock) or translates one: objects file what they own by id
// then, and leave out what their clones do not take along.
inline bool isCloneFiler(AcDb::FilerType type) {
  return type == AcDb::kDeepCloneFiler || type == AcDb::kWblockCloneFiler || type == AcDb::kIdXlateFiler;
}

// The filer type copies (AcDbObject::clone and copyFrom) go through: the copy filer, or while a clone
// is made the clone's filer, so that the copy keeps the ids of what its source owns (its extension
// dictionary included) for the clone's translation.
AcDb::FilerType copyFilerType();
class ScopedCloneCopy {
public:
  explicit ScopedCloneCopy(AcDb::FilerType type);
  ~ScopedCloneCopy();
  ScopedCloneCopy(const ScopedCloneCopy&) = delete;
  ScopedCloneCopy& operator=(const ScopedCloneCopy&) = delete;

private:
  AcDb::FilerType mPrevious;
};

// Writes an object (as a copy, or as a filer of a clone's type) and notes every id it names: pointers
// to follow (the hard ones apart) and the objects it owns.
class IdCollector : public AcDbBinaryDwgFiler {
public:
  explicit IdCollector(AcDbDatabase* db, AcDb::FilerType type = AcDb::kCopyFiler) : AcDbBinaryDwgFiler(type, db) {}
  std::vector<AcDbObjectId> pointers;
  std::vector<AcDbObjectId> hardPointers;
  std::vector<AcDbObjectId> owned;
  bool ownsObjects = false;

  Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) override { return owns(id); }
  Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) override { return owns(id); }
  Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) override {
    if (!id.isNull()) hardPointers.push_back(id);
    return pointer(id);
  }
  Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) override { return pointer(id); }

private:
  Acad::ErrorStatus owns(const AcDbObjectId& id) {
    if (id.isNull()) return Acad::eOk;
    ownsObjects = true;
    owned.push_back(id);
    return Acad::eOk;
  }
  Acad::ErrorStatus pointer(const AcDbObjectId& id) {
    if (!id.isNull()) pointers.push_back(id);
    return Acad::eOk;
  }
};

// A filer (of the kind Filer, made from the arguments after the translation) that writes every id an
// object names as what `to` gives for it.
template <class Filer>
class IdMappingFiler : public Filer {
public:
  using Translation = std::function<AcDbObjectId(const AcDbObjectId&)>;
  template <class... FilerArgs>
  explicit IdMappingFiler(Translation to, FilerArgs&&... args)
      : Filer(std::forward<FilerArgs>(args)...), mTo(std::move(to)) {}

  Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) override {
    return Filer::writeHardOwnershipId(AcDbHardOwnershipId(mTo(id)));
  }
  Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) override {
    return Filer::writeSoftOwnershipId(AcDbSoftOwnershipId(mTo(id)));
  }
  Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) override {
    return Filer::writeHardPointerId(AcDbHardPointerId(mTo(id)));
  }
  Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) override {
    return Filer::writeSoftPointerId(AcDbSoftPointerId(mTo(id)));
  }

private:
  Translation mTo;
};

// Writes an object with every id it names replaced by what `to` gives for it.
class IdTranslator : public IdMappingFiler<AcDbBinaryDwgFiler> {
public:
  IdTranslator(AcDb::FilerType type, AcDbDatabase* db, Translation to)
      : IdMappingFiler<AcDbBinaryDwgFiler>(std::move(to), type, db) {}
};

}  // namespace rvdb
