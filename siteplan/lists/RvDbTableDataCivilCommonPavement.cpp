// The list of pavements, paths and grounds: rows from the marked hatches of the current drawing.
#include "RvDbTableDataCivilCommonPavement.h"

#include "RvCvListSupport.h"
#include "RvCvRegistration.h"
#include "RvCvSelection.h"
#include "RvDbTableStyle.h"
#include "RvStValueTypes.h"
#include "acutads.h"
#include "dbhatch.h"
#include "dbobjptr.h"

using namespace rvcvlist;

RVST_DEFINE_MEMBERS(RvDbTableDataCivilCommonPavement, rvcvClass(u"RvDbTableDataCivilCommonPavement"))

namespace {

using PavementRow = RvDbTableDataCivilCommonPavement::TableItem;

bool isMarkerText(const resbuf* item) { return item != nullptr && item->restype == AcDb::kDxfXdAsciiString; }
bool isMarkerInteger(const resbuf* item) {
  return item != nullptr && (item->restype == AcDb::kDxfXdInteger16 || item->restype == AcDb::kDxfXdInteger32);
}
CString markerText(const resbuf* item) { return item->resval.rstring != nullptr ? item->resval.rstring : u""; }

// The row of a hatch's marker data (the chain starts with the application's name): the cover type, the
// name, the position number and the note, in that order and of those types. False for data that are
// shorter or of other types: such a hatch is not listed.
bool pavementRowOf(const resbuf* marker, PavementRow& row) {
  if (marker == nullptr || marker->restype != AcDb::kDxfRegAppName) return false;
  const resbuf* cover = marker->rbnext;
  const resbuf* name = cover != nullptr ? cover->rbnext : nullptr;
  const resbuf* position = name != nullptr ? name->rbnext : nullptr;
  const resbuf* note = position != nullptr ? position->rbnext : nullptr;
  if (!isMarkerText(cover) || !isMarkerText(name) || !isMarkerInteger(position) || !isMarkerText(note)) return false;
  row.coverType = markerText(cover);
  row.name = markerText(name);
  row.position = position->restype == AcDb::kDxfXdInteger32 ? position->resval.rlong : position->resval.rint;
  row.note = markerText(note);
  return true;
}

// The hatches of the current drawing that carry the marker data, in selection order.
bool markedHatches(AcDbObjectIdArray& ids) {
  resbuf* filter = acutBuildList(RTDXF0, u"HATCH", AcDb::kDxfXDataStart, AcDb::kDxfRegAppName,
                                 RvDbTableDataCivilCommonPavement::kMarkerApplication, 0);
  const bool found = rvcvSelect(filter, ids);
  acutRelRb(filter);
  return found;
}

const Value<PavementRow> kPavementValues[] = {
    {RvSt::kValueInteger, kRowNumber,
     [](const PavementRow& r, COleVariant& v) { return publishInteger(r.rowNumber, v); }},
    {RvSt::kValueInteger, kPosition,
     [](const PavementRow& r, COleVariant& v) { return publishInteger(r.position, v); }},
    {RvSt::kValueString, kName, [](const PavementRow& r, COleVariant& v) { return publishText(r.name, v); }},
    {RvSt::kValueString, kCoverType, [](const PavementRow& r, COleVariant& v) { return publishText(r.coverType, v); }},
    {RvSt::kValueArea, kCoverArea, [](const PavementRow& r, COleVariant& v) { return publishDouble(r.area, v); }},
    {RvSt::kValueString, kNote, [](const PavementRow& r, COleVariant& v) { return publishText(r.note, v); }},
};

}  // namespace

RvDbTableDataCivilCommonPavement::RvDbTableDataCivilCommonPavement()
    : RvCvCivilList(u"Ведомость тротуаров, дорожек и площадок") {}

RvSt::DocumentType RvDbTableDataCivilCommonPavement::documentType() const {
  assertReadEnabled();
  return RvSt::Civil_Common_Table_Pavement;
}

void RvDbTableDataCivilCommonPavement::makeDefaultTableStyle(RvDbTableStyle* style) {
  if (style == nullptr) return;
  fillDefaultStyle(*style, 20.0,
                   {{u"Поз.", RvSt::kValueInteger, kPosition, 10.0},
                    {u"Наименование", RvSt::kValueString, kName, 105.0, RvSt::kJustifyLeft},
                    {u"Тип", RvSt::kValueString, kCoverType, 10.0},
                    {u"Площадь покрытия, м2.", RvSt::kValueArea, kCoverArea, 30.0},
                    {u"Примечание", RvSt::kValueString, kNote, 30.0, RvSt::kJustifyLeft}});
}

void RvDbTableDataCivilCommonPavement::connectToTableStyle(RvDbTableStyle* style) const {
  if (style != nullptr) connectToTableStyleData(style->featureData(), this);
}

void RvDbTableDataCivilCommonPavement::connectToTableStyleData(RvStFeatureData& featureData) {
  connectToTableStyleData(featureData, nullptr);
}

void RvDbTableDataCivilCommonPavement::connectToTableStyleData(RvStFeatureData& featureData,
                                                               const RvDbTableDataCivilCommonPavement* list) {
  connectValues(featureData, {&layout_FeatureGetValue, list}, kPavementValues, RvCv::kStyleCommonTablePavement);
}

int RvDbTableDataCivilCommonPavement::layout_FeatureGetValue(const RvDbTableDataCivilCommonPavement* list,
                                                             const CString& name, COleVariant& value,
                                                             const RvStValue*) {
  if (list == nullptr) return 0;
  return publishRowValue(list->feature_table_data, list->currentItem(), name, value, kPavementValues);
}

void RvDbTableDataCivilCommonPavement::makeFeatureDataArray() const {
  feature_table_data.clear();
  AcDbObjectIdArray hatches;
  if (!markedHatches(hatches)) return;
  for (const AcDbObjectId& id : hatches) {
    TableItem row;
    double area = 0.0;
    {
      AcDbObjectPointer<AcDbHatch> hatch(id, AcDb::kForRead);
      if (hatch.openStatus() != Acad::eOk) continue;
      resbuf* marker = hatch->xData(kMarkerApplication);
      const bool marked = pavementRowOf(marker, row);
      acutRelRb(marker);
      if (!marked) continue;
      if (hatch->getArea(area) != Acad::eOk) area = 0.0;
    }
    // Hatches of one position number make one row: the first one's texts, the sum of the areas.
    auto same = std::find_if(feature_table_data.begin(), feature_table_data.end(),
                             [&](const TableItem& listed) { return listed.position == row.position; });
    if (same != feature_table_data.end()) {
      same->area += area;
      continue;
    }
    row.area = area;
    feature_table_data.push_back(row);
  }
  orderAndNumber(feature_table_data);
}
