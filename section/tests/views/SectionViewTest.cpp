// The section view's fields and guards, its transforms between view and drawing coordinates (worked by
// hand), the geometry of its grid and the geology transforms.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "RvDbSectionView.h"
#include "SectionViewTestSupport.h"

namespace {

constexpr double kViewTol = 1e-9;

void expectPointNear(const AcGePoint3d& got, const AcGePoint3d& expected) {
  EXPECT_NEAR(got.x, expected.x, kViewTol);
  EXPECT_NEAR(got.y, expected.y, kViewTol);
  EXPECT_NEAR(got.z, expected.z, kViewTol);
}

// The view of the worked example: position (1000, 2000), scales 10 across and 5 up, datum 100.
RvDbSectionView workedView() {
  RvDbSectionView view;
  view.setPosition(AcGePoint3d(1000, 2000, 7));
  EXPECT_TRUE(view.setScale(10, 5));
  EXPECT_TRUE(view.setOffsetElevation(-20, 15, 100, 130));
  return view;
}

TEST(SectionView, ADefaultView) {
  // The owned sets find their view through the registered classes, whichever test ran first.
  rvsctest::registerClasses();
  RvDbSectionView view;
  EXPECT_EQ(view.leftOffset(), -30.0);
  EXPECT_EQ(view.rightOffset(), 30.0);
  EXPECT_EQ(view.width(), 60.0);
  EXPECT_EQ(view.datumElevation(), 0.0);
  EXPECT_EQ(view.maximumElevation(), 20.0);
  EXPECT_EQ(view.scaleHorizontal(), 10.0);
  EXPECT_EQ(view.scaleVertical(), 10.0);
  EXPECT_EQ(view.scaleGround(), 10.0);
  EXPECT_TRUE(view.isOffsetDynamic());
  EXPECT_FALSE(view.isElevationDynamic());
  EXPECT_TRUE(view.showTooltip());
  EXPECT_FALSE(view.showGeology());
  EXPECT_FALSE(view.overloadStyle());
  EXPECT_EQ(view.groundOffset(), 0.0);
  EXPECT_FALSE(view.isGroupView());
  EXPECT_EQ(view.type(), RvSt::kViewSection);
  EXPECT_FALSE(view.useFaults());
  EXPECT_EQ(view.objectTypeName(), u"Окно сечения");
  expectPointNear(view.transToAcad(0, 0), AcGePoint3d(0, 0, 0));
  // Every owned set answers to the view.
  EXPECT_EQ(view.bandSet().ownerDbObject(), &view);
  EXPECT_EQ(view.labelSet().ownerView(), &view);
  EXPECT_EQ(view.alignmentSet().ownerSectionView(), &view);
  EXPECT_EQ(view.intertrackSet().ownerSectionView(), &view);
  EXPECT_EQ(view.projectionSet().ownerView(), &view);
  EXPECT_EQ(view.sectionStyleSet().ownerDbObject(), &view);
  CLSID id{};
  ASSERT_EQ(view.subGetClassID(&id), Acad::eOk);
  EXPECT_EQ(id.Data1, 0xD958AD41u);
  EXPECT_EQ(id.Data4[7], 0xA0);
}

// (1000 + (-12.5) x 10, 2000 + (103.2 - 100) x 5, 0) = (875, 2016, 0), whatever the position's z.
TEST(SectionView, TransformsOfTheWorkedExample) {
  const RvDbSectionView view = workedView();
  expectPointNear(view.transToAcad(-12.5, 103.2), AcGePoint3d(875, 2016, 0));
  expectPointNear(view.transToAcad(AcGePoint2d(-12.5, 103.2), true), AcGePoint3d(875, 2016, 0));
  const AcGePoint2d back = view.transToOfEl(AcGePoint3d(875, 2016, 0));
  EXPECT_NEAR(back.x, -12.5, kViewTol);
  EXPECT_NEAR(back.y, 103.2, kViewTol);
  EXPECT_EQ(view.transToView(AcGePoint3d(875, 2016, 0)), back);
  // Round trips of other points.
  for (const AcGePoint2d& p : {AcGePoint2d(0, 100), AcGePoint2d(15, 130), AcGePoint2d(-20, 87.5)}) {
    const AcGePoint2d again = view.transToOfEl(view.transToAcad(p));
    EXPECT_NEAR(again.x, p.x, kViewTol);
    EXPECT_NEAR(again.y, p.y, kViewTol);
  }
}

TEST(SectionView, TheRangeHasItsEdgesWithinATenthOfANanometre) {
  const RvDbSectionView view = workedView();
  EXPECT_TRUE(view.isOffsetValid(-20 - 1e-11));
  EXPECT_FALSE(view.isOffsetValid(-20 - 1e-9));
  EXPECT_TRUE(view.isOffsetValid(15 + 1e-11));
  EXPECT_FALSE(view.isOffsetValid(15 + 1e-9));
  EXPECT_TRUE(view.isElevationValid(100 - 1e-11));
  EXPECT_FALSE(view.isElevationValid(130 + 1e-9));
}

// The setters' guards; a refused value leaves the field as it was.
TEST(SectionView, SettersRefuseWhatTheRangeCannotHold) {
  RvDbSectionView view;
  EXPECT_FALSE(view.setLeftOffset(0.5));
  EXPECT_FALSE(view.setRightOffset(-0.5));
  EXPECT_EQ(view.leftOffset(), -30.0);
  EXPECT_EQ(view.rightOffset(), 30.0);
  EXPECT_TRUE(view.setLeftOffset(0.0));
  EXPECT_EQ(view.leftOffset(), 0.0);
  EXPECT_FALSE(view.setDatumElevation(21.0));
  EXPECT_FALSE(view.setMaximumElevation(-1.0));
  EXPECT_FALSE(view.setElevationRange(11.0, 10.0));
  EXPECT_EQ(view.datumElevation(), 0.0);
  EXPECT_EQ(view.maximumElevation(), 20.0);
  EXPECT_TRUE(view.setElevationRange(10.0, 10.0));
  EXPECT_EQ(view.datumElevation(), 10.0);
  // Kept unchecked: the four values are stored as given.
  EXPECT_TRUE(view.setOffsetElevation(5.0, -5.0, 30.0, 20.0));
  EXPECT_EQ(view.leftOffset(), 5.0);
  EXPECT_EQ(view.maximumElevation(), 20.0);
}

// A scale is divided by: one that is not positive or not finite is refused.
TEST(SectionView, ScalesThatAreNotPositiveAreRefused) {
  RvDbSectionView view;
  for (const double bad :
       {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    EXPECT_FALSE(view.setScaleHorizontal(bad)) << bad;
    EXPECT_FALSE(view.setScaleVertical(bad)) << bad;
    EXPECT_FALSE(view.setScale(bad, 2.0)) << bad;
    EXPECT_FALSE(view.setScale(2.0, bad)) << bad;
  }
  EXPECT_EQ(view.scaleHorizontal(), 10.0);
  EXPECT_EQ(view.scaleVertical(), 10.0);
  EXPECT_TRUE(view.setScaleHorizontal(0.5));
  EXPECT_TRUE(view.setScaleVertical(2.0));
  EXPECT_EQ(view.scaleGround(), 2.0);
}

// The anchors of the grid: corners, middles of the edges and the centre (1 and 7 alike).
TEST(SectionView, AnchorsOfTheGrid) {
  RvDbSectionView view;
  ASSERT_TRUE(view.setScale(2, 4));
  ASSERT_TRUE(view.setOffsetElevation(-10, 20, 50, 60));
  // The grid spans x -20 (offset -10 at scale 2) to 40 and y 0 (the datum) to 40 (10 m at scale 4).
  const AcGePoint2d expected[12] = {{-20, 0},  {10, 20}, {40, 40}, {-20, 40}, {10, 40}, {40, 40},
                                    {-20, 20}, {10, 20}, {40, 20}, {-20, 0},  {10, 0},  {40, 0}};
  for (int anchor = 0; anchor < 12; ++anchor) {
    const AcGePoint2d got = view.acadLocationPoint(static_cast<RvSt::AnchorLocationType>(anchor));
    EXPECT_NEAR(got.x, expected[anchor].x, kViewTol) << anchor;
    EXPECT_NEAR(got.y, expected[anchor].y, kViewTol) << anchor;
  }
  EXPECT_EQ(view.acadLocationPoint(static_cast<RvSt::AnchorLocationType>(12)), AcGePoint2d(0, 0));
  EXPECT_EQ(view.acadLeftAxe().startPoint(), AcGePoint2d(-20, 0));
  EXPECT_EQ(view.acadRightAxe().endPoint(), AcGePoint2d(40, 40));
  EXPECT_EQ(view.acadTopAxe().startPoint(), AcGePoint2d(-20, 40));
  EXPECT_EQ(view.acadBottomAxe().endPoint(), AcGePoint2d(40, 0));
  EXPECT_EQ(view.acadDiagonal().endPoint(), AcGePoint2d(40, 40));
  EXPECT_EQ(view.bound().minPoint(), AcGePoint2d(-10, 50));
  EXPECT_EQ(view.bound().maxPoint(), AcGePoint2d(20, 60));
  EXPECT_EQ(view.acadBound().minPoint(), AcGePoint2d(-20, 0));
  EXPECT_EQ(view.acadBound().maxPoint(), AcGePoint2d(40, 40));
  // Without bands the full bound is the grid's.
  EXPECT_EQ(view.acadBoundFull().minPoint(), view.acadBound().minPoint());
  EXPECT_EQ(view.acadBoundFull().maxPoint(), view.acadBound().maxPoint());
}

// Geology hangs from its top profile: at an offset whose top is 105, elevation 103 lies 2 m below the
// top's drawing height, lowered by the ground offset.
TEST(SectionView, GeologyTransformsFollowTheTopProfile) {
  RvDbSectionView view = workedView();
  EXPECT_EQ(view.transToAcadForGeology(0, 103), AcGePoint3d::kOrigin);
  EXPECT_EQ(view.transToViewForGeology(AcGePoint3d(1000, 2000, 0)), AcGePoint2d(-1e20, -1e20));
  view.setGeologyTopProfile(AcArray<AcGePoint2d>{AcGePoint2d(-20, 105), AcGePoint2d(20, 105)});
  view.setGroundOffset(3.0);
  // Top at y 2000 + 5 x 5 = 2025; 2 m below at scale 5 is 10 lower, then 3 for the ground offset.
  expectPointNear(view.transToAcadForGeology(-4, 103), AcGePoint3d(960, 2012, 0));
  expectPointNear(view.transToAcadForGeology(AcGePoint2d(-4, 103)), AcGePoint3d(960, 2012, 0));
  const AcGePoint2d back = view.transToViewForGeology(AcGePoint3d(960, 2012, 0));
  EXPECT_NEAR(back.x, -4, kViewTol);
  EXPECT_NEAR(back.y, 103, kViewTol);
}

TEST(SectionView, ARenameThatDiffersInCaseOnlyKeepsTheName) {
  RvDbSectionView view;
  view.setName(u"Окно ПК 1");
  view.setName(u"окно пк 1");
  EXPECT_EQ(view.name(), u"Окно ПК 1");
  view.setName(u"Окно ПК 2");
  EXPECT_EQ(view.name(), u"Окно ПК 2");
}

// A copy takes every field and copies of the owned sets, which answer to the copy; not the snap
// segments of the last draw.
TEST(SectionView, ACopyTakesTheFieldsAndItsOwnSets) {
  rvsctest::registerClasses();
  RvDbSectionView view = workedView();
  view.setOffsetDynamic(false);
  view.setElevationDynamic(true);
  view.setShowGeology(true);
  view.setGroundOffset(1.5);
  view.labelSet().append(AcDbObjectId::kNull);
  auto* band = new RvRsSectionViewBand(RvRsSectionViewBand::kBandSectionSegment);
  band->setGap(4.0);
  view.bandSet().bandBottomAppend(band);
  view.alignmentSet().append(new RvRsSectionViewAlignment(2.0, 101.0));
  view.intertrackSet().append(new RvRsSectionViewIntertrack);
  view.projectionSet().append(new RvRsSectionViewProjection(1.0, 102.0));
  std::unique_ptr<RvDbSectionView> copy(static_cast<RvDbSectionView*>(view.clone()));
  EXPECT_EQ(copy->position(), view.position());
  EXPECT_EQ(copy->datumElevation(), 100.0);
  EXPECT_EQ(copy->scaleVertical(), 5.0);
  EXPECT_FALSE(copy->isOffsetDynamic());
  EXPECT_TRUE(copy->isElevationDynamic());
  EXPECT_TRUE(copy->showGeology());
  EXPECT_EQ(copy->groundOffset(), 1.5);
  EXPECT_EQ(copy->labelSet().count(), 1);
  ASSERT_EQ(copy->bandSet().bandBottomCount(), 1);
  EXPECT_NE(copy->bandSet().bandBottomAt(0), band);
  EXPECT_EQ(copy->bandSet().bandBottomAt(0)->gap(), 4.0);
  EXPECT_EQ(copy->bandSet().bandBottomAt(0)->ownerSectionView(), copy.get());
  ASSERT_EQ(copy->alignmentSet().count(), 1);
  EXPECT_EQ(copy->alignmentSet().at(0)->ownerSectionView(), copy.get());
  EXPECT_EQ(copy->alignmentSet().at(0)->number(), 1);
  EXPECT_EQ(copy->intertrackSet().at(0)->ownerSectionView(), copy.get());
  EXPECT_EQ(copy->projectionSet().at(0)->ownerSectionView(), copy.get());
  EXPECT_EQ(copy->sectionStyleSet().ownerDbObject(), copy.get());
}

}  // namespace
