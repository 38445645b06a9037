/*
 * Keeps a plan as an owned chain of elements, joined end to end, and converts between points,
 * stations along the chain and offsets from it. Elements enter through append, which tests the
 * join and hands out numbers, or through link, which copying and reading use for chains already in
 * order. Station queries go through holding, point queries through stationOffset; both use a
 * lazily built index on longer chains and walk short ones, with the same answer. That index is a
 * cache of lengths and boxes, so code that changes the chain has to drop it. Filing reads into a
 * temporary plan and then swaps.
 */
#include "plan/RvRsAlignmentPlan.h"

#include <algorithm>
#include <limits>

#include "RvDb3dPolyline.h"
#include "RvDbArc.h"
#include "RvDbLine.h"
#include "RvFilingChecks.h"
#include "RvPlanGeometry.h"
#include "RvPlanStationIndex.h"
#include "dbents.h"
#include "dbpl.h"
#include "gearc2d.h"
#include "gearc3d.h"
#include "gelent2d.h"
#include "gelnsg2d.h"
#include "gelnsg3d.h"
#include "gepoly2d.h"
#include "plan/RvRsPlanEntityBreak.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "plan/RvRsPlanEntitySwitch.h"
#include "plan/RvRsPlanEntityTangent.h"

namespace {
// The end of a chain parameter's domain: parameters at or below it have no station.
constexpr double kLowestChainParam = -1.0;
// The filing of versions 1 and 2 keeps only the lowest bit of the running number.
constexpr Adesk::UInt32 kVersionWithNumber = 3;
// From this version on, two full-length flags follow the four locks; version 1 holds the four
// locks only.
constexpr Adesk::UInt32 kVersionWithFullLength = 2;
// A chain of at most this many elements is walked: keeping its sums and extents would cost more than
// they save (temporary plans of a polyline's few pieces).
constexpr int kWalkedChainElements = 8;

std::unique_ptr<RvRsPlanEntity> planElementFromSegment(const AcGeLineSeg2d& line) {
  return std::make_unique<RvRsPlanEntityTangent>(line);
}
std::unique_ptr<RvRsPlanEntity> planElementFromArc(const AcGePoint2d& start, const AcGePoint2d& centre,
                                                   const AcGePoint2d& end, bool clockwise) {
  return std::make_unique<RvRsPlanEntityCurve>(start, centre, end, clockwise ? 1 : 0);
}
}  // namespace

RvRsAlignmentPlan::RvRsAlignmentPlan(AcDbObject* owner) : RvRsObject(owner) {}

// A null curve or one of another kind leaves the plan empty. The chain is empty when the new line
// or arc element is appended, so there is no join to fail and the plan takes ownership of it.
RvRsAlignmentPlan::RvRsAlignmentPlan(const AcDbCurve* curve, AcDbObject* owner) : RvRsObject(owner) {
  if (!curve) return;
  if (AcDbLine::cast(curve) || RvDbLine::cast(curve)) {
    append(new RvRsPlanEntityTangent(curve));
  } else if (AcDbArc::cast(curve) || RvDbArc::cast(curve)) {
    append(new RvRsPlanEntityCurve(curve));
  } else if (const AcDbPolyline* polyline = AcDbPolyline::cast(curve)) {
    append(polyline);
  } else if (const RvDb3dPolyline* polyline3d = RvDb3dPolyline::cast(curve)) {
    append(polyline3d);
  }
}

RvRsAlignmentPlan::RvRsAlignmentPlan(const RvRsAlignmentPlan& other) : RvRsObject(nullptr) { *this = other; }

RvRsAlignmentPlan& RvRsAlignmentPlan::operator=(const RvRsAlignmentPlan& other) {
  // Without this test deleteAll would destroy the elements about to be cloned. The copies go
  // through link, not append: order, orientation and numbers stay as the source has them, with no
  // join test. The owner is not taken over.
  if (this == &other) return *this;
  assertWriteEnabled(true, true);
  deleteAll();
  mLastNumber = other.mLastNumber;
  mBlockStartPoint = other.mBlockStartPoint;
  mBlockStartDirection = other.mBlockStartDirection;
  mBlockEndPoint = other.mBlockEndPoint;
  mBlockEndDirection = other.mBlockEndDirection;
  mUseFullLength = other.mUseFullLength;
  mUseFullLengthExcludeLast = other.mUseFullLengthExcludeLast;
  for (const RvRsPlanEntity* element : other.mElements) {
    RvRsPlanEntity* copy = element->clone();
    if (!copy) continue;
    link(copy);
  }
  return *this;
}

RvRsAlignmentPlan::~RvRsAlignmentPlan() { deleteAll(); }

