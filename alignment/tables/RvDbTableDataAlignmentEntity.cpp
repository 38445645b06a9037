// The stakeout table of an alignment.
#include "RvDbTableDataAlignmentEntity.h"

#include <cmath>

#include "RvAgFiling.h"
#include "RvAgStyleManager.h"
#include "RvDbAlignment.h"
#include "RvDbSettingsAlignment.h"
#include "RvDbTableStyle.h"
#include "afxdisp.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "gegbl.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntityTangent.h"

namespace rvagstakeout {
constexpr const ACHAR* kStakeoutTableName = u"Разбивочная ведомость";
constexpr const ACHAR* kStakeoutCaption = u"Класс ведомости трассы - Разбивочная";

constexpr const ACHAR* kStakeoutNumber = u"Номер строки";
constexpr const ACHAR* kStakeoutPointType = u"Точка - Тип";
constexpr const ACHAR* kStakeoutStation = u"Точка - Пикет";
constexpr const ACHAR* kStakeoutEast = u"Точка - Восток";
constexpr const ACHAR* kStakeoutNorth = u"Точка - Север";
constexpr const ACHAR* kStakeoutElementType = u"Элемент - Тип";
constexpr const ACHAR* kStakeoutDirection = u"Элемент - Направление";
constexpr const ACHAR* kStakeoutLength = u"Элемент - Длина";
constexpr const ACHAR* kStakeoutAngle = u"Кривая - Угол";
constexpr const ACHAR* kStakeoutRadius = u"Кривая - Радиус";
constexpr const ACHAR* kStakeoutTangent = u"Кривая - Тангенс";
constexpr const ACHAR* kStakeoutCurveLength = u"Кривая - Длина";
constexpr const ACHAR* kStakeoutBisectrix = u"Кривая - Биссектриса";
constexpr const ACHAR* kStakeoutDomer = u"Кривая - Домер";

using Item = RvDbTableDataAlignmentEntity::TableItem;

// The double a value name stands for; null for any other name.
const double* stakeoutNumberOf(const Item& item, const CString& name) {
  if (name == kStakeoutDirection) return &item.direction;
  if (name == kStakeoutLength) return &item.length;
  if (name == kStakeoutAngle) return &item.angle;
  if (name == kStakeoutRadius) return &item.radius;
  if (name == kStakeoutTangent) return &item.tangent;
  if (name == kStakeoutCurveLength) return &item.curveLength;
  if (name == kStakeoutBisectrix) return &item.bisectrix;
  if (name == kStakeoutDomer) return &item.domer;
  return nullptr;
}

// The point kinds at the start and end of an element type.
RvAg::AlignmentPointType startKind(RvSt::PlanEntityType type) {
  switch (type) {
    case RvSt::kPlanEntityCurve: return RvAg::kPointCurveStart;
    case RvSt::kPlanEntitySpiral: return RvAg::kPointSpiralStart;
    default: return RvAg::kPointTangentStart;
  }
}
RvAg::AlignmentPointType endKind(RvSt::PlanEntityType type) {
  switch (type) {
    case RvSt::kPlanEntityCurve: return RvAg::kPointCurveEnd;
    case RvSt::kPlanEntitySpiral: return RvAg::kPointSpiralEnd;
    default: return RvAg::kPointTangentEnd;
  }
}

// A caption of the settings; empty without settings.
CString pointCaption(const RvDbSettingsAlignment* settings, RvAg::AlignmentPointType kind) {
  return settings != nullptr ? settings->alignmentTablePointTypeCaption(kind) : CString();
}

// The sampling step in use: below one metre the sampling could not advance, so it is taken as one
// metre; a step that is not a positive number gives no sampling (zero).
double samplingStep(double step) {
  if (!(step > 0.0) || !std::isfinite(step)) return 0.0;
  return step < RvDbTableDataAlignmentEntity::kSmallestPointStep ? RvDbTableDataAlignmentEntity::kSmallestPointStep
                                                                 : step;
}

// The element's values, written on its start row and its inner rows.
void fillElementValues(const RvRsPlanEntity& element, const RvDbSettingsAlignment* settings, Item& item) {
  const RvSt::PlanEntityType type = element.type();
  if (settings != nullptr) item.elementType = settings->alignmentTableEntityTypeCaption(type);
  if (const RvRsPlanEntityTangent* tangent = element.asTangent()) {
    item.direction = tangent->azimuth();
    item.length = tangent->length(0);
  } else if (const RvRsPlanEntityCurve* curve = element.asCurve()) {
    item.angle = curve->angle();
    item.radius = curve->radius();
    item.tangent = curve->tangent();
    item.curveLength = curve->length(0);
    item.bisectrix = curve->bisectrix();
    item.domer = curve->middleOrdinate();
  } else if (type == RvSt::kPlanEntitySpiral) {
    item.length = element.length(0);
  }
}

void placeRow(Item& item, double station, const AcGePoint2d& point) {
  item.station = station;
  const AcGePoint2d translated = RvStFeatureData::coordinateTranslate(point);
  item.east = translated.x;
  item.north = translated.y;
}
}  // namespace rvagstakeout

