// The corridor settings object: its keyed values in registration order, their defaults, the typed
// accessors, the template fields and the filing of the class version after the values.
#include "RvDbSettingsCorridor.h"

#include <climits>
#include <cstdlib>
#include <utility>
#include <memory>

#include "RvCrRegistration.h"
#include "RvCrElementCodes.h"
#include "RvCrObjectManager.h"
#include "RvCrStyleManager.h"
#include "RvCrSubassembly.h"
#include "RvDbAssembly.h"
#include "RvDbCorridorAssemblyStyle.h"
#include "RvDbCorridorCodeStyleSet.h"
#include "RvDbRedSection.h"
#include "RvDbSubassembly.h"
#include "RvRsAppliedSubassembly.h"
#include "RvRsCorridorLink.h"
#include "RvRsCorridorPoint.h"
#include "RvScFiling.h"
#include "RvScRegistration.h"
#include "RvCrFieldValues.h"
#include "RvStFeatureData.h"
#include "RvStValueGrade.h"
#include "acutads.h"
#include "afxdisp.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "rvstValueFactory.h"
#include "rxboiler.h"

RvDbSettingsCorridor::TemplateFields RvDbSettingsCorridor::template_fields;

RVST_DEFINE_MEMBERS(RvDbSettingsCorridor, rvcrClass(u"RvDbSettings", u"RVDBSETTINGSCORRIDOR",
                                                    rvscRegistrationText(u"RvCorridor", u"Установки коридора ",
                                                                         RvSc::kSeparatorLongWithoutBlank))
                                              .madeInWorkingDrawing())

namespace rvcrsettings {

// Names of the template fields, letter for letter as the templates refer to them.
constexpr const ACHAR* kTypeName = u"Название типа";
constexpr const ACHAR* kLibraryName = u"Название элемента в библиотеке";
constexpr const ACHAR* kSide = u"Направление";
constexpr const ACHAR* kCounter = u"Следующий счетчик";
constexpr const ACHAR* kSubassemblyName = u"Имя элемента конструкции";
constexpr const ACHAR* kDescription = u"Описание";
constexpr const ACHAR* kElementKind = u"Тип объекта элемента конструкции";
constexpr const ACHAR* kCodes = u"Коды объекта";
constexpr const ACHAR* kLayer = u"Слой";
constexpr const ACHAR* kCodeStyleSet = u"Набор стилей кодов";

constexpr int kIntegerKind = 0, kStringKind = 1;

// The side put into a name when none is given, the element kinds and the codes text of a tooltip.
constexpr const ACHAR* kMiddleSide = u"Серединный";
constexpr const ACHAR* kPointKindText = u"Точка";
constexpr const ACHAR* kLinkKindText = u"Звено";
constexpr const ACHAR* kNoCodesText = u"<Без кода>";
// The names of a design-section element that belongs to no subassembly.
constexpr const ACHAR* kNoSubassemblyText = u"<Нет>";
// The name counter is not raised beyond this.
constexpr int kLastNameCounter = 100;

struct FieldDecl {
  int kind;
  const ACHAR* name;
};
const FieldDecl kNameFields[] = {
    {kStringKind, kTypeName}, {kStringKind, kLibraryName}, {kStringKind, kSide}, {kIntegerKind, kCounter}};
const FieldDecl kTooltipFields[] = {{kStringKind, kTypeName},        {kStringKind, kLibraryName},
                                    {kStringKind, kSubassemblyName}, {kStringKind, kDescription},
                                    {kStringKind, kElementKind},     {kStringKind, kCodes},
                                    {kStringKind, kLayer},           {kStringKind, kCodeStyleSet}};

template <size_t N>
void connectFields(RvStFeatureData& data, const FieldDecl (&fields)[N]) {
  data.removeAll();
  data.setFeatureGetValueFunc(&RvDbSettingsCorridor::layout_FeatureGetValue);
  for (const FieldDecl& field : fields) data.valueAppend(rvstDefaultValue(field.kind, field.name), 1, 0, 0);
}

// The layer of the assembly and the name of its code style set; empty what does not open.
void publishAssemblyTooltipFields(const AcDbObjectId& assemblyId, RvDbSettingsCorridor::TemplateFields& fields) {
  fields.layer.Empty();
  fields.codeStyleSet.Empty();
  AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForRead);
  if (assembly.openStatus() != Acad::eOk) return;
  ACHAR* layer = assembly->layer();
  if (layer != nullptr) {
    fields.layer = layer;
    acutDelString(layer);
  }
  AcDbObjectPointer<RvDbCorridorCodeStyleSet> styleSet(assembly->corridorStyleSet(), AcDb::kForRead);
  if (styleSet.openStatus() == Acad::eOk) fields.codeStyleSet = styleSet->name();
}

