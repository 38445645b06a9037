// Routines that edit a section: fragments (boundary lines between branching points) are inserted and
// deleted, free points moved, split and slid along their path, polygons renamed. Column points never
// move and keep their numbers; every edit that would make two lines cross is refused (code 2).
#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "IgSection.h"
#include "RvEngineGeology.h"

using namespace rvig;

namespace {

// Entry points hand their required pointers to this test. Capacity pointers are left out of those
// lists, so a null capacity is not rejected at this stage.
bool anyNull(std::initializer_list<const void*> args) {
  return std::any_of(args.begin(), args.end(), [](const void* p) { return p == nullptr; });
}

// The point at p: an existing point, a new point splitting the line it lies on, or a new free point.
int pointFor(Section& s, Pt p, double tol) {
  // Points are numbered from 1, which leaves 0 free to mean that no point lies within tol.
  if (const int n = pointAt(s.pts, p, tol)) return n;
  // The loop runs over a copy because e is still read after removeEdge has changed s.edges; a
  // reference into the live vector could by then name another line.
  const std::vector<Edge> current = s.edges;
  for (const Edge& e : current) {
    if (distanceToSegment(p, s.at(e.a), s.at(e.b)) > tol) continue;
    // The given position becomes the point, not its foot on the line, so the two halves may bend
    // by up to tol. Both halves inherit the column flag of the line they replace.
    s.pts.push_back(p);
    const int n = s.pointCount();
    removeEdge(s, e.a, e.b);
    addEdge(s, e.a, n, e.column);
    addEdge(s, n, e.b, e.column);
    return n;
  }
  s.pts.push_back(p);
  return s.pointCount();
}

// Checks a point after it has been moved or added: none of its lines may conflict with another
// line, and no other point may lie within tol. The callers change their Section first and test
// afterwards, which works because it is a working copy that reaches the caller's arrays only
// through storeSection.
bool pointConflicts(const Section& s, int n, double tol) {
  for (int v : neighbours(s, n)) {
    if (edgeConflicts(s, n, v, tol)) return true;
  }
  for (int p = 1; p <= s.pointCount(); ++p) {
    if (p != n && distance(s.at(p), s.at(n)) <= tol) return true;
  }
  return false;
}

// Moves a free point; 1 when there is none at `from`, 2 for a column point or a move that makes lines
// cross or points meet.
int movePoint(Section& s, Pt from, Pt to) {
  const double tol = tolerance(s.pts);
  const int n = pointAt(s.pts, from, tol);
  if (n == 0) return kNotFound;
  if (s.columnOf(n) >= 0) return kRefused;
  s.at(n) = to;
  // The tolerance is taken again here because it is computed from the points, one of which has
  // just moved.
  return pointConflicts(s, n, tolerance(s.pts)) ? kRefused : 0;
}

// The fragment through the line nearest to p: the line, extended through free points where exactly two
// lines meet. Column segments are not fragments.
std::vector<Edge> fragmentAt(const Section& s, Pt p) {
  const Edge* nearest = nullptr;
  double best = std::numeric_limits<double>::max();
  for (const Edge& e : s.edges) {
    if (e.column) continue;
    const double d = distanceToSegment(p, s.at(e.a), s.at(e.b));
    if (d < best) {
      best = d;
      nearest = &e;
    }
  }
  if (nearest == nullptr) return {};
  std::vector<Edge> chain{*nearest};
  // The chain grows from both ends of the nearest line. The walk stops at a column point, at a
  // dead end (one neighbour) and at a branching point (three or more).
  for (int end : {nearest->a, nearest->b}) {
    int previous = end == nearest->a ? nearest->b : nearest->a;
    int cur = end;
    while (s.columnOf(cur) < 0) {
      const std::vector<int> around = neighbours(s, cur);
      if (around.size() != 2) break;
      const int next = around[0] == previous ? around[1] : around[0];
      // In a closed ring of free points the walk comes back to where it began; without this test
      // it would circle forever.
      if (next == end) break;
      chain.push_back({cur, next, false});
      previous = cur;
      cur = next;
    }
  }
  return chain;
}

// Dijkstra's search with the drawn length of the lines as cost. The arrays have one extra slot
// because point numbers start at 1, and 0 in previous marks a point not reached. Returns the
// points from start to end, an empty path when they are not connected, and a single point when
// both are the same.
std::vector<int> shortestPath(const Section& s, int from, int to) {
  const size_t n = s.pts.size() + 1;
  std::vector<double> dist(n, std::numeric_limits<double>::max());
  std::vector<int> previous(n, 0);
  using Item = std::pair<double, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
  dist[static_cast<size_t>(from)] = 0.0;
  open.push({0.0, from});
  while (!open.empty()) {
    auto [d, u] = open.top();
    open.pop();
    // A point is queued again whenever a shorter way to it turns up, so older entries with a
    // larger distance are still in the queue and must be skipped.
    if (d > dist[static_cast<size_t>(u)]) continue;
    for (int v : neighbours(s, u)) {
      const double nd = d + distance(s.at(u), s.at(v));
      if (nd < dist[static_cast<size_t>(v)]) {
        dist[static_cast<size_t>(v)] = nd;
        previous[static_cast<size_t>(v)] = u;
        open.push({nd, v});
      }
    }
  }
  if (from != to && previous[static_cast<size_t>(to)] == 0) return {};
  std::vector<int> path{to};
  while (path.back() != from) path.push_back(previous[static_cast<size_t>(path.back())]);
  std::reverse(path.begin(), path.end());
  return path;
}

// The caller gives no point count, so the highest point number in the rings decides how many
// coordinates are read, with atLeast as the lower limit. If the rings go up to 12 and atLeast is
// 15, then 15 points are read, and the points array must hold that many. Numbers below 1 are
// refused because they are used as indices later.
bool readPolygonSection(const double* points, const int* list, const int* table, int tableCount, std::vector<Pt>& pts,
                        std::vector<Ring>& rings, std::vector<int>& keys, int atLeast) {
  if (tableCount < 0 || !readPolygons(list, -1, table, tableCount, rings, keys)) return false;
  int high = atLeast;
  for (const Ring& r : rings) {
    for (int n : r) {
      if (n < 1) return false;
      high = std::max(high, n);
    }
  }
  pts = readPoints(points, high);
  return true;
}

// Gives the polygons their new element; the column points on their column segments take it as the
// element below (upper point) and above (lower point).
void renamePolygons(const Section& s, std::vector<Adjective>* adj, const std::vector<Ring>& rings,
                    const std::vector<int>& chosen, int value, int* table) {
  // Polygon numbers start at 1 and each polygon takes three table entries, the first being its
  // element. Without adjectives only this entry changes.
  for (int k : chosen) {
    table[3 * (k - 1)] = value;
    if (adj == nullptr) continue;
    const Ring& r = rings[static_cast<size_t>(k - 1)];
    for (size_t i = 0; i < r.size(); ++i) {
      const int p = r[i];
      // The remainder wraps the last ring point round to the first, so a column segment that
      // closes the ring is found too.
      const int q = r[(i + 1) % r.size()];
      const int c = s.columnOf(p);
      // A ring step is a column segment when its two points have consecutive numbers in the same
      // column. The smaller number is the upper point because columns are numbered top down.
      if (std::abs(p - q) != 1 || c < 0 || c != s.columnOf(q)) continue;
      const size_t upper = static_cast<size_t>(std::min(p, q) - 1);
      if (upper + 1 >= adj->size()) continue;
      Adjective& a = (*adj)[upper];
      Adjective& b = (*adj)[upper + 1];
      // A contact holds the element above times 1000 plus the element below. Renaming to 12 turns
      // an upper contact of 5007 into 5012 and a lower contact of 7009 into 12009; the halves
      // belonging to the neighbouring layers stay. A value above 999 would spill into the other
      // half, hence the range check in the callers.
      a.contact = a.contact / 1000 * 1000 + value;
      b.contact = value * 1000 + b.contact % 1000;
    }
  }
}

}  // namespace

