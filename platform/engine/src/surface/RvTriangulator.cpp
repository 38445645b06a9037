#include "RvTriangulator.h"

#include "RvPredicates.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace rv::engine {
namespace {

uint64_t edgeKey(int u, int w) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(u)) << 32) | static_cast<uint32_t>(w);
}

// Position along the Hilbert curve of a 2^16 x 2^16 grid: neighbours in the order are neighbours in the
// plane, so the walking location takes a few steps per point. Read from the top level down, each level's
// quadrant gives two digits of the position, and the curve inside the quadrant is the whole curve with x
// and y swapped, or both mirrored, or both: the turn that the quadrant hands down to the levels below.
// Turns compose by exclusive or (bit 0 swaps, bit 1 mirrors), so a table per turn reads four levels, a
// hexadecimal digit of x and one of y, at a time.
class HilbertCurve {
public:
  constexpr HilbertCurve() : m_step{} {
    for (unsigned turn = 0; turn < 4; ++turn)
      for (unsigned xy = 0; xy < 256; ++xy) {
        unsigned t = turn, digits = 0;
        for (int level = 3; level >= 0; --level) {
          const unsigned bx = (xy >> (4 + level)) & 1u, by = (xy >> level) & 1u;
          unsigned rx = (t & 1u) ? by : bx, ry = (t & 1u) ? bx : by;
          if (t & 2u) {
            rx ^= 1u;
            ry ^= 1u;
          }
          digits = (digits << 2) | ((3u * rx) ^ ry);
          if (ry == 0) t ^= rx == 1 ? 3u : 1u;
        }
        m_step[turn][xy] = static_cast<uint16_t>(digits | (t << 8));
      }
  }

  uint32_t key(uint32_t x, uint32_t y) const {
    unsigned turn = 0;
    uint32_t d = 0;
    for (int shift = 12; shift >= 0; shift -= 4) {
      const unsigned step = m_step[turn][(((x >> shift) & 15u) << 4) | ((y >> shift) & 15u)];
      d = (d << 8) | (step & 0xffu);
      turn = step >> 8;
    }
    return d;
  }

private:
  // Per turn, for a digit of x (high four bits) and of y: the eight bits of position, and the turn
  // handed down (above them).
  uint16_t m_step[4][256];
};

constexpr HilbertCurve kHilbertCurve;

// Sorts values (key << 32 | number) by their keys, stably, so that numbers given in ascending order
// stay so among equal keys: three passes of a least-significant-digit radix sort over the key's bits.
// `spare` is working room of the same size.
void sortByKeys(LargeVector<uint64_t>& values, LargeVector<uint64_t>& spare) {
  constexpr int kDigitBits[] = {11, 11, 10};
  constexpr size_t kBuckets = size_t{1} << 11;
  std::vector<size_t> counts(3 * kBuckets, 0);
  for (const uint64_t v : values) {
    const auto key = static_cast<uint32_t>(v >> 32);
    ++counts[key & (kBuckets - 1)];
    ++counts[kBuckets + ((key >> 11) & (kBuckets - 1))];
    ++counts[2 * kBuckets + (key >> 22)];
  }
  int shift = 32;
  for (int pass = 0; pass < 3; ++pass) {
    size_t* start = counts.data() + pass * kBuckets;
    for (size_t b = 0, sum = 0; b < kBuckets; ++b) {
      const size_t c = start[b];
      start[b] = sum;
      sum += c;
    }
    const uint64_t mask = (uint64_t{1} << kDigitBits[pass]) - 1;
    for (const uint64_t v : values) spare[start[(v >> shift) & mask]++] = v;
    values.swap(spare);
    shift += kDigitBits[pass];
  }
}

// Bits set in a word, inline: without a call where the processor's own count may not be assumed.
int bitCount(uint64_t x) {
  x = x - ((x >> 1) & 0x5555555555555555ull);
  x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
  x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0full;
  return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}

// For three collinear points: does c lie on the same side of a as b (along their line)?
bool sameDirection(const Vec3& a, const Vec3& c, const Vec3& b) {
  if (a.x != b.x) return (c.x > a.x) == (b.x > a.x) && c.x != a.x;
  return (c.y > a.y) == (b.y > a.y) && c.y != a.y;
}

}  // namespace

Triangulator::Triangulator(double tolerance) : m_tol(tolerance > 0.0 && std::isfinite(tolerance) ? tolerance : 0.0) {}

void Triangulator::reserve(std::size_t n) { m_xy.reserve(n); }

