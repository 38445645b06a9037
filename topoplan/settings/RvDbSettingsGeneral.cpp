// The settings of the general objects: their keys and defaults, the per-kind accessors, the defaults of a
// new drawing, the upgrade of older settings and the filing of the class's version after the named values.
#include "RvDbSettingsGeneral.h"

#include "RvDbLabelStyle.h"
#include "RvDbMarkerStyle.h"
#include "RvDbTableStyle.h"
#include "RvTcKinds.h"
#include "RvTcRegistration.h"
#include "RvTcStyleManager.h"
#include "dbapserv.h"
#include "rxboiler.h"

RVST_DEFINE_MEMBERS(
    RvDbSettingsGeneral,
    rvtcClass(u"RvDbSettings", u"RvDbSettingsGeneral", u"Установки общих объектов ").madeInWorkingDrawing())

namespace rvtcsettings {

constexpr const ACHAR* kLayerZero = u"0";

constexpr const ACHAR* kLabelLayerKeys[RvDbSettingsGeneral::kLabelLayerCount] = {
    u"LayerNameGeneralLabelNote", u"LayerNameGeneralLabelTwoPoints", u"LayerNameGeneralLabelEntity"};
constexpr const ACHAR* kLabelLayerDefaults[RvDbSettingsGeneral::kLabelLayerCount] = {
    u"A_ОБЩИЕ_ПОДПИСИ_ЗАМЕТКА", u"A_ОБЩИЕ_ПОДПИСИ_ДВЕ_ТОЧКИ", u"A_ОБЩИЕ_ПОДПИСИ_ОБЪЕКТ"};
constexpr const ACHAR* kLabelStyleKeys[RvDbSettingsGeneral::kLabelStyleCount] = {
    u"GeneralLabelStyleNote",        u"GeneralLabelStyleTwoPoints", u"GeneralLabelStyleEntityTangent",
    u"GeneralLabelStyleEntityCurve", u"GeneralLabelStyleEntitySO",  u"GeneralLabelStyleEntityPointOn"};

// The lists, in the order of their members: object kind, layer key and default, style kind and key.
struct ListSetting {
  int objectType;
  const ACHAR* layerKey;
  const ACHAR* layerDefault;
  int styleType;
  const ACHAR* styleKey;
};
constexpr ListSetting kLists[RvDbSettingsGeneral::kTableCount] = {
    {RvTc::kObjectTableCommonEntityPoint, u"LayerNameTableCommonEntityPoint", u"A_ОБЩИЕ_ВЕДОМОСТИ_ТОЧЕЧНЫЕ_ОБЪЕКТЫ",
     RvTc::kStyleGeneralTableEntityPoint, u"GeneralTableStyleCommonEntityPoint"},
    {RvTc::kObjectTableCommonEntityLine, u"LayerNameTableCommonEntityLine", u"A_ОБЩИЕ_ВЕДОМОСТИ_ЛИНЕЙНЫЕ_ОБЪЕКТЫ",
     RvTc::kStyleGeneralTableEntityLine, u"GeneralTableStyleCommonEntityLine"},
    {RvTc::kObjectTableCommonEntityArea, u"LayerNameTableCommonEntityArea", u"A_ОБЩИЕ_ВЕДОМОСТИ_ПЛОЩАДНЫЕ_ОБЪЕКТЫ",
     RvTc::kStyleGeneralTableEntityArea, u"GeneralTableStyleCommonEntityArea"},
    {RvTc::kObjectTableCommonEntitySummary, u"LayerNameTableCommonEntitySummary", u"A_ОБЩИЕ_ВЕДОМОСТИ_ОБЪЕКТЫ_ЧЕРТЕЖА",
     RvTc::kStyleGeneralTableEntitySummary, u"GeneralTableStyleCommonEntitySummary"},
    {RvTc::kObjectTableCommonLayerSummary, u"LayerNameTableCommonLayerSummary", u"A_ОБЩИЕ_ВЕДОМОСТИ_СУММАРНАЯ_ПО_СЛОЯМ",
     RvTc::kStyleGeneralTableLayerSummary, u"GeneralTableStyleCommonLayerSummary"},
    {RvTc::kObjectTableCurveEntitySegment, u"LayerNameTableCurveEntitySegment", u"A_ОБЩИЕ_ВЕДОМОСТИ_СЕГМЕНТЫ_ОБЪЕКТА",
     RvTc::kStyleGeneralTableSegment, u"GeneralTableStyleCurveEntitySegment"},
    {RvTc::kObjectTableCurveEntityPointOn, u"LayerNameTableCurveEntityPointOn", u"A_ОБЩИЕ_ВЕДОМОСТИ_ТОЧКИ_НА_ОБЪЕКТЕ",
     RvTc::kStyleGeneralTablePointOn, u"GeneralTableStyleCurveEntityPointOn"},
    {RvTc::kObjectTableCurveEntityIntersection, u"LayerNameTableCurveEntityIntersection",
     u"A_ОБЩИЕ_ВЕДОМОСТИ_ПЕРЕСЕЧЕНИЯ_С_ОБЪЕКТОМ", RvTc::kStyleGeneralTableIntersection,
     u"GeneralTableStyleCurveEntityIntersection"},
    {RvTc::kObjectTableQuantitySummary, u"LayerNameTableQuantitySummary", u"A_ОБЩИЕ_ВЕДОМОСТИ_СУММАРНАЯ_ПО_МАТЕРИАЛАМ",
     RvTc::kStyleGeneralTableQTOSummary, u"GeneralTableStyleQuantitySummary"},
    {RvTc::kObjectTableQuantityDetailed, u"LayerNameTableQuantityDetailed", u"A_ОБЩИЕ_ВЕДОМОСТИ_ДЕТАЛЬНАЯ_ПО_ОБЪЕКТАМ",
     RvTc::kStyleGeneralTableQTODetailed, u"GeneralTableStyleQuantityDetailed"},
    {RvTc::kObjectTableCommonComplex, u"LayerNameTableCommonComplex", u"A_ОБЩИЕ_ВЕДОМОСТИ_ОБОБЩЕННАЯ",
     RvTc::kStyleGeneralTableComplexStyles, u"GeneralTableStyleCommonComplex"},
};
// The lists' positions in the order their style keys are registered (the complex list's before the
// quantity lists').
constexpr int kListStyleKeyOrder[RvDbSettingsGeneral::kTableCount] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 8, 9};
// The positions of the intersection list, whose style no default fills, and of the lists each settings
// version brought.
constexpr int kIntersectionList = 7;
struct UpgradeStep {
  int belowVersion;
  int lists[7];
  int count;
};
constexpr UpgradeStep kUpgradeSteps[] = {
    {2, {0, 1, 2, 3, 5, 6, 7}, 7},
    {3, {4}, 1},
    {4, {8, 9}, 2},
    {5, {10}, 1},
};

