// Alignment label generators: defaults and captions, the style-case entries, copying and the ownership
// of minor generators, profiles through aliases, and the filing of every stored version with damaged
// records refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../AlignmentTestSupport.h"
#include "RvDbAlignmentLabelSet.h"
#include "RvRsAlignmentGenerator.h"
#include "RvDbTreeNode.h"
#include "rvdamage.h"

namespace {
using Generator = RvRsAlignmentGenerator;

// Adds nothing of its own: the database db and the two ids profile and other that the tests use
// come from the base fixture.
class AlignmentGenerator : public rvagtest::TwoLinkedObjectsTest {};

// The style-case ids a hand-built list holds: `count` ids alternating between the two objects.
AcDbObjectIdArray alternatingIds(int count, const AcDbObjectId& a, const AcDbObjectId& b) {
  AcDbObjectIdArray ids;
  // Position 0 gets a, position 1 gets b, position 8 gets a again. Neighbouring entries differ, so
  // a list read one place off shows up in the comparisons.
  for (int i = 0; i < count; ++i) ids.append(i % 2 == 0 ? a : b);
  return ids;
}

// What a hand-built generator record stores beyond its version.
struct GeneratorLayout {
  Adesk::UInt32 version = Generator::kCurrentVersionNumber;
  // Differs from kStation, the type of a new generator, so a read that leaves the type out is
  // noticed.
  Adesk::UInt8 type = Generator::kHGP;
  // Both lists start empty, which is filed as a count of 0 with no ids after it.
  AcDbObjectIdArray hgp;
  AcDbObjectIdArray pvi;
  // A minor generator record written with this version (none when 0).
  Adesk::UInt32 minorVersion = 0;
};

// A generator record written field by field as its stored version lays it out.
std::string generatorBytes(const GeneratorLayout& layout, AcDbDatabase* db, const AcDbObjectId& profile,
                           const AcDbObjectId& other) {
  AcDbBinaryDwgFiler f(AcDb::kFileFiler, db);
  // The base record comes first and is written by the base class itself, so only the generator's
  // own fields are laid out by hand below.
  RvRsLabelGenerator base;
  base.setName(u"Точки");
  base.setStep(20.0);
  base.dwgOutFields(&f);
  // Version, type and minor count are written for every layout, even version 0, whose reader is
  // expected to stop after the base fields and leave the rest unread.
  f.writeUInt32(layout.version);
  f.writeUInt8(layout.type);
  f.writeInt32(layout.minorVersion == 0 ? 0 : 1);
  if (layout.minorVersion != 0) {
    // The minor record ends after its own minor count. That is a complete record for version 1,
    // and enough for a version the reader refuses; versions 2 to 5 would need the later fields
    // too.
    RvRsLabelGenerator().dwgOutFields(&f);
    f.writeUInt32(layout.minorVersion);
    f.writeUInt8(Generator::kStationMinor);
    f.writeInt32(0);
  }
  // Version 1 ends here. The later fields are added by version below, and their order must match
  // the reader, because nothing in the record names a field.
  if (layout.version < 2) return rvagtest::filedBytes(f);
  f.writeSoftPointerId(profile);
  f.writeBool(true);
  f.writeString(u"Первый");
  f.writeSoftPointerId(other);
  f.writeBool(false);
  f.writeString(u"Второй");
  // Flip sits between the profile fields and the style-case lists. False is written because a new
  // generator has true, which lets a test tell a stored value from a kept one.
  if (layout.version >= 3) f.writeBool(false);  // flip
  f.writeBool(true);
  // Each list is its switch, its length and then its ids, so a list of any length can be written,
  // including ones the reader has to pad or cut.
  f.writeInt32(layout.hgp.length());
  for (int i = 0; i < layout.hgp.length(); ++i) f.writeHardPointerId(layout.hgp.at(i));
  f.writeBool(true);
  f.writeInt32(layout.pvi.length());
  for (int i = 0; i < layout.pvi.length(); ++i) f.writeHardPointerId(layout.pvi.at(i));
  if (layout.version >= 4) {
    f.writeBool(true);
    f.writeHardPointerId(other);
    // The ratio 5 differs from the default 10 for the same reason as the flip value.
    f.writeInt32(5);
  }
  if (layout.version >= 5) f.writeHardPointerId(profile);
  return rvagtest::filedBytes(f);
}

// A generator with every own member away from its default and a two-level minor tree: two minor
// generators, each with one of its own.
void fillGenerator(Generator& g, const AcDbObjectId& profile, const AcDbObjectId& other) {
  g.setName(u"Главные");
  g.setStyleId(other);
  g.setGeneratorType(Generator::kStation);
  g.setProfile1(profile);
  g.setUseAliasProfile1(true);
  g.setAliasProfile1(u"Проектный");
  g.setProfile2(other);
  g.setUseAliasProfile2(true);
  g.setAliasProfile2(u"Черный");
  g.setFlipDirectionForHGP(false);
  g.setUseStyleCaseHGP(true);
  // One entry is set in each list, at different places: curve to spiral is 3 * 1 + 2 = 5 and
  // downhill to uphill is 3 * 2 + 1 = 7. The other eight stay null, so both null and set ids get
  // copied and filed.
  g.setStyleIdHGPCurveSpiral(profile);
  g.setUseStyleCasePVI(true);
  g.setStyleIdPVIDownhillUphill(other);
  g.setUseKilometreStyle(true);
  g.setKilometreStyle(profile);
  g.setKilometreRatio(5);
  g.setMarkerStyleId(other);
  for (const ACHAR* name : {u"Первый", u"Второй"}) {
    auto* minor = new Generator();
    minor->setGeneratorType(Generator::kStationMinor);
    minor->setName(name);
    minor->setStep(10.0);
    auto* inner = new Generator();
    inner->setName(CString(name) + u" внутри");
    // The inner generator is attached before its parent joins g, so g receives a finished subtree
    // and has to pass its owner down through both levels.
    minor->minorAppend(inner);
    g.minorAppend(minor);
  }
}

// Every filed member of two generators and of their minor trees, ids by handle.
void expectSameGenerator(const Generator& a, const Generator& b) {
  // The first argument is the expected generator and the second the copied or reread one; the
  // order matters for the link checks at the end.
  EXPECT_EQ(a.name(), b.name());
  EXPECT_EQ(a.step(), b.step());
  EXPECT_EQ(a.styleId().handle(), b.styleId().handle());
  EXPECT_EQ(a.generatorType(), b.generatorType());
  EXPECT_EQ(a.useAliasProfile1(), b.useAliasProfile1());
  EXPECT_EQ(a.aliasProfile1(), b.aliasProfile1());
  EXPECT_EQ(a.profile1().handle(), b.profile1().handle());
  EXPECT_EQ(a.useAliasProfile2(), b.useAliasProfile2());
  EXPECT_EQ(a.aliasProfile2(), b.aliasProfile2());
  EXPECT_EQ(a.profile2().handle(), b.profile2().handle());
  EXPECT_EQ(a.flipDirectionForHGP(), b.flipDirectionForHGP());
  EXPECT_EQ(a.useStyleCaseHGP(), b.useStyleCaseHGP());
  EXPECT_EQ(a.useStyleCasePVI(), b.useStyleCasePVI());
  // The const is cast away only to call the list accessors; nothing is changed through these
  // references.
  Generator& ma = const_cast<Generator&>(a);
  Generator& mb = const_cast<Generator&>(b);
  // The length has to match before the loop, since the loop indexes both lists by the length of
  // the first. A failed ASSERT leaves only this call, so a recursive caller goes on with its next
  // minor generator.
  ASSERT_EQ(ma.styleIdArrayHGP().length(), mb.styleIdArrayHGP().length());
  for (int i = 0; i < ma.styleIdArrayHGP().length(); ++i)
    EXPECT_EQ(ma.styleIdArrayHGP().at(i).handle(), mb.styleIdArrayHGP().at(i).handle());
  ASSERT_EQ(ma.styleIdArrayPVI().length(), mb.styleIdArrayPVI().length());
  for (int i = 0; i < ma.styleIdArrayPVI().length(); ++i)
    EXPECT_EQ(ma.styleIdArrayPVI().at(i).handle(), mb.styleIdArrayPVI().at(i).handle());
  EXPECT_EQ(a.useKilometreStyle(), b.useKilometreStyle());
  EXPECT_EQ(a.kilometreStyle().handle(), b.kilometreStyle().handle());
  EXPECT_EQ(a.kilometreRatio(), b.kilometreRatio());
  EXPECT_EQ(a.markerStyleId().handle(), b.markerStyleId().handle());
  ASSERT_EQ(a.minorCount(), b.minorCount());
  for (int i = 0; i < a.minorCount(); ++i) {
    // Parent and owner are checked on b alone: they are links rather than filed values, and must
    // point into the new tree instead of the one it came from.
    EXPECT_EQ(b.minorAt(i)->parentGenerator(), &b);
    EXPECT_EQ(b.minorAt(i)->ownerDbObject(), b.ownerDbObject());
    // The recursion ends at a generator without minor generators, where the loop does not run.
    expectSameGenerator(*a.minorAt(i), *b.minorAt(i));
  }
}
}  // namespace

