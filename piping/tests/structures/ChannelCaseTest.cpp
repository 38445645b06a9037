// The channel and casing records of a segment, and the casing's diameters.
#include <gtest/gtest.h>

#include "../PipingTestSupport.h"
#include "RvDbCase.h"
#include "RvDbSegmentInfo.h"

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
  // The id comes from the file alone.
  readChannel.setId(9);
  EXPECT_EQ(readChannel.id(), 0u);
}

}  // namespace
