// The plan street's areas, listing, explode and stations along the axis: each is built on the axis and
// offset polylines and the pieces that close the offsets' ends.
#include <memory>

#include "RvDbStreet.h"
#include "RvGiWorldDraw.h"
#include "acutads.h"

namespace {

// The polylines an area is built of, deleted with it.
struct RvStreetOutline {
  // Whatever was built before an early return in area() is freed here; pieces never reached are
  // still null, which delete accepts.
  ~RvStreetOutline() {
    for (AcDbPolyline* line : {left, right, start, end}) delete line;
  }
  AcDbPolyline* left = nullptr;
  AcDbPolyline* right = nullptr;
  AcDbPolyline* start = nullptr;
  AcDbPolyline* end = nullptr;
};

}  // namespace

// Returns 0.0 when there is nothing to enclose (fewer than two own vertices, or an index outside 1
// to WidthNum() - 1) and -1.0 when the outline cannot be built, joined or measured.
double RvDbStreet::area(int offsetIndex) const {
  assertReadEnabled();
  // The last vertex is not counted when the end is continued: three vertices then leave two own
  // ones.
  const int own = mCore.vertices.length() - (mCore.endContinued ? 1 : 0);
  if (own < 2 || offsetIndex < 1 || mCore.vertices.isEmpty() || offsetIndex >= mCore.vertices[0]->WidthNum())
    return 0.0;
  RvStreetOutline outline;
  const bool built =
      CreateOffsetPolyStart(outline.start, offsetIndex) == 1 && CreateOffsetPolyEnd(outline.end, offsetIndex) == 1 &&
      CreateOffsetPoly(outline.left, offsetIndex, 1) == 1 && CreateOffsetPoly(outline.right, offsetIndex, -1) == 1;
  if (!built || outline.left == nullptr) return -1.0;
  // The join order runs round the outline: along the left, across the end, back along the right,
  // across the start. Only left grows into the ring.
  if (joinPoly(outline.left, outline.end) != 1 || joinPoly(outline.left, outline.right) != 1 ||
      joinPoly(outline.left, outline.start) != 1)
    return -1.0;
  outline.left->setClosed(Adesk::kTrue);
  double enclosed = 0.0;
  if (outline.left->getArea(enclosed) != Acad::eOk) return -1.0;
  return enclosed;
}

void RvDbStreet::subList() const {
  RvDbCurve::subList();
  if (numVerts() < 2) return;
  // Index 0 is the axis, which bounds no area.
  for (int i = 1; i < getWidthNum(); ++i) {
    acutPrintf(u"\nПлощадь смещения \"%s\" = %lf", getNameOffset(i).GetString(), area(i));
  }
}

Acad::ErrorStatus RvDbStreet::subExplode(AcDbVoidPtrArray& entities) const {
  // worldDraw() needs a non-const street; the exploded entities are those the street draws into
  // the collector.
  auto* self = const_cast<RvDbStreet*>(this);
  RvGiWorldDraw collector(self);
  self->worldDraw(&collector);
  collector.entityArray(entities);
  return Acad::eOk;
}

bool RvDbStreet::model2d(AcArray<void*>& entities) const {
  explode(entities);
  return true;
}

bool RvDbStreet::model3d(AcArray<void*>& entities) const { return model2d(entities); }

// The point is dropped onto the axis without extending it: on a straight axis from (0,0) to
// (100,0), (30,5) gives 30 and (120,5) gives 100. -1.0 means failure.
double RvDbStreet::stationAtPoint(const AcGePoint2d& point) const {
  AcDbPolyline* built = nullptr;
  const int made = CreateAxesPoly(built);
  std::unique_ptr<AcDbPolyline> axis(built);
  if (made != 1 || axis == nullptr) return -1.0;
  AcGePoint3d closest;
  double station = 0.0;
  if (axis->getClosestPointTo(AcGePoint3d(point.x, point.y, 0.0), closest, Adesk::kFalse) != Acad::eOk ||
      axis->getDistAtPoint(closest, station) != Acad::eOk)
    return -1.0;
  return station;
}

// The origin is also the answer when the axis cannot be built or has no point at that station.
AcGePoint2d RvDbStreet::pointAtStation(double station) const {
  AcDbPolyline* built = nullptr;
  const int made = CreateAxesPoly(built);
  std::unique_ptr<AcDbPolyline> axis(built);
  AcGePoint3d point;
  if (made != 1 || axis == nullptr || axis->getPointAtDist(station, point) != Acad::eOk) return AcGePoint2d::kOrigin;
  return AcGePoint2d(point.x, point.y);
}

int RvDbStreet::vertexIndexAtAtStation(double station) const {
  assertReadEnabled();
  const AcArray<RvRsStreetVertex*>& vertices = mCore.vertices;
  double sum = 0.0;
  for (int i = 1; i < vertices.length(); ++i) {
    const AcGePoint3d a = vertices[i - 1]->getVertex(), b = vertices[i]->getVertex();
    sum += a.distanceTo(b);
    // A station exactly on a vertex belongs to the segment before it: with segments of 10 and 20,
    // station 10 gives 0 and 15 gives 1.
    if (station <= sum) return i - 1;
  }
  return 0;
}
