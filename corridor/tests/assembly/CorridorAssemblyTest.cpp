// The assembly entity: its offsets (numbers, names, positions, the nearest), the editing of its
// structure (groups named, subassemblies removed and relinked), recalculation with marker points, its
// targets, codes and names in the registry, and its filing in drawings and archives.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "../../fuzz/CorridorAssemblyFuzzRecords.h"
#include "CorridorAssemblySupport.h"
#include "RvDbTreeNode.h"
#include "geplane.h"

namespace {

using rvcrasm::AssemblyDocumentTest;

// Every test starts with an empty assembly "Дорога" in the drawing. The helpers open objects only
// for the length of a call, because an object open for write can't be opened again; a test that
// holds the assembly open has to close it before calling them.
class CorridorAssembly : public AssemblyDocumentTest {
protected:
  void SetUp() override {
    AssemblyDocumentTest::SetUp();
    assemblyId = addAssembly(u"Дорога");
  }
  // The groups of the offset at the index: each its name and entries.
  struct Group {
    CString name;
    std::vector<AcDbObjectId> ids;
    // Lets a whole group be compared at once, with its name and its entries in order.
    bool operator==(const Group& other) const { return name == other.name && ids == other.ids; }
  };
  // Returns copies of names and ids, so the result stays usable after the assembly is closed and
  // can be held against a later state. The index has to be that of an existing offset, as nothing
  // here checks for null.
  std::vector<Group> groupsOf(int index = 0) {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForRead);
    std::vector<Group> groups;
    const RvRsAssemblyOffset* offset = assembly->offsetAt(index);
    for (int g = 0; g < offset->numGroups(); ++g) {
      Group group{offset->groupAt(g)->name(), {}};
      for (int e = 0; e < offset->groupAt(g)->numSubassemblies(); ++e)
        group.ids.push_back(offset->groupAt(g)->subassemblyIdAt(e));
      groups.push_back(group);
    }
    return groups;
  }
  // The removed subassembly is open for read during the call, while its followers are left closed,
  // since the assembly may have to change their links.
  bool removeFromAssembly(const AcDbObjectId& id) {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
    AcDbObjectPointer<RvDbSubassembly> sub(id, AcDb::kForRead);
    return assembly->removeSubassembly(sub.object());
  }
  // The link is returned by value and so outlives the pointer that closes here.
  RvDbSubassembly::BasePointLink linkOf(const AcDbObjectId& id) {
    AcDbObjectPointer<RvDbSubassembly> sub(id, AcDb::kForRead);
    return sub->basePointLink();
  }
  // The caller gives only the place; the assembly picks the number. On a new assembly the first
  // call makes offset 1 and the second offset 2.
  void appendOffset(const AcGePoint2d& at) {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
    assembly->appendAssemblyOffset(at);
  }
  AcDbObjectId assemblyId;
};

TEST_F(CorridorAssembly, ANewAssemblyHasOnlyOffsetZero) {
  // This assembly lives on the stack and in no drawing, so offset 0 must come from the
  // constructor.
  RvDbAssembly assembly;
  ASSERT_EQ(assembly.offsetsCount(), 1);
  EXPECT_EQ(assembly.offsetAt(0)->assemblyOffsetNumber(), 0);
  EXPECT_EQ(assembly.offsetAt(0)->offsetElevation(), AcGePoint2d(0, 0));
  EXPECT_EQ(assembly.offsetAt(0)->ownerDbObject(), &assembly);
  // Offset 0 can't be removed, which is why code may rely on offsetAt(0) for any assembly.
  EXPECT_FALSE(assembly.removeAssemblyOffset(0));
  EXPECT_EQ(assembly.offsetsCount(), 1);
  AcGePlane plane;
  AcDb::Planarity planarity;
  // The assembly calls itself planar and still gives no plane, so a caller has to look at the
  // status before using the plane.
  EXPECT_EQ(assembly.getPlane(plane, planarity), Acad::eNotApplicable);
  EXPECT_TRUE(assembly.isPlanar());
}

