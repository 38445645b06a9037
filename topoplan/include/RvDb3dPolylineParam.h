#pragma once
// RvDb3dPolylineParam: the topoline ("Тополиния"), a 3D polyline of the drawing shown in plan by a
// conventional-sign rule instead of by its linetype. It keeps which rule it follows, which view of the
// rule it draws, a user width, a justification and the normal of the plane the rule is drawn in; the
// vertices, elevations, bulges and the curve protocol are the kernel's 3D polyline's. In a plan view it
// draws the rule's parallel lines, dashes and symbols; in any other view, and whenever the rule cannot be
// drawn, it draws as the plain polyline. Its rule and its linetype go together through the rule cache:
// giving it a rule gives it the rule's linetype, and giving it a linetype gives it the rule tied to that.
// The rule cache, options and scale are those of the topoline's own drawing.
#include "RvDb3dPolyline.h"
#include "guiddef.h"

class AcGeCompositeCurve3d;
class AcGePlane;
class AcGiWorldDraw;

class RvDb3dPolylineParam : public RvDb3dPolyline {
public:
  ACRX_DECLARE_MEMBERS(RvDb3dPolylineParam);
  static const ACHAR* className() { return u"RvDb3dPolylineParam"; }

  // How the lines of the rule lie about the polyline.
  enum Justify : Adesk::UInt8 { kJustifyDefault = 0, kJustifyLeft = 1, kJustifyCenter = 2, kJustifyRight = 3 };
  // The record version this code writes.
  static Adesk::UInt32 kCurrentVersionNumber;

  // No rule; the view drawn in the working drawing; normal +Z.
  RvDb3dPolylineParam();
  // The rule set directly (the linetype stays).
  explicit RvDb3dPolylineParam(AcDbObjectId ruleId);
  RvDb3dPolylineParam(const RvDb3dPolylineParam& other);
  ~RvDb3dPolylineParam() override;

  // Sets the rule, and the linetype tied to it when the cache ties one.
  void setRuleId(const AcDbObjectId& ruleId);
  AcDbObjectId getRuleId() const;
  // A negative width is ignored.
  void setUserWidth(const double& width);
  double getUserWidth() const;
  // The view number, kept in 8 bits.
  void setGraphView(int view);
  int getGraphView() const;
  // eInvalidInput for a value above 3, nothing changed.
  Acad::ErrorStatus setJustification(Justify justification);
  Justify getJustification() const;
  // eInvalidInput for a zero vector, nothing changed.
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  AcGeVector3d normal() const;

  // The vertices and their bulges; a closed polyline repeats its first vertex at the end.
  Acad::ErrorStatus GetData(AcGePoint3dArray& points, AcGeDoubleArray& bulges) const;
  // The polyline as 3D lines and arcs; eInvalidInput for fewer than two vertices.
  Acad::ErrorStatus GetData(AcGeCompositeCurve3d& curve) const;
  // The polyline flattened onto the plane through the origin with its normal, in the plane's own
  // coordinates (z = 0): lines and three-point arcs; AcGeMatrix3d::planeToWorld(plane) maps it back.
  // eInvalidInput for fewer than two vertices.
  Acad::ErrorStatus GetDataOnPlane(AcGeCompositeCurve3d& curve, AcGePlane& plane) const;
  // Whether the current view shows the topoline in plan: the UCS's Z axis is parallel to the normal and
  // the view looks along Z.
  int isViewPlan() const;
  // A new topoline (host heap, the caller's) from a kernel 3D polyline, with its properties and data and
  // this topoline's rule, view, justification and width: 1; 0 and null for anything else.
  int convertEntity(const RvDb3dPolyline* polyline, RvDb3dPolylineParam*& topoline) const;
  // Draws the topoline by its rule: 1 drawn, 0 when the plain polyline is to be drawn instead.
  int DrawAuto(AcGiWorldDraw* worldDraw);

  CString typeString() const override;
  RvSt::EntityType entityType() const override;
  bool model2d(AcArray<void*>& entities) const override;
  bool model3d(AcArray<void*>& entities) const override;
  Acad::ErrorStatus subGetClassID(CLSID* classId) const;

  AcRxObject* clone() const override;
  // Takes another topoline's data; eNullObjectPointer for null, eNotThatKindOfClass for another class.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;
  // Host copies make nothing while the module's objects are not enabled.
  Acad::ErrorStatus deepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                              Adesk::Boolean isPrimary = true) const override;
  Acad::ErrorStatus wblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                Adesk::Boolean isPrimary = true) const override;
  // eNotApplicable while the module's objects are not enabled; otherwise the rule follows the linetype.
  Acad::ErrorStatus setLinetype(const ACHAR* name, Adesk::Boolean doSubents = true) override;
  Acad::ErrorStatus setLinetype(AcDbObjectId linetypeId, Adesk::Boolean doSubents = true) override;

  // The curve protocol's new curves are topolines like this one.
  Acad::ErrorStatus getOrthoProjectedCurve(const AcGePlane& plane, AcDbCurve*& projected) const override;
  Acad::ErrorStatus getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& direction,
                                      AcDbCurve*& projected) const override;
  Acad::ErrorStatus getOffsetCurves(double distance, AcDbVoidPtrArray& curves) const override;
  Acad::ErrorStatus getOffsetCurvesGivenPlaneNormal(const AcGeVector3d& normal, double distance,
                                                    AcDbVoidPtrArray& curves) const override;
  Acad::ErrorStatus getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curves) const override;
  Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curves) const override;

  // Version 4 after the 3D polyline's fields: UInt32 version, the rule, UInt8 view, normal, Int32 width
  // flags (the rule view's offset request), the user width when bit 0 is set, Int8 justification.
  // Versions 1 and 2 held the justification only with the width; newer versions give eMakeMeProxy.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  // DXF: the subclass marker and group 70 with the version; no field of the topoline goes to DXF.
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  void subList() const override;
  // Snaps on the segment under the pick point.
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  // The pieces of a plain 3D polyline; a rule's linetype gives way to Continuous.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;

private:
  // Replaces every kernel 3D polyline of the array by its topoline.
  void convertCurves(AcDbVoidPtrArray& curves) const;
  // The same for one curve the base made (status `made`); the base's failure as it is.
  Acad::ErrorStatus convertCurve(Acad::ErrorStatus made, AcDbCurve*& curve) const;
  // Takes this topoline's rule, view, justification and width onto another one.
  void passParametersTo(RvDb3dPolylineParam& topoline) const;

  AcDbObjectId mRuleId;
  Adesk::UInt8 mGraphView = 0;
  double mUserWidth = 0.0;
  Adesk::UInt8 mJustification = kJustifyDefault;
  AcGeVector3d mNormal = AcGeVector3d::kZAxis;
};
