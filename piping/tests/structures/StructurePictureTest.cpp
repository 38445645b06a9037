// Pictures of the wells' symbols: each plan symbol as the SVG picture shows it, read back in drawing
// units and checked against its hand-worked shape; the 3D symbols seen from the side, where their
// extrusion from the bottom to the top shows.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "../PipingTestSupport.h"
#include "RvDbSegmentInfo.h"
#include "RvDbShaftKinds.h"
#include "StructureTestSupport.h"
#include "rvobServices.h"

namespace {

using rvstructtest::PictureLine;

// Pixels per drawing unit and margin of the pictures; their numbers are written to a thousandth of a
// pixel.
constexpr double kStructurePictureScale = 50.0;
constexpr double kStructurePictureMargin = 10.0;
constexpr double kStructurePictureTolerance = 2e-3 / kStructurePictureScale + 1e-9;

// Every point of the line at the distance from the centre.
void expectRound(const PictureLine& line, const AcGePoint2d& centre, double radius) {
  ASSERT_FALSE(line.points.empty());
  for (const AcGePoint2d& p : line.points) EXPECT_NEAR(p.distanceTo(centre), radius, kStructurePictureTolerance);
}

// The line runs through exactly these points.
void expectThrough(const PictureLine& line, const std::vector<AcGePoint2d>& points) {
  ASSERT_EQ(line.points.size(), points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    EXPECT_NEAR(line.points[i].x, points[i].x, kStructurePictureTolerance) << i;
    EXPECT_NEAR(line.points[i].y, points[i].y, kStructurePictureTolerance) << i;
  }
}

// A structure at (10, 20), the middle of (0, 20)-(20, 20), at the output scale 2; the pipe arrives at
// 100.0 and leaves at 99.5 under the ground 102.0.
class StructurePicture : public rvnttest::PipingDrawingTest {
protected:
  void SetUp() override {
    PipingDrawingTest::SetUp();
    ASSERT_TRUE(rvobSetOutputScale(2.0, &db));
    net.setShaftLineWidth(0.3);
  }
  void TearDown() override {
    rvobSetOutputScale(1.0, &db);
    PipingDrawingTest::TearDown();
  }
  RvDbShaft* place(RvDbVertex::TypeVertex kind) {
    net.addVertexAt(0, AcGePoint2d(0, 20), RvDbVertex::kVertex, 1);
    net.addVertexAt(1, AcGePoint2d(10, 20), kind, 2);
    net.addVertexAt(2, AcGePoint2d(20, 20), RvDbVertex::kVertex, 3);
    net.segmentInfo(0)->setZInEndOfSegment(100.0);
    net.segmentInfo(1)->setZInStartOfSegment(99.5);
    auto* made = dynamic_cast<RvDbShaft*>(net.vertex(1));
    if (made != nullptr) made->setZRedTop(102.0);
    return made;
  }
  std::vector<PictureLine> planPicture(RvDbVertex& structure) {
    return rvstructtest::pictureLines(rvstructtest::planOf(structure), kStructurePictureScale, kStructurePictureMargin);
  }
  RvDbNet net;
};

// The round symbols: the circle of radius 0.5 x 2 at the stroke width 2 x 1 x 0.3.
TEST_F(StructurePicture, TheWellsCircle) {
  for (RvDbVertex::TypeVertex kind : {RvDbVertex::kShaft, RvDbVertex::kHydroLock, RvDbVertex::kVertexConstruction}) {
    SCOPED_TRACE(kind);
    net.reset();
    RvDbShaft* well = place(kind);
    const std::vector<PictureLine> lines = planPicture(*well);
    ASSERT_EQ(lines.size(), 1u);
    expectRound(lines[0], AcGePoint2d(10, 20), 1.0);
    EXPECT_NEAR(lines[0].width, 0.6, kStructurePictureTolerance);
  }
}

// The chamber 2 x 1 along X, and turned a quarter by the axis (0, 1).
TEST_F(StructurePicture, TheChambersRectangle) {
  RvDbShaft* chamber = place(RvDbVertex::kChamber);
  std::vector<PictureLine> lines = planPicture(*chamber);
  ASSERT_EQ(lines.size(), 1u);
  expectThrough(lines[0], {{9, 19.5}, {9, 20.5}, {11, 20.5}, {11, 19.5}, {9, 19.5}});
  EXPECT_NEAR(lines[0].width, 0.6, kStructurePictureTolerance);
  chamber->setVectorAxis(AcGeVector2d(0, 1));
  lines = planPicture(*chamber);
  ASSERT_EQ(lines.size(), 1u);
  expectThrough(lines[0], {{10.5, 19}, {9.5, 19}, {9.5, 21}, {10.5, 21}, {10.5, 19}});
}

// The hydrant with the axis (0, 1): the circle, the half disc of radius 0.5 on the side of the axis
// drawn 1.0 wide (so that it fills the half circle of radius 1), and the action circle of radius 2 x 3.
TEST_F(StructurePicture, TheHydrantsHalfDiscAndActionCircle) {
  RvDbShaft* hydrant = place(RvDbVertex::kFireHydrant);
  hydrant->setVectorAxis(AcGeVector2d(0, 1));
  hydrant->setActionRadius(3.0);
  const std::vector<PictureLine> lines = planPicture(*hydrant);
  ASSERT_EQ(lines.size(), 3u);
  expectRound(lines[0], AcGePoint2d(10, 20), 1.0);
  expectRound(lines[1], AcGePoint2d(10, 20), 0.5);
  for (const AcGePoint2d& p : lines[1].points) EXPECT_GE(p.y, 20 - kStructurePictureTolerance);
  EXPECT_NEAR(lines[1].points.front().x, 10.5, kStructurePictureTolerance);
  EXPECT_NEAR(lines[1].points.back().x, 9.5, kStructurePictureTolerance);
  EXPECT_NEAR(lines[1].width, 1.0, kStructurePictureTolerance);
  expectRound(lines[2], AcGePoint2d(10, 20), 6.0);
}

// The storm collector of type 1: the rectangle and three bars at its quarters; of type 2: four lines a
// third of the drawn diameter apart, ends 0.5 from the vertex, and the circle of radius 1.
TEST_F(StructurePicture, TheStormCollectorsGratings) {
  auto* collector = dynamic_cast<RvDbStormCollector*>(place(RvDbVertex::kStormCollector));
  collector->setType(1);
  std::vector<PictureLine> lines = planPicture(*collector);
  ASSERT_EQ(lines.size(), 4u);
  expectThrough(lines[0], {{9, 19.5}, {9, 20.5}, {11, 20.5}, {11, 19.5}, {9, 19.5}});
  const double bars[] = {10.5, 10, 9.5};
  for (int i = 0; i < 3; ++i) expectThrough(lines[static_cast<size_t>(i) + 1], {{bars[i], 19.5}, {bars[i], 20.5}});
  collector->setType(2);
  lines = planPicture(*collector);
  ASSERT_EQ(lines.size(), 5u);
  const double h = std::sqrt(2.0) / 3.0, g = 1.0 / 6.0;
  expectThrough(lines[0], {{10 - g, 20 - h}, {10 - g, 20 + h}});
  expectThrough(lines[1], {{10 + g, 20 - h}, {10 + g, 20 + h}});
  expectThrough(lines[2], {{10 - h, 20 - g}, {10 + h, 20 - g}});
  expectThrough(lines[3], {{10 - h, 20 + g}, {10 + h, 20 + g}});
  expectRound(lines[4], AcGePoint2d(10, 20), 1.0);
}

// The water inlet 2 x 1 moved by its offset 100 half its width along Y, with bars every 0.5 along it,
// the last on its right side.
TEST_F(StructurePicture, TheWaterInletsTray) {
  auto* inlet = dynamic_cast<RvDbWaterInlet*>(place(RvDbVertex::kWaterInlet));
  inlet->setDrawChamberSize(2.0, 1.0);
  inlet->setOffset(100);
  const std::vector<PictureLine> lines = planPicture(*inlet);
  ASSERT_EQ(lines.size(), 5u);
  expectThrough(lines[0], {{9, 20}, {9, 21}, {11, 21}, {11, 20}, {9, 20}});
  const double bars[] = {9.5, 10, 10.5, 11};
  for (int i = 0; i < 4; ++i) expectThrough(lines[static_cast<size_t>(i) + 1], {{bars[i], 20}, {bars[i], 21}});
}

// The 3D symbols from the front (looking along +Y) and from the side (along -X): the well's cylinder
// 2 wide (radius 1) and the chamber's box 2 long and 1 wide, both from the bottom 99.5 to the top
// 102.0; the picture is the extruded outline's extent at 50 pixels a unit with the margin.
TEST_F(StructurePicture, The3dSymbolsSeenFromTheSide) {
  auto pictureSize = [](const RvGiDisplayList& list, const AcGeVector3d& view, double& width, double& height) {
    RvGiSvgOptions options;
    options.pixelsPerUnit = kStructurePictureScale;
    options.margin = kStructurePictureMargin;
    options.viewDirection = view;
    const std::string svg = rvgiToSvg(list, options);
    std::smatch size;
    ASSERT_TRUE(std::regex_search(svg, size, std::regex(R"re(<svg [^>]*width="([0-9.]+)" height="([0-9.]+)")re")));
    width = (std::stod(size[1]) - 2 * kStructurePictureMargin) / kStructurePictureScale;
    height = (std::stod(size[2]) - 2 * kStructurePictureMargin) / kStructurePictureScale;
  };
  const struct {
    RvDbVertex::TypeVertex kind;
    double front;
    double side;
  } cases[] = {{RvDbVertex::kShaft, 2.0, 2.0}, {RvDbVertex::kChamber, 2.0, 1.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    net.reset();
    RvDbShaft* structure = place(c.kind);
    const RvGiDisplayList list = rvstructtest::spaceOf(*structure);
    double width = 0.0, height = 0.0;
    // A circle's outline is tessellated within a thousandth of the drawing's extent.
    pictureSize(list, AcGeVector3d(0, -1, 0), width, height);
    EXPECT_NEAR(width, c.front, 1e-2);
    EXPECT_NEAR(height, 2.5, 1e-3);
    pictureSize(list, AcGeVector3d(1, 0, 0), width, height);
    EXPECT_NEAR(width, c.side, 1e-2);
    EXPECT_NEAR(height, 2.5, 1e-3);
  }
}

}  // namespace
