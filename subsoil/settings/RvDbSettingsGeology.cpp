// The geology settings object: its keyed values, their defaults from the style branch and the value
// kinds, the completion of older drawings' settings and the filing of the class version after the values.
#include "RvDbSettingsGeology.h"

#include "RvGoRegistration.h"
#include "RvGoStyleManager.h"
#include "dbapserv.h"
#include "rvstValueFactory.h"

ACRX_DEFINE_MEMBERS(RvDbSettingsGeology)

void RvDbSettingsGeology::rxInit() { rxInit(nullptr); }

void RvDbSettingsGeology::rxInit(AppNameChangeFuncPtr appNameChange) {
  static const CString text = rvgoRegistrationText(u"Установки геологии ", false);
  rvgoInitClass(
      &gpDesc, u"RvDbSettingsGeology", u"RvDbSettings",
      +[]() -> AcRxObject* { return new RvDbSettingsGeology(acdbHostApplicationServices()->workingDatabase()); },
      u"RVDBSETTINGSGEOLOGY", text, appNameChange);
}

namespace {

// A keyed value and the code (object type, style type or value kind) it answers for.
struct RvGoSettingKey {
  const ACHAR* key;
  int code;
};

constexpr RvGoSettingKey kGoTooltipKeys[RvDbSettingsGeology::kTooltipCount] = {
    {u"ShowTooltipSampleLine", RvGo::kObjectSampleLine},
    {u"ShowTooltipSection", RvGo::kObjectSection},
    {u"ShowTooltipSectionView", RvGo::kObjectSectionView},
    {u"ShowTooltipBorehole", RvGo::kObjectBorehole},
    {u"NewObjectTooltipSampleLine", RvGo::kObjectSampleLine},
    {u"NewObjectTooltipSection", RvGo::kObjectSection},
    {u"NewObjectTooltipSectionView", RvGo::kObjectSectionView},
};
// The first four switches are the shown tooltips, the last three those of new objects.
constexpr int kGoNewObjectTooltipsFrom = 4;

constexpr RvGoSettingKey kGoStyleKeys[RvDbSettingsGeology::kStyleCount] = {
    {u"ClassGround", RvGo::kStyleClassGround},
    {u"ClassGeoindex", RvGo::kStyleClassGeoindex},
    {u"ElementObjectStyle", RvGo::kStyleElementObject},
    {u"BoreholeObjectStyle", RvGo::kStyleBoreholeObject},
    {u"BoreholeViewObjectStyle", RvGo::kStyleBoreholeViewObject},
    {u"LineObjectStyle", RvGo::kStyleLineObject},
    {u"SectionObjectStyle", RvGo::kStyleSectionObject},
    {u"SectionLabelStyleProbe", RvGo::kStyleSectionLabelProbe},
    {u"SectionLabelStyleAquifer", RvGo::kStyleSectionLabelAquifer},
    {u"SectionLabelStyleElement", RvGo::kStyleSectionLabelElement},
    {u"SectionLabelStyleBorehole", RvGo::kStyleSectionLabelBorehole},
    {u"SectionViewObjectStyle", RvGo::kStyleSectionViewObject},
    {u"BoreholeLabelStyleBorehole", RvGo::kStyleBoreholeLabelBorehole},
    {u"LineLabelStyle", RvGo::kStyleLineLabelLine},
    {u"SectionViewLabelStylePoint", RvGo::kStyleSectionViewLabelPoint},
    {u"BoreholeViewColumnStyleElement", RvGo::kStyleBoreholeViewColumnElement},
    {u"BoreholeViewColumnStyleConsistency", RvGo::kStyleBoreholeViewColumnConsistency},
    {u"BoreholeViewColumnStyleProbe", RvGo::kStyleBoreholeViewColumnProbe},
    {u"BoreholeViewColumnStyleAquifer", RvGo::kStyleBoreholeViewColumnAquifer},
    {u"BoreholeViewColumnStyleGraph", RvGo::kStyleBoreholeViewColumnGraph},
    {u"SectionViewBandStyleSection", RvGo::kStyleSectionViewBandSection},
    {u"BoreholeViewColumnSet", RvGo::kStyleBoreholeViewColumnSet},
    {u"SectionViewBandSet", RvGo::kStyleSectionViewBandSet},
};

// The format of value kind i; the kind whose default format it takes (elevations write as distances,
// paper sizes as reals, which have no format of their own).
constexpr const ACHAR* kGoFormatKeys[RvDbSettingsGeology::kFormatCount] = {
    u"FormatInteger",
    u"FormatString",
    u"FormatDouble",
    u"FormatDistance",
    u"FormatCoordinate",
    u"FormatElevation",
    u"FormatAngle",
    u"FormatDirection",
    u"FormatArea",
    u"FormatVolume",
    u"FormatGrade",
    u"FormatStation",
    u"FormatPaper",
};
constexpr int kGoFormatDefaultKind[RvDbSettingsGeology::kFormatCount] = {0, 1, 2, 3, 4, 3, 6, 7, 8, 9, 10, 11, 2};

struct RvGoLayerKey {
  const ACHAR* key;
  RvGo::ObjectType type;
  const ACHAR* layer;
};
constexpr RvGoLayerKey kGoLayerKeys[RvDbSettingsGeology::kLayerCount] = {
    {u"LayerElement", RvGo::kObjectElement, u"Т_ГЕОЛОГИЯ_ИГЭ"},
    {u"LayerBorehole", RvGo::kObjectBorehole, u"Т_ГЕОЛОГИЯ_ВЫРАБОТКА"},
    {u"LayerBoreholeView", RvGo::kObjectBoreholeView, u"Т_ГЕОЛОГИЯ_ОКНО_КОЛОНКИ"},
    {u"LayerSampleLine", RvGo::kObjectSampleLine, u"Т_ГЕОЛОГИЯ_ЛИНИЯ_РАЗРЕЗА"},
    {u"LayerSection", RvGo::kObjectSection, u"Т_ГЕОЛОГИЯ_РАЗРЕЗ"},
    {u"LayerSectionView", RvGo::kObjectSectionView, u"Т_ГЕОЛОГИЯ_ОКНО_РАЗРЕЗА"},
    {u"LayerSectionViewLable", RvGo::kObjectViewLabel, u"Т_ГЕОЛОГИЯ_ОКНО_РАЗРЕЗА_ПОДПИСИ"},
};
constexpr int kGoViewLabelLayerSlot = 6;

int rvgoTooltipSlot(int type, int from, int to) {
  for (int i = from; i < to; ++i) {
    if (kGoTooltipKeys[i].code == type) return i;
  }
  return -1;
}

int rvgoStyleSlot(int type) {
  for (int i = 0; i < RvDbSettingsGeology::kStyleCount; ++i) {
    if (kGoStyleKeys[i].code == type) return i;
  }
  return -1;
}

int rvgoLayerSlot(int type) {
  for (int i = 0; i < RvDbSettingsGeology::kLayerCount; ++i) {
    if (kGoLayerKeys[i].type == type) return i;
  }
  return -1;
}

bool rvgoIsFormatKind(int kind) { return kind >= 0 && kind < RvDbSettingsGeology::kFormatCount; }

}  // namespace

