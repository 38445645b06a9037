// Station conversions: lengths to station numbers and pluses and back, through the records of an
// equation set or at a free spacing, and the lengths of the station marks.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "RvStStationEquation.h"
#include "rvutNumbers.h"

namespace rvstation {
int truncToInt(double x);
long long wholeQuotient(double x, int spacing);

// The largest number of marks a station mark list is allowed to hold: beyond it the spacing or the
// step is taken as damaged and the list is refused rather than grown without end.
constexpr double kMaxMarks = 1.0e6;

double signOf(double a) { return a < 0.0 ? -1.0 : 1.0; }

// Appends the minor marks below `limit`: -p for every p from the running position up to the limit.
void minorMarks(AcArray<double>& marks, double& p, double limit, double step, int minor) {
  if (!minor) return;
  while (p < limit) {
    marks.append(-p);
    p += step;
  }
}

// The plan is small enough to list: positive finite spacing, positive finite step when minor marks are
// asked for, and a bounded number of marks.
bool marksListable(double length, double spacing, int minor, double step) {
  if (!std::isfinite(length) || !std::isfinite(spacing) || spacing <= 0.0) return false;
  if (std::fabs(length) / spacing > kMaxMarks) return false;
  if (!minor) return true;
  return std::isfinite(step) && step > 0.0 && std::fabs(length) / step <= kMaxMarks;
}

// Distance from the start to the first major mark at a spacing, stationing from s0 in the direction dir.
double firstMajorMark(double s0, int dir, double spacing) {
  const double m = std::trunc(std::trunc(s0) / spacing) * spacing;
  if (s0 >= 0.0 && dir > 0) return spacing - (s0 - m);
  if (s0 < 0.0 && dir < 0) return spacing - std::fabs(s0 - m);
  return std::fabs(s0 - m);
}

// The first major mark lies within a spacing of the start. A start station so large that its remainder
// at the spacing is lost in rounding (only a damaged file holds one) gives a mark far off, from which
// the marks would never reach the length: the list is then refused.
bool firstMarkFound(double first, double spacing) { return std::fabs(first) <= 2.0 * spacing; }
}  // namespace rvstation

using rvstation::truncToInt;

// The records as internal stations running by rising station, implicit records regenerated, and the
// anchor of the regular stretch in front of the first of them.
struct RvStStationEquation::Working {
  AcArray<Value> records;
  int anchorNumber = 0;
  double anchorStation = 0.0;
  // The end of the record before index i, or the anchor for the first one.
  int baseNumber(int i) const { return i > 0 ? records[i - 1].endNumber : anchorNumber; }
  double baseStation(int i) const { return i > 0 ? records[i - 1].endLength : anchorStation; }
};

bool RvStStationEquation::buildWorking(Working& working) const {
  RvStStationEquation copy(*this);
  copy.mParent = mParent;
  copy.removeImplicitlyEquations();
  if (!copy.appendImplicitlyEquations()) return false;
  const int dir = getIntOrger();
  const int d = getIntDelimiterDigit();
  for (Value v : copy.mValues) {
    convertLengthToIntSta(v);
    if (dir < 0) {
      std::swap(v.startLength, v.endLength);
      std::swap(v.startNumber, v.endNumber);
    }
    working.records.append(v);
  }
  if (dir > 0) {
    working.anchorNumber = firstMarkNumber();
    working.anchorStation = static_cast<double>(working.anchorNumber) * d;
    return true;
  }
  working.records.reverse();
  const double s0 = startStation();
  const double len = parentLength();
  if (copy.mValues.isEmpty()) {
    // No explicit records: the anchor is the mark at or beyond the alignment end.
    working.anchorNumber = truncToInt(std::floor((s0 - len) / d));
    working.anchorStation = static_cast<double>(working.anchorNumber) * d;
    return true;
  }
  const Value& last = copy.mValues.last();
  const double es = getIntStaByLength(last.endLength);
  const double r = es - (s0 - len);
  const long long q = rvstation::wholeQuotient(r, d);
  long long n = last.endNumber - q;
  if (n < 1 && std::fabs(r) - std::fabs(static_cast<double>(q)) * d > 0.0) --n;
  working.anchorNumber = truncToInt(static_cast<double>(n));
  working.anchorStation = es - (static_cast<double>(last.endNumber) - n) * d;
  return true;
}

