// The guard of rule linetypes: the event manager collects linetype changes in a watched drawing while a
// command or another write operation runs and hands them to the sinks; the module's sink undoes a rule's
// linetype given to or taken from an ordinary entity and one given to a layer. Commands run as the host
// runs them (their reactors hear them start and end).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../TopoplanTestSupport.h"
#include "../lines/LineTestRules.h"
#include "RvTcEventLineType.h"
#include "RvTcObDataCache.h"
#include "RvTcObEventLineType.h"
#include "RvTcObImpLineTypeEventManager.h"
#include "RvTopoplanApp.h"
#include "acdocman.h"
#include "aced.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbsymtb.h"

namespace {

using namespace rvtctest;
using namespace rvtclinetest;

// What the test command does.
std::function<void()> gGuardCommand;
void guardCommand() {
  if (gGuardCommand) gGuardCommand();
}

// A sink that notes every call.
struct RecordingSink : RvTcEventLineType {
  std::vector<std::string> calls;
  void eventEntityLineTypeChanged(const AcDbObjectId&, const AcDbObjectId&, AcDbDatabase*) override {
    calls.push_back("entity");
  }
  void eventLinetypeAppend(const ACHAR* name, const AcDbObjectId&, AcDbDatabase*) override {
    calls.push_back("append " + rv::toUtf8(name));
  }
  void eventLayerLinetypeChanged(const AcDbObjectId&, const AcDbObjectId&, AcDbDatabase*) override {
    calls.push_back("layer");
  }
};

class LinetypeGuard : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    registerTopoplanClasses();
    acedRegCmds->addCommand(u"RVTC_GUARD_TESTS", u"RVTCGUARD", u"RVTCGUARD", 0, &guardCommand);
    acedRegCmds->addCommand(u"RVTC_GUARD_TESTS", u"U", u"U", 0, &guardCommand);
  }
  static void TearDownTestSuite() { acedRegCmds->removeGroup(u"RVTC_GUARD_TESTS"); }
  void SetUp() override {
    ASSERT_EQ(acDocManager->newDocument(document), Acad::eOk);
    rvtcGetObjectApp()->dataCache()->LoadData(db());
    ruleA = addLinesRule(db(), u"Правило А", {0.0});
    ruleB = addLinesRule(db(), u"Правило Б", {0.0});
    manager.addHostReactors();
    manager.addEvent(&guard);
    manager.addEvent(&recording);
    manager.attachDatabase();
  }
  void TearDown() override {
    gGuardCommand = nullptr;
    manager.detachDatabase();
    manager.removeHostReactors();
    rvtcGetObjectApp()->dataCache()->UnLoadData(db());
    acDocManager->closeDocument(document);
  }
  AcDbDatabase* db() { return document->database(); }
  AcDbObjectId addLine(const AcDbObjectId& linetype) {
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    line->setDatabaseDefaults(db());
    if (!linetype.isNull()) line->setLinetype(linetype);
    return addToModelSpace(db(), line);
  }
  AcDbObjectId linetypeOf(const AcDbObjectId& id) {
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
    return entity->linetypeId();
  }
  static void setLinetype(const AcDbObjectId& id, const AcDbObjectId& linetype) {
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
    ASSERT_EQ(entity.openStatus(), Acad::eOk);
    entity->setLinetype(linetype);
  }
  void run(const ACHAR* command, std::function<void()> body) {
    gGuardCommand = std::move(body);
    ASSERT_EQ(acedRunCommand(document, command), Acad::eOk);
    gGuardCommand = nullptr;
  }

  AcApDocument* document = nullptr;
  TestRule ruleA, ruleB;
  RvTcObImpLineTypeEventManager manager;
  RvTcObEventLineType guard;
  RecordingSink recording;
};

// A line given a rule's linetype is Continuous again when the command ends; one going from one rule's
// linetype to another's keeps it; one losing its rule's linetype gets it back.
TEST_F(LinetypeGuard, ARuleLinetypeGivenToAnOrdinaryLineIsUndoneAtTheEndOfTheCommand) {
  const AcDbObjectId continuous = db()->continuousLinetype();
  const AcDbObjectId plain = addLine(continuous), ruled = addLine(ruleA.linetype), lost = addLine(ruleA.linetype);
  run(u"RVTCGUARD", [&] {
    setLinetype(plain, ruleA.linetype);
    setLinetype(ruled, ruleB.linetype);
    setLinetype(lost, continuous);
    // Until the command ends the changes stand.
    EXPECT_EQ(linetypeOf(plain), ruleA.linetype);
  });
  EXPECT_EQ(linetypeOf(plain), continuous);
  EXPECT_EQ(linetypeOf(ruled), ruleB.linetype);
  EXPECT_EQ(linetypeOf(lost), ruleA.linetype);
  EXPECT_EQ(recording.calls, (std::vector<std::string>{"entity", "entity", "entity"}));
  // The guard's own corrections were not collected again.
  EXPECT_TRUE(manager.status(db())->modifiedObjects.empty());
  EXPECT_EQ(manager.status(db())->isCommandActive, 0);
}

