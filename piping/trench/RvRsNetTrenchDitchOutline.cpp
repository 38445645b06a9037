// The geometry of a ditch: its top outline on the plan, the test whether a point lies in it, its own
// drawing and the 3D preview of the shaft and the pit with their dimensions.
#include <cmath>
#include <memory>

#include "RvMtMathematics.h"
#include "RvNtTrenchPolylines.h"
#include "RvNtTrenchPreview.h"
#include "RvNtTrenchValues.h"
#include "RvRsNetTrenchDitch.h"
#include "acgi.h"
#include "dbents.h"
#include "dbmtext.h"
#include "gemat3d.h"
#include "gepoly3d.h"

namespace {

using rvnttrench::appendPreviewDimension;
using rvnttrench::kPreviewDimensionOffset;
using rvnttrench::kPreviewExtensionOffset;
using rvnttrench::kTrenchTolerance;
using rvnttrench::PreviewDimension;

// The step of curve parameter between the generator lines of the shaft body.
constexpr double kPreviewGeneratorStep = 0.2;

// The sizes of a pit: the shaft's plan sizes a (along its direction) and b (across it), the half sizes
// of the bottom and the sizes of the top.
struct PitSizes {
  double a, b, bx, by, tx, ty;
};

// A closed rectangle of half sizes hx by hy about the origin at the elevation.
AcDbPolyline* previewRectangle(double hx, double hy, double elevation) {
  AcArray<AcGePoint2d> corners;
  corners.append(AcGePoint2d(-hx, -hy));
  corners.append(AcGePoint2d(-hx, hy));
  corners.append(AcGePoint2d(hx, hy));
  corners.append(AcGePoint2d(hx, -hy));
  AcDbPolyline* rectangle = rvnttrench::newPolyline(corners, true);
  rectangle->setElevation(elevation);
  return rectangle;
}

// A dimension measured along z in the plane y = 0: extension lines from the points at x0 and x1 out to
// `reach`, the dimension line at `at` from z0 to z1.
PreviewDimension heightDimension(double x0, double z0, double x1, double z1, double reach, double at, double value) {
  PreviewDimension dimension{};
  dimension.extensionFrom[0] = AcGePoint3d(x0, 0.0, z0);
  dimension.extensionTo[0] = AcGePoint3d(reach, 0.0, z0);
  dimension.extensionFrom[1] = AcGePoint3d(x1, 0.0, z1);
  dimension.extensionTo[1] = AcGePoint3d(reach, 0.0, z1);
  dimension.lineFrom = AcGePoint3d(at, 0.0, z0);
  dimension.lineTo = AcGePoint3d(at, 0.0, z1);
  dimension.first = dimension.lineFrom;
  dimension.second = dimension.lineTo;
  dimension.value = value;
  dimension.normal = -AcGeVector3d::kYAxis;
  dimension.direction = AcGeVector3d::kZAxis;
  return dimension;
}

// A dimension in a horizontal plane z: extension lines from the two points out to x = reach (along y
// when `alongY`, else to y = reach), the dimension line at x = at (or y = at) between them.
PreviewDimension planDimension(const AcGePoint2d& p0, const AcGePoint2d& p1, double z, double reach, double at,
                               bool alongY, double value) {
  PreviewDimension dimension{};
  dimension.extensionFrom[0] = AcGePoint3d(p0.x, p0.y, z);
  dimension.extensionFrom[1] = AcGePoint3d(p1.x, p1.y, z);
  if (alongY) {
    dimension.extensionTo[0] = AcGePoint3d(reach, p0.y, z);
    dimension.extensionTo[1] = AcGePoint3d(reach, p1.y, z);
    dimension.lineFrom = AcGePoint3d(at, p0.y, z);
    dimension.lineTo = AcGePoint3d(at, p1.y, z);
    dimension.direction = AcGeVector3d::kYAxis;
  } else {
    dimension.extensionTo[0] = AcGePoint3d(p0.x, reach, z);
    dimension.extensionTo[1] = AcGePoint3d(p1.x, reach, z);
    dimension.lineFrom = AcGePoint3d(p0.x, at, z);
    dimension.lineTo = AcGePoint3d(p1.x, at, z);
    dimension.direction = AcGeVector3d::kXAxis;
  }
  dimension.first = dimension.lineFrom;
  dimension.second = dimension.lineTo;
  dimension.value = value;
  dimension.normal = AcGeVector3d::kZAxis;
  return dimension;
}

// Lines between the lower and the upper outline of the shaft at every step of their curve parameter.
void appendGenerators(AcArray<void*>& entities, const AcDbCurve& lower, const AcDbCurve& upper) {
  double from = 0.0, to = 0.0;
  if (lower.getStartParam(from) != Acad::eOk || lower.getEndParam(to) != Acad::eOk) return;
  for (double p = from; p <= to; p += kPreviewGeneratorStep) {
    AcGePoint3d bottom, top;
    if (lower.getPointAtParam(p, bottom) != Acad::eOk || upper.getPointAtParam(p, top) != Acad::eOk) continue;
    rvnttrench::appendPreviewLine(entities, bottom, top);
  }
}

}  // namespace

