#pragma once
// RvRsSuperElevationCurve: the superelevation of one circular curve of an alignment's plan: the road's
// cross-section parameters, the design table by name, the runoff options and the computed critical
// stations in ascending station order. Normal grades are positive crown magnitudes and enter the
// critical stations negated. The curve belongs to the superelevation of its alignment.
#include <vector>

#include "RvRsObject.h"
#include "RvRsSuperElevationCriticalStation.h"
#include "acadstrc.h"
#include "afxstr.h"

class AcDbDwgFiler;
class RvAgTableSuperElevation;
class RvDbAlignment;
class RvRsPlanEntity;
class RvRsPlanEntityCurve;
class RvRsSuperElevation;

namespace RvAg {
// Kinds of road section; only the crowned road with one group of lanes a side is computed.
enum SuperElevationType : Adesk::Int32 { kSuperElevationTwoSideOneLane = 0 };
}  // namespace RvAg

class RvRsSuperElevationCurve : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kVersion = 2;
  using StationType = RvRsSuperElevationCriticalStation::StationType;
  enum RotationPoint : Adesk::Int32 { kRotationCentre = 0 };

  explicit RvRsSuperElevationCurve(AcDbObject* owner = nullptr);
  RvRsSuperElevationCurve(const RvRsSuperElevationCurve& other);
  // Copies every field, the serial number and the superelevation link included, and the stations,
  // re-linked to this curve; the record's own owner object stays.
  RvRsSuperElevationCurve& operator=(const RvRsSuperElevationCurve& other);
  ~RvRsSuperElevationCurve() override;

  void setOwnerDbObject(AcDbObject* owner) override;
  // The design parameters only (no name, numbers, stations or calculated flag).
  void setParams(const RvRsSuperElevationCurve* other);

  Adesk::Int32 serialNumber() const {
    assertReadEnabled();
    return mSerialNumber;
  }
  const CString& name() const {
    assertReadEnabled();
    return mName;
  }
  void setName(const CString& name) {
    assertWriteEnabled();
    mName = name;
  }
  int alignCurveNumber() const {
    assertReadEnabled();
    return mAlignCurveNumber;
  }
  void setAlignCurveNumber(int number) {
    assertWriteEnabled();
    mAlignCurveNumber = number;
  }
  const CString& tableSuperElevationName() const {
    assertReadEnabled();
    return mTableName;
  }
  void setTableSuperElevationName(const CString& name) { changeParam(mTableName, name); }
  RvAg::SuperElevationType alignType() const {
    assertReadEnabled();
    return mAlignType;
  }
  void setAlignType(RvAg::SuperElevationType type) { changeParam(mAlignType, type); }
  RotationPoint rotationPoint() const {
    assertReadEnabled();
    return mRotationPoint;
  }
  void setRotationPoint(RotationPoint point) { changeParam(mRotationPoint, point); }
  int useSmoothCurves() const {
    assertReadEnabled();
    return mUseSmoothCurves ? 1 : 0;
  }
  void setUseSmoothCurves(int on) { changeParam(mUseSmoothCurves, on != 0); }
  int useWidthChangingForOutsideLine() const {
    assertReadEnabled();
    return mWidenOutside ? 1 : 0;
  }
  void setUseWidthChangingForOutsideLine(int on) { changeParam(mWidenOutside, on != 0); }
  int useUserLengthOnStart() const {
    assertReadEnabled();
    return mUseUserLengthOnStart ? 1 : 0;
  }
  void setUseUserLengthOnStart(int on) { changeParam(mUseUserLengthOnStart, on != 0); }
  int useUserLengthOnEnd() const {
    assertReadEnabled();
    return mUseUserLengthOnEnd ? 1 : 0;
  }
  void setUseUserLengthOnEnd(int on) { changeParam(mUseUserLengthOnEnd, on != 0); }
  double startShift() const {
    assertReadEnabled();
    return mStartShift;
  }
  void setStartShift(double value) { changeParam(mStartShift, value); }
  double startUserLength() const {
    assertReadEnabled();
    return mStartUserLength;
  }
  void setStartUserLength(double value) { changeParam(mStartUserLength, value); }
  double endShift() const {
    assertReadEnabled();
    return mEndShift;
  }
  void setEndShift(double value) { changeParam(mEndShift, value); }
  double endUserLength() const {
    assertReadEnabled();
    return mEndUserLength;
  }
  void setEndUserLength(double value) { changeParam(mEndUserLength, value); }
  int laneLeftCount() const {
    assertReadEnabled();
    return mLaneLeftCount;
  }
  void setLaneLeftCount(int count) {
    assertWriteEnabled();
    mLaneLeftCount = count;
  }
  int laneRightCount() const {
    assertReadEnabled();
    return mLaneRightCount;
  }
  void setLaneRightCount(int count) {
    assertWriteEnabled();
    mLaneRightCount = count;
  }
  double laneLeftNormalWidth() const {
    assertReadEnabled();
    return mLaneLeftNormalWidth;
  }
  void setLaneLeftNormalWidth(double value) { changeParam(mLaneLeftNormalWidth, value); }
  double laneLeftNormalGrade() const {
    assertReadEnabled();
    return mLaneLeftNormalGrade;
  }
  void setLaneLeftNormalGrade(double value) { changeParam(mLaneLeftNormalGrade, value); }
  double laneRightNormalWidth() const {
    assertReadEnabled();
    return mLaneRightNormalWidth;
  }
  void setLaneRightNormalWidth(double value) { changeParam(mLaneRightNormalWidth, value); }
  double laneRightNormalGrade() const {
    assertReadEnabled();
    return mLaneRightNormalGrade;
  }
  void setLaneRightNormalGrade(double value) { changeParam(mLaneRightNormalGrade, value); }
  double shoulderLeftNormalWidth() const {
    assertReadEnabled();
    return mShoulderLeftNormalWidth;
  }
  void setShoulderLeftNormalWidth(double value) { changeParam(mShoulderLeftNormalWidth, value); }
  double shoulderLeftNormalGrade() const {
    assertReadEnabled();
    return mShoulderLeftNormalGrade;
  }
  void setShoulderLeftNormalGrade(double value) { changeParam(mShoulderLeftNormalGrade, value); }
  double shoulderRightNormalWidth() const {
    assertReadEnabled();
    return mShoulderRightNormalWidth;
  }
  void setShoulderRightNormalWidth(double value) { changeParam(mShoulderRightNormalWidth, value); }
  double shoulderRightNormalGrade() const {
    assertReadEnabled();
    return mShoulderRightNormalGrade;
  }
  void setShoulderRightNormalGrade(double value) { changeParam(mShoulderRightNormalGrade, value); }
  int isCalculated() const {
    assertReadEnabled();
    return mIsCalculated ? 1 : 0;
  }

  // The plan element of `alignCurveNumber` (any kind), and the same as a circular curve; null when none.
  RvRsPlanEntity* planElement() const;
  RvRsPlanEntityCurve* curve() const;
  RvDbAlignment* alignment() const;
  RvRsSuperElevation* superElevation() const { return mSuperElevation; }
  // 1 clockwise, -1 counter-clockwise, 0 without a plan curve.
  int direction() const;
  // Absolute stations of the first and the last critical station; 0 for an empty list.
  double stationStart() const;
  double stationEnd() const;
  RvRsSuperElevationCurve* prev() const;
  RvRsSuperElevationCurve* next() const;

  int count() const {
    assertReadEnabled();
    return static_cast<int>(mStations.size());
  }
  RvRsSuperElevationCriticalStation& at(int index) { return mStations[size_t(index)]; }
  const RvRsSuperElevationCriticalStation& at(int index) const { return mStations[size_t(index)]; }
  RvRsSuperElevationCriticalStation& first() { return mStations.front(); }
  RvRsSuperElevationCriticalStation& last() { return mStations.back(); }
  int findCriticalStationByStation(double station) const;
  int findCriticalStationByType(StationType type) const;

  // Ordered insertion; replaces the station of the same code (except 0, 10, 110) and overwrites a
  // station at exactly the same station. The index where it now stands.
  int append(const RvRsSuperElevationCriticalStation& station);
  void removeAt(double station);

  // The normal cross-section of the curve, at relative station 0 with code 0.
  RvRsSuperElevationCriticalStation createDefaultCriticalStation() const;
  // 1 and `out` filled with the section at the absolute station, without an owner object; 0 and `out`
  // unchanged outside the list.
  int createInterpolatedCriticalStation(double station, RvRsSuperElevationCriticalStation& out) const;
  // "Кривая n", n the place of the plan curve among the plan's curves.
  void createName();

  // Lays the runoff before the curve (`start`) and after it (`end`).
  void calculate(int start, int end);

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A newer version gives 301 and a damaged record its read error, both with the curve unchanged.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

