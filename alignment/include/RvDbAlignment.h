#pragma once
// RvDbAlignment: the horizontal alignment of a road or other linear work, a custom curve of the drawing.
// It holds its plan, the data its stations are counted from (start station, order, equations, a
// station index or the stationing of another alignment), the descriptions of its PIs, the links to the
// objects built on it (profiles, views, sections, corridor, geology and material data, projection source
// sets) and its superelevation record. Lengths along the alignment run from 0 at its start; -1e20 in
// any length, station or offset means no value.
#include <memory>
#include <utility>
#include <vector>

#include "RvDbAlignmentLabelSet.h"
#include "RvDbStyleCurve.h"
#include "RvRsProjectionSource.h"
#include "RvRsSuperElevation.h"
#include "RvStStationEquation.h"
#include "acarray.h"
#include "dbgrip.h"
#include "dbidar.h"
#include "dbsubeid.h"
#include "guiddef.h"
#include "gept3dar.h"
#include "gevec2d.h"
#include "plan/RvRsAlignmentPlan.h"

class AcDbDimData;
class RvStFeatureData;
class RvStValue;
class AcDbSpline;

namespace RvAg {
// The no-value marker of lengths, stations, offsets and coordinates.
inline constexpr double kNoValue = -1e20;
// The stored description of a PI that uses the generated text.
inline constexpr const ACHAR* kDefaultDescription = u"%def%";
// The text of a station or offset that has no value.
inline constexpr const ACHAR* kNoValueText = u"?????";
}  // namespace RvAg

class RvDbAlignment : public RvDbStyleCurve {
public:
  ACRX_DECLARE_MEMBERS(RvDbAlignment);

  static constexpr Adesk::UInt32 kCurrentVersionNumber = 13;
  // The alignment code of the kernel's entity types.
  static constexpr int kEntityTypeAlignment = 509;

  RvDbAlignment();
  RvDbAlignment(const RvDbAlignment& other);
  ~RvDbAlignment() override;
  RvDbAlignment& operator=(const RvDbAlignment& other);

  // ---- identity ----
  CString objectTypeName() const override;
  CString typeString() const override;
  RvSt::EntityType entityType() const override;
  bool isDrawingOnlyObject() const override { return false; }
  // The class id the host's COM layer names the class by.
  Acad::ErrorStatus subGetClassID(CLSID* classId) const;

  // ---- scalar members ----
  bool isCompound() const;
  void setIsCompound(bool on);
  int startNumberPI() const;
  void setStartNumberPI(int number);
  // The number the PI at `index` of the PI list shows: startNumberPI() + index, held to the range of int,
  // since the start is the user's and may be any number.
  int numberPI(int index) const;
  double startInternalStation() const;
  void setStartInternalStation(double station);
  RvSt::StationOrderType stationOrder() const;
  void setStationOrder(RvSt::StationOrderType order);
  bool useEquations() const;
  void setUseEquations(bool on);
  bool useStationIndex() const;
  void setUseStationIndex(bool on);
  double stationIndex() const;
  void setStationIndex(double index);
  CString negativeSymbol() const;
  void setNegativeSymbol(const CString& symbol);
  bool useStationAlignment() const;
  void setUseStationAlignment(bool on);
  bool stationAlignmentUseStationIndex() const;
  void setStationAlignmentUseStationIndex(bool on);
  double stationAlignmentStationIndex() const;
  void setStationAlignmentStationIndex(double index);

  // ---- plans and equations ----
  RvRsAlignmentPlan& plan();
  const RvRsAlignmentPlan& plan() const;
  RvRsAlignmentPlan& stationAlignmentPlan();
  const RvRsAlignmentPlan& stationAlignmentPlan() const;
  RvStStationEquations& stationAlignmentEquations();
  const RvStStationEquations& stationAlignmentEquations() const;
  // The own equations, rebuilt from the start station, the order, the plan length and the
  // use-equations switch on every call.
  RvStStationEquations& equations();
  const RvStStationEquations& equations() const;
  RvRsSuperElevation& superElevation();
  const RvRsSuperElevation& superElevation() const;
  // The embedded label set; this alignment is its owner.
  RvDbAlignmentLabelSet& labelSet();
  const RvDbAlignmentLabelSet& labelSet() const;

