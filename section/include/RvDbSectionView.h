#pragma once
// RvDbSectionView: the drawing entity that shows the cross sections of one sample line in an
// offset-elevation grid. Its horizontal axis is the offset from the line's centre (negative to the
// left), its vertical axis the elevation above a datum; a view point (offset, elevation) lies in the
// drawing at position + (offset x horizontal scale, (elevation - datum) x vertical scale), z 0. Cross
// sections, labels and the view's own content place themselves through these transforms.
//
// The view keeps the ids of its sample line (also its plan entity) and of its view group, and owns its
// band set, its label list, its marks of other alignments, its intertrack dimensions, its projections
// and a section style set, all filed inside its record. The offsets follow the sample line and the
// datum and maximum the content when their dynamic flags say so; the callers (the draw, the line's
// refresh of its views) look at the flags. -1e20 is the no-value marker.
#include "RvDbBaseView.h"
#include "RvDbSectionStyleSet.h"
#include "RvDbSectionViewBandSet.h"
#include "RvRsSectionViewAlignment.h"
#include "RvRsSectionViewIntertrack.h"
#include "RvRsSectionViewLabelSet.h"
#include "RvRsSectionViewProjection.h"
#include <memory>
#include <vector>

#include "acarray.h"
#include "dbsubeid.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "guiddef.h"

class COleVariant;
class RvDbSampleLine;
class RvScViewGroupLinks;
class RvStFeatureData;
class RvStValue;

class RvDbSectionView : public RvDbBaseView {
public:
  ACRX_DECLARE_MEMBERS(RvDbSectionView);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 3;

  // Offsets -30 to 30, elevations 0 to 20, both scales 10, offsets dynamic, elevations not.
  RvDbSectionView();
  // A default view, then the assignment.
  RvDbSectionView(const RvDbSectionView& other);
  ~RvDbSectionView() override;
  // Everything but the snap segments and grip records; the owned sets are copied and told this view
  // as their owner.
  RvDbSectionView& operator=(const RvDbSectionView& other);
  AcRxObject* clone() const override;

  // ---- identity ----
  CString objectTypeName() const override;
  // Stores the name only when it differs from the current one without regard to case.
  void setName(const CString& name) override;
  Acad::ErrorStatus subGetClassID(CLSID* classId) const;
  RvSt::ViewType type() const override;
  bool useFaults() const override;
  int getFaultViews(AcArray<void*>& views) const override;

  // ---- placement and scales ----
  AcGePoint3d position() const override;
  void setPosition(const AcGePoint3d& position);
  // Drawing units per metre. A scale that is not positive (or not finite) is refused: false, unchanged.
  bool setScale(double horizontal, double vertical);
  double scaleHorizontal() const override;
  bool setScaleHorizontal(double scale);
  double scaleVertical() const override;
  bool setScaleVertical(double scale);
  // The vertical scale.
  double scaleGround() const override;

  // ---- offset and elevation range ----
  // Stores all four as given.
  bool setOffsetElevation(double left, double right, double datum, double maximum);
  double width() const;
  double leftOffset() const;
  // False, unchanged, above 0.
  bool setLeftOffset(double offset);
  double rightOffset() const;
  // False, unchanged, below 0.
  bool setRightOffset(double offset);
  double datumElevation() const;
  // False, unchanged, above the maximum.
  bool setDatumElevation(double elevation);
  double maximumElevation() const;
  // False, unchanged, below the datum.
  bool setMaximumElevation(double elevation);
  // False, unchanged, for a datum above the maximum.
  bool setElevationRange(double datum, double maximum);
  bool isOffsetDynamic() const;
  void setOffsetDynamic(bool dynamic);
  bool isElevationDynamic() const;
  void setElevationDynamic(bool dynamic);
  // Within the range, 1e-10 beyond its ends included.
  bool isOffsetValid(double offset) const;
  bool isElevationValid(double elevation) const;
  // Copies the sample line's offsets; nothing when it does not open. The flag is the caller's to test.
  void updateOffsetDynamic();
  // Datum and maximum from the sections of the line, the design section's bound and the geology
  // border, widened to whole steps of 5 m with a margin; 0 and 20 when none gives an elevation,
  // unchanged when the line does not open. Refreshes cached values: read access is enough.
  void updateElevationDynamic() const;

