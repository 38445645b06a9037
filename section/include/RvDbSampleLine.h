#pragma once
// RvDbSampleLine: a plan line across an alignment at one station, along which cross sections are taken.
// It knows where it crosses the alignment (station and crossing point), how far it reaches to each side
// and its plan vertices from the left end to the right one; every offset of the section model is measured
// along it from the crossing point, negative to the left. It is listed in its alignment's sections root,
// keeps the ids of the cross sections, views, design section, earthwork material sections and geology
// data taken along it (erasing and unerasing them with itself), and owns its sample points and its
// projections of other objects.
//
// Setters only store: the vertices are recomputed by updateLine, which the callers (and the section
// database reactor) run. A line whose crossing is not found is not valid: it has no vertices and its
// offsets, ends and directions fall back to 0, the origin and the X axis; the host and curve protocol
// still answer from the plan polyline of its last valid computation. -1e20 is the no-value marker, the
// point (-1e20, -1e20) the no-point marker.
#include <memory>
#include <vector>

#include "RvDbStyleEntity.h"
#include "RvRsProjectionSection.h"
#include "RvRsSamplePoint.h"
#include "RvScTypes.h"
#include "acarray.h"
#include "dbcurve.h"
#include "dbgrip.h"
#include "dbidar.h"
#include "dbpl.h"
#include "gept2dar.h"
#include "gept3dar.h"
#include "gevec2d.h"

class AcDbSpline;
class RvDbAlignment;
class RvDbCrossSection;
class RvDbSections;
class RvDbSectionView;
class RvStFeatureData;
class AcDbDimData;
class AcDbGripData;
class COleVariant;
class RvDbLabelStyle;
class RvRsLabelEntity;
class RvStValue;