void RvStStationEquation::fixStationTolerance(int& number, double& plus, const AcGeTol& tol) const {
  const double gap = getIntDelimiterDigit() - std::fabs(plus);
  if (!(gap > 0.0 && gap < tol.equalPoint())) return;
  plus = 0.0;
  number += number >= 0 ? 1 : -1;
}

bool RvStStationEquation::externalStation(double length, int& number, double& plus, const AcGeTol& tol) const {
  const double xs = getIntStaByLength(length);
  const int d = getIntDelimiterDigit();
  const double t = tol.equalPoint();
  if (mValues.isEmpty() || !useEquations() || before(xs, startStation())) {
    int n = truncToInt(xs / d);
    double p = xs - static_cast<double>(n) * d;
    if (n < 0) p = std::fabs(p);
    fixStationTolerance(n, p, tol);
    number = n;
    plus = p;
    return true;
  }
  Working w;
  if (!buildWorking(w)) return false;
  // Number and plus of a point d past a base mark, in the regular stretch.
  const auto regular = [&](double dist, int baseNumber, double farStation) {
    long long n = rvstation::wholeQuotient(dist, d) + baseNumber;
    if (n < 0 && dist - std::trunc(dist / d) * d > t) {
      ++n;
      dist = std::fabs(farStation - xs);
    }
    const double whole = std::trunc(dist);
    int nn = truncToInt(static_cast<double>(n));
    double p = std::fmod(whole, static_cast<double>(d)) + (dist - whole);
    fixStationTolerance(nn, p, tol);
    number = nn;
    plus = p;
  };
  for (int i = 0; i < w.records.length(); ++i) {
    const Value& r = w.records[i];
    if (xs > r.endLength) continue;
    if (r.endLength - xs >= 0.0 && r.endLength - xs < t) {
      number = r.endNumber;
      plus = 0.0;
    } else if (xs >= r.startLength) {
      int n = r.startNumber;
      double p = std::fabs(xs - r.startLength);
      if (n < 0 && p != 0.0) {
        n = r.endNumber;
        p = std::fabs(r.endLength - xs);
        if (n >= 1) n = 0;
        if (n >= 0) p = -p;
      }
      number = n;
      plus = p;
    } else {
      regular(std::fabs(xs - w.baseStation(i)), w.baseNumber(i), r.startLength);
    }
    return true;
  }
  const int last = w.records.length();
  const double dist = std::fabs(xs - w.baseStation(last));
  double rounded = dist;
  rvutStringToDouble(rvutDoubleToStr(dist, 10, true), rounded);
  regular(rounded, w.baseNumber(last), startStation() + parentLength());
  return true;
}

bool RvStStationEquation::internalStation(int number, double plus, double& length) const {
  if (plus < 0.0 && number != 0) return false;
  const int d = getIntDelimiterDigit();
  const double len = parentLength();
  if (mValues.isEmpty() || !useEquations()) {
    const double st = rvstation::signOf(number) * plus + static_cast<double>(number) * d;
    length = getLengthByIntSta(st);
    return length >= 0.0 && length <= len;
  }
  Working w;
  if (!buildWorking(w)) return false;
  return internalStation(w, number, plus, length);
}