// The value of the template field of the name (the counter as an integer, the others as text); another
// name leaves the variant.
void templateFieldValue(const RvDbSettingsCorridor::TemplateFields& f, const CString& name, COleVariant& value) {
  const std::pair<const ACHAR*, const CString*> texts[] = {{kTypeName, &f.typeName},
                                                           {kLibraryName, &f.libraryName},
                                                           {kSide, &f.side},
                                                           {kSubassemblyName, &f.subassemblyName},
                                                           {kDescription, &f.description},
                                                           {kElementKind, &f.elementKind},
                                                           {kCodes, &f.codes},
                                                           {kLayer, &f.layer},
                                                           {kCodeStyleSet, &f.codeStyleSet}};
  if (name == kCounter) {
    value = COleVariant(static_cast<LONG>(f.counter));
    return;
  }
  for (const auto& [field, text] : texts) {
    if (name == field) {
      value = COleVariant(*text);
      return;
    }
  }
}

// The fields of one expansion with the value objects of the connected feature data.
using TemplateFieldsProvider = RvCrFieldValues<RvDbSettingsCorridor::TemplateFields>;

CString gradeFormat(RvSt::GradeFormatType type) {
  RvStValueGrade grade;
  grade.setFormat(type);
  return grade.formatString();
}

}  // namespace rvcrsettings

using namespace rvcrsettings;

RvDbSettingsCorridor::RvDbSettingsCorridor(AcDbDatabase*) { registerAll(); }

RvDbSettingsCorridor::RvDbSettingsCorridor(const RvDbSettingsCorridor& other) : RvDbSettings() {
  registerAll();
  copyValues(other);
}

RvDbSettingsCorridor& RvDbSettingsCorridor::operator=(const RvDbSettingsCorridor& other) {
  if (&other != this) copyValues(other);
  return *this;
}

RvDbSettingsCorridor::~RvDbSettingsCorridor() = default;

void RvDbSettingsCorridor::registerAll() {
  registerValue(u"ShowSubassemblyTooltip", &mShowSubassemblyTooltip);
  registerValue(u"ShowRedSectionTooltip", &mShowRedSectionTooltip);
  registerValue(u"SubassemblyTooltopContent", &mSubassemblyTooltipContent);
  registerValue(u"RedSectionTooltopContent", &mRedSectionTooltipContent);
  registerValue(u"UpdateAutomatically", &mUpdateAutomatically);
  registerValue(u"AssemblyStyle", &mAssemblyStyle, RvDbCorridorAssemblyStyle::desc());
  registerValue(u"AssemblyStyleSet", &mAssemblyStyleSet, RvDbCorridorCodeStyleSet::desc());
  registerValue(u"FormatInteger", &mFormatInteger);
  registerValue(u"FormatString", &mFormatString);
  registerValue(u"FormatDouble", &mFormatDouble);
  registerValue(u"FormatDistance", &mFormatDistance);
  registerValue(u"FormatCoordinate", &mFormatCoordinate);
  registerValue(u"FormatElevation", &mFormatElevation);
  registerValue(u"FormatAngle", &mFormatAngle);
  registerValue(u"FormatDirection", &mFormatDirection);
  registerValue(u"FormatArea", &mFormatArea);
  registerValue(u"FormatGrade_Truncated", &mFormatGrade);
  registerValue(u"FormatSlope_Truncated", &mFormatSlope);
  registerValue(u"FormatStation", &mFormatStation);
  registerValue(u"LayerAssembly", &mLayerAssembly);
  registerValue(u"LayerRedSection", &mLayerRedSection);
  registerValue(u"DeleteRealSurfaceWithSufrfaceDescription", &mDeleteRealSurface);
  registerValue(u"DeleteRealSurfaceWithSufrfaceDescriptionEdit", &mDeleteRealSurfaceEdit);
  registerValue(u"NumMaxSubassemblyStrings", &mNumMaxSubassemblyStrings);
  registerValue(u"NumMaxRedSectionStrings", &mNumMaxRedSectionStrings);
  registerValue(u"ShowSubassemblyGripPoints", &mShowSubassemblyGripPoints);
  registerValue(u"ShowRedSectionGripPoints", &mShowRedSectionGripPoints);
  registerValue(u"HatchScaleType", &mHatchScaleType);
  registerValue(u"LineScaleType", &mLineScaleType);
  registerValue(u"LabelScaleType", &mLabelScaleType);
  registerValue(u"SurfacePrefix", &mSurfacePrefix);
  registerValue(u"SurfaceSeparator", &mSurfaceSeparator);
  registerValue(u"TargetOffsetMaxDistanceLeft", &mTargetLeft);
  registerValue(u"TargetOffsetMaxDistanceRight", &mTargetRight);
  registerValue(u"SubassemblyNameContent", &mSubassemblyNameContent);
  registerValue(u"SurfaceExtrapolateType", &mSurfaceExtrapolateType);
  registerValue(u"TransientCorridorBorderShowType", &mBorderShowType);
  registerValue(u"TransientCorridorBorderColor", &mBorderColor);
  registerValue(u"TransientCorridorBorderWeight", &mBorderWeight);
  registerValue(u"TransientSampleLineShow", &mSampleLineShow);
  registerValue(u"TransientSampleLineColor", &mSampleLineColor);
  registerValue(u"TransientSampleLineWeight", &mSampleLineWeight);
}

