// The list gatherers of the horizontal-geometry band: plan elements, breaks, PIs and PI groups of the
// band's alignment, with their stations carried into the view alignment's stationing when the view
// shows another alignment.
#include <cmath>

#include "RvDbAlignment.h"
#include "RvMtProfile.h"
#include "plan/RvRsPlanEntityBreak.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"

namespace {
constexpr double kHGNoStation = -1e20;
constexpr double kHGInfiniteRadius = 1e20;

// An exact test on the absolute value, so both +1e20 and -1e20 count as infinite, while a very
// large finite radius does not.
bool hgInfinite(double radius) { return std::fabs(radius) == kHGInfiniteRadius; }

// The band kind of a plan element; -1 for elements the band does not show (switches).
int hgElementKind(const RvRsPlanEntity* element) {
  switch (element->type()) {
    case RvSt::kPlanEntityTangent: return RvPf::BandHG_Tangent;
    case RvSt::kPlanEntityCurve:
      return element->asCurve()->isClockWise() ? RvPf::BandHG_CurvePlus : RvPf::BandHG_CurveMinus;
    case RvSt::kPlanEntitySpiral: {
      const RvRsPlanEntitySpiral* spiral = element->asSpiral();
      const bool right = spiral->isClockWise() != 0;
      // The start radius is tested first. With start 1e20 and end 300 the spiral is T_C, with 300
      // and 500 it is C_C, and with 300 and 1e20 it is C_T; a spiral infinite at both ends falls
      // under T_C.
      if (hgInfinite(spiral->startRadius())) return right ? RvPf::BandHG_SpiralPlus_T_C : RvPf::BandHG_SpiralMinus_T_C;
      if (!hgInfinite(spiral->endRadius())) return right ? RvPf::BandHG_SpiralPlus_C_C : RvPf::BandHG_SpiralMinus_C_C;
      return right ? RvPf::BandHG_SpiralPlus_C_T : RvPf::BandHG_SpiralMinus_C_T;
    }
    case RvSt::kPlanEntityBreak: return RvPf::BandHG_Break;
    default: return -1;
  }
}

// The plans between which stations are carried: set only when the view shows another alignment.
struct HGCarry {
  // Both pointers are borrowed from alignments held open in the slots, so a carry must not outlive
  // the pass that built it.
  const RvRsAlignmentPlan* band = nullptr;
  const RvRsAlignmentPlan* view = nullptr;
  bool active() const { return view != nullptr; }
  double convert(double station) const {
    // The marker for no station passes through as it is, because as a length it would be
    // meaningless to the conversion.
    if (station == kHGNoStation) return kHGNoStation;
    return rvdbConvertLength(station, band, view, true);
  }
};

HGCarry hgCarryFor(RvDbAlignment* band, RvDbAlignment* view) {
  HGCarry carry;
  carry.band = &band->plan();
  // The same alignment can be open under two pointers, so the numbers are compared as well as the
  // addresses. In either case the stations already agree and view stays null, which makes the
  // carry inactive.
  if (view != nullptr && view != band && view->number() != band->number()) carry.view = &view->plan();
  return carry;
}

template <class T>
void hgRemoveAt(AcArray<T>& list, int index) {
  list.removeAt(index);
}

// A range carried over: both ends, one end narrowed to the view plan's other end, or neither. false
// when the entry is to be removed.
bool hgCarryRange(const HGCarry& carry, double& start, double& end) {
  // Both ends are converted before anything is written, so start and end keep their values when
  // false is returned. Example: start carries to 120, end has no counterpart and the view plan
  // ends at 500, so the range becomes 120 to 500.
  const double s = carry.convert(start);
  const double e = carry.convert(end);
  const bool hasS = s != kHGNoStation;
  const bool hasE = e != kHGNoStation;
  if (!hasS && !hasE) return false;
  start = hasS ? s : carry.view->startStation();
  end = hasE ? e : carry.view->endStation();
  return true;
}

// An element none of whose ends the view reaches stays, spanning the whole view plan, when its ends lie
// nearer to opposite ends of the view plan.
bool hgSpansView(const HGCarry& carry, const RvRsPlanEntity* element) {
  // Example: the view plan runs from (0,0) to (100,0) and the element from (-10,50) to (120,40).
  // The first point is about 51 from a and 121 from b, the second about 126 from a and 45 from b,
  // so the answer is true. Had both points been nearer to a, the element would lie off one end and
  // be dropped.
  const AcGePoint2d p = element->startPoint(1);
  const AcGePoint2d q = element->endPoint(1);
  const AcGePoint2d a = carry.view->startPoint();
  const AcGePoint2d b = carry.view->endPoint();
  if (p.distanceTo(b) > p.distanceTo(a)) return q.distanceTo(a) > q.distanceTo(b);
  return q.distanceTo(b) > q.distanceTo(a);
}

bool hgIsSpiral(const RvRsAlignmentPlan& plan, int index) {
  // A null element counts as no spiral, which lets callers probe a neighbouring index without
  // testing the element first.
  const RvRsPlanEntity* e = plan.at(index);
  return e != nullptr && e->type() == RvSt::kPlanEntitySpiral;
}

bool hgIsCurve(const RvRsAlignmentPlan& plan, int index) {
  const RvRsPlanEntity* e = plan.at(index);
  return e != nullptr && e->type() == RvSt::kPlanEntityCurve;
}

double hgFullStart(const RvRsAlignmentPlan& plan, int index) {
  const RvRsPlanEntity* e = plan.at(index);
  return e != nullptr ? e->startStation(1) : kHGNoStation;
}

double hgFullEnd(const RvRsAlignmentPlan& plan, int index) {
  const RvRsPlanEntity* e = plan.at(index);
  return e != nullptr ? e->endStation(1) : kHGNoStation;
}

// Plan indices of the curve and spirals of a PI's group, -1 where none.
void hgPIParts(const RvRsAlignmentPlan& plan, const RvRsAlignmentPlan::PIInfo& record, int& curve, int& entry,
               int& exit) {
  const int first = record.firstIndex;
  const int last = record.lastIndex;
  // All three are reset first, so kinds that are not handled below, such as a group of several
  // curves, come out as -1 throughout.
  curve = entry = exit = -1;
  switch (record.piType) {
    case RvSt::kPICurve: curve = first; return;
    case RvSt::kPISpirals:
      entry = first;
      exit = last;
      return;
    case RvSt::kPISpiralCurveSpiral:
      // The span of indices tells which spirals exist. With first 4 and last 6 the entry is 4, the
      // curve 5 and the exit 6; with first 4 and last 5 and a curve at 4, the curve is 4, the exit
      // 5 and the entry stays -1.
      if (last - first == 2) {
        curve = first + 1;
        entry = first;
        exit = last;
      } else if (last - first == 1 && hgIsCurve(plan, first)) {
        curve = first;
        exit = last;
      } else if (last - first == 1 && hgIsSpiral(plan, first)) {
        curve = last;
        entry = first;
      }
      return;
    default: return;
  }
}

// Calls visit(index, element, start, end) for every element with its range of summed lengths (full-length
// or plain).
template <class Visit>
void hgWalkPlan(const RvRsAlignmentPlan& plan, int full, Visit visit) {
  // Ranges are summed from 0: lengths 50, 30 and 20 give 0 to 50, 50 to 80 and 80 to 100. The sum
  // advances before the visitor runs, so an element the visitor skips still shifts those after it.
  double running = 0.0;
  for (int i = 0; i < plan.count(); ++i) {
    const RvRsPlanEntity* element = plan.at(i);
    const double start = running;
    running += element->length(full);
    visit(i, element, start, running);
  }
}

bool hgTurnsRight(const RvRsAlignmentPlan& plan, int index) {
  const RvRsPlanEntity* e = plan.at(index);
  // A missing element, or one that is neither spiral nor curve, counts as not turning right, which
  // callers map to the Minus kinds.
  if (e == nullptr) return false;
  if (const RvRsPlanEntitySpiral* s = e->asSpiral()) return s->isClockWise() != 0;
  if (const RvRsPlanEntityCurve* c = e->asCurve()) return c->isClockWise() != 0;
  return false;
}
}  // namespace

