#pragma once
// RvDbStreet3D: the 3D street, a street whose bands come from a catalogue of cross sections that the
// street holds (each band with a width, a slope and a colour) instead of widths typed into each vertex,
// and whose offset lines are drawn as 3D polylines with elevations. Each vertex names its section by its
// index in the catalogue. The street runs parallel to the plan street (RvDbStreet): the same vertex
// chain, joins, continuations, end and start lists (of 3D points), colours and construction display, the
// same editing operations and the same rule that a change leaving an offset line uncomputable is refused;
// it has no offset names, coupling names or end radii.
//
// The number of offset indices is that of the widest section of the catalogue plus the axis, and more
// by the widths the join searches add for a joined street of more offsets (AddWidth, ClearAddedWidth).
#include "RvCvStreetCore.h"
#include "RvDbCurve.h"
#include "RvRsStreetSection.h"
#include "dbents.h"
#include "dbgrip.h"
#include "dbpl.h"
#include "gearc2d.h"
#include "gearc3d.h"
#include "gelnsg2d.h"
#include "gelnsg3d.h"

#include <vector>

class AcGiWorldDraw;
class RvDb3dPolyline;
class RvGpData;
namespace rvcvgeom {
struct ArcPoints;
}

class RvDbStreet3D : public RvDbCurve {
public:
  ACRX_DECLARE_MEMBERS(RvDbStreet3D);
  using JoinCondition = RvCv::StreetJoin;

  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  static const ACHAR* className() { return u"RvDbStreet3D"; }

  RvDbStreet3D();
  RvDbStreet3D(const RvDbStreet3D&) = delete;
  RvDbStreet3D& operator=(const RvDbStreet3D&) = delete;
  ~RvDbStreet3D() override;

  // A new street on the same layer with a copy of the catalogue, clones of the vertices, the end points
  // and the continuation; joins, ids, adjoining streets, directions, colours and added widths are not
  // copied.
  AcRxObject* clone() const override;

  // 0 without vertices; otherwise the added widths, plus 1 and the largest band count of the catalogue's
  // sections when it has any.
  int getWidthNum() const;
  RvRsStreetSection getSection() const;
  void setSection(RvRsStreetSection section);
  // The catalogue without a copy (the vertices read their sections from it).
  const RvRsStreetSection& catalogue() const { return mSection; }
  // For the join searches: n times a copy of the last entry of each end and start list, counted as added
  // widths; and their removal.
  void AddWidth(int n);
  void ClearAddedWidth();
  int addedWidthCount() const;

  // The elevation of the 3D line above the plan point: where it meets the vertical through the point; 0
  // when it does not. A level line gives its elevation where the point lies on it in plan.
  static double localGetElevation(const AcDbLine& line, const AcGePoint2d& point);
  static AcGePoint2d asPoint2d(const AcGePoint3d& point);
  static AcGeLineSeg2d asLine2d(const AcGeLineSeg3d& line);
  // The area between the axis and offset line |offsetIndex| on one side; 0 for a street of fewer than two
  // own vertices or when a polyline cannot be built.
  double area(int offsetIndex, int side) const;

  // As the plan street's.
  JoinCondition getStartJoin() const;
  JoinCondition getEndJoin() const;
  void setStartJoin(JoinCondition join);
  void setEndJoin(JoinCondition join);
  AcDbSoftPointerId getStartId() const;
  AcDbSoftPointerId getEndId() const;
  void setStartId(const AcDbSoftPointerId& id);
  void setEndId(const AcDbSoftPointerId& id);
  int getLeftEndVertex(int index) const;
  int getRightEndVertex(int index) const;
  int getLeftStartVertex(int index) const;
  int getRightStartVertex(int index) const;
  int getStartDirection() const;
  int getEndDirection() const;
  int getShowVertex() const;
  void setShowVertex(int show);
  RvCmColor getOffsetColorAt(int index) const;
  void setOffsetColorAt(int index, RvCmColor color);
  void addBorderColor(RvCmColor color);
  RvRsStreetVertex* getVertexAt(int index) const;
  int numVerts() const;
  int calcStreet(int vertexIndex, AcGePoint3d& point, int offsetIndex, int side, AcGiWorldDraw* worldDraw,
                 AcGeLineSeg3d* line, AcGeCircArc3d* arc) const;

