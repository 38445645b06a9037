// The picture of a section view with a section-data band and a segment band under its grid: the band
// frames stacked under the datum by their gaps and heights, the offset labels of the data band and the
// grade strokes of the segment band where the view's scale puts their offsets; the same after reopening.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../views/SectionViewTestSupport.h"
#include "RvCmColor.h"
#include "RvRsLabelEntityLine.h"
#include "RvDbSectionViewBandStyleSection.h"
#include "RvDbSectionViewBandStyleSegment.h"
#include "dbobjptr.h"

namespace {

class SectionBandPicture : public rvscviewtest::ViewDrawingTest {
protected:
  template <class Style>
  AcDbObjectId addStyle(Style* style) {
    AcDbObjectId id;
    if (db.addAcDbObject(id, style) != Acad::eOk) {
      delete style;
      return AcDbObjectId::kNull;
    }
    style->close();
    return id;
  }
};

void bandColour(RvRsDisplayStyle* display, Adesk::UInt16 index) {
  RvCmColor c;
  c.setColorIndex(index);
  display->setColor(c);
}

using rvscviewtest::svgColour;
using rvscviewtest::svgPictureOf;
using rvscviewtest::svgStrokes;

// The view at scales 2 across and 1 up over offsets -10 to 20 and elevations 100 to 110. Under the datum
// a data band (gap 2, height 10, red frame) labels the major offsets 0, -10, 10, 20 (interval 10) and
// below it a segment band (gap 1, height 10, yellow frame) labels the ground's segments (-10, 101) to
// (0, 102), uphill, and (0, 102) to (20, 102), horizontal, with green strokes: the frames stand 2..12 and
// 13..23 pixels under the datum, the uphill stroke runs from (-10, bottom) to (0, top).
TEST_F(SectionBandPicture, BandsUnderTheGrid) {
  addSection({AcGePoint2d(-10, 101), AcGePoint2d(0, 102), AcGePoint2d(20, 102)});
  const AcDbObjectId viewStyleId = addViewStyle();
  {
    AcDbObjectPointer<RvDbSectionViewStyle> style(viewStyleId, AcDb::kForWrite);
    for (RvRsDisplayStyle* line : {style->displayLeftAxeLine(), style->displayRightAxeLine(),
                                   style->displayTopAxeLine(), style->displayBottomAxeLine()})
      bandColour(line, 3);
  }
  auto* data = new RvDbSectionViewBandStyleSection;
  data->createDefault();
  bandColour(data->displayBandBorder(), 1);
  data->displayMinorOffset()->setVisible(false);
  const AcDbObjectId dataId = addStyle(data);
  auto* segment = new RvDbSectionViewBandStyleSegment;
  segment->createDefault();
  bandColour(segment->displayBandBorder(), 2);
  for (RvRsLabelLayout* layout : {&segment->layoutUphillSegment(), &segment->layoutHorizontalSegment()}) {
    if (auto* stroke = dynamic_cast<RvRsLabelEntityLine*>(layout->at(u"Уклон (Направление)"))) {
      RvCmColor c;
      c.setColorIndex(4);
      stroke->color() = c;
    }
  }
  const AcDbObjectId segmentId = addStyle(segment);

  const AcDbObjectId viewId = addView(AcGePoint3d(100, 50, 0), u"Окно с полосками");
  {
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
    view->setStyleId(viewStyleId);
    view->setOffsetDynamic(false);
    view->setElevationDynamic(false);
    ASSERT_TRUE(view->setScale(2, 1));
    ASSERT_TRUE(view->setOffsetElevation(-10, 20, 100, 110));
    auto* first = new RvRsSectionViewBand(RvRsSectionViewBand::kBandSectionData);
    first->setStyle(dataId);
    first->setGap(2);
    first->setSectionCode1(u"Земля");
    view->bandSet().bandBottomAppend(first);
    auto* second = new RvRsSectionViewBand(RvRsSectionViewBand::kBandSectionSegment);
    second->setStyle(segmentId);
    second->setGap(1);
    second->setSectionCode1(u"земля");
    view->bandSet().bandBottomAppend(second);
  }
  const std::string svg = svgPictureOf(db);
  const auto axes = svgStrokes(svg, svgColour(3));
  ASSERT_EQ(axes.size(), 4u);
  const double datumY = axes[3].front().second;
  const double leftX = axes[0].front().first;
  // The picture's y grows downwards.
  const auto frameOf = [&](Adesk::UInt16 colour, double top, double bottom) {
    const auto edges = svgStrokes(svg, svgColour(colour));
    ASSERT_EQ(edges.size(), 4u) << colour;
    // Left edge from the bottom up, then the top from left to right (the view's width 2 x 30).
    EXPECT_NEAR(edges[0].front().first, leftX, 2e-3);
    EXPECT_NEAR(edges[0].front().second - datumY, bottom, 2e-3);
    EXPECT_NEAR(edges[0].back().second - datumY, top, 2e-3);
    EXPECT_NEAR(edges[1].back().first - leftX, 60, 2e-3);
  };
  frameOf(1, 2, 12);
  frameOf(2, 13, 23);
  const auto grades = svgStrokes(svg, svgColour(4));
  ASSERT_EQ(grades.size(), 2u);
  EXPECT_NEAR(grades[0].front().first - leftX, 0, 2e-3);
  EXPECT_NEAR(grades[0].front().second - datumY, 23, 2e-3);
  EXPECT_NEAR(grades[0].back().first - leftX, 20, 2e-3);
  EXPECT_NEAR(grades[0].back().second - datumY, 13, 2e-3);
  // The horizontal segment's stroke along the band's middle from offset 0 to 20.
  EXPECT_NEAR(grades[1].front().first - leftX, 20, 2e-3);
  EXPECT_NEAR(grades[1].back().first - leftX, 60, 2e-3);
  EXPECT_NEAR(grades[1].front().second - datumY, 18, 2e-3);
  // The titles and labels are texts of the picture.
  EXPECT_NE(svg.find("Данные сечения"), std::string::npos);
  EXPECT_NE(svg.find("Сегменты сечения"), std::string::npos);

  AcDbDatabase back(false, true);
  ASSERT_FALSE(rvsctest::saveAndReopen(db, back, viewId).isNull());
  EXPECT_EQ(svgPictureOf(back), svg);
}

}  // namespace