void RvRsAlignmentPlan::deleteAll() {
  dropStationIndex();
  for (RvRsPlanEntity* element : mElements) delete element;
  mElements.clear();
}

// Puts an element at the tail and takes ownership. It tests no join and gives no number, so
// callers must bring elements that already fit, as append does after its own test.
void RvRsAlignmentPlan::link(RvRsPlanEntity* element) {
  dropStationIndex();
  RvRsPlanEntity* previous = mElements.empty() ? nullptr : mElements.back();
  if (previous) {
    previous->mNext = element;
    element->mPrevious = previous;
  }
  element->mNext = nullptr;
  element->mPlan = this;
  mElements.push_back(element);
}

void RvRsAlignmentPlan::setOwnerDbObject(AcDbObject* owner) {
  RvRsObject::setOwnerDbObject(owner);
  for (RvRsPlanEntity* element : mElements) element->setOwnerDbObject(owner);
}

RvRsPlanEntity* RvRsAlignmentPlan::at(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  return mElements[size_t(index)];
}
RvRsPlanEntity* RvRsAlignmentPlan::atNumber(int number) const {
  for (RvRsPlanEntity* element : mElements)
    if (element->number() == number) return element;
  return nullptr;
}
RvRsPlanEntity* RvRsAlignmentPlan::first() const { return mElements.empty() ? nullptr : mElements.front(); }
RvRsPlanEntity* RvRsAlignmentPlan::last() const { return mElements.empty() ? nullptr : mElements.back(); }
void RvRsAlignmentPlan::setLastNumber(int number) {
  assertWriteEnabled(true, true);
  mLastNumber = number;
}

// Returns 1 when the plan has taken the element over and 0 when it stays the caller's. An element
// whose start misses the chain's end is flipped and tried once more: with the chain ending at
// (10,0), an element from (20,0) to (10,0) is turned and joins.
int RvRsAlignmentPlan::append(RvRsPlanEntity* element) {
  if (!element) return 0;
  assertWriteEnabled(true, true);
  if (!mElements.empty()) {
    const AcGePoint2d end = mElements.back()->endPoint(0);
    if (end.distanceTo(element->startPoint(0)) > rvplan::kJoinTolerance) {
      element->flip();
      if (end.distanceTo(element->startPoint(0)) > rvplan::kJoinTolerance) return 0;
    }
  }
  // The counter stops at the largest number rather than wrap into numbers of another meaning.
  if (element->number() == -1) {
    // Only elements without a number (-1) get one, and only after the join test, so a refused
    // element uses none up.
    element->mNumber = mLastNumber;
    if (mLastNumber < std::numeric_limits<int>::max()) ++mLastNumber;
  }
  dropStationIndex();
  if (mElements.empty()) {
    element->mPlan = this;
    mElements.push_back(element);
  } else {
    link(element);
  }
  return 1;
}

int RvRsAlignmentPlan::append(const RvRsAlignmentPlan* other) {
  if (!other || other->mElements.empty()) return 0;
  // The join is tested before anything is cloned, so a plan that does not continue this one adds
  // nothing. Unlike a polyline, the other plan is not tried from its far end.
  if (!mElements.empty() && endPoint().distanceTo(other->startPoint()) > rvplan::kJoinTolerance) return 0;
  for (const RvRsPlanEntity* element : other->mElements) {
    RvRsPlanEntity* copy = element->clone();
    if (copy && !append(copy)) delete copy;
  }
  return 1;
}

namespace {
// Segments of a polyline as plan elements, in the polyline's own order.
template <class Polyline, class Segments>
void planSegmentsOf(const Polyline* polyline, int vertexCount, Segments&& segmentAt) {
  // A closed polyline has one segment more, from the last vertex back to the first: four vertices
  // give four segments closed and three open.
  const int segments = polyline->isClosed() ? vertexCount : vertexCount - 1;
  for (int i = 0; i < segments; ++i) segmentAt(i);
}
}  // namespace

// Only line and arc segments become elements; a segment between coincident vertices is neither and
// is passed over. The pieces are gathered first because appendPieces may have to take them in
// reverse.
int RvRsAlignmentPlan::append(const AcDbPolyline* polyline) {
  if (!polyline || polyline->numVerts() < 1) return 0;
  const int vertexCount = int(polyline->numVerts());
  std::vector<std::unique_ptr<RvRsPlanEntity>> pieces;
  planSegmentsOf(polyline, vertexCount, [&](int i) {
    if (polyline->segType(unsigned(i)) == AcDbPolyline::kLine) {
      AcGeLineSeg2d line;
      if (polyline->getLineSegAt(unsigned(i), line) == Acad::eOk) pieces.push_back(planElementFromSegment(line));
    } else if (polyline->segType(unsigned(i)) == AcDbPolyline::kArc) {
      AcGeCircArc2d arc;
      if (polyline->getArcSegAt(unsigned(i), arc) == Acad::eOk)
        pieces.push_back(planElementFromArc(arc.startPoint(), arc.center(), arc.endPoint(), arc.isClockWise()));
    }
  });
  AcGePoint2d first, lastPoint;
  polyline->getPointAt(0, first);
  polyline->getPointAt(unsigned(vertexCount - 1), lastPoint);
  return appendPieces(pieces, first, lastPoint);
}

