// The site-plan settings object: its eight values, their defaults and the filing of its own version after
// the named values.
#include "RvDbSettingsCivil.h"

#include "RvDbTableStyle.h"
#include "RvCvRegistration.h"
#include "RvCvStyleManager.h"
#include "dbapserv.h"
#include "dbfiler.h"

RVST_DEFINE_MEMBERS(RvDbSettingsCivil, rvcvClass(u"RvDbSettingsCivil").madeInWorkingDrawing())

namespace {

// The lists in the order of their values: object kind, layer key, default layer, style kind, style key.
struct RvCvListSettings {
  RvCv::ObjectType objectType;
  const ACHAR* layerKey;
  const ACHAR* layerDefault;
  RvCv::StyleType styleType;
  const ACHAR* styleKey;
};
constexpr RvCvListSettings kListSettings[] = {
    {RvCv::kObjectTableCommonPavement, u"LayerNameTableCommonPavement",
     u"A_ГЕНПЛАН_ВЕДОМОСТИ_ТРОТУАРЫ_ДОРОЖКИ_И_ПЛОЩАДКИ", RvCv::kStyleCommonTablePavement,
     u"CommonTableStyleCommonPavement"},
    {RvCv::kObjectTableCommonArchitectural, u"LayerNameTableCommonArchitectural",
     u"A_ГЕНПЛАН_ВЕДОМОСТИ_МАЛЫЕ_АРХИТЕКТУРНЫЕ_ФОРМЫ", RvCv::kStyleCommonTableArchitectural,
     u"CommonTableStyleCommonArchitectural"},
    {RvCv::kObjectTableCommonLandscape, u"LayerNameTableCommonLandscape", u"A_ГЕНПЛАН_ВЕДОМОСТИ_ЭЛЕМЕНТЫ_ОЗЕЛЕНЕНИЯ",
     RvCv::kStyleCommonTableLandscape, u"CommonTableStyleCommonLandscape"},
};

constexpr const ACHAR* kOtherKindLayer = u"0";

}  // namespace

RvDbSettingsCivil::RvDbSettingsCivil(AcDbDatabase*) {
  // Registration order is filing order.
  registerValue(u"UseStationFormatForDistance", &mUseStationFormatForDistance);
  for (int i = 0; i < kListCount; ++i) registerValue(kListSettings[i].layerKey, &mLayerNames[i]);
  for (int i = 0; i < kListCount; ++i) registerValue(kListSettings[i].styleKey, &mStyleIds[i], RvDbTableStyle::desc());
  registerValue(u"SavedSettingsVersion", &mSavedSettingsVersion);
}

RvDbSettingsCivil::RvDbSettingsCivil(const RvDbSettingsCivil& other) : RvDbSettingsCivil() {
  mUseStationFormatForDistance = other.mUseStationFormatForDistance;
  for (int i = 0; i < kListCount; ++i) {
    mLayerNames[i] = other.mLayerNames[i];
    mStyleIds[i] = other.mStyleIds[i];
  }
  mSavedSettingsVersion = other.mSavedSettingsVersion;
}

RvDbSettingsCivil& RvDbSettingsCivil::operator=(const RvDbSettingsCivil& other) {
  assertWriteEnabled();
  if (this == &other) return *this;
  mUseStationFormatForDistance = other.mUseStationFormatForDistance;
  for (int i = 0; i < kListCount; ++i) {
    mLayerNames[i] = other.mLayerNames[i];
    mStyleIds[i] = other.mStyleIds[i];
  }
  mSavedSettingsVersion = other.mSavedSettingsVersion;
  return *this;
}

CString* RvDbSettingsCivil::layerSlot(RvCv::ObjectType type) {
  for (int i = 0; i < kListCount; ++i) {
    if (kListSettings[i].objectType == type) return &mLayerNames[i];
  }
  return nullptr;
}

AcDbObjectId* RvDbSettingsCivil::styleSlot(RvCv::StyleType type) {
  for (int i = 0; i < kListCount; ++i) {
    if (kListSettings[i].styleType == type) return &mStyleIds[i];
  }
  return nullptr;
}

int RvDbSettingsCivil::useStationFormatForDistance() const {
  assertReadEnabled();
  return mUseStationFormatForDistance;
}

void RvDbSettingsCivil::setUseStationFormatForDistance(int value) {
  assertWriteEnabled();
  if (mUseStationFormatForDistance != value) mUseStationFormatForDistance = value;
}

CString RvDbSettingsCivil::layerName(RvCv::ObjectType type) const {
  assertReadEnabled();
  const CString* slot = const_cast<RvDbSettingsCivil*>(this)->layerSlot(type);
  return slot != nullptr ? *slot : CString(kOtherKindLayer);
}

void RvDbSettingsCivil::setLayerName(RvCv::ObjectType type, const CString& name) {
  assertWriteEnabled();
  if (CString* slot = layerSlot(type)) *slot = name;
}

AcDbObjectId RvDbSettingsCivil::styleId(RvCv::StyleType type) const {
  assertReadEnabled();
  const AcDbObjectId* slot = const_cast<RvDbSettingsCivil*>(this)->styleSlot(type);
  return slot != nullptr ? *slot : AcDbObjectId::kNull;
}

void RvDbSettingsCivil::setStyleId(RvCv::StyleType type, const AcDbObjectId& id) {
  assertWriteEnabled();
  if (AcDbObjectId* slot = styleSlot(type)) *slot = id;
}

int RvDbSettingsCivil::savedSettingsVersion() const {
  assertReadEnabled();
  return mSavedSettingsVersion;
}

void RvDbSettingsCivil::createDefault(AcDbDatabase* database) {
  assertWriteEnabled();
  mUseStationFormatForDistance = 0;
  // The standard styles of the drawing the settings are made for (the working one when none is given):
  // the ids must never name objects of another drawing.
  AcDbDatabase* styled = database != nullptr ? database : acdbHostApplicationServices()->workingDatabase();
  RvCvStyleManager& styles = RvCvStyleManager::instance();
  for (int i = 0; i < kListCount; ++i) {
    mLayerNames[i] = kListSettings[i].layerDefault;
    mStyleIds[i] = styled != nullptr ? styles.styleStandard(kListSettings[i].styleType, styled) : AcDbObjectId();
  }
  mSavedSettingsVersion = kCurrentSettingsVersion;
}

void RvDbSettingsCivil::upgradeDefault(AcDbDatabase*) {
  assertWriteEnabled();
  if (mSavedSettingsVersion != kCurrentSettingsVersion) mSavedSettingsVersion = kCurrentSettingsVersion;
}

Acad::ErrorStatus RvDbSettingsCivil::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  return writeNamedValuesAndVersion(filer, kCurrentVersionNumber);
}

// Versions 0 and 1 read alike; a newer one is refused before any value is taken.
Acad::ErrorStatus RvDbSettingsCivil::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  return readNamedValuesAndVersion(filer, kCurrentVersionNumber);
}
