/*
 * Finds where a corridor section meets the objects a target names, and gives the result as an
 * offset, an elevation difference or a surface polyline. open() opens the stored ids for read into
 * mOpened, calculate() picks the search by mType, and each object found yields candidates from
 * which the selection type keeps one. Offsets and elevations share mValue, surfaces use
 * mSurfacePoly, and mCalculated tells the const getters whether a result may be given out. Ids
 * changed while objects are open take effect at the next open(). Filing covers the definition of
 * the target, not its result.
 */
#include "RvRsTarget.h"

#include <cmath>

#include "RvDb3dPolyline.h"
#include "RvDbAlignment.h"
#include "RvDbCrossSection.h"
#include "RvDbNet.h"
#include "RvDbPolyline.h"
#include "RvDbProfile.h"
#include "RvDbSampleLine.h"
#include "RvDbSettingsCorridor.h"
#include "RvDbSubassembly.h"
#include "RvRsProfilePVI.h"
#include "RvCrElementCodes.h"
#include "RvScFiling.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbpl.h"
#include "geplane.h"
#include "gepoly3d.h"
#include "gelent2d.h"
#include "geline2d.h"
#include "plan/RvRsAlignmentPlan.h"
#include "plan/RvRsPlanEntity.h"
#include "rvcrExports.h"
#include "rvutNumbers.h"

namespace {

// The section direction: the plane's normal turned a quarter turn counter-clockwise about Z.
AcGeVector2d rvtgSectionDirection(const AcGePlane& plane) {
  // A normal of (1, 0, 0) gives (0, 1), and (0, -1, 0) gives (1, 0). The normal needs a horizontal
  // part: a plane lying flat would give a zero vector and so no direction.
  const AcGeVector3d n = plane.normal();
  return AcGeVector2d(-n.y, n.x);
}

// The plan distance from p to q, negative when q lies more than a right angle away from the direction.
double rvtgSignedDistance(const AcGePoint2d& p, const AcGePoint2d& q, const AcGeVector2d& d) {
  // From (0, 0) to (-3, 0) along (1, 0) the dot product is -3, so the result is -3. Only the sign
  // comes from d, so d need not have unit length. A point exactly at a right angle counts as
  // positive.
  const AcGeVector2d to = q - p;
  const double length = to.length();
  return to.dotProduct(d) < 0.0 ? -length : length;
}

// The crossings of the entity with the infinite plan line through p along d, both seen from above: the
// points on the entity (so with its own heights), in the order the host reports them.
void rvtgPlanCrossings(const AcDbEntity* entity, const AcGePoint2d& p, const AcGeVector2d& d,
                       AcGePoint3dArray& points) {
  // Any two points on the section line will do, as kExtendArg extends the argument line without
  // end in both directions while the entity itself is not extended. Projecting onto the ground
  // plane lets the line at height 0 meet entities at other heights.
  AcDbLine line(AcGePoint3d(p.x, p.y, 0.0), AcGePoint3d(p.x + d.x, p.y + d.y, 0.0));
  const AcGePlane ground(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis);
  // The kernel's 3D polylines (boundaries among them) cross by their plan polyline; their heights are
  // asked of them at the crossing.
  if (const RvDb3dPolyline* kernel3d = RvDb3dPolyline::cast(entity)) entity = kernel3d->polyline();
  // The entity may have become null in the replacement above, in which case no points are added.
  if (entity != nullptr) entity->intersectWith(&line, AcDb::kExtendArg, ground, points);
}

// Objects whose candidates come from their crossings with the section line.
bool rvtgIsOffsetCurve(const AcDbObject* object) { return AcDbCurve::cast(object) != nullptr; }

// Narrower than the offset test: a plain line or arc can supply an offset but no elevation.
bool rvtgIsElevationCurve(const AcDbObject* object) {
  return AcDb3dPolyline::cast(object) != nullptr || RvDbPolyline::cast(object) != nullptr ||
         RvDb3dPolyline::cast(object) != nullptr || RvDbNet::cast(object) != nullptr;
}

// Curves whose whole parameters are the stations of their geometry.
bool rvtgIsParamCurve(const AcDbObject* object, bool offsetTarget) {
  if (AcDb3dPolyline::cast(object) != nullptr || RvDbPolyline::cast(object) != nullptr ||
      RvDb3dPolyline::cast(object) != nullptr || RvDbNet::cast(object) != nullptr)
    return true;
  // Two-dimensional polylines count for offset targets only, in line with rvtgIsElevationCurve,
  // which leaves them out.
  return offsetTarget && (AcDb2dPolyline::cast(object) != nullptr || AcDbPolyline::cast(object) != nullptr);
}

// Whether a candidate replaces the value held: the first is taken; then it must be strictly nearer or
// farther, or lower or higher for the two signed selections of this kind of value; other selections keep
// the first candidate.
bool rvtgReplaces(int selection, double candidate, double value, int signedMinimum, int signedMaximum) {
  // kNoValue marks an empty slot and has to be tested first, or the marker itself would be
  // compared as a distance. With -3 held, a candidate of 2 replaces it for kNearest, as 2 < 3, but
  // not for a signed minimum, as 2 > -3. A tie keeps the value held, so the order of the
  // candidates decides it.
  if (value == RvRsTarget::kNoValue) return true;
  if (selection == RvRsTarget::kNearest) return std::abs(candidate) < std::abs(value);
  if (selection == RvRsTarget::kFarthest) return std::abs(candidate) > std::abs(value);
  if (selection == signedMinimum) return candidate < value;
  if (selection == signedMaximum) return candidate > value;
  return false;
}

}  // namespace

