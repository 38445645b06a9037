#pragma once
// RvDbTableDataAlignmentEntity: the stakeout table of an alignment. One row per point that fixes the
// plan on the ground (start of every tangent, curve and spiral, optionally points inside curves and
// spirals at a step, and the end of the plan), with its station and coordinates; the parameters of the
// element that starts at a point stand on that point's row and the style shifts them between rows.
// The table covers the whole alignment and ignores the station range.
#include <cstdint>

#include "RvDbTableData.h"
#include "RvDbTableDataAlignmentFrame.h"

class RvDbSettingsAlignment;

class RvDbTableDataAlignmentEntity : public RvDbTableData {
public:
  ACRX_DECLARE_MEMBERS(RvDbTableDataAlignmentEntity);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = RvAgTable::kRecordVersion;
  static constexpr double kDefaultMinLength = 1.0;
  static constexpr double kDefaultPointStep = 10.0;
  // The sampling advances by whole metres: a smaller step is taken as this.
  static constexpr double kSmallestPointStep = 1.0;

  // One point row.
  struct TableItem {
    int32_t number = -1;
    CString pointType;
    double station = RvAgTable::kNoValue;
    double east = RvAgTable::kNoValue;
    double north = RvAgTable::kNoValue;
    CString elementType;
    double direction = RvAgTable::kNoValue;
    double length = RvAgTable::kNoValue;
    double angle = RvAgTable::kNoValue;
    double radius = RvAgTable::kNoValue;
    double tangent = RvAgTable::kNoValue;
    double curveLength = RvAgTable::kNoValue;
    double bisectrix = RvAgTable::kNoValue;
    double domer = RvAgTable::kNoValue;
  };

  RvDbTableDataAlignmentEntity();
  RvDbTableDataAlignmentEntity(const RvDbTableDataAlignmentEntity& other);
  RvDbTableDataAlignmentEntity& operator=(const RvDbTableDataAlignmentEntity& other);
  ~RvDbTableDataAlignmentEntity() override;

  AcDbObjectId alignmentId() const;
  void setAlignmentId(const AcDbObjectId& id);
  bool useEntityMinLength() const { return mUseEntityMinLength; }
  void setUseEntityMinLength(bool flag);
  double entityMinLength() const { return mEntityMinLength; }
  void setEntityMinLength(double length);
  bool usePointOnCurve() const { return mUsePointOnCurve; }
  void setUsePointOnCurve(bool flag);
  double pointOnCurveStep() const { return mPointOnCurveStep; }
  void setPointOnCurveStep(double step);

  RvSt::DocumentType documentType() const override;
  int approximateItemCount() const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  static void makeDefaultTableStyle(RvDbTableStyle* style);
  static void connectToTableStyleData(RvStFeatureData& data);
  // The callbacks answer for the row the table (null: none) is writing.
  static void connectToTableStyleData(RvStFeatureData& data, const RvDbTableDataAlignmentEntity* table);
  static int layout_FeatureGetValue(const RvDbTableDataAlignmentEntity* table, const CString& name, COleVariant& value,
                                    const RvStValue* format);

  // The rows of the table being built (class-wide, between start and finish of a build).
  static const AcArray<TableItem>& tableItems() { return feature_table_data; }

  int itemCount() const override;
  void connectToTableStyle(RvDbTableStyle* style) const override;
  bool startCreateTable(RvDbTableStyle* style) const override;
  void finishCreateTable(RvDbTableStyle* style) const override;

private:
  void copyEntityFields(const RvDbTableDataAlignmentEntity& other);
  // The rows of the alignment's plan; captions and values only with settings.
  void collectRows(const RvDbAlignment& alignment, const RvDbSettingsAlignment* settings,
                   AcArray<TableItem>& rows) const;

  static AcArray<TableItem> feature_table_data;
  static RvDbAlignment* feature_current_alignment;

  AcDbObjectId mAlignmentId;
  bool mUseEntityMinLength = true;
  double mEntityMinLength = kDefaultMinLength;
  bool mUsePointOnCurve = false;
  double mPointOnCurveStep = kDefaultPointStep;
};