TEST_F(CorridorAssembly, OffsetsAreNumberedAfterTheLastAndNamedBySide) {
  RvDbAssembly assembly;
  assembly.setPosition(AcGePoint2d(10, 20));
  // The sign of the horizontal offset picks the side in the name: -3.5 gives "лево", 2 gives
  // "право".
  assembly.appendAssemblyOffset(AcGePoint2d(-3.5, 0));
  assembly.appendAssemblyOffset(AcGePoint2d(2, 0.1));
  ASSERT_EQ(assembly.offsetsCount(), 3);
  EXPECT_EQ(assembly.offsetAt(1)->name(), CString(u"Смещение лево (1)"));
  EXPECT_EQ(assembly.offsetAt(2)->name(), CString(u"Смещение право (2)"));
  EXPECT_EQ(assembly.offsetAt(2)->assemblyOffsetNumber(), 2);
  EXPECT_EQ(assembly.offsetAt(2)->ownerDbObject(), &assembly);
  // The position is that of the assembly plus the offset: 10 - 3.5 = 6.5 across and 20 + 0 = 20
  // up.
  EXPECT_EQ(assembly.assemblyOffsetPosition(1), AcGePoint2d(6.5, 20));
  // The argument is a number, not an index. An unknown number gives the assembly's own position,
  // so only offsetAtNumber, which answers null, tells that the offset doesn't exist.
  EXPECT_EQ(assembly.assemblyOffsetPosition(7), AcGePoint2d(10, 20));
  EXPECT_EQ(assembly.offsetAtNumber(7), nullptr);
  // Equally far from offsets 0 and 2 (at 10 and 12): the earlier wins.
  EXPECT_EQ(assembly.numberOfClosestAssemblyOffsetTo(AcGePoint2d(11, 20.05)), 0);
  EXPECT_EQ(assembly.numberOfClosestAssemblyOffsetTo(AcGePoint2d(6, 20)), 1);
  // Removing the last and appending again reuses its number; removing another does not.
  RvDbAssembly last(assembly), middle(assembly);
  // Two copies are used so that each removal starts from the same offsets 0, 1 and 2.
  ASSERT_TRUE(last.removeAssemblyOffset(2));
  last.appendAssemblyOffset(AcGePoint2d(0, 0));
  EXPECT_EQ(last.offsetAt(2)->assemblyOffsetNumber(), 2);
  // A horizontal offset of exactly 0 counts as the right side.
  EXPECT_EQ(last.offsetAt(2)->name(), CString(u"Смещение право (2)"));
  ASSERT_TRUE(middle.removeAssemblyOffset(1));
  // Index 1 is still occupied, by offset 2, but the number 1 is gone; the refusal shows that
  // removal goes by number.
  EXPECT_FALSE(middle.removeAssemblyOffset(1));
  middle.appendAssemblyOffset(AcGePoint2d(-1, 0));
  // The last number left is 2, so the new one is 2 + 1 = 3, although it sits at index 2. From here
  // on index and number differ and can't be used for one another.
  EXPECT_EQ(middle.offsetAt(2)->assemblyOffsetNumber(), 3);
  EXPECT_EQ(middle.offsetAt(1)->assemblyOffsetNumber(), 2);
}

