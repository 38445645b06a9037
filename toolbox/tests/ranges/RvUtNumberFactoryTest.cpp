// Number ranges and the number factory: range texts, the compact text form and selection by ranges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RvBsProgress.h"
#include "RvUtNumberFactory.h"
#include "rvtext.h"
#include "rvtesttext.h"

namespace {

// Number lists are built, selected from by range texts, and written back as compact text. Most
// tests build a factory from literals with factoryOf and compare its contents as a plain vector
// through numbersOf, which also exposes the order and any repeats. The constructor sorts but keeps
// repeats, and later results depend on that. Selection takes from the source those numbers that
// the ranges cover, so the text alone does not create numbers. The last tests pass a recording
// progress object to check the exact sequence of calls and the effect of cancelling.
RvUtNumberFactory factoryOf(std::initializer_list<int> numbers) {
  AcArray<int> values;
  for (int n : numbers) values.append(n);
  return RvUtNumberFactory(values);
}

std::vector<int> numbersOf(const RvUtNumberFactory& f) {
  std::vector<int> out;
  for (int i = 0; i < f.count(); ++i) out.push_back(f[i]);
  return out;
}

TEST(RvUtDomen, ParsesSinglesAndRanges) {
  const struct {
    const char16_t* text;
    int ok, from, to;
  } cases[] = {{u"7", 1, 7, 7},  {u"3-9", 1, 3, 9}, {u"8-5", 1, 8, 5},
               {u"-5", 0, 0, 0}, {u"5-", 0, 0, 0},  {u"1-2-3", 0, 0, 0}};
  for (const auto& c : cases) {
    // A new range for each case means the zeros expected after a failed parse show that it is left
    // at 0 to 0. A descending text such as "8-5" is valid and keeps its ends in the written order.
    RvUtDomen range;
    EXPECT_EQ(range.parse(c.text), c.ok) << rv::toUtf8(c.text);
    EXPECT_EQ(range.from(), c.from);
    EXPECT_EQ(range.to(), c.to);
  }
  RvUtDomen descending(8, 5);
  EXPECT_EQ(descending.contains(5), 1);
  EXPECT_EQ(descending.contains(8), 1);
  EXPECT_EQ(descending.contains(9), 0);
}

TEST(RvUtNumberFactory, RangeListsWithSpacesAndCommas) {
  const RvUtNumberFactory candidates = factoryOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  // Blanks around numbers and dashes, empty items between commas, and descending ranges all lead
  // to the same ascending result.
  for (const char16_t* text : {u"1-3,5,7-8", u" 1 - 3 , 5,7-8 ", u",,1-3,,5,,,7-8,", u"8-7,5,3-1"}) {
    // Copying the candidates gives every text the same starting source, whatever the previous call
    // did to its own.
    RvUtNumberFactory source(candidates), result;
    EXPECT_EQ(source.getFactoryFromString(text, result), 1) << rv::toUtf8(text);
    EXPECT_EQ(numbersOf(result), (std::vector<int>{1, 2, 3, 5, 7, 8})) << rv::toUtf8(text);
    EXPECT_EQ(RvUtNumberFactory::isHasError(text), 0);
  }
  // One bad item fails the whole text: "1-2-3,5" does not yield 5. Empty items are skipped beside
  // valid ones, but a text with nothing else is an error. The initial 99 proves that failure
  // empties the result.
  for (const char16_t* text : {u"1-2-3,5", u"5,-3", u"1,3-", u"1;2", u"a", u"", u",,,", u"   "}) {
    RvUtNumberFactory source(candidates), result = factoryOf({99});
    EXPECT_EQ(source.getFactoryFromString(text, result), 0) << rv::toUtf8(text);
    EXPECT_EQ(result.count(), 0);
    EXPECT_EQ(RvUtNumberFactory::isHasError(text), 1) << rv::toUtf8(text);
  }
}

TEST(RvUtNumberFactory, OverlappingRangesGiveRepeats) {
  RvUtNumberFactory source = factoryOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), result;
  // 2 and 3 lie in both ranges and are taken once for each, so a caller needing distinct numbers
  // must call removeDuplicates afterwards.
  ASSERT_EQ(source.getFactoryFromString(u"1-3,2-4", result), 1);
  EXPECT_EQ(numbersOf(result), (std::vector<int>{1, 2, 2, 3, 3, 4}));
  EXPECT_EQ(result.removeDuplicates(), 1);
  EXPECT_EQ(numbersOf(result), (std::vector<int>{1, 2, 3, 4}));
  RvUtNumberFactory empty, none;
  // The return value 1 means the text was well formed; it does not promise that any number was
  // selected.
  EXPECT_EQ(empty.getFactoryFromString(u"1-3", none), 1);
  EXPECT_EQ(none.count(), 0);
}

TEST(RvUtNumberFactory, RemoveDuplicates) {
  RvUtNumberFactory repeated = factoryOf({1, 2, 2, 3, 4});
  // The result tells whether anything was removed, not how many: 1 here, 0 for a list already
  // distinct or empty.
  EXPECT_EQ(repeated.removeDuplicates(), 1);
  EXPECT_EQ(numbersOf(repeated), (std::vector<int>{1, 2, 3, 4}));
  RvUtNumberFactory plain = factoryOf({1, 2, 3});
  EXPECT_EQ(plain.removeDuplicates(), 0);
  EXPECT_EQ(numbersOf(plain), (std::vector<int>{1, 2, 3}));
  RvUtNumberFactory empty;
  EXPECT_EQ(empty.removeDuplicates(), 0);
}

