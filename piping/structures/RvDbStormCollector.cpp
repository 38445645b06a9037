// The storm collector: a rectangle (with a grating by its type) or a circle (with a grating of four
// lines), its grips and its record.
#include <cmath>
#include <vector>

#include "RvDbNet.h"
#include "RvDbNodeScheme.h"
#include "RvDbShaftKinds.h"
#include "RvNtFiling.h"
#include "RvNtShaftSymbols.h"
#include "acgi.h"
#include "dbfiler.h"

namespace {

using rvntshaft::LocalLine;

// The plan grating of a rectangle: three lines along its longer side at the quarters across it.
std::vector<LocalLine> collectorPlanGrating(double length, double width) {
  std::vector<LocalLine> lines;
  if (width > length) {
    for (double y : {width / 4.0, 0.0, -width / 4.0})
      lines.push_back({AcGePoint2d(-length / 2.0, y), AcGePoint2d(length / 2.0, y)});
  } else {
    for (double x : {length / 4.0, 0.0, -length / 4.0})
      lines.push_back({AcGePoint2d(x, -width / 2.0), AcGePoint2d(x, width / 2.0)});
  }
  return lines;
}

// The 3D grating of a rectangle: two lines across at a sixth of its length from the middle, then two
// along at a sixth of its width.
std::vector<LocalLine> collectorSpaceGrating(double length, double width) {
  std::vector<LocalLine> lines;
  for (double x : {-length / 6.0, length / 6.0})
    lines.push_back({AcGePoint2d(x, -width / 2.0), AcGePoint2d(x, width / 2.0)});
  for (double y : {width / 6.0, -width / 6.0})
    lines.push_back({AcGePoint2d(-length / 2.0, y), AcGePoint2d(length / 2.0, y)});
  return lines;
}

}  // namespace

RvDbStormCollector::RvDbStormCollector(RvDbNet* owner) : RvDbShaft(owner) {
  setVectorInscription(AcGeVector3d(3.0, 0.0, 0.0));
}

bool RvDbStormCollector::worldDraw(AcGiWorldDraw*) { return true; }

bool RvDbStormCollector::draw2d(AcGiWorldDraw* draw) {
  if (draw == nullptr || isVirtualMode()) return true;
  if (isRectangle()) {
    AcGePoint2d centre = coordinate2d();
    if (rvntshaft::isNodeSchemeShown(*this)) centre += nodeScheme()->offsetVector();
    const rvntshaft::ChamberRectangle rectangle = rvntshaft::ChamberRectangle::of(*this, centre);
    rvntshaft::drawChamberPlan(
        *this, draw, rectangle,
        hasRectangleGrating() ? collectorPlanGrating(rectangle.length, rectangle.width) : std::vector<LocalLine>());
    return true;
  }
  draw->subEntityTraits().setColor(static_cast<Adesk::UInt16>(getColorIndex()));
  if (getType() == kTypeCircleGrating) {
    // Two lines each way a third of the drawn diameter apart, unscaled: their ends lie on the circle
    // at the output scale 1.
    const AcGePoint2d c = coordinate2d();
    const double g = drawShaftDiameter(), h = g * std::sqrt(2.0) / 3.0;
    for (double x : {-g / 6.0, g / 6.0})
      rvntshaft::drawPlanLine(*this, draw, AcGePoint2d(c.x + x, c.y - h), AcGePoint2d(c.x + x, c.y + h));
    for (double y : {-g / 6.0, g / 6.0})
      rvntshaft::drawPlanLine(*this, draw, AcGePoint2d(c.x - h, c.y + y), AcGePoint2d(c.x + h, c.y + y));
  }
  return RvDbShaft::draw2d(draw);
}

bool RvDbStormCollector::draw3d(AcGiWorldDraw* draw) {
  if (draw == nullptr || isVirtualMode()) return true;
  if (!isRectangle()) return RvDbShaft::draw3d(draw);
  const rvntshaft::ChamberRectangle rectangle = rvntshaft::ChamberRectangle::of(*this, circleCentre());
  rvntshaft::drawChamber3d(
      *this, draw, rectangle,
      hasRectangleGrating() ? collectorSpaceGrating(rectangle.length, rectangle.width) : std::vector<LocalLine>());
  return true;
}

int RvDbStormCollector::getGripPoints(AcGePoint3dArray& points, AcDbIntArray* gripTypes, AcGeVector2dArray* directions,
                                      AcDbIntArray* ownerKinds, AcDbIntArray* ownerIds) const {
  if (!isRectangle()) return RvDbShaft::getGripPoints(points, gripTypes, directions, ownerKinds, ownerIds);
  return rvntshaft::chamberGrips(*this, 0.0, points, gripTypes, directions, ownerKinds, ownerIds);
}

int RvDbStormCollector::moveGripPoint(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  if (!isRectangle()) return RvDbShaft::moveGripPoint(indices, offset);
  return rvntshaft::moveChamberGrips(*this, 0.0, indices, offset);
}

Acad::ErrorStatus RvDbStormCollector::dwgOutFields(AcDbDwgFiler* filer) const {
  if (const Acad::ErrorStatus es = RvDbShaft::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeInt16(kStormCollectorVersion);
  filer->writeInt32(mType);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbStormCollector::dwgInFields(AcDbDwgFiler* filer) {
  if (const Acad::ErrorStatus es = RvDbShaft::dwgInFields(filer); es != Acad::eOk) return es;
  // Its version is in every record, whatever the network's version.
  if (filer->readInt16(&mStormCollectorVersion) != Acad::eOk) return rvntfile::failure(filer);
  if (static_cast<Adesk::UInt16>(mStormCollectorVersion) > kStormCollectorVersion) return rvntfile::kNewerVersion;
  if (mStormCollectorVersion == kStormCollectorVersion) filer->readInt32(&mType);
  return filer->filerStatus();
}
