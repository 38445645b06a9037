// RvMtMathematics: clipping by contours and rectangles, point location, cartogram topology.
#include "RvMtMathematics.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "RvMtGuard.h"
#include "RvNumericsEngine.h"

namespace {

constexpr int kTableFactor = 10;
constexpr int kTableSpare = 2000;

// Room for the input and for points and chain entries the routines append: 12 input points give 10
// * 12 + 2000 = 2120.
int capacityFor(int points) { return kTableFactor * points + kTableSpare; }

// A point table of 3 values per point (x, y, z) and the chains of the polylines flattened into it.
struct Table {
  std::vector<double> values;
  int count = 0;
  int capacity = 0;
  explicit Table(int cap) : values(3 * static_cast<size_t>(cap), 0.0), capacity(cap) {}
  // Returns the number of the new point, counted from 1: the first call fills values 0 to 2 and
  // returns 1. Chains store these numbers, so a reader has to subtract 1 to reach the values.
  int add(double x, double y, double z) {
    values[3 * count] = x;
    values[3 * count + 1] = y;
    values[3 * count + 2] = z;
    return ++count;
  }
};

struct Chain {
  std::vector<int> entries;
  int count = 0;
  explicit Chain(int cap) : entries(cap, 0) {}
  void add(int index) { entries[count++] = index; }
};

// Appends the polyline's fit points and its chain; a closed polyline gets its closing entry (a repeated
// last point is taken off the table and replaced in the chain by the first).
void flatten(const AcGePolyline3d& line, bool keepZ, Table& table, Chain& chain) {
  const int n = line.numFitPoints();
  // The table may already hold another polyline, so the closing entry must name this polyline's
  // own first point and not point 1.
  const int first = table.count + 1;
  for (int i = 0; i < n; ++i) {
    const AcGePoint3d p = line.fitPointAt(i);
    chain.add(table.add(p.x, p.y, keepZ ? p.z : 0.0));
  }
  // Both ways of closing end in the same form. In an empty table a square with 4 distinct points,
  // or with a fifth repeating the first, gives the chain 1 2 3 4 1 and a count of 4. The slot
  // taken off is overwritten by the next add.
  if (n > 0 && line.isClosed()) {
    if (line.fitPointAt(0).isEqualTo(line.fitPointAt(n - 1)) && n > 1) {
      chain.entries[chain.count - 1] = first;
      --table.count;
    } else {
      chain.add(first);
    }
  }
}

// Walks a result chain: entries of 1 or more add points, entries below 1 end a piece; pieces of two
// points or more are made by make.
template <class Make>
void walk(const Chain& chain, int count, Make make) {
  std::vector<int> piece;
  // The loop runs one turn past the end to hand over a last piece that no entry closes; i < count
  // is tested first so that this turn reads no entry. The chain 3 4 5 0 6 0 7 8 gives the pieces 3
  // 4 5 and 7 8, and the lone 6 is dropped.
  for (int i = 0; i <= count; ++i) {
    if (i < count && chain.entries[i] >= 1) {
      piece.push_back(chain.entries[i]);
      continue;
    }
    if (piece.size() >= 2) make(piece);
    piece.clear();
  }
}

void appendPieces3d(const Chain& chain, int count, const Table& table, AcArray<void*>& pieces) {
  walk(chain, count, [&](const std::vector<int>& piece) {
    AcGePoint3dArray points;
    for (int index : piece) {
      if (index > table.count) continue;  // never past what the table holds
      const double* v = &table.values[3 * (index - 1)];
      points.append(AcGePoint3d(v[0], v[1], v[2]));
    }
    // walk has already asked for two entries, but numbers skipped above can leave fewer points, so
    // the length is tested again.
    if (points.length() >= 2) pieces.append(new AcGePolyline3d(points));
  });
}

// Prepares one chain; false when the routine failed or the call aborted.
bool prepare(Table& table, int zAt, Chain& chain, double& tolerance) {
  int per = 3, xAt = 1, yAt = 2, cap = table.capacity;
  return rvmtGuardFlag(RV_MT_SITE, nullptr, [&] {
    return RV_JJ_CRLI(table.values.data(), &per, &xAt, &yAt, &zAt, &table.count, &table.capacity, chain.entries.data(),
                      &chain.count, &cap, &tolerance);
  });
}

}  // namespace

