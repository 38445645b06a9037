// Connections of network ends: by object id to a connector of another network (the end becomes a joined
// copy of it and the connector lists the join, as a change the host can undo), and by unique name.
#include <gtest/gtest.h>

#include "../PipingTestSupport.h"
#include "RvDbConnector.h"
#include "RvDbShaft.h"
#include "dbobjptr.h"

namespace {

using rvnttest::addVertices;
using rvnttest::appendNet;

// Counts the opens for write and the modifications of an object, and files the object out as the host
// records it for undo when it is opened for write.
class UndoRecorder : public AcDbObjectReactor {
public:
  void openedForModify(const AcDbObject* object) override {
    if (++opensForWrite > 1) return;
    AcDbBinaryDwgFiler filer(AcDb::kUndoFiler, object->database());
    object->dwgOutFields(&filer);
    before = rvnttest::filedBytes(filer);
  }
  void modified(const AcDbObject*) override { ++modifications; }
  int opensForWrite = 0;
  int modifications = 0;
  std::string before;
};

// Two networks in the drawing: "Главная" with a well (id 11) at (10, 0) among plain vertices, and
// "Ветка" from (10, 20) to (10, 5).
class NetworkConnect : public rvnttest::PipingDrawingTest {
protected:
  void SetUp() override {
    PipingDrawingTest::SetUp();
    auto* main = new RvDbNet;
    addVertices(*main, {{0, 0}, {10, 0}, {20, 0}}, 10);
    main->setUniqueName(u"Главная");
    RvDbShaft* well = main->addShaft(1, RvDbVertex::kShaft);
    well->setTypeRing(u"КЦ-10");
    main->setZInVertex(1, 98.0);
    mainId = appendNet(db, main);
    auto* branch = new RvDbNet;
    addVertices(*branch, {{10, 20}, {10, 5}}, 40);
    branch->setUniqueName(u"Ветка");
    branchId = appendNet(db, branch);
    ASSERT_FALSE(mainId.isNull());
    ASSERT_FALSE(branchId.isNull());
  }
  AcDbObjectId mainId, branchId;
};

TEST_F(NetworkConnect, TheEndBecomesAJoinedCopyOfTheConnectorWhichListsTheJoin) {
  UndoRecorder recorder;
  {
    AcDbObjectPointer<RvDbNet> main(mainId, AcDb::kForRead);
    ASSERT_EQ(main.openStatus(), Acad::eOk);
    main->addReactor(&recorder);
  }
  {
    AcDbObjectPointer<RvDbNet> branch(branchId, AcDb::kForWrite);
    ASSERT_EQ(branch.openStatus(), Acad::eOk);
    RvDbVertex* end = branch->connect(1, mainId, 11);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end, branch->vertex(1));
    EXPECT_EQ(end->typeVertex(), RvDbVertex::kShaft);
    EXPECT_TRUE(end->isVirtualMode());
    EXPECT_EQ(end->id(), 41);
    EXPECT_EQ(static_cast<RvDbShaft*>(end)->typeRing(), u"КЦ-10");
    // The end moved onto the connector.
    AcGePoint2d p;
    ASSERT_TRUE(branch->getPointAt(1, p));
    EXPECT_EQ(p, AcGePoint2d(10, 0));
    CString name;
    int vertexId = 0;
    ASSERT_TRUE(branch->getConnection(1, name, vertexId));
    EXPECT_EQ(name, u"Главная");
    EXPECT_EQ(vertexId, 11);
    EXPECT_FALSE(branch->isConnected(0));
  }
  {
    AcDbObjectPointer<RvDbNet> main(mainId, AcDb::kForRead);
    main->removeReactor(&recorder);
  }
  AcDbObjectPointer<RvDbNet> main(mainId, AcDb::kForWrite);
  ASSERT_EQ(main.openStatus(), Acad::eOk);
  auto* connector = static_cast<RvDbConnector*>(main->vertexById(11));
  ASSERT_EQ(connector->numJoinNet(), 1);
  CString joined;
  int joinedId = 0;
  ASSERT_TRUE(connector->getJoinedNet(0, joined, joinedId));
  EXPECT_EQ(joined, u"Ветка");
  EXPECT_EQ(joinedId, 41);
  EXPECT_DOUBLE_EQ(connector->elevationJoinSegment(0), 98.0);
  // The connector was changed under a write open, as a modification: the state recorded before it,
  // filed back in as the host's undo does, holds no join.
  EXPECT_EQ(recorder.opensForWrite, 1);
  EXPECT_EQ(recorder.modifications, 1);
  ASSERT_FALSE(recorder.before.empty());
  ASSERT_EQ(rvnttest::readRecord(*main, recorder.before, &db, AcDb::kUndoFiler), Acad::eOk);
  auto* restored = static_cast<RvDbShaft*>(main->vertexById(11));
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->numJoinNet(), 0);
  EXPECT_EQ(restored->typeRing(), u"КЦ-10");
}