// Inserts a straight line between two positions. Each end is resolved by pointFor, which may reuse
// a point, split a line or add a free point, and the result is tested before anything is stored. A
// refusal can therefore come after s has been changed, but the caller's arrays are still as they
// were.
RV_ENGINE_API int RV_IG_R21(double* points, int* pointCount, int* pointCapacity, int* columns, int* columnCount,
                            double* x1, double* y1, double* x2, double* y2, int* edges, int* edgeCount,
                            int* edgeCapacity) {
  if (anyNull({points, pointCount, columns, columnCount, x1, y1, x2, y2, edges, edgeCount})) return kBadInput;
  Section s;
  if (!readSection(s, points, *pointCount, columns, *columnCount, edges, *edgeCount)) return kBadInput;
  const double tol = tolerance(s.pts);
  const Pt p{*x1, *y1};
  const Pt q{*x2, *y2};
  if (distance(p, q) <= tol) return kNotFound;
  const int u = pointFor(s, p, tol);
  // The second end is looked up after the first has been inserted, so it sees the halves of a line
  // just split. If both positions lie on the same line, the second split already creates the line
  // u-v and the request is refused by hasEdge.
  const int v = pointFor(s, q, tol);
  if (u == v || hasEdge(s, u, v) || edgeConflicts(s, u, v, tol)) return kRefused;
  // A third point within tol of the new line would lie on it without being joined to it, so this
  // is refused as well.
  for (int n = 1; n <= s.pointCount(); ++n) {
    if (n != u && n != v && distanceToSegment(s.at(n), s.at(u), s.at(v)) <= tol) return kRefused;
  }
  addEdge(s, u, v);
  return storeSection(s, points, pointCount, pointCapacity, edges, edgeCount, edgeCapacity);
}

