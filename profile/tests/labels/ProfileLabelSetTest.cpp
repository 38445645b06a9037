// The profile label set: the minor generator rule, order, owner delegation, the default set,
// registration and filing.
#include <gtest/gtest.h>

#include <vector>

#include "ProfileLabelTestSupport.h"
#include "rvdamage.h"
#include "RvDbProfileLabelSet.h"
#include "RvDbTreeNode.h"
#include "rxboiler.h"

using rvpflabeltest::expectSameGenerator;
using rvpflabeltest::fillGenerator;
using rvpfviewtest::handBytes;
using rvpfviewtest::readRecord;
using rvpfviewtest::recordBytes;

namespace {
using Generator = RvRsProfileGenerator;
using Set = RvDbProfileLabelSet;

// Turns a set into plain vectors of kinds and of link positions, so that one comparison checks the
// order or the links of the whole set and a failure prints both lists.
class ProfileLabelSetTest : public rvpflabeltest::ProfileLabelDrawingTest {
protected:
  // Gives the enumerators as their integer values, in set order. The numbers used below are 0 for
  // a station major, 1 for a station minor, 2 for PVI, 3 for a tangent and 6 for HGP.
  std::vector<int> kinds(const Set& set) {
    std::vector<int> out;
    for (int i = 0; i < set.count(); ++i) out.push_back(set.at(i)->generatorType());
    return out;
  }
  // Major, minor, major, minor, each filled with its own values.
  void fillFour(Set& set) {
    const Generator::GeneratorType order[] = {Generator::kStationMajor, Generator::kStationMinor,
                                              Generator::kStationMajor, Generator::kStationMinor};
    int seed = 1;
    for (Generator::GeneratorType kind : order) {
      auto* g = new Generator();
      // The kind has to be set after the filling, because fillGenerator sets kWorkElevation
      // itself, and before the append, because append checks the minor rule by the kind. Seeds 1
      // to 4 give starts 11 to 14 and alternate the style between idA and idB.
      fillGenerator(*g, idA(), idB(), seed++);
      g->setGeneratorType(kind);
      ASSERT_TRUE(set.append(g));
    }
  }
  void expectSameSet(const Set& expected, const Set& actual) {
    // The counts are asserted before the loop because at() gives null past the end and the loop
    // dereferences both results. A failing assert leaves just this helper; the calling test goes
    // on.
    ASSERT_EQ(actual.count(), expected.count());
    for (int i = 0; i < expected.count(); ++i) {
      SCOPED_TRACE(i);
      expectSameGenerator(*expected.at(i), *actual.at(i));
    }
  }
  // The index of each generator's major generator in the set, -1 for none.
  std::vector<int> majorIndices(const Set& set) {
    // Compares addresses, so a link counts only when it leads to a generator of this same set. A
    // link into another set, or a null one, stays -1. The set made by fillFour gives -1, 0, -1, 2.
    std::vector<int> out;
    for (int i = 0; i < set.count(); ++i) {
      int found = -1;
      for (int j = 0; j < set.count(); ++j) {
        if (set.at(i)->majorGenerator() == set.at(j)) found = j;
      }
      out.push_back(found);
    }
    return out;
  }
  // The base set record, then the own version and the generators as written by `generators`.
  std::string setBytes(Adesk::UInt32 version, const std::function<void(AcDbDwgFiler&)>& generators) {
    // Takes the version as a parameter so that the tests can build records that the class itself
    // would not write. The base part comes from a default base set, because a read has to get past
    // it before it reaches the version.
    return handBytes(&db, [&](AcDbDwgFiler& f) {
      const RvDbLabelSet base;
      ASSERT_EQ(base.dwgOutFields(&f), Acad::eOk);
      f.writeUInt32(version);
      generators(f);
    });
  }
};

}  // namespace

