#include "DbHatchPattern.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "DbDxf.h"
#include "acedads.h"
#include "adscodes.h"
#include "rvfile.h"
#include "rvtext.h"

namespace {

constexpr double kHatchPatternDegree = 3.14159265358979323846 / 180.0;

struct HatchLineDefinition {
  double angleDegrees, originX, originY, offsetX, offsetY;
  std::vector<double> dashes;
};

struct HatchPatternDefinition {
  std::u16string name;
  std::vector<HatchLineDefinition> lines;
};

// The definitions the host has when its pattern file cannot be read (millimetres).
std::vector<HatchPatternDefinition> builtInHatchPatterns() {
  return {
      {u"ANSI31", {{45, 0, 0, 0, 3.175, {}}}},
      {u"ANSI32", {{45, 0, 0, 0, 9.525, {}}, {45, 4.490128, 0, 0, 9.525, {}}}},
      {u"ANSI33", {{45, 0, 0, 0, 6.35, {}}, {45, 4.490128, 0, 0, 6.35, {3.175, -1.5875}}}},
      {u"ANSI37", {{45, 0, 0, 0, 3.175, {}}, {135, 0, 0, 0, 3.175, {}}}},
      {u"NET", {{0, 0, 0, 0, 3.175, {}}, {90, 0, 0, 0, 3.175, {}}}},
      {u"LINE", {{0, 0, 0, 0, 3.175, {}}}},
      {u"DASH", {{0, 0, 0, 3.175, 3.175, {3.175, -3.175}}}},
  };
}

// The numbers of a pattern file's line "a, x, y, dx, dy[, dash...]"; false for anything else.
bool hatchPatternNumbers(std::string_view line, std::vector<double>& numbers) {
  numbers.clear();
  std::string text(line);
  const char* at = text.c_str();
  while (*at) {
    char* end = nullptr;
    const double value = std::strtod(at, &end);
    if (end == at || !std::isfinite(value) || numbers.size() > 64) return false;
    numbers.push_back(value);
    at = end;
    while (*at == ' ' || *at == '\t' || *at == '\r') ++at;
    if (*at == ',') ++at;
    else if (*at) return false;
  }
  return numbers.size() >= 5;
}

// The patterns of a pattern file's text: "*NAME[, description]" opens a pattern, each line after it is
// one family; ";" opens a comment. A line that is no family ends the pattern, which is kept without it.
std::vector<HatchPatternDefinition> readHatchPatternFile(std::string_view text) {
  std::vector<HatchPatternDefinition> patterns;
  bool open = false;
  std::vector<double> numbers;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    line = line.substr(0, line.find(';'));
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (line.empty()) continue;
    if (line.front() == '*') {
      std::string_view name = line.substr(1, line.find(',') == std::string_view::npos ? line.npos : line.find(',') - 1);
      while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
      patterns.push_back({rv::fromUtf8(std::string(name)), {}});
      open = !name.empty();
      continue;
    }
    if (!open) continue;
    if (!hatchPatternNumbers(line, numbers)) {
      open = false;
      continue;
    }
    const std::vector<double> dashes(numbers.begin() + 5, numbers.end());
    patterns.back().lines.push_back({numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], dashes});
  }
  return patterns;
}

// The host's predefined patterns: those of its metric pattern file, read once; the built-in ones when
// the file cannot be read.
const std::vector<HatchPatternDefinition>& hatchPatternTable() {
  static const std::vector<HatchPatternDefinition> table = [] {
    ACHAR found[1024] = {};
    std::string bytes;
    std::vector<HatchPatternDefinition> read;
    if (acedFindFile(u"acadiso.pat", found, 1024) == RTNORM && rv::readWholeFile(rv::osPath(found), bytes))
      read = readHatchPatternFile(bytes);
    return read.empty() ? builtInHatchPatterns() : read;
  }();
  return table;
}

double dot2(const AcGePoint2d& p, const AcGeVector2d& v) { return p.x * v.x + p.y * v.y; }

}  // namespace

