// The band set of a profile view: the two linked lists, aliases, the default set, copies and filing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ProfileViewTestObjects.h"
#include "RvDbProfileViewBandSet.h"
#include "dbapserv.h"
#include "rvdamage.h"

using rvpfviewtest::handBytes;
using rvpfviewtest::readRecord;
using rvpfviewtest::recordBytes;

namespace {
class BandSetTest : public rvpfviewtest::ViewDrawingTest {};

// A band told apart by its description.
RvRsProfileViewBand* namedBand(const char16_t* name) {
  auto* band = new RvRsProfileViewBand;
  band->setDescription(name);
  return band;
}

// The descriptions of a list in order; checks on the way that every band is linked to its neighbours,
// stands at the list's location and has the set's effective owner.
std::u16string listOf(RvDbProfileViewBandSet& set, unsigned short location) {
  std::u16string names;
  const int n = set.count(location);
  for (int i = 0; i < n; ++i) {
    RvRsProfileViewBand* band = set.at(i, location);
    // With three bands the first must have no previous band and the second as its next, and the
    // last must have no next. This catches an edit that repairs the links in one direction but not
    // the other.
    EXPECT_EQ(band->prevBand(), i > 0 ? set.at(i - 1, location) : nullptr) << i;
    EXPECT_EQ(band->nextBand(), i + 1 < n ? set.at(i + 1, location) : nullptr) << i;
    EXPECT_EQ(band->location(), location == 0 ? RvRsProfileViewBand::kBandTop : RvRsProfileViewBand::kBandBottom);
    // A set without an owner of its own answers itself here, so the check also holds for plain
    // sets.
    EXPECT_EQ(band->ownerDbObject(), set.ownerDbObject());
    names += std::u16string(band->description().GetString());
  }
  return names;
}

// P, Q and R appended to the list.
void fillPQR(RvDbProfileViewBandSet& set, unsigned short location) {
  for (const char16_t* name : {u"P", u"Q", u"R"}) set.append(namedBand(name), location);
}
}  // namespace

TEST_F(BandSetTest, ListEditsKeepTheLinks) {
  struct Case {
    const char* what;
    // A plain function pointer, so the edits capture nothing and get the set and the location as
    // arguments.
    void (*edit)(RvDbProfileViewBandSet&, unsigned short);
    const char16_t* expected;
  } cases[] = {
      {"append three", [](RvDbProfileViewBandSet&, unsigned short) {}, u"PQR"},
      {"insert at 0", [](RvDbProfileViewBandSet& s, unsigned short l) { s.insertAt(0, namedBand(u"X"), l); }, u"XPQR"},
      {"insert in the middle", [](RvDbProfileViewBandSet& s, unsigned short l) { s.insertAt(2, namedBand(u"X"), l); },
       u"PQXR"},
      {"insert at the count appends",
       [](RvDbProfileViewBandSet& s, unsigned short l) { s.insertAt(3, namedBand(u"X"), l); }, u"PQRX"},
      {"remove the middle", [](RvDbProfileViewBandSet& s, unsigned short l) { s.removeAt(1, l); }, u"PR"},
      {"remove the first", [](RvDbProfileViewBandSet& s, unsigned short l) { s.removeAt(0, l); }, u"QR"},
      {"remove the last", [](RvDbProfileViewBandSet& s, unsigned short l) { s.removeAt(2, l); }, u"PQ"},
      {"move Q up", [](RvDbProfileViewBandSet& s, unsigned short l) { EXPECT_TRUE(s.moveBandUp(1, l)); }, u"QPR"},
      {"move Q down", [](RvDbProfileViewBandSet& s, unsigned short l) { EXPECT_TRUE(s.moveBandDown(1, l)); }, u"PRQ"},
      {"move the first up", [](RvDbProfileViewBandSet& s, unsigned short l) { EXPECT_FALSE(s.moveBandUp(0, l)); },
       u"PQR"},
      {"move the last down", [](RvDbProfileViewBandSet& s, unsigned short l) { EXPECT_FALSE(s.moveBandDown(2, l)); },
       u"PQR"},
  };
  // Location 0 is the top list and any other value tried here means the bottom one: bands added at
  // 7 are found in list 1.
  for (unsigned short location : {0, 1, 7}) {
    const unsigned short list = location == 0 ? 0 : 1;
    for (const Case& c : cases) {
      // A new set for each case keeps one edit from affecting the next, so these cases can be
      // reordered or extended freely.
      RvDbProfileViewBandSet set;
      fillPQR(set, location);
      c.edit(set, location);
      EXPECT_EQ(listOf(set, list), std::u16string(c.expected)) << c.what << " at " << location;
      // The edit must not touch the other list, which was never filled and has to stay empty.
      EXPECT_EQ(set.count(list == 0 ? 1 : 0), 0) << c.what;
    }
  }
}

