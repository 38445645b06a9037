// The profile view: frame, transforms (plain, reversed, through faults, geology), faults, bounds and
// anchors, lists, copies.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../ProfileViewTestObjects.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewStyle.h"
#include "gegbl.h"

namespace {
// Two uses below share this mark: the x of fault entry 0, and both coordinates when the geology
// inverse has no top profile. It is compared with exact equality, so it has to be the same literal
// the view returns.
constexpr double kNoValueMark = -1e20;

class ProfileViewTest : public rvpfviewtest::ViewDrawingTest {
protected:
  // A view style of the direction, entered in the drawing's view style folder.
  AcDbObjectId viewStyle(const char16_t* name, bool reversed) {
    // The graph direction is the one property set here, so views given two of these styles differ
    // in direction and style id alone.
    auto* style = new RvDbProfileViewStyle;
    style->setGraphDirection(reversed ? RvPf::kGraphRightToLeft : RvPf::kGraphLeftToRight);
    return addStyle(u"View_Object_Styles", name, style);
  }
};

// The parts of a view, deleted with the holder.
struct PartsOf {
  // getFaultViews fills the list with views that the caller must delete, handed out as void
  // pointers. The check is an EXPECT because an ASSERT returns from the function and cannot be
  // used in a constructor; tests assert the list length themselves before calling at().
  explicit PartsOf(const RvDbProfileView& view) { EXPECT_EQ(view.getFaultViews(list), 1); }
  ~PartsOf() {
    // The cast comes before the delete because deleting through a void pointer would run no
    // destructor and is undefined.
    for (int i = 0; i < list.length(); ++i) delete static_cast<RvDbProfileView*>(list[i]);
  }
  RvDbProfileView& at(int i) { return *static_cast<RvDbProfileView*>(list[i]); }
  AcArray<void*> list;
};

// Plan coordinates get a rounding tolerance, but z must be exactly zero: transforms give flat
// points even when the view's position has its own z.
void expectPoint(const AcGePoint3d& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
  EXPECT_EQ(p.z, 0.0);
}
}  // namespace

TEST_F(ProfileViewTest, NewViewDefaultsAndPlainTransform) {
  RvDbProfileView view;
  EXPECT_EQ(view.startStation(), 0.0);
  EXPECT_EQ(view.endStation(), 2000.0);
  EXPECT_EQ(view.endElevation(), 50.0);
  EXPECT_EQ(view.scaleHorizontal(), 0.5);
  EXPECT_EQ(view.scaleVertical(), 5.0);
  EXPECT_EQ(view.scaleGround(), 1.0);
  EXPECT_TRUE(view.showTooltip());
  EXPECT_TRUE(view.clipLabels());
  EXPECT_FALSE(view.useFaults());
  EXPECT_EQ(view.type(), RvSt::kViewProfile);
  EXPECT_EQ(view.objectTypeName(), CString(u"Окно профиля"));
  EXPECT_EQ(view.bandSet().count(0) + view.bandSet().count(1), 0);
  EXPECT_EQ(view.bandSet().ownerDbObject(), &view);
  EXPECT_EQ(view.labelSet().ownerDbObject(), &view);
  expectPoint(view.transToAcad(0, 0, false), 0, 0);
  // With the default scales, 2000 * 0.5 = 1000 across and 50 * 5 = 250 up.
  expectPoint(view.transToAcad(2000, 50, false), 1000, 250);
  // The position is added after scaling: 1000 + 10 = 1010 and 250 + 20 = 270. Its z of 7 must not
  // reach the results, which expectPoint checks.
  view.setPosition(AcGePoint3d(10, 20, 7));
  expectPoint(view.transToAcad(0, 0, true), 10, 20);
  expectPoint(view.transToAcad(AcGePoint2d(2000, 50), false), 1010, 270);
  EXPECT_EQ(view.leftStation(), 0.0);
  EXPECT_EQ(view.rightStation(), 2000.0);
}