bool RvStStationEquation::internalStation(const Working& w, int number, double plus, double& length) const {
  const int d = getIntDelimiterDigit();
  long long a = number;
  for (int i = 0; i < w.records.length(); ++i) {
    const Value& r = w.records[i];
    if (a < 0 && a <= r.endNumber) {
      double st = 0.0;
      if (r.startNumber < a) {
        st = r.endLength - plus;
        if (st < r.startLength) return false;
      } else {
        st = r.startLength - (static_cast<double>(r.startNumber) - a) * d - plus;
        if (st <= w.baseStation(i)) return false;
      }
      length = getLengthByIntSta(st);
      return true;
    }
    if (a >= 0 && a < r.endNumber) {
      if (a == r.startNumber) {
        if (!(plus < r.endLength - r.startLength)) return false;
        length = getLengthByIntSta(r.startLength + plus);
        return true;
      }
      if (a < r.startNumber) {
        const double st = plus + (static_cast<double>(a) - w.baseNumber(i)) * d + w.baseStation(i);
        if (!(st < r.startLength)) return false;
        length = getLengthByIntSta(st);
        return true;
      }
      if (a != 0) return false;
      a = r.endNumber;
    }
  }
  const int last = w.records.length();
  const double st = rvstation::signOf(static_cast<double>(a)) * plus +
                    (static_cast<double>(a) - w.baseNumber(last)) * d + w.baseStation(last);
  length = getLengthByIntSta(st);
  const int dir = getIntOrger();
  return !(dir * st > dir * endStation());
}

bool RvStStationEquation::internalStation(double station, AcArray<double>& lengths) const {
  const double s0 = startStation();
  if (mValues.isEmpty() || !useEquations()) {
    lengths.append(std::fabs(station - s0));
    return !before(station, s0);
  }
  lengths.removeAll();
  Working w;
  if (!buildWorking(w)) return false;
  const int d = getIntDelimiterDigit();
  long long g = w.anchorNumber;
  if (getIntOrger() < 0 && !mValues.isEmpty()) {
    const Value& lastRecord = mValues.last();
    const double es = getIntStaByLength(lastRecord.endLength);
    const double r = es - (s0 - parentLength());
    const long long q = rvstation::wholeQuotient(r, d);
    g = lastRecord.endNumber - q;
    if (g < 1 || std::fabs(r) - std::fabs(static_cast<double>(q)) * d > 0.0) --g;
  }
  // Past the first spacing only pluses inside a lengthened record can be tried: the walk ends once
  // the plus is longer than every record, so that a far station does not walk every number down.
  // The longest record starting at each number, by number, so that a step looks up its number
  // instead of passing over every record.
  std::vector<std::pair<int, double>> longestFrom;
  longestFrom.reserve(static_cast<size_t>(w.records.length()));
  for (const Value& r : w.records) longestFrom.emplace_back(r.startNumber, r.endLength - r.startLength);
  std::sort(longestFrom.begin(), longestFrom.end());
  double longest = 0.0;
  size_t kept = 0;
  for (const auto& [number, span] : longestFrom) {
    longest = std::max(longest, span);
    if (kept > 0 && longestFrom[kept - 1].first == number)
      longestFrom[kept - 1].second = std::max(longestFrom[kept - 1].second, span);
    else longestFrom[kept++] = {number, span};
  }
  longestFrom.resize(kept);
  // A record longer than the longest mark list (only a damaged file holds one) would have the walk try
  // that many numbers: refused as such a mark list is.
  if (longest / d > rvstation::kMaxMarks) return false;
  long long i = rvstation::wholeQuotient(station, d);
  double p = station - static_cast<double>(i) * d;
  for (; i >= g; --i, p += d) {
    if (p >= d && p >= longest) break;
    bool tried = static_cast<double>(i) * p >= 0.0;
    if (tried && p >= d) {
      const auto at = std::lower_bound(longestFrom.begin(), longestFrom.end(), i,
                                       [](const std::pair<int, double>& e, long long n) { return e.first < n; });
      tried = at != longestFrom.end() && at->first == i && p < at->second;
    }
    if (!tried) continue;
    // The same test as the public conversion makes before it works out the records.
    const int number = truncToInt(static_cast<double>(i));
    const double plus = i == 0 ? p : std::fabs(p);
    if (plus < 0.0 && number != 0) continue;
    double found = 0.0;
    if (internalStation(w, number, plus, found)) lengths.append(found);
  }
  return true;
}

