// Alignment assembly from points over the native library's NJ and SS routines.
#include "RvGeAlignment.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "RvEngineAlignment.h"
#include "RvGeGeologyBuffers.h"
#include "RvMtGuard.h"

namespace {

using rvgeo::len;
using rvgeo::points2;
using rvgeo::zeros;

// Layout of the point tables handed to the routines: two doubles per point, x first, y second.
constexpr int kXAt = 1;
constexpr int kYAt = 2;
constexpr int kAlignmentRecordSize = 2;
constexpr int kFitPoints = 3;  // points of a fragment

// Integer pairs from host points, each coordinate cut toward zero.
std::vector<int> intPairs(const AcArray<AcGePoint2d>& pairs, int capacity) {
  auto table = zeros<int>(capacity, 2);
  for (int i = 0; i < len(pairs); ++i) {
    table[2 * static_cast<size_t>(i)] = static_cast<int>(pairs[i].x);
    table[2 * static_cast<size_t>(i) + 1] = static_cast<int>(pairs[i].y);
  }
  return table;
}

// True when both numbers of every pair name one of the count points; the routines read the points by
// these numbers without knowing how many there are.
bool pairsWithin(const AcArray<AcGePoint2d>& pairs, int count) {
  for (int i = 0; i < len(pairs); ++i) {
    const int a = static_cast<int>(pairs[i].x);
    const int b = static_cast<int>(pairs[i].y);
    if (a < 1 || b < 1 || a > count || b > count) return false;
  }
  return true;
}

AcGePolyline2d* newFragment(const double* record) {
  AcGePoint2dArray fit;
  for (int k = 0; k < kFitPoints; ++k) fit.append(AcGePoint2d(record[2 * k], record[2 * k + 1]));
  return new AcGePolyline2d(fit);
}

// Writes the fit points of the non-null fragments into consecutive records of three points. False when a
// fragment has more than three fit points or there are more fragments than records.
bool fragmentRecords(const AcArray<void*>& fragments, std::vector<double>& records, int capacity, int& count) {
  count = 0;
  for (int i = 0; i < len(fragments); ++i) {
    const auto* fragment = static_cast<const AcGePolyline2d*>(fragments[i]);
    if (fragment == nullptr) continue;
    if (fragment->numFitPoints() > kFitPoints || count >= capacity) return false;
    double* record = records.data() + 6 * static_cast<size_t>(count);
    for (int k = 0; k < fragment->numFitPoints(); ++k) {
      const AcGePoint2d p = fragment->fitPointAt(k);
      record[2 * k] = p.x;
      record[2 * k + 1] = p.y;
    }
    ++count;
  }
  return true;
}

// Appends the routine's fragments, then its triples as points.
void appendResults(const std::vector<double>& records, const std::vector<int>& triples, int count,
                   AcArray<AcGePoint3d>& outTriples, AcArray<void*>& outFragments) {
  const int n = std::clamp(count, 0, static_cast<int>(triples.size() / 3));
  for (int k = 0; k < n; ++k) outFragments.append(newFragment(records.data() + 6 * static_cast<size_t>(k)));
  for (int k = 0; k < n; ++k) {
    const int* t = triples.data() + 3 * static_cast<size_t>(k);
    outTriples.append(AcGePoint3d(t[0], t[1], t[2]));
  }
}

}  // namespace

int RvGeAlignment::service_getAlignmentLength(const AcArray<AcGePoint2d>& first, const AcArray<AcGePoint2d>& second,
                                              const AcArray<AcGePoint2d>& third, const AcArray<int>& kinds,
                                              double& length, double value) {
  int n = len(first);
  if (len(second) != n || len(third) != n || len(kinds) != n) return 0;
  const int capacity = 3 * n + 2000;
  auto records = zeros<double>(capacity, 6);
  auto kindBuf = zeros<int>(capacity, 1);
  for (int i = 0; i < n; ++i) {
    double* r = records.data() + 6 * static_cast<size_t>(i);
    r[0] = first[i].x;
    r[1] = first[i].y;
    r[2] = second[i].x;
    r[3] = second[i].y;
    r[4] = third[i].x;
    r[5] = third[i].y;
    kindBuf[static_cast<size_t>(i)] = kinds[i];
  }
  double result = 0.0;
  if (!rvmtGuard(RV_MT_SITE, [&] { result = RV_SS_PRFC(records.data(), kindBuf.data(), &n, &value); })) return 0;
  length = result;
  return 1;
}

