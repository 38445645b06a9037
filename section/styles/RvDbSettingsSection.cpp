// The section module's settings object: its keyed values, their defaults from the style branch, the
// completion of objects of older generations and the filing of the class version after the values.
#include "RvDbSettingsSection.h"

#include <memory>

#include "RvDbCrossSectionLabelSet.h"
#include "RvDbGroupPlotStyle.h"
#include "RvDbLabelStyle.h"
#include "RvDbMarkerStyle.h"
#include "RvDbSampleLineStyle.h"
#include "RvDbSectionStyleSection.h"
#include "RvDbSectionViewBandSet.h"
#include "RvDbSectionViewBandStyleSection.h"
#include "RvDbSectionViewBandStyleSegment.h"
#include "RvDbSectionViewStyle.h"
#include "RvScRegistration.h"
#include "RvScStyleManager.h"
#include "RvStValueStation.h"
#include "dbapserv.h"
#include "rvstValueFactory.h"
#include "rxboiler.h"

RVST_DEFINE_MEMBERS(RvDbSettingsSection, rvscClass(u"RvDbSettings", u"RVDBSETTINGSSECTION", u"RvSection",
                                                   u"Установки сечения ", RvSc::kSeparatorLongWithoutBlank)
                                             .madeInWorkingDrawing())

namespace {

// The default-style settings: key, style type and the class of the styles of that type (a drawing's audit
// sets a stored id naming an object of another class to null), in the order of registration.
struct RvScStyleSetting {
  const ACHAR* key;
  RvSc::StyleType type;
  AcRxClass* (*kept)();
};

constexpr RvScStyleSetting kScStyleSettings[RvDbSettingsSection::kStyleCount] = {
    {u"LineIbjectStyle", RvSc::kStyleLineObject, &RvDbSampleLineStyle::desc},
    {u"LineLabelStyleLine", RvSc::kStyleLineLabelLine, &RvDbLabelStyle::desc},
    {u"SectionObjectStyleSurface", RvSc::kStyleSectionObject, &RvDbSectionStyleSection::desc},
    {u"SectionLabelSet", RvSc::kStyleSectionLabelSet, &RvDbCrossSectionLabelSet::desc},
    {u"SectionLabelStylePoint", RvSc::kStyleSectionLabelPoint, &RvDbLabelStyle::desc},
    {u"SectionLabelStyleSurface", RvSc::kStyleSectionLabelTangent, &RvDbLabelStyle::desc},
    {u"SectionLabelStyleOffset", RvSc::kStyleSectionLabelOffset, &RvDbLabelStyle::desc},
    {u"ViewObjectStyle", RvSc::kStyleViewObject, &RvDbSectionViewStyle::desc},
    {u"ViewGroupPlotStyle", RvSc::kStyleViewGroupPlot, &RvDbGroupPlotStyle::desc},
    {u"ViewLabelStyleOffsetElevation", RvSc::kStyleViewLabelOffsetElevation, &RvDbLabelStyle::desc},
    {u"ViewLabelStyleGrade", RvSc::kStyleViewLabelGrade, &RvDbLabelStyle::desc},
    {u"ViewLabelStyleAxe", RvSc::kStyleViewLabelAlignment, &RvDbLabelStyle::desc},
    {u"ViewLabelStyleIntertracs", RvSc::kStyleViewLabelIntertrack, &RvDbLabelStyle::desc},
    {u"ViewLabelStyleProjection", RvSc::kStyleViewLabelProjection, &RvDbLabelStyle::desc},
    {u"ViewBandSet", RvSc::kStyleViewBandSet, &RvDbSectionViewBandSet::desc},
    {u"ViewBandStyleSection", RvSc::kStyleViewBandSection, &RvDbSectionViewBandStyleSection::desc},
    {u"ViewBandStyleSegment", RvSc::kStyleViewBandSegment, &RvDbSectionViewBandStyleSegment::desc},
};

// The generations of defaults whose upgrade steps differ.
constexpr int kScSettingsWithLabelDefaults = 1;
constexpr int kScSettingsWithSourceDefaults = 2;

// The value kinds and names of the name-template fields.
constexpr int kScIntegerValueKind = 0;
constexpr int kScStationValueKind = 11;
constexpr const ACHAR* kScLineStationValue = u"Пикет линии сечения";
constexpr const ACHAR* kScCounterValue = u"Следующий счетчик";
// The least number of digits the station of a new sample line's name is written with.
constexpr int kScLineNameStationWidth = 9;

int rvscStyleSlot(RvSc::StyleType type) {
  for (int i = 0; i < RvDbSettingsSection::kStyleCount; ++i) {
    if (kScStyleSettings[i].type == type) return i;
  }
  return -1;
}

AcDbObjectId rvscStandard(RvSc::StyleType type, AcDbDatabase* database) {
  return RvScStyleManager().styleStandard(type, database);
}

// The field text of a station value of the sample line, written at least `width` digits wide (0: the
// value's own default width).
CString rvscStationField(int width) {
  const std::unique_ptr<RvStValue> value(rvstDefaultValue(kScStationValueKind, kScLineStationValue));
  auto* station = dynamic_cast<RvStValueStation*>(value.get());
  if (station == nullptr) return CString();
  if (width > 0) station->setMinimalDisplayWidth(static_cast<RvSt::StationMinimalWidthType>(width));
  return station->formatString();
}

}  // namespace

