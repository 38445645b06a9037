// The alignment label set: its class registration, the rules for adding minor-station generators,
// sorting, aliases and label ids, copying and applying a set, the owner it delegates to, the default
// contents from the station label styles, and the filing of versions 1 to 3 with damaged records
// refused.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../AlignmentTestSupport.h"
#include "RvAgRegistration.h"
#include "RvDbAlignmentLabelSet.h"
#include "RvDbTreeNode.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "rvdamage.h"
#include "rxregsvc.h"

namespace {
using Generator = RvRsAlignmentGenerator;
using Set = RvDbAlignmentLabelSet;

class AlignmentLabelSet : public rvagtest::WorkingDrawingTest {
protected:
  void SetUp() override {
    // The base set-up has to run first, because it provides the drawing into which the two linked
    // objects are put.
    WorkingDrawingTest::SetUp();
    profile = rvagtest::addLinked(db, u"Профиль");
    other = rvagtest::addLinked(db, u"Другой");
  }
  AcDbObjectId profile;
  AcDbObjectId other;
};

std::vector<int> typesOf(const Set& set) {
  std::vector<int> types;
  // Types are collected as plain numbers, so a whole order can be compared at once, for example
  // {0, 1, 2, 4} for start-end, station, minor station and PI.
  for (int i = 0; i < set.count(); ++i) types.push_back(set.at(i)->generatorType());
  return types;
}

Generator* generatorOfType(Generator::GeneratorType type) {
  // The caller owns the generator until a set or a parent generator accepts it.
  auto* g = new Generator();
  g->setGeneratorType(type);
  return g;
}

// The child node under the key, made when missing.
AcDbObjectId childNode(const AcDbObjectId& parentId, const ACHAR* key) {
  RvDbTreeNode* parent = nullptr;
  // A failed open is reported with EXPECT because the ASSERT macros return without a value and so
  // cannot be used in a function that returns an id.
  EXPECT_EQ(acdbOpenObject(parent, parentId, AcDb::kForWrite), Acad::eOk);
  const AcDbObjectId id = parent->create(key);
  parent->close();
  return id;
}

// The station label style folder of the drawing, with the styles root and the folders above it.
AcDbObjectId makeStationStyleFolder(AcDbDatabase& db) {
  AcDbDictionary* named = nullptr;
  EXPECT_EQ(db.getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
  auto* product = new AcDbDictionary();
  AcDbObjectId productId;
  // The new dictionary stays open for write after being added, so the styles node can be put into
  // it before it is closed.
  named->setAt(u"VESTREL", product, productId);
  named->close();
  auto* styles = new RvDbTreeNode(u"Styles");
  AcDbObjectId id;
  product->setAt(u"Styles", styles, id);
  styles->close();
  product->close();
  // Each round makes a child below the node from the round before, so `id` walks down one level
  // per key and ends at the station folder.
  for (const ACHAR* key : {u"Alignments_Root", u"Alignment", u"Alignment_Label_Styles", u"Alignment_Label_Station"})
    id = childNode(id, key);
  return id;
}

void addEntry(const AcDbObjectId& folderId, const ACHAR* name, const AcDbObjectId& id) {
  RvDbTreeNode* folder = nullptr;
  ASSERT_EQ(acdbOpenObject(folder, folderId, AcDb::kForWrite), Acad::eOk);
  folder->setAtReference(name, id);
  folder->close();
}

// A set written field by field as the stored version lays it out: a station generator, a minor
// station generator that refers to it, an HGP generator and a minor station generator after it (a
// damaged order that is dropped); then either label records or label ids, and two aliases.
struct SetLayout {
  Adesk::UInt32 version = Set::kCurrentVersionNumber;
  // A version 3 layout ignores this list, so a test may fill it for all versions alike.
  std::vector<Adesk::UInt8> oldKinds;  // versions 1 and 2: one version 1 record per kind
  Adesk::Int32 generatorCount = 4;
  // Counts stored in place of the true ones (the items follow as usual).
  Adesk::Int32 storedListCount = 0;
  // A separate flag decides whether the stored count replaces the true one, since any number, 0
  // and negatives included, can be the wrong count under test.
  bool storeListCount[3] = {false, false, false};  // label ids or records, aliases, (unused)
};

std::string setBytes(const SetLayout& layout, AcDbDatabase* db, const AcDbObjectId& profile,
                     const AcDbObjectId& other) {
  AcDbBinaryDwgFiler f(AcDb::kFileFiler, db);
  RvDbLabelSet base;
  base.setName(u"Набор");
  base.dwgOutFields(&f);
  f.writeUInt32(layout.version);
  if (layout.version >= 2) {
    // The flags get the values 2 to 8, so flag i must read back as 2 + i. Version 1 has no flags,
    // and there they keep their default of 1.
    for (Adesk::Int32 flag = 2; flag <= 8; ++flag) f.writeInt32(flag);
  }
  f.writeInt32(layout.generatorCount);
  const Generator::GeneratorType types[] = {Generator::kStation, Generator::kStationMinor, Generator::kHGP,
                                            Generator::kStationMinor};
  // Two limits are needed: a negative count writes no generators at all, and a count above four
  // must not run past the table of types.
  for (Adesk::Int32 i = 0; i < layout.generatorCount && i < 4; ++i) {
    Generator g;
    g.setGeneratorType(types[i]);
    // Styles alternate, so the generators at 0 and 2 get `profile` and the other two `other`; a
    // reader that mixes up generators is noticed by the style.
    g.setStyleId(i % 2 == 0 ? profile : other);
    g.dwgOutFields(&f);
  }
  if (layout.version >= 3) {
    f.writeInt32(layout.storeListCount[0] ? layout.storedListCount : 3);
    // The list holds `profile` twice on purpose: repeated ids are legal and must be read back in
    // order without being merged.
    for (const AcDbObjectId& id : {profile, other, profile}) f.writeSoftPointerId(id);
  } else {
    f.writeInt32(layout.storeListCount[0] ? layout.storedListCount : Adesk::Int32(layout.oldKinds.size()));
    for (Adesk::UInt8 kind : layout.oldKinds) {
      // Each old label is a complete version 1 record with a base part, its own version number and
      // then number, kind, position, fixed flag, element number and parameter.
      RvRsLabel().dwgOutFields(&f);
      f.writeUInt32(1);
      f.writeInt32(1);
      f.writeUInt8(kind);
      f.writePoint2d(AcGePoint2d(1, 2));
      f.writeBool(false);
      f.writeInt32(0);
      f.writeDouble(0.5);
    }
  }
  if (layout.version >= 2) {
    // The aliases come last in the record, so a count that is too large runs into the end of the
    // data and not into another list.
    f.writeInt32(layout.storeListCount[1] ? layout.storedListCount : 2);
    f.writeString(u"Проектный");
    f.writeSoftPointerId(profile);
    f.writeString(u"Черный");
    f.writeSoftPointerId(other);
  }
  return rvagtest::filedBytes(f);
}

// A set with every kind of content: generators with a two-level minor tree, labels, aliases, flags.
// The label ids are `other` and `profile` and the aliases' profiles `profile` and `other` unless given.
void fillSet(Set& set, const AcDbObjectId& profile, const AcDbObjectId& other, const AcDbObjectIdArray& labels = {},
             const AcDbObjectIdArray& aliases = {}) {
  set.setName(u"Полный");
  set.setDescription(u"все поля");
  Generator* station = set.append(Generator::kStation, profile);
  auto* minor = generatorOfType(Generator::kStationMinor);
  // The inner minor is attached first and its parent after it, which gives station, minor, minor:
  // the two levels that the round trip has to restore.
  minor->minorAppend(generatorOfType(Generator::kStationMinor));
  station->minorAppend(minor);
  // A minor station generator in the set's own list is accepted here only because the entry just
  // before it is a station generator. It is separate from the minor tree below that generator.
  set.append(Generator::kStationMinor, other);
  set.append(Generator::kPI, other)->setUseAliasProfile1(true);
  // An empty array stands for the default ids. A given alias array needs two entries, since both
  // are read below.
  const AcDbObjectIdArray labelIds = labels.isEmpty() ? AcDbObjectIdArray{other, profile} : labels;
  for (const AcDbObjectId& label : labelIds) set.labelAppend(label);
  const AcDbObjectIdArray profiles = aliases.isEmpty() ? AcDbObjectIdArray{profile, other} : aliases;
  set.aliasAppend(u"Проектный", profiles.at(0));
  set.aliasAppend(u"Черный", profiles.at(1));
  // The values start at 10 and differ from each other and from the default 1, so a flag that is
  // lost or swapped shows up.
  for (int i = 0; i < Set::kFlagCount; ++i) set.setFlag(i, 10 + i);
}

void expectSameSet(const Set& a, const Set& b) {
  EXPECT_EQ(a.name(), b.name());
  EXPECT_EQ(a.description(), b.description());
  for (int i = 0; i < Set::kFlagCount; ++i) EXPECT_EQ(a.flag(i), b.flag(i)) << i;
  // The sizes must agree before the loop, or it would index beyond the end of the shorter set.
  // ASSERT leaves this helper only; the calling test goes on.
  ASSERT_EQ(a.count(), b.count());
  for (int i = 0; i < a.count(); ++i) {
    EXPECT_EQ(a.at(i)->generatorType(), b.at(i)->generatorType());
    EXPECT_EQ(a.at(i)->styleId().handle(), b.at(i)->styleId().handle());
    EXPECT_EQ(a.at(i)->useAliasProfile1(), b.at(i)->useAliasProfile1());
    ASSERT_EQ(a.at(i)->minorCount(), b.at(i)->minorCount());
    for (int m = 0; m < a.at(i)->minorCount(); ++m)
      EXPECT_EQ(a.at(i)->minorAt(m)->minorCount(), b.at(i)->minorAt(m)->minorCount());
    // Generators must belong to the set that holds them. A copy that merely took over the pointer
    // would still name `a` here.
    EXPECT_EQ(b.at(i)->ownerLabelSet(), &b);
  }
  ASSERT_EQ(a.labelCount(), b.labelCount());
  for (int i = 0; i < a.labelCount(); ++i) EXPECT_EQ(a.labelAt(i).handle(), b.labelAt(i).handle());
  ASSERT_EQ(a.aliasCount(), b.aliasCount());
  for (int i = 0; i < a.aliasCount(); ++i) {
    EXPECT_EQ(a.aliasNameAt(i), b.aliasNameAt(i));
    EXPECT_EQ(a.aliasProfileAt(i).handle(), b.aliasProfileAt(i).handle());
  }
}
}  // namespace

TEST_F(AlignmentLabelSet, TheClassIsRegisteredUnderTheLabelSetBase) {
  AcRxObject* made = rvagtest::expectModuleClass(u"RvDbAlignmentLabelSet", u"RvDbLabelSet", u"RVDBALIGNMENTLABELSET",
                                                 u"Набор подписей трасс", RvAg::kSeparatorTabs);
  auto* set = Set::cast(made);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->count(), 0);
  // A new set has each flag at 1, which is also what remains when a stored version has no flags.
  for (int i = 0; i < Set::kFlagCount; ++i) EXPECT_EQ(set->flag(i), 1);
  // The helper passes ownership to the caller. `set` is the same object seen through a cast, so it
  // is deleted once.
  delete made;
}

