#pragma once
// RvDbTableDataNetworkIntersectionPoints: the statement of crossings of one named network with other
// networks, topographic and user objects. The crossings come from the module's callback instance
// (RvNtCallback) one value at a time; without it, or while it reports the network module not started,
// the table builds nothing.
#include <cstdint>

#include "RvDbTableData.h"

class RvDbTableDataNetworkIntersectionPoints : public RvDbTableData {
public:
  ACRX_DECLARE_MEMBERS(RvDbTableDataNetworkIntersectionPoints);
  static const ACHAR* className() { return u"RvDbTableDataNetworkIntersectionPoints"; }

  // One row; a field the callback does not answer keeps 0 or the empty text.
  struct TableItem {
    int32_t number = -1;
    CString netName;
    CString netType;
    CString crossingType;
    CString object;
    double x = 0.0;
    double y = 0.0;
    double distance = 0.0;
    double angle = 0.0;
    double pipeEdge = 0.0;
    double depthBlack = 0.0;
    double depthRed = 0.0;
    CString description;
    double diameter = 0.0;
    int32_t pipeCount = 0;
    AcDbObjectId crossed;
  };

  RvDbTableDataNetworkIntersectionPoints();
  RvDbTableDataNetworkIntersectionPoints(const RvDbTableDataNetworkIntersectionPoints& other);
  RvDbTableDataNetworkIntersectionPoints& operator=(const RvDbTableDataNetworkIntersectionPoints& other);
  ~RvDbTableDataNetworkIntersectionPoints() override;

  CString netName() const;
  void setNetName(const CString& name);
  bool intersTypeNets() const;
  void setIntersTypeNets(const int& on);
  bool intersTypeTopo() const;
  void setIntersTypeTopo(const int& on);
  bool intersTypeUser() const;
  void setIntersTypeUser(const int& on);

  RvSt::DocumentType documentType() const override;
  int approximateItemCount() const override;
  int itemCount() const override;
  void connectToTableStyle(RvDbTableStyle* style) const override;
  bool startCreateTable(RvDbTableStyle* style) const override;
  void finishCreateTable(RvDbTableStyle* style) const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  static void connectToTableStyleData(RvStFeatureData& data);
  static int layout_FeatureGetValue(const CString& key, COleVariant& value, const RvStValue* format);
  // The crossed object of the current row.
  static int layout_FeatureGetDataObjectInfo(AcDbObjectId& id);
  static void makeDefaultTableStyle(RvDbTableStyle* style);
  // Recognises no names: the style is reset, sortable, and left without columns.
  static void makeTableStyle(RvDbTableStyle* style, const CString& name);

  static const AcArray<TableItem>& tableItems() { return feature_table_data; }

private:
  static AcArray<TableItem> feature_table_data;

  CString mNetName;
  bool mNets = true;
  bool mTopo = true;
  bool mUser = true;
};