int Triangulator::addPoint(double x, double y, double z) {
  m_xy.push_back({x, y, z});
  return static_cast<int>(m_xy.size()) - 1;
}

int Triangulator::addInternalPoint(double x, double y, double z) {
  // Appended in both numberings at once, so its number is the same in each.
  const int v = addPoint(x, y, z);
  m_toExt.push_back(v);
  if (!m_borderFrom.empty()) m_borderFrom.push_back(-1);
  if (!m_vtri.empty()) m_vtri.push_back(-1);
  if (!m_alias.empty()) m_alias.push_back(-1);
  return v;
}

void Triangulator::setAlias(int v, int target) {
  if (m_alias.empty()) m_alias.assign(m_xy.size(), -1);
  m_alias[v] = target;
}

int Triangulator::representative(int v) const {
  const int a = m_built ? aliasOf(v) : -1;
  return a >= 0 ? a : v;
}

void Triangulator::addSegment(int a, int b, uint8_t flags) {
  if (a == b || a < 0 || b < 0 || a >= pointCount() || b >= pointCount()) return;
  m_segments.push_back({a, b, static_cast<uint8_t>(flags | kConstrained)});
}

int Triangulator::newTri() {
  if (!m_free.empty()) {
    const int t = m_free.back();
    m_free.pop_back();
    m_state[t] = 0;
    return t;
  }
  m_tris.push_back(Face{});
  m_state.push_back(0);
  return static_cast<int>(m_tris.size()) - 1;
}

void Triangulator::freeTri(int t) {
  m_tris[t].v[0] = kDead;
  m_state[t] = 0;
  m_free.push_back(t);
}

void Triangulator::putEdgeFlags(int t, int k, uint8_t flags) {
  const unsigned shift = kEdgeBits * static_cast<unsigned>(k);
  m_state[t] = static_cast<uint16_t>((m_state[t] & ~(7u << shift)) | (static_cast<unsigned>(flags & 7u) << shift));
}

void Triangulator::rotate(int t, int r) {
  Face& T = m_tris[t];
  const Face old = T;
  uint8_t flags[3];
  for (int i = 0; i < 3; ++i) flags[i] = edgeFlags(t, (i + r) % 3);
  for (int i = 0; i < 3; ++i) {
    T.v[i] = old.v[(i + r) % 3];
    T.n[i] = old.n[(i + r) % 3];
    putEdgeFlags(t, i, flags[i]);
  }
}

double Triangulator::orient(int a, int b, const Vec3& p) const {
  const Vec3& A = m_xy[a];
  const Vec3& B = m_xy[b];
  return orient2d(A.x, A.y, B.x, B.y, p.x, p.y);
}

bool Triangulator::strictlyBetween(const Vec3& a, const Vec3& b, const Vec3& p) const {
  if (a.x != b.x) return (p.x > std::min(a.x, b.x)) && (p.x < std::max(a.x, b.x));
  return (p.y > std::min(a.y, b.y)) && (p.y < std::max(a.y, b.y));
}

bool Triangulator::conflict(int t, const Vec3& p) const {
  const Face& T = m_tris[t];
  if (T.v[2] == kInf) {
    const double o = orient(T.v[0], T.v[1], p);
    if (o != 0.0) return o > 0.0;
    return strictlyBetween(m_xy[T.v[0]], m_xy[T.v[1]], p);
  }
  const Vec3& a = m_xy[T.v[0]];
  const Vec3& b = m_xy[T.v[1]];
  const Vec3& c = m_xy[T.v[2]];
  return incircle(a.x, a.y, b.x, b.y, c.x, c.y, p.x, p.y) > 0.0;
}

int Triangulator::locate(double x, double y, int t) {
  if (t < 0 || t >= static_cast<int>(m_tris.size()) || m_tris[t].v[0] == kDead) {
    t = 0;
    while (m_tris[t].v[0] == kDead) ++t;
  }
  if (isGhost(t)) t = m_tris[t].n[0];
  const Vec3 p{x, y, 0.0};
  const size_t limit = 4 * m_tris.size() + 64;
  // The edge the walk came in by has p strictly on its inner side: it is never the way on.
  int from = -1;
  for (size_t steps = 0; steps < limit; ++steps) {
    const Face& T = m_tris[t];
    if (T.v[2] == kInf) return t;
    m_rand ^= m_rand << 13;
    m_rand ^= m_rand >> 17;
    m_rand ^= m_rand << 5;
    const int r = static_cast<int>(m_rand % 3);
    int next = -1;
    for (int i = 0; i < 3 && next < 0; ++i) {
      const int k = r + i < 3 ? r + i : r + i - 3;
      if (T.n[k] != from && orient(T.v[k], T.v[k < 2 ? k + 1 : 0], p) < 0.0) next = T.n[k];
    }
    if (next < 0) return t;
    from = t;
    t = next;
  }
  // The walk cannot cycle in exact arithmetic; scan as a last resort all the same.
  for (int s = 0; s < static_cast<int>(m_tris.size()); ++s) {
    const Face& T = m_tris[s];
    if (T.v[0] == kDead || T.v[2] == kInf) continue;
    if (orient(T.v[0], T.v[1], p) >= 0 && orient(T.v[1], T.v[2], p) >= 0 && orient(T.v[2], T.v[0], p) >= 0) return s;
  }
  for (int s = 0; s < static_cast<int>(m_tris.size()); ++s)
    if (m_tris[s].v[0] != kDead && isGhost(s) && conflict(s, p)) return s;
  return t;
}

