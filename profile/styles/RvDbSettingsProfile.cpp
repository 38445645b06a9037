// The profile module's settings object: its values, their defaults from the style branch, the upgrade of
// settings stored by older releases and the filing of its own version after the named values.
#include "RvDbSettingsProfile.h"

#include "RvDbLabelStyle.h"
#include "RvDbMarkerStyle.h"
#include "RvDbProfileLabelSet.h"
#include "RvDbProfileStationDataSet.h"
#include "RvDbProfileStyle.h"
#include "RvDbProfileViewBandSet.h"
#include "RvDbProfileViewBandStyleError.h"
#include "RvDbProfileViewBandStyleHG.h"
#include "RvDbProfileViewBandStyleProfile.h"
#include "RvDbProfileViewBandStyleSD.h"
#include "RvDbProfileViewBandStyleVG.h"
#include "RvDbProfileViewStyle.h"
#include "RvDbTableStyle.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbSettingsProfile,
                    rvstClass(u"RvDbSettings", u"RVDBSETTINGSPROFILE", u"Установки профиля ").madeInWorkingDrawing())

namespace {

// The style slots: registered name and style type, in the order of registration.
// A style id's key, its style kind and the class of the styles of that kind: a drawing's audit sets a
// stored id naming an object of another class to null.
struct RvPfStyleSlot {
  const ACHAR* key;
  RvPf::StyleType type;
  AcRxClass* (*kept)();
};

constexpr RvPfStyleSlot kRvpfStyleSlots[RvDbSettingsProfile::kStyleSlotCount] = {
    {u"ProfileObjectStyle", RvPf::kStyleProfile, &RvDbProfileStyle::desc},
    {u"ProfileLabelSet", RvPf::kStyleLabelSet, &RvDbProfileLabelSet::desc},
    {u"ProfileLabelStyleStation", RvPf::kStyleLabelStation, &RvDbLabelStyle::desc},
    {u"ProfileLabelStylePVI", RvPf::kStyleLabelPVI, &RvDbLabelStyle::desc},
    {u"ProfileLabelStyleTangent", RvPf::kStyleLabelTangent, &RvDbLabelStyle::desc},
    {u"ProfileLabelStyleCurve", RvPf::kStyleLabelCurve, &RvDbLabelStyle::desc},
    {u"ProfileLabelStyleHGP", RvPf::kStyleLabelHGP, &RvDbLabelStyle::desc},
    {u"ProfileLabelStyleVGP", RvPf::kStyleLabelVGP, &RvDbLabelStyle::desc},
    {u"ProfileLabelStyleStationData", RvPf::kStyleLabelStationData, &RvDbLabelStyle::desc},
    {u"ProfileStationDataSet", RvPf::kStyleStationDataSet, &RvDbProfileStationDataSet::desc},
    {u"ProfileTableStyleElevation", RvPf::kStyleTableElevation, &RvDbTableStyle::desc},
    {u"ProfileTableStyleEntity", RvPf::kStyleTableEntity, &RvDbTableStyle::desc},
    {u"ProfileTableStyleStationData", RvPf::kStyleTableStationData, &RvDbTableStyle::desc},
    {u"ViewObjectStyle", RvPf::kStyleView, &RvDbProfileViewStyle::desc},
    {u"ViewLabelStyleStationElevation", RvPf::kStyleViewLabelStationElevation, &RvDbLabelStyle::desc},
    {u"ViewLabelStyleDepth", RvPf::kStyleViewLabelDepth, &RvDbLabelStyle::desc},
    {u"ViewBandSet", RvPf::kStyleBandSet, &RvDbProfileViewBandSet::desc},
    {u"ViewBandStyleProfile", RvPf::kStyleBandProfile, &RvDbProfileViewBandStyleProfile::desc},
    {u"ViewBandStyleVG", RvPf::kStyleBandVG, &RvDbProfileViewBandStyleVG::desc},
    {u"ViewBandStyleHG", RvPf::kStyleBandHG, &RvDbProfileViewBandStyleHG::desc},
    {u"ViewBandStyleSD", RvPf::kStyleBandSD, &RvDbProfileViewBandStyleSD::desc},
    {u"ViewBandStyleError", RvPf::kStyleBandError, &RvDbProfileViewBandStyleError::desc},
};

constexpr const ACHAR* kRvpfCaptionKeys[RvDbSettingsProfile::kEntityCaptionCount] = {
    u"ProfileEntityTangent", u"ProfileEntityCurveCircular", u"ProfileEntityCurveParabolic",
    u"ProfileEntityCurveAsymmetric"};
constexpr const ACHAR* kRvpfCaptionDefaults[RvDbSettingsProfile::kEntityCaptionCount] = {
    u"Прямая", u"Круговая кривая", u"Параболическая кривая", u"Асимметричная парабола"};

constexpr double kRvpfSnapStepDefault = 1.0;
// Saved contents versions whose upgrade steps differ.
constexpr int kRvpfSettingsWithSELabels = 2;

int rvpfSlotOf(RvPf::StyleType type) {
  for (int i = 0; i < RvDbSettingsProfile::kStyleSlotCount; ++i) {
    if (kRvpfStyleSlots[i].type == type) return i;
  }
  return -1;
}

bool rvpfIsEntityType(int entityType) {
  return entityType >= 0 && entityType < RvDbSettingsProfile::kEntityCaptionCount;
}

AcDbObjectId rvpfStandard(RvPf::StyleType type, AcDbDatabase* db) { return RvPfStyleManager().styleStandard(type, db); }

}  // namespace