using namespace rvagstakeout;

RVST_DEFINE_MEMBERS(RvDbTableDataAlignmentEntity, rvagTableClass(u"RVDBTABLEDATAALIGNMENTENTITY", kStakeoutCaption))

RvDbTableDataAlignmentEntity::RvDbTableDataAlignmentEntity() { setName(kStakeoutTableName); }

RvDbTableDataAlignmentEntity::RvDbTableDataAlignmentEntity(const RvDbTableDataAlignmentEntity& other)
    : RvDbTableData(other) {
  copyEntityFields(other);
}

RvDbTableDataAlignmentEntity& RvDbTableDataAlignmentEntity::operator=(const RvDbTableDataAlignmentEntity& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  RvDbTableData::operator=(other);
  copyEntityFields(other);
  return *this;
}

RvDbTableDataAlignmentEntity::~RvDbTableDataAlignmentEntity() = default;

void RvDbTableDataAlignmentEntity::copyEntityFields(const RvDbTableDataAlignmentEntity& other) {
  mAlignmentId = other.mAlignmentId;
  mUseEntityMinLength = other.mUseEntityMinLength;
  mEntityMinLength = other.mEntityMinLength;
  mUsePointOnCurve = other.mUsePointOnCurve;
  mPointOnCurveStep = other.mPointOnCurveStep;
}

AcDbObjectId RvDbTableDataAlignmentEntity::alignmentId() const {
  assertReadEnabled();
  return rvagTableCheckedAlignmentId(mAlignmentId);
}

void RvDbTableDataAlignmentEntity::setAlignmentId(const AcDbObjectId& id) {
  assertWriteEnabled();
  rvagTableChangeAlignmentId(*this, mAlignmentId, id);
}

void RvDbTableDataAlignmentEntity::setUseEntityMinLength(bool flag) {
  assertWriteEnabled();
  rvagTableChangeValue(*this, mUseEntityMinLength, flag);
}

void RvDbTableDataAlignmentEntity::setEntityMinLength(double length) {
  assertWriteEnabled();
  rvagTableChangeLength(*this, mEntityMinLength, length);
}

void RvDbTableDataAlignmentEntity::setUsePointOnCurve(bool flag) {
  assertWriteEnabled();
  rvagTableChangeValue(*this, mUsePointOnCurve, flag);
}

void RvDbTableDataAlignmentEntity::setPointOnCurveStep(double step) {
  assertWriteEnabled();
  rvagTableChangeLength(*this, mPointOnCurveStep, step);
}

RvSt::DocumentType RvDbTableDataAlignmentEntity::documentType() const { return RvSt::Alignment_Table_Entity; }

int RvDbTableDataAlignmentEntity::itemCount() const { return feature_table_data.length(); }

Acad::ErrorStatus RvDbTableDataAlignmentEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = rvagTableWriteFrame(filer, RvDbTableData::dwgOutFields(filer));
  if (es != Acad::eOk) return es;
  filer->writeSoftPointerId(AcDbSoftPointerId(mAlignmentId));
  filer->writeBool(mUseEntityMinLength);
  filer->writeDouble(mEntityMinLength);
  filer->writeBool(mUsePointOnCurve);
  filer->writeDouble(mPointOnCurveStep);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbTableDataAlignmentEntity::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  bool current = false;
  const Acad::ErrorStatus es = rvagTableReadFrame(filer, RvDbTableData::dwgInFields(filer), current);
  if (es != Acad::eOk || !current) return es;
  AcDbObjectId alignment;
  bool useMin = mUseEntityMinLength;
  double minLength = mEntityMinLength;
  bool usePoints = mUsePointOnCurve;
  double step = mPointOnCurveStep;
  RVAG_FILING_TRY(rvagfile::readSoftId(filer, alignment, RvDbAlignment::desc()));
  RVAG_FILING_TRY(rvagfile::readFlag(filer, useMin));
  RVAG_FILING_TRY(rvagfile::checked(filer, filer->readMeasure(&minLength)));
  RVAG_FILING_TRY(rvagfile::readFlag(filer, usePoints));
  RVAG_FILING_TRY(rvagfile::checked(filer, filer->readMeasure(&step)));
  mAlignmentId = alignment;
  mUseEntityMinLength = useMin;
  mEntityMinLength = minLength;
  mUsePointOnCurve = usePoints;
  mPointOnCurveStep = step;
  return filer->filerStatus();
}