void RvDbSettingsCorridor::copyValues(const RvDbSettingsCorridor& o) {
  mVersion = o.mVersion;
  mShowSubassemblyTooltip = o.mShowSubassemblyTooltip;
  mShowRedSectionTooltip = o.mShowRedSectionTooltip;
  mSubassemblyTooltipContent = o.mSubassemblyTooltipContent;
  mRedSectionTooltipContent = o.mRedSectionTooltipContent;
  mUpdateAutomatically = o.mUpdateAutomatically;
  mAssemblyStyle = o.mAssemblyStyle;
  mAssemblyStyleSet = o.mAssemblyStyleSet;
  mFormatDouble = o.mFormatDouble;
  mFormatDistance = o.mFormatDistance;
  mFormatInteger = o.mFormatInteger;
  mFormatString = o.mFormatString;
  mFormatCoordinate = o.mFormatCoordinate;
  mFormatElevation = o.mFormatElevation;
  mFormatAngle = o.mFormatAngle;
  mFormatDirection = o.mFormatDirection;
  mFormatArea = o.mFormatArea;
  mFormatGrade = o.mFormatGrade;
  mFormatStation = o.mFormatStation;
  mFormatSlope = o.mFormatSlope;
  mLayerAssembly = o.mLayerAssembly;
  mLayerRedSection = o.mLayerRedSection;
  mSubassemblyNameContent = o.mSubassemblyNameContent;
  mDeleteRealSurface = o.mDeleteRealSurface;
  mDeleteRealSurfaceEdit = o.mDeleteRealSurfaceEdit;
  mNumMaxSubassemblyStrings = o.mNumMaxSubassemblyStrings;
  mNumMaxRedSectionStrings = o.mNumMaxRedSectionStrings;
  mShowSubassemblyGripPoints = o.mShowSubassemblyGripPoints;
  mShowRedSectionGripPoints = o.mShowRedSectionGripPoints;
  mHatchScaleType = o.mHatchScaleType;
  mLabelScaleType = o.mLabelScaleType;
  mLineScaleType = o.mLineScaleType;
  mSurfacePrefix = o.mSurfacePrefix;
  mSurfaceSeparator = o.mSurfaceSeparator;
  mTargetLeft = o.mTargetLeft;
  mTargetRight = o.mTargetRight;
  mSurfaceExtrapolateType = o.mSurfaceExtrapolateType;
  mBorderShowType = o.mBorderShowType;
  mBorderColor = o.mBorderColor;
  mBorderWeight = o.mBorderWeight;
  mSampleLineShow = o.mSampleLineShow;
  mSampleLineColor = o.mSampleLineColor;
  mSampleLineWeight = o.mSampleLineWeight;
}

#define RVCR_SETTING(Type, getter, setter, member) \
  Type RvDbSettingsCorridor::getter() const {      \
    assertReadEnabled();                           \
    return member;                                 \
  }                                                \
  void RvDbSettingsCorridor::setter(Type value) {  \
    assertWriteEnabled();                          \
    member = value;                                \
  }
