// The corridor database reactor: appended assemblies registered by their trimmed names, subassemblies
// taken out of and put back into their assembly when erased and unerased, a grip move recalculating the
// assembly, and the design sections of changed assemblies, cross sections and section views brought up
// to date, each by the automatic-update setting as it stands; objects of derived classes left alone.
#include <gtest/gtest.h>

#include "CorridorFrameSupport.h"
#include "RvCrDatabaseReactor.h"
#include "RvCrObjectsApp.h"
#include "RvDbCrossSection.h"
#include "RvDbRedSection.h"
#include "RvDbSampleLine.h"
#include "RvDbSectionView.h"
#include "RvDbSettingsCorridor.h"
#include "RvDbTreeNode.h"
#include "RvScExports.h"
#include "RvStClassRegistration.h"

namespace {

class CrReactorDerivedAssembly : public RvDbAssembly {
public:
  ACRX_DECLARE_MEMBERS(CrReactorDerivedAssembly);
};

}  // namespace

RVST_DEFINE_MEMBERS(CrReactorDerivedAssembly,
                    rvstClass(u"RvDbAssembly", u"CRREACTORDERIVEDASSEMBLY", u"\"RvCorridorTests\""))

namespace {

// Counts the modifications of one object and its opens for write, as a second reactor of the drawing
// hears them (a redraw only marks the graphics: it opens the object for write and changes nothing else).
class CrReactorModifiedCounter : public AcDbDatabaseReactor {
public:
  void objectModified(const AcDbDatabase*, const AcDbObject* object) override {
    if (object != nullptr && object->objectId() == watched) ++count;
  }
  void objectOpenedForModify(const AcDbDatabase*, const AcDbObject* object) override {
    if (object != nullptr && object->objectId() == watched) ++opened;
  }
  AcDbObjectId watched;
  int count = 0;
  int opened = 0;
};

class CorridorDatabaseReactor : public rvcrframe::FrameDocumentTest {
protected:
  static void SetUpTestSuite() {
    FrameDocumentTest::SetUpTestSuite();
    if (acrxFindClass(u"CrReactorDerivedAssembly") == nullptr) CrReactorDerivedAssembly::rxInit();
    acrxBuildClassHierarchy();
  }
  void SetUp() override {
    FrameDocumentTest::SetUp();
    assemblyId = addAssembly(u"Дорога");
    laneId = addSubassembly(assemblyId, u"Полоса", onOffset(0));
    db->addReactor(rvcrApplication()->databaseReactor());
    db->addReactor(&counter);
  }
  void TearDown() override {
    db->removeReactor(&counter);
    db->removeReactor(rvcrApplication()->databaseReactor());
    FrameDocumentTest::TearDown();
  }

  void setAutomaticUpdate(int on) {
    RvDbSettingsCorridor* settings = rvcrOpenCorridorSettings(AcDb::kForWrite);
    ASSERT_NE(settings, nullptr);
    settings->setUpdateAutomatically(on);
    settings->close();
  }
  int registeredCount() {
    AcDbObjectPointer<RvDbTreeNode> node(rvcrObjectManager()->root(RvCr::kObjectAssembly, db), AcDb::kForRead);
    return node.openStatus() == Acad::eOk ? node->count() : -1;
  }
  AcDbObjectIdArray subassembliesOf(const AcDbObjectId& assembly) {
    AcDbObjectIdArray ids;
    AcDbObjectPointer<RvDbAssembly> opened(assembly, AcDb::kForRead);
    if (opened.openStatus() == Acad::eOk) opened->getAllSubassemblies(ids);
    return ids;
  }
  // A sample line of the alignment with a design section of the assembly, which is watched.
  AcDbObjectId addLineWithRedSection() {
    const AcDbObjectId line = addSampleLine(50.0);
    redSectionId = addRedSection(line, assemblyId);
    counter.watched = redSectionId;
    counter.count = 0;
    return line;
  }
  template <class T>
  AcDbObjectId addOnLine(const AcDbObjectId& line) {
    auto* object = new T;
    object->setSampleLineId(line);
    return rvcrtest::appendEntity(*db, object);
  }
  // Opens the object for write and closes it: the drawing hears it modified.
  void touch(const AcDbObjectId& id) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
    object->assertWriteEnabled();
    object->close();
  }
  int targetCount() {
    AcDbObjectPointer<RvDbRedSection> section(redSectionId, AcDb::kForRead);
    AcArray<RvRsTarget*> targets;
    section->getTargets(targets);
    return targets.length();
  }

  CrReactorModifiedCounter counter;
  AcDbObjectId assemblyId, laneId, redSectionId;
};

TEST_F(CorridorDatabaseReactor, AppendedAssembliesAreRegisteredByTrimmedNameAndSubassembliesNot) {
  auto* assembly = new RvDbAssembly;
  assembly->setNameWithoutCheck(u"   Улица ");
  const AcDbObjectId id = rvcrtest::appendEntity(*db, assembly);
  EXPECT_EQ(registered(u"Улица"), id);
  const int before = registeredCount();
  auto* sub = new RvDbSubassembly;
  rvcrtest::appendEntity(*db, sub);
  EXPECT_EQ(registeredCount(), before);
  // Only the exact class: an object of a class derived from the assembly is not registered.
  auto* derived = new CrReactorDerivedAssembly;
  derived->setNameWithoutCheck(u"Производная");
  rvcrtest::appendEntity(*db, derived);
  EXPECT_TRUE(registered(u"Производная").isNull());
}

