// Points of intersection of the plan's tangents and the stations where its elements meet.
#include <cmath>
#include <memory>

#include "RvPlanGeometry.h"
#include "getol.h"
#include "plan/RvRsAlignmentPlan.h"
#include "plan/RvRsPlanEntityBreak.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "plan/RvRsPlanEntityTangent.h"

namespace {
// Consecutive elements continue each other when their directions differ by at most this.
constexpr double kPIContinuity = 1e-7;
// A chain parameter this close to a whole number stands at a joint.
constexpr double kWholeParam = 1e-10;

using PIGroup = std::vector<const RvRsPlanEntity*>;

bool piIsCurveOrSpiral(const RvRsPlanEntity* e) {
  return e->type() == RvSt::kPlanEntityCurve || e->type() == RvSt::kPlanEntitySpiral;
}

// The remainder folds the difference into -pi to pi, so directions on either side of the zero
// angle count as close. Directions 0.01 and 6.28 differ by 6.27 as plain numbers, but the gap
// returned is about 0.013.
double piAngleGap(double a, double b) { return std::fabs(std::remainder(a - b, rvplan::kTwoPi)); }

// Compares directions and not positions, so it finds kinks and not gaps between the elements.
bool piContinuous(const RvRsPlanEntity* a, const RvRsPlanEntity* b) {
  return piAngleGap(a->endDirection(0), b->startDirection(0)) <= kPIContinuity;
}

// Curves turn by their clockwise flag, spirals by the sign of their start radius, other kinds not at all.
bool piTurnsClockwise(const RvRsPlanEntity* e) {
  if (const auto* curve = e->asCurve()) return curve->isClockWise() != 0;
  if (const auto* spiral = e->asSpiral()) return spiral->startRadius() > 0;
  return false;
}

// Kinds other than curve and spiral answer false, so in walkPISubGroups such an element starts a
// sub-group of its own.
bool piJoinsPrevious(const RvRsPlanEntity* e) {
  if (const auto* curve = e->asCurve()) return curve->addToPrevPI();
  if (const auto* spiral = e->asSpiral()) return spiral->addToPrevPI();
  return false;
}

// 1 when the way from a through b to c turns counter-clockwise.
Adesk::Int32 piLeftTurn(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c) {
  // The sign of the cross product decides. For (0,0), (1,0), (1,1) it is 1*1 - 0*0 = 1, a left
  // turn. Three points in line give 0 and so count as not left, which callers that invert the
  // result must bear in mind.
  const AcGeVector2d ab = b - a, bc = c - b;
  return ab.x * bc.y - ab.y * bc.x > 0 ? 1 : 0;
}

// The turning angle of a group, taken modulo 2 pi.
double piGroupTurn(const PIGroup& group) {
  double total = 0.0;
  for (const RvRsPlanEntity* e : group) {
    if (const auto* curve = e->asCurve()) {
      const double r = curve->radius();
      // A zero radius adds no turn, which keeps the division defined.
      if (r != 0.0) total += std::fabs(e->length(0) / r);
    } else if (const auto* spiral = e->asSpiral()) {
      const double a = spiral->angle();
      // A spiral counts with the smaller of its angle and the rest of the full circle: an angle of
      // 6.0 adds about 0.283.
      total += a > rvplan::kPi ? rvplan::kTwoPi - a : a;
    }
  }
  return std::fmod(total, rvplan::kTwoPi);
}

// An auxiliary record standing at one point.
RvRsAlignmentPlan::PIInfo piPointRecord(RvSt::PIType type, const AcGePoint2d& at, double station, int firstIndex,
                                        int lastIndex) {
  RvRsAlignmentPlan::PIInfo record;
  record.piPoint = record.fromPoint = record.toPoint = at;
  record.piStation = record.projectedStation = station;
  record.firstIndex = firstIndex;
  record.lastIndex = lastIndex;
  record.piType = type;
  record.auxiliary = 1;
  return record;
}

// A temporary piece cut from a group element, made to join the PI before it.
void piPrepareHalfPiece(RvRsPlanEntity* piece) {
  // Pieces of other kinds pass through unchanged.
  if (auto* curve = piece->asCurve()) {
    curve->setAddToPrevPI(true);
    curve->setBlockLength(1);
    curve->setBlockRadius(1);
    curve->setBlockAngle(1);
  } else if (auto* spiral = piece->asSpiral()) {
    spiral->setBlockLength(1);
    spiral->setDrawSegmentCount(10);
    spiral->setAddToPrevPI(true);
  }
}
}  // namespace

