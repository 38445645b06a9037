// The alignment module's settings object: its values, their defaults, the upgrade of older settings
// and the filing of its own version after the named values.
#include "RvDbSettingsAlignment.h"

#include "RvAgRegistration.h"
#include "RvAgStyleManager.h"
#include "RvDbAlignment.h"
#include "RvDbAlignmentErrorStyle.h"
#include "RvDbAlignmentLabelSet.h"
#include "RvDbAlignmentStyle.h"
#include "RvDbCorridorStylePolyline.h"
#include "RvDbCorridorStyleSet.h"
#include "RvDbCorridorStyleSurface.h"
#include "RvDbLabelStyle.h"
#include "RvDbMarkerStyle.h"
#include "RvDbTableStyle.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "rxboiler.h"

RVST_DEFINE_MEMBERS(RvDbSettingsAlignment,
                    rvagClass(u"RvDbSettings", u"RVDBSETTINGSALIGNMENT", u"Установки трассы ", RvAg::kSeparatorTabs)
                        .madeInWorkingDrawing())

namespace rvagsettings {

// Keys of the per-kind groups, in the order of their kinds.
constexpr const ACHAR* kShowTooltipKeys[RvDbSettingsAlignment::kObjectKindCount] = {
    u"ShowTooltipAlignment", u"ShowTooltipProfile",     u"ShowTooltipProfileView", u"ShowTooltipSampleLine",
    u"ShowTooltipSection",   u"ShowTooltipSectionView", u"ShowTooltipCorridor"};
constexpr const ACHAR* kNewObjectTooltipKeys[RvDbSettingsAlignment::kObjectKindCount] = {
    u"NewObjectTooltipAlignment",  u"NewObjectTooltipProfile", u"NewObjectTooltipProfileView",
    u"NewObjectTooltipSampleLine", u"NewObjectTooltipSection", u"NewObjectTooltipSectionView",
    u"NewObjectTooltipCorridor"};
constexpr const ACHAR* kLayerKeys[RvDbSettingsAlignment::kObjectKindCount] = {
    u"LayerNameAlignment", u"LayerNameProfile",     u"LayerNameProfileView", u"LayerNameSampleLine",
    u"LayerNameSection",   u"LayerNameSectionView", u"LayerNameCorridor"};
constexpr const ACHAR* kLayerDefaults[RvDbSettingsAlignment::kObjectKindCount] = {
    u"Т_ТРАССА", u"Т_ПРОФИЛЬ", u"Т_ОКНО_ПРОФИЛЯ", u"Т_ЛИНИЯ_СЕЧЕНИЯ", u"Т_СЕЧЕНИЕ", u"Т_ОКНО_СЕЧЕНИЯ", u"Т_КОРИДОР"};
constexpr const ACHAR* kLabelLayerKeys[RvDbSettingsAlignment::kLabelLayerCount] = {
    u"LayerNameLabelAlignment", u"LayerNameLabelProfileView", u"LayerNameLabelSectionView"};
constexpr const ACHAR* kLabelLayerDefaults[RvDbSettingsAlignment::kLabelLayerCount] = {
    u"Т_ТРАССА_ПОДПИСИ", u"Т_ОКНО_ПРОФИЛЯ_ПОДПИСИ", u"Т_ОКНО_СЕЧЕНИЯ_ПОДПИСИ"};
constexpr const ACHAR* kLabelStyleKeys[RvDbSettingsAlignment::kLabelStyleCount] = {
    u"AlignmentLabelStyleStation",  u"AlignmentLabelStyleHGP",        u"AlignmentLabelStylePI",
    u"AlignmentLabelStyleEquation", u"AlignmentLabelStyleProfileVGP", u"AlignmentLabelStyleProfilePVI",
    u"AlignmentLabelStyleSO",       u"AlignmentLabelStylePointOn",    u"AlignmentLabelStyleTangent",
    u"AlignmentLabelStyleCurve",    u"AlignmentLabelStyleSpiral",     u"AlignmentLabelStyleBreak"};
constexpr const ACHAR* kTableLayerKeys[RvDbSettingsAlignment::kTableLayerCount] = {
    u"LayerNameTableAlignmentEntity",     u"LayerNameTableAlignmentPI",      u"LayerNameTableAlignmentSegment",
    u"LayerNameTableAlignmentAlongPoint", u"LayerNameTableProfileElevation", u"LayerNameTableProfileEntity",
    u"LayerNameTableProfileStationData"};
constexpr const ACHAR* kTableLayerDefaults[RvDbSettingsAlignment::kTableLayerCount] = {
    u"Т_ВЕДОМОСТИ_РАЗБИВОЧНАЯ",          u"Т_ВЕДОМОСТИ_УГЛЫ_ПОВОРОТА",   u"Т_ВЕДОМОСТИ_ЭЛЕМЕНТЫ_ПЛАНА",
    u"Т_ВЕДОМОСТИ_ОБЪЕКТЫ_ВДОЛЬ_ТРАССЫ", u"Т_ВЕДОМОСТИ_ОТМЕТКИ_ПРОФИЛЯ", u"Т_ВЕДОМОСТИ_ЭЛЕМЕНТЫ_ПРОФИЛЯ",
    u"Т_ВЕДОМОСТИ_ПИКЕТАЖНЫЕ_ДАННЫЕ"};
constexpr const ACHAR* kTableStyleKeys[RvDbSettingsAlignment::kTableStyleCount] = {
    u"AlignmentTableStyleEntity", u"AlignmentTableStylePI", u"AlignmentTableStyleSegment",
    u"AlignmentTableStyleAlongPoint"};
constexpr const ACHAR* kPointCaptionKeys[RvDbSettingsAlignment::kPointCaptionCount] = {
    u"AlignmentTablePointStart",        u"AlignmentTablePointPI",          u"AlignmentTablePointEnd",
    u"AlignmentTablePointTangentStart", u"AlignmentTablePointTangentEnd",  u"AlignmentTablePointCurveStart",
    u"AlignmentTablePointCurveEnd",     u"AlignmentTablePointSpiralStart", u"AlignmentTablePointSpiralEnd",
    u"AlignmentTablePointOnCurve"};
constexpr const ACHAR* kPointCaptionDefaults[RvDbSettingsAlignment::kPointCaptionCount] = {
    u"НТ", u"ВУ", u"КТ", u"НП", u"КП", u"НКК", u"ККК", u"НПК", u"КПК", u"ТК"};
constexpr const ACHAR* kEntityCaptionKeys[RvDbSettingsAlignment::kEntityCaptionCount] = {
    u"AlignmentTableEntityTangent", u"AlignmentTableEntityCurve", u"AlignmentTableEntitySpiral"};
constexpr const ACHAR* kEntityCaptionDefaults[RvDbSettingsAlignment::kEntityCaptionCount] = {
    u"Прямая", u"Круговая кривая", u"Переходная кривая"};
constexpr const ACHAR* kCorridorStyleKeys[RvDbSettingsAlignment::kCorridorStyleCount] = {
    u"CorridorStyleSet", u"CorridorStylePolyline", u"CorridorStyleSurface"};
// The class of the styles of each of those kinds.
constexpr AcRxClass* (*kCorridorStyleClasses[RvDbSettingsAlignment::kCorridorStyleCount])() = {
    &RvDbCorridorStyleSet::desc, &RvDbCorridorStylePolyline::desc, &RvDbCorridorStyleSurface::desc};

// Style kinds of the settings.
constexpr int kStyleAlignment = 20;
constexpr int kStyleLabelSet = 31;
constexpr int kStyleLabelFirst = 32;
constexpr int kStyleLabelSO = 38;
constexpr int kStyleLabelLast = 43;
constexpr int kStyleTableFirst = 51;
constexpr int kStyleTableLast = 54;
constexpr int kStyleError = 60;
constexpr int kStyleCorridorFirst = 71;
constexpr int kStyleCorridorLast = 73;
// Object kinds of the label and table layers.
constexpr int kObjectLabelFirst = 10;
constexpr int kObjectTableFirst = 13;

constexpr const ACHAR* kNegativeSymbolDefault = u"-";
constexpr double kSnapStepDefault = 1.0;

bool isObjectKind(int kind) { return kind >= 0 && kind < RvDbSettingsAlignment::kObjectKindCount; }

// The "Стандартный" entry of the style kind's folder; null when the folder is missing or does not open.
AcDbObjectId standardStyle(int styleKind, AcDbDatabase* database) {
  return RvAgStyleManager().styleStandard(static_cast<RvAg::StyleType>(styleKind), database);
}

template <class T, int N>
void copyArray(T (&to)[N], const T (&from)[N]) {
  for (int i = 0; i < N; ++i) to[i] = from[i];
}

}  // namespace rvagsettings

