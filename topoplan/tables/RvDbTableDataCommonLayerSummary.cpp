// The summary by layers.
#include "RvDbTableDataCommonLayerSummary.h"

#include <algorithm>

#include "RvDbEntityDecorator.h"
#include "RvDbTableStyle.h"
#include "RvStValueTypes.h"
#include "RvTcKinds.h"
#include "RvTcListSupport.h"
#include "RvTcRegistration.h"

using namespace rvtclist;

RVST_DEFINE_MEMBERS(RvDbTableDataCommonLayerSummary,
                    rvtcClass(u"RvDbTableData", u"RVDBTABLEDATACOMMONLAYERSUMMARY",
                              u"Класс общей ведомости - Суммарная по слоям", RvTc::kClassProxyFlags))

namespace rvtclayersummary {

using SummaryRow = RvDbTableDataCommonLayerSummary::TableItem;

constexpr const ACHAR* kLayerCount = u"Количество";
constexpr const ACHAR* kTotalLength = u"Суммарная длина";
constexpr const ACHAR* kTotalLength3d = u"Суммарная длина 3D";
constexpr const ACHAR* kTotalArea = u"Суммарная площадь";
constexpr const ACHAR* kTotalPerimeter = u"Суммарный периметр";

// What one layer holds, in the order its objects came.
struct LayerTotals {
  CString name;
  int counts[3] = {0, 0, 0};
  double length = 0.0;
  double length3d = 0.0;
  double area = 0.0;
  double perimeter = 0.0;
};

// A measure without value adds nothing.
void addMeasure(double& sum, double measure) {
  if (measure != RvDbEntityDecorator::kNoValue) sum += measure;
}

// One pass over the listed objects: the layers in the order met, each with its counts and sums.
std::vector<LayerTotals> layerTotals(const AcDbObjectIdArray& ids, bool withSums) {
  std::vector<LayerTotals> layers;
  for (int i = 0; i < ids.length(); ++i) {
    const RvDbEntityDecorator decorator(ids[i]);
    const CString layer = decorator.layerName();
    auto found = std::find_if(layers.begin(), layers.end(), [&](const LayerTotals& t) { return t.name == layer; });
    if (found == layers.end()) {
      layers.push_back(LayerTotals{layer});
      found = layers.end() - 1;
    }
    switch (decorator.entityLocalizationType()) {
      case RvSt::kLocalizationPoint: ++found->counts[0]; break;
      case RvSt::kLocalizationLine:
        ++found->counts[1];
        if (withSums) {
          addMeasure(found->length, decorator.length());
          addMeasure(found->length3d, decorator.length3d());
        }
        break;
      case RvSt::kLocalizationArea:
        ++found->counts[2];
        if (withSums) {
          addMeasure(found->area, decorator.area());
          addMeasure(found->perimeter, decorator.perimeter());
        }
        break;
      default: break;
    }
  }
  return layers;
}

// A sum field answers only on a row of its kind.
int publishSum(const SummaryRow& row, int kind, double sum, COleVariant& value) {
  if (row.kind != kind) return 0;
  return publishMeasure(sum, value);
}

const Value<SummaryRow> kSummaryValues[] = {
    {RvSt::kValueInteger, kRowNumber,
     [](const SummaryRow& r, COleVariant& v) { return publishInteger(r.rowNumber, v); }},
    {RvSt::kValueString, kLayerName, [](const SummaryRow& r, COleVariant& v) { return publishText(r.layer, v); }},
    {RvSt::kValueString, kKindName, [](const SummaryRow& r, COleVariant& v) { return publishText(r.kindText, v); }},
    {RvSt::kValueInteger, kLayerCount, [](const SummaryRow& r, COleVariant& v) { return publishInteger(r.count, v); }},
    {RvSt::kValueDistance, kTotalLength,
     [](const SummaryRow& r, COleVariant& v) { return publishSum(r, 1, r.totalLength, v); }},
    {RvSt::kValueDistance, kTotalLength3d,
     [](const SummaryRow& r, COleVariant& v) { return publishSum(r, 1, r.totalLength3d, v); }},
    {RvSt::kValueArea, kTotalArea,
     [](const SummaryRow& r, COleVariant& v) { return publishSum(r, 2, r.totalArea, v); }},
    {RvSt::kValueDistance, kTotalPerimeter,
     [](const SummaryRow& r, COleVariant& v) { return publishSum(r, 2, r.totalPerimeter, v); }},
};

}  // namespace rvtclayersummary

using namespace rvtclayersummary;

RvDbTableDataCommonLayerSummary::RvDbTableDataCommonLayerSummary()
    : RvTcEntityList(u"Суммарная ведомость по слоям", RvSt::kLocalizationAny) {}

RvDbTableDataCommonLayerSummary& RvDbTableDataCommonLayerSummary::operator=(
    const RvDbTableDataCommonLayerSummary& other) {
  if (this == &other) return *this;
  RvTcEntityList::operator=(other);
  return *this;
}

RvSt::DocumentType RvDbTableDataCommonLayerSummary::documentType() const {
  assertReadEnabled();
  return RvSt::Common_Table_LayerSummary;
}

