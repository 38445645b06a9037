#include "RvGeOffsetCurve3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "RvGeImpSegment3d.h"
#include "gearc3d.h"
#include "geline3d.h"
#include "gemat3d.h"
#include "geplane.h"
#include "geray3d.h"

namespace {

constexpr double kOffsetPi = std::numbers::pi;
// A mitre ray of a turn close to a full reversal is cut to this many distances; the ray only tells
// which segments turn over, and the junction point itself comes from the segments.
constexpr double kOffsetSmallestCosine = 1e-9;

double offsetTol() { return AcGeContext::gTol.equalPoint(); }

bool isLineCurve(const AcGeCurve3d& curve) { return curve.type() == AcGe::kLineSeg3d; }
bool isArcCurve(const AcGeCurve3d& curve) { return curve.type() == AcGe::kCircArc3d; }

// Where a curve of the chain starts and ends, and its directions of travel there.
struct OffsetCurveEnds {
  AcGePoint3d start, end;
  AcGeVector3d startDir, endDir;
  bool degenerate = true;  // start and end coincide
};

// The direction of travel of an arc at a point of it: the reverse of the host's tangent line there.
AcGeVector3d arcTravelAt(const AcGeCircArc3d& arc, const AcGePoint3d& point, double param) {
  AcGeLine3d tangent;
  if (arc.tangent(point, tangent)) return -tangent.direction();
  return arc.tangentAt(param);
}

OffsetCurveEnds offsetEndsOf(const AcGeCurve3d& curve) {
  OffsetCurveEnds ends;
  AcGeInterval range;
  curve.getInterval(range);
  ends.start = curve.evalPoint(range.lowerBound());
  ends.end = curve.evalPoint(range.upperBound());
  ends.degenerate = ends.start.isEqualTo(ends.end);
  if (isArcCurve(curve)) {
    const auto& arc = static_cast<const AcGeCircArc3d&>(curve);
    ends.startDir = arcTravelAt(arc, ends.start, range.lowerBound());
    ends.endDir = arcTravelAt(arc, ends.end, range.upperBound());
  } else if (isLineCurve(curve)) {
    ends.startDir = ends.endDir = (ends.end - ends.start).normal();
  } else {
    ends.startDir = curve.evalDerivative(range.lowerBound()).normal();
    ends.endDir = curve.evalDerivative(range.upperBound()).normal();
  }
  return ends;
}

// The angle of a direction in the XY plane, brought into (-pi, pi).
double offsetPlaneAngle(const AcGeVector3d& direction) {
  double angle = direction.angleOnPlane(AcGePlane::kXYPlane);
  if (angle >= kOffsetPi) angle -= 2.0 * kOffsetPi;
  return angle;
}

std::unique_ptr<RvGeImpSegment3d> offsetSegmentOf(const AcGeCurve3d& curve, const OffsetCurveEnds& ends,
                                                  double signedDistance) {
  if (isLineCurve(curve)) {
    if (ends.degenerate) return std::make_unique<RvGeImpSegment3d>();
    AcGeLineSeg3d line = static_cast<const AcGeLineSeg3d&>(curve);
    line.transformBy(AcGeMatrix3d::translation(ends.startDir.perpVector() * signedDistance));
    return std::make_unique<RvGeImpSegment3d>(line);
  }
  if (isArcCurve(curve)) {
    AcGeCircArc3d arc = static_cast<const AcGeCircArc3d&>(curve);
    // Left is towards the centre of an arc turning counter-clockwise.
    const double radius = arc.radius() - signedDistance * (arc.normal().z >= 0.0 ? 1.0 : -1.0);
    if (!(radius > 0.0)) return std::make_unique<RvGeImpSegment3d>();
    arc.setRadius(radius);
    return std::make_unique<RvGeImpSegment3d>(arc);
  }
  return std::make_unique<RvGeImpSegment3d>();
}

bool raysCross(const AcGeLineSeg3d& a, const AcGeLineSeg3d& b, AcGePoint3d& point) {
  if (a.length() <= offsetTol() || b.length() <= offsetTol()) return false;
  return a.intersectWith(b, point);
}

// Where the ray from a vertex through its offset position meets the carrier of a line segment.
bool rayMeetsLine(const AcGeLineSeg3d& ray, const RvGeImpSegment3d& segment, AcGePoint3d& point) {
  if (segment.kind() != RvGeImpSegment3d::kLine || ray.length() <= offsetTol()) return false;
  AcGeLine3d carrier;
  static_cast<const AcGeLineSeg3d*>(segment.working())->getLine(carrier);
  return AcGeRay3d(ray.startPoint(), ray.endPoint()).intersectWith(carrier, point);
}

AcGeCircArc3d fullCircleOf(const AcGeCircArc3d& arc) {
  return AcGeCircArc3d(arc.center(), arc.normal(), arc.refVec(), arc.radius(), 0.0, 2.0 * kOffsetPi);
}

// The junction of a line (start to end, extended beyond its end) with an arc's full circle.
int lineArcJunction(const AcGePoint3d& start, const AcGePoint3d& end, const AcGeCircArc3d& arc, AcGePoint3d& junction) {
  if (start.isEqualTo(end)) return 0;
  int count = 0;
  AcGePoint3d c, e;
  if (!fullCircleOf(arc).intersectWith(AcGeRay3d(start, end), count, c, e) || count == 0) return 0;
  if (count == 1) {
    junction = c;
    return 1;
  }
  // Of two crossings the one nearer both ends of the line, unless the first one is at an end.
  const double t = offsetTol();
  const double g = start.distanceTo(c), m = end.distanceTo(c), h = start.distanceTo(e), o = end.distanceTo(e);
  junction = g >= t && m >= t && (h < t || o < t || (g > h && m > o)) ? e : c;
  return 1;
}

}  // namespace

