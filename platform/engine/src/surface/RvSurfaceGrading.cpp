// Grading from a footprint: slope lines from every footprint vertex, outward, down or up at the
// vertex's fill or cut slope, to a target elevation or to the daylight line on a ground surface.

#include "RvEngineSurface.h"
#include "RvSurfaceGrid.h"
#include "RvSurfaceTables.h"

#include <algorithm>
#include <cmath>

using namespace rv::engine;

namespace {

// A footprint row: x, y, z, cut slope and fill slope (horizontal run per unit of rise), and the
// greatest horizontal distance of the slope line (0: none). A non-zero flag byte leaves the vertex
// ungraded.
struct Vertex {
  double x, y, z, cut, fill, reach;
  bool graded;
};

struct Grading {
  std::vector<Vertex> foot;
  bool closed = false;
  std::vector<double> nx, ny;  // outward unit direction per vertex
};

bool readFootprint(const double* table, int count, const char* flags, Grading& g) {
  for (int i = 0; i < count; ++i) {
    const double* r = table + 6 * i;
    for (int k = 0; k < 6; ++k)
      if (!std::isfinite(r[k])) return false;
    g.foot.push_back({r[0], r[1], r[2], std::max(r[3], 0.0), std::max(r[4], 0.0), r[5], flags[i] == 0});
  }
  if (g.foot.size() > 2 && g.foot.front().x == g.foot.back().x && g.foot.front().y == g.foot.back().y) {
    g.foot.pop_back();
    g.closed = true;
  }
  const size_t n = g.foot.size();
  if (n < 2) return false;
  // Outward: away from the inside of a closed footprint, to the right of an open one.
  double area = 0;
  for (size_t i = 0; i < n; ++i) area += g.foot[i].x * g.foot[(i + 1) % n].y - g.foot[(i + 1) % n].x * g.foot[i].y;
  const double side = (g.closed && area < 0) ? -1.0 : 1.0;
  // Per vertex the mitre direction: it moves the vertex so that both adjacent edges shift by one unit
  // (at sharp corners at most four units).
  g.nx.assign(n, 0.0);
  g.ny.assign(n, 0.0);
  auto normal = [&](size_t a, size_t b, double& ux, double& uy) {
    const double dx = g.foot[b].x - g.foot[a].x, dy = g.foot[b].y - g.foot[a].y, l = std::hypot(dx, dy);
    ux = l > 0 ? side * dy / l : 0.0;
    uy = l > 0 ? -side * dx / l : 0.0;
  };
  for (size_t i = 0; i < n; ++i) {
    double ax = 0, ay = 0, bx = 0, by = 0;
    const bool hasPrev = i > 0 || g.closed, hasNext = i + 1 < n || g.closed;
    if (hasPrev) normal((i + n - 1) % n, i, ax, ay);
    if (hasNext) normal(i, (i + 1) % n, bx, by);
    if (!hasPrev) ax = bx, ay = by;
    if (!hasNext) bx = ax, by = ay;
    const double denom = 1.0 + ax * bx + ay * by;
    double mx = ax + bx, my = ay + by;
    const double len = std::hypot(mx, my);
    if (len == 0.0) continue;
    const double scale = denom > 1.0 / 16.0 ? 1.0 / denom : 4.0 / len;
    g.nx[i] = mx * scale;
    g.ny[i] = my * scale;
  }
  return true;
}

struct Outputs {
  double* points;
  int *pointCount, pointCap;
  double* topoValues;
  int *topoIndexes, *topoCount;
  int *ranges1, *range1Count, range1Cap, *chain1, *chain1Count, chain1Cap;
  char* flags1;
  int *ranges2, *range2Count, range2Cap, *chain2, *chain2Count, chain2Cap;
  char* flags2;
};

constexpr char kFootprintPoint = 1;
constexpr char kDaylightPoint = 2;

// Writes the footprint points, the daylight points, the slope faces (first set) and the daylight
// line (second set).
int writeGrading(const Grading& g, const std::vector<Vertex>& daylight, const std::vector<double>& reach, Outputs& o) {
  const int n = static_cast<int>(g.foot.size());
  const int segments = g.closed ? n : n - 1;
  if (2 * n > o.pointCap || n > o.pointCap || segments > o.range1Cap || 5 * segments > o.chain1Cap || o.range2Cap < 1 ||
      n + 1 > o.chain2Cap)
    return kCapacity;
  for (int i = 0; i < n; ++i) {
    const Vertex& f = g.foot[i];
    const Vertex& d = daylight[i];
    o.points[3 * i] = f.x, o.points[3 * i + 1] = f.y, o.points[3 * i + 2] = f.z;
    o.points[3 * (n + i)] = d.x, o.points[3 * (n + i) + 1] = d.y, o.points[3 * (n + i) + 2] = d.z;
    o.topoIndexes[i] = i + 1;
    o.topoValues[i] = reach[i];
  }
  *o.pointCount = 2 * n;
  *o.topoCount = n;
  int c = 0;
  for (int s = 0; s < segments; ++s) {
    const int a = s + 1, b = (s + 1) % n + 1;
    const int quad[5] = {a, b, n + b, n + a, a};
    o.ranges1[2 * s] = c + 1;
    for (int q = 0; q < 5; ++q) {
      o.flags1[c] = quad[q] > n ? kDaylightPoint : kFootprintPoint;
      o.chain1[c++] = quad[q];
    }
    o.ranges1[2 * s + 1] = c;
  }
  *o.range1Count = segments;
  *o.chain1Count = c;
  c = 0;
  for (int i = 0; i < n; ++i) {
    o.flags2[c] = kDaylightPoint;
    o.chain2[c++] = n + i + 1;
  }
  if (g.closed) {
    o.flags2[c] = kDaylightPoint;
    o.chain2[c++] = n + 1;
  }
  o.ranges2[0] = 1;
  o.ranges2[1] = c;
  *o.range2Count = 1;
  *o.chain2Count = c;
  return kOk;
}

bool outputsValid(const Outputs& o) {
  return o.points && o.pointCount && o.topoValues && o.topoIndexes && o.topoCount && o.ranges1 && o.range1Count &&
         o.chain1 && o.chain1Count && o.flags1 && o.ranges2 && o.range2Count && o.chain2 && o.chain2Count && o.flags2;
}

}  // namespace

