// The grid of a view clipped by one of its profiles: the outline the view hands its style, and which
// grid lines are drawn inside it.
#include <gtest/gtest.h>

#include <cmath>

#include "../ProfileViewTestObjects.h"
#include "RvDbProfile.h"
#include "RvDbProfileStyle.h"
#include "RvRsProfileOverride.h"
#include "RvRsProfilePVI.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewStyle.h"
#include "dbobjptr.h"
#include "gepoly2d.h"
#include "girecord.h"

namespace {
// The frame is the default one: stations 0..2000 and elevations 0..50 from the origin at scales 0.5
// across and 5 up, so (station, elevation) is drawn at (station / 2, elevation * 5). The profile runs
// straight from (500, 10) to (1500, 30), drawn from (250, 50) to (750, 150).
class ProfileViewGridClipTest : public rvpfviewtest::ViewDrawingTest {
protected:
  // A view showing the profile, drawn by a style that shows only the left and bottom major grids.
  AcDbObjectId clippedView(bool clipHorizontal, bool clipVertical, int clipProfile) {
    auto* style = new RvDbProfileViewStyle;
    for (int i = 0; i < style->displayStyle2dCount(); ++i) style->displayStyle2dAt(i)->setVisible(false);
    style->displayLeftAxeMajorGrid()->setVisible(true);
    style->displayBottomAxeMajorGrid()->setVisible(true);
    style->setClipHorizontalGrid(clipHorizontal);
    style->setClipVerticalGrid(clipVertical);
    const AcDbObjectId styleId = addStyle(u"View_Object_Styles", nextStyleName(), style);
    auto* profile = new RvDbProfile;
    profile->pviAppend(500, 10);
    profile->pviAppend(1500, 30);
    profileId = appendEntityTo(profile);
    auto* view = new RvDbProfileView;
    view->setStyleId(styleId);
    const AcDbObjectId id = appendEntityTo(view);
    AcDbObjectPointer<RvDbProfileView> open(id, AcDb::kForWrite);
    EXPECT_TRUE(open->profileAppend(profileId));
    open->setClipProfile(clipProfile);
    return id;
  }
  // The view drawn as the host draws it.
  static void drawView(const AcDbObjectId& id, RvGiDisplayList& list) {
    AcDbObjectPointer<RvDbProfileView> view(id, AcDb::kForRead);
    ASSERT_EQ(view.openStatus(), Acad::eOk);
    RvGiRecordingContext context(list);
    context.draw(view.object());
  }
  const ACHAR* nextStyleName() {
    static const ACHAR* const kNames[] = {u"Сетка 1", u"Сетка 2", u"Сетка 3", u"Сетка 4", u"Сетка 5", u"Сетка 6"};
    return kNames[mStyles++ % 6];
  }