int RvGeAlignment::sortAlignmentPoints(const AcArray<AcGePoint2d>& points, const AcArray<int>& tags,
                                       const AcGePoint3d& basePoint, AcArray<AcGePoint2d>& firstPoints,
                                       AcArray<AcGePoint2d>& secondPoints, AcArray<int>& outTags, AcArray<int>& marks,
                                       double d1, double d2, double d3) {
  const int n = len(points);
  if (n < 1) return 0;
  firstPoints.setLogicalLength(0);
  secondPoints.setLogicalLength(0);
  outTags.setLogicalLength(0);
  marks.setLogicalLength(0);
  int capacity = 2 * n + 1000;
  auto records = zeros<double>(capacity, 4);
  auto working = zeros<int>(capacity, 1);
  auto codes1 = zeros<int>(capacity, 1);
  auto codes2 = zeros<int>(capacity, 1);
  int count = 0, m1 = 0, m2 = 0;
  for (int i = 0; i < n; ++i) {
    records[4 * static_cast<size_t>(i)] = points[i].x;
    records[4 * static_cast<size_t>(i) + 1] = points[i].y;
    working[static_cast<size_t>(i)] = i < len(tags) ? tags[i] : 0;
    ++count;
  }
  double bx = basePoint.x, by = basePoint.y;
  int code = 0;
  if (!rvmtGuard(RV_MT_SITE, [&] {
        code = RV_NJ_SORT(records.data(), working.data(), &count, &bx, &by, &d1, &d3, codes1.data(), &m1, &capacity);
      })) {
    return 0;
  }
  if (code != 0) return 0;
  count = std::clamp(count, 0, capacity);
  if (count == 0) return 1;
  for (int i = 0; i < count; ++i) {
    const double* r = records.data() + 4 * static_cast<size_t>(i);
    firstPoints.append(AcGePoint2d(r[0], r[1]));
    secondPoints.append(AcGePoint2d(r[2], r[3]));
    marks.append(0);
    outTags.append(std::abs(working[static_cast<size_t>(i)]));
  }
  // A listed code marks the first element whose tag is its absolute value.
  auto mark = [&](const std::vector<int>& codes, int m, int value) {
    for (int k = 0; k < std::clamp(m, 0, capacity); ++k) {
      const int tag = std::abs(codes[static_cast<size_t>(k)]);
      for (int i = 0; i < count; ++i) {
        if (outTags[i] != tag) continue;
        marks[i] = value;
        break;
      }
    }
  };
  mark(codes1, m1, 1);
  if (!rvmtGuard(RV_MT_SITE, [&] {
        code = RV_NJ_ANCR(records.data(), working.data(), &count, &d2, codes2.data(), &m2, &capacity);
      })) {
    return 0;
  }
  if (code != 0) return 0;
  mark(codes2, m2, 2);
  return 1;
}

int RvGeAlignment::getSpiralAlignment(const AcGePolyline2d& polyline, const AcArray<AcGePoint2d>& pairs,
                                      AcArray<void*>& fragments, double value) {
  int nFit = polyline.numFitPoints();
  if (nFit <= 1) return 0;
  int nPairs = len(pairs);
  int capacity = nPairs + nFit + 100;
  fragments.setLogicalLength(0);
  auto fit = zeros<double>(capacity, 2);
  for (int i = 0; i < nFit; ++i) {
    const AcGePoint2d p = polyline.fitPointAt(i);
    fit[2 * static_cast<size_t>(i)] = p.x;
    fit[2 * static_cast<size_t>(i) + 1] = p.y;
  }
  auto input = intPairs(pairs, capacity);
  auto work1 = zeros<int>(capacity, 2);
  auto work2 = zeros<int>(capacity, 2);
  auto workInts = zeros<int>(capacity, 1);
  auto work3 = zeros<double>(capacity, 3);
  auto result = zeros<double>(capacity, 6);
  int size = kAlignmentRecordSize, xAt = kXAt, yAt = kYAt, count = 0, cap1 = capacity, cap2 = capacity;
  int code = 0;
  if (!rvmtGuard(RV_MT_SITE, [&] {
        code = RV_NJ_CLO(fit.data(), &size, &xAt, &yAt, &nFit, input.data(), &nPairs, work1.data(), &cap1, work3.data(),
                         workInts.data(), work2.data(), &cap2, &value, result.data(), &count, &capacity);
      })) {
    return 0;
  }
  if (code != 0) return 0;
  for (int k = 0; k < std::clamp(count, 0, capacity); ++k) {
    fragments.append(newFragment(result.data() + 6 * static_cast<size_t>(k)));
  }
  return 1;
}

