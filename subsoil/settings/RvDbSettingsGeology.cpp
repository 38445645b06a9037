// The geology settings object: its keyed values, their defaults from the style branch and the value
// kinds, the completion of older drawings' settings and the filing of the class version after the values.
#include "RvDbSettingsGeology.h"

#include "RvDbGeologyBoreholeStyle.h"
#include "RvDbGeologyBoreholeViewColumnSet.h"
#include "RvDbGeologyBoreholeViewColumnStyleAquifer.h"
#include "RvDbGeologyBoreholeViewColumnStyleConsistency.h"
#include "RvDbGeologyBoreholeViewColumnStyleElement.h"
#include "RvDbGeologyBoreholeViewColumnStyleGraph.h"
#include "RvDbGeologyBoreholeViewColumnStyleProbe.h"
#include "RvDbGeologyBoreholeViewStyle.h"
#include "RvDbGeologyClassGeoindex.h"
#include "RvDbGeologyClassGround.h"
#include "RvDbGeologyElementStyle.h"
#include "RvDbGeologySampleLineStyle.h"
#include "RvDbGeologySectionStyle.h"
#include "RvDbGeologySectionViewBandSet.h"
#include "RvDbGeologySectionViewBandStyle.h"
#include "RvDbGeologySectionViewStyle.h"
#include "RvDbLabelStyle.h"
#include "RvGoRegistration.h"
#include "RvGoStyleManager.h"
#include "dbapserv.h"
#include "rvstValueFactory.h"

RVST_DEFINE_MEMBERS(
    RvDbSettingsGeology,
    rvgoClass(u"RvDbSettings", u"RVDBSETTINGSGEOLOGY", u"Установки геологии ", false).madeInWorkingDrawing())

namespace {

// A keyed value and the code (object type, style type or value kind) it answers for.
struct RvGoSettingKey {
  const ACHAR* key;
  int code;
};

constexpr RvGoSettingKey kGoTooltipKeys[RvDbSettingsGeology::kTooltipCount] = {
    {u"ShowTooltipSampleLine", RvGo::kObjectSampleLine},        {u"ShowTooltipSection", RvGo::kObjectSection},
    {u"ShowTooltipSectionView", RvGo::kObjectSectionView},      {u"ShowTooltipBorehole", RvGo::kObjectBorehole},
    {u"NewObjectTooltipSampleLine", RvGo::kObjectSampleLine},   {u"NewObjectTooltipSection", RvGo::kObjectSection},
    {u"NewObjectTooltipSectionView", RvGo::kObjectSectionView},
};
// The first four switches are the shown tooltips, the last three those of new objects.
constexpr int kGoNewObjectTooltipsFrom = 4;

// A style id's key, its style type and the class of the styles of that type: a drawing's audit sets a
// stored id naming an object of another class to null.
struct RvGoStyleKey {
  const ACHAR* key;
  int code;
  AcRxClass* (*kept)();
};

constexpr RvGoStyleKey kGoStyleKeys[RvDbSettingsGeology::kStyleCount] = {
    {u"ClassGround", RvGo::kStyleClassGround, &RvDbGeologyClassGround::desc},
    {u"ClassGeoindex", RvGo::kStyleClassGeoindex, &RvDbGeologyClassGeoindex::desc},
    {u"ElementObjectStyle", RvGo::kStyleElementObject, &RvDbGeologyElementStyle::desc},
    {u"BoreholeObjectStyle", RvGo::kStyleBoreholeObject, &RvDbGeologyBoreholeStyle::desc},
    {u"BoreholeViewObjectStyle", RvGo::kStyleBoreholeViewObject, &RvDbGeologyBoreholeViewStyle::desc},
    {u"LineObjectStyle", RvGo::kStyleLineObject, &RvDbGeologySampleLineStyle::desc},
    {u"SectionObjectStyle", RvGo::kStyleSectionObject, &RvDbGeologySectionStyle::desc},
    {u"SectionLabelStyleProbe", RvGo::kStyleSectionLabelProbe, &RvDbLabelStyle::desc},
    {u"SectionLabelStyleAquifer", RvGo::kStyleSectionLabelAquifer, &RvDbLabelStyle::desc},
    {u"SectionLabelStyleElement", RvGo::kStyleSectionLabelElement, &RvDbLabelStyle::desc},
    {u"SectionLabelStyleBorehole", RvGo::kStyleSectionLabelBorehole, &RvDbLabelStyle::desc},
    {u"SectionViewObjectStyle", RvGo::kStyleSectionViewObject, &RvDbGeologySectionViewStyle::desc},
    {u"BoreholeLabelStyleBorehole", RvGo::kStyleBoreholeLabelBorehole, &RvDbLabelStyle::desc},
    {u"LineLabelStyle", RvGo::kStyleLineLabelLine, &RvDbLabelStyle::desc},
    {u"SectionViewLabelStylePoint", RvGo::kStyleSectionViewLabelPoint, &RvDbLabelStyle::desc},
    {u"BoreholeViewColumnStyleElement", RvGo::kStyleBoreholeViewColumnElement,
     &RvDbGeologyBoreholeViewColumnStyleElement::desc},
    {u"BoreholeViewColumnStyleConsistency", RvGo::kStyleBoreholeViewColumnConsistency,
     &RvDbGeologyBoreholeViewColumnStyleConsistency::desc},
    {u"BoreholeViewColumnStyleProbe", RvGo::kStyleBoreholeViewColumnProbe,
     &RvDbGeologyBoreholeViewColumnStyleProbe::desc},
    {u"BoreholeViewColumnStyleAquifer", RvGo::kStyleBoreholeViewColumnAquifer,
     &RvDbGeologyBoreholeViewColumnStyleAquifer::desc},
    {u"BoreholeViewColumnStyleGraph", RvGo::kStyleBoreholeViewColumnGraph,
     &RvDbGeologyBoreholeViewColumnStyleGraph::desc},
    {u"SectionViewBandStyleSection", RvGo::kStyleSectionViewBandSection, &RvDbGeologySectionViewBandStyleSection::desc},
    {u"BoreholeViewColumnSet", RvGo::kStyleBoreholeViewColumnSet, &RvDbGeologyBoreholeViewColumnSet::desc},
    {u"SectionViewBandSet", RvGo::kStyleSectionViewBandSet, &RvDbGeologySectionViewBandSet::desc},
};

// The format of value kind i; the kind whose default format it takes (elevations write as distances,
// paper sizes as reals, which have no format of their own).
constexpr const ACHAR* kGoFormatKeys[RvDbSettingsGeology::kFormatCount] = {
    u"FormatInteger",   u"FormatString",  u"FormatDouble",    u"FormatDistance", u"FormatCoordinate",
    u"FormatElevation", u"FormatAngle",   u"FormatDirection", u"FormatArea",     u"FormatVolume",
    u"FormatGrade",     u"FormatStation", u"FormatPaper",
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
  for (int i = 0; i < kStyleCount; ++i) registerValue(kGoStyleKeys[i].key, &mStyles[i], kGoStyleKeys[i].kept());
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
