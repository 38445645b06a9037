// The base view: the geology top profile it holds, its copies and its filing.
#include <gtest/gtest.h>

#include "../PresentationTestObjects.h"
#include "RvDbBaseView.h"
#include "RvGeDump.h"
#include "RvStClassRegistration.h"

namespace {
// A view answering fixed values, enough to be made and filed.
class RvTestBaseView : public RvDbBaseView {
public:
  ACRX_DECLARE_MEMBERS(RvTestBaseView);
  RvTestBaseView() = default;
  RvTestBaseView(const RvTestBaseView& other) : RvDbBaseView(other) {}
  RvTestBaseView& operator=(const RvTestBaseView& other) {
    RvDbBaseView::operator=(other);
    return *this;
  }
  RvSt::ViewType type() const override { return RvSt::kViewProfile; }
  AcDbObjectId planEntityId() const override { return AcDbObjectId::kNull; }
  double scaleHorizontal() const override { return 1; }
  double scaleVertical() const override { return 10; }
  double scaleGround() const override { return 1; }
  AcGePoint3d position() const override { return AcGePoint3d::kOrigin; }
  bool useFaults() const override { return false; }
  int getFaultViews(AcArray<void*>&) const override { return 0; }
  bool showTooltip() const override { return false; }
  AcGePoint3d transToAcad(double x, double y, bool) const override { return AcGePoint3d(x, y, 0); }
  AcGePoint3d transToAcad(const AcGePoint2d& p, bool) const override { return AcGePoint3d(p.x, p.y, 0); }
  AcGePoint2d transToView(const AcGePoint3d& p) const override { return AcGePoint2d(p.x, p.y); }
  AcGeBoundBlock2d bound() const override { return AcGeBoundBlock2d(); }
  AcGeBoundBlock2d acadBound() const override { return AcGeBoundBlock2d(); }
  AcGeBoundBlock2d acadBoundFull() const override { return AcGeBoundBlock2d(); }
  AcGeLineSeg2d acadLeftAxe() const override { return AcGeLineSeg2d(); }
  AcGeLineSeg2d acadRightAxe() const override { return AcGeLineSeg2d(); }
  AcGeLineSeg2d acadTopAxe() const override { return AcGeLineSeg2d(); }
  AcGeLineSeg2d acadBottomAxe() const override { return AcGeLineSeg2d(); }
  AcGeLineSeg2d acadDiagonal() const override { return AcGeLineSeg2d(); }
  AcGePoint2d acadLocationPoint(RvSt::AnchorLocationType) const override { return AcGePoint2d(); }
  bool showGeology() const override { return true; }
  bool overloadStyle() const override { return false; }
  AcDbObjectId sectionStyleId() const override { return AcDbObjectId::kNull; }
  AcGePoint3d transToAcadForGeology(double x, double y) const override { return AcGePoint3d(x, y, 0); }
  AcGePoint3d transToAcadForGeology(const AcGePoint2d& p) const override { return AcGePoint3d(p.x, p.y, 0); }
  AcGePoint2d transToViewForGeology(const AcGePoint3d& p) const override { return AcGePoint2d(p.x, p.y); }
};
}  // namespace

RVST_DEFINE_MEMBERS(RvTestBaseView, rvstClass(u"RvDbBaseView", u"RVTESTBASEVIEW", u"\"RvPresentationTests\"", 1))

namespace {
class BaseViewTest : public PresentationTest {
protected:
  static void SetUpTestSuite() {
    PresentationTest::SetUpTestSuite();
    RvDbBaseView::rxInit();
    RvTestBaseView::rxInit();
    acrxBuildClassHierarchy();
  }
  static AcArray<AcGePoint2d> profile() {
    AcArray<AcGePoint2d> points;
    points.append(AcGePoint2d(0, 100));
    points.append(AcGePoint2d(50, 110));
    points.append(AcGePoint2d(100, 90));
    return points;
  }
};

TEST_F(BaseViewTest, NewViewHasNoGeologyTopProfile) {
  RvTestBaseView view;
  for (double station : {-10.0, 0.0, 25.0}) EXPECT_EQ(view.geologyTopProfileElevationAt(station), -1e20);
}

// Through (0, 100), (50, 110), (100, 90): straight pieces, extended at both ends.
TEST_F(BaseViewTest, ElevationsAlongTheProfileAndBeyondItsEnds) {
  RvTestBaseView view;
  view.setGeologyTopProfile(profile());
  struct Case {
    double station, elevation;
  } cases[] = {{25, 105}, {0, 100}, {50, 110}, {75, 100}, {-50, 90}, {150, 70}};
  for (const Case& c : cases) EXPECT_NEAR(view.geologyTopProfileElevationAt(c.station), c.elevation, 1e-9) << c.station;
  view.clearGeologyTopProfile();
  EXPECT_EQ(view.geologyTopProfileElevationAt(25), -1e20);
}

TEST_F(BaseViewTest, CopiesStartWithoutTheProfile) {
  RvTestBaseView view;
  view.setGeologyTopProfile(profile());
  RvTestBaseView copy(view);
  EXPECT_EQ(copy.geologyTopProfileElevationAt(25), -1e20);
  RvTestBaseView assigned;
  assigned.setGeologyTopProfile(profile());
  assigned = view;
  EXPECT_NEAR(assigned.geologyTopProfileElevationAt(25), 105, 1e-9);  // its own profile stays
  EXPECT_EQ(copy.geologyTopProfileVertexCount(), 0);
}

TEST_F(BaseViewTest, FiledViewHasAnEmptyProfileAndFilesOnlyTheStyledFields) {
  RvTestBaseView view;
  view.setGeologyTopProfile(profile());
  const auto bytes = fileOut(&view, &db);
  RvTestBaseView plain;
  EXPECT_EQ(bytes, fileOut(&plain, &db));
  RvTestBaseView loaded;
  ASSERT_EQ(fileIn(&loaded, bytes, &db), Acad::eOk);
  EXPECT_EQ(loaded.geologyTopProfileElevationAt(25), -1e20);
}

TEST_F(BaseViewTest, ClearingAViewOpenForReadFailsTheWriteAssertion) {
  const AcDbObjectId id = appendEntity(db, new RvTestBaseView());
  Opened<RvTestBaseView> view(id, AcDb::kForRead);
  EXPECT_DEATH(view->clearGeologyTopProfile(), "");
}

TEST(GeometryDump, EveryFunctionDoesNothing) {
  AcGePoint3dArray points;
  points.append(AcGePoint3d(1, 2, 3));
  RvGeDump::dumpPoint(AcGePoint3d(1, 2, 3), 1);
  RvGeDump::dumpPolyline(points, 2);
  RvGeDump::dumpPolyline(static_cast<const AcDbPolyline*>(nullptr), 3);
  RvGeDump::dumpXLine(AcGePoint2d(0, 0), AcGeVector2d(1, 0), 4);
  RvGeDump::printTreeNodeAcad(AcDbObjectId::kNull);
  EXPECT_EQ(points.length(), 1);
  EXPECT_EQ(points[0], AcGePoint3d(1, 2, 3));
}
}  // namespace
