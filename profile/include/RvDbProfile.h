#pragma once
// RvDbProfile: the longitudinal profile of one alignment: an ordered chain of PVI records along the
// alignment's stations with vertical curves at the interior PVIs. A profile is simple (its PVIs are
// edited), superimposed (its PVIs are sampled from another profile) or offset (another profile raised
// by a constant offset). It has no graphics of its own in model space: it shows in the profile views of
// its view list, each with an override record of its own. Beside the PVIs it keeps the options the
// command modules use when they create or re-create a profile; they are stored, copied and filed here.
#include <memory>
#include <variant>
#include <vector>

#include "RvDbStyleEntity.h"
#include "RvPfProfileTypes.h"
#include "RvRsLabelMarkerFactory.h"
#include "acarray.h"
#include "dbdimdata.h"
#include "dbgrip.h"
#include "dbidar.h"
#include "gepnt2d.h"
#include "RvGeParabola.h"
#include "gearc2d.h"
#include "geblok2d.h"
#include "gedblar.h"
#include "gelnsg2d.h"
#include "gept2dar.h"
#include "gepoly2d.h"
#include "gevec2d.h"
#include "dbsubeid.h"
#include "guiddef.h"
#include "dbgrip.h"

class AcDbAlignedDimension;
class AcDbRadialDimension;
class RvDbAlignment;
class RvDbProfileStyle;
class RvDbObjectStyle;
class RvDbProfileEntity;
class RvDbProfileLabelSet;
class RvDbProfileStationDataSet;
class RvDbProfileStyle;
class RvDbProfileView;
class RvRsProfileOverride;
class RvRsProfilePVI;