TEST_F(ProfileLabelSetTest, AMinorIsAppendedOnlyRightAfterAMajor) {
  Set set;
  // The creating form: null and nothing kept.
  EXPECT_EQ(set.append(Generator::kStationMinor, idA()), nullptr);
  EXPECT_EQ(set.count(), 0);
  // A new generator is of kind 2, PVI, so the set is no longer empty but its last entry is still
  // not a major. This separates the rule "after a major" from "not first".
  ASSERT_TRUE(set.append(new Generator()));
  // The taking form destroys what it refuses (the leak check of the test run watches it).
  auto* lone = new Generator();
  lone->setGeneratorType(Generator::kStationMinor);
  // Ownership goes over with the call even when the answer is false, so lone must not be used or
  // deleted after this line.
  EXPECT_FALSE(set.append(lone));
  ASSERT_EQ(set.count(), 1);
  EXPECT_EQ(set.append(Generator::kStationMinor, idA()), nullptr);
  Generator* major = set.append(Generator::kStationMajor, idA());
  ASSERT_NE(major, nullptr);
  Generator* minor = set.append(Generator::kStationMinor, idB());
  ASSERT_NE(minor, nullptr);
  EXPECT_EQ(minor->majorGenerator(), major);
  EXPECT_EQ(minor->styleId(), idB());
  EXPECT_EQ(minor->generatorType(), Generator::kStationMinor);
  // The minor just appended is now the last entry, and the rule looks at the last entry alone: a
  // major further back does not help, so two minors in a row are refused.
  EXPECT_EQ(set.append(Generator::kStationMinor, idB()), nullptr);  // after a minor
  EXPECT_EQ(kinds(set), (std::vector<int>{2, 0, 1}));
  EXPECT_FALSE(set.append(nullptr));
}

TEST_F(ProfileLabelSetTest, InsertAtLinksAMinorRightAfterAMajor) {
  Set set;
  Generator* pvi = set.append(Generator::kPVI, idA());
  Generator* major = set.append(Generator::kStationMajor, idA());
  auto* linked = new Generator();
  linked->setGeneratorType(Generator::kStationMinor);
  // Index 2 equals the count, which is a valid place: the end. The entry before it is the major at
  // index 1, so the link is made just as append would make it.
  EXPECT_TRUE(set.insertAt(2, linked));
  EXPECT_EQ(linked->majorGenerator(), major);
  auto* unlinked = new Generator();
  unlinked->setGeneratorType(Generator::kStationMinor);
  // Unlike append, insertAt accepts a minor without a major before it. The major and its linked
  // minor move up to 2 and 3, which gives the kinds 2, 1, 0, 1 below.
  EXPECT_TRUE(set.insertAt(1, unlinked));  // after the PVI generator: kept, without a major
  EXPECT_EQ(unlinked->majorGenerator(), nullptr);
  EXPECT_EQ(set.at(0), pvi);
  EXPECT_EQ(kinds(set), (std::vector<int>{2, 1, 0, 1}));
  // With four entries the valid places are 0 to 4, so 5 is the first one refused.
  EXPECT_FALSE(set.insertAt(5, new Generator()));
  EXPECT_FALSE(set.insertAt(-1, new Generator()));
  EXPECT_FALSE(set.insertAt(0, nullptr));
  EXPECT_EQ(set.count(), 4);
}

TEST_F(ProfileLabelSetTest, AccessAndRemovalAreBoundsChecked) {
  Set set;
  Generator* major = set.append(Generator::kStationMajor, idA());
  Generator* minor = set.append(Generator::kStationMinor, idA());
  set.append(Generator::kTangent, idA());
  EXPECT_EQ(set.at(-1), nullptr);
  EXPECT_EQ(set.at(3), nullptr);
  // An index outside 0 to 2 is ignored without an error, since removeAt has no result to report it
  // with; the count below shows that nothing went.
  set.removeAt(3);
  set.removeAt(-1);
  EXPECT_EQ(set.count(), 3);
  // Removing a major does not take its minor along. The minor moves to index 0 and its back
  // pointer has to be cleared, or it would lead to freed memory. The local major dangles from here
  // on.
  set.removeAt(0);
  EXPECT_EQ(set.at(0), minor);
  EXPECT_EQ(minor->majorGenerator(), nullptr);  // no link to the destroyed major
  (void)major;
  set.removeAll();
  EXPECT_EQ(set.count(), 0);
}

