/*
 * Converts between the flat arrays of the callers and the structures of a section, and supplies
 * the geometry that works on them. Arrays are read into points, columns, lines and adjectives,
 * processed as a plane graph, and written back after the capacities have been tested. Points are
 * referred to by numbers counted from 1, and 0 stands for none or for a separator. Faces are
 * traced from the lines with the interior on the left, so their area is positive. Functions that
 * change a section keep lines and columns in step with the point numbers.
 */
#include "IgSection.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace rvig {

// Returns the index from 0 of the first column whose range includes the number, or -1 for a point
// that belongs to none.
int Section::columnOf(int number) const {
  for (size_t c = 0; c < cols.size(); ++c) {
    if (number >= cols[c].first && number <= cols[c].last) return static_cast<int>(c);
  }
  return -1;
}

// The result is 0 without columns. Callers use it as a count of leading points, which works
// because points are numbered from 1.
int Section::lastColumnPoint() const {
  int last = 0;
  for (const Column& c : cols) last = std::max(last, c.last);
  return last;
}

std::vector<Pt> readPoints(const double* data, int count) {
  std::vector<Pt> pts(static_cast<size_t>(std::max(count, 0)));
  for (size_t i = 0; i < pts.size(); ++i) pts[i] = {data[2 * i], data[2 * i + 1]};
  return pts;
}

void writePoints(const std::vector<Pt>& pts, double* data) {
  for (size_t i = 0; i < pts.size(); ++i) {
    data[2 * i] = pts[i].x;
    data[2 * i + 1] = pts[i].y;
  }
}

// Rows are key, first, last. The polygon table has the same form, so storePolygons can write it
// with writeColumns.
std::vector<Column> readColumns(const int* data, int count) {
  std::vector<Column> cols(static_cast<size_t>(std::max(count, 0)));
  for (size_t i = 0; i < cols.size(); ++i) cols[i] = {data[3 * i], data[3 * i + 1], data[3 * i + 2]};
  return cols;
}

void writeColumns(const std::vector<Column>& cols, int* data) {
  for (size_t i = 0; i < cols.size(); ++i) {
    data[3 * i] = cols[i].key;
    data[3 * i + 1] = cols[i].first;
    data[3 * i + 2] = cols[i].last;
  }
}

std::vector<Edge> readEdges(const int* data, int count) {
  std::vector<Edge> edges(static_cast<size_t>(std::max(count, 0)));
  for (size_t i = 0; i < edges.size(); ++i) {
    // The sign of the start number carries the column flag: the pair -4, 5 becomes a line from 4
    // to 5 with the flag set. writeEdges puts the sign back.
    const int start = data[2 * i];
    edges[i] = {std::abs(start), data[2 * i + 1], start < 0};
  }
  return edges;
}

void writeEdges(const std::vector<Edge>& edges, int* data) {
  for (size_t i = 0; i < edges.size(); ++i) {
    data[2 * i] = edges[i].column ? -edges[i].a : edges[i].a;
    data[2 * i + 1] = edges[i].b;
  }
}

std::vector<Adjective> readAdjectives(const int* data, int count) {
  std::vector<Adjective> adj(static_cast<size_t>(std::max(count, 0)));
  for (size_t i = 0; i < adj.size(); ++i) {
    // A row has five values, and their order here has to match writeAdjectives.
    const int* r = data + 5 * i;
    adj[i] = {r[0], r[1], r[2], r[3], r[4]};
  }
  return adj;
}

void writeAdjectives(const std::vector<Adjective>& adj, int* data) {
  for (size_t i = 0; i < adj.size(); ++i) {
    int* r = data + 5 * i;
    r[0] = adj[i].borehole;
    r[1] = adj[i].boundary;
    r[2] = adj[i].contact;
    r[3] = adj[i].extrapolate;
    r[4] = adj[i].reserved;
  }
}

