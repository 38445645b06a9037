// RvMtSurface: terrain triangulation from points and lines, contour preview and contour polylines.
#include "RvMtSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "RvEngineContourSeries.h"
#include "RvMtGuard.h"
#include "RvMtZeroTable.h"
#include "RvNumericsEngine.h"

namespace {

constexpr double kStructureEnd = -999998.0;  // end of a structure line, or of a closed inserted line
constexpr double kOpenEnd = -999999.0;       // end of an open inserted line
constexpr double kSurfaceTriangulationTolerance = 0.00001;
constexpr double kInsertionTolerance = 0.001;
constexpr double kSmallestStep = 0.0000005;  // smaller steps do not move a level at six decimal places
constexpr int kPreviewSegmentLimit = 10000000;
// The most contour levels one call traces: ten kilometres of relief at a step of ten centimetres. More
// come only from an absurd surface (a corner typed far out, an elevation of 1e13), whose levels would
// take days.
constexpr double kMostContourLevels = 100000.0;
// The contour items a level's table holds at first. A level of a large surface writes a small part of
// what it could (each face crossed gives one point), so the table starts at this and grows when a level
// asks for more (the engine answers kItemsShort), up to the most a level can write.
constexpr int kFirstContourItems = 1 << 16;
constexpr int kItemsShort = -2;

// A level step that moves a level: positive, finite and not below the six-place resolution.
bool usableStep(double step) { return std::isfinite(step) && step >= kSmallestStep; }

// A value rounded to six decimal places, as written and read back.
double sixPlaces(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6f", value);
  return std::strtod(text, nullptr);
}

// The three corner arrays are parallel and every index names a point.
bool cornersFit(int pointCount, const AcArray<int>& a, const AcArray<int>& b, const AcArray<int>& c) {
  if (a.length() != b.length() || a.length() != c.length()) return false;
  for (const AcArray<int>* corners : {&a, &b, &c})
    for (int i = 0; i < corners->length(); ++i)
      if ((*corners)[i] < 0 || (*corners)[i] >= pointCount) return false;
  return true;
}

int fitPoints(const AcArray<AcGePolyline3d*>& lines) {
  int total = 0;
  for (int i = 0; i < lines.length(); ++i)
    if (lines[i] != nullptr) total += lines[i]->numFitPoints();
  return total;
}

}  // namespace

