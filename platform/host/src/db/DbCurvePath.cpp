#include "DbCurvePath.h"

#include <algorithm>
#include <vector>

#include "acgi.h"
#include <cmath>

namespace {
constexpr double kPathPi = 3.14159265358979323846;
}

double rvdbOnCurveTol(const AcGePoint3d& p) {
  double size = std::max({1.0, std::abs(p.x), std::abs(p.y), std::abs(p.z)});
  return std::max(AcGeContext::gTol.equalPoint(), 1e-9 * size);
}

AcGePoint3d RvDbCurvePath::Piece::pointAt(double u) const {
  if (!arc) return p0 + (p1 - p0) * u;
  double a = a0 + sweep * u;
  return center + xAxis * (radius * std::cos(a)) + yAxis * (radius * std::sin(a));
}

AcGeVector3d RvDbCurvePath::Piece::derivAt(double u) const {
  if (!arc) return p1 - p0;
  double a = a0 + sweep * u;
  return (xAxis * (-std::sin(a)) + yAxis * std::cos(a)) * (radius * sweep);
}

AcGeVector3d RvDbCurvePath::Piece::deriv2At(double u) const {
  if (!arc) return AcGeVector3d(0, 0, 0);
  double a = a0 + sweep * u;
  return (xAxis * (-std::cos(a)) + yAxis * (-std::sin(a))) * (radius * sweep * sweep);
}

double RvDbCurvePath::Piece::length() const { return arc ? radius * std::abs(sweep) : p0.distanceTo(p1); }

double RvDbCurvePath::Piece::closestU(const AcGePoint3d& p, bool extend) const {
  if (!arc) {
    AcGeVector3d d = p1 - p0;
    double len2 = d.dotProduct(d);
    if (len2 == 0) return 0;
    double u = (p - p0).dotProduct(d) / len2;
    return extend ? u : std::clamp(u, 0.0, 1.0);
  }
  if (sweep == 0 || radius == 0) return 0;
  AcGeVector3d v = p - center;
  double phi = std::atan2(v.dotProduct(yAxis), v.dotProduct(xAxis));
  // Angle from the start in the direction of the sweep, in [0, 2 pi).
  double rel = (phi - a0) * (sweep > 0 ? 1 : -1);
  rel = std::fmod(rel, 2 * kPathPi);
  if (rel < 0) rel += 2 * kPathPi;
  double span = std::abs(sweep);
  if (rel <= span + 1e-15) return rel / span;
  if (extend) return rel / span;
  // Outside the arc: the nearer end.
  return pointAt(0).distanceTo(p) <= pointAt(1).distanceTo(p) ? 0.0 : 1.0;
}

void RvDbCurvePath::addLine(const AcGePoint3d& a, const AcGePoint3d& b, double t0, double t1) {
  Piece pc;
  pc.p0 = a;
  pc.p1 = b;
  pc.t0 = t0;
  pc.t1 = t1;
  pieces.push_back(pc);
}

void RvDbCurvePath::addArc(const AcGePoint3d& center, double radius, const AcGeVector3d& xAxis,
                           const AcGeVector3d& yAxis, double a0, double sweep, double t0, double t1) {
  Piece pc;
  pc.arc = true;
  pc.center = center;
  pc.radius = radius;
  pc.xAxis = xAxis;
  pc.yAxis = yAxis;
  pc.a0 = a0;
  pc.sweep = sweep;
  pc.t0 = t0;
  pc.t1 = t1;
  pc.p0 = pc.pointAt(0);
  pc.p1 = pc.pointAt(1);
  pieces.push_back(pc);
}

