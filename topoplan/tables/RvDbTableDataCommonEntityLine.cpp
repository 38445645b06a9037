// The general list of line objects and the explication of buildings and structures.
#include "RvDbTableDataCommonEntityLine.h"

#include <climits>

#include "RvDbDataPropertySet.h"
#include "RvDbEntityDecorator.h"
#include "RvDbTableStyle.h"
#include "RvRsDataProperty.h"
#include "RvRsTableStyleColumn.h"
#include "RvStObjectDataManager.h"
#include "RvStValue.h"
#include "RvStValueTypes.h"
#include "RvTcKinds.h"
#include "RvTcListSupport.h"
#include "RvTcRegistration.h"
#include "acutads.h"
#include "dbapserv.h"
#include "dbobjptr.h"

using namespace rvtclist;

RVST_DEFINE_MEMBERS(RvDbTableDataCommonEntityLine,
                    rvtcClass(u"RvDbTableData", u"RVDBTABLEDATACOMMONENTITYLINE",
                              u"Класс общей ведомости - Линейные объекты", RvTc::kClassProxyFlags))

namespace rvtclinelist {

using LineRow = RvDbTableDataCommonEntityLine::TableItem;

#define RVTC_LINE_TEXT(field) [](const LineRow& r, COleVariant& v) { return publishText(r.field, v); }
#define RVTC_LINE_MEASURE(field) [](const LineRow& r, COleVariant& v) { return publishMeasure(r.field, v); }

// A count of an object that is not a curve (its vertex count is the smallest integer) has no value.
int publishCount(const LineRow& row, int count, COleVariant& value) {
  if (row.vertexCount == INT_MIN) return 0;
  return publishInteger(count, value);
}

const Value<LineRow> kLineValues[] = {
    {RvSt::kValueInteger, kRowNumber, [](const LineRow& r, COleVariant& v) { return publishInteger(r.rowNumber, v); }},
    {RvSt::kValueString, kObjectType, RVTC_LINE_TEXT(typeText)},
    {RvSt::kValueString, kLayerName, RVTC_LINE_TEXT(layer)},
    {RvSt::kValueString, kColor, RVTC_LINE_TEXT(colorText)},
    {RvSt::kValueDistance, u"Длина", RVTC_LINE_MEASURE(length)},
    {RvSt::kValueDistance, u"Длина 3D", RVTC_LINE_MEASURE(length3d)},
    {RvSt::kValueArea, u"Площадь", RVTC_LINE_MEASURE(area)},
    {RvSt::kValueInteger, u"Количество вершин",
     [](const LineRow& r, COleVariant& v) { return publishCount(r, r.vertexCount, v); }},
    {RvSt::kValueInteger, u"Количество сегментов",
     [](const LineRow& r, COleVariant& v) { return publishCount(r, r.segmentCount, v); }},
    {RvSt::kValueString, u"Замкнутость", RVTC_LINE_TEXT(closedText)},
    {RvSt::kValueCoordinate, u"Начало - X", RVTC_LINE_MEASURE(startX)},
    {RvSt::kValueCoordinate, u"Начало - Y", RVTC_LINE_MEASURE(startY)},
    {RvSt::kValueElevation, u"Начало - Z", RVTC_LINE_MEASURE(startZ)},
    {RvSt::kValueDirection, u"Начало - Направление", RVTC_LINE_MEASURE(startDirection)},
    {RvSt::kValueCoordinate, u"Конец - X", RVTC_LINE_MEASURE(endX)},
    {RvSt::kValueCoordinate, u"Конец - Y", RVTC_LINE_MEASURE(endY)},
    {RvSt::kValueElevation, u"Конец - Z", RVTC_LINE_MEASURE(endZ)},
    {RvSt::kValueDirection, u"Конец - Направление", RVTC_LINE_MEASURE(endDirection)},
    {RvSt::kValueInteger, kHandle, [](const LineRow& r, COleVariant& v) { return publishHandle(r.handle, v); }},
    {RvSt::kValueString, kDrawingName, RVTC_LINE_TEXT(drawingName)},
};

}  // namespace rvtclinelist

using namespace rvtclinelist;

RvDbTableDataCommonEntityLine::RvDbTableDataCommonEntityLine()
    : RvTcEntityList(u"Ведомость линейных объектов", RvSt::kLocalizationLine) {}

RvDbTableDataCommonEntityLine& RvDbTableDataCommonEntityLine::operator=(const RvDbTableDataCommonEntityLine& other) {
  if (this == &other) return *this;
  RvTcEntityList::operator=(other);
  return *this;
}

RvSt::DocumentType RvDbTableDataCommonEntityLine::documentType() const {
  assertReadEnabled();
  return RvSt::Common_Table_EntityLine;
}

int RvDbTableDataCommonEntityLine::itemCount() const { return static_cast<int>(feature_table_data.size()); }

void RvDbTableDataCommonEntityLine::connectToTableStyle(RvDbTableStyle* style) const {
  if (style != nullptr) connectToTableStyleData(style->featureData(), false, this);
}

bool RvDbTableDataCommonEntityLine::startCreateTable(RvDbTableStyle* style) const {
  gatherItems(style, feature_table_data, &layout_FeatureGetValueMakeItem);
  return true;
}

void RvDbTableDataCommonEntityLine::finishCreateTable(RvDbTableStyle*) const { feature_table_data.clear(); }