void RvDbTableDataAlignmentEntity::collectRows(const RvDbAlignment& alignment, const RvDbSettingsAlignment* settings,
                                               AcArray<TableItem>& rows) const {
  const RvRsAlignmentPlan& plan = alignment.plan();
  const int count = plan.count();
  const double step = samplingStep(mPointOnCurveStep);
  CString rememberedEnd;
  for (int i = 0; i < count; ++i) {
    const RvRsPlanEntity* element = plan.at(i);
    if (element == nullptr) continue;
    const RvSt::PlanEntityType type = element->type();
    const bool kind =
        type == RvSt::kPlanEntityTangent || type == RvSt::kPlanEntityCurve || type == RvSt::kPlanEntitySpiral;
    if (!kind || (mUseEntityMinLength && element->length(0) < mEntityMinLength)) continue;

    TableItem start;
    const CString startCaption = pointCaption(settings, startKind(type));
    start.pointType = rememberedEnd.IsEmpty() ? startCaption : rememberedEnd + u" (" + startCaption + u")";
    rememberedEnd = pointCaption(settings, endKind(type));
    placeRow(start, element->startStation(0), element->startPoint(0));
    fillElementValues(*element, settings, start);
    start.number = rows.length() + 1;
    rows.append(start);

    if (mUsePointOnCurve && step > 0.0 && type != RvSt::kPlanEntityTangent) {
      AcGePoint2dArray points;
      element->getSamplePoints(points, RvSt::kFixingWhole, step, 1, 0);
      for (int p = 1; p + 1 < points.length(); ++p) {
        TableItem inner;
        inner.pointType = pointCaption(settings, RvAg::kPointOnCurve);
        double station = RvAgTable::kNoValue;
        double offset = 0.0;
        plan.stationOffset(points[p], station, offset);
        placeRow(inner, station, points[p]);
        fillElementValues(*element, settings, inner);
        inner.number = rows.length() + 1;
        rows.append(inner);
      }
    }

    if (i != count - 1) continue;
    TableItem end;
    end.pointType = pointCaption(settings, endKind(type));
    placeRow(end, element->endStation(0), element->endPoint(0));
    end.number = rows.length() + 1;
    rows.append(end);
  }
}

namespace rvagstakeout {
// The alignment settings of the working drawing opened for read; null when there are none.
RvDbSettingsAlignment* openSettings() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return nullptr;
  const AcDbObjectId id = RvAgStyleManager().settings(db);
  RvDbSettingsAlignment* settings = nullptr;
  if (id.isNull() || acdbOpenObject(settings, id, AcDb::kForRead) != Acad::eOk) return nullptr;
  return settings;
}
}  // namespace rvagstakeout

bool RvDbTableDataAlignmentEntity::startCreateTable(RvDbTableStyle* style) const {
  finishCreateTable(style);
  if (!feature_current_alignment.reset(rvagTableOpenAlignment(mAlignmentId, false))) return false;
  // The rows are translated with this table's coordinate reference, not the last build's.
  rvagTableUseCoordinateReference(style);
  // Without settings the rows are built with empty captions.
  RvDbSettingsAlignment* settings = openSettings();
  collectRows(*feature_current_alignment.get(), settings, feature_table_data);
  if (settings != nullptr) settings->close();
  return true;
}

void RvDbTableDataAlignmentEntity::finishCreateTable(RvDbTableStyle*) const {
  feature_current_alignment.close();
  feature_table_data.removeAll();
}

int RvDbTableDataAlignmentEntity::approximateItemCount() const {
  RvDbAlignment* alignment = rvagTableOpenAlignment(mAlignmentId, false);
  if (alignment == nullptr) return 0;
  AcArray<TableItem> rows;
  collectRows(*alignment, nullptr, rows);
  rvagTableCloseAlignment(alignment);
  return rows.length();
}

void RvDbTableDataAlignmentEntity::connectToTableStyle(RvDbTableStyle* style) const {
  if (style != nullptr) connectToTableStyleData(style->featureData(), this);
}

