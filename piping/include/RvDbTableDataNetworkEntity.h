#pragma once
// RvDbTableDataNetworkEntity: the statement of network elements. One row per vertex of the listed pipe
// networks, with the data of its network, of the vertex and of the segment that leaves it. The owner
// chooses the networks by type ("Все типы сетей" admits every type) and, unless all of that type are
// wanted, by their unique names.
#include <cstdint>

#include "RvDbTableData.h"
#include "RvNtNetSelection.h"

class RvDbTableDataNetworkEntity : public RvDbTableData, public RvNtTableNetSelection<RvDbTableDataNetworkEntity> {
public:
  ACRX_DECLARE_MEMBERS(RvDbTableDataNetworkEntity);
  static const ACHAR* className() { return u"RvDbTableDataNetworkEntity"; }

  // One row; a field the build does not fill keeps its no-value marker where it has one.
  struct TableItem {
    int32_t number = -1;
    CString netName;
    CString netType;
    double netLength = 0.0;
    CString netClass;
    int64_t netHandle = 0;
    CString drawingName;
    CString vertexType;
    CString vertexNumber;
    double vertexDistance = 0.0;
    int32_t vertexId = 0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double zPipeBottom = 0.0;
    double zBottom = 0.0;
    double zRedTop = -1e20;
    double zBlackTop = -1e20;
    double shaftDiameter = -1e20;
    double chamberLength = -1e20;
    double chamberWidth = -1e20;
    int32_t segmentId = INT32_MIN;
    double segmentLength = -1e20;
    double segmentGrade = -1e20;
    double segmentZStart = -1e20;
    double segmentZEnd = -1e20;
    int32_t segmentStartId = INT32_MIN;
    int32_t segmentEndId = INT32_MIN;
    CString pipeMark = u"?????";
    CString pipeName = u"?????";
    CString pipeGost = u"?????";
    double pipeDiameter = -1e20;
    double pipeWall = -1e20;
    double pipeDiameterConditional = -1e20;
    CString isolation = u"?????";
    CString isolationName = u"?????";
    CString isolationType = u"?????";
    CString isolationGost = u"?????";
    CString laying = u"?????";
    CString foundationType = u"?????";
    CString foundationName = u"?????";
    double foundationSize = -1e20;
    int32_t pipeCount = INT32_MIN;
  };

  RvDbTableDataNetworkEntity();
  RvDbTableDataNetworkEntity(const RvDbTableDataNetworkEntity& other);
  RvDbTableDataNetworkEntity& operator=(const RvDbTableDataNetworkEntity& other);
  ~RvDbTableDataNetworkEntity() override;

  // The stored id when it opens as a network, else the null id.
  AcDbObjectId networkId() const;
  void setNetworkId(const AcDbObjectId& id);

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
  static void connectToTableStyleData(RvStFeatureData& data, const RvDbTableDataNetworkEntity* table);
  static int layout_FeatureGetValue(const RvDbTableDataNetworkEntity* table, const CString& key, COleVariant& value,
                                    const RvStValue* format);
  static void makeDefaultTableStyle(RvDbTableStyle* style);
  // The named styles "Вершины" and "Участки"; any other name leaves the style without columns.
  static void makeTableStyle(RvDbTableStyle* style, const CString& name);

  // The rows of the table being built (between start and finish of its build).
  const AcArray<TableItem>& tableItems() const { return feature_table_data; }

private:
  void copyOwnFields(const RvDbTableDataNetworkEntity& other);

  // The rows, the table's own from start to finish of its build.
  mutable AcArray<TableItem> feature_table_data;

  AcDbObjectId mNetworkId;
};