RvDbSettingsGeology::RvDbSettingsGeology(AcDbDatabase*) { registerValues(); }

RvDbSettingsGeology::RvDbSettingsGeology(const RvDbSettingsGeology& other) : RvDbSettingsGeology() { assign(other); }

RvDbSettingsGeology& RvDbSettingsGeology::operator=(const RvDbSettingsGeology& other) {
  assertWriteEnabled();
  if (this != &other) assign(other);
  return *this;
}

void RvDbSettingsGeology::assign(const RvDbSettingsGeology& other) {
  for (int i = 0; i < kTooltipCount; ++i) mTooltips[i] = other.mTooltips[i];
  for (int i = 0; i < kStyleCount; ++i) mStyles[i] = other.mStyles[i];
  for (int i = 0; i < kFormatCount; ++i) mFormats[i] = other.mFormats[i];
  for (int i = 0; i < kLayerCount; ++i) mLayers[i] = other.mLayers[i];
}

void RvDbSettingsGeology::registerValues() {
  for (int i = 0; i < kTooltipCount; ++i) registerValue(kGoTooltipKeys[i].key, &mTooltips[i]);
  for (int i = 0; i < kStyleCount; ++i) registerValue(kGoStyleKeys[i].key, &mStyles[i]);
  for (int i = 0; i < kFormatCount; ++i) registerValue(kGoFormatKeys[i], &mFormats[i]);
  for (int i = 0; i < kLayerCount; ++i) registerValue(kGoLayerKeys[i].key, &mLayers[i]);
}

