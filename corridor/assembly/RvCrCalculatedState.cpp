#include "RvCrCalculatedState.h"

#include <memory>
#include <utility>

#include "RvRsAppliedSubassembly.h"
#include "RvRsCorridorLink.h"
#include "RvRsCorridorPoint.h"
#include "RvRsCorridorShape.h"
#include "RvRsParamValue.h"
#include "RvRsSuperElevationCriticalStation.h"
#include "RvRsTarget.h"

RvCrCalculatedState::RvCrCalculatedState(const AcDbObjectId& subassemblyId, CalculateMode mode)
    : mSubassemblyId(subassemblyId), mMode(mode) {
  for (double& value : mSuper) value = 1e20;
}

RvCrCalculatedState::RvCrCalculatedState(const RvCrCalculatedState& other) : mMode(other.mMode) { copyFrom(other); }

RvCrCalculatedState& RvCrCalculatedState::operator=(const RvCrCalculatedState& other) {
  if (&other == this) return *this;
  // The elements still listed were neither handed over nor deleted: nobody else will delete them.
  deletePointsShapesLinks();
  copyFrom(other);
  return *this;
}

RvCrCalculatedState::~RvCrCalculatedState() { deletePointsShapesLinks(); }

void RvCrCalculatedState::copyFrom(const RvCrCalculatedState& other) {
  mBasePoint = other.mBasePoint;
  mMode = other.mMode;
  for (int i = 0; i < 16; ++i) mSuper[i] = other.mSuper[i];
  mShift = other.mShift;
  mMarkers = other.mMarkers;
  mTargets = other.mTargets;
  mInput = other.mInput;
  mOutput = other.mOutput;
  // The copy's links and shapes are pointed at the copy's own points: a source point maps to the copy
  // made of it, a point outside the source's list stays as it was.
  std::map<const RvRsCorridorPoint*, RvRsCorridorPoint*> copied;
  for (RvRsCorridorPoint* point : other.mPoints)
    copied[point] = mPoints.append(std::make_unique<RvRsCorridorPoint>(*point));
  const auto mapped = [&](RvRsCorridorPoint* point) {
    const auto found = copied.find(point);
    return found == copied.end() ? point : found->second;
  };
  for (RvRsCorridorLink* link : other.mLinks) {
    RvRsCorridorLink* copy = mLinks.append(std::make_unique<RvRsCorridorLink>(*link));
    copy->setStartPoint(mapped(link->startPoint()));
    copy->setEndPoint(mapped(link->endPoint()));
  }
  for (RvRsCorridorShape* shape : other.mShapes) {
    RvRsCorridorShape* copy = mShapes.append(std::make_unique<RvRsCorridorShape>(*shape));
    for (int i = 0; i < copy->points().length(); ++i) copy->setPointAt(i, mapped(copy->points()[i]));
  }
}

void RvCrCalculatedState::addInputParameters(const ParamMap& params) {
  for (const auto& entry : params) mInput[entry.first] = entry.second;
}

void RvCrCalculatedState::addOutputParameter(RvRsParamValue* value, bool replace) {
  if (value == nullptr) return;
  RvRsParamValue*& stored = mOutput[value->key()];
  if (replace && stored != nullptr && stored != value) delete stored;
  stored = value;
}

bool RvCrCalculatedState::isPointExist(int number) const {
  for (const RvRsCorridorPoint* point : mPoints) {
    if (point->number() == number) return true;
  }
  return false;
}

RvRsCorridorPoint* RvCrCalculatedState::addPoint(double offset, double elevation, int number,
                                                 const AcArray<CString>& codes) {
  if (isPointExist(number)) return nullptr;
  RvRsCorridorPoint* point = mPoints.append(std::make_unique<RvRsCorridorPoint>());
  point->set(offset, elevation);
  point->setCodes(codes);
  point->setNumber(number);
  return point;
}

bool RvCrCalculatedState::addLink(RvRsCorridorPoint* start, RvRsCorridorPoint* end, int number,
                                  const AcArray<CString>& codes) {
  if (start == nullptr || end == nullptr) return false;
  RvRsCorridorLink* link = mLinks.append(std::make_unique<RvRsCorridorLink>());
  link->setStartPoint(start);
  link->setEndPoint(end);
  link->setCodes(codes);
  link->setNumber(number);
  return true;
}

bool RvCrCalculatedState::addShape(const AcArray<RvRsCorridorPoint*>& points, const AcArray<CString>& codes) {
  auto shape = std::make_unique<RvRsCorridorShape>();
  shape->addPoint(points);
  shape->addCode(codes);
  shape->setNumber(mShapes.length());
  mShapes.append(std::move(shape));
  return true;
}

void RvCrCalculatedState::clearPointsShapesLinks() {
  mPoints.releaseAll();
  mShapes.releaseAll();
  mLinks.releaseAll();
}

