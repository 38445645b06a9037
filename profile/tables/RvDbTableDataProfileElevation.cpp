// The elevation table of a profile.
#include "RvDbTableDataProfileElevation.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "RvAgFiling.h"
#include "RvDbAlignment.h"
#include "RvDbProfile.h"
#include "RvDbTableStyle.h"
#include "RvRsProfilePVI.h"
#include "RvStValueGrade.h"
#include "afxdisp.h"
#include "dbfiler.h"
#include "gedwgio.h"
#include "gegbl.h"
#include "plan/RvRsPlanEntity.h"
#include "plan/RvRsPlanEntityTangent.h"
#include "rvstValueFactory.h"

namespace rvpfelevationtable {
constexpr const ACHAR* kElevationTableName = u"Ведомость отметок профиля";
constexpr const ACHAR* kElevationTableCaption = u"Класс ведомости профиля - Отметки профиля";
// The delimiter digit kind the station marks are asked with.
constexpr int kElevationDelimiterDigits = 1;
// Grade column of the default style: per mille with one decimal.
constexpr RvSt::PrecisionType kElevationGradePrecision = RvSt::PrecisionType(1);

CString perMilleGradeField(const ACHAR* name) {
  std::unique_ptr<RvStValue> value(rvstDefaultValue(RvPfTable::kValueGrade, name));
  auto* grade = dynamic_cast<RvStValueGrade*>(value.get());
  if (grade == nullptr) return CString();
  grade->setFormat(RvSt::kGradePermille);
  grade->setPrecision(kElevationGradePrecision);
  return grade->formatString();
}

constexpr const ACHAR* kElevRowNumber = u"Номер строки";
constexpr const ACHAR* kElevStation = u"Пикет";
constexpr const ACHAR* kElevDistance = u"Расстояние";
constexpr const ACHAR* kElevBlack = u"Отметка - Существующая";
constexpr const ACHAR* kElevRed = u"Отметка - Проектная";
constexpr const ACHAR* kElevWork = u"Отметка - Рабочая";
constexpr const ACHAR* kElevFill = u"Отметка - Рабочая насыпь";
constexpr const ACHAR* kElevCut = u"Отметка - Рабочая выемка";
constexpr const ACHAR* kElevLeft = u"Отметка - Левый смещенный профиль";
constexpr const ACHAR* kElevRight = u"Отметка - Правый смещенный профиль";
constexpr const ACHAR* kElevBlackGrade = u"Уклон - Существующий";
constexpr const ACHAR* kElevRedGrade = u"Уклон - Проектный";
constexpr const ACHAR* kElevRedGradeIn = u"Уклон - Проектный входной";
constexpr const ACHAR* kElevRedGradeOut = u"Уклон - Проектный выходной";
constexpr const ACHAR* kElevRedRadius = u"Радиус проектной кривой";
constexpr const ACHAR* kElevTurnLeft = u"План - Поворот влево";
constexpr const ACHAR* kElevTurnRight = u"План - Поворот вправо";

using ElevItem = RvDbTableDataProfileElevation::TableItem;

// A published double of a row, answered as missing when it holds the marker.
struct ElevationNumber {
  const ACHAR* name;
  double ElevItem::*field;
};
constexpr ElevationNumber kElevationNumbers[] = {
    {kElevBlack, &ElevItem::blackElevation},
    {kElevRed, &ElevItem::redElevation},
    {kElevWork, &ElevItem::workElevation},
    {kElevFill, &ElevItem::fill},
    {kElevCut, &ElevItem::cut},
    {kElevLeft, &ElevItem::leftElevation},
    {kElevRight, &ElevItem::rightElevation},
    {kElevBlackGrade, &ElevItem::blackGrade},
    {kElevRedGrade, &ElevItem::redGrade},
    {kElevRedGradeIn, &ElevItem::redGradeIn},
    {kElevRedGradeOut, &ElevItem::redGradeOut},
    {kElevRedRadius, &ElevItem::redRadius},
    {kElevTurnLeft, &ElevItem::turnLeft},
    {kElevTurnRight, &ElevItem::turnRight},
};

void appendAll(AcArray<double>& to, const AcArray<double>& from) {
  for (int i = 0; i < from.length(); ++i) to.append(from[i]);
}

// Stations every step from 0 below the plan end, as multiples of the step, then the end itself. A step
// that is not positive gives no intermediate stations, only the end.
void appendStepStations(double end, double step, AcArray<double>& stations) {
  if (step > 0.0 && std::isfinite(step)) {
    for (int64_t k = 0;; ++k) {
      const double station = double(k) * step;
      if (!(station < end)) break;
      stations.append(station);
    }
  }
  stations.append(end);
}

// Fills the red values of a row from the first PVI whose span covers the station.
void fillRed(const RvDbProfile& red, double station, ElevItem& row) {
  double elevation = RvPfTable::kNoValue;
  double grade = RvPfTable::kNoValue;
  double radius = RvPfTable::kNoValue;
  if (red.getProfileDataAtStation(station, elevation, grade, &radius)) {
    row.redElevation = elevation;
    row.redGrade = grade;
    row.redRadius = radius;
  }
  if (const RvRsProfilePVI* pvi = red.pviAt(station)) {
    row.redGradeIn = pvi->gradeIn(0);
    row.redGradeOut = pvi->gradeOut(0);
  }
}

void fillWork(ElevItem& row) {
  if (row.blackElevation == RvPfTable::kNoValue || row.redElevation == RvPfTable::kNoValue) return;
  row.workElevation = row.redElevation - row.blackElevation;
  (row.workElevation >= 0.0 ? row.fill : row.cut) = row.workElevation;
}

// The turn angle at a plain tangent-to-tangent PI on the station; the plan's start and end never count.
void fillTurn(const RvRsAlignmentPlan& plan, const AcArray<RvRsAlignmentPlan::PIInfo>& records, double station,
              ElevItem& row) {
  const double tolerance = AcGeContext::gTol.equalPoint();
  for (int i = 1; i + 1 < records.length(); ++i) {
    const RvRsAlignmentPlan::PIInfo& record = records[i];
    if (std::fabs(record.piStation - station) > tolerance) continue;
    if (record.piType != RvSt::kPITangents) return;
    const RvRsPlanEntity* before = plan.at(record.firstIndex);
    const RvRsPlanEntity* after = plan.at(record.lastIndex);
    const RvRsPlanEntityTangent* in = before != nullptr ? before->asTangent() : nullptr;
    const RvRsPlanEntityTangent* out = after != nullptr ? after->asTangent() : nullptr;
    if (in == nullptr || out == nullptr) return;
    const AcGeVector2d inDirection = in->endPoint() - in->startPoint();
    const AcGeVector2d outDirection = out->endPoint() - out->startPoint();
    if (inDirection.isZeroLength() || outDirection.isZeroLength()) return;
    (record.leftTurn ? row.turnLeft : row.turnRight) = inDirection.angleTo(outDirection);
    return;
  }
}

// The missing-value marker (of either sign) and values that are no numbers are never stations.
bool isListableStation(double station) {
  return std::isfinite(station) && std::fabs(station) < std::fabs(RvPfTable::kNoValue);
}

double elevationOn(const RvDbProfile* profile, double station) {
  return profile != nullptr ? profile->elevationAt(station) : RvPfTable::kNoValue;
}
}  // namespace rvpfelevationtable

