// What rests on the segments a view drew: object snaps and intersections by marker; and erasing the
// view with its dependants, unerasing it back.
#include <gtest/gtest.h>

#include "../ProfileViewTestObjects.h"
#include "RvDbAlignment.h"
#include "RvDbProfile.h"
#include "RvDbProfileEntityTangent.h"
#include "RvDbProfileView.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "gemat3d.h"

namespace {
class ProfileViewDrawSnapTest : public rvpfviewtest::ViewDrawingTest {
protected:
  // Three segments: a horizontal one (marker 1), a vertical one crossing it at (5, 0) (marker 2) and
  // a diagonal one from (0, -5) to (10, 5) crossing the first at (5, 0) and the second at (5, 0).
  static void drawThree(RvDbProfileView& view) {
    AcGePoint2dArray starts;
    AcGePoint2dArray ends;
    int marker = 1;
    RvDbProfileView::drawSegment(nullptr, AcGePoint2d(0, 0), AcGePoint2d(10, 0), marker, starts, ends);
    RvDbProfileView::drawSegment(nullptr, AcGePoint2d(5, -5), AcGePoint2d(5, 5), marker, starts, ends);
    RvDbProfileView::drawSegment(nullptr, AcGePoint2d(20, 1), AcGePoint2d(30, 1), marker, starts, ends);
    EXPECT_EQ(marker, 4);
    view.setDrawnSegments(starts, ends);
  }
  static Acad::ErrorStatus snap(const RvDbProfileView& view, AcDb::OsnapMode mode, Adesk::GsMarker marker,
                                AcGePoint3dArray& points, const AcGePoint3d& pick = AcGePoint3d(3, 2, 0),
                                const AcGePoint3d& last = AcGePoint3d(4, 7, 0)) {
    AcDbIntArray geomIds;
    return view.getOsnapPoints(mode, marker, pick, last, AcGeMatrix3d::kIdentity, points, geomIds);
  }
};

void expectAt(const AcGePoint3d& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
  EXPECT_EQ(p.z, 0.0);
}
}  // namespace

TEST_F(ProfileViewDrawSnapTest, MarkerNamesTheSegmentDrawnUnderIt) {
  RvDbProfileView view;
  view.setPosition(AcGePoint3d(7, 8, 9));
  drawThree(view);
  ASSERT_EQ(view.segmentCount(), 3);
  struct Case {
    AcDb::OsnapMode mode;
    Adesk::GsMarker marker;
    AcGePoint2d expected[2];
    int count;
  };
  const Case cases[] = {
      {AcDb::kOsModeEnd, 2, {AcGePoint2d(5, -5), AcGePoint2d(5, 5)}, 2},
      {AcDb::kOsModeMid, 3, {AcGePoint2d(25, 1)}, 1},
      {AcDb::kOsModeIns, 1, {AcGePoint2d(7, 8)}, 1},
      // Foot of the perpendicular from the last point (4, 7) onto the line y = 0.
      {AcDb::kOsModePerp, 1, {AcGePoint2d(4, 0)}, 1},
      // The pick point (3, 2) is nearest to (5, 2) on the vertical segment.
      {AcDb::kOsModeNear, 2, {AcGePoint2d(5, 2)}, 1},
  };
  for (const Case& c : cases) {
    AcGePoint3dArray points;
    EXPECT_EQ(snap(view, c.mode, c.marker, points), Acad::eOk);
    ASSERT_EQ(points.length(), c.count);
    for (int i = 0; i < c.count; ++i) expectAt(points[i], c.expected[i].x, c.expected[i].y);
  }
}

TEST_F(ProfileViewDrawSnapTest, MarkersThatNameNoSegment) {
  RvDbProfileView view;
  AcGePoint3dArray points;
  EXPECT_EQ(snap(view, AcDb::kOsModeEnd, 1, points), Acad::eNotImplementedYet);
  drawThree(view);
  EXPECT_EQ(snap(view, AcDb::kOsModeEnd, 0, points), Acad::eNotImplementedYet);
  EXPECT_EQ(snap(view, AcDb::kOsModeEnd, -1, points), Acad::eNotImplementedYet);
  EXPECT_EQ(snap(view, AcDb::kOsModeEnd, 4, points), Acad::eNotImplementedYet);
  EXPECT_EQ(snap(view, AcDb::kOsModeCen, 1, points), Acad::eNotImplementedYet);
  // The error-band signs snap to nothing, successfully.
  EXPECT_EQ(snap(view, AcDb::kOsModeEnd, 2147478648, points), Acad::eOk);
  EXPECT_TRUE(points.isEmpty());
}

