// RvMt3dGrade: intersections of surfaces with surfaces and polylines, loop removal, surface boundaries and
// elevation range.
#include <algorithm>
#include <memory>
#include <vector>

#include "RvGeSurface.h"
#include "RvGeSurfaceDrapeIndex.h"
#include "RvMt3dGrade.h"
#include "RvMtGuard.h"
#include "RvMtZeroTable.h"
#include "RvNumericsEngine.h"

namespace {

constexpr double kTolerance = 0.00001;
constexpr double kClosedMarker = -999998.0;
constexpr double kOpenMarker = -999999.0;
constexpr int kDrapeShortOfRoom = -2;  // the draping routine's answer for an output table too small

bool usable(const RvGeSurface& s) {
  return s.GetSurfacePoints().GetCount() >= 3 && s.GetSurfaceFaces().GetCount() >= 1;
}

// The surface's points as x, y, z rows from the start of the table.
void writePoints(const RvGeSurface& s, double* table) {
  const RvGeSurfacePoints& pts = s.GetSurfacePoints();
  for (int i = 0; i < pts.GetCount(); ++i) {
    table[3 * size_t(i)] = pts[i].x;
    table[3 * size_t(i) + 1] = pts[i].y;
    table[3 * size_t(i) + 2] = pts[i].z;
  }
}

// Face point indexes and links, numbered from 1 (a missing neighbour -1 becomes 0).
void writeFaces(const RvGeSurface& s, std::vector<int>& faces, std::vector<int>* links) {
  const RvGeSurfaceFaces& f = s.GetSurfaceFaces();
  for (int j = 0; j < f.GetCount(); ++j)
    for (int k = 0; k < 3; ++k) {
      faces[3 * size_t(j) + k] = f.GetAt(j).GetIndex(k) + 1;
      if (links) (*links)[3 * size_t(j) + k] = f.GetAt(j).GetLink(k) + 1;
    }
}

AcGePoint3d rowAt(const std::vector<double>& table, int i) {
  return AcGePoint3d(table[3 * size_t(i)], table[3 * size_t(i) + 1], table[3 * size_t(i) + 2]);
}

// Boundary chain of a surface's faces; false when the routine failed.
bool boundaryChain(std::vector<int>& faces, std::vector<int>& links, int faceCount, std::vector<int>& chain,
                   int& chainCount, int capacity) {
  std::vector<int> pairs(2 * size_t(capacity), 0);
  int cap = capacity;
  chainCount = 0;
  return rvmtGuardFlag(RV_MT_SITE, nullptr, [&] {
    return RV_J_LIMMI(faces.data(), links.data(), &faceCount, chain.data(), &chainCount, &cap, pairs.data());
  });
}

}  // namespace

int RvMt3dGrade::rvutSurfaceIntersectWithSurface(const RvGeSurface& firstSurface, const RvGeSurface& secondSurface,
                                                 AcArray<void*>& lines) {
  lines.setLogicalLength(0);
  if (!usable(firstSurface) || !usable(secondSurface)) return 0;
  int n1 = firstSurface.GetSurfacePoints().GetCount(), n2 = secondSurface.GetSurfacePoints().GetCount();
  int f1 = firstSurface.GetSurfaceFaces().GetCount(), f2 = secondSurface.GetSurfaceFaces().GetCount();
  const int P = 3 * (n1 + n2 + 2000), F = 3 * (f1 + f2 + 2000);
  // The routine reads the faces given and the points they name, and writes the new points after the
  // first surface's own ones and the chain: the room for what it writes takes pages only where written,
  // so that a large surface costs its points and faces once, not several times its size.
  RvMtZeroTable<double> points1{3 * size_t(P)};
  RvMtZeroTable<int> chain{size_t(P)}, pairs{2 * size_t(F)};
  std::vector<int> faces1(3 * size_t(f1)), faces2(3 * size_t(f2));
  writePoints(firstSurface, points1.data());
  writeFaces(firstSurface, faces1, nullptr);
  writeFaces(secondSurface, faces2, nullptr);
  // The second surface's faces may name any point below the capacity; those past its own points read 0.
  const int named = std::clamp(*std::max_element(faces2.begin(), faces2.end()), n2, P);
  std::vector<double> points2(3 * size_t(named), 0.0);
  writePoints(secondSurface, points2.data());
  int per = 3, xAt = 1, yAt = 2, zAt = 3, chainCount = 0, cap = P;
  double tolerance = kTolerance;
  if (!rvmtGuardFlag(RV_MT_SITE, nullptr, [&] {
        return RV_J_CRTR4(points1.data(), &per, &xAt, &yAt, &zAt, &n1, &cap, faces1.data(), &f1, points2.data(), &per,
                          &xAt, &yAt, &zAt, faces2.data(), &f2, chain.data(), &chainCount, &cap, pairs.data(),
                          &tolerance);
      }))
    return 0;
  // Index chain into the first point table (which the routine may have extended, up to P points).
  AcGePoint3dArray current;
  auto end = [&] {
    if (current.length() >= 2) lines.append(new AcGePolyline3d(current));
    current.setLogicalLength(0);
  };
  for (int i = 0; i < std::min(chainCount, P); ++i) {
    const int k = chain[i];
    if (k > 0 && k <= P)
      current.append(
          AcGePoint3d(points1[3 * size_t(k - 1)], points1[3 * size_t(k - 1) + 1], points1[3 * size_t(k - 1) + 2]));
    else if (k <= 0) end();
  }
  end();
  return 1;
}