TEST_F(BandSetTest, TheTopAndBottomOperationsWorkOnTheirLists) {
  RvDbProfileViewBandSet set;
  EXPECT_EQ(set.bandTopFirst(), nullptr);
  EXPECT_EQ(set.bandBottomLast(), nullptr);
  // Appending returns the index of the new band within its own list, so A gets 0, B gets 1, and C
  // starts again at 0 in the bottom list.
  EXPECT_EQ(set.bandTopAppend(namedBand(u"A")), 0);
  EXPECT_EQ(set.bandTopAppend(namedBand(u"B")), 1);
  EXPECT_EQ(set.bandBottomAppend(namedBand(u"C")), 0);
  // Inserting before C makes the bottom list D, C, which is why C is expected at index 1 below.
  ASSERT_EQ(set.bandBottomInsertAt(0, namedBand(u"D")), Acad::eOk);
  EXPECT_EQ(set.bandTopCount(), 2);
  EXPECT_EQ(set.bandBottomCount(), 2);
  EXPECT_EQ(set.bandTopFirst()->description(), CString(u"A"));
  EXPECT_EQ(set.bandTopLast()->description(), CString(u"B"));
  EXPECT_EQ(set.bandBottomFirst()->description(), CString(u"D"));
  EXPECT_EQ(set.bandBottomAt(1)->description(), CString(u"C"));
  ASSERT_EQ(set.bandTopInsertAt(1, namedBand(u"E")), Acad::eOk);
  EXPECT_EQ(listOf(set, 0), u"AEB");
  // Removing index 0 from A, E, B leaves EB, and removing index 1 from D, C leaves D. listOf also
  // checks that the remaining bands are linked to each other again.
  EXPECT_EQ(set.bandTopRemoveAt(0), Acad::eOk);
  EXPECT_EQ(set.bandBottomRemoveAt(1), Acad::eOk);
  EXPECT_EQ(listOf(set, 0), u"EB");
  EXPECT_EQ(listOf(set, 1), u"D");
  set.bandTopRemoveAll();
  set.bandBottomRemoveAll();
  EXPECT_EQ(set.bandTopCount() + set.bandBottomCount(), 0);
}

