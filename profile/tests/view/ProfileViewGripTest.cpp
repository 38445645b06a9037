// Frame grips per orientation and their moves; label subentities: paths, markers and deletion.
#include <gtest/gtest.h>

#include "../ProfileViewTestObjects.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewStyle.h"
#include "dbents.h"
#include "dbgrip.h"
#include "dbobjptr.h"
#include "gemat3d.h"

namespace {
// Works on views that are not in a database, except for the style they take from it. Frame grips
// depend on the direction set in that style, so every frame test sets one through directionStyle
// first. Label subentities are named by negative markers: -1 is label 0, -3 is label 2.
class ProfileViewGripTest : public rvpfviewtest::ViewDrawingTest {
protected:
  AcDbObjectId directionStyle(bool reversed) {
    auto* style = new RvDbProfileViewStyle;
    style->setGraphDirection(reversed ? RvPf::kGraphRightToLeft : RvPf::kGraphLeftToRight);
    // The two names keep the styles apart when one test adds both directions.
    return addStyle(u"View_Object_Styles", reversed ? u"Справа налево" : u"Слева направо", style);
  }
};

// The grips of a view, freed with the holder after the view is told.
struct GripsHeld {
  // The view is held by reference and must outlive the holder, so declare it first. EXPECT is used
  // because gtest's ASSERT macros cannot return from a constructor.
  explicit GripsHeld(RvDbProfileView& v) : view(v) {
    EXPECT_EQ(view.getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
  }
  ~GripsHeld() {
    // The view is told while the grips still exist. Only the grip objects are deleted here, not
    // the records their appData points to.
    view.gripStatus(AcDb::kGripsToBeDeleted);
    for (AcDbGripData* grip : grips) delete grip;
  }
  // The cast holds just for grips made by the view, whose appData is a GripRecord.
  Adesk::Int32 kindAt(int i) const { return static_cast<RvDbProfileView::GripRecord*>(grips[i]->appData())->kind; }
  RvDbProfileView& view;
  AcDbGripDataPtrArray grips;
};
}  // namespace

TEST_F(ProfileViewGripTest, FrameGripsPerOrientation) {
  // Frame of 0..2000 by 0..50 at scales 0.5 and 5 from the origin: 1000 wide, 250 high.
  struct Case {
    bool reversed;
    Adesk::Int32 kinds[4];
  };
  // Kind 0 is common to both directions; the other three kinds change with the direction.
  const Case cases[] = {{false, {0, 2, 3, 6}}, {true, {0, 1, 4, 5}}};
  for (const Case& c : cases) {
    RvDbProfileView view;
    view.setStyleId(directionStyle(c.reversed));
    const GripsHeld held(view);
    ASSERT_EQ(held.grips.length(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(held.kindAt(i), c.kinds[i]);
    EXPECT_TRUE(held.grips[0]->gripPoint().isEqualTo(AcGePoint3d::kOrigin));
    if (!c.reversed) {
      // 2000 stations * 0.5 = 1000 across and 50 * 5 = 250 up.
      EXPECT_TRUE(held.grips[1]->gripPoint().isEqualTo(AcGePoint3d(1000, 0, 0)));
      EXPECT_TRUE(held.grips[2]->gripPoint().isEqualTo(AcGePoint3d(0, 250, 0)));
      EXPECT_TRUE(held.grips[3]->gripPoint().isEqualTo(AcGePoint3d(1000, 250, 0)));
    }
  }
}

TEST_F(ProfileViewGripTest, EndStationGripRefusesToPassTheStart) {
  RvDbProfileView view;
  view.setStyleId(directionStyle(false));
  // Both switches start on, so each move shows which of them its grip turns off.
  view.setStationDynamic(true);
  view.setElevationDynamic(true);
  const GripsHeld held(view);
  AcDbVoidPtrArray data;
  data.append(held.grips[1]->appData());
  // 1000 drawing units left of the right corner is station 0 - 0: moving 1100 left passes the start.
  EXPECT_EQ(view.moveGripPointsAt(data, AcGeVector3d(-1100, 0, 0), 0), Acad::eOk);
  EXPECT_EQ(view.endStation(), 2000.0);
  // The refused move (2000 - 1100 / 0.5 = -200, before station 0) keeps the end station but still
  // turns the station switch off. Elevation is not this grip's concern and stays dynamic.
  EXPECT_FALSE(view.isStationDynamic());
  EXPECT_TRUE(view.isElevationDynamic());
  // 500 left: station 2000 - 500 / 0.5 = 1000.
  EXPECT_EQ(view.moveGripPointsAt(data, AcGeVector3d(-500, 0, 0), 0), Acad::eOk);
  EXPECT_NEAR(view.endStation(), 1000.0, 1e-9);
  // The corner grip moves both ends: 50 up is elevation 50 + 50 / 5 = 60.
  data[0] = held.grips[3]->appData();
  // The grips were taken before the end station changed. Their records still serve, as the offset
  // is applied to the view's present values.
  EXPECT_EQ(view.moveGripPointsAt(data, AcGeVector3d(0, 50, 0), 0), Acad::eOk);
  EXPECT_NEAR(view.endElevation(), 60.0, 1e-9);
  EXPECT_FALSE(view.isElevationDynamic());
  data[0] = held.grips[0]->appData();
  // Kind 0 moves the whole view, z included, from the origin to (1, 2, 3).
  EXPECT_EQ(view.moveGripPointsAt(data, AcGeVector3d(1, 2, 3), 0), Acad::eOk);
  EXPECT_TRUE(view.position().isEqualTo(AcGePoint3d(1, 2, 3)));
}

TEST_F(ProfileViewGripTest, LabelSubentitiesByMarker) {
  RvDbProfileView view;
  // Starts at -1 so that the 0 expected after a refusal must have been written by the call.
  int numPaths = -1;
  AcDbFullSubentPath* paths = nullptr;
  const AcGeMatrix3d identity;
  // Label markers are negative. INT_MIN is negative too but has no positive counterpart in an int,
  // so it cannot be turned into an index and must be refused.
  for (const Adesk::GsMarker marker : {Adesk::GsMarker(0), Adesk::GsMarker(5), Adesk::GsMarker(INT_MIN)}) {
    EXPECT_EQ(
        view.getSubentPathsAtGsMarker(AcDb::kClassSubentType, marker, AcGePoint3d::kOrigin, identity, numPaths, paths),
        Acad::eInvalidIndex);
    EXPECT_EQ(numPaths, 0);
    EXPECT_EQ(paths, nullptr);
  }
  EXPECT_EQ(view.getSubentPathsAtGsMarker(AcDb::kEdgeSubentType, -1, AcGePoint3d::kOrigin, identity, numPaths, paths),
            Acad::eWrongSubentityType);
  // The view has no labels, yet marker -1 gives a path: it is built from the marker and not
  // checked against the label set.
  ASSERT_EQ(view.getSubentPathsAtGsMarker(AcDb::kClassSubentType, -1, AcGePoint3d::kOrigin, identity, numPaths, paths),
            Acad::eOk);
  ASSERT_EQ(numPaths, 1);
  EXPECT_EQ(paths[0].subentId().type(), AcDb::kClassSubentType);
  EXPECT_EQ(paths[0].subentId().index(), -1);
  EXPECT_EQ(paths[0].subentId().typeClass(), RvDbProfileView::desc());
  AcArray<Adesk::GsMarker> markers;
  EXPECT_EQ(view.getGsMarkersAtSubentPath(paths[0], markers), Acad::eOk);
  ASSERT_EQ(markers.length(), 1);
  EXPECT_EQ(markers[0], -1);
  // The array was allocated by the call and belongs to the caller.
  delete[] paths;
  EXPECT_EQ(view.getGsMarkersAtSubentPath(AcDbFullSubentPath(AcDb::kClassSubentType, 3), markers), Acad::eInvalidIndex);
  EXPECT_EQ(view.getGsMarkersAtSubentPath(AcDbFullSubentPath(AcDb::kFaceSubentType, -1), markers),
            Acad::eWrongSubentityType);
}

TEST_F(ProfileViewGripTest, DeletingLabelsZeroAndTwoLeavesTheFormerOneFirst) {
  AcDbObjectId labels[3];
  // Real database entities, because the deletion must erase the label objects and not just drop
  // their ids from the set.
  for (AcDbObjectId& id : labels) id = appendEntityTo(new AcDbLine(AcGePoint3d::kOrigin, AcGePoint3d(1, 0, 0)));
  RvDbProfileView view;
  for (const AcDbObjectId& id : labels) view.labelSet().append(id);
  AcDbFullSubentPathArray paths;
  // Labels 2 and 0, with the higher index first. The positive index 4 names no label and is passed
  // over without turning the result into an error.
  paths.append(AcDbFullSubentPath(AcDb::kClassSubentType, -3));
  paths.append(AcDbFullSubentPath(AcDb::kClassSubentType, -1));
  paths.append(AcDbFullSubentPath(AcDb::kClassSubentType, 4));
  EXPECT_EQ(view.deleteSubentPaths(paths), Acad::eOk);
  EXPECT_EQ(view.labelSet().getLabelsArray().length(), 1);
  EXPECT_EQ(view.labelSet().at(0), labels[1]);
  for (int i = 0; i < 3; ++i) {
    // The last argument lets erased objects be opened; without it the two deleted labels would
    // fail to open.
    AcDbObjectPointer<AcDbEntity> label(labels[i], AcDb::kForRead, true);
    ASSERT_EQ(label.openStatus(), Acad::eOk);
    EXPECT_EQ(label->isErased(), i != 1);
  }
}
