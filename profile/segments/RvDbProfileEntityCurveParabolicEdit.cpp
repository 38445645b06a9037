// Editing the parabolic curve while holding fixed quantities: the block flags and what they imply, the
// predicates that tell which quantity may still change, and the setters that pick an edit from the
// flags. The edits work on a plain copy of the curve's values; only an edit that succeeds with a
// usable curve (finite values, a positive projected length) is stored, a refused one changes nothing.
// The end edits are the start edits of the curve mirrored about the vertical through its end point.
#include <cmath>

#include "RvDbProfileEntityCurveParabolic.h"

namespace rvpfparabolicedit {

// The six flags by their short names.
struct Flags {
  bool lp, rd, sp, ep, sg, eg;
};

Flags flagsOf(const bool (&block)[RvDbProfileEntityCurveParabolic::kBlockCount]) {
  return {block[0], block[1], block[2], block[3], block[4], block[5]};
}

// Both end points fixed fix the projected length; with the radius fixed too, both grades.
void applyImplications(bool (&block)[RvDbProfileEntityCurveParabolic::kBlockCount]) {
  using P = RvDbProfileEntityCurveParabolic;
  if (!(block[P::kBlockStartPoint] && block[P::kBlockEndPoint])) return;
  block[P::kBlockLengthProj] = true;
  if (block[P::kBlockRadius]) block[P::kBlockStartGrade] = block[P::kBlockEndGrade] = true;
}

// The values an edit works on. k = (g0 - g1) / L is the curvature, 1 / R, kept finite for equal grades.
struct Values {
  double x0 = 0, y0 = 0, g0 = 0, g1 = 1, l = 1;
  Flags f{};
  double xE() const { return x0 + l; }
  double yE() const { return y0 + l * (g0 + g1) / 2; }
  double k() const { return (g0 - g1) / l; }
};

Values valuesOf(const RvGeParabola& p, const Flags& f) {
  return {p.basePoint().x, p.basePoint().y, p.gradeIn(), p.gradeOut(), p.lengthProj(), f};
}

bool usable(const Values& v) {
  return std::isfinite(v.x0) && std::isfinite(v.y0) && std::isfinite(v.g0) && std::isfinite(v.g1) &&
         std::isfinite(v.l) && v.l > 0;
}

// Applies new grades and length to `before`: with the end moving the start stays, with the start
// moving the old end point stays.
Values placed(const Values& before, double g0, double g1, double l, bool startMoves) {
  Values after = before;
  after.g0 = g0;
  after.g1 = g1;
  after.l = l;
  if (startMoves) {
    after.x0 = before.xE() - l;
    after.y0 = before.yE() - (g0 + g1) * l / 2;
  }
  return after;
}

// The common tail of most edits: with the end point fixed the start moves (refused when the start
// point is fixed too), otherwise the end moves.
bool placeByEndLock(Values& v, double g0, double g1, double l) {
  if (v.f.ep && v.f.sp) return false;
  v = placed(v, g0, g1, l, v.f.ep);
  return true;
}

bool usableNumber(double value) { return std::isfinite(value) && value != 0.0; }

bool editRadius(Values& v, double r) {
  if (v.f.rd || !usableNumber(r)) return false;
  const double l = v.l;
  if (v.f.sg && !v.f.eg) return placeByEndLock(v, v.g0, v.g0 - l / r, l);
  if (!v.f.sg && !v.f.eg) {
    const double g1 = (2 * (v.yE() - v.y0) - l * l / r) / (2 * l);
    v = placed(v, l / r + g1, g1, l, false);
    return true;
  }
  if (v.f.sg && v.f.eg) {
    if (v.f.lp) return false;
    return placeByEndLock(v, v.g0, v.g1, (v.g0 - v.g1) * r);
  }
  return placeByEndLock(v, l / r + v.g1, v.g1, l);
}

bool editLength(Values& v, double l) {
  if (v.f.lp || !usableNumber(l)) return false;
  const double k = v.k();
  if (v.f.sg && !v.f.eg) return placeByEndLock(v, v.g0, v.g0 - l * k, l);
  if (!v.f.sg && !v.f.eg) {
    const double g1 = (2 * (v.yE() - v.y0) - l * l * k) / (2 * l);
    return placeByEndLock(v, l * k + g1, g1, l);
  }
  if (v.f.sg && v.f.eg) {
    if (v.f.rd) return false;
    return placeByEndLock(v, v.g0, v.g1, l);
  }
  return placeByEndLock(v, l * k + v.g1, v.g1, l);
}

bool editStartGrade(Values& v, double g) {
  if (v.f.sg || !std::isfinite(g)) return false;
  const double k = v.k();
  if (v.f.rd && v.f.lp) {
    if (v.f.eg) return false;
    return placeByEndLock(v, g, g - v.l * k, v.l);
  }
  if (v.f.rd) {
    if (k == 0) return false;  // a straight piece has no radius to keep
    return placeByEndLock(v, g, v.g1, (g - v.g1) / k);
  }
  if (!v.f.eg) {
    v = placed(v, g, 2 * (v.yE() - v.y0) / v.l - g, v.l, false);
    return true;
  }
  return placeByEndLock(v, g, v.g1, v.l);
}

bool editStartPoint(Values& v, double s, double y) {
  if (v.f.sp || !std::isfinite(s) || !std::isfinite(y) || s >= v.xE()) return false;
  if (!v.f.ep) {
    v.x0 = s;
    v.y0 = y;
    return true;
  }
  if (v.f.lp) return false;
  const double l = v.xE() - s;
  const double e = v.yE() - y;
  double g0 = v.g0;
  double g1 = v.g1;
  if (!v.f.sg && !v.f.eg) {
    const double k = v.k();
    g1 = (2 * e - l * l * k) / (2 * l);
    g0 = l * k + g1;
  } else {
    if (v.f.rd || (v.f.sg && v.f.eg)) return false;
    if (v.f.sg) g1 = 2 * e / l - g0;
    else g0 = 2 * e / l - g1;
  }
  v.g0 = g0;
  v.g1 = g1;
  v.l = l;
  v.x0 = s;
  v.y0 = y;
  return true;
}

// The curve mirrored about the vertical through its end point, with the start and end flags exchanged
// and their implications applied as the flag setter would.
Values mirrored(const Values& v) {
  RvGeParabola p(AcGePoint2d(v.x0, v.y0), v.g0, v.g1, v.l);
  p.mirrorVert(p.endPoint());
  bool block[RvDbProfileEntityCurveParabolic::kBlockCount] = {};
  const bool order[RvDbProfileEntityCurveParabolic::kBlockCount] = {v.f.lp, v.f.rd, v.f.ep, v.f.sp, v.f.eg, v.f.sg};
  for (int i = 0; i < RvDbProfileEntityCurveParabolic::kBlockCount; ++i) {
    block[i] = order[i];
    applyImplications(block);
  }
  return valuesOf(p, flagsOf(block));
}

// Mirrors the edited copy back about the vertical through the original end station.
Values mirroredBack(const Values& edited, double endStation, const Flags& f) {
  RvGeParabola p(AcGePoint2d(edited.x0, edited.y0), edited.g0, edited.g1, edited.l);
  p.mirrorVert(AcGePoint2d(endStation, 0.0));
  return valuesOf(p, f);
}

}  // namespace rvpfparabolicedit

