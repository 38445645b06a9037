#pragma once
// RvDbTableDataCommonLayerSummary: the summary by layers. One row per layer and kind of object (point,
// line, area) with the number of objects, the summed plan and 3D lengths of the lines and the summed area
// and perimeter of the areas; layers in the order their first object comes, and within a layer points,
// lines, areas. Its style writes each row with the content of the row's kind.
#include <vector>

#include "RvTcEntityList.h"

class RvDbTableDataCommonLayerSummary : public RvTcEntityList {
public:
  ACRX_DECLARE_MEMBERS(RvDbTableDataCommonLayerSummary);
  static const ACHAR* className() { return u"RvDbTableDataCommonLayerSummary"; }

  struct TableItem {
    int rowNumber = -1;
    CString kindText;
    int count = 0;
    CString layer;
    double totalLength = -1e20;
    double totalLength3d = -1e20;
    double totalArea = -1e20;
    double totalPerimeter = -1e20;
    int kind = -1;
  };

  RvDbTableDataCommonLayerSummary();
  RvDbTableDataCommonLayerSummary(const RvDbTableDataCommonLayerSummary& other) = default;
  RvDbTableDataCommonLayerSummary& operator=(const RvDbTableDataCommonLayerSummary& other);
  ~RvDbTableDataCommonLayerSummary() override = default;

  // 116.
  RvSt::DocumentType documentType() const override;
  // The number of (layer, kind) pairs that hold objects: the rows of a build.
  int approximateItemCount() const override;
  int itemCount() const override;
  void connectToTableStyle(RvDbTableStyle* style) const override;
  bool startCreateTable(RvDbTableStyle* style) const override;
  void finishCreateTable(RvDbTableStyle* style) const override;

  static void makeDefaultTableStyle(RvDbTableStyle* style);
  // Without a list (a style being edited) the values answer nothing.
  static void connectToTableStyleData(RvStFeatureData& featureData);
  // The callbacks bound to the list (null: they answer for no row).
  static void connectToTableStyleData(RvStFeatureData& featureData, const RvDbTableDataCommonLayerSummary* list);
  // The value of the row the list (null: none) is writing.
  static int layout_FeatureGetValue(const RvDbTableDataCommonLayerSummary* list, const CString& name,
                                    COleVariant& value, const RvStValue* format);
  // The row's kind; 1.
  static int layout_FeatureGetMultiTypeFeatureIndex(const RvDbTableDataCommonLayerSummary* list, int& index);
  const std::vector<TableItem>& tableItems() const { return feature_table_data; }

private:
  // The rows of the table being written.
  mutable std::vector<TableItem> feature_table_data;
};
