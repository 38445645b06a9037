/*
 * Builds the lines between neighbouring columns by matching their layer elements. For each pair of
 * columns, layerElements lists the elements from top to bottom, merge aligns the two lists, and
 * joinColumns turns the aligned boundaries into edges and wedge tips. The Section carries the
 * shared state: edges and tips are appended to it, so the old ones must be dropped before the
 * first pair is joined. Column points are numbered from 1 and come before the tips.
 */
#include "IgCorrelation.h"

#include <algorithm>

namespace rvig {
namespace {

// Layer p lies between points p and p + 1, so the last point yields none. A contact of 5007 gives
// element 7; a point without an adjective gives 0, which correlates refuses to match.
std::vector<int> layerElements(const Column& c, const std::vector<Adjective>& adjectives) {
  std::vector<int> out;
  for (int p = c.first; p < c.last; ++p) {
    const bool described = p - 1 < static_cast<int>(adjectives.size());
    out.push_back(described ? adjectives[static_cast<size_t>(p - 1)].contact % 1000 : 0);
  }
  return out;
}

bool correlates(int element, const CorrelationOptions& o, bool correlating) {
  if (element == 0 || !correlating) return false;
  if (o.onlyElements == nullptr || o.onlyElements->empty()) return true;
  return std::find(o.onlyElements->begin(), o.onlyElements->end(), element) != o.onlyElements->end();
}

// Merged layer sequence of two columns: for each merged boundary the index of the boundary in the left
// column (ia) and in the right one (jb), and whether the layer above the boundary is one-sided.
struct Merge {
  std::vector<int> ia;
  std::vector<int> jb;
  std::vector<bool> oneSidedAbove;
};

// lcs[i][j] is the longest match among the layers from i and j downwards, filled bottom up so that
// the walk can go top down. With a = {1, 2, 3} and b = {1, 3}, ia becomes 0, 1, 2, 3 and jb 0, 1,
// 1, 2; only the boundary at index 2 has a one-sided layer above it.
Merge merge(const std::vector<int>& a, const std::vector<int>& b, const CorrelationOptions& o, bool correlating) {
  const size_t m = a.size();
  const size_t n = b.size();
  std::vector<std::vector<int>> lcs(m + 1, std::vector<int>(n + 1, 0));
  for (size_t i = m; i-- > 0;) {
    for (size_t j = n; j-- > 0;) {
      lcs[i][j] = (a[i] == b[j] && correlates(a[i], o, correlating)) ? lcs[i + 1][j + 1] + 1
                                                                     : std::max(lcs[i + 1][j], lcs[i][j + 1]);
    }
  }
  Merge out;
  out.ia.push_back(0);
  out.jb.push_back(0);
  out.oneSidedAbove.push_back(false);
  size_t i = 0;
  size_t j = 0;
  while (i < m || j < n) {
    bool oneSided = true;
    if (i < m && j < n && a[i] == b[j] && correlates(a[i], o, correlating) && lcs[i][j] == lcs[i + 1][j + 1] + 1) {
      ++i;
      ++j;
      oneSided = false;
    } else if (i < m && (j == n || lcs[i + 1][j] >= lcs[i][j + 1])) {
      ++i;
    } else {
      ++j;
    }
    out.ia.push_back(static_cast<int>(i));
    out.jb.push_back(static_cast<int>(j));
    out.oneSidedAbove.push_back(oneSided);
  }
  return out;
}

void joinColumns(Section& s, const Column& left, const Column& right, const std::vector<Adjective>& adjectives,
                 const CorrelationOptions& o, bool correlating) {
  const Merge mg = merge(layerElements(left, adjectives), layerElements(right, adjectives), o, correlating);
  const double xa = s.at(left.first).x;
  const double xb = s.at(right.first).x;
  // A fraction of 0 or 1 would put the tip on a column, so anything outside the open interval
  // falls back to the middle.
  const double f = (o.tipFraction > 0.0 && o.tipFraction < 1.0) ? o.tipFraction : 0.5;
  const size_t count = mg.ia.size();
  size_t start = 0;
  while (start < count) {
    // A group: boundaries joined by one-sided layers meet in one point between the columns.
    size_t end = start + 1;
    while (end < count && mg.oneSidedAbove[end]) ++end;
    if (end - start == 1) {
      addEdge(s, left.first + mg.ia[start], right.first + mg.jb[start]);
    } else {
      // The tip takes the mean height of the group's connecting lines at fraction f. With left
      // boundaries at 10 and 20, the right one at 16 and f = 0.5, the lines pass at 13 and 18 and
      // the tip sits at 15.5.
      double y = 0.0;
      for (size_t c = start; c < end; ++c) {
        const double za = s.at(left.first + mg.ia[c]).y;
        const double zb = s.at(right.first + mg.jb[c]).y;
        y += za + f * (zb - za);
      }
      s.pts.push_back({xa + f * (xb - xa), y / static_cast<double>(end - start)});
      const int mid = s.pointCount();
      for (size_t c = start; c < end; ++c) {
        addEdge(s, left.first + mg.ia[c], mid);
        addEdge(s, mid, right.first + mg.jb[c]);
      }
    }
    start = end;
  }
}

}  // namespace

void correlate(Section& s, const std::vector<Adjective>& adjectives, const CorrelationOptions& options) {
  s.edges.clear();
  s.pts.resize(static_cast<size_t>(s.lastColumnPoint()));
  for (const Column& c : s.cols) {
    for (int p = c.first; p < c.last; ++p) addEdge(s, p, p + 1, true);
  }
  for (size_t c = 0; c + 1 < s.cols.size(); ++c) {
    const int gap = static_cast<int>(c);
    const bool correlating = gap >= options.firstGap && gap <= options.lastGap;
    joinColumns(s, s.cols[c], s.cols[c + 1], adjectives, options, correlating);
  }
}

}  // namespace rvig
