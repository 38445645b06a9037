#include "RvPlanStationIndex.h"

#include <algorithm>

#include "RvGeSpiral.h"
#include "RvPlanGeometry.h"
#include "getol.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"

namespace rvplan {
namespace {

// Elements a leaf of the box tree holds.
constexpr int kLeafElements = 4;
// The rounding of a projection relative to the coordinates, widely bounded: boxes are widened by it.
constexpr double kStationIndexRounding = 1e-7;
// A curve or spiral is sampled in pieces that turn by at most this.
constexpr double kStationIndexPieceTurn = 0.05;
constexpr int kStationIndexMinPieces = 4;
constexpr int kStationIndexMaxPieces = 4096;
// A spiral whose offset reaches this share of its smallest radius is not boxed: its parallel curve bends
// too sharply to be bounded so.
constexpr double kStationIndexOffsetShare = 0.5;
// Radii of this magnitude are straight.
constexpr double kStationIndexStraight = 1e20;

double curvatureOfRadius(double radius) {
  return std::fabs(radius) >= kStationIndexStraight ? 0.0 : 1.0 / std::fabs(radius);
}

}  // namespace

void PlanStationIndex::Box::add(const AcGePoint2d& p) {
  x0 = std::min(x0, p.x);
  y0 = std::min(y0, p.y);
  x1 = std::max(x1, p.x);
  y1 = std::max(y1, p.y);
}

void PlanStationIndex::Box::add(const Box& other) {
  x0 = std::min(x0, other.x0);
  y0 = std::min(y0, other.y0);
  x1 = std::max(x1, other.x1);
  y1 = std::max(y1, other.y1);
}

void PlanStationIndex::Box::widen(double by) {
  x0 -= by;
  y0 -= by;
  x1 += by;
  y1 += by;
}

bool PlanStationIndex::Box::finite() const {
  return std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1);
}

double PlanStationIndex::Box::distanceTo(const AcGePoint2d& p) const {
  const double dx = std::max({x0 - p.x, 0.0, p.x - x1});
  const double dy = std::max({y0 - p.y, 0.0, p.y - y1});
  return std::sqrt(dx * dx + dy * dy);
}

// A curve of length `length` whose curvature is at most `bend`, sampled at pieces + 1 points by
// `pointAt(k, pieces)`: a piece of length l that turns by at most t <= pi/2 keeps between the ends of its
// chord and within l sin t of it, so the samples' box widened by that holds the curve.
template <class PointAt>
bool addCurve(PlanStationIndex::Box& box, double length, double bend, PointAt&& pointAt) {
  if (!(length >= 0.0) || !std::isfinite(length) || !(bend >= 0.0) || !std::isfinite(bend)) return false;
  const int pieces = std::clamp(int(std::ceil(bend * length / kStationIndexPieceTurn)), kStationIndexMinPieces,
                                kStationIndexMaxPieces);
  const double piece = length / pieces;
  const double turn = bend * piece;
  if (turn > kPi / 2) return false;
  for (int k = 0; k <= pieces; ++k) box.add(pointAt(k, pieces));
  box.widen(piece * std::sin(turn));
  return true;
}