// Looks at neighbouring pairs of elements. A tangent followed by a curve or spiral opens a group,
// and a curve or spiral followed by a tangent closes it. The result is 1 even for an empty plan,
// so a caller must look at the length of the records to learn whether there are any.
int RvRsAlignmentPlan::getTangentIntersectionPoints(AcArray<PIInfo>& records, int fullLength, int addEnds,
                                                    int addJoints) const {
  // Cleared before the empty test, so an empty plan leaves no records of an earlier call behind.
  records.setLogicalLength(0);
  if (mElements.empty()) return 1;
  const int n = count();
  if (addEnds) records.append(piPointRecord(RvSt::kPIChainEnd, mElements.front()->startPoint(0), 0.0, 0, 0));
  // Index of the first element of the open group, or -1 when none is open. A chain that begins
  // with a curve or spiral has no tangent to open its group, so the group is opened here.
  int groupStart = piIsCurveOrSpiral(mElements.front()) ? 0 : -1;
  for (int i = 0; i + 1 < n; ++i) {
    const RvRsPlanEntity* f = mElements[size_t(i)];
    const RvRsPlanEntity* g = mElements[size_t(i + 1)];
    const bool fTangent = f->type() == RvSt::kPlanEntityTangent;
    const bool gTangent = g->type() == RvSt::kPlanEntityTangent;
    if (g->type() == RvSt::kPlanEntityBreak && addJoints) {
      // The break's record reaches one element past it, as its consumers expect.
      const AcGePoint2d at = g->asBreak()->position();
      // With a break at index 4, i is 3 and the record runs from 3 to 5.
      records.append(piPointRecord(RvSt::kPIBreak, at, g->startStation(0), i, i + 2));
    } else if (f->type() == RvSt::kPlanEntityBreak) {
    } else if (fTangent && gTangent) {
      // Two tangents that follow each other need no line intersection: their corner is the PI, and
      // its station is the one where the second tangent starts.
      PIInfo record;
      record.piPoint = g->startPoint(0);
      record.piStation = record.projectedStation = g->startStation(0);
      record.fromPoint = f->startPoint(0);
      record.toPoint = g->endPoint(0);
      record.firstIndex = i;
      record.lastIndex = i + 1;
      record.leftTurn = piLeftTurn(record.fromPoint, record.piPoint, record.toPoint);
      record.piType = RvSt::kPITangents;
      records.append(record);
    } else if (fTangent && piIsCurveOrSpiral(g)) {
      groupStart = i + 1;
    } else if (piIsCurveOrSpiral(f) && gTangent) {
      // A group end whose start is unknown (a switch or break stands before it) gives no record.
      if (groupStart >= 0) closePIGroup(groupStart, i, records, fullLength, addJoints);
      // Without this reset a chain that ends in a tangent would have its last group walked a
      // second time after the loop.
      groupStart = -1;
    }
  }
  // A group still open here has no closing tangent. It skips the pattern matching of closePIGroup,
  // so its records carry the type kPIOtherGroup and no curve data, even for a lone curve.
  if (groupStart >= 0) walkPISubGroups(groupStart, n - 1, records, fullLength, addJoints);
  if (addEnds)
    records.append(piPointRecord(RvSt::kPIChainEnd, mElements.back()->endPoint(0), endStation(), n - 1, n - 1));
  // Must come last, because whether a record is movable depends on the records on both sides of
  // it.
  markMovablePIs(records);
  return 1;
}

