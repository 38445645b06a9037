#pragma once
// RvDbNet: the pipe network entity, one run of an engineering network (pipeline, cable or duct route):
// a plan polyline whose vertices carry structure objects (RvDbVertex and its kinds) and whose segments
// carry pipe data records (RvDbSegmentInfo), with optional connections of its two ends to other
// networks, name inscriptions, breaks, profile points, drawing parameters, a network style and a label
// set. Other networks, labels and tables reach it through its object id and the members below.
//
// Invariants kept by every member: the vertex list has one entry per plan vertex, at the same index;
// the segment list has numVerts - 1 records (none for fewer than two vertices), record k describing
// the segment from vertex k to k + 1; an inner vertex's elevation is stored twice, as the end of record
// k - 1 and the start of record k; inscription and break parameters lie in 0..numVerts - 1 and move
// with the vertices; the start connection belongs to vertex 0 and the end connection to the last
// vertex, whose joined (virtual) mark is set while the connection is; vertex ids are not renumbered.
//
// Members with an int result answer 1 for done and 0 for refused; a refusal changes nothing.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "RvCmColor.h"
#include "RvDbCurve.h"
#include "dbintar.h"
#include "RvDbNetworkLabelSet.h"
#include "RvDbVertex.h"
#include "RvNtGripInfo.h"
#include "RvNtTypes.h"
#include "dbpl.h"
#include "gedblar.h"
#include "geintarr.h"
#include "gevc2dar.h"
#include "guiddef.h"

class AcGiWorldDraw;
class RvDb3dPolyline;
class RvDbCase;
class RvDbNetworkStyle;
class RvDbSegmentInfo;
class RvDbShaft;

class RvDbNet : public RvDbCurve {
public:
  ACRX_DECLARE_MEMBERS(RvDbNet);

  // The version the record writer writes, and the oldest one of the current layout (older ones are the
  // older network format).
  static constexpr Adesk::Int16 kCurrentVersion = 44;
  static constexpr Adesk::Int16 kFirstCurrentLayoutVersion = 5;
  // The number of prefix texts the record holds (numbering types 0 to 26).
  static constexpr int kFiledPrefixCount = 27;
  static constexpr double kDefaultStationInterval = 100.0;

  enum StationOrderType : int { kStationIncreasing = 0, kStationDecreasing = 1 };

  RvDbNet();
  RvDbNet(const RvDbNet&) = delete;
  RvDbNet& operator=(const RvDbNet&) = delete;
  ~RvDbNet() override;

  // RvDbCurve
  CString typeString() const override;
  RvSt::EntityType entityType() const override;
  AcDbObjectId styleId() const override;

  // The elevation rule that follows when one vertex was dragged in plan (m_eGripFixType).
  enum GripFixType : int {
    kGripFixNone = 0,           // the stored elevations stay
    kGripFixAllGrades = 1,      // every grade kept: the segments after the vertex shift
    kGripFixGroundDepth = 2,    // the depth under the design ground kept
    kGripFixEnteringGrade = 3,  // the entering segment's grade kept, the leaving one's start follows
    kGripFixLeavingGrade = 4,   // the leaving segment's grade and end kept
  };
  // What a grip belongs to (the owner kinds of the grip list).
  enum GripOwnerKind : int {
    kGripOwnerNetwork = 0,     // segment middles, name and vertex inscriptions, breaks
    kGripOwnerVertex = 1,      // a network vertex, by its id
    kGripOwnerStructure = 2,   // the size grip of a well-family structure, by its vertex id
    kGripOwnerCaseEnd = 3,     // a casing's start or end, by the casing's id
    kGripOwnerCaseMiddle = 4,  // a casing's middle
  };

