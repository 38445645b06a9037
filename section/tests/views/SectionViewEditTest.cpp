// The editing of a section view: its grid grips and their moves, its labels and intertrack dimensions
// as subentities with grips, moves and deletion, object snaps, intersections, extents and
// transformation, and nothing drawn in a 3D view direction.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "RvDbLabelStyle.h"
#include "RvDbSectionViewLabel.h"
#include "SectionViewTestSupport.h"
#include "acedads.h"
#include "dbents.h"
#include "dbgrip.h"
#include "dbobjptr.h"
#include "girecord.h"
#include "rvutModule.h"

namespace {

using EditRecord = RvDbSectionView::GripRecord;

// The records of the grips handed out, in order; the grips themselves are freed.
std::vector<EditRecord> svEditRecords(AcDbGripDataPtrArray& grips) {
  std::vector<EditRecord> records;
  for (int i = 0; i < grips.length(); ++i) {
    records.push_back(*static_cast<const EditRecord*>(grips[i]->appData()));
    delete grips[i];
  }
  grips.setLogicalLength(0);
  return records;
}

// Looks along a turned direction while alive, then straight down again.
class TurnedView {
public:
  TurnedView() { set(1.0); }
  ~TurnedView() { set(0.0); }

private:
  static void set(double xy) {
    resbuf view{};
    view.restype = RT3DPOINT;
    view.resval.rpoint[0] = xy;
    view.resval.rpoint[1] = xy;
    view.resval.rpoint[2] = 1.0;
    acedSetVar(u"VIEWDIR", &view);
  }
};

// The view at (100, 50) over offsets -10 to 20 and elevations 100 to 110 at scales 10, with a view
// style: its grid runs from (0, 50) to (300, 150).
class SectionViewEdit : public rvscviewtest::ViewDrawingTest {
protected:
  void SetUp() override {
    ViewDrawingTest::SetUp();
    viewId = addView(AcGePoint3d(100, 50, 0), u"Окно");
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
    ASSERT_EQ(view.openStatus(), Acad::eOk);
    view->setStyleId(addViewStyle());
    view->setOffsetDynamic(false);
    view->setElevationDynamic(false);
    ASSERT_TRUE(view->setOffsetElevation(-10, 20, 100, 110));
    auto* style = new RvDbLabelStyle;
    ASSERT_EQ(db.addAcDbObject(labelStyleId, style), Acad::eOk);
    style->close();
  }
  AcDbObjectId addLabel(RvDbSectionViewLabel* label) {
    const AcDbObjectId id = rvsctest::appendEntity(db, label);
    {
      AcDbObjectPointer<RvDbSectionViewLabel> added(id, AcDb::kForRead);
      if (added.openStatus() == Acad::eOk) { EXPECT_TRUE(added->appendStyleReferences()); }
    }
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
    view->labelSet().append(id);
    return id;
  }
  AcDbObjectId gradeLabel(const AcGePoint2d& start, const AcGePoint2d& end) {
    return addLabel(new RvDbSectionViewLabel(viewId, start, end, labelStyleId));
  }
  AcDbObjectId pointLabel(const AcGePoint2d& at) {
    return addLabel(new RvDbSectionViewLabel(viewId, labelStyleId, at, AcDbObjectId()));
  }
  // An intertrack dimension at elevation 108 over new marks at the offsets; its index.
  int addIntertrack(std::initializer_list<double> offsets) {
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
    auto* dimension = new RvRsSectionViewIntertrack;
    view->intertrackSet().append(dimension);
    for (const double offset : offsets) {
      auto* mark = new RvRsSectionViewAlignment(offset, 104.0);
      view->alignmentSet().append(mark);
      dimension->append(mark->number(), false);
    }
    dimension->setDimensionType(RvSc::kDimensionAbsolute);
    dimension->setDimensionElevation(108.0);
    return view->intertrackSet().count() - 1;
  }
  AcDbFullSubentPath pathOf(int k) const {
    return AcDbFullSubentPath(viewId, AcDbSubentId(RvDbSectionView::desc(), RvDbSectionView::subentMarker(k)));
  }
  // The subentity's grips: their records, in order.
  std::vector<EditRecord> subentGrips(int k) {
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForRead);
    AcDbGripDataPtrArray grips;
    EXPECT_EQ(view->getGripPointsAtSubentPath(pathOf(k), grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
    return svEditRecords(grips);
  }
  // Moves the records of the subentities by the offset.
  void moveSubent(const std::vector<int>& ks, std::vector<EditRecord> records, const AcGeVector3d& offset) {
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
    AcDbFullSubentPathArray paths;
    for (const int k : ks) paths.append(pathOf(k));
    AcDbVoidPtrArray data;
    for (EditRecord& record : records) data.append(&record);
    EXPECT_EQ(view->moveGripPointsAtSubentPaths(paths, data, offset, 0), Acad::eOk);
  }
  // The label's placement as it stands: start, end, offset and elevation.
  struct Placed {
    AcGePoint2d start, end;
    double offset = 0.0, elevation = 0.0;
    AcGePoint2d startPoint() const { return start; }
    AcGePoint2d endPoint() const { return end; }
  };
  Placed placementOf(const AcDbObjectId& id) {
    AcDbObjectPointer<RvDbSectionViewLabel> label(id, AcDb::kForRead);
    Placed placed;
    if (label.openStatus() != Acad::eOk) return placed;
    const RvStPlacement& place = label->placement();
    placed.start = place.startPoint();
    placed.end = place.endPoint();
    placed.offset = place.offset();
    placed.elevation = place.elevation();
    return placed;
  }
  void draw() {
    RvGiDisplayList list;
    ASSERT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk);
  }

