// Plan clipping and point location: chain preparation (repeated points, self-crossings), loop removal,
// polylines clipped by a closed contour, the common part of two contours, a segment clipped to a box.

#include "RvEngineSurface.h"
#include "RvPredicates.h"
#include "RvSurfaceTables.h"
#include "RvTriangulator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

using namespace rv::engine;

namespace {

struct Table {
  double* data;
  Layout layout;
  int count;
  int cap;

  double x(int k) const { return layout.X(data, k - 1); }
  double y(int k) const { return layout.Y(data, k - 1); }
  double z(int k) const { return layout.Z(data, k - 1); }
  // Appends a point; returns its 1-based number, or 0 when the table is full.
  int add(double px, double py, double pz) {
    if (count >= cap) return 0;
    layout.set(data, count, px, py, pz);
    return ++count;
  }
};

bool validChain(const int* chain, int count, int pointCount) {
  if (!chain || count < 0) return false;
  for (int i = 0; i < count; ++i)
    if (chain[i] < 1 || chain[i] > pointCount) return false;
  return true;
}

bool isClosed(const std::vector<int>& c) { return c.size() > 2 && c.front() == c.back(); }

double signedArea(const Table& t, const std::vector<int>& loop) {
  double a = 0.0;
  for (size_t i = 1; i < loop.size(); ++i) a += t.x(loop[i - 1]) * t.y(loop[i]) - t.x(loop[i]) * t.y(loop[i - 1]);
  return a / 2.0;
}

// Distance in plan from (px, py) to the segment a-b.
double segmentDistance(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  const double len2 = dx * dx + dy * dy;
  double s = len2 > 0.0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0.0;
  s = std::clamp(s, 0.0, 1.0);
  return std::hypot(px - (ax + s * dx), py - (ay + s * dy));
}

// 0 outside, 1 inside, 2 within the tolerance of the border (even-odd rule over a closed loop).
int locatePoint(const Table& t, const std::vector<int>& loop, double px, double py, double tol) {
  bool inside = false;
  for (size_t i = 1; i < loop.size(); ++i) {
    const double ax = t.x(loop[i - 1]), ay = t.y(loop[i - 1]), bx = t.x(loop[i]), by = t.y(loop[i]);
    if (segmentDistance(px, py, ax, ay, bx, by) <= tol) return 2;
    if ((ay > py) != (by > py)) {
      // The edge crosses the horizontal through p: on which side of p, decided exactly.
      const double o = orient2d(ax, ay, bx, by, px, py);
      if ((o > 0.0) == (by > ay)) inside = !inside;
    }
  }
  return inside ? 1 : 0;
}

// Proper crossing parameters of segments p-q and a-b (both strictly inside, in plan).
bool properCrossing(double px, double py, double qx, double qy, double ax, double ay, double bx, double by, double& s,
                    double& u) {
  const double o1 = orient2d(px, py, qx, qy, ax, ay), o2 = orient2d(px, py, qx, qy, bx, by);
  const double o3 = orient2d(ax, ay, bx, by, px, py), o4 = orient2d(ax, ay, bx, by, qx, qy);
  if (o1 == 0.0 || o2 == 0.0 || o3 == 0.0 || o4 == 0.0 || (o1 > 0) == (o2 > 0) || (o3 > 0) == (o4 > 0)) return false;
  const double dx = qx - px, dy = qy - py, ex = bx - ax, ey = by - ay;
  const double den = dx * ey - dy * ex;
  s = ((ax - px) * ey - (ay - py) * ex) / den;
  u = ((ax - px) * dy - (ay - py) * dx) / den;
  s = std::clamp(s, 0.0, 1.0);
  u = std::clamp(u, 0.0, 1.0);
  return true;
}

// Parameters along p-q where it meets segment a-b: proper crossings, touching ends, overlaps' ends.
void meetParameters(double px, double py, double qx, double qy, double ax, double ay, double bx, double by,
                    std::vector<double>& out) {
  double s, u;
  if (properCrossing(px, py, qx, qy, ax, ay, bx, by, s, u)) {
    out.push_back(s);
    return;
  }
  const double dx = qx - px, dy = qy - py, len2 = dx * dx + dy * dy;
  if (len2 == 0.0) return;
  auto along = [&](double x, double y) { return ((x - px) * dx + (y - py) * dy) / len2; };
  // Ends of a-b lying on p-q, and ends of p-q lying on a-b.
  for (auto [x, y] : {std::pair{ax, ay}, std::pair{bx, by}})
    if (orient2d(px, py, qx, qy, x, y) == 0.0) {
      const double t = along(x, y);
      if (t > 0.0 && t < 1.0) out.push_back(t);
    }
}

// Splits a polyline chain by a closed contour into its inside and outside pieces (pieces separated
// by 0). Meeting points become new points of the table, with z along the polyline.
int clipChain(Table& t, const std::vector<int>& contour, const std::vector<int>& line, double tol,
              std::vector<int>& inside, std::vector<int>& outside) {
  inside.clear();
  outside.clear();
  int lastSide = -1;
  auto emit = [&](int side, int a, int b) {
    std::vector<int>& mine = side == 1 ? inside : outside;
    if (side != lastSide || mine.empty() || mine.back() != a) {
      if (!mine.empty() && mine.back() != 0) mine.push_back(0);
      mine.push_back(a);
      lastSide = side;
    }
    mine.push_back(b);
  };
  for (size_t i = 1; i < line.size(); ++i) {
    const int a = line[i - 1], b = line[i];
    const double px = t.x(a), py = t.y(a), qx = t.x(b), qy = t.y(b);
    std::vector<double> ts{0.0, 1.0};
    for (size_t k = 1; k < contour.size(); ++k)
      meetParameters(px, py, qx, qy, t.x(contour[k - 1]), t.y(contour[k - 1]), t.x(contour[k]), t.y(contour[k]), ts);
    std::sort(ts.begin(), ts.end());
    ts.erase(std::unique(ts.begin(), ts.end()), ts.end());
    int prev = a;
    for (size_t k = 1; k < ts.size(); ++k) {
      int next = b;
      if (k + 1 < ts.size()) {
        const double s = ts[k];
        next = t.add(px + s * (qx - px), py + s * (qy - py), t.z(a) + s * (t.z(b) - t.z(a)));
        if (next == 0) return kCapacity;
      }
      const double m = 0.5 * (ts[k - 1] + ts[k]);
      const int where = locatePoint(t, contour, px + m * (qx - px), py + m * (qy - py), tol);
      emit(where == 0 ? 0 : 1, prev, next);
      prev = next;
    }
  }
  return kOk;
}

// Plan box of one segment of a chain.
struct SegmentBox {
  double x0, y0, x1, y1;
};

// Pairs (i, j), i < j, of segments whose closed plan boxes meet, each pair once: the candidates for a
// crossing. The segments are binned on a sparse uniform grid whose cell is about the mean segment box,
// coarsened while the boxes would cover too many cells, so that the pairs tried grow with the segments
// and with the pairs that lie close together rather than with the square of the segments.
std::vector<std::pair<int, int>> closeSegmentPairs(const std::vector<SegmentBox>& boxes) {
  std::vector<std::pair<int, int>> pairs;
  const size_t m = boxes.size();
  if (m < 2) return pairs;
  double gx0 = boxes[0].x0, gy0 = boxes[0].y0, gx1 = boxes[0].x1, gy1 = boxes[0].y1, mean = 0.0;
  for (const SegmentBox& b : boxes) {
    gx0 = std::min(gx0, b.x0);
    gy0 = std::min(gy0, b.y0);
    gx1 = std::max(gx1, b.x1);
    gy1 = std::max(gy1, b.y1);
    mean += std::max(b.x1 - b.x0, b.y1 - b.y0);
  }
  mean /= static_cast<double>(m);
  // At most this many cells along an axis, so that cell numbers stay small integers.
  constexpr double kMaxCellsPerAxis = 1 << 20;
  const double extent = std::max(gx1 - gx0, gy1 - gy0);
  double cell = std::max({mean, extent / kMaxCellsPerAxis, extent / std::sqrt(static_cast<double>(m))});
  if (!(cell > 0.0) || !std::isfinite(cell)) return pairs;  // every point the same: nothing can cross
  auto cellOf = [&](double v, double origin) { return static_cast<int64_t>(std::floor((v - origin) / cell)); };
  auto cellsCovered = [&] {
    double total = 0.0;
    for (const SegmentBox& b : boxes)
      total += double(cellOf(b.x1, gx0) - cellOf(b.x0, gx0) + 1) * double(cellOf(b.y1, gy0) - cellOf(b.y0, gy0) + 1);
    return total;
  };
  // A few long segments among short ones would cover a great many cells: coarsen the grid instead.
  const double budget = 8.0 * static_cast<double>(m) + 64.0;
  while (cellsCovered() > budget) cell *= 2.0;
  const int64_t columns = cellOf(gx1, gx0) + 1;
  std::vector<std::pair<int64_t, int>> entries;
  for (size_t k = 0; k < m; ++k) {
    const SegmentBox& b = boxes[k];
    for (int64_t cx = cellOf(b.x0, gx0); cx <= cellOf(b.x1, gx0); ++cx)
      for (int64_t cy = cellOf(b.y0, gy0); cy <= cellOf(b.y1, gy0); ++cy)
        entries.push_back({cy * columns + cx, static_cast<int>(k)});
  }
  std::sort(entries.begin(), entries.end());
  for (size_t first = 0; first < entries.size();) {
    size_t last = first;
    while (last < entries.size() && entries[last].first == entries[first].first) ++last;
    const int64_t key = entries[first].first;
    for (size_t a = first; a < last; ++a)
      for (size_t b = a + 1; b < last; ++b) {
        const SegmentBox& p = boxes[entries[a].second];
        const SegmentBox& q = boxes[entries[b].second];
        if (p.x0 > q.x1 || q.x0 > p.x1 || p.y0 > q.y1 || q.y0 > p.y1) continue;
        // Two boxes share several cells: the pair is taken in the cell of their common box's
        // lower left corner only.
        if (cellOf(std::max(p.y0, q.y0), gy0) * columns + cellOf(std::max(p.x0, q.x0), gx0) != key) continue;
        pairs.push_back(std::minmax(entries[a].second, entries[b].second));
      }
    first = last;
  }
  return pairs;
}

bool writeInts(const std::vector<int>& v, int* out, int* count, int cap) {
  if (static_cast<int>(v.size()) > cap) return false;
  std::copy(v.begin(), v.end(), out);
  *count = static_cast<int>(v.size());
  return true;
}

bool openTable(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount, int* pointCap, Table& t) {
  if (!points || !pointCount || !pointCap || !readLayout(perPoint, xAt, yAt, zAt, t.layout) || *pointCount < 0 ||
      *pointCount > *pointCap)
    return false;
  t.data = points;
  t.count = *pointCount;
  t.cap = *pointCap;
  for (int k = 1; k <= t.count; ++k)
    if (!std::isfinite(t.x(k)) || !std::isfinite(t.y(k))) return false;
  return true;
}

}  // namespace

