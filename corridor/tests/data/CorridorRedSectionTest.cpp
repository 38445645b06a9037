// The design section: its class, copies, targets, the assembly it applies, the calculation at its sample
// line and at any station with the missing-profile report, the distances to a surface, boundaries,
// codes, names and erasure.
#include <gtest/gtest.h>

#include "CorridorRedSectionSupport.h"
#include "RvRsAppliedSubassembly.h"
#include "RvScExports.h"
#include "dbents.h"

namespace {

using rvcrred::raisedEvents;
using rvcrred::RedSectionTest;

// Tolerance for values that go through floating-point sums, such as an origin elevation plus a
// lane depth. Values that are stored and handed back unchanged are compared exactly with EXPECT_EQ
// instead.
constexpr double kRedTol = 1e-9;

// A kind that measures a distance to a surface of 2.5 and adds one point at its base point.
class RedDistanceKind : public RvCrSubassembly {
public:
  // The key under which addSubassembly finds this kind. It has to equal the string passed there,
  // u"RedDistance", and the kind has to be registered before that call.
  CString baseClassName() override { return u"RedDistance"; }
  bool hasDistanceToSurface() const override { return true; }
  // A constant independent of the state, so a test that gets 2.5 back knows the section reached
  // this kind, and one that gets 1e20 knows it stopped earlier.
  double distanceToSurface(RvCrCalculatedState&) const override { return 2.5; }
  bool calculate(RvCrCalculatedState& state) override {
    state.addPoint(state.subassemblyBasePoint().x, state.subassemblyBasePoint().y, 1, {CString(u"Низ")});
    return true;
  }
};

// The section's points as (offset, elevation).
std::vector<AcGePoint2d> redPointsOf(const RvDbRedSection& section) {
  // The array receives pointers that are not deleted here. Copying each point out as a value lets
  // a test keep the result and compare it after the section has been recalculated.
  AcArray<RvRsCorridorPoint*> points;
  section.appliedAssembly().getPoints(points);
  std::vector<AcGePoint2d> result;
  for (const RvRsCorridorPoint* p : points) result.push_back(p->asPoint2d());
  return result;
}

// Builds the text the section is expected to report. The alignment is opened because the station
// is formatted relative to it, so it must be readable when this is called.
CString redMissingProfileMessage(const AcDbObjectId& alignmentId, double station, const CString& name = CString()) {
  AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForRead);
  EXPECT_EQ(alignment.openStatus(), Acad::eOk);
  return CString(u"Не найден профиль для сечения") + name + u" на ПК " +
         rvdbStationToString(station, alignment.object(), true, nullptr);
}

// Expects exactly one event since the list was last cleared, so a caller that has already provoked
// a message must clear the list first. A failed ASSERT leaves this helper before front() is read
// on an empty list, but does not stop the calling test.
void expectMissingProfileEvent(const CString& message) {
  ASSERT_EQ(raisedEvents().size(), 1u);
  const rvcrred::RaisedEvent& event = raisedEvents().front();
  EXPECT_EQ(event.type, 2);
  EXPECT_EQ(event.caption, CString(u"Проектное сечение"));
  EXPECT_EQ(event.first, message);
  // Both text arguments of the callback carry the same message. The event has no point and a null
  // id, so the receiver learns the place from the station in the text.
  EXPECT_EQ(event.second, message);
  EXPECT_FALSE(event.withPoint);
  EXPECT_TRUE(event.id.isNull());
}

// ---- class and copies ----

TEST_F(RedSectionTest, TheClassIsRegisteredWithItsNamesAndIdentifier) {
  AcRxClass* desc = RvDbRedSection::desc();
  ASSERT_NE(desc, nullptr);
  EXPECT_EQ(CString(desc->name()), CString(u"RvDbRedSection"));
  EXPECT_EQ(CString(desc->dxfName()), CString(u"RVDBREDSECTION"));
  EXPECT_EQ(desc->myParent(), RvDbStyleEntity::desc());
  // Compared as a literal so that a change of the registration flags shows up here.
  EXPECT_EQ(desc->proxyFlags(), 3071);
  RvDbRedSection section;
  CLSID id{};
  ASSERT_EQ(section.subGetClassID(&id), Acad::eOk);
  // The identifier is spelled out instead of being taken from the class, so an accidental change
  // to it fails the test. The memcmp covers the whole structure.
  const CLSID expected{0x8641F3FE, 0x2477, 0x41AD, {0xB4, 0x03, 0x86, 0x8C, 0xE9, 0x07, 0x23, 0xDD}};
  EXPECT_EQ(memcmp(&id, &expected, sizeof id), 0);
  EXPECT_EQ(RvDbRedSection::cast(&section), &section);
  // An unrelated entity and a null pointer both give null from cast, while a section gives back
  // its own address.
  AcDbLine line;
  EXPECT_EQ(RvDbRedSection::cast(&line), nullptr);
  EXPECT_EQ(RvDbRedSection::cast(nullptr), nullptr);
}