class RvDbProfile : public RvDbStyleEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbProfile);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 14;

  // The plain filed fields of the profile: links, kind and the creation options. Copied as a whole by
  // assignment; the PVIs, override records, label set and station data are held beside them.
  struct Options {
    AcDbObjectId alignmentId;
    Adesk::Int32 profileNumber = -1;
    AcDbObjectIdArray viewIds;
    AcDbObjectId driverId;
    bool showTooltip = true;
    AcDbObjectId profileOtherId;
    bool showTooltipProfileOther = false;
    bool showTooltipProfileDifference = false;
    CString surfaceName;
    bool updateDynamic = false;
    Adesk::Int32 tableFixingNumber = -1;
    bool useRangeStation = false;
    double rangeStartStation = RvPf::kNoValue;
    double rangeEndStation = RvPf::kNoValue;
    Adesk::UInt8 outBorderMode = 0;
    double outBorderElevation = 0.0;
    RvPf::ProfileType profileType = RvPf::kProfileSimple;
    AcDbObjectId profileSourceId;
    AcDbObjectIdArray superimposedIds;
    double superimposedCurveStep = 10.0;
    double superimposedStartStation = RvPf::kNoValue;
    double superimposedEndStation = RvPf::kNoValue;
    bool isAddPointsStations = false;
    bool isAddPointsStartEnd = true;
    bool isAddPointsByStep = false;
    double pointsStep = 10.0;
    bool isAddPointsIntersect = true;
    bool isAddPointsFixingTable = false;
    bool isAddPointsVGP = false;
    Adesk::Int32 profileVGPNumber = -1;
    bool isRoundElevation = false;
    Adesk::UInt8 roundPrecitionElevation = 2;
    double alignmentOffset = 0.0;
    bool recreateProfile = true;
    double offset = 0.0;
    AcArray<RvPf::ProfileOffsetPart> offsetParts;
    double offsetStartStation = RvPf::kNoValue;
    double offsetEndStation = RvPf::kNoValue;
    AcDbObjectIdArray offsetProfileIds;
    CString workStationDataName;
    RvPf::ProfileSamplePointType superimposedSampleType = RvPf::kSampleByCurves;
    double superimposedStationStep = 20.0;
    bool isCreatedModeAdvanced = false;
    double advancedCurveStep = 10.0;
    CString startPVIDescription;
    CString endPVIDescription;
    CString midPVIDescription;
    bool skipUserPVIDescription = false;
    bool isAddPointsHGP = true;
    bool isClearGradePoints = false;
    bool isClearOffsetPoints = false;
    double clearGradeValue = 0.1;
    double clearOffsetValue = 0.5;
  };

  RvDbProfile();
  // Builds the owned parts anew (empty lists, own label set and station data) and then assigns.
  RvDbProfile(const RvDbProfile& other);
  ~RvDbProfile() override;
  // Copies everything but the transient state; the PVI copies are renumbered from 1.
  RvDbProfile& operator=(const RvDbProfile& other);
  // A new profile outside any drawing, built by the copy constructor.
  AcRxObject* clone() const override;

  // ---- PVI chain ----
  int pviCount() const;
  // No range checks: callers check pviCount.
  RvRsProfilePVI* pviAt(int index) const;
  RvRsProfilePVI* pviFirst() const;
  RvRsProfilePVI* pviLast() const;
  // The first PVI at the station within the equal-point tolerance; null when none.
  RvRsProfilePVI* pviAt(double station) const;
  bool pviContains(double station) const;
  // The PVI nearest to (station, elevation) in the plane; the earlier one on a tie; null without PVIs.
  RvRsProfilePVI* pviFindClosest(double station, double elevation) const;
  // Refused (false, the caller keeps the record) when the station does not exceed the last one; else
  // the profile owns, numbers and links the record. No recalculation.
  bool pviAppend(RvRsProfilePVI* pvi);
  RvRsProfilePVI* pviAppend(double station, double elevation);
  // Inserts a new PVI at the index (the caller keeps the station order) and recalculates; when the
  // calculation fails the chain is put back as it was and the answer is null.
  RvRsProfilePVI* pviInsertAt(int index, double station, double elevation);
  // Null when a PVI is at the station already; else inserts at the position the station gives.
  RvRsProfilePVI* pviInsert(double station, double elevation);
  // Removes, drops the curves of the new ends and recalculates; put back when that fails.
  void pviRemoveAt(int index);
  // Deletes every PVI and restarts the numbering at 1. No recalculation.
  void pviRemoveAll();
  // Replaces the PVIs by copies of the other profile's PVIs, numbers kept. No recalculation.
  void loadPVIs(const RvDbProfile* other);
  Adesk::UInt32 nextPVINumber() const;
  void setNextPVINumber(Adesk::UInt32 number);

  // ---- views and their override records ----
  int viewCount() const;
  AcDbObjectId viewIdAt(int index) const;
  // The view opened in the mode (the caller closes it); null outside the list or when it does not open.
  RvDbProfileView* viewAt(int index, AcDb::OpenMode mode) const;
  RvRsProfileOverride* overrideAt(int index) const;
  // The record of the view; null when the view is not in the list.
  RvRsProfileOverride* override(const AcDbObjectId& viewId) const;
  // Deletes every record and leaves the view ids: callers restore the pairing.
  void overrideRemoveAll();
  // Appends the view with the record (taken over), or a new default record when none is given.
  void viewAppend(const AcDbObjectId& viewId, RvRsProfileOverride* record = nullptr);
  void viewRemove(const AcDbObjectId& viewId);
  void viewRemoveAll();

  // ---- stations and elevations ----
  // Of the first and last PVI; 0 without PVIs.
  double startStation() const;
  double startElevation() const;
  double endStation() const;
  double endElevation() const;
  // Over the PVI points, curve ends and curve extremums; -1e20 with fewer than two PVIs.
  double minElevation() const;
  double maxElevation() const;
  // The elevation of the first PVI piece that covers the station; -1e20 when none does.
  double elevationAt(double station) const;

  // New segment entities outside the drawing (the caller owns them), tagged with the view, the PVI index,
  // the running number and the profile; the two-argument form covers the whole profile.
  void getProfileDbEntities(AcArray<RvDbProfileEntity*>& entities, const AcDbObjectId& viewId) const;
  void getProfileDbEntities(AcArray<RvDbProfileEntity*>& entities, const AcDbObjectId& viewId, double fromStation,
                            double toStation) const;

  // ---- geometric queries and accessors ----
  // Grade at the station of the first PVI piece that covers it; -1e20 when none does. The integer is
  // not used.
  double gradeAt(double station, Adesk::Int32 unused = 0) const;
  // Elevation, grade and (on curves) radius at the station; the radius is -1e20 on tangents. False
  // when no PVI piece covers the station.
  bool getProfileDataAtStation(double station, double& elevation, double& grade, double* radius = nullptr) const;
  // First PVI station <= station <= last PVI station; false without PVIs.
  bool isStationValid(double station) const;
  bool isCurveExist() const;
  // Developed length along the profile line (curves along their arc or parabola).
  double length() const;
  // The area between the profile line and the reference elevation between the two stations (in any
  // order); -1e20 for equal stations.
  double areaAt(double stationA, double stationB, double reference) const;
  // Append to the output, which is not emptied first.
  void getPVIPoints(AcGePoint2dArray& points) const;
  void getVGPoints(AcGePoint2dArray& points) const;
  void getVGPStation(AcGeDoubleArray& stations, double minimumGap, bool includeHidden) const;
  void getPVIStation(AcGeDoubleArray& stations, double minimumGap, bool includeHidden) const;
  void getExtremumPoints(AcGePoint2dArray& points) const;
  void getExtremumHighPoints(AcGePoint2dArray& points) const;
  void getExtremumLowPoints(AcGePoint2dArray& points) const;
  // Geometric pieces between the stations, as values, with their kinds: 0 line, 1 circular arc,
  // 2 parabola (an asymmetric curve gives its two halves). Both outputs are emptied first.
  using GePiece = std::variant<AcGeLineSeg2d, AcGeCircArc2d, RvGeParabola>;
  void getProfileGeEntities(std::vector<GePiece>& pieces, AcArray<Adesk::Int32>& kinds, double fromStation,
                            double toStation) const;
  // A copy (the caller owns it) of the first segment entity that spans the station; null when none.
  RvDbProfileEntity* getEntityOnStation(double station) const;
  // The style of the view at the index: the override record's when it overrides the style, else the
  // profile's own. overrideStyle opens it for read (the caller closes it; null when it does not open).
  AcDbObjectId overrideStyleId(int viewIndex) const;
  RvDbObjectStyle* overrideStyle(int viewIndex) const;
  // The override record's label set when it overrides the labels, else the profile's own.
  const RvDbProfileLabelSet& overrideLabelSet(int viewIndex) const;
  // The output becomes a copy of the view list.
  void viewGetObjectIdArray(AcDbObjectIdArray& ids) const;
  // The first PVI of the number; null when none.
  RvRsProfilePVI* pviFindByNumber(Adesk::Int32 number) const;
  bool isDrawingOnlyObject() const override;
  // The id lists of superimposed and offset profiles; at takes no range check, remove by index ignores
  // indices outside the list, remove by id takes the first equal id.
  int profileSuperimposedCount() const;
  void profileSuperimposedAppend(const AcDbObjectId& id);
  AcDbObjectId profileSuperimposedAt(int index) const;
  void profileSuperimposedRemove(int index);
  void profileSuperimposedRemove(const AcDbObjectId& id);
  void profileSuperimposedRemoveAll();
  int profileOffsetCount() const;
  void profileOffsetAppend(const AcDbObjectId& id);
  AcDbObjectId profileOffsetAt(int index) const;
  void profileOffsetRemove(int index);
  void profileOffsetRemove(const AcDbObjectId& id);
  void profileOffsetRemoveAll();
  // Plain options: getters need the profile open for read, setters open for write; nothing is
  // recomputed.