int listIndexOfObject(int objectType) {
  for (int i = 0; i < RvDbSettingsGeneral::kTableCount; ++i) {
    if (kLists[i].objectType == objectType) return i;
  }
  return -1;
}

int listIndexOfStyle(int styleType) {
  for (int i = 0; i < RvDbSettingsGeneral::kTableCount; ++i) {
    if (kLists[i].styleType == styleType) return i;
  }
  return -1;
}

// The "Стандартный" entry of the kind's node in the drawing (the working one when none is given); null
// when the node or the entry is missing.
AcDbObjectId standardStyleOf(int styleType, AcDbDatabase* database) {
  if (database == nullptr) database = acdbHostApplicationServices()->workingDatabase();
  return RvTcStyleManager().styleStandard(styleType, database);
}

template <class T, int N>
void copyEach(T (&to)[N], const T (&from)[N]) {
  for (int i = 0; i < N; ++i) to[i] = from[i];
}

}  // namespace rvtcsettings

using namespace rvtcsettings;

RvDbSettingsGeneral::RvDbSettingsGeneral(AcDbDatabase*) { registerValues(); }

RvDbSettingsGeneral::RvDbSettingsGeneral(const RvDbSettingsGeneral& other) : RvDbSettings() {
  registerValues();
  copyValues(other);
}

RvDbSettingsGeneral& RvDbSettingsGeneral::operator=(const RvDbSettingsGeneral& other) {
  assertWriteEnabled();
  if (this != &other) copyValues(other);
  return *this;
}