#define RVCR_TEXT_SETTING(getter, setter, member)           \
  CString RvDbSettingsCorridor::getter() const {            \
    assertReadEnabled();                                    \
    return member;                                          \
  }                                                         \
  void RvDbSettingsCorridor::setter(const CString& value) { \
    assertWriteEnabled();                                   \
    member = value;                                         \
  }

RVCR_SETTING(int, showSubassemblyTooltip, setShowSubassemblyTooltip, mShowSubassemblyTooltip)
RVCR_SETTING(int, showRedSectionTooltip, setShowRedSectionTooltip, mShowRedSectionTooltip)
RVCR_SETTING(int, updateAutomatically, setUpdateAutomatically, mUpdateAutomatically)
RVCR_SETTING(int, showSubassemblyGripPoints, setShowSubassemblyGripPoints, mShowSubassemblyGripPoints)
RVCR_SETTING(int, showRedSectionGripPoints, setShowRedSectionGripPoints, mShowRedSectionGripPoints)
RVCR_SETTING(double, targetOffsetMaxDistanceLeft, setTargetOffsetMaxDistanceLeft, mTargetLeft)
RVCR_SETTING(double, targetOffsetMaxDistanceRight, setTargetOffsetMaxDistanceRight, mTargetRight)
RVCR_SETTING(int, scaleTypeHatch, setScaleTypeHatch, mHatchScaleType)
RVCR_SETTING(int, scaleTypeLine, setScaleTypeLine, mLineScaleType)
RVCR_SETTING(int, scaleTypeLabel, setScaleTypeLabel, mLabelScaleType)
RVCR_SETTING(int, transientCorridorBorderShowType, setTransientCorridorBorerShowType, mBorderShowType)
RVCR_SETTING(int, transientCorridorBorderColor, setTransientCorridorBorderColor, mBorderColor)
RVCR_SETTING(int, transientCorridorBorderWeight, setTransientCorridorBorderWeight, mBorderWeight)
RVCR_SETTING(int, transientSampleLineShow, setTransientSampleLineShow, mSampleLineShow)
RVCR_SETTING(int, transientSampleLineColor, setTransientSampleLineColor, mSampleLineColor)
RVCR_SETTING(int, transientSampleLineWeight, setTransientSampleLineWeight, mSampleLineWeight)
RVCR_SETTING(int, deleteRealSurfaceWithSufrfaceDescription, setDeleteRealSurfaceWithSufrfaceDescription,
             mDeleteRealSurface)
RVCR_SETTING(int, deleteRealSurfaceWithSufrfaceDescriptionEdit, setDeleteRealSurfaceWithSufrfaceDescriptionEdit,
             mDeleteRealSurfaceEdit)
RVCR_TEXT_SETTING(subassemblyNameContent, setSubassemblyNameContent, mSubassemblyNameContent)
RVCR_TEXT_SETTING(surfaceNamePrefix, setSurfaceNamePrefix, mSurfacePrefix)
RVCR_TEXT_SETTING(surfaceNameSeparator, setSurfaceNameSeparator, mSurfaceSeparator)
RVCR_TEXT_SETTING(subassemblyTooltipContent, setSubassemblyTooltipContent, mSubassemblyTooltipContent)
RVCR_TEXT_SETTING(redSectionTooltipContent, setRedSectionTooltipContent, mRedSectionTooltipContent)

int RvDbSettingsCorridor::numMaxSubassemblyStrings() const {
  assertReadEnabled();
  return mNumMaxSubassemblyStrings;
}
void RvDbSettingsCorridor::setNumMaxSubassemblyStrings(int value) {
  assertWriteEnabled();
  // The smallest int has no absolute value; it stands for the largest.
  mNumMaxSubassemblyStrings = value == INT_MIN ? INT_MAX : std::abs(value);
}
int RvDbSettingsCorridor::numMaxRedSectionStrings() const {
  assertReadEnabled();
  return mNumMaxRedSectionStrings;
}
void RvDbSettingsCorridor::setNumMaxRedSectionStrings(int value) {
  assertWriteEnabled();
  mNumMaxRedSectionStrings = value == INT_MIN ? INT_MAX : std::abs(value);
}

int RvDbSettingsCorridor::surfaceCalculationExtrapolateType() const { return mSurfaceExtrapolateType; }
int RvDbSettingsCorridor::setSurfaceCalculationExtrapolateType(int type) {
  if (type != 0 && type != 2) return 0;
  mSurfaceExtrapolateType = type;
  return 1;
}

