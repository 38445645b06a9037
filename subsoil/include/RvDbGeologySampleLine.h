#pragma once
// RvDbGeologySampleLine ("Линия геологического разреза"): the plan line along which a geological section
// is cut when it runs neither along an alignment nor along a section sample line. It holds a plan
// polyline rebuilt through the plan positions of the boreholes its geology data object lists, in list
// order; it belongs to a site, lists the section views that show its section, draws itself with a
// section line style and an optional label, and measures stations and offsets along its polyline. The
// host's curve questions are forwarded to the polyline.
#include "RvDbStyleEntity.h"
#include "RvGoModelLinks.h"
#include "dbidar.h"
#include "dbpl.h"
#include "gept2dar.h"
#include "gept3dar.h"

class COleVariant;
class RvDbLabelStyle;
class RvRsLabelEntity;
class RvStValue;
class AcGeVector2d;

class RvDbGeologySampleLine : public RvDbStyleEntity, public RvGoSampleLineLinks {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeologySampleLine);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 4;
  // The label anchors' codes.
  static constexpr unsigned kLocationStart = 30;
  static constexpr unsigned kLocationMiddle = 31;
  static constexpr unsigned kLocationEnd = 32;
  // The object manager's type code of geology section views.
  static constexpr int kChildSectionView = 7;

  RvDbGeologySampleLine();
  RvDbGeologySampleLine(const RvDbGeologySampleLine& other);
  ~RvDbGeologySampleLine() override;
  RvDbGeologySampleLine& operator=(const RvDbGeologySampleLine& other);
  AcRxObject* clone() const override;
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;
  CString objectTypeName() const override;

  // ---- geometry ----
  bool isValid() const;
  bool getSampleLineForSection(AcGePoint2dArray& points) const;
  bool getSampleLineForSection(AcGePoint3dArray& points) const;
  double length() const;
  AcGePoint3d startPoint() const;
  // The point at half the end parameter (vertex i at parameter i), not at half the length.
  AcGePoint3d middlePoint() const;
  AcGePoint3d endPoint() const;
  AcGeVector3d startDirection() const;
  AcGeVector3d middleDirection() const;
  AcGeVector3d endDirection() const;
  AcGePoint2d stationOffset(const AcGePoint2d& point) const;
  void stationOffset(const AcGePoint2d& point, double& station, double& offset) const;
  AcGePoint2d pointLocation(double station, double offset) const;
  AcGePoint2d pointLocation(const AcGePoint2d& stationAndOffset) const;
  // A copy of the plan polyline (vertices only); the caller owns it.
  AcDbPolyline* planPolyline() const override;

  // ---- site, data and label ----
  AcDbObjectId geologySiteId() const;
  // Stores the site and enters the line in its list.
  void setGeologySiteId(const AcDbObjectId& id);
  void updateReferences();
  AcDbObjectId geologyExtendedDataId() const;
  void setGeologyExtendedDataId(const AcDbObjectId& id) override;
  AcDbObjectId labelStyleId() const;
  void setLabelStyleId(const AcDbObjectId& id);
  // The name's texts before and after its first "-"; false, the outputs untouched, without one.
  bool splitName(CString& first, CString& second) const;

  // ---- views ----
  int viewCount() const;
  AcDbObjectId viewIdAt(int index) const;
  void viewGetObjectIdArray(AcDbObjectIdArray& ids) const;
  AcDbObjectIdArray viewIds() const override;
  void viewAppend(const AcDbObjectId& id);
  void viewRemove(const AcDbObjectId& id);
  void viewRemoveAll();
  void viewUpdateAll() const;
  bool viewIsNameExist(const CString& name) const;
  CString viewNextName(const CString& name) const;
  bool getChildObjects(int type, AcDbObjectIdArray& ids) const;

  // Rebuilds the vertices through the plan positions of the data object's boreholes that open.
  void updateLine() override;

  // ---- label callbacks; they answer only while the line's label draws ----
  // What the label of a line reads while it draws: the line and the code of the anchor asked for last
  // (-1 none), which gives the direction. Each drawing of a label makes its own.
  struct LayoutData {
    const RvDbGeologySampleLine* line = nullptr;
    int lastLocation = -1;
  };
  // The label style's callbacks, bound to the context (none: they answer as outside a drawing).
  static void connectToLabelStyleLine(RvDbLabelStyle* labelStyle, LayoutData* context = nullptr);
  static void disconnectFromLabelStyle(RvDbLabelStyle* labelStyle);
  // The callbacks, of the drawing context (null, or one without a line: no label is drawn, 0). With a
  // line the value callback answers 1 for any name, the variant left as it was for one it does not publish.
  static int layout_FeatureGetLocation(LayoutData* context, unsigned code, AcGePoint2d& point,
                                       const RvRsLabelEntity* component);
  static int layout_FeatureGetValue(LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  static int layout_FeatureGetDirection(LayoutData* context, AcGeVector2d& direction);

  // ---- curve protocol, forwarded to the polyline ----
  Acad::ErrorStatus getStartParam(double& param) const;
  Acad::ErrorStatus getEndParam(double& param) const;
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const;
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const;
  Acad::ErrorStatus getParamAtDist(double dist, double& param) const;
  Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& dist) const override;
  Acad::ErrorStatus getPointAtDist(double dist, AcGePoint3d& point) const;
  Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& firstDeriv) const;
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                      Adesk::Boolean extend = false) const;
  Adesk::Boolean isClosed() const;
  Adesk::Boolean isPeriodic() const;
  Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const;
  Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const;
  Acad::ErrorStatus getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const;
  Acad::ErrorStatus getSecondDeriv(double param, AcGeVector3d& secondDeriv) const;
  Acad::ErrorStatus getSecondDeriv(const AcGePoint3d& point, AcGeVector3d& secondDeriv) const;
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, const AcGeVector3d& direction,
                                      AcGePoint3d& pointOnCurve, Adesk::Boolean extend = false) const;
  // New curves the caller owns.
  Acad::ErrorStatus getOrthoProjectedCurve(const AcGePlane& plane, AcDbCurve*& projected) const;
  Acad::ErrorStatus getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& direction,
                                      AcDbCurve*& projected) const;
  Acad::ErrorStatus getSpline(AcDbSpline*& spline) const;
  // New curves the caller owns; eOk when the polyline makes them, 1 for any failure.
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const;
  Acad::ErrorStatus getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const;
  Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const;
  // Lengthen the polyline; the next rebuild through the boreholes replaces it again.
  Acad::ErrorStatus extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint);
  Acad::ErrorStatus extend(double newParam);
  Acad::ErrorStatus getArea(double& area) const;
  Adesk::Boolean isPlanar() const override;
  Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& type) const override;
  void getEcs(AcGeMatrix3d& retVal) const override;
  // Diagnostic aid: the host entity of every element of the line's plan geometry appended to the model
  // space of the line's drawing; how many were appended.
  int drawTestPlan() const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A version above 4 gives 301. Versions 1 to 3 keep their borehole ids, section, owner, profile, surface
  // name and flag in the legacy members for the conversion at drawing load. A line of fewer than two
  // vertices reads back empty.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

  // What versions 1 to 3 held in place of a geology data object.
  struct Legacy {
    AcDbObjectIdArray boreholeIds;
    AcDbObjectId sectionId;
    Adesk::Int32 ownerKind = 0;
    AcDbObjectId ownerId;
    AcDbObjectId profileId;
    CString surfaceName;
    bool needRecalculate = true;
  };
  const Legacy& legacy() const;

  Acad::ErrorStatus subGetClassID(CLSID* classId) const;
  // Where the outline of the plan polyline's extents (in its plane) meets the entity; eInvalidExtents
  // for a line without vertices.
  Acad::ErrorStatus boundingBoxIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType,
                                             AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                             Adesk::GsMarker otherGsMarker) const;
  Acad::ErrorStatus boundingBoxIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType,
                                             const AcGePlane& projPlane, AcGePoint3dArray& points,
                                             Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  // The subentities are the plan polyline's.
  Acad::ErrorStatus subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark,
                                                const AcGePoint3d& pickPoint, const AcGeMatrix3d& viewXform,
                                                int& numPaths, AcDbFullSubentPath*& subentPaths, int numInserts,
                                                AcDbObjectId* entAndInsertStack) const override;
  Acad::ErrorStatus subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                AcArray<Adesk::GsMarker>& markers) const override;
  AcDbEntity* subSubentPtr(const AcDbFullSubentPath& path) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& entity) const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;

private:
  void copyVertices(const AcDbPolyline& from);
  // The closed outline of the plan polyline's extents at their lowest elevation; false without extents.
  bool extentsOutline(AcDbPolyline& outline) const;
  void drawLabel(AcGiWorldDraw* worldDraw);

  AcDbObjectId mSiteId;
  AcDbPolyline mPolyline;
  AcDbObjectIdArray mViews;
  AcDbObjectId mLabelStyleId;
  AcDbObjectId mExtendedDataId;
  Legacy mLegacy;
};
