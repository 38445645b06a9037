// Drawing of a material section: its shapes inside every section view of its sample line, with the
// material's corridor shape style, in plan view only.
#include "RvDbCorridorShapeStyle.h"
#include "RvDbSampleLine.h"
#include "RvDbSectionView.h"
#include "RvDbSettingsCorridor.h"
#include "RvDbVolumeMaterialSection.h"
#include "dbobjptr.h"
#include "rvcrExports.h"
#include "rvdbEntities.h"

Adesk::Boolean RvDbVolumeMaterialSection::subWorldDraw(AcGiWorldDraw* worldDraw) {
  assertReadEnabled();
  AcDbObjectIdArray views;
  {
    AcDbObjectPointer<RvDbSampleLine> line(mSampleLineId, AcDb::kForRead);
    if (line.openStatus() != Acad::eOk) return Adesk::kFalse;
    line->viewGetObjectIdArray(views, false);
  }
  if (!rvutIsPlanView(worldDraw)) return Adesk::kTrue;
  for (const AcDbObjectId& viewId : views) {
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForRead);
    if (view.openStatus() != Acad::eOk) continue;
    AcArray<AcArray<AcGePoint3d>> shapes;
    for (const ShapeList* list : {&mFirst, &mSecond}) {
      for (const Shape& shape : *list) {
        AcArray<AcGePoint3d> points;
        for (const AcGePoint2d& p : shape) points.append(view->transToAcad(p.x, p.y));
        shapes.append(points);
      }
    }
    RvDbSettingsCorridor* settings = rvcrOpenCorridorSettings(AcDb::kForRead);
    AcDbObjectPointer<RvDbCorridorShapeStyle> style;
    if (!styleId().isNull()) style.open(styleId(), AcDb::kForRead);
    const RvDbCorridorShapeStyle standard;
    const RvDbCorridorShapeStyle* drawing = style.openStatus() == Acad::eOk ? style.object() : &standard;
    for (const AcArray<AcGePoint3d>& points : shapes)
      drawing->drawShape(worldDraw, this, points, view.object(), settings);
    if (settings != nullptr) settings->close();
  }
  return Adesk::kTrue;
}

void RvDbVolumeMaterialSection::subViewportDraw(AcGiViewportDraw*) {}