// Deletes the whole fragment nearest to the position, however far away it is, since fragmentAt
// sets no distance limit. Column segments are never chosen as the nearest line; a section without
// other lines gives kNotFound.
RV_ENGINE_API int RV_IG_R22(double* points, int* pointCount, int* columns, int* columnCount, double* x, double* y,
                            int* edges, int* edgeCount) {
  if (anyNull({points, pointCount, columns, columnCount, x, y, edges, edgeCount})) return kBadInput;
  Section s;
  if (!readSection(s, points, *pointCount, columns, *columnCount, edges, *edgeCount)) return kBadInput;
  const std::vector<Edge> fragment = fragmentAt(s, {*x, *y});
  if (fragment.empty()) return kNotFound;
  for (const Edge& e : fragment) removeEdge(s, e.a, e.b);
  return storeSection(s, points, pointCount, nullptr, edges, edgeCount, nullptr);
}

// Moves one free point together with its lines. The codes of movePoint are passed on before
// storeSection is reached, so a refused move leaves the caller's points and edges unchanged.
RV_ENGINE_API int RV_IG_R23S(double* points, int* pointCount, int* columns, int* columnCount, double* fromX,
                             double* fromY, double* toX, double* toY, int* edges, int* edgeCount, int* edgeCapacity) {
  if (anyNull({points, pointCount, columns, columnCount, fromX, fromY, toX, toY, edges, edgeCount})) {
    return kBadInput;
  }
  Section s;
  if (!readSection(s, points, *pointCount, columns, *columnCount, edges, *edgeCount)) return kBadInput;
  const int code = movePoint(s, {*fromX, *fromY}, {*toX, *toY});
  if (code != 0) return code;
  return storeSection(s, points, pointCount, nullptr, edges, edgeCount, edgeCapacity);
}

