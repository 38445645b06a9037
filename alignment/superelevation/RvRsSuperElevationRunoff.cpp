// The runoff of a superelevation curve: how the crowned section turns into the full superelevation
// before the curve and back after it, chosen by the curve's neighbours in the plan, and the widening of
// the lanes along the two ramps.
#include <cmath>

#include "RvAgSuperElevationSupport.h"
#include "RvAgTableSuperElevation.h"
#include "RvDbAlignment.h"
#include "RvRsSuperElevationCurve.h"
#include "plan/RvRsAlignmentPlan.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"

namespace {

using RunoffStation = RvRsSuperElevationCriticalStation;
// Grade m starts out as this marker, and each layout tests for it before laying stations, so a
// radius without a grade ends in an error and not in a station with a false grade.
constexpr double kRunoffNoValue = RvAgTableSuperElevation::kNoValue;
constexpr char16_t kQuote = u'"';

constexpr const char16_t* kStartLeavesAlignment = u"Выход отгона виража начала за пределы трассы";
constexpr const char16_t* kEndLeavesAlignment = u"Выход отгона виража конца за пределы трассы";
// The runoff formulas have no answer (no full grade for the radius, or a division by zero).
constexpr const char16_t* kStartNotComputable =
    u"Отгон виража начала не рассчитан: по таблице виражей нет уклона виража для радиуса кривой "
    u"или длина отгона нулевая";
constexpr const char16_t* kEndNotComputable =
    u"Отгон виража конца не рассчитан: по таблице виражей нет уклона виража для радиуса кривой "
    u"или длина отгона нулевая";

// Accepts null and answers false, so results of planAt for neighbours past the plan's ends can be
// passed in unchecked.
bool isRunoffType(const RvRsPlanEntity* element, RvSt::PlanEntityType type) {
  return element != nullptr && element->type() == type;
}

bool isTurning(const RvRsPlanEntity* element) {
  return isRunoffType(element, RvSt::kPlanEntityCurve) || isRunoffType(element, RvSt::kPlanEntitySpiral);
}

// Anything that is not a curve is cast to a spiral, so the caller must have ruled out other types
// and null first. isSameDirected does this through isTurning.
int clockwiseOf(const RvRsPlanEntity* element) {
  if (isRunoffType(element, RvSt::kPlanEntityCurve))
    return static_cast<const RvRsPlanEntityCurve*>(element)->isClockWise() != 0 ? 1 : 0;
  return static_cast<const RvRsPlanEntitySpiral*>(element)->isClockWise() != 0 ? 1 : 0;
}

// Gives null for an index outside the plan, which lets the case selection ask for neighbours up to
// three places away without checking the ends each time.
RvRsPlanEntity* planAt(const RvRsAlignmentPlan& plan, int index) {
  return index >= 0 && index < plan.count() ? plan.at(index) : nullptr;
}

// The midpoint of the straight line between the element's ends, which on a curve lies off the arc.
// It only gives the messages a place in the drawing.
AcGePoint2d chordMidpoint(const RvRsPlanEntity* element) {
  const AcGePoint2d a = element->startPoint(0);
  const AcGePoint2d b = element->endPoint(0);
  return AcGePoint2d((a.x + b.x) / 2, (a.y + b.y) / 2);
}

// The grades of a curve's runoff: full superelevation m, the outer and inner lanes' normal grades o and
// n, the outer and inner shoulders' so and v.
struct RunoffGrades {
  // Magnitudes are kept with the sign for an outward fall left out: the layouts write -o, -n, -so
  // and -v for the normal crown, and +m outside with -m inside for the full section.
  double m = kRunoffNoValue;
  double o = 0.0;
  double n = 0.0;
  double so = 0.0;
  double v = 0.0;
  // The inner shoulder falls at least as steeply as the lane beside it. With m = 0.06 and v = 0.04
  // it gives -0.06; with m = 0.03 and v = 0.04 the shoulder keeps its own -0.04.
  double innerShoulderAtFull() const { return m > v ? -m : -v; }
};

// Where a runoff lies: `anchor` where the full superelevation begins (or ends), `length` its length and
// `far` its other end.
struct RunoffSpan {
  // With a positive length, far lies below anchor on the start side and above it on the end side.
  double anchor = 0.0;
  double length = 0.0;
  double far = 0.0;
};

}  // namespace