TEST_F(CorridorAssembly, ANewGroupTakesTheFirstFreeNumber) {
  // A subassembly without a base starts a group of its own, so A, B and C make groups 1, 2 and 3.
  const AcDbObjectId first = addSubassembly(assemblyId, u"A", onOffset(0));
  const AcDbObjectId second = addSubassembly(assemblyId, u"B", onOffset(0));
  addSubassembly(assemblyId, u"C", onOffset(0));
  ASSERT_TRUE(removeFromAssembly(second));
  std::vector<Group> groups = groupsOf();
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].name, CString(u"Группа 1"));
  // The remaining group keeps its name; groups aren't renumbered when one before them goes.
  EXPECT_EQ(groups[1].name, CString(u"Группа 3"));
  const AcDbObjectId fourth = addSubassembly(assemblyId, u"D", onOffset(0));
  groups = groupsOf();
  ASSERT_EQ(groups.size(), 3u);
  // The name fills the gap at 2, but the group itself goes to the end, so the names now run 1, 3,
  // 2.
  EXPECT_EQ(groups[2], (Group{u"Группа 2", {fourth}}));
  // Hanging on a subassembly of the second group joins the end of that group.
  const AcDbObjectId onThird = addSubassembly(assemblyId, u"E", onPoint(groups[1].ids[0], 2));
  EXPECT_EQ(groupsOf()[1].ids, (std::vector<AcDbObjectId>{groups[1].ids[0], onThird}));
  // No offset of the number, or a base in no group: nothing changes.
  auto* stray = new RvDbSubassembly;
  stray->setBasePointLink(onOffset(5));
  // Appended directly and not through addSubassembly, which expects the assembly to accept the new
  // entry.
  const AcDbObjectId strayId = rvcrtest::appendEntity(*db, stray);
  auto* lost = new RvDbSubassembly;
  // A line serves as the base: it is a valid object of the drawing but belongs to no group.
  lost->setBasePointLink(onPoint(rvcrtest::appendLine(*db), 1));
  const AcDbObjectId lostId = rvcrtest::appendEntity(*db, lost);
  AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
  EXPECT_FALSE(assembly->addSubassemblyId(strayId));
  EXPECT_FALSE(assembly->addSubassemblyId(lostId));
  // The id of an object that isn't a subassembly is refused as well.
  EXPECT_FALSE(assembly->addSubassemblyId(rvcrtest::appendLine(*db)));
  // The assembly has to be closed before groupsOf opens it for read.
  assembly.close();
  EXPECT_EQ(groupsOf().size(), 3u);
  (void)first;
}

TEST_F(CorridorAssembly, RemovingASubassemblyHangsItsFollowerWhereItHung) {
  const AcDbObjectId r = addSubassembly(assemblyId, u"R", onOffset(0));
  const AcDbObjectId a = addSubassembly(assemblyId, u"A", onPoint(r, 2));
  // The chain is R, A, B, D, each hanging on the one before. B gets another point number than A
  // and a shift, so the check after the removal can tell what came from whom.
  RvDbSubassembly::BasePointLink onA = onPoint(a, 3);
  onA.shift = AcGePoint2d(0.5, -0.25);
  const AcDbObjectId b = addSubassembly(assemblyId, u"B", onA);
  const AcDbObjectId d = addSubassembly(assemblyId, u"D", onPoint(b, 2));
  ASSERT_TRUE(removeFromAssembly(a));
  ASSERT_EQ(groupsOf().size(), 1u);
  EXPECT_EQ(groupsOf()[0].ids, (std::vector<AcDbObjectId>{r, b, d}));
  const RvDbSubassembly::BasePointLink relinked = linkOf(b);
  EXPECT_EQ(relinked.idBaseSubassembly, r);
  // The 2 is the point of R on which A hung, not the 3 B used on A. Base, point and offset number
  // come from the removed link, while the shift stays B's own.
  EXPECT_EQ(relinked.pointNumber, 2);
  EXPECT_EQ(relinked.offsetNumber, 0);
  EXPECT_EQ(relinked.shift, AcGePoint2d(0.5, -0.25));
  // D hung on B and not on A, so its link isn't touched.
  EXPECT_EQ(linkOf(d).idBaseSubassembly, b);
  // A is in no group any more, and a second removal answers false.
  EXPECT_FALSE(removeFromAssembly(a));
  // The only subassembly of a group takes the group with it.
  const AcDbObjectId alone = addSubassembly(assemblyId, u"Одна", onOffset(0));
  ASSERT_EQ(groupsOf().size(), 2u);
  ASSERT_TRUE(removeFromAssembly(alone));
  EXPECT_EQ(groupsOf().size(), 1u);
}

