// Style bookkeeping, markers, links, explode and listing of the styled bases.
#include <sstream>

#include "../PresentationTestObjects.h"
#include "acutads.h"
#include "dbents.h"
#include "rvutModule.h"

namespace {
// Reads the style's own list of the entities that name it. The ids are copied into a local array,
// so a test can compare them after the style has left its scope.
AcDbObjectIdArray listOf(const AcDbObjectId& style) {
  Opened<RvTestStyle> object(style);
  AcDbObjectIdArray ids;
  object->referenceEntityGetArray(ids);
  return ids;
}

// Gives each test two styles that no entity names yet, so whole lists can be compared and not just
// searched for an id.
class StyledBehaviour : public PresentationTest {
protected:
  void SetUp() override {
    first = addObject(db, new RvTestStyle());
    second = addObject(db, new RvTestStyle());
  }
  // The entity is appended first and styled afterwards, so setStyleId runs on an object that
  // already has an id for the style to list. With a null space the choice of space is left to
  // appendEntity.
  template <class T>
  AcDbObjectId appendStyled(const AcDbObjectId& style, AcDbObjectId space = AcDbObjectId::kNull) {
    const AcDbObjectId id = appendEntity(db, new T(), space);
    Opened<T> object(id, AcDb::kForWrite);
    object->setStyleId(style);
    return id;
  }
  AcDbObjectId first, second;
};

// Takes one entity through a style change, an erase and an unerase, reading both styles' lists
// after the steps. On entry the entity must be the only one in the first style's list and the
// second list must be empty, because the lists are compared as a whole. On return the second style
// still lists the entity.
template <class T>
void styleListsFollow(StyledBehaviour& test, AcDbDatabase& db, const AcDbObjectId& first, const AcDbObjectId& second,
                      const AcDbObjectId& id) {
  EXPECT_EQ(listOf(first), AcDbObjectIdArray({id}));
  {
    Opened<T> object(id, AcDb::kForWrite);
    object->setStyleId(second);
  }
  EXPECT_TRUE(listOf(first).isEmpty());
  EXPECT_EQ(listOf(second), AcDbObjectIdArray({id}));
  {
    Opened<T> object(id, AcDb::kForWrite);
    ASSERT_EQ(object->erase(), Acad::eOk);
  }
  EXPECT_TRUE(listOf(second).isEmpty());
  {
    // The last argument asks for erased objects too; without it the erased entity could not be
    // opened to be restored.
    Opened<T> object(id, AcDb::kForWrite, true);
    ASSERT_EQ(object->erase(false), Acad::eOk);
  }
  EXPECT_EQ(listOf(second), AcDbObjectIdArray({id}));
}
}  // namespace

TEST_F(StyledBehaviour, StyleListsFollowStyleChangeEraseAndUnerase) {
  styleListsFollow<RvTestEntity>(*this, db, first, second, appendStyled<RvTestEntity>(first));
  // The curve gets styles of its own, since the run above leaves its entity listed in the second
  // style and the comparisons with a single id would fail.
  const AcDbObjectId third = addObject(db, new RvTestStyle());
  const AcDbObjectId fourth = addObject(db, new RvTestStyle());
  styleListsFollow<RvTestCurve>(*this, db, third, fourth, appendStyled<RvTestCurve>(third));
}

// The list is emptied behind the entity's back, so it no longer matches the entity's style. If
// setting the same style again did any bookkeeping, the id would reappear in the list; an empty
// list shows that the call stopped early.
TEST_F(StyledBehaviour, SettingTheSameStyleTouchesNoStyle) {
  const AcDbObjectId id = appendEntity(db, new RvTestEntity());
  {
    Opened<RvTestEntity> entity(id, AcDb::kForWrite);
    entity->setStyleId(first);
  }
  {
    Opened<RvTestStyle> style(first, AcDb::kForWrite);
    style->referenceEntityRemoveAll();
  }
  Opened<RvTestEntity> entity(id, AcDb::kForWrite);
  entity->setStyleId(first);
  // Closed by hand so that the list is read after the entity's close. The pointer is then cleared,
  // so the holder no longer refers to a closed object.
  entity.object->close();
  entity.object = nullptr;
  EXPECT_TRUE(listOf(first).isEmpty());
}

// Assignment copies the style along with the rest, so the target has to leave its old style's list
// and join that of the source. The source comes first in the expected list because it was styled
// first.
TEST_F(StyledBehaviour, AssignmentMovesTheTargetBetweenStyleLists) {
  const AcDbObjectId source = appendStyled<RvTestCurve>(second);
  const AcDbObjectId target = appendStyled<RvTestCurve>(first);
  {
    Opened<RvTestCurve> from(source);
    Opened<RvTestCurve> to(target, AcDb::kForWrite);
    *to.object = *from.object;
  }
  EXPECT_TRUE(listOf(first).isEmpty());
  EXPECT_EQ(listOf(second), AcDbObjectIdArray({source, target}));
}

