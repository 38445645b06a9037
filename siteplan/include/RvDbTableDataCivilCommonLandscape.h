#pragma once
// RvDbTableDataCivilCommonLandscape: the list of landscaping elements. Its rows come from the section
// "\VESTREL\Genplan\Blagoystroistvo\Vedom_Ozel" of the drawing's settings store, which the product's
// command modules fill, in three groups: trees ("Count_TB"; "NumberTB_j", "NameTB_j", "OldTB_j",
// "CountTB_j", "CntnsTB_j"), lawns ("Count_L"; "NumberL_j", "NameL_j", "AreaL_j", "CntnsL_j") and flower
// beds ("Count_FB"; the same keys with "FB"). A lawn or a bed has no age; its area stands in the count
// column. Rows are listed by position number.
#include <climits>
#include <vector>

#include "RvCvCivilList.h"
#include "RvCvTypes.h"

class RvDbTableDataCivilCommonLandscape : public RvCvCivilList {
public:
  ACRX_DECLARE_MEMBERS(RvDbTableDataCivilCommonLandscape);

  // The age of a row that has none (lawns and flower beds).
  static constexpr int kNoAge = INT_MIN;

  struct TableItem {
    int rowNumber = -1;
    int position = -1;
    CString name;
    int age = -1;
    // The number of trees.
    int count = -1;
    // The area of a lawn or a flower bed (it may have a fraction); the no-value marker for trees and for
    // an area text that is no number.
    double area = RvCv::kNoValue;
    CString note;
  };

  RvDbTableDataCivilCommonLandscape();
  RvDbTableDataCivilCommonLandscape(const RvDbTableDataCivilCommonLandscape& other) = default;
  RvDbTableDataCivilCommonLandscape& operator=(const RvDbTableDataCivilCommonLandscape& other) = default;
  ~RvDbTableDataCivilCommonLandscape() override = default;

  // 314.
  RvSt::DocumentType documentType() const override;
  static void makeDefaultTableStyle(RvDbTableStyle* style);
  void connectToTableStyle(RvDbTableStyle* style) const override;
  static void connectToTableStyleData(RvStFeatureData& featureData);
  // The values answered for the row the list (null: none) is writing.
  static void connectToTableStyleData(RvStFeatureData& featureData, const RvDbTableDataCivilCommonLandscape* list);
  // The values of the row being written by name; 1, or 0 when there is no such row or the row has no age.
  static int layout_FeatureGetValue(const RvDbTableDataCivilCommonLandscape* list, const CString& name,
                                    COleVariant& value, const RvStValue* format);
  const std::vector<TableItem>& tableItems() const { return feature_table_data; }

protected:
  void makeFeatureDataArray() const override;
  int rowCount() const override { return static_cast<int>(feature_table_data.size()); }
  void clearRows() const override { feature_table_data.clear(); }

private:
  // The rows of the table being written.
  mutable std::vector<TableItem> feature_table_data;
};