void RvCrCalculatedState::deletePointsShapesLinks() {
  mPoints.clear();
  mShapes.clear();
  mLinks.clear();
}

bool RvCrCalculatedState::markerPointAt(const CString& name, RvCrMarkerPoint& marker) const {
  if (name.IsEmpty()) return false;
  for (const RvCrMarkerPoint& stored : mMarkers) {
    if (stored.name.CompareNoCase(name) == 0) {
      marker = stored;
      return true;
    }
  }
  return false;
}

void RvCrCalculatedState::setMarkerPointAt(const CString&, const RvCrMarkerPoint& marker) {
  // The marker's own name decides.
  if (!marker.name.IsEmpty()) {
    for (int i = 0; i < mMarkers.length(); ++i) {
      if (mMarkers[i].name.CompareNoCase(marker.name) == 0) {
        mMarkers[i] = marker;
        return;
      }
    }
  }
  mMarkers.append(marker);
}

void RvCrCalculatedState::setFromCriticalStation(const RvRsSuperElevationCriticalStation& station) {
  setWidthLaneLeftInside(station.widthLaneInsideLeft());
  setWidthLaneLeftOutside(station.widthLaneOutsideLeft());
  setWidthLaneRightInside(station.widthLaneInsideRight());
  setWidthLaneRightOutside(station.widthLaneOutsideRight());
  setGradeLaneLeftInside(station.gradeLaneInsideLeft());
  setGradeLaneLeftOutside(station.gradeLaneOutsideLeft());
  setGradeLaneRightInside(station.gradeLaneInsideRight());
  setGradeLaneRightOutside(station.gradeLaneOutsideRight());
  setWidthShoulderLeftInside(station.widthShoulderInsideLeft());
  setWidthShoulderLeftOutside(station.widthShoulderOutsideLeft());
  setWidthShoulderRightInside(station.widthShoulderInsideRight());
  setWidthShoulderRightOutside(station.widthShoulderOutsideRight());
  setGradeShoulderLeftInside(station.gradeShoulderInsideLeft());
  setGradeShoulderLeftOutside(station.gradeShoulderOutsideLeft());
  setGradeShoulderRightInside(station.gradeShoulderInsideRight());
  setGradeShoulderRightOutside(station.gradeShoulderOutsideRight());
}

void RvCrCalculatedState::setAppliedSubassembly(RvRsAppliedSubassembly* applied) const {
  if (applied == nullptr) return;
  applied->removePoints();
  applied->removeLinks();
  applied->removeShapes();
  for (RvRsCorridorPoint* point : mPoints) applied->addPoint(point, 1);
  for (RvRsCorridorLink* link : mLinks) applied->addLink(link, 1);
  for (RvRsCorridorShape* shape : mShapes) applied->addShape(shape, 1);
  applied->setParamsOutput(mOutput);
  applied->setBaseSubassemblyId(mSubassemblyId);
}

void RvCrCalculatedState::setAppliedSubassembly(RvRsAppliedSubassembly* applied) {
  if (applied == nullptr) return;
  std::as_const(*this).setAppliedSubassembly(applied);
  // Everything handed over is the applied subassembly's: a caller may destroy or assign the state
  // without clearing it first.
  mPoints.releaseAll();
  mLinks.releaseAll();
  mShapes.releaseAll();
  mOutput.clear();
}

RvRsTarget* RvCrCalculatedState::findTarget(const CString& key, const AcDbObjectId& subassemblyId) const {
  for (RvRsTarget* target : mTargets) {
    if (target != nullptr && target->key().CompareNoCase(key) == 0 && target->subassemblyId() == subassemblyId)
      return target;
  }
  return nullptr;
}

bool RvCrCalculatedState::getTargetOffset(const CString& key, const AcDbObjectId& subassemblyId, double& offset) const {
  const RvRsTarget* target = findTarget(key, subassemblyId);
  if (target == nullptr) return false;
  // A target computes one number, an offset or an elevation according to its type.
  return target->getOffset(offset);
}

bool RvCrCalculatedState::getTargetElevation(const CString& key, const AcDbObjectId& subassemblyId,
                                             double& elevation) const {
  return getTargetOffset(key, subassemblyId, elevation);
}

bool RvCrCalculatedState::getTargetSurfacePoly(const CString& key, const AcDbObjectId& subassemblyId,
                                               AcGePolyline2d& polyline) const {
  const RvRsTarget* target = findTarget(key, subassemblyId);
  return target != nullptr && target->getSurfacePoly(polyline);
}

bool RvCrCalculatedState::getShiftedAssemblyTargetOffset(int number, double& offset) const {
  CString key;
  key.Format(u"O%d", number);
  return getTargetOffset(key, AcDbObjectId(), offset);
}

bool RvCrCalculatedState::getShiftedAssemblyTargetElevation(int number, double& elevation) const {
  CString key;
  key.Format(u"E%d", number);
  return getTargetElevation(key, AcDbObjectId(), elevation);
}