protected:
  friend class RvRsSuperElevation;
  void setSerialNumber(Adesk::Int32 number) { mSerialNumber = number; }
  void setSuperElevation(RvRsSuperElevation* owner) { mSuperElevation = owner; }
  void removeStationsOnStart();
  void removeStationsOnEnd();

  void calculateTwoSideOneLaneRoad(int start, int end);
  void calcTwoSideOneLaneRoadStartNormal(RvRsPlanEntityCurve* curve, int index, const RvAgTableSuperElevation* table);
  void calcTwoSideOneLaneRoadEndNormal(RvRsPlanEntityCurve* curve, int index, const RvAgTableSuperElevation* table);
  void calcTwoSideOneLaneRoadStartShortLineSameDirected(RvRsPlanEntityCurve* curve, int index,
                                                        const RvAgTableSuperElevation* table);
  void calcTwoSideOneLaneRoadEndShortLineSameDirected(RvRsPlanEntityCurve* curve, int index,
                                                      const RvAgTableSuperElevation* table);
  void calcTwoSideOneLaneRoadStartShortLineOppositelyDirected(RvRsPlanEntityCurve* curve, int index,
                                                              const RvAgTableSuperElevation* table);
  void calcTwoSideOneLaneRoadEndShortLineOppositelyDirected(RvRsPlanEntityCurve* curve, int index,
                                                            const RvAgTableSuperElevation* table);
  void calcTwoSideOneLaneRoadStartWidth(RvRsPlanEntityCurve* curve, int index, const RvAgTableSuperElevation* table);
  void calcTwoSideOneLaneRoadEndWidth(RvRsPlanEntityCurve* curve, int index, const RvAgTableSuperElevation* table);
  static int isTangent(const RvRsPlanEntity* element, const RvAgTableSuperElevation* table);
  int isSameDirected(const RvRsPlanEntity* a, const RvRsPlanEntity* b) const;

