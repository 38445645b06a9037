// The corridor style set: its fixed entries, codes compared without regard to letter case, free codes,
// append, rename and remove, the owner of its entries, the default styles from the style tree, copying,
// save and reopen, old, newer and damaged records.
#include <memory>
#include <string>
#include <vector>

#include "../AlignmentTestSupport.h"
#include "RvAgStyleManager.h"
#include "RvDbCorridorStyleSet.h"
#include "RvDbTreeNode.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "dbobjptr.h"
#include "rvdamage.h"

namespace {

using rvagtest::readRecord;
using rvagtest::recordBytes;

// Checks a corridor style set first as an object in memory, then as a record and in a saved
// drawing. The fixture adds two string styles to the working drawing, so entries can point at real
// objects. The helpers below fill a set with varied values and compare two sets entry by entry;
// the copying, filing and damage tests share them. Two derived classes write records that the real
// class would not write. In the tests of refused records, the set read into must afterwards equal
// what it was before.
class CorridorStyleSetTest : public rvagtest::WorkingDrawingTest {
protected:
  // Two objects of the drawing that entries take as their styles.
  void SetUp() override {
    WorkingDrawingTest::SetUp();
    styleA = rvagtest::addCorridorPolylineStyle(db, u"A");
    styleB = rvagtest::addCorridorPolylineStyle(db, u"B");
  }
  AcDbObjectId styleA;
  AcDbObjectId styleB;
};

// The codes come back in list order and without the fixed entries, so one comparison checks
// number, order and spelling together.
std::vector<CString> corridorPolylineCodes(const RvDbCorridorStyleSet& set) {
  std::vector<CString> codes;
  for (Adesk::Int32 i = 0; i < set.polylineCount(); ++i) codes.push_back(set.polylineAt(i)->code());
  return codes;
}

std::vector<CString> corridorSurfaceCodes(const RvDbCorridorStyleSet& set) {
  std::vector<CString> codes;
  for (Adesk::Int32 i = 0; i < set.surfaceCount(); ++i) codes.push_back(set.surfaceAt(i)->code());
  return codes;
}

// Every value of two entries, the style compared by handle (entries of a reopened drawing).
void expectSameCorridorEntry(const RvRsCorridorStyleSetCode* a, const RvRsCorridorStyleSetCode* b) {
  // A failed ASSERT leaves only this helper, and the calling test goes on. The null checks must
  // come first because the lines below use both pointers.
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->code(), b->code());
  EXPECT_EQ(a->description(), b->description());
  EXPECT_EQ(a->visibility(), b->visibility());
  // An object id belongs to one open database and differs after reopening, while the handle is
  // saved with the drawing.
  EXPECT_EQ(a->objectStyleId().handle(), b->objectStyleId().handle());
}

void expectSameCorridorSet(const RvDbCorridorStyleSet& a, const RvDbCorridorStyleSet& b) {
  expectSameCorridorEntry(a.polylineCodeDefault(), b.polylineCodeDefault());
  expectSameCorridorEntry(a.polylineCodeNoCodes(), b.polylineCodeNoCodes());
  expectSameCorridorEntry(a.surfaceCodeDefault(), b.surfaceCodeDefault());
  expectSameCorridorEntry(a.surfaceCodeNoCodes(), b.surfaceCodeNoCodes());
  // The counts must agree before the loops run, since the loops index both sets by the count of
  // the first.
  ASSERT_EQ(a.polylineCount(), b.polylineCount());
  ASSERT_EQ(a.surfaceCount(), b.surfaceCount());
  for (Adesk::Int32 i = 0; i < a.polylineCount(); ++i) expectSameCorridorEntry(a.polylineAt(i), b.polylineAt(i));
  for (Adesk::Int32 i = 0; i < a.surfaceCount(); ++i) expectSameCorridorEntry(a.surfaceAt(i), b.surfaceAt(i));
}

