// Calculation of the three profile kinds, sampling, and the segment entities of a profile.
#include <algorithm>
#include <cmath>
#include <memory>

#include "RvDbAlignment.h"
#include "RvDbProfile.h"
#include "RvDbProfileEntityCurveCircular.h"
#include "RvDbProfileEntityCurveParabolic.h"
#include "RvDbProfileEntityTangent.h"
#include "RvRsProfilePVI.h"
#include "dbobjptr.h"
#include "plan/RvRsAlignmentPlan.h"
#include "plan/RvRsPlanEntity.h"
#include "rvbsServices.h"

namespace {
// Grades closer than this meet without a grade break.
constexpr double kRvpfGradeBreak = 1e-9;
// Tangent ends closer than this make no tangent entity.
constexpr double kRvpfTangentGap = 1e-10;

bool rvpfGiven(double value) { return value != RvPf::kNoValue; }

// The station interval list of the sampling by curves: an interval that touches a stored one widens it.
void rvpfAddInterval(std::vector<std::pair<double, double>>& intervals, double a, double b) {
  for (auto& [c, d] : intervals) {
    if ((c <= a && a <= d) || (a <= c && c <= b)) {
      c = std::min(a, c);
      d = std::max(b, d);
      return;
    }
  }
  intervals.emplace_back(a, b);
}

// first, first + step, ... up to last, and last itself when the steps stop short of it.
void rvpfAddSteps(std::vector<double>& stations, double first, double last, double step) {
  if (first > last) return;
  double added = first;
  for (int i = 0;; ++i) {
    const double s = first + i * step;
    if (s > last) break;
    stations.push_back(s);
    added = s;
  }
  if (last > added) stations.push_back(last);
}

void rvpfAddPlanIntervals(const RvRsAlignmentPlan& plan, std::vector<std::pair<double, double>>& intervals,
                          const RvRsAlignmentPlan* convertTo) {
  for (int i = 0; i < plan.count(); ++i) {
    const RvRsPlanEntity* element = plan.at(i);
    if (element == nullptr) continue;
    const int type = static_cast<int>(element->type());
    if (type != 1 && type != 2) continue;
    double a = element->startStation(0);
    double b = element->endStation(0);
    if (convertTo != nullptr) {
      a = rvdbConvertLength(a, &plan, convertTo, true);
      b = rvdbConvertLength(b, &plan, convertTo, true);
      if (!rvpfGiven(a) || !rvpfGiven(b)) continue;
    }
    rvpfAddInterval(intervals, a, b);
  }
}

// The station where the lines through p0 with grade g0 and through p1 with grade g1 cross; for parallel
// lines the middle station.
AcGePoint2d rvpfTangentCross(const AcGePoint2d& p0, double g0, const AcGePoint2d& p1, double g1) {
  if (std::fabs(g0 - g1) < 1e-12) {
    const double x = 0.5 * (p0.x + p1.x);
    return AcGePoint2d(x, p0.y + g0 * (x - p0.x));
  }
  const double x = (p1.y - p0.y + g0 * p0.x - g1 * p1.x) / (g0 - g1);
  return AcGePoint2d(x, p0.y + g0 * (x - p0.x));
}

// The source's point at a station.
AcGePoint2d rvpfPointAt(const RvDbProfile& source, double station) {
  return AcGePoint2d(station, source.elevationAt(station));
}
}  // namespace

bool RvDbProfile::calculate() {
  assertWriteEnabled();
  switch (mF.profileType) {
    case RvPf::kProfileSuperimposed: return calculateSuperimposed(nullptr);
    case RvPf::kProfileOffset: return calculateOffset(nullptr);
    case RvPf::kProfileSimple: {
      if (!calculateSimple()) return false;
      mIsRecalculated = true;
      return true;
    }
    default: return true;
  }
}

bool RvDbProfile::calculateSimple() {
  assertWriteEnabled();
  if (mF.profileType != RvPf::kProfileSimple) return false;
  for (const auto& pvi : mPVIs) pvi->resetCurve();
  for (const auto& pvi : mPVIs)
    if (!pvi->isValid(0)) return false;
  return true;
}

