// The table style.
#include "RvDbTableStyle.h"

#include "RvDbTableData.h"
#include "RvFilingChecks.h"
#include "RvStLayoutBinding.h"
#include "RvTableSources.h"
#include "acedads.h"
#include "dbdict.h"
#include "dbfiler.h"
#include "dbtable.h"
#include "rvstContent.h"
#include "rvstValueFactory.h"
#include "rvutSymbolTables.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbTableStyle, rvstClass(u"RvDbStyleObject", u"RVDBTABLESTYLE",
                                              u"\"RvPresentation|Product Desc: Стиль ведомости\"", 3071))

namespace rvtablestyle {
constexpr const ACHAR* kDefaultTitleValueName = u"Название ведомости";
constexpr const ACHAR* kStandardTableStyle = u"Standard";
constexpr int kStringValueKind = 1;
}  // namespace rvtablestyle

RvDbTableStyle::RvDbTableStyle() = default;

RvDbTableStyle::RvDbTableStyle(const RvDbTableStyle& other) : RvDbStyleObject() { *this = other; }

RvDbTableStyle::~RvDbTableStyle() { mFeatureData.clearData(); }

void RvDbTableStyle::copySettings(const RvDbTableStyle& o) {
  mTitleVisible = o.mTitleVisible;
  mHeaderVisible = o.mHeaderVisible;
  mHeaderNumberVisible = o.mHeaderNumberVisible;
  mAcadTableStyleId = o.mAcadTableStyleId;
  mTitleTextContent = o.mTitleTextContent;
  mEmptyCellText = o.mEmptyCellText;
  mUseDrawingScale = o.mUseDrawingScale;
  mCanBeShifted = o.mCanBeShifted;
  mCanBeSorted = o.mCanBeSorted;
  mCanBeSortedExtra = o.mCanBeSortedExtra;
  mTitleRowHeight = o.mTitleRowHeight;
  mUpperHeaderRowHeight = o.mUpperHeaderRowHeight;
  mHeaderRowHeight = o.mHeaderRowHeight;
  mHeaderNumberRowHeight = o.mHeaderNumberRowHeight;
  mDataRowHeight = o.mDataRowHeight;
  mSortData = o.mSortData;
  mSortColumnIndex = o.mSortColumnIndex;
  mSortAscending = o.mSortAscending;
  mSortDataExtra = o.mSortDataExtra;
  mSortColumnIndexExtra = o.mSortColumnIndexExtra;
  mSortAscendingExtra = o.mSortAscendingExtra;
  mFilterData = o.mFilterData;
  mFilterColumnIndex = o.mFilterColumnIndex;
  mFilterType = o.mFilterType;
  mFilterValue = o.mFilterValue;
  mFilterDataExtra = o.mFilterDataExtra;
  mApplyExtraFilterWithAnd = o.mApplyExtraFilterWithAnd;
  mFilterColumnIndexExtra = o.mFilterColumnIndexExtra;
  mFilterTypeExtra = o.mFilterTypeExtra;
  mFilterValueExtra = o.mFilterValueExtra;
  mExcelStartRowShift = o.mExcelStartRowShift;
  mExcelStartColumnShift = o.mExcelStartColumnShift;
  mExcelRowHeightScale = o.mExcelRowHeightScale;
  mMultiContent = o.mMultiContent;
  mSplitRepeatTitle = o.mSplitRepeatTitle;
  mSplitRepeatHeader = o.mSplitRepeatHeader;
  mSplitRepeatHeaderNumber = o.mSplitRepeatHeaderNumber;
  mCoordinateReference = o.mCoordinateReference;
  mCoordinateUCSName = o.mCoordinateUCSName;
}

RvDbTableStyle& RvDbTableStyle::operator=(const RvDbTableStyle& other) {
  if (this == &other) return *this;
  RvDbStyleObject::operator=(other);
  copySettings(other);
  mColumns.clear();
  for (const auto& column : other.mColumns) {
    auto copy = std::make_unique<RvRsTableStyleColumn>(*column);
    copy->setOwnerDbObject(this);
    mColumns.push_back(std::move(copy));
  }
  mMultiContentNames.Copy(other.mMultiContentNames);
  mFeatureData = other.mFeatureData;
  return *this;
}

#define RV_TABLE_STYLE_FLAG(getter, setter, member) \
  bool RvDbTableStyle::getter() const {             \
    assertReadEnabled();                            \
    return member;                                  \
  }                                                 \
  void RvDbTableStyle::setter(const bool& v) {      \
    assertWriteEnabled();                           \
    member = v;                                     \
  }