TEST_F(AlignmentLabelSet, AMinorStationGeneratorNeedsAStationGeneratorBeforeIt) {
  const struct {
    const char* what;
    std::vector<Generator::GeneratorType> before;
    bool added;
  } cases[] = {{"empty set", {}, false},
               {"after geometry points", {Generator::kStation, Generator::kHGP}, false},
               {"after a minor", {Generator::kStation, Generator::kStationMinor}, false},
               {"after a station generator", {Generator::kHGP, Generator::kStation}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Set set;
    for (Generator::GeneratorType type : c.before) set.append(type, other);
    Generator* added = set.append(Generator::kStationMinor, profile);
    ASSERT_EQ(added != nullptr, c.added);
    EXPECT_EQ(set.count(), int(c.before.size()) + (c.added ? 1 : 0));
    if (!c.added) continue;
    // The new generator is the last entry, so its parent must be the one just before it, at
    // count() - 2.
    EXPECT_EQ(added->parentGenerator(), set.at(set.count() - 2));
    EXPECT_EQ(added->ownerLabelSet(), &set);
    EXPECT_EQ(added->styleId(), profile);
    EXPECT_EQ(added->ownerDbObject(), &set);
  }
  // A refused generator stays with the caller.
  Set set;
  // The set does not take a generator that it refuses, so the unique_ptr keeps it and frees it.
  // Releasing it to the set beforehand would leak it.
  std::unique_ptr<Generator> minor(generatorOfType(Generator::kStationMinor));
  EXPECT_FALSE(set.append(minor.get()));
  EXPECT_EQ(minor->ownerLabelSet(), nullptr);
}

TEST_F(AlignmentLabelSet, InsertingAppliesTheMinorRuleToTheGeneratorBeforeTheIndex) {
  Set set;
  set.append(Generator::kStation, other);
  set.append(Generator::kPI, other);
  std::unique_ptr<Generator> atStart(generatorOfType(Generator::kStationMinor));
  // Nothing stands before index 0, so a minor station generator can never be inserted there.
  EXPECT_FALSE(set.insertAt(0, atStart.get()));
  std::unique_ptr<Generator> afterPI(generatorOfType(Generator::kStationMinor));
  EXPECT_FALSE(set.insertAt(2, afterPI.get()));
  std::unique_ptr<Generator> outside(generatorOfType(Generator::kHGP));
  // With two entries, 0 to 2 are valid places, 2 meaning the end. Both 3 and -1 are refused, and
  // the same object can be tried twice because the set took it neither time.
  EXPECT_FALSE(set.insertAt(3, outside.get()));
  EXPECT_FALSE(set.insertAt(-1, outside.get()));
  Generator* minor = generatorOfType(Generator::kStationMinor);
  ASSERT_TRUE(set.insertAt(1, minor));
  EXPECT_EQ(minor->parentGenerator(), set.at(0));
  EXPECT_EQ(minor->ownerLabelSet(), &set);
  Generator* first = generatorOfType(Generator::kEquation);
  ASSERT_TRUE(set.insertAt(0, first));
  EXPECT_EQ(first->ownerLabelSet(), &set);
  // The order grew from 1 4 to 1 2 4 by the insertion at 1, then to 5 1 2 4 by the one at 0.
  EXPECT_EQ(typesOf(set), (std::vector<int>{5, 1, 2, 4}));
  // Removing the station generator leaves its minor generator without a parent.
  set.removeAt(1);
  EXPECT_EQ(set.at(1)->parentGenerator(), nullptr);
}

TEST_F(AlignmentLabelSet, SortingOrdersByAscendingType) {
  const struct {
    // The style plays no part in sorting, so these cases are appended with null ids. The empty set
    // is included because sorting must cope with it as well.
    std::vector<Generator::GeneratorType> types;
    std::vector<int> sorted;
  } cases[] = {{{Generator::kPI, Generator::kStation, Generator::kHGP, Generator::kStartEnd}, {0, 1, 3, 4}},
               {{Generator::kProfileExtremum, Generator::kEquation, Generator::kEquation}, {5, 5, 8}},
               {{}, {}}};
  for (const auto& c : cases) {
    Set set;
    for (Generator::GeneratorType type : c.types) set.append(type, AcDbObjectId());
    set.sort();
    EXPECT_EQ(typesOf(set), c.sorted);
  }
  // The order of types 4, 1, 2 (a minor after its station generator), 0.
  Set set;
  set.append(Generator::kPI, other);
  set.append(Generator::kStation, other);
  set.append(Generator::kStationMinor, other);
  set.append(Generator::kStartEnd, other);
  set.sort();
  EXPECT_EQ(typesOf(set), (std::vector<int>{0, 1, 2, 4}));
  // Sorting moves the generators but must keep their links: the minor still names the same station
  // generator, now at index 1.
  EXPECT_EQ(set.at(2)->parentGenerator(), set.at(1));
  // Worked by hand through the exchanges: of two equal types before a smaller one, the later comes
  // first (a b c with types 1 1 0: only i = 2, j = 0 exchanges, giving c b a).
  Set equal;
  for (const ACHAR* name : {u"a", u"b"}) equal.append(Generator::kStation, other)->setName(name);
  equal.append(Generator::kStartEnd, other)->setName(u"c");
  equal.sort();
  ASSERT_EQ(equal.count(), 3);
  EXPECT_EQ(equal.at(0)->name() + equal.at(1)->name() + equal.at(2)->name(), CString(u"cba"));
}

TEST_F(AlignmentLabelSet, AliasNamesAreUniqueAndCompareExactly) {
  Set set;
  EXPECT_TRUE(set.aliasAppend(u"Проектный", profile));
  EXPECT_FALSE(set.aliasAppend(u"Проектный", other));
  EXPECT_FALSE(set.aliasAppend(u"", other));
  // The names differ only in the case of the first letter and count as two aliases, because the
  // comparison is exact.
  EXPECT_TRUE(set.aliasAppend(u"проектный", other));
  ASSERT_EQ(set.aliasCount(), 2);
  EXPECT_EQ(set.aliasProfileAt(u"проектный"), other);
  EXPECT_EQ(set.aliasProfileAt(u"Проектный"), profile);
  EXPECT_TRUE(set.aliasProfileAt(u"нет").isNull());
  // The renames run in this order on alias 0. Its own present name is refused as already taken,
  // like the name of the other alias and the empty name. The accepted one has to be last, since it
  // changes what the earlier rows are compared with.
  const struct {
    const ACHAR* name;
    bool renamed;
  } renames[] = {{u"Проектный", false}, {u"проектный", false}, {u"", false}, {u"Новый", true}};
  for (size_t i = 0; i < std::size(renames); ++i)
    EXPECT_EQ(set.aliasSetNameAt(0, renames[i].name), renames[i].renamed) << i;
  EXPECT_EQ(set.aliasNameAt(0), CString(u"Новый"));
  // The former name is unknown after the rename, so nothing is found to change and the call
  // answers false.
  EXPECT_FALSE(set.aliasSetProfileAt(u"Проектный", other));
  EXPECT_TRUE(set.aliasSetProfileAt(u"Новый", other));
  EXPECT_EQ(set.aliasProfileAt(0), other);
  // A profile that no longer opens as a styled entity is answered as null; the stored id stays.
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, other, AcDb::kForWrite), Acad::eOk);
  object->erase();
  object->close();
  EXPECT_TRUE(set.aliasProfileAt(0).isNull());
  set.aliasRemoveAt(0);
  // The remaining alias moves down to index 0, so indices taken before a removal are no longer
  // valid after it.
  ASSERT_EQ(set.aliasCount(), 1);
  EXPECT_EQ(set.aliasNameAt(0), CString(u"проектный"));
  set.aliasRemoveAll();
  EXPECT_EQ(set.aliasCount(), 0);
}

