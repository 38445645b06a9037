// MFC collections: arrays, lists, maps, their archive forms and their checked indexes.
#include <gtest/gtest.h>

#include <functional>

#include "afx.h"

namespace {

// True only when f throws CInvalidArgException, which is freed here because it is thrown as a
// pointer. Other exceptions pass through and fail the test.
bool throwsInvalidArg(const std::function<void()>& f) {
  try {
    f();
  } catch (CInvalidArgException* e) {
    e->Delete();
    return true;
  }
  return false;
}

// Copies the elements out as UTF-8 so that a whole array can be compared in one step and printed
// when it differs.
std::vector<std::string> items(const CStringArray& a) {
  std::vector<std::string> out;
  for (INT_PTR i = 0; i < a.GetSize(); ++i) out.push_back(a[i].ToUtf8());
  return out;
}

TEST(CStringArray, AddInsertRemove) {
  CStringArray a;
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_EQ(a.Add(u"b"), 0);
  EXPECT_EQ(a.Add(CString(u"d")), 1);
  a.InsertAt(0, u"a");
  // Insertion goes before the given index: a, b, d becomes a, b, c, d.
  a.InsertAt(2, u"c");
  EXPECT_EQ(items(a), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(a.GetUpperBound(), 3);
  // The second argument is a count, not an end index: b and c go.
  a.RemoveAt(1, 2);
  EXPECT_EQ(items(a), (std::vector<std::string>{"a", "d"}));
  // Index 4 on a two-element array grows it to five; the skipped slots 2 and 3 become empty
  // strings.
  a.SetAtGrow(4, u"e");
  EXPECT_EQ(a.GetSize(), 5);
  EXPECT_TRUE(a[3].IsEmpty());
  a.SetAt(0, u"z");
  a[1] = u"y";
  EXPECT_EQ(a.GetAt(0), CString(u"z"));
  EXPECT_EQ(a.ElementAt(1), CString(u"y"));
  CStringArray b;
  b.Add(u"q");
  // Append returns the index of the first element added, here the old size 1.
  EXPECT_EQ(b.Append(a), 1);
  EXPECT_EQ(b.GetSize(), 6);
  // Copy replaces the contents, so b shrinks from six elements to five.
  b.Copy(a);
  EXPECT_EQ(items(b), items(a));
  a.SetSize(1);
  EXPECT_EQ(items(a), (std::vector<std::string>{"z"}));
  a.RemoveAll();
  EXPECT_EQ(a.GetCount(), 0);
}

TEST(CStringArray, OutOfRangeIsAnError) {
  CStringArray a;
  a.Add(u"x");
  // The size itself is already out of range as an index; with one element only 0 is valid.
  EXPECT_TRUE(throwsInvalidArg([&] { a.GetAt(1); }));
  EXPECT_TRUE(throwsInvalidArg([&] { a[-1]; }));
  // The start is valid, but two elements from index 0 reach past the single one present.
  EXPECT_TRUE(throwsInvalidArg([&] { a.RemoveAt(0, 2); }));
  EXPECT_TRUE(throwsInvalidArg([&] { a.SetSize(-1); }));
}

TEST(CPtrArray, EmptyingDeletesNothing) {
  int values[3] = {1, 2, 3};
  CPtrArray a;
  for (int& v : values) a.Add(&v);
  a.RemoveAt(0);
  // The array holds bare pointers. These point to stack variables, so deleting them here would be
  // an error.
  a.RemoveAll();
  EXPECT_EQ(values[0] + values[1] + values[2], 6);
  CObArray objects;
  CStringArray* owned = new CStringArray;
  objects.Add(owned);
  objects.RemoveAll();
  // Using the object after RemoveAll shows that CObArray leaves its elements alive; whoever
  // created them deletes them.
  owned->Add(u"still alive");
  EXPECT_EQ(owned->GetSize(), 1);
  delete owned;
}

TEST(CMapStringToString, IndexingAddsAMissingKey) {
  CMapStringToString m;
  // Indexing returns a reference into the map, so the assignment through `slot` below changes the
  // stored value without another look-up.
  CString& slot = m[u"RvNumerics"];
  EXPECT_TRUE(slot.IsEmpty());
  EXPECT_EQ(m.GetCount(), 1);
  slot = u"loaded";
  CString value;
  EXPECT_TRUE(m.Lookup(u"RvNumerics", value));
  EXPECT_EQ(value, CString(u"loaded"));
  EXPECT_FALSE(m.Lookup(u"rvnumerics", value));  // keys are case-sensitive
  m.SetAt(u"b", u"2");
  // The key exists already, so its value is overwritten and the count stays at 2.
  m[u"b"] = u"3";
  EXPECT_EQ(m.GetCount(), 2);
  EXPECT_TRUE(m.Lookup(u"b", value));
  EXPECT_EQ(value, CString(u"3"));
  EXPECT_TRUE(m.RemoveKey(u"b"));
  EXPECT_FALSE(m.RemoveKey(u"b"));
  EXPECT_EQ(m.GetCount(), 1);
}

TEST(CMapStringToString, WalkVisitsEveryEntryAndAllowsRemovingTheCurrentOne) {
  CMapStringToString m;
  // Adding 0 to 49 to 'A' gives 50 different characters, so no key overwrites another.
  for (int i = 0; i < 50; ++i) m[CString(std::u16string(u"k") + char16_t(u'A' + i))] = u"v";
  int seen = 0;
  POSITION pos = m.GetStartPosition();
  while (pos) {
    CString key, value;
    m.GetNextAssoc(pos, key, value);
    ++seen;
    // GetNextAssoc has already moved `pos` on, so the entry just returned can be removed during
    // the walk. Removing on odd visits takes out 25 of 50.
    if (seen % 2) m.RemoveKey(key);
  }
  EXPECT_EQ(seen, 50);
  EXPECT_EQ(m.GetCount(), 25);
}

TEST(CMapPtrToPtr, LookupAndRemove) {
  int a = 0, b = 0;
  CMapPtrToPtr m;
  m[&a] = &b;
  void* v = nullptr;
  EXPECT_TRUE(m.Lookup(&a, v));
  EXPECT_EQ(v, &b);
  // b was stored as a value, and look-ups match keys only.
  EXPECT_FALSE(m.Lookup(&b, v));
  CMapStringToPtr s;
  s.SetAt(u"x", &a);
  EXPECT_TRUE(s.Lookup(u"x", v));
  EXPECT_EQ(v, &a);
}

TEST(CStringList, PositionsWalkBothWays) {
  CStringList l;
  l.AddTail(u"b");
  l.AddHead(u"a");
  POSITION c = l.AddTail(u"d");
  // `c` keeps naming the node with d while nodes are added around it, so both insertions can use
  // it: a, b, c, d, e.
  l.InsertBefore(c, u"c");
  l.InsertAfter(c, u"e");
  EXPECT_EQ(l.GetCount(), 5);
  std::string forward, backward;
  // GetNext returns the current element and moves the position, which becomes null after the last
  // one and ends the loop.
  for (POSITION p = l.GetHeadPosition(); p;) forward += l.GetNext(p).ToUtf8();
  for (POSITION p = l.GetTailPosition(); p;) backward += l.GetPrev(p).ToUtf8();
  EXPECT_EQ(forward, "abcde");
  EXPECT_EQ(backward, "edcba");
  POSITION found = l.Find(u"c");
  ASSERT_NE(found, nullptr);
  l.RemoveAt(found);
  EXPECT_EQ(l.Find(u"c"), nullptr);
  EXPECT_EQ(l.RemoveHead(), CString(u"a"));
  EXPECT_EQ(l.RemoveTail(), CString(u"e"));
  // With c, a and e gone the list is b, d, so index 1 is d and index 2 gives a null position.
  EXPECT_EQ(l.GetAt(l.FindIndex(1)), CString(u"d"));
  EXPECT_EQ(l.FindIndex(2), nullptr);
  l.SetAt(l.GetHeadPosition(), u"B");
  EXPECT_EQ(l.GetHead(), CString(u"B"));
  l.RemoveAll();
  EXPECT_TRUE(l.IsEmpty());
  EXPECT_TRUE(throwsInvalidArg([&] { l.GetHead(); }));
}

TEST(CPtrList, HoldsPointers) {
  int x = 1;
  CPtrList l;
  l.AddTail(&x);
  l.AddTail(static_cast<void*>(nullptr));
  EXPECT_EQ(l.GetHead(), &x);
  // A null pointer is an ordinary element: Find returns its position, whereas a missing element
  // would give a null position.
  EXPECT_EQ(l.Find(static_cast<void*>(nullptr)), l.GetTailPosition());
}

// Serializes the object into memory and returns the bytes. There is no Close call: the archive's
// destructor, at the end of the inner block, flushes the buffer before the length is read.
template <class T>
std::vector<BYTE> archived(T& object) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    object.Serialize(ar);
  }
  std::vector<BYTE> out(static_cast<size_t>(file.GetLength()));
  file.SeekToBegin();
  file.Read(out.data(), static_cast<UINT>(out.size()));
  return out;
}