RvRsTarget::RvRsTarget() = default;

RvRsTarget::RvRsTarget(const CString& name, const CString& description, TargetType type, const CString& key)
    : mName(name), mDescription(description), mKey(key), mType(type) {}

RvRsTarget::RvRsTarget(const RvRsTarget& other) : RvRsObject(other) { assign(other); }

RvRsTarget& RvRsTarget::operator=(const RvRsTarget& other) {
  if (&other == this) return *this;
  RvRsObject::operator=(other);
  assign(other);
  return *this;
}

// Objects left open for read would block others from opening them for write, so they are closed
// even if close() was not called.
RvRsTarget::~RvRsTarget() { closeObjects(); }

void RvRsTarget::assign(const RvRsTarget& other) {
  mName = other.mName;
  mDescription = other.mDescription;
  mKey = other.mKey;
  mType = other.mType;
  mSelectionType = other.mSelectionType;
  mSubassemblyId = other.mSubassemblyId;
  mCalculated = other.mCalculated;
  mValue = other.mValue;
  mSurfacePoly = other.mSurfacePoly;
  mSampleLineId = other.mSampleLineId;
  mCodes = other.mCodes;
  mSurfaces = other.mSurfaces;
  // The open objects match the old ids and are closed before those are replaced. The other
  // target's mOpened is not copied: each target closes only what it opened, and a shared list
  // would be closed twice.
  closeObjects();
  mObjectIds = other.mObjectIds;
}

void RvRsTarget::copyFrom(const RvRsTarget* other) {
  assertWriteEnabled();
  if (other == nullptr || other == this) return;
  // The owner is saved before the assignment and put back after it, so the target stays with its
  // own owner whatever the base assignment does.
  AcDbObject* owner = ownerDbObject();
  *this = *other;
  setOwnerDbObject(owner);
}

CString RvRsTarget::name() const {
  assertReadEnabled();
  return mName;
}
void RvRsTarget::setName(const CString& name) {
  assertWriteEnabled();
  mName = name;
}
CString RvRsTarget::description() const {
  assertReadEnabled();
  return mDescription;
}
void RvRsTarget::setDescription(const CString& description) {
  assertWriteEnabled();
  mDescription = description;
}
CString RvRsTarget::key() const {
  assertReadEnabled();
  return mKey;
}
void RvRsTarget::setKey(const CString& key) { mKey = key; }
RvRsTarget::TargetType RvRsTarget::type() const {
  assertReadEnabled();
  return mType;
}
void RvRsTarget::setType(TargetType type) {
  assertWriteEnabled();
  mType = type;
}
RvRsTarget::TargetSelectionType RvRsTarget::selectionType() const {
  assertReadEnabled();
  return mSelectionType;
}
void RvRsTarget::setSelectionType(TargetSelectionType type) {
  assertWriteEnabled();
  mSelectionType = type;
}
AcDbObjectId RvRsTarget::subassemblyId() const {
  assertReadEnabled();
  return mSubassemblyId;
}
void RvRsTarget::setSubassemblyId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mSubassemblyId = id;
}
void RvRsTarget::setSampleLineId(const AcDbObjectId& id) { mSampleLineId = id; }

