#pragma once
// RvDb3dPolyline: a 3D polyline with bulges. It keeps a plan lightweight polyline (positions and
// bulges) and one elevation per vertex; along a segment the elevation changes linearly with the plan
// distance. Parameter i is vertex i (within an arc segment proportional to its angle, as for the plan
// polyline); distances are 3D lengths. Its area is the plan area.
#include <vector>

#include "RvDbCurve.h"
#include "dbgrip.h"
#include "dbpl.h"

class AcDb2dPolyline;
class AcDb3dPolyline;

class RvDb3dPolyline : public RvDbCurve {
public:
  ACRX_DECLARE_MEMBERS(RvDb3dPolyline);

  // The application data of each grip the grip-data form hands out (the polyline owns it until the host
  // reports that the grips are to be deleted). Kinds 0 to 3 are the polyline's own (3 is not used yet);
  // derived polylines give their own grips kinds from 4 up and leave the other members as made.
  struct GripAppData {
    enum Kind : Adesk::Int32 { kVertex = 0, kArcMiddle = 1, kLineMiddle = 2 };
    Adesk::Int32 kind = kVertex;
    Adesk::Int32 index = 0;  // the vertex, or the segment of a middle grip
    AcGeVector3d direction;  // plan direction of a straight segment (its middle grip's glyph)
  };

  // The two approximation values: the chord step of sampled lines and the angle step (radians) of
  // sampled arcs; 0 takes the default. Callers pass 1.0 and 0.0.
  RvDb3dPolyline(double approximate = 1.0, double approximateArc = 0.0);
  RvDb3dPolyline(const RvDb3dPolyline& other);
  ~RvDb3dPolyline() override;

  int numVerts() const;
  Acad::ErrorStatus getPointAt(int index, AcGePoint3d& point) const;
  Acad::ErrorStatus setPointAt(int index, const AcGePoint3d& point);
  // Inserts a vertex before index (index = numVerts appends).
  Acad::ErrorStatus addVertexAt(int index, const AcGePoint3d& point, double bulge = 0.0);
  Acad::ErrorStatus removeVertexAt(int index);
  Acad::ErrorStatus getBulgeAt(int index, double& bulge) const;
  Acad::ErrorStatus setBulgeAt(int index, double bulge);
  double elevationAt(int index) const;
  Acad::ErrorStatus setElevationAt(int index, double elevation);
  // The elevation at a parameter, at a plan point on the polyline, and at a 3D distance from the start
  // (linear along each segment); 0 off the polyline.
  double elevationAtParam(double param) const;
  double elevationAtPoint(const AcGePoint3d& point) const;
  double elevationAtDist(double dist) const;
  // Kind of segment i: 0 line, 1 arc (the plan polyline's kinds).
  int segType(int index) const;
  // Segment i in space: a line between its vertices; an arc in the plane of its start elevation.
  Acad::ErrorStatus getLineSegAt(int index, AcGeLineSeg3d& line) const;
  Acad::ErrorStatus getArcSegAt(int index, AcGeCircArc3d& arc) const;
  // The plan polyline (elevation 0).
  const AcDbPolyline* polyline() const;
  // Copies everything of another 3D polyline.
  Acad::ErrorStatus loadData(const RvDb3dPolyline* other);
  double approximate() const;
  double approximateArc() const;
  void setApproximate(double value);
  void setApproximateArc(double value);
  // The vertices with arc segments sampled at the approximation steps, in order.
  Acad::ErrorStatus getSamplePoints(AcGePoint3dArray& points) const;
  // The same points of segment index alone, its two vertices included (eInvalidIndex when there is
  // no such segment).
  Acad::ErrorStatus getSamplePointsAt(int index, AcGePoint3dArray& points) const;
  double length() const;

  CString typeString() const override;
  RvSt::EntityType entityType() const override;
  bool model2d(AcArray<void*>& entities) const override;
  bool model3d(AcArray<void*>& entities) const override;