RV_ENGINE_API int RV_JS_D03W(double* points, int* pointCount, int* pointCap, double* footprint, int* footprintCount,
                             char* footprintFlags, double* topologyValues, int* topologyIndexes, int* topologyCount,
                             int* ranges1, int* range1Count, int* range1Cap, int* chain1, int* chain1Count,
                             int* chain1Cap, char* flags1, int* ranges2, int* range2Count, int* range2Cap, int* chain2,
                             int* chain2Count, int* chain2Cap, char* flags2, double* secondValue, double* firstValue) {
  return guarded([&] {
    if (!pointCap || !footprint || !footprintCount || !footprintFlags || !range1Cap || !chain1Cap || !range2Cap ||
        !chain2Cap || !secondValue || !firstValue || !std::isfinite(*firstValue))
      return int(kBadArgs);
    Outputs o{points,      pointCount, *pointCap, topologyValues, topologyIndexes, topologyCount, ranges1,
              range1Count, *range1Cap, chain1,    chain1Count,    *chain1Cap,      flags1,        ranges2,
              range2Count, *range2Cap, chain2,    chain2Count,    *chain2Cap,      flags2};
    Grading g;
    if (!outputsValid(o) || !readFootprint(footprint, *footprintCount, footprintFlags, g)) return int(kBadArgs);
    // The first value is the target elevation, the second an overall limit of the horizontal reach (0: none).
    const double target = *firstValue, limit = *secondValue;
    std::vector<Vertex> daylight = g.foot;
    std::vector<double> reach(g.foot.size(), 0.0);
    for (size_t i = 0; i < g.foot.size(); ++i) {
      const Vertex& f = g.foot[i];
      if (!f.graded) continue;
      const double rise = target - f.z;
      const double slope = rise > 0 ? f.cut : f.fill;
      double d = std::fabs(rise) * slope;
      if (f.reach > 0) d = std::min(d, f.reach);
      if (limit > 0) d = std::min(d, limit);
      const double dz = slope > 0 ? std::copysign(d / slope, rise) : rise;
      daylight[i] = {f.x + d * g.nx[i], f.y + d * g.ny[i], f.z + dz, f.cut, f.fill, f.reach, true};
      reach[i] = d;
    }
    return writeGrading(g, daylight, reach, o);
  });
}

