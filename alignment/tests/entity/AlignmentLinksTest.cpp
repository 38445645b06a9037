// Links of the alignment: profiles and views by name, unique names, projection source sets, children
// by kind, tooltip profiles that are gone, the corridor description root and the erased-from-project
// mark.
#include <gtest/gtest.h>

#include "../AlignmentTestSupport.h"
#include "RvDbTreeNode.h"

namespace {

// Exercises the ids an alignment keeps of other drawing objects and the answers it gives through
// them. A test gets a fresh database and a fresh alignment that is not filed in it; the linked
// objects are filed first, and their ids are then handed to the alignment. Classes are registered
// once per suite, before any object is made. The corridor test files an alignment of its own,
// because the root it checks must report that alignment's id as its owner.
class AlignmentLinks : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rvagtest::registerClasses(); }
  AcDbDatabase db;
  RvDbAlignment alignment;
};

TEST_F(AlignmentLinks, ProfilesAreFoundByNameIgnoringCase) {
  const AcDbObjectId first = rvagtest::addLinked(db, u"Профиль А");
  const AcDbObjectId second = rvagtest::addLinked(db, u"Профиль Б");
  alignment.profileAppend(first);
  alignment.profileAppend(second);
  // The list keeps duplicates: after this call it holds first, second, first, hence the count of
  // 3.
  alignment.profileAppend(first);
  EXPECT_EQ(alignment.profileCount(), 3);
  EXPECT_EQ(alignment.profileAtName(u"профиль б"), second);
  EXPECT_TRUE(alignment.profileAtName(u"Профиль В").isNull());
  // Removal takes out one occurrence, the earliest: first, second, first becomes second, first.
  alignment.profileRemove(first);
  ASSERT_EQ(alignment.profileCount(), 2);
  EXPECT_EQ(alignment.profileAt(0), second);
  EXPECT_EQ(alignment.profileAt(1), first);
  AcDbObjectIdArray ids;
  alignment.profileGetObjectIdArray(ids);
  EXPECT_EQ(ids.length(), 2);
  alignment.profileRemoveAll();
  EXPECT_EQ(alignment.profileCount(), 0);
}

TEST_F(AlignmentLinks, ViewNamesAreMadeUniqueIgnoringCase) {
  alignment.viewAppend(rvagtest::addLinked(db, u"Вид"));
  // This name takes the suffix (1) for "Вид" although its case differs, so the next free name is
  // "Вид (2)". A base name nobody uses comes back without a suffix.
  alignment.viewAppend(rvagtest::addLinked(db, u"ВИД (1)"));
  EXPECT_TRUE(alignment.viewIsNameExist(u"вид"));
  EXPECT_EQ(alignment.viewNextName(u"Вид"), CString(u"Вид (2)"));
  EXPECT_EQ(alignment.viewNextName(u"План"), CString(u"План"));
}

TEST_F(AlignmentLinks, ProjectionSetsGetUniqueNamesAndAreRemovedByName) {
  RvRsProjectionSourceSet* first = alignment.projectionSourceSetAppend(u"Сети", u"первый");
  RvRsProjectionSourceSet* second = alignment.projectionSourceSetAppend(u"Сети", u"второй");
  EXPECT_EQ(first->name(), CString(u"Сети"));
  EXPECT_EQ(second->name(), CString(u"Сети (1)"));
  EXPECT_EQ(second->ownerDbObject(), &alignment);
  EXPECT_TRUE(alignment.projectionSourceSetIsNameExist(u"СЕТИ (1)"));
  // The name is matched without regard to case. The set that stays must be the same object, so the
  // pointer taken at the start is compared and not just the name.
  alignment.projectionSourceSetRemove(u"сети (1)");
  ASSERT_EQ(alignment.projectionSourceSetCount(), 1);
  EXPECT_EQ(alignment.projectionSourceSetAt(0), first);
  // Removing an unknown name leaves the list as it was.
  alignment.projectionSourceSetRemove(u"Нет такого");
  EXPECT_EQ(alignment.projectionSourceSetCount(), 1);
  alignment.projectionSourceSetRemoveAt(0);
  EXPECT_EQ(alignment.projectionSourceSetCount(), 0);
}