TEST_F(AlignmentLabelSet, LabelIdsAreRemovedOneOccurrenceAtATime) {
  Set set;
  for (const AcDbObjectId& id : {profile, other, profile}) set.labelAppend(id);
  // Only the first match goes: from profile, other, profile the list becomes other, profile. A
  // label listed twice needs two calls.
  set.labelRemove(profile);
  ASSERT_EQ(set.labelCount(), 2);
  EXPECT_EQ(set.labelAt(0), other);
  EXPECT_EQ(set.labelAt(1), profile);
  // The null id is not in the list, so the call changes nothing.
  set.labelRemove(AcDbObjectId());
  EXPECT_EQ(set.getLabelsArray().length(), 2);
  set.labelRemoveAt(0);
  EXPECT_EQ(set.getLabelsArray(), (AcDbObjectIdArray{profile}));
  set.labelRemoveAll();
  EXPECT_EQ(set.labelCount(), 0);
}

TEST_F(AlignmentLabelSet, AnEmbeddedSetHandsItsOwnerToTheGenerators) {
  RvDbAlignment alignment;
  Set& set = alignment.labelSet();
  EXPECT_EQ(set.ownerDbObject(), &alignment);
  Generator* station = set.append(Generator::kStation, other);
  auto* minor = new Generator();
  station->minorAppend(minor);
  EXPECT_EQ(station->ownerDbObject(), &alignment);
  // The owner is found step by step: the minor generator asks its way up to the set, and the set
  // answers with the alignment it is embedded in.
  EXPECT_EQ(minor->ownerDbObject(), &alignment);
  Set alone;
  EXPECT_EQ(alone.ownerDbObject(), &alone);
  Generator* g = alone.append(Generator::kPI, other);
  EXPECT_EQ(g->ownerDbObject(), &alone);
  RvDbAlignment owner;
  alone.setOwnerDbObject(&owner);
  // The generator was added before the owner was set and still answers with it. The owner is thus
  // looked up when asked and not kept in the generator.
  EXPECT_EQ(g->ownerDbObject(), &owner);
  // A copied alignment's set belongs to the copy.
  RvDbAlignment copy(alignment);
  ASSERT_EQ(copy.labelSet().count(), 1);
  // The copy must have generators of its own. Shared ones would answer with the first alignment
  // and would be freed by both sets.
  EXPECT_NE(copy.labelSet().at(0), station);
  EXPECT_EQ(copy.labelSet().at(0)->ownerDbObject(), &copy);
  EXPECT_EQ(copy.labelSet().at(0)->minorAt(0)->ownerDbObject(), &copy);
  EXPECT_EQ(copy.labelSet().ownerDbObject(), &copy);
}

