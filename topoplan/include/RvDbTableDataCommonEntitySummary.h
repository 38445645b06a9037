#pragma once
// RvDbTableDataCommonEntitySummary: the list of the drawing's objects of every kind, one row per object.
// A row keeps only its object's kind; every other value is answered by the point, line or area list from
// a record made afresh from the object, and the style writes the row with the content of its kind.
#include <vector>

#include "RvTcEntityList.h"

class RvDbTableDataCommonEntitySummary : public RvTcEntityList {
public:
  ACRX_DECLARE_MEMBERS(RvDbTableDataCommonEntitySummary);
  static const ACHAR* className() { return u"RvDbTableDataCommonEntitySummary"; }

  struct TableItem {
    int rowNumber = -1;
    CString kindText;
    int kind = -1;
  };

  RvDbTableDataCommonEntitySummary();
  RvDbTableDataCommonEntitySummary(const RvDbTableDataCommonEntitySummary& other) = default;
  RvDbTableDataCommonEntitySummary& operator=(const RvDbTableDataCommonEntitySummary& other);
  ~RvDbTableDataCommonEntitySummary() override = default;

  // 115.
  RvSt::DocumentType documentType() const override;
  int itemCount() const override;
  void connectToTableStyle(RvDbTableStyle* style) const override;
  bool startCreateTable(RvDbTableStyle* style) const override;
  void finishCreateTable(RvDbTableStyle* style) const override;

  static void makeDefaultTableStyle(RvDbTableStyle* style);
  // Without a list (a style being edited) the values answer nothing.
  static void connectToTableStyleData(RvStFeatureData& featureData);
  // The callbacks bound to the list (null: they answer for no row).
  static void connectToTableStyleData(RvStFeatureData& featureData, const RvDbTableDataCommonEntitySummary* list);
  // The value of the row the list (null: none) is writing.
  static int layout_FeatureGetValue(const RvDbTableDataCommonEntitySummary* list, const CString& name,
                                    COleVariant& value, const RvStValue* format);
  // The row's kind (-1 for none); 1 only for a point, line or area row.
  static int layout_FeatureGetMultiTypeFeatureIndex(const RvDbTableDataCommonEntitySummary* list, int& index);
  const std::vector<TableItem>& tableItems() const { return feature_table_data; }

private:
  // The rows of the table being written.
  mutable std::vector<TableItem> feature_table_data;
};
