#pragma once
// RvDbTableDataAlignmentPI: the table of the PIs (turning points) of an alignment. One row for the
// start, one per PI (or per sub-curve of a broken multi-curve) and one for the end, with coordinates,
// the distance to the next point, the turning angle, the curve's elements, its characteristic stations
// and the straight insert that follows.
#include <cstdint>

#include "RvAgPIBreaking.h"
#include "RvAgPITableRows.h"
#include "RvDbTableData.h"
#include "RvDbTableDataAlignmentFrame.h"

class RvDbTableDataAlignmentPI : public RvDbTableData {
public:
  ACRX_DECLARE_MEMBERS(RvDbTableDataAlignmentPI);
  using TableItem = RvAgPITableItem;

  RvDbTableDataAlignmentPI();
  RvDbTableDataAlignmentPI(const RvDbTableDataAlignmentPI& other);
  RvDbTableDataAlignmentPI& operator=(const RvDbTableDataAlignmentPI& other);
  ~RvDbTableDataAlignmentPI() override;

  AcDbObjectId alignmentId() const;
  void setAlignmentId(const AcDbObjectId& id);
  RvAg::BreakMultiCurveType breakMultiCurveType() const;
  void setBreakMultiCurveType(RvAg::BreakMultiCurveType type);

  RvSt::DocumentType documentType() const override;
  int approximateItemCount() const override;
  bool isDataUsingRange() const override { return true; }
  double rangeEndValue() const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  static void makeDefaultTableStyle(RvDbTableStyle* style);
  static void connectToTableStyleData(RvStFeatureData& data);
  // The callbacks answer for the row the table (null: none) is writing.
  static void connectToTableStyleData(RvStFeatureData& data, const RvDbTableDataAlignmentPI* table);
  static int layout_FeatureGetValue(const RvDbTableDataAlignmentPI* table, const CString& name, COleVariant& value,
                                    const RvStValue* format);

  // The rows of the table being built (class-wide, between start and finish of a build).
  static const std::vector<TableItem>& tableItems() { return feature_table_data; }

  int itemCount() const override;
  void connectToTableStyle(RvDbTableStyle* style) const override;
  bool startCreateTable(RvDbTableStyle* style) const override;
  void finishCreateTable(RvDbTableStyle* style) const override;

private:
  RvAgStationFilter rangeFilter() const;

  static std::vector<TableItem> feature_table_data;
  static RvDbAlignment* feature_current_alignment;

  AcDbObjectId mAlignmentId;
  Adesk::UInt8 mBreakMultiCurveType = RvAg::kBreakMultiCurveNone;
};
