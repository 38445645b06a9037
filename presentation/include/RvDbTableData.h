#pragma once
// RvDbTableData: the base of every table document. It keeps where its items come from (kinds, layers,
// chosen objects or data sources), the station range, how the rows are split into host tables and
// where those go, the row filters and the host tables it made. Subclasses give the document type and
// the items and connect the style's value provider to the item being written; the building of host
// tables, list views and spreadsheets is shared here.
#include <cstdint>
#include <vector>

#include "RvDbStyleEntity.h"
#include "RvDbTableStyle.h"
#include "RvStDocumentManager.h"
#include "acarray.h"

class CRvUiListCtrlEx;
class RvUtExcelDocument;

namespace RvSt {
enum TableDataSourceType : uint8_t {
  kTableSourceNone = 0,
  kTableSourceObjects = 1,
  kTableSourceDataSources = 3,
  kTableSourceUnset = 255,
};
// 1 places split tables top to bottom first; any other value left to right first.
enum TableSplitDirectionType : uint8_t { kSplitLeftToRight = 0, kSplitTopToBottom = 1 };
}  // namespace RvSt

class RvDbTableData : public RvDbStyleEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbTableData);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;
  // The application name of the link from a host table back to its table document.
  static constexpr const ACHAR* kConnectionAppName = u"GENERAL_TABLE";

  // The table and style whose title is being composed: the context of the title's value callback.
  struct FeatureData {
    RvDbTableData* tableData = nullptr;
    RvDbTableStyle* tableStyle = nullptr;
  };

  RvDbTableData();
  RvDbTableData(const RvDbTableData& other);
  RvDbTableData& operator=(const RvDbTableData& other);
  ~RvDbTableData() override;

  CString objectTypeName() const override;
  void setName(const CString& name) override;
  void setStyleId(const AcDbObjectId& id) override;
  using RvDbStyleEntity::setLayer;
  Acad::ErrorStatus setLayer(AcDbObjectId layerId, Adesk::Boolean doSubents = true,
                             bool allowHiddenLayer = false) override;

  AcGePoint3d position() const;
  void setPosition(const AcGePoint3d& point);
  AcDbObjectId layoutId() const;
  void setLayoutId(const AcDbObjectId& id);
  AcDbObjectIdArray acadTableIdArray() const;
  bool isNeedUpdate() const;
  void setNeedUpdate(bool flag);
  RvSt::TableDataSourceType sourceType() const;
  void setSourceType(RvSt::TableDataSourceType type);
  AcArray<RvSt::EntityType> sourceObjectTypeArray() const;
  void setSourceObjectTypeArray(const AcArray<RvSt::EntityType>& kinds);
  AcArray<CString> sourceObjectLayerArray() const;
  void setSourceObjectLayerArray(const AcArray<CString>& layers);
  AcDbObjectIdArray sourceObjectIdArray() const;
  void setSourceObjectIdArray(const AcDbObjectIdArray& ids);
  void sourceObjectIdArrayAppend(const AcDbObjectIdArray& ids);
  void sourceObjectIdArrayRemove(const AcDbObjectIdArray& ids);

  bool useRangeAutoStart() const;
  void setUseRangeAutoStart(bool flag);
  bool useRangeAutoEnd() const;
  void setUseRangeAutoEnd(bool flag);
  double rangeStartValue() const;
  void setRangeStartValue(double value);
  void setRangeEndValue(double value);
  bool isInsideRange(double station) const;
  bool isInsideRange(double from, double to) const;

  bool useSplit() const;
  void setUseSplit(bool flag);
  int maxRowsInTable() const;
  void setMaxRowsInTable(int rows);
  int maxTablesInBlock() const;
  void setMaxTablesInBlock(int tables);
  double splitShiftDistance() const;
  void setSplitShiftDistance(double distance);
  RvSt::TableSplitDirectionType splitDirection() const;
  void setSplitDirection(RvSt::TableSplitDirectionType direction);
  bool showListView() const;
  void setShowListView(bool flag);

  bool filterData() const;
  void setFilterData(bool v);
  int filterColumnIndex() const;
  void setFilterColumnIndex(int v);
  RvSt::TableDataFilterType filterType() const;
  void setFilterType(RvSt::TableDataFilterType v);
  CString filterValue() const;
  void setFilterValue(const CString& v);
  bool applyExtraFilterWithAnd() const;
  void setApplyExtraFilterWithAnd(bool v);
  bool filterDataExtra() const;
  void setFilterDataExtra(bool v);
  int filterColumnIndexExtra() const;
  void setFilterColumnIndexExtra(int v);
  RvSt::TableDataFilterType filterTypeExtra() const;
  void setFilterTypeExtra(RvSt::TableDataFilterType v);
  CString filterValueExtra() const;
  void setFilterValueExtra(const CString& v);
  bool filterDataInitialized() const;
  void InitFilterDataFromStyle(bool force);

  CString moduleName() const;

  // The table protocol.
  virtual RvSt::DocumentType documentType() const;
  virtual int approximateItemCount() const;
  virtual AcDbObjectId baseCurveObjectId() const;
  virtual bool setBaseCurveObjectId(const AcDbObjectId& id);
  virtual bool isDataUsingRange() const;
  virtual double rangeEndValue() const;

  // Building: host tables, the list view and the spreadsheet.
  bool createAcadTable(const bool& rebuild);
  bool createTableList(CRvUiListCtrlEx& list, const bool& keepColumns) const;
  bool createExcelSheet(RvUtExcelDocument document) const;

  // Prepares feature data for a title, its value callback unbound: it answers for the table and style of
  // the FeatureData the title's composition binds it to while it composes, and nothing outside.
  static void connectToTitleData(RvStFeatureData& data);

  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Table styles only.
  AcRxClass* styleKind() const override;

