// The station-data table of a profile.
#include "RvDbTableDataProfileStationData.h"

#include "RvAgFiling.h"
#include "RvDbAlignment.h"
#include "RvDbProfile.h"
#include "RvDbProfileStationDataSet.h"
#include "RvDbTableStyle.h"
#include "RvRsProfileStationData.h"
#include "afxdisp.h"
#include "dbfiler.h"
#include "rvstConversions.h"
#include "rvstValueFactory.h"

namespace rvpfstationdatatable {
constexpr const ACHAR* kStationDataTableName = u"Ведомость пикетажных данных";
constexpr const ACHAR* kStationDataTableCaption = u"Класс ведомости профиля - Пикетажные данные";
// The data-column names offered in the style editor: the prefix, a blank and 1 to this number.
constexpr int kOfferedDataColumns = 20;
// The data columns of the default style.
constexpr int kDefaultDataColumns = 5;
// The cell text of a data column that holds nothing.
constexpr const ACHAR* kEmptyDataText = u".";

constexpr const ACHAR* kSdRowNumber = u"Номер строки";
constexpr const ACHAR* kSdPointStation = u"Точечные - пикет";
constexpr const ACHAR* kSdPointElevation = u"Точечные - отметка";
constexpr const ACHAR* kSdPointOnProfile = u"Точечные - отметка на профиле";
constexpr const ACHAR* kSdPointOnOther = u"Точечные - отметка другого профиля";
constexpr const ACHAR* kSdStartStation = u"Начало диапазона - пикет";
constexpr const ACHAR* kSdStartElevation = u"Начало диапазона - отметка";
constexpr const ACHAR* kSdStartOnProfile = u"Начало диапазона - отметка на профиле";
constexpr const ACHAR* kSdStartOnOther = u"Начало диапазона - отметка другого профиля";
constexpr const ACHAR* kSdEndStation = u"Конец диапазона - пикет";
constexpr const ACHAR* kSdEndElevation = u"Конец диапазона - отметка";
constexpr const ACHAR* kSdEndOnProfile = u"Конец диапазона - отметка на профиле";
constexpr const ACHAR* kSdEndOnOther = u"Конец диапазона - отметка другого профиля";
constexpr const ACHAR* kSdDataPrefix = u"Значение данных";

using SdValue = RvRsProfileStationDataValue;

// Where a station-bound field of a value record takes its station.
enum class SdAt { Point, Start, End };

double sdStationAt(const SdValue& record, const RvDbProfile* profile, SdAt at) {
  switch (at) {
    case SdAt::Point: return record.realStation(profile);
    case SdAt::Start: return record.realStartStation(profile);
    case SdAt::End: return record.realEndStation(profile);
  }
  return RvPfTable::kNoValue;
}

double sdElevationAt(const SdValue& record, SdAt at) {
  switch (at) {
    case SdAt::Point: return record.elevation();
    case SdAt::Start: return record.startElevation();
    case SdAt::End: return record.endElevation();
  }
  return RvPfTable::kNoValue;
}

// What a field reports: the station text, the record's elevation, or the elevation of a profile.
enum class SdWhat { Station, Elevation, OnProfile, OnOther };

struct SdField {
  const ACHAR* name;
  SdAt at;
  SdWhat what;
};
constexpr SdField kSdFields[] = {
    {kSdPointStation, SdAt::Point, SdWhat::Station},     {kSdPointElevation, SdAt::Point, SdWhat::Elevation},
    {kSdPointOnProfile, SdAt::Point, SdWhat::OnProfile}, {kSdPointOnOther, SdAt::Point, SdWhat::OnOther},
    {kSdStartStation, SdAt::Start, SdWhat::Station},     {kSdStartElevation, SdAt::Start, SdWhat::Elevation},
    {kSdStartOnProfile, SdAt::Start, SdWhat::OnProfile}, {kSdStartOnOther, SdAt::Start, SdWhat::OnOther},
    {kSdEndStation, SdAt::End, SdWhat::Station},         {kSdEndElevation, SdAt::End, SdWhat::Elevation},
    {kSdEndOnProfile, SdAt::End, SdWhat::OnProfile},     {kSdEndOnOther, SdAt::End, SdWhat::OnOther},
};

CString sdDataName(int number) { return CString(kSdDataPrefix) + u" " + rvstIntegerToString(number); }

// The station-data record of the name in the profile; null when none.
RvRsProfileStationData* sdRecordOf(const RvDbProfile& profile, const CString& name) {
  return profile.stationDataSet().at(name);
}

// A data-column field: "Значение данных" with an optional number (1 when none).
int sdDataValue(const CString& name, const SdValue& record, const RvStValue* format, COleVariant& value) {
  const CString prefix(kSdDataPrefix);
  const int at = name.Find(prefix);
  if (at != 0) return 0;
  CString rest = name.Mid(prefix.GetLength());
  rest.Trim();
  int column = 0;
  if (!rest.IsEmpty()) {
    int number = 0;
    if (!rvstStringToInteger(rest, number)) return 0;
    column = number - 1;
  }
  const RvRsProfileStationData* parent = record.parentData();
  if (column < 0 || parent == nullptr || column >= parent->columnCount()) return 0;
  if (format == nullptr) {
    value = COleVariant(record.valueForExpression(column));
    return 1;
  }
  const CString text = record.valueDisplay(column);
  if (text == kEmptyDataText) return 0;
  return rvagTablePublishText(text, value);
}
}  // namespace rvpfstationdatatable

