#include "DbPolylineGrips.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "dbapserv.h"
#include "getol.h"

namespace {

// The middle of the segment from a to b with a bulge: the midpoint of the chord moved across it by the
// arc's height, to the right of a -> b for a counter-clockwise arc (positive bulge).
AcGePoint2d plineSegmentMiddle(const AcGePoint2d& a, const AcGePoint2d& b, double bulge) {
  const AcGeVector2d chord = b - a;
  const AcGePoint2d mid = a + chord * 0.5;
  if (bulge == 0) return mid;
  const AcGeVector2d right(chord.y, -chord.x);  // |right| = |chord|
  return mid + right * (bulge * 0.5);
}

}  // namespace

std::vector<RvDbPlineGrip> rvdbPlineGrips(const RvDbPlineShape& shape) {
  std::vector<RvDbPlineGrip> grips;
  const size_t n = shape.points.size();
  const size_t segments = n < 2 ? 0 : (shape.closed ? n : n - 1);
  // Hosts before release 18.1 offer the middles of arc segments only.
  const bool lineMiddles = rvHostVersionAtLeast(18, 1);
  for (size_t k = 0; k < n; ++k) {
    grips.push_back({RvDbPlineGrip::kVertex, unsigned(k), shape.points[k]});
    if (k >= segments) continue;
    const AcGePoint2d& a = shape.points[k];
    const AcGePoint2d& b = shape.points[(k + 1) % n];
    if (a.isEqualTo(b)) continue;  // a segment without length has no middle
    const double bulge = k < shape.bulges.size() ? shape.bulges[k] : 0.0;
    if (bulge == 0 && !lineMiddles) continue;
    grips.push_back({bulge != 0 ? RvDbPlineGrip::kArcMiddle : RvDbPlineGrip::kLineMiddle, unsigned(k),
                     plineSegmentMiddle(a, b, bulge)});
  }
  return grips;
}

bool rvdbBulgeThrough(const AcGePoint2d& a, const AcGePoint2d& m, const AcGePoint2d& b, double& bulge) {
  if (a.isEqualTo(b) || m.isEqualTo(a) || m.isEqualTo(b)) return false;
  const AcGeVector2d am = m - a, mb = b - m, ab = b - a;
  const double cross = ab.x * am.y - ab.y * am.x;
  if (std::abs(cross) <= AcGeContext::gTol.equalPoint() * ab.length()) {
    // On the line: a straight segment when m lies between the ends; beyond them no arc passes.
    const double along = am.dotProduct(ab) / ab.dotProduct(ab);
    if (along <= 0 || along >= 1) return false;
    bulge = 0;
    return true;
  }
  // The included angle is twice the supplement of the angle a-m-b (atan2(sin, -cos) is that supplement);
  // m on the right of a -> b makes a counter-clockwise arc.
  const AcGeVector2d ma = a - m;
  const double supplement = std::atan2(std::abs(ma.x * mb.y - ma.y * mb.x), -(ma.x * mb.x + ma.y * mb.y));
  const double included = 2 * supplement;
  bulge = std::tan(included / 4) * (cross < 0 ? 1.0 : -1.0);
  return true;
}

Acad::ErrorStatus rvdbMovePlineGrips(RvDbPlineShape& shape, const AcDbIntArray& indices, const AcGeVector2d& offset) {
  const std::vector<RvDbPlineGrip> grips = rvdbPlineGrips(shape);
  const size_t n = shape.points.size();
  std::set<unsigned> moved;
  std::vector<std::pair<unsigned, AcGePoint2d>> bends;  // arc segment, its dragged middle
  for (int i = 0; i < indices.length(); ++i) {
    const int g = indices[i];
    if (g < 0 || size_t(g) >= grips.size()) continue;
    const RvDbPlineGrip& grip = grips[size_t(g)];
    switch (grip.kind) {
      case RvDbPlineGrip::kVertex: moved.insert(grip.index); break;
      case RvDbPlineGrip::kLineMiddle:
        moved.insert(grip.index);
        moved.insert(unsigned((grip.index + 1) % n));
        break;
      case RvDbPlineGrip::kArcMiddle: bends.emplace_back(grip.index, grip.point + offset); break;
    }
  }
  RvDbPlineShape result = shape;
  result.bulges.resize(n, 0.0);
  for (unsigned k : moved) result.points[k] += offset;
  for (const auto& [k, middle] : bends) {
    double bulge = 0;
    if (!rvdbBulgeThrough(result.points[k], middle, result.points[(k + 1) % n], bulge)) return Acad::eInvalidInput;
    result.bulges[k] = bulge;
  }
  shape = std::move(result);
  return Acad::eOk;
}
