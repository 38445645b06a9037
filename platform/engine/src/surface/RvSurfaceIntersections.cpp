// Surface intersections: the lines where two surfaces meet, a polyline laid on a surface, and the
// crossings of a plan polyline (with or without arcs) with an infinite line.

#include "RvEngineDrapeIndex.h"
#include "RvEngineSurface.h"
#include "RvPredicates.h"
#include "RvSurfaceGrid.h"
#include "RvSurfaceTables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>

using namespace rv::engine;

namespace {

// Plane of a triangle as z = a x + b y + c; false for a triangle without plan area.
bool plane(const Tri3& t, double& a, double& b, double& c) {
  const double ux = t.p[1].x - t.p[0].x, uy = t.p[1].y - t.p[0].y, uz = t.p[1].z - t.p[0].z;
  const double vx = t.p[2].x - t.p[0].x, vy = t.p[2].y - t.p[0].y, vz = t.p[2].z - t.p[0].z;
  const double det = ux * vy - uy * vx;
  if (det == 0.0) return false;
  a = (uz * vy - uy * vz) / det;
  b = (ux * vz - uz * vx) / det;
  c = t.p[0].z - a * t.p[0].x - b * t.p[0].y;
  return true;
}

struct P2 {
  double x, y;
};

// Clips a convex polygon by the half plane on the left of a -> b (counter-clockwise triangle edges).
std::vector<P2> clipLeft(const std::vector<P2>& poly, const P2& a, const P2& b) {
  std::vector<P2> out;
  const size_t n = poly.size();
  for (size_t i = 0; i < n; ++i) {
    const P2& p = poly[i];
    const P2& q = poly[(i + 1) % n];
    const double sp = orient2d(a.x, a.y, b.x, b.y, p.x, p.y);
    const double sq = orient2d(a.x, a.y, b.x, b.y, q.x, q.y);
    if (sp >= 0) out.push_back(p);
    if ((sp > 0 && sq < 0) || (sp < 0 && sq > 0)) {
      const double s = sp / (sp - sq);
      out.push_back({p.x + s * (q.x - p.x), p.y + s * (q.y - p.y)});
    }
  }
  return out;
}

std::vector<P2> ccw(const Tri3& t) {
  std::vector<P2> v{{t.p[0].x, t.p[0].y}, {t.p[1].x, t.p[1].y}, {t.p[2].x, t.p[2].y}};
  if (orient2d(v[0].x, v[0].y, v[1].x, v[1].y, v[2].x, v[2].y) < 0) std::swap(v[1], v[2]);
  return v;
}

struct Plane {
  double a, b, c;  // z = a x + b y + c
  double at(double x, double y) const { return a * x + b * y + c; }
  // Bound of the rounding in at(): |a x| + |b y| + |c| times a few units of the last place.
  double slack(double x, double y) const {
    return 16 * std::numeric_limits<double>::epsilon() * (std::fabs(a * x) + std::fabs(b * y) + std::fabs(c));
  }
};

// Where two face planes meet over their common plan polygon (convex). The planes are taken as meeting at a
// vertex where their heights differ by no more than the rounding of the heights themselves, so a meeting line
// that runs exactly along face edges or through vertices (integer grids) is found whole, not lost between
// the sign tests of neighbouring faces.
// The zero set of the height difference on the polygon is a segment, a point or the whole polygon:
// - a segment (a chord, or an edge along which the surfaces meet or touch) gives from -> to;
// - a single point (the surfaces touch at a vertex) gives no line;
// - the whole polygon (coplanar faces) gives no line: where two surfaces coincide over an area, the line is
//   the border of that area, found from the neighbouring faces where the surfaces part.
// Faces that only share a border or a corner in plan (no common area) give nothing: the faces overlapping on
// either side of that border find any line along it.
bool meetingSegment(const std::vector<P2>& poly, const Plane& pa, const Plane& pb, Vec3& from, Vec3& to) {
  const size_t m = poly.size();
  double area = 0.0;
  for (size_t k = 1; k + 1 < m; ++k)
    area += orient2d(poly[0].x, poly[0].y, poly[k].x, poly[k].y, poly[k + 1].x, poly[k + 1].y);
  if (!(area > 0.0)) return false;
  std::vector<double> d(m);
  bool allZero = true;
  for (size_t k = 0; k < m; ++k) {
    const P2& p = poly[k];
    d[k] = pa.at(p.x, p.y) - pb.at(p.x, p.y);
    if (std::fabs(d[k]) <= pa.slack(p.x, p.y) + pb.slack(p.x, p.y)) d[k] = 0.0;
    allZero = allZero && d[k] == 0.0;
  }
  std::vector<P2> zeros;
  for (size_t k = 0; k < m; ++k) {
    const size_t l = (k + 1) % m;
    if (d[k] == 0.0) zeros.push_back(poly[k]);
    else if (d[l] != 0.0 && (d[k] < 0) != (d[l] < 0)) {
      const double s = d[k] / (d[k] - d[l]);
      zeros.push_back({poly[k].x + s * (poly[l].x - poly[k].x), poly[k].y + s * (poly[l].y - poly[k].y)});
    }
  }
  if (allZero || zeros.size() < 2) return false;
  // The zero set is straight: its ends are the farthest pair of the points found.
  size_t i0 = 0, i1 = 0;
  double best = -1.0;
  for (size_t i = 0; i < zeros.size(); ++i)
    for (size_t j = i + 1; j < zeros.size(); ++j) {
      const double dd = std::hypot(zeros[i].x - zeros[j].x, zeros[i].y - zeros[j].y);
      if (dd > best) best = dd, i0 = i, i1 = j;
    }
  if (best <= 0.0) return false;
  from = {zeros[i0].x, zeros[i0].y, pa.at(zeros[i0].x, zeros[i0].y)};
  to = {zeros[i1].x, zeros[i1].y, pa.at(zeros[i1].x, zeros[i1].y)};
  return true;
}

// Joins segments whose ends agree within a tolerance into polylines (nodes of degree other than 2 end
// them); closed ones repeat their first node.
class SegmentJoiner {
public:
  explicit SegmentJoiner(double tol) : m_tol(tol > 0 ? tol : 1e-12) {}