TEST_F(RedSectionTest, ADefaultSectionIsEmptyAndCalculated) {
  RvDbRedSection section;
  EXPECT_TRUE(section.sampleLineId().isNull());
  EXPECT_TRUE(section.assemblyId().isNull());
  EXPECT_TRUE(section.profileId().isNull());
  EXPECT_TRUE(section.corridorStyleSet().isNull());
  // 1 is the state in which calculate() does its work; with 0 the section keeps its points as
  // edited. A new section therefore starts out ready for calculation.
  EXPECT_EQ(section.isModeCalculated(), 1);
  // The applied assembly refers back to the section holding it. Each constructor has to set this
  // link to its own object, which the copy test checks again.
  EXPECT_EQ(section.appliedAssembly().ownerDbObject(), &section);
  EXPECT_EQ(section.originPoint(), AcGePoint3d(0, 0, 0));
  // The normal stays a zero vector until a calculation places the section, so it cannot define a
  // plane before that.
  EXPECT_EQ(section.planeNormal(), AcGeVector3d(0, 0, 0));
  EXPECT_EQ(section.insertionPoint(), AcGePoint2d(0, 0));
  EXPECT_EQ(section.viewScales(), AcGePoint2d(0, 0));
  AcArray<RvRsTarget*> targets;
  section.getTargets(targets);
  EXPECT_TRUE(targets.isEmpty());
  RvDbRedSection::GsMarkerData data;
  // With nothing calculated, a marker index leads nowhere: the lookup returns 0 and the
  // subassembly id is null.
  EXPECT_EQ(section.getMarkerData(2, data), 0);
  EXPECT_TRUE(section.idSubassemblyByMarkerIndex(2).isNull());
}

TEST_F(RedSectionTest, ACopyHasItsOwnTargetsAndThePlacement) {
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
  // Calculated first so that the placement and the points compared below are those of station 50
  // and not the zeros of a default section.
  section->calculate();
  RvDbRedSection copy(*section.object());
  EXPECT_EQ(copy.planeNormal(), section->planeNormal());
  EXPECT_EQ(copy.originPoint(), section->originPoint());
  EXPECT_EQ(copy.assemblyId(), assemblyId);
  EXPECT_EQ(copy.sampleLineId(), lineId);
  EXPECT_EQ(copy.profileId(), profileId);
  EXPECT_EQ(copy.corridorStyleSet(), section->corridorStyleSet());
  AcArray<RvRsTarget*> mine, theirs;
  section->getTargets(mine);
  copy.getTargets(theirs);
  ASSERT_EQ(theirs.length(), mine.length());
  // Guards the loop below, which would pass without checking anything if both lists were empty.
  ASSERT_FALSE(theirs.isEmpty());
  for (int i = 0; i < theirs.length(); ++i) {
    // Different pointers with equal names show a deep copy. Sharing the targets would leave two
    // sections answering for the same objects, with an owner that fits just one of them.
    EXPECT_NE(theirs[i], mine[i]);
    EXPECT_EQ(theirs[i]->name(), mine[i]->name());
    EXPECT_EQ(theirs[i]->ownerDbObject(), &copy);
  }
  EXPECT_EQ(copy.appliedAssembly().ownerDbObject(), &copy);
  EXPECT_EQ(redPointsOf(copy), redPointsOf(*section.object()));
  // Assigning a section to itself changes nothing.
  copy = copy;
  // The list is fetched again after the self-assignment, since an assignment that first dropped
  // its own targets would lose them and leave stale pointers in the old array.
  copy.getTargets(theirs);
  EXPECT_EQ(theirs.length(), mine.length());
  // clone() hands a new object to the caller, hence the unique_ptr.
  std::unique_ptr<AcRxObject> cloned(section->clone());
  ASSERT_NE(RvDbRedSection::cast(cloned.get()), nullptr);
  EXPECT_EQ(RvDbRedSection::cast(cloned.get())->planeNormal(), section->planeNormal());
}

// ---- targets ----

TEST_F(RedSectionTest, SettingTheAssemblyTakesItsTargetsShiftsAndStyleSet) {
  AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
  // A new assembly already has offset 0, so this one becomes offset 1, the index used in the keys
  // and in the shift lookups below.
  assembly->appendAssemblyOffset(AcGePoint2d(-4.0, 0.5));
  const AcDbObjectId styleSet = assembly->corridorStyleSet();
  // The section reads the assembly through its id, and an object still open for write cannot be
  // opened for read, so it is closed before setAssemblyId.
  assembly->close();
  RvDbRedSection section;
  // The second argument decides whether the assembly's style set is taken over as well: false
  // leaves it null here, true copies the id.
  section.setAssemblyId(assemblyId, false);
  EXPECT_TRUE(section.corridorStyleSet().isNull());
  section.setAssemblyId(assemblyId, true);
  EXPECT_EQ(section.corridorStyleSet(), styleSet);
  AcArray<RvRsTarget*> targets;
  section.getTargets(targets);
  // "O" and "E" of offsets 0 and 1, then the lane's width target.
  ASSERT_EQ(targets.length(), 5);
  EXPECT_EQ(targets[0]->key(), CString(u"O0"));
  EXPECT_EQ(targets[1]->key(), CString(u"E0"));
  EXPECT_EQ(targets[2]->key(), CString(u"O1"));
  EXPECT_EQ(targets[3]->key(), CString(u"E1"));
  EXPECT_EQ(targets[4]->key(), CString(u"WidthTarget"));
  EXPECT_EQ(targets[4]->subassemblyId(), laneId);
  for (const RvRsTarget* target : targets) EXPECT_EQ(target->ownerDbObject(), &section);
  AcGePoint2d shift;
  // Shifts are copied into the section under the index of the assembly offset, so index 1 gives
  // (-4.0, 0.5) and index 0 gives (0.0, 0.0).
  ASSERT_TRUE(section.appliedAssembly().getAssemblyShiftOffsetElevation(1, shift));
  EXPECT_EQ(shift, AcGePoint2d(-4.0, 0.5));
  ASSERT_TRUE(section.appliedAssembly().getAssemblyShiftOffsetElevation(0, shift));
  EXPECT_EQ(shift, AcGePoint2d(0.0, 0.0));
  // An id that is no assembly leaves the section without targets.
  section.setAssemblyId(rvcrtest::appendLine(*db), false);
  section.getTargets(targets);
  EXPECT_TRUE(targets.isEmpty());
}