std::vector<RvDbHatchLineFamily> rvdbPredefinedHatchPattern(std::u16string_view name) {
  std::u16string upper;
  for (char16_t c : name) upper.push_back(rv::toUpper(c));
  const std::vector<HatchPatternDefinition>& table = hatchPatternTable();
  auto named = [&](const std::u16string& name) {
    return std::find_if(table.begin(), table.end(),
                        [&](const HatchPatternDefinition& d) { return rv::compareNoCase(d.name, name) == 0; });
  };
  auto found = named(upper);
  if (found == table.end()) found = named(u"ANSI31");  // the host's default pattern
  if (found == table.end()) return {};
  std::vector<RvDbHatchLineFamily> families;
  for (const HatchLineDefinition& line : found->lines) {
    RvDbHatchLineFamily f;
    f.angle = line.angleDegrees * kHatchPatternDegree;
    f.origin.set(line.originX, line.originY);
    f.offset.set(line.offsetX, line.offsetY);
    f.dashes = line.dashes;
    families.push_back(std::move(f));
  }
  return families;
}

std::vector<RvDbHatchLineFamily> rvdbPlacedHatchPattern(std::vector<RvDbHatchLineFamily> families, double angle,
                                                        double scale) {
  const double c = std::cos(angle), s = std::sin(angle);
  for (RvDbHatchLineFamily& f : families) {
    f.angle += angle;
    f.origin.set((f.origin.x * c - f.origin.y * s) * scale, (f.origin.x * s + f.origin.y * c) * scale);
    f.offset *= scale;  // the offset turns with its line
    for (double& d : f.dashes) d *= scale;
  }
  return families;
}

RvDbHatchLineFamily rvdbHatchFamilyOf(const RvDbHatchPatternLine& line) {
  const AcGeVector2d along(std::cos(line.angle), std::sin(line.angle)), across(-along.y, along.x);
  return {line.angle, line.base, AcGeVector2d(line.offset.dotProduct(along), line.offset.dotProduct(across)),
          line.dashes};
}

RvDbHatchPatternLine rvdbHatchPatternLineOf(const RvDbHatchLineFamily& f) {
  const AcGeVector2d along(std::cos(f.angle), std::sin(f.angle)), across(-along.y, along.x);
  return {f.angle, f.origin, along * f.offset.x + across * f.offset.y, f.dashes};
}

bool rvdbHatchPatternLineFinite(const RvDbHatchPatternLine& line) {
  return std::isfinite(line.angle) && std::isfinite(line.base.x) && std::isfinite(line.base.y) &&
         std::isfinite(line.offset.x) && std::isfinite(line.offset.y);
}

namespace {

// Walks the dash list along [t0, t1] of one line, the pattern starting at t = 0. False when the
// walk would take more steps than the pieces allowed. The steps are counted as well as foreseen: far
// from the pattern's start a dash shorter than the precision of the line's parameter does not move
// the walk on.
bool dashPieces(const std::vector<double>& dashes, double length, double t0, double t1,
                std::vector<std::pair<double, double>>& pieces) {
  constexpr size_t kMaxSteps = 4 * kRvDbHatchMaxSegments;
  if (!((t1 - t0) / length * static_cast<double>(dashes.size()) <= double(kMaxSteps))) return false;
  double s = std::floor(t0 / length) * length;
  if (!std::isfinite(s)) return false;
  size_t steps = 0;
  while (s <= t1) {
    for (double d : dashes) {
      if (++steps > kMaxSteps + 2 * dashes.size()) return false;
      const double len = std::fabs(d);
      if (d > 0) {
        const double a = std::max(s, t0), b = std::min(s + len, t1);
        if (a < b) pieces.emplace_back(a, b);
      } else if (d == 0 && s >= t0 && s <= t1) {
        pieces.emplace_back(s, s);
      }
      s += len;
      if (s > t1) break;
    }
  }
  return true;
}

}  // namespace

