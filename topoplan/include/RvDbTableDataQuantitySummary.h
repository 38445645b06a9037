#pragma once
// RvDbTableDataQuantitySummary: the summary list of the materials attached to drawing objects, one row per
// material (or per material and note, and/or attach type, when split): the merged attach types,
// consumptions and notes of its objects ("**РАЗЛИЧНЫЕ**" where they differ), the number of objects and the
// sums of their quantities, plan lengths, 3D lengths and areas.
#include <vector>

#include "RvTcQuantityList.h"

class RvDbTableDataQuantitySummary : public RvTcQuantityRows<RvDbTableDataQuantitySummary> {
public:
  ACRX_DECLARE_MEMBERS(RvDbTableDataQuantitySummary);
  static const ACHAR* className() { return u"RvDbTableDataQuantitySummary"; }
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  // A sum no object added to.
  static constexpr double kNoValue = -1e20;
  static constexpr const ACHAR* kDifferentText = u"**РАЗЛИЧНЫЕ**";

  struct TableItem {
    int number = -1;
    CString category;
    CString definitionName;
    CString definitionDescription;
    CString unit;
    CString attachTypeText;
    CString consumptionText;
    double volume = kNoValue;
    CString note;
    int objectCount = 0;
    double totalLength = kNoValue;
    double totalLength3d = kNoValue;
    double totalArea = kNoValue;
  };

  RvDbTableDataQuantitySummary();
  RvDbTableDataQuantitySummary(const RvDbTableDataQuantitySummary& other) = default;
  RvDbTableDataQuantitySummary& operator=(const RvDbTableDataQuantitySummary& other);
  ~RvDbTableDataQuantitySummary() override = default;

  void setSplitSettings(int byNote, int byAttachType);
  void splitSettings(int& byNote, int& byAttachType) const;

  // 132.
  RvSt::DocumentType documentType() const override;
  // The number of listed numbers.
  int approximateItemCount() const override;

  static void makeDefaultTableStyle(RvDbTableStyle* style);
  // Without a list (a style being edited) the values answer nothing.
  static void connectToTableStyleData(RvStFeatureData& featureData, bool valuesOnly = false);
  // The callbacks bound to the list (null: they answer for no row).
  static void connectToTableStyleData(RvStFeatureData& featureData, bool valuesOnly,
                                      const RvDbTableDataQuantitySummary* list);

protected:
  // 0, the variant left empty, for a name the list does not publish and a sum without value.
  static int layout_FeatureGetValueByItem(const TableItem& item, const CString& name, COleVariant& value,
                                          const RvStValue* format);

  Acad::ErrorStatus writeOwnFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus readOwnFields(AcDbDwgFiler* filer) override;

private:
  friend class RvTcQuantityRows<RvDbTableDataQuantitySummary>;

  bool buildRows(std::vector<TableItem>& rows) const;

  // The rows of the table being written.
  mutable std::vector<TableItem> feature_table_data;

  bool mSplitByNote = false;
  bool mSplitByAttachType = false;
};