// Indexes outside a list are refused and change nothing; a refused band stays the caller's.
TEST_F(BandSetTest, IndexesOutsideAListAreRefused) {
  RvDbProfileViewBandSet set;
  fillPQR(set, 0);
  // With three bands, index 3 equals the count and would append, so 4 is the first index insertAt
  // must refuse.
  for (int index : {-1, 4, 100}) {
    // A local band suffices because the set must not keep it. Its links are checked as well, since
    // a refusal after linking would leave the list pointing to a band that ends with the loop
    // pass.
    RvRsProfileViewBand outside;
    EXPECT_EQ(set.insertAt(index, &outside, 0), Acad::eInvalidIndex) << index;
    EXPECT_EQ(outside.prevBand(), nullptr);
    EXPECT_EQ(outside.nextBand(), nullptr);
  }
  // Reading, removing and moving need an existing band, so for these the index 3 is already
  // outside.
  for (int index : {-1, 3, 100}) {
    EXPECT_EQ(set.at(index, 0), nullptr) << index;
    EXPECT_EQ(set.removeAt(index, 0), Acad::eInvalidIndex) << index;
    EXPECT_FALSE(set.moveBandUp(index, 0)) << index;
    EXPECT_FALSE(set.moveBandDown(index, 0)) << index;
  }
  // Index 0 is valid here, so the refusal comes from the null band alone. append has no status to
  // return and answers -1 instead of an index.
  EXPECT_EQ(set.insertAt(0, nullptr, 0), Acad::eInvalidIndex);
  EXPECT_EQ(set.append(nullptr, 0), -1);
  EXPECT_EQ(listOf(set, 0), u"PQR");
}

