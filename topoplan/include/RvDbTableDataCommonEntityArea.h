#pragma once
// RvDbTableDataCommonEntityArea: the general list of area objects (hatches, regions and building
// outlines), one row per object: type, layer, colour, perimeter, area, hatch pattern name, handle and
// drawing name.
#include <vector>

#include "RvTcEntityList.h"

class RvDbTableDataCommonEntityArea : public RvTcEntityList {
public:
  ACRX_DECLARE_MEMBERS(RvDbTableDataCommonEntityArea);
  static const ACHAR* className() { return u"RvDbTableDataCommonEntityArea"; }

  struct TableItem {
    int rowNumber = -1;
    CString typeText;
    CString layer;
    CString colorText;
    double perimeter = -1e20;
    double area = -1e20;
    CString hatchName;
    Adesk::UInt64 handle = static_cast<Adesk::UInt64>(static_cast<int64_t>(INT32_MIN));
    CString drawingName;
  };

  RvDbTableDataCommonEntityArea();
  RvDbTableDataCommonEntityArea(const RvDbTableDataCommonEntityArea& other) = default;
  RvDbTableDataCommonEntityArea& operator=(const RvDbTableDataCommonEntityArea& other);
  ~RvDbTableDataCommonEntityArea() override = default;

  // 114.
  RvSt::DocumentType documentType() const override;
  int itemCount() const override;
  void connectToTableStyle(RvDbTableStyle* style) const override;
  bool startCreateTable(RvDbTableStyle* style) const override;
  void finishCreateTable(RvDbTableStyle* style) const override;

  static void makeDefaultTableStyle(RvDbTableStyle* style);
  // Without a list (a style being edited) the values answer nothing.
  static void connectToTableStyleData(RvStFeatureData& featureData, bool nested);
  static void connectToTableStyleData(RvStFeatureData& featureData, bool nested,
                                      const RvDbTableDataCommonEntityArea* list);
  // The value of the row the list (null: none) is writing.
  static int layout_FeatureGetValue(const RvDbTableDataCommonEntityArea* list, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  static int layout_FeatureGetValueMakeItem(const RvTcEntityList& list, int index, TableItem& item,
                                            const CString& drawingName = CString());
  static int layout_FeatureGetValueByItem(const TableItem& item, const CString& name, COleVariant& value,
                                          const RvStValue* format);
  const std::vector<TableItem>& tableItems() const { return feature_table_data; }

private:
  // The rows of the table being written.
  mutable std::vector<TableItem> feature_table_data;
};