  // The operations the network adds, in slot order.
  // The grip list, in order: the casings' grips, the plan grips (vertices and segment middles), the
  // name inscriptions, the vertex objects' grips, the break starts and the break ends; the arrays after
  // the first three may be null. The host's status of the plan polyline's grips.
  virtual Acad::ErrorStatus getGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes, AcDbIntArray& geomIds,
                                          AcDbIntArray* gripKinds, AcGeVector2dArray* directions,
                                          AcDbIntArray* ownerKinds, AcDbIntArray* ownerIds) const;
  using RvDbCurve::getGripPoints;
  virtual void setClosed(bool closed);
  // Copies the drawing parameters of another network (not one without vertices): widths, heights,
  // flags, the style and text style ids (no style references change), then its inscriptions and
  // breaks and its vertices' drawing parameters wherever a vertex of the same id is here, and its view
  // profile points.
  virtual void copyDrawingParam(RvDbNet* other);
  virtual bool appendStyleReferences();
  virtual bool removeStyleReferences();
  virtual void setErasedFromProject(bool erased);
  virtual void setBlocked(bool blocked);

  // The host curve's closed query answers the closed flag.
  Adesk::Boolean isClosed() const override;

  // Filing: the DWG record of version 44; records of versions 5 to 43 and of the older network format
  // (1 to 4) are read too, a newer one is refused with 301. A network of fewer than two vertices read
  // from a file erases itself.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  // DXF: the subclass marker, the version (70), the unique name (1) and the network name (2), then the
  // rest of the network as its record's bytes (90: their count, 310: the bytes). A record holding the
  // names only is read as before: the names are taken and the rest stays.
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  int versionRvDbNet() const { return mVersion; }

  // ---- curve protocol ----
  // A network parameter runs from 0 to numVerts - 1: the integer part is a segment's start vertex, the
  // fraction the share of that segment's 3D length. Every query works on the 3D form (get3dPolyline),
  // built afresh; distances are 3D lengths along it.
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
  // The derivative with respect to the 3D form's own parameter.
  Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& firstDeriv) const override;
  Acad::ErrorStatus getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const override;
  // The nearest point in plan (the 3D form's rule).
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                      Adesk::Boolean extend = false) const override;
  // The point of the network nearest to the line through the given point along the direction (the
  // nearest point seen along the direction); with extend the end segments count as extended.
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, const AcGeVector3d& direction,
                                      AcGePoint3d& pointOnCurve, Adesk::Boolean extend = false) const override;
  Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& type) const override;
  // New networks copied from this one whose plan vertices are those of the offset plan polyline (the
  // caller owns them); none for a distance of 0; eInvalidInput when the offset fails or changes the
  // vertex count.
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;
  Acad::ErrorStatus getOffsetCurvesGivenPlaneNormal(const AcGeVector3d& normal, double offsetDist,
                                                    AcDbVoidPtrArray& offsetCurves) const override;
  // Pieces of the 3D form (kernel 3D polylines the caller owns).
  Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override;
  Acad::ErrorStatus getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const override;
  // The plan form projected by the host.
  Acad::ErrorStatus getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& projDir,
                                      AcDbCurve*& projCrv) const override;

  // Conversions between a network parameter and a parameter of the 3D form with its vertex marks (1 at
  // a network vertex, 0 at an outline point) and pipe mask; -1 for a parameter outside the network or a
  // network of one vertex. The one-argument forms build the 3D form first.
  double convertParamToGlobal(double param3d, const RvDb3dPolyline& form, const AcDbIntArray& vertexMarks) const;
  double convertParamToGlobal(double param3d) const;
  double convertParamToLocal(double param, const RvDb3dPolyline& form, const AcDbIntArray& vertexMarks,
                             const AcDbIntArray& pipeMask) const;
  double convertParamToLocal(double param) const;

  // ---- polylines and models ----
  // The 3D form: every vertex at its elevation and, at a structure that interrupts the pipe, the points
  // where the pipes meet its outline. The vertex map gets 1 per network vertex and 0 per outline point,
  // the segment map 1 per piece of pipe and 0 per piece inside a structure (maps may be null). 1 when
  // no outline point was added.
  int get3dPolyline(RvDb3dPolyline& out, AcDbIntArray* vertexMap = nullptr, AcDbIntArray* segmentMap = nullptr) const;
  // The same points in plan, widths -1.
  int getPolyline(AcDbPolyline& out, AcDbIntArray* vertexMap = nullptr, AcDbIntArray* segmentMap = nullptr) const;
  // Copies of the entities flattened onto the world XY plane (the caller owns them); out is emptied first.
  static void projection(const AcArray<void*>& in, AcArray<void*>& out);
  // A copy of the plan polyline; host 3D polylines of the pipe (a new one wherever the elevation jumps
  // at a vertex). The caller owns what is appended.
  bool model2d(AcArray<void*>& entities) const override;
  bool model3d(AcArray<void*>& entities) const override;

  Acad::ErrorStatus subGetClassID(CLSID* classId) const;

  // ---- properties ----
  CString uniqueName() const;
  void setUniqueName(const CString& name);
  CString typeNet() const;
  void setTypeNet(const CString& name);
  CString description() const;
  void setDescription(const CString& text);
  bool direction() const;
  void setDirection(bool forward);
  bool isDesigned() const;
  void setIsDesigned(const int& designed);
  // "проектируемая" or "существующая".
  CString netStatus() const;
  bool isNetTrack() const;
  void setIsNetTrack(const int& track);
  // "трасса" or "подключение".
  CString netTraceType() const;
  double pipeDiamDefault() const;
  // Negative values are ignored.
  void setPipeDiamDefault(double diameter);
  double pipeLineWidth() const;
  void setPipeLineWidth(double width);
  double nameTextHeight() const;
  void setNameTextHeight(double height);
  double vertexNumberTextHeight() const;
  void setVertexNumberTextHeight(double height);
  CString textStyle() const;
  AcDbObjectId textStyleId() const;
  // Changes name and id only when the working drawing has such a text style (not a shape file).
  void setTextStyle(const CString& name);
  double minBias() const;
  void setMinBias(double bias);
  double shaftDiamDefault() const;
  void setShaftDiamDefault(double diameter);
  void getChamberSizeDefault(double& a, double& b) const;
  void setChamberSizeDefault(double a, double b);
  void getDrawChamberSizeDefault(double& a, double& b) const;
  void setDrawChamberSizeDefault(double a, double b);
  double drawShaftDiamDefault() const;
  void setDrawShaftDiamDefault(double diameter);
  double shaftLineWidth() const;
  void setShaftLineWidth(double width);
  bool isNumberShaftVisible() const;
  void setNumberShaftVisible(bool visible);
  double approximateByArc() const;
  void setApproximateByArc(double step);
  // Plan drawing mode; not filed.
  bool is2dMode() const { return mIs2dMode; }
  // The members from here to isDrawMultiPipe make no write check.
  double startStation() const;
  void setStartStation(double station);
  StationOrderType stationOrder() const;
  void setStationOrder(StationOrderType order);
  bool StationDrawingStatus() const;
  void setStationDrawingStatus(bool drawn);
  double stationInterval() const;
  // An interval of 0 or below (or none) is refused.
  void setStationInterval(const double& interval);
  bool isPipe() const;
  void setIsPipe(bool pipe);
  bool isViewSrfSection() const;
  void setViewSrfSection(bool view);
  double getDrawChannelWidth() const;
  void setDrawChannelWidth(double width);
  double getDrawCaseWidth() const;
  void setDrawCaseWidth(double width);
  bool isUseNetWidthInChannel() const;
  void setUseNetWidthInChannel(bool use);
  bool isUseNetWidthInCase() const;
  void setUseNetWidthInCase(bool use);
  bool isDrawMultiPipe() const;
  void setDrawMultiPipe(bool draw);
  bool isViewNodeScheme() const;
  // No write check.
  void setViewNodeScheme(bool view);
  Adesk::Int16 typeCase() const;
  void setTypeCase(Adesk::Int16 type);
  bool drawFireAction() const;
  void setDrawFireAction(bool draw);
  RvCmColor fireActionColor() const;
  void setFireActionColor(const RvCmColor& color);
  // Moves this network from the old style's references to the new style's.
  void setStyleId(const AcDbObjectId& id);
  // The network style opened for read (the caller closes it); null without a style or when it cannot
  // be opened.
  RvDbNetworkStyle* style() const;
  RvDbNetworkLabelSet& labelSet() { return mLabelSet; }
  const RvDbNetworkLabelSet& labelSet() const { return mLabelSet; }
  bool isSelfFlowing() const;
  void setIsSelfFlowing(bool selfFlowing);
  RvNt::PipeAligmentType pipeAligment() const;
  void setPipeAligment(RvNt::PipeAligmentType aligment);
  GUID projectGUID() const;
  void setProjectGUID(const GUID& project);
  bool isErasedFromProject() const;
  bool isBlocked() const;

  // ---- vertex chain ----
  const AcDbPolyline& polyline() const { return mPolyline; }
  int numVerts() const;
  // Inserts a vertex of the kind with the id at index (0..numVerts); null when refused.
  RvDbVertex* addVertexAt(int index, const AcGePoint3d& point, RvDbVertex::TypeVertex type, int id);
  RvDbVertex* addVertexAt(int index, const AcGePoint2d& point, RvDbVertex::TypeVertex type, int id);
  int removeVertexAt(int index);
  int setPointAt(int index, const AcGePoint3d& point);
  int setPointAt(int index, const AcGePoint2d& point);
  // The 3D form gives the plan polyline's elevation as z.
  int getPointAt(int index, AcGePoint3d& point) const;
  int getPointAt(int index, AcGePoint2d& point) const;
  double bulgeAt(int segment) const;
  void setBulgeAt(int segment, const double& bulge);
  void setLinearNet();
  // The structure object of a kind, owned by this network; with newId it takes the next vertex id.
  RvDbVertex* createVertex(RvDbVertex::TypeVertex type, bool newId);
  // Replaces the structure at index by one of another kind with the same id and data.
  RvDbVertex* changeTypeVertex(int index, RvDbVertex::TypeVertex type);
  RvDbVertex* vertex(int index) const;
  RvDbVertex* vertexById(int id) const;
  int getVertexId(int index, int& id) const;
  int setVertexId(int index, int id);
  // The lowest index of a vertex with the id.
  int getVertexIndex(int id, int& index) const;
  int numShafts() const;
  // The k-th vertex of the well family in vertex order.
  RvDbShaft* shaft(int k) const;
  // Makes the vertex at index a well (kind 2) or chamber (3) with the network's drawn sizes.
  RvDbShaft* addShaft(int index, RvDbVertex::TypeVertex type);
  int removeShaft(int index);
  int getShaftIndex(int id, int& k) const;
  int getShaftId(int k, int& id) const;

  // ---- segments ----
  int numSegments() const;
  RvDbSegmentInfo* segmentInfo(int k) const;
  int segmentIndex(const RvDbSegmentInfo* record) const;
  // The segment under a point: the integer part of its parameter (of its closest point at z = 0 when it
  // is off the network), numVerts - 2 at the last vertex; -1 when no parameter is found.
  int segmentIndex(const AcGePoint3d& point) const;
  // The record of the segment of a network parameter; the last vertex's parameter gives the last one.
  RvDbSegmentInfo* segment(const double& param) const;
  // Where segment k leaves the structure at vertex k and enters the one at k + 1, with the record's
  // start and end elevations as z, and its bulge.
  int getSegment(int k, AcGePoint3d& start, AcGePoint3d& end, double& bulge) const;
  RvDbCase* findCase(int id) const;
  // The first casing, of the segment under the point's closest point on the network, whose outline
  // holds the point in plan; null when there is none.
  RvDbCase* findCase(const AcGePoint3d& point) const;
  double length2d() const;
  double length3d() const;

  // ---- stations ----
  // Stations run from startStation at the first vertex (increasing order) or at the last vertex
  // (decreasing order) along the 3D length. A distance outside 0..L (L the distance at the last vertex)
  // has no station: -1e20 for station, 0 for getStationAtDist, -1 for stationEquationAtDist.
  double station(const AcGePoint3d& point) const;
  double station(const double& param) const;
  int getStationAtDist(double dist, double& station) const;
  double stationEquationAtDist(double dist) const;
  // The distance of a station within the network's station range (bounds included).
  int getDistAtStation(double station, double& dist) const;
  // The distances of the station marks (whole intervals) in increasing station order; none when more
  // than a million would be made. Always 1.
  int getStationDist(AcGeDoubleArray& distances) const;
  // "%d+%d": whole intervals and the rest, both truncated.
  CString stationToString(double station) const;
  // "ПК" before the text, without the first "м" of the result.
  static CString correctStationString(const CString& text);
  // The station marks for drawing and export: at every mark (none at a well) a tick of width 0.2
  // across the network and the text "ПК" with the whole intervals, in the network's text style, the
  // colour named by the colour text, on the layer, of the height. The caller owns the entities
  // appended. 0 (with the marks made so far) when the text style cannot be found, else 1. The first
  // text takes no part.
  int getStation(const CString& firstText, const CString& color, const CString& layer, double textHeight,
                 AcArray<AcDbEntity*>& entities) const;

  // ---- elevations ----
  // The elevation at a vertex: the start of segment i, or the end of the last segment at the last
  // vertex. 0 (z = 0) for fewer than two vertices or another index; 0 also when an inner vertex's two
  // stored elevations differ.
  int getZInVertex(int index, double& z) const;
  // Writes both stored elevations of an inner vertex; the grades of the segments at the vertex follow
  // the elevations.
  int setZInVertex(int index, double z);
  // The pipe bottom at a network parameter: inside a well's outline the segment's stored elevation
  // there, between the outlines linear in the distance from the outline the segment leaves.
  int getZInParam(double param, double& z) const;
  int getZInPoint(const AcGePoint2d& point, double& z) const;
  // The elevation of a kind at a point (in plan) or parameter; -1e20 where there is none.
  double elevation(const AcGePoint3d& point, RvNt::ElevationType kind) const;
  double elevation(const double& param, RvNt::ElevationType kind) const;
  // The pipe's top and bottom; with the casing, a casing's outline under the point gives the axis plus
  // or minus half the casing's outer diameter.
  double elevationTop(const AcGePoint3d& point, bool withCasing) const;
  double elevationTop(const double& param, bool withCasing) const;
  double elevationBottom(const AcGePoint3d& point, bool withCasing) const;
  double elevationBottom(const double& param, bool withCasing) const;
  // The tray of a self-flowing network; -1e20 on another.
  double elevationTray(const AcGePoint3d& point) const;
  double elevationTray(const double& param) const;
  // Design (red) and existing (black) ground, linear between the vertices; a point off the network
  // takes its closest point's.
  double elevationRed(const AcGePoint3d& point) const;
  double elevationRed(const double& param) const;
  double elevationBlack(const AcGePoint3d& point) const;
  double elevationBlack(const double& param) const;
  // The angle (radians) by which the pipe under the point rises in the flow direction, between the
  // structure outlines; negative when it falls.
  double grade(const AcGePoint3d& point) const;
  double grade(const double& param) const;
  // Whether this network's bottom (with casings) at its parameter is not below the other's at its
  // own: the upper one of a crossing, this network on a tie.
  bool isUpperAtCrossing(double param, const RvDbNet* other, double otherParam) const;

  // ---- parts between interrupting structures ----
  // A part runs between two boundaries: the vertices whose structure interrupts the pipe, and the
  // first and last vertex.
  int numPartOfNet() const;
  // The part's pipe as a 3D polyline (from the outline it leaves to the outline it enters), and the
  // indexes of its first and last point in the network's 3D form; 0 for another part.
  int getPartOfNet(int part, RvDb3dPolyline& out, int& first, int& last) const;
  // The part a parameter lies in; the last vertex lies in the last part.
  int getPartOfNetNumber(double param, int& part) const;
  // A new network (the caller owns it): a copy of this one with the vertices from min(first, last)
  // to max(first, last); null when the copy cannot be made.
  RvDbNet* getPartOfNetDrawing(int first, int last) const;

  // ---- connections ----
  // Joins an end (atEnd: the last vertex, else vertex 0) to the connector with the vertex id in the
  // other network: this end becomes a joined copy of it and the connector lists this network. The end
  // vertex, or null when refused.
  RvDbVertex* connect(int atEnd, const AcDbObjectId& otherId, int vertexId);
  // Records a connection of an end by the other network's unique name; the other network is not touched.
  int connect(int atEnd, const CString& otherUniqueName, int vertexId);
  int delConnect(int atEnd);
  int isConnected(int atEnd) const;
  int getConnection(int atEnd, CString& name, int& vertexId) const;
  // The end vertex connected to the network of that unique name (letter case ignored); the start first.
  RvDbVertex* connectedVertex(const CString& otherUniqueName) const;

  // ---- annotations ----
  // Puts an inscription at the point of the network's 3D form closest to the point.
  int addInscription(const AcGePoint3d& point);
  // Removes the first inscription on the point's segment whose plan position is closer to the point
  // than half the inscription text's length (plus 0.3).
  int delInscription(const AcGePoint3d& point);
  // Checks the inscription parameters for collisions with the wells at their vertex and the next one
  // and with each other; removes the colliding ones (remove non-zero) or answers 0 at the first.
  int testInscription(AcGeDoubleArray& params, int remove) const;
  int numberInscriptions() const;
  // 0 outside the list.
  double inscription(int index) const;
  void getInscriptions(AcGeDoubleArray& params) const;
  // Replaces the inscriptions by the parameters that lie on the network.
  void setInscriptions(const AcGeDoubleArray& params);
  void delAllInscriptions();
  // A break within one segment (from <= to, both in 0..numVerts - 1, same integer part).
  int addBreakOfNet(double from, double to);
  int numBreakOfNet() const;
  // -1 and -1 with 0 outside the list.
  int getBreakOfNet(int index, double& from, double& to) const;
  int removeBreakOfNet(int index);
  // Sorted insertion into the first or second profile point list; an x equal within 1e-10 to a stored
  // one takes the new y.
  int addPrfPoint(double x, double y, int first);
  int removePrfPoint(int index, int first);
  int getPrfPoint(int index, double& x, double& y, int first) const;
  int numberPrfPoints(int first) const;
  void resetPrfPoints();
  void addViewPrfPoint(double x, double y);
  int numberViewPrfPoints() const;
  void getViewPrfPoint(int index, double& x, double& y) const;
  void resetViewPrfPoints();
  // The ground profile section polyline, copied out and in (not filed); the copy's status.
  Acad::ErrorStatus getPrfSection(AcDbPolyline& section) const;
  Acad::ErrorStatus setPrfSection(const AcDbPolyline& section);
  // Templates of vertex inscriptions by numbering type.
  int setPrefixMap(const std::map<int, CString>& prefixes);
  int getPrefixMap(std::map<int, CString>& prefixes) const;

  // ---- texts ----
  // The turn at a vertex of its network: "УП", the degrees the route turns by and "@", then "прав." or
  // "лев." (seen against the vertex order when reverse is set); empty at an end vertex or without a
  // turn to measure.
  CString getStringCornerVertex(RvDbVertex* vertex, int reverse) const;
  // The template with the fields of a point label of this network at the parameter filled; with another
  // network, those of a crossing label of the two at their parameters (the network with the higher
  // bottom, casings included, as the upper one, this one on a tie).
  CString tooltip(const CString& templateText, double param) const;
  CString tooltip(const CString& templateText, double param, RvDbNet* other, double otherParam) const;
  // The side of c seen from the line through a and b: 1, -1, or 0 when there is none.
  static int directionTurn(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c);
  // 1 when p lies closer than 3 to the unbounded line through a and b.
  static int isPointOnLine(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& p);
  // The next whole number up; a value within 1e-10 of its integer part gives that part.
  static double ceil(double value);
  // The obliquing angle and width factor of the working drawing's text style of the name.
  static Acad::ErrorStatus getTextStyleParam(const CString& name, AcDbObjectId& id, double& obliquingAngle,
                                             double& widthFactor);

  // ---- lifecycle ----
  // Before reading: the network emptied and its drawing parameters set back.
  void reset();
  // Only the geometry emptied.
  void resetGeometry();

  // ---- drawing ----
  // 1 when the current UCS is a plan one (its Z axis along the world Z axis).
  static int isView2d();
  // The plan view: the pipe line in pieces at the scaled width (0 while the host drags) that stop at
  // the outlines of structures and leave gaps for the name inscriptions and the breaks, as parallel
  // lines where the network draws a segment's several pipes or cables; the name inscriptions in
  // their gaps; every vertex's plan view, the casings, the station marks and annotations and the
  // channels. A lone vertex draws its plan view only. True.
  bool draw2d(AcGiWorldDraw* draw);
  // The 3D view: the pipe pieces at their elevations, as cylinders of the pipes' diameters for a pipe
  // network (none for a segment without pipe) or lines (parallel ones for several cables), the name
  // inscriptions, every vertex's 3D view, the casings and channels, and the view profile's polyline
  // (red, not while the host drags). A lone well draws its 3D view only. True.
  bool draw3d(AcGiWorldDraw* draw);
  // Draws the station annotations and the station marks (ticks with their texts); 1.
  int createInscriprionStations(AcGiWorldDraw* draw);
  // A station annotation: an extension line from the vertex's plan point to the cross point with its
  // texts (the second may be empty).
  struct StationAnnotation {
    AcGePoint3d base;
    AcGePoint3d cross;
    CString firstText;
    CString secondText;
  };
  // The station annotations of the vertices in order: "ПК" and the station at the first and last
  // vertex (but at a station of 0 and at gas regulators and bibbs), "ПК0+0.00" over the station at a
  // connector that joins other networks, the turn text over the station at an inner connector that
  // turns the network.
  void stationAnnotations(std::vector<StationAnnotation>& annotations) const;
  // Appends a new annotation entity for each station annotation (the caller owns them); 1.
  int createStationObjects(AcArray<AcDbEntity*>& entities) const;
  // The drawing state: cleared by a plan drawing while the host drags, set again by a plan drawing of
  // two or more vertices and by every drawing that is not a drag. The network offers no object snap
  // points while it is clear.
  bool drawingState() const { return mDrawingState; }
  // The vertex index pairs whose stretches alone the next drawing while the host drags draws (the
  // grip editing names the stretches it changes); none draws the whole network.
  void setPartDrawing(const std::vector<std::pair<int, int>>& pairs);
  // The UCS rotation of the inscriptions, process-wide: with the flag set, vertex inscriptions lie on
  // the plane of the normal and station mark texts take the angle.
  static void setUCSRotation(int useRotation, double angle, const AcGeVector3d& normal);
  static bool useUCSRotation() { return m_bUseRotate != 0; }
  static double ucsRotationAngle() { return m_dUCSRotationAngle; }
  static AcGeVector3d ucsNormal() { return m_objUCSNormal; }

  // ---- grip editing ----
  // The elevation rule of single-vertex drags and the unique name of the network last grip-edited,
  // process-wide: the product's commands set the rule for every network (or per network through the
  // grip-fix-type hook), and the name tells them which network is being edited.
  static GripFixType m_eGripFixType;
  static CString m_strCurrentNet;
  // Clamps every casing's distances into its segment: a start past the segment's plan length becomes
  // 1e-10, an end past it the plan length less 1e-10.
  void verifyCases();
  // 1, and nothing else.
  int getActiveGripBounds(AcDbIntArray bounds) const;
  // The grips' callbacks: the glyph of the record's grip kind; the dynamic dimensions of a hovered or
  // hot grip; the value typed into one of them, which changes nothing (the offset is answered as given).
  static bool grip_worldDraw(AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entityId,
                             AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize);
  static void dim_gripDimensionFunc(AcDbGripData* grip, const AcDbObjectId& entityId, double dimScale,
                                    AcDbDimDataPtrArray& dimData);
  static AcGeVector3d dim_setDimValueFunc(AcDbDimData* dimData, AcDbEntity* entity, double newValue,
                                          const AcGeVector3d& offset);

