#pragma once
// AcDbPolyline: the lightweight polyline of the host. Vertices are 2D points in the plane of the
// normal at the elevation; each vertex carries the bulge and the start and end widths of the segment
// that starts there (bulge = tan(included angle / 4), positive counter-clockwise about the normal).
// The parameter is the vertex number: segment i spans parameters [i, i + 1], an arc segment
// proportionally to its angle. A closed polyline has a last segment back to vertex 0.
//
// Selection marker k (1, 2, ...) names segment k - 1: object snaps with such a marker come from that
// segment alone. Grips: each vertex, then the middle of the segment starting there (a line's midpoint,
// an arc's middle) when it has a length; dragging a line's middle moves the segment, an arc's middle
// bends the arc through the new point. Stretch points are the vertices.
#include <vector>

#include "dbcurve.h"
#include "gearc2d.h"
#include "gearc3d.h"
#include "gelnsg2d.h"
#include "gelnsg3d.h"

struct RvDbPlineShape;

class AcDbPolyline : public AcDbCurve {
public:
  ACRX_DECLARE_MEMBERS(AcDbPolyline);
  AcDbPolyline();
  explicit AcDbPolyline(unsigned int num_verts);
  ~AcDbPolyline() override;

  enum SegType { kLine = 0, kArc = 1, kCoincident = 2, kPoint = 3, kEmpty = 4 };

  unsigned int numVerts() const;
  // Inserts a vertex before index (index = numVerts appends); widths below 0 take the constant
  // width. eInvalidIndex for an index past the end.
  Acad::ErrorStatus addVertexAt(unsigned int index, const AcGePoint2d& pt, double bulge = 0., double startWidth = -1.,
                                double endWidth = -1., Adesk::Int32 vertexIdentifier = 0);
  Acad::ErrorStatus removeVertexAt(unsigned int index);
  Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint3d& pt) const;
  Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint2d& pt) const;
  Acad::ErrorStatus setPointAt(unsigned int index, const AcGePoint2d& pt);
  Acad::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
  Acad::ErrorStatus setBulgeAt(unsigned int index, double bulge);
  Acad::ErrorStatus getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
  Acad::ErrorStatus setWidthsAt(unsigned int index, double startWidth, double endWidth);
  Acad::ErrorStatus getStartWidthAt(unsigned int index, double& w) const;
  Acad::ErrorStatus getEndWidthAt(unsigned int index, double& w) const;
  Acad::ErrorStatus getVertexIdentifierAt(unsigned int index, Adesk::Int32& id) const;
  Acad::ErrorStatus setVertexIdentifierAt(unsigned int index, Adesk::Int32 id);
  // Kind of segment i: kLine, kArc, kCoincident (zero length), kPoint (a single vertex), kEmpty.
  SegType segType(unsigned int index) const;
  Acad::ErrorStatus getLineSegAt(unsigned int index, AcGeLineSeg2d& ln) const;
  Acad::ErrorStatus getLineSegAt(unsigned int index, AcGeLineSeg3d& ln) const;
  Acad::ErrorStatus getArcSegAt(unsigned int index, AcGeCircArc2d& arc) const;
  Acad::ErrorStatus getArcSegAt(unsigned int index, AcGeCircArc3d& arc) const;
  // Whether a 2D point (in the polyline's plane) lies on segment i, and its parameter there.
  Adesk::Boolean onSegAt(unsigned int index, const AcGePoint2d& pt2d, double& param) const;

  void setClosed(Adesk::Boolean closed);
  void setPlinegen(Adesk::Boolean plinegen);
  Adesk::Boolean hasPlinegen() const;
  double elevation() const;
  void setElevation(double elev);
  double thickness() const;
  Acad::ErrorStatus setThickness(double thickness);
  // eInvalidInput when the widths differ between vertices.
  Acad::ErrorStatus getConstantWidth(double& width) const;
  Acad::ErrorStatus setConstantWidth(double width);
  AcGeVector3d normal() const;
  void getEcs(AcGeMatrix3d& retVal) const override;
  void setNormal(const AcGeVector3d& normal);
  Adesk::Boolean isOnlyLines() const;
  Adesk::Boolean hasBulges() const;
  Adesk::Boolean hasWidth() const;
  // Removes all vertices (reuse = false) or keeps the first numVerts.
  Acad::ErrorStatus reset(Adesk::Boolean reuse, unsigned int numVerts);
  void minimizeMemory() {}
  void maximizeMemory() {}
  double length() const;

  Adesk::Boolean isClosed() const override;
  Adesk::Boolean isPeriodic() const override { return false; }
  // The point of the curve protocol, made from the one segment that holds the parameter.
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
  Acad::ErrorStatus getArea(double& area) const override;
  Acad::ErrorStatus reverseCurve() override;
  // An open polyline extended by its first or last segment (a line along itself, an arc along its circle)
  // to a parameter before its start or beyond its end.
  Acad::ErrorStatus extend(double newParam) override;
  using AcDbCurve::extend;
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
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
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

private:
  struct Vertex {
    AcGePoint2d pt;
    double bulge = 0, startWidth = 0, endWidth = 0;
    Adesk::Int32 id = 0;
  };
  unsigned int numSegs() const;
  AcGePoint3d toWorld(const AcGePoint2d& p) const;
  // Vertices and bulges in the plane, for the grips.
  RvDbPlineShape planeShape() const;
  std::vector<Vertex> mVerts;
  bool mClosed = false, mPlinegen = false;
  double mElevation = 0, mThickness = 0, mConstantWidth = 0;
  AcGeVector3d mNormal = AcGeVector3d(0, 0, 1);
};