TEST_F(AlignmentLabelSet, AssignmentCopiesEverythingButOldRecordsAndLoadOnlyGeneratorsAndAliases) {
  Set source;
  fillSet(source, profile, other);
  SetLayout layout;
  // A version 2 record is used to get an old label record into the set, which gives the assignment
  // something to leave alone.
  layout.version = 2;
  layout.oldKinds = {36};
  Set withRecords;
  ASSERT_EQ(rvagtest::readRecord(withRecords, setBytes(layout, &db, profile, other), &db), Acad::eOk);
  ASSERT_EQ(withRecords.oldLabelCount(), 1);
  withRecords = source;
  expectSameSet(source, withRecords);
  EXPECT_EQ(withRecords.oldLabelCount(), 1);  // the target's own records stay for the conversion
  Set copy(source);
  expectSameSet(source, copy);
  EXPECT_EQ(copy.oldLabelCount(), 0);
  EXPECT_NE(copy.at(0), source.at(0));
  // A change in the copy must not reach the source, which proves that the generators were
  // duplicated and not shared.
  copy.at(0)->setName(u"изменен");
  EXPECT_TRUE(source.at(0)->name().IsEmpty());
  // The parent link has to be rebuilt inside the copy; taken over as it is, it would point into
  // the source set.
  EXPECT_EQ(copy.at(1)->parentGenerator(), copy.at(0));

  Set target;
  target.setName(u"Свой");
  target.labelAppend(profile);
  target.setFlag(3, 99);
  target.append(Generator::kEquation, other);
  // Loading applies the source to an existing set: the equation generator gives way to the
  // source's generators, while name, label ids and flags stay. Flag 3 therefore remains 99 and
  // does not become the 13 of the source.
  target.load(source);
  EXPECT_EQ(target.name(), CString(u"Свой"));
  EXPECT_EQ(target.labelCount(), 1);
  EXPECT_EQ(target.flag(3), 99);
  EXPECT_EQ(typesOf(target), typesOf(source));
  EXPECT_EQ(target.at(0)->ownerLabelSet(), &target);
  ASSERT_EQ(target.aliasCount(), 2);
  EXPECT_EQ(target.aliasNameAt(1), CString(u"Черный"));
}

