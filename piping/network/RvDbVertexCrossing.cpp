// Where a plan segment crosses what a vertex draws: the pipe lines end at a structure's outline.
#include <algorithm>
#include <limits>
#include <utility>

#include "RvDbNet.h"
#include "RvDbVertex.h"
#include "dbmtext.h"
#include "dbpl.h"
#include "dbwipeout.h"

namespace {
// A farthest crossing this close to the nearest one is the same point.
constexpr double kCrossingSamePoint = 1e-10;

// What the vertex drew, deleted when the list goes.
struct CapturedEntities {
  AcArray<void*> entities;
  ~CapturedEntities() {
    for (void* entity : entities) delete static_cast<AcDbEntity*>(entity);
  }
};
}  // namespace

bool RvDbVertex::getIntersectPoint(const AcGePoint2d& p1, const AcGePoint2d& p2, double bulge,
                                   AcGePoint2dArray& points) {
  // The vertex draws its structure alone: neither its node scheme nor the joined mark may hide it.
  const bool viewNodeScheme = mOwnerNet != nullptr && mOwnerNet->mViewNodeScheme;
  if (mOwnerNet != nullptr) mOwnerNet->mViewNodeScheme = false;
  const bool virtualMode = mVirtualMode;
  mVirtualMode = false;
  mIntersectionDrawing = 1;
  const bool plan = mOwnerNet == nullptr || mOwnerNet->is2dMode();
  CapturedEntities captured;
  captureDrawing(plan, captured.entities);
  mVirtualMode = virtualMode;
  mIntersectionDrawing = 0;
  if (mOwnerNet != nullptr) mOwnerNet->mViewNodeScheme = viewNodeScheme;
  if (!plan) {
    // The 3D drawing crosses the plan segment by its plan projection.
    CapturedEntities flattened;
    RvDbNet::projection(captured.entities, flattened.entities);
    std::swap(captured.entities, flattened.entities);
  }

  AcDbPolyline segment;
  segment.addVertexAt(0, p1, bulge);
  segment.addVertexAt(1, p2);
  double nearest = std::numeric_limits<double>::max(), farthest = -std::numeric_limits<double>::max();
  AcGePoint3d nearestPoint, farthestPoint;
  for (void* item : captured.entities) {
    auto* entity = static_cast<AcDbEntity*>(item);
    if (entity == nullptr || entity->isKindOf(AcDbMText::desc()) || entity->isKindOf(AcDbWipeout::desc())) continue;
    AcGePoint3dArray crossings;
    if (segment.intersectWith(entity, AcDb::kOnBothOperands, crossings) != Acad::eOk) continue;
    for (const AcGePoint3d& crossing : crossings) {
      double param = 0.0;
      if (segment.getParamAtPoint(AcGePoint3d(crossing.x, crossing.y, 0.0), param) != Acad::eOk) continue;
      if (param < nearest) {
        nearest = param;
        nearestPoint = crossing;
      }
      if (param > farthest) {
        farthest = param;
        farthestPoint = crossing;
      }
    }
  }
  if (farthest < nearest) return false;
  points.append(AcGePoint2d(nearestPoint.x, nearestPoint.y));
  if (farthestPoint.distanceTo(nearestPoint) > kCrossingSamePoint)
    points.append(AcGePoint2d(farthestPoint.x, farthestPoint.y));
  return true;
}