// A set with every kind of value: styled fixed entries, described and hidden codes of both lists.
void fillCorridorSet(RvDbCorridorStyleSet& set, const AcDbObjectId& a, const AcDbObjectId& b) {
  // The default entries get their styles before anything is appended, and the order matters: an
  // appended code starts with the default entry's style. ROAD therefore takes a, and Top takes b
  // without a call of its own.
  set.polylineCodeDefault()->setObjectStyleId(a);
  set.polylineCodeNoCodes()->setVisibility(false);
  set.polylineCodeNoCodes()->setDescription(u"Без кода");
  set.surfaceCodeDefault()->setObjectStyleId(b);
  set.surfaceCodeNoCodes()->setObjectStyleId(a);
  set.polylineAppend(u"ROAD")->setDescription(u"Ось дороги");
  set.polylineAppend(u"Бровка")->setVisibility(false);
  // Index 1 is the hidden code appended just above. It started with a from the default entry and
  // now differs from its neighbour, so mixed-up entries would show in a comparison.
  set.polylineAt(1)->setObjectStyleId(b);
  set.surfaceAppend(u"Top");
  // This code would start with b, so setting null gives the set one listed entry that has no
  // style.
  set.surfaceAppend(u"Откос")->setObjectStyleId(AcDbObjectId::kNull);
}

// The record of a set whose first string entry was filed by a later release.
class CorridorSetWithNewerEntry : public RvDbCorridorStyleSet {
public:
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    // The fields have to follow the order in which a set is read: base class, version, the two
    // fixed string entries, the string codes with their count, then the same for surfaces. In
    // another order the read could fail for a reason other than the entry's version.
    RvDbLabelSet::dwgOutFields(filer);
    filer->writeUInt32(1);
    polylineCodeDefault()->dwgOutFields(filer);
    polylineCodeNoCodes()->dwgOutFields(filer);
    filer->writeInt32(1);
    filer->writeUInt32(2);  // the entry's version
    // Code, description, visibility and style follow the entry's version. They are complete, as is
    // the rest of the record, so the version number is the only ground for refusing it.
    filer->writeString(u"NEW");
    filer->writeString(u"");
    filer->writeBool(true);
    filer->writeHardPointerId(AcDbObjectId::kNull);
    surfaceCodeDefault()->dwgOutFields(filer);
    surfaceCodeNoCodes()->dwgOutFields(filer);
    filer->writeInt32(0);
    return filer->filerStatus();
  }
};

// The record of a set of a given version with nothing after the version.
class CorridorSetOfVersion : public RvDbCorridorStyleSet {
public:
  explicit CorridorSetOfVersion(Adesk::UInt32 version) : mVersion(version) {}
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    RvDbLabelSet::dwgOutFields(filer);
    // For version 0 this is a whole record, because such a set has no entries on file. For version
    // 2 the reader must stop at the number itself.
    filer->writeUInt32(mVersion);
    return filer->filerStatus();
  }

private:
  Adesk::UInt32 mVersion;
};

TEST_F(CorridorStyleSetTest, ANewSetHoldsTheFourFixedEntriesAndNoCodes) {
  RvDbCorridorStyleSet set;
  struct Case {
    RvRsCorridorStyleSetCode* entry;
    const char16_t* code;
  };
  for (const Case& c :
       {Case{set.polylineCodeDefault(), u"<ПО УМОЛЧАНИЮ>"}, Case{set.polylineCodeNoCodes(), u"<БЕЗ КОДА>"},
        Case{set.surfaceCodeDefault(), u"<ПО УМОЛЧАНИЮ>"}, Case{set.surfaceCodeNoCodes(), u"<БЕЗ КОДА>"}}) {
    ASSERT_NE(c.entry, nullptr);
    EXPECT_EQ(c.entry->code(), CString(c.code));
    EXPECT_TRUE(c.entry->description().IsEmpty());
    EXPECT_TRUE(c.entry->visibility());
    EXPECT_TRUE(c.entry->objectStyleId().isNull());
    // Nobody holds this set, so it is its own owner and its entries name it as theirs.
    EXPECT_EQ(c.entry->ownerDbObject(), &set);
    EXPECT_EQ(c.entry->ownerStyleSet(), &set);
  }
  EXPECT_EQ(set.polylineCount(), 0);
  EXPECT_EQ(set.surfaceCount(), 0);
  EXPECT_EQ(set.ownerDbObject(), &set);
}