void RvRsTarget::set(const CString& name, const CString& description, TargetType type) {
  assertWriteEnabled();
  mName = name;
  mDescription = description;
  mType = type;
}

int RvRsTarget::offsetNumber() const {
  assertReadEnabled();
  // The number follows the first character of the key: "A12" gives 12. An empty key, or a rest
  // that does not parse, gives -1.
  if (mKey.IsEmpty()) return -1;
  int number = -1;
  return rvutStrToInt(mKey.Mid(1), number) ? number : -1;
}

int RvRsTarget::addObjectId(const AcDbObjectId& id) {
  assertWriteEnabled();
  // An id is kept once: with two ids stored, adding the first again returns 0, and adding a new
  // one returns 2. setObjectIdArray takes its list as it is, without this check.
  for (int i = 0; i < mObjectIds.length(); ++i)
    if (mObjectIds[i] == id) return i;
  mObjectIds.append(id);
  return mObjectIds.length() - 1;
}
int RvRsTarget::objectIdCount() const {
  assertReadEnabled();
  return mObjectIds.length();
}
AcDbObjectId RvRsTarget::objectIdAt(int index) const {
  assertReadEnabled();
  return index >= 0 && index < mObjectIds.length() ? mObjectIds[index] : AcDbObjectId();
}
void RvRsTarget::removeObjectId(const AcDbObjectId& id) {
  assertWriteEnabled();
  for (int i = 0; i < mObjectIds.length(); ++i) {
    if (mObjectIds[i] == id) {
      mObjectIds.removeAt(i);
      // Only the first match is removed; leaving here also avoids going on with indexes that have
      // just shifted.
      return;
    }
  }
}
void RvRsTarget::removeObjectIdAt(int index) {
  assertWriteEnabled();
  if (index >= 0 && index < mObjectIds.length()) mObjectIds.removeAt(index);
}
void RvRsTarget::setObjectIdArray(const AcArray<AcDbObjectId>& ids) {
  assertWriteEnabled();
  mObjectIds = ids;
}
void RvRsTarget::getObjectIdArray(AcArray<AcDbObjectId>& ids) const {
  assertReadEnabled();
  ids = mObjectIds;
}
// Counts the stored ids, not the objects held in mOpened, so open() and close() do not change it.
int RvRsTarget::openObjectsCount() const { return objectIdCount(); }

void RvRsTarget::addCode(const CString& code) {
  assertWriteEnabled();
  mCodes.append(code);
}
void RvRsTarget::setCodesArray(const AcArray<CString>& codes) {
  assertWriteEnabled();
  mCodes = codes;
}
void RvRsTarget::getCodesArray(AcArray<CString>& codes) const {
  assertReadEnabled();
  codes = mCodes;
}
// The surface entries go with the codes, so a caller that wants to keep them must fetch them
// first.
void RvRsTarget::removeAllCodes() {
  assertWriteEnabled();
  mCodes.removeAll();
  mSurfaces.removeAll();
}
void RvRsTarget::setSurfaceNamesArray(const AcArray<RvTargetSurface>& surfaces) {
  assertWriteEnabled();
  mSurfaces = surfaces;
}
void RvRsTarget::getSurfaceNamesArray(AcArray<RvTargetSurface>& surfaces) const {
  assertReadEnabled();
  surfaces = mSurfaces;
}

// Can be called repeatedly: the list is emptied after closing, so a second call finds nothing to
// close.
void RvRsTarget::closeObjects() {
  for (AcDbObject* object : mOpened) object->close();
  mOpened.setLogicalLength(0);
  mIsOpened = false;
}

bool RvRsTarget::open() {
  // Opening again starts afresh; otherwise objects already held would be opened and listed twice.
  closeObjects();
  for (const AcDbObjectId& id : mObjectIds) {
    AcDbObject* object = nullptr;
    // An id that cannot be opened, such as that of an erased object, is skipped, so an index in
    // mOpened need not match the same index in mObjectIds.
    if (acdbOpenObject(object, id, AcDb::kForRead) == Acad::eOk && object != nullptr) mOpened.append(object);
  }
  // The sample line is added last. getSurfacePoly looks only at mOpened[0], so this line serves it
  // only when none of the target's own objects could be opened.
  if (!mSampleLineId.isNull()) {
    AcDbObject* line = nullptr;
    if (acdbOpenObject(line, mSampleLineId, AcDb::kForRead) == Acad::eOk && line != nullptr) mOpened.append(line);
  }
  // With nothing opened the target counts as closed, and the next calculate() tries again.
  mIsOpened = mOpened.length() > 0;
  return mIsOpened;
}