// Returns the station unchanged when no band alignment is open or the view shows the same one;
// otherwise the result can be -1e20, and callers must test for it.
double RvMtProfile::stationBandHGToView(double station) {
  RvDbAlignment* alignment = s_alignmentBandHG.object;
  if (alignment == nullptr) return station;
  const HGCarry carry = hgCarryFor(alignment, s_alignmentView.object);
  return carry.active() ? carry.convert(station) : station;
}

CString RvMtProfile::descriptionPIBandHG(int index) {
  RvDbAlignment* alignment = s_alignmentBandHG.object;
  if (alignment == nullptr || index < 0) return CString();
  // The alignment keeps its descriptions in step with its PIs only after an update of them.
  if (index != 0 && index >= alignment->descriptionPI().length()) return CString();
  return alignment->descriptionPI(index);
}

// Fills four parallel lists, one row per shown element, over full lengths. Without a band
// alignment it returns 0 before clearing, so the lists keep what the caller had in them.
int RvMtProfile::getAlignmentBandHG_Elements(AcArray<int>& kinds, AcArray<double>& starts, AcArray<double>& ends,
                                             AcArray<int>& indices) {
  RvDbAlignment* alignment = s_alignmentBandHG.object;
  if (alignment == nullptr) return 0;
  kinds.removeAll();
  starts.removeAll();
  ends.removeAll();
  indices.removeAll();
  const HGCarry carry = hgCarryFor(alignment, s_alignmentView.object);
  hgWalkPlan(alignment->plan(), 1, [&](int i, const RvRsPlanEntity* element, double start, double end) {
    const int kind = hgElementKind(element);
    // Switches have no band kind: they are left out of every list so that the lists stay parallel.
    if (kind < 0) return;
    // start and end are the visitor's own copies, so carrying them over does not disturb the
    // walk's running sum.
    if (carry.active() && !hgCarryRange(carry, start, end)) {
      if (!hgSpansView(carry, element)) return;
      start = carry.view->startStation();
      end = carry.view->endStation();
    }
    kinds.append(kind);
    starts.append(start);
    ends.append(end);
    // The plan index is stored because rows can be missing: the position in these lists is not the
    // position in the plan.
    indices.append(i);
  });
  return 1;
}