bool PlanStationIndex::footBox(const RvRsPlanEntity& element, Box& box) {
  switch (element.type()) {
    case RvSt::kPlanEntityBreak:
    case RvSt::kPlanEntitySwitch:
      // Neither projects a point: the empty box, which no point comes near.
      return true;
    case RvSt::kPlanEntityTangent:
      box.add(element.startPoint(0));
      box.add(element.endPoint(0));
      break;
    case RvSt::kPlanEntityCurve: {
      const double r = std::fabs(element.asCurve()->radius());
      const double length = element.length(0);
      if (!(r > 0.0)) return false;
      const bool sampled = addCurve(box, length, 1.0 / r, [&](int k, int n) {
        return element.pointLocation(k == n ? length : length * k / n, 0.0);
      });
      if (!sampled) return false;
      break;
    }
    case RvSt::kPlanEntitySpiral: {
      RvGeSpiral spiral = element.asSpiral()->spiral();
      const double curvature = std::max(curvatureOfRadius(spiral.startRadius()), curvatureOfRadius(spiral.endRadius()));
      const double share = curvature * std::fabs(spiral.offset());
      if (!(share < kStationIndexOffsetShare)) return false;
      // The parallel curve bends by at most the clothoid's curvature over (1 - share), and its pieces
      // between evenly spaced parameters are at most (1 + share) / (1 - share) of the even share of its
      // length, however its parameter runs.
      const double length = spiral.length() * (1.0 + share) / (1.0 - share);
      const bool sampled = addCurve(box, length, curvature / (1.0 - share),
                                    [&](int k, int n) { return spiral.evalPoint(k == n ? 1.0 : double(k) / n); });
      if (!sampled) return false;
      break;
    }
    default: return false;
  }
  if (!box.finite()) return false;
  const double magnitude = std::max({std::fabs(box.x0), std::fabs(box.y0), std::fabs(box.x1), std::fabs(box.y1)});
  box.widen(2.0 * AcGeContext::gTol.equalPoint() + kStationIndexRounding * (1.0 + magnitude));
  return true;
}

PlanStationIndex::PlanStationIndex(const std::vector<RvRsPlanEntity*>& elements) {
  mLengths.reserve(elements.size());
  mBefore.reserve(elements.size() + 1);
  double sum = 0.0;
  mBefore.push_back(sum);
  for (const RvRsPlanEntity* element : elements) {
    const double len = element->length(0);
    mRising = mRising && len >= 0.0;
    mLengths.push_back(len);
    sum += len;
    mBefore.push_back(sum);
  }
  buildBoxes(elements);
}

int PlanStationIndex::firstEndingAfter(double station, double& before) const {
  const int n = int(mLengths.size());
  int index = n;
  if (mRising) {
    // A walk stops at the first element where the station is below the sum before it plus its length,
    // that is the sum after it; the sums never fall.
    index = int(std::upper_bound(mBefore.begin() + 1, mBefore.end(), station) - (mBefore.begin() + 1));
  } else {
    for (int i = 0; i < n; ++i) {
      if (station < mBefore[size_t(i)] + mLengths[size_t(i)]) {
        index = i;
        break;
      }
    }
  }
  if (index >= n) return -1;
  before = mBefore[size_t(index)];
  return index;
}

void PlanStationIndex::buildBoxes(const std::vector<RvRsPlanEntity*>& elements) {
  if (elements.empty()) return;
  mElementBox.assign(elements.size(), Box());
  for (size_t i = 0; i < elements.size(); ++i)
    if (!footBox(*elements[i], mElementBox[i])) return;
  // Leaves of up to kLeafElements elements: fewer than two nodes an element.
  const size_t nodes = 2 * elements.size();
  mNodeBox.reserve(nodes);
  mFirst.reserve(nodes);
  mLast.reserve(nodes);
  mLeft.reserve(nodes);
  mRight.reserve(nodes);
  buildNode(0, int(elements.size()) - 1);
  mBoxed = true;
}

int PlanStationIndex::buildNode(int first, int last) {
  const int node = int(mNodeBox.size());
  mNodeBox.emplace_back();
  mFirst.push_back(first);
  mLast.push_back(last);
  mLeft.push_back(-1);
  mRight.push_back(-1);
  Box box;
  if (last - first + 1 <= kLeafElements) {
    for (int i = first; i <= last; ++i) box.add(mElementBox[size_t(i)]);
  } else {
    const int middle = first + (last - first) / 2;
    const int left = buildNode(first, middle);
    const int right = buildNode(middle + 1, last);
    mLeft[size_t(node)] = left;
    mRight[size_t(node)] = right;
    box.add(mNodeBox[size_t(left)]);
    box.add(mNodeBox[size_t(right)]);
  }
  mNodeBox[size_t(node)] = box;
  return node;
}

}  // namespace rvplan