  // ---- stationing ----
  // The station alignment's equations when one is used, else the own equations.
  RvStStationEquations* workEquations();
  const RvStStationEquations* workEquations() const;
  double lengthToStation(double length) const;
  double stationToLength(double station) const;
  // A length of this alignment to one of the station alignment (or back); unchanged without one.
  double convertLength(double length, bool toStationAlignment) const;
  AcGePoint2d stationOffset(const AcGePoint2d& point) const;
  void stationOffset(const AcGePoint2d& point, double& length, double& offset) const;
  AcGePoint2d pointLocation(double length, double offset) const;
  AcGePoint2d pointLocation(const AcGePoint2d& lengthAndOffset) const;
  AcGeVector2d direction(double length) const;
  double degree(double length) const;
  // Whether a spiral of the plan is offset from its base (the name's first letter is Cyrillic).
  bool сontainSpiralOffset() const;
  // Lengths of the regular station marks (minor marks negated); the equations' success flag.
  bool getStationLength(AcArray<double>& lengths, int marksInside, int minor, double step,
                        RvSt::StationDelimiterDigitType delimiter);
  // Pairs of neighbouring marks whose distance on this alignment differs from that on the station
  // alignment by the tolerance or more; appended. False without a station alignment.
  bool getIrregularStation(AcArray<double>& startLengths, AcArray<double>& endLengths, AcArray<double>& distances,
                           double tolerance);

  // ---- links: profiles and views ----
  int profileCount() const;
  AcDbObjectId profileAt(int index) const;
  AcDbObjectId profileAtName(const CString& name) const;
  void profileAppend(const AcDbObjectId& id);
  void profileRemove(const AcDbObjectId& id);
  void profileRemoveAll();
  void profileUpdateAll() const;
  void profileGetObjectIdArray(AcDbObjectIdArray& ids) const;
  int viewCount() const;
  AcDbObjectId viewAt(int index) const;
  void viewAppend(const AcDbObjectId& id);
  void viewRemove(const AcDbObjectId& id);
  void viewRemoveAll();
  void viewUpdateAll() const;
  void viewGetObjectIdArray(AcDbObjectIdArray& ids) const;
  bool viewIsNameExist(const CString& name) const;
  CString viewNextName(const CString& name) const;

  // ---- links: tooltip, checks, other modules' objects ----
  bool showTooltip() const;
  void setShowTooltip(bool on);
  bool showTooltipProfile1() const;
  void setShowTooltipProfile1(bool on);
  // The stored id when it is null or opens as a styled entity; otherwise the null id.
  AcDbObjectId tooltipProfile1() const;
  void setTooltipProfile1(const AcDbObjectId& id);
  bool showTooltipProfile2() const;
  void setShowTooltipProfile2(bool on);
  AcDbObjectId tooltipProfile2() const;
  void setTooltipProfile2(const AcDbObjectId& id);
  bool showTooltipProfileDifference() const;
  void setShowTooltipProfileDifference(bool on);
  bool checkError() const;
  void setCheckError(bool on);
  AcDbObjectId errorStyleId() const;
  void setErrorStyleId(const AcDbObjectId& id);
  AcDbObjectId errorProfileId() const;
  void setErrorProfileId(const AcDbObjectId& id);
  AcDbObjectId surveyObejctId() const;
  void setSurveyObjectId(const AcDbObjectId& id);
  bool isSurveyAlignment() const;
  AcDbObjectId geologyExtendedDataId() const;
  void setGeologyExtendedDataId(const AcDbObjectId& id);
  AcDbObjectId currentProfile() const;
  void setCurrentProfile(const AcDbObjectId& id);
  AcDbObjectId materialDataId() const;
  void setMaterialDataId(const AcDbObjectId& id);
  AcDbObjectId sectionsId() const;
  void setSectionsId(const AcDbObjectId& id);
  AcDbObjectId corridorDataId() const;
  void setCorridorDataId(const AcDbObjectId& id);
  AcDbObjectId idCorridorSurfaceDescTree() const;
  // Creates the root node of the corridor surface descriptions once, owned by this alignment.
  void createCorridorSurfaceDescTreeRoot(AcDbDatabase* database);
  void corridorSurfaceDescRemoveId();
  AcArray<int>& errorGsMarkerArray() { return mErrorGsMarkers; }
  AcArray<CString>& errorStringArray() { return mErrorStrings; }
  AcArray<AcGePoint3d>& errorBorderArray() { return mErrorBorder; }