namespace rvpfpe = rvpfparabolicedit;

void RvDbProfileEntityCurveParabolic::setBlockByType(int type, bool value) {
  if (type < 0 || type >= kBlockCount) return;
  assertWriteEnabled();
  mBlock[type] = value;
  rvpfpe::applyImplications(mBlock);
}

bool RvDbProfileEntityCurveParabolic::enableLengthProj() const {
  assertReadEnabled();
  const rvpfpe::Flags f = rvpfpe::flagsOf(mBlock);
  return !(f.lp || (f.sp && f.ep) || (f.rd && f.sg && f.eg));
}

bool RvDbProfileEntityCurveParabolic::enableRadius() const {
  assertReadEnabled();
  const rvpfpe::Flags f = rvpfpe::flagsOf(mBlock);
  return !(f.rd || (f.lp && f.sg && f.eg) || (f.sp && f.ep && (f.sg || f.eg)));
}

bool RvDbProfileEntityCurveParabolic::enableStartGrade() const {
  assertReadEnabled();
  const rvpfpe::Flags f = rvpfpe::flagsOf(mBlock);
  return !(f.sg || (f.rd && f.sp && f.ep) || (f.rd && f.lp && f.eg) || (f.sp && f.ep && f.eg));
}

bool RvDbProfileEntityCurveParabolic::enableEndGrade() const {
  assertReadEnabled();
  const rvpfpe::Flags f = rvpfpe::flagsOf(mBlock);
  return !(f.eg || (f.rd && f.sp && f.ep) || (f.rd && f.lp && f.sg) || (f.sp && f.ep && f.sg));
}