void RvRsTarget::close() { closeObjects(); }

bool RvRsTarget::calculate(const AcGePoint3d& point, const AcGePlane& plane) {
  assertWriteEnabled();
  // A caller with many points can call open() once, and the objects then stay open between calls.
  // Otherwise this method opens them and closes them again before it returns.
  const bool openedHere = !mIsOpened;
  if (openedHere) open();
  // Cleared before the search, so a failed search or a type outside the switch does not leave an
  // older result looking valid.
  mCalculated = false;
  switch (mType) {
    case kOffsetTarget:
    case kAssemblyOffsetTarget: mCalculated = getOffset(AcGePoint2d(point.x, point.y), plane, mValue); break;
    case kElevationTarget:
    case kAssemblyElevationTarget: mCalculated = getElevation(point, plane, mValue); break;
    case kSurfaceTarget: mCalculated = getSurfacePoly(point, plane, mSurfacePoly); break;
    default: break;
  }
  if (openedHere) close();
  return mCalculated;
}

bool RvRsTarget::isCalculated() const {
  assertReadEnabled();
  return mCalculated;
}

bool RvRsTarget::getOffset(double& offset) const {
  assertReadEnabled();
  // Without a result the caller's variable is left as it was. The target type is not checked,
  // which is why getElevation below can use this method for the same mValue.
  if (!mCalculated) return false;
  offset = mValue;
  return true;
}

bool RvRsTarget::getElevation(double& elevation) const { return getOffset(elevation); }

bool RvRsTarget::getSurfacePoly(AcGePolyline2d& polyline) const {
  assertReadEnabled();
  if (!mCalculated) return false;
  polyline = mSurfacePoly;
  return true;
}

void RvRsTarget::setCalculatedOffsetElevation(double value) {
  assertWriteEnabled();
  // The result of a surface target is a polyline, so a single number is ignored and mCalculated
  // stays as it is.
  if (mType == kSurfaceTarget) return;
  mValue = value;
  mCalculated = true;
}

void RvRsTarget::setSurfacePoly(const AcGePolyline2d& polyline) {
  assertWriteEnabled();
  mSurfacePoly = polyline;
  mCalculated = true;
}

// ---- offsets ----

bool RvRsTarget::getOffset(const AcGePoint2d& point, const AcGePlane& plane, double& value) {
  if (mOpened.length() == 0) return false;
  // An empty slot makes setOffset take the first candidate within the limits, and the same marker
  // tells at the end that none qualified.
  value = kNoValue;
  if (mType != kAssemblyOffsetTarget && mType != kOffsetTarget) return false;
  // The candidates of all objects compete for one value: with 4 from one object and -2 and 6 from
  // another, kNearest ends at -2 and kFarthest at 6.
  for (AcDbObject* object : mOpened) {
    if (const RvDbAlignment* alignment = RvDbAlignment::cast(object)) {
      double found = 0.0;
      if (getAligOffsetTo(point, plane, alignment->plan(), found)) setOffset(found, value);
    } else if (RvDbSampleLine::cast(object) != nullptr) {
      // Sample lines are opened for surface targets; passing over them here keeps them out of the
      // curve test below.
      continue;
    } else if (rvtgIsOffsetCurve(object)) {
      AcArray<double> found;
      getPolyOffsetTo(point, plane, AcDbEntity::cast(object), found);
      for (double candidate : found) setOffset(candidate, value);
    }
  }
  return value != kNoValue;
}

bool RvRsTarget::getAligOffsetTo(const AcGePoint2d& point, const AcGePlane& plane, const RvRsAlignmentPlan& plan,
                                 double& offset) const {
  const AcGeVector2d d = rvtgSectionDirection(plane);
  AcGePoint2d crossing;
  // The plan gives a single crossing, so an alignment adds at most one candidate; 0 means that the
  // section line misses it.
  if (plan.intersectWith(AcGeLine2d(point, d), point, crossing) == 0) return false;
  offset = rvtgSignedDistance(point, crossing, d);
  return true;
}