// A curve flatter than the table's largest radius needs no superelevation and counts as a
// straight. With a largest radius of 2000, a curve of 2500 gives 1 and one of exactly 2000 gives
// 0. Without a table or its grade rows only a real tangent passes, and a spiral does not pass at
// all.
int RvRsSuperElevationCurve::isTangent(const RvRsPlanEntity* element, const RvAgTableSuperElevation* table) {
  if (isRunoffType(element, RvSt::kPlanEntityTangent)) return 1;
  if (!isRunoffType(element, RvSt::kPlanEntityCurve) || table == nullptr || !table->hasGradeRows()) return 0;
  const double radius = static_cast<const RvRsPlanEntityCurve*>(element)->radius();
  return std::fabs(radius) > std::fabs(table->maxRadius()) ? 1 : 0;
}

// A 0 means either opposite turns or that one of the two does not turn at all (a straight or
// null), so callers that read it as "opposite" must already know that both elements turn.
int RvRsSuperElevationCurve::isSameDirected(const RvRsPlanEntity* a, const RvRsPlanEntity* b) const {
  if (!isTurning(a) || !isTurning(b)) return 0;
  return clockwiseOf(a) == clockwiseOf(b) ? 1 : 0;
}

// Layouts speak of outer and inner sides, and this maps them to left and right. The record goes to
// the back of mStations without sorting, so a layout must call it in order of rising station.
void RvRsSuperElevationCurve::layStation(StationType type, double station, double outerLane, double outerShoulder,
                                         double innerLane, double innerShoulder) {
  RunoffStation record = createDefaultCriticalStation();
  // The qualified call picks the RvRsObject version of the setter, even where the record's own
  // class has one of the same name.
  record.RvRsObject::setOwnerDbObject(ownerDbObject());
  record.setStationType(type);
  record.setStation(station);
  // This must agree with the clockwise test in runoffGrades, which picks the outer side's normal
  // grades. If the two differed, one side's grades would be laid on the other.
  const bool outerLeft = direction() == 1;
  if (outerLeft) {
    record.setGradeLaneOutsideLeft(outerLane);
    record.setGradeShoulderOutsideLeft(outerShoulder);
    record.setGradeLaneOutsideRight(innerLane);
    record.setGradeShoulderOutsideRight(innerShoulder);
  } else {
    record.setGradeLaneOutsideRight(outerLane);
    record.setGradeShoulderOutsideRight(outerShoulder);
    record.setGradeLaneOutsideLeft(innerLane);
    record.setGradeShoulderOutsideLeft(innerShoulder);
  }
  mStations.push_back(record);
}