// Two lines opened for write before either changes: each change is heard when its own line closes.
TEST_F(LinetypeGuard, TwoLinesOpenedBeforeEitherChangesBothRevert) {
  const AcDbObjectId first = addLine(AcDbObjectId::kNull), second = addLine(AcDbObjectId::kNull);
  const AcDbObjectId before = linetypeOf(first);
  run(u"RVTCGUARD", [&] {
    AcDbEntity* a = nullptr;
    AcDbEntity* b = nullptr;
    ASSERT_EQ(acdbOpenObject(a, first, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(acdbOpenObject(b, second, AcDb::kForWrite), Acad::eOk);
    a->setLinetype(ruleA.linetype);
    a->close();
    b->setLinetype(ruleB.linetype);
    b->close();
  });
  EXPECT_EQ(linetypeOf(first), before);
  EXPECT_EQ(linetypeOf(second), before);
}

// Topolines carry their rule's linetype: their changes stay. With the module's objects enabled at the end
// of the command, entity changes stay too.
TEST_F(LinetypeGuard, TopolinesAndEnabledObjectsAreLeftAlone) {
  const AcDbObjectId topoline = addTopoline(db(), ruleA, {{0, 0, 0}, {10, 0, 0}});
  const AcDbObjectId line = addLine(AcDbObjectId::kNull);
  run(u"RVTCGUARD", [&] {
    ObjectsEnabled enabled;
    setLinetype(topoline, ruleB.linetype);
  });
  EXPECT_EQ(linetypeOf(topoline), ruleB.linetype);
  run(u"RVTCGUARD", [&] {
    rvtcGetObjectApp()->setObjectEnable(1);
    setLinetype(line, ruleA.linetype);
  });
  rvtcGetObjectApp()->setObjectEnable(0);
  EXPECT_EQ(linetypeOf(line), ruleA.linetype);
}

// A cancelled command and the command "U" report nothing: their changes stay as made.
TEST_F(LinetypeGuard, CancelledCommandsAndUndoReportNothing) {
  const AcDbObjectId cancelled = addLine(AcDbObjectId::kNull), undone = addLine(AcDbObjectId::kNull);
  acedBeginCommand(document, u"RVTCGUARD");
  setLinetype(cancelled, ruleA.linetype);
  ASSERT_EQ(acedEndCommand(document, AcEdCommandOutcome::kCancelled), Acad::eOk);
  run(u"U", [&] { setLinetype(undone, ruleA.linetype); });
  EXPECT_EQ(linetypeOf(cancelled), ruleA.linetype);
  EXPECT_EQ(linetypeOf(undone), ruleA.linetype);
  EXPECT_TRUE(recording.calls.empty());
  EXPECT_EQ(manager.status(db())->isUndo, 0);
}

// A layer given a rule's linetype gets its own back, even with the objects enabled; a layer leaving a
// rule's linetype keeps the new one.
TEST_F(LinetypeGuard, LayersKeepOrdinaryLinetypes) {
  AcDbObjectId layerId;
  {
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(db()->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
    auto* layer = new AcDbLayerTableRecord;
    layer->setName(u"Слой");
    layer->setLinetypeObjectId(db()->continuousLinetype());
    ASSERT_EQ(table->add(layerId, layer), Acad::eOk);
    layer->close();
    table->close();
  }
  auto setLayerLinetype = [&](const AcDbObjectId& linetype) {
    AcDbObjectPointer<AcDbLayerTableRecord> layer(layerId, AcDb::kForWrite);
    layer->setLinetypeObjectId(linetype);
  };
  auto layerLinetype = [&] {
    AcDbObjectPointer<AcDbLayerTableRecord> layer(layerId, AcDb::kForRead);
    return layer->linetypeObjectId();
  };
  const AcDbObjectId continuous = db()->continuousLinetype();
  ObjectsEnabled enabled;
  run(u"RVTCGUARD", [&] { setLayerLinetype(ruleA.linetype); });
  EXPECT_EQ(layerLinetype(), continuous);
  manager.detachDatabase();
  setLayerLinetype(ruleA.linetype);
  manager.attachDatabase();
  // Attaching the drawing freed it already.
  EXPECT_EQ(layerLinetype(), continuous);
  EXPECT_EQ(recording.calls, (std::vector<std::string>{"layer"}));
}

// CELTYPE set to a rule's linetype goes back to what it was; a drawing attached with a rule's linetype as
// CELTYPE gets ByLayer.
TEST_F(LinetypeGuard, TheCurrentLinetypeIsNeverARuleLinetype) {
  const AcDbObjectId dashed = addLinetype(db(), u"ШТРИХ");
  ASSERT_EQ(db()->setCeltype(dashed), Acad::eOk);
  ASSERT_EQ(db()->setCeltype(ruleA.linetype), Acad::eOk);
  EXPECT_EQ(db()->celtype(), dashed);
  // Without a value kept from before the change it becomes Continuous.
  manager.detachDatabase();
  ASSERT_EQ(db()->setCeltype(ruleA.linetype), Acad::eOk);
  manager.databaseReactor()->headerSysVarChanged(db(), u"CELTYPE", true);
  EXPECT_EQ(db()->celtype(), db()->continuousLinetype());
  ASSERT_EQ(db()->setCeltype(ruleB.linetype), Acad::eOk);
  manager.attachDatabase();
  EXPECT_EQ(db()->celtype(), db()->byLayerLinetype());
}

// Changes made outside commands are handed out when the write lock goes; a lock of a "#" command drops
// what is pending; a vetoed lock drops what was collected.
TEST_F(LinetypeGuard, WriteLocksOutsideCommandsHandOutTheirChanges) {
  const AcDbObjectId line = addLine(AcDbObjectId::kNull);
  const AcDbObjectId before = linetypeOf(line);
  ASSERT_EQ(acDocManager->lockDocument(document, AcAp::kWrite), Acad::eOk);
  setLinetype(line, ruleA.linetype);
  EXPECT_EQ(linetypeOf(line), ruleA.linetype);
  ASSERT_EQ(acDocManager->unlockDocument(document), Acad::eOk);
  EXPECT_EQ(linetypeOf(line), before);
  // Opened under the "#" command's lock: the record waiting for the change goes with the lock.
  AcDbEntity* open = nullptr;
  ASSERT_EQ(acdbOpenObject(open, line, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(manager.pending(db())->size(), 1u);
  ASSERT_EQ(acDocManager->lockDocument(document, AcAp::kWrite, u"#ИНТЕРНАЛ"), Acad::eOk);
  EXPECT_TRUE(manager.pending(db())->empty());
  open->setLinetype(ruleB.linetype);
  open->close();
  ASSERT_EQ(acDocManager->unlockDocument(document), Acad::eOk);
  EXPECT_EQ(linetypeOf(line), ruleB.linetype);
  // Collected, then dropped by a vetoed lock.
  manager.status(db())->isCommandActive = 1;
  setLinetype(line, before);
  ASSERT_FALSE(manager.status(db())->modifiedObjects.empty());
  manager.docManagerReactor()->documentLockModeChangeVetoed(document, u"RVTCGUARD");
  EXPECT_TRUE(manager.status(db())->modifiedObjects.empty());
}

// An appended linetype reaches every sink with its name (the module's sink does nothing with it); vertices
// and sequence ends are never collected.
TEST_F(LinetypeGuard, AppendedLinetypesAreAnnouncedAndVerticesNeverCollected) {
  run(u"RVTCGUARD", [&] { addLinetype(db(), u"НОВЫЙ"); });
  EXPECT_EQ(recording.calls, (std::vector<std::string>{"append НОВЫЙ"}));
  AcDbDatabaseReactor* reactor = manager.databaseReactor();
  const size_t pending = manager.pending(db())->size();
  AcDb2dVertex vertex;
  AcDbSequenceEnd end;
  AcDbLine line;
  reactor->objectOpenedForModify(db(), &vertex);
  reactor->objectOpenedForModify(db(), &end);
  EXPECT_EQ(manager.pending(db())->size(), pending);
  reactor->objectOpenedForModify(db(), &line);
  EXPECT_EQ(manager.pending(db())->size(), pending + 1);
}

// Sinks are called in registration order, one added twice twice; removing takes the first registration
// away; a sink not registered changes nothing. The module's facade reaches its manager.
TEST_F(LinetypeGuard, SinksAreCalledInTheirOrder) {
  RecordingSink second;
  manager.addEvent(&second);
  manager.addEvent(&recording);
  EXPECT_EQ(manager.sinkCount(), 4);
  const AcDbObjectId line = addLine(AcDbObjectId::kNull);
  run(u"RVTCGUARD", [&] { setLinetype(line, ruleA.linetype); });
  EXPECT_EQ(recording.calls.size(), 2u);
  EXPECT_EQ(second.calls.size(), 1u);
  manager.removeEvent(&recording);
  manager.removeEvent(&recording);
  RecordingSink stranger;
  manager.removeEvent(&stranger);
  EXPECT_EQ(manager.sinkCount(), 2);
  manager.removeEvent(&second);
  RvTcEventLineTypeManager* facade = rvtcEventLineTypeManagerPtr();
  ASSERT_NE(facade, nullptr);
  const int before = rvtcGetObjectApp()->eventManager()->sinkCount();
  facade->addEvent(&stranger);
  EXPECT_EQ(rvtcGetObjectApp()->eventManager()->sinkCount(), before + 1);
  facade->removeEvent(&stranger);
  EXPECT_EQ(rvtcGetObjectApp()->eventManager()->sinkCount(), before);
  RvTcEventLineType::rxInit();
  ASSERT_NE(RvTcEventLineType::desc(), nullptr);
  EXPECT_EQ(CString(RvTcEventLineType::desc()->name()), CString(u"RvTcEventLineType"));
  EXPECT_EQ(guard.isA(), RvTcEventLineType::desc());
}

}  // namespace
