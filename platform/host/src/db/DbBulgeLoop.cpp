#include "DbBulgeLoop.h"

#include <cmath>

#include "gemat3d.h"

namespace {
// Pieces of an arc when its outline is walked for the inside test.
constexpr int kArcSteps = 64;

struct LoopView {
  const RvDbLoopPoints& pts;
  const RvDbLoopBulges& bulges;
};
const AcGePoint2d& nextOf(const LoopView& loop, size_t i) { return loop.pts[(i + 1) % loop.pts.size()]; }
double bulgeOf(const LoopView& loop, size_t i) { return i < loop.bulges.size() ? loop.bulges[i] : 0.0; }

std::vector<AcGePoint2d> outlineOf(const LoopView& loop) {
  std::vector<AcGePoint2d> out;
  for (size_t i = 0; i < loop.pts.size(); ++i) {
    const AcGePoint2d& a = loop.pts[i];
    const AcGePoint2d& b = nextOf(loop, i);
    out.push_back(a);
    const double bulge = bulgeOf(loop, i);
    if (bulge == 0 || a.isEqualTo(b)) continue;
    // The arc's centre lies off the chord's midpoint by (1 - bulge^2) / (4 bulge) chords, to the left.
    const AcGeVector2d chord = b - a;
    const AcGeVector2d left(-chord.y, chord.x);
    const AcGePoint2d centre = a + chord * 0.5 + left * ((1 - bulge * bulge) / (4 * bulge));
    const double theta = 4 * std::atan(bulge);
    const double start = std::atan2(a.y - centre.y, a.x - centre.x);
    const double radius = (a - centre).length();
    for (int k = 1; k < kArcSteps; ++k) {
      const double angle = start + theta * k / kArcSteps;
      out.emplace_back(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
    }
  }
  return out;
}
}  // namespace

double rvdbLoopArea(const RvDbLoopPoints& pts, const RvDbLoopBulges& bulges) {
  const LoopView loop{pts, bulges};
  double sum = 0;
  for (size_t i = 0; i < loop.pts.size(); ++i) {
    const AcGePoint2d& a = loop.pts[i];
    const AcGePoint2d& b = nextOf(loop, i);
    sum += a.x * b.y - b.x * a.y;
    const double bulge = bulgeOf(loop, i);
    if (bulge != 0 && !a.isEqualTo(b)) {
      const double chord = (b - a).length();
      const double theta = 4 * std::atan(bulge);
      const double r = chord / (2 * std::sin(std::abs(theta) / 2));
      sum += r * r * (theta - std::sin(theta));
    }
  }
  return sum / 2;
}

double rvdbLoopLength(const RvDbLoopPoints& pts, const RvDbLoopBulges& bulges) {
  const LoopView loop{pts, bulges};
  double length = 0;
  for (size_t i = 0; i < loop.pts.size(); ++i) {
    const double chord = (nextOf(loop, i) - loop.pts[i]).length();
    const double bulge = bulgeOf(loop, i);
    if (bulge == 0 || chord == 0) {
      length += chord;
      continue;
    }
    const double theta = std::abs(4 * std::atan(bulge));
    length += chord / (2 * std::sin(theta / 2)) * theta;
  }
  return length;
}

bool rvdbLoopContains(const RvDbLoopPoints& loopPts, const RvDbLoopBulges& bulges, const AcGePoint2d& p) {
  if (loopPts.empty()) return false;
  const std::vector<AcGePoint2d> pts = outlineOf(LoopView{loopPts, bulges});
  bool in = false;
  for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    const AcGePoint2d& a = pts[i];
    const AcGePoint2d& b = pts[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

std::vector<AcGePoint2d> rvdbLoopOutline(const RvDbLoopPoints& pts, const RvDbLoopBulges& bulges) {
  return outlineOf(LoopView{pts, bulges});
}

AcGePoint3d rvdbPlaneToWorld(const AcGePoint2d& p, double elevation, const AcGeVector3d& normal) {
  AcGePoint3d q(p.x, p.y, elevation);
  if (normal.isEqualTo(AcGeVector3d::kZAxis)) return q;
  return q.transformBy(AcGeMatrix3d::planeToWorld(normal));
}

RvDbCurvePath rvdbLoopPath(const RvDbLoopPoints& pts, const RvDbLoopBulges& bulges, double elevation,
                           const AcGeVector3d& normal) {
  const LoopView loop{pts, bulges};
  RvDbCurvePath path;
  for (size_t i = 0; i < loop.pts.size(); ++i)
    path.addBulge(rvdbPlaneToWorld(loop.pts[i], elevation, normal),
                  rvdbPlaneToWorld(nextOf(loop, i), elevation, normal), bulgeOf(loop, i), normal, double(i), i + 1.0);
  return path;
}