AcDbPolyline* RvRsNetTrenchDitch::upContour() const {
  assertReadEnabled();
  const bool round = isRoundShaft();
  const double a = round ? mShaftDiameter : mShaftA, b = round ? mShaftDiameter : mShaftB;
  const double t = 2.0 * (mShaftHeight + mSandBaseHeight) / mGrade;
  const double hx = (a + 2.0 * mWorkZone + t) / 2.0, hy = (b + 2.0 * mWorkZone + t) / 2.0;
  const double px = mShaftPosition.x, py = mShaftPosition.y;
  AcArray<AcGePoint2d> corners;
  corners.append(AcGePoint2d(px - hx, py - hy));
  corners.append(AcGePoint2d(px - hx, py + hy));
  corners.append(AcGePoint2d(px + hx, py + hy));
  corners.append(AcGePoint2d(px + hx, py - hy));
  corners.append(corners[0]);
  AcDbPolyline* outline = rvnttrench::newPolyline(corners);
  const double angle = mDirection.angle();
  outline->transformBy(AcGeMatrix3d::rotation(angle, AcGeVector3d::kZAxis, AcGePoint3d(px, py, 0.0)));
  return outline;
}

int RvRsNetTrenchDitch::isPointInside(const AcGePoint3d& point, double tolerance) const {
  assertReadEnabled();
  const std::unique_ptr<AcDbPolyline> outline(upContour());
  const AcGePoint3d flat(point.x, point.y, 0.0);
  RvMtMathematics mathematics;
  int location = 0;
  const AcGePolyline3d contour(rvnttrench::polylinePoints(*outline));
  if (mathematics.rvmtPointLocationContour(contour, flat, location) == 0 && (location == 1 || location == 2)) return 1;
  if (!(tolerance > kTrenchTolerance)) return 0;
  AcGePoint3d closest;
  if (outline->getClosestPointTo(flat, closest, false) != Acad::eOk) return 0;
  return closest.distanceTo(flat) <= tolerance ? 1 : 0;
}

int RvRsNetTrenchDitch::isPointInsidePolyline(const AcDbPolyline* polyline, const AcGePoint3d& point) const {
  assertReadEnabled();
  if (polyline == nullptr) return 0;
  double param = 0.0;
  if (polyline->getParamAtPoint(point, param) == Acad::eOk) return 1;
  AcGePoint3d closest;
  if (polyline->getClosestPointTo(point, closest, false) == Acad::eOk && closest.distanceTo(point) < 1e-6) return 1;
  AcGePoint3d through;
  if (polyline->getPointAtParam(0.5, through) != Acad::eOk) return 0;
  AcDbRay ray;
  ray.setBasePoint(point);
  ray.setSecondPoint(through);
  AcGePoint3dArray crossings;
  if (polyline->intersectWith(&ray, AcDb::kOnBothOperands, crossings) != Acad::eOk || crossings.isEmpty()) return 0;
  return crossings.length() % 2 == 1 ? 1 : 0;
}

bool RvRsNetTrenchDitch::subWorldDraw(AcGiWorldDraw* mode) const {
  assertReadEnabled();
  const std::unique_ptr<AcDbPolyline> outline(upContour());
  mode->geometry().draw(outline.get());
  return true;
}

