/*
 * Holds the settings a table document works from when it builds host tables, a list view or a
 * spreadsheet. For one creation the table takes over the style opened for read and connects itself
 * to the style's feature data, through which the columns get the values of the current item. When
 * the creation ends, the feature data lets go of the table before the style is closed, so the
 * style pointer must not be used after that. The table's row sorting is handed this style, while
 * its row filtering works without it, on the filter fields the document keeps itself.
 */
#pragma once
// RvDbTableStyle: the stored style of a table document: the host table style, which head rows show
// and how high each kind of row is, the title, the empty cell text, the ordered columns, sorting,
// filtering, how split tables repeat their head rows, the placing and row scale of spreadsheets, the
// coordinate system of coordinate values and the named content variants. Its value provider is
// filled by the table being written and read by the columns.
#include <cstdint>
#include <memory>
#include <vector>

#include "RvDbStyleObject.h"
#include "RvRsTableStyleColumn.h"
#include "RvStFeatureData.h"
#include "afxcoll.h"

// Only the name is needed here; RvDbTableData.h includes this header, so including it back would
// make a circle.
class RvDbTableData;

namespace RvSt {
// Comparisons of the row filters.
enum TableDataFilterType : int32_t {
  // The style and the table document both keep the choice as a plain int32, so renumbering would
  // change what a kept value means. The order is not symmetrical: 2 is greater and 3 is less, but
  // 4 is less-or-equal and 5 greater-or-equal.
  kFilterEqual = 0,
  kFilterNotEqual = 1,
  kFilterGreater = 2,
  kFilterLess = 3,
  kFilterLessOrEqual = 4,
  kFilterGreaterOrEqual = 5,
  kFilterContains = 6,
};
}  // namespace RvSt

class RvDbTableStyle : public RvDbStyleObject {
public:
  ACRX_DECLARE_MEMBERS(RvDbTableStyle);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 3;

  RvDbTableStyle();
  RvDbTableStyle(const RvDbTableStyle& other);
  RvDbTableStyle& operator=(const RvDbTableStyle& other);
  ~RvDbTableStyle() override;

  bool isTitleVisible() const;
  void setTitleVisible(const bool& v);
  bool isHeaderVisible() const;
  void setHeaderVisible(const bool& v);
  bool isHeaderNumberVisible() const;
  void setHeaderNumberVisible(const bool& v);
  AcDbObjectId acadTableStyleId();
  void setAcadTableStyle(const AcDbObjectId& id);
  CString acadTableStyleName();
  CString titleTextContent();
  void setTitleTextContent(const CString& text);
  // Composes the title for one table, whereas titleTextContent gives the template. The title's
  // values answer only while it is being composed.
  CString titleTextValue(RvDbTableData* table);
  CString emptyCellText();
  void setEmptyCellText(const CString& text);
  bool useDrawingScale() const;
  void setUseDrawingScale(const bool& v);
  bool canBeShifted() const;
  void setCanBeShifted(const bool& v);
  bool canBeSorted() const;
  void setCanBeSorted(const bool& v);
  bool canBeSortedExtra() const;
  void setCanBeSortedExtra(const bool& v);
  double titleRowHeight() const;
  void setTitleRowHeight(const double& v);
  double upperHeaderRowHeight() const;
  void setUpperHeaderRowHeight(const double& v);
  double headerRowHeight() const;
  void setHeaderRowHeight(const double& v);
  double headerNumberRowHeight() const;
  void setHeaderNumberRowHeight(const double& v);
  double dataRowHeight() const;
  void setDataRowHeight(const double& v);
  bool sortData() const;
  void setSortData(const bool& v);
  int sortColumnIndex() const;
  void setSortColumnIndex(const int& v);
  bool isSortAscending() const;
  void setSortAscending(const bool& v);
  bool sortDataExtra() const;
  void setSortDataExtra(const bool& v);
  int sortColumnIndexExtra() const;
  void setSortColumnIndexExtra(const int& v);
  bool isSortAscendingExtra() const;
  void setSortAscendingExtra(const bool& v);
  // The table document has its own set of these filter fields and takes them from here through
  // InitFilterDataFromStyle.
  bool filterData() const;
  void setFilterData(const bool& v);
  int filterColumnIndex() const;
  void setFilterColumnIndex(const int& v);
  RvSt::TableDataFilterType filterType();
  void setFilterType(const RvSt::TableDataFilterType& v);
  CString filterValue();
  void setFilterValue(const CString& v);
  bool filterDataExtra() const;
  void setFilterDataExtra(const bool& v);
  bool applyExtraFilterWithAnd() const;
  void setApplyExtraFilterWithAnd(const bool& v);
  int filterColumnIndexExtra() const;
  void setFilterColumnIndexExtra(const int& v);
  RvSt::TableDataFilterType filterTypeExtra();
  void setFilterTypeExtra(const RvSt::TableDataFilterType& v);
  CString filterValueExtra();
  void setFilterValueExtra(const CString& v);
  int excelStartRowShift() const;
  void setExcelStartRowShift(const int& v);
  int excelStartColumnShift() const;
  void setExcelStartColumnShift(const int& v);
  double excelRowHeightScale() const;
  void setExcelRowHeightScale(const double& v);
  bool isMultiContent() const;
  void setMultiContent(const bool& v);
  CStringArray& arrayMultiContentName();
  // The repeat flags matter only when a table is split into several host tables.
  bool isSplitRepeatTitle() const;
  void setSplitRepeatTitle(const bool& v);
  bool isSplitRepeatHeader() const;
  void setSplitRepeatHeader(const bool& v);
  bool isSplitRepeatHeaderNumber() const;
  void setSplitRepeatHeaderNumber(const bool& v);
  RvSt::CoordinateReferenceType coordinateReference();
  void setCoordinateReference(const int& v);
  CString coordinateUCSName();
  void setCoordinateUCSName(const CString& v);
  RvStFeatureData& featureData();

