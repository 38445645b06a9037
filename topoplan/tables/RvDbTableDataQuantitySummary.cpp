// The summary list of the materials attached to drawing objects.
#include "RvDbTableDataQuantitySummary.h"

#include "RvDbEntityDecorator.h"
#include "RvDbQuantityDataRegistry.h"
#include "RvDbQuantityStorage.h"
#include "RvDbTableStyle.h"
#include "RvStValueTypes.h"
#include "RvTcKinds.h"
#include "RvTcListSupport.h"
#include "RvTcRegistration.h"
#include "dbfiler.h"

using namespace rvtclist;

RVST_DEFINE_MEMBERS(RvDbTableDataQuantitySummary,
                    rvtcClass(u"RvDbTableData", u"RVDBTABLEDATAQUANTITYSUMMARY",
                              u"Класс общей ведомости - Объемы материалов суммарная", RvTc::kClassProxyFlags))

namespace rvtcquantitysummary {

using Item = RvDbTableDataQuantitySummary::TableItem;

const Value<Item> kQuantitySummaryValues[] = {
    {RvSt::kValueInteger, kRowNumber, [](const Item& r, COleVariant& v) { return publishInteger(r.number, v); }},
    {RvSt::kValueString, u"Категория", [](const Item& r, COleVariant& v) { return publishText(r.category, v); }},
    {RvSt::kValueString, u"Название", [](const Item& r, COleVariant& v) { return publishText(r.definitionName, v); }},
    {RvSt::kValueString, u"Описание",
     [](const Item& r, COleVariant& v) { return publishText(r.definitionDescription, v); }},
    {RvSt::kValueString, u"Тип присоединения",
     [](const Item& r, COleVariant& v) { return publishText(r.attachTypeText, v); }},
    {RvSt::kValueString, u"Единица измерения", [](const Item& r, COleVariant& v) { return publishText(r.unit, v); }},
    {RvSt::kValueString, u"Расход", [](const Item& r, COleVariant& v) { return publishText(r.consumptionText, v); }},
    {RvSt::kValueDouble, u"Объем", [](const Item& r, COleVariant& v) { return publishMeasure(r.volume, v); }},
    {RvSt::kValueString, u"Примечание", [](const Item& r, COleVariant& v) { return publishText(r.note, v); }},
    {RvSt::kValueInteger, u"Количество объектов",
     [](const Item& r, COleVariant& v) { return publishInteger(r.objectCount, v); }},
    {RvSt::kValueDistance, u"Суммарная длина",
     [](const Item& r, COleVariant& v) { return publishMeasure(r.totalLength, v); }},
    {RvSt::kValueDistance, u"Суммарная длина 3D",
     [](const Item& r, COleVariant& v) { return publishMeasure(r.totalLength3d, v); }},
    {RvSt::kValueArea, u"Суммарная площадь",
     [](const Item& r, COleVariant& v) { return publishMeasure(r.totalArea, v); }},
};

// A group's text takes the first non-empty text of its objects and shows that they differ from then on.
void quantityMergeText(CString& group, const CString& text) {
  if (group.IsEmpty()) {
    group = text;
  } else if (text != group) {
    group = RvDbTableDataQuantitySummary::kDifferentText;
  }
}

// A measure without value adds nothing; a sum nothing was added to stays without value.
void quantitySumAdd(double& sum, double value) {
  if (value == RvDbTableDataQuantitySummary::kNoValue) return;
  sum = sum == RvDbTableDataQuantitySummary::kNoValue ? value : sum + value;
}

}  // namespace rvtcquantitysummary

using namespace rvtcquantitysummary;

RvDbTableDataQuantitySummary::RvDbTableDataQuantitySummary()
    : RvTcQuantityRows(u"Суммарная ведомость объемов материалов") {}

RvDbTableDataQuantitySummary& RvDbTableDataQuantitySummary::operator=(const RvDbTableDataQuantitySummary& other) {
  if (this == &other) return *this;
  RvTcQuantityRows::operator=(other);
  mSplitByNote = other.mSplitByNote;
  mSplitByAttachType = other.mSplitByAttachType;
  return *this;
}

void RvDbTableDataQuantitySummary::setSplitSettings(int byNote, int byAttachType) {
  assertWriteEnabled();
  mSplitByNote = byNote != 0;
  mSplitByAttachType = byAttachType != 0;
}

void RvDbTableDataQuantitySummary::splitSettings(int& byNote, int& byAttachType) const {
  assertReadEnabled();
  byNote = mSplitByNote ? 1 : 0;
  byAttachType = mSplitByAttachType ? 1 : 0;
}

RvSt::DocumentType RvDbTableDataQuantitySummary::documentType() const {
  assertReadEnabled();
  return RvSt::QuantityTakeoff_Table_Summary;
}

int RvDbTableDataQuantitySummary::approximateItemCount() const { return materialTypes().length(); }

