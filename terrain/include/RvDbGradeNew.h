#pragma once
// RvDbGradeNew: the grading object. It holds a design edge (the footprint, a 3D polyline of the base object
// module), the rules by which slopes run from it to a target (a surface, an elevation, a horizontal
// distance or a contour line), the geometry computed from them (daylight lines, hatching lines, cut and
// fill outlines, the boundary, three triangulated surfaces) and its display style. The footprint may be
// taken from a drawing object between two parameters and clipped by a contour line taken from another.
//
// Parameters of the footprint are those of the base module's polyline (vertex i at i). The codes, the
// target region and the lists of computed geometry are the grading objects' shared types.
#include <memory>
#include <vector>

#include "RvDb3dPolyline.h"
#include "RvDbEntity.h"
#include "RvDbGradeNewStyle.h"
#include "RvSfGradeTypes.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbid.h"
#include "geintarr.h"
#include "gelnsg3d.h"
#include "gepoly3d.h"
#include "gept3dar.h"
#include "guiddef.h"

class AcDb2dPolyline;
class AcDb3dPolyline;
class AcDbArc;
class AcDbCircle;
class AcDbLine;
class AcDbPolyline;
class AcGiWorldDraw;
class RvRsDisplayStyle;

class RvDbGradeNew : public RvDbEntity, public RvSfGradeTypes {
public:
  ACRX_DECLARE_MEMBERS(RvDbGradeNew);
  static constexpr Adesk::UInt32 kCurrentVersion = 6;
  // The height of a slope side that has no slope lines.
  static constexpr double kNoSlopeHeight = 1e-10;

  enum ContourOutMode : Adesk::Int32 { kContourSlopesToContour = 0, kContourDaylightFollows = 1 };
  // 0: the contour slopes are cut slopes, any other value: fill slopes.
  enum ContourOutGradeType : Adesk::Int32 { kContourCut = 0, kContourFill = 1 };
  // Stored and filed; nothing interprets it.
  enum ContourOutElevationType : Adesk::Int32 {};

  // How the slopes meet at one footprint vertex.
  struct CornerSolving {
    // 0 no corner (straight run or an end of an open footprint), 1 the offset lines overlap, 2 they open
    // a gap that the computation fills.
    Adesk::Int32 cornerType = 0;
    // Filed and copied; nothing reads it.
    Adesk::Int32 reserved = 2;
    // How a gap is filled: 0 one mitre point, 2 a fan of rays, any other value (1) nothing.
    Adesk::Int32 solvingType = 1;
    bool operator==(const CornerSolving& other) const = default;
  };

  // A triangulated surface: triangle k joins the points at the k-th entries of the three index arrays.
  struct GradeSurface {
    // Growth 8 (not a list of two values: the arrays take initializer lists).
    AcGePoint3dArray points = AcGePoint3dArray(0, 8);
    AcGeIntArray first = AcGeIntArray(0, 8);
    AcGeIntArray second = AcGeIntArray(0, 8);
    AcGeIntArray third = AcGeIntArray(0, 8);
    void clear();
  };

  // Exported and never read.
  static int bBlock;

  RvDbGradeNew();
  ~RvDbGradeNew() override;
  RvDbGradeNew(const RvDbGradeNew&) = delete;
  RvDbGradeNew& operator=(const RvDbGradeNew&) = delete;

