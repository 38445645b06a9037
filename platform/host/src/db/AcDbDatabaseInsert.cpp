// Copying another drawing's model space into this one as a block definition.
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "DbIdFilers.h"
#include "dbfiler.h"
#include "dbmain.h"
#include "dbsymtb.h"

namespace {

using IdMap = std::map<AcDbObjectId, AcDbObjectId>;
using rvdb::IdCollector;

// The symbol table of the target that holds records of the source record's kind; null for kinds
// this copy does not carry across (block definitions among them).
Acad::ErrorStatus targetTableOf(const AcDbObject& record, AcDbDatabase& target, AcDbSymbolTable*& table) {
  table = nullptr;
  if (record.isKindOf(AcDbLayerTableRecord::desc())) {
    AcDbLayerTable* t = nullptr;
    const Acad::ErrorStatus es = target.getLayerTable(t, AcDb::kForWrite);
    table = t;
    return es;
  }
  if (record.isKindOf(AcDbLinetypeTableRecord::desc())) {
    AcDbLinetypeTable* t = nullptr;
    const Acad::ErrorStatus es = target.getLinetypeTable(t, AcDb::kForWrite);
    table = t;
    return es;
  }
  if (record.isKindOf(AcDbTextStyleTableRecord::desc())) {
    AcDbTextStyleTable* t = nullptr;
    const Acad::ErrorStatus es = target.getTextStyleTable(t, AcDb::kForWrite);
    table = t;
    return es;
  }
  return Acad::eNotImplementedYet;
}

bool isCopiedRecordKind(const AcDbObject& object) {
  return object.isKindOf(AcDbLayerTableRecord::desc()) || object.isKindOf(AcDbLinetypeTableRecord::desc()) ||
         object.isKindOf(AcDbTextStyleTableRecord::desc());
}

class Inserter {
public:
  Inserter(AcDbDatabase& source, AcDbDatabase& target) : mSource(source), mTarget(target) {
    mMap[source.blockTableId()] = target.blockTableId();
    mMap[source.layerTableId()] = target.layerTableId();
    mMap[source.linetypeTableId()] = target.linetypeTableId();
    mMap[source.textStyleTableId()] = target.textStyleTableId();
  }

  // Checks that every entity of the source model space can be carried across, before any change.
  Acad::ErrorStatus check(const std::vector<AcDbObjectId>& entities) {
    for (const AcDbObjectId& id : entities) {
      const Acad::ErrorStatus es = checkObject(id, true);
      if (es != Acad::eOk) return es;
    }
    return Acad::eOk;
  }

  Acad::ErrorStatus copyInto(AcDbBlockTableRecord& block, const std::vector<AcDbObjectId>& entities) {
    mMap[mSource.modelSpaceId()] = block.objectId();
    for (const AcDbObjectId& id : entities) {
      AcDbEntity* entity = nullptr;
      Acad::ErrorStatus es = acdbOpenObject(entity, id, AcDb::kForRead);
      if (es != Acad::eOk) return es;
      es = mapPointersOf(*entity);
      std::unique_ptr<AcDbObject> copy;
      if (es == Acad::eOk) es = translatedCopy(*entity, copy);
      entity->close();
      if (es != Acad::eOk) return es;
      es = block.appendAcDbEntity(static_cast<AcDbEntity*>(copy.get()));
      if (es != Acad::eOk) return es;
      copy.release()->close();
    }
    return Acad::eOk;
  }

private:
  Acad::ErrorStatus checkObject(const AcDbObjectId& id, bool isEntity) {
    if (id.isNull() || mMap.count(id) != 0 || !mChecked.insert(id).second) return Acad::eOk;
    if (id == mSource.modelSpaceId()) return Acad::eOk;
    AcDbObject* object = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(object, id, AcDb::kForRead);
    if (es != Acad::eOk) return es;
    const bool kindOk = isEntity ? object->isKindOf(AcDbEntity::desc()) : isCopiedRecordKind(*object);
    IdCollector ids(&mSource);
    if (kindOk) object->dwgOutFields(&ids);
    object->close();
    if (!kindOk || ids.ownsObjects) return Acad::eNotImplementedYet;
    for (const AcDbObjectId& p : ids.pointers) {
      es = checkObject(p, false);
      if (es != Acad::eOk) return es;
    }
    return Acad::eOk;
  }

  Acad::ErrorStatus mapPointersOf(const AcDbObject& object) {
    IdCollector ids(&mSource);
    object.dwgOutFields(&ids);
    for (const AcDbObjectId& p : ids.pointers) {
      const Acad::ErrorStatus es = mapRecord(p);
      if (es != Acad::eOk) return es;
    }
    return Acad::eOk;
  }

  // Finds the target's record of the same name, or copies the record across.
  Acad::ErrorStatus mapRecord(const AcDbObjectId& id) {
    if (mMap.count(id) != 0) return Acad::eOk;
    AcDbSymbolTableRecord* record = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(record, id, AcDb::kForRead);
    if (es != Acad::eOk) return es;
    es = mapPointersOf(*record);
    AcDbSymbolTable* table = nullptr;
    if (es == Acad::eOk) es = targetTableOf(*record, mTarget, table);
    if (es != Acad::eOk) {
      record->close();
      return es;
    }
    AcDbObjectId existing;
    if (table->getAt(record->getName(), existing) == Acad::eOk) {
      mMap[id] = existing;
    } else {
      std::unique_ptr<AcDbObject> copy;
      es = translatedCopy(*record, copy);
      AcDbObjectId added;
      if (es == Acad::eOk) es = table->add(added, static_cast<AcDbSymbolTableRecord*>(copy.get()));
      if (es == Acad::eOk) {
        copy.release()->close();
        mMap[id] = added;
      }
    }
    table->close();
    record->close();
    return es;
  }

  Acad::ErrorStatus translatedCopy(const AcDbObject& object, std::unique_ptr<AcDbObject>& copy) {
    AcRxObject* made = object.isA()->create();
    copy.reset(AcDbObject::cast(made));
    if (!copy) {
      delete made;
      return Acad::eNotApplicable;
    }
    rvdb::IdTranslator filer(AcDb::kCopyFiler, &mSource, [this](const AcDbObjectId& id) {
      const auto it = mMap.find(id);
      return it == mMap.end() ? AcDbObjectId() : it->second;
    });
    Acad::ErrorStatus es = object.dwgOutFields(&filer);
    if (es != Acad::eOk) return es;
    filer.rewind();
    filer.setDatabase(&mTarget);
    es = copy->dwgInFields(&filer);
    if (es != Acad::eOk) return es;
    // The copy takes its place in the target from the call that adds it.
    copy->setOwnerId(AcDbObjectId());
    return Acad::eOk;
  }

  AcDbDatabase& mSource;
  AcDbDatabase& mTarget;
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
  AcDbBlockTableRecord* added = block.release();
  es = inserter.copyInto(*added, entities);
  if (es != Acad::eOk) {
    added->erase();
    added->close();
    return es;
  }
  added->close();
  blockId = id;
  return Acad::eOk;
}
