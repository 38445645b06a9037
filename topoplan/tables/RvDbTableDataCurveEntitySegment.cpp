// The list of the segments of one curve.
#include "RvDbTableDataCurveEntitySegment.h"

#include "RvDbCurveDecorator.h"
#include "RvDbGeneralLabelEntity.h"
#include "RvDbTableStyle.h"
#include "RvStValueTypes.h"
#include "RvTcListSupport.h"
#include "RvTcRegistration.h"
#include "dbcurve.h"
#include "dbfiler.h"
#include "dbobjptr.h"
#include "rvgeGeometry.h"

using namespace rvtclist;

RVST_DEFINE_MEMBERS(RvDbTableDataCurveEntitySegment,
                    rvtcClass(u"RvDbTableData", u"RVDBTABLEDATACURVEENTITYSEGMENT",
                              u"Класс ведомости линейного объекта - Сегменты объекта", RvTc::kClassProxyFlags))

namespace rvtcsegmentlist {

constexpr const ACHAR* kSegmentType = u"Тип элемента";
constexpr const ACHAR* kStraight = u"Прямая";
constexpr const ACHAR* kArc = u"Кривая";

}  // namespace rvtcsegmentlist

using namespace rvtcsegmentlist;

RvDbTableDataCurveEntitySegment::RvDbTableDataCurveEntitySegment() { setName(u"Ведомость сегментов объекта"); }

RvDbTableDataCurveEntitySegment& RvDbTableDataCurveEntitySegment::operator=(
    const RvDbTableDataCurveEntitySegment& other) {
  if (this == &other) return *this;
  RvDbTableData::operator=(other);
  mCurveId = other.mCurveId;
  mUseTangent = other.mUseTangent;
  mUseCurve = other.mUseCurve;
  return *this;
}

AcDbObjectId RvDbTableDataCurveEntitySegment::curveEntityId() const {
  assertReadEnabled();
  AcDbObjectPointer<AcDbCurve> curve(mCurveId, AcDb::kForRead);
  return curve.openStatus() == Acad::eOk ? mCurveId : AcDbObjectId::kNull;
}

void RvDbTableDataCurveEntitySegment::setCurveEntityId(const AcDbObjectId& id) {
  assertWriteEnabled();
  if (id == mCurveId) return;
  mCurveId = id;
  setNeedUpdate(true);
}
void RvDbTableDataCurveEntitySegment::setUseTangent(const bool& v) {
  assertWriteEnabled();
  if (v == mUseTangent) return;
  mUseTangent = v;
  setNeedUpdate(true);
}
void RvDbTableDataCurveEntitySegment::setUseCurve(const bool& v) {
  assertWriteEnabled();
  if (v == mUseCurve) return;
  mUseCurve = v;
  setNeedUpdate(true);
}

RvSt::DocumentType RvDbTableDataCurveEntitySegment::documentType() const {
  assertReadEnabled();
  return RvSt::CurveEntity_Table_Segment;
}

void RvDbTableDataCurveEntitySegment::listSegments(const AcDbCurve* curve, std::vector<TableItem>& rows) const {
  const int count = rvgeGetCurveSegCount(curve);
  for (int i = 0; i < count; ++i) {
    TableItem item;
    if (!rvgeGetCurveSegType(curve, i + 0.5, item.segmentKind, item.lineSegment, item.arcSegment, item.startDistance,
                             item.endDistance, item.startElevation, item.endElevation))
      continue;
    if (!isInsideRange(item.startDistance, item.endDistance)) continue;
    if (item.segmentKind == 0 && !mUseTangent) continue;
    if (item.segmentKind == 1 && !mUseCurve) continue;
    item.number = static_cast<int>(rows.size()) + 1;
    item.typeText = item.segmentKind == 0 ? kStraight : kArc;
    rows.push_back(item);
  }
}

int RvDbTableDataCurveEntitySegment::approximateItemCount() const {
  AcDbObjectPointer<AcDbCurve> curve(mCurveId, AcDb::kForRead);
  if (curve.openStatus() != Acad::eOk) return 0;
  std::vector<TableItem> rows;
  listSegments(curve.object(), rows);
  return static_cast<int>(rows.size());
}