#define RV_TABLE_STYLE_VALUE(type, getter, setter, member) \
  type RvDbTableStyle::getter() const {                    \
    assertReadEnabled();                                   \
    return member;                                         \
  }                                                        \
  void RvDbTableStyle::setter(const type& v) {             \
    assertWriteEnabled();                                  \
    member = v;                                            \
  }
#define RV_TABLE_STYLE_TEXT(getter, setter, member) \
  CString RvDbTableStyle::getter() {                \
    assertReadEnabled();                            \
    return member;                                  \
  }                                                 \
  void RvDbTableStyle::setter(const CString& v) {   \
    assertWriteEnabled();                           \
    member = v;                                     \
  }

RV_TABLE_STYLE_FLAG(isTitleVisible, setTitleVisible, mTitleVisible)
RV_TABLE_STYLE_FLAG(isHeaderVisible, setHeaderVisible, mHeaderVisible)
RV_TABLE_STYLE_FLAG(isHeaderNumberVisible, setHeaderNumberVisible, mHeaderNumberVisible)
RV_TABLE_STYLE_TEXT(titleTextContent, setTitleTextContent, mTitleTextContent)
RV_TABLE_STYLE_TEXT(emptyCellText, setEmptyCellText, mEmptyCellText)
RV_TABLE_STYLE_FLAG(useDrawingScale, setUseDrawingScale, mUseDrawingScale)
RV_TABLE_STYLE_FLAG(canBeSortedExtra, setCanBeSortedExtra, mCanBeSortedExtra)
RV_TABLE_STYLE_VALUE(double, titleRowHeight, setTitleRowHeight, mTitleRowHeight)
RV_TABLE_STYLE_VALUE(double, upperHeaderRowHeight, setUpperHeaderRowHeight, mUpperHeaderRowHeight)
RV_TABLE_STYLE_VALUE(double, headerRowHeight, setHeaderRowHeight, mHeaderRowHeight)
RV_TABLE_STYLE_VALUE(double, headerNumberRowHeight, setHeaderNumberRowHeight, mHeaderNumberRowHeight)
RV_TABLE_STYLE_VALUE(double, dataRowHeight, setDataRowHeight, mDataRowHeight)
RV_TABLE_STYLE_FLAG(sortData, setSortData, mSortData)
RV_TABLE_STYLE_VALUE(int, sortColumnIndex, setSortColumnIndex, mSortColumnIndex)
RV_TABLE_STYLE_FLAG(isSortAscending, setSortAscending, mSortAscending)
RV_TABLE_STYLE_FLAG(sortDataExtra, setSortDataExtra, mSortDataExtra)
RV_TABLE_STYLE_VALUE(int, sortColumnIndexExtra, setSortColumnIndexExtra, mSortColumnIndexExtra)
RV_TABLE_STYLE_FLAG(isSortAscendingExtra, setSortAscendingExtra, mSortAscendingExtra)
RV_TABLE_STYLE_FLAG(filterData, setFilterData, mFilterData)
RV_TABLE_STYLE_VALUE(int, filterColumnIndex, setFilterColumnIndex, mFilterColumnIndex)
RV_TABLE_STYLE_TEXT(filterValue, setFilterValue, mFilterValue)
RV_TABLE_STYLE_FLAG(filterDataExtra, setFilterDataExtra, mFilterDataExtra)
RV_TABLE_STYLE_FLAG(applyExtraFilterWithAnd, setApplyExtraFilterWithAnd, mApplyExtraFilterWithAnd)
RV_TABLE_STYLE_VALUE(int, filterColumnIndexExtra, setFilterColumnIndexExtra, mFilterColumnIndexExtra)
RV_TABLE_STYLE_TEXT(filterValueExtra, setFilterValueExtra, mFilterValueExtra)
RV_TABLE_STYLE_VALUE(int, excelStartRowShift, setExcelStartRowShift, mExcelStartRowShift)
RV_TABLE_STYLE_VALUE(int, excelStartColumnShift, setExcelStartColumnShift, mExcelStartColumnShift)
RV_TABLE_STYLE_VALUE(double, excelRowHeightScale, setExcelRowHeightScale, mExcelRowHeightScale)
RV_TABLE_STYLE_FLAG(isMultiContent, setMultiContent, mMultiContent)
RV_TABLE_STYLE_FLAG(isSplitRepeatTitle, setSplitRepeatTitle, mSplitRepeatTitle)
RV_TABLE_STYLE_FLAG(isSplitRepeatHeader, setSplitRepeatHeader, mSplitRepeatHeader)
RV_TABLE_STYLE_FLAG(isSplitRepeatHeaderNumber, setSplitRepeatHeaderNumber, mSplitRepeatHeaderNumber)
RV_TABLE_STYLE_TEXT(coordinateUCSName, setCoordinateUCSName, mCoordinateUCSName)

