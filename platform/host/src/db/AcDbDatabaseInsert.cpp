// Copying another drawing's model space into this one as a block definition: checked first, then
// wblock cloned into the new block.
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "DbIdFilers.h"
#include "dbdict.h"
#include "dbfiler.h"
#include "dbmain.h"
#include "dbsymtb.h"

namespace {

using IdMap = std::map<AcDbObjectId, AcDbObjectId>;
using rvdb::IdCollector;

// An object (not an entity) kept under a dictionary: wblock cloning carries it under the counterpart of
// its dictionary.
bool isKeptInDictionary(const AcDbObject& object) {
  if (object.isKindOf(AcDbEntity::desc()) || object.isKindOf(AcDbSymbolTableRecord::desc())) return false;
  AcDbDictionary* owner = nullptr;
  if (acdbOpenObject(owner, object.ownerId(), AcDb::kForRead) != Acad::eOk) return false;
  owner->close();
  return true;
}

bool isCopiedRecordKind(const AcDbObject& object) {
  return object.isKindOf(AcDbLayerTableRecord::desc()) || object.isKindOf(AcDbLinetypeTableRecord::desc()) ||
         object.isKindOf(AcDbTextStyleTableRecord::desc());
}

class Inserter {
public:
  Inserter(AcDbDatabase& source, AcDbDatabase& target) : mSource(source) {
    mMap[source.blockTableId()] = target.blockTableId();
    mMap[source.layerTableId()] = target.layerTableId();
    mMap[source.linetypeTableId()] = target.linetypeTableId();
    mMap[source.textStyleTableId()] = target.textStyleTableId();
  }

  // Checks that every entity of the source model space can be carried across, before any change.
  Acad::ErrorStatus check(const std::vector<AcDbObjectId>& entities) {
    for (const AcDbObjectId& id : entities) {
      const Acad::ErrorStatus es = checkObject(id, Role::kEntity);
      if (es != Acad::eOk) return es;
    }
    return Acad::eOk;
  }

private:
  // What an object is to the copy: an entity of the model space, an object it owns (cloned along with
  // it), or one it points at.
  enum class Role { kEntity, kOwned, kPointed };

  Acad::ErrorStatus checkObject(const AcDbObjectId& id, Role role) {
    if (id.isNull() || mMap.count(id) != 0 || !mChecked.insert(id).second) return Acad::eOk;
    if (id == mSource.modelSpaceId()) return Acad::eOk;
    if (role == Role::kOwned && id.isErased()) return Acad::eOk;  // not cloned
    AcDbObject* object = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(object, id, AcDb::kForRead);
    if (es != Acad::eOk) return es;
    const bool kept = role == Role::kPointed && isKeptInDictionary(*object);
    const bool kindOk = role == Role::kEntity  ? object->isKindOf(AcDbEntity::desc())
                        : role == Role::kOwned ? true
                                               : kept || isCopiedRecordKind(*object);
    // Filed as the wblock clone files it: what the clone leaves out is not checked.
    IdCollector ids(&mSource, AcDb::kWblockCloneFiler);
    if (kindOk) object->dwgOutFields(&ids);
    object->close();
    if (!kindOk) return Acad::eNotImplementedYet;
    for (const AcDbObjectId& p : ids.owned) {
      es = checkObject(p, Role::kOwned);
      if (es != Acad::eOk) return es;
    }
    // What such an object names in turn is its own clone's business (a style's list of users, for
    // instance, starts empty in the copy).
    if (kept) return Acad::eOk;
    for (const AcDbObjectId& p : ids.pointers) {
      es = checkObject(p, Role::kPointed);
      if (es != Acad::eOk) return es;
    }
    return Acad::eOk;
  }

  AcDbDatabase& mSource;
  IdMap mMap;
  std::set<AcDbObjectId> mChecked;
};

std::vector<AcDbObjectId> modelSpaceEntities(AcDbDatabase& db) {
  std::vector<AcDbObjectId> ids;
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead) != Acad::eOk) return ids;
  for (const AcDbObjectId& id : space->entityIds()) {
    if (!id.isErased()) ids.push_back(id);
  }
  space->close();
  return ids;
}

}  // namespace

Acad::ErrorStatus AcDbDatabase::insert(AcDbObjectId& blockId, const ACHAR* pBlockName, AcDbDatabase* pDb, bool) {
  blockId.setNull();
  if (pDb == nullptr || pDb == this || pBlockName == nullptr) return Acad::eInvalidInput;
  auto block = std::make_unique<AcDbBlockTableRecord>();
  Acad::ErrorStatus es = block->setName(pBlockName);
  if (es != Acad::eOk) return es;
  AcDbBlockTable* table = nullptr;
  es = getBlockTable(table, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  const bool exists = table->has(pBlockName);
  table->close();
  if (exists) return Acad::eDuplicateRecordName;

  const std::vector<AcDbObjectId> entities = modelSpaceEntities(*pDb);
  Inserter inserter(*pDb, *this);
  es = inserter.check(entities);
  if (es != Acad::eOk) return es;

  es = getBlockTable(table, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  AcDbObjectId id;
  es = table->add(id, block.get());
  table->close();
  if (es != Acad::eOk) return es;
  block.release()->close();
  AcDbObjectIdArray ids;
  for (const AcDbObjectId& entity : entities) ids.append(entity);
  AcDbIdMapping map(AcDb::kDcInsert);
  es = pDb->wblockCloneObjects(ids, id, map, AcDb::kDrcIgnore);
  if (es != Acad::eOk) {
    AcDbObject* added = nullptr;
    if (acdbOpenObject(added, id, AcDb::kForWrite) == Acad::eOk) {
      added->erase();
      added->close();
    }
    return es;
  }
  blockId = id;
  return Acad::eOk;
}
