// Alignment assembly from points: lengths, ordering, fragments, the tangent arc, the chain of elements.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "RvEngineAlignment.h"

namespace {

// Codes 3 and 4 mean the same in all the routines below. Codes 1 and 2 belong to the routine:
// RV_NJ_BI returns 2 for a usable arc, while RV_NJ_LTS returns 2 for a failure.
constexpr int kBadInput = 4;
constexpr int kCapacityExceeded = 3;
constexpr int kNoMeaning = -1;

struct P {
  double x = 0.0;
  double y = 0.0;
};

double dist(P a, P b) { return std::hypot(b.x - a.x, b.y - a.y); }
// Twice the signed area of the triangle o, a, b: positive when b lies left of the line from o to
// a, zero when the three are collinear.
double cross(P o, P a, P b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Length of the arc about c from a to b, turning counter-clockwise (ccw) or clockwise.
double arcLength(P c, P a, P b, bool ccw) {
  // The difference of two atan2 values can jump by a full turn. Counter-clockwise from 170 to -170
  // degrees it is -340, and adding 360 gives the true 20.
  double sweep = std::atan2(b.y - c.y, b.x - c.x) - std::atan2(a.y - c.y, a.x - c.x);
  if (ccw && sweep < 0.0) sweep += 2.0 * std::numbers::pi;
  if (!ccw && sweep > 0.0) sweep -= 2.0 * std::numbers::pi;
  // The radius is taken at a alone, so b only fixes the end direction. Coinciding ends give length
  // 0, not a full circle.
  return std::fabs(sweep) * dist(c, a);
}

// r holds six doubles: start, middle and end point. The kind decides whether the middle is a point
// on the element or the centre of its arc.
double elementLength(const double* r, int kind) {
  const P a{r[0], r[1]};
  const P m{r[2], r[3]};
  const P b{r[4], r[5]};
  switch (kind) {
    // Here the line ends at the second point; the third is ignored.
    case 0: return dist(a, m);
    case 1: {
      // Circle through three points; collinear points give the chord.
      const double d = 2.0 * cross(a, m, b);
      // The limit grows with the squared chord, as the area does, and keeps d, the divisor below,
      // away from zero. Coinciding ends also land here and give 0.
      if (std::fabs(d) < 1e-12 * std::max(1.0, dist(a, b) * dist(a, b))) return dist(a, b);
      const double a2 = a.x * a.x + a.y * a.y;
      const double m2 = m.x * m.x + m.y * m.y;
      const double b2 = b.x * b.x + b.y * b.y;
      const P c{(a2 * (m.y - b.y) + m2 * (b.y - a.y) + b2 * (a.y - m.y)) / d,
                (a2 * (b.x - m.x) + m2 * (a.x - b.x) + b2 * (m.x - a.x)) / d};
      // The side on which m and b turn gives the arc's sense. For (1,0), (0,1), (-1,0) the cross
      // product is 2 and the centre (0,0), so the length is a counter-clockwise half circle, pi.
      return arcLength(c, a, b, cross(a, m, b) > 0.0);
    }
    case 2: return arcLength(m, a, b, true);
    case 3: return arcLength(m, a, b, false);
    default: return dist(a, b);
  }
}

// Greedy chain: from `start`, always the nearest remaining point.
std::vector<int> nearestChain(const std::vector<P>& pts, P start) {
  std::vector<int> order;
  std::vector<bool> used(pts.size(), false);
  P cur = start;
  for (size_t k = 0; k < pts.size(); ++k) {
    int best = -1;
    for (size_t i = 0; i < pts.size(); ++i) {
      // The strict comparison lets the lowest index win a tie. One point is still unused on every
      // pass, so best is never -1 after this loop.
      if (!used[i] && (best < 0 || dist(cur, pts[i]) < dist(cur, pts[static_cast<size_t>(best)]))) {
        best = static_cast<int>(i);
      }
    }
    used[static_cast<size_t>(best)] = true;
    order.push_back(best);
    cur = pts[static_cast<size_t>(best)];
  }
  return order;
}

// Field numbers xAt and yAt count from 1, but the record index i counts from 0. With records of 5,
// xAt 2, yAt 3 and i = 2, the point is table[11], table[12].
P pointAt(const double* table, int recordSize, int xAt, int yAt, int i) {
  const double* r = table + static_cast<size_t>(recordSize) * static_cast<size_t>(i);
  return {r[xAt - 1], r[yAt - 1]};
}

// The null tests must come first, as the range tests read through the pointers. Both fields must
// lie inside one record, or pointAt would read from a neighbouring one.
bool layoutOk(const int* recordSize, const int* xAt, const int* yAt) {
  return recordSize != nullptr && xAt != nullptr && yAt != nullptr && *recordSize >= 2 && *xAt >= 1 && *yAt >= 1 &&
         *xAt <= *recordSize && *yAt <= *recordSize;
}

// The points come by value, so out may be the very record they were read from, as in RV_NJ_CL1.
void putFragment(double* out, P a, P m, P b) {
  out[0] = a.x;
  out[1] = a.y;
  out[2] = m.x;
  out[3] = m.y;
  out[4] = b.x;
  out[5] = b.y;
}

}  // namespace

// The sum begins at *value, which is not changed, so a long list can be measured in parts by
// passing the last result back in. A null argument gives 0.0.
RV_ENGINE_API double RV_SS_PRFC(double* records, int* kinds, int* count, double* value) {
  if (records == nullptr || kinds == nullptr || count == nullptr || value == nullptr) return 0.0;
  double total = *value;
  for (int i = 0; i < *count; ++i) total += elementLength(records + 6 * i, kinds[i]);
  return total;
}

// Rewrites the records in place as x, y, step from the previous kept point, and running length.
// The order is that of nearestChain from the base point, and tags move with their points.
RV_ENGINE_API int RV_NJ_SORT(double* records, int* tags, int* count, double* baseX, double* baseY, double* merge,
                             double* gap, int* codes, int* codeCount, int* capacity) {
  if (records == nullptr || tags == nullptr || count == nullptr || baseX == nullptr || baseY == nullptr ||
      merge == nullptr || gap == nullptr || codes == nullptr || codeCount == nullptr || capacity == nullptr ||
      *count < 0) {
    return kBadInput;
  }
  std::vector<P> pts;
  for (int i = 0; i < *count; ++i) pts.push_back({records[4 * i], records[4 * i + 1]});
  const std::vector<int> order = nearestChain(pts, {*baseX, *baseY});
  std::vector<double> out;
  std::vector<int> outTags;
  std::vector<int> starts;
  double run = 0.0;
  for (int i : order) {
    const P p = pts[static_cast<size_t>(i)];
    const int tag = tags[i];
    if (out.empty()) {
      out.insert(out.end(), {p.x, p.y, 0.0, 0.0});
      outTags.push_back(tag);
      // The first point has step and run 0: its distance from the base point is not counted.
      continue;
    }
    const P last{out[out.size() - 4], out[out.size() - 3]};
    const double step = dist(last, p);
    // The step is measured from the last kept point, so a dropped point adds nothing to the run.
    // With x = 0, 10, 10.5, 50 and merge 1, the point 10.5 goes and the runs are 0, 10, 50.
    if (step < *merge) continue;
    // A step over the gap records the tag of the point after it, yet still counts in the run. A
    // gap of 0 or less turns this off.
    if (*gap > 0.0 && step > *gap) starts.push_back(tag);
    run += step;
    out.insert(out.end(), {p.x, p.y, step, run});
    outTags.push_back(tag);
  }
  // This test comes before any write, so on failure the caller's records, tags and counts are
  // unchanged.
  if (starts.size() > static_cast<size_t>(std::max(*capacity, 0))) return kCapacityExceeded;
  // Points are only ever dropped, so the result fits the caller's arrays. Rows beyond the new
  // count keep their old contents.
  std::copy(out.begin(), out.end(), records);
  std::copy(outTags.begin(), outTags.end(), tags);
  std::copy(starts.begin(), starts.end(), codes);
  *count = static_cast<int>(outTags.size());
  *codeCount = static_cast<int>(starts.size());
  return 0;
}

// Collects the tags of points where the path bends by more than *angle radians. It reads the same
// rows of four that RV_NJ_SORT writes, and takes them in stored order.
RV_ENGINE_API int RV_NJ_ANCR(double* records, int* tags, int* count, double* angle, int* codes, int* codeCount,
                             int* capacity) {
  if (records == nullptr || tags == nullptr || count == nullptr || angle == nullptr || codes == nullptr ||
      codeCount == nullptr || capacity == nullptr || *count < 0) {
    return kBadInput;
  }
  std::vector<int> anchors;
  // The end points have no bend, so fewer than three points give an empty result and code 0.
  for (int i = 1; i + 1 < *count; ++i) {
    const P a{records[4 * (i - 1)], records[4 * (i - 1) + 1]};
    const P b{records[4 * i], records[4 * i + 1]};
    const P c{records[4 * (i + 1)], records[4 * (i + 1) + 1]};
    // remainder folds the heading change into -pi to pi: from 170 to -170 degrees counts as a bend
    // of 20, not 340.
    const double turn = std::fabs(
        std::remainder(std::atan2(c.y - b.y, c.x - b.x) - std::atan2(b.y - a.y, b.x - a.x), 2.0 * std::numbers::pi));
    if (turn > *angle) anchors.push_back(tags[i]);
  }
  if (anchors.size() > static_cast<size_t>(std::max(*capacity, 0))) return kCapacityExceeded;
  std::copy(anchors.begin(), anchors.end(), codes);
  *codeCount = static_cast<int>(anchors.size());
  return 0;
}

// Writes one six-value fragment per point range: first, middle and last point. Ranges come from
// pairs, numbered from 1, or are made up here when pairCount is 0; pairs must be non-null even
// then.
RV_ENGINE_API int RV_NJ_CLO(double* points, int* recordSize, int* xAt, int* yAt, int* pointCount, int* pairs,
                            int* pairCount, int* /*work1*/, int* /*work1Capacity*/, double* /*work3*/,
                            int* /*workInts*/, int* /*work2*/, int* /*work2Capacity*/, double* /*value*/,
                            double* fragments, int* fragmentCount, int* capacity) {
  if (points == nullptr || !layoutOk(recordSize, xAt, yAt) || pointCount == nullptr || pairs == nullptr ||
      pairCount == nullptr || fragments == nullptr || fragmentCount == nullptr || capacity == nullptr ||
      *pointCount < 2 || *pairCount < 0) {
    return kBadInput;
  }
  auto at = [&](int i) { return pointAt(points, *recordSize, *xAt, *yAt, i); };
  std::vector<std::pair<int, int>> ranges;
  for (int k = 0; k < *pairCount; ++k) {
    const int i = pairs[2 * k];
    const int j = pairs[2 * k + 1];
    // A pair may run backwards, but a range of one point is refused.
    if (i < 1 || j < 1 || i > *pointCount || j > *pointCount || i == j) return kBadInput;
    ranges.push_back({i, j});
  }
  if (ranges.empty()) {
    // Neighbouring ranges share an end point. Six points give (1,3), (3,5), (5,6), the last one
    // cut short by min.
    for (int i = 1; i < *pointCount; i += 2) ranges.push_back({i, std::min(i + 2, *pointCount)});
  }
  if (ranges.size() > static_cast<size_t>(std::max(*capacity, 0))) return kCapacityExceeded;
  for (size_t k = 0; k < ranges.size(); ++k) {
    const auto [i, j] = ranges[k];
    // Integer division rounds down, so 1 and 4 give 2, and two adjacent numbers give the lower
    // one, which the test below detects.
    const int middle = (i + j) / 2;
    const P a = at(i - 1);
    const P b = at(j - 1);
    // A range of two points has no inner point: its fragment's middle is the midpoint.
    const P m = (middle == i || middle == j) ? P{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0} : at(middle - 1);
    putFragment(fragments + 6 * k, a, m, b);
  }
  *fragmentCount = static_cast<int>(ranges.size());
  return 0;
}

// Fits an arc into the corner p1, p2, p3. Code 0 means the wanted radius fits, 2 that it was
// shortened, and 1 that there is no arc, with the outputs left untouched.
RV_ENGINE_API int RV_NJ_BI(double* p1x, double* p1y, double* p2x, double* p2y, double* p3x, double* p3y, double* radius,
                           double* reduce, double* shareFirst, double* shareSecond, double* q1x, double* q1y,
                           double* q2x, double* q2y, double* bulge, double* tangent, double* length,
                           double* /*minRadius*/) {
  if (p1x == nullptr || p1y == nullptr || p2x == nullptr || p2y == nullptr || p3x == nullptr || p3y == nullptr ||
      radius == nullptr || reduce == nullptr || shareFirst == nullptr || shareSecond == nullptr || q1x == nullptr ||
      q1y == nullptr || q2x == nullptr || q2y == nullptr || bulge == nullptr || tangent == nullptr ||
      length == nullptr) {
    return kBadInput;
  }
  // Written as a negated test so that a NaN radius is turned away too.
  if (!(*radius > 0.0)) return 1;  // no arc
  const P a{*p1x, *p1y};
  const P v{*p2x, *p2y};
  const P b{*p3x, *p3y};
  const double la = dist(a, v);
  const double lb = dist(v, b);
  if (la <= 0.0 || lb <= 0.0) return 1;
  const double turn =
      std::remainder(std::atan2(b.y - v.y, b.x - v.x) - std::atan2(v.y - a.y, v.x - a.x), 2.0 * std::numbers::pi);
  // A straight corner would make half zero, a divisor below; a full reversal would need an endless
  // tangent length.
  if (std::fabs(turn) < 1e-12 || std::fabs(std::fabs(turn) - std::numbers::pi) < 1e-12) return 1;
  // The tangent length is radius times this factor. A right-angle corner with radius 10 gives 10,
  // a bulge of tan(22.5 degrees), about 0.414, and a length of about 15.71.
  const double half = std::tan(std::fabs(turn) / 2.0);
  // A share is the fraction of the leg the arc may use. Zero or less means the whole leg, and
  // values above 1 are capped.
  const double availA = la * (*shareFirst > 0.0 ? std::min(*shareFirst, 1.0) : 1.0);
  const double availB = lb * (*shareSecond > 0.0 ? std::min(*shareSecond, 1.0) : 1.0);
  double r = *radius;
  double t = r * half;
  int code = 0;
  // Both tangent lengths of an arc are equal, so the shorter allowance decides for both legs.
  if (t > std::min(availA, availB)) {
    if (*reduce == 0.0) return 1;
    t = std::min(availA, availB);
    // *radius is not updated; the caller can get the shortened radius as *length divided by the
    // turn. A right angle with 8 available gives radius 8.
    r = t / half;
    code = 2;
  }
  *q1x = v.x + (a.x - v.x) / la * t;
  *q1y = v.y + (a.y - v.y) / la * t;
  *q2x = v.x + (b.x - v.x) / lb * t;
  *q2y = v.y + (b.y - v.y) / lb * t;
  *bulge = std::tan(turn / 4.0);
  *tangent = t;
  *length = r * std::fabs(turn);
  return code;
}

// Joins elements from three lists into one chain, turning them round where needed. Each gets a
// triple (kind, from, to) and a six-value record in walking order.
RV_ENGINE_API int RV_NJ_LTS(double* points, int* recordSize, int* xAt, int* yAt, int* tangents, int* tangentCount,
                            int* secondPairs, double* secondFragments, int* secondCount, int* thirdPairs,
                            double* thirdFragments, int* thirdCount, int* triples, double* records, int* count,
                            int* capacity, double* /*value*/) {
  if (points == nullptr || !layoutOk(recordSize, xAt, yAt) || tangents == nullptr || tangentCount == nullptr ||
      secondPairs == nullptr || secondFragments == nullptr || secondCount == nullptr || thirdPairs == nullptr ||
      thirdFragments == nullptr || thirdCount == nullptr || triples == nullptr || records == nullptr ||
      count == nullptr || capacity == nullptr || *tangentCount < 0 || *secondCount < 0 || *thirdCount < 0) {
    return kBadInput;
  }
  struct Element {
    int kind, from, to;
    // Points into the caller's fragment array; null marks an element of the first list, whose
    // record is built from the points table.
    const double* fragment;
  };
  std::vector<Element> elements;
  auto add = [&](int kind, const int* pairs, int n, const double* fragments) {
    for (int k = 0; k < n; ++k) {
      elements.push_back({kind, pairs[2 * k], pairs[2 * k + 1], fragments ? fragments + 6 * k : nullptr});
    }
  };
  add(1, tangents, *tangentCount, nullptr);
  add(2, secondPairs, *secondCount, secondFragments);
  add(3, thirdPairs, *thirdCount, thirdFragments);
  if (elements.empty()) {
    *count = 0;
    return 0;
  }
  int highest = 0;
  for (const Element& e : elements) {
    // Only the lower bound can be tested, since the table's size is not passed. The caller must
    // make sure that every number named exists in it.
    if (e.from < 1 || e.to < 1 || e.from == e.to) return 1;
    highest = std::max({highest, e.from, e.to});
  }
  std::vector<int> degree(static_cast<size_t>(highest) + 1, 0);
  for (const Element& e : elements) {
    ++degree[static_cast<size_t>(e.from)];
    ++degree[static_cast<size_t>(e.to)];
  }
  // A point used three times is a branch, which no single chain can pass through.
  if (std::any_of(degree.begin(), degree.end(), [](int d) { return d > 2; })) return 2;
  // The chain starts at a point used once (the lowest such point), or anywhere when it is closed.
  int start = elements.front().from;
  // Elements (1,2), (3,2), (3,4) use points 1 and 4 once, so the walk starts at 1. A closed chain
  // has no such point and keeps the first element's from.
  for (int p = 1; p <= highest; ++p) {
    if (degree[static_cast<size_t>(p)] == 1) {
      start = p;
      break;
    }
  }
  if (elements.size() > static_cast<size_t>(std::max(*capacity, 0))) return kCapacityExceeded;
  std::vector<bool> used(elements.size(), false);
  int cur = start;
  auto at = [&](int i) { return pointAt(points, *recordSize, *xAt, *yAt, i - 1); };
  for (size_t k = 0; k < elements.size(); ++k) {
    size_t found = elements.size();
    for (size_t i = 0; i < elements.size() && found == elements.size(); ++i) {
      // As no point is used more than twice, at most one unused element remains once the walk has
      // entered a point. Only the start of a closed chain offers two, and the first in list order
      // is taken.
      if (!used[i] && (elements[i].from == cur || elements[i].to == cur)) found = i;
    }
    // Rows before k are already written here, but *count is not, so the output counts only when
    // the code is 0.
    if (found == elements.size()) return 1;  // an element that does not join the chain
    used[found] = true;
    const Element& e = elements[found];
    // In the example above, (3,2) is met at point 2, so it is walked backwards and stored as 2 to
    // 3.
    const bool forward = e.from == cur;
    const int next = forward ? e.to : e.from;
    triples[3 * k] = e.kind;
    triples[3 * k + 1] = cur;
    triples[3 * k + 2] = next;
    P a, m, b;
    if (e.fragment == nullptr) {
      a = at(cur);
      b = at(next);
      m = {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
    } else {
      const double* f = e.fragment;
      // Walking backwards swaps the two ends; the middle point stays as it is.
      a = forward ? P{f[0], f[1]} : P{f[4], f[5]};
      m = {f[2], f[3]};
      b = forward ? P{f[4], f[5]} : P{f[0], f[1]};
    }
    putFragment(records + 6 * k, a, m, b);
    cur = next;
  }
  *count = static_cast<int>(elements.size());
  return 0;
}

// Snaps the ends of each record to the nearest table point and renumbers the triples to match. The
// kind and the middle point are kept.
RV_ENGINE_API int RV_NJ_CL1(double* points, int* recordSize, int* xAt, int* yAt, int* triples, double* records,
                            int* count, double* value) {
  if (points == nullptr || !layoutOk(recordSize, xAt, yAt) || triples == nullptr || records == nullptr ||
      count == nullptr || value == nullptr || *count < 0) {
    return kBadInput;
  }
  // The points are those the triples name, and at least one; their count is the highest number named.
  int highest = 1;
  for (int k = 0; k < *count; ++k) highest = std::max({highest, triples[3 * k + 1], triples[3 * k + 2]});
  std::vector<P> pts;
  for (int i = 0; i < highest; ++i) pts.push_back(pointAt(points, *recordSize, *xAt, *yAt, i));
  // Leaves the 1-based number of the nearest point in number, the lowest one on a tie, and returns
  // whether it is close enough. A *value of 0 or less means no limit.
  auto nearest = [&](P q, int& number) {
    number = 1;
    for (size_t i = 1; i < pts.size(); ++i) {
      if (dist(pts[i], q) < dist(pts[static_cast<size_t>(number - 1)], q)) number = static_cast<int>(i) + 1;
    }
    return *value <= 0.0 || dist(pts[static_cast<size_t>(number - 1)], q) <= *value;
  };
  std::vector<int> from(static_cast<size_t>(*count));
  std::vector<int> to(static_cast<size_t>(*count));
  for (int k = 0; k < *count; ++k) {
    const double* r = records + 6 * k;
    // All ends are matched before anything is written, so one end too far away leaves every record
    // and triple unchanged.
    if (!nearest({r[0], r[1]}, from[static_cast<size_t>(k)]) || !nearest({r[4], r[5]}, to[static_cast<size_t>(k)])) {
      return 1;
    }
  }
  for (int k = 0; k < *count; ++k) {
    double* r = records + 6 * k;
    const P a = pts[static_cast<size_t>(from[static_cast<size_t>(k)] - 1)];
    const P b = pts[static_cast<size_t>(to[static_cast<size_t>(k)] - 1)];
    putFragment(r, a, {r[2], r[3]}, b);
    triples[3 * k + 1] = from[static_cast<size_t>(k)];
    triples[3 * k + 2] = to[static_cast<size_t>(k)];
  }
  return 0;
}

// Like RV_NJ_SORT, but for rows of three (x, y, running length) and without gap detection.
RV_ENGINE_API int RV_NJ_SRTL(double* table, int* codes, int* count, double* originX, double* originY,
                             double* tolerance) {
  if (table == nullptr || codes == nullptr || count == nullptr || originX == nullptr || originY == nullptr ||
      tolerance == nullptr || *count < 0) {
    return kBadInput;
  }
  std::vector<P> pts;
  for (int i = 0; i < *count; ++i) pts.push_back({table[3 * i], table[3 * i + 1]});
  const std::vector<int> order = nearestChain(pts, {*originX, *originY});
  std::vector<double> out;
  std::vector<int> outCodes;
  double run = 0.0;
  for (int i : order) {
    const P p = pts[static_cast<size_t>(i)];
    if (!out.empty()) {
      const double step = dist({out[out.size() - 3], out[out.size() - 2]}, p);
      // A step equal to the tolerance is dropped as well, so tolerance 0 removes exact duplicates.
      // RV_NJ_SORT keeps a step equal to its limit.
      if (step <= *tolerance) continue;
      run += step;
    }
    out.insert(out.end(), {p.x, p.y, run});
    outCodes.push_back(codes[i]);
  }
  // Written only after the loop, because codes and points are read in chain order and early writes
  // would overwrite rows still needed.
  std::copy(out.begin(), out.end(), table);
  std::copy(outCodes.begin(), outCodes.end(), codes);
  *count = static_cast<int>(outCodes.size());
  return 0;
}

// These five entry points ignore their arguments, so null is accepted, and always return -1, a
// value that no other routine here uses as a code.
RV_ENGINE_API int RV_NJ_LC(double*, int*) { return kNoMeaning; }
RV_ENGINE_API int RV_NJ_OSJ(double*, int*) { return kNoMeaning; }
RV_ENGINE_API int RV_NJ_MC(double*, int*) { return kNoMeaning; }
RV_ENGINE_API int RV_NJ_MC1(double*, int*) { return kNoMeaning; }
RV_ENGINE_API int RV_NJ_PRF2(double*, int*) { return kNoMeaning; }
