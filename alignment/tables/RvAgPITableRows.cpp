// The rows of the PI table, computed from the plan's PI records.
#include "RvAgPITableRows.h"

#include <cmath>

#include "RvAgPIBreaking.h"
#include "RvDbAlignment.h"
#include "RvStFeatureData.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "rvgeGeometry.h"
#include "rvutNumbers.h"

namespace {

using PIRecord = RvRsAlignmentPlan::PIInfo;
using PIRecords = AcArray<PIRecord>;
// Stands for a missing number, so that a real zero stays distinguishable from no value:
// insertLength returns it when no tangent lies between two PIs.
constexpr double kPIRowNoValue = -1e20;
constexpr double kPIAzimuthBase = 1.5707963267948966;

bool piRowHasPoint(const AcGePoint2d& point) { return !RvRsPlanEntity::isNoValue(point); }

const RvRsPlanEntity* piRowElementOfType(const RvRsAlignmentPlan& plan, int index, RvSt::PlanEntityType type) {
  const RvRsPlanEntity* element = plan.at(index);
  return element != nullptr && element->type() == type ? element : nullptr;
}

// The first (or last) circular curve of the record's elements; null when there is none.
const RvRsPlanEntity* piRowCircle(const RvRsAlignmentPlan& plan, const PIRecord& record, bool last) {
  const RvRsPlanEntity* found = nullptr;
  for (int index = record.firstIndex; index <= record.lastIndex; ++index) {
    const RvRsPlanEntity* element = piRowElementOfType(plan, index, RvSt::kPlanEntityCurve);
    if (element == nullptr) continue;
    if (!last) return element;
    found = element;
  }
  return found;
}

double piRowRecordLength(const RvRsAlignmentPlan& plan, const PIRecord& record, int mode) {
  double sum = 0;
  for (int index = record.firstIndex; index <= record.lastIndex; ++index)
    if (const RvRsPlanEntity* element = plan.at(index)) sum += element->length(mode);
  return sum;
}

// A missing point gives the marker instead of a station. Code that subtracts two of these results
// must therefore check both points first, as fillCurve does.
double piRowPlanStation(const RvRsAlignmentPlan& plan, const AcGePoint2d& point) {
  if (!piRowHasPoint(point)) return kPIRowNoValue;
  return plan.stationOffset(point).x;
}

// One PI record broken (or not) into the rows it gives.
struct PIRowSource {
  const PIRecord* record = nullptr;
  RvAgPIBreaking breaking;  // empty: one whole-PI row
  // A break that yields no entries counts as unbroken, so there is at least one row and pi(0) can
  // be read for every record.
  bool broken() const { return !breaking.empty(); }
  int rowCount() const { return broken() ? breaking.count() : 1; }
  AcGePoint2d start(int j) const { return broken() ? breaking.startPoints[j] : record->fromPoint; }
  AcGePoint2d pi(int j) const { return broken() ? breaking.piPoints[j] : record->piPoint; }
  AcGePoint2d end(int j) const { return broken() ? breaking.endPoints[j] : record->toPoint; }
};

// Turns PI records into table rows. It keeps references to the alignment, its plan and the
// captions, so all three must outlive the builder.
class PIRowBuilder {
public:
  PIRowBuilder(const RvDbAlignment& alignment, int breakType, const RvAgPITableCaptions& captions)
      : mAlignment(alignment),
        mPlan(alignment.plan()),
        mBreakType(breakType),
        mCaptions(captions),
        mMode(breakType != RvAg::kBreakMultiCurveEach ? 1 : 0) {}

  PIRowSource sourceOf(const PIRecord& record) const {
    PIRowSource source;
    source.record = &record;
    source.breaking = rvagBreakPIRecord(mPlan, record, mBreakType);
    return source;
  }

