// Grips of the labels standing in a view: where they are offered, how their moves follow the frame and
// keep a two-point label running forward; the project check of all grips and the callbacks every grip
// carries.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "../ProfileViewTestObjects.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewLabel.h"
#include "RvDbProfileViewStyle.h"
#include "dbents.h"
#include "dbgrip.h"
#include "dbobjptr.h"
#include "girecord.h"
#include "gevec2d.h"
#include "rvobServices.h"
#include "rvutModule.h"

namespace {
// The frame is the default one: stations 0..2000 and elevations 0..50 from the origin at scales 0.5
// across and 5 up, so (station, elevation) is drawn at (station / 2, elevation * 5).
class ProfileViewLabelGripTest : public rvpfviewtest::ViewDrawingTest {
protected:
  // Builds the scene every test starts from. The view goes into the database before the labels, as
  // they take its id, and the labels go in before the view can list theirs. The order of the two
  // appends fixes the paths used below: index -1 is the point label, index -2 the two-point one.
  void SetUp() override {
    rvpfviewtest::ViewDrawingTest::SetUp();
    auto* style = new RvDbProfileViewStyle;
    // Left to right, so that stations grow with x as the worked numbers in the tests assume.
    style->setGraphDirection(RvPf::kGraphLeftToRight);
    const AcDbObjectId styleId = addStyle(u"View_Object_Styles", u"Метки вида", style);
    auto* view = new RvDbProfileView;
    view->setStyleId(styleId);
    viewId = appendEntityTo(view);
    pointLabel = appendEntityTo(
        new RvDbProfileViewLabel(AcDbObjectId::kNull, AcDbObjectId::kNull, AcGePoint2d(400, 20), viewId));
    twoPointLabel = appendEntityTo(
        new RvDbProfileViewLabel(AcDbObjectId::kNull, AcGePoint2d(100, 10), AcGePoint2d(300, 30), viewId));
    // Opened again by id in its own scope, which closes it at the end of SetUp so that a test can
    // open it for write.
    AcDbObjectPointer<RvDbProfileView> open(viewId, AcDb::kForWrite);
    open->labelSet().append(pointLabel);
    open->labelSet().append(twoPointLabel);
  }

  // The placement points of a label: (station, elevation) of a station-elevation label, start and end
  // of a two-point one.
  std::vector<AcGePoint2d> placementOf(const AcDbObjectId& id) {
    AcDbObjectPointer<RvDbProfileViewLabel> label(id, AcDb::kForRead);
    EXPECT_EQ(label.openStatus(), Acad::eOk);
    // ASSERT cannot be used in a function that returns a value, so a failed open returns an empty
    // list. The size check in expectPointsNear then stops the comparison.
    if (label.openStatus() != Acad::eOk) return {};
    const RvStPlacement& place = label->placement();
    // The type decides which placement values are read: one point for a station-elevation label,
    // two for the other label here.
    if (label->type() == RvDbProfileViewLabel::kTypeStationElevation)
      return {AcGePoint2d(place.station(), place.elevation())};
    return {place.startPoint(), place.endPoint()};
  }

