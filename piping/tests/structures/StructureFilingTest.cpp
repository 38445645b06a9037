// The records of the structure kinds inside the network's record: a network holding every kind reopens
// field for field; records of older networks and older kind versions built by hand read as filed;
// newer versions are refused with 301, also inside a network, which then is not read on.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <vector>

#include "../PipingTestSupport.h"
#include "RvDbConnectionKinds.h"
#include "RvDbCornerKinds.h"
#include "RvDbDock.h"
#include "RvDbSegmentInfo.h"
#include "RvDbVertexKinds.h"
#include "dbobjptr.h"
#include "gedwgio.h"

namespace {

using rvnttest::filedBytes;
using rvnttest::readRecord;
using rvnttest::recordBytes;

// The codes of the 21 classes.
constexpr int kEveryKind[] = {0, 1, 2, 3, 4, 5, 6, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};

// The fixture adds nothing of its own: the tests use the drawing db that the base class supplies,
// against which whole networks are written and read.
class StructureFiling : public rvnttest::PipingDrawingTest {};

// Every field a kind files away from its default, a little different at each vertex k.
void fillStructure(RvDbVertex& v, int k) {
  // The two ground elevations differ by 1 at every vertex, so a reader that swaps them, or takes
  // them from a neighbouring vertex, fails the comparison.
  v.setZRedTop(100.0 + k);
  v.setZBlackTop(99.0 + k);
  v.setVectorInscription(AcGeVector3d(1.0 + k, -1.0, 0.5));
  // The remainder keeps the colour index within 1 to 7: k = 0 gives 1, k = 6 gives 7 and k = 7
  // gives 1 again.
  v.setColorIndex(static_cast<Adesk::Int16>(1 + k % 7));
  v.setInscriptionColorIndex(2);
  v.setPrefix(u"П");
  v.setActionRadius(0.5 * k);
  v.setVertexNumber(k);
  v.setDrawVertexNumber(k % 2 == 0);
  v.setDepthUnderPipe(0.1 * k);
  // The casts are independent tests and not an else chain, because the kinds derive from one
  // another: a storm collector is also a well and a connector, and so passes through three of
  // these blocks.
  if (auto* connector = dynamic_cast<RvDbConnector*>(&v)) {
    CString name;
    name.Format(u"Ветка %d", k);
    connector->addJoinedNet(name, 100 + k);
    // The join setters take the index of an existing join, so addJoinedNet has to come first; on a
    // new connector the join it adds has index 0.
    connector->setJoinOffset(0, 0.5 + k);
    connector->setJoinProjection(0, 0.25);
    connector->setElevationJoinSegment(0, 7.5);
    // Side 1 and side 0 get different values in both pairs, so a reader that exchanges the sides
    // is caught.
    connector->setOffsetSegment(1, 0.1);
    connector->setOffsetSegment(0, 0.2);
    connector->setProjectionSegment(1, 0.3);
    connector->setProjectionSegment(0, 0.4);
  }
  if (auto* well = dynamic_cast<RvDbShaft*>(&v)) {
    well->setZLotka(90.0 + k);
    // The hydrant is left without an axis: it files its default one.
    if (well->typeVertex() != RvDbVertex::kFireHydrant) well->setVectorAxis(AcGeVector2d(1.0, k));
    // Material and type of the rings are neighbouring strings in the record, and the design and
    // drawn sizes are neighbouring doubles; all differ here so that an exchange shows.
    well->setMaterialRing(u"Ж/б");
    well->setTypeRing(u"КС-10");
    well->setShaftDiameter(1.5);
    well->setChamberSize(3.0, 2.5);
    well->setDrawShaftDiameter(1.25);
    well->setDrawChamberSize(2.5, 1.5);
  }
  if (auto* collector = dynamic_cast<RvDbStormCollector*>(&v)) collector->setType(2);
  if (auto* inlet = dynamic_cast<RvDbWaterInlet*>(&v)) {
    inlet->setOffset(-40);
    // The type is 1 in an inlet whose record holds none, so 0 is the value that proves the field
    // was filed.
    inlet->setType(0);
  }
  if (auto* compensatorVertex = dynamic_cast<RvDbCompensatorVertex*>(&v))
    compensatorVertex->setCompensatorNumber(3 + k);
  // The fixed and the sliding stay have their own length, width and size setters, so each needs
  // its own block although both share the type and the drawn diameter.
  if (auto* stay = dynamic_cast<RvDbFixedStay*>(&v)) {
    stay->setTypeDrawing(1);
    stay->setFStayLength(7.5);
    stay->setFStayAccros(1.25);
    stay->setFStaySize(3.5);
    stay->setDrawDiam(2.5 + k);
  }
  if (auto* stay = dynamic_cast<RvDbSlideStay*>(&v)) {
    stay->setTypeDrawing(0);
    stay->setSStayLength(5.5);
    stay->setSStayAccros(1.75);
    stay->setSStaySize(4.5);
    // A sliding stay read without a diameter keeps 2.0, so 1.5 can come only from the record.
    stay->setDrawDiam(1.5);
  }
  if (auto* dock = dynamic_cast<RvDbDock*>(&v)) {
    dock->setDockSize(3.0, 4.0);
    dock->setDockDrawSize(2.5, 3.5);
    // The axis already has unit length, 0.36 + 0.64 = 1.
    dock->setVectorAxis(AcGeVector2d(0.6, 0.8));
    dock->setTypeStay(0);
    dock->setHeight(2.5);
  }
  // The direction is true in a new connection, so false is what shows that the field is carried.
  if (auto* building = dynamic_cast<RvDbConnectorToBuliding*>(&v)) building->setDirectionConnector(0);
  if (auto* construction = dynamic_cast<RvDbConnectorToConstruction*>(&v))
    construction->setDwgInscription(u"Сооружение");
}

// Compares getter by getter first, so that a failure names the field, and the whole records at the
// end. Doubles are compared exactly, without a tolerance, because filing must not change a bit of
// them. An ASSERT here leaves this helper alone; the calling loop goes on to the next vertex.
void expectSameStructure(const RvDbVertex& a, const RvDbVertex& b) {
  EXPECT_EQ(a.typeVertex(), b.typeVertex());
  EXPECT_EQ(a.id(), b.id());
  EXPECT_EQ(a.zRedTop(), b.zRedTop());
  EXPECT_EQ(a.zBlackTop(), b.zBlackTop());
  EXPECT_EQ(a.vectorInscription(), b.vectorInscription());
  EXPECT_EQ(a.getColorIndex(), b.getColorIndex());
  EXPECT_EQ(a.getInscriptionColorIndex(), b.getInscriptionColorIndex());
  EXPECT_EQ(a.prefix(), b.prefix());
  EXPECT_EQ(a.actionRadius(), b.actionRadius());
  EXPECT_EQ(a.vertexNumber(), b.vertexNumber());
  EXPECT_EQ(a.isDrawVertexNumber(), b.isDrawVertexNumber());
  EXPECT_EQ(a.depthUnderPipe(), b.depthUnderPipe());
  EXPECT_EQ(a.storedTypeVertexNumber(), b.storedTypeVertexNumber());
  // Each level of a kind keeps its own version, and each is compared in its own block; a level
  // whose version was lost or raised on reading would file different bytes.
  EXPECT_EQ(a.versionRvDbVertex(), b.versionRvDbVertex());
  const auto* ca = dynamic_cast<const RvDbConnector*>(&a);
  const auto* cb = dynamic_cast<const RvDbConnector*>(&b);
  // Either both are connectors or neither is. The check must stop the helper, because the block
  // below tests ca alone and then dereferences cb too.
  ASSERT_EQ(ca == nullptr, cb == nullptr);
  if (ca != nullptr) {
    // The loop runs over the joins of a and uses the same index on b, so unequal counts have to
    // end the comparison here.
    ASSERT_EQ(ca->numJoinNet(), cb->numJoinNet());
    for (int i = 0; i < ca->numJoinNet(); ++i) {
      CString na, nb;
      int ia = 0, ib = 0;
      ca->getJoinedNet(i, na, ia);
      cb->getJoinedNet(i, nb, ib);
      EXPECT_EQ(na, nb);
      EXPECT_EQ(ia, ib);
      EXPECT_EQ(ca->joinOffset(i), cb->joinOffset(i));
      EXPECT_EQ(ca->joinProjection(i), cb->joinProjection(i));
      EXPECT_EQ(ca->elevationJoinSegment(i), cb->elevationJoinSegment(i));
    }
    for (int side : {0, 1}) {
      EXPECT_EQ(ca->offsetSegment(side), cb->offsetSegment(side));
      EXPECT_EQ(ca->projectionSegment(side), cb->projectionSegment(side));
    }
    EXPECT_EQ(ca->versionRvDbConnector(), cb->versionRvDbConnector());
  }
  const auto* sa = dynamic_cast<const RvDbShaft*>(&a);
  const auto* sb = dynamic_cast<const RvDbShaft*>(&b);
  // The same guard as for the connectors: past this line a non-null sa means that sb can be
  // dereferenced.
  ASSERT_EQ(sa == nullptr, sb == nullptr);
  if (sa != nullptr) {
    EXPECT_EQ(sa->isZLotkaDefined(), sb->isZLotkaDefined());
    EXPECT_EQ(sa->zLotka(), sb->zLotka());
    EXPECT_EQ(sa->vectorAxis(), sb->vectorAxis());
    EXPECT_EQ(sa->materialRing(), sb->materialRing());
    EXPECT_EQ(sa->typeRing(), sb->typeRing());
    EXPECT_EQ(sa->shaftDiameter(), sb->shaftDiameter());
    EXPECT_EQ(sa->drawShaftDiameter(), sb->drawShaftDiameter());
    double la = 0, wa = 0, lb = 0, wb = 0;
    sa->getChamberSize(la, wa);
    sb->getChamberSize(lb, wb);
    EXPECT_EQ(la, lb);
    EXPECT_EQ(wa, wb);
    sa->getDrawChamberSize(la, wa);
    sb->getDrawChamberSize(lb, wb);
    EXPECT_EQ(la, lb);
    EXPECT_EQ(wa, wb);
    EXPECT_EQ(sa->versionRvDbShaft(), sb->versionRvDbShaft());
  }
  if (const auto* collector = dynamic_cast<const RvDbStormCollector*>(&a)) {
    // From here on b is cast as a reference. If it is of another class the cast throws
    // std::bad_cast, which googletest reports as a failure of the test, so no null check is
    // needed.
    const auto& other = dynamic_cast<const RvDbStormCollector&>(b);
    EXPECT_EQ(collector->getType(), other.getType());
    EXPECT_EQ(collector->versionRvDbStormCollector(), other.versionRvDbStormCollector());
  }
  if (const auto* inlet = dynamic_cast<const RvDbWaterInlet*>(&a)) {
    const auto& other = dynamic_cast<const RvDbWaterInlet&>(b);
    EXPECT_EQ(inlet->getOffset(), other.getOffset());
    EXPECT_EQ(inlet->getType(), other.getType());
    EXPECT_EQ(inlet->versionRvDbWaterInlet(), other.versionRvDbWaterInlet());
  }
  if (const auto* lock = dynamic_cast<const RvDbHydroLock*>(&a)) {
    EXPECT_EQ(lock->versionRvDbHydroLock(), dynamic_cast<const RvDbHydroLock&>(b).versionRvDbHydroLock());
  }
  if (const auto* made = dynamic_cast<const RvDbVertexConstruction*>(&a)) {
    EXPECT_EQ(made->versionRvDbVertexConstruction(),
              dynamic_cast<const RvDbVertexConstruction&>(b).versionRvDbVertexConstruction());
  }
  if (const auto* cv = dynamic_cast<const RvDbCompensatorVertex*>(&a)) {
    const auto& other = dynamic_cast<const RvDbCompensatorVertex&>(b);
    EXPECT_EQ(cv->compensatorNumber(), other.compensatorNumber());
    EXPECT_EQ(cv->versionRvDbCompensatorVertex(), other.versionRvDbCompensatorVertex());
  }
  if (const auto* stay = dynamic_cast<const RvDbFixedStay*>(&a)) {
    const auto& other = dynamic_cast<const RvDbFixedStay&>(b);
    EXPECT_EQ(stay->getTypeDrawing(), other.getTypeDrawing());
    EXPECT_EQ(stay->getFStayLength(), other.getFStayLength());
    EXPECT_EQ(stay->getFStayAccros(), other.getFStayAccros());
    EXPECT_EQ(stay->getFStaySize(), other.getFStaySize());
    EXPECT_EQ(stay->drawDiam(), other.drawDiam());
    EXPECT_EQ(stay->versionRvDbFixedStay(), other.versionRvDbFixedStay());
  }
  if (const auto* stay = dynamic_cast<const RvDbSlideStay*>(&a)) {
    const auto& other = dynamic_cast<const RvDbSlideStay&>(b);
    EXPECT_EQ(stay->getTypeDrawing(), other.getTypeDrawing());
    EXPECT_EQ(stay->getSStayLength(), other.getSStayLength());
    EXPECT_EQ(stay->getSStayAccros(), other.getSStayAccros());
    EXPECT_EQ(stay->getSStaySize(), other.getSStaySize());
    EXPECT_EQ(stay->drawDiam(), other.drawDiam());
    EXPECT_EQ(stay->versionRvDbSlideStay(), other.versionRvDbSlideStay());
  }
  if (const auto* dock = dynamic_cast<const RvDbDock*>(&a)) {
    const auto& other = dynamic_cast<const RvDbDock&>(b);
    EXPECT_EQ(dock->getHeight(), other.getHeight());
    double wa = 0, la = 0, wb = 0, lb = 0;
    dock->getDockSize(wa, la);
    other.getDockSize(wb, lb);
    EXPECT_EQ(wa, wb);
    EXPECT_EQ(la, lb);
    dock->getDockDrawSize(wa, la);
    other.getDockDrawSize(wb, lb);
    EXPECT_EQ(wa, wb);
    EXPECT_EQ(la, lb);
    EXPECT_EQ(dock->vectorAxis(), other.vectorAxis());
    EXPECT_EQ(dock->getTypeStay(), other.getTypeStay());
    EXPECT_EQ(dock->versionRvDbDock(), other.versionRvDbDock());
  }
  if (const auto* building = dynamic_cast<const RvDbConnectorToBuliding*>(&a)) {
    const auto& other = dynamic_cast<const RvDbConnectorToBuliding&>(b);
    EXPECT_EQ(building->directionConnector(), other.directionConnector());
    EXPECT_EQ(building->versionRvDbConnectorToBuilding(), other.versionRvDbConnectorToBuilding());
  }
  if (const auto* construction = dynamic_cast<const RvDbConnectorToConstruction*>(&a)) {
    const auto& other = dynamic_cast<const RvDbConnectorToConstruction&>(b);
    EXPECT_EQ(construction->dwgInscription(), other.dwgInscription());
    EXPECT_EQ(construction->versionToConstruction(), other.versionToConstruction());
  }
  if (const auto* compensator = dynamic_cast<const RvDbCompensator*>(&a)) {
    EXPECT_EQ(compensator->versionRvDbCompensator(), dynamic_cast<const RvDbCompensator&>(b).versionRvDbCompensator());
  }
  // Nothing else is filed: the records are the same bytes.
  EXPECT_EQ(recordBytes(a), recordBytes(b));
}

// Each index i serves three purposes: the position in the network, the entry of kEveryKind and the
// k of fillStructure. A kind added to the table is therefore covered without further changes,
// provided fillStructure and expectSameStructure know its fields.
TEST_F(StructureFiling, ANetworkWithEveryKindReopensFieldForField) {
  auto* net = new RvDbNet;
  net->setUniqueName(u"Все");
  // The Y coordinate alternates between 0 and 1, so no segment lies along X and an axis taken from
  // a pipe differs from the X direction. The identifiers start at 200, apart from the indices, so
  // that the two cannot be confused.
  for (int i = 0; i < static_cast<int>(std::size(kEveryKind)); ++i)
    ASSERT_NE(
        net->addVertexAt(i, AcGePoint2d(10.0 * i, i % 2), static_cast<RvDbVertex::TypeVertex>(kEveryKind[i]), 200 + i),
        nullptr);
  // The structures are filled in a second pass, when all their neighbours and segments exist. The
  // elevation falls from 50 at the first vertex to 30 at the last of the 21.
  for (int i = 0; i < net->numVerts(); ++i) {
    net->setZInVertex(i, 50.0 - i);
    fillStructure(*net->vertex(i), i);
  }
  // After this the network is reached through its id alone; the raw pointer is not used again.
  const AcDbObjectId id = rvnttest::appendNet(db, net);
  // The buffer is declared before the second database and so is destroyed after it, outlasting
  // anything there that may still refer to its bytes.
  std::vector<Adesk::UInt8> file;
  // The arguments ask for a database without the default drawing contents and without a document:
  // its contents are to come from the file.
  AcDbDatabase back(false, true);
  const AcDbObjectId backId = rvnttest::reopenedObjectId(db, id, back, file);
  // The object pointer closes the network when it goes out of scope, which is before back is
  // destroyed, since it is declared later.
  AcDbObjectPointer<RvDbNet> reopened(backId, AcDb::kForRead);
  ASSERT_EQ(reopened.openStatus(), Acad::eOk);
  AcDbObjectPointer<RvDbNet> original(id, AcDb::kForRead);
  // An equal count is required before the loop, which uses the index on the table, the original
  // and the reopened network alike.
  ASSERT_EQ(reopened->numVerts(), static_cast<int>(std::size(kEveryKind)));
  for (int i = 0; i < reopened->numVerts(); ++i) {
    SCOPED_TRACE(kEveryKind[i]);
    EXPECT_EQ(reopened->vertex(i)->typeVertex(), kEveryKind[i]);
    expectSameStructure(*original->vertex(i), *reopened->vertex(i));
  }
  // The hydrant took the axis along the pipe arriving at it, from (30, 1) to (40, 0).
  const auto* hydrant = dynamic_cast<const RvDbFireHydrant*>(reopened->vertex(4));
  // Index 4 is the hydrant because the first seven codes of kEveryKind equal their positions.
  ASSERT_NE(hydrant, nullptr);
  // The length of (10, -1) is the root of 101, so the axis is about (0.995, -0.0995). Normalising
  // rounds, hence isEqualTo with its tolerance instead of an exact comparison.
  EXPECT_TRUE(hydrant->vectorAxis().isEqualTo(AcGeVector2d(10, -1).normal()));
}

// ---- records built by hand ----

// The connector's fields after its version: segment offsets and projections, one join.
void writeConnectorFields(AcDbDwgFiler& f) {
  // The order is offset of side 1, offset of side 0, projection of side 1, projection of side 0:
  // side 1 comes first in each pair.
  for (double value : {0.1, 0.2, 0.3, 0.4}) f.writeDouble(value);
  // The number of joins comes before the names, then follow four arrays: ids, offsets, projections
  // and elevations. The count, the names and the entries of each array have to agree, here one of
  // each.
  f.writeInt32(1);
  f.writeString(u"Ветка");
  AcGeIntArray ids;
  ids.append(9);
  AcGeDoubleArray offsets, projections, elevations;
  offsets.append(1.5);
  projections.append(2.5);
  elevations.append(3.5);
  AcGeDwgIO::outFields(&f, ids);
  AcGeDwgIO::outFields(&f, offsets);
  AcGeDwgIO::outFields(&f, projections);
  AcGeDwgIO::outFields(&f, elevations);
}

// The well's fields after its version: a tray at 88.0, the axis (0, 1), drawn 1.5 and 3 x 2, rings,
// design diameter 2 and chamber 4 x 3.
void writeShaftFields(AcDbDwgFiler& f) {
  // The flag says that the tray elevation after it is defined; expectHandBuiltShaft finds it again
  // as isZLotkaDefined.
  f.writeBoolean(true);
  f.writeDouble(88.0);
  f.writeVector2d(AcGeVector2d(0, 1));
  // The drawn sizes come before the rings and the design sizes after them, each as diameter,
  // length, width. Mixing the two groups up would still give a readable record, so all the lengths
  // and widths that correspond differ.
  f.writeDouble(1.5);
  f.writeDouble(3.0);
  f.writeDouble(2.0);
  f.writeString(u"Бетон");
  f.writeString(u"КЦ-20");
  f.writeDouble(2.0);
  f.writeDouble(4.0);
  f.writeDouble(3.0);
}

// The counterpart of writeConnectorFields: its numbers are those written there, so the two have to
// change together. It also serves the kinds derived from the connector, such as the storm
// collector and the dock.
void expectHandBuiltConnector(const RvDbConnector& read) {
  EXPECT_DOUBLE_EQ(read.offsetSegment(1), 0.1);
  EXPECT_DOUBLE_EQ(read.offsetSegment(0), 0.2);
  EXPECT_DOUBLE_EQ(read.projectionSegment(1), 0.3);
  EXPECT_DOUBLE_EQ(read.projectionSegment(0), 0.4);
  ASSERT_EQ(read.numJoinNet(), 1);
  CString name;
  int id = 0;
  ASSERT_TRUE(read.getJoinedNet(0, name, id));
  EXPECT_EQ(name, u"Ветка");
  EXPECT_EQ(id, 9);
  EXPECT_DOUBLE_EQ(read.joinOffset(0), 1.5);
  EXPECT_DOUBLE_EQ(read.joinProjection(0), 2.5);
  EXPECT_DOUBLE_EQ(read.elevationJoinSegment(0), 3.5);
}

// The counterpart of writeShaftFields. The length and width variables are used twice, first for
// the drawn chamber, 3 x 2, and then for the design one, 4 x 3.
void expectHandBuiltShaft(const RvDbShaft& read) {
  EXPECT_TRUE(read.isZLotkaDefined());
  EXPECT_EQ(read.vectorAxis(), AcGeVector2d(0, 1));
  EXPECT_DOUBLE_EQ(read.drawShaftDiameter(), 1.5);
  double length = 0.0, width = 0.0;
  read.getDrawChamberSize(length, width);
  EXPECT_DOUBLE_EQ(length, 3.0);
  EXPECT_DOUBLE_EQ(width, 2.0);
  EXPECT_EQ(read.materialRing(), u"Бетон");
  EXPECT_EQ(read.typeRing(), u"КЦ-20");
  EXPECT_DOUBLE_EQ(read.shaftDiameter(), 2.0);
  read.getChamberSize(length, width);
  EXPECT_DOUBLE_EQ(length, 4.0);
  EXPECT_DOUBLE_EQ(width, 3.0);
}

// A network of version 5: its structure records hold no version of the vertex, connector or well (all
// taken as 0); the storm collector's own version is there all the same, and its type with version 1.
// Two vertices, a connector and a storm collector of type 2.
std::string handBuiltVersion5Network() {
  AcDbBinaryDwgFiler f;
  rvnttest::writeHandBuiltNetworkStart(f, 5, RvDbVertex::kConnector, RvDbVertex::kStormCollector, 0.0);
  for (Adesk::Int32 id : {5, 6}) {
    // The false goes with a record that has no vertex version; the version 9 network further down
    // passes true.
    rvnttest::writeHandBuiltVertex(f, id, false);
    writeConnectorFields(f);
    // Vertex 5 is the connector, whose record ends with the connector's fields. Vertex 6 goes on
    // with the well's fields and the collector's own.
    if (id == 5) continue;
    writeShaftFields(f);
    // The collector's version is a 16-bit number and its type a 32-bit one; a wrong width here
    // would shift whatever is read after it.
    f.writeInt16(1);
    f.writeInt32(2);
  }
  // The record ends with its last vertex, whereas the version 9 network further down carries two
  // Booleans and a string after its vertices.
  return filedBytes(f);
}

TEST_F(StructureFiling, StructuresOfAVersion5NetworkReadWithoutTheirVersions) {
  RvDbNet read;
  ASSERT_EQ(readRecord(read, handBuiltVersion5Network(), &db), Acad::eOk);
  ASSERT_EQ(read.numVerts(), 2);
  const auto* connector = dynamic_cast<const RvDbConnector*>(read.vertex(0));
  ASSERT_NE(connector, nullptr);
  EXPECT_EQ(connector->typeVertex(), RvDbVertex::kConnector);
  // A level with no version in the record reports 0, not the version the class would write today,
  // yet its fields are taken in the same layout as those of version 1.
  EXPECT_EQ(connector->versionRvDbConnector(), 0);
  expectHandBuiltConnector(*connector);
  const auto* collector = dynamic_cast<const RvDbStormCollector*>(read.vertex(1));
  ASSERT_NE(collector, nullptr);
  EXPECT_EQ(collector->versionRvDbConnector(), 0);
  EXPECT_EQ(collector->versionRvDbShaft(), 0);
  EXPECT_EQ(collector->versionRvDbStormCollector(), 1);
  EXPECT_EQ(collector->getType(), 2);
  expectHandBuiltConnector(*collector);
  expectHandBuiltShaft(*collector);
  // The tray at 88.0 lies above the pipe arriving at 9.0: the pipe is the bottom.
  EXPECT_DOUBLE_EQ(collector->zBottom(), 9.0);
}

// Records of a current network: the plain vertex's fields, then each kind's versions and fields.
class KindRecord {
public:
  // A temporary plain vertex files its fields first, so the caller continues with the connector's
  // version or the kind's own. This suits kinds whose record starts with the vertex's fields; the
  // hydraulic lock and the two connections start with their own version and need a bare filer.
  explicit KindRecord(RvDbNet& net) { RvDbVertex(&net).dwgOutFields(&mFiler); }
  AcDbBinaryDwgFiler& filer() { return mFiler; }
  std::string bytes() const { return filedBytes(mFiler); }

private:
  AcDbBinaryDwgFiler mFiler;
};

// A connector of version 0 in a current network reads the fields of version 1; a storm collector of
// version 0 reads no type, one of version 1 its type; a water inlet of version 0 keeps its offset and
// type.
TEST_F(StructureFiling, OlderKindVersionsReadAsFiled) {
  RvDbNet net;
  {
    // The braces give the record its own filer, so nothing written for the connector runs into the
    // next record.
    KindRecord record(net);
    record.filer().writeInt16(0);
    writeConnectorFields(record.filer());
    RvDbConnector read(&net);
    ASSERT_EQ(readRecord(read, record.bytes()), Acad::eOk);
    EXPECT_EQ(read.versionRvDbConnector(), 0);
    expectHandBuiltConnector(read);
  }
  for (Adesk::Int16 version : {0, 1}) {
    SCOPED_TRACE(version);
    KindRecord record(net);
    // The levels are filed from base to derived, each as its version followed by its fields:
    // connector, well, then the collector. With version 0 the record ends right after that last
    // number.
    record.filer().writeInt16(1);
    writeConnectorFields(record.filer());
    record.filer().writeInt16(1);
    writeShaftFields(record.filer());
    record.filer().writeInt16(version);
    // A type may follow version 1 only. The negative value shows that the type is taken as filed
    // and not limited to a range.
    if (version == 1) record.filer().writeInt32(-2);
    RvDbStormCollector read(&net);
    ASSERT_EQ(readRecord(read, record.bytes()), Acad::eOk);
    EXPECT_EQ(read.versionRvDbStormCollector(), version);
    EXPECT_EQ(read.getType(), version == 1 ? -2 : 0);
    expectHandBuiltShaft(read);
  }
  KindRecord record(net);
  record.filer().writeInt16(1);
  writeConnectorFields(record.filer());
  record.filer().writeInt16(1);
  writeShaftFields(record.filer());
  record.filer().writeInt16(0);
  RvDbWaterInlet inlet(&net);
  ASSERT_EQ(readRecord(inlet, record.bytes()), Acad::eOk);
  EXPECT_EQ(inlet.versionRvDbWaterInlet(), 0);
  // Nothing follows version 0 of the inlet, so offset 0 and type 1 are what the constructor set.
  EXPECT_EQ(inlet.getOffset(), 0.0);
  EXPECT_EQ(inlet.getType(), 1);
}

// The water inlet's offset is taken as filed, beyond 100 per cent too.
TEST_F(StructureFiling, TheWaterInletsOffsetIsTakenAsFiled) {
  RvDbNet net;
  KindRecord record(net);
  record.filer().writeInt16(1);
  writeConnectorFields(record.filer());
  record.filer().writeInt16(1);
  writeShaftFields(record.filer());
  record.filer().writeInt16(1);
  // The offset is filed as a 16-bit whole number although the getter compares as a double; 250
  // must come back as 250.0, neither cut to 100 nor refused.
  record.filer().writeInt16(250);
  record.filer().writeInt32(0);
  RvDbWaterInlet inlet(&net);
  ASSERT_EQ(readRecord(inlet, record.bytes()), Acad::eOk);
  EXPECT_EQ(inlet.getOffset(), 250.0);
  EXPECT_EQ(inlet.getType(), 0);
}

// The hydraulic lock's version comes first, before the plain vertex's 9; the vertex construction's
// last, after the well's fields.
TEST_F(StructureFiling, WhereTheLockAndTheConstructionFileTheirVersions) {
  RvDbNet net;
  RvDbHydroLock lock(&net);
  const std::string lockBytes = recordBytes(lock);
  // The filer reads from the bytes of lockBytes, which is a named string and so stays alive
  // through both reads.
  AcDbBinaryDwgFiler in(reinterpret_cast<const Adesk::UInt8*>(lockBytes.data()), lockBytes.size());
  Adesk::Int16 first = 0, second = 0;
  in.readInt16(&first);
  in.readInt16(&second);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 9);
  RvDbShaft well(&net);
  // The tail of the lock's record, as long as a default well's record, must equal that record: the
  // lock adds its version in front and nothing behind.
  EXPECT_EQ(lockBytes.substr(lockBytes.size() - recordBytes(well).size()), recordBytes(well));
  RvDbVertexConstruction made(&net);
  EXPECT_TRUE(made.vectorInscription().isEqualTo(AcGeVector3d(3, 0, 0)));
  // A new construction has its inscription at (3, 0, 0). Setting (2, 0, 0), the value a plain well
  // has, leaves the version at the end as the one difference between the two records.
  made.setVectorInscription(AcGeVector3d(2, 0, 0));
  AcDbBinaryDwgFiler expected;
  well.dwgOutFields(&expected);
  expected.writeInt16(1);
  EXPECT_EQ(recordBytes(made), filedBytes(expected));
  // Both read back.
  RvDbHydroLock lockRead(&net);
  ASSERT_EQ(readRecord(lockRead, lockBytes), Acad::eOk);
  EXPECT_EQ(lockRead.versionRvDbHydroLock(), 1);
  RvDbVertexConstruction madeRead(&net);
  ASSERT_EQ(readRecord(madeRead, recordBytes(made)), Acad::eOk);
  EXPECT_EQ(madeRead.versionRvDbVertexConstruction(), 1);
}