double RvDbTableDataCurveEntitySegment::rangeEndValue() const {
  if (!useRangeAutoEnd()) return RvDbTableData::rangeEndValue();
  AcDbObjectPointer<AcDbCurve> curve(mCurveId, AcDb::kForRead);
  if (curve.openStatus() != Acad::eOk) return kNoValue;
  return RvDbCurveDecorator(curve.object()).endStation();
}

int RvDbTableDataCurveEntitySegment::itemCount() const { return static_cast<int>(feature_table_data.size()); }

void RvDbTableDataCurveEntitySegment::connectToTableStyle(RvDbTableStyle* style) const {
  if (style != nullptr) connectToTableStyleData(style->featureData(), this);
}

bool RvDbTableDataCurveEntitySegment::startCreateTable(RvDbTableStyle* style) const {
  useTableReference(style);
  AcDbCurve* curve = nullptr;
  if (acdbOpenObject(curve, mCurveId, AcDb::kForRead) != Acad::eOk) return false;
  if (rvgeGetCurveSegCount(curve) == 0) {
    curve->close();
    return false;
  }
  listSegments(curve, feature_table_data);
  // A curve left open by a build that never finished is closed first.
  if (feature_current_curve_entity != nullptr) feature_current_curve_entity->close();
  feature_current_curve_entity = curve;
  return true;
}

void RvDbTableDataCurveEntitySegment::finishCreateTable(RvDbTableStyle*) const {
  if (feature_current_curve_entity != nullptr) feature_current_curve_entity->close();
  feature_current_curve_entity = nullptr;
  feature_table_data.clear();
}

void RvDbTableDataCurveEntitySegment::makeDefaultTableStyle(RvDbTableStyle* style) {
  if (style == nullptr) return;
  const auto column = [](const ACHAR* upper, const ACHAR* header, int kind, const ACHAR* straight, const ACHAR* arc) {
    return KindColumn{
        header, {{upper, nullptr, kind, straight}, {upper, nullptr, kind, arc}, {nullptr, nullptr, kind, nullptr}}};
  };
  fillKindStyle(
      *style,
      {column(nullptr, u"№", RvSt::kValueInteger, kRowNumber, kRowNumber),
       column(nullptr, u"Тип сегмента", RvSt::kValueString, kSegmentType, kSegmentType),
       column(u"Сегмент", u"Длина сегмента, м", RvSt::kValueDistance, u"Длина", u"Длина"),
       column(u"Сегмент", u"Радиус кривой, м", RvSt::kValueDistance, nullptr, u"Радиус"),
       column(u"Расстояния", u"начала, м", RvSt::kValueDistance, u"Начало - Расстояние", u"Начало - Расстояние"),
       column(u"Расстояния", u"конца, м", RvSt::kValueDistance, u"Конец - Расстояние", u"Конец - Расстояние")},
      {kStraight, kArc});
}

void RvDbTableDataCurveEntitySegment::connectToTableStyleData(RvStFeatureData& featureData) {
  connectToTableStyleData(featureData, nullptr);
}

void RvDbTableDataCurveEntitySegment::connectToTableStyleData(RvStFeatureData& featureData,
                                                              const RvDbTableDataCurveEntitySegment* list) {
  featureData.clearData();
  featureData.setFeatureGetValueFunc({&layout_FeatureGetValue, list});
  featureData.setFeatureGetDataObjectInfoFunc({&layout_FeatureGetDataObjectInfo, list});
  featureData.setFeatureGetMultiTypeFeatureIndexFunc({&layout_FeatureGetMultiTypeFeatureIndex, list});
  using Connect = void (*)(RvStFeatureData&, bool, const RvDbGeneralLabelEntity::LayoutData*);
  const Connect kinds[] = {&RvDbGeneralLabelEntity::connectToLabelStyleDataTangent,
                           &RvDbGeneralLabelEntity::connectToLabelStyleDataCurve};
  for (const Connect connectLabel : kinds) {
    auto* sub = new RvStFeatureData();
    sub->setFeatureGetValueFunc({&layout_FeatureGetValue, list});
    sub->setFeatureGetDataObjectInfoFunc({&layout_FeatureGetDataObjectInfo, list});
    appendValue(*sub, RvSt::kValueInteger, kRowNumber);
    appendValue(*sub, RvSt::kValueString, kSegmentType);
    connectLabel(*sub, true, nullptr);
    featureData.multiTypeAppend(sub);
  }
}