// The end points are compared by x and y alone, so a difference in elevation does not keep the
// polyline from joining.
int RvRsAlignmentPlan::append(const RvDb3dPolyline* polyline) {
  if (!polyline || polyline->numVerts() < 1) return 0;
  const int vertexCount = polyline->numVerts();
  std::vector<std::unique_ptr<RvRsPlanEntity>> pieces;
  planSegmentsOf(polyline, vertexCount, [&](int i) {
    if (polyline->segType(i) == 0) {
      AcGeLineSeg3d line;
      if (polyline->getLineSegAt(i, line) == Acad::eOk) pieces.push_back(std::make_unique<RvRsPlanEntityTangent>(line));
    } else if (polyline->segType(i) == 1) {
      AcGeCircArc3d arc;
      if (polyline->getArcSegAt(i, arc) == Acad::eOk) pieces.push_back(std::make_unique<RvRsPlanEntityCurve>(arc));
    }
  });
  AcGePoint3d first, lastPoint;
  polyline->getPointAt(0, first);
  polyline->getPointAt(vertexCount - 1, lastPoint);
  return appendPieces(pieces, AcGePoint2d(first.x, first.y), AcGePoint2d(lastPoint.x, lastPoint.y));
}

int RvRsAlignmentPlan::appendPieces(std::vector<std::unique_ptr<RvRsPlanEntity>>& pieces, const AcGePoint2d& first,
                                    const AcGePoint2d& lastPoint) {
  // With elements present, one end of the polyline must lie at the chain's end, and the first
  // point is preferred. If only the last point fits, the order is reversed and each piece flipped:
  // A-B-C meeting the chain at C is added as C-B, then B-A. An empty plan takes the polyline's own
  // order.
  bool backwards = false;
  if (!mElements.empty()) {
    const AcGePoint2d end = endPoint();
    if (first.distanceTo(end) <= rvplan::kJoinTolerance) backwards = false;
    else if (lastPoint.distanceTo(end) <= rvplan::kJoinTolerance) backwards = true;
    else return 0;
  }
  if (backwards) std::reverse(pieces.begin(), pieces.end());
  // Ownership passes only when append takes the piece; a refused one is still held by its
  // unique_ptr and is deleted with the vector.
  for (auto& piece : pieces) {
    if (backwards) piece->flip();
    if (append(piece.get())) piece.release();
  }
  return 1;
}

// Goes through a temporary polyline with zero bulges, so the fit points are joined by straight
// segments. No fit points give 0.
int RvRsAlignmentPlan::append(const AcGePolyline2d& polyline) {
  AcDbPolyline temporary;
  for (int i = 0; i < polyline.numFitPoints(); ++i)
    temporary.addVertexAt(unsigned(i), polyline.fitPointAt(i), 0.0, -1.0, -1.0);
  return append(&temporary);
}

// An index out of range does nothing, which is what lets removeFirst and removeLast be called on
// an empty plan. The neighbours are linked to each other without testing that their ends meet.
void RvRsAlignmentPlan::removeAt(int index) {
  if (index < 0 || index >= count()) return;
  assertWriteEnabled(true, true);
  RvRsPlanEntity* element = mElements[size_t(index)];
  RvRsPlanEntity* before = element->mPrevious;
  RvRsPlanEntity* after = element->mNext;
  if (before) before->mNext = after;
  if (after) after->mPrevious = before;
  dropStationIndex();
  mElements.erase(mElements.begin() + index);
  delete element;
}
void RvRsAlignmentPlan::removeFirst() { removeAt(0); }
void RvRsAlignmentPlan::removeLast() { removeAt(count() - 1); }
void RvRsAlignmentPlan::removeAll() {
  assertWriteEnabled(true, true);
  deleteAll();
}