  AcDbObjectId viewId;
  AcDbObjectId pointLabel;
  AcDbObjectId twoPointLabel;
};

// The label grips of one subentity path, freed with the holder after the view is told.
struct LabelGripsHeld {
  // The status is kept and not checked here, because several tests expect a refusal. The view is
  // held by reference, so the object pointer that opened it must be declared before the holder.
  LabelGripsHeld(RvDbProfileView& v, Adesk::GsMarker index) : view(v), path(AcDb::kClassSubentType, index) {
    status = view.getGripPointsAtSubentPath(path, grips, 1.0, 5, AcGeVector3d::kZAxis, 0);
  }
  ~LabelGripsHeld() {
    // Subentity grips are given back through their own call with the same path. After a refusal
    // the grip array is empty and the loop below does nothing.
    view.subentGripStatus(AcDb::kGripsToBeDeleted, path);
    for (AcDbGripData* grip : grips) delete grip;
  }
  // Points into the record behind the grip, so use it only while the holder lives.
  const RvDbProfileView::GripRecord& recordAt(int i) const {
    return *static_cast<const RvDbProfileView::GripRecord*>(grips[i]->appData());
  }
  // Builds two arrays that run in step, one path for each grip record. An index given twice puts
  // the same grip in twice, which is how the test of a doubled grip works.
  Acad::ErrorStatus move(const std::vector<int>& which, const AcGeVector3d& offset) {
    AcDbFullSubentPathArray paths;
    AcDbVoidPtrArray data;
    for (const int i : which) {
      paths.append(path);
      data.append(grips[i]->appData());
    }
    return view.moveGripPointsAtSubentPaths(paths, data, offset, 0);
  }
  RvDbProfileView& view;
  AcDbFullSubentPath path;
  AcDbGripDataPtrArray grips;
  Acad::ErrorStatus status = Acad::eOk;
};

void expectPointsNear(const std::vector<AcGePoint2d>& got, const std::vector<AcGePoint2d>& expected) {
  // ASSERT leaves this function alone, not the calling test, but it does keep the loop from
  // indexing past the shorter list.
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, expected[i].x, 1e-9) << i;
    EXPECT_NEAR(got[i].y, expected[i].y, 1e-9) << i;
  }
}

// Restores the current project when the test is over.
class LabelGripProjectKept {
public:
  // Project state and GUID are global to the module, so whatever a test sets would carry over into
  // the next one.
  LabelGripProjectKept() { rvutGetProjectData(mState, mGuid); }
  // Runs from the destructor so that the project is also restored when an ASSERT leaves the test
  // early.
  ~LabelGripProjectKept() { rvutSetProjectData(mState, mGuid); }
  // A copy would restore the project a second time, at the end of its own life.
  LabelGripProjectKept(const LabelGripProjectKept&) = delete;
  LabelGripProjectKept& operator=(const LabelGripProjectKept&) = delete;

private:
  int mState = 0;
  GUID mGuid{};
};
}  // namespace

TEST_F(ProfileViewLabelGripTest, StationElevationLabelGripStandsAtItsPlacement) {
  AcDbObjectPointer<RvDbProfileView> view(viewId, AcDb::kForRead);
  const LabelGripsHeld held(*view, -1);
  ASSERT_EQ(held.status, Acad::eOk);
  ASSERT_EQ(held.grips.length(), 1);
  // (400, 20) is drawn at (200, 100).
  EXPECT_TRUE(held.grips[0]->gripPoint().isEqualTo(AcGePoint3d(200, 100, 0)));
  EXPECT_EQ(held.recordAt(0).kind, RvDbProfileView::kGripLabelPoint);
  // Path index -1 is label 0, that is -index - 1; the record also keeps the path it was offered
  // for.
  EXPECT_EQ(held.recordAt(0).labelIndex, 0);
  EXPECT_TRUE(held.recordAt(0).path == held.path);
}

TEST_F(ProfileViewLabelGripTest, TwoPointLabelGripsAtStartMiddleAndEnd) {
  AcDbObjectPointer<RvDbProfileView> view(viewId, AcDb::kForRead);
  const LabelGripsHeld held(*view, -2);
  ASSERT_EQ(held.status, Acad::eOk);
  ASSERT_EQ(held.grips.length(), 3);
  // (100, 10) at (50, 50), (300, 30) at (150, 150), the middle half way in the drawing.
  const AcGePoint3d at[3] = {AcGePoint3d(50, 50, 0), AcGePoint3d(100, 100, 0), AcGePoint3d(150, 150, 0)};
  // This order is relied on by the tests below, which pick grips by position: 0 start, 1 middle, 2
  // end.
  const Adesk::Int32 kinds[3] = {RvDbProfileView::kGripLabelStart, RvDbProfileView::kGripLabelMiddle,
                                 RvDbProfileView::kGripLabelEnd};
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(held.grips[i]->gripPoint().isEqualTo(at[i])) << i;
    EXPECT_EQ(held.recordAt(i).kind, kinds[i]);
    // Path index -2 gives label 1 for all three grips.
    EXPECT_EQ(held.recordAt(i).labelIndex, 1);
  }
}