int Triangulator::edgeIndex(int t, int u, int w) const {
  const Face& T = m_tris[t];
  for (int k = 0; k < 3; ++k)
    if (T.v[k] == u && T.v[(k + 1) % 3] == w) return k;
  return -1;
}

void Triangulator::setEdgeFlags(int t, int k, uint8_t flags) {
  const Face& T = m_tris[t];
  putEdgeFlags(t, k, flags);
  const int nb = T.n[k];
  const int kk = edgeIndex(nb, T.v[(k + 1) % 3], T.v[k]);
  if (kk >= 0) putEdgeFlags(nb, kk, flags);
}

void Triangulator::linkBack(int outer, int u, int w, int t) {
  const int k = edgeIndex(outer, w, u);
  if (k >= 0) m_tris[outer].n[k] = t;
}

bool Triangulator::insertVertex(int vi, int hint) {
  const Vec3 p = m_xy[vi];
  const int t0 = locate(p.x, p.y, hint);
  std::vector<Segment> resplit;
  std::vector<std::pair<int, uint8_t>> unmarked;
  if (!isGhost(t0)) {
    const Face& T = m_tris[t0];
    for (int k = 0; k < 3; ++k) {
      const Vec3& q = m_xy[T.v[k]];
      if (q.x == p.x && q.y == p.y) {
        setAlias(vi, T.v[k]);
        return false;
      }
    }
    // A point on a required edge splits it: the edge gives way and its two halves are required.
    for (int k = 0; k < 3; ++k) {
      const int a = m_tris[t0].v[k], b = m_tris[t0].v[(k + 1) % 3];
      const uint8_t flags = edgeFlags(t0, k);
      if ((flags & kConstrained) && orient(a, b, p) == 0.0) {
        resplit.push_back({a, vi, flags});
        resplit.push_back({vi, b, flags});
        unmarked.push_back({k, flags});
        setEdgeFlags(t0, k, 0);
      }
    }
  }

  m_stack.assign(1, t0);
  m_cavity.clear();
  m_boundary.clear();
  markRegion(t0);
  while (!m_stack.empty()) {
    const int c = m_stack.back();
    m_stack.pop_back();
    m_cavity.push_back(c);
    for (int k = 0; k < 3; ++k) {
      const Face& T = m_tris[c];
      const int nb = T.n[k];
      if (inRegion(nb)) continue;
      const uint8_t flags = edgeFlags(c, k);
      if (!(flags & kConstrained) && conflict(nb, p)) {
        markRegion(nb);
        m_stack.push_back(nb);
      } else {
        m_boundary.push_back({T.v[k], T.v[(k + 1) % 3], nb, flags});
      }
    }
  }
  // The new vertex's neighbours would be the cavity's border vertices, and in a Delaunay triangulation
  // the nearest vertex is a neighbour: a border vertex within the tolerance takes the point over.
  // A required edge with the cavity on both sides would leave a hole: refuse the point instead.
  int merge = -1;
  double nearest = 0.0;
  bool refuse = false;
  for (const BoundaryEdge& e : m_boundary) {
    refuse = refuse || inRegion(e.outer);
    if (e.u < 0) continue;
    const Vec3& q = m_xy[e.u];
    const double d = (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y);
    if ((d <= m_tol * m_tol || (q.x == p.x && q.y == p.y)) && (merge < 0 || d < nearest)) {
      merge = e.u;
      nearest = d;
    }
  }
  if (merge >= 0 || refuse) {
    for (int t : m_cavity) unmarkRegion(t);
    for (const auto& [k, flags] : unmarked) setEdgeFlags(t0, k, flags);
    if (merge >= 0) setAlias(vi, merge);
    return false;
  }

  const size_t m = m_boundary.size();
  std::vector<int>& ids = m_ids;
  ids.resize(m);
  for (size_t j = 0; j < m; ++j) ids[j] = j < m_cavity.size() ? m_cavity[j] : newTri();
  for (size_t j = m; j < m_cavity.size(); ++j) freeTri(m_cavity[j]);
  for (size_t j = 0; j < m; ++j) {
    const BoundaryEdge& e = m_boundary[j];
    Face& T = m_tris[ids[j]];
    T.v[0] = e.u;
    T.v[1] = e.w;
    T.v[2] = vi;
    T.n[0] = e.outer;
    T.n[1] = T.n[2] = -1;
    m_state[ids[j]] = e.flags;  // edge 0; the others are new and free
    linkBack(e.outer, e.u, e.w, ids[j]);
  }
  // Around the new vertex the cavity border is one loop: the triangle on edge (u, w) meets the one
  // that starts at w across (w, p). While the segments are enforced the table of border edges by
  // vertex has given its room to the vertices' triangles, and the few points inserted then (crossings)
  // find the next edge along their small cavity's border instead.
  const bool byTable = !m_borderFrom.empty();
  if (byTable)
    for (size_t j = 0; j < m; ++j) m_borderFrom[m_boundary[j].u + 1] = static_cast<int>(j);
  for (size_t j = 0; j < m; ++j) {
    const int w = m_boundary[j].w;
    const int at = byTable ? m_borderFrom[w + 1] : borderEdgeFrom(w);
    if (at < 0 || static_cast<size_t>(at) >= m || m_boundary[at].u != w) continue;
    const int other = ids[at];
    m_tris[ids[j]].n[1] = other;
    m_tris[other].n[2] = ids[j];
  }
  for (size_t j = 0; j < m; ++j) {
    const Face& T = m_tris[ids[j]];
    if (T.v[0] == kInf) rotate(ids[j], 1);
    else if (T.v[1] == kInf) rotate(ids[j], 2);
    if (!m_vtri.empty())
      for (int i = 0; i < 3; ++i)
        if (T.v[i] >= 0) m_vtri[T.v[i]] = ids[j];
  }
  m_last = ids[0];
  for (const Segment& s : resplit) enforce(s);
  return true;
}