TEST_F(BandSetTest, AliasRules) {
  // One set runs through the whole table, so the order of the cases matters: the taken name exists
  // because the first case added it, and the renames at index 0 act on that same alias.
  RvDbProfileViewBandSet set;
  struct Case {
    const char* what;
    bool (*edit)(RvDbProfileViewBandSet&);
    bool result;
  } cases[] = {
      {"append a new name", [](RvDbProfileViewBandSet& s) { return s.aliasAppend(u"Земля", AcDbObjectId::kNull); },
       true},
      {"append an empty name", [](RvDbProfileViewBandSet& s) { return s.aliasAppend(u"", AcDbObjectId::kNull); },
       false},
      {"append a taken name", [](RvDbProfileViewBandSet& s) { return s.aliasAppend(u"Земля", AcDbObjectId::kNull); },
       false},
      {"append a name differing in case",
       [](RvDbProfileViewBandSet& s) { return s.aliasAppend(u"земля", AcDbObjectId::kNull); }, true},
      {"rename to its own name", [](RvDbProfileViewBandSet& s) { return s.aliasSetNameAt(0, u"Земля"); }, false},
      {"rename to another alias's name", [](RvDbProfileViewBandSet& s) { return s.aliasSetNameAt(0, u"земля"); },
       false},
      {"rename to empty", [](RvDbProfileViewBandSet& s) { return s.aliasSetNameAt(0, u""); }, false},
      {"rename outside the list", [](RvDbProfileViewBandSet& s) { return s.aliasSetNameAt(5, u"Новое"); }, false},
      {"rename to a free name", [](RvDbProfileViewBandSet& s) { return s.aliasSetNameAt(0, u"Проект"); }, true},
      {"set the profile of a missing name",
       [](RvDbProfileViewBandSet& s) { return s.aliasSetProfileAt(CString(u"Нет"), AcDbObjectId::kNull); }, false},
      {"remove outside the list", [](RvDbProfileViewBandSet& s) { return s.aliasRemoveAt(2); }, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.edit(set), c.result) << c.what;
  // Of the four appends two succeed, because the empty and the taken name are refused while a
  // difference in case makes a new name. The later rename then changes the first alias and leaves
  // the second.
  ASSERT_EQ(set.aliasCount(), 2);
  EXPECT_EQ(set.aliasNameAt(0), CString(u"Проект"));
  EXPECT_EQ(set.aliasNameAt(1), CString(u"земля"));
  EXPECT_EQ(set.aliasNameAt(2), CString());
  EXPECT_TRUE(set.aliasProfileAt(CString(u"Нет")).isNull());
  // An id that opens as another class than a profile reads as null; the stored id stays (filed).
  EXPECT_TRUE(set.aliasSetProfileAt(CString(u"Проект"), idA()));
  EXPECT_TRUE(set.aliasProfileAt(0).isNull());
  EXPECT_TRUE(set.aliasRemoveAt(1));
  EXPECT_EQ(set.aliasCount(), 1);
  set.aliasRemoveAll();
  EXPECT_EQ(set.aliasCount(), 0);
}

TEST_F(BandSetTest, DefaultSetHasOneVerticalGeometryBandBelow) {
  // The test needs an object under this branch and name whose id the default band can pick up; the
  // content of the object plays no part.
  RvDbProfileViewBandSet* standard = new RvDbProfileViewBandSet;
  const AcDbObjectId styleId = addStyle(u"View_Band_VG", u"Стандартный", standard);
  RvDbProfileViewBandSet set;
  set.createDefault();
  EXPECT_EQ(set.bandTopCount(), 0);
  ASSERT_EQ(set.bandBottomCount(), 1);
  RvRsProfileViewBand* band = set.bandBottomFirst();
  EXPECT_EQ(band->type(), RvRsProfileViewBand::kBandVerticalGeometry);
  EXPECT_EQ(band->gap(), 5.0);
  EXPECT_EQ(band->location(), RvRsProfileViewBand::kBandBottom);
  EXPECT_EQ(band->prevBand(), nullptr);
  EXPECT_EQ(band->nextBand(), nullptr);
  EXPECT_EQ(band->style(), styleId);
  EXPECT_EQ(set.aliasCount(), 0);
  // Without the style tree the band has no style.
  AcDbDatabase bare;
  // createDefault looks for the style in the working drawing, not in one passed to it, so
  // switching to a bare drawing leaves the band without a style.
  acdbHostApplicationServices()->setWorkingDatabase(&bare);
  RvDbProfileViewBandSet plain;
  plain.createDefault();
  // Put back before the checks, because a failing ASSERT leaves the test at once and bare is
  // destroyed then.
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  ASSERT_EQ(plain.bandBottomCount(), 1);
  EXPECT_TRUE(plain.bandBottomFirst()->style().isNull());
}

TEST_F(BandSetTest, OwnerGoesToEveryBand) {
  RvDbProfileViewBandSet set;
  fillPQR(set, 0);
  fillPQR(set, 1);
  // Until an owner is set, the set itself counts as the owner, and its bands carry the same
  // pointer.
  EXPECT_EQ(set.ownerDbObject(), &set);
  RvDbLabelSet holder;
  set.setOwnerDbObject(&holder);
  EXPECT_EQ(set.ownerDbObject(), &holder);
  EXPECT_EQ(listOf(set, 0), u"PQR");
  EXPECT_EQ(listOf(set, 1), u"PQR");
  // Bands appended after the owner was set must get it too, not just those that were in the lists
  // at that moment.
  set.append(namedBand(u"S"), 1);
  EXPECT_EQ(set.at(3, 1)->ownerDbObject(), &holder);
}

TEST_F(BandSetTest, CopiesAreDeepAndKeepTheirOwner) {
  RvDbProfileViewBandSet source;
  fillPQR(source, 0);
  source.append(namedBand(u"B"), 1);
  source.aliasAppend(u"Земля", idB());
  source.setInsertBlock(true);
  source.setBlockName(u"Блок");
  RvDbLabelSet holder;
  RvDbProfileViewBandSet target;
  target.setOwnerDbObject(&holder);
  // This band must be gone after the assignment: the bottom list has to read B and not oldB.
  target.append(namedBand(u"old"), 1);
  target = source;
  EXPECT_EQ(target.ownerDbObject(), &holder);
  // listOf also compares each band's owner with the target's, so the copied bands must belong to
  // holder and not to the source.
  EXPECT_EQ(listOf(target, 0), u"PQR");
  EXPECT_EQ(listOf(target, 1), u"B");
  // Different addresses show that the bands themselves were copied. Shared bands would end up
  // owned by two sets.
  EXPECT_NE(target.at(0, 0), source.at(0, 0));
  EXPECT_TRUE(target.insertBlock());
  EXPECT_EQ(target.blockName(), CString(u"Блок"));
  EXPECT_EQ(target.aliasNameAt(0), CString(u"Земля"));
  const RvDbProfileViewBandSet copy(source);
  // The bytes also cover the alias's stored id, which reads as null through the getter because idB
  // is no profile.
  EXPECT_EQ(recordBytes(copy, &db), recordBytes(source, &db));
}

TEST_F(BandSetTest, SaveAndReloadKeepsBandsAliasesAndLinks) {
  RvDbProfileViewBandSet source;
  fillPQR(source, 0);
  source.append(namedBand(u"B"), 1);
  // Different fields are set on a middle band of one list and on the band of the other, so values
  // read into the wrong band would be seen.
  source.at(1, 0)->setGap(3.5);
  source.at(0, 1)->setStationDataName(u"Имя");
  source.aliasAppend(u"Земля", idB());
  source.aliasAppend(u"Проект", AcDbObjectId::kNull);
  source.setInsertBlock(true);
  source.setBlockName(u"Блок");
  source.setName(u"Набор");
  RvDbProfileViewBandSet read;
  // Reading replaces the lists and does not add to them, so this band must not appear in front of
  // PQR.
  read.append(namedBand(u"old"), 0);
  const std::string bytes = recordBytes(source, &db);
  ASSERT_EQ(readRecord(read, bytes, &db), Acad::eOk);
  EXPECT_EQ(listOf(read, 0), u"PQR");
  EXPECT_EQ(listOf(read, 1), u"B");
  EXPECT_EQ(read.at(1, 0)->gap(), 3.5);
  EXPECT_EQ(read.at(0, 1)->stationDataName(), CString(u"Имя"));
  EXPECT_EQ(read.aliasCount(), 2);
  EXPECT_EQ(read.aliasNameAt(1), CString(u"Проект"));
  EXPECT_TRUE(read.insertBlock());
  EXPECT_EQ(read.blockName(), CString(u"Блок"));
  EXPECT_EQ(read.name(), CString(u"Набор"));
  // Writing the read set again must give the same bytes, which covers the filed values that have
  // no check of their own above, such as the alias's stored id.
  EXPECT_EQ(recordBytes(read, &db), bytes);
}

TEST_F(BandSetTest, NewerAndDamagedRecordsChangeNothing) {
  RvDbProfileViewBandSet source;
  fillPQR(source, 0);
  source.append(namedBand(u"B"), 1);
  source.aliasAppend(u"Земля", idB());
  const std::string valid = recordBytes(source, &db);
  rvdamage::writeSeed("profile_view_records", "band_set", valid);
  // The set's own version follows the label set's fields: the bytes of an empty label set, then 2.
  const RvDbLabelSet base;
  const std::string newer = recordBytes(base, &db) + handBytes(&db, [](AcDbDwgFiler& f) { f.writeUInt32(2); });
  RvDbProfileViewBandSet kept;
  kept.append(namedBand(u"K"), 0);
  EXPECT_EQ(readRecord(kept, newer, &db), Acad::eMakeMeProxy);
  EXPECT_EQ(listOf(kept, 0), u"K");
  rvdamage::forEachPrefix(valid, [&](const std::string& prefix) {
    RvDbProfileViewBandSet set;
    // The band stands in the bottom list while the record fills both. After a failed read the list
    // must still be K and the top list empty, so neither half may be taken over early.
    set.append(namedBand(u"K"), 1);
    EXPECT_NE(readRecord(set, prefix, &db), Acad::eOk) << prefix.size();
    EXPECT_EQ(listOf(set, 1), u"K") << prefix.size();
    EXPECT_EQ(set.count(0), 0) << prefix.size();
  });
  rvdamage::forEachByteChange(
      valid,
      [&](const std::string& changed) {
        RvDbProfileViewBandSet set;
        readRecord(set, changed, &db);
        // Some changed records may still be read, so the result is ignored. Walking both lists
        // checks that whatever the set holds now has matching links, locations and owners.
        listOf(set, 0);
        listOf(set, 1);
      },
      3);
}