void RvDbTableDataCommonEntityLine::makeDefaultTableStyle(RvDbTableStyle* style) {
  if (style == nullptr) return;
  fillDefaultStyle(*style, {{nullptr, u"№", RvSt::kValueInteger, kRowNumber},
                            {u"Общие", u"Тип", RvSt::kValueString, kObjectType},
                            {u"Общие", u"Слой", RvSt::kValueString, kLayerName},
                            {u"Геометрия", u"Длина", RvSt::kValueDistance, u"Длина"},
                            {u"Геометрия", u"Длина 3D", RvSt::kValueDistance, u"Длина 3D"},
                            {u"Геометрия", u"Количество вершин", RvSt::kValueInteger, u"Количество вершин"},
                            {u"Геометрия", u"Количество сегментов", RvSt::kValueInteger, u"Количество сегментов"},
                            {u"Геометрия", u"Замкнутость", RvSt::kValueString, u"Замкнутость"},
                            {u"Начало", u"X", RvSt::kValueCoordinate, u"Начало - X"},
                            {u"Начало", u"Y", RvSt::kValueCoordinate, u"Начало - Y"},
                            {u"Начало", u"Z", RvSt::kValueElevation, u"Начало - Z"},
                            {u"Начало", u"Направление", RvSt::kValueDirection, u"Начало - Направление"},
                            {u"Конец", u"X", RvSt::kValueCoordinate, u"Конец - X"},
                            {u"Конец", u"Y", RvSt::kValueCoordinate, u"Конец - Y"},
                            {u"Конец", u"Z", RvSt::kValueElevation, u"Конец - Z"},
                            {u"Конец", u"Направление", RvSt::kValueDirection, u"Конец - Направление"}});
}

void RvDbTableDataCommonEntityLine::makeExplicataionBuildingTableStyle(RvDbTableStyle* style) {
  if (style == nullptr) return;
  style->makeDefault();
  style->setCanBeSorted(true);
  style->setCanBeShifted(false);
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  RvStObjectDataManager* manager = rvstObjectDataManager();
  if (db == nullptr || manager == nullptr) return;
  AcDbObjectIdArray sets;
  manager->getAllPropertySetArray(sets, db);
  for (const AcDbObjectId& id : sets) {
    AcDbObjectPointer<RvDbDataPropertySet> set(id, AcDb::kForRead);
    if (set.openStatus() != Acad::eOk || set->name() != kExplicationName) continue;
    for (int i = 0; i < set->count(); ++i) {
      const RvRsDataProperty* property = set->at(i);
      if (property == nullptr) continue;
      RvStValue* value = nullptr;
      property->getRvStValue(value);
      auto* column = new RvRsTableStyleColumn();
      column->setHeaderText(property->name());
      if (value != nullptr) column->setContentValue(value->formatString());
      delete value;
      style->append(column);
    }
    // Sorted by the first column only when there is one.
    if (style->count() > 0) {
      style->setSortData(true);
      style->setSortColumnIndex(0);
    }
    return;
  }
}

void RvDbTableDataCommonEntityLine::connectToTableStyleData(RvStFeatureData& featureData, bool nested) {
  connectToTableStyleData(featureData, nested, nullptr);
}

void RvDbTableDataCommonEntityLine::connectToTableStyleData(RvStFeatureData& featureData, bool nested,
                                                            const RvDbTableDataCommonEntityLine* list) {
  const RvTcEntityList* rows = list;
  declareValues(featureData, nested, {&layout_FeatureGetValue, list}, {&layout_FeatureGetDataObjectInfo, rows},
                kLineValues);
  attachStorage(featureData, RvTc::kStyleGeneralTableEntityLine);
}

int RvDbTableDataCommonEntityLine::layout_FeatureGetValue(const RvDbTableDataCommonEntityLine* list,
                                                          const CString& name, COleVariant& value,
                                                          const RvStValue* format) {
  if (list == nullptr) return 0;
  return list->currentRowValue(list->feature_table_data, name, value, format, &layout_FeatureGetValueByItem);
}

int RvDbTableDataCommonEntityLine::layout_FeatureGetValueMakeItem(const RvTcEntityList& list, int index,
                                                                  TableItem& item, const CString& drawingName) {
  RvDbEntityDecorator decorator(list.listedObject(index));
  fillSharedFields(decorator, index, drawingName, item);
  item.length = decorator.length();
  item.length3d = decorator.length3d();
  item.area = decorator.area();
  item.vertexCount = decorator.vertexCount();
  item.segmentCount = decorator.segmentCount();
  item.closedText = decorator.isClosedString();
  const AcGePoint3d start = translated(decorator.startPosition());
  item.startX = start.x;
  item.startY = start.y;
  item.startZ = start.z;
  item.startDirection = decorator.startDirection();
  const AcGePoint3d end = translated(decorator.endPosition());
  item.endX = end.x;
  item.endY = end.y;
  item.endZ = end.z;
  item.endDirection = decorator.endDirection();
  return 1;
}

int RvDbTableDataCommonEntityLine::layout_FeatureGetValueByItem(const TableItem& item, const CString& name,
                                                                COleVariant& value, const RvStValue*) {
  return publishValue(item, name, value, kLineValues);
}

#undef RVTC_LINE_TEXT
#undef RVTC_LINE_MEASURE