#define RVPF_PROFILE_OPTION(TYPE, NAME, SETTER) \
  TYPE NAME() const;                            \
  void SETTER(const TYPE& value);
#include "RvDbProfileOptionValues.inc"
#undef RVPF_PROFILE_OPTION
  void setOffsetStartStation(double station);
  void setOffsetEndStation(double station);
  void setStartPVIDescription(const CString& text);
  void setEndPVIDescription(const CString& text);
  void setMidPVIDescription(const CString& text);
  void setSkipUserPVIDescription(bool skip);
  bool isAddPointsFixingTable() const;
  Adesk::Int32 tableFixingNumber() const;
  void setIsAddPointsFixingTable(bool add, Adesk::Int32 number);
  double rangeStartStation() const;
  double rangeEndStation() const;
  void setRangeStation(double startStation, double endStation);
  // The low byte of the mode is stored.
  Adesk::Int32 outBorderMode() const;
  void setOutBorderMode(Adesk::Int32 mode);
  bool isAddPointsByStep() const;
  double pointsStep() const;
  void setIsAddPointsByStep(bool add, double step);
  bool isAddPointsVGP() const;
  Adesk::Int32 profileVGPNumber() const;
  void setIsAddPointsVGP(bool add, Adesk::Int32 number);
  // The low byte of the precision is stored.
  bool isRoundElevation() const;
  Adesk::Int32 roundPrecitionElevation() const;
  void setIsRoundElevation(bool round, Adesk::Int32 precision);
  // No checks: the caller keeps to valid indices, the order and non-overlap.
  RvPf::ProfileOffsetPart offsetPartGetAt(int index) const;
  void offsetPartSetAt(int index, const RvPf::ProfileOffsetPart& part);
  // Nothing outside the list.
  void offsetPartRemoveAt(int index);

  // ---- lines, directions and closest pieces in the views ----
  // The profile line from one station to the other (the PVIs' own polylines by the style), cut at both
  // stations; empty when no polyline point lies between them (a range inside one tangent).
  void getPolyline(double fromStation, double toStation, const RvDbProfileStyle* style, AcGePoint2dArray& points) const;
  // The profile's clip points in the view joined and closed down to the view's start elevation, in
  // drawing coordinates; false (the output untouched) with fewer than two PVIs or points.
  bool getBoundaryForClip(AcGePolyline2d& boundary, const RvDbProfileView* view, const RvDbProfileStyle* style) const;
  // The direction of the profile line at the station in the view's drawing units (not normalised);
  // (1, 0) for a profile shorter than 0.002 or a station outside it.
  AcGeVector2d directionAt(double station, const RvDbProfileView* view) const;
  // A copy (the caller owns it) of the segment entity nearest to the drawing point over every view,
  // naming the view where it was nearest; null without views or segments.
  RvDbProfileEntity* getClosestEntityTo(const AcGePoint3d& point) const;

  // ---- plan coordinates ----
  // Every PVI's plan point from the alignment; false, nothing changed, when a station lies off it.
  bool updateCoordinatePlan();
  // Every PVI's station from its plan point, then a recalculation; false, nothing changed, on failure.
  bool updateStationByCoordinate();
  void updateParamAtStation();
  void updateStationAtParam();
  // Regenerates every view of the list.
  void viewUpdateAll() const;

  // ---- intersections and fill/cut areas ----
  // The crossings with another profile in station/elevation, each once; whether any was found.
  bool intersectWithOtherProfile(const RvDbProfile* other, AcGePoint2dArray& points) const;
  // Fill (this profile above the other) and cut areas between the two profiles in their first shared
  // view, with the boundary of every interval (station/elevation) when the lists are given. False with
  // the outputs untouched when no view is shared or the shared view does not open; false with both
  // areas 0 when no interval was found.
  bool getVolumeArea(const RvDbProfileStyle* thisStyle, const RvDbProfile* other, const RvDbProfileStyle* otherStyle,
                     double& fillArea, double& cutArea, std::vector<AcGePolyline2d>* fillBoundaries = nullptr,
                     std::vector<AcGePolyline2d>* cutBoundaries = nullptr) const;

  // ---- host identity ----
  static const GUID kClassId;
  GUID classId() const;
  bool isPlanar() const;

