// The detailed list of the materials attached to drawing objects.
#include "RvDbTableDataQuantityDetailed.h"

#include "RvDbEntityDecorator.h"
#include "RvDbQuantityDataRegistry.h"
#include "RvDbQuantityStorage.h"
#include "RvDbTableStyle.h"
#include "RvStValueTypes.h"
#include "RvTcKinds.h"
#include "RvTcListSupport.h"
#include "RvTcRegistration.h"

using namespace rvtclist;

RVST_DEFINE_MEMBERS(RvDbTableDataQuantityDetailed,
                    rvtcClass(u"RvDbTableData", u"RVDBTABLEDATAQUANTITYDETAILED",
                              u"Класс общей ведомости - Объемы материалов детальная", RvTc::kClassProxyFlags))

namespace rvtcquantitydetailed {

using Item = RvDbTableDataQuantityDetailed::TableItem;

const Value<Item> kQuantityDetailedValues[] = {
    {RvSt::kValueInteger, kRowNumber, [](const Item& r, COleVariant& v) { return publishInteger(r.number, v); }},
    {RvSt::kValueString, u"Категория", [](const Item& r, COleVariant& v) { return publishText(r.category, v); }},
    {RvSt::kValueString, u"Название", [](const Item& r, COleVariant& v) { return publishText(r.definitionName, v); }},
    {RvSt::kValueString, u"Описание",
     [](const Item& r, COleVariant& v) { return publishText(r.definitionDescription, v); }},
    {RvSt::kValueString, u"Тип присоединения",
     [](const Item& r, COleVariant& v) { return publishText(r.attachTypeText, v); }},
    {RvSt::kValueString, u"Единица измерения", [](const Item& r, COleVariant& v) { return publishText(r.unit, v); }},
    {RvSt::kValueDouble, u"Расход", [](const Item& r, COleVariant& v) { return publishMeasure(r.consumption, v); }},
    {RvSt::kValueDouble, u"Объем", [](const Item& r, COleVariant& v) { return publishMeasure(r.volume, v); }},
    {RvSt::kValueString, u"Примечание", [](const Item& r, COleVariant& v) { return publishText(r.note, v); }},
    {RvSt::kValueDistance, u"Длина", [](const Item& r, COleVariant& v) { return publishMeasure(r.length, v); }},
    {RvSt::kValueDistance, u"Длина 3D", [](const Item& r, COleVariant& v) { return publishMeasure(r.length3d, v); }},
    {RvSt::kValueArea, u"Площадь", [](const Item& r, COleVariant& v) { return publishMeasure(r.area, v); }},
};

}  // namespace rvtcquantitydetailed

using namespace rvtcquantitydetailed;

RvDbTableDataQuantityDetailed::RvDbTableDataQuantityDetailed()
    : RvTcQuantityRows(u"Детальная ведомость объемов материалов") {}

RvDbTableDataQuantityDetailed& RvDbTableDataQuantityDetailed::operator=(const RvDbTableDataQuantityDetailed& other) {
  if (this == &other) return *this;
  RvTcQuantityRows::operator=(other);
  return *this;
}

RvSt::DocumentType RvDbTableDataQuantityDetailed::documentType() const {
  assertReadEnabled();
  return RvSt::QuantityTakeoff_Table_Detailed;
}

int RvDbTableDataQuantityDetailed::approximateItemCount() const {
  return RvTcEntityList::approximateItemCount() * materialTypes().length();
}

bool RvDbTableDataQuantityDetailed::buildRows(std::vector<TableItem>& rows) const {
  int number = 1;
  return forEachAccepted([&](const Accepted& pair) {
    const RvRsQuantityDefinition& definition = *pair.definition;
    const RvDbQuantityDataRegistry* registry = definition.quantityRegistry();
    TableItem item;
    item.number = number++;
    item.category = registry != nullptr ? registry->categoryName(definition.categoryNumber()) : CString();
    item.definitionName = definition.name();
    item.definitionDescription = definition.description();
    item.unit = definition.unitString();
    item.attachTypeText = RvRsQuantityValue::quantityAttachTypeStringValue(pair.value->attachType());
    item.consumption = pair.value->consumption();
    item.volume = pair.quantity;
    item.note = pair.value->description();
    const RvDbEntityDecorator decorator(pair.objectId);
    item.length = decorator.length();
    item.length3d = decorator.length3d();
    item.area = decorator.area();
    item.objectId = pair.objectId;
    rows.push_back(item);
  });
}

void RvDbTableDataQuantityDetailed::makeDefaultTableStyle(RvDbTableStyle* style) {
  if (style == nullptr) return;
  fillDefaultStyle(*style, {{nullptr, u"№", RvSt::kValueInteger, kRowNumber},
                            {nullptr, u"Категория", RvSt::kValueString, u"Категория"},
                            {nullptr, u"Название", RvSt::kValueString, u"Название"},
                            {nullptr, u"Описание", RvSt::kValueString, u"Описание"},
                            {nullptr, u"Тип присоединения", RvSt::kValueString, u"Тип присоединения"},
                            {nullptr, u"Единица измерения", RvSt::kValueString, u"Единица измерения"},
                            {nullptr, u"Расход", RvSt::kValueDouble, u"Расход"},
                            {nullptr, u"Объем", RvSt::kValueDouble, u"Объем"},
                            {nullptr, u"Примечание", RvSt::kValueString, u"Примечание"},
                            {nullptr, u"Длина", RvSt::kValueDistance, u"Длина"},
                            {nullptr, u"Длина 3D", RvSt::kValueDistance, u"Длина 3D"},
                            {nullptr, u"Площадь", RvSt::kValueArea, u"Площадь"}});
}

void RvDbTableDataQuantityDetailed::connectToTableStyleData(RvStFeatureData& featureData, bool valuesOnly) {
  connectToTableStyleData(featureData, valuesOnly, nullptr);
}

void RvDbTableDataQuantityDetailed::connectToTableStyleData(RvStFeatureData& featureData, bool valuesOnly,
                                                            const RvDbTableDataQuantityDetailed* list) {
  declareValues(featureData, valuesOnly, {&layout_FeatureGetValue, list}, {&layout_FeatureGetDataObjectInfo, list},
                kQuantityDetailedValues);
  attachStorage(featureData, RvTc::kStyleGeneralTableQTODetailed);
}

int RvDbTableDataQuantityDetailed::layout_FeatureGetValueByItem(const TableItem& item, const CString& name,
                                                                COleVariant& value, const RvStValue*) {
  return publishValue(item, name, value, kQuantityDetailedValues);
}

int RvDbTableDataQuantityDetailed::layout_FeatureGetDataObjectInfo(const RvDbTableDataQuantityDetailed* list,
                                                                   AcDbObjectId& id) {
  const int row = list != nullptr ? list->currentItem() : -1;
  id = row >= 0 && row < static_cast<int>(list->feature_table_data.size())
           ? list->feature_table_data[static_cast<size_t>(row)].objectId
           : AcDbObjectId::kNull;
  return 1;
}