TEST_F(CorridorAssembly, RelinkingMovesTheChainBehindTheNewBase) {
  const AcDbObjectId r = addSubassembly(assemblyId, u"R", onOffset(0));
  const AcDbObjectId a = addSubassembly(assemblyId, u"A", onPoint(r, 2));
  const AcDbObjectId b = addSubassembly(assemblyId, u"B", onPoint(a, 2));
  // X has no base and so opens "Группа 2", apart from R, A and B in "Группа 1".
  const AcDbObjectId x = addSubassembly(assemblyId, u"X", onOffset(0, AcGePoint2d(-10, 0)));
  const AcDbObjectId y = addSubassembly(assemblyId, u"Y", onPoint(x, 2));
  RvDbSubassembly::BasePointLink onX = onPoint(x, 2);
  onX.shift = AcGePoint2d(0, 1);
  {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
    // Only R is relinked by name; A and B hang on it and have to move along.
    assembly->cahngeSubassemblyBasePointLink(r, onX);
  }
  std::vector<Group> groups = groupsOf();
  ASSERT_EQ(groups.size(), 1u);
  // The chain goes in right after its new base X and ahead of Y, which hung there already, keeping
  // its own order. "Группа 1" is left empty and disappears, while the other group keeps its name.
  EXPECT_EQ(groups[0], (Group{u"Группа 2", {x, r, a, b, y}}));
  // R stands on X's point 2 (X at (-10, 0), width 3.5 at -2 %) raised by 1, recalculated.
  AcDbObjectPointer<RvDbSubassembly> moved(r, AcDb::kForRead);
  EXPECT_EQ(moved->basePointLink().idBaseSubassembly, x);
  EXPECT_NEAR(moved->position().x, -6.5, 1e-12);
  EXPECT_NEAR(moved->position().y, -0.07 + 1, 1e-12);
  // Closed here so that R isn't held open while the assembly is edited again.
  moved.close();
  // Onto offset 2 with no base: a new group named after the offset's group count.
  appendOffset(AcGePoint2d(-3, 0));
  appendOffset(AcGePoint2d(3, 0));
  {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
    // Nothing hangs on Y, so it leaves alone, and the rest of its old group stays in order.
    assembly->cahngeSubassemblyBasePointLink(y, onOffset(2));
  }
  EXPECT_EQ(groupsOf(0)[0].ids, (std::vector<AcDbObjectId>{x, r, a, b}));
  ASSERT_EQ(groupsOf(2).size(), 1u);
  // Offset 2 had no groups, so the name is 0 + 1 = 1. Group names are counted per offset.
  EXPECT_EQ(groupsOf(2)[0], (Group{u"Группа 1", {y}}));
}

TEST_F(CorridorAssembly, RecalculationMakesASecondPassForMarkerPoints) {
  const AcDbObjectId road = addSubassembly(assemblyId, u"Полоса", onOffset(0));
  addSubassembly(assemblyId, u"Отметка", onPoint(road, 2), u"MarkerPoint");
  // The counters belong to the kinds, and addSubassembly has already calculated each subassembly
  // once, so they are set back before the recalculation is measured.
  lane->calculations = marker->calculations = 0;
  {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForRead);
    assembly->recalcAllSubassemblies(1);
    AcArray<RvCrMarkerPoint> markers;
    assembly->getMarkerPoints(markers);
    ASSERT_EQ(markers.length(), 1);
    // The marker carries the name of its subassembly, not the kind's own "Маркер".
    EXPECT_EQ(markers[0].name, CString(u"Отметка"));
    // The marker sits on the lane's point 2: 3.5 across and 3.5 * -0.02 = -0.07 up.
    EXPECT_NEAR(markers[0].point.x, 3.5, 1e-12);
    EXPECT_NEAR(markers[0].point.y, -0.07, 1e-12);
  }
  // One lane and one marker over two passes make 2 calculations each; the second pass runs the
  // lane again too, not just the marker.
  EXPECT_EQ(lane->calculations, 2);
  EXPECT_EQ(marker->calculations, 2);
  // Without a marker kind one pass.
  const AcDbObjectId plain = addAssembly(u"Простая");
  addSubassembly(plain, u"Полоса", onOffset(0));
  // Both assemblies share the one lane kind, so its counter is cleared again after the new lane
  // was calculated on being added.
  lane->calculations = 0;
  AcDbObjectPointer<RvDbAssembly> assembly(plain, AcDb::kForRead);
  assembly->recalcAllSubassemblies(0);
  EXPECT_EQ(lane->calculations, 1);
}