RvDbSettingsSection::RvDbSettingsSection(AcDbDatabase*) {
  registerValues();
  fillNameTemplates();
}

RvDbSettingsSection::RvDbSettingsSection(const RvDbSettingsSection& other) : RvDbSettingsSection() { assign(other); }

RvDbSettingsSection& RvDbSettingsSection::operator=(const RvDbSettingsSection& other) {
  assertWriteEnabled();
  if (this != &other) assign(other);
  return *this;
}

void RvDbSettingsSection::assign(const RvDbSettingsSection& other) {
  for (int i = 0; i < kStyleCount; ++i) mStyles[i] = other.mStyles[i];
  mUpdateSectionOnRegenAll = other.mUpdateSectionOnRegenAll;
  mUpdateSectionSurface = other.mUpdateSectionSurface;
  mUpdateViewOnRegenAll = other.mUpdateViewOnRegenAll;
  mUpdateViewProjection = other.mUpdateViewProjection;
  mUpdateViewAlignment = other.mUpdateViewAlignment;
  mAutoCreateSection = other.mAutoCreateSection;
  mSampleLineNameContent = other.mSampleLineNameContent;
  mSectionViewNameContent = other.mSectionViewNameContent;
  mSampleGroupNameContent = other.mSampleGroupNameContent;
  mManualNameContent = other.mManualNameContent;
  mManualLayer = other.mManualLayer;
  mManualShowTooltip = other.mManualShowTooltip;
  mReliefNameContent = other.mReliefNameContent;
  mReliefLayer = other.mReliefLayer;
  mReliefStyle = other.mReliefStyle;
  mReliefLabelSet = other.mReliefLabelSet;
  mReliefShowTooltip = other.mReliefShowTooltip;
  mReliefAddThisAlignPoint = other.mReliefAddThisAlignPoint;
  mReliefMarkPointType = other.mReliefMarkPointType;
  mReliefOutBorderMode = other.mReliefOutBorderMode;
  mReliefOutBorderElevation = other.mReliefOutBorderElevation;
  mReliefCleanupByGrade = other.mReliefCleanupByGrade;
  mReliefCleanupByOffset = other.mReliefCleanupByOffset;
  mReliefCleanupGradeValue = other.mReliefCleanupGradeValue;
  mReliefCleanupOffsetValue = other.mReliefCleanupOffsetValue;
  mReliefRoundElevation = other.mReliefRoundElevation;
  mReliefPrecitionElevation = other.mReliefPrecitionElevation;
  mReliefUpdateOnlyInterpolation = other.mReliefUpdateOnlyInterpolation;
  mReliefAutoUpdate = other.mReliefAutoUpdate;
  mDesignNameContent = other.mDesignNameContent;
  mDesignLayer = other.mDesignLayer;
  mDesignStyle = other.mDesignStyle;
  mDesignLabelSet = other.mDesignLabelSet;
  mDesignShowTooltip = other.mDesignShowTooltip;
  mDesignAdditionalCondition = other.mDesignAdditionalCondition;
  mDesignAutoUpdate = other.mDesignAutoUpdate;
  mViewLabelStyleOEOnSection = other.mViewLabelStyleOEOnSection;
  mViewMarkerStyleOE = other.mViewMarkerStyleOE;
  mViewMarkerStyleOEOnSection = other.mViewMarkerStyleOEOnSection;
  mSavedSettingsVersion = other.mSavedSettingsVersion;
}

