#pragma once
// The host's standard entities that modules create and read: line, arc, circle, point, ray, xline,
// face, text, and the 3D polyline with its vertices. Each keeps its real geometry and files it.
#include <string>
#include <vector>

#include "dbcurve.h"
#include "gescl3d.h"

class AcDbSpline;
struct RvDbDxfAccess;

class AcDbLine : public AcDbCurve {
public:
  ACRX_DECLARE_MEMBERS(AcDbLine);
  AcDbLine();
  AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end);
  AcGePoint3d startPoint() const;
  Acad::ErrorStatus setStartPoint(const AcGePoint3d& pt);
  AcGePoint3d endPoint() const;
  Acad::ErrorStatus setEndPoint(const AcGePoint3d& pt);
  double thickness() const;
  Acad::ErrorStatus setThickness(double t);
  AcGeVector3d normal() const;
  Acad::ErrorStatus setNormal(const AcGeVector3d& v);

  // Moves the start or the end to the parameter or point (on the line's extension, on the arc's
  // circle); eInvalidInput for a point off it or a parameter inside the curve.
  Acad::ErrorStatus extend(double newParam) override;
  Acad::ErrorStatus extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  AcDbCurve* projected(const AcGePlane& plane, const AcGeVector3d& dir) const override;
  bool getPath(RvDbCurvePath& path) const override;
  AcDbCurve* subCurve(double from, double to) const override;
  Acad::ErrorStatus offsetCurves(double dist, AcDbVoidPtrArray& out) const override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  void subList() const override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override { return Acad::eNotApplicable; }

private:
  AcGePoint3d mStart, mEnd;
  double mThickness = 0;
  AcGeVector3d mNormal = AcGeVector3d(0, 0, 1);
};

// A circular arc: centre, radius, and start and end angles (radians, counter-clockwise about the
// normal, measured in the plane's own axes); its parameter is the angle.
class AcDbArc : public AcDbCurve {
public:
  ACRX_DECLARE_MEMBERS(AcDbArc);
  AcDbArc();
  AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle);
  AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle, double endAngle);
  AcGePoint3d center() const;
  Acad::ErrorStatus setCenter(const AcGePoint3d& pt);
  double radius() const;
  Acad::ErrorStatus setRadius(double r);
  double startAngle() const;
  Acad::ErrorStatus setStartAngle(double a);
  double endAngle() const;
  Acad::ErrorStatus setEndAngle(double a);
  double totalAngle() const;
  double length() const;
  double thickness() const;
  Acad::ErrorStatus setThickness(double t);
  AcGeVector3d normal() const;
  void getEcs(AcGeMatrix3d& retVal) const override;
  Acad::ErrorStatus setNormal(const AcGeVector3d& v);

  Acad::ErrorStatus getArea(double& area) const override;
  // Moves the start or the end to the parameter or point (on the line's extension, on the arc's
  // circle); eInvalidInput for a point off it or a parameter inside the curve.
  Acad::ErrorStatus extend(double newParam) override;
  Acad::ErrorStatus extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  AcDbCurve* projected(const AcGePlane& plane, const AcGeVector3d& dir) const override;
  bool getPath(RvDbCurvePath& path) const override;
  AcDbCurve* subCurve(double from, double to) const override;
  Acad::ErrorStatus offsetCurves(double dist, AcDbVoidPtrArray& out) const override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  void subList() const override;

private:
  AcGePoint3d mCenter;
  double mRadius = 0, mStart = 0, mEnd = 0, mThickness = 0;
  AcGeVector3d mNormal = AcGeVector3d(0, 0, 1);
};

class AcDbCircle : public AcDbCurve {
public:
  ACRX_DECLARE_MEMBERS(AcDbCircle);
  AcDbCircle();
  AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
  AcGePoint3d center() const;
  Acad::ErrorStatus setCenter(const AcGePoint3d& pt);
  double radius() const;
  Acad::ErrorStatus setRadius(double r);
  double circumference() const;
  double diameter() const { return 2 * radius(); }
  double thickness() const;
  Acad::ErrorStatus setThickness(double t);
  AcGeVector3d normal() const;
  void getEcs(AcGeMatrix3d& retVal) const override;
  Acad::ErrorStatus setNormal(const AcGeVector3d& v);

  Adesk::Boolean isClosed() const override { return true; }
  Adesk::Boolean isPeriodic() const override { return true; }
  Acad::ErrorStatus getArea(double& area) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  AcDbCurve* projected(const AcGePlane& plane, const AcGeVector3d& dir) const override;
  bool getPath(RvDbCurvePath& path) const override;
  Acad::ErrorStatus offsetCurves(double dist, AcDbVoidPtrArray& out) const override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  void subList() const override;

private:
  AcGePoint3d mCenter;
  double mRadius = 0, mThickness = 0;
  AcGeVector3d mNormal = AcGeVector3d(0, 0, 1);
};