int RvMt3dGrade::rvutSurfaceIntersectWithPolyline(const RvGeSurface& surface, const AcGePolyline3d& polyline, int mode,
                                                  AcArray<void*>& lines) {
  lines.setLogicalLength(0);
  if (!usable(surface)) return 0;
  const int p = polyline.numFitPoints();
  if (p < 1) return 0;  // nothing to lay on the surface
  int n = surface.GetSurfacePoints().GetCount(), f = surface.GetSurfaceFaces().GetCount();
  // The capacity the routines are told: every surface point as well as the usual room. The surface's
  // tables, boundary chain, point index and faces in plan are kept with it and built once.
  int c = std::max(3 * (f + p + 2000), n + 2000);
  RvGeSurfaceDrapeIndex& kept = surface.GetDrapeIndex();
  if (!kept.BoundaryFits(c)) return 0;

  std::vector<double> line(3 * (size_t(p) + 1), 0.0);
  for (int i = 0; i < p; ++i) {
    const AcGePoint3d q = polyline.fitPointAt(i);
    line[3 * size_t(i)] = q.x;
    line[3 * size_t(i) + 1] = q.y;
    line[3 * size_t(i) + 2] = q.z;
  }
  int lineCount = p;
  const AcGePoint3d head = polyline.fitPointAt(0), tail = polyline.fitPointAt(p - 1);
  if (p > 1 && head.x == tail.x && head.y == tail.y) {
    std::fill(line.begin() + 3 * (p - 1), line.begin() + 3 * p, kClosedMarker);
  } else {
    const double marker = polyline.isClosed() ? kClosedMarker : kOpenMarker;
    std::fill(line.begin() + 3 * p, line.begin() + 3 * (p + 1), marker);
    ++lineCount;
  }
  if (!kept.PointIndexed()) return 0;

  // The output tables hold what the faces met by the line's boxes can give; should the routine still
  // find them short, the call is made again with tables of the full capacity. Only the rows the routine
  // writes are read, so the tables are not cleared first (the bound is far above what a line takes).
  const rv::engine::DrapeIndex::Scope planned(kept.Plan());
  const int64_t bound = kept.Plan().outputRows(line.data(), lineCount);
  int rows = bound > 0 && bound < c ? int(bound) : c;
  std::unique_ptr<double[]> out1, out2, out3;
  int count1 = 0, count2 = 0, count3 = 0;
  int per = 3, xAt = 1, yAt = 2, zAt = 3, cap = c, borderCount = kept.BorderCount();
  for (;;) {
    count1 = count2 = count3 = 0;
    out1 = std::make_unique_for_overwrite<double[]>(3 * size_t(rows));
    out2 = std::make_unique_for_overwrite<double[]>(3 * size_t(rows));
    out3 = std::make_unique_for_overwrite<double[]>(3 * size_t(rows));
    int cap1 = rows, cap2 = rows, cap3 = rows, code = 0;
    if (rvmtGuardFlag(RV_MT_SITE, &code, [&] {
          return RV_JV_PRZZ(kept.Faces(), kept.Links(), &f, kept.Points(), &per, &xAt, &yAt, &zAt, &n, &cap,
                            kept.Border(), &borderCount, line.data(), &lineCount, kept.Order(), kept.Rank(),
                            kept.Values(), out1.get(), &count1, &cap1, out2.get(), &count2, &cap2, out3.get(), &count3,
                            &cap3);
        }))
      break;
    if (code != kDrapeShortOfRoom || rows >= c) return 0;
    rows = c;
  }
  const double* out = mode != 0 ? out2.get() : out1.get();
  const int count = std::clamp(mode != 0 ? count2 : count1, 0, rows);
  AcGePoint3dArray current;
  auto end = [&] {
    if (current.length() >= 2) lines.append(new AcGePolyline3d(current));
    current.setLogicalLength(0);
  };
  for (int i = 0; i < count; ++i) {
    const AcGePoint3d q(out[3 * size_t(i)], out[3 * size_t(i) + 1], out[3 * size_t(i) + 2]);
    if (q.x == kOpenMarker && q.y == kOpenMarker && q.z == kOpenMarker) end();
    else current.append(q);
  }
  end();
  return 1;
}

