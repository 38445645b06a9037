#pragma once
// RvRsCorridorIntervalSampleData: where a station interval of the corridor needs cross-sections between
// its sample lines: steps along the plan elements and the vertical curves, which geometry stations to
// take, and the user's additional stations (ascending, no two equal) with their descriptions. Held by
// value inside its interval, which re-points it at itself whenever the interval is built, copied or moved.
#include "RvRsObject.h"
#include "acadstrc.h"
#include "acarray.h"
#include "afxstr.h"

class AcDbDwgFiler;
class RvRsCorridorInterval;

class RvRsCorridorIntervalSampleData : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  static constexpr double kDefaultStep = 25.0;

  explicit RvRsCorridorIntervalSampleData(RvRsCorridorInterval* parent = nullptr, AcDbObject* owner = nullptr);
  // Copies the steps, the flags and both lists; the parent interval is not copied.
  RvRsCorridorIntervalSampleData(const RvRsCorridorIntervalSampleData& other);
  RvRsCorridorIntervalSampleData& operator=(const RvRsCorridorIntervalSampleData& other);
  ~RvRsCorridorIntervalSampleData() override;

  // Spacing of stations along circular curves, tangents and spirals of the plan and along vertical
  // curves of the design profile; 0 or less adds no stepped stations.
  double curveStep() const;
  void setCurveStep(double step);
  double tangentStep() const;
  void setTangentStep(double step);
  double spiralStep() const;
  void setSpiralStep(double step);
  double vericalCurveStep() const;
  void setVerticalCurveStep(double step);

  bool usePlanGeomPoints() const;
  void setUsePlanGeomPoints(bool use);
  bool useProfileGeomPoints() const;
  void setUseProfileGeomPoints(bool use);
  bool usePVIPoints() const;
  void setUsePVIPoints(bool use);
  bool useHorisontalTargetGeomPoints() const;
  void setUseHorisontalTargetGeomPoints(bool use);
  bool useVerticalTargetGeomPoints() const;
  void setUseVerticalTargetGeomPoints(bool use);
  // Stations inside the interval count as interpolated for the surface and slope descriptions.
  bool interpolate() const;
  void setInterpolate(bool interpolate);

  // ---- additional stations ----
  int additionalStaionCount() const;
  // The index the station takes, or -1 (lists unchanged) for a station outside the parent interval
  // (its ends allowed) or one already present.
  int addAdditionalStaion(double station, const CString& description);
  // -1e20 for an index outside the list.
  double additionalStation(int index) const;
  // An empty text for an index outside the list.
  CString additionalStationDesctription(int index) const;
  // The description of the station exactly equal to it, or an empty text.
  CString additionalStationDesctription(double station) const;
  // Ignores an index outside the list.
  void setAdditionalStationSedDescription(int index, const CString& description);
  // Ignores an index outside the list.
  void removeAdditionalStationAt(int index);
  // Removes the station exactly equal to it, with its description.
  void removeAdditionalStationAt(double station);
  // Keeps only the stations strictly inside the parent interval.
  void removeOutsideAdditionalStations();
  void clearAdditionalStations();

  RvRsCorridorInterval* parentInterval() const { return mParent; }
  void setParentInterval(RvRsCorridorInterval* interval) { mParent = interval; }

  // The filer's status.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A newer version is refused (301) before any field; on any failure the record is left as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  double mCurveStep = kDefaultStep;
  double mTangentStep = kDefaultStep;
  double mSpiralStep = kDefaultStep;
  double mVerticalCurveStep = kDefaultStep;
  bool mUsePlanGeomPoints = true;
  bool mUseProfileGeomPoints = true;
  bool mUsePVIPoints = false;
  bool mUseHorizontalTargetGeomPoints = false;
  bool mUseVerticalTargetGeomPoints = false;
  bool mInterpolate = true;
  AcArray<double> mStations;
  AcArray<CString> mDescriptions;
  RvRsCorridorInterval* mParent = nullptr;
};