RvGeOffsetCurve3d::RvGeOffsetCurve3d(const AcGeCompositeCurve3d& curve, const double& distance)
    : mSide(distance >= 0.0 ? 1 : -1),
      mDistance(std::fabs(distance)),
      mSource(std::make_unique<AcGeCompositeCurve3d>(curve)) {
  evaluate();
}

RvGeOffsetCurve3d::RvGeOffsetCurve3d(const RvGeOffsetCurve3d& other)
    : mSide(other.mSide), mDistance(other.mDistance), mSource(std::make_unique<AcGeCompositeCurve3d>(*other.mSource)) {
  evaluate();
}

RvGeOffsetCurve3d& RvGeOffsetCurve3d::operator=(const RvGeOffsetCurve3d& other) {
  if (this == &other) return *this;
  mSide = other.mSide;
  mDistance = other.mDistance;
  mSource = std::make_unique<AcGeCompositeCurve3d>(*other.mSource);
  evaluate();
  return *this;
}

RvGeOffsetCurve3d::~RvGeOffsetCurve3d() = default;

RvGeOffsetCurve3d& RvGeOffsetCurve3d::SetCurve(const AcGeCompositeCurve3d& curve) {
  mSource = std::make_unique<AcGeCompositeCurve3d>(curve);
  evaluate();
  return *this;
}

RvGeOffsetCurve3d& RvGeOffsetCurve3d::SetOffsetDistance(const double& distance) {
  if (mSide * mDistance == distance) return *this;
  mSide = distance >= 0.0 ? 1 : -1;
  mDistance = std::fabs(distance);
  evaluate();
  return *this;
}

const AcGeCompositeCurve3d* RvGeOffsetCurve3d::GetOffsetCurve() const { return mOffsetCurve.get(); }

void RvGeOffsetCurve3d::evaluate() {
  mSegments.clear();
  mRays.clear();
  AcGeVoidPointerArray list;
  mSource->getCurveList(list);
  std::vector<const AcGeCurve3d*> curves;
  for (int i = 0; i < list.length(); ++i) curves.push_back(static_cast<const AcGeCurve3d*>(list[i]));
  const double signedDistance = mSide * mDistance;
  for (const AcGeCurve3d* curve : curves)
    mSegments.push_back(offsetSegmentOf(*curve, offsetEndsOf(*curve), signedDistance));
  const bool closed =
      curves.size() >= 2 && offsetEndsOf(*curves.front()).start.isEqualTo(offsetEndsOf(*curves.back()).end);
  buildRays(curves, closed);
  joinSegments(closed);
}