using namespace rvpfelevationtable;

RVST_DEFINE_MEMBERS(RvDbTableDataProfileElevation,
                    rvpfTableClass(u"RVDBTABLEDATAPROFILEELEVATION", kElevationTableCaption))

RvDbTableDataProfileElevation::RvDbTableDataProfileElevation() { setName(kElevationTableName); }

RvDbTableDataProfileElevation::~RvDbTableDataProfileElevation() = default;

AcDbObjectId RvDbTableDataProfileElevation::alignmentId() const {
  assertReadEnabled();
  return rvagTableCheckedAlignmentId(mAlignmentId);
}
AcDbObjectId RvDbTableDataProfileElevation::profileBlackId() const {
  assertReadEnabled();
  return rvpfTableCheckedProfileId(mProfileBlackId);
}
AcDbObjectId RvDbTableDataProfileElevation::profileRedId() const {
  assertReadEnabled();
  return rvpfTableCheckedProfileId(mProfileRedId);
}
AcDbObjectId RvDbTableDataProfileElevation::profileLeftId() const {
  assertReadEnabled();
  return rvpfTableCheckedProfileId(mProfileLeftId);
}
AcDbObjectId RvDbTableDataProfileElevation::profileRightId() const {
  assertReadEnabled();
  return rvpfTableCheckedProfileId(mProfileRightId);
}

