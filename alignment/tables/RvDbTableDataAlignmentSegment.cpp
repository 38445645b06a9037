// The plan elements table of an alignment.
#include "RvDbTableDataAlignmentSegment.h"

#include "RvAgFiling.h"
#include "RvAgTableSettings.h"
#include "RvDbAlignment.h"
#include "RvDbAlignmentLabel.h"
#include "RvDbSettingsAlignment.h"
#include "RvDbTableStyle.h"
#include "RvRsTableStyleColumn.h"
#include "afxdisp.h"
#include "dbfiler.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "plan/RvRsPlanEntityTangent.h"
#include "rvstValueFactory.h"

namespace rvagsegmenttable {
constexpr const ACHAR* kSegmentTableName = u"Ведомость элементов плана";
constexpr const ACHAR* kSegmentTableCaption = u"Класс ведомости трассы - Элементы плана";
constexpr const ACHAR* kSegmentNumber = u"Номер строки";
constexpr const ACHAR* kSegmentType = u"Тип элемента";
constexpr const ACHAR* kSegmentLength = u"Длина";
constexpr const ACHAR* kSegmentRadius = u"Радиус";
constexpr const ACHAR* kSegmentStart = u"Начало - Пикет";
constexpr const ACHAR* kSegmentEnd = u"Конец - Пикет";
// Content variants, by plan element type.
constexpr const ACHAR* kSegmentVariants[] = {u"Прямая", u"Кривая", u"Клотоида"};

bool segmentListedKind(RvSt::PlanEntityType type) {
  return type == RvSt::kPlanEntityTangent || type == RvSt::kPlanEntityCurve || type == RvSt::kPlanEntitySpiral;
}

// Clears the data, installs the value callback and registers the row number and the element type.
void segmentRowValues(RvStFeatureData& data, const RvDbTableDataAlignmentSegment* table) {
  data.setFeatureGetValueFunc({&RvDbTableDataAlignmentSegment::layout_FeatureGetValue, table});
  data.valueAppend(rvstDefaultValue(RvAgTable::kValueInteger, kSegmentNumber), 1, 0, 0);
  data.valueAppend(rvstDefaultValue(RvAgTable::kValueText, kSegmentType), 1, 0, 0);
}

// The settings' type caption of every listed kind; empty captions without settings.
struct SegmentCaptions {
  CString byType[3];
};
SegmentCaptions segmentCaptions() {
  SegmentCaptions captions;
  RvDbSettingsAlignment* settings = rvagTableOpenSettings();
  if (settings == nullptr) return captions;
  for (int type = 0; type < 3; ++type) captions.byType[type] = settings->alignmentTableEntityTypeCaption(type);
  settings->close();
  return captions;
}
}  // namespace rvagsegmenttable

using namespace rvagsegmenttable;

RVST_DEFINE_MEMBERS(RvDbTableDataAlignmentSegment,
                    rvagTableClass(u"RVDBTABLEDATAALIGNMENTSEGMENT", kSegmentTableCaption))

RvDbTableDataAlignmentSegment::RvDbTableDataAlignmentSegment() { setName(kSegmentTableName); }

RvDbTableDataAlignmentSegment::RvDbTableDataAlignmentSegment(const RvDbTableDataAlignmentSegment& other)
    : RvDbTableData(other),
      mAlignmentId(other.mAlignmentId),
      mUseTangent(other.mUseTangent),
      mUseCurve(other.mUseCurve),
      mUseSpiral(other.mUseSpiral) {}

RvDbTableDataAlignmentSegment& RvDbTableDataAlignmentSegment::operator=(const RvDbTableDataAlignmentSegment& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  RvDbTableData::operator=(other);
  mAlignmentId = other.mAlignmentId;
  mUseTangent = other.mUseTangent;
  mUseCurve = other.mUseCurve;
  mUseSpiral = other.mUseSpiral;
  return *this;
}

RvDbTableDataAlignmentSegment::~RvDbTableDataAlignmentSegment() = default;

AcDbObjectId RvDbTableDataAlignmentSegment::alignmentId() const {
  assertReadEnabled();
  return rvagTableCheckedAlignmentId(mAlignmentId);
}

void RvDbTableDataAlignmentSegment::setAlignmentId(const AcDbObjectId& id) {
  assertWriteEnabled();
  rvagTableChangeAlignmentId(*this, mAlignmentId, id);
}