void RvDbCurvePath::addBulge(const AcGePoint3d& a, const AcGePoint3d& b, double bulge, const AcGeVector3d& normal,
                             double t0, double t1) {
  AcGeVector3d chord = b - a;
  double len = chord.length();
  if (bulge == 0 || len == 0) {
    addLine(a, b, t0, t1);
    return;
  }
  double theta = 4 * std::atan(bulge);
  AcGeVector3d u = chord * (1.0 / len);
  AcGeVector3d left = normal.crossProduct(u);
  AcGePoint3d mid = a + chord * 0.5;
  AcGePoint3d center = mid + left * ((len / 2) / std::tan(theta / 2));
  double radius = std::abs((len / 2) / std::sin(theta / 2));
  AcGeVector3d x = (a - center) * (1.0 / radius);
  AcGeVector3d y = normal.crossProduct(x);
  addArc(center, radius, x, y, 0.0, theta, t0, t1);
  // The end is the given vertex exactly, not its round-off.
  pieces.back().p0 = a;
  pieces.back().p1 = b;
}

bool RvDbCurvePath::locate(double t, size_t& index, double& u) const {
  if (pieces.empty()) return false;
  double tol = 1e-12 * std::max(1.0, std::abs(endParam()));
  if (t < startParam() - tol || t > endParam() + tol) return false;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Piece& pc = pieces[i];
    if (t <= pc.t1 + tol || i + 1 == pieces.size()) {
      index = i;
      u = pc.t1 == pc.t0 ? 0.0 : std::clamp((t - pc.t0) / (pc.t1 - pc.t0), 0.0, 1.0);
      return true;
    }
  }
  return false;
}