bool RvRsTarget::getPolyOffsetTo(const AcGePoint2d& point, const AcGePlane& plane, const AcDbEntity* entity,
                                 AcArray<double>& offsets) const {
  // The array is emptied first, and true comes back even for a null entity or no crossing. The
  // caller therefore looks at the array, not at the returned value.
  offsets.setLogicalLength(0);
  if (entity == nullptr) return true;
  const AcGeVector2d d = rvtgSectionDirection(plane);
  AcGePoint3dArray crossings;
  rvtgPlanCrossings(entity, point, d, crossings);
  for (const AcGePoint3d& q : crossings) offsets.append(rvtgSignedDistance(point, AcGePoint2d(q.x, q.y), d));
  return true;
}

bool RvRsTarget::getNetOffsetTo(const AcGePoint2d&, const AcGePlane&, const AcDbEntity*, AcArray<double>&) const {
  return true;
}

void RvRsTarget::setOffset(double candidate, double& value) const {
  // The limits apply before the selection, so a candidate too far away cannot win as kFarthest.
  // With a left limit of 10, -12 is dropped and -10 is kept, while 12 is judged by the right
  // limit. If the settings cannot be opened, no limit applies.
  if (RvDbSettingsCorridor* settings = rvcrOpenCorridorSettings(AcDb::kForRead)) {
    const double left = std::abs(settings->targetOffsetMaxDistanceLeft());
    const double right = std::abs(settings->targetOffsetMaxDistanceRight());
    // Closed before the two tests, as either of them may return.
    settings->close();
    if (candidate < 0.0 && std::abs(candidate) > left) return;
    if (candidate > 0.0 && std::abs(candidate) > right) return;
  }
  if (rvtgReplaces(mSelectionType, candidate, value, kMinimumOffset, kMaximumOffset)) value = candidate;
}

// ---- elevations ----

bool RvRsTarget::getElevation(const AcGePoint3d& point, const AcGePlane& plane, double& value) {
  if (mOpened.length() == 0) return false;
  if (mType != kAssemblyElevationTarget && mType != kElevationTarget) return false;
  // A flag, not the marker value, tells whether something is held, and value is written only on
  // success. Unlike offsets, elevations have no distance limits.
  double held = kNoValue;
  bool found = false;
  // The first candidate is stored directly and later ones go through the selection: 2.0, -0.5, 1.0
  // ends at -0.5 for kNearest and at 2.0 for kMaximumElevation.
  const auto take = [&](double candidate) {
    if (!found) {
      held = candidate;
      found = true;
    } else {
      setElevation(candidate, held);
    }
  };
  for (AcDbObject* object : mOpened) {
    if (const RvDbProfile* profile = RvDbProfile::cast(object)) {
      double candidate = 0.0;
      if (getAligElevationTo(point, plane, profile, candidate)) take(candidate);
    } else if (RvDbSampleLine::cast(object) != nullptr) {
      continue;
    } else if (rvtgIsElevationCurve(object)) {
      AcArray<double> candidates;
      getPolyElevationTo(point, plane, AcDbEntity::cast(object), candidates);
      for (double candidate : candidates) take(candidate);
    }
  }
  if (found) value = held;
  return found;
}

// A profile has heights along its alignment only, so the section line is first crossed with that
// alignment's plan, the crossing is turned into a station, and the profile is asked for its height
// there.
bool RvRsTarget::getAligElevationTo(const AcGePoint3d& point, const AcGePlane& plane, const RvDbProfile* profile,
                                    double& elevation) const {
  if (profile == nullptr) return false;
  // The pointer object closes the alignment on each way out of the method, so the early returns
  // need no close().
  AcDbObjectPointer<RvDbAlignment> alignment(profile->alignmentId(), AcDb::kForRead);
  if (alignment.openStatus() != Acad::eOk) return false;
  const AcGePoint2d p(point.x, point.y);
  AcGePoint2d crossing;
  if (alignment->plan().intersectWith(AcGeLine2d(p, rvtgSectionDirection(plane)), p, crossing) == 0) return false;
  const double station = alignment->plan().stationOffset(crossing).x;
  const double height = profile->elevationAt(station);
  if (height == kNoValue) return false;
  // The result is relative to the point: a profile height of 103.5 over a point at 100 gives 3.5.
  const double difference = height - point.z;
  // A difference that happens to equal the marker is refused, since rvtgReplaces would take it for
  // an empty slot.
  if (difference == kNoValue) return false;
  elevation = difference;
  return true;
}

