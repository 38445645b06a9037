#pragma once
// RvDbStreet: the plan street, a curve of the drawing whose axis is a chain of street vertices and whose
// offset lines run beside the axis at the band widths the vertices hold, on both sides. Each offset index
// has a name (the axis "Ось", then "Проезд", "Тротуар", "Газон" ...), a coupling name that matches it to
// an offset of a street it joins, and a colour. Either end can join another street (or the street
// itself); the joins, the per-offset end and start points they give and the streets adjoining this one
// are kept in the entity, so that drawing and editing need not search the drawing.
//
// Offset index 0 is the axis, 1 .. getWidthNum() - 1 the band edges outward; a side above 0 is the
// left. The street's own vertices are those between an extra start vertex (startContinued) and an extra
// end vertex (endContinued) that continue it into the streets it runs into.
//
// The vertex-editing operations keep every offset line computable: a change after which one is not is
// refused (0) and the street is left as it was, the vertex offered staying with the caller. Indices
// outside a list read as nothing there: an empty name, a default colour, -1 for an index or a vertex
// number; setters and removers then change nothing.
#include "RvCvStreetCore.h"
#include "RvDbCurve.h"
#include "afxcoll.h"
#include "dbgrip.h"
#include "dbpl.h"
#include "gearc2d.h"
#include "gelnsg2d.h"
#include "guiddef.h"

#include <vector>

class AcGiWorldDraw;
class RvGpData;
namespace rvcvgeom {
struct ArcPoints;
}

class RvDbStreet : public RvDbCurve {
public:
  ACRX_DECLARE_MEMBERS(RvDbStreet);
  using JoinCondition = RvCv::StreetJoin;

  static constexpr Adesk::UInt32 kCurrentVersionNumber = 4;
  static const ACHAR* className() { return u"RvDbStreet"; }

  RvDbStreet();
  // The layer, names, couplings, vertices (cloned), end and start lists, joins, colours, continuation,
  // radii and the construction display; not the adjoining streets, the joined streets' ids, the
  // directions or the current join street.
  RvDbStreet(const RvDbStreet& other);
  RvDbStreet& operator=(const RvDbStreet& other);
  ~RvDbStreet() override;

  // A new street made by the copy constructor.
  AcRxObject* clone() const override;
  // The source's own vertices (cloned, appended one by one), its colours of this street's offsets, its
  // radii and construction display; both continuations cleared.
  void CopyFromStreet(RvDbStreet* source);
  Acad::ErrorStatus subGetClassID(CLSID* classId) const;

  // Offset names; names compare without regard to case.
  CString getNameOffset(int index) const;
  void setNameOffsetAt(int index, const CString& name);
  void setOffsetNames(const CStringArray& names);
  void removeNameOffsetAt(int index);
  void removeNameOffsetAll();
  // The first index of the name; the last index when no name matches (-1 for no names).
  int getIndexOffsetByName(const CString& name) const;
  int hasName(const CString& name) const;
  void setNameOffsetCoupling(const CStringArray& names);
  CString getNameOffsetCoupling(int index) const;
  void setNameOffsetCouplingAt(int index, const CString& name);
  int getIndexNeedOffsetByName(const CString& name) const;
  int hasNameCoupling(const CString& name) const;

  // Offset colours.
  int getColorIndexOffset(int index) const;
  // For an index beyond the list the last colour.
  RvCmColor getAcColorOffset(int index) const;
  RvCmColor getOffsetColorAt(int index) const;
  RvCmColor getBorderColor(int index) const;
  void setOffsetColorAt(int index, RvCmColor color);
  void addBorderColor(RvCmColor color);

  // The radius of the outermost offset line's corner arc where an end joins another street.
  double getLeftStartRadius() const;
  void setLeftStartRadius(double radius);
  double getRightStartRadius() const;
  void setRightStartRadius(double radius);
  double getLeftEndRadius() const;
  void setLeftEndRadius(double radius);
  double getRightEndRadius() const;
  void setRightEndRadius(double radius);

  AcDbSoftPointerId getStartId() const;
  AcDbSoftPointerId getEndId() const;
  void setStartId(const AcDbSoftPointerId& id);
  void setEndId(const AcDbSoftPointerId& id);
  JoinCondition getStartJoin() const;
  JoinCondition getEndJoin() const;
  void setStartJoin(JoinCondition join);
  void setEndJoin(JoinCondition join);
  // Entry `index` of the list, the last entry for an index beyond it.
  int getLeftEndVertex(int index) const;
  int getRightEndVertex(int index) const;
  int getLeftStartVertex(int index) const;
  int getRightStartVertex(int index) const;
  int getStartDirection() const;
  int getEndDirection() const;
  int getShowVertex() const;
  void setShowVertex(int show);

