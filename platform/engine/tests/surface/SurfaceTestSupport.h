/*
 * These helpers run the triangulation routine on plain vectors and judge its answer with separate
 * arithmetic. Tests pass points to triangulate, or a height function to gridSurface, and get a Tin
 * holding the return code, the final points and the faces. They check rc first, then hand the Tin
 * to the area, link, orientation and edge checks, or compare its faces with the hull of the
 * points. Point and face numbers in a Tin start at 1, so each vector access subtracts one. The
 * helpers share no state.
 */
#pragma once
// Independent checks for the surface routines: exact integer predicates, convex hulls, and face-set
// invariants computed here without the library's code.

#include "RvNumericsEngine.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace rvtest {

struct P3 {
  double x, y, z;
};

struct Tin {
  int rc = 0;
  // Can be longer than the input, since points of structure lines and crossings are appended after
  // the loose ones.
  std::vector<P3> points;
  std::vector<int> faces;  // 1-based triples
  std::vector<int> links;  // 1-based triples, 0 = none
  std::vector<int> chain;
  // One entry for each loose input point only; appended points have none.
  std::vector<char> marks;
  int faceCount() const { return static_cast<int>(faces.size() / 3); }
};

// Loose points (and optional structure lines as a stride-3 table with end markers) through RV_JZ_TRI.
inline Tin triangulate(const std::vector<P3>& pts, std::vector<double> lines = {}, double option = -1.0,
                       double tolerance = 1e-9) {
  int n = static_cast<int>(pts.size());
  // The spare room is for points the routine adds to the table.
  int cap = 2 * n + static_cast<int>(lines.size()) + 100;
  std::vector<double> table(3 * static_cast<size_t>(cap), 0.0);
  for (int i = 0; i < n; ++i) {
    table[3 * i] = pts[i].x;
    table[3 * i + 1] = pts[i].y;
    table[3 * i + 2] = pts[i].z;
  }
  int per = 3, xa = 1, ya = 2, za = 3;
  std::vector<char> marks(cap, 0);
  int lineCount = static_cast<int>(lines.size() / 3);
  // The count is taken before this padding, so the three extra zeros are not counted as a line
  // point and the array is never empty.
  lines.resize(lines.size() + 3);
  int chainCap = static_cast<int>(lines.size()) + 16;
  std::vector<int> chain(chainCap, 0), work1(cap, 0), work2(cap, 0), pairs(2 * chainCap, 0);
  int chainCount = 0, workCap = cap;
  std::vector<double> values(20, 0.0);
  // A planar triangulation of n points has fewer than 2n faces, so this holds even a full point
  // table.
  int faceCap = 2 * cap + 10, faceCount = 0;
  std::vector<int> faces(3 * static_cast<size_t>(faceCap), 0), links(3 * static_cast<size_t>(faceCap), 0);
  Tin out;
  out.rc = RV_JZ_TRI(table.data(), &per, &xa, &ya, &za, &n, &cap, marks.data(), lines.data(), &lineCount, chain.data(),
                     &chainCount, &chainCap, work1.data(), &workCap, work2.data(), values.data(), &tolerance, &option,
                     faces.data(), links.data(), &faceCount, &faceCap, pairs.data());
  // The routine gets n by pointer and updates it, so this loop also copies the appended points:
  // 300 loose and 4 line points give 304.
  for (int i = 0; i < n; ++i) out.points.push_back({table[3 * i], table[3 * i + 1], table[3 * i + 2]});
  out.faces.assign(faces.begin(), faces.begin() + 3 * faceCount);
  out.links.assign(links.begin(), links.begin() + 3 * faceCount);
  out.chain.assign(chain.begin(), chain.begin() + chainCount);
  out.marks.assign(marks.begin(), marks.begin() + static_cast<int>(pts.size()));
  return out;
}

// Twice the signed area of a, b, c: positive when c lies left of a to b. (0,0), (1,0), (0,1) gives
// 1.
inline long double orientL(const P3& a, const P3& b, const P3& c) {
  return (static_cast<long double>(b.x) - a.x) * (static_cast<long double>(c.y) - a.y) -
         (static_cast<long double>(b.y) - a.y) * (static_cast<long double>(c.x) - a.x);
}

// Exact for integer coordinates below 2^20.
inline __int128 incircleInt(const P3& a, const P3& b, const P3& c, const P3& d) {
  // The casts would cut off fractions, so only whole coordinates give a true sign. For a
  // counter-clockwise a, b, c the result is positive when d is inside the circle.
  const __int128 adx = static_cast<__int128>(a.x - d.x), ady = static_cast<__int128>(a.y - d.y);
  const __int128 bdx = static_cast<__int128>(b.x - d.x), bdy = static_cast<__int128>(b.y - d.y);
  const __int128 cdx = static_cast<__int128>(c.x - d.x), cdy = static_cast<__int128>(c.y - d.y);
  return (adx * adx + ady * ady) * (bdx * cdy - cdx * bdy) + (bdx * bdx + bdy * bdy) * (cdx * ady - adx * cdy) +
         (cdx * cdx + cdy * cdy) * (adx * bdy - bdx * ady);
}