  AcDbObjectId viewId, labelStyleId;
};

TEST_F(SectionViewEdit, TheGridGripsAndTheirMoves) {
  AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
  AcDbGripDataPtrArray grips;
  ASSERT_EQ(view->getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
  ASSERT_EQ(grips.length(), 5);
  const struct {
    int kind;
    AcGePoint3d at;
  } expected[] = {{0, {100, 50, 0}}, {1, {0, 50, 0}}, {4, {0, 150, 0}}, {2, {300, 50, 0}}, {5, {300, 150, 0}}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(static_cast<const EditRecord*>(grips[i]->appData())->kind, expected[i].kind) << i;
    EXPECT_TRUE(grips[i]->gripPoint().isEqualTo(expected[i].at)) << i;
  }
  EXPECT_EQ(view->gridGripRecordCount(), 5);
  const auto move = [&](int index, const AcGeVector3d& offset) {
    AcDbVoidPtrArray data;
    data.append(grips[index]->appData());
    EXPECT_EQ(view->moveGripPointsAt(data, offset, 0), Acad::eOk);
  };
  // The upper left corner dragged right of the centre, 5 m up: only the maximum changes.
  view->setOffsetDynamic(true);
  view->setElevationDynamic(true);
  move(2, AcGeVector3d(150, 50, 0));
  EXPECT_EQ(view->leftOffset(), -10.0);
  EXPECT_NEAR(view->maximumElevation(), 115.0, 1e-9);
  EXPECT_FALSE(view->isOffsetDynamic());
  EXPECT_FALSE(view->isElevationDynamic());
  // The lower left corner moves the left offset, never the datum; the elevation flag stays.
  view->setElevationDynamic(true);
  move(1, AcGeVector3d(50, -30, 0));
  EXPECT_NEAR(view->leftOffset(), -5.0, 1e-9);
  EXPECT_EQ(view->datumElevation(), 100.0);
  EXPECT_TRUE(view->isElevationDynamic());
  // The lower right corner left of the centre: refused; the upper right below the datum: refused.
  move(3, AcGeVector3d(-250, 0, 0));
  EXPECT_EQ(view->rightOffset(), 20.0);
  move(4, AcGeVector3d(0, -200, 0));
  EXPECT_NEAR(view->maximumElevation(), 115.0, 1e-9);
  // The position moves by the offset.
  move(0, AcGeVector3d(5, 6, 7));
  EXPECT_TRUE(view->position().isEqualTo(AcGePoint3d(105, 56, 7)));
  for (int i = 0; i < grips.length(); ++i) delete grips[i];
  view->gripStatus(AcDb::kGripsToBeDeleted);
  EXPECT_EQ(view->gridGripRecordCount(), 0);
  // Glyphs per kind: distinct corners, none for an unknown kind.
  EXPECT_NE(RvDbSectionView::gripGlyph(1), RvDbSectionView::gripGlyph(2));
  EXPECT_NE(RvDbSectionView::gripGlyph(4), RvDbSectionView::gripGlyph(5));
  EXPECT_EQ(RvDbSectionView::gripGlyph(12), -1);
}

TEST_F(SectionViewEdit, NoGripsOrExtentsForAViewOfAnotherProject) {
  int state = 0;
  GUID previous{};
  rvutGetProjectData(state, previous);
  rvutSetProjectData(0, GUID{});
  AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
  view->setHasProject(true);
  AcDbGripDataPtrArray grips;
  EXPECT_EQ(view->getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eNotImplementedYet);
  EXPECT_EQ(grips.length(), 0);
  AcDbExtents extents;
  EXPECT_EQ(view->getGeomExtents(extents), Acad::eNotImplementedYet);
  rvutSetProjectData(state, previous);
}

TEST_F(SectionViewEdit, GradeLabelGrips) {
  const AcDbObjectId id = gradeLabel(AcGePoint2d(-5, 102), AcGePoint2d(5, 104));
  std::vector<EditRecord> records = subentGrips(0);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].kind, 8);
  EXPECT_EQ(records[1].kind, 9);
  EXPECT_EQ(records[2].kind, 10);
  EXPECT_TRUE(records[1].point.isEqualTo(AcGePoint3d(100, 80, 0)));
  // The middle dragged so that the end leaves the grid: nothing changes.
  moveSubent({0}, {records[1]}, AcGeVector3d(160, 0, 0));
  EXPECT_EQ(placementOf(id).startPoint(), AcGePoint2d(-5, 102));
  EXPECT_EQ(placementOf(id).endPoint(), AcGePoint2d(5, 104));
  // Inside, both ends move.
  moveSubent({0}, {records[1]}, AcGeVector3d(10, 10, 0));
  EXPECT_TRUE(placementOf(id).startPoint().isEqualTo(AcGePoint2d(-4, 103)));
  EXPECT_TRUE(placementOf(id).endPoint().isEqualTo(AcGePoint2d(6, 105)));
  // The start dragged past the end: the two are swapped.
  moveSubent({0}, {records[0]}, AcGeVector3d(120, 0, 0));
  EXPECT_TRUE(placementOf(id).startPoint().isEqualTo(AcGePoint2d(6, 105)));
  EXPECT_TRUE(placementOf(id).endPoint().isEqualTo(AcGePoint2d(8, 103)));
  // The drag draw was told which subentity moves.
  AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
  ASSERT_GT(view->gsMarkerCount(), 0);
  EXPECT_EQ(view->gsMarkerAt(0), -1);
  EXPECT_EQ(view->subentGripRecordCount(), 3);
  view->subentGripStatus(AcDb::kGripsToBeDeleted, pathOf(0));
  EXPECT_EQ(view->subentGripRecordCount(), 0);
}