protected:
  // Intersections per view through the temporary segment entities; the marker of a profile part is the
  // 1-based index of its view.
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect mode, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisMarker, Adesk::GsMarker otherMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect mode, const AcGePlane& plane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisMarker,
                                     Adesk::GsMarker otherMarker) const override;
  // The frames of the views that open.
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  // An open for write may change the PVIs (see pviChainChanged).
  Acad::ErrorStatus subOpen(AcDb::OpenMode mode) override;
  // Subentities: the part drawn in a view is the class subentity of the view's 1-based index.
  Acad::ErrorStatus subDeleteSubentPaths(const AcDbFullSubentPathArray& paths) override;
  Acad::ErrorStatus subGetGripPointsAtSubentPath(const AcDbFullSubentPath& path, AcDbGripDataPtrArray& grips,
                                                 double curViewUnitSize, int gripSize, const AcGeVector3d& curViewDir,
                                                 int bitflags) const override;
  Acad::ErrorStatus subMoveGripPointsAtSubentPaths(const AcDbFullSubentPathArray& paths,
                                                   const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                   int bitflags) override;
  Acad::ErrorStatus subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                AcArray<Adesk::GsMarker>& markers) const override;
  Acad::ErrorStatus subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker marker,
                                                const AcGePoint3d& pickPoint, const AcGeMatrix3d& viewXform,
                                                int& numPaths, AcDbFullSubentPath*& paths, int numInserts,
                                                AcDbObjectId* entAndInsertStack) const override;
  Acad::ErrorStatus subHighlight(const AcDbFullSubentPath& path, bool highlightAll) const override;
  Acad::ErrorStatus subUnhighlight(const AcDbFullSubentPath& path, bool highlightAll) const override;

