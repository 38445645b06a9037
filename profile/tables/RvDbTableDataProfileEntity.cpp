// The elements table of a profile.
#include "RvDbTableDataProfileEntity.h"

#include "RvAgFiling.h"
#include "RvDbAlignment.h"
#include "RvDbProfile.h"
#include "RvDbSettingsProfile.h"
#include "RvDbTableStyle.h"
#include "RvMtProfile.h"
#include "RvRsProfileGenerator.h"
#include "RvRsProfilePVI.h"
#include "afxdisp.h"
#include "dbapserv.h"
#include "dbfiler.h"

namespace rvpfentitytable {
constexpr const ACHAR* kEntityTableName = u"Ведомость элементов профиля";
constexpr const ACHAR* kEntityTableCaption = u"Класс ведомости профиля - Элементы профиля";
// The caption type of a tangent; curves use their curve type.
constexpr int kEntityTangentType = 0;
// The content variants of the default style: tangent rows, then curve rows.
constexpr const ACHAR* kEntityVariants[] = {u"Прямая", u"Вертикальная кривая"};
constexpr int kEntityTangentVariant = 0;
constexpr int kEntityCurveVariant = 1;

constexpr const ACHAR* kEntRowNumber = u"Номер строки";
constexpr const ACHAR* kEntType = u"Тип элемента";
// The element values the default style shows: tangent values, then curve values.
constexpr const ACHAR* kEntTangentLength = u"Длина горизонтальной проекции";
constexpr const ACHAR* kEntTangentStart = u"Пикет начала";
constexpr const ACHAR* kEntTangentEnd = u"Пикет конца";
constexpr const ACHAR* kEntCurveLength = u"Полная длина кривой";
constexpr const ACHAR* kEntCurveRadius = u"Радиус кривой";
constexpr const ACHAR* kEntCurveStart = u"Пикет начала кривой";
constexpr const ACHAR* kEntCurveEnd = u"Пикет конца кривой";

using EntItem = RvDbTableDataProfileEntity::TableItem;

// The element type captions of the working drawing's profile settings; empty without settings.
struct EntityCaptions {
  CString byType[4];
};

EntityCaptions entityCaptions() {
  EntityCaptions captions;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return captions;
  RvDbSettingsProfile* settings = nullptr;
  const AcDbObjectId id = RvPfStyleManager().settings(db);
  if (id.isNull() || acdbOpenObject(settings, id, AcDb::kForRead) != Acad::eOk) return captions;
  for (int type = 0; type < 4; ++type) captions.byType[type] = settings->profileEntityTypeCaption(type);
  settings->close();
  return captions;
}

// A sub-feature of one row kind: the row values, then the label generator's values of that kind.
RvStFeatureData* entitySubFeature(void (*declareKind)(RvStFeatureData&, bool),
                                  const RvDbTableDataProfileEntity* table) {
  using namespace RvAgTable;
  auto* sub = new RvStFeatureData();
  sub->setFeatureGetValueFunc({&RvDbTableDataProfileEntity::layout_FeatureGetValue, table});
  rvpfTableAppendValues(*sub, {{kValueInteger, kEntRowNumber}, {kValueText, kEntType}});
  declareKind(*sub, true);
  return sub;
}
}  // namespace rvpfentitytable

using namespace rvpfentitytable;

RVST_DEFINE_MEMBERS(RvDbTableDataProfileEntity, rvpfTableClass(u"RVDBTABLEDATAPROFILEENTITY", kEntityTableCaption))

RvDbTableDataProfileEntity::RvDbTableDataProfileEntity() { setName(kEntityTableName); }

// A build left open gives the profile context its alignment back.
RvDbTableDataProfileEntity::~RvDbTableDataProfileEntity() { finishCreateTable(nullptr); }

AcDbObjectId RvDbTableDataProfileEntity::alignmentId() const {
  assertReadEnabled();
  return rvagTableCheckedAlignmentId(mAlignmentId);
}
AcDbObjectId RvDbTableDataProfileEntity::profileId() const {
  assertReadEnabled();
  return rvpfTableCheckedProfileId(mProfileId);
}
void RvDbTableDataProfileEntity::setAlignmentId(const AcDbObjectId& id) {
  assertWriteEnabled();
  rvagTableChangeAlignmentId(*this, mAlignmentId, id);
}
void RvDbTableDataProfileEntity::setProfileId(const AcDbObjectId& id) {
  assertWriteEnabled();
  rvagTableChangeAlignmentId(*this, mProfileId, id);
}

