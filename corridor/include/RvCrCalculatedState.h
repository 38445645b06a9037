#pragma once
// RvCrCalculatedState: the working record of one subassembly calculation. The caller fills it with what
// the kind needs (base point, parameter values, targets, markers, superelevation values); the kind adds
// its points, links, shapes, outputs and markers. The state owns the elements it made (or copied) until
// it hands them to an applied subassembly, which leaves its element lists and output map empty, or the
// caller deletes them; what is still listed when the state is assigned to or destroyed is deleted.
// Targets and input values are only referenced.
#include <map>

#include "RvCrOwnedList.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbid.h"
#include "gepnt2d.h"
#include "gevec2d.h"

class AcGePolyline2d;
class RvRsAppliedSubassembly;
class RvRsCorridorLink;
class RvRsCorridorPoint;
class RvRsCorridorShape;
class RvRsParamValue;
class RvRsSuperElevationCriticalStation;
class RvRsTarget;

// A named point published by a marker subassembly (x offset, y elevation).
struct RvCrMarkerPoint {
  CString name;
  AcGePoint2d point;
};

class RvCrCalculatedState {
public:
  // Who calculates: the subassembly entity on its assembly drawing (also when only targets are asked
  // for), or the applied assembly at a corridor station.
  enum CalculateMode : int { kModeAssembly = 0, kModeCorridor = 1 };
  using ParamMap = std::map<CString, RvRsParamValue*>;

  explicit RvCrCalculatedState(const AcDbObjectId& subassemblyId = AcDbObjectId(), CalculateMode mode = kModeAssembly);
  // Everything but the subassembly id (null in a copy, kept by assignment); the elements are copied
  // deeply, and the copied links and shapes use the copy's own points. Assignment first deletes the
  // elements the state still lists.
  RvCrCalculatedState(const RvCrCalculatedState& other);
  RvCrCalculatedState& operator=(const RvCrCalculatedState& other);
  // Deletes the elements still listed (those not handed over); none of the referenced objects.
  ~RvCrCalculatedState();

  AcGePoint2d subassemblyBasePoint() const { return mBasePoint; }
  void setSubassemblyBasePoint(const AcGePoint2d& point) { mBasePoint = point; }
  AcDbObjectId subassemblyId() const { return mSubassemblyId; }
  void setSubassemblyId(const AcDbObjectId& id) { mSubassemblyId = id; }
  CalculateMode mode() const { return mMode; }

  ParamMap& inputParameters() { return mInput; }
  void setInputParameters(const ParamMap& params) { mInput = params; }
  // A key already present takes the new value.
  void addInputParameters(const ParamMap& params);
  ParamMap& outputParameters() { return mOutput; }
  // With `replace` an earlier value of the key is deleted, else only dropped from the map.
  void addOutputParameter(RvRsParamValue* value, bool replace);

  AcArray<RvRsTarget*>& targets() { return mTargets; }
  void setTargets(const AcArray<RvRsTarget*>& targets) { mTargets = targets; }
  // The first target of the key (letter case ignored) declared by the subassembly: false (the output
  // untouched) when there is none; else its calculated flag, with its value when calculated.
  bool getTargetOffset(const CString& key, const AcDbObjectId& subassemblyId, double& offset) const;
  bool getTargetElevation(const CString& key, const AcDbObjectId& subassemblyId, double& elevation) const;
  bool getTargetSurfacePoly(const CString& key, const AcDbObjectId& subassemblyId, AcGePolyline2d& polyline) const;
  // The assembly's targets "O" and "E" of assembly offset n (no subassembly id).
  bool getShiftedAssemblyTargetOffset(int number, double& offset) const;
  bool getShiftedAssemblyTargetElevation(int number, double& elevation) const;

