#pragma once
// RvDbRedSection: the design cross-section of a corridor at one sample line of an alignment. It holds
// the assembly applied at the sample line's station against its calculation targets, and places the
// resulting coded points, links and shapes (section coordinates: offset across the alignment, elevation
// relative to the origin) in space: the origin is the alignment's point at the station raised to the
// profile elevation, the section plane the vertical plane across the alignment through it. It draws
// them in every section view of its sample line and in its own plane, offers grips for editing, and
// answers queries by code for the corridor surfaces and the earthwork. The design section and its
// sample line name each other while both exist.
#include <cstdint>
#include <map>

#include "RvCrOwnedList.h"
#include "RvCrSelectedCode.h"
#include "RvCrSubassembly.h"
#include "RvCrTypes.h"
#include "RvDbStyleEntity.h"
#include "RvRsAppliedAssembly.h"
#include "RvRsTarget.h"
#include "RvStFrameworkTypes.h"
#include "acarray.h"
#include "dbdimdata.h"
#include "dbgrip.h"
#include "gemat3d.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "gevec3d.h"
#include "guiddef.h"

class AcDbDimension;
class AcDbPolyline;
class AcGiViewportDraw;
class AcGiWorldDraw;
class RvDbAlignment;
class RvDbCorridorCodeStyleSet;
class RvDbCrossSection;
class RvDbEntities;
class RvDbSectionView;
class RvRsCorridorLink;
class RvRsCorridorPoint;

