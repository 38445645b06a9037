#pragma once
// RvDbProfileEntityCurveAsymmetric: an asymmetric parabolic vertical curve of a profile, two parabolas
// of the station-elevation plane that meet at a shift point with a common grade. The entity keeps the
// start point, the three grades (start, shift, end) and the two projected lengths; both parabolas are
// derived from them whenever they are needed.
//
// First half:  y1(t) = y0 + g0·t + (gm − g0)·t²/(2·L1), t the station offset from the start.
// Second half: y2(u) = yS + gm·u + (g2 − gm)·u²/(2·L2), u the station offset from the shift point.
// The host curve parameter is the station offset from the start: 0 .. L1 + L2.
#include "RvDbProfileEntity.h"
#include "RvGeParabola.h"

class RvDbProfileEntityCurveParabolic;

class RvDbProfileEntityCurveAsymmetric : public RvDbProfileEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbProfileEntityCurveAsymmetric);
  static const Adesk::UInt32 kCurrentVersionNumber;

  static constexpr Adesk::Int32 kDefaultSegmentCount = 100;
  // The piece count the drawing and the polyline images use is kept within these bounds whatever is
  // stored, so that a damaged count neither empties the drawing nor exhausts memory.
  static constexpr Adesk::Int32 kMinSampledSegments = 1;
  static constexpr Adesk::Int32 kMaxSampledSegments = 10000;

  // Grip kinds, in the order of the record's kind field.
  enum GripKind : Adesk::Int32 {
    kGripSlideStart = 1,
    kGripSlideEnd = 2,
    kGripStart = 3,
    kGripEnd = 4,
    kGripFirstMiddle = 5,
    kGripSecondMiddle = 6,
    kGripShift = 7
  };

  // The stored values as given; the default curve starts at the origin with grades 0, 0.5 and 1 and
  // both lengths 1.
  explicit RvDbProfileEntityCurveAsymmetric(const AcGePoint2d& start = AcGePoint2d::kOrigin, double startGrade = 0,
                                            double shiftGrade = 0.5, double endGrade = 1, double lengthProj1 = 1,
                                            double lengthProj2 = 1);
  // The first half through the first three points by station, the second half from there to the
  // fourth with a continuous grade. Points with coinciding stations give the default curve.
  RvDbProfileEntityCurveAsymmetric(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3,
                                   const AcGePoint2d& p4);
  // The first half leaves the point of smallest station with the direction's slope and passes the
  // middle one; the second half runs on to the last. A fit that cannot be made gives the default curve.
  RvDbProfileEntityCurveAsymmetric(const AcGePoint2d& start, const AcGeVector2d& direction, const AcGePoint2d& p2,
                                   const AcGePoint2d& p3);
  // The end fit of the parabola to the end point; the default curve when the end does not lie beyond
  // the parabola's end.
  RvDbProfileEntityCurveAsymmetric(const RvGeParabola& first, const AcGePoint2d& end);
  // The second half of the given projected length ending with the given grade; the default curve for
  // a length that is not positive.
  RvDbProfileEntityCurveAsymmetric(const RvGeParabola& first, double lengthProj2, double endGrade);
  RvDbProfileEntityCurveAsymmetric(const RvDbProfileEntityCurveAsymmetric& other);
  ~RvDbProfileEntityCurveAsymmetric() override;
  // The grip records are not copied.
  RvDbProfileEntityCurveAsymmetric& operator=(const RvDbProfileEntityCurveAsymmetric& other);
  AcRxObject* clone() const override;

  // The segment protocol.
  ProfileEntityType profileEntityType() const override { return kCurveAsymmetric; }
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
  // An asymmetric curve is not turned round.
  void flip() override {}
  int isOn(const AcGePoint2d& point, int extend) const override;

  virtual double lengthProj1() const;
  virtual double lengthProj2() const;
  virtual AcGePoint2d shiftPoint() const;
  // The first half keeps its start and passes its old middle and the new shift point; the second half
  // is refit to the unchanged end. A point outside the curve's stations leaves the curve as it was.
  virtual int setShiftPoint(const AcGePoint2d& point);

  RvGeParabola parabola1() const;
  RvGeParabola parabola2() const;
  double shiftGrade() const;
  void set(const RvGeParabola& first, double lengthProj2, double endGrade);
  // The end fit: the first half becomes `first`, the second half runs from its end to `end` with a
  // continuous grade. 0 (nothing changed) when `end` does not lie beyond the first half's end.
  int set(const RvGeParabola& first, const AcGePoint2d& end);
  int segmentCount() const;
  void setSegmentCount(int count);
  // The area between the curve raised by `shift` and elevation zero over the stations between the two
  // values (either order), clamped to the curve; parts below zero count positive.
  double areaAt(double station1, double station2, double shift) const;
  // The half's points evenly spaced in station from its start to its end, in drawing coordinates of
  // the owner view; the output stays untouched when the view does not open.
  void getSampleAcadPointsFormParabola1ByProj(int count, AcArray<AcGePoint3d>& points) const;
  void getSampleAcadPointsFormParabola2ByProj(int count, AcArray<AcGePoint3d>& points) const;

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
  // The nearer half's offset; eInvalidInput when the point lies farther than the tolerance from both.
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
  Acad::ErrorStatus getOrthoProjectedCurve(const AcGePlane& plane, AcDbCurve*& projCurve) const override;
  Acad::ErrorStatus getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& projDir,
                                      AcDbCurve*& projCurve) const override;
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;
  Acad::ErrorStatus getArea(double& area) const override;
  // Sorts the caller's params; parabolic pieces, and an asymmetric piece where one spans the shift
  // point (the caller owns them).
  Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override;
  Acad::ErrorStatus getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const override;
  // Lengthens the first half backwards or the second half forwards along its own parabola.
  Acad::ErrorStatus extend(double newParam) override;
  Acad::ErrorStatus extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) override;

  // The sampled curve as a new polyline (the caller owns it); false without an owner view.
  bool model2d(AcArray<void*>& entities) const override;
  bool model3d(AcArray<void*>& entities) const override;

  // The glyph of the record's grip kind; false for a kind of no grip of this class.
  static bool grip_worldDraw(AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entityId,
                             AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize);