  // WidthNum of the first vertex; 0 without vertices.
  int getWidthNum() const;
  // The vertex at |index|, still the street's; null beyond the list.
  RvRsStreetVertex* getVertexAt(int index) const;
  // The vertex count less the extra end vertex.
  int numVerts() const;
  // One step along an offset line (see localCalcStreet) with the vertex index and the side by value.
  int calcStreet(int vertexIndex, AcGePoint3d& point, int offsetIndex, int side, AcGiWorldDraw* worldDraw,
                 AcGeLineSeg2d* line, AcGeCircArc2d* arc) const;

  // Where a point lies against the street. The axis is the chain of straight pieces and corner arcs the
  // axis polyline shows. distanceTo: the plan distance to the nearest axis piece from the hinted
  // segment on (hint below 1: from the start), and in `segment` that piece's number counted from the
  // first own vertex (the piece ending at vertex segment + startContinued; ties keep the earlier); -1
  // without a piece, 1e20 when a corner cannot be rounded.
  double distanceTo(const AcGePoint2d& point, int& segment) const;
  double distanceTo(const AcGePoint2d& point) const;
  // The own vertex nearest in plan (the first of equally near ones).
  int GetClosestVertex(const AcGePoint2d& point) const;
  // For a point on the axis: the segment of offset line `offsetIndex` (the outermost for one beyond it)
  // on `side` that arrives at the vertex of the axis piece holding the point. 1 done, 0 for a point off
  // the axis or a step that fails.
  int getOffsetLineTo(const AcGePoint2d& point, int offsetIndex, AcGeLineSeg2d& line, int side) const;
  // The plan distance to offset line `offsetIndex` on `side` over its pieces at vertices `position` on,
  // and in `position` the vertex of the nearest; -1 for fewer than two vertices, 1e20 when a step fails.
  double distanceToOffset(const AcGePoint2d& point, int side, int offsetIndex, int& position) const;
  double distanceToOffset(const AcGePoint2d& point, int side, int offsetIndex) const;
  // The snaps of the line the marker names (1 the axis, 2 .. n the left offsets 1 .. n - 1, above n the
  // right offset marker - n), on the segment of that line nearest to the pick point.
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;

  // The join searches on this street (the joined one). closestArcOffsetTo: the piece of offset line
  // |offsetIndex| on `side` among vertices 1 .. count - 1 to which a fillet of the radius from the joining
  // street's offset segment fits, the nearest to the segment under `point` (which must lie on the axis);
  // `vertex` (in: a hint) gets its vertex, `trimmed` the offset segment up to the fillet, `fillet` the
  // fillet. closestOffsetTo: the piece the line of `line` crosses; `vertex` -1 when none. Both answer 1
  // when the search ran, 0 for a point off the axis or a step that fails; this street's own end join is
  // not followed.
  int closestArcOffsetTo(const AcGeLineSeg2d& axisSegment, const AcGePoint2d& point, const AcGeLineSeg2d& offsetSegment,
                         int joiningSide, double radius, int offsetIndex, int& vertex, AcGeLineSeg2d& trimmed,
                         AcGeCircArc2d& fillet, int side, int count) const;
  int closestOffsetTo(const AcGePoint2d& point, const AcGeLineSeg2d& line, int offsetIndex, int& vertex,
                      AcGeLineSeg2d& segment, int side, int count) const;
  // A fillet of the radius from the segment to the arc that bends against `direction`: 1 when one was
  // found (the fillet then runs from the segment to the arc).
  static int filletTC(const AcGeLineSeg2d& segment, const AcGeCircArc2d& arc, const AcGeVector2d& direction,
                      double radius, AcGeCircArc2d& fillet, int unused);
  // The unit tangent at the arc's start, pointing along the arc.
  static AcGeVector2d getStartDirectionOfArc(const AcGeCircArc2d& arc);

