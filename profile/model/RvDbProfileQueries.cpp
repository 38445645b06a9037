// The read-only questions other modules ask a profile: values at stations, lengths and areas, the
// points and stations of its vertical geometry, its pieces, and lookups of its views and records.
#include <cmath>
#include <memory>

#include "RvDbProfile.h"
#include "RvDbObjectStyle.h"
#include "RvDbProfileEntity.h"
#include "RvDbProfileLabelSet.h"
#include "RvRsProfileOverride.h"
#include "RvRsProfilePVI.h"
#include "dbobjptr.h"
#include "gegbl.h"

namespace rvpfquery {

// Tangents shorter than this between two curves are no pieces of their own.
constexpr double kTangentGap = 1e-10;
// Tolerance of the station test of getEntityOnStation.
constexpr double kStationSlack = 1e-10;

// Equality within the global geometry tolerance, not exact, so points that differ only by rounding
// count as one.
bool samePoint(const AcGePoint2d& a, const AcGePoint2d& b) { return a.isEqualTo(b, AcGeContext::gTol); }

// Grade from the previous PVI to this one; 0 without a previous PVI or a station difference.
double gradeFromPrevious(const RvRsProfilePVI& pvi) {
  const RvRsProfilePVI* previous = pvi.prevPVI();
  if (previous == nullptr) return 0.0;
  const double run = pvi.station() - previous->station();
  // A run of exactly 0 would divide by zero, hence the test. From (0, 10) to (100, 12) the grade
  // is 2 / 100 = 0.02, a ratio and not a percentage.
  return run != 0.0 ? (pvi.elevation() - previous->elevation()) / run : 0.0;
}

bool hasCurve(const RvRsProfilePVI& pvi) { return pvi.curveType() != RvRsProfilePVI::kCurveNone; }

// A crest rises into the PVI and falls out of it, for example 0.02 in and -0.01 out. A grade of
// exactly 0 on either side is neither crest nor sag, and the first PVI never qualifies because it
// has no previous one.
bool isCrest(const RvRsProfilePVI& pvi) {
  return hasCurve(pvi) && pvi.prevPVI() != nullptr && gradeFromPrevious(pvi) > 0 && pvi.gradeOut(0) < 0;
}

bool isSag(const RvRsProfilePVI& pvi) {
  return hasCurve(pvi) && pvi.prevPVI() != nullptr && gradeFromPrevious(pvi) < 0 && pvi.gradeOut(0) > 0;
}

// The highest (or lowest) of curve start, curve end and extremum; start wins ties, the extremum only
// when strictly beyond.
AcGePoint2d extremeOfCurve(const RvRsProfilePVI& pvi, bool highest) {
  const auto beyond = [highest](const AcGePoint2d& a, const AcGePoint2d& b) { return highest ? a.y > b.y : a.y < b.y; };
  // With start at 10.0, end at 10.2 and extremum at 10.5, the highest search moves from start to
  // end to extremum. With the extremum at 10.2 it stays on the end point, since a tie does not
  // replace the best so far.
  AcGePoint2d best = pvi.curveStartPoint();
  if (beyond(pvi.curveEndPoint(), best)) best = pvi.curveEndPoint();
  if (beyond(pvi.curveExtremumPoint(), best)) best = pvi.curveExtremumPoint();
  return best;
}

// Drops, walking forward, every station closer than the gap to the one kept before it.
AcGeDoubleArray filterByGap(const AcGeDoubleArray& stations, double gap) {
  if (gap == 0.0) return stations;
  AcGeDoubleArray kept;
  for (int i = 0; i < stations.length(); ++i) {
    if (kept.length() > 0 && std::fabs(stations[i] - kept.last()) < gap) continue;
    kept.append(stations[i]);
  }
  return kept;
}

}  // namespace rvpfquery

// The second parameter is ignored. When no data is found at the station the result is
// RvPf::kNoValue, which callers must test for before calculating with it.
double RvDbProfile::gradeAt(double station, Adesk::Int32) const {
  double elevation = 0.0;
  double grade = 0.0;
  return getProfileDataAtStation(station, elevation, grade) ? grade : RvPf::kNoValue;
}

bool RvDbProfile::getProfileDataAtStation(double station, double& elevation, double& grade, double* radius) const {
  assertReadEnabled();
  return firstPVIDataAt(station, elevation, grade, radius);
}

bool RvDbProfile::isStationValid(double station) const {
  assertReadEnabled();
  if (mPVIs.empty()) return false;
  // Both ends count as valid. Looking only at the front and back PVI relies on mPVIs being kept in
  // station order.
  return mPVIs.front()->station() <= station && station <= mPVIs.back()->station();
}