TEST_F(AlignmentGenerator, ANewGeneratorHasTheDocumentedDefaults) {
  Generator g;
  EXPECT_EQ(g.generatorType(), Generator::kStation);
  EXPECT_EQ(g.minorCount(), 0);
  EXPECT_TRUE(g.profile1().isNull());
  EXPECT_FALSE(g.useAliasProfile1());
  EXPECT_TRUE(g.aliasProfile2().IsEmpty());
  EXPECT_TRUE(g.flipDirectionForHGP());
  EXPECT_FALSE(g.useStyleCaseHGP());
  // Nine entries: three kinds before the point times three kinds after it. They exist from the
  // start, so every case accessor has an entry to address.
  EXPECT_EQ(g.styleIdArrayHGP().length(), 9);
  EXPECT_EQ(g.styleIdArrayPVI().length(), 9);
  EXPECT_FALSE(g.useKilometreStyle());
  EXPECT_EQ(g.kilometreRatio(), 10);
  EXPECT_TRUE(g.markerStyleId().isNull());
  EXPECT_EQ(g.ownerLabelSet(), nullptr);
  EXPECT_EQ(g.parentGenerator(), nullptr);
  // The base: visible, both ends in use, step 100.
  EXPECT_TRUE(g.visibility());
  EXPECT_TRUE(g.useStart());
  EXPECT_EQ(g.step(), 100.0);
}

