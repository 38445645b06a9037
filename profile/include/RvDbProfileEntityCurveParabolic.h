#pragma once
// RvDbProfileEntityCurveParabolic: a symmetric parabolic vertical curve of a profile, one parabola of
// the station-elevation plane kept as its start point, its two grades and its projected length. The
// constructors that take points order them so that the curve runs towards larger stations.
#include <functional>

#include "RvDbProfileEntity.h"
#include "RvGeParabola.h"

namespace rvpfparabolicedit {
struct Values;
}

class RvDbProfileEntityCurveParabolic : public RvDbProfileEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbProfileEntityCurveParabolic);
  static const Adesk::UInt32 kCurrentVersionNumber;

  // Which quantity a fixed-parameter edit keeps; indexes the six block flags.
  enum BlockType : int {
    kBlockLengthProj = 0,
    kBlockRadius = 1,
    kBlockStartPoint = 2,
    kBlockEndPoint = 3,
    kBlockStartGrade = 4,
    kBlockEndGrade = 5
  };
  static constexpr int kBlockCount = 6;
  // Grip kinds, numbered as the grip records keep them.
  enum GripKind : Adesk::Int32 {
    kGripStartAlong = 1,
    kGripEndAlong = 2,
    kGripMove = 3,
    kGripStartPoint = 4,
    kGripEndPoint = 5,
    kGripMiddlePoint = 6,
    kGripStartGrade = 7,
    kGripEndGrade = 8,
    kGripMoveOther = 9
  };
  static constexpr Adesk::Int32 kDefaultSegmentCount = 100;
  // The piece count the drawing and the polyline images use is kept within these bounds whatever is
  // stored, so that a damaged count neither empties the drawing nor exhausts memory.
  static constexpr Adesk::Int32 kMinSampledSegments = 1;
  static constexpr Adesk::Int32 kMaxSampledSegments = 10000;

  // The default parabola: start at the origin, grades 0 and 1, projected length 1.
  RvDbProfileEntityCurveParabolic();
  RvDbProfileEntityCurveParabolic(const AcGePoint2d& start, double startGrade, double endGrade, double lengthProj);
  // The parabola through three points (either order along the stations); the default parabola when the
  // middle point does not lie strictly between the others in station.
  RvDbProfileEntityCurveParabolic(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3);
  // The parabola through p and q with the direction's slope at p; the default parabola when the
  // direction is vertical or both points share a station.
  RvDbProfileEntityCurveParabolic(const AcGePoint2d& p, const AcGeVector2d& direction, const AcGePoint2d& q);
  explicit RvDbProfileEntityCurveParabolic(const RvGeParabola& parabola);
  RvDbProfileEntityCurveParabolic(const RvDbProfileEntityCurveParabolic& other);
  ~RvDbProfileEntityCurveParabolic() override;
  // The grip records are not copied.
  RvDbProfileEntityCurveParabolic& operator=(const RvDbProfileEntityCurveParabolic& other);
  AcRxObject* clone() const override;

  // The segment protocol.
  ProfileEntityType profileEntityType() const override { return kCurveParabolic; }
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
  // The curve always runs towards larger stations: nothing to flip.
  void flip() override {}
  int isOn(const AcGePoint2d& point, int extend) const override;

  RvGeParabola parabola() const;
  void set(const AcGePoint2d& start, double startGrade, double endGrade, double lengthProj);
  void set(const RvGeParabola& parabola);
  int isCrest() const;
  AcGePoint2d middlePoint() const;
  AcGePoint2d centerStationElevation() const;
  int segmentCount() const;
  void setSegmentCount(int count);
  bool blockByType(int type) const;
  // Stores one block flag as it is (the filed value); no invariant applied.
  void setBlockFlag(int type, bool fixed);
  // Stores the flag (nothing for a type outside the six), then adds what the flags imply: both end
  // points fixed fix the projected length, and with the radius fixed too, both grades.
  void setBlockByType(int type, bool value);
  // Whether the current flags leave the quantity editable.
  bool enableLengthProj() const;
  bool enableRadius() const;
  bool enableStartGrade() const;
  bool enableEndGrade() const;
  bool enableStartPoint() const;
  bool enableEndPoint() const;
  // One quantity set by whichever edit the block flags allow; false refuses and changes nothing.
  bool setRadiusByBlockType(double radius);
  bool setLengthProjectionByBlockType(double lengthProj);
  bool setStartGradeByBlockType(double grade);
  bool setEndGradeByBlockType(double grade);
  bool setStartPointByBlockType(double station, double elevation);
  bool setEndPointByBlockType(double station, double elevation);
  bool setStartStationByBlockType(double station);
  bool setStartElevationByBlockType(double elevation);
  bool setEndStationByBlockType(double station);
  bool setEndElevationByBlockType(double elevation);

  // Grips and their dynamic dimensions.
  static bool grip_worldDraw(AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entityId,
                             AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize);
  static void dim_gripDimensionFunc(AcDbGripData* grip, const AcDbObjectId& entityId, double dimScale,
                                    AcDbDimDataPtrArray& dimData);
  static AcGeVector3d dim_setDimValueFunc(AcDbDimData* dimData, AcDbEntity* entity, double newValue,
                                          const AcGeVector3d& offset);
  static int compareDbl(const void* a, const void* b);

  // The point of the (extended) parabola at the station; eInvalidInput when it lies beyond the curve.
  Acad::ErrorStatus pointByStation(double station, AcGePoint2d& point) const;
  // The area between the curve raised by `shift` and elevation zero over the stations between the two
  // values (either order), clamped to the curve; parts below zero count positive.
  double areaAt(double station1, double station2, double shift) const;
  // Points evenly spaced in station from start to end, in drawing coordinates of the owner view; the
  // output stays untouched when the view does not open.
  void getSampleAcadPointsByProj(int count, AcArray<AcGePoint3d>& points) const;
  void getSampleAcadPointsByProj(double from, double to, double step, AcArray<AcGePoint3d>& points,
                                 AcArray<double>& params) const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Host curve protocol in drawing coordinates of the owner view; the parameter is the station offset
  // from the start. Without an owner view, drawing points fall back to the origin.
  Adesk::Boolean isClosed() const override { return false; }
  Adesk::Boolean isPeriodic() const override { return false; }
  Adesk::Boolean isPlanar() const override { return true; }
  Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& type) const override;
  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
  // eInvalidInput when the given point lies farther than the tolerance from the curve.
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
  Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& dist) const override;
  Acad::ErrorStatus getPointAtDist(double dist, AcGePoint3d& point) const override;
  Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& firstDeriv) const override;
  Acad::ErrorStatus getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const override;
  Acad::ErrorStatus getSecondDeriv(double param, AcGeVector3d& secDeriv) const override;
  Acad::ErrorStatus getSecondDeriv(const AcGePoint3d& point, AcGeVector3d& secDeriv) const override;
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                      Adesk::Boolean extend = false) const override;
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, const AcGeVector3d& direction,
                                      AcGePoint3d& pointOnCurve, Adesk::Boolean extend = false) const override;
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;
  Acad::ErrorStatus getArea(double& area) const override;
  // Sorts the caller's params; one new entity per piece between them (the caller owns them).
  Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override;
  Acad::ErrorStatus getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const override;
  // Lengthens the curve along its own parabola; a target within the curve is refused.
  Acad::ErrorStatus extend(double newParam) override;
  Acad::ErrorStatus extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) override;

  // The sampled curve as a new polyline (the caller owns it); false without an owner view.
  bool model2d(AcArray<void*>& entities) const override;
  bool model3d(AcArray<void*>& entities) const override;