int RvMtSurface::rebuildSurfase(const AcArray<AcGePoint3d>& points, const AcArray<AcGePolyline3d*>& insertedLines,
                                const AcArray<AcGePolyline3d*>& structureLines, AcArray<AcGePoint3d>& surfacePoints,
                                AcArray<int>& cornerA, AcArray<int>& cornerB, AcArray<int>& cornerC,
                                AcArray<int>& linkA, AcArray<int>& linkB, AcArray<int>& linkC) {
  const int n = points.length(), s = fitPoints(structureLines), u = fitPoints(insertedLines);
  if (n + s + u <= 2) return 0;
  int t = 10 * (n + s + u + 200);
  int faceCap = 10 * t;
  const int structureCap = s > 0 ? 10 * (s + 200) : t;
  const int insertedCap = 30 * u + 2000;

  // The tables have the capacities the routines are told; they are zero tables, so only what the routines
  // write is paid for.
  RvMtZeroTable<double> table(3 * size_t(t));
  int count = 0;
  auto add = [&](const AcGePoint3d& p) {
    table[3 * size_t(count)] = p.x;
    table[3 * size_t(count) + 1] = p.y;
    table[3 * size_t(count) + 2] = p.z;
    ++count;
  };
  for (int i = 0; i < n; ++i) add(points[i]);
  auto eachLine = [](const AcArray<AcGePolyline3d*>& lines, auto visit) {
    for (int i = 0; i < lines.length(); ++i)
      if (lines[i] != nullptr) visit(*lines[i]);
  };
  if (s > 2)
    eachLine(structureLines, [&](const AcGePolyline3d& l) {
      for (int k = 0; k < l.numFitPoints(); ++k) add(l.fitPointAt(k));
    });
  if (u > 2)
    eachLine(insertedLines, [&](const AcGePolyline3d& l) {
      for (int k = 0; k < l.numFitPoints(); ++k) add(l.fitPointAt(k));
    });

  // Line tables: the fit points of each line, then its separator entry.
  auto lineTable = [&](const AcArray<AcGePolyline3d*>& lines, int capacity, bool structure, int& entries) {
    RvMtZeroTable<double> lt(3 * size_t(capacity));
    entries = 0;
    auto put = [&](double x, double y, double z) {
      lt[3 * size_t(entries)] = x;
      lt[3 * size_t(entries) + 1] = y;
      lt[3 * size_t(entries) + 2] = z;
      ++entries;
    };
    eachLine(lines, [&](const AcGePolyline3d& l) {
      for (int k = 0; k < l.numFitPoints(); ++k) {
        const AcGePoint3d p = l.fitPointAt(k);
        put(p.x, p.y, p.z);
      }
      const double end = (structure || l.isClosed()) ? kStructureEnd : kOpenEnd;
      put(end, end, end);
    });
    return lt;
  };
  int structureEntries = 0, insertedEntries = 0;
  RvMtZeroTable<double> structureTable = s > 2 ? lineTable(structureLines, structureCap, true, structureEntries)
                                               : RvMtZeroTable<double>(3 * size_t(structureCap));
  RvMtZeroTable<double> insertedTable = u > 2 ? lineTable(insertedLines, insertedCap, false, insertedEntries)
                                              : RvMtZeroTable<double>(3 * size_t(insertedCap));

  RvMtZeroTable<char> marks{size_t(t)};
  RvMtZeroTable<int> chain{size_t(structureCap)}, work1{size_t(t)}, work2{size_t(t)};
  RvMtZeroTable<int> faces{3 * size_t(faceCap)}, links{3 * size_t(faceCap)}, pairs{2 * size_t(structureCap)};
  std::vector<double> values(20, 0.0);
  int per = 3, xAt = 1, yAt = 2, zAt = 3, chainCount = 0, chainCap = structureCap, workCap = t, faceCount = 0;
  double tolerance = kSurfaceTriangulationTolerance, option = -1.0;
  if (!rvmtGuardFlag(RV_MT_SITE, nullptr, [&] {
        return RV_JZ_TRI(table.data(), &per, &xAt, &yAt, &zAt, &count, &t, marks.data(), structureTable.data(),
                         &structureEntries, chain.data(), &chainCount, &chainCap, work1.data(), &workCap, work2.data(),
                         values.data(), &tolerance, &option, faces.data(), links.data(), &faceCount, &faceCap,
                         pairs.data());
      }))
    return 0;
  if (faceCount <= 0) return 0;

  if (u > 2) {
    std::fill_n(marks.data(), marks.size(), 0);
    tolerance = kInsertionTolerance;
    RvMtZeroTable<int> lineChain{size_t(insertedCap)}, work{10 * size_t(t)};
    int lineChainCount = 0, lineChainCap = insertedCap;
    if (!rvmtGuardFlag(RV_MT_SITE, nullptr, [&] {
          return RV_IV_STR(faces.data(), links.data(), &faceCount, &faceCap, table.data(), &per, &xAt, &yAt, &zAt,
                           &count, &t, chain.data(), &chainCount, &chainCap, &tolerance, marks.data(),
                           insertedTable.data(), &insertedEntries, lineChain.data(), &lineChainCount, &lineChainCap,
                           work.data());
        }))
      return 0;
  }
  if (faceCount <= 0) return 0;
  count = std::clamp(count, 0, t);
  faceCount = std::min(faceCount, faceCap);

  // Room for every point and face up front: growing the arrays element by element copies them over and
  // over at this size.
  surfacePoints.setLogicalLength(0);
  surfacePoints.setPhysicalLength(count);
  for (int i = 0; i < count; ++i)
    surfacePoints.append(AcGePoint3d(table[3 * size_t(i)], table[3 * size_t(i) + 1], table[3 * size_t(i) + 2]));
  AcArray<int>* corners[3] = {&cornerA, &cornerB, &cornerC};
  AcArray<int>* faceLinks[3] = {&linkA, &linkB, &linkC};
  for (int k = 0; k < 3; ++k) {
    corners[k]->setLogicalLength(0);
    corners[k]->setPhysicalLength(faceCount);
    faceLinks[k]->setLogicalLength(0);
    faceLinks[k]->setPhysicalLength(faceCount);
  }
  for (int i = 0; i < faceCount; ++i)
    for (int k = 0; k < 3; ++k) {
      corners[k]->append(faces[3 * size_t(i) + k] - 1);
      faceLinks[k]->append(links[3 * size_t(i) + k] - 1);
    }
  return 1;
}