TEST_F(AlignmentGenerator, EachTypeHasItsCaption) {
  // Codes 9 and 255 lie past the last captioned type and must give an empty caption. The leading
  // spaces of code 2 are part of the expected text.
  const struct {
    int code;
    const ACHAR* caption;
  } cases[] = {{0, u"Начало и конец трассы"},
               {1, u"Главные пикеты"},
               {2, u"     Вспомогательные пикеты"},
               {3, u"Точки геометрии"},
               {4, u"Вершины углов"},
               {5, u"Резаные пикеты"},
               {6, u"Профиль - Точки геометрии"},
               {7, u"Профиль - Уклоноуказатели"},
               {8, u"Профиль - Экстремумы кривых"},
               {9, u""},
               {255, u""}};
  for (const auto& c : cases) {
    Generator g;
    g.setGeneratorType(static_cast<Generator::GeneratorType>(c.code));
    EXPECT_EQ(g.generatorName(), CString(c.caption)) << c.code;
  }
}

TEST_F(AlignmentGenerator, StyleCaseAccessorsAddressThreeTimesBeforePlusAfter) {
  using Get = AcDbObjectId (Generator::*)() const;
  using Set = void (Generator::*)(const AcDbObjectId&);
  // Kinds: tangent 0, curve 1, spiral 2; grades: horizontal 0, uphill 1, downhill 2.
  const struct {
    // The same pair of numbers serves both lists: {1, 2} is curve to spiral in the first and
    // uphill to downhill in the second, at index 5 in both.
    int before;
    int after;
    Get hgp;
    Set setHgp;
    Get pvi;
    Set setPvi;
  } cases[] = {
      {0, 0, &Generator::styleIdHGPTangentTangent, &Generator::setStyleIdHGPTangentTangent,
       &Generator::styleIdPVIHorizontalHorizontal, &Generator::setStyleIdPVIHorizontalHorizontal},
      {0, 1, &Generator::styleIdHGPTangentCurve, &Generator::setStyleIdHGPTangentCurve,
       &Generator::styleIdPVIHorizontalUphill, &Generator::setStyleIdPVIHorizontalUphill},
      {0, 2, &Generator::styleIdHGPTangentSpiral, &Generator::setStyleIdHGPTangentSpiral,
       &Generator::styleIdPVIHorizontalDownhill, &Generator::setStyleIdPVIHorizontalDownhill},
      {1, 0, &Generator::styleIdHGPCurveTangent, &Generator::setStyleIdHGPCurveTangent,
       &Generator::styleIdPVIUphillHorizontal, &Generator::setStyleIdPVIUphillHorizontal},
      {1, 1, &Generator::styleIdHGPCurveCurve, &Generator::setStyleIdHGPCurveCurve, &Generator::styleIdPVIUphillUphill,
       &Generator::setStyleIdPVIUphillUphill},
      {1, 2, &Generator::styleIdHGPCurveSpiral, &Generator::setStyleIdHGPCurveSpiral,
       &Generator::styleIdPVIUphillDownhill, &Generator::setStyleIdPVIUphillDownhill},
      {2, 0, &Generator::styleIdHGPSpiralTangent, &Generator::setStyleIdHGPSpiralTangent,
       &Generator::styleIdPVIDownhillHorizontal, &Generator::setStyleIdPVIDownhillHorizontal},
      {2, 1, &Generator::styleIdHGPSpiralCurve, &Generator::setStyleIdHGPSpiralCurve,
       &Generator::styleIdPVIDownhillUphill, &Generator::setStyleIdPVIDownhillUphill},
      {2, 2, &Generator::styleIdHGPSpiralSpiral, &Generator::setStyleIdHGPSpiralSpiral,
       &Generator::styleIdPVIDownhillDownhill, &Generator::setStyleIdPVIDownhillDownhill},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.before) + "-" + std::to_string(c.after));
    // A fresh generator for each case keeps the entries set by earlier cases out of the check for
    // nulls.
    Generator g;
    (g.*c.setHgp)(profile);
    (g.*c.setPvi)(other);
    // Horizontal to uphill gives 3 * 0 + 1 = 1, and spiral to spiral gives 3 * 2 + 2 = 8, the last
    // entry.
    const int index = 3 * c.before + c.after;
    // All nine entries are checked, not just the addressed one, so a setter that writes to a
    // second place fails. The two lists get different ids, so a setter that reaches the wrong list
    // fails as well.
    for (int i = 0; i < 9; ++i) {
      EXPECT_EQ(g.styleIdArrayHGP().at(i), i == index ? profile : AcDbObjectId()) << i;
      EXPECT_EQ(g.styleIdArrayPVI().at(i), i == index ? other : AcDbObjectId()) << i;
    }
    EXPECT_EQ((g.*c.hgp)(), profile);
    EXPECT_EQ((g.*c.pvi)(), other);
  }
}

