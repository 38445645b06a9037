// The connection and fitting kinds: the compensator's and the connections' records, and the gas
// fittings' plan symbols.
#include "RvDbConnectionKinds.h"

#include <vector>

#include "RvDbNet.h"
#include "RvNtFiling.h"
#include "RvNtShaftSymbols.h"
#include "acgi.h"
#include "dbents.h"
#include "dbpl.h"
#include "gegbl.h"
#include "rvobServices.h"

// ---- the compensator and the connections ----

Acad::ErrorStatus RvDbCompensator::dwgOutFields(AcDbDwgFiler* filer) const {
  if (const Acad::ErrorStatus es = RvDbVertex::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeInt16(kCompensatorVersion);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbCompensator::dwgInFields(AcDbDwgFiler* filer) {
  if (const Acad::ErrorStatus es = RvDbVertex::dwgInFields(filer); es != Acad::eOk) return es;
  if (filer->readInt16(&mCompensatorVersion) != Acad::eOk) return rvntfile::failure(filer);
  // A newer layout cannot be stepped over: the network record around it could not be read on.
  if (static_cast<Adesk::UInt16>(mCompensatorVersion) > kCompensatorVersion) return rvntfile::kNewerVersion;
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbConnectorToBuliding::dwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeInt16(kConnectorToBuildingVersion);
  if (const Acad::ErrorStatus es = RvDbVertex::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeBoolean(mOutlet);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbConnectorToBuliding::dwgInFields(AcDbDwgFiler* filer) {
  const RvDbNet* net = ownerNet();
  if (net != nullptr && net->versionRvDbNet() < kNetVersionWithRecord) return filer->filerStatus();
  if (filer->readInt16(&mConnectorVersion) != Acad::eOk) return rvntfile::failure(filer);
  if (static_cast<Adesk::UInt16>(mConnectorVersion) > kConnectorToBuildingVersion) return rvntfile::kNewerVersion;
  if (mConnectorVersion == kConnectorToBuildingVersion) {
    if (const Acad::ErrorStatus es = RvDbVertex::dwgInFields(filer); es != Acad::eOk) return es;
  }
  if (mConnectorVersion >= 2) rvntfile::readFlag(filer, mOutlet);
  return filer->filerStatus();
}

int RvDbConnectorToConstruction::copyFrom(RvDbVertex* other) {
  RvDbVertex::copyFrom(other);
  if (other != nullptr && other != this && other->typeVertex() == kConnectorToConstruction)
    mInscription = static_cast<const RvDbConnectorToConstruction*>(other)->mInscription;
  return 1;
}

Acad::ErrorStatus RvDbConnectorToConstruction::dwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeInt16(kConnectorToConstructionVersion);
  if (const Acad::ErrorStatus es = RvDbVertex::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeString(mInscription);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbConnectorToConstruction::dwgInFields(AcDbDwgFiler* filer) {
  const RvDbNet* net = ownerNet();
  if (net != nullptr && net->versionRvDbNet() < kNetVersionWithVersion) {
    mConstructionVersion = 0;
    return filer->filerStatus();
  }
  if (filer->readInt16(&mConstructionVersion) != Acad::eOk) return rvntfile::failure(filer);
  if (static_cast<Adesk::UInt16>(mConstructionVersion) > kConnectorToConstructionVersion)
    return rvntfile::kNewerVersion;
  if (mConstructionVersion == kConnectorToConstructionVersion) {
    if (const Acad::ErrorStatus es = RvDbVertex::dwgInFields(filer); es != Acad::eOk) return es;
  }
  if (mConstructionVersion >= 1) rvntfile::readText(filer, mInscription);
  return filer->filerStatus();
}

// ---- the gas fittings ----

namespace {

// Where a gas fitting stands and the terms its symbol is built of.
struct GasPlace {
  const RvDbNet* net = nullptr;
  AcGePoint3d v0;    // the vertex's plan point at elevation 0
  double s = 1.0;    // the output scale
  double t = 0.0;    // the network's distance at v0
  double width = 0;  // the stroke width (0 while dragging)

  bool pointAt(double dist, AcGePoint3d& point) const { return net->getPointAtDist(dist, point) == Acad::eOk; }

  // The point a scale's length before the network's start, on the extension of its first leg (against
  // the X axis for a network of one vertex).
  AcGePoint3d beforeStart() const {
    AcGePoint3d f0, f1;
    net->getPointAt(0, f0);
    AcGeVector3d d0 = -AcGeVector3d::kXAxis;
    if (net->numVerts() > 1) {
      net->getPointAt(1, f1);
      double z0 = 0.0, z1 = 0.0;
      net->getZInVertex(0, z0);
      net->getZInVertex(1, z1);
      f0.z = z0;
      f1.z = z1;
      d0 = f0 - f1;
    }
    return f0 + d0.normal(AcGeContext::gTol) * s;
  }
};

bool placeOf(const RvDbVertex& fitting, AcGiWorldDraw* draw, GasPlace& place) {
  place.net = fitting.ownerNet();
  if (place.net == nullptr) return false;
  const AcGePoint2d plan = fitting.coordinate2d();
  place.v0 = AcGePoint3d(plan.x, plan.y, 0.0);
  place.s = rvobGetOutputScale(nullptr);
  place.net->getDistAtPoint(place.v0, place.t);
  place.width = rvntshaft::outlineWidth(fitting, draw);
  return true;
}

// A straight piece of a symbol while the host drags: a host line in the colour, through its own
// drawing or through the world geometry.
void drawDraggedLine(AcGiWorldDraw* draw, const AcGePoint3d& from, const AcGePoint3d& to, int colour, bool own) {
  AcDbLine line(from, to);
  line.setColorIndex(static_cast<Adesk::UInt16>(colour));
  if (own) {
    line.worldDraw(draw);
  } else {
    draw->geometry().draw(&line);
  }
}

// A polyline of the symbol at the stroke width in the vertex's colour.
void drawOutline(const RvDbVertex& fitting, AcGiWorldDraw* draw, const std::vector<AcGePoint3d>& points, bool closed,
                 double width) {
  AcDbPolyline outline(static_cast<unsigned int>(points.size()));
  for (size_t i = 0; i < points.size(); ++i)
    outline.addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(points[i].x, points[i].y));
  outline.setClosed(closed ? Adesk::kTrue : Adesk::kFalse);
  outline.setConstantWidth(width);
  rvntshaft::drawPlanStroke(fitting, draw, outline);
}

// The triangle of the regulator and the transition: its base across d through q, 1.5 x |d| to each
// side, its apex 2.6 along d.
struct GasTriangle {
  AcGePoint3d e1, e2, apex;
  GasTriangle(const AcGePoint3d& q, const AcGeVector3d& d) {
    apex = q + 2.6 * d.normal(AcGeContext::gTol);
    e1 = q + 1.5 * d.perpVector();
    e2 = q - 1.5 * d.perpVector();
  }
};

}  // namespace

bool RvDbGasBibb::draw2d(AcGiWorldDraw* draw) {
  GasPlace place;
  if (draw == nullptr || isVirtualMode() || !placeOf(*this, draw, place)) return true;
  AcGeVector3d d;
  AcGePoint3d q;
  if (place.pointAt(place.t + 1.0, q)) {
    d = (q - place.v0) * place.s;
  } else if (place.net->numVerts() == 1) {
    d = AcGeVector3d::kXAxis * place.s;
  } else {
    place.pointAt(place.t - 1.0, q);
    d = (q - place.v0) * place.s;
  }
  const AcGePoint3d e1 = place.v0 + 1.5 * d.perpVector(), e2 = place.v0 - 1.5 * d.perpVector();
  draw->subEntityTraits().setColor(static_cast<Adesk::UInt16>(getColorIndex()));
  if (draw->isDragging()) {
    drawDraggedLine(draw, e1, e2, place.net->colorIndex(), false);
  } else {
    drawOutline(*this, draw, {e1, e2}, false, place.width);
  }
  return true;
}

bool RvDbGasRegulator::draw2d(AcGiWorldDraw* draw) {
  GasPlace place;
  if (draw == nullptr || isVirtualMode() || !placeOf(*this, draw, place)) return true;
  const RvDbVertex* first = place.net->numVerts() > 0 ? place.net->vertex(0) : nullptr;
  AcGePoint3d q;
  if (first != nullptr && first->id() != id()) {
    // Less than a unit from the start the base lies on the first leg's extension, not at the origin.
    if (!place.pointAt(place.t - 1.0, q)) q = place.beforeStart();
  } else if (!place.pointAt(place.t + 1.0, q)) {
    q = place.v0 + AcGeVector3d::kXAxis * place.s;
  }
  q.z = 0.0;
  const GasTriangle triangle(q, (place.v0 - q) * place.s);
  const int colour = getColorIndex();
  draw->subEntityTraits().setColor(static_cast<Adesk::UInt16>(colour));
  if (draw->isDragging()) {
    drawDraggedLine(draw, triangle.e1, triangle.e2, colour, true);
    drawDraggedLine(draw, triangle.e2, triangle.apex, colour, true);
    drawDraggedLine(draw, triangle.apex, triangle.e1, colour, false);
  } else {
    drawOutline(*this, draw, {triangle.e1, triangle.e2, triangle.apex}, true, place.width);
  }
  return true;
}

bool RvDbGasTransition::draw2d(AcGiWorldDraw* draw) {
  GasPlace place;
  if (draw == nullptr || isVirtualMode() || !placeOf(*this, draw, place)) return true;
  AcGePoint3d q;
  if (!place.pointAt(place.t - 1.0, q)) q = place.beforeStart();
  const GasTriangle triangle(q, (place.v0 - q) * place.s);
  const int colour = getColorIndex();
  draw->subEntityTraits().setColor(static_cast<Adesk::UInt16>(colour));
  AcGePoint2dArray loop;
  AcGeDoubleArray bulges;
  for (const AcGePoint3d& p : {triangle.e1, triangle.e2, triangle.apex, triangle.e1}) {
    loop.append(AcGePoint2d(p.x, p.y));
    bulges.append(0.0);
  }
  rvntshaft::drawSolidFill(draw, loop, bulges, 0.0, colour);
  if (draw->isDragging()) {
    const int netColour = place.net->colorIndex();
    drawDraggedLine(draw, triangle.e1, triangle.e2, netColour, true);
    drawDraggedLine(draw, triangle.e2, triangle.apex, netColour, false);
    drawDraggedLine(draw, triangle.apex, triangle.e1, netColour, false);
  } else {
    drawOutline(*this, draw, {triangle.e1, triangle.e2, triangle.apex}, true, place.width);
  }
  return true;
}