TEST_F(ProfileViewDrawSnapTest, CrossingWithItselfTakesTheOtherSegments) {
  RvDbProfileView view;
  drawThree(view);
  AcGePoint3dArray points;
  EXPECT_EQ(view.intersectWith(&view, AcDb::kOnBothOperands, points, 1, 1), Acad::eOk);
  ASSERT_EQ(points.length(), 1);
  expectAt(points[0], 5, 0);
  points.setLogicalLength(0);
  EXPECT_EQ(view.intersectWith(&view, AcDb::kOnBothOperands, points, 3, 1), Acad::eOk);
  EXPECT_TRUE(points.isEmpty());
}

TEST_F(ProfileViewDrawSnapTest, CrossingWithOtherEntities) {
  RvDbProfileView view;
  drawThree(view);
  AcGePoint3dArray points;
  AcDbLine line(AcGePoint3d(2, -1, 0), AcGePoint3d(2, 1, 0));
  EXPECT_EQ(view.intersectWith(&line, AcDb::kOnBothOperands, points, 1, 1), Acad::eOk);
  ASSERT_EQ(points.length(), 1);
  expectAt(points[0], 2, 0);
  // An entity of another class gives nothing of the view's own crossings.
  points.setLogicalLength(0);
  AcDbPoint other(AcGePoint3d(5, 0, 0));
  EXPECT_EQ(view.intersectWith(&other, AcDb::kOnBothOperands, points, 1, 1), Acad::eOk);
  EXPECT_TRUE(points.isEmpty());
  EXPECT_EQ(view.intersectWith(nullptr, AcDb::kOnBothOperands, points, 1, 1), Acad::eNullEntityPointer);
  EXPECT_EQ(view.intersectWith(&line, AcDb::kOnBothOperands, points, 0, 1), Acad::eNotImplementedYet);
  EXPECT_EQ(view.intersectWith(&line, AcDb::kOnBothOperands, points, 4, 1), Acad::eNotImplementedYet);
}

TEST_F(ProfileViewDrawSnapTest, ErasingTakesDependantsAndUnerasingBringsThemBack) {
  const AcDbObjectId alignmentId = addAlignment(0.0, {AcGePoint2d(0, 0), AcGePoint2d(100, 0)});
  auto* profile = new RvDbProfile;
  profile->pviAppend(0, 10);
  const AcDbObjectId profileId = appendEntityTo(profile);
  const AcDbObjectId segmentId = appendEntityTo(new RvDbProfileEntityTangent(AcGePoint2d(0, 0), AcGePoint2d(1, 1)));
  const AcDbObjectId labelId = appendEntityTo(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  const AcDbObjectId viewId = appendEntityTo(new RvDbProfileView);
  {
    AcDbObjectPointer<RvDbProfileView> view(viewId, AcDb::kForWrite);
    view->setAlignmentId(alignmentId);
    ASSERT_TRUE(view->profileAppend(profileId));
    view->entityAppend(segmentId);
    view->labelSet().append(labelId);
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForWrite);
    if (alignment->viewCount() == 0) alignment->viewAppend(viewId);
  }
  const auto linked = [&](int alignmentViews, int profileViews, bool dependantsErased) {
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForRead);
    EXPECT_EQ(alignment->viewCount(), alignmentViews);
    AcDbObjectPointer<RvDbProfile> shown(profileId, AcDb::kForRead);
    EXPECT_EQ(shown->viewCount(), profileViews);
    for (const AcDbObjectId& id : {segmentId, labelId}) {
      AcDbObjectPointer<AcDbEntity> dependant(id, AcDb::kForRead, true);
      ASSERT_EQ(dependant.openStatus(), Acad::eOk);
      EXPECT_EQ(dependant->isErased(), dependantsErased);
    }
  };
  linked(1, 1, false);
  eraseObject(viewId);
  linked(0, 0, true);
  {
    AcDbObjectPointer<RvDbProfileView> view(viewId, AcDb::kForWrite, true);
    ASSERT_EQ(view->erase(false), Acad::eOk);
  }
  linked(1, 1, false);
}