void RvDbTableDataAlignmentEntity::connectToTableStyleData(RvStFeatureData& data) {
  connectToTableStyleData(data, nullptr);
}

void RvDbTableDataAlignmentEntity::connectToTableStyleData(RvStFeatureData& data,
                                                           const RvDbTableDataAlignmentEntity* table) {
  using namespace RvAgTable;
  rvagTableConnectValues(data, {&RvDbTableDataAlignmentEntity::layout_FeatureGetValue, table},
                         {{kValueInteger, kStakeoutNumber},
                          {kValueText, kStakeoutPointType},
                          {kValueStation, kStakeoutStation},
                          {kValueCoordinate, kStakeoutEast},
                          {kValueCoordinate, kStakeoutNorth},
                          {kValueText, kStakeoutElementType},
                          {kValueDirection, kStakeoutDirection},
                          {kValueDistance, kStakeoutLength},
                          {kValueAngle, kStakeoutAngle},
                          {kValueDistance, kStakeoutRadius},
                          {kValueDistance, kStakeoutTangent},
                          {kValueDistance, kStakeoutCurveLength},
                          {kValueDistance, kStakeoutBisectrix},
                          {kValueDistance, kStakeoutDomer}},
                         RvAg::kStyleTableEntity);
}

int RvDbTableDataAlignmentEntity::layout_FeatureGetValue(const RvDbTableDataAlignmentEntity* table, const CString& name,
                                                         COleVariant& value, const RvStValue* format) {
  if (table == nullptr) return 0;
  const int index = table->currentItem();
  const AcArray<TableItem>& rows = table->feature_table_data;
  if (index < 0 || index >= rows.length()) return 0;
  const TableItem& item = rows[index];
  if (name == kStakeoutNumber) return rvagTablePublishInteger(item.number, value);
  if (name == kStakeoutPointType) return rvagTablePublishText(item.pointType, value);
  RvDbAlignment* alignment = table->feature_current_alignment.get();
  if (name == kStakeoutStation) return rvagTablePublishStation(item.station, alignment, format, value);
  if (name == kStakeoutEast) return rvagTablePublishDouble(item.east, value);
  if (name == kStakeoutNorth) return rvagTablePublishDouble(item.north, value);
  if (name == kStakeoutElementType)
    return item.elementType.IsEmpty() ? 0 : rvagTablePublishText(item.elementType, value);
  if (const double* number = stakeoutNumberOf(item, name)) return rvagTablePublishDouble(*number, value);
  // Any other name is answered as found, with the value left unset.
  return 1;
}

void RvDbTableDataAlignmentEntity::makeDefaultTableStyle(RvDbTableStyle* style) {
  if (style == nullptr) return;
  using namespace RvAgTable;
  style->makeDefault();
  style->setCanBeSorted(false);
  style->setCanBeShifted(true);
  constexpr const ACHAR* kPointUpper = u"Координаты точки";
  constexpr const ACHAR* kElementUpper = u"Параметры участка";
  const ColumnSpec columns[] = {
      {nullptr, u"№", rvagTableValueField(kValueInteger, kStakeoutNumber)},
      {nullptr, u"Тип точки", rvagTableValueField(kValueText, kStakeoutPointType)},
      {nullptr, u"Пикетаж", rvagTableValueField(kValueStation, kStakeoutStation)},
      {kPointUpper, u"X", rvagTableValueField(kValueCoordinate, kStakeoutEast)},
      {kPointUpper, u"Y", rvagTableValueField(kValueCoordinate, kStakeoutNorth)},
      {nullptr, u"Вид участка", rvagTableValueField(kValueText, kStakeoutElementType), true},
      {kElementUpper, u"D", rvagTableValueField(kValueDirection, kStakeoutDirection), true},
      {kElementUpper, u"L", rvagTableValueField(kValueDistance, kStakeoutLength), true},
      {kElementUpper, u"A", rvagTableValueField(kValueAngle, kStakeoutAngle), true},
      {kElementUpper, u"R", rvagTableValueField(kValueDistance, kStakeoutRadius), true},
      {kElementUpper, u"T", rvagTableValueField(kValueDistance, kStakeoutTangent), true},
      {kElementUpper, u"K", rvagTableValueField(kValueDistance, kStakeoutCurveLength), true},
      {kElementUpper, u"Б", rvagTableValueField(kValueDistance, kStakeoutBisectrix), true},
      {kElementUpper, u"Д", rvagTableValueField(kValueDistance, kStakeoutDomer), true},
  };
  for (const ColumnSpec& column : columns) rvagTableAppendColumn(*style, column);
}
