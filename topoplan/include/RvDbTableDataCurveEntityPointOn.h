#pragma once
// RvDbTableDataCurveEntityPointOn: the list of points on one curve of the drawing. Stations are taken by
// up to five rules (the curve's vertices, a regular step, steps along its straight segments, points that
// follow its bends within a chord height, stations typed in), merged, limited to the list's range and
// thinned where they lie too close; each row answers the values of the point-on-curve label there.
#include <vector>

#include "RvDbTableData.h"
#include "gedblar.h"

class AcDbCurve;

class RvDbTableDataCurveEntityPointOn : public RvDbTableData {
public:
  ACRX_DECLARE_MEMBERS(RvDbTableDataCurveEntityPointOn);
  static const ACHAR* className() { return u"RvDbTableDataCurveEntityPointOn"; }
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  struct TableItem {
    int number = -1;
    double param = -1e20;
  };

  RvDbTableDataCurveEntityPointOn();
  RvDbTableDataCurveEntityPointOn(const RvDbTableDataCurveEntityPointOn& other) = default;
  RvDbTableDataCurveEntityPointOn& operator=(const RvDbTableDataCurveEntityPointOn& other);
  ~RvDbTableDataCurveEntityPointOn() override = default;

  // The stored curve; null when it does not open as a curve.
  AcDbObjectId curveEntityId() const;
  void setCurveEntityId(const AcDbObjectId& id);
  bool useVertexStation() const { return mUseVertexStation; }
  void setUseVertexStation(const bool& v);
  bool useAdditionalStation() const { return mUseAdditionalStation; }
  void setUseAdditionalStation(const bool& v);
  double additionalStationStep() const { return mAdditionalStationStep; }
  void setAdditionalStationStep(const double& v);
  bool additionalStationFromRange() const { return mAdditionalStationFromRange; }
  void setAdditionalStationFromRange(const bool& v);
  bool useTangentStation() const { return mUseTangentStation; }
  void setUseTangentStation(const bool& v);
  double tangentPointStep() const { return mTangentPointStep; }
  void setTangentPointStep(const double& v);
  bool useCurveStation() const { return mUseCurveStation; }
  void setUseCurveStation(const bool& v);
  double curveChordHeight() const { return mCurveChordHeight; }
  void setCurveChordHeight(const double& v);
  bool useManualStation() const { return mUseManualStation; }
  void setUseManualStation(const bool& v);
  AcGeDoubleArray arrayManualStation() const { return mManualStations; }
  void setArrayManualStation(const AcGeDoubleArray& stations);
  bool useMinDistance() const { return mUseMinDistance; }
  void setUseMinDistance(const bool& v);
  double minDistanceBetweenPoint() const { return mMinDistance; }
  void setMinDistanceBetweenPoint(const double& v);

  // The parameters of the rows; unchanged when the curve does not open.
  void getParamArray(AcGeDoubleArray& params) const;

  // 123.
  RvSt::DocumentType documentType() const override;
  int approximateItemCount() const override;
  bool isDataUsingRange() const override { return true; }
  // The stored end, or with an automatic end the curve's plan length (-1e20 without a curve).
  double rangeEndValue() const override;
  int itemCount() const override;
  void connectToTableStyle(RvDbTableStyle* style) const override;
  // False when the curve does not open; else a row per parameter, the curve kept open until the finish.
  bool startCreateTable(RvDbTableStyle* style) const override;
  void finishCreateTable(RvDbTableStyle* style) const override;

  static void makeDefaultTableStyle(RvDbTableStyle* style);
  // Without a list (a style being edited) the values answer nothing.
  static void connectToTableStyleData(RvStFeatureData& featureData);
  // The callbacks bound to the list (null: they answer for no row).
  static void connectToTableStyleData(RvStFeatureData& featureData, const RvDbTableDataCurveEntityPointOn* list);
  // The value of the row the list (null: none) is writing, and the curve it is writing of.
  static int layout_FeatureGetValue(const RvDbTableDataCurveEntityPointOn* list, const CString& name,
                                    COleVariant& value, const RvStValue* format);
  static int layout_FeatureGetDataObjectInfo(const RvDbTableDataCurveEntityPointOn* list, AcDbObjectId& id);
  const std::vector<TableItem>& tableItems() const { return feature_table_data; }

  // Steps and distances that are no measures are refused with eInvalidInput.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  void makeParamList(const AcDbCurve* curve, AcGeDoubleArray& params) const;

private:
  // The rows of the table being written and its curve, open for read from the start to the finish.
  mutable std::vector<TableItem> feature_table_data;
  mutable AcDbCurve* feature_current_curve_entity = nullptr;

  AcDbObjectId mCurveId;
  bool mUseVertexStation = true;
  bool mUseAdditionalStation = true;
  double mAdditionalStationStep = 20.0;
  bool mAdditionalStationFromRange = false;
  bool mUseTangentStation = false;
  double mTangentPointStep = 20.0;
  bool mUseCurveStation = false;
  double mCurveChordHeight = 0.5;
  bool mUseManualStation = false;
  AcGeDoubleArray mManualStations;
  bool mUseMinDistance = true;
  double mMinDistance = 0.05;
};