// Matches the group, from first to last inclusive, against the known layouts of curves and
// spirals. A match gives its layout's type and lengths to createCurvePIInfo, and anything else is
// divided by walkPISubGroups.
void RvRsAlignmentPlan::closePIGroup(int first, int last, AcArray<PIInfo>& records, int fullLength,
                                     int addJoints) const {
  PIGroup group(mElements.begin() + first, mElements.begin() + last + 1);
  // The size is compared first, which keeps group[k++] in range. The right kinds in the right
  // order are still no match if one joint between them has a kink.
  const auto kinds = [&](std::initializer_list<RvSt::PlanEntityType> expected) {
    if (group.size() != expected.size()) return false;
    size_t k = 0;
    for (RvSt::PlanEntityType t : expected)
      if (group[k++]->type() != t) return false;
    for (size_t j = 0; j + 1 < group.size(); ++j)
      if (!piContinuous(group[j], group[j + 1])) return false;
    return true;
  };
  const auto curveRadius = [](const RvRsPlanEntity* e) { return std::fabs(e->asCurve()->radius()); };
  const auto spiralLength = [](const RvRsPlanEntity* e) { return std::fabs(e->length(0)); };
  using RvSt::kPlanEntityCurve;
  using RvSt::kPlanEntitySpiral;
  if (kinds({kPlanEntitySpiral, kPlanEntityCurve, kPlanEntitySpiral})) {
    createCurvePIInfo(group, first, records, RvSt::kPISpiralCurveSpiral, fullLength, 0, curveRadius(group[1]),
                      spiralLength(group[0]), spiralLength(group[2]));
  } else if (kinds({kPlanEntitySpiral, kPlanEntityCurve})) {
    // The missing spiral is passed as length 0.0, while a plain curve passes kRvPlanNoValue for
    // both spirals. Readers of the record can thus tell a one-sided layout from a curve without
    // spirals.
    createCurvePIInfo(group, first, records, RvSt::kPISpiralCurveSpiral, fullLength, 0, curveRadius(group[1]),
                      spiralLength(group[0]), 0.0);
  } else if (kinds({kPlanEntityCurve, kPlanEntitySpiral})) {
    createCurvePIInfo(group, first, records, RvSt::kPISpiralCurveSpiral, fullLength, 0, curveRadius(group[0]), 0.0,
                      spiralLength(group[1]));
  } else if (kinds({kPlanEntitySpiral, kPlanEntitySpiral})) {
    // There is no arc between the two spirals, so the radius is passed as without value.
    createCurvePIInfo(group, first, records, RvSt::kPISpirals, fullLength, 0, kRvPlanNoValue, spiralLength(group[0]),
                      spiralLength(group[1]));
  } else if (kinds({kPlanEntityCurve})) {
    createCurvePIInfo(group, first, records, RvSt::kPICurve, fullLength, 0, curveRadius(group[0]), kRvPlanNoValue,
                      kRvPlanNoValue);
  } else {
    // Two curves in a row end up here, as does a known layout with a kink in it.
    walkPISubGroups(first, last, records, fullLength, addJoints);
  }
}

// Cuts the run into sub-groups that cover it without gap or overlap. An element stays with the one
// before it if the two are continuous, turn the same way and the later one is flagged to join the
// previous PI. If 3 joins 2 but 4 does not join 3, the run 2 to 4 gives the groups 2 to 3 and 4 to
// 4.
void RvRsAlignmentPlan::walkPISubGroups(int first, int last, AcArray<PIInfo>& records, int fullLength,
                                        int addJoints) const {
  const auto emit = [&](int from, int to) {
    PIGroup sub(mElements.begin() + from, mElements.begin() + to + 1);
    createCurvePIInfo(sub, from, records, RvSt::kPIOtherGroup, fullLength, 0, kRvPlanNoValue, kRvPlanNoValue,
                      kRvPlanNoValue);
  };
  int subStart = first;
  for (int j = first; j <= last; ++j) {
    // The last element has no partner within the run, and when last is the end of the chain,
    // reading j + 1 would go past the elements.
    if (j == last) {
      emit(subStart, j);
      break;
    }
    const RvRsPlanEntity* m = mElements[size_t(j)];
    const RvRsPlanEntity* o = mElements[size_t(j + 1)];
    const bool continuous = piContinuous(m, o);
    if (continuous && piTurnsClockwise(m) == piTurnsClockwise(o) && piJoinsPrevious(o)) continue;
    emit(subStart, j);
    subStart = j + 1;
    // The joint is appended after the group on its left and before the one on its right.
    // markMovablePIs relies on this order when it judges a joint by the records next to it.
    if (m->type() == RvSt::kPlanEntityCurve && o->type() == RvSt::kPlanEntityCurve && continuous && addJoints)
      records.append(piPointRecord(RvSt::kPICurveJoint, m->endPoint(0), m->endStation(0), j, j + 1));
  }
}

