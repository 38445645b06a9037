// Bands beside a profile view's frame: their rectangles stacked outwards, the profiles they show
// through the band set's aliases, and what a band draws.
#include <gtest/gtest.h>

#include "../ProfileViewTestObjects.h"
#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandSet.h"
#include "RvDbProfileViewBandStyle.h"
#include "RvDbProfileViewBandStyleHG.h"
#include "RvRsProfileViewBand.h"
#include "RvMtProfile.h"
#include "girecord.h"

namespace {

class ProfileViewBandPlaceTest : public rvpfviewtest::ViewDrawingTest {
protected:
  // A band style of the height entered in the drawing.
  AcDbObjectId bandStyle(const char16_t* name, double height) {
    auto* style = new RvDbProfileViewBandStyle;
    style->setHeight(height);
    return addStyle(u"View_Band_VG", name, style);
  }
  // A band of the kind with the style and gap.
  static RvRsProfileViewBand* newBand(const AcDbObjectId& style, double gap,
                                      RvRsProfileViewBand::BandType type = RvRsProfileViewBand::kBandVerticalGeometry) {
    auto* band = new RvRsProfileViewBand(type);
    band->setStyle(style);
    band->setGap(gap);
    return band;
  }
  // A view whose frame runs from x 0 to 1000 (stations 0-2000 at 0.5) and from y 100 to 200
  // (elevations 0-20 at 5).
  static void frameView(RvDbProfileView& view) {
    view.setPosition(AcGePoint3d(0, 100, 0));
    ASSERT_TRUE(view.setStationElevation(0, 0, 2000, 20));
  }
};

void expectBand(const AcGeBoundBlock2d& bound, double x1, double y1, double x2, double y2) {
  ASSERT_FALSE(bound.isEmpty());
  EXPECT_NEAR(bound.minPoint().x, x1, 1e-9);
  EXPECT_NEAR(bound.minPoint().y, y1, 1e-9);
  EXPECT_NEAR(bound.maxPoint().x, x2, 1e-9);
  EXPECT_NEAR(bound.maxPoint().y, y2, 1e-9);
}

}  // namespace

TEST_F(ProfileViewBandPlaceTest, BandsStackOutwardsFromTheFrame) {
  const AcDbObjectId tall = bandStyle(u"Высокая", 20);
  const AcDbObjectId low = bandStyle(u"Низкая", 10);
  RvDbProfileView view;
  frameView(view);
  RvDbProfileViewBandSet& set = view.bandSet();
  set.bandBottomAppend(newBand(tall, 5));
  set.bandBottomAppend(newBand(low, 2));
  set.bandTopAppend(newBand(tall, 5));
  set.bandTopAppend(newBand(low, 2));
  // Below the bottom edge y = 100: 100 - 5 - 20 = 75 to 95, then 75 - 2 = 73 down to 73 - 10 = 63.
  expectBand(set.bandBottomAt(0)->acadBound(), 0, 75, 1000, 95);
  expectBand(set.bandBottomAt(1)->acadBound(), 0, 63, 1000, 73);
  EXPECT_NEAR(set.bandBottomAt(1)->bottom(), 63, 1e-9);
  // Above the top edge y = 200: 205 to 225, then 227 to 237.
  expectBand(set.bandTopAt(0)->acadBound(), 0, 205, 1000, 225);
  expectBand(set.bandTopAt(1)->acadBound(), 0, 227, 1000, 237);
  EXPECT_NEAR(set.bandTopAt(0)->bottom(), 205, 1e-9);
}

TEST_F(ProfileViewBandPlaceTest, ZeroHeightBandStillTakesItsGap) {
  const AcDbObjectId tall = bandStyle(u"Высокая", 20);
  RvDbProfileView view;
  frameView(view);
  RvDbProfileViewBandSet& set = view.bandSet();
  // A band without a style has height 0 but still stands its gap away.
  set.bandBottomAppend(newBand(AcDbObjectId::kNull, 4));
  set.bandBottomAppend(newBand(tall, 1));
  expectBand(set.bandBottomAt(0)->acadBound(), 0, 96, 1000, 96);
  expectBand(set.bandBottomAt(1)->acadBound(), 0, 75, 1000, 95);
}

TEST_F(ProfileViewBandPlaceTest, BandsOfAStandAloneSetHaveNoRectangle) {
  const AcDbObjectId tall = bandStyle(u"Высокая", 20);
  RvDbProfileViewBandSet set;
  set.bandBottomAppend(newBand(tall, 5));
  RvRsProfileViewBand* band = set.bandBottomAt(0);
  EXPECT_EQ(band->ownerBandSet(), &set);
  EXPECT_EQ(band->ownerProfileView(), nullptr);
  EXPECT_TRUE(band->acadBound().isEmpty());
  EXPECT_EQ(band->bottom(), 0.0);
  RvRsProfileViewBand loose;
  EXPECT_EQ(loose.ownerBandSet(), nullptr);
  EXPECT_EQ(loose.ownerProfileView(), nullptr);
}

