// Temporary crosses against worked sizes (VIEWSIZE 100 by default, factor 0.01: arms of 1), elliptical
// arcs drawn into a recording context, view tests and scoped highlighting.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "RvUtAutoHighlightEntity.h"
#include "acdocman.h"
#include "acedads.h"
#include "adscodes.h"
#include "dbsymtb.h"
#include "girecord.h"
#include "rvedinput.h"
#include "rvutGraphics.h"

namespace {

class Graphics : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(acDocManager->newDocument(doc), Acad::eOk);
    rvedClearGraphicsLog();
  }
  void TearDown() override { acDocManager->closeDocument(doc); }
  std::vector<RvEdGraphicsEvent> vectors() const {
    std::vector<RvEdGraphicsEvent> v;
    for (const RvEdGraphicsEvent& e : rvedGraphicsLog())
      if (e.kind == RvEdGraphicsEvent::kVector) v.push_back(e);
    return v;
  }
  AcApDocument* doc = nullptr;
};

TEST_F(Graphics, CrossEndsFollowTheZoom) {
  AcGePoint3dArray ends;
  rvutCalculateCross(AcGePoint3d(10, 10, 0), ends, 0.01);
  const double lo = 10 - std::sqrt(0.5), hi = 10 + std::sqrt(0.5);  // 9.2929 and 10.7071
  const AcGePoint3d expected[4] = {{lo, lo, 0}, {lo, hi, 0}, {hi, hi, 0}, {hi, lo, 0}};
  ASSERT_EQ(ends.length(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(ends[i].isEqualTo(expected[i])) << i;
  EXPECT_TRUE(vectors().empty());
}

TEST_F(Graphics, CrossWithFrame) {
  EXPECT_EQ(rvutDrawCross(AcGePoint3d(0, 0, 0), 1, 0.01, false), RTNORM);
  ASSERT_EQ(vectors().size(), 2u);
  for (const RvEdGraphicsEvent& e : vectors()) {
    EXPECT_NEAR(e.from.distanceTo(e.to), 2.0, 1e-12);
    EXPECT_EQ(e.color, 1);
    EXPECT_FALSE(e.highlighted);
  }
  rvedClearGraphicsLog();
  EXPECT_EQ(rvutDrawCross(AcGePoint3d(0, 0, 0), 2, 0.01, true), RTNORM);
  ASSERT_EQ(vectors().size(), 6u);
  for (size_t i = 2; i < 6; ++i) EXPECT_NEAR(vectors()[i].from.distanceTo(vectors()[i].to), 2 * std::sqrt(0.5), 1e-12);
}

TEST_F(Graphics, CrossesAtVertices) {
  AcDbPolyline pl;
  pl.addVertexAt(0, AcGePoint2d(0, 0));
  pl.addVertexAt(1, AcGePoint2d(5, 0));
  pl.setElevation(3);
  rvutDrawCrossByPolyline(&pl, 1, 0.01, true, 4);
  ASSERT_EQ(vectors().size(), 5u);  // two crosses and the segment
  EXPECT_EQ(vectors()[4].color, 4);
  EXPECT_TRUE(vectors()[4].from.isEqualTo(AcGePoint3d(0, 0, 3)));
  rvedClearGraphicsLog();
  pl.setClosed(true);
  rvutDrawCrossByPolyline(&pl, 1, 0.01, true, 4);
  EXPECT_EQ(vectors().size(), 6u);  // and the closing one

  AcGePoint3dArray vs;
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 1), AcGePoint3d(2, 0, 2)}) vs.append(p);
  AcDb3dPolyline p3(AcDb::k3dSimplePoly, vs);
  rvedClearGraphicsLog();
  rvutDrawCrossBy3dPolyline(&p3, 1, 0.01);
  EXPECT_EQ(vectors().size(), 6u);

  rvedClearGraphicsLog();
  EXPECT_EQ(rvutDrawCrossByPoint3dArray(AcGePoint3dArray(), 1, 0.01), 0);
  EXPECT_EQ(rvutDrawCrossByPoint3dArray(vs, 1, 0.01), RTNORM);
  EXPECT_EQ(vectors().size(), 6u);
}

TEST_F(Graphics, EllipticalArcs) {
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  rvutDrawEllipticalArc(ctx.worldDraw(), AcGePoint3d(5, 5, 0), 0, 2, 0, 1);
  EXPECT_EQ(list.size(), 0u);
  // rx 1, ry 2: the major axis along Y; the whole ellipse spans 1 either side in x and 2 in y.
  rvutDrawEllipticalArc(ctx.worldDraw(), AcGePoint3d(5, 5, 0), -1, 2, 0, 2 * 3.141592653589793);
  ASSERT_GT(list.size(), 0u);
  AcGePoint3d lo, hi;
  ASSERT_TRUE(list.extents(lo, hi));
  EXPECT_NEAR(lo.y, 3, 1e-9);
  EXPECT_NEAR(hi.y, 7, 1e-9);
  EXPECT_NEAR(hi.x, 6, 1e-3);
  EXPECT_LE(hi.x, 6 + 1e-12);
}

TEST_F(Graphics, PointsInTheViewAndAperture) {
  // VIEWCTR (0, 0), VIEWSIZE 100, SCREENSIZE 1024 x 768: half width 1024 x 100 / (2 x 768).
  const double halfWidth = 1024.0 * 100 / (2 * 768);
  EXPECT_EQ(rvutPntInScreen(AcGePoint3d(0, 50, 0)), 1);
  EXPECT_EQ(rvutPntInScreen(AcGePoint3d(halfWidth, -50, 0)), 1);
  EXPECT_EQ(rvutPntInScreen(AcGePoint3d(0, 50.001, 0)), 0);
  EXPECT_EQ(rvutPntInScreen(AcGePoint3d(halfWidth + 0.001, 0, 0)), 0);
  EXPECT_EQ(rvutInAperture(AcGePoint3d(1, 1, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(2, 2, 0)), 1);
  EXPECT_EQ(rvutInAperture(AcGePoint3d(3, 1, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(2, 2, 0)), 0);
}

TEST_F(Graphics, ScopedHighlighting) {
  AcDbBlockTableRecord* ms = nullptr;
  ASSERT_EQ(acdbOpenObject(ms, doc->database()->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  AcDbObjectId id;
  ASSERT_EQ(ms->appendAcDbEntity(id, line), Acad::eOk);
  line->close();
  ms->close();
  {
    RvUtAutoHighlightEntity scope(id);
    EXPECT_TRUE(rvedIsHighlighted(id));
    EXPECT_EQ(scope.entityId(), id);
    scope.unhighlight();
    EXPECT_FALSE(rvedIsHighlighted(id));
    scope.highlight();
  }
  EXPECT_FALSE(rvedIsHighlighted(id));
  rvedClearGraphicsLog();
  {
    RvUtAutoHighlightEntity none(AcDbObjectId::kNull);
    none.highlight();
  }
  EXPECT_TRUE(rvedGraphicsLog().empty());
}

}  // namespace
