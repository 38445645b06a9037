// Dragged labels: the vertical stack of the texts by leader attachment and around a shelf, and the
// leader with its arrow and its indent on the side of the label.
#include <cmath>
#include <vector>

#include "LabelsTestSupport.h"
#include "RvDbLabeling.h"
#include "RvRsLabelDraggedState.h"
#include "RvStDraggedStack.h"
#include "girecord.h"

namespace {
constexpr double kStackTol = 1e-12;

TEST(DraggedStackTest, TwoTextsByMidBlockAttachment) {
  // Heights 2 and 1, dragged height 3, scale 1: gap 2, block 5, centred on the point.
  const RvStDraggedStack stack = rvstStackDraggedTexts({{2.0, false}, {1.0, false}}, 3.0, 1.0, 2, 0.1, false);
  EXPECT_NEAR(stack.gap, 2.0, kStackTol);
  EXPECT_NEAR(stack.blockHeight, 5.0, kStackTol);
  EXPECT_NEAR(stack.blockBottom, -2.5, kStackTol);
  ASSERT_EQ(stack.bottoms.size(), 2u);
  EXPECT_NEAR(stack.bottoms[0], 0.5, kStackTol);
  EXPECT_NEAR(stack.bottoms[1], -2.5, kStackTol);
}

TEST(DraggedStackTest, EveryAttachmentPutsTheStackWhereItSays) {
  // One text of the dragged height 3 at scale 1 (block 3), border gap 0.5.
  struct Case {
    int attachment;
    double bottom, blockBottom;
  };
  const Case cases[] = {
      {0, -3.5, -3.5},                                  // hanging a border gap under the point
      {1, -1.5, -1.5},                                  // the point at mid height of the line
      {2, -1.5, -1.5}, {3, -1.5, -1.5}, {4, 0.5, 0.5},  // standing a border gap above the point
      {7, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    const RvStDraggedStack stack = rvstStackDraggedTexts({{3.0, false}}, 3.0, 1.0, c.attachment, 0.5, false);
    ASSERT_EQ(stack.bottoms.size(), 1u);
    EXPECT_NEAR(stack.bottoms[0], c.bottom, kStackTol) << c.attachment;
    EXPECT_NEAR(stack.blockBottom, c.blockBottom, kStackTol) << c.attachment;
  }
}

TEST(DraggedStackTest, ShelfSplitsTheTextsAroundTheLine) {
  // Dragged height 3: gap 2, half gap 1. Above: texts 2 and 1 (group 2 + 1 + 2 + 1 = 6); below: 1.5.
  const RvStDraggedStack stack =
      rvstStackDraggedTexts({{2.0, false}, {1.5, true}, {1.0, false}}, 3.0, 1.0, 2, 0.1, true);
  EXPECT_NEAR(stack.aboveHeight, 6.0, kStackTol);
  EXPECT_NEAR(stack.belowHeight, 2.5, kStackTol);
  ASSERT_EQ(stack.bottoms.size(), 3u);
  EXPECT_NEAR(stack.bottoms[0], 4.0, kStackTol);   // top of the group at 6
  EXPECT_NEAR(stack.bottoms[1], -2.5, kStackTol);  // under the line by half a gap
  EXPECT_NEAR(stack.bottoms[2], 1.0, kStackTol);   // 6 - (2 + 2) - 1
  const RvStDraggedStack empty = rvstStackDraggedTexts({}, 3.0, 1.0, 2, 0.1, true);
  EXPECT_EQ(empty.blockHeight, 0.0);
  EXPECT_EQ(empty.aboveHeight, 0.0);
}

class DraggedLeaderTest : public rvlabelstest::WorkingDrawingTest {
protected:
  // The leader's polyline for the points with the indent shown.
  std::vector<AcGePoint3d> leaderOf(const AcGePoint2dArray& points, RvSt::ElementVisibility indent) {
    RvRsLabelDraggedState dragged(nullptr);
    RvDbLabeling label;
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    EXPECT_EQ(label.drawLabelLeaderLine(context.worldDraw(), dragged, false, &label, points, 0.0, indent, nullptr),
              Acad::eOk);
    if (list.size() == 0) return {};
    return list[list.size() - 1].points;
  }
};

TEST_F(DraggedLeaderTest, OnePointDrawsNoLeader) {
  AcGePoint2dArray one;
  one.append(AcGePoint2d(1, 1));
  EXPECT_TRUE(leaderOf(one, RvSt::kElementShown).empty());
}

TEST_F(DraggedLeaderTest, TheIndentLiesUnderTheLabelOnItsSide) {
  struct Case {
    AcGePoint2d from, to;
    RvSt::ElementVisibility indent;
    std::vector<AcGePoint2d> tail;  // the leader's last points
  };
  // The default indent is 2 long.
  const Case cases[] = {
      {{0, 0}, {10, 5}, RvSt::kElementShown, {{8, 5}, {10, 5}}},
      {{10, 0}, {0, 5}, RvSt::kElementByStyle, {{2, 5}, {0, 5}}},
      {{0, 0}, {10, 5}, RvSt::kElementHidden, {{10, 5}}},
  };
  for (const Case& c : cases) {
    AcGePoint2dArray points;
    points.append(c.from);
    points.append(c.to);
    const std::vector<AcGePoint3d> leader = leaderOf(points, c.indent);
    ASSERT_EQ(leader.size(), c.tail.size() + 1);
    for (size_t i = 0; i < c.tail.size(); ++i) {
      const AcGePoint3d& at = leader[leader.size() - c.tail.size() + i];
      EXPECT_NEAR(at.x, c.tail[i].x, 1e-9);
      EXPECT_NEAR(at.y, c.tail[i].y, 1e-9);
    }
    // The line starts at the back of the arrow, on the first segment.
    const AcGeVector2d first(leader[0].x - c.from.x, leader[0].y - c.from.y);
    const AcGeVector2d along = AcGePoint2d(leader[1].x, leader[1].y) - c.from;
    EXPECT_NEAR(first.x * along.y - first.y * along.x, 0.0, 1e-9);
  }
}

}  // namespace