public:
  // ---- calculation ----
  bool calculate();
  bool calculateSimple();
  // The source opened by the caller, or null to have it opened here.
  bool calculateSuperimposed(RvDbProfile* source);
  bool calculateOffset(RvDbProfile* source);
  // (station, elevation) samples of this profile; whether any was produced. The start and end stations
  // are -1e20 when not given; otherAlignment may be null.
  bool getProfileSamplePoints(RvPf::ProfileSamplePointType sampleType, double step, AcGePoint2dArray& points,
                              double startStation, double endStation, RvDbAlignment* otherAlignment) const;
  bool isRecalculated() const;
  void setRecalcualted(bool recalculated);

  // ---- owned parts ----
  RvDbProfileLabelSet& labelSet();
  const RvDbProfileLabelSet& labelSet() const;
  RvDbProfileStationDataSet& stationDataSet();
  const RvDbProfileStationDataSet& stationDataSet() const;
  RvRsLabelMarkerFactory& markerFactory();

  // ---- plain fields ----
  const Options& options() const;
  // Sets every plain field at once (the view ids must keep their pairing with the records).
  void setOptions(const Options& options);
  AcDbObjectId alignmentId() const;
  void setAlignmentId(const AcDbObjectId& id);
  int profileNumber() const;
  void setProfileNumber(int number);
  RvPf::ProfileType profileType() const;
  void setProfileType(RvPf::ProfileType type);
  AcDbObjectId profileSourceId() const;
  void setProfileSourceId(const AcDbObjectId& id);
  AcDbObjectId profileOtherId() const;
  void setProfileOtherId(const AcDbObjectId& id);
  const AcDbObjectIdArray& superimposedIds() const;
  void superimposedIdAppend(const AcDbObjectId& id);
  void superimposedIdRemove(const AcDbObjectId& id);
  const AcDbObjectIdArray& offsetProfileIds() const;
  void offsetProfileIdAppend(const AcDbObjectId& id);
  void offsetProfileIdRemove(const AcDbObjectId& id);
  double offset() const;
  void setOffset(double offset);
  double offsetStartStation() const;
  double offsetEndStation() const;
  void setOffsetRange(double startStation, double endStation);
  int offsetPartCount() const;
  RvPf::ProfileOffsetPart offsetPartAt(int index) const;
  // Keeps the parts sorted by start station; false, nothing stored, when the new part overlaps a stored
  // part (an end inside it, or enclosing it).
  bool offsetPartAppend(const RvPf::ProfileOffsetPart& part);
  void offsetPartRemoveAll();
  CString startPVIDescription() const;
  CString endPVIDescription() const;
  CString midPVIDescription() const;
  bool skipUserPVIDescription() const;

  // ---- grips in the views ----
  // What a grip moves.
  enum ProfileGripType : Adesk::Int32 {
    kGripPVI = 0,
    kGripTangentMid = 1,
    kGripCurveStart = 2,
    kGripCurveMid = 3,
    kGripCurveEnd = 4,
    kGripCurveThrough = 5,
    kGripAsymmetricMidShift = 6,
  };
  // The application data of one grip: which PVI it moves in which view, and the dynamic dimensions the
  // host shows for it (the host owns them; the record only refers to them).
  struct ProfileGripData {
    Adesk::Int32 gripType = kGripPVI;
    Adesk::Int32 viewIndex = 0;
    Adesk::Int32 pviIndex = 0;
    AcDbDimData* dimRadius = nullptr;
    AcDbDimData* dimGradeIn = nullptr;
    AcDbDimData* dimGradeOut = nullptr;
    double dimScale = 1.0;
  };
  // The grip records alive now, and the PVIs touched by the last grip move (ascending).
  int gripRecordCount() const { return static_cast<int>(mGripRecords.size()); }

  // Grip callbacks.
  static AcDbGripOperations::ReturnValue grip_hotGripFunc(AcDbGripData* grip, const AcDbObjectId& entityId,
                                                          int contextFlags);
  static AcDbGripOperations::ReturnValue grip_hoverFunc(AcDbGripData* grip, const AcDbObjectId& entityId,
                                                        int contextFlags);
  static AcDbGripOperations::ReturnValue grip_rtClk(AcDbGripDataPtrArray& hotGrips, const AcDbObjectId& entityId,
                                                    const ACHAR*& menuName, ContextMenuItemIndexPtr& itemIndexFunc);
  static void grip_contextMenuItemIndexFunc(unsigned int itemIndex);
  static void grip_gripOpStatFunc(AcDbGripData* grip, const AcDbObjectId& entityId,
                                  AcDbGripOperations::GripStatus status);
  static void grip_viewportDraw(AcDbGripData* grip, AcGiViewportDraw* viewportDraw, const AcDbObjectId& entityId,
                                AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, int gripSize);
  static const ACHAR* grip_toolTipFunc(AcDbGripData* grip);
  static bool grip_worldDraw(AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entityId,
                             AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize);
  static void dim_gripDimensionFunc(AcDbGripData* grip, const AcDbObjectId& entityId, double dimScale,
                                    AcDbDimDataPtrArray& dimData);
  static AcGeVector3d dim_setDimValueFunc(AcDbDimData* dimData, AcDbEntity* entity, double newValue,
                                          const AcGeVector3d& offset);

  // Bulk edits of the PVIs whose station lies in [fromStation, toStation]; the PVIs are put back when
  // the profile cannot be calculated afterwards (false).
  bool changeElevation(double value, bool relative, double fromStation, double toStation);
  bool changeGradeIn(double grade, double fromStation, double toStation);
  bool changeGradeOut(double grade, double fromStation, double toStation);