void RvRsAlignmentPlan::setBlockStartPoint(int lock) {
  assertWriteEnabled(true, true);
  mBlockStartPoint = lock != 0;
}
void RvRsAlignmentPlan::setBlockStartDirection(int lock) {
  assertWriteEnabled(true, true);
  mBlockStartDirection = lock != 0;
}
void RvRsAlignmentPlan::setBlockEndPoint(int lock) {
  assertWriteEnabled(true, true);
  mBlockEndPoint = lock != 0;
}
void RvRsAlignmentPlan::setBlockEndDirection(int lock) {
  assertWriteEnabled(true, true);
  mBlockEndDirection = lock != 0;
}
void RvRsAlignmentPlan::setUseFullLength(bool on) {
  assertWriteEnabled(true, true);
  // Dropping the sums makes the next query ask the elements for their lengths again.
  dropStationIndex();
  mUseFullLength = on;
}
void RvRsAlignmentPlan::setUseFullLengthExcludeLast(bool on) {
  assertWriteEnabled(true, true);
  dropStationIndex();
  mUseFullLengthExcludeLast = on;
}

void RvRsAlignmentPlan::dropStationIndex() const { mStationIndex.reset(); }

// Null means the chain is short enough to walk, so callers need both paths. The index is built on
// the first query after a drop and belongs to the plan; the pointer must not be kept across a
// change of the chain.
const rvplan::PlanStationIndex* RvRsAlignmentPlan::stationIndex() const {
  if (count() <= kWalkedChainElements) return nullptr;
  if (!mStationIndex) mStationIndex = std::make_unique<rvplan::PlanStationIndex>(mElements);
  return mStationIndex.get();
}

double RvRsAlignmentPlan::endStation() const {
  if (const rvplan::PlanStationIndex* index = stationIndex()) return index->endStation();
  double sum = 0.0;
  for (const RvRsPlanEntity* element : mElements) sum += element->length(0);
  return sum;
}
double RvRsAlignmentPlan::length() const { return std::fabs(endStation() - startStation()); }
int RvRsAlignmentPlan::isValid() const { return endStation() != 0.0; }
int RvRsAlignmentPlan::isStationValid(double station) const { return station >= 0.0 && station <= endStation(); }
AcGePoint2d RvRsAlignmentPlan::startPoint() const {
  return mElements.empty() ? RvRsPlanEntity::noValuePoint() : mElements.front()->startPoint(0);
}
AcGePoint2d RvRsAlignmentPlan::endPoint() const {
  return mElements.empty() ? RvRsPlanEntity::noValuePoint() : mElements.back()->endPoint(0);
}
double RvRsAlignmentPlan::startDirection() const {
  return mElements.empty() ? kRvPlanNoValue : mElements.front()->startDirection(0);
}
double RvRsAlignmentPlan::endDirection() const {
  return mElements.empty() ? kRvPlanNoValue : mElements.back()->endDirection(0);
}

void RvRsAlignmentPlan::move(const AcGeVector2d& offset) {
  assertWriteEnabled(true, true);
  for (RvRsPlanEntity* element : mElements) element->move(offset);
}
void RvRsAlignmentPlan::rotateBy(double angle, const AcGePoint2d& centre) {
  assertWriteEnabled(true, true);
  for (RvRsPlanEntity* element : mElements) element->rotateBy(angle, centre);
}

// Finds the element holding a station and the station where it starts. Each element covers its
// start but not its end: with lengths 10 and 30, station 10 belongs to the second element, with
// before = 10. A negative station falls to the first element if that has length, since there is no
// lower bound here. Returns -1 when nothing holds the station.
int RvRsAlignmentPlan::holding(double station, double& before, bool exactEnd) const {
  before = 0.0;
  double sum = 0.0;
  if (const rvplan::PlanStationIndex* index = stationIndex()) {
    const int found = index->firstEndingAfter(station, before);
    if (found >= 0) return found;
    sum = index->endStation();
  } else {
    for (int i = 0; i < count(); ++i) {
      const double len = mElements[size_t(i)]->length(0);
      if (station < sum + len) {
        before = sum;
        return i;
      }
      sum += len;
    }
  }
  if (mElements.empty()) return -1;
  // No element's range includes the chain's end, so it is given to the last element here. Exact
  // callers need the very sum; the others may miss it by the point tolerance, on either side.
  const bool atEnd = exactEnd ? station == sum : std::fabs(station - sum) <= AcGeContext::gTol.equalPoint();
  if (!atEnd) return -1;
  before = sum - mElements.back()->length(0);
  return count() - 1;
}

int RvRsAlignmentPlan::findEntity(double station, double* fraction) const {
  // The no-value station and non-finite ones are turned down first, which also covers a point that
  // projects on no element in the overload below.
  if (station == kRvPlanNoValue || !std::isfinite(station)) return -1;
  double before = 0.0;
  const int index = holding(station, before, true);
  if (index < 0) return -1;
  if (fraction) {
    // At the end of a chain whose last element has no length the division would be by zero; the
    // fraction is then 1, the element's end.
    const double len = mElements[size_t(index)]->length(0);
    *fraction = len > 0.0 ? (station - before) / len : 1.0;
  }
  return index;
}