void RvDbSettingsSection::registerValues() {
  for (int i = 0; i < kStyleCount; ++i) registerValue(kScStyleSettings[i].key, &mStyles[i], kScStyleSettings[i].kept());
  registerValue(u"UpdateSectionOnRegenAll", &mUpdateSectionOnRegenAll);
  registerValue(u"UpdateSectionSurface", &mUpdateSectionSurface);
  registerValue(u"UpdateViewOnRegenAll", &mUpdateViewOnRegenAll);
  registerValue(u"UpdateViewProjection", &mUpdateViewProjection);
  registerValue(u"UpdateViewAlignment", &mUpdateViewAlignment);
  registerValue(u"AutoCreateSection", &mAutoCreateSection);
  registerValue(u"SampleLineNameContent", &mSampleLineNameContent);
  registerValue(u"SectionViewNameContent", &mSectionViewNameContent);
  registerValue(u"SampleGroupNameContent", &mSampleGroupNameContent);
  registerValue(u"SourceManual_NameContent", &mManualNameContent);
  registerValue(u"SourceManual_Layer", &mManualLayer);
  registerValue(u"SourceManual_ShowTooltip", &mManualShowTooltip);
  registerValue(u"SourceRelief_NameContent", &mReliefNameContent);
  registerValue(u"SourceRelief_Layer", &mReliefLayer);
  registerValue(u"SourceRelief_Style", &mReliefStyle, RvDbSectionStyleSection::desc());
  registerValue(u"SourceRelief_LabelSet", &mReliefLabelSet, RvDbCrossSectionLabelSet::desc());
  registerValue(u"SourceRelief_ShowTooltip", &mReliefShowTooltip);
  registerValue(u"SourceRelief_AddThisAlignPoint", &mReliefAddThisAlignPoint);
  registerValue(u"SourceRelief_MarkPointType", &mReliefMarkPointType);
  registerValue(u"SourceRelief_OutBorderMode", &mReliefOutBorderMode);
  registerValue(u"SourceRelief_OutBorderElevation", &mReliefOutBorderElevation);
  registerValue(u"SourceRelief_CleanupByGrade", &mReliefCleanupByGrade);
  registerValue(u"SourceRelief_CleanupByOffset", &mReliefCleanupByOffset);
  registerValue(u"SourceRelief_CleanupGradeValue", &mReliefCleanupGradeValue);
  registerValue(u"SourceRelief_CleanupOffsetValue", &mReliefCleanupOffsetValue);
  registerValue(u"SourceRelief_RoundElevation", &mReliefRoundElevation);
  registerValue(u"SourceRelief_PrecitionElevation", &mReliefPrecitionElevation);
  registerValue(u"SourceRelief_UpdateOnlyInterpolation", &mReliefUpdateOnlyInterpolation);
  registerValue(u"SourceRelief_AutoUpdate", &mReliefAutoUpdate);
  registerValue(u"SourceRedSection_NameContent", &mDesignNameContent);
  registerValue(u"SourceRedSection_Layer", &mDesignLayer);
  registerValue(u"SourceRedSection_Style", &mDesignStyle, RvDbSectionStyleSection::desc());
  registerValue(u"SourceRedSection_LabelSet", &mDesignLabelSet, RvDbCrossSectionLabelSet::desc());
  registerValue(u"SourceRedSection_ShowTooltip", &mDesignShowTooltip);
  registerValue(u"SourceRedSection_AdditionalCondition", &mDesignAdditionalCondition);
  registerValue(u"SourceRedSection_AutoUpdate", &mDesignAutoUpdate);
  registerValue(u"ViewLabelStyleOEOnSection", &mViewLabelStyleOEOnSection, RvDbLabelStyle::desc());
  registerValue(u"ViewMarkerStyleOE", &mViewMarkerStyleOE, RvDbMarkerStyle::desc());
  registerValue(u"ViewMarkerStyleOEOnSection", &mViewMarkerStyleOEOnSection, RvDbMarkerStyle::desc());
  registerValue(u"SectionSavedSettingsVersion", &mSavedSettingsVersion);
}

