#pragma once
// RvDbProfileEntityCurveCircular: a circular vertical curve of a profile, one arc of a circle in the
// station-elevation plane kept as its start, end and centre points and its direction.
#include "RvDbProfileEntity.h"
#include "gearc2d.h"

class AcDbArc;
class AcDbPolyline;

class RvDbProfileEntityCurveCircular : public RvDbProfileEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbProfileEntityCurveCircular);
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
    kGripRadius = 0,
    kGripStartAlongArc = 1,
    kGripEndAlongArc = 2,
    kGripMoveArc = 3,
    kGripStartPoint = 4,
    kGripEndPoint = 5,
    kGripCurvature = 6,
    kGripStartGrade = 7,
    kGripEndGrade = 8,
    kGripExtremum = 9
  };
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
  // Stores the flag, then adds what the flags imply: both end points fixed fix the projected length,
  // and with the radius fixed too, both grades. Implied flags are never cleared.
  void setBlockByType(int type, bool fixed);
  // Whether the current flags leave the quantity editable (1) or fix it (0).
  int enableStartStation() const;
  int enableEndStation() const;
  int enableStartElevation() const;
  int enableEndElevation() const;
  int enableStartGrade() const;
  int enableEndGrade() const;
  int enableLengthProj() const;
  int enableRadius() const;

  // Edits that keep named quantities; false refuses and leaves the curve as it was.
  bool setCurveByFixPrjGrade(double lengthProj, double grade, int atStart, int keepOtherEnd);
  bool setProjectionLengthByGradeFixRadius(double lengthProj, int slideEnd, int keepSlidingEnd);
  bool setProjectionLengthByFixRadius(double lengthProj, int keepStart, int keepEnd);
  bool setRadiusByGradeFixLength(double radius, int keepStartGrade, int keepOtherEnd);
  bool setRadiusFixProj(double radius);
  bool setElevationByFixGrade(double elevation, int atStart, int keepMovedEnd);
  // The arc's radius about its centre with the end angles kept; 1 once changed, 0 when refused.
  int setRadius(double radius);
  // One quantity set by whichever edit the block flags allow.
  bool setRadiusByBlockType(double radius);
  bool setLengthProjectionByBlockType(double lengthProj);
  bool setStartGradeByBlockType(double grade);
  bool setStartStationByBlockType(double station);
  bool setEndStationByBlockType(double station);
  bool setStartElevationByBlockType(double elevation);
  bool setEndElevationByBlockType(double elevation);
  bool setEndGradeByBlockType(double grade);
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

  // The host arc of the curve in the station-elevation plane; it always runs counter-clockwise, so a
  // clockwise curve runs it backwards (parameter p is the arc's S + E - p, distance d its L - d).
  int getDbArc(AcDbArc& arc) const;
  // The sampled curve in the drawing, added to an empty polyline; 0 when the owner view does not open.
  int getDbPolyline(AcDbPolyline& polyline) const;

  // The host curve protocol, answered through the host arc and converted through the owner view.
  Adesk::Boolean isPlanar() const override;
  Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& type) const override;
  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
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
  Acad::ErrorStatus getOffsetCurvesGivenPlaneNormal(const AcGeVector3d& normal, double offsetDist,
                                                    AcDbVoidPtrArray& offsetCurves) const override;
  Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override;
  Acad::ErrorStatus getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const override;
  Acad::ErrorStatus extend(double newParam) override;
  Acad::ErrorStatus extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) override;
  Acad::ErrorStatus getArea(double& area) const override;

  bool model2d(AcArray<void*>& entities) const override;
  bool model3d(AcArray<void*>& entities) const override;

  // Grips and their dynamic dimensions.
  static bool grip_worldDraw(AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entityId,
                             AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize);
  static void dim_gripDimensionFunc(AcDbGripData* grip, const AcDbObjectId& entityId, double dimScale,
                                    AcDbDimDataPtrArray& dimData);
  static AcGeVector3d dim_setDimValueFunc(AcDbDimData* dimData, AcDbEntity* entity, double newValue,
                                          const AcGeVector3d& offset);

