// The table of objects standing along an alignment.
#include "RvDbTableDataAlignmentAlongPoint.h"

#include <memory>
#include <utility>

#include "RvAgFiling.h"
#include "RvCmColor.h"
#include "RvDbAlignment.h"
#include "RvDbEntityDecorator.h"
#include "RvDbTableStyle.h"
#include "RvStValueStation.h"
#include "afxdisp.h"
#include "dbfiler.h"
#include "rvstValueFactory.h"

namespace rvagalongtable {
constexpr const ACHAR* kAlongTableName = u"Ведомость объектов вдоль трассы";
constexpr const ACHAR* kAlongCaption = u"Класс ведомости трассы - Объекты вдоль трассы";

constexpr const ACHAR* kAlongNumber = u"Номер строки";
constexpr const ACHAR* kAlongObjectType = u"Тип объекта";
constexpr const ACHAR* kAlongLayer = u"Имя слоя";
constexpr const ACHAR* kAlongColour = u"Цвет";
constexpr const ACHAR* kAlongStation = u"Пикет";
constexpr const ACHAR* kAlongOffset = u"Смещение";
constexpr const ACHAR* kAlongLeft = u"Расстояние влево";
constexpr const ACHAR* kAlongRight = u"Расстояние вправо";
constexpr const ACHAR* kAlongX = u"Координата - X";
constexpr const ACHAR* kAlongY = u"Координата - Y";
constexpr const ACHAR* kAlongZ = u"Координата - Z";
constexpr const ACHAR* kAlongBlock = u"Имя блока";
constexpr const ACHAR* kAlongGeoName = u"Геоточка - Имя";
constexpr const ACHAR* kAlongGeoDescription = u"Геоточка - Описание";
constexpr const ACHAR* kAlongCode1 = u"Геоточка - Код 1";
constexpr const ACHAR* kAlongCode2 = u"Геоточка - Код 2";
constexpr const ACHAR* kAlongCode3 = u"Геоточка - Код 3";

// Station output modes of the two station columns: the whole-station part and the plus part.
constexpr RvSt::OutputType kStationOutputWhole = RvSt::kOutputStationLeft;
constexpr RvSt::OutputType kStationOutputPlus = RvSt::kOutputStationRight;

// The text member of a record a text value name stands for; null for any other name.
const CString* alongTextOf(const RvDbTableDataAlignmentAlongPoint::TableItem& item, const CString& name) {
  if (name == kAlongObjectType) return &item.objectType;
  if (name == kAlongLayer) return &item.layer;
  if (name == kAlongColour) return &item.colour;
  if (name == kAlongBlock) return &item.blockName;
  if (name == kAlongGeoName) return &item.geopointName;
  if (name == kAlongGeoDescription) return &item.geopointDescription;
  if (name == kAlongCode1) return &item.code1;
  if (name == kAlongCode2) return &item.code2;
  if (name == kAlongCode3) return &item.code3;
  return nullptr;
}

// The plain double a value name stands for; null for any other name.
const double* alongNumberOf(const RvDbTableDataAlignmentAlongPoint::TableItem& item, const CString& name) {
  if (name == kAlongOffset) return &item.offset;
  if (name == kAlongX) return &item.x;
  if (name == kAlongY) return &item.y;
  if (name == kAlongZ) return &item.z;
  return nullptr;
}

// The station value's format text for one output mode.
CString stationField(RvStValueStation& station, RvSt::OutputType output) {
  station.setOutput(output);
  return station.formatString();
}
}  // namespace rvagalongtable

using namespace rvagalongtable;

RVST_DEFINE_MEMBERS(RvDbTableDataAlignmentAlongPoint,
                    rvagTableClass(u"RVDBTABLEDATAALIGNMENTALONGPOINT", kAlongCaption))

RvDbTableDataAlignmentAlongPoint::RvDbTableDataAlignmentAlongPoint() {
  setName(kAlongTableName);
  setSourceType(RvSt::kTableSourceObjects);
  AcArray<RvSt::EntityType> kinds;
  RvDbEntityDecorator::entityLocalizationGetTypeArray(RvSt::kLocalizationPoint, kinds);
  setSourceObjectTypeArray(kinds);
}

RvDbTableDataAlignmentAlongPoint::RvDbTableDataAlignmentAlongPoint(const RvDbTableDataAlignmentAlongPoint& other)
    : RvDbTableData(other) {
  copyAlongFields(other);
}