namespace {

// The table is read by the absolute radius, so the sign of the radius does not matter. The table
// must not be null; calculateTwoSideOneLaneRoad checks that before any layout runs. A clockwise
// curve has its outer side on the left.
RunoffGrades runoffGrades(const RvRsSuperElevationCurve& curve, const RvRsPlanEntityCurve* element,
                          const RvAgTableSuperElevation* table) {
  RunoffGrades g;
  table->getSuperElevationGrade(std::fabs(element->radius()), g.m, 1);
  const bool outerLeft = element->isClockWise() != 0;
  g.o = outerLeft ? curve.laneLeftNormalGrade() : curve.laneRightNormalGrade();
  g.n = outerLeft ? curve.laneRightNormalGrade() : curve.laneLeftNormalGrade();
  g.so = outerLeft ? curve.shoulderLeftNormalGrade() : curve.shoulderRightNormalGrade();
  g.v = outerLeft ? curve.shoulderRightNormalGrade() : curve.shoulderLeftNormalGrade();
  return g;
}

// The runoff before the curve; false, with the error raised, when it would leave the alignment.
bool runoffSpanStart(const RvRsSuperElevationCurve& curve, const RvRsPlanEntityCurve* element, int index,
                     const RvAgTableSuperElevation* table, RunoffSpan& span) {
  const RvRsAlignmentPlan& plan = curve.alignment()->plan();
  const double start = element->startStation(0);
  span.anchor = start + curve.startShift();
  // Three sources in rising priority, the last one that applies wins: the table distance cut to
  // the room before the curve, the length of an adjoining spiral, the user's length. With a table
  // distance of 50 and a curve starting at 30, the length is 30 and, without a shift, the runoff
  // begins exactly at 0.
  span.length = std::fmin(table->minSuperElevationDist(), start);
  const RvRsPlanEntity* before = planAt(plan, index - 1);
  if (isRunoffType(before, RvSt::kPlanEntitySpiral)) span.length = before->length(0);
  if (curve.useUserLengthOnStart() != 0) span.length = curve.startUserLength();
  span.far = span.anchor - span.length;
  const double t = rvagse::pointTolerance();
  // A shift, a spiral or a user length can still push the ramp out of the alignment, as only the
  // table distance was cut to fit. The finite test is needed because every comparison with NaN is
  // false and would let it through.
  if (span.far < -t || span.anchor > plan.endStation() + t || !std::isfinite(span.far)) {
    rvagse::raiseEvent(RvSt::kEventError, kStartLeavesAlignment);
    return false;
  }
  return true;
}

// Mirror of runoffSpanStart: the ramp runs forward from the curve's end, so the table distance is
// cut to the room left up to the end of the plan, and the far end is checked against the plan's
// end station.
bool runoffSpanEnd(const RvRsSuperElevationCurve& curve, const RvRsPlanEntityCurve* element, int index,
                   const RvAgTableSuperElevation* table, RunoffSpan& span) {
  const RvRsAlignmentPlan& plan = curve.alignment()->plan();
  const double end = element->endStation(0);
  span.anchor = end + curve.endShift();
  span.length = std::fmin(table->minSuperElevationDist(), plan.length() - end);
  const RvRsPlanEntity* after = planAt(plan, index + 1);
  if (isRunoffType(after, RvSt::kPlanEntitySpiral)) span.length = after->length(0);
  if (curve.useUserLengthOnEnd() != 0) span.length = curve.endUserLength();
  span.far = span.anchor + span.length;
  const double t = rvagse::pointTolerance();
  if (span.anchor < -t || span.far > plan.endStation() + t || !std::isfinite(span.far)) {
    rvagse::raiseEvent(RvSt::kEventError, kEndLeavesAlignment);
    return false;
  }
  return true;
}

// Whether the formulas of a layout have an answer; raises the end's error when they have none.
bool runoffComputable(bool computable, bool atStart) {
  // Passes the verdict on and raises the message only on failure, so a layout can test and return
  // in one line, before it has laid any station.
  if (computable) return true;
  rvagse::raiseEvent(RvSt::kEventError, atStart ? kStartNotComputable : kEndNotComputable);
  return false;
}

// Guards the divisors of the normal layout. m + o divides the distances to the level and reverse
// crown; m - n divides the distance to the inner shoulder's turn, which is used only when m
// exceeds v, so m equal to n is refused only then.
bool normalRunoffComputable(const RunoffGrades& g) {
  if (g.m == kRunoffNoValue || g.m + g.o == 0.0) return false;
  if (g.m > g.v && g.m == g.n) return false;
  // NaN passes the equality tests above, so it has to be caught here, along with infinity.
  return std::isfinite(g.m);
}

}  // namespace

