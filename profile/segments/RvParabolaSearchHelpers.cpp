// Helpers the parabola searches share.
#include "RvParabolaSearchHelpers.h"

#include <cmath>

namespace rvparabola {
namespace {
constexpr double kSameSolutionTol = 1e-6;
}

std::vector<AcGeCircArc2d> takeGuessArcs(AcArray<void*>& arcs) {
  std::vector<AcGeCircArc2d> out;
  for (int i = 0; i < arcs.length(); ++i) {
    // Each non-null entry must be a heap-allocated AcGeCircArc2d: the untyped pointer is cast
    // without a check and deleted after the copy.
    auto* arc = static_cast<AcGeCircArc2d*>(arcs[i]);
    if (arc == nullptr) continue;
    out.push_back(*arc);
    delete arc;
  }
  // Emptied so that the caller's array keeps no pointers to deleted arcs.
  arcs.removeAll();
  return out;
}

double slideStartStep(const std::vector<AcGePoint2d>& starts, bool byStation) {
  double step = 1;
  for (size_t i = 0; i < starts.size(); ++i)
    for (size_t j = i + 1; j < starts.size(); ++j) {
      const double d = starts[i].distanceTo(starts[j]);
      const double apart = byStation ? std::fabs(starts[i].x - starts[j].x) : d;
      if (step / 10 > apart) step = d / 10;
    }
  return step;
}

void appendNewSolution(AcArray<RvGeParabola>& out, const RvGeParabola& p) {
  // Grades are not compared, and the first of two matching solutions is the one kept.
  for (int i = 0; i < out.length(); ++i)
    if (out[i].basePoint().distanceTo(p.basePoint()) < kSameSolutionTol &&
        std::fabs(out[i].lengthProj() - p.lengthProj()) < kSameSolutionTol)
      return;
  out.append(p);
}

bool isVerticalTangent(const AcGeLineSeg2d& t) {
  return std::fabs(t.endPoint().x - t.startPoint().x) < AcGeContext::gTol.equalPoint();
}

// Divides by the run in x, so the segment must not be vertical; the fillets test isVerticalTangent
// first.
double tangentGrade(const AcGeLineSeg2d& t) {
  const AcGeVector2d d = t.endPoint() - t.startPoint();
  return d.y / d.x;
}

AcGeMatrix2d mirrorAtStation(double x) {
  // Station s goes to 2x - s and the elevation stays: about x = 50, station 30 becomes 70.
  return AcGeMatrix2d::mirroring(AcGeLine2d(AcGePoint2d(x, 0), AcGeVector2d(0, 1)));
}
}  // namespace rvparabola