bool RvDbProfile::getProfileSamplePoints(RvPf::ProfileSamplePointType sampleType, double step, AcGePoint2dArray& points,
                                         double startStation, double endStation, RvDbAlignment* otherAlignment) const {
  assertReadEnabled();
  // A step that is not positive would never end.
  if (!(step > 0.0) || !std::isfinite(step)) return false;
  std::vector<double> stations;
  if (sampleType == RvPf::kSampleByStep) {
    const double first = rvpfGiven(startStation) ? startStation : this->startStation();
    const double last = rvpfGiven(endStation) ? endStation : this->endStation();
    rvpfAddSteps(stations, first, last, step);
  } else if (sampleType == RvPf::kSampleByCurves) {
    std::vector<std::pair<double, double>> intervals;
    for (const auto& pvi : mPVIs) {
      if (pvi->curveType() != RvRsProfilePVI::kCurveNone)
        rvpfAddInterval(intervals, pvi->curveStartPoint().x, pvi->curveEndPoint().x);
      else stations.push_back(pvi->station());
    }
    AcDbObjectPointer<RvDbAlignment> own(mF.alignmentId, AcDb::kForRead);
    if (own.openStatus() != Acad::eOk) return false;
    rvpfAddPlanIntervals(own->plan(), intervals, nullptr);
    if (otherAlignment != nullptr) rvpfAddPlanIntervals(otherAlignment->plan(), intervals, &own->plan());
    for (const auto& [a, b] : intervals) rvpfAddSteps(stations, a, b, step);
  }
  if (rvpfGiven(startStation)) stations.push_back(startStation);
  if (rvpfGiven(endStation)) stations.push_back(endStation);
  std::sort(stations.begin(), stations.end());
  std::vector<double> unique;
  for (const double s : stations)
    if (unique.empty() || !isEqual(unique.back(), s, AcGeContext::gTol)) unique.push_back(s);

  points.removeAll();
  for (const double s : unique) {
    if (rvpfGiven(startStation) && s < startStation) continue;
    if (rvpfGiven(endStation) && s > endStation) continue;
    const double e = elevationAt(s);
    if (!rvpfGiven(s) || !rvpfGiven(e)) continue;
    points.append(AcGePoint2d(s, e));
  }
  return !points.isEmpty();
}

bool RvDbProfile::calculateSuperimposed(RvDbProfile* source) {
  assertWriteEnabled();
  if (mF.profileType != RvPf::kProfileSuperimposed) return false;
  AcDbObjectPointer<RvDbProfile> opened;
  if (source == nullptr) {
    if (opened.open(mF.profileSourceId, AcDb::kForRead) != Acad::eOk) return false;
    source = opened.object();
  }
  AcDbObjectPointer<RvDbAlignment> own(mF.alignmentId, AcDb::kForRead);
  AcDbObjectPointer<RvDbAlignment> other(source->alignmentId(), AcDb::kForRead);
  if (own.openStatus() != Acad::eOk || other.openStatus() != Acad::eOk) return false;
  const double step =
      mF.superimposedSampleType == RvPf::kSampleByCurves ? mF.superimposedCurveStep : mF.superimposedStationStep;
  AcGePoint2dArray points;
  // Without samples the old PVIs stay and the rebuild is reported as failed.
  if (!source->getProfileSamplePoints(mF.superimposedSampleType, step, points, mF.superimposedStartStation,
                                      mF.superimposedEndStation, own.object()))
    return false;
  pviRemoveAll();
  for (int i = 0; i < points.length(); ++i) {
    const double s = rvdbConvertLength(points[i].x, &other->plan(), &own->plan(), true);
    if (!rvpfGiven(s) || !rvpfGiven(points[i].y)) continue;
    pviAppend(s, points[i].y);
  }
  return true;
}

bool RvDbProfile::calculateOffset(RvDbProfile* source) {
  assertWriteEnabled();
  if (mF.profileType != RvPf::kProfileOffset) return false;
  AcDbObjectPointer<RvDbProfile> opened;
  if (source == nullptr) {
    if (opened.open(mF.profileSourceId, AcDb::kForRead) != Acad::eOk) return false;
    source = opened.object();
  }
  return offsetRebuild(*source);
}