  // ---- links ----
  AcDbObjectId sampleLineId() const;
  void setSampleLineId(const AcDbObjectId& id);
  AcDbObjectId planEntityId() const override;
  // The design section of the sample line; null when the line does not open.
  AcDbObjectId redSectionId() const;
  AcDbObjectId sectionViewGroupId() const;
  void setSectionViewGroupId(const AcDbObjectId& id);
  bool isGroupView() const;
  // Makes the view known to what points to it: the line's views, the group's views and an override
  // record in each cross section of the line. A line or group passed is open for write; without them
  // the stored ones are opened. False only when no line is passed and the stored one does not open.
  bool updateReferences(RvDbSampleLine* sampleLine = nullptr, RvScViewGroupLinks* group = nullptr);

  // ---- other fields ----
  AcDbObjectId clipSection() const;
  void setClipSection(const AcDbObjectId& id);
  // The surface older drawings named the clipping by.
  CString clipSurface() const;
  void setClipSurface(const CString& name);
  bool overrideStyleSet() const;
  void setOverrideStyleSet(bool override);
  RvDbSectionStyleSet& sectionStyleSet();
  const RvDbSectionStyleSet& sectionStyleSet() const;
  bool showTooltip() const override;
  void setShowTooltip(bool show);
  bool showGeology() const override;
  void setShowGeology(bool show);
  bool overloadStyle() const override;
  void setOverloadStyle(bool overload);
  AcDbObjectId sectionStyleId() const override;
  void setSectionStyleId(const AcDbObjectId& id);
  // Drawing units by which geology is drawn lower.
  double groundOffset() const;
  void setGroundOffset(double offset);
  RvDbSectionViewBandSet& bandSet();
  const RvDbSectionViewBandSet& bandSet() const;
  RvRsSectionViewLabelSet& labelSet();
  const RvRsSectionViewLabelSet& labelSet() const;
  RvRsSectionViewAlignmentSet& alignmentSet();
  const RvRsSectionViewAlignmentSet& alignmentSet() const;
  RvRsSectionViewIntertrackSet& intertrackSet();
  const RvRsSectionViewIntertrackSet& intertrackSet() const;
  RvRsSectionViewProjectionSet& projectionSet();
  const RvRsSectionViewProjectionSet& projectionSet() const;
  // Kept for the callers of older sets: they change nothing.
  void convertAlignmentSet(const RvRsSectionViewAlignmentSet& set);
  void convertIntertrackSet(const RvRsSectionViewIntertrackSet& set);
  void convertViewProjectionSet(const RvRsSectionViewProjectionSet& set);
  // The lines drawn with selection markers at the last full draw: segment k has marker k + 1.
  const AcArray<AcGePoint2d>& snapSegmentStarts() const;
  const AcArray<AcGePoint2d>& snapSegmentEnds() const;

  // ---- transforms ----
  // The flag is accepted and not used: a section view has no faults.
  AcGePoint3d transToAcad(double offset, double elevation, bool throughFaults = false) const override;
  AcGePoint3d transToAcad(const AcGePoint2d& offsetElevation, bool throughFaults = false) const override;
  // The (offset, elevation) of a drawing point; a coordinate whose scale is not positive is -1e20.
  virtual AcGePoint2d transToOfEl(const AcGePoint3d& point) const;
  AcGePoint2d transToView(const AcGePoint3d& point) const override;
  // Geology below the ground: the elevation measured from the geology top profile at the offset and
  // lowered by the ground offset. The origin (the view form: the no-point marker) where the top profile
  // gives no elevation.
  AcGePoint3d transToAcadForGeology(double offset, double elevation) const override;
  AcGePoint3d transToAcadForGeology(const AcGePoint2d& offsetElevation) const override;
  AcGePoint2d transToViewForGeology(const AcGePoint3d& point) const override;