TEST_F(AlignmentGenerator, MinorGeneratorsFollowTheirGeneratorsOwner) {
  Generator g;
  auto* minor = new Generator();
  auto* inner = new Generator();
  // The tree is built bottom up and before any owner is known, so setting the owner on g
  // afterwards has to reach both levels.
  minor->minorAppend(inner);
  g.minorAppend(minor);
  EXPECT_EQ(minor->parentGenerator(), &g);
  EXPECT_EQ(inner->parentGenerator(), minor);
  RvDbAlignment owner;
  g.setOwnerDbObject(&owner);
  EXPECT_EQ(minor->ownerDbObject(), &owner);
  EXPECT_EQ(inner->ownerDbObject(), &owner);
  // A minor generator appended later takes the owner at once.
  auto* late = new Generator();
  g.minorAppend(late);
  EXPECT_EQ(late->ownerDbObject(), &owner);
  // Removing the first minor generator moves the late one from index 1 to index 0. The pointers
  // minor and inner are not used after this point.
  g.minorRemoveAt(0);
  ASSERT_EQ(g.minorCount(), 1);
  EXPECT_EQ(g.minorAt(0), late);
}

TEST_F(AlignmentGenerator, ACopyOwnsNewMinorGeneratorsAndNoLabelSetOrOverrides) {
  Generator source;
  fillGenerator(source, profile, other);
  // The override is set on the source before the first copy is made, so there is something a copy
  // could wrongly take along.
  source.setOverrideLabel(7, RvRsLabel());
  RvDbAlignmentLabelSet set;
  set.append(new Generator(source));
  // The element in the set is already a copy of source, so this one is two copies away from it.
  // Copying an element that belongs to a set also shows that the link to the set is not carried
  // over.
  Generator copy(*set.at(0));
  EXPECT_EQ(copy.ownerLabelSet(), nullptr);
  EXPECT_EQ(copy.ownerDbObject(), nullptr);
  EXPECT_EQ(copy.overrideLabel(7), nullptr);
  ASSERT_NE(source.overrideLabel(7), nullptr);
  expectSameGenerator(source, copy);
  ASSERT_EQ(copy.minorCount(), 2);
  // Equal contents at different addresses: the copy has built its own minor generators and shares
  // none with the source.
  EXPECT_NE(copy.minorAt(0), source.minorAt(0));
  EXPECT_EQ(copy.minorAt(0)->parentGenerator(), &copy);
  EXPECT_EQ(copy.minorAt(0)->minorAt(0)->parentGenerator(), copy.minorAt(0));
  // Changing the copy leaves the source alone; assigning replaces the minor generators.
  copy.minorAt(0)->setName(u"изменен");
  EXPECT_EQ(source.minorAt(0)->name(), CString(u"Первый"));
  Generator target;
  target.minorAppend(new Generator());
  // The assigned generator has no minor generators, so the one target held must go rather than
  // stay beside an empty list.
  target = Generator();
  EXPECT_EQ(target.minorCount(), 0);
  // Assigned one of its own minor generators, a generator takes that generator's tree.
  Generator tree;
  fillGenerator(tree, profile, other);
  // The right side lives inside the tree being replaced. An assignment that dropped the old minor
  // generators before copying would read from one that is already gone.
  tree = *tree.minorAt(1);
  EXPECT_EQ(tree.name(), CString(u"Второй"));
  ASSERT_EQ(tree.minorCount(), 1);
  EXPECT_EQ(tree.minorAt(0)->name(), CString(u"Второй внутри"));
  EXPECT_EQ(tree.minorAt(0)->parentGenerator(), &tree);
}

