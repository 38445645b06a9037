// The module's class table: the facts of the nine site-plan classes, their registration text, the order
// they are registered in and the order they are removed in.
#include "RvCvRegistration.h"

#include <iterator>

#include "RvDb3dFence.h"
#include "RvDbBuilding.h"
#include "RvDbSettingsCivil.h"
#include "RvDbStairs.h"
#include "RvDbStreet.h"
#include "RvDbStreet3D.h"
#include "RvDbTableDataCivilCommonArchitectural.h"
#include "RvDbTableDataCivilCommonLandscape.h"
#include "RvDbTableDataCivilCommonPavement.h"
#include "rxclass.h"

namespace {

using RvCv::kProxyFlagsAll;

// Registration order.
const RvCvClassInfo kSitePlanClasses[] = {
    {u"RvDbStairs", u"RvDbEntity", u"RVDBSTAIRS", kProxyFlagsAll, u"Object of RvDbStairs", RvCv::kSeparatorEntity,
     &RvDbStairs::rxInit},
    {u"RvDb3dFence", u"RvDb3dPolyline", u"RVDB3DFENCE", kProxyFlagsAll, u"Object of RvDb3dFence",
     RvCv::kSeparatorEntity, &RvDb3dFence::rxInit},
    {u"RvDbBuilding", u"RvDbCurve", u"RVDBBUILDING", kProxyFlagsAll, u"Object of RvDbBuilding", RvCv::kSeparatorEntity,
     &RvDbBuilding::rxInit},
    {u"RvDbStreet", u"RvDbCurve", u"RVDBSTREET", kProxyFlagsAll, u"Object of RvDbStreet", RvCv::kSeparatorEntity,
     &RvDbStreet::rxInit},
    {u"RvDbStreet3D", u"RvDbCurve", u"RVDBSTREET3D", kProxyFlagsAll, u"Object of RvDbStreet3D", RvCv::kSeparatorEntity,
     &RvDbStreet3D::rxInit},
    // The only class whose DXF name keeps the class name's letter case; no proxy operation is allowed.
    {u"RvDbSettingsCivil", u"RvDbSettings", u"RvDbSettingsCivil", 0, u"Установки модуля ГЕНПЛАН ",
     RvCv::kSeparatorSettings, &RvDbSettingsCivil::rxInit},
    {u"RvDbTableDataCivilCommonPavement", u"RvDbTableData", u"RVDBTABLEDATACIVILCOMMONPAVEMENT", kProxyFlagsAll,
     u"Класс ведомости генплана - Тротуары, дорожки и площадки", RvCv::kSeparatorList,
     &RvDbTableDataCivilCommonPavement::rxInit},
    {u"RvDbTableDataCivilCommonArchitectural", u"RvDbTableData", u"RVDBTABLEDATACIVILCOMMONARCHITECTURAL",
     kProxyFlagsAll, u"Класс ведомости генплана - Малые архитектурные формы", RvCv::kSeparatorList,
     &RvDbTableDataCivilCommonArchitectural::rxInit},
    {u"RvDbTableDataCivilCommonLandscape", u"RvDbTableData", u"RVDBTABLEDATACIVILCOMMONLANDSCAPE", kProxyFlagsAll,
     u"Класс ведомости генплана - Элементы озеленения", RvCv::kSeparatorList,
     &RvDbTableDataCivilCommonLandscape::rxInit},
};

// Removal order, as positions in kSitePlanClasses: the lists, the settings, the building, the 3D fence,
// the stairs, the plan street, the 3D street.
const int kSitePlanRemovalOrder[] = {6, 7, 8, 5, 2, 1, 0, 3, 4};
static_assert(std::size(kSitePlanRemovalOrder) == std::size(kSitePlanClasses));

CString registrationSeparator(RvCv::RegistrationSeparator separator) {
  switch (separator) {
    case RvCv::kSeparatorEntity: return CString(u'\t', 6) + u" ";
    case RvCv::kSeparatorSettings: return u"\t";
    case RvCv::kSeparatorList: return CString(u' ', 24);
  }
  return CString();
}

}  // namespace

CString rvcvRegistrationText(const CString& caption, RvCv::RegistrationSeparator separator) {
  const CString end = registrationSeparator(separator);
  return CString(u"\"") + RvCv::kModuleName + end + u"|Product Desc:     " + caption + end + u"|Company:          " +
         RvCv::kMakerName + end + u"|WEB Address:      " + RvCv::kMakerWebAddress + u"\"";
}

const RvCvClassInfo* rvcvClassTable(int& count) {
  count = static_cast<int>(std::size(kSitePlanClasses));
  return kSitePlanClasses;
}

const RvCvClassInfo* rvcvClassInfo(const ACHAR* className) {
  for (const RvCvClassInfo& info : kSitePlanClasses) {
    if (className != nullptr && CString(info.name) == className) return &info;
  }
  return nullptr;
}

RvStClassFacts rvcvClass(const ACHAR* className) {
  const RvCvClassInfo* info = rvcvClassInfo(className);
  if (info == nullptr) return {};
  return rvstModuleClass(info->parent, RvCv::kClassDwgVersion, RvCv::kClassMaintenanceRelease, info->dxfName,
                         rvcvRegistrationText(info->caption, info->separator), info->proxyFlags);
}

void rvSitePlanInitClasses() {
  for (const RvCvClassInfo& info : kSitePlanClasses) {
    if (info.init != nullptr) info.init(nullptr);
  }
  acrxBuildClassHierarchy();
}

// Deleting a class clears the descriptor pointers bound to it, so that nothing reaches it afterwards.
void rvSitePlanRemoveClasses() {
  for (int position : kSitePlanRemovalOrder) {
    const RvCvClassInfo& info = kSitePlanClasses[position];
    if (info.init == nullptr) continue;
    if (AcRxClass* cls = acrxFindClass(info.name)) deleteAcRxClass(cls);
  }
}
