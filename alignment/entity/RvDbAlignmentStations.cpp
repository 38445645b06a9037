// Stationing of the alignment: lengths to stations and back through the start station, the order and
// the equations, the station alignment (stations of the perpendicular projection onto another plan),
// station marks, irregular stations and the station texts.
#include <cmath>
#include <memory>

#include "RvDbAlignment.h"
#include "RvStValueStation.h"
#include "dbapserv.h"
#include "geline2d.h"
#include "gegbl.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "rvbsServices.h"
#include "rvstDrawingSettings.h"
#include "rvstValueFactory.h"

namespace {
constexpr int kStationValueKind = 11;
// Stands in for a zero step in getStationLength and sets the spacing of the marks compared in
// getIrregularStation.
constexpr double kDefaultMarkStep = 5.0;
const AcGePoint2d kNoPoint(RvAg::kNoValue, RvAg::kNoValue);

// One missing coordinate is enough to reject the point. The comparison is exact, so the marker
// value must be passed on unchanged and never used in arithmetic.
bool isNoPoint(const AcGePoint2d& point) { return point.x == RvAg::kNoValue || point.y == RvAg::kNoValue; }

// The length along `stationPlan` of the point of `plan` at `length`; no value when either misses.
double lengthOnStationPlan(double length, const RvRsAlignmentPlan& plan, const RvRsAlignmentPlan& stationPlan) {
  // Goes through a drawing point: the place on the first plan's axis is found, then projected onto
  // the station plan, whose length is the x of the result.
  const AcGePoint2d point = plan.pointLocation(length, 0.0);
  if (isNoPoint(point)) return RvAg::kNoValue;
  return stationPlan.stationOffset(point).x;
}

// The length along `plan` where the normal of `stationPlan` at `stationLength` crosses it.
double lengthFromStationPlan(double stationLength, const RvRsAlignmentPlan& plan,
                             const RvRsAlignmentPlan& stationPlan) {
  const AcGePoint2d origin = stationPlan.pointLocation(stationLength, 0.0);
  if (isNoPoint(origin)) return RvAg::kNoValue;
  const AcGeVector2d along = stationPlan.direction(stationLength);
  // The direction turned by 90 degrees: (1, 0) becomes (0, 1). The line is endless, so it meets
  // the plan on either side of the station plan.
  const AcGeLine2d normal(origin, AcGeVector2d(-along.y, along.x));
  AcGePoint2d crossing;
  // The origin is passed along with the line as the reference point for the intersection. No
  // crossing means that this station has no counterpart on the plan.
  if (!plan.intersectWith(normal, origin, crossing)) return RvAg::kNoValue;
  return plan.stationOffset(crossing).x;
}

// A copy of the given station value, else of the working database's, else a default one.
std::unique_ptr<RvStValueStation> stationValueCopy(const RvStValue* given) {
  const RvStValue* source = given;
  if (source == nullptr) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    source = rvstSettingsValue(kStationValueKind, db, nullptr);
  }
  std::unique_ptr<RvStValue> copy(source != nullptr ? source->clone() : rvstDefaultValue(kStationValueKind));
  // Also covers a value of another kind: it is dropped and a default station value is returned, so
  // the result is never null and the cast below holds.
  if (copy == nullptr || copy->asStation() == nullptr) return std::make_unique<RvStValueStation>();
  return std::unique_ptr<RvStValueStation>(static_cast<RvStValueStation*>(copy.release()));
}

// The index settings in force for an alignment: whether stations are written with an index, and
// its value.
struct RvAgIndexForm {
  bool inUse = false;
  double index = 0.0;
};

// Takes the flag and the index from the same source, so the settings of the station alignment and
// those of the alignment itself are never mixed.
RvAgIndexForm indexFormOf(const RvDbAlignment& alignment) {
  if (alignment.useStationAlignment()) {
    return {alignment.stationAlignmentUseStationIndex(), alignment.stationAlignmentStationIndex()};
  }
  return {alignment.useStationIndex(), alignment.stationIndex()};
}
}  // namespace

// The equations that stations are counted by: those of the station alignment while it is in use,
// otherwise the alignment's own.
const RvStStationEquations* RvDbAlignment::workEquations() const {
  assertReadEnabled();
  if (mUseStationAlignment) return &mStationAlignmentEquations;
  return &equations();
}