RvDbTableDataAlignmentAlongPoint& RvDbTableDataAlignmentAlongPoint::operator=(
    const RvDbTableDataAlignmentAlongPoint& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  RvDbTableData::operator=(other);
  copyAlongFields(other);
  return *this;
}

RvDbTableDataAlignmentAlongPoint::~RvDbTableDataAlignmentAlongPoint() = default;

void RvDbTableDataAlignmentAlongPoint::copyAlongFields(const RvDbTableDataAlignmentAlongPoint& other) {
  mLeftOffset = other.mLeftOffset;
  mRightOffset = other.mRightOffset;
  mAlignmentId = other.mAlignmentId;
}

AcDbObjectId RvDbTableDataAlignmentAlongPoint::alignmentId() const {
  assertReadEnabled();
  return rvagTableCheckedAlignmentId(mAlignmentId);
}

void RvDbTableDataAlignmentAlongPoint::setAlignmentId(const AcDbObjectId& id) {
  assertWriteEnabled();
  rvagTableChangeAlignmentId(*this, mAlignmentId, id);
}

void RvDbTableDataAlignmentAlongPoint::setLeftOffset(double offset) {
  assertWriteEnabled();
  rvagTableChangeValue(*this, mLeftOffset, offset);
}

void RvDbTableDataAlignmentAlongPoint::setRightOffset(double offset) {
  assertWriteEnabled();
  rvagTableChangeValue(*this, mRightOffset, offset);
}

RvSt::DocumentType RvDbTableDataAlignmentAlongPoint::documentType() const { return RvSt::Alignment_Table_AlongPoint; }

AcDbObjectId RvDbTableDataAlignmentAlongPoint::baseCurveObjectId() const {
  assertReadEnabled();
  return mAlignmentId;
}

bool RvDbTableDataAlignmentAlongPoint::setBaseCurveObjectId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mAlignmentId = id;
  return true;
}

bool RvDbTableDataAlignmentAlongPoint::isDataUsingRange() const { return true; }

double RvDbTableDataAlignmentAlongPoint::rangeEndValue() const {
  return rvagTableRangeEnd(*this, RvDbTableData::rangeEndValue(), mAlignmentId);
}

int RvDbTableDataAlignmentAlongPoint::itemCount() const { return feature_table_data.length(); }

Acad::ErrorStatus RvDbTableDataAlignmentAlongPoint::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = rvagTableWriteFrame(filer, RvDbTableData::dwgOutFields(filer));
  if (es != Acad::eOk) return es;
  filer->writeDouble(mLeftOffset);
  filer->writeDouble(mRightOffset);
  filer->writeSoftPointerId(AcDbSoftPointerId(mAlignmentId));
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbTableDataAlignmentAlongPoint::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  bool current = false;
  const Acad::ErrorStatus es = rvagTableReadFrame(filer, RvDbTableData::dwgInFields(filer), current);
  if (es != Acad::eOk || !current) return es;
  double left = mLeftOffset;
  double right = mRightOffset;
  AcDbObjectId alignment = mAlignmentId;
  RVAG_FILING_TRY(rvagfile::checked(filer, filer->readMeasure(&left)));
  RVAG_FILING_TRY(rvagfile::checked(filer, filer->readMeasure(&right)));
  RVAG_FILING_TRY(rvagfile::readSoftId(filer, alignment, RvDbAlignment::desc()));
  mLeftOffset = left;
  mRightOffset = right;
  mAlignmentId = alignment;
  return filer->filerStatus();
}

bool RvDbTableDataAlignmentAlongPoint::layout_FeatureGetValueMakeItem(int index, TableItem& item) const {
  const RvDbAlignment* alignment = feature_current_alignment.get();
  return alignment != nullptr && makeItemAlong(*alignment, index, item);
}