RvDbSettingsProfile::RvDbSettingsProfile(AcDbDatabase*) { registerValues(); }

RvDbSettingsProfile::RvDbSettingsProfile(const RvDbSettingsProfile& other) : RvDbSettingsProfile() { *this = other; }

RvDbSettingsProfile& RvDbSettingsProfile::operator=(const RvDbSettingsProfile& other) {
  if (this == &other) return *this;
  for (int i = 0; i < kStyleSlotCount; ++i) mStyles[i] = other.mStyles[i];
  mViewLabelStyleSEOnProfile = other.mViewLabelStyleSEOnProfile;
  mViewMarkerStyleSE = other.mViewMarkerStyleSE;
  mViewMarkerStyleSEOnProfile = other.mViewMarkerStyleSEOnProfile;
  mUseStationSnap = other.mUseStationSnap;
  mStationSnapStep = other.mStationSnapStep;
  mUseElevationSnap = other.mUseElevationSnap;
  mElevationSnapStep = other.mElevationSnapStep;
  mStartFaultStyle = other.mStartFaultStyle;
  mMidFaultStyle = other.mMidFaultStyle;
  mEndFaultStyle = other.mEndFaultStyle;
  for (int i = 0; i < kEntityCaptionCount; ++i) mEntityCaptions[i] = other.mEntityCaptions[i];
  mSavedSettingsVersion = other.mSavedSettingsVersion;
  return *this;
}

void RvDbSettingsProfile::registerValues() {
  for (int i = 0; i < kStyleSlotCount; ++i)
    registerValue(kRvpfStyleSlots[i].key, &mStyles[i], kRvpfStyleSlots[i].kept());
  registerValue(u"ViewLabelStyleSEOnProfile", &mViewLabelStyleSEOnProfile, RvDbLabelStyle::desc());
  registerValue(u"ViewMarkerStyleSE", &mViewMarkerStyleSE, RvDbMarkerStyle::desc());
  registerValue(u"ViewMarkerStyleSEOnProfile", &mViewMarkerStyleSEOnProfile, RvDbMarkerStyle::desc());
  registerValue(u"UseStationSnap", &mUseStationSnap);
  registerValue(u"StationSnapStep", &mStationSnapStep);
  registerValue(u"UseElevationSnap", &mUseElevationSnap);
  registerValue(u"ElevationSnapStep", &mElevationSnapStep);
  registerValue(u"ViewStartFaultStyle", &mStartFaultStyle, RvDbProfileViewStyle::desc());
  registerValue(u"ViewMidFaultStyle", &mMidFaultStyle, RvDbProfileViewStyle::desc());
  registerValue(u"ViewEndFaultStyle", &mEndFaultStyle, RvDbProfileViewStyle::desc());
  for (int i = 0; i < kEntityCaptionCount; ++i) registerValue(kRvpfCaptionKeys[i], &mEntityCaptions[i]);
  registerValue(u"ProfileSavedSettingsVersion", &mSavedSettingsVersion);
}

AcDbObjectId RvDbSettingsProfile::styleId(RvPf::StyleType type) const {
  assertReadEnabled();
  const int slot = rvpfSlotOf(type);
  return slot < 0 ? AcDbObjectId::kNull : mStyles[slot];
}

void RvDbSettingsProfile::setStyleId(RvPf::StyleType type, const AcDbObjectId& id) {
  const int slot = rvpfSlotOf(type);
  if (slot < 0) return;
  assertWriteEnabled();
  mStyles[slot] = id;
}