  void add(const Vec3& a, const Vec3& b) {
    const int i = node(a), j = node(b);
    if (i == j) return;
    const uint64_t key = (static_cast<uint64_t>(std::min(i, j)) << 32) | static_cast<uint32_t>(std::max(i, j));
    if (!m_seen.emplace(key, 0).second) return;
    m_adj[i].push_back(j);
    m_adj[j].push_back(i);
  }

  std::vector<std::vector<int>> lines() const {
    std::vector<std::vector<int>> out;
    std::unordered_map<uint64_t, char> used;
    auto key = [](int i, int j) {
      return (static_cast<uint64_t>(std::min(i, j)) << 32) | static_cast<uint32_t>(std::max(i, j));
    };
    auto walk = [&](int from, int to) {
      std::vector<int> line{from};
      int prev = from, cur = to;
      used[key(from, to)] = 1;
      while (true) {
        line.push_back(cur);
        if (cur == from || m_adj[cur].size() != 2) break;
        const int next = m_adj[cur][0] == prev ? m_adj[cur][1] : m_adj[cur][0];
        if (used.count(key(cur, next))) break;
        used[key(cur, next)] = 1;
        prev = cur;
        cur = next;
      }
      out.push_back(std::move(line));
    };
    for (int pass = 0; pass < 2; ++pass)
      for (size_t i = 0; i < m_adj.size(); ++i) {
        if (pass == 0 && m_adj[i].size() == 2) continue;  // open lines start at their ends first
        for (int j : m_adj[i])
          if (!used.count(key(static_cast<int>(i), j))) walk(static_cast<int>(i), j);
      }
    return out;
  }

  const std::vector<Vec3>& nodes() const { return m_nodes; }

private:
  int node(const Vec3& p) {
    const auto ix = static_cast<int64_t>(std::floor(p.x / m_tol)), iy = static_cast<int64_t>(std::floor(p.y / m_tol));
    for (int64_t dx = -1; dx <= 1; ++dx)
      for (int64_t dy = -1; dy <= 1; ++dy) {
        const auto it = m_cells.find(cell(ix + dx, iy + dy));
        if (it == m_cells.end()) continue;
        for (int n : it->second)
          if (std::fabs(m_nodes[n].x - p.x) <= m_tol && std::fabs(m_nodes[n].y - p.y) <= m_tol) return n;
      }
    m_nodes.push_back(p);
    m_adj.emplace_back();
    m_cells[cell(ix, iy)].push_back(static_cast<int>(m_nodes.size()) - 1);
    return static_cast<int>(m_nodes.size()) - 1;
  }
  static uint64_t cell(int64_t x, int64_t y) {
    return static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(y);
  }