bool RvRsTarget::getPolyElevationTo(const AcGePoint3d& point, const AcGePlane& plane, const AcDbEntity* entity,
                                    AcArray<double>& elevations) const {
  elevations.setLogicalLength(0);
  if (entity == nullptr) return true;
  // Where the entity crosses the vertical section plane: its crossings, seen from above, with the
  // section's plan line through the point.
  AcGePoint3dArray crossings;
  rvtgPlanCrossings(entity, AcGePoint2d(point.x, point.y), rvtgSectionDirection(plane), crossings);
  const RvDb3dPolyline* kernel3d = RvDb3dPolyline::cast(entity);
  for (const AcGePoint3d& q : crossings) {
    // These polylines were crossed by their plan polyline, so q.z is not their height and they are
    // asked for it. For the others the crossing lies on the entity and q.z is used.
    const double z = kernel3d != nullptr ? kernel3d->elevationAtPoint(q) : q.z;
    elevations.append(z - point.z);
  }
  return true;
}

void RvRsTarget::setElevation(double candidate, double& value) const {
  if (rvtgReplaces(mSelectionType, candidate, value, kMinimumElevation, kMaximumElevation)) value = candidate;
}

// ---- surfaces ----

namespace {

// The (offset, elevation) points of one surface entry along the sample line.
void rvtgEntryPoints(const RvDbSampleLine* line, const RvTargetSurface& entry, AcGePoint2dArray& points) {
  // Emptied at once, so a failure below leaves no points and the caller moves on to the next
  // entry.
  points.setLogicalLength(0);
  // A value other than 0 means the named surface is cut now, along the line between the two ends
  // of the sample line; 0 means the stored cross section of that name is read.
  if (entry.fromSurface != 0) {
    AcGePoint2dArray ends;
    ends.append(line->pointLocation(line->leftWidth()));
    ends.append(line->pointLocation(line->rightWidth()));
    AcGePolyline2d plan(ends);
    RvCrSurfaceSection ground;
    const int answered = rvcrGetSurfaceSection(entry.name, &plan, ground);
    if (answered != 0 && !ground.spatial.empty() && !ground.along.empty() && ground.spatial[0] != nullptr &&
        ground.along[0] != nullptr) {
      const AcGePolyline3d& section3d = *ground.spatial[0];
      const AcGePolyline2d& section2d = *ground.along[0];
      // Both polylines are read only as far as both have points.
      const int common = std::min(section3d.numFitPoints(), section2d.numFitPoints());
      // Distances along the cut start at its left end, so the left width is subtracted to count
      // from the sample line's own zero: with a width of 20, a distance of 5 becomes -15 and 20
      // becomes 0.
      const double left = std::abs(line->leftWidth());
      for (int j = 0; j < common; ++j)
        points.append(AcGePoint2d(section2d.fitPointAt(j).x - left, section3d.fitPointAt(j).z));
    }
    return;
  }
  RvDbCrossSection* section = line->section(entry.name, AcDb::kForRead);
  if (section == nullptr) return;
  AcArray<AcGePoint2d> read;
  if (section->polyline(read, false)) {
    for (const AcGePoint2d& p : read) points.append(p);
  }
  // The section was opened for read above and must be closed whether or not it gave a polyline.
  section->close();
}

}  // namespace

bool RvRsTarget::getSurfacePoly(const AcGePoint3d& point, const AcGePlane&, AcGePolyline2d& polyline) {
  if (mType != kSurfaceTarget || mOpened.length() == 0) return false;
  // Only the first open object decides: a lightweight polyline is the answer itself, a sample line
  // leads to the surface entries, and anything else gives no result.
  AcDbObject* first = mOpened[0];
  if (const AcDbPolyline* lightweight = AcDbPolyline::cast(first)) {
    AcGePoint2dArray vertices;
    for (unsigned int i = 0; i < lightweight->numVerts(); ++i) {
      AcGePoint2d vertex;
      if (lightweight->getPointAt(i, vertex) == Acad::eOk) vertices.append(vertex);
    }
    // The vertices are returned as they stand; point.z is subtracted only on the sample line path
    // below.
    polyline = AcGePolyline2d(vertices);
    return true;
  }
  const RvDbSampleLine* line = RvDbSampleLine::cast(first);
  if (line == nullptr) return false;
  AcGePoint2dArray points;
  bool found = false;
  for (const RvTargetSurface& entry : mSurfaces) {
    rvtgEntryPoints(line, entry, points);
    // The order of mSurfaces is a priority: the first entry with at least two points, the fewest
    // that make a line, is used and later ones are not tried.
    if (points.length() > 1) {
      found = true;
      break;
    }
  }
  if (!found) return false;
  // In increasing offset, heights relative to the point; a repeated greatest offset is dropped.
  AcGePoint2dArray kept;
  for (const AcGePoint2d& p : points) {
    const AcGePoint2d relative(p.x, p.y - point.z);
    if (kept.length() == 0 || relative.x > kept.last().x) {
      kept.append(relative);
      continue;
    }
    // Puts the point before the first larger offset. Offsets 0, 5, 3, 5 become 0, 3, 5: the 3 goes
    // in before the 5, and the last 5 finds nothing larger. A repeated offset below the greatest
    // is kept, after its equal.
    for (int i = 0; i < kept.length(); ++i) {
      if (kept[i].x > relative.x) {
        kept.insertAt(i, relative);
        break;
      }
    }
  }
  polyline = AcGePolyline2d(kept);
  return true;
}