RV_ENGINE_API int RV_JJ_CRLI(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount,
                             int* pointCap, int* chain, int* chainCount, int* chainCap, double* tolerance) {
  return guarded([&] {
    Table t;
    if (!openTable(points, perPoint, xAt, yAt, zAt, pointCount, pointCap, t) || !chainCount || !chainCap ||
        !tolerance || !validChain(chain, *chainCount, t.count) || *chainCount > *chainCap)
      return int(kBadArgs);
    const double tol = std::max(0.0, *tolerance);
    // Repeated points (within the tolerance) collapse into one entry.
    std::vector<int> c;
    for (int i = 0; i < *chainCount; ++i) {
      const int k = chain[i];
      if (!c.empty() && std::fabs(t.x(c.back()) - t.x(k)) <= tol && std::fabs(t.y(c.back()) - t.y(k)) <= tol) {
        if (i == *chainCount - 1 && k == c.front() && c.size() > 1) c.back() = k;  // keep the closing entry
        continue;
      }
      c.push_back(k);
    }
    // Every crossing of two segments becomes a point shared by both: a chain entry in each of them.
    const size_t m = c.size() < 2 ? 0 : c.size() - 1;
    std::vector<std::vector<std::pair<double, int>>> cuts(m);
    const bool closed = isClosed(c);
    std::vector<SegmentBox> boxes(m);
    for (size_t i = 0; i < m; ++i)
      boxes[i] = {std::min(t.x(c[i]), t.x(c[i + 1])), std::min(t.y(c[i]), t.y(c[i + 1])),
                  std::max(t.x(c[i]), t.x(c[i + 1])), std::max(t.y(c[i]), t.y(c[i + 1]))};
    struct Crossing {
      size_t i, j;
      double s, u;
    };
    std::vector<Crossing> crossings;
    for (const auto& [first, second] : closeSegmentPairs(boxes)) {
      const size_t i = static_cast<size_t>(first), j = static_cast<size_t>(second);
      if (j < i + 2) continue;                       // neighbours share their common point
      if (closed && i == 0 && j == m - 1) continue;  // the closing segment meets the first one at the start point
      double s, u;
      if (properCrossing(t.x(c[i]), t.y(c[i]), t.x(c[i + 1]), t.y(c[i + 1]), t.x(c[j]), t.y(c[j]), t.x(c[j + 1]),
                         t.y(c[j + 1]), s, u))
        crossings.push_back({i, j, s, u});
    }
    // New points are numbered in the order of the segment pairs, the first segment before the second.
    std::sort(crossings.begin(), crossings.end(),
              [](const Crossing& a, const Crossing& b) { return a.i != b.i ? a.i < b.i : a.j < b.j; });
    for (const Crossing& k : crossings) {
      const double x = t.x(c[k.i]) + k.s * (t.x(c[k.i + 1]) - t.x(c[k.i]));
      const double y = t.y(c[k.i]) + k.s * (t.y(c[k.i + 1]) - t.y(c[k.i]));
      const double z = t.z(c[k.i]) + k.s * (t.z(c[k.i + 1]) - t.z(c[k.i]));
      const int id = t.add(x, y, z);
      if (id == 0) return int(kCapacity);
      cuts[k.i].push_back({k.s, id});
      cuts[k.j].push_back({k.u, id});
    }
    std::vector<int> out;
    for (size_t i = 0; i < m; ++i) {
      out.push_back(c[i]);
      std::sort(cuts[i].begin(), cuts[i].end());
      for (const auto& [s, id] : cuts[i]) out.push_back(id);
    }
    if (!c.empty()) out.push_back(c.back());
    if (!writeInts(out, chain, chainCount, *chainCap)) return int(kCapacity);
    *pointCount = t.count;
    return int(kOk);
  });
}