RvSt::DocumentType RvDbTableDataProfileEntity::documentType() const { return RvSt::Profile_Table_Entity; }

double RvDbTableDataProfileEntity::rangeEndValue() const {
  return rvagTableRangeEnd(*this, RvDbTableData::rangeEndValue(), mAlignmentId);
}

int RvDbTableDataProfileEntity::itemCount() const { return int(feature_table_data.size()); }

Acad::ErrorStatus RvDbTableDataProfileEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbTableData::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  rvagTableWriteVersion(filer, kCurrentVersionNumber);
  filer->writeSoftPointerId(AcDbSoftPointerId(mAlignmentId));
  filer->writeSoftPointerId(AcDbSoftPointerId(mProfileId));
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbTableDataProfileEntity::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbTableData::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if ((es = rvagTableReadVersion(filer, version, kCurrentVersionNumber)) != Acad::eOk) return es;
  if (version != kCurrentVersionNumber) return filer->filerStatus();
  AcDbObjectId alignment;
  AcDbObjectId profile;
  RVAG_FILING_TRY(rvagfile::readSoftId(filer, alignment, RvDbAlignment::desc()));
  RVAG_FILING_TRY(rvagfile::readSoftId(filer, profile, RvDbProfile::desc()));
  mAlignmentId = alignment;
  mProfileId = profile;
  return filer->filerStatus();
}

void RvDbTableDataProfileEntity::collectRows(const RvDbProfile& profile, std::vector<TableItem>& rows) const {
  const EntityCaptions captions = entityCaptions();
  int32_t number = 1;
  for (int i = 1; i < profile.pviCount(); ++i) {
    const RvRsProfilePVI* pvi = profile.pviAt(i);
    const AcGeLineSeg2d tangent = pvi->tangentBefore(false);
    if (tangent.length() > 0.0 && isInsideRange(tangent.startPoint().x, tangent.endPoint().x))
      rows.push_back({number++, captions.byType[kEntityTangentType], pvi, false});
    const int type = pvi->curveType();
    if (type != RvRsProfilePVI::kCurveNone && isInsideRange(pvi->curveStartStation(), pvi->curveEndStation()))
      rows.push_back({number++, type < 4 ? captions.byType[type] : CString(), pvi, true});
  }
}

int RvDbTableDataProfileEntity::approximateItemCount() const {
  RvDbProfile* profile = rvpfTableOpenProfile(mProfileId);
  if (profile == nullptr) return 0;
  std::vector<TableItem> rows;
  collectRows(*profile, rows);
  rvpfTableCloseProfile(profile);
  return int(rows.size());
}

bool RvDbTableDataProfileEntity::startCreateTable(RvDbTableStyle* style) const {
  finishCreateTable(style);
  RvDbProfile* profile = rvpfTableOpenProfile(mProfileId);
  if (profile == nullptr) return false;
  // The label generator's values write stations along the alignment the profile context holds.
  if (RvMtProfile::openAlignmentProfile(profile) == 0) {
    rvpfTableCloseProfile(profile);
    return false;
  }
  collectRows(*profile, feature_table_data);
  feature_current_object.reset(profile);
  return true;
}

void RvDbTableDataProfileEntity::finishCreateTable(RvDbTableStyle*) const {
  // Only a build in progress holds the context's alignment; an outer pass's stays untouched.
  if (feature_current_object.get() != nullptr) RvMtProfile::closeAlignmentProfile();
  feature_current_object.close();
  feature_table_data.clear();
}

void RvDbTableDataProfileEntity::connectToTableStyle(RvDbTableStyle* style) const {
  if (style != nullptr) connectToTableStyleData(style->featureData(), this);
}

void RvDbTableDataProfileEntity::connectToTableStyleData(RvStFeatureData& data) {
  connectToTableStyleData(data, nullptr);
}

