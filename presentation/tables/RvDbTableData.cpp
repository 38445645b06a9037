// The table document: its definition, filing, erasing and the title values.
#include "RvDbTableData.h"

#include <cmath>

#include "RvDbTableDataSource.h"
#include "RvDbTreeNode.h"
#include "RvFilingChecks.h"
#include "RvStDatabaseReactor.h"
#include "RvStLayoutBinding.h"
#include "RvStValue.h"
#include "RvTableSources.h"
#include "dbfiler.h"
#include "dbsymtb.h"
#include "dbtable.h"
#include "gegbl.h"
#include "rvstValueFactory.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbTableData,
                    rvstClass(u"RvDbStyleEntity", u"RVDBTABLEDATA",
                              u"\"RvPresentation|Product Desc: Базовый класс описания ведомости\"", 3071))

namespace rvtabledata {
constexpr const ACHAR* kTitleTableName = u"Название ведомости";
constexpr const ACHAR* kTitleTableDescription = u"Описание ведомости";
constexpr const ACHAR* kTitleStyleName = u"Название стиля";
constexpr const ACHAR* kTitleStyleDescription = u"Описание стиля";
constexpr int kStringValueKind = 1;

bool nearlyEqual(double a, double b) { return std::fabs(a - b) <= AcGeContext::gTol.equalPoint(); }

// The document folder of a table in its drawing, opened for write; null when there is none.
RvDbTreeNode* openFolderOf(const RvDbTableData& table) {
  AcDbDatabase* database = table.database();
  if (database == nullptr) return nullptr;
  const AcDbObjectId folderId = rvstDocumentManager().root(table.documentType(), database);
  RvDbTreeNode* folder = nullptr;
  if (folderId.isNull() || acdbOpenObject(folder, folderId, AcDb::kForWrite) != Acad::eOk) return nullptr;
  return folder;
}
}  // namespace rvtabledata

RvDbTableData::RvDbTableData() = default;

RvDbTableData::RvDbTableData(const RvDbTableData& other) : RvDbStyleEntity() { *this = other; }

RvDbTableData::~RvDbTableData() = default;

RvDbTableData& RvDbTableData::operator=(const RvDbTableData& o) {
  if (this == &o) return *this;
  RvDbStyleEntity::operator=(o);
  copyTableFields(o);
  return *this;
}

void RvDbTableData::copyTableFields(const RvDbTableData& o) {
  mPosition = o.mPosition;
  mLayoutId = o.mLayoutId;
  mAcadTableIds = o.mAcadTableIds;
  mNeedUpdate = o.mNeedUpdate;
  mSourceType = o.mSourceType;
  mTypes = o.mTypes;
  mLayers = o.mLayers;
  mIds = o.mIds;
  mUseRangeAutoStart = o.mUseRangeAutoStart;
  mRangeStartValue = o.mRangeStartValue;
  mUseRangeAutoEnd = o.mUseRangeAutoEnd;
  mRangeEndValue = o.mRangeEndValue;
  mUseSplit = o.mUseSplit;
  mMaxRowsInTable = o.mMaxRowsInTable;
  mMaxTablesInBlock = o.mMaxTablesInBlock;
  mSplitShiftDistance = o.mSplitShiftDistance;
  mSplitDirection = o.mSplitDirection;
  mShowListView = o.mShowListView;
  mFilterData = o.mFilterData;
  mFilterColumnIndex = o.mFilterColumnIndex;
  mFilterType = o.mFilterType;
  mFilterValue = o.mFilterValue;
  mFilterDataExtra = o.mFilterDataExtra;
  mApplyExtraFilterWithAnd = o.mApplyExtraFilterWithAnd;
  mFilterColumnIndexExtra = o.mFilterColumnIndexExtra;
  mFilterTypeExtra = o.mFilterTypeExtra;
  mFilterValueExtra = o.mFilterValueExtra;
  mFilterDataInitialized = o.mFilterDataInitialized;
}