// Cuts the subject by the contour and keeps elevations. Returns 1 or 2 for a contour or subject
// with too few points, 3 when no line is left, a negative code for the step that failed, and 0
// otherwise. With 1 or 2 the old content of pieces stays, because it is emptied only after those
// checks.
int RvMtMathematics::rvmtClippingObject(const AcGePolyline3d& contour, const AcGePolyline3d& subject,
                                        AcArray<void*>& pieces) {
  if (contour.numFitPoints() <= 2) return 1;
  if (subject.numFitPoints() < 2) return 2;
  pieces.setLogicalLength(0);
  const int t = capacityFor(contour.numFitPoints() + subject.numFitPoints());
  Table table(t);
  Chain outline(t), line(t);
  // Both polylines share one table, so the numbers in the two chains refer to the same points and
  // both chains can be given to one routine.
  flatten(contour, true, table, outline);
  flatten(subject, true, table, line);
  if (!prepare(table, 3, outline, tolerance)) return -10;
  if (!prepare(table, 3, line, tolerance)) return -11;
  int per = 3, xAt = 1, yAt = 2, zAt = 3, cap = t;
  if (!rvmtGuardFlag(RV_MT_SITE, nullptr, [&] {
        return RV_JJ_CRI(table.values.data(), &per, &xAt, &yAt, outline.entries.data(), &outline.count);
      }))
    return -20;
  std::vector<char> work(t, 0);
  if (!rvmtGuardFlag(RV_MT_SITE, nullptr, [&] {
        return RV_J_STRL(table.values.data(), &per, &xAt, &yAt, &zAt, &table.count, &table.capacity, work.data(),
                         &tolerance, outline.entries.data(), &outline.count, &cap, line.entries.data(), &line.count,
                         &cap);
      }))
    return -30;
  // The line chain went into the call by address, and the pieces are read back from that same
  // chain and count. A count of 2 or more does not promise a piece, since single points between
  // closing entries are dropped.
  if (line.count < 2) return 3;
  appendPieces3d(line, line.count, table, pieces);
  return 0;
}

// Takes two contours, so the subject needs at least 3 points as well. Both are flattened with z as
// 0, which drops their elevations, and the answer comes in a chain of its own instead of replacing
// the subject's.
int RvMtMathematics::rvmtClippingContour(const AcGePolyline3d& contour, const AcGePolyline3d& subject,
                                         AcArray<void*>& pieces) {
  if (contour.numFitPoints() <= 2) return 1;
  if (subject.numFitPoints() <= 2) return 2;
  pieces.setLogicalLength(0);
  const int t = capacityFor(contour.numFitPoints() + subject.numFitPoints());
  Table table(t);
  Chain outline(t), other(t), result(t);
  flatten(contour, false, table, outline);
  flatten(subject, false, table, other);
  if (!prepare(table, 0, outline, tolerance)) return -10;
  if (!prepare(table, 0, other, tolerance)) return -11;
  int per = 3, xAt = 1, yAt = 2, cap = t, resultCap = t, pairCap = t;
  std::vector<int> pairs(2 * static_cast<size_t>(t), 0);
  if (!rvmtGuardFlag(RV_MT_SITE, nullptr, [&] {
        return RV_JJ_CR1S(table.values.data(), &per, &xAt, &yAt, &table.count, &table.capacity, outline.entries.data(),
                          &outline.count, &cap, other.entries.data(), &other.count, &cap, result.entries.data(),
                          &result.count, &resultCap, &tolerance, pairs.data(), &pairCap);
      }))
    return -20;
  // Fewer than 3 entries cannot describe an area, so this is reported as an empty result.
  if (result.count <= 2) return 3;
  appendPieces3d(result, result.count, table, pieces);
  return 0;
}