TEST_F(SectionViewEdit, OffsetElevationLabelGripStaysInTheGrid) {
  const AcDbObjectId id = pointLabel(AcGePoint2d(2, 104));
  std::vector<EditRecord> records = subentGrips(0);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].kind, 6);
  EXPECT_TRUE(records[0].point.isEqualTo(AcGePoint3d(120, 90, 0)));
  moveSubent({0}, records, AcGeVector3d(0, 100, 0));
  EXPECT_EQ(placementOf(id).offset, 2.0);
  EXPECT_EQ(placementOf(id).elevation, 104.0);
  moveSubent({0}, records, AcGeVector3d(-10, 20, 0));
  EXPECT_NEAR(placementOf(id).offset, 1.0, 1e-9);
  EXPECT_NEAR(placementOf(id).elevation, 106.0, 1e-9);
}

// Marks at -3, 4.5 and 10 give middle points at 0.75 and 7.25; dragged 20 m left the first leaves the
// grid and the second would not: the first alone is applied, and refused.
TEST_F(SectionViewEdit, TwoGripsOfOneIntertrackApplyTheFirstOnly) {
  const int dimension = addIntertrack({-3.0, 4.5, 10.0});
  std::vector<EditRecord> records = subentGrips(dimension);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].kind, 11);
  EXPECT_TRUE(records[0].point.isEqualTo(AcGePoint3d(107.5, 130, 0)));
  moveSubent({dimension, dimension}, records, AcGeVector3d(-200, 10, 0));
  {
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForRead);
    EXPECT_NEAR(view->intertrackSet().at(dimension)->dimensionElevation(), 108.0, 1e-9);
  }
  moveSubent({dimension}, records, AcGeVector3d(0, 10, 0));
  AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForRead);
  EXPECT_NEAR(view->intertrackSet().at(dimension)->dimensionElevation(), 109.0, 1e-9);
}