protected:
  virtual int itemCount() const;
  virtual void updateFeatureEntityIdArrayBeforeStartCreate() const;
  virtual void connectToTableStyle(RvDbTableStyle* style) const;
  virtual bool startCreateTable(RvDbTableStyle* style) const;
  virtual void finishCreateTable(RvDbTableStyle* style) const;
  // One creation of the table's output from its style, which the caller opened for read and hands over:
  // startCreateTable fills the rows; when the creation ends, on every way out, finishCreateTable lets them
  // go (when the start took them), the style's feature data lets go of the table, and then the style is
  // closed.
  class Creation {
  public:
    Creation(const RvDbTableData& table, RvDbTableStyle* style);
    ~Creation();
    Creation(const Creation&) = delete;
    Creation& operator=(const Creation&) = delete;
    bool started() const { return mStarted; }

  private:
    const RvDbTableData& mTable;
    RvDbTableStyle* mStyle;
    bool mStarted;
  };

  using Rows = std::vector<std::vector<CString>>;
  // The host tables of one creation from the style (open for read; closed when the creation ends): false,
  // the old tables kept, when the style has no columns, the creation does not start or a table is not
  // written.
  bool createAcadTables(RvDbTableStyle* style, const bool& rebuild);
  // Writes one host table from a block of rows, widening the column widths.
  bool createAcadTable(const Rows* rows, RvDbTableStyle* style, std::vector<double>& columnWidths, int chunkIndex,
                       const bool& rebuild);

  // The item whose row is being written (-1 before the first), and its object id (null when the index
  // is outside the items' ids). The value callbacks, bound to the table, read them.
  int currentItem() const { return mCurrentItem; }
  void setCurrentItem(int index) const { mCurrentItem = index; }
  AcDbObjectId currentObjectId() const;
  // The items' object ids as collected for the table being written.
  AcDbObjectIdArray& featureEntityIdArray() const { return mFeatureEntityIds; }
  static void disconnectFromTableStyle(RvDbTableStyle* style);
  static int layout_FeatureGetValue(const FeatureData& title, const CString& name, COleVariant& value,
                                    const RvStValue* format);

  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

private:
  static bool compareValues(double cell, double value, RvSt::TableDataFilterType type);
  static bool compareValues(const CString& cell, const CString& value, RvSt::TableDataFilterType type);
  void markForUpdate() { mNeedUpdate = true; }
  void copyTableFields(const RvDbTableData& other);
  // The rows of every item, composed column by column.
  Rows composeRows(RvDbTableStyle* style, int count) const;
  void sortRows(Rows& rows, RvDbTableStyle* style) const;
  void filterRows(Rows& rows) const;
  // Sizes, scales, places and links the host tables made by a build.
  void finishHostTables(const AcDbObjectIdArray& tables, RvDbTableStyle* style,
                        const std::vector<double>& columnWidths);
  void eraseHostTables(const AcDbObjectIdArray& tables) const;

  AcGePoint3d mPosition;
  AcDbObjectId mLayoutId;
  AcDbObjectIdArray mAcadTableIds;
  bool mNeedUpdate = false;
  uint8_t mSourceType = RvSt::kTableSourceUnset;
  AcArray<RvSt::EntityType> mTypes;
  AcArray<CString> mLayers;
  AcDbObjectIdArray mIds;
  bool mUseRangeAutoStart = true;
  double mRangeStartValue = -1e20;
  bool mUseRangeAutoEnd = true;
  double mRangeEndValue = -1e20;
  bool mUseSplit = false;
  int32_t mMaxRowsInTable = 5;
  int32_t mMaxTablesInBlock = 3;
  double mSplitShiftDistance = 30.0;
  uint8_t mSplitDirection = RvSt::kSplitLeftToRight;
  bool mShowListView = true;
  bool mFilterData = false;
  int32_t mFilterColumnIndex = 0;
  int32_t mFilterType = 0;
  CString mFilterValue;
  bool mFilterDataExtra = false;
  bool mApplyExtraFilterWithAnd = true;
  int32_t mFilterColumnIndexExtra = 0;
  int32_t mFilterTypeExtra = 0;
  CString mFilterValueExtra;
  bool mFilterDataInitialized = false;
  // The state of the table being written: not filed, not copied.
  mutable int mCurrentItem = -1;
  mutable AcDbObjectIdArray mFeatureEntityIds;
};