void RvDbTableDataProfileElevation::setId(AcDbObjectId& field, const AcDbObjectId& id) {
  assertWriteEnabled();
  rvagTableChangeAlignmentId(*this, field, id);
}
void RvDbTableDataProfileElevation::setAlignmentId(const AcDbObjectId& id) { setId(mAlignmentId, id); }
void RvDbTableDataProfileElevation::setProfileBlackId(const AcDbObjectId& id) { setId(mProfileBlackId, id); }
void RvDbTableDataProfileElevation::setProfileRedId(const AcDbObjectId& id) { setId(mProfileRedId, id); }
void RvDbTableDataProfileElevation::setProfileLeftId(const AcDbObjectId& id) { setId(mProfileLeftId, id); }
void RvDbTableDataProfileElevation::setProfileRightId(const AcDbObjectId& id) { setId(mProfileRightId, id); }

void RvDbTableDataProfileElevation::setFlag(bool& field, bool value) {
  assertWriteEnabled();
  if (field == value) return;
  field = value;
  setNeedUpdate(true);
}

bool RvDbTableDataProfileElevation::useMajorStation() const {
  assertReadEnabled();
  return mUseMajorStation;
}
bool RvDbTableDataProfileElevation::useAdditionalStation() const {
  assertReadEnabled();
  return mUseAdditionalStation;
}
double RvDbTableDataProfileElevation::additionalStationStep() const {
  assertReadEnabled();
  return mAdditionalStationStep;
}
bool RvDbTableDataProfileElevation::useHorizontalGeometry() const {
  assertReadEnabled();
  return mUseHorizontalGeometry;
}
bool RvDbTableDataProfileElevation::useBlackGeometry() const {
  assertReadEnabled();
  return mUseBlackGeometry;
}
bool RvDbTableDataProfileElevation::useBlackExtremum() const {
  assertReadEnabled();
  return mUseBlackExtremum;
}
bool RvDbTableDataProfileElevation::useBlackPVI() const {
  assertReadEnabled();
  return mUseBlackPVI;
}
bool RvDbTableDataProfileElevation::useRedGeometry() const {
  assertReadEnabled();
  return mUseRedGeometry;
}
bool RvDbTableDataProfileElevation::useRedExtremum() const {
  assertReadEnabled();
  return mUseRedExtremum;
}
bool RvDbTableDataProfileElevation::useRedPVI() const {
  assertReadEnabled();
  return mUseRedPVI;
}
bool RvDbTableDataProfileElevation::useManualStation() const {
  assertReadEnabled();
  return mUseManualStation;
}
const AcArray<double>& RvDbTableDataProfileElevation::arrayManualStation() const {
  assertReadEnabled();
  return mArrayManualStation;
}

void RvDbTableDataProfileElevation::setUseMajorStation(const bool& v) { setFlag(mUseMajorStation, v); }
void RvDbTableDataProfileElevation::setUseAdditionalStation(const bool& v) { setFlag(mUseAdditionalStation, v); }
void RvDbTableDataProfileElevation::setAdditionalStationStep(const double& value) {
  assertWriteEnabled();
  if (!(value != mAdditionalStationStep)) return;
  mAdditionalStationStep = value;
  setNeedUpdate(true);
}
void RvDbTableDataProfileElevation::setUseHorizontalGeometry(const bool& v) { setFlag(mUseHorizontalGeometry, v); }
void RvDbTableDataProfileElevation::setUseBlackGeometry(const bool& v) { setFlag(mUseBlackGeometry, v); }
void RvDbTableDataProfileElevation::setUseBlackExtremum(const bool& v) { setFlag(mUseBlackExtremum, v); }
void RvDbTableDataProfileElevation::setUseBlackPVI(const bool& v) { setFlag(mUseBlackPVI, v); }
void RvDbTableDataProfileElevation::setUseRedGeometry(const bool& v) { setFlag(mUseRedGeometry, v); }
void RvDbTableDataProfileElevation::setUseRedExtremum(const bool& v) { setFlag(mUseRedExtremum, v); }
void RvDbTableDataProfileElevation::setUseRedPVI(const bool& v) { setFlag(mUseRedPVI, v); }
void RvDbTableDataProfileElevation::setUseManualStation(const bool& v) { setFlag(mUseManualStation, v); }
void RvDbTableDataProfileElevation::setArrayManualStation(const AcArray<double>& stations) {
  assertWriteEnabled();
  if (&stations != &mArrayManualStation) mArrayManualStation = stations;
  setNeedUpdate(true);
}

