// The PI table of an alignment.
#include "RvDbTableDataAlignmentPI.h"

#include "RvAgFiling.h"
#include "RvAgTableSettings.h"
#include "RvDbAlignment.h"
#include "RvDbSettingsAlignment.h"
#include "RvDbTableStyle.h"
#include "afxdisp.h"
#include "dbfiler.h"

namespace rvagpitable {
constexpr const ACHAR* kPITableName = u"Ведомость углов поворота";
constexpr const ACHAR* kPITableCaption = u"Класс ведомости трассы - Углы поворота";

constexpr const ACHAR* kPIRowNumber = u"Номер строки";
constexpr const ACHAR* kPIAlignmentName = u"Название трассы";
constexpr const ACHAR* kPINumber = u"ВУ - Номер";
constexpr const ACHAR* kPIType = u"ВУ - Тип";
constexpr const ACHAR* kPIDescription = u"ВУ - Описание";
constexpr const ACHAR* kPIStation = u"ВУ - Пикет";
constexpr const ACHAR* kPIEast = u"ВУ - Восток";
constexpr const ACHAR* kPINorth = u"ВУ - Север";
constexpr const ACHAR* kPIDistance = u"Расстояние между ВУ";
constexpr const ACHAR* kPITurnLeft = u"Поворот влево";
constexpr const ACHAR* kPITurnRight = u"Поворот вправо";
constexpr const ACHAR* kPICurveAngle = u"Кривая - Угол";
constexpr const ACHAR* kPIRadius = u"Кривая - Радиус";
constexpr const ACHAR* kPIEntryTangent = u"Кривая - Входной тангенс";
constexpr const ACHAR* kPIExitTangent = u"Кривая - Выходной тангенс";
constexpr const ACHAR* kPICurveLength = u"Кривая - Длина";
constexpr const ACHAR* kPIExternal = u"Кривая - Биссектриса";
constexpr const ACHAR* kPIDifference = u"Кривая - Домер";
constexpr const ACHAR* kPIEntrySpiral = u"Кривая - Длина начальной клотоиды";
constexpr const ACHAR* kPIExitSpiral = u"Кривая - Длина конечной клотоиды";
constexpr const ACHAR* kPICurveStart = u"Пикетаж - Начало кривой";
constexpr const ACHAR* kPICurveEnd = u"Пикетаж - Конец кривой";
constexpr const ACHAR* kPISpiralStart = u"Пикетаж - Начало переходной кривой";
constexpr const ACHAR* kPICircleStart = u"Пикетаж - Начало круговой кривой";
constexpr const ACHAR* kPICircleEnd = u"Пикетаж - Конец круговой кривой";
constexpr const ACHAR* kPISpiralEnd = u"Пикетаж - Конец переходной кривой";
constexpr const ACHAR* kPIInsertLength = u"Прямая вставка - Длина";
constexpr const ACHAR* kPIInsertDirection = u"Прямая вставка - Направление";

using Item = RvAgPITableItem;

// A published double of a row: its name, the field and whether it is a station.
struct PINumberValue {
  const ACHAR* name;
  double Item::*field;
  bool station;
};
constexpr PINumberValue kPINumberValues[] = {
    {kPIStation, &Item::station, true},
    {kPIDistance, &Item::distanceToNext, false},
    {kPITurnLeft, &Item::turnLeft, false},
    {kPITurnRight, &Item::turnRight, false},
    {kPICurveAngle, &Item::curveAngle, false},
    {kPIRadius, &Item::radius, false},
    {kPIEntryTangent, &Item::entryTangent, false},
    {kPIExitTangent, &Item::exitTangent, false},
    {kPICurveLength, &Item::curveLength, false},
    {kPIExternal, &Item::externalDistance, false},
    {kPIDifference, &Item::tangentCurveDifference, false},
    {kPIEntrySpiral, &Item::entrySpiralLength, false},
    {kPIExitSpiral, &Item::exitSpiralLength, false},
    {kPICurveStart, &Item::curveStartStation, true},
    {kPICurveEnd, &Item::curveEndStation, true},
    {kPISpiralStart, &Item::entrySpiralStartStation, true},
    {kPICircleStart, &Item::circleStartStation, true},
    {kPICircleEnd, &Item::circleEndStation, true},
    {kPISpiralEnd, &Item::exitSpiralEndStation, true},
    {kPIInsertLength, &Item::insertLength, false},
    {kPIInsertDirection, &Item::insertDirection, false},
};

// The captions of the start, PI and end points from the working drawing's alignment settings; empty
// captions when the drawing has none.
RvAgPITableCaptions piTableCaptions() {
  RvAgPITableCaptions captions;
  RvDbSettingsAlignment* settings = rvagTableOpenSettings();
  if (settings == nullptr) return captions;
  captions.start = settings->alignmentTablePointTypeCaption(RvAg::kPointStart);
  captions.pi = settings->alignmentTablePointTypeCaption(RvAg::kPointPI);
  captions.end = settings->alignmentTablePointTypeCaption(RvAg::kPointEnd);
  settings->close();
  return captions;
}
}  // namespace rvagpitable