void RvGeOffsetCurve3d::buildRays(const std::vector<const AcGeCurve3d*>& curves, bool closed) {
  const double signedDistance = mSide * mDistance;
  const size_t n = curves.size();
  mRays.assign(n + 1, AcGeLineSeg3d(AcGePoint3d::kOrigin, AcGePoint3d::kOrigin));
  std::vector<OffsetCurveEnds> ends;
  for (const AcGeCurve3d* curve : curves) ends.push_back(offsetEndsOf(*curve));
  auto first = std::find_if(ends.begin(), ends.end(), [](const OffsetCurveEnds& e) { return !e.degenerate; });
  if (first == ends.end()) return;
  // The mitre ray at a vertex between a curve ending in `before` and one starting in `after`: consecutive
  // offset lines extended to its end meet there.
  auto mitre = [&](const AcGePoint3d& vertex, const AcGeVector3d& before, const AcGeVector3d& after) {
    const double half = (offsetPlaneAngle(after) - offsetPlaneAngle(before)) / 2.0;
    double cosine = std::cos(half);
    if (std::fabs(cosine) < kOffsetSmallestCosine) cosine = std::copysign(kOffsetSmallestCosine, cosine);
    AcGeVector3d toMitre = before.perpVector();
    toMitre.rotateBy(half, AcGeVector3d::kZAxis);
    return AcGeLineSeg3d(vertex, vertex + toMitre * (signedDistance / cosine));
  };
  const size_t firstIndex = static_cast<size_t>(first - ends.begin());
  mRays[firstIndex] = AcGeLineSeg3d(first->start, first->start + first->startDir.perpVector() * signedDistance);
  AcGeVector3d lastDir = first->endDir;
  for (size_t i = firstIndex + 1; i < n; ++i) {
    if (ends[i].degenerate) {
      mRays[i] = mRays[i - 1];
      continue;
    }
    mRays[i] = mitre(ends[i].start, lastDir, ends[i].startDir);
    lastDir = ends[i].endDir;
  }
  auto last = std::find_if(ends.rbegin(), ends.rend(), [](const OffsetCurveEnds& e) { return !e.degenerate; });
  mRays[n] = AcGeLineSeg3d(ends[n - 1].end, ends[n - 1].end + last->endDir.perpVector() * signedDistance);
  // A closed chain turns at its first vertex like at any other.
  if (!closed) return;
  const AcGeLineSeg3d closing = mitre(first->start, last->endDir, first->startDir);
  for (size_t i = 0; i <= firstIndex; ++i) mRays[i] = closing;
  mRays[n] = closing;
}

void RvGeOffsetCurve3d::joinSegments(bool closed) {
  const int n = static_cast<int>(mSegments.size());
  int pending = -1;
  bool leading = true;
  AcGePoint3d point;
  for (int i = 1; i < n; ++i) {
    RvGeImpSegment3d& previous = *mSegments[i - 1];
    RvGeImpSegment3d& current = *mSegments[i];
    if (leading) {
      // Empty segments at the start of the chain are passed over until two neighbours hold curves.
      if (!previous.holds() || !current.holds()) continue;
      if (raysCross(mRays[i - 1], mRays[i], point)) {
        // The previous segment's own offset has turned over.
        if (current.startPoint().isEqualTo(point)) {
          current.trimEnd(point);
        } else {
          previous.clear();
        }
        if (rayMeetsLine(mRays[i], current, point)) current.trimStart(point);
        continue;
      }
      pending = i - 1;
      leading = false;
    }
    if (pending < 0 || !current.holds()) continue;
    if (raysCross(mRays[i], mRays[i + 1], point)) {
      // The current segment turns over: it goes, and the next one joins the pending one.
      if (i == n - 1 && rayMeetsLine(mRays[i], previous, point)) previous.trimEnd(point);
      current.clear();
      continue;
    }
    if (fillet(*mSegments[pending]->working(), *current.working(), point)) {
      mSegments[pending]->trimEnd(point);
      current.trimStart(point);
    }
    // Without a junction point (collinear lines, curves that do not meet) the segments are left as they
    // are, and the next junction is this segment's.
    pending = i;
  }
  if (!closed || pending < 0) return;
  auto first = std::find_if(mSegments.begin(), mSegments.end(), [](const auto& s) { return s->holds(); });
  const int firstIndex = static_cast<int>(first - mSegments.begin());
  if (first == mSegments.end() || firstIndex == pending) return;
  if (fillet(*mSegments[pending]->working(), *(*first)->working(), point)) {
    mSegments[pending]->trimEnd(point);
    (*first)->trimStart(point);
  }
}