  // ---- links: sections and children ----
  // The sections object opened in the mode (the caller closes it); null when it does not open.
  RvDbStyleEntity* sections(AcDb::OpenMode mode) const;
  void lineGetObjectIdArray(AcDbObjectIdArray& ids) const;
  void groupGetObjectIdArray(AcDbObjectIdArray& ids) const;
  // Withdrawn: they show a message and answer nothing.
  int lineCount() const;
  AcDbObjectId lineAt(int index) const;
  bool getChildObjects(int kind, AcDbObjectIdArray& ids) override;
  void setErasedFromProject(bool erased, bool withChildren = false) override;

  // ---- projection source sets (owned) ----
  int projectionSourceSetCount() const;
  RvRsProjectionSourceSet* projectionSourceSetAt(int index) const;
  bool projectionSourceSetIsNameExist(const CString& name) const;
  CString projectionSourceSetNextName(const CString& name) const;
  RvRsProjectionSourceSet* projectionSourceSetAppend(const CString& name, const CString& description);
  void projectionSourceSetRemove(const CString& name);
  void projectionSourceSetRemoveAt(int index);
  void projectionSourceSetRemoveAll();

  // ---- PI descriptions ----
  CString descriptionPI(int index) const;
  const AcArray<CString>& descriptionPI() const;
  const AcArray<AcGePoint2d>& coordinatesPI() const;
  AcGePoint2d descriptionPICoordinate(int index) const;
  void setDescriptionPI(int index, const CString& text);
  void setDescriptionPI(const AcArray<CString>& texts);
  void setCoordiantesPI(const AcArray<AcGePoint2d>& points);
  void removeDescriptionPI(int index);
  int isDescriptionPIChanged(int index) const;
  CString descriptionPIStart() const;
  void setDescriptionPIStart(const CString& text);
  CString descriptionPIEnd() const;
  void setDescriptionPIEnd(const CString& text);
  CString descriptionPIFormatString() const;
  void setDescriptionPIFormatString(const CString& text);
  bool skipPIRedefinedDescIndexing() const;
  void setSkipPIRedefinedDescIndexing(bool on);
  void updatePICoordinates();
  // Brings descriptions and coordinates in line with the PI records, matching texts by PI point.
  void updateInfoPI(bool eraseLabels);
  static void connectToPIDescriptionData(RvStFeatureData& data);

