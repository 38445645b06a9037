#pragma once
// RvDbGrade: the older grading object. Like the newer one it holds a design edge (the footprint, a 3D
// polyline of the base object module), the rules by which cut and fill slopes run from it to a target (a
// surface, an elevation or a horizontal distance) and the geometry that results; unlike it, it does not
// compute that geometry itself. It hands itself and its result lists to the grading component installed
// in the terrain module (RvMtGrade, rvsfSetMathematicsGrade) and stores, files, lists and draws what the
// component leaves there, in the colours, linetypes and visibility it keeps for each kind of result.
//
// The result lists own their elements: whoever puts an element into a list gives up ownership.
#include "RvDb3dPolyline.h"
#include "RvDbEntity.h"
#include "RvSfGradeTypes.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbcolor.h"
#include "dbid.h"
#include "geintarr.h"
#include "gept3dar.h"

class AcDb2dPolyline;
class AcDb3dPolyline;
class AcDbArc;
class AcDbCircle;
class AcDbLine;
class AcDbPolyline;
class RvCmColor;
class RvMtGrade;

class RvDbGrade : public RvDbEntity, public RvSfGradeTypes {
public:
  ACRX_DECLARE_MEMBERS(RvDbGrade);
  static constexpr Adesk::UInt32 kCurrentVersion = 2;

  RvDbGrade();
  // An object that goes is no longer the editor's, nor the installed component's.
  ~RvDbGrade() override;
  RvDbGrade(const RvDbGrade&) = delete;
  RvDbGrade& operator=(const RvDbGrade&) = delete;

  // ---- settings (getters need read access, setters write access) ----
  CString name() const;
  void setName(const CString& name);
  CString description() const;
  void setDescription(const CString& description);
  CString targetSurfaceName() const;
  void setTargetSurfaceName(const CString& name);
  double baseElevation() const;
  void setBaseElevation(double elevation);
  double stepElevation() const;
  void setStepElevation(double step);
  double targetElevation() const;
  void setTargetElevation(double elevation);
  double targetDistance() const;
  void setTargetDistance(double distance);
  double minimalRegionLength() const;
  void setMinimalRegionLength(double length);
  double cutSlopeValue() const;
  void setCutSlopeValue(double value);
  double fillSlopeValue() const;
  void setFillSlopeValue(double value);
  double stepLine() const;
  void setStepLine(double step);
  double stepArc() const;
  void setStepArc(double step);
  GradeSide gradeSide() const;
  void setGradeSide(GradeSide side);
  CoordType coordType() const;
  void setCoordType(CoordType type);
  GradeTarget gradeTarget() const;
  void setGradeTarget(GradeTarget target);
  ElevationType targetElevationType() const;
  void setTargetElevationType(ElevationType type);
  DistanceType targetDistanceType() const;
  void setTargetDistanceType(DistanceType type);
  SlopeType cutSlopeType() const;
  void setCutSlopeType(SlopeType type);
  SlopeType fillSlopeType() const;
  void setFillSlopeType(SlopeType type);
  ConvexType convexType() const;
  void setConvexType(ConvexType type);
  GradeAccuracy accuracyType() const;
  void setAccuracyType(GradeAccuracy type);

  // The lists themselves, for reading and writing (read access asserted). A slope tag's x is the footprint
  // parameter, y the cut slope, z the fill slope.
  AcArray<TargetRegion>& targetRegions();
  AcGePoint3dArray& slopeTags();
  AcGeIntArray& convexTypes();
  // The result lists (no access check).
  PolylineList& cutDaylights();
  PolylineList& fillDaylights();
  SegmentList& cutProjections();
  SegmentList& fillProjections();
  PolylineList& cutPolygons();
  PolylineList& fillPolygons();
  PolylineList& boundaries();
  // The embedded footprint (no access check).
  RvDb3dPolyline* footprint();