TEST_F(AlignmentGenerator, OverrideLabelsAreReplacedByKeyAndRemovedTogether) {
  Generator g;
  RvRsLabel first;
  first.setIsFlip(true);
  g.setOverrideLabel(3, first);
  // The second label under key 3 is not flipped, unlike the first, so the flip flag tells which of
  // the two is stored.
  g.setOverrideLabel(3, RvRsLabel());
  g.setOverrideLabel(4, first);
  ASSERT_NE(g.overrideLabel(3), nullptr);
  EXPECT_FALSE(g.overrideLabel(3)->isFlip());
  EXPECT_TRUE(g.overrideLabel(4)->isFlip());
  g.removeAll();
  EXPECT_EQ(g.overrideLabel(4), nullptr);
}

TEST_F(AlignmentGenerator, ProfilesAreAnsweredWhileTheyAreStyledEntities) {
  RvDbTreeNode* node = new RvDbTreeNode();
  AcDbObjectId nodeId;
  ASSERT_EQ(db.addAcDbObject(nodeId, node), Acad::eOk);
  // The node is closed before its id is used, because an object still open for write cannot be
  // opened by others.
  node->close();
  const AcDbObjectId erased = rvagtest::addLinked(db, u"Стертый");
  // Erasing leaves a valid, non-null id whose object is gone, so the answer cannot depend on the
  // id alone.
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, erased, AcDb::kForWrite), Acad::eOk);
  object->erase();
  object->close();
  const struct {
    const char* what;
    AcDbObjectId id;
    AcDbObjectId answer;
  } cases[] = {{"styled", profile, profile}, {"null", {}, {}}, {"tree node", nodeId, {}}, {"erased", erased, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Generator g;
    g.setProfile1(c.id);
    g.setProfile2(c.id);
    EXPECT_EQ(g.profile1(), c.answer);
    EXPECT_EQ(g.profile2(), c.answer);
    // No alias is in use here, so the working profile has to be the directly set one, under the
    // same conditions.
    EXPECT_EQ(g.profile1Work(), c.answer);
  }
}

