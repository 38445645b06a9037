// The grips and label subentities of the views of a station-elevation frame.
#include "RvDbStationElevationView.h"

#include "dbents.h"
#include "gevec2d.h"
#include "plan/RvGeIntersection.h"
#include "rvobServices.h"
#include "rvutModule.h"

namespace {
// The callbacks every grip of the views carries besides its draw: none asks anything of the host.
namespace rvviewgripcalls {
AcDbGripOperations::ReturnValue hotGrip(AcDbGripData*, const AcDbObjectId&, int) { return AcDbGripOperations::eOk; }
AcDbGripOperations::ReturnValue hover(AcDbGripData*, const AcDbObjectId&, int) { return AcDbGripOperations::eOk; }
AcDbGripOperations::ReturnValue rightClick(AcDbGripDataPtrArray&, const AcDbObjectId&, const ACHAR*&,
                                           ContextMenuItemIndexPtr&) {
  return AcDbGripOperations::eOk;
}
void opStatus(AcDbGripData*, const AcDbObjectId&, AcDbGripOperations::GripStatus) {}
void viewportDraw(AcDbGripData*, AcGiViewportDraw*, const AcDbObjectId&, AcDbGripOperations::DrawType, AcGePoint3d*,
                  int) {}
const ACHAR* toolTip(AcDbGripData*) { return nullptr; }
}  // namespace rvviewgripcalls
}  // namespace

namespace rvview {

AcDbGripData* newGrip(const AcGePoint3d& at, void* appData, GripWorldDrawPtr draw) {
  using namespace rvviewgripcalls;
  auto* grip = new AcDbGripData(at, appData, &hotGrip, &hover, draw, &viewportDraw, &opStatus, &toolTip);
  grip->setRtClk(&rightClick);
  return grip;
}

bool drawGripGlyph(int glyph, AcDbGripData* grip, AcGiWorldDraw* draw, const AcDbObjectId& entityId,
                   AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize) {
  if (glyph < 0) return true;
  return rvobGripWorldDraw(glyph, &grip->gripPoint(), draw, entityId, static_cast<int>(type), imageGripPoint, gripSize,
                           &AcGeVector2d::kXAxis);
}

bool inCurrentProject(const RvDbBaseView& view) {
  if (!view.hasProject()) return true;
  int state = 0;
  GUID current{};
  rvutGetProjectData(state, current);
  return state != 0 && current == view.projectGUID();
}

std::vector<int> labelIndexesDown(const AcDbFullSubentPathArray& paths) {
  std::vector<int> indexes;
  for (int i = 0; i < paths.length(); ++i) {
    const Adesk::GsMarker index = paths[i].subentId().index();
    if (index < 0 && index > INT_MIN) indexes.push_back(static_cast<int>(-index) - 1);
  }
  std::sort(indexes.begin(), indexes.end());
  indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
  std::reverse(indexes.begin(), indexes.end());
  return indexes;
}

Acad::ErrorStatus intersectChainByClass(const AcGePoint3dArray& chain, const AcDbEntity* entity, AcDb::Intersect mode,
                                        const AcGePlane* plane, AcGePoint3dArray& points, bool& handled) {
  handled = true;
  if (const auto* line = AcDbLine::cast(entity)) return RvGeIntersection::intLine(chain, line, mode, plane, points);
  if (const auto* arc = AcDbArc::cast(entity)) return RvGeIntersection::intArc(chain, arc, mode, plane, points);
  if (const auto* circle = AcDbCircle::cast(entity))
    return RvGeIntersection::intCircle(chain, circle, mode, plane, points);
  if (auto* pline2 = AcDb2dPolyline::cast(entity))
    return RvGeIntersection::intPline(chain, const_cast<AcDb2dPolyline*>(pline2), mode, plane, points);
  if (auto* pline3 = AcDb3dPolyline::cast(entity))
    return RvGeIntersection::intPline(chain, const_cast<AcDb3dPolyline*>(pline3), mode, plane, points);
  handled = false;
  return Acad::eOk;
}

}  // namespace rvview