// Reads the section, runs normalise on it and writes it back, with no conflict test of its own.
RV_ENGINE_API int RV_IG_R24(double* points, int* pointCount, int* columns, int* columnCount, int* edges,
                            int* edgeCount) {
  if (anyNull({points, pointCount, columns, columnCount, edges, edgeCount})) return kBadInput;
  Section s;
  if (!readSection(s, points, *pointCount, columns, *columnCount, edges, *edgeCount)) return kBadInput;
  normalise(s);
  return storeSection(s, points, pointCount, nullptr, edges, edgeCount, nullptr);
}

// Turns a list of point rings into lines. Entries of 0 or less separate the rings, and lines
// already collected are not added again. No coordinates are needed: s.pts is only sized to the
// highest point number.
RV_ENGINE_API int RV_IG_L21(int* list, int* listCount, int* edges, int* edgeCount, int* edgeCapacity) {
  if (anyNull({list, listCount, edges, edgeCount}) || *listCount < 0) return kBadInput;
  Section s;
  int high = 0;
  for (int i = 0; i < *listCount; ++i) high = std::max(high, list[i]);
  s.pts.resize(static_cast<size_t>(high));
  std::vector<Edge> out;
  auto add = [&](int u, int v) {
    if (u == v || hasEdge(s, u, v)) return;
    s.edges.push_back({u, v, false});
  };
  int start = 0;
  // The loop runs one step past the end so that the last ring is closed off even without a
  // separator after it.
  for (int i = 0; i <= *listCount; ++i) {
    if (i < *listCount && list[i] > 0) continue;
    for (int k = start; k + 1 < i; ++k) add(list[k], list[k + 1]);
    // The closing line is added from three points on; with two it would repeat the line just
    // added. The list 4 5 6 0 7 8 gives 4-5, 5-6 and 6-4, then only 7-8.
    if (i - start > 2) add(list[i - 1], list[start]);
    start = i + 1;
  }
  if (!fits(s.edges.size(), edgeCapacity)) return kCapacityExceeded;
  writeEdges(s.edges, edges);
  *edgeCount = static_cast<int>(s.edges.size());
  return 0;
}

// Finds the polygons enclosed by a set of lines: traceFaces yields the rings, which are collected
// in a table and stored.
RV_ENGINE_API int RV_IG_L22(double* points, int* edges, int* edgeCount, int* list, int* listCount, int* listCapacity,
                            int* /*work*/, int* /*workCapacity*/, int* table, int* tableCount, int* tableCapacity) {
  if (anyNull({points, edges, edgeCount, list, listCount, table, tableCount}) || *edgeCount < 0) { return kBadInput; }
  const std::vector<Edge> es = readEdges(edges, *edgeCount);
  // The highest number in the lines decides how many points are read, as no point count is passed.
  // Numbers below 1 are turned away before they can serve as indices.
  for (const Edge& e : es) {
    if (e.a < 1 || e.b < 1) return kBadInput;
  }
  const std::vector<Pt> pts = readPoints(points, highestPoint(es, {}));
  PolygonTable t;
  for (const Ring& r : traceFaces(pts, es)) appendPolygon(t, 0, r);
  return storePolygons(t, list, listCount, listCapacity, table, tableCount, tableCapacity);
}

RV_ENGINE_API int RV_IG_R13(double* points, int* pointCount, int* pointCapacity, int* columns, int* columnCount,
                            int* edges, int* edgeCount, int* edgeCapacity, double* x1, double* y1, double* x2,
                            double* y2, double* x3, double* y3, double* x4, double* y4, double* snap) {
  if (anyNull({points, pointCount, columns, columnCount, edges, edgeCount, x1, y1, x2, y2, x3, y3, x4, y4, snap})) {
    return kBadInput;
  }
  Section s;
  if (!readSection(s, points, *pointCount, columns, *columnCount, edges, *edgeCount)) return kBadInput;
  // The target is rounded to the snap step; the caller learns where the point went and where it was.
  Pt to{*x2, *y2};
  // With a step of 0.5 a coordinate of 3.3 becomes 6.6 steps, rounds to 7 and ends at 3.5. A step
  // of 0 or less leaves the target as given.
  if (*snap > 0.0) to = {std::round(to.x / *snap) * *snap, std::round(to.y / *snap) * *snap};
  // The old position has to be read before movePoint overwrites it, and it is the point's own
  // position rather than the one the caller aimed at. When no point is found the substitute is
  // never returned, because movePoint then fails with kNotFound.
  const int n = pointAt(s.pts, {*x1, *y1}, tolerance(s.pts));
  const Pt old = n != 0 ? s.at(n) : Pt{*x1, *y1};
  const int code = movePoint(s, {*x1, *y1}, to);
  if (code != 0) return code;
  *x3 = to.x;
  *y3 = to.y;
  *x4 = old.x;
  *y4 = old.y;
  return storeSection(s, points, pointCount, pointCapacity, edges, edgeCount, edgeCapacity);
}