TEST_F(AlignmentGenerator, AliasProfilesAreFoundInTheLabelSetByExactName) {
  RvDbAlignmentLabelSet set;
  ASSERT_TRUE(set.aliasAppend(u"Проектный", profile));
  ASSERT_TRUE(set.aliasAppend(u"Черный", other));
  const struct {
    const ACHAR* alias;
    AcDbObjectId expected;
  } cases[] = {{u"Черный", other}, {u"Проектный", profile}, {u"проектный", {}}, {u"Нет", {}}};
  for (const auto& c : cases) {
    // The generator is made inside the set, which gives it the label set where its aliases are
    // looked up.
    auto* g = set.append(Generator::kProfileVGP, AcDbObjectId());
    ASSERT_NE(g, nullptr);
    // A direct profile is set as well, yet the unknown names expect a null id: once the alias is
    // in use, the direct profile is no fallback. The lower-case spelling finds nothing either, as
    // case counts.
    g->setProfile1(profile);
    g->setUseAliasProfile1(true);
    g->setAliasProfile1(c.alias);
    g->setUseAliasProfile2(true);
    g->setAliasProfile2(c.alias);
    EXPECT_EQ(g->profile1Work(), c.expected);
    EXPECT_EQ(g->profile2Work(), c.expected);
  }
  // Without a label set an alias finds nothing.
  Generator alone;
  alone.setUseAliasProfile1(true);
  alone.setAliasProfile1(u"Черный");
  EXPECT_TRUE(alone.profile1Work().isNull());
}

TEST_F(AlignmentGenerator, ATwoLevelMinorTreeRoundTripsFieldForField) {
  RvDbAlignment owner;
  Generator source(&owner);
  fillGenerator(source, profile, other);
  const std::string bytes = rvagtest::recordBytes(source, &db);
  Generator back(&owner);
  // The generator read into already holds a minor generator. The read must replace it, so the
  // count below is 2 and not 3.
  back.minorAppend(new Generator());
  ASSERT_EQ(rvagtest::readRecord(back, bytes, &db), Acad::eOk);
  expectSameGenerator(source, back);
  ASSERT_EQ(back.minorCount(), 2);
  EXPECT_EQ(back.minorAt(1)->minorAt(0)->name(), CString(u"Второй внутри"));
  EXPECT_EQ(back.minorAt(1)->minorAt(0)->ownerDbObject(), &owner);
  // Filing the reread generator must give the same bytes, which also covers filed values the field
  // comparison does not look at.
  EXPECT_EQ(rvagtest::recordBytes(back, &db), bytes);
  rvdamage::writeSeed("alignment_label_records", "generator", bytes);
}