using namespace rvpfstationdatatable;

RVST_DEFINE_MEMBERS(RvDbTableDataProfileStationData,
                    rvpfTableClass(u"RVDBTABLEDATAPROFILESTATIONDATA", kStationDataTableCaption))

RvDbTableDataProfileStationData::RvDbTableDataProfileStationData() { setName(kStationDataTableName); }

RvDbTableDataProfileStationData::~RvDbTableDataProfileStationData() = default;

AcDbObjectId RvDbTableDataProfileStationData::alignmentId() const {
  assertReadEnabled();
  return rvagTableCheckedAlignmentId(mAlignmentId);
}
AcDbObjectId RvDbTableDataProfileStationData::profileId() const {
  assertReadEnabled();
  return rvpfTableCheckedProfileId(mProfileId);
}
AcDbObjectId RvDbTableDataProfileStationData::profileOtherId() const {
  assertReadEnabled();
  return rvpfTableCheckedProfileId(mProfileOtherId);
}
CString RvDbTableDataProfileStationData::stationDataName() const {
  assertReadEnabled();
  return mStationDataName;
}
bool RvDbTableDataProfileStationData::showAllData() const {
  assertReadEnabled();
  return mShowAllData;
}

void RvDbTableDataProfileStationData::setId(AcDbObjectId& field, const AcDbObjectId& id) {
  assertWriteEnabled();
  rvagTableChangeAlignmentId(*this, field, id);
}
void RvDbTableDataProfileStationData::setAlignmentId(const AcDbObjectId& id) { setId(mAlignmentId, id); }
void RvDbTableDataProfileStationData::setProfileId(const AcDbObjectId& id) { setId(mProfileId, id); }
void RvDbTableDataProfileStationData::setProfileOtherId(const AcDbObjectId& id) { setId(mProfileOtherId, id); }

void RvDbTableDataProfileStationData::setStationDataName(const CString& name) {
  assertWriteEnabled();
  if (name == mStationDataName) return;
  mStationDataName = name;
  setNeedUpdate(true);
}

void RvDbTableDataProfileStationData::setShowAllData(const bool& value) {
  assertWriteEnabled();
  if (value == mShowAllData) return;
  mShowAllData = value;
  setNeedUpdate(true);
}

RvSt::DocumentType RvDbTableDataProfileStationData::documentType() const { return RvSt::Profile_Table_StationData; }

double RvDbTableDataProfileStationData::rangeEndValue() const {
  return rvagTableRangeEnd(*this, RvDbTableData::rangeEndValue(), mAlignmentId);
}

int RvDbTableDataProfileStationData::itemCount() const { return int(feature_table_data.size()); }