// Gives the number of points to read when no count is passed, or 0 if there are neither lines nor
// columns.
int highestPoint(const std::vector<Edge>& edges, const std::vector<Column>& cols) {
  int high = 0;
  for (const Edge& e : edges) high = std::max({high, e.a, e.b});
  for (const Column& c : cols) high = std::max({high, c.first, c.last});
  return high;
}

bool readSection(Section& s, const double* pts, int pointCount, const int* cols, int columnCount, const int* edges,
                 int edgeCount) {
  if (pointCount < 0 || columnCount < 0 || edgeCount < 0) return false;
  s.pts = readPoints(pts, pointCount);
  s.cols = readColumns(cols, columnCount);
  s.edges = readEdges(edges, edgeCount);
  // Range checks come after reading because they need the point count held by the section. On
  // failure the section stays filled with the refused data.
  for (const Edge& e : s.edges) {
    if (!s.valid(e.a) || !s.valid(e.b)) return false;
  }
  for (const Column& c : s.cols) {
    if (!s.valid(c.first) || !s.valid(c.last) || c.first > c.last) return false;
  }
  return true;
}

// Serves callers that pass no point count. The points are read up to the highest number used, so a
// line number cannot be too high and only the lower limit is checked.
bool readUncounted(Section& s, const double* pts, const int* cols, int columnCount, const int* edges, int edgeCount) {
  if (columnCount < 0 || edgeCount < 0) return false;
  s.cols = readColumns(cols, columnCount);
  s.edges = readEdges(edges, edgeCount);
  for (const Edge& e : s.edges) {
    if (e.a < 1 || e.b < 1) return false;
  }
  s.pts = readPoints(pts, highestPoint(s.edges, s.cols));
  return true;
}

// Null means that no limit applies, and a negative capacity counts as 0, so that only an empty
// result fits.
bool fits(size_t count, const int* capacity) {
  return capacity == nullptr || count <= static_cast<size_t>(std::max(*capacity, 0));
}

int storeSection(const Section& s, double* points, int* pointCount, const int* pointCapacity, int* edges,
                 int* edgeCount, const int* edgeCapacity) {
  if (!fits(s.pts.size(), pointCapacity) || !fits(s.edges.size(), edgeCapacity)) return kCapacityExceeded;
  writePoints(s.pts, points);
  writeEdges(s.edges, edges);
  *pointCount = s.pointCount();
  *edgeCount = static_cast<int>(s.edges.size());
  return 0;
}

// Walks each line once in either direction, always turning so that the face stays on the left, and
// returns the faces that enclose an area. Lines with equal ends or with numbers out of range are
// ignored.
std::vector<Ring> traceFaces(const std::vector<Pt>& pts, const std::vector<Edge>& edges) {
  const int n = static_cast<int>(pts.size());
  // Neighbours of each point in counter-clockwise order of direction.
  std::vector<std::vector<int>> around(static_cast<size_t>(n + 1));
  for (const Edge& e : edges) {
    if (e.a == e.b || e.a < 1 || e.b < 1 || e.a > n || e.b > n) continue;
    auto& la = around[static_cast<size_t>(e.a)];
    // A repeated line would put the same neighbour in the list twice and spoil the turning order.
    // Looking at one end is enough, as both lists are filled together.
    if (std::find(la.begin(), la.end(), e.b) != la.end()) continue;
    la.push_back(e.b);
    around[static_cast<size_t>(e.b)].push_back(e.a);
  }
  auto angle = [&](int from, int to) {
    const Pt& p = pts[static_cast<size_t>(from - 1)];
    const Pt& q = pts[static_cast<size_t>(to - 1)];
    return std::atan2(q.y - p.y, q.x - p.x);
  };
  for (int v = 1; v <= n; ++v) {
    auto& l = around[static_cast<size_t>(v)];
    std::sort(l.begin(), l.end(), [&](int a, int b) { return angle(v, a) < angle(v, b); });
  }
  std::map<std::pair<int, int>, bool> used;
  std::vector<Ring> rings;
  for (int u = 1; u <= n; ++u) {
    for (int v : around[static_cast<size_t>(u)]) {
      if (used[{u, v}]) continue;
      Ring ring;
      int a = u;
      int b = v;
      // Each direction has exactly one successor and one predecessor, so the walk returns to the
      // direction it began with and stops there.
      while (!used[{a, b}]) {
        used[{a, b}] = true;
        ring.push_back(a);
        // At b, the next direction clockwise from the way back to a keeps the face on the left.
        const auto& l = around[static_cast<size_t>(b)];
        const size_t back = static_cast<size_t>(std::find(l.begin(), l.end(), a) - l.begin());
        // One step back in counter-clockwise order is one step clockwise, and adding the size
        // avoids going below zero: with 4 neighbours and back at 0 the index is 3. At a dead end
        // the only neighbour is the point just left, so the walk turns round.
        const int next = l[(back + l.size() - 1) % l.size()];
        a = b;
        b = next;
      }
      // The outside of a connected group of lines is walked clockwise and has a negative area, and
      // a mere chain of lines has area 0 apart from rounding. Both are dropped here.
      if (ringArea(pts, ring) > 0.0) rings.push_back(std::move(ring));
    }
  }
  return rings;
}