RV_ENGINE_API int RV_JS_D02W(double* points, int* pointCount, int* pointCap, double* footprint, int* footprintCount,
                             char* footprintFlags, double* topologyValues, int* topologyIndexes, int* topologyCount,
                             int* ranges1, int* range1Count, int* range1Cap, int* chain1, int* chain1Count,
                             int* chain1Cap, char* flags1, int* list1, int* list1Count, int* list1Cap, int* ranges2,
                             int* range2Count, int* range2Cap, int* chain2, int* chain2Count, int* chain2Cap,
                             char* flags2, int* list2, int* list2Count, int* list2Cap, double* surfacePoints,
                             int* perPoint, int* xAt, int* yAt, int* zAt, int* surfacePointCount, int* faces, int*,
                             int* faceCount) {
  return guarded([&] {
    Layout layout;
    if (!pointCap || !footprint || !footprintCount || !footprintFlags || !range1Cap || !chain1Cap || !range2Cap ||
        !chain2Cap || !list1 || !list1Count || !list1Cap || !list2 || !list2Count || !list2Cap || !surfacePoints ||
        !surfacePointCount || !faces || !faceCount || !readLayout(perPoint, xAt, yAt, zAt, layout) || layout.z < 0)
      return int(kBadArgs);
    Outputs o{points,      pointCount, *pointCap, topologyValues, topologyIndexes, topologyCount, ranges1,
              range1Count, *range1Cap, chain1,    chain1Count,    *chain1Cap,      flags1,        ranges2,
              range2Count, *range2Cap, chain2,    chain2Count,    *chain2Cap,      flags2};
    Grading g;
    std::vector<Tri3> tris;
    if (!outputsValid(o) || !readFootprint(footprint, *footprintCount, footprintFlags, g) || *faceCount < 1 ||
        !readFaces(surfacePoints, layout, *surfacePointCount, faces, *faceCount, tris))
      return int(kBadArgs);
    const int n = static_cast<int>(g.foot.size());
    if (n > *list1Cap || n > *list2Cap) return int(kCapacity);
    double x0 = tris[0].x0, x1 = tris[0].x1, y0 = tris[0].y0, y1 = tris[0].y1;
    for (const Tri3& t : tris) {
      x0 = std::min(x0, t.x0), x1 = std::max(x1, t.x1), y0 = std::min(y0, t.y0), y1 = std::max(y1, t.y1);
    }
    const double extent = std::hypot(x1 - x0, y1 - y0);
    const FaceGrid ground(std::move(tris));
    std::vector<Vertex> daylight = g.foot;
    std::vector<double> reach(n, -1.0);
    // List 1: 1 where the slope cuts (ground above the footprint), 2 where it fills, 0 ungraded or
    // without daylight. List 2: the ground face (from 1) that holds the daylight point, 0 for none.
    for (int i = 0; i < n; ++i) {
      list1[i] = 0;
      list2[i] = 0;
      const Vertex& f = g.foot[i];
      double z0;
      if (!f.graded || !ground.height(f.x, f.y, z0)) continue;
      const bool cut = z0 > f.z;
      const double slope = cut ? f.cut : f.fill;
      if (slope <= 0.0 || z0 == f.z) {
        reach[i] = 0.0;
        list1[i] = cut ? 1 : 2;
        continue;
      }
      const double far = f.reach > 0 ? f.reach : 2.0 * extent;
      // Where the ground has no face (outside it, or in a hole) the slope line has not met it.
      auto gap = [&](double d, bool& inside) {
        double zg = 0.0;
        inside = ground.height(f.x + d * g.nx[i], f.y + d * g.ny[i], zg);
        if (!inside) return 1.0;
        const double zs = f.z + (cut ? d : -d) / slope;
        return cut ? zg - zs : zs - zg;  // positive while the slope line has not met the ground
      };
      const int steps = 400;
      double lo = 0.0, hi = -1.0;
      for (int k = 1; k <= steps; ++k) {
        const double d = far * k / steps;
        bool inside;
        const double v = gap(d, inside);
        if (!inside) break;
        if (v <= 0.0) {
          hi = d;
          break;
        }
        lo = d;
      }
      if (hi < 0.0) continue;  // no daylight within reach on the ground
      for (int it = 0; it < 60; ++it) {
        const double mid = 0.5 * (lo + hi);
        bool inside;
        (gap(mid, inside) > 0.0 ? lo : hi) = mid;
      }
      const double d = hi;
      int face = -1;
      double zg = f.z;
      ground.height(f.x + d * g.nx[i], f.y + d * g.ny[i], zg, &face);
      daylight[i] = {f.x + d * g.nx[i], f.y + d * g.ny[i], zg, f.cut, f.fill, f.reach, true};
      reach[i] = d;
      list1[i] = cut ? 1 : 2;
      list2[i] = face + 1;
    }
    *list1Count = n;
    *list2Count = n;
    return writeGrading(g, daylight, reach, o);
  });
}