bool rvdbHatchSegments(const std::vector<std::vector<AcGePoint2d>>& loops,
                       const std::vector<RvDbHatchLineFamily>& families, std::vector<RvDbHatchSegment>& segments) {
  segments.clear();
  std::vector<std::pair<AcGePoint2d, AcGePoint2d>> edges;
  for (const std::vector<AcGePoint2d>& loop : loops)
    for (size_t i = 0; loop.size() >= 2 && i < loop.size(); ++i)
      edges.emplace_back(loop[i], loop[(i + 1) % loop.size()]);
  if (edges.empty()) return true;
  // The lines walked over all families: a file may give many families whose dashes leave nothing.
  size_t walked = 0;
  for (const RvDbHatchLineFamily& f : families) {
    const AcGeVector2d along(std::cos(f.angle), std::sin(f.angle)), across(-along.y, along.x);
    const double step = f.offset.y;
    if (!(std::fabs(step) > 1e-12) || !std::isfinite(step) || !std::isfinite(f.offset.x)) continue;
    double lo = dot2(edges[0].first, across), hi = lo;
    for (const auto& e : edges) {
      lo = std::min(lo, dot2(e.first, across));
      hi = std::max(hi, dot2(e.first, across));
    }
    const double o = dot2(f.origin, across);
    const double k1 = (lo - o) / step, k2 = (hi - o) / step;
    const double kFirst = std::ceil(std::min(k1, k2)), kLast = std::floor(std::max(k1, k2));
    if (!(kLast - kFirst < static_cast<double>(kRvDbHatchMaxSegments))) {
      segments.clear();
      return false;
    }
    double patternLength = 0.0;
    for (double d : f.dashes) patternLength += std::fabs(d);
    const bool dashed = !f.dashes.empty() && patternLength > 1e-12 && std::isfinite(patternLength);
    const AcGeVector2d shift = along * f.offset.x + across * step;
    std::vector<double> crossings;
    std::vector<std::pair<double, double>> pieces;
    // Counted by an integer: far from the pattern's origin a step of 1 no longer moves a real on.
    const size_t lineCount = kLast < kFirst ? 0 : static_cast<size_t>(kLast - kFirst) + 1;
    if ((walked += lineCount) > 4 * kRvDbHatchMaxSegments) {
      segments.clear();
      return false;
    }
    for (size_t line = 0; line < lineCount; ++line) {
      const double k = kFirst + static_cast<double>(line);
      const AcGePoint2d base = f.origin + shift * k;
      const double c = dot2(base, across);
      crossings.clear();
      for (const auto& [a, b] : edges) {
        const double da = dot2(a, across) - c, db = dot2(b, across) - c;
        if ((da > 0) == (db > 0)) continue;
        const AcGePoint2d hit = a + (b - a) * (da / (da - db));
        crossings.push_back(dot2(hit, along) - dot2(base, along));
      }
      std::sort(crossings.begin(), crossings.end());
      pieces.clear();
      for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
        if (!dashed) pieces.emplace_back(crossings[i], crossings[i + 1]);
        else if (!dashPieces(f.dashes, patternLength, crossings[i], crossings[i + 1], pieces)) {
          segments.clear();
          return false;
        }
      }
      for (const auto& [t0, t1] : pieces) segments.push_back({base + along * t0, base + along * t1});
      if (segments.size() > kRvDbHatchMaxSegments) {
        segments.clear();
        return false;
      }
    }
  }
  return true;
}