bool RvStStationEquation::getStationLength(AcArray<double>& marks, int marksInside, int minor, double step) {
  removeImplicitlyEquations();
  if (!appendImplicitlyEquations()) {
    removeImplicitlyEquations();
    return false;
  }
  const double d = getIntDelimiterDigit();
  const double len = parentLength();
  marks.removeAll();
  if (!rvstation::marksListable(len, d, minor, step)) {
    removeImplicitlyEquations();
    return false;
  }
  if (mValues.isEmpty() || !useEquations()) {
    const bool ok = mParent && mParent->getStationLength(marks, d, minor, step);
    removeImplicitlyEquations();
    return ok;
  }
  // The marks run from the start through every record's start and end to the length; records read from
  // a file may lie anywhere and in any order, so that whole path, not the length alone, must be listable.
  double path = 0.0;
  double at = 0.0;
  for (const Value& r : mValues) {
    path += std::fabs(r.startLength - at) + std::fabs(r.endLength - r.startLength);
    at = r.endLength;
  }
  if (!rvstation::marksListable(path + std::fabs(len - at), d, minor, step)) {
    removeImplicitlyEquations();
    return false;
  }
  const double s0 = startStation();
  double g = 0.0;
  if (std::fmod(s0, d) != 0.0) {
    const double first = rvstation::firstMajorMark(s0, getIntOrger(), d);
    if (!rvstation::firstMarkFound(first, d)) {
      removeImplicitlyEquations();
      return false;
    }
    marks.append(0.0);
    g = std::min(mValues.first().startLength, first);
  }
  double p = 0.0;
  for (const Value& r : mValues) {
    p += step;
    while (r.startLength > g) {
      rvstation::minorMarks(marks, p, g, step, minor);
      marks.append(g);
      p = g;
      g += d;
      p += step;
    }
    rvstation::minorMarks(marks, p, r.startLength, step, minor);
    if (marks.isEmpty() || marks.last() != r.startLength) marks.append(r.startLength);
    p = r.startLength;
    if (marksInside) {
      for (double t = r.startLength + d; t < r.endLength; t += d) {
        p += step;
        rvstation::minorMarks(marks, p, t, step, minor);
        marks.append(t);
      }
    }
    p += step;
    rvstation::minorMarks(marks, p, r.endLength, step, minor);
    marks.append(r.endLength);
    p = r.endLength;
    g = r.endLength + d;
  }
  while (g < len) {
    p += step;
    rvstation::minorMarks(marks, p, g, step, minor);
    marks.append(g);
    g += d;
  }
  p += step;
  rvstation::minorMarks(marks, p, len, step, minor);
  marks.append(len);
  removeImplicitlyEquations();
  return true;
}

bool RvStStationEquations::getStationLength(AcArray<double>& marks, double spacing, int minor, double step) const {
  marks.removeAll();
  if (!rvstation::marksListable(mLength, spacing, minor, step)) return false;
  double g = 0.0;
  if (std::fmod(mStartStation, spacing) != 0.0) {
    g = rvstation::firstMajorMark(mStartStation, mOrder == RvSt::kStationOrderDecreasing ? -1 : 1, spacing);
    if (!rvstation::firstMarkFound(g, spacing)) return false;
    marks.append(0.0);
  }
  double p = 0.0;
  while (g < mLength) {
    p += step;
    rvstation::minorMarks(marks, p, g, step, minor);
    marks.append(g);
    p = g;
    g += spacing;
  }
  p += step;
  rvstation::minorMarks(marks, p, mLength, step, minor);
  marks.append(mLength);
  return true;
}

bool RvStStationEquations::externalStation(double length, int& number, double& plus, double spacing,
                                           const AcGeTol& tol) const {
  const double v = length + mStartStation;
  int n = truncToInt(v / spacing);
  double p = v - static_cast<double>(n) * spacing;
  const double gap = spacing - p;
  if (gap > 0.0 && gap < tol.equalPoint()) {
    p = 0.0;
    ++n;
  }
  number = n;
  plus = p;
  return true;
}