RvStStationEquations* RvDbAlignment::workEquations() {
  assertReadEnabled();
  if (mUseStationAlignment) return &mStationAlignmentEquations;
  return &equations();
}

// The length must already run along the axis the work equations belong to; with a station
// alignment, call convertLength first. With start station 100, length 30 gives 130, or 70 in
// decreasing order. Only the start station and the order take part, not the breaks of the
// equations.
double RvDbAlignment::lengthToStation(double length) const {
  const RvStStationEquations* work = workEquations();
  if (work->stationOrder() == RvSt::kStationOrderDecreasing) return work->startStation() - length;
  return work->startStation() + length;
}

// Inverse of lengthToStation: with start station 100, station 130 gives 30, and in decreasing
// order station 70 gives 30. A station before the start gives a negative length.
double RvDbAlignment::stationToLength(double station) const {
  const RvStStationEquations* work = workEquations();
  if (work->stationOrder() == RvSt::kStationOrderDecreasing) return work->startStation() - station;
  return station - work->startStation();
}

// Converts between lengths along the plan and along the station alignment, in the direction given
// by the flag. Without a station alignment both are the same and the length is returned as it is.
double RvDbAlignment::convertLength(double length, bool toStationAlignment) const {
  assertReadEnabled();
  if (!mUseStationAlignment) return length;
  if (toStationAlignment) return lengthOnStationPlan(length, mPlan, mStationAlignmentPlan);
  return lengthFromStationPlan(length, mPlan, mStationAlignmentPlan);
}

// The same conversion for two free plans, without an alignment object. A missing plan gives no
// value.
double rvdbConvertLength(double length, const RvRsAlignmentPlan* plan, const RvRsAlignmentPlan* stationPlan,
                         bool toStationPlan) {
  if (plan == nullptr || stationPlan == nullptr) return RvAg::kNoValue;
  if (toStationPlan) return lengthOnStationPlan(length, *plan, *stationPlan);
  return lengthFromStationPlan(length, *plan, *stationPlan);
}

// With a station alignment, the result is a length along the plan, but the offset is measured
// along the normal of the station alignment. It therefore differs from a plain projection onto the
// plan where the two axes are not parallel.
AcGePoint2d RvDbAlignment::stationOffset(const AcGePoint2d& point) const {
  assertReadEnabled();
  if (!mUseStationAlignment) return mPlan.stationOffset(point);
  const AcGePoint2d onStation = mStationAlignmentPlan.stationOffset(point);
  if (onStation.x == RvAg::kNoValue) return kNoPoint;
  const double length = convertLength(onStation.x, false);
  if (length == RvAg::kNoValue) return kNoPoint;
  const AcGePoint2d base = mPlan.pointLocation(length, 0.0);
  if (isNoPoint(base)) return kNoPoint;
  const AcGePoint2d baseOnStation = mStationAlignmentPlan.stationOffset(base);
  if (baseOnStation.y == RvAg::kNoValue || onStation.y == RvAg::kNoValue) return kNoPoint;
  // The offset counts from the plan's axis: a point 12 from the station alignment, where the plan
  // itself lies 5 from it, gets 12 - 5 = 7.
  return AcGePoint2d(length, onStation.y - baseOnStation.y);
}

void RvDbAlignment::stationOffset(const AcGePoint2d& point, double& length, double& offset) const {
  const AcGePoint2d result = stationOffset(point);
  length = result.x;
  offset = result.y;
}

// Counterpart of stationOffset: takes a length along the plan and an offset along the normal of
// the station alignment.
AcGePoint2d RvDbAlignment::pointLocation(double length, double offset) const {
  assertReadEnabled();
  if (!mUseStationAlignment) return mPlan.pointLocation(length, offset);
  const AcGePoint2d base = mPlan.pointLocation(length, 0.0);
  if (isNoPoint(base)) return kNoPoint;
  const AcGePoint2d baseOnStation = mStationAlignmentPlan.stationOffset(base);
  if (baseOnStation.y == RvAg::kNoValue) return kNoPoint;
  const double stationLength = convertLength(length, true);
  if (stationLength == RvAg::kNoValue) return kNoPoint;
  // The plan's own distance is added back: if the plan lies 5 from the station alignment, an
  // offset of 7 is placed 12 from it.
  return mStationAlignmentPlan.pointLocation(stationLength, baseOnStation.y + offset);
}