  // Appends to rows without clearing them. Row numbers run over the rows written, while PI numbers
  // come from the record's place in the array, so a filtered-out record leaves a gap in the PI
  // numbers only.
  void build(const PIRecords& records, const RvAgStationFilter& inRange, std::vector<RvAgPITableItem>& rows) {
    const int m = records.length();
    int rowNumber = 1;
    for (int i = 0; i < m; ++i) {
      if (inRange && !inRange(records[i].piStation)) continue;
      const PIRowSource source = sourceOf(records[i]);
      // Taken from the next record even if the filter drops it, so the distance and direction
      // still lead to the true neighbouring PI. For the last record the default point is never
      // read, because fillRow asks for a next point only when i < m - 1.
      const AcGePoint2d firstOfNext = i + 1 < m ? sourceOf(records[i + 1]).pi(0) : AcGePoint2d();
      for (int j = 0; j < source.rowCount(); ++j) {
        RvAgPITableItem row;
        row.rowNumber = rowNumber++;
        fillRow(records, i, source, j, firstOfNext, row);
        rows.push_back(row);
      }
    }
  }

private:
  void fillRow(const PIRecords& records, int i, const PIRowSource& source, int j, const AcGePoint2d& firstOfNext,
               RvAgPITableItem& row) const {
    const int m = records.length();
    const AcGePoint2d p = source.pi(j);
    row.alignmentName = mAlignment.name();
    row.piNumber = i + 1;
    row.piType = designation(i, m, source.rowCount(), j);
    if (!mAlignment.descriptionPI().isEmpty()) row.piDescription = mAlignment.descriptionPI(i);
    fillPosition(i, m, source, j, row);
    if (i < m - 1) {
      // Inside a broken PI the next point is the following sub-curve's PI; the last sub-row goes
      // on to the first PI of the next record. The insert length belongs to the gap between
      // records, so only that last sub-row gets it.
      const AcGePoint2d next = j + 1 < source.rowCount() ? source.pi(j + 1) : firstOfNext;
      fillToNext(p, next, row);
      if (j == source.rowCount() - 1) row.insertLength = insertLength(*source.record, records[i + 1]);
    }
    // The first and last records are the ends of the alignment and carry no curve data.
    if (i > 0 && i < m - 1) fillCurve(source, j, row);
  }

  // Inner PIs are counted from 1 after the start record, and the sub-row number is added only when
  // the PI is broken. With i = 2 and three sub-rows, the first one reads as the PI caption
  // followed by 2-1. A lone record is named as the start, since that test comes first.
  CString designation(int i, int m, int n, int j) const {
    if (i == 0) return mCaptions.start;
    if (i == m - 1) return mCaptions.end;
    CString text = mCaptions.pi + rvutIntToStr(i, 0);
    if (n > 1) text += CString(u"-") + rvutIntToStr(j + 1, 0);
    return text;
  }

  void fillPosition(int i, int m, const PIRowSource& source, int j, RvAgPITableItem& row) const {
    AcGePoint2d point = source.pi(j);
    if (i == 0) {
      row.station = mPlan.startStation();
      point = mPlan.startPoint();
    } else if (i == m - 1) {
      row.station = mPlan.endStation();
      point = mPlan.endPoint();
    } else if (piRowHasPoint(point) && piRowHasPoint(source.start(j))) {
      // The PI lies off the axis, so its station is measured along the entry tangent: a start at
      // station 100 with the PI 30 away gives 130. If either point is missing, the station is left
      // untouched.
      row.station = piRowPlanStation(mPlan, source.start(j)) + source.start(j).distanceTo(point);
    }
    if (!piRowHasPoint(point)) return;
    const AcGePoint2d translated = RvStFeatureData::coordinateTranslate(point);
    row.east = translated.x;
    row.north = translated.y;
  }

  static void fillToNext(const AcGePoint2d& p, const AcGePoint2d& next, RvAgPITableItem& row) {
    if (!piRowHasPoint(p) || !piRowHasPoint(next)) return;
    row.distanceToNext = p.distanceTo(next);
    // Coincident points keep their zero distance but get no direction, as a zero vector has none.
    if (row.distanceToNext == 0) return;
    row.insertDirection = rvgeDirectionToAzimuth((next - p).angle(), false, kPIAzimuthBase, true);
  }

  double insertLength(const PIRecord& record, const PIRecord& next) const {
    double sum = 0;
    bool any = false;
    // Both border elements are included in the scan, but only tangents add to the sum; spirals and
    // arcs are passed over.
    for (int index = record.lastIndex; index <= next.firstIndex; ++index) {
      const RvRsPlanEntity* tangent = piRowElementOfType(mPlan, index, RvSt::kPlanEntityTangent);
      if (tangent == nullptr) continue;
      sum += tangent->length(mMode);
      any = true;
    }
    return any ? sum : kPIRowNoValue;
  }