// A version newer than the reader knows (and a negative one, which no writer writes) is refused with
// 301 at each level of each kind; the network holding such a record is refused as well.
TEST_F(StructureFiling, NewerVersionsAreRefused) {
  RvDbNet net;
  // Tells which version in the record is the unreadable one: the connector's, the well's or the
  // kind's own. The other levels get 1, which is readable.
  enum Level { kConnectorLevel, kShaftLevel, kOwnLevel };
  const struct {
    RvDbVertex::TypeVertex kind;
    Level level;
  } cases[] = {{RvDbVertex::kConnector, kConnectorLevel},
               {RvDbVertex::kShaft, kConnectorLevel},
               {RvDbVertex::kShaft, kShaftLevel},
               {RvDbVertex::kStormCollector, kOwnLevel},
               {RvDbVertex::kWaterInlet, kOwnLevel},
               {RvDbVertex::kHydroLock, kOwnLevel},
               {RvDbVertex::kVertexConstruction, kOwnLevel},
               {RvDbVertex::kChamber, kShaftLevel}};
  for (const auto& c : cases) {
    // 2 is one above the version 1 that these levels read, and -1 lies below the range.
    for (Adesk::Int16 version : {2, -1}) {
      SCOPED_TRACE(testing::Message() << c.kind << " " << c.level << " " << version);
      AcDbBinaryDwgFiler f;
      const bool lockFirst = c.kind == RvDbVertex::kHydroLock;
      if (lockFirst) f.writeInt16(version);
      RvDbVertex(&net).dwgOutFields(&f);
      f.writeInt16(c.level == kConnectorLevel ? version : 1);
      writeConnectorFields(f);
      // The record goes no deeper than the refused level. A well with connector version 2 is
      // written as vertex, 2, connector fields; a collector with own version 2 as vertex, 1,
      // connector fields, 1, well fields, 2.
      if (c.kind != RvDbVertex::kConnector && c.level != kConnectorLevel) {
        f.writeInt16(c.level == kShaftLevel ? version : 1);
        writeShaftFields(f);
        // The lock has already written its own version at the front, so it must not get a second
        // one here.
        if (!lockFirst && c.level == kOwnLevel) f.writeInt16(version);
      }
      // The vertex is created through the network but not placed in it, so the test owns it and
      // the unique_ptr deletes it.
      std::unique_ptr<RvDbVertex> read(net.createVertex(c.kind, false));
      EXPECT_EQ(readRecord(*read, filedBytes(f)), Acad::eMakeMeProxy);
    }
  }
  // Inside a network: the second vertex's well record is newer.
  RvDbNet written;
  rvnttest::addVertices(written, {{0, 0}, {10, 0}});
  written.addShaft(1, RvDbVertex::kShaft);
  std::string bytes = recordBytes(written, &db);
  const std::string wellRecord = recordBytes(*written.vertex(1));
  // The network files the vertex's record unchanged, so its position can be found by searching for
  // the same bytes.
  const size_t at = bytes.find(wellRecord);
  ASSERT_NE(at, std::string::npos);
  // Used for its length alone. It matches the connector's part of the well's record because both
  // are without joins and therefore file the same number of bytes.
  const std::string connectorPart = recordBytes(RvDbConnector(&written));
  // The well's version follows the connector's part of its record.
  const size_t versionAt = at + connectorPart.size();
  AcDbBinaryDwgFiler newer;
  // Written through a filer, the number has the byte order and width that the reader expects.
  newer.writeInt16(2);
  const std::string two = filedBytes(newer);
  // Two bytes replace two bytes, so everything behind the version keeps its place and the refusal
  // can come from the version alone.
  bytes.replace(versionAt, two.size(), two);
  RvDbNet read;
  EXPECT_EQ(readRecord(read, bytes, &db), Acad::eMakeMeProxy);
}