// The outer lane turns evenly from -o at the far end to +m at the anchor, and stations are laid
// where that line meets 0, n and, if needed, v. All checks come before the first station, so a
// refused runoff leaves the list as it was.
void RvRsSuperElevationCurve::calcTwoSideOneLaneRoadStartNormal(RvRsPlanEntityCurve* element, int index,
                                                                const RvAgTableSuperElevation* table) {
  const RunoffGrades g = runoffGrades(*this, element, table);
  RunoffSpan span;
  if (!runoffSpanStart(*this, element, index, table, span)) return;
  if (!runoffComputable(normalRunoffComputable(g), true)) return;
  const double d = span.length;
  const double s = span.far;
  // The distance to any outer grade is its share of the whole turn o + m. With m = 0.04, o = n =
  // 0.02 and d = 60, u1 = 20 and u2 = 40. A runoff from 100 is level at 120, has the reverse crown
  // at 140 and is full at 160.
  const double u1 = g.o * d / (g.m + g.o);
  const double u2 = (std::fabs(g.n) + g.o) * d / (g.m + g.o);
  // Ahead of the ramp the outer shoulder turns from its own grade to that of the lane, so both can
  // then rise together. The extra station is left out when it would fall at or before the
  // alignment's start; the ramp itself is still laid.
  const double outerShoulderStart = s - table->shoulderElevationDistSameDir();
  if (outerShoulderStart > 0.0)
    layStation(RunoffStation::kOuterShoulderStart, outerShoulderStart, -g.o, -g.so, -g.n, -g.v);
  layStation(RunoffStation::kRunoffStart, s, -g.o, -g.o, -g.n, -g.v);
  layStation(RunoffStation::kLevelCrownStart, s + u1, 0.0, 0.0, -g.n, -g.v);
  // From here the roadway is one plane, outer +n and inner -n, and both lanes steepen together up
  // to the full grade.
  layStation(RunoffStation::kReverseCrownStart, s + u2, g.n, g.n, -g.n, -g.v);
  // Only a full grade steeper than the inner shoulder makes that shoulder turn too. Otherwise it
  // stays at -v all along the ramp.
  if (g.m > g.v) {
    // The part after the reverse crown covers m - n, of which the lane needs v - n to match the
    // shoulder. With m = 0.06, o = n = 0.02, v = 0.04 and d = 80, u2 = 40 and u3 = 20, so the
    // shoulder starts to turn 60 from the ramp's beginning.
    const double u3 = (g.v - g.n) * (d - u2) / (g.m - g.n);
    layStation(RunoffStation::kInnerShoulderStart, s + u2 + u3, g.v, g.v, -g.v, -g.v);
    rvagse::raiseEvent(RvSt::kEventMessage,
                       u"Уклон внутренней обочины меньше уклона виража. Добавлено вращение внутренней обочины",
                       u"Отгон виража перед кривой. Уклон внутренней обочины меньше уклона виража. Добавлен "
                       u"управляющий пикет - начало вращения внутренней обочины.");
  }
  layStation(RunoffStation::kFullStart, span.anchor, g.m, g.m, -g.m, g.innerShoulderAtFull());
  const AcGePoint2d at = element->startPoint(0);
  rvagse::raiseEvent(RvSt::kEventMessage, name() + u": полный отгон виража в начале", &at);
}

// Same line of turn as before the curve, but distances are measured back from the far end, so the
// stations come out in the reverse order: full, shoulder, reverse crown, level, crown. With u1 =
// 20, u2 = 40 and a ramp from 500 to 560, they fall at 500, 520, 540 and 560 when the inner
// shoulder does not turn.
void RvRsSuperElevationCurve::calcTwoSideOneLaneRoadEndNormal(RvRsPlanEntityCurve* element, int index,
                                                              const RvAgTableSuperElevation* table) {
  const RunoffGrades g = runoffGrades(*this, element, table);
  RunoffSpan span;
  if (!runoffSpanEnd(*this, element, index, table, span)) return;
  if (!runoffComputable(normalRunoffComputable(g), false)) return;
  const double d = span.length;
  const double e = span.far;
  const double u1 = g.o * d / (g.m + g.o);
  const double u2 = (std::fabs(g.n) + g.o) * d / (g.m + g.o);
  layStation(RunoffStation::kFullEnd, span.anchor, g.m, g.m, -g.m, g.innerShoulderAtFull());
  if (g.m > g.v) {
    const double u3 = (g.v - g.n) * (d - u2) / (g.m - g.n);
    // Here the inner shoulder is back at its own grade v and stops turning, while the lanes go on
    // flattening to the reverse crown.
    layStation(RunoffStation::kInnerShoulderEnd, e - u2 - u3, g.v, g.v, -g.v, -g.v);
    rvagse::raiseEvent(RvSt::kEventMessage,
                       u"Уклон внутренней обочины меньше уклона виража. Добавлено вращение внутренней обочины.",
                       u"Отгон виража после кривой. Уклон внутренней обочины меньше уклона виража. Добавлен "
                       u"управляющий пикет - конец вращения внутренней обочины.");
  }
  layStation(RunoffStation::kReverseCrownEnd, e - u2, g.n, g.n, -g.n, -g.v);
  layStation(RunoffStation::kLevelCrownEnd, e - u1, 0.0, 0.0, -g.n, -g.v);
  layStation(RunoffStation::kRunoffEnd, e, -g.o, -g.o, -g.n, -g.v);
  const double outerShoulderEnd = e + table->shoulderElevationDistSameDir();
  // The outer shoulder's return to its own grade is laid only if it ends within the plan; the
  // tolerance keeps a station that lands on the very end.
  if (outerShoulderEnd <= alignment()->plan().endStation() + rvagse::pointTolerance())
    layStation(RunoffStation::kOuterShoulderEnd, outerShoulderEnd, -g.o, -g.so, -g.n, -g.v);
  const AcGePoint2d at = element->endPoint(0);
  rvagse::raiseEvent(RvSt::kEventMessage, name() + u": полный отгон виража в конце", &at);
}