bool RvDbTableDataAlignmentSegment::useTangent() const {
  assertReadEnabled();
  return mUseTangent;
}
bool RvDbTableDataAlignmentSegment::useCurve() const {
  assertReadEnabled();
  return mUseCurve;
}
bool RvDbTableDataAlignmentSegment::useSpiral() const {
  assertReadEnabled();
  return mUseSpiral;
}
void RvDbTableDataAlignmentSegment::setUseTangent(bool flag) { setFlag(mUseTangent, flag); }
void RvDbTableDataAlignmentSegment::setUseCurve(bool flag) { setFlag(mUseCurve, flag); }
void RvDbTableDataAlignmentSegment::setUseSpiral(bool flag) { setFlag(mUseSpiral, flag); }

void RvDbTableDataAlignmentSegment::setFlag(bool& member, bool flag) {
  assertWriteEnabled();
  rvagTableChangeValue(*this, member, flag);
}

RvSt::DocumentType RvDbTableDataAlignmentSegment::documentType() const { return RvSt::Alignment_Table_Segment; }

double RvDbTableDataAlignmentSegment::rangeEndValue() const {
  return rvagTableRangeEnd(*this, RvDbTableData::rangeEndValue(), mAlignmentId);
}

int RvDbTableDataAlignmentSegment::itemCount() const { return int(feature_table_data.size()); }

Acad::ErrorStatus RvDbTableDataAlignmentSegment::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = rvagTableWriteFrame(filer, RvDbTableData::dwgOutFields(filer));
  if (es != Acad::eOk) return es;
  filer->writeSoftPointerId(AcDbSoftPointerId(mAlignmentId));
  filer->writeBool(mUseTangent);
  filer->writeBool(mUseCurve);
  filer->writeBool(mUseSpiral);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbTableDataAlignmentSegment::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  bool current = false;
  const Acad::ErrorStatus es = rvagTableReadFrame(filer, RvDbTableData::dwgInFields(filer), current);
  if (es != Acad::eOk || !current) return es;
  AcDbObjectId alignment;
  bool tangent = mUseTangent, curve = mUseCurve, spiral = mUseSpiral;
  RVAG_FILING_TRY(rvagfile::readSoftId(filer, alignment, RvDbAlignment::desc()));
  RVAG_FILING_TRY(rvagfile::readFlag(filer, tangent));
  RVAG_FILING_TRY(rvagfile::readFlag(filer, curve));
  RVAG_FILING_TRY(rvagfile::readFlag(filer, spiral));
  mAlignmentId = alignment;
  mUseTangent = tangent;
  mUseCurve = curve;
  mUseSpiral = spiral;
  return filer->filerStatus();
}

bool RvDbTableDataAlignmentSegment::isListed(const RvRsPlanEntity& element) const {
  if (!isInsideRange(element.startStation(0), element.endStation(0))) return false;
  switch (element.type()) {
    case RvSt::kPlanEntityTangent: return mUseTangent;
    case RvSt::kPlanEntityCurve: return mUseCurve;
    case RvSt::kPlanEntitySpiral: return mUseSpiral;
    default: return true;  // breaks and switches pass
  }
}

bool RvDbTableDataAlignmentSegment::startCreateTable(RvDbTableStyle* style) const {
  finishCreateTable(style);
  if (!feature_current_alignment.reset(rvagTableOpenAlignment(mAlignmentId, true))) return false;
  rvagTableUseCoordinateReference(style);
  // Without settings the rows get empty type captions.
  const SegmentCaptions captions = segmentCaptions();
  const RvRsAlignmentPlan& plan = feature_current_alignment.get()->plan();
  for (int i = 0; i < plan.count(); ++i) {
    const RvRsPlanEntity* element = plan.at(i);
    if (element == nullptr || !isListed(*element)) continue;
    TableItem item;
    item.number = int32_t(feature_table_data.size()) + 1;
    if (segmentListedKind(element->type())) item.elementType = captions.byType[element->type()];
    item.element = element;
    feature_table_data.push_back(item);
  }
  return true;
}

void RvDbTableDataAlignmentSegment::finishCreateTable(RvDbTableStyle*) const {
  // The rows point into the alignment's plan: they go before it closes.
  feature_table_data.clear();
  feature_current_alignment.close();
}

int RvDbTableDataAlignmentSegment::approximateItemCount() const {
  RvDbAlignment* alignment = rvagTableOpenAlignment(mAlignmentId, true);
  if (alignment == nullptr) return 0;
  int count = 0;
  const RvRsAlignmentPlan& plan = alignment->plan();
  for (int i = 0; i < plan.count(); ++i)
    if (plan.at(i) != nullptr && isListed(*plan.at(i))) ++count;
  rvagTableCloseAlignment(alignment);
  return count;
}

void RvDbTableDataAlignmentSegment::connectToTableStyle(RvDbTableStyle* style) const {
  if (style != nullptr) connectToTableStyleData(style->featureData(), this);
}

void RvDbTableDataAlignmentSegment::connectToTableStyleData(RvStFeatureData& data) {
  connectToTableStyleData(data, nullptr);
}