class RvDbSampleLine : public RvDbStyleEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbSampleLine);

  static constexpr Adesk::UInt32 kCurrentVersionNumber = 6;

  RvDbSampleLine();
  // Empty members and a projection set of its own, then the assignment.
  RvDbSampleLine(const RvDbSampleLine& other);
  RvDbSampleLine& operator=(const RvDbSampleLine& other);
  ~RvDbSampleLine() override;

  // ---- identity ----
  CString objectTypeName() const override;
  bool isDrawingOnlyObject() const override { return false; }
  Acad::ErrorStatus subGetClassID(CLSID* classId) const;
  // A new line made by the copy constructor; copyFrom assigns from a sample line (eNullObjectPointer for no
  // object, eNotThatKindOfClass for any other object).
  AcRxObject* clone() const override;
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  // ---- definition ----
  int sampleLineNumber() const;
  void setSampleLineNumber(int number);
  bool isValid() const;
  RvSc::SampleLineType type() const;
  bool setType(RvSc::SampleLineType type);
  double station() const;
  void setStation(double station);
  AcGePoint2d coordinate() const;
  void setCoordinate(const AcGePoint2d& point);
  RvSc::SampleGeometryType geometryType() const;
  double crossAngle() const;
  // The widths as stored: the left one -|w| once set, +30 by default (its reach is its magnitude); the
  // right one |w|.
  double leftWidth() const;
  double rightWidth() const;
  // Geometry 0 (by sample points) at the crossing angle.
  bool setGeometryPoints(double angle);
  // Geometry 1 (by widths): left width -|left|, right width |right|.
  bool setGeometryWidth(double angle, double leftWidth, double rightWidth);
  // Geometry 2 (by polyline): the vertices are the points.
  bool setGeometryPolyline(const AcGePoint2dArray& points);
  bool isDynamicName() const;
  void setIsDynamicName(bool dynamic);
  CString nameContent() const;
  void setNameContent(const CString& content);
  AcDbObjectId labelStyleId() const;
  void setLabelStyleId(const AcDbObjectId& id);

  // ---- geometry ----
  // Recomputes crossing, validity, dynamic name and vertices from the alignment (open for read).
  void updateLine(const RvDbAlignment* alignment);
  // The same with the line's own alignment; nothing when it does not open.
  void updateLine();
  double leftOffset() const;
  double rightOffset() const;
  double width() const;
  AcGePoint2d startPoint() const;
  AcGePoint2d endPoint() const;
  AcGePoint2d middlePoint() const;
  AcGeVector2d startDirection() const;
  AcGeVector2d middleDirection() const;
  AcGeVector2d endDirection() const;
  // The geometry polyline (the given vertices of geometry 2) as a new host polyline the caller owns.
  AcDbPolyline* polyline() const;
  // The vertices; false, the output untouched, for a line that is not valid.
  bool getSampleLineForSection(AcGePoint2dArray& points) const;
  bool getSampleLineForSection(AcGePoint3dArray& points) const;
  bool getSampleLineForSection(AcDbPolyline& polyline) const;
  // The plan point at a signed offset from the crossing; the no-point marker beyond the ends.
  AcGePoint2d pointLocation(double offset) const;
  // The signed offset of a plan point (of its foot on the line); -1e20 when it does not project.
  double pointOffset(const AcGePoint2d& point) const;
  bool getProjection(const AcGePoint3d& point, double& offset) const;
  // The (offset, elevation) pairs where the curve crosses the line in plan, appended; a pipe network
  // gives its level there. True when a pair was added.
  bool getProjection(const AcDbCurve* curve, AcArray<AcGePoint2d>& pairs) const;
  // A new host polyline of the vertices (the caller owns it), appended; false for a line that is not valid.
  bool model2d(AcArray<void*>& entities) const override;

  // ---- sample points ----
  int countSamplePoint() const;
  // The record at an index; null outside the list.
  RvRsSamplePoint* samplePointAt(int index) const;
  // A new record by offset (or by coordinate) with the next point number; the line is recomputed.
  RvRsSamplePoint* samplePointAppend(double offset, double elevation);
  RvRsSamplePoint* samplePointAppend(const AcGePoint2d& point, double elevation);
  // Takes the record over; one numbered -1 gets the next point number; the line is recomputed.
  bool samplePointAppend(RvRsSamplePoint* record);
  // Deletes the record at an index and recomputes the line; nothing outside the list.
  void samplePointRemoveAt(int index);
  // Deletes every record; the line is not recomputed.
  void samplePointRemoveAll();
  int lastNumber() const;
  void setLastNumber(int number);

  // ---- name templates ----
  // Empties the feature data and registers the values of sample-line name templates.
  static void connectToSampleLineNameData(RvStFeatureData& data);
  // The values come from the line given (its alignment, station and number), or else from the alignment,
  // station and number given; clear drops both.
  static void fillSampleLineNameData(const RvDbAlignment* alignment, double station, int number);
  static void fillSampleLineNameData(const RvDbSampleLine* line);
  static void clearSampleLineNameData();

  // ---- sections root and alignment ----
  AcDbObjectId sectionsId() const;
  void setSectionsId(const AcDbObjectId& id);
  // The root opened in the mode (the caller closes it); null when it does not open.
  RvDbSections* sections(AcDb::OpenMode mode) const;
  // The root's alignment; null when it is not known.
  AcDbObjectId alignmentId() const;
  // The root's alignment opened in the mode (the caller closes it); null when either does not open.
  RvDbAlignment* alignment(AcDb::OpenMode mode) const;
  // Lists the line in its root in station order and recomputes it; false when the root does not open.
  bool updateReferences(RvDbSections* sections = nullptr, const RvDbAlignment* alignment = nullptr);

  // ---- cross sections ----
  bool sectionAppend(const AcDbObjectId& id);
  int sectionCount() const;
  // The id at an index; null outside the list.
  AcDbObjectId sectionAt(int index) const;
  // The cross section opened in the mode (the caller closes it); null when it does not open.
  RvDbCrossSection* section(int index, AcDb::OpenMode mode) const;
  RvDbCrossSection* section(const CString& name, AcDb::OpenMode mode) const;
  void sectionRemove(const AcDbObjectId& id);
  void sectionRemoveAt(int index);
  void sectionRemoveAll();
  // The first section of the name (case ignored); null for an empty name.
  AcDbObjectId sectionAtName(const CString& name) const;
  bool sectionIsNameExist(const CString& name) const;
  CString sectionNextName(const CString& name) const;
  AcDbObjectId sectionAtSource(const AcDbObjectId& sourceId) const;
  AcDbObjectId sectionAtNumber(int number) const;
  // The names of the sections that open; with the filter the computed ones are left out.
  void sectionGetNameArray(AcArray<CString>& names, bool filter, bool sorted) const;
  void sectionGetObjectIdArray(AcDbObjectIdArray& ids, bool sorted) const;
  void updateAllSection() const;
  // left, right: the line's offsets; bottom, top: the elevation range of its sections and design
  // section. False, with 0 and 20, when nothing gave an elevation.
  bool getSectionBoundaries(double& left, double& right, double& bottom, double& top) const;
  // The same with the elevations widened to multiples of 5 with a margin.
  bool getSectionBoundariesView(double& left, double& right, double& bottom, double& top) const;

  // ---- section views ----
  bool viewAppend(const AcDbObjectId& id);
  int viewCount() const;
  AcDbObjectId viewAt(int index) const;
  // The view opened in the mode (the caller closes it); null when it does not open.
  RvDbSectionView* view(int index, AcDb::OpenMode mode) const;
  void viewRemove(const AcDbObjectId& id);
  void viewRemoveAll();
  bool viewIsNameExist(const CString& name) const;
  CString viewNextName(const CString& name) const;
  void viewGetObjectIdArray(AcDbObjectIdArray& ids, bool sorted) const;
  // Has every view redrawn; unless graphics only, dynamic offsets and elevations are recomputed first.
  void updateAllView(bool graphicsOnly) const;

  // ---- design section, earthwork material sections, geology data ----
  AcDbObjectId redSectionId() const;
  void setRedSectionId(const AcDbObjectId& id);
  void updateRedSection() const;
  int volumeSectionCount() const;
  AcDbObjectId volumeSectionAt(int index) const;
  // Nothing when the id is listed already.
  void volumeSectionAppend(const AcDbObjectId& id);
  void volumeSectionRemove(const AcDbObjectId& id);
  void volumeSectionRemoveAt(int index);
  void volumeSectionRemoveAll();
  AcDbObjectId geologyExtendedDataId() const;
  void setGeologyExtendedDataId(const AcDbObjectId& id);
  RvRsProjectionSectionSet& projectionSet();
  const RvRsProjectionSectionSet& projectionSet() const;

  // ---- erasure and project ----
  void setErasedFromProject(bool erased, bool propagate = false) override;
  bool getChildObjects(int kind, AcDbObjectIdArray& ids) override;
  bool isChildObjectsOnLockedLayer() const override;

  // ---- filing ----
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Versions 1 to 6; a newer one is refused with eMakeMeProxy (301). A refused read leaves the line's
  // own fields as they were.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

  // ---- curve protocol of the plan polyline ----
  virtual Adesk::Boolean isClosed() const;
  virtual Adesk::Boolean isPeriodic() const;
  virtual Acad::ErrorStatus getStartParam(double& param) const;
  virtual Acad::ErrorStatus getEndParam(double& param) const;
  virtual Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const;
  virtual Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const;
  virtual Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const;
  virtual Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const;
  virtual Acad::ErrorStatus getDistAtParam(double param, double& dist) const;
  virtual Acad::ErrorStatus getParamAtDist(double dist, double& param) const;
  virtual Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& dist) const;
  virtual Acad::ErrorStatus getPointAtDist(double dist, AcGePoint3d& point) const;
  virtual Acad::ErrorStatus getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const;
  virtual Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& firstDeriv) const;
  virtual Acad::ErrorStatus getSecondDeriv(const AcGePoint3d& point, AcGeVector3d& secDeriv) const;
  virtual Acad::ErrorStatus getSecondDeriv(double param, AcGeVector3d& secDeriv) const;
  virtual Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, const AcGeVector3d& direction,
                                              AcGePoint3d& pointOnCurve, Adesk::Boolean extend = false) const;
  virtual Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                              Adesk::Boolean extend = false) const;
  virtual Acad::ErrorStatus getOrthoProjectedCurve(const AcGePlane& plane, AcDbCurve*& projCrv) const;
  virtual Acad::ErrorStatus getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& projDir,
                                              AcDbCurve*& projCrv) const;
  // Any failure of the polyline is reported as eNotImplementedYet (1).
  virtual Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const;
  virtual Acad::ErrorStatus getSpline(AcDbSpline*& spline) const;
  virtual Acad::ErrorStatus getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const;
  virtual Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const;
  virtual Acad::ErrorStatus extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint);
  virtual Acad::ErrorStatus extend(double newParam);
  virtual Acad::ErrorStatus getArea(double& area) const;
  Adesk::Boolean isPlanar() const;
  Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& type) const;
  void getEcs(AcGeMatrix3d& retVal) const override;

  // ---- grips ----
  // What a grip of the line stands for: kind 0 station, 1 crossing point, 2 left width, 3 right width,
  // 4 a point of the geometry polyline (its index; -1 for the others), where it was given, the
  // direction of the alignment there (turned by the crossing angle less a right angle for the width
  // grips) and its dynamic dimension, made by the host's dimension function.
  struct GripRecord {
    Adesk::Int32 kind = 0;
    Adesk::Int32 index = -1;
    AcGePoint2d point;
    AcGeVector2d direction;
    AcDbDimData* dimension = nullptr;
    double dimensionScale = 1.0;
  };
  int gripRecordCount() const { return static_cast<int>(mGrips.size()); }
  // The aligned dimension of a width grip, from the crossing point to the grip, showing the stored width.
  static void dim_gripDimensionFunc(AcDbGripData* grip, const AcDbObjectId& entityId, double dimScale,
                                    AcDbDimDataPtrArray& dimData);
  // A typed width: stored, the line recomputed; the offset is given back unchanged.
  static AcGeVector3d dim_setDimValueFunc(AcDbDimData* dimData, AcDbEntity* entity, double newValue,
                                          const AcGeVector3d& offset);

  // ---- plan label ----
  // What a plan label's callbacks answer from while it is drawn: the line whose values the label style
  // shows and the last location asked for, which the direction follows.
  struct LabelDrawContext {
    const RvDbSampleLine* line = nullptr;
    unsigned int lastLocation = 0;
  };
  // Empties the feature data, installs the three callbacks unbound (no line is labelled until the label's
  // drawing binds them) and declares the values and locations of sample-line labels, then attaches the
  // expressions of their style type.
  static void connectToLabelStyleDataLine(RvStFeatureData& data);
  static void disconnectFromLabelStyle(RvDbLabelStyle* style);
  // 1 when answered; 0 (untouched) without a labelled line, for a name or code of neither list, and for
  // a station without sections root or alignment.
  static int layout_FeatureGetLocation(LabelDrawContext* context, unsigned int code, AcGePoint2d& point,
                                       const RvRsLabelEntity* component);
  static int layout_FeatureGetValue(const LabelDrawContext* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  static int layout_FeatureGetDirection(const LabelDrawContext* context, AcGeVector2d& direction);

protected:
  // The line, its vertices, its crossing and its sample points through the line style's components;
  // the label in a plan view. False, nothing drawn, for a line that is not valid or a style that does
  // not open.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  void subList() const override;
  // The grips of the line's geometry; eNotImplementedYet (1) without an alignment that opens.
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                     const AcGeVector3d& curViewDir, int bitflags) const override;
  // eNotImplementedYet (1) without alignment or when no grip changed anything.
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        int bitflags) override;
  void subGripStatus(AcDb::GripStat status) override;
  // The insertion snap answers the crossing point; every other mode the plan polyline's snaps.
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  // Moves only the plan polyline: the next updateLine restores the line.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& entity) const override;
  // Fails with eNotImplementedYet (1) for a line of a project that is not the current one.
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark,
                                                const AcGePoint3d& pickPoint, const AcGeMatrix3d& viewXform,
                                                int& numPaths, AcDbFullSubentPath*& subentPaths, int numInserts,
                                                AcDbObjectId* entAndInsertStack) const override;
  Acad::ErrorStatus subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                AcArray<Adesk::GsMarker>& markers) const override;
  AcDbEntity* subSubentPtr(const AcDbFullSubentPath& path) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;