int Triangulator::borderEdgeFrom(int u) const {
  for (size_t j = m_boundary.size(); j-- > 0;)
    if (m_boundary[j].u == u) return static_cast<int>(j);
  return -1;
}

void Triangulator::orderAlongCurve() {
  const int n = pointCount();
  double x0 = m_xy[0].x, x1 = x0, y0 = m_xy[0].y, y1 = y0;
  for (const Vec3& p : m_xy) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  const double sx = x1 > x0 ? 65535.0 / (x1 - x0) : 0.0;
  const double sy = y1 > y0 ? 65535.0 / (y1 - y0) : 0.0;
  LargeVector<uint64_t> order(n), spare(n);
  for (int i = 0; i < n; ++i) {
    const auto gx = static_cast<uint32_t>((m_xy[i].x - x0) * sx);
    const auto gy = static_cast<uint32_t>((m_xy[i].y - y0) * sy);
    order[i] = (static_cast<uint64_t>(kHilbertCurve.key(gx, gy)) << 32) | static_cast<uint32_t>(i);
  }
  sortByKeys(order, spare);  // ties keep the input order
  LargeVector<uint64_t>().swap(spare);
  m_toExt.resize(n);
  for (int i = 0; i < n; ++i) m_toExt[i] = static_cast<int>(order[i] & 0xffffffffu);
  LargeVector<uint64_t>().swap(order);
  // The points gathered in that order: the loads do not wait on each other, and those a few places
  // ahead are asked for early.
  constexpr int kAhead = 16;
  LargeVector<Vec3> inside;
  inside.reserve(m_xy.capacity());
  for (int i = 0; i < n; ++i) {
    if (i + kAhead < n) __builtin_prefetch(&m_xy[m_toExt[i + kAhead]]);
    inside.push_back(m_xy[m_toExt[i]]);
  }
  m_xy.swap(inside);
}