  // ---- settings (getters need read access, setters write access, unless said otherwise) ----
  CString name() const;
  void setName(const CString& name);
  CString description() const;
  void setDescription(const CString& description);
  GradeSide gradeSide() const;
  // Also rebuilds the corner records.
  void setGradeSide(GradeSide side);
  double baseElevation() const;
  void setBaseElevation(double elevation);
  double stepElevation() const;
  void setStepElevation(double step);
  // The embedded footprint (no access check).
  RvDb3dPolyline* footprint();
  const RvDb3dPolyline* footprint() const;
  CoordType coordType() const;
  void setCoordType(CoordType type);
  GradeTarget gradeTarget() const;
  void setGradeTarget(GradeTarget target);
  CString targetSurfaceName() const;
  void setTargetSurfaceName(const CString& name);
  double targetElevation() const;
  void setTargetElevation(double elevation);
  ElevationType targetElevationType() const;
  void setTargetElevationType(ElevationType type);
  double targetDistance() const;
  void setTargetDistance(double distance);
  DistanceType targetDistanceType() const;
  void setTargetDistanceType(DistanceType type);
  AcArray<TargetRegion>& targetRegions();
  double minimalRegionLength() const;
  void setMinimalRegionLength(double length);
  SlopeType cutSlopeType() const;
  void setCutSlopeType(SlopeType type);
  double cutSlopeValue() const;
  void setCutSlopeValue(double value);
  SlopeType fillSlopeType() const;
  void setFillSlopeType(SlopeType type);
  double fillSlopeValue() const;
  void setFillSlopeValue(double value);
  // x the footprint parameter, y the cut slope, z the fill slope.
  AcGePoint3dArray& slopeTags();
  AcGeIntArray& convexTypes();
  AcArray<CornerSolving>& cornerSlovingArray();
  ConvexType convexType() const;
  void setConvexType(ConvexType type);
  GradeAccuracy accuracyType() const;
  void setAccuracyType(GradeAccuracy type);
  double stepLine() const;
  void setStepLine(double step);
  double stepArc() const;
  void setStepArc(double step);
  PolylineList& cutDaylights();
  PolylineList& fillDaylights();
  SegmentList& cutProjections();
  SegmentList& fillProjections();
  PolylineList& cutPolygons();
  PolylineList& fillPolygons();
  PolylineList& boundaries();
  GradeSurface& fillSurface();
  GradeSurface& cutSurface();
  GradeSurface& footprintSurface();

  // No access check from here to the hatching settings.
  double cutDeltaElevation() const;
  void setCutDeltaElevation(double height);
  double fillDeltaElevation() const;
  void setFillDeltaElevation(double depth);
  // 1 clockwise, 2 counter-clockwise; not filed.
  void setClockWise(Adesk::Int32 clockWise);
  Adesk::Int32 getClockWise() const;
  double slopeLongLength() const;
  void setSlopeLongLength(double length);
  double slopeLongPercent() const;
  void setSlopeLongPercent(double percent);
  double slopeShortLength() const;
  void setSlopeShortLength(double length);
  double slopeShortPercent() const;
  void setSlopeShortPercent(double percent);
  bool slopeLongLengthByPercent() const;
  void setSlopeLongLengthByPercent(bool byPercent);
  bool slopeShortLengthByPercent() const;
  void setSlopeShortLengthByPercent(bool byPercent);
  double slopeShadingStep() const;
  void setSlopeShadingStep(double step);

  AcDbObjectId contourId() const;
  void setContourId(const AcDbObjectId& id);
  CString contourSurfaceName() const;
  void setContourSurfaceName(const CString& name);
  ContourOutMode contourOutMode() const;
  void setContourOutMode(ContourOutMode mode);
  ContourOutGradeType contourOutGradeType() const;
  void setContourOutGradeType(ContourOutGradeType type);
  ContourOutElevationType contourOutElevationType() const;
  void setContourOutElevationType(ContourOutElevationType type);
  RvDb3dPolyline* contour();
  // Copies the polyline into the embedded contour.
  void setContour(const RvDb3dPolyline* polyline);
  AcDbObjectId footprintObjectId() const;
  void setFootprintObjectId(const AcDbObjectId& id);
  bool updateFromObject() const;
  void setUpdateFromObject(bool update);
  double footprintStartParam() const;
  double footprintEndParam() const;
  // Each stores the value and reloads the footprint from its object, whatever updateFromObject says.
  void setFootprintStartParam(double param);
  void setFootprintEndParam(double param);
  // Stores both; reloads the footprint only when updateFromObject is set.
  void setFootprintParams(double start, double end);
  RvDbGradeNewStyle* style();
  // Assigns a copy of the style.
  void setStyle(const RvDbGradeNewStyle* style);
  // Does nothing.
  void getCornerPoint(int index, double a, double b, AcGePoint3dArray& points);