TEST_F(CorridorAssembly, TargetsOfTheOffsetsThenOfTheSubassemblies) {
  RvDbAssembly bare;
  bare.appendAssemblyOffset(AcGePoint2d(-3.5, 0));
  AcArray<RvRsTarget*> targets;
  // Each offset gives a pair, first "O" and then "E", with the offset's number in the key. Offset
  // 0 is named "Ось трассы", the others by their own names.
  bare.getAllTargets(targets, nullptr);
  struct Expected {
    const char16_t* key;
    RvRsTarget::TargetType type;
    const char16_t* name;
  } expected[] = {{u"O0", RvRsTarget::kAssemblyOffsetTarget, u"Ось трассы"},
                  {u"E0", RvRsTarget::kAssemblyElevationTarget, u"Ось трассы"},
                  {u"O1", RvRsTarget::kAssemblyOffsetTarget, u"Смещение лево (1)"},
                  {u"E1", RvRsTarget::kAssemblyElevationTarget, u"Смещение лево (1)"}};
  ASSERT_EQ(targets.length(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(targets[i]->key(), CString(expected[i].key)) << i;
    EXPECT_EQ(targets[i]->type(), expected[i].type) << i;
    EXPECT_EQ(targets[i]->name(), CString(expected[i].name)) << i;
    // A null subassembly id tells a target of the assembly itself from one that belongs to a
    // subassembly.
    EXPECT_TRUE(targets[i]->subassemblyId().isNull()) << i;
    // The targets are made for the caller, who has to delete them.
    delete targets[i];
  }
  const AcDbObjectId sub = addSubassembly(assemblyId, u"A", onOffset(0));
  AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForRead);
  assembly->getAllTargets(targets, nullptr);
  // The pair of offset 0 and the lane's width target make 3. The array still had 4 elements from
  // the first call, so it is filled anew; appending would give 7.
  ASSERT_EQ(targets.length(), 3);
  EXPECT_EQ(targets[2]->key(), CString(u"WidthTarget"));
  EXPECT_EQ(targets[2]->subassemblyId(), sub);
  for (RvRsTarget* target : targets) delete target;
  AcArray<CString> points, links, shapes;
  assembly->getCodes(points, links, shapes);
  // The lane has the point codes "Ось", "Кромка" and "кромка", and 2 are returned: codes that
  // differ only in case count as one.
  EXPECT_EQ(points.length(), 2);
  EXPECT_EQ(links.length(), 2);
  EXPECT_EQ(shapes.length(), 1);
}

TEST_F(CorridorAssembly, NamesAreUniqueAndRegistered) {
  // The name is taken by the assembly from SetUp, so the new one gets " (1)" added. addAssembly
  // registers the name it reads back, not the one it passed in.
  const AcDbObjectId second = addAssembly(u"Дорога");
  EXPECT_EQ(nameOf(second), CString(u"Дорога (1)"));
  AcDbObjectPointer<RvDbAssembly> assembly(second, AcDb::kForWrite);
  // Offset 0 carries the assembly's name and follows it on setName.
  EXPECT_EQ(assembly->offsetAt(0)->name(), CString(u"Дорога (1)"));
  // Spaces around the name are cut off before it is stored and registered.
  assembly->setName(u"  Проезд ");
  EXPECT_EQ(assembly->name(), CString(u"Проезд"));
  EXPECT_EQ(assembly->offsetAt(0)->name(), CString(u"Проезд"));
  // This setter accepts a name already in use and passes it on neither to offset 0 nor to the
  // registry, as the checks below show.
  assembly->setNameWithoutCheck(u"Дорога");
  EXPECT_EQ(assembly->offsetAt(0)->name(), CString(u"Проезд"));
  assembly.close();
  RvCrObjectManager& manager = *rvcrObjectManager();
  // The registry still finds the assembly under "Проезд", the last name given through setName, and
  // ignores case.
  EXPECT_EQ(manager.getAssembly(u"ПРОЕЗД", db), second);
  EXPECT_TRUE(manager.getAssembly(u"Дорога (1)", db).isNull());
  // Two assemblies now bear this name, but only the first is registered under it.
  EXPECT_EQ(manager.getAssembly(u"дорога", db), assemblyId);
}

