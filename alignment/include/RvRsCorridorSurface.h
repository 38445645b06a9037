#pragma once
// RvRsCorridorSurface: one corridor surface, a triangulated strip (a pavement top, a slope ...) named by
// its code. Triangle j joins the vertices at faceIndex1[j], faceIndex2[j] and faceIndex3[j]. The two
// boundaries are the strip's longitudinal edges, both in the same direction. It lives in a corridor
// region, which sets its owner links and files it with the corridor.
#include "RvRsObject.h"
#include "acadstrc.h"
#include "adesk.h"
#include "afxstr.h"
#include "geintarr.h"
#include "gepoly3d.h"
#include "gept3dar.h"

class AcDbDwgFiler;
class AcDbExtents;
class AcDbObject;
class AcGiWorldDraw;
class RvDbCorridor;
class RvDbCorridorStyleSurface;
class RvRsAlignmentPlan;
class RvRsCorridorRegion;

class RvRsCorridorSurface : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  explicit RvRsCorridorSurface(AcDbObject* owner = nullptr);
  // The copy has no owner object and no region.
  RvRsCorridorSurface(const RvRsCorridorSurface& other);
  // Copies every value; the owner links stay.
  RvRsCorridorSurface& operator=(const RvRsCorridorSurface& other);
  ~RvRsCorridorSurface() override;

  Adesk::Int32 number() const;
  void setNumber(Adesk::Int32 number);
  // The surface's code: its style is looked up by it.
  CString name() const;
  virtual void setName(const CString& name);
  CString description() const;
  void setDescription(const CString& description);

  void getCoordinate(AcGePoint3dArray& vertices) const;
  void setCoordinate(const AcGePoint3dArray& vertices);
  void getFaceIndex(AcGeIntArray& first, AcGeIntArray& second, AcGeIntArray& third) const;
  void setFaceIndex(const AcGeIntArray& first, const AcGeIntArray& second, const AcGeIntArray& third);
  bool drawSlope() const;
  void setDrawSlope(bool drawSlope);
  AcGePolyline3d startBoundary() const;
  void setStartBoundary(const AcGePolyline3d& boundary);
  AcGePolyline3d endBoundary() const;
  void setEndBoundary(const AcGePolyline3d& boundary);

  RvRsCorridorRegion* ownerRegion() const { return mOwnerRegion; }
  RvDbCorridor* ownerCorridor() const;

  // Triangles, hatch, slope strokes and outline, as the surface's style says.
  void draw(AcGiWorldDraw* worldDraw) const;
  // The box of the vertices; eInvalidExtents without vertices.
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A newer version gives eMakeMeProxy; a damaged record is refused with its status and leaves the
  // surface as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  friend class RvRsCorridorRegion;

  void copyValues(const RvRsCorridorSurface& other);
  // The shell of the triangles whose three indices lie in the vertex list.
  void drawTriangles(AcGiWorldDraw* worldDraw) const;
  void drawHatch(AcGiWorldDraw* worldDraw, const RvDbCorridorStyleSurface& style) const;
  void drawSlopeStrokes(AcGiWorldDraw* worldDraw, const RvDbCorridorStyleSurface& style,
                        const RvRsAlignmentPlan& plan) const;
  void drawOutline(AcGiWorldDraw* worldDraw) const;

  Adesk::Int32 mNumber = -1;
  CString mName;
  CString mDescription;
  AcGePoint3dArray mCoordinate;
  AcGeIntArray mFaceIndex1;
  AcGeIntArray mFaceIndex2;
  AcGeIntArray mFaceIndex3;
  RvRsCorridorRegion* mOwnerRegion = nullptr;
  bool mDrawSlope = false;
  AcGePolyline3d mStartBoundary;
  AcGePolyline3d mEndBoundary;
};