class AcDbPoint : public AcDbEntity {
public:
  ACRX_DECLARE_MEMBERS(AcDbPoint);
  AcDbPoint();
  AcDbPoint(const AcGePoint3d& position);
  AcGePoint3d position() const;
  Acad::ErrorStatus setPosition(const AcGePoint3d& pt);
  double thickness() const;
  Acad::ErrorStatus setThickness(double t);
  AcGeVector3d normal() const;
  Acad::ErrorStatus setNormal(const AcGeVector3d& v);
  double ecsRotation() const;
  Acad::ErrorStatus setEcsRotation(double a);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  void subList() const override;

private:
  AcGePoint3d mPosition;
  double mThickness = 0, mRotation = 0;
  AcGeVector3d mNormal = AcGeVector3d(0, 0, 1);
};

// Infinite lines: a ray from its base point, an xline both ways. The parameter is the distance from
// the base point along the unit direction.
class AcDbRay : public AcDbCurve {
public:
  ACRX_DECLARE_MEMBERS(AcDbRay);
  AcDbRay();
  AcGePoint3d basePoint() const;
  void setBasePoint(const AcGePoint3d& pt);
  AcGeVector3d unitDir() const;
  void setUnitDir(const AcGeVector3d& v);
  AcGePoint3d secondPoint() const;
  void setSecondPoint(const AcGePoint3d& pt);

  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
  Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& firstDeriv) const override;
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                      Adesk::Boolean extend = false) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  virtual bool isBothWays() const { return false; }
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override { return Acad::eInvalidExtents; }
  // Where the ray (an xline: the whole line) meets a curve made of lines and arcs. The ray has no end to
  // extend: the intersection type says only whether the other curve is extended.
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;

private:
  AcGePoint3d mBase;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  void subList() const override;
  // The crossings of the carrying line with the curve that lie on the ray.
  Acad::ErrorStatus rayIntersect(const AcDbEntity* pEnt, AcDb::Intersect intType, const AcGePlane* projPlane,
                                 AcGePoint3dArray& points) const;
  AcGeVector3d mDir = AcGeVector3d(1, 0, 0);
};

class AcDbXline : public AcDbRay {
public:
  ACRX_DECLARE_MEMBERS(AcDbXline);
  AcDbXline();
  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override { return Acad::eNotApplicable; }

protected:
  bool isBothWays() const override { return true; }
};

// A face of three or four corners (the fourth equal to the third for a triangle) with an
// invisibility flag per edge.
class AcDbFace : public AcDbEntity {
public:
  ACRX_DECLARE_MEMBERS(AcDbFace);
  AcDbFace();
  AcDbFace(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2, const AcGePoint3d& pt3,
           Adesk::Boolean e0vis = true, Adesk::Boolean e1vis = true, Adesk::Boolean e2vis = true,
           Adesk::Boolean e3vis = true);
  AcDbFace(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2, Adesk::Boolean e0vis = true,
           Adesk::Boolean e1vis = true, Adesk::Boolean e2vis = true, Adesk::Boolean e3vis = true);
  // eInvalidIndex for an index outside 0..3.
  Acad::ErrorStatus getVertexAt(Adesk::UInt16 index, AcGePoint3d& pt) const;
  Acad::ErrorStatus setVertexAt(Adesk::UInt16 index, const AcGePoint3d& pt);
  Acad::ErrorStatus isEdgeVisibleAt(Adesk::UInt16 index, Adesk::Boolean& visible) const;
  Acad::ErrorStatus makeEdgeVisibleAt(Adesk::UInt16 index);
  Acad::ErrorStatus makeEdgeInvisibleAt(Adesk::UInt16 index);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  void subList() const override;

private:
  AcGePoint3d mPts[4];
  Adesk::UInt8 mInvisible = 0;  // bit i: edge i hidden
};

// Single-line text: position, height, rotation, width factor, obliquing, style and justification.
class AcDbMText;

