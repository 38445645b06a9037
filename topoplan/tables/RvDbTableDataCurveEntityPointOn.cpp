// The list of points on one curve.
#include "RvDbTableDataCurveEntityPointOn.h"

#include <cmath>

#include "RvDbCurveDecorator.h"
#include "RvDbGeneralLabelEntity.h"
#include "RvDbTableStyle.h"
#include "RvRsTableStyleColumn.h"
#include "RvStValueTypes.h"
#include "RvTcListSupport.h"
#include "RvTcRegistration.h"
#include "dbcurve.h"
#include "dbfiler.h"
#include "dbobjptr.h"
#include "gedwgio.h"
#include "gegbl.h"
#include "rvgeGeometry.h"
#include "rvutNumbers.h"

using namespace rvtclist;

RVST_DEFINE_MEMBERS(RvDbTableDataCurveEntityPointOn,
                    rvtcClass(u"RvDbTableData", u"RVDBTABLEDATACURVEENTITYPOINTON",
                              u"Класс ведомости линейного объекта - Точки на объекте", RvTc::kClassProxyFlags))

namespace rvtcpointon {

// Stores a value that differs and marks the list for an update.
template <class T>
void setMarking(RvDbTableDataCurveEntityPointOn& list, T& field, const T& value) {
  list.assertWriteEnabled();
  if (field == value) return;
  field = value;
  list.setNeedUpdate(true);
}

// The most stations one rule takes over a run (a bound chosen here: a damaged or tiny step could
// otherwise stall the build).
constexpr double kMaxStepsPerRun = 1e6;

// Whether stepping from `from` to `to` by `step` ends within the bound.
bool stepsEnd(double from, double to, double step) {
  return step > 0.0 && std::isfinite(step) && std::isfinite(from) && std::isfinite(to) &&
         (to - from) / step <= kMaxStepsPerRun;
}

// The segment straight at the parameter: its plan start and end.
bool straightSegment(const AcDbCurve* curve, double param, AcGeLineSeg2d& line) {
  int kind = -1;
  AcGeCircArc2d arc;
  double startDist = 0.0, endDist = 0.0, startElevation = 0.0, endElevation = 0.0;
  if (!rvgeGetCurveSegType(curve, param, kind, line, arc, startDist, endDist, startElevation, endElevation))
    return false;
  return kind == 0;
}

}  // namespace rvtcpointon

using namespace rvtcpointon;

RvDbTableDataCurveEntityPointOn::RvDbTableDataCurveEntityPointOn() { setName(u"Ведомость точек на объекте"); }

RvDbTableDataCurveEntityPointOn& RvDbTableDataCurveEntityPointOn::operator=(
    const RvDbTableDataCurveEntityPointOn& other) {
  if (this == &other) return *this;
  RvDbTableData::operator=(other);
  mCurveId = other.mCurveId;
  mUseVertexStation = other.mUseVertexStation;
  mUseAdditionalStation = other.mUseAdditionalStation;
  mAdditionalStationStep = other.mAdditionalStationStep;
  mAdditionalStationFromRange = other.mAdditionalStationFromRange;
  mUseTangentStation = other.mUseTangentStation;
  mTangentPointStep = other.mTangentPointStep;
  mUseCurveStation = other.mUseCurveStation;
  mCurveChordHeight = other.mCurveChordHeight;
  mUseManualStation = other.mUseManualStation;
  mManualStations = other.mManualStations;
  mUseMinDistance = other.mUseMinDistance;
  mMinDistance = other.mMinDistance;
  return *this;
}