RvSt::DocumentType RvDbTableDataProfileElevation::documentType() const { return RvSt::Profile_Table_Elevation; }

double RvDbTableDataProfileElevation::rangeEndValue() const {
  return rvagTableRangeEnd(*this, RvDbTableData::rangeEndValue(), mAlignmentId);
}

int RvDbTableDataProfileElevation::itemCount() const { return int(feature_table_data.size()); }

Acad::ErrorStatus RvDbTableDataProfileElevation::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbTableData::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  rvagTableWriteVersion(filer, kCurrentVersionNumber);
  for (const AcDbObjectId* id : {&mAlignmentId, &mProfileBlackId, &mProfileRedId, &mProfileLeftId, &mProfileRightId})
    filer->writeSoftPointerId(AcDbSoftPointerId(*id));
  filer->writeBool(mUseMajorStation);
  filer->writeBool(mUseAdditionalStation);
  filer->writeDouble(mAdditionalStationStep);
  for (bool flag : {mUseHorizontalGeometry, mUseBlackGeometry, mUseBlackExtremum, mUseBlackPVI, mUseRedGeometry,
                    mUseRedExtremum, mUseRedPVI, mUseManualStation})
    filer->writeBool(flag);
  AcGeDwgIO::outFields(filer, mArrayManualStation);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbTableDataProfileElevation::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbTableData::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if ((es = rvagTableReadVersion(filer, version, kCurrentVersionNumber)) != Acad::eOk) return es;
  if (version != 1 && version != 2) return filer->filerStatus();
  // Everything is read aside first, so that damaged data leaves the object as it was.
  AcDbObjectId ids[5];
  const int idCount = version == 1 ? 3 : 5;
  RVAG_FILING_TRY(rvagfile::readSoftId(filer, ids[0], RvDbAlignment::desc()));
  for (int i = 1; i < idCount; ++i) RVAG_FILING_TRY(rvagfile::readSoftId(filer, ids[i], RvDbProfile::desc()));
  bool major = true;
  bool additional = true;
  double step = 20.0;
  RVAG_FILING_TRY(rvagfile::readFlag(filer, major));
  RVAG_FILING_TRY(rvagfile::readFlag(filer, additional));
  RVAG_FILING_TRY(rvagfile::checked(filer, filer->readMeasure(&step)));
  bool flags[8] = {};
  for (bool& flag : flags) RVAG_FILING_TRY(rvagfile::readFlag(filer, flag));
  AcArray<double> manual(0, 8);
  RVAG_FILING_TRY(rvagfile::checked(filer, AcGeDwgIO::inFields(filer, manual)));
  mAlignmentId = ids[0];
  mProfileBlackId = ids[1];
  mProfileRedId = ids[2];
  mProfileLeftId = ids[3];
  mProfileRightId = ids[4];
  mUseMajorStation = major;
  mUseAdditionalStation = additional;
  mAdditionalStationStep = step;
  mUseHorizontalGeometry = flags[0];
  mUseBlackGeometry = flags[1];
  mUseBlackExtremum = flags[2];
  mUseBlackPVI = flags[3];
  mUseRedGeometry = flags[4];
  mUseRedExtremum = flags[5];
  mUseRedPVI = flags[6];
  mUseManualStation = flags[7];
  mArrayManualStation = manual;
  return filer->filerStatus();
}

void RvDbTableDataProfileElevation::appendProfileStations(const AcDbObjectId& id, bool geometry, bool extremum,
                                                          bool pvis, AcArray<double>& stations) const {
  RvDbProfile* profile = rvpfTableOpenProfile(id);
  if (profile == nullptr) return;
  for (int i = 0; i < profile->pviCount(); ++i) {
    const RvRsProfilePVI* pvi = profile->pviAt(i);
    const bool curved = pvi->curveType() != RvRsProfilePVI::kCurveNone;
    if (geometry && curved) {
      stations.append(pvi->curveStartPoint().x);
      stations.append(pvi->curveEndPoint().x);
    } else if (geometry) {
      stations.append(pvi->station());
    }
    if (extremum && curved) stations.append(pvi->curveExtremumPoint().x);
    if (pvis && pvi->useInReport()) stations.append(pvi->station());
  }
  rvpfTableCloseProfile(profile);
}