TEST_F(CorridorStyleSetTest, CodesAreFoundWithoutRegardToLetterCase) {
  RvDbCorridorStyleSet set;
  RvRsCorridorStyleSetCode* road = set.polylineAppend(u"ROAD");
  RvRsCorridorStyleSetCode* edge = set.polylineAppend(u"БРОВКА");
  RvRsCorridorStyleSetCode* top = set.surfaceAppend(u"Top");
  // The pointer from the first append is compared after a second one, so entries must keep their
  // address while the list grows.
  EXPECT_EQ(set.polylineAt(u"road"), road);
  EXPECT_EQ(set.polylineAt(u"бровка"), edge);
  EXPECT_TRUE(set.polylineContains(u"Road"));
  EXPECT_EQ(set.polylineAt(u"unknown"), nullptr);
  EXPECT_FALSE(set.polylineContains(u"unknown"));
  // Strings and surfaces have separate lists, and the same code may stand in both. A code is found
  // only in the list it was appended to.
  EXPECT_EQ(set.polylineAt(u"top"), nullptr);
  EXPECT_EQ(set.surfaceAt(u"TOP"), top);
  EXPECT_FALSE(set.surfaceContains(u"road"));
  // What no code matches takes the no-code entry, which is not listed.
  EXPECT_EQ(set.polylineCodeNoCodes()->code(), CString(u"<БЕЗ КОДА>"));
  EXPECT_EQ(set.polylineAt(u"<БЕЗ КОДА>"), nullptr);
  EXPECT_EQ(set.polylineAt(-1), nullptr);
  // Two codes are listed, so 2 is the first index past the end. It answers null, just as -1 does.
  EXPECT_EQ(set.polylineAt(2), nullptr);
}

TEST_F(CorridorStyleSetTest, AppendingACodeAgainNumbersTheNewOne) {
  RvDbCorridorStyleSet set;
  for (const char16_t* code : {u"A", u"A", u"A"}) set.polylineAppend(code);
  // The third A finds both A and A (1) taken and moves on to 2.
  EXPECT_EQ(corridorPolylineCodes(set), (std::vector<CString>{u"A", u"A (1)", u"A (2)"}));
  // Letter case is ignored when a code is tested; the new code keeps the spelling asked for.
  for (const char16_t* code : {u"b", u"B", u"b"}) set.surfaceAppend(code);
  // B counts as taken because of b and becomes B (1). The last b then finds b taken, and b (1) as
  // well because of B (1), so it gets the number 2.
  EXPECT_EQ(corridorSurfaceCodes(set), (std::vector<CString>{u"b", u"B (1)", u"b (2)"}));
  EXPECT_EQ(set.polylineNextCode(u"a"), CString(u"a (3)"));
  // A code nobody uses comes back unchanged, without a number.
  EXPECT_EQ(set.polylineNextCode(u"C"), CString(u"C"));
  // The fixed entries do not take part.
  EXPECT_EQ(set.polylineAppend(u"<БЕЗ КОДА>")->code(), CString(u"<БЕЗ КОДА>"));
  EXPECT_EQ(set.surfaceNextCode(u"<ПО УМОЛЧАНИЮ>"), CString(u"<ПО УМОЛЧАНИЮ>"));
}

TEST_F(CorridorStyleSetTest, ANumberedCodeTakesTheFirstFreeNumber) {
  RvDbCorridorStyleSet set;
  for (const char16_t* code : {u"K", u"K (1)", u"K (3)"}) set.polylineAppend(code);
  // The search starts at 1 and stops at the first gap: 1 is taken, 2 is free, and the existing 3
  // does not matter.
  EXPECT_EQ(set.polylineNextCode(u"K"), CString(u"K (2)"));
  // A number already in the code is not read as a number. The whole text k (1) is taken, so a
  // further suffix is added to it and 1 is not raised to 2.
  EXPECT_EQ(set.polylineAppend(u"k (1)")->code(), CString(u"k (1) (1)"));
}

TEST_F(CorridorStyleSetTest, AppendedCodesStartWithTheDefaultEntrysStyle) {
  RvDbCorridorStyleSet set;
  RvRsCorridorStyleSetCode* before = set.polylineAppend(u"ROAD");
  set.polylineCodeDefault()->setObjectStyleId(styleA);
  set.surfaceCodeDefault()->setObjectStyleId(styleB);
  RvRsCorridorStyleSetCode* after = set.polylineAppend(u"EDGE");
  // The default style is copied when a code is appended and not looked up later, so an entry made
  // before the change stays without a style.
  EXPECT_TRUE(before->objectStyleId().isNull());
  EXPECT_EQ(after->objectStyleId(), styleA);
  EXPECT_TRUE(after->visibility());
  EXPECT_TRUE(after->description().IsEmpty());
  EXPECT_EQ(set.surfaceAppend(u"Top")->objectStyleId(), styleB);
}