// Sums the cross products of successive points. For (0, 0), (2, 0), (2, 1) the sum is 2 and the
// area 1; the reverse order gives -1. Callers rely on this sign for the direction of a ring.
double ringArea(const std::vector<Pt>& pts, const Ring& ring) {
  double twice = 0.0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const Pt& p = pts[static_cast<size_t>(ring[i] - 1)];
    const Pt& q = pts[static_cast<size_t>(ring[(i + 1) % ring.size()] - 1)];
    twice += p.x * q.y - q.x * p.y;
  }
  return twice / 2.0;
}

bool ringContains(const std::vector<Pt>& pts, const Ring& ring, Pt p) {
  bool inside = false;
  for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const Pt& a = pts[static_cast<size_t>(ring[i] - 1)];
    const Pt& b = pts[static_cast<size_t>(ring[j] - 1)];
    // Counts the sides crossed by a ray to the right; an odd count means inside. A side counts
    // only if its ends lie on different sides of the ray's height, which excludes horizontal sides
    // and so a division by zero, and counts a vertex passed by the ray once.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// The row covers the points but not the closing 0. In an empty table a ring of three points gets 1
// to 3, the list grows to four entries, and the next ring starts at 5.
void appendPolygon(PolygonTable& t, int key, const Ring& ring) {
  const int first = static_cast<int>(t.list.size()) + 1;
  t.list.insert(t.list.end(), ring.begin(), ring.end());
  t.table.push_back({key, first, static_cast<int>(t.list.size())});
  t.list.push_back(0);
}

int storePolygons(const PolygonTable& t, int* list, int* listCount, const int* listCapacity, int* table,
                  int* tableCount, const int* tableCapacity) {
  if (!fits(t.list.size(), listCapacity) || !fits(t.table.size(), tableCapacity)) return kCapacityExceeded;
  std::copy(t.list.begin(), t.list.end(), list);
  writeColumns(t.table, table);
  *listCount = static_cast<int>(t.list.size());
  *tableCount = static_cast<int>(t.table.size());
  return 0;
}

bool readPolygons(const int* list, int listCount, const int* table, int tableCount, std::vector<Ring>& rings,
                  std::vector<int>& keys) {
  rings.clear();
  keys.clear();
  for (int k = 0; k < tableCount; ++k) {
    const int* r = table + 3 * k;
    // An empty range is refused, so each ring has at least one number. A negative list count means
    // that the length is unknown and its upper limit is not tested.
    if (r[1] < 1 || r[2] < r[1] || (listCount >= 0 && r[2] > listCount)) return false;
    // First and last count from 1 and are both included, which as a half-open range is first - 1
    // up to last.
    rings.emplace_back(list + r[1] - 1, list + r[2]);
    keys.push_back(r[0]);
  }
  return true;
}

int polygonAt(const std::vector<Pt>& pts, const std::vector<Ring>& rings, Pt p) {
  int best = 0;
  double bestArea = 0.0;
  for (size_t k = 0; k < rings.size(); ++k) {
    const Ring& r = rings[k];
    bool ok = r.size() >= 3;
    // The numbers must be checked before ringContains, which uses them as indexes. A ring that
    // fails is passed over and does not end the search.
    for (int n : r) ok = ok && n >= 1 && n <= static_cast<int>(pts.size());
    if (!ok || !ringContains(pts, r, p)) continue;
    const double area = std::fabs(ringArea(pts, r));
    // The smallest area wins so that a polygon lying within another is found rather than the one
    // around it. At equal area the earlier ring is kept.
    if (best == 0 || area < bestArea) {
      best = static_cast<int>(k) + 1;
      bestArea = area;
    }
  }
  return best;
}

// Grows with the largest coordinate: values up to 5000 give 0.0005. Below a size of 1 it stays at
// 1e-7.
double tolerance(const std::vector<Pt>& pts) {
  double scale = 1.0;
  for (const Pt& p : pts) scale = std::max({scale, std::fabs(p.x), std::fabs(p.y)});
  return 1e-7 * scale;
}

double distance(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }

double distanceToSegment(Pt p, Pt a, Pt b, double* param) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  // A segment without length has no direction, so t is 0 and the distance is measured to a.
  double t = len2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
  // Positions beyond the segment are moved to the nearer end, which makes this the distance to the
  // segment and not to its endless line.
  t = std::clamp(t, 0.0, 1.0);
  if (param != nullptr) *param = t;
  return distance(p, {a.x + t * dx, a.y + t * dy});
}