TEST_F(AlignmentLabelSet, TheDefaultContentsComeFromTheStationLabelStyles) {
  const AcDbObjectId standard = rvagtest::addLinked(db, u"стиль");
  const AcDbObjectId startEnd = rvagtest::addLinked(db, u"начало и конец");
  const AcDbObjectId startEndOld = rvagtest::addLinked(db, u"старый");
  const struct {
    const char* what;
    bool folder;
    std::vector<std::pair<const ACHAR*, AcDbObjectId>> entries;
    // Type 1 is the station generator, which is made even without a style and then has a null
    // style id. Type 0 is the start-end generator, added when a style is found under either of its
    // two names; the name with the ampersand counts only if the other is missing.
    std::vector<int> types;
    AcDbObjectId stationStyle;
    AcDbObjectId startEndStyle;
  } cases[] = {
      {"no style folder", false, {}, {1}, {}, {}},
      {"standard only", true, {{u"Стандартный", standard}}, {1}, standard, {}},
      {"the older start-end name",
       true,
       {{u"Стандартный", standard}, {u"Начало & Конец", startEndOld}},
       {1, 0},
       standard,
       startEndOld},
      {"both start-end names",
       true,
       {{u"Начало & Конец", startEndOld}, {u"Начало и Конец", startEnd}},
       {1, 0},
       {},
       startEnd},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbDatabase drawing;
    // createDefault is given no drawing and looks for its styles in the working database, so each
    // case makes its own fresh drawing the working one first.
    acdbHostApplicationServices()->setWorkingDatabase(&drawing);
    if (c.folder) {
      const AcDbObjectId folder = makeStationStyleFolder(drawing);
      for (const auto& [name, id] : c.entries) addEntry(folder, name, id);
    }
    Set set;
    set.createDefault();
    // The shared drawing is restored before the first ASSERT and before `drawing` is destroyed.
    // Otherwise an early return or the end of the round would leave a deleted database as the
    // working one.
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    ASSERT_EQ(typesOf(set), c.types);
    EXPECT_EQ(set.at(0)->styleId(), c.stationStyle);
    if (set.count() > 1) { EXPECT_EQ(set.at(1)->styleId(), c.startEndStyle); }
  }
}

