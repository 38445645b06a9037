// The section style set: its fixed entries, the lookup of surfaces by code, copies with their owner
// object, the embedding object that guards it, and the records of the set and of its entries built by
// hand in every version.
#include <functional>

#include "../SectionTestSupport.h"
#include "RvDbSectionStyleSet.h"
#include "dbobjptr.h"

namespace {

using rvsctest::SectionDrawingTest;

// An entry of the current version.
void writeEntry(AcDbDwgFiler& filer, const CString& code, const CString& description = CString()) {
  filer.writeUInt32(3);
  filer.writeString(code);
  filer.writeString(description);
  filer.writeBool(true);
  for (int i = 0; i < 3; ++i) filer.writeHardPointerId(AcDbHardPointerId());
  filer.writeString(u"");
}

// A set record of the version with the given codes listed for points, surfaces and volumes.
std::string setRecord(Adesk::UInt32 version, const std::vector<CString>& points, const std::vector<CString>& surfaces,
                      bool flag = true, double number = 4.5) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler);
  RvDbLabelSet().RvDbLabelSet::dwgOutFields(&filer);
  filer.writeUInt32(version);
  for (const std::vector<CString>* codes : {&points, &surfaces, static_cast<const std::vector<CString>*>(nullptr)}) {
    writeEntry(filer, u"Умолчание");
    writeEntry(filer, u"Без кода");
    const int count = codes != nullptr ? static_cast<int>(codes->size()) : 0;
    filer.writeInt32(count);
    for (int i = 0; i < count; ++i) {
      CString description;
      description.Format(u"№%d", i);
      writeEntry(filer, (*codes)[size_t(i)], description);
    }
  }
  if (version >= 2) {
    filer.writeBool(flag);
    filer.writeDouble(number);
  }
  return rvsctest::filedBytes(filer);
}

TEST(SectionStyleSet, ANewSetHasItsFixedEntriesAndNoListedOnes) {
  RvDbSectionStyleSet set;
  ASSERT_NE(set.surfaceCodeNoCodes(), nullptr);
  EXPECT_EQ(set.surfaceCodeNoCodes()->code(), u"<БЕЗ КОДА>");
  EXPECT_TRUE(set.surfaceCodeNoCodes()->visibility());
  EXPECT_EQ(set.surfaceCodeNoCodes()->ownerDbObject(), &set);
  EXPECT_EQ(set.surfaceCodeNoCodes()->ownerStyleSet(), &set);
  EXPECT_EQ(set.surfaceAt(u"<ПО УМОЛЧАНИЮ>"), nullptr);
  EXPECT_EQ(set.surfaceAt(u"<БЕЗ КОДА>"), nullptr);
  EXPECT_EQ(set.ownerDbObject(), &set);
}

// Entries "ab" and "AB": "Ab" finds the first; the fixed entries are never answered.
TEST(SectionStyleSet, SurfacesAreFoundByCodeWithoutRegardToCase) {
  RvDbSectionStyleSet set;
  ASSERT_EQ(rvsctest::readRecord(set, setRecord(2, {}, {u"ab", u"AB", u"<БЕЗ КОДА>"})), Acad::eOk);
  RvRsSectionStyleSetCode* found = set.surfaceAt(u"Ab");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->code(), u"ab");
  EXPECT_EQ(found->description(), u"№0");
  EXPECT_EQ(set.surfaceAt(u"<без кода>")->description(), u"№2");
  EXPECT_EQ(set.surfaceAt(u"Умолчание"), nullptr);
  EXPECT_EQ(set.surfaceAt(u"ac"), nullptr);
  // The stored codes replace the constructed ones of the fixed entries.
  EXPECT_EQ(set.surfaceCodeNoCodes()->code(), u"Без кода");
  EXPECT_EQ(found->ownerDbObject(), &set);
  set.surfaceRemoveAll();
  EXPECT_EQ(set.surfaceAt(u"ab"), nullptr);
  EXPECT_NE(set.surfaceCodeNoCodes(), nullptr);
}

// A set with two point entries assigned to one with five leaves two, copies owned by the target's owner.
TEST(SectionStyleSet, AssignmentReplacesTheListsAndKeepsTheOwner) {
  RvDbSectionStyleSet two, five;
  ASSERT_EQ(rvsctest::readRecord(two, setRecord(2, {u"p1", u"p2"}, {u"s"})), Acad::eOk);
  ASSERT_EQ(rvsctest::readRecord(five, setRecord(2, {u"a", u"b", u"c", u"d", u"e"}, {})), Acad::eOk);
  RvDbCrossSection holder;
  five.setOwnerDbObject(&holder);
  five = two;
  EXPECT_EQ(five.ownerDbObject(), &holder);
  // The same record as the source: two point entries and one surface entry.
  EXPECT_EQ(rvsctest::recordBytes(five), rvsctest::recordBytes(two));
  ASSERT_NE(five.surfaceAt(u"s"), nullptr);
  EXPECT_NE(five.surfaceAt(u"s"), two.surfaceAt(u"s"));
  EXPECT_EQ(five.surfaceAt(u"s")->ownerDbObject(), &holder);
  EXPECT_EQ(five.surfaceAt(u"s")->ownerStyleSet(), nullptr);
  EXPECT_EQ(five.surfaceCodeNoCodes()->ownerDbObject(), &holder);
  std::unique_ptr<RvDbSectionStyleSet> clone(static_cast<RvDbSectionStyleSet*>(two.clone()));
  EXPECT_EQ(rvsctest::recordBytes(*clone), rvsctest::recordBytes(two));
  RvDbSectionStyleSet copied;
  EXPECT_EQ(copied.copyFrom(&two), Acad::eOk);
  EXPECT_EQ(copied.copyFrom(&holder), Acad::eNotThatKindOfClass);
}

