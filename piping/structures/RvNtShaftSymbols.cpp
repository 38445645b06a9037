// The drawing pieces the well kinds share: strokes in the structure's colour, outline widths, and the
// drawn chamber rectangle with its outlines, grips and grip editing.
#include "RvNtShaftSymbols.h"

#include <cmath>

#include "RvDbNet.h"
#include "RvDbNodeScheme.h"
#include "RvKernelTypes.h"
#include "acgi.h"
#include "dbhatch.h"
#include "dbpl.h"
#include "rvobServices.h"

namespace rvntshaft {

bool isNodeSchemeShown(const RvDbVertex& vertex) {
  const RvDbNet* net = vertex.ownerNet();
  return vertex.nodeScheme()->isDefined() != 0 && net != nullptr && net->isViewNodeScheme();
}

double outlineWidth(const RvDbVertex& vertex, AcGiWorldDraw* draw) {
  const RvDbNet* net = vertex.ownerNet();
  if (draw->isDragging() || net == nullptr) return 0.0;
  return rvobGetOutputScale(nullptr) * net->linetypeScale() * net->shaftLineWidth();
}

void drawPlanStroke(const RvDbVertex& vertex, AcGiWorldDraw* draw, AcDbPolyline& stroke) {
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  const auto colour = static_cast<Adesk::UInt16>(vertex.getColorIndex());
  stroke.setColorIndex(colour);
  stroke.setLayer(traits.layerId());
  traits.setColor(colour);
  draw->geometry().pline(stroke);
}

void drawPlanLine(const RvDbVertex& vertex, AcGiWorldDraw* draw, const AcGePoint2d& from, const AcGePoint2d& to) {
  AcDbPolyline line(2);
  line.addVertexAt(0, from);
  line.addVertexAt(1, to);
  line.setConstantWidth(0.0);
  drawPlanStroke(vertex, draw, line);
}

void drawSolidFill(AcGiWorldDraw* draw, const AcGePoint2dArray& loop, const AcGeDoubleArray& bulges, double z,
                   int colour) {
  AcDbHatch fill;
  fill.setNormal(AcGeVector3d::kZAxis);
  fill.setElevation(z);
  fill.setAssociative(true);
  fill.setPattern(AcDbHatch::kPreDefined, u"SOLID");
  fill.setHatchStyle(AcDbHatch::kNormal);
  fill.setColorIndex(static_cast<Adesk::UInt16>(colour));
  fill.setLayer(draw->subEntityTraits().layerId());
  fill.appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, loop, bulges);
  fill.evaluateHatch();
  draw->geometry().draw(&fill);
}

void moveInscriptionOutward(RvDbVertex& vertex, double growth) {
  const AcGeVector3d v = vertex.vectorInscription();
  const double length = v.length();
  // An inscription on the vertex itself has no outward direction and stays.
  if (length <= 0.0) return;
  vertex.setVectorInscription(v + v * (growth / length));
}

AcGeVector2d quarterTurn(const AcGeVector2d& vector) {
  const AcGeVector2d unit = vector.normal();
  return AcGeVector2d(-unit.y, unit.x);
}

// ---- the chamber rectangle ----

ChamberRectangle ChamberRectangle::of(const RvDbShaft& well, const AcGePoint2d& centre, double shiftPerWidth) {
  ChamberRectangle rectangle;
  rectangle.centre = centre;
  well.getDrawChamberSize(rectangle.length, rectangle.width);
  rectangle.shift = shiftPerWidth * rectangle.width;
  // A zero axis has the angle 0.
  rectangle.angle = well.vectorAxis().angle();
  return rectangle;
}

AcGePoint2d ChamberRectangle::toPlan(double x, double y) const {
  AcGeVector2d local(x, y);
  return centre + local.rotateBy(angle);
}

std::vector<AcGePoint2d> ChamberRectangle::corners() const {
  const double x = length / 2.0, y = width / 2.0;
  return {toPlan(-x, -y + shift), toPlan(-x, y + shift), toPlan(x, y + shift), toPlan(x, -y + shift)};
}

void drawChamberPlan(RvDbShaft& well, AcGiWorldDraw* draw, const ChamberRectangle& rectangle,
                     const std::vector<LocalLine>& gratings) {
  const std::vector<AcGePoint2d> corners = rectangle.corners();
  AcDbPolyline outline(static_cast<unsigned int>(corners.size()));
  for (size_t i = 0; i < corners.size(); ++i) outline.addVertexAt(static_cast<unsigned int>(i), corners[i]);
  outline.setClosed(Adesk::kTrue);
  outline.setConstantWidth(outlineWidth(well, draw));
  drawPlanStroke(well, draw, outline);
  for (const LocalLine& line : gratings)
    drawPlanLine(well, draw, rectangle.toPlan(line.first.x, line.first.y),
                 rectangle.toPlan(line.second.x, line.second.y));
  const RvDbNet* net = well.ownerNet();
  if (net != nullptr && net->isNumberShaftVisible()) well.drawInscription(draw);
}