private:
  template <class T, class V>
  void changeParam(T& field, V value) {
    assertWriteEnabled();
    field = value;
    mIsCalculated = false;
  }
  void relinkStations();
  // One layout's station: the normal section with the code, the absolute station and the four grades
  // (outer lane, outer shoulder, inner lane, inner shoulder), added at the end of the list.
  void layStation(StationType type, double station, double outerLane, double outerShoulder, double innerLane,
                  double innerShoulder);
  void runoffCaseStart(RvRsPlanEntityCurve* curve, int index, const RvAgTableSuperElevation* table);
  void runoffCaseEnd(RvRsPlanEntityCurve* curve, int index, const RvAgTableSuperElevation* table);

  Adesk::Int32 mSerialNumber = 0;
  int mAlignCurveNumber = -1;
  CString mName;
  CString mTableName;
  std::vector<RvRsSuperElevationCriticalStation> mStations;
  RvRsSuperElevation* mSuperElevation = nullptr;
  RotationPoint mRotationPoint = kRotationCentre;
  RvAg::SuperElevationType mAlignType = RvAg::kSuperElevationTwoSideOneLane;
  int mLaneLeftCount = 2;
  int mLaneRightCount = 2;
  double mLaneLeftNormalWidth = 5.0;
  double mLaneLeftNormalGrade = 0.02;
  double mLaneRightNormalWidth = 5.0;
  double mLaneRightNormalGrade = 0.02;
  double mShoulderLeftNormalWidth = 5.0;
  double mShoulderLeftNormalGrade = 0.04;
  double mShoulderRightNormalWidth = 5.0;
  double mShoulderRightNormalGrade = 0.04;
  bool mUseSmoothCurves = false;
  bool mIsCalculated = false;
  bool mWidenOutside = false;
  bool mUseUserLengthOnStart = false;
  double mStartShift = 0.0;
  double mStartUserLength = 10.0;
  bool mUseUserLengthOnEnd = false;
  double mEndShift = 0.0;
  double mEndUserLength = 10.0;
};