int RvMtSurface::buildContourPreview(const AcArray<AcGePoint3d>& points, const AcArray<int>& cornerA,
                                     const AcArray<int>& cornerB, const AcArray<int>& cornerC, double step,
                                     AcArray<AcGePoint3d>& segmentStarts, AcArray<AcGePoint3d>& segmentEnds) {
  segmentStarts.setLogicalLength(0);
  segmentEnds.setLogicalLength(0);
  if (points.length() < 3 || cornerA.length() == 0) return 0;
  if (!usableStep(step) || !cornersFit(points.length(), cornerA, cornerB, cornerC)) return 0;
  int segmentCount = 0;
  for (int i = 0; i < cornerA.length(); ++i) {
    AcGePoint3d u = points[cornerA[i]], v = points[cornerB[i]], w = points[cornerC[i]];
    const double zmin = std::min({u.z, v.z, w.z}), zmax = std::max({u.z, v.z, w.z});
    const double levels = std::trunc((zmax - zmin) / step) + 10.0;
    if (!(levels <= kPreviewSegmentLimit)) continue;  // more levels in one triangle than can be held
    int cap = static_cast<int>(levels);
    std::vector<double> buffer(6 * size_t(cap), 0.0);
    int result = -1;
    if (!rvmtGuard(RV_MT_SITE, [&] {
          result = RV_ISO_TRZ(&u.x, &u.y, &u.z, &v.x, &v.y, &v.z, &w.x, &w.y, &w.z, &step, &segmentCount, buffer.data(),
                              &cap);
        }))
      continue;
    if (result != 0) continue;
    for (int j = 0; j < std::min(segmentCount, cap); ++j) {
      const double* seg = &buffer[6 * size_t(j)];
      segmentStarts.append(AcGePoint3d(seg[0], seg[1], seg[2]));
      segmentEnds.append(AcGePoint3d(seg[3], seg[4], seg[5]));
    }
  }
  return 1;
}

