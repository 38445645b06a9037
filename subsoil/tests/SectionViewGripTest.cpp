// The geology section view's interactive answers: object snaps on its snap segments and labels, frame
// grips stretching its range, and its labels as sub-entities (paths, markers, grips, moves, deletion).
#include <climits>

#include "GeologyViewTestSupport.h"
#include "RvDbGeologyViewLabel.h"
#include "dbents.h"
#include "dbgrip.h"
#include "dbobjptr.h"
#include "dbsymtb.h"

using rvgotest::GeologyViewTest;

namespace {

using GsgView = RvDbGeologySectionView;

// A view is built and drawn once before each test, and the tests then question that drawn view
// through the entity's own calls for snaps, intersections, grips and sub-entity paths. One marker
// scheme runs through them: positive markers count the snap segments from 1, negative ones count
// the labels from -1, and 0 names nothing. Expected points are plain drawing coordinates worked
// out from the view's position, range and vertical scale.
class SectionViewGripTest : public GeologyViewTest {
protected:
  void SetUp() override {
    GeologyViewTest::SetUp();
    // The frame covers stations 0-100 and elevations 10-30 at position (1000, 100), so x = 1000 +
    // station and y = 100 + (elevation - 10) * 2; its top right corner is (1100, 140).
    viewId = addView();
    RvGiDisplayList list;
    draw(viewId, list);
  }
  // The frame grips' records, in the order offered.
  std::vector<GsgView::GripRecord*> frameGrips(GsgView& view) {
    // The grip data are deleted here, but the records their appData points to stay with the view
    // until it is told that the grips are gone. The grip points are appended to the fixture's
    // list, which is not emptied, so a second call in one test would put its points after the
    // first ones.
    AcDbGripDataPtrArray grips;
    EXPECT_EQ(view.getGripPoints(grips, 1.0, 1, AcGeVector3d::kZAxis, 0), Acad::eOk);
    std::vector<GsgView::GripRecord*> records;
    for (AcDbGripData* grip : grips) {
      records.push_back(static_cast<GsgView::GripRecord*>(grip->appData()));
      points.push_back(grip->gripPoint());
      delete grip;
    }
    return records;
  }
  static AcDbFullSubentPath labelPath(const AcDbObjectId& view, int index) {
    // Label indices count from 0 and sub-entity indices down from -1, so label 0 is -1 and label 2
    // is -3.
    return AcDbFullSubentPath(view, AcDbSubentId(AcDb::kClassSubentType, -(index + 1)));
  }
  AcDbObjectId viewId;
  std::vector<AcGePoint3d> points;
};

TEST_F(SectionViewGripTest, SnapsOnSegmentsAndMarkers) {
  AcDbObjectPointer<GsgView> view(viewId, AcDb::kForWrite);
  // Only z changes, which tells the snaps apart: the insertion snap returns the position with its
  // z of 7, while the segment ends stay at z 0.
  view->setPosition(AcGePoint3d(1000, 100, 7));
  AcGePoint3dArray snaps;
  AcDbIntArray ids;
  const AcGeMatrix3d m;
  // Marker 1 is the left axis line (1000, 100) - (1000, 140).
  ASSERT_EQ(view->getOsnapPoints(AcDb::kOsModeEnd, 1, AcGePoint3d(), AcGePoint3d(), m, snaps, ids), Acad::eOk);
  ASSERT_EQ(snaps.length(), 2);
  EXPECT_EQ(snaps[0], AcGePoint3d(1000, 100, 0));
  EXPECT_EQ(snaps[1], AcGePoint3d(1000, 140, 0));
  // The array is emptied before each further call, so index 0 can hold only that call's answer.
  snaps.setLogicalLength(0);
  ASSERT_EQ(view->getOsnapPoints(AcDb::kOsModeIns, 1, AcGePoint3d(), AcGePoint3d(), m, snaps, ids), Acad::eOk);
  EXPECT_EQ(snaps[0], AcGePoint3d(1000, 100, 7));
  snaps.setLogicalLength(0);
  // The foot of the perpendicular lies on the line's extension.
  ASSERT_EQ(view->getOsnapPoints(AcDb::kOsModePerp, 1, AcGePoint3d(), AcGePoint3d(950, 200, 0), m, snaps, ids),
            Acad::eOk);
  // The last point (950, 200) projects onto x = 1000 at y = 200, above the segment's top at 140,
  // so the foot is not held within the segment.
  EXPECT_EQ(snaps[0], AcGePoint3d(1000, 200, 0));
  snaps.setLogicalLength(0);
  ASSERT_EQ(view->getOsnapPoints(AcDb::kOsModeNear, 1, AcGePoint3d(990, 120, 0), AcGePoint3d(), m, snaps, ids),
            Acad::eOk);
  // The nearest snap starts from the pick point (990, 120), where the perpendicular one used the
  // last point.
  EXPECT_EQ(snaps[0], AcGePoint3d(1000, 120, 0));
  snaps.setLogicalLength(0);
  EXPECT_EQ(view->getOsnapPoints(AcDb::kOsModeTan, 1, AcGePoint3d(), AcGePoint3d(), m, snaps, ids),
            Acad::eNotImplementedYet);
  // Marker 0, markers past the lists and labels that are not there: status 1, no points.
  const int count = view->segmentStarts().length();
  // Markers start at 1, so count itself is still a segment and count + 1 is the first one past the
  // list; -1 would be the first label, and this view has none.
  for (Adesk::GsMarker marker : {Adesk::GsMarker(0), Adesk::GsMarker(count + 1), Adesk::GsMarker(-1)})
    EXPECT_EQ(view->getOsnapPoints(AcDb::kOsModeEnd, marker, AcGePoint3d(), AcGePoint3d(), m, snaps, ids),
              Acad::eNotImplementedYet);
  EXPECT_EQ(snaps.length(), 0);
}

TEST_F(SectionViewGripTest, LabelInsertionSnap) {
  const AcDbObjectId label = addLabel(viewId, 50.0, 20.0);
  (void)label;
  AcDbObjectPointer<GsgView> view(viewId, AcDb::kForRead);
  AcGePoint3dArray snaps;
  AcDbIntArray ids;
  const AcGeMatrix3d m;
  ASSERT_EQ(view->getOsnapPoints(AcDb::kOsModeIns, -1, AcGePoint3d(), AcGePoint3d(), m, snaps, ids), Acad::eOk);
  ASSERT_EQ(snaps.length(), 1);
  // Station 50 gives x 1050; elevation 20 gives y 100 + (20 - 10) * 2 = 120.
  EXPECT_EQ(snaps[0], AcGePoint3d(1050, 120, 0));
  EXPECT_EQ(view->getOsnapPoints(AcDb::kOsModeEnd, -1, AcGePoint3d(), AcGePoint3d(), m, snaps, ids),
            Acad::eNotImplementedYet);
}

TEST_F(SectionViewGripTest, IntersectionsOfASnapSegment) {
  AcDbObjectPointer<GsgView> view(viewId, AcDb::kForRead);
  AcGePoint3dArray crossings;
  EXPECT_EQ(view->intersectWith(nullptr, AcDb::kOnBothOperands, crossings, 1, 1), Acad::eNullEntityPointer);
  AcDbLine line(AcGePoint3d(900, 110, 0), AcGePoint3d(1200, 110, 0));
  EXPECT_EQ(view->intersectWith(&line, AcDb::kOnBothOperands, crossings, 0, 1), Acad::eNotImplementedYet);
  ASSERT_EQ(view->intersectWith(&line, AcDb::kOnBothOperands, crossings, 1, 1), Acad::eOk);
  ASSERT_EQ(crossings.length(), 1);
  // The line also crosses x = 1100, the right side of the frame, yet one point comes back: only
  // the segment named by the marker takes part.
  EXPECT_EQ(crossings[0], AcGePoint3d(1000, 110, 0));
  // Another kind of entity: the left axis meets the top and bottom lines of the frame.
  crossings.setLogicalLength(0);
  AcDbPoint point(AcGePoint3d(0, 0, 0));
  ASSERT_EQ(view->intersectWith(&point, AcDb::kOnBothOperands, crossings, 1, 1), Acad::eOk);
  bool top = false, bottom = false;
  for (const AcGePoint3d& p : crossings) {
    top = top || p == AcGePoint3d(1000, 140, 0);
    bottom = bottom || p == AcGePoint3d(1000, 100, 0);
  }
  EXPECT_TRUE(top);
  EXPECT_TRUE(bottom);
}

// The end-station grip dragged left of the start keeps the end and still clears the dynamic flag; onto the
// start exactly it is taken; the corner sets both ends.
TEST_F(SectionViewGripTest, FrameGripsStretchTheRange) {
  AcDbObjectPointer<GsgView> view(viewId, AcDb::kForWrite);
  // Both flags start on, so that each move shows which of them it clears.
  view->setStationDynamic(true);
  view->setElevationDynamic(true);
  const std::vector<GsgView::GripRecord*> records = frameGrips(*view);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(points[0], AcGePoint3d(1000, 100, 0));
  EXPECT_EQ(points[1], AcGePoint3d(1100, 100, 0));
  EXPECT_EQ(points[2], AcGePoint3d(1000, 140, 0));
  EXPECT_EQ(points[3], AcGePoint3d(1100, 140, 0));
  EXPECT_EQ(view->gripRecordCount(), 4);
  AcDbVoidPtrArray endStation;
  endStation.append(records[1]);
  // The grip would land at x 950, station -50, so the end stays at 100.
  ASSERT_EQ(view->moveGripPointsAt(endStation, AcGeVector3d(-150, 0, 0), 0), Acad::eOk);
  EXPECT_EQ(view->endStation(), 100.0);
  EXPECT_FALSE(view->isStationDynamic());
  EXPECT_TRUE(view->isElevationDynamic());
  ASSERT_EQ(view->moveGripPointsAt(endStation, AcGeVector3d(-100, 0, 0), 0), Acad::eOk);
  EXPECT_EQ(view->endStation(), 0.0);
  // With the end back at 100 the corner starts from (1100, 140) again, and the move of +20 gives
  // station 120.
  view->setEndStation(100.0);
  AcDbVoidPtrArray corner;
  corner.append(records[3]);
  ASSERT_EQ(view->moveGripPointsAt(corner, AcGeVector3d(20, -60, 0), 0), Acad::eOk);
  // The two directions are judged apart: the station is taken although the elevation of the same
  // move is refused.
  EXPECT_EQ(view->endStation(), 120.0);
  EXPECT_EQ(view->endElevation(), 30.0);  // (80 - 100) / 2 + 10 lies below the start
  EXPECT_FALSE(view->isElevationDynamic());
  AcDbVoidPtrArray position;
  position.append(records[0]);
  ASSERT_EQ(view->moveGripPointsAt(position, AcGeVector3d(1, 2, 3), 0), Acad::eOk);
  EXPECT_EQ(view->position(), AcGePoint3d(1001, 102, 3));
  // This frees the view's records, so the pointers in records must not be used after it.
  view->gripStatus(AcDb::kGripsToBeDeleted);
  EXPECT_EQ(view->gripRecordCount(), 0);
}

TEST_F(SectionViewGripTest, LabelSubentityPathsAndMarkers) {
  AcDbObjectPointer<GsgView> view(viewId, AcDb::kForRead);
  int count = 0;
  AcDbFullSubentPath* paths = nullptr;
  const AcGeMatrix3d m;
  EXPECT_EQ(view->getSubentPathsAtGsMarker(AcDb::kEdgeSubentType, -1, AcGePoint3d(), m, count, paths),
            Acad::eWrongSubentityType);
  // INT_MIN is the edge case among the negative markers, since its negation does not fit an int.
  for (Adesk::GsMarker marker : {Adesk::GsMarker(0), Adesk::GsMarker(3), Adesk::GsMarker(INT_MIN)})
    EXPECT_EQ(view->getSubentPathsAtGsMarker(AcDb::kClassSubentType, marker, AcGePoint3d(), m, count, paths),
              Acad::eInvalidIndex);
  // The view has no labels, yet marker -2 yields a path: the path is made from the marker without
  // looking the label up.
  ASSERT_EQ(view->getSubentPathsAtGsMarker(AcDb::kClassSubentType, -2, AcGePoint3d(), m, count, paths), Acad::eOk);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(paths[0].subentId().index(), -2);
  EXPECT_EQ(paths[0].subentId().type(), AcDb::kClassSubentType);
  // The array of paths belongs to the caller, who frees it with delete[].
  delete[] paths;
  AcArray<Adesk::GsMarker> markers;
  EXPECT_EQ(
      view->getGsMarkersAtSubentPath(AcDbFullSubentPath(viewId, AcDbSubentId(AcDb::kEdgeSubentType, -1)), markers),
      Acad::eWrongSubentityType);
  ASSERT_EQ(view->getGsMarkersAtSubentPath(labelPath(viewId, 0), markers), Acad::eOk);
  ASSERT_EQ(markers.length(), 1);
  EXPECT_EQ(markers[0], -1);
}

TEST_F(SectionViewGripTest, ViewInABlockDefinitionHasNoLabelPaths) {
  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  auto* block = new AcDbBlockTableRecord;
  block->setName(u"Блок");
  AcDbObjectId blockId;
  table->add(blockId, block);
  table->close();
  auto* view = new GsgView;
  AcDbObjectId id;
  block->appendAcDbEntity(id, view);
  block->close();
  int count = 0;
  AcDbFullSubentPath* paths = nullptr;
  // Marker -1 is well formed, so the refusal comes from the view's owner, and its status differs
  // from that of a bad marker.
  EXPECT_EQ(view->getSubentPathsAtGsMarker(AcDb::kClassSubentType, -1, AcGePoint3d(), AcGeMatrix3d(), count, paths),
            Acad::eInvalidInput);
  view->close();
}

// A label grip moves the label; with clip labels a move outside the box leaves it; deleting the grip of one
// label frees only its record.
TEST_F(SectionViewGripTest, LabelGripsMoveWithinTheFrame) {
  const AcDbObjectId first = addLabel(viewId, 50.0, 20.0);
  const AcDbObjectId second = addLabel(viewId, 60.0, 20.0);
  AcDbObjectPointer<GsgView> view(viewId, AcDb::kForWrite);
  AcDbGripDataPtrArray grips;
  // Unlike the path lookup, asking for grips needs the label to exist.
  EXPECT_EQ(view->getGripPointsAtSubentPath(labelPath(viewId, 5), grips, 1.0, 1, AcGeVector3d::kZAxis, 0),
            Acad::eNotImplementedYet);
  ASSERT_EQ(view->getGripPointsAtSubentPath(labelPath(viewId, 0), grips, 1.0, 1, AcGeVector3d::kZAxis, 0), Acad::eOk);
  ASSERT_EQ(view->getGripPointsAtSubentPath(labelPath(viewId, 1), grips, 1.0, 1, AcGeVector3d::kZAxis, 0), Acad::eOk);
  ASSERT_EQ(grips.length(), 2);
  EXPECT_EQ(grips[0]->gripPoint(), AcGePoint3d(1050, 120, 0));
  AcDbFullSubentPathArray paths;
  paths.append(labelPath(viewId, 0));
  AcDbVoidPtrArray data;
  data.append(grips[0]->appData());
  // The offset is in drawing units: 10 adds 10 to the station, and 4 adds 4 / 2 = 2 to the
  // elevation, giving (60, 22).
  ASSERT_EQ(view->moveGripPointsAtSubentPaths(paths, data, AcGeVector3d(10, 4, 0), 0), Acad::eOk);
  {
    // The label is opened in a scope of its own, so that it is closed again before the next move
    // has to write to it.
    AcDbObjectPointer<RvDbGeologyViewLabel> label(first, AcDb::kForRead);
    EXPECT_EQ(label->positionSE(), AcGePoint2d(60.0, 22.0));
  }
  // Station 160 lies past the end at 100; the label stays, but the call still answers eOk.
  ASSERT_EQ(view->moveGripPointsAtSubentPaths(paths, data, AcGeVector3d(100, 0, 0), 0), Acad::eOk);
  {
    AcDbObjectPointer<RvDbGeologyViewLabel> label(first, AcDb::kForRead);
    EXPECT_EQ(label->positionSE(), AcGePoint2d(60.0, 22.0));
  }
  view->setClipLabels(false);
  ASSERT_EQ(view->moveGripPointsAtSubentPaths(paths, data, AcGeVector3d(100, 0, 0), 0), Acad::eOk);
  {
    AcDbObjectPointer<RvDbGeologyViewLabel> label(first, AcDb::kForRead);
    // The offset is added to the label's present station, 60 + 100, and not to the point where the
    // grip was first offered, which would give 150.
    EXPECT_EQ(label->positionSE(), AcGePoint2d(160.0, 22.0));
  }
  EXPECT_EQ(view->subentGripRecordCount(), 2);
  view->subentGripStatus(AcDb::kGripsToBeDeleted, labelPath(viewId, 1));
  EXPECT_EQ(view->subentGripRecordCount(), 1);
  // A path without a sub-entity stands for all labels and frees the records that are left.
  view->subentGripStatus(AcDb::kGripsToBeDeleted, AcDbFullSubentPath());
  EXPECT_EQ(view->subentGripRecordCount(), 0);
  for (AcDbGripData* grip : grips) delete grip;
  (void)second;
}

// Deleting the sub-entities of labels 0 and 2 erases both and leaves label 1 at index 0.
TEST_F(SectionViewGripTest, DeletingLabelsByPath) {
  // Braced initialisers run from left to right, so labels[i] is the label at index i of the view.
  const AcDbObjectId labels[3] = {addLabel(viewId, 10, 20), addLabel(viewId, 20, 20), addLabel(viewId, 30, 20)};
  AcDbObjectPointer<GsgView> view(viewId, AcDb::kForWrite);
  AcDbFullSubentPathArray paths;
  // The higher index goes first; taking label 2 out leaves label 0 at its index.
  paths.append(labelPath(viewId, 2));
  paths.append(labelPath(viewId, 0));
  ASSERT_EQ(view->deleteSubentPaths(paths), Acad::eOk);
  EXPECT_EQ(view->labelSet().getLabelsArray(), AcDbObjectIdArray({labels[1]}));
  view.close();
  EXPECT_TRUE(rvgotest::isErased(labels[0]));
  EXPECT_FALSE(rvgotest::isErased(labels[1]));
  EXPECT_TRUE(rvgotest::isErased(labels[2]));
}

}  // namespace
