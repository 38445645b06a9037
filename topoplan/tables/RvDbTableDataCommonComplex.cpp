// The generalised list over stored data sources.
#include "RvDbTableDataCommonComplex.h"

#include <cfloat>
#include <cmath>

#include "RvDbTableDataSource.h"
#include "RvDbTableStyle.h"
#include "RvStLayoutBinding.h"
#include "RvStValueTypes.h"
#include "RvTcListSupport.h"
#include "RvTcRegistration.h"
#include "dbfiler.h"
#include "dbobjptr.h"
#include "rvutNumbers.h"

using namespace rvtclist;

RVST_DEFINE_MEMBERS(RvDbTableDataCommonComplex,
                    rvtcClass(u"RvDbTableData", u"RVDBTABLEDATACOMMONCOMPLEX", u"Класс общей ведомости - Обобщенная",
                              RvTc::kClassProxyFlags))

namespace rvtccomplex {

constexpr const ACHAR* kSourceName = u"Название";
constexpr const ACHAR* kSourceDescription = u"Описание";
constexpr const ACHAR* kSourceArea = u"Площадь";
constexpr const ACHAR* kSourceLength = u"Длина";
constexpr const ACHAR* kSourceCount = u"Количество";
constexpr const ACHAR* kAreaShare = u"Доля от общей площади";
constexpr const ACHAR* kLengthShare = u"Доля от общей длины";
constexpr const ACHAR* kCountShare = u"Доля от общего количества";

const struct {
  int kind;
  const ACHAR* name;
} kComplexValues[] = {
    {RvSt::kValueInteger, kRowNumber}, {RvSt::kValueString, kSourceName},     {RvSt::kValueString, kSourceDescription},
    {RvSt::kValueArea, kSourceArea},   {RvSt::kValueDistance, kSourceLength}, {RvSt::kValueInteger, kSourceCount},
    {RvSt::kValueString, kAreaShare},  {RvSt::kValueString, kLengthShare},    {RvSt::kValueString, kCountShare}};

}  // namespace rvtccomplex

using namespace rvtccomplex;

RvDbTableDataCommonComplex::RvDbTableDataCommonComplex()
    : RvTcEntityList(u"Обобщенная ведомость", RvSt::kLocalizationAny, RvSt::kTableSourceDataSources) {}

RvDbTableDataCommonComplex& RvDbTableDataCommonComplex::operator=(const RvDbTableDataCommonComplex& other) {
  if (this == &other) return *this;
  RvTcEntityList::operator=(other);
  mTotalArea = other.mTotalArea;
  mTotalLength = other.mTotalLength;
  mTotalCount = other.mTotalCount;
  return *this;
}

double RvDbTableDataCommonComplex::totalArea() const {
  assertReadEnabled();
  return mTotalArea;
}
void RvDbTableDataCommonComplex::setTotalArea(double value) {
  assertWriteEnabled();
  mTotalArea = value;
}
double RvDbTableDataCommonComplex::totalLength() const {
  assertReadEnabled();
  return mTotalLength;
}
void RvDbTableDataCommonComplex::setTotalLength(double value) {
  assertWriteEnabled();
  mTotalLength = value;
}
int RvDbTableDataCommonComplex::totalCount() const {
  assertReadEnabled();
  return mTotalCount;
}
void RvDbTableDataCommonComplex::setTotalCount(int value) {
  assertWriteEnabled();
  mTotalCount = value;
}

RvSt::DocumentType RvDbTableDataCommonComplex::documentType() const {
  assertReadEnabled();
  return RvSt::Common_Table_Complex;
}

int RvDbTableDataCommonComplex::itemCount() const { return static_cast<int>(feature_table_data.size()); }

void RvDbTableDataCommonComplex::connectToTableStyle(RvDbTableStyle* style) const {
  if (style != nullptr) connectToTableStyleData(style->featureData(), *this);
}

bool RvDbTableDataCommonComplex::startCreateTable(RvDbTableStyle* style) const {
  feature_table_data.clear();
  gatherRows(style, [this](int index, const CString&) {
    TableItem item;
    item.rowNumber = index + 1;
    item.sourceId = listedObject(index);
    feature_table_data.push_back(item);
  });
  return true;
}