namespace {

// Positive when c lies to the left of the direction from a to b, negative on the right and zero on
// the line.
double orient(Pt a, Pt b, Pt c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// True when p lies on segment ab away from both ends.
bool onInterior(Pt p, Pt a, Pt b, double tol) {
  if (distance(p, a) <= tol || distance(p, b) <= tol) return false;
  return distanceToSegment(p, a, b) <= tol;
}

}  // namespace

bool segmentsConflict(Pt a, Pt b, Pt c, Pt d, double tol) {
  // This test has to come before the one for shared ends. Segments from (0, 0) to (4, 0) and to
  // (2, 0) share an end but overlap, and they conflict because (2, 0) lies inside the first.
  if (onInterior(c, a, b, tol) || onInterior(d, a, b, tol) || onInterior(a, c, d, tol) || onInterior(b, c, d, tol)) {
    return true;
  }
  const bool shared = distance(a, c) <= tol || distance(a, d) <= tol || distance(b, c) <= tol || distance(b, d) <= tol;
  if (shared) return false;
  const double o1 = orient(a, b, c);
  const double o2 = orient(a, b, d);
  const double o3 = orient(c, d, a);
  const double o4 = orient(c, d, b);
  // Each segment must have the ends of the other strictly on opposite sides. Touching has been
  // dealt with above, so a zero is not taken as a crossing.
  return ((o1 > 0) != (o2 > 0)) && ((o3 > 0) != (o4 > 0)) && o1 != 0 && o2 != 0 && o3 != 0 && o4 != 0;
}

bool edgeConflicts(const Section& s, int u, int v, double tol) {
  for (const Edge& e : s.edges) {
    // The line between u and v itself, if already present in either direction, is no obstacle.
    if ((e.a == u && e.b == v) || (e.a == v && e.b == u)) continue;
    if (segmentsConflict(s.at(u), s.at(v), s.at(e.a), s.at(e.b), tol)) return true;
  }
  return false;
}

int pointAt(const std::vector<Pt>& pts, Pt p, double tol) {
  int best = 0;
  double bestDistance = tol;
  for (size_t i = 0; i < pts.size(); ++i) {
    const double d = distance(pts[i], p);
    // A distance equal to the tolerance still counts, and among equally near points the one with
    // the highest number is returned.
    if (d <= bestDistance) {
      best = static_cast<int>(i) + 1;
      bestDistance = d;
    }
  }
  return best;
}

bool hasEdge(const Section& s, int u, int v) {
  for (const Edge& e : s.edges) {
    if ((e.a == u && e.b == v) || (e.a == v && e.b == u)) return true;
  }
  return false;
}

void addEdge(Section& s, int u, int v, bool column) {
  if (u == v || hasEdge(s, u, v)) return;
  const Pt& p = s.at(u);
  const Pt& q = s.at(v);
  // Column lines are stored from top to bottom, others from left to right, and upright ones that
  // are no column lines from top to bottom as well. The order in which the caller names the ends
  // does not matter.
  const bool swap = column ? p.y < q.y : (q.x < p.x || (q.x == p.x && q.y > p.y));
  s.edges.push_back(swap ? Edge{v, u, column} : Edge{u, v, column});
}

void removeEdge(Section& s, int u, int v) {
  std::erase_if(s.edges, [&](const Edge& e) { return (e.a == u && e.b == v) || (e.a == v && e.b == u); });
}

std::vector<int> neighbours(const Section& s, int u) {
  std::vector<int> out;
  for (const Edge& e : s.edges) {
    if (e.a == u) out.push_back(e.b);
    if (e.b == u) out.push_back(e.a);
  }
  return out;
}

// Removes the marked points and closes the gaps in the numbering. Removing point 2 of 4 maps 1, 2,
// 3, 4 to 1, 0, 2, 3, and lines that lose an end are dropped. A column whose first or last point
// is removed would get 0, so callers have to keep those.
void removePoints(Section& s, const std::vector<bool>& remove) {
  std::vector<int> renumber(s.pts.size() + 1, 0);
  std::vector<Pt> kept;
  for (size_t i = 0; i < s.pts.size(); ++i) {
    if (remove[i]) continue;
    kept.push_back(s.pts[i]);
    renumber[i + 1] = static_cast<int>(kept.size());
  }
  std::vector<Edge> edges;
  for (const Edge& e : s.edges) {
    const int a = renumber[static_cast<size_t>(e.a)];
    const int b = renumber[static_cast<size_t>(e.b)];
    if (a != 0 && b != 0) edges.push_back({a, b, e.column});
  }
  for (Column& c : s.cols) {
    c.first = renumber[static_cast<size_t>(c.first)];
    c.last = renumber[static_cast<size_t>(c.last)];
  }
  s.pts = std::move(kept);
  s.edges = std::move(edges);
}

void normalise(Section& s) {
  std::vector<Edge> edges;
  for (const Edge& e : s.edges) {
    if (e.a == e.b) continue;
    bool repeated = false;
    // The first of several equal lines stays, with its column flag, whichever way round the others
    // run.
    for (const Edge& k : edges) repeated = repeated || (k.a == e.a && k.b == e.b) || (k.a == e.b && k.b == e.a);
    if (!repeated) edges.push_back(e);
  }
  s.edges = std::move(edges);
  std::vector<bool> used(s.pts.size(), false);
  for (const Edge& e : s.edges) {
    used[static_cast<size_t>(e.a - 1)] = true;
    used[static_cast<size_t>(e.b - 1)] = true;
  }
  // Points up to the last column point stay even if no line uses them, because a column is a range
  // of numbers and depends on them. Only unused points behind that are removed.
  const int keep = s.lastColumnPoint();
  std::vector<bool> remove(s.pts.size(), false);
  for (size_t i = static_cast<size_t>(keep); i < s.pts.size(); ++i) remove[i] = !used[i];
  removePoints(s, remove);
}

namespace {

// Walks from the outermost point on the left along the steepest (top) or flattest (bottom) line to the
// right; where no line leads on, a 0 is written and the walk resumes at the next point to the right.
std::vector<int> walkBorder(const std::vector<Pt>& pts, const std::vector<std::vector<int>>& around, bool top) {
  std::vector<int> order;
  for (size_t i = 0; i < pts.size(); ++i) {
    // Points without a line cannot be on a border and would only add breaks to the walk.
    if (!around[i + 1].empty()) order.push_back(static_cast<int>(i) + 1);
  }
  if (order.empty()) return {};
  auto better = [&](int a, int b) {  // a before b: left first, then the outer one
    const Pt& p = pts[static_cast<size_t>(a - 1)];
    const Pt& q = pts[static_cast<size_t>(b - 1)];
    if (p.x != q.x) return p.x < q.x;
    return top ? p.y > q.y : p.y < q.y;
  };
  std::sort(order.begin(), order.end(), better);
  const double maxX = pts[static_cast<size_t>(order.back() - 1)].x;
  std::vector<int> out;
  int cur = order.front();
  while (true) {
    out.push_back(cur);
    const Pt& c = pts[static_cast<size_t>(cur - 1)];
    int next = 0;
    double bestSlope = 0.0;
    for (int v : around[static_cast<size_t>(cur)]) {
      const Pt& q = pts[static_cast<size_t>(v - 1)];
      // Only points strictly to the right are followed, so x grows with each step and the walk
      // must end. Vertical lines are therefore never taken.
      if (q.x <= c.x) continue;
      const double slope = (q.y - c.y) / (q.x - c.x);
      if (next == 0 || (top ? slope > bestSlope : slope < bestSlope)) {
        next = v;
        bestSlope = slope;
      }
    }
    if (next != 0) {
      cur = next;
      continue;
    }
    if (c.x >= maxX) break;
    // The order is by x and then from the outside in, so the first hit is the outermost point of
    // the next x. One exists, since c lies left of the largest x.
    auto it = std::find_if(order.begin(), order.end(), [&](int v) { return pts[static_cast<size_t>(v - 1)].x > c.x; });
    out.push_back(0);
    cur = *it;
  }
  return out;
}

}  // namespace

// The line numbers must lie between 1 and the number of points, as they are used as indexes
// without a test.
void borders(const std::vector<Pt>& pts, const std::vector<Edge>& edges, std::vector<int>& top,
             std::vector<int>& bottom) {
  std::vector<std::vector<int>> around(pts.size() + 1);
  for (const Edge& e : edges) {
    around[static_cast<size_t>(e.a)].push_back(e.b);
    around[static_cast<size_t>(e.b)].push_back(e.a);
  }
  top = walkBorder(pts, around, true);
  bottom = walkBorder(pts, around, false);
}

int polygonElement(const Section& s, const std::vector<Adjective>& adjectives, const Ring& ring) {
  for (size_t i = 0; i < ring.size(); ++i) {
    const int p = ring[i];
    const int q = ring[(i + 1) % ring.size()];
    // Points with successive numbers in the same column form a column segment. The ring's last
    // point is paired with its first, so the closing side is examined too.
    if (std::abs(p - q) != 1) continue;
    const int c = s.columnOf(p);
    if (c < 0 || c != s.columnOf(q)) continue;
    const int upper = std::min(p, q);
    if (upper > static_cast<int>(adjectives.size())) continue;
    // The first side that qualifies decides. For side 4-5 the contact of point 4 is used, the
    // lower number being taken as the upper end, and 12007 gives element 7, the part below the
    // contact.
    return adjectives[static_cast<size_t>(upper - 1)].contact % 1000;
  }
  return 0;
}

}  // namespace rvig
