// The drawing dictionary settings store: section paths, typed pairs in the key record, clearing and
// erasing, and all-or-nothing creation.
#include <gtest/gtest.h>

#include <string>

#include "RvBsSettingsDictionary.h"
#include "acutads.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "dbmain.h"
#include "dbxrecrd.h"

namespace {

// Each test gets a new, empty drawing database of its own, so paths made in one test are not seen
// in another.
class SettingsDictionaryTest : public ::testing::Test {
protected:
  void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&db_); }
  // The working database is a plain pointer to a member of this fixture, so it is reset before
  // that member is destroyed.
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  // The id of the entry at a path of names from the named-object dictionary; null when missing.
  AcDbObjectId entry(std::initializer_list<const char16_t*> names) {
    // With no names the loop does not run and the id of the named-object dictionary itself is
    // returned; entry({}) is used for that below.
    AcDbObjectId id = db_.namedObjectsDictionaryId();
    for (const char16_t* name : names) {
      AcDbDictionary* d = nullptr;
      // The open also fails when a name in the middle of the path is not a dictionary, so such a
      // path counts as not found.
      if (acdbOpenObject(d, id, AcDb::kForRead) != Acad::eOk) return AcDbObjectId::kNull;
      AcDbObjectId next;
      const bool found = d->getAt(name, next) == Acad::eOk;
      // Closed on both outcomes before the next step, because an object left open would block
      // later opens for writing.
      d->close();
      if (!found) return AcDbObjectId::kNull;
      id = next;
    }
    return id;
  }

  // The key record's items as "code:value" texts.
  std::vector<std::u16string> items(const AcDbObjectId& recordId) {
    // The labels are shortened. The code is shown by its tens digit, so 1 becomes "0", 40 becomes
    // "4" and 90 becomes "9"; an integer is shown by its last digit, so 3 becomes "i3". Tests that
    // compare these texts should use numbers from 0 to 9. A record that cannot be opened gives an
    // empty list.
    std::vector<std::u16string> out;
    AcDbXrecord* x = nullptr;
    if (acdbOpenObject(x, recordId, AcDb::kForRead) != Acad::eOk) return out;
    resbuf* chain = nullptr;
    x->rbChain(&chain);
    x->close();
    for (resbuf* p = chain; p; p = p->rbnext) {
      std::u16string v;
      if (p->restype == 1) v = p->resval.rstring;
      if (p->restype == 90) v = std::u16string(u"i") + char16_t(u'0' + p->resval.rlong % 10);
      if (p->restype == 40) v = u"r";
      out.push_back(std::u16string(1, char16_t(u'0' + p->restype / 10 % 10)) + u":" + v);
    }
    // The chain is a copy owned by the caller. That is why the record could be closed before the
    // walk, and why the chain is released here.
    acutRelRb(chain);
    return out;
  }

  AcDbDatabase db_;
};

TEST_F(SettingsDictionaryTest, StartsAtTheRoot) {
  RvBsSettingsDictionary store(&db_);
  EXPECT_EQ(std::u16string(store.section()), u"\\");
  EXPECT_EQ(std::u16string(store.key()), u"");
  EXPECT_EQ(store.sectionId(), db_.namedObjectsDictionaryId());
  EXPECT_FALSE(store.keyId().isValid());
  RvBsSettingsDictionary working;  // the working database
  EXPECT_EQ(working.sectionId(), db_.namedObjectsDictionaryId());
}

TEST_F(SettingsDictionaryTest, CreatesAndSelectsSections) {
  RvBsSettingsDictionary store(&db_);
  // Without the create flag a path that does not exist is an error, the selection stays at the
  // root and nothing is added to the drawing.
  EXPECT_EQ(store.setSection(u"\\VESTREL\\Common", false), Acad::eKeyNotFound);
  EXPECT_EQ(std::u16string(store.section()), u"\\");
  EXPECT_FALSE(entry({u"VESTREL"}).isValid());

  // The end of the path decides its meaning: without a closing separator the last name is a key
  // record, here "Common" in "\VESTREL\"; with one, as in "\VESTREL\Sub\Inner\", all names are
  // sections and no key is selected.
  ASSERT_EQ(store.setSection(u"\\VESTREL\\Common", true), Acad::eOk);
  EXPECT_EQ(std::u16string(store.section()), u"\\VESTREL\\");
  EXPECT_EQ(std::u16string(store.key()), u"Common");
  EXPECT_EQ(store.keyId(), entry({u"VESTREL", u"Common"}));
  EXPECT_EQ(store.sectionId(), entry({u"VESTREL"}));

  ASSERT_EQ(store.setSection(u"\\VESTREL\\Sub\\Inner\\", true), Acad::eOk);
  // Selects the section that the relative path below starts from.
  ASSERT_EQ(store.setSection(u"\\VESTREL\\", false), Acad::eOk);
  EXPECT_FALSE(store.keyId().isValid());
  // Relative, with the other separator.
  ASSERT_EQ(store.setSection(u"Sub/Inner/", false), Acad::eOk);
  EXPECT_EQ(std::u16string(store.section()), u"\\VESTREL\\Sub\\Inner\\");
  EXPECT_EQ(store.sectionId(), entry({u"VESTREL", u"Sub", u"Inner"}));
  EXPECT_FALSE(store.keyId().isValid());

  // Blanks around the path are dropped, and the single leading separator then means the root,
  // whatever was selected before.
  ASSERT_EQ(store.setSection(u"  \\  ", false), Acad::eOk);
  EXPECT_EQ(std::u16string(store.section()), u"\\");
  EXPECT_EQ(store.sectionId(), db_.namedObjectsDictionaryId());

  // The name is checked before anything is made, so the refused path leaves no "Bad*Name"
  // dictionary behind.
  EXPECT_EQ(store.setSection(u"\\Bad*Name\\Key", true), Acad::eInvalidSymbolTableName);
  EXPECT_FALSE(entry({u"Bad*Name"}).isValid());
}

