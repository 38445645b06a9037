// The grading object's list output: the grading objects' shared list with the cut and fill areas after the
// target regions.
#include <cmath>

#include "RvDbGradeNew.h"
#include "acutads.h"
#include "rvsfGradeList.h"

namespace {
// The outlines of an area run counter-clockwise round it and clockwise round its holes (the ring
// between a closed footprint and its daylight has both): each outline counts with the sign of its turn.
double gradeListArea(const RvDbGradeNew::PolylineList& polygons) {
  double sum = 0.0;
  for (const auto& polygon : polygons) {
    RvDb3dPolyline measured(1.0, 0.0);
    RvDbGradeNew::convertGeToDbPolyline(*polygon, &measured);
    double area = 0.0;
    if (measured.getArea(area) != Acad::eOk) continue;
    double turn = 0.0;
    const int count = polygon->numFitPoints();
    for (int i = 0; i < count; ++i) {
      const AcGePoint3d p = polygon->fitPointAt(i), q = polygon->fitPointAt((i + 1) % count);
      turn += p.x * q.y - q.x * p.y;
    }
    sum += turn < 0.0 ? -area : area;
  }
  return std::fabs(sum);
}

}  // namespace

void RvDbGradeNew::subList() const {
  assertReadEnabled();
  RvDbEntity::subList();
  rvsfgradelist::listSettings(mSet, mFootprint);
  if (!mResults.cutPolygons.empty()) acutPrintf(u"\nПлощадь выемки: %.2f", gradeListArea(mResults.cutPolygons));
  if (!mResults.fillPolygons.empty()) acutPrintf(u"\nПлощадь насыпи: %.2f", gradeListArea(mResults.fillPolygons));
  acutPrintf(u"\n");
  rvsfgradelist::listSlopeTags(mFootprint, mSet.slopeTags, mSet.cutSlopeType, mSet.fillSlopeType);
}
