#include "RvDbStorageMap.h"

#include <vector>

#include "RvFilingChecks.h"
#include "dbfiler.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbStorageMap, rvstClass(u"AcDbObject", u"RVDBSTORAGEMAP",
                                              u"\"RvPresentation|Product Desc: Хранилище ID объектов\"", 1))

namespace {
// Buckets for n stored pairs: 1.2 n, and never none (an empty table still needs one bucket).
UINT storageMapBuckets(Adesk::Int32 count) {
  const UINT buckets = static_cast<UINT>(1.2 * static_cast<double>(count));
  return buckets > 0 ? buckets : 1;
}
}  // namespace

RvDbStorageMap::RvDbStorageMap() { mMap.InitHashTable(kInitialBuckets); }

RvDbStorageMap::~RvDbStorageMap() = default;

Acad::ErrorStatus RvDbStorageMap::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kVersion);
  filer->writeInt32(static_cast<Adesk::Int32>(mMap.GetCount()));
  POSITION position = mMap.GetStartPosition();
  while (position) {
    int key = 0;
    AcDbObjectId id;
    mMap.GetNextAssoc(position, key, id);
    filer->writeInt32(key);
    filer->writeSoftPointerId(AcDbSoftPointerId(id));
  }
  return filer->filerStatus();
}

// The pairs are read completely before they replace the map, so that damaged bytes leave the map as
// it was; a negative pair count is refused.
Acad::ErrorStatus RvDbStorageMap::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if ((es = rvfile::readVersion(filer, version, kVersion)) != Acad::eOk) return es;
  std::vector<std::pair<int, AcDbObjectId>> pairs;
  Adesk::Int32 count = 0;
  if (version != 0) {
    if ((es = rvfile::readCount(filer, count)) != Acad::eOk) return es;
    for (Adesk::Int32 i = 0; i < count; ++i) {
      Adesk::Int32 key = 0;
      AcDbSoftPointerId id;
      if (filer->readInt32(&key) != Acad::eOk || filer->readSoftPointerId(&id) != Acad::eOk)
        return rvfile::readFailure(filer);
      pairs.emplace_back(key, id);
    }
  }
  mMap.RemoveAll();
  if (version != 0) mMap.InitHashTable(storageMapBuckets(count));
  for (const auto& [key, id] : pairs) mMap.SetAt(key, id);
  return filer->filerStatus();
}