class RvDbRedSection : public RvDbStyleEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbRedSection);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 4;
  // What the queries answer when nothing can be computed.
  static constexpr double kNoValue = 1e20;

  // The element one graphics marker of the last world draw stands for.
  struct GsMarkerData {
    int marker = 0;
    int elementType = RvCr::kElementPoint;  // RvCr::SubassemblyElementType
    AcDbObjectId subassemblyId;             // null for the combined applied subassembly
    AcDbObjectId sectionViewId;             // null for the drawing in the section plane
    int elementNumber = 0;
  };

  // What a grip handed to the host carries; owned by the design section's grip record list.
  enum GripKind : int { kGripBase = 0, kGripPoint = 1, kGripSubassembly = 2 };
  struct GripAppData {
    explicit GripAppData(int gripKind = kGripBase) : kind(gripKind) {}
    int kind = kGripBase;
    AcDbObjectId subassemblyId;
    AcDbObjectId sectionViewId;
    int pointNumber = 0;
    RvCrSubassembly::GripData kindGripData;
    AcDbObjectId appliedSubassemblyId;  // null means the combined applied subassembly
    AcDbDimension* dimension = nullptr;
  };

  // No targets, null ids, a calculated applied assembly owned by the design section, all points zero.
  RvDbRedSection();
  RvDbRedSection(const RvDbRedSection& other);
  // Copies the style part, the entity properties, the ids, the applied assembly, the placement and
  // copies of the targets, all owned by this design section.
  RvDbRedSection& operator=(const RvDbRedSection& other);
  ~RvDbRedSection() override;
  AcRxObject* clone() const override;

  Acad::ErrorStatus subGetClassID(CLSID* classId) const;

  // ---- fields ----
  AcDbObjectId sampleLineId() const;
  void setSampleLineId(const AcDbObjectId& id);
  AcDbObjectId assemblyId() const;
  AcDbObjectId profileId() const;
  void setProfileId(const AcDbObjectId& id);
  AcDbObjectId corridorStyleSet() const;
  void setCorridorStyleSet(const AcDbObjectId& id);
  RvRsAppliedAssembly& appliedAssembly();
  const RvRsAppliedAssembly& appliedAssembly() const;
  // The alignment's plan point at the station; z is the profile elevation there (1e20 or -1e20 after a
  // calculation that found none).
  AcGePoint3d originPoint() const;
  // Where the section origin was last drawn inside a section view.
  AcGePoint2d insertionPoint() const;
  // The normal of the section plane: the alignment direction at the station reversed.
  AcGeVector3d planeNormal() const;
  // The horizontal (x) and vertical (y) scale of the section view last drawn in.
  AcGePoint2d viewScales() const;
  int isModeCalculated() const;
  void setModeCalculated(int calculated);
  // 1 and the entry when the last drawing used the marker, else 0.
  int getMarkerData(int marker, GsMarkerData& data) const;
  AcDbObjectId idSubassemblyByMarkerIndex(int marker) const;

  // ---- targets ----
  // With `copy` false the design section takes the pointers over; with true it keeps copies.
  void setTargets(const AcArray<RvRsTarget*>& targets, bool copy);
  void addTargets(const AcArray<RvRsTarget*>& targets, bool copy);
  // Replaces, in its place, a held target of the same name (letter case counts); else appends.
  void addTarget(RvRsTarget* target, bool copy);
  // The held pointers (still owned by the design section).
  void getTargets(AcArray<RvRsTarget*>& targets) const;
  // Appends the held pointers of the subassembly's targets.
  void getTargets(AcArray<RvRsTarget*>& targets, const AcDbObjectId& subassemblyId) const;
  // New copies without owner; the caller deletes them.
  AcArray<RvRsTarget*> getTargets() const;
  // New copies of the subassembly's targets, with the descriptions changed in the subassembly.
  AcArray<RvRsTarget*> getTargets(const AcDbObjectId& subassemblyId) const;
  // Rebuilds the targets from the assembly, keeping the settings of those whose subassembly and key
  // still exist.
  void reloadTargets();

  // ---- assembly ----
  // Takes the assembly's targets and offsets; with `takeStyleSet` also its code style set.
  void setAssemblyId(const AcDbObjectId& id, bool takeStyleSet);
  void removeSubassembly(const AcDbObjectId& subassemblyId);
  void removeAssemblyOffset(int number);
  // Appends the codes not yet held (letter case ignored), in order of first appearance.
  void getCodes(AcArray<CString>& points, AcArray<CString>& links, AcArray<CString>& shapes) const;

  // ---- calculation ----
  // At the sample line's station; a combined design section keeps its elements.
  void calculate();
  // At a station of an alignment without sample line; surface targets keep what the caller gave them.
  void calculateAsImaginaryRS(AcDbObjectId alignmentId, double station);
  // `calculate`, remembering, when the calculation ran to its end, that it was made from `inputs` (the
  // caller's digest of what the section reads outside itself, never 0) and left the section as it is.
  void calculateFrom(std::uint64_t inputs);
  // Whether the last calculation was made from `inputs` and the section has not changed since, so that
  // calculating it again would give what it holds. Nothing of this is filed or copied: a section read or
  // assigned counts as not calculated.
  bool isCalculatedFrom(std::uint64_t inputs) const;
  // How many calculations at sample lines (`calculate` past its combined-mode check) this process ran;
  // for measuring what an update recomputes.
  static std::uint64_t calculationCount();
  // 1e20 when there is none or it cannot be computed.
  double distanceToSurface(AcDbObjectId subassemblyId);
  double distanceToSurface(AcDbObjectId subassemblyId, AcDbObjectId alignmentId, double station);
  // (smallest offset, highest absolute elevation) and (largest offset, lowest absolute elevation) of the
  // computed points; both unchanged without points.
  void getBoundaries(AcGePoint2d& leftTop, AcGePoint2d& rightBottom) const;
  // In a drawing the name is made unique among its design sections; unchanged when none is free.
  void setName(const CString& name) override;

  // ---- drawing, grips, subentities ----
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  void subViewportDraw(AcGiViewportDraw* draw) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker, const AcGePoint3d& pickPoint,
                                      const AcGePoint3d& lastPoint, const AcGeMatrix3d& viewXform,
                                      AcGePoint3dArray& snapPoints, AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double viewUnitSize, int gripSize,
                                     const AcGeVector3d& viewDirection, int flags) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& appData, const AcGeVector3d& offset,
                                        int flags) override;
  Acad::ErrorStatus subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker marker,
                                                const AcGePoint3d& pickPoint, const AcGeMatrix3d& viewXform,
                                                int& pathCount, AcDbFullSubentPath*& paths, int insertCount,
                                                AcDbObjectId* insertStack) const override;
  Acad::ErrorStatus subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                AcArray<Adesk::GsMarker>& markers) const override;
  void highlightSubassembly(const AcDbObjectId& subassemblyId) const;
  // The label anchor on the extents of the points as they stand; (0, 0) without points.
  AcGePoint2d acadLocationPoint(RvSt::AnchorLocationType type);

  static bool grip_worldDraw(AcDbGripData* grip, AcGiWorldDraw* draw, const AcDbObjectId& entityId,
                             AcDbGripOperations::DrawType drawType, AcGePoint3d* imageGripPoint, double gripSize);
  static void grip_viewportDraw(AcDbGripData* grip, AcGiViewportDraw* draw, const AcDbObjectId& entityId,
                                AcDbGripOperations::DrawType drawType, AcGePoint3d* imageGripPoint, int gripSize);
  static void dim_gripDimensionFunc(AcDbGripData* grip, const AcDbObjectId& entityId, double dimScale,
                                    AcDbDimDataPtrArray& dimData);
  static AcGeVector3d dim_setDimValueFunc(AcDbDimData* dimData, AcDbEntity* entity, double value,
                                          const AcGeVector3d& offset);

  // ---- queries by code ----
  // Both lists run from the outer edge towards the axis; the points stay the applied assembly's.
  void getSortedPointsByPointCode(const CString& code, AcArray<RvRsCorridorPoint*>& left,
                                  AcArray<RvRsCorridorPoint*>& right) const;
  void getSortedPointsByPointCodes(const AcArray<CString>& codes, AcArray<RvRsCorridorPoint*>& left,
                                   AcArray<RvRsCorridorPoint*>& right) const;
  void getSortedPointsByLinkCode(const CString& code, AcArray<RvRsCorridorPoint*>& left,
                                 AcArray<RvRsCorridorPoint*>& right) const;
  void getPoints3DByLinkCodes(const AcArray<CString>& codes, AcArray<AcGePoint3d>& points);
  // False when the sample line does not open or has no alignment.
  bool getTransformMatrix(AcGeMatrix3d& matrix) const;
  bool transformToSurfaceByLinkCodes(RvDbCrossSection* crossSection, const AcArray<CString>& codes,
                                     RvCr::SurfaceCreateAdiitionalCondition condition, bool removeExisting);
  bool drawTransformationToSurfaceByLinkCodes(const AcArray<CString>& codes, AcDbPolyline* polyline,
                                              RvCr::SurfaceCreateAdiitionalCondition condition);
  bool drawTransformationToSurfaceByPointCodes(const AcArray<CString>& codes, RvDbEntities* entities);
  // The link chain of the upper (non-zero) or lower envelope; both lists empty on entry, the caller owns
  // every link and point in them afterwards.
  void getSortedPointsByLinkCode2(const AcArray<CString>& codes, AcArray<RvRsCorridorLink*>& links,
                                  AcArray<RvRsCorridorPoint*>& points, int upper) const;
  void getSortedPointsByPointAndLinkCodes(const AcArray<CString>& pointCodes, const AcArray<CString>& linkCodes,
                                          AcArray<RvRsCorridorPoint*>& points, AcArray<RvRsCorridorLink*>& links,
                                          AcArray<RvRsCorridorPoint*>& newPoints, int upper,
                                          RvCrSelectedCode::SideType side) const;
  void getInformationOfClosestElementTo(AcGiViewportDraw* draw, const AcGePoint3d& pt,
                                        RvCr::SubassemblyElementType& type, CString& codes, CString& subassemblyName,
                                        CString& libraryItemName, CString& kindName);
  void getMinMaxElevations(double& lowest, double& highest) const;
  // 0 and the outputs unchanged without points.
  int getMinMax2DPoints(AcGePoint2d& min, AcGePoint2d& max) const;
  void getSurfaceTargetNames(AcArray<RvTargetSurface>& names) const;
  void subGripStatus(AcDb::GripStat status) override;

  // ---- filing ----
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // 301 for a version above 4 before any own field is read; versions 0 to 3 hold the applied assembly
  // without its own version.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  void removeAllTargets();

  // The view is null for the drawing in the section plane; `dragging` is the host's dragging flag.
  void drawAll(RvDbCorridorCodeStyleSet* styleSet, AcGiWorldDraw* draw, RvDbSectionView* view, int dragging);
  Acad::ErrorStatus getSubassemblyGripPoints(AcDbGripDataPtrArray& grips, double viewUnitSize, int gripSize,
                                             const AcGeVector3d& viewDirection, int flags) const;
  // The host grip of the point; the design section's grip record list takes the record over.
  AcDbGripData* grip_create(const AcGePoint3d& point, void* record) const;

  // Steps of the link chain.
  void changeLinkPointsByMinOffset(AcArray<RvRsCorridorLink*>& links, int upper) const;
  void sortLinksByMinOffset(AcArray<RvRsCorridorLink*>& links, int upper) const;
  void truncLinksByElevation(AcArray<RvRsCorridorLink*>& links, AcArray<RvRsCorridorPoint*>& points, int upper) const;
  void sortLinksByElevation(AcArray<RvRsCorridorLink*>& links, int upper) const;
  void removeVerticalPoints(AcArray<RvRsCorridorLink*>& links, int upper) const;
  // 1 when at most one link end of the list is the point, else 0.
  int isPointUnique(RvRsCorridorPoint* point, const AcArray<RvRsCorridorLink*>& links) const;

