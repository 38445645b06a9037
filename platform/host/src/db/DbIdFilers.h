#pragma once
// Filers that look at or rewrite the ids an object names: used by insert, deep clone and wblock clone.
#include <functional>
#include <vector>

#include "dbfiler.h"
#include "dbmain.h"

namespace rvdb {

// Writes an object as a copy and notes every id it names: pointers to follow (the hard ones apart), and
// whether it owns anything (sub-objects a copy does not carry across).
class IdCollector : public AcDbBinaryDwgFiler {
public:
  explicit IdCollector(AcDbDatabase* db) : AcDbBinaryDwgFiler(AcDb::kCopyFiler, db) {}
  std::vector<AcDbObjectId> pointers;
  std::vector<AcDbObjectId> hardPointers;
  bool ownsObjects = false;

  Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) override { return owned(id); }
  Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) override { return owned(id); }
  Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) override {
    if (!id.isNull()) hardPointers.push_back(id);
    return pointer(id);
  }
  Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) override { return pointer(id); }

private:
  Acad::ErrorStatus owned(const AcDbObjectId& id) {
    if (!id.isNull()) ownsObjects = true;
    return Acad::eOk;
  }
  Acad::ErrorStatus pointer(const AcDbObjectId& id) {
    if (!id.isNull()) pointers.push_back(id);
    return Acad::eOk;
  }
};

// Writes an object with every id it names replaced by what `to` gives for it.
class IdTranslator : public AcDbBinaryDwgFiler {
public:
  using Translation = std::function<AcDbObjectId(const AcDbObjectId&)>;
  IdTranslator(AcDb::FilerType type, AcDbDatabase* db, Translation to)
      : AcDbBinaryDwgFiler(type, db), mTo(std::move(to)) {}

  Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) override {
    return AcDbBinaryDwgFiler::writeHardOwnershipId(AcDbHardOwnershipId(mTo(id)));
  }
  Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) override {
    return AcDbBinaryDwgFiler::writeSoftOwnershipId(AcDbSoftOwnershipId(mTo(id)));
  }
  Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) override {
    return AcDbBinaryDwgFiler::writeHardPointerId(AcDbHardPointerId(mTo(id)));
  }
  Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) override {
    return AcDbBinaryDwgFiler::writeSoftPointerId(AcDbSoftPointerId(mTo(id)));
  }

private:
  Translation mTo;
};

}  // namespace rvdb