TEST_F(ProfileViewLabelGripTest, PathsThatNameNoOpenableLabelGiveNoGrips) {
  // A live entity that is not a view label: it opens, but not as the class the view asks for.
  const AcDbObjectId line = appendEntityTo(new AcDbLine(AcGePoint3d::kOrigin, AcGePoint3d(1, 0, 0)));
  const AcDbObjectId erased = appendEntityTo(new AcDbLine(AcGePoint3d::kOrigin, AcGePoint3d(0, 1, 0)));
  {
    AcDbObjectPointer<RvDbProfileView> view(viewId, AcDb::kForWrite);
    view->labelSet().append(line);
    view->labelSet().append(erased);
  }
  // Erased after it was listed and after the view is closed, so the set still holds the id of an
  // object that no longer opens.
  eraseObject(erased);
  // Two sorts of refusal: a path that names no entry of the set gives eNotImplementedYet, while
  // one that does passes on why the object could not be opened. Index -3 is entry 2, the line; -4
  // is entry 3, the erased one.
  struct Case {
    Adesk::GsMarker index;
    Acad::ErrorStatus status;
  };
  // Labels 0..3 exist in the set: -5 is beyond it; 0, positive and the smallest integer name none.
  const Case cases[] = {{-5, Acad::eNotImplementedYet},  {0, Acad::eNotImplementedYet},
                        {3, Acad::eNotImplementedYet},   {INT_MIN, Acad::eNotImplementedYet},
                        {-3, Acad::eNotThatKindOfClass}, {-4, Acad::eWasErased}};
  AcDbObjectPointer<RvDbProfileView> view(viewId, AcDb::kForRead);
  for (const Case& c : cases) {
    const LabelGripsHeld held(*view, c.index);
    EXPECT_EQ(held.status, c.status) << c.index;
    // A refused call must leave no grips behind, whatever its reason.
    EXPECT_TRUE(held.grips.isEmpty()) << c.index;
  }
}

TEST_F(ProfileViewLabelGripTest, DraggingTheStartPastTheEndSwapsThem) {
  struct Case {
    int grip;  // 0 start, 2 end
    AcGeVector3d offset;
    std::vector<AcGePoint2d> placement;
  };
  // 200 across is 400 stations: the start goes from 100 to 500, past the end at 300, and the two trade
  // places; 50 across keeps it before the end. The end 100 back (200 stations) comes to 100, the
  // start's own station, which is no swap; 150 back (300 stations) puts it at 0, before the start.
  const Case cases[] = {
      {0, AcGeVector3d(200, 0, 0), {AcGePoint2d(300, 30), AcGePoint2d(500, 10)}},
      {0, AcGeVector3d(50, 0, 0), {AcGePoint2d(200, 10), AcGePoint2d(300, 30)}},
      {2, AcGeVector3d(-100, 0, 0), {AcGePoint2d(100, 10), AcGePoint2d(100, 30)}},
      {2, AcGeVector3d(-150, 0, 0), {AcGePoint2d(0, 30), AcGePoint2d(100, 10)}},
  };
  // The cases share one label, so its placement is put back before each of them.
  for (const Case& c : cases) {
    {
      // The inner scope closes the label again; the move has to open it for write and could not
      // while it is open here.
      AcDbObjectPointer<RvDbProfileViewLabel> label(twoPointLabel, AcDb::kForWrite);
      label->placement().setStartPoint(AcGePoint2d(100, 10));
      label->placement().setEndPoint(AcGePoint2d(300, 30));
    }
    {
      AcDbObjectPointer<RvDbProfileView> view(viewId, AcDb::kForWrite);
      // Grips are taken anew for each case because the placement has just been reset.
      LabelGripsHeld held(*view, -2);
      ASSERT_EQ(held.grips.length(), 3);
      EXPECT_EQ(held.move({c.grip}, c.offset), Acad::eOk);
    }
    // Points trade places whole, elevation included: the start dragged to (500, 10) becomes the
    // end and (300, 30) the start. The label is read after the view and its grips are gone.
    expectPointsNear(placementOf(twoPointLabel), c.placement);
  }
}

