#pragma once
// RvDbVertex: the object at a vertex of a pipe network, and the base of every structure kind (well,
// chamber, hydrant, lamp, support, fitting ...). It is not a database object: its network owns it,
// files it inside its own record and answers the host's read and write checks for it. The vertex keeps
// no coordinates: its plan position is the network's plan vertex found by the vertex id, and its
// elevations are those of the segment records around it. It holds its own data (numbering,
// inscription, colours, ground elevations, depth under the pipes, action radius, node scheme) and
// computes the values labels and tables show for a vertex.
#include <memory>

#include "acadstrc.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbintar.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "gept2dar.h"
#include "gept3dar.h"
#include "gevc2dar.h"
#include "gevec3d.h"

class AcDbDwgFiler;
class AcDbMText;
class AcGiWorldDraw;
class RvDbNet;
class RvDbNodeScheme;

class RvDbVertex {
public:
  // Structure kinds, the codes of the network's structure factory (RvDbNet::createVertex). 7 and 9
  // have no class of their own and make a plain vertex.
  enum TypeVertex : int {
    kVertex = 0,
    kConnector = 1,
    kShaft = 2,
    kChamber = 3,
    kFireHydrant = 4,
    kCornerVertex = 5,
    kLight = 6,
    kConnectorToBuliding = 8,
    kConnectorToConstruction = 10,
    kGasTransition = 11,
    kGasRegulator = 12,
    kGasBibb = 13,
    kStormCollector = 14,
    kHydroLock = 15,
    kWaterInlet = 16,
    kDock = 17,
    kCompensator = 18,
    kCompensatorVertex = 19,
    kFixedStay = 20,
    kSlideStay = 21,
    kVertexConstruction = 22,
  };

  // Numbering types: the type a vertex is counted under when the network numbers its vertices.
  enum TypeVertexNumber : int {
    kNumberNone = -1,
    kNumberShaft = 0,
    kNumberCorner = 1,
    kNumberFireHydrant = 2,
    kNumberOutletFromBuilding = 3,
    kNumberLightFirst = 4,  // the lamp kinds 4 to 12
    kNumberLightLast = 12,
    kNumberInletToBuilding = 13,
    kNumberConnectionPoint = 14,
    kNumberStormCollector = 15,
    kNumberHydroLock = 16,
    kNumberWaterInlet = 17,
    kNumberDockFixed = 18,
    kNumberCompensator = 19,
    kNumberCompensatorVertex = 20,
    kNumberFixedStay = 21,
    kNumberSlideStay = 22,
    kNumberDockSliding = 23,
    kNumberNaturalCompensator = 24,
    kNumberChamber = 25,
    kNumberVertexConstruction = 26,
  };

  // The version the record writer writes.
  static constexpr Adesk::Int16 kCurrentVersion = 9;

  explicit RvDbVertex(RvDbNet* owner);
  RvDbVertex(const RvDbVertex&) = delete;
  RvDbVertex& operator=(const RvDbVertex&) = delete;