// ---- defaults ----

void RvDbSettingsSection::fillNameTemplates() {
  mSampleLineNameContent = CString(u"ПК - ") + rvscStationField(kScLineNameStationWidth);
  mSectionViewNameContent = CString(u"Окно сечения - ") + rvscStationField(0);
  mSampleGroupNameContent = CString(u"ГЛС - ") + rvstDefaultValueFormatString(kScIntegerValueKind, kScCounterValue);
}

void RvDbSettingsSection::fillSwitches() {
  mUpdateViewAlignment = 1;
  mUpdateSectionOnRegenAll = 0;
  mUpdateSectionSurface = 1;
  mAutoCreateSection = 0;
  mUpdateViewOnRegenAll = 0;
  mUpdateViewProjection = 1;
}

void RvDbSettingsSection::fillManualSource() {
  mManualNameContent = u"Сечение";
  mManualLayer = u"Т_СЕЧЕНИЕ";
  mManualShowTooltip = 1;
}

void RvDbSettingsSection::fillReliefSource(AcDbDatabase* database) {
  mReliefNameContent = u"<[Название поверхности рельефа(Cp)]>";
  mReliefLayer = u"СЕЧЕНИЕ_ПО_РЕЛЬЕФУ";
  mReliefStyle = rvscStandard(RvSc::kStyleSectionObject, database);
  mReliefLabelSet = rvscStandard(RvSc::kStyleSectionLabelSet, database);
  mReliefShowTooltip = 1;
  mReliefAddThisAlignPoint = 1;
  mReliefMarkPointType = 0;
  mReliefOutBorderMode = 2;
  mReliefOutBorderElevation = 0.0;
  mReliefCleanupByGrade = 0;
  mReliefCleanupByOffset = 0;
  mReliefCleanupGradeValue = 0.1;
  mReliefCleanupOffsetValue = 0.5;
  mReliefRoundElevation = 0;
  mReliefPrecitionElevation = 2;
  mReliefUpdateOnlyInterpolation = 0;
  mReliefAutoUpdate = 0;
}

void RvDbSettingsSection::fillDesignSource(AcDbDatabase* database) {
  mDesignNameContent = u"Коридор";
  mDesignLayer = u"СЕЧЕНИЕ_ПО_КОРИДОРУ";
  mDesignStyle = rvscStandard(RvSc::kStyleSectionObject, database);
  mDesignLabelSet = rvscStandard(RvSc::kStyleSectionLabelSet, database);
  mDesignShowTooltip = 1;
  mDesignAdditionalCondition = 0;
  mDesignAutoUpdate = 0;
}

void RvDbSettingsSection::fillViewLabels(AcDbDatabase* database) {
  mViewLabelStyleOEOnSection = rvscStandard(RvSc::kStyleViewLabelOffsetElevation, database);
  mViewMarkerStyleOE = AcDbObjectId::kNull;
  mViewMarkerStyleOEOnSection = AcDbObjectId::kNull;
}

void RvDbSettingsSection::createDefault(AcDbDatabase* database) {
  assertWriteEnabled();
  for (int i = 0; i < kStyleCount; ++i) mStyles[i] = rvscStandard(kScStyleSettings[i].type, database);
  fillSwitches();
  fillNameTemplates();
  fillManualSource();
  fillReliefSource(database);
  fillDesignSource(database);
  fillViewLabels(database);
  mSavedSettingsVersion = kCurrentSettingsVersion;
}