int RvMt3dGrade::rvutRemoveLoops(AcGePolyline3d& polyline, int clockWise) {
  const int n = polyline.numFitPoints();
  if (n < 2) return 0;
  int c = 20 * (n + 100);
  std::vector<double> table(3 * size_t(c), 0.0);
  std::vector<int> chain(size_t(c), 0);
  for (int i = 0; i < n; ++i) {
    const AcGePoint3d p = polyline.fitPointAt(i);
    table[3 * size_t(i)] = p.x;
    table[3 * size_t(i) + 1] = p.y;
    table[3 * size_t(i) + 2] = p.z;
    chain[i] = i + 1;
  }
  int pointCount = n, chainCount = n;
  if (polyline.isClosed()) {
    if (polyline.fitPointAt(0).isEqualTo(polyline.fitPointAt(n - 1))) {
      chain[n - 1] = 1;
      pointCount = n - 1;
    } else {
      chain[chainCount++] = 1;
    }
  }
  int per = 3, xAt = 1, yAt = 2, zAt = 3, cap = c;
  double tolerance = kTolerance;
  if (!rvmtGuardFlag(RV_MT_SITE, nullptr, [&] {
        return RV_JJ_CRLI(table.data(), &per, &xAt, &yAt, &zAt, &pointCount, &cap, chain.data(), &chainCount, &cap,
                          &tolerance);
      }))
    return 0;
  if (!rvmtGuard(RV_MT_SITE, [&] {
        RV_J_DLOO6(table.data(), &per, &xAt, &yAt, &zAt, &pointCount, &cap, chain.data(), &chainCount, &cap,
                   &clockWise);
      }))
    return 0;
  // The loop-free chain; a chain naming no point of the table is not taken.
  AcGePoint3dArray kept;
  for (int i = 0; i < std::min(chainCount, c); ++i) {
    const int k = chain[i];
    if (k < 1 || k > std::min(pointCount, c)) return 0;
    kept.append(rowAt(table, k - 1));
  }
  if (kept.length() < 2) return 0;  // the caller's polyline stays as it was
  polyline = AcGePolyline3d(kept);
  return 1;
}

int RvMt3dGrade::rvutGetSurfaceBoundaries(const RvGeSurface& surface, AcArray<void*>& boundaries) {
  if (!usable(surface)) return 0;
  const int n = surface.GetSurfacePoints().GetCount();
  int f = surface.GetSurfaceFaces().GetCount();
  const int c = std::max(10 * (n + 200), f + 200);
  std::vector<int> faces(3 * size_t(std::max(c, f)), 0), links(3 * size_t(std::max(c, f)), 0), chain(size_t(c), 0);
  writeFaces(surface, faces, &links);
  int count = 0;
  if (!boundaryChain(faces, links, f, chain, count, c)) return 0;
  if (count <= 2) return 0;
  const RvGeSurfacePoints& pts = surface.GetSurfacePoints();
  AcGePoint3dArray run;
  auto end = [&] {
    if (run.length() >= 3) boundaries.append(new AcGePolyline3d(run));
    run.setLogicalLength(0);
  };
  for (int i = 0; i < std::min(count, c); ++i) {
    const int e = chain[i];
    if (e == 0) {
      end();
    } else if (e >= 1 && e <= n) {
      run.append(AcGePoint3d(pts[e - 1].x, pts[e - 1].y, pts[e - 1].z));
    }
  }
  end();
  return 1;
}

double RvMt3dGrade::GetMaxElevation(const RvGeSurface& surface) {
  const RvGeSurfacePoints& pts = surface.GetSurfacePoints();
  if (pts.GetCount() == 0) return 0.0;
  double z = pts[0].z;
  for (int i = 1; i < pts.GetCount(); ++i)
    if (pts[i].z > z) z = pts[i].z;
  return z;
}

double RvMt3dGrade::GetMinElevation(const RvGeSurface& surface) {
  const RvGeSurfacePoints& pts = surface.GetSurfacePoints();
  if (pts.GetCount() == 0) return 0.0;
  double z = pts[0].z;
  for (int i = 1; i < pts.GetCount(); ++i)
    if (pts[i].z < z) z = pts[i].z;
  return z;
}