TEST_F(AlignmentLabelSet, ASetWithATwoLevelMinorTreeRoundTripsFieldForField) {
  Set source;
  fillSet(source, profile, other);
  const std::string bytes = rvagtest::recordBytes(source, &db);
  Set back;
  // The target is not empty at first, so a read that appended to the old contents instead of
  // replacing them would fail the comparison.
  back.append(Generator::kHGP, other);
  back.aliasAppend(u"старый", other);
  ASSERT_EQ(rvagtest::readRecord(back, bytes, &db), Acad::eOk);
  expectSameSet(source, back);
  EXPECT_EQ(back.at(1)->parentGenerator(), back.at(0));
  // Parents are also checked on the second level, because each minor has to name its direct parent
  // and not the station generator at the top.
  EXPECT_EQ(back.at(0)->minorAt(0)->minorAt(0)->parentGenerator(), back.at(0)->minorAt(0));
  // Filing again must reproduce the bytes. This covers the minor tree below the levels that
  // expectSameSet looks at.
  EXPECT_EQ(rvagtest::recordBytes(back, &db), bytes);
  rvdamage::writeSeed("alignment_label_records", "set", bytes);
}

TEST_F(AlignmentLabelSet, ALabelSetStyleSurvivesSaveAndReopen) {
  // A set in a drawing: its generators' styles are label styles.
  auto* style = new Set();
  // Its labels are labels and its aliases name styled entities.
  fillSet(*style, rvagtest::addLabelStyle(db, u"Пикеты"), rvagtest::addLabelStyle(db, u"Углы"),
          {rvagtest::addAlignmentLabel(db, u"Первая"), rvagtest::addAlignmentLabel(db, u"Вторая")}, {profile, other});
  AcDbObjectId id;
  ASSERT_EQ(db.addAcDbObject(id, style), Acad::eOk);
  style->close();
  // The argument false leaves out the default contents, as a database needs to be when a drawing
  // is read into it.
  AcDbDatabase back(false);
  const AcDbObjectId backId = rvagtest::saveAndReopen(db, back, id);
  ASSERT_FALSE(backId.isNull());
  Set* original = nullptr;
  Set* reopened = nullptr;
  ASSERT_EQ(acdbOpenObject(original, id, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(acdbOpenObject(reopened, backId, AcDb::kForRead), Acad::eOk);
  // The two sets live in different databases, so their object ids differ; the comparison works
  // because it goes by handles.
  expectSameSet(*original, *reopened);
  // A style has no owner: its generators answer to the style itself.
  EXPECT_EQ(reopened->at(0)->ownerDbObject(), reopened);
  original->close();
  reopened->close();
}

TEST_F(AlignmentLabelSet, StoredVersionsReadWhatTheirLayoutHolds) {
  // Version 1: generators and old records; version 2 adds the flags and aliases; version 3 has label
  // ids instead of records. A minor generator after a geometry point generator is dropped.
  for (Adesk::UInt32 version : {1u, 2u, 3u}) {
    SCOPED_TRACE("version " + std::to_string(version));
    SetLayout layout;
    layout.version = version;
    layout.oldKinds = {36, 39, 34};
    Set set;
    // An id from before the read is there to be replaced: versions 1 and 2 hold no label ids, so
    // afterwards the list must be empty.
    set.labelAppend(other);
    ASSERT_EQ(rvagtest::readRecord(set, setBytes(layout, &db, profile, other), &db), Acad::eOk);
    EXPECT_EQ(set.name(), CString(u"Набор"));
    // Four generators are filed and three are kept. The last minor follows the HGP generator, has
    // no station generator before it and is dropped without failing the read.
    EXPECT_EQ(typesOf(set), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(set.at(1)->parentGenerator(), set.at(0));
    EXPECT_EQ(set.at(2)->styleId(), profile);
    for (int i = 0; i < Set::kFlagCount; ++i) EXPECT_EQ(set.flag(i), version >= 2 ? 2 + i : 1) << i;
    EXPECT_EQ(set.aliasCount(), version >= 2 ? 2 : 0);
    if (version >= 3) {
      EXPECT_EQ(set.getLabelsArray(), (AcDbObjectIdArray{profile, other, profile}));
      EXPECT_EQ(set.oldLabelCount(), 0);
      continue;
    }
    EXPECT_EQ(set.labelCount(), 0);
    ASSERT_EQ(set.oldLabelCount(), 3);
    // The old kinds go through the version 1 renumbering of the label record: 36 becomes
    // station-offset and 39 spiral, while 34 stays PI.
    EXPECT_EQ(set.oldLabelAt(0)->type(), RvAg::kStyleLabelSO);
    EXPECT_EQ(set.oldLabelAt(1)->type(), RvAg::kStyleLabelSpiral);
    EXPECT_EQ(set.oldLabelAt(2)->type(), RvAg::kStyleLabelPI);
    EXPECT_EQ(set.oldLabelAt(0)->ownerDbObject(), &set);
    // Written again, the set is a version 3 record without the records.
    Set rewritten;
    ASSERT_EQ(rvagtest::readRecord(rewritten, rvagtest::recordBytes(set, &db), &db), Acad::eOk);
    EXPECT_EQ(rewritten.oldLabelCount(), 0);
    EXPECT_EQ(typesOf(rewritten), typesOf(set));
  }
}

TEST_F(AlignmentLabelSet, NewerVersionsFailingGeneratorsAndNegativeCountsAreRefused) {
  SetLayout newer;
  newer.version = 4;
  SetLayout negative;
  negative.generatorCount = -1;
  SetLayout negativeLabels;
  negativeLabels.storedListCount = -1;
  negativeLabels.storeListCount[0] = true;
  SetLayout negativeRecords = negativeLabels;
  // Version 2 turns the same wrong count into one for label records, since the first list holds
  // records before version 3 and ids from then on.
  negativeRecords.version = 2;
  negativeRecords.oldKinds = {38};
  SetLayout negativeAliases;
  negativeAliases.storedListCount = -3;
  negativeAliases.storeListCount[1] = true;
  SetLayout tooManyAliases;
  // The largest 32-bit count is not refused as a number. The reader takes the two aliases that are
  // there and then meets the end of the data, which gives another status than a negative count.
  tooManyAliases.storedListCount = 0x7FFFFFFF;
  tooManyAliases.storeListCount[1] = true;
  const Acad::ErrorStatus readError = Acad::eDwgObjectImproperlyRead;
  const struct {
    const char* what;
    std::string bytes;
    Acad::ErrorStatus status;
  } cases[] = {{"version 4", setBytes(newer, &db, profile, other), Acad::eMakeMeProxy},
               {"negative generator count", setBytes(negative, &db, profile, other), readError},
               {"negative label count", setBytes(negativeLabels, &db, profile, other), readError},
               {"negative record count", setBytes(negativeRecords, &db, profile, other), readError},
               {"negative alias count", setBytes(negativeAliases, &db, profile, other), readError},
               {"aliases beyond the record", setBytes(tooManyAliases, &db, profile, other), Acad::eEndOfObject}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Set set;
    // The set gets contents before the read, since a refused record has to leave generators and
    // aliases exactly as they were.
    set.append(Generator::kEquation, other);
    set.aliasAppend(u"свой", other);
    EXPECT_EQ(rvagtest::readRecord(set, c.bytes, &db), c.status);
    EXPECT_EQ(typesOf(set), (std::vector<int>{5}));
    EXPECT_EQ(set.aliasCount(), 1);
  }
  // A generator of a newer version stops the read with its status.
  AcDbBinaryDwgFiler f(AcDb::kFileFiler, &db);
  RvDbLabelSet().dwgOutFields(&f);
  f.writeUInt32(3);
  // The flags are filed as 0 so that the check at the end can tell them from the default: flag 0
  // must still be 1 after the refused read.
  for (int i = 0; i < Set::kFlagCount; ++i) f.writeInt32(0);
  f.writeInt32(1);
  RvRsLabelGenerator().dwgOutFields(&f);
  // The set itself has a known version; only the generator inside it is too new. Its status must
  // be passed on as it is, not replaced by a general read error.
  f.writeUInt32(Generator::kCurrentVersionNumber + 1);
  f.writeInt32(0);
  f.writeInt32(0);
  Set set;
  EXPECT_EQ(rvagtest::readRecord(set, rvagtest::filedBytes(f), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(set.count(), 0);
  EXPECT_EQ(set.flag(0), 1);
}

TEST_F(AlignmentLabelSet, EveryCutRecordIsRefusedAndChangedBytesDoNoHarm) {
  // Version 2 covers the old label records and version 3 the label ids, so both forms of the first
  // list are damaged.
  for (Adesk::UInt32 version : {2u, 3u}) {
    SCOPED_TRACE(version);
    SetLayout layout;
    layout.version = version;
    layout.oldKinds = {38};
    const std::string valid = setBytes(layout, &db, profile, other);
    rvdamage::writeSeed("alignment_label_records", version == 2 ? "set-v2" : "set-v3", valid);
    rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
      Set set;
      EXPECT_NE(rvagtest::readRecord(set, cut, &db), Acad::eOk) << cut.size();
      // Most cuts lie behind the first generator, yet the set must stay empty: what has been read
      // may be taken over only when the record is complete.
      EXPECT_EQ(set.count(), 0);
      EXPECT_EQ(set.oldLabelCount(), 0);
    });
    rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
      Set set;
      if (rvagtest::readRecord(set, changed, &db) != Acad::eOk) return;
      for (int i = 0; i < set.count(); ++i) {
        if (set.at(i)->generatorType() == Generator::kStationMinor) {
          // A changed byte can turn one generator type into another and so break the order. The
          // reader may drop generators, but a minor station generator that it keeps must have its
          // parent.
          EXPECT_NE(set.at(i)->parentGenerator(), nullptr);
        }
      }
      rvagtest::recordBytes(set, &db);
    });
  }
}
