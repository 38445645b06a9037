// Routines that derive polygons, borders and descriptions from a section, and locate points in it.
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "IgSection.h"
#include "RvEngineGeology.h"

using namespace rvig;

namespace {

// Polygons sorted left to right, then top down, so that the order follows the section.
void sortRings(const std::vector<Pt>& pts, std::vector<Ring>& rings) {
  // The pair holds the lowest x and the negated highest y of the ring, so plain ascending order
  // puts the ring further left first and, at equal x, the higher one. Rings with (0, 5) and (0, 3)
  // as left and top limits give (0, -5) and (0, -3), so the first comes first. The two limits may
  // come from different points.
  auto key = [&](const Ring& r) {
    double minX = 1e300;
    double maxY = -1e300;
    for (int n : r) {
      minX = std::min(minX, pts[static_cast<size_t>(n - 1)].x);
      maxY = std::max(maxY, pts[static_cast<size_t>(n - 1)].y);
    }
    return std::make_pair(minX, -maxY);
  };
  // Rings with equal keys keep the order in which traceFaces found them, so the numbering of the
  // polygons is repeatable for the same input.
  std::stable_sort(rings.begin(), rings.end(), [&](const Ring& a, const Ring& b) { return key(a) < key(b); });
}

// The points a routine without a point count refers to.
std::vector<Pt> referencedPoints(const double* points, int highest) { return readPoints(points, highest); }

// A table row is key, first, last, with first and last counted from 1 and both included. The
// result is the number of points that must be read, or 0 for an empty table. A row whose first is
// below 1 adds nothing.
int highestInList(const int* list, const int* table, int tableCount) {
  int high = 0;
  for (int k = 0; k < tableCount; ++k) {
    for (int i = table[3 * k + 1]; i >= 1 && i <= table[3 * k + 2]; ++i) high = std::max(high, list[i - 1]);
  }
  return high;
}

// The list comes without its length, so -1 tells readPolygons to leave out the check against the
// end of the list. Numbers below 1 are refused before the points are read, and reading goes up to
// the highest number used, so afterwards each ring number is a usable index into pts.
bool readRings(const double* points, const int* list, const int* table, int tableCount, std::vector<Pt>& pts,
               std::vector<Ring>& rings, std::vector<int>& keys) {
  if (tableCount < 0 || !readPolygons(list, -1, table, tableCount, rings, keys)) return false;
  for (const Ring& r : rings) {
    for (int n : r) {
      if (n < 1) return false;
    }
  }
  pts = referencedPoints(points, highestInList(list, table, tableCount));
  return true;
}

// The smallest polygon of the table that contains p (1-based, 0 for none) with the polygons' elements;
// -1 for an unreadable table.
int locate(const double* points, const int* list, const int* table, int tableCount, Pt p, std::vector<int>& keys) {
  std::vector<Pt> pts;
  std::vector<Ring> rings;
  // The keys are filled in table order, so for a result k above 0 the caller finds the element at
  // keys[k - 1].
  if (!readRings(points, list, table, tableCount, pts, rings, keys)) return -1;
  return polygonAt(pts, rings, p);
}

}  // namespace