TEST_F(RedSectionTest, AddTargetReplacesTheTargetOfTheSameNameInItsPlace) {
  RvDbRedSection section;
  AcArray<RvRsTarget*> given;
  given.append(new RvRsTarget(u"A", u"первая", RvRsTarget::kOffsetTarget, u"K1"));
  given.append(new RvRsTarget(u"B", u"вторая", RvRsTarget::kOffsetTarget, u"K2"));
  // With false the section keeps the very pointers it is given, so they must come from new and are
  // not deleted here.
  section.setTargets(given, false);
  RvRsTarget replacement(u"A", u"замена", RvRsTarget::kElevationTarget, u"K3");
  // The replacement lives on the stack, so true is needed to make the section store a copy. The
  // match goes by name alone: description, type and key all differ from the target that is
  // replaced.
  section.addTarget(&replacement, true);
  RvRsTarget otherCase(u"a", u"строчная", RvRsTarget::kOffsetTarget, u"K4");
  // Names are compared with regard to case, so "a" does not match "A" and is appended. The list is
  // then A, B, a.
  section.addTarget(&otherCase, true);
  AcArray<RvRsTarget*> held;
  section.getTargets(held);
  ASSERT_EQ(held.length(), 3);
  EXPECT_EQ(held[0]->description(), CString(u"замена"));
  EXPECT_NE(held[0], &replacement);
  EXPECT_EQ(held[1]->name(), CString(u"B"));
  EXPECT_EQ(held[2]->name(), CString(u"a"));
  for (const RvRsTarget* target : held) EXPECT_EQ(target->ownerDbObject(), &section);
  // Copies handed out have no owner; the section keeps its own.
  AcArray<RvRsTarget*> copies = section.getTargets();
  // This overload returns copies that belong to the caller, which is why the loop deletes them.
  // The overload filling an array hands out the section's own targets, which must not be deleted.
  ASSERT_EQ(copies.length(), 3);
  for (RvRsTarget* copy : copies) {
    EXPECT_EQ(copy->ownerDbObject(), nullptr);
    delete copy;
  }
  // addTargets with copies appends copies.
  section.addTargets(given.isEmpty() ? given : held, true);
  section.getTargets(held);
  EXPECT_EQ(held.length(), 6);
}

TEST_F(RedSectionTest, TargetsOfASubassemblyTakeTheDescriptionsChangedInIt) {
  {
    // The inner scope closes the lane again, so that the section can open it by id when it looks
    // for changed descriptions.
    AcDbObjectPointer<RvDbSubassembly> lane(laneId, AcDb::kForWrite);
    lane->appliedSubassembly()->setChangedTargetDescription(u"Кромка", u"Бордюр справа");
  }
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead);
  AcArray<RvRsTarget*> held;
  section->getTargets(held, laneId);
  ASSERT_EQ(held.length(), 1);
  // The section's own target keeps its original description. The change made in the subassembly is
  // applied to the copies handed out, so text meant for display has to come from those.
  EXPECT_EQ(held[0]->description(), CString(u"Кромка полосы"));
  AcArray<RvRsTarget*> copies = section->getTargets(laneId);
  ASSERT_EQ(copies.length(), 1);
  EXPECT_EQ(copies[0]->description(), CString(u"Бордюр справа"));
  EXPECT_EQ(copies[0]->ownerDbObject(), nullptr);
  delete copies[0];
}

