// The list of small architectural forms: rows from the drawing's settings store.
#include "RvDbTableDataCivilCommonArchitectural.h"

#include "RvBsSettingsDictionary.h"
#include "RvCvListSupport.h"
#include "RvCvRegistration.h"
#include "RvDbTableStyle.h"
#include "RvStValueTypes.h"

using namespace rvcvlist;

RVST_DEFINE_MEMBERS(RvDbTableDataCivilCommonArchitectural, rvcvClass(u"RvDbTableDataCivilCommonArchitectural"))

namespace {
using ArchitecturalRow = RvDbTableDataCivilCommonArchitectural::TableItem;
const Value<ArchitecturalRow> kArchitecturalValues[] = {
    {RvSt::kValueInteger, kRowNumber,
     [](const ArchitecturalRow& r, COleVariant& v) { return publishInteger(r.rowNumber, v); }},
    {RvSt::kValueInteger, kPosition,
     [](const ArchitecturalRow& r, COleVariant& v) { return publishInteger(r.position, v); }},
    {RvSt::kValueString, kMark, [](const ArchitecturalRow& r, COleVariant& v) { return publishText(r.mark, v); }},
    {RvSt::kValueString, kName, [](const ArchitecturalRow& r, COleVariant& v) { return publishText(r.name, v); }},
    {RvSt::kValueInteger, kCount, [](const ArchitecturalRow& r, COleVariant& v) { return publishInteger(r.count, v); }},
    {RvSt::kValueString, kNote, [](const ArchitecturalRow& r, COleVariant& v) { return publishText(r.note, v); }},
};
}  // namespace

RvDbTableDataCivilCommonArchitectural::RvDbTableDataCivilCommonArchitectural()
    : RvCvCivilList(u"Ведомость малых архитектурных форм") {}

RvSt::DocumentType RvDbTableDataCivilCommonArchitectural::documentType() const {
  assertReadEnabled();
  return RvSt::Civil_Common_Table_Architectural;
}

void RvDbTableDataCivilCommonArchitectural::makeDefaultTableStyle(RvDbTableStyle* style) {
  if (style == nullptr) return;
  fillDefaultStyle(*style, 15.0,
                   {{u"Поз.", RvSt::kValueInteger, kPosition, 10.0},
                    {u"Обозначение", RvSt::kValueString, kMark, 60.0},
                    {u"Наименование", RvSt::kValueString, kName, 60.0, RvSt::kJustifyLeft},
                    {u"Кол.", RvSt::kValueInteger, kCount, 10.0},
                    {u"Примечание", RvSt::kValueString, kNote, 45.0, RvSt::kJustifyLeft}});
}

void RvDbTableDataCivilCommonArchitectural::connectToTableStyle(RvDbTableStyle* style) const {
  if (style != nullptr) connectToTableStyleData(style->featureData(), this);
}

void RvDbTableDataCivilCommonArchitectural::connectToTableStyleData(RvStFeatureData& featureData) {
  connectToTableStyleData(featureData, nullptr);
}

void RvDbTableDataCivilCommonArchitectural::connectToTableStyleData(RvStFeatureData& featureData,
                                                                    const RvDbTableDataCivilCommonArchitectural* list) {
  connectValues(featureData, {&layout_FeatureGetValue, list}, kArchitecturalValues,
                RvCv::kStyleCommonTableArchitectural);
}

int RvDbTableDataCivilCommonArchitectural::layout_FeatureGetValue(const RvDbTableDataCivilCommonArchitectural* list,
                                                                  const CString& name, COleVariant& value,
                                                                  const RvStValue*) {
  if (list == nullptr) return 0;
  return publishRowValue(list->feature_table_data, list->currentItem(), name, value, kArchitecturalValues);
}

void RvDbTableDataCivilCommonArchitectural::makeFeatureDataArray() const {
  feature_table_data.clear();
  RvBsSettingsDictionary store;
  if (!selectRowsSection(store, u"Vedom_MAF")) return;
  const int count = readRowCount(store, u"Count_MAF");
  for (int i = 0; i < count; ++i) {
    TableItem row;
    readRowInteger(store, u"NumberMAF_", i, row.position);
    row.mark = readRowText(store, u"MarkMAF_", i);
    row.name = readRowText(store, u"NameMAF_", i);
    readRowInteger(store, u"CountMAF_", i, row.count);
    row.note = readRowText(store, u"CntnsMAF_", i);
    feature_table_data.push_back(row);
  }
  orderAndNumber(feature_table_data);
}