TEST_F(NetworkConnect, RefusalsChangeNothing) {
  auto* lone = new RvDbNet;
  addVertices(*lone, {{50, 50}}, 60);
  const AcDbObjectId loneId = appendNet(db, lone);
  struct Case {
    const char* what;
    AcDbObjectId net;
    AcDbObjectId other;
    int vertexId;
  };
  const Case cases[] = {
      {"itself", branchId, branchId, 40},
      {"a plain vertex", branchId, mainId, 10},
      {"no such vertex", branchId, mainId, 99},
      {"a network of one vertex", loneId, mainId, 11},
      {"no network", branchId, AcDbObjectId::kNull, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbObjectPointer<RvDbNet> net(c.net, AcDb::kForWrite);
    ASSERT_EQ(net.openStatus(), Acad::eOk);
    EXPECT_EQ(net->connect(1, c.other, c.vertexId), nullptr);
    EXPECT_FALSE(net->isConnected(1));
    EXPECT_FALSE(net->vertex(net->numVerts() - 1)->isVirtualMode());
    EXPECT_EQ(net->vertex(net->numVerts() - 1)->typeVertex(), RvDbVertex::kVertex);
  }
  // A connected end takes no second connection.
  AcDbObjectPointer<RvDbNet> branch(branchId, AcDb::kForWrite);
  ASSERT_TRUE(branch->connect(1, CString(u"Третья"), 5));
  EXPECT_EQ(branch->connect(1, mainId, 11), nullptr);
  branch.close();
  AcDbObjectPointer<RvDbNet> main(mainId, AcDb::kForRead);
  EXPECT_EQ(main->vertexById(11)->numJoinNet(), 0);
}

TEST_F(NetworkConnect, AConnectorOpenedElsewhereIsNotChanged) {
  AcDbObjectPointer<RvDbNet> reader(mainId, AcDb::kForRead);
  ASSERT_EQ(reader.openStatus(), Acad::eOk);
  AcDbObjectPointer<RvDbNet> branch(branchId, AcDb::kForWrite);
  EXPECT_EQ(branch->connect(1, mainId, 11), nullptr);
  EXPECT_FALSE(branch->isConnected(1));
  EXPECT_EQ(reader->vertexById(11)->numJoinNet(), 0);
}

TEST_F(NetworkConnect, ByNameTheOtherNetworkIsNotTouched) {
  AcDbObjectPointer<RvDbNet> branch(branchId, AcDb::kForWrite);
  // The own name in another letter case is refused.
  EXPECT_FALSE(branch->connect(0, CString(u"вЕТКА"), 11));
  ASSERT_TRUE(branch->connect(0, CString(u"Главная"), 11));
  EXPECT_TRUE(branch->vertex(0)->isVirtualMode());
  EXPECT_FALSE(branch->connect(0, CString(u"Другая"), 1));
  ASSERT_TRUE(branch->connect(1, CString(u"Другая"), 1));
  // Looked up ignoring case, the start first.
  EXPECT_EQ(branch->connectedVertex(u"главная"), branch->vertex(0));
  EXPECT_EQ(branch->connectedVertex(u"ДРУГАЯ"), branch->vertex(1));
  EXPECT_EQ(branch->connectedVertex(u"Никакая"), nullptr);
  ASSERT_TRUE(branch->delConnect(0));
  EXPECT_FALSE(branch->vertex(0)->isVirtualMode());
  EXPECT_FALSE(branch->delConnect(0));
  EXPECT_EQ(branch->connectedVertex(u"Главная"), nullptr);
  branch.close();
  AcDbObjectPointer<RvDbNet> main(mainId, AcDb::kForRead);
  EXPECT_EQ(main->vertexById(11)->numJoinNet(), 0);
}

TEST_F(NetworkConnect, ANetworkOfOneVertexTakesNoConnection) {
  RvDbNet lone;
  addVertices(lone, {{0, 0}});
  EXPECT_FALSE(lone.connect(0, CString(u"Главная"), 11));
  EXPECT_FALSE(lone.delConnect(0));
}

}  // namespace
