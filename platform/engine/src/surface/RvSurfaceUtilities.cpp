// Point-set utilities: duplicate points, compaction, point search, centre of mass, the aperture box,
// the three-point affine map and the split of a decimal angle; and the routines of these families that
// have no meaning in this system.

#include "RvEngineSurface.h"
#include "RvSurfaceTables.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <unordered_map>

using namespace rv::engine;

namespace {

constexpr signed char kDuplicateMark = -9;

}  // namespace

RV_ENGINE_API int RV_II_DENT(double* points, int* perPoint, int* xAt, int* yAt, int* pointCount, double* tolerance,
                             char* marks, int* work) {
  return guarded([&] {
    int zAt = 0;
    Layout layout;
    if (!points || !pointCount || !tolerance || !marks || !work || !readLayout(perPoint, xAt, yAt, &zAt, layout) ||
        *pointCount < 0 || !(*tolerance >= 0.0))
      return int(kBadArgs);
    const int n = *pointCount, per = layout.per;
    const double tol = *tolerance;
    // Points are duplicates when every value of the point agrees within the tolerance; the first of
    // each group stays, the later ones get the mark -9 and, in the work array, the number of the
    // point they repeat. Sorted by x, each point needs comparing only with its x-neighbours.
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return layout.X(points, a) < layout.X(points, b); });
    std::vector<int> rank(n);
    for (int i = 0; i < n; ++i) rank[order[i]] = i;
    for (int i = 0; i < n; ++i) {
      marks[i] = 0;
      work[i] = 0;
    }
    int found = 0;
    for (int i = 0; i < n; ++i) {
      const double xi = layout.X(points, i);
      int match = -1;
      for (int dir : {-1, 1})
        for (int r = rank[i] + dir; r >= 0 && r < n; r += dir) {
          const int j = order[r];
          if (std::fabs(layout.X(points, j) - xi) > tol) break;
          if (j >= i || marks[j] == kDuplicateMark || (match >= 0 && j > match)) continue;
          bool same = true;
          for (int v = 0; v < per && same; ++v)
            same = std::fabs(points[static_cast<long long>(j) * per + v] -
                             points[static_cast<long long>(i) * per + v]) <= tol;
          if (same) match = j;
        }
      if (match >= 0) {
        marks[i] = static_cast<char>(kDuplicateMark);
        work[i] = match + 1;
        ++found;
      }
    }
    return found;
  });
}

RV_ENGINE_API int RV_J_CLNT(double* points, int* perPoint, int* pointCount, int* code, char* marks) {
  return guarded([&] {
    if (!points || !perPoint || !pointCount || !code || !marks || *perPoint < 1 || *pointCount < 0)
      return int(kBadArgs);
    const int per = *perPoint;
    const char drop = static_cast<char>(*code);
    int kept = 0;
    for (int i = 0; i < *pointCount; ++i) {
      if (marks[i] == drop) continue;
      if (kept != i) {
        std::memmove(points + static_cast<long long>(kept) * per, points + static_cast<long long>(i) * per,
                     sizeof(double) * per);
        marks[kept] = marks[i];
      }
      ++kept;
    }
    *pointCount = kept;
    return int(kOk);
  });
}

RV_ENGINE_API int RV_MM_XSHT(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount,
                             double* tolerance, int* order) {
  return guarded([&] {
    Layout layout;
    if (!points || !pointCount || !order || !readLayout(perPoint, xAt, yAt, zAt, layout) || *pointCount < 0)
      return int(kBadArgs);
    const int n = *pointCount;
    std::vector<int> idx(n);
    std::iota(idx.begin(), idx.end(), 0);
    std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) {
      const double ax = layout.X(points, a), bx = layout.X(points, b);
      return ax != bx ? ax < bx : layout.Y(points, a) < layout.Y(points, b);
    });
    for (int i = 0; i < n; ++i) order[i] = idx[i] + 1;
    return int(kOk);
  });
}

RV_ENGINE_API int RV_JJ_XSHT(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount,
                             double* tolerance, double* zTolerance, int*, double* x, double* y, double* z) {
  return guarded([&] {
    Layout layout;
    if (!points || !pointCount || !tolerance || !zTolerance || !x || !y || !z ||
        !readLayout(perPoint, xAt, yAt, zAt, layout))
      return int(kBadArgs);
    // The nearest point in plan within the tolerance (and within the z tolerance when that is
    // positive and the table holds z): its 0-based index, or -1 when there is none.
    int best = -1;
    double bestDistance = 0.0;
    const bool checkZ = *zTolerance > 0.0 && layout.z >= 0;
    for (int i = 0; i < *pointCount; ++i) {
      const double d = std::hypot(layout.X(points, i) - *x, layout.Y(points, i) - *y);
      if (!(d <= *tolerance) || (checkZ && !(std::fabs(layout.Z(points, i) - *z) <= *zTolerance))) continue;
      if (best < 0 || d < bestDistance) {
        best = i;
        bestDistance = d;
      }
    }
    return best;
  });
}