  // ---- initialisation from a drawing object ----
  // Each clears the computed geometry, copies the source into the footprint (duplicate vertices removed; a
  // polyline whose last vertex repeats its first becomes closed), keeps the id as footprintObjectId and
  // rebuilds the per-footprint records. An arc gives one arc segment; a circle (or a full-turn arc) a
  // closed footprint of two half circles. eNullEntityPointer, or the status of a refused conversion,
  // changes nothing.
  Acad::ErrorStatus init(const AcDbPolyline* source, const AcDbObjectId& id);
  Acad::ErrorStatus init(const AcDb3dPolyline* source, const AcDbObjectId& id);
  Acad::ErrorStatus init(const AcDb2dPolyline* source, const AcDbObjectId& id);
  Acad::ErrorStatus init(const RvDb3dPolyline* source, const AcDbObjectId& id);
  Acad::ErrorStatus init(const AcDbLine* source, const AcDbObjectId& id);
  Acad::ErrorStatus init(const AcDbArc* source, const AcDbObjectId& id);
  Acad::ErrorStatus init(const AcDbCircle* source, const AcDbObjectId& id);

  // One target region over the whole footprint, two slope tags at its ends, a convex value 1 per vertex;
  // the three surfaces emptied. The corner records are left as they are.
  void resetInternalArrays();
  // Deletes the computed lines, outlines and boundaries and empties the three surfaces.
  void clearData();
  // Rebuilds the corner records from the footprint's turns and the grading side; 1.
  int updateCornerType();

  // ---- computation ----
  // Rebuilds the computed geometry from the settings: slope lines, daylight lines, hatching, cut and
  // fill outlines and surfaces, the surface inside a closed footprint and the boundary. Needs write
  // access. False when the run could not be completed: settings it refuses (a slope or step that is not
  // positive and finite, a relative target elevation of 0, more than a million samples on a segment), a
  // surface target without an installed grading component, or a step of the numerics that failed; what
  // the run stored before it ended stays. The elevation, distance and contour targets leave the slope
  // heights (cutDeltaElevation, fillDeltaElevation) they worked with in the object.
  bool calculate();
  // +1 when b lies counter-clockwise of a by less than a half turn, else -1 (plan vectors).
  static int directionRound(const AcGeVector3d& a, const AcGeVector3d& b);
  // The daylight line W (with its elevations) split in plan at the points into parts through its
  // vertices at its elevations: a part whose middle lies above the footprint is cut, the others fill.
  // The parts are new polylines appended to the lists; false when the split fails.
  bool getPartOfPolyline(const RvDb3dPolyline* line, const AcGePoint3dArray& points, PolylineList& cutParts,
                         PolylineList& fillParts) const;
  // The triangulated area between the base line and the lines into the point and index arrays (emptied
  // first); the outlines of the triangulated areas are appended to polygons. 1.
  static int createGradeSurface(const AcGePolyline3d* base, const std::vector<const AcGePolyline3d*>& lines,
                                AcGePoint3dArray& points, AcGeIntArray& index1, AcGeIntArray& index2,
                                AcGeIntArray& index3, PolylineList& polygons);
  // The hatching lines of the slope between the footprint and a daylight part (side 2 fill, -2 cut),
  // appended to segments; false when the part cannot be placed along the footprint.
  bool getShadingForPart(const AcGePolyline3d* base, const AcGePolyline3d* part, SegmentList& segments, int side) const;
  // The outer boundary of the graded area from the base line and the daylight lines, appended to
  // boundaries; 0 without a daylight line, else 1.
  int getBoundaries(const AcGePolyline3d* base, const std::vector<const AcGePolyline3d*>& lines,
                    PolylineList& boundaries) const;

  // ---- the grading editor ----
  // The one object the product's grading editor recomputes while it edits a footprint (not owned); an
  // object that goes is no longer it.
  static void SetRecalculateForEditor(RvDbGradeNew* object);
  static RvDbGradeNew* recalculateForEditor();
  // With an editor object: its result cleared, the polyline as its footprint, its per-footprint records
  // rebuilt.
  static void initForEditor(const RvDb3dPolyline* polyline);
  // With an editor object: its result cleared and computed again, the host's ActiveX layer told.
  static void calculateForEditor();
  // Both of the above.
  static void ReCalculateGrade(const RvDb3dPolyline* polyline);

