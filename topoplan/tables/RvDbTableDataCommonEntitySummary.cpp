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

ACRX_DEFINE_MEMBERS(RvDbTableDataCommonEntitySummary)

void RvDbTableDataCommonEntitySummary::rxInit() { rxInit(nullptr); }

void RvDbTableDataCommonEntitySummary::rxInit(AppNameChangeFuncPtr appNameChange) {
  static const CString text = rvtcRegistrationText(u"Класс общей ведомости - Объекты чертежа");
  acrxInitClass(&gpDesc, u"RvDbTableDataCommonEntitySummary", u"RvDbTableData", RvTc::kClassDwgVersion,
                RvTc::kClassMaintenanceRelease, RvTc::kClassProxyFlags,
                +[]() -> AcRxObject* { return new RvDbTableDataCommonEntitySummary(); },
                u"RVDBTABLEDATACOMMONENTITYSUMMARY", text, appNameChange);
}

std::vector<RvDbTableDataCommonEntitySummary::TableItem> RvDbTableDataCommonEntitySummary::feature_table_data;

namespace rvtcobjectsummary {


// The value of a row of the kind list: its record made afresh from the object of the row.
template <class List>
int kindValue(int row, const CString& name, COleVariant& value) {
  typename List::TableItem item;
  List::layout_FeatureGetValueMakeItem(row, item);
  return List::layout_FeatureGetValueByItem(item, name, value, nullptr);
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
  if (style != nullptr) connectToTableStyleData(style->featureData());
}

bool RvDbTableDataCommonEntitySummary::startCreateTable(RvDbTableStyle* style) const {
  feature_table_data.clear();
  gatherRows(style, [](int index, const CString&) {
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
  fillKindStyle(*style, {same(u"№", RvSt::kValueInteger, kRowNumber), same(u"Локализация", RvSt::kValueString, kKindName),
                         same(u"Тип", RvSt::kValueString, kObjectType),
                         same(u"Слой", RvSt::kValueString, kLayerName)});
}

void RvDbTableDataCommonEntitySummary::connectToTableStyleData(RvStFeatureData& featureData) {
  featureData.clearData();
  featureData.setFeatureGetValueFunc(&layout_FeatureGetValue);
  featureData.setFeatureGetDataObjectInfoFunc(&layout_FeatureGetDataObjectInfo);
  featureData.setFeatureGetMultiTypeFeatureIndexFunc(&layout_FeatureGetMultiTypeFeatureIndex);
  void (*const kinds[])(RvStFeatureData&, bool) = {&RvDbTableDataCommonEntityPoint::connectToTableStyleData,
                                                   &RvDbTableDataCommonEntityLine::connectToTableStyleData,
                                                   &RvDbTableDataCommonEntityArea::connectToTableStyleData};
  for (auto connectKind : kinds) {
    auto* sub = new RvStFeatureData();
    sub->setFeatureGetValueFunc(&layout_FeatureGetValue);
    sub->setFeatureGetDataObjectInfoFunc(&layout_FeatureGetDataObjectInfo);
    appendValue(*sub, RvSt::kValueInteger, kRowNumber);
    appendValue(*sub, RvSt::kValueString, kKindName);
    appendValue(*sub, RvSt::kValueInteger, kHandle);
    appendValue(*sub, RvSt::kValueString, kDrawingName);
    connectKind(*sub, true);
    featureData.multiTypeAppend(sub);
  }
}

int RvDbTableDataCommonEntitySummary::layout_FeatureGetValue(const CString& name, COleVariant& value,
                                                             const RvStValue*) {
  const int row = currentRow();
  if (row < 0 || row >= static_cast<int>(feature_table_data.size())) return 0;
  const TableItem& item = feature_table_data[static_cast<size_t>(row)];
  if (name == kRowNumber) return publishInteger(item.rowNumber, value);
  if (name == kKindName) return publishText(item.kindText, value);
  switch (item.kind) {
    case RvSt::kLocalizationPoint: return kindValue<RvDbTableDataCommonEntityPoint>(row, name, value);
    case RvSt::kLocalizationLine: return kindValue<RvDbTableDataCommonEntityLine>(row, name, value);
    case RvSt::kLocalizationArea: return kindValue<RvDbTableDataCommonEntityArea>(row, name, value);
    default: return 0;
  }
}

int RvDbTableDataCommonEntitySummary::layout_FeatureGetMultiTypeFeatureIndex(int& index) {
  const int row = currentRow();
  index = row >= 0 && row < static_cast<int>(feature_table_data.size()) ? feature_table_data[static_cast<size_t>(row)].kind
                                                                         : -1;
  return index >= 0 ? 1 : 0;
}