// ---- comparison and stations ----

int RvRsTarget::isEqualTo(const RvRsTarget& other) const {
  // Looks at codes and surface entries only, not at name, type or object ids. Equal lengths and a
  // one-way search make order irrelevant, so A, B equals B, A; this settles equality as long as no
  // entry is repeated within a list.
  if (mCodes.length() != other.mCodes.length() || mSurfaces.length() != other.mSurfaces.length()) return 0;
  for (const CString& code : mCodes)
    if (!other.mCodes.contains(code)) return 0;
  for (const RvTargetSurface& surface : mSurfaces)
    if (!other.mSurfaces.contains(surface)) return 0;
  return 1;
}

// Appends the stations at which the geometry of one object changes, for the given kind of target.
// Existing entries stay and nothing is sorted or made unique, so that is up to the caller. Other
// target types, and an id that cannot be opened, add nothing.
void RvRsTarget::getTargetGeometryPoints(TargetType type, const RvRsAlignmentPlan& plan, const AcDbObjectId& id,
                                         AcArray<double>& stations) {
  const bool offset = type == kOffsetTarget || type == kAssemblyOffsetTarget;
  const bool elevation = type == kElevationTarget || type == kAssemblyElevationTarget;
  if (!offset && !elevation) return;
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk || object == nullptr) return;
  // Points are expressed as stations of the plan passed in, not of the object they come from.
  const auto alongPlan = [&](const AcGePoint2d& p) { stations.append(plan.stationOffset(p).x); };
  if (const RvDbAlignment* alignment = offset ? RvDbAlignment::cast(object) : nullptr) {
    const RvRsAlignmentPlan& own = alignment->plan();
    // The start of each entity plus the end of the whole plan: three entities give four stations.
    // An empty plan gives none.
    for (int i = 0; i < own.count(); ++i) alongPlan(own.at(i)->startPoint(0));
    if (own.count() > 0) alongPlan(own.endPoint());
  } else if (const RvDbProfile* profile = elevation ? RvDbProfile::cast(object) : nullptr) {
    for (int i = 0; i < profile->pviCount(); ++i) {
      const RvRsProfilePVI* pvi = profile->pviAt(i);
      // A PVI with a curve adds the two ends of the curve and not its own station, so three PVIs
      // with a curve at the middle one give four stations. These are the profile's own stations,
      // added without going through the plan.
      if (pvi->curveType() != RvRsProfilePVI::kCurveNone) {
        stations.append(pvi->curveStartStation());
        stations.append(pvi->curveEndStation());
      } else {
        stations.append(pvi->station());
      }
    }
  } else if (rvtgIsParamCurve(object, offset)) {
    const AcDbCurve* curve = AcDbCurve::cast(object);
    double start = 0.0, end = 0.0;
    // The finite checks come before the casts below, because converting an infinite or NaN double
    // to an integer is undefined.
    if (curve != nullptr && curve->getStartParam(start) == Acad::eOk && curve->getEndParam(end) == Acad::eOk &&
        std::isfinite(start) && std::isfinite(end)) {
      // The cast drops the fraction: parameters 0 to 4.7 visit 0, 1, 2, 3 and 4, so the end point
      // itself is left out in that case.
      const long long last = static_cast<long long>(end);
      for (long long t = static_cast<long long>(start); t <= last; ++t) {
        AcGePoint3d p;
        if (curve->getPointAtParam(static_cast<double>(t), p) == Acad::eOk) alongPlan(AcGePoint2d(p.x, p.y));
      }
    }
  }
  // No path returns between the open and this line, so one close is enough; a new early return
  // above would need its own.
  object->close();
}