TEST_F(SectionViewEdit, DeletingSubentitiesRemovesExactlyThose) {
  const AcDbObjectId a = pointLabel(AcGePoint2d(0, 101));
  const AcDbObjectId b = pointLabel(AcGePoint2d(1, 101));
  const AcDbObjectId c = pointLabel(AcGePoint2d(2, 101));
  addIntertrack({-3.0, 4.5});
  addIntertrack({6.0, 8.0});
  int kept = 0;
  {
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
    kept = view->intertrackSet().at(0)->number();
    AcDbFullSubentPathArray paths;
    // Labels 2 and 0, intertrack 1 (k = 3 + 1), a non-negative marker and the smallest one skipped.
    for (const Adesk::GsMarker marker : {-3, -1, -5, 4, INT_MIN})
      paths.append(AcDbFullSubentPath(viewId, AcDbSubentId(RvDbSectionView::desc(), marker)));
    EXPECT_EQ(view->deleteSubentPaths(paths), Acad::eOk);
    EXPECT_EQ(view->labelSet().getLabelsArray(), AcDbObjectIdArray({b}));
    ASSERT_EQ(view->intertrackSet().count(), 1);
    EXPECT_EQ(view->intertrackSet().at(0)->number(), kept);
  }
  EXPECT_TRUE(rvsctest::isErased(a));
  EXPECT_FALSE(rvsctest::isErased(b));
  EXPECT_TRUE(rvsctest::isErased(c));
}

TEST_F(SectionViewEdit, SubentityPathsAndMarkers) {
  AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForRead);
  int count = 0;
  AcDbFullSubentPath* paths = nullptr;
  const auto ask = [&](AcDb::SubentType type, Adesk::GsMarker marker) {
    delete[] paths;
    paths = nullptr;
    return view->getSubentPathsAtGsMarker(type, marker, AcGePoint3d(), AcGeMatrix3d(), count, paths, 0, nullptr);
  };
  ASSERT_EQ(ask(AcDb::kClassSubentType, -2), Acad::eOk);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(paths[0].subentId().index(), -2);
  EXPECT_EQ(paths[0].subentId().type(), AcDb::kClassSubentType);
  EXPECT_EQ(paths[0].objectIds()[0], viewId);
  AcArray<Adesk::GsMarker> markers;
  EXPECT_EQ(view->getGsMarkersAtSubentPath(paths[0], markers), Acad::eOk);
  EXPECT_EQ(markers, AcArray<Adesk::GsMarker>({-2}));
  EXPECT_EQ(ask(AcDb::kEdgeSubentType, -2), Acad::eWrongSubentityType);
  EXPECT_EQ(ask(AcDb::kClassSubentType, 0), Acad::eInvalidIndex);
  EXPECT_EQ(ask(AcDb::kClassSubentType, INT_MIN), Acad::eInvalidIndex);
  delete[] paths;
  paths = nullptr;
  // A view outside any drawing has no model space to stand in.
  RvDbSectionView loose;
  EXPECT_EQ(loose.getSubentPathsAtGsMarker(AcDb::kClassSubentType, -1, AcGePoint3d(), AcGeMatrix3d(), count, paths, 0,
                                           nullptr),
            Acad::eInvalidInput);
  EXPECT_EQ(count, 0);
}