// Returns the shortest path between two existing points; a position on a line but away from its
// ends does not count. Column segments can be part of the path like any other line.
RV_ENGINE_API int RV_IG_R15(double* points, int* pointCount, int* columns, int* columnCount, int* edges, int* edgeCount,
                            double* x1, double* y1, double* x2, double* y2, int* path, int* pathCount,
                            int* pathCapacity, int* value) {
  if (anyNull({points, pointCount, columns, columnCount, edges, edgeCount, x1, y1, x2, y2, path, pathCount, value})) {
    return kBadInput;
  }
  Section s;
  if (!readSection(s, points, *pointCount, columns, *columnCount, edges, *edgeCount)) return kBadInput;
  const double tol = tolerance(s.pts);
  const int from = pointAt(s.pts, {*x1, *y1}, tol);
  const int to = pointAt(s.pts, {*x2, *y2}, tol);
  if (from == 0 || to == 0) return kNotFound;
  // The value limits the number of lines of the path (none when not above 0) and returns it.
  const std::vector<int> found = shortestPath(s, from, to);
  const int lines = static_cast<int>(found.size()) - 1;
  // The limit is applied to the path that is shortest in length; a longer path with fewer lines is
  // not tried. Four points make 3 lines, which pass with a value of 3 or 0 and are refused with 2.
  if (found.empty() || (*value > 0 && lines > *value)) return kRefused;
  if (!fits(found.size(), pathCapacity)) return kCapacityExceeded;
  std::copy(found.begin(), found.end(), path);
  *pathCount = static_cast<int>(found.size());
  *value = lines;
  return 0;
}

