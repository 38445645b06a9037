#pragma once
// The alignment settings object of the style branch, as far as the style manager makes, completes and
// asks it.
#include "RvAgStyleType.h"
#include "dbid.h"

class AcDbDatabase;

namespace rvag {

// Builds the drawing's default alignment settings and adds it to the drawing (closed, not yet filed in
// the branch); the null id when no settings object is made.
AcDbObjectId createBranchSettings(AcDbDatabase* db);
// Completes a settings object written by an earlier release.
void upgradeBranchSettings(const AcDbObjectId& settingsId, AcDbDatabase* db);
// The default style of a kind that the settings object names; null when it names none.
AcDbObjectId branchSettingsStyleId(const AcDbObjectId& settingsId, RvAg::StyleType kind);

}  // namespace rvag
