#pragma once
// RvDbTableDataCivilCommonArchitectural: the list of small architectural forms. Its rows come from the
// section "\VESTREL\Genplan\Blagoystroistvo\Vedom_MAF" of the drawing's settings store, which the product's
// command modules fill: a count "Count_MAF" and, per row i, the texts "NumberMAF_i", "MarkMAF_i",
// "NameMAF_i", "CountMAF_i" and "CntnsMAF_i". Rows are listed by position number.
#include <vector>

#include "RvCvCivilList.h"

class RvDbTableDataCivilCommonArchitectural : public RvCvCivilList {
public:
  ACRX_DECLARE_MEMBERS(RvDbTableDataCivilCommonArchitectural);

  struct TableItem {
    int rowNumber = -1;
    int position = -1;
    CString mark;
    CString name;
    int count = -1;
    CString note;
  };

  RvDbTableDataCivilCommonArchitectural();
  RvDbTableDataCivilCommonArchitectural(const RvDbTableDataCivilCommonArchitectural& other) = default;
  RvDbTableDataCivilCommonArchitectural& operator=(const RvDbTableDataCivilCommonArchitectural& other) = default;
  ~RvDbTableDataCivilCommonArchitectural() override = default;

  // 313.
  RvSt::DocumentType documentType() const override;
  static void makeDefaultTableStyle(RvDbTableStyle* style);
  void connectToTableStyle(RvDbTableStyle* style) const override;
  static void connectToTableStyleData(RvStFeatureData& featureData);
  // The values answered for the row the list (null: none) is writing.
  static void connectToTableStyleData(RvStFeatureData& featureData, const RvDbTableDataCivilCommonArchitectural* list);
  // The values of the row being written by name; 1, or 0 when there is no such row.
  static int layout_FeatureGetValue(const RvDbTableDataCivilCommonArchitectural* list, const CString& name,
                                    COleVariant& value, const RvStValue* format);
  // The rows being built (class-wide, between the start and the finish of a table).
  const std::vector<TableItem>& tableItems() const { return feature_table_data; }

protected:
  void makeFeatureDataArray() const override;
  int rowCount() const override { return static_cast<int>(feature_table_data.size()); }
  void clearRows() const override { feature_table_data.clear(); }

private:
  // The rows of the table being written.
  mutable std::vector<TableItem> feature_table_data;
};
