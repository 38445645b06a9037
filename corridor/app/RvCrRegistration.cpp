#include "RvCrRegistration.h"

#include "RvCrTypes.h"
#include "RvScRegistration.h"

CString rvcrRegistrationText(const CString& caption) {
  return rvscRegistrationText(u"RvCorridor", caption, RvSc::kSeparatorLong);
}

void rvcrInitStyleClass(AcRxClass** desc, const ACHAR* name, const ACHAR* dxfName, AcRxPseudoConstructor factory,
                        const CString& text, AppNameChangeFuncPtr appNameChange) {
  acrxInitClass(desc, name, u"RvDbObjectStyle", RvCr::kClassDwgVersion, rvscClassMaintenanceRelease(), 0, factory,
                dxfName, text, appNameChange);
}
