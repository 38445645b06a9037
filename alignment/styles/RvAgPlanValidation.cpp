// Checking a plan against the plan norms of a check style, and the spiral length table lookups.
#include <algorithm>
#include <cmath>

#include "RvDbAlignmentErrorStyle.h"
#include "RvStValueAngle.h"
#include "RvStValueDistance.h"
#include "RvStValueDouble.h"
#include "dbapserv.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "rvstConversions.h"
#include "rvstDrawingSettings.h"

namespace rvagcheck {

constexpr double kNoValue = -1e20;
constexpr double kStraight = 1e20;
constexpr int kValueKindDouble = 2;
constexpr int kValueKindDistance = 3;
constexpr int kValueKindAngle = 6;

enum Code : int { kCodeNone = 0, kCodeGeometry = 1, kCodeRadius = 4, kCodeLength = 5, kCodeSeveral = 6 };

bool isEqual(double a, double b) { return std::fabs(a - b) <= AcGeContext::gTol.equalPoint(); }
bool hasValue(double v) { return v != kNoValue; }

// The prompt text of the working drawing's value object of the kind; a default value object of that
// kind when the drawing has no settings.
CString promptText(int kind, double value) {
  RvStValue* shared = rvstSettingsValue(kind, acdbHostApplicationServices()->workingDatabase(), nullptr);
  if (const auto* number = dynamic_cast<const RvStValueDouble*>(shared)) return number->valueToPrompt(value);
  switch (kind) {
    case kValueKindAngle: return RvStValueAngle().valueToPrompt(value);
    case kValueKindDistance: return RvStValueDistance().valueToPrompt(value);
    default: return RvStValueDouble().valueToPrompt(value);
  }
}
CString angleText(double v) { return promptText(kValueKindAngle, v); }
CString distanceText(double v) { return promptText(kValueKindDistance, v); }
CString doubleText(double v) { return promptText(kValueKindDouble, v); }

CString message(const ACHAR* head, const CString& value) { return CString(head) + value + CString(u")"); }

// The entries of one check run: appended at once (separate mode) or joined per item (combined mode).
class Entries {
public:
  Entries(AcArray<int>& codes, AcArray<double>& stations, AcArray<CString>& messages, bool combine)
      : mCodes(codes), mStations(stations), mMessages(messages), mCombine(combine) {}

  void add(int code, double station, const CString& text) {
    mCodes.append(code);
    mStations.append(station);
    mMessages.append(text);
  }

  // One item (a PI record, a curve, a spiral) at a time.
  void begin() {
    mCode = kCodeNone;
    mText = CString();
  }
  void fail(int code, double station, const CString& text) {
    if (!mCombine) {
      add(code, station, text);
      return;
    }
    if (mCode == kCodeNone) {
      mCode = code;
      mText = text;
    } else {
      mCode = kCodeSeveral;
      mText += CString(u"\n") + text;
    }
  }
  // A later failure of the same item replaces the text of an earlier one instead of joining it.
  void replace(int code, double station, const CString& text) {
    if (!mCombine) {
      add(code, station, text);
      return;
    }
    mCode = code;
    mText = text;
  }
  int code() const { return mCode; }
  void end(double station) {
    if (mCombine && mCode != kCodeNone) add(mCode, station, mText);
  }