// Relative in-circle value in long double: > 0 inside.
inline long double incircleRel(const P3& a, const P3& b, const P3& c, const P3& d) {
  const long double adx = a.x - d.x, ady = a.y - d.y, bdx = b.x - d.x, bdy = b.y - d.y, cdx = c.x - d.x,
                    cdy = c.y - d.y;
  const long double det = (adx * adx + ady * ady) * (bdx * cdy - cdx * bdy) +
                          (bdx * bdx + bdy * bdy) * (cdx * ady - adx * cdy) +
                          (cdx * cdx + cdy * cdy) * (adx * bdy - bdx * ady);
  // Sums the magnitudes of the products in det, so the quotient stays within -1 to 1 whatever the
  // units, and one tolerance suits all sizes.
  const long double scale = (adx * adx + ady * ady) * (std::fabs(bdx * cdy) + std::fabs(cdx * bdy)) +
                            (bdx * bdx + bdy * bdy) * (std::fabs(cdx * ady) + std::fabs(adx * cdy)) +
                            (cdx * cdx + cdy * cdy) * (std::fabs(adx * bdy) + std::fabs(bdx * ady));
  // The scale is zero when d coincides with a corner, for instance; this counts as on the circle.
  return scale > 0 ? det / scale : 0.0L;
}

// Convex hull (Andrew's monotone chain), collinear points on the hull dropped.
inline std::vector<P3> hull(std::vector<P3> p) {
  // Sorting puts points of equal x and y side by side, which unique needs; z plays no part.
  std::sort(p.begin(), p.end(), [](const P3& a, const P3& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  p.erase(std::unique(p.begin(), p.end(), [](const P3& a, const P3& b) { return a.x == b.x && a.y == b.y; }), p.end());
  if (p.size() < 3) return p;
  std::vector<P3> h(2 * p.size());
  size_t k = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && orientL(h[k - 2], h[k - 1], p[i]) <= 0) --k;
    h[k++] = p[i];
  }
  // The upper chain starts one before the last point, which already ends the lower chain; t keeps
  // the lower chain from being popped.
  for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && orientL(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
    h[k++] = p[i - 1];
  }
  // The last point pushed is the first one again, so it is dropped.
  h.resize(k - 1);
  return h;
}

// Shoelace sum, positive for a counter-clockwise outline; the modulo closes it, so the first point
// need not be repeated.
inline long double polygonArea(const std::vector<P3>& poly) {
  long double a = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    const P3& p = poly[i];
    const P3& q = poly[(i + 1) % poly.size()];
    a += static_cast<long double>(p.x) * q.y - static_cast<long double>(q.x) * p.y;
  }
  return a / 2;
}

// The areas are signed, so a clockwise face lowers the total.
inline long double facesArea(const Tin& t) {
  long double a = 0;
  for (int j = 0; j < t.faceCount(); ++j)
    a += orientL(t.points[t.faces[3 * j] - 1], t.points[t.faces[3 * j + 1] - 1], t.points[t.faces[3 * j + 2] - 1]) / 2;
  return a;
}

// Every link is mutual and across the same edge; a link of 0 is a border edge used by one face only.
inline bool linksConsistent(const Tin& t) {
  // Maps each directed edge to its zero-based face.
  std::map<std::pair<int, int>, int> owner;
  for (int j = 0; j < t.faceCount(); ++j)
    for (int k = 0; k < 3; ++k) owner[{t.faces[3 * j + k], t.faces[3 * j + (k + 1) % 3]}] = j;
  for (int j = 0; j < t.faceCount(); ++j)
    for (int k = 0; k < 3; ++k) {
      const int a = t.faces[3 * j + k], b = t.faces[3 * j + (k + 1) % 3];
      // Neighbours that turn the same way run along their shared edge in opposite directions. For
      // faces 1 2 3 and 1 3 4, edge 3-1 of the first finds 1-3 in the second, so its link must be
      // 2.
      const auto it = owner.find({b, a});
      const int link = t.links[3 * j + k];
      if (link == 0) {
        if (it != owner.end()) return false;
      } else if (it == owner.end() || it->second != link - 1) {
        return false;
      }
    }
  return true;
}

// Every face turns counter-clockwise with a positive area.
inline bool facesCounterClockwise(const Tin& t) {
  for (int j = 0; j < t.faceCount(); ++j)
    if (orientL(t.points[t.faces[3 * j] - 1], t.points[t.faces[3 * j + 1] - 1], t.points[t.faces[3 * j + 2] - 1]) <= 0)
      return false;
  return true;
}

// Takes point numbers from 1, in either order, and scans every face.
inline bool hasEdge(const Tin& t, int a, int b) {
  for (int j = 0; j < t.faceCount(); ++j)
    for (int k = 0; k < 3; ++k) {
      const int u = t.faces[3 * j + k], w = t.faces[3 * j + (k + 1) % 3];
      if ((u == a && w == b) || (u == b && w == a)) return true;
    }
  return false;
}

// A regular (n + 1) x (n + 1) grid of points over [lo, hi]^2 with the given heights, triangulated.
inline Tin gridSurface(int n, double (*height)(double, double), double lo, double hi) {
  std::vector<P3> pts;
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j) {
      // n must be at least 1, as it divides here. With n = 2 over 0 to 10 the coordinates are 0, 5
      // and 10.
      const double x = lo + (hi - lo) * i / n, y = lo + (hi - lo) * j / n;
      pts.push_back({x, y, height(x, y)});
    }
  return triangulate(pts);
}

}  // namespace rvtest
