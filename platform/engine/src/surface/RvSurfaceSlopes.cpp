// Slope hachures: the band between the two edges of a slope divided into regions, and the long and
// short strokes laid across a region at a spacing.

#include "RvEngineSurface.h"
#include "RvSurfaceTables.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace rv::engine;

namespace {

struct SlopeP2 {
  double x, y;
};

// Vertices of an edge given as (x, y, bulge) rows, with its arcs replaced by at most four chords each.
std::vector<SlopeP2> edgePoints(const double* table, int count) {
  std::vector<SlopeP2> out;
  for (int i = 0; i < count; ++i) {
    const double x = table[3 * i], y = table[3 * i + 1], bulge = table[3 * i + 2];
    out.push_back({x, y});
    if (i + 1 == count || bulge == 0.0 || !std::isfinite(bulge)) continue;
    const double qx = table[3 * i + 3], qy = table[3 * i + 4];
    const double chord = std::hypot(qx - x, qy - y);
    if (chord == 0.0) continue;
    const double sweep = 4.0 * std::atan(bulge);  // counter-clockwise for a positive bulge
    const double r = chord / (2.0 * std::sin(std::fabs(sweep) / 2.0));
    const double h = r * std::cos(std::fabs(sweep) / 2.0) * (bulge > 0 ? 1.0 : -1.0);
    const double mx = (x + qx) / 2, my = (y + qy) / 2;
    const double cx = mx - h * (qy - y) / chord, cy = my + h * (qx - x) / chord;
    const double a0 = std::atan2(y - cy, x - cx);
    const int parts = std::clamp(static_cast<int>(std::ceil(std::fabs(sweep) / (M_PI / 8))), 1, 4);
    for (int k = 1; k < parts; ++k) {
      const double a = a0 + sweep * k / parts;
      out.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
  }
  return out;
}

double dist(const SlopeP2& a, const SlopeP2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Nearest point of a polyline to p.
SlopeP2 nearestOn(const std::vector<SlopeP2>& line, const SlopeP2& p) {
  SlopeP2 best = line.front();
  double bestD = dist(best, p);
  for (size_t i = 1; i < line.size(); ++i) {
    const SlopeP2 &a = line[i - 1], &b = line[i];
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    double s = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
    s = std::clamp(s, 0.0, 1.0);
    const SlopeP2 q{a.x + s * dx, a.y + s * dy};
    const double d = dist(q, p);
    if (d < bestD) {
      bestD = d;
      best = q;
    }
  }
  return best;
}

// The point at arc length s along a polyline.
SlopeP2 pointAt(const std::vector<SlopeP2>& line, double s) {
  for (size_t i = 1; i < line.size(); ++i) {
    const double len = dist(line[i - 1], line[i]);
    if (s <= len && len > 0) {
      const double f = s / len;
      return {line[i - 1].x + f * (line[i].x - line[i - 1].x), line[i - 1].y + f * (line[i].y - line[i - 1].y)};
    }
    s -= len;
  }
  return line.back();
}

double lengthOf(const std::vector<SlopeP2>& line) {
  double l = 0;
  for (size_t i = 1; i < line.size(); ++i) l += dist(line[i - 1], line[i]);
  return l;
}

// Division answer: the second edge ran against the first and was taken reversed.
constexpr int kSecondEdgeReversed = -1;

}  // namespace

RV_ENGINE_API int RV_JS_F05W(double* first, int* firstCount, double* second, int* secondCount, int* aux1,
                             int* aux1Count, double* points, int* pointCount, int* pointCap, int* aux2, int* aux2Count,
                             int*, double*, int* aux3, int* aux3Count, int*, double* tolerance, int* chain,
                             int* chainCount, int* chainCap, int* bounds, int* regionCount, int* regionCap, double*,
                             int*, int*, char*, int* links, int* linkCount, int* linkCap) {
  return guarded([&] {
    if (!first || !firstCount || !second || !secondCount || !aux1 || !aux1Count || !points || !pointCount ||
        !pointCap || !tolerance || !chain || !chainCount || !chainCap || !bounds || !regionCount || !regionCap ||
        !links || !linkCount || !linkCap)
      return int(kBadArgs);
    if (*firstCount < 2 || *secondCount < 2) return int(kDegenerate);
    std::vector<SlopeP2> a = edgePoints(first, *firstCount), b = edgePoints(second, *secondCount);
    for (const auto* line : {&a, &b})
      for (const SlopeP2& p : *line)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return int(kBadArgs);
    // Both edges run the same way: the second is turned when its ends sit nearer the first's
    // opposite ends.
    const bool reversed =
        dist(a.front(), b.back()) + dist(a.back(), b.front()) < dist(a.front(), b.front()) + dist(a.back(), b.back());
    if (reversed) std::reverse(b.begin(), b.end());
    const int na = static_cast<int>(a.size()), nb = static_cast<int>(b.size());
    if (na + nb > *pointCap || na + nb + 1 > *chainCap || *regionCap < 1 || *linkCap < 2) return int(kCapacity);
    // Points: the first edge, then the second; one region, the band's outline: along the first edge,
    // back along the second, closed at the first point.
    int n = 0;
    for (const SlopeP2& p : a) {
      points[3 * n] = p.x, points[3 * n + 1] = p.y, points[3 * n + 2] = 0.0;
      ++n;
    }
    for (const SlopeP2& p : b) {
      points[3 * n] = p.x, points[3 * n + 1] = p.y, points[3 * n + 2] = 0.0;
      ++n;
    }
    int c = 0;
    for (int i = 0; i < na; ++i) chain[c++] = i + 1;
    for (int i = nb - 1; i >= 0; --i) chain[c++] = na + i + 1;
    chain[c++] = 1;
    bounds[0] = 1;
    bounds[1] = c;
    // The band's ends: first to first and last to last point of the two edges.
    links[0] = 1, links[1] = na + 1, links[2] = na, links[3] = na + nb;
    *pointCount = n;
    *chainCount = c;
    *regionCount = 1;
    *linkCount = 2;
    // Auxiliary list 1 holds, per region, how many of its chain entries belong to the first edge.
    aux1[0] = na;
    *aux1Count = 1;
    if (aux2Count) *aux2Count = 0;
    if (aux3Count) *aux3Count = 0;
    (void)aux2;
    (void)aux3;
    return reversed ? kSecondEdgeReversed : int(kOk);
  });
}

RV_ENGINE_API int RV_JS_F9FS(double* points, int* perPoint, int* xAt, int* yAt, int* pointCount, int*, double* spacing,
                             int* mode, double* lengthLong, int* percentLong, double* lengthShort, int* percentShort,
                             int* shadeDead, double* coefficient, int*, int* chain, int* bounds, double*, int* region,
                             int* regionCount, int*, int*, int*, int*, int* aux1, int* aux1Count, double*,
                             double* longStrokes, int* longCount, int* strokeCap, double* shortStrokes, int* shortCount,
                             int* strokeCap2) {
  return guarded([&] {
    Layout layout;
    int zAt = 0;
    if (!points || !pointCount || !spacing || !mode || !lengthLong || !percentLong || !lengthShort || !percentShort ||
        !shadeDead || !coefficient || !chain || !bounds || !region || !regionCount || !aux1 || !aux1Count ||
        !longStrokes || !longCount || !strokeCap || !shortStrokes || !shortCount || !strokeCap2 ||
        !readLayout(perPoint, xAt, yAt, &zAt, layout))
      return int(kBadArgs);
    const int r = *region;
    if (r < 1 || r > *regionCount || r > *aux1Count || !(*spacing > 0.0) || !std::isfinite(*spacing))
      return int(kBadArgs);
    *longCount = *shortCount = 0;
    const int from = bounds[2 * (r - 1)] - 1, to = bounds[2 * (r - 1) + 1] - 1, na = aux1[r - 1];
    if (from < 0 || to <= from || na < 2 || from + na > to) return int(kDegenerate);
    auto at = [&](int pos) {
      const int k = chain[pos];
      if (k < 1 || k > *pointCount) throw std::out_of_range("chain");
      return SlopeP2{layout.X(points, k - 1), layout.Y(points, k - 1)};
    };
    std::vector<SlopeP2> a, b;
    for (int q = from; q < from + na; ++q) a.push_back(at(q));
    for (int q = to - 1; q >= from + na; --q)  // the second edge runs back in the chain; the last entry closes
      b.push_back(at(q));
    if (b.size() < 2) return int(kDegenerate);
    // Strokes start on the first edge for positive modes, on the second for negative ones.
    const std::vector<SlopeP2>& start = *mode >= 0 ? a : b;
    const std::vector<SlopeP2>& other = *mode >= 0 ? b : a;
    const int every = std::abs(*mode) == 20 ? 4 : 2;  // one long stroke in every 2 (mode 2) or 4 (mode 20)
    const double total = lengthOf(start);
    const double scale = std::isfinite(*coefficient) && *coefficient > 0 ? *coefficient : 1.0;
    auto strokeLength = [&](double width, double length, int percent) {
      double l = width;
      // With the percent flag a negative length is a percentage of the width; a positive one is
      // a length either way.
      if (percent != 0 && length < 0) l = width * -length / 100.0;
      else if (length > 0) l = std::min(length, width);
      return std::min(l * scale, width);
    };
    int k = 0;
    for (double s = 0.0; s <= total + 1e-9; s += *spacing, ++k) {
      const SlopeP2 p = pointAt(start, std::min(s, total));
      const SlopeP2 q = nearestOn(other, p);
      const double width = dist(p, q);
      if (width <= 1e-9 && *shadeDead == 0) continue;  // where the edges meet there is nothing to shade
      const bool isLong = k % every == 0;
      const double l =
          isLong ? strokeLength(width, *lengthLong, *percentLong) : strokeLength(width, *lengthShort, *percentShort);
      const double f = width > 0 ? l / width : 0.0;
      double* out = isLong ? longStrokes : shortStrokes;
      int* count = isLong ? longCount : shortCount;
      if (*count >= (isLong ? *strokeCap : *strokeCap2)) return int(kCapacity);
      double* o = out + 4 * *count;
      o[0] = p.x, o[1] = p.y, o[2] = p.x + f * (q.x - p.x), o[3] = p.y + f * (q.y - p.y);
      ++*count;
    }
    return int(kOk);
  });
}