// Intersects the chain's directions at the two ends of the group to find its PI. A group turning
// by pi or more is halved and each half handled by a recursive call, so one call can append
// several records, or none. firstIndex must be the chain index of the group's first element, or of
// the element a cut piece came from.
void RvRsAlignmentPlan::createCurvePIInfo(const std::vector<const RvRsPlanEntity*>& group, int firstIndex,
                                          AcArray<PIInfo>& records, RvSt::PIType type, int fullLength, int splitHalf,
                                          double radius, double spiralIn, double spiralOut) const {
  if (group.empty()) return;
  const RvRsPlanEntity* head = group.front();
  const RvRsPlanEntity* tail = group.back();
  AcGePoint2d from = head->startPoint(0), to = tail->endPoint(0);
  // Both the caller's flag and the plan's own setting are needed to move the end points into the
  // spirals. A head spiral 60 long then measures from the point 30 along it.
  if (fullLength && mUseFullLength) {
    const auto halfway = [](const RvRsPlanEntity* e) { return e->pointLocation(e->length(0) / 2, 0.0); };
    // With mUseFullLengthExcludeLast set, a spiral beside a tangent or at an end of the chain
    // keeps its outer end point.
    const auto reaches = [&](const RvRsPlanEntity* neighbour) {
      return !mUseFullLengthExcludeLast || (neighbour && neighbour->type() != RvSt::kPlanEntityTangent);
    };
    if (head->type() == RvSt::kPlanEntitySpiral && reaches(head->prevEntity())) from = halfway(head);
    if (tail->type() == RvSt::kPlanEntitySpiral && reaches(tail->nextEntity())) to = halfway(tail);
  }

  // At a turn of pi the end tangents are parallel, and beyond it they meet on the far side of the
  // group, so a single PI would not describe the turn. A curve turning 1.5 pi becomes two halves
  // of 0.75 pi.
  if (piGroupTurn(group) >= rvplan::kPi) {
    // Halve the group at the middle of its length; a curve or spiral holding the middle is cut.
    double total = 0.0;
    for (const RvRsPlanEntity* e : group) total += e->length(0);
    const double half = total / 2;
    double before = 0.0;
    // Index of the element that holds the middle. Lengths 30, 50 and 40 give a half of 60: the
    // first element is passed, before becomes 30, and the second holds the middle, 30 along it.
    size_t cut = 0;
    while (cut + 1 < group.size() && before + group[cut]->length(0) < half) before += group[cut++]->length(0);
    const RvRsPlanEntity* holder = group[cut];
    PIGroup firstHalf(group.begin(), group.begin() + long(cut));
    PIGroup secondHalf;
    // These own the cut pieces, while the half groups hold plain pointers to them. They must stay
    // alive until both recursive calls below have returned.
    std::unique_ptr<RvRsPlanEntity> headPiece, tailPiece;
    int secondIndex = firstIndex + int(cut);
    // The middle falls on a joint, so nothing is cut. With lengths 40 and 40 the first half is
    // element 0, the second is element 1, and secondIndex moves on by one. After a real cut both
    // halves refer to the index of the divided element instead.
    if (std::fabs(before + holder->length(0) - half) <= AcGeContext::gTol.equalPoint()) {
      firstHalf.push_back(holder);
      secondHalf.assign(group.begin() + long(cut) + 1, group.end());
      ++secondIndex;
    } else {
      // Another kind of element at the middle cannot be cut here, and the whole group then gives
      // no record. The same holds when the split does not yield both pieces.
      if (!piIsCurveOrSpiral(holder)) return;
      RvRsPlanEntity* a = nullptr;
      RvRsPlanEntity* b = nullptr;
      holder->getObjectSplitCurves(holder->pointLocation(half - before, 0.0), a, b);
      headPiece.reset(a);
      tailPiece.reset(b);
      if (!headPiece || !tailPiece) return;
      piPrepareHalfPiece(headPiece.get());
      piPrepareHalfPiece(tailPiece.get());
      firstHalf.push_back(headPiece.get());
      secondHalf.push_back(tailPiece.get());
      secondHalf.insert(secondHalf.end(), group.begin() + long(cut) + 1, group.end());
    }
    // A group too short to be halved (its middle at its very end) gives no record rather than halving
    // itself again without end.
    if (firstHalf.empty() || secondHalf.empty()) return;
    // The halves lose the group's type, radius and spiral lengths, since these describe the
    // undivided layout. The splitHalf mark later keeps them and their neighbours from being
    // movable.
    createCurvePIInfo(firstHalf, firstIndex, records, RvSt::kPIOtherGroup, fullLength, 1, kRvPlanNoValue,
                      kRvPlanNoValue, kRvPlanNoValue);
    createCurvePIInfo(secondHalf, secondIndex, records, RvSt::kPIOtherGroup, fullLength, 1, kRvPlanNoValue,
                      kRvPlanNoValue, kRvPlanNoValue);
    return;
  }

  PIInfo record;
  // The directions are read from the chain at the stations of from and to, not from the group's
  // elements, so whole elements, cut pieces and points inside a spiral are treated alike.
  const double fromStation = stationOffset(from).x;
  const AcGeVector2d back = direction(fromStation);
  const AcGeVector2d ahead = direction(stationOffset(to).x);
  const AcGePoint2d headStart = head->startPoint(0);
  // The group's start is its from point unless it measures into a spiral: projected once.
  const bool headIsFrom = headStart.x == from.x && headStart.y == from.y;
  const double headStation = headIsFrom ? fromStation : stationOffset(headStart).x;
  AcGePoint2d meet;
  // Parallel tangent lines have no PI: the point stays without value.
  const bool meets =
      back.x != kRvPlanNoValue && ahead.x != kRvPlanNoValue && rvplan::lineMeet(from, back, to, ahead, meet);
  if (meets) {
    record.piPoint = meet;
    // The PI's station runs straight along the tangent from the group's start, not along the
    // curve: a start at station 100 and a PI 25 away give 125. The projected station instead is
    // the PI's place on the chain.
    record.piStation = headStation + headStart.distanceTo(meet);
    record.projectedStation = stationOffset(meet).x;
    record.leftTurn = piLeftTurn(from, meet, to);
  } else {
    // Without a PI both stations fall back to the start of the group.
    record.piStation = record.projectedStation = headStation;
  }
  record.fromPoint = from;
  record.toPoint = to;
  record.firstIndex = firstIndex;
  // A cut piece counts as one element here, so the range still names real chain indices.
  record.lastIndex = firstIndex + int(group.size()) - 1;
  record.piType = type;
  record.splitHalf = splitHalf;
  record.hasCurveData =
      type == RvSt::kPICurve || type == RvSt::kPISpirals || type == RvSt::kPISpiralCurveSpiral ? 1 : 0;
  record.arcRadius = radius;
  record.spiralInLength = spiralIn;
  record.spiralOutLength = spiralOut;
  // A lone curve gives its own radius, replacing both the absolute value from closePIGroup and the
  // missing value passed for sub-groups and halves.
  if (group.size() == 1 && head->asCurve()) record.arcRadius = head->asCurve()->radius();
  records.append(record);
}

