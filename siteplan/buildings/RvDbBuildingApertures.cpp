// The building's openings on its working polygon: the porch side, the extent with a porch and the wrap of
// a closed wall, the corner rule, the insertion check, adding, moving and removing.
#include <cmath>
#include <memory>

#include "RvDbBuilding.h"
#include "dbfiler.h"
#include "gearc2d.h"
#include "rvutColors.h"

namespace {

// Comparisons of parameters and angles.
constexpr double kApertureTol = 1e-10;

using WorkPoly = std::unique_ptr<AcDbPolyline>;

bool isWholeApertureParam(double param) { return std::fabs(param - std::round(param)) < kApertureTol; }

// A closed polygon, or one whose first and last points coincide.
bool countsAsClosedWall(const AcDbPolyline& work) {
  if (work.isClosed()) return true;
  if (work.numVerts() < 2) return false;
  AcGePoint3d first, last;
  work.getPointAt(0, first);
  work.getPointAt(work.numVerts() - 1, last);
  return first.isEqualTo(last);
}

bool firstAndLastPointsEqual(const AcDbPolyline& work) {
  if (work.numVerts() < 2) return false;
  AcGePoint3d first, last;
  work.getPointAt(0, first);
  work.getPointAt(work.numVerts() - 1, last);
  return first.isEqualTo(last);
}

// The direction of segment `segment` of the polygon at its start (atEnd false) or its end, in plan; a zero
// vector when the segment has none.
AcGeVector3d wallSegmentDirection(const AcDbPolyline& work, unsigned int segment, bool atEnd) {
  if (work.segType(segment) == AcDbPolyline::kArc) {
    AcGeCircArc2d arc;
    if (work.getArcSegAt(segment, arc) != Acad::eOk) return AcGeVector3d(0.0, 0.0, 0.0);
    const AcGeVector2d radial = (atEnd ? arc.endPoint() : arc.startPoint()) - arc.center();
    const AcGeVector2d tangent = arc.isClockWise() ? -radial.perpVector() : radial.perpVector();
    return AcGeVector3d(tangent.x, tangent.y, 0.0);
  }
  AcGeLineSeg2d line;
  if (work.getLineSegAt(segment, line) != Acad::eOk) return AcGeVector3d(0.0, 0.0, 0.0);
  const AcGeVector2d along = line.endPoint() - line.startPoint();
  return AcGeVector3d(along.x, along.y, 0.0);
}

bool isWallPoint(const AcGePoint3d& p) { return rvdbIsMeasure(p.x) && rvdbIsMeasure(p.y) && rvdbIsMeasure(p.z); }

// The parameter of the polygon's point nearest the point; false too when the two are no drawing measures
// (a degenerate wall), which the building then cannot file.
bool nearestWallParam(const AcDbPolyline& work, const AcGePoint3d& point, double& param, AcGePoint3d& nearest) {
  AcGePoint3d q;
  double t = 0.0;
  if (work.getClosestPointTo(point, q) != Acad::eOk || work.getParamAtPoint(q, t) != Acad::eOk) return false;
  if (!isWallPoint(q) || !rvdbIsMeasure(t)) return false;
  nearest = q;
  param = t;
  return true;
}

// An extent as one or two parameter intervals (a wrapping one runs to the end and on from the start).
struct ApertureSpan {
  double from[2] = {0.0, 0.0};
  double to[2] = {0.0, 0.0};
  int count = 0;
};

ApertureSpan apertureSpan(double start, double end, double startParam, double endParam) {
  ApertureSpan span;
  if (start <= end) {
    span.from[0] = start;
    span.to[0] = end;
    span.count = 1;
    return span;
  }
  span.from[0] = start;
  span.to[0] = endParam;
  span.from[1] = startParam;
  span.to[1] = end;
  span.count = 2;
  return span;
}

// Two extents overlap, one holds the other, or their ends touch within the tolerance.
bool apertureSpansMeet(const ApertureSpan& a, const ApertureSpan& b) {
  for (int i = 0; i < a.count; ++i) {
    for (int j = 0; j < b.count; ++j) {
      if (a.from[i] < b.to[j] + kApertureTol && b.from[j] < a.to[i] + kApertureTol) return true;
    }
  }
  return false;
}

}  // namespace