// Between close curves turning the same way the road does not go back to a crown. It keeps a
// one-way slope of n, from which the lanes rise straight to m. Nothing is divided here, so only a
// missing full grade is refused and a zero length is allowed.
void RvRsSuperElevationCurve::calcTwoSideOneLaneRoadStartShortLineSameDirected(RvRsPlanEntityCurve* element, int index,
                                                                               const RvAgTableSuperElevation* table) {
  const RunoffGrades g = runoffGrades(*this, element, table);
  RunoffSpan span;
  if (!runoffSpanStart(*this, element, index, table, span)) return;
  if (!runoffComputable(g.m != kRunoffNoValue, true)) return;
  const RvRsAlignmentPlan& plan = alignment()->plan();
  const RvRsPlanEntity* before = planAt(plan, index - 1);
  // The station with slope n belongs on a straight, reached directly or through one spiral. Where
  // the neighbour is itself a curve, or two spirals meet, only the full station is laid.
  const bool fromStraight = isTangent(before, table) != 0 || (isRunoffType(before, RvSt::kPlanEntitySpiral) &&
                                                              isTangent(planAt(plan, index - 2), table) != 0);
  if (span.far > 0.0 && fromStraight) layStation(RunoffStation::kRunoffStart, span.far, g.n, g.n, -g.n, -g.v);
  layStation(RunoffStation::kFullStart, span.anchor, g.m, g.m, -g.m, g.innerShoulderAtFull());
  const AcGePoint2d at = element->startPoint(0);
  rvagse::raiseEvent(RvSt::kEventMessage, name() + u": переходной участок виража в начале (однонаправленные кривые)",
                     &at);
}

// Mirror of the start side, with the full section laid first so that the stations keep rising. The
// one-way slope n is laid only towards a straight and only if it still lies within the plan.
void RvRsSuperElevationCurve::calcTwoSideOneLaneRoadEndShortLineSameDirected(RvRsPlanEntityCurve* element, int index,
                                                                             const RvAgTableSuperElevation* table) {
  const RunoffGrades g = runoffGrades(*this, element, table);
  RunoffSpan span;
  if (!runoffSpanEnd(*this, element, index, table, span)) return;
  if (!runoffComputable(g.m != kRunoffNoValue, false)) return;
  const RvRsAlignmentPlan& plan = alignment()->plan();
  const RvRsPlanEntity* after = planAt(plan, index + 1);
  const bool toStraight = isTangent(after, table) != 0 || (isRunoffType(after, RvSt::kPlanEntitySpiral) &&
                                                           isTangent(planAt(plan, index + 2), table) != 0);
  layStation(RunoffStation::kFullEnd, span.anchor, g.m, g.m, -g.m, g.innerShoulderAtFull());
  if (span.far <= plan.endStation() + rvagse::pointTolerance() && toStraight)
    layStation(RunoffStation::kRunoffEnd, span.far, g.n, g.n, -g.n, -g.v);
  const AcGePoint2d at = element->endPoint(0);
  rvagse::raiseEvent(RvSt::kEventMessage, name() + u": переходной участок виража в конце (однонаправленные кривые)",
                     &at);
}

// Between close curves turning opposite ways the slope has to change sign, so the section passes
// through flat, with all grades 0, at the far end and rises from there to the full grade.
void RvRsSuperElevationCurve::calcTwoSideOneLaneRoadStartShortLineOppositelyDirected(
    RvRsPlanEntityCurve* element, int index, const RvAgTableSuperElevation* table) {
  const RunoffGrades g = runoffGrades(*this, element, table);
  RunoffSpan span;
  if (!runoffSpanStart(*this, element, index, table, span)) return;
  // The length is a divisor below, so zero is refused here as well as a missing grade.
  if (!runoffComputable(g.m != kRunoffNoValue && span.length != 0.0, true)) return;
  const double shoulderDist = table->shoulderElevationDistOppositeDir();
  // The lane grade reached once the inner shoulder has finished its own turn from 0 to -v. With m
  // = 0.04, a shoulder distance of 10 and a length of 50 it is 0.008, which keeps the lanes on one
  // straight line from flat to full.
  const double g6 = g.m * shoulderDist / span.length;
  if (span.far > 0.0) layStation(RunoffStation::kOuterShoulderStart, span.far, 0.0, 0.0, 0.0, 0.0);
  layStation(RunoffStation::kInnerShoulderStart, span.far + shoulderDist, g6, g6, -g6, -g.v);
  layStation(RunoffStation::kFullStart, span.anchor, g.m, g.m, -g.m, -g.v);
  const AcGePoint2d at = element->startPoint(0);
  rvagse::raiseEvent(RvSt::kEventMessage, name() + u": неполный отгон виража в начале (разнонаправленные кривые)", &at);
}

