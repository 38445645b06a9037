// The 3D view of a pipe network: elevations of the pieces at structures and in gaps, cylinders of the
// pipes (side by side for several), lines of cables, the view profile's polyline, the lone well, and
// the object snaps after a 3D drawing; the cylinder's picture from the front.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../PipingTestSupport.h"
#include "RvDbSegmentInfo.h"
#include "RvDbShaft.h"
#include "girecord.h"
#include "gisvg.h"
#include "rvobServices.h"
#include "rvtestfont.h"

namespace net3d {

using rvnttest::addVertices;

// A structure that draws a circle of the radius about its vertex in plan and in 3D.
class SpaceRing : public RvDbVertex {
public:
  SpaceRing(RvDbNet* owner, double radius) : RvDbVertex(owner), mRadius(radius) {}
  bool draw2d(AcGiWorldDraw* draw) override { return ring(draw); }
  bool draw3d(AcGiWorldDraw* draw) override { return ring(draw); }

private:
  bool ring(AcGiWorldDraw* draw) {
    const AcGePoint2d c = coordinate2d();
    draw->geometry().circle(AcGePoint3d(c.x, c.y, 0.0), mRadius, AcGeVector3d::kZAxis);
    return true;
  }
  double mRadius;
};

void putSpaceRing(RvDbNet& net, int index, double radius) {
  struct Access : RvDbNet {
    static void put(RvDbNet& n, int at, RvDbVertex* v) {
      (n.*(&Access::replaceVertex))(at, std::unique_ptr<RvDbVertex>(v));
    }
  };
  Access::put(net, index, new SpaceRing(&net, radius));
}

RvGiDisplayList spaceOf(RvDbNet& net, bool dragging = false) {
  RvGiDisplayList list;
  RvGiRecordingOptions options;
  options.regenType = kAcGiHideOrShadeCommand;
  options.dragging = dragging;
  RvGiRecordingContext context(list, options);
  net.draw3d(context.worldDraw());
  return list;
}

std::vector<const RvGiPrimitive*> ofKind(const RvGiDisplayList& list, RvGiPrimitive::Kind kind) {
  std::vector<const RvGiPrimitive*> found;
  for (const RvGiPrimitive& p : list.primitives())
    if (p.kind == kind) found.push_back(&p);
  return found;
}

// (0,0)-(10,0) with its pipe falling from 100 to 99.
void fallingPipe(RvDbNet& net, double diameter) {
  addVertices(net, {{0, 0}, {10, 0}});
  RvDbSegmentInfo* record = net.segmentInfo(0);
  record->setTypePipe(u"ПЭ");
  record->setPipeDiam(diameter);
  record->setZInStartOfSegment(100.0);
  record->setZInEndOfSegment(99.0);
}

class Network3dDrawing : public rvnttest::PipingDrawingTest {
protected:
  void TearDown() override {
    rvobSetOutputScale(1.0, &db);
    PipingDrawingTest::TearDown();
  }
};

// A pipe of diameter 0.3 at scale 1 is a circle of radius 0.15 raised 0.15 above the segment's start,
// on the plane across the segment, extruded along the segment to its end.
TEST_F(Network3dDrawing, APipeIsACylinderAlongItsSegment) {
  RvDbNet net;
  fallingPipe(net, 0.3);
  const RvGiDisplayList list = spaceOf(net);
  EXPECT_FALSE(net.is2dMode());
  const std::vector<const RvGiPrimitive*> circles = ofKind(list, RvGiPrimitive::kCircle);
  ASSERT_EQ(circles.size(), 1u);
  const RvGiPrimitive& c = *circles[0];
  EXPECT_TRUE(c.center.isEqualTo(AcGePoint3d(0, 0, 100.15)));
  EXPECT_DOUBLE_EQ(c.radius, 0.15);
  EXPECT_TRUE(c.normal.isEqualTo(AcGeVector3d(10, 0, -1).normal()));
  EXPECT_TRUE(c.extrusion.isEqualTo(AcGeVector3d(10, 0, -1)));
  EXPECT_DOUBLE_EQ(c.traits.thickness, std::sqrt(101.0));
  // Seen from the front (along +Y) a level pipe is a band of its diameter along its length: at 20
  // pixels a unit with a margin of 10, 10 x 0.3 make a picture of 220 x 26 pixels.
  net.segmentInfo(0)->setZInEndOfSegment(100.0);
  RvGiSvgOptions front;
  front.pixelsPerUnit = 20.0;
  front.margin = 10.0;
  front.viewDirection = AcGeVector3d(0, -1, 0);
  front.defaultLineWeight = AcDb::kLnWt025;  // a quarter millimetre: lines about a pixel wide
  RvImage image;
  ASSERT_TRUE(rvgiToImage(spaceOf(net), image, front));
  EXPECT_NEAR(image.width, 220, 1);
  EXPECT_NEAR(image.height, 26, 1);
  // The sides at rows 10 and 16 (the pixel edges 9.5 and 15.5 shared), the wireframe open between.
  auto ink = [&](int x, int y) { return 0xFF - (image.pixels[static_cast<size_t>(y) * image.width + x] & 0xFF); };
  for (int x : {30, 110, 190}) {
    EXPECT_GT(ink(x, 9) + ink(x, 10), 0xC0) << x;
    EXPECT_GT(ink(x, 15) + ink(x, 16), 0xC0) << x;
    EXPECT_EQ(ink(x, 12), 0) << x;
  }
  // The circles at both ends stand across it, edge on.
  EXPECT_GT(ink(10, 12), 0x40);
  EXPECT_GT(ink(210, 12) + ink(209, 12), 0x40);
}

// A segment without pipe shows no cylinder (its diameter is no value).
TEST_F(Network3dDrawing, NoPipeNoCylinder) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {20, 0}});
  net.segmentInfo(1)->setPipeName(u"Труба");
  net.segmentInfo(1)->setPipeDiam(0.2);
  ASSERT_EQ(net.segmentInfo(0)->pipeDiam(), RvNt::kNoValue);
  const RvGiDisplayList list = spaceOf(net);
  const std::vector<const RvGiPrimitive*> circles = ofKind(list, RvGiPrimitive::kCircle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_TRUE(circles[0]->center.isEqualTo(AcGePoint3d(10, 0, 0.1)));
}

