#pragma once
// RvDbTableDataAlignmentSegment: the table of the plan elements of an alignment. One row per tangent,
// circular curve and spiral inside the station range (each kind can be left out), with the element's
// type caption and the values the single alignment label of that kind publishes; the columns hold one
// content per element kind and the rows choose theirs by the element's type.
#include <cstdint>
#include <vector>

#include "RvDbTableData.h"
#include "RvDbTableDataAlignmentFrame.h"

class RvRsPlanEntity;

class RvDbTableDataAlignmentSegment : public RvDbTableData {
public:
  ACRX_DECLARE_MEMBERS(RvDbTableDataAlignmentSegment);

  // One element row; the element belongs to the plan of the alignment kept open by the build.
  struct TableItem {
    int32_t number = -1;
    CString elementType;
    const RvRsPlanEntity* element = nullptr;
  };

  RvDbTableDataAlignmentSegment();
  RvDbTableDataAlignmentSegment(const RvDbTableDataAlignmentSegment& other);
  RvDbTableDataAlignmentSegment& operator=(const RvDbTableDataAlignmentSegment& other);
  ~RvDbTableDataAlignmentSegment() override;

  AcDbObjectId alignmentId() const;
  void setAlignmentId(const AcDbObjectId& id);
  bool useTangent() const;
  void setUseTangent(bool flag);
  bool useCurve() const;
  void setUseCurve(bool flag);
  bool useSpiral() const;
  void setUseSpiral(bool flag);

  RvSt::DocumentType documentType() const override;
  int approximateItemCount() const override;
  bool isDataUsingRange() const override { return true; }
  double rangeEndValue() const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  static void makeDefaultTableStyle(RvDbTableStyle* style);
  static void connectToTableStyleData(RvStFeatureData& data);
  // The callbacks answer for the row the table (null: none) is writing.
  static void connectToTableStyleData(RvStFeatureData& data, const RvDbTableDataAlignmentSegment* table);
  static int layout_FeatureGetValue(const RvDbTableDataAlignmentSegment* table, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  // The current row's element type as the index of its sub-feature and content variant; 0 when the row
  // has no element of a listed kind.
  static int layout_FeatureGetMultiTypeFeatureIndex(const RvDbTableDataAlignmentSegment* table, int& index);

  // The rows of the table being built (class-wide, between start and finish of a build).
  static const std::vector<TableItem>& tableItems() { return feature_table_data; }

  int itemCount() const override;
  void connectToTableStyle(RvDbTableStyle* style) const override;
  bool startCreateTable(RvDbTableStyle* style) const override;
  void finishCreateTable(RvDbTableStyle* style) const override;

private:
  // Whether the element is listed: inside the station range and of a kind not left out.
  bool isListed(const RvRsPlanEntity& element) const;
  void setFlag(bool& member, bool flag);

  static std::vector<TableItem> feature_table_data;
  static RvDbAlignment* feature_current_alignment;

  AcDbObjectId mAlignmentId;
  bool mUseTangent = true;
  bool mUseCurve = true;
  bool mUseSpiral = true;
};