int RvMtProfile::getAlignmentBandHG_Break(AcArray<double>& stations, AcArray<int>& clockwise, AcArray<int>& indices) {
  RvDbAlignment* alignment = s_alignmentBandHG.object;
  if (alignment == nullptr) return 0;
  stations.removeAll();
  clockwise.removeAll();
  indices.removeAll();
  const HGCarry carry = hgCarryFor(alignment, s_alignmentView.object);
  // A break is placed by one station, the sum of plain lengths before it, so the end of its range
  // is ignored.
  hgWalkPlan(alignment->plan(), 0, [&](int i, const RvRsPlanEntity* element, double station, double) {
    const RvRsPlanEntityBreak* brk = element->asBreak();
    if (brk == nullptr) return;
    const double carried = carry.active() ? carry.convert(station) : station;
    // A break has no extent to narrow, so one that the view plan does not reach is left out
    // altogether.
    if (carried == kHGNoStation) return;
    stations.append(carried);
    clockwise.append(brk->isClockWise() ? 1 : 0);
    indices.append(i);
  });
  return 1;
}

// Gathers all PIs first and drops the ones the view does not reach afterwards. When the plan
// yields no points it returns 0 with the parallel lists already emptied.
int RvMtProfile::getAlignmentBandHG_PI_Data(AcArray<RvRsAlignmentPlan::PIInfo>& records, AcArray<int>& kinds,
                                            AcArray<int>& numbers, AcArray<CString>& descriptions, AcArray<int>& curves,
                                            AcArray<int>& entrySpirals, AcArray<int>& exitSpirals) {
  RvDbAlignment* alignment = s_alignmentBandHG.object;
  if (alignment == nullptr) return 0;
  kinds.removeAll();
  numbers.removeAll();
  descriptions.removeAll();
  curves.removeAll();
  entrySpirals.removeAll();
  exitSpirals.removeAll();
  const RvRsAlignmentPlan& plan = alignment->plan();
  if (plan.getTangentIntersectionPoints(records, 1, 0, 0) == 0) return 0;
  for (int j = 0; j < records.length(); ++j) {
    int curve = -1, entry = -1, exit = -1;
    hgPIParts(plan, records[j], curve, entry, exit);
    kinds.append(records[j].leftTurn ? RvPf::BandHG_PI_Left : RvPf::BandHG_PI_Right);
    // Number and description are looked up by the PI's position in the band's plan, so this must
    // happen before the loop below removes rows and shifts the positions.
    numbers.append(alignment->numberPI(j));
    descriptions.append(descriptionPIBandHG(j + 1));
    curves.append(curve);
    entrySpirals.append(entry);
    exitSpirals.append(exit);
  }
  const HGCarry carry = hgCarryFor(alignment, s_alignmentView.object);
  if (!carry.active()) return 1;
  // Runs backwards so that a removal moves only rows already dealt with: taking out row 3 of 5
  // moves row 4 down after it was checked.
  for (int j = records.length() - 1; j >= 0; --j) {
    const double carried = carry.convert(records[j].piStation);
    if (carried != kHGNoStation) {
      // Only the station is replaced; the points and element indices in the record still refer to
      // the band's own plan.
      records[j].piStation = carried;
      continue;
    }
    hgRemoveAt(records, j);
    hgRemoveAt(kinds, j);
    hgRemoveAt(numbers, j);
    hgRemoveAt(descriptions, j);
    hgRemoveAt(curves, j);
    hgRemoveAt(entrySpirals, j);
    hgRemoveAt(exitSpirals, j);
  }
  return 1;
}

