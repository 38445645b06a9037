// The two layouts of a drawing, on its model and paper space, and which one is current.
#include "dbapserv.h"
#include "dbdict.h"
#include "dblayout.h"

namespace {

const AcDbDatabase* databaseOr(const AcDbDatabase* db) {
  return db != nullptr ? db : acdbHostApplicationServices()->workingDatabase();
}

AcDbDatabase* databaseOr(AcDbDatabase* db) {
  return db != nullptr ? db : acdbHostApplicationServices()->workingDatabase();
}

}  // namespace

AcDbLayoutManager* AcDbHostApplicationServices::layoutManager() const {
  static AcDbLayoutManager manager;
  return &manager;
}

const ACHAR* AcDbLayoutManager::findActiveLayout(bool allowModel, const AcDbDatabase* db) const {
  db = databaseOr(db);
  if (db == nullptr) return nullptr;
  return allowModel && db->tileMode() ? kRvModelLayoutName : kRvPaperLayoutName;
}

AcDbObjectId AcDbLayoutManager::findLayoutNamed(const ACHAR* name, const AcDbDatabase* db) const {
  db = databaseOr(db);
  if (db == nullptr || name == nullptr) return AcDbObjectId();
  if (acdbCompareNames(name, kRvModelLayoutName) == 0) return db->modelSpaceId();
  if (acdbCompareNames(name, kRvPaperLayoutName) == 0) return db->paperSpaceId();
  return AcDbObjectId();
}

Acad::ErrorStatus AcDbLayoutManager::setCurrentLayout(const ACHAR* name, AcDbDatabase* db) {
  db = databaseOr(db);
  if (db == nullptr) return Acad::eNoDatabase;
  const AcDbObjectId id = findLayoutNamed(name, db);
  if (id.isNull()) return Acad::eKeyNotFound;
  return db->setTileMode(id == db->modelSpaceId());
}

Acad::ErrorStatus AcDbLayoutManager::setCurrentLayoutId(AcDbObjectId layoutId) {
  AcDbDatabase* db = layoutId.database();
  if (db == nullptr) return Acad::eKeyNotFound;
  if (layoutId != db->modelSpaceId() && layoutId != db->paperSpaceId()) return Acad::eKeyNotFound;
  return db->setTileMode(layoutId == db->modelSpaceId());
}