  void sortByStation() {
    for (int i = 0; i + 1 < mStations.length(); ++i)
      for (int j = i + 1; j < mStations.length(); ++j)
        if (mStations[j] < mStations[i]) {
          mStations.swap(i, j);
          mCodes.swap(i, j);
          mMessages.swap(i, j);
        }
  }

private:
  AcArray<int>& mCodes;
  AcArray<double>& mStations;
  AcArray<CString>& mMessages;
  bool mCombine;
  int mCode = kCodeNone;
  CString mText;
};

bool isCurved(const RvRsPlanEntity* e) {
  return e && (e->type() == RvSt::kPlanEntityCurve || e->type() == RvSt::kPlanEntitySpiral);
}
int clockwise(const RvRsPlanEntity* e) {
  if (const auto* curve = e->asCurve()) return curve->isClockWise() ? 1 : 0;
  if (const auto* spiral = e->asSpiral()) return spiral->isClockWise() ? 1 : 0;
  return 0;
}
double middleStation(const RvRsPlanEntity* e) { return (e->startStation(0) + e->endStation(0)) / 2; }

// Interpolates (or, with extend, extrapolates) the column of the sorted table at the radius.
double tableValue(const AcArray<RvDbAlignmentErrorStyle::SpiralLength>& rows, double radius, bool minimum) {
  auto column = [&](int i) { return minimum ? rows[i].minLength : rows[i].maxLength; };
  const int n = rows.length();
  for (int i = 0; i < n; ++i)
    if (rows[i].radius == radius) return column(i);
  if (n < 2) return kNoValue;
  int k = 0;
  if (radius > rows[n - 1].radius) {
    k = n - 2;
  } else {
    while (k + 2 < n && rows[k + 1].radius < radius) ++k;
  }
  const double r0 = rows[k].radius, r1 = rows[k + 1].radius;
  if (r1 == r0) return kNoValue;  // a vertical piece: the line through the radius does not cross it
  return column(k) + (column(k + 1) - column(k)) * (radius - r0) / (r1 - r0);
}


using ErrorValues = RvDbAlignmentErrorStyle::Values;

// A run of more same-direction curves than allowed in the PI record's entities.
void checkSameDegreeRuns(const RvRsAlignmentPlan& plan, const RvRsAlignmentPlan::PIInfo& record, const ErrorValues& v,
                         Entries& entries) {
  int run = 0, runClockwise = -1;
  const auto endRun = [&]() {
    if (run > v.curveSameDegreeCount)
      entries.fail(kCodeGeometry, record.piStation,
                   message(u"Слишком много радиусов в составной кривой (радиусов: ", rvstIntegerToString(run)));
  };
  for (int i = record.firstIndex; i >= 0 && i <= record.lastIndex && i < plan.count(); ++i) {
    const RvRsPlanEntityCurve* curve = plan.at(i)->asCurve();
    if (!curve) {
      endRun();
      run = 0;
      runClockwise = -1;
      continue;
    }
    const int cw = curve->isClockWise() ? 1 : 0;
    if (run > 0 && cw != runClockwise) {
      endRun();
      run = 0;
    }
    runClockwise = cw;
    ++run;
  }
  endRun();
}

// One PI record: its turning angle and its runs of same-direction curves, as one item.
void checkPIRecord(const RvRsAlignmentPlan& plan, const RvRsAlignmentPlan::PIInfo& record, const ErrorValues& v,
                   Entries& entries) {
  entries.begin();
  if (v.tangentCheckAngle) {
    const AcGeVector2d in = record.piPoint - record.fromPoint, out = record.toPoint - record.piPoint;
    const double angle = in.isZeroLength() || out.isZeroLength() ? 0.0 : in.angleTo(out);
    if (angle > v.tangentMaxAngle)
      entries.fail(kCodeGeometry, record.piStation,
                   message(u"Угол поворота больше допустимого (угол: ", angleText(angle)));
  }
  if (v.curveCheckSameDegreeCount) checkSameDegreeRuns(plan, record, v, entries);
  entries.end(record.piStation);
}

// A tangent between two curved entities: its length against the limits for curves of the same or of
// different directions, each failure an entry of its own.
void checkTangent(const RvRsAlignmentPlan& plan, int i, const ErrorValues& v, Entries& entries) {
  const RvRsPlanEntity* e = plan.at(i);
  const RvRsPlanEntity* prev = i > 0 ? plan.at(i - 1) : nullptr;
  const RvRsPlanEntity* next = plan.at(i + 1);
  if (!isCurved(prev) || !isCurved(next)) return;
  const double length = e->length(0);
  const double middle = middleStation(e);
  const bool same = clockwise(prev) == clockwise(next);
  const double minLimit = same ? v.tangentMinLengthSameDegree : v.tangentMinLengthDifferentDegree;
  const double maxLimit = same ? v.tangentMaxLengthSameDegree : v.tangentMaxLengthDifferentDegree;
  if (v.tangentCheckMinLength && length < minLimit && !isEqual(length, minLimit))
    entries.add(kCodeLength, middle, message(u"Длина прямой меньше допустимой (прямая: ", distanceText(length)));
  if (v.tangentCheckMaxLength && length > maxLimit && !isEqual(length, maxLimit))
    entries.add(kCodeLength, middle, message(u"Длина прямой больше допустимой (прямая: ", distanceText(length)));
}

// A curve: its radius and length against the limits, and the change of curvature to a following curve of
// the same direction; one item, at the curve's end when the curvature fails, else at its middle.
void checkCurve(const RvRsAlignmentPlan& plan, int i, const RvRsPlanEntityCurve& curve, const ErrorValues& v,
                Entries& entries) {
  const RvRsPlanEntity* e = plan.at(i);
  const double length = e->length(0);
  const double middle = middleStation(e);
  const double radius = std::fabs(curve.radius());
  const double endStation = e->endStation(0);
  if (v.curveCheckMinRadius && radius < v.curveMinRadius && !isEqual(radius, v.curveMinRadius))
    entries.fail(kCodeRadius, middle, message(u"Радиус кривой меньше допустимого (радиус: ", distanceText(radius)));
  if (v.curveCheckMaxRadius && radius > v.curveMaxRadius && !isEqual(radius, v.curveMaxRadius))
    entries.fail(kCodeRadius, middle, message(u"Радиус кривой больше допустимого (радиус: ", distanceText(radius)));
  if (v.curveCheckMinLength && length < v.curveMinLength && !isEqual(length, v.curveMinLength))
    entries.fail(kCodeLength, middle, message(u"Длина кривой меньше допустимой (длина: ", distanceText(length)));
  if (v.curveCheckMaxLength && length > v.curveMaxLength && !isEqual(length, v.curveMaxLength))
    entries.fail(kCodeLength, middle, message(u"Длина кривой больше допустимой (длина: ", distanceText(length)));
  const RvRsPlanEntityCurve* nextCurve = i + 1 < plan.count() ? plan.at(i + 1)->asCurve() : nullptr;
  if (v.curveCheckMaxDeltaSameDegree && nextCurve && nextCurve->isClockWise() == curve.isClockWise() &&
      curve.radius() != 0.0 && nextCurve->radius() != 0.0) {
    const double k1 = 1.0 / curve.radius(), k2 = 1.0 / nextCurve->radius();
    const double difference = std::fabs(std::fabs(k1) - std::fabs(k2));
    if (difference > v.curveMaxDeltaSameDegree && !isEqual(difference, v.curveMaxDeltaSameDegree))
      entries.fail(kCodeGeometry, endStation,
                   CString(u"Разность кривизны больше допустимой (первая кривая: ") + doubleText(k1) +
                       CString(u"; вторая кривая: ") + doubleText(k2) + CString(u"; разность: ") +
                       doubleText(difference) + CString(u")"));
  }
  entries.end(entries.code() == kCodeGeometry ? endStation : middle);
}

// The length limits of a spiral: from the style's table by its radii (a straight end takes the other
// end's radius alone; a limit the table does not give is no limit), or the style's own limits.
void spiralLimits(const RvDbAlignmentErrorStyle& style, bool useTable, const RvRsPlanEntitySpiral& spiral,
                  const ErrorValues& v, double& lo, double& hi, bool& checkLo, bool& checkHi) {
  if (!useTable) {
    lo = v.spiralMinLength;
    hi = v.spiralMaxLength;
    checkLo = v.spiralCheckMinLength;
    checkHi = v.spiralCheckMaxLength;
    return;
  }
  const double r1 = std::fabs(spiral.startRadius()), r2 = std::fabs(spiral.endRadius());
  const bool straight1 = r1 >= kStraight, straight2 = r2 >= kStraight;
  if (!straight1 && straight2) style.getSpiralLength(r1, lo, hi, 1);
  else if (straight1 && !straight2) style.getSpiralLength(r2, lo, hi, 1);
  else style.getSpiralLength(r1, r2, lo, hi, 1);
  checkLo = hasValue(lo);
  checkHi = hasValue(hi);
}

// A spiral: its length against its limits (a later failure replacing an earlier one) and against the
// sampling step's multiples; one item at its middle.
void checkSpiral(const RvDbAlignmentErrorStyle& style, bool useTable, const RvRsPlanEntity& e,
                 const RvRsPlanEntitySpiral& spiral, const ErrorValues& v, Entries& entries) {
  const double length = e.length(0);
  const double middle = middleStation(&e);
  double lo = kNoValue, hi = kNoValue;
  bool checkLo = false, checkHi = false;
  spiralLimits(style, useTable, spiral, v, lo, hi, checkLo, checkHi);
  if (checkLo && length < lo && !isEqual(length, lo))
    entries.replace(kCodeLength, middle,
                    message(u"Длина переходной кривой меньше допустимой (переходная кривая: ", distanceText(length)));
  if (checkHi && length > hi && !isEqual(length, hi))
    entries.replace(kCodeLength, middle,
                    message(u"Длина переходной кривой больше допустимой (переходная кривая: ", distanceText(length)));
  // A step of 0 or less has no multiples to check against.
  if (v.spiralCheckSamplingStep && v.spiralSamplingStep > 0.0) {
    const double remainder = std::fmod(length, v.spiralSamplingStep);
    if (!isEqual(remainder, 0.0) && !isEqual(remainder, v.spiralSamplingStep))
      entries.fail(kCodeGeometry, middle,
                   message(u"Длина переходной кривой не кратна заданной (переходная кривая: ", distanceText(length)));
  }
  entries.end(middle);
}

}  // namespace rvagcheck


