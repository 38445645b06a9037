#pragma once
// RvRsTarget: a calculation target of a subassembly kind: where something outside the assembly lies in
// the cross-section being built. An offset target finds the signed horizontal distance to an alignment,
// a polyline, a line or a pipe network; an elevation target the height difference to a profile or a 3D
// line; a surface target the section line of a surface along a sample line (or a polyline drawn in the
// section frame). Bound to drawing objects by id, calculated in the section plane of a station and read
// by the kinds through the calculation state. Filed by its owner.
#include "RvRsObject.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbfiler.h"
#include "dbid.h"
#include "gepoly2d.h"

class AcDbObject;
class AcDbEntity;
class AcGePlane;
class AcGePoint2d;
class AcGePoint3d;
class AcGeVector2d;
class RvDbAlignment;
class RvDbProfile;
class RvRsAlignmentPlan;

// One surface entry of a surface target: the name of a surface (a section computed through the corridor
// module's surface-section callback) or of a sample-line section source (the sample line's cross section).
struct RvTargetSurface {
  CString name;
  Adesk::Int32 fromSurface = 0;
  bool operator==(const RvTargetSurface& other) const { return name == other.name && fromSurface == other.fromSurface; }
};

class RvRsTarget : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  // The value held while no candidate has been taken.
  static constexpr double kNoValue = -1e20;

  enum TargetType : Adesk::Int32 {
    kNoTarget = -1,
    kOffsetTarget = 0,
    kElevationTarget = 1,
    kSurfaceTarget = 2,
    kAssemblyOffsetTarget = 3,
    kAssemblyElevationTarget = 4,
  };
  // Which candidate wins; a candidate must be strictly better to replace the one held.
  enum TargetSelectionType : Adesk::Int32 {
    kNearest = 0,
    kFarthest = 1,
    kMinimumOffset = 2,
    kMaximumOffset = 3,
    kMinimumElevation = 4,
    kMaximumElevation = 5,
  };

  RvRsTarget();
  RvRsTarget(const CString& name, const CString& description, TargetType type, const CString& key);
  RvRsTarget(const RvRsTarget& other);
  // The opened objects of the source are not shared: this target's own are closed and forgotten.
  RvRsTarget& operator=(const RvRsTarget& other);
  ~RvRsTarget() override;
  // Assigns and keeps this target's owner.
  void copyFrom(const RvRsTarget* other);

  CString name() const;
  void setName(const CString& name);
  CString description() const;
  void setDescription(const CString& description);
  CString key() const;
  void setKey(const CString& key);
  TargetType type() const;
  void setType(TargetType type);
  TargetSelectionType selectionType() const;
  void setSelectionType(TargetSelectionType type);
  AcDbObjectId subassemblyId() const;
  void setSubassemblyId(const AcDbObjectId& id);
  void setSampleLineId(const AcDbObjectId& id);
  void set(const CString& name, const CString& description, TargetType type);
  // The key without its first letter as an integer ("O12" gives 12); -1 when that is no number.
  int offsetNumber() const;

  // The index of the id (its earlier index when already bound).
  int addObjectId(const AcDbObjectId& id);
  int objectIdCount() const;
  // The null id outside 0 to the count - 1.
  AcDbObjectId objectIdAt(int index) const;
  void removeObjectId(const AcDbObjectId& id);
  void removeObjectIdAt(int index);
  void setObjectIdArray(const AcArray<AcDbObjectId>& ids);
  void getObjectIdArray(AcArray<AcDbObjectId>& ids) const;
  int openObjectsCount() const;

  void addCode(const CString& code);
  void setCodesArray(const AcArray<CString>& codes);
  void getCodesArray(AcArray<CString>& codes) const;
  // Empties the codes and the surface entries.
  void removeAllCodes();
  void setSurfaceNamesArray(const AcArray<RvTargetSurface>& surfaces);
  void getSurfaceNamesArray(AcArray<RvTargetSurface>& surfaces) const;

  // Opens every bound object (and the sample line) for read; false when none opens.
  bool open();
  void close();
  // Searches the section plane through the point; the result is the calculated flag.
  bool calculate(const AcGePoint3d& point, const AcGePlane& plane);
  bool isCalculated() const;
  // The calculated value; false (the argument untouched) when not calculated.
  bool getOffset(double& offset) const;
  bool getElevation(double& elevation) const;
  bool getSurfacePoly(AcGePolyline2d& polyline) const;
  // A surface target is left alone.
  void setCalculatedOffsetElevation(double value);
  void setSurfacePoly(const AcGePolyline2d& polyline);

  // 1 when both hold the same codes and the same surface entries (as sets, letter case significant).
  int isEqualTo(const RvRsTarget& other) const;
  // Appends the stations along the plan at which the object's geometry changes (see the source).
  static void getTargetGeometryPoints(TargetType type, const RvRsAlignmentPlan& plan, const AcDbObjectId& id,
                                      AcArray<double>& stations);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A version above 1 gives 301; a refused record leaves the target as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

protected:
  bool getOffset(const AcGePoint2d& point, const AcGePlane& plane, double& value);
  bool getElevation(const AcGePoint3d& point, const AcGePlane& plane, double& value);
  bool getSurfacePoly(const AcGePoint3d& point, const AcGePlane& plane, AcGePolyline2d& polyline);
  bool getAligOffsetTo(const AcGePoint2d& point, const AcGePlane& plane, const RvRsAlignmentPlan& plan,
                       double& offset) const;
  bool getPolyOffsetTo(const AcGePoint2d& point, const AcGePlane& plane, const AcDbEntity* entity,
                       AcArray<double>& offsets) const;
  bool getNetOffsetTo(const AcGePoint2d& point, const AcGePlane& plane, const AcDbEntity* entity,
                      AcArray<double>& offsets) const;
  bool getAligElevationTo(const AcGePoint3d& point, const AcGePlane& plane, const RvDbProfile* profile,
                          double& elevation) const;
  bool getPolyElevationTo(const AcGePoint3d& point, const AcGePlane& plane, const AcDbEntity* entity,
                          AcArray<double>& elevations) const;
  // The offset and elevation rules: whether the candidate replaces the value held.
  void setOffset(double candidate, double& value) const;
  void setElevation(double candidate, double& value) const;

private:
  void closeObjects();
  void assign(const RvRsTarget& other);

  CString mName;
  CString mDescription;
  CString mKey;
  TargetType mType = kNoTarget;
  TargetSelectionType mSelectionType = kNearest;
  AcDbObjectId mSubassemblyId;
  AcArray<AcDbObject*> mOpened;
  bool mIsOpened = false;
  AcArray<AcDbObjectId> mObjectIds;
  AcDbObjectId mSampleLineId;
  AcArray<CString> mCodes;
  AcArray<RvTargetSurface> mSurfaces;
  bool mCalculated = false;
  double mValue = kNoValue;
  AcGePolyline2d mSurfacePoly;
};