TEST_F(RedSectionTest, ReloadingTargetsKeepsTheSettingsOfThoseStillInTheAssembly) {
  const AcDbObjectId bound = rvcrtest::appendLine(*db);
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
  AcArray<RvRsTarget*> held;
  section->getTargets(held, laneId);
  ASSERT_EQ(held.length(), 1);
  // The array holds the section's own targets, so these calls change the section itself, which is
  // why it is open for write.
  held[0]->addObjectId(bound);
  held[0]->setSurfaceNamesArray({RvTargetSurface{u"Рельеф", 1}});
  // Closed while the assembly is edited. After the reload below, the pointers in held may no
  // longer be valid, so the array is filled again before it is used.
  section->close();
  const AcDbObjectId second = addSubassembly(assemblyId, u"Вторая", onOffset(0));
  {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
    AcDbObjectPointer<RvDbSubassembly> lane(laneId, AcDb::kForWrite);
    ASSERT_TRUE(assembly->removeSubassembly(lane.object()));
  }
  section.open(sectionId, AcDb::kForWrite);
  section->reloadTargets();
  section->getTargets(held);
  // "O0", "E0", then the second lane's target with default settings; the first lane's target is gone.
  ASSERT_EQ(held.length(), 3);
  // The settings put on the first lane's target must not pass to the target now in its place,
  // although both come from the same kind and have the same key. The subassembly id tells them
  // apart.
  EXPECT_EQ(held[2]->subassemblyId(), second);
  EXPECT_EQ(held[2]->objectIdCount(), 0);
  // With the first lane back, its target keeps what the section held.
  section->close();
  {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
    ASSERT_TRUE(assembly->addSubassemblyId(laneId));
  }
  section.open(sectionId, AcDb::kForWrite);
  section->getTargets(held);
  // Index 2 is the second subassembly's target, after "O0" and "E0". The object bound here has to
  // survive the reload, although the list grows from three targets to four.
  held[2]->addObjectId(bound);
  section->reloadTargets();
  section->getTargets(held);
  ASSERT_EQ(held.length(), 4);
  // Counts the matches so that the test fails if the target is missing or present twice; the check
  // inside the loop alone would pass with no match.
  int kept = 0;
  for (const RvRsTarget* target : held) {
    EXPECT_EQ(target->ownerDbObject(), section.object());
    if (target->subassemblyId() == second) {
      EXPECT_EQ(target->objectIdAt(0), bound);
      ++kept;
    }
  }
  EXPECT_EQ(kept, 1);
  // An assembly that cannot be opened leaves no targets.
  RvDbRedSection lonely;
  // This section has no assembly id. Even a target with a key as common as "O0" is dropped on
  // reload, because there is no assembly to confirm it.
  lonely.addTarget(new RvRsTarget(u"A", u"", RvRsTarget::kOffsetTarget, u"O0"), false);
  lonely.reloadTargets();
  lonely.getTargets(held);
  EXPECT_TRUE(held.isEmpty());
}

TEST_F(RedSectionTest, RemovingAnAssemblyOffsetDropsOnlyItsAssemblyLevelTargets) {
  RvDbRedSection section;
  AcArray<RvRsTarget*> given;
  // The five targets probe the rule for offset 2. "a" and "b" go, the latter although its key
  // letter is in lower case. "c" belongs to offset 1 and stays.
  given.append(new RvRsTarget(u"a", u"", RvRsTarget::kAssemblyOffsetTarget, u"O2"));
  given.append(new RvRsTarget(u"b", u"", RvRsTarget::kAssemblyElevationTarget, u"e2"));
  given.append(new RvRsTarget(u"c", u"", RvRsTarget::kAssemblyOffsetTarget, u"O1"));
  auto* ofSubassembly = new RvRsTarget(u"d", u"", RvRsTarget::kOffsetTarget, u"O2");
  // Same key as "a", but the target belongs to a subassembly and has another type, so removing the
  // assembly offset must leave it alone.
  ofSubassembly->setSubassemblyId(laneId);
  given.append(ofSubassembly);
  // Guards against comparing key prefixes: "O20" starts with "O2" but names offset 20.
  given.append(new RvRsTarget(u"e", u"", RvRsTarget::kAssemblyOffsetTarget, u"O20"));
  section.setTargets(given, false);
  section.appliedAssembly().setAssemblyShiftOffsetElevation(2, AcGePoint2d(1, 1));
  section.appliedAssembly().setAssemblyShiftOffsetElevation(1, AcGePoint2d(2, 2));
  // Removes the stored shift along with the targets. Index 1 keeps its own entry, so the remaining
  // offsets are still found under their old numbers.
  section.removeAssemblyOffset(2);
  AcArray<RvRsTarget*> held;
  section.getTargets(held);
  ASSERT_EQ(held.length(), 3);
  EXPECT_EQ(held[0]->name(), CString(u"c"));
  EXPECT_EQ(held[1]->name(), CString(u"d"));
  EXPECT_EQ(held[2]->name(), CString(u"e"));
  AcGePoint2d shift;
  EXPECT_FALSE(section.appliedAssembly().getAssemblyShiftOffsetElevation(2, shift));
  EXPECT_TRUE(section.appliedAssembly().getAssemblyShiftOffsetElevation(1, shift));
}