TEST_F(ProfileViewLabelGripTest, ClippedLabelsStayInsideTheFrame) {
  // Each case names the clip switch, the label path, the grip by position, the drawing offset and
  // the placement expected afterwards.
  struct Case {
    bool clip;
    Adesk::GsMarker index;
    int grip;
    AcGeVector3d offset;
    std::vector<AcGePoint2d> placement;
  };
  // 200 up is 40 elevation units: the point label from 20 to 60 leaves the frame (top 50).
  // 120 up is 24: the two-point label's start goes to 34 (inside), its end to 54 (outside), so the
  // middle grip moves neither; 50 up (10) keeps both inside. The start grip moved out stays put.
  const Case cases[] = {
      {true, -1, 0, AcGeVector3d(0, 200, 0), {AcGePoint2d(400, 20)}},
      {false, -1, 0, AcGeVector3d(0, 200, 0), {AcGePoint2d(400, 60)}},
      {true, -1, 0, AcGeVector3d(-50, 25, 0), {AcGePoint2d(300, 25)}},
      {true, -2, 1, AcGeVector3d(0, 120, 0), {AcGePoint2d(100, 10), AcGePoint2d(300, 30)}},
      {false, -2, 1, AcGeVector3d(0, 120, 0), {AcGePoint2d(100, 34), AcGePoint2d(300, 54)}},
      {true, -2, 1, AcGeVector3d(0, 50, 0), {AcGePoint2d(100, 20), AcGePoint2d(300, 40)}},
      {true, -2, 0, AcGeVector3d(-100, 0, 0), {AcGePoint2d(100, 10), AcGePoint2d(300, 30)}},
      {false, -2, 0, AcGeVector3d(-100, 0, 0), {AcGePoint2d(-100, 10), AcGePoint2d(300, 30)}},
  };
  for (const Case& c : cases) {
    // Index -1 is the point label; the other index used in the cases, -2, is the two-point one.
    const AcDbObjectId labelId = c.index == -1 ? pointLabel : twoPointLabel;
    {
      AcDbObjectPointer<RvDbProfileViewLabel> label(labelId, AcDb::kForWrite);
      // The reset has to match the label's type, as each type is read back from different
      // placement values.
      if (c.index == -1) {
        label->placement().setStation(400);
        label->placement().setElevation(20);
      } else {
        label->placement().setStartPoint(AcGePoint2d(100, 10));
        label->placement().setEndPoint(AcGePoint2d(300, 30));
      }
    }
    {
      AcDbObjectPointer<RvDbProfileView> view(viewId, AcDb::kForWrite);
      // Must be set before the move, which is where the switch is looked at. The same offset with
      // the switch off shows that the clip, and nothing else, holds the label back.
      view->setClipLabels(c.clip);
      LabelGripsHeld held(*view, c.index);
      // Stops the test before move() indexes a grip that is not there.
      ASSERT_GT(held.grips.length(), c.grip);
      // A move held back by the frame still returns eOk, so the placement below is what tells the
      // two outcomes apart. For the start grip, 100 to the left is 200 stations: 100 - 200 = -100,
      // before station 0.
      EXPECT_EQ(held.move({c.grip}, c.offset), Acad::eOk);
    }
    expectPointsNear(placementOf(labelId), c.placement);
  }
}

TEST_F(ProfileViewLabelGripTest, AGripOfferedTwiceMovesOnceAndThePathsBecomeMarkers) {
  {
    AcDbObjectPointer<RvDbProfileView> view(viewId, AcDb::kForWrite);
    // Counted beforehand so that the test looks at a marker added by the move and not at one that
    // was there already.
    const int markersBefore = view->gsMarkerCount();
    LabelGripsHeld held(*view, -1);
    // 10 across is 20 stations: once, not twice.
    EXPECT_EQ(held.move({0, 0}, AcGeVector3d(10, 0, 0)), Acad::eOk);
    ASSERT_GT(view->gsMarkerCount(), markersBefore);
    // The newest marker is the index of the moved path, here -1.
    EXPECT_EQ(view->gsMarkerAt(view->gsMarkerCount() - 1), -1);
  }
  // 400 + 10 / 0.5 = 420; moving once for each entry would give 440.
  expectPointsNear(placementOf(pointLabel), {AcGePoint2d(420, 20)});
}