void RvDbTableDataProfileElevation::makeStationList(RvDbAlignment* alignment, AcArray<double>& stations) const {
  assertReadEnabled();
  stations.setLogicalLength(0);
  if (alignment == nullptr) return;
  AcArray<double> collected;
  AcArray<double> work;
  if (mUseMajorStation) {
    if (alignment->getStationLength(work, 0, mUseAdditionalStation ? 1 : 0, mAdditionalStationStep,
                                    RvSt::StationDelimiterDigitType(kElevationDelimiterDigits))) {
      for (int i = 0; i < work.length(); ++i) collected.append(std::fabs(work[i]));
    }
  } else if (mUseAdditionalStation) {
    appendStepStations(alignment->plan().endStation(), mAdditionalStationStep, work);
    appendAll(collected, work);
  }
  work.setLogicalLength(0);
  if (mUseHorizontalGeometry && alignment->plan().getHorizontalGeometryPoints(work, nullptr, nullptr, 0) != 0)
    appendAll(collected, work);
  work.setLogicalLength(0);
  appendProfileStations(mProfileBlackId, mUseBlackGeometry, mUseBlackExtremum, mUseBlackPVI, work);
  appendAll(collected, work);
  work.setLogicalLength(0);
  appendProfileStations(mProfileRedId, mUseRedGeometry, mUseRedExtremum, mUseRedPVI, work);
  appendAll(collected, work);
  if (mUseManualStation) appendAll(collected, mArrayManualStation);
  // Only fixed range ends are stations of the alignment; automatic ends hold nothing to list.
  if (!useRangeAutoStart()) collected.append(rangeStartValue());
  if (!useRangeAutoEnd()) collected.append(RvDbTableData::rangeEndValue());
  std::vector<double> sorted(collected.asArrayPtr(), collected.asArrayPtr() + collected.length());
  std::sort(sorted.begin(), sorted.end());
  for (size_t i = 0; i < sorted.size(); ++i) {
    if (!isListableStation(sorted[i]) || !isInsideRange(sorted[i])) continue;
    if (i > 0 && sorted[i] == sorted[i - 1]) continue;
    stations.append(sorted[i]);
  }
}

int RvDbTableDataProfileElevation::approximateItemCount() const {
  RvDbAlignment* alignment = rvagTableOpenAlignment(mAlignmentId, false);
  if (alignment == nullptr) return 0;
  AcArray<double> stations;
  makeStationList(alignment, stations);
  rvagTableCloseAlignment(alignment);
  return stations.length();
}

bool RvDbTableDataProfileElevation::startCreateTable(RvDbTableStyle* style) const {
  finishCreateTable(style);
  RvDbAlignment* alignment = rvagTableOpenAlignment(mAlignmentId, false);
  if (alignment == nullptr) return false;
  AcArray<double> stations;
  makeStationList(alignment, stations);
  RvDbProfile* black = rvpfTableOpenProfile(mProfileBlackId);
  RvDbProfile* red = rvpfTableOpenProfile(mProfileRedId);
  RvDbProfile* left = rvpfTableOpenProfile(mProfileLeftId);
  RvDbProfile* right = rvpfTableOpenProfile(mProfileRightId);
  const RvRsAlignmentPlan& plan = alignment->plan();
  AcArray<RvRsAlignmentPlan::PIInfo> records;
  plan.getTangentIntersectionPoints(records, 1, 1, 0);
  for (int i = 0; i < stations.length(); ++i) {
    ElevItem row;
    row.rowNumber = i + 1;
    row.station = stations[i];
    if (i + 1 < stations.length()) row.distance = stations[i + 1] - stations[i];
    if (black != nullptr) {
      row.blackElevation = black->elevationAt(row.station);
      row.blackGrade = black->gradeAt(row.station);
    }
    if (red != nullptr) fillRed(*red, row.station, row);
    fillWork(row);
    fillTurn(plan, records, row.station, row);
    row.leftElevation = elevationOn(left, row.station);
    row.rightElevation = elevationOn(right, row.station);
    feature_table_data.push_back(row);
  }
  for (RvDbProfile** profile : {&black, &red, &left, &right}) rvpfTableCloseProfile(*profile);
  feature_current_alignment.reset(alignment);
  return true;
}