RV_ENGINE_API int RV_MM_CMS(double* points, int* pointCount, double* x, double* y) {
  return guarded([&] {
    if (!points || !pointCount || !x || !y || *pointCount < 1) return int(kBadArgs);
    const int n = *pointCount;
    // Area centroid of the polygon (shoelace); a polygon without area gives the mean of its vertices.
    // Coordinates are taken relative to the first vertex to keep the products small.
    const double ox = points[0], oy = points[1];
    double a = 0.0, cx = 0.0, cy = 0.0, mx = 0.0, my = 0.0;
    for (int i = 0; i < n; ++i) {
      const double px = points[2 * i] - ox, py = points[2 * i + 1] - oy;
      const int j = (i + 1) % n;
      const double qx = points[2 * j] - ox, qy = points[2 * j + 1] - oy;
      const double c = px * qy - qx * py;
      a += c;
      cx += (px + qx) * c;
      cy += (py + qy) * c;
      mx += px;
      my += py;
    }
    if (!std::isfinite(a)) return int(kBadArgs);
    if (a == 0.0) {
      *x = ox + mx / n;
      *y = oy + my / n;
      return int(kDegenerate);
    }
    *x = ox + cx / (3.0 * a);
    *y = oy + cy / (3.0 * a);
    return int(kOk);
  });
}

RV_ENGINE_API int RV_MM_KA4(double* px, double* py, double* qx, double* qy, double* rx, double* ry) {
  // 1 when p lies in the axis-parallel box spanned by q and r (its border included), else 0.
  if (!px || !py || !qx || !qy || !rx || !ry) return 0;
  const bool inX = *px >= std::min(*qx, *rx) && *px <= std::max(*qx, *rx);
  const bool inY = *py >= std::min(*qy, *ry) && *py <= std::max(*qy, *ry);
  return inX && inY ? 1 : 0;
}

RV_ENGINE_API int RV_J_AFFTR(double* q1x, double* q1y, double* q2x, double* q2y, double* q3x, double* q3y, double* dx,
                             double* dy, double* p1x, double* p1y, double* p2x, double* p2y, double* p3x, double* p3y,
                             double* outX, double* outY) {
  // 1 with the image of d under the affine map carrying q1, q2, q3 onto p1, p2, p3; 0 (outputs untouched)
  // when the source points are collinear.
  if (!q1x || !q1y || !q2x || !q2y || !q3x || !q3y || !dx || !dy || !p1x || !p1y || !p2x || !p2y || !p3x || !p3y ||
      !outX || !outY)
    return 0;
  const double ux = *q2x - *q1x, uy = *q2y - *q1y, vx = *q3x - *q1x, vy = *q3y - *q1y;
  const double det = ux * vy - uy * vx;
  if (det == 0.0 || !std::isfinite(det)) return 0;
  // d = q1 + s u + t v; the image is p1 + s (p2 - p1) + t (p3 - p1).
  const double wx = *dx - *q1x, wy = *dy - *q1y;
  const double s = (wx * vy - wy * vx) / det;
  const double t = (ux * wy - uy * wx) / det;
  *outX = *p1x + s * (*p2x - *p1x) + t * (*p3x - *p1x);
  *outY = *p1y + s * (*p2y - *p1y) + t * (*p3y - *p1y);
  return 1;
}

RV_ENGINE_API int RV_JM_GRMS(double* decimal, int* degrees, int* minutes, double* seconds) {
  // Whole degrees carry the sign; minutes and seconds are the magnitude's. Seconds may round to 60,
  // which the caller carries.
  if (!decimal || !degrees || !minutes || !seconds || !std::isfinite(*decimal) || std::fabs(*decimal) > 2.0e9)
    return kBadArgs;
  const double a = std::fabs(*decimal);
  const double whole = std::floor(a);
  const double restMinutes = (a - whole) * 60.0;
  const double wholeMinutes = std::floor(restMinutes);
  *degrees = static_cast<int>(*decimal < 0 ? -whole : whole);
  *minutes = static_cast<int>(wholeMinutes);
  *seconds = (restMinutes - wholeMinutes) * 60.0;
  return kOk;
}

// Routines that nothing in this system gives a meaning: they refuse every call and write nothing.

RV_ENGINE_API int RV_JZ_CLO3(double*, double*, double*, double*, double*, double*, double*, double*, int*, int*,
                             double*, double*, double*, double*, double*, double*, double*, double*) {
  return kBadArgs;
}