  // The virtual operations in slot order.
  virtual ~RvDbVertex();
  // Number of other networks joined at this vertex.
  virtual int numJoinNet() const;
  // Copies the data of another vertex (not its id or node scheme) and moves this vertex to the other's
  // plan position; 1.
  virtual int copyFrom(RvDbVertex* other);
  // Copies the inscription vector and the colour indices; 1.
  virtual int copyDrawingParam(RvDbVertex* other);
  // Draws the plan or the 3D form by the kind of regeneration; nothing while virtual. True.
  virtual bool worldDraw(AcGiWorldDraw* draw);
  virtual bool draw2d(AcGiWorldDraw* draw);
  virtual bool draw3d(AcGiWorldDraw* draw);
  // Where the plan segment p1-p2 (bulge at p1) crosses what the vertex draws: the nearest crossing and,
  // when apart from it, the farthest are appended to points; false without a crossing.
  virtual bool getIntersectPoint(const AcGePoint2d& p1, const AcGePoint2d& p2, double bulge, AcGePoint2dArray& points);
  virtual bool isPointInside(const AcGePoint2d& point) const;
  // The vertex record inside the network record. The reader answers 301 for a newer version and the
  // filer's status otherwise.
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
  virtual bool isNeedGripPoint() const;
  // Appends the vertex's grips: points, grip types (RvOb::GripType), plan directions, owner kinds and
  // owner ids; the arrays after the first may be null. 1 when nothing was appended.
  virtual int getGripPoints(AcGePoint3dArray& points, AcDbIntArray* gripTypes, AcGeVector2dArray* directions,
                            AcDbIntArray* ownerKinds, AcDbIntArray* ownerIds) const;
  virtual int moveGripPoint(const AcDbIntArray& indices, const AcGeVector3d& offset);
  // The owner network's checks; nothing without an owner.
  virtual void assertReadEnabled() const;
  virtual void assertWriteEnabled();
  // The inscription: the network's template for the vertex's numbering type with the vertex's label
  // fields filled; empty for a virtual vertex, a network that hides vertex numbers, a vertex that is
  // not numbered (type -1) or whose draw-vertex-number flag is clear.
  virtual CString textInscription() const;
  virtual void calculateVertexString();
  // The inscription as a multiline text at pointInscription over a mask in the background colour,
  // turned with the display (and the plot of a layout), of the network's vertex number height at the
  // output scale; true.
  virtual bool drawInscription(AcGiWorldDraw* draw);
  // Highest pipe elevation at the vertex; 0 when the vertex is not in its network, 1.0 for a lone vertex.
  virtual double zTop() const;
  // Lowest pipe elevation at the vertex, less the depth under the pipe unless noDepth is non-zero.
  virtual double zBottom(int noDepth) const;
  // Where a segment meets the structure: side 1 for the segment leaving, 0 for the one arriving.
  virtual AcGePoint3d pointConnectSegment(int side) const;
  virtual TypeVertex typeVertex() const;
  // True for the kind's own code and the codes of the kinds it derives from.
  virtual bool isKindOf(TypeVertex kind) const;
  // A structure whose body interrupts the pipe line.
  virtual bool isBreakEntity() const;
  virtual void setTypeVertexNumber(TypeVertexNumber type);
  virtual TypeVertexNumber typeVertexNumber() const;
  // The template for the numbering type with its brace tokens replaced, as a printf format whose only
  // conversions are the "%d" of the vertex number placeholders (every other "%" is written "%%"):
  // empty for the template "-" or one holding "<ПУСТО>" or "{ПУСТО}", the vertex number for none.
  virtual CString vertexNumberFormatString() const;

  // The name of a numbering type; "Вершина сети" for any other value.
  static CString textTypeVertexNumber(TypeVertexNumber type);
  // The template with its label fields filled for this vertex, whatever the inscription's conditions.
  CString tooltip(const CString& templateText) const;

  // Accessors of the fields.
  RvDbNet* ownerNet() const { return mOwnerNet; }
  void setOwnerNet(RvDbNet* owner);
  Adesk::Int32 id() const { return mId; }
  // Also keeps the network's id counter past the id.
  void setId(Adesk::Int32 id);
  double zRedTop() const { return mZRedTop; }
  void setZRedTop(double z) { mZRedTop = z; }
  double zBlackTop() const { return mZBlackTop; }
  void setZBlackTop(double z) { mZBlackTop = z; }
  bool isVirtualMode() const { return mVirtualMode; }
  void setVirtualMode(bool virtualMode) { mVirtualMode = virtualMode; }
  Adesk::Int32 vertexNumber() const { return mVertexNumber; }
  void setVertexNumber(Adesk::Int32 number) { mVertexNumber = number; }
  Adesk::Int16 versionRvDbVertex() const { return mVersion; }
  const AcGeVector3d& vectorInscription() const { return mVectorInscription; }
  void setVectorInscription(const AcGeVector3d& vector) { mVectorInscription = vector; }
  RvDbNodeScheme* nodeScheme() const { return mNodeScheme.get(); }
  bool isDrawVertexNumber() const { return mDrawVertexNumber; }
  void setDrawVertexNumber(bool draw) { mDrawVertexNumber = draw; }
  const CString& calculatedVertexString() const { return mCalculatedVertexString; }
  const CString& textVertexNumberString() const { return mVertexNumberString; }
  void setVertexNumberString(const CString& text) { mVertexNumberString = text; }
  bool isVertexNumberAsString() const { return !mVertexNumberString.IsEmpty(); }
  const CString& prefix() const { return mPrefix; }
  void setPrefix(const CString& prefix) { mPrefix = prefix; }
  double actionRadius() const { return mActionRadius; }
  void setActionRadius(double radius) { mActionRadius = radius; }
  // Behind the network's read and write checks.
  double depthUnderPipe() const;
  void setDepthUnderPipe(double depth);
  Adesk::Int16 getColorIndex() const { return mColorIndex; }
  void setColorIndex(Adesk::Int16 index) { mColorIndex = index; }
  Adesk::Int16 getInscriptionColorIndex() const { return mInscriptionColorIndex; }
  void setInscriptionColorIndex(Adesk::Int16 index) { mInscriptionColorIndex = index; }
  // The numbering type as stored (the kinds answer typeVertexNumber by their own rules).
  TypeVertexNumber storedTypeVertexNumber() const { return mTypeVertexNumber; }

