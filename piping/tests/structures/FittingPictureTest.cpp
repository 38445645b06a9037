// Pictures of the corner, dock, light and gas symbols: each plan symbol as the SVG picture shows it,
// read back in drawing units and checked against its hand-worked shape.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../PipingTestSupport.h"
#include "RvDbDock.h"
#include "RvDbLight.h"
#include "StructureTestSupport.h"
#include "rvobServices.h"

namespace {

using rvstructtest::PictureLine;

constexpr double kFittingPictureScale = 50.0;
constexpr double kFittingPictureMargin = 10.0;
constexpr double kFittingPictureTolerance = 2e-3 / kFittingPictureScale + 1e-9;

void expectPictureThrough(const PictureLine& line, const std::vector<AcGePoint2d>& points) {
  ASSERT_GE(line.points.size(), points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    EXPECT_NEAR(line.points[i].x, points[i].x, kFittingPictureTolerance) << i;
    EXPECT_NEAR(line.points[i].y, points[i].y, kFittingPictureTolerance) << i;
  }
}

// A structure at (10, 20), the middle of (0, 20)-(20, 20), at the output scale 1.
class FittingPicture : public rvnttest::PipingDrawingTest {
protected:
  void SetUp() override {
    PipingDrawingTest::SetUp();
    net.setShaftLineWidth(0.3);
  }
  RvDbVertex* place(RvDbVertex::TypeVertex kind) {
    net.addVertexAt(0, AcGePoint2d(0, 20), RvDbVertex::kVertex, 1);
    net.addVertexAt(1, AcGePoint2d(10, 20), kind, 2);
    net.addVertexAt(2, AcGePoint2d(20, 20), RvDbVertex::kVertex, 3);
    return net.vertex(1);
  }
  std::vector<PictureLine> planPicture(RvDbVertex& structure) {
    return rvstructtest::pictureLines(rvstructtest::planOf(structure), kFittingPictureScale, kFittingPictureMargin);
  }
  RvDbNet net;
};

// The stay: the line of 12 across the pipe and the crosses at its ends, 0.3 wide.
TEST_F(FittingPicture, TheStay) {
  const std::vector<PictureLine> lines = planPicture(*place(RvDbVertex::kFixedStay));
  ASSERT_EQ(lines.size(), 5u);
  expectPictureThrough(lines[0], {{10, 14}, {10, 26}});
  for (const PictureLine& line : lines) EXPECT_NEAR(line.width, 0.3, kFittingPictureTolerance);
  for (size_t i = 1; i < lines.size(); ++i) {
    ASSERT_EQ(lines[i].points.size(), 2u);
    EXPECT_NEAR(lines[i].points[0].distanceTo(lines[i].points[1]), 4.0, 2 * kFittingPictureTolerance);
  }
}

// The regulator's triangle, its base a unit behind the vertex and 3 wide, its apex 1.6 beyond.
TEST_F(FittingPicture, TheGasRegulator) {
  const std::vector<PictureLine> lines = planPicture(*place(RvDbVertex::kGasRegulator));
  ASSERT_EQ(lines.size(), 1u);
  expectPictureThrough(lines[0], {{9, 21.5}, {9, 18.5}, {11.6, 20}});
}

// The dock drawn 6 x 2 along its axis (1, 0).
TEST_F(FittingPicture, TheDock) {
  auto* dock = dynamic_cast<RvDbDock*>(place(RvDbVertex::kDock));
  ASSERT_NE(dock, nullptr);
  dock->setDockDrawSize(6, 2);
  const std::vector<PictureLine> lines = planPicture(*dock);
  ASSERT_EQ(lines.size(), 1u);
  expectPictureThrough(lines[0], {{7, 19}, {7, 21}, {13, 21}, {13, 19}});
  EXPECT_NEAR(lines[0].width, 0.3, kFittingPictureTolerance);
}

// The four-arm light at scale 2: lamp circles of radius 2.5 about (+-2.5, +-2.5) from the vertex.
TEST_F(FittingPicture, TheFourArmLight) {
  auto* light = dynamic_cast<RvDbLight*>(place(RvDbVertex::kLight));
  ASSERT_NE(light, nullptr);
  light->setTypeLight(0);
  light->setScale(2.0);
  const std::vector<PictureLine> lines = planPicture(*light);
  const AcGePoint2d centres[] = {{7.5, 22.5}, {12.5, 22.5}, {7.5, 17.5}, {12.5, 17.5}};
  for (const AcGePoint2d& centre : centres) {
    bool found = false;
    for (const PictureLine& line : lines) {
      bool round = !line.points.empty();
      for (const AcGePoint2d& p : line.points) round = round && std::fabs(p.distanceTo(centre) - 2.5) < 1e-3;
      found = found || round;
    }
    EXPECT_TRUE(found) << centre.x << " " << centre.y;
  }
}

}  // namespace