int RvDbTableDataCommonLayerSummary::approximateItemCount() const {
  RvTcEntityList::approximateItemCount();
  int rows = 0;
  for (const LayerTotals& layer : layerTotals(featureEntityIdArray(), false)) {
    for (int count : layer.counts) rows += count > 0 ? 1 : 0;
  }
  return rows;
}

int RvDbTableDataCommonLayerSummary::itemCount() const { return static_cast<int>(feature_table_data.size()); }

void RvDbTableDataCommonLayerSummary::connectToTableStyle(RvDbTableStyle* style) const {
  if (style != nullptr) connectToTableStyleData(style->featureData(), this);
}

bool RvDbTableDataCommonLayerSummary::startCreateTable(RvDbTableStyle* style) const {
  feature_table_data.clear();
  gatherRows(style, [](int, const CString&) {});
  for (const LayerTotals& layer : layerTotals(featureEntityIdArray(), true)) {
    for (int kind = 0; kind < 3; ++kind) {
      if (layer.counts[kind] <= 0) continue;
      TableItem row;
      row.rowNumber = static_cast<int>(feature_table_data.size()) + 1;
      row.kind = kind;
      row.kindText = RvDbEntityDecorator::entityLocalizationTypeString(static_cast<RvSt::EntityLocalizatonType>(kind));
      row.count = layer.counts[kind];
      row.layer = layer.name;
      if (kind == 1) {
        row.totalLength = layer.length;
        row.totalLength3d = layer.length3d;
      } else if (kind == 2) {
        row.totalArea = layer.area;
        row.totalPerimeter = layer.perimeter;
      }
      feature_table_data.push_back(row);
    }
  }
  return true;
}

void RvDbTableDataCommonLayerSummary::finishCreateTable(RvDbTableStyle*) const { feature_table_data.clear(); }

void RvDbTableDataCommonLayerSummary::makeDefaultTableStyle(RvDbTableStyle* style) {
  if (style == nullptr) return;
  const auto same = [](int kind, const ACHAR* name) {
    const Column column{nullptr, nullptr, kind, name};
    return KindColumn{nullptr, {column, column, column}};
  };
  KindColumn number = same(RvSt::kValueInteger, kRowNumber);
  number.header = u"№";
  KindColumn kind = same(RvSt::kValueString, kKindName);
  kind.header = u"Локализация";
  KindColumn layer = same(RvSt::kValueString, kLayerName);
  layer.header = u"Слой";
  KindColumn count = same(RvSt::kValueInteger, kLayerCount);
  count.header = u"Количество";
  const KindColumn total{u"Суммарное значение",
                         {{nullptr, nullptr, RvSt::kValueString, nullptr},
                          {nullptr, nullptr, RvSt::kValueDistance, kTotalLength},
                          {nullptr, nullptr, RvSt::kValueArea, kTotalArea}}};
  fillKindStyle(*style, {number, kind, layer, count, total});
}

void RvDbTableDataCommonLayerSummary::connectToTableStyleData(RvStFeatureData& featureData) {
  connectToTableStyleData(featureData, nullptr);
}

void RvDbTableDataCommonLayerSummary::connectToTableStyleData(RvStFeatureData& featureData,
                                                              const RvDbTableDataCommonLayerSummary* list) {
  featureData.clearData();
  featureData.setFeatureGetValueFunc({&layout_FeatureGetValue, list});
  featureData.setFeatureGetMultiTypeFeatureIndexFunc({&layout_FeatureGetMultiTypeFeatureIndex, list});
  for (int kind = 0; kind < 3; ++kind) {
    auto* sub = new RvStFeatureData();
    sub->setFeatureGetValueFunc({&layout_FeatureGetValue, list});
    appendValue(*sub, RvSt::kValueInteger, kRowNumber);
    appendValue(*sub, RvSt::kValueString, kLayerName);
    appendValue(*sub, RvSt::kValueString, kKindName);
    appendValue(*sub, RvSt::kValueInteger, kLayerCount);
    if (kind == 1) {
      appendValue(*sub, RvSt::kValueDistance, kTotalLength);
      appendValue(*sub, RvSt::kValueDistance, kTotalLength3d);
    } else if (kind == 2) {
      appendValue(*sub, RvSt::kValueArea, kTotalArea);
      appendValue(*sub, RvSt::kValueDistance, kTotalPerimeter);
    }
    attachStorage(*sub, RvTc::kStyleGeneralTableLayerSummary);
    featureData.multiTypeAppend(sub);
  }
  for (const Value<SummaryRow>& value : kSummaryValues) appendValue(featureData, value.kind, value.name);
  attachStorage(featureData, RvTc::kStyleGeneralTableLayerSummary);
}

int RvDbTableDataCommonLayerSummary::layout_FeatureGetValue(const RvDbTableDataCommonLayerSummary* list,
                                                            const CString& name, COleVariant& value, const RvStValue*) {
  if (list == nullptr) return 0;
  return publishRowValue(list->feature_table_data, list->currentRow(), name, value, kSummaryValues);
}

int RvDbTableDataCommonLayerSummary::layout_FeatureGetMultiTypeFeatureIndex(const RvDbTableDataCommonLayerSummary* list,
                                                                            int& index) {
  index = list != nullptr ? list->currentRowKind(list->feature_table_data) : -1;
  return 1;
}