protected:
  // A blocked network offers no grips (eOnLockedLayer, 87); otherwise each grip of the grip list with
  // its record and callbacks.
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                     const AcGeVector3d& curViewDir, int bitflags) const override;
  // Moves the grips of the grip list at the indices by the offset (write check); eInvalidInput, and
  // nothing moved, for an offset that is not finite.
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  // Moves the grips of the records by the offset, then brings their dimensions up to date.
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        int bitflags) override;
  // Grips to be deleted free the records published.
  void subGripStatus(AcDb::GripStat status) override;
  // While the drawing state is set: the 3D form's snaps on its piece under the pick point.
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;

  // The drawing the regeneration asks for: while the host drags a network whose part drawing is
  // requested, copies of the stretches only; plan or 3D by the regeneration kind and the view. False
  // for a kind that draws nothing.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  // The host entity's listing, then the network's: names, direction, widths, length, defaults, the
  // vertices, the segments with their elevations, grades and diameters, and the wells.
  void subList() const override;
  // Removes a break without the write check.
  int deleteBreakOfNet(int index);
  // Moves the plan polyline; a blocked network refuses with eOnLockedLayer (87).
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // What the plan view draws, as new entities the caller owns.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  // Crossings of the plan polyline of the 3D form with the entity (with the plan polyline of a kernel
  // 3D polyline, or of another network's 3D form).
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;
  // The older network format (versions 1 to 4), after the version: the network was reset. Segment and
  // well data come from the records of the extension dictionary, which goes afterwards. The filer's
  // status.
  Acad::ErrorStatus readFromOldNet(AcDbDwgFiler* filer);
  // Puts a structure object made outside the factory (a kind of a module built on this one) at the
  // index in place of the one there, which is deleted; it takes that one's id. Null for another index.
  RvDbVertex* replaceVertex(int index, std::unique_ptr<RvDbVertex> made);
  // The next vertex id of the process-wide counter.
  static int newVertexId();
  // Keeps the counter past an id read or set, so that ids handed out later never repeat it.
  static void noteVertexId(int id);
  friend class RvDbVertex;
  friend class RvNtNetDrawer;

  // The process-wide vertex id counter: the last id handed out or seen (-1: none yet).
  static Adesk::Int32 m_nVertexIdCounter;
  // The UCS rotation the grip editing sets for every network's inscriptions (setUCSRotation).
  static int m_bUseRotate;
  static double m_dUCSRotationAngle;
  static AcGeVector3d m_objUCSNormal;