  // The plan street's queries, the 3D way: distanceTo's segment is the vertex index of the piece (the
  // 3D point measured in space to the axis at its elevations); distanceToOffset measures in plan to the
  // pieces after vertex `position`; the snaps are the axis ends and corner arc ends (End), the middles
  // of its pieces and arcs (Middle) and the nearest points of the axis and every offset line (Near).
  double distanceTo(const AcGePoint3d& point, int& segment) const;
  double distanceTo(const AcGePoint3d& point) const;
  double distanceTo(const AcGePoint2d& point, int& segment) const;
  double distanceTo(const AcGePoint2d& point) const;
  int GetClosestVertex(const AcGePoint2d& point) const;
  int getOffsetLineTo(const AcGePoint2d& point, int offsetIndex, AcGeLineSeg3d& line, int side) const;
  double distanceToOffset(const AcGePoint3d& point, int side, int offsetIndex, int& position) const;
  double distanceToOffset(const AcGePoint3d& point, int side, int offsetIndex) const;
  double distanceToOffset(const AcGePoint2d& point, int side, int offsetIndex, int& position) const;
  double distanceToOffset(const AcGePoint2d& point, int side, int offsetIndex) const;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  // The piece of offset line `offsetIndex` (clamped to the last) on `side` among vertices 1 .. count - 1
  // whose plan line the line of `line` crosses, as the plan street's search; its own end join is not
  // followed. 1 when the search ran (`vertex` -1 when nothing was found), 0 for a point off the axis or a
  // step that fails.
  int closestOffsetTo(const AcGePoint2d& point, const AcGeLineSeg2d& line, int offsetIndex, int& vertex,
                      AcGeLineSeg3d& segment, int side, int count) const;

  // Vertex editing as the plan street's; addVertexStart and appendVertex take a vertex made for this
  // street (constructed with it as owner) and do not change its owner.
  int addVertexAt(int index, RvRsStreetVertex* vertex);
  int addVertexStart(RvRsStreetVertex* vertex);
  int appendVertex(RvRsStreetVertex* vertex);
  int setVertexAt(int index, RvRsStreetVertex* vertex);
  int removeVertexAt(int index);
  void removeFirstVertex();
  void removeLastVertex();

  bool model2d(AcArray<void*>& entities) const override;
  bool model3d(AcArray<void*>& entities) const override;
  double getClosestPLineTo(const AcGePoint3d& point, AcDbPolyline*& line) const;
  void redrawAdjoiningStreets();
  void redrawVerges();

  // The axis and one offset line in plan, and with their elevations (new objects, the caller's).
  int CreateAxesPoly(AcDbPolyline*& axis) const;
  int CreateOffsetPoly(AcDbPolyline*& offset, int offsetIndex, int side) const;
  int CreateAxes3DPoly(RvDb3dPolyline*& axis) const;
  int CreateOffset3DPoly(RvDb3dPolyline*& offset, int offsetIndex, int side) const;
  int findIntersectionStart(const AcDbObjectId& selfId, int index);
  int findIntersectionEnd(const AcDbObjectId& selfId, int index);

  // The streets whose start or end joins this one (this street's own id when it joins itself). append
  // adds the id at the end even when listed (1); find gives the first index of the id, -1 when absent;
  // remove takes out every entry of the id; deleteSoftPtrIdStreets and removeIdAt remove the entry at
  // the index (1), an index outside the list changing nothing (0).
  int appendSoftPtrIdStreets(const AcDbSoftPointerId& id);
  int findSoftPtrIdStreets(const AcDbSoftPointerId& id) const;
  void removeSoftPtrIdStreets(const AcDbSoftPointerId& id);
  int deleteSoftPtrIdStreets(int index);
  void removeIdAt(int index);
  // Where the left (right) offset line of the offset index begins and ends, as the join searches left
  // them; the origin for an index outside the lists.
  AcGePoint3d getLeftStart(int index) const;
  AcGePoint3d getRightStart(int index) const;
  AcGePoint3d getLeftEnd(int index) const;
  AcGePoint3d getRightEnd(int index) const;

  // The cuts of this street's offset lines at the mouths of adjoining 3D streets, as the plan street's:
  // findIntersectionPoints answers 1 when it has drawn the segment without the mouths (or the segment is
  // not to be drawn), 0 when the caller draws it whole; the mouths come from the end points an adjoining
  // street left at whichever of its ends joins this one. localDrawLineIntersected draws the straight
  // segment without the gaps (records of OffsetGap, deleted here): 0 when no gap is left to bound the
  // last piece, else 1. Corner arcs are not trimmed.
  using OffsetGap = RvCvOffsetGap<AcGePoint3d>;
  int findIntersectionPoints(int vertexIndex, int side, int offsetIndex, int& drawStart, int& drawEnd,
                             const AcGePoint3d& start, const AcGePoint3d& end, AcGiWorldDraw* worldDraw) const;
  int localIntersectCheck(int vertexIndex, int side, int offsetIndex, int listIndex, int atEnd) const;
  int localDrawLineIntersected(AcArray<void*> gaps, int& drawStart, int& drawEnd, AcGePoint3d start, AcGePoint3d end,
                               AcGiWorldDraw* worldDraw, double width) const;

  // The record of version 1 (version 0 reads alike); a newer one is refused with 301. A record that does
  // not read whole is refused and leaves the street as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  void dragStatus(const AcDb::DragStat status) override;

