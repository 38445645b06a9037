#include "RvGoViewLabelValues.h"

#include "RvDbGeologyClassGeoindex.h"
#include "RvDbGeologyElement.h"
#include "RvDbGeologySection.h"
#include "RvDbGeologyViewLabel.h"
#include "RvGoExports.h"
#include "RvGoOpened.h"
#include "RvStFeatureData.h"
#include "afxdisp.h"
#include "rvstValueFactory.h"

namespace {
constexpr const ACHAR* kGvvStation = u"Пикет точки вставки";
constexpr const ACHAR* kGvvElevation = u"Отметка точки вставки";
constexpr const ACHAR* kGvvElementNumber = u"Номер ИГЭ";
constexpr const ACHAR* kGvvElementIndex = u"Геоиндекс ИГЭ";
constexpr const ACHAR* kGvvInsertion = u"Точка вставки";

struct GvvValue {
  const ACHAR* name;
  int kind;
};
const GvvValue kGvvValues[] = {{kGvvStation, 11}, {kGvvElevation, 5}, {kGvvElementNumber, 1}, {kGvvElementIndex, 1}};

// The element the section holds at the (station, elevation); null when the section does not open or no
// element lies there.
AcDbObjectId gvvElementAt(const AcDbObjectId& sectionId, const AcGePoint2d& stationElevation) {
  rvgo::Opened<RvDbGeologySection> section(sectionId);
  if (!section) return AcDbObjectId::kNull;
  return section->getElementByPoint(stationElevation);
}
}  // namespace

void rvgoAppendViewLabelValues(RvStFeatureData& data) {
  for (const GvvValue& value : kGvvValues) data.valueAppend(rvstDefaultValue(value.kind, value.name), 1, 0, 0);
  data.locationAppend(kGvvInsertion, RvDbGeologyViewLabel::kLocationInsertion, true);
}

int rvgoViewLabelValue(const CString& name, const AcGePoint2d& stationElevation, const AcDbObjectId& sectionId,
                       COleVariant& value) {
  if (name == kGvvStation) {
    // The geology settings' station format, not the field's own.
    value = COleVariant(rvgoStationToString(stationElevation.x, 1, nullptr));
    return 1;
  }
  if (name == kGvvElevation) {
    value = COleVariant(stationElevation.y);
    return 1;
  }
  const bool number = name == kGvvElementNumber;
  if (!number && name != kGvvElementIndex) return 0;
  rvgo::Opened<RvDbGeologyElement> element(gvvElementAt(sectionId, stationElevation));
  if (!element) return 0;
  if (number) {
    value = COleVariant(element->name());
    return 1;
  }
  rvgo::Opened<RvDbGeologyClassGeoindex> geoindex(element->geoindex());
  if (!geoindex) return 0;
  value = COleVariant(geoindex->indexFormat());
  return 1;
}