// Loads the bytes into an existing object. `ar` is declared after `file` and so is destroyed
// first. An exception from Serialize reaches the caller.
template <class T>
void restore(T& object, const std::vector<BYTE>& bytes) {
  CMemFile file;
  file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  object.Serialize(ar);
}

TEST(CollectionArchives, MfcLayouts) {
  CStringArray strings;
  strings.Add(u"a");
  strings.Add(u"Я");
  // A count word 2, then each string in the wide form with its own marker and length.
  EXPECT_EQ(archived(strings),
            (std::vector<BYTE>{0x02, 0x00, 0xFF, 0xFE, 0xFF, 0x01, 'a', 0, 0xFF, 0xFE, 0xFF, 0x01, 0x2F, 0x04}));
  CStringArray back;
  restore(back, archived(strings));
  EXPECT_EQ(items(back), items(strings));

  CDWordArray words;
  words.Add(1);
  words.Add(0xA0B0C0D0);
  EXPECT_EQ(archived(words), (std::vector<BYTE>{0x02, 0x00, 1, 0, 0, 0, 0xD0, 0xC0, 0xB0, 0xA0}));

  CMapStringToString map;
  map[u"k"] = u"v";
  // The count, then key and value in turn. One entry is enough and keeps the expected bytes
  // independent of the map's internal order.
  EXPECT_EQ(archived(map),
            (std::vector<BYTE>{0x01, 0x00, 0xFF, 0xFE, 0xFF, 0x01, 'k', 0, 0xFF, 0xFE, 0xFF, 0x01, 'v', 0}));
  CMapStringToString mapBack;
  restore(mapBack, archived(map));
  CString v;
  EXPECT_TRUE(mapBack.Lookup(u"k", v));
  EXPECT_EQ(v, CString(u"v"));
}