bool RvDbTableDataAlignmentAlongPoint::makeItemAlong(const RvDbAlignment& alignment, int index, TableItem& item) const {
  const AcDbObjectIdArray& ids = featureEntityIdArray();
  if (index < 0 || index >= ids.length()) return false;
  RvDbEntityDecorator entity(ids[index]);
  if (entity.entity() == nullptr) return false;
  const AcGePoint3d position = entity.position();
  double station = RvAgTable::kNoValue;
  double offset = RvAgTable::kNoValue;
  alignment.plan().stationOffset(AcGePoint2d(position.x, position.y), station, offset);
  if (station == RvAgTable::kNoValue || !isInsideRange(station)) return false;
  if (offset < 0.0) {
    if (-offset > mLeftOffset) return false;
    item.leftDistance = -offset;
  } else {
    if (offset > mRightOffset) return false;
    item.rightDistance = offset;
  }
  item.station = station;
  item.offset = offset;
  item.objectType = entity.entityTypeString();
  item.layer = entity.layerName();
  RvCmColor colour = entity.color();
  item.colour = colour.colorNameForDisplay();
  const AcGePoint2d translated = RvStFeatureData::coordinateTranslate(AcGePoint2d(position.x, position.y));
  item.x = translated.x;
  item.y = translated.y;
  item.z = position.z;
  item.blockName = entity.blockName();
  int number = 0;
  double elevation = 0.0;
  entity.getGeopointData(number, elevation, item.geopointName, item.geopointDescription, item.code1, item.code2,
                         item.code3);
  return true;
}

bool RvDbTableDataAlignmentAlongPoint::startCreateTable(RvDbTableStyle* style) const {
  finishCreateTable(style);
  updateFeatureEntityIdArrayBeforeStartCreate();
  if (!feature_current_alignment.reset(rvagTableOpenAlignment(mAlignmentId, true))) return false;
  // The rows are translated with this table's coordinate reference, not the last build's.
  rvagTableUseCoordinateReference(style);
  AcDbObjectIdArray listed;
  const AcDbObjectIdArray& ids = featureEntityIdArray();
  for (int i = 0; i < ids.length(); ++i) {
    TableItem item;
    if (!layout_FeatureGetValueMakeItem(i, item)) continue;
    feature_table_data.append(item);
    listed.append(ids[i]);
  }
  // A plain exchange sort: every later record with a smaller station changes place with the current one.
  const int count = feature_table_data.length();
  for (int i = 0; i < count; ++i) {
    for (int j = i + 1; j < count; ++j) {
      if (!(feature_table_data[j].station < feature_table_data[i].station)) continue;
      std::swap(feature_table_data[i], feature_table_data[j]);
      std::swap(listed[i], listed[j]);
    }
  }
  for (int i = 0; i < count; ++i) feature_table_data[i].number = i + 1;
  featureEntityIdArray() = listed;
  return true;
}

void RvDbTableDataAlignmentAlongPoint::finishCreateTable(RvDbTableStyle*) const {
  feature_current_alignment.close();
  feature_table_data.removeAll();
}

int RvDbTableDataAlignmentAlongPoint::approximateItemCount() const {
  updateFeatureEntityIdArrayBeforeStartCreate();
  // Counted with an alignment of its own: a build in progress keeps its alignment.
  RvAgTableOpenAlignment alignment;
  if (!alignment.reset(rvagTableOpenAlignment(mAlignmentId, false))) return 0;
  int count = 0;
  const int total = featureEntityIdArray().length();
  for (int i = 0; i < total; ++i) {
    TableItem item;
    if (makeItemAlong(*alignment.get(), i, item)) ++count;
  }
  return count;
}

void RvDbTableDataAlignmentAlongPoint::connectToTableStyle(RvDbTableStyle* style) const {
  if (style != nullptr) connectToTableStyleData(style->featureData(), this);
}

void RvDbTableDataAlignmentAlongPoint::connectToTableStyleData(RvStFeatureData& data) {
  connectToTableStyleData(data, nullptr);
}

void RvDbTableDataAlignmentAlongPoint::connectToTableStyleData(RvStFeatureData& data,
                                                               const RvDbTableDataAlignmentAlongPoint* table) {
  using namespace RvAgTable;
  rvagTableConnectValues(data, {&RvDbTableDataAlignmentAlongPoint::layout_FeatureGetValue, table},
                         {{kValueInteger, kAlongNumber},
                          {kValueText, kAlongObjectType},
                          {kValueText, kAlongLayer},
                          {kValueText, kAlongColour},
                          {kValueStation, kAlongStation},
                          {kValueDistance, kAlongOffset},
                          {kValueDistance, kAlongLeft},
                          {kValueDistance, kAlongRight},
                          {kValueCoordinate, kAlongX},
                          {kValueCoordinate, kAlongY},
                          {kValueElevation, kAlongZ},
                          {kValueText, kAlongBlock},
                          {kValueText, kAlongGeoName},
                          {kValueText, kAlongGeoDescription},
                          {kValueText, kAlongCode1},
                          {kValueText, kAlongCode2},
                          {kValueText, kAlongCode3}},
                         RvAg::kStyleTableAlongPoint);
  data.setFeatureGetDataObjectInfoFunc({&RvDbTableDataAlignmentAlongPoint::layout_FeatureGetDataObjectInfo, table});
}

