#include "RvAgTableSettings.h"

#include "RvAgStyleManager.h"
#include "RvDbSettingsAlignment.h"
#include "dbapserv.h"

RvDbSettingsAlignment* rvagTableOpenSettings() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return nullptr;
  const AcDbObjectId id = RvAgStyleManager().settings(db);
  RvDbSettingsAlignment* settings = nullptr;
  if (id.isNull() || acdbOpenObject(settings, id, AcDb::kForRead) != Acad::eOk) return nullptr;
  return settings;
}
