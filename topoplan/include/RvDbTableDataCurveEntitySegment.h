#pragma once
// RvDbTableDataCurveEntitySegment: the list of the segments of one curve, a row per straight segment
// ("Прямая") and per arc ("Кривая") within the list's range and of the kinds asked for. Each row answers
// the lengths and area of the whole curve and the values of the segment label of its kind; the style
// writes a row with the content of its kind.
#include <vector>

#include "RvDbTableData.h"
#include "gearc2d.h"
#include "gelnsg2d.h"

class AcDbCurve;

class RvDbTableDataCurveEntitySegment : public RvDbTableData {
public:
  ACRX_DECLARE_MEMBERS(RvDbTableDataCurveEntitySegment);
  static const ACHAR* className() { return u"RvDbTableDataCurveEntitySegment"; }
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  struct TableItem {
    int number = -1;
    CString typeText;
    int segmentKind = 4;
    AcGeLineSeg2d lineSegment;
    AcGeCircArc2d arcSegment;
    double startDistance = -1e20;
    double endDistance = -1e20;
    double startElevation = -1e20;
    double endElevation = -1e20;
  };

  RvDbTableDataCurveEntitySegment();
  RvDbTableDataCurveEntitySegment(const RvDbTableDataCurveEntitySegment& other) = default;
  RvDbTableDataCurveEntitySegment& operator=(const RvDbTableDataCurveEntitySegment& other);
  ~RvDbTableDataCurveEntitySegment() override = default;

  // The stored curve; null when it does not open as a curve.
  AcDbObjectId curveEntityId() const;
  void setCurveEntityId(const AcDbObjectId& id);
  bool useTangent() const { return mUseTangent; }
  void setUseTangent(const bool& v);
  bool useCurve() const { return mUseCurve; }
  void setUseCurve(const bool& v);

  // 122.
  RvSt::DocumentType documentType() const override;
  int approximateItemCount() const override;
  bool isDataUsingRange() const override { return true; }
  double rangeEndValue() const override;
  int itemCount() const override;
  void connectToTableStyle(RvDbTableStyle* style) const override;
  // False when the curve does not open or has no segments; else a row per listed segment, the curve kept
  // open until the finish.
  bool startCreateTable(RvDbTableStyle* style) const override;
  void finishCreateTable(RvDbTableStyle* style) const override;

  static void makeDefaultTableStyle(RvDbTableStyle* style);
  // Without a list (a style being edited) the values answer nothing.
  static void connectToTableStyleData(RvStFeatureData& featureData);
  // The callbacks bound to the list (null: they answer for no row).
  static void connectToTableStyleData(RvStFeatureData& featureData, const RvDbTableDataCurveEntitySegment* list);
  // The value of the row the list (null: none) is writing, and the curve it is writing of.
  static int layout_FeatureGetValue(const RvDbTableDataCurveEntitySegment* list, const CString& name,
                                    COleVariant& value, const RvStValue* format);
  static int layout_FeatureGetDataObjectInfo(const RvDbTableDataCurveEntitySegment* list, AcDbObjectId& id);
  // The row's kind for a straight or arc row (1); -1 and 0 for a row of another kind, which no content
  // variant serves, so its cells stay empty.
  static int layout_FeatureGetMultiTypeFeatureIndex(const RvDbTableDataCurveEntitySegment* list, int& index);
  const std::vector<TableItem>& tableItems() const { return feature_table_data; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
  // The rows the curve gives by the list's rules.
  void listSegments(const AcDbCurve* curve, std::vector<TableItem>& rows) const;

  // The rows of the table being written and its curve, open for read from the start to the finish.
  mutable std::vector<TableItem> feature_table_data;
  mutable AcDbCurve* feature_current_curve_entity = nullptr;

  AcDbObjectId mCurveId;
  bool mUseTangent = true;
  bool mUseCurve = true;
};
