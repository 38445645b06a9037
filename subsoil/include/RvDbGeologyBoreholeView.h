#pragma once
// RvDbGeologyBoreholeView ("Колонка"): a planar strip diagram of one borehole anywhere in the drawing. Its
// position is the upper left corner of the column area at the level of the borehole's mouth; its columns
// stand side by side to the right and reach down by the borehole's depth at its vertical scale (drawing
// units per metre), each with a title box above, under the overall title its style draws. It keeps the
// snappable segments of its last drawing (filed with it, so snaps work before the first regeneration)
// and stays in its borehole's list of views.
#include "RvDbGeologyBoreholeViewColumnSet.h"
#include "RvDbStyleEntity.h"
#include "acarray.h"
#include "gepnt2d.h"
#include "gepnt3d.h"

class RvDbGeologyBoreholeView : public RvDbStyleEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeologyBoreholeView);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  RvDbGeologyBoreholeView();
  // The entity's properties, the styled part, position, borehole, scale and a copy of the columns (owned
  // by this view); not the segments of the last drawing.
  RvDbGeologyBoreholeView(const RvDbGeologyBoreholeView& other);
  ~RvDbGeologyBoreholeView() override;
  RvDbGeologyBoreholeView& operator=(const RvDbGeologyBoreholeView& other);

  AcRxObject* clone() const override;
  CString objectTypeName() const override;
  // Keeps the current name when the new one differs only in letter case.
  void setName(const CString& name) override;
  Acad::ErrorStatus subGetClassID(CLSID* classId) const;
  // The view lies in its plane.
  Adesk::Boolean isPlanar() const { return true; }

  AcGePoint3d position() const;
  void setPosition(const AcGePoint3d& position);
  AcDbObjectId boreholeId() const;
  void setBoreholeId(const AcDbObjectId& id);
  double scaleVertical() const;
  // False and no change for a scale that is not above 0 (the mapping divides by it).
  bool setScaleVertical(double scale);
  RvDbGeologyBoreholeViewColumnSet& columnSet();
  const RvDbGeologyBoreholeViewColumnSet& columnSet() const;
  // The segments of the last drawing; index n-1 belongs to selection marker n.
  const AcArray<AcGePoint2d>& segmentStarts() const { return mStarts; }
  const AcArray<AcGePoint2d>& segmentEnds() const { return mEnds; }

  // The drawing Y of an elevation: -1e20 above the mouth, below the bottom (1e-10 allowed) or when the
  // borehole does not open.
  double transElevationToAcad(double elevation) const;
  // The elevation of a drawing Y: -1e20 above the position, below the bottom or when the borehole does not
  // open.
  double transAcadToElevation(double y) const;
  // The borehole's depth; -1e20 when it does not open.
  double boreholeDepth() const;
  // A point of the view's extents: corners, middles of the sides and the centre; (0, 0) for other codes.
  AcGePoint2d acadLocationPoint(int type) const;
  // Enters the view in its borehole's list of views.
  void updateReferences();

  // The overall title and every column; while dragged only the extents' frame. False when the style does
  // not open.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                     const AcGeVector3d& curViewDir, int bitflags) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        int bitflags) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  // The registered segment of this marker against a line, arc, circle or polyline, else against the
  // view's other segments: eNullObjectPointer (20) without an entity, eInvalidInput (1) for markers that
  // name no segment.
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A version above 1 gives eMakeMeProxy (301), version 0 reads nothing beyond the styled part; a refused
  // record leaves the view's own fields, columns and segments as they were.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
  // Takes the view out of its borehole's list (unless the borehole is erasing it), on erase and unerase.
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

private:
  Acad::ErrorStatus intersectSegment(const AcDbEntity* entity, AcDb::Intersect intType, const AcGePlane* plane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const;

  AcArray<AcGePoint2d> mStarts;
  AcArray<AcGePoint2d> mEnds;
  AcGePoint3d mPosition;
  AcDbObjectId mBoreholeId;
  double mScaleVertical = 5.0;
  RvDbGeologyBoreholeViewColumnSet mColumnSet;
};