Acad::ErrorStatus RvDbTableDataProfileStationData::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbTableData::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  rvagTableWriteVersion(filer, kCurrentVersionNumber);
  filer->writeSoftPointerId(AcDbSoftPointerId(mAlignmentId));
  filer->writeSoftPointerId(AcDbSoftPointerId(mProfileId));
  filer->writeSoftPointerId(AcDbSoftPointerId(mProfileOtherId));
  filer->writeString(mStationDataName);
  filer->writeBool(mShowAllData);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbTableDataProfileStationData::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbTableData::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if ((es = rvagTableReadVersion(filer, version, kCurrentVersionNumber)) != Acad::eOk) return es;
  if (version != kCurrentVersionNumber) return filer->filerStatus();
  AcDbObjectId alignment;
  AcDbObjectId profile;
  AcDbObjectId other;
  CString name;
  bool showAll = false;
  RVAG_FILING_TRY(rvagfile::readSoftId(filer, alignment, RvDbAlignment::desc()));
  RVAG_FILING_TRY(rvagfile::readSoftId(filer, profile, RvDbProfile::desc()));
  RVAG_FILING_TRY(rvagfile::readSoftId(filer, other, RvDbProfile::desc()));
  RVAG_FILING_TRY(rvagfile::readText(filer, name));
  RVAG_FILING_TRY(rvagfile::readFlag(filer, showAll));
  mAlignmentId = alignment;
  mProfileId = profile;
  mProfileOtherId = other;
  mStationDataName = name;
  mShowAllData = showAll;
  return filer->filerStatus();
}

int RvDbTableDataProfileStationData::approximateItemCount() const {
  RvDbProfile* profile = rvpfTableOpenProfile(mProfileId);
  if (profile == nullptr) return 0;
  const RvRsProfileStationData* record = sdRecordOf(*profile, stationDataName());
  const int count = record != nullptr ? record->count() : 0;
  rvpfTableCloseProfile(profile);
  return count;
}

bool RvDbTableDataProfileStationData::startCreateTable(RvDbTableStyle* style) const {
  finishCreateTable(style);
  RvDbAlignment* alignment = rvagTableOpenAlignment(mAlignmentId, false);
  if (alignment == nullptr) return false;
  RvDbProfile* profile = rvpfTableOpenProfile(mProfileId);
  RvRsProfileStationData* record = profile != nullptr ? sdRecordOf(*profile, mStationDataName) : nullptr;
  if (record == nullptr) {
    rvpfTableCloseProfile(profile);
    rvagTableCloseAlignment(alignment);
    return false;
  }
  int32_t number = 1;
  for (int i = 0; i < record->count(); ++i) {
    const SdValue* value = record->at(i);
    if (value == nullptr || !(mShowAllData || value->visibility())) continue;
    const bool inside = value->isValueRange()
                            ? isInsideRange(value->realStartStation(profile), value->realEndStation(profile))
                            : isInsideRange(value->realStation(profile));
    if (!inside) continue;
    feature_table_data.push_back({number++, int32_t(i)});
  }
  feature_current_alignment.reset(alignment);
  feature_current_profile.reset(profile);
  feature_current_profileOther.reset(rvpfTableOpenProfile(mProfileOtherId));
  feature_current_station_data = record;
  return true;
}

void RvDbTableDataProfileStationData::finishCreateTable(RvDbTableStyle*) const {
  feature_current_alignment.close();
  feature_current_profile.close();
  feature_current_profileOther.close();
  feature_current_station_data = nullptr;
  feature_table_data.clear();
}

void RvDbTableDataProfileStationData::connectToTableStyle(RvDbTableStyle* style) const {
  if (style != nullptr) connectToTableStyleData(style->featureData(), this);
}

void RvDbTableDataProfileStationData::connectToTableStyleData(RvStFeatureData& data) {
  connectToTableStyleData(data, nullptr);
}