using namespace rvagpitable;

RVST_DEFINE_MEMBERS(RvDbTableDataAlignmentPI, rvagTableClass(u"RVDBTABLEDATAALIGNMENTPI", kPITableCaption))

RvDbTableDataAlignmentPI::RvDbTableDataAlignmentPI() { setName(kPITableName); }

RvDbTableDataAlignmentPI::RvDbTableDataAlignmentPI(const RvDbTableDataAlignmentPI& other)
    : RvDbTableData(other), mAlignmentId(other.mAlignmentId), mBreakMultiCurveType(other.mBreakMultiCurveType) {}

RvDbTableDataAlignmentPI& RvDbTableDataAlignmentPI::operator=(const RvDbTableDataAlignmentPI& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  RvDbTableData::operator=(other);
  mAlignmentId = other.mAlignmentId;
  mBreakMultiCurveType = other.mBreakMultiCurveType;
  return *this;
}

RvDbTableDataAlignmentPI::~RvDbTableDataAlignmentPI() = default;

AcDbObjectId RvDbTableDataAlignmentPI::alignmentId() const {
  assertReadEnabled();
  return rvagTableCheckedAlignmentId(mAlignmentId);
}

void RvDbTableDataAlignmentPI::setAlignmentId(const AcDbObjectId& id) {
  assertWriteEnabled();
  rvagTableChangeAlignmentId(*this, mAlignmentId, id);
}

RvAg::BreakMultiCurveType RvDbTableDataAlignmentPI::breakMultiCurveType() const {
  assertReadEnabled();
  return RvAg::BreakMultiCurveType(mBreakMultiCurveType);
}

void RvDbTableDataAlignmentPI::setBreakMultiCurveType(RvAg::BreakMultiCurveType type) {
  assertWriteEnabled();
  rvagTableChangeValue(*this, mBreakMultiCurveType, Adesk::UInt8(type));
}

RvSt::DocumentType RvDbTableDataAlignmentPI::documentType() const { return RvSt::Alignment_Table_PI; }

double RvDbTableDataAlignmentPI::rangeEndValue() const {
  return rvagTableRangeEnd(*this, RvDbTableData::rangeEndValue(), mAlignmentId);
}

int RvDbTableDataAlignmentPI::itemCount() const { return int(feature_table_data.size()); }

Acad::ErrorStatus RvDbTableDataAlignmentPI::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = rvagTableWriteFrame(filer, RvDbTableData::dwgOutFields(filer));
  if (es != Acad::eOk) return es;
  filer->writeSoftPointerId(AcDbSoftPointerId(mAlignmentId));
  filer->writeUInt8(mBreakMultiCurveType);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbTableDataAlignmentPI::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  bool current = false;
  const Acad::ErrorStatus es = rvagTableReadFrame(filer, RvDbTableData::dwgInFields(filer), current);
  if (es != Acad::eOk || !current) return es;
  AcDbObjectId alignment;
  Adesk::UInt8 breakType = mBreakMultiCurveType;
  RVAG_FILING_TRY(rvagfile::readSoftId(filer, alignment, RvDbAlignment::desc()));
  RVAG_FILING_TRY(rvagfile::checked(filer, filer->readUInt8(&breakType)));
  mAlignmentId = alignment;
  mBreakMultiCurveType = breakType;
  return filer->filerStatus();
}

RvAgStationFilter RvDbTableDataAlignmentPI::rangeFilter() const {
  return [this](double station) { return isInsideRange(station); };
}

bool RvDbTableDataAlignmentPI::startCreateTable(RvDbTableStyle* style) const {
  finishCreateTable(style);
  if (!feature_current_alignment.reset(rvagTableOpenAlignment(mAlignmentId, true))) return false;
  // The rows are translated with this table's coordinate reference, not the last build's.
  rvagTableUseCoordinateReference(style);
  // Without settings the rows are built with empty designations.
  if (!rvagBuildPITableRows(*feature_current_alignment.get(), mBreakMultiCurveType, rangeFilter(), piTableCaptions(),
                            feature_table_data)) {
    feature_current_alignment.close();
    return false;
  }
  return true;
}

void RvDbTableDataAlignmentPI::finishCreateTable(RvDbTableStyle*) const {
  feature_current_alignment.close();
  feature_table_data.clear();
}

int RvDbTableDataAlignmentPI::approximateItemCount() const {
  RvDbAlignment* alignment = rvagTableOpenAlignment(mAlignmentId, true);
  if (alignment == nullptr) return 0;
  const int count = rvagCountPITableRows(*alignment, mBreakMultiCurveType, rangeFilter());
  rvagTableCloseAlignment(alignment);
  return count;
}

void RvDbTableDataAlignmentPI::connectToTableStyle(RvDbTableStyle* style) const {
  if (style != nullptr) connectToTableStyleData(style->featureData(), this);
}

void RvDbTableDataAlignmentPI::connectToTableStyleData(RvStFeatureData& data) {
  connectToTableStyleData(data, nullptr);
}