  double m_tol;
  std::vector<Vec3> m_nodes;
  std::vector<std::vector<int>> m_adj;
  std::unordered_map<uint64_t, std::vector<int>> m_cells;
  std::unordered_map<uint64_t, char> m_seen;
};

}  // namespace

RV_ENGINE_API int RV_J_CRTR4(double* points1, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount1,
                             int* pointCap, int* faces1, int* faceCount1, double* points2, int* perPoint2, int* xAt2,
                             int* yAt2, int* zAt2, int* faces2, int* faceCount2, int* chain, int* chainCount,
                             int* chainCap, int*, double* tolerance) {
  return guarded([&] {
    Layout l1, l2;
    if (!points1 || !pointCount1 || !pointCap || !faces1 || !faceCount1 || !points2 || !faces2 || !faceCount2 ||
        !chain || !chainCount || !chainCap || !tolerance || !readLayout(perPoint, xAt, yAt, zAt, l1) ||
        !readLayout(perPoint2, xAt2, yAt2, zAt2, l2) || l1.z < 0 || l2.z < 0)
      return int(kBadArgs);
    const int n1 = *pointCount1, f1 = *faceCount1, f2 = *faceCount2;
    if (n1 < 3 || n1 > *pointCap || f1 < 1 || f2 < 1) return int(kBadArgs);
    // The second surface's point count is not given: its faces may name any point below the capacity.
    std::vector<Tri3> b;
    if (!readFaces(points2, l2, *pointCap, faces2, f2, b)) return int(kBadArgs);
    // The first surface's faces are read one at a time, and only those whose plan box meets the second
    // surface's are intersected: a large surface against a small one costs a pass over its faces.
    double bx0 = b[0].x0, by0 = b[0].y0, bx1 = b[0].x1, by1 = b[0].y1;
    for (const Tri3& t : b) {
      bx0 = std::min(bx0, t.x0);
      by0 = std::min(by0, t.y0);
      bx1 = std::max(bx1, t.x1);
      by1 = std::max(by1, t.y1);
    }
    const FaceGrid grid(std::move(b));
    // Where each point of the first surface lies against that box, one bit a side (as in line
    // clipping): a face whose three corners share a bit lies wholly beyond that side. The codes are
    // made in one pass over the points, so that the faces far away cost a byte a corner.
    constexpr uint8_t kLeft = 1, kRight = 2, kBelow = 4, kAbove = 8, kNotFinite = 16;
    std::vector<uint8_t> side(static_cast<size_t>(n1));
    for (int k = 0; k < n1; ++k) {
      const double x = l1.X(points1, k), y = l1.Y(points1, k), z = l1.Z(points1, k);
      if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) {
        side[k] = kNotFinite;
        continue;
      }
      side[k] = (x < bx0 ? kLeft : 0) | (x > bx1 ? kRight : 0) | (y < by0 ? kBelow : 0) | (y > by1 ? kAbove : 0);
    }
    SegmentJoiner joiner(*tolerance);
    std::vector<int> seen(grid.tris().size(), -1);
    std::vector<Tri3> a(1);
    for (int i = 0; i < f1; ++i) {
      // A bad face anywhere refuses the whole call; nothing is written before the last face.
      const int* face = faces1 + 3 * static_cast<size_t>(i);
      if (face[0] < 1 || face[0] > n1 || face[1] < 1 || face[1] > n1 || face[2] < 1 || face[2] > n1)
        return int(kBadArgs);
      const uint8_t s0 = side[face[0] - 1], s1 = side[face[1] - 1], s2 = side[face[2] - 1];
      if ((s0 | s1 | s2) & kNotFinite) return int(kBadArgs);
      if (s0 & s1 & s2) continue;  // no face of the second surface can meet it
      readFaces(points1, l1, n1, face, 1, a);
      const Tri3& ta = a[0];
      double aa, ab, ac;
      if (!plane(ta, aa, ab, ac)) continue;
      const std::vector<P2> pa = ccw(ta);
      grid.query(ta.x0, ta.y0, ta.x1, ta.y1, [&](int j) {
        if (seen[j] == i) return;
        seen[j] = i;
        const Tri3& tb = grid.tris()[j];
        if (tb.x1 < ta.x0 || tb.x0 > ta.x1 || tb.y1 < ta.y0 || tb.y0 > ta.y1) return;
        double ba, bb, bc;
        if (!plane(tb, ba, bb, bc)) return;
        // Common plan polygon, then where the two planes meet on it.
        std::vector<P2> poly = pa;
        const std::vector<P2> pb = ccw(tb);
        for (int e = 0; e < 3 && poly.size() >= 3; ++e) poly = clipLeft(poly, pb[e], pb[(e + 1) % 3]);
        if (poly.size() < 3) return;
        Vec3 from, to;
        if (meetingSegment(poly, {aa, ab, ac}, {ba, bb, bc}, from, to)) joiner.add(from, to);
      });
    }
    // New points follow the first surface's own points; the chain names them from 1.
    std::vector<int> number(joiner.nodes().size(), 0);
    int count = n1, written = 0;
    for (const auto& line : joiner.lines()) {
      if (written + static_cast<int>(line.size()) + 1 > *chainCap) return int(kCapacity);
      for (int v : line) {
        if (number[v] == 0) {
          if (count >= *pointCap) return int(kCapacity);
          const Vec3& p = joiner.nodes()[v];
          l1.set(points1, count, p.x, p.y, p.z);
          number[v] = ++count;
        }
        chain[written++] = number[v];
      }
      chain[written++] = 0;
    }
    *chainCount = written;
    *pointCount1 = count;
    return int(kOk);
  });
}

