#pragma once
// RvDbSlope2d: the 2D slope symbol of the topographic plan, the hachured band between the crest of a
// slope ("Бровка", the upper edge) and its toe ("Подошва", the lower edge). It keeps its own copies of
// both lines, the settings of its hachures (its own, or copied from a slope style before every drawing
// and computation) and the result of the last computation: long and short hachures, dots, the fill
// regions and the thinned crest that is drawn in place of the crest. The result is filed with the slope,
// so that a drawing opens and draws without recomputing; drawing never recomputes. The computation runs
// when the slope's geometry, style or scale changes.
#include <memory>
#include <vector>

#include "RvDb3dPolyline.h"
#include "RvDbEntity.h"
#include "RvTcSlopeSettings.h"
#include "dbgrip.h"
#include "dbpl.h"
#include "gelnsg3d.h"
#include "guiddef.h"

class AcGeCurve3d;
class AcGeLinearEnt3d;
class AcGiWorldDraw;
class RvDbSlope2dStyle;

class RvDbSlope2d : public RvDbEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbSlope2d);
  static const ACHAR* className() { return u"RvDbSlope2d"; }

  // The hachure pattern: 0 long and short alternating, 1 long ones and dashes with dots, 2 long ones only,
  // 3 one long after two short ones.
  enum SlopeType : Adesk::UInt8 { kSlopeLongShort = 0, kSlopeDashDot = 1, kSlopeLongOnly = 2, kSlopeLongTwoShort = 3 };
  // 0 through the numerics module's slope calculation, 1 along the normals of a middle line.
  enum BuildMethod : Adesk::UInt8 { kBuildCalculated = 0, kBuildNormals = 1 };
  // The side on which build method 0 lays its hachures.
  enum ShadeDirection : Adesk::UInt8 { kShadeForward = 0, kShadeBackward = 1 };
  // The treatment of the ends of the slope, handed to the slope calculation.
  enum ShadeDeadMethod : Adesk::UInt8 { kDeadNone = 0, kDeadPartial = 1, kDeadFull = 2 };
  // What a percentage length refers to (captions: rvtcPercentMethodCaption).
  enum PercentMethod : Adesk::UInt8 {
    kPercentOfFullStroke = 0,
    kPercentOfMaxByPolygon = 1,
    kPercentOfMaxByRegion = 2,
    kPercentOfMeanMaxByRegion = 3
  };

  // The application data of one grip (owned by the slope from the request until the host deletes the
  // grips).
  struct GripData {
    enum Kind : Adesk::Int32 { kVertex = 0, kArcMiddle = 1, kCrestArrow = 2, kToeArrow = 3 };
    Adesk::Int32 gripNumber = 0;
    Adesk::Int32 vertexIndex = 0;  // the vertex, or the segment of an arc grip; 0 for arrows
    Adesk::Int32 kind = kVertex;
    Adesk::Int32 line = 0;  // 0 crest, 1 toe
    CString tooltip;
    AcGeVector3d direction;  // unit direction of an arrow; zero otherwise
  };

  // The record version this code writes.
  static Adesk::UInt32 kCurrentVersionNumber;
  // The slope that RecalcSlope works on, and which of its lines it replaces (true: the crest).
  static AcDbObjectId m_idSlope2d;
  static bool m_bUp;

  RvDbSlope2d();
  ~RvDbSlope2d() override;
  RvDbSlope2d(const RvDbSlope2d&) = delete;
  RvDbSlope2d& operator=(const RvDbSlope2d&) = delete;

  // Own settings at their defaults, the result emptied, no style; the lines stay.
  void reset();

  // ---- settings; setting a value does not recompute (evaluateSlope does) ----
  SlopeType slopeType() const;
  BuildMethod buildMethod() const;
  ShadeDirection shadeDirection() const;
  ShadeDeadMethod shadeDeadMethod() const;
  PercentMethod percentMethodLong() const;
  PercentMethod percentMethodShort() const;
  double stepShading() const;
  double lengthLong() const;
  double lengthShort() const;
  AcDb::LineWeight lineWeightUp() const;
  AcDb::LineWeight lineWeightDown() const;
  AcDb::LineWeight lineWeightLong() const;
  AcDb::LineWeight lineWeightShort() const;
  AcDbObjectId linetypeUp() const;
  AcDbObjectId linetypeDown() const;
  int backgroundFill() const;
  double weedAngle() const;
  // eOk, or eInvalidInput (3) with the value unchanged.
  Acad::ErrorStatus setSlopeType(SlopeType value);
  Acad::ErrorStatus setBuildMethod(BuildMethod value);
  Acad::ErrorStatus setShadeDirection(ShadeDirection value);
  Acad::ErrorStatus setShadeDeadMethod(ShadeDeadMethod value);
  Acad::ErrorStatus setPercentMethodLong(PercentMethod value);
  Acad::ErrorStatus setPercentMethodShort(PercentMethod value);
  Acad::ErrorStatus setStepShading(double value);
  Acad::ErrorStatus setLengthLong(double value);
  Acad::ErrorStatus setLengthShort(double value);
  Acad::ErrorStatus setLineWeightUp(AcDb::LineWeight value);
  Acad::ErrorStatus setLineWeightDown(AcDb::LineWeight value);
  Acad::ErrorStatus setLineWeightLong(AcDb::LineWeight value);
  Acad::ErrorStatus setLineWeightShort(AcDb::LineWeight value);
  Acad::ErrorStatus setLinetypeUp(const AcDbObjectId& id);
  Acad::ErrorStatus setLinetypeDown(const AcDbObjectId& id);
  // By name in the working drawing: the look-up's status; the id stays when nothing is found.
  Acad::ErrorStatus setLinetypeUp(const ACHAR* name);
  Acad::ErrorStatus setLinetypeDown(const ACHAR* name);
  void setBackgroundFill(int fill);
  // Ignored outside [0, pi/6].
  void setWeedAngle(const double& angle);
  const RvTcSlopeSettings& settings() const;

  // ---- style link ----
  AcDbObjectId styleId() const override;
  // Leaves the reference list of the old style and joins that of the new one.
  void setStyleId(const AcDbObjectId& id);
  // With no style true; otherwise the style opened for write takes (leaves) the slope's id in its
  // reference list: true, or false when the style does not open.
  virtual bool appendStyleReferences();
  virtual bool removeStyleReferences();
  // The style opened for read (the caller closes it), or null.
  RvDbSlope2dStyle* style() const;
  // Copies the style's settings into the slope when the style opens for read; nothing otherwise. Drawing
  // calls it on a slope open for read: the copy is the slope's working state, not a change.
  void LoadFromStyle();
  void LoadFromStyle(const RvDbSlope2dStyle& style);

  // ---- lines ----
  // From a lightweight polyline through the kernel polyline's conversion (up: the crest).
  void SetPolyline(const AcDbPolyline* polyline, bool up);
  void SetPolyline(const RvDb3dPolyline* polyline, bool up);
  // From a drawing entity (read): exactly a lightweight polyline, any kernel 3D polyline, exactly a 2D or
  // a 3D polyline of the host; the line is closed as the entity is (AdjustClose). 1 replaced; 0 for
  // another class, a 2D polyline that does not convert, or an id that does not open.
  int SetPolylineId(const AcDbObjectId& id, bool up);
  // A polyline flagged closed whose last vertex differs from its first, or an open one whose last vertex
  // is its first, gets its first vertex once more at the end; an open one of fewer than 2 vertices is left.
  static void AdjustClose(AcDbPolyline* polyline);
  RvDb3dPolyline GetPolyline(bool up) const;
  // The outline of the band, owned by the slope: the crest, then the toe in the direction that continues
  // from the crest's end, flagged closed.
  const AcDbPolyline* GetContour();

  // ---- the current slope of interactive commands ----
  static void SetCurClass(RvDbSlope2d* slope, bool up);
  // Replaces the chosen line of the current slope and recomputes it.
  static void RecalcSlope(AcDbPolyline& polyline);

  // ---- computation and result ----
  // Settings from the style, computation; 1 when the result is valid and nothing crosses, else 0.
  int evaluateSlope();
  // Rewrites the result from the lines and settings (messages on the command line); shadeValid and
  // shadeCrossing report how it went.
  void calculateModelShade();
  int shadeValid() const;
  int shadeCrossing() const;
  int recalcPending() const;
  const AcDbPolyline& weededCrest() const;
  const std::vector<AcGeLineSeg3d>& longHachures() const;
  const std::vector<AcGeLineSeg3d>& shortHachures() const;
  const AcGePoint3dArray& dots() const;
  int fillRegionCount() const;
  const AcDbPolyline* fillRegionAt(int index) const;

  // ---- geometry checks and thinning ----
  static int IsSelfCrossing(const AcDbPolyline& polyline);
  static int IsCrossing(const AcDbPolyline& first, const AcDbPolyline& second);
  // A copy of source without the vertices that turn the line by less than the angle (0.001 radian for an
  // angle of about 0); arcs and their vertices are kept, a line closed by a repeated vertex stays closed.
  static void weed(const RvDb3dPolyline& source, RvDb3dPolyline& target, double angle);
  // The meeting of the ray or segment with the chain of curves (AcGeCurve3d pointers) nearest to its
  // start; curves touching the start are passed over when skipTouching is set. 0 (point at the origin)
  // when nothing is met or the line has no start.
  static int intersectContourWithLinearClosest(const AcArray<void*>& curves, const AcGeLinearEnt3d& linear,
                                               AcGePoint3d& point, int skipTouching);
  // Deletes every object the array holds and empties it.
  static void CleanArray(AcArray<void*>& entities);

  // The effective lineweight of a value: ByLayer the slope's layer's, ByBlock the current one for new
  // entities, Default LWDEFAULT; a value the host does not know its nearest one.
  AcDb::LineWeight getLineWeightValue(int value) const;

  // ---- drawing ----
  // Whether the slope is seen in plan (the current view direction, or the one kept while a layout
  // switch is in progress).
  static int IsPlanView(AcGiWorldDraw* worldDraw);
  // The round and arrow grips; true.
  static bool GripWorldDraw(AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entityId,
                            AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize);
  static const ACHAR* GripToolTip(AcDbGripData* grip);

  // ---- host entity ----
  AcRxObject* clone() const override;
  // Another slope's data; eNotThatKindOfClass (nothing copied) for another class.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;
  // Cloned only into the slope's own owner; for any other owner no clone and eOk.
  Acad::ErrorStatus deepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                              Adesk::Boolean isPrimary = true) const override;
  // The host's linetype scale, then the hachures again (the scale multiplies every length).
  Acad::ErrorStatus setLinetypeScale(double scale, Adesk::Boolean doSubents = true) override;
  // The end of a drag asks for a computation at the next transformation or grip move.
  void dragStatus(const AcDb::DragStat status) override;
  Acad::ErrorStatus subGetClassID(CLSID* classId) const;
  bool model2d(AcArray<void*>& entities) const override;
  bool model3d(AcArray<void*>& entities) const override;

  // Version 10: the style id, both lines, the settings only without a style, then the result. Versions 1
  // to 10 are read; a newer one gives 301 (eMakeMeProxy), as does a stored 0. A record that does not read
  // whole is refused and leaves the slope as it was.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
  // While the host undoes, nothing; otherwise the host's erase, and the slope leaves (on erase) or joins
  // again (on unerase) its style's reference list. The erase's status.
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  void subList() const override;
  // On the drawn crest or the toe, by the selection marker the drawing gave.
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  // What the drawing draws, as entities: wipeouts, hachures, dots, the thinned crest and the toe.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  // Square grips on the vertices, round ones in the middle of arcs, an arrow for each line.
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                     const AcGeVector3d& curViewDir, int bitflags) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        int bitflags) override;
  void subGripStatus(AcDb::GripStat status) override;