  // ---- grid geometry ----
  AcGeBoundBlock2d bound() const override;
  AcGeBoundBlock2d acadBound() const override;
  AcGeBoundBlock2d acadBoundFull() const override;
  AcGeLineSeg2d acadLeftAxe() const override;
  AcGeLineSeg2d acadRightAxe() const override;
  AcGeLineSeg2d acadTopAxe() const override;
  AcGeLineSeg2d acadBottomAxe() const override;
  AcGeLineSeg2d acadDiagonal() const override;
  // Anchors 0 to 11 of the grid (corners, middles of the edges, the centre); (0, 0) for any other.
  AcGePoint2d acadLocationPoint(RvSt::AnchorLocationType anchor) const override;

  // ---- view name templates ----
  // The sample line whose values a view name template shows, for the length of one composition; the
  // view's own, neither copied nor filed.
  struct LayoutData {
    const RvDbSampleLine* sampleLine = nullptr;
  };
  LayoutData layout_data;
  // Empties the feature data and registers the values of view name templates, connected unbound: connect,
  // fill, bind this view's layout_data with an RvStLayoutBinding, compose.
  void connectToViewNameData(RvStFeatureData& data) const;
  // The same bound to any context (null: unbound, no sample line until a binding gives one).
  static void connectToViewNameData(RvStFeatureData& data, const LayoutData* context);
  // The sample line whose values the templates bound to this view's layout_data show until cleared.
  void fillLayoutData(const RvDbSampleLine* sampleLine);
  void clearLayoutData();
  // 1 with the value of the name set; 0 without a sample line, when the line belongs to no alignment
  // that opens or the name is none of the three.
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);

  // ---- editing ----
  // What a grip the view hands out stands for: its kind (0 position; 1, 2, 4, 5 the lower left, lower
  // right, upper left and upper right corners; 6 an offset-elevation label's point; 8, 9, 10 a grade
  // label's start, middle and end; 11 an intertrack dimension's middle point), the label or intertrack
  // index, the drawing point an intertrack grip was given at, and the subentity (empty for the grid).
  struct GripRecord {
    Adesk::Int32 kind = 0;
    Adesk::Int32 index = 0;
    AcGePoint3d point;
    AcDbFullSubentPath path;
  };
  int gridGripRecordCount() const { return static_cast<int>(mGridGrips.size()); }
  int subentGripRecordCount() const { return static_cast<int>(mSubentGrips.size()); }
  // The glyph code of a grip kind; -1 for a kind without glyph.
  static int gripGlyph(int kind);
  // The labels, the marks of other alignments, the intertrack dimensions and the bands (lower, then
  // upper) as new plain entities the caller owns; with hide not 0 the labels are made invisible and
  // the marks, dimensions and bands switched off afterwards. True.
  bool modelLabels(AcArray<void*>& entities, int hide) override;
  // The subentity marker of label k (k < label count) or of intertrack dimension k - label count.
  static Adesk::GsMarker subentMarker(int k) { return -(k + 1); }

  // ---- filing ----
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Versions 1 to 3; a newer one is refused with eMakeMeProxy (301). A refused read leaves the view's
  // own fields and sets as they were.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
  // The grid frame through the view's style; nothing outside a plan view.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
  // Out of the line's and the group's lists and out of the sections' overrides when erased directly,
  // back in all of them when unerased; the labels go and come back with the view. Nothing while
  // undoing; eOnLockedLayer (87) when the line's layer is locked.
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  AcRxClass* styleKind() const override;

  // The grid's five grips, unless the view belongs to a project that is not the current one (1).
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                     const AcGeVector3d& curViewDir, int bitflags) const override;
  // Moves the position or a corner; a corner on the wrong side of the centre or a maximum below the
  // datum is ignored. The datum never moves.
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        int bitflags) override;
  void subGripStatus(AcDb::GripStat status) override;
  // Labels and intertrack dimensions are class subentities with negative markers.
  Acad::ErrorStatus subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark,
                                                const AcGePoint3d& pickPoint, const AcGeMatrix3d& viewXform,
                                                int& numPaths, AcDbFullSubentPath*& subentPaths, int numInserts,
                                                AcDbObjectId* entAndInsertStack) const override;
  Acad::ErrorStatus subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                AcArray<Adesk::GsMarker>& markers) const override;
  Acad::ErrorStatus subGetGripPointsAtSubentPath(const AcDbFullSubentPath& path, AcDbGripDataPtrArray& grips,
                                                 double curViewUnitSize, int gripSize, const AcGeVector3d& curViewDir,
                                                 int bitflags) const override;
  // Points moved outside the grid are refused silently; two grips of one kind and index move once.
  Acad::ErrorStatus subMoveGripPointsAtSubentPaths(const AcDbFullSubentPathArray& paths,
                                                   const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                   int bitflags) override;
  void subSubentGripStatus(AcDb::GripStat status, const AcDbFullSubentPath& path) override;
  // Removes the intertrack dimensions and erases the labels addressed, highest indices first.
  Acad::ErrorStatus subDeleteSubentPaths(const AcDbFullSubentPathArray& paths) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  // The snap segment of this marker against the other entity.
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;
  // The grid's diagonal; bands are not included.
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  // Only the position is transformed: the grid neither turns nor changes its size.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // The view lies in the drawing's plane.
  Adesk::Boolean isPlanar() const override { return true; }

