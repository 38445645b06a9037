#pragma once
// RvRsSuperElevationCriticalStation: one control point of an alignment's superelevation: the cross-slope
// grades and the widths of the lanes and shoulders on both sides at one station. The station is kept as
// an offset from the start (codes below 100) or the end (codes of 100 and above) of the plan curve of
// its superelevation curve, so the point moves with the curve when the plan changes.
#include "RvRsObject.h"
#include "acadstrc.h"
#include "adesk.h"

class AcDbDwgFiler;
class RvRsPlanEntity;
class RvRsSuperElevationCurve;

class RvRsSuperElevationCriticalStation : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kVersion = 1;

  // The role of a control point; codes of 100 and above count from the end of the plan curve.
  enum StationType : Adesk::Int32 {
    kPlain = 0,
    kAlignmentStart = 1,
    kOuterShoulderStart = 2,
    kRunoffStart = 3,
    kLevelCrownStart = 4,
    kReverseCrownStart = 5,
    kInnerShoulderStart = 6,
    kFullStart = 7,
    kWideningInnerStart = 8,
    kWideningOuterStart = 9,
    kUserStart = 10,
    kFromEnd = 100,
    kFullEnd = 101,
    kInnerShoulderEnd = 102,
    kReverseCrownEnd = 103,
    kLevelCrownEnd = 104,
    kRunoffEnd = 105,
    kOuterShoulderEnd = 106,
    kAlignmentEnd = 107,
    kWideningInnerEnd = 108,
    kWideningOuterEnd = 109,
    kUserEnd = 110,
  };

  explicit RvRsSuperElevationCriticalStation(RvRsSuperElevationCurve* curve = nullptr, AcDbObject* owner = nullptr);
  RvRsSuperElevationCriticalStation(const RvRsSuperElevationCriticalStation& other) = default;
  RvRsSuperElevationCriticalStation& operator=(const RvRsSuperElevationCriticalStation& other) = default;
  ~RvRsSuperElevationCriticalStation() override = default;

  // The absolute station: the stored offset plus the start or end station of the plan curve; the stored
  // value itself when there is no plan curve.
  double station() const;
  void setStation(double station);
  // The stored offset, as filed.
  double storedStation() const {
    assertReadEnabled();
    return mStation;
  }

  StationType stationType() const {
    assertReadEnabled();
    return mStationType;
  }
  void setStationType(StationType type) {
    assertWriteEnabled();
    mStationType = type;
  }
  double smoothCurveLength() const {
    assertReadEnabled();
    return mSmoothCurveLength;
  }
  void setSmoothCurveLength(double value) {
    assertWriteEnabled();
    mSmoothCurveLength = value;
  }
  Adesk::Int32 direction() const {
    assertReadEnabled();
    return mDirection;
  }
  void setDirection(Adesk::Int32 value) {
    assertWriteEnabled();
    mDirection = value;
  }
  RvRsSuperElevationCurve* superElevationCurve() const { return mCurve; }

#define RVRS_CRITICAL_FIELD(getter, setter, member) \
  double getter() const {                           \
    assertReadEnabled();                            \
    return member;                                  \
  }                                                 \
  void setter(double value) {                       \
    assertWriteEnabled();                           \
    member = value;                                 \
  }
  RVRS_CRITICAL_FIELD(gradeLaneInsideLeft, setGradeLaneInsideLeft, mValues[0])
  RVRS_CRITICAL_FIELD(gradeLaneOutsideLeft, setGradeLaneOutsideLeft, mValues[1])
  RVRS_CRITICAL_FIELD(gradeLaneInsideRight, setGradeLaneInsideRight, mValues[2])
  RVRS_CRITICAL_FIELD(gradeLaneOutsideRight, setGradeLaneOutsideRight, mValues[3])
  RVRS_CRITICAL_FIELD(gradeShoulderInsideLeft, setGradeShoulderInsideLeft, mValues[4])
  RVRS_CRITICAL_FIELD(gradeShoulderOutsideLeft, setGradeShoulderOutsideLeft, mValues[5])
  RVRS_CRITICAL_FIELD(gradeShoulderInsideRight, setGradeShoulderInsideRight, mValues[6])
  RVRS_CRITICAL_FIELD(gradeShoulderOutsideRight, setGradeShoulderOutsideRight, mValues[7])
  RVRS_CRITICAL_FIELD(widthLaneInsideLeft, setWidthLaneInsideLeft, mValues[8])
  RVRS_CRITICAL_FIELD(widthLaneOutsideLeft, setWidthLaneOutsideLeft, mValues[9])
  RVRS_CRITICAL_FIELD(widthLaneInsideRight, setWidthLaneInsideRight, mValues[10])
  RVRS_CRITICAL_FIELD(widthLaneOutsideRight, setWidthLaneOutsideRight, mValues[11])
  RVRS_CRITICAL_FIELD(widthShoulderInsideLeft, setWidthShoulderInsideLeft, mValues[12])
  RVRS_CRITICAL_FIELD(widthShoulderOutsideLeft, setWidthShoulderOutsideLeft, mValues[13])
  RVRS_CRITICAL_FIELD(widthShoulderInsideRight, setWidthShoulderInsideRight, mValues[14])
  RVRS_CRITICAL_FIELD(widthShoulderOutsideRight, setWidthShoulderOutsideRight, mValues[15])
#undef RVRS_CRITICAL_FIELD

  // The eight grades then the eight widths, in field order.
  static constexpr int kValueCount = 16;
  double value(int index) const {
    assertReadEnabled();
    return mValues[index];
  }
  void setValue(int index, double value) {
    assertWriteEnabled();
    mValues[index] = value;
  }

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A newer version gives 301 and a damaged record its read error, both with the record unchanged.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

protected:
  friend class RvRsSuperElevationCurve;
  friend class RvRsSuperElevation;
  void setSuperElevationCurve(RvRsSuperElevationCurve* curve) { mCurve = curve; }

private:
  // The start or end station of the plan curve for the type, or false without a plan curve.
  bool baseStation(double& base) const;

  double mStation = 0.0;
  double mValues[kValueCount] = {};
  double mSmoothCurveLength = 0.0;
  StationType mStationType = kPlain;
  Adesk::Int32 mDirection = 0;
  RvRsSuperElevationCurve* mCurve = nullptr;
};