  // Status 1 (the end of a drag) marks the next grip move to compute the object again.
  void dragStatus(const AcDb::DragStat status) override;

  // ---- polylines ----
  // Removes every vertex equal in plan (global tolerance) to the one before it, keeping the bulge of the
  // segment that remains, then the last vertex of a closed polyline equal to its first; 0 when a removal
  // fails, else 1.
  static int deleteDublicatePoint(RvDb3dPolyline* polyline);
  // A new host polyline through the vertices (with their elevations), the first repeated at the end of a
  // closed one; the caller owns it.
  static AcGePolyline3d* convertDbToGePolyline(const RvDb3dPolyline* polyline);
  // The polyline becomes the fit points as straight segments; a last point equal to the first closes it.
  static void convertGeToDbPolyline(const AcGePolyline3d& geometry, RvDb3dPolyline* polyline);
  // Append the fit points, or the vertices with their elevations, to points; 1.
  static int getPolylinePoints(const AcGePolyline3d& geometry, AcGePoint3dArray& points);
  static int getPolylinePoints(const RvDb3dPolyline* polyline, AcGePoint3dArray& points);
  // Reverses the vertex order; each bulge moves to the mirrored segment with its sign changed.
  static void reversePoly(RvDb3dPolyline* polyline);

  // ---- footprint sources and contour (objects opened for read and closed again) ----
  // The footprint object converted into the polyline, duplicates removed; 0 when it cannot be opened.
  int getObjectPolyline(RvDb3dPolyline* polyline) const;
  // The footprint becomes the object's stretch between the start and end parameters; false when the
  // object cannot be read.
  bool loadFootprintFromObject();
  // Reloads the contour from its object and clips the footprint; 0 when the object cannot be opened.
  int updateContour();
  // Cuts the footprint object's polyline at the contour's ends; 1 on success.
  int clipFootprintByContour();
  // 1 when either end of the polyline projects onto an inner point of the footprint.
  int isNeedClipFootprint(const RvDb3dPolyline* polyline) const;
  // The nearest crossing in plan of the ray from the point along the direction with the contour; false
  // (out untouched) when there is none.
  bool getContourProjectionByDirect(const AcGePoint3d& point, const AcGeVector3d& direction, AcGePoint3d& out) const;

  // ---- side queries ----
  GradeSide getSideByPoint(const AcGePoint3d& point) const;
  // Whether the point lies inside the footprint; flag 0 when the way to its closest footprint point
  // crosses the outward offset, else 1.
  bool getPointFootprintPosition(const AcGePoint3d& point, int& flag) const;
  bool isPointInside(const AcGePoint3d& point) const;
  // The side that leads inside (position true) or outside; false when the footprint gives no offset.
  bool getSideByPosition(bool position, GradeSide& side) const;
  // Whether the side leads inside.
  bool getPositionBySide(GradeSide side) const;

  // ---- host protocol ----
  AcRxObject* clone() const override;
  Acad::ErrorStatus subGetClassID(CLSID* classId) const;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Versions 1 to 6; 301 for 0 or newer ones. A refused record leaves the object as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
  void subList() const override;
  // Regenerations of the kinds 2 to 6: the footprint; while dragged the daylight lines and hatching only;
  // otherwise the daylight lines, the hatching (plan views), the surfaces and the footprint labels, each
  // as its display component says.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
  // The footprint's grips while the footprint does not follow an object; none while it does.
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                     const AcGeVector3d& curViewDir, int bitflags) const override;
  // Moves the footprint's grips and removes repeated vertices; the move after a drag ended computes the
  // object again.
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        int bitflags) override;
  void subGripStatus(AcDb::GripStat status) override;
  // Marker 1 the footprint's snaps; markers 2 (cut) and 3 (fill) the daylight lines: the nearest point of
  // the nearest line, or every fit point as end points.
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  // What the object draws, as host entities.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  // Not implemented: status 1 and no points.
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;