// Builds the polygons of a section from its lines, gives each the element found on a column side,
// and returns them with the outline. The fourth array receives the table rows of polygons that got
// no element. The result is 0 when each polygon has one and 1 when at least one has not; both mean
// that the output is complete.
RV_ENGINE_API int RV_IG_L35Q(int* adjectives, double* points, int* columns, int* columnCount, int* edges,
                             int* edgeCount, int* /*edgeCapacity*/, int* /*recalcValues*/, int* /*recalcCount*/,
                             int* /*recalcCapacity*/, int* list, int* listCount, int* listCapacity, int* table,
                             int* tableCount, int* tableCapacity, int* outline, int* outlineCount, int* outlineCapacity,
                             int* fourth, int* fourthCount, int* fourthCapacity, int* /*pairCount*/, double* /*pairs*/,
                             int* /*pairTags*/) {
  // The capacity pointers are not tested here because fits accepts null and takes it as no limit.
  if (adjectives == nullptr || points == nullptr || columns == nullptr || columnCount == nullptr || edges == nullptr ||
      edgeCount == nullptr || list == nullptr || listCount == nullptr || table == nullptr || tableCount == nullptr ||
      outline == nullptr || outlineCount == nullptr || fourth == nullptr || fourthCount == nullptr || *edgeCount < 0 ||
      *columnCount < 0) {
    return kBadInput;
  }
  Section s;
  if (!readUncounted(s, points, columns, *columnCount, edges, *edgeCount)) return kBadInput;
  // Adjectives are stored one row per point, and only points of columns are looked up, so reading
  // stops at the last column point.
  const std::vector<Adjective> adj = readAdjectives(adjectives, s.lastColumnPoint());
  std::vector<Ring> rings = traceFaces(s.pts, s.edges);
  // The sort has to come before the table is built, since the row numbers collected in unnamed
  // refer to the final order.
  sortRings(s.pts, rings);
  PolygonTable t;
  std::vector<int> unnamed;
  for (const Ring& r : rings) {
    const int key = polygonElement(s, adj, r);
    // The row is not yet appended, so its number from 1 is the current size plus one. If the first
    // polygon has no element, 1 is noted.
    if (key == 0) unnamed.push_back(static_cast<int>(t.table.size()) + 1);
    appendPolygon(t, key, r);
  }
  // The outline: the top border left to right, then the bottom border right to left.
  std::vector<int> top;
  std::vector<int> bottom;
  borders(s.pts, s.edges, top, bottom);
  std::vector<int> around;
  // The zeros that borders writes where a line breaks off are dropped, because the outline is one
  // run of point numbers.
  for (int n : top) {
    if (n != 0) around.push_back(n);
  }
  // For a square with 4 and 3 on top and 1 and 2 below, the borders are 4, 3 and 1, 2, and the
  // outline becomes 4, 3, 2, 1. A point where both borders meet appears in both halves.
  for (auto it = bottom.rbegin(); it != bottom.rend(); ++it) {
    if (*it != 0) around.push_back(*it);
  }
  // These limits are tested before storePolygons, which tests its own before it writes, so nothing
  // is stored when any array is too small.
  if (!fits(around.size(), outlineCapacity) || !fits(unnamed.size(), fourthCapacity)) return kCapacityExceeded;
  const int code = storePolygons(t, list, listCount, listCapacity, table, tableCount, tableCapacity);
  if (code != 0) return code;
  std::copy(around.begin(), around.end(), outline);
  *outlineCount = static_cast<int>(around.size());
  std::copy(unnamed.begin(), unnamed.end(), fourth);
  *fourthCount = static_cast<int>(unnamed.size());
  return unnamed.empty() ? 0 : 1;
}

// Traces the polygons of a layout and takes each element from the numbers array instead of from
// columns. The polygon list and table have the same form and order as in RV_IG_L35Q.
RV_ENGINE_API int RV_IG_L36(int* numbers, double* /*points*/, double* layoutPoints, int* layoutCount, int* edges,
                            int* edgeCount, int* list, int* listCount, int* listCapacity, int* table, int* tableCount,
                            int* tableCapacity, int* /*work2*/, int* /*work2Capacity*/, int* /*work1*/,
                            int* /*work1Capacity*/, int* /*work3*/, int* /*work3Capacity*/) {
  if (numbers == nullptr || layoutPoints == nullptr || layoutCount == nullptr || edges == nullptr ||
      edgeCount == nullptr || list == nullptr || listCount == nullptr || table == nullptr || tableCount == nullptr ||
      *edgeCount < 0 || *layoutCount < 0) {
    return kBadInput;
  }
  const std::vector<Pt> pts = readPoints(layoutPoints, *layoutCount);
  const std::vector<Edge> es = readEdges(edges, *edgeCount);
  for (const Edge& e : es) {
    // traceFaces would silently skip a line with a number out of range, so such input is turned
    // into an error before the call.
    if (e.a < 1 || e.b < 1 || e.a > *layoutCount || e.b > *layoutCount) return kBadInput;
  }
  std::vector<Ring> rings = traceFaces(pts, es);
  sortRings(pts, rings);
  PolygonTable t;
  for (const Ring& r : rings) {
    // The element of a polygon is the number given for its top left point.
    int corner = r.front();
    // A tie in x goes to the higher point: of (0, 0), (0, 2) and (3, 2) the corner is (0, 2). The
    // search starts from the first ring point, and the result does not depend on where the ring
    // starts.
    for (int n : r) {
      const Pt& p = pts[static_cast<size_t>(n - 1)];
      const Pt& c = pts[static_cast<size_t>(corner - 1)];
      if (p.x < c.x || (p.x == c.x && p.y > c.y)) corner = n;
    }
    // The numbers array has one entry per layout point, so point n is read at index n - 1.
    appendPolygon(t, numbers[corner - 1], r);
  }
  return storePolygons(t, list, listCount, listCapacity, table, tableCount, tableCapacity);
}