int RvMtProfile::getAlignmentBandHG_PI_Array(AcArray<RvRsAlignmentPlan::PIInfo>& records, AcArray<int>& kinds,
                                             AcArray<double>& groupStarts, AcArray<double>& groupEnds,
                                             AcArray<int>& recordIndices, AcArray<double>& entryStarts,
                                             AcArray<double>& entryEnds, AcArray<double>& curveStarts,
                                             AcArray<double>& curveEnds, AcArray<double>& exitStarts,
                                             AcArray<double>& exitEnds) {
  RvDbAlignment* alignment = s_alignmentBandHG.object;
  if (alignment == nullptr) return 0;
  const RvRsAlignmentPlan& plan = alignment->plan();
  const int result = plan.getTangentIntersectionPoints(records, 1, 1, 0);
  const HGCarry carry = hgCarryFor(alignment, s_alignmentView.object);
  for (int i = 0; i < records.length(); ++i) {
    const int first = records[i].firstIndex;
    const int last = records[i].lastIndex;
    // Staying at -1 means that the record gets no row.
    int kind = -1;
    // Part ranges: entry spiral, curve, exit spiral.
    double part[6] = {kHGNoStation, kHGNoStation, kHGNoStation, kHGNoStation, kHGNoStation, kHGNoStation};
    switch (records[i].piType) {
      case RvSt::kPISpiralCurveSpiral: {
        // A group that does not open with a spiral followed by a curve leaves the switch with kind
        // -1 and is skipped.
        if (!hgIsSpiral(plan, first) || !hgIsCurve(plan, first + 1)) break;
        kind = hgTurnsRight(plan, first) ? RvPf::BandHG_ComboSpiCurSpiPlus : RvPf::BandHG_ComboSpiCurSpiMinus;
        part[0] = hgFullStart(plan, first);
        part[1] = hgFullEnd(plan, first);
        part[2] = hgFullStart(plan, first + 1);
        part[3] = hgFullEnd(plan, first + 1);
        const bool exitSpiral = last == first + 2 && hgIsSpiral(plan, last);
        // Without an exit spiral the exit range shrinks to nothing at the curve's end: a curve
        // ending at 240 gives 240 to 240, not the marker for no station.
        part[4] = exitSpiral ? hgFullStart(plan, last) : part[3];
        part[5] = exitSpiral ? hgFullEnd(plan, last) : part[3];
        break;
      }
      case RvSt::kPISpirals:
        // There is no curve between the two spirals, so the curve range keeps the -1e20 markers.
        kind = hgTurnsRight(plan, first) ? RvPf::BandHG_ComboSpiSpiPlus : RvPf::BandHG_ComboSpiSpiMinus;
        part[0] = hgFullStart(plan, first);
        part[1] = hgFullEnd(plan, first);
        part[4] = hgFullStart(plan, last);
        part[5] = hgFullEnd(plan, last);
        break;
      case RvSt::kPIOtherGroup: kind = RvPf::BandHG_MultiCurve; break;
      default: break;
    }
    if (kind < 0) continue;
    double groupStart = hgFullStart(plan, first);
    double groupEnd = hgFullEnd(plan, last);
    if (carry.active()) {
      // Each part is carried by itself and may turn into -1e20, while the group range is narrowed
      // to the view plan. A kept row can therefore lack some parts, and readers must test each
      // one.
      for (double& station : part) station = carry.convert(station);
      if (!hgCarryRange(carry, groupStart, groupEnd)) continue;
    }
    kinds.append(kind);
    groupStarts.append(groupStart);
    groupEnds.append(groupEnd);
    // Links the row to its record, since records of other kinds get no row: if only records 1 and
    // 3 are groups, this list holds 1 and 3.
    recordIndices.append(i);
    entryStarts.append(part[0]);
    entryEnds.append(part[1]);
    curveStarts.append(part[2]);
    curveEnds.append(part[3]);
    exitStarts.append(part[4]);
    exitEnds.append(part[5]);
  }
  return result;
}