  // Vertex editing: 1 done, 0 refused. The street becomes the owner of a vertex it takes in (but in
  // setVertexAt); a vertex taken out on refusal stays with the caller, as does the one setVertexAt
  // replaces.
  int addVertexAt(int index, RvRsStreetVertex* vertex);
  int addVertexStart(RvRsStreetVertex* vertex);
  int appendVertex(RvRsStreetVertex* vertex);
  int setVertexAt(int index, RvRsStreetVertex* vertex);
  // Deletes the vertex; 0 for a street of fewer than two vertices, an index outside it or a change refused.
  int removeVertexAt(int index);
  // Delete the first (last) vertex and search the joins of both ends again.
  void removeFirstVertex();
  void removeLastVertex();
  // Puts the vertex on the axis at the station and inserts it after the vertex before the station.
  int addVertexAtStation(RvRsStreetVertex* vertex, double station);

  // The area enclosed by offset line `offsetIndex` on both sides and the pieces that close its ends; 0
  // for the axis, an index beyond the offsets or a street of fewer than two own vertices; -1.0 when the
  // outline cannot be built.
  double area(int offsetIndex) const;
  // The street's explode result, and true.
  bool model2d(AcArray<void*>& entities) const override;
  bool model3d(AcArray<void*>& entities) const override;
  // The distance in plan from the point to the closest of the axis and the offset lines, and a new
  // polyline of that line in `line` (the caller's).
  double getClosestPLineTo(const AcGePoint3d& point, AcDbPolyline*& line) const;
  // The distance along the axis of the closest axis point; -1.0 without an axis.
  double stationAtPoint(const AcGePoint2d& point) const;
  // The axis point at a station; (0, 0) without an axis or beyond it.
  AcGePoint2d pointAtStation(double station) const;
  // The vertex before the station, measured along the chords; 0 beyond the last vertex.
  int vertexIndexAtAtStation(double station) const;
  // Regenerates every adjoining street.
  void updateAdjoiningStreets();
  // Queues the joined streets and the adjoining streets that join this one for update, and flags the
  // document's need to update streets.
  void redrawAdjoiningStreets();
  // Regenerates the streets the ends join, then the display.
  void redrawVerges();

  // Host polylines of the axis and of one offset line (new objects, the caller's); 0 when none is built.
  int CreateAxesPoly(AcDbPolyline*& axis) const;
  int CreateOffsetPoly(AcDbPolyline*& offset, int offsetIndex, int side) const;
  // The pieces that close offset line `offsetIndex` at the start and at the end: at a joined end the
  // joined street's offset line of the same name between this street's two end points of the offset, at
  // an end another street continues through that street's end points, else the straight piece between
  // the offset's two end points. 1 with a new polyline (the caller's); 0, the pointer unchanged, when a
  // street needed cannot be opened or an end list lacks the offset's entry.
  int CreateOffsetPolyStart(AcDbPolyline*& piece, int offsetIndex) const;
  int CreateOffsetPolyEnd(AcDbPolyline*& piece, int offsetIndex) const;
  // Joins the second polyline onto the first where their ends meet (the shared point twice), reversed
  // as needed with its bulges negated; 1, or 0 when no ends meet (nothing changed).
  int joinPoly(AcDbPolyline*& polyline, const AcDbPolyline* other) const;
  // Recompute the start (end) of offset index `index` and the join of that end; the street open for write.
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
  AcGePoint2d getLeftStart(int index) const;
  AcGePoint2d getRightStart(int index) const;
  AcGePoint2d getLeftEnd(int index) const;
  AcGePoint2d getRightEnd(int index) const;

  // The cuts of this street's offset lines where adjoining streets open into it, asked while it draws.
  // findIntersectionPoints: for segment `vertexIndex` (ending at that vertex) of offset line
  // `offsetIndex` on `side` from `start` to `end`: 1 when it has drawn the segment without the mouths (or
  // the segment lies in one), 0 when the caller draws it whole; drawStart / drawEnd tell whether the
  // segment's start / end lie outside every mouth. localIntersectCheck: 1 when the segment lies within the
  // mouth of the adjoining street at `listIndex` (its end, or its start for atEnd 0), 0 otherwise or for a
  // position outside the list. trimArcByFindingIntersectionPoints: the corner arc shortened to the part
  // before (keepEnd 0) or after (keepEnd 1) each mouth point on it; always 1. localDrawPLineIntersected:
  // draws the polyline without the gaps (records of OffsetGap, deleted here); always 1. Adjoining streets
  // that no longer join this one are passed over.
  using OffsetGap = RvCvOffsetGap<AcGePoint2d>;
  int findIntersectionPoints(int vertexIndex, int side, int offsetIndex, int& drawStart, int& drawEnd,
                             const AcGePoint3d& start, const AcGePoint3d& end, AcGiWorldDraw* worldDraw) const;
  int localIntersectCheck(int vertexIndex, int side, int offsetIndex, int listIndex, int atEnd) const;
  int trimArcByFindingIntersectionPoints(int offsetIndex, AcGeCircArc2d& arc, int keepEnd) const;
  int localDrawPLineIntersected(AcArray<void*> gaps, const AcDbPolyline* polyline, AcGiWorldDraw* worldDraw,
                                AcDb::LineWeight lineWeight) const;