// Inserts a vertical column at the station between top and bottom. Points already there are
// reused, lines that cross it are split at a new point, and the points found are then joined from
// top to bottom. Existing points keep their numbers and new ones are added behind them.
RV_ENGINE_API int RV_IG_H5(int* /*adjectives*/, double* points, int* columns, int* columnCount, int* edges,
                           int* edgeCount, double* station, double* top, double* bottom, double* newPoints,
                           int* newTags, int* newPointCount, int* pointCapacity, int* newEdges, int* newEdgeCount,
                           int* edgeCapacity) {
  // The limits are compared in negated form so that a NaN in top or bottom is refused as well.
  if (points == nullptr || columns == nullptr || columnCount == nullptr || edges == nullptr || edgeCount == nullptr ||
      station == nullptr || top == nullptr || bottom == nullptr || newPoints == nullptr || newTags == nullptr ||
      newPointCount == nullptr || newEdges == nullptr || newEdgeCount == nullptr || *edgeCount < 0 ||
      *columnCount < 0 || !(*top >= *bottom)) {
    return kBadInput;
  }
  Section s;
  if (!readUncounted(s, points, columns, *columnCount, edges, *edgeCount)) return kBadInput;
  const double tol = tolerance(s.pts);
  const double x = *station;
  // Points of the new column: existing points on the vertical, then crossings of the lines with it.
  std::vector<int> onColumn;
  for (int p = 1; p <= s.pointCount(); ++p) {
    const Pt& q = s.at(p);
    if (std::fabs(q.x - x) <= tol && q.y <= *top + tol && q.y >= *bottom - tol) onColumn.push_back(p);
  }
  // The loop removes and adds lines in s.edges, so it has to run over a copy.
  const std::vector<Edge> original = s.edges;
  for (const Edge& e : original) {
    const Pt a = s.at(e.a);
    const Pt b = s.at(e.b);
    // A line must reach past the vertical on both sides by more than the tolerance. This leaves
    // out vertical lines and lines that end on the column, whose end point was considered in the
    // loop above, and it keeps the division below away from zero.
    if (std::min(a.x, b.x) >= x - tol || std::max(a.x, b.x) <= x + tol) continue;
    // Linear interpolation along the line: from (0, 0) to (4, 2) at x = 1 the height is 0 + 1 / 4
    // * 2 = 0.5.
    const double y = a.y + (x - a.x) / (b.x - a.x) * (b.y - a.y);
    if (y > *top + tol || y < *bottom - tol) continue;
    s.pts.push_back({x, y});
    const int p = s.pointCount();
    onColumn.push_back(p);
    // The whole line has to go before its halves are added, otherwise it would lie over them. Both
    // halves inherit its column flag.
    removeEdge(s, e.a, e.b);
    addEdge(s, e.a, p, e.column);
    addEdge(s, p, e.b, e.column);
  }
  // No point and no line was met on the vertical within the limits, so there is nothing to join.
  if (onColumn.empty()) return kNotFound;
  std::sort(onColumn.begin(), onColumn.end(), [&](int a, int b) { return s.at(a).y > s.at(b).y; });
  // Neighbours in the sorted order are joined in pairs, so three points need two lines. addEdge
  // ignores a pair that is already connected, which keeps existing vertical lines from being
  // doubled.
  for (size_t k = 0; k + 1 < onColumn.size(); ++k) addEdge(s, onColumn[k], onColumn[k + 1]);
  if (!fits(s.pts.size(), pointCapacity) || !fits(s.edges.size(), edgeCapacity)) return kCapacityExceeded;
  writePoints(s.pts, newPoints);
  for (int p = 1; p <= s.pointCount(); ++p) {
    auto it = std::find(onColumn.begin(), onColumn.end(), p);
    // The tag is the position of the point on the new column, counted from 1 at the top; points
    // off the column get 0.
    newTags[p - 1] = it == onColumn.end() ? 0 : static_cast<int>(it - onColumn.begin()) + 1;
  }
  writeEdges(s.edges, newEdges);
  *newPointCount = s.pointCount();
  *newEdgeCount = static_cast<int>(s.edges.size());
  return 0;
}