  void fillCurve(const PIRowSource& source, int j, RvAgPITableItem& row) const {
    const PIRecord& record = *source.record;
    // Runs before the point checks below, so the radius is filled even when the tangents do not
    // meet.
    fillRadius(source, j, row);
    if (record.piType != RvSt::kPITangents) {
      if (source.broken()) {
        fillSubCurveStations(source, j, row);
      } else {
        fillWholeStations(record, row);
      }
    }
    // The values built on the PI point stay missing when the sub-curve's tangents do not meet.
    const AcGePoint2d s = source.start(j), p = source.pi(j), e = source.end(j);
    if (!piRowHasPoint(p) || !piRowHasPoint(s) || !piRowHasPoint(e)) return;
    const AcGeVector2d in = p - s, out = e - p;
    if (!in.isZeroLength() && !out.isZeroLength()) {
      // angleTo gives an unsigned angle from 0 to pi, so the side has to come from the record's
      // turn flag. A left turn of 0.5 is stored as 0.5 in turnLeft and as -0.5 in curveAngle.
      const double angle = in.angleTo(out);
      (record.leftTurn ? row.turnLeft : row.turnRight) = angle;
      row.curveAngle = record.leftTurn ? -angle : angle;
    }
    if (record.piType == RvSt::kPITangents) return;
    row.entryTangent = s.distanceTo(p);
    row.exitTangent = e.distanceTo(p);
    row.externalDistance = std::fabs(mPlan.stationOffset(p).y);
    // The path along the axis: a sub-curve takes it from the stations of its end points, because
    // it may begin or end in the middle of a spiral, and a whole PI sums its elements. Tangents of
    // 60 and 60 against a path of 110 give a difference of 10.
    const double along = source.broken() ? piRowPlanStation(mPlan, e) - piRowPlanStation(mPlan, s)
                                         : piRowRecordLength(mPlan, record, mMode);
    if (along != 0) row.tangentCurveDifference = row.entryTangent + row.exitTangent - along;
  }

  void fillRadius(const PIRowSource& source, int j, RvAgPITableItem& row) const {
    const RvRsPlanEntity* circle = nullptr;
    if (source.broken()) {
      const RvAgPIBreakEntry& entry = source.breaking.entries[j];
      // A sub-row that is a lone spiral has no circle, so its radius stays unset. An unbroken
      // multi-curve PI shows the radius of its first arc.
      if (entry.isArc) circle = mPlan.at(entry.elementIndex);
    } else {
      circle = piRowCircle(mPlan, *source.record, false);
    }
    if (const RvRsPlanEntityCurve* curve = circle != nullptr ? circle->asCurve() : nullptr)
      row.radius = std::fabs(curve->radius());
  }

  // A spiral at the index, or null (also outside the chain).
  const RvRsPlanEntity* spiralAt(int index) const {
    // The caller may pass firstIndex - 1, which is -1 when the record begins at the first element,
    // so negative indexes are stopped here.
    return index >= 0 ? piRowElementOfType(mPlan, index, RvSt::kPlanEntitySpiral) : nullptr;
  }

  void fillWholeStations(const PIRecord& record, RvAgPITableItem& row) const {
    const RvRsPlanEntity* first = mPlan.at(record.firstIndex);
    const RvRsPlanEntity* last = mPlan.at(record.lastIndex);
    if (first == nullptr || last == nullptr) return;
    row.curveStartStation = first->startStation(mMode);
    row.curveEndStation = last->endStation(mMode);
    const bool multi = record.piType == RvSt::kPIOtherGroup;
    // A multi-curve PI spans from its first arc to its last. For the other types the flag is true,
    // so both searches find the same arc.
    const RvRsPlanEntity* circleIn = piRowCircle(mPlan, record, !multi);
    const RvRsPlanEntity* circleOut = piRowCircle(mPlan, record, true);
    if (record.piType != RvSt::kPISpirals) {
      if (circleIn != nullptr) row.circleStartStation = circleIn->startStation(mMode);
      if (circleOut != nullptr) row.circleEndStation = circleOut->endStation(mMode);
    }
    if (record.piType == RvSt::kPICurve || record.piType == RvSt::kPISpiralCurveSpiral) {
      if (circleOut != nullptr && circleOut->length(mMode) != 0) row.curveLength = circleOut->length(mMode);
    }
    if (record.piType == RvSt::kPISpirals || record.piType == RvSt::kPISpiralCurveSpiral) {
      if (const RvRsPlanEntity* in = spiralAt(record.firstIndex)) {
        row.entrySpiralLength = in->length(1);
        row.entrySpiralStartStation = in->startStation(mMode);
      }
      if (const RvRsPlanEntity* out = spiralAt(record.lastIndex)) {
        row.exitSpiralLength = out->length(1);
        row.exitSpiralEndStation = out->endStation(mMode);
      }
    }
    if (!multi) return;
    const double total = piRowRecordLength(mPlan, record, mMode);
    if (total != 0) row.curveLength = total;
    const RvRsPlanEntity* in = spiralAt(record.firstIndex);
    // When the record itself does not begin with a spiral, the element just before it is tried;
    // the exit side does the same with the element after lastIndex.
    if (in == nullptr) in = spiralAt(record.firstIndex - 1);
    if (in != nullptr) {
      row.entrySpiralLength = in->length(0);
      row.entrySpiralStartStation = in->startStation(mMode);
    }
    const RvRsPlanEntity* out = spiralAt(record.lastIndex);
    if (out == nullptr) out = spiralAt(record.lastIndex + 1);
    if (out != nullptr) {
      row.exitSpiralLength = out->length(0);
      row.exitSpiralEndStation = out->endStation(mMode);
    }
  }

