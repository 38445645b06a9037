// Text components standing on a leader's shelf: the shelf takes the width of the widest text tied to the
// leader, and a leader that runs against the reference direction flips the texts on it.
#include <map>
#include <memory>

#include "LabelsTestSupport.h"
#include "RvRsLabelEntityLeader.h"
#include "RvRsLabelEntityText.h"
#include "RvRsLabelLayout.h"
#include "dbmtext.h"
#include "gitextstyle.h"
#include "rvtestfont.h"

namespace {
// Where the labelled object puts the leader's two points while a test runs.
std::map<unsigned, AcGePoint2d>& leaderTextLocations() {
  static std::map<unsigned, AcGePoint2d> locations;
  return locations;
}
int leaderTextLocation(unsigned int number, AcGePoint2d& point, const RvRsLabelEntity*) {
  const auto found = leaderTextLocations().find(number);
  if (found == leaderTextLocations().end()) return 0;
  point = found->second;
  return 1;
}

constexpr unsigned kLeaderTextWorldOrientation = 2;

// A layout along the world X axis, without output scale or plan-readable turning, holding the leader
// "Выноска" from location 0 at (0, 0) to location 1 at (10, 10).
class LabelLeaderTextTest : public rvlabelstest::WorkingDrawingTest {
protected:
  void SetUp() override {
    WorkingDrawingTest::SetUp();
    leaderTextLocations() = {{0u, AcGePoint2d(0, 0)}, {1u, AcGePoint2d(10, 10)}};
    layout.useScale() = false;
    layout.planReadableText() = false;
    layout.orientationReference() = kLeaderTextWorldOrientation;
    layout.featureData().setFeatureGetLocationFunc(&leaderTextLocation);
    leader = new RvRsLabelEntityLeader(nullptr);
    ASSERT_EQ(leader->setName(u"Выноска"), 1);
    leader->insertionPointAnchorPoint() = 0u;
    leader->draggedPointAnchorPoint() = 1u;
    ASSERT_TRUE(layout.append(leader));
  }
  void TearDown() override {
    leaderTextLocations().clear();
    WorkingDrawingTest::TearDown();
  }
  // A text of the contents, as wide as asked by its height (as the font measures it), tied to the anchor at
  // its point 0.
  RvRsLabelEntityText* addText(const CString& anchor, const CString& contents, double width) {
    auto* text = new RvRsLabelEntityText(nullptr);
    EXPECT_TRUE(layout.append(text));
    text->contents() = contents;
    text->height() =
        width / rvTestFontWidth(std::u16string_view(contents.GetString(), size_t(contents.GetLength())), 1.0);
    EXPECT_EQ(text->setAnchorEntity(anchor), 1);
    text->anchorPoint() = 0u;
    text->attachment() = 0u;  // top left, host 1
    return text;
  }

  RvRsLabelLayout layout{nullptr};
  RvRsLabelEntityLeader* leader = nullptr;
};

void expectLeaderTextPoint(const AcGePoint2d& actual, double x, double y) {
  EXPECT_NEAR(actual.x, x, 1e-9);
  EXPECT_NEAR(actual.y, y, 1e-9);
}
}  // namespace

TEST_F(LabelLeaderTextTest, ShelfIsAsLongAsTheWidestTiedText) {
  const RvRsLabelEntityText* upper = addText(u"Выноска", u"АБВГ", 12.0);
  const RvRsLabelEntityText* lower = addText(upper->name(), u"АБВГДЕЖ", 7.0);
  addText(u"<ОБЪЕКТ>", u"АБ", 30.0);  // stands at the object: not on the shelf
  EXPECT_NEAR(upper->acadTextWidth(), 12.0, 1e-9);
  EXPECT_NEAR(lower->acadTextWidth(), 7.0, 1e-9);
  EXPECT_NEAR(leader->shelfLength(), 12.0, 1e-9);
  expectLeaderTextPoint(leader->acadStartPointLocation(), 10, 10);
  expectLeaderTextPoint(leader->acadEndPointLocation(), 22, 10);
}

TEST_F(LabelLeaderTextTest, ALeaderRunningBackwardsFlipsTheTextsOnItsShelf) {
  RvRsLabelEntityText* text = addText(u"Выноска", u"АБВГ", 12.0);
  const struct {
    AcGePoint2d dragged;
    bool flipSetting;
    double x, y;
    int host;
  } cases[] = {
      {AcGePoint2d(10, 10), true, 10, 10, 1},     // forwards: the shelf's start, as attached
      {AcGePoint2d(-10, 10), true, -10, 10, 3},   // backwards: the shelf's end, mirrored left to right
      {AcGePoint2d(-10, 10), false, -22, 10, 1},  // backwards with flipping off: as attached
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    leaderTextLocations()[1] = row.dragged;
    leader->flipReferenceText() = row.flipSetting;
    expectLeaderTextPoint(text->acadTextPointLocation(), row.x, row.y);
    std::unique_ptr<AcDbMText> mtext(AcDbMText::cast(text->acadEntity()));
    ASSERT_NE(mtext, nullptr);
    EXPECT_EQ(mtext->attachment(), row.host);
  }
}