class AcDbText : public AcDbEntity {
public:
  ACRX_DECLARE_MEMBERS(AcDbText);
  AcDbText();
  AcDbText(const AcGePoint3d& position, const ACHAR* text, AcDbObjectId style = AcDbObjectId::kNull, double height = 0,
           double rotation = 0);
  AcGePoint3d position() const;
  Acad::ErrorStatus setPosition(const AcGePoint3d& pt);
  AcGePoint3d alignmentPoint() const;
  Acad::ErrorStatus setAlignmentPoint(const AcGePoint3d& pt);
  bool isDefaultAlignment() const;
  AcGeVector3d normal() const;
  Acad::ErrorStatus setNormal(const AcGeVector3d& v);
  double thickness() const;
  Acad::ErrorStatus setThickness(double t);
  double oblique() const;
  Acad::ErrorStatus setOblique(double a);
  double rotation() const;
  Acad::ErrorStatus setRotation(double a);
  double height() const;
  Acad::ErrorStatus setHeight(double h);
  double widthFactor() const;
  Acad::ErrorStatus setWidthFactor(double w);
  // A new copy of the text (acutDelString), or the text itself in the const form.
  ACHAR* textString() const;
  const ACHAR* textStringConst() const;
  Acad::ErrorStatus setTextString(const ACHAR* text);
  AcDbObjectId textStyle() const;
  Acad::ErrorStatus setTextStyle(AcDbObjectId id);
  AcDb::TextHorzMode horizontalMode() const;
  Acad::ErrorStatus setHorizontalMode(AcDb::TextHorzMode mode);
  AcDb::TextVertMode verticalMode() const;
  Acad::ErrorStatus setVerticalMode(AcDb::TextVertMode mode);
  bool isMirroredInX() const;
  Acad::ErrorStatus mirrorInX(bool mirror);
  bool isMirroredInY() const;
  Acad::ErrorStatus mirrorInY(bool mirror);
  // Places the text by its justification, measured in the stand-in's one font (rvgifont.h: the box as
  // wide as the font's advances, as high as the text, no descent, so bottom and baseline coincide): for any mode but
  // left-on-baseline the position becomes the start of the baseline that puts the alignment point at the named spot of
  // the box (centre, right, middle, top ...); aligned text gets the height and fit text the width factor that span the
  // position to the alignment point, along the direction from one to the other. The database is not consulted.
  Acad::ErrorStatus adjustAlignment(const AcDbDatabase* pDb = nullptr);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  // The text's DXF groups after the entity's up to its second subclass (a text's second marker, an
  // attribute's own subclass), and their reader.
  Acad::ErrorStatus dxfOutTextGroups(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInTextGroups(AcDbDxfFiler* filer);
  // Draws `shown` where the text stands (an attribute definition shows its tag).
  void drawAs(AcGiWorldDraw* mode, const std::u16string& shown) const;
  // The multi-line form of an attribute or an attribute definition as an outside file gave it (R2018
  // on): the groups after the attribute's own, its type (71) first and the text (DXF's embedded
  // object, 101, then a multiline text's groups) last, kept as DXF text, each code on a line of its own
  // and its value on the next. `takeMultilineGroup` takes one group of the attribute's subclass
  // (`embedded` says whether the embedded object has begun) and answers whether it was of that form.
  bool takeMultilineGroup(const resbuf& rb, bool& embedded, AcDbDxfFiler& kept) const;
  Acad::ErrorStatus dxfOutMultiline(AcDbDxfFiler* filer) const;
  // Draws the embedded text as the multiline text it is; false, drawing nothing, without one.
  bool drawMultiline(AcGiWorldDraw* mode) const;
  // The embedded text as a multiline text (not in a database); false without one.
  bool embeddedText(AcDbMText& text) const;
  // Transforms the embedded text (and the alignment point before it) with the attribute.
  void transformMultiline(const AcGeMatrix3d& xform);
  // The version an attribute's or a definition's record is filed in: 1, 2 with a multi-line form, 3
  // with its position locked in its block.
  Adesk::UInt32 attributeVersion() const;
  // The latest of those versions: a later one is of a newer host's.
  static Adesk::UInt32 attributeVersionKnown();
  // Files what follows the attribute's fields in `version`: from 2 on the multi-line form's text (from
  // 3 on empty where there is none), from 3 on the lock. eFilerError for a form that is not whole
  // groups of the codes an attribute keeps so.
  void dwgOutMultiline(AcDbDwgFiler* filer, Adesk::UInt32 version) const;
  Acad::ErrorStatus dwgInMultiline(AcDbDwgFiler* filer, Adesk::UInt32 version);
  std::u16string mDxfMultiline;
  // Whether an attribute or a definition keeps its position in its block when the block reference's
  // grips move it (DXF's second 280 of the attribute's subclass, after its tag).
  bool mLockPosition = false;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  void subList() const override;

private:
  AcGePoint3d mPosition, mAlignment;
  AcGeVector3d mNormal = AcGeVector3d(0, 0, 1);
  double mThickness = 0, mOblique = 0, mRotation = 0, mHeight = 0, mWidth = 1;
  std::u16string mText;
  AcDbObjectId mStyle;
  Adesk::Int16 mHorz = AcDb::kTextLeft, mVert = AcDb::kTextBase;
  Adesk::UInt8 mMirror = 0;
};

// Base of the vertices that old-style polylines own as objects of their own.
class AcDbVertex : public AcDbEntity {
public:
  ACRX_DECLARE_MEMBERS(AcDbVertex);
  AcDbVertex();
};

// The entity that ends the list of sub-objects of an old-style polyline or block reference; it has no
// data of its own.
class AcDbSequenceEnd : public AcDbEntity {
public:
  ACRX_DECLARE_MEMBERS(AcDbSequenceEnd);
  AcDbSequenceEnd();
};

class AcDb3dPolylineVertex : public AcDbVertex {
public:
  ACRX_DECLARE_MEMBERS(AcDb3dPolylineVertex);
  AcDb3dPolylineVertex();
  AcDb3dPolylineVertex(const AcGePoint3d& pt);
  AcDb::Vertex3dType vertexType() const;
  // The host changes vertex kinds only by fitting a curve through the polyline; the stand-in lets the
  // kind be set directly so that fitted polylines can be built and filed.
  Acad::ErrorStatus setVertexType(AcDb::Vertex3dType type);
  AcGePoint3d position() const;
  Acad::ErrorStatus setPosition(const AcGePoint3d& pt);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
  friend class AcDb3dPolyline;
  AcGePoint3d mPosition;
  Adesk::Int16 mType = AcDb::k3dSimpleVertex;
};

class AcDbObjectIterator;

// A polyline of straight pieces in space; its vertices are objects it owns. The parameter is the
// vertex number.
class AcDb3dPolyline : public AcDbCurve {
public:
  ACRX_DECLARE_MEMBERS(AcDb3dPolyline);
  AcDb3dPolyline();
  AcDb3dPolyline(AcDb::Poly3dType type, AcGePoint3dArray& vertices, Adesk::Boolean closed = false);
  ~AcDb3dPolyline() override;

