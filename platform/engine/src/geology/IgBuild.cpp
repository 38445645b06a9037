// Routines that build a section: the site's columns, the section's description, automatic pinching
// out, extrapolation beyond the outer columns and the fit to the ground profile.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "IgCorrelation.h"
#include "IgSection.h"
#include "RvEngineGeology.h"

using namespace rvig;

namespace {

// Builds and reshapes a geological section made of columns of numbered points, free points and
// edges between them. One entry turns borehole layers into columns in space, and another strings
// chosen columns along a section line and correlates them. Others correlate again between given
// columns, extend the section beyond its outermost columns, or move it onto new column positions
// and a ground profile. They work on vectors or a Section of their own and write to the caller's
// arrays at the end. Point numbers start at 1, and the column points come before the free ones.
constexpr double kNoValue = -1e19;  // below this a column point's elevation means "not known"

double columnStation(const Section& s, const Column& c) { return s.at(c.first).x; }

}  // namespace

// Each infoInts record holds a borehole number, an extra value and an element, with the thickness
// in a parallel array. A borehole with n layers becomes a column of n + 1 boundary points joined
// by n pairs; one without layers still gets a single point.
RV_ENGINE_API int RV_IG_H1(int* infoInts, double* thicknesses, int* infoCount, int* boreholeNumbers, double* positions,
                           int* boreholeCount, int* adjectives, double* points3d, int* adjectiveCount,
                           int* adjectiveCapacity, int* columns, int* columnCount, int* columnCapacity, int* pairs,
                           int* pairCount, int* pairCapacity) {
  if (infoInts == nullptr || thicknesses == nullptr || infoCount == nullptr || boreholeNumbers == nullptr ||
      positions == nullptr || boreholeCount == nullptr || adjectives == nullptr || points3d == nullptr ||
      adjectiveCount == nullptr || columns == nullptr || columnCount == nullptr || pairs == nullptr ||
      pairCount == nullptr || *infoCount < 0 || *boreholeCount < 0) {
    return kBadInput;
  }
  for (int k = 0; k < *infoCount; ++k) {
    const int element = infoInts[3 * k + 2];
    // Elements are packed below as above * 1000 + below, so a value over 999 would run into the
    // other half. The negated comparison also refuses a NaN thickness.
    if (element < 0 || element > 999 || !(thicknesses[k] >= 0.0)) return kBadInput;
  }
  std::vector<Adjective> adj;
  std::vector<double> pts;
  std::vector<Column> cols;
  std::vector<int> segs;
  for (int b = 0; b < *boreholeCount; ++b) {
    const int number = boreholeNumbers[b];
    std::vector<int> layers;
    for (int k = 0; k < *infoCount; ++k) {
      // Layers keep the order of the input, which therefore has to list each borehole from the top
      // down.
      if (infoInts[3 * k] == number) layers.push_back(k);
    }
    const double x = positions[3 * b];
    const double y = positions[3 * b + 1];
    double z = positions[3 * b + 2];
    // Points are numbered from 1 across all boreholes, so the next number is the current size plus
    // one.
    const int first = static_cast<int>(adj.size()) + 1;
    // The loop runs once more than there are layers, because the base of the last layer is a
    // boundary too. Zero stands for nothing above the first or below the last: elements 12 and 7
    // give the codes 12, 12007 and 7000.
    for (size_t boundary = 0; boundary <= layers.size(); ++boundary) {
      const int above = boundary > 0 ? infoInts[3 * layers[boundary - 1] + 2] : 0;
      const int below = boundary < layers.size() ? infoInts[3 * layers[boundary] + 2] : 0;
      const int extra = boundary < layers.size() ? infoInts[3 * layers[boundary] + 1] : 0;
      // Depth adds up on the way down: from a top at 100, thicknesses 2 and 3 put the boundaries
      // at 100, 98 and 95.
      if (boundary > 0) z -= thicknesses[layers[boundary - 1]];
      adj.push_back({number, static_cast<int32_t>(boundary), above * 1000 + below, 0, extra});
      pts.insert(pts.end(), {x, y, z});
      // The new point is already counted in the size, so this joins the previous boundary to it.
      if (boundary > 0) segs.insert(segs.end(), {static_cast<int>(adj.size()) - 1, static_cast<int>(adj.size())});
    }
    cols.push_back({number, first, static_cast<int>(adj.size())});
  }
  // All three sizes are tested before anything is copied, so a result that does not fit leaves
  // arrays and counts as they were.
  if (!fits(adj.size(), adjectiveCapacity) || !fits(cols.size(), columnCapacity) ||
      !fits(segs.size() / 2, pairCapacity)) {
    return kCapacityExceeded;
  }
  writeAdjectives(adj, adjectives);
  std::copy(pts.begin(), pts.end(), points3d);
  writeColumns(cols, columns);
  std::copy(segs.begin(), segs.end(), pairs);
  *adjectiveCount = static_cast<int>(adj.size());
  *columnCount = static_cast<int>(cols.size());
  *pairCount = static_cast<int>(segs.size() / 2);
  return 0;
}