// Each case appends the same markers to an entity and a curve. A positive marker replaces what was
// there (5, 7 gives 7), negative ones collect without duplicates, and a change of sign starts
// afresh (-3, 5 gives 5). A zero stays when 5 follows it. The two bases differ for the smallest
// int: appended after -3 and -4 it joins them in the entity but displaces them in the curve. It is
// written as a difference because its digits alone do not fit an int.
TEST(StyledMarkers, MarkerRulesOfEntityAndCurve) {
  struct Case {
    std::vector<int> appended;
    std::vector<int> entity;
    std::vector<int> curve;
  } cases[] = {
      {{5, 7}, {7}, {7}},
      {{-3, -4, -3}, {-3, -4}, {-3, -4}},
      {{-3, 5}, {5}, {5}},
      {{5, -3}, {-3}, {-3}},
      {{0, 5}, {0, 5}, {0, 5}},
      {{-3, -4, -2147483647 - 1}, {-3, -4, -2147483647 - 1}, {-2147483647 - 1}},
      {{-2147483647 - 1, -5}, {-2147483647 - 1, -5}, {-2147483647 - 1, -5}},
  };
  // This test runs without the fixture, so the classes are registered here before any object is
  // made.
  registerTestClasses();
  for (const Case& c : cases) {
    RvTestEntity entity;
    RvTestCurve curve;
    for (int m : c.appended) {
      // Append answers true for a repeated marker as well, though the count does not grow.
      EXPECT_TRUE(entity.gsMarkerAppend(m));
      EXPECT_TRUE(curve.gsMarkerAppend(m));
    }
    std::vector<int> e, k;
    for (int i = 0; i < entity.gsMarkerCount(); ++i) e.push_back(entity.gsMarkerAt(i));
    for (int i = 0; i < curve.gsMarkerCount(); ++i) k.push_back(curve.gsMarkerAt(i));
    EXPECT_EQ(e, c.entity);
    EXPECT_EQ(k, c.curve);
  }
}

// The links run from a to b and from b back to a and on to the target. The search must step over
// the way back and still reach the target behind it; for the outside entity it must exhaust the
// whole cycle and end.
TEST_F(StyledBehaviour, CrossLinkSearchEndsOnCycles) {
  const AcDbObjectId a = appendEntity(db, new RvTestEntity());
  const AcDbObjectId b = appendEntity(db, new RvTestCurve());
  const AcDbObjectId target = appendEntity(db, new RvTestEntity());
  const AcDbObjectId outside = appendEntity(db, new RvTestEntity());
  {
    Opened<RvTestEntity> ea(a, AcDb::kForWrite);
    ea->links = AcDbObjectIdArray({b});
  }
  {
    Opened<RvTestCurve> eb(b, AcDb::kForWrite);
    eb->links = AcDbObjectIdArray({a, target});
  }
  Opened<RvTestEntity> ea(a);
  EXPECT_TRUE(ea->hasCrossLink(target));
  EXPECT_FALSE(ea->hasCrossLink(outside));
}

TEST_F(StyledBehaviour, CrossLinkThatCannotBeOpenedAnswersTrue) {
  const AcDbObjectId a = appendEntity(db, new RvTestEntity());
  const AcDbObjectId gone = appendEntity(db, new RvTestEntity());
  {
    Opened<RvTestEntity> g(gone, AcDb::kForWrite);
    g->erase();
  }
  Opened<RvTestEntity> ea(a, AcDb::kForWrite);
  ea->links = AcDbObjectIdArray({gone});
  // The null id is not among the links, so the answer comes from the link that fails to open and
  // not from a match.
  EXPECT_TRUE(ea->hasCrossLink(AcDbObjectId::kNull));
}

namespace {
// Captures what list() prints. The print stream is reset before returning because the string
// stream is local.
std::string listing(const AcDbObjectId& id) {
  std::ostringstream out;
  acutSetPrintStream(&out);
  {
    Opened<AcDbEntity> entity(id);
    entity->list();
  }
  acutSetPrintStream(nullptr);
  return out.str();
}
}  // namespace

TEST_F(StyledBehaviour, ListPrintsNumberNameDescriptionStyleAndProject) {
  {
    Opened<RvTestStyle> style(first, AcDb::kForWrite);
    style->setName(u"Основной");
  }
  for (bool curve : {false, true}) {
    const AcDbObjectId id = curve ? appendStyled<RvTestCurve>(first) : appendStyled<RvTestEntity>(first);
    {
      Opened<AcDbEntity> any(id, AcDb::kForWrite);
      // Generic, so that the entity and the curve get identical settings and must print the same
      // text. Being erased from the project is what the last printed line reports as "Нет".
      auto set = [](auto& styled) {
        styled.setNumber(3);
        styled.setName(u"Ось");
        styled.setDescription(u"опис");
        styled.setErasedFromProject(true);
      };
      if (curve) set(*RvTestCurve::cast(any.object));
      else set(*RvTestEntity::cast(any.object));
    }
    const std::string text = listing(id);
    EXPECT_NE(text.find("\n\t Номер: 3\n\t Название: Ось\n\t Описание: опис\n\n\t Стиль объекта: Основной\n\n\t "
                        "Принадлежность к проекту: Нет"),
              std::string::npos)
        << text;
  }
}

