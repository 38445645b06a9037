// The list of the drawing's objects of every kind.
#include "RvDbTableDataCommonEntitySummary.h"

#include "RvDbEntityDecorator.h"
#include "RvDbTableDataCommonEntityArea.h"
#include "RvDbTableDataCommonEntityLine.h"
#include "RvDbTableDataCommonEntityPoint.h"
#include "RvDbTableStyle.h"
#include "RvStValueTypes.h"
#include "RvTcListSupport.h"
#include "RvTcRegistration.h"

using namespace rvtclist;

RVST_DEFINE_MEMBERS(RvDbTableDataCommonEntitySummary,
                    rvtcClass(u"RvDbTableData", u"RVDBTABLEDATACOMMONENTITYSUMMARY",
                              u"Класс общей ведомости - Объекты чертежа", RvTc::kClassProxyFlags))

namespace rvtcobjectsummary {

// The value of a row of the kind list: its record made afresh from the object of the row.
template <class List>
int kindValue(const RvTcEntityList& summary, int row, const CString& name, COleVariant& value) {
  typename List::TableItem item;
  List::layout_FeatureGetValueMakeItem(summary, row, item);
  return List::layout_FeatureGetValueByItem(item, name, value, nullptr);
}

// The values of the kind list, declared nested: the summary's callbacks answer them.
template <class List>
void declareNested(RvStFeatureData& sub) {
  List::connectToTableStyleData(sub, true);
}

}  // namespace rvtcobjectsummary

using namespace rvtcobjectsummary;

RvDbTableDataCommonEntitySummary::RvDbTableDataCommonEntitySummary()
    : RvTcEntityList(u"Ведомость объектов чертежа", RvSt::kLocalizationAny) {}

RvDbTableDataCommonEntitySummary& RvDbTableDataCommonEntitySummary::operator=(
    const RvDbTableDataCommonEntitySummary& other) {
  if (this == &other) return *this;
  RvTcEntityList::operator=(other);
  return *this;
}

RvSt::DocumentType RvDbTableDataCommonEntitySummary::documentType() const {
  assertReadEnabled();
  return RvSt::Common_Table_EntitySummary;
}

int RvDbTableDataCommonEntitySummary::itemCount() const { return static_cast<int>(feature_table_data.size()); }

void RvDbTableDataCommonEntitySummary::connectToTableStyle(RvDbTableStyle* style) const {
  if (style != nullptr) connectToTableStyleData(style->featureData(), this);
}

bool RvDbTableDataCommonEntitySummary::startCreateTable(RvDbTableStyle* style) const {
  feature_table_data.clear();
  gatherRows(style, [this](int index, const CString&) {
    const RvDbEntityDecorator decorator(listedObject(index));
    TableItem item;
    item.rowNumber = index + 1;
    item.kindText = decorator.entityLocalizationTypeString();
    const RvSt::EntityLocalizatonType kind = decorator.entityLocalizationType();
    item.kind = kind == RvSt::kLocalizationPoint || kind == RvSt::kLocalizationLine || kind == RvSt::kLocalizationArea
                    ? static_cast<int>(kind)
                    : -1;
    feature_table_data.push_back(item);
  });
  return true;
}

void RvDbTableDataCommonEntitySummary::finishCreateTable(RvDbTableStyle*) const { feature_table_data.clear(); }

void RvDbTableDataCommonEntitySummary::makeDefaultTableStyle(RvDbTableStyle* style) {
  if (style == nullptr) return;
  const auto same = [](const ACHAR* header, int kind, const ACHAR* name) {
    const Column column{nullptr, nullptr, kind, name};
    return KindColumn{header, {column, column, column}};
  };
  fillKindStyle(*style,
                {same(u"№", RvSt::kValueInteger, kRowNumber), same(u"Локализация", RvSt::kValueString, kKindName),
                 same(u"Тип", RvSt::kValueString, kObjectType), same(u"Слой", RvSt::kValueString, kLayerName)});
}

void RvDbTableDataCommonEntitySummary::connectToTableStyleData(RvStFeatureData& featureData) {
  connectToTableStyleData(featureData, nullptr);
}

void RvDbTableDataCommonEntitySummary::connectToTableStyleData(RvStFeatureData& featureData,
                                                               const RvDbTableDataCommonEntitySummary* list) {
  const RvTcEntityList* rows = list;
  featureData.clearData();
  featureData.setFeatureGetValueFunc({&layout_FeatureGetValue, list});
  featureData.setFeatureGetDataObjectInfoFunc({&layout_FeatureGetDataObjectInfo, rows});
  featureData.setFeatureGetMultiTypeFeatureIndexFunc({&layout_FeatureGetMultiTypeFeatureIndex, list});
  void (*const kinds[])(RvStFeatureData&) = {&declareNested<RvDbTableDataCommonEntityPoint>,
                                             &declareNested<RvDbTableDataCommonEntityLine>,
                                             &declareNested<RvDbTableDataCommonEntityArea>};
  for (auto connectKind : kinds) {
    auto* sub = new RvStFeatureData();
    sub->setFeatureGetValueFunc({&layout_FeatureGetValue, list});
    sub->setFeatureGetDataObjectInfoFunc({&layout_FeatureGetDataObjectInfo, rows});
    appendValue(*sub, RvSt::kValueInteger, kRowNumber);
    appendValue(*sub, RvSt::kValueString, kKindName);
    appendValue(*sub, RvSt::kValueInteger, kHandle);
    appendValue(*sub, RvSt::kValueString, kDrawingName);
    connectKind(*sub);
    featureData.multiTypeAppend(sub);
  }
}

int RvDbTableDataCommonEntitySummary::layout_FeatureGetValue(const RvDbTableDataCommonEntitySummary* list,
                                                             const CString& name, COleVariant& value,
                                                             const RvStValue*) {
  if (list == nullptr) return 0;
  const int row = list->currentRow();
  if (row < 0 || row >= static_cast<int>(list->feature_table_data.size())) return 0;
  const TableItem& item = list->feature_table_data[static_cast<size_t>(row)];
  if (name == kRowNumber) return publishInteger(item.rowNumber, value);
  if (name == kKindName) return publishText(item.kindText, value);
  switch (item.kind) {
    case RvSt::kLocalizationPoint: return kindValue<RvDbTableDataCommonEntityPoint>(*list, row, name, value);
    case RvSt::kLocalizationLine: return kindValue<RvDbTableDataCommonEntityLine>(*list, row, name, value);
    case RvSt::kLocalizationArea: return kindValue<RvDbTableDataCommonEntityArea>(*list, row, name, value);
    default: return 0;
  }
}

int RvDbTableDataCommonEntitySummary::layout_FeatureGetMultiTypeFeatureIndex(
    const RvDbTableDataCommonEntitySummary* list, int& index) {
  index = list != nullptr ? list->currentRowKind(list->feature_table_data) : -1;
  return index >= 0 ? 1 : 0;
}