AcDbObjectId RvDbTableDataCurveEntityPointOn::curveEntityId() const {
  assertReadEnabled();
  AcDbObjectPointer<AcDbCurve> curve(mCurveId, AcDb::kForRead);
  return curve.openStatus() == Acad::eOk ? mCurveId : AcDbObjectId::kNull;
}
void RvDbTableDataCurveEntityPointOn::setCurveEntityId(const AcDbObjectId& id) { setMarking(*this, mCurveId, id); }
void RvDbTableDataCurveEntityPointOn::setUseVertexStation(const bool& v) { setMarking(*this, mUseVertexStation, v); }
void RvDbTableDataCurveEntityPointOn::setUseAdditionalStation(const bool& v) {
  setMarking(*this, mUseAdditionalStation, v);
}
void RvDbTableDataCurveEntityPointOn::setAdditionalStationStep(const double& v) {
  setMarking(*this, mAdditionalStationStep, v);
}
void RvDbTableDataCurveEntityPointOn::setAdditionalStationFromRange(const bool& v) {
  setMarking(*this, mAdditionalStationFromRange, v);
}
void RvDbTableDataCurveEntityPointOn::setUseTangentStation(const bool& v) { setMarking(*this, mUseTangentStation, v); }
void RvDbTableDataCurveEntityPointOn::setTangentPointStep(const double& v) { setMarking(*this, mTangentPointStep, v); }
void RvDbTableDataCurveEntityPointOn::setUseCurveStation(const bool& v) { setMarking(*this, mUseCurveStation, v); }
void RvDbTableDataCurveEntityPointOn::setCurveChordHeight(const double& v) { setMarking(*this, mCurveChordHeight, v); }
void RvDbTableDataCurveEntityPointOn::setUseManualStation(const bool& v) { setMarking(*this, mUseManualStation, v); }
void RvDbTableDataCurveEntityPointOn::setArrayManualStation(const AcGeDoubleArray& stations) {
  assertWriteEnabled();
  mManualStations = stations;
  setNeedUpdate(true);
}
void RvDbTableDataCurveEntityPointOn::setUseMinDistance(const bool& v) { setMarking(*this, mUseMinDistance, v); }
void RvDbTableDataCurveEntityPointOn::setMinDistanceBetweenPoint(const double& v) {
  setMarking(*this, mMinDistance, v);
}

void RvDbTableDataCurveEntityPointOn::getParamArray(AcGeDoubleArray& params) const {
  AcDbObjectPointer<AcDbCurve> curve(mCurveId, AcDb::kForRead);
  if (curve.openStatus() != Acad::eOk) return;
  makeParamList(curve.object(), params);
}

void RvDbTableDataCurveEntityPointOn::makeParamList(const AcDbCurve* curve, AcGeDoubleArray& params) const {
  params.setLogicalLength(0);
  RvDbCurveDecorator decorator(const_cast<AcDbCurve*>(curve));
  AcArray<double> stations;
  if (mUseVertexStation) decorator.getVertexDistArray(stations);
  // A step of 0 or less gives no stations; a range start that was never set starts the step at 0.
  if (mUseAdditionalStation) {
    const double start = mAdditionalStationFromRange && rangeStartValue() != kNoValue ? rangeStartValue() : 0.0;
    if (stepsEnd(start, decorator.length2d(), mAdditionalStationStep))
      decorator.getPointDistArray(mAdditionalStationStep, stations, start);
  }
  if (mUseTangentStation) {
    int lines = 0;
    const int segments = rvgeGetCurveSegCount(curve, &lines);
    for (int i = 0; lines > 0 && i < segments; ++i) {
      AcGeLineSeg2d line;
      if (!straightSegment(curve, i + 0.5, line)) continue;
      double c = decorator.station(line.startPoint());
      const double d = decorator.station(line.endPoint());
      // A step of 0 or less gives no stations along the segment.
      if (!stepsEnd(c, d, mTangentPointStep)) continue;
      for (; d > c; c += mTangentPointStep) stations.append(c);
      stations.append(d);
    }
  }
  if (mUseCurveStation) decorator.getSamplePointsDist(rangeStartValue(), rangeEndValue(), mCurveChordHeight, stations);
  if (mUseManualStation) stations.append(mManualStations);
  stations.append(useRangeAutoStart() ? 0.0 : rangeStartValue());
  stations.append(rangeEndValue());
  rvutQSortDouble(stations);

  const double tolerance = AcGeContext::gTol.equalPoint();
  AcArray<double> kept;
  for (int i = 0; i < stations.length(); ++i) {
    if (!isInsideRange(stations[i])) continue;
    if (i > 0 && std::fabs(stations[i] - stations[i - 1]) <= tolerance) continue;
    kept.append(stations[i]);
  }
  if (mUseMinDistance && kept.length() > 2) {
    for (int j = 0; j < kept.length() - 1;) {
      if (kept[j + 1] - kept[j] < mMinDistance) {
        kept.removeAt(j + 1);
      } else {
        ++j;
      }
    }
  }
  for (int i = 0; i < kept.length(); ++i) {
    const double param = decorator.param3dAtStation(kept[i]);
    if (param != kNoValue) params.append(param);
  }
}

