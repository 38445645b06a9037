// The cross-sections of a trench segment at its two ends and the earthwork quantities computed from them.
//
// Section coordinates: x is a signed plan offset from the first pipe's point at that end (positive to the
// left of the first pipe's direction), y an elevation. Under pipe i the trench bottom lies at P_i.y, the
// pipe's z less its sand bed; the wall beside it leaves the bottom at P_i.x -/+ (D_i / 2 + W_i) and leans
// out by (height above the bottom) / grade up to the ground G_i.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "RvMtMathematics.h"
#include "RvNtTrenchPolylines.h"
#include "RvNtTrenchValues.h"
#include "RvRsNetTrenchSegment.h"
#include "gepoly3d.h"
#include "gevec2d.h"
#include "rvutContours.h"

namespace {

using rvnttrench::kTrenchTolerance;

AcGeVector2d planVector(const AcGePoint3d& from, const AcGePoint3d& to) {
  return AcGeVector2d(to.x - from.x, to.y - from.y);
}

double planDistance(const AcGePoint3d& a, const AcGePoint3d& b) { return planVector(a, b).length(); }

bool sameSectionLevel(double a, double b) { return std::fabs(a - b) <= kTrenchTolerance; }

// Whether the three points lie on one line: one level, or one ratio dx / dy for each pair. A pair on one
// level beside a pair that is not is no line.
bool onOneSectionLine(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c) {
  if (sameSectionLevel(a.y, b.y) && sameSectionLevel(b.y, c.y) && sameSectionLevel(a.y, c.y)) return true;
  if (b.y == a.y || c.y == b.y || c.y == a.y) return false;
  const double ab = (b.x - a.x) / (b.y - a.y), bc = (c.x - b.x) / (c.y - b.y), ac = (c.x - a.x) / (c.y - a.y);
  return std::fabs(ab - bc) <= kTrenchTolerance && std::fabs(bc - ac) <= kTrenchTolerance &&
         std::fabs(ab - ac) <= kTrenchTolerance;
}

// Sorts the points from..to (exclusive) by y, ascending or descending.
void sortSectionRun(AcArray<AcGePoint2d>& points, int from, int to, bool ascending) {
  AcGePoint2d* first = points.asArrayPtr() + from;
  AcGePoint2d* last = points.asArrayPtr() + to;
  std::stable_sort(first, last, [ascending](const AcGePoint2d& a, const AcGePoint2d& b) {
    return ascending ? a.y < b.y : a.y > b.y;
  });
}

// The points where the section's walls run straight down or up, put in the order of the outline: the
// left wall downwards, the right wall upwards, a step between pipes from the level it is reached at.
void orderVerticalRuns(AcArray<AcGePoint2d>& points) {
  const int n = points.length();
  int start = 0;
  while (start < n) {
    int end = start + 1;
    while (end < n && std::fabs(points[end].x - points[end - 1].x) < kTrenchTolerance) ++end;
    if (end - start >= 2) {
      if (start == 0) {
        sortSectionRun(points, start, end, false);
      } else {
        sortSectionRun(points, start, end, true);
        if (end < n && std::fabs(points[start].y - points[start - 1].y) > kTrenchTolerance)
          std::reverse(points.asArrayPtr() + start, points.asArrayPtr() + end);
      }
    }
    start = end;
  }
}

struct BottomCorner {
  double x;
  double y;
};

bool isBottomCorner(const AcGePoint2d& point, const AcArray<BottomCorner>& corners) {
  for (const BottomCorner& corner : corners)
    if (std::hypot(point.x - corner.x, point.y - corner.y) <= kTrenchTolerance) return true;
  return false;
}

// Removes pairs of neighbours on one level where neither is a bottom corner of a pipe, until none is left.
void removeLooseLevels(AcArray<AcGePoint2d>& points, const AcArray<BottomCorner>& corners) {
  bool removed = true;
  while (removed && points.length() >= 2) {
    removed = false;
    int k = 0;
    while (k + 1 < points.length()) {
      const bool level = sameSectionLevel(points[k].y, points[k + 1].y);
      if (level && !isBottomCorner(points[k], corners) && !isBottomCorner(points[k + 1], corners)) {
        points.removeAt(k + 1);
        points.removeAt(k);
        removed = true;
        continue;
      }
      ++k;
    }
  }
}

void removeCollinearPoints(AcArray<AcGePoint2d>& points) {
  if (points.length() < 3) return;
  int k = 0;
  while (k + 2 < points.length()) {
    if (onOneSectionLine(points[k], points[k + 1], points[k + 2])) {
      points.removeAt(k + 1);
      continue;
    }
    ++k;
  }
}

// The quadrilateral of the shortage layer s over a bottom edge from a to b, widened by the walls.
double shortageLayerArea(const AcGePoint2d& a, const AcGePoint2d& b, double s, double grade) {
  AcArray<AcGePoint2d> quad;
  quad.append(AcGePoint2d(a.x - s / grade, a.y + s));
  quad.append(a);
  quad.append(b);
  quad.append(AcGePoint2d(b.x + s / grade, b.y + s));
  return rvnttrench::polygonArea(quad);
}

}  // namespace

