#pragma once
// RvDbTableDataCommonComplex: the generalised list over stored data sources, one row per source: its
// name and description, the area, length and number of its objects, and the share of each in the grand
// totals the list keeps (set by the product's command modules).
#include <vector>

#include "RvTcEntityList.h"

class RvDbTableDataCommonComplex : public RvTcEntityList {
public:
  ACRX_DECLARE_MEMBERS(RvDbTableDataCommonComplex);
  static const ACHAR* className() { return u"RvDbTableDataCommonComplex"; }

  struct TableItem {
    int rowNumber = -1;
    AcDbObjectId sourceId;
  };

  RvDbTableDataCommonComplex();
  RvDbTableDataCommonComplex(const RvDbTableDataCommonComplex& other) = default;
  RvDbTableDataCommonComplex& operator=(const RvDbTableDataCommonComplex& other);
  ~RvDbTableDataCommonComplex() override = default;

  double totalArea() const;
  void setTotalArea(double value);
  double totalLength() const;
  void setTotalLength(double value);
  int totalCount() const;
  void setTotalCount(int value);

  // 117.
  RvSt::DocumentType documentType() const override;
  int itemCount() const override;
  void connectToTableStyle(RvDbTableStyle* style) const override;
  // A row per listed data source; the list's totals become those the shares are taken of.
  bool startCreateTable(RvDbTableStyle* style) const override;
  void finishCreateTable(RvDbTableStyle* style) const override;

  static void makeDefaultTableStyle(RvDbTableStyle* style);
  // The vocabulary with the value callback bound to the list, or without a list unbound (it answers for no
  // row).
  static void connectToTableStyleData(RvStFeatureData& featureData);
  static void connectToTableStyleData(RvStFeatureData& featureData, const RvDbTableDataCommonComplex& list);
  // The value of the row the list (null: none) is writing; no value for a row whose data source does not
  // open and for names the list does not know.
  static int layout_FeatureGetValue(const RvDbTableDataCommonComplex* list, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  const std::vector<TableItem>& tableItems() const { return feature_table_data; }
  // "12.50%": the part's share of the whole to 2 decimals; empty for a whole of no size.
  static CString shareText(double part, double whole);

  // Reals that are no measures (not finite, beyond 1e15) are refused with eInvalidInput.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
  // The rows of the table being written.
  mutable std::vector<TableItem> feature_table_data;

  double mTotalArea = 0.0;
  double mTotalLength = 0.0;
  int32_t mTotalCount = 0;
};