TEST_F(CorridorStyleSetTest, RenameRefusesEveryCodeThatIsTaken) {
  RvDbCorridorStyleSet set;
  set.polylineAppend(u"ROAD");
  set.polylineAppend(u"EDGE");
  struct Case {
    Adesk::Int32 index;
    const char16_t* code;
    bool done;
  };
  const Case cases[] = {
      {0, u"road", false},  // its own code in other letter case
      {0, u"Edge", false},  // another entry's code
      {2, u"FREE", false},  // no entry there
      {-1, u"FREE", false}, {0, u"AXIS", true},
  };
  // The cases run in turn on one set. The rename that succeeds comes last, so the refused ones
  // before it still find ROAD at index 0.
  for (const Case& c : cases) EXPECT_EQ(set.polylineRenameCode(c.index, c.code), c.done) << c.index;
  // This also shows that the refused renames changed neither the codes nor their order.
  EXPECT_EQ(corridorPolylineCodes(set), (std::vector<CString>{u"AXIS", u"EDGE"}));
  set.surfaceAppend(u"Top");
  EXPECT_FALSE(set.surfaceRenameCode(0, u"TOP"));
  EXPECT_TRUE(set.surfaceRenameCode(0, u"Низ"));
  EXPECT_EQ(corridorSurfaceCodes(set), (std::vector<CString>{u"Низ"}));
}

TEST_F(CorridorStyleSetTest, RemovingTakesOneEntryAndClosesTheGap) {
  RvDbCorridorStyleSet set;
  for (const char16_t* code : {u"A", u"B", u"C", u"D"}) set.polylineAppend(code);
  EXPECT_TRUE(set.polylineRemoveAt(1));
  // An index outside the list removes nothing and still answers true. The result of removing by
  // index therefore does not tell whether an entry went away, while removing by code answers false
  // when nothing matches.
  EXPECT_TRUE(set.polylineRemoveAt(7));
  EXPECT_TRUE(set.polylineRemoveAt(-1));
  EXPECT_EQ(corridorPolylineCodes(set), (std::vector<CString>{u"A", u"C", u"D"}));
  // The code is found in any letter case, so c removes C. The second call finds nothing left to
  // remove.
  EXPECT_TRUE(set.polylineRemove(u"c"));
  EXPECT_FALSE(set.polylineRemove(u"c"));
  EXPECT_EQ(corridorPolylineCodes(set), (std::vector<CString>{u"A", u"D"}));
  set.polylineRemoveAll();
  EXPECT_EQ(set.polylineCount(), 0);
  for (const char16_t* code : {u"X", u"Y"}) set.surfaceAppend(code);
  EXPECT_TRUE(set.surfaceRemove(u"x"));
  EXPECT_TRUE(set.surfaceRemoveAt(0));
  EXPECT_EQ(set.surfaceCount(), 0);
  set.surfaceAppend(u"Z");
  set.surfaceRemoveAll();
  EXPECT_EQ(set.surfaceCount(), 0);
}

TEST_F(CorridorStyleSetTest, EntriesOfAHeldSetBelongToTheHolderAndAnswerTheirSet) {
  RvDbCorridorStyleSet set;
  RvRsCorridorStyleSetCode* earlier = set.polylineAppend(u"ROAD");
  RvAgTestLinked holder;
  // One entry exists before the holder is set and one is added after it. Both must name the
  // holder, so the change has to reach existing entries as well as later ones.
  set.setOwnerDbObject(&holder);
  RvRsCorridorStyleSetCode* later = set.surfaceAppend(u"Top");
  EXPECT_EQ(set.ownerDbObject(), &holder);
  for (RvRsCorridorStyleSetCode* entry : {set.polylineCodeDefault(), set.polylineCodeNoCodes(),
                                          set.surfaceCodeDefault(), set.surfaceCodeNoCodes(), earlier, later}) {
    EXPECT_EQ(entry->ownerDbObject(), &holder);
    EXPECT_EQ(entry->ownerStyleSet(), &set);
  }
  // Without a holder the set owns its entries again. The holder is declared after the set and
  // destroyed before it, and by then the set no longer refers to it.
  set.setOwnerDbObject(nullptr);
  EXPECT_EQ(earlier->ownerDbObject(), &set);
  EXPECT_EQ(set.ownerDbObject(), &set);
}