void RvDbSettingsGeneral::copyValues(const RvDbSettingsGeneral& other) {
  copyEach(mLabelLayers, other.mLabelLayers);
  mMarkerStyle = other.mMarkerStyle;
  copyEach(mLabelStyles, other.mLabelStyles);
  mLabelStyleSOFixed = other.mLabelStyleSOFixed;
  mMarkerStyleSO = other.mMarkerStyleSO;
  mMarkerStyleSOFixed = other.mMarkerStyleSOFixed;
  mMarkerStylePointOn = other.mMarkerStylePointOn;
  mUseStationFormatForDistance = other.mUseStationFormatForDistance;
  copyEach(mTableLayers, other.mTableLayers);
  copyEach(mTableStyles, other.mTableStyles);
  mSavedSettingsVersion = other.mSavedSettingsVersion;
}

// The keys in the order the named part files them.
void RvDbSettingsGeneral::registerValues() {
  for (int i = 0; i < kLabelLayerCount; ++i) registerValue(kLabelLayerKeys[i], &mLabelLayers[i]);
  // Each style id is of the class of its style type: a drawing's audit sets one naming another to null.
  AcRxClass* const markerStyle = RvDbMarkerStyle::desc();
  AcRxClass* const labelStyle = RvDbLabelStyle::desc();
  registerValue(u"GeneralObjectStyleMarker", &mMarkerStyle, markerStyle);
  for (int i = 0; i < kLabelStyleCount; ++i) registerValue(kLabelStyleKeys[i], &mLabelStyles[i], labelStyle);
  registerValue(u"GeneralLabelStyleEntitySOFixed", &mLabelStyleSOFixed, labelStyle);
  registerValue(u"GeneralMarkerStyleEntitySO", &mMarkerStyleSO, markerStyle);
  registerValue(u"GeneralMarkerStyleEntitySOFixed", &mMarkerStyleSOFixed, markerStyle);
  registerValue(u"GeneralMarkerStyleEntityPointOn", &mMarkerStylePointOn, markerStyle);
  registerValue(u"UseStationFormatForDistance", &mUseStationFormatForDistance);
  for (int i = 0; i < kTableCount; ++i) registerValue(kLists[i].layerKey, &mTableLayers[i]);
  for (int i : kListStyleKeyOrder) registerValue(kLists[i].styleKey, &mTableStyles[i], RvDbTableStyle::desc());
  registerValue(u"SavedSettingsVersion", &mSavedSettingsVersion);
}

CString* RvDbSettingsGeneral::layerSlot(int objectType) {
  if (objectType >= RvTc::kObjectGeneralLabelNote && objectType <= RvTc::kObjectGeneralLabelEntity)
    return &mLabelLayers[objectType - RvTc::kObjectGeneralLabelNote];
  const int list = listIndexOfObject(objectType);
  return list >= 0 ? &mTableLayers[list] : nullptr;
}

AcDbObjectId* RvDbSettingsGeneral::styleSlot(int styleType) {
  if (styleType == RvTc::kStyleGeneralObjectMarker) return &mMarkerStyle;
  if (styleType >= RvTc::kStyleGeneralLabelNote && styleType <= RvTc::kStyleGeneralLabelPointOn)
    return &mLabelStyles[styleType - RvTc::kStyleGeneralLabelNote];
  const int list = listIndexOfStyle(styleType);
  return list >= 0 ? &mTableStyles[list] : nullptr;
}

CString RvDbSettingsGeneral::layerName(int objectType) const {
  assertReadEnabled();
  const CString* slot = const_cast<RvDbSettingsGeneral*>(this)->layerSlot(objectType);
  return slot != nullptr ? *slot : CString(kLayerZero);
}

void RvDbSettingsGeneral::setLayerName(int objectType, const CString& name) {
  assertWriteEnabled();
  if (CString* slot = layerSlot(objectType)) *slot = name;
}

AcDbObjectId RvDbSettingsGeneral::styleId(int styleType) const {
  assertReadEnabled();
  const AcDbObjectId* slot = const_cast<RvDbSettingsGeneral*>(this)->styleSlot(styleType);
  return slot != nullptr ? *slot : AcDbObjectId::kNull;
}