TEST_F(CorridorAssembly, RemovingAnOffsetErasesItsSubassemblies) {
  appendOffset(AcGePoint2d(-3, 0.5));
  const AcDbObjectId first = addSubassembly(assemblyId, u"A", onOffset(1));
  // The link names offset 1 as well as the base, and B joins A's group there.
  const AcDbObjectId second = addSubassembly(assemblyId, u"B", onPoint(first, 2, 1));
  const AcDbObjectId kept = addSubassembly(assemblyId, u"C", onOffset(0));
  {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
    ASSERT_TRUE(assembly->removeAssemblyOffset(1));
    EXPECT_EQ(assembly->offsetsCount(), 1);
  }
  for (const AcDbObjectId& id : {first, second}) {
    AcDbObjectPointer<RvDbSubassembly> sub(id, AcDb::kForRead);
    // Erased objects keep their ids, so opening them reports eWasErased and not an unknown id.
    EXPECT_EQ(sub.openStatus(), Acad::eWasErased);
  }
  AcDbObjectPointer<RvDbSubassembly> other(kept, AcDb::kForRead);
  EXPECT_EQ(other.openStatus(), Acad::eOk);
  // Closed so that C isn't held open while removeAllSubassemblies runs.
  other.close();
  AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
  assembly->removeAllSubassemblies();
  // The group stays and only its list is emptied, unlike the removal of single subassemblies,
  // where the last one takes its group along.
  EXPECT_EQ(assembly->offsetAt(0)->numGroups(), 1);
  EXPECT_EQ(assembly->offsetAt(0)->groupAt(0)->numSubassemblies(), 0);
}

TEST_F(CorridorAssembly, SavedAndReopenedFieldByField) {
  appendOffset(AcGePoint2d(-3, 0.5));
  appendOffset(AcGePoint2d(2, 0.1));
  const AcDbObjectId left = addSubassembly(assemblyId, u"Левая", onOffset(1));
  const AcDbObjectId next = addSubassembly(assemblyId, u"Следующая", onPoint(left, 2, 1));
  const AcDbObjectId right = addSubassembly(assemblyId, u"Правая", onOffset(2, AcGePoint2d(0.25, -0.1)));
  {
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
    assembly->setPosition(AcGePoint2d(100, 50));
    assembly->setDescription(u"Две полосы");
    // One offset alone gets the flag, so a value read into the wrong offset would show.
    assembly->offsetAt(2)->setRedifined(true);
  }
  std::vector<Adesk::UInt8> file;
  ASSERT_EQ(db->writeToBuffer(file), Acad::eOk);
  // Declared ahead of the pointers to its objects, so these are closed before the database is
  // destroyed.
  AcDbDatabase reopened;
  ASSERT_EQ(reopened.readFromBuffer(file.data(), file.size()), Acad::eOk);
  AcDbObjectPointer<RvDbAssembly> before(assemblyId, AcDb::kForRead);
  AcDbObjectId againId;
  // An id is valid only within its own database, whereas the handle is saved with the object. For
  // this reason objects are looked up, and references compared, by handle.
  ASSERT_EQ(reopened.getAcDbObjectId(againId, false, assemblyId.handle()), Acad::eOk);
  AcDbObjectPointer<RvDbAssembly> after(againId, AcDb::kForRead);
  ASSERT_EQ(after.openStatus(), Acad::eOk);
  EXPECT_EQ(after->name(), before->name());
  EXPECT_EQ(after->description(), before->description());
  EXPECT_EQ(after->position(), AcGePoint2d(100, 50));
  EXPECT_EQ(after->styleId().handle(), before->styleId().handle());
  EXPECT_EQ(after->corridorStyleSet().handle(), before->corridorStyleSet().handle());
  ASSERT_EQ(after->offsetsCount(), 3);
  for (int i = 0; i < 3; ++i) {
    const RvRsAssemblyOffset* a = after->offsetAt(i);
    const RvRsAssemblyOffset* b = before->offsetAt(i);
    EXPECT_EQ(a->assemblyOffsetNumber(), b->assemblyOffsetNumber());
    EXPECT_EQ(a->name(), b->name());
    EXPECT_EQ(a->offsetElevation(), b->offsetElevation());
    EXPECT_EQ(a->isRedifined(), b->isRedifined());
    // The owner is a pointer in memory and can't come from the file; reading has to set it to the
    // new assembly.
    EXPECT_EQ(a->ownerDbObject(), after.object());
    ASSERT_EQ(a->numGroups(), b->numGroups());
    for (int g = 0; g < a->numGroups(); ++g) {
      EXPECT_EQ(a->groupAt(g)->name(), b->groupAt(g)->name());
      EXPECT_EQ(a->groupAt(g)->assembyOffsetNumber(), b->groupAt(g)->assembyOffsetNumber());
      ASSERT_EQ(a->groupAt(g)->numSubassemblies(), b->groupAt(g)->numSubassemblies());
      for (int e = 0; e < a->groupAt(g)->numSubassemblies(); ++e)
        EXPECT_EQ(a->groupAt(g)->subassemblyIdAt(e).handle(), b->groupAt(g)->subassemblyIdAt(e).handle());
    }
  }
  // The subassemblies come back with their links, names and results.
  for (const AcDbObjectId& id : {left, next, right}) {
    AcDbObjectId reread;
    ASSERT_EQ(reopened.getAcDbObjectId(reread, false, id.handle()), Acad::eOk);
    AcDbObjectPointer<RvDbSubassembly> was(id, AcDb::kForRead), is(reread, AcDb::kForRead);
    ASSERT_EQ(is.openStatus(), Acad::eOk);
    EXPECT_EQ(is->name(), was->name());
    // The reference must lead to the assembly in the reopened database and not to the one it was
    // saved from.
    EXPECT_EQ(is->idAssembly(), againId);
    EXPECT_EQ(is->basePointLink().idBaseSubassembly.handle(), was->basePointLink().idBaseSubassembly.handle());
    EXPECT_EQ(is->basePointLink().shift, was->basePointLink().shift);
    EXPECT_EQ(is->position(), was->position());
    // The subassemblies aren't recalculated here, so the points counted are those that came with
    // the file.
    EXPECT_EQ(is->appliedSubassembly()->points().length(), was->appliedSubassembly()->points().length());
  }
}

