// The trench entity's record lists beyond numbering: copies of held segments, moves up and down,
// highlighted elements that stay with their records, colours of the records and calculation.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <vector>

#include "TrenchTestSupport.h"

namespace {

using rvnttrenchtest::roundDitch;
using rvnttrenchtest::straightSegment;
using Highlights = std::map<Adesk::Int32, Adesk::Int32>;

std::vector<int> segmentNumbers(const RvDbNetTrench& trench) {
  std::vector<int> numbers;
  for (int i = 0; i < trench.segmentNumber(); ++i) numbers.push_back(trench.segmentAt(i)->number());
  return numbers;
}

std::vector<int> ditchNumbers(const RvDbNetTrench& trench) {
  std::vector<int> numbers;
  for (int i = 0; i < trench.ditchNumber(); ++i) numbers.push_back(trench.ditchAt(i)->number());
  return numbers;
}

AcArray<int> numbersOf(std::initializer_list<int> numbers) {
  AcArray<int> array;
  for (int n : numbers) array.append(n);
  return array;
}

// A trench of `segments` segments along x and `ditches` ditches, numbered from 0.
void fillTrench(RvDbNetTrench& trench, int segments, int ditches) {
  for (int i = 0; i < segments; ++i)
    straightSegment(trench, AcGePoint3d(20.0 * i, 0, 8), AcGePoint3d(20.0 * i + 10, 0, 8));
  for (int i = 0; i < ditches; ++i) roundDitch(trench)->setShaftPosition(AcGePoint3d(20.0 * i + 15, 0, 8));
}

TEST(TrenchEntityLists, ANewTrench) {
  RvDbNetTrench trench;
  EXPECT_EQ(trench.segmentNumber(), 0);
  EXPECT_EQ(trench.ditchNumber(), 0);
  EXPECT_TRUE(trench.isNeedToUpdate());
  EXPECT_FALSE(trench.isDrawOnPlot());
  EXPECT_TRUE(trench.highlightedElements().empty());
  EXPECT_EQ(trench.createNewSegment()->number(), 0);
  EXPECT_EQ(trench.createNewDitch()->number(), 0);
  CLSID id{};
  ASSERT_EQ(trench.subGetClassID(&id), Acad::eOk);
  EXPECT_EQ(id.Data1, 0x11511B81u);
  EXPECT_EQ(id.Data2, 0x38FE);
  EXPECT_EQ(id.Data3, 0x4D7C);
  EXPECT_EQ(id.Data4[0], 0x92);
  EXPECT_EQ(id.Data4[7], 0xFB);
}

TEST(TrenchEntityLists, NumbersAreNotGivenTwiceUntilClearAll) {
  RvDbNetTrench trench;
  fillTrench(trench, 3, 0);
  trench.removeSegmentByNumber(1);
  EXPECT_EQ(trench.createNewSegment()->number(), 3);
  EXPECT_EQ(segmentNumbers(trench), (std::vector<int>{0, 2, 3}));
  trench.clearAll();
  EXPECT_EQ(trench.createNewSegment()->number(), 0);
  EXPECT_EQ(trench.createNewDitch()->number(), 0);
}

TEST(TrenchEntityLists, CopiesOfHeldSegments) {
  RvDbNetTrench trench, other;
  fillTrench(trench, 3, 0);
  RvRsNetTrenchSegment* second = trench.segmentAt(1);
  trench.setNeedToUpdate(false);
  // Right after the source, with the next number and the source's pipes.
  RvRsNetTrenchSegment* copy = trench.createNewSegment(second, 1);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(trench.isNeedToUpdate());
  EXPECT_EQ(segmentNumbers(trench), (std::vector<int>{0, 1, 3, 2}));
  EXPECT_EQ(copy->ownerDbObject(), &trench);
  ASSERT_EQ(copy->numberPipes(), 1);
  EXPECT_EQ(copy->params(0)->startPipeCoordinate(), second->params(0)->startPipeCoordinate());
  EXPECT_EQ(copy->params(0)->ownerDbObject(), &trench);
  // At the end when asked, and after the last one.
  trench.createNewSegment(second, 0);
  trench.createNewSegment(trench.segmentAt(4), 1);
  EXPECT_EQ(segmentNumbers(trench), (std::vector<int>{0, 1, 3, 2, 4, 5}));
  // A segment the trench does not hold makes nothing.
  RvRsNetTrenchSegment* foreign = straightSegment(other, AcGePoint3d(0, 0, 8), AcGePoint3d(1, 0, 8));
  EXPECT_EQ(trench.createNewSegment(foreign, 1), nullptr);
  EXPECT_EQ(trench.createNewSegment(nullptr, 0), nullptr);
  EXPECT_EQ(trench.segmentNumber(), 6);
  EXPECT_EQ(other.segmentNumber(), 1);
}

TEST(TrenchEntityLists, MovesUpAndDown) {
  RvDbNetTrench trench;
  fillTrench(trench, 5, 3);
  trench.setNeedToUpdate(false);
  // The selected run at the top stays; the fourth moves above the third. Unknown numbers are skipped.
  trench.moveSegmentsUp(numbersOf({3, 0, 1, 9}));
  EXPECT_EQ(segmentNumbers(trench), (std::vector<int>{0, 1, 3, 2, 4}));
  trench.moveSegmentsDown(numbersOf({4}));
  EXPECT_EQ(segmentNumbers(trench), (std::vector<int>{0, 1, 3, 2, 4}));
  // Walked from the bottom: 2 swaps with 4, then 0 with 1.
  trench.moveSegmentsDown(numbersOf({0, 2}));
  EXPECT_EQ(segmentNumbers(trench), (std::vector<int>{1, 0, 3, 4, 2}));
  // A run that reaches the bottom stays.
  trench.moveSegmentsDown(numbersOf({4, 2}));
  EXPECT_EQ(segmentNumbers(trench), (std::vector<int>{1, 0, 3, 4, 2}));
  trench.moveDitchesUp(numbersOf({2}));
  EXPECT_EQ(ditchNumbers(trench), (std::vector<int>{0, 2, 1}));
  trench.moveDitchesDown(numbersOf({0, 1}));
  EXPECT_EQ(ditchNumbers(trench), (std::vector<int>{2, 0, 1}));
  EXPECT_FALSE(trench.isNeedToUpdate());
}

// Two ditches and three segments: markers 1, 2 for the ditches, 3, 4, 5 for the segments. The entries
// follow their records through every change of the lists.
TEST(TrenchEntityLists, HighlightsStayWithTheirRecords) {
  RvDbNetTrench trench;
  fillTrench(trench, 3, 2);
  RvRsNetTrenchDitch* secondDitch = trench.ditchAt(1);
  RvRsNetTrenchSegment* thirdSegment = trench.segmentAt(2);
  RvRsNetTrenchSegment* firstSegment = trench.segmentAt(0);
  trench.highlightElement(secondDitch);
  trench.highlightElement(thirdSegment);
  EXPECT_EQ(trench.highlightedElements(), (Highlights{{2, 1}, {5, 1}}));
  EXPECT_EQ(trench.isElementHightlighted(secondDitch), 1);
  EXPECT_EQ(trench.isElementHightlighted(thirdSegment), 1);
  EXPECT_EQ(trench.isElementHightlighted(firstSegment), 0);

  trench.removeDitchAt(0);
  EXPECT_EQ(trench.highlightedElements(), (Highlights{{1, 1}, {4, 1}}));
  trench.createNewDitch();
  EXPECT_EQ(trench.highlightedElements(), (Highlights{{1, 1}, {5, 1}}));
  trench.moveSegmentsUp(numbersOf({2}));
  EXPECT_EQ(trench.highlightedElements(), (Highlights{{1, 1}, {4, 1}}));
  trench.createNewSegment(firstSegment, 1);
  EXPECT_EQ(trench.highlightedElements(), (Highlights{{1, 1}, {5, 1}}));
  EXPECT_EQ(trench.isElementHightlighted(thirdSegment), 1);
  EXPECT_EQ(trench.isElementHightlighted(trench.segmentAt(1)), 0);
  // A removed record's entry goes with it.
  trench.removeSegment(thirdSegment);
  EXPECT_EQ(trench.highlightedElements(), (Highlights{{1, 1}}));
  EXPECT_EQ(trench.isElementHightlighted(secondDitch), 1);

  // Records the trench does not hold, and null, are neither highlighted nor asked about.
  RvDbNetTrench other;
  RvRsNetTrenchSegment* foreign = straightSegment(other, AcGePoint3d(0, 0, 8), AcGePoint3d(1, 0, 8));
  trench.highlightElement(foreign);
  trench.highlightElement(static_cast<const RvRsNetTrenchDitch*>(nullptr));
  EXPECT_EQ(trench.highlightedElements(), (Highlights{{1, 1}}));
  EXPECT_EQ(trench.isElementHightlighted(foreign), 0);
  EXPECT_EQ(trench.isElementHightlighted(static_cast<const RvRsNetTrenchSegment*>(nullptr)), 0);

  trench.unhighlightElements();
  EXPECT_TRUE(trench.highlightedElements().empty());
  trench.highlightElement(trench.segmentAt(0));
  trench.clearAll();
  EXPECT_TRUE(trench.highlightedElements().empty());
}

TEST(TrenchEntityLists, ColoursReachEveryRecord) {
  RvDbNetTrench trench;
  fillTrench(trench, 2, 2);
  ASSERT_EQ(trench.setColorIndex(3), Acad::eOk);
  EXPECT_EQ(trench.colorIndex(), 3);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(trench.segmentAt(i)->color().colorIndex(), 3);
    EXPECT_EQ(trench.ditchAt(i)->color().colorIndex(), 3);
  }
  RvCmColor rgb;
  rgb.setRGB(10, 20, 30);
  ASSERT_EQ(trench.setColor(rgb, true, nullptr), Acad::eOk);
  EXPECT_EQ(trench.color(), rgb);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(trench.segmentAt(i)->color(), rgb);
    EXPECT_EQ(trench.ditchAt(i)->color(), rgb);
  }
}

TEST(TrenchEntityLists, CalculateComputesEveryRecord) {
  RvDbNetTrench trench;
  fillTrench(trench, 2, 1);
  trench.segmentAt(1)->setTrenchVolume(0.0);
  trench.ditchAt(0)->setDitchVolume(0.0);
  trench.setNeedToUpdate(false);
  trench.calculate();
  EXPECT_TRUE(trench.isNeedToUpdate());
  // Depth 2 on a bottom of 0.8, walls out by 1: (0.8 + 2.8) / 2 x 2 x 10.
  EXPECT_NEAR(trench.segmentAt(1)->trenchVolume(), 36.0, 1e-9);
  EXPECT_NEAR(trench.ditchAt(0)->ditchVolume(), 22.029333, 1e-6);
}

}  // namespace