RvSt::DocumentType RvDbTableDataCurveEntityPointOn::documentType() const {
  assertReadEnabled();
  return RvSt::CurveEntity_Table_PointOn;
}

int RvDbTableDataCurveEntityPointOn::approximateItemCount() const {
  AcDbObjectPointer<AcDbCurve> curve(mCurveId, AcDb::kForRead);
  if (curve.openStatus() != Acad::eOk) return 0;
  AcGeDoubleArray params;
  makeParamList(curve.object(), params);
  return params.length();
}

double RvDbTableDataCurveEntityPointOn::rangeEndValue() const {
  if (!useRangeAutoEnd()) return RvDbTableData::rangeEndValue();
  AcDbObjectPointer<AcDbCurve> curve(mCurveId, AcDb::kForRead);
  if (curve.openStatus() != Acad::eOk) return kNoValue;
  return RvDbCurveDecorator(curve.object()).endStation();
}

int RvDbTableDataCurveEntityPointOn::itemCount() const { return static_cast<int>(feature_table_data.size()); }

void RvDbTableDataCurveEntityPointOn::connectToTableStyle(RvDbTableStyle* style) const {
  if (style != nullptr) connectToTableStyleData(style->featureData(), this);
}

bool RvDbTableDataCurveEntityPointOn::startCreateTable(RvDbTableStyle* style) const {
  useTableReference(style);
  AcDbCurve* curve = nullptr;
  if (acdbOpenObject(curve, mCurveId, AcDb::kForRead) != Acad::eOk) return false;
  AcGeDoubleArray params;
  makeParamList(curve, params);
  for (int i = 0; i < params.length(); ++i) feature_table_data.push_back(TableItem{i + 1, params[i]});
  // A curve left open by a build that never finished is closed first.
  if (feature_current_curve_entity != nullptr) feature_current_curve_entity->close();
  feature_current_curve_entity = curve;
  return true;
}

void RvDbTableDataCurveEntityPointOn::finishCreateTable(RvDbTableStyle*) const {
  if (feature_current_curve_entity != nullptr) feature_current_curve_entity->close();
  feature_current_curve_entity = nullptr;
  feature_table_data.clear();
}

void RvDbTableDataCurveEntityPointOn::makeDefaultTableStyle(RvDbTableStyle* style) {
  if (style == nullptr) return;
  fillDefaultStyle(*style, {{nullptr, u"№", RvSt::kValueInteger, kRowNumber},
                            {nullptr, u"Расстояние", RvSt::kValueDistance, u"Расстояние"},
                            {u"Координаты", u"X", RvSt::kValueCoordinate, u"Координата - X"},
                            {u"Координаты", u"Y", RvSt::kValueCoordinate, u"Координата - Y"},
                            {u"Координаты", u"Z", RvSt::kValueElevation, u"Координата - Z"},
                            {nullptr, u"Направление", RvSt::kValueDirection, u"Направление"}});
  style->at(1)->setIsShifted(true);
}

void RvDbTableDataCurveEntityPointOn::connectToTableStyleData(RvStFeatureData& featureData) {
  connectToTableStyleData(featureData, nullptr);
}

void RvDbTableDataCurveEntityPointOn::connectToTableStyleData(RvStFeatureData& featureData,
                                                              const RvDbTableDataCurveEntityPointOn* list) {
  featureData.clearData();
  featureData.setFeatureGetValueFunc({&layout_FeatureGetValue, list});
  featureData.setFeatureGetDataObjectInfoFunc({&layout_FeatureGetDataObjectInfo, list});
  appendValue(featureData, RvSt::kValueInteger, kRowNumber);
  RvDbGeneralLabelEntity::connectToLabelStyleDataPointOn(featureData, true, nullptr);
}