// Writes two values per column, the coordinates of its first point, in the order of the columns.
RV_ENGINE_API int RV_IG_H8(double* points, int* columns, int* columnCount, double* stations) {
  if (points == nullptr || columns == nullptr || columnCount == nullptr || stations == nullptr || *columnCount < 0) {
    return kBadInput;
  }
  const std::vector<Column> cols = readColumns(columns, *columnCount);
  for (size_t c = 0; c < cols.size(); ++c) {
    // Number 0 or less would index in front of the points. Pairs of the columns before this one
    // have been written by then.
    if (cols[c].first < 1) return kBadInput;
    // Point n starts at index 2 * (n - 1), so the x of point 3 is at index 4 and its y at index 5.
    stations[2 * c] = points[2 * (cols[c].first - 1)];
    stations[2 * c + 1] = points[2 * (cols[c].first - 1) + 1];
  }
  return 0;
}

// Collects the column points at which two elements meet. The array given for the contacts needs
// room for as many numbers as the columns have points, since no capacity is passed.
RV_ENGINE_API int RV_IG_H9(int* adjectives, int* adjectiveCount, int* columns, int* columnCount, int* contacts,
                           int* contactCount) {
  if (adjectives == nullptr || adjectiveCount == nullptr || columns == nullptr || columnCount == nullptr ||
      contacts == nullptr || contactCount == nullptr || *columnCount < 0 || *adjectiveCount < 0) {
    return kBadInput;
  }
  const std::vector<Adjective> adj = readAdjectives(adjectives, *adjectiveCount);
  int count = 0;
  for (const Column& c : readColumns(columns, *columnCount)) {
    // The range is cut to the rows that were read, so a column that starts below 1 or runs past
    // the adjectives is scanned only in part.
    for (int p = std::max(c.first, 1); p <= c.last && p <= *adjectiveCount; ++p) {
      const int contact = adj[static_cast<size_t>(p - 1)].contact;
      // A contact packs two numbers as thousands and remainder. 12007 holds 12 and 7 and is
      // listed; 12000 and 7 have one part zero and are skipped.
      if (contact / 1000 != 0 && contact % 1000 != 0) contacts[count++] = p;
    }
  }
  *contactCount = count;
  return 0;
}

// Describes each line by the elements on its two sides, packed as left * 1000 + right, seen from
// the line's start to its end.
RV_ENGINE_API int RV_IG_L37(int* list, int* table, int* tableCount, int* edges, int* edgeCount, int* description) {
  if (list == nullptr || table == nullptr || tableCount == nullptr || edges == nullptr || edgeCount == nullptr ||
      description == nullptr || *edgeCount < 0 || *tableCount < 0) {
    return kBadInput;
  }
  std::vector<Ring> rings;
  std::vector<int> keys;
  if (!readPolygons(list, -1, table, *tableCount, rings, keys)) return kBadInput;
  // A counter-clockwise polygon lies to the left of each of its sides.
  std::map<std::pair<int, int>, int> leftOf;
  for (size_t k = 0; k < rings.size(); ++k) {
    const Ring& r = rings[k];
    // Each side is stored with its direction, the last point leading back to the first. Ring 1, 2,
    // 3 with element 5 stores 1-2, 2-3 and 3-1. A neighbour running the same way round has the
    // shared side in the opposite direction, so the two entries do not collide.
    for (size_t i = 0; i < r.size(); ++i) leftOf[{r[i], r[(i + 1) % r.size()]}] = keys[k];
  }
  // readEdges takes the sign off the start number, so column lines are found in the map like other
  // lines.
  const std::vector<Edge> es = readEdges(edges, *edgeCount);
  for (size_t i = 0; i < es.size(); ++i) {
    // The line's own direction finds the polygon on its left, the reverse finds the one on its
    // right. With 5 on the left and 7 on the right the value is 5007; with nothing on the right it
    // is 5000, and with nothing on the left 7.
    auto l = leftOf.find({es[i].a, es[i].b});
    auto r = leftOf.find({es[i].b, es[i].a});
    description[i] = (l == leftOf.end() ? 0 : l->second) * 1000 + (r == leftOf.end() ? 0 : r->second);
  }
  return 0;
}