using namespace rvagsettings;

RvDbSettingsAlignment::RvDbSettingsAlignment(AcDbDatabase*) {
  // Every value starts as createDefault leaves it without a style branch, so that no switch is ever
  // unset; the saved version stays 0 so that a record without it is upgraded on load.
  setValueDefaults();
  setTableDefaults(nullptr);
  registerValues();
}

RvDbSettingsAlignment::RvDbSettingsAlignment(const RvDbSettingsAlignment& other) : RvDbSettingsAlignment() {
  *this = other;
}

RvDbSettingsAlignment& RvDbSettingsAlignment::operator=(const RvDbSettingsAlignment& other) {
  assertWriteEnabled();
  if (this == &other) return *this;
  copyArray(mShowTooltip, other.mShowTooltip);
  copyArray(mNewObjectTooltip, other.mNewObjectTooltip);
  mUseCurrentAlignment = other.mUseCurrentAlignment;
  mCurrentAlignment = other.mCurrentAlignment;
  mUseCurrentProfile = other.mUseCurrentProfile;
  mCheckErrorAlignment = other.mCheckErrorAlignment;
  mUseFullLength = other.mUseFullLength;
  mUseFullLengthExcludeLast = other.mUseFullLengthExcludeLast;
  copyArray(mLayerNames, other.mLayerNames);
  copyArray(mLabelLayerNames, other.mLabelLayerNames);
  mAlignmentStyle = other.mAlignmentStyle;
  mLabelSetStyle = other.mLabelSetStyle;
  copyArray(mLabelStyles, other.mLabelStyles);
  mErrorStyle = other.mErrorStyle;
  mAlignmentLabelStyleSOFixed = other.mAlignmentLabelStyleSOFixed;
  mAlignmentLabelStyleSOSwitch = other.mAlignmentLabelStyleSOSwitch;
  mAlignmentMarkerStyleSO = other.mAlignmentMarkerStyleSO;
  mAlignmentMarkerStyleSOFixed = other.mAlignmentMarkerStyleSOFixed;
  copyArray(mTableLayerNames, other.mTableLayerNames);
  copyArray(mTableStyles, other.mTableStyles);
  copyArray(mPointCaptions, other.mPointCaptions);
  copyArray(mEntityCaptions, other.mEntityCaptions);
  copyArray(mCorridorStyles, other.mCorridorStyles);
  mUseStationSnap = other.mUseStationSnap;
  mStationSnapStep = other.mStationSnapStep;
  mUseOffsetSnap = other.mUseOffsetSnap;
  mOffsetSnapStep = other.mOffsetSnapStep;
  mNegativeSymbol = other.mNegativeSymbol;
  mSavedSettingsVersion = other.mSavedSettingsVersion;
  return *this;
}