int RvMtSurface::buildNoSmoothContours(const AcArray<AcGePoint3d>& points, const AcArray<int>& cornerA,
                                       const AcArray<int>& cornerB, const AcArray<int>& cornerC,
                                       AcArray<void*>& minorContours, AcArray<void*>& majorContours, double step,
                                       double majorStep) {
  if (points.length() < 3 || cornerA.length() == 0 || (step == 0.0 && majorStep == 0.0)) return 0;
  const double levelStep = step != 0.0 ? step : majorStep;
  // A step that cannot move a level would never end the level loop; a major step the same way could
  // not tell contours apart.
  if (!usableStep(levelStep) || !(majorStep == 0.0 || usableStep(majorStep))) return 0;
  if (!cornersFit(points.length(), cornerA, cornerB, cornerC)) return 0;
  minorContours.setLogicalLength(0);
  majorContours.setLogicalLength(0);

  int pointCount = points.length(), faceCount = cornerA.length();
  const int pointCap = 2 * pointCount + 2000;
  int faceCap = 3 * faceCount + 2000;
  std::vector<double> table(3 * size_t(pointCap), 0.0);
  double zmin = 1e10, zmax = -1e10;
  for (int i = 0; i < pointCount; ++i) {
    table[3 * size_t(i)] = points[i].x;
    table[3 * size_t(i) + 1] = points[i].y;
    table[3 * size_t(i) + 2] = points[i].z;
    zmin = std::min(zmin, points[i].z);
    zmax = std::max(zmax, points[i].z);
  }
  std::vector<int> faces(3 * size_t(faceCap), 0), derived(3 * size_t(faceCap), 0), work(size_t(faceCap), 0);
  for (int i = 0; i < faceCount; ++i) {
    faces[3 * size_t(i)] = cornerA[i] + 1;
    faces[3 * size_t(i) + 1] = cornerB[i] + 1;
    faces[3 * size_t(i) + 2] = cornerC[i] + 1;
  }
  if (!rvmtGuard(RV_MT_SITE,
                 [&] { RV_J_TS1(faces.data(), &faceCount, &pointCount, derived.data(), work.data(), &faceCap); }))
    return 0;

  // The point index writes one entry per point into each buffer: they hold the points as well as the
  // triangle capacity.
  int indexCap = std::max(faceCap, pointCap);
  std::vector<char> flags(size_t(indexCap), 0);
  std::vector<int> order(size_t(indexCap), 0), rank(size_t(indexCap), 0);
  std::vector<double> values(20, 0.0);
  int per = 3, xAt = 1, yAt = 2, zAt = 3;
  if (!rvmtGuardFlag(RV_MT_SITE, nullptr, [&] {
        return RV_JI_NDX(table.data(), &per, &xAt, &yAt, &zAt, &pointCount, flags.data(), order.data(), &indexCap,
                         rank.data(), values.data());
      }))
    return 0;
  double indexValue = values[9];

  const double firstRatio = zmin / levelStep, lastRatio = zmax / levelStep;
  double level = sixPlaces(firstRatio == std::floor(firstRatio) ? zmin : (std::floor(firstRatio) + 1) * levelStep);
  const double last = sixPlaces(lastRatio == std::floor(lastRatio) ? zmax : std::floor(lastRatio) * levelStep);
  const double major = sixPlaces(majorStep);
  if (!((last - level) / levelStep <= kMostContourLevels)) return 0;  // NaN too

  const int mostItems = 10 * (faceCount + 200);
  int itemCap = std::min(mostItems, kFirstContourItems);
  std::vector<double> items(2 * size_t(itemCap), 0.0);
  // The tables stay as they are through the levels: each level visits only the triangles it may cross.
  const rv::engine::ContourSeries series(table.data(), per, xAt, yAt, zAt, faces.data(), derived.data(), faceCount);
  bool firstLevel = true;
  while (level <= last) {
    int written = -1;
    for (;;) {
      std::fill(items.begin(), items.end(), 0.0);
      if (!rvmtGuard(RV_MT_SITE, [&] {
            written = firstLevel ? RV_ISO_2SD(table.data(), &per, &xAt, &yAt, &zAt, &level, &indexValue, faces.data(),
                                              derived.data(), &faceCount, items.data(), &itemCap)
                                 : RV_ISO_2SU(table.data(), &per, &xAt, &yAt, &zAt, &level, &indexValue, faces.data(),
                                              derived.data(), &faceCount, items.data(), &itemCap);
          }))
        return 0;
      if (written != kItemsShort || itemCap >= mostItems) break;
      itemCap = itemCap > mostItems / 2 ? mostItems : 2 * itemCap;
      items.assign(2 * size_t(itemCap), 0.0);
    }
    if (written < 0) return 0;
    written = std::min(written, itemCap);
    const double remainder = sixPlaces(std::fmod(sixPlaces(level), major));
    AcArray<void*>& target = (remainder == 0.0 || remainder == major) ? majorContours : minorContours;
    bool closed = false;
    int runLength = 0;
    for (int k = 0; written > 1 && k < written;) {
      const int code = static_cast<int>(items[2 * size_t(k)]);
      if (code == -999999 || code == -999999999) {
        ++k;
        continue;
      }
      if (code == -999998 || code == -999999998 || code == -999997 || code == -999999997) {
        closed = code == -999998 || code == -999999998;
        runLength = static_cast<int>(items[2 * size_t(k) + 1]);
        ++k;
        continue;
      }
      // The first point of the announced run; a point with no run announced, or a run longer than what
      // was written, is passed over.
      if (runLength <= 0 || k + runLength > written) {
        ++k;
        continue;
      }
      if ((closed && runLength >= 2) || (!closed && runLength >= 3)) {
        AcGePoint3dArray contour;
        for (int j = 0; j < runLength; ++j)
          contour.append(AcGePoint3d(items[2 * size_t(k + j)], items[2 * size_t(k + j) + 1], level));
        if (closed) contour.append(contour[0]);
        target.append(new AcGePolyline3d(contour));
      }
      k += runLength;
      runLength = 0;
    }
    firstLevel = false;
    // Where the step is below the resolution of the elevations, the next level would be this one again.
    const double next = sixPlaces(level + levelStep);
    if (!(next > level)) return 0;
    level = next;
  }
  return 1;
}
