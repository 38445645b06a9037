// The fire hydrant: the half disc towards its axis, its action circle, its diameter and direction
// grips, and the axis it is filed with when it has none.
#include <cmath>
#include <numbers>

#include "RvDbNet.h"
#include "RvDbShaftKinds.h"
#include "RvGiWorldDraw.h"
#include "RvKernelTypes.h"
#include "RvNtShaftSymbols.h"
#include "acgi.h"
#include "dbpl.h"
#include "rvobServices.h"

namespace {

// Whether the draw is the base object module's capturing one, which trims pipes at the hydrant.
bool isCapturingDraw(AcGiWorldDraw* draw) {
  const auto* object = dynamic_cast<const AcRxObject*>(draw);
  return object != nullptr && object->isKindOf(RvGiWorldDraw::desc());
}

}  // namespace

bool RvDbFireHydrant::draw2d(AcGiWorldDraw* draw) {
  if (draw == nullptr || isVirtualMode()) return true;
  RvDbShaft::draw2d(draw);
  const RvDbNet* net = ownerNet();
  const AcGePoint2d at = coordinate2d();
  const double scale = rvobGetOutputScale(nullptr), diameter = drawShaftDiameter();
  // From the middle of the half disc's straight side to its end: across the axis, clockwise.
  AcGeVector2d half(scale * diameter / 4.0, 0.0);
  half.rotateBy(vectorAxis().angle() - std::numbers::pi / 2.0);
  AcDbPolyline disc(2);
  if (draw->isDragging()) {
    disc.addVertexAt(0, at + half * 2.0);
    disc.addVertexAt(1, at - half * 2.0);
    disc.setConstantWidth(0.0);
  } else {
    // A half circle of half the radius, as wide as the radius: it fills the half of the circle the axis
    // points to.
    disc.addVertexAt(0, at + half, 1.0);
    disc.addVertexAt(1, at - half);
    const double linetypeScale = net != nullptr ? net->linetypeScale() : 1.0;
    disc.setConstantWidth(scale * (linetypeScale * diameter) * 0.5);
  }
  rvntshaft::drawPlanStroke(*this, draw, disc);
  drawActionCircle(draw, at, scale);
  return true;
}

void RvDbFireHydrant::drawActionCircle(AcGiWorldDraw* draw, const AcGePoint2d& at, double scale) const {
  const RvDbNet* net = ownerNet();
  // The action circle must not stop the pipes at the hydrant.
  if (net == nullptr || isCapturingDraw(draw) || !(actionRadius() > 0.0) || !net->drawFireAction()) return;
  const double radius = scale * actionRadius();
  AcDbPolyline circle(2);
  circle.addVertexAt(0, AcGePoint2d(at.x, at.y - radius), 1.0);
  circle.addVertexAt(1, AcGePoint2d(at.x, at.y + radius), 1.0);
  circle.setClosed(Adesk::kTrue);
  circle.setConstantWidth(0.0);
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  circle.setLayer(traits.layerId());
  circle.setColor(net->color());
  traits.setTrueColor(net->entityColor());
  draw->geometry().pline(circle);
}

int RvDbFireHydrant::getGripPoints(AcGePoint3dArray& points, AcDbIntArray* gripTypes, AcGeVector2dArray* directions,
                                   AcDbIntArray* ownerKinds, AcDbIntArray* ownerIds) const {
  if (isVirtualMode()) return 1;
  const AcGePoint2d at = coordinate2d();
  const AcGeVector2d axis = vectorAxis().normal();
  const double radius = rvobGetOutputScale(nullptr) * drawShaftDiameter() / 2.0;
  const double top = zTop();
  const AcGePoint2d diameterGrip = at + rvntshaft::quarterTurn(axis) * radius;
  const AcGePoint2d directionGrip = at + axis * radius;
  points.append(AcGePoint3d(diameterGrip.x, diameterGrip.y, top));
  points.append(AcGePoint3d(directionGrip.x, directionGrip.y, top));
  if (gripTypes != nullptr) {
    gripTypes->append(RvOb::kGripSize);
    gripTypes->append(RvOb::kGripRotation);
  }
  if (directions != nullptr) {
    directions->append(AcGeVector2d::kXAxis);
    directions->append(rvntshaft::quarterTurn(directionGrip - at));
  }
  // The diameter grip belongs to the hydrant as a well (kind 2, by its id).
  if (ownerKinds != nullptr) {
    ownerKinds->append(kShaft);
    ownerKinds->append(0);
  }
  if (ownerIds != nullptr) {
    ownerIds->append(id());
    ownerIds->append(0);
  }
  RvDbVertex::getGripPoints(points, gripTypes, directions, ownerKinds, ownerIds);
  return 1;
}

int RvDbFireHydrant::moveGripPoint(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  if (isVirtualMode()) return 1;
  AcGePoint3dArray grips;
  getGripPoints(grips, nullptr, nullptr, nullptr, nullptr);
  if (indices.contains(0) && grips.length() > 0) moveDiameterGrip(grips[0], offset);
  if (indices.contains(1) && grips.length() > 1) {
    const AcGePoint3d moved = grips[1] + offset;
    const AcGePoint3d at = coordinate3d();
    const AcGeVector2d direction(moved.x - at.x, moved.y - at.y);
    // A grip moved straight up or down shows no direction in plan.
    if (moved.distanceTo(at) > rvntshaft::kShaftTolerance && !direction.isZeroLength())
      setVectorAxis(direction.normal());
  }
  if (indices.contains(2)) RvDbVertex::moveGripPoint(indices, offset);
  return 1;
}

AcGeVector2d RvDbFireHydrant::defaultAxis() const {
  const RvDbNet* net = ownerNet();
  const int index = indexInNet();
  AcGePoint2d from, to;
  bool along = false;
  if (index > 0) {
    along = net->getPointAt(index - 1, from) && net->getPointAt(index, to);
  } else if (index == 0 && net->numVerts() > 1) {
    along = net->getPointAt(0, from) && net->getPointAt(1, to);
  }
  if (along && !from.isEqualTo(to)) return (to - from).normal();
  // (0, 2) turned by -135 degrees, as the hydrant has always been filed without a pipe.
  AcGeVector2d lone(0.0, 2.0);
  return lone.rotateBy(-0.75 * std::numbers::pi);
}

Acad::ErrorStatus RvDbFireHydrant::dwgOutFields(AcDbDwgFiler* filer) const {
  // The hydrant takes the axis it is filed with: it stays as the drawing reopens it.
  if (vectorAxis().length() < rvntshaft::kShaftTolerance)
    const_cast<RvDbFireHydrant*>(this)->setVectorAxis(defaultAxis());
  return RvDbShaft::dwgOutFields(filer);
}