private:
  struct Fields;
  class VertexPlan;
  // The recomputation with the root the caller holds open (null: the line's root is opened for the
  // dynamic name's uniqueness).
  void recompute(const RvDbAlignment& alignment, const RvDbSections* openRoot);
  void computeCrossing(const RvDbAlignment& alignment);
  void updateDynamicName(const RvDbAlignment& alignment, const RvDbSections* openRoot);
  void computeVertices(const RvDbAlignment& alignment);
  void placeSamplePoints(const RvDbAlignment& alignment, const AcGePoint2d& crossing, const AcGeVector2d& across);
  void rebuildPlanPolyline();
  void deleteSamplePoints();
  bool belongsToCurrentProject() const;
  void assignFields(Fields& fields);
  // Every change of the station goes through here, so that the count of changes sees it.
  void assignStation(double station);
  Acad::ErrorStatus readFields(AcDbDwgFiler* filer, Adesk::UInt32 version, Fields& fields);
  // The erasure steps: the root's lists, then the dependants.
  void updateRootOnErase(bool erasing);
  void eraseDependants(bool erasing, bool byRoot);
  // The reach to the left, |left width|, whatever sign the stored width has: what every computation takes.
  double leftReach() const;
  // Stores the left width as every setter does, -|width|.
  void storeLeftWidth(double width);

  AcDbObjectId mSectionsId;
  Adesk::Int32 mNumber = -1;
  bool mValid = false;
  RvSc::SampleLineType mType = RvSc::kLineByStation;
  double mStation = RvSc::kNoValue;
  AcGePoint2d mCoordinate{RvSc::kNoValue, RvSc::kNoValue};
  RvSc::SampleGeometryType mGeometryType = RvSc::kGeometryByWidths;
  double mCrossAngle = 1.5707963267948966;
  // As stored and filed: -|w| once a setter or a grip stored it, +30 by default, or as a record held it.
  double mLeftWidth = 30.0;
  double mRightWidth = 30.0;
  AcGePoint2dArray mGeometryPolyline;
  AcGePoint2dArray mVertices;
  // Rebuilt from the vertices; answers the host and curve protocol. Not in the database.
  AcDbPolyline mPlanPolyline;
  Adesk::Int32 mLastNumber = 1;
  AcArray<RvRsSamplePoint*> mSamplePoints;
  bool mIsDynamicName = false;
  CString mNameContent;
  AcDbObjectId mLabelStyleId;
  AcDbObjectIdArray mSections;
  AcDbObjectIdArray mViews;
  AcDbObjectId mRedSectionId;
  AcDbObjectIdArray mVolumeSections;
  AcDbObjectId mGeologyExtendedDataId;
  std::unique_ptr<RvRsProjectionSectionSet> mProjectionSet;
  // The records of the grips handed out, until the host deletes the grips.
  mutable std::vector<std::unique_ptr<GripRecord>> mGrips;
};
