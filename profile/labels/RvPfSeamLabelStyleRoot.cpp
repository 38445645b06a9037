// The label style folders as the profile style manager finds them.
#include "RvPfLabelSeams.h"
#include "RvPfStyleManager.h"

AcDbObjectId rvpflabel::labelStyleRoot(int styleType, AcDbDatabase* db) {
  if (styleType < RvPf::kStyleLabelStation || styleType > RvPf::kStyleLabelStationData) return AcDbObjectId::kNull;
  return RvPfStyleManager().styleRoot(static_cast<RvPf::StyleType>(styleType), db);
}