// The section's x is the distance walked from one borehole top to the next. The listed boreholes
// are copied column by column, given edges by correlate and stored. The return value is -1 when
// some boreholes had to be left out, although the section made from the rest has been written.
RV_ENGINE_API int RV_IG_G3GG(int* siteAdjectives, double* sitePoints3d, int* siteColumns, int* siteColumnCount,
                             int* sectionBoreholes, int* sectionBoreholeCount, int* adjectives, double* points,
                             int* adjectiveCount, int* pointCount, int* pointCapacity, int* columns, int* columnCount,
                             int* columnCapacity, int* edges, int* /*work2*/, int* edgeCount, int* edgeCapacity,
                             int* mode, double* columnPoints, int* pointTags, int* /*work4a*/, int* /*work4b*/,
                             int* correlationElements, int* correlationCount) {
  if (siteAdjectives == nullptr || sitePoints3d == nullptr || siteColumns == nullptr || siteColumnCount == nullptr ||
      sectionBoreholes == nullptr || sectionBoreholeCount == nullptr || adjectives == nullptr || points == nullptr ||
      adjectiveCount == nullptr || pointCount == nullptr || columns == nullptr || columnCount == nullptr ||
      edges == nullptr || edgeCount == nullptr || mode == nullptr || columnPoints == nullptr || pointTags == nullptr ||
      *siteColumnCount < 0) {
    return kBadInput;
  }
  const std::vector<Column> site = readColumns(siteColumns, *siteColumnCount);
  Section s;
  std::vector<Adjective> adj;
  bool skipped = false;
  double station = 0.0;
  double lastX = 0.0;
  double lastY = 0.0;
  for (int k = 0; k < *sectionBoreholeCount; ++k) {
    // The sign in the list is a flag and not part of the number; it ends up as 1 or 0 in the
    // fourth field of each adjective.
    const int number = std::abs(sectionBoreholes[k]);
    auto it = std::find_if(site.begin(), site.end(), [&](const Column& c) { return c.key == number; });
    if (it == site.end() || it->first < 1 || it->last < it->first) {
      // An unknown borehole or one with an empty point range is passed over without ending the
      // build. The station is not advanced, so the next distance is measured straight from the
      // last borehole used.
      skipped = true;
      continue;
    }
    const double* top = sitePoints3d + 3 * (it->first - 1);
    // Tops at (0,0), (30,40) and (30,100) get stations 0, 50 and 110. Without the middle one, the
    // last would be at about 104.4.
    if (!s.cols.empty()) station += std::hypot(top[0] - lastX, top[1] - lastY);
    lastX = top[0];
    lastY = top[1];
    const int first = s.pointCount() + 1;
    for (int p = it->first; p <= it->last; ++p) {
      const int* a = siteAdjectives + 5 * (p - 1);
      adj.push_back({a[0], a[1], a[2], sectionBoreholes[k] > 0 ? 1 : 0, a[4]});
      // Every point of a column takes the station of its top, so columns stand vertically in the
      // section.
      s.pts.push_back({station, sitePoints3d[3 * (p - 1) + 2]});
    }
    s.cols.push_back({number, first, s.pointCount()});
  }
  if (s.cols.empty()) return kNotFound;
  std::vector<int> listed;
  // The element list counts only in mode 3; in other modes it stays empty, and a negative count is
  // treated as zero.
  if (*mode == 3 && correlationElements != nullptr && correlationCount != nullptr) {
    listed.assign(correlationElements, correlationElements + std::max(*correlationCount, 0));
  }
  CorrelationOptions options;
  // The options hold only a pointer, so the list has to live until correlate has returned.
  options.onlyElements = &listed;
  correlate(s, adj, options);
  // The number of edges is known only after correlation, so the capacities cannot be tested any
  // earlier.
  if (!fits(s.pts.size(), pointCapacity) || !fits(s.cols.size(), columnCapacity) ||
      !fits(s.edges.size(), edgeCapacity)) {
    return kCapacityExceeded;
  }
  writeAdjectives(adj, adjectives);
  writePoints(s.pts, points);
  writeColumns(s.cols, columns);
  writeEdges(s.edges, edges);
  for (int p = 1; p <= s.pointCount(); ++p) pointTags[p - 1] = s.columnOf(p) + 1;
  for (size_t c = 0; c < s.cols.size(); ++c) {
    // Station and elevation of each column's top, in the same pair layout that RV_IG_H7Q reads its
    // new column positions from.
    columnPoints[2 * c] = s.at(s.cols[c].first).x;
    columnPoints[2 * c + 1] = s.at(s.cols[c].first).y;
  }
  *adjectiveCount = static_cast<int>(adj.size());
  *pointCount = s.pointCount();
  *columnCount = static_cast<int>(s.cols.size());
  *edgeCount = static_cast<int>(s.edges.size());
  return skipped ? -1 : 0;
}

