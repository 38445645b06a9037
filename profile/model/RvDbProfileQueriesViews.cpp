// The profile's questions that involve its views and its alignment: its direction in a view, the
// segment nearest to a drawing point, the regeneration of its views and the plan coordinates of its
// PVIs.
#include <memory>
#include <vector>

#include "RvDbAlignment.h"
#include "RvDbProfile.h"
#include "RvDbProfileEntity.h"
#include "RvDbProfileView.h"
#include "RvRsProfilePVI.h"
#include "acedads.h"
#include "dbmain.h"
#include "gegbl.h"

namespace rvpfviews {

// Below this developed length a profile has no direction of its own.
constexpr double kShortestDirected = 0.002;
// The station step of the direction.
constexpr double kDirectionStep = 0.001;
// The distance a nearest segment must beat.
constexpr double kFarAway = 1e20;

bool isNoPoint(const AcGePoint2d& point) {
  return point.isEqualTo(AcGePoint2d(RvPf::kNoValue, RvPf::kNoValue), AcGeContext::gTol);
}

// The profile's alignment opened for read, closed when this goes; null when it does not open.
class AlignmentReader {
public:
  explicit AlignmentReader(const AcDbObjectId& id) {
    if (acdbOpenObject(mAlignment, id, AcDb::kForRead) != Acad::eOk) mAlignment = nullptr;
  }
  ~AlignmentReader() {
    if (mAlignment != nullptr) mAlignment->close();
  }
  AlignmentReader(const AlignmentReader&) = delete;
  AlignmentReader& operator=(const AlignmentReader&) = delete;
  const RvDbAlignment* get() const { return mAlignment; }

private:
  RvDbAlignment* mAlignment = nullptr;
};

}  // namespace rvpfviews

AcGeVector2d RvDbProfile::directionAt(double station, const RvDbProfileView* view) const {
  assertReadEnabled();
  if (view == nullptr || length() < rvpfviews::kShortestDirected || !isStationValid(station)) {
    return AcGeVector2d::kXAxis;
  }
  const double step = rvpfviews::kDirectionStep;
  double first = station - step;
  double second = station + step;
  if (startStation() > station - step) {
    first = station;
  } else if (endStation() < station + step) {
    second = station;
  }
  const AcGePoint3d a = view->transToAcad(first, elevationAt(first), false);
  const AcGePoint3d b = view->transToAcad(second, elevationAt(second), false);
  return AcGeVector2d(b.x - a.x, b.y - a.y);
}

RvDbProfileEntity* RvDbProfile::getClosestEntityTo(const AcGePoint3d& point) const {
  assertReadEnabled();
  if (viewCount() == 0) return nullptr;
  AcArray<RvDbProfileEntity*> raw;
  getProfileDbEntities(raw, AcDbObjectId::kNull);
  std::vector<std::unique_ptr<RvDbProfileEntity>> entities;
  for (RvDbProfileEntity* entity : raw) entities.emplace_back(entity);
  const RvDbProfileEntity* nearest = nullptr;
  AcDbObjectId nearestView;
  double best = rvpfviews::kFarAway;
  for (int i = 0; i < viewCount(); ++i) {
    const AcDbObjectId viewId = viewIdAt(i);
    for (const auto& entity : entities) {
      entity->setOwnerView(viewId);
      AcGePoint3d closest;
      if (entity->getClosestPointTo(point, closest, false) != Acad::eOk) continue;
      const double distance = point.distanceTo(closest);
      if (distance >= best) continue;
      best = distance;
      nearest = entity.get();
      nearestView = viewId;
    }
  }
  if (nearest == nullptr) return nullptr;
  // The copy names the view where the segment was nearest, not the last view searched.
  auto* copy = static_cast<RvDbProfileEntity*>(nearest->clone());
  copy->setOwnerView(nearestView);
  return copy;
}

void RvDbProfile::viewUpdateAll() const {
  assertReadEnabled();
  for (int i = 0; i < viewCount(); ++i) {
    ads_name name{};
    if (acdbGetAdsName(name, viewIdAt(i)) != Acad::eOk) continue;
    acdbEntUpd(name);
  }
}

bool RvDbProfile::updateCoordinatePlan() {
  assertWriteEnabled();
  const rvpfviews::AlignmentReader alignment(mF.alignmentId);
  if (alignment.get() == nullptr) return false;
  std::vector<AcGePoint2d> plan;
  for (const auto& pvi : mPVIs) {
    const AcGePoint2d point = alignment.get()->pointLocation(pvi->station(), 0.0);
    if (rvpfviews::isNoPoint(point)) return false;
    plan.push_back(point);
  }
  for (size_t i = 0; i < mPVIs.size(); ++i) mPVIs[i]->mFields.coordinatePlan = plan[i];
  return true;
}

bool RvDbProfile::updateStationByCoordinate() {
  assertWriteEnabled();
  std::vector<double> stations;
  {
    const rvpfviews::AlignmentReader alignment(mF.alignmentId);
    if (alignment.get() == nullptr) return false;
    for (const auto& pvi : mPVIs) {
      const double station = alignment.get()->stationOffset(pvi->coordinatePlan()).x;
      if (station == RvPf::kNoValue) return false;
      stations.push_back(station);
    }
  }
  // The new stations are tried on a copy first, so that a failing recalculation changes nothing.
  const std::unique_ptr<RvDbProfile> trial(static_cast<RvDbProfile*>(clone()));
  for (size_t i = 0; i < stations.size(); ++i) trial->mPVIs[i]->mFields.station = stations[i];
  if (!trial->calculate()) return false;
  for (size_t i = 0; i < stations.size(); ++i) mPVIs[i]->mFields.station = stations[i];
  pviChainChanged();
  return calculate();
}

void RvDbProfile::updateParamAtStation() {
  assertWriteEnabled();
  const rvpfviews::AlignmentReader alignment(mF.alignmentId);
}

void RvDbProfile::updateStationAtParam() {
  assertWriteEnabled();
  const rvpfviews::AlignmentReader alignment(mF.alignmentId);
}