// Older records of the corner and fitting kinds: the compensator vertex's number as a Boolean in
// version 2, none before; a stay of version 1 without its diameter; a dock of version 2 with its
// support type as a Boolean; the connections' versions with their text or direction only.
TEST_F(StructureFiling, OlderCornerAndFittingRecordsReadAsFiled) {
  RvDbNet net;
  for (Adesk::Int16 version : {1, 2}) {
    for (bool member : {false, true}) {
      SCOPED_TRACE(testing::Message() << version << " " << member);
      KindRecord record(net);
      record.filer().writeInt16(version);
      if (version == 2) record.filer().writeBoolean(member);
      RvDbCompensatorVertex read(&net);
      ASSERT_EQ(readRecord(read, record.bytes()), Acad::eOk);
      // Version 1 holds no number and gives -1. In version 2 the Boolean becomes the number: true
      // gives 1, false gives 0.
      EXPECT_EQ(read.compensatorNumber(), version == 2 ? (member ? 1 : 0) : -1);
    }
  }
  {
    KindRecord record(net);
    record.filer().writeInt16(1);
    // The type is a 16-bit number, followed by length, width and size. The record stops there, so
    // the diameter checked below is the constructor's 2.0.
    record.filer().writeInt16(3);
    for (double value : {5.0, 1.5, 3.5}) record.filer().writeDouble(value);
    RvDbSlideStay read(&net);
    ASSERT_EQ(readRecord(read, record.bytes()), Acad::eOk);
    EXPECT_EQ(read.versionRvDbSlideStay(), 1);
    EXPECT_EQ(read.getTypeDrawing(), 3);
    EXPECT_EQ(read.getSStayLength(), 5.0);
    EXPECT_EQ(read.getSStayAccros(), 1.5);
    EXPECT_EQ(read.getSStaySize(), 3.5);
    EXPECT_EQ(read.drawDiam(), 2.0);
    EXPECT_TRUE(read.isBreakEntity());
  }
  for (bool sliding : {true, false}) {
    KindRecord record(net);
    record.filer().writeInt16(1);
    writeConnectorFields(record.filer());
    record.filer().writeInt16(2);
    // Height first, then the dock's width and length: 3, 4 and 5.
    for (double value : {3.0, 4.0, 5.0}) record.filer().writeDouble(value);
    record.filer().writeVector2d(AcGeVector2d(0, 1));
    // A negative drawn size is not taken.
    record.filer().writeDouble(-1.0);
    record.filer().writeDouble(6.0);
    record.filer().writeBoolean(sliding);
    RvDbDock read(&net);
    ASSERT_EQ(readRecord(read, record.bytes()), Acad::eOk);
    // The old Boolean becomes the support type: true gives 1 and vertex number 23, false gives 0
    // and number 18.
    EXPECT_EQ(read.getTypeStay(), sliding ? 1 : 0);
    EXPECT_EQ(read.typeVertexNumber(), sliding ? 23 : 18);
    EXPECT_EQ(read.getHeight(), 3.0);
    double w = 0.0, l = 0.0;
    read.getDockSize(w, l);
    EXPECT_EQ(w, 4.0);
    EXPECT_EQ(l, 5.0);
    read.getDockDrawSize(w, l);
    // The drawn sizes are taken as a pair: the -1.0 rejects the valid 6.0 beside it as well, and
    // both stay at their default of 2.0.
    EXPECT_EQ(w, 2.0);
    EXPECT_EQ(l, 2.0);
    EXPECT_EQ(read.vectorAxis(), AcGeVector2d(0, 1));
    expectHandBuiltConnector(read);
  }
  {
    // A connection's record holds its own version and field but no fields of the plain vertex, so
    // a bare filer is used instead of KindRecord.
    AcDbBinaryDwgFiler f;
    f.writeInt16(1);
    f.writeString(u"Котельная");
    RvDbConnectorToConstruction read(&net);
    ASSERT_EQ(readRecord(read, filedBytes(f)), Acad::eOk);
    EXPECT_EQ(read.dwgInscription(), u"Котельная");
    EXPECT_EQ(read.textInscription(), u"Котельная");
    EXPECT_EQ(read.versionToConstruction(), 1);
    // The record says nothing about the inscription's position, so it must still be where a new
    // plain vertex has it.
    EXPECT_TRUE(read.vectorInscription().isEqualTo(RvDbVertex(&net).vectorInscription()));
  }
  {
    AcDbBinaryDwgFiler f;
    f.writeInt16(2);
    f.writeBoolean(false);
    RvDbConnectorToBuliding read(&net);
    ASSERT_EQ(readRecord(read, filedBytes(f)), Acad::eOk);
    EXPECT_FALSE(read.directionConnector());
    // The vertex number follows the direction: false gives 13, while the default direction, true,
    // gives 3 as the next test shows.
    EXPECT_EQ(read.typeVertexNumber(), 13);
  }
}