AcGePoint2d RvDbAlignment::pointLocation(const AcGePoint2d& lengthAndOffset) const {
  return pointLocation(lengthAndOffset.x, lengthAndOffset.y);
}

// With a station alignment in use this is the direction of that axis, not of the plan, in keeping
// with the way offsets are laid out in pointLocation.
AcGeVector2d RvDbAlignment::direction(double length) const {
  assertReadEnabled();
  if (!mUseStationAlignment) return mPlan.direction(length);
  return mStationAlignmentPlan.direction(convertLength(length, true));
}

double RvDbAlignment::degree(double length) const {
  assertReadEnabled();
  if (!mUseStationAlignment) return mPlan.degree(length);
  return mStationAlignmentPlan.degree(convertLength(length, true));
}

bool RvDbAlignment::сontainSpiralOffset() const {
  assertReadEnabled();
  for (int i = 0; i < mPlan.count(); ++i) {
    const RvRsPlanEntity* element = mPlan.at(i);
    if (element == nullptr || element->type() != RvSt::kPlanEntitySpiral) continue;
    // The type test above is what makes this cast valid. One spiral with a nonzero offset is
    // enough for a true result.
    if (static_cast<const RvRsPlanEntitySpiral*>(element)->offset() != 0.0) return true;
  }
  return false;
}

// Fills `lengths` with station marks as lengths along the plan. They are first made along the axis
// that carries the stations and converted at the end if that is the station alignment.
bool RvDbAlignment::getStationLength(AcArray<double>& lengths, int marksInside, int minor, double step,
                                     RvSt::StationDelimiterDigitType delimiter) {
  assertReadEnabled();
  // A zero step cannot space any marks, so the default step is used and minor marks are switched
  // off.
  if (isEqual(step, 0.0, AcGeContext::gTol)) {
    minor = 0;
    step = kDefaultMarkStep;
  }
  bool done = false;
  // The index form of the axis in use goes first, and then `marksInside` and `delimiter` are not
  // used; the stored index is passed instead.
  if (!mUseStationAlignment && mUseStationIndex) {
    done = equations().getStationLength(lengths, mStationIndex, minor, step);
  } else if (mUseStationAlignment && mStationAlignmentUseStationIndex) {
    done = mStationAlignmentEquations.getStationLength(lengths, mStationAlignmentStationIndex, minor, step);
  } else {
    done = workEquations()->at(delimiter).getStationLength(lengths, marksInside, minor, step);
  }
  if (!mUseStationAlignment) return done;
  for (int i = 0; i < lengths.length(); ++i) {
    const double mark = lengths.at(i);
    if (mark >= 0.0) {
      lengths.at(i) = convertLength(mark, false);
    } else {
      // The sign of a mark carries information of its own, so the magnitude is converted and the
      // sign restored: -50 that converts to 48 becomes -48. A mark with no counterpart keeps its
      // place as a negated no value, so positions in the array do not shift.
      const double converted = convertLength(-mark, false);
      lengths.at(i) = converted == RvAg::kNoValue ? -RvAg::kNoValue : -converted;
    }
  }
  return done;
}

// Finds neighbouring marks whose distance along the plan differs from that along the station
// alignment. The three arrays are appended to in step, so equal indexes describe one interval.
// True means that the check was made, even if nothing was found.
bool RvDbAlignment::getIrregularStation(AcArray<double>& startLengths, AcArray<double>& endLengths,
                                        AcArray<double>& distances, double tolerance) {
  assertReadEnabled();
  if (!mUseStationAlignment) return false;
  AcArray<double> marks;
  if (!getStationLength(marks, 0, 0, kDefaultMarkStep, RvSt::kStationDigit2)) return false;
  // Marks without a counterpart on the plan are trimmed from both ends; those in the middle are
  // skipped in the loop.
  int first = 0;
  int last = marks.length() - 1;
  while (first <= last && marks.at(first) == RvAg::kNoValue) ++first;
  while (last >= first && marks.at(last) == RvAg::kNoValue) --last;
  for (int i = first; i < last; ++i) {
    const double from = marks.at(i);
    const double to = marks.at(i + 1);
    if (from == RvAg::kNoValue || to == RvAg::kNoValue) continue;
    const double along = std::fabs(convertLength(to, true) - convertLength(from, true));
    // Marks at 100 and 105.2 that lie 5 apart on the station alignment differ by 0.2, so they are
    // reported for a tolerance of 0.1. A difference equal to the tolerance is reported too.
    if (tolerance <= std::fabs((to - from) - along)) {
      startLengths.append(from);
      endLengths.append(to);
      distances.append(along);
    }
  }
  return true;
}

