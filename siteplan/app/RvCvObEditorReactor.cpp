// The TILEMODE switch of each document and the editor reactor that follows it.
#include "RvCvObEditorReactor.h"

#include "AcApDMgr.h"
#include "RvCvObjectsApp.h"
#include "acedads.h"
#include "afxstr.h"

namespace {
constexpr const ACHAR* kTileModeVariable = u"TILEMODE";
constexpr const ACHAR* kViewDirectionVariable = u"VIEWDIR";

bool isTileMode(const ACHAR* name) { return name != nullptr && CString(name).CompareNoCase(kTileModeVariable) == 0; }

// One record per document for the module's life: the manager hears of each document destroyed.
AcApDataManager<RvCvDocData>& sitePlanDocDataManager() {
  static AcApDataManager<RvCvDocData> manager;
  return manager;
}
}  // namespace

RvCvDocData& rvcvDocData() { return sitePlanDocDataManager().docData(); }

void RvCvObEditorReactor::sysVarWillChange(const ACHAR* varName) {
  if (!isTileMode(varName)) return;
  resbuf direction{};
  if (acedGetVar(kViewDirectionVariable, &direction) != RTNORM || direction.restype != RT3DPOINT) return;
  const AcGeVector3d view(direction.resval.rpoint[0], direction.resval.rpoint[1], direction.resval.rpoint[2]);
  // A zero direction has no unit vector: the one kept stays.
  if (view.isZeroLength()) return;
  rvcvDocData().viewDirection = view.normal();
}

void RvCvObEditorReactor::sysVarChanged(const ACHAR* varName, Adesk::Boolean success) {
  if (!success || !isTileMode(varName)) return;
  rvcvDocData().tileModeSwitched = 1;
}

void RvCvObEditorReactor::commandEnded(const ACHAR*) {
  RvCvDocData& data = rvcvDocData();
  if (data.tileModeSwitched == 0) return;
  rvcvRedrawFences();
  data.tileModeSwitched = 0;
}
