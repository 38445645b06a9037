#include "RvSurfaceTables.h"

#include <algorithm>
#include <unordered_map>

namespace rv::engine {

bool readLayout(const int* per, const int* xAt, const int* yAt, const int* zAt, Layout& out) {
  if (!per || !xAt || !yAt || !zAt) return false;
  if (*per < 2 || *xAt < 1 || *xAt > *per || *yAt < 1 || *yAt > *per || *xAt == *yAt || *zAt < 0 || *zAt > *per)
    return false;
  out.per = *per;
  out.x = *xAt - 1;
  out.y = *yAt - 1;
  out.z = *zAt - 1;
  return true;
}

namespace {

bool isMarker(const double* p, double marker) { return p[0] == marker && p[1] == marker && p[2] == marker; }

void finish(Polyline& current, std::vector<Polyline>& out, bool closed) {
  if (current.points.size() > 1) {
    const Vec3& a = current.points.front();
    const Vec3& b = current.points.back();
    if (a.x == b.x && a.y == b.y) {
      current.points.pop_back();
      current.closedByRepeat = current.points.size() > 2;
      closed = true;
    }
  }
  current.closed = closed && current.points.size() > 2;
  if (!current.points.empty()) out.push_back(std::move(current));
  current = Polyline{};
}

}  // namespace

std::vector<Polyline> readPolylines(const double* table, int count) {
  std::vector<Polyline> out;
  if (!table || count <= 0) return out;
  Polyline current;
  for (int i = 0; i < count; ++i) {
    const double* p = table + 3LL * i;
    if (isMarker(p, kOpenEnd)) finish(current, out, false);
    else if (isMarker(p, kClosedEnd)) finish(current, out, true);
    else current.points.push_back({p[0], p[1], p[2]});
  }
  finish(current, out, false);
  return out;
}

std::vector<std::vector<int>> boundaryLoops(std::span<const Face> faces) {
  std::vector<std::pair<int, int>> edges;
  for (const Face& f : faces)
    for (int k = 0; k < 3; ++k)
      if (f.n[k] < 0) edges.push_back({f.v[k], f.v[(k + 1) % 3]});
  return boundaryLoopsOfEdges(edges);
}

std::vector<std::vector<int>> boundaryLoopsOfEdges(const std::vector<std::pair<int, int>>& edges) {
  // Outgoing boundary edges per start vertex, consumed as the loops are walked.
  std::unordered_multimap<int, int> next;
  for (size_t e = 0; e < edges.size(); ++e) next.emplace(edges[e].first, static_cast<int>(e));
  std::vector<char> used(edges.size(), 0);
  std::vector<std::vector<int>> loops;
  for (size_t e = 0; e < edges.size(); ++e) {
    if (used[e]) continue;
    std::vector<int> loop{edges[e].first};
    size_t cur = e;
    while (true) {
      used[cur] = 1;
      const int to = edges[cur].second;
      loop.push_back(to);
      if (to == loop.front()) break;
      auto [lo, hi] = next.equal_range(to);
      size_t pick = edges.size();
      for (auto it = lo; it != hi; ++it)
        if (!used[it->second]) {
          pick = static_cast<size_t>(it->second);
          break;
        }
      if (pick == edges.size()) break;
      cur = pick;
    }
    loops.push_back(std::move(loop));
  }
  return loops;
}

bool writeChain(const std::vector<std::vector<int>>& loops, int* chain, int* count, int cap) {
  int n = 0;
  for (const auto& loop : loops) {
    if (n + static_cast<int>(loop.size()) + 1 > cap) {
      *count = n;
      return false;
    }
    for (int v : loop) chain[n++] = v + 1;
    chain[n++] = 0;
  }
  *count = n;
  return true;
}

}  // namespace rv::engine