TEST_F(CorridorAssembly, ArchiveReadsBackAndKeepsItsDateOrder) {
  RvDbAssembly assembly;
  rvcrasmfuzz::fillAssembly(assembly);
  const std::string bytes = rvcrasmfuzz::archiveOf(assembly);
  RvDbAssembly back;
  ASSERT_EQ(rvcrasmfuzz::loadArchive(bytes, back), 1);
  EXPECT_EQ(back.name(), CString(u"Дорога"));
  EXPECT_EQ(back.description(), CString(u"Две полосы"));
  EXPECT_EQ(back.position(), AcGePoint2d(100, 50));
  EXPECT_EQ(back.creationDate(), assembly.creationDate());
  EXPECT_EQ(back.modificationDate(), assembly.modificationDate());
  ASSERT_EQ(back.offsetsCount(), 3);
  EXPECT_EQ(back.offsetAt(1)->name(), CString(u"Смещение лево (1)"));
  EXPECT_TRUE(back.offsetAt(1)->isRedifined());
  // The groups must point to the assembly that was loaded, not to the one archived.
  EXPECT_EQ(back.offsetAt(1)->groupAt(0)->ownerDbObject(), &back);
  // Archiving the result again covers fields that have no check of their own above.
  EXPECT_EQ(rvcrasmfuzz::archiveOf(back), bytes);
  // The creation date: version, the name and description as MFC strings, then year, day and month.
  const size_t dateAt = 4 + (4 + 6 * 2) + (4 + 10 * 2);
  short parts[3];
  // The date starts at byte 4 + 16 + 24 = 44, as "Дорога" has 6 characters and "Две полосы" 10, at
  // 2 bytes each after a 4-byte string prefix. Changing either text in fillAssembly moves it.
  std::memcpy(parts, bytes.data() + dateAt, sizeof parts);
  EXPECT_EQ(parts[0], assembly.creationDate().year());
  // The day stands before the month. A round trip alone wouldn't notice a swap made in both
  // writing and reading, so the raw values are checked.
  EXPECT_EQ(parts[1], assembly.creationDate().day());
  EXPECT_EQ(parts[2], assembly.creationDate().month());
  // Version 3 is refused and changes nothing.
  std::string newer = bytes;
  // Byte 0 is the low byte of the version, so the rest of the archive stays valid and only the
  // version can cause the refusal.
  newer[0] = 3;
  RvDbAssembly kept;
  kept.setName(u"Своя");
  EXPECT_EQ(rvcrasmfuzz::loadArchive(newer, kept), 0);
  EXPECT_EQ(kept.name(), CString(u"Своя"));
  // The archive holds three offsets, so a count of 1 shows that none of them was taken over.
  EXPECT_EQ(kept.offsetsCount(), 1);
}

}  // namespace