CString RvDbTableData::objectTypeName() const { return u"Ведомость"; }

AcRxClass* RvDbTableData::styleKind() const { return RvDbTableStyle::desc(); }

void RvDbTableData::setName(const CString& name) {
  assertWriteEnabled();
  if (name == this->name()) return;
  RvDbStyleEntity::setName(name);
  markForUpdate();
}

void RvDbTableData::setStyleId(const AcDbObjectId& id) {
  assertWriteEnabled();
  if (id == styleId()) return;
  RvDbStyleEntity::setStyleId(id);
  markForUpdate();
}

Acad::ErrorStatus RvDbTableData::setLayer(AcDbObjectId layerId, Adesk::Boolean, bool) {
  if (layerId == this->layerId()) return Acad::eOk;
  const Acad::ErrorStatus es = RvDbStyleEntity::setLayer(layerId, true, false);
  assertWriteEnabled();
  markForUpdate();
  return es;
}

AcGePoint3d RvDbTableData::position() const {
  assertReadEnabled();
  return mPosition;
}
void RvDbTableData::setPosition(const AcGePoint3d& point) {
  assertWriteEnabled();
  if (point.isEqualTo(mPosition)) return;
  mPosition = point;
  markForUpdate();
}
AcDbObjectId RvDbTableData::layoutId() const {
  assertReadEnabled();
  return mLayoutId;
}
void RvDbTableData::setLayoutId(const AcDbObjectId& id) {
  assertWriteEnabled();
  if (id == mLayoutId) return;
  mLayoutId = id;
  markForUpdate();
}
AcDbObjectIdArray RvDbTableData::acadTableIdArray() const {
  assertReadEnabled();
  return mAcadTableIds;
}
bool RvDbTableData::isNeedUpdate() const {
  assertReadEnabled();
  return mNeedUpdate;
}
void RvDbTableData::setNeedUpdate(bool flag) {
  assertWriteEnabled();
  mNeedUpdate = flag;
}

RvSt::TableDataSourceType RvDbTableData::sourceType() const {
  assertReadEnabled();
  return static_cast<RvSt::TableDataSourceType>(mSourceType);
}
void RvDbTableData::setSourceType(RvSt::TableDataSourceType type) {
  assertWriteEnabled();
  if (type == mSourceType) return;
  mSourceType = type;
  markForUpdate();
}
AcArray<RvSt::EntityType> RvDbTableData::sourceObjectTypeArray() const {
  assertReadEnabled();
  return mTypes;
}
void RvDbTableData::setSourceObjectTypeArray(const AcArray<RvSt::EntityType>& kinds) {
  assertWriteEnabled();
  if (kinds == mTypes) return;
  mTypes = kinds;
  markForUpdate();
}
AcArray<CString> RvDbTableData::sourceObjectLayerArray() const {
  assertReadEnabled();
  return mLayers;
}
void RvDbTableData::setSourceObjectLayerArray(const AcArray<CString>& layers) {
  assertWriteEnabled();
  if (layers == mLayers) return;
  mLayers = layers;
  markForUpdate();
}
AcDbObjectIdArray RvDbTableData::sourceObjectIdArray() const {
  assertReadEnabled();
  return mIds;
}
void RvDbTableData::setSourceObjectIdArray(const AcDbObjectIdArray& ids) {
  assertWriteEnabled();
  if (ids == mIds) return;
  mIds = ids;
  markForUpdate();
}
void RvDbTableData::sourceObjectIdArrayAppend(const AcDbObjectIdArray& ids) {
  assertWriteEnabled();
  const int before = mIds.length();
  for (int i = 0; i < ids.length(); ++i) {
    if (!mIds.contains(ids[i])) mIds.append(ids[i]);
  }
  if (mIds.length() != before) markForUpdate();
}
void RvDbTableData::sourceObjectIdArrayRemove(const AcDbObjectIdArray& ids) {
  assertWriteEnabled();
  const int before = mIds.length();
  for (int i = 0; i < ids.length(); ++i) {
    int index = 0;
    if (mIds.find(ids[i], index)) mIds.removeAt(index);
  }
  if (mIds.length() != before) markForUpdate();
}