TEST_F(ProfileViewBandPlaceTest, WorkingProfilesFollowTheAliases) {
  const AcDbObjectId ground = appendEntityTo(new RvDbProfile);
  const AcDbObjectId design = appendEntityTo(new RvDbProfile);
  RvDbProfileView view;
  RvDbProfileViewBandSet& set = view.bandSet();
  ASSERT_TRUE(set.aliasAppend(u"ЗЕМЛЯ", ground));
  set.bandBottomAppend(newBand(AcDbObjectId::kNull, 5));
  RvRsProfileViewBand* band = set.bandBottomAt(0);
  EXPECT_EQ(band->ownerBandSet(), &set);
  EXPECT_EQ(band->ownerProfileView(), &view);
  band->setProfile1(design);
  band->setProfile2(design);
  EXPECT_EQ(band->profile1Work(), design);
  EXPECT_EQ(band->profile2Work(), design);
  band->setUseAliasProfile1(true);
  band->setAliasProfile1(u"ЗЕМЛЯ");
  band->setUseAliasProfile2(true);
  band->setAliasProfile2(u"НЕТ ТАКОГО");
  EXPECT_EQ(band->profile1Work(), ground);
  EXPECT_TRUE(band->profile2Work().isNull());
  // A band without a set has no aliases to look in.
  RvRsProfileViewBand loose;
  loose.setProfile1(design);
  loose.setUseAliasProfile1(true);
  loose.setAliasProfile1(u"ЗЕМЛЯ");
  EXPECT_TRUE(loose.profile1Work().isNull());
}

TEST_F(ProfileViewBandPlaceTest, BorderComesFromTheStyleAndNothingWithoutIt) {
  const AcDbObjectId tall = bandStyle(u"Высокая", 20);
  RvDbProfileView view;
  frameView(view);
  view.bandSet().bandBottomAppend(newBand(tall, 5));
  view.bandSet().bandBottomAppend(newBand(idA(), 5));
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  int marker = 1;
  AcArray<AcGePoint2d> starts, ends;
  view.bandSet().bandBottomAt(0)->worldDraw(context.worldDraw(), marker, starts, ends);
  // The four sides of the rectangle 0-1000 by 75-95, each a selectable segment.
  EXPECT_EQ(marker, 5);
  ASSERT_EQ(starts.length(), 4);
  EXPECT_EQ(starts[0], AcGePoint2d(0, 75));
  EXPECT_EQ(ends[0], AcGePoint2d(0, 95));
  EXPECT_EQ(starts[2], AcGePoint2d(1000, 95));
  // A band whose style does not open draws nothing at all.
  const size_t drawn = list.size();
  view.bandSet().bandBottomAt(1)->worldDraw(context.worldDraw(), marker, starts, ends);
  EXPECT_EQ(list.size(), drawn);
  EXPECT_EQ(marker, 5);
  EXPECT_EQ(starts.length(), 4);
  // A band outside a view draws nothing either.
  RvRsProfileViewBand loose(RvRsProfileViewBand::kBandVerticalGeometry);
  loose.setStyle(tall);
  loose.worldDraw(context.worldDraw(), marker, starts, ends);
  EXPECT_EQ(list.size(), drawn);
}

TEST_F(ProfileViewBandPlaceTest, InvisibleBandDrawsItsBorderOnly) {
  const AcDbObjectId alignment = addAlignment(0, {AcGePoint2d(0, 0), AcGePoint2d(500, 0), AcGePoint2d(900, 300)});
  auto* style = new RvDbProfileViewBandStyleHG;
  style->createDefault();
  const AcDbObjectId styleId = addStyle(u"View_Band_HG", u"План", style);
  RvDbProfileView view;
  frameView(view);
  view.setAlignmentId(alignment);
  auto* band = newBand(styleId, 5, RvRsProfileViewBand::kBandHorizontalGeometry);
  band->setAlignment(alignment);
  view.bandSet().bandBottomAppend(band);
  // What the style alone draws as the band's border.
  RvGiDisplayList border;
  {
    RvGiRecordingContext context(border);
    RvDbProfileViewBandStyle* opened = nullptr;
    ASSERT_EQ(acdbOpenObject(opened, styleId, AcDb::kForRead), Acad::eOk);
    const AcGeBoundBlock2d bound = band->acadBound();
    int marker = 1;
    AcArray<AcGePoint2d> starts, ends;
    opened->drawBandBorder(context.worldDraw(), &view, band, bound.minPoint(), bound.maxPoint(), marker, starts, ends);
    opened->close();
  }
  ASSERT_GT(border.size(), 0u);
  const auto drawBand = [&](RvGiDisplayList& into) {
    RvGiRecordingContext context(into);
    int marker = 1;
    AcArray<AcGePoint2d> starts, ends;
    band->worldDraw(context.worldDraw(), marker, starts, ends);
  };
  RvGiDisplayList visible;
  drawBand(visible);
  EXPECT_GT(visible.size(), border.size());
  band->setVisibility(false);
  RvGiDisplayList hidden;
  drawBand(hidden);
  ASSERT_EQ(hidden.size(), border.size());
  for (size_t i = 0; i < border.size(); ++i) {
    EXPECT_EQ(hidden[i].kind, border[i].kind) << i;
    EXPECT_EQ(hidden[i].points, border[i].points) << i;
  }
  // The band's alignment was handed back when the band was done.
  EXPECT_EQ(RvMtProfile::alignmentBandHG(), nullptr);
}