RV_ENGINE_API int RV_JZ_CL3S(double*, double*, double*, double*, double*, double*, double*, double*, double*, int*,
                             double*, double*, int*, int*, double*, double*, double*, double*, double*, double*,
                             double*, double*) {
  return kBadArgs;
}

RV_ENGINE_API int RV_JZ_CLO3D(double*, double*, double*, double*, double*, double*, double*, double*, double*, int*,
                              double*, double*, int*, int*, double*, double*, double*, double*, double*, double*,
                              double*, double*) {
  return kBadArgs;
}

RV_ENGINE_API int RV_JZ_CLO4(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                             double*, double*, double*, double*, int*, int*, double*, double*, double*, double*,
                             double*, double*, double*, double*) {
  return kBadArgs;
}

RV_ENGINE_API int RV_J_CLPA1(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                             double*, double*, double*, double*, double*, double*) {
  return kBadArgs;
}

RV_ENGINE_API int RV_JV_PRFC(double*, int*, int*, int*, int*, int*, int*, int*, int*, int*, int*, int*, double*, int*,
                             int*, double*, int*, double*, char*, int*, int*, double*, double*) {
  return kBadArgs;
}

namespace {

// Foot of the normal on the segment's line: 1 when it falls between the ends (within a relative hair).
int segmentFoot(double sx, double sy, double ex, double ey, double px, double py, double& fx, double& fy, double& d) {
  const double dx = ex - sx, dy = ey - sy, len2 = dx * dx + dy * dy;
  if (!(len2 > 0.0)) return kDegenerate;
  const double t = ((px - sx) * dx + (py - sy) * dy) / len2;
  fx = sx + t * dx;
  fy = sy + t * dy;
  d = std::hypot(px - fx, py - fy);
  constexpr double kHair = 1e-12;
  return (t >= -kHair && t <= 1.0 + kHair) ? 1 : 0;
}

bool finiteAll(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

RV_ENGINE_API int RV_JCL_F47(double* sx, double* sy, double* ex, double* ey, double* px, double* py, double* fx,
                             double* fy, double* distance) {
  return guarded([&] {
    if (!sx || !sy || !ex || !ey || !px || !py || !fx || !fy || !distance || !finiteAll({*sx, *sy, *ex, *ey, *px, *py}))
      return int(kBadArgs);
    return segmentFoot(*sx, *sy, *ex, *ey, *px, *py, *fx, *fy, *distance);
  });
}

RV_ENGINE_API int RV_JCL_F46(double* sx, double* sy, double* ex, double* ey, double* bulge, double* px, double* py,
                             double* fx, double* fy, double* distance) {
  return guarded([&] {
    if (!sx || !sy || !ex || !ey || !bulge || !px || !py || !fx || !fy || !distance ||
        !finiteAll({*sx, *sy, *ex, *ey, *bulge, *px, *py}))
      return int(kBadArgs);
    const double b = *bulge;
    if (b == 0.0) return segmentFoot(*sx, *sy, *ex, *ey, *px, *py, *fx, *fy, *distance);
    const double dx = *ex - *sx, dy = *ey - *sy, chord = std::hypot(dx, dy);
    if (!(chord > 0.0)) return int(kDegenerate);
    // Centre on the chord's normal: the sagitta is b * chord / 2, the radius chord (1 + b^2) / (4 |b|).
    // For a counter-clockwise arc (b > 0) the centre lies left of the chord when |b| < 1.
    const double offset = chord * (1.0 - b * b) / (4.0 * b);  // signed distance from the chord midpoint
    const double nx = -dy / chord, ny = dx / chord;           // left normal
    const double cx = (*sx + *ex) / 2.0 + offset * nx, cy = (*sy + *ey) / 2.0 + offset * ny;
    const double r = chord * (1.0 + b * b) / (4.0 * std::fabs(b));
    const double vx = *px - cx, vy = *py - cy, v = std::hypot(vx, vy);
    if (!(v > 0.0)) return int(kDegenerate);
    *fx = cx + r * vx / v;
    *fy = cy + r * vy / v;
    *distance = std::fabs(v - r);
    // On the arc when the sweep from the start to the foot, in the arc's sense, is within the arc's
    // sweep 4 atan |b|.
    const double sweep = 4.0 * std::atan(std::fabs(b));
    const double a0 = std::atan2(*sy - cy, *sx - cx), af = std::atan2(*fy - cy, *fx - cx);
    double turn = (b > 0.0) ? af - a0 : a0 - af;
    const double twoPi = 2.0 * std::acos(-1.0);
    while (turn < 0.0) turn += twoPi;
    while (turn >= twoPi) turn -= twoPi;
    constexpr double kHair = 1e-12;
    return (turn <= sweep + kHair || turn >= twoPi - kHair) ? 1 : 0;
  });
}