  // Adds a vertex at the end (to the database when this polyline is in one; then left open for
  // write, so the caller closes it).
  Acad::ErrorStatus appendVertex(AcDb3dPolylineVertex* vertex);
  Acad::ErrorStatus appendVertex(AcDbObjectId& objId, AcDb3dPolylineVertex* vertex);
  Acad::ErrorStatus insertVertexAt(const AcDb3dPolylineVertex* indexVt, AcDb3dPolylineVertex* newVertex);
  AcDbObjectIterator* vertexIterator() const;
  Acad::ErrorStatus openVertex(AcDb3dPolylineVertex*& vertex, AcDbObjectId vertId, AcDb::OpenMode mode,
                               bool openErased = false) const;
  // The vertex positions in order.
  Acad::ErrorStatus getVertices(AcGePoint3dArray& points) const;
  int numVerts() const;
  Acad::ErrorStatus setClosed(bool closed);
  Acad::ErrorStatus makeClosed() { return setClosed(true); }
  Acad::ErrorStatus makeOpen() { return setClosed(false); }
  AcDb::Poly3dType polyType() const;
  // Marks the polyline as simple or spline-fit (the vertices stay as they are: they are the frame of
  // the spline). eInvalidInput for an unknown kind.
  Acad::ErrorStatus convertToPolyType(AcDb::Poly3dType newVal);
  // The spline of a spline-fit polyline (a new spline the caller owns): its vertices are the control
  // points of a clamped uniform B-spline of degree 2 (quadratic) or 3 (cubic); a closed polyline's
  // spline returns to its first vertex. eInvalidInput for a simple polyline or too few vertices.
  Acad::ErrorStatus getSpline(AcDbSpline*& spline) const override;
  double length() const;

