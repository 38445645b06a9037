#pragma once
// RvDbTableDataAlignmentAlongPoint: the table of objects standing along an alignment. The objects
// come from the table's source lists (point-like entities by default); an object is listed when it
// projects onto the alignment's plan inside the station range and no farther from the alignment than
// the left or right offset limit. Rows are sorted by station and numbered; the object data fields of
// a row are read from that row's own object.
#include <cstdint>

#include "RvDbTableData.h"
#include "RvDbTableDataAlignmentFrame.h"

class RvDbTableDataAlignmentAlongPoint : public RvDbTableData {
public:
  ACRX_DECLARE_MEMBERS(RvDbTableDataAlignmentAlongPoint);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = RvAgTable::kRecordVersion;
  static constexpr double kDefaultOffset = 10.0;

  // One listed object.
  struct TableItem {
    int32_t number = -1;
    CString objectType;
    CString layer;
    CString colour;
    double station = RvAgTable::kNoValue;
    double offset = RvAgTable::kNoValue;  // negative to the left
    double leftDistance = RvAgTable::kNoValue;
    double rightDistance = RvAgTable::kNoValue;
    double x = RvAgTable::kNoValue;
    double y = RvAgTable::kNoValue;
    double z = RvAgTable::kNoValue;
    CString blockName;
    CString geopointName;
    CString geopointDescription;
    CString code1;
    CString code2;
    CString code3;
  };

  RvDbTableDataAlignmentAlongPoint();
  RvDbTableDataAlignmentAlongPoint(const RvDbTableDataAlignmentAlongPoint& other);
  RvDbTableDataAlignmentAlongPoint& operator=(const RvDbTableDataAlignmentAlongPoint& other);
  ~RvDbTableDataAlignmentAlongPoint() override;

  AcDbObjectId alignmentId() const;
  void setAlignmentId(const AcDbObjectId& id);
  double leftOffset() const { return mLeftOffset; }
  void setLeftOffset(double offset);
  double rightOffset() const { return mRightOffset; }
  void setRightOffset(double offset);

  RvSt::DocumentType documentType() const override;
  int approximateItemCount() const override;
  AcDbObjectId baseCurveObjectId() const override;
  bool setBaseCurveObjectId(const AcDbObjectId& id) override;
  bool isDataUsingRange() const override;
  double rangeEndValue() const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  static void makeDefaultTableStyle(RvDbTableStyle* style);
  static void connectToTableStyleData(RvStFeatureData& data);
  // The callbacks answer for the row the table (null: none) is writing.
  static void connectToTableStyleData(RvStFeatureData& data, const RvDbTableDataAlignmentAlongPoint* table);

  static int layout_FeatureGetValue(const RvDbTableDataAlignmentAlongPoint* table, const CString& name,
                                    COleVariant& value, const RvStValue* format);
  static int layout_FeatureGetDataObjectInfo(const RvDbTableDataAlignmentAlongPoint* table, AcDbObjectId& object);
  // Fills the record of feature entity `index`; true when the object is listed.
  bool layout_FeatureGetValueMakeItem(int index, TableItem& item) const;
  static int layout_FeatureGetValueByItem(const TableItem& item, const CString& name, COleVariant& value,
                                          const RvStValue* format);

  // The rows of the table being built (class-wide, between start and finish of a build).
  static const AcArray<TableItem>& tableItems() { return feature_table_data; }

  int itemCount() const override;
  void connectToTableStyle(RvDbTableStyle* style) const override;
  bool startCreateTable(RvDbTableStyle* style) const override;
  void finishCreateTable(RvDbTableStyle* style) const override;

private:
  void copyAlongFields(const RvDbTableDataAlignmentAlongPoint& other);

  static AcArray<TableItem> feature_table_data;
  static RvDbAlignment* feature_current_alignment;

  double mLeftOffset = kDefaultOffset;
  double mRightOffset = kDefaultOffset;
  AcDbObjectId mAlignmentId;
};
