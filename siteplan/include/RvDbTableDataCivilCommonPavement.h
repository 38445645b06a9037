#pragma once
// RvDbTableDataCivilCommonPavement: the list of pavements, paths and grounds. Its rows are gathered from
// the hatches of the current drawing that carry extended data of the application "RVCV_PLOSCHADKA", which
// the product's command modules attach: the cover type (text), the name (text), the position number
// (integer) and the note (text). Hatches of one position number make one row of their summed area, named
// after the first of them. Rows are listed by position number.
#include <vector>

#include "RvCvCivilList.h"

class RvDbTableDataCivilCommonPavement : public RvCvCivilList {
public:
  ACRX_DECLARE_MEMBERS(RvDbTableDataCivilCommonPavement);

  // The registered application of the hatches' marker data.
  static constexpr const ACHAR* kMarkerApplication = u"RVCV_PLOSCHADKA";

  struct TableItem {
    int rowNumber = -1;
    int position = -1;
    CString name;
    CString coverType;
    double area = 0.0;
    CString note;
  };

  RvDbTableDataCivilCommonPavement();
  RvDbTableDataCivilCommonPavement(const RvDbTableDataCivilCommonPavement& other) = default;
  RvDbTableDataCivilCommonPavement& operator=(const RvDbTableDataCivilCommonPavement& other) = default;
  ~RvDbTableDataCivilCommonPavement() override = default;

  // 312.
  RvSt::DocumentType documentType() const override;
  static void makeDefaultTableStyle(RvDbTableStyle* style);
  void connectToTableStyle(RvDbTableStyle* style) const override;
  static void connectToTableStyleData(RvStFeatureData& featureData);
  // The values answered for the row the list (null: none) is writing.
  static void connectToTableStyleData(RvStFeatureData& featureData, const RvDbTableDataCivilCommonPavement* list);
  // The values of the row being written by name; 1, or 0 when there is no such row.
  static int layout_FeatureGetValue(const RvDbTableDataCivilCommonPavement* list, const CString& name,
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