// Finds the polygon and the element at one position. Outside the polygons both results are 0 and
// the call still succeeds.
RV_ENGINE_API int RV_IG_IG2(double* points, int* list, int* table, int* tableCount, double* x, double* y, int* element,
                            int* polygon) {
  if (points == nullptr || list == nullptr || table == nullptr || tableCount == nullptr || x == nullptr ||
      y == nullptr || element == nullptr || polygon == nullptr) {
    return kBadInput;
  }
  std::vector<int> keys;
  const int k = locate(points, list, table, *tableCount, {*x, *y}, keys);
  // A negative result also covers a negative table count, which is why that is not tested above.
  // The outputs are left untouched.
  if (k < 0) return kBadInput;
  *polygon = k;
  *element = k == 0 ? 0 : keys[static_cast<size_t>(k - 1)];
  return 0;
}

// Works like RV_IG_IG2 but also lists the polygons that share the element found, including the one
// that holds the position.
RV_ENGINE_API int RV_IG_IG3(double* points, int* list, int* table, int* tableCount, double* x, double* y, int* polygons,
                            int* polygonCount, int* /*work*/, int* element) {
  if (points == nullptr || list == nullptr || table == nullptr || tableCount == nullptr || x == nullptr ||
      y == nullptr || polygons == nullptr || polygonCount == nullptr || element == nullptr) {
    return kBadInput;
  }
  std::vector<int> keys;
  const int k = locate(points, list, table, *tableCount, {*x, *y}, keys);
  if (k < 0) return kBadInput;
  *element = k == 0 ? 0 : keys[static_cast<size_t>(k - 1)];
  int count = 0;
  // When the position is in no polygon the element is 0, which could match polygons whose key is
  // 0. The test on k keeps the list empty in that case.
  for (size_t i = 0; k != 0 && i < keys.size(); ++i) {
    if (keys[i] == *element) polygons[count++] = static_cast<int>(i) + 1;
  }
  *polygonCount = count;
  return 0;
}

// Returns the top and bottom borders separately, each from left to right. Unlike the outline of
// RV_IG_L35Q, they keep the zeros that mark a break in the lines.
RV_ENGINE_API int RV_IG_H6(double* points, int* edges, int* edgeCount, int* /*work2*/, int* top, int* topCount,
                           int* topCapacity, int* bottom, int* bottomCount, int* bottomCapacity) {
  if (points == nullptr || edges == nullptr || edgeCount == nullptr || top == nullptr || topCount == nullptr ||
      bottom == nullptr || bottomCount == nullptr || *edgeCount < 0) {
    return kBadInput;
  }
  const std::vector<Edge> es = readEdges(edges, *edgeCount);
  for (const Edge& e : es) {
    // borders uses the numbers as indexes without a test. The lower limit is checked here, and
    // reading points up to the highest number takes care of the upper one.
    if (e.a < 1 || e.b < 1) return kBadInput;
  }
  if (es.empty()) return kNotFound;
  const std::vector<Pt> pts = readPoints(points, highestPoint(es, {}));
  std::vector<int> upper;
  std::vector<int> lower;
  borders(pts, es, upper, lower);
  // Both sizes are tested before either border is copied, so a failure leaves no half result.
  if (!fits(upper.size(), topCapacity) || !fits(lower.size(), bottomCapacity)) return kCapacityExceeded;
  std::copy(upper.begin(), upper.end(), top);
  std::copy(lower.begin(), lower.end(), bottom);
  *topCount = static_cast<int>(upper.size());
  *bottomCount = static_cast<int>(lower.size());
  return 0;
}