  // The host's curve queries, as the plan street's (through the axis in plan); a point's parameter is
  // found at elevation 0. Splitting gives new 3D streets with the sections their vertices use; extending
  // to a point moves the end vertex there (no prolongation test); crossings are the axis's alone.
  Adesk::Boolean isClosed() const override;
  Adesk::Boolean isPeriodic() const override;
  Adesk::Boolean isPlanar() const override;
  Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& type) const override;
  void getEcs(AcGeMatrix3d& retVal) const override;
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
  Acad::ErrorStatus getOrthoProjectedCurve(const AcGePlane& plane, AcDbCurve*& projCrv) const override;
  Acad::ErrorStatus getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& projDir,
                                      AcDbCurve*& projCrv) const override;
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;
  Acad::ErrorStatus getSpline(AcDbSpline*& spline) const override;
  Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override;
  Acad::ErrorStatus getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const override;
  Acad::ErrorStatus extend(double newParam) override;
  Acad::ErrorStatus extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) override;
  // The areas of offset index 1 on both sides.
  Acad::ErrorStatus getArea(double& area) const override;

  // The grips' dimension callbacks: the length of the segment before a vertex and the corner radius,
  // neither editable.
  static void hoverDimensionCbackFunc(AcDbGripData* grip, const AcDbObjectId& entityId, double dimScale,
                                      AcDbDimDataPtrArray& dimDataArr);
  static void hotGripDimensionCbackFunc(AcDbGripData* grip, const AcDbObjectId& entityId, double dimScale,
                                        AcDbDimDataPtrArray& dimDataArr);
  static void gripDimensionCbackFuncGuts(AcDbGripData* grip, const AcDbObjectId& entityId, double dimScale,
                                         AcDbDimDataPtrArray& dimDataArr, int hotGrip);
  // Puts the dimensions of the moved grips (their records) onto the street's present geometry; true.
  bool updateDimensions(const AcDbVoidPtrArray& gripAppData) const;
  const AcArray<RvGpData*>& gripRecords() const { return mGripRecords; }

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
  void subViewportDraw(AcGiViewportDraw* viewportDraw) override;
  // The host's listing, then for each offset the sum of its left and right areas.
  void subList() const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // The axis and the offset lines as 3D polylines in their band colours.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;

  // The drawing primitives: a line and a three-point arc in the linetype of that name in the street's
  // drawing (set on the traits and left there); the weight is not applied.
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                AcArray<Adesk::GsMarker>& markers) const override;
  AcDbEntity* subSubentPtr(const AcDbFullSubentPath& path) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;
  // No transformed copies: eNotImplementedYet.
  Acad::ErrorStatus subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& pEnt) const override;

  // The grips: corner arcs, vertices and segment middles (no widths); moves undone when an offset line
  // can no longer be built, the joins otherwise searched again.
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                     const AcGeVector3d& curViewDir, int bitflags) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        int bitflags) override;
  void subGripStatus(AcDb::GripStat status) override;

  void localDrawLine(AcGePoint3d start, AcGePoint3d end, AcGiWorldDraw* worldDraw, double weight,
                     const ACHAR* lineType) const;
  void localDrawArc(AcGePoint3d start, AcGePoint3d middle, AcGePoint3d end, AcGiWorldDraw* worldDraw, double weight,
                    const ACHAR* lineType) const;

private:
  template <class>
  friend struct RvCvStreetChain;

  // Deletes the vertices and empties the vertex, adjoining, end and start and colour lists; the catalogue
  // stays.
  void ClearMemory();
  // With `endJoinIgnored` the last vertex ends as a free end whatever the end join (the join search).
  int localCalcStreet(int& vertexIndex, AcGePoint3d& point, int offsetIndex, int& side, AcGiWorldDraw* worldDraw,
                      AcGeLineSeg3d* line, AcGeCircArc3d* arc, bool endJoinIgnored = false) const;
  // The join of the last vertex: `point` holds the incoming point, `a` the plain end; 1 when the offset
  // line turns into the joined street's, 0 when it cannot.
  int endJoinStep3D(int& vertexIndex, AcGePoint3d& point, const AcGePoint3d& a, int offsetIndex, int& side,
                    AcGiWorldDraw* worldDraw, AcGeLineSeg3d* line, AcGeCircArc3d* arc) const;
  // The join of the first vertex: `point` holds the start point. As the end join, but onto another
  // street only one side turns into it (the side away from the side searched); the other side's step
  // fails, so that the start lines meet it only where both can.
  int startJoinStep3D(int& vertexIndex, AcGePoint3d& point, int offsetIndex, int& side, AcGiWorldDraw* worldDraw,
                      AcGeCircArc3d* arc) const;
  // Draws a step's piece of offset line k: the straight piece and its corner arc, "Continuous".
  // The straight piece is cut at the mouths of adjoining streets (p the vertex, s the side).
  void localDrawOffsetPiece(AcGiWorldDraw* worldDraw, int p, int s, const RvRsStreetVertex& vertex, int k,
                            const AcGePoint3d& from, const AcGePoint3d& to, const rvcvgeom::ArcPoints& corner) const;
  int drawLineWithoutGaps(std::vector<OffsetGap>& gaps, int& drawStart, int& drawEnd, AcGePoint3d start,
                          AcGePoint3d end, AcGiWorldDraw* worldDraw, double width) const;
  Acad::ErrorStatus readStreetFields(AcDbDwgFiler* filer);

  RvCvStreetCore<AcGePoint3d> mCore;
  RvRsStreetSection mSection;
  Adesk::Int32 mAddedWidthCount = 0;
  mutable AcArray<RvGpData*> mGripRecords;
};