int RvGeOffsetCurve3d::fillet(const AcGeCurve3d& first, const AcGeCurve3d& second, AcGePoint3d& junction) const {
  const bool firstLine = isLineCurve(first), secondLine = isLineCurve(second);
  if ((!firstLine && !isArcCurve(first)) || (!secondLine && !isArcCurve(second))) return 0;
  if (firstLine && secondLine) {
    const auto& a = static_cast<const AcGeLineSeg3d&>(first);
    const auto& b = static_cast<const AcGeLineSeg3d&>(second);
    if (a.length() <= offsetTol() || b.length() <= offsetTol()) return 0;
    return AcGeRay3d(a.startPoint(), a.endPoint()).intersectWith(AcGeRay3d(b.endPoint(), b.startPoint()), junction) ? 1
                                                                                                                    : 0;
  }
  if (firstLine) {
    const auto& line = static_cast<const AcGeLineSeg3d&>(first);
    return lineArcJunction(line.startPoint(), line.endPoint(), static_cast<const AcGeCircArc3d&>(second), junction);
  }
  const auto& arc = static_cast<const AcGeCircArc3d&>(first);
  if (secondLine) {
    // Both reversed and swapped: the line, run backwards from its end, against the arc.
    const auto& line = static_cast<const AcGeLineSeg3d&>(second);
    return lineArcJunction(line.endPoint(), line.startPoint(), arc, junction);
  }
  // Two arcs meet on their full circles: at an outer corner the bounded arcs stop short of each other.
  int count = 0;
  AcGePoint3d p1, p2;
  if (!fullCircleOf(arc).intersectWith(fullCircleOf(static_cast<const AcGeCircArc3d&>(second)), count, p1, p2) ||
      count == 0)
    return 0;
  // Of two crossings the one at the corner, nearest the end of the first arc.
  const AcGePoint3d end = arc.endPoint();
  junction = count == 1 || end.distanceTo(p1) <= end.distanceTo(p2) ? p1 : p2;
  return 1;
}

int RvGeOffsetCurve3d::shift_translate(const AcGeCurve3d& piece, AcGeCurve3d*& moved) const {
  moved = nullptr;
  AcGeVoidPointerArray list;
  mSource->getCurveList(list);
  const int n = list.length();
  if (n == 0 || static_cast<int>(mSegments.size()) != n) return 0;
  auto interval = [&](int k) {
    AcGeInterval range;
    static_cast<const AcGeCurve3d*>(list[k])->getInterval(range);
    return range;
  };
  const double tol = offsetTol();
  AcGeInterval range;
  piece.getInterval(range);
  int i = 0, j = 0;
  double cu = mSource->globalToLocalParam(mSource->paramOf(piece.evalPoint(range.lowerBound())), i);
  double cw = mSource->globalToLocalParam(mSource->paramOf(piece.evalPoint(range.upperBound())), j);
  if (cu - interval(i).lowerBound() < tol) cu = interval(i).lowerBound();
  if (cw - interval(j).lowerBound() < tol) cw = interval(j).lowerBound();
  if (j - i > 1) {
    i = j - 1;
    cu = interval(i).lowerBound();
  }
  int used = i;
  if (i < j) {
    if (cw == interval(j).lowerBound()) {
      // The piece ends at the vertex that ends curve i.
      cw = interval(i).upperBound();
    } else {
      // It starts at that vertex and lies on curve j.
      used = j;
      cu = interval(j).lowerBound();
    }
  } else if (i > j) {
    // The end is the closing vertex of a closed chain, which the chain reports at its first curve.
    const int last = n - 1;
    if (i == last - 1 && j == 0 && std::fabs(cu - interval(i).upperBound()) <= tol &&
        std::fabs(cw - interval(0).lowerBound()) <= tol) {
      i = last;
      cu = interval(last).lowerBound();
    }
    if (i == last && j == 0) cw = interval(last).upperBound();
    used = i;
  }
  const RvGeImpSegment3d& segment = *mSegments[used];
  if (!segment.holds()) return 0;
  moved = segment.subCurve(cu, cw);
  return moved != nullptr ? 1 : 0;
}

int RvGeOffsetCurve3d::shift_translate(const AcGePoint3d& point, AcGePoint3d& moved) const {
  if (mSegments.empty()) return 0;
  int index = 0;
  const double local = mSource->globalToLocalParam(mSource->paramOf(point), index);
  if (index < 0 || index >= static_cast<int>(mSegments.size())) return 0;
  return mSegments[index]->pointAt(local, moved) ? 1 : 0;
}