  Adesk::Boolean isClosed() const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  AcDbCurve* projected(const AcGePlane& plane, const AcGeVector3d& dir) const override;
  bool getPath(RvDbCurvePath& path) const override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  void subList() const override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subClose() override;

private:
  friend class AcDbDatabase;
  friend struct RvDbDxfAccess;
  // Vertices not yet in a database are held here; in a database they are objects owned by id.
  std::vector<AcDb3dPolylineVertex*> mPending;
  std::vector<AcDbObjectId> mVertexIds;
  bool mClosed = false;
  Adesk::Int16 mPolyType = AcDb::k3dSimplePoly;
};

// A corner of a polyface mesh, which its faces name by number (from 1, in the mesh's order of corners).
class AcDbPolyFaceMeshVertex : public AcDbVertex {
public:
  ACRX_DECLARE_MEMBERS(AcDbPolyFaceMeshVertex);
  AcDbPolyFaceMeshVertex();
  AcDbPolyFaceMeshVertex(const AcGePoint3d& pt);
  AcGePoint3d position() const;
  Acad::ErrorStatus setPosition(const AcGePoint3d& pt);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
  friend class AcDbPolyFaceMesh;
  AcGePoint3d mPosition;
};

// A face of a polyface mesh: the numbers of its three or four corners (from 1; 0 for no fourth corner),
// and whether each edge, the one from that corner to the next, is visible.
class AcDbFaceRecord : public AcDbVertex {
public:
  ACRX_DECLARE_MEMBERS(AcDbFaceRecord);
  AcDbFaceRecord();
  AcDbFaceRecord(Adesk::Int16 vtx0, Adesk::Int16 vtx1, Adesk::Int16 vtx2, Adesk::Int16 vtx3,
                 Adesk::Boolean e0vis = true, Adesk::Boolean e1vis = true, Adesk::Boolean e2vis = true,
                 Adesk::Boolean e3vis = true);
  // The corner number at 0 to 3; eInvalidIndex beyond.
  Acad::ErrorStatus getVertexAt(Adesk::UInt16 faceIndex, Adesk::Int16& vtxIndex) const;
  Acad::ErrorStatus setVertexAt(Adesk::UInt16 faceIndex, Adesk::Int16 vtxIndex);
  Acad::ErrorStatus isEdgeVisibleAt(Adesk::UInt16 faceIndex, Adesk::Boolean& visible) const;
  Acad::ErrorStatus makeEdgeVisibleAt(Adesk::UInt16 faceIndex);
  Acad::ErrorStatus makeEdgeInvisibleAt(Adesk::UInt16 faceIndex);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
  friend class AcDbPolyFaceMesh;
  Adesk::Int16 mVertex[4] = {0, 0, 0, 0};
  bool mVisible[4] = {true, true, true, true};
};

// A surface of faces of three or four corners shared between them; its corners and faces are objects
// it owns (the corners first). It draws each face's visible edges.
class AcDbPolyFaceMesh : public AcDbEntity {
public:
  ACRX_DECLARE_MEMBERS(AcDbPolyFaceMesh);
  AcDbPolyFaceMesh();
  ~AcDbPolyFaceMesh() override;

  // Add a corner or a face at the end (to the database when the mesh is in one; then left open for
  // write, so the caller closes it).
  Acad::ErrorStatus appendVertex(AcDbPolyFaceMeshVertex* vertex);
  Acad::ErrorStatus appendVertex(AcDbObjectId& objId, AcDbPolyFaceMeshVertex* vertex);
  Acad::ErrorStatus appendFaceRecord(AcDbFaceRecord* face);
  Acad::ErrorStatus appendFaceRecord(AcDbObjectId& objId, AcDbFaceRecord* face);
  // Walks the corners and then the faces.
  AcDbObjectIterator* vertexIterator() const;
  Adesk::Int16 numVertices() const;
  Adesk::Int16 numFaces() const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  // The box of its corners (eInvalidExtents without any).
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subClose() override;

private:
  friend struct RvDbDxfAccess;
  // The corners' positions and the faces, in order, whether in the database or not yet added.
  void parts(std::vector<AcGePoint3d>& corners, std::vector<const AcDbFaceRecord*>& faces) const;
  // Corners and faces not yet in a database are held here; in a database they are objects owned by id.
  std::vector<AcDbVertex*> mPending;
  std::vector<AcDbObjectId> mVertexIds;
};

// A corner of a polygon mesh.
class AcDbPolygonMeshVertex : public AcDbVertex {
public:
  ACRX_DECLARE_MEMBERS(AcDbPolygonMeshVertex);
  AcDbPolygonMeshVertex();
  AcDbPolygonMeshVertex(const AcGePoint3d& pt);
  AcDb::Vertex3dType vertexType() const;
  AcGePoint3d position() const;
  Acad::ErrorStatus setPosition(const AcGePoint3d& pt);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
  friend class AcDbPolygonMesh;
  AcGePoint3d mPosition;
  Adesk::Int16 mType = AcDb::k3dSimpleVertex;
};

// A surface of M rows of N corners each (row by row), closed across the rows (M) or along them (N)
// when asked; its corners are objects it owns. It draws the rows and the columns of its corners.
class AcDbPolygonMesh : public AcDbEntity {
public:
  ACRX_DECLARE_MEMBERS(AcDbPolygonMesh);
  AcDbPolygonMesh();
  AcDbPolygonMesh(AcDb::PolyMeshType pType, Adesk::Int16 mSize, Adesk::Int16 nSize, const AcGePoint3dArray& vertices,
                  Adesk::Boolean mClose = true, Adesk::Boolean nClose = true);
  ~AcDbPolygonMesh() override;