int RvRsAlignmentPlan::findEntity(const AcGePoint2d& point, double* fraction) const {
  return findEntity(stationOffset(point).x, fraction);
}

// The whole part is the element's index, the rest the share of its length: with lengths 10 and 30,
// station 25 gives 1 + 15/30 = 1.5. The end station 40 gives 2, which stationAtParam turns back
// into 40.
double RvRsAlignmentPlan::paramAtStation(double station) const {
  double fraction = 0.0;
  const int index = findEntity(station, &fraction);
  return index < 0 ? kRvPlanNoValue : index + fraction;
}

double RvRsAlignmentPlan::stationAtParam(double param) const {
  if (!(param > kLowestChainParam) || !std::isfinite(param)) return kRvPlanNoValue;
  // Truncation goes toward zero, so a parameter between -1 and 0 extends the first element
  // backwards: -0.25 on a first length of 40 gives station -10.
  const double whole = std::trunc(param);
  // One past the last index means the end of the chain, whatever the fraction: with three
  // elements, 3 and 3.7 both give the end station. On an empty plan a whole part of 0 gives
  // station 0.
  if (whole > count() - 1) return whole == count() ? endStation() : kRvPlanNoValue;
  const int index = int(whole);
  double before = 0.0;
  if (const rvplan::PlanStationIndex* stations = stationIndex()) {
    before = stations->before(index);
  } else {
    for (int i = 0; i < index; ++i) before += mElements[size_t(i)]->length(0);
  }
  return before + mElements[size_t(index)]->length(0) * (param - index);
}

AcGePoint2d RvRsAlignmentPlan::stationOffset(const AcGePoint2d& point) const {
  // Box distances mean nothing for a point without finite coordinates, so such a point is walked.
  const rvplan::PlanStationIndex* index = std::isfinite(point.x) && std::isfinite(point.y) ? stationIndex() : nullptr;
  if (index == nullptr) return walkedStationOffset(point);
  // The walk's answer: the element of the smallest absolute offset, the earliest among equal ones. An
  // offset that is no number would win or lose by the order of the walk: the walk then decides.
  int bestIndex = -1;
  AcGePoint2d best = RvRsPlanEntity::noValuePoint();
  bool unordered = false;
  const bool boxed = index->eachNear(point, [&](int i) {
    const AcGePoint2d so = mElements[size_t(i)]->stationOffset(point);
    if (RvRsPlanEntity::isNoValue(so)) return HUGE_VAL;
    const double reach = std::fabs(so.y);
    if (std::isnan(reach)) unordered = true;
    // The tree asks elements out of chain order, so a tie has to be settled by index: if elements
    // 9 and 3 both answer offset 5 and 9 came first, 3 still replaces it.
    if (bestIndex < 0 || reach < std::fabs(best.y) || (reach == std::fabs(best.y) && i < bestIndex)) {
      bestIndex = i;
      best = so;
    }
    return reach;
  });
  if (!boxed || unordered) return walkedStationOffset(point);
  // The element answers with a station from its own start; the lengths before it turn that into a
  // chain station.
  if (bestIndex >= 0) best.x += index->before(bestIndex);
  return best;
}

AcGePoint2d RvRsAlignmentPlan::walkedStationOffset(const AcGePoint2d& point) const {
  AcGePoint2d best = RvRsPlanEntity::noValuePoint();
  double before = 0.0;
  for (const RvRsPlanEntity* element : mElements) {
    const AcGePoint2d so = element->stationOffset(point);
    // The strict comparison keeps the earlier element at equal offsets, the rule that the indexed
    // search reproduces.
    if (!RvRsPlanEntity::isNoValue(so) && (RvRsPlanEntity::isNoValue(best) || std::fabs(so.y) < std::fabs(best.y)))
      best.set(so.x + before, so.y);
    before += element->length(0);
  }
  return best;
}

void RvRsAlignmentPlan::stationOffset(const AcGePoint2d& point, double& station, double& offset) const {
  const AcGePoint2d so = stationOffset(point);
  station = so.x;
  offset = so.y;
}

AcGePoint2d RvRsAlignmentPlan::pointLocation(const AcGePoint2d& so) const { return pointLocation(so.x, so.y); }

AcGePoint2d RvRsAlignmentPlan::pointLocation(double station, double offset) const {
  double before = 0.0;
  const int index = holding(station, before, false);
  if (index < 0) return RvRsPlanEntity::noValuePoint();
  const RvRsPlanEntity* element = mElements[size_t(index)];
  // A station accepted within tolerance may lie just beyond the end, so it is cut to the element's
  // length. Direction and degree do the same.
  const double within = std::min(station - before, element->length(0));
  return element->pointLocation(within, offset);
}