TEST_F(CorridorDatabaseReactor, AnErasedSubassemblyLeavesItsAssemblyAndAnUnerasedOneReturns) {
  const AcDbObjectId shoulder = addSubassembly(assemblyId, u"Обочина", onPoint(laneId, 2));
  ASSERT_EQ(subassembliesOf(assemblyId), (AcDbObjectIdArray{laneId, shoulder}));
  const int calculations = lane->calculations;
  {
    AcDbObjectPointer<RvDbSubassembly> sub(shoulder, AcDb::kForWrite);
    ASSERT_EQ(sub->erase(), Acad::eOk);
  }
  EXPECT_EQ(subassembliesOf(assemblyId), (AcDbObjectIdArray{laneId}));
  // The assembly is recalculated without the erased subassembly.
  EXPECT_GT(lane->calculations, calculations);
  // Unerased, it takes its place again (it is still open for write while it is reported).
  {
    AcDbObjectPointer<RvDbSubassembly> sub(shoulder, AcDb::kForWrite, true);
    ASSERT_EQ(sub.openStatus(), Acad::eOk);
    ASSERT_EQ(sub->erase(false), Acad::eOk);
  }
  EXPECT_EQ(subassembliesOf(assemblyId), (AcDbObjectIdArray{laneId, shoulder}));
}

TEST_F(CorridorDatabaseReactor, AGripMoveRecalculatesTheAssemblyOnlyWithAutomaticUpdate) {
  // The moved subassembly is being closed and calculated already; the one hanging on it is recalculated.
  addSubassembly(assemblyId, u"Полоса 2", onPoint(laneId, 2));
  for (int automatic : {0, 1}) {
    SCOPED_TRACE(automatic);
    setAutomaticUpdate(automatic);
    const int calculations = lane->calculations;
    {
      AcDbObjectPointer<RvDbSubassembly> sub(laneId, AcDb::kForWrite);
      sub->setGripPointModified(true);
    }
    AcDbObjectPointer<RvDbSubassembly> sub(laneId, AcDb::kForRead);
    // Off: the flag stays for a later update; on: it is cleared and the assembly recalculated once.
    EXPECT_EQ(sub->isGripPointModified(), automatic == 0);
    EXPECT_EQ(lane->calculations > calculations, automatic == 1);
  }
  // A modification without the flag recalculates nothing.
  const int calculations = lane->calculations;
  touch(laneId);
  EXPECT_EQ(lane->calculations, calculations);
}

TEST_F(CorridorDatabaseReactor, AChangedAssemblyRebuildsItsDesignSectionsWithAutomaticUpdate) {
  addLineWithRedSection();
  const int targets = targetCount();
  ASSERT_GT(targets, 0);
  // The design section loses its targets; rebuilt from the assembly, it has them again.
  {
    AcDbObjectPointer<RvDbRedSection> section(redSectionId, AcDb::kForWrite);
    section->setTargets(AcArray<RvRsTarget*>(), false);
  }
  setAutomaticUpdate(0);
  counter.count = 0;
  touch(assemblyId);
  EXPECT_EQ(targetCount(), 0);
  EXPECT_EQ(counter.count, 0);
  setAutomaticUpdate(1);
  touch(assemblyId);
  EXPECT_EQ(targetCount(), targets);
  EXPECT_GT(counter.count, 0);
}

TEST_F(CorridorDatabaseReactor, ACrossSectionRecalculatesItsDesignSectionWithUpdateAndSwitchOn) {
  const AcDbObjectId line = addLineWithRedSection();
  const AcDbObjectId crossSection = addOnLine<RvDbCrossSection>(line);
  const struct {
    int automatic;
    bool switchOn;
    bool recalculated;
  } cases[] = {{1, true, true}, {0, true, false}, {1, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.automatic * 10 + c.switchOn);
    setAutomaticUpdate(c.automatic);
    rvscSetSectionRactorActive(c.switchOn);
    counter.count = 0;
    touch(crossSection);
    EXPECT_EQ(counter.count > 0, c.recalculated);
  }
  rvscSetSectionRactorActive(true);
}

TEST_F(CorridorDatabaseReactor, AChangedSectionViewRedrawsItsDesignSectionWhateverTheUpdate) {
  const AcDbObjectId line = addLineWithRedSection();
  const AcDbObjectId view = addOnLine<RvDbSectionView>(line);
  for (int automatic : {0, 1}) {
    SCOPED_TRACE(automatic);
    setAutomaticUpdate(automatic);
    counter.count = counter.opened = 0;
    touch(view);
    EXPECT_EQ(counter.opened, 1);
    EXPECT_EQ(counter.count, 0);
  }
  // An erased view has its design section recalculated.
  counter.count = 0;
  {
    AcDbObjectPointer<RvDbSectionView> opened(view, AcDb::kForWrite);
    ASSERT_EQ(opened->erase(), Acad::eOk);
  }
  EXPECT_GT(counter.count, 0);
}

TEST_F(CorridorDatabaseReactor, ALineWithoutDesignSectionGivesNothingToDo) {
  const AcDbObjectId line = rvcrtest::appendEntity(*db, new RvDbSampleLine);
  const AcDbObjectId view = addOnLine<RvDbSectionView>(line);
  const AcDbObjectId crossSection = addOnLine<RvDbCrossSection>(line);
  counter.watched = line;
  counter.count = counter.opened = 0;
  touch(view);
  touch(crossSection);
  EXPECT_EQ(counter.count, 0);
  EXPECT_EQ(counter.opened, 0);
}

}  // namespace