  AcDb::PolyMeshType polyMeshType() const;
  Adesk::Int16 mSize() const;
  Adesk::Int16 nSize() const;
  Acad::ErrorStatus setMSize(Adesk::Int16 size);
  Acad::ErrorStatus setNSize(Adesk::Int16 size);
  Adesk::Boolean isMClosed() const;
  Adesk::Boolean isNClosed() const;
  Acad::ErrorStatus makeMClosed();
  Acad::ErrorStatus makeMOpen();
  Acad::ErrorStatus makeNClosed();
  Acad::ErrorStatus makeNOpen();
  Acad::ErrorStatus appendVertex(AcDbPolygonMeshVertex* vertex);
  Acad::ErrorStatus appendVertex(AcDbObjectId& objId, AcDbPolygonMeshVertex* vertex);
  AcDbObjectIterator* vertexIterator() const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  // The box of its corners (eInvalidExtents without any).
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subClose() override;

private:
  friend struct RvDbDxfAccess;
  std::vector<AcGePoint3d> positions() const;
  std::vector<AcDbPolygonMeshVertex*> mPending;
  std::vector<AcDbObjectId> mVertexIds;
  Adesk::Int16 mM = 0, mN = 0, mDensityM = 0, mDensityN = 0;
  bool mClosedM = false, mClosedN = false;
  Adesk::Int16 mMeshType = AcDb::kSimpleMesh;
};

// Walks ids owned by a container object (vertices of a polyline).
class AcDbObjectIterator {
public:
  AcDbObjectIterator(std::vector<AcDbObjectId> ids, std::vector<AcDbEntity*> pending = {})
      : mIds(std::move(ids)), mPending(std::move(pending)) {}
  bool done() const { return mPos >= count(); }
  void step(bool backwards = false, bool skipErasedObjects = true) { ++mPos; }
  void start(bool atEnd = false) { mPos = 0; }
  // The current object (pending vertices of a polyline outside a database) and its id.
  AcDbEntity* entity();
  AcDbObjectId objectId() const { return mPos < mIds.size() ? mIds[mPos] : AcDbObjectId::kNull; }
  bool seek(AcDbObjectId id);

private:
  size_t count() const { return mIds.empty() ? mPending.size() : mIds.size(); }
  std::vector<AcDbObjectId> mIds;
  std::vector<AcDbEntity*> mPending;
  size_t mPos = 0;
};

class AcDbAttributeDefinition;

// A block attribute: a text with a tag, owned by its block reference.
class AcDbAttribute : public AcDbText {
public:
  ACRX_DECLARE_MEMBERS(AcDbAttribute);
  AcDbAttribute();
  AcDbAttribute(const AcGePoint3d& position, const ACHAR* text, const ACHAR* tag,
                AcDbObjectId style = AcDbObjectId::kNull);
  // The tag as a new text (acutDelString) or the tag itself.
  ACHAR* tag() const;
  const ACHAR* tagConst() const;
  // eInvalidInput for an empty tag or one with a space.
  Acad::ErrorStatus setTag(const ACHAR* newTag);
  bool isInvisible() const;
  Acad::ErrorStatus setInvisible(bool invisible);
  bool isConstant() const { return false; }
  bool lockPositionInBlock() const;
  Acad::ErrorStatus setLockPositionInBlock(bool locked);
  // Takes the definition's text, placement, tag and properties, placed by the reference's block
  // transform: the attribute a reference of the block has of it.
  Acad::ErrorStatus setAttributeFromBlock(const AcDbAttributeDefinition* definition, const AcGeMatrix3d& blkXform);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;

private:
  std::u16string mTag;
  bool mInvisible = false;
};

// The definition of a block's attribute: a text (its default value) with a tag, a prompt and the
// flags of the attributes made from it (1 invisible, 2 constant, 4 verify, 8 preset). Drawn as its
// tag, as the host shows definitions.
class AcDbAttributeDefinition : public AcDbText {
public:
  ACRX_DECLARE_MEMBERS(AcDbAttributeDefinition);
  AcDbAttributeDefinition();
  AcDbAttributeDefinition(const AcGePoint3d& position, const ACHAR* text, const ACHAR* tag, const ACHAR* prompt,
                          AcDbObjectId style = AcDbObjectId::kNull);
  const ACHAR* tagConst() const;
  // eInvalidInput for an empty tag or one with a space.
  Acad::ErrorStatus setTag(const ACHAR* newTag);
  const ACHAR* promptConst() const;
  Acad::ErrorStatus setPrompt(const ACHAR* prompt);
  bool isInvisible() const;
  Acad::ErrorStatus setInvisible(bool invisible);
  bool isConstant() const;
  Acad::ErrorStatus setConstant(bool constant);
  bool isVerifiable() const;
  Acad::ErrorStatus setVerifiable(bool verify);
  bool isPreset() const;
  Acad::ErrorStatus setPreset(bool preset);
  bool lockPositionInBlock() const;
  Acad::ErrorStatus setLockPositionInBlock(bool locked);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;

private:
  std::u16string mTag, mPrompt;
  Adesk::UInt8 mFlags = 0;
};

// A filled quadrangle of the drawing plane, what the solid (SOLID) and the trace (TRACE) of DXF files
// share (the stand-in's own base, not a run-time class). Its corners in the order DXF keeps them: the
// third and fourth lie crosswise (the outline runs 0, 1, 3, 2); a triangle repeats its third corner.
// With a thickness it is extruded along its normal.
class RvDbQuadrangle : public AcDbEntity {
public:
  // eInvalidIndex for an index outside 0..3.
  Acad::ErrorStatus getPointAt(Adesk::UInt16 index, AcGePoint3d& point) const;
  Acad::ErrorStatus setPointAt(Adesk::UInt16 index, const AcGePoint3d& point);
  double thickness() const;
  Acad::ErrorStatus setThickness(double thickness);
  AcGeVector3d normal() const;
  // eInvalidInput for a zero vector.
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // DXF: the corners in the object coordinate system of the normal (10 to 13), 39 the thickness, 210
  // the normal, after the subclass marker of both kinds (AcDbTrace).
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  RvDbQuadrangle() = default;
  RvDbQuadrangle(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2, const AcGePoint3d& pt3);
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

private:
  AcGePoint3d mPts[4];
  double mThickness = 0;
  AcGeVector3d mNormal = AcGeVector3d(0, 0, 1);
};

class AcDbSolid : public RvDbQuadrangle {
public:
  ACRX_DECLARE_MEMBERS(AcDbSolid);
  AcDbSolid();
  AcDbSolid(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2, const AcGePoint3d& pt3);
  AcDbSolid(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2);
};

class AcDbTrace : public RvDbQuadrangle {
public:
  ACRX_DECLARE_MEMBERS(AcDbTrace);
  AcDbTrace();
  AcDbTrace(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2, const AcGePoint3d& pt3);
};

// An insertion of a block: position, scale, rotation and normal, and the attributes it owns.
class AcDbBlockReference : public AcDbEntity {
public:
  ACRX_DECLARE_MEMBERS(AcDbBlockReference);
  AcDbBlockReference();
  AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRec);
  ~AcDbBlockReference() override;