int RvMtMathematics::rvmtPointLocationContour(const AcGePolyline3d& contour, const AcGePoint3d& point, int& location) {
  AcGePoint3dArray points;
  points.append(point);
  AcArray<int> codes, locations;
  // The array version appends exactly one code and one location per point on every path, so index
  // 0 exists even when the contour is refused. location is written only with code 0 and otherwise
  // keeps the caller's value.
  rvmtPointLocationContour(contour, points, codes, locations);
  if (codes[0] == 0) location = locations[0];
  return codes[0];
}

// codes and locations run parallel to points. The contour is flattened and prepared once, then
// each point is tested by itself, so a failure at one point gives it -20 and the rest still get
// their answers.
void RvMtMathematics::rvmtPointLocationContour(const AcGePolyline3d& contour, const AcGePoint3dArray& points,
                                               AcArray<int>& codes, AcArray<int>& locations) {
  codes.setLogicalLength(0);
  locations.setLogicalLength(0);
  // Gives every point the same code when the contour itself cannot be used, which keeps both
  // arrays as long as points.
  auto all = [&](int code) {
    for (int i = 0; i < points.length(); ++i) {
      codes.append(code);
      locations.append(0);
    }
  };
  if (contour.numFitPoints() <= 2) return all(1);
  const int t = capacityFor(contour.numFitPoints());
  Table table(t);
  Chain outline(t);
  flatten(contour, false, table, outline);
  if (!prepare(table, 0, outline, tolerance)) return all(-10);
  int per = 3, xAt = 1, yAt = 2;
  for (int i = 0; i < points.length(); ++i) {
    int result = -1;
    double x = points[i].x, y = points[i].y;
    const bool located = rvmtGuardFlag(
        RV_MT_SITE, &result,
        [&] {
          return RV_MM_KKKA(outline.entries.data(), &outline.count, table.values.data(), &per, &xAt, &yAt, &x, &y,
                            &tolerance);
        },
        [](int code) { return code >= 0 && code <= 2; });
    codes.append(located ? 0 : -20);
    // 0 is also a valid location, so a caller has to look at the code before trusting this value.
    locations.append(located ? result : 0);
  }
}

// Returns false and leaves both ends unchanged when the call fails or no part lies inside the box.
bool RvMtMathematics::rvmtClipLine(const AcGeBoundBlock2d& box, AcGePoint3d& start, AcGePoint3d& end) {
  AcGePoint2d lo, hi;
  box.getMinMaxPoints(lo, hi);
  double xmin = lo.x, ymin = lo.y, xmax = hi.x, ymax = hi.y;
  double x1 = start.x, y1 = start.y, x2 = end.x, y2 = end.y;
  int before = 0, insideFlag = 0, after = 0;
  double b[4] = {0, 0, 0, 0}, in[4] = {0, 0, 0, 0}, a[4] = {0, 0, 0, 0};
  int result = -1;
  if (!rvmtGuard(RV_MT_SITE, [&] {
        result = RV_J_CLP1(&xmin, &ymin, &xmax, &ymax, &x1, &y1, &x2, &y2, &before, &b[0], &b[1], &b[2], &b[3],
                           &insideFlag, &in[0], &in[1], &in[2], &in[3], &after, &a[0], &a[1], &a[2], &a[3]);
      }))
    return false;
  if (result != 0 || insideFlag != 1) return false;
  // Only x and y are replaced. Each end keeps its own z, which is not interpolated to the cut: an
  // end at z 10 that moves halfway along the line still has z 10.
  start.set(in[0], in[1], start.z);
  end.set(in[2], in[3], end.z);
  return true;
}

