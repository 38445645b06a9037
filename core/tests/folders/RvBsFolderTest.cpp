// Folder trees: children, items, path search, sorting, and the archive record byte by byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "RvBsFolder.h"
#include "afxarchive.h"
#include "afxexcept.h"
#include "afxfile.h"

namespace {

// Builds folder trees in memory, checks lookup, ownership and sorting, and then tests their
// archive form. The stored and load helpers run a callable against an archive over a memory file,
// and the add helpers write the expected bytes by hand. A record is a 4-byte version, the name, a
// 4-byte child count, the child records in full, the item names behind a 2-byte count, and the
// item numbers behind a 4-byte count. The damage tests rely on that layout to find the bytes they
// alter.
typedef std::vector<BYTE> Bytes;

// Runs the callable on a storing archive and returns the bytes it produced. The archive buffers
// its output, so it has to be closed before the file's length is taken.
template <class Write>
Bytes stored(Write write) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
  }
  Bytes out(static_cast<size_t>(file.GetLength()));
  file.SeekToBegin();
  file.Read(out.data(), static_cast<UINT>(out.size()));
  return out;
}

// Feeds the bytes to the callable through a loading archive. Exceptions pass through to the
// caller, which is how the damage tests see them.
template <class Read>
void load(const Bytes& bytes, Read read) {
  CMemFile file;
  file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  // Writing left the position at the end, where the archive would find nothing to read.
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  read(ar);
}

// Archive pieces written by hand.
void add(Bytes& b, std::initializer_list<int> bytes) {
  for (int v : bytes) b.push_back(static_cast<BYTE>(v));
}
// Low byte first, so 1 becomes 01 00 00 00.
void addInt(Bytes& b, uint32_t v) {
  add(b, {int(v & 0xff), int((v >> 8) & 0xff), int((v >> 16) & 0xff), int(v >> 24)});
}
// Writes a string as a CArchive stores Unicode text: the mark FF FE FF, a one-byte length, then
// two bytes for each code unit. A one-letter name takes 6 bytes. The single length byte is enough
// only for texts shorter than 255 units.
void addText(Bytes& b, const char16_t* s) {
  const size_t n = std::char_traits<char16_t>::length(s);
  add(b, {0xFF, 0xFE, 0xFF, int(n)});
  for (size_t i = 0; i < n; ++i) add(b, {int(s[i] & 0xff), int(s[i] >> 8)});
}

CStringArray pathOf(std::initializer_list<const char16_t*> names) {
  CStringArray path;
  for (const char16_t* n : names) path.Add(CString(n));
  return path;
}

// MFC exceptions are thrown as pointers, and the catcher must free them with Delete. An exception
// of another type is not caught here, so it fails the test instead of counting as a match.
bool throwsInvalidArg(const std::function<void()>& f) {
  try {
    f();
  } catch (CInvalidArgException* e) {
    e->Delete();
    return true;
  }
  return false;
}

bool throwsArchive(const std::function<void()>& f) {
  try {
    f();
  } catch (CArchiveException* e) {
    e->Delete();
    return true;
  }
  return false;
}

TEST(RvBsFolder, ChildrenAndOwnership) {
  RvBsFolder root(u"Root");
  RvBsFolder* roads = root.folderAdd(u"Roads");
  auto* pipes = new RvBsFolder(u"Pipes");
  // Adding by pointer hands the folder to the root, just as adding by name does; the test deletes
  // neither while it is a child.
  root.folderAdd(pipes);
  EXPECT_EQ(root.folderCount(), 2);
  EXPECT_EQ(roads->parent(), &root);
  EXPECT_EQ(pipes->parent(), &root);
  EXPECT_EQ(root.folder(CString(u"PIPES")), pipes);
  EXPECT_EQ(root.folder(CString(u"None")), nullptr);
  // Removed without deletion: the caller owns it.
  EXPECT_EQ(root.folderRemoveByName(u"roads", 0), 1);
  EXPECT_EQ(root.folderCount(), 1);
  EXPECT_EQ(roads->name(), CString(u"Roads"));
  delete roads;
  // Removing a name that isn't there returns 0 and does not throw, unlike the bad indexes below.
  // One child is left by now, so index 1 is already out of range.
  EXPECT_EQ(root.folderRemoveByName(u"roads", 1), 0);
  EXPECT_TRUE(throwsInvalidArg([&] { root.folder(1); }));
  EXPECT_TRUE(throwsInvalidArg([&] { root.folderRemoveAt(-1, 1); }));
  root.folderRemoveAll();
  EXPECT_EQ(root.folderCount(), 0);
}