bool RvDbTableData::useRangeAutoStart() const {
  assertReadEnabled();
  return mUseRangeAutoStart;
}
void RvDbTableData::setUseRangeAutoStart(bool flag) {
  assertWriteEnabled();
  if (flag == mUseRangeAutoStart) return;
  mUseRangeAutoStart = flag;
  markForUpdate();
}
bool RvDbTableData::useRangeAutoEnd() const {
  assertReadEnabled();
  return mUseRangeAutoEnd;
}
void RvDbTableData::setUseRangeAutoEnd(bool flag) {
  assertWriteEnabled();
  if (flag == mUseRangeAutoEnd) return;
  mUseRangeAutoEnd = flag;
  markForUpdate();
}
double RvDbTableData::rangeStartValue() const {
  assertReadEnabled();
  return mUseRangeAutoStart ? 0.0 : mRangeStartValue;
}
double RvDbTableData::rangeEndValue() const {
  assertReadEnabled();
  return mRangeEndValue;
}
void RvDbTableData::setRangeStartValue(double value) {
  assertWriteEnabled();
  if (rvtabledata::nearlyEqual(value, mRangeStartValue)) return;
  mRangeStartValue = value;
  markForUpdate();
}
void RvDbTableData::setRangeEndValue(double value) {
  assertWriteEnabled();
  if (rvtabledata::nearlyEqual(value, mRangeEndValue)) return;
  mRangeEndValue = value;
  markForUpdate();
}
bool RvDbTableData::isInsideRange(double station) const { return isInsideRange(station, station); }
bool RvDbTableData::isInsideRange(double from, double to) const {
  assertReadEnabled();
  if (!mUseRangeAutoStart && from < rangeStartValue()) return false;
  if (!mUseRangeAutoEnd && to > rangeEndValue()) return false;
  return true;
}

bool RvDbTableData::useSplit() const {
  assertReadEnabled();
  return mUseSplit;
}
void RvDbTableData::setUseSplit(bool flag) {
  assertWriteEnabled();
  if (flag == mUseSplit) return;
  mUseSplit = flag;
  markForUpdate();
}
int RvDbTableData::maxRowsInTable() const {
  assertReadEnabled();
  return mMaxRowsInTable;
}
void RvDbTableData::setMaxRowsInTable(int rows) {
  assertWriteEnabled();
  if (rows == mMaxRowsInTable) return;
  mMaxRowsInTable = rows;
  markForUpdate();
}
int RvDbTableData::maxTablesInBlock() const {
  assertReadEnabled();
  return mMaxTablesInBlock;
}
void RvDbTableData::setMaxTablesInBlock(int tables) {
  assertWriteEnabled();
  if (tables == mMaxTablesInBlock) return;
  mMaxTablesInBlock = tables;
  markForUpdate();
}
double RvDbTableData::splitShiftDistance() const {
  assertReadEnabled();
  return mSplitShiftDistance;
}
void RvDbTableData::setSplitShiftDistance(double distance) {
  assertWriteEnabled();
  if (rvtabledata::nearlyEqual(distance, mSplitShiftDistance)) return;
  mSplitShiftDistance = distance;
  markForUpdate();
}
RvSt::TableSplitDirectionType RvDbTableData::splitDirection() const {
  assertReadEnabled();
  return static_cast<RvSt::TableSplitDirectionType>(mSplitDirection);
}
void RvDbTableData::setSplitDirection(RvSt::TableSplitDirectionType direction) {
  assertWriteEnabled();
  if (direction == mSplitDirection) return;
  mSplitDirection = direction;
  markForUpdate();
}
bool RvDbTableData::showListView() const {
  assertReadEnabled();
  return mShowListView;
}
void RvDbTableData::setShowListView(bool flag) {
  assertWriteEnabled();
  mShowListView = flag;
}