bool Triangulator::triangulate() {
  const int n = pointCount();
  if (n < 3) return false;
  orderAlongCurve();
  if (!m_segments.empty()) {
    LargeVector<int> toInside(n);
    for (int i = 0; i < n; ++i) toInside[m_toExt[i]] = i;
    for (Segment& sg : m_segments) {
      sg.a = toInside[sg.a];
      sg.b = toInside[sg.b];
    }
  }

  // The first triangle: the first point, the first one apart from it, the first one off their line.
  auto apart = [&](int u, int w) {
    const Vec3 &P = m_xy[u], &Q = m_xy[w];
    const double d = std::hypot(P.x - Q.x, P.y - Q.y);
    return d > m_tol && (P.x != Q.x || P.y != Q.y);
  };
  const int a = 0;
  int b = -1, c = -1;
  for (int i = 1; i < n && b < 0; ++i)
    if (apart(a, i)) b = i;
  for (int i = b + 1; b >= 0 && i < n && c < 0; ++i)
    if (apart(a, i) && apart(b, i) && orient(a, b, m_xy[i]) != 0.0) c = i;
  if (c < 0) {
    toCallerNumbering();
    return false;
  }
  int v0 = a, v1 = b, v2 = c;
  if (orient(a, b, m_xy[c]) < 0.0) std::swap(v1, v2);

  // A triangulation of n points has fewer than 2n triangles, ghosts included.
  m_tris.reserve(2 * static_cast<size_t>(n) + 64);
  m_state.reserve(2 * static_cast<size_t>(n) + 64);
  m_tris.assign(4, Face{});
  m_state.assign(4, 0);
  const int T0 = 0, g0 = 1, g1 = 2, g2 = 3;
  m_tris[T0] = Face{{v0, v1, v2}, {g0, g1, g2}};
  m_tris[g0] = Face{{v1, v0, kInf}, {T0, g2, g1}};
  m_tris[g1] = Face{{v2, v1, kInf}, {T0, g0, g2}};
  m_tris[g2] = Face{{v0, v2, kInf}, {T0, g1, g0}};
  m_last = T0;
  m_built = true;
  m_borderFrom.assign(static_cast<size_t>(n) + 1, -1);
  for (int i = 1; i < n; ++i)
    if (i != b && i != c) insertVertex(i, m_last);

  // Enforce the segments, each found from a triangle at its first vertex; splitting may append more
  // of them, so go by index.
  if (!m_segments.empty()) {
    // The table of border edges by vertex is not needed from here on: its room holds the vertices'
    // triangles, so that enforcing the segments takes no more memory than inserting the points.
    m_vtri.swap(m_borderFrom);
    m_vtri.assign(m_xy.size(), -1);
    for (size_t t = 0; t < m_tris.size(); ++t)
      if (m_tris[t].v[0] != kDead)
        for (int v : m_tris[t].v)
          if (v >= 0) m_vtri[v] = static_cast<int>(t);
  }
  for (size_t i = 0; i < m_segments.size(); ++i) enforce(m_segments[i]);
  toCallerNumbering();
  return true;
}

void Triangulator::toCallerNumbering() {
  LargeVector<int>().swap(m_vtri);
  LargeVector<int>().swap(m_borderFrom);
  std::vector<Segment>().swap(m_segments);
  // The points stay in the inside order; the caller's numbers find them through m_toInside.
  m_toInside.resize(m_xy.size());
  for (size_t i = 0; i < m_toExt.size(); ++i) m_toInside[m_toExt[i]] = static_cast<int>(i);
  if (!m_alias.empty()) {
    LargeVector<int> alias(m_alias.size(), -1);
    for (size_t i = 0; i < m_alias.size(); ++i)
      if (m_alias[i] >= 0) alias[m_toExt[i]] = m_toExt[m_alias[i]];
    m_alias.swap(alias);
  }
}

void Triangulator::fillPseudoPolygon(int a, int b, const std::vector<int>& poly, size_t lo, size_t hi,
                                     std::vector<std::array<int, 3>>& out) const {
  if (lo >= hi) return;
  size_t c = lo;
  const Vec3& A = m_xy[a];
  const Vec3& B = m_xy[b];
  for (size_t i = lo + 1; i < hi; ++i) {
    const Vec3& C = m_xy[poly[c]];
    const Vec3& D = m_xy[poly[i]];
    if (incircle(A.x, A.y, B.x, B.y, C.x, C.y, D.x, D.y) > 0.0) c = i;
  }
  out.push_back({a, b, poly[c]});
  fillPseudoPolygon(a, poly[c], poly, lo, c, out);
  fillPseudoPolygon(poly[c], b, poly, c + 1, hi, out);
}

