// AcRxDictionary: keys, ids, replacement, removal, case folding and iteration order.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "rxdict.h"

namespace {

class Item : public AcRxObject {
public:
  explicit Item(int v, int* deletions = nullptr) : value(v), mDeletions(deletions) {}
  ~Item() override {
    if (mDeletions) ++*mDeletions;
  }
  int value;

private:
  int* mDeletions;
};

TEST(RxDictionary, PutGetReplaceRemove) {
  AcRxDictionary dict(false, true);
  Item a(1), b(2), c(3);
  Adesk::UInt32 idA = 99, idB = 99;
  EXPECT_EQ(dict.atPut(u"alpha", &a, idA), nullptr);
  EXPECT_EQ(dict.atPut(u"beta", &b, idB), nullptr);
  EXPECT_EQ(idA, 0u);
  EXPECT_EQ(idB, 1u);
  EXPECT_EQ(dict.at(u"alpha"), &a);
  EXPECT_EQ(dict.at(1u), &b);
  EXPECT_EQ(dict.idAt(u"beta"), 1u);
  EXPECT_EQ(std::u16string(dict.keyAt(0u)), u"alpha");
  EXPECT_EQ(dict.numEntries(), 2u);

  // Replacing keeps the id and hands back the old object.
  Adesk::UInt32 idAgain = 99;
  EXPECT_EQ(dict.atPut(u"alpha", &c, idAgain), &a);
  EXPECT_EQ(idAgain, 0u);
  EXPECT_EQ(dict.at(u"alpha"), &c);

  EXPECT_EQ(dict.remove(u"alpha"), &c);
  EXPECT_FALSE(dict.has(u"alpha"));
  EXPECT_FALSE(dict.has(0u));
  EXPECT_EQ(dict.at(0u), nullptr);
  EXPECT_EQ(dict.keyAt(0u), nullptr);
  EXPECT_EQ(dict.idAt(u"alpha"), static_cast<Adesk::UInt32>(-1));
  EXPECT_EQ(dict.remove(u"alpha"), nullptr);
  EXPECT_EQ(dict.numEntries(), 1u);

  // Absent or empty keys store nothing.
  EXPECT_EQ(dict.atPut(static_cast<const ACHAR*>(nullptr), &a), nullptr);
  EXPECT_EQ(dict.atPut(u"", &a), nullptr);
  EXPECT_EQ(dict.numEntries(), 1u);
  EXPECT_EQ(dict.at(static_cast<const ACHAR*>(nullptr)), nullptr);
  EXPECT_EQ(dict.atPut(42u, &a), nullptr);  // unused id
}

TEST(RxDictionary, CaseFoldingCoversCyrillic) {
  AcRxDictionary insensitive(false, false);
  AcRxDictionary sensitive(false, true);
  Item a(1);
  insensitive.atPut(u"Поверхность", &a);
  sensitive.atPut(u"Поверхность", &a);
  EXPECT_EQ(insensitive.at(u"ПОВЕРХНОСТЬ"), &a);
  EXPECT_EQ(insensitive.at(u"поверхность"), &a);
  EXPECT_EQ(sensitive.at(u"ПОВЕРХНОСТЬ"), nullptr);
  EXPECT_EQ(std::u16string(insensitive.keyAt(0u)), u"Поверхность");  // the key as given
}

TEST(RxDictionary, ResetKey) {
  AcRxDictionary dict(false, true);
  Item a(1), b(2);
  dict.atPut(u"one", &a);
  dict.atPut(u"two", &b);
  EXPECT_FALSE(dict.resetKey(u"one", u"two"));  // taken
  EXPECT_FALSE(dict.resetKey(u"none", u"three"));
  EXPECT_TRUE(dict.resetKey(u"one", u"uno"));
  EXPECT_EQ(dict.at(u"uno"), &a);
  EXPECT_EQ(dict.at(u"one"), nullptr);
  EXPECT_EQ(dict.idAt(u"uno"), 0u);
}

TEST(RxDictionary, IterationSortedByKeyOrCollatedById) {
  AcRxDictionary dict(false, true);
  Item c(3), a(1), b(2);
  dict.atPut(u"c", &c);
  dict.atPut(u"a", &a);
  dict.atPut(u"b", &b);
  struct Case {
    AcRx::DictIterType type;
    std::vector<int> values;
  };
  const Case cases[] = {{AcRx::kDictSorted, {1, 2, 3}}, {AcRx::kDictCollated, {3, 1, 2}}};
  for (const Case& cs : cases) {
    std::unique_ptr<AcRxDictionaryIterator> it(dict.newIterator(cs.type));
    std::vector<int> seen;
    for (; !it->done(); it->next()) seen.push_back(static_cast<Item*>(it->object())->value);
    EXPECT_EQ(seen, cs.values);
  }
  // An entry removed while iterating is passed over.
  std::unique_ptr<AcRxDictionaryIterator> it(dict.newIterator(AcRx::kDictSorted));
  EXPECT_EQ(std::u16string(it->key()), u"a");
  dict.remove(u"b");
  EXPECT_TRUE(it->next());
  EXPECT_EQ(std::u16string(it->key()), u"c");
  EXPECT_FALSE(it->next());
  EXPECT_TRUE(it->done());
  EXPECT_EQ(it->object(), nullptr);
}

TEST(RxDictionary, DeletesWhatItHoldsOnlyWhenAskedTo) {
  int deletions = 0;
  {
    AcRxDictionary owning(true, true);
    owning.atPut(u"x", new Item(1, &deletions));
    owning.atPut(u"y", new Item(2, &deletions));
    delete owning.remove(u"y");  // removed: the caller's
    EXPECT_EQ(deletions, 1);
  }
  EXPECT_EQ(deletions, 2);
  Item kept(3, &deletions);
  {
    AcRxDictionary borrowing(false, true);
    borrowing.atPut(u"z", &kept);
  }
  EXPECT_EQ(deletions, 2);
}

}  // namespace