// The flag of RV_J_DLOO6 that asks for the counter-clockwise loop, as 0 does.
constexpr int kCounterClockwiseFlag = 2;

RV_ENGINE_API int RV_J_DLOO6(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount,
                             int* pointCap, int* chain, int* chainCount, int* chainCap, int* clockWise) {
  return guarded([&] {
    Table t;
    if (!openTable(points, perPoint, xAt, yAt, zAt, pointCount, pointCap, t) || !chainCount || !chainCap ||
        !clockWise || !validChain(chain, *chainCount, t.count))
      return int(kBadArgs);
    std::vector<int> c(chain, chain + *chainCount);
    std::vector<int> out;
    if (!isClosed(c)) {
      // An open line: whenever it comes back to a point it passed, the loop in between goes.
      std::map<int, size_t> seen;
      for (int k : c) {
        if (const auto it = seen.find(k); it != seen.end()) {
          for (size_t q = it->second + 1; q < out.size(); ++q) seen.erase(out[q]);
          out.resize(it->second + 1);
          continue;
        }
        seen[k] = out.size();
        out.push_back(k);
      }
    } else {
      // A closed line falls apart at its repeated points into simple loops; the largest loop that
      // turns the asked way stays (the largest of all when none does).
      std::vector<std::vector<int>> loops;
      std::vector<int> stack;
      std::map<int, size_t> seen;
      for (size_t i = 0; i + 1 < c.size(); ++i) {
        const int k = c[i];
        if (const auto it = seen.find(k); it != seen.end()) {
          std::vector<int> loop(stack.begin() + static_cast<long>(it->second), stack.end());
          loop.push_back(k);
          for (size_t q = it->second + 1; q < stack.size(); ++q) seen.erase(stack[q]);
          stack.resize(it->second + 1);
          loops.push_back(std::move(loop));
          continue;
        }
        seen[k] = stack.size();
        stack.push_back(k);
      }
      if (!stack.empty()) {
        stack.push_back(stack.front());
        loops.push_back(std::move(stack));
      }
      // 1 (and any other non-zero flag but 2) asks for a clockwise line, 0 and 2 for a counter-clockwise one.
      const bool wantClockwise = *clockWise != 0 && *clockWise != kCounterClockwiseFlag;
      double best = -1.0;
      bool bestMatches = false;
      for (const auto& loop : loops) {
        const double a = signedArea(t, loop);
        const bool matches = wantClockwise ? a < 0.0 : a > 0.0;
        if ((matches && !bestMatches) || (matches == bestMatches && std::fabs(a) > best)) {
          best = std::fabs(a);
          bestMatches = matches;
          out = loop;
        }
      }
    }
    if (!writeInts(out, chain, chainCount, *chainCap)) return int(kCapacity);
    return int(kOk);
  });
}