// Several pipes lie side by side at plan offsets of s x D times -1, +1 (two) or -2, 0, +2 (three), to
// the left of the segment's direction; their radius is s x D / 2, their rise D / 2 unscaled.
TEST_F(Network3dDrawing, SeveralPipesAreCylindersSideBySide) {
  ASSERT_TRUE(rvobSetOutputScale(2.0, &db));
  const struct {
    int pipes;
    std::vector<double> ys;
  } cases[] = {{2, {-0.6, 0.6}}, {3, {-1.2, 0.0, 1.2}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pipes);
    RvDbNet net;
    fallingPipe(net, 0.3);
    net.setDrawMultiPipe(true);
    net.segmentInfo(0)->setPipeCount(c.pipes);
    const RvGiDisplayList list = spaceOf(net);
    const std::vector<const RvGiPrimitive*> circles = ofKind(list, RvGiPrimitive::kCircle);
    ASSERT_EQ(circles.size(), c.ys.size());
    for (size_t i = 0; i < circles.size(); ++i) {
      EXPECT_TRUE(circles[i]->center.isEqualTo(AcGePoint3d(0, c.ys[i], 100.15))) << i;
      EXPECT_DOUBLE_EQ(circles[i]->radius, 0.3) << i;
    }
  }
}

// A network that is no pipe shows lines; 4 cables with the line width 0.5 lie at -0.15, -0.05, +0.05
// and +0.15 (0.1 of the width apart in odd steps), to the right of the direction.
TEST_F(Network3dDrawing, CablesAreParallelLines) {
  RvDbNet net;
  fallingPipe(net, 0.3);
  net.setIsPipe(false);
  net.setDrawMultiPipe(true);
  net.segmentInfo(0)->setCableCount(4);
  const RvGiDisplayList list = spaceOf(net);
  const std::vector<const RvGiPrimitive*> lines = ofKind(list, RvGiPrimitive::kPolyline);
  const double ys[] = {0.15, 0.05, -0.05, -0.15};
  ASSERT_EQ(lines.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(lines[i]->points.front().isEqualTo(AcGePoint3d(0, ys[i], 100))) << i;
    EXPECT_TRUE(lines[i]->points.back().isEqualTo(AcGePoint3d(10, ys[i], 99))) << i;
  }
}

