// The demonstration's grading object, made through the terrain module's own classes. RVDEMOGRADING (local
// name ДЕМОПЛАНИРОВКА) asks for the lower left corner and makes the pad "Площадка 1": its outline, a
// closed polyline of 40 by 25 at elevation 125, and the grading object set up from it, with its slopes
// running outward to the absolute elevation 120, cut slopes 1:2 and fill slopes 1:1.5; then lists it.
#include "RvDemoCommands.h"
#include "RvDbGradeNew.h"
#include "aced.h"
#include "acedads.h"
#include "dbapserv.h"
#include "dbpl.h"
#include "rvutCoordinates.h"

namespace {

constexpr double kDemoPadElevation = 125.0;
constexpr double kDemoPadTarget = 120.0;
// The outline from its lower left corner, clockwise, so that the left of its direction is outward.
constexpr double kDemoPadCorners[][2] = {{0, 0}, {0, 25}, {40, 25}, {40, 0}};

void demoGradingCommand() {
  ads_point corner;
  if (acedGetPoint(nullptr, u"\nНижний левый угол площадки: ", corner) != RTNORM) return;
  rvutTransToWcs(corner);
  AcDbDatabase* db = rvDemoDatabase();
  auto* outline = new AcDbPolyline;
  for (const auto& offset : kDemoPadCorners)
    outline->addVertexAt(outline->numVerts(), AcGePoint2d(corner[0] + offset[0], corner[1] + offset[1]));
  outline->setClosed(true);
  outline->setElevation(kDemoPadElevation);
  const AcDbObjectId outlineId = rvDemoAppend(db, outline);
  AcDbPolyline* source = nullptr;
  if (outlineId.isNull() || acdbOpenObject(source, outlineId, AcDb::kForRead) != Acad::eOk) {
    acutPrintf(u"\nПланировка не добавлена.");
    return;
  }
  auto* grade = new RvDbGradeNew;
  grade->init(source, outlineId);
  source->close();
  grade->setName(u"Площадка 1");
  grade->setDescription(u"Планировка площадки под здание");
  grade->setGradeSide(RvDbGradeNew::kSideLeft);
  grade->setGradeTarget(RvDbGradeNew::kTargetElevation);
  grade->setTargetElevation(kDemoPadTarget);
  grade->setTargetElevationType(RvDbGradeNew::kElevationAbsolute);
  grade->setCutSlopeValue(2.0);
  grade->resetInternalArrays();
  const AcDbObjectId gradeId = rvDemoAppend(db, grade);
  RvDbGradeNew* made = nullptr;
  if (gradeId.isNull() || acdbOpenObject(made, gradeId, AcDb::kForRead) != Acad::eOk) {
    acutPrintf(u"\nПланировка не добавлена.");
    return;
  }
  made->list();
  made->close();
}

const RvDemoCommandSet kDemoTerrainCommands{
    {u"RVDEMOGRADING", u"ДЕМОПЛАНИРОВКА", demoGradingCommand},
};

}  // namespace