TEST_F(CorridorStyleSetTest, AHeldSetAssignedFromATreeSetCopiesEveryEntryAndKeepsItsHolder) {
  RvDbCorridorStyleSet tree;
  fillCorridorSet(tree, styleA, styleB);
  RvAgTestLinked holder;
  RvDbCorridorStyleSet held;
  held.setOwnerDbObject(&holder);
  // Assignment must replace the list. If it only added to it, this entry would remain and the
  // counts would differ.
  held.polylineAppend(u"OLD");
  held = tree;
  expectSameCorridorSet(held, tree);
  for (RvRsCorridorStyleSetCode* entry : {held.polylineCodeDefault(), held.surfaceCodeNoCodes(), held.polylineAt(0),
                                          held.polylineAt(1), held.surfaceAt(1)}) {
    // The values come from the source, but the owner does not: copied entries belong to the
    // target's holder and answer the target as their set.
    EXPECT_EQ(entry->ownerDbObject(), &holder);
    EXPECT_EQ(entry->ownerStyleSet(), &held);
  }
  // The entries are separate objects. With shared ones, the change of description below would
  // reach the source too.
  EXPECT_NE(held.polylineAt(0), tree.polylineAt(0));
  // A change of the copy leaves the source as it was.
  held.polylineAt(0)->setDescription(u"Другое");
  EXPECT_EQ(tree.polylineAt(0)->description(), CString(u"Ось дороги"));

  // The caller owns the clone, and the smart pointer deletes it. The cast only looks at the object
  // and takes no ownership.
  std::unique_ptr<AcRxObject> cloned(tree.clone());
  auto* copy = RvDbCorridorStyleSet::cast(cloned.get());
  ASSERT_NE(copy, nullptr);
  expectSameCorridorSet(*copy, tree);
  // A copied entry that still named the source as its set would point at a deleted object once the
  // source was gone.
  EXPECT_EQ(copy->polylineAt(1)->ownerStyleSet(), copy);
  RvDbCorridorStyleSet target;
  EXPECT_EQ(target.copyFrom(&tree), Acad::eOk);
  expectSameCorridorSet(target, tree);
  RvAgTestLinked other;
  EXPECT_EQ(target.copyFrom(&other), Acad::eNotThatKindOfClass);
}

TEST_F(CorridorStyleSetTest, CreateDefaultTakesTheStandardStylesOfTheTree) {
  const rvagtest::StyleBranch branch = rvagtest::buildStyleBranch(db, false);
  {
    // The surface folder has no standard style.
    AcDbObjectId surfaceFolder;
    {
      // The folder is reached through the owner of its standard style. The inner block closes that
      // style before the folder is opened for write and the entry removed.
      AcDbObjectPointer<AcDbObject> standard(branch.standard.at(73), AcDb::kForRead);
      ASSERT_EQ(standard.openStatus(), Acad::eOk);
      surfaceFolder = standard->ownerId();
    }
    AcDbObjectPointer<RvDbTreeNode> folder(surfaceFolder, AcDb::kForWrite);
    ASSERT_EQ(folder.openStatus(), Acad::eOk);
    folder->remove(u"Стандартный");
  }
  RvDbCorridorStyleSet set;
  RvRsCorridorStyleSetCode* listed = set.polylineAppend(u"ROAD");
  // The surface default starts with a style although its folder no longer has a standard one.
  // createDefault must set it to null and not keep the old value.
  set.surfaceCodeDefault()->setObjectStyleId(styleA);
  set.createDefault();
  EXPECT_EQ(set.polylineCodeDefault()->objectStyleId(), branch.standard.at(72));
  EXPECT_EQ(set.polylineCodeNoCodes()->objectStyleId(), branch.standard.at(72));
  EXPECT_TRUE(set.surfaceCodeDefault()->objectStyleId().isNull());
  EXPECT_TRUE(set.surfaceCodeNoCodes()->objectStyleId().isNull());
  // Only the fixed entries are given styles. A code already in the list keeps what it has, here
  // null.
  EXPECT_TRUE(listed->objectStyleId().isNull());
}