  // Position: the network's plan vertex of this vertex; the 3D form adds the network elevation there.
  // (0, 0[, 0]) when the id is not in the network.
  AcGePoint2d coordinate2d() const;
  AcGePoint3d coordinate3d() const;
  // Moves the network's plan vertex (x and y); nothing when the id is not in the network.
  void setCoordinate(const AcGePoint2d& point);
  void setCoordinate(const AcGePoint3d& point);
  // The network elevation at this vertex; 0 when the id is not in the network.
  int setZInVertex(double z);
  int getZInVertex(double& z) const;

  // Values of a vertex for labels and tables (radians, drawing units; -1e20 where there is none).
  // Turning angle of the network at the vertex, 0 to pi.
  double rotationAngle() const;
  // "Лево" for a left turn, "Право" for a right turn, empty where there is no turn.
  CString turnSide() const;
  double station() const;
  double distanceFromStart() const;
  double distanceFromPrevious() const;
  // Elevation of the pipe entering (leaving) the vertex; with the alignment flag converted to the kind
  // the network aligns its pipes by, else to the working elevation.
  double elevationIn(int alignment) const;
  double elevationOut(int alignment) const;
  // Pipe diameters of the segments entering and leaving; -1e20 for a missing segment or one without
  // pipe. 0 when the vertex is not in its network, else 1.
  int getDiameters(double& in, double& out) const;

  // Where the inscription stands: the plan position at the top elevation (on a shown node scheme moved
  // by its offset), plus the inscription vector at the output scale; z 0 in plan drawing mode.
  AcGePoint3d pointInscription() const;
  // Points the inscription vector from the vertex (at its top elevation) to the point, neither scaled
  // nor moved with the node scheme.
  void setPointInscription(const AcGePoint3d& point);

  // Draws the vertex into a capturing context and hands out what it drew (the caller owns it).
  Acad::ErrorStatus explode(AcArray<void*>& entities, int plan);
  // The frame of a structure's text: a closed polyline of four vertices around the text's geometric
  // extents, at their lowest elevation. A text whose extents are a single point is measured as "O"
  // instead (its contents are put back); nothing is drawn when no extents can be had.
  void drawTextBound(AcDbMText* text, AcGiWorldDraw* draw) const;

protected:
  // Index of this vertex in its network; -1 when there is none.
  int indexInNet() const;
  // Where this very object stands in its network's vertex list; -1 when the list does not hold it (a
  // vertex being made, replaced or copied, whose id may be another vertex's).
  int positionInNet() const;
  // Angle of the turn at the vertex before folding (0 to 2 pi); false where there is no turn.
  bool turnAngle(double& angle) const;
  // Draws the vertex (plan or 3D form) into a capturing context; the entities it drew, owned by the caller.
  void captureDrawing(bool plan, AcArray<void*>& entities);
  // Non-zero only while getIntersectPoint draws the vertex.
  Adesk::Int32 mIntersectionDrawing = 0;

private:
  // The network's template for this vertex's numbering type (empty when it has none).
  CString prefixTemplate() const;
  // The template with the vertex's label fields filled.
  CString composedTemplate(const CString& text) const;
  // Reads the fields present from `version` on, after the version.
  Acad::ErrorStatus readFields(AcDbDwgFiler* filer, Adesk::Int16 version);

  RvDbNet* mOwnerNet = nullptr;
  Adesk::Int32 mId = -1;
  double mZRedTop = 0.0;
  double mZBlackTop = 0.0;
  bool mVirtualMode = false;
  Adesk::Int32 mVertexNumber = -1;
  Adesk::Int16 mVersion = kCurrentVersion;
  AcGeVector3d mVectorInscription{2.0, 0.0, 0.0};
  std::unique_ptr<RvDbNodeScheme> mNodeScheme;
  TypeVertexNumber mTypeVertexNumber = kNumberNone;
  bool mDrawVertexNumber = true;
  CString mCalculatedVertexString;
  CString mVertexNumberString;
  CString mPrefix;
  double mActionRadius = 0.0;
  double mDepthUnderPipe = 0.0;
  Adesk::Int16 mColorIndex = 7;
  Adesk::Int16 mInscriptionColorIndex = 7;
};