protected:
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                     const AcGeVector3d& curViewDir, int bitflags) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        int bitflags) override;
  void subGripStatus(AcDb::GripStat status) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // A grip at the point carrying the record (taken over into the grip record list).
  AcDbGripData* grip_create(const AcGePoint3d& point, ProfileGripData* record) const;

public:
  // The profile's own style opened for read (the caller closes it); null when it does not open.
  RvDbObjectStyle* style() const;

  // ---- entity ----
  CString objectTypeName() const override;
  // Assigns the name only when it differs.
  void setName(const CString& name) override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  // ---- drawing ----
  // The PVI indices a grip drag moves; while the host drags only these PVIs draw. Transient.
  const AcArray<Adesk::Int32>& editedPVIIndices() const;
  void setEditedPVIIndices(const AcArray<Adesk::Int32>& indices);
  // One new polyline (drawing coordinates, the caller owns it) per view that shows some of the profile.
  bool model2d(AcArray<void*>& entities) const override;
  bool model3d(AcArray<void*>& entities) const override;
  // The labels of the profile's own label set as new entities, per view; a non-zero hide switches the
  // generators off afterwards.
  bool modelLabels(AcArray<void*>& entities, int hide) override;

protected:
  // Draws the profile in every view of its list and, for a project profile, its 3D polyline in plan.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
  // Unlinks from the alignment, the views and the source, erases or unerases the dependent profiles and
  // clears the second-profile links of the drawing's other profiles.
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