// Renews the elements in an existing polygon table from the contacts of the columns. The list and
// the order of the rows stay as they are.
RV_ENGINE_API int RV_IG_L38(int* adjectives, double* points, int* columns, int* columnCount, double* /*secondPoints*/,
                            int* list, int* table, int* tableCount) {
  if (adjectives == nullptr || points == nullptr || columns == nullptr || columnCount == nullptr || list == nullptr ||
      table == nullptr || tableCount == nullptr || *columnCount < 0 || *tableCount < 0) {
    return kBadInput;
  }
  Section s;
  std::vector<Ring> rings;
  std::vector<int> keys;
  // The columns are needed before polygonElement is called, as it recognises a column side by
  // looking up both ends in them.
  s.cols = readColumns(columns, *columnCount);
  if (!readRings(points, list, table, *tableCount, s.pts, rings, keys)) return kBadInput;
  if (s.pointCount() < s.lastColumnPoint()) s.pts = readPoints(points, s.lastColumnPoint());
  const std::vector<Adjective> adj = readAdjectives(adjectives, s.lastColumnPoint());
  // A polygon that touches no column segment keeps its element.
  for (size_t k = 0; k < rings.size(); ++k) {
    const int key = polygonElement(s, adj, rings[k]);
    // A contact of 12007 on the polygon's column side puts 7 in the row. A remainder of 0, as in
    // 12000, leaves the row's element unchanged too.
    if (key != 0) table[3 * k] = key;
  }
  return 0;
}

// Intersects two lines in plan, each segment of the first with each of the second. A crossing
// gives five values: height of the second line minus that of the first, x, y, and the plan
// distances along the first and along the second line. RV_IG_PR2 reads records of this layout.
RV_ENGINE_API int RV_IG_PR1(double* first, int* firstCount, double* second, int* secondCount, double* records,
                            int* recordCount, int* capacity) {
  if (first == nullptr || firstCount == nullptr || second == nullptr || secondCount == nullptr || records == nullptr ||
      recordCount == nullptr || capacity == nullptr || *firstCount < 0 || *secondCount < 0) {
    return kBadInput;
  }
  struct P3 {
    double x, y, z;
  };
  auto at = [](const double* t, int i) { return P3{t[3 * i], t[3 * i + 1], t[3 * i + 2]}; };
  std::vector<double> out;
  double run1 = 0.0;
  for (int i = 0; i + 1 < *firstCount; ++i) {
    const P3 a = at(first, i);
    const P3 b = at(first, i + 1);
    const double len1 = std::hypot(b.x - a.x, b.y - a.y);
    // The distance along the second line starts again for each segment of the first, because the
    // inner loop walks the whole second line each time.
    double run2 = 0.0;
    for (int j = 0; j + 1 < *secondCount; ++j) {
      const P3 c = at(second, j);
      const P3 d = at(second, j + 1);
      const double len2 = std::hypot(d.x - c.x, d.y - c.y);
      // The cross product of the two directions is zero for parallel segments and for a segment
      // without plan length; neither gives a record.
      const double den = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
      if (den != 0.0) {
        // t and u are the fractions along the two segments. For (0, 0) to (4, 0) and (1, -1) to
        // (1, 3), den is 16 and both fractions are 4 / 16 = 0.25, so the crossing is (1, 0).
        const double t = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / den;
        const double u = ((c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x)) / den;
        // A crossing at a shared vertex is counted once, on the segments that start there.
        if (t >= 0.0 && t < 1.0 && u >= 0.0 && u < 1.0) {
          // Each line has its own height at the crossing, interpolated with its own fraction. The
          // stored difference is positive where the second line is higher.
          const double z1 = a.z + t * (b.z - a.z);
          const double z2 = c.z + u * (d.z - c.z);
          out.insert(out.end(),
                     {z2 - z1, a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), run1 + t * len1, run2 + u * len2});
        }
      }
      run2 += len2;
    }
    run1 += len1;
  }
  // The capacity counts records, not single values, and is tested before anything is written.
  if (out.size() / 5 > static_cast<size_t>(std::max(*capacity, 0))) return kCapacityExceeded;
  std::copy(out.begin(), out.end(), records);
  *recordCount = static_cast<int>(out.size() / 5);
  return 0;
}