int RvDbTableDataCurveEntitySegment::layout_FeatureGetValue(const RvDbTableDataCurveEntitySegment* list,
                                                            const CString& name, COleVariant& value, const RvStValue*) {
  if (list == nullptr) return 0;
  const int row = list->currentItem();
  if (row < 0 || row >= static_cast<int>(list->feature_table_data.size())) return 0;
  const TableItem& item = list->feature_table_data[static_cast<size_t>(row)];
  if (name == kRowNumber) return publishInteger(item.number, value);
  if (name == kSegmentType) return publishText(item.typeText, value);
  AcDbCurve* curve = list->feature_current_curve_entity;
  if (curve == nullptr) return 0;
  if (name == u"Объект - общая длина") return publishMeasure(RvDbCurveDecorator(curve).length2d(), value);
  if (name == u"Объект - общая длина 3D") return publishMeasure(RvDbCurveDecorator(curve).length3d(), value);
  if (name == u"Объект - общая площадь") {
    double area = 0.0;
    if (curve->getArea(area) != Acad::eOk) return 0;
    return publishMeasure(area, value);
  }
  switch (item.segmentKind) {
    case 0:
      return RvDbGeneralLabelEntity::layout_FeatureGetValueTangent(
          name, value, item.lineSegment, item.startDistance, item.endDistance, item.startElevation, item.endElevation);
    case 1:
      return RvDbGeneralLabelEntity::layout_FeatureGetValueCurve(
          name, value, item.arcSegment, item.startDistance, item.endDistance, item.startElevation, item.endElevation);
    default: return 0;
  }
}

int RvDbTableDataCurveEntitySegment::layout_FeatureGetDataObjectInfo(const RvDbTableDataCurveEntitySegment* list,
                                                                     AcDbObjectId& id) {
  const AcDbCurve* curve = list != nullptr ? list->feature_current_curve_entity : nullptr;
  id = curve != nullptr ? curve->objectId() : AcDbObjectId::kNull;
  return 1;
}

int RvDbTableDataCurveEntitySegment::layout_FeatureGetMultiTypeFeatureIndex(const RvDbTableDataCurveEntitySegment* list,
                                                                            int& index) {
  const int row = list != nullptr ? list->currentItem() : -1;
  const int kind = row >= 0 && row < static_cast<int>(list->feature_table_data.size())
                       ? list->feature_table_data[static_cast<size_t>(row)].segmentKind
                       : -1;
  index = kind == 0 || kind == 1 ? kind : -1;
  return index >= 0 ? 1 : 0;
}

Acad::ErrorStatus RvDbTableDataCurveEntitySegment::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbTableData::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeSoftPointerId(mCurveId);
  filer->writeBool(mUseTangent);
  filer->writeBool(mUseCurve);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbTableDataCurveEntitySegment::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = RvDbTableData::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) {
    const Acad::ErrorStatus failed = filer->filerStatus();
    return failed != Acad::eOk ? failed : Acad::eDwgObjectImproperlyRead;
  }
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version != 1) return filer->filerStatus();
  AcDbSoftPointerId curveId;
  bool useTangent = true;
  bool useCurve = true;
  filer->readSoftPointerIdOfKind(&curveId, AcDbCurve::desc());
  filer->readBool(&useTangent);
  filer->readBool(&useCurve);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  mCurveId = curveId;
  mUseTangent = useTangent;
  mUseCurve = useCurve;
  return filer->filerStatus();
}