#define RV_TABLE_FILTER(type, getter, setter, member) \
  type RvDbTableData::getter() const {                \
    assertReadEnabled();                              \
    return member;                                    \
  }                                                   \
  void RvDbTableData::setter(type v) {                \
    assertWriteEnabled();                             \
    member = v;                                       \
  }
RV_TABLE_FILTER(bool, filterData, setFilterData, mFilterData)
RV_TABLE_FILTER(int, filterColumnIndex, setFilterColumnIndex, mFilterColumnIndex)
RV_TABLE_FILTER(bool, applyExtraFilterWithAnd, setApplyExtraFilterWithAnd, mApplyExtraFilterWithAnd)
RV_TABLE_FILTER(bool, filterDataExtra, setFilterDataExtra, mFilterDataExtra)
RV_TABLE_FILTER(int, filterColumnIndexExtra, setFilterColumnIndexExtra, mFilterColumnIndexExtra)
#undef RV_TABLE_FILTER

RvSt::TableDataFilterType RvDbTableData::filterType() const {
  assertReadEnabled();
  return static_cast<RvSt::TableDataFilterType>(mFilterType);
}
void RvDbTableData::setFilterType(RvSt::TableDataFilterType v) {
  assertWriteEnabled();
  mFilterType = v;
}
CString RvDbTableData::filterValue() const {
  assertReadEnabled();
  return mFilterValue;
}
void RvDbTableData::setFilterValue(const CString& v) {
  assertWriteEnabled();
  mFilterValue = v;
}
RvSt::TableDataFilterType RvDbTableData::filterTypeExtra() const {
  assertReadEnabled();
  return static_cast<RvSt::TableDataFilterType>(mFilterTypeExtra);
}
void RvDbTableData::setFilterTypeExtra(RvSt::TableDataFilterType v) {
  assertWriteEnabled();
  mFilterTypeExtra = v;
}
CString RvDbTableData::filterValueExtra() const {
  assertReadEnabled();
  return mFilterValueExtra;
}
void RvDbTableData::setFilterValueExtra(const CString& v) {
  assertWriteEnabled();
  mFilterValueExtra = v;
}
bool RvDbTableData::filterDataInitialized() const {
  assertReadEnabled();
  return mFilterDataInitialized;
}

void RvDbTableData::InitFilterDataFromStyle(bool force) {
  if (mFilterDataInitialized && !force) return;
  RvDbTableStyle* style = nullptr;
  if (acdbOpenObject(style, styleId(), AcDb::kForRead) != Acad::eOk) return;
  mFilterData = style->filterData();
  mFilterColumnIndex = style->filterColumnIndex();
  mFilterType = style->filterType();
  mFilterValue = style->filterValue();
  mFilterDataExtra = style->filterDataExtra();
  mApplyExtraFilterWithAnd = style->applyExtraFilterWithAnd();
  mFilterColumnIndexExtra = style->filterColumnIndexExtra();
  mFilterTypeExtra = style->filterTypeExtra();
  mFilterValueExtra = style->filterValueExtra();
  mFilterDataInitialized = true;
  style->close();
}

CString RvDbTableData::moduleName() const {
  const int type = documentType();
  if (type < 100) return CString();
  if (type < 200) return u"ОБЩЕЕ";
  if (type < 300) return u"ТОПОПЛАН";
  if (type < 400) return u"ГЕНПЛАН";
  if (type < 500) return u"СЕТИ";
  if (type < 600) return u"ТРАССЫ";
  return u"КОРИДОРЫ";
}