void Triangulator::replaceRegion(const std::vector<int>& removed, const std::vector<std::array<int, 3>>& tris, int a,
                                 int b, uint8_t flags) {
  for (int t : removed) markRegion(t);
  std::unordered_map<uint64_t, std::pair<int, uint8_t>> outside;
  // A required edge can lie inside the region as a slit: the segment passes beside one of its ends
  // while the faces on both of its sides reach across the segment. It must come back with its flags.
  std::unordered_map<uint64_t, uint8_t> slits;
  for (int t : removed)
    for (int k = 0; k < 3; ++k) {
      const Face& T = m_tris[t];
      const int u = T.v[k], w = T.v[(k + 1) % 3];
      const uint8_t f = edgeFlags(t, k);
      if (!inRegion(T.n[k])) outside[edgeKey(u, w)] = {T.n[k], f};
      else if ((f & kConstrained) && u < w) slits[edgeKey(u, w)] = f;
    }
  for (int t : removed) freeTri(t);
  std::unordered_map<uint64_t, std::pair<int, int>> inner;
  for (const auto& v : tris) {
    const int t = newTri();
    m_tris[t] = Face{{v[0], v[1], v[2]}, {-1, -1, -1}};
    for (int k = 0; k < 3; ++k) {
      const int u = v[k], w = v[(k + 1) % 3];
      if (const auto it = outside.find(edgeKey(u, w)); it != outside.end()) {
        m_tris[t].n[k] = it->second.first;
        putEdgeFlags(t, k, it->second.second);
        linkBack(it->second.first, u, w, t);
      } else if (const auto in = inner.find(edgeKey(w, u)); in != inner.end()) {
        const auto [o, ok] = in->second;
        m_tris[t].n[k] = o;
        m_tris[o].n[ok] = t;
        const bool base = (u == a && w == b) || (u == b && w == a);
        uint8_t f = base ? flags : 0;
        if (const auto sl = slits.find(edgeKey(std::min(u, w), std::max(u, w))); sl != slits.end()) {
          f |= sl->second;
          slits.erase(sl);
        }
        putEdgeFlags(t, k, f);
        putEdgeFlags(o, ok, f);
      } else {
        inner[edgeKey(u, w)] = {t, k};
      }
    }
    for (int k = 0; k < 3; ++k) m_vtri[v[k]] = t;
    m_last = t;
  }
  // A slit that the new triangles do not hold as an edge is required again.
  for (const auto& [key, f] : slits)
    m_segments.push_back({static_cast<int>(key >> 32), static_cast<int>(key & 0xffffffffu), f});
}

int Triangulator::splitAtCrossing(int a, int b, int t, int k) {
  const Face& T = m_tris[t];
  const int r = T.v[k], l = T.v[(k + 1) % 3];
  const Vec3 &A = m_xy[a], &B = m_xy[b], &R = m_xy[r], &L = m_xy[l];
  // Parameter of the crossing along r -> l.
  const double d1x = B.x - A.x, d1y = B.y - A.y, d2x = L.x - R.x, d2y = L.y - R.y;
  const double den = d1x * d2y - d1y * d2x;
  double s = den != 0.0 ? ((R.x - A.x) * d1y - (R.y - A.y) * d1x) / den : 0.5;
  s = std::clamp(s, 0.0, 1.0);
  const double x = R.x + s * d2x, y = R.y + s * d2y, z = R.z + s * (L.z - R.z);
  const uint8_t old = edgeFlags(t, k);
  int vi = addInternalPoint(x, y, z);
  setEdgeFlags(t, k, 0);
  if (!insertVertex(vi, t)) {
    if (aliasOf(vi) < 0) {
      setEdgeFlags(t, k, old);
      return -1;
    }
    vi = aliasOf(vi);
  }
  ++m_crossings;
  m_segments.push_back({r, vi, old});
  m_segments.push_back({vi, l, old});
  return vi;
}