void RvDbSettingsAlignment::registerValues() {
  for (int i = 0; i < kObjectKindCount; ++i) registerValue(kShowTooltipKeys[i], &mShowTooltip[i]);
  for (int i = 0; i < kObjectKindCount; ++i) registerValue(kNewObjectTooltipKeys[i], &mNewObjectTooltip[i]);
  registerValue(u"UseCurrentAlignment", &mUseCurrentAlignment);
  registerValue(u"CurrentAlignment", &mCurrentAlignment, RvDbAlignment::desc());
  registerValue(u"UseCurrentProfile", &mUseCurrentProfile);
  registerValue(u"CheckErrorAlignment", &mCheckErrorAlignment);
  registerValue(u"UseFullLength", &mUseFullLength);
  registerValue(u"UseFullLengthExcludeLength", &mUseFullLengthExcludeLast);
  registerValue(u"NegativeValue", &mNegativeSymbol);
  for (int i = 0; i < kObjectKindCount; ++i) registerValue(kLayerKeys[i], &mLayerNames[i]);
  for (int i = 0; i < kLabelLayerCount; ++i) registerValue(kLabelLayerKeys[i], &mLabelLayerNames[i]);
  // Each style id is of the class of its style kind: a drawing's audit sets one naming another to null.
  AcRxClass* const labelStyle = RvDbLabelStyle::desc();
  AcRxClass* const markerStyle = RvDbMarkerStyle::desc();
  registerValue(u"AlignmentObjectStyle", &mAlignmentStyle, RvDbAlignmentStyle::desc());
  registerValue(u"AlignmentLabelSet", &mLabelSetStyle, RvDbAlignmentLabelSet::desc());
  for (int i = 0; i < kLabelStyleCount; ++i) registerValue(kLabelStyleKeys[i], &mLabelStyles[i], labelStyle);
  registerValue(u"AlignmentErrorStyle", &mErrorStyle, RvDbAlignmentErrorStyle::desc());
  registerValue(u"AlignmentLabelStyleSOFixed", &mAlignmentLabelStyleSOFixed, labelStyle);
  registerValue(u"AlignmentLabelStyleSOSwitch", &mAlignmentLabelStyleSOSwitch, labelStyle);
  registerValue(u"AlignmentMarkerStyleSO", &mAlignmentMarkerStyleSO, markerStyle);
  registerValue(u"AlignmentMarkerStyleSOFixed", &mAlignmentMarkerStyleSOFixed, markerStyle);
  for (int i = 0; i < kTableLayerCount; ++i) registerValue(kTableLayerKeys[i], &mTableLayerNames[i]);
  for (int i = 0; i < kTableStyleCount; ++i)
    registerValue(kTableStyleKeys[i], &mTableStyles[i], RvDbTableStyle::desc());
  for (int i = 0; i < kPointCaptionCount; ++i) registerValue(kPointCaptionKeys[i], &mPointCaptions[i]);
  for (int i = 0; i < kEntityCaptionCount; ++i) registerValue(kEntityCaptionKeys[i], &mEntityCaptions[i]);
  for (int i = 0; i < kCorridorStyleCount; ++i)
    registerValue(kCorridorStyleKeys[i], &mCorridorStyles[i], kCorridorStyleClasses[i]());
  registerValue(u"UseStationSnap", &mUseStationSnap);
  registerValue(u"StationSnapStep", &mStationSnapStep);
  registerValue(u"UseOffsetSnap", &mUseOffsetSnap);
  registerValue(u"OffsetSnapStep", &mOffsetSnapStep);
  registerValue(u"SavedSettingsVersion", &mSavedSettingsVersion);
}