bool RvDbProfile::isCurveExist() const {
  assertReadEnabled();
  for (const auto& pvi : mPVIs) {
    if (rvpfquery::hasCurve(*pvi)) return true;
  }
  return false;
}

double RvDbProfile::length() const {
  assertReadEnabled();
  double total = 0.0;
  for (const auto& pvi : mPVIs) {
    total += pvi->lengthFull();
    // Each PVI contributes its own curve length plus the tangent leading to the next PVI, so no
    // tangent is counted twice and the last PVI adds only its curve.
    if (pvi->nextPVI() != nullptr) total += pvi->tangentAfter(false).length();
  }
  return total;
}

double RvDbProfile::areaAt(double stationA, double stationB, double reference) const {
  assertReadEnabled();
  // Equal stations yield RvPf::kNoValue rather than 0. Otherwise the order of the two stations
  // does not matter, as they are sorted before each PVI adds its share.
  if (stationA == stationB) return RvPf::kNoValue;
  const double from = std::min(stationA, stationB);
  const double to = std::max(stationA, stationB);
  double area = 0.0;
  for (const auto& pvi : mPVIs) area += pvi->areaAt(from, to, reference);
  return area;
}

// Points are appended, so whatever the caller's array already holds stays in front.
void RvDbProfile::getPVIPoints(AcGePoint2dArray& points) const {
  assertReadEnabled();
  for (const auto& pvi : mPVIs) points.append(pvi->position());
}

void RvDbProfile::getVGPoints(AcGePoint2dArray& points) const {
  assertReadEnabled();
  const auto add = [&points](const AcGePoint2d& p) {
    // Where a curve ends at the point where the next begins, or a PVI's start and end points
    // coincide, the point is added once. The comparison also covers a point already in the
    // caller's array, so pass an empty array for an independent result, as getVGPStation does.
    if (points.length() > 0 && rvpfquery::samePoint(points.last(), p)) return;
    points.append(p);
  };
  for (const auto& pvi : mPVIs) {
    add(pvi->curveStartPoint());
    add(pvi->curveEndPoint());
  }
}

void RvDbProfile::getVGPStation(AcGeDoubleArray& stations, double minimumGap, bool includeHidden) const {
  assertReadEnabled();
  AcGePoint2dArray points;
  getVGPoints(points);
  // Leaving here keeps the first() and last() calls below from running on an empty array.
  if (points.isEmpty()) return;
  AcGeDoubleArray all;
  for (int i = 0; i < points.length(); ++i) {
    const double station = points[i].x;
    bool hidden = false;
    // The station comparison is exact, so a hidden PVI removes only a point at its own station;
    // curve ends lying at other stations remain.
    for (const auto& pvi : mPVIs) hidden = hidden || (!pvi->visibility() && pvi->station() == station);
    if (includeHidden || !hidden) all.append(station);
  }
  AcGeDoubleArray kept = rvpfquery::filterByGap(all, minimumGap);
  const double first = points.first().x;
  const double last = points.last().x;
  // The first and last stations are always reported, even when hidden or filtered out. With 0, 10,
  // 18, 20 and a gap of 5 the filter drops 20, and it is appended again although it is only 2 from
  // 18. The insertion comes first so that kept is not empty when last() is read.
  if (kept.isEmpty() || kept.first() != first) kept.insertAt(0, first);
  if (kept.last() != last) kept.append(last);
  stations.append(kept);
}

// Unlike getVGPStation this does not restore the end stations: a hidden or too close PVI at either
// end is missing from the result.
void RvDbProfile::getPVIStation(AcGeDoubleArray& stations, double minimumGap, bool includeHidden) const {
  assertReadEnabled();
  AcGeDoubleArray all;
  for (const auto& pvi : mPVIs) {
    if (includeHidden || pvi->visibility()) all.append(pvi->station());
  }
  stations.append(rvpfquery::filterByGap(all, minimumGap));
}

void RvDbProfile::getExtremumPoints(AcGePoint2dArray& points) const {
  assertReadEnabled();
  for (const auto& pvi : mPVIs) {
    if (!rvpfquery::hasCurve(*pvi)) continue;
    const bool crest = rvpfquery::isCrest(*pvi);
    const bool sag = !crest && pvi->gradeIn(0) < 0 && pvi->gradeOut(0) > 0;
    if (crest || sag) points.append(pvi->curveExtremumPoint());
  }
}