namespace {

// Crossings of a draped segment whose plan points lie within this many units of the last place of the
// segment's coordinates are taken as one.
constexpr double kDrapeMergeUlps = 16.0;

struct Sink {
  double* data;
  int* count;
  int cap;
  bool overflow = false;

  void point(double x, double y, double z) {
    if (*count >= cap) {
      overflow = true;
      return;
    }
    double* p = data + 3LL * *count;
    p[0] = x;
    p[1] = y;
    p[2] = z;
    ++*count;
  }
  void end() {
    if (*count > 0 && data[3LL * (*count - 1)] != kOpenEnd) point(kOpenEnd, kOpenEnd, kOpenEnd);
  }
};

}  // namespace

struct rv::engine::DrapeIndex::Grid {
  const double* points;
  Layout layout;
  int pointCount;
  const int* faces;
  int faceCount;
  // The faces read from the tables themselves, in cells of their own size along them.
  BasicFaceGrid<TableTriangles> grid;
  // The segment that last took each face (see firstVisit); the index serves one thread.
  mutable std::vector<uint32_t> visited;
  mutable uint32_t stamp = 0;

  uint32_t nextStamp() const {
    if (++stamp == 0) {
      std::fill(visited.begin(), visited.end(), 0u);
      stamp = 1;
    }
    return stamp;
  }
  // Whether face f is met for the first time by the segment of this stamp.
  bool firstVisit(int f, uint32_t segment) const {
    if (visited[f] == segment) return false;
    visited[f] = segment;
    return true;
  }

  bool matches(const double* p, const Layout& l, int n, const int* f, int count) const {
    return p == points && f == faces && n == pointCount && count == faceCount && l.per == layout.per &&
           l.x == layout.x && l.y == layout.y && l.z == layout.z;
  }
};

namespace {

// The index that RV_JV_PRZZ looks at. The library's callers lay lines on one thread; as for the contour
// series, a plain static rather than a thread_local of a library that the host may unload.
const DrapeIndex::Grid* activeDrapeGrid = nullptr;

// Calls f(p, q) for every segment of the polylines in the order the draping walks them, a closed
// polyline's closing segment last.
template <class F>
void eachDrapedSegment(const std::vector<Polyline>& lines, F&& f) {
  for (const Polyline& pl : lines) {
    const size_t n = pl.points.size();
    for (size_t i = 1; i < n; ++i) f(pl.points[i - 1], pl.points[i]);
    if (pl.closed && n > 0) f(pl.points[n - 1], pl.points.front());
  }
}

}  // namespace

rv::engine::DrapeIndex::DrapeIndex(const double* points, int perPoint, int xAt, int yAt, int zAt, int pointCount,
                                   const int* faces, int faceCount) noexcept {
  try {
    Layout layout;
    if (!points || !faces || !readLayout(&perPoint, &xAt, &yAt, &zAt, layout) || layout.z < 0 || faceCount < 1 ||
        pointCount < 3)
      return;
    if (!facesReadable(points, layout, pointCount, faces, faceCount)) return;
    grid_.reset(new Grid{
        points, layout, pointCount, faces, faceCount,
        BasicFaceGrid<TableTriangles>(TableTriangles(points, layout, faces, faceCount), CellLayout::kAlongFaces),
        std::vector<uint32_t>(static_cast<size_t>(faceCount), 0u), 0});
  } catch (...) {
    // Without an index the routine works as without it.
    grid_.reset();
  }
}