// A point-on-object label's values at the row's parameter, from a drawing context made for the question.
int RvDbTableDataCurveEntityPointOn::layout_FeatureGetValue(const RvDbTableDataCurveEntityPointOn* list,
                                                            const CString& name, COleVariant& value,
                                                            const RvStValue* format) {
  if (list == nullptr) return 0;
  const int row = list->currentItem();
  if (row < 0 || row >= static_cast<int>(list->feature_table_data.size())) return 0;
  const TableItem& item = list->feature_table_data[static_cast<size_t>(row)];
  if (name == kRowNumber) return publishInteger(item.number, value);
  if (list->feature_current_curve_entity == nullptr) return 0;
  RvDbGeneralLabelEntity::LayoutData point;
  RvDbGeneralLabelEntity::layout_MakeFeatureDataPointOn(point, list->feature_current_curve_entity, item.param, nullptr);
  return RvDbGeneralLabelEntity::layout_FeatureGetValuePointOn(&point, name, value, format);
}

int RvDbTableDataCurveEntityPointOn::layout_FeatureGetDataObjectInfo(const RvDbTableDataCurveEntityPointOn* list,
                                                                     AcDbObjectId& id) {
  const AcDbCurve* curve = list != nullptr ? list->feature_current_curve_entity : nullptr;
  id = curve != nullptr ? curve->objectId() : AcDbObjectId::kNull;
  return 1;
}

Acad::ErrorStatus RvDbTableDataCurveEntityPointOn::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbTableData::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeSoftPointerId(mCurveId);
  filer->writeBool(mUseVertexStation);
  filer->writeBool(mUseAdditionalStation);
  filer->writeDouble(mAdditionalStationStep);
  filer->writeBool(mAdditionalStationFromRange);
  filer->writeBool(mUseTangentStation);
  filer->writeDouble(mTangentPointStep);
  filer->writeBool(mUseCurveStation);
  filer->writeDouble(mCurveChordHeight);
  filer->writeBool(mUseManualStation);
  AcGeDwgIO::outFields(filer, mManualStations);
  filer->writeBool(mUseMinDistance);
  filer->writeDouble(mMinDistance);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbTableDataCurveEntityPointOn::dwgInFields(AcDbDwgFiler* filer) {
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
  // Read into a copy, taken only whole.
  RvDbTableDataCurveEntityPointOn read;
  bool flags[6] = {};
  AcDbSoftPointerId curveId;
  filer->readSoftPointerIdOfKind(&curveId, AcDbCurve::desc());
  read.mCurveId = curveId;
  filer->readBool(&flags[0]);
  filer->readBool(&flags[1]);
  filer->readDouble(&read.mAdditionalStationStep);
  filer->readBool(&flags[2]);
  filer->readBool(&flags[3]);
  filer->readDouble(&read.mTangentPointStep);
  filer->readBool(&flags[4]);
  filer->readDouble(&read.mCurveChordHeight);
  filer->readBool(&flags[5]);
  AcGeDwgIO::inFields(filer, read.mManualStations);
  bool useMinDistance = true;
  filer->readBool(&useMinDistance);
  filer->readDouble(&read.mMinDistance);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  for (double measure :
       {read.mAdditionalStationStep, read.mTangentPointStep, read.mCurveChordHeight, read.mMinDistance}) {
    const Acad::ErrorStatus checked = filer->checkMeasure(measure);
    if (checked != Acad::eOk) return checked;
  }
  for (int i = 0; i < read.mManualStations.length(); ++i) {
    const Acad::ErrorStatus checked = filer->checkMeasure(read.mManualStations[i]);
    if (checked != Acad::eOk) return checked;
  }
  mCurveId = read.mCurveId;
  mUseVertexStation = flags[0];
  mUseAdditionalStation = flags[1];
  mAdditionalStationStep = read.mAdditionalStationStep;
  mAdditionalStationFromRange = flags[2];
  mUseTangentStation = flags[3];
  mTangentPointStep = read.mTangentPointStep;
  mUseCurveStation = flags[4];
  mCurveChordHeight = read.mCurveChordHeight;
  mUseManualStation = flags[5];
  mManualStations = read.mManualStations;
  mUseMinDistance = useMinDistance;
  mMinDistance = read.mMinDistance;
  return filer->filerStatus();
}