TEST_F(ProfileLabelSetTest, SortOrdersByKindAndKeepsMinorLinks) {
  Set set;
  for (auto kind : {Generator::kTangent, Generator::kStationMajor, Generator::kPVI, Generator::kStationMinor}) {
    auto* g = new Generator();
    g->setGeneratorType(kind);
    // Placed with insertAt because append would refuse the minor, which follows a PVI generator
    // here. The kinds start as 3, 0, 2, 1.
    ASSERT_TRUE(set.insertAt(set.count(), g));
  }
  set.sort();
  EXPECT_EQ(kinds(set), (std::vector<int>{0, 1, 2, 3}));

  Set pairs;
  Generator* pviFirst = pairs.append(Generator::kPVI, idA());
  Generator* majorA = pairs.append(Generator::kStationMajor, idA());
  Generator* minorA = pairs.append(Generator::kStationMinor, idA());
  Generator* majorB = pairs.append(Generator::kStationMajor, idB());
  Generator* minorB = pairs.append(Generator::kStationMinor, idB());
  (void)pviFirst;
  pairs.sort();
  // Sorting puts both majors before both minors, so a minor no longer stands right after its own
  // major. The links hold because sort moves the generators without working the links out again
  // from the new neighbours.
  EXPECT_EQ(kinds(pairs), (std::vector<int>{0, 0, 1, 1, 2}));
  EXPECT_EQ(minorA->majorGenerator(), majorA);
  EXPECT_EQ(minorB->majorGenerator(), majorB);
}

TEST_F(ProfileLabelSetTest, TheExchangeSchemeFixesTheOrderOfEqualKinds) {
  // Worked by hand through the exchanges of every pair (i, j) where kind(i) < kind(j): start
  // A0 B2 C0 D1; i=0: swap with j=1 -> B2 A0 C0 D1; i=1: swap with j=0 -> A0 B2 C0 D1;
  // i=2: swap with j=1 -> A0 C0 B2 D1; i=3: swap with j=2 -> A0 C0 D1 B2.
  Set set;
  Generator* a = set.append(Generator::kStationMajor, idA());
  Generator* b = set.append(Generator::kPVI, idA());
  Generator* c = set.append(Generator::kStationMajor, idB());
  auto* d = new Generator();
  d->setGeneratorType(Generator::kStationMinor);
  set.insertAt(3, d);
  set.sort();
  // Addresses are compared and not kinds, because A and C are both majors: the kinds would read 0,
  // 0, 1, 2 whichever of the two came first.
  EXPECT_EQ(set.at(0), a);
  EXPECT_EQ(set.at(1), c);
  EXPECT_EQ(set.at(2), d);
  EXPECT_EQ(set.at(3), b);
}

TEST_F(ProfileLabelSetTest, AssignmentMakesDeepCopiesForTheTargetsOwner) {
  Set source;
  fillFour(source);
  auto* lone = new Generator();
  lone->setGeneratorType(Generator::kStationMinor);
  source.insertAt(0, lone);  // a minor without a major is copied too
  Set owner;
  Set target;
  target.setOwnerDbObject(&owner);
  // Gives the target contents of its own, so that the assignment has something to replace. Had it
  // added to them, the count would be six and not five.
  target.append(Generator::kHGP, idC());
  target = source;
  expectSameSet(source, target);
  // The lone minor in front moves the four others up by one, so their links 0 and 2 become 1 and
  // 3. Since majorIndices searches the target alone, this also proves that the copied minors point
  // to the copied majors and not to those of the source.
  EXPECT_EQ(majorIndices(target), (std::vector<int>{-1, -1, 1, -1, 3}));
  for (int i = 0; i < target.count(); ++i) {
    EXPECT_NE(target.at(i), source.at(i));
    EXPECT_EQ(target.at(i)->ownerDbObject(), &owner);
  }
  // The owner belongs to the place where a set lives and not to its contents, so assignment leaves
  // it as it was. The copy constructed below has been given no owner and therefore answers with
  // itself.
  EXPECT_EQ(target.ownerDbObject(), &owner);
  const Set copy(source);
  expectSameSet(source, copy);
  EXPECT_EQ(copy.at(1)->ownerDbObject(), &copy);
  // Self-assignment has to keep the five generators; emptying the target before copying would lose
  // them.
  target = target;
  EXPECT_EQ(target.count(), 5);
}