void RvDbTableDataCommonComplex::finishCreateTable(RvDbTableStyle*) const { feature_table_data.clear(); }

void RvDbTableDataCommonComplex::makeDefaultTableStyle(RvDbTableStyle* style) {
  if (style == nullptr) return;
  fillDefaultStyle(*style, {{nullptr, u"№", RvSt::kValueInteger, kRowNumber},
                            {nullptr, kSourceName, RvSt::kValueString, kSourceName},
                            {nullptr, kSourceDescription, RvSt::kValueString, kSourceDescription},
                            {nullptr, kSourceArea, RvSt::kValueArea, kSourceArea},
                            {nullptr, kAreaShare, RvSt::kValueString, kAreaShare}});
}

void RvDbTableDataCommonComplex::connectToTableStyleData(RvStFeatureData& featureData) {
  featureData.clearData();
  featureData.setFeatureGetValueFunc(rvstUnbound(&layout_FeatureGetValue));
  for (const auto& value : kComplexValues) appendValue(featureData, value.kind, value.name);
}

void RvDbTableDataCommonComplex::connectToTableStyleData(RvStFeatureData& featureData,
                                                         const RvDbTableDataCommonComplex& list) {
  connectToTableStyleData(featureData);
  featureData.setFeatureGetValueFunc({&layout_FeatureGetValue, &list});
}

CString RvDbTableDataCommonComplex::shareText(double part, double whole) {
  if (!(whole > DBL_EPSILON) || !std::isfinite(part)) return CString();
  CString text;
  text.Format(u"%s%%", rvutDoubleToStr(part / whole * 100.0, 2, true).GetString());
  return text;
}

// The shares are of the totals the list keeps.
int RvDbTableDataCommonComplex::layout_FeatureGetValue(const RvDbTableDataCommonComplex* list, const CString& name,
                                                       COleVariant& value, const RvStValue*) {
  if (list == nullptr) return 0;
  const int row = list->currentRow();
  if (row < 0 || row >= static_cast<int>(list->feature_table_data.size())) return 0;
  const TableItem& item = list->feature_table_data[static_cast<size_t>(row)];
  if (name == kRowNumber) return publishInteger(item.rowNumber, value);
  AcDbObjectPointer<RvDbTableDataSource> source(item.sourceId, AcDb::kForRead);
  if (source.openStatus() != Acad::eOk) return 0;
  if (name == kSourceName) return publishText(source->name(), value);
  if (name == kSourceDescription) return publishText(source->description(), value);
  if (name == kSourceArea) return publishMeasure(source->totalArea(), value);
  if (name == kSourceLength) return publishMeasure(source->totalLength(), value);
  if (name == kSourceCount) return publishInteger(source->totalCount(), value);
  if (name == kAreaShare) return publishText(shareText(source->totalArea(), list->mTotalArea), value);
  if (name == kLengthShare) return publishText(shareText(source->totalLength(), list->mTotalLength), value);
  if (name == kCountShare) {
    const double whole = list->mTotalCount > 0 ? static_cast<double>(list->mTotalCount) : 0.0;
    return publishText(shareText(static_cast<double>(source->totalCount()), whole), value);
  }
  return 0;
}

Acad::ErrorStatus RvDbTableDataCommonComplex::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = writeListHead(filer);
  if (es != Acad::eOk) return es;
  filer->writeDouble(mTotalArea);
  filer->writeDouble(mTotalLength);
  filer->writeInt32(mTotalCount);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbTableDataCommonComplex::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = readListHead(filer, version);
  if (es != Acad::eOk || version < 1) return es;
  double area = 0.0;
  double length = 0.0;
  Adesk::Int32 count = 0;
  if (filer->readDouble(&area) != Acad::eOk || filer->readDouble(&length) != Acad::eOk ||
      filer->readInt32(&count) != Acad::eOk) {
    const Acad::ErrorStatus failed = filer->filerStatus();
    return failed != Acad::eOk ? failed : Acad::eDwgObjectImproperlyRead;
  }
  for (double measure : {area, length}) {
    const Acad::ErrorStatus checked = filer->checkMeasure(measure);
    if (checked != Acad::eOk) return checked;
  }
  // Taken only whole.
  mTotalArea = area;
  mTotalLength = length;
  mTotalCount = count;
  return filer->filerStatus();
}