protected:
  void shiftBy(const AcGeVector2d& offset) override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                     const AcGeVector3d& curViewDir, int bitflags) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        int bitflags) override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  // Appends the snap points of the mode (end, middle, centre, perpendicular, tangent, nearest).
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  // Intersections with segments, lines and arcs, computed in the station-elevation plane of the view.
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;

private:
  // Runs the edit on the curve's values and stores them when it succeeds with a usable curve.
  bool applyEdit(const std::function<bool(rvpfparabolicedit::Values&)>& edit);
  // The same on the curve mirrored about the vertical through its end point, mirrored back after.
  bool applyMirroredEdit(const std::function<bool(rvpfparabolicedit::Values&)>& edit);
  double elevationAt(double t) const;
  double gradeAt(double t) const;
  bool paramInRange(double t) const;
  AcGePoint2d pointAtOffset(double t) const;
  // The drawing points of the segment count + 2 samples evenly spaced in station; false without a view.
  bool drawingSamples(AcGePoint3dArray& points) const;
  // The station-elevation points the sampler gives, converted by the owner view; the output stays
  // untouched (and the sampler is not called) when the view does not open.
  void sampleInView(const std::function<void(AcArray<AcGePoint2d>&)>& sample, AcArray<AcGePoint3d>& points) const;

  RvGeParabola mParabola;
  Adesk::Int32 mSegmentCount = kDefaultSegmentCount;
  bool mBlock[kBlockCount] = {false, false, false, false, false, false};
};