void RvDbSettingsSection::upgradeDefault(AcDbDatabase* database) {
  assertWriteEnabled();
  const int version = mSavedSettingsVersion;
  if (version == kCurrentSettingsVersion) return;
  if (version < kScSettingsWithLabelDefaults) {
    for (RvSc::StyleType type :
         {RvSc::kStyleSectionLabelSet, RvSc::kStyleSectionLabelOffset, RvSc::kStyleViewLabelAlignment,
          RvSc::kStyleViewLabelIntertrack, RvSc::kStyleViewLabelProjection})
      mStyles[rvscStyleSlot(type)] = rvscStandard(type, database);
  }
  if (version < kScSettingsWithSourceDefaults) {
    fillManualSource();
    fillReliefSource(database);
    fillDesignSource(database);
  }
  if (version < kCurrentSettingsVersion) fillViewLabels(database);
  mSavedSettingsVersion = kCurrentSettingsVersion;
}

// ---- accessors ----

AcDbObjectId RvDbSettingsSection::styleId(RvSc::StyleType type) const {
  assertReadEnabled();
  const int slot = rvscStyleSlot(type);
  return slot < 0 ? AcDbObjectId::kNull : mStyles[slot];
}

void RvDbSettingsSection::setStyleId(RvSc::StyleType type, const AcDbObjectId& id) {
  const int slot = rvscStyleSlot(type);
  if (slot < 0) return;
  assertWriteEnabled();
  mStyles[slot] = id;
}

bool RvDbSettingsSection::updateSectionOnUpdateDrawing() const { return readValue(mUpdateSectionOnRegenAll) != 0; }
void RvDbSettingsSection::setUpdateSectionOnUpdateDrawing(bool value) {
  writeValue(mUpdateSectionOnRegenAll, value ? 1 : 0);
}
bool RvDbSettingsSection::updateSectionSurface() const { return readValue(mUpdateSectionSurface) != 0; }
void RvDbSettingsSection::setUpdateSectionSurface(bool value) { writeValue(mUpdateSectionSurface, value ? 1 : 0); }
bool RvDbSettingsSection::updateViewOnRegenAll() const { return readValue(mUpdateViewOnRegenAll) != 0; }
void RvDbSettingsSection::setUpdateViewOnRegenAll(bool value) { writeValue(mUpdateViewOnRegenAll, value ? 1 : 0); }
bool RvDbSettingsSection::updateViewProjection() const { return readValue(mUpdateViewProjection) != 0; }
void RvDbSettingsSection::setUpdateViewProjection(bool value) { writeValue(mUpdateViewProjection, value ? 1 : 0); }
bool RvDbSettingsSection::updateViewAlignment() const { return readValue(mUpdateViewAlignment) != 0; }
void RvDbSettingsSection::setUpdateViewAlignment(bool value) { writeValue(mUpdateViewAlignment, value ? 1 : 0); }
bool RvDbSettingsSection::autoCreateSection() const { return readValue(mAutoCreateSection) != 0; }
void RvDbSettingsSection::setAutoCreateSection(bool value) { writeValue(mAutoCreateSection, value ? 1 : 0); }

CString RvDbSettingsSection::sampleLineNameContent() const { return readValue(mSampleLineNameContent); }
void RvDbSettingsSection::setSampleLineNameContent(const CString& value) { writeValue(mSampleLineNameContent, value); }
CString RvDbSettingsSection::sectionViewNameContent() const { return readValue(mSectionViewNameContent); }
void RvDbSettingsSection::setSectionViewNameContent(const CString& value) {
  writeValue(mSectionViewNameContent, value);
}
CString RvDbSettingsSection::sampleGroupNameContent() const { return readValue(mSampleGroupNameContent); }
void RvDbSettingsSection::setSampleGroupNameContent(const CString& value) {
  writeValue(mSampleGroupNameContent, value);
}

