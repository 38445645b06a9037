#pragma once
// RvDbProfileEntityTangent: a straight grade line of a profile between two station-elevation points.
// Per segment the user locks one point (middle, start or end) and one quantity (stations, elevations,
// length or grade); the fixed-parameter setters keep them while another value changes.
#include "RvDbProfileEntity.h"
#include "gelnsg2d.h"

class AcDbLine;

class RvDbProfileEntityTangent : public RvDbProfileEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbProfileEntityTangent);
  static const Adesk::UInt32 kLastPrevVersionNumber;
  static const Adesk::UInt32 kCurrentVersionNumber;

  enum BlockType : Adesk::UInt8 { kBlockMiddle = 0, kBlockStart = 1, kBlockEnd = 2 };
  enum BlockGradeType : Adesk::UInt8 { kBlockStation = 0, kBlockElevation = 1, kBlockLength = 2, kBlockGrade = 3 };
  // Grip kinds.
  enum GripKind : Adesk::Int32 { kGripWhole = 1, kGripStart = 2, kGripEnd = 3 };

  RvDbProfileEntityTangent();
  explicit RvDbProfileEntityTangent(const AcGeLineSeg2d& segment);
  RvDbProfileEntityTangent(const AcGePoint2d& start, const AcGePoint2d& end);
  RvDbProfileEntityTangent(const RvDbProfileEntityTangent& other);
  ~RvDbProfileEntityTangent() override;
  RvDbProfileEntityTangent& operator=(const RvDbProfileEntityTangent& other);
  AcRxObject* clone() const override;

  // The segment protocol.
  ProfileEntityType profileEntityType() const override { return kTangent; }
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
  double startGrade() const override { return grade(); }
  int setStartGrade(double grade) override { return setGrade(grade); }
  double endGrade() const override { return grade(); }
  int setEndGrade(double grade) override { return setGrade(grade); }
  double minStation() const override;
  double minElevation() const override;
  double maxStation() const override;
  double maxElevation() const override;
  void flip() override;
  int isOn(const AcGePoint2d& point, int extend) const override;

  // Rise over run from start to end; 0 for a segment without extent on the station axis.
  double grade() const;
  // Turns the segment about its middle to the grade, keeping its length; it then runs to larger stations.
  int setGrade(double grade);
  AcGePoint2d center() const;
  AcGeLineSeg2d tangent() const;
  // The point of the segment at the station; eInvalidInput outside its stations.
  Acad::ErrorStatus pointByStation(double station, AcGePoint2d& point) const;
  // The area between the segment raised by `offset` and the station axis over the stations between
  // station1 and station2 (either order), clamped to the segment's own station range.
  double areaAt(double station1, double station2, double offset) const;
  Acad::ErrorStatus getAcadPoints(AcGePoint3d& start, AcGePoint3d& end, bool useFaults) const;
  Acad::ErrorStatus setAcadPoints(const AcGePoint3d& start, const AcGePoint3d& end);

  Adesk::UInt8 blockType() const;
  Acad::ErrorStatus setBlockType(Adesk::UInt8 type);
  Adesk::UInt8 blockGradeType() const;
  Acad::ErrorStatus setBlockGradeType(Adesk::UInt8 type);

  // Edits that keep the locked point and quantity; false when the locks forbid the change or it has no
  // finite answer, the segment then unchanged.
  bool setLengthProjectionByBlockType(double projection);
  bool setLengthWholeByBlockType(double length);
  bool setGradeByBlockType(double grade);
  bool setStartStationByBlockType(double station);
  bool setStartElevationByBlockType(double elevation);
  bool setEndStationByBlockType(double station);
  bool setEndElevationByBlockType(double elevation);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  // Host curve protocol, on the station-elevation line (parameter = distance from the start).
  Adesk::Boolean isClosed() const override { return false; }
  Adesk::Boolean isPeriodic() const override { return false; }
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

  static bool grip_worldDraw(AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entityId,
                             AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize);
  static void dim_gripDimensionFunc(AcDbGripData* grip, const AcDbObjectId& entityId, double dimScale,
                                    AcDbDimDataPtrArray& dimData);
  static AcGeVector3d dim_setDimValueFunc(AcDbDimData* dimData, AcDbEntity* entity, double newValue,
                                          const AcGeVector3d& offset);

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  void subList() const override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& copy) const override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                     const AcGeVector3d& curViewDir, int bitflags) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        int bitflags) override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                AcArray<Adesk::GsMarker>& markers) const override;
  AcDbEntity* subSubentPtr(const AcDbFullSubentPath& path) const override;
  void shiftBy(const AcGeVector2d& offset) override;

  double azimuth() const;
  Acad::ErrorStatus setAzimuth(double degrees);
  void setPointsByVector(const AcGeVector2d& vector);

private:
  // The host line of the station-elevation segment, and of its drawing image (null without a view).
  AcDbLine stationElevationLine() const;
  Acad::ErrorStatus drawingLine(AcDbLine& line) const;
  // The pieces of a host split or offset made into tangents of this segment's locks and view.
  Acad::ErrorStatus takeHostPieces(AcDbVoidPtrArray& curves) const;
  bool setPointCoordinate(bool atStart, bool station, double value);

  AcGePoint2d mStart;
  AcGePoint2d mEnd;
  Adesk::UInt8 mBlockType = kBlockMiddle;
  Adesk::UInt8 mBlockGradeType = kBlockStation;
};
