#pragma once
// RvDbTableDataProfileStationData: the table of one named station-data record of a profile: one row per
// value record (a point or a range), with its stations and elevations, the elevations of the profile
// and of a second profile there, and the record's data columns.
#include <cstdint>
#include <vector>

#include "RvDbTableData.h"
#include "RvDbTableDataProfileFrame.h"

class RvDbAlignment;
class RvRsProfileStationData;

class RvDbTableDataProfileStationData : public RvDbTableData {
public:
  ACRX_DECLARE_MEMBERS(RvDbTableDataProfileStationData);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  struct TableItem {
    int32_t rowNumber = -1;
    // Index of the value record in the station-data record.
    int32_t valueIndex = -1;
  };

  RvDbTableDataProfileStationData();
  ~RvDbTableDataProfileStationData() override;

  AcDbObjectId alignmentId() const;
  AcDbObjectId profileId() const;
  AcDbObjectId profileOtherId() const;
  CString stationDataName() const;
  bool showAllData() const;
  void setAlignmentId(const AcDbObjectId& id);
  void setProfileId(const AcDbObjectId& id);
  void setProfileOtherId(const AcDbObjectId& id);
  void setStationDataName(const CString& name);
  void setShowAllData(const bool& value);

  RvSt::DocumentType documentType() const override;
  int approximateItemCount() const override;
  bool isDataUsingRange() const override { return true; }
  double rangeEndValue() const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  static void makeDefaultTableStyle(RvDbTableStyle* style);
  static void connectToTableStyleData(RvStFeatureData& data);
  // The callbacks answer for the row the table (null: none) is writing.
  static void connectToTableStyleData(RvStFeatureData& data, const RvDbTableDataProfileStationData* table);
  static int layout_FeatureGetValue(const RvDbTableDataProfileStationData* table, const CString& name,
                                    COleVariant& value, const RvStValue* format);
  static const std::vector<TableItem>& tableItems() { return feature_table_data; }

  int itemCount() const override;
  void connectToTableStyle(RvDbTableStyle* style) const override;
  bool startCreateTable(RvDbTableStyle* style) const override;
  void finishCreateTable(RvDbTableStyle* style) const override;

private:
  void setId(AcDbObjectId& field, const AcDbObjectId& id);

  static std::vector<TableItem> feature_table_data;
  static RvDbAlignment* feature_current_alignment;
  static RvDbProfile* feature_current_profile;
  static RvDbProfile* feature_current_profileOther;
  static RvRsProfileStationData* feature_current_station_data;

  AcDbObjectId mAlignmentId;
  AcDbObjectId mProfileId;
  AcDbObjectId mProfileOtherId;
  CString mStationDataName;
  bool mShowAllData = false;
};