TEST_F(SettingsDictionaryTest, WrongKindsAreRefusedBeforeAnythingIsAdded) {
  RvBsSettingsDictionary store(&db_);
  ASSERT_EQ(store.setSection(u"\\A\\Record", true), Acad::eOk);
  // "Record" is an xrecord, not a dictionary: nothing of "\A\Record\New\" may be made.
  EXPECT_EQ(store.setSection(u"\\A\\Record\\New\\Key", true), Acad::eInvalidKey);
  EXPECT_EQ(std::u16string(store.key()), u"Record");  // the selection stays
  ASSERT_EQ(store.setSection(u"\\A\\Sub\\", true), Acad::eOk);
  // "Sub" is a dictionary, not a key record; the missing "\B\" before it must not be made either.
  EXPECT_EQ(store.setSection(u"\\A\\Sub", true), Acad::eInvalidKey);
  EXPECT_EQ(store.setSection(u"\\A\\Record\\", true), Acad::eInvalidKey);
  // Counting the entries shows that the three refused calls added nothing: "\A\" holds just
  // "Record" and "Sub".
  AcDbDictionary* a = nullptr;
  ASSERT_EQ(acdbOpenObject(a, entry({u"A"}), AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(a->numEntries(), 2u);
  a->close();
}

TEST_F(SettingsDictionaryTest, TypedValues) {
  // Any valid id will do for the pointer values; this one exists in each new database.
  AcDbObjectId someId = entry({});  // the named-object dictionary itself
  RvBsSettingsDictionary store(&db_);
  ASSERT_EQ(store.setSection(u"\\VESTREL\\Common", true), Acad::eOk);
  ASSERT_TRUE(store.write(CString(u"Int"), 100000));
  ASSERT_TRUE(store.write(CString(u"Real"), 2.75));
  ASSERT_TRUE(store.write(CString(u"Text"), CString(u"Трасса")));
  ASSERT_TRUE(store.write(CString(u"Soft"), AcDbSoftPointerId(someId)));
  ASSERT_TRUE(store.write(CString(u"Hard"), AcDbHardPointerId(someId)));
  int i = 0;
  double d = 0;
  CString s;
  AcDbSoftPointerId soft;
  AcDbHardPointerId hard;
  ASSERT_TRUE(store.read(CString(u"Int"), i));
  EXPECT_EQ(i, 100000);
  ASSERT_TRUE(store.read(CString(u"REAL"), d));  // names without regard to case
  EXPECT_EQ(d, 2.75);
  ASSERT_TRUE(store.read(CString(u"Text"), s));
  EXPECT_EQ(s, CString(u"Трасса"));
  ASSERT_TRUE(store.read(CString(u"Soft"), soft));
  EXPECT_EQ(soft, someId);
  ASSERT_TRUE(store.read(CString(u"Hard"), hard));
  EXPECT_EQ(hard, someId);
  // Another type than stored: false, output unchanged.
  int untouched = 7;
  EXPECT_FALSE(store.read(CString(u"Text"), untouched));
  EXPECT_FALSE(store.read(CString(u"Soft"), d));
  // Soft and hard pointers are different types although both hold an id, so one is not read as the
  // other.
  EXPECT_FALSE(store.read(CString(u"Hard"), soft));
  EXPECT_FALSE(store.read(CString(u"Missing"), untouched));
  EXPECT_EQ(untouched, 7);
}

TEST_F(SettingsDictionaryTest, AWriteChangesThePairAReadFinds) {
  RvBsSettingsDictionary store(&db_);
  ASSERT_EQ(store.setSection(u"\\S\\K", true), Acad::eOk);
  ASSERT_TRUE(store.write(CString(u"Width"), 1));
  ASSERT_TRUE(store.write(CString(u"Other"), 2));
  ASSERT_TRUE(store.write(CString(u"WIDTH"), 3));  // the same setting, in its place
  ASSERT_TRUE(store.write(CString(u"Other"), CString(u"x")));
  // Four items for two settings: "WIDTH" changed the value of "Width" and kept the first spelling
  // and place, and "Other" went from integer 2 to a text, so its code changed from 90 to 1 without
  // a second pair being added.
  EXPECT_EQ(items(store.keyId()), (std::vector<std::u16string>{u"0:Width", u"9:i3", u"0:Other", u"0:x"}));
  int v = 0;
  ASSERT_TRUE(store.read(CString(u"width"), v));
  EXPECT_EQ(v, 3);
  EXPECT_FALSE(store.read(CString(u"Other"), v));
}

TEST_F(SettingsDictionaryTest, ANameAtTheEndOfTheChainHasNoValue) {
  RvBsSettingsDictionary store(&db_);
  ASSERT_EQ(store.setSection(u"\\S\\K", true), Acad::eOk);
  AcDbXrecord* x = nullptr;
  ASSERT_EQ(acdbOpenObject(x, store.keyId(), AcDb::kForWrite), Acad::eOk);
  // An integer without a name comes first and a name without a value last, so a reader that steps
  // from the name to its value reaches the end of the chain. The closing 0 ends the argument list
  // and is no item.
  resbuf* chain = acutBuildList(90, 5, 1, u"Lonely", 0);
  x->setFromRbChain(*chain);
  acutRelRb(chain);
  // The record is open for writing up to here, and the store can only read it once it is closed.
  x->close();
  CString s(u"keep");
  EXPECT_FALSE(store.read(CString(u"Lonely"), s));
  EXPECT_EQ(s, CString(u"keep"));
}

TEST_F(SettingsDictionaryTest, ClearAndErase) {
  RvBsSettingsDictionary store(&db_);
  ASSERT_EQ(store.setSection(u"\\S\\K", true), Acad::eOk);
  ASSERT_TRUE(store.write(CString(u"A"), 1));
  // With a key selected, clearing empties the record but keeps both the record and the selection,
  // so the write of "B" below works without selecting again.
  ASSERT_EQ(store.clearSection(), Acad::eOk);
  int v = 0;
  EXPECT_FALSE(store.read(CString(u"A"), v));
  ASSERT_TRUE(store.write(CString(u"B"), 2));
  EXPECT_EQ(items(store.keyId()), (std::vector<std::u16string>{u"0:B", u"9:i2"}));

  // Erasing the key removes its record and leaves the section "\S\" selected with no key.
  ASSERT_EQ(store.eraseSection(), Acad::eOk);
  EXPECT_FALSE(store.keyId().isValid());
  EXPECT_EQ(std::u16string(store.key()), u"");
  EXPECT_FALSE(entry({u"S", u"K"}).isValid());

  ASSERT_EQ(store.setSection(u"\\S\\T", true), Acad::eOk);
  ASSERT_EQ(store.setSection(u"\\S\\", false), Acad::eOk);
  // With no key selected, clearing works on the section: its entry "T" goes, while "\S\" itself
  // stays and can be selected again.
  ASSERT_EQ(store.clearSection(), Acad::eOk);
  EXPECT_EQ(store.setSection(u"\\S\\T", false), Acad::eKeyNotFound);
  ASSERT_EQ(store.setSection(u"\\S\\", false), Acad::eOk);
  // Erasing a section moves the selection to its parent, here the root.
  ASSERT_EQ(store.eraseSection(), Acad::eOk);
  EXPECT_EQ(std::u16string(store.section()), u"\\");
  EXPECT_EQ(store.setSection(u"\\S\\", false), Acad::eKeyNotFound);

  // The root is never cleared or erased.
  ASSERT_EQ(store.setSection(u"\\Kept\\", true), Acad::eOk);
  ASSERT_EQ(store.setSection(u"\\", false), Acad::eOk);
  EXPECT_EQ(store.clearSection(), Acad::eNotApplicable);
  EXPECT_EQ(store.eraseSection(), Acad::eNotApplicable);
  EXPECT_TRUE(entry({u"Kept"}).isValid());

  RvBsSettingsDictionary unbound(nullptr);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  // With no working database to take, the store has nothing to work on: clearing and erasing
  // report a key not found, and writing returns false.
  RvBsSettingsDictionary none;
  EXPECT_EQ(none.clearSection(), Acad::eKeyNotFound);
  EXPECT_EQ(none.eraseSection(), Acad::eKeyNotFound);
  EXPECT_FALSE(none.write(CString(u"A"), 1));
}

}  // namespace