// Version 1 keeps the flag and the number the set had; version 2 sets them; 3 is refused with 301.
TEST(SectionStyleSet, SetRecordsOfEveryVersion) {
  RvDbSectionStyleSet set;
  ASSERT_EQ(rvsctest::readRecord(set, setRecord(2, {}, {u"x"}, true, 4.5)), Acad::eOk);
  const std::string withFlag = rvsctest::recordBytes(set);
  ASSERT_EQ(rvsctest::readRecord(set, setRecord(1, {u"p"}, {})), Acad::eOk);
  EXPECT_EQ(set.surfaceAt(u"x"), nullptr);
  ASSERT_EQ(rvsctest::readRecord(set, setRecord(2, {}, {u"x"}, false, 0.0)), Acad::eOk);
  EXPECT_NE(rvsctest::recordBytes(set), withFlag);
  ASSERT_EQ(rvsctest::readRecord(set, setRecord(1, {}, {u"x"})), Acad::eOk);
  EXPECT_NE(rvsctest::recordBytes(set), withFlag);  // still false and 0
  ASSERT_EQ(rvsctest::readRecord(set, setRecord(2, {}, {u"x"}, true, 4.5)), Acad::eOk);
  EXPECT_EQ(rvsctest::recordBytes(set), withFlag);
  EXPECT_EQ(rvsctest::readRecord(set, setRecord(3, {}, {u"y"})), Acad::eMakeMeProxy);
  EXPECT_NE(set.surfaceAt(u"x"), nullptr);
}

class SectionStyleSetCodes : public SectionDrawingTest {};

// An entry of version 3 gives all seven properties back; version 1 leaves the additional label style
// and the second surface as they were; version 4 is refused.
TEST_F(SectionStyleSetCodes, EntryRecordsOfEveryVersion) {
  const AcDbObjectId a = db.layerZero(), b = db.modelSpaceId(), c = db.paperSpaceId();
  RvRsSectionStyleSetCode entry;
  entry.setDescription(u"Описание");
  entry.setVisibility(false);
  entry.setObjectStyleId(a);
  entry.setLabelStyleId(b);
  entry.setLabelStyleIdAdditional(c);
  entry.setOtherSurface(u"Вторая");
  RvRsSectionStyleSetCode back;
  ASSERT_EQ(rvsctest::readRecord(back, rvsctest::recordBytes(entry, &db), &db), Acad::eOk);
  EXPECT_EQ(back.description(), u"Описание");
  EXPECT_FALSE(back.visibility());
  EXPECT_EQ(back.objectStyleId(), a);
  EXPECT_EQ(back.labelStyleId(), b);
  EXPECT_EQ(back.labelStyleIdAdditional(), c);
  EXPECT_EQ(back.blackSurface(), u"Вторая");
  AcDbBinaryDwgFiler v1(AcDb::kFileFiler, &db);
  v1.writeUInt32(1);
  v1.writeString(u"К");
  v1.writeString(u"");
  v1.writeBool(true);
  v1.writeHardPointerId(AcDbHardPointerId(b));
  v1.writeHardPointerId(AcDbHardPointerId(a));
  ASSERT_EQ(rvsctest::readRecord(back, rvsctest::filedBytes(v1), &db), Acad::eOk);
  EXPECT_EQ(back.code(), u"К");
  EXPECT_EQ(back.objectStyleId(), b);
  EXPECT_EQ(back.labelStyleIdAdditional(), c);
  EXPECT_EQ(back.blackSurface(), u"Вторая");
  AcDbBinaryDwgFiler v4(AcDb::kFileFiler, &db);
  v4.writeUInt32(4);
  EXPECT_EQ(rvsctest::readRecord(back, rvsctest::filedBytes(v4), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(back.code(), u"К");
}

// Embedded in an object, the set and every entry answer to that object: a change of an entry asks the
// object for write.
TEST_F(SectionStyleSetCodes, TheEmbeddingObjectGuardsTheSetAndItsEntries) {
  auto* holder = new RvDbCrossSection;
  const AcDbObjectId id = rvsctest::appendEntity(db, holder);
  AcDbObjectPointer<RvDbCrossSection> opened(id, AcDb::kForRead);
  RvDbSectionStyleSet set;
  set.setOwnerDbObject(opened.object());
  EXPECT_EQ(set.ownerDbObject(), opened.object());
  EXPECT_EQ(set.surfaceCodeNoCodes()->ownerDbObject(), opened.object());
  // Read access through the object open for read passes.
  EXPECT_EQ(set.surfaceCodeNoCodes()->code(), u"<БЕЗ КОДА>");
  opened->upgradeOpen();
  set.surfaceCodeNoCodes()->setDescription(u"Изменено");
  EXPECT_TRUE(opened->isModified());
}

}  // namespace
