// Contour shading with block symbols.
#include "rvutShading.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "acutads.h"
#include "adscodes.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbpl.h"
#include "dbsymtb.h"
#include "rvtime.h"
#include "rvutColors.h"
#include "rvutGrids.h"

namespace {

constexpr ACHAR kShadeApp[] = u"RVUT_SHADE";
constexpr double kShadingPi = 3.141592653589793;
// rand() / this is 2 pi rand() / 32768.
constexpr double kRandToRadians = 5215.189175235227;
constexpr size_t kHandleText = 32;

// The factor that makes an extent of `extent` into `size`; 1 for an empty extent.
double scaleTo(double size, double extent) { return extent > 0.0 && size > 0.0 ? size / extent : 1.0; }

struct Symbol {
  AcGeScale3d scale = AcGeScale3d(1, 1, 1);
  AcGeVector3d centreOffset;  // from the insertion point to the outline's centre (lowest z)
  double area = 0.0;
};

std::unique_ptr<AcDbPolyline> outlineOf(const AcDbBlockReference& ref) {
  auto outline = std::make_unique<AcDbPolyline>();
  rvutFindExtOfEntityUCS(&ref, outline.get(), 0.0, 0.0, 0.0);
  return outline;
}

bool measureSymbol(const AcDbObjectId& block, double sizeX, double sizeY, bool keepScale, Symbol& symbol) {
  AcDbBlockReference probe(AcGePoint3d::kOrigin, block);
  AcDbExtents ext;
  if (probe.getGeomExtents(ext) != Acad::eOk) return false;
  const double w = ext.maxPoint().x - ext.minPoint().x, t = ext.maxPoint().y - ext.minPoint().y;
  // The size asked for is what the symbol becomes, whether it is larger or smaller than that.
  if (!keepScale) symbol.scale = AcGeScale3d(scaleTo(sizeX, w), scaleTo(sizeY, t), 1.0);
  probe.setScaleFactors(symbol.scale);
  const std::unique_ptr<AcDbPolyline> outline = outlineOf(probe);
  outline->getArea(symbol.area);
  AcDbExtents box;
  outline->getGeomExtents(box);
  const AcGePoint3d position = probe.position();
  symbol.centreOffset.set(0.5 * (box.minPoint().x + box.maxPoint().x) - position.x,
                          0.5 * (box.minPoint().y + box.maxPoint().y) - position.y, box.minPoint().z - position.z);
  return true;
}

resbuf* shadeData(const AcDbCurve& contour) {
  ACHAR handle[kHandleText] = {0};
  contour.objectId().handle().getIntoAsciiBuffer(handle, kHandleText);
  return acutBuildList(AcDb::kDxfRegAppName, kShadeApp, AcDb::kDxfXdAsciiString, handle, 0);
}

// Whether the placed symbol touches or crosses the contour.
bool meets(const AcDbBlockReference& symbol, const AcDbCurve& contour) {
  const std::unique_ptr<AcDbPolyline> outline = outlineOf(symbol);
  AcGePoint3dArray points;
  if (outline->intersectWith(&contour, AcDb::kOnBothOperands, points) != Acad::eOk) return false;
  return !points.isEmpty();
}

}  // namespace

void rvutShadeContour(const AcDbCurve* contour, const CString& layer, const AcDbObjectId& block,
                      AcGePoint3dArray points, double sizeX, double sizeY, bool keepScale, bool atPoint, bool xdata,
                      double rotationDeg, bool randomRotation, const CString& colour, AcDbObjectIdArray& ids) {
  if (contour == nullptr) return;
  const RvCmColor color = rvedStringToColor(colour);
  double contourArea = 0.0;
  contour->getArea(contourArea);
  Symbol symbol;
  if (!measureSymbol(block, sizeX, sizeY, keepScale, symbol) || symbol.area > contourArea) return;
  if (randomRotation) std::srand(static_cast<unsigned>(_time64(nullptr)));
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbBlockTableRecord* space = nullptr;
  if (db == nullptr || acdbOpenObject(space, db->currentSpaceId(), AcDb::kForWrite) != Acad::eOk) return;
  // The application must be known to the drawing for its data to stick.
  if (xdata) acdbRegApp(kShadeApp, db);
  resbuf* data = shadeData(*contour);
  for (int i = 0; i < points.length(); ++i) {
    auto ref = std::make_unique<AcDbBlockReference>(AcGePoint3d::kOrigin, block);
    ref->setScaleFactors(symbol.scale);
    const double angle = randomRotation ? std::rand() / kRandToRadians : rotationDeg * kShadingPi / 180.0;
    const AcGeVector3d shift =
        atPoint ? AcGeVector3d(0, 0, 0) : AcGeVector3d(symbol.centreOffset).rotateBy(angle, AcGeVector3d::kZAxis);
    ref->setPosition(points[i] - shift);
    ref->setRotation(angle);
    ref->setColor(color, true);
    if (meets(*ref, *contour)) continue;
    ref->setLayer(layer);
    if (xdata) ref->setXData(data);
    AcDbObjectId id;
    if (space->appendAcDbEntity(id, ref.get()) != Acad::eOk) continue;
    ids.append(id);
    ref.release()->close();
  }
  space->close();
  acutRelRb(data);
}
