// Triangulation routines: surfaces from polylines, from loose points with structure lines, insertion of
// lines into a surface, neighbour links and surface borders.

#include "RvEngineSurface.h"
#include "RvSurfaceTables.h"
#include "RvTriangulator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

using namespace rv::engine;

namespace {

bool finite(const Vec3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Adds a polyline to the triangulation as points and required edges; returns its vertex numbers.
std::vector<int> addPolyline(Triangulator& tr, const Polyline& pl, uint8_t flags) {
  std::vector<int> ids;
  ids.reserve(pl.points.size());
  for (const Vec3& p : pl.points) ids.push_back(tr.addPoint(p.x, p.y, p.z));
  for (size_t i = 1; i < ids.size(); ++i) tr.addSegment(ids[i - 1], ids[i], flags);
  if (pl.closed && ids.size() > 2) tr.addSegment(ids.back(), ids.front(), flags);
  return ids;
}

bool allFinite(const std::vector<Polyline>& lines) {
  for (const Polyline& pl : lines)
    for (const Vec3& p : pl.points)
      if (!finite(p)) return false;
  return true;
}

// Writes the used points (renumbered in their order) and the faces with links, all from 1.
int writeCompactSurface(const Triangulator& tr, std::span<const Face> faces, const Layout& layout, double* points,
                        int* pointCount, int pointCap, int* outFaces, int* outLinks, int* faceCount, int faceCap,
                        LargeVector<int>& number) {
  number.assign(static_cast<size_t>(tr.pointCount()), -1);
  for (const Face& f : faces)
    for (int v : f.v) number[v] = 0;
  int n = 0;
  for (int& k : number)
    if (k == 0) k = n++;
  if (n > pointCap || static_cast<int>(faces.size()) > faceCap) return kCapacity;
  for (size_t i = 0; i < number.size(); ++i)
    if (number[i] >= 0) {
      const Vec3& p = tr.point(static_cast<int>(i));
      layout.set(points, number[i], p.x, p.y, p.z);
    }
  for (size_t j = 0; j < faces.size(); ++j)
    for (int k = 0; k < 3; ++k) {
      outFaces[3 * j + k] = number[faces[j].v[k]] + 1;
      outLinks[3 * j + k] = faces[j].n[k] + 1;
    }
  *pointCount = n;
  *faceCount = static_cast<int>(faces.size());
  return kOk;
}

bool positive(const int* p) { return p && *p > 0; }

// A base line for the regions between it and other lines: parameters run from 0 at its first point, one
// per segment (a closed line has a segment back to its first point).
struct RegionBase {
  const Polyline& line;
  int n() const { return static_cast<int>(line.points.size()); }
  int segments() const { return line.closed ? n() : n() - 1; }
  const Vec3& vertex(int i) const { return line.points[static_cast<size_t>(((i % n()) + n()) % n())]; }

  // The point at a parameter (z along the segment).
  Vec3 at(double t) const {
    const int last = segments() - 1;
    int seg = static_cast<int>(std::floor(t));
    seg = std::clamp(seg, 0, std::max(last, 0));
    const double f = t - seg;
    const Vec3& a = vertex(seg);
    const Vec3& b = vertex(seg + 1);
    return {a.x + f * (b.x - a.x), a.y + f * (b.y - a.y), a.z + f * (b.z - a.z)};
  }

  // The parameter of the point of the line nearest in plan to q.
  double project(const Vec3& q) const {
    double best = std::numeric_limits<double>::infinity(), param = 0.0;
    for (int s = 0; s < segments(); ++s) {
      const Vec3& a = vertex(s);
      const Vec3& b = vertex(s + 1);
      const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
      double f = len2 > 0.0 ? ((q.x - a.x) * dx + (q.y - a.y) * dy) / len2 : 0.0;
      f = std::clamp(f, 0.0, 1.0);
      const double ex = a.x + f * dx - q.x, ey = a.y + f * dy - q.y, d = ex * ex + ey * ey;
      if (d < best) {
        best = d;
        param = s + f;
      }
    }
    return param;
  }

  // The points from parameter s forward over the given run of parameters (across the closing vertex
  // of a closed line), both ends included.
  void appendStretch(double s, double run, std::vector<Vec3>& out) const {
    out.push_back(at(s));
    const double e = s + run;
    for (int i = static_cast<int>(std::floor(s)) + 1; i < e; ++i) out.push_back(vertex(i));
    out.push_back(at(line.closed ? std::fmod(e, static_cast<double>(n())) : e));
  }
};

// Consecutive points closer than this in plan are one point of a ring.
constexpr double kRingPointTolerance = 1e-12;

void appendRingPoint(std::vector<Vec3>& ring, const Vec3& p) {
  if (!ring.empty() && std::hypot(ring.back().x - p.x, ring.back().y - p.y) <= kRingPointTolerance) return;
  ring.push_back(p);
}

// The outline of the area between the base line and another line: the stretch of the base between the
// points nearest to the line's ends, then the line back to the start of the stretch. Of the two
// stretches of a closed base the one that faces the line's middle point is taken (the whole base when
// both ends come to one point). Two closed lines bound a ring between them and are not joined here.
std::vector<Vec3> regionOutline(const Polyline& baseLine, const Polyline& other) {
  const RegionBase base{baseLine};
  std::vector<Vec3> ring;
  if (base.n() < 2 || other.points.size() < 2) return ring;
  const double t0 = base.project(other.points.front()), t1 = base.project(other.points.back());
  std::vector<Vec3> stretch;
  bool forward = true;  // the line runs with the base: it goes back reversed
  if (!base.line.closed) {
    forward = t0 <= t1;
    base.appendStretch(std::min(t0, t1), std::fabs(t1 - t0), stretch);
  } else {
    const double period = base.n();
    const auto ahead = [period](double from, double to) {
      const double d = std::fmod(to - from, period);
      return d < 0.0 ? d + period : d;
    };
    const double run = ahead(t0, t1);
    const Vec3& m0 = other.points[(other.points.size() - 1) / 2];
    const Vec3& m1 = other.points[other.points.size() / 2];
    const double middle = ahead(t0, base.project({(m0.x + m1.x) / 2, (m0.y + m1.y) / 2, 0.0}));
    if (run <= kRingPointTolerance) {
      base.appendStretch(t0, period, stretch);
    } else if (middle <= run) {
      base.appendStretch(t0, run, stretch);
    } else {
      forward = false;
      base.appendStretch(t1, period - run, stretch);
    }
  }
  for (const Vec3& p : stretch) appendRingPoint(ring, p);
  if (forward)
    for (auto it = other.points.rbegin(); it != other.points.rend(); ++it) appendRingPoint(ring, *it);
  else
    for (const Vec3& p : other.points) appendRingPoint(ring, p);
  while (ring.size() > 1 &&
         std::hypot(ring.back().x - ring.front().x, ring.back().y - ring.front().y) <= kRingPointTolerance)
    ring.pop_back();
  return ring;
}

// Adds the border of the area between the base line and another line as boundary segments, with the
// points of both lines; false when the two give no area.
bool addRegionBetween(Triangulator& tr, const Polyline& base, const Polyline& other) {
  if (base.closed && other.closed) {
    if (base.points.size() < 3 || other.points.size() < 3) return false;
    addPolyline(tr, base, Triangulator::kBoundary);
    addPolyline(tr, other, Triangulator::kBoundary);
    return true;
  }
  Polyline ring;
  ring.points = regionOutline(base, other);
  ring.closed = true;
  if (ring.points.size() < 3) return false;
  addPolyline(tr, ring, Triangulator::kBoundary);
  return true;
}

}  // namespace

RV_ENGINE_API int RV_J_TRS4T(double* lead, int* leadCount, double* second, int* secondCount, double* other,
                             int* otherCount, double* tolerance, double* points, int* perPoint, int* xAt, int* yAt,
                             int* zAt, int* pointCount, int* pointCap, int*, int*, int*, int*, int*, int*, int*, int*,
                             int*, int* faces, int* links, int* faceCount, int* faceCap, int*, int*, int*, int*) {
  return guarded([&] {
    Layout layout;
    if (!leadCount || !secondCount || !otherCount || !tolerance || !points || !pointCount || !positive(pointCap) ||
        !faces || !links || !faceCount || !positive(faceCap) || !readLayout(perPoint, xAt, yAt, zAt, layout))
      return int(kBadArgs);
    if ((*leadCount > 0 && !lead) || (*secondCount > 0 && !second) || (*otherCount > 0 && !other)) return int(kBadArgs);
    const auto first = readPolylines(lead, *leadCount);
    const auto bounds = readPolylines(second, *secondCount);
    const auto rest = readPolylines(other, *otherCount);
    if (!allFinite(first) || !allFinite(bounds) || !allFinite(rest)) return int(kBadArgs);

    Triangulator tr(*tolerance);
    bool bounded = false;
    if (first.size() == 1 && bounds.size() == 1 && rest.empty() && first.front().closed == bounds.front().closed) {
      // Two lines and nothing else: the strip between them.
      bounded = addRegionBetween(tr, first.front(), bounds.front());
    }
    if (!bounded) {
      for (const Polyline& pl : first) addPolyline(tr, pl, 0);
      for (const Polyline& pl : bounds) {
        addPolyline(tr, pl, pl.closed ? Triangulator::kBoundary : 0);
        bounded = bounded || pl.closed;
      }
      for (const Polyline& pl : rest) addPolyline(tr, pl, 0);
    }
    if (!tr.triangulate()) return int(kDegenerate);
    tr.carve(bounded);
    const std::span<const Face> result = tr.faces();
    if (result.empty()) return int(kDegenerate);
    LargeVector<int> number;
    const int rc = writeCompactSurface(tr, result, layout, points, pointCount, *pointCap, faces, links, faceCount,
                                       *faceCap, number);
    if (rc != kOk) return rc;
    return tr.crossings() > 0 ? int(kCrossed) : int(kOk);
  });
}

RV_ENGINE_API int RV_J_TRS5T(double* boundary, int* boundaryCount, double* lines, int* lineCount, double* tolerance,
                             double* points, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount,
                             int* pointCap, int*, int*, int*, int*, int*, int*, int* faces, int* links, int* faceCount,
                             int* faceCap, int* border, int* borderCount, int* borderCap, int*) {
  return guarded([&] {
    Layout layout;
    if (!boundary || !boundaryCount || !lineCount || !tolerance || !points || !pointCount || !positive(pointCap) ||
        !faces || !links || !faceCount || !positive(faceCap) || !border || !borderCount || !positive(borderCap) ||
        !readLayout(perPoint, xAt, yAt, zAt, layout))
      return int(kBadArgs);
    if (*lineCount > 0 && !lines) return int(kBadArgs);
    std::vector<Polyline> outline = readPolylines(boundary, *boundaryCount);
    const auto others = readPolylines(lines, *lineCount);
    if (outline.empty() || !allFinite(outline) || !allFinite(others)) return int(kBadArgs);
    const Polyline& base = outline.front();
    if (base.points.size() < 2) return int(kDegenerate);

    // The areas between the base line and each line, together (even-odd).
    Triangulator tr(*tolerance);
    bool any = false;
    for (const Polyline& pl : others) any = addRegionBetween(tr, base, pl) || any;
    if (!any) return int(kDegenerate);
    if (!tr.triangulate()) return int(kDegenerate);
    tr.carve(true);
    const std::span<const Face> result = tr.faces();
    if (result.empty()) return int(kDegenerate);
    LargeVector<int> number;
    int rc = writeCompactSurface(tr, result, layout, points, pointCount, *pointCap, faces, links, faceCount, *faceCap,
                                 number);
    if (rc != kOk) return rc;
    auto loops = boundaryLoops(result);
    for (auto& loop : loops)
      for (int& v : loop) v = number[v];
    if (!writeChain(loops, border, borderCount, *borderCap)) return int(kCapacity);
    return tr.crossings() > 0 ? int(kCrossed) : int(kOk);
  });
}

namespace {

// Maps the triangulator's vertices onto a caller's point table that keeps its own numbering: a vertex
// made from table point i gets number i (the first such point), other vertices are appended.
struct TableNumbering {
  int tablePoints;
  LargeVector<int> appended;  // vertex tablePoints + k -> 0-based table number, -1 until written