#undef RV_TABLE_STYLE_FLAG
#undef RV_TABLE_STYLE_VALUE
#undef RV_TABLE_STYLE_TEXT

AcDbObjectId RvDbTableStyle::acadTableStyleId() {
  assertReadEnabled();
  return mAcadTableStyleId;
}
void RvDbTableStyle::setAcadTableStyle(const AcDbObjectId& id) {
  assertWriteEnabled();
  mAcadTableStyleId = id;
}

CString RvDbTableStyle::acadTableStyleName() {
  assertReadEnabled();
  AcDbTableStyle* style = nullptr;
  if (mAcadTableStyleId.isNull() || acdbOpenObject(style, mAcadTableStyleId, AcDb::kForRead) != Acad::eOk) {
    return CString();
  }
  CString name;
  AcDbObjectId dictionaryId;
  // The style's name is its key in the table style dictionary.
  if (rvdbTableStyleDictionary(style->database(), dictionaryId) == Acad::eOk) {
    AcDbDictionary* dictionary = nullptr;
    if (acdbOpenObject(dictionary, dictionaryId, AcDb::kForRead) == Acad::eOk) {
      ACHAR* key = nullptr;
      if (dictionary->nameAt(mAcadTableStyleId, key) == Acad::eOk && key != nullptr) name = key;
      if (key) acutDelString(key);
      dictionary->close();
    }
  }
  style->close();
  return name;
}

bool RvDbTableStyle::canBeShifted() const {
  assertReadEnabled();
  return mCanBeShifted;
}
void RvDbTableStyle::setCanBeShifted(const bool& v) {
  assertWriteEnabled();
  mCanBeShifted = v;
  if (v) mCanBeSorted = false;
}
bool RvDbTableStyle::canBeSorted() const {
  assertReadEnabled();
  return mCanBeSorted;
}
void RvDbTableStyle::setCanBeSorted(const bool& v) {
  assertWriteEnabled();
  mCanBeSorted = v;
  if (v) mCanBeShifted = false;
}

RvSt::TableDataFilterType RvDbTableStyle::filterType() {
  assertReadEnabled();
  return static_cast<RvSt::TableDataFilterType>(mFilterType);
}
void RvDbTableStyle::setFilterType(const RvSt::TableDataFilterType& v) {
  assertWriteEnabled();
  mFilterType = v;
}
RvSt::TableDataFilterType RvDbTableStyle::filterTypeExtra() {
  assertReadEnabled();
  return static_cast<RvSt::TableDataFilterType>(mFilterTypeExtra);
}
void RvDbTableStyle::setFilterTypeExtra(const RvSt::TableDataFilterType& v) {
  assertWriteEnabled();
  mFilterTypeExtra = v;
}
RvSt::CoordinateReferenceType RvDbTableStyle::coordinateReference() {
  assertReadEnabled();
  return static_cast<RvSt::CoordinateReferenceType>(mCoordinateReference);
}
void RvDbTableStyle::setCoordinateReference(const int& v) {
  assertWriteEnabled();
  mCoordinateReference = static_cast<uint8_t>(v & 0xFF);
}
CStringArray& RvDbTableStyle::arrayMultiContentName() { return mMultiContentNames; }
RvStFeatureData& RvDbTableStyle::featureData() { return mFeatureData; }

int RvDbTableStyle::count() const {
  assertReadEnabled();
  return static_cast<int>(mColumns.size());
}

RvRsTableStyleColumn* RvDbTableStyle::at(int index) {
  assertReadEnabled();
  if (index < 0 || index >= static_cast<int>(mColumns.size())) return nullptr;
  return mColumns[index].get();
}

int RvDbTableStyle::append(RvRsTableStyleColumn* column) {
  assertWriteEnabled();
  std::unique_ptr<RvRsTableStyleColumn> owned(column);
  owned->setOwnerDbObject(this);
  if (mMultiContent) {
    CStringArray& variants = owned->arrayMultiContentValue();
    while (variants.GetSize() < mMultiContentNames.GetSize()) variants.Add(CString());
  }
  mColumns.push_back(std::move(owned));
  return static_cast<int>(mColumns.size()) - 1;
}

