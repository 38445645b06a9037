#pragma once
// RvDbCrossSection: the section line of one section source across one sample line: points given by
// their offset along the sample line (negative to the left) and elevation, kept in offset order, each
// with a code, a description and a visibility flag. It has no plan geometry: it is shown in the section
// views of its sample line, per view as its override record there says (drawn or not, with its own or
// the record's style and label set). The module computes no points: other modules write them (a design
// section is emptied and appended to point by point) and read the section line back.
//
// The section owns its points, its override records and its label set. -1e20 is the no-value marker;
// (-1e20, -1e20) marks a point without position. Objects that do not open give neutral answers.
#include <memory>
#include <unordered_map>
#include <vector>

#include "RvDbCrossSectionLabelSet.h"
#include "RvDbStyleEntity.h"
#include "RvRsCrossSectionOverride.h"
#include "RvRsCrossSectionPoint.h"
#include "RvScTypes.h"
#include "acarray.h"
#include "dbsubeid.h"
#include "gepnt2d.h"
#include "guiddef.h"

class AcDbPolyline;
class AcGePolyline2d;
class AcGiWorldDraw;
class RvDbSectionStyleSection;
class RvDbSectionView;
class RvDbCrossSectionSource;
class RvDbSampleLine;
class RvDbStyleObject;