rv::engine::DrapeIndex::~DrapeIndex() = default;

bool rv::engine::DrapeIndex::indexed() const noexcept { return grid_ != nullptr; }

int64_t rv::engine::DrapeIndex::outputRows(const double* line, int lineCount) const noexcept {
  if (!grid_ || !line) return 0;
  try {
    const auto lines = readPolylines(line, lineCount);
    // A segment's crossings are its ends and at most three per face that its box meets; each piece
    // between two of them adds at most four rows to a table (an end marker, a border point, its two
    // ends), each polyline two more (the last border point and the end marker).
    int64_t rows = 0;
    eachDrapedSegment(lines, [&](const Vec3& p, const Vec3& q) {
      const long long visits =
          grid_->grid.queryCount(std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y));
      rows += 4 * (1 + 3 * visits);
    });
    return rows + 2 * static_cast<int64_t>(lines.size());
  } catch (...) { return 0; }
}

rv::engine::DrapeIndex::Scope::Scope(const DrapeIndex& index) noexcept {
  if (!index.grid_) return;
  previous_ = activeDrapeGrid;
  activeDrapeGrid = index.grid_.get();
  active_ = true;
}

rv::engine::DrapeIndex::Scope::~Scope() {
  if (active_) activeDrapeGrid = previous_;
}