private:
  struct Result;
  struct Filed;
  class Drawing;

  RvDb3dPolyline& line(bool up) { return up ? mCrest : mToe; }
  const RvDb3dPolyline& line(bool up) const { return up ? mCrest : mToe; }
  // Settings changes through the shared checks, with the write check first.
  template <class Set>
  Acad::ErrorStatus changeSettings(Set&& set);
  // The drawing the slope belongs to, or the working one.
  AcDbDatabase* drawing() const;
  void emptyResult();
  void listLine(const RvDb3dPolyline& polyline, const CString& number) const;
  // The two build methods of the computation; they fill the emptied result from the thinned lines.
  void shadeCalculated(const RvDb3dPolyline& crest, const RvDb3dPolyline& toe, double scale, double shortWeight);
  void shadeNormals(const RvDb3dPolyline& crest, double scale, double shortWeight);
  // Cleans the regions and keeps those with more than one vertex; deletes the others.
  void keepRegions(AcArray<void*>& regions);
  // Reads a record into filed state; eOk when it read whole.
  Acad::ErrorStatus readRecord(AcDbDwgFiler* filer, Adesk::UInt32 version, Filed& filed) const;
  void moveVertexGrip(RvDb3dPolyline& polyline, int vertex, const AcGeVector3d& offset);
  void moveArcGrip(RvDb3dPolyline& polyline, int segment, const AcGeVector3d& offset);

  RvDb3dPolyline mCrest;
  RvDb3dPolyline mToe;
  RvDb3dPolyline mContour;
  Adesk::Int32 mRecalcPending = 0;
  AcDbObjectId mStyleId;
  RvTcSlopeSettings mSettings;
  std::unique_ptr<Result> mResult;
  mutable std::vector<std::unique_ptr<GripData>> mGripData;
};

// The hachure result of a slope.
struct RvDbSlope2d::Result {
  Adesk::Int32 shadeValid = 0;
  std::unique_ptr<AcDbPolyline> weededCrest = std::make_unique<AcDbPolyline>();
  std::vector<AcGeLineSeg3d> longHachures;
  std::vector<AcGeLineSeg3d> shortHachures;
  AcGePoint3dArray dots;
  std::vector<std::unique_ptr<AcDbPolyline>> fillRegions;
  Adesk::Int32 shadeCrossing = 0;

  // Everything but the thinned crest is emptied and both flags cleared.
  void empty();
  void copyFrom(const Result& other);
};