// Mirror of the start side: full first, then the shoulder station, then flat. With the far end at
// 300 and a shoulder distance of 10, the inner shoulder begins to turn at 290 with the lanes at
// g6, and everything is level at 300.
void RvRsSuperElevationCurve::calcTwoSideOneLaneRoadEndShortLineOppositelyDirected(
    RvRsPlanEntityCurve* element, int index, const RvAgTableSuperElevation* table) {
  const RunoffGrades g = runoffGrades(*this, element, table);
  RunoffSpan span;
  if (!runoffSpanEnd(*this, element, index, table, span)) return;
  if (!runoffComputable(g.m != kRunoffNoValue && span.length != 0.0, false)) return;
  const double shoulderDist = table->shoulderElevationDistOppositeDir();
  const double g6 = g.m * shoulderDist / span.length;
  layStation(RunoffStation::kFullEnd, span.anchor, g.m, g.m, -g.m, -g.v);
  layStation(RunoffStation::kInnerShoulderEnd, span.far - shoulderDist, g6, g6, -g6, -g.v);
  if (span.far <= alignment()->plan().endStation() + rvagse::pointTolerance())
    layStation(RunoffStation::kOuterShoulderEnd, span.far, 0.0, 0.0, 0.0, 0.0);
  const AcGePoint2d at = element->endPoint(0);
  rvagse::raiseEvent(RvSt::kEventMessage, name() + u": неполный отгон виража в конце (разнонаправленные кривые)", &at);
}

// The layout before the curve from its neighbours P1, P2, P3 (the elements before it).
void RvRsSuperElevationCurve::runoffCaseStart(RvRsPlanEntityCurve* element, int i,
                                              const RvAgTableSuperElevation* table) {
  const RvRsAlignmentPlan& plan = alignment()->plan();
  // A curve that opens the plan has no room for a ramp, so a single default station at 0 stands in
  // for the runoff.
  if (i == 0) {
    RunoffStation record = createDefaultCriticalStation();
    record.RvRsObject::setOwnerDbObject(ownerDbObject());
    record.setStation(0.0);
    mStations.push_back(record);
    return;
  }
  auto normal = [&] { calcTwoSideOneLaneRoadStartNormal(element, i, table); };
  auto same = [&] { calcTwoSideOneLaneRoadStartShortLineSameDirected(element, i, table); };
  auto opposite = [&] { calcTwoSideOneLaneRoadStartShortLineOppositelyDirected(element, i, table); };
  // Decides by the straight between this curve and the next turning element: long enough gives the
  // full return to the crown, shorter gives the form for that direction. Each direction has its
  // own limit, and a straight equal to the limit counts as long enough. With a limit of 100, a
  // straight of 100 is normal and 99 is short.
  auto ruleD = [&](const RvRsPlanEntity* other, double straight) {
    if (isSameDirected(other, element) != 0) {
      straight >= table->minTangentLengthSameDir() ? normal() : same();
    } else {
      straight >= table->minTangentLengthOppositeDir() ? normal() : opposite();
    }
  };
  const RvRsPlanEntity* p1 = planAt(plan, i - 1);
  const RvRsPlanEntity* p2 = planAt(plan, i - 2);
  const RvRsPlanEntity* p3 = planAt(plan, i - 3);
  if (isRunoffType(p1, RvSt::kPlanEntitySpiral)) {
    if (i == 1) return;
    if (isTangent(p2, table) != 0) {
      // A straight that opens the plan, or that follows another straight, gets the normal runoff
      // whatever its length, since no turning neighbour is near enough to compare with.
      if (i == 2 || isTangent(p3, table) != 0) return normal();
      return ruleD(p3, p2->length(0));
    }
    if (isRunoffType(p2, RvSt::kPlanEntityCurve)) {
      if (isSameDirected(p2, element) != 0) same();
      return;
    }
    // Two spirals meeting back to back leave no straight to measure, so the direction alone picks
    // the form.
    if (isRunoffType(p2, RvSt::kPlanEntitySpiral)) return isSameDirected(p2, element) != 0 ? same() : opposite();
    return;
  }
  if (isTangent(p1, table) != 0) {
    if (i == 1 || isTangent(p2, table) != 0) return normal();
    return ruleD(p2, p1->length(0));
  }
  // Curves that touch with neither spiral nor straight between them. Flat curves do not come here,
  // as isTangent has already taken them as straights above.
  if (isRunoffType(p1, RvSt::kPlanEntityCurve) && isSameDirected(p1, element) != 0) {
    const size_t before = mStations.size();
    same();
    // same() lays nothing when it raises an error, so the count tells whether there is a record to
    // move.
    if (mStations.size() > before) {
      RunoffStation& firstStation = mStations.front();
      // The change between two touching curves is spread over their joint, half inside each. With
      // a table distance of 50 and the full section due at 200, it now begins at 225. front() is
      // the new record only because the caller emptied mStations beforehand.
      firstStation.setStation(firstStation.station() + 0.5 * table->minSuperElevationDist());
    }
  }
}

