// The settings of the topographic objects: the slope layer and style, their defaults and the filing of
// the class's version after the named values.
#include "RvDbSettingsTopoplan.h"

#include "RvDbSlope2dStyle.h"
#include "RvTcKinds.h"
#include "RvTcRegistration.h"
#include "RvTcStyleManager.h"
#include "dbapserv.h"
#include "rxboiler.h"

RVST_DEFINE_MEMBERS(RvDbSettingsTopoplan,
                    rvtcClass(u"RvDbSettings", u"RvDbSettingsTopoplan", u"Установки топоплана ").madeInWorkingDrawing())

namespace {
// The first letter is the Cyrillic capital А (U+0410).
constexpr const ACHAR* kSlopeLayerDefault = u"\u0410_2D_ОТКОС";
constexpr const ACHAR* kTopoplanLayerZero = u"0";
}  // namespace

RvDbSettingsTopoplan::RvDbSettingsTopoplan(AcDbDatabase*) { registerValues(); }

RvDbSettingsTopoplan::RvDbSettingsTopoplan(const RvDbSettingsTopoplan& other) : RvDbSettings() {
  registerValues();
  mLayerName = other.mLayerName;
  mSlopeStyle = other.mSlopeStyle;
  mSavedSettingsVersion = other.mSavedSettingsVersion;
}

RvDbSettingsTopoplan& RvDbSettingsTopoplan::operator=(const RvDbSettingsTopoplan& other) {
  assertWriteEnabled();
  mLayerName = other.mLayerName;
  mSlopeStyle = other.mSlopeStyle;
  mSavedSettingsVersion = other.mSavedSettingsVersion;
  return *this;
}

void RvDbSettingsTopoplan::registerValues() {
  registerValue(u"LayerNameSlope2d", &mLayerName);
  registerValue(u"Slope2dStyle", &mSlopeStyle, RvDbSlope2dStyle::desc());
  registerValue(u"SavedSettingsVersion", &mSavedSettingsVersion);
}

CString RvDbSettingsTopoplan::layerName(int objectType) const {
  assertReadEnabled();
  return objectType == RvTc::kObjectSlope2d ? mLayerName : CString(kTopoplanLayerZero);
}

void RvDbSettingsTopoplan::setLayerName(int objectType, const CString& name) {
  assertWriteEnabled();
  if (objectType == RvTc::kObjectSlope2d) mLayerName = name;
}

AcDbObjectId RvDbSettingsTopoplan::styleId(int styleType) const {
  assertReadEnabled();
  return styleType == RvTc::kStyleSlope2dStyles ? mSlopeStyle : AcDbObjectId::kNull;
}

void RvDbSettingsTopoplan::setStyleId(int styleType, const AcDbObjectId& id) {
  assertWriteEnabled();
  if (styleType == RvTc::kStyleSlope2dStyles) mSlopeStyle = id;
}

int RvDbSettingsTopoplan::savedSettingsVersion() const {
  assertReadEnabled();
  return mSavedSettingsVersion;
}

void RvDbSettingsTopoplan::createDefault(AcDbDatabase* database) {
  assertWriteEnabled();
  if (database == nullptr) database = acdbHostApplicationServices()->workingDatabase();
  mLayerName = kSlopeLayerDefault;
  mSlopeStyle = RvTcStyleManager().styleStandard(RvTc::kStyleSlope2dStyles, database);
  mSavedSettingsVersion = kCurrentSettingsVersion;
}

void RvDbSettingsTopoplan::upgradeDefault(AcDbDatabase*) {
  assertWriteEnabled();
  if (mSavedSettingsVersion < kCurrentSettingsVersion) mSavedSettingsVersion = kCurrentSettingsVersion;
}

Acad::ErrorStatus RvDbSettingsTopoplan::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  return readNamedValuesAndVersion(filer, kCurrentVersionNumber);
}

Acad::ErrorStatus RvDbSettingsTopoplan::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  return writeNamedValuesAndVersion(filer, kCurrentVersionNumber);
}
