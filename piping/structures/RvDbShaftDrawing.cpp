// The well's symbols: the circle in plan, the cylinder in 3D, the hit test and the diameter grip.
#include <cmath>

#include "RvDbNet.h"
#include "RvDbNodeScheme.h"
#include "RvDbShaft.h"
#include "RvNtShaftSymbols.h"
#include "acgi.h"
#include "dbents.h"
#include "dbpl.h"
#include "rvobServices.h"

AcGePoint2d RvDbShaft::circleCentre() const {
  AcGePoint2d centre = coordinate2d();
  if (nodeScheme()->isDefined()) centre += nodeScheme()->offsetVector();
  return centre;
}

bool RvDbShaft::draw2d(AcGiWorldDraw* draw) {
  if (draw == nullptr || isVirtualMode()) return true;
  const AcGePoint2d centre = circleCentre();
  // The drawn diameter is a paper size.
  const double radius = rvobGetOutputScale(nullptr) * mDrawShaftDiameter * 0.5;
  if (draw->isDragging()) {
    AcDbCircle circle(AcGePoint3d(centre.x, centre.y, 0.0), AcGeVector3d::kZAxis, radius);
    circle.setColorIndex(static_cast<Adesk::UInt16>(getColorIndex()));
    circle.worldDraw(draw);
  } else {
    // Two half circles: the outline keeps its width, which a circle cannot.
    AcDbPolyline outline(2);
    outline.addVertexAt(0, AcGePoint2d(centre.x, centre.y - radius), 1.0);
    outline.addVertexAt(1, AcGePoint2d(centre.x, centre.y + radius), 1.0);
    outline.setClosed(Adesk::kTrue);
    outline.setConstantWidth(rvntshaft::outlineWidth(*this, draw));
    rvntshaft::drawPlanStroke(*this, draw, outline);
  }
  const RvDbNet* net = ownerNet();
  if (net != nullptr && net->isNumberShaftVisible()) drawInscription(draw);
  if (rvntshaft::isNodeSchemeShown(*this)) nodeScheme()->draw2d(draw);
  return true;
}

bool RvDbShaft::draw3d(AcGiWorldDraw* draw) {
  if (draw == nullptr || isVirtualMode()) return true;
  const RvDbNet* net = ownerNet();
  const AcGePoint2d centre = circleCentre();
  const double bottom = zBottom(), top = zTop();
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  if (net != nullptr) traits.setColor(net->colorIndex());
  // The circle at the bottom extruded to the top is the well's cylinder.
  traits.setThickness(std::fabs(top - bottom));
  draw->geometry().circle(AcGePoint3d(centre.x, centre.y, bottom),
                          rvobGetOutputScale(nullptr) * mDrawShaftDiameter * 0.5, AcGeVector3d::kZAxis);
  traits.setThickness(0.0);
  if (net != nullptr && net->isNumberShaftVisible()) drawInscription(draw);
  return true;
}

bool RvDbShaft::isPointInside(const AcGePoint2d& point) const {
  if (isVirtualMode()) return false;
  // Twice the drawn radius: a point near the outline counts as the well's.
  return coordinate2d().distanceTo(point) < rvobGetOutputScale(nullptr) * mDrawShaftDiameter;
}

void RvDbShaft::moveDiameterGrip(const AcGePoint3d& grip, const AcGeVector3d& offset) {
  const AcGePoint2d at = coordinate2d();
  const AcGePoint2d moved(grip.x + offset.x, grip.y + offset.y);
  const double diameter = 2.0 * at.distanceTo(moved) / rvobGetOutputScale(nullptr);
  // A grip dragged onto the vertex leaves the well as it was.
  if (!(std::fabs(diameter) > rvntshaft::kShaftTolerance)) return;
  moveInscriptionOutward((diameter - mDrawShaftDiameter) / 2.0);
  mDrawShaftDiameter = diameter;
  if (rvntshaft::isNodeSchemeShown(*this)) nodeScheme()->setVectorMainWay(moved - at);
}

int RvDbShaft::moveGripPoint(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  if (isVirtualMode()) return 1;
  if (indices.contains(0)) {
    AcGePoint3dArray grips;
    RvDbShaft::getGripPoints(grips, nullptr, nullptr, nullptr, nullptr);
    if (!grips.isEmpty()) moveDiameterGrip(grips[0], offset);
  }
  if (indices.contains(1)) RvDbVertex::moveGripPoint(indices, offset);
  return 1;
}