int RvDbSettingsProfile::useStationSnap() const {
  assertReadEnabled();
  return mUseStationSnap;
}
void RvDbSettingsProfile::setUseStationSnap(int value) {
  assertWriteEnabled();
  mUseStationSnap = value;
}
double RvDbSettingsProfile::stationSnapStep() const {
  assertReadEnabled();
  return mStationSnapStep;
}
void RvDbSettingsProfile::setStationSnapStep(double value) {
  assertWriteEnabled();
  mStationSnapStep = value;
}
int RvDbSettingsProfile::useElevationSnap() const {
  assertReadEnabled();
  return mUseElevationSnap;
}
void RvDbSettingsProfile::setUseElevationSnap(int value) {
  assertWriteEnabled();
  mUseElevationSnap = value;
}
double RvDbSettingsProfile::elevationSnapStep() const {
  assertReadEnabled();
  return mElevationSnapStep;
}
void RvDbSettingsProfile::setElevationSnapStep(double value) {
  assertWriteEnabled();
  mElevationSnapStep = value;
}
AcDbObjectId RvDbSettingsProfile::startFaultStyleId() const {
  assertReadEnabled();
  return mStartFaultStyle;
}
void RvDbSettingsProfile::setStartFaultStyleId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mStartFaultStyle = id;
}
AcDbObjectId RvDbSettingsProfile::midFaultStyleId() const {
  assertReadEnabled();
  return mMidFaultStyle;
}
void RvDbSettingsProfile::setMidFaultStyleId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mMidFaultStyle = id;
}
AcDbObjectId RvDbSettingsProfile::endFaultStyleId() const {
  assertReadEnabled();
  return mEndFaultStyle;
}
void RvDbSettingsProfile::setEndFaultStyleId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mEndFaultStyle = id;
}
AcDbObjectId RvDbSettingsProfile::viewLabelStyleSEOnProfile() const {
  assertReadEnabled();
  return mViewLabelStyleSEOnProfile;
}
void RvDbSettingsProfile::setViewLabelStyleSEOnProfile(const AcDbObjectId& id) {
  assertWriteEnabled();
  mViewLabelStyleSEOnProfile = id;
}
AcDbObjectId RvDbSettingsProfile::viewMarkerStyleSE() const {
  assertReadEnabled();
  return mViewMarkerStyleSE;
}
void RvDbSettingsProfile::setViewMarkerStyleSE(const AcDbObjectId& id) {
  assertWriteEnabled();
  mViewMarkerStyleSE = id;
}
AcDbObjectId RvDbSettingsProfile::viewMarkerStyleSEOnProfile() const {
  assertReadEnabled();
  return mViewMarkerStyleSEOnProfile;
}
void RvDbSettingsProfile::setViewMarkerStyleSEOnProfile(const AcDbObjectId& id) {
  assertWriteEnabled();
  mViewMarkerStyleSEOnProfile = id;
}

CString RvDbSettingsProfile::profileEntityTypeCaption(int entityType) const {
  assertReadEnabled();
  return rvpfIsEntityType(entityType) ? mEntityCaptions[entityType] : CString();
}

void RvDbSettingsProfile::setProfileEntityTypeCaption(int entityType, const CString& caption) {
  if (!rvpfIsEntityType(entityType)) return;
  assertWriteEnabled();
  mEntityCaptions[entityType] = caption;
}

int RvDbSettingsProfile::savedSettingsVersion() const {
  assertReadEnabled();
  return mSavedSettingsVersion;
}

void RvDbSettingsProfile::fillTableStyles(AcDbDatabase* db) {
  for (RvPf::StyleType type : {RvPf::kStyleTableElevation, RvPf::kStyleTableEntity, RvPf::kStyleTableStationData}) {
    mStyles[rvpfSlotOf(type)] = rvpfStandard(type, db);
  }
}

void RvDbSettingsProfile::fillCaptions() {
  for (int i = 0; i < kEntityCaptionCount; ++i) mEntityCaptions[i] = kRvpfCaptionDefaults[i];
}

void RvDbSettingsProfile::createDefault(AcDbDatabase* db) {
  assertWriteEnabled();
  for (int i = 0; i < kStyleSlotCount; ++i) mStyles[i] = rvpfStandard(kRvpfStyleSlots[i].type, db);
  const AcDbObjectId viewStyle = rvpfStandard(RvPf::kStyleView, db);
  mStartFaultStyle = viewStyle;
  mMidFaultStyle = viewStyle;
  mEndFaultStyle = viewStyle;
  mViewLabelStyleSEOnProfile = rvpfStandard(RvPf::kStyleViewLabelStationElevation, db);
  mViewMarkerStyleSE = AcDbObjectId::kNull;
  mViewMarkerStyleSEOnProfile = AcDbObjectId::kNull;
  mStationSnapStep = kRvpfSnapStepDefault;
  mElevationSnapStep = kRvpfSnapStepDefault;
  mUseStationSnap = 0;
  mUseElevationSnap = 0;
  fillCaptions();
  mSavedSettingsVersion = kCurrentSettingsVersion;
}

void RvDbSettingsProfile::upgradeDefault(AcDbDatabase* db) {
  assertWriteEnabled();
  const int version = mSavedSettingsVersion;
  // A version above the current one comes from a newer release: its values are kept as they are.
  if (version >= kCurrentSettingsVersion) return;
  if (version <= 0) {
    const AcDbObjectId viewStyle = rvpfStandard(RvPf::kStyleView, db);
    mStartFaultStyle = viewStyle;
    mMidFaultStyle = viewStyle;
    mEndFaultStyle = viewStyle;
  }
  if (version < kRvpfSettingsWithSELabels) {
    mViewLabelStyleSEOnProfile = rvpfStandard(RvPf::kStyleViewLabelStationElevation, db);
    mViewMarkerStyleSE = AcDbObjectId::kNull;
    mViewMarkerStyleSEOnProfile = AcDbObjectId::kNull;
  }
  fillTableStyles(db);
  fillCaptions();
  mSavedSettingsVersion = kCurrentSettingsVersion;
}

Acad::ErrorStatus RvDbSettingsProfile::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  return readNamedValuesAndVersion(filer, kCurrentVersionNumber);
}

Acad::ErrorStatus RvDbSettingsProfile::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  return writeNamedValuesAndVersion(filer, kCurrentVersionNumber);
}