// Correlates an existing section afresh, limited to a range of columns, and stores the result over
// the old one.
RV_ENGINE_API int RV_IG_R32(int* adjectives, double* points, int* pointCount, int* pointCapacity, int* columns,
                            int* columnCount, int* firstColumn, int* lastColumn, double* tipFraction, int* edges,
                            int* edgeCount, int* edgeCapacity) {
  if (adjectives == nullptr || points == nullptr || pointCount == nullptr || columns == nullptr ||
      columnCount == nullptr || firstColumn == nullptr || lastColumn == nullptr || tipFraction == nullptr ||
      edges == nullptr || edgeCount == nullptr) {
    return kBadInput;
  }
  Section s;
  // An edge count of zero is passed on purpose, so the correlation does not start from the
  // caller's old edges.
  if (!readSection(s, points, *pointCount, columns, *columnCount, edges, 0)) return kBadInput;
  const std::vector<Adjective> adj = readAdjectives(adjectives, s.lastColumnPoint());
  CorrelationOptions options;
  options.tipFraction = *tipFraction;
  // Columns count from 1 and gaps from 0, a gap being the space between two neighbours. Columns 2
  // to 4 give gaps 1 and 2. A first or last column of zero or less leaves that end open.
  options.firstGap = *firstColumn > 0 ? *firstColumn - 1 : 0;
  options.lastGap = *lastColumn > 0 ? *lastColumn - 2 : (1 << 30);
  correlate(s, adj, options);
  return storeSection(s, points, pointCount, pointCapacity, edges, edgeCount, edgeCapacity);
}

// Widens the section by left and right beyond its outermost columns. With a mode below 1 it only
// takes away the earlier extension.
RV_ENGINE_API int RV_IG_H4(double* points, int* pointCount, int* pointCapacity, int* columns, int* columnCount,
                           int* edges, int* edgeCount, int* edgeCapacity, double* left, double* right, int* mode) {
  if (points == nullptr || pointCount == nullptr || columns == nullptr || columnCount == nullptr || edges == nullptr ||
      edgeCount == nullptr || left == nullptr || right == nullptr || mode == nullptr) {
    return kBadInput;
  }
  // Written this way round, the test refuses NaN along with negative distances.
  if (!(*left >= 0.0) || !(*right >= 0.0)) return kBadInput;
  Section s;
  if (!readSection(s, points, *pointCount, columns, *columnCount, edges, *edgeCount)) return kBadInput;
  // Without columns there is nothing to extend from, and s.cols.front() below would have no
  // element to refer to.
  if (s.cols.empty()) return storeSection(s, points, pointCount, pointCapacity, edges, edgeCount, edgeCapacity);
  const Column* west = &s.cols.front();
  const Column* east = &s.cols.front();
  // Columns need not be listed in order of station, so the outermost two are searched for. They
  // can be the same column, which is then extended both ways.
  for (const Column& c : s.cols) {
    if (columnStation(s, c) < columnStation(s, *west)) west = &c;
    if (columnStation(s, c) > columnStation(s, *east)) east = &c;
  }
  // Copies are taken because the pointers refer into s.cols, and s is changed below.
  const Column w = *west;
  const Column e = *east;
  // An earlier extrapolation is taken away first, so that extrapolating again replaces it.
  const double tol = tolerance(s.pts);
  // The margin keeps points that lie on an outer column's station, give or take rounding, from
  // being taken for an old extension.
  const double minX = columnStation(s, w) - tol;
  const double maxX = columnStation(s, e) + tol;
  std::vector<bool> remove(s.pts.size(), false);
  // Only free points can be removed; column points come first and are passed over. Point numbers
  // start at 1 while the flags start at 0.
  for (int p = s.lastColumnPoint() + 1; p <= s.pointCount(); ++p) {
    remove[static_cast<size_t>(p - 1)] = s.at(p).x < minX || s.at(p).x > maxX;
  }
  removePoints(s, remove);
  // Copies a column sideways at unchanged elevations, then ties each copy to its original and to
  // the copy before it. Three points lead to three copies, three level edges and two upright ones.
  auto extend = [&](const Column& c, double dx) {
    int previous = 0;
    for (int p = c.first; p <= c.last; ++p) {
      // The new point is complete before the vector grows, so reading s.at(p) in the same
      // statement is sound even if the storage moves.
      s.pts.push_back({s.at(p).x + dx, s.at(p).y});
      const int added = s.pointCount();
      addEdge(s, p, added);
      if (previous != 0) addEdge(s, previous, added);
      previous = added;
    }
  };
  if (*mode >= 1) {
    if (*left > 0.0) extend(w, -*left);
    if (*right > 0.0) extend(e, *right);
  }
  return storeSection(s, points, pointCount, pointCapacity, edges, edgeCount, edgeCapacity);
}