Acad::ErrorStatus RvDbCurvePath::pointAt(double t, AcGePoint3d& p) const {
  size_t i;
  double u;
  if (!locate(t, i, u)) return Acad::eInvalidInput;
  p = u == 0 ? pieces[i].p0 : u == 1 ? pieces[i].p1 : pieces[i].pointAt(u);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbCurvePath::derivAt(double t, AcGeVector3d& d) const {
  size_t i;
  double u;
  if (!locate(t, i, u)) return Acad::eInvalidInput;
  const Piece& pc = pieces[i];
  d = pc.derivAt(u) * (1.0 / (pc.t1 - pc.t0));
  return Acad::eOk;
}

Acad::ErrorStatus RvDbCurvePath::deriv2At(double t, AcGeVector3d& d) const {
  size_t i;
  double u;
  if (!locate(t, i, u)) return Acad::eInvalidInput;
  const Piece& pc = pieces[i];
  double k = 1.0 / (pc.t1 - pc.t0);
  d = pc.deriv2At(u) * (k * k);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbCurvePath::distAt(double t, double& dist) const {
  size_t i;
  double u;
  if (!locate(t, i, u)) return Acad::eInvalidInput;
  dist = 0;
  for (size_t k = 0; k < i; ++k) dist += pieces[k].length();
  dist += pieces[i].length() * u;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbCurvePath::paramAtDist(double dist, double& t) const {
  double total = length();
  double tol = 1e-9 * std::max(1.0, total);
  if (pieces.empty() || dist < -tol || dist > total + tol) return Acad::eInvalidInput;
  double acc = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    double len = pieces[i].length();
    if (dist <= acc + len || i + 1 == pieces.size()) {
      double u = len > 0 ? std::clamp((dist - acc) / len, 0.0, 1.0) : 0.0;
      t = pieces[i].t0 + u * (pieces[i].t1 - pieces[i].t0);
      return Acad::eOk;
    }
    acc += len;
  }
  return Acad::eInvalidInput;
}

double RvDbCurvePath::length() const {
  double l = 0;
  for (const Piece& pc : pieces) l += pc.length();
  return l;
}

double RvDbCurvePath::closestParam(const AcGePoint3d& p, bool extend, AcGePoint3d& nearest) const {
  double best = -1, bestT = 0;
  bool ext = extend && pieces.size() == 1;
  for (const Piece& pc : pieces) {
    double u = pc.closestU(p, ext);
    AcGePoint3d q = pc.pointAt(u);
    double d = q.distanceTo(p);
    if (best < 0 || d < best) {
      best = d;
      bestT = pc.t0 + u * (pc.t1 - pc.t0);
      nearest = u == 0 ? pc.p0 : u == 1 ? pc.p1 : q;
    }
  }
  return bestT;
}

void RvDbCurvePath::extents(AcDbExtents& ext) const {
  for (const Piece& pc : pieces) {
    ext.addPoint(pc.p0);
    ext.addPoint(pc.p1);
    if (!pc.arc) continue;
    // The extreme points along each world axis that lie within the sweep.
    for (int k = 0; k < 3; ++k) {
      double xk = k == 0 ? pc.xAxis.x : k == 1 ? pc.xAxis.y : pc.xAxis.z;
      double yk = k == 0 ? pc.yAxis.x : k == 1 ? pc.yAxis.y : pc.yAxis.z;
      if (xk == 0 && yk == 0) continue;
      double a = std::atan2(yk, xk);
      for (double cand : {a, a + kPathPi}) {
        AcGePoint3d q = pc.center + pc.xAxis * (pc.radius * std::cos(cand)) + pc.yAxis * (pc.radius * std::sin(cand));
        double u = pc.closestU(q, false);
        if (pc.pointAt(u).distanceTo(q) <= 1e-9 * std::max(1.0, pc.radius)) ext.addPoint(q);
      }
    }
  }
}

void rvdbDrawPath(AcGiWorldDraw* mode, const RvDbCurvePath& path, const AcGeVector3d* lineNormal) {
  std::vector<AcGePoint3d> run;
  auto flush = [&]() {
    if (run.size() >= 2) mode->geometry().polyline(Adesk::UInt32(run.size()), run.data(), lineNormal);
    run.clear();
  };
  for (const auto& pc : path.pieces) {
    if (pc.arc) {
      flush();
      mode->geometry().circularArc(pc.center, pc.radius, pc.xAxis.crossProduct(pc.yAxis),
                                   pc.xAxis * std::cos(pc.a0) + pc.yAxis * std::sin(pc.a0), pc.sweep);
      continue;
    }
    if (run.empty()) run.push_back(pc.p0);
    run.push_back(pc.p1);
  }
  flush();
}

RvDbThicknessScope::RvDbThicknessScope(AcGiWorldDraw* mode, double thickness) {
  if (mode == nullptr || thickness == 0.0) return;
  mMode = mode;
  mPrevious = mode->subEntityTraits().thickness();
  mode->subEntityTraits().setThickness(thickness);
}

RvDbThicknessScope::~RvDbThicknessScope() {
  if (mMode != nullptr) mMode->subEntityTraits().setThickness(mPrevious);
}

namespace {
struct Hit2d {
  double x, y;
};

// The u of a piece at a point known to be on its line or circle (seen from above), or -1e300 when the
// point is outside the piece and it may not be extended.
bool pieceU(const RvDbCurvePath::Piece& pc, double x, double y, bool extend, double& u) {
  AcGePoint3d p(x, y, 0);
  if (!pc.arc) {
    double dx = pc.p1.x - pc.p0.x, dy = pc.p1.y - pc.p0.y, len2 = dx * dx + dy * dy;
    if (len2 == 0) return false;
    u = ((x - pc.p0.x) * dx + (y - pc.p0.y) * dy) / len2;
    double tol = 1e-9;
    return extend || (u >= -tol && u <= 1 + tol);
  }
  // Angle about the centre in the piece's own axes, seen from above: the arc's plane is taken to be
  // parallel to XY, its sweep sign follows the normal.
  double vx = x - pc.center.x, vy = y - pc.center.y;
  double phi = std::atan2(vx * pc.yAxis.x + vy * pc.yAxis.y, vx * pc.xAxis.x + vy * pc.xAxis.y);
  double rel = (phi - pc.a0) * (pc.sweep > 0 ? 1 : -1);
  rel = std::fmod(rel, 2 * kPathPi);
  if (rel < 0) rel += 2 * kPathPi;
  double span = std::abs(pc.sweep);
  double tol = 1e-9;
  if (rel > span + tol && 2 * kPathPi - rel < tol) rel -= 2 * kPathPi;  // just before the start
  u = rel / span;
  return extend || rel <= span + tol;
}

std::vector<Hit2d> crossings(const RvDbCurvePath::Piece& a, const RvDbCurvePath::Piece& b) {
  std::vector<Hit2d> out;
  if (!a.arc && !b.arc) {
    double d1x = a.p1.x - a.p0.x, d1y = a.p1.y - a.p0.y, d2x = b.p1.x - b.p0.x, d2y = b.p1.y - b.p0.y;
    double den = d1x * d2y - d1y * d2x;
    double scale = std::hypot(d1x, d1y) * std::hypot(d2x, d2y);
    if (scale == 0 || std::abs(den) <= 1e-12 * scale) return out;
    double wx = b.p0.x - a.p0.x, wy = b.p0.y - a.p0.y;
    double t = (wx * d2y - wy * d2x) / den;
    out.push_back({a.p0.x + d1x * t, a.p0.y + d1y * t});
    return out;
  }
  if (a.arc && b.arc) {
    double dx = b.center.x - a.center.x, dy = b.center.y - a.center.y, d = std::hypot(dx, dy);
    double r0 = a.radius, r1 = b.radius;
    if (d == 0 || d > r0 + r1 + 1e-12 * (r0 + r1) || d < std::abs(r0 - r1) - 1e-12 * (r0 + r1)) return out;
    double l = (r0 * r0 - r1 * r1 + d * d) / (2 * d);
    double h2 = r0 * r0 - l * l;
    double h = h2 > 0 ? std::sqrt(h2) : 0;
    double mx = a.center.x + dx * l / d, my = a.center.y + dy * l / d;
    out.push_back({mx - dy * h / d, my + dx * h / d});
    if (h > 0) out.push_back({mx + dy * h / d, my - dx * h / d});
    return out;
  }
  const RvDbCurvePath::Piece& ln = a.arc ? b : a;
  const RvDbCurvePath::Piece& arc = a.arc ? a : b;
  double dx = ln.p1.x - ln.p0.x, dy = ln.p1.y - ln.p0.y;
  double fx = ln.p0.x - arc.center.x, fy = ln.p0.y - arc.center.y;
  double qa = dx * dx + dy * dy, qb = 2 * (fx * dx + fy * dy), qc = fx * fx + fy * fy - arc.radius * arc.radius;
  if (qa == 0) return out;
  double disc = qb * qb - 4 * qa * qc;
  if (disc < -1e-12 * qb * qb) return out;
  double sq = disc > 0 ? std::sqrt(disc) : 0;
  for (double t : {(-qb - sq) / (2 * qa), (-qb + sq) / (2 * qa)}) {
    out.push_back({ln.p0.x + dx * t, ln.p0.y + dy * t});
    if (sq == 0) break;
  }
  return out;
}
}  // namespace

std::vector<AcGePoint3d> rvdbPointsAbove(const RvDbCurvePath& a, bool extendA, double x, double y) {
  std::vector<AcGePoint3d> out;
  bool ext = extendA && a.pieces.size() == 1;
  for (const auto& pc : a.pieces) {
    double u;
    if (!pieceU(pc, x, y, ext, u)) continue;
    AcGePoint3d p = pc.pointAt(u);
    // The point of the piece's line or circle at that place seen from above must be the plan point itself.
    if (std::hypot(p.x - x, p.y - y) > rvdbOnCurveTol(p)) continue;
    bool seen = false;
    for (const AcGePoint3d& q : out)
      if (q.distanceTo(p) <= rvdbOnCurveTol(p)) seen = true;
    if (!seen) out.push_back(p);
  }
  return out;
}

namespace {
// Plan box of a line piece, widened by more than the share of its length that a crossing may lie past
// its ends (pieceU's 1e-9) and by the round-off of a crossing point at its coordinates.
struct LineBox {
  double x0, y0, x1, y1;
};

LineBox widenedBox(const RvDbCurvePath::Piece& pc) {
  const double dx = pc.p1.x - pc.p0.x, dy = pc.p1.y - pc.p0.y;
  const double size = std::max({std::abs(pc.p0.x), std::abs(pc.p0.y), std::abs(pc.p1.x), std::abs(pc.p1.y), 1.0});
  const double margin = 1e-8 * (std::abs(dx) + std::abs(dy)) + 1e-12 * size;
  return {std::min(pc.p0.x, pc.p1.x) - margin, std::min(pc.p0.y, pc.p1.y) - margin, std::max(pc.p0.x, pc.p1.x) + margin,
          std::max(pc.p0.y, pc.p1.y) + margin};
}

// Whether no crossing of line piece a with line piece b can be taken: a crossing lies on a (within its
// widened box), and is taken on b only where its place along b lies between b's ends (pieceU): the box
// is tested against that band across b, with a margin wider than pieceU's and the round-off.
bool lineBandMissesBox(const RvDbCurvePath::Piece& b, const LineBox& box) {
  const double dx = b.p1.x - b.p0.x, dy = b.p1.y - b.p0.y, len2 = dx * dx + dy * dy;
  if (len2 == 0) return true;  // pieceU takes nothing on it
  // The extremes of (p - b.p0) . d over the box's corners.
  const double ax = (box.x0 - b.p0.x) * dx, bx = (box.x1 - b.p0.x) * dx;
  const double ay = (box.y0 - b.p0.y) * dy, by = (box.y1 - b.p0.y) * dy;
  const double lo = std::min(ax, bx) + std::min(ay, by), hi = std::max(ax, bx) + std::max(ay, by);
  const double size = std::max({std::abs(box.x0), std::abs(box.y0), std::abs(box.x1), std::abs(box.y1),
                                std::abs(b.p0.x), std::abs(b.p0.y), 1.0});
  const double margin = 1e-8 * len2 + 1e-12 * size * (std::abs(dx) + std::abs(dy));
  return hi < -margin || lo > len2 + margin;
}
}  // namespace

std::vector<AcGePoint3d> rvdbIntersect(const RvDbCurvePath& a, bool extendA, const RvDbCurvePath& b, bool extendB,
                                       bool sameZ) {
  std::vector<AcGePoint3d> out;
  bool extA = extendA && a.pieces.size() == 1, extB = extendB && b.pieces.size() == 1;
  // Two long polylines would try every pair of their pieces at full cost: a pair of bounded line pieces
  // whose crossing could not be taken is passed over by a test of boxes first.
  const bool screen = !extA && !extB;
  std::vector<LineBox> boxesA;
  if (screen)
    for (const auto& pa : a.pieces) boxesA.push_back(widenedBox(pa));
  for (size_t ia = 0; ia < a.pieces.size(); ++ia) {
    const auto& pa = a.pieces[ia];
    for (const auto& pb : b.pieces) {
      if (screen && !pa.arc && !pb.arc && lineBandMissesBox(pb, boxesA[ia])) continue;
      for (const Hit2d& h : crossings(pa, pb)) {
        double ua, ub;
        if (!pieceU(pa, h.x, h.y, extA, ua) || !pieceU(pb, h.x, h.y, extB, ub)) continue;
        AcGePoint3d onA = pa.arc ? AcGePoint3d(h.x, h.y, pa.pointAt(ua).z) : pa.pointAt(ua);
        AcGePoint3d onB = pb.arc ? AcGePoint3d(h.x, h.y, pb.pointAt(ub).z) : pb.pointAt(ub);
        onA.x = h.x;
        onA.y = h.y;
        if (sameZ && std::abs(onA.z - onB.z) > rvdbOnCurveTol(onA)) continue;
        bool seen = false;
        for (const AcGePoint3d& q : out)
          if (q.distanceTo(onA) <= rvdbOnCurveTol(onA)) seen = true;
        if (!seen) out.push_back(onA);
      }
    }
  }
  return out;
}