void RvDbAlignmentErrorStyle::getSpiralLength(double radius, double& minLength, double& maxLength, int extend) const {
  minLength = maxLength = rvagcheck::kNoValue;
  if (mSpiralLengths.length() == 0) return;
  AcArray<SpiralLength> rows = mSpiralLengths;
  for (int i = 0; i + 1 < rows.length(); ++i)
    for (int j = i + 1; j < rows.length(); ++j)
      if (rows[j].radius < rows[i].radius) rows.swap(i, j);
  if (!extend && (radius < rows.first().radius || radius > rows.last().radius)) return;
  minLength = rvagcheck::tableValue(rows, radius, true);
  maxLength = rvagcheck::tableValue(rows, radius, false);
}

void RvDbAlignmentErrorStyle::getSpiralLength(double radius1, double radius2, double& minLength, double& maxLength,
                                              int extend) const {
  double min1, max1, min2, max2;
  getSpiralLength(radius1, min1, max1, extend);
  getSpiralLength(radius2, min2, max2, extend);
  // A missing limit of one radius leaves the other radius's limit in force.
  minLength = std::max(min1, min2);
  maxLength = !rvagcheck::hasValue(max1) ? max2 : !rvagcheck::hasValue(max2) ? max1 : std::min(max1, max2);
  if (rvagcheck::hasValue(minLength) && rvagcheck::hasValue(maxLength) && maxLength < minLength)
    minLength = maxLength = rvagcheck::kNoValue;
}