TEST_F(AlignmentGenerator, StoredVersionsReadTheirFieldsAndKeepTheOthers) {
  for (Adesk::UInt32 version : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE("version " + std::to_string(version));
    GeneratorLayout layout;
    layout.version = version;
    // Nine ids are exactly the number of cases, so neither padding nor cutting plays a part here.
    layout.hgp = alternatingIds(9, profile, other);
    layout.pvi = alternatingIds(9, other, profile);
    Generator g;
    ASSERT_EQ(rvagtest::readRecord(g, generatorBytes(layout, &db, profile, other), &db), Acad::eOk);
    EXPECT_EQ(g.name(), CString(u"Точки"));
    EXPECT_EQ(g.generatorType(), Generator::kHGP);
    EXPECT_EQ(g.profile1(), version >= 2 ? profile : AcDbObjectId());
    EXPECT_EQ(g.useAliasProfile1(), version >= 2);
    EXPECT_EQ(g.aliasProfile2(), CString(version >= 2 ? u"Второй" : u""));
    // From version 3 on the stored false is read; versions 1 and 2 have no such field and keep the
    // default true.
    EXPECT_EQ(g.flipDirectionForHGP(), version < 3);
    EXPECT_EQ(g.useStyleCaseHGP(), version >= 2);
    // Tangent to curve and horizontal to uphill are both index 1, an odd position. The two lists
    // alternate in opposite order, so the first gives other and the second profile.
    EXPECT_EQ(g.styleIdHGPTangentCurve(), version >= 2 ? other : AcDbObjectId());
    EXPECT_EQ(g.styleIdPVIHorizontalUphill(), version >= 2 ? profile : AcDbObjectId());
    EXPECT_EQ(g.useKilometreStyle(), version >= 4);
    EXPECT_EQ(g.kilometreRatio(), version >= 4 ? 5 : 10);
    EXPECT_EQ(g.markerStyleId(), version >= 5 ? profile : AcDbObjectId());
  }
}

TEST_F(AlignmentGenerator, StyleCaseListsOfOtherLengthsArePaddedOrCut) {
  // Lists of thirteen lose their last four from version 3 on (geometry points only); shorter lists are
  // padded with null ids so that every case can be asked for.
  const struct {
    // Only the first list is cut, and only from version 3: {3, 13, 13} reads as 9 and 13. The
    // second list keeps any surplus, as its 10 in the last case shows, and a short one is filled
    // up to 9.
    Adesk::UInt32 version;
    int hgpStored;
    int pviStored;
    int hgpRead;
    int pviRead;
  } cases[] = {{2, 13, 13, 13, 13}, {3, 13, 13, 9, 13}, {5, 13, 4, 9, 9}, {5, 0, 0, 9, 9}, {4, 3, 10, 9, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.version) + " " + std::to_string(c.hgpStored) + " " + std::to_string(c.pviStored));
    GeneratorLayout layout;
    layout.version = c.version;
    layout.hgp = alternatingIds(c.hgpStored, profile, other);
    layout.pvi = alternatingIds(c.pviStored, profile, other);
    Generator g;
    ASSERT_EQ(rvagtest::readRecord(g, generatorBytes(layout, &db, profile, other), &db), Acad::eOk);
    ASSERT_EQ(g.styleIdArrayHGP().length(), c.hgpRead);
    ASSERT_EQ(g.styleIdArrayPVI().length(), c.pviRead);
    for (int i = 0; i < c.hgpRead; ++i)
      EXPECT_EQ(g.styleIdArrayHGP().at(i), i < c.hgpStored ? layout.hgp.at(i) : AcDbObjectId()) << i;
    for (int i = 0; i < c.pviRead; ++i)
      EXPECT_EQ(g.styleIdArrayPVI().at(i), i < c.pviStored ? layout.pvi.at(i) : AcDbObjectId()) << i;
    // The last case has index 8, so it is null unless at least nine ids were stored. With 13
    // stored it survives the cut, which drops indexes 9 to 12.
    EXPECT_EQ(g.styleIdHGPSpiralSpiral(), c.hgpStored > 8 ? layout.hgp.at(8) : AcDbObjectId());
  }
}

