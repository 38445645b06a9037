#include "RvTcObEditorReactor.h"

#include "RvTcObDataCache.h"
#include "RvTopoplanApp.h"
#include "acedads.h"
#include "afxstr.h"
#include "dbapserv.h"
#include "rxdict.h"

namespace {
constexpr const ACHAR* kLayoutSwitchVariable = u"TILEMODE";
constexpr const ACHAR* kViewDirectionVariable = u"VIEWDIR";

// The host editor when the system registry holds one.
AcEditor* registeredEditor() { return AcEditor::cast(acrxSysRegistry()->at(ACAD_EDITOR)); }

bool isLayoutSwitch(const ACHAR* name) {
  return name != nullptr && CString(name).CompareNoCase(kLayoutSwitchVariable) == 0;
}

AcDbDatabase* reactorWorkingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }
}  // namespace

RvTcObEditorReactor::RvTcObEditorReactor(RvTcObDataCache* cache) : mCache(cache) {
  if (AcEditor* editor = registeredEditor()) {
    editor->addReactor(this);
    mAdded = true;
  }
}

RvTcObEditorReactor::~RvTcObEditorReactor() {
  if (!mAdded) return;
  if (AcEditor* editor = registeredEditor()) editor->removeReactor(this);
}

void RvTcObEditorReactor::commandEnded(const ACHAR*) {
  AcDbDatabase* db = reactorWorkingDatabase();
  if (mCache == nullptr || mCache->isSwitchedLayout(db) == 0) return;
  rvtcRegenViewDependentObjects();
  mCache->setSwitchedLayout(db, 0);
}

void RvTcObEditorReactor::sysVarWillChange(const ACHAR* varName) {
  if (mCache == nullptr || !isLayoutSwitch(varName)) return;
  resbuf direction{};
  if (acedGetVar(kViewDirectionVariable, &direction) != RTNORM || direction.restype != RT3DPOINT) return;
  const AcGeVector3d view(direction.resval.rpoint[0], direction.resval.rpoint[1], direction.resval.rpoint[2]);
  // A zero direction cannot be made a unit one: the one kept stays.
  if (view.isZeroLength()) return;
  mCache->setLastViewDir(reactorWorkingDatabase(), view.normal());
}

void RvTcObEditorReactor::sysVarChanged(const ACHAR* varName, Adesk::Boolean success) {
  if (mCache == nullptr || !success || !isLayoutSwitch(varName)) return;
  mCache->setSwitchedLayout(reactorWorkingDatabase(), 1);
}
