// The graphics-system stand-in: the camera's device map worked by hand, navigation, and pictures drawn
// through the recording context.
#include <gtest/gtest.h>

#include <cmath>

#include "acgi.h"
#include "acgs.h"
#include "gidrawable.h"

namespace {

class Segment : public AcGiDrawable {
protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override {
    AcGePoint3d points[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(10, 5, 0)};
    draw->geometry().polyline(2, points);
    return true;
  }
};

void expectNear(const AcGePoint3d& a, const AcGePoint3d& b) {
  EXPECT_NEAR(a.x, b.x, 1e-9);
  EXPECT_NEAR(a.y, b.y, 1e-9);
  EXPECT_NEAR(a.z, b.z, 1e-9);
}

// A plan view of the field 100 x 50 around (10, 20) on a device of 200 x 100 pixels: 2 pixels a unit,
// the target in the device's centre (100, 50), y upwards.
TEST(GsView, PlanViewMapsTheFieldOntoTheDevice) {
  AcGsView view;
  view.rvSetDeviceSize(200, 100);
  view.setView(AcGePoint3d(10, 20, 1), AcGePoint3d(10, 20, 0), AcGeVector3d::kYAxis, 100, 50);
  const struct {
    AcGePoint3d world, device;
  } cases[] = {{{10, 20, 0}, {100, 50, 0}},
               {{15, 22, 0}, {110, 54, 0}},
               {{-40, -5, 0}, {0, 0, 0}},
               {{60, 45, 0}, {200, 100, 0}}};
  for (const auto& c : cases) {
    AcGePoint3d p = c.world;
    expectNear(p.transformBy(view.worldToDeviceMatrix()), c.device);
  }
  AcGsDCRect r;
  view.getViewport(r);
  EXPECT_EQ(r.m_max.x, 200);
  EXPECT_EQ(r.m_max.y, 100);
}

// Looking along -x with z up: the device x runs along world y, its y along world z.
TEST(GsView, SideViewTurnsTheFrame) {
  AcGsView view;
  view.rvSetDeviceSize(100, 100);
  view.setView(AcGePoint3d(1, 0, 0), AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 10, 10);
  AcGePoint3d p(0, 1, 2);
  expectNear(p.transformBy(view.worldToDeviceMatrix()), AcGePoint3d(50 + 10, 50 + 20, 0));
}

TEST(GsView, ZoomDollyAndOrbit) {
  AcGsView view;
  view.setView(AcGePoint3d(0, 0, 1), AcGePoint3d(0, 0, 0), AcGeVector3d::kYAxis, 10, 4);
  view.zoom(2);
  EXPECT_DOUBLE_EQ(view.fieldWidth(), 5);
  EXPECT_DOUBLE_EQ(view.fieldHeight(), 2);
  view.dolly(AcGeVector3d(1, 2, 0));
  expectNear(view.target(), AcGePoint3d(1, 2, 0));
  expectNear(view.position(), AcGePoint3d(1, 2, 1));
  view.orbit(0, M_PI / 2);  // about the camera's right axis: the camera goes below the target
  expectNear(view.position(), AcGePoint3d(1, 1, 0));
}

TEST(GsView, UpdateDrawsTheDrawablesIntoThePicture) {
  AcGsView view;
  Segment segment;
  EXPECT_FALSE(view.add(nullptr, nullptr));
  EXPECT_TRUE(view.add(&segment, nullptr));
  view.update();
  ASSERT_EQ(view.rvPicture().size(), 1u);
  AcGePoint3d lo, hi;
  ASSERT_TRUE(view.rvPicture().extents(lo, hi));
  expectNear(hi, AcGePoint3d(10, 5, hi.z));
  EXPECT_TRUE(view.erase(&segment));
  view.update();
  EXPECT_EQ(view.rvPicture().size(), 0u);
}

TEST(GsKernel, ObjectsAreMadeAndDeleted) {
  AcGsGraphicsKernel kernel;
  AcGsView* view = kernel.createView();
  AcGsModel* model = kernel.createModel(AcGsModel::kDirect, 0);
  EXPECT_EQ(model->renderType(), AcGsModel::kDirect);
  EXPECT_EQ(kernel.rvLiveObjects(), 2u);
  kernel.deleteView(view);
  kernel.deleteModel(model);
  EXPECT_EQ(kernel.rvLiveObjects(), 0u);
}

}  // namespace