void drawChamber3d(RvDbShaft& well, AcGiWorldDraw* draw, const ChamberRectangle& rectangle,
                   const std::vector<LocalLine>& gratings) {
  const RvDbNet* net = well.ownerNet();
  const double bottom = well.zBottom(), top = well.zTop();
  AcGePoint3d outline[5];
  const std::vector<AcGePoint2d> corners = rectangle.corners();
  for (size_t i = 0; i < corners.size(); ++i) outline[i].set(corners[i].x, corners[i].y, bottom);
  outline[4] = outline[0];
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  if (net != nullptr) traits.setColor(net->colorIndex());
  // The outline extruded from the bottom stands as the chamber's walls up to its top.
  traits.setThickness(std::fabs(top - bottom));
  draw->geometry().polyline(5, outline, &AcGeVector3d::kZAxis);
  traits.setThickness(0.0);
  for (const LocalLine& line : gratings) {
    const AcGePoint2d a = rectangle.toPlan(line.first.x, line.first.y);
    const AcGePoint2d b = rectangle.toPlan(line.second.x, line.second.y);
    const AcGePoint3d points[2] = {{a.x, a.y, top}, {b.x, b.y, top}};
    draw->geometry().polyline(2, points);
  }
  if (net != nullptr && net->isNumberShaftVisible()) well.drawInscription(draw);
}

void appendRotationAndSizeGrips(const AcGePoint2d& centre, const AcGePoint2d& rotation, const AcGePoint2d& size,
                                double top, AcGePoint3dArray& points, AcDbIntArray* gripTypes,
                                AcGeVector2dArray* directions, AcDbIntArray* ownerKinds, AcDbIntArray* ownerIds) {
  points.append(AcGePoint3d(rotation.x, rotation.y, top));
  points.append(AcGePoint3d(size.x, size.y, top));
  if (gripTypes != nullptr) {
    gripTypes->append(RvOb::kGripRotation);
    gripTypes->append(RvOb::kGripSize);
  }
  if (directions != nullptr) {
    directions->append(quarterTurn(rotation - centre));
    directions->append(AcGeVector2d::kXAxis);
  }
  for (AcDbIntArray* owners : {ownerKinds, ownerIds}) {
    if (owners == nullptr) continue;
    owners->append(0);
    owners->append(0);
  }
}

int chamberGrips(const RvDbShaft& well, double shiftPerWidth, AcGePoint3dArray& points, AcDbIntArray* gripTypes,
                 AcGeVector2dArray* directions, AcDbIntArray* ownerKinds, AcDbIntArray* ownerIds) {
  if (well.isVirtualMode()) return 1;
  const AcGePoint2d centre = well.coordinate2d();
  const ChamberRectangle rectangle = ChamberRectangle::of(well, centre, shiftPerWidth);
  const double top = well.zTop();
  const AcGePoint2d rotation = rectangle.toPlan(rectangle.length / 2.0, rectangle.shift);
  const AcGePoint2d size = rectangle.toPlan(-rectangle.length / 2.0, rectangle.width / 2.0 + rectangle.shift);
  appendRotationAndSizeGrips(centre, rotation, size, top, points, gripTypes, directions, ownerKinds, ownerIds);
  well.RvDbVertex::getGripPoints(points, gripTypes, directions, ownerKinds, ownerIds);
  return 1;
}

int moveChamberGrips(RvDbShaft& well, double shiftPerWidth, const AcDbIntArray& indices, const AcGeVector3d& offset) {
  if (well.isVirtualMode()) return 1;
  AcGePoint3dArray grips;
  well.getGripPoints(grips, nullptr, nullptr, nullptr, nullptr);
  if (grips.isEmpty()) return 0;
  const AcGePoint2d centre = well.coordinate2d();
  const AcGeVector2d move(offset.x, offset.y);
  if (indices.contains(0)) {
    const AcGeVector2d from(grips[0].x - centre.x, grips[0].y - centre.y);
    const AcGeVector2d to = from + move;
    const double turn = std::atan2(from.x * to.y - from.y * to.x, from.dotProduct(to));
    // The axis turns from the direction it is drawn in: a zero axis is drawn along X.
    const double angle = well.vectorAxis().angle() + turn;
    well.setVectorAxis(AcGeVector2d(std::cos(angle), std::sin(angle)));
  }
  if (indices.contains(1) && grips.length() > 1) {
    double length = 0.0, width = 0.0;
    well.getDrawChamberSize(length, width);
    const double shift = shiftPerWidth * width;
    AcGeVector2d corner(grips[1].x + offset.x - centre.x, grips[1].y + offset.y - centre.y);
    corner.rotateBy(-well.vectorAxis().angle());
    well.setDrawChamberSize(2.0 * std::fabs(corner.x), 2.0 * std::fabs(corner.y - shift));
  }
  if (indices.contains(2)) well.RvDbVertex::moveGripPoint(indices, offset);
  return 1;
}

}  // namespace rvntshaft