TEST_F(ProfileViewTest, ReversedGraph) {
  RvDbProfileView view;
  view.setStyleId(viewStyle(u"Обратный", true));
  view.setPosition(AcGePoint3d(100, 0, 0));
  EXPECT_TRUE(view.isGraphReversed());
  bool negate = false;
  EXPECT_TRUE(view.isGraphReversed(&negate));
  EXPECT_TRUE(negate);
  // In a reversed graph the start station stays at the position and stations run to the left of
  // it: 100 - 100 * 0.5 = 50. That is why the left edge below reads the end station, 2000, and the
  // right edge the start.
  expectPoint(view.transToAcad(100, 0, false), 50, 0);
  EXPECT_EQ(view.leftStation(), 2000.0);
  EXPECT_EQ(view.rightStation(), 0.0);
  // A style that does not open reads as not reversed and leaves the flag alone.
  RvDbProfileView plain;
  // The layer table is a valid object id of another class, so this exercises a style that fails to
  // open as a view style rather than a null id.
  plain.setStyleId(db.layerTableId());
  bool untouched = false;
  EXPECT_FALSE(plain.isGraphReversed(&untouched));
  EXPECT_FALSE(untouched);
}

TEST_F(ProfileViewTest, FrameSettersRefuseTurnedRanges) {
  RvDbProfileView view;
  // Single setters compare against the other end as it stands at that moment, so the order of
  // these calls matters. 2000.5 lies past the end 2000 and is refused; 2000 equals it and is
  // accepted, leaving a range of zero length. After that the end cannot go back to 1999.
  EXPECT_FALSE(view.setStartStation(2000.5));
  EXPECT_TRUE(view.setStartStation(2000));
  EXPECT_FALSE(view.setEndStation(1999));
  EXPECT_FALSE(view.setStartElevation(51));
  EXPECT_TRUE(view.setEndElevation(10));
  EXPECT_FALSE(view.setEndElevation(-1));
  // The four-value setter takes start station, start elevation, end station, end elevation, and
  // does not refuse turned ranges: stations 500 to 100 and elevations 60 to 10 are stored as
  // given.
  EXPECT_TRUE(view.setStationElevation(500, 60, 100, 10));
  EXPECT_EQ(view.startStation(), 500.0);
  EXPECT_EQ(view.endElevation(), 10.0);
  RvDbProfileView frame;
  // Stations are checked with a small tolerance and elevations exactly. On the default frame,
  // -1e-12 passes as a station but fails as an elevation, although both ranges start at 0;
  // 2000.001 is already outside the station tolerance.
  struct Case {
    double value;
    bool station, elevation;
  } cases[] = {{2000 + 1e-12, true, false}, {-1e-12, true, false}, {50 + 1e-12, true, false},
               {2000.001, false, false},    {25, true, true},      {0, true, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(frame.isStationValid(c.value), c.station) << c.value;
    EXPECT_EQ(frame.isElevationValid(c.value), c.elevation) << c.value;
  }
}

TEST_F(ProfileViewTest, OneFaultMakesTwoParts) {
  RvDbProfileView view;
  view.setStationElevation(0, 0, 1000, 50);
  const AcDbObjectId s1 = viewStyle(u"Первый", false), s2 = viewStyle(u"Второй", false);
  // The arguments are station, datum elevation, the style before the fault and the style after it.
  // The result is the index of the new entry, which is 1 for the first fault because entry 0
  // stands for the stretch before it.
  ASSERT_EQ(view.faultNew(500, 80, s1, s2), 1);
  view.setUseFaults(true);
  PartsOf parts(view);
  ASSERT_EQ(parts.list.length(), 2);
  // Each part keeps the full height of the view, 50, and moves it to its own datum, so the second
  // part runs from 80 to 130. Parts have faults switched off, being plain views themselves.
  struct Expected {
    double start, end, datum, top;
    AcDbObjectId style;
  } expected[] = {{0, 500, 0, 50, s1}, {500, 1000, 80, 130, s2}};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(parts.at(i).startStation(), expected[i].start);
    EXPECT_EQ(parts.at(i).endStation(), expected[i].end);
    EXPECT_EQ(parts.at(i).startElevation(), expected[i].datum);
    EXPECT_EQ(parts.at(i).endElevation(), expected[i].top);
    EXPECT_EQ(parts.at(i).styleId(), expected[i].style);
    EXPECT_FALSE(parts.at(i).useFaults());
  }
  // Station 500 belongs to the second part: its datum 80 lies on the bottom line, at the x of 500.
  expectPoint(view.transToAcad(500, 80, true), 250, 0);
  expectPoint(view.transToAcad(499.9, 0, true), 249.95, 0);
  // Through the fault, the height is measured from datum 80: (90 - 80) * 5 = 50. With the last
  // argument false, the same point ignores the fault and lies at 90 * 5 = 450.
  expectPoint(view.transToAcad(700, 90, true), 350, 50);
  expectPoint(view.transToAcad(700, 90, false), 350, 450);
  // Containment follows the part that holds the station: 120 is within 80 to 130 at station 700,
  // but above 0 to 50 at station 300.
  EXPECT_TRUE(view.containsStEl(AcGePoint2d(700, 120)));
  EXPECT_FALSE(view.containsStEl(AcGePoint2d(300, 120)));
  view.setUseFaults(false);
  EXPECT_TRUE(view.containsStEl(AcGePoint2d(300, 40)));
}