private:
  Acad::ErrorStatus projectAccess() const;
  Acad::ErrorStatus intersect(const AcDbEntity* entity, AcDb::Intersect intType, const AcGePlane* plane,
                              AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                              Adesk::GsMarker otherGsMarker) const;
  struct Fields;
  struct FiledSets;
  void assignFields(Fields& fields);
  Acad::ErrorStatus readFields(AcDbDwgFiler* filer, Adesk::UInt32 version, Fields& fields, FiledSets& sets);
  bool linkToLine(RvDbSampleLine* sampleLine, bool attach);
  void linkToGroup(RvScViewGroupLinks* group, bool attach);
  void eraseLabels(bool erasing);
  void adoptParts();
  AcGePoint2d corner(double offset, double elevation) const;
  // The sample line's offsets taken into the cached range, under the setters' guards.
  void refreshOffsets() const;

  AcGePoint3d mPosition;
  // The range is cached: a draw refreshes what is dynamic also on a view open for read.
  mutable double mLeftOffset = -30.0;
  mutable double mRightOffset = 30.0;
  mutable double mDatumElevation = 0.0;
  mutable double mMaximumElevation = 20.0;
  bool mOffsetDynamic = true;
  bool mElevationDynamic = false;
  double mScaleHorizontal = 10.0;
  double mScaleVertical = 10.0;
  AcDbObjectId mClipSectionId;
  bool mShowTooltip = true;
  AcDbObjectId mSampleLineId;
  AcDbObjectId mViewGroupId;
  RvDbSectionViewBandSet mBandSet;
  RvRsSectionViewLabelSet mLabelSet;
  RvRsSectionViewAlignmentSet mAlignmentSet;
  RvRsSectionViewIntertrackSet mIntertrackSet;
  RvRsSectionViewProjectionSet mProjectionSet;
  bool mShowGeology = false;
  bool mOverloadStyle = false;
  AcDbObjectId mSectionStyleId;
  double mGroundOffset = 0.0;
  CString mClipSurface;
  bool mOverrideStyleSet = false;
  RvDbSectionStyleSet mSectionStyleSet;
  // Refilled at each full draw, filed as they stand.
  AcArray<AcGePoint2d> mSnapStarts;
  AcArray<AcGePoint2d> mSnapEnds;
  // The records of the grips handed out, until the host deletes the grips.
  mutable std::vector<std::unique_ptr<GripRecord>> mGridGrips;
  mutable std::vector<std::unique_ptr<GripRecord>> mSubentGrips;
};