// The layout after the curve from its neighbours N1, N2, N3 (the elements after it).
void RvRsSuperElevationCurve::runoffCaseEnd(RvRsPlanEntityCurve* element, int i, const RvAgTableSuperElevation* table) {
  const RvRsAlignmentPlan& plan = alignment()->plan();
  const int c = plan.count();
  // A curve that closes the plan has no ramp after it; calculateTwoSideOneLaneRoad adds the
  // closing station if one is needed.
  if (i == c - 1) return;
  auto normal = [&] { calcTwoSideOneLaneRoadEndNormal(element, i, table); };
  auto same = [&] { calcTwoSideOneLaneRoadEndShortLineSameDirected(element, i, table); };
  auto opposite = [&] { calcTwoSideOneLaneRoadEndShortLineOppositelyDirected(element, i, table); };
  // Same limits as on the start side, applied to the straight after the curve.
  auto ruleD = [&](const RvRsPlanEntity* other, double straight) {
    if (isSameDirected(other, element) != 0) {
      straight >= table->minTangentLengthSameDir() ? normal() : same();
    } else {
      straight >= table->minTangentLengthOppositeDir() ? normal() : opposite();
    }
  };
  const RvRsPlanEntity* n1 = planAt(plan, i + 1);
  const RvRsPlanEntity* n2 = planAt(plan, i + 2);
  const RvRsPlanEntity* n3 = planAt(plan, i + 3);
  if (isRunoffType(n1, RvSt::kPlanEntitySpiral)) {
    if (i == c - 2) return;
    if (isTangent(n2, table) != 0) {
      // The straight closes the plan or runs into another straight, so its length need not be
      // compared.
      if (i == c - 3 || isTangent(n3, table) != 0) return normal();
      return ruleD(n3, n2->length(0));
    }
    if (isRunoffType(n2, RvSt::kPlanEntityCurve)) {
      if (isSameDirected(n2, element) != 0) same();
      return;
    }
    if (isRunoffType(n2, RvSt::kPlanEntitySpiral)) return isSameDirected(n2, element) != 0 ? same() : opposite();
    return;
  }
  if (isTangent(n1, table) != 0) {
    if (i == c - 2 || isTangent(n2, table) != 0) return normal();
    return ruleD(n2, n1->length(0));
  }
  if (isRunoffType(n1, RvSt::kPlanEntityCurve) && isSameDirected(n1, element) != 0) {
    const size_t before = mStations.size();
    same();
    // The list may already hold stations from before the curve. Without this test, a failed same()
    // would let the shift below move one of those.
    if (mStations.size() > before) {
      RunoffStation& lastStation = mStations.back();
      // Counterpart of the shift at a curve's start: the full section ends half the table distance
      // before the joint, leaving the other half to the next curve.
      lastStation.setStation(lastStation.station() - 0.5 * table->minSuperElevationDist());
    }
  }
}