TEST_F(ProfileViewTest, AFaultBeforeTheStartSetsTheFirstDatum) {
  RvDbProfileView view;
  view.setStationElevation(200, 0, 1000, 50);
  const AcDbObjectId s1 = viewStyle(u"А", false), s2 = viewStyle(u"Б", false), s3 = viewStyle(u"В", false);
  // The fault at 100 lies before the start station 200, so the stretch before it, with style s1,
  // makes no part. Its datum 30 still governs the view from 200 up to the next fault at 600, which
  // is why there are two parts and not three.
  view.faultNew(100, 30, s1, s2);  // styles [s1, s2]
  view.faultNew(600, 70, s3, s3);  // styles [s1, s3, s2]
  view.setUseFaults(true);
  PartsOf parts(view);
  ASSERT_EQ(parts.list.length(), 2);
  EXPECT_EQ(parts.at(0).startStation(), 200.0);
  EXPECT_EQ(parts.at(0).startElevation(), 30.0);
  EXPECT_EQ(parts.at(0).styleId(), s3);
  EXPECT_EQ(parts.at(1).startElevation(), 70.0);
  EXPECT_EQ(parts.at(1).styleId(), s2);
}

TEST_F(ProfileViewTest, BackAndForthIsTheIdentity) {
  const AcDbObjectId forward = viewStyle(u"Прямой", false), reversed = viewStyle(u"Обратный", true);
  struct Case {
    const char* what;
    bool reversedView;
    bool faults;
  } cases[] = {
      {"plain", false, false}, {"reversed", true, false}, {"faults", false, true}, {"reversed faults", true, true}};
  for (const Case& c : cases) {
    RvDbProfileView view;
    view.setPosition(AcGePoint3d(-35, 12.5, 0));
    view.setStationElevation(100, 10, 1300, 60);
    view.setScale(0.25, 4, 2);
    view.setStyleId(c.reversedView ? reversed : forward);
    if (c.faults) {
      // Both styles of every fault get the view's own direction, so that the parts run the same
      // way as the view.
      const AcDbObjectId own = c.reversedView ? reversed : forward;
      view.faultNew(400, 80, own, own);
      view.faultNew(900, 5, own, own);
      view.setUseFaults(true);
    }
    // Stations 400 and 900 sit exactly on the faults, so the inverse must choose the same part as
    // the forward transform did. Elevation 95 lies above the plain frame of 10 to 60 and must
    // still come back unchanged, so neither direction may clamp to the frame.
    for (double station : {100.0, 250.0, 400.0, 650.5, 900.0, 1299.0}) {
      for (double elevation : {10.0, 33.3, 95.0}) {
        for (bool through : {false, true}) {
          const AcGePoint2d back = view.transToStEl(view.transToAcad(station, elevation, through), through);
          EXPECT_NEAR(back.x, station, 1e-9) << c.what << " " << station << " " << through;
          EXPECT_NEAR(back.y, elevation, 1e-9) << c.what << " " << station << " " << through;
        }
      }
    }
  }
}