int RvGeAlignment::filletTangentAlignment(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3, double a,
                                          double b, AcGeCircArc2d& arc, double& c, double& d, double e, double f,
                                          double g) {
  double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y, x3 = p3.x, y3 = p3.y;
  double q1x = 0, q1y = 0, q2x = 0, q2y = 0, w = 0;
  int code = 0;
  if (!rvmtGuard(RV_MT_SITE, [&] {
        code = RV_NJ_BI(&x1, &y1, &x2, &y2, &x3, &y3, &a, &b, &e, &f, &q1x, &q1y, &q2x, &q2y, &w, &c, &d, &g);
      })) {
    return kRvMtAbortedCode;
  }
  if (code == 1) return 1;
  arc.set(AcGePoint2d(q1x, q1y), AcGePoint2d(q2x, q2y), w, false);
  return code;
}

int RvGeAlignment::createPreviouslyAlignment(const AcArray<AcGePoint2d>& points, const AcArray<AcGePoint2d>& pairsB,
                                             const AcArray<AcGePoint2d>& pairsC, const AcArray<void*>& fragmentsD,
                                             const AcArray<AcGePoint2d>& pairsE, const AcArray<void*>& fragmentsF,
                                             AcArray<AcGePoint3d>& triples, AcArray<void*>& fragments, double value) {
  const int nP = len(points);
  if (nP <= 1) return kTooFewPoints;
  if (!pairsWithin(pairsB, nP) || !pairsWithin(pairsC, nP) || !pairsWithin(pairsE, nP)) return kBadPair;
  int capacity = nP + len(pairsB) + len(pairsC) + len(pairsE) + 100;
  auto table = points2(points, capacity);
  auto b = intPairs(pairsB, capacity);
  auto cPairs = intPairs(pairsC, capacity);
  auto ePairs = intPairs(pairsE, capacity);
  auto dRecords = zeros<double>(capacity, 6);
  auto fRecords = zeros<double>(capacity, 6);
  int countD = 0, countF = 0;
  if (!fragmentRecords(fragmentsD, dRecords, capacity, countD) ||
      !fragmentRecords(fragmentsF, fRecords, capacity, countF)) {
    return kBadFragment;
  }
  triples.setLogicalLength(0);
  fragments.setLogicalLength(0);
  auto outTriples = zeros<int>(capacity, 3);
  auto outRecords = zeros<double>(capacity, 6);
  int size = kAlignmentRecordSize, xAt = kXAt, yAt = kYAt, nB = len(pairsB), count = 0;
  int code = 0;
  if (!rvmtGuard(RV_MT_SITE, [&] {
        code = RV_NJ_LTS(table.data(), &size, &xAt, &yAt, b.data(), &nB, cPairs.data(), dRecords.data(), &countD,
                         ePairs.data(), fRecords.data(), &countF, outTriples.data(), outRecords.data(), &count,
                         &capacity, &value);
      })) {
    return kRvMtAbortedCode;
  }
  if (code != 0) return code;
  appendResults(outRecords, outTriples, count, triples, fragments);
  return 0;
}

int RvGeAlignment::attachmentFragmentsPreviouslyAlignment(const AcArray<AcGePoint2d>& points,
                                                          AcArray<AcGePoint3d>& triples, AcArray<void*>& fragments,
                                                          double value) {
  const int nP = len(points);
  if (nP <= 1) return kTooFewPoints;
  const int m = len(triples);
  for (int i = 0; i < m; ++i) {
    const int from = static_cast<int>(triples[i].y);
    const int to = static_cast<int>(triples[i].z);
    if (from < 1 || to < 1 || from > nP || to > nP) return kBadPair;
  }
  const int capacity = m + nP + 100;
  auto table = points2(points, capacity);
  auto intTriples = zeros<int>(capacity, 3);
  for (int i = 0; i < m; ++i) {
    int* t = intTriples.data() + 3 * static_cast<size_t>(i);
    t[0] = static_cast<int>(triples[i].x);
    t[1] = static_cast<int>(triples[i].y);
    t[2] = static_cast<int>(triples[i].z);
  }
  auto records = zeros<double>(capacity, 6);
  int recordCount = 0;
  if (!fragmentRecords(fragments, records, capacity, recordCount)) return kBadFragment;
  int size = kAlignmentRecordSize, xAt = kXAt, yAt = kYAt, count = m;
  int code = 0;
  if (!rvmtGuard(RV_MT_SITE, [&] {
        code = RV_NJ_CL1(table.data(), &size, &xAt, &yAt, intTriples.data(), records.data(), &count, &value);
      })) {
    return kRvMtAbortedCode;
  }
  if (code != 0) return code;
  triples.setLogicalLength(0);
  for (int i = 0; i < len(fragments); ++i) delete static_cast<AcGePolyline2d*>(fragments[i]);
  fragments.setLogicalLength(0);
  appendResults(records, intTriples, std::min(count, capacity), triples, fragments);
  return 0;
}