  // ---- curve protocol answers that do not depend on the plan ----
  Adesk::Boolean isClosed() const override;
  Adesk::Boolean isPeriodic() const override;
  Adesk::Boolean isPlanar() const override;
  Acad::ErrorStatus getSecondDeriv(double param, AcGeVector3d& secDeriv) const override;
  Acad::ErrorStatus getSecondDeriv(const AcGePoint3d& point, AcGeVector3d& secDeriv) const override;
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, const AcGeVector3d& direction,
                                      AcGePoint3d& pointOnCurve, Adesk::Boolean extend = false) const override;
  using RvDbStyleCurve::getClosestPointTo;
  Acad::ErrorStatus getOrthoProjectedCurve(const AcGePlane& plane, AcDbCurve*& projCrv) const override;
  Acad::ErrorStatus getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& projDir,
                                      AcDbCurve*& projCrv) const override;
  Acad::ErrorStatus getOffsetCurvesGivenPlaneNormal(const AcGeVector3d& normal, double offsetDist,
                                                    AcDbVoidPtrArray& offsetCurves) const override;
  Acad::ErrorStatus getSpline(AcDbSpline*& spline) const;
  Acad::ErrorStatus extend(double newParam) override;
  Acad::ErrorStatus extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) override;
  Acad::ErrorStatus getArea(double& area) const override;

  // ---- curve protocol answered from the plan ----
  // The parameter is the plan's chain parameter, the distance its station; points lie at z = 0 and the
  // z of a given point is ignored. On an invalid plan the queries answer eNotImplementedYet (status 1)
  // with the output unset; getPlane, getFirstDeriv and getClosestPointTo need no valid plan.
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
  // The nearest point of the tangents, arcs and spirals (the extend flag is ignored); the origin when
  // there are none.
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                      Adesk::Boolean extend = false) const override;
  // Host curves are not split from an alignment (status 1): getAlignmentSplitCurves makes alignments.
  Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override;
  Acad::ErrorStatus getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const override;
  // The host's offset: the offset curves of a lightweight polyline through the plan (spirals sampled).
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;

  // ---- geometric edits ----
  // New alignments (in no database, owned by the caller) between consecutive parameters, from the start
  // to the end: eInvalidInput without parameters, eGeneralModelingFailure when pieces cannot be built
  // or chained (the alignments completed before stay in the list).
  virtual Acad::ErrorStatus getAlignmentSplitCurves(const AcGeDoubleArray& params,
                                                    AcArray<RvDbAlignment*>& alignments) const;
  virtual Acad::ErrorStatus getAlignmentSplitCurves(const AcGePoint3dArray& points,
                                                    AcArray<RvDbAlignment*>& alignments) const;
  // A new alignment (in no database, owned by the caller) at the signed distance to the right; null
  // with eOk for an empty plan, null with an error status otherwise.
  Acad::ErrorStatus getAlignmentOffsetCurves(double distance, RvDbAlignment*& alignment) const;
  // A copy made by the copy constructor; null when it cannot be made.
  AcRxObject* clone() const override;
  // The parent-erase mark: an object that erases this alignment as its parent raises it around the
  // erase. Not filed, not copied.
  bool isParentErase() const { return mSubclassFlag; }
  void setParentErase(bool on) { mSubclassFlag = on; }

  // ---- output models ----
  // One lightweight polyline of the plan (arcs as bulges, spirals as chords between their samples);
  // false for an empty plan.
  bool model2d(AcArray<void*>& entities) const override;
  // The entities the alignment's single labels draw, appended (owned by the caller); with hide non-zero
  // the labels are made invisible and every generator of the label set is switched off. Always true.
  bool modelLabels(AcArray<void*>& entities, int hide) override;

  // ---- filing ----
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

  // ---- grips ----
  // Grip kinds. Grips stand on the PI records of the plan (with start, end, break and joint records).
  enum GripKind : Adesk::Int32 {
    kGripPI = 0,
    kGripTangentMid = 1,
    kGripCurveStart = 2,
    kGripCurveMid = 3,
    kGripCurveEnd = 4,
    kGripSlideIn = 10,
    kGripSlideOut = 11,
    kGripJoint = 12,
    kGripAlignmentEnd = 13,
  };
  // The application data of every grip.
  struct GripInfo {
    Adesk::Int32 kind = kGripPI;
    Adesk::Int32 recordIndex = 0;  // the PI record; for the end grips 0 at the start, the last at the end
    AcDbFullSubentPath path;
    Adesk::Int32 curveIndex = -1;    // the arc whose midpoint carries a radius grip
    AcDbDimData* dimData = nullptr;  // the dynamic dimension shown for the grip, owned by the host
    CString toolTip;
    AcGeVector2d direction = AcGeVector2d::kXAxis;  // slide and end grips: from the anchor to the grip
    AcGePoint2d point;                              // the record's point (origin for the end grips)
  };
  // The records of the grips handed out and not yet dropped by the host.
  int gripInfoCount() const { return int(mGripInfos.size()); }
  const GripInfo* gripInfoAt(int index) const;
  int subentGripInfoCount() const { return int(mSubentGripInfos.size()); }
  // Drops subentity grip records: every record of the path, or all of them for a null path, when the
  // grips are to be deleted; other statuses change nothing.
  void subentGripStatusImpl(AcDb::GripStat status, const AcDbFullSubentPath* path);

  // Grip callbacks.
  static AcDbGripData* grip_create(const AcGePoint3d& point, GripInfo* info);
  static bool grip_worldDraw(AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entityId,
                             AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize);
  static const ACHAR* grip_toolTipFunc(AcDbGripData* grip);
  static void dim_gripDimensionFunc(AcDbGripData* grip, const AcDbObjectId& entityId, double dimScale,
                                    AcDbDimDataPtrArray& dimData);
  static AcGeVector3d dim_setDimValueFunc(AcDbDimData* dimData, AcDbEntity* entity, double newValue,
                                          const AcGeVector3d& offset);