// Prepares the sliding of a branching point: it returns the line on which the point can slide and,
// separately, the neighbours on its remaining lines. The path marks the point by a negative
// number, the form in which RV_IG_R18 expects it. Mode 1 returns just the two adjoining lines,
// mode 2 follows them further.
RV_ENGINE_API int RV_IG_R19(double* points, int* pointCount, int* columns, int* columnCount, int* edges,
                            int* /*description*/, int* edgeCount, double* x, double* y, double* tol, int* path,
                            int* pathCount, int* pathCapacity, int* others, int* otherCount, int* otherCapacity,
                            int* mode) {
  if (anyNull({points, pointCount, columns, columnCount, edges, edgeCount, x, y, tol, path, pathCount, others,
               otherCount, mode})) {
    return kBadInput;
  }
  if (*mode != 1 && *mode != 2) return kBadInput;
  Section s;
  if (!readSection(s, points, *pointCount, columns, *columnCount, edges, *edgeCount)) return kBadInput;
  // The caller's tolerance can widen the search but not narrow it below that of the section.
  const int n = pointAt(s.pts, {*x, *y}, std::max(*tol, tolerance(s.pts)));
  if (n == 0) return kNotFound;
  if (s.columnOf(n) >= 0) return kRefused;
  const std::vector<int> around = neighbours(s, n);
  if (around.size() < 3) return kRefused;
  // The line through the point: the two lines that continue each other best.
  int bestU = 0;
  int bestV = 0;
  // A cosine of -1 means a straight continuation, so the smallest one wins; starting at 2 lets the
  // first pair in. With neighbours at 0, 90 and 170 degrees the pair 0 and 170 is taken, at about
  // -0.98.
  double bestCos = 2.0;
  const Pt c = s.at(n);
  for (size_t i = 0; i < around.size(); ++i) {
    for (size_t j = i + 1; j < around.size(); ++j) {
      const Pt a = s.at(around[i]);
      const Pt b = s.at(around[j]);
      const double cosine = ((a.x - c.x) * (b.x - c.x) + (a.y - c.y) * (b.y - c.y)) / (distance(a, c) * distance(b, c));
      if (cosine < bestCos) {
        bestCos = cosine;
        bestU = around[i];
        bestV = around[j];
      }
    }
  }
  // Puts the end with the smaller x first, so the path starts on the left side of the point.
  if (s.at(bestV).x < s.at(bestU).x) std::swap(bestU, bestV);
  std::vector<int> chain{bestU, -n, bestV};
  if (*mode == 2) {
    // Along the line on through free points where it does not branch.
    auto extend = [&](int end, int previous, bool front) {
      while (s.columnOf(end) < 0) {
        const std::vector<int> next = neighbours(s, end);
        if (next.size() != 2) break;
        const int far = next[0] == previous ? next[1] : next[0];
        // The point itself needs its own test because the chain holds it as -n, which the search
        // for far would not find. Together the two tests end the walk when the line loops back on
        // itself.
        if (far == n || std::find(chain.begin(), chain.end(), far) != chain.end()) break;
        if (front) {
          chain.insert(chain.begin(), far);
        } else {
          chain.push_back(far);
        }
        previous = end;
        end = far;
      }
    };
    extend(bestU, n, true);
    extend(bestV, n, false);
  }
  std::vector<int> rest;
  for (int v : around) {
    if (v != bestU && v != bestV) rest.push_back(v);
  }
  // Both capacities are checked before either array is written, so a failure leaves no half-filled
  // result.
  if (!fits(chain.size(), pathCapacity) || !fits(rest.size(), otherCapacity)) return kCapacityExceeded;
  std::copy(chain.begin(), chain.end(), path);
  *pathCount = static_cast<int>(chain.size());
  std::copy(rest.begin(), rest.end(), others);
  *otherCount = static_cast<int>(rest.size());
  return 0;
}

// With neighbours 4, 7 and 9 and a list of n, 7, 9, the lines to 7 and 9 go over to the new point
// and the line to 4 stays with n. A nonzero join also links the two points.
RV_ENGINE_API int RV_IG_R16(double* points, int* pointCount, int* pointCapacity, int* columns, int* columnCount,
                            int* edges, int* edgeCount, int* edgeCapacity, int* nodes, int* nodeCount, int* join,
                            double* x, double* y) {
  if (anyNull({points, pointCount, columns, columnCount, edges, edgeCount, nodes, nodeCount, join, x, y}) ||
      *nodeCount < 2) {
    return kBadInput;
  }
  Section s;
  if (!readSection(s, points, *pointCount, columns, *columnCount, edges, *edgeCount)) return kBadInput;
  // The first listed point is split: a new point at (x, y) takes over its lines to the other listed points.
  const int n = nodes[0];
  if (!s.valid(n)) return kNotFound;
  if (s.columnOf(n) >= 0) return kRefused;
  s.pts.push_back({*x, *y});
  const int added = s.pointCount();
  for (int k = 1; k < *nodeCount; ++k) {
    // Each line is removed from n as it is handed over, so a neighbour listed twice fails here the
    // second time.
    if (!s.valid(nodes[k]) || !hasEdge(s, n, nodes[k])) return kNotFound;
    removeEdge(s, n, nodes[k]);
    addEdge(s, added, nodes[k]);
  }
  if (*join != 0) addEdge(s, n, added);
  // The lines that were added all end at the new point, so testing this one point covers them.
  if (pointConflicts(s, added, tolerance(s.pts))) return kRefused;
  return storeSection(s, points, pointCount, pointCapacity, edges, edgeCount, edgeCapacity);
}