TEST_F(ProfileViewTest, FaultEdits) {
  RvDbProfileView view;
  const AcDbObjectId s1 = viewStyle(u"1", false), s2 = viewStyle(u"2", false), s3 = viewStyle(u"3", false),
                     s4 = viewStyle(u"4", false);
  EXPECT_EQ(view.faultNew(500, 80, s1, s2), 1);
  // Adding a fault after the last one inserts its "before" style ahead of the existing last style:
  // [s1, s2] becomes [s1, s3, s2]. The "after" style s4 is not taken, as it is needed just for the
  // first fault.
  EXPECT_EQ(view.faultNew(800, 90, s3, s4), 2);
  ASSERT_EQ(view.faultCount(), 3);
  // Entry 0 is no real fault: it has no station and carries the style of the stretch before the
  // first fault. The count is therefore the number of faults plus one.
  EXPECT_EQ(view.faultAt(0).x, kNoValueMark);
  EXPECT_EQ(view.faultStyleIdAt(0), s1);
  EXPECT_EQ(view.faultStyleIdAt(1), s3);
  EXPECT_EQ(view.faultStyleIdAt(2), s2);
  // A station equal to an existing one within tolerance is refused with -1, even though its
  // elevation and styles differ.
  EXPECT_EQ(view.faultNew(500 + 1e-12, 1, s4, s4), -1);
  EXPECT_EQ(view.faultNew(300, 70, s4, s4), 1);  // inserted before 500 with its style
  EXPECT_EQ(view.faultStyleIdAt(1), s4);
  EXPECT_EQ(view.faultCount(), 4);
  // Moving a fault keeps its elevation and lands it before the first greater one.
  EXPECT_EQ(view.setFaultStation(1, 900), 3);
  EXPECT_EQ(view.faultAt(3).x, 900.0);
  EXPECT_EQ(view.faultAt(3).y, 70.0);
  EXPECT_EQ(view.setFaultStation(3, 600), 2);
  // The fault now at index 2 has station 600, and 800 is taken by the next one, so the move is
  // refused. Entry 0 and an index past the end are refused the same way.
  EXPECT_EQ(view.setFaultStation(2, 800), -1);
  EXPECT_EQ(view.setFaultStation(0, 100), -1);
  EXPECT_EQ(view.setFaultStation(9, 100), -1);
  EXPECT_FALSE(view.faultDelete(0));
  // There are four entries, so 4 is the first index past the end.
  EXPECT_FALSE(view.faultDelete(4));
  EXPECT_EQ(view.faultCount(), 4);
  // Deleting the last fault hands its style to the part before it.
  const AcDbObjectId lastStyle = view.faultStyleIdAt(3);
  EXPECT_TRUE(view.faultDelete(3));
  EXPECT_EQ(view.faultStyleIdAt(2), lastStyle);
  EXPECT_TRUE(view.setFaultElevation(1, 12));
  EXPECT_FALSE(view.setFaultElevation(7, 12));
  EXPECT_TRUE(view.setFaultStyleId(1, s1));
  EXPECT_FALSE(view.setFaultStyleId(-1, s1));
  RvDbProfileView fresh;
  // The default fault creates entry 0 alone, holding a style with no real fault. It works on an
  // empty list only: the second call returns 0 and adds nothing.
  EXPECT_EQ(fresh.defaultFaultNew(s1), 1);
  EXPECT_EQ(fresh.defaultFaultNew(s2), 0);
  EXPECT_EQ(fresh.faultCount(), 1);
}