TEST_F(ProfileViewLabelGripTest, GripsOfAViewOfAnotherProjectAreRefused) {
  // Declared first, so it is destroyed last and restores the project after the views and grips
  // below are gone.
  const LabelGripProjectKept kept;
  // The two GUIDs differ in their first field alone, so a comparison that left it out would take
  // them for equal.
  const GUID own{0x2468ace0, 0x1357, 0x9bdf, {9, 8, 7, 6, 5, 4, 3, 2}};
  const GUID other{0x0eca8642, 0x1357, 0x9bdf, {9, 8, 7, 6, 5, 4, 3, 2}};
  {
    AcDbObjectPointer<RvDbProfileView> view(viewId, AcDb::kForWrite);
    // Ties the view to a project. The other tests leave this out and get their grips without
    // setting a current project.
    view->setHasProject(true);
    view->setProjectGUID(own);
  }
  struct Case {
    int state;
    GUID guid;
    Acad::ErrorStatus status;
  };
  // Grips are offered only when a project is current (state 1) and its GUID is the view's. The
  // matching GUID with state 0 is refused all the same.
  for (const Case& c :
       {Case{0, own, Acad::eNotImplementedYet}, Case{1, other, Acad::eNotImplementedYet}, Case{1, own, Acad::eOk}}) {
    rvutSetProjectData(c.state, c.guid);
    AcDbObjectPointer<RvDbProfileView> view(viewId, AcDb::kForRead);
    // Held without a holder here, so the view is told and the grips are deleted by hand below, in
    // that order.
    AcDbGripDataPtrArray frame;
    EXPECT_EQ(view->getGripPoints(frame, 1.0, 5, AcGeVector3d::kZAxis, 0), c.status) << c.state;
    // The full frame set has 4 grips; a refusal must leave the array empty.
    EXPECT_EQ(frame.length(), c.status == Acad::eOk ? 4 : 0);
    view->gripStatus(AcDb::kGripsToBeDeleted);
    for (AcDbGripData* grip : frame) delete grip;
    // The label grips go through the same project check as the frame grips, with 3 grips for the
    // two-point label.
    const LabelGripsHeld label(*view, -2);
    EXPECT_EQ(label.status, c.status) << c.state;
    EXPECT_EQ(label.grips.length(), c.status == Acad::eOk ? 3 : 0);
  }
}