int RvDbTableDataAlignmentAlongPoint::layout_FeatureGetValue(const RvDbTableDataAlignmentAlongPoint* table,
                                                             const CString& name, COleVariant& value,
                                                             const RvStValue* format) {
  if (table == nullptr) return 0;
  const int item = table->currentItem();
  const AcArray<TableItem>& rows = table->feature_table_data;
  if (item < 0 || item >= rows.length()) return 0;
  const TableItem row = rows[item];
  return layout_FeatureGetValueByItem(row, table->feature_current_alignment.get(), name, value, format);
}

int RvDbTableDataAlignmentAlongPoint::layout_FeatureGetValueByItem(const TableItem& item, const CString& name,
                                                                   COleVariant& value, const RvStValue* format) {
  return layout_FeatureGetValueByItem(item, nullptr, name, value, format);
}

int RvDbTableDataAlignmentAlongPoint::layout_FeatureGetValueByItem(const TableItem& item, RvDbAlignment* alignment,
                                                                   const CString& name, COleVariant& value,
                                                                   const RvStValue* format) {
  if (name == kAlongNumber) return rvagTablePublishInteger(item.number, value);
  if (const CString* text = alongTextOf(item, name)) return rvagTablePublishText(*text, value);
  if (const double* number = alongNumberOf(item, name)) return rvagTablePublishDouble(*number, value);
  if (name == kAlongStation) return rvagTablePublishStation(item.station, alignment, format, value);
  const bool hasOffset = item.offset != RvAgTable::kNoValue;
  if (name == kAlongLeft) return hasOffset && item.offset < 0.0 ? rvagTablePublishDouble(-item.offset, value) : 0;
  if (name == kAlongRight) return hasOffset && item.offset >= 0.0 ? rvagTablePublishDouble(item.offset, value) : 0;
  // Any other name is answered as found, with the value left unset.
  return 1;
}

int RvDbTableDataAlignmentAlongPoint::layout_FeatureGetDataObjectInfo(const RvDbTableDataAlignmentAlongPoint* table,
                                                                      AcDbObjectId& object) {
  object = table != nullptr ? table->currentObjectId() : AcDbObjectId::kNull;
  return 1;
}

void RvDbTableDataAlignmentAlongPoint::makeDefaultTableStyle(RvDbTableStyle* style) {
  if (style == nullptr) return;
  using namespace RvAgTable;
  style->makeDefault();
  style->setCanBeSorted(true);
  style->setCanBeShifted(false);
  std::unique_ptr<RvStValue> value(rvstDefaultValue(kValueStation, kAlongStation));
  CString whole;
  CString plus;
  if (RvStValueStation* station = value ? value->asStation() : nullptr) {
    whole = stationField(*station, kStationOutputWhole);
    plus = stationField(*station, kStationOutputPlus);
  }
  const ColumnSpec columns[] = {
      {nullptr, u"№", rvagTableValueField(kValueInteger, kAlongNumber)},
      {u"Общие", u"тип", rvagTableValueField(kValueText, kAlongObjectType)},
      {u"Общие", u"слой", rvagTableValueField(kValueText, kAlongLayer)},
      {u"Пикетаж", u"пикет", whole},
      {u"Пикетаж", u"плюс", plus},
      {u"Расстояние", u"вправо", rvagTableValueField(kValueDistance, kAlongRight)},
      {u"Расстояние", u"влево", rvagTableValueField(kValueDistance, kAlongLeft)},
      {u"Координаты", u"X", rvagTableValueField(kValueCoordinate, kAlongX)},
      {u"Координаты", u"Y", rvagTableValueField(kValueCoordinate, kAlongY)},
      {u"Координаты", u"Z", rvagTableValueField(kValueElevation, kAlongZ)},
  };
  for (const ColumnSpec& column : columns) rvagTableAppendColumn(*style, column);
}
