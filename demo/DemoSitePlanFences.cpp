// The site plan's fences and stairs in the demonstration's command module: RVDEMOFENCE (local name
// ДЕМООГРАЖДЕНИЕ) asks for a start point and, as the product's site-plan commands do, makes there a fence
// of two straight runs with a gate in the first and, beside it, stairs of two flights going down; both lie
// on the site-plan layer of the grounds' furnishings and are reported.
#include "RvDb3dFence.h"
#include "RvDbStairs.h"
#include "RvDemoCommands.h"
#include "acedads.h"
#include "acutads.h"

namespace {

// The fence's vertices from the start point, the gate's point on its first run and its width.
constexpr double kDemoFenceRuns[][2] = {{0, 0}, {30, 0}, {30, 12}};
constexpr double kDemoGateAt[2] = {15, 0};
constexpr double kDemoGateWidth = 4.0;
// The stairs start 10 to the right of the fence's corner and run up the Y axis.
constexpr double kDemoStairsAt[2] = {40, 0};

void demoFenceCommand() {
  ads_point picked;
  if (!rvDemoGetPoint(u"\nНачало ограждения: ", picked)) return;
  AcDbDatabase* db = rvDemoDatabase();
  const AcGePoint3d start = rvDemoWcs(picked);
  const AcDbObjectId layer = rvDemoLayer(db, u"ГП_БЛАГОУСТРОЙСТВО", 94);

  auto* fence = new RvDb3dFence;
  int index = 0;
  for (const auto& run : kDemoFenceRuns) fence->addVertexAt(index++, start + AcGeVector3d(run[0], run[1], 0));
  int flag = 0;
  const int gate = fence->addGate(start + AcGeVector3d(kDemoGateAt[0], kDemoGateAt[1], 0), kDemoGateWidth, flag);
  const int vertices = fence->numVerts(), gates = fence->countGates();
  const double height = fence->heightFence();
  if (rvDemoAppend(db, fence, layer).isNull()) {
    rvDemoFailed(u"\nОграждение не добавлено.");
    return;
  }
  acutPrintf(u"\nОграждение: вершин %d, ворот %d (%s, шириной %.2f м), высота %.2f м.", vertices, gates,
             gate != 0 ? u"приняты" : u"отклонены", kDemoGateWidth, height);

  auto* stairs = new RvDbStairs;
  stairs->setPosition(start + AcGeVector3d(kDemoStairsAt[0], kDemoStairsAt[1], 0));
  stairs->setDirectionDeg(90.0);
  stairs->set(2, 8, 1.5);
  const int flights = stairs->flightNumber();
  const double length = stairs->stairsLength(), fall = stairs->stairsHeight();
  if (rvDemoAppend(db, stairs, layer).isNull()) {
    rvDemoFailed(u"\nЛестница не добавлена.");
    return;
  }
  acutPrintf(u"\nЛестница: маршей %d по 8 ступеней, длина %.2f м, перепад %.2f м.", flights, length, fall);
}

const RvDemoCommandSet kDemoSitePlanFenceCommands{
    {u"RVDEMOFENCE", u"ДЕМООГРАЖДЕНИЕ", demoFenceCommand},
};

}  // namespace