protected:
  void shiftBy(const AcGeVector2d& offset) override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  // The snaps of the half nearer the pick point.
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                     const AcGeVector3d& curViewDir, int bitflags) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        int bitflags) override;
  // Intersections of both halves with segments, lines and arcs, in the station-elevation plane.
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;

private:
  void setDefaults();
  // The end fit without write assertion; `check` refuses an end not beyond the first half.
  int fitEnd(const RvGeParabola& first, const AcGePoint2d& end, bool check);
  // The stored values when every one is a finite number.
  bool isFinite() const;
  // The half nearer the point by the distance to its closest point: true for the first.
  bool firstIsNearer(const AcGePoint2d& point) const;
  // Both halves' samples, count + 2 each, in drawing coordinates; false without a view.
  bool drawingSamples(AcGePoint3dArray& points) const;
  void drawArrow(AcGiWorldDraw* mode, const AcGeBoundBlock2d& frame, const RvDbProfileView* view) const;
  void sampleHalfInView(const RvGeParabola& half, int count, AcArray<AcGePoint3d>& points) const;
  Acad::ErrorStatus extendTo(bool atStart, const AcGePoint2d& target);
  // A parabolic piece of this curve with its owner view, properties and segment fields.
  RvDbProfileEntityCurveParabolic* parabolicPiece(const AcGePoint2d& start, double startGrade, double endGrade,
                                                  double lengthProj) const;

  double mStartGrade = 0;
  double mShiftGrade = 0.5;
  double mEndGrade = 1;
  double mLength1 = 1;
  double mLength2 = 1;
  AcGePoint2d mStart;
  Adesk::Int32 mSegmentCount = kDefaultSegmentCount;
};