AcGeVector2d RvRsAlignmentPlan::direction(double station) const {
  double before = 0.0;
  const int index = holding(station, before, false);
  if (index < 0) return RvRsPlanEntity::noValueVector();
  const RvRsPlanEntity* element = mElements[size_t(index)];
  const AcGeVector2d d = element->direction(std::min(station - before, element->length(0)));
  if (d.x == kRvPlanNoValue || d.isZeroLength()) return RvRsPlanEntity::noValueVector();
  return d.normal();
}

double RvRsAlignmentPlan::degree(double station) const {
  double before = 0.0;
  const int index = holding(station, before, false);
  if (index < 0) return kRvPlanNoValue;
  const RvRsPlanEntity* element = mElements[size_t(index)];
  return element->degree(std::min(station - before, element->length(0)));
}

// Samples each tangent, curve and spiral by its own mode, then cuts the points to the station
// range; two no-value limits keep the whole plan and one alone stands for that end of it. Breaks
// and switches add no points. Returns 1 only when the result has at least two points.
int RvRsAlignmentPlan::getPolyline(AcGePolyline2d& result, double fromStation, double toStation,
                                   RvSt::FixingType tangentMode, double tangentStep, int tangentCount,
                                   RvSt::FixingType curveMode, double curveStep, int curveCount,
                                   RvSt::FixingType spiralMode, double spiralStep, int spiralCount) const {
  AcGePoint2dArray collected;
  for (const RvRsPlanEntity* element : mElements) {
    AcGePoint2dArray points;
    int answered = 0;
    switch (element->type()) {
      case RvSt::kPlanEntityTangent:
        answered = element->getSamplePoints(points, tangentMode, tangentStep, tangentCount, 1);
        break;
      case RvSt::kPlanEntityCurve:
        answered = element->getSamplePoints(points, curveMode, curveStep, curveCount, 1);
        break;
      case RvSt::kPlanEntitySpiral:
        answered = element->getSamplePoints(points, spiralMode, spiralStep, spiralCount, 1);
        break;
      default: break;
    }
    if (!answered) continue;
    // An element's first sample repeats the end of the one before it, so it is left out; the
    // plan's start point is put back in front once, after the loop.
    for (int i = 1; i < points.length(); ++i) collected.append(points[i]);
  }
  if (mElements.empty()) {
    result = AcGePolyline2d(collected);
    return 0;
  }
  collected.insertAt(0, startPoint());
  if (!(fromStation == kRvPlanNoValue && toStation == kRvPlanNoValue)) {
    if (fromStation == kRvPlanNoValue) fromStation = 0.0;
    if (toStation == kRvPlanNoValue) toStation = endStation();
    AcGePoint2dArray kept;
    for (const AcGePoint2d& p : collected) {
      const double s = stationOffset(p).x;
      if (s != kRvPlanNoValue && s >= fromStation && s <= toStation) kept.append(p);
    }
    // No sample within the range means that both limits fall between two samples, so the two limit
    // points alone make the result.
    if (kept.isEmpty()) {
      kept.append(pointLocation(fromStation, 0));
      kept.append(pointLocation(toStation, 0));
    } else {
      // Unless the kept points reach the plan's own ends, the limits are added: samples at 0, 10,
      // 20, 30 and 40 cut to 15..35 keep 20 and 30 and become 15, 20, 30, 35.
      if (!rvplan::samePoint(kept.first(), startPoint())) kept.insertAt(0, pointLocation(fromStation, 0));
      if (!rvplan::samePoint(kept.last(), endPoint())) kept.append(pointLocation(toStation, 0));
    }
    collected = kept;
  }
  result = AcGePolyline2d(collected);
  return collected.length() >= 2 ? 1 : 0;
}

namespace {
// With switches left out, the elements on either side of one are compared directly with each
// other.
std::vector<const RvRsPlanEntity*> planElementsButSwitches(const std::vector<RvRsPlanEntity*>& elements) {
  std::vector<const RvRsPlanEntity*> kept;
  for (const RvRsPlanEntity* element : elements)
    if (element->type() != RvSt::kPlanEntitySwitch) kept.push_back(element);
  return kept;
}
}  // namespace

// Appends the end point of each element that the next one leaves at an angle. Pass an empty array:
// the answer is read from whether it is empty, so points already in it count as breaks.
int RvRsAlignmentPlan::isTangentValid(AcGePoint2dArray& breaks) const {
  const auto elements = planElementsButSwitches(mElements);
  if (elements.size() < 2) return 1;
  for (size_t i = 0; i + 1 < elements.size(); ++i) {
    // The angle between unit vectors has no jump at a full turn: directions 0 and 2 pi - 1e-7
    // differ by 1e-7 here, where a plain subtraction would give nearly 2 pi.
    const double turn =
        rvplan::unitAt(elements[i]->endDirection(0)).angleTo(rvplan::unitAt(elements[i + 1]->startDirection(0)));
    if (turn > 1e-6) breaks.append(elements[i]->endPoint(0));
  }
  return breaks.isEmpty() ? 1 : 0;
}