TEST_F(RedSectionTest, RemovingASubassemblyDropsItsAppliedSubassemblyAndTargets) {
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
  // The record for the lane comes from a calculation, so without this call there might be nothing
  // to remove.
  section->calculate();
  ASSERT_NE(section->appliedAssembly().appliedSubassembly(laneId), nullptr);
  section->removeSubassembly(laneId);
  EXPECT_EQ(section->appliedAssembly().appliedSubassembly(laneId), nullptr);
  // The lane was the one subassembly in the assembly, so the count falls to 0.
  EXPECT_EQ(section->appliedAssembly().appliedSubassembliesCount(), 0);
  AcArray<RvRsTarget*> held;
  section->getTargets(held, laneId);
  EXPECT_TRUE(held.isEmpty());
  section->getTargets(held);
  EXPECT_EQ(held.length(), 2);  // the targets of offset 0 stay
}

TEST_F(RedSectionTest, ASectionsAppliedSubassemblyFallsBackToTheValuesOfItsSubassembly) {
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
  section->calculate();
  const RvRsAppliedSubassembly* applied = section->appliedAssembly().appliedSubassembly(laneId);
  ASSERT_NE(applied, nullptr);
  // The owner is what the fallback rests on: through it the applied subassembly is known to belong
  // to a section.
  ASSERT_EQ(applied->ownerDbObject(), section.object());
  RvRsParamValue value;
  // The last argument allows the fallback. With 1 the width comes from the subassembly in the
  // drawing; with 0 the record answers for itself alone and, having no changed width, reports 0.
  ASSERT_EQ(applied->getChangedParamByKey(u"Width", value, 1), 1);
  EXPECT_EQ(value.valueDouble(), rvcrasm::LaneKind::kWidth);
  EXPECT_EQ(applied->getChangedParamByKey(u"Width", value, 0), 0);
  // The same record owned by anything else has no such fallback.
  RvRsAppliedSubassembly loose(*applied);
  AcDbLine line;
  loose.setOwnerDbObject(&line);
  EXPECT_EQ(loose.getChangedParamByKey(u"Width", value, 1), 0);
}

// ---- calculation ----

TEST_F(RedSectionTest, CalculationPlacesTheOriginOnTheAlignmentAtTheProfileElevation) {
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
  section->calculate();
  // The profile rises by 20 over 200, so station 50 gives 100 + 50 * 20 / 200 = 105. The alignment
  // lies on the x axis, so x equals the station and y is 0.
  rvcrtest::expectPoint(section->originPoint(), kStation, 0.0, kElevationAtStation);
  // The alignment runs along +x: the normal points against it.
  EXPECT_EQ(section->planeNormal(), AcGeVector3d(-1.0, 0.0, 0.0));
  EXPECT_EQ(section->appliedAssembly().station(), kStation);
  EXPECT_EQ(section->appliedAssembly().alignmentId(), alignmentId);
  // A calculation opens the subassemblies and has to close them again; leaving them open would
  // block later attempts to open them for write.
  EXPECT_FALSE(section->appliedAssembly().areSubassembliesOpened());
  const double w = rvcrasm::LaneKind::kWidth, g = rvcrasm::LaneKind::kSlope, d = rvcrasm::LaneKind::kDepth;
  // The lane's outline relative to the origin: base point, outer top edge, the same edge lowered
  // by the depth, and the point below the base. The elevation 105 is not part of these values.
  const std::vector<AcGePoint2d> expected = {AcGePoint2d(0, 0), AcGePoint2d(w, w * g), AcGePoint2d(w, w * g - d),
                                             AcGePoint2d(0, -d)};
  EXPECT_EQ(redPointsOf(*section.object()), expected);
  EXPECT_TRUE(raisedEvents().empty());
  // Boundaries in absolute elevations.
  AcGePoint2d leftTop, rightBottom;
  // The corners combine extremes: smallest offset with highest elevation, and greatest offset with
  // lowest. The origin's elevation is added, so the bottom is 105 + w * g - d.
  section->getBoundaries(leftTop, rightBottom);
  EXPECT_NEAR(leftTop.x, 0.0, kRedTol);
  EXPECT_NEAR(leftTop.y, kElevationAtStation, kRedTol);
  EXPECT_NEAR(rightBottom.x, w, kRedTol);
  EXPECT_NEAR(rightBottom.y, kElevationAtStation + w * g - d, kRedTol);
}

