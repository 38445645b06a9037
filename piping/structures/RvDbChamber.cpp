// The working chamber: its rectangle in plan and 3D, the hit test, its grips and where its pipes meet it.
#include <array>

#include "RvDbNet.h"
#include "RvDbNodeScheme.h"
#include "RvDbShaftKinds.h"
#include "RvNtShaftSymbols.h"
#include "dbents.h"
#include "dbpl.h"

RvDbChamber::RvDbChamber(RvDbNet* owner) : RvDbShaft(owner) {
  setVectorAxis(AcGeVector2d(1.0, 0.0));
  setVectorInscription(AcGeVector3d(3.0, 0.0, 0.0));
}

namespace {

// The vertex's plan point, moved by the node scheme's offset while the network shows the scheme.
AcGePoint2d chamberPlanCentre(const RvDbShaft& chamber) {
  AcGePoint2d centre = chamber.coordinate2d();
  if (rvntshaft::isNodeSchemeShown(chamber)) centre += chamber.nodeScheme()->offsetVector();
  return centre;
}

}  // namespace

bool RvDbChamber::draw2d(AcGiWorldDraw* draw) {
  if (draw == nullptr || isVirtualMode()) return true;
  rvntshaft::drawChamberPlan(*this, draw, rvntshaft::ChamberRectangle::of(*this, chamberPlanCentre(*this)), {});
  return true;
}

bool RvDbChamber::draw3d(AcGiWorldDraw* draw) {
  if (draw == nullptr || isVirtualMode()) return true;
  rvntshaft::drawChamber3d(*this, draw, rvntshaft::ChamberRectangle::of(*this, circleCentre()), {});
  return true;
}

bool RvDbChamber::isPointInside(const AcGePoint2d& point) const {
  if (isVirtualMode()) return false;
  const rvntshaft::ChamberRectangle rectangle = rvntshaft::ChamberRectangle::of(*this, chamberPlanCentre(*this));
  AcDbPolyline outline(4);
  const std::vector<AcGePoint2d> corners = rectangle.corners();
  for (size_t i = 0; i < corners.size(); ++i) outline.addVertexAt(static_cast<unsigned int>(i), corners[i]);
  outline.setClosed(Adesk::kTrue);
  // The line from the point to the centre leaves the rectangle only when the point lies outside it.
  const AcDbLine toCentre(AcGePoint3d(point.x, point.y, 0.0), AcGePoint3d(rectangle.centre.x, rectangle.centre.y, 0.0));
  AcGePoint3dArray crossings;
  if (toCentre.intersectWith(&outline, AcDb::kOnBothOperands, crossings) != Acad::eOk) return true;
  return crossings.isEmpty();
}

int RvDbChamber::getGripPoints(AcGePoint3dArray& points, AcDbIntArray* gripTypes, AcGeVector2dArray* directions,
                               AcDbIntArray* ownerKinds, AcDbIntArray* ownerIds) const {
  return rvntshaft::chamberGrips(*this, 0.0, points, gripTypes, directions, ownerKinds, ownerIds);
}

int RvDbChamber::moveGripPoint(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return rvntshaft::moveChamberGrips(*this, 0.0, indices, offset);
}

AcGePoint3d RvDbChamber::pointConnectSegment(int outgoing) const {
  const int index = indexInNet();
  if (index < 0) return AcGePoint3d(0.0, 0.0, 0.0);
  const RvDbNet* net = ownerNet();
  const AcGePoint3d here = coordinate3d();
  const int neighbour = outgoing != 0 ? index + 1 : index - 1;
  AcGePoint2d other;
  if (neighbour < 0 || neighbour >= net->numVerts() || !net->getPointAt(neighbour, other)) return here;
  const rvntshaft::ChamberRectangle rectangle = rvntshaft::ChamberRectangle::of(*this, AcGePoint2d(here.x, here.y));
  const double halfLength = rectangle.length / 2.0, halfWidth = rectangle.width / 2.0;
  // The pipe's offset from the middle of the side it meets, a third of the side where it reaches past
  // the corner.
  const double offset = offsetSegment(outgoing != 0 ? 1 : 0);
  const double along = halfLength >= offset ? offset : rectangle.length / 3.0;
  const double across = halfWidth >= offset ? offset : rectangle.width / 3.0;
  const AcGePoint2d aim(here.x + offset, here.y + offset);
  // The pipe from the aim point to the neighbour (or from it), as the segment runs.
  AcDbPolyline probe(2);
  if (outgoing != 0) {
    probe.addVertexAt(0, aim, net->bulgeAt(index));
    probe.addVertexAt(1, other);
  } else {
    probe.addVertexAt(0, other, net->bulgeAt(index - 1));
    probe.addVertexAt(1, aim);
  }
  struct Side {
    double x0, y0, x1, y1;  // the side's ends in the rectangle's axes
    double x, y;            // where a pipe meets it
  };
  const std::array<Side, 4> sides = {{
      {-halfLength, -halfWidth, -halfLength, halfWidth, -halfLength, across},  // left
      {halfLength, -halfWidth, halfLength, halfWidth, halfLength, across},     // right
      {-halfLength, halfWidth, halfLength, halfWidth, along, halfWidth},       // top
      {-halfLength, -halfWidth, halfLength, -halfWidth, along, -halfWidth},    // bottom
  }};
  for (const Side& side : sides) {
    const AcGePoint2d a = rectangle.toPlan(side.x0, side.y0), b = rectangle.toPlan(side.x1, side.y1);
    const AcDbLine line(AcGePoint3d(a.x, a.y, 0.0), AcGePoint3d(b.x, b.y, 0.0));
    AcGePoint3dArray crossings;
    if (probe.intersectWith(&line, AcDb::kOnBothOperands, crossings) != Acad::eOk || crossings.isEmpty()) continue;
    const AcGePoint2d at = rectangle.toPlan(side.x, side.y);
    return AcGePoint3d(at.x, at.y, here.z);
  }
  // The neighbour lies inside the rectangle.
  return AcGePoint3d(aim.x, aim.y, here.z);
}
