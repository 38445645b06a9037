#pragma once
// RvDbTableDataProfileElevation: the table of a longitudinal profile station by station: existing and
// design elevations, the work elevation split into fill and cut, offset profiles, grades, the design
// curve radius and the plan's turn angle. Which stations become rows is set by switches stored here.
#include <cstdint>
#include <vector>

#include "RvDbTableData.h"
#include "RvDbTableDataProfileFrame.h"
#include "acarray.h"

class RvDbAlignment;

class RvDbTableDataProfileElevation : public RvDbTableData {
public:
  ACRX_DECLARE_MEMBERS(RvDbTableDataProfileElevation);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;

  // One row; every double starts as the missing-value marker.
  struct TableItem {
    int32_t rowNumber = -1;
    double station = RvPfTable::kNoValue;
    double distance = RvPfTable::kNoValue;
    double blackElevation = RvPfTable::kNoValue;
    double redElevation = RvPfTable::kNoValue;
    double workElevation = RvPfTable::kNoValue;
    double fill = RvPfTable::kNoValue;
    double cut = RvPfTable::kNoValue;
    double leftElevation = RvPfTable::kNoValue;
    double rightElevation = RvPfTable::kNoValue;
    double blackGrade = RvPfTable::kNoValue;
    double redGrade = RvPfTable::kNoValue;
    double redGradeIn = RvPfTable::kNoValue;
    double redGradeOut = RvPfTable::kNoValue;
    double redRadius = RvPfTable::kNoValue;
    double turnLeft = RvPfTable::kNoValue;
    double turnRight = RvPfTable::kNoValue;
  };

  RvDbTableDataProfileElevation();
  ~RvDbTableDataProfileElevation() override;

  AcDbObjectId alignmentId() const;
  AcDbObjectId profileBlackId() const;
  AcDbObjectId profileRedId() const;
  AcDbObjectId profileLeftId() const;
  AcDbObjectId profileRightId() const;
  void setAlignmentId(const AcDbObjectId& id);
  void setProfileBlackId(const AcDbObjectId& id);
  void setProfileRedId(const AcDbObjectId& id);
  void setProfileLeftId(const AcDbObjectId& id);
  void setProfileRightId(const AcDbObjectId& id);

  bool useMajorStation() const;
  bool useAdditionalStation() const;
  double additionalStationStep() const;
  bool useHorizontalGeometry() const;
  bool useBlackGeometry() const;
  bool useBlackExtremum() const;
  bool useBlackPVI() const;
  bool useRedGeometry() const;
  bool useRedExtremum() const;
  bool useRedPVI() const;
  bool useManualStation() const;
  const AcArray<double>& arrayManualStation() const;
  void setUseMajorStation(const bool& value);
  void setUseAdditionalStation(const bool& value);
  void setAdditionalStationStep(const double& value);
  void setUseHorizontalGeometry(const bool& value);
  void setUseBlackGeometry(const bool& value);
  void setUseBlackExtremum(const bool& value);
  void setUseBlackPVI(const bool& value);
  void setUseRedGeometry(const bool& value);
  void setUseRedExtremum(const bool& value);
  void setUseRedPVI(const bool& value);
  void setUseManualStation(const bool& value);
  void setArrayManualStation(const AcArray<double>& stations);

  RvSt::DocumentType documentType() const override;
  int approximateItemCount() const override;
  bool isDataUsingRange() const override { return true; }
  double rangeEndValue() const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  // The stations that become rows, ascending, for an alignment the caller opened.
  void makeStationList(RvDbAlignment* alignment, AcArray<double>& stations) const;

  static void makeDefaultTableStyle(RvDbTableStyle* style);
  static void connectToTableStyleData(RvStFeatureData& data);
  // The callbacks answer for the row the table (null: none) is writing.
  static void connectToTableStyleData(RvStFeatureData& data, const RvDbTableDataProfileElevation* table);
  static int layout_FeatureGetValue(const RvDbTableDataProfileElevation* table, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  // The rows of the table being built (class-wide, between start and finish of a build).
  static const std::vector<TableItem>& tableItems() { return feature_table_data; }

  int itemCount() const override;
  void connectToTableStyle(RvDbTableStyle* style) const override;
  bool startCreateTable(RvDbTableStyle* style) const override;
  void finishCreateTable(RvDbTableStyle* style) const override;

private:
  void setFlag(bool& field, bool value);
  void setId(AcDbObjectId& field, const AcDbObjectId& id);
  void appendProfileStations(const AcDbObjectId& id, bool geometry, bool extremum, bool pvis,
                             AcArray<double>& stations) const;

  static std::vector<TableItem> feature_table_data;
  static RvDbAlignment* feature_current_alignment;

  AcDbObjectId mAlignmentId;
  AcDbObjectId mProfileBlackId;
  AcDbObjectId mProfileRedId;
  AcDbObjectId mProfileLeftId;
  AcDbObjectId mProfileRightId;
  bool mUseMajorStation = true;
  bool mUseAdditionalStation = true;
  double mAdditionalStationStep = 20.0;
  bool mUseHorizontalGeometry = false;
  bool mUseBlackGeometry = true;
  bool mUseBlackExtremum = false;
  bool mUseBlackPVI = false;
  bool mUseRedGeometry = true;
  bool mUseRedExtremum = false;
  bool mUseRedPVI = false;
  bool mUseManualStation = false;
  AcArray<double> mArrayManualStation{0, 8};
};