TEST(RvUtNumberFactory, AppendFindRemove) {
  RvUtNumberFactory f = factoryOf({1, 5, 9});
  // A single number already present is not added again.
  f.append(5);
  EXPECT_EQ(numbersOf(f), (std::vector<int>{1, 5, 9}));
  AcArray<int> more;
  for (int n : {9, 2, 5, 2}) more.append(n);
  // The array form skips numbers the factory already held, here 9 and 5, but keeps repeats within
  // the new array, so 2 enters twice.
  f.append(more);
  EXPECT_EQ(numbersOf(f), (std::vector<int>{1, 2, 2, 5, 9}));
  // find gives the zero-based place in the sorted list: in 1, 2, 2, 5, 9 the number 5 is at 3.
  EXPECT_EQ(f.find(5), 3);
  EXPECT_EQ(f.find(4), -1);
  // The argument is a value, not an index: 1 disappears, while removing index 1 would have taken a
  // 2.
  f.remove(1);
  EXPECT_EQ(numbersOf(f), (std::vector<int>{2, 2, 5, 9}));
  f.clear();
  EXPECT_EQ(f.count(), 0);
}

TEST(RvUtNumberFactory, TextOfUsedNumbers) {
  const struct {
    std::initializer_list<int> numbers;
    const char16_t* text;
  } cases[] = {{{1, 2, 3, 5, 7, 8}, u"1-3,5,7-8"},
               {{4}, u"4"},
               {{4, 5}, u"4-5"},
               {{3, 1, 2, 2}, u"1-3"},
               {{}, u""},
               {{10, 1, 3}, u"1,3,10"}};
  for (const auto& c : cases) {
    RvUtNumberFactory f = factoryOf(c.numbers);
    EXPECT_EQ(f.stringOfUsedNumbers(), CString(c.text));
  }
}

TEST(RvUtNumberFactory, InitForms) {
  RvUtNumberFactory counted(3);
  EXPECT_EQ(numbersOf(counted), (std::vector<int>{0, 0, 0}));
  RvUtNumberFactory negative(-2);
  EXPECT_EQ(negative.count(), 0);
  AcArray<CString> texts;
  // Text that is no number counts as 0 instead of being dropped, and a leading blank is accepted;
  // the four texts therefore sort to -4, 0, 3, 12.
  for (const char16_t* t : {u"12", u" 3", u"x", u"-4"}) texts.append(t);
  RvUtNumberFactory fromTexts(texts);
  EXPECT_EQ(numbersOf(fromTexts), (std::vector<int>{-4, 0, 3, 12}));
  RvUtNumberFactory copy(fromTexts);
  EXPECT_EQ(numbersOf(copy), numbersOf(fromTexts));
  int a = 3, b = 5;
  EXPECT_EQ(RvUtNumberFactory::compareSort(&a, &b), -1);
  EXPECT_EQ(RvUtNumberFactory::compareFind(&b, &a), 1);
  EXPECT_EQ(RvUtNumberFactory::compareSort(&a, &a), 0);
}

}  // namespace

namespace {

// A progress that records the calls made to it and cancels at a chosen visit.
class RecordingProgress : public RvBsProgress {
public:
  // Visits count from 0, so the default -1 matches none and the operation runs to its end.
  int cancelAtVisit = -1;
  std::vector<std::string> calls;

  void StartOperation(int lower, int upper) override {
    calls.push_back("start " + std::to_string(lower) + ".." + std::to_string(upper));
  }
  int IsCanceled() override {
    const int visit = mVisits++;
    calls.push_back("canceled?");
    return visit == cancelAtVisit ? 1 : 0;
  }
  void SetOperationProgress(int position) override { calls.push_back("at " + std::to_string(position)); }
  void CompleteOperation() override { calls.push_back("complete"); }

private:
  int mVisits = 0;
};

TEST(RvUtNumberFactory, SelectionReportsProgressWhenAsked) {
  RvUtNumberFactory source = factoryOf({30, 10, 20});
  RvUtNumberFactory result;
  RecordingProgress progress;
  ASSERT_EQ(source.getFactoryFromString(u"10-20", result, &progress, 1), 1);
  EXPECT_EQ(numbersOf(result), (std::vector<int>{10, 20}));
  // The upper limit is the number of source entries, 3, not the two selected. Cancellation is
  // asked before each position is reported, and completion comes once at the end.
  const std::vector<std::string> expected{"start 0..3", "canceled?", "at 0", "canceled?",
                                          "at 1",       "canceled?", "at 2", "complete"};
  EXPECT_EQ(progress.calls, expected);

  RecordingProgress unused;
  // The last argument 0 switches reporting off even though a progress object is passed.
  ASSERT_EQ(source.getFactoryFromString(u"10-20", result, &unused, 0), 1);
  EXPECT_TRUE(unused.calls.empty());
}

TEST(RvUtNumberFactory, CancelledSelectionFailsWithAnEmptyResult) {
  RvUtNumberFactory source = factoryOf({1, 2, 3, 4});
  RvUtNumberFactory result;
  RecordingProgress progress;
  // Visit 1 is the second query, so the first number has already been passed when the selection
  // stops. The result must still be empty, and the last recorded call shows that completion is not
  // reported.
  progress.cancelAtVisit = 1;
  EXPECT_EQ(source.getFactoryFromString(u"1-4", result, &progress, 1), 0);
  EXPECT_EQ(result.count(), 0);
  EXPECT_EQ(progress.calls.back(), "canceled?");
}

}  // namespace