int RvDbBuilding::checkPointPosition(double& param, const AcGePoint3d& point) const {
  const WorkPoly work(GetWorkPoly());
  if (work->numVerts() < 2 || !std::isfinite(param)) return 1;
  const unsigned int segments = work->isClosed() ? work->numVerts() : work->numVerts() - 1;
  const double whole = std::floor(param);
  // The segment at the parameter; one beyond the wall (a damaged record's) counts as its last.
  const unsigned int k =
      whole < 0.0 ? 0u : (whole >= static_cast<double>(segments) ? segments - 1 : static_cast<unsigned int>(whole));
  AcGePoint3d a;
  AcGeVector3d v;
  if (work->segType(k) == AcDbPolyline::kArc) {
    AcGeVector3d deriv;
    if (work->getPointAtParam(param, a) != Acad::eOk || work->getFirstDeriv(param, deriv) != Acad::eOk) return 1;
    v = -deriv;
  } else {
    AcGePoint3d next;
    if (work->getPointAtParam(k, a) != Acad::eOk || work->getPointAtParam(k + 1, next) != Acad::eOk) return 1;
    v = a - next;
  }
  v.z = 0.0;
  AcGeVector3d r = a - AcGePoint3d(point.x, point.y, 0.0);
  r.z = 0.0;
  if (v.isZeroLength() || r.isZeroLength()) return 1;
  return v.angleTo(r, AcGeVector3d::kZAxis) <= M_PI ? 1 : 0;
}

int RvDbBuilding::GetApertureParam(Aperture aperture, double& start, double& end) const {
  const WorkPoly work(GetWorkPoly());
  double d = 0.0, length = 0.0, endParam = 0.0;
  if (work->getDistAtParam(aperture.param, d) != Acad::eOk || work->getEndParam(endParam) != Acad::eOk ||
      work->getDistAtParam(endParam, length) != Acad::eOk || !std::isfinite(d) || !std::isfinite(length))
    return 0;
  const double w = aperture.width;
  // A porch wider than the opening sets the extent, centred on the opening's centre.
  const bool widePorch = aperture.porchShow != 0 && aperture.porchWidth > w;
  const double half = widePorch ? aperture.porchWidth / 2 + aperture.porchLineWidth / 2 : w / 2;
  double centre = 0.0;
  switch (aperture.just) {
    case 0: centre = d + w / 2; break;
    case 1: centre = d; break;
    case 2: centre = d - w / 2; break;
    // No extent for any other justification: such an opening is refused.
    default: return 0;
  }
  double a = centre - half, b = centre + half;
  if (countsAsClosedWall(*work)) {
    const auto wrap = [length](double x) { return x < 0.0 ? length - std::fabs(x) : (x > length ? x - length : x); };
    a = wrap(a);
    b = wrap(b);
  }
  if (!std::isfinite(a) || !std::isfinite(b) || work->getParamAtDist(a, start) != Acad::eOk ||
      work->getParamAtDist(b, end) != Acad::eOk)
    return 0;
  return std::isfinite(start) && std::isfinite(end) ? 1 : 0;
}

int RvDbBuilding::checkInsertAppertureByAngles(Aperture aperture, double start, double end) const {
  const WorkPoly work(GetWorkPoly());
  double startParam = 0.0, endParam = 0.0;
  if (work->getStartParam(startParam) != Acad::eOk || work->getEndParam(endParam) != Acad::eOk) return 0;
  const bool closedWall = countsAsClosedWall(*work);
  const double c = aperture.param;
  // A degenerate wall (its offset gone wrong) has no vertex to judge.
  for (double value : {c, start, end, startParam, endParam})
    if (!std::isfinite(value)) return 0;
  const bool whole = isWholeApertureParam(c);
  if (!whole && std::floor(start) == std::floor(end)) return 1;
  double v = whole ? std::round(c) : std::floor(end);
  if (closedWall && v >= endParam - kApertureTol) v = 0.0;
  double previous = v - 1.0, next = v + 1.0;
  const bool sameEnds = firstAndLastPointsEqual(*work);
  if (closedWall && v == 0.0) {
    previous = work->isClosed() && sameEnds && work->numVerts() > 2 ? endParam - 2.0 : endParam - 1.0;
    next = 1.0;
  }
  // An end of an open wall is no corner.
  if (previous < startParam - kApertureTol || next > endParam + kApertureTol) return 1;
  // The wall arriving at the vertex (the end of the segment before it) and leaving it.
  const AcGeVector3d incoming = wallSegmentDirection(*work, static_cast<unsigned int>(previous), true);
  const AcGeVector3d outgoing = wallSegmentDirection(*work, static_cast<unsigned int>(v), false);
  if (incoming.isZeroLength() || outgoing.isZeroLength()) return 0;
  const double angle = incoming.angleTo(outgoing);
  return angle < kApertureTol || std::fabs(angle - M_PI) < kApertureTol ? 1 : 0;
}

int RvDbBuilding::chekAppertureInsert(Aperture aperture) const {
  double s = 0.0, e = 0.0;
  if (GetApertureParam(aperture, s, e) == 0 || checkInsertAppertureByAngles(aperture, s, e) == 0) return 0;
  const WorkPoly work(GetWorkPoly());
  double startParam = 0.0, endParam = 0.0;
  work->getStartParam(startParam);
  work->getEndParam(endParam);
  const ApertureSpan span = apertureSpan(s, e, startParam, endParam);
  for (const Aperture& other : mApertures) {
    double s2 = 0.0, e2 = 0.0;
    if (GetApertureParam(other, s2, e2) == 0) return 0;
    if (apertureSpansMeet(span, apertureSpan(s2, e2, startParam, endParam))) return 0;
  }
  return 1;
}