  // The table's own points are the triangulator's first points, in order.
  explicit TableNumbering(int tablePoints) : tablePoints(tablePoints) {}

  int ensure(const Triangulator& tr, int point, double* table, const Layout& layout, int& count, int cap) {
    const int vertex = tr.representative(point);
    if (vertex < tablePoints) return vertex;
    const size_t k = static_cast<size_t>(vertex - tablePoints);
    if (appended.size() < static_cast<size_t>(tr.pointCount() - tablePoints))
      appended.resize(static_cast<size_t>(tr.pointCount() - tablePoints), -1);
    if (appended[k] >= 0) return appended[k];
    if (count >= cap) return -1;
    const Vec3& p = tr.point(vertex);
    layout.set(table, count, p.x, p.y, p.z);
    appended[k] = count++;
    return appended[k];
  }
};

// Writes faces and links (1-based) in table numbering; appends vertices that the table lacks.
int writeFacesInTable(const Triangulator& tr, std::span<const Face> result, TableNumbering& numbering, double* points,
                      const Layout& layout, int& count, int pointCap, int* faces, int* links, int* faceCount,
                      int faceCap) {
  if (static_cast<int>(result.size()) > faceCap) return kCapacity;
  for (size_t j = 0; j < result.size(); ++j)
    for (int k = 0; k < 3; ++k) {
      const int v = numbering.ensure(tr, result[j].v[k], points, layout, count, pointCap);
      if (v < 0) return kCapacity;
      faces[3 * j + k] = v + 1;
      links[3 * j + k] = result[j].n[k] + 1;
    }
  *faceCount = static_cast<int>(result.size());
  return kOk;
}

// Chains of the given lines in table numbering, each closed line returning to its first point.
int writeLineChains(const Triangulator& tr, const std::vector<std::vector<int>>& lineIds,
                    const std::vector<bool>& closed, TableNumbering& numbering, double* points, const Layout& layout,
                    int& count, int pointCap, int* chain, int* chainCount, int chainCap) {
  std::vector<std::vector<int>> loops;
  for (size_t i = 0; i < lineIds.size(); ++i) {
    std::vector<int> loop;
    for (int id : lineIds[i]) {
      const int v = numbering.ensure(tr, id, points, layout, count, pointCap);
      if (v < 0) return kCapacity;
      if (loop.empty() || loop.back() != v) loop.push_back(v);  // points merged into one vertex appear once
    }
    if (closed[i] && !loop.empty()) loop.push_back(loop.front());
    loops.push_back(std::move(loop));
  }
  return writeChain(loops, chain, chainCount, chainCap) ? kOk : kCapacity;
}

// Below this option value the closed structure lines bound the surface (even-odd rule); otherwise
// the surface fills the convex hull of the points.
constexpr double kBoundedOption = -10.0;

}  // namespace

RV_ENGINE_API int RV_JZ_TRI(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount, int* pointCap,
                            char* marks, double* lines, int* lineCount, int* chain, int* chainCount, int* chainCap,
                            int*, int*, int*, double*, double* tolerance, double* option, int* faces, int* links,
                            int* faceCount, int* faceCap, int*) {
  return guarded([&] {
    Layout layout;
    if (!points || !pointCount || !pointCap || !marks || !lineCount || !chain || !chainCount || !chainCap ||
        !tolerance || !option || !faces || !links || !faceCount || !positive(faceCap) ||
        !readLayout(perPoint, xAt, yAt, zAt, layout))
      return int(kBadArgs);
    if (*pointCount < 0 || *pointCount > *pointCap || (*lineCount > 0 && !lines)) return int(kBadArgs);
    const bool bounded = *option <= kBoundedOption;
    Triangulator tr(*tolerance);
    const int n = *pointCount;
    TableNumbering numbering(n);
    tr.reserve(static_cast<std::size_t>(n) + static_cast<std::size_t>(std::max(*lineCount, 0)));
    for (int i = 0; i < n; ++i) {
      const Vec3 p{layout.X(points, i), layout.Y(points, i), layout.Z(points, i)};
      if (!finite(p)) return int(kBadArgs);
      tr.addPoint(p.x, p.y, p.z);
    }
    auto structure = readPolylines(lines, *lineCount);
    if (!allFinite(structure)) return int(kBadArgs);
    std::vector<std::vector<int>> ids;
    std::vector<bool> closed;
    for (Polyline& pl : structure) {
      // Filling the hull, -999998 only ends a structure line (breaklines stay open unless they
      // return to their first point); bounding, the lines are outlines and it closes them.
      if (!bounded) pl.closed = pl.closedByRepeat;
      ids.push_back(addPolyline(tr, pl, bounded && pl.closed ? Triangulator::kBoundary : 0));
      closed.push_back(pl.closed);
    }
    if (!tr.triangulate()) return int(kDegenerate);
    for (int i = 0; i < n; ++i) marks[i] = tr.representative(i) != i ? 1 : 0;  // merged into another point
    tr.carve(bounded);
    const std::span<const Face> result = tr.faces();
    if (result.empty()) return int(kDegenerate);
    int count = n;
    int rc =
        writeLineChains(tr, ids, closed, numbering, points, layout, count, *pointCap, chain, chainCount, *chainCap);
    if (rc == kOk)
      rc =
          writeFacesInTable(tr, result, numbering, points, layout, count, *pointCap, faces, links, faceCount, *faceCap);
    *pointCount = count;
    if (rc != kOk) return rc;
    return tr.crossings() > 0 ? int(kCrossed) : int(kOk);
  });
}

RV_ENGINE_API int RV_IV_STR(int* faces, int* links, int* faceCount, int* faceCap, double* points, int* perPoint,
                            int* xAt, int* yAt, int* zAt, int* pointCount, int* pointCap, int* chain, int* chainCount,
                            int* chainCap, double* tolerance, char* marks, double* lines, int* lineCount,
                            int* lineChain, int* lineChainCount, int* lineChainCap, int*) {
  return guarded([&] {
    Layout layout;
    if (!faces || !links || !faceCount || !positive(faceCap) || !points || !pointCount || !pointCap || !chainCount ||
        !tolerance || !lineCount || !lineChain || !lineChainCount || !lineChainCap ||
        !readLayout(perPoint, xAt, yAt, zAt, layout))
      return int(kBadArgs);
    const int n = *pointCount, f = *faceCount;
    if (n < 3 || n > *pointCap || f < 1 || f > *faceCap || (*chainCount > 0 && !chain) || (*lineCount > 0 && !lines) ||
        (chainCap && *chainCount > *chainCap))
      return int(kBadArgs);
    for (int i = 0; i < 3 * f; ++i)
      if (faces[i] < 1 || faces[i] > n || links[i] < 0 || links[i] > f) return int(kBadArgs);

    Triangulator tr(*tolerance);
    TableNumbering numbering(n);
    std::vector<int> idOf(n);
    for (int i = 0; i < n; ++i) {
      const Vec3 p{layout.X(points, i), layout.Y(points, i), layout.Z(points, i)};
      if (!finite(p)) return int(kBadArgs);
      idOf[i] = tr.addPoint(p.x, p.y, p.z);
    }
    // The surface keeps its extent: its border edges bound the new triangulation, and the edges that
    // its chain requires stay required.
    for (int j = 0; j < f; ++j)
      for (int k = 0; k < 3; ++k)
        if (links[3 * j + k] == 0)
          tr.addSegment(idOf[faces[3 * j + k] - 1], idOf[faces[3 * j + (k + 1) % 3] - 1], Triangulator::kBoundary);
    for (int i = 1; i < *chainCount; ++i)
      if (chain[i - 1] >= 1 && chain[i - 1] <= n && chain[i] >= 1 && chain[i] <= n)
        tr.addSegment(idOf[chain[i - 1] - 1], idOf[chain[i] - 1], 0);
    const auto inserted = readPolylines(lines, *lineCount);
    if (!allFinite(inserted)) return int(kBadArgs);
    std::vector<std::vector<int>> ids;
    std::vector<bool> closed;
    for (const Polyline& pl : inserted) {
      ids.push_back(addPolyline(tr, pl, 0));
      closed.push_back(pl.closed);
    }
    if (!tr.triangulate()) return int(kDegenerate);
    if (marks)
      for (int i = 0; i < n; ++i) marks[i] = tr.representative(i) != i ? 1 : 0;
    tr.carve(true);
    const std::span<const Face> result = tr.faces();
    if (result.empty()) return int(kDegenerate);
    int count = n;
    int rc = writeLineChains(tr, ids, closed, numbering, points, layout, count, *pointCap, lineChain, lineChainCount,
                             *lineChainCap);
    if (rc == kOk)
      rc =
          writeFacesInTable(tr, result, numbering, points, layout, count, *pointCap, faces, links, faceCount, *faceCap);
    *pointCount = count;
    return rc;
  });
}

namespace {

// Links the faces that share an edge, in time linear in the faces: the directed edges are bucketed by
// their lower vertex (a counting sort), and each bucket, a handful of edges, is ordered by the other
// vertex so that the two faces of an edge meet; the first two edges of an edge (by their place in the
// table) are linked, a third face on an edge stays unlinked. A bucket's edges are read once, with their
// other vertex, into a small list, the buckets a few ahead asked for early: the faces of a bucket lie
// anywhere in the table.
void linkFaces(const int* faces, int f, int n, int* links) {
  std::vector<int> start(static_cast<size_t>(n) + 2, 0);
  auto lowOf = [&](int e) { return std::min(faces[e], faces[e / 3 * 3 + (e % 3 + 1) % 3]); };
  auto highOf = [&](int e) { return std::max(faces[e], faces[e / 3 * 3 + (e % 3 + 1) % 3]); };
  for (int e = 0; e < 3 * f; ++e) {
    ++start[lowOf(e) + 1];
    links[e] = 0;
  }
  for (int v = 1; v <= n + 1; ++v) start[v] += start[v - 1];
  std::vector<int> bucketed(3 * static_cast<size_t>(f));
  std::vector<int> fill(start.begin(), start.end() - 1);
  for (int e = 0; e < 3 * f; ++e) bucketed[fill[lowOf(e)]++] = e;
  constexpr int kAhead = 4;
  std::vector<std::pair<int, int>> edges;  // (other vertex, edge) of one bucket
  for (int v = 1; v <= n; ++v) {
    if (v + kAhead <= n)
      for (int i = start[v + kAhead]; i < start[v + kAhead + 1]; ++i) __builtin_prefetch(faces + bucketed[i] / 3 * 3);
    edges.clear();
    for (int i = start[v]; i < start[v + 1]; ++i) edges.emplace_back(highOf(bucketed[i]), bucketed[i]);
    // Insertion sort: buckets hold about six edges.
    for (size_t i = 1; i < edges.size(); ++i)
      for (size_t j = i; j > 0 && edges[j - 1] > edges[j]; --j) std::swap(edges[j], edges[j - 1]);
    for (size_t i = 0; i + 1 < edges.size(); ++i)
      if (edges[i].first == edges[i + 1].first) {
        links[edges[i].second] = edges[i + 1].second / 3 + 1;
        links[edges[i + 1].second] = edges[i].second / 3 + 1;
        while (i + 1 < edges.size() && edges[i].first == edges[i + 1].first) ++i;
      }
  }
}

}  // namespace

RV_ENGINE_API int RV_J_TS1(int* faces, int* faceCount, int* pointCount, int* links, int* work, int* faceCap) {
  return guarded([&] {
    if (!faces || !faceCount || !pointCount || !links || !faceCap) return int(kBadArgs);
    const int f = *faceCount, n = *pointCount;
    if (f < 0 || f > *faceCap || n < 0) return int(kBadArgs);
    for (int i = 0; i < 3 * f; ++i)
      if (faces[i] < 1 || faces[i] > n) return int(kBadArgs);
    linkFaces(faces, f, n, links);
    if (work)
      for (int j = 0; j < f; ++j) work[j] = j + 1;
    return int(kOk);
  });
}

RV_ENGINE_API int RV_J_LIMMI(int* faces, int* links, int* faceCount, int* chain, int* chainCount, int* chainCap,
                             int* pairs) {
  return guarded([&] {
    if (!faces || !links || !faceCount || !chain || !chainCount || !positive(chainCap)) return int(kBadArgs);
    const int f = *faceCount;
    if (f < 1) return int(kDegenerate);
    // The border edges read straight from the tables: a copy of every face would cost more than the
    // loops at a few million faces.
    std::vector<std::pair<int, int>> edges;
    for (int j = 0; j < f; ++j)
      for (int k = 0; k < 3; ++k) {
        const int v = faces[3 * j + k], l = links[3 * j + k];
        if (v < 1 || l < 0 || l > f) return int(kBadArgs);
        if (l == 0) edges.push_back({v - 1, faces[3 * j + (k + 1) % 3] - 1});
      }
    const auto loops = boundaryLoopsOfEdges(edges);
    if (!writeChain(loops, chain, chainCount, *chainCap)) return int(kCapacity);
    if (pairs) {
      int m = 0;
      for (const auto& loop : loops)
        for (size_t i = 1; i < loop.size() && m < *chainCap; ++i, ++m) {
          pairs[2 * m] = loop[i - 1] + 1;
          pairs[2 * m + 1] = loop[i] + 1;
        }
    }
    return int(kOk);
  });
}
