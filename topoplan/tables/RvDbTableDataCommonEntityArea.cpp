// The general list of area objects.
#include "RvDbTableDataCommonEntityArea.h"

#include "RvDbEntityDecorator.h"
#include "RvDbTableStyle.h"
#include "RvStValueTypes.h"
#include "RvTcKinds.h"
#include "RvTcListSupport.h"
#include "RvTcRegistration.h"

using namespace rvtclist;

RVST_DEFINE_MEMBERS(RvDbTableDataCommonEntityArea,
                    rvtcClass(u"RvDbTableData", u"RVDBTABLEDATACOMMONENTITYAREA",
                              u"Класс общей ведомости - Площадные объекты", RvTc::kClassProxyFlags))

namespace rvtcarealist {

using AreaRow = RvDbTableDataCommonEntityArea::TableItem;

const Value<AreaRow> kAreaValues[] = {
    {RvSt::kValueInteger, kRowNumber, [](const AreaRow& r, COleVariant& v) { return publishInteger(r.rowNumber, v); }},
    {RvSt::kValueString, kObjectType, [](const AreaRow& r, COleVariant& v) { return publishText(r.typeText, v); }},
    {RvSt::kValueString, kLayerName, [](const AreaRow& r, COleVariant& v) { return publishText(r.layer, v); }},
    {RvSt::kValueString, kColor, [](const AreaRow& r, COleVariant& v) { return publishText(r.colorText, v); }},
    {RvSt::kValueDistance, u"Периметр",
     [](const AreaRow& r, COleVariant& v) { return publishMeasure(r.perimeter, v); }},
    {RvSt::kValueArea, u"Площадь", [](const AreaRow& r, COleVariant& v) { return publishMeasure(r.area, v); }},
    {RvSt::kValueString, u"Имя штриховки",
     [](const AreaRow& r, COleVariant& v) { return publishText(r.hatchName, v); }},
    {RvSt::kValueInteger, kHandle, [](const AreaRow& r, COleVariant& v) { return publishHandle(r.handle, v); }},
    {RvSt::kValueString, kDrawingName, [](const AreaRow& r, COleVariant& v) { return publishText(r.drawingName, v); }},
};

}  // namespace rvtcarealist

using namespace rvtcarealist;

RvDbTableDataCommonEntityArea::RvDbTableDataCommonEntityArea()
    : RvTcEntityList(u"Ведомость площадных объектов", RvSt::kLocalizationArea) {}

RvDbTableDataCommonEntityArea& RvDbTableDataCommonEntityArea::operator=(const RvDbTableDataCommonEntityArea& other) {
  if (this == &other) return *this;
  RvTcEntityList::operator=(other);
  return *this;
}

RvSt::DocumentType RvDbTableDataCommonEntityArea::documentType() const {
  assertReadEnabled();
  return RvSt::Common_Table_EntityArea;
}

int RvDbTableDataCommonEntityArea::itemCount() const { return static_cast<int>(feature_table_data.size()); }

void RvDbTableDataCommonEntityArea::connectToTableStyle(RvDbTableStyle* style) const {
  if (style != nullptr) connectToTableStyleData(style->featureData(), false, this);
}

bool RvDbTableDataCommonEntityArea::startCreateTable(RvDbTableStyle* style) const {
  gatherItems(style, feature_table_data, &layout_FeatureGetValueMakeItem);
  return true;
}

void RvDbTableDataCommonEntityArea::finishCreateTable(RvDbTableStyle*) const { feature_table_data.clear(); }

void RvDbTableDataCommonEntityArea::makeDefaultTableStyle(RvDbTableStyle* style) {
  if (style == nullptr) return;
  fillDefaultStyle(*style, {{nullptr, u"№", RvSt::kValueInteger, kRowNumber},
                            {u"Общие", u"Тип", RvSt::kValueString, kObjectType},
                            {u"Общие", u"Слой", RvSt::kValueString, kLayerName},
                            {u"Геометрия", u"Периметр", RvSt::kValueDistance, u"Периметр"},
                            {u"Геометрия", u"Площадь", RvSt::kValueArea, u"Площадь"},
                            {nullptr, u"Имя штриховки", RvSt::kValueString, u"Имя штриховки"}});
}

void RvDbTableDataCommonEntityArea::connectToTableStyleData(RvStFeatureData& featureData, bool nested) {
  connectToTableStyleData(featureData, nested, nullptr);
}

void RvDbTableDataCommonEntityArea::connectToTableStyleData(RvStFeatureData& featureData, bool nested,
                                                            const RvDbTableDataCommonEntityArea* list) {
  const RvTcEntityList* rows = list;
  declareValues(featureData, nested, {&layout_FeatureGetValue, list}, {&layout_FeatureGetDataObjectInfo, rows},
                kAreaValues);
  attachStorage(featureData, RvTc::kStyleGeneralTableEntityArea);
}

int RvDbTableDataCommonEntityArea::layout_FeatureGetValue(const RvDbTableDataCommonEntityArea* list,
                                                          const CString& name, COleVariant& value,
                                                          const RvStValue* format) {
  if (list == nullptr) return 0;
  return list->currentRowValue(list->feature_table_data, name, value, format, &layout_FeatureGetValueByItem);
}

int RvDbTableDataCommonEntityArea::layout_FeatureGetValueMakeItem(const RvTcEntityList& list, int index,
                                                                  TableItem& item, const CString& drawingName) {
  RvDbEntityDecorator decorator(list.listedObject(index));
  fillSharedFields(decorator, index, drawingName, item);
  item.perimeter = decorator.perimeter();
  item.area = decorator.area();
  item.hatchName = decorator.hatchName();
  return 1;
}

int RvDbTableDataCommonEntityArea::layout_FeatureGetValueByItem(const TableItem& item, const CString& name,
                                                                COleVariant& value, const RvStValue*) {
  return publishValue(item, name, value, kAreaValues);
}