// A network of version 9 holds nothing of a connection to a building: its vertex keeps its defaults
// and the network reads on.
TEST_F(StructureFiling, ABuildingConnectionOfANetworkBeforeVersion10ReadsNothing) {
  AcDbBinaryDwgFiler f;
  rvnttest::writeHandBuiltNetworkStart(f, 9, RvDbVertex::kVertex, RvDbVertex::kConnectorToBuliding, 0.0);
  // Only the first of the two vertices gets a record; for the building connection nothing is
  // written.
  rvnttest::writeHandBuiltVertex(f, 5, true);
  // These fields belong to the network and follow its vertices. If the building connection read
  // even one byte, they would be read out of step.
  f.writeBoolean(true);
  f.writeBoolean(false);
  f.writeString(u"Standard");
  RvDbNet read;
  ASSERT_EQ(readRecord(read, filedBytes(f), &db), Acad::eOk);
  ASSERT_EQ(read.numVerts(), 2);
  const auto* building = dynamic_cast<const RvDbConnectorToBuliding*>(read.vertex(1));
  ASSERT_NE(building, nullptr);
  EXPECT_TRUE(building->directionConnector());
  // With no record read, the version stays at 3, the one a new connection starts with.
  EXPECT_EQ(building->versionRvDbConnectorToBuilding(), 3);
  EXPECT_EQ(building->typeVertexNumber(), 3);
}

