#pragma once
// RvDbBoundary: the line that bounds a terrain surface. A 3D polyline of the base object module that also
// records the surface it belongs to, a kind code, its number within the surface and a description. It
// labels its vertices with their elevations when the drawing's settings ask for it, keeps its elevations
// and its surface when it is offset or split, and forgets its surface when the host copies it.
//
// Kinds: 0 and 3 are plan boundaries (setting either sets every elevation to 0); 1 is a 3D boundary (its
// offsets take their elevations from it); any other kind is stored and filed only. Number -1 is "none";
// -2147483648 marks a piece cut off by a split.
#include "RvDb3dPolyline.h"
#include "afxstr.h"
#include "guiddef.h"

class RvDbBoundary : public RvDb3dPolyline {
public:
  ACRX_DECLARE_MEMBERS(RvDbBoundary);
  static constexpr Adesk::UInt16 kCurrentVersion = 1;
  static constexpr Adesk::Int32 kNoNumber = -1;
  static constexpr Adesk::Int32 kSplitPieceNumber = INT32_MIN;

  explicit RvDbBoundary(Adesk::UInt8 kind = 0);
  // The plan geometry, elevations, kind and description; no number and no surface.
  RvDbBoundary(const RvDbBoundary& other);
  RvDbBoundary& operator=(const RvDbBoundary&) = delete;
  ~RvDbBoundary() override;

  // The base's loadData, then the kind, number, description and surface name.
  Acad::ErrorStatus loadData(const RvDbBoundary* other);
  using RvDb3dPolyline::loadData;

  // Getters need read access, setters write access; setters answer eOk.
  virtual Adesk::Int32 number() const;
  virtual Acad::ErrorStatus setNumber(Adesk::Int32 number);
  virtual CString description() const;
  virtual Acad::ErrorStatus setDescription(const CString& description);
  virtual CString surfaceName() const;
  virtual Acad::ErrorStatus setSurfaceName(const CString& name);
  virtual Adesk::UInt8 boundaryType() const;
  // Kinds 0 and 3 first set every vertex elevation to 0.
  virtual Acad::ErrorStatus setBoundaryType(Adesk::UInt8 kind);

  // The copy keeps all four fields.
  AcRxObject* clone() const override;
  Acad::ErrorStatus subGetClassID(CLSID* classId) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  // The host's copies, into this drawing or another: the copy belongs to no surface (number -1). The
  // host's status is answered.
  Acad::ErrorStatus deepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                              Adesk::Boolean isPrimary = true) const override;
  Acad::ErrorStatus wblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                Adesk::Boolean isPrimary = true) const override;
  // New boundaries on the plan offsets (kind and description kept, no number, no surface). A 3D boundary
  // takes the elevation of its closest point for each vertex, unless the offset is one curve with as many
  // vertices, which keeps the elevations. Status 1 when the plan cannot be offset.
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;
  // Closed boundaries on the plan pieces, of this surface, with the elevations of this boundary there; the
  // first keeps the number, the others are marked as cut off. A boundary with a number above 0 tells the
  // module's application object its number and whether it was closed. Status 1 when the plan cannot be
  // split.
  Acad::ErrorStatus getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const override;
  Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override;
  // "Граница поверхности", 506.
  CString typeString() const override;
  RvSt::EntityType entityType() const override;

protected:
  // The 3D polyline, then, in the real regenerations (kinds 2 to 6) and when the drawing's settings ask
  // for boundary labels, each vertex's elevation beside it.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
  // The 3D polyline's snaps when the settings' boundary snap is on, else those of its sample points.
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  // One plain 3D polyline through the sample points.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;

private:
  Adesk::UInt8 mKind = 0;
  Adesk::Int32 mNumber = kNoNumber;
  CString mDescription;
  CString mSurfaceName;
};
