#pragma once
// RvCrAdditionalStationSet: a named set of extra stations with the sampling settings of a station range,
// as the older corridor surface descriptions kept them. A plain value record filed by its owner.
#include "acadstrc.h"
#include "acarray.h"
#include "adesk.h"
#include "afxstr.h"

class AcDbDwgFiler;

class RvCrAdditionalStationSet {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;

  explicit RvCrAdditionalStationSet(double stationStart = 0.0, double stationEnd = 0.0);
  RvCrAdditionalStationSet(const RvCrAdditionalStationSet& other) = default;
  RvCrAdditionalStationSet& operator=(const RvCrAdditionalStationSet& other) = default;

  double stationStart() const { return mStationStart; }
  double stationEnd() const { return mStationEnd; }
  double curveStep() const { return mCurveStep; }
  double tangentStep() const { return mTangentStep; }
  double spiralStep() const { return mSpiralStep; }
  double verticalCurveStep() const { return mVerticalCurveStep; }
  // Plan geometry, profile geometry, PVI, horizontal target, vertical target points; interpolate.
  bool flag(int index) const { return index >= 0 && index < kFlagCount ? mFlags[index] : false; }
  CString name() const { return mName; }
  void setName(const CString& name) { mName = name; }
  const AcArray<double>& stations() const { return mStations; }
  const AcArray<CString>& stationDescriptions() const { return mDescriptions; }
  // A station with its description.
  void appendStation(double station, const CString& description);

  // eOk, or the filer's status when the version does not write.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // eOk after a whole read; eMakeMeProxy for a version above 2; else the filer's error, the record as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

  static constexpr int kFlagCount = 6;

private:
  double mStationStart;
  double mStationEnd;
  double mCurveStep = 25.0;
  double mTangentStep = 25.0;
  double mSpiralStep = 25.0;
  double mVerticalCurveStep = 25.0;
  bool mFlags[kFlagCount] = {true, true, false, false, false, true};
  CString mName;
  AcArray<double> mStations;
  AcArray<CString> mDescriptions;
};