TEST_F(StyledBehaviour, ExplodeOfOwnProjectGivesPrimitivesAndForeignOneAReferenceInItsOwnSpace) {
  const AcDbObjectId paper = db.paperSpaceId();
  for (bool curve : {false, true}) {
    SCOPED_TRACE(curve);
    // Placed in paper space so that a reference wrongly put into model space would show in the
    // counts below.
    const AcDbObjectId id = curve ? appendStyled<RvTestCurve>(first, paper) : appendStyled<RvTestEntity>(first, paper);
    AcDbVoidPtrArray parts;
    {
      Opened<AcDbEntity> entity(id);
      ASSERT_EQ(entity->explode(parts), Acad::eOk);
    }
    ASSERT_EQ(parts.length(), 1);
    EXPECT_TRUE(AcDbEntity::cast(static_cast<AcRxObject*>(parts[0])) != nullptr);
    // The exploded parts belong to the caller and are in no database, so they are deleted here.
    for (int i = 0; i < parts.length(); ++i) delete static_cast<AcDbEntity*>(parts[i]);

    // Another project's object with a draw block: a block reference in paper space, where it is.
    const GUID other = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    {
      Opened<AcDbEntity> entity(id, AcDb::kForWrite);
      auto set = [&](auto& styled) {
        styled.setHasProject(true);
        styled.setProjectGUID(other);
        EXPECT_TRUE(styled.createDrawBlock());
      };
      if (curve) set(*RvTestCurve::cast(entity.object));
      else set(*RvTestEntity::cast(entity.object));
    }
    // Counts the block references in a space. Entities that cannot be opened are skipped.
    auto countReferences = [&](const AcDbObjectId& space) {
      AcDbBlockTableRecord* record = nullptr;
      EXPECT_EQ(acdbOpenObject(record, space, AcDb::kForRead), Acad::eOk);
      AcDbBlockTableRecordIterator* it = nullptr;
      record->newIterator(it);
      int n = 0;
      for (; !it->done(); it->step()) {
        AcDbEntity* e = nullptr;
        if (it->getEntity(e, AcDb::kForRead) != Acad::eOk) continue;
        if (AcDbBlockReference::cast(e)) ++n;
        e->close();
      }
      delete it;
      record->close();
      return n;
    };
    // Counted anew in each pass, because the entity's pass leaves its reference in paper space
    // before the curve's pass begins.
    const int paperBefore = countReferences(paper);
    AcDbVoidPtrArray none;
    {
      Opened<AcDbEntity> entity(id);
      ASSERT_EQ(entity->explode(none), Acad::eOk);
    }
    // The reference goes straight into the drawing, so the caller receives no parts although the
    // explode succeeds.
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(countReferences(paper), paperBefore + 1);
    EXPECT_EQ(countReferences(db.modelSpaceId()), 0);
  }
}

TEST_F(StyledBehaviour, ExplodeThatProducesNothingReportsFailure) {
  // A curve of another project without draw block explodes into its primitives; one that draws
  // nothing gives a failure, not an empty success.
  RvTestCurve blank;
  // The name is the only difference from the second curve below, and it is what makes this one
  // draw nothing.
  blank.setName(u"пусто");
  blank.setHasProject(true);
  blank.setProjectGUID(GUID{9, 9, 9, {9, 9, 9, 9, 9, 9, 9, 9}});
  AcDbVoidPtrArray parts;
  EXPECT_NE(blank.explode(parts), Acad::eOk);
  EXPECT_TRUE(parts.isEmpty());
  RvTestCurve drawn;
  drawn.setHasProject(true);
  drawn.setProjectGUID(GUID{9, 9, 9, {9, 9, 9, 9, 9, 9, 9, 9}});
  // The array is still empty after the refused explode, so the one part counted next comes from
  // this curve.
  EXPECT_EQ(drawn.explode(parts), Acad::eOk);
  EXPECT_EQ(parts.length(), 1);
  for (int i = 0; i < parts.length(); ++i) delete static_cast<AcDbEntity*>(parts[i]);
}

TEST_F(StyledBehaviour, ReferenceCountCountsTheEntitiesThatNameTheStyle) {
  appendStyled<RvTestEntity>(first);
  appendStyled<RvTestCurve>(first);
  Opened<RvTestStyle> style(first);
  EXPECT_EQ(style->referenceCount(), 2);
  RvTestStyle outside;
  // A style outside the database, named by no entity, answers 1 and not 0.
  EXPECT_EQ(outside.referenceCount(), 1);
}