private:
  friend class RvRsProfilePVI;

  // What lets a look-up of a station pass over the PVIs that refuse it at once (getDataSpan): for each
  // place in the chain, the highest span end up to it and the lowest span start from it. Answers are
  // still the first PVI's, in the chain's order, that holds the station, whatever the order of the spans.
  struct PVISpanBounds {
    std::vector<double> highestEndUpTo;
    std::vector<double> lowestStartFrom;
    double tolerance = 0.0;
    bool current = false;
  };
  // Every change of a PVI or of the chain calls it: the bounds are made again before they are used.
  void pviChainChanged() const;
  // The bounds while the profile is in a drawing and open for read only (nothing can change the chain
  // then); null otherwise, when every PVI is asked in turn.
  const PVISpanBounds* pviSpanBounds() const;
  // getDataAt of the first PVI that answers for the station.
  bool firstPVIDataAt(double station, double& elevation, double& grade, double* radius) const;
  // The profile line clipped to the view's frame and the PVIs' own elements, for the listed PVIs (every
  // PVI when indices is null); a non-zero marker is set first.
  bool worldDrawProfileLine(AcGiWorldDraw* worldDraw, const RvDbProfileView* view, const RvDbProfileStyle* style,
                            const Adesk::Int32* indices, int count, Adesk::LongPtr marker) const;
  // Everything the profile draws in one view of its list.
  void drawInView(AcGiWorldDraw* worldDraw, RvDbProfileView* view, const RvDbProfileStyle* style, int viewIndex,
                  bool dragging);
  void clearSecondProfileLinks() const;
  void linkChain();
  void takePVI(RvRsProfilePVI* pvi);
  // Puts a kept chain back in place, owned by and linked in this profile.
  void restorePVIs(std::vector<std::unique_ptr<RvRsProfilePVI>> pvis);
  double extremeElevation(bool lowest) const;
  // Inserts the part in start order; false when it overlaps a stored part.
  static bool appendOffsetPart(AcArray<RvPf::ProfileOffsetPart>& parts, const RvPf::ProfileOffsetPart& part);
  Acad::ErrorStatus readRecord(AcDbDwgFiler* filer, Adesk::UInt32 version);
  bool offsetRebuild(RvDbProfile& source);
  static void trimSegment(RvDbProfileEntity& segment, const RvDbProfile& source, double from, double to);
  Acad::ErrorStatus moveGripRecord(ProfileGripData& record, const AcGeVector3d& offset, const RvDbProfileStyle& style,
                                   bool single);
  bool moveTangent(int pviIndex, const AcGeVector2d& delta, const AcGeBoundBlock2d& bound);
  bool restoreAfterCalculate(const RvDbProfile& kept);

  Options mF;
  Adesk::UInt32 mNextPVINumber = 1;
  std::vector<std::unique_ptr<RvRsProfilePVI>> mPVIs;
  std::vector<std::unique_ptr<RvRsProfileOverride>> mOverrides;
  RvRsLabelMarkerFactory mMarkerFactory;
  std::unique_ptr<RvDbProfileLabelSet> mLabelSet;
  std::unique_ptr<RvDbProfileStationDataSet> mStationDataSet;
  // Transient state: never filed or copied.
  bool mIsRecalculated = false;
  AcArray<Adesk::Int32> mEditedPVIIndices;
  mutable std::vector<std::unique_ptr<ProfileGripData>> mGripRecords;
  mutable PVISpanBounds mPVISpanBounds;
};