void RvDbTableDataAlignmentSegment::connectToTableStyleData(RvStFeatureData& data,
                                                            const RvDbTableDataAlignmentSegment* table) {
  data.clearData();
  segmentRowValues(data, table);
  data.setFeatureGetMultiTypeFeatureIndexFunc(
      {&RvDbTableDataAlignmentSegment::layout_FeatureGetMultiTypeFeatureIndex, table});
  using Connect = void (*)(RvStFeatureData&, bool, const RvDbAlignmentLabel::LayoutData*);
  const Connect kinds[] = {&RvDbAlignmentLabel::connectToLabelStyleDataTangent,
                           &RvDbAlignmentLabel::connectToLabelStyleDataCurve,
                           &RvDbAlignmentLabel::connectToLabelStyleDataSpiral};
  for (Connect connect : kinds) {
    auto sub = std::make_unique<RvStFeatureData>();
    segmentRowValues(*sub, table);
    // Appended fields only: the sub-feature keeps the table's callbacks.
    connect(*sub, true, nullptr);
    data.multiTypeAppend(sub.release());
  }
}

int RvDbTableDataAlignmentSegment::layout_FeatureGetMultiTypeFeatureIndex(const RvDbTableDataAlignmentSegment* table,
                                                                          int& index) {
  if (table == nullptr) return 0;
  const int row = table->currentItem();
  const std::vector<TableItem>& rows = table->feature_table_data;
  if (row < 0 || row >= int(rows.size())) return 0;
  const RvRsPlanEntity* element = rows[row].element;
  if (element == nullptr || !segmentListedKind(element->type())) return 0;
  index = element->type();
  return 1;
}

int RvDbTableDataAlignmentSegment::layout_FeatureGetValue(const RvDbTableDataAlignmentSegment* table,
                                                          const CString& name, COleVariant& value,
                                                          const RvStValue* format) {
  if (table == nullptr) return 0;
  const int row = table->currentItem();
  const std::vector<TableItem>& rows = table->feature_table_data;
  if (row < 0 || row >= int(rows.size())) return 0;
  const TableItem& item = rows[row];
  if (name == kSegmentNumber) return rvagTablePublishInteger(item.number, value);
  if (name == kSegmentType) return rvagTablePublishText(item.elementType, value);
  const RvRsPlanEntity* element = item.element;
  if (element == nullptr) return 0;
  const RvDbAlignment* alignment = table->feature_current_alignment.get();
  if (const RvRsPlanEntityTangent* tangent = element->asTangent())
    return RvDbAlignmentLabel::layout_FeatureGetValueTangent(tangent, alignment, name, value, format);
  if (const RvRsPlanEntityCurve* curve = element->asCurve())
    return RvDbAlignmentLabel::layout_FeatureGetValueCurve(curve, alignment, name, value, format);
  if (const RvRsPlanEntitySpiral* spiral = element->asSpiral())
    return RvDbAlignmentLabel::layout_FeatureGetValueSpiral(spiral, alignment, name, value, format);
  return 0;
}

void RvDbTableDataAlignmentSegment::makeDefaultTableStyle(RvDbTableStyle* style) {
  if (style == nullptr) return;
  using namespace RvAgTable;
  style->makeDefault();
  style->setCanBeSorted(true);
  style->setCanBeShifted(false);
  style->setMultiContent(true);
  for (const ACHAR* variant : kSegmentVariants) style->arrayMultiContentName().Add(variant);
  const CString number = rvagTableValueField(kValueInteger, kSegmentNumber);
  const CString type = rvagTableValueField(kValueText, kSegmentType);
  const CString length = rvagTableValueField(kValueDistance, kSegmentLength);
  const CString radius = rvagTableValueField(kValueDistance, kSegmentRadius);
  const CString start = rvagTableValueField(kValueStation, kSegmentStart);
  const CString end = rvagTableValueField(kValueStation, kSegmentEnd);
  constexpr const ACHAR* kElementUpper = u"Элемент";
  constexpr const ACHAR* kStationUpper = u"Пикетаж";
  rvagTableAppendMultiColumn(*style, nullptr, u"№", {number, number, number});
  rvagTableAppendMultiColumn(*style, nullptr, u"Тип элемента", {type, type, type});
  rvagTableAppendMultiColumn(*style, kElementUpper, u"Длина элемента", {length, length, length});
  rvagTableAppendMultiColumn(*style, kElementUpper, u"Радиус кривой", {CString(), radius, CString()});
  rvagTableAppendMultiColumn(*style, kStationUpper, u"Пикет начала", {start, start, start});
  rvagTableAppendMultiColumn(*style, kStationUpper, u"Пикет конца", {end, end, end});
}