private:
  // Deletes the target and takes it out of the list.
  void deleteTargetAt(int index);
  void adoptTargets();
  // The origin and plane normal at the station of the alignment (open for read; closed here). False when
  // the profile gives no elevation there: the elements are then cleared and the missing-profile message
  // raised.
  bool placeAt(RvDbAlignment* alignment, double station);
  // The same at the sample line's station; false also when the line or its alignment does not open.
  bool placeAtSampleLine(double& station, AcDbObjectId& alignmentId);
  // Every target (or every one but the surface targets) given the sample line id and calculated in the
  // section plane.
  void calculateTargets(bool withSurfaces, const AcDbObjectId& lineId);
  // The digest of everything a calculation sets or reads inside the section, as filed, but for the
  // style fields and the view placement that drawing changes.
  std::uint64_t calculationStateDigest() const;
  // What the section draws from now: the scaled copy while it is drawn inside a section view, else its own
  // applied assembly.
  const RvRsAppliedAssembly& drawnAssembly() const;

  RvCrOwnedList<RvRsTarget> mTargets{8};
  AcDbObjectId mSampleLineId;
  AcDbObjectId mAssemblyId;
  AcDbObjectId mProfileId;
  RvRsAppliedAssembly mAppliedAssembly;
  AcDbObjectId mCodeStyleSet;
  AcGePoint3d mOriginPoint;
  AcGeVector3d mPlaneNormal;
  AcGePoint2d mInsertionPoint;
  double mViewScaleHorizontal = 0.0;
  double mViewScaleVertical = 0.0;

  // Transient: refilled by every world draw and grip request, neither filed nor copied.
  mutable std::map<int, GsMarkerData> mMarkers;
  // The records handed out with the grips, freed when the grips go.
  mutable RvCrOwnedList<GripAppData> mGripRecords{8};
  mutable int mMarkerCounter = 0;
  // Transient: while the section is drawn inside a section view, the copy of its applied assembly scaled to
  // the view, which the drawing and the anchors of the assembly title asked for meanwhile read.
  const RvRsAppliedAssembly* mDrawnCopy = nullptr;
  // Transient: what the last complete calculation was made from (0 for none), and whether the last
  // calculation ran to its end.
  std::uint64_t mCalculatedFrom = 0;
  bool mCalculationComplete = false;
};
