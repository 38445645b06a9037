// The 3D preview of one end of a trench segment. Frame: X runs along the trench, 0 at the previewed end
// and +M (start end) or -M (end end) at the inner section, M = min(length / 2, 2); Y is the section
// offset less the middle of the end section's width; Z the elevation. The dimensions stand on the side
// facing out of the segment (s = -1 at the start, +1 at the end).
#include <algorithm>
#include <memory>
#include <vector>

#include "RvNtTrenchPolylines.h"
#include "RvNtTrenchPreview.h"
#include "RvNtTrenchValues.h"
#include "RvRsNetTrenchSegment.h"
#include "dbents.h"
#include "geline2d.h"

namespace {

using rvnttrench::kPreviewDimensionOffset;
using rvnttrench::kPreviewExtensionOffset;
using rvnttrench::kTrenchTolerance;
using rvnttrench::PreviewDimension;

// The farthest the inner section lies from the previewed end.
constexpr double kPreviewInnerDepth = 2.0;
// How far above and below the measured span a height dimension's text stands.
constexpr double kPreviewTextGap = 0.1;

// The middle of a section outline's x range (0 without extents).
double sectionMiddle(const AcDbPolyline& outline) {
  AcDbExtents extents;
  if (outline.numVerts() == 0 || outline.getGeomExtents(extents) != Acad::eOk) return 0.0;
  return (extents.minPoint().x + extents.maxPoint().x) / 2.0;
}

// Moves the outline by -shift along its x and stands it up across the X axis: its x runs along Y, its y
// along Z.
void standSectionUp(AcDbPolyline& outline, double shift) {
  for (unsigned int i = 0; i < outline.numVerts(); ++i) {
    AcGePoint2d point;
    outline.getPointAt(i, point);
    outline.setPointAt(i, AcGePoint2d(point.x - shift, point.y));
  }
  outline.setNormal(AcGeVector3d::kXAxis);
}

AcGePoint3d outlinePointAt(const AcDbPolyline& outline, double param, const AcGePoint3d& nearTo) {
  AcGePoint3d point;
  if (outline.getPointAtParam(param, point) == Acad::eOk) return point;
  if (outline.getClosestPointTo(nearTo, point, false) == Acad::eOk) return point;
  return nearTo;
}

// A horizontal dimension across the trench at height z: from y0 to y1 at X = at, extension lines from
// X = 0 to X = reach.
PreviewDimension acrossDimension(double y0, double y1, double z, double at, double reach, double value) {
  PreviewDimension dimension;
  dimension.extensionFrom[0] = AcGePoint3d(0.0, y0, z);
  dimension.extensionTo[0] = AcGePoint3d(reach, y0, z);
  dimension.extensionFrom[1] = AcGePoint3d(0.0, y1, z);
  dimension.extensionTo[1] = AcGePoint3d(reach, y1, z);
  dimension.lineFrom = dimension.first = AcGePoint3d(at, y0, z);
  dimension.lineTo = dimension.second = AcGePoint3d(at, y1, z);
  dimension.value = value;
  dimension.normal = AcGeVector3d::kZAxis;
  dimension.attachment = AcDbMText::kBottomCenter;
  return dimension;
}

// A vertical dimension in the plane X = 0 from z0 to z1 beside the pipe at y: extension lines from y to
// `reach`, the dimension line at `at` running on to lineEnd.
PreviewDimension heightBesidePipe(double y, double z0, double z1, double lineEnd, double reach, double at,
                                  double value) {
  PreviewDimension dimension;
  dimension.extensionFrom[0] = AcGePoint3d(0.0, y, z0);
  dimension.extensionTo[0] = AcGePoint3d(0.0, reach, z0);
  dimension.extensionFrom[1] = AcGePoint3d(0.0, y, z1);
  dimension.extensionTo[1] = AcGePoint3d(0.0, reach, z1);
  dimension.lineFrom = dimension.first = AcGePoint3d(0.0, at, z0);
  dimension.second = AcGePoint3d(0.0, at, z1);
  dimension.lineTo = AcGePoint3d(0.0, at, lineEnd);
  dimension.value = value;
  dimension.direction = AcGeVector3d::kZAxis;
  return dimension;
}

}  // namespace