TEST_F(AlignmentGenerator, NewerOrFailingRecordsAreRefusedAndKeepTheGenerator) {
  // Version 0 reads the base fields only; a newer version asks for a proxy; a minor generator of a
  // newer version stops the read with its status and the generator keeps its members.
  const struct {
    const char* what;
    Adesk::UInt32 version;
    Adesk::UInt32 minorVersion;
    Acad::ErrorStatus status;
  } cases[] = {{"version 0", 0, 0, Acad::eOk},
               {"version 6", 6, 0, Acad::eMakeMeProxy},
               {"newer minor", 5, 6, Acad::eMakeMeProxy},
               {"version 1 minor", 5, 1, Acad::eOk}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GeneratorLayout layout;
    layout.version = c.version;
    layout.minorVersion = c.minorVersion;
    layout.hgp = alternatingIds(9, profile, other);
    std::string bytes = generatorBytes(layout, &db, profile, other);
    Generator g;
    // kPI is neither the default nor the type in the record, so it shows whether the read touched
    // the generator. The type is filed ahead of the minor generators, so a refused minor generator
    // must still leave it unchanged.
    g.setGeneratorType(Generator::kPI);
    g.minorAppend(new Generator());
    EXPECT_EQ(rvagtest::readRecord(g, bytes, &db), c.status);
    // Version 0 succeeds but brings none of the generator's own fields, so it counts as not read
    // here and the earlier members stay.
    const bool read = c.status == Acad::eOk && c.version > 0;
    EXPECT_EQ(g.generatorType(), read ? Generator::kHGP : Generator::kPI);
    // The count is 1 either way: the earlier minor generator was kept, or the single filed one
    // replaced it. Where the record was read, the type check below tells them apart, since a new
    // generator would have kStation.
    EXPECT_EQ(g.minorCount(), 1);
    if (read) { EXPECT_EQ(g.minorAt(0)->generatorType(), Generator::kStationMinor); }
  }
}

TEST_F(AlignmentGenerator, NegativeCountsAndTooDeepMinorTreesAreRefused) {
  // A chain of minor generators as deep as allowed reads; one more level is a damaged record.
  for (int depth : {Generator::kMaxMinorDepth, Generator::kMaxMinorDepth + 1}) {
    // The depth counts the levels below top, which is not counted itself. Writing accepts the
    // longer chain too; only reading is expected to refuse it.
    Generator top;
    Generator* last = &top;
    for (int i = 0; i < depth; ++i) {
      auto* minor = new Generator();
      last->minorAppend(minor);
      last = minor;
    }
    Generator back;
    EXPECT_EQ(rvagtest::readRecord(back, rvagtest::recordBytes(top, &db), &db),
              depth <= Generator::kMaxMinorDepth ? Acad::eOk : Acad::eDwgObjectImproperlyRead)
        << depth;
  }
  // Written by hand up to the minor count, because a real generator cannot have a negative one.
  // The version and type before it are valid, so the refusal comes from the count.
  AcDbBinaryDwgFiler f(AcDb::kFileFiler, &db);
  RvRsLabelGenerator().dwgOutFields(&f);
  f.writeUInt32(5);
  f.writeUInt8(1);
  f.writeInt32(-1);
  Generator g;
  EXPECT_EQ(rvagtest::readRecord(g, rvagtest::filedBytes(f), &db), Acad::eDwgObjectImproperlyRead);
  EXPECT_EQ(g.minorCount(), 0);
}

TEST_F(AlignmentGenerator, EveryCutRecordIsRefusedAndChangedBytesDoNoHarm) {
  Generator source;
  fillGenerator(source, profile, other);
  const std::string valid = rvagtest::recordBytes(source, &db);
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    Generator g;
    g.setName(u"прежний");
    EXPECT_NE(rvagtest::readRecord(g, cut, &db), Acad::eOk) << cut.size();
    // The name is in the base part at the front of the record. Cuts far behind it must still leave
    // the old name, so nothing may reach the generator until the whole record has been read.
    EXPECT_EQ(g.name(), CString(u"прежний"));
    EXPECT_EQ(g.minorCount(), 0);
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    Generator g;
    // A changed byte may be refused or may give another valid record; both are fine. The return
    // ends only this one change, and the remaining ones are still tried.
    if (rvagtest::readRecord(g, changed, &db) != Acad::eOk) return;
    // Whatever lengths the changed record claims, an accepted one must leave at least nine
    // entries, since the case accessors address indexes up to 8.
    EXPECT_GE(g.styleIdArrayHGP().length(), 9);
    EXPECT_GE(g.styleIdArrayPVI().length(), 9);
    // The bytes are thrown away; the call is there to show that a generator accepted from a
    // changed record can be filed again.
    rvagtest::recordBytes(g, &db);
  });
}