void RvDbTableDataProfileEntity::connectToTableStyleData(RvStFeatureData& data,
                                                         const RvDbTableDataProfileEntity* table) {
  using namespace RvAgTable;
  data.clearData();
  data.setFeatureGetValueFunc({&RvDbTableDataProfileEntity::layout_FeatureGetValue, table});
  data.setFeatureGetMultiTypeFeatureIndexFunc(
      {&RvDbTableDataProfileEntity::layout_FeatureGetMultiTypeFeatureIndex, table});
  rvpfTableAppendValues(data, {{kValueInteger, kEntRowNumber}, {kValueText, kEntType}});
  data.multiTypeAppend(entitySubFeature(&RvRsProfileGenerator::connectToLabelStyleDataTangent, table));
  data.multiTypeAppend(entitySubFeature(&RvRsProfileGenerator::connectToLabelStyleDataCurve, table));
}

int RvDbTableDataProfileEntity::layout_FeatureGetMultiTypeFeatureIndex(const RvDbTableDataProfileEntity* table,
                                                                       int& index) {
  if (table == nullptr) return 0;
  const int row = table->currentItem();
  const std::vector<TableItem>& rows = table->feature_table_data;
  if (row < 0 || row >= int(rows.size())) return 0;
  const EntItem& item = rows[row];
  if (item.pvi == nullptr) return 0;
  index = item.isCurve ? kEntityCurveVariant : kEntityTangentVariant;
  return 1;
}

int RvDbTableDataProfileEntity::layout_FeatureGetValue(const RvDbTableDataProfileEntity* table, const CString& name,
                                                       COleVariant& value, const RvStValue* format) {
  if (table == nullptr) return 0;
  const int row = table->currentItem();
  const std::vector<TableItem>& rows = table->feature_table_data;
  if (row < 0 || row >= int(rows.size())) return 0;
  const EntItem& item = rows[row];
  if (name == kEntRowNumber) return rvagTablePublishInteger(item.rowNumber, value);
  if (name == kEntType) return rvagTablePublishText(item.caption, value);
  if (item.pvi == nullptr) return 0;
  return item.isCurve ? RvRsProfileGenerator::layout_FeatureGetValueCurve(item.pvi, name, value, format)
                      : RvRsProfileGenerator::layout_FeatureGetValueTangent(item.pvi, name, value, format);
}

void RvDbTableDataProfileEntity::makeDefaultTableStyle(RvDbTableStyle* style) {
  if (style == nullptr) return;
  using namespace RvAgTable;
  style->makeDefault();
  style->setCanBeSorted(true);
  style->setCanBeShifted(false);
  style->setMultiContent(true);
  for (const ACHAR* variant : kEntityVariants) style->arrayMultiContentName().Add(variant);
  const CString number = rvagTableValueField(kValueInteger, kEntRowNumber);
  const CString type = rvagTableValueField(kValueText, kEntType);
  constexpr const ACHAR* kElementUpper = u"Элемент";
  constexpr const ACHAR* kStationUpper = u"Пикетаж";
  rvagTableAppendMultiColumn(*style, nullptr, u"№", {number, number, number});
  rvagTableAppendMultiColumn(*style, nullptr, u"Тип элемента", {type, type, type});
  rvagTableAppendMultiColumn(
      *style, kElementUpper, u"Длина элемента",
      {rvagTableValueField(kValueDistance, kEntTangentLength), rvagTableValueField(kValueDistance, kEntCurveLength)});
  rvagTableAppendMultiColumn(*style, kElementUpper, u"Радиус кривой",
                             {CString(), rvagTableValueField(kValueDistance, kEntCurveRadius), CString()});
  rvagTableAppendMultiColumn(
      *style, kStationUpper, u"Пикет начала",
      {rvagTableValueField(kValueStation, kEntTangentStart), rvagTableValueField(kValueStation, kEntCurveStart)});
  rvagTableAppendMultiColumn(
      *style, kStationUpper, u"Пикет конца",
      {rvagTableValueField(kValueStation, kEntTangentEnd), rvagTableValueField(kValueStation, kEntCurveEnd)});
}