RV_ENGINE_API int RV_JV_PRZZ(int* faces, int*, int* faceCount, double* points, int* perPoint, int* xAt, int* yAt,
                             int* zAt, int* pointCount, int* cap, int*, int*, double* line, int* lineCount, int*, int*,
                             double*, double* out1, int* out1Count, int* out1Cap, double* out2, int* out2Count,
                             int* out2Cap, double* out3, int* out3Count, int* out3Cap) {
  return guarded([&] {
    Layout layout;
    if (!faces || !faceCount || !points || !pointCount || !cap || !line || !lineCount || !out1 || !out1Count ||
        !out1Cap || !out2 || !out2Count || !out2Cap || !out3 || !out3Count || !out3Cap ||
        !readLayout(perPoint, xAt, yAt, zAt, layout) || layout.z < 0)
      return int(kBadArgs);
    if (*faceCount < 1 || *pointCount < 3 || *pointCount > *cap) return int(kBadArgs);
    // The faces bucketed once by an index over these very tables, or read and bucketed here.
    const DrapeIndex::Grid* kept =
        activeDrapeGrid != nullptr && activeDrapeGrid->matches(points, layout, *pointCount, faces, *faceCount)
            ? activeDrapeGrid
            : nullptr;
    std::vector<Tri3> tris;
    if (!kept && !readFaces(points, layout, *pointCount, faces, *faceCount, tris)) return int(kBadArgs);
    const auto lines = readPolylines(line, *lineCount);
    if (lines.empty()) return int(kDegenerate);
    Sink draped{out1, out1Count, *out1Cap}, vertices{out2, out2Count, *out2Cap}, outside{out3, out3Count, *out3Cap};
    *out1Count = *out2Count = *out3Count = 0;
    // The lines laid on the faces of the index, or of a grid made here; both give every face that a
    // segment crosses, so the answer is the same.
    const auto drapeOn = [&](const auto& grid) {
      for (Polyline pl : lines) {
        if (pl.closed) pl.points.push_back(pl.points.front());
        int lastSide = -1;  // 1 on the surface, 0 off it
        // The vertex line of a piece on the surface ends where the draped line ends (a border point).
        auto closeVertexRun = [&] {
          if (lastSide != 1 || *out1Count == 0 || *out2Count == 0) return;
          const double* d = out1 + 3LL * (*out1Count - 1);
          const double* v = out2 + 3LL * (*out2Count - 1);
          if (d[0] != kOpenEnd && (v[0] != d[0] || v[1] != d[1])) vertices.point(d[0], d[1], d[2]);
        };
        for (size_t i = 1; i < pl.points.size(); ++i) {
          const Vec3 p = pl.points[i - 1], q = pl.points[i];
          // Where the segment crosses face edges, in order along it.
          std::vector<double> ts{0.0, 1.0};
          // The height of each crossing along the edge it crosses, for crossings in faces too thin for
          // their plane to be taken at a point.
          std::vector<std::pair<double, double>> edgeHeights;
          // A face met in several cells gives the same crossings each time; with an index each face
          // is taken once per segment.
          const uint32_t stamp = kept ? kept->nextStamp() : 0;
          auto crossings = [&](int f) {
            if (kept && !kept->firstVisit(f, stamp)) return;
            const auto& t = grid.triangle(f);
            const double o[3] = {orient2d(p.x, p.y, q.x, q.y, t.p[0].x, t.p[0].y),
                                 orient2d(p.x, p.y, q.x, q.y, t.p[1].x, t.p[1].y),
                                 orient2d(p.x, p.y, q.x, q.y, t.p[2].x, t.p[2].y)};
            for (int e = 0; e < 3; ++e) {
              const Vec3& a = t.p[e];
              const Vec3& b = t.p[(e + 1) % 3];
              const double o1 = o[e], o2 = o[(e + 1) % 3];
              if ((o1 > 0 && o2 > 0) || (o1 < 0 && o2 < 0) || o1 == o2) continue;
              const double dx = q.x - p.x, dy = q.y - p.y, ex = b.x - a.x, ey = b.y - a.y;
              const double den = dx * ey - dy * ex;
              if (den == 0.0) continue;
              const double s = ((a.x - p.x) * ey - (a.y - p.y) * ex) / den;
              const double u = ((a.x - p.x) * dy - (a.y - p.y) * dx) / den;
              if (s > 0.0 && s < 1.0 && u >= 0.0 && u <= 1.0) {
                ts.push_back(s);
                // Along the edge from the crossing's plan point, which holds also where the
                // edge nearly runs with the segment and u is ill-conditioned.
                const double cx = p.x + s * dx - a.x, cy = p.y + s * dy - a.y;
                const double along = std::clamp((cx * ex + cy * ey) / (ex * ex + ey * ey), 0.0, 1.0);
                edgeHeights.push_back({s, a.z + along * (b.z - a.z)});
              }
            }
          };
          // With an index only the cells along the segment: they hold every face that gives a crossing.
          if (kept) grid.queryAlong(p.x, p.y, q.x, q.y, crossings);
          else grid.query(std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y), crossings);
          std::sort(ts.begin(), ts.end());
          ts.erase(std::unique(ts.begin(), ts.end()), ts.end());
          std::sort(edgeHeights.begin(), edgeHeights.end());
          auto at = [&](double s) { return Vec3{p.x + s * (q.x - p.x), p.y + s * (q.y - p.y), p.z + s * (q.z - p.z)}; };
          // Crossings a rounding apart in plan are one crossing: an edge is met from the faces on both
          // of its sides, a vertex by each of its edges, and a crossing at the segment's end by the
          // segment's end. The segment's ends stand for the crossings at their plan points.
          {
            const double near = kDrapeMergeUlps * std::numeric_limits<double>::epsilon() *
                                std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(q.x), std::fabs(q.y), 1.0});
            size_t kept = 0;
            Vec3 last = at(ts[0]);
            for (size_t k = 1; k < ts.size(); ++k) {
              const Vec3 v = at(ts[k]);
              if (std::fabs(v.x - last.x) <= near && std::fabs(v.y - last.y) <= near) {
                if (ts[k] == 1.0 && kept > 0) ts[kept] = 1.0;
                continue;
              }
              ts[++kept] = ts[k];
              last = v;
            }
            ts.resize(kept + 1);
          }
          // The surface's height at crossing k: a piece starts where the one before it ended, so
          // the height found there is kept for it.
          size_t heldAt = ts.size();
          bool heldFound = false;
          double heldZ = 0.0;
          auto alongEdge = [&](size_t k, double& z) {
            const auto e =
                std::lower_bound(edgeHeights.begin(), edgeHeights.end(), std::pair<double, double>{ts[k], -HUGE_VAL});
            if (e == edgeHeights.end() || e->first != ts[k]) return false;
            z = e->second;
            return true;
          };
          auto heightAtCrossing = [&](size_t k, const Vec3& v, double& z) {
            if (k != heldAt) {
              heldAt = k;
              int face = -1;
              heldFound = grid.height(v.x, v.y, heldZ, &face);
              if (heldFound && grid.isSliver(face)) alongEdge(k, heldZ);
            }
            if (heldFound) z = heldZ;
            return heldFound;
          };
          for (size_t k = 1; k < ts.size(); ++k) {
            const Vec3 a = at(ts[k - 1]), b = at(ts[k]), mid = at(0.5 * (ts[k - 1] + ts[k]));
            double zm;
            int midFace = -1;
            const int side = grid.height(mid.x, mid.y, zm, &midFace) ? 1 : 0;
            double za = a.z, zb = b.z;
            // A crossing that rounding put just off the surface (on its border) takes the height of
            // the face that holds the piece.
            if (side == 1) {
              const bool thin = grid.isSliver(midFace);
              if (!heightAtCrossing(k - 1, a, za) && !(thin && alongEdge(k - 1, za)))
                za = grid.heightOnPlane(midFace, a.x, a.y);
              if (!heightAtCrossing(k, b, zb) && !(thin && alongEdge(k, zb)))
                zb = grid.heightOnPlane(midFace, b.x, b.y);
            }
            if (side != lastSide) {
              closeVertexRun();
              draped.end();
              vertices.end();
              outside.end();
              if (side == 1) {
                draped.point(a.x, a.y, za);
                vertices.point(a.x, a.y, za);
              } else {
                outside.point(a.x, a.y, a.z);
              }
              lastSide = side;
            }
            if (side == 1) {
              draped.point(b.x, b.y, zb);
              if (k + 1 == ts.size()) vertices.point(b.x, b.y, zb);
            } else {
              outside.point(b.x, b.y, b.z);
            }
          }
        }
        closeVertexRun();
        draped.end();
        vertices.end();
        outside.end();
      }
    };
    if (kept) {
      drapeOn(kept->grid);
    } else {
      drapeOn(FaceGrid(std::move(tris)));
    }
    if (draped.overflow || vertices.overflow || outside.overflow) return int(kCapacity);
    return int(kOk);
  });
}

