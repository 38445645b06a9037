#pragma once
// Subassembly kinds of a road's cross-section, shared by the corridor tests and the corridor benchmark:
// a band (a lane or a shoulder) falling outwards at its crossfall, and a daylight slope of 1:2 that
// rises in cut and falls in fill from its base point until it meets the ground section of its surface
// target. Each kind builds one side of the road (1 the right, -1 the left).
#include <cmath>

#include "RvCrCalculatedState.h"
#include "RvCrSubassembly.h"
#include "RvRsCorridorPoint.h"
#include "RvRsTarget.h"
#include "gepoly2d.h"

namespace rvcrroad {

constexpr double kLaneWidth = 3.5;
constexpr double kLaneGrade = 0.02;
constexpr double kShoulderWidth = 2.5;
constexpr double kShoulderGrade = 0.04;
// Vertical over horizontal of the daylight slope (1:2).
constexpr double kDaylightSlope = 0.5;
// The key of the daylight slope's surface target.
constexpr const ACHAR* kGroundTargetKey = u"Ground";

// A band from its base point outwards: point 1 at the base, point 2 at the outer edge (coded with the
// edge code) lower by the crossfall, the top link 1-2 "Верх".
class RoadBandKind : public RvCrSubassembly {
public:
  RoadBandKind(const ACHAR* kind, const ACHAR* name, int side, double width, double grade, const ACHAR* edgeCode)
      : mKind(kind), mSide(side), mWidth(width), mGrade(grade), mEdgeCode(edgeCode) {
    setName(name);
  }
  CString baseClassName() override { return mKind; }
  bool calculate(RvCrCalculatedState& state) override {
    const AcGePoint2d b = state.subassemblyBasePoint();
    RvRsCorridorPoint* base = state.addPoint(b.x, b.y, 1, {});
    RvRsCorridorPoint* edge = state.addPoint(b.x + mSide * mWidth, b.y - mWidth * mGrade, 2, {mEdgeCode});
    state.addLink(base, edge, 1, {CString(u"Верх")});
    return true;
  }

private:
  CString mKind;
  int mSide;
  double mWidth;
  double mGrade;
  CString mEdgeCode;
};

// Where the slope from the base point outwards to the side (up in cut, down in fill, by whether the
// ground at the base lies above or below it) first meets the ground section, whose points go by
// increasing offset; false when the ground does not reach the base or the slope never meets it.
inline bool roadDaylightOnGround(const AcGePolyline2d& ground, const AcGePoint2d& base, int side,
                                 AcGePoint2d& daylight) {
  const int count = ground.numFitPoints();
  if (count < 2) return false;
  // The ground segment under the base: the first whose far end lies at or beyond it.
  int under = -1;
  for (int i = 0; i + 1 < count; ++i) {
    if (ground.fitPointAt(i).x <= base.x && base.x <= ground.fitPointAt(i + 1).x) {
      under = i;
      break;
    }
  }
  if (under < 0) return false;
  const AcGePoint2d a = ground.fitPointAt(under), c = ground.fitPointAt(under + 1);
  const double atBase = c.x > a.x ? a.y + (c.y - a.y) * (base.x - a.x) / (c.x - a.x) : a.y;
  const double rise = atBase >= base.y ? kDaylightSlope : -kDaylightSlope;
  // The slope's height less the ground's: its sign changes where the two meet.
  const auto gap = [&](const AcGePoint2d& g) { return base.y + rise * std::abs(g.x - base.x) - g.y; };
  AcGePoint2d from(base.x, atBase);
  double fromGap = base.y - atBase;
  for (int i = side > 0 ? under + 1 : under; i >= 0 && i<count; i += side> 0 ? 1 : -1) {
    const AcGePoint2d to = ground.fitPointAt(i);
    const double toGap = gap(to);
    if (fromGap == 0.0 || (fromGap < 0.0) != (toGap < 0.0)) {
      const double t = fromGap == 0.0 ? 0.0 : fromGap / (fromGap - toGap);
      const double x = from.x + t * (to.x - from.x);
      daylight = AcGePoint2d(x, base.y + rise * std::abs(x - base.x));
      return true;
    }
    from = to;
    fromGap = toGap;
  }
  return false;
}

// A daylight slope: point 1 at the base, point 2 "Граница" where the slope meets the ground of the
// surface target "Земля" (key "Ground"), the link 1-2 "Откос"; without a ground met only the base.
class RoadDaylightKind : public RvCrSubassembly {
public:
  RoadDaylightKind(const ACHAR* kind, const ACHAR* name, int side) : mKind(kind), mSide(side) { setName(name); }
  CString baseClassName() override { return mKind; }
  void GetTargets(AcArray<RvRsTarget*>& targets, RvCrCalculatedState&) const override {
    targets.append(new RvRsTarget(u"Земля", u"Поверхность земли", RvRsTarget::kSurfaceTarget, kGroundTargetKey));
  }
  bool calculate(RvCrCalculatedState& state) override {
    const AcGePoint2d b = state.subassemblyBasePoint();
    RvRsCorridorPoint* base = state.addPoint(b.x, b.y, 1, {});
    AcGePolyline2d ground;
    AcGePoint2d daylight;
    if (!state.getTargetSurfacePoly(kGroundTargetKey, state.subassemblyId(), ground) ||
        !roadDaylightOnGround(ground, b, mSide, daylight))
      return true;
    RvRsCorridorPoint* end = state.addPoint(daylight.x, daylight.y, 2, {CString(u"Граница")});
    state.addLink(base, end, 1, {CString(u"Откос")});
    return true;
  }

private:
  CString mKind;
  int mSide;
};

}  // namespace rvcrroad