AcDbObjectId RvDbSettingsCorridor::styleId(RvCr::StyleType type) const {
  assertReadEnabled();
  if (type == RvCr::kStyleSet) return mAssemblyStyleSet;
  if (type == RvCr::kStyleAssembly) return mAssemblyStyle;
  return AcDbObjectId::kNull;
}
void RvDbSettingsCorridor::setStyleId(RvCr::StyleType type, const AcDbObjectId& id) {
  if (type == RvCr::kStyleSet) {
    assertWriteEnabled();
    mAssemblyStyleSet = id;
  } else if (type == RvCr::kStyleAssembly) {
    assertWriteEnabled();
    mAssemblyStyle = id;
  }
}

CString RvDbSettingsCorridor::layerName(RvCr::ObjectType type) const {
  assertReadEnabled();
  if (type == RvCr::kObjectSubassembly || type == RvCr::kObjectAssembly) return mLayerAssembly;
  if (type == RvCr::kObjectRedSection) return mLayerRedSection;
  return CString();
}
void RvDbSettingsCorridor::setLayerName(RvCr::ObjectType type, const CString& name) {
  if (type == RvCr::kObjectSubassembly || type == RvCr::kObjectAssembly) mLayerAssembly = name;
  if (type == RvCr::kObjectRedSection) mLayerRedSection = name;
}

const CString* RvDbSettingsCorridor::formatSlot(int type) const {
  switch (type) {
    case RvSt::kValueInteger: return &mFormatInteger;
    case RvSt::kValueString: return &mFormatString;
    case RvSt::kValueDouble: return &mFormatDouble;
    case RvSt::kValueDistance: return &mFormatDistance;
    case RvSt::kValueCoordinate: return &mFormatCoordinate;
    case RvSt::kValueElevation: return &mFormatElevation;
    case RvSt::kValueAngle: return &mFormatAngle;
    case RvSt::kValueDirection: return &mFormatDirection;
    case RvSt::kValueArea: return &mFormatArea;
    case RvSt::kValueGrade: return &mFormatGrade;
    case RvSt::kValueStation: return &mFormatStation;
    case 13: return &mFormatSlope;  // slopes: a grade in the slope format
    default: return nullptr;        // the volume and the kinds without a setting
  }
}

CString RvDbSettingsCorridor::valueFormat(RvSt::ValueType type) const {
  assertReadEnabled();
  const CString* slot = formatSlot(static_cast<int>(type));
  return slot != nullptr ? *slot : CString();
}

void RvDbSettingsCorridor::setValueFormat(RvSt::ValueType type, const CString& format) {
  const CString* slot = formatSlot(static_cast<int>(type));
  if (slot == nullptr) return;
  assertWriteEnabled();
  *const_cast<CString*>(slot) = format;
}

CString RvDbSettingsCorridor::defaultTooltipContent() {
  return CString(u"-------------------------- Элемент конструкции ----------------------\r\nИмя: <[") +
         kSubassemblyName + u"]>\r\nТип:  <[" + kLibraryName + u"]>\r\nСлой: <[" + kLayer +
         u"]>\r\nНабор стилей кодов: <[" + kCodeStyleSet + u"]>\r\n<[" + kElementKind + u"]>: <[" + kCodes + u"]>";
}

CString RvDbSettingsCorridor::defaultSubassemblyNameContent() {
  return CString(u"<[") + kLibraryName + u"(Cp)]>(<[" + kSide + u"(Cp)]>)";
}

void RvDbSettingsCorridor::createDefault(AcDbDatabase* database) {
  assertWriteEnabled();
  setDefaultVersion1(database);
}

