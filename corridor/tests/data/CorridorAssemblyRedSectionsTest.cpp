// What the design sections of an assembly learn when its structure changes: subassemblies and offsets
// added and removed, the assembly erased; and the targets a subassembly makes for a design section.
#include <gtest/gtest.h>

#include <vector>

#include "CorridorRedSectionSupport.h"
#include "RvDbSettingsCorridor.h"
#include "RvRsAppliedSubassembly.h"
#include "rvcrExports.h"

namespace {

using rvcrred::RedSectionTest;

// A kind whose one target is described by its "Label" value.
class RedLabelledTargetKind : public RvCrSubassembly {
public:
  CString baseClassName() override { return u"RedLabelled"; }
  // The label comes from the state's input parameters, so the description of the made target shows
  // which value the caller had put there. A missing key or a null value falls back to the fixed
  // text.
  void GetTargets(AcArray<RvRsTarget*>& targets, RvCrCalculatedState& state) const override {
    const auto found = state.inputParameters().find(u"Label");
    const CString label = found != state.inputParameters().end() && found->second != nullptr
                              ? found->second->valueString()
                              : CString(u"без метки");
    // The target is allocated here and passes to whoever supplied the array; describe in the last
    // test deletes what it receives.
    targets.append(new RvRsTarget(u"Метка", label, RvRsTarget::kOffsetTarget, u"LabelTarget"));
  }
  bool calculate(RvCrCalculatedState& state) override {
    state.addPoint(state.subassemblyBasePoint().x, state.subassemblyBasePoint().y, 1, {});
    return true;
  }
};

// What a design section's target holds, read while the section is open.
struct RedHeldTarget {
  // Key and name are copied out, so a result stays readable after the section is closed.
  CString key;
  CString name;
  RvRsTarget::TargetType type;
  AcDbObjectId subassemblyId;
  // Worked out by comparing the target's owner with the section that is open at that moment.
  bool ownedBySection;
};

// Fixture for tests that change the assembly and then look at the section. Its helpers open and
// close objects within their own scope, so a test must close its own write access before calling
// one on the same object.
class AssemblyRedSections : public RedSectionTest {
protected:
  void SetUp() override {
    RedSectionTest::SetUp();
    registerAlignmentInProject();
    // Calculated once up front, so each test starts from a section that has already applied its
    // assembly. The pointer closes the section when SetUp ends.
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
    section->calculate();
  }
  std::vector<RedHeldTarget> targetsOf(const AcDbObjectId& id) {
    AcDbObjectPointer<RvDbRedSection> section(id, AcDb::kForRead);
    std::vector<RedHeldTarget> result;
    // An unopenable section gives an empty list, which the size checks in the tests then report.
    if (section.openStatus() != Acad::eOk) return result;
    AcArray<RvRsTarget*> held;
    section->getTargets(held);
    // These pointers are the section's own targets, so they are read and not deleted.
    for (const RvRsTarget* t : held) {
      result.push_back({t->key(), t->name(), t->type(), t->subassemblyId(), t->ownerDbObject() == section.object()});
    }
    return result;
  }
  bool hasApplied(const AcDbObjectId& subassemblyId) {
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
    return section->appliedAssembly().appliedSubassembly(subassemblyId) != nullptr;
  }
  void setAutomaticUpdate(int on) {
    RvDbSettingsCorridor* settings = rvcrOpenCorridorSettings(AcDb::kForWrite);
    ASSERT_NE(settings, nullptr);
    settings->setUpdateAutomatically(on);
    // The settings come as a raw opened pointer, so they need an explicit close; no smart pointer
    // does it here.
    settings->close();
  }
  // Takes the subassembly off the assembly's list without erasing it, which is why a test can put
  // the same id back afterwards.
  void removeFromAssembly(const AcDbObjectId& subassemblyId) {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
    AcDbObjectPointer<RvDbSubassembly> subassembly(subassemblyId, AcDb::kForRead);
    ASSERT_TRUE(assembly->removeSubassembly(subassembly.object()));
  }
};

TEST_F(AssemblyRedSections, AnAddedSubassemblyGivesItsTargetsToTheSections) {
  // The starting three are O0 and E0 for the base offset and the lane's own target, in that order.
  ASSERT_EQ(targetsOf(sectionId).size(), 3u);
  const AcDbObjectId added = addSubassembly(assemblyId, u"Вторая", onOffset(0));
  // Read with no calculate in between: the addition itself has to deliver the new target, and at
  // the end of the list.
  const std::vector<RedHeldTarget> held = targetsOf(sectionId);
  ASSERT_EQ(held.size(), 4u);
  EXPECT_EQ(held[3].subassemblyId, added);
  EXPECT_EQ(held[3].key, CString(u"WidthTarget"));
  for (const RedHeldTarget& target : held) EXPECT_TRUE(target.ownedBySection);
}

TEST_F(AssemblyRedSections, ARemovedSubassemblyLeavesTheSectionsWhenTheyUpdateAutomatically) {
  const AcDbObjectId second = addSubassembly(assemblyId, u"Вторая", onOffset(0));
  {
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
    section->calculate();
  }
  ASSERT_TRUE(hasApplied(second));
  // With automatic update off, the removal leaves both the applied subassembly and its target in
  // the section, so the count stays at 4.
  setAutomaticUpdate(0);
  removeFromAssembly(second);
  EXPECT_TRUE(hasApplied(second));
  EXPECT_EQ(targetsOf(sectionId).size(), 4u);
  {
    // Puts the same subassembly back so that its removal can be repeated with the setting on. The
    // block closes the assembly before removeFromAssembly opens it for writing again.
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
    ASSERT_TRUE(assembly->addSubassemblyId(second));
  }
  setAutomaticUpdate(1);
  removeFromAssembly(second);
  EXPECT_FALSE(hasApplied(second));
  EXPECT_TRUE(hasApplied(laneId));
  for (const RedHeldTarget& target : targetsOf(sectionId)) EXPECT_NE(target.subassemblyId, second);
}

TEST_F(AssemblyRedSections, AnAppendedOffsetGivesItsTwoTargetsAndARemovedOneTakesThemBack) {
  {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
    assembly->appendAssemblyOffset(AcGePoint2d(4.0, 0.2));
  }
  std::vector<RedHeldTarget> held = targetsOf(sectionId);
  // Three from the start plus an offset and an elevation target for the new offset. Their keys
  // carry the offset's number, hence O1 and E1.
  ASSERT_EQ(held.size(), 5u);
  EXPECT_EQ(held[3].key, CString(u"O1"));
  EXPECT_EQ(held[3].type, RvRsTarget::kAssemblyOffsetTarget);
  EXPECT_EQ(held[4].key, CString(u"E1"));
  EXPECT_EQ(held[4].type, RvRsTarget::kAssemblyElevationTarget);
  for (int i : {3, 4}) {
    EXPECT_EQ(held[i].name, CString(u"Смещение право (1)"));
    // Offset targets belong to no subassembly, so their subassembly id is null.
    EXPECT_TRUE(held[i].subassemblyId.isNull());
    EXPECT_TRUE(held[i].ownedBySection);
  }
  const AcDbObjectId onOne = addSubassembly(assemblyId, u"Справа", onOffset(1));
  {
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
    // Gives offset 1 its position in this section before the calculation; the last check of the
    // test expects that entry to be gone.
    section->appliedAssembly().setAssemblyShiftOffsetElevation(1, AcGePoint2d(4.0, 0.2));
    section->calculate();
  }
  ASSERT_TRUE(hasApplied(onOne));
  // The five from before plus the target of the subassembly standing on offset 1.
  ASSERT_EQ(targetsOf(sectionId).size(), 6u);
  {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
    ASSERT_TRUE(assembly->removeAssemblyOffset(1));
  }
  // Removing the offset also takes out the subassembly mounted on it, so three targets go at once:
  // O1, E1 and that subassembly's, 6 - 3 = 3.
  EXPECT_FALSE(hasApplied(onOne));
  held = targetsOf(sectionId);
  ASSERT_EQ(held.size(), 3u);
  EXPECT_EQ(held[0].key, CString(u"O0"));
  EXPECT_EQ(held[1].key, CString(u"E0"));
  EXPECT_EQ(held[2].subassemblyId, laneId);
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
  AcGePoint2d shift;
  EXPECT_FALSE(section->appliedAssembly().getAssemblyShiftOffsetElevation(1, shift));
}

// Offsets 1, 2 and 3, then 1 removed: offsets 2 and 3 stand at places 1 and 2 of the list, and each
// still takes its own position in the section.
TEST_F(AssemblyRedSections, AfterAnOffsetIsRemovedTheLaterOnesKeepTheirPositions) {
  {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
    assembly->appendAssemblyOffset(AcGePoint2d(-4.0, 0.0));
    assembly->appendAssemblyOffset(AcGePoint2d(5.0, 0.0));
    assembly->appendAssemblyOffset(AcGePoint2d(9.0, 0.5));
  }
  const AcDbObjectId onTwo = addSubassembly(assemblyId, u"На втором", onOffset(2));
  const AcDbObjectId onThree = addSubassembly(assemblyId, u"На третьем", onOffset(3));
  {
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
    // The assembly is assigned again once its offsets and subassemblies exist, and the section is
    // closed before the assembly is opened for writing.
    section->setAssemblyId(assemblyId, true);
  }
  {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
    ASSERT_TRUE(assembly->removeAssemblyOffset(1));
  }
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
  section->calculate();
  // A missing subassembly or point yields a far-off position, so the comparison fails cleanly
  // instead of following a null pointer.
  const auto firstPoint = [&](const AcDbObjectId& id) {
    const RvRsAppliedSubassembly* applied = section->appliedAssembly().appliedSubassembly(id);
    const RvRsCorridorPoint* point = applied != nullptr ? applied->pointByNumber(1) : nullptr;
    return point != nullptr ? point->asPoint2d() : AcGePoint2d(-1e9, -1e9);
  };
  // Offset 2 now stands at place 1. A lookup by place would miss (5, 0), for instance by taking
  // the (9, 0.5) of offset 3, which has moved to place 2.
  EXPECT_EQ(firstPoint(onTwo), AcGePoint2d(5.0, 0.0));
  EXPECT_EQ(firstPoint(onThree), AcGePoint2d(9.0, 0.5));
}

// Two assemblies each have a section on a sample line of their own; erasing one must leave the
// other's section alone.
TEST_F(AssemblyRedSections, ErasingTheAssemblyErasesItsSectionsOnly) {
  const AcDbObjectId otherAssembly = addAssembly(u"Другая");
  const AcDbObjectId otherLine = addSampleLine(120.0);
  AcDbObjectId other;
  {
    auto* section = new RvDbRedSection;
    section->setSampleLineId(otherLine);
    section->setAssemblyId(otherAssembly, true);
    other = rvcrtest::appendEntity(*db, section);
    AcDbObjectPointer<RvDbSampleLine> line(otherLine, AcDb::kForWrite);
    // The line refers back to its section, a link set by hand for this second pair.
    line->setRedSectionId(other);
  }
  {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
    ASSERT_EQ(assembly->erase(), Acad::eOk);
  }
  // The last argument allows erased objects to be opened; without it the open would fail and
  // isErased could not be asked.
  AcDbObjectPointer<RvDbRedSection> erased(sectionId, AcDb::kForRead, true);
  ASSERT_EQ(erased.openStatus(), Acad::eOk);
  EXPECT_TRUE(erased->isErased());
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
  ASSERT_EQ(line.openStatus(), Acad::eOk);
  // The sample line outlives its section but must drop the reference to it.
  EXPECT_TRUE(line->redSectionId().isNull());
  AcDbObjectPointer<RvDbRedSection> kept(other, AcDb::kForRead);
  // Opened without allowing erased objects, so success shows that this section was not erased.
  EXPECT_EQ(kept.openStatus(), Acad::eOk);
}

TEST_F(AssemblyRedSections, ASubassemblyMakesItsTargetsWithTheValuesRedefinedInTheSection) {
  // The kind has to be registered before a subassembly is created under its name.
  rvcrRegisterSubassemblyBaseClass(new RedLabelledTargetKind);
  const AcDbObjectId labelled = addSubassembly(assemblyId, u"Метка", onOffset(0), u"RedLabelled");
  {
    AcDbObjectPointer<RvDbSubassembly> subassembly(labelled, AcDb::kForWrite);
    RvRsParamValue own;
    own.setKey(u"Label");
    own.setValueString(u"своя");
    // This is the subassembly's own value, the one expected wherever no section overrides it.
    subassembly->appliedSubassembly()->addParamChanged(&own, 1);
  }
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
  section->calculate();
  // Makes the targets afresh for the given owner and frees them after taking the text. Anything
  // but exactly one target gives "?", which matches no expected value.
  const auto describe = [&](AcDbObject* owner) {
    AcDbObjectPointer<RvDbSubassembly> subassembly(labelled, AcDb::kForRead);
    AcArray<RvRsTarget*> targets;
    subassembly->getTargets(targets, owner);
    const CString text = targets.length() == 1 ? targets[0]->description() : CString(u"?");
    for (RvRsTarget* target : targets) delete target;
    return text;
  };
  EXPECT_EQ(describe(section.object()), CString(u"своя"));
  RvRsAppliedSubassembly* here = section->appliedAssembly().appliedSubassembly(labelled);
  ASSERT_NE(here, nullptr);
  RvRsParamValue atStation;
  atStation.setKey(u"Label");
  atStation.setValueString(u"в сечении");
  here->addParamChanged(&atStation, 1);
  // A value changed at the station that is not marked redefined does not count.
  EXPECT_EQ(describe(section.object()), CString(u"своя"));
  // The same key and text are added again, now marked redefined, and from here the section's value
  // wins over the subassembly's own.
  atStation.setRedifined(true);
  here->addParamChanged(&atStation, 1);
  EXPECT_EQ(describe(section.object()), CString(u"в сечении"));
  // An owner that is not a design section, like no owner at all, has no redefined values to offer,
  // so the subassembly's own value is used.
  AcDbLine other;
  EXPECT_EQ(describe(&other), CString(u"своя"));
  EXPECT_EQ(describe(nullptr), CString(u"своя"));
}

}  // namespace