// Works in two passes: ordinary records are judged first with the curve joints left out, then each
// joint with a record on both sides is judged by those two.
void RvRsAlignmentPlan::markMovablePIs(AcArray<PIInfo>& records) const {
  const int n = count();
  // True for a record without curve data that covers one element, a curve. With bounded set, the
  // last element of the chain does not qualify.
  const auto singleCurve = [&](const PIInfo& r, bool bounded) {
    if (r.hasCurveData || r.firstIndex != r.lastIndex) return false;
    if (bounded && r.firstIndex >= n - 1) return false;
    const RvRsPlanEntity* e = at(r.firstIndex);
    return e && e->type() == RvSt::kPlanEntityCurve;
  };
  // A missing neighbour is no obstacle, so the first and last records can be movable.
  const auto neighbourAllows = [&](const PIInfo* r) {
    if (!r) return true;
    const bool kind = r->hasCurveData || r->piType == RvSt::kPITangents || r->piType == RvSt::kPIChainEnd ||
                      r->piType == RvSt::kPIBreak || singleCurve(*r, true);
    return kind && !r->splitHalf;
  };
  // Indices of the records that are not joints. A joint between two groups must not hide the one
  // from the other when neighbours are looked up.
  std::vector<int> plain;
  for (int i = 0; i < records.length(); ++i)
    if (records[i].piType != RvSt::kPICurveJoint) plain.push_back(i);
  for (size_t k = 0; k < plain.size(); ++k) {
    PIInfo& r = records[plain[k]];
    const RvRsPlanEntity* firstElement = at(r.firstIndex);
    const bool tangentEnd =
        r.piType == RvSt::kPIChainEnd && firstElement && firstElement->type() == RvSt::kPlanEntityTangent;
    // A kPIOtherGroup record is not movable itself, though as a single curve it can still let its
    // neighbours move.
    const bool own =
        (r.hasCurveData || r.piType == RvSt::kPITangents || r.piType == RvSt::kPIBreak || tangentEnd) && !r.splitHalf;
    const PIInfo* previous = k > 0 ? &records[plain[k - 1]] : nullptr;
    const PIInfo* next = k + 1 < plain.size() ? &records[plain[k + 1]] : nullptr;
    r.movable = own && neighbourAllows(previous) && neighbourAllows(next) ? 1 : 0;
  }
  // The bounds leave out the first and last records, so both neighbours exist.
  for (int i = 1; i + 1 < records.length(); ++i) {
    if (records[i].piType != RvSt::kPICurveJoint) continue;
    records[i].movable = singleCurve(records[i - 1], false) && singleCurve(records[i + 1], false) ? 1 : 0;
  }
}

