// The widening of the lanes along the two ramps of a curve's runoff: the inner lanes (and, when asked,
// the outer ones) grow by the table's additional width, taken from their shoulder as long as the shoulder
// keeps the table's minimum width.
#include <algorithm>
#include <cmath>

#include "RvAgSuperElevationSupport.h"
#include "RvAgTableSuperElevation.h"
#include "RvRsSuperElevationCurve.h"
#include "plan/RvRsPlanEntityCurve.h"

namespace {

using WidenStation = RvRsSuperElevationCriticalStation;

// The widths a ramp works with; "inner" and "outer" are the curve's sides.
struct WideningSides {
  double additional = 0.0;  // W
  double minShoulder = 0.0;
  double innerShoulder = 0.0;
  double outerShoulder = 0.0;
  double innerLanes = 0.0;
  double outerLanes = 0.0;
  bool innerLeft = false;
  bool widenOutside = false;
};

// Sets the widened widths of one station at widening w.
void widenStation(WidenStation& station, const WideningSides& sides, double w) {
  const double innerShoulder = std::max(sides.innerShoulder - w, sides.minShoulder);
  const double outerShoulder = std::max(sides.outerShoulder - w, sides.minShoulder);
  if (sides.innerLeft) {
    station.setWidthLaneOutsideLeft(sides.innerLanes + w);
    station.setWidthShoulderOutsideLeft(innerShoulder);
  } else {
    station.setWidthLaneOutsideRight(sides.innerLanes + w);
    station.setWidthShoulderOutsideRight(innerShoulder);
  }
  if (!sides.widenOutside) return;
  if (sides.innerLeft) {
    station.setWidthLaneOutsideRight(sides.outerLanes + w);
    station.setWidthShoulderOutsideRight(outerShoulder);
  } else {
    station.setWidthLaneOutsideLeft(sides.outerLanes + w);
    station.setWidthShoulderOutsideLeft(outerShoulder);
  }
}

// Whether a shoulder gives out part of the way: it is wider than the minimum but not by W.
bool shoulderRunsOut(double shoulder, const WideningSides& sides) {
  return sides.minShoulder > shoulder - sides.additional && shoulder - sides.minShoulder > 0.0;
}

}  // namespace

namespace rvagwiden {

// The ramp before the curve: r1 the first station of full superelevation, r0 the last start of the outer
// shoulder's rotation before it, else the first station. False without full superelevation.
bool rampBefore(const RvRsSuperElevationCurve& curve, int& r0, int& r1) {
  int shoulderStart = -1;
  for (int i = 0; i < curve.count(); ++i) {
    const auto type = curve.at(i).stationType();
    if (type == WidenStation::kOuterShoulderStart) shoulderStart = i;
    if (type != WidenStation::kFullStart) continue;
    r1 = i;
    r0 = shoulderStart >= 0 ? shoulderStart : 0;
    return true;
  }
  return false;
}

// The ramp after the curve: r1 the first end of the outer shoulder's rotation, else the last station;
// r0 the last end of full superelevation before it, else r1. False for an empty list.
bool rampAfter(const RvRsSuperElevationCurve& curve, int& r0, int& r1) {
  if (curve.count() == 0) return false;
  r1 = curve.findCriticalStationByType(WidenStation::kOuterShoulderEnd);
  if (r1 < 0) r1 = curve.count() - 1;
  r0 = r1;
  for (int i = 0; i < r1; ++i) {
    if (curve.at(i).stationType() == WidenStation::kFullEnd) r0 = i;
  }
  return true;
}

}  // namespace rvagwiden

namespace {

WideningSides wideningSides(const RvRsSuperElevationCurve& curve, const RvRsPlanEntityCurve* element,
                            const RvAgTableSuperElevation* table) {
  WideningSides sides;
  sides.additional = RvAgTableSuperElevation::kNoValue;
  table->getSuperElevationWidth(std::fabs(element->radius()), sides.additional, 1);
  sides.minShoulder = table->minShoulderWidth();
  sides.innerLeft = element->isClockWise() == 0;
  const double leftLanes = curve.laneLeftCount() * curve.laneLeftNormalWidth();
  const double rightLanes = curve.laneRightCount() * curve.laneRightNormalWidth();
  sides.innerShoulder = sides.innerLeft ? curve.shoulderLeftNormalWidth() : curve.shoulderRightNormalWidth();
  sides.outerShoulder = sides.innerLeft ? curve.shoulderRightNormalWidth() : curve.shoulderLeftNormalWidth();
  sides.innerLanes = sides.innerLeft ? leftLanes : rightLanes;
  sides.outerLanes = sides.innerLeft ? rightLanes : leftLanes;
  sides.widenOutside = curve.useWidthChangingForOutsideLine() != 0;
  return sides;
}

bool wideningApplies(const WideningSides& sides) {
  return sides.additional != 0.0 && sides.additional != RvAgTableSuperElevation::kNoValue &&
         std::isfinite(sides.additional);
}

bool outerControlApplies(const RvRsSuperElevationCurve& curve, const WideningSides& sides) {
  return sides.widenOutside && curve.shoulderLeftNormalWidth() != curve.shoulderRightNormalWidth() &&
         shoulderRunsOut(sides.outerShoulder, sides);
}

// The texts of the control stations' events: short text and details.
struct WideningEventText {
  const char16_t* brief;
  const char16_t* details;
};
constexpr WideningEventText kInnerStartText = {
    u"Добавлено изменение общей ширины внутренней полосы с обочиной в отгоне виража начала",
    u"Отгон виража в начале кривой. Ширины обочины, согласно таблице виража, недостаточно для уширения внутренней "
    u"полосы за счет нее, поэтому добавлен управляющий пикет для уширения внутренней полосы при постоянной ширине "
    u"обочины."};
constexpr WideningEventText kOuterStartText = {
    u"Расчитан учет изменения общей ширины внешней полосы с обочиной в отгоне виража начала",
    u"Отгон виража в начале кривой. Ширины обочины, согласно таблице виража, недостаточно для уширения внешней "
    u"полосы за счет нее, поэтому добавлен управляющий пикет для уширения внешней полосы при постоянной ширине "
    u"обочины."};
constexpr WideningEventText kInnerEndText = {
    u"Расчитан учет изменения общей ширины внутренней полосы с обочиной в отгоне виража конца",
    u"Отгон виража в конце кривой. Ширины обочины, согласно таблице виража, недостаточно для уширения внутренней "
    u"полосы за счет нее, поэтому добавлен управляющий пикет для уширения внутренней полосы при постоянной ширине "
    u"обочины."};
constexpr WideningEventText kOuterEndText = {
    u"Расчитан учет изменения общей ширины внешней полосы с обочиной в отгоне виража конца",
    u"Отгон виража в конце кривой. Ширины обочины, согласно таблице виража, недостаточно для уширения внешней "
    u"полосы за счет нее, поэтому добавлен управляющий пикет для уширения внешней полосы при постоянной ширине "
    u"обочины."};

}  // namespace

