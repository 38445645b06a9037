// The piping module's shared test objects and helpers.
#include "PipingTestSupport.h"

#include <memory>

#include "RvNtRegistration.h"
#include "RvPresentationApp.h"
#include "acgi.h"
#include "dbapserv.h"
#include "dbsymtb.h"
#include "gedwgio.h"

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

AcDbObjectId addTextStyle(AcDbDatabase& db, const CString& name, double widthFactor, double oblique) {
  AcDbObjectId id;
  AcDbTextStyleTable* table = nullptr;
  EXPECT_EQ(db.getTextStyleTable(table, AcDb::kForWrite), Acad::eOk);
  if (table == nullptr) return id;
  auto* record = new AcDbTextStyleTableRecord;
  record->setName(name);
  record->setXScale(widthFactor);
  record->setObliquingAngle(oblique);
  EXPECT_EQ(table->add(id, record), Acad::eOk);
  record->close();
  table->close();
  return id;
}

void renameTextStyle(AcDbDatabase& db, const CString& from, const CString& to) {
  AcDbTextStyleTable* table = nullptr;
  ASSERT_EQ(db.getTextStyleTable(table, AcDb::kForRead), Acad::eOk);
  AcDbTextStyleTableRecord* record = nullptr;
  // The table stays open while the record is renamed: the new name is checked against it.
  if (table->getAt(from, record, AcDb::kForWrite) == Acad::eOk) {
    EXPECT_EQ(record->setName(to), Acad::eOk);
    record->close();
  } else {
    ADD_FAILURE() << "no text style to rename";
  }
  table->close();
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

namespace {
// Where the segment to the neighbour (an arc as well) crosses the circle the vertex draws: the crossing
// nearest to the vertex; the vertex itself without one.
AcGePoint3d circleConnectPoint(const RvDbVertex& v, int index, int side) {
  const AcGePoint3d here = v.coordinate3d();
  const int neighbour = side == 0 ? index - 1 : index + 1;
  AcGePoint2d other;
  if (index < 0 || !v.ownerNet()->getPointAt(neighbour, other)) return here;
  const AcGePoint2d centre(here.x, here.y);
  AcGePoint2dArray crossings;
  auto& self = const_cast<RvDbVertex&>(v);
  const RvDbNet* net = v.ownerNet();
  const bool crossed = side == 0 ? self.getIntersectPoint(other, centre, net->bulgeAt(neighbour), crossings)
                                 : self.getIntersectPoint(centre, other, net->bulgeAt(index), crossings);
  if (!crossed) return here;
  const AcGePoint2d at = side == 0 ? crossings.last() : crossings.first();
  return AcGePoint3d(at.x, at.y, here.z);
}

void drawCircleAt(AcGiWorldDraw* draw, const AcGePoint2d& center, double radius) {
  draw->geometry().circle(AcGePoint3d(center.x, center.y, 0.0), radius, AcGeVector3d::kZAxis);
}

template <class Kind>
RvDbVertex* putKind(RvDbNet& net, int index, std::unique_ptr<Kind> made) {
  // Reaches the network's protected member; never made.
  struct Access : RvDbNet {
    static RvDbVertex* put(RvDbNet& target, int at, std::unique_ptr<RvDbVertex> kind) {
      return (target.*(&Access::replaceVertex))(at, std::move(kind));
    }
  };
  return Access::put(net, index, std::move(made));
}
}  // namespace

TestWell::TestWell(RvDbNet* owner, double radius) : RvDbVertex(owner), mRadius(radius) {}

AcGePoint3d TestWell::pointConnectSegment(int side) const { return circleConnectPoint(*this, indexInNet(), side); }

bool TestWell::draw2d(AcGiWorldDraw* draw) {
  drawCircleAt(draw, coordinate2d(), mRadius);
  return true;
}

TestShaft::TestShaft(RvDbNet* owner, double radius) : RvDbShaft(owner), mRadius(radius) {}

AcGePoint3d TestShaft::pointConnectSegment(int side) const { return circleConnectPoint(*this, indexInNet(), side); }

bool TestShaft::draw2d(AcGiWorldDraw* draw) {
  drawCircleAt(draw, coordinate2d(), mRadius);
  return true;
}

bool TestShaft::isPointInside(const AcGePoint2d& point) const { return point.distanceTo(coordinate2d()) < mRadius; }

RvDbVertex* putTestWell(RvDbNet& net, int index, double radius) {
  return putKind(net, index, std::make_unique<TestWell>(&net, radius));
}

RvDbShaft* putTestShaft(RvDbNet& net, int index, double radius) {
  return dynamic_cast<RvDbShaft*>(putKind(net, index, std::make_unique<TestShaft>(&net, radius)));
}

AcDbObjectId reopenedObjectId(AcDbDatabase& db, AcDbObjectId id, AcDbDatabase& back, std::vector<Adesk::UInt8>& file) {
  AcDbObjectId backId;
  if (db.writeToBuffer(file) != Acad::eOk) {
    ADD_FAILURE() << "the drawing was not saved";
  } else if (back.readFromBuffer(file.data(), file.size()) != Acad::eOk) {
    ADD_FAILURE() << "the saved drawing was not read";
  } else if (back.getAcDbObjectId(backId, false, id.handle()) != Acad::eOk) {
    ADD_FAILURE() << "the object is not in the reopened drawing";
  }
  return backId;
}

void writeHandBuiltNetworkStart(AcDbBinaryDwgFiler& f, Adesk::Int16 version, RvDbVertex::TypeVertex first,
                                RvDbVertex::TypeVertex second, double bulge) {
  RvDbNet base;
  base.RvDbCurve::dwgOutFields(&f);
  f.writeInt16(version);
  AcGeIntArray kinds, ids;
  kinds.append(first);
  kinds.append(second);
  ids.append(5);
  ids.append(6);
  AcGePoint2dArray points;
  points.append(AcGePoint2d(0, 0));
  points.append(AcGePoint2d(30, 40));
  AcGeDoubleArray bulges, none;
  bulges.append(bulge);
  AcGeDwgIO::outFields(&f, kinds);
  AcGeDwgIO::outFields(&f, ids);
  AcGeDwgIO::outFields(&f, points);
  AcGeDwgIO::outFields(&f, bulges);
  f.writeString(u"Код");
  f.writeString(u"Описание");
  f.writeString(u"Сеть");
  f.writeBoolean(true);
  f.writeDouble(0.25);
  f.writeDouble(0.6);
  f.writeDouble(2.0);
  AcGeDwgIO::outFields(&f, none);
  AcGeDwgIO::outFields(&f, none);
  AcGeDwgIO::outFields(&f, none);
  f.writeDouble(0.001);
  f.writeBoolean(false);
  f.writeBoolean(false);
  for (int i = 0; i < 7; ++i) f.writeDouble(1.0 + i);
  f.writeBoolean(true);
  f.writeDouble(4.0);
  // The segment: a version from network version 6 on, then the fields of segment version 0.
  if (version >= 6) f.writeInt16(0);
  f.writeDouble(0.25);
  f.writeDouble(10.0);
  f.writeDouble(9.0);
  f.writeDouble(0.0);
  f.writeString(u"Сталь");
  f.writeString(u"");
  f.writeDouble(-1.0);
}

void writeHandBuiltVertex(AcDbBinaryDwgFiler& f, Adesk::Int32 id, bool withVersion) {
  if (withVersion) f.writeInt16(0);
  f.writeBoolean(false);
  f.writeInt32(id);
  f.writeDouble(0.0);
  f.writeDouble(0.0);
  f.writeVector3d(AcGeVector3d(2, 0, 0));
  f.writeInt32(-1);
}

void PipingDrawingTest::SetUp() {
  mPrevious = acdbHostApplicationServices()->workingDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(&db);
}

void PipingDrawingTest::TearDown() { acdbHostApplicationServices()->setWorkingDatabase(mPrevious); }

}  // namespace rvnttest