  AcDbObjectId blockTableRecord() const;
  Acad::ErrorStatus setBlockTableRecord(AcDbObjectId id);
  AcGePoint3d position() const;
  Acad::ErrorStatus setPosition(const AcGePoint3d& pt);
  AcGeScale3d scaleFactors() const;
  // eInvalidInput for a zero factor.
  Acad::ErrorStatus setScaleFactors(const AcGeScale3d& scale);
  double rotation() const;
  Acad::ErrorStatus setRotation(double angle);
  AcGeVector3d normal() const;
  Acad::ErrorStatus setNormal(const AcGeVector3d& v);
  // Block coordinates to world: the block's origin goes to the position, then scale, rotation about
  // the normal and the plane of the normal.
  AcGeMatrix3d blockTransform() const;

  // Attributes: in a database they are objects owned by the reference (left open for write for the
  // caller to close); outside one the reference keeps them until it is added.
  Acad::ErrorStatus appendAttribute(AcDbAttribute* pAttr);
  Acad::ErrorStatus appendAttribute(AcDbObjectId& attrId, AcDbAttribute* pAttr);
  AcDbObjectIterator* attributeIterator() const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  void subList() const override;
  // Copies of the block's entities placed by the block transform (the caller owns them).
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subClose() override;

  // The reference's DXF groups under the marker (a multiple insertion has its own), and their reader,
  // which hands the groups it does not know to `extra` (defined where the host's DXF groups are).
  Acad::ErrorStatus dxfOutReference(AcDbDxfFiler* filer, const ACHAR* marker) const;
  template <class Extra>
  Acad::ErrorStatus dxfInReference(AcDbDxfFiler* filer, const ACHAR* marker, Extra&& extra);

private:
  friend class AcDbBlockTableRecord;
  friend struct RvDbDxfAccess;
  AcDbObjectId mBlock;
  AcGePoint3d mPosition;
  AcGeScale3d mScale = AcGeScale3d(1, 1, 1);
  double mRotation = 0;
  AcGeVector3d mNormal = AcGeVector3d(0, 0, 1);
  std::vector<AcDbObjectId> mAttributes;
  std::vector<AcDbAttribute*> mPending;
};

