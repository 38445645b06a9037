// The earthwork module's class table and its registration.
#include "RvVlRegistration.h"

#include "RvDbVolumeComputeMaterials.h"
#include "RvDbVolumeMaterialSection.h"
#include "RvDbVolumeMaterialSet.h"
#include "RvScRegistration.h"
#include "RvVlTypes.h"
#include "rxclass.h"

namespace {

struct RvVlClassInfo {
  const ACHAR* name;
  const ACHAR* parent;
  const ACHAR* dxfName;
  int proxyFlags;
  const ACHAR* caption;
  void (*init)(AppNameChangeFuncPtr appNameChange);
};

// Registration order.
const RvVlClassInfo kEarthworkClasses[] = {
    {u"RvDbVolumeComputeMaterials", u"RvDbStyleObject", u"RVDBCOMPUTEMATERIALS", RvVl::kProxyFlagsAll,
     u"Object of RvDbComputeMaterials", &RvDbVolumeComputeMaterials::rxInit},
    {u"RvDbVolumeMaterialSection", u"RvDbStyleEntity", u"RVDBMATERIALSECTION", RvVl::kProxyFlagsAll,
     u"Object of RvDbMaterialSection", &RvDbVolumeMaterialSection::rxInit},
    {u"RvDbVolumeMaterialSet", u"RvDbStyleObject", u"RVDBVOLUMECRITERIASET", 0, u"Набор стилей кодов",
     &RvDbVolumeMaterialSet::rxInit},
};

}  // namespace

CString rvvlRegistrationText(const CString& caption) {
  return rvscRegistrationText(u"RvEarthwork", caption, RvSc::kSeparatorLong);
}

void rvvlInitClass(AcRxClass** slot, const ACHAR* className, AcRxPseudoConstructor factory,
                   AppNameChangeFuncPtr appNameChange) {
  for (const RvVlClassInfo& info : kEarthworkClasses) {
    if (CString(info.name) != className) continue;
    const CString text = rvvlRegistrationText(info.caption);
    acrxInitClass(slot, info.name, info.parent, RvVl::kClassDwgVersion, rvscClassMaintenanceRelease(), info.proxyFlags,
                  factory, info.dxfName, text, appNameChange);
    return;
  }
}

void rvEarthworkInitClasses() {
  for (const RvVlClassInfo& info : kEarthworkClasses) info.init(nullptr);
  acrxBuildClassHierarchy();
}

// Deleting a class clears the descriptor pointers bound to it, so that nothing reaches it afterwards.
void rvEarthworkRemoveClasses() {
  for (const RvVlClassInfo& info : kEarthworkClasses) {
    if (AcRxClass* cls = acrxFindClass(info.name)) deleteAcRxClass(cls);
  }
}
