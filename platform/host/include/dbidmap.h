#pragma once
// The id mapping of a deep clone or wblock clone: for each object met, its id in the source and the id
// of its counterpart in the destination, with whether the counterpart is a new clone, whether it was one
// of the objects asked for (primary) and whether its owner id has been translated.
//
// Cloning runs in two phases, as on the host: first every object is cloned (its ids still those of the
// source), then each clone is filed out and back in through an id-translation filer (kIdXlateFiler) that
// replaces every id by its counterpart in the mapping. An object that must fix something up once its ids
// are final does so in dwgInFields when the filer is of that type.
#include <vector>

#include "acadstrc.h"
#include "acdb.h"
#include "dbid.h"

class AcDbDatabase;

namespace AcDb {
// Why objects are cloned.
enum DeepCloneType {
  kDcCopy = 0,
  kDcExplode = 1,
  kDcBlock = 2,
  kDcXrefBind = 3,
  kDcSymTableMerge = 4,
  kDcInsert = 6,
  kDcWblock = 7,
  kDcObjects = 8,
  kDcXrefInsert = 9,
  kDcInsertCopy = 10,
  kDcWblkObjects = 11,
};
}  // namespace AcDb

class AcDbIdPair {
public:
  AcDbIdPair() = default;
  AcDbIdPair(AcDbObjectId key, AcDbObjectId value, bool isCloned, bool isPrimary = false, bool isOwnerXlated = true)
      : mKey(key), mValue(value), mCloned(isCloned), mPrimary(isPrimary), mOwnerXlated(isOwnerXlated) {}
  AcDbObjectId key() const { return mKey; }
  AcDbObjectId value() const { return mValue; }
  bool isCloned() const { return mCloned; }
  bool isPrimary() const { return mPrimary; }
  bool isOwnerXlated() const { return mOwnerXlated; }
  void setKey(AcDbObjectId key) { mKey = key; }
  void setValue(AcDbObjectId value) { mValue = value; }
  void setIsCloned(bool isCloned) { mCloned = isCloned; }
  void setIsPrimary(bool isPrimary) { mPrimary = isPrimary; }
  void setIsOwnerXlated(bool isOwnerXlated) { mOwnerXlated = isOwnerXlated; }

private:
  AcDbObjectId mKey;
  AcDbObjectId mValue;
  bool mCloned = false;
  bool mPrimary = false;
  bool mOwnerXlated = true;
};

class AcDbIdMapping {
public:
  explicit AcDbIdMapping(AcDb::DeepCloneType context = AcDb::kDcCopy,
                         AcDb::DuplicateRecordCloning drc = AcDb::kDrcIgnore)
      : mContext(context), mDrc(drc) {}

  // Enters the pair, replacing the pair of the same key. eNullObjectId for a null key.
  Acad::ErrorStatus assign(const AcDbIdPair& pair);
  // Fills the pair of the pair's key; false when the key is not mapped.
  bool compute(AcDbIdPair& pair) const;
  bool change(const AcDbIdPair& pair);
  bool del(AcDbObjectId key);
  int length() const { return static_cast<int>(mPairs.size()); }

  Acad::ErrorStatus destDb(AcDbDatabase*& db) const;
  Acad::ErrorStatus setDestDb(AcDbDatabase* db);
  Acad::ErrorStatus origDb(AcDbDatabase*& db) const;
  void rvSetOrigDb(AcDbDatabase* db) { mOrig = db; }
  AcDb::DeepCloneType deepCloneContext() const { return mContext; }
  void rvSetDeepCloneContext(AcDb::DeepCloneType context) { mContext = context; }
  AcDb::DuplicateRecordCloning duplicateRecordCloning() const { return mDrc; }
  void rvSetDuplicateRecordCloning(AcDb::DuplicateRecordCloning drc) { mDrc = drc; }

private:
  friend class AcDbIdMappingIter;
  std::vector<AcDbIdPair> mPairs;  // in the order the keys were first entered
  AcDbDatabase* mDest = nullptr;
  AcDbDatabase* mOrig = nullptr;
  AcDb::DeepCloneType mContext;
  AcDb::DuplicateRecordCloning mDrc;
};

// Walks the pairs of a mapping in the order they were entered.
class AcDbIdMappingIter {
public:
  explicit AcDbIdMappingIter(const AcDbIdMapping& map) : mMap(map) {}
  void start() { mIndex = 0; }
  bool getMap(AcDbIdPair& pair) const;
  bool next();
  bool done() const { return mIndex >= mMap.mPairs.size(); }

private:
  const AcDbIdMapping& mMap;
  size_t mIndex = 0;
};