// Expects a length along the plan. `prompt` selects the text form meant for input, otherwise the
// format of the station value decides. A null `value` means that the drawing's settings are used.
CString rvdbStationToString(double length, RvDbAlignment* alignment, bool prompt, RvStValue* value) {
  if (length == RvAg::kNoValue || alignment == nullptr) return RvAg::kNoValueText;
  // From here on `x` is a length along the axis that carries the stations, as lengthToStation and
  // the work equations require.
  const double x = alignment->useStationAlignment() ? alignment->convertLength(length, true) : length;
  if (x == RvAg::kNoValue) return RvAg::kNoValueText;
  const double station = alignment->lengthToStation(x);
  // A copy is needed because the format is changed below, and neither the caller's value nor the
  // drawing settings may change with it.
  const std::unique_ptr<RvStValueStation> stationValue = stationValueCopy(value);
  const RvAgIndexForm form = indexFormOf(*alignment);
  const CString negative = alignment->negativeSymbol();
  const RvStStationEquations& work = *alignment->workEquations();
  if (prompt) {
    // The index form is given the finished station, while the other form is given the length with
    // the equations and works out the station from them.
    if (form.inUse) {
      stationValue->setFormat(RvSt::kStationFormatI);
      return stationValue->valueToPrompt(station, form.index, negative);
    }
    stationValue->setFormat(RvSt::kStationFormatS);
    return stationValue->valueToPrompt(x, work, negative);
  }
  // An explicit index or D format wins over the alignment's settings; any other format gives way
  // to the index form when that is in use.
  switch (stationValue->format()) {
    case RvSt::kStationFormatI: return stationValue->valueString(station, form.index, negative);
    case RvSt::kStationFormatD: return stationValue->valueString(x, work, negative);
    default: break;
  }
  if (form.inUse) {
    stationValue->setFormat(RvSt::kStationFormatI);
    return stationValue->valueString(station, form.index, negative);
  }
  return stationValue->valueString(x, work, negative);
}

// Reads a typed station back into a length along the plan, the reverse of the prompt form of
// rvdbStationToString.
bool rvdbStringToStation(const CString& text, double& length, RvDbAlignment* alignment) {
  if (alignment == nullptr) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    const RvStValue* drawingValue = rvstSettingsValue(kStationValueKind, db, nullptr);
    if (drawingValue != nullptr && drawingValue->asStation() != nullptr) {
      // Without an alignment there is no axis to refer to, so the parsed value is returned
      // directly and the range check at the end does not apply.
      return drawingValue->asStation()->promptToValue(text, length) != 0;
    }
    return RvStValueStation().promptToValue(text, length) != 0;
  }
  const std::unique_ptr<RvStValueStation> stationValue = stationValueCopy(nullptr);
  const RvAgIndexForm form = indexFormOf(*alignment);
  const CString negative = alignment->negativeSymbol();
  double parsed = 0.0;
  if (form.inUse) {
    stationValue->setFormat(RvSt::kStationFormatI);
    if (!stationValue->promptToValue(text, parsed, form.index, negative)) return false;
    // The index form yields a station, which still has to become a length: 1050 with start station
    // 1000 gives 50. The other form gets the equations, and its result is used as a length
    // directly.
    parsed = alignment->stationToLength(parsed);
  } else {
    stationValue->setFormat(RvSt::kStationFormatS);
    if (!stationValue->promptToValue(text, parsed, *alignment->workEquations(), negative)) return false;
  }
  // Written before the check, so `length` may hold no value or a negative number when the result
  // is false. Text that fails to parse leaves it unchanged.
  length = alignment->convertLength(parsed, false);
  return length != RvAg::kNoValue && length >= 0.0;
}