TEST(RvBsFolder, PathSearch) {
  RvBsFolder root(u"a");
  RvBsFolder* b = root.folderAdd(u"b");
  RvBsFolder* c = b->folderAdd(u"C");
  struct Case {
    CStringArray path;
    RvBsFolder* found;
  };
  // Names before the first match with this folder are skipped, so X, A, B finds the same folder as
  // A, B. The path b, c finds nothing because the root's name a is not in it, and an empty path
  // finds nothing either.
  Case cases[] = {
      {pathOf({u"A", u"B"}), b},       {pathOf({u"X", u"A", u"B"}), b}, {pathOf({u"A", u"D"}), nullptr},
      {pathOf({u"a"}), &root},         {pathOf({u"a", u"b", u"c"}), c}, {pathOf({}), nullptr},
      {pathOf({u"b", u"c"}), nullptr},  // the path must start at this folder's name
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(root.folder(cases[i].path), cases[i].found) << i;
}

TEST(RvBsFolder, Items) {
  RvBsFolder f;
  // The return value is the index of the new item, which is appended and not put in sorted place.
  EXPECT_EQ(f.itemAdd(5, u"b"), 0);
  EXPECT_EQ(f.itemAdd(2, u"a"), 1);
  EXPECT_EQ(f.itemAdd(9, u"B"), 2);
  // Sorting has to move each number along with its name, so number 5, added first, ends at index
  // 2.
  f.itemSort();
  // Code-unit order: "B" (0x42) before "a" (0x61) before "b".
  const std::pair<int, const char16_t*> sorted[] = {{9, u"B"}, {2, u"a"}, {5, u"b"}};
  ASSERT_EQ(f.itemCount(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(f.itemNumber(i), sorted[i].first);
    EXPECT_EQ(f.itemName(i), CString(sorted[i].second));
  }
  EXPECT_EQ(f.itemIndexByNumber(5), 2);
  EXPECT_EQ(f.itemIndexByNumber(7), -1);
  // Removal by name ignores case although sorting does not: A removes the item named a.
  EXPECT_EQ(f.itemRemoveByName(u"A"), 1);
  EXPECT_EQ(f.itemRemoveByNumber(9), 1);
  EXPECT_EQ(f.itemRemoveByNumber(9), 0);
  ASSERT_EQ(f.itemCount(), 1);
  f.setItemNumber(0, 42);
  f.setItemName(0, u"z");
  EXPECT_EQ(f.itemNumber(0), 42);
  EXPECT_EQ(f.itemName(0), CString(u"z"));
  EXPECT_TRUE(throwsInvalidArg([&] { f.itemName(1); }));
  EXPECT_TRUE(throwsInvalidArg([&] { f.itemRemoveAt(3); }));
  f.itemRemoveAll();
  EXPECT_EQ(f.itemCount(), 0);
}

TEST(RvBsFolder, RecordBytes) {
  RvBsFolder root(u"R");
  RvBsFolder* child = root.folderAdd(u"C");
  child->itemAdd(7, u"x");
  root.itemAdd(-1, u"y");
  Bytes expected;
  addInt(expected, 1);
  addText(expected, u"R");
  addInt(expected, 1);
  {  // the child
    // The child's whole record stands between the root's child count and the root's own item
    // lists, because a folder writes its children first.
    addInt(expected, 1);
    addText(expected, u"C");
    addInt(expected, 0);
    add(expected, {1, 0});
    addText(expected, u"x");
    addInt(expected, 1);
    addInt(expected, 7);
  }
  add(expected, {1, 0});
  addText(expected, u"y");
  addInt(expected, 1);
  // The number -1 is stored as its 32-bit two's complement pattern.
  addInt(expected, 0xFFFFFFFFu);
  EXPECT_EQ(stored([&](CArchive& ar) { root.Serialize(ar); }), expected);

  // An empty folder still writes its version, name and all three counts, 18 bytes in total.
  RvBsFolder empty(u"");
  Bytes emptyRecord;
  addInt(emptyRecord, 1);
  add(emptyRecord, {0xFF, 0xFE, 0xFF, 0});
  addInt(emptyRecord, 0);
  add(emptyRecord, {0, 0});
  addInt(emptyRecord, 0);
  EXPECT_EQ(stored([&](CArchive& ar) { empty.Serialize(ar); }), emptyRecord);
}

// Walks both trees together and passes each folder down as the parent expected for its children.
// The counts are asserted before the loops so that a shorter second tree is not indexed past its
// end.
void expectSameTree(RvBsFolder& a, RvBsFolder& b, RvBsFolder* expectedParent) {
  EXPECT_EQ(a.name(), b.name());
  EXPECT_EQ(b.parent(), expectedParent);
  ASSERT_EQ(a.itemCount(), b.itemCount());
  for (int i = 0; i < a.itemCount(); ++i) {
    EXPECT_EQ(a.itemNumber(i), b.itemNumber(i));
    EXPECT_EQ(a.itemName(i), b.itemName(i));
  }
  ASSERT_EQ(a.folderCount(), b.folderCount());
  for (int i = 0; i < a.folderCount(); ++i) expectSameTree(*a.folder(i), *b.folder(i), &b);
}

TEST(RvBsFolder, ThreeLevelsRoundTrip) {
  RvBsFolder root(u"Корень");
  RvBsFolder* roads = root.folderAdd(u"Roads");
  roads->folderAdd(u"Main")->itemAdd(3, u"Axis 3");
  roads->folderAdd(u"Side");
  roads->itemAdd(1, u"Road 1");
  roads->itemAdd(2, u"Road 2");
  root.folderAdd(u"Pipes")->itemAdd(10, u"P");
  const Bytes bytes = stored([&](CArchive& ar) { root.Serialize(ar); });
  // The target already has a name and a child. Loading must replace them, or the stale folder
  // would raise the child count from 2 to 3.
  RvBsFolder loaded(u"old");
  loaded.folderAdd(u"stale");
  load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  expectSameTree(root, loaded, nullptr);
}

TEST(RvBsFolder, DamagedRecordsStopWithAnErrorAndKeepWhatWasRead) {
  RvBsFolder root(u"R");
  root.folderAdd(u"A")->itemAdd(1, u"one");
  root.folderAdd(u"B");
  Bytes bytes = stored([&](CArchive& ar) { root.Serialize(ar); });

  // Another version: the folder stays as it was.
  Bytes version2 = bytes;
  // This is the low byte of the root's version, the first field read, so the refusal comes before
  // anything in the folder changes.
  version2[0] = 2;
  RvBsFolder untouched(u"keep");
  untouched.itemAdd(4, u"four");
  EXPECT_TRUE(throwsArchive([&] { load(version2, [&](CArchive& ar) { untouched.Serialize(ar); }); }));
  EXPECT_EQ(untouched.name(), CString(u"keep"));
  EXPECT_EQ(untouched.itemCount(), 1);

  // The second child's version damaged: the first child stays, nothing is read past the damage.
  Bytes childDamaged = bytes;
  // The root's version, name and child count take 14 bytes, and child A with its one item takes
  // 34, so the version of child B starts at offset 48. The assertion after it catches a layout
  // change before the wrong byte is damaged.
  const size_t firstChildEnd = 4 + 6 + 4 + (4 + 6 + 4 + 2 + 10 + 4 + 4);
  ASSERT_EQ(childDamaged[firstChildEnd], 1);
  childDamaged[firstChildEnd] = 9;
  RvBsFolder partial;
  EXPECT_TRUE(throwsArchive([&] { load(childDamaged, [&](CArchive& ar) { partial.Serialize(ar); }); }));
  EXPECT_EQ(partial.name(), CString(u"R"));
  ASSERT_GE(partial.folderCount(), 1);
  EXPECT_EQ(partial.folder(0)->name(), CString(u"A"));
  EXPECT_EQ(partial.folder(0)->itemName(0), CString(u"one"));

  // A huge child count runs into the end of the archive instead of making folders up front.
  Bytes hugeCount = bytes;
  // Bytes 10 to 13 are the root's child count, after the 4-byte version and the 6-byte name. They
  // now hold 0x7FFFFFFF.
  hugeCount[10] = 0xFF;
  hugeCount[11] = 0xFF;
  hugeCount[12] = 0xFF;
  hugeCount[13] = 0x7F;
  RvBsFolder huge;
  EXPECT_TRUE(throwsArchive([&] { load(hugeCount, [&](CArchive& ar) { huge.Serialize(ar); }); }));
  // Allows for the two real children and at most one more begun from the bytes that follow them.
  EXPECT_LE(huge.folderCount(), 3);

  // A negative child count and a number count unlike the name count are refused.
  Bytes negative = bytes;
  // Setting the top bit of the count turns 2 into 0x80000002, which is negative as a signed
  // number.
  negative[13] = 0x80;
  RvBsFolder refused;
  EXPECT_TRUE(throwsArchive([&] { load(negative, [&](CArchive& ar) { refused.Serialize(ar); }); }));
  EXPECT_EQ(refused.folderCount(), 0);

  RvBsFolder leaf(u"L");
  leaf.itemAdd(1, u"a");
  Bytes mismatch = stored([&](CArchive& ar) { leaf.Serialize(ar); });
  // The record ends with the 4-byte number count and one 4-byte number, so the count's low byte is
  // 8 from the end. It now claims two numbers against one name, and neither list may be kept.
  mismatch[mismatch.size() - 8] = 2;  // the number count
  RvBsFolder lists;
  EXPECT_TRUE(throwsArchive([&] { load(mismatch, [&](CArchive& ar) { lists.Serialize(ar); }); }));
  EXPECT_EQ(lists.itemCount(), 0);
}

TEST(RvBsObArray, OwnsAndArchivesItsFolders) {
  RvBsObArray array;
  // The array takes over the folders it is given, so the test never deletes them.
  array.Add(new RvBsFolder(u"First"));
  auto* second = new RvBsFolder(u"Second");
  second->folderAdd(u"Inner")->itemAdd(8, u"eight");
  array.Add(second);
  const Bytes bytes = stored([&](CArchive& ar) { array.Serialize(ar); });
  // The elements go with their class: its name appears in the archive.
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_NE(text.find("RvBsFolder"), std::string::npos);

  RvBsObArray loaded;
  // Loading into an array that already has an element must replace it, leaving 2 elements and not
  // 3.
  loaded.Add(new RvBsFolder(u"replaced"));
  load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  ASSERT_EQ(loaded.GetSize(), 2);
  // The archive creates elements from the stored class name, so the cast checks that real folders
  // came back.
  auto* a = dynamic_cast<RvBsFolder*>(loaded[0]);
  auto* b = dynamic_cast<RvBsFolder*>(loaded[1]);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->name(), CString(u"First"));
  // Folders held directly by the array have no parent, hence the null.
  expectSameTree(*second, *b, nullptr);
  loaded.RemoveAll();
  EXPECT_EQ(loaded.GetSize(), 0);
}

}  // namespace