  // The stored colours; a stored ByBlock colour answers the object's own colour.
  RvCmColor colorFootprint() const;
  RvCmColor colorCutProjection() const;
  RvCmColor colorFillProjection() const;
  RvCmColor colorCutDaylight() const;
  RvCmColor colorFillDaylight() const;
  RvCmColor colorFootprintSurface() const;
  RvCmColor colorCutSurface() const;
  RvCmColor colorFillSurface() const;
  void setColorFootprint(const AcCmColor& color);
  void setColorFootprint(Adesk::UInt16 index);
  void setColorCutProjection(const AcCmColor& color);
  void setColorCutProjection(Adesk::UInt16 index);
  void setColorFillProjection(const AcCmColor& color);
  void setColorFillProjection(Adesk::UInt16 index);
  void setColorCutDaylight(const AcCmColor& color);
  void setColorCutDaylight(Adesk::UInt16 index);
  void setColorFillDaylight(const AcCmColor& color);
  void setColorFillDaylight(Adesk::UInt16 index);
  void setColorFootprintSurface(const AcCmColor& color);
  void setColorFootprintSurface(Adesk::UInt16 index);
  void setColorCutSurface(const AcCmColor& color);
  void setColorCutSurface(Adesk::UInt16 index);
  void setColorFillSurface(const AcCmColor& color);
  void setColorFillSurface(Adesk::UInt16 index);

  // The stored linetypes; the ByBlock linetype of the object's drawing answers the object's own. The name
  // forms store the ByLayer linetype of the object's drawing (the working drawing outside one) for a name
  // the working drawing does not have.
  AcDbObjectId linetypeFootprint() const;
  AcDbObjectId linetypeCutProjection() const;
  AcDbObjectId linetypeFillProjection() const;
  AcDbObjectId linetypeCutDaylight() const;
  AcDbObjectId linetypeFillDaylight() const;
  void setLinetypeFootprint(const AcDbObjectId& id);
  void setLinetypeFootprint(const ACHAR* name);
  void setLinetypeCutProjection(const AcDbObjectId& id);
  void setLinetypeCutProjection(const ACHAR* name);
  void setLinetypeFillProjection(const AcDbObjectId& id);
  void setLinetypeFillProjection(const ACHAR* name);
  void setLinetypeCutDaylight(const AcDbObjectId& id);
  void setLinetypeCutDaylight(const ACHAR* name);
  void setLinetypeFillDaylight(const AcDbObjectId& id);
  void setLinetypeFillDaylight(const ACHAR* name);

  bool visibleCutProjection() const;
  void setVisibleCutProjection(bool visible);
  bool visibleFillProjection() const;
  void setVisibleFillProjection(bool visible);
  bool visibleCutDaylight() const;
  void setVisibleCutDaylight(bool visible);
  bool visibleFillDaylight() const;
  void setVisibleFillDaylight(bool visible);
  bool visibleFootprintSurface() const;
  void setVisibleFootprintSurface(bool visible);
  bool visibleCutSurface() const;
  void setVisibleCutSurface(bool visible);
  bool visibleFillSurface() const;
  void setVisibleFillSurface(bool visible);
  // Footprint grips make the footprint's vertices grips; the other three are stored and filed.
  bool gripFootprint() const;
  void setGripFootprint(bool on);
  bool gripTargetRegion() const;
  void setGripTargetRegion(bool on);
  bool gripSlopeTag() const;
  void setGripSlopeTag(bool on);
  bool gripSlopeValue() const;
  void setGripSlopeValue(bool on);

  // ---- footprint set-up ----
  // Each empties the results, makes the source the footprint and rebuilds the per-footprint lists. An arc
  // gives one arc segment on its own side, also across the zero angle; a circle (or a full-turn arc) a
  // closed footprint of two half circles. eNullEntityPointer, or the status of a refused conversion,
  // changes nothing.
  Acad::ErrorStatus init(const AcDbPolyline* source);
  Acad::ErrorStatus init(const AcDb3dPolyline* source);
  Acad::ErrorStatus init(const AcDb2dPolyline* source);
  Acad::ErrorStatus init(const RvDb3dPolyline* source);
  Acad::ErrorStatus init(const AcDbLine* source);
  Acad::ErrorStatus init(const AcDbArc* source);
  Acad::ErrorStatus init(const AcDbCircle* source);
  // One target region over the whole footprint from the object's target, two slope tags at its ends (a
  // vertical slope as 1e-200, a horizontal one as 1e200), one convex value 3 per footprint vertex.
  void resetInternalArrays();

  // ---- computation ----
  // Empties the results, then hands the object and its lists to the installed grading component and
  // lets it compute (its answer is not used). Without a component the results stay empty.
  void calculate();
  // Deletes the elements of every result list.
  void clearData();