TEST_F(SectionViewEdit, ObjectSnaps) {
  {
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
    view->projectionSet().append(new RvRsSectionViewProjection(2.0, 104.0));
    view->projectionSet().append(new RvRsSectionViewProjection(3.0, -1e20));
    view->alignmentSet().append(new RvRsSectionViewAlignment(-4.0, 106.0));
  }
  gradeLabel(AcGePoint2d(-5, 102), AcGePoint2d(5, 104));
  draw();
  AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForRead);
  ASSERT_GT(view->snapSegmentStarts().length(), 0);
  const AcGePoint2d s = view->snapSegmentStarts()[0], e = view->snapSegmentEnds()[0];
  AcDbIntArray ids;
  const auto snap = [&](AcDb::OsnapMode mode, Adesk::GsMarker marker, const AcGePoint3d& last, AcGePoint3dArray& out) {
    out.setLogicalLength(0);
    return view->getOsnapPoints(mode, marker, AcGePoint3d(), last, AcGeMatrix3d(), out, ids);
  };
  AcGePoint3dArray points;
  // Insertion: the projection and mark points first, then the view's position.
  ASSERT_EQ(snap(AcDb::kOsModeIns, 1, AcGePoint3d(), points), Acad::eOk);
  ASSERT_EQ(points.length(), 3);
  EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(120, 90, 0)));
  EXPECT_TRUE(points[1].isEqualTo(AcGePoint3d(60, 110, 0)));
  EXPECT_TRUE(points[2].isEqualTo(AcGePoint3d(100, 50, 0)));
  ASSERT_EQ(snap(AcDb::kOsModeEnd, 1, AcGePoint3d(), points), Acad::eOk);
  ASSERT_EQ(points.length(), 2);
  EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(s.x, s.y, 0)));
  // The perpendicular from a point on the segment's own line beyond it: that point itself.
  const AcGePoint2d beyond = e + (e - s);
  ASSERT_EQ(snap(AcDb::kOsModePerp, 1, AcGePoint3d(beyond.x, beyond.y, 0), points), Acad::eOk);
  ASSERT_EQ(points.length(), 1);
  EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(beyond.x, beyond.y, 0)));
  // From aside: the foot, whose offset from the last point is square to the segment.
  const AcGePoint3d aside(s.x + 3.0, s.y + 7.0, 0);
  ASSERT_EQ(snap(AcDb::kOsModePerp, 1, aside, points), Acad::eOk);
  ASSERT_EQ(points.length(), 1);
  const AcGeVector2d along = e - s, toLast(aside.x - points[0].x, aside.y - points[0].y);
  EXPECT_NEAR(along.dotProduct(toLast), 0.0, 1e-6);
  const AcGeVector2d fromStart(points[0].x - s.x, points[0].y - s.y);
  EXPECT_NEAR(fromStart.x * along.y - fromStart.y * along.x, 0.0, 1e-6);
  EXPECT_EQ(snap(AcDb::kOsModeCen, 1, AcGePoint3d(), points), Acad::eNotImplementedYet);
  EXPECT_EQ(snap(AcDb::kOsModeEnd, 0, AcGePoint3d(), points), Acad::eNotImplementedYet);
  // The grade label's ends and middle.
  ASSERT_EQ(snap(AcDb::kOsModeEnd, -1, AcGePoint3d(), points), Acad::eOk);
  ASSERT_EQ(points.length(), 2);
  EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(50, 70, 0)));
  EXPECT_TRUE(points[1].isEqualTo(AcGePoint3d(150, 90, 0)));
  ASSERT_EQ(snap(AcDb::kOsModeMid, -1, AcGePoint3d(), points), Acad::eOk);
  EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(100, 80, 0)));
  EXPECT_EQ(snap(AcDb::kOsModeNear, -1, AcGePoint3d(), points), Acad::eNotImplementedYet);
}