RV_ENGINE_API int RV_JJ_CRI(double* points, int* perPoint, int* xAt, int* yAt, int* chain, int* chainCount) {
  return guarded([&] {
    Table t;
    int zAt = 0;
    if (!points || !chain || !chainCount || !readLayout(perPoint, xAt, yAt, &zAt, t.layout)) return int(kBadArgs);
    t.data = points;
    const int n = *chainCount;
    for (int i = 0; i < n; ++i)
      if (chain[i] < 1) return int(kBadArgs);
    std::vector<int> c(chain, chain + std::max(n, 0));
    if (!isClosed(c) || c.size() < 4) return int(kDegenerate);
    return signedArea(t, c) != 0.0 ? int(kOk) : int(kDegenerate);
  });
}

RV_ENGINE_API int RV_J_STRL(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount, int* pointCap,
                            char*, double* tolerance, int* contour, int* contourCount, int*, int* subject,
                            int* subjectCount, int* subjectCap) {
  return guarded([&] {
    Table t;
    if (!openTable(points, perPoint, xAt, yAt, zAt, pointCount, pointCap, t) || !tolerance || !contourCount ||
        !subjectCount || !subjectCap || !validChain(contour, *contourCount, t.count) ||
        !validChain(subject, *subjectCount, t.count))
      return int(kBadArgs);
    const std::vector<int> loop(contour, contour + *contourCount);
    if (!isClosed(loop) || loop.size() < 4) return int(kDegenerate);
    const std::vector<int> line(subject, subject + *subjectCount);
    std::vector<int> in, out;
    const int rc = clipChain(t, loop, line, std::max(0.0, *tolerance), in, out);
    if (rc != kOk) return rc;
    if (!writeInts(in, subject, subjectCount, *subjectCap)) return int(kCapacity);
    *pointCount = t.count;
    return int(kOk);
  });
}