  void fillSubCurveStations(const PIRowSource& source, int j, RvAgPITableItem& row) const {
    const int n = source.rowCount();
    const RvAgPIBreakEntry& entry = source.breaking.entries[j];
    // Needs no null check: an index becomes an entry only after its element was found to be a
    // curve or a spiral.
    const RvRsPlanEntity* element = mPlan.at(entry.elementIndex);
    row.curveStartStation = piRowPlanStation(mPlan, source.start(j));
    row.curveEndStation = piRowPlanStation(mPlan, source.end(j));
    if (!entry.isArc) {
      // A lone spiral is both the entry and the exit of its row, so both lengths are the same and
      // the two stations are its own ends.
      row.entrySpiralLength = element->length(0);
      row.exitSpiralLength = element->length(0);
      row.entrySpiralStartStation = element->startStation(mMode);
      row.exitSpiralEndStation = element->endStation(mMode);
      return;
    }
    if (element->length(mMode) != 0) row.curveLength = element->length(mMode);
    row.circleStartStation = element->startStation(mMode);
    row.circleEndStation = element->endStation(mMode);
    if (const RvRsPlanEntity* before = spiralAt(entry.elementIndex - 1)) {
      row.entrySpiralLength = before->length(0);
      // When arcs do not take their spirals, an inner spiral has a row of its own that carries its
      // stations. The arc beside it then shows only the length, and just the first and last
      // sub-rows also show the outer spiral's station.
      if (mBreakType == RvAg::kBreakMultiCurvePerArc || j == 0)
        row.entrySpiralStartStation = before->startStation(mMode);
    }
    if (const RvRsPlanEntity* after = spiralAt(entry.elementIndex + 1)) {
      row.exitSpiralLength = after->length(0);
      if (mBreakType == RvAg::kBreakMultiCurvePerArc || j == n - 1) row.exitSpiralEndStation = after->endStation(mMode);
    }
  }

  const RvDbAlignment& mAlignment;
  const RvRsAlignmentPlan& mPlan;
  int mBreakType;
  const RvAgPITableCaptions& mCaptions;
  // Measuring mode for stations and lengths: 0 when every sub-curve stands alone, otherwise 1.
  // Some spiral lengths are asked for with a fixed mode instead.
  int mMode;
};

}  // namespace

// Returns false only for an invalid plan, so true with no new rows means that the filter passed
// none of the records or there were none.
bool rvagBuildPITableRows(const RvDbAlignment& alignment, int breakType, const RvAgStationFilter& inRange,
                          const RvAgPITableCaptions& captions, std::vector<RvAgPITableItem>& rows) {
  const RvRsAlignmentPlan& plan = alignment.plan();
  if (!plan.isValid()) return false;
  PIRecords records;
  plan.getTangentIntersectionPoints(records, 1, 1, 0);
  PIRowBuilder(alignment, breakType, captions).build(records, inRange, rows);
  return true;
}

// Must use the same record request, filter and breaking as rvagBuildPITableRows, or the count will
// differ from the rows built. An unbroken PI counts as one row in both.
int rvagCountPITableRows(const RvDbAlignment& alignment, int breakType, const RvAgStationFilter& inRange) {
  const RvRsAlignmentPlan& plan = alignment.plan();
  if (!plan.isValid()) return 0;
  PIRecords records;
  plan.getTangentIntersectionPoints(records, 1, 1, 0);
  int count = 0;
  for (const PIRecord& record : records)
    if (!inRange || inRange(record.piStation)) count += rvagPIRecordRowCount(plan, record, breakType);
  return count;
}