void RvDbTableDataProfileElevation::finishCreateTable(RvDbTableStyle*) const {
  feature_current_alignment.close();
  feature_table_data.clear();
}

void RvDbTableDataProfileElevation::connectToTableStyle(RvDbTableStyle* style) const {
  if (style != nullptr) connectToTableStyleData(style->featureData(), this);
}

void RvDbTableDataProfileElevation::connectToTableStyleData(RvStFeatureData& data) {
  connectToTableStyleData(data, nullptr);
}

void RvDbTableDataProfileElevation::connectToTableStyleData(RvStFeatureData& data,
                                                            const RvDbTableDataProfileElevation* table) {
  using namespace RvAgTable;
  constexpr int kGrade = RvPfTable::kValueGrade;
  rvpfTableConnectValues(data, {&RvDbTableDataProfileElevation::layout_FeatureGetValue, table},
                         {{kValueInteger, kElevRowNumber},
                          {kValueStation, kElevStation},
                          {kValueDistance, kElevDistance},
                          {kValueElevation, kElevBlack},
                          {kValueElevation, kElevRed},
                          {kValueElevation, kElevWork},
                          {kValueElevation, kElevFill},
                          {kValueElevation, kElevCut},
                          {kValueElevation, kElevLeft},
                          {kValueElevation, kElevRight},
                          {kGrade, kElevBlackGrade},
                          {kGrade, kElevRedGrade},
                          {kGrade, kElevRedGradeIn},
                          {kGrade, kElevRedGradeOut},
                          {kValueDistance, kElevRedRadius},
                          {kValueAngle, kElevTurnLeft},
                          {kValueAngle, kElevTurnRight}},
                         RvPf::kStyleTableElevation);
}

int RvDbTableDataProfileElevation::layout_FeatureGetValue(const RvDbTableDataProfileElevation* table,
                                                          const CString& name, COleVariant& value,
                                                          const RvStValue* format) {
  if (table == nullptr) return 0;
  const int index = table->currentItem();
  const std::vector<TableItem>& rows = table->feature_table_data;
  if (index < 0 || index >= int(rows.size())) return 0;
  const ElevItem& item = rows[index];
  if (name == kElevRowNumber) return rvagTablePublishInteger(item.rowNumber, value);
  RvDbAlignment* alignment = table->feature_current_alignment.get();
  if (name == kElevStation) return rvagTablePublishStation(item.station, alignment, format, value);
  // The last row's distance is reported as the marker, which the distance value shows as its no-value text.
  if (name == kElevDistance) {
    value = COleVariant(item.distance);
    return 1;
  }
  for (const ElevationNumber& number : kElevationNumbers) {
    if (name == number.name) return rvagTablePublishDouble(item.*number.field, value);
  }
  // A name the table does not know has no value.
  return 0;
}

void RvDbTableDataProfileElevation::makeDefaultTableStyle(RvDbTableStyle* style) {
  if (style == nullptr) return;
  using namespace RvAgTable;
  style->makeDefault();
  style->setCanBeSorted(false);
  style->setCanBeShifted(true);
  constexpr const ACHAR* kDesignUpper = u"Проектный профиль";
  const CString gradeField = perMilleGradeField(kElevRedGrade);
  const ColumnSpec columns[] = {
      {nullptr, u"№", rvagTableValueField(kValueInteger, kElevRowNumber)},
      {nullptr, u"Пикет", rvagTableValueField(kValueStation, kElevStation)},
      {nullptr, u"Расстояние, м", rvagTableValueField(kValueDistance, kElevDistance), true},
      {nullptr, u"Отметка земли, м", rvagTableValueField(kValueElevation, kElevBlack)},
      {kDesignUpper, u"отметка, м", rvagTableValueField(kValueElevation, kElevRed)},
      {kDesignUpper, u"рабочая отметка, м", rvagTableValueField(kValueElevation, kElevWork)},
      {kDesignUpper, u"насыпь, м", rvagTableValueField(kValueElevation, kElevFill)},
      {kDesignUpper, u"выемка, м", rvagTableValueField(kValueElevation, kElevCut)},
      {kDesignUpper, u"уклон, \u2030", gradeField},
      {kDesignUpper, u"радиус, м", rvagTableValueField(kValueDistance, kElevRedRadius)},
  };
  for (const ColumnSpec& column : columns) rvagTableAppendColumn(*style, column);
}
