#pragma once
// RvDbProfileEntityCurveCircular: a circular vertical curve of a profile, one arc of a circle in the
// station-elevation plane kept as its start, end and centre points and its direction.
#include "RvDbProfileEntity.h"
#include "gearc2d.h"

class RvDbProfileEntityCurveCircular : public RvDbProfileEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbProfileEntityCurveCircular);
  static const Adesk::UInt32 kCurrentVersionNumber;

  // Which quantity a fixed-parameter edit keeps; indexes the six block flags.
  enum BlockType : int {
    kBlockLengthProj = 0, kBlockRadius = 1, kBlockStartPoint = 2, kBlockEndPoint = 3, kBlockStartGrade = 4,
    kBlockEndGrade = 5
  };
  static constexpr int kBlockCount = 6;
  static constexpr Adesk::Int32 kDefaultSegmentCount = 100;
  // The sample count a drawing uses is kept within these bounds whatever is stored.
  static constexpr Adesk::Int32 kMinSampledSegments = 1;
  static constexpr Adesk::Int32 kMaxSampledSegments = 10000;

  RvDbProfileEntityCurveCircular();
  explicit RvDbProfileEntityCurveCircular(const AcGeCircArc2d& arc);
  RvDbProfileEntityCurveCircular(const AcGePoint2d& center, double radius, double startAngle, double endAngle,
                                 int clockwise);
  RvDbProfileEntityCurveCircular(const RvDbProfileEntityCurveCircular& other);
  ~RvDbProfileEntityCurveCircular() override;
  RvDbProfileEntityCurveCircular& operator=(const RvDbProfileEntityCurveCircular& other);
  AcRxObject* clone() const override;

  // The segment protocol.
  ProfileEntityType profileEntityType() const override { return kCurveCircular; }
  double lengthProj() const override;
  double lengthFull() const override;
  AcGePoint2d startStationElevation() const override;
  int setStartStationElevation(const AcGePoint2d& point) override;
  int setStartStationElevation(double station, double elevation) override;
  int setStartStation(double station) override;
  int setStartElevation(double elevation) override;
  AcGePoint2d endStationElevation() const override;
  int setEndStationElevation(const AcGePoint2d& point) override;
  int setEndStationElevation(double station, double elevation) override;
  int setEndStation(double station) override;
  int setEndElevation(double elevation) override;
  double startGrade() const override;
  int setStartGrade(double grade) override;
  double endGrade() const override;
  int setEndGrade(double grade) override;
  double minStation() const override;
  double minElevation() const override;
  double maxStation() const override;
  double maxElevation() const override;
  void flip() override;
  int isOn(const AcGePoint2d& point, int extend) const override;

  AcGePoint2d centerStationElevation() const;
  // Moves the whole arc with its centre.
  void setCenterStationElevation(double station, double elevation);
  void setCenterStationElevation(const AcGePoint2d& center);
  double radius() const;
  bool isClockWise() const;
  // A new direction runs the same arc the other way (the ends change places).
  void setClockWise(bool clockwise);
  // The complementary arc of the circle: the direction changes, the points stay.
  void negative();
  int segmentCount() const;
  void setSegmentCount(int count);
  bool blockByType(int type) const;
  // Stores one block flag as it is (the filed and converted values); no invariant applied.
  void setBlockFlag(int type, bool fixed);

  double startAngle() const;
  double endAngle() const;
  double totalAngle() const;
  int isCrest() const;
  double horda() const;
  double domer() const;
  double tangent() const;
  double bisector() const;
  AcGeCircArc2d curve() const;
  AcGePoint2d middlePoint() const;
  // The summit (crest) or lowest point (sag) of the circle; 1 when it lies on the arc.
  int extremum(AcGePoint2d& point) const;
  void setExtremum(const AcGePoint2d& point);
  void setExtremum(double station, double elevation);
  int isCurveEnable();
  AcGeVector2d startTangent() const;
  AcGeVector2d endTangent() const;
  Acad::ErrorStatus pointByStation(double station, AcGePoint2d& point) const;
  Acad::ErrorStatus pointByGrade(double grade, AcGePoint2d& point) const;
  bool elevationByStation(double station, double& elevation) const;
  bool gradeByStation(double station, double& grade) const;
  // The area between the curve raised by `shift` and elevation zero over the stations between the two
  // values (either order), clamped to the curve's own station range.
  double areaAt(double station1, double station2, double shift) const;
  Acad::ErrorStatus getAcadPoints(AcGePoint3d& start, AcGePoint3d& end, AcGePoint3d& center) const;
  Acad::ErrorStatus setAcadPoints(const AcGePoint3d& start, const AcGePoint3d& end, const AcGePoint3d& center);
  bool rotateByGrade(double grade, int atStart, int keepStation, int keepPosition, int keepOtherGrade);

  // The arc through three points; points on one line leave the curve as it was (false).
  bool set(const AcGePoint2d& start, const AcGePoint2d& through, const AcGePoint2d& end);
  bool set(const AcGePoint3d& start, const AcGePoint3d& through, const AcGePoint3d& end);
  void set(const AcGePoint2d& start, const AcGePoint2d& center, const AcGePoint2d& end, bool clockwise);
  bool set(const AcGePoint2d& start, const AcGePoint2d& end, double grade, int atStart);
  void set(const AcGePoint2d& center, double radius, double startAngle, double endAngle, int clockwise);
  bool set(const AcGePoint2d& start, const AcGePoint2d& end, int flag, double radius);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Adesk::Boolean isClosed() const override;
  Adesk::Boolean isPeriodic() const override { return false; }

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  void shiftBy(const AcGeVector2d& offset) override;

private:
  double angleOf(const AcGePoint2d& point) const;
  // The half of the circle the curve lies on, as the editing operations intersect it.
  AcGeCircArc2d supportingHalfCircle() const;
  int refitEnd(bool atStart, const AcGePoint2d& point);
  // Signed area under the circle's branch through `branchPoint` between two stations.
  double signedAreaUnder(double a, double b, bool upper, double shift) const;

  AcGePoint2d mStart;
  AcGePoint2d mEnd;
  AcGePoint2d mCenter;
  bool mClockWise = false;
  Adesk::Int32 mSegmentCount = kDefaultSegmentCount;
  bool mBlock[kBlockCount] = {false, false, false, false, false, false};
};
