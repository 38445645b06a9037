#pragma once
// RvRsCorridorRegion: one region of a corridor result: its strings and surfaces, a copy of the plan of
// the alignment it was built along and the style set that gives each string and surface its style by
// code. It lives in the corridor entity, which files it; it owns everything it holds.
#include <memory>
#include <vector>

#include "RvRsCorridorPolyline.h"
#include "RvRsCorridorSurface.h"
#include "RvRsObject.h"
#include "acadstrc.h"
#include "adesk.h"
#include "afxstr.h"
#include "plan/RvRsAlignmentPlan.h"

class AcDbDwgFiler;
class AcDbExtents;
class AcDbObject;
class AcGiWorldDraw;
class RvDbCorridor;
class RvDbCorridorStyleSet;

class RvRsCorridorRegion : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  // A region with a new style set guarded by the owner object.
  explicit RvRsCorridorRegion(AcDbObject* owner = nullptr);
  // A deep copy without owner object: new strings, surfaces, plan and style set.
  RvRsCorridorRegion(const RvRsCorridorRegion& other);
  // Copies the values and replaces the strings, surfaces, plan and style set by copies of the other's;
  // the owner object stays.
  RvRsCorridorRegion& operator=(const RvRsCorridorRegion& other);
  ~RvRsCorridorRegion() override;

  Adesk::Int32 number() const;
  void setNumber(Adesk::Int32 number);
  CString name() const;
  // Assigns only a different text.
  virtual void setName(const CString& name);
  CString description() const;
  void setDescription(const CString& description);
  // A hidden region draws nothing.
  bool visibility() const;
  void setVisibility(bool visible);

  // ---- strings (the region owns what is appended; remove-at outside the list changes nothing) ----
  Adesk::Int32 polylineCount() const;
  Adesk::Int32 polylineAppend(RvRsCorridorPolyline* polyline);
  // The index must lie within the list.
  RvRsCorridorPolyline* polylineAt(Adesk::Int32 index) const;
  void polylineRemoveAt(Adesk::Int32 index);
  void polylineRemoveAll();
  // 1 when a string has the name (letter case ignored), else 0.
  Adesk::Int32 polylineContains(const CString& name) const;

  // ---- surfaces, alike ----
  Adesk::Int32 surfaceCount() const;
  Adesk::Int32 surfaceAppend(RvRsCorridorSurface* surface);
  RvRsCorridorSurface* surfaceAt(Adesk::Int32 index) const;
  void surfaceRemoveAt(Adesk::Int32 index);
  void surfaceRemoveAll();
  Adesk::Int32 surfaceContains(const CString& name) const;

  RvRsAlignmentPlan& alignPlan() const;
  RvDbCorridorStyleSet& styleSet() const;
  RvDbCorridor* ownerCorridor() const;
  // Passes the owner object on to every string, every surface and the style set.
  void setOwnerDbObject(AcDbObject* owner) override;

  // The strings under markers 1, 2 ... and every surface under the largest Int32.
  void draw(AcGiWorldDraw* worldDraw) const;
  // The union of the extents of its strings and surfaces; eInvalidExtents when none has any.
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A newer version gives eMakeMeProxy; a damaged record (a string, surface, plan or style set
  // included) is refused with the status of the first failed part and leaves the region as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  using Polylines = std::vector<std::unique_ptr<RvRsCorridorPolyline>>;
  using Surfaces = std::vector<std::unique_ptr<RvRsCorridorSurface>>;

  template <class Record>
  void adopt(Record& record);
  Acad::ErrorStatus readBody(AcDbDwgFiler* filer, Polylines& polylines, Surfaces& surfaces, RvRsAlignmentPlan& plan,
                             RvDbCorridorStyleSet& set);

  Adesk::Int32 mNumber = -1;
  CString mName;
  CString mDescription;
  bool mVisibility = true;
  Polylines mPolylines;
  Surfaces mSurfaces;
  std::unique_ptr<RvRsAlignmentPlan> mAlignPlan;
  std::unique_ptr<RvDbCorridorStyleSet> mStyleSet;
};