// ---- helpers of the outline ----

int RvRsNetTrenchSegment::compareByX(const void* a, const void* b) {
  const double x = static_cast<const AcGePoint2d*>(a)->x, y = static_cast<const AcGePoint2d*>(b)->x;
  return x < y ? -1 : (x > y ? 1 : 0);
}

int RvRsNetTrenchSegment::compareByY(const void* a, const void* b) {
  const double x = static_cast<const AcGePoint2d*>(a)->y, y = static_cast<const AcGePoint2d*>(b)->y;
  return x < y ? -1 : (x > y ? 1 : 0);
}

void RvRsNetTrenchSegment::sortPointsByX(AcArray<AcGePoint2d>& points) {
  if (points.length() < 2) return;
  std::qsort(points.asArrayPtr(), static_cast<size_t>(points.length()), sizeof(AcGePoint2d), compareByX);
}

void RvRsNetTrenchSegment::sortPointsByY(AcArray<AcGePoint2d>& points) {
  if (points.length() < 2) return;
  std::qsort(points.asArrayPtr(), static_cast<size_t>(points.length()), sizeof(AcGePoint2d), compareByY);
}

void RvRsNetTrenchSegment::calculateZInPoint(const AcGePoint3d& a, const AcGePoint3d& b, AcGePoint3d& p) const {
  p.z = a.z + (b.z - a.z) * planDistance(p, a) / planDistance(b, a);
}

bool RvRsNetTrenchSegment::isPointInsidePolyline(const AcDbPolyline* polyline, const AcGePoint3d& point) const {
  if (polyline == nullptr) return false;
  RvMtMathematics mathematics;
  int location = 0;
  const AcGePolyline3d contour(rvnttrench::polylinePoints(*polyline));
  return mathematics.rvmtPointLocationContour(contour, point, location) == 0 && location == 1;
}

double RvRsNetTrenchSegment::signedOffset(const AcGePoint3d& origin, const AcGePoint3d& point) const {
  const AcGePoint3d& firstStart = mParams.front()->mStartPipeCoordinate;
  const AcGePoint3d& firstEnd = mParams.front()->mEndPipeCoordinate;
  const AcGeVector2d u = planVector(origin, point), dir = planVector(firstStart, firstEnd);
  return signByVectors(dir, u) * u.length();
}

// ---- the outline of one section ----

