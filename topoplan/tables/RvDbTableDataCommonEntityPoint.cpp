// The general list of point objects.
#include "RvDbTableDataCommonEntityPoint.h"

#include "RvDbEntityDecorator.h"
#include "RvDbTableStyle.h"
#include "RvStValueTypes.h"
#include "RvTcKinds.h"
#include "RvTcListSupport.h"
#include "RvTcRegistration.h"
#include "acutads.h"

using namespace rvtclist;

RVST_DEFINE_MEMBERS(RvDbTableDataCommonEntityPoint,
                    rvtcClass(u"RvDbTableData", u"RVDBTABLEDATACOMMONENTITYPOINT",
                              u"Класс общей ведомости - Точечные объекты", RvTc::kClassProxyFlags))

namespace rvtcpointlist {

using PointRow = RvDbTableDataCommonEntityPoint::TableItem;

#define RVTC_POINT_TEXT(field) [](const PointRow& r, COleVariant& v) { return publishText(r.field, v); }
#define RVTC_POINT_MEASURE(field) [](const PointRow& r, COleVariant& v) { return publishMeasure(r.field, v); }
#define RVTC_POINT_INTEGER(field) [](const PointRow& r, COleVariant& v) { return publishInteger(r.field, v); }

const Value<PointRow> kPointValues[] = {
    {RvSt::kValueInteger, kRowNumber, RVTC_POINT_INTEGER(rowNumber)},
    {RvSt::kValueString, kObjectType, RVTC_POINT_TEXT(typeText)},
    {RvSt::kValueString, kLayerName, RVTC_POINT_TEXT(layer)},
    {RvSt::kValueString, kColor, RVTC_POINT_TEXT(colorText)},
    {RvSt::kValueCoordinate, u"Координата - X", RVTC_POINT_MEASURE(x)},
    {RvSt::kValueCoordinate, u"Координата - Y", RVTC_POINT_MEASURE(y)},
    {RvSt::kValueElevation, u"Координата - Z", RVTC_POINT_MEASURE(z)},
    {RvSt::kValueString, u"Имя блока", RVTC_POINT_TEXT(blockName)},
    {RvSt::kValueInteger, kHandle, [](const PointRow& r, COleVariant& v) { return publishHandle(r.handle, v); }},
    {RvSt::kValueString, kDrawingName, RVTC_POINT_TEXT(drawingName)},
    {RvSt::kValueInteger, u"ГТ - Номер", RVTC_POINT_INTEGER(geoNumber)},
    {RvSt::kValueString, u"ГТ - Описание", RVTC_POINT_TEXT(geoDescription)},
    {RvSt::kValueElevation, u"ГТ - Отметка", RVTC_POINT_MEASURE(geoElevation)},
    {RvSt::kValueString, u"ГТ - Имя", RVTC_POINT_TEXT(geoName)},
    {RvSt::kValueString, u"ГТ - Код1", RVTC_POINT_TEXT(geoCode1)},
    {RvSt::kValueString, u"ГТ - Код2", RVTC_POINT_TEXT(geoCode2)},
    {RvSt::kValueString, u"ГТ - Код3", RVTC_POINT_TEXT(geoCode3)},
    {RvSt::kValueInteger, u"ОТ - Номер", RVTC_POINT_INTEGER(redNumber)},
    {RvSt::kValueString, u"ОТ - Имя поверхности", RVTC_POINT_TEXT(redSurfaceName)},
    {RvSt::kValueString, u"ОТ - Тип", RVTC_POINT_TEXT(redType)},
    {RvSt::kValueElevation, u"ОТ - Красная отметка", RVTC_POINT_MEASURE(redElevation)},
    {RvSt::kValueElevation, u"ОТ - Рабочая отметка", RVTC_POINT_MEASURE(redWorkingElevation)},
    {RvSt::kValueElevation, u"ОТ - Черная отметка", RVTC_POINT_MEASURE(redBlackElevation)},
    {RvSt::kValueString, u"ОТ - Описание", RVTC_POINT_TEXT(redDescription)},
};

}  // namespace rvtcpointlist

using namespace rvtcpointlist;

RvDbTableDataCommonEntityPoint::RvDbTableDataCommonEntityPoint()
    : RvTcEntityList(u"Ведомость точечных объектов", RvSt::kLocalizationPoint) {}