RV_ENGINE_API int RV_J_CLP3(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount, int* pointCap,
                            int* contour, int* contourCount, int* line, int* lineCount, int* inside, int* insideCount,
                            int* insideCap, int* outside, int* outsideCount, int* outsideCap) {
  return guarded([&] {
    Table t;
    if (!openTable(points, perPoint, xAt, yAt, zAt, pointCount, pointCap, t) || !contourCount || !lineCount ||
        !inside || !insideCount || !insideCap || !outside || !outsideCount || !outsideCap ||
        !validChain(contour, *contourCount, t.count) || !validChain(line, *lineCount, t.count))
      return int(kBadArgs);
    const std::vector<int> loop(contour, contour + *contourCount);
    if (!isClosed(loop) || loop.size() < 4) return int(kDegenerate);
    std::vector<int> in, out;
    const int rc = clipChain(t, loop, std::vector<int>(line, line + *lineCount), 0.0, in, out);
    if (rc != kOk) return rc;
    if (!writeInts(in, inside, insideCount, *insideCap) || !writeInts(out, outside, outsideCount, *outsideCap))
      return int(kCapacity);
    *pointCount = t.count;
    return int(kOk);
  });
}

RV_ENGINE_API int RV_JJ_CR1S(double* points, int* perPoint, int* xAt, int* yAt, int* pointCount, int* pointCap,
                             int* contour, int* contourCount, int*, int* subject, int* subjectCount, int*, int* result,
                             int* resultCount, int* resultCap, double* tolerance, int*, int*) {
  return guarded([&] {
    Table t;
    int zAt = 0;
    if (!openTable(points, perPoint, xAt, yAt, &zAt, pointCount, pointCap, t) || !contourCount || !subjectCount ||
        !result || !resultCount || !resultCap || !tolerance || !validChain(contour, *contourCount, t.count) ||
        !validChain(subject, *subjectCount, t.count))
      return int(kBadArgs);
    const std::vector<int> a(contour, contour + *contourCount), b(subject, subject + *subjectCount);
    if (!isClosed(a) || !isClosed(b) || a.size() < 4 || b.size() < 4) return int(kDegenerate);
    // The common part of the two regions: both outlines as borders of one triangulation, and the
    // triangles inside both kept.
    Triangulator tr(std::max(0.0, *tolerance));
    std::vector<int> tableOf;  // triangulator vertex -> table number
    auto vertex = [&](int k) {
      tableOf.push_back(k);
      return tr.addPoint(t.x(k), t.y(k), 0.0);
    };
    for (size_t i = 1; i < a.size(); ++i) tr.addSegment(vertex(a[i - 1]), vertex(a[i]), Triangulator::kBoundary);
    for (size_t i = 1; i < b.size(); ++i) tr.addSegment(vertex(b[i - 1]), vertex(b[i]), Triangulator::kSecondBoundary);
    std::vector<int> out;
    if (tr.triangulate()) {
      tr.carveIntersection();
      for (const auto& loop : boundaryLoops(tr.faces())) {
        for (int v : loop) {
          if (v >= static_cast<int>(tableOf.size()) || tableOf[v] == 0) {
            const Vec3& p = tr.point(v);
            while (static_cast<int>(tableOf.size()) <= v) tableOf.push_back(0);
            tableOf[v] = t.add(p.x, p.y, 0.0);
            if (tableOf[v] == 0) return int(kCapacity);
          }
          out.push_back(tableOf[v]);
        }
        out.push_back(0);
      }
    }
    if (!writeInts(out, result, resultCount, *resultCap)) return int(kCapacity);
    *pointCount = t.count;
    return int(kOk);
  });
}