  // ---- the grading editor ----
  // The one object the product's grading editor recomputes while it edits a footprint (not owned; null
  // switches the editor functions off).
  static void SetRecalculateForEditor(RvDbGrade* object);
  static RvDbGrade* recalculateForEditor();
  // With an editor object: its results emptied, the polyline as its footprint, its per-footprint lists
  // rebuilt, then calculateForEditor.
  static void ReCalculateGrade(const RvDb3dPolyline* polyline);
  // The same without the computation.
  static void initForEditor(const RvDb3dPolyline* polyline);
  // With an editor object: its results emptied and computed by the installed component, the host's
  // ActiveX layer told that it changed.
  static void calculateForEditor();

  // ---- host protocol ----
  // The host's copy, every setting copied once more.
  AcRxObject* clone() const override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Versions 1 (no boundaries list) and 2; 301 for 0 or newer ones. A refused record leaves the object as
  // it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  // The version group, then every field as groups; a record of the version group alone (as earlier
  // writers made it) reads with the object's fields as they are.
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
  // In the real regenerations (kinds 2 to 6): the footprint, the visible daylight lines and projection
  // lines, the footprint surface of a closed footprint and the cut and fill surfaces when visible.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
  void subList() const override;
  // What the object draws, as host entities.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  // The footprint's grips while footprint grips are on; none otherwise.
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  // Moves the footprint's grips (while footprint grips are on), then computes the object again.
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
  friend struct RvSfOlderGradeFiling;

  // A colour, linetype and visibility of one kind of result.
  struct Display {
    AcCmColor color;
    AcDbObjectId linetype;
    bool visible = true;
  };

  // The settings, in declaration order, with their defaults.
  struct Settings {
    CString name;
    CString description;
    GradeSide gradeSide = kSideRight;
    double baseElevation = 0.0;
    double stepElevation = 1.0;
    CoordType coordType = kCoordNorthEast;
    GradeTarget gradeTarget = kTargetElevation;
    CString targetSurfaceName;
    double targetElevation = 10.0;
    ElevationType targetElevationType = kElevationRelative;
    double targetDistance = 10.0;
    DistanceType targetDistanceType = kDistanceFill;
    AcArray<TargetRegion> targetRegions = AcArray<TargetRegion>(0, 8);
    double minimalRegionLength = 1.0;
    SlopeType cutSlopeType = kSlopeRatio;
    double cutSlopeValue = 2.0 / 3.0;
    SlopeType fillSlopeType = kSlopeRatio;
    double fillSlopeValue = 2.0 / 3.0;
    AcGePoint3dArray slopeTags = AcGePoint3dArray(0, 8);
    ConvexType convexType = ConvexType(3);
    AcGeIntArray convexTypes = AcGeIntArray(0, 8);
    GradeAccuracy accuracyType = kAccuracyFixed;
    double stepLine = 5.0;
    double stepArc = 5.0;
    // The footprint's colour and linetype (it is always shown), then the five kinds of lines and the
    // three surfaces (surfaces have no linetype of their own).
    Display footprint;
    Display cutProjection;
    Display fillProjection;
    Display cutDaylight;
    Display fillDaylight;
    Display footprintSurface;
    Display cutSurface;
    Display fillSurface;
    bool gripFootprint = true;
    bool gripTargetRegion = true;
    bool gripSlopeTag = true;
    bool gripSlopeValue = true;
  };

  // The computed geometry, in the order it is handed to the component and filed.
  struct Results {
    PolylineList cutDaylights;
    PolylineList fillDaylights;
    SegmentList cutProjections;
    SegmentList fillProjections;
    PolylineList cutPolygons;
    PolylineList fillPolygons;
    // Filled by the component at will; filed, not drawn, not listed.
    PolylineList additionalPolylines;
    PolylineList boundaries;
  };

  static Settings defaultSettings();
  // The steps every init shares once the source is in `loaded`.
  void initFrom(const RvDb3dPolyline& loaded);
  template <class Source>
  Acad::ErrorStatus initFromHostPolyline(const Source* source);
  // Hands the object and its lists to the component and lets it compute.
  void handOver(RvMtGrade& component);
  RvCmColor shownColor(const AcCmColor& stored) const;
  AcDbObjectId shownLinetype(const AcDbObjectId& stored) const;
  AcDbObjectId linetypeNamed(const ACHAR* name) const;

  Settings mSet;
  RvDb3dPolyline mFootprint{1.0, 0.0};
  Results mResults;
};