TEST_F(CorridorStyleSetTest, CreateDefaultWithoutATreeLeavesEveryStyleNull) {
  RvDbCorridorStyleSet set;
  // The style set here has to be gone afterwards: without a tree there is nothing to take, and an
  // old id must not stay behind.
  set.polylineCodeDefault()->setObjectStyleId(styleA);
  set.createDefault();
  EXPECT_TRUE(set.polylineCodeDefault()->objectStyleId().isNull());
  EXPECT_TRUE(set.surfaceCodeNoCodes()->objectStyleId().isNull());
}

TEST_F(CorridorStyleSetTest, TheManagerFilesNewCorridorStylesInTheirFolders) {
  const rvagtest::StyleBranch branch = rvagtest::buildStyleBranch(db, false);
  RvAgStyleManager manager;
  struct Case {
    RvAg::StyleType kind;
    const char16_t* typeCaption;
  };
  const Case cases[] = {
      {RvAg::kStyleCorridorPolyline, u"Стиль объекта коридора - Струна"},
      {RvAg::kStyleCorridorSurface, u"Стиль объекта коридора - Поверхность"},
      {RvAg::kStyleCorridorSet, u"Набор стилей коридора"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    const AcDbObjectId id = manager.createDefault(c.kind, u"Дорога", &db);
    ASSERT_FALSE(id.isNull());
    // The id is looked up again in the folder of its kind, which shows that the object is filed in
    // the tree and not just added to the drawing. The kind is then worked out from the id alone.
    EXPECT_EQ(rvagtest::nodeEntry(manager.styleRoot(c.kind, &db), u"Дорога"), id);
    EXPECT_EQ(manager.styleType(id), c.kind);
    // The three kinds are different classes, so the object is opened through their common base,
    // which has the name and the type caption.
    AcDbObjectPointer<RvDbStyleObject> style(id, AcDb::kForRead);
    ASSERT_EQ(style.openStatus(), Acad::eOk);
    EXPECT_EQ(style->name(), CString(u"Дорога"));
    EXPECT_EQ(style->typeString(), CString(c.typeCaption));
    // An existing name is never replaced.
    EXPECT_TRUE(manager.createDefault(c.kind, u"Дорога", &db).isNull());
  }
  // The new set's fixed entries take the standard string and surface styles.
  AcDbObjectPointer<RvDbCorridorStyleSet> made(
      rvagtest::nodeEntry(manager.styleRoot(RvAg::kStyleCorridorSet, &db), u"Дорога"), AcDb::kForRead);
  ASSERT_EQ(made.openStatus(), Acad::eOk);
  // The manager gives a new set the same result as createDefault with a complete tree: both string
  // entries take one standard style and both surface entries the other.
  EXPECT_EQ(made->polylineCodeDefault()->objectStyleId(), branch.standard.at(72));
  EXPECT_EQ(made->polylineCodeNoCodes()->objectStyleId(), branch.standard.at(72));
  EXPECT_EQ(made->surfaceCodeDefault()->objectStyleId(), branch.standard.at(73));
  EXPECT_EQ(made->surfaceCodeNoCodes()->objectStyleId(), branch.standard.at(73));
  EXPECT_EQ(made->polylineCount(), 0);
}

TEST_F(CorridorStyleSetTest, ASetWithCodesSurvivesSaveAndReopen) {
  auto* set = new RvDbCorridorStyleSet();
  fillCorridorSet(*set, styleA, styleB);
  set->setName(u"Дорога");
  AcDbObjectId id;
  // The set is added to the drawing that holds the styles its entries point at. It is then closed,
  // so that it can be saved and opened again by id.
  ASSERT_EQ(db.addAcDbObject(id, set), Acad::eOk);
  set->close();
  // The target database is created empty, as reading a drawing file into it requires. It is
  // declared before the pointer that opens the set, so the set is closed before the database is
  // destroyed.
  AcDbDatabase back(false, true);
  const AcDbObjectId backId = rvagtest::saveAndReopen(db, back, id);
  AcDbObjectPointer<RvDbCorridorStyleSet> read(backId, AcDb::kForRead);
  ASSERT_EQ(read.openStatus(), Acad::eOk);
  AcDbObjectPointer<RvDbCorridorStyleSet> source(id, AcDb::kForRead);
  ASSERT_EQ(source.openStatus(), Acad::eOk);
  expectSameCorridorSet(*read, *source);
  EXPECT_EQ(read->name(), CString(u"Дорога"));
  // Handles are equal in both drawings, so comparing them cannot show where an id leads. This line
  // checks that it points into the reopened drawing and not back to the source.
  EXPECT_EQ(read->polylineAt(1)->objectStyleId().database(), &back);
  EXPECT_EQ(read->polylineAt(1)->ownerStyleSet(), read.object());
  EXPECT_EQ(read->surfaceAt(0)->ownerDbObject(), read.object());
}

TEST_F(CorridorStyleSetTest, AVersionZeroSetReadsWithoutCodes) {
  RvDbCorridorStyleSet set;
  set.polylineAppend(u"ROAD");
  set.surfaceAppend(u"Top");
  // The set has codes before the read. The old record brings none, so both lists must end up empty
  // and not keep what they had.
  ASSERT_EQ(readRecord(set, recordBytes(CorridorSetOfVersion(0), &db), &db), Acad::eOk);
  EXPECT_EQ(set.polylineCount(), 0);
  EXPECT_EQ(set.surfaceCount(), 0);
  // The record says nothing about the fixed entries, but they must still be there with their
  // codes.
  EXPECT_EQ(set.polylineCodeDefault()->code(), CString(u"<ПО УМОЛЧАНИЮ>"));
}

TEST_F(CorridorStyleSetTest, NewerSetsAndEntriesAreRefusedAndLeaveTheSet) {
  RvDbCorridorStyleSet set;
  fillCorridorSet(set, styleA, styleB);
  RvDbCorridorStyleSet before(set);
  // This status tells the database to keep the object as a proxy, so data of a later release is
  // preserved and not misread.
  EXPECT_EQ(readRecord(set, recordBytes(CorridorSetOfVersion(2), &db), &db), Acad::eMakeMeProxy);
  expectSameCorridorSet(set, before);
  // The reader stops at the entry it cannot read, and answers its status.
  EXPECT_EQ(readRecord(set, recordBytes(CorridorSetWithNewerEntry(), &db), &db), Acad::eMakeMeProxy);
  expectSameCorridorSet(set, before);
}

TEST_F(CorridorStyleSetTest, DamagedSetRecordsAreRefusedWithTheirStatusAndLeaveTheSet) {
  RvDbCorridorStyleSet source;
  fillCorridorSet(source, styleA, styleB);
  const std::string valid = recordBytes(source, &db);
  RvDbCorridorStyleSet kept;
  kept.polylineAppend(u"KEPT");
  // Each prefix is the record cut off at some point, which may fall inside a string, an id or a
  // count. None may be accepted as a shorter but complete set.
  rvdamage::forEachPrefix(valid, [&](const std::string& bytes) {
    RvDbCorridorStyleSet read(kept);
    // The filer is made here and not through readRecord because its own status is needed
    // afterwards.
    AcDbBinaryDwgFiler filer(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size(), AcDb::kFileFiler, &db);
    const Acad::ErrorStatus es = read.dwgInFields(&filer);
    EXPECT_NE(es, Acad::eOk);
    // If the filer ran out of data, its status must come back unchanged. If it did not, the set
    // refused the content itself, and any error will do.
    if (filer.filerStatus() != Acad::eOk) { EXPECT_EQ(es, filer.filerStatus()); }
    expectSameCorridorSet(read, kept);
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& bytes) {
    RvDbCorridorStyleSet read(kept);
    // A changed byte can still give a readable record, for example another letter in a
    // description. So success is allowed, and only a refused read has to leave the set as it was.
    if (readRecord(read, bytes, &db) != Acad::eOk) expectSameCorridorSet(read, kept);
  });
  rvdamage::writeSeed("corridor_style_records", "corridor_style_set", valid);
}

TEST_F(CorridorStyleSetTest, TheSetClassIsRegisteredWithTheModule) {
  std::unique_ptr<AcRxObject> made(rvagtest::expectModuleClass(u"RvDbCorridorStyleSet", u"RvDbLabelSet",
                                                               u"RVDBCORRIDORSTYLESET", u"Набор стилей коридора", 1));
  // The static cast below checks nothing, so the pointer has to be tested first.
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(static_cast<RvDbCorridorStyleSet*>(made.get())->polylineCount(), 0);
}

}  // namespace