CString RvDbSettingsSection::sourceManual_NameContent() const { return readValue(mManualNameContent); }
void RvDbSettingsSection::setSourceManual_NameContent(const CString& value) { writeValue(mManualNameContent, value); }
CString RvDbSettingsSection::sourceManual_Layer() const { return readValue(mManualLayer); }
void RvDbSettingsSection::setSourceManual_Layer(const CString& value) { writeValue(mManualLayer, value); }
AcDbObjectId RvDbSettingsSection::sourceManual_Style() const { return styleId(RvSc::kStyleSectionObject); }
void RvDbSettingsSection::setSourceManual_Style(const AcDbObjectId& id) { setStyleId(RvSc::kStyleSectionObject, id); }
AcDbObjectId RvDbSettingsSection::sourceManual_LabelSet() const { return styleId(RvSc::kStyleSectionLabelSet); }
void RvDbSettingsSection::setSourceManual_LabelSet(const AcDbObjectId& id) {
  setStyleId(RvSc::kStyleSectionLabelSet, id);
}
int RvDbSettingsSection::sourceManual_ShowTooltip() const { return readValue(mManualShowTooltip); }
void RvDbSettingsSection::setSourceManual_ShowTooltip(int value) { writeValue(mManualShowTooltip, value); }

CString RvDbSettingsSection::sourceRelief_NameContent() const { return readValue(mReliefNameContent); }
void RvDbSettingsSection::setSourceRelief_NameContent(const CString& value) { writeValue(mReliefNameContent, value); }
CString RvDbSettingsSection::sourceRelief_Layer() const { return readValue(mReliefLayer); }
void RvDbSettingsSection::setSourceRelief_Layer(const CString& value) { writeValue(mReliefLayer, value); }
AcDbObjectId RvDbSettingsSection::sourceRelief_Style() const { return readValue(mReliefStyle); }
void RvDbSettingsSection::setSourceRelief_Style(const AcDbObjectId& id) { writeValue(mReliefStyle, id); }
AcDbObjectId RvDbSettingsSection::sourceRelief_LabelSet() const { return readValue(mReliefLabelSet); }
void RvDbSettingsSection::setSourceRelief_LabelSet(const AcDbObjectId& id) { writeValue(mReliefLabelSet, id); }
int RvDbSettingsSection::sourceRelief_ShowTooltip() const { return readValue(mReliefShowTooltip); }
void RvDbSettingsSection::setSourceRelief_ShowTooltip(int value) { writeValue(mReliefShowTooltip, value); }
int RvDbSettingsSection::sourceRelief_AddThisAlignPoint() const { return readValue(mReliefAddThisAlignPoint); }
void RvDbSettingsSection::setSourceRelief_AddThisAlignPoint(int value) { writeValue(mReliefAddThisAlignPoint, value); }
int RvDbSettingsSection::sourceRelief_MarkPointType() const { return readValue(mReliefMarkPointType); }
void RvDbSettingsSection::setSourceRelief_MarkPointType(int value) { writeValue(mReliefMarkPointType, value); }
int RvDbSettingsSection::sourceRelief_OutBorderMode() const { return readValue(mReliefOutBorderMode); }
void RvDbSettingsSection::setSourceRelief_OutBorderMode(int value) { writeValue(mReliefOutBorderMode, value); }
double RvDbSettingsSection::sourceRelief_OutBorderElevation() const { return readValue(mReliefOutBorderElevation); }
void RvDbSettingsSection::setSourceRelief_OutBorderElevation(double value) {
  writeValue(mReliefOutBorderElevation, value);
}
int RvDbSettingsSection::sourceRelief_CleanupByGrade() const { return readValue(mReliefCleanupByGrade); }
void RvDbSettingsSection::setSourceRelief_CleanupByGrade(int value) { writeValue(mReliefCleanupByGrade, value); }
int RvDbSettingsSection::sourceRelief_CleanupByOffset() const { return readValue(mReliefCleanupByOffset); }
void RvDbSettingsSection::setSourceRelief_CleanupByOffset(int value) { writeValue(mReliefCleanupByOffset, value); }
double RvDbSettingsSection::sourceRelief_CleanupGradeValue() const { return readValue(mReliefCleanupGradeValue); }
void RvDbSettingsSection::setSourceRelief_CleanupGradeValue(double value) {
  writeValue(mReliefCleanupGradeValue, value);
}
double RvDbSettingsSection::sourceRelief_CleanupOffsetValue() const { return readValue(mReliefCleanupOffsetValue); }
void RvDbSettingsSection::setSourceRelief_CleanupOffsetValue(double value) {
  writeValue(mReliefCleanupOffsetValue, value);
}
int RvDbSettingsSection::sourceRelief_RoundElevation() const { return readValue(mReliefRoundElevation); }
void RvDbSettingsSection::setSourceRelief_RoundElevation(int value) { writeValue(mReliefRoundElevation, value); }
int RvDbSettingsSection::sourceRelief_PrecitionElevation() const { return readValue(mReliefPrecitionElevation); }
void RvDbSettingsSection::setSourceRelief_PrecitionElevation(int value) {
  writeValue(mReliefPrecitionElevation, value);
}
int RvDbSettingsSection::sourceRelief_UpdateOnlyInterpolation() const {
  return readValue(mReliefUpdateOnlyInterpolation);
}
void RvDbSettingsSection::setSourceRelief_UpdateOnlyInterpolation(int value) {
  writeValue(mReliefUpdateOnlyInterpolation, value);
}
int RvDbSettingsSection::sourceRelief_AutoUpdate() const { return readValue(mReliefAutoUpdate); }
void RvDbSettingsSection::setSourceRelief_AutoUpdate(int value) { writeValue(mReliefAutoUpdate, value); }