RvSt::DocumentType RvDbTableData::documentType() const { return RvSt::kDocumentNone; }
int RvDbTableData::approximateItemCount() const { return 0; }
AcDbObjectId RvDbTableData::baseCurveObjectId() const { return AcDbObjectId::kNull; }
bool RvDbTableData::setBaseCurveObjectId(const AcDbObjectId&) { return false; }
bool RvDbTableData::isDataUsingRange() const { return false; }
int RvDbTableData::itemCount() const { return 0; }
void RvDbTableData::connectToTableStyle(RvDbTableStyle*) const {}
bool RvDbTableData::startCreateTable(RvDbTableStyle*) const { return false; }
void RvDbTableData::finishCreateTable(RvDbTableStyle*) const {}

void RvDbTableData::updateFeatureEntityIdArrayBeforeStartCreate() const {
  assertReadEnabled();
  mFeatureEntityIds.setLogicalLength(0);
  if (mSourceType == RvSt::kTableSourceObjects) {
    rvtables::collectFeatureEntities(mTypes, mLayers, mIds, mFeatureEntityIds);
    return;
  }
  if (mSourceType != RvSt::kTableSourceDataSources) return;
  for (int i = 0; i < mIds.length(); ++i) {
    mFeatureEntityIds.append(mIds[i]);
    RvDbTableDataSource* source = nullptr;
    if (acdbOpenObject(source, mIds[i], AcDb::kForWrite) != Acad::eOk) continue;
    source->updateFeatureEntity();
    source->close();
  }
}

AcDbObjectId RvDbTableData::currentObjectId() const {
  if (mCurrentItem < 0 || mCurrentItem >= mFeatureEntityIds.length()) return AcDbObjectId::kNull;
  return mFeatureEntityIds[mCurrentItem];
}
void RvDbTableData::disconnectFromTableStyle(RvDbTableStyle* style) {
  style->assertReadEnabled();
  style->featureData().clearData();
}

RvDbTableData::Creation::Creation(const RvDbTableData& table, RvDbTableStyle* style)
    : mTable(table), mStyle(style), mStarted(table.startCreateTable(style)) {}

RvDbTableData::Creation::~Creation() {
  if (mStarted) {
    mTable.finishCreateTable(mStyle);
    mStyle->featureData().clearData();
  }
  mStyle->close();
}

void RvDbTableData::connectToTitleData(RvStFeatureData& data) {
  using namespace rvtabledata;
  data.clearData();
  data.setFeatureGetValueFunc(rvstUnbound<&RvDbTableData::layout_FeatureGetValue>());
  for (const ACHAR* name : {kTitleTableName, kTitleTableDescription, kTitleStyleName, kTitleStyleDescription}) {
    data.valueAppend(rvstDefaultValue(kStringValueKind, name), 1, 0, 0);
  }
}

int RvDbTableData::layout_FeatureGetValue(const FeatureData& title, const CString& name, COleVariant& value,
                                          const RvStValue*) {
  using namespace rvtabledata;
  RvDbTableData* table = title.tableData;
  RvDbTableStyle* style = title.tableStyle;
  if (name == kTitleTableName && table) value = COleVariant(table->name());
  if (name == kTitleTableDescription && table) value = COleVariant(table->description());
  if (name == kTitleStyleName && style) value = COleVariant(style->name());
  if (name == kTitleStyleDescription && style) value = COleVariant(style->description());
  return 1;
}

Adesk::Boolean RvDbTableData::subWorldDraw(AcGiWorldDraw*) { return true; }