namespace rvagwiden {

// Adds the control station of the code at x, interpolated from its neighbours, and raises its event. A
// station already standing exactly at x is kept as it is: it marks the same point, and overwriting it
// would lose a station of the runoff.
void addControlStation(RvRsSuperElevationCurve& curve, WidenStation::StationType type, double x,
                       const WideningEventText& text, const AcGePoint2d& at) {
  if (!std::isfinite(x) || curve.findCriticalStationByStation(x) >= 0) return;
  WidenStation record(&curve, nullptr);
  record.setStationType(type);
  if (curve.createInterpolatedCriticalStation(x, record) == 0) return;
  curve.append(record);
  rvagse::raiseEvent(RvSt::kEventMessage, text.brief, text.details, &at);
}

}  // namespace rvagwiden

void RvRsSuperElevationCurve::calcTwoSideOneLaneRoadStartWidth(RvRsPlanEntityCurve* element, int,
                                                               const RvAgTableSuperElevation* table) {
  const WideningSides sides = wideningSides(*this, element, table);
  if (!wideningApplies(sides)) return;
  int r0 = 0;
  int r1 = 0;
  if (!rvagwiden::rampBefore(*this, r0, r1)) return;
  auto rampLength = [&] {
    const double length = at(r1).station() - at(r0).station();
    return r0 == r1 || length == 0.0 ? 1.0 : length;
  };
  const double w = sides.additional;
  const AcGePoint2d startPoint = element->startPoint(0);
  if (shoulderRunsOut(sides.innerShoulder, sides)) {
    const double x = at(r0).station() + (sides.innerShoulder - sides.minShoulder) * rampLength() / w;
    rvagwiden::addControlStation(*this, WidenStation::kWideningInnerStart, x, kInnerStartText, startPoint);
  }
  if (outerControlApplies(*this, sides)) {
    const double x = at(r0).station() + (sides.outerShoulder - sides.minShoulder) * rampLength() / w;
    rvagwiden::addControlStation(*this, WidenStation::kWideningOuterStart, x, kOuterStartText, startPoint);
  }
  // An added station moves the ramp's end down the list: find both ends again by their codes.
  if (!rvagwiden::rampBefore(*this, r0, r1)) return;
  const double length = rampLength();
  const double from = at(r0).station();
  for (int k = r0; k <= r1; ++k) {
    const double widening = r0 == r1 ? w : (at(k).station() - from) * w / length;
    widenStation(at(k), sides, widening);
  }
}

void RvRsSuperElevationCurve::calcTwoSideOneLaneRoadEndWidth(RvRsPlanEntityCurve* element, int,
                                                             const RvAgTableSuperElevation* table) {
  const WideningSides sides = wideningSides(*this, element, table);
  if (!wideningApplies(sides)) return;
  int r0 = 0;
  int r1 = 0;
  if (!rvagwiden::rampAfter(*this, r0, r1)) return;
  const double w = sides.additional;
  const AcGePoint2d endPoint = element->endPoint(0);
  const double length = at(r1).station() - at(r0).station();
  if (shoulderRunsOut(sides.innerShoulder, sides)) {
    const double x = at(r1).station() - (sides.innerShoulder - sides.minShoulder) * length / w;
    rvagwiden::addControlStation(*this, WidenStation::kWideningInnerEnd, x, kInnerEndText, endPoint);
  }
  if (outerControlApplies(*this, sides)) {
    const double x = at(r1).station() - (sides.outerShoulder - sides.minShoulder) * length / w;
    rvagwiden::addControlStation(*this, WidenStation::kWideningOuterEnd, x, kOuterEndText, endPoint);
  }
  if (!rvagwiden::rampAfter(*this, r0, r1)) return;
  const double to = at(r1).station();
  const double span = to - at(r0).station();
  for (int k = r0; k < r1; ++k) {
    const double widening = span == 0.0 ? w : (to - at(k).station()) * w / span;
    widenStation(at(k), sides, widening);
  }
}