  AcDbObjectId profileId;

private:
  int mStyles = 0;
};

// The profile's outline, closed down to the view's bottom (elevation 0) under its two ends.
const AcGePoint2d kGridClipOutline[4] = {AcGePoint2d(250, 0), AcGePoint2d(250, 50), AcGePoint2d(750, 150),
                                         AcGePoint2d(750, 0)};

void expectTheProfileOutline(const AcGiClipBoundary& clip) {
  ASSERT_EQ(clip.m_aptPoints.length(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(clip.m_aptPoints[i].x, kGridClipOutline[i].x, 1e-9) << i;
    EXPECT_NEAR(clip.m_aptPoints[i].y, kGridClipOutline[i].y, 1e-9) << i;
  }
  EXPECT_FALSE(clip.m_bDrawBoundary);
  EXPECT_FALSE(clip.m_bClippingFront);
  EXPECT_FALSE(clip.m_bClippingBack);
  EXPECT_TRUE(clip.m_vNormal.isEqualTo(AcGeVector3d::kZAxis));
}

bool gridClipIsHorizontal(const RvGiPrimitive& p) {
  return p.points.size() == 2 && std::abs(p.points[0].y - p.points[1].y) < 1e-9;
}
}  // namespace

TEST_F(ProfileViewGridClipTest, TheViewHandsItsStyleTheProfilesOutline) {
  const AcDbObjectId id = clippedView(true, true, 0);
  {
    AcDbObjectPointer<RvDbProfile> profile(profileId, AcDb::kForRead);
    AcDbObjectPointer<RvDbProfileView> view(id, AcDb::kForRead);
    AcGePolyline2d outline;
    ASSERT_TRUE(profile->getBoundaryForClip(outline, view.object(), nullptr));
    ASSERT_EQ(outline.numFitPoints(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(outline.fitPointAt(i).isEqualTo(kGridClipOutline[i])) << i;
  }
  RvGiDisplayList list;
  drawView(id, list);
  ASSERT_FALSE(list.pushedClips().empty());
  for (const AcGiClipBoundary& clip : list.pushedClips()) expectTheProfileOutline(clip);
  // Every grid line (the only thing shown) is drawn inside the outline.
  ASSERT_GT(list.size(), 0u);
  for (size_t i = 0; i < list.size(); ++i) {
    ASSERT_EQ(list[i].clips.size(), 1u) << i;
    expectTheProfileOutline(list[i].clips[0]);
  }
}

TEST_F(ProfileViewGridClipTest, EachFlagClipsItsOwnGridOnly) {
  struct Case {
    bool clipHorizontal;
    bool clipVertical;
    int clipProfile;
    bool horizontalClipped;
    bool verticalClipped;
  };
  // The left axis draws the horizontal grid lines, the bottom axis the vertical ones. A clip profile
  // that names no listed profile clips nothing.
  const Case cases[] = {{true, false, 0, true, false},
                        {false, true, 0, false, true},
                        {false, false, 0, false, false},
                        {true, true, 1, false, false},
                        {true, true, -1, false, false}};
  for (const Case& c : cases) {
    RvGiDisplayList list;
    drawView(clippedView(c.clipHorizontal, c.clipVertical, c.clipProfile), list);
    int horizontal = 0;
    int vertical = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      const bool isHorizontal = gridClipIsHorizontal(list[i]);
      (isHorizontal ? horizontal : vertical) += 1;
      const bool expected = isHorizontal ? c.horizontalClipped : c.verticalClipped;
      EXPECT_EQ(list[i].clips.size(), expected ? 1u : 0u) << c.clipHorizontal << c.clipVertical << c.clipProfile;
    }
    // Major elevations 10..50 skip the start; stations 0..2000 every 100 from the start.
    EXPECT_EQ(horizontal, 5);
    EXPECT_EQ(vertical, 21);
  }
}

TEST_F(ProfileViewGridClipTest, AProfileThatDoesNotOpenClipsNothing) {
  const AcDbObjectId id = clippedView(true, true, 0);
  eraseObject(profileId);
  RvGiDisplayList list;
  drawView(id, list);
  EXPECT_GT(list.size(), 0u);
  EXPECT_TRUE(list.pushedClips().empty());
}

TEST_F(ProfileViewGridClipTest, TheOutlineFollowsTheProfileStyleOfTheView) {
  // A crest of radius 3000 at (1000, 40) between grades of +-0.06 from (500, 10) to (1500, 10): the curve
  // is drawn by as many points as the profile style counts. The outline then holds the first PVI, the
  // curve's points, the last PVI and the two bottom corners.
  const auto profileStyleOf = [&](Adesk::UInt32 count) {
    auto* style = new RvDbProfileStyle;
    style->setCurveFixingType(RvDbProfileStyle::kFixingByCount);
    style->setCurveSegmentCount(count);
    AcDbObjectId id;
    EXPECT_EQ(db.addAcDbObject(id, style), Acad::eOk);
    style->close();
    return id;
  };
  const AcDbObjectId own = profileStyleOf(4);
  const AcDbObjectId overriding = profileStyleOf(10);
  struct Case {
    bool overridden;
    int points;
  };
  for (const Case& c : {Case{false, 4 + 4}, Case{true, 10 + 4}}) {
    const AcDbObjectId id = clippedView(true, false, 0);
    {
      AcDbObjectPointer<RvDbProfile> profile(profileId, AcDb::kForWrite);
      profile->pviRemoveAll();
      for (const AcGePoint2d& p : {AcGePoint2d(500, 10), AcGePoint2d(1000, 40), AcGePoint2d(1500, 10)})
        ASSERT_NE(profile->pviAppend(p.x, p.y), nullptr);
      ASSERT_TRUE(profile->pviAt(1)->setCurve(RvRsProfilePVI::kCurveCircular, RvRsProfilePVI::kByRadius, 3000.0, 0, 0));
      profile->setStyleId(own);
      RvRsProfileOverride* record = profile->override(id);
      ASSERT_NE(record, nullptr);
      record->setOverrideStyle(c.overridden);
      record->setStyleId(overriding);
    }
    RvGiDisplayList list;
    drawView(id, list);
    ASSERT_FALSE(list.pushedClips().empty());
    const AcGePoint2dArray& outline = list.pushedClips()[0].m_aptPoints;
    ASSERT_EQ(outline.length(), c.points) << c.overridden;
    EXPECT_TRUE(outline[0].isEqualTo(AcGePoint2d(250, 0)));
    EXPECT_TRUE(outline[1].isEqualTo(AcGePoint2d(250, 50)));
    // The tangents meet the circle R * tan(atan 0.06) = 180 along the grade from the PVI: 180 / sqrt(1.0036)
    // stations before it and 10.8 / sqrt(1.0036) below it.
    const double along = 1.0 / std::sqrt(1.0036);
    EXPECT_NEAR(outline[2].x, (1000 - 180 * along) / 2, 1e-9);
    EXPECT_NEAR(outline[2].y, (40 - 10.8 * along) * 5, 1e-9);
    EXPECT_TRUE(outline[c.points - 2].isEqualTo(AcGePoint2d(750, 50)));
    EXPECT_TRUE(outline[c.points - 1].isEqualTo(AcGePoint2d(750, 0)));
  }
}