int RvRsAlignmentPlan::isDegreeValid(double maxJump, AcGePoint2dArray& breaks) const {
  const auto elements = planElementsButSwitches(mElements);
  if (elements.size() < 2) return 1;
  for (size_t i = 0; i + 1 < elements.size(); ++i) {
    // Degrees are compared by size alone, so 3 followed by -3 is no jump, while 3 followed by 5 is
    // a jump of 2. A jump above the limit by no more than the point tolerance still passes.
    const double jump = std::fabs(std::fabs(elements[i]->endDegree()) - std::fabs(elements[i + 1]->startDegree()));
    if (jump > maxJump && std::fabs(jump - maxJump) > AcGeContext::gTol.equalPoint())
      breaks.append(elements[i]->endPoint(0));
  }
  return breaks.isEmpty() ? 1 : 0;
}

int RvRsAlignmentPlan::intersectWith(const AcGeLine2d& line, AcGePoint2dArray& points) const {
  // A plan without length returns before the array is emptied; otherwise earlier contents are
  // discarded.
  if (length() == 0.0) return 0;
  points.setLogicalLength(0);
  AcGePoint2dArray all;
  for (const RvRsPlanEntity* element : mElements) element->intersectWith(line, all);
  for (const AcGePoint2d& p : all) {
    bool repeated = false;
    // A line through a join can meet both neighbouring elements there, so points equal within
    // tolerance are kept once.
    for (const AcGePoint2d& q : points) repeated = repeated || rvplan::samePoint(p, q);
    if (!repeated) points.append(p);
  }
  return points.isEmpty() ? 0 : 1;
}

int RvRsAlignmentPlan::intersectWith(const AcGeLine2d& line, const AcGePoint2d& near, AcGePoint2d& result) const {
  AcGePoint2dArray points;
  if (!intersectWith(line, points)) return 0;
  // The first point stands until another is strictly nearer, so the earlier one wins a tie.
  // Without an intersection the result is left untouched.
  result = points[0];
  for (const AcGePoint2d& p : points)
    if (p.distanceTo(near) < result.distanceTo(near)) result = p;
  return 1;
}

void RvRsAlignmentPlan::draw(AcGiWorldDraw* draw) const {
  for (const RvRsPlanEntity* element : mElements) element->draw(draw);
}

// Turns a filed type code into an empty element for dwgInFields to fill; null marks an unknown
// code. The casts choose the owner constructor, since tangents and curves can also be built from a
// curve pointer and a bare nullptr would fit both.
std::unique_ptr<RvRsPlanEntity> RvRsAlignmentPlan::createOfType(int typeCode) {
  switch (typeCode) {
    case RvSt::kPlanEntityTangent: return std::make_unique<RvRsPlanEntityTangent>(static_cast<AcDbObject*>(nullptr));
    case RvSt::kPlanEntityCurve: return std::make_unique<RvRsPlanEntityCurve>(static_cast<AcDbObject*>(nullptr));
    case RvSt::kPlanEntitySpiral: return std::make_unique<RvRsPlanEntitySpiral>(static_cast<AcDbObject*>(nullptr));
    case RvSt::kPlanEntityBreak: return std::make_unique<RvRsPlanEntityBreak>(static_cast<AcDbObject*>(nullptr));
    case RvSt::kPlanEntitySwitch: return std::make_unique<RvRsPlanEntitySwitch>(static_cast<AcDbObject*>(nullptr));
    default: return nullptr;
  }
}