TEST_F(ProfileViewLabelGripTest, EveryGripCarriesTheViewsCallbacks) {
  AcDbObjectPointer<RvDbProfileView> view(viewId, AcDb::kForRead);
  AcDbGripDataPtrArray frame;
  ASSERT_EQ(view->getGripPoints(frame, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
  {
    // The inner scope ends the label holders before the frame grips are released at the end of the
    // test.
    const LabelGripsHeld point(*view, -1);
    const LabelGripsHeld twoPoint(*view, -2);
    // Copies pointers only. The grips still belong to the frame array and the two holders, so
    // nothing is deleted through this list.
    std::vector<AcDbGripData*> all(frame.begin(), frame.end());
    all.insert(all.end(), point.grips.begin(), point.grips.end());
    all.insert(all.end(), twoPoint.grips.begin(), twoPoint.grips.end());
    // 4 of the frame, 1 of the point label and 3 of the two-point label.
    ASSERT_EQ(all.size(), 8u);
    for (AcDbGripData* grip : all) {
      // ASSERT and not EXPECT, since the pointers are called right below and a null one would
      // crash the test run.
      ASSERT_NE(grip->hotGripFunc(), nullptr);
      ASSERT_NE(grip->hoverFunc(), nullptr);
      ASSERT_NE(grip->rtClk(), nullptr);
      ASSERT_NE(grip->toolTipFunc(), nullptr);
      ASSERT_NE(grip->gripOpStatFunc(), nullptr);
      ASSERT_NE(grip->viewportDraw(), nullptr);
      ASSERT_NE(grip->worldDraw(), nullptr);
      EXPECT_EQ(grip->hotGripFunc()(grip, viewId, 0), AcDbGripOperations::eOk);
      EXPECT_EQ(grip->hoverFunc()(grip, viewId, 0), AcDbGripOperations::eOk);
      // The right-click callback takes an array of hot grips, so each grip is passed as an array
      // of one.
      AcDbGripDataPtrArray hot;
      hot.append(grip);
      const ACHAR* menu = nullptr;
      ContextMenuItemIndexPtr item = nullptr;
      EXPECT_EQ(grip->rtClk()(hot, viewId, menu, item), AcDbGripOperations::eOk);
      EXPECT_EQ(grip->toolTipFunc()(grip), nullptr);
      grip->gripOpStatFunc()(grip, viewId, AcDbGripOperations::kGripStart);
      // A new list for each grip, so the zero below speaks for this grip. The viewport callback
      // draws nothing; the glyph comes from the world-draw callback tested further down.
      RvGiDisplayList list;
      RvGiRecordingContext context(list);
      grip->viewportDraw()(grip, context.viewportDraw(), viewId, AcDbGripOperations::kWarmGrip, nullptr, 5);
      EXPECT_EQ(list.size(), 0u);
    }
  }
  // The glyph of each kind, as RvKernel draws it directly; kind 8 draws nothing.
  const int glyphs[12] = {0, 8, 10, 7, 9, 7, 9, 2, -1, 2, 0, 2};
  // Taken from one frame grip but used for all twelve kinds: the callback picks the glyph from the
  // record's kind, not from the grip it was set on.
  const auto drawCallback = frame[0]->worldDraw();
  for (Adesk::Int32 kind = 0; kind < 12; ++kind) {
    // Made by hand, so kinds that this view does not offer are covered as well. The record is
    // declared before the grip that points to it and so outlives it.
    RvDbProfileView::GripRecord record;
    record.kind = kind;
    AcDbGripData grip(AcGePoint3d(30, 40, 0), &record);
    RvGiDisplayList viaGrip;
    {
      RvGiRecordingContext context(viaGrip);
      drawCallback(&grip, context.worldDraw(), viewId, AcDbGripOperations::kWarmGrip, nullptr, 4.0);
    }
    RvGiDisplayList direct;
    // For kind 8 nothing is drawn directly and the list stays empty, so the size check below
    // demands that the callback draws nothing either.
    if (glyphs[kind] >= 0) {
      RvGiRecordingContext context(direct);
      const AcGePoint3d at(30, 40, 0);
      // Same point, status and size as in the callback's call; any difference would show in the
      // recorded points.
      rvobGripWorldDraw(glyphs[kind], &at, context.worldDraw(), viewId, AcDbGripOperations::kWarmGrip, nullptr, 4.0,
                        &AcGeVector2d::kXAxis);
    }
    // Sizes are asserted first, because the loops below index both lists by the length of the
    // direct one.
    ASSERT_EQ(viaGrip.size(), direct.size()) << kind;
    for (size_t i = 0; i < direct.size(); ++i) {
      EXPECT_EQ(viaGrip[i].kind, direct[i].kind) << kind;
      ASSERT_EQ(viaGrip[i].points.size(), direct[i].points.size()) << kind;
      for (size_t k = 0; k < direct[i].points.size(); ++k)
        EXPECT_TRUE(viaGrip[i].points[k].isEqualTo(direct[i].points[k])) << kind;
    }
  }
  // Same order as in the holders: the view is told first, then the grips are deleted.
  view->gripStatus(AcDb::kGripsToBeDeleted);
  for (AcDbGripData* grip : frame) delete grip;
}