protected:
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                     const AcGeVector3d& curViewDir, int bitflags) const override;
  // Drags the grips; a drag that would take the arc out of its half circle leaves it as it was.
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        int bitflags) override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  void shiftBy(const AcGeVector2d& offset) override;
  void subList() const override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& copy) const override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker = 0,
                                     Adesk::GsMarker otherGsMarker = 0) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker = 0,
                                     Adesk::GsMarker otherGsMarker = 0) const override;

private:
  double angleOf(const AcGePoint2d& point) const;
  // One dragged grip applied to the working points (start, middle, end) of a drag.
  void dragGrip(const RvPfGripRecord& record, const AcGeVector3d& offset, const AcGeVector2d& drag, AcGePoint2d& p,
                AcGePoint2d& mid, AcGePoint2d& q);
  // The text and points of the single dragged grip's dimension after a drag.
  void updateDragDimension(const RvPfGripRecord& record, const AcGeVector3d& offset, const AcGeVector2d& drag,
                           const AcGePoint2d& start0, const AcGePoint2d& end0, double length0) const;
  // A typed value applied by the grip's kind.
  void applyTypedValue(Adesk::Int32 kind, double value, const AcGeVector2d& drag);
  // The half of the circle the curve lies on, as the editing operations intersect it.
  AcGeCircArc2d supportingHalfCircle() const;
  int refitEnd(bool atStart, const AcGePoint2d& point);
  // Signed area under the circle's branch through `branchPoint` between two stations.
  double signedAreaUnder(double a, double b, bool upper, double shift) const;
  struct Shape {
    AcGePoint2d start, end, center;
    bool clockwise = false;
  };
  Shape shape() const { return {mStart, mEnd, mCenter, mClockWise}; }
  void restore(const Shape& shape);
  // Keeps the edit when the arc stays within one half of its circle; else restores and refuses.
  bool keepIfValid(const Shape& before);
  // The first meeting of the supporting half circle with the vertical line at the station.
  bool halfCircleAtStation(double station, AcGePoint2d& point) const;
  // Where the lines along the end tangents meet; false when they are parallel.
  bool tangentsCross(AcGePoint2d& point) const;
  // Scales both ends about the centre to the radius (its sign is ignored).
  void scaleAboutCenter(double radius);
  bool setRadiusOnBothPoints(double radius);
  bool setGradeOnBothPoints(double grade, int atStart);
  // The arc through the point, the middle point and the other end; an arc leaving its half circle is
  // replaced by the one through the old point and refused.
  bool refitThrough(bool atStart, const AcGePoint2d& point);
  // Which of the two points on the moved end's elevation keeps the curve's run.
  bool takesFarPoint(bool atStart, double a0, double a1) const;
  bool setLengthBySimilarArc(double factor, const AcGePoint2d& about);
  // The host arc's parameter for one of this curve's (and back: the mirror is its own inverse).
  double hostParam(double param) const;
  // Replaces the host arcs among the pieces by circular curves with this curve's direction, count,
  // view and flags, and appends them to the result; the host's failure as it is, 150 for no pieces.
  Acad::ErrorStatus takeHostArcs(Acad::ErrorStatus hostStatus, AcDbVoidPtrArray& pieces,
                                 AcDbVoidPtrArray& result) const;
  // Rebuilds the curve from an extended host arc; count and flags stay.
  void takeExtendedArc(const AcDbArc& arc);

  AcGePoint2d mStart;
  AcGePoint2d mEnd;
  AcGePoint2d mCenter;
  bool mClockWise = false;
  Adesk::Int32 mSegmentCount = kDefaultSegmentCount;
  bool mBlock[kBlockCount] = {false, false, false, false, false, false};
};