// The values createDefault gives that do not depend on the drawing's style branch or the tables.
void RvDbSettingsAlignment::setValueDefaults() {
  for (int i = 0; i < kObjectKindCount; ++i) {
    mShowTooltip[i] = 1;
    mNewObjectTooltip[i] = 1;
    mLayerNames[i] = kLayerDefaults[i];
  }
  mUseCurrentAlignment = 0;
  mCurrentAlignment = AcDbObjectId();
  mUseCurrentProfile = 0;
  mCheckErrorAlignment = 0;
  mUseFullLength = 0;
  mUseFullLengthExcludeLast = 0;
  mUseStationSnap = 0;
  mStationSnapStep = kSnapStepDefault;
  mUseOffsetSnap = 0;
  mOffsetSnapStep = kSnapStepDefault;
  mNegativeSymbol = kNegativeSymbolDefault;
  setLabelLayerDefaults(false);
}

void RvDbSettingsAlignment::setLabelLayerDefaults(bool onlyEmpty) {
  for (int i = 0; i < kLabelLayerCount; ++i) {
    if (!onlyEmpty || mLabelLayerNames[i].IsEmpty()) mLabelLayerNames[i] = kLabelLayerDefaults[i];
  }
}

// The table layers, table styles and captions.
void RvDbSettingsAlignment::setTableDefaults(AcDbDatabase* database) {
  for (int i = 0; i < kTableLayerCount; ++i) mTableLayerNames[i] = kTableLayerDefaults[i];
  for (int i = 0; i < kTableStyleCount; ++i) mTableStyles[i] = standardStyle(kStyleTableFirst + i, database);
  for (int i = 0; i < kPointCaptionCount; ++i) mPointCaptions[i] = kPointCaptionDefaults[i];
  for (int i = 0; i < kEntityCaptionCount; ++i) mEntityCaptions[i] = kEntityCaptionDefaults[i];
}

