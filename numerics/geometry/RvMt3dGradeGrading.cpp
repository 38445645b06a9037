// RvMt3dGrade: grading surfaces from a footprint, against a surface or to an elevation.
#include <algorithm>
#include <vector>

#include "RvGeSurface.h"
#include "RvMt3dGrade.h"
#include "RvMtGuard.h"
#include "RvNumericsEngine.h"

namespace {

// One polygon set of the answer: ranges (start, end, 1-based chain positions), chain and flag bytes.
struct PolygonSet {
  // Capacities count ranges and chain entries, not ints: a range takes two ints, hence the double
  // size of ranges.
  std::vector<int> ranges, chain;
  std::vector<char> flags;
  int rangeCount = 0, chainCount = 0, rangeCap, chainCap;
  explicit PolygonSet(int t)
      : ranges(2 * size_t(t), 0), chain(size_t(t), 0), flags(size_t(t), 0), rangeCap(t), chainCap(t) {}
};

// Tables shared by both gradings.
struct GradeTables {
  // Declared ahead of the vectors because members are initialised in declaration order and their
  // sizes are computed from t.
  int t;
  std::vector<double> footprint, points, topologyValues;
  std::vector<int> topologyIndexes, list1, list2;
  std::vector<char> footprintFlags;
  PolygonSet first, second;
  int footprintCount = 0, pointCount = 0, topologyCount = 0, list1Count = 0, list2Count = 0, pointCap, list1Cap,
      list2Cap;
  GradeTables(int capacity, const AcArray<FootprintData>& footprints)
      : t(capacity),
        footprint(6 * size_t(t), 0.0),
        points(3 * size_t(t), 0.0),
        topologyValues(size_t(t), 0.0),
        topologyIndexes(size_t(t), 0),
        list1(size_t(t), 0),
        list2(size_t(t), 0),
        footprintFlags(size_t(t), 0),
        first(t),
        second(t),
        pointCap(t),
        list1Cap(t),
        list2Cap(t) {
    // The copy below has no bound of its own, so the capacity must be at least the number of
    // footprints; both callers pass ten times that number and more.
    footprintCount = footprints.length();
    for (int i = 0; i < footprintCount; ++i) {
      std::copy(footprints[i].values, footprints[i].values + 6, footprint.begin() + 6 * i);
      footprintFlags[i] = footprints[i].flag;
    }
  }
};

// Keeps a count the routine wrote within the table it was given, so that a negative or oversized
// count cannot lead the reading loops outside it.
int bounded(int count, int cap) { return std::clamp(count, 0, cap); }

void readPolygons(const PolygonSet& set, int pointCount, int t, AcArray<GradePolygonData>& out) {
  out.setLogicalLength(0);
  for (int i = 0; i < bounded(set.rangeCount, t); ++i) {
    GradePolygonData record;
    record.number = i + 1;
    // Chain positions change from 1-based to 0-based: a stored pair 1, 4 becomes first 0 and last
    // 3, which is four chain entries.
    record.first = set.ranges[2 * size_t(i)] - 1;
    record.last = set.ranges[2 * size_t(i) + 1] - 1;
    // A range that is reversed, has a single entry or starts below 0 is not followed, but its
    // record is still appended, so record i always belongs to range i and its number is i + 1.
    if (0 <= record.first && record.first < record.last) {
      AcArray<int> indexes, flags;
      // last comes from the routine and is not bounded above, so q is also held below the table
      // size.
      for (int q = record.first; q <= record.last && q < t; ++q) {
        const int k = set.chain[q] - 1;
        // An entry that names no returned point is skipped together with its flag, which keeps the
        // two arrays parallel.
        if (k < 0 || k >= pointCount) continue;
        indexes.append(k);
        // The signedness of plain char depends on the compiler; the cast fixes it, so a byte of
        // 0xFF gives -1 everywhere.
        flags.append(static_cast<int>(static_cast<signed char>(set.flags[q])));
      }
      if (indexes.length() >= 2) {
        record.pointIndexes = indexes;
        record.vertexFlags = flags;
      }
    }
    out.append(record);
  }
}

void readAnswer(const GradeTables& g, AcArray<AcGePoint3d>& points, AcArray<FootprintTopology>& topology,
                AcArray<GradePolygonData>& firstPolygons, AcArray<GradePolygonData>& secondPolygons,
                AcArray<int>* firstList, AcArray<int>* secondList) {
  // The same bounded count fills the point array and checks the polygons' indexes, so every index
  // handed out names a point in that array.
  const int pointCount = bounded(g.pointCount, g.t);
  points.setLogicalLength(0);
  for (int i = 0; i < pointCount; ++i)
    points.append(AcGePoint3d(g.points[3 * size_t(i)], g.points[3 * size_t(i) + 1], g.points[3 * size_t(i) + 2]));
  topology.setLogicalLength(0);
  for (int i = 0; i < bounded(g.topologyCount, g.t); ++i) {
    FootprintTopology entry;
    entry.index = g.topologyIndexes[i];
    entry.value = g.topologyValues[i];
    topology.append(entry);
  }
  readPolygons(g.first, pointCount, g.t, firstPolygons);
  if (firstList) {
    firstList->setLogicalLength(0);
    // List entries are passed on as the routine wrote them, without the shift by one that the
    // chain entries get.
    for (int i = 0; i < bounded(g.list1Count, g.t); ++i) firstList->append(g.list1[i]);
  }
  readPolygons(g.second, pointCount, g.t, secondPolygons);
  if (secondList) {
    secondList->setLogicalLength(0);
    for (int i = 0; i < bounded(g.list2Count, g.t); ++i) secondList->append(g.list2[i]);
  }
}

}  // namespace