void RvRsNetTrenchDitch::getPreviewEntities(AcArray<void*>& entities) const {
  assertReadEnabled();
  const bool round = isRoundShaft();
  const double d = mShaftDiameter, h = mShaftHeight, s = mSandBaseHeight, w = mWorkZone;
  PitSizes pit{};
  pit.a = round ? d : mShaftA;
  pit.b = round ? d : mShaftB;
  const double t = 2.0 * (h + s) / mGrade;
  pit.bx = (pit.a + 2.0 * w) / 2.0;
  pit.by = (pit.b + 2.0 * w) / 2.0;
  pit.tx = pit.a + 2.0 * w + t;
  pit.ty = pit.b + 2.0 * w + t;

  // The shaft body: its bottom and top outlines and the lines along its side.
  std::unique_ptr<AcDbCurve> lower, upper;
  if (round) {
    lower = std::make_unique<AcDbCircle>(AcGePoint3d(0.0, 0.0, 0.0), AcGeVector3d::kZAxis, d / 2.0);
    upper = std::make_unique<AcDbCircle>(AcGePoint3d(0.0, 0.0, h), AcGeVector3d::kZAxis, d / 2.0);
  } else {
    lower.reset(previewRectangle(mShaftA / 2.0, mShaftB / 2.0, 0.0));
    upper.reset(previewRectangle(mShaftA / 2.0, mShaftB / 2.0, h));
  }
  const AcDbCurve& lowerOutline = *lower;
  const AcDbCurve& upperOutline = *upper;
  entities.append(lower.release());
  entities.append(upper.release());
  appendGenerators(entities, lowerOutline, upperOutline);

  // The pit: bottom, top and the edges of its walls.
  entities.append(previewRectangle(pit.bx, pit.by, -s));
  entities.append(previewRectangle(pit.tx / 2.0, pit.ty / 2.0, h));
  const double corner[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  for (const auto& c : corner)
    rvnttrench::appendPreviewLine(entities, AcGePoint3d(c[0] * pit.bx, c[1] * pit.by, -s),
                                  AcGePoint3d(c[0] * pit.tx / 2.0, c[1] * pit.ty / 2.0, h));

  // The dimensions.
  const double left = -pit.tx / 2.0, right = pit.tx / 2.0, c = d > kTrenchTolerance ? d : mShaftA;
  PreviewDimension depth =
      heightDimension(-pit.bx, -s, left, h, left - kPreviewExtensionOffset, left - kPreviewDimensionOffset, h + s);
  depth.textAt = AcGePoint3d(left - kPreviewDimensionOffset, 0.0, (h - s) / 2.0);
  depth.attachment = AcDbMText::kBottomCenter;
  appendPreviewDimension(entities, depth);

  PreviewDimension shaft =
      heightDimension(c / 2.0, 0.0, c / 2.0, h, right + kPreviewExtensionOffset, right + kPreviewDimensionOffset, h);
  shaft.textAt = AcGePoint3d(right + kPreviewDimensionOffset, 0.0, h / 2.0);
  shaft.attachment = AcDbMText::kTopCenter;
  appendPreviewDimension(entities, shaft);

  if (s > kTrenchTolerance) {
    PreviewDimension sand =
        heightDimension(pit.bx, -s, c / 2.0, 0.0, right + kPreviewExtensionOffset, right + kPreviewDimensionOffset, s);
    // The line reaches below the sand base to carry the text there.
    sand.lineFrom.z = -s - kPreviewDimensionOffset;
    sand.textAt = AcGePoint3d(right + kPreviewDimensionOffset, 0.0, -s - 0.1);
    sand.attachment = AcDbMText::kTopRight;
    appendPreviewDimension(entities, sand);
  }

  PreviewDimension bottomWidth =
      planDimension(AcGePoint2d(-pit.bx, pit.by), AcGePoint2d(-pit.bx, -pit.by), -s, -pit.bx - kPreviewExtensionOffset,
                    -pit.bx - kPreviewDimensionOffset, true, pit.b + 2.0 * w);
  bottomWidth.textAt = AcGePoint3d(-pit.bx - kPreviewDimensionOffset, 0.0, -s);
  bottomWidth.attachment = AcDbMText::kBottomRight;
  appendPreviewDimension(entities, bottomWidth);

  PreviewDimension bottomLength =
      planDimension(AcGePoint2d(-pit.bx, -pit.by), AcGePoint2d(pit.bx, -pit.by), -s, -pit.by - kPreviewExtensionOffset,
                    -pit.by - kPreviewDimensionOffset, false, pit.a + 2.0 * w);
  bottomLength.textAt = AcGePoint3d(0.0, -pit.by - kPreviewDimensionOffset, -s);
  bottomLength.attachment = AcDbMText::kBottomCenter;
  appendPreviewDimension(entities, bottomLength);

  PreviewDimension topWidth =
      planDimension(AcGePoint2d(right, pit.ty / 2.0), AcGePoint2d(right, -pit.ty / 2.0), h,
                    right + kPreviewExtensionOffset, right + kPreviewDimensionOffset, true, pit.ty);
  topWidth.textAt = AcGePoint3d(right + kPreviewDimensionOffset, 0.0, h);
  topWidth.attachment = AcDbMText::kBottomRight;
  appendPreviewDimension(entities, topWidth);

  PreviewDimension topLength =
      planDimension(AcGePoint2d(left, pit.ty / 2.0), AcGePoint2d(right, pit.ty / 2.0), h,
                    pit.ty / 2.0 + kPreviewExtensionOffset, pit.ty / 2.0 + kPreviewDimensionOffset, false, pit.tx);
  topLength.textAt = AcGePoint3d(0.0, pit.ty / 2.0 + kPreviewDimensionOffset, h);
  topLength.attachment = AcDbMText::kBottomCenter;
  appendPreviewDimension(entities, topLength);

  if (w > kTrenchTolerance) {
    PreviewDimension zone = planDimension(AcGePoint2d(pit.bx, w - pit.by), AcGePoint2d(pit.bx, -pit.by), -s,
                                          pit.bx + kPreviewExtensionOffset, pit.bx + kPreviewDimensionOffset, true, w);
    // The line runs on past the foot of the wall to carry the text there.
    zone.lineTo.y = -pit.by - kPreviewExtensionOffset;
    zone.textAt = AcGePoint3d(pit.bx + kPreviewDimensionOffset, -pit.by - 0.1, -s);
    zone.attachment = AcDbMText::kBottomRight;
    appendPreviewDimension(entities, zone);
  }
}