namespace {

// Crossing of segment p-q with the infinite line through a-b; s is the parameter along p-q.
bool lineCrossing(double px, double py, double qx, double qy, double ax, double ay, double bx, double by, double& s) {
  const double op = orient2d(ax, ay, bx, by, px, py), oq = orient2d(ax, ay, bx, by, qx, qy);
  if (op == 0.0 && oq == 0.0) return false;  // along the line: no single crossing
  if ((op > 0 && oq > 0) || (op < 0 && oq < 0)) return false;
  s = op / (op - oq);
  return true;
}

}  // namespace

RV_ENGINE_API int RV_JM_LINP(double* vertices, int* perPoint, int* xAt, int* yAt, int* zAt, int* vertexCount,
                             double* x1, double* y1, double* x2, double* y2, int* option, double* crossings,
                             int* crossingCount, int* crossingCap, double* parameter) {
  return guarded([&] {
    Layout layout;
    if (!vertices || !vertexCount || !x1 || !y1 || !x2 || !y2 || !option || !crossings || !crossingCount ||
        !crossingCap || !parameter || !readLayout(perPoint, xAt, yAt, zAt, layout))
      return int(kBadArgs);
    const int n = *vertexCount;
    if (n < 2 || (*x1 == *x2 && *y1 == *y2)) return int(kDegenerate);
    std::vector<Vec3> found;
    for (int i = 1; i < n; ++i) {
      double s;
      const double px = layout.X(vertices, i - 1), py = layout.Y(vertices, i - 1);
      const double qx = layout.X(vertices, i), qy = layout.Y(vertices, i);
      if (!lineCrossing(px, py, qx, qy, *x1, *y1, *x2, *y2, s)) continue;
      const double pz = layout.Z(vertices, i - 1), qz = layout.Z(vertices, i);
      found.push_back({px + s * (qx - px), py + s * (qy - py), pz + s * (qz - pz)});
    }
    if (*option != 0) {
      const double dx = *x2 - *x1, dy = *y2 - *y1;
      std::stable_sort(found.begin(), found.end(), [&](const Vec3& a, const Vec3& b) {
        return (a.x - *x1) * dx + (a.y - *y1) * dy < (b.x - *x1) * dx + (b.y - *y1) * dy;
      });
    }
    const double merge = std::max(0.0, *parameter);
    int count = 0;
    for (const Vec3& p : found) {
      if (count > 0) {
        const double* last = crossings + 3LL * (count - 1);
        if (std::hypot(p.x - last[0], p.y - last[1]) <= merge)
          continue;  // a crossing at a vertex is found by both of its segments
      }
      if (count >= *crossingCap) return int(kCapacity);
      double* o = crossings + 3LL * count++;
      o[0] = p.x;
      o[1] = p.y;
      o[2] = p.z;
    }
    *crossingCount = count;
    return int(kOk);
  });
}

