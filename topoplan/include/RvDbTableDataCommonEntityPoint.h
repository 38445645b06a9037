#pragma once
// RvDbTableDataCommonEntityPoint: the general list of point objects (host points, block references and
// the kernel's points), one row per object: type, layer, colour, coordinates in the table's reference,
// block name, handle, drawing name and the geodetic and design point data of kernel points. The rows are
// gathered when a table is written and emptied afterwards; the list keeps nothing beyond the table
// document's fields and its own version.
#include <vector>

#include "RvTcEntityList.h"

class RvDbTableDataCommonEntityPoint : public RvTcEntityList {
public:
  ACRX_DECLARE_MEMBERS(RvDbTableDataCommonEntityPoint);
  static const ACHAR* className() { return u"RvDbTableDataCommonEntityPoint"; }

  struct TableItem {
    int rowNumber = -1;
    CString typeText;
    CString layer;
    CString colorText;
    double x = -1e20;
    double y = -1e20;
    double z = -1e20;
    CString blockName;
    Adesk::UInt64 handle = static_cast<Adesk::UInt64>(static_cast<int64_t>(INT32_MIN));
    CString drawingName;
    int geoNumber = -1;
    CString geoDescription;
    double geoElevation = -1e20;
    CString geoName;
    CString geoCode1;
    CString geoCode2;
    CString geoCode3;
    int redNumber = -1;
    CString redSurfaceName;
    CString redType;
    double redElevation = -1e20;
    double redWorkingElevation = -1e20;
    double redBlackElevation = -1e20;
    CString redDescription;
  };

  RvDbTableDataCommonEntityPoint();
  RvDbTableDataCommonEntityPoint(const RvDbTableDataCommonEntityPoint& other) = default;
  RvDbTableDataCommonEntityPoint& operator=(const RvDbTableDataCommonEntityPoint& other);
  ~RvDbTableDataCommonEntityPoint() override = default;

  // 112.
  RvSt::DocumentType documentType() const override;
  int itemCount() const override;
  void connectToTableStyle(RvDbTableStyle* style) const override;
  // Gathers a row per listed object; always true.
  bool startCreateTable(RvDbTableStyle* style) const override;
  void finishCreateTable(RvDbTableStyle* style) const override;

  static void makeDefaultTableStyle(RvDbTableStyle* style);
  // Without a list (a style being edited) the values answer nothing.
  static void connectToTableStyleData(RvStFeatureData& featureData, bool nested);
  // Declares the values (after "Номер строки" and the callbacks unless nested) and attaches the storage of
  // the point list's style node.
  static void connectToTableStyleData(RvStFeatureData& featureData, bool nested,
                                      const RvDbTableDataCommonEntityPoint* list);
  // The value of the row the list (null: none) is writing.
  static int layout_FeatureGetValue(const RvDbTableDataCommonEntityPoint* list, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  // Fills a record from the listed object at the index; the drawing name is the one given.
  static int layout_FeatureGetValueMakeItem(const RvTcEntityList& list, int index, TableItem& item,
                                            const CString& drawingName = CString());
  static int layout_FeatureGetValueByItem(const TableItem& item, const CString& name, COleVariant& value,
                                          const RvStValue* format);
  const std::vector<TableItem>& tableItems() const { return feature_table_data; }

private:
  // The rows of the table being written.
  mutable std::vector<TableItem> feature_table_data;
};