void RvDbProfile::getExtremumHighPoints(AcGePoint2dArray& points) const {
  assertReadEnabled();
  for (const auto& pvi : mPVIs) {
    // Takes the highest point of the whole curve, which may be one of its ends, whereas
    // getExtremumPoints reports the curve's extremum point itself.
    if (rvpfquery::isCrest(*pvi)) points.append(rvpfquery::extremeOfCurve(*pvi, true));
  }
}

void RvDbProfile::getExtremumLowPoints(AcGePoint2dArray& points) const {
  assertReadEnabled();
  for (const auto& pvi : mPVIs) {
    if (rvpfquery::isSag(*pvi)) points.append(rvpfquery::extremeOfCurve(*pvi, false));
  }
}

void RvDbProfile::getProfileGeEntities(std::vector<GePiece>& pieces, AcArray<Adesk::Int32>& kinds, double fromStation,
                                       double toStation) const {
  assertReadEnabled();
  pieces.clear();
  kinds.removeAll();
  // Both arrays grow together, so kinds[i] describes pieces[i]: 0 is a tangent line, 1 a circular
  // curve, 2 a parabolic one. An asymmetric curve gives two pieces of kind 2.
  const auto add = [&pieces, &kinds](GePiece piece, Adesk::Int32 kind) {
    pieces.push_back(std::move(piece));
    kinds.append(kind);
  };
  for (const auto& owned : mPVIs) {
    const RvRsProfilePVI& pvi = *owned;
    // PVIs are taken in station order, so once a curve starts beyond the range nothing later can
    // reach into it. Pieces touching the range are returned whole, not cut to it.
    if (pvi.curveStartPoint().x > toStation) break;
    if (fromStation <= pvi.curveEndPoint().x) {
      switch (pvi.curveType()) {
        case RvRsProfilePVI::kCurveCircular: add(pvi.curveCircular(), 1); break;
        case RvRsProfilePVI::kCurveParabolic: add(pvi.curveParabolic(), 2); break;
        case RvRsProfilePVI::kCurveAsymmetric:
          add(pvi.curveAsymmetric1(), 2);
          add(pvi.curveAsymmetric2(), 2);
          break;
        default: break;
      }
    }
    const RvRsProfilePVI* next = pvi.nextPVI();
    if (next == nullptr) continue;
    const AcGePoint2d from = pvi.curveEndPoint();
    const AcGePoint2d to = next->curveStartPoint();
    if (toStation < from.x || fromStation > pvi.tangentAfter(false).endPoint().x) continue;
    // Curves that meet leave no tangent between them, and a line of practically no length is not
    // added.
    if (from.distanceTo(to) <= rvpfquery::kTangentGap) continue;
    add(AcGeLineSeg2d(from, to), 0);
  }
}

RvDbProfileEntity* RvDbProfile::getEntityOnStation(double station) const {
  AcArray<RvDbProfileEntity*> entities;
  // The entities filled in here belong to this method, which deletes each of them before
  // returning. The result is therefore a clone, and the caller must delete it.
  getProfileDbEntities(entities, AcDbObjectId::kNull);
  RvDbProfileEntity* found = nullptr;
  for (RvDbProfileEntity* entity : entities) {
    const bool spans = entity->minStation() - rvpfquery::kStationSlack < station &&
                       station < entity->maxStation() + rvpfquery::kStationSlack;
    // At a joint both neighbours span the station because of the slack, and the first one wins:
    // with pieces 0 to 100 and 100 to 200, station 100 returns the first.
    if (found == nullptr && spans) found = static_cast<RvDbProfileEntity*>(entity->clone());
  }
  for (RvDbProfileEntity* entity : entities) delete entity;
  return found;
}

namespace rvpfquery {
// The override record at the index; null outside the list.
const RvRsProfileOverride* recordAt(const RvDbProfile& profile, int viewIndex) {
  if (viewIndex < 0 || viewIndex >= profile.viewCount()) return nullptr;
  return profile.overrideAt(viewIndex);
}
}  // namespace rvpfquery

AcDbObjectId RvDbProfile::overrideStyleId(int viewIndex) const {
  assertReadEnabled();
  const RvRsProfileOverride* record = rvpfquery::recordAt(*this, viewIndex);
  // A record alone is not enough; its override flag must also be set. Otherwise, as for an index
  // outside the list, the profile's own style applies.
  if (record != nullptr && record->overrideStyle()) return record->styleId();
  return styleId();
}

// The style is returned open for read, so the caller must close it. Null means it could not be
// opened.
RvDbObjectStyle* RvDbProfile::overrideStyle(int viewIndex) const {
  RvDbObjectStyle* opened = nullptr;
  if (acdbOpenObject(opened, overrideStyleId(viewIndex), AcDb::kForRead) != Acad::eOk) return nullptr;
  return opened;
}

