#pragma once
// RvRsCorridorPolyline: one corridor string, a three-dimensional line along the corridor (a lane edge, a
// crown ...) named by its code. Its points give its extents; its segments are the pieces drawn. It lives
// in a corridor region, which sets its owner links and files it with the corridor.
#include <memory>
#include <vector>

#include "RvRsObject.h"
#include "acarray.h"
#include "acadstrc.h"
#include "adesk.h"
#include "afxstr.h"
#include "gepoly3d.h"
#include "gept3dar.h"

class AcDbDwgFiler;
class AcDbExtents;
class AcDbObject;
class AcGiWorldDraw;
class RvDbCorridor;
class RvRsCorridorRegion;

class RvRsCorridorPolyline : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  explicit RvRsCorridorPolyline(AcDbObject* owner = nullptr);
  // The copy has no owner object and no region.
  RvRsCorridorPolyline(const RvRsCorridorPolyline& other);
  // Copies number, name, description, points and segments; the owner links stay.
  RvRsCorridorPolyline& operator=(const RvRsCorridorPolyline& other);
  ~RvRsCorridorPolyline() override;

  Adesk::Int32 number() const;
  void setNumber(Adesk::Int32 number);
  // The string's code: its style is looked up by it.
  CString name() const;
  virtual void setName(const CString& name);
  CString description() const;
  void setDescription(const CString& description);

  void getPolyline(AcGePoint3dArray& points) const;
  void setPolyline(const AcGePoint3dArray& points);
  Adesk::Int32 segmentCount() const;
  // New copies of the segments, owned by the caller; the array is resized to the segment count.
  void getSegments(AcArray<AcGePolyline3d*>& segments) const;
  // Copies of the given segments replace the string's own (the caller keeps its pointers).
  void setSegments(const AcArray<AcGePolyline3d*>& segments);

  RvRsCorridorRegion* ownerRegion() const { return mOwnerRegion; }
  RvDbCorridor* ownerCorridor() const;

  // Lines through the fit points of each segment and crosses at them, as the string's style says.
  void draw(AcGiWorldDraw* worldDraw) const;
  // The box of the points; eInvalidExtents without points (the segments are not consulted).
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A newer version gives eMakeMeProxy; a damaged record is refused with its status and leaves the
  // string as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  friend class RvRsCorridorRegion;
  using Segments = std::vector<std::unique_ptr<AcGePolyline3d>>;

  void copyValues(const RvRsCorridorPolyline& other);
  static Segments copySegments(const Segments& from);

  Adesk::Int32 mNumber = -1;
  CString mName;
  CString mDescription;
  AcGePoint3dArray mPolyline;
  Segments mSegments;
  RvRsCorridorRegion* mOwnerRegion = nullptr;
};
