// The module's run-time classes: their registration text, the order they are registered in and the
// order they are removed in.
#include "RvTcRegistration.h"

#include <iterator>

#include "RvDb3dPolylineParam.h"
#include "RvDbPolylineParam.h"
#include "RvDbGeneralLabelEntity.h"
#include "RvDbGeneralLabelNote.h"
#include "RvDbGeneralLabelTwoPoints.h"
#include "RvDbRule.h"
#include "RvDbSettingsGeneral.h"
#include "RvDbSettingsTopoplan.h"
#include "RvDbSlope2d.h"
#include "RvDbSlope2dStyle.h"
#include "RvDbTableDataCommonComplex.h"
#include "RvDbTableDataCommonEntityArea.h"
#include "RvDbTableDataCommonEntityLine.h"
#include "RvDbTableDataCommonEntitySummary.h"
#include "RvDbTableDataCommonLayerSummary.h"
#include "RvDbTableDataCurveEntityPointOn.h"
#include "RvDbTableDataCurveEntitySegment.h"
#include "RvDbTableDataCommonEntityPoint.h"
#include "RvDbTableDataQuantityDetailed.h"
#include "RvDbTableDataQuantitySummary.h"
#include "RvDbTrait.h"
#include "RvTopoplanApp.h"
#include "rxclass.h"

CString rvtcRegistrationText(const CString& caption) {
  return CString(RvTc::kModuleName) + u"|Product Desc: " + caption + u"|Company: " + RvTc::kMakerName +
         u"|WEB Address: " + RvTc::kMakerWebAddress;
}

RvStClassFacts rvtcClass(const ACHAR* parent, const ACHAR* dxfName, const CString& caption, int proxyFlags) {
  return rvstModuleClass(parent, RvTc::kClassDwgVersion, RvTc::kClassMaintenanceRelease, dxfName,
                         rvtcRegistrationText(caption), proxyFlags);
}