// ---- filing ----

Acad::ErrorStatus RvRsTarget::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  // The version leads because dwgInFields uses it to decide whether a surface list follows the
  // codes. A new field needs a place in both methods and a higher version.
  const Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber);
  if (es != Acad::eOk) return es;
  filer->writeString(mName.GetString());
  filer->writeString(mDescription.GetString());
  filer->writeString(mKey.GetString());
  filer->writeInt32(mType);
  filer->writeInt32(mSelectionType);
  filer->writeHardPointerId(mSubassemblyId);
  // Each list is written as its count followed by its entries, and the reader depends on that
  // order.
  filer->writeUInt32(static_cast<Adesk::UInt32>(mObjectIds.length()));
  for (const AcDbObjectId& id : mObjectIds) filer->writeHardPointerId(id);
  filer->writeUInt32(static_cast<Adesk::UInt32>(mCodes.length()));
  for (const CString& code : mCodes) filer->writeString(code.GetString());
  filer->writeUInt32(static_cast<Adesk::UInt32>(mSurfaces.length()));
  for (const RvTargetSurface& surface : mSurfaces) {
    filer->writeString(surface.name.GetString());
    filer->writeUInt32(static_cast<Adesk::UInt32>(surface.fromSurface));
  }
  // The single writes above are not checked one by one; a failure among them is reported through
  // the filer's status.
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsTarget::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk) return es;
  CString name, description, key;
  Adesk::Int32 type = kNoTarget, selection = kNearest;
  AcDbObjectId subassembly;
  // The subassembly id is read with the class expected of it, while the target ids below are read
  // without one, since they may name alignments, profiles, curves or sample lines.
  in.read(name).read(description).read(key).read(type).read(selection).read(subassembly, RvDbSubassembly::desc());
  Adesk::UInt32 count = 0;
  AcArray<AcDbObjectId> ids;
  rvcrcodes::readCount(in, count);
  // Testing in.ok() on each round ends the loop at the first failed read, so a count larger than
  // the data does not keep it running.
  for (Adesk::UInt32 i = 0; in.ok() && i < count; ++i) {
    AcDbObjectId id;
    if (in.read(id).ok()) ids.append(id);
  }
  AcArray<CString> codes;
  rvcrcodes::readCount(in, count);
  for (Adesk::UInt32 i = 0; in.ok() && i < count; ++i) {
    CString code;
    if (in.read(code).ok()) codes.append(code);
  }
  AcArray<RvTargetSurface> surfaces = mSurfaces;
  // From version 1 on the stored list replaces the entries held. Version 0 has none: a surface
  // target gets an entry for each code with fromSurface 0, which means a stored cross section, and
  // other types keep the entries they have.
  if (version >= 1) {
    surfaces.setLogicalLength(0);
    rvcrcodes::readCount(in, count);
    for (Adesk::UInt32 i = 0; in.ok() && i < count; ++i) {
      RvTargetSurface surface;
      Adesk::UInt32 fromSurface = 0;
      if (in.read(surface.name).read(fromSurface).ok()) {
        // Undoes the cast made when writing, so a negative value comes back too: -1 is filed as
        // 4294967295 and read as -1.
        surface.fromSurface = static_cast<Adesk::Int32>(fromSurface);
        surfaces.append(surface);
      }
    }
  } else if (type == kSurfaceTarget) {
    // Older data named the surfaces of a surface target by its codes.
    for (const CString& code : codes) surfaces.append(RvTargetSurface{code, 0});
  }
  if (!in.ok()) return in.status();
  // Comes after the last refusal, so a failed read leaves the target and its open objects alone.
  // The objects belong to the old ids and must go before those are replaced.
  closeObjects();
  mName = name;
  mDescription = description;
  mKey = key;
  mType = static_cast<TargetType>(type);
  mSelectionType = static_cast<TargetSelectionType>(selection);
  mSubassemblyId = subassembly;
  mObjectIds = ids;
  mCodes = codes;
  mSurfaces = surfaces;
  // The old result was worked out from the old definition, so the getters refuse it until
  // calculate() has run again.
  mCalculated = false;
  return Acad::eOk;
}