namespace {

// Moves the free points with the columns: stations are mapped piecewise linearly between the columns'
// old and new stations and elevations shifted by the interpolated shift of the neighbouring columns.
void moveWithColumns(Section& s, const std::vector<double>& oldX, const std::vector<double>& newX,
                     const std::vector<double>& shift) {
  // The interpolation needs ascending stations. Sorting indices instead of stations keeps oldX,
  // newX and shift matched by column.
  std::vector<size_t> order(oldX.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return oldX[a] < oldX[b]; });
  for (int p = 1; p <= s.pointCount(); ++p) {
    // Column points are skipped here because they take their column's exact values in the loop at
    // the end.
    if (s.columnOf(p) >= 0) continue;
    Pt& q = s.at(p);
    size_t k = 0;
    while (k + 1 < order.size() && oldX[order[k + 1]] <= q.x) ++k;
    // At least one column is needed, or order has no element to read; RV_IG_H7Q calls this only
    // when there is one.
    const size_t a = order[k];
    // Outside the columns there is nothing to interpolate between, so the point moves rigidly with
    // the nearest one.
    if (k + 1 >= order.size() || q.x < oldX[a]) {
      q.x += newX[a] - oldX[a];
      q.y += shift[a];
      continue;
    }
    const size_t b = order[k + 1];
    const double span = oldX[b] - oldX[a];
    // The fraction comes from the old station, so it must be worked out before q.x changes. With
    // columns moving from 0 and 100 to 0 and 120 and shifts of 2 and 4, a point at 25 has t =
    // 0.25, goes to 30 and rises by 2.5.
    const double t = span > 0.0 ? (q.x - oldX[a]) / span : 0.0;
    q.x = newX[a] + t * (newX[b] - newX[a]);
    q.y += shift[a] + t * (shift[b] - shift[a]);
  }
  for (size_t c = 0; c < s.cols.size(); ++c) {
    for (int p = s.cols[c].first; p <= s.cols[c].last; ++p) {
      s.at(p).x = newX[c];
      s.at(p).y += shift[c];
    }
  }
}

// Elevation at x of the highest edge below `limit` that spans x, other than the edge uv.
double highestBelow(const Section& s, double x, int u, int v) {
  // Looks at every edge over x apart from uv, with no upper limit on elevation. The result stays
  // at -1e300 when there is none, so any profile point passes the caller's comparison.
  double high = -1e300;
  for (const Edge& e : s.edges) {
    // An edge may be stored in either direction, so both are compared.
    if ((e.a == u && e.b == v) || (e.a == v && e.b == u)) continue;
    const Pt& a = s.at(e.a);
    const Pt& b = s.at(e.b);
    // Upright edges are left out because the interpolation would divide by zero.
    if (std::min(a.x, b.x) > x || std::max(a.x, b.x) < x || a.x == b.x) continue;
    high = std::max(high, a.y + (x - a.x) / (b.x - a.x) * (b.y - a.y));
  }
  return high;
}