namespace {

struct LinePoint {
  double x, y, z;
  double along;  // plan distance from the line's start
  int crossing;  // index of the crossing record, -1 for a vertex
};

// The line's vertices with the crossings inserted at their distances along it (a crossing on a vertex
// takes that vertex). `which` selects the record's distance: 3 along the first line, 4 along the second.
std::vector<LinePoint> withCrossings(const double* line, int count, const double* records, int recordCount, int which,
                                     double tol) {
  std::vector<LinePoint> out;
  double run = 0.0;
  for (int i = 0; i < count; ++i) {
    const double* v = line + 3 * i;
    // Distances are measured in x and y only, like those in the records, so slopes do not lengthen
    // the line.
    if (i > 0) run += std::hypot(v[0] - line[3 * (i - 1)], v[1] - line[3 * (i - 1) + 1]);
    out.push_back({v[0], v[1], v[2], run, -1});
  }
  for (int j = 0; j < recordCount; ++j) {
    const double at = records[5 * j + which];
    // This finds the first point not clearly before the crossing. It relies on the points being in
    // ascending distance, which the insertion below preserves.
    auto it = std::find_if(out.begin(), out.end(), [&](const LinePoint& p) { return p.along >= at - tol; });
    // A vertex can carry only one crossing, so one that is already taken is not given a second.
    if (it != out.end() && std::fabs(it->along - at) <= tol && it->crossing < 0) {
      it->crossing = j;
      continue;
    }
    if (it == out.begin() || it == out.end()) continue;  // beyond the line: no place for it
    const LinePoint& a = *(it - 1);
    const LinePoint& b = *it;
    // The point before lies more than the tolerance short of the crossing and the found one does
    // not, so the divisor is positive. Between distances 2 and 6 a crossing at 3 gives t = 0.25.
    const double t = (at - a.along) / (b.along - a.along);
    out.insert(it, {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z), at, j});
  }
  return out;
}

}  // namespace