void Triangulator::enforce(const Segment& first) {
  std::vector<Segment> todo{first};
  // Each step either finishes a piece or splits it at a vertex; rounding at crossings cannot make
  // this go on for ever, but a bound keeps any input from doing so.
  size_t budget = 64 + 8 * (m_xy.size() + m_segments.size());
  while (!todo.empty() && budget-- > 0) {
    const Segment s = todo.back();
    todo.pop_back();
    const int a = aliasOf(s.a) >= 0 ? aliasOf(s.a) : s.a;
    const int b = aliasOf(s.b) >= 0 ? aliasOf(s.b) : s.b;
    if (a == b || m_vtri[a] < 0 || m_vtri[b] < 0) continue;
    const Vec3 A = m_xy[a], B = m_xy[b];

    // Turn around a until the triangle whose corner holds the direction to b.
    int found = -1, fi = -1;
    bool handled = false;
    const int start = m_vtri[a];
    int t = start;
    for (size_t guard = 0; guard < m_tris.size() + 8; ++guard) {
      const Face& T = m_tris[t];
      int i = 0;
      while (i < 3 && T.v[i] != a) ++i;
      if (i == 3) break;
      const int c1 = T.v[(i + 1) % 3], c2 = T.v[(i + 2) % 3];
      if (c1 == b) {
        setEdgeFlags(t, i, edgeFlags(t, i) | s.flags);
        handled = true;
        break;
      }
      if (c2 == b) {
        const int k = (i + 2) % 3;
        setEdgeFlags(t, k, edgeFlags(t, k) | s.flags);
        handled = true;
        break;
      }
      if (c1 != kInf && c2 != kInf) {
        const double o1 = orient(a, c1, B), o2 = orient(a, c2, B);
        if (o1 == 0.0 && sameDirection(A, m_xy[c1], B)) {
          setEdgeFlags(t, i, edgeFlags(t, i) | s.flags);
          todo.push_back({c1, b, s.flags});
          handled = true;
          break;
        }
        if (o2 == 0.0 && sameDirection(A, m_xy[c2], B)) {
          const int k = (i + 2) % 3;
          setEdgeFlags(t, k, edgeFlags(t, k) | s.flags);
          todo.push_back({c2, b, s.flags});
          handled = true;
          break;
        }
        if (o1 > 0.0 && o2 < 0.0) {
          found = t;
          fi = i;
          break;
        }
      }
      t = T.n[(i + 2) % 3];
      if (t == start) break;
    }
    if (handled || found < 0) continue;

    // Walk along a -> b collecting the crossed triangles and the vertices on either side.
    std::vector<int> removed{found};
    std::vector<int> left{m_tris[found].v[(fi + 2) % 3]}, right{m_tris[found].v[(fi + 1) % 3]};
    int cur = found, k = (fi + 1) % 3;
    int end = -1;
    bool split = false;
    while (true) {
      if (edgeFlags(cur, k) & kConstrained) {
        const int x = splitAtCrossing(a, b, cur, k);
        if (x >= 0) {
          todo.push_back({x, b, s.flags});
          todo.push_back({a, x, s.flags});
        }
        split = true;
        break;
      }
      const int r = m_tris[cur].v[k], l = m_tris[cur].v[(k + 1) % 3];
      const int nt = m_tris[cur].n[k];
      if (isGhost(nt)) {
        split = true;  // cannot happen for a segment inside the hull
        break;
      }
      const int kk = edgeIndex(nt, l, r);
      const int d = m_tris[nt].v[(kk + 2) % 3];
      removed.push_back(nt);
      if (d == b) {
        end = b;
        break;
      }
      const double o = orient2d(A.x, A.y, B.x, B.y, m_xy[d].x, m_xy[d].y);
      if (o == 0.0) {
        end = d;
        break;
      }
      if (o > 0.0) {
        left.push_back(d);
        k = (kk + 1) % 3;  // edge (r, d)
      } else {
        right.push_back(d);
        k = (kk + 2) % 3;  // edge (d, l)
      }
      cur = nt;
    }
    if (split) continue;
    if (end != b) todo.push_back({end, b, s.flags});
    std::vector<std::array<int, 3>> tris;
    fillPseudoPolygon(a, end, left, 0, left.size(), tris);
    std::reverse(right.begin(), right.end());
    fillPseudoPolygon(end, a, right, 0, right.size(), tris);
    replaceRegion(removed, tris, a, end, s.flags);
  }
}

void Triangulator::carve(bool byBoundary) { carveBy(byBoundary ? 1 : 0); }

void Triangulator::carveIntersection() { carveBy(3); }

void Triangulator::carveBy(int need) {
  if (m_compacted) return;
  const size_t n = m_tris.size();
  if (need == 0) {
    peelHullSlivers();  // every other triangle of the hull stays
    return;
  }
  m_keep.assign(n, 0);
  std::vector<int8_t> state(n, -1);
  std::vector<int> queue;
  queue.reserve(n);
  for (size_t t = 0; t < n; ++t)
    if (m_tris[t].v[0] != kDead && isGhost(static_cast<int>(t))) {
      state[t] = 0;
      queue.push_back(static_cast<int>(t));
    }
  for (size_t q = 0; q < queue.size(); ++q) {
    const Face& T = m_tris[queue[q]];
    for (int k = 0; k < 3; ++k) {
      const int nb = T.n[k];
      if (nb < 0 || state[nb] >= 0) continue;
      const uint8_t f = edgeFlags(queue[q], k);
      const int flip = ((f & kBoundary) ? 1 : 0) | ((f & kSecondBoundary) ? 2 : 0);
      state[nb] = static_cast<int8_t>(state[queue[q]] ^ flip);
      queue.push_back(nb);
    }
  }
  for (size_t t = 0; t < n; ++t) {
    if (m_tris[t].v[0] == kDead || isGhost(static_cast<int>(t))) continue;
    m_keep[t] = state[t] >= 0 && (state[t] & need) == need;
  }
}

