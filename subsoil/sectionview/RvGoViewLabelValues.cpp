#include "RvGoViewLabelValues.h"

#include "RvDbGeologyViewLabel.h"
#include "RvGoExports.h"
#include "RvStFeatureData.h"
#include "afxdisp.h"
#include "rvstValueFactory.h"

namespace {
constexpr const ACHAR* kGvvStation = u"Пикет точки вставки";
constexpr const ACHAR* kGvvElevation = u"Отметка точки вставки";
constexpr const ACHAR* kGvvInsertion = u"Точка вставки";

struct GvvValue {
  const ACHAR* name;
  int kind;
};
const GvvValue kGvvValues[] = {{kGvvStation, 11}, {kGvvElevation, 5}, {u"Номер ИГЭ", 1}, {u"Геоиндекс ИГЭ", 1}};
}  // namespace

void rvgoAppendViewLabelValues(RvStFeatureData& data) {
  for (const GvvValue& value : kGvvValues) data.valueAppend(rvstDefaultValue(value.kind, value.name), 1, 0, 0);
  data.locationAppend(kGvvInsertion, RvDbGeologyViewLabel::kLocationInsertion, true);
}

int rvgoViewLabelValue(const CString& name, const AcGePoint2d& stationElevation, COleVariant& value) {
  if (name == kGvvStation) {
    // The geology settings' station format, not the field's own.
    value = COleVariant(rvgoStationToString(stationElevation.x, 1, nullptr));
    return 1;
  }
  if (name == kGvvElevation) {
    value = COleVariant(stationElevation.y);
    return 1;
  }
  return 0;
}