bool RvDbTableDataQuantitySummary::buildRows(std::vector<TableItem>& rows) const {
  int number = 1;
  // The groups of the definition being listed, appended when the next definition starts.
  std::vector<TableItem> groups;
  const RvRsQuantityDefinition* current = nullptr;
  const auto flush = [&]() {
    rows.insert(rows.end(), groups.begin(), groups.end());
    groups.clear();
  };
  const bool built = forEachAccepted([&](const Accepted& pair) {
    const RvRsQuantityDefinition& definition = *pair.definition;
    if (&definition != current) {
      flush();
      current = &definition;
    }
    const CString attachText = RvRsQuantityValue::quantityAttachTypeStringValue(pair.value->attachType());
    const CString note = pair.value->description();
    TableItem* group = nullptr;
    for (TableItem& candidate : groups) {
      if (mSplitByNote && candidate.note != note) continue;
      if (mSplitByAttachType && candidate.attachTypeText != attachText) continue;
      group = &candidate;
      break;
    }
    if (group == nullptr) {
      const RvDbQuantityDataRegistry* registry = definition.quantityRegistry();
      TableItem made;
      made.number = number++;
      made.category = registry != nullptr ? registry->categoryName(definition.categoryNumber()) : CString();
      made.definitionName = definition.name();
      made.definitionDescription = definition.description();
      made.unit = definition.unitString();
      groups.push_back(made);
      group = &groups.back();
    }
    quantityMergeText(group->consumptionText, definition.valueToDisplayString(pair.value->consumption()));
    quantityMergeText(group->attachTypeText, attachText);
    quantityMergeText(group->note, note);
    ++group->objectCount;
    const RvDbEntityDecorator decorator(pair.objectId);
    quantitySumAdd(group->totalLength, decorator.length());
    quantitySumAdd(group->totalLength3d, decorator.length3d());
    quantitySumAdd(group->totalArea, decorator.area());
    quantitySumAdd(group->volume, pair.quantity);
  });
  flush();
  return built;
}

void RvDbTableDataQuantitySummary::makeDefaultTableStyle(RvDbTableStyle* style) {
  if (style == nullptr) return;
  fillDefaultStyle(*style, {{nullptr, u"№", RvSt::kValueInteger, kRowNumber},
                            {nullptr, u"Категория", RvSt::kValueString, u"Категория"},
                            {nullptr, u"Название", RvSt::kValueString, u"Название"},
                            {nullptr, u"Описание", RvSt::kValueString, u"Описание"},
                            {nullptr, u"Тип присоединения", RvSt::kValueString, u"Тип присоединения"},
                            {nullptr, u"Единица измерения", RvSt::kValueString, u"Единица измерения"},
                            {nullptr, u"Расход", RvSt::kValueString, u"Расход"},
                            {nullptr, u"Объем", RvSt::kValueDouble, u"Объем"},
                            {nullptr, u"Примечание", RvSt::kValueString, u"Примечание"},
                            {nullptr, u"Количество объектов", RvSt::kValueInteger, u"Количество объектов"},
                            {nullptr, u"Суммарная длина", RvSt::kValueDistance, u"Суммарная длина"},
                            {nullptr, u"Суммарная длина 3D", RvSt::kValueDistance, u"Суммарная длина 3D"},
                            {nullptr, u"Суммарная площадь", RvSt::kValueArea, u"Суммарная площадь"}});
}

void RvDbTableDataQuantitySummary::connectToTableStyleData(RvStFeatureData& featureData, bool valuesOnly) {
  connectToTableStyleData(featureData, valuesOnly, nullptr);
}

void RvDbTableDataQuantitySummary::connectToTableStyleData(RvStFeatureData& featureData, bool valuesOnly,
                                                           const RvDbTableDataQuantitySummary* list) {
  declareValues(featureData, valuesOnly, {&layout_FeatureGetValue, list}, nullptr, kQuantitySummaryValues);
  attachStorage(featureData, RvTc::kStyleGeneralTableQTOSummary);
}

int RvDbTableDataQuantitySummary::layout_FeatureGetValueByItem(const TableItem& item, const CString& name,
                                                               COleVariant& value, const RvStValue*) {
  return publishValue(item, name, value, kQuantitySummaryValues);
}

Acad::ErrorStatus RvDbTableDataQuantitySummary::writeOwnFields(AcDbDwgFiler* filer) const {
  filer->writeBool(mSplitByNote);
  filer->writeBool(mSplitByAttachType);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbTableDataQuantitySummary::readOwnFields(AcDbDwgFiler* filer) {
  bool byNote = false;
  bool byAttachType = false;
  if (filer->readBool(&byNote) != Acad::eOk || filer->readBool(&byAttachType) != Acad::eOk) {
    const Acad::ErrorStatus es = filer->filerStatus();
    return es != Acad::eOk ? es : Acad::eDwgObjectImproperlyRead;
  }
  mSplitByNote = byNote;
  mSplitByAttachType = byAttachType;
  return Acad::eOk;
}
