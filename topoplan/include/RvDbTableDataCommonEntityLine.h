#pragma once
// RvDbTableDataCommonEntityLine: the general list of line objects (host lines, arcs, circles, ellipses,
// splines, polylines, 3D polylines, the kernel's curves and building outlines), one row per object: type,
// layer, colour, plan and 3D length, area, vertex and segment counts, closure, start and end point in the
// table's reference and direction, handle and drawing name. It also gives the explication of buildings
// and structures, whose columns are the properties of an object-data set of that name.
#include <vector>

#include "RvTcEntityList.h"

class RvDbTableDataCommonEntityLine : public RvTcEntityList {
public:
  ACRX_DECLARE_MEMBERS(RvDbTableDataCommonEntityLine);
  static const ACHAR* className() { return u"RvDbTableDataCommonEntityLine"; }
  // The name of the explication style and of the object-data set its columns come from.
  static constexpr const ACHAR* kExplicationName = u"Экспликация зданий и сооружений";

  struct TableItem {
    int rowNumber = -1;
    CString typeText;
    CString layer;
    CString colorText;
    double length = -1e20;
    double length3d = -1e20;
    double area = -1e20;
    int vertexCount = -1;
    int segmentCount = -1;
    CString closedText = u"Нет";
    double startX = -1e20;
    double startY = -1e20;
    double startZ = -1e20;
    double startDirection = -1e20;
    double endX = -1e20;
    double endY = -1e20;
    double endZ = -1e20;
    double endDirection = -1e20;
    Adesk::UInt64 handle = static_cast<Adesk::UInt64>(static_cast<int64_t>(INT32_MIN));
    CString drawingName;
  };

  RvDbTableDataCommonEntityLine();
  RvDbTableDataCommonEntityLine(const RvDbTableDataCommonEntityLine& other) = default;
  RvDbTableDataCommonEntityLine& operator=(const RvDbTableDataCommonEntityLine& other);
  ~RvDbTableDataCommonEntityLine() override = default;

  // 113.
  RvSt::DocumentType documentType() const override;
  int itemCount() const override;
  void connectToTableStyle(RvDbTableStyle* style) const override;
  bool startCreateTable(RvDbTableStyle* style) const override;
  void finishCreateTable(RvDbTableStyle* style) const override;

  static void makeDefaultTableStyle(RvDbTableStyle* style);
  // The explication: a column per property of the first object-data set of the working drawing named
  // kExplicationName, sorted by the first column; no columns and no sorting without such a set or when
  // the set has no properties.
  static void makeExplicataionBuildingTableStyle(RvDbTableStyle* style);
  // Without a list (a style being edited) the values answer nothing.
  static void connectToTableStyleData(RvStFeatureData& featureData, bool nested);
  static void connectToTableStyleData(RvStFeatureData& featureData, bool nested,
                                      const RvDbTableDataCommonEntityLine* list);
  // The value of the row the list (null: none) is writing.
  static int layout_FeatureGetValue(const RvDbTableDataCommonEntityLine* list, const CString& name, COleVariant& value,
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
