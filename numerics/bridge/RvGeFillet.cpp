// RvGeFillet: the segment corner, curve setting and the shared building of fillet results.
#include "RvGeFillet.h"

#include <cmath>

#include "RvGeFilletBuild.h"
#include "geline2d.h"

namespace rvfillet {

void arcFromCentre(AcGeCircArc2d& arc, double signedRadius, double cx, double cy, double sx, double sy, double ex,
                   double ey) {
  const AcGePoint2d centre(cx, cy);
  const double startAngle = (AcGePoint2d(sx, sy) - centre).angle();
  const double endAngle = (AcGePoint2d(ex, ey) - centre).angle();
  arc.set(centre, std::fabs(signedRadius), startAngle, endAngle, AcGeVector2d::kXAxis, false);
  if (signedRadius > 0.0) arc.setToComplement();
}

void fillSpiral(RvGeSpiral& spiral, const double block[7]) {
  spiral.setStartRadius(block[0]);
  spiral.setEndRadius(block[1]);
  spiral.setBaseLength(block[2]);
  spiral.setBasePoint(AcGePoint2d(block[3], block[4]));
  spiral.setStartDirection(AcGeVector2d(block[5], block[6]));
}

void appendRecords(const double* records, int count, AcArray<void*>& arcs) {
  for (int i = 0; i < count && i < kRecordCapacity; ++i) {
    const double* rec = records + kRecordSize * i;
    auto* arc = new AcGeCircArc2d();
    RvGeFillet::setCurve(arc, AcGePoint2d(rec[3], rec[4]), AcGePoint2d(rec[5], rec[6]), AcGePoint2d(rec[0], rec[1]),
                         rec[2]);
    arcs.append(arc);
  }
}

}  // namespace rvfillet

int RvGeFillet::math_getConer(const AcGeLineSeg2d& first, const AcGeLineSeg2d& second, AcGePoint2d& firstFar,
                              AcGePoint2d& corner, AcGePoint2d& secondFar) {
  if (first.length() == 0.0 || second.length() == 0.0) return 0;
  const AcGeLine2d a(first.startPoint(), first.endPoint()), b(second.startPoint(), second.endPoint());
  AcGePoint2d vertex;
  if (!a.intersectWith(b, vertex, AcGeContext::gTol)) return 0;
  corner = vertex;
  auto farEnd = [&vertex](const AcGeLineSeg2d& s) {
    return s.endPoint().distanceTo(vertex) > s.startPoint().distanceTo(vertex) ? s.endPoint() : s.startPoint();
  };
  firstFar = farEnd(first);
  secondFar = farEnd(second);
  return 1;
}

void RvGeFillet::setCurve(AcGeCircArc2d& arc, AcGePoint2d start, AcGePoint2d end, AcGePoint2d centre,
                          double signedRadius) {
  const AcGePoint2d middle = AcGeLineSeg2d(start, end).midPoint();
  const double d = start.distanceTo(centre);
  AcGeVector2d u = middle - centre;
  // Start and end opposite each other: the chord gives no side, so take the middle of the
  // counter-clockwise half circle; the sense test below turns it over when needed.
  if (u.length() <= AcGeContext::gTol.equalPoint() * 1e-3 * (d > 1.0 ? d : 1.0))
    u = AcGeVector2d(-(start.y - centre.y), start.x - centre.x);
  u.normalize(AcGeContext::gTol);
  u *= d;
  AcGeCircArc2d result(start, centre + u, end);
  if (result.isClockWise() != (signedRadius > 0.0)) result.set(start, centre - u, end);
  arc = result;
}

void RvGeFillet::setCurve(AcGeCircArc2d* arc, AcGePoint2d start, AcGePoint2d end, AcGePoint2d centre,
                          double signedRadius) {
  setCurve(*arc, start, end, centre, signedRadius);
}

void RvGeFillet::setCurve(AcGeCircArc2d& arc, AcGePoint2d start, AcGePoint2d end, double length, double signedRadius) {
  if (signedRadius == 0.0) return;
  arc.set(start, end, std::tan((length / -signedRadius) * 0.25), false);
}

void RvGeFillet::setCurve(AcGeCircArc2d* arc, AcGePoint2d start, AcGePoint2d end, double length, double signedRadius) {
  setCurve(*arc, start, end, length, signedRadius);
}