private:
  struct ConnectionEnd {
    bool connected = false;
    CString name;
    Adesk::Int32 vertexId = -1;
  };
  using PointList = std::vector<std::pair<double, double>>;

  ConnectionEnd& end(int atEnd) { return atEnd ? mEnd : mStart; }
  const ConnectionEnd& end(int atEnd) const { return atEnd ? mEnd : mStart; }
  RvDbVertex* endVertex(int atEnd) const;
  // Empties the vertex, segment and plan lists, both connections and the inscriptions.
  void clearGeometry();
  // Shifts every inscription and break at or past a removed or inserted vertex.
  void shiftAnnotationsAfterInsert(int index);
  void dropAnnotationsInRange(double from, double to);
  void shiftAnnotationsAfterRemove(int index);
  // The record after the host entity's fields, written and read alike by DWG and DXF filing.
  Acad::ErrorStatus writeNetworkFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus readNetworkFields(AcDbDwgFiler* filer);
  Acad::ErrorStatus readRecord(AcDbDwgFiler* filer);
  Acad::ErrorStatus readLaterFields(AcDbDwgFiler* filer);
  // The older format's segment records and the records of the wells at the indexes in the extension
  // dictionary, which is erased afterwards.
  void readOldNetDictionary(const AcGeIntArray& wells);
  // Opens the style as a styled object for write and adds or removes this network; true without a style.
  bool changeStyleReferences(bool append);
  // The station at a distance along the network (false off it).
  bool stationAt(double dist, double& station) const;
  // The distance at the last vertex (false for a network without one).
  bool endDistance(double& dist) const;
  // The parameter of a point on the network, or of its closest point taken at z = 0.
  bool paramOnOrNear(const AcGePoint3d& point, double& param) const;
  // Ground elevation of the kind (red: design) at a parameter, linear between vertices.
  double groundElevation(double param, bool red) const;
  // The boundaries of the parts in vertex order.
  AcGeIntArray partBoundaries() const;
  // The plan length of the inscription text: the network's name in its text style (the standard style
  // when that is missing) at the scaled name height plus the pipe line width.
  double inscriptionTextLength() const;
  // Grip editing: the number of host grips of the plan polyline that the grip list holds (the closing
  // vertex's left out), and of the grips the vertex objects add.
  int planGripCount() const;
  int vertexGripCount() const;
  // Moves the plan grips of the grip list; false (and nothing changed) when two neighbouring vertices
  // would come to coincide. The vertex index pairs of the stretches changed are appended.
  bool movePlanGrips(const AcDbIntArray& grips, const AcGeVector3d& offset, std::vector<std::pair<int, int>>& parts);
  // The start (or end) of a break projected onto the network after the offset; false when the
  // projection fails or would take the break out of its segment or past its other end.
  bool moveBreakGrip(int index, bool atEnd, const AcGeVector3d& offset, double& param);
  // The elevation rule of m_eGripFixType at vertex k after it was dragged in plan.
  void applyGripFixType(int k);
  // The angle by which segment k rises in the flow direction between the structure outlines (negative
  // when it falls); -1e20 for another index.
  double segmentGrade(int k) const;
  // Record k's stored grade (the angle by which the pipe falls in the flow direction) taken from its
  // elevations; nothing for another index.
  void gradeFromElevations(int k);
  // The record's dimensions brought up to date with the network while its grip moves.
  void refreshGripDimensions(const RvNtGripInfo& info) const;

  AcDbPolyline mPolyline;
  std::vector<std::unique_ptr<RvDbVertex>> mVertices;
  std::vector<std::unique_ptr<RvDbSegmentInfo>> mSegments;

  CString mUniqueName;
  CString mTypeNet;
  CString mDescription;
  bool mDirection = true;
  bool mIsDesigned = true;
  bool mIsNetTrack = true;
  double mPipeDiamDefault = 0.15;
  double mPipeLineWidth = 0.5;
  double mNameTextHeight = 1.8;
  double mVertexNumberTextHeight = 1.8;
  CString mTextStyle = u"Standard";
  AcDbObjectId mTextStyleId;
  double mMinBias = 0.0;
  double mShaftDiamDefault = 1.0;
  double mChamberSizeA = 2.0;
  double mChamberSizeB = 2.0;
  double mDrawChamberSizeA = 2.0;
  double mDrawChamberSizeB = 1.0;
  double mDrawShaftDiamDefault = 1.0;
  double mShaftLineWidth = 0.3;
  bool mNumberShaftVisible = false;
  double mApproximateByArc = 5.0;
  bool mIs2dMode = true;
  double mStartStation = 0.0;
  StationOrderType mStationOrder = kStationIncreasing;
  bool mStationDrawingStatus = false;
  double mStationInterval = kDefaultStationInterval;
  bool mIsPipe = true;
  bool mViewSrfSection = false;
  double mDrawChannelWidth = 1.5;
  double mDrawCaseWidth = 1.0;
  bool mUseNetWidthInChannel = false;
  bool mUseNetWidthInCase = false;
  bool mDrawMultiPipe = false;
  bool mClosed = false;
  bool mViewNodeScheme = true;
  Adesk::Int16 mTypeCase = 0;
  bool mDrawFireAction = true;
  RvCmColor mFireActionColor;
  AcDbObjectId mStyleId;
  RvDbNetworkLabelSet mLabelSet;
  bool mSelfFlowing = false;
  RvNt::PipeAligmentType mPipeAligment = RvNt::kAligmentInnerBottom;
  GUID mProjectGUID{};
  bool mErasedFromProject = false;
  bool mBlocked = false;
  Adesk::Int16 mVersion = kCurrentVersion;

  AcGeDoubleArray mInscriptions;
  AcGeDoubleArray mBreakStarts;
  AcGeDoubleArray mBreakEnds;
  PointList mPrfPointsFirst;
  PointList mPrfPointsSecond;
  PointList mViewPrfPoints;
  AcDbPolyline mPrfSection;
  std::map<int, CString> mPrefixMap;
  ConnectionEnd mStart;
  ConnectionEnd mEnd;

  // Transient drawing state (not filed): set by construction and reset.
  bool mDrawingState = true;
  bool mPartDrawing = false;
  std::vector<std::pair<int, int>> mPartDrawingPairs;
  // The records of the grips published last (not filed, not copied).
  mutable std::vector<std::unique_ptr<RvNtGripInfo>> mGripInfos;
};