  // The record of version 4; versions 0 to 3 are read too, a newer one is refused with 301. A record that
  // does not read whole is refused and leaves the street as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  void dragStatus(const AcDb::DragStat status) override;

  // The host's curve queries, answered by the axis polyline built for each (see CreateAxesPoly): a street
  // whose axis cannot be built answers eOk and leaves the outputs as they are. Closed only when the end
  // continues into the street's own start; the start and end points are the first and last own vertex.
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
  // New plan streets (the caller's) between the axis parameters, each with this street's radii, layer,
  // names and colours and copies of the vertices between its ends; by points, the points' parameters.
  Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override;
  Acad::ErrorStatus getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const override;
  // Extends the axis to the parameter; an end to a point on the prolongation of its segment (a point
  // elsewhere changes nothing), the joins then searched again.
  Acad::ErrorStatus extend(double newParam) override;
  Acad::ErrorStatus extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) override;
  // The area of offset index 1.
  Acad::ErrorStatus getArea(double& area) const override;

  // Grips. A grip record is made, set up with this class's dimension callbacks and the draw function and
  // kept in the grip records; the caller hands the grip to the host.
  AcDbGripData* grip_create(const AcGePoint3d& point, RvGpData* data, GripWorldDrawPtr draw) const;
  // The dimension callbacks of the grips: the lengths of the segments beside a vertex, the corner
  // radius and the offset width; the hot-grip one also prints the hot vertex.
  static void hoverDimensionCbackFunc(AcDbGripData* grip, const AcDbObjectId& entityId, double dimScale,
                                      AcDbDimDataPtrArray& dimDataArr);
  static void hotGripDimensionCbackFunc(AcDbGripData* grip, const AcDbObjectId& entityId, double dimScale,
                                        AcDbDimDataPtrArray& dimDataArr);
  static void gripDimensionCbackFuncGuts(AcDbGripData* grip, const AcDbObjectId& entityId, double dimScale,
                                         AcDbDimDataPtrArray& dimDataArr, int hotGrip);
  // A width or radius typed into a grip's dimension, checked as a grip move is (a value after which an
  // offset line cannot be built is refused); the offset is returned unchanged.
  static AcGeVector3d dim_setDimValueFunc(AcDbDimData* dimData, AcDbEntity* entity, double newValue,
                                          const AcGeVector3d& offset);
  // The text of the grip's width or radius dimension from the street's current value.
  static void dim_changeText(const RvDbStreet* street, RvGpData* data);
  // The grip records of the last grip query.
  const AcArray<RvGpData*>& gripRecords() const { return mGripRecords; }

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
  void subViewportDraw(AcGiViewportDraw* viewportDraw) override;
  // The host's listing, then the area of each offset by its name.
  void subList() const override;
  // Moves the vertices; in a drawing the joins of both ends are searched again and the joined streets
  // queued for update.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // What the street draws, as new entities.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;

  // The drawing primitives of the street and its offset lines: a line, a three-point arc and a
  // lightweight polyline segment by segment, each with the line weight, the linetype (null: "Continuous")
  // and the linetype scale given; the traits' linetype, line weight and scale are put back afterwards.
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                AcArray<Adesk::GsMarker>& markers) const override;
  AcDbEntity* subSubentPtr(const AcDbFullSubentPath& path) const override;
  // Crossings of the line the own marker names (1 the axis, 2 .. n the left offsets, above n the right
  // ones); with marker 0 the axis alone against another plan street, else the axis and every offset line.
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;
  // No transformed copies: eNotImplementedYet.
  Acad::ErrorStatus subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& pEnt) const override;

  // The grips: corner arcs, vertices, segment middles and offset widths, vertex by vertex.
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                     const AcGeVector3d& curViewDir, int bitflags) const override;
  // Moves what the grips stand for; a move after which an offset line cannot be built is undone, a
  // valid one searches the joins again and queues the joined streets.
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        int bitflags) override;
  // Frees the grip records when the host drops the grips, forgets the dimensions when it drops those.
  void subGripStatus(AcDb::GripStat status) override;

  void localDrawLine(AcGePoint3d start, AcGePoint3d end, AcGiWorldDraw* worldDraw, AcDb::LineWeight lw,
                     AcDbObjectId lineType, double scale) const;
  void localDrawArc(AcGePoint3d start, AcGePoint3d middle, AcGePoint3d end, AcGiWorldDraw* worldDraw,
                    AcDb::LineWeight lw, AcDbObjectId lineType, double scale) const;
  void localDrawPline(const AcDbPolyline* polyline, AcGiWorldDraw* worldDraw, AcDb::LineWeight lw,
                      AcDbObjectId lineType, double scale) const;