// The order written here is the order dwgInFields reads: version, count, a type byte before each
// element's fields, the running number, then six flags. A field added or moved needs a new version
// and a matching branch in the reader.
Acad::ErrorStatus RvRsAlignmentPlan::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = filer->writeUInt32(kVersion); es != Acad::eOk) return es;
  filer->writeInt32(Adesk::Int32(mElements.size()));
  for (const RvRsPlanEntity* element : mElements) {
    filer->writeUInt8(Adesk::UInt8(element->type()));
    if (const Acad::ErrorStatus es = element->dwgOutFields(filer); es != Acad::eOk) return es;
  }
  filer->writeInt32(mLastNumber);
  filer->writeBool(mBlockStartPoint);
  filer->writeBool(mBlockStartDirection);
  filer->writeBool(mBlockEndPoint);
  filer->writeBool(mBlockEndDirection);
  filer->writeBool(mUseFullLength);
  filer->writeBool(mUseFullLengthExcludeLast);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsAlignmentPlan::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvplan::readVersion(filer, kVersion, version); es != Acad::eOk) return es;
  // Everything is read into a new chain first, so that damaged data leaves this one as it was.
  RvRsAlignmentPlan read(ownerDbObject());
  // Versions that do not file these flags leave them as this plan has them.
  read.mUseFullLength = mUseFullLength;
  read.mUseFullLengthExcludeLast = mUseFullLengthExcludeLast;
  if (version >= 1) {
    Adesk::Int32 elementCount = 0;
    if (const Acad::ErrorStatus es = rvfile::readCount(filer, elementCount); es != Acad::eOk) return es;
    for (Adesk::Int32 i = 0; i < elementCount; ++i) {
      Adesk::UInt8 code = 0;
      if (filer->readUInt8(&code) != Acad::eOk) return rvfile::readFailure(filer);
      // The unique_ptr frees the element if its fields cannot be read; those already linked go
      // with the temporary plan.
      std::unique_ptr<RvRsPlanEntity> element = createOfType(code);
      if (!element) return Acad::eDwgObjectImproperlyRead;  // an unknown kind would misalign the rest
      element->setOwnerDbObject(ownerDbObject());
      element->mPlan = this;
      if (const Acad::ErrorStatus es = element->dwgInFields(filer); es != Acad::eOk) return es;
      read.link(element.release());
    }
    // Gives the next free number, one above the largest in use and above the floor, without
    // passing the largest integer: elements numbered 3 and 7 give 8.
    const auto numbersAbove = [&](Adesk::Int32 floor) {
      Adesk::Int32 top = floor;
      for (const RvRsPlanEntity* element : read.mElements) top = std::max<Adesk::Int32>(top, element->number());
      return top < std::numeric_limits<Adesk::Int32>::max() ? top + 1 : top;
    };
    if (version >= kVersionWithNumber) {
      Adesk::Int32 lastNumber = 1;
      if (filer->readInt32(&lastNumber) != Acad::eOk) return rvfile::readFailure(filer);
      // A filed 1 beside existing elements is not taken as it stands; the counter is worked out
      // from their numbers, so that append does not give out one already used.
      read.mLastNumber = (lastNumber == 1 && !read.mElements.empty()) ? numbersAbove(1) : lastNumber;
    } else {
      bool lowBit = false;
      if (filer->readBool(&lowBit) != Acad::eOk) return rvfile::readFailure(filer);
      read.mLastNumber = read.mElements.empty() ? Adesk::Int32(lowBit) : numbersAbove(Adesk::Int32(lowBit));
    }
    // The defaults matter only where fewer flags are filed: version 1 fills the four locks, and
    // the last two keep this plan's values.
    bool flags[6] = {true, true, true, true, mUseFullLength, mUseFullLengthExcludeLast};
    const int flagCount = version >= kVersionWithFullLength ? 6 : 4;
    for (int i = 0; i < flagCount; ++i)
      if (filer->readBool(&flags[i]) != Acad::eOk) return rvfile::readFailure(filer);
    read.mBlockStartPoint = flags[0];
    read.mBlockStartDirection = flags[1];
    read.mBlockEndPoint = flags[2];
    read.mBlockEndDirection = flags[3];
    read.mUseFullLength = flags[4];
    read.mUseFullLengthExcludeLast = flags[5];
  } else {
    // Version 0 holds no chain, so the plan ends up empty but keeps its running number and locks.
    read.mLastNumber = mLastNumber;
    read.mBlockStartPoint = mBlockStartPoint;
    read.mBlockStartDirection = mBlockStartDirection;
    read.mBlockEndPoint = mBlockEndPoint;
    read.mBlockEndDirection = mBlockEndDirection;
  }
  // Take over the chain read.
  deleteAll();
  // The swap leaves the temporary plan with an empty list, so its destructor deletes nothing. Its
  // link calls had pointed the elements at it, and they must be pointed back to this plan before
  // it goes out of scope.
  mElements.swap(read.mElements);
  for (RvRsPlanEntity* element : mElements) element->mPlan = this;
  dropStationIndex();
  mLastNumber = read.mLastNumber;
  mBlockStartPoint = read.mBlockStartPoint;
  mBlockStartDirection = read.mBlockStartDirection;
  mBlockEndPoint = read.mBlockEndPoint;
  mBlockEndDirection = read.mBlockEndDirection;
  mUseFullLength = read.mUseFullLength;
  mUseFullLengthExcludeLast = read.mUseFullLengthExcludeLast;
  return filer->filerStatus();
}