int RvDbBuilding::addAperture(const AcGePoint3d& insertPoint, const AcGePoint3d& sidePoint, const double& width,
                              const JustAperture& just, const double& riskLen, const double& riskWidth,
                              const double& riskHeight, const RvCmColor& riskColor, const RvCmColor& porchColor,
                              const double& porchLen, const double& porchWidth, const double& porchLineWidth,
                              const double& porchHeight, const int& riskShow, const int& porchShow, const int& line) {
  assertWriteEnabled();
  Aperture a;
  {
    const WorkPoly work(GetWorkPoly());
    if (!nearestWallParam(*work, insertPoint, a.param, a.insertPoint)) return 0;
  }
  a.porchSide = checkPointPosition(a.param, sidePoint);
  a.width = width;
  a.just = just;
  a.riskLen = riskLen;
  a.riskWidth = riskWidth;
  a.riskHeight = riskHeight;
  a.riskColor = riskColor;
  a.porchColor = porchColor;
  a.porchLen = porchLen;
  a.porchWidth = porchWidth;
  a.porchLineWidth = porchLineWidth;
  a.porchHeight = porchHeight;
  a.riskShow = riskShow;
  a.porchShow = porchShow;
  a.line = line;
  if (chekAppertureInsert(a) == 0) return 0;
  mApertures.append(a);
  mPorchColorTexts.Add(rvedColorToString(porchColor));
  mRiskColorTexts.Add(rvedColorToString(riskColor));
  return 1;
}

int RvDbBuilding::TestAppertureAfterMove() {
  const AcArray<Aperture> before = mApertures;
  const auto refuse = [this, &before]() {
    mApertures = before;
    return 0;
  };
  const WorkPoly work(GetWorkPoly());
  double startParam = 0.0, endParam = 0.0;
  if (work->getStartParam(startParam) != Acad::eOk || work->getEndParam(endParam) != Acad::eOk) return refuse();
  AcArray<AcGePoint3d> nearest;
  for (Aperture& a : mApertures) {
    AcGePoint3d at, q;
    if (work->getPointAtParam(a.param, at) != Acad::eOk || !nearestWallParam(*work, at, a.param, q)) return refuse();
    nearest.append(q);
  }
  AcArray<ApertureSpan> spans;
  for (const Aperture& a : mApertures) {
    double s = 0.0, e = 0.0;
    if (GetApertureParam(a, s, e) == 0 || checkInsertAppertureByAngles(a, s, e) == 0) return refuse();
    spans.append(apertureSpan(s, e, startParam, endParam));
  }
  for (int i = 0; i < spans.length(); ++i) {
    for (int j = i + 1; j < spans.length(); ++j) {
      if (apertureSpansMeet(spans[i], spans[j])) return refuse();
    }
  }
  for (int i = 0; i < mApertures.length(); ++i) mApertures[i].insertPoint = nearest[i];
  return 1;
}

void RvDbBuilding::MoveAperture(int& index, const AcGeVector3d& offset) {
  assertWriteEnabled();
  if (index < 0 || index >= mApertures.length()) return;
  const AcGePoint3d target = mApertures[index].insertPoint + offset;
  double param = 0.0;
  {
    const WorkPoly work(GetWorkPoly());
    AcGePoint3d nearest;
    if (!nearestWallParam(*work, target, param, nearest)) return;
  }
  const double oldParam = mApertures[index].param;
  mApertures[index].param = param;
  if (TestAppertureAfterMove() == 0) {
    mApertures[index].param = oldParam;
    return;
  }
  mApertures[index].porchSide = checkPointPosition(mApertures[index].param, target);
}

int RvDbBuilding::RemoveAperture(const AcGePoint3d& point) {
  assertWriteEnabled();
  if (mApertures.isEmpty()) return 1;
  double t = 0.0;
  {
    const WorkPoly work(GetWorkPoly());
    work->getParamAtPoint(point, t);
  }
  for (int i = 0; i < mApertures.length();) {
    double s = 0.0, e = 0.0;
    if (GetApertureParam(mApertures[i], s, e) == 0) {
      ++i;
      continue;
    }
    const bool hit = s <= e ? (s < t && t < e) : (t > s || t < e);
    if (!hit) {
      ++i;
      continue;
    }
    mApertures.removeAt(i);
    if (i < mPorchColorTexts.GetSize()) mPorchColorTexts.RemoveAt(i);
    if (i < mRiskColorTexts.GetSize()) mRiskColorTexts.RemoveAt(i);
  }
  return 1;
}