void RvRsNetTrenchSegment::getPreviewEntities(AcArray<void*>& out, int atStart, int highlighted) const {
  assertReadEnabled();
  if (mParams.empty()) return;
  const bool start = atStart != 0;
  const double side = start ? -1.0 : 1.0;
  const double depth = std::min(mLength / 2.0, kPreviewInnerDepth);
  const double innerX = -side * depth;

  AcDbPolyline endOutline;
  rvnttrench::copyPolyline(start ? mStartSectionContour : mEndSectionContour, endOutline);
  AcArray<void*> inner;
  getOffsetSection(inner, depth, atStart);
  if (inner.isEmpty()) return;
  std::unique_ptr<AcDbPolyline> innerOutline(static_cast<AcDbPolyline*>(inner[0]));
  const double cx1 = sectionMiddle(endOutline), cx2 = sectionMiddle(*innerOutline);
  standSectionUp(endOutline, cx1);
  standSectionUp(*innerOutline, cx2);

  // Corner lines: the top corners, the first and last bottom points, the top left corner again.
  double endLast = 0.0, innerLast = 0.0;
  endOutline.getEndParam(endLast);
  innerOutline->getEndParam(innerLast);
  for (double u = 0.0; u <= endLast; u += 1.0) {
    if (u > 1.0 && u < endLast - 2.0) continue;
    const AcGePoint3d a = outlinePointAt(endOutline, u, AcGePoint3d::kOrigin);
    AcGePoint3d b = outlinePointAt(*innerOutline, u <= 1.0 ? u : innerLast - (endLast - u), a);
    b.x = innerX;
    rvnttrench::appendPreviewLine(out, a, b);
  }
  innerOutline->setElevation(innerX);
  auto* endCopy = new AcDbPolyline();
  rvnttrench::copyPolyline(endOutline, *endCopy);
  out.append(endCopy);
  out.append(innerOutline.release());

  // Where each pipe crosses the inner section.
  const std::unique_ptr<AcDbPolyline> axis(upAx());
  AcGePoint3d q;
  double at = 0.0;
  AcGeVector3d derivative;
  const bool cut = axis != nullptr && axis->getPointAtDist(start ? depth : mLength - depth, q) == Acad::eOk &&
                   axis->getParamAtPoint(q, at) == Acad::eOk && axis->getFirstDeriv(at, derivative) == Acad::eOk;
  const AcGeLine2d across(AcGePoint2d(q.x, q.y), AcGeVector2d(derivative.x, derivative.y).perpVector());
  const AcGePoint3d& firstEnd = start ? mParams.front()->mStartPipeCoordinate : mParams.front()->mEndPipeCoordinate;
  std::vector<AcGePoint3d> centres;
  AcGePoint3d firstCrossing;
  bool crossed = false;
  for (size_t k = 0; k < mParams.size(); ++k) {
    const RvRsNetTrenchSegmentParams& pipe = *mParams[k];
    const AcGePoint3d& end = start ? pipe.mStartPipeCoordinate : pipe.mEndPipeCoordinate;
    const double radius = pipe.mPipeDiameter / 2.0;
    const AcGePoint3d centre(0.0, signedOffset(firstEnd, end) - cx1, end.z + radius);
    centres.push_back(centre);
    AcGePoint3d innerCentre(innerX, centre.y, centre.z);
    const AcGePoint2d from(pipe.mStartPipeCoordinate.x, pipe.mStartPipeCoordinate.y);
    const AcGePoint2d to(pipe.mEndPipeCoordinate.x, pipe.mEndPipeCoordinate.y);
    AcGePoint2d crossing;
    if (cut && (to - from).length() > kTrenchTolerance && AcGeLine2d(from, to - from).intersectWith(across, crossing)) {
      AcGePoint3d point(crossing.x, crossing.y, 0.0);
      calculateZInPoint(pipe.mStartPipeCoordinate, pipe.mEndPipeCoordinate, point);
      if (!crossed) firstCrossing = point;
      crossed = true;
      innerCentre.set(innerX, signedOffset(firstCrossing, point) - cx2, point.z + radius);
    }
    const AcGeVector3d along = innerCentre - centre;
    auto* cylinder =
        new AcDbCircle(centre, along.length() > kTrenchTolerance ? along.normal() : AcGeVector3d::kXAxis, radius);
    cylinder->setThickness(along.length());
    if (static_cast<int>(k) == highlighted) cylinder->setColor(mHighlightColor);
    out.append(cylinder);
  }

  // The work zones, sand beds and covers, each kind for all pipes in turn.
  const AcGeVector3d textNormal = start ? -AcGeVector3d::kXAxis : AcGeVector3d::kXAxis;
  for (size_t k = 0; k < mParams.size(); ++k) {
    const double w = mParams[k]->mWorkZone, radius = mParams[k]->mPipeDiameter / 2.0;
    if (w < kTrenchTolerance) continue;
    const double y = centres[k].y - radius, zb = centres[k].z - radius;
    PreviewDimension zone =
        acrossDimension(y, y - w, zb, side * kPreviewDimensionOffset, side * kPreviewExtensionOffset, w);
    zone.textAt = AcGePoint3d(side * kPreviewDimensionOffset, y - w / 2.0, zb);
    zone.direction = start ? -AcGeVector3d::kYAxis : AcGeVector3d::kYAxis;
    rvnttrench::appendPreviewDimension(out, zone);
  }
  for (size_t k = 0; k < mParams.size(); ++k) {
    const double p = mParams[k]->mPouringHeight, w = mParams[k]->mWorkZone;
    if (p < kTrenchTolerance) continue;
    const double y = centres[k].y, zb = centres[k].z - mParams[k]->mPipeDiameter / 2.0;
    const double at = y - w - kPreviewDimensionOffset;
    PreviewDimension bed =
        heightBesidePipe(y, zb, zb - p, zb - p - kPreviewExtensionOffset, y - w - kPreviewExtensionOffset, at, p);
    bed.textAt = AcGePoint3d(0.0, at, zb - p - kPreviewTextGap);
    bed.normal = textNormal;
    bed.attachment = AcDbMText::kBottomRight;
    rvnttrench::appendPreviewDimension(out, bed);
  }
  for (size_t k = 0; k < mParams.size(); ++k) {
    const double c = mParams[k]->mFilingUpHeight, w = mParams[k]->mWorkZone;
    if (c < kTrenchTolerance) continue;
    const double y = centres[k].y, zt = centres[k].z + mParams[k]->mPipeDiameter / 2.0;
    const double at = y - w - kPreviewDimensionOffset;
    PreviewDimension cover =
        heightBesidePipe(y, zt, zt + c, zt + c + kPreviewExtensionOffset, y - w - kPreviewExtensionOffset, at, c);
    cover.textAt = AcGePoint3d(0.0, at, zt + c + kPreviewTextGap);
    cover.normal = textNormal;
    cover.attachment = AcDbMText::kBottomLeft;
    rvnttrench::appendPreviewDimension(out, cover);
  }
}
