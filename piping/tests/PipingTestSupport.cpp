// The piping module's shared test objects and helpers.
#include "PipingTestSupport.h"

#include <memory>

#include "RvNtRegistration.h"
#include "RvPresentationApp.h"
#include "acgi.h"
#include "dbapserv.h"
#include "dbsymtb.h"

namespace rvnttest {

void registerClasses() {
  rvPresentationInitClasses();
  rvPipingInitClasses();
}

void addVertices(RvDbNet& net, std::initializer_list<AcGePoint2d> points, int firstId) {
  int id = firstId;
  for (const AcGePoint2d& p : points) net.addVertexAt(net.numVerts(), p, RvDbVertex::kVertex, id++);
}

AcDbObjectId appendNet(AcDbDatabase& db, RvDbNet* net) {
  AcDbObjectId id;
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite) != Acad::eOk) {
    delete net;
    return id;
  }
  if (space->appendAcDbEntity(id, net) == Acad::eOk) {
    net->close();
  } else {
    delete net;
  }
  space->close();
  return id;
}

RingVertex::RingVertex(RvDbNet* owner, const AcGePoint3d& center, double radius)
    : RvDbVertex(owner), mCenter(center), mRadius(radius) {}

bool RingVertex::draw2d(AcGiWorldDraw* draw) {
  ++plan;
  draw->geometry().circle(mCenter, mRadius, AcGeVector3d::kZAxis);
  return true;
}

bool RingVertex::draw3d(AcGiWorldDraw*) {
  ++space;
  return true;
}

TestWell::TestWell(RvDbNet* owner, double radius) : RvDbVertex(owner), mRadius(radius) {}

AcGePoint3d TestWell::pointConnectSegment(int side) const {
  const AcGePoint3d here = coordinate3d();
  const int index = indexInNet();
  const int neighbour = side == 0 ? index - 1 : index + 1;
  AcGePoint2d other;
  if (index < 0 || !ownerNet()->getPointAt(neighbour, other)) return here;
  // Where the segment (an arc as well) crosses the drawn circle: the crossing nearest to this vertex.
  const AcGePoint2d centre(here.x, here.y);
  AcGePoint2dArray crossings;
  auto* self = const_cast<TestWell*>(this);
  const bool crossed = side == 0 ? self->getIntersectPoint(other, centre, ownerNet()->bulgeAt(neighbour), crossings)
                                 : self->getIntersectPoint(centre, other, ownerNet()->bulgeAt(index), crossings);
  if (!crossed) return here;
  const AcGePoint2d at = side == 0 ? crossings.last() : crossings.first();
  return AcGePoint3d(at.x, at.y, here.z);
}

bool TestWell::draw2d(AcGiWorldDraw* draw) {
  const AcGePoint2d center = coordinate2d();
  draw->geometry().circle(AcGePoint3d(center.x, center.y, 0.0), mRadius, AcGeVector3d::kZAxis);
  return true;
}

RvDbVertex* putTestWell(RvDbNet& net, int index, double radius) {
  // Reaches the network's protected member; never made.
  struct Access : RvDbNet {
    static RvDbVertex* put(RvDbNet& target, int at, std::unique_ptr<RvDbVertex> made) {
      return (target.*(&Access::replaceVertex))(at, std::move(made));
    }
  };
  return Access::put(net, index, std::make_unique<TestWell>(&net, radius));
}

void PipingDrawingTest::SetUp() {
  mPrevious = acdbHostApplicationServices()->workingDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(&db);
}

void PipingDrawingTest::TearDown() { acdbHostApplicationServices()->setWorkingDatabase(mPrevious); }

}  // namespace rvnttest
