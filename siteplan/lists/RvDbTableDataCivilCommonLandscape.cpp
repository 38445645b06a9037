// The list of landscaping elements: trees, lawns and flower beds from the drawing's settings store.
#include "RvDbTableDataCivilCommonLandscape.h"

#include <cmath>

#include "RvBsSettingsDictionary.h"
#include "RvCvListSupport.h"
#include "RvCvRegistration.h"
#include "RvDbTableStyle.h"
#include "RvRsTableStyleColumn.h"
#include "RvStValueTypes.h"
#include "rvutNumbers.h"

using namespace rvcvlist;

RVST_DEFINE_MEMBERS(RvDbTableDataCivilCommonLandscape, rvcvClass(u"RvDbTableDataCivilCommonLandscape"))

namespace {

// Areas beyond this are no measure: the text stands for no area.
constexpr double kLargestLandscapeArea = 1e15;

// The keys of a lawn or a flower bed.
struct RvCvPlantingKeys {
  const ACHAR* number;
  const ACHAR* name;
  const ACHAR* area;
  const ACHAR* note;
};
constexpr RvCvPlantingKeys kLawnKeys = {u"NumberL_", u"NameL_", u"AreaL_", u"CntnsL_"};
constexpr RvCvPlantingKeys kFlowerBedKeys = {u"NumberFB_", u"NameFB_", u"AreaFB_", u"CntnsFB_"};

using LandscapeRow = RvDbTableDataCivilCommonLandscape::TableItem;

// A lawn or a flower bed: no age, its area (a number that may have a fraction) in place of a count.
LandscapeRow plantingRow(const RvBsSettingsDictionary& store, const RvCvPlantingKeys& keys, int index) {
  LandscapeRow row;
  readRowInteger(store, keys.number, index, row.position);
  row.name = readRowText(store, keys.name, index);
  double area = 0.0;
  if (rvutStringToDouble(readRowText(store, keys.area, index), area) && std::isfinite(area) &&
      std::fabs(area) <= kLargestLandscapeArea) {
    row.area = area;
  }
  row.note = readRowText(store, keys.note, index);
  row.age = RvDbTableDataCivilCommonLandscape::kNoAge;
  return row;
}

// The count column's text: the area of a lawn or a bed in its shortest form, else the number of trees.
CString landscapeCountText(const LandscapeRow& row) {
  if (row.area != RvCv::kNoValue) return rvutSignificantDoubleToStr(row.area);
  CString text;
  text.Format(u"%d", row.count);
  return text;
}

// The count column is a text: the area of a lawn or a bed keeps its fraction there.
const Value<LandscapeRow> kLandscapeValues[] = {
    {RvSt::kValueInteger, kRowNumber,
     [](const LandscapeRow& r, COleVariant& v) { return publishInteger(r.rowNumber, v); }},
    {RvSt::kValueInteger, kPosition,
     [](const LandscapeRow& r, COleVariant& v) { return publishInteger(r.position, v); }},
    {RvSt::kValueString, kName, [](const LandscapeRow& r, COleVariant& v) { return publishText(r.name, v); }},
    {RvSt::kValueInteger, kAge,
     [](const LandscapeRow& r, COleVariant& v) {
       return r.age == RvDbTableDataCivilCommonLandscape::kNoAge ? 0 : publishInteger(r.age, v);
     }},
    {RvSt::kValueString, kCount,
     [](const LandscapeRow& r, COleVariant& v) { return publishText(landscapeCountText(r), v); }},
    {RvSt::kValueString, kNote, [](const LandscapeRow& r, COleVariant& v) { return publishText(r.note, v); }},
};

}  // namespace

RvDbTableDataCivilCommonLandscape::RvDbTableDataCivilCommonLandscape()
    : RvCvCivilList(u"Ведомость элементов озеленения") {}

RvSt::DocumentType RvDbTableDataCivilCommonLandscape::documentType() const {
  assertReadEnabled();
  return RvSt::Civil_Common_Table_Landscape;
}

// The count column is a text field: a lawn's area keeps its fraction there.
void RvDbTableDataCivilCommonLandscape::makeDefaultTableStyle(RvDbTableStyle* style) {
  if (style == nullptr) return;
  fillDefaultStyle(*style, 15.0,
                   {{u"Поз.", RvSt::kValueInteger, kPosition, 10.0},
                    {u"Наименование породы или вида насаждения", RvSt::kValueString, kName, 85.0, RvSt::kJustifyLeft},
                    {u"Возраст, лет", RvSt::kValueInteger, kAge, 15.0, -1, RvSt::kUnknownEmptyCell},
                    {u"Кол.", RvSt::kValueString, kCount, 15.0},
                    {u"Примечание", RvSt::kValueString, kNote, 60.0, RvSt::kJustifyLeft}});
}

void RvDbTableDataCivilCommonLandscape::connectToTableStyle(RvDbTableStyle* style) const {
  if (style != nullptr) connectToTableStyleData(style->featureData(), this);
}

void RvDbTableDataCivilCommonLandscape::connectToTableStyleData(RvStFeatureData& featureData) {
  connectToTableStyleData(featureData, nullptr);
}

void RvDbTableDataCivilCommonLandscape::connectToTableStyleData(RvStFeatureData& featureData,
                                                                const RvDbTableDataCivilCommonLandscape* list) {
  connectValues(featureData, {&layout_FeatureGetValue, list}, kLandscapeValues, RvCv::kStyleCommonTableLandscape);
}

int RvDbTableDataCivilCommonLandscape::layout_FeatureGetValue(const RvDbTableDataCivilCommonLandscape* list,
                                                              const CString& name, COleVariant& value,
                                                              const RvStValue*) {
  if (list == nullptr) return 0;
  return publishRowValue(list->feature_table_data, list->currentItem(), name, value, kLandscapeValues);
}

void RvDbTableDataCivilCommonLandscape::makeFeatureDataArray() const {
  feature_table_data.clear();
  RvBsSettingsDictionary store;
  if (!selectRowsSection(store, u"Vedom_Ozel")) return;
  const int trees = readRowCount(store, u"Count_TB");
  const int lawns = readRowCount(store, u"Count_L");
  const int beds = readRowCount(store, u"Count_FB");
  for (int j = 0; j < trees; ++j) {
    TableItem row;
    readRowInteger(store, u"NumberTB_", j, row.position);
    row.name = readRowText(store, u"NameTB_", j);
    readRowInteger(store, u"OldTB_", j, row.age);
    readRowInteger(store, u"CountTB_", j, row.count);
    row.note = readRowText(store, u"CntnsTB_", j);
    feature_table_data.push_back(row);
  }
  for (int j = 0; j < lawns; ++j) feature_table_data.push_back(plantingRow(store, kLawnKeys, j));
  for (int j = 0; j < beds; ++j) feature_table_data.push_back(plantingRow(store, kFlowerBedKeys, j));
  orderAndNumber(feature_table_data);
}