bool RvDbAlignmentErrorStyle::validatePlan(const RvRsAlignmentPlan& plan, AcArray<int>& codes,
                                           AcArray<double>& stations, AcArray<CString>& messages, bool combine) const {
  assertReadEnabled();
  codes.removeAll();
  stations.removeAll();
  messages.removeAll();
  rvagcheck::Entries entries(codes, stations, messages, combine);
  const Values& v = mValues;

  AcArray<RvRsAlignmentPlan::PIInfo> records;
  plan.getTangentIntersectionPoints(records, 0, 0, 0);
  for (int r = 0; r < records.length(); ++r) rvagcheck::checkPIRecord(plan, records[r], v, entries);

  for (int i = 0; i < plan.count(); ++i) {
    const RvRsPlanEntity* e = plan.at(i);
    entries.begin();
    if (e->type() == RvSt::kPlanEntityTangent) rvagcheck::checkTangent(plan, i, v, entries);
    else if (const RvRsPlanEntityCurve* curve = e->asCurve()) rvagcheck::checkCurve(plan, i, *curve, v, entries);
    else if (const RvRsPlanEntitySpiral* spiral = e->asSpiral())
      rvagcheck::checkSpiral(*this, mUseSpiralLengthArray, *e, *spiral, v, entries);
  }
  entries.sortByStation();
  return codes.length() > 0;
}