  // Columns; the style owns them.
  int count() const;
  // The pointer is borrowed: the caller must not delete it, nor use it once the column is removed.
  RvRsTableStyleColumn* at(int index);
  // Ownership passes to the style, so the column must come from new and belong to no other style.
  int append(RvRsTableStyleColumn* column);
  // Sort and filter settings name a column by position: if columns A and B swap places, an
  // unchanged index of 0 means B instead of A.
  bool moveColumnUp(int index);
  bool moveColumnDown(int index);
  void removeAt(int index);
  void removeAll();
  bool isContainUpperHeader() const;
  bool isContainShifted() const;

  virtual void makeDefault();
  void referenceUpdate() const override;

  // The base part is set before this class's fields are read, so a refusal here has to put it
  // back; filedFields and restoreFiledFields exist for that.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
  void copySettings(const RvDbTableStyle& other);

  bool mTitleVisible = true;
  bool mHeaderVisible = true;
  bool mHeaderNumberVisible = false;
  AcDbObjectId mAcadTableStyleId;
  CString mTitleTextContent = u"Ведомость";
  CString mEmptyCellText = u"---";
  bool mUseDrawingScale = true;
  bool mCanBeShifted = false;
  bool mCanBeSorted = false;
  bool mCanBeSortedExtra = false;
  double mTitleRowHeight = 10.0;
  double mUpperHeaderRowHeight = 10.0;
  double mHeaderRowHeight = 10.0;
  double mHeaderNumberRowHeight = 8.0;
  double mDataRowHeight = 8.0;
  bool mSortData = false;
  int32_t mSortColumnIndex = 0;
  bool mSortAscending = true;
  bool mSortDataExtra = false;
  // Starts at 1, not 0, so that switching on both sorts gives two different keys.
  int32_t mSortColumnIndexExtra = 1;
  bool mSortAscendingExtra = true;
  bool mFilterData = false;
  int32_t mFilterColumnIndex = 0;
  int32_t mFilterType = 0;
  CString mFilterValue;
  bool mFilterDataExtra = false;
  bool mApplyExtraFilterWithAnd = true;
  // Both filters start on column 0 and are joined with AND, which suits a range on one column,
  // such as greater than 10 and less than 20.
  int32_t mFilterColumnIndexExtra = 0;
  int32_t mFilterTypeExtra = 0;
  CString mFilterValueExtra;
  int32_t mExcelStartRowShift = 0;
  int32_t mExcelStartColumnShift = 0;
  double mExcelRowHeightScale = 2.8;
  // Growing the vector moves only the pointers, so a column's address survives an append. Since
  // unique_ptr cannot be copied, copying a style has to make new columns.
  std::vector<std::unique_ptr<RvRsTableStyleColumn>> mColumns;
  bool mMultiContent = false;
  CStringArray mMultiContentNames;
  bool mSplitRepeatTitle = true;
  bool mSplitRepeatHeader = true;
  bool mSplitRepeatHeaderNumber = true;
  uint8_t mCoordinateReference = 0;
  CString mCoordinateUCSName = u"STROYSETKA";
  RvStFeatureData mFeatureData;
};
