#include "RvScRegistration.h"

#include <iterator>

#include "RvDbCrossSection.h"
#include "RvDbCrossSectionLabelSet.h"
#include "RvDbCrossSectionSource.h"
#include "RvDbGroupPlotStyle.h"
#include "RvDbSampleGroup.h"
#include "RvDbSampleLine.h"
#include "RvDbSampleLineStyle.h"
#include "RvDbSectionStyleSet.h"
#include "RvDbSectionStyleSection.h"
#include "RvDbSectionView.h"
#include "RvDbSectionViewGroup.h"
#include "RvDbSectionViewLabel.h"
#include "RvDbSectionViewStyle.h"
#include "RvDbSectionViewBandStyleSection.h"
#include "RvDbSectionViewBandStyleSegment.h"
#include "RvDbSections.h"
#include "RvDbSettingsSection.h"
#include "rvfamily.h"
#include "rxclass.h"

namespace {
// The maker's web address written into the registration texts.
constexpr const ACHAR* kSectionMakerWebAddress = u"https://vestra.example";
constexpr int kSectionMaintenanceRelease = 174;
constexpr int kSectionMaintenanceReleaseFamily19 = 55;

// The module's classes in registration order.
struct RvScModuleClass {
  const ACHAR* name;
  void (*init)();
};
const RvScModuleClass kSectionClasses[] = {
    {u"RvDbSampleLineStyle", +[] { RvDbSampleLineStyle::rxInit(); }},
    {u"RvDbSampleLine", +[] { RvDbSampleLine::rxInit(); }},
    {u"RvDbCrossSectionSource", +[] { RvDbCrossSectionSource::rxInit(); }},
    {u"RvDbSections", +[] { RvDbSections::rxInit(); }},
    {u"RvDbSectionStyleSet", +[] { RvDbSectionStyleSet::rxInit(); }},
    {u"RvDbSectionStyleSection", +[] { RvDbSectionStyleSection::rxInit(); }},
    {u"RvDbSectionStylePoint", +[] { RvDbSectionStylePoint::rxInit(); }},
    {u"RvDbSectionStyleSurface", +[] { RvDbSectionStyleSurface::rxInit(); }},
    {u"RvDbSectionStyleVolume", +[] { RvDbSectionStyleVolume::rxInit(); }},
    {u"RvDbCrossSection", +[] { RvDbCrossSection::rxInit(); }},
    {u"RvDbSectionViewBandSet", +[] { RvDbSectionViewBandSet::rxInit(); }},
    {u"RvDbSectionViewBandStyle", +[] { RvDbSectionViewBandStyle::rxInit(); }},
    {u"RvDbSectionViewBandStyleSection", +[] { RvDbSectionViewBandStyleSection::rxInit(); }},
    {u"RvDbSectionViewBandStyleSegment", +[] { RvDbSectionViewBandStyleSegment::rxInit(); }},
    {u"RvDbSectionViewStyle", +[] { RvDbSectionViewStyle::rxInit(); }},
    {u"RvDbSectionView", +[] { RvDbSectionView::rxInit(); }},
    {u"RvDbSettingsSection", +[] { RvDbSettingsSection::rxInit(); }},
    {u"RvDbCrossSectionLabelSet", +[] { RvDbCrossSectionLabelSet::rxInit(); }},
    {u"RvDbSectionViewLabel", +[] { RvDbSectionViewLabel::rxInit(); }},
    {u"RvDbSampleGroup", +[] { RvDbSampleGroup::rxInit(); }},
    {u"RvDbSectionViewGroup", +[] { RvDbSectionViewGroup::rxInit(); }},
    {u"RvDbGroupPlotStyle", +[] { RvDbGroupPlotStyle::rxInit(); }},
};
}  // namespace

int rvscClassMaintenanceRelease() {
  return rv::hostFamily() == 19 ? kSectionMaintenanceReleaseFamily19 : kSectionMaintenanceRelease;
}

CString rvscRegistrationText(const CString& application, const CString& caption, RvSc::RegistrationSeparator separator) {
  CString sep;
  switch (separator) {
    case RvSc::kSeparatorLong: sep = u"\t\t\t\t\t\t |"; break;
    case RvSc::kSeparatorLongWithoutBlank: sep = u"\t\t\t\t\t\t|"; break;
    default: sep = u"\t|"; break;
  }
  return CString(u"\"") + application + sep + u"Product Desc:     " + caption + sep + u"Company:          ВЕСТРА" +
         sep + u"WEB Address:      " + kSectionMakerWebAddress + u"\"";
}

void rvSectionInitClasses() {
  for (const RvScModuleClass& cls : kSectionClasses) cls.init();
  acrxBuildClassHierarchy();
  RvStPlacement::appendPlacementConvertLocationFunc(RvSt::kPlacementOffsetElevation, &rvscSectionViewConvertLocation);
  RvStPlacement::appendPlacementConvertLocationFunc(RvSt::kPlacementGradeOE, &rvscSectionViewConvertLocation);
}

void rvSectionRemoveClasses() {
  // The converter lives in this module's code: it must not stay registered once the module is gone.
  RvStPlacement::removePlacementConvertLocationFunc(&rvscSectionViewConvertLocation);
  for (auto it = std::rbegin(kSectionClasses); it != std::rend(kSectionClasses); ++it) {
    if (AcRxClass* cls = acrxFindClass(it->name)) deleteAcRxClass(cls);
  }
}