void RvDbSettingsAlignment::createDefault(AcDbDatabase* database) {
  assertWriteEnabled();
  setValueDefaults();
  mAlignmentStyle = standardStyle(kStyleAlignment, database);
  mLabelSetStyle = standardStyle(kStyleLabelSet, database);
  for (int i = 0; i < kLabelStyleCount; ++i) mLabelStyles[i] = standardStyle(kStyleLabelFirst + i, database);
  mErrorStyle = standardStyle(kStyleError, database);
  mAlignmentLabelStyleSOFixed = standardStyle(kStyleLabelSO, database);
  mAlignmentLabelStyleSOSwitch = mAlignmentLabelStyleSOFixed;
  mAlignmentMarkerStyleSO = AcDbObjectId();
  mAlignmentMarkerStyleSOFixed = AcDbObjectId();
  setTableDefaults(database);
  mSavedSettingsVersion = kCurrentSettingsVersion;
}

void RvDbSettingsAlignment::upgradeDefault(AcDbDatabase* database) {
  assertWriteEnabled();
  if (mSavedSettingsVersion == kCurrentSettingsVersion) return;
  setLabelLayerDefaults(true);
  if (mSavedSettingsVersion < 1) {
    mAlignmentLabelStyleSOFixed = standardStyle(kStyleLabelSO, database);
    mAlignmentLabelStyleSOSwitch = mAlignmentLabelStyleSOFixed;
    mAlignmentMarkerStyleSO = AcDbObjectId();
    mAlignmentMarkerStyleSOFixed = AcDbObjectId();
  }
  if (mSavedSettingsVersion < 2) setTableDefaults(database);
  mSavedSettingsVersion = kCurrentSettingsVersion;
}

// ---- simple values ----

#define RVAG_SETTINGS_VALUE(Type, getter, setter, member) \
  Type RvDbSettingsAlignment::getter() const {            \
    assertReadEnabled();                                  \
    return member;                                        \
  }                                                       \
  void RvDbSettingsAlignment::setter(Type value) {        \
    assertWriteEnabled();                                 \
    member = value;                                       \
  }
#define RVAG_SETTINGS_REF_VALUE(Type, getter, setter, member) \
  Type RvDbSettingsAlignment::getter() const {                \
    assertReadEnabled();                                      \
    return member;                                            \
  }                                                           \
  void RvDbSettingsAlignment::setter(const Type& value) {     \
    assertWriteEnabled();                                     \
    member = value;                                           \
  }

RVAG_SETTINGS_VALUE(int, useCurrentAlignment, setUseCurrentAlignment, mUseCurrentAlignment)
RVAG_SETTINGS_VALUE(int, useCurrentProfile, setUseCurrentProfile, mUseCurrentProfile)
RVAG_SETTINGS_VALUE(int, checkErrorAlignment, setCheckErrorAlignment, mCheckErrorAlignment)
RVAG_SETTINGS_VALUE(int, useFullLength, setUseFullLength, mUseFullLength)
RVAG_SETTINGS_VALUE(int, useFullLengthExcludeLast, setUseFullLengthExcludeLast, mUseFullLengthExcludeLast)
RVAG_SETTINGS_VALUE(int, useStationSnap, setUseStationSnap, mUseStationSnap)
RVAG_SETTINGS_VALUE(int, useOffsetSnap, setUseOffsetSnap, mUseOffsetSnap)
RVAG_SETTINGS_VALUE(double, stationSnapStep, setStationSnapStep, mStationSnapStep)
RVAG_SETTINGS_VALUE(double, offsetSnapStep, setOffsetSnapStep, mOffsetSnapStep)
RVAG_SETTINGS_REF_VALUE(AcDbObjectId, currentAlignment, setCurrentAlignment, mCurrentAlignment)
RVAG_SETTINGS_REF_VALUE(AcDbObjectId, alignmentLabelStyleSOFixed, setAlignmentLabelStyleSOFixed,
                        mAlignmentLabelStyleSOFixed)
RVAG_SETTINGS_REF_VALUE(AcDbObjectId, alignmentLabelStyleSOSwitch, setAlignmentLabelStyleSOSwitch,
                        mAlignmentLabelStyleSOSwitch)
RVAG_SETTINGS_REF_VALUE(AcDbObjectId, alignmentMarkerStyleSO, setAlignmentMarkerStyleSO, mAlignmentMarkerStyleSO)
RVAG_SETTINGS_REF_VALUE(AcDbObjectId, alignmentMarkerStyleSOFixed, setAlignmentMarkerStyleSOFixed,
                        mAlignmentMarkerStyleSOFixed)
RVAG_SETTINGS_REF_VALUE(CString, negativeSymbol, setNegativeSymbol, mNegativeSymbol)

#undef RVAG_SETTINGS_VALUE
#undef RVAG_SETTINGS_REF_VALUE