  // Null when a point of the number is already in the state.
  RvRsCorridorPoint* addPoint(double offset, double elevation, int number, const AcArray<CString>& codes);
  // False when either point is null; link numbers may repeat.
  bool addLink(RvRsCorridorPoint* start, RvRsCorridorPoint* end, int number, const AcArray<CString>& codes);
  // Numbered by its position among the state's shapes.
  bool addShape(const AcArray<RvRsCorridorPoint*>& points, const AcArray<CString>& codes);
  int pointsCont() const { return mPoints.length(); }
  RvRsCorridorPoint* pointAt(int index) const { return mPoints[index]; }
  const AcArray<RvRsCorridorLink*>& links() const { return mLinks.items(); }
  const AcArray<RvRsCorridorShape*>& shapes() const { return mShapes.items(); }
  // Hands the result to the applied subassembly (nothing for null): its old elements are deleted, the
  // state's elements and output values become its own, and its subassembly id becomes the state's. The
  // state lists none of them afterwards, so that destroying, assigning, clearing or deleting its
  // elements later frees nothing the applied subassembly owns.
  void setAppliedSubassembly(RvRsAppliedSubassembly* applied);
  // The form callers of a const state use: the same hand-over, but the state keeps listing what it
  // handed over, and the caller must then empty its lists (clearPointsShapesLinks) and output map before
  // the state is destroyed, assigned or reused, or those elements are freed twice.
  void setAppliedSubassembly(RvRsAppliedSubassembly* applied) const;
  // Empties the element lists without deleting (for elements that went to an owner by other means).
  void clearPointsShapesLinks();
  // Deletes every point, shape and link, each list from its end.
  void deletePointsShapesLinks();

  int markerPointsCont() const { return mMarkers.length(); }
  RvCrMarkerPoint markerPointAt(int index) const { return mMarkers[index]; }
  // The first marker of the name regardless of case; an empty name never matches.
  bool markerPointAt(const CString& name, RvCrMarkerPoint& marker) const;
  void setMarkerPoints(const AcArray<RvCrMarkerPoint>& markers) { mMarkers = markers; }
  // Overwrites the marker of the marker's own name, or appends it.
  void setMarkerPointAt(const CString& name, const RvCrMarkerPoint& marker);

  AcGeVector2d superElevationShiftVector() const { return mShift; }
  void setSuperElevationShiftVector(const AcGeVector2d& shift) { mShift = shift; }

#define RVCR_SE_VALUE(getter, setter, index)      \
  double getter() const { return mSuper[index]; } \
  void setter(double value) { mSuper[index] = value; }
  RVCR_SE_VALUE(widthLaneLeftInside, setWidthLaneLeftInside, 0)
  RVCR_SE_VALUE(widthLaneLeftOutside, setWidthLaneLeftOutside, 1)
  RVCR_SE_VALUE(widthLaneRightInside, setWidthLaneRightInside, 2)
  RVCR_SE_VALUE(widthLaneRightOutside, setWidthLaneRightOutside, 3)
  RVCR_SE_VALUE(gradeLaneLeftInside, setGradeLaneLeftInside, 4)
  RVCR_SE_VALUE(gradeLaneLeftOutside, setGradeLaneLeftOutside, 5)
  RVCR_SE_VALUE(gradeLaneRightInside, setGradeLaneRightInside, 6)
  RVCR_SE_VALUE(gradeLaneRightOutside, setGradeLaneRightOutside, 7)
  RVCR_SE_VALUE(widthShoulderLeftInside, setWidthShoulderLeftInside, 8)
  RVCR_SE_VALUE(widthShoulderLeftOutside, setWidthShoulderLeftOutside, 9)
  RVCR_SE_VALUE(widthShoulderRightInside, setWidthShoulderRightInside, 10)
  RVCR_SE_VALUE(widthShoulderRightOutside, setWidthShoulderRightOutside, 11)
  RVCR_SE_VALUE(gradeShoulderLeftInside, setGradeShoulderLeftInside, 12)
  RVCR_SE_VALUE(gradeShoulderLeftOutside, setGradeShoulderLeftOutside, 13)
  RVCR_SE_VALUE(gradeShoulderRightInside, setGradeShoulderRightInside, 14)
  RVCR_SE_VALUE(gradeShoulderRightOutside, setGradeShoulderRightOutside, 15)
#undef RVCR_SE_VALUE
  // The sixteen widths and grades of a critical station (whose names put the curve's side first).
  void setFromCriticalStation(const RvRsSuperElevationCriticalStation& station);

protected:
  bool isPointExist(int number) const;
  RvRsTarget* findTarget(const CString& key, const AcDbObjectId& subassemblyId) const;

private:
  void copyFrom(const RvCrCalculatedState& other);

  AcGePoint2d mBasePoint;
  AcDbObjectId mSubassemblyId;
  // The elements made here, until they are handed over or deleted.
  RvCrOwnedList<RvRsCorridorPoint> mPoints;
  RvCrOwnedList<RvRsCorridorLink> mLinks;
  RvCrOwnedList<RvRsCorridorShape> mShapes;
  AcArray<RvRsTarget*> mTargets;
  ParamMap mInput;
  ParamMap mOutput;
  CalculateMode mMode;
  AcArray<RvCrMarkerPoint> mMarkers;
  AcGeVector2d mShift;
  double mSuper[16];
};