bool RvDbTableStyle::moveColumnUp(int index) {
  assertWriteEnabled();
  if (index <= 0 || index >= static_cast<int>(mColumns.size())) return false;
  std::swap(mColumns[index], mColumns[index - 1]);
  return true;
}

bool RvDbTableStyle::moveColumnDown(int index) {
  assertWriteEnabled();
  if (index < 0 || index + 1 >= static_cast<int>(mColumns.size())) return false;
  std::swap(mColumns[index], mColumns[index + 1]);
  return true;
}

void RvDbTableStyle::removeAt(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= static_cast<int>(mColumns.size())) return;
  mColumns.erase(mColumns.begin() + index);
}

void RvDbTableStyle::removeAll() {
  assertWriteEnabled();
  mColumns.clear();
}

bool RvDbTableStyle::isContainUpperHeader() const {
  assertReadEnabled();
  for (const auto& column : mColumns) {
    if (!column->upperHeaderText().IsEmpty()) return true;
  }
  return false;
}

bool RvDbTableStyle::isContainShifted() const {
  assertReadEnabled();
  if (!mCanBeShifted) return false;
  for (const auto& column : mColumns) {
    if (column->storedShifted()) return true;
  }
  return false;
}

void RvDbTableStyle::makeDefault() {
  assertWriteEnabled();
  AcDbObjectId standard;
  if (!rvdbGetTableStyleIdFromString(rvtablestyle::kStandardTableStyle, standard)) standard = AcDbObjectId::kNull;
  RvDbTableStyle defaults;
  copySettings(defaults);
  mAcadTableStyleId = standard;
  mTitleTextContent =
      rvstDefaultValueFormatString(rvtablestyle::kStringValueKind, rvtablestyle::kDefaultTitleValueName);
  mMultiContentNames.RemoveAll();
  mColumns.clear();
}

CString RvDbTableStyle::titleTextValue(RvDbTableData* table) {
  assertReadEnabled();
  RvStFeatureData titleData;
  const RvDbTableData::FeatureData title{table, this};
  RvDbTableData::connectToTitleData(titleData);
  const RvStLayoutBinding bound(titleData, title);
  rvtables::FeatureDataProvider provider(titleData);
  return rvstContentToDisplay(mTitleTextContent, &provider);
}

void RvDbTableStyle::referenceUpdate() const {
  assertReadEnabled();
  AcDbObjectIdArray ids;
  referenceEntityGetArray(ids);
  for (int i = 0; i < ids.length(); ++i) {
    RvDbTableData* table = nullptr;
    if (acdbOpenObject(table, ids[i], AcDb::kForWrite) != Acad::eOk) continue;
    const bool rebuild = true;
    table->createAcadTable(rebuild);
    table->close();
  }
  acedUpdateDisplay();
}