// Puts the profile's vertices that lie farther than `tol` from the top border into it, where they stay
// above every other line; returns the numbers of the points added.
std::vector<int> fitTopToProfile(Section& s, const std::vector<Pt>& profile, double tol) {
  std::vector<int> top;
  std::vector<int> bottom;
  borders(s.pts, s.edges, top, bottom);
  std::vector<int> added;
  const double eps = tolerance(s.pts);
  for (size_t i = 0; i + 1 < top.size(); ++i) {
    const int u = top[i];
    const int v = top[i + 1];
    // A zero in the border list is not a point number, so a pair that contains one is no segment
    // to refine.
    if (u == 0 || v == 0) continue;
    // The ends are copied, not referenced, because adding points to s.pts may move its storage.
    const Pt a = s.at(u);
    const Pt b = s.at(v);
    std::vector<int> chain{u};
    for (const Pt& q : profile) {
      // Only vertices strictly between the ends are used, which avoids points doubling up with the
      // ends. An upright segment lets none through, so the division below never meets a zero
      // width.
      if (q.x <= a.x + eps || q.x >= b.x - eps) continue;
      const double onLine = a.y + (q.x - a.x) / (b.x - a.x) * (b.y - a.y);
      // With tol = 0.5 and the border at 10, a profile vertex at 10.3 is ignored while one at 11
      // goes in, provided no other line is in the way.
      if (std::fabs(q.y - onLine) <= tol || q.y <= highestBelow(s, q.x, u, v) + eps) continue;
      s.pts.push_back(q);
      // The chain is linked in the order of arrival, so the profile must be sorted by ascending x.
      chain.push_back(s.pointCount());
      added.push_back(s.pointCount());
    }
    // No vertex was accepted, so the original edge stays.
    if (chain.size() == 1) continue;
    chain.push_back(v);
    // The single edge gives way to the chain from u through the new points to v; leaving it would
    // keep the old line under the new border.
    removeEdge(s, u, v);
    for (size_t k = 0; k + 1 < chain.size(); ++k) addEdge(s, chain[k], chain[k + 1]);
  }
  return added;
}

}  // namespace

// Columns and free points are moved first, and the top border is fitted after that, so the profile
// has to be given in the new stations. The numbers of the points added to the border are returned
// in values.
RV_ENGINE_API int RV_IG_H7Q(double* points, int* pointCount, int* pointCapacity, int* columns, int* columnCount,
                            int* edges, int* edgeCount, int* edgeCapacity, double* columnPoints, double* profile,
                            int* profileCount, double* tolerance, int* /*work1*/, int* /*work1Capacity*/,
                            int* /*work1b*/, int* /*work1bCapacity*/, int* /*work2*/, int* /*work2Capacity*/,
                            int* values, int* valueCount, int* valueCapacity) {
  if (points == nullptr || pointCount == nullptr || columns == nullptr || columnCount == nullptr || edges == nullptr ||
      edgeCount == nullptr || columnPoints == nullptr || profile == nullptr || profileCount == nullptr ||
      tolerance == nullptr || values == nullptr || valueCount == nullptr || *profileCount < 0) {
    return kBadInput;
  }
  Section s;
  if (!readSection(s, points, *pointCount, columns, *columnCount, edges, *edgeCount)) return kBadInput;
  std::vector<double> oldX;
  std::vector<double> newX;
  std::vector<double> shift;
  for (size_t c = 0; c < s.cols.size(); ++c) {
    const Pt top = s.at(s.cols[c].first);
    const double ground = columnPoints[2 * c + 1];
    oldX.push_back(top.x);
    newX.push_back(columnPoints[2 * c]);
    // An unknown ground elevation leaves the column at its height, though it still moves to its
    // new station. Otherwise the whole column shifts so that its top meets the ground.
    shift.push_back(ground > kNoValue ? ground - top.y : 0.0);
  }
  if (!s.cols.empty()) moveWithColumns(s, oldX, newX, shift);
  std::vector<Pt> ground = readPoints(profile, *profileCount);
  std::sort(ground.begin(), ground.end(), [](const Pt& a, const Pt& b) { return a.x < b.x; });
  // The name tolerance means the parameter here and hides the function used elsewhere. A negative
  // value counts as zero.
  const std::vector<int> added = fitTopToProfile(s, ground, std::max(*tolerance, 0.0));
  // The list of added points is tested before the section is stored, so one that is too long
  // leaves the caller's arrays unchanged.
  if (!fits(added.size(), valueCapacity)) return kCapacityExceeded;
  const int code = storeSection(s, points, pointCount, pointCapacity, edges, edgeCount, edgeCapacity);
  if (code != 0) return code;
  // The list is handed over only once the section holding those points has been stored.
  std::copy(added.begin(), added.end(), values);
  *valueCount = static_cast<int>(added.size());
  return 0;
}
