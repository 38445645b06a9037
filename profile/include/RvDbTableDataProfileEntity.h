#pragma once
// RvDbTableDataProfileEntity: the table of the elements of a profile in profile order: the tangent
// entering each PVI and the vertical curve at it, shown through a table style with one content variant
// for tangent rows and one for curve rows.
#include <cstdint>
#include <vector>

#include "RvDbTableData.h"
#include "RvDbTableDataProfileFrame.h"

class RvRsProfilePVI;

class RvDbTableDataProfileEntity : public RvDbTableData {
public:
  ACRX_DECLARE_MEMBERS(RvDbTableDataProfileEntity);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  struct TableItem {
    int32_t rowNumber = -1;
    CString caption;
    // The PVI of the element, valid while the build keeps the profile open.
    const RvRsProfilePVI* pvi = nullptr;
    // False: the tangent entering the PVI; true: the PVI's vertical curve.
    bool isCurve = false;
  };

  RvDbTableDataProfileEntity();
  ~RvDbTableDataProfileEntity() override;

  AcDbObjectId alignmentId() const;
  AcDbObjectId profileId() const;
  void setAlignmentId(const AcDbObjectId& id);
  void setProfileId(const AcDbObjectId& id);

  RvSt::DocumentType documentType() const override;
  int approximateItemCount() const override;
  bool isDataUsingRange() const override { return true; }
  double rangeEndValue() const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  static void makeDefaultTableStyle(RvDbTableStyle* style);
  static void connectToTableStyleData(RvStFeatureData& data);
  // The callbacks answer for the row the table (null: none) is writing.
  static void connectToTableStyleData(RvStFeatureData& data, const RvDbTableDataProfileEntity* table);
  static int layout_FeatureGetValue(const RvDbTableDataProfileEntity* table, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  static int layout_FeatureGetMultiTypeFeatureIndex(const RvDbTableDataProfileEntity* table, int& index);
  static const std::vector<TableItem>& tableItems() { return feature_table_data; }

  int itemCount() const override;
  void connectToTableStyle(RvDbTableStyle* style) const override;
  bool startCreateTable(RvDbTableStyle* style) const override;
  void finishCreateTable(RvDbTableStyle* style) const override;

private:
  // The rows of the profile's elements inside the station range, numbered from 1.
  void collectRows(const RvDbProfile& profile, std::vector<TableItem>& rows) const;

  static std::vector<TableItem> feature_table_data;
  // Open for read from the start of a build to its finish; the profile context holds its alignment.
  static RvDbProfile* feature_current_object;

  AcDbObjectId mAlignmentId;
  AcDbObjectId mProfileId;
};