TEST_F(ProfileLabelSetTest, AnEmbeddedSetHandsItsOwnerOn) {
  Set alone;
  EXPECT_EQ(alone.ownerDbObject(), &alone);
  Generator* major = alone.append(Generator::kStationMajor, idA());
  auto* minor = new Generator();
  // This minor hangs on the major and is not an entry of the set. Its owner is therefore reached
  // through the major, which the checks below follow over two steps.
  major->minorAppend(minor);
  EXPECT_EQ(major->ownerDbObject(), &alone);
  EXPECT_EQ(minor->ownerDbObject(), &alone);
  Set owner;
  // The owner changes after the generators are in place, so they must follow the set's current
  // owner and not one remembered when they were added.
  alone.setOwnerDbObject(&owner);
  EXPECT_EQ(alone.ownerDbObject(), &owner);
  EXPECT_EQ(major->ownerDbObject(), &owner);
  EXPECT_EQ(minor->ownerDbObject(), &owner);
  alone.setOwnerDbObject(nullptr);
  EXPECT_EQ(minor->ownerDbObject(), &alone);
}

TEST_F(ProfileLabelSetTest, AnEmbeddedSetChecksAccessOnItsOwner) {
  auto* owner = new Set();
  AcDbObjectId ownerId;
  ASSERT_EQ(db.addAcDbObject(ownerId, owner), Acad::eOk);
  owner->close();
  // Closing and opening again starts a new write session, so isModified is false at first and can
  // turn true only through the change made by the embedded set.
  ASSERT_EQ(acdbOpenObject(owner, ownerId, AcDb::kForWrite), Acad::eOk);
  Set embedded;
  embedded.setOwnerDbObject(owner);
  EXPECT_FALSE(owner->isModified());
  embedded.append(Generator::kPVI, idA());
  EXPECT_TRUE(owner->isModified());  // the change was recorded on the owner
  owner->close();
  ASSERT_EQ(acdbOpenObject(owner, ownerId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(embedded.count(), 1);
  // Changing the set while its owner is open only for reading stops like a change of the owner.
  EXPECT_DEATH(embedded.append(Generator::kTangent, idA()), "");
  owner->close();
}

TEST_F(ProfileLabelSetTest, TheDefaultSetLabelsPVIsAndTangentsWithTheStandardStyles) {
  const AcDbObjectId pviStyle = addLabelStyle(u"Profile_Label_PVI", u"Стандартный", new RvDbTreeNode());
  // A second style in the same folder shows that the default set chooses by name and does not take
  // just whatever the folder holds. Plain tree nodes do as styles here because only their ids are
  // compared.
  addLabelStyle(u"Profile_Label_PVI", u"Другой", new RvDbTreeNode());
  const AcDbObjectId tangentStyle = addLabelStyle(u"Profile_Label_Tangent", u"Стандартный", new RvDbTreeNode());
  Set set;
  set.createDefault();
  ASSERT_EQ(set.count(), 2);
  const struct {
    int kind;
    AcDbObjectId style;
  } expected[] = {{2, pviStyle}, {3, tangentStyle}};
  for (int i = 0; i < 2; ++i) {
    const Generator* g = set.at(i);
    EXPECT_EQ(g->generatorType(), expected[i].kind);
    EXPECT_EQ(g->styleId(), expected[i].style);
    EXPECT_TRUE(g->useStart());
    EXPECT_EQ(g->start(), 0.0);
    EXPECT_TRUE(g->useEnd());
    EXPECT_EQ(g->end(), 0.0);
    EXPECT_EQ(g->ownerDbObject(), &set);
  }
  // Guards the loop above: if both ids were equal, for instance both null after failed additions,
  // the style checks would pass without telling the two folders apart.
  EXPECT_NE(pviStyle, tangentStyle);
}

TEST_F(ProfileLabelSetTest, TheDefaultSetWithoutStyleFoldersHasNullStyles) {
  Set set;
  set.createDefault();
  ASSERT_EQ(set.count(), 2);
  // A style that is not found does not stop createDefault: both generators are still made, with
  // null style ids. Code that uses a default set has to expect that.
  EXPECT_TRUE(set.at(0)->styleId().isNull());
  EXPECT_TRUE(set.at(1)->styleId().isNull());
  EXPECT_EQ(set.at(1)->generatorType(), Generator::kTangent);
}

TEST_F(ProfileLabelSetTest, TheClassIsRegisteredUnderItsNames) {
  AcRxClass* cls = Set::desc();
  ASSERT_NE(cls, nullptr);
  // The names are wrapped in CString so that the text is compared and not the addresses of the two
  // strings.
  EXPECT_EQ(CString(cls->name()), CString(u"RvDbProfileLabelSet"));
  ASSERT_NE(cls->myParent(), nullptr);
  EXPECT_EQ(CString(cls->myParent()->name()), CString(u"RvDbLabelSet"));
  EXPECT_EQ(CString(cls->dxfName()), CString(u"RVDBPROFILELABELSET"));
  const CString tabs = u"\t\t\t\t\t\t|";
  // The host keeps the text without the double quotes around it.
  const CString text = CString(u"RvProfile") + tabs + u"Product Desc:     Набор подписей профиля" + tabs +
                       u"Company:          ВЕСТРА" + tabs + u"WEB Address:      https://vestra.example";
  EXPECT_EQ(CString(cls->appName()), text);
  EXPECT_EQ(cls->proxyFlags(), 0);
  Set::rxInit();  // the same descriptor again changes nothing
  EXPECT_EQ(Set::desc(), cls);
  // The class descriptor makes an empty object that belongs to no database, so the test deletes it
  // itself.
  AcRxObject* made = cls->create();
  ASSERT_NE(made, nullptr);
  Set* set = Set::cast(made);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->count(), 0);
  EXPECT_EQ(set->isA(), cls);
  delete made;
}

TEST_F(ProfileLabelSetTest, MajorMinorMajorMinorSortedSavedAndReopenedKeepsFour) {
  Set set;
  fillFour(set);
  set.sort();
  ASSERT_EQ(set.count(), 4);
  AcDbObjectId id;
  // The drawing takes ownership of what is added to it, so a copy on the heap is stored and the
  // local set stays available for the comparisons below.
  auto* stored = new Set(set);
  ASSERT_EQ(db.addAcDbObject(id, stored), Acad::eOk);
  stored->close();
  // Through a file filer: the record as a drawing keeps it.
  Set* opened = nullptr;
  ASSERT_EQ(acdbOpenObject(opened, id, AcDb::kForRead), Acad::eOk);
  const std::string bytes = recordBytes(*opened, &db);
  opened->close();
  Set reopened;
  ASSERT_EQ(readRecord(reopened, bytes, &db), Acad::eOk);
  ASSERT_EQ(reopened.count(), 4);
  // This passes although the links differ, because expectSameGenerator does not compare the
  // majorGenerator of the generators it is given. The links are checked apart from it below.
  expectSameSet(set, reopened);
  // Sorted: major A, major B, minor A, minor B. The sorted set keeps its links; read again, only the
  // minor right after a major is linked (to major B), the other minor is kept without one.
  EXPECT_EQ(majorIndices(set), (std::vector<int>{-1, -1, 0, 1}));
  EXPECT_EQ(majorIndices(reopened), (std::vector<int>{-1, -1, 1, -1}));
  // The two sets have different links but the same bytes: a link is not filed, it is made again
  // from the order when the record is read.
  EXPECT_EQ(recordBytes(reopened, &db), recordBytes(set, &db));
}

TEST_F(ProfileLabelSetTest, EveryFiledGeneratorIsKeptWhenRead) {
  Set source;
  auto* lone = new Generator();
  lone->setGeneratorType(Generator::kStationMinor);
  fillGenerator(*lone, idA(), idB(), 5);
  // The kind is set a second time because fillGenerator has just replaced it with kWorkElevation.
  lone->setGeneratorType(Generator::kStationMinor);
  source.insertAt(0, lone);
  source.append(Generator::kPVI, idA());
  auto* afterPVI = new Generator();
  afterPVI->setGeneratorType(Generator::kStationMinor);
  source.insertAt(2, afterPVI);
  Set read;
  // An entry that the read has to replace: the kinds below hold no 3, so a successful read does
  // not add to what was there.
  read.append(Generator::kTangent, idC());
  ASSERT_EQ(readRecord(read, recordBytes(source, &db), &db), Acad::eOk);
  EXPECT_EQ(kinds(read), (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(read.at(0)->majorGenerator(), nullptr);
  EXPECT_EQ(read.at(0)->ownerDbObject(), &read);
  expectSameSet(source, read);
  EXPECT_EQ(majorIndices(read), (std::vector<int>{-1, -1, -1}));
}

TEST_F(ProfileLabelSetTest, VersionsOtherThanOneReadNothingOrAreRefused) {
  const struct {
    const char* what;
    Adesk::UInt32 version;
    Acad::ErrorStatus status;
  } cases[] = {{"version 0 reads nothing more", 0, Acad::eOk},
               {"version 2 is newer", 2, Acad::eMakeMeProxy},
               {"a far newer version", 77, Acad::eMakeMeProxy}};
  for (const auto& c : cases) {
    Set set;
    set.append(Generator::kHGP, idA());
    // A count and a generator follow that must not be read.
    const std::string bytes = setBytes(c.version, [&](AcDbDwgFiler& f) { f.writeInt32(5); });
    EXPECT_EQ(readRecord(set, bytes, &db), c.status) << c.what;
    EXPECT_EQ(kinds(set), (std::vector<int>{6})) << c.what;
  }
}

TEST_F(ProfileLabelSetTest, TheSetRecordLayoutIsBaseVersionCountGenerators) {
  Set set;
  Generator* g = set.append(Generator::kCurveCrest, idA());
  // The copy writes the expected bytes, so the comparison pins the order of the parts in the set's
  // record; the layout inside a generator is whatever its own dwgOutFields writes.
  Generator expectedGenerator(*g);
  const std::string expected = setBytes(1, [&](AcDbDwgFiler& f) {
    f.writeInt32(1);
    ASSERT_EQ(expectedGenerator.dwgOutFields(&f), Acad::eOk);
  });
  EXPECT_EQ(recordBytes(set, &db), expected);
}

TEST_F(ProfileLabelSetTest, AFailingGeneratorStopsTheReadAndLeavesTheSet) {
  // The second generator is of a newer version: its status comes back, nothing is taken.
  Generator good;
  const std::string bytes = setBytes(1, [&](AcDbDwgFiler& f) {
    f.writeInt32(2);
    ASSERT_EQ(good.dwgOutFields(&f), Acad::eOk);
    // The base part is valid, so the status can come only from the generator's own version 9 after
    // it. By then the first generator has been read without error and has to be dropped again.
    rvpflabeltest::writeBaseGeneratorFields(f, u"", AcDbObjectId::kNull);
    f.writeUInt32(9);
  });
  Set set;
  set.append(Generator::kHGP, idA());
  EXPECT_EQ(readRecord(set, bytes, &db), Acad::eMakeMeProxy);
  EXPECT_EQ(kinds(set), (std::vector<int>{6}));
  // A negative count is an error of its own and is not taken as an empty set, which would have
  // cleared the HGP generator.
  const std::string negative = setBytes(1, [](AcDbDwgFiler& f) { f.writeInt32(-1); });
  EXPECT_EQ(readRecord(set, negative, &db), Acad::eDwgObjectImproperlyRead);
  EXPECT_EQ(set.count(), 1);
}

TEST_F(ProfileLabelSetTest, EveryCutRecordIsRefusedAndChangesNothing) {
  Set source;
  fillFour(source);
  // Adds a nested minor, so that some of the cuts fall inside a generator filed within another
  // one.
  source.at(0)->minorAppend(new Generator());
  const std::string bytes = recordBytes(source, &db);
  Set before;
  before.append(Generator::kHGP, idC());
  before.append(Generator::kStationMajor, idB());
  before.append(Generator::kStationMinor, idA());
  rvdamage::writeSeed("profile_label_records", "label_set", bytes);
  rvdamage::forEachPrefix(bytes, [&](const std::string& cut) {
    // Stops after the first failing cut, since the following ones would mostly repeat the same
    // message.
    if (HasFailure()) return;
    Set target(before);
    EXPECT_NE(readRecord(target, cut, &db), Acad::eOk) << cut.size();
    expectSameSet(before, target);
  });
}

TEST_F(ProfileLabelSetTest, ChangedBytesAreReadOrRefusedWithoutHarm) {
  Set source;
  fillFour(source);
  const std::string bytes = recordBytes(source, &db);
  rvdamage::forEachByteChange(bytes, [&](const std::string& damaged) {
    Set target;
    (void)readRecord(target, damaged, &db);
    Acad::ErrorStatus es = Acad::eOk;
    (void)recordBytes(target, &db, &es);
    EXPECT_EQ(es, Acad::eOk);
    for (int i = 0; i < target.count(); ++i) EXPECT_EQ(target.at(i)->ownerDbObject(), &target);
  });
}