void RvDbSettingsCorridor::setDefaultVersion1(AcDbDatabase* database) {
  mShowSubassemblyTooltip = 1;
  mShowRedSectionTooltip = 1;
  mSubassemblyTooltipContent = defaultTooltipContent();
  mRedSectionTooltipContent = defaultTooltipContent();
  mUpdateAutomatically = 1;
  const RvCrStyleManager manager;
  mAssemblyStyle = manager.styleStandard(RvCr::kStyleAssembly, database);
  mAssemblyStyleSet = manager.styleStandard(RvCr::kStyleSet, database);
  mFormatDouble = RvDbSettingsBase::defaultValueFormat(RvSt::kValueDouble);
  mFormatDistance = RvDbSettingsBase::defaultValueFormat(RvSt::kValueDistance);
  mFormatInteger = RvDbSettingsBase::defaultValueFormat(RvSt::kValueInteger);
  mFormatString = RvDbSettingsBase::defaultValueFormat(RvSt::kValueString);
  mFormatCoordinate = RvDbSettingsBase::defaultValueFormat(RvSt::kValueCoordinate);
  mFormatElevation = RvDbSettingsBase::defaultValueFormat(RvSt::kValueDistance);
  mFormatAngle = RvDbSettingsBase::defaultValueFormat(RvSt::kValueAngle);
  mFormatDirection = RvDbSettingsBase::defaultValueFormat(RvSt::kValueDirection);
  mFormatArea = RvDbSettingsBase::defaultValueFormat(RvSt::kValueArea);
  mFormatGrade = gradeFormat(RvSt::kGradePermilleSigned);
  mFormatStation = RvDbSettingsBase::defaultValueFormat(RvSt::kValueStation);
  mFormatSlope = gradeFormat(RvSt::kGradeRise);
  mLayerAssembly = u"Т_КОРИДОРЫ_КОНСТРУКЦИИ";
  mLayerRedSection = u"Т_КОРИДОРЫ_СЕЧЕНИЯ";
  mSubassemblyNameContent = defaultSubassemblyNameContent();
  mDeleteRealSurface = 1;
  mDeleteRealSurfaceEdit = 1;
  mNumMaxSubassemblyStrings = 2;
  mNumMaxRedSectionStrings = 2;
  mShowSubassemblyGripPoints = 1;
  mShowRedSectionGripPoints = 1;
  mHatchScaleType = RvCr::kScaleNone;
  mLabelScaleType = RvCr::kScaleNone;
  mLineScaleType = RvCr::kScaleNone;
  mSurfacePrefix = u"_CRD";
  mSurfaceSeparator = u"_";
  mTargetLeft = 100.0;
  mTargetRight = 100.0;
  mSurfaceExtrapolateType = 2;
  mBorderShowType = 1;
  mBorderColor = 1;
  mBorderWeight = 60;
  mSampleLineShow = 1;
  mSampleLineColor = 5;
  mSampleLineWeight = 60;
}

void RvDbSettingsCorridor::upgradeDefault(AcDbDatabase*) { assertWriteEnabled(); }

CString RvDbSettingsCorridor::formatSubassemblyName(const CString& libraryItemName, const CString& typeName,
                                                    const CString& side, const AcDbObjectId& assemblyId) const {
  assertReadEnabled();
  RvStFeatureData data;
  connectToViewNameData(data);
  TemplateFields fields;
  const TemplateFieldsProvider provider(data, fields, &templateFieldValue);
  fields.libraryName = libraryItemName;
  fields.typeName = typeName;
  fields.side = side.IsEmpty() ? CString(kMiddleSide) : side;
  fields.counter = 1;
  const CString first = rvstContentToDisplay(mSubassemblyNameContent, &provider);
  CString result = first;
  RvCrObjectManager manager;
  for (;;) {
    CString probe = result;
    if (!manager.isSubassemblyExist(assemblyId, probe, 0)) break;
    ++fields.counter;
    result = rvstContentToDisplay(mSubassemblyNameContent, &provider);
    if (fields.counter >= kLastNameCounter || result == first) break;
  }
  return result;
}

CString RvDbSettingsCorridor::formatSubassemblyTooltip(RvDbSubassembly* subassembly, int marker) const {
  assertReadEnabled();
  if (subassembly == nullptr) return CString();
  TemplateFields fields;
  fields.subassemblyName = subassembly->name();
  fields.libraryName = subassembly->libraryItemName();
  const RvCrSubassembly* kind = subassembly->subassemblyBaseClass();
  fields.typeName = kind != nullptr ? kind->name() : CString();
  fields.description = subassembly->description();
  publishAssemblyTooltipFields(subassembly->idAssembly(), fields);

  RvDbSubassembly::GsMarkerData markerData;
  if (subassembly->getMarkerData(marker, markerData) == 0) return CString();
  const RvRsAppliedSubassembly* applied = subassembly->appliedSubassembly();
  AcArray<CString> codes;
  if (markerData.elementType == RvCr::kElementPoint) {
    fields.elementKind = kPointKindText;
    const AcArray<RvRsCorridorPoint*>& points = applied->points();
    if (markerData.index >= 0 && markerData.index < points.length()) points[markerData.index]->getCodes(codes);
  } else if (markerData.elementType == RvCr::kElementLink) {
    fields.elementKind = kLinkKindText;
    const AcArray<RvRsCorridorLink*>& links = applied->links();
    if (markerData.index >= 0 && markerData.index < links.length()) links[markerData.index]->getCodes(codes);
  } else {
    return CString();
  }
  fields.codes = codes.isEmpty() ? CString(kNoCodesText) : rvcrcodes::joined(codes);

  RvStFeatureData data;
  connectToSubassemblyTooltipData(data);
  const TemplateFieldsProvider provider(data, fields, &templateFieldValue);
  return rvstContentToDisplay(mSubassemblyTooltipContent, &provider);
}