// Builds the PVIs aside from the source's segments within the range; the old PVIs stay when nothing
// results.
bool RvDbProfile::offsetRebuild(RvDbProfile& source) {
  AcArray<RvDbProfileEntity*> raw;
  source.getProfileDbEntities(raw, AcDbObjectId::kNull);
  std::vector<std::unique_ptr<RvDbProfileEntity>> segments;
  for (int i = 0; i < raw.length(); ++i) segments.emplace_back(raw[i]);
  const double r0 = mF.offsetStartStation;
  const double r1 = mF.offsetEndStation;
  const bool hasStart = rvpfGiven(r0);
  const bool hasEnd = rvpfGiven(r1);
  std::vector<std::unique_ptr<RvDbProfileEntity>> kept;
  for (auto& segment : segments) {
    const double a = segment->startStation();
    const double b = segment->endStation();
    if ((hasEnd && a > r1) || (hasStart && b < r0)) continue;
    const double from = hasStart ? std::max(a, r0) : a;
    const double to = hasEnd ? std::min(b, r1) : b;
    if (to - from <= kRvpfTangentGap) continue;
    if (from > a || to < b) trimSegment(*segment, source, from, to);
    kept.push_back(std::move(segment));
  }
  if (kept.empty()) return false;

  std::vector<std::unique_ptr<RvRsProfilePVI>> previous = std::move(mPVIs);
  const Adesk::UInt32 previousNext = mNextPVINumber;
  pviRemoveAll();
  const double o = mF.offset;
  const auto append = [this, o](const AcGePoint2d& p) { return pviAppend(p.x, p.y + o); };
  struct Pending {
    RvRsProfilePVI* pvi = nullptr;
    int type = 0;
    double length = 0.0;
  } pending;
  const auto applyPending = [&pending]() {
    if (pending.pvi != nullptr) pending.pvi->setCurve(pending.type, 0, pending.length, 0.0, 0.0);
    pending = Pending{};
  };
  const auto curveType = [](const RvDbProfileEntity& segment) {
    return segment.profileEntityType() == RvDbProfileEntity::kCurveCircular ? RvRsProfilePVI::kCurveCircular
                                                                            : RvRsProfilePVI::kCurveParabolic;
  };
  for (size_t k = 0; k < kept.size(); ++k) {
    const RvDbProfileEntity& segment = *kept[k];
    const bool last = k + 1 == kept.size();
    const bool tangent = segment.profileEntityType() == RvDbProfileEntity::kTangent;
    if (k == 0) {
      append(segment.startStationElevation());
    } else if (std::fabs(kept[k - 1]->endGrade() - segment.startGrade()) > kRvpfGradeBreak) {
      append(segment.startStationElevation());
      applyPending();
    }
    if (!tangent) {
      RvRsProfilePVI* pvi = append(rvpfTangentCross(segment.startStationElevation(), segment.startGrade(),
                                                    segment.endStationElevation(), segment.endGrade()));
      applyPending();
      pending = Pending{pvi, curveType(segment), std::fabs(segment.startStation() - segment.endStation())};
    }
    if (last) {
      append(segment.endStationElevation());
      applyPending();
    }
  }
  if (mPVIs.empty()) {
    mPVIs = std::move(previous);
    mNextPVINumber = previousNext;
    return false;
  }
  return true;
}

// Cuts the segment to the stations from .. to: a tangent moves its ends, a curve is refitted through three
// of its own points on the kept piece.
void RvDbProfile::trimSegment(RvDbProfileEntity& segment, const RvDbProfile& source, double from, double to) {
  const AcGePoint2d start = rvpfPointAt(source, from);
  const AcGePoint2d middle = rvpfPointAt(source, 0.5 * (from + to));
  const AcGePoint2d end = rvpfPointAt(source, to);
  switch (segment.profileEntityType()) {
    case RvDbProfileEntity::kTangent:
      segment.setStartStationElevation(start);
      segment.setEndStationElevation(end);
      break;
    case RvDbProfileEntity::kCurveCircular:
      static_cast<RvDbProfileEntityCurveCircular&>(segment).set(start, middle, end);
      break;
    case RvDbProfileEntity::kCurveParabolic:
      static_cast<RvDbProfileEntityCurveParabolic&>(segment).set(RvGeParabola(start, middle, end));
      break;
    default: break;
  }
}

void RvDbProfile::getProfileDbEntities(AcArray<RvDbProfileEntity*>& entities, const AcDbObjectId& viewId) const {
  getProfileDbEntities(entities, viewId, startStation(), endStation());
}

void RvDbProfile::getProfileDbEntities(AcArray<RvDbProfileEntity*>& entities, const AcDbObjectId& viewId,
                                       double fromStation, double toStation) const {
  assertReadEnabled();
  entities.removeAll();
  const AcDbObjectId profileId = objectId();
  const auto tag = [&entities, &viewId, &profileId](RvDbProfileEntity* entity, int pviIndex) {
    entity->setOwnerView(viewId);
    entity->setIndexPVI(pviIndex);
    entity->setIndexSegment(entities.length());
    entity->setIdProfile(profileId);
    entities.append(entity);
  };
  for (size_t i = 0; i < mPVIs.size(); ++i) {
    const RvRsProfilePVI& pvi = *mPVIs[i];
    const int index = static_cast<int>(i);
    if (pvi.curveStartPoint().x > toStation) break;
    if (fromStation <= pvi.curveEndPoint().x) {
      switch (pvi.curveType()) {
        case RvRsProfilePVI::kCurveCircular: tag(new RvDbProfileEntityCurveCircular(pvi.curveCircular()), index); break;
        case RvRsProfilePVI::kCurveParabolic:
          tag(new RvDbProfileEntityCurveParabolic(pvi.curveParabolic()), index);
          break;
        case RvRsProfilePVI::kCurveAsymmetric:
          // Both halves as parabolic curves, one after the other.
          tag(new RvDbProfileEntityCurveParabolic(pvi.curveAsymmetric1()), index);
          tag(new RvDbProfileEntityCurveParabolic(pvi.curveAsymmetric2()), index);
          break;
        default: break;
      }
    }
    const RvRsProfilePVI* next = pvi.nextPVI();
    if (next == nullptr) continue;
    const AcGePoint2d from = pvi.curveEndPoint();
    const AcGePoint2d to = next->curveStartPoint();
    if (toStation < from.x || fromStation > to.x) continue;
    if (from.distanceTo(to) <= kRvpfTangentGap) continue;
    tag(new RvDbProfileEntityTangent(from, to), index);
  }
}
