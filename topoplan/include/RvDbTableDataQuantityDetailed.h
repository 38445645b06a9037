#pragma once
// RvDbTableDataQuantityDetailed: the detailed list of the materials attached to drawing objects, one row
// per object and material: the material's category, name, description and unit, how it is attached, the
// consumption, the quantity, the note, and the object's plan length, 3D length and area.
#include <vector>

#include "RvTcQuantityList.h"

class RvDbTableDataQuantityDetailed : public RvTcQuantityRows<RvDbTableDataQuantityDetailed> {
public:
  ACRX_DECLARE_MEMBERS(RvDbTableDataQuantityDetailed);
  static const ACHAR* className() { return u"RvDbTableDataQuantityDetailed"; }
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  struct TableItem {
    int number = -1;
    CString category;
    CString definitionName;
    CString definitionDescription;
    CString attachTypeText;
    CString unit;
    double consumption = 0.0;
    double volume = 0.0;
    CString note;
    double length = 0.0;
    double length3d = 0.0;
    double area = 0.0;
    AcDbObjectId objectId;
  };

  RvDbTableDataQuantityDetailed();
  RvDbTableDataQuantityDetailed(const RvDbTableDataQuantityDetailed& other) = default;
  RvDbTableDataQuantityDetailed& operator=(const RvDbTableDataQuantityDetailed& other);
  ~RvDbTableDataQuantityDetailed() override = default;

  // 133.
  RvSt::DocumentType documentType() const override;
  // The selected objects times the listed numbers.
  int approximateItemCount() const override;

  static void makeDefaultTableStyle(RvDbTableStyle* style);
  // Without a list (a style being edited) the values answer nothing.
  static void connectToTableStyleData(RvStFeatureData& featureData, bool valuesOnly = false);
  // The callbacks bound to the list (null: they answer for no row).
  static void connectToTableStyleData(RvStFeatureData& featureData, bool valuesOnly,
                                      const RvDbTableDataQuantityDetailed* list);

protected:
  // 0, the variant left empty, for a name the list does not publish and a measure without value.
  static int layout_FeatureGetValueByItem(const TableItem& item, const CString& name, COleVariant& value,
                                          const RvStValue* format);
  // The object of the row the list (null: none) is writing.
  static int layout_FeatureGetDataObjectInfo(const RvDbTableDataQuantityDetailed* list, AcDbObjectId& id);

private:
  friend class RvTcQuantityRows<RvDbTableDataQuantityDetailed>;

  // The rows by the list's rules appended to `rows`; false when the registry does not open.
  bool buildRows(std::vector<TableItem>& rows) const;

  // The rows of the table being written.
  mutable std::vector<TableItem> feature_table_data;
};
