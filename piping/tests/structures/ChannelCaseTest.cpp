// The channel and casing records of a segment, and the casing's diameters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../PipingTestSupport.h"
#include "RvDbCase.h"
#include "RvDbSegmentInfo.h"
#include "RvDbShaft.h"
#include "girecord.h"

namespace {

class ChannelCase : public rvnttest::PipingDrawingTest {};

// With wall 0.01 an inner diameter of 0.2 gives an outer one of 0.22; an outer one of 0.3 an inner one of
// 0.28; a wall of 0.02 then an outer one of 0.32 about the same inner one.
TEST_F(ChannelCase, CasingDiametersKeepTheWallBetweenThem) {
  RvDbCase casing(nullptr);
  casing.setWallWidth(0.01);
  casing.setDiameterInner(0.2);
  EXPECT_NEAR(casing.diameterOuter(), 0.22, 1e-12);
  casing.setDiameterOuter(0.3);
  EXPECT_NEAR(casing.diameterInner(), 0.28, 1e-12);
  casing.setWallWidth(0.02);
  EXPECT_NEAR(casing.diameterOuter(), 0.32, 1e-12);
  EXPECT_NEAR(casing.diameterInner(), 0.28, 1e-12);
  RvDbCase copy(nullptr);
  copy.setId(8);
  copy.copyFrom(&casing);
  EXPECT_EQ(copy.id(), 8u);
  EXPECT_NEAR(copy.diameterOuter(), 0.32, 1e-12);
}

TEST_F(ChannelCase, RecordsReadBackAndOlderNetworksHoldNoVersions) {
  RvDbNet net;
  RvDbSegmentInfo owner(&net);
  RvDbChannel channel(&owner);
  channel.setWidth(3.0);
  channel.setHeight(2.0);
  channel.setThickness(0.3);
  RvDbChannel readChannel(&owner);
  ASSERT_EQ(rvnttest::readRecord(readChannel, rvnttest::recordBytes(channel)), Acad::eOk);
  EXPECT_DOUBLE_EQ(readChannel.width(), 3.0);
  EXPECT_DOUBLE_EQ(readChannel.height(), 2.0);
  EXPECT_DOUBLE_EQ(readChannel.thickness(), 0.3);
  EXPECT_EQ(readChannel.versionRvDbChannel(), 1);
  // Without its segment a channel reads nothing.
  RvDbChannel loose;
  ASSERT_EQ(rvnttest::readRecord(loose, rvnttest::recordBytes(channel)), Acad::eOk);
  EXPECT_DOUBLE_EQ(loose.width(), 1.0);
  readChannel.setId(9);
  EXPECT_EQ(readChannel.id(), 9u);
}

// ---- the channel's drawing ----

struct ChannelWallLine {
  AcGePoint3d start, end;
};

// The lines a channel draws: the right wall, then the left one.
std::vector<ChannelWallLine> channelWalls(RvDbSegmentInfo& segment) {
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  EXPECT_TRUE(segment.getChannel().draw2d(context.worldDraw()));
  std::vector<ChannelWallLine> walls;
  for (const RvGiPrimitive& p : list.primitives())
    if (p.kind == RvGiPrimitive::kPolyline && p.points.size() == 2) walls.push_back({p.points[0], p.points[1]});
  return walls;
}

// Between two wells the walls start and end on the wells' circles; the channel's own width does not
// change the drawing, the network's channel drawing width does.
TEST_F(ChannelCase, AChannelBetweenTwoShaftsEndsOnTheirCircles) {
  RvDbNet net;
  rvnttest::addVertices(net, {{0, 0}, {20, 0}});
  net.addShaft(0, RvDbVertex::kShaft)->setDrawShaftDiameter(4.0);
  net.addShaft(1, RvDbVertex::kShaft)->setDrawShaftDiameter(4.0);
  net.setDrawChannelWidth(1.0);
  net.setUseNetWidthInChannel(false);
  net.setDrawMultiPipe(false);
  RvDbSegmentInfo* segment = net.segmentInfo(0);
  segment->setInChannel(true);
  std::vector<ChannelWallLine> walls = channelWalls(*segment);
  ASSERT_EQ(walls.size(), 2u);
  // The right wall at y = -1, the left at y = 1, both on circles of radius 2.
  const double x = std::sqrt(3.0);
  const AcGePoint3d ends[2][2] = {{{x, -1, 0}, {20 - x, -1, 0}}, {{x, 1, 0}, {20 - x, 1, 0}}};
  for (int k = 0; k < 2; ++k) {
    EXPECT_NEAR(walls[k].start.distanceTo(ends[k][0]), 0.0, 1e-9) << k;
    EXPECT_NEAR(walls[k].end.distanceTo(ends[k][1]), 0.0, 1e-9) << k;
  }
  segment->getChannel().setWidth(3.0);
  const std::vector<ChannelWallLine> wide = channelWalls(*segment);
  ASSERT_EQ(wide.size(), 2u);
  EXPECT_EQ(wide[1].start, walls[1].start);
  EXPECT_EQ(wide[1].end, walls[1].end);
  net.setDrawChannelWidth(1.5);
  EXPECT_NEAR(channelWalls(*segment)[1].start.y, 1.5, 1e-12);
  // Without its segment the channel draws nothing.
  RvDbChannel loose;
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  EXPECT_FALSE(loose.draw2d(context.worldDraw()));
  EXPECT_FALSE(loose.draw3d(context.worldDraw()));
}

// Two channels at a bend meet where their walls cross: the inner walls at (10 - h, h), the outer at
// (10 + h, -h).
TEST_F(ChannelCase, TwoChannelsMeetWhereTheirWallsCross) {
  RvDbNet net;
  rvnttest::addVertices(net, {{0, 0}, {10, 0}, {10, 10}});
  net.setDrawChannelWidth(0.5);
  net.setUseNetWidthInChannel(false);
  net.setDrawMultiPipe(false);
  net.segmentInfo(0)->setInChannel(true);
  net.segmentInfo(1)->setInChannel(true);
  const std::vector<ChannelWallLine> first = channelWalls(*net.segmentInfo(0));
  const std::vector<ChannelWallLine> second = channelWalls(*net.segmentInfo(1));
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_TRUE(first[0].end.isEqualTo(AcGePoint3d(10.5, -0.5, 0)));
  EXPECT_TRUE(first[1].end.isEqualTo(AcGePoint3d(9.5, 0.5, 0)));
  EXPECT_TRUE(second[0].start.isEqualTo(AcGePoint3d(10.5, -0.5, 0)));
  EXPECT_TRUE(second[1].start.isEqualTo(AcGePoint3d(9.5, 0.5, 0)));
  // Without the neighbour's channel the walls end across the segment's end.
  net.segmentInfo(1)->setInChannel(false);
  const std::vector<ChannelWallLine> alone = channelWalls(*net.segmentInfo(0));
  EXPECT_TRUE(alone[0].end.isEqualTo(AcGePoint3d(10, -0.5, 0)));
  EXPECT_TRUE(alone[1].end.isEqualTo(AcGePoint3d(10, 0.5, 0)));
}

// The 3D duct of a cable network: three cables drawn as several make it 0.2 wider on each side than
// one, and 0.2 high, whatever the output scale; it runs from the start's elevation to the end's.
TEST_F(ChannelCase, TheCableDuctIn3d) {
  RvDbNet net;
  rvnttest::addVertices(net, {{0, 0}, {10, 0}});
  net.setIsPipe(false);
  net.setDrawMultiPipe(true);
  RvDbSegmentInfo* segment = net.segmentInfo(0);
  segment->setInChannel(true);
  segment->setZInStartOfSegment(5.0);
  segment->setZInEndOfSegment(5.0);
  auto section = [&](int cables) {
    segment->setCableCount(cables);
    RvGiDisplayList list;
    RvGiRecordingOptions options;
    options.regenType = kAcGiHideOrShadeCommand;
    RvGiRecordingContext context(list, options);
    EXPECT_TRUE(segment->getChannel().draw3d(context.worldDraw()));
    std::vector<AcGePoint3d> points;
    for (const RvGiPrimitive& p : list.primitives())
      for (const AcGePoint3d& q : p.points) points.push_back(q);
    return points;
  };
  auto extent = [](const std::vector<AcGePoint3d>& points, double AcGePoint3d::*axis, bool high) {
    double value = high ? -1e300 : 1e300;
    for (const AcGePoint3d& p : points) value = high ? std::max(value, p.*axis) : std::min(value, p.*axis);
    return value;
  };
  const std::vector<AcGePoint3d> one = section(1), three = section(3);
  ASSERT_FALSE(one.empty());
  EXPECT_NEAR(extent(one, &AcGePoint3d::y, true), 0.5, 1e-12);
  EXPECT_NEAR(extent(three, &AcGePoint3d::y, true), 0.7, 1e-12);
  EXPECT_NEAR(extent(three, &AcGePoint3d::y, false), -0.7, 1e-12);
  EXPECT_NEAR(extent(three, &AcGePoint3d::z, false), 5.0, 1e-12);
  EXPECT_NEAR(extent(three, &AcGePoint3d::z, true), 5.2, 1e-12);
}

}  // namespace