CString RvDbSettingsCorridor::formatRedSectionTooltip(RvDbRedSection* section, int marker) const {
  assertReadEnabled();
  if (section == nullptr) return CString();
  TemplateFields fields;
  fields.subassemblyName.Empty();
  fields.libraryName.Empty();
  fields.typeName.Empty();
  fields.description = section->description();
  fields.codes.Empty();
  publishAssemblyTooltipFields(section->assemblyId(), fields);

  RvDbRedSection::GsMarkerData markerData;
  if (section->getMarkerData(marker, markerData) == 0) return CString();
  if (markerData.elementType != RvCr::kElementPoint && markerData.elementType != RvCr::kElementLink) return CString();
  const bool isPoint = markerData.elementType == RvCr::kElementPoint;
  fields.elementKind = isPoint ? kPointKindText : kLinkKindText;
  AcArray<CString> codes;
  const auto takeCodes = [&](const RvRsAppliedSubassembly* applied) {
    if (applied == nullptr) return;
    if (isPoint) {
      if (const RvRsCorridorPoint* point = applied->pointByNumber(markerData.elementNumber)) point->getCodes(codes);
    } else if (const RvRsCorridorLink* link = applied->linkByNumber(markerData.elementNumber)) {
      link->getCodes(codes);
    }
  };
  if (markerData.subassemblyId.isNull()) {
    fields.subassemblyName = kNoSubassemblyText;
    fields.libraryName = kNoSubassemblyText;
    fields.typeName = kNoSubassemblyText;
    takeCodes(section->appliedAssembly().appliedSubassembly(AcDbObjectId()));
  } else {
    AcDbObjectPointer<RvDbSubassembly> subassembly(markerData.subassemblyId, AcDb::kForRead);
    if (subassembly.openStatus() != Acad::eOk) return CString();
    fields.subassemblyName = subassembly->name();
    fields.libraryName = subassembly->libraryItemName();
    const RvCrSubassembly* kind = subassembly->subassemblyBaseClass();
    fields.typeName = kind != nullptr ? kind->name() : CString();
    takeCodes(subassembly->appliedSubassembly());
  }
  fields.codes = codes.isEmpty() ? CString(kNoCodesText) : rvcrcodes::joined(codes);

  RvStFeatureData data;
  connectToRedSectionTooltipData(data);
  const TemplateFieldsProvider provider(data, fields, &templateFieldValue);
  return rvstContentToDisplay(mRedSectionTooltipContent, &provider);
}

void RvDbSettingsCorridor::connectToViewNameData(RvStFeatureData& data) const { connectFields(data, kNameFields); }
void RvDbSettingsCorridor::connectToSubassemblyTooltipData(RvStFeatureData& data) const {
  connectFields(data, kTooltipFields);
}
void RvDbSettingsCorridor::connectToRedSectionTooltipData(RvStFeatureData& data) const {
  connectFields(data, kTooltipFields);
}

int RvDbSettingsCorridor::layout_FeatureGetValue(const CString& name, COleVariant& value, const RvStValue*) {
  templateFieldValue(template_fields, name, value);
  return 1;
}

Acad::ErrorStatus RvDbSettingsCorridor::dwgOutFields(AcDbDwgFiler* filer) const {
  return writeNamedValuesAndVersion(filer, kCurrentVersionNumber);
}

Acad::ErrorStatus RvDbSettingsCorridor::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  std::vector<StoredValue> values;
  Acad::ErrorStatus es = readNamedValues(filer, values);
  if (es != Acad::eOk) return es;
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  es = rvscfile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk) return es;
  applyNamedValues(values);
  mVersion = version;
  return Acad::eOk;
}

#undef RVCR_SETTING
#undef RVCR_TEXT_SETTING
