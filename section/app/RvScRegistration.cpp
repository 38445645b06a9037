#include "RvScRegistration.h"

#include <iterator>

#include "RvDbCrossSection.h"
#include "RvDbCrossSectionLabelSet.h"
#include "RvDbCrossSectionSource.h"
#include "RvDbGroupPlotStyle.h"
#include "RvDbSampleGroup.h"
#include "RvDbSampleLine.h"
#include "RvDbSampleLineStyle.h"
#include "RvDbSection.h"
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
    {u"RvDbSectionViewGroup", +[] { RvDbSectionViewGroup::rxInit(); }},
    {u"RvDbSampleGroup", +[] { RvDbSampleGroup::rxInit(); }},
    {u"RvDbCrossSectionSource", +[] { RvDbCrossSectionSource::rxInit(); }},
    {u"RvDbSections", +[] { RvDbSections::rxInit(); }},
    {u"RvDbSectionStyleSection", +[] { RvDbSectionStyleSection::rxInit(); }},
    {u"RvDbSectionStylePoint", +[] { RvDbSectionStylePoint::rxInit(); }},
    {u"RvDbSectionStyleSurface", +[] { RvDbSectionStyleSurface::rxInit(); }},
    {u"RvDbSectionStyleVolume", +[] { RvDbSectionStyleVolume::rxInit(); }},
    {u"RvDbSectionStyleSet", +[] { RvDbSectionStyleSet::rxInit(); }},
    {u"RvDbSection", +[] { RvDbSection::rxInit(); }},
    {u"RvDbCrossSection", +[] { RvDbCrossSection::rxInit(); }},
    {u"RvDbSectionViewBandStyle", +[] { RvDbSectionViewBandStyle::rxInit(); }},
    {u"RvDbSectionViewBandStyleSection", +[] { RvDbSectionViewBandStyleSection::rxInit(); }},
    {u"RvDbSectionViewBandStyleSegment", +[] { RvDbSectionViewBandStyleSegment::rxInit(); }},
    {u"RvDbSectionViewBandSet", +[] { RvDbSectionViewBandSet::rxInit(); }},
    {u"RvDbGroupPlotStyle", +[] { RvDbGroupPlotStyle::rxInit(); }},
    {u"RvDbSectionViewStyle", +[] { RvDbSectionViewStyle::rxInit(); }},
    {u"RvDbSectionView", +[] { RvDbSectionView::rxInit(); }},
    {u"RvDbSettingsSection", +[] { RvDbSettingsSection::rxInit(); }},
    {u"RvDbCrossSectionLabelSet", +[] { RvDbCrossSectionLabelSet::rxInit(); }},
    {u"RvDbSectionViewLabel", +[] { RvDbSectionViewLabel::rxInit(); }},
};

// Removal: the label and the settings, the model classes, the styles, the view and its bands, and last
// the label set of cross sections.
const ACHAR* const kSectionRemovalOrder[] = {
    u"RvDbSectionViewLabel",
    u"RvDbSettingsSection",
    u"RvDbSections",
    u"RvDbCrossSectionSource",
    u"RvDbSampleGroup",
    u"RvDbSectionViewGroup",
    u"RvDbSampleLine",
    u"RvDbSampleLineStyle",
    u"RvDbCrossSection",
    u"RvDbSection",
    u"RvDbSectionStyleSet",
    u"RvDbSectionStyleVolume",
    u"RvDbSectionStyleSurface",
    u"RvDbSectionStylePoint",
    u"RvDbSectionStyleSection",
    u"RvDbSectionView",
    u"RvDbSectionViewStyle",
    u"RvDbGroupPlotStyle",
    u"RvDbSectionViewBandSet",
    u"RvDbSectionViewBandStyleSegment",
    u"RvDbSectionViewBandStyleSection",
    u"RvDbSectionViewBandStyle",
    u"RvDbCrossSectionLabelSet",
};
static_assert(std::size(kSectionRemovalOrder) == std::size(kSectionClasses));
}  // namespace

int rvscClassMaintenanceRelease() {
  return rv::hostFamily() == 19 ? kSectionMaintenanceReleaseFamily19 : kSectionMaintenanceRelease;
}

CString rvscRegistrationText(const CString& application, const CString& caption,
                             RvSc::RegistrationSeparator separator) {
  CString sep;
  switch (separator) {
    case RvSc::kSeparatorLong: sep = u"\t\t\t\t\t\t |"; break;
    case RvSc::kSeparatorLongWithoutBlank: sep = u"\t\t\t\t\t\t|"; break;
    default: sep = u"\t|"; break;
  }
  return CString(u"\"") + application + sep + u"Product Desc:     " + caption + sep + u"Company:          ВЕСТРА" +
         sep + u"WEB Address:      " + kSectionMakerWebAddress + u"\"";
}

RvStClassFacts rvscClass(const ACHAR* parent, const ACHAR* dxfName, const CString& application, const CString& caption,
                         RvSc::RegistrationSeparator separator, int proxyFlags) {
  return rvstModuleClass(parent, RvSc::kClassDwgVersion, rvscClassMaintenanceRelease(), dxfName,
                         rvscRegistrationText(application, caption, separator), proxyFlags);
}

void rvSectionInitClasses() {
  for (const RvScModuleClass& cls : kSectionClasses) cls.init();
  acrxBuildClassHierarchy();
}

void rvSectionRemoveClasses() {
  for (const ACHAR* name : kSectionRemovalOrder) {
    if (AcRxClass* cls = acrxFindClass(name)) deleteAcRxClass(cls);
  }
}

const ACHAR* const* rvSectionClassNames(int& count) {
  static const ACHAR* names[std::size(kSectionClasses)];
  for (size_t i = 0; i < std::size(kSectionClasses); ++i) names[i] = kSectionClasses[i].name;
  count = static_cast<int>(std::size(kSectionClasses));
  return names;
}

void rvscInstallPlacementConverters() {
  RvStPlacement::appendPlacementConvertLocationFunc(RvSt::kPlacementOffsetElevation, &rvscSectionViewConvertLocation);
  RvStPlacement::appendPlacementConvertLocationFunc(RvSt::kPlacementGradeOE, &rvscSectionViewConvertLocation);
}

void rvscRemovePlacementConverters() {
  RvStPlacement::removePlacementConvertLocationFunc(&rvscSectionViewConvertLocation);
}