// Versions newer than the readers know (and negative ones) are refused with 301.
TEST_F(StructureFiling, NewerCornerAndFittingVersionsAreRefused) {
  RvDbNet net;
  for (bool negative : {false, true}) {
    const struct {
      RvDbVertex::TypeVertex kind;
      Adesk::Int16 version;
      // True for the two connections, whose record begins with their own version; the others have
      // the plain vertex's fields in front of it.
      bool versionFirst;
    } cases[] = {{RvDbVertex::kCompensatorVertex, 4, false},
                 {RvDbVertex::kFixedStay, 3, false},
                 {RvDbVertex::kSlideStay, 3, false},
                 {RvDbVertex::kCompensator, 2, false},
                 {RvDbVertex::kConnectorToBuliding, 4, true},
                 {RvDbVertex::kConnectorToConstruction, 3, true},
                 {RvDbVertex::kDock, 4, false}};
    for (const auto& c : cases) {
      // The second round replaces every version in the table by -1 and leaves the layout of the
      // records as it is.
      const Adesk::Int16 version = negative ? -1 : c.version;
      SCOPED_TRACE(testing::Message() << c.kind << " " << version);
      AcDbBinaryDwgFiler f;
      if (c.versionFirst) {
        f.writeInt16(version);
      } else {
        RvDbVertex(&net).dwgOutFields(&f);
        // The dock derives from the connector, so a readable connector version and its fields have
        // to stand between the vertex's fields and the dock's version.
        if (c.kind == RvDbVertex::kDock) {
          f.writeInt16(1);
          writeConnectorFields(f);
        }
        // The record ends with the refused version, so the reader has to decide on that number
        // before it asks for any field of the kind.
        f.writeInt16(version);
      }
      std::unique_ptr<RvDbVertex> read(net.createVertex(c.kind, false));
      EXPECT_EQ(readRecord(*read, filedBytes(f)), Acad::eMakeMeProxy);
    }
  }
}

}  // namespace
