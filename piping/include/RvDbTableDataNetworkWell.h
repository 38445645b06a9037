#pragma once
// RvDbTableDataNetworkWell: the statement of wells. Its rows, the shafts of the selected networks with
// their construction, are filled by a row function a command module installs
// (rvntSetTableDataWellGetItemInfoFunc); without it the table builds nothing.
#include "RvDbTableData.h"
#include "RvNtNetSelection.h"

class RvDbTableDataNetworkWell : public RvDbTableData, public RvNtTableNetSelection<RvDbTableDataNetworkWell> {
public:
  ACRX_DECLARE_MEMBERS(RvDbTableDataNetworkWell);
  static const ACHAR* className() { return u"RvDbTableDataNetworkWell"; }

  // One row as the row function fills it; counts and the second volume are texts.
  struct TableItem {
    CString number;
    CString vertexType;
    double trayConcrete = 0.0;
    CString bottomSlab;
    CString slabCount;
    CString workingElement;
    CString workingCount;
    CString coverElement;
    CString coverCount;
    CString neckElement;
    CString neckCount;
    CString brickRows;
    CString pieces;
    CString concrete;
    CString concreteVolume;
    CString hatchType;
    CString hatchCount;
  };
  // The row function: network type, select-all flag, selected names and the rows to append to.
  using GetItemInfoFunc = void (*)(const CString netType, int selectAll, const AcArray<CString> selected,
                                   AcArray<TableItem>& rows);

  RvDbTableDataNetworkWell();
  RvDbTableDataNetworkWell(const RvDbTableDataNetworkWell& other);
  RvDbTableDataNetworkWell& operator=(const RvDbTableDataNetworkWell& other);
  ~RvDbTableDataNetworkWell() override;


  RvSt::DocumentType documentType() const override;
  int approximateItemCount() const override;
  int itemCount() const override;
  void connectToTableStyle(RvDbTableStyle* style) const override;
  bool startCreateTable(RvDbTableStyle* style) const override;
  void finishCreateTable(RvDbTableStyle* style) const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  static void connectToTableStyleData(RvStFeatureData& data);
  // The callbacks answer for the row the table (null: none) is writing.
  static void connectToTableStyleData(RvStFeatureData& data, const RvDbTableDataNetworkWell* table);
  static int layout_FeatureGetValue(const RvDbTableDataNetworkWell* table, const CString& key, COleVariant& value,
                                    const RvStValue* format);
  // Answers 1 and leaves the id; not installed into the feature data.
  static int layout_FeatureGetDataObjectInfo(AcDbObjectId& id);
  static void makeDefaultTableStyle(RvDbTableStyle* style);

  // The rows of the table being built (between start and finish of its build).
  const AcArray<TableItem>& tableItems() const { return feature_table_data; }

  // Process-wide, null until installed.
  static GetItemInfoFunc feature_get_ItemInfo;

private:
  // The rows, the table's own from start to finish of its build.
  mutable AcArray<TableItem> feature_table_data;
};