// Slides a point along a path to a new position, possibly past other points of the path. The
// path's lines are taken out and rebuilt in the new order, while the lines to the points in others
// stay attached to n and follow it.
RV_ENGINE_API int RV_IG_R18(double* points, int* pointCount, int* pointCapacity, int* columns, int* columnCount,
                            int* edges, int* edgeCount, int* edgeCapacity, int* path, int* pathCount, int* others,
                            int* otherCount, double* x, double* y) {
  if (anyNull(
          {points, pointCount, columns, columnCount, edges, edgeCount, path, pathCount, others, otherCount, x, y}) ||
      *pathCount < 2) {
    return kBadInput;
  }
  Section s;
  if (!readSection(s, points, *pointCount, columns, *columnCount, edges, *edgeCount)) return kBadInput;
  // The sliding point is the path's negative entry; the path runs through its present position.
  int n = 0;
  std::vector<int> full;
  for (int k = 0; k < *pathCount; ++k) {
    const int p = std::abs(path[k]);
    if (!s.valid(p)) return kBadInput;
    if (path[k] < 0) {
      // Only one entry may be negative, otherwise it would be unclear which point slides.
      if (n != 0) return kBadInput;
      n = p;
    }
    full.push_back(p);
  }
  if (n == 0 || full.size() < 3) return kNotFound;
  for (int k = 0; k < *otherCount; ++k) {
    if (!s.valid(others[k]) || !hasEdge(s, n, others[k])) return kNotFound;
  }
  // Where along the path the point goes; it must stay between the path's ends and off its other points.
  const double tol = tolerance(s.pts);
  const Pt target{*x, *y};
  double run = 0.0;
  double at = -1.0;
  std::vector<int> chain;
  std::vector<double> runs;
  // chain collects the path without the sliding point, and runs holds each point's distance from
  // the start, measured through the present position of n. For a path 4, -9, 6 with lengths 10 and
  // 5, runs is 0, 15; a target halfway along the second line gives at = 12.5.
  for (size_t k = 0; k < full.size(); ++k) {
    if (full[k] != n) {
      chain.push_back(full[k]);
      runs.push_back(run);
    }
    if (k + 1 == full.size()) break;
    double t = 0.0;
    const Pt a = s.at(full[k]);
    const Pt b = s.at(full[k + 1]);
    // The first line within tol of the target decides; at stays negative until then, which marks a
    // target off the path.
    if (at < 0.0 && distanceToSegment(target, a, b, &t) <= tol) at = run + t * distance(a, b);
    run += distance(a, b);
  }
  if (at < 0.0) return kNotFound;
  for (double r : runs) {
    if (std::fabs(r - at) <= tol) return kRefused;
  }
  // With the test before it, this leaves at strictly between the first and the last entry of runs,
  // so slot is never the front or the back of the chain.
  if (at < runs.front() || at > runs.back()) return kRefused;
  // With runs 0, 10, 25 and at = 4 the slot is 1, so n goes between the first and the second
  // point, even if it was beyond the second before.
  const size_t slot = static_cast<size_t>(std::upper_bound(runs.begin(), runs.end(), at) - runs.begin());
  // The old lines must go before the new ones are added: those between the remaining points and
  // those from n to them. Otherwise n would keep a line to a point it has slid past.
  for (size_t k = 0; k + 1 < chain.size(); ++k) removeEdge(s, chain[k], chain[k + 1]);
  for (int p : chain) removeEdge(s, n, p);
  chain.insert(chain.begin() + static_cast<std::ptrdiff_t>(slot), n);
  s.at(n) = target;
  for (size_t k = 0; k + 1 < chain.size(); ++k) addEdge(s, chain[k], chain[k + 1]);
  if (pointConflicts(s, n, tol)) return kRefused;
  return storeSection(s, points, pointCount, pointCapacity, edges, edgeCount, edgeCapacity);
}

