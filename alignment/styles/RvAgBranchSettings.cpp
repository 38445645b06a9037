// The alignment settings object of the style branch: made with the drawing's defaults, completed when an
// earlier release wrote it, and asked for the default style of a kind.
#include "RvAgBranchSettings.h"

#include "RvDbSettingsAlignment.h"
#include "dbobjptr.h"

namespace rvag {

AcDbObjectId createBranchSettings(AcDbDatabase* db) {
  if (db == nullptr) return AcDbObjectId::kNull;
  auto settings = std::make_unique<RvDbSettingsAlignment>(db);
  settings->createDefault(db);
  AcDbObjectId id;
  if (db->addAcDbObject(id, settings.get()) != Acad::eOk) return AcDbObjectId::kNull;
  settings.release()->close();
  return id;
}

void upgradeBranchSettings(const AcDbObjectId& settingsId, AcDbDatabase* db) {
  AcDbObjectPointer<RvDbSettingsAlignment> settings(settingsId, AcDb::kForWrite);
  if (settings.openStatus() == Acad::eOk) settings->upgradeDefault(db);
}

AcDbObjectId branchSettingsStyleId(const AcDbObjectId& settingsId, RvAg::StyleType kind) {
  AcDbObjectPointer<RvDbSettingsAlignment> settings(settingsId, AcDb::kForRead);
  if (settings.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  return settings->styleId(static_cast<int>(kind));
}

}  // namespace rvag