void RvDbSettingsGeology::createDefault(AcDbDatabase* database) {
  assertWriteEnabled();
  const RvGoStyleManager styles;
  for (int& tooltip : mTooltips) tooltip = 1;
  for (int i = 0; i < kStyleCount; ++i)
    mStyles[i] = styles.styleStandard(static_cast<RvGo::StyleType>(kGoStyleKeys[i].code), database);
  for (int i = 0; i < kFormatCount; ++i) mFormats[i] = rvstDefaultValueFormatString(kGoFormatDefaultKind[i]);
  for (int i = 0; i < kLayerCount; ++i) mLayers[i] = kGoLayerKeys[i].layer;
}

void RvDbSettingsGeology::upgradeDefault(AcDbDatabase* database) {
  assertWriteEnabled();
  AcDbObjectId& boreholeLabel = mStyles[rvgoStyleSlot(RvGo::kStyleSectionLabelBorehole)];
  if (boreholeLabel.isNull())
    boreholeLabel = RvGoStyleManager().styleStandard(RvGo::kStyleSectionLabelBorehole, database);
  CString& viewLabelLayer = mLayers[kGoViewLabelLayerSlot];
  if (viewLabelLayer.IsEmpty()) viewLabelLayer = kGoLayerKeys[kGoViewLabelLayerSlot].layer;
}

int RvDbSettingsGeology::showTooltip(RvGo::ObjectType type) const {
  assertReadEnabled();
  const int slot = rvgoTooltipSlot(type, 0, kGoNewObjectTooltipsFrom);
  return slot < 0 ? 0 : mTooltips[slot];
}

void RvDbSettingsGeology::setShowTooltip(RvGo::ObjectType type, int value) {
  const int slot = rvgoTooltipSlot(type, 0, kGoNewObjectTooltipsFrom);
  if (slot < 0) return;
  assertWriteEnabled();
  mTooltips[slot] = value;
}

int RvDbSettingsGeology::newObjectTooltip(RvGo::ObjectType type) const {
  assertReadEnabled();
  const int slot = rvgoTooltipSlot(type, kGoNewObjectTooltipsFrom, kTooltipCount);
  return slot < 0 ? 0 : mTooltips[slot];
}

void RvDbSettingsGeology::setNewObjectTooltip(RvGo::ObjectType type, int value) {
  const int slot = rvgoTooltipSlot(type, kGoNewObjectTooltipsFrom, kTooltipCount);
  if (slot < 0) return;
  assertWriteEnabled();
  mTooltips[slot] = value;
}

CString RvDbSettingsGeology::valueFormat(int valueType) const {
  assertReadEnabled();
  return rvgoIsFormatKind(valueType) ? mFormats[valueType] : CString();
}

void RvDbSettingsGeology::setValueFormat(int valueType, const CString& format) {
  if (!rvgoIsFormatKind(valueType)) return;
  assertWriteEnabled();
  mFormats[valueType] = format;
}

AcDbObjectId RvDbSettingsGeology::styleId(RvGo::StyleType type) const {
  assertReadEnabled();
  const int slot = rvgoStyleSlot(type);
  return slot < 0 ? AcDbObjectId::kNull : mStyles[slot];
}

void RvDbSettingsGeology::setStyleId(RvGo::StyleType type, const AcDbObjectId& id) {
  const int slot = rvgoStyleSlot(type);
  if (slot < 0) return;
  assertWriteEnabled();
  mStyles[slot] = id;
}

CString RvDbSettingsGeology::layerName(RvGo::ObjectType type) const {
  assertReadEnabled();
  const int slot = rvgoLayerSlot(type);
  return slot < 0 ? CString() : mLayers[slot];
}

void RvDbSettingsGeology::setLayerName(RvGo::ObjectType type, const CString& name) {
  const int slot = rvgoLayerSlot(type);
  if (slot < 0) return;
  assertWriteEnabled();
  mLayers[slot] = name;
}

Acad::ErrorStatus RvDbSettingsGeology::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  return writeNamedValuesAndVersion(filer, kCurrentVersionNumber);
}

Acad::ErrorStatus RvDbSettingsGeology::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  return readNamedValuesAndVersion(filer, kCurrentVersionNumber);
}