// Joins two crossing lines into one section. The points of the first line, with crossings
// inserted, are numbered from 1 and those of the second follow on. The areas between crossings are
// returned as polygons, and pairs links the two numbers that each crossing has.
RV_ENGINE_API int RV_IG_PR2(double* section, int* perPoint, int* xAt, int* yAt, int* zAt, int* sectionCount,
                            int* capacity, double* first, int* firstCount, double* second, int* secondCount,
                            double* records, int* recordCount, int* list1, int* list1Count, int* list1Capacity,
                            int* list2, int* list2Count, int* list2Capacity, int* pairs, int* pairCount,
                            int* pairCapacity) {
  // Only sections with three values per point in the order x, y, z are accepted, and a line needs
  // at least two points.
  if (section == nullptr || perPoint == nullptr || xAt == nullptr || yAt == nullptr || zAt == nullptr ||
      sectionCount == nullptr || capacity == nullptr || first == nullptr || firstCount == nullptr ||
      second == nullptr || secondCount == nullptr || records == nullptr || recordCount == nullptr || list1 == nullptr ||
      list1Count == nullptr || list2 == nullptr || list2Count == nullptr || pairs == nullptr || pairCount == nullptr ||
      *perPoint != 3 || *xAt != 1 || *yAt != 2 || *zAt != 3 || *firstCount < 2 || *secondCount < 2 ||
      *recordCount < 0) {
    return kBadInput;
  }
  const double tol = 1e-9;
  const std::vector<LinePoint> one = withCrossings(first, *firstCount, records, *recordCount, 3, tol);
  const std::vector<LinePoint> two = withCrossings(second, *secondCount, records, *recordCount, 4, tol);
  // Point numbers of each crossing in the first and in the second part of the new section.
  std::vector<int> inOne(static_cast<size_t>(*recordCount), 0);
  std::vector<int> inTwo(static_cast<size_t>(*recordCount), 0);
  for (size_t i = 0; i < one.size(); ++i) {
    if (one[i].crossing >= 0) inOne[static_cast<size_t>(one[i].crossing)] = static_cast<int>(i) + 1;
  }
  for (size_t i = 0; i < two.size(); ++i) {
    // Numbers of the second line are shifted by the length of the first: with 5 points in the
    // first, index 2 of the second becomes number 8.
    if (two[i].crossing >= 0) inTwo[static_cast<size_t>(two[i].crossing)] = static_cast<int>(one.size() + i) + 1;
  }
  std::vector<int> order;
  for (int j = 0; j < *recordCount; ++j) {
    // A crossing missing from one of the lines cannot close a polygon, so it is left out of the
    // polygons and of the pairs.
    if (inOne[static_cast<size_t>(j)] != 0 && inTwo[static_cast<size_t>(j)] != 0) order.push_back(j);
  }
  // The records need not be in order along the first line, yet the polygons are formed between
  // neighbours on it.
  std::sort(order.begin(), order.end(),
            [&](int a, int b) { return inOne[static_cast<size_t>(a)] < inOne[static_cast<size_t>(b)]; });
  std::vector<Pt> all;
  for (const LinePoint& p : one) all.push_back({p.x, p.y});
  for (const LinePoint& p : two) all.push_back({p.x, p.y});
  // Between consecutive crossings the lines enclose a polygon: along the first line, back along the
  // second. Those left of the first line go to the first list, those right of it to the second.
  std::vector<int> left;
  std::vector<int> right;
  for (size_t k = 0; k + 1 < order.size(); ++k) {
    Ring ring;
    for (int n = inOne[static_cast<size_t>(order[k])]; n <= inOne[static_cast<size_t>(order[k + 1])]; ++n)
      ring.push_back(n);
    const int from = inTwo[static_cast<size_t>(order[k + 1])];
    const int to = inTwo[static_cast<size_t>(order[k])];
    // The second line may run with or against the first, so the way back can go up or down in
    // number. If crossings 2 and 4 on the first line are 9 and 7 on the second, the ring is 2, 3,
    // 4, 8; the second line's own crossing points are left out because 2 and 4 stand for them.
    const int step = to >= from ? 1 : -1;
    for (int n = from + step; n != to; n += step) ring.push_back(n);
    const double area = ringArea(all, ring);
    // Lines that run on top of each other between two crossings enclose nothing and give no
    // polygon.
    if (area == 0.0) continue;
    // The ring follows the first line forwards, so a counter-clockwise ring, with positive area,
    // lies to the left of that line.
    std::vector<int>& target = area > 0.0 ? left : right;
    target.insert(target.end(), ring.begin(), ring.end());
    target.push_back(0);
  }
  // The four limits are tested together before the first output is written.
  if (!fits(all.size(), capacity) || !fits(left.size(), list1Capacity) || !fits(right.size(), list2Capacity) ||
      !fits(order.size(), pairCapacity)) {
    return kCapacityExceeded;
  }
  size_t i = 0;
  // The points must be written in the order in which inOne and inTwo were numbered, the first line
  // and then the second.
  for (const auto* part : {&one, &two}) {
    for (const LinePoint& p : *part) {
      section[3 * i] = p.x;
      section[3 * i + 1] = p.y;
      section[3 * i + 2] = p.z;
      ++i;
    }
  }
  *sectionCount = static_cast<int>(all.size());
  std::copy(left.begin(), left.end(), list1);
  *list1Count = static_cast<int>(left.size());
  std::copy(right.begin(), right.end(), list2);
  *list2Count = static_cast<int>(right.size());
  for (size_t k = 0; k < order.size(); ++k) {
    pairs[2 * k] = inOne[static_cast<size_t>(order[k])];
    pairs[2 * k + 1] = inTwo[static_cast<size_t>(order[k])];
  }
  *pairCount = static_cast<int>(order.size());
  return 0;
}
