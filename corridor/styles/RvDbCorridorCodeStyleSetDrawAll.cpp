// The code style set drawing every element of a subassembly or of a design section.
#include "RvDbAssembly.h"
#include "RvDbCorridorCodeStyleSet.h"
#include "RvDbRedSection.h"
#include "RvDbSubassembly.h"
#include "RvRsAppliedAssembly.h"
#include "RvRsAppliedSubassembly.h"
#include "RvRsCorridorLink.h"
#include "RvRsCorridorPoint.h"
#include "RvRsCorridorShape.h"
#include "dbobjptr.h"

void RvDbCorridorCodeStyleSet::drawAll(AcGiWorldDraw* draw, RvDbSubassembly* subassembly, int simple) const {
  if (draw == nullptr || subassembly == nullptr) return;
  const RvRsAppliedSubassembly* applied = subassembly->appliedSubassembly();
  if (applied == nullptr) return;
  if (simple != 0) {
    for (RvRsCorridorLink* link : applied->links()) drawSimpleLink(draw, subassembly, link);
    for (RvRsCorridorPoint* point : applied->points()) drawSimplePoint(draw, subassembly, point);
    return;
  }
  AcGePoint2d base = AcGePoint2d::kOrigin;
  {
    AcDbObjectPointer<RvDbAssembly> assembly(subassembly->idAssembly(), AcDb::kForRead);
    if (assembly.openStatus() == Acad::eOk) base = assembly->position();
  }
  for (RvRsCorridorPoint* point : applied->points()) drawSinglePoint(draw, subassembly, base, point, nullptr);
  for (RvRsCorridorShape* shape : applied->shapes()) drawSingleShape(draw, subassembly, base, shape, nullptr);
  for (RvRsCorridorLink* link : applied->links()) drawSingleLink(draw, subassembly, base, link, nullptr);
}

void RvDbCorridorCodeStyleSet::drawAll(AcGiWorldDraw* draw, RvDbRedSection* section, RvDbSectionView* view,
                                       int simple) const {
  if (draw == nullptr || section == nullptr) return;
  const RvRsAppliedAssembly& applied = section->appliedAssembly();
  AcArray<RvRsCorridorPoint*> points;
  AcArray<RvRsCorridorLink*> links;
  applied.getPoints(points);
  applied.getLinks(links);
  if (simple != 0) {
    for (RvRsCorridorLink* link : links) drawSimpleLink(draw, section, link);
    for (RvRsCorridorPoint* point : points) drawSimplePoint(draw, section, point);
    return;
  }
  AcArray<RvRsCorridorShape*> shapes;
  applied.getShapes(shapes);
  const AcGePoint2d base = section->insertionPoint();
  for (RvRsCorridorPoint* point : points) drawSinglePoint(draw, section, base, point, view);
  for (RvRsCorridorShape* shape : shapes) drawSingleShape(draw, section, base, shape, view);
  for (RvRsCorridorLink* link : links) drawSingleLink(draw, section, base, link, view);
}