namespace {

struct TopoplanClass {
  const ACHAR* name;
  void (*init)();
  // The class's own descriptor pointer, cleared when the class goes.
  AcRxClass** descriptor;
};

// Registration order: the general labels first, the traits before the rules that place them, the rules
// before the lines they draw, slope styles before the slopes, the settings, then the general lists.
const TopoplanClass kTopoplanClasses[] = {
    {u"RvDbGeneralLabelNote", &RvDbGeneralLabelNote::rxInit, &RvDbGeneralLabelNote::gpDesc},
    {u"RvDbGeneralLabelTwoPoints", &RvDbGeneralLabelTwoPoints::rxInit, &RvDbGeneralLabelTwoPoints::gpDesc},
    {u"RvDbGeneralLabelEntity", &RvDbGeneralLabelEntity::rxInit, &RvDbGeneralLabelEntity::gpDesc},
    {u"RvDbTrait", &RvDbTrait::rxInit, &RvDbTrait::gpDesc},
    {u"RvDbRule", &RvDbRule::rxInit, &RvDbRule::gpDesc},
    {u"RvDbPolylineParam", &RvDbPolylineParam::rxInit, &RvDbPolylineParam::gpDesc},
    {u"RvDb3dPolylineParam", &RvDb3dPolylineParam::rxInit, &RvDb3dPolylineParam::gpDesc},
    {u"RvDbSlope2dStyle", &RvDbSlope2dStyle::rxInit, &RvDbSlope2dStyle::gpDesc},
    {u"RvDbSlope2d", &RvDbSlope2d::rxInit, &RvDbSlope2d::gpDesc},
    {u"RvDbSettingsGeneral", &RvDbSettingsGeneral::rxInit, &RvDbSettingsGeneral::gpDesc},
    {u"RvDbSettingsTopoplan", &RvDbSettingsTopoplan::rxInit, &RvDbSettingsTopoplan::gpDesc},
    {u"RvDbTableDataCommonEntityPoint", &RvDbTableDataCommonEntityPoint::rxInit,
     &RvDbTableDataCommonEntityPoint::gpDesc},
    {u"RvDbTableDataCommonEntityLine", &RvDbTableDataCommonEntityLine::rxInit, &RvDbTableDataCommonEntityLine::gpDesc},
    {u"RvDbTableDataCommonEntityArea", &RvDbTableDataCommonEntityArea::rxInit, &RvDbTableDataCommonEntityArea::gpDesc},
    {u"RvDbTableDataCommonEntitySummary", &RvDbTableDataCommonEntitySummary::rxInit,
     &RvDbTableDataCommonEntitySummary::gpDesc},
    {u"RvDbTableDataCommonLayerSummary", &RvDbTableDataCommonLayerSummary::rxInit,
     &RvDbTableDataCommonLayerSummary::gpDesc},
    {u"RvDbTableDataCommonComplex", &RvDbTableDataCommonComplex::rxInit, &RvDbTableDataCommonComplex::gpDesc},
    {u"RvDbTableDataCurveEntityPointOn", &RvDbTableDataCurveEntityPointOn::rxInit,
     &RvDbTableDataCurveEntityPointOn::gpDesc},
    {u"RvDbTableDataCurveEntitySegment", &RvDbTableDataCurveEntitySegment::rxInit,
     &RvDbTableDataCurveEntitySegment::gpDesc},
    {u"RvDbTableDataQuantitySummary", &RvDbTableDataQuantitySummary::rxInit, &RvDbTableDataQuantitySummary::gpDesc},
    {u"RvDbTableDataQuantityDetailed", &RvDbTableDataQuantityDetailed::rxInit, &RvDbTableDataQuantityDetailed::gpDesc},
};

const ACHAR* const kTopoplanClassNames[] = {u"RvDbGeneralLabelNote",
                                            u"RvDbGeneralLabelTwoPoints",
                                            u"RvDbGeneralLabelEntity",
                                            u"RvDbTrait",
                                            u"RvDbRule",
                                            u"RvDbPolylineParam",
                                            u"RvDb3dPolylineParam",
                                            u"RvDbSlope2dStyle",
                                            u"RvDbSlope2d",
                                            u"RvDbSettingsGeneral",
                                            u"RvDbSettingsTopoplan",
                                            u"RvDbTableDataCommonEntityPoint",
                                            u"RvDbTableDataCommonEntityLine",
                                            u"RvDbTableDataCommonEntityArea",
                                            u"RvDbTableDataCommonEntitySummary",
                                            u"RvDbTableDataCommonLayerSummary",
                                            u"RvDbTableDataCommonComplex",
                                            u"RvDbTableDataCurveEntityPointOn",
                                            u"RvDbTableDataCurveEntitySegment",
                                            u"RvDbTableDataQuantitySummary",
                                            u"RvDbTableDataQuantityDetailed"};
static_assert(std::size(kTopoplanClassNames) == std::size(kTopoplanClasses));

// Removal order, as positions in kTopoplanClasses: the lists first, the slopes before their styles.
const int kTopoplanRemovalOrder[] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 8, 7, 6, 5, 0, 1, 2, 3, 4, 9, 10};
static_assert(std::size(kTopoplanRemovalOrder) == std::size(kTopoplanClasses));

}  // namespace

void rvTopoplanInitClasses() {
  for (const TopoplanClass& cls : kTopoplanClasses) {
    if (acrxFindClass(cls.name) == nullptr) cls.init();
  }
  acrxBuildClassHierarchy();
}

// A class's descriptor is its own pointer, or the class registered under its name while that is null; the
// pointer is cleared with it, so that nothing reaches the deleted descriptor.
void rvTopoplanRemoveClasses() {
  for (int position : kTopoplanRemovalOrder) {
    const TopoplanClass& cls = kTopoplanClasses[position];
    AcRxClass* descriptor = *cls.descriptor != nullptr ? *cls.descriptor : acrxFindClass(cls.name);
    if (descriptor != nullptr && acrxFindClass(cls.name) == descriptor) deleteAcRxClass(descriptor);
    *cls.descriptor = nullptr;
  }
}

const ACHAR* const* rvTopoplanClassNames(int& count) {
  count = static_cast<int>(std::size(kTopoplanClassNames));
  return kTopoplanClassNames;
}