void RvDbTableDataProfileStationData::connectToTableStyleData(RvStFeatureData& data,
                                                              const RvDbTableDataProfileStationData* table) {
  using namespace RvAgTable;
  data.clearData();
  data.setFeatureGetValueFunc({&RvDbTableDataProfileStationData::layout_FeatureGetValue, table});
  rvpfTableAppendValues(data, {{kValueInteger, kSdRowNumber},
                               {kValueStation, kSdPointStation},
                               {kValueElevation, kSdPointElevation},
                               {kValueElevation, kSdPointOnProfile},
                               {kValueElevation, kSdPointOnOther},
                               {kValueStation, kSdStartStation},
                               {kValueElevation, kSdStartElevation},
                               {kValueElevation, kSdStartOnProfile},
                               {kValueElevation, kSdStartOnOther},
                               {kValueStation, kSdEndStation},
                               {kValueElevation, kSdEndElevation},
                               {kValueElevation, kSdEndOnProfile},
                               {kValueElevation, kSdEndOnOther}});
  for (int number = 1; number <= kOfferedDataColumns; ++number) {
    const CString name = sdDataName(number);
    data.valueAppend(rvstDefaultValue(kValueText, name), 1, 0, 0);
  }
  rvpfTableAttachStorage(data, RvPf::kStyleTableStationData);
}

int RvDbTableDataProfileStationData::layout_FeatureGetValue(const RvDbTableDataProfileStationData* table,
                                                            const CString& name, COleVariant& value,
                                                            const RvStValue* format) {
  if (table == nullptr) return 0;
  const int index = table->currentItem();
  const std::vector<TableItem>& rows = table->feature_table_data;
  if (index < 0 || index >= int(rows.size())) return 0;
  RvDbProfile* profile = table->feature_current_profile.get();
  const RvRsProfileStationData* data = table->feature_current_station_data;
  if (profile == nullptr || data == nullptr) return 0;
  const TableItem& item = rows[index];
  const SdValue* record = data->at(item.valueIndex);
  if (record == nullptr) return 0;
  if (name == kSdRowNumber) return rvagTablePublishInteger(item.rowNumber, value);
  for (const SdField& field : kSdFields) {
    if (name != field.name) continue;
    if (record->isValueRange() != (field.at != SdAt::Point)) return 0;
    const double station = sdStationAt(*record, profile, field.at);
    switch (field.what) {
      case SdWhat::Station:
        return rvagTablePublishStation(station, table->feature_current_alignment.get(), format, value);
      case SdWhat::Elevation: value = COleVariant(sdElevationAt(*record, field.at)); return 1;
      case SdWhat::OnProfile: return rvagTablePublishDouble(profile->elevationAt(station), value);
      case SdWhat::OnOther:
        if (table->feature_current_profileOther.get() == nullptr) return 0;
        return rvagTablePublishDouble(table->feature_current_profileOther.get()->elevationAt(station), value);
    }
  }
  return sdDataValue(name, *record, format, value);
}

void RvDbTableDataProfileStationData::makeDefaultTableStyle(RvDbTableStyle* style) {
  if (style == nullptr) return;
  using namespace RvAgTable;
  style->makeDefault();
  style->setCanBeSorted(true);
  style->setCanBeShifted(false);
  constexpr const ACHAR* kPointUpper = u"Точечные";
  constexpr const ACHAR* kRangeUpper = u"Диапазонные";
  const ColumnSpec columns[] = {
      {nullptr, u"№", rvagTableValueField(kValueInteger, kSdRowNumber)},
      {kPointUpper, u"Пикет", rvagTableValueField(kValueStation, kSdPointStation)},
      {kPointUpper, u"Отметка", rvagTableValueField(kValueElevation, kSdPointElevation)},
      {kRangeUpper, u"Начало - Пикет", rvagTableValueField(kValueStation, kSdStartStation)},
      {kRangeUpper, u"Начало - Отметка", rvagTableValueField(kValueElevation, kSdStartElevation)},
      {kRangeUpper, u"Конец - Пикет", rvagTableValueField(kValueStation, kSdEndStation)},
      {kRangeUpper, u"Конец - Отметка", rvagTableValueField(kValueElevation, kSdEndElevation)},
  };
  for (const ColumnSpec& column : columns) rvagTableAppendColumn(*style, column);
  for (int number = 1; number <= kDefaultDataColumns; ++number) {
    const CString header = CString(u"Значение столбца ") + rvstIntegerToString(number);
    const CString name = sdDataName(number);
    rvagTableAppendColumn(*style, {u"Данные", header, rvagTableValueField(kValueText, name)});
  }
}
