// A geology section view drawn whole: its frame and bands with their snap segments, the geological
// section drawn once per fault part and clipped to it, and the picture of a view with its frame, a fault
// line, two bands, labels and its section.
#include <memory>
#include <string>
#include <vector>

#include "GeologyViewTestSupport.h"
#include "RvDbGeologyExtendedData.h"
#include "RvDbGeologySection.h"
#include "RvDbGeologySectionStyle.h"
#include "RvDbGeologySectionViewStyle.h"
#include "RvDbGeologyViewLabel.h"
#include "RvDbLabelStyle.h"
#include "RvRsLabelEntityText.h"
#include "dbobjptr.h"
#include "gisvg.h"
#include "rvstValueFactory.h"

using rvgotest::GeologyViewTest;

namespace {

class SectionViewDrawTest : public GeologyViewTest {
protected:
  void SetUp() override {
    GeologyViewTest::SetUp();
    viewId = addView();
    auto* sectionStyle = new RvDbGeologySectionStyle;
    sectionStyle->display2dSectionTopBorder()->setVisible(true);
    db.addAcDbObject(sectionStyleId, sectionStyle);
    sectionStyle->close();
    auto* section = new RvDbGeologySection;
    section->setStyleId(sectionStyleId);
    section->setGeologyExtendedDataId(dataId);
    RvDbGeologySection::Tables tables;
    for (const AcGePoint2d& p : {AcGePoint2d(0, 28), AcGePoint2d(60, 24), AcGePoint2d(100, 22)})
      tables.surfaceBorder.append(p);
    section->setTables(tables);
    db.addAcDbObject(sectionId, section);
    section->close();
    changeView(viewId, [&](RvDbGeologySectionView& view) {
      view.setSectionId(sectionId);
      view.faultNew(40.0, 20.0);
      view.setUseFaults(true);
    });
  }
  AcDbObjectId viewId, sectionStyleId, sectionId;
};

// With one fault the section draws twice, each time clipped to the frame of its part.
TEST_F(SectionViewDrawTest, SectionDrawnOncePerFaultPart) {
  RvGiDisplayList list;
  draw(sectionId, list);
  ASSERT_EQ(list.pushedClips().size(), 2u);
  // The section's top border is its only line of three points (the style's other components draw
  // other primitives); it is drawn once per part.
  std::vector<RvGiPrimitive> borders;
  for (const RvGiPrimitive& p : list.primitives())
    if (p.kind == RvGiPrimitive::kPolyline && p.points.size() == 3) borders.push_back(p);
  ASSERT_EQ(borders.size(), 2u);
  // Part one: stations 0-40 at (1000, 100); part two: stations 40-100 from elevation 20 at x 1040.
  const double lefts[2] = {1000.0 - 0.001, 1040.0 - 0.001}, rights[2] = {1040.0 + 0.001, 1100.0 + 0.001};
  for (int i = 0; i < 2; ++i) {
    const AcGiClipBoundary& clip = list.pushedClips()[i];
    ASSERT_EQ(clip.m_aptPoints.length(), 4);
    EXPECT_NEAR(clip.m_aptPoints[0].x, lefts[i], 1e-9) << i;
    EXPECT_NEAR(clip.m_aptPoints[0].y, 100.0, 1e-9) << i;
    EXPECT_NEAR(clip.m_aptPoints[1].y, 140.0, 1e-9) << i;
    EXPECT_NEAR(clip.m_aptPoints[2].x, rights[i], 1e-9) << i;
  }
  // The ground point (60, 24) in the second part: x 1000 + 60, y 100 + (24 - 20) * 2.
  const RvGiPrimitive& second = borders[1];
  ASSERT_EQ(second.points.size(), 3u);
  EXPECT_NEAR(second.points[1].x, 1060.0, 1e-9);
  EXPECT_NEAR(second.points[1].y, 108.0, 1e-9);
  // In the first part (datum 10): y 100 + (24 - 10) * 2.
  EXPECT_NEAR(borders[0].points[1].y, 128.0, 1e-9);
}

// Frame, fault line, two bands, two labels and the section, drawn in order and pictured.
TEST_F(SectionViewDrawTest, PictureOfAWholeView) {
  {
    AcDbObjectPointer<RvDbGeologySectionViewStyle> style(viewStyleId, AcDb::kForWrite);
    style->displayFaultGrid()->setVisible(true);
  }
  const AcDbObjectId eight = addBandStyle(u"Расстояния", 8.0, true);
  changeView(viewId, [&](RvDbGeologySectionView& view) {
    auto* first = new RvRsGeologySectionViewBand;
    first->setStyle(bandStyleId);
    first->setGap(5.0);
    view.bandSet().bandBottomAppend(first);
    auto* second = new RvRsGeologySectionViewBand;
    second->setStyle(eight);
    second->setGap(2.0);
    view.bandSet().bandBottomAppend(second);
  });
  {
    AcDbObjectPointer<RvDbLabelStyle> style(labelStyleId, AcDb::kForWrite);
    auto* text = new RvRsLabelEntityText;
    text->setName(u"Отметка");
    text->contents() = rvstDefaultValueFormatString(5, u"Отметка точки вставки");
    text->anchorEntity() = CString(u"<ОБЪЕКТ>");
    text->anchorPoint() = RvDbGeologyViewLabel::kLocationInsertion;
    text->height() = 2.0;
    style->layout().append(text);
  }
  const AcDbObjectId labels[2] = {addLabel(viewId, 20.0, 25.0), addLabel(viewId, 80.0, 15.0)};
  RvGiDisplayList list;
  for (const AcDbObjectId& id : {viewId, labels[0], labels[1], sectionId}) draw(id, list);
  // The frame's left side, the fault line at station 40, the bands' borders 85-95 and 75-83.
  bool left = false, fault = false, firstBand = false, secondBand = false;
  int labelTexts = 0;
  for (const RvGiPrimitive& p : list.primitives()) {
    if (p.kind == RvGiPrimitive::kText &&
        (p.text.find(u"25") != std::u16string::npos || p.text.find(u"15") != std::u16string::npos))
      ++labelTexts;
    if (p.kind != RvGiPrimitive::kPolyline || p.points.size() != 2) continue;
    const AcGePoint3d a = p.points[0], b = p.points[1];
    left = left || (a == AcGePoint3d(1000, 100, 0) && b == AcGePoint3d(1000, 140, 0));
    fault = fault || (a == AcGePoint3d(1040, 100, 0) && b == AcGePoint3d(1040, 140, 0));
    firstBand = firstBand || (a == AcGePoint3d(1000, 85, 0) && b == AcGePoint3d(1000, 95, 0));
    secondBand = secondBand || (a == AcGePoint3d(1000, 75, 0) && b == AcGePoint3d(1000, 83, 0));
  }
  EXPECT_TRUE(left);
  EXPECT_TRUE(fault);
  EXPECT_TRUE(firstBand);
  EXPECT_TRUE(secondBand);
  EXPECT_GE(labelTexts, 2);
  // The band's borders are snap segments after the frame's.
  AcDbObjectPointer<RvDbGeologySectionView> view(viewId, AcDb::kForRead);
  bool bandSegment = false;
  for (int i = 0; i < view->segmentStarts().length(); ++i)
    bandSegment = bandSegment || (view->segmentStarts()[i] == AcGePoint2d(1000, 85) &&
                                  view->segmentEnds()[i] == AcGePoint2d(1000, 95));
  EXPECT_TRUE(bandSegment);
  const std::string svg = rvgiToSvg(list);
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("clip-path"), std::string::npos);
}

}  // namespace