TEST_F(AlignmentLinks, ChildrenByKind) {
  const AcDbObjectId profile = rvagtest::addLinked(db, u"Профиль");
  const AcDbObjectId view = rvagtest::addLinked(db, u"Вид");
  const AcDbObjectId line = rvagtest::addLinked(db, u"Сечение");
  auto* holder = new RvAgTestLinked();
  holder->children.append(line);
  AcDbObjectId holderId;
  ASSERT_EQ(db.addAcDbObject(holderId, holder), Acad::eOk);
  // Closed so that getChildObjects can open the holder; an object still open for write cannot be
  // opened for read.
  holder->close();
  alignment.profileAppend(profile);
  alignment.viewAppend(view);
  alignment.setSectionsId(holderId);
  AcDbObjectIdArray ids;
  // Filled beforehand to show that a refused kind still empties the caller's array.
  ids.append(view);
  EXPECT_FALSE(alignment.getChildObjects(5, ids));
  EXPECT_TRUE(ids.isEmpty());
  // Kinds 1 and 2 come from the alignment's own lists. Kinds 3 and 7 are handed on to the sections
  // object, which answers with its child.
  const struct {
    int kind;
    AcDbObjectId expected;
  } cases[] = {{1, profile}, {2, view}, {3, line}, {7, line}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // The array is not cleared between cases, so a length of 1 shows that the call replaces its
    // content.
    ASSERT_TRUE(alignment.getChildObjects(c.kind, ids));
    ASSERT_EQ(ids.length(), 1);
    EXPECT_EQ(ids.at(0), c.expected);
  }
  RvAgTestLinked* opened = nullptr;
  ASSERT_EQ(acdbOpenObject(opened, holderId, AcDb::kForRead), Acad::eOk);
  // 7 was the last case, so the kind reaches the sections object unchanged.
  EXPECT_EQ(opened->lastKindAsked, 7);
  opened->close();
  // With a null sections id there is nobody to ask for kind 3, and the call answers false.
  alignment.setSectionsId(AcDbObjectId());
  EXPECT_FALSE(alignment.getChildObjects(3, ids));
}

TEST_F(AlignmentLinks, ATooltipProfileThatIsGoneAnswersNull) {
  const AcDbObjectId profile = rvagtest::addLinked(db, u"Профиль");
  alignment.setTooltipProfile1(profile);
  alignment.setTooltipProfile2(profile);
  EXPECT_EQ(alignment.tooltipProfile1(), profile);
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, profile, AcDb::kForWrite), Acad::eOk);
  object->erase();
  object->close();
  EXPECT_TRUE(alignment.tooltipProfile1().isNull());
  EXPECT_TRUE(alignment.tooltipProfile2().isNull());
  // The last argument allows opening an erased object; without it the open would fail and the
  // erase could not be undone.
  ASSERT_EQ(acdbOpenObject(object, profile, AcDb::kForWrite, true), Acad::eOk);
  object->erase(false);
  object->close();
  // The stored id was kept all along.
  EXPECT_EQ(alignment.tooltipProfile1(), profile);
}

TEST_F(AlignmentLinks, TheCorridorDescriptionRootIsMadeOnce) {
  auto* resident = new RvDbAlignment();
  AcDbObjectId id;
  ASSERT_EQ(db.addAcDbObject(id, resident), Acad::eOk);
  resident->createCorridorSurfaceDescTreeRoot(&db);
  const AcDbObjectId root = resident->idCorridorSurfaceDescTree();
  // A second call must keep the existing root, not replace it with a new node.
  resident->createCorridorSurfaceDescTreeRoot(&db);
  EXPECT_EQ(resident->idCorridorSurfaceDescTree(), root);
  ASSERT_FALSE(root.isNull());
  resident->close();
  RvDbTreeNode* node = nullptr;
  ASSERT_EQ(acdbOpenObject(node, root, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(node->ownerId(), id);
  node->close();
  RvDbAlignment* again = nullptr;
  ASSERT_EQ(acdbOpenObject(again, id, AcDb::kForWrite), Acad::eOk);
  again->corridorSurfaceDescRemoveId();
  EXPECT_TRUE(again->idCorridorSurfaceDescTree().isNull());
  again->close();
}

// Closes the object again before returning, so that a later setErasedFromProject call can change
// it.
bool erasedFromProject(const AcDbObjectId& id) {
  RvDbStyleEntity* entity = nullptr;
  EXPECT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
  const bool erased = entity->isErasedFromProject();
  entity->close();
  return erased;
}

TEST_F(AlignmentLinks, TheErasedFromProjectMarkReachesChildrenOnlyWhenAsked) {
  const AcDbObjectId profile = rvagtest::addLinked(db, u"Профиль");
  const AcDbObjectId sections = rvagtest::addLinked(db, u"Сечения");
  alignment.profileAppend(profile);
  alignment.setSectionsId(sections);
  alignment.setErasedFromProject(true, false);
  EXPECT_TRUE(alignment.isErasedFromProject());
  EXPECT_FALSE(erasedFromProject(profile));
  EXPECT_FALSE(erasedFromProject(sections));
  // The second argument decides whether the mark is passed on to the profiles and the sections
  // object.
  alignment.setErasedFromProject(true, true);
  EXPECT_TRUE(erasedFromProject(profile));
  EXPECT_TRUE(erasedFromProject(sections));
}

}  // namespace
