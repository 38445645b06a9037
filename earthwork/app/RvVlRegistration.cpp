// The earthwork module's class table and its registration.
#include "RvVlRegistration.h"

#include "RvDbVolumeComputeMaterials.h"
#include "RvDbVolumeMaterialSection.h"
#include "RvDbVolumeMaterialSet.h"
#include "RvScRegistration.h"
#include "RvVlTypes.h"
#include "rxclass.h"

namespace {

struct RvVlModuleClass {
  const ACHAR* name;
  void (*init)(AppNameChangeFuncPtr appNameChange);
};

// Registration order.
const RvVlModuleClass kEarthworkClasses[] = {
    {u"RvDbVolumeComputeMaterials", &RvDbVolumeComputeMaterials::rxInit},
    {u"RvDbVolumeMaterialSection", &RvDbVolumeMaterialSection::rxInit},
    {u"RvDbVolumeMaterialSet", &RvDbVolumeMaterialSet::rxInit},
};

}  // namespace

CString rvvlRegistrationText(const CString& caption) {
  return rvscRegistrationText(u"RvEarthwork", caption, RvSc::kSeparatorLong);
}

RvStClassFacts rvvlClass(const ACHAR* parent, const ACHAR* dxfName, const CString& caption, int proxyFlags) {
  return rvstModuleClass(parent, RvVl::kClassDwgVersion, rvscClassMaintenanceRelease(), dxfName,
                         rvvlRegistrationText(caption), proxyFlags);
}

void rvEarthworkInitClasses() {
  for (const RvVlModuleClass& info : kEarthworkClasses) info.init(nullptr);
  acrxBuildClassHierarchy();
}

// Deleting a class clears the descriptor pointers bound to it, so that nothing reaches it afterwards.
void rvEarthworkRemoveClasses() {
  for (const RvVlModuleClass& info : kEarthworkClasses) {
    if (AcRxClass* cls = acrxFindClass(info.name)) deleteAcRxClass(cls);
  }
}