Acad::ErrorStatus RvDbTableStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbStyleObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeBool(mTitleVisible);
  filer->writeBool(mHeaderVisible);
  filer->writeBool(mHeaderNumberVisible);
  filer->writeHardPointerId(mAcadTableStyleId);
  filer->writeString(mTitleTextContent.GetString());
  filer->writeString(mEmptyCellText.GetString());
  filer->writeBool(mUseDrawingScale);
  filer->writeBool(mCanBeShifted);
  filer->writeBool(mCanBeSorted);
  filer->writeBool(mCanBeSortedExtra);
  filer->writeDouble(mTitleRowHeight);
  filer->writeDouble(mUpperHeaderRowHeight);
  filer->writeDouble(mHeaderRowHeight);
  filer->writeDouble(mHeaderNumberRowHeight);
  filer->writeDouble(mDataRowHeight);
  filer->writeBool(mSortData);
  filer->writeInt32(mSortColumnIndex);
  filer->writeBool(mSortAscending);
  filer->writeBool(mSortDataExtra);
  filer->writeInt32(mSortColumnIndexExtra);
  filer->writeBool(mSortAscendingExtra);
  filer->writeInt32(mExcelStartRowShift);
  filer->writeInt32(mExcelStartColumnShift);
  filer->writeDouble(mExcelRowHeightScale);
  filer->writeBool(mSplitRepeatTitle);
  filer->writeBool(mSplitRepeatHeader);
  filer->writeBool(mSplitRepeatHeaderNumber);
  filer->writeBool(mFilterData);
  filer->writeInt32(mFilterColumnIndex);
  filer->writeInt32(mFilterType);
  filer->writeString(mFilterValue.GetString());
  filer->writeBool(mApplyExtraFilterWithAnd);
  filer->writeBool(mFilterDataExtra);
  filer->writeInt32(mFilterColumnIndexExtra);
  filer->writeInt32(mFilterTypeExtra);
  filer->writeString(mFilterValueExtra.GetString());
  filer->writeUInt8(mCoordinateReference);
  filer->writeString(mCoordinateUCSName.GetString());
  filer->writeBool(mMultiContent);
  filer->writeInt32(static_cast<Adesk::Int32>(mMultiContentNames.GetSize()));
  for (int i = 0; i < mMultiContentNames.GetSize(); ++i) filer->writeString(mMultiContentNames[i].GetString());
  filer->writeInt32(static_cast<Adesk::Int32>(mColumns.size()));
  for (const auto& column : mColumns) {
    const Acad::ErrorStatus columnStatus = column->dwgOutFields(filer);
    if (columnStatus != Acad::eOk) return columnStatus;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbTableStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = RvDbStyleObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version != 2 && version != kCurrentVersionNumber) {
    mColumns.clear();
    return filer->filerStatus();
  }
  auto readBool = [filer](bool& v) { return filer->readBool(&v) == Acad::eOk; };
  auto readInt = [filer](int32_t& v) {
    Adesk::Int32 x = 0;
    if (filer->readInt32(&x) != Acad::eOk) return false;
    v = x;
    return true;
  };
  auto readDouble = [filer](double& v) { return filer->readDouble(&v) == Acad::eOk; };
  auto readText = [filer](CString& v) { return rvfile::readString(filer, v); };
  // Settings read into a scratch copy so that a damaged record changes nothing.
  RvDbTableStyle read;
  read.copySettings(*this);
  AcDbHardPointerId styleId;
  bool ok =
      readBool(read.mTitleVisible) && readBool(read.mHeaderVisible) && readBool(read.mHeaderNumberVisible) &&
      filer->readHardPointerIdOfKind(&styleId, AcDbTableStyle::desc()) == Acad::eOk &&
      readText(read.mTitleTextContent) && readText(read.mEmptyCellText) && readBool(read.mUseDrawingScale) &&
      readBool(read.mCanBeShifted) && readBool(read.mCanBeSorted) && readBool(read.mCanBeSortedExtra) &&
      readDouble(read.mTitleRowHeight) && readDouble(read.mUpperHeaderRowHeight) && readDouble(read.mHeaderRowHeight) &&
      readDouble(read.mHeaderNumberRowHeight) && readDouble(read.mDataRowHeight) && readBool(read.mSortData) &&
      readInt(read.mSortColumnIndex) && readBool(read.mSortAscending) && readBool(read.mSortDataExtra) &&
      readInt(read.mSortColumnIndexExtra) && readBool(read.mSortAscendingExtra) && readInt(read.mExcelStartRowShift) &&
      readInt(read.mExcelStartColumnShift) && readDouble(read.mExcelRowHeightScale) &&
      readBool(read.mSplitRepeatTitle) && readBool(read.mSplitRepeatHeader) && readBool(read.mSplitRepeatHeaderNumber);
  if (ok && version == kCurrentVersionNumber) {
    ok = readBool(read.mFilterData) && readInt(read.mFilterColumnIndex) && readInt(read.mFilterType) &&
         readText(read.mFilterValue) && readBool(read.mApplyExtraFilterWithAnd) && readBool(read.mFilterDataExtra) &&
         readInt(read.mFilterColumnIndexExtra) && readInt(read.mFilterTypeExtra) && readText(read.mFilterValueExtra);
  }
  ok = ok && filer->readUInt8(&read.mCoordinateReference) == Acad::eOk && readText(read.mCoordinateUCSName) &&
       readBool(read.mMultiContent);
  if (!ok) return rvfile::readFailure(filer);
  Adesk::Int32 count = 0;
  Acad::ErrorStatus countStatus = rvfile::readCount(filer, count);
  if (countStatus != Acad::eOk) return countStatus;
  CStringArray names;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    CString name;
    if (!readText(name)) return rvfile::readFailure(filer);
    names.Add(name);
  }
  countStatus = rvfile::readCount(filer, count);
  if (countStatus != Acad::eOk) return countStatus;
  std::vector<std::unique_ptr<RvRsTableStyleColumn>> columns;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    auto column = std::make_unique<RvRsTableStyleColumn>(this);
    const Acad::ErrorStatus columnStatus = column->dwgInFields(filer);
    if (columnStatus != Acad::eOk) return columnStatus;
    columns.push_back(std::move(column));
  }
  copySettings(read);
  mAcadTableStyleId = styleId;
  mMultiContentNames.Copy(names);
  mColumns = std::move(columns);
  return filer->filerStatus();
}