Acad::ErrorStatus RvDbTableData::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  for (int i = 0; i < mAcadTableIds.length(); ++i) {
    AcDbEntity* table = nullptr;
    if (acdbOpenObject(table, mAcadTableIds[i], AcDb::kForRead) != Acad::eOk) continue;
    AcDbExtents own;
    if (table->getGeomExtents(own) == Acad::eOk) extents.addExt(own);
    table->close();
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbTableData::subErase(Adesk::Boolean erasing) {
  if (isUndoing()) return Acad::eOk;
  // The styled base leaves the style's list on erase and joins it again on unerase.
  const Acad::ErrorStatus es = RvDbStyleEntity::subErase(erasing);
  if (es != Acad::eOk) return es;
  if (RvDbTreeNode* folder = rvtabledata::openFolderOf(*this)) {
    if (erasing) {
      const int index = folder->indexOf(objectId());
      if (index >= 0) {
        folder->removeAt(index);
      } else {
        folder->remove(name());
      }
    } else {
      // An unerased table is filed again under its name.
      RvStDatabaseReactor::fileTableInFolder(folder, name(), objectId());
    }
    folder->close();
  }
  for (int i = 0; i < mAcadTableIds.length(); ++i) {
    AcDbEntity* table = nullptr;
    if (acdbOpenObject(table, mAcadTableIds[i], AcDb::kForWrite, true) != Acad::eOk) continue;
    if (table->isErased() != static_cast<bool>(erasing)) table->erase(erasing);
    table->close();
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbTableData::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbStyleEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  es = filer->writeUInt32(kCurrentVersionNumber);
  if (es != Acad::eOk) return es;
  filer->writePoint3d(mPosition);
  filer->writeSoftPointerId(mLayoutId);
  filer->writeInt32(mAcadTableIds.length());
  for (int i = 0; i < mAcadTableIds.length(); ++i) filer->writeSoftPointerId(mAcadTableIds[i]);
  filer->writeUInt8(mSourceType);
  filer->writeInt32(mTypes.length());
  for (int i = 0; i < mTypes.length(); ++i) filer->writeInt32(mTypes[i]);
  filer->writeInt32(mLayers.length());
  for (int i = 0; i < mLayers.length(); ++i) filer->writeString(mLayers[i].GetString());
  filer->writeInt32(mIds.length());
  for (int i = 0; i < mIds.length(); ++i) filer->writeSoftPointerId(mIds[i]);
  filer->writeBool(mUseRangeAutoStart);
  filer->writeDouble(mRangeStartValue);
  filer->writeBool(mUseRangeAutoEnd);
  filer->writeDouble(mRangeEndValue);
  filer->writeBool(mUseSplit);
  filer->writeInt32(mMaxRowsInTable);
  filer->writeInt32(mMaxTablesInBlock);
  filer->writeDouble(mSplitShiftDistance);
  filer->writeUInt8(mSplitDirection);
  filer->writeBool(mShowListView);
  filer->writeBool(mNeedUpdate);
  filer->writeBool(mFilterData);
  filer->writeInt32(mFilterColumnIndex);
  filer->writeInt32(mFilterType);
  filer->writeString(mFilterValue.GetString());
  filer->writeBool(mApplyExtraFilterWithAnd);
  filer->writeBool(mFilterDataExtra);
  filer->writeInt32(mFilterColumnIndexExtra);
  filer->writeInt32(mFilterTypeExtra);
  filer->writeString(mFilterValueExtra.GetString());
  filer->writeBool(mFilterDataInitialized);
  return filer->filerStatus();
}

namespace rvtabledata {
// With a kind, of a list that keeps objects of that kind only.
bool readIds(AcDbDwgFiler* filer, AcDbObjectIdArray& ids, AcRxClass* kind = nullptr) {
  Adesk::Int32 count = 0;
  if (rvfile::readCount(filer, count) != Acad::eOk) return false;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    AcDbSoftPointerId id;
    if (filer->readSoftPointerIdOfKind(&id, kind) != Acad::eOk) return false;
    ids.append(id);
  }
  return true;
}
bool readInt(AcDbDwgFiler* filer, int32_t& value) {
  Adesk::Int32 read = 0;
  if (filer->readInt32(&read) != Acad::eOk) return false;
  value = read;
  return true;
}
}  // namespace rvtabledata

Acad::ErrorStatus RvDbTableData::dwgInFields(AcDbDwgFiler* filer) {
  using namespace rvtabledata;
  assertWriteEnabled();
  const Acad::ErrorStatus es = RvDbStyleEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version != 1 && version != kCurrentVersionNumber) return filer->filerStatus();
  // Read into a copy so that damaged data leaves the table as it was.
  RvDbTableData read;
  // A version 1 record has no filters: they keep their values.
  read.mFilterData = mFilterData;
  read.mFilterColumnIndex = mFilterColumnIndex;
  read.mFilterType = mFilterType;
  read.mFilterValue = mFilterValue;
  read.mFilterDataExtra = mFilterDataExtra;
  read.mApplyExtraFilterWithAnd = mApplyExtraFilterWithAnd;
  read.mFilterColumnIndexExtra = mFilterColumnIndexExtra;
  read.mFilterTypeExtra = mFilterTypeExtra;
  read.mFilterValueExtra = mFilterValueExtra;
  read.mFilterDataInitialized = mFilterDataInitialized;
  bool ok = filer->readPoint3d(&read.mPosition) == Acad::eOk;
  AcDbSoftPointerId layout;
  // The layout is named by its block, which receives the host tables.
  ok = ok && filer->readSoftPointerIdOfKind(&layout, AcDbBlockTableRecord::desc()) == Acad::eOk &&
       readIds(filer, read.mAcadTableIds, AcDbTable::desc()) && filer->readUInt8(&read.mSourceType) == Acad::eOk;
  Adesk::Int32 count = 0;
  ok = ok && rvfile::readCount(filer, count) == Acad::eOk;
  for (Adesk::Int32 i = 0; ok && i < count; ++i) {
    int32_t kind = 0;
    ok = readInt(filer, kind);
    if (ok) read.mTypes.append(static_cast<RvSt::EntityType>(kind));
  }
  ok = ok && rvfile::readCount(filer, count) == Acad::eOk;
  for (Adesk::Int32 i = 0; ok && i < count; ++i) {
    CString layer;
    ok = rvfile::readString(filer, layer);
    if (ok) read.mLayers.append(layer);
  }
  ok = ok && readIds(filer, read.mIds) && filer->readBool(&read.mUseRangeAutoStart) == Acad::eOk &&
       filer->readDouble(&read.mRangeStartValue) == Acad::eOk && filer->readBool(&read.mUseRangeAutoEnd) == Acad::eOk &&
       filer->readDouble(&read.mRangeEndValue) == Acad::eOk && filer->readBool(&read.mUseSplit) == Acad::eOk &&
       readInt(filer, read.mMaxRowsInTable) && readInt(filer, read.mMaxTablesInBlock) &&
       filer->readDouble(&read.mSplitShiftDistance) == Acad::eOk &&
       filer->readUInt8(&read.mSplitDirection) == Acad::eOk && filer->readBool(&read.mShowListView) == Acad::eOk &&
       filer->readBool(&read.mNeedUpdate) == Acad::eOk;
  if (ok && version == kCurrentVersionNumber) {
    ok = filer->readBool(&read.mFilterData) == Acad::eOk && readInt(filer, read.mFilterColumnIndex) &&
         readInt(filer, read.mFilterType) && rvfile::readString(filer, read.mFilterValue) &&
         filer->readBool(&read.mApplyExtraFilterWithAnd) == Acad::eOk &&
         filer->readBool(&read.mFilterDataExtra) == Acad::eOk && readInt(filer, read.mFilterColumnIndexExtra) &&
         readInt(filer, read.mFilterTypeExtra) && rvfile::readString(filer, read.mFilterValueExtra) &&
         filer->readBool(&read.mFilterDataInitialized) == Acad::eOk;
  }
  if (!ok) return rvfile::readFailure(filer);
  read.mLayoutId = layout;
  copyTableFields(read);
  return filer->filerStatus();
}
