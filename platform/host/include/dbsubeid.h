#pragma once
// Subentities: a part of an entity (a face, an edge, a vertex, or a part the entity's class defines
// itself) named by its type and an index, and the full path to it from the top entity through the
// block references that contain it.
#include "acarray.h"
#include "acdb.h"
#include "adesk.h"
#include "dbidar.h"

class AcRxClass;

class AcDbSubentId {
public:
  AcDbSubentId() = default;
  AcDbSubentId(AcDb::SubentType type, Adesk::GsMarker index) : mType(type), mIndex(index) {}
  // A subentity of the type the class defines (kClassSubentType); the class is kept, not owned.
  AcDbSubentId(AcRxClass* typeClass, Adesk::GsMarker index)
      : mType(AcDb::kClassSubentType), mIndex(index), mTypeClass(typeClass) {}

  AcDb::SubentType type() const { return mType; }
  void setType(AcDb::SubentType type) { mType = type; }
  // The class of a class subentity type; null for the other types.
  AcRxClass* typeClass() const { return mType == AcDb::kClassSubentType ? mTypeClass : nullptr; }
  void setTypeClass(AcRxClass* typeClass) {
    mType = AcDb::kClassSubentType;
    mTypeClass = typeClass;
  }
  Adesk::GsMarker index() const { return mIndex; }
  void setIndex(Adesk::GsMarker index) { mIndex = index; }

  bool operator==(const AcDbSubentId& other) const {
    return mType == other.mType && mIndex == other.mIndex && typeClass() == other.typeClass();
  }
  bool operator!=(const AcDbSubentId& other) const { return !(*this == other); }

private:
  AcDb::SubentType mType = AcDb::kNullSubentType;
  Adesk::GsMarker mIndex = 0;
  AcRxClass* mTypeClass = nullptr;
};

// The ids from the outermost block reference down to the entity that owns the subentity (the last id),
// and the subentity itself.
class AcDbFullSubentPath {
public:
  AcDbFullSubentPath() = default;
  AcDbFullSubentPath(AcDb::SubentType type, Adesk::GsMarker index) : mSubent(type, index) {}
  AcDbFullSubentPath(const AcDbObjectId& entity, AcDb::SubentType type, Adesk::GsMarker index) : mSubent(type, index) {
    mIds.append(entity);
  }
  AcDbFullSubentPath(const AcDbObjectId& entity, const AcDbSubentId& subent) : mSubent(subent) { mIds.append(entity); }
  AcDbFullSubentPath(const AcDbObjectIdArray& ids, const AcDbSubentId& subent) : mIds(ids), mSubent(subent) {}

  void objectIds(AcDbObjectIdArray& ids) const { ids = mIds; }
  AcDbObjectIdArray& objectIds() { return mIds; }
  const AcDbObjectIdArray& objectIds() const { return mIds; }
  const AcDbSubentId& subentId() const { return mSubent; }
  AcDbSubentId& subentId() { return mSubent; }

  bool operator==(const AcDbFullSubentPath& other) const { return mIds == other.mIds && mSubent == other.mSubent; }
  bool operator!=(const AcDbFullSubentPath& other) const { return !(*this == other); }

private:
  AcDbObjectIdArray mIds;
  AcDbSubentId mSubent;
};

typedef AcArray<AcDbFullSubentPath, AcArrayObjectCopyReallocator<AcDbFullSubentPath>> AcDbFullSubentPathArray;

// The path that names no subentity: the whole entity.
inline const AcDbFullSubentPath kNullSubent;