protected:
  // ---- drawing and subentities ----
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  // Label subentities only: class subentities of this class whose index is the label's negative marker.
  Acad::ErrorStatus subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark,
                                                const AcGePoint3d& pickPoint, const AcGeMatrix3d& viewXform,
                                                int& numPaths, AcDbFullSubentPath*& subentPaths, int numInserts,
                                                AcDbObjectId* entAndInsertStack) const override;
  Acad::ErrorStatus subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                AcArray<Adesk::GsMarker>& markers) const override;
  Acad::ErrorStatus subHighlight(const AcDbFullSubentPath& path, bool highlightAll) const override;
  Acad::ErrorStatus subDeleteSubentPaths(const AcDbFullSubentPathArray& paths) override;
  void subSubentGripStatus(AcDb::GripStat status, const AcDbFullSubentPath& path) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

  // ---- grips ----
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                     const AcGeVector3d& curViewDir, int bitflags) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        int bitflags) override;
  void subGripStatus(AcDb::GripStat status) override;
  Acad::ErrorStatus subGetGripPointsAtSubentPath(const AcDbFullSubentPath& path, AcDbGripDataPtrArray& grips,
                                                 double curViewUnitSize, int gripSize, const AcGeVector3d& curViewDir,
                                                 int bitflags) const override;
  Acad::ErrorStatus subMoveGripPointsAtSubentPaths(const AcDbFullSubentPathArray& paths,
                                                   const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                   int bitflags) override;
  using RvDbStyleCurve::subGetGripPoints;
  using RvDbStyleCurve::subMoveGripPointsAt;

  bool readsDrawBlockFields(Adesk::UInt32) const override { return true; }
  // Transforms by moving the PI records and rebuilding the plan; a uniform scale scales radii and
  // spiral lengths too, any other scaling is refused (status 1).
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // The plan's elements as kernel entities, owned by the caller; status 1 for a survey alignment.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  // Crossings of the plan's elements with the other entity; the alignment is never extended.
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;
  // Writes the vertex-and-fillet form of the plan to the command line and marks its vertices.
  void testPolyline(bool unused);
  // Erases or unerases the alignment with what hangs on it: profiles, views, the sections root,
  // material data and its labels; an erase also takes the labels other alignments hold for it out of
  // their lists, and an unerase outside undo brings those back and registers the alignment again.
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  // Rebuilds the plan from its PI records (changed points, radii or spiral lengths) as a whole: 1 with
  // the plan replaced, 0 with it unchanged. The style's switch decides whether tangents may appear or
  // vanish; with no style to read they may.
  int calculatePlan(const AcArray<RvRsAlignmentPlan::PIInfo>& records);