// The contour is closed here whatever its closed flag says, then the work goes to the array
// overload, which recognises the repeated point and turns it into a closing entry.
bool RvMtMathematics::rvmtClipPlines(const AcGePolyline2d& contour, const AcGePolyline2d& polyline,
                                     AcArray<void*>& pieces, bool inside) {
  const int n = contour.numFitPoints();
  if (n <= 2 || polyline.numFitPoints() < 2) return false;
  AcArray<AcGePoint2d> outline, line;
  for (int i = 0; i < n; ++i) outline.append(contour.fitPointAt(i));
  // The closing point is added once: a contour that already repeats its first point gets no second copy.
  if (!outline[n - 1].isEqualTo(outline[0])) outline.append(outline[0]);
  for (int i = 0; i < polyline.numFitPoints(); ++i) line.append(polyline.fitPointAt(i));
  return rvmtClipPlines(outline, line, pieces, inside);
}

bool RvMtMathematics::rvmtClipPlines(const AcArray<AcGePoint2d>& contour, const AcArray<AcGePoint2d>& polyline,
                                     AcArray<void*>& pieces, bool inside) {
  const int n = contour.length(), m = polyline.length();
  if (n <= 2 || m < 2) return false;
  pieces.setLogicalLength(0);
  const int t = capacityFor(n + m);
  std::vector<double> table(2 * static_cast<size_t>(t), 0.0);
  std::vector<int> outline(t, 0), line(t, 0), in(t, 0), out(t, 0);
  int count = 0, outlineCount = 0, lineCount = 0, inCount = 0, outCount = 0;
  for (int i = 0; i < n; ++i) {
    table[2 * count] = contour[i].x;
    table[2 * count + 1] = contour[i].y;
    // The coordinates are written at the old count, then the count is raised and stored as the
    // point's number from 1.
    outline[outlineCount++] = ++count;
  }
  // Contours with and without a repeated first point come out alike: A B C D A and A B C D both
  // give the chain 1 2 3 4 1 with a count of 4. The polyline's points therefore start at number 5.
  if (contour[0].isEqualTo(contour[n - 1])) {
    outline[outlineCount - 1] = 1;
    --count;
  } else {
    outline[outlineCount++] = 1;
  }
  for (int i = 0; i < m; ++i) {
    table[2 * count] = polyline[i].x;
    table[2 * count + 1] = polyline[i].y;
    line[lineCount++] = ++count;
  }
  // The table has two values per point, and zAt of 0 goes with a table that holds no z.
  int per = 2, xAt = 1, yAt = 2, zAt = 0, cap = t, inCap = t, outCap = t;
  if (!rvmtGuardFlag(RV_MT_SITE, nullptr, [&] {
        return RV_J_CLP3(table.data(), &per, &xAt, &yAt, &zAt, &count, &cap, outline.data(), &outlineCount, line.data(),
                         &lineCount, in.data(), &inCount, &inCap, out.data(), &outCount, &outCap);
      }))
    return false;
  const std::vector<int>& kept = inside ? in : out;
  const int keptCount = inside ? inCount : outCount;
  // The routine fills both chains and inside only chooses which one is read. false with an empty
  // pieces means the chosen side has fewer than two entries, or that the call failed.
  if (keptCount < 2) return false;
  std::vector<int> piece;
  auto close = [&] {
    if (piece.size() >= 2) {
      AcGePoint2dArray points;
      for (int index : piece) points.append(AcGePoint2d(table[2 * (index - 1)], table[2 * (index - 1) + 1]));
      pieces.append(new AcGePolyline2d(points));
    }
    piece.clear();
  };
  // Here a number above count ends the piece just as an entry below 1 does, whereas appendPieces3d
  // skips it and goes on. The test against t keeps the reads inside the chain whatever count came
  // back.
  for (int i = 0; i < keptCount && i < t; ++i) {
    if (kept[i] >= 1 && kept[i] <= count) {
      piece.push_back(kept[i]);
    } else {
      close();
    }
  }
  close();
  return true;
}