TEST_F(RedSectionTest, WithoutAProfileElevationTheElementsGoAndTheMessageIsRaised) {
  struct Case {
    const char* what;
    bool withProfile;
    // The origin's elevation tells the two causes apart afterwards: 1e20 when there is no profile,
    // -1e20 when there is one but it has no elevation at the station.
    double noElevation;
  };
  const Case cases[] = {{"no profile", false, 1e20}, {"a profile beyond the station", true, -1e20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // This profile starts at station 100, so both stations used below, 50 and 75, lie before it.
    const AcDbObjectId late = addProfile({AcGePoint2d(100.0, 10.0), AcGePoint2d(200.0, 20.0)});
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
    // Calculated with the good profile first, so that there are points for the failing calculation
    // to clear.
    section->calculate();
    ASSERT_FALSE(redPointsOf(*section.object()).empty());
    section->setProfileId(c.withProfile ? late : AcDbObjectId());
    // An empty name, so that the expected message can be built without one.
    section->setName(u"");
    raisedEvents().clear();
    section->calculate();
    EXPECT_TRUE(redPointsOf(*section.object()).empty());
    EXPECT_EQ(section->originPoint().z, c.noElevation);
    expectMissingProfileEvent(redMissingProfileMessage(alignmentId, kStation));
    // The same for the station form of the calculation and the distance at the sample line.
    section->calculate();
    // The calculation just before has raised its own message, and the helper accepts exactly one.
    raisedEvents().clear();
    section->calculateAsImaginaryRS(alignmentId, 75.0);
    expectMissingProfileEvent(redMissingProfileMessage(alignmentId, 75.0));
    raisedEvents().clear();
    // 1e20 is also the answer for a lane without a distance, so the event is what shows that the
    // missing profile was noticed.
    EXPECT_EQ(section->distanceToSurface(laneId), 1e20);
    expectMissingProfileEvent(redMissingProfileMessage(alignmentId, kStation));
    // The next case works on the same section and needs the good profile back for its own starting
    // points.
    section->setProfileId(profileId);
    section->calculate();
  }
}

TEST_F(RedSectionTest, TheMessageNamesANamedSection) {
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
  section->setProfileId(AcDbObjectId());
  section->setName(u"ПС-1");
  section->calculate();
  expectMissingProfileEvent(redMissingProfileMessage(alignmentId, kStation, u"ПС-1"));
}

TEST_F(RedSectionTest, ACombinedSectionIsLeftAsEdited) {
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
  section->calculate();
  section->setModeCalculated(0);
  EXPECT_EQ(section->isModeCalculated(), 0);
  const std::vector<AcGePoint2d> edited = redPointsOf(*section.object());
  // Without a profile a normal calculation would clear the points and raise a message. Neither
  // happens in mode 0, which shows that the calculation returns before it looks for the profile.
  section->setProfileId(AcDbObjectId());
  section->calculate();
  section->calculateAsImaginaryRS(alignmentId, 120.0);
  EXPECT_EQ(redPointsOf(*section.object()), edited);
  EXPECT_EQ(section->originPoint().z, kElevationAtStation);
  EXPECT_TRUE(raisedEvents().empty());
  // Both distance forms depend on a calculation, so in this mode they give 1e20 and leave the
  // section untouched.
  EXPECT_EQ(section->distanceToSurface(laneId), 1e20);
  EXPECT_EQ(section->distanceToSurface(laneId, alignmentId, 120.0), 1e20);
}

TEST_F(RedSectionTest, AnImaginarySectionIsCalculatedAtTheStationWithOffsetsOfTheAssembly) {
  {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
    assembly->appendAssemblyOffset(AcGePoint2d(5.0, 0.0));
  }
  const AcDbObjectId right = addSubassembly(assemblyId, u"Справа", onOffset(1));
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
  // Offset 1 and its subassembly were added after SetUp had applied the assembly, so it is applied
  // again for the section to take over their targets and shift.
  section->setAssemblyId(assemblyId, true);
  // With no sample line the alignment and station passed below are the sole source of the
  // placement.
  section->setSampleLineId(AcDbObjectId());
  {
    // The assembly's offset 1 has moved since: the imaginary section follows it.
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
    assembly->offsetAt(1)->setOffsetElevation(AcGePoint2d(6.0, 0.5));
  }
  section->calculateAsImaginaryRS(alignmentId, 150.0);
  // 100 + 150 * 20 / 200 = 115 at station 150.
  rvcrtest::expectPoint(section->originPoint(), 150.0, 0.0, 115.0);
  EXPECT_EQ(section->appliedAssembly().station(), 150.0);
  const RvRsAppliedSubassembly* applied = section->appliedAssembly().appliedSubassembly(right);
  ASSERT_NE(applied, nullptr);
  ASSERT_NE(applied->pointByNumber(1), nullptr);
  // The section took over the shift (5.0, 0.0), yet the point lies at (6.0, 0.5), so this form
  // reads the offset from the assembly when it calculates.
  EXPECT_NEAR(applied->pointByNumber(1)->offset(), 6.0, kRedTol);
  EXPECT_NEAR(applied->pointByNumber(1)->elevation(), 0.5, kRedTol);
  EXPECT_FALSE(section->appliedAssembly().areSubassembliesOpened());
}

TEST_F(RedSectionTest, AnImaginarySectionKeepsTheSurfaceLinesItsCallerGave) {
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
  auto* surface = new RvRsTarget(u"Земля", u"", RvRsTarget::kSurfaceTarget, u"Surface");
  AcGePoint2dArray ground;
  ground.append(AcGePoint2d(-10.0, 1.0));
  ground.append(AcGePoint2d(10.0, -1.0));
  // Stands for a ground line the caller has worked out beforehand; at a station without a sample
  // line the section has to take it as given.
  surface->setSurfacePoly(AcGePolyline2d(ground));
  auto* offset = new RvRsTarget(u"Край", u"", RvRsTarget::kOffsetTarget, u"Edge");
  offset->setCalculatedOffsetElevation(4.0);
  // The section takes both pointers over, and the test goes on reading results through them, so
  // they must not be deleted here.
  section->addTarget(surface, false);
  section->addTarget(offset, false);
  section->calculateAsImaginaryRS(alignmentId, 120.0);
  AcGePolyline2d kept;
  EXPECT_TRUE(surface->getSurfacePoly(kept));
  EXPECT_EQ(kept.numFitPoints(), 2);
  // Every other target is calculated anew: bound to nothing, it finds nothing.
  double value = 0.0;
  // The 4.0 set above is gone: an offset target gets no such exemption, and a stale value would
  // otherwise steer the calculation.
  EXPECT_FALSE(offset->getOffset(value));
  // At the sample line the surface target is calculated too, and finds no surface there.
  section->calculate();
  EXPECT_FALSE(surface->getSurfacePoly(kept));
}

TEST_F(RedSectionTest, DistancesToASurfaceAtTheLineAndAtAStation) {
  auto* kind = new RedDistanceKind;
  // Registered before addSubassembly asks for it by name. The pointer goes to the registry and is
  // not deleted here.
  rvcrRegisterSubassemblyBaseClass(kind);
  const AcDbObjectId measured = addSubassembly(assemblyId, u"Откос", onOffset(0), u"RedDistance");
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
  section->setAssemblyId(assemblyId, true);
  EXPECT_EQ(section->distanceToSurface(measured), 2.5);
  // The lane's kind supplies no distance, which the section reports as 1e20 and not as 0.
  EXPECT_EQ(section->distanceToSurface(laneId), 1e20);
  EXPECT_EQ(section->distanceToSurface(measured, alignmentId, 150.0), 2.5);
  // Asking for a distance at a station also calculates the section there, so its origin moves to
  // station 150 as a side effect.
  rvcrtest::expectPoint(section->originPoint(), 150.0, 0.0, 115.0);
  // Without a profile the station form computes at elevation 0.
  section->setProfileId(AcDbObjectId());
  EXPECT_EQ(section->distanceToSurface(measured, alignmentId, 150.0), 2.5);
  EXPECT_EQ(section->originPoint().z, 0.0);
  EXPECT_TRUE(raisedEvents().empty());
  // A profile that misses the station: no distance, and the message.
  section->setProfileId(addProfile({AcGePoint2d(160.0, 10.0), AcGePoint2d(200.0, 20.0)}));
  EXPECT_EQ(section->distanceToSurface(measured, alignmentId, 150.0), 1e20);
  expectMissingProfileEvent(redMissingProfileMessage(alignmentId, 150.0));
  // A profile that cannot be opened counts as none.
  raisedEvents().clear();
  section->setProfileId(rvcrtest::appendLine(*db));
  EXPECT_EQ(section->distanceToSurface(measured, alignmentId, 150.0), 2.5);
  EXPECT_TRUE(raisedEvents().empty());
  // An alignment that cannot be opened.
  EXPECT_EQ(section->distanceToSurface(measured, rvcrtest::appendLine(*db), 150.0), 1e20);
}

TEST_F(RedSectionTest, WithoutItsObjectsTheCalculationStopsQuietly) {
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
  section->calculate();
  const std::vector<AcGePoint2d> before = redPointsOf(*section.object());
  // With no sample line there is no station to calculate at. The earlier points stay, whereas a
  // missing profile clears them.
  section->setSampleLineId(AcDbObjectId());
  section->calculate();
  EXPECT_EQ(redPointsOf(*section.object()), before);
  EXPECT_EQ(section->distanceToSurface(laneId), 1e20);
  section->setSampleLineId(lineId);
  // Changing the assembly drops the targets, but the points from the last calculation remain
  // because the next one stops when the assembly cannot be opened.
  section->setAssemblyId(rvcrtest::appendLine(*db), false);
  section->calculate();
  EXPECT_EQ(redPointsOf(*section.object()), before);
  EXPECT_TRUE(raisedEvents().empty());
}

// ---- boundaries, codes, names ----

TEST_F(RedSectionTest, BoundariesSpanThePointsInAbsoluteElevations) {
  {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
    AcDbObjectPointer<RvDbSubassembly> lane(laneId, AcDb::kForWrite);
    // Taken out of the assembly so that calculate() makes no points of its own and the ones added
    // by hand are the whole section.
    ASSERT_TRUE(assembly->removeSubassembly(lane.object()));
  }
  struct Case {
    double origin;
    AcGePoint2d a, b, leftTop, rightBottom;
  };
  const Case cases[] = {
      {100.0, {-3.0, -0.5}, {4.0, 0.2}, {-3.0, 100.2}, {4.0, 99.5}},
      {50.0, {-2.5, -0.4}, {3.5, 0.6}, {-2.5, 50.6}, {3.5, 49.6}},
      // The extremes need not come from one point.
      {10.0, {-1.0, 0.5}, {2.0, -0.5}, {-1.0, 10.5}, {2.0, 9.5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.origin);
    // A level profile makes the origin's elevation equal to the case's value at every station,
    // including the sample line at 50.
    const AcDbObjectId flat = addProfile({AcGePoint2d(0.0, c.origin), AcGePoint2d(200.0, c.origin)});
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
    section->setProfileId(flat);
    // Also clears the points added by hand in the previous pass, since they were filed under this
    // same id; otherwise they would count towards this case.
    section->removeSubassembly(laneId);
    section->calculate();
    // Arbitrary values that differ from each other and from any expected result, so an unwanted
    // write is noticed.
    AcGePoint2d leftTop(7, 7), rightBottom(8, 8);
    section->getBoundaries(leftTop, rightBottom);
    EXPECT_EQ(leftTop, AcGePoint2d(7, 7));  // no points: as the caller put them
    EXPECT_EQ(rightBottom, AcGePoint2d(8, 8));
    // Passed to the applied assembly below and not deleted here.
    auto* applied = new RvRsAppliedSubassembly;
    applied->setBaseSubassemblyId(laneId);
    applied->addPoint(c.a.x, c.a.y, 1, {});
    applied->addPoint(c.b.x, c.b.y, 2, {});
    section->appliedAssembly().addAppliedSubassembly(applied, 1);
    // In the first case the left edge -3.0 comes from a and the top 100 + 0.2 = 100.2 from b,
    // while the right edge 4.0 comes from b and the bottom 100 - 0.5 = 99.5 from a.
    section->getBoundaries(leftTop, rightBottom);
    EXPECT_NEAR(leftTop.x, c.leftTop.x, kRedTol);
    EXPECT_NEAR(leftTop.y, c.leftTop.y, kRedTol);
    EXPECT_NEAR(rightBottom.x, c.rightBottom.x, kRedTol);
    EXPECT_NEAR(rightBottom.y, c.rightBottom.y, kRedTol);
  }
}

TEST_F(RedSectionTest, CodesAreAddedOnceWhateverTheirCase) {
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
  section->calculate();
  AcArray<CString> points, links, shapes;
  // Put in beforehand to show that getCodes adds to the caller's arrays without clearing them, and
  // that the spelling already there wins over the lane's "Ось".
  points.append(u"ось");
  section->getCodes(points, links, shapes);
  // The lane's points carry "Ось", "Кромка" and "кромка": the last is the second in other case.
  EXPECT_EQ(points, (AcArray<CString>{CString(u"ось"), CString(u"Кромка")}));
  EXPECT_EQ(links, (AcArray<CString>{CString(u"Верх"), CString(u"Низ")}));
  EXPECT_EQ(shapes, (AcArray<CString>{CString(u"Основание")}));
}

TEST_F(RedSectionTest, ANameTakenByAnotherSectionGetsTheNextNumber) {
  // Has to come before any renaming: the other sections are reached through the project's
  // alignments, and without them a taken name would not be noticed.
  registerAlignmentInProject();
  const AcDbObjectId second = addRedSection(addSampleLine(80.0), profileId);
  const AcDbObjectId third = addRedSection(addSampleLine(110.0), profileId);
  // Each section is opened and closed within one call, so the next renaming can read the names of
  // the others.
  const auto renamed = [](const AcDbObjectId& id, const CString& name) {
    AcDbObjectPointer<RvDbRedSection> section(id, AcDb::kForWrite);
    section->setName(name);
    return section->name();
  };
  EXPECT_EQ(renamed(sectionId, u"ПС"), CString(u"ПС"));
  EXPECT_EQ(renamed(second, u"ПС"), CString(u"ПС (1)"));
  // Both "ПС" and "ПС (1)" are taken by now, so the number goes up until the name is free.
  EXPECT_EQ(renamed(third, u"ПС"), CString(u"ПС (2)"));
  // Outside a drawing the name is taken as it is.
  RvDbRedSection loose;
  loose.setName(u"ПС");
  EXPECT_EQ(loose.name(), CString(u"ПС"));
}

// ---- erasure ----

TEST_F(RedSectionTest, ErasingTheSectionClearsItsLineAndTurnsTheLineReactorOn) {
  // Switched off first, so that finding it on afterwards proves the erasure switched it on.
  rvscSetLineRactorActive(false);
  {
    AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForWrite);
    // The scope ends right after this, closing the section before the line is opened for the
    // checks.
    ASSERT_EQ(section->erase(), Acad::eOk);
  }
  EXPECT_TRUE(rvscIsLineRactorActive());
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
  ASSERT_EQ(line.openStatus(), Acad::eOk);
  EXPECT_TRUE(line->redSectionId().isNull());
}

TEST_F(RedSectionTest, ErasingTheLineErasesTheSectionAndLeavesTheLineAlone) {
  {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
    ASSERT_EQ(line->erase(), Acad::eOk);
  }
  // The third argument allows an erased object to be opened; without it the open would fail and
  // the erased state could not be checked.
  AcDbObjectPointer<RvDbRedSection> section(sectionId, AcDb::kForRead, true);
  ASSERT_EQ(section.openStatus(), Acad::eOk);
  EXPECT_TRUE(section->isErased());
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead, true);
  ASSERT_EQ(line.openStatus(), Acad::eOk);
  // When the line goes first it keeps the id of its erased section, whereas erasing the section
  // directly sets that id to null.
  EXPECT_EQ(line->redSectionId(), sectionId);
}

}  // namespace