private:
  friend struct RvSfGradeFiling;

  // The settings and per-footprint records, in declaration order, with their defaults.
  struct Settings {
    CString name;
    CString description;
    GradeSide gradeSide = kSideRight;
    double baseElevation = 0.0;
    double stepElevation = 1.0;
    CoordType coordType = kCoordNorthEast;
    AcDbObjectId footprintObjectId;
    bool updateFromObject = true;
    double footprintStartParam = kNoValue;
    double footprintEndParam = kNoValue;
    GradeTarget gradeTarget = kTargetElevation;
    CString targetSurfaceName;
    double targetElevation = 10.0;
    ElevationType targetElevationType = kElevationRelative;
    double targetDistance = 10.0;
    DistanceType targetDistanceType = kDistanceFill;
    AcArray<TargetRegion> targetRegions = AcArray<TargetRegion>(0, 8);
    double minimalRegionLength = 1.0;
    SlopeType cutSlopeType = kSlopeRatio;
    double cutSlopeValue = 1.5;
    SlopeType fillSlopeType = kSlopeRatio;
    double fillSlopeValue = 1.5;
    AcGePoint3dArray slopeTags;
    ConvexType convexType = ConvexType(1);
    AcGeIntArray convexTypes;
    GradeAccuracy accuracyType = kAccuracyFixed;
    double stepLine = 5.0;
    double stepArc = 1.0;
    double cutDeltaElevation = kNoSlopeHeight;
    double fillDeltaElevation = kNoSlopeHeight;
    Adesk::Int32 clockWise = 1;
    double slopeLongLength = 2.0;
    double slopeLongPercent = 0.8;
    double slopeShortLength = 0.5;
    double slopeShortPercent = 0.2;
    bool slopeLongLengthByPercent = true;
    bool slopeShortLengthByPercent = true;
    Adesk::Int32 reservedValue = 5;
    double slopeShadingStep = 1.0;
    AcDbObjectId contourId;
    CString contourSurfaceName;
    ContourOutMode contourOutMode = kContourSlopesToContour;
    ContourOutGradeType contourOutGradeType = kContourFill;
    ContourOutElevationType contourOutElevationType = ContourOutElevationType(0);
    AcArray<CornerSolving> corners;
  };

  // The computed geometry and the surfaces.
  struct Results {
    PolylineList cutDaylights;
    PolylineList fillDaylights;
    SegmentList cutProjections;
    SegmentList fillProjections;
    PolylineList cutPolygons;
    PolylineList fillPolygons;
    // Filed; nothing fills it.
    PolylineList additionalPolylines;
    PolylineList boundaries;
    GradeSurface footprintSurface;
    GradeSurface fillSurface;
    GradeSurface cutSurface;
  };

  // The steps every init shares once the source is in `loaded`; polylines close on a repeated first vertex.
  void initFrom(const RvDb3dPolyline& loaded, const AcDbObjectId& id, bool closeOnRepeat);
  template <class Source>
  Acad::ErrorStatus initFromHostPolyline(const Source* source, const AcDbObjectId& id);
  // The footprint offset by the distance; false when the offset fails or gives nothing.
  bool footprintOffsets(double distance, std::vector<std::unique_ptr<AcDbEntity>>& curves) const;
  // Whether the point lies inside the footprint or on it.
  bool insideFootprint(const AcGePoint3d& point) const;
  // The computation's steps (RvDbGradeNewCalculate.cpp).
  friend struct RvSfGradeRun;
  // The footprint drawn by its display component; the labels of its vertices.
  void drawFootprint(AcGiWorldDraw* worldDraw);
  void drawFootprintLabels(AcGiWorldDraw* worldDraw, RvRsDisplayStyle* display);

  Settings mSet;
  RvDb3dPolyline mFootprint{1.0, 0.0};
  RvDb3dPolyline mContour{1.0, 0.0};
  RvDbGradeNewStyle mStyle;
  Results mResults;
  // Set when a grip drag ends, consumed by the next grip move; not filed.
  bool mDragFlag = false;
};
