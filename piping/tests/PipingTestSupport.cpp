// The piping module's shared test objects and helpers.
#include "PipingTestSupport.h"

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

void PipingDrawingTest::SetUp() {
  mPrevious = acdbHostApplicationServices()->workingDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(&db);
}

void PipingDrawingTest::TearDown() { acdbHostApplicationServices()->setWorkingDatabase(mPrevious); }

}  // namespace rvnttest
