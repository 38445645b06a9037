#include "RvCrRegistration.h"

#include "RvCrTypes.h"
#include "RvScRegistration.h"

CString rvcrRegistrationText(const CString& caption) {
  return rvscRegistrationText(u"RvCorridor", caption, RvSc::kSeparatorLong);
}

RvStClassFacts rvcrClass(const ACHAR* parent, const ACHAR* dxfName, const CString& text, int proxyFlags) {
  return rvstModuleClass(parent, RvCr::kClassDwgVersion, rvscClassMaintenanceRelease(), dxfName, text, proxyFlags);
}