bool RvDbProfileEntityCurveParabolic::enableStartPoint() const {
  assertReadEnabled();
  const rvpfpe::Flags f = rvpfpe::flagsOf(mBlock);
  return !(f.sp || (f.ep && f.lp) || (f.ep && f.rd && (f.sg || f.eg)) || (f.ep && f.sg && f.eg));
}

bool RvDbProfileEntityCurveParabolic::enableEndPoint() const {
  assertReadEnabled();
  const rvpfpe::Flags f = rvpfpe::flagsOf(mBlock);
  return !(f.ep || (f.sp && f.lp) || (f.sp && f.rd && (f.sg || f.eg)) || (f.sp && f.sg && f.eg));
}

bool RvDbProfileEntityCurveParabolic::applyEdit(const std::function<bool(rvpfpe::Values&)>& edit) {
  assertWriteEnabled();
  rvpfpe::Values v = rvpfpe::valuesOf(mParabola, rvpfpe::flagsOf(mBlock));
  if (!edit(v) || !rvpfpe::usable(v)) return false;
  mParabola.set(AcGePoint2d(v.x0, v.y0), v.g0, v.g1, v.l);
  return true;
}

bool RvDbProfileEntityCurveParabolic::applyMirroredEdit(const std::function<bool(rvpfpe::Values&)>& edit) {
  return applyEdit([&](rvpfpe::Values& v) {
    rvpfpe::Values copy = rvpfpe::mirrored(v);
    if (!edit(copy)) return false;
    v = rvpfpe::mirroredBack(copy, v.xE(), v.f);
    return true;
  });
}

bool RvDbProfileEntityCurveParabolic::setRadiusByBlockType(double radius) {
  return applyEdit([&](rvpfpe::Values& v) { return rvpfpe::editRadius(v, radius); });
}

bool RvDbProfileEntityCurveParabolic::setLengthProjectionByBlockType(double lengthProj) {
  return applyEdit([&](rvpfpe::Values& v) { return rvpfpe::editLength(v, lengthProj); });
}

bool RvDbProfileEntityCurveParabolic::setStartGradeByBlockType(double grade) {
  return applyEdit([&](rvpfpe::Values& v) { return rvpfpe::editStartGrade(v, grade); });
}

bool RvDbProfileEntityCurveParabolic::setStartPointByBlockType(double station, double elevation) {
  return applyEdit([&](rvpfpe::Values& v) { return rvpfpe::editStartPoint(v, station, elevation); });
}

bool RvDbProfileEntityCurveParabolic::setEndGradeByBlockType(double grade) {
  if (blockByType(kBlockEndGrade)) return false;
  return applyMirroredEdit([&](rvpfpe::Values& copy) { return rvpfpe::editStartGrade(copy, -grade); });
}

bool RvDbProfileEntityCurveParabolic::setEndPointByBlockType(double station, double elevation) {
  if (blockByType(kBlockEndPoint) || !(station > startStationElevation().x)) return false;
  const double mirrorStation = 2 * endStationElevation().x - station;
  return applyMirroredEdit(
      [&](rvpfpe::Values& copy) { return rvpfpe::editStartPoint(copy, mirrorStation, elevation); });
}

bool RvDbProfileEntityCurveParabolic::setStartStationByBlockType(double station) {
  return setStartPointByBlockType(station, startStationElevation().y);
}

bool RvDbProfileEntityCurveParabolic::setStartElevationByBlockType(double elevation) {
  return setStartPointByBlockType(startStationElevation().x, elevation);
}

bool RvDbProfileEntityCurveParabolic::setEndStationByBlockType(double station) {
  return setEndPointByBlockType(station, endStationElevation().y);
}

bool RvDbProfileEntityCurveParabolic::setEndElevationByBlockType(double elevation) {
  return setEndPointByBlockType(endStationElevation().x, elevation);
}