// Gives each distinct corner one place in points and describes the polygons by those places. Two
// unit squares, (0,0) (1,0) (1,1) (0,1) and (1,0) (2,0) (2,1) (1,1), give six points and the
// indexes 0 1 2 3 INT_MIN 1 4 5 2 INT_MIN. Points already in the array on entry are kept but not
// matched against.
void RvMtMathematics::rvmtGetCartogramPolygonsTopologyIndexes(const AcArray<AcGePolyline3d>& polygons,
                                                              AcArray<AcGePoint3d>& points, AcArray<int>& indexes,
                                                              double tolerance) {
  struct Entry {
    double x, y;
    // The place in points, stored because entries shift on each insertion while places in points
    // do not.
    int index;
  };
  // Entries ordered by x, then (x agreeing within the tolerance) by y.
  std::vector<Entry> entries;
  std::vector<int> references;  // entry indexes into points, INT_MIN after each polygon
  auto before = [&](const AcGePoint3d& p, const Entry& c) {
    return c.x - tolerance > p.x || (std::fabs(p.x - c.x) <= tolerance && c.y - tolerance > p.y);
  };
  auto after = [&](const AcGePoint3d& p, const Entry& c) {
    return p.x > c.x + tolerance || (std::fabs(p.x - c.x) <= tolerance && p.y > c.y + tolerance);
  };
  // Appends the point at the end of points but inserts its entry at the sorted position, which the
  // search below depends on.
  auto make = [&](const AcGePoint3d& p, size_t at) {
    const int index = points.length();
    points.append(p);
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at), Entry{p.x, p.y, index});
    return index;
  };
  for (int k = 0; k < polygons.length(); ++k) {
    const AcGePolyline3d& polygon = polygons[k];
    for (int i = 0; i < polygon.numFitPoints(); ++i) {
      const AcGePoint3d p = polygon.fitPointAt(i);
      // Points beyond either end in x are placed without a search; the first point of all also
      // goes this way, so the search never meets an empty list.
      if (entries.empty() || p.x < entries.front().x - tolerance) {
        references.push_back(make(p, 0));
        continue;
      }
      if (p.x > entries.back().x + tolerance) {
        references.push_back(make(p, entries.size()));
        continue;
      }
      // Binary search for an entry that agrees in x and y within the tolerance. Once lo and hi
      // meet, more turns false and one last comparison decides: the point is inserted before that
      // entry, after it, or matched to it.
      size_t lo = 0, hi = entries.size();
      bool more = true;
      for (;;) {
        const size_t mid = (lo + hi) / 2;
        if (mid >= entries.size()) {
          references.push_back(make(p, hi));
          break;
        }
        if (lo == hi) more = false;
        const Entry c = entries[mid];
        if (before(p, c)) {
          // With mid just above lo, only entry lo is left to compare, so hi drops to lo and the
          // next turn is the last.
          hi = (mid == lo + 1) ? lo : mid;
          if (more) continue;
          references.push_back(make(p, hi));
          break;
        }
        if (after(p, c)) {
          // With mid just below hi, no entry is left between them, so lo moves up to hi. If hi is
          // the end of the list, the next mid falls outside it and the point is appended by the
          // test above.
          lo = (hi == mid + 1) ? hi : mid;
          if (more) continue;
          references.push_back(make(p, std::min(hi + 1, entries.size())));
          break;
        }
        // The polygon takes the place of the point seen first, whose coordinates stay as they are;
        // the slightly different ones of this corner are not kept.
        references.push_back(c.index);
        break;
      }
    }
    references.push_back(INT_MIN);
  }
  // The room is set to the number of references (entries beyond it are dropped), then they are appended.
  indexes.setPhysicalLength(static_cast<int>(references.size()));
  for (int r : references) indexes.append(r);
}
