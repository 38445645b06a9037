// The alignment settings object of the style branch. The settings class is not part of the module yet:
// until it is, no settings object is made and none names a default style.
#include "RvAgBranchSettings.h"

namespace rvag {

AcDbObjectId createBranchSettings(AcDbDatabase*) { return AcDbObjectId::kNull; }

void upgradeBranchSettings(const AcDbObjectId&, AcDbDatabase*) {}

AcDbObjectId branchSettingsStyleId(const AcDbObjectId&, RvAg::StyleType) { return AcDbObjectId::kNull; }

}  // namespace rvag