// Appends to the arrays without clearing them. For n elements, all with some length, it adds n + 1
// stations, n + 1 directions and n types. An empty plan returns 0 and leaves the arrays untouched.
int RvRsAlignmentPlan::getHorizontalGeometryPoints(AcArray<double>& stations, AcArray<double>* directions,
                                                   AcArray<int>* types, int orient) const {
  if (mElements.empty()) return 0;
  stations.append(0.0);
  if (directions) directions->append(mElements.front()->startDirection(0) + rvplan::kPi / 2);
  // Not simply the opposite of piTurnsClockwise: both answer false for elements that do not turn,
  // so a tangent is not taken for a left turn.
  const auto turnsLeft = [](const RvRsPlanEntity* e) {
    if (const auto* curve = e->asCurve()) return !curve->isClockWise();
    if (const auto* spiral = e->asSpiral()) return !(spiral->startRadius() > 0);
    return false;
  };
  for (int i = 0; i < count(); ++i) {
    const RvRsPlanEntity* q = mElements[size_t(i)];
    // An element without length would repeat the previous station, so it adds no entries.
    if (q->length(0) == 0.0) continue;
    const double station = stations.last() + q->length(0);
    stations.append(station);
    if (directions && i > 0) {
      const RvRsPlanEntity* previous = mElements[size_t(i - 1)];
      const AcGeVector2d start = rvplan::unitAt(q->startDirection(0));
      const AcGeVector2d previousEnd = rvplan::unitAt(previous->endDirection(0));
      AcGeVector2d label;
      double fraction = 0.0;
      const int index = findEntity(station, &fraction);
      const double param = index + fraction;
      if (std::fabs(start.angle() - previousEnd.angle()) <= AcGeContext::gTol.equalVector()) {
        label = start;
        label.rotateBy(rvplan::kPi / 2);
      } else if (index >= 0 && std::fabs(param - std::round(param)) <= kWholeParam) {
        label = previousEnd;
        label.rotateBy(rvplan::kPi / 2);
      } else {
        // At a corner the difference of the two unit vectors points to its outer side. Going east
        // and then north gives (1,0) - (0,1) = (1,-1), to the south-east.
        label = previousEnd - start;
      }
      // A tangent has no turn of its own and takes that of the element before it.
      const bool reversed =
          q->type() == RvSt::kPlanEntityTangent ? turnsLeft(previous) && piIsCurveOrSpiral(previous) : turnsLeft(q);
      // On a smooth joint the label points left of the path, which is the inner side of a left
      // turn. Negating it there moves it to the outer side.
      if (orient && reversed) label.negate();
      directions->append(label.angle());
    }
    if (types) types->append(int(q->type()));
  }
  if (directions) directions->append(mElements.back()->endDirection(0) + rvplan::kPi / 2);
  return 1;
}