AcDbPolyline* RvRsNetTrenchSegment::calculateSections(const AcArray<double>& G, const AcArray<AcGePoint2d>& P,
                                                      const AcArray<double>& D, const AcArray<double>& W) const {
  assertReadEnabled();
  const int n = std::min({G.length(), P.length(), D.length(), W.length()});
  const double grade = mGrade;
  // The trench each pipe would need alone.
  std::vector<std::unique_ptr<AcDbPolyline>> alone;
  AcArray<BottomCorner> corners;
  double left = 1e10, right = -1e10, top = -1e10;
  for (int i = 0; i < n; ++i) {
    const double half = D[i] / 2.0 + W[i], run = (G[i] - P[i].y) / grade;
    AcArray<AcGePoint2d> trapezoid;
    trapezoid.append(AcGePoint2d(P[i].x - half - run, G[i]));
    trapezoid.append(AcGePoint2d(P[i].x - half, P[i].y));
    trapezoid.append(AcGePoint2d(P[i].x + half, P[i].y));
    trapezoid.append(AcGePoint2d(P[i].x + half + run, G[i]));
    trapezoid.append(trapezoid[0]);
    alone.emplace_back(rvnttrench::newPolyline(trapezoid));
    corners.append(BottomCorner{P[i].x - half, P[i].y});
    corners.append(BottomCorner{P[i].x + half, P[i].y});
    left = std::min(left, trapezoid[0].x);
    right = std::max(right, trapezoid[3].x);
    top = std::max(top, G[i]);
  }

  // Where the walls of each pipe at or below another cross that pipe's bottom level, unless the point lies
  // inside another pipe's trench.
  AcArray<AcGePoint2d> points;
  for (int d = 0; d < n; ++d) {
    for (int i = 0; i < n; ++i) {
      if (!(P[i].y <= P[d].y)) continue;
      const double reach = W[i] + D[i] / 2.0 + (P[d].y - P[i].y) / grade;
      const AcGePoint2d candidates[] = {AcGePoint2d(P[i].x - reach, P[d].y), AcGePoint2d(P[i].x + reach, P[d].y)};
      for (const AcGePoint2d& candidate : candidates) {
        const AcGePoint3d at(candidate.x, candidate.y, 0.0);
        const bool inside = std::any_of(alone.begin(), alone.end(), [&](const auto& trapezoid) {
          return isPointInsidePolyline(trapezoid.get(), at);
        });
        if (!inside) points.append(candidate);
      }
    }
  }
  alone.clear();
  rvutRemoveDuplicatesPoints2D(points);
  sortPointsByX(points);
  orderVerticalRuns(points);
  removeLooseLevels(points, corners);
  points.insertAt(0, AcGePoint2d(left, top));
  points.append(AcGePoint2d(right, top));
  removeCollinearPoints(points);
  points.append(points[0]);
  return rvnttrench::newPolyline(points);
}

// ---- calculate and its steps ----

void RvRsNetTrenchSegment::calculate() {
  assertWriteEnabled(true, true);
  resetOutputParams();
  // Without pipes there is no section to compute.
  if (mParams.empty()) {
    markTrenchForUpdate();
    return;
  }
  double start = 0.0, end = 0.0;
  for (const auto& pipe : mParams) {
    start += pipe->mStartElevation;
    end += pipe->mEndElevation;
  }
  mStartElevation = start / static_cast<double>(mParams.size());
  mEndElevation = end / static_cast<double>(mParams.size());
  calculatePipesVolume();
  calculateLength();
  calculateSegmentVolume();
  calculateSandVolume();
  calculateHeights();
  mFilingUpVolume = mTrenchVolume - mSandVolume - mPipesVolume;
  calculateManualDiggingVolume();
  mExcessVolume = mPipesVolume + mSandVolume;
  mMechanizedDiggingVolume = mTrenchVolume - mManualDiggingVolume;
  mExcessWeight = mExcessVolume * mDensity;
  markTrenchForUpdate();
}

void RvRsNetTrenchSegment::calculatePipesVolume() {
  mPipesVolume = 0.0;
  for (const auto& pipe : mParams) {
    const double d = pipe->mPipeDiameter, length = pipe->mStartPipeCoordinate.distanceTo(pipe->mEndPipeCoordinate);
    mPipesVolume += rvnttrench::kTrenchPi * d * d * length / 4.0;
  }
}

// The segment ends on the lines across it through its pipes' end points; measured along the first pipe
// they lie at that pipe's own ends, so the length is the first pipe's plan length.
void RvRsNetTrenchSegment::calculateLength() {
  if (mParams.empty()) return;
  mLength = planDistance(mParams.front()->mStartPipeCoordinate, mParams.front()->mEndPipeCoordinate);
}

double RvRsNetTrenchSegment::calculateSectionArea(bool atEnd, AcDbPolyline& contour) const {
  const AcGePoint3d& origin = atEnd ? mParams.front()->mEndPipeCoordinate : mParams.front()->mStartPipeCoordinate;
  const double ground = atEnd ? mEndElevation : mStartElevation;
  AcArray<double> G, D, W;
  AcArray<AcGePoint2d> P;
  for (const auto& pipe : mParams) {
    const AcGePoint3d& at = atEnd ? pipe->mEndPipeCoordinate : pipe->mStartPipeCoordinate;
    D.append(pipe->mPipeDiameter);
    P.append(AcGePoint2d(signedOffset(origin, at), at.z - pipe->mPouringHeight));
    W.append(pipe->mWorkZone - pipe->mPouringHeight / mGrade);
    G.append(ground);
  }
  const std::unique_ptr<AcDbPolyline> outline(calculateSections(G, P, D, W));
  rvnttrench::copyPolyline(*outline, contour);
  double area = 0.0;
  contour.getArea(area);
  return area;
}