CString RvDbSettingsSection::sourceRedSection_NameContent() const { return readValue(mDesignNameContent); }
void RvDbSettingsSection::setSourceRedSection_NameContent(const CString& value) {
  writeValue(mDesignNameContent, value);
}
CString RvDbSettingsSection::sourceRedSection_Layer() const { return readValue(mDesignLayer); }
void RvDbSettingsSection::setSourceRedSection_Layer(const CString& value) { writeValue(mDesignLayer, value); }
AcDbObjectId RvDbSettingsSection::sourceRedSection_Style() const { return readValue(mDesignStyle); }
void RvDbSettingsSection::setSourceRedSection_Style(const AcDbObjectId& id) { writeValue(mDesignStyle, id); }
AcDbObjectId RvDbSettingsSection::sourceRedSection_LabelSet() const { return readValue(mDesignLabelSet); }
void RvDbSettingsSection::setSourceRedSection_LabelSet(const AcDbObjectId& id) { writeValue(mDesignLabelSet, id); }
int RvDbSettingsSection::sourceRedSection_ShowTooltip() const { return readValue(mDesignShowTooltip); }
void RvDbSettingsSection::setSourceRedSection_ShowTooltip(int value) { writeValue(mDesignShowTooltip, value); }
int RvDbSettingsSection::sourceRedSection_AdditionalCondition() const { return readValue(mDesignAdditionalCondition); }
void RvDbSettingsSection::setSourceRedSection_AdditionalCondition(int value) {
  writeValue(mDesignAdditionalCondition, value);
}
int RvDbSettingsSection::sourceRedSection_AutoUpdate() const { return readValue(mDesignAutoUpdate); }
void RvDbSettingsSection::setSourceRedSection_AutoUpdate(int value) { writeValue(mDesignAutoUpdate, value); }

AcDbObjectId RvDbSettingsSection::viewLabelStyleOEOnSection() const { return readValue(mViewLabelStyleOEOnSection); }
void RvDbSettingsSection::setViewLabelStyleOEOnSection(const AcDbObjectId& id) {
  writeValue(mViewLabelStyleOEOnSection, id);
}
AcDbObjectId RvDbSettingsSection::viewMarkerStyleOE() const { return readValue(mViewMarkerStyleOE); }
void RvDbSettingsSection::setViewMarkerStyleOE(const AcDbObjectId& id) { writeValue(mViewMarkerStyleOE, id); }
AcDbObjectId RvDbSettingsSection::viewMarkerStyleOEOnSection() const { return readValue(mViewMarkerStyleOEOnSection); }
void RvDbSettingsSection::setViewMarkerStyleOEOnSection(const AcDbObjectId& id) {
  writeValue(mViewMarkerStyleOEOnSection, id);
}

int RvDbSettingsSection::savedSettingsVersion() const { return readValue(mSavedSettingsVersion); }

// ---- filing ----

Acad::ErrorStatus RvDbSettingsSection::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  return writeNamedValuesAndVersion(filer, kCurrentVersionNumber);
}

Acad::ErrorStatus RvDbSettingsSection::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  return readNamedValuesAndVersion(filer, kCurrentVersionNumber);
}