int RvMt3dGrade::math_CreateGradeSurface(const RvGeSurface& surface, const AcArray<FootprintData>& footprints,
                                         AcArray<AcGePoint3d>& points, AcArray<FootprintTopology>& topology,
                                         AcArray<GradePolygonData>& firstPolygons, AcArray<int>& firstList,
                                         AcArray<GradePolygonData>& secondPolygons, AcArray<int>& secondList) {
  const RvGeSurfacePoints& sp = surface.GetSurfacePoints();
  const RvGeSurfaceFaces& sf = surface.GetSurfaceFaces();
  int faceCount = sf.GetCount(), surfacePointCount = sp.GetCount();
  // This return and the others before readAnswer leave the caller's output arrays untouched.
  if (faceCount < 1) return 0;
  // One capacity serves the surface copies and all answer tables. 100 faces, 60 points and 4
  // footprints give 10 * 364 = 3640 rows, so the input always fits with room to spare.
  const int t = 10 * (faceCount + surfacePointCount + footprints.length() + 200);
  std::vector<double> surfacePoints(3 * size_t(t), 0.0);
  std::vector<int> faces(3 * size_t(t), 0), links(3 * size_t(t), 0);
  for (int i = 0; i < surfacePointCount; ++i) {
    surfacePoints[3 * size_t(i)] = sp[i].x;
    surfacePoints[3 * size_t(i) + 1] = sp[i].y;
    surfacePoints[3 * size_t(i) + 2] = sp[i].z;
  }
  for (int j = 0; j < faceCount; ++j)
    for (int k = 0; k < 3; ++k) {
      // The routines number points and faces from 1, so a link of -1 for no neighbour becomes 0.
      faces[3 * size_t(j) + k] = sf.GetAt(j).GetIndex(k) + 1;
      links[3 * size_t(j) + k] = sf.GetAt(j).GetLink(k) + 1;
    }
  {
    // Only the length of the boundary chain matters here: a surface that yields fewer than 2
    // entries is turned down before the grading starts. The block frees these tables before the
    // larger ones are made.
    std::vector<int> chain(size_t(t), 0), pairs(2 * size_t(t), 0);
    int chainCount = 0, cap = t;
    if (!rvmtGuardFlag(RV_MT_SITE, nullptr, [&] {
          return RV_J_LIMMI(faces.data(), links.data(), &faceCount, chain.data(), &chainCount, &cap, pairs.data());
        }))
      return 0;
    if (chainCount < 2) return 0;
  }
  GradeTables g(t, footprints);
  // Describes the layout of surfacePoints: 3 doubles a row, with x, y and z in columns 1, 2 and 3.
  // They are variables because the routine takes addresses.
  int per = 3, xAt = 1, yAt = 2, zAt = 3;
  if (!rvmtGuardFlag(RV_MT_SITE, nullptr, [&] {
        // The counts inside g are passed by address and filled in by the call, and readAnswer
        // relies on them afterwards.
        return RV_JS_D02W(g.points.data(), &g.pointCount, &g.pointCap, g.footprint.data(), &g.footprintCount,
                          g.footprintFlags.data(), g.topologyValues.data(), g.topologyIndexes.data(), &g.topologyCount,
                          g.first.ranges.data(), &g.first.rangeCount, &g.first.rangeCap, g.first.chain.data(),
                          &g.first.chainCount, &g.first.chainCap, g.first.flags.data(), g.list1.data(), &g.list1Count,
                          &g.list1Cap, g.second.ranges.data(), &g.second.rangeCount, &g.second.rangeCap,
                          g.second.chain.data(), &g.second.chainCount, &g.second.chainCap, g.second.flags.data(),
                          g.list2.data(), &g.list2Count, &g.list2Cap, surfacePoints.data(), &per, &xAt, &yAt, &zAt,
                          &surfacePointCount, faces.data(), links.data(), &faceCount);
      }))
    return 0;
  readAnswer(g, points, topology, firstPolygons, secondPolygons, &firstList, &secondList);
  return 1;
}

int RvMt3dGrade::math_CreateGradeElevation(const AcArray<FootprintData>& footprints, double firstValue,
                                           double secondValue, AcArray<AcGePoint3d>& points,
                                           AcArray<FootprintTopology>& topology,
                                           AcArray<GradePolygonData>& firstPolygons,
                                           AcArray<GradePolygonData>& secondPolygons) {
  // A footprint of fewer than two entries is refused before any table is made.
  if (footprints.length() < 2) return 0;
  // The same rule without a surface: 2 footprints give 10 * 202 = 2020 rows.
  GradeTables g(10 * (footprints.length() + 200), footprints);
  if (!rvmtGuardFlag(RV_MT_SITE, nullptr, [&] {
        return RV_JS_D03W(g.points.data(), &g.pointCount, &g.pointCap, g.footprint.data(), &g.footprintCount,
                          g.footprintFlags.data(), g.topologyValues.data(), g.topologyIndexes.data(), &g.topologyCount,
                          g.first.ranges.data(), &g.first.rangeCount, &g.first.rangeCap, g.first.chain.data(),
                          &g.first.chainCount, &g.first.chainCap, g.first.flags.data(), g.second.ranges.data(),
                          &g.second.rangeCount, &g.second.rangeCap, g.second.chain.data(), &g.second.chainCount,
                          &g.second.chainCap, g.second.flags.data(), &secondValue, &firstValue);
      }))
    return 0;
  // This routine is given no list tables, so null tells readAnswer to leave the lists out.
  readAnswer(g, points, topology, firstPolygons, secondPolygons, nullptr, nullptr);
  return 1;
}
