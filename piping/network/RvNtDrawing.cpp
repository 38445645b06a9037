// What the network's texts ask of the view: the plot rotation of the layout being plotted, the
// display's turn, and which way the UCS faces.
#include "RvNtDrawing.h"

#include "acedads.h"
#include "adscodes.h"
#include "dbapserv.h"
#include "dblayout.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "rvutCoordinates.h"

namespace {

// The host's codes of the world and the display coordinate systems.
constexpr short kNtDrawWorld = 0;
constexpr short kNtDrawDisplay = 2;

bool transNtPoint(const AcGePoint3d& point, short from, short to, AcGePoint3d& out) {
  resbuf fromSystem{};
  fromSystem.restype = RTSHORT;
  fromSystem.resval.rint = from;
  resbuf toSystem{};
  toSystem.restype = RTSHORT;
  toSystem.resval.rint = to;
  const ads_point in = {point.x, point.y, point.z};
  ads_point result = {0.0, 0.0, 0.0};
  if (acedTrans(in, &fromSystem, &toSystem, 0, result) != RTNORM) return false;
  out.set(result[0], result[1], result[2]);
  return true;
}

AcGeVector3d transNtVector(const AcGeVector3d& vector, short from, short to) {
  AcGePoint3d origin, end;
  if (!transNtPoint(AcGePoint3d::kOrigin, from, to, origin) ||
      !transNtPoint(AcGePoint3d::kOrigin + vector, from, to, end))
    return vector;
  return end - origin;
}

}  // namespace

namespace rvntdraw {

int plotQuarterTurns(AcGiWorldDraw* draw) {
  if (draw == nullptr || draw->context() == nullptr || !draw->context()->isPlotGeneration()) return 0;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr || db->tileMode()) return 0;
  AcDbObjectId layoutId;
  {
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->currentSpaceId(), AcDb::kForRead);
    if (space.openStatus() != Acad::eOk) return 0;
    layoutId = space->getLayoutId();
  }
  AcDbObjectPointer<AcDbLayout> layout(layoutId, AcDb::kForRead);
  if (layout.openStatus() != Acad::eOk || layout->modelType()) return 0;
  return static_cast<int>(layout->plotRotation());
}

AcGeVector3d worldToDisplay(const AcGeVector3d& vector) { return transNtVector(vector, kNtDrawWorld, kNtDrawDisplay); }

AcGeVector3d displayToWorld(const AcGeVector3d& vector) { return transNtVector(vector, kNtDrawDisplay, kNtDrawWorld); }

// The UCS's Z axis as a direction: a UCS moved along the world Z axis faces the same way as the one
// at the origin.
bool isUcsUpsideDown() { return rvutGetUcsNormal().z < 0.0; }

}  // namespace rvntdraw