// Reports PIs that have a tangent on both sides, so a group at the start or end of the chain gives
// none. It appends to the arrays without clearing them, and the result is 1 even when nothing was
// found.
int RvRsAlignmentPlan::getTangentIntersectionPoints(AcGePoint2dArray& points, AcArray<double>& stations,
                                                    AcArray<int>& clockwise, AcGePoint2dArray* backPoints,
                                                    AcGePoint2dArray* aheadPoints, AcArray<int>* backIndices,
                                                    AcArray<int>* aheadIndices) {
  if (count() < 2) return 1;
  // One entry goes into each array passed, which keeps the same index valid across all of them.
  const auto appendOne = [&](const AcGePoint2d& pi, const AcGePoint2d& backPoint, const AcGePoint2d& aheadPoint,
                             int backIndex, int aheadIndex) {
    points.append(pi);
    stations.append(RvRsPlanEntity::isNoValue(pi) ? kRvPlanNoValue : stationOffset(pi).x);
    // Points in line give 1 here, because piLeftTurn answers 0 for them.
    clockwise.append(RvRsPlanEntity::isNoValue(pi) ? 0 : 1 - piLeftTurn(backPoint, pi, aheadPoint));
    if (backPoints) backPoints->append(backPoint);
    if (aheadPoints) aheadPoints->append(aheadPoint);
    if (backIndices) backIndices->append(backIndex);
    if (aheadIndices) aheadIndices->append(aheadIndex);
  };
  // While open is true, backPoint and backTangent describe the tangent before the current group;
  // otherwise their values are stale and must not be used.
  bool open = false;
  AcGePoint2d backPoint;
  int backTangent = -1;
  for (int j = 0; j + 1 < count(); ++j) {
    const RvRsPlanEntity* f = mElements[size_t(j)];
    const RvRsPlanEntity* g = mElements[size_t(j + 1)];
    const bool continuous = piAngleGap(f->endDirection(0), g->startDirection(0)) <= AcGeContext::gTol.equalVector();
    // A kink inside the group discards it. A corner between two tangents is still recorded below,
    // as that branch does not ask for continuity.
    if (!continuous) open = false;
    const bool fTangent = f->type() == RvSt::kPlanEntityTangent;
    const bool gTangent = g->type() == RvSt::kPlanEntityTangent;
    if (fTangent && gTangent) {
      // The arc through the first tangent's start, the corner and the second tangent's end.
      appendOne(f->endPoint(0), f->startPoint(0), g->endPoint(0), j, j + 1);
    } else if (fTangent && piIsCurveOrSpiral(g) && continuous) {
      backPoint = f->endPoint(0);
      backTangent = j;
      open = true;
    } else if (piIsCurveOrSpiral(f) && gTangent && open && continuous) {
      // The tangents are extended as lines through their own end points, so the PI can lie beyond
      // both of them.
      const RvRsPlanEntity* before = mElements[size_t(backTangent)];
      const AcGePoint2d b0 = before->startPoint(0), b1 = before->endPoint(0);
      const AcGePoint2d a0 = g->startPoint(0), a1 = g->endPoint(0);
      AcGePoint2d pi = RvRsPlanEntity::noValuePoint();
      // Parallel tangents still give an entry, with a point and station without value. The point
      // is set again after a failed call so that it does not depend on what lineMeet left in it.
      if (!rvplan::lineMeet(b0, b1 - b0, a0, a1 - a0, pi)) pi = RvRsPlanEntity::noValuePoint();
      // For tangent 0, spiral 1, curve 2 and tangent 3, j is 2 here and the indices stored are 0
      // and 3.
      appendOne(pi, backPoint, f->endPoint(0), backTangent, j + 1);
      open = false;
    }
  }
  return 1;
}