void RvDbSettingsGeneral::setStyleId(int styleType, const AcDbObjectId& id) {
  assertWriteEnabled();
  if (AcDbObjectId* slot = styleSlot(styleType)) *slot = id;
}

#define RVTC_SETTINGS_ID(getter, setter, member)             \
  AcDbObjectId RvDbSettingsGeneral::getter() const {         \
    assertReadEnabled();                                     \
    return member;                                           \
  }                                                          \
  void RvDbSettingsGeneral::setter(const AcDbObjectId& id) { \
    assertWriteEnabled();                                    \
    member = id;                                             \
  }

RVTC_SETTINGS_ID(generalLabelStyleEntitySOFixed, setGeneralLabelStyleEntitySOFixed, mLabelStyleSOFixed)
RVTC_SETTINGS_ID(generalMarkerStyleEntitySO, setGeneralMarkerStyleEntitySO, mMarkerStyleSO)
RVTC_SETTINGS_ID(generalMarkerStyleEntitySOFixed, setGeneralMarkerStyleEntitySOFixed, mMarkerStyleSOFixed)
RVTC_SETTINGS_ID(generalMarkerStyleEntityPointOn, setGeneralMarkerStyleEntityPointOn, mMarkerStylePointOn)

#undef RVTC_SETTINGS_ID

int RvDbSettingsGeneral::useStationFormatForDistance() const {
  assertReadEnabled();
  return mUseStationFormatForDistance;
}

void RvDbSettingsGeneral::setUseStationFormatForDistance(int use) {
  if (mUseStationFormatForDistance == use) return;
  assertWriteEnabled();
  mUseStationFormatForDistance = use;
}

int RvDbSettingsGeneral::savedSettingsVersion() const {
  assertReadEnabled();
  return mSavedSettingsVersion;
}

void RvDbSettingsGeneral::setTableDefault(int index, AcDbDatabase* database) {
  mTableLayers[index] = kLists[index].layerDefault;
  mTableStyles[index] = standardStyleOf(kLists[index].styleType, database);
}

void RvDbSettingsGeneral::createDefault(AcDbDatabase* database) {
  assertWriteEnabled();
  for (int i = 0; i < kLabelLayerCount; ++i) mLabelLayers[i] = kLabelLayerDefaults[i];
  mMarkerStyle = standardStyleOf(RvTc::kStyleGeneralObjectMarker, database);
  for (int i = 0; i < kLabelStyleCount; ++i)
    mLabelStyles[i] = standardStyleOf(RvTc::kStyleGeneralLabelNote + i, database);
  mLabelStyleSOFixed = standardStyleOf(RvTc::kStyleGeneralLabelSO, database);
  mMarkerStyleSO = AcDbObjectId::kNull;
  mMarkerStyleSOFixed = AcDbObjectId::kNull;
  mUseStationFormatForDistance = 0;
  for (int i = 0; i < kTableCount; ++i) {
    if (i == kIntersectionList) {
      mTableLayers[i] = kLists[i].layerDefault;
      continue;
    }
    setTableDefault(i, database);
  }
  mSavedSettingsVersion = kCurrentSettingsVersion;
}

void RvDbSettingsGeneral::upgradeDefault(AcDbDatabase* database) {
  assertWriteEnabled();
  // The current version has nothing to add, and a newer one knows better than this build.
  if (mSavedSettingsVersion >= kCurrentSettingsVersion) return;
  if (mSavedSettingsVersion < kUpgradeSteps[0].belowVersion) mUseStationFormatForDistance = 0;
  for (const UpgradeStep& step : kUpgradeSteps) {
    if (mSavedSettingsVersion >= step.belowVersion) continue;
    for (int k = 0; k < step.count; ++k) {
      const int list = step.lists[k];
      if (list == kIntersectionList) {
        mTableLayers[list] = kLists[list].layerDefault;
        continue;
      }
      setTableDefault(list, database);
    }
  }
  mSavedSettingsVersion = kCurrentSettingsVersion;
}

Acad::ErrorStatus RvDbSettingsGeneral::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  return readNamedValuesAndVersion(filer, kCurrentVersionNumber);
}

Acad::ErrorStatus RvDbSettingsGeneral::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  return writeNamedValuesAndVersion(filer, kCurrentVersionNumber);
}