// Renames polygons and keeps the column adjectives in step with the table. result receives the
// polygon numbers in ascending order; no capacity is passed for it, so it needs room for every
// polygon when wholeElement is set.
RV_ENGINE_API int RV_IG_R25Q(int* adjectives, double* points, int* columns, int* columnCount, int* list, int* table,
                             int* tableCount, double* x, double* y, int* newValue, int* result, int* resultCount,
                             int* /*work1*/, int* /*work2*/, int* /*pairCount*/, double* /*pairs*/, int* /*pairTags*/,
                             int* wholeElement) {
  if (anyNull({adjectives, points, columns, columnCount, list, table, tableCount, x, y, newValue, result, resultCount,
               wholeElement}) ||
      *columnCount < 0) {
    return kBadInput;
  }
  if (*newValue < 0 || *newValue > 999) return kBadInput;
  Section s;
  // The columns are read first because their last point sets the least number of points to read,
  // even if no ring reaches that far.
  s.cols = readColumns(columns, *columnCount);
  std::vector<Ring> rings;
  std::vector<int> keys;
  if (!readPolygonSection(points, list, table, *tableCount, s.pts, rings, keys, s.lastColumnPoint())) {
    return kBadInput;
  }
  const int k = polygonAt(s.pts, rings, {*x, *y});
  if (k == 0) return kNotFound;
  // With the last flag set every polygon of the element is renamed, otherwise the one under the point.
  std::vector<int> chosen;
  for (size_t i = 0; i < keys.size(); ++i) {
    const bool same = *wholeElement != 0 && keys[i] == keys[static_cast<size_t>(k - 1)];
    if (same || static_cast<int>(i) + 1 == k) chosen.push_back(static_cast<int>(i) + 1);
  }
  std::vector<Adjective> adj = readAdjectives(adjectives, s.lastColumnPoint());
  renamePolygons(s, &adj, rings, chosen, *newValue, table);
  writeAdjectives(adj, adjectives);
  std::copy(chosen.begin(), chosen.end(), result);
  *resultCount = static_cast<int>(chosen.size());
  return 0;
}

// Renames just the polygon under the position. No adjectives are passed on, so the column contacts
// are not touched and only the table entry changes.
RV_ENGINE_API int RV_IG_R27(double* points, int* columns, int* columnCount, int* list, int* table, int* tableCount,
                            double* x, double* y, int* newValue, int* /*pairCount*/, double* /*pairs*/,
                            int* /*pairTags*/) {
  if (anyNull({points, columns, columnCount, list, table, tableCount, x, y, newValue})) return kBadInput;
  if (*newValue < 0 || *newValue > 999) return kBadInput;
  Section s;
  std::vector<Ring> rings;
  std::vector<int> keys;
  if (!readPolygonSection(points, list, table, *tableCount, s.pts, rings, keys, 0)) return kBadInput;
  const int k = polygonAt(s.pts, rings, {*x, *y});
  if (k == 0) return kNotFound;
  renamePolygons(s, nullptr, rings, {k}, *newValue, table);
  return 0;
}

// Replaces one element by another throughout the table, without looking at geometry or column
// contacts. Equal old and new values still count as found when the element occurs; kNotFound means
// that no polygon had the old value.
RV_ENGINE_API int RV_IG_R26(double* /*points*/, int* /*columns*/, int* /*columnCount*/, int* /*list*/, int* table,
                            int* tableCount, int* oldValue, int* newValue, int* /*pairCount*/, double* /*pairs*/,
                            int* /*pairTags*/) {
  if (anyNull({table, tableCount, oldValue, newValue}) || *tableCount < 0) return kBadInput;
  if (*newValue < 0 || *newValue > 999) return kBadInput;
  bool any = false;
  for (int k = 0; k < *tableCount; ++k) {
    if (table[3 * k] != *oldValue) continue;
    table[3 * k] = *newValue;
    any = true;
  }
  return any ? 0 : kNotFound;
}