TEST_F(ProfileViewTest, BoundsAxesAndAnchors) {
  RvDbProfileView view;
  view.setPosition(AcGePoint3d(10, 20, 0));
  const AcGeBoundBlock2d box = view.acadBound();
  EXPECT_EQ(box.minPoint(), AcGePoint2d(10, 20));
  EXPECT_EQ(box.maxPoint(), AcGePoint2d(1010, 270));
  // bound() is in stations and elevations, without scale or position, while acadBound() is in
  // drawing coordinates.
  EXPECT_EQ(view.bound().maxPoint(), AcGePoint2d(2000, 50));
  EXPECT_EQ(view.acadLeftAxe().endPoint(), AcGePoint2d(10, 270));
  EXPECT_EQ(view.acadBottomAxe().endPoint(), AcGePoint2d(1010, 20));
  // Centres come from half the drawn size: 10 + 1000 / 2 = 510 and 20 + 250 / 2 = 145. Values 3 to
  // 11 run left to right in rows from top to bottom, 0 to 2 repeat three of those points, and
  // values past 11 give the origin rather than the view's position.
  struct Case {
    int anchor;
    double x, y;
  } cases[] = {{0, 10, 20},    {1, 510, 145},  {2, 1010, 270}, {3, 10, 270},   {4, 510, 270},
               {5, 1010, 270}, {6, 10, 145},   {7, 510, 145},  {8, 1010, 145}, {9, 10, 20},
               {10, 510, 20},  {11, 1010, 20}, {12, 0, 0},     {255, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(view.acadLocationPoint(static_cast<RvSt::AnchorLocationType>(c.anchor)), AcGePoint2d(c.x, c.y))
        << c.anchor;
  }
}

TEST_F(ProfileViewTest, GeologyTransforms) {
  RvDbProfileView view;
  view.setScale(0.5, 5, 2);
  view.setGroundOffset(3);
  // Depths are measured from the top profile, so without one neither direction has an answer: the
  // forward transform gives the origin and the inverse gives the mark in both coordinates.
  EXPECT_EQ(view.transToAcadForGeology(100, 10), AcGePoint3d::kOrigin);  // no top profile
  EXPECT_EQ(view.transToViewForGeology(AcGePoint3d(50, 0, 0)), AcGePoint2d(kNoValueMark, kNoValueMark));
  AcArray<AcGePoint2d> top;
  top.append(AcGePoint2d(0, 40));
  top.append(AcGePoint2d(2000, 40));
  view.setGeologyTopProfile(top);
  // Top at elevation 40 lies at y 200; 10 below it, at scale 2 and offset 3: 200 - 20 - 3.
  expectPoint(view.transToAcadForGeology(100, 30), 50, 177);
  // The inverse finds station 50 / 0.5 = 100 first, because the top must be known there: (200 - 3
  // - 177) / 2 = 10 below elevation 40 gives 30.
  const AcGePoint2d back = view.transToViewForGeology(AcGePoint3d(50, 177, 0));
  EXPECT_NEAR(back.x, 100, 1e-9);
  EXPECT_NEAR(back.y, 30, 1e-9);
}

TEST_F(ProfileViewTest, ListsOfEntitiesAndWipeouts) {
  RvDbProfileView view;
  EXPECT_TRUE(view.entityAppend(idA()));
  // The list holds an id once; a repeated append is refused and leaves the count alone.
  EXPECT_FALSE(view.entityAppend(idA()));
  EXPECT_TRUE(view.entityAppend(idB()));
  EXPECT_EQ(view.entityCount(), 2);
  EXPECT_TRUE(view.entityRemove(idA()));
  EXPECT_FALSE(view.entityRemove(idA()));
  // Removal closes the gap, so the second id moves to index 0. Reading past the end gives a null
  // id, and removing there returns false.
  EXPECT_EQ(view.entityIdAt(0), idB());
  EXPECT_TRUE(view.entityIdAt(5).isNull());
  EXPECT_FALSE(view.entityRemoveAt(3));
  EXPECT_TRUE(view.entityRemoveAt(0));
  EXPECT_EQ(view.wipeoutNew(1, 2), 0);
  EXPECT_EQ(view.wipeoutNew(3, 4), 1);
  EXPECT_EQ(view.wipeoutAt(1), AcGePoint2d(3, 4));
  EXPECT_TRUE(view.wipeoutDelete(0));
  EXPECT_FALSE(view.wipeoutDelete(4));
  EXPECT_EQ(view.wipeoutCount(), 1);
}

// The alignment link is filed: its change is recorded, so cancelling the open gives the old link back.
TEST_F(ProfileViewTest, AlignmentLinkChangesAreRecorded) {
  auto* view = new RvDbProfileView;
  view->setAlignmentId(idA());
  // The view must be in the drawing and closed first, so that the change below happens in an open
  // of its own that can be cancelled.
  const AcDbObjectId viewId = appendEntityTo(view);
  RvDbProfileView* open = nullptr;
  ASSERT_EQ(acdbOpenObject(open, viewId, AcDb::kForWrite), Acad::eOk);
  open->setAlignmentId(idB());
  EXPECT_EQ(open->planEntityId(), idB());
  // cancel() both undoes the change and closes the object, so the pointer may not be used again
  // until the next open sets it.
  ASSERT_EQ(open->cancel(), Acad::eOk);
  ASSERT_EQ(acdbOpenObject(open, viewId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(open->alignmentId(), idA());
  open->close();
}

TEST_F(ProfileViewTest, CopiesTakeTheFieldsAndOwnTheirSets) {
  RvDbProfileView source;
  source.setStationElevation(10, 20, 30, 40);
  source.setAlignmentId(idA());
  source.faultNew(15, 25, idB(), idC());
  source.bandSet().append(new RvRsProfileViewBand(RvRsProfileViewBand::kBandStationData), 1);
  source.labelSet().append(idC());
  source.setShowGeology(true);
  source.setGroundOffset(2.5);
  // The clone is not in a drawing, so nothing else deletes it and the smart pointer owns it.
  std::unique_ptr<RvDbProfileView> clone(static_cast<RvDbProfileView*>(source.clone()));
  EXPECT_EQ(clone->startElevation(), 20.0);
  EXPECT_EQ(clone->alignmentId(), idA());
  EXPECT_EQ(clone->faultCount(), 2);
  EXPECT_EQ(clone->faultStyleIdAt(1), idC());
  EXPECT_TRUE(clone->showGeology());
  EXPECT_EQ(clone->groundOffset(), 2.5);
  ASSERT_EQ(clone->bandSet().count(1), 1);
  // Bands are objects, so the clone needs copies of its own whose owner is the clone; a band still
  // owned by the source would report its changes to the wrong view. Labels are held as ids, so the
  // same id is expected in both sets.
  EXPECT_NE(clone->bandSet().at(0, 1), source.bandSet().at(0, 1));
  EXPECT_EQ(clone->bandSet().at(0, 1)->ownerDbObject(), clone.get());
  EXPECT_EQ(clone->labelSet().at(0), idC());
  EXPECT_EQ(clone->labelSet().ownerDbObject(), clone.get());
}

// The band set of a view checks the view: its changes are the view's, recorded with it for undo.
TEST_F(ProfileViewTest, BandChangesAreTheViewsChanges) {
  auto* view = new RvDbProfileView;
  view->bandSet().append(new RvRsProfileViewBand(RvRsProfileViewBand::kBandVerticalGeometry), 1);
  const AcDbObjectId viewId = appendEntityTo(view);
  RvDbProfileView* open = nullptr;
  ASSERT_EQ(acdbOpenObject(open, viewId, AcDb::kForWrite), Acad::eOk);
  // The two edits touch both band lists, an addition to list 0 and a removal from list 1, so the
  // cancel has to take back a change of each kind.
  open->bandSet().append(new RvRsProfileViewBand, 0);
  open->bandSet().removeAt(0, 1);
  EXPECT_EQ(open->bandSet().count(0), 1);
  ASSERT_EQ(open->cancel(), Acad::eOk);
  ASSERT_EQ(acdbOpenObject(open, viewId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(open->bandSet().count(0), 0);
  ASSERT_EQ(open->bandSet().count(1), 1);
  EXPECT_EQ(open->bandSet().at(0, 1)->type(), RvRsProfileViewBand::kBandVerticalGeometry);
  // The band brought back by the cancel must have the view as owner again, or its later changes
  // would not be recorded with the view.
  EXPECT_EQ(open->bandSet().at(0, 1)->ownerDbObject(), open);
  open->close();
}