bool Triangulator::inLineWithinRounding(int a, int b, int c) const {
  const Vec3 &A = m_xy[a], &B = m_xy[b], &C = m_xy[c];
  const double ex = B.x - A.x, ey = B.y - A.y, length2 = ex * ex + ey * ey;
  const double along = (C.x - A.x) * ex + (C.y - A.y) * ey;
  if (!(along > 0.0 && along < length2)) return false;
  // Twice the area over the length is the distance from the line.
  const double twiceArea = std::fabs(orient2d(A.x, A.y, B.x, B.y, C.x, C.y));
  const double scale =
      std::max({std::fabs(A.x), std::fabs(A.y), std::fabs(B.x), std::fabs(B.y), std::fabs(C.x), std::fabs(C.y)});
  return twiceArea <= kInLineUlps * std::numeric_limits<double>::epsilon() * scale * std::sqrt(length2);
}

void Triangulator::peelHullSlivers() {
  m_keep.clear();
  // Triangles with an edge on the border, and that edge in their own turn.
  std::vector<std::array<int, 3>> border;
  for (size_t t = 0; t < m_tris.size(); ++t) {
    const Face& G = m_tris[t];
    if (G.v[0] != kDead && G.v[2] == kInf) border.push_back({G.n[0], G.v[1], G.v[0]});
  }
  while (!border.empty()) {
    const auto [t, a, b] = border.back();
    border.pop_back();
    if (t < 0 || m_tris[t].v[0] == kDead || isGhost(t) || (!m_keep.empty() && !m_keep[t])) continue;
    const int k = edgeIndex(t, a, b);
    if (k < 0 || (edgeFlags(t, k) & kConstrained)) continue;
    const Face& T = m_tris[t];
    const int c = T.v[(k + 2) % 3];
    if (!inLineWithinRounding(a, b, c)) continue;
    if (m_keep.empty()) m_keep.assign(m_tris.size(), 1);
    m_keep[t] = 0;
    // Its other two edges are on the border now, seen from the triangles beyond them.
    border.push_back({T.n[(k + 1) % 3], c, b});
    border.push_back({T.n[(k + 2) % 3], a, c});
  }
}

std::span<const Face> Triangulator::faces() {
  if (!m_built) return {};
  if (m_compacted) return {m_tris.data(), m_tris.size()};
  m_compacted = true;
  const size_t n = m_tris.size();
  const bool carved = m_keep.size() == n;
  // A bit for each kept triangle and the number of kept ones before each word of bits: the rank of
  // a kept triangle is its new number, never above its old one, so the triangles move down in place.
  const size_t words = (n + 63) / 64;
  LargeVector<uint64_t> kept(words, 0);
  LargeVector<int> before(words, 0);
  for (size_t t = 0; t < n; ++t) {
    const Face& T = m_tris[t];
    if (T.v[0] != kDead && T.v[2] != kInf && (!carved || m_keep[t])) kept[t >> 6] |= uint64_t{1} << (t & 63);
  }
  int count = 0;
  for (size_t w = 0; w < words; ++w) {
    before[w] = count;
    count += bitCount(kept[w]);
  }
  auto isKept = [&](size_t t) { return ((kept[t >> 6] >> (t & 63)) & 1u) != 0; };
  auto rank = [&](size_t t) { return before[t >> 6] + bitCount(kept[t >> 6] & ((uint64_t{1} << (t & 63)) - 1)); };
  for (size_t t = 0; t < n; ++t) {
    if (!isKept(t)) continue;
    Face f = m_tris[t];
    for (int& v : f.v) v = m_toExt[v];
    for (int& nb : f.n) nb = nb >= 0 && isKept(static_cast<size_t>(nb)) ? rank(static_cast<size_t>(nb)) : -1;
    m_tris[rank(t)] = f;
  }
  m_tris.resize(static_cast<size_t>(count));
  LargeVector<int>().swap(m_toExt);
  LargeVector<uint16_t>().swap(m_state);
  std::vector<int8_t>().swap(m_keep);
  std::vector<int>().swap(m_free);
  return {m_tris.data(), m_tris.size()};
}

}  // namespace rv::engine