RV_ENGINE_API int RV_MM_KKKA(int* chain, int* chainCount, double* points, int* perPoint, int* xAt, int* yAt, double* x,
                             double* y, double* tolerance) {
  return guarded([&] {
    Table t;
    int zAt = 0;
    if (!chain || !chainCount || !points || !x || !y || !tolerance || !readLayout(perPoint, xAt, yAt, &zAt, t.layout) ||
        !std::isfinite(*x) || !std::isfinite(*y))
      return int(kBadArgs);
    t.data = points;
    for (int i = 0; i < *chainCount; ++i)
      if (chain[i] < 1) return int(kBadArgs);
    std::vector<int> loop(chain, chain + std::max(*chainCount, 0));
    if (loop.size() < 3) return int(kDegenerate);
    if (!isClosed(loop)) loop.push_back(loop.front());
    return locatePoint(t, loop, *x, *y, std::max(0.0, *tolerance));
  });
}

RV_ENGINE_API int RV_J_CLP1(double* xmin, double* ymin, double* xmax, double* ymax, double* x1, double* y1, double* x2,
                            double* y2, int* beforeFlag, double* bx1, double* by1, double* bx2, double* by2,
                            int* insideFlag, double* ix1, double* iy1, double* ix2, double* iy2, int* afterFlag,
                            double* ax1, double* ay1, double* ax2, double* ay2) {
  return guarded([&] {
    if (!xmin || !ymin || !xmax || !ymax || !x1 || !y1 || !x2 || !y2 || !beforeFlag || !bx1 || !by1 || !bx2 || !by2 ||
        !insideFlag || !ix1 || !iy1 || !ix2 || !iy2 || !afterFlag || !ax1 || !ay1 || !ax2 || !ay2)
      return int(kBadArgs);
    const double vals[] = {*xmin, *ymin, *xmax, *ymax, *x1, *y1, *x2, *y2};
    for (double v : vals)
      if (!std::isfinite(v)) return int(kBadArgs);
    if (*xmin > *xmax || *ymin > *ymax) return int(kBadArgs);
    // Liang-Barsky: the parameter range [t0, t1] of the segment inside the box.
    const double dx = *x2 - *x1, dy = *y2 - *y1;
    double t0 = 0.0, t1 = 1.0;
    bool hit = true;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {*x1 - *xmin, *xmax - *x1, *y1 - *ymin, *ymax - *y1};
    for (int i = 0; i < 4 && hit; ++i) {
      if (p[i] == 0.0) {
        hit = q[i] >= 0.0;
        continue;
      }
      const double r = q[i] / p[i];
      if (p[i] < 0.0) t0 = std::max(t0, r);
      else t1 = std::min(t1, r);
      hit = t0 <= t1;
    }
    auto at = [&](double s, double* px, double* py) {
      *px = s == 0.0 ? *x1 : s == 1.0 ? *x2 : *x1 + s * dx;
      *py = s == 0.0 ? *y1 : s == 1.0 ? *y2 : *y1 + s * dy;
    };
    *beforeFlag = *insideFlag = *afterFlag = 0;
    if (!hit) {
      *beforeFlag = 1;  // the whole segment misses the box
      at(0.0, bx1, by1);
      at(1.0, bx2, by2);
      return int(kOk);
    }
    *insideFlag = 1;
    at(t0, ix1, iy1);
    at(t1, ix2, iy2);
    if (t0 > 0.0) {
      *beforeFlag = 1;
      at(0.0, bx1, by1);
      at(t0, bx2, by2);
    }
    if (t1 < 1.0) {
      *afterFlag = 1;
      at(t1, ax1, ay1);
      at(1.0, ax2, ay2);
    }
    return int(kOk);
  });
}
