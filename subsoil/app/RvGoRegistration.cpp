#include "RvGoRegistration.h"

#include <iterator>

#include "RvDbGeologyAquifer.h"
#include "RvDbGeologyBorehole.h"
#include "RvDbGeologyBoreholeStyle.h"
#include "RvDbGeologyBoreholeView.h"
#include "RvDbGeologyBoreholeViewColumnSet.h"
#include "RvDbGeologyBoreholeViewColumnStyle.h"
#include "RvDbGeologyBoreholeViewColumnStyleAquifer.h"
#include "RvDbGeologyBoreholeViewColumnStyleConsistency.h"
#include "RvDbGeologyBoreholeViewColumnStyleElement.h"
#include "RvDbGeologyBoreholeViewColumnStyleGraph.h"
#include "RvDbGeologyBoreholeViewColumnStyleProbe.h"
#include "RvDbGeologyBoreholeViewStyle.h"
#include "RvDbGeologyClassGeoindex.h"
#include "RvDbGeologyClassGround.h"
#include "RvDbGeologyElement.h"
#include "RvDbGeologyElementStyle.h"
#include "RvDbGeologyExtendedData.h"
#include "RvDbGeologySampleLine.h"
#include "RvDbGeologySection.h"
#include "RvDbGeologySectionStyle.h"
#include "RvDbGeologySectionView.h"
#include "RvDbGeologySectionViewBandSet.h"
#include "RvDbGeologySectionViewBandStyle.h"
#include "RvDbGeologySectionViewStyle.h"
#include "RvDbGeologyViewLabel.h"
#include "RvDbGeologySampleLineStyle.h"
#include "RvDbGeologySite.h"
#include "RvDbSettingsGeology.h"
#include "RvScRegistration.h"
#include "rxclass.h"

namespace {
// The module's classes in registration order.
struct RvGoModuleClass {
  const ACHAR* name;
  void (*init)();
};
const RvGoModuleClass kGeologyClasses[] = {
    {u"RvDbGeologySite", +[] { RvDbGeologySite::rxInit(); }},
    {u"RvDbGeologyClassGround", +[] { RvDbGeologyClassGround::rxInit(); }},
    {u"RvDbGeologyClassGeoindex", +[] { RvDbGeologyClassGeoindex::rxInit(); }},
    {u"RvDbGeologyElement", +[] { RvDbGeologyElement::rxInit(); }},
    {u"RvDbGeologyElementStyle", +[] { RvDbGeologyElementStyle::rxInit(); }},
    {u"RvDbGeologyAquifer", +[] { RvDbGeologyAquifer::rxInit(); }},
    {u"RvDbGeologyBorehole", +[] { RvDbGeologyBorehole::rxInit(); }},
    {u"RvDbGeologyBoreholeStyle", +[] { RvDbGeologyBoreholeStyle::rxInit(); }},
    {u"RvDbGeologyBoreholeView", +[] { RvDbGeologyBoreholeView::rxInit(); }},
    {u"RvDbGeologyBoreholeViewStyle", +[] { RvDbGeologyBoreholeViewStyle::rxInit(); }},
    {u"RvDbGeologyBoreholeViewColumnSet", +[] { RvDbGeologyBoreholeViewColumnSet::rxInit(); }},
    {u"RvDbGeologyBoreholeViewColumnStyle", +[] { RvDbGeologyBoreholeViewColumnStyle::rxInit(); }},
    {u"RvDbGeologyBoreholeViewColumnStyleAquifer", +[] { RvDbGeologyBoreholeViewColumnStyleAquifer::rxInit(); }},
    {u"RvDbGeologyBoreholeViewColumnStyleElement", +[] { RvDbGeologyBoreholeViewColumnStyleElement::rxInit(); }},
    {u"RvDbGeologyBoreholeViewColumnStyleConsistency",
     +[] { RvDbGeologyBoreholeViewColumnStyleConsistency::rxInit(); }},
    {u"RvDbGeologyBoreholeViewColumnStyleProbe", +[] { RvDbGeologyBoreholeViewColumnStyleProbe::rxInit(); }},
    {u"RvDbGeologyBoreholeViewColumnStyleGraph", +[] { RvDbGeologyBoreholeViewColumnStyleGraph::rxInit(); }},
    {u"RvDbGeologySampleLine", +[] { RvDbGeologySampleLine::rxInit(); }},
    {u"RvDbGeologySampleLineStyle", +[] { RvDbGeologySampleLineStyle::rxInit(); }},
    {u"RvDbGeologySection", +[] { RvDbGeologySection::rxInit(); }},
    {u"RvDbGeologySectionStyle", +[] { RvDbGeologySectionStyle::rxInit(); }},
    {u"RvDbGeologySectionView", +[] { RvDbGeologySectionView::rxInit(); }},
    {u"RvDbGeologyViewLabel", +[] { RvDbGeologyViewLabel::rxInit(); }},
    {u"RvDbGeologySectionViewStyle", +[] { RvDbGeologySectionViewStyle::rxInit(); }},
    {u"RvDbGeologySectionViewBandSet", +[] { RvDbGeologySectionViewBandSet::rxInit(); }},
    {u"RvDbGeologySectionViewBandStyle", +[] { RvDbGeologySectionViewBandStyle::rxInit(); }},
    {u"RvDbGeologySectionViewBandStyleSection", +[] { RvDbGeologySectionViewBandStyleSection::rxInit(); }},
    {u"RvDbSettingsGeology", +[] { RvDbSettingsGeology::rxInit(); }},
    {u"RvDbGeologyExtendedData", +[] { RvDbGeologyExtendedData::rxInit(); }},
};
}  // namespace

CString rvgoRegistrationText(const CString& caption, bool blank) {
  return rvscRegistrationText(u"RvSubsoil", caption, blank ? RvSc::kSeparatorLong : RvSc::kSeparatorLongWithoutBlank);
}

RvStClassFacts rvgoClass(const ACHAR* parent, const ACHAR* dxfName, const CString& caption, bool blank) {
  return rvstModuleClass(parent, RvGo::kClassDwgVersion, RvGo::kClassMaintenanceRelease, dxfName,
                         rvgoRegistrationText(caption, blank));
}

void rvSubsoilInitClasses() {
  for (const RvGoModuleClass& cls : kGeologyClasses) cls.init();
  acrxBuildClassHierarchy();
}

void rvSubsoilRemoveClasses() {
  for (auto it = std::rbegin(kGeologyClasses); it != std::rend(kGeologyClasses); ++it) {
    if (AcRxClass* cls = acrxFindClass(it->name)) deleteAcRxClass(cls);
  }
}

const ACHAR* rvSubsoilClassName(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kGeologyClasses))) return nullptr;
  return kGeologyClasses[index].name;
}