// A vertex of a 2D polyline: its position in the polyline's plane (z is the elevation), and the
// bulge and widths of the segment that starts there.
class AcDb2dVertex : public AcDbVertex {
public:
  ACRX_DECLARE_MEMBERS(AcDb2dVertex);
  AcDb2dVertex();
  AcDb2dVertex(const AcGePoint3d& position, double bulge = 0, double startWidth = 0, double endWidth = 0);
  AcDb::Vertex2dType vertexType() const;
  // Set directly in the stand-in (the host sets kinds by curve fitting); see AcDb3dPolylineVertex.
  Acad::ErrorStatus setVertexType(AcDb::Vertex2dType type);
  AcGePoint3d position() const;
  Acad::ErrorStatus setPosition(const AcGePoint3d& pt);
  double bulge() const;
  Acad::ErrorStatus setBulge(double newVal);
  double startWidth() const;
  Acad::ErrorStatus setStartWidth(double newVal);
  double endWidth() const;
  Acad::ErrorStatus setEndWidth(double newVal);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
  friend class AcDb2dPolyline;
  AcGePoint3d mPosition;
  double mBulge = 0, mStartWidth = 0, mEndWidth = 0;
  Adesk::Int16 mType = AcDb::k2dVertex;
};

struct RvDbPlineShape;

// The older 2D polyline whose vertices are objects it owns; geometry as the lightweight polyline
// (parameter = vertex number, bulges per vertex), and so are its selection markers, object snaps, grips
// and stretch points (dbpl.h).
class AcDb2dPolyline : public AcDbCurve {
public:
  ACRX_DECLARE_MEMBERS(AcDb2dPolyline);
  AcDb2dPolyline();
  AcDb2dPolyline(AcDb::Poly2dType type, AcGePoint3dArray& vertices, double elevation = 0, Adesk::Boolean closed = false,
                 double defStartWidth = 0, double defEndWidth = 0, AcGeDoubleArray* bulges = nullptr);
  ~AcDb2dPolyline() override;

  AcDb::Poly2dType polyType() const;
  // Marks the polyline's kind (vertices unchanged); eInvalidInput for an unknown kind.
  Acad::ErrorStatus convertToPolyType(AcDb::Poly2dType newVal);
  // The spline of a quadratic or cubic spline-fit polyline, as for AcDb3dPolyline::getSpline, in world
  // coordinates.
  Acad::ErrorStatus getSpline(AcDbSpline*& spline) const override;
  Acad::ErrorStatus appendVertex(AcDb2dVertex* vertex);
  Acad::ErrorStatus appendVertex(AcDbObjectId& objId, AcDb2dVertex* vertex);
  AcDbObjectIterator* vertexIterator() const;
  Acad::ErrorStatus openVertex(AcDb2dVertex*& vertex, AcDbObjectId vertId, AcDb::OpenMode mode,
                               bool openErased = false) const;
  // The world position of one of this polyline's vertices.
  AcGePoint3d vertexPosition(const AcDb2dVertex& vert) const;
  double elevation() const;
  Acad::ErrorStatus setElevation(double elev);
  AcGeVector3d normal() const;
  void getEcs(AcGeMatrix3d& retVal) const override;
  Acad::ErrorStatus setNormal(const AcGeVector3d& v);
  Acad::ErrorStatus makeClosed();
  Acad::ErrorStatus makeOpen();
  int numVerts() const;
  double length() const;
  // The widths a vertex takes where it gives none of its own (0): at its start and at its end.
  // eInvalidInput for a width below 0 or not finite.
  double defaultStartWidth() const;
  Acad::ErrorStatus setDefaultStartWidth(double width);
  double defaultEndWidth() const;
  Acad::ErrorStatus setDefaultEndWidth(double width);

  Adesk::Boolean isClosed() const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  bool getPath(RvDbCurvePath& path) const override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  void subList() const override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subClose() override;

private:
  friend struct RvDbDxfAccess;
  // The vertices in order: the database's objects, then those not yet added.
  std::vector<const AcDb2dVertex*> vertices() const;
  // Vertices and bulges in the plane, for the grips.
  RvDbPlineShape planeShape() const;
  std::vector<AcDb2dVertex*> mPending;
  std::vector<AcDbObjectId> mVertexIds;
  bool mClosed = false;
  double mElevation = 0, mDefaultStartWidth = 0, mDefaultEndWidth = 0;
  AcGeVector3d mNormal = AcGeVector3d(0, 0, 1);
  Adesk::Int16 mPolyType = AcDb::k2dSimplePoly;
};