class RvDbCrossSection : public RvDbStyleEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbCrossSection);

  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;

  RvDbCrossSection();
  // A section of the source at the sample line, on the layer: the source's name, number, style,
  // tooltip switch and a copy of its label set; computed (dynamic) unless the source is manual. Not in
  // the drawing yet, without points and overrides.
  RvDbCrossSection(const RvDbCrossSectionSource* source, const AcDbObjectId& sampleLineId, const AcDbObjectId& layerId);
  RvDbCrossSection(const RvDbCrossSection& other);
  // The entity properties, the styled fields, the links, copies of the points in their order and of the
  // override records, the label set and the switches; not the transient drawing state.
  RvDbCrossSection& operator=(const RvDbCrossSection& other);
  ~RvDbCrossSection() override;

  // ---- identity ----
  CString objectTypeName() const override;
  // The source's name when the source opens, else the section's own.
  CString name() const override;
  CString sourceName() const;
  bool isDrawingOnlyObject() const override { return false; }
  Acad::ErrorStatus subGetClassID(CLSID* classId) const;
  Adesk::Boolean isPlanar() const { return true; }
  // The section answers no plane: eNotApplicable (2).
  Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& type) const;
  // A new section made by the copy constructor, linked to nothing until updateReferences.
  AcRxObject* clone() const override;

  // ---- points ----
  int pointCount() const;
  // Null outside the list.
  RvRsCrossSectionPoint* pointAt(int index) const;
  // A new visible point without code or description, in offset order; the section owns it.
  RvRsCrossSectionPoint* pointAppend(double offset, double elevation);
  RvRsCrossSectionPoint* pointAppend(const AcGePoint2d& position);
  // Takes ownership and sorts; false (nothing taken) for a null point.
  bool pointAppend(RvRsCrossSectionPoint* point);
  // Deletes the point at the index; false, nothing removed, outside the list.
  bool pointRemoveAt(int index);
  void pointRemoveAll();
  // The exchange sort by offset: equal offsets are not exchanged with each other directly, but the
  // result is not stable (offsets 5, 5, 3 given as a, b, c end as c, b, a).
  void sortPoints();
  // Whether a point carries the code, without regard to case.
  bool pointIsContains(const CString& code) const;
  // Whether a point has the offset and elevation (the offset), each within the global point tolerance.
  bool pointIsExist(double offset, double elevation) const;
  bool pointOffsetExist(double offset) const;
  // The offset of the first and the last point; 0 without points.
  double startOffset() const;
  double endOffset() const;
  // -1e20 without points; else the least (greatest) elevation, searched from 1e10 (-1e10), points at
  // -1e20 taking part.
  double minElevation() const;
  double maxElevation() const;
  // The least and greatest elevation of the points that have one (not -1e20); false when none has.
  bool getElevationRange(double& minElevation, double& maxElevation) const;
  // A new lightweight polyline (the caller owns it) through the points (x offset, y elevation) in
  // order, the visible ones only when asked; null when it would have no vertex.
  AcDbPolyline* polyline(bool visibleOnly) const;
  // The positions of the points (the visible ones when asked); true when there is one.
  bool polyline(AcArray<AcGePoint2d>& out, bool visibleOnly) const;
  // The elevation (the grade dy/dx) of the section line at the offset, where a vertical line first meets
  // it; -1e20 outside the section or without points.
  double elevationAt(double offset) const;
  double gradeAt(double offset) const;
  // The offsets of the points (the visible ones when asked) appended in order, those closer than
  // minDistance to the last one kept dropped (none with 0); true when out is not empty.
  bool getPointOffset(AcArray<double>& out, double minDistance, bool visibleOnly) const;
  // The sample line's offsets and the elevation range of the points that have one; false with 0 and 20
  // when none has, false with the outputs untouched when the sample line does not open. The view form
  // widens the range on success to multiples of 5 with a margin (10..12 gives 5..20, -5..-3 gives -15..5).
  bool getBoundaries(double& left, double& right, double& minElevation, double& maxElevation) const;
  bool getBoundariesView(double& left, double& right, double& minElevation, double& maxElevation) const;
  // The areas between this section (the design line) and another (the ground): fill where the other
  // lies below, cut where it lies above, over the offsets both cover. With the lists, one new
  // AcDbPolyline per region in (offset, elevation), its first vertex repeated at its end, is appended to
  // the list of its kind (the caller owns them). False, both areas 0, when the other is null, either has
  // no points or they do not overlap.
  bool getVolumeArea(const RvDbCrossSection* other, double& fillArea, double& cutArea,
                     AcArray<void*>* fillPolygons = nullptr, AcArray<void*>* cutPolygons = nullptr) const;

  // ---- sample line and source ----
  AcDbObjectId sampleLineId() const;
  void setSampleLineId(const AcDbObjectId& id);
  // Opened in the mode (the caller closes it); null when it does not open.
  RvDbSampleLine* sampleLine(AcDb::OpenMode mode) const;
  // -1 when the sample line does not open.
  int sampleLineNumber() const;
  // -1e20 when the sample line does not open.
  double station() const;
  AcDbObjectId sourceId() const;
  void setSourceId(const AcDbObjectId& id);
  int sourceNumber() const;
  void setSourceNumber(int number);
  RvDbCrossSectionSource* source(AcDb::OpenMode mode) const;
  // Manual (0) when the source does not open.
  RvSc::SectionSourceType sourceType() const;
  // The section of the same sample line whose source has the name this section's source names as its
  // black source (case ignored), opened in the mode; null when there is none or it does not open.
  RvDbCrossSection* blackSection(AcDb::OpenMode mode) const;
  int sectionNumber() const;
  void setSectionNumber(int number);
  bool showTooltip() const;
  void setShowTooltip(bool show);
  bool isDinamicMode() const;
  void setIsDinamicMode(bool dynamic);
  RvDbCrossSectionLabelSet& labelSet();
  const RvDbCrossSectionLabelSet& labelSet() const;
  // Gives every view of the sample line an override record and lists the section in the line, with the
  // line reactor switch off (restored afterwards). Without a line given the section's own is opened for
  // write; false when it does not open.
  bool updateReferences(RvDbSampleLine* line = nullptr);
  // A module-wide flag that the conversion of older drawings raises; false at load.
  static bool eraseEnable();
  static void setEraseEnable(bool enable);
  static void resetEraseEnable();

  // ---- per-view overrides ----
  // A new record for the view (drawn, the default section style and default labels), appended; null
  // when the view has one.
  RvRsCrossSectionOverride* overrideAppend(const AcDbObjectId& viewId);
  // Takes the record; false, the record left to the caller, when its view has one or it is null.
  bool overrideAppend(RvRsCrossSectionOverride* record);
  int overrideCount() const;
  // Null outside the list.
  RvRsCrossSectionOverride* overrideAt(int index) const;
  RvRsCrossSectionOverride* override(const AcDbObjectId& viewId) const;
  bool isOverrideContains(const AcDbObjectId& viewId) const;
  // Deletes the record of the view; nothing when there is none.
  void overrideRemoveAt(const AcDbObjectId& viewId);
  void overrideRemoveAll();
  // Whether the section is drawn in the view; true without a record.
  bool overrideDrawSection(const AcDbObjectId& viewId) const;
  // The style that applies in the view: the record's when it overrides the style, else the section's
  // own; opened for read (the caller closes it), null when it does not open.
  // A record's style that does not open as a section style gives the section's own.
  RvDbSectionStyleSection* overrideStyle(const AcDbObjectId& viewId) const;
  AcDbObjectId overrideStyleId(const AcDbObjectId& viewId) const;
  // The label set that applies in the view.
  const RvDbCrossSectionLabelSet& overrideLabelSet(const AcDbObjectId& viewId) const;
  // The section's own style opened for read, or null.
  RvDbSectionStyleSection* style() const;

  // ---- drawing in the views of the sample line ----
  // What a selection marker of the last draw stands for: the index of its view in the sample line.
  struct GsMarkerData {
    Adesk::GsMarker marker = 0;
    int reserved = 0;
    int viewIndex = -1;
  };
  // The record of a marker of the last draw; null when that draw gave none.
  const GsMarkerData* markerData(Adesk::GsMarker marker) const;
  int markerCount() const;
  // Fill and cut areas with their hatches and labels, and the working marks, against the black section
  // in one view.
  void drawProjectData(AcGiWorldDraw* draw, RvDbSectionStyleSection* style, RvDbSectionView* view,
                       RvDbCrossSection* black) const;
  // The outline of the section within the view's offset range closed down to the datum, in drawing
  // coordinates; false when fewer than two of its points remain.
  bool getBoundaryForClip(AcGePolyline2d& out, RvDbSectionView* view) const;
  // What a grip stands for: the point (kind 1 when it has a code), the view it is offered in, and the
  // subentity it was asked for (empty for grips of the whole entity).
  struct GripRecord {
    Adesk::Int32 kind = 0;
    Adesk::Int32 pointIndex = 0;
    Adesk::Int32 viewIndex = 0;
    AcDbFullSubentPath path;
  };
  // The labels of the section's own label set in every view of its sample line as new entities the
  // caller owns; with `hide` not 0 every generator of the set is made invisible afterwards. False when
  // the sample line does not open.
  bool modelLabels(AcArray<void*>& entities, int hide);
  int gripRecordCount() const { return static_cast<int>(mEntityGrips.size() + mSubentGrips.size()); }
  // The points the host drags: only they are drawn while it drags.
  const std::vector<int>& draggedPoints() const { return mDraggedPoints; }
  void setDraggedPoints(const std::vector<int>& indexes) { mDraggedPoints = indexes; }

  // ---- filing ----
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Versions 1 and 2 (version 1 without the dynamic flag); a newer one is refused with eMakeMeProxy
  // (301). A refused read leaves the section as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
  // The section in every view of its sample line that draws it, each under a marker of its own.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  // One class subentity per drawn view, its index the view's marker. A marker the last draw did not
  // hand out, or a sample line or view that does not open, answers eNotImplementedYet.
  Acad::ErrorStatus subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark,
                                                const AcGePoint3d& pickPoint, const AcGeMatrix3d& viewXform,
                                                int& numPaths, AcDbFullSubentPath*& subentPaths, int numInserts,
                                                AcDbObjectId* entAndInsertStack) const override;
  Acad::ErrorStatus subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                AcArray<Adesk::GsMarker>& markers) const override;
  Acad::ErrorStatus subDeleteSubentPaths(const AcDbFullSubentPathArray& paths) override;
  // A grip at every point inside every view (of one view for a subentity); moves keep a point inside the
  // view it is dragged in.
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                     const AcGeVector3d& curViewDir, int bitflags) const override;
  Acad::ErrorStatus subGetGripPointsAtSubentPath(const AcDbFullSubentPath& path, AcDbGripDataPtrArray& grips,
                                                 double curViewUnitSize, int gripSize, const AcGeVector3d& curViewDir,
                                                 int bitflags) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        int bitflags) override;
  Acad::ErrorStatus subMoveGripPointsAtSubentPaths(const AcDbFullSubentPathArray& paths,
                                                   const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                   int bitflags) override;
  void subGripStatus(AcDb::GripStat status) override;
  // Snaps on the section line of the marker's view, found in its offset-elevation frame.
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  void subSubentGripStatus(AcDb::GripStat status, const AcDbFullSubentPath& path) override;
  // Crossings with another cross section (in the view of this section's marker) or with a snap segment
  // of a section view, found in the offset-elevation frame.
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;
  // Out of its sample line's list when erased directly, back in it when unerased; nothing while undoing
  // or when the sample line erases it.
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

