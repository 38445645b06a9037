// The pictures of the network labels in the default style of each kind: a vertex, a segment, a point, a
// casing and a crossing label on two networks, each drawn into an SVG picture that shows its texts
// composed for its feature at its place.
#include <gtest/gtest.h>

#include <string>

#include "NetworkLabelSupport.h"
#include "RvDbCase.h"
#include "RvDbSegmentInfo.h"
#include "RvStPlacement.h"
#include "dbobjptr.h"
#include "girecord.h"
#include "gisvg.h"
#include "rvtext.h"
#include "rvtestfont.h"

namespace {

using Label = RvDbNetworkLabel;

// "К1" along the x axis from (0, 0) over (20, 0) to (40, 0), pipes of 0.2 with walls of 0.01 at 100, a
// casing of 0.32 from 4 to 10 on its first segment, its middle vertex numbered 7 with the prefix "К"; "В1"
// crossing it at (30, 0), its pipe of 0.5 at 98.
class NetworkLabelPicture : public rvntlabeltest::NetworkLabelTest {
protected:
  void SetUp() override {
    NetworkLabelTest::SetUp();
    RvStPlacement::appendPlacementConvertLocationFunc(RvSt::kPlacementNetworkCase, &rvntCaseConvertLocation);
    sewer = addPipe({{0, 0}, {20, 0}, {40, 0}}, u"К1", 100.0, 0.2);
    water = addPipe({{30, -10}, {30, 10}}, u"В1", 98.0, 0.5);
    AcDbObjectPointer<RvDbNet> net(sewer, AcDb::kForWrite);
    net->setTypeNet(u"Канализация");
    for (int i = 0; i < net->numSegments(); ++i) net->segmentInfo(i)->setWallWidth(0.01);
    net->vertex(1)->setVertexNumber(7);
    net->vertex(1)->setPrefix(u"К");
    auto* casing = new RvDbCase(net->segmentInfo(0));
    casing->setId(2);
    casing->setStartDist(4.0);
    casing->setEndDist(10.0);
    casing->setWallWidth(0.01);
    casing->setDiameterOuter(0.32);
    net->segmentInfo(0)->addCase(casing);
  }
  // The SVG picture of the label alone, and its texts with their plan positions.
  struct Picture {
    std::string svg;
    RvGiDisplayList list;
  };
  Picture draw(const AcDbObjectId& id) {
    Picture picture;
    RvGiRecordingContext context(picture.list);
    AcDbObjectPointer<Label> label(id, AcDb::kForRead);
    EXPECT_EQ(label.openStatus(), Acad::eOk);
    label->worldDraw(context.worldDraw());
    picture.svg = rvgiToSvg(picture.list, RvGiSvgOptions());
    return picture;
  }
  // The text is shown, the middle of its box within the distance of the point.
  void expectText(const Picture& picture, const std::u16string& text, const AcGePoint2d& near, double within) {
    EXPECT_NE(picture.svg.find(rv::toUtf8(text.c_str())), std::string::npos) << rv::toUtf8(text.c_str());
    bool found = false;
    for (size_t i = 0; i < picture.list.size() && !found; ++i) {
      const RvGiPrimitive& p = picture.list[i];
      if (p.kind != RvGiPrimitive::kText || p.text != text) continue;
      const std::vector<AcGePoint3d> box = p.outline(0.0);
      if (box.size() < 2) continue;
      const AcGePoint2d middle((box[0].x + box[1].x) / 2, (box[0].y + box[1].y) / 2);
      found = middle.distanceTo(near) < within;
    }
    EXPECT_TRUE(found) << rv::toUtf8(text.c_str());
  }
  AcDbObjectId sewer, water;
};

TEST_F(NetworkLabelPicture, EachKindInItsDefaultStyle) {
  const AcDbObjectId vertex = addLabel(new Label(sewer, 1, standardStyle(RvNt::kStyleNetworkLabelVertex)));
  // Right of and above the vertex (20, 0) from (21, 1): the middle of its box, as wide as the font measures
  // "К7" at 2.6 (4.8), lies 4.1 off the vertex.
  expectText(draw(vertex), u"К7", AcGePoint2d(20, 0), 1 + rvTestFontWidth(u"К7", 2.6) / 2 + 1.3);

  // "$" is shown as the diameter sign; the outer diameter and the wall in millimetres.
  const AcDbObjectId segment =
      addLabel(new Label(Label::kLabelSegment, sewer, 1.5, standardStyle(RvNt::kStyleNetworkLabelSegment)));
  expectText(draw(segment), u"Ø220x10", AcGePoint2d(30, 0), 4.0);

  const AcDbObjectId point =
      addLabel(new Label(Label::kLabelPointOn, sewer, 0.25, standardStyle(RvNt::kStyleNetworkLabelPointOn)));
  expectText(draw(point), u"Канализация", AcGePoint2d(5, 0), 4.0);

  // On the casing's side line c3-c2 (y = -1) halfway: (7, -1).
  const AcDbObjectId casing = addLabel(new Label(sewer, 2, 0.5, standardStyle(RvNt::kStyleNetworkLabelCase)));
  expectText(draw(casing), u"Футляр Ø320мм L=6.0м", AcGePoint2d(7, -1), 4.0);

  // "В1" lies 100 - 98.5 = 1.5 below "К1": no violation at the standard 1.0; at 2.0 a violation.
  auto* crossing = new Label(sewer, water, 1.5, 0.5, standardStyle(RvNt::kStyleNetworkLabelIntersection));
  crossing->setDeltaStandard(1.0);
  const AcDbObjectId crossingId = addLabel(crossing);
  Picture ok = draw(crossingId);
  expectText(ok, u"ОК", AcGePoint2d(30, 0), 4.0);
  EXPECT_EQ(ok.svg.find(rv::toUtf8(u"НАРУШЕНИЕ!")), std::string::npos);
  expectText(ok, u"Разность: 1.50", AcGePoint2d(30, 0), 8.0);
  {
    AcDbObjectPointer<Label> label(crossingId, AcDb::kForWrite);
    label->setDeltaStandard(2.0);
  }
  Picture violation = draw(crossingId);
  expectText(violation, u"НАРУШЕНИЕ!", AcGePoint2d(30, 0), 8.0);
  EXPECT_EQ(violation.svg.find(">ОК<"), std::string::npos);
  // The end of the draw emptied the label's context and closed the other network.
  AcDbObjectPointer<Label> drawn(crossingId, AcDb::kForRead);
  ASSERT_EQ(drawn.openStatus(), Acad::eOk);
  EXPECT_EQ(drawn->layout_data.label, nullptr);
  EXPECT_EQ(drawn->layout_data.otherOpened, nullptr);
}

}  // namespace
