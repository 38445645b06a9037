// The list work the label sets share on their generators (erasing one with the links to it, ordering by
// kind) and the assignment of a generator that owns minors of its own kind.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "RvDbLabelSet.h"
#include "RvRsLabel.h"

namespace {

// A generator as the modules' are: a kind, a link to the generator it follows and, for a major one, its
// own minors.
class TestGenerator : public RvRsLabelGenerator {
public:
  using Minors = std::vector<std::unique_ptr<TestGenerator>>;
  struct Data {
    int kind = 0;
  };

  explicit TestGenerator(int kind = 0, AcDbObject* owner = nullptr) : RvRsLabelGenerator(owner) { mData.kind = kind; }
  TestGenerator(const TestGenerator& other) : TestGenerator() { *this = other; }
  TestGenerator& operator=(const TestGenerator& other) {
    return assignWithMinors(*this, other, &TestGenerator::mData, &TestGenerator::mMinors, &TestGenerator::adoptMinor);
  }

  void addMinor(int kind) {
    mMinors.push_back(std::make_unique<TestGenerator>(kind));
    adoptMinor(*mMinors.back());
  }

  Data mData;
  Minors mMinors;
  TestGenerator* mLink = nullptr;

private:
  void adoptMinor(TestGenerator& minor) {
    minor.setOwnerDbObject(ownerDbObject());
    minor.mLink = this;
  }
};

using Generators = std::vector<std::unique_ptr<TestGenerator>>;

// Opens the label set's list work to the test.
struct ListWork : RvDbLabelSet {
  using RvDbLabelSet::eraseGenerator;
  using RvDbLabelSet::sortGenerators;
};

Generators generatorsOf(const std::vector<int>& kinds) {
  Generators generators;
  for (int kind : kinds) generators.push_back(std::make_unique<TestGenerator>(kind));
  return generators;
}

const auto kLink = [](TestGenerator& generator) -> TestGenerator*& { return generator.mLink; };
const auto kKind = [](const TestGenerator& generator) { return generator.mData.kind; };

}  // namespace

TEST(GeneratorList, ErasingClearsEveryLinkToTheErasedOnly) {
  Generators generators = generatorsOf({0, 1, 1, 2});
  TestGenerator* erased = generators[0].get();
  TestGenerator* kept = generators[3].get();
  generators[1]->mLink = erased;
  generators[2]->mLink = erased;
  generators[3]->mLink = generators[1].get();
  const TestGenerator* second = generators[1].get();
  ListWork::eraseGenerator(generators, 0, kLink);
  ASSERT_EQ(generators.size(), 3u);
  EXPECT_EQ(generators[0].get(), second);
  EXPECT_EQ(generators[0]->mLink, nullptr);
  EXPECT_EQ(generators[1]->mLink, nullptr);
  EXPECT_EQ(kept->mLink, second);
}

// The order of equal kinds follows from the exchanges of every pair (i, j): worked by hand for three
// generators, one of kind 0 placed first, in the middle and last.
TEST(GeneratorList, SortingOrdersByKindWithTheExchangesOrderAmongEquals) {
  struct Case {
    std::vector<int> kinds;
    std::vector<size_t> expected;  // the places the generators came from, in the sorted order
  };
  const Case cases[] = {
      {{0, 1, 1}, {0, 1, 2}},
      {{1, 0, 1}, {1, 0, 2}},
      {{1, 1, 0}, {2, 1, 0}},
      {{2, 1, 0}, {2, 1, 0}},
  };
  for (const Case& c : cases) {
    Generators generators = generatorsOf(c.kinds);
    std::vector<const TestGenerator*> before;
    for (const auto& generator : generators) before.push_back(generator.get());
    ListWork::sortGenerators(generators, kKind);
    ASSERT_EQ(generators.size(), c.expected.size());
    for (size_t i = 0; i < generators.size(); ++i) EXPECT_EQ(generators[i].get(), before[c.expected[i]]) << i;
  }
}

TEST(GeneratorList, AssignmentCopiesTheMinorsAndAdoptsTheCopies) {
  TestGenerator major(1);
  major.setName(u"Главные");
  major.addMinor(2);
  major.addMinor(3);
  TestGenerator copy(7);
  copy.addMinor(9);
  copy = major;
  EXPECT_EQ(copy.mData.kind, 1);
  EXPECT_EQ(copy.name(), CString(u"Главные"));
  ASSERT_EQ(copy.mMinors.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_NE(copy.mMinors[i].get(), major.mMinors[i].get());
    EXPECT_EQ(copy.mMinors[i]->mData.kind, major.mMinors[i]->mData.kind);
    EXPECT_EQ(copy.mMinors[i]->mLink, &copy);
  }
}

// The other may be one of the generator's own minors, which the assignment replaces.
TEST(GeneratorList, AssignmentFromOwnMinorCopiesBeforeTheMinorsGo) {
  TestGenerator major(1);
  major.addMinor(2);
  major.mMinors[0]->addMinor(5);
  major = *major.mMinors[0];
  EXPECT_EQ(major.mData.kind, 2);
  ASSERT_EQ(major.mMinors.size(), 1u);
  EXPECT_EQ(major.mMinors[0]->mData.kind, 5);
  EXPECT_EQ(major.mMinors[0]->mLink, &major);
  major = major;
  EXPECT_EQ(major.mData.kind, 2);
  EXPECT_EQ(major.mMinors.size(), 1u);
}