bool rvdbHatchEdgeOutline(const RvDbHatchEdge& e, std::vector<AcGePoint2d>& points, std::vector<double>& bulges) {
  constexpr double kTurn = 2 * 3.14159265358979323846;
  constexpr int kSteps = 64;  // points of an ellipse arc or a spline
  auto put = [&](const AcGePoint2d& p, double bulge) {
    points.push_back(p);
    bulges.push_back(bulge);
  };
  switch (e.type) {
    case 1: put(e.a, 0.0); return true;
    case 2: {
      const double s = e.ccw ? e.start : -e.start, t = e.ccw ? e.end : -e.end;
      double sweep = std::fmod(t - s + 2 * kTurn, kTurn);
      if (sweep == 0) sweep = kTurn;
      put(AcGePoint2d(e.a.x + e.radius * std::cos(s), e.a.y + e.radius * std::sin(s)),
          (e.ccw ? 1 : -1) * std::tan(sweep / 4));
      return true;
    }
    case 3: {
      // The angles are of the ellipse as drawn; its parameters follow from them and the ratio.
      const AcGeVector2d major = e.b.asVector(), minor = AcGeVector2d(-major.y, major.x) * e.radius;
      if (!(e.radius > 0) || major.length() == 0) return false;
      auto param = [&](double angle) { return std::atan2(std::sin(angle) / e.radius, std::cos(angle)); };
      double s = param(e.start), t = param(e.end);
      double sweep = std::fmod(t - s + 2 * kTurn, kTurn);
      if (sweep == 0) sweep = kTurn;
      const double sign = e.ccw ? 1.0 : -1.0;
      if (!e.ccw) s = -s;
      for (int k = 0; k < kSteps; ++k) {
        const double u = s + sign * sweep * k / kSteps;
        put(e.a + major * std::cos(u) + minor * (sign * std::sin(sign * u)), 0.0);
      }
      return true;
    }
    case 4: {
      // De Boor's evaluation of the rational B-spline over its knots' span of the curve.
      const size_t n = e.points.size(), p = size_t(std::max(e.degree, 1));
      if (n < 2 || e.knots.size() != n + p + 1) {
        // A spline by its fit points alone: through them.
        if (e.fit.size() < 2) return false;
        for (size_t k = 0; k + 1 < e.fit.size(); ++k) put(e.fit[k], 0.0);
        return true;
      }
      const bool rational = e.weights.size() == n;
      const double lo = e.knots[p], hi = e.knots[n];
      if (!(hi > lo)) return false;
      for (int k = 0; k < kSteps; ++k) {
        const double u = lo + (hi - lo) * k / kSteps;
        size_t span = p;
        while (span + 1 < n && e.knots[span + 1] <= u) ++span;
        std::vector<double> x(p + 1), y(p + 1), w(p + 1);
        for (size_t j = 0; j <= p; ++j) {
          const size_t i = span - p + j;
          w[j] = rational ? e.weights[i] : 1.0;
          x[j] = e.points[i].x * w[j];
          y[j] = e.points[i].y * w[j];
        }
        for (size_t r = 1; r <= p; ++r)
          for (size_t j = p; j >= r; --j) {
            const size_t i = span - p + j;
            const double d = e.knots[i + p - r + 1] - e.knots[i];
            const double a = d > 0 ? (u - e.knots[i]) / d : 0.0;
            x[j] = (1 - a) * x[j - 1] + a * x[j];
            y[j] = (1 - a) * y[j - 1] + a * y[j];
            w[j] = (1 - a) * w[j - 1] + a * w[j];
          }
        if (!(w[p] != 0)) return false;
        put(AcGePoint2d(x[p] / w[p], y[p] / w[p]), 0.0);
      }
      return true;
    }
    default: return false;
  }
}

RvDbHatchGradient rvdbHatchGradientOf(const std::u16string& groups) {
  RvDbHatchGradient g;
  bool oneColor = false;
  double tint = 0;
  size_t colors = 0;
  for (const rvdb::DxfKeptGroup& group : rvdb::dxfKeptGroups(groups)) {
    const double v = group.value;
    switch (group.code) {
      case 450: g.on = v != 0; break;
      case 452: oneColor = v != 0; break;
      case 460:
        if (std::isfinite(v)) g.angle = v;
        break;
      case 462:
        if (std::isfinite(v)) tint = v;
        break;
      case 421:
        if (colors < 2) g.colors[colors++] = Adesk::UInt32(std::llround(v)) & 0xFFFFFFu;
        break;
      default: break;
    }
  }
  if (oneColor || colors < 2) {
    // One colour: to the grey of its tint.
    const Adesk::UInt32 c = Adesk::UInt32(std::lround(std::clamp(tint, 0.0, 1.0) * 255));
    g.colors[1] = c << 16 | c << 8 | c;
  }
  if (colors == 0) g.on = false;
  return g;
}

std::vector<AcGePoint2d> rvdbHatchSlab(const std::vector<AcGePoint2d>& outline, const AcGeVector2d& direction,
                                       double from, double to) {
  // The outline cut by each of the two half planes in turn (Sutherland and Hodgman).
  auto cut = [&](const std::vector<AcGePoint2d>& in, double limit, double sign) {
    std::vector<AcGePoint2d> out;
    for (size_t i = 0; i < in.size(); ++i) {
      const AcGePoint2d &p = in[i], &q = in[(i + 1) % in.size()];
      const double dp = sign * (p.asVector().dotProduct(direction) - limit),
                   dq = sign * (q.asVector().dotProduct(direction) - limit);
      if (dp >= 0) out.push_back(p);
      if ((dp >= 0) != (dq >= 0)) out.push_back(p + (q - p) * (dp / (dp - dq)));
    }
    return out;
  };
  return cut(cut(outline, from, 1.0), to, -1.0);
}