// Returns a reference into the override record or the profile itself, so it must not be used after
// its owner is gone or replaced.
const RvDbProfileLabelSet& RvDbProfile::overrideLabelSet(int viewIndex) const {
  assertReadEnabled();
  const RvRsProfileOverride* record = rvpfquery::recordAt(*this, viewIndex);
  if (record != nullptr && record->overrideLabelSet()) return record->labelSet();
  return *mLabelSet;
}

void RvDbProfile::viewGetObjectIdArray(AcDbObjectIdArray& ids) const {
  assertReadEnabled();
  // The caller may hand in the profile's own array; there is then nothing to copy. Otherwise the
  // previous contents of ids are replaced, not extended.
  if (&ids == &mF.viewIds) return;
  ids = mF.viewIds;
}

// The PVI found stays owned by the profile and must not be deleted by the caller. If numbers
// repeat, the first in list order is returned.
RvRsProfilePVI* RvDbProfile::pviFindByNumber(Adesk::Int32 number) const {
  assertReadEnabled();
  for (const auto& pvi : mPVIs) {
    if (static_cast<Adesk::Int32>(pvi->number()) == number) return pvi.get();
  }
  return nullptr;
}

bool RvDbProfile::isDrawingOnlyObject() const { return false; }

namespace rvpfquery {
void removeAtIndex(AcDbObjectIdArray& ids, int index) {
  // An index outside the list is ignored, so the removals by index need no check of their own.
  if (index >= 0 && index < ids.length()) ids.removeAt(index);
}
void removeFirst(AcDbObjectIdArray& ids, const AcDbObjectId& id) {
  int index = -1;
  // Only the first occurrence goes. The append methods do not look for duplicates, so an id added
  // twice needs two removals.
  if (ids.find(id, index)) ids.removeAt(index);
}
}  // namespace rvpfquery

int RvDbProfile::profileSuperimposedCount() const {
  assertReadEnabled();
  return mF.superimposedIds.length();
}
void RvDbProfile::profileSuperimposedAppend(const AcDbObjectId& id) {
  assertWriteEnabled();
  mF.superimposedIds.append(id);
}
AcDbObjectId RvDbProfile::profileSuperimposedAt(int index) const {
  assertReadEnabled();
  // The index must lie from 0 to profileSuperimposedCount() - 1; unlike removal, reading does not
  // filter it.
  return mF.superimposedIds[index];
}
void RvDbProfile::profileSuperimposedRemove(int index) {
  assertWriteEnabled();
  rvpfquery::removeAtIndex(mF.superimposedIds, index);
}
void RvDbProfile::profileSuperimposedRemove(const AcDbObjectId& id) {
  assertWriteEnabled();
  rvpfquery::removeFirst(mF.superimposedIds, id);
}
void RvDbProfile::profileSuperimposedRemoveAll() {
  assertWriteEnabled();
  mF.superimposedIds.removeAll();
}
int RvDbProfile::profileOffsetCount() const {
  assertReadEnabled();
  return mF.offsetProfileIds.length();
}
void RvDbProfile::profileOffsetAppend(const AcDbObjectId& id) {
  assertWriteEnabled();
  mF.offsetProfileIds.append(id);
}
AcDbObjectId RvDbProfile::profileOffsetAt(int index) const {
  assertReadEnabled();
  return mF.offsetProfileIds[index];
}
void RvDbProfile::profileOffsetRemove(int index) {
  assertWriteEnabled();
  rvpfquery::removeAtIndex(mF.offsetProfileIds, index);
}
void RvDbProfile::profileOffsetRemove(const AcDbObjectId& id) {
  assertWriteEnabled();
  rvpfquery::removeFirst(mF.offsetProfileIds, id);
}
void RvDbProfile::profileOffsetRemoveAll() {
  assertWriteEnabled();
  mF.offsetProfileIds.removeAll();
}

RvPf::ProfileOffsetPart RvDbProfile::offsetPartGetAt(int index) const {
  assertReadEnabled();
  return mF.offsetParts[index];
}
void RvDbProfile::offsetPartSetAt(int index, const RvPf::ProfileOffsetPart& part) {
  assertWriteEnabled();
  mF.offsetParts[index] = part;
}
void RvDbProfile::offsetPartRemoveAt(int index) {
  assertWriteEnabled();
  // Later parts move down by one, so when removing several by index, work from the highest to the
  // lowest.
  if (index >= 0 && index < mF.offsetParts.length()) mF.offsetParts.removeAt(index);
}