RV_ENGINE_API int RV_JM_LJNP(double* vertices, int* perPoint, int* xAt, int* yAt, int* bulgeAt, int* vertexCount,
                             double* x1, double* y1, double* x2, double* y2, double* crossings, int* crossingCount,
                             int* crossingCap) {
  return guarded([&] {
    Layout layout;
    if (!vertices || !vertexCount || !x1 || !y1 || !x2 || !y2 || !crossings || !crossingCount || !crossingCap ||
        !readLayout(perPoint, xAt, yAt, bulgeAt, layout))
      return int(kBadArgs);
    const int n = *vertexCount;
    if (n < 2 || (*x1 == *x2 && *y1 == *y2)) return int(kDegenerate);
    const double dx = *x2 - *x1, dy = *y2 - *y1, len = std::hypot(dx, dy);
    const double ux = dx / len, uy = dy / len;
    int count = 0;
    auto put = [&](double x, double y) {
      if (count > 0) {
        const double* last = crossings + 3LL * (count - 1);
        if (std::hypot(x - last[0], y - last[1]) <= 1e-9 * std::max(1.0, std::hypot(x, y))) return true;
      }
      if (count >= *crossingCap) return false;
      double* o = crossings + 3LL * count++;
      o[0] = x;
      o[1] = y;
      o[2] = 0.0;
      return true;
    };
    for (int i = 1; i < n; ++i) {
      const double px = layout.X(vertices, i - 1), py = layout.Y(vertices, i - 1);
      const double qx = layout.X(vertices, i), qy = layout.Y(vertices, i);
      const double bulge = layout.Z(vertices, i - 1);
      if (bulge == 0.0 || !std::isfinite(bulge)) {
        double s;
        if (lineCrossing(px, py, qx, qy, *x1, *y1, *x2, *y2, s) && !put(px + s * (qx - px), py + s * (qy - py)))
          return int(kCapacity);
        continue;
      }
      // Arc from p to q with bulge b = tan(sweep / 4), counter-clockwise for b > 0.
      const double chord = std::hypot(qx - px, qy - py);
      if (chord == 0.0) continue;
      const double sweep = 4.0 * std::atan(bulge);
      const double r = chord / (2.0 * std::sin(std::fabs(sweep) / 2.0));
      const double mx = (px + qx) / 2, my = (py + qy) / 2;
      const double h = r * std::cos(std::fabs(sweep) / 2.0) * (bulge > 0 ? 1.0 : -1.0);
      const double cx = mx - h * (qy - py) / chord, cy = my + h * (qx - px) / chord;
      // Line points at distance r from the centre, ordered along the arc from p.
      const double t0 = (cx - *x1) * ux + (cy - *y1) * uy;
      const double fx = *x1 + t0 * ux - cx, fy = *y1 + t0 * uy - cy;
      const double d2 = r * r - (fx * fx + fy * fy);
      if (d2 < 0.0) continue;
      const double w = std::sqrt(d2);
      const double a0 = std::atan2(py - cy, px - cx);
      std::vector<std::pair<double, std::pair<double, double>>> hits;
      for (double sgn : {-1.0, 1.0}) {
        const double x = *x1 + (t0 + sgn * w) * ux, y = *y1 + (t0 + sgn * w) * uy;
        double a = std::atan2(y - cy, x - cx) - a0;
        // Angle travelled from p in the arc's own sense, in [0, 2 pi).
        if (sweep < 0) a = -a;
        a = std::fmod(a, 2 * M_PI);
        if (a < 0) a += 2 * M_PI;
        if (a <= std::fabs(sweep) + 1e-12) hits.push_back({a, {x, y}});
        if (w == 0.0) break;
      }
      std::sort(hits.begin(), hits.end());
      for (const auto& hit : hits)
        if (!put(hit.second.first, hit.second.second)) return int(kCapacity);
    }
    *crossingCount = count;
    return int(kOk);
  });
}
