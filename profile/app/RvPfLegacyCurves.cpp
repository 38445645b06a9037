// Replacing the legacy profile curve entities of a drawing by circular curve entities.
#include "RvPfLegacyCurves.h"

#include <memory>

#include "RvDbProfileEntityCurve.h"
#include "RvDbProfileEntityCurveCircular.h"
#include "acedads.h"
#include "adscodes.h"
#include "dbapserv.h"
#include "rvdbEntities.h"

namespace rvpflegacy {

constexpr const ACHAR* kLegacyCurveDxfName = u"RVDBPROFILEENTITYCURVE";
constexpr int kEntityTypeGroup = 0;

// The ids of every entity of the working drawing with the DXF name, in selection order; the pick-first
// set is cleared afterwards.
AcDbObjectIdArray selectByDxfName(const ACHAR* dxfName) {
  AcDbObjectIdArray ids;
  resbuf filter{};
  filter.restype = kEntityTypeGroup;
  filter.resval.rstring = const_cast<ACHAR*>(dxfName);
  ads_name set = {0, 0};
  const int found = acedSSGet(u"_X", nullptr, nullptr, &filter, set);
  acedSSSetFirst(nullptr, nullptr);
  if (found != RTNORM) return ids;
  Adesk::Int32 count = 0;
  acedSSLength(set, &count);
  for (Adesk::Int32 i = 0; i < count; ++i) {
    ads_name name = {0, 0};
    AcDbObjectId id;
    if (acedSSName(set, i, name) == RTNORM && acdbGetObjectId(id, name) == Acad::eOk) ids.append(id);
  }
  acedSSFree(set);
  return ids;
}

// One legacy curve: true when its replacement went into model space and the legacy entity was erased.
bool replaceLegacyCurve(const AcDbObjectId& id) {
  RvDbProfileEntityCurve* legacy = nullptr;
  if (acdbOpenObject(legacy, id, AcDb::kForWrite) != Acad::eOk) return false;
  std::unique_ptr<RvDbProfileEntityCurveCircular> replacement(legacy->convertToEntityCurve());
  if (!replacement || rvdbAppendEntity(replacement.get(), kRvdbModelSpace) != Acad::eOk) {
    // The legacy entity stays until a replacement can take its place.
    legacy->close();
    return false;
  }
  replacement.release()->close();
  legacy->erase();
  legacy->close();
  return true;
}

}  // namespace rvpflegacy

int convertLegacyProfileCurves(AcDbDatabase* db) {
  if (db == nullptr) return 0;
  // The selection and the appends work on the working drawing: the loaded one is that for the step.
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  AcDbDatabase* previous = services->workingDatabase();
  if (previous != db) services->setWorkingDatabase(db);
  int replaced = 0;
  const AcDbObjectIdArray ids = rvpflegacy::selectByDxfName(rvpflegacy::kLegacyCurveDxfName);
  for (int i = 0; i < ids.length(); ++i) {
    if (rvpflegacy::replaceLegacyCurve(ids[i])) ++replaced;
  }
  if (previous != db) services->setWorkingDatabase(previous);
  return replaced;
}