// (0,0)-(40,0) falling from 100 to 96 with a structure at the start whose outline (radius 2) cuts the
// pipe: the cut takes the segment's stored start elevation 100, not the 99.8 along it; the gap of the
// inscription about the middle takes the elevations along the segment, and the end its stored 96.
TEST_F(Network3dDrawing, CutsAtStructuresTakeStoredElevationsGapCutsInterpolatedOnes) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {40, 0}});
  net.segmentInfo(0)->setZInStartOfSegment(100.0);
  net.segmentInfo(0)->setZInEndOfSegment(96.0);
  net.setIsPipe(false);
  net.setTypeNet(u"Сеть");
  putSpaceRing(net, 0, 2.0);
  AcGeDoubleArray at;
  at.append(0.5);
  net.setInscriptions(at);
  const RvGiDisplayList list = spaceOf(net);
  const std::vector<const RvGiPrimitive*> lines = ofKind(list, RvGiPrimitive::kPolyline);
  ASSERT_EQ(lines.size(), 2u);
  // The gap is measured along the pipe's 3D length sqrt(40² + 4²).
  const double length = std::sqrt(1616.0), gap = rvTestFontWidth(u"Сеть", 1.8 + 0.5) + 0.3;
  const double from = (length / 2 - gap / 2) / length, to = (length / 2 + gap / 2) / length;
  EXPECT_TRUE(lines[0]->points.front().isEqualTo(AcGePoint3d(2, 0, 100)));
  EXPECT_TRUE(lines[0]->points.back().isEqualTo(AcGePoint3d(40 * from, 0, 100 - 4 * from)));
  EXPECT_TRUE(lines[1]->points.front().isEqualTo(AcGePoint3d(40 * to, 0, 100 - 4 * to)));
  EXPECT_TRUE(lines[1]->points.back().isEqualTo(AcGePoint3d(40, 0, 96)));
  // The inscription stands at the pipe's middle, at its elevation there.
  const std::vector<const RvGiPrimitive*> texts = ofKind(list, RvGiPrimitive::kText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NEAR(texts[0]->position.z, 98.0, 1e-9);
  EXPECT_TRUE(texts[0]->direction.isEqualTo(AcGeVector3d::kXAxis));
}

// The view profile: a red polyline through the points at the profile's distances along the network
// with the profile's elevations; none while the host drags.
TEST_F(Network3dDrawing, TheViewProfileIsARedPolyline) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {10, 10}});
  net.setViewSrfSection(true);
  net.addViewPrfPoint(0.0, 50.0);
  net.addViewPrfPoint(5.0, 51.0);
  net.addViewPrfPoint(15.0, 49.0);
  const RvGiDisplayList list = spaceOf(net);
  const std::vector<const RvGiPrimitive*> lines = ofKind(list, RvGiPrimitive::kPolyline);
  ASSERT_FALSE(lines.empty());
  const RvGiPrimitive& profile = *lines.back();
  EXPECT_EQ(profile.traits.colorIndex, 1);
  ASSERT_EQ(profile.points.size(), 3u);
  EXPECT_TRUE(profile.points[0].isEqualTo(AcGePoint3d(0, 0, 50)));
  EXPECT_TRUE(profile.points[1].isEqualTo(AcGePoint3d(5, 0, 51)));
  EXPECT_TRUE(profile.points[2].isEqualTo(AcGePoint3d(10, 5, 49)));
  const RvGiDisplayList dragged = spaceOf(net, true);
  for (const RvGiPrimitive* line : ofKind(dragged, RvGiPrimitive::kPolyline)) EXPECT_NE(line->traits.colorIndex, 1);
}

// A lone well draws its 3D view (here its inscription); a lone plain vertex draws nothing.
TEST_F(Network3dDrawing, ALoneWellDrawsItselfALoneVertexNothing) {
  RvDbNet well;
  addVertices(well, {{0, 0}});
  RvDbShaft* shaft = well.addShaft(0, RvDbVertex::kShaft);
  ASSERT_NE(shaft, nullptr);
  well.setNumberShaftVisible(true);
  well.setPrefixMap({{RvDbVertex::kNumberShaft, u"К-1"}});
  const RvGiDisplayList drawn = spaceOf(well);
  const std::vector<const RvGiPrimitive*> texts = ofKind(drawn, RvGiPrimitive::kText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text, u"К-1");
  RvDbNet plain;
  addVertices(plain, {{0, 0}});
  plain.setNumberShaftVisible(true);
  EXPECT_EQ(spaceOf(plain).size(), 0u);
}

// Dragged in plan as a lone vertex, a network offers no snaps; a 3D drawing that is not a drag gives
// them back, one while dragging does not.
TEST_F(Network3dDrawing, SnapsReturnAfterA3dDrawing) {
  RvDbNet net;
  addVertices(net, {{0, 0}});
  {
    RvGiDisplayList list;
    RvGiRecordingOptions options;
    options.dragging = true;
    RvGiRecordingContext context(list, options);
    net.draw2d(context.worldDraw());
  }
  ASSERT_FALSE(net.drawingState());
  spaceOf(net, true);
  EXPECT_FALSE(net.drawingState());
  spaceOf(net);
  EXPECT_TRUE(net.drawingState());
}

}  // namespace net3d