  Adesk::Boolean isClosed() const override;
  Adesk::Boolean isPlanar() const override;
  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
  // Status eInvalidInput when the point is off the polyline in plan.
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
  Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& dist) const override;
  Acad::ErrorStatus getPointAtDist(double dist, AcGePoint3d& point) const override;
  Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& firstDeriv) const override;
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                      Adesk::Boolean extend = false) const override;
  Acad::ErrorStatus getArea(double& area) const override;
  // An open polyline extended by its first or last segment to a parameter before its start or beyond its
  // end, in plan as the plan polyline extends, the elevation going on linearly along that segment.
  Acad::ErrorStatus extend(double newParam) override;
  using RvDbCurve::extend;
  Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override;
  // Splitting at points goes through the parameters of the points.
  using RvDbCurve::getSplitCurves;
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  // Operations that derived polylines (breaklines) extend, in this order.
  // Keeps the first count vertices.
  virtual void reset(int count);
  // From a lightweight polyline: positions and bulges, every vertex at the polyline's elevation.
  virtual Acad::ErrorStatus setPolyline(const AcDbPolyline* plan);
  // From a 2D polyline: positions, bulges and the elevation of its plane (its normal must be the Z
  // axis or its opposite, else eInvalidInput).
  virtual Acad::ErrorStatus setPolyline(const AcDb2dPolyline* poly);
  // From a host 3D polyline: straight segments, elevations from the vertices.
  virtual Acad::ErrorStatus setPolyline(const AcDb3dPolyline* poly);
  virtual void setClosed(bool closed);
  // The upper elevation at a parameter, for polylines carrying a second elevation per vertex; a plain
  // 3D polyline has none and answers -1e20.
  virtual double elevationUpAtParam(double param) const;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  // Each segment as a host line in space or a host arc in the plane of its start elevation (turning
  // counter-clockwise about +Z from one of its ends to the other), with the polyline's properties;
  // eNotApplicable for fewer than two vertices.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  // Grips: the vertices (kind 0), then the middle of each segment (kind 1 on arcs, 11 on lines).
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  // The grip-data form: a grip per vertex and per segment middle, each with a GripAppData, drawn as the
  // kernel's glyphs (vertex square, arc-middle triangle, straight-middle square along the segment) in the
  // host's grip colours. Moving: a vertex grip moves its vertex; a straight middle moves both ends of its
  // segment; an arc middle bends its arc through its moved middle (each vertex moves once whatever
  // grips ask for it). Records of other kinds are left to derived classes.
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                     const AcGeVector3d& curViewDir, int bitflags) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        int bitflags) override;
  // kGripsToBeDeleted frees the grips' application data.
  void subGripStatus(AcDb::GripStat status) override;
  // Object snaps (end, middle, centre, nearest, perpendicular) on the segment the selection marker names
  // (marker i + 1 is segment i, as callers that find the segment under the pick point pass it); any other
  // marker snaps on every segment. Nearest and perpendicular points are found in plan and take the
  // polyline's elevation there.
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;

private:
  int numSegs() const;
  bool validIndex(int index) const { return index >= 0 && index < numVerts(); }
  // The plan length and the 3D length of segment i.
  double planLength(int seg) const;
  double segLength(int seg) const;
  // Appends the inner sample points of segment seg (none for a straight segment).
  void appendArcSamples(int seg, AcGePoint3dArray& points) const;
  // The snap points of one segment.
  void appendSegmentSnaps(int seg, AcDb::OsnapMode mode, const AcGePoint3d& pick, const AcGePoint3d& last,
                          AcGePoint3dArray& snaps) const;
  // The polyline's point at a plan point on it (its elevation there).
  AcGePoint3d pointAtPlan(const AcGePoint2d& plan) const;
  // The grips' application data handed out last; not filed, not copied.
  mutable std::vector<GripAppData*> mGripRecords;
  AcDbPolyline mPlan;
  std::vector<double> mElevations;
  double mApproximate = 1.0, mApproximateArc = 0.0;
};
