#include "RvNtRegistration.h"

#include <iterator>

#include "RvDbExtensionLine.h"
#include "RvDbNet.h"
#include "RvDbNetTrench.h"
#include "RvDbNetTrenchTableStyle.h"
#include "RvDbNetworkLabel.h"
#include "RvDbNetworkLabelSet.h"
#include "RvDbNetworkStyle.h"
#include "RvDbTableDataNetworkEntity.h"
#include "RvDbTableDataNetworkIntersectionPoints.h"
#include "RvDbTableDataNetworkWell.h"
#include "RvDbSettingsNetwork.h"
#include "rxclass.h"

namespace {
// The maker's web address written into the registration texts.
constexpr const char16_t* kPipingMakerWebAddress = u"https://vestra.example";

// The module's classes in registration order.
struct RvNtModuleClass {
  const ACHAR* name;
  void (*init)();
};
const RvNtModuleClass kPipingClasses[] = {
    {u"RvDbNet", +[] { RvDbNet::rxInit(); }},
    {u"RvDbExtensionLine", +[] { RvDbExtensionLine::rxInit(); }},
    {u"RvDbNetTrench", +[] { RvDbNetTrench::rxInit(); }},
    {u"RvDbNetTrenchTableStyle", +[] { RvDbNetTrenchTableStyle::rxInit(); }},
    {u"RvDbTableDataNetworkEntity", +[] { RvDbTableDataNetworkEntity::rxInit(); }},
    {u"RvDbTableDataNetworkIntersectionPoints", +[] { RvDbTableDataNetworkIntersectionPoints::rxInit(); }},
    {u"RvDbTableDataNetworkWell", +[] { RvDbTableDataNetworkWell::rxInit(); }},
    {u"RvDbNetworkStyle", +[] { RvDbNetworkStyle::rxInit(); }},
    {u"RvDbNetworkLabel", +[] { RvDbNetworkLabel::rxInit(); }},
    {u"RvDbNetworkLabelSet", +[] { RvDbNetworkLabelSet::rxInit(); }},
    {u"RvDbSettingsNetwork", +[] { RvDbSettingsNetwork::rxInit(); }},
};
}  // namespace

CString rvntRegistrationText(const CString& caption, RvNt::RegistrationSeparator separator) {
  CString sep;
  switch (separator) {
    case RvNt::kSeparatorBlanks: sep = CString(u' ', 24) + u"|"; break;
    case RvNt::kSeparatorTabsBlank: sep = u"\t\t\t\t\t\t |"; break;
    default: sep = u"\t\t\t\t\t\t|"; break;
  }
  return CString(u"\"RvPiping") + sep + u"Product Desc:     " + caption + sep + u"Company:          ВЕСТРА" + sep +
         u"WEB Address:      " + kPipingMakerWebAddress + u"\"";
}

RvStClassFacts rvntClass(const ACHAR* parent, const ACHAR* dxfName, const CString& caption,
                         RvNt::RegistrationSeparator separator, int proxyFlags) {
  return rvstModuleClass(parent, RvNt::kClassDwgVersion, RvNt::kClassMaintenanceRelease, dxfName,
                         rvntRegistrationText(caption, separator), proxyFlags);
}

void rvPipingInitClasses() {
  for (const RvNtModuleClass& cls : kPipingClasses) cls.init();
  acrxBuildClassHierarchy();
}

void rvPipingRemoveClasses() {
  for (auto it = std::rbegin(kPipingClasses); it != std::rend(kPipingClasses); ++it) {
    if (AcRxClass* cls = acrxFindClass(it->name)) deleteAcRxClass(cls);
  }
}