TEST(CollectionArchives, ObjectArrayKeepsSharedReferences) {
  CStringArray* inner = new CStringArray;
  inner->Add(u"x");
  CObArray objects;
  objects.Add(inner);
  objects.Add(inner);
  objects.Add(nullptr);
  CObArray back;
  restore(back, archived(objects));
  ASSERT_EQ(back.GetSize(), 3);
  // The repeated element was stored as a reference, so both slots hold one new object. It is
  // deleted once below, apart from the original `inner`.
  EXPECT_EQ(back[0], back[1]);
  EXPECT_EQ(back[2], nullptr);
  ASSERT_TRUE(back[0]->IsKindOf(RUNTIME_CLASS(CStringArray)));
  EXPECT_EQ(static_cast<CStringArray*>(back[0])->GetAt(0), CString(u"x"));
  delete back[0];
  delete inner;
}

TEST(CollectionArchives, DamagedCountEndsWithEndOfFile) {
  CStringArray a;
  try {
    // FF FF escapes to the 32-bit count 0x7FFFFFFF with no elements behind it. The load must end
    // by running out of data, not by reserving room for them all.
    restore(a, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F});
    FAIL() << "no exception";
  } catch (CArchiveException* e) {
    EXPECT_EQ(e->m_cause, CArchiveException::endOfFile);
    e->Delete();
  }
}

// An array of records with texts is an array like any other; only archiving it is refused.
TEST(CollectionArchives, ElementsWithoutAnArchiveFormAreRefusedWhenArchived) {
  // Holds a CString, so its raw bytes would contain internals of the string and mean nothing in an
  // archive.
  struct Labelled {
    int number = 0;
    CString text;
  };
  CArray<Labelled, const Labelled&> records;
  records.Add({1, u"один"});
  CArray<Labelled, const Labelled&> copy;
  copy.Copy(records);
  ASSERT_EQ(copy.GetSize(), 1);
  EXPECT_EQ(copy[0].text, CString(u"один"));
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  try {
    records.Serialize(ar);
    FAIL() << "no exception";
  } catch (CNotSupportedException* e) { e->Delete(); }
  // Gives up the archive without writing out its buffer, since the store was broken off by the
  // exception.
  ar.Abort();
}

}  // namespace