private:
  template <class>
  friend struct RvCvStreetChain;

  // Deletes the vertices and empties the vertex, adjoining, end and start, colour and name lists.
  void ClearMemory();
  // After a grip change: true when every offset line can still be built, the joins then searched again
  // (in a drawing) and the joined streets queued; false when one cannot (the caller undoes the change),
  // the end joins then left free unless `keepJoins`.
  bool keepGripChange(bool keepJoins);
  // The step along offset line |offsetIndex| on `side` at vertex `vertexIndex`: the piece arriving at the
  // vertex and its corner arc (drawn, or handed back in line and arc), the point where the next piece
  // begins in `point`. 1 when the piece can be computed.
  // With `endJoinIgnored` the last vertex ends as a free end whatever the end join (the join searches).
  int localCalcStreet(int& vertexIndex, AcGePoint3d& point, int offsetIndex, int& side, AcGiWorldDraw* worldDraw,
                      AcGeLineSeg2d* line, AcGeCircArc2d* arc, bool endJoinIgnored = false) const;
  // The joins of the last and of the first vertex within the step (see localCalcStreet): 1 when the
  // offset line turns into the joined street's, 0 when it cannot.
  int endJoinStep(int& vertexIndex, AcGePoint3d& point, int offsetIndex, int& side, AcGiWorldDraw* worldDraw,
                  AcGeLineSeg2d* line, AcGeCircArc2d* arc) const;
  int startJoinStep(int& vertexIndex, AcGePoint3d& point, int offsetIndex, int& side, AcGiWorldDraw* worldDraw,
                    AcGeCircArc2d* arc) const;
  // One step of the search on this street: the straight piece and corner arc at vertex i.
  int searchStep(int i, AcGePoint3d& point, int offsetIndex, int side, int count, AcGeLineSeg2d& line,
                 AcGeCircArc2d* arc) const;
  // Draws a step's piece of offset line k: the straight piece and its corner arc (a line between the
  // arc's ends when it sweeps half a turn or more), in the drawing properties of offset k of the vertex.
  // Pieces that cross adjoining streets are cut at their mouths: the straight piece by
  // findIntersectionPoints, the arc trimmed at mouth points (p the vertex, s the side).
  void localDrawOffsetPiece(AcGiWorldDraw* worldDraw, int p, int s, const RvRsStreetVertex& vertex, int k,
                            const AcGePoint3d& from, const AcGePoint3d& to, const rvcvgeom::ArcPoints& corner) const;
  int createOffsetPolyEnd(AcDbPolyline*& piece, int offsetIndex, bool atStart) const;
  void drawPLineWithoutGaps(std::vector<OffsetGap> gaps, const AcDbPolyline& polyline, AcGiWorldDraw* worldDraw,
                            AcDb::LineWeight lineWeight) const;
  // The filed fields after the version, read into this street (one of no drawing).
  Acad::ErrorStatus readStreetFields(AcDbDwgFiler* filer, Adesk::UInt32 version);
  // Takes over what another street read.
  void takeStreetFields(RvDbStreet& read);

  RvCvStreetCore<AcGePoint2d> mCore;
  CStringArray mOffsetNames;
  CStringArray mOffsetCouplingNames;
  double mLeftStartRadius = 0.0;
  double mRightStartRadius = 0.0;
  double mLeftEndRadius = 0.0;
  double mRightEndRadius = 0.0;
  // Made by the grips, freed by the grip status; neither filed nor copied.
  mutable AcArray<RvGpData*> mGripRecords;
};