int RvDbSettingsAlignment::savedSettingsVersion() const {
  assertReadEnabled();
  return mSavedSettingsVersion;
}

// ---- per-kind values ----

int RvDbSettingsAlignment::showTooltip(int kind) const {
  assertReadEnabled();
  return isObjectKind(kind) ? mShowTooltip[kind] : 0;
}

void RvDbSettingsAlignment::setShowTooltip(int kind, int value) {
  assertWriteEnabled();
  if (isObjectKind(kind)) mShowTooltip[kind] = value;
}

int RvDbSettingsAlignment::newObjectTooltip(int kind) const {
  assertReadEnabled();
  return isObjectKind(kind) ? mNewObjectTooltip[kind] : 0;
}

void RvDbSettingsAlignment::setNewObjectTooltip(int kind, int value) {
  assertWriteEnabled();
  if (isObjectKind(kind)) mNewObjectTooltip[kind] = value;
}

CString* RvDbSettingsAlignment::layerSlot(int kind) {
  if (isObjectKind(kind)) return &mLayerNames[kind];
  if (kind >= kObjectLabelFirst && kind < kObjectLabelFirst + kLabelLayerCount)
    return &mLabelLayerNames[kind - kObjectLabelFirst];
  if (kind >= kObjectTableFirst && kind < kObjectTableFirst + kTableLayerCount)
    return &mTableLayerNames[kind - kObjectTableFirst];
  return nullptr;
}

CString RvDbSettingsAlignment::layerName(int kind) const {
  assertReadEnabled();
  const CString* slot = const_cast<RvDbSettingsAlignment*>(this)->layerSlot(kind);
  return slot != nullptr ? *slot : CString();
}

void RvDbSettingsAlignment::setLayerName(int kind, const CString& name) {
  assertWriteEnabled();
  if (CString* slot = layerSlot(kind)) *slot = name;
}

AcDbObjectId* RvDbSettingsAlignment::styleSlot(int kind) {
  if (kind == kStyleAlignment) return &mAlignmentStyle;
  if (kind == kStyleLabelSet) return &mLabelSetStyle;
  if (kind >= kStyleLabelFirst && kind <= kStyleLabelLast) return &mLabelStyles[kind - kStyleLabelFirst];
  if (kind >= kStyleTableFirst && kind <= kStyleTableLast) return &mTableStyles[kind - kStyleTableFirst];
  if (kind == kStyleError) return &mErrorStyle;
  if (kind >= kStyleCorridorFirst && kind <= kStyleCorridorLast) return &mCorridorStyles[kind - kStyleCorridorFirst];
  return nullptr;
}

AcDbObjectId RvDbSettingsAlignment::styleId(int kind) const {
  assertReadEnabled();
  const AcDbObjectId* slot = const_cast<RvDbSettingsAlignment*>(this)->styleSlot(kind);
  return slot != nullptr ? *slot : AcDbObjectId();
}

void RvDbSettingsAlignment::setStyleId(int kind, const AcDbObjectId& id) {
  assertWriteEnabled();
  if (AcDbObjectId* slot = styleSlot(kind)) *slot = id;
}

CString RvDbSettingsAlignment::alignmentTablePointTypeCaption(int type) const {
  assertReadEnabled();
  return type >= 0 && type < kPointCaptionCount ? mPointCaptions[type] : CString();
}

void RvDbSettingsAlignment::setAlignmentTablePointTypeCaption(int type, const CString& text) {
  assertWriteEnabled();
  if (type >= 0 && type < kPointCaptionCount) mPointCaptions[type] = text;
}

CString RvDbSettingsAlignment::alignmentTableEntityTypeCaption(int type) const {
  assertReadEnabled();
  return type >= 0 && type < kEntityCaptionCount ? mEntityCaptions[type] : CString();
}

void RvDbSettingsAlignment::setAlignmentTableEntityTypeCaption(int type, const CString& text) {
  assertWriteEnabled();
  if (type >= 0 && type < kEntityCaptionCount) mEntityCaptions[type] = text;
}

// ---- filing ----

Acad::ErrorStatus RvDbSettingsAlignment::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  return writeNamedValuesAndVersion(filer, kCurrentVersionNumber);
}

Acad::ErrorStatus RvDbSettingsAlignment::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  return readNamedValuesAndVersion(filer, kCurrentVersionNumber);
}