private:
  using Points = std::vector<std::unique_ptr<RvRsCrossSectionPoint>>;
  using Overrides = std::vector<std::unique_ptr<RvRsCrossSectionOverride>>;
  struct Fields;

  void adopt(RvRsCrossSectionPoint& point);
  void updateLineOnErase(bool erasing);
  Acad::ErrorStatus readFields(AcDbDwgFiler* filer, Adesk::UInt32 version, Fields& fields) const;

  AcDbObjectId mSampleLineId;
  AcDbObjectId mSourceId;
  Adesk::Int32 mSourceNumber = -1;
  Adesk::Int32 mSectionNumber = -1;
  Points mPoints;
  Overrides mOverrides;
  RvDbCrossSectionLabelSet mLabelSet;
  bool mShowTooltip = true;
  bool mIsDinamicMode = true;
  // Transient: filled by each draw.
  std::unordered_map<Adesk::GsMarker, GsMarkerData> mMarkers;
  std::vector<int> mDraggedPoints;
  mutable std::vector<std::unique_ptr<GripRecord>> mEntityGrips;
  mutable std::vector<std::unique_ptr<GripRecord>> mSubentGrips;

  Acad::ErrorStatus gripsOfView(int viewIndex, const AcDbFullSubentPath* path, AcDbGripDataPtrArray& grips,
                                std::vector<std::unique_ptr<GripRecord>>& records) const;
  Acad::ErrorStatus movePoints(const std::vector<const GripRecord*>& records, const AcGeVector3d& offset);
  Acad::ErrorStatus gripAccess() const;
  Acad::ErrorStatus intersect(const AcDbEntity* entity, bool withPlane, AcGePoint3dArray& points,
                              Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const;
};