TEST_F(SectionViewEdit, IntersectionsExtentsAndTransformation) {
  draw();
  AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
  const int segments = view->snapSegmentStarts().length();
  ASSERT_GT(segments, 0);
  AcGePoint3dArray points;
  EXPECT_EQ(view->intersectWith(nullptr, AcDb::kOnBothOperands, points, 1, 0), Acad::eNullEntityPointer);
  // A line across the whole grid at drawing y = 100 crosses the picked segment where it spans y 100.
  const AcGePoint2d s = view->snapSegmentStarts()[0], e = view->snapSegmentEnds()[0];
  AcDbLine across(AcGePoint3d(s.x - 1000, (s.y + e.y) / 2 - 1000, 0),
                  AcGePoint3d(s.x + 1000, (s.y + e.y) / 2 + 1000, 0));
  EXPECT_EQ(view->intersectWith(&across, AcDb::kOnBothOperands, points, segments + 1, 0), Acad::eNotImplementedYet);
  EXPECT_EQ(view->intersectWith(&across, AcDb::kOnBothOperands, points, 0, 0), Acad::eNotImplementedYet);
  EXPECT_EQ(view->intersectWith(&across, AcDb::kOnBothOperands, points, 1, 0), Acad::eOk);
  // Extents: the grid's corners.
  AcDbExtents extents;
  ASSERT_EQ(view->getGeomExtents(extents), Acad::eOk);
  EXPECT_TRUE(extents.minPoint().isEqualTo(AcGePoint3d(0, 50, 0)));
  EXPECT_TRUE(extents.maxPoint().isEqualTo(AcGePoint3d(300, 150, 0)));
  // A rotation moves the position and leaves the grid unturned and its size.
  ASSERT_EQ(view->transformBy(AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin)), Acad::eOk);
  EXPECT_TRUE(view->position().isEqualTo(AcGePoint3d(-50, 100, 0)));
  EXPECT_EQ(view->scaleHorizontal(), 10.0);
  EXPECT_EQ(view->leftOffset(), -10.0);
  ASSERT_EQ(view->getGeomExtents(extents = AcDbExtents()), Acad::eOk);
  EXPECT_TRUE(extents.minPoint().isEqualTo(AcGePoint3d(-150, 100, 0)));
  // Asked through the host's entity, the view lies in one plane.
  const AcDbEntity* asEntity = view.object();
  EXPECT_TRUE(asEntity->isPlanar());
}

// While a subentity grip drags, only the dragged intertrack dimensions are drawn; the whole view dragged
// draws its grid alone.
TEST_F(SectionViewEdit, TheDragDraws) {
  const int dimension = addIntertrack({-3.0, 4.5});
  const auto drawDragged = [&](bool subentity) {
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
    view->gsMarkerRemoveAll();
    if (subentity) view->gsMarkerAppend(RvDbSectionView::subentMarker(dimension));
    RvGiDisplayList list;
    RvGiRecordingOptions options;
    options.dragging = true;
    RvGiRecordingContext context(list, options);
    EXPECT_TRUE(view->worldDraw(context.worldDraw()));
    return std::make_pair(list.size(), view->snapSegmentStarts().length());
  };
  const auto [whole, wholeSegments] = drawDragged(false);
  EXPECT_GT(whole, 0u);
  EXPECT_GT(wholeSegments, 0);
  // No label style on the dimension: nothing of it is drawn, and the grid is not drawn either.
  const auto [dragged, draggedSegments] = drawDragged(true);
  EXPECT_EQ(dragged, 0u);
  EXPECT_EQ(draggedSegments, 0);
}

TEST_F(SectionViewEdit, AThreeDimensionalViewDirectionDrawsNothing) {
  {
    const TurnedView turned;
    draw();
  }
  AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForRead);
  EXPECT_EQ(view->snapSegmentStarts().length(), 0);
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(300, 150, 0));
  AcGePoint3dArray points;
  EXPECT_EQ(view->intersectWith(&line, AcDb::kOnBothOperands, points, 1, 0), Acad::eNotImplementedYet);
}

}  // namespace