void RvRsNetTrenchSegment::calculateStartSectionArea() {
  mStartSectionArea = calculateSectionArea(false, mStartSectionContour);
}

void RvRsNetTrenchSegment::calculateEndSectionArea() {
  mEndSectionArea = calculateSectionArea(true, mEndSectionContour);
}

void RvRsNetTrenchSegment::calculateSegmentVolume() {
  calculateStartSectionArea();
  calculateEndSectionArea();
  mTrenchVolume = (mStartSectionArea + mEndSectionArea) / 2.0 * mLength;
}

double RvRsNetTrenchSegment::sandArea(bool atEnd, double* pipeArea) const {
  const AcGePoint3d& origin = atEnd ? mParams.front()->mEndPipeCoordinate : mParams.front()->mStartPipeCoordinate;
  double area = 0.0;
  for (const auto& pipe : mParams) {
    const double pouring = pipe->mPouringHeight, filling = pipe->mFilingUpHeight;
    if (pouring < kTrenchTolerance && filling < kTrenchTolerance) continue;
    const AcGePoint3d& at = atEnd ? pipe->mEndPipeCoordinate : pipe->mStartPipeCoordinate;
    const double d = pipe->mPipeDiameter, u = signedOffset(origin, at), h = d / 2.0;
    const double w = pipe->mWorkZone - pouring / mGrade, v = at.z - pouring;
    const bool covered = filling > kTrenchTolerance;
    const double t = covered ? at.z + d + filling : at.z;
    // Built left to right along the bottom, which the order by x keeps where two corners share an x.
    AcArray<AcGePoint2d> trapezoid;
    trapezoid.append(AcGePoint2d(u - h - w + (v - t) / mGrade, t));
    trapezoid.append(AcGePoint2d(u - h - w, v));
    trapezoid.append(AcGePoint2d(u + h + w, v));
    trapezoid.append(AcGePoint2d(u + h + w - (v - t) / mGrade, t));
    std::stable_sort(trapezoid.asArrayPtr(), trapezoid.asArrayPtr() + trapezoid.length(),
                     [](const AcGePoint2d& a, const AcGePoint2d& b) { return a.x < b.x; });
    area += rvnttrench::polygonArea(trapezoid);
    if (covered && pipeArea != nullptr) *pipeArea += rvnttrench::kTrenchPi * d * d / 4.0;
  }
  return area;
}

void RvRsNetTrenchSegment::calculateSandVolume() {
  double pipeArea = 0.0;
  const double start = sandArea(false, &pipeArea), end = sandArea(true, nullptr);
  mSandVolume = (start + end) / 2.0 * mLength - pipeArea * mLength;
}

// The depth at each end runs from the ground down to the trench bottom under the deepest pipe.
void RvRsNetTrenchSegment::calculateHeights() {
  mStartHeight = 0.0;
  mEndHeight = 0.0;
  for (const auto& pipe : mParams) {
    mStartHeight = std::max(mStartHeight, mStartElevation - (pipe->mStartPipeCoordinate.z - pipe->mPouringHeight));
    mEndHeight = std::max(mEndHeight, mEndElevation - (pipe->mEndPipeCoordinate.z - pipe->mPouringHeight));
  }
}

double RvRsNetTrenchSegment::shortageArea(const AcDbPolyline& contour) const {
  // Vertex 0 is the top left corner, numVerts - 2 the top right one and the last repeats the first.
  const int n = static_cast<int>(contour.numVerts());
  double area = 0.0;
  if (n < 4) return area;
  AcGePoint2d prev;
  contour.getPointAt(1, prev);
  for (int k = 2; k <= n - 3; ++k) {
    AcGePoint2d cur;
    contour.getPointAt(static_cast<unsigned int>(k), cur);
    if (std::fabs(prev.y - cur.y) < kTrenchTolerance) area += shortageLayerArea(prev, cur, mShortage, mGrade);
    prev = cur;
  }
  return area;
}

void RvRsNetTrenchSegment::calculateManualDiggingVolume() {
  if (mShortage < kTrenchTolerance) {
    mManualDiggingVolume = 0.0;
    return;
  }
  mManualDiggingVolume = (shortageArea(mStartSectionContour) + shortageArea(mEndSectionContour)) / 2.0 * mLength;
}