// The name is made first because the messages quote it. Only the two-sided, one-lane type has a
// layout; for another type an error is raised and the stations stay as they are. A non-zero start
// or end selects the side to rebuild.
void RvRsSuperElevationCurve::calculate(int start, int end) {
  assertWriteEnabled();
  if (mName.IsEmpty()) createName();
  if (mAlignType == RvAg::kSuperElevationTwoSideOneLane) return calculateTwoSideOneLaneRoad(start, end);
  const RvRsPlanEntity* element = planElement();
  if (element == nullptr) return;
  const AcGePoint2d mid = chordMidpoint(element);
  rvagse::raiseEvent(RvSt::kEventError,
                     mName + u": ПК " + rvagse::stationText(element->startStation(0), alignment()) + u" - ПК " +
                         rvagse::stationText(element->endStation(0), alignment()) +
                         u" Указанный тип виража не реализован! Создайте вираж заново.",
                     &mid);
}

void RvRsSuperElevationCurve::calculateTwoSideOneLaneRoad(int start, int end) {
  assertWriteEnabled();
  RvRsPlanEntityCurve* element = curve();
  if (element == nullptr) return;
  const RvRsAlignmentPlan& plan = alignment()->plan();
  // The curve's place in the plan is found by pointer, not by station, and the case selection
  // counts its neighbours from it.
  int i = 0;
  while (i < plan.count() && plan.at(i) != element) ++i;
  // First and last are judged among the plan's curves only, so straights and spirals outside do
  // not matter. They decide which curve closes the stations off at the alignment's ends.
  bool isFirst = true;
  bool isLast = true;
  for (int k = 0; k < plan.count(); ++k) {
    if (plan.at(k)->type() != RvSt::kPlanEntityCurve) continue;
    if (k < i) isFirst = false;
    if (k > i) isLast = false;
  }
  const CString stations = u": ПК " + rvagse::stationText(element->startStation(0), alignment()) + u" - ПК " +
                           rvagse::stationText(element->endStation(0), alignment());
  const CString quoted = CString(kQuote) + mName + CString(kQuote);
  const AcGePoint2d mid = chordMidpoint(element);
  // A table without grade rows gives no full grade and no radius limit: it counts as missing.
  const RvAgTableSuperElevation* table = rvagse::designTable(mTableName);
  if (table == nullptr || !table->hasGradeRows()) {
    rvagse::raiseEvent(RvSt::kEventError, u"Не задана таблица виражей для кривой " + quoted + stations,
                       u"Таблица виражей для кривой " + quoted + stations +
                           u" не задана или не может быть найдена. Расчет виража по данной кривой прерван.",
                       &mid);
    // Leaves before any station is removed, so an earlier result survives a missing table.
    return;
  }
  rvagse::raiseEvent(RvSt::kEventMessage, u"Расчет кривой " + quoted + stations, &mid);
  if (start != 0) {
    removeStationsOnStart();
    // The remaining stations are set aside so that the start layout writes into an empty list. It
    // adds at the back and may shift front(), so with the old stations in place it would put the
    // ramp after them and move the wrong one.
    const std::vector<RunoffStation> kept = std::move(mStations);
    mStations.clear();
    runoffCaseStart(element, i, table);
    for (const RunoffStation& station : kept) append(station);
  }
  if (end != 0) {
    removeStationsOnEnd();
    // The end layout can add straight to the list, since its stations belong behind those already
    // there.
    runoffCaseEnd(element, i, table);
  }
  if (start != 0) calcTwoSideOneLaneRoadStartWidth(element, i, table);
  if (end != 0) calcTwoSideOneLaneRoadEndWidth(element, i, table);
  const double t = rvagse::pointTolerance();
  // The first curve must cover the alignment from 0. A front station at 180 gets a record at 0
  // before it, while one already at 0 does not. An empty list counts as 0 and gets none.
  if (isFirst && (mStations.empty() ? 0.0 : mStations.front().station()) > t) {
    RunoffStation record = createDefaultCriticalStation();
    record.setStationType(RunoffStation::kAlignmentStart);
    record.setStation(0.0);
    append(record);
  }
  const double planEnd = plan.endStation();
  // Here too an empty list counts as 0, so on a plan longer than the tolerance it still receives
  // the closing station.
  if (isLast && (mStations.empty() ? 0.0 : mStations.back().station()) < planEnd - t) {
    RunoffStation record = createDefaultCriticalStation();
    record.setStationType(RunoffStation::kAlignmentEnd);
    record.setStation(planEnd);
    append(record);
  }
  // Reached only with a curve and a usable table; the early returns above leave the flag
  // unchanged.
  mIsCalculated = true;
}