void RvDbTableDataAlignmentPI::connectToTableStyleData(RvStFeatureData& data, const RvDbTableDataAlignmentPI* table) {
  using namespace RvAgTable;
  rvagTableConnectValues(data, {&RvDbTableDataAlignmentPI::layout_FeatureGetValue, table},
                         {{kValueInteger, kPIRowNumber},     {kValueText, kPIAlignmentName},
                          {kValueInteger, kPINumber},        {kValueText, kPIType},
                          {kValueText, kPIDescription},      {kValueStation, kPIStation},
                          {kValueCoordinate, kPIEast},       {kValueCoordinate, kPINorth},
                          {kValueDistance, kPIDistance},     {kValueAngle, kPITurnLeft},
                          {kValueAngle, kPITurnRight},       {kValueAngle, kPICurveAngle},
                          {kValueDistance, kPIRadius},       {kValueDistance, kPIEntryTangent},
                          {kValueDistance, kPIExitTangent},  {kValueDistance, kPICurveLength},
                          {kValueDistance, kPIExternal},     {kValueDistance, kPIDifference},
                          {kValueDistance, kPIEntrySpiral},  {kValueDistance, kPIExitSpiral},
                          {kValueStation, kPICurveStart},    {kValueStation, kPICurveEnd},
                          {kValueStation, kPISpiralStart},   {kValueStation, kPICircleStart},
                          {kValueStation, kPICircleEnd},     {kValueStation, kPISpiralEnd},
                          {kValueDistance, kPIInsertLength}, {kValueDirection, kPIInsertDirection}},
                         RvAg::kStyleTablePI);
}

int RvDbTableDataAlignmentPI::layout_FeatureGetValue(const RvDbTableDataAlignmentPI* table, const CString& name,
                                                     COleVariant& value, const RvStValue* format) {
  if (table == nullptr) return 0;
  const int index = table->currentItem();
  const std::vector<TableItem>& rows = table->feature_table_data;
  if (index < 0 || index >= int(rows.size())) return 0;
  const TableItem& item = rows[index];
  if (name == kPIRowNumber) return rvagTablePublishInteger(item.rowNumber, value);
  if (name == kPINumber) return rvagTablePublishInteger(item.piNumber, value);
  if (name == kPIAlignmentName) return rvagTablePublishText(item.alignmentName, value);
  if (name == kPIType) return rvagTablePublishText(item.piType, value);
  if (name == kPIDescription) return rvagTablePublishText(item.piDescription, value);
  // The coordinates are always numbers.
  if (name == kPIEast) {
    value = COleVariant(item.east);
    return 1;
  }
  if (name == kPINorth) {
    value = COleVariant(item.north);
    return 1;
  }
  for (const PINumberValue& number : kPINumberValues) {
    if (name != number.name) continue;
    const double field = item.*number.field;
    return number.station ? rvagTablePublishStation(field, table->feature_current_alignment.get(), format, value)
                          : rvagTablePublishDouble(field, value);
  }
  // Any other name is answered as found, with the value left unset.
  return 1;
}

void RvDbTableDataAlignmentPI::makeDefaultTableStyle(RvDbTableStyle* style) {
  if (style == nullptr) return;
  using namespace RvAgTable;
  style->makeDefault();
  style->setCanBeSorted(false);
  style->setCanBeShifted(true);
  constexpr const ACHAR* kPointUpper = u"Координаты точки";
  constexpr const ACHAR* kCurveUpper = u"Элементы кривой";
  constexpr const ACHAR* kStationUpper = u"Пикет";
  const ColumnSpec columns[] = {
      {nullptr, u"№", rvagTableValueField(kValueInteger, kPIRowNumber)},
      {nullptr, u"Обозначение точки", rvagTableValueField(kValueText, kPIType)},
      {kPointUpper, u"А", rvagTableValueField(kValueCoordinate, kPIEast)},
      {kPointUpper, u"Б", rvagTableValueField(kValueCoordinate, kPINorth)},
      {nullptr, u"Расстояние между точками", rvagTableValueField(kValueDistance, kPIDistance), true},
      {kCurveUpper, u"Угол", rvagTableValueField(kValueAngle, kPICurveAngle)},
      {kCurveUpper, u"Радиус", rvagTableValueField(kValueDistance, kPIRadius)},
      {kCurveUpper, u"Тангенс", rvagTableValueField(kValueDistance, kPIEntryTangent)},
      {kCurveUpper, u"Кривая", rvagTableValueField(kValueDistance, kPICurveLength)},
      {kCurveUpper, u"Длина переходной кривой", rvagTableValueField(kValueDistance, kPIEntrySpiral)},
      {kStationUpper, u"НК", rvagTableValueField(kValueStation, kPICurveStart)},
      // A Latin K followed by a Cyrillic К, as the table has always been headed.
      {kStationUpper, u"K\u041a", rvagTableValueField(kValueStation, kPICurveEnd)},
      {nullptr, u"Прямая вставка", rvagTableValueField(kValueDistance, kPIInsertLength), true},
  };
  for (const ColumnSpec& column : columns) rvagTableAppendColumn(*style, column);
}