RvDbTableDataCommonEntityPoint& RvDbTableDataCommonEntityPoint::operator=(const RvDbTableDataCommonEntityPoint& other) {
  if (this == &other) return *this;
  RvTcEntityList::operator=(other);
  return *this;
}

RvSt::DocumentType RvDbTableDataCommonEntityPoint::documentType() const {
  assertReadEnabled();
  return RvSt::Common_Table_EntityPoint;
}

int RvDbTableDataCommonEntityPoint::itemCount() const { return static_cast<int>(feature_table_data.size()); }

void RvDbTableDataCommonEntityPoint::connectToTableStyle(RvDbTableStyle* style) const {
  if (style != nullptr) connectToTableStyleData(style->featureData(), false, this);
}

bool RvDbTableDataCommonEntityPoint::startCreateTable(RvDbTableStyle* style) const {
  gatherItems(style, feature_table_data, &layout_FeatureGetValueMakeItem);
  return true;
}

void RvDbTableDataCommonEntityPoint::finishCreateTable(RvDbTableStyle*) const { feature_table_data.clear(); }

void RvDbTableDataCommonEntityPoint::makeDefaultTableStyle(RvDbTableStyle* style) {
  if (style == nullptr) return;
  fillDefaultStyle(*style, {{nullptr, u"№", RvSt::kValueInteger, kRowNumber},
                            {u"Общие", u"Тип", RvSt::kValueString, kObjectType},
                            {u"Общие", u"Слой", RvSt::kValueString, kLayerName},
                            {u"Координаты", u"X", RvSt::kValueCoordinate, u"Координата - X"},
                            {u"Координаты", u"Y", RvSt::kValueCoordinate, u"Координата - Y"},
                            {u"Координаты", u"Z", RvSt::kValueElevation, u"Координата - Z"}});
}

void RvDbTableDataCommonEntityPoint::connectToTableStyleData(RvStFeatureData& featureData, bool nested) {
  connectToTableStyleData(featureData, nested, nullptr);
}

void RvDbTableDataCommonEntityPoint::connectToTableStyleData(RvStFeatureData& featureData, bool nested,
                                                             const RvDbTableDataCommonEntityPoint* list) {
  const RvTcEntityList* rows = list;
  declareValues(featureData, nested, {&layout_FeatureGetValue, list}, {&layout_FeatureGetDataObjectInfo, rows},
                kPointValues);
  attachStorage(featureData, RvTc::kStyleGeneralTableEntityPoint);
}

int RvDbTableDataCommonEntityPoint::layout_FeatureGetValue(const RvDbTableDataCommonEntityPoint* list,
                                                           const CString& name, COleVariant& value,
                                                           const RvStValue* format) {
  if (list == nullptr) return 0;
  return list->currentRowValue(list->feature_table_data, name, value, format, &layout_FeatureGetValueByItem);
}

int RvDbTableDataCommonEntityPoint::layout_FeatureGetValueMakeItem(const RvTcEntityList& list, int index,
                                                                   TableItem& item, const CString& drawingName) {
  RvDbEntityDecorator decorator(list.listedObject(index));
  fillSharedFields(decorator, index, drawingName, item);
  if (decorator.entity() != nullptr) {
    const AcGePoint3d position = translated(decorator.position());
    item.x = position.x;
    item.y = position.y;
    item.z = position.z;
  }
  item.blockName = decorator.blockName();
  decorator.getGeopointData(item.geoNumber, item.geoElevation, item.geoName, item.geoDescription, item.geoCode1,
                            item.geoCode2, item.geoCode3);
  decorator.tableDataFieldRedPointData(item.redNumber, item.redSurfaceName, item.redDescription, item.redElevation,
                                       item.redWorkingElevation, item.redBlackElevation, item.redType);
  return 1;
}

int RvDbTableDataCommonEntityPoint::layout_FeatureGetValueByItem(const TableItem& item, const CString& name,
                                                                 COleVariant& value, const RvStValue*) {
  return publishValue(item, name, value, kPointValues);
}

#undef RVTC_POINT_TEXT
#undef RVTC_POINT_MEASURE
#undef RVTC_POINT_INTEGER