private:
  Acad::ErrorStatus readVersionFields(AcDbDwgFiler* filer, Adesk::UInt32 version);
  Acad::ErrorStatus readStationFields(AcDbDwgFiler* filer, Adesk::UInt32 version);
  Acad::ErrorStatus readLinkFields(AcDbDwgFiler* filer, Adesk::UInt32 version);
  Acad::ErrorStatus readLaterFields(AcDbDwgFiler* filer, Adesk::UInt32 version);
  Acad::ErrorStatus readProjectionSets(AcDbDwgFiler* filer);
  void assignMembers(const RvDbAlignment& other);
  void setOwners();
  void removeCorridorDescTreeNode(const AcDbObjectId& id);
  CString formatPIDescription(int index) const;
  bool findPIDescription(const AcGePoint2d& point, CString& text, bool remove);
  bool piRecords(AcArray<RvRsAlignmentPlan::PIInfo>& records) const;
  bool nameTaken(const AcDbObjectIdArray& ids, const CString& name) const;
  // Copies of the plan's pieces between two stations, in travel order from a to b (flipped when b < a),
  // appended to `pieces` (the caller owns them): 1, or 0 when an element cannot be cut.
  int getObjectsSplitCurves(double a, double b, AcArray<RvRsPlanEntity*>& pieces) const;
  // A new alignment of this class in no database with the shared properties of a split or offset.
  RvDbAlignment* newDerivedAlignment() const;
  // The steps of subErase.
  void updateProjectTree(bool erasing) const;
  void eraseLinkedObjects(bool erasing);
  void eraseOwnLabels(bool erasing);
  void eraseLabelsHeldElsewhere();
  void restoreLabelsHeldElsewhere();
  // The labels of this alignment that an erase took out of other alignments' label sets: the holder
  // alignment and the label (not filed, not copied).
  std::vector<std::pair<AcDbObjectId, AcDbObjectId>> mLabelsTakenOut;

  bool mIsCompound = false;
  Adesk::Int32 mStartNumberPI = 1;
  double mStartInternalStation = 0.0;
  RvSt::StationOrderType mStationOrder = RvSt::kStationOrderIncreasing;
  bool mUseEquations = false;
  bool mUseStationIndex = false;
  double mStationIndex = 20.0;
  CString mNegativeSymbol = u"-";
  bool mUseStationAlignment = false;
  RvRsAlignmentPlan mStationAlignmentPlan;
  RvStStationEquations mStationAlignmentEquations;
  bool mStationAlignmentUseStationIndex = false;
  double mStationAlignmentStationIndex = 20.0;
  RvRsAlignmentPlan mPlan;
  mutable RvStStationEquations mEquations;
  RvDbAlignmentLabelSet mLabelSet;
  AcDbObjectIdArray mProfiles;
  AcDbObjectIdArray mViews;
  bool mShowTooltip = true;
  bool mShowTooltipProfile1 = false;
  AcDbObjectId mTooltipProfile1;
  bool mShowTooltipProfile2 = false;
  AcDbObjectId mTooltipProfile2;
  bool mShowTooltipProfileDifference = false;
  bool mCheckError = false;
  AcDbObjectId mErrorStyleId;
  AcDbObjectId mErrorProfileId;
  AcDbObjectId mSurveyObjectId;
  AcArray<CString> mDescriptions;
  AcDbObjectId mGeologyExtendedDataId;
  AcDbObjectId mCurrentProfile;
  RvRsSuperElevation mSuperElevation;
  AcDbObjectId mMaterialDataId;
  AcArray<AcGePoint2d> mCoordinates;
  CString mDescriptionPIStart;
  CString mDescriptionPIEnd;
  CString mDescriptionPIFormatString = u"ВУ <[Следующий счетчик(Sn)]>";
  bool mSkipPIRedefinedDescIndexing = true;
  AcDbObjectId mSectionsId;
  AcArray<RvRsProjectionSourceSet*> mProjectionSets;
  AcDbObjectId mCorridorDataId;

  AcDbObjectId mIdCorridorSurfaceDescTree;
  AcArray<int> mErrorGsMarkers;
  AcArray<CString> mErrorStrings;
  AcArray<AcGePoint3d> mErrorBorder;
  // Whether the alignment may be edited here: no project, or the current one and not erased from it.
  bool belongsToCurrentProject() const;
  // Grip making and moving, one kind at a time.
  void addRecordGrips(const AcArray<RvRsAlignmentPlan::PIInfo>& records, int index, double offsetLength,
                      bool enableEntCountChanging, std::vector<GripInfo*>& made) const;
  void addEndGrips(int recordCount, double offsetLength, std::vector<GripInfo*>& made) const;
  bool moveRecord(const GripInfo& info, AcArray<RvRsAlignmentPlan::PIInfo>& records, const AcGeVector3d& offset,
                  bool useSnap, double snapStep);
  void moveEndRecord(const GripInfo& info, AcArray<RvRsAlignmentPlan::PIInfo>& records, const AcGeVector2d& offset);
  void updateDimension(const GripInfo& info, const AcArray<RvRsAlignmentPlan::PIInfo>& records) const;
  // The grip records handed out: owned here, freed when the host drops the grips (not filed, not copied).
  mutable std::vector<std::unique_ptr<GripInfo>> mGripInfos;
  std::vector<std::unique_ptr<GripInfo>> mSubentGripInfos;
};

// ---- station functions ----
// A length of the alignment as a station text; "?????" for no value or a point the station alignment
// does not reach. `value` (or the drawing's station value when null) is copied, never changed.
CString rvdbStationToString(double length, RvDbAlignment* alignment, bool prompt, RvStValue* value);
// A station text to a length of the alignment (the drawing's station settings only when null); false
// for a text that does not parse, lies before the start or does not reach the alignment.
bool rvdbStringToStation(const CString& text, double& length, RvDbAlignment* alignment);
// convertLength on two given plans: `plan` in the role of the alignment's own, `stationPlan` of the
// station alignment's.
double rvdbConvertLength(double length, const RvRsAlignmentPlan* plan, const RvRsAlignmentPlan* stationPlan,
                         bool toStationPlan);
