// The grade-line strip under a profile view: its frame, one grade line per tangent of the inner PVIs,
// the grade text of rising tangents, the marker entries, subentity picking, grips and registration.
#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <utility>
#include <vector>

#include "../ProfileViewTestObjects.h"
#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandEditVG.h"
#include "RvDbProfileViewStyle.h"
#include "RvPfObjectsApp.h"
#include "dbgrip.h"
#include "dbmtext.h"
#include "dbobjptr.h"
#include "gemat3d.h"
#include "girecord.h"
#include "rxclass.h"

namespace {

// The entity with its text width rule within reach.
class BandEditVGProbe : public RvDbProfileViewBandEditVG {
public:
  using RvDbProfileViewBandEditVG::correctTextSize;
};

// A line of the strip as drawn: from, to, marker and colour.
struct BandEditVGLine {
  double x0, y0, x1, y1;
  Adesk::LongPtr marker;
  Adesk::UInt16 color;
};

class ProfileBandEditVGTest : public rvpfviewtest::ViewDrawingTest {
protected:
  static void SetUpTestSuite() {
    rvpfviewtest::registerViewClasses();
    RvDbProfileViewBandEditVG::rxInit();
  }

  // A view from (100, 200), stations from `start` to 1000 and elevations 0 to 50 at the scales 0.5
  // across and 5 up; its bottom axis runs at y 200, so the strip lies between y 190 and 200.
  AcDbObjectId addView(double start, bool reversed = false) {
    auto* view = new RvDbProfileView;
    view->setPosition(AcGePoint3d(100, 200, 0));
    view->setStationElevation(start, 0, 1000, 50);
    view->setScale(0.5, 5, 1);
    if (reversed) {
      auto* style = new RvDbProfileViewStyle;
      style->setGraphDirection(RvPf::kGraphRightToLeft);
      view->setStyleId(addStyle(u"View_Object_Styles", u"Справа налево", style));
    }
    return appendEntityTo(view);
  }

  AcDbObjectId addProfile(std::initializer_list<std::pair<double, double>> pvis) {
    auto* profile = new RvDbProfile;
    for (const auto& [station, elevation] : pvis) profile->pviAppend(station, elevation);
    return appendEntityTo(profile);
  }

  // Draws the entity; what worldDraw answered.
  static bool draw(RvDbProfileViewBandEditVG& entity, RvGiDisplayList& list) {
    RvGiRecordingContext context(list);
    return context.draw(&entity);
  }

  // The polylines drawn, in order.
  static std::vector<BandEditVGLine> linesOf(const RvGiDisplayList& list) {
    std::vector<BandEditVGLine> lines;
    for (const RvGiPrimitive& p : list.primitives()) {
      if (p.kind != RvGiPrimitive::kPolyline || p.points.size() != 2) continue;
      lines.push_back(
          {p.points[0].x, p.points[0].y, p.points[1].x, p.points[1].y, p.traits.selectionMarker, p.traits.colorIndex});
    }
    return lines;
  }

  static void expectLines(const std::vector<BandEditVGLine>& got, const std::vector<BandEditVGLine>& expected,
                          bool withColor) {
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].x0, expected[i].x0, 1e-9) << i;
      EXPECT_NEAR(got[i].y0, expected[i].y0, 1e-9) << i;
      EXPECT_NEAR(got[i].x1, expected[i].x1, 1e-9) << i;
      EXPECT_NEAR(got[i].y1, expected[i].y1, 1e-9) << i;
      EXPECT_EQ(got[i].marker, expected[i].marker) << i;
      if (withColor) { EXPECT_EQ(got[i].color, expected[i].color) << i; }
    }
  }
};

constexpr Adesk::LongPtr kBandEditFrame = INT_MIN;

// The strip of a view from x 100 to x 600 (stations 0 to 1000 at 0.5): left side up, top to the right,
// right side down, bottom back to the left.
const std::vector<BandEditVGLine> kBandEditFrameLines = {
    {100, 190, 100, 200, kBandEditFrame, 256},
    {100, 200, 600, 200, kBandEditFrame, 256},
    {600, 200, 600, 190, kBandEditFrame, 256},
    {600, 190, 100, 190, kBandEditFrame, 256},
};

}  // namespace

TEST_F(ProfileBandEditVGTest, TwoPVIsGiveTheFrameOnly) {
  RvDbProfileViewBandEditVG entity;
  entity.setData(addView(0), addProfile({{100, 10}, {300, 20}}));
  RvGiDisplayList list;
  EXPECT_TRUE(draw(entity, list));
  EXPECT_EQ(list.size(), 4u);
  expectLines(linesOf(list), kBandEditFrameLines, false);
  EXPECT_TRUE(entity.gsMarkers().empty());
}

TEST_F(ProfileBandEditVGTest, RisingLevelAndFallingTangentsOfTheInnerPVIs) {
  // PVIs at stations 100, 300, 500, 700 (x 150, 250, 350, 450): rising 0.05, level, falling -0.05.
  RvDbProfileViewBandEditVG entity;
  entity.setData(addView(0), addProfile({{100, 10}, {300, 20}, {500, 20}, {700, 10}}));
  RvGiDisplayList list;
  EXPECT_TRUE(draw(entity, list));
  std::vector<BandEditVGLine> expected = kBandEditFrameLines;
  // The second PVI: its rising tangent before (marker 1, then its text under 2), its level one after;
  // the third PVI: the same level tangent again, then its falling one after.
  expected.push_back({150, 190, 250, 200, 1, 1});
  expected.push_back({250, 195, 350, 195, 3, 1});
  expected.push_back({250, 195, 350, 195, 4, 1});
  expected.push_back({350, 200, 450, 190, 5, 1});
  expectLines(linesOf(list), expected, true);

  // The grade text: the drawing's grade format, three decimals without grade settings.
  std::vector<const RvGiPrimitive*> texts;
  for (const RvGiPrimitive& p : list.primitives())
    if (p.kind == RvGiPrimitive::kText) texts.push_back(&p);
  ASSERT_FALSE(texts.empty());
  for (const RvGiPrimitive* text : texts) {
    EXPECT_EQ(text->traits.selectionMarker, 2);
    EXPECT_EQ(text->traits.colorIndex, 7);
  }
  EXPECT_EQ(texts[0]->text, u"0.050");
  // Hung from its top-left corner half a unit right of the line's start and below the strip's top.
  EXPECT_NEAR(texts[0]->position.x, 150.5, 1e-9);
  EXPECT_LT(texts[0]->position.y, 199.5);
  EXPECT_GT(texts[0]->position.y, 199.5 - 2 * 0.5);

  const auto& markers = entity.gsMarkers();
  ASSERT_EQ(markers.size(), 5u);
  const Adesk::Int32 types[] = {0, 2, 0, 0, 0};
  for (Adesk::Int32 m = 1; m <= 5; ++m) {
    ASSERT_EQ(markers.count(m), 1u) << m;
    EXPECT_EQ(markers.at(m).type, types[m - 1]) << m;
    EXPECT_EQ(markers.at(m).gsMarker, m) << m;
    EXPECT_EQ(markers.at(m).reserved, 0) << m;
  }
  // A later draw overwrites the same entries.
  RvGiDisplayList again;
  EXPECT_TRUE(draw(entity, again));
  EXPECT_EQ(entity.gsMarkers().size(), 5u);
}

TEST_F(ProfileBandEditVGTest, TangentsReachingBeyondTheViewAreSkipped) {
  // The view starts at 150 (x 100) and ends at 1000 (x 525): the first tangent, 100-300, starts before
  // it and goes with its text; the second, 300-500 (x 175-275), falls and is drawn once per PVI; the
  // last, 500-1100, ends after it.
  RvDbProfileViewBandEditVG entity;
  entity.setData(addView(150), addProfile({{100, 10}, {300, 20}, {500, 10}, {1100, 12}}));
  RvGiDisplayList list;
  EXPECT_TRUE(draw(entity, list));
  const std::vector<BandEditVGLine> expected = {
      {100, 190, 100, 200, kBandEditFrame, 256},
      {100, 200, 525, 200, kBandEditFrame, 256},
      {525, 200, 525, 190, kBandEditFrame, 256},
      {525, 190, 100, 190, kBandEditFrame, 256},
      {175, 200, 275, 190, 1, 1},
      {175, 200, 275, 190, 2, 1},
  };
  expectLines(linesOf(list), expected, true);
  for (const RvGiPrimitive& p : list.primitives()) EXPECT_NE(p.kind, RvGiPrimitive::kText);
}

TEST_F(ProfileBandEditVGTest, AStationAtTheViewsEndWithinTheToleranceCounts) {
  // The view ends at 1000; a PVI a hair past it still counts as on the end.
  RvDbProfileViewBandEditVG entity;
  entity.setData(addView(0), addProfile({{0, 10}, {500, 10}, {1000 + 1e-12, 10}}));
  RvGiDisplayList list;
  EXPECT_TRUE(draw(entity, list));
  const std::vector<BandEditVGLine> lines = linesOf(list);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_NEAR(lines[4].x0, 100, 1e-9);
  EXPECT_NEAR(lines[5].x1, 600, 1e-9);
}

TEST_F(ProfileBandEditVGTest, TangentsTooShortAcrossTheDrawingAreSkipped) {
  // 0.001 of station is 0.0005 across at scale 0.5: not drawn; the tangent after it is.
  RvDbProfileViewBandEditVG entity;
  entity.setData(addView(0), addProfile({{100, 10}, {100.001, 10}, {300, 10}}));
  RvGiDisplayList list;
  EXPECT_TRUE(draw(entity, list));
  const std::vector<BandEditVGLine> lines = linesOf(list);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[4].marker, 1);
  EXPECT_NEAR(lines[4].x1, 250, 1e-9);
}

TEST_F(ProfileBandEditVGTest, AReversedViewRunsRightToLeft) {
  // Reversed: station s lies at x 100 - 0.5 s; the bottom axis runs from station 1000 (x -400) on the
  // left to station 0 (x 100) on the right.
  RvDbProfileViewBandEditVG entity;
  entity.setData(addView(0, true), addProfile({{100, 10}, {300, 20}, {500, 20}}));
  RvGiDisplayList list;
  EXPECT_TRUE(draw(entity, list));
  const std::vector<BandEditVGLine> expected = {
      {-400, 190, -400, 200, kBandEditFrame, 256},
      {-400, 200, 100, 200, kBandEditFrame, 256},
      {100, 200, 100, 190, kBandEditFrame, 256},
      {100, 190, -400, 190, kBandEditFrame, 256},
      {50, 190, -50, 200, 1, 1},
      {-50, 195, -150, 195, 3, 1},
  };
  expectLines(linesOf(list), expected, true);
}

TEST_F(ProfileBandEditVGTest, WithoutItsViewOrProfileNothingIsDrawn) {
  const AcDbObjectId viewId = addView(0);
  const AcDbObjectId profileId = addProfile({{100, 10}, {300, 20}, {500, 10}});
  const std::pair<AcDbObjectId, AcDbObjectId> cases[] = {
      {AcDbObjectId::kNull, profileId}, {viewId, AcDbObjectId::kNull}, {profileId, profileId}, {viewId, viewId}};
  for (const auto& [view, profile] : cases) {
    RvDbProfileViewBandEditVG entity;
    entity.setData(view, profile);
    RvGiDisplayList list;
    EXPECT_FALSE(draw(entity, list));
    EXPECT_EQ(list.size(), 0u);
    EXPECT_TRUE(entity.gsMarkers().empty());
  }
  // The view and the profile were closed again on the way out.
  AcDbObjectPointer<RvDbProfileView> view(viewId, AcDb::kForWrite);
  EXPECT_EQ(view.openStatus(), Acad::eOk);
  AcDbObjectPointer<RvDbProfile> profile(profileId, AcDb::kForWrite);
  EXPECT_EQ(profile.openStatus(), Acad::eOk);
}

TEST_F(ProfileBandEditVGTest, PickingAMarkerGivesTheClassSubentityPath) {
  auto* made = new RvDbProfileViewBandEditVG;
  made->setData(addView(0), addProfile({{100, 10}, {300, 20}, {500, 10}}));
  const AcDbObjectId id = appendEntityTo(made);
  AcDbObjectPointer<RvDbProfileViewBandEditVG> entity(id, AcDb::kForWrite);
  ASSERT_EQ(entity.openStatus(), Acad::eOk);
  RvGiDisplayList list;
  ASSERT_TRUE(draw(*entity, list));
  const AcGeMatrix3d identity;
  int count = -1;
  AcDbFullSubentPath* paths = nullptr;
  ASSERT_EQ(entity->getSubentPathsAtGsMarker(AcDb::kClassSubentType, 1, AcGePoint3d::kOrigin, identity, count, paths),
            Acad::eOk);
  ASSERT_EQ(count, 1);
  ASSERT_NE(paths, nullptr);
  EXPECT_EQ(paths[0].objectIds().length(), 1);
  EXPECT_EQ(paths[0].objectIds()[0], id);
  EXPECT_EQ(paths[0].subentId().type(), AcDb::kClassSubentType);
  EXPECT_EQ(paths[0].subentId().index(), 1);
  EXPECT_EQ(paths[0].subentId().typeClass(), RvDbProfileViewBandEditVG::desc());
  // The path names the first grade line: marker 1 back, and it is a grade line.
  AcArray<Adesk::GsMarker> markers;
  EXPECT_EQ(entity->getGsMarkersAtSubentPath(paths[0], markers), Acad::eOk);
  ASSERT_EQ(markers.length(), 1);
  EXPECT_EQ(markers[0], 1);
  EXPECT_EQ(entity->gsMarkers().at(1).type, RvDbProfileViewBandEditVG::kMarkerGradeLine);
  delete[] paths;
}

TEST_F(ProfileBandEditVGTest, StatusesOfMarkersGripsMovesAndDeletion) {
  RvDbProfileViewBandEditVG entity;
  const AcGeMatrix3d identity;
  for (Adesk::GsMarker marker : {Adesk::GsMarker(0), Adesk::GsMarker(-1), Adesk::GsMarker(kBandEditFrame)}) {
    int count = -1;
    AcDbFullSubentPath* paths = reinterpret_cast<AcDbFullSubentPath*>(&count);
    EXPECT_EQ(
        entity.getSubentPathsAtGsMarker(AcDb::kClassSubentType, marker, AcGePoint3d::kOrigin, identity, count, paths),
        Acad::eInvalidInput)
        << marker;
    EXPECT_EQ(count, 0);
    EXPECT_EQ(paths, nullptr);
  }
  const AcDbFullSubentPath path(AcDb::kClassSubentType, 4);
  AcArray<Adesk::GsMarker> markers;
  markers.append(9);
  EXPECT_EQ(entity.getGsMarkersAtSubentPath(path, markers), Acad::eOk);
  ASSERT_EQ(markers.length(), 2);
  EXPECT_EQ(markers[1], 4);

  AcDbGripDataPtrArray grips;
  EXPECT_EQ(entity.getGripPointsAtSubentPath(path, grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eNotApplicable);
  EXPECT_TRUE(grips.isEmpty());
  AcDbFullSubentPathArray paths;
  paths.append(path);
  AcDbVoidPtrArray appData;
  EXPECT_EQ(entity.moveGripPointsAtSubentPaths(paths, appData, AcGeVector3d(1, 2, 0), 0), Acad::eOk);
  EXPECT_EQ(entity.deleteSubentPaths(paths), Acad::eOk);
}

TEST_F(ProfileBandEditVGTest, SetDataAndTheTextWidth) {
  RvDbProfileViewBandEditVG entity;
  EXPECT_TRUE(entity.viewId().isNull());
  EXPECT_TRUE(entity.profileId().isNull());
  entity.setData(idA(), idB());
  EXPECT_EQ(entity.viewId(), idA());
  EXPECT_EQ(entity.profileId(), idB());

  AcDbMText text;
  text.setTextHeight(3.0);
  BandEditVGProbe::correctTextSize(&text, 99.0, 40.0);
  EXPECT_DOUBLE_EQ(text.width(), 20.0);
  EXPECT_DOUBLE_EQ(text.textHeight(), 3.0);
  BandEditVGProbe::correctTextSize(nullptr, 1.0, 1.0);
}

TEST_F(ProfileBandEditVGTest, RegisteredOnRequestOnly) {
  AcRxClass* cls = RvDbProfileViewBandEditVG::desc();
  ASSERT_NE(cls, nullptr);
  EXPECT_EQ(CString(cls->name()), CString(u"RvDbProfileViewBandEditVG"));
  ASSERT_NE(cls->myParent(), nullptr);
  EXPECT_EQ(CString(cls->myParent()->name()), CString(u"RvDbStyleEntity"));
  EXPECT_EQ(CString(cls->dxfName()), CString(u"RVDBPROFILEVIEWBANDEDITVG"));
  EXPECT_EQ(cls->proxyFlags(), 0);
  int dwgVersion = 0;
  int maintenance = 0;
  ASSERT_EQ(cls->getClassVersion(dwgVersion, maintenance), Acad::eOk);
  EXPECT_EQ(dwgVersion, 33);
  EXPECT_EQ(maintenance, 174);
  const CString tabs(u"\t\t\t\t\t\t");
  EXPECT_EQ(CString(cls->appName())
                .Find(CString(u"RvProfile") + tabs + u"|Product Desc:     " + u"Object of RvDbProfileViewBandEditVG" +
                      tabs + u"|Company:"),
            0);
  // Registering again is harmless.
  RvDbProfileViewBandEditVG::rxInit(nullptr);
  EXPECT_EQ(RvDbProfileViewBandEditVG::desc(), cls);
  AcRxObject* made = cls->create();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->isKindOf(RvDbProfileViewBandEditVG::desc()));
  delete made;
  // The module's own start-up list leaves it out.
  int count = 0;
  const ACHAR* const* names = rvProfileClassNames(count);
  for (int i = 0; i < count; ++i) EXPECT_NE(CString(names[i]), CString(u"RvDbProfileViewBandEditVG")) << i;
}

TEST_F(ProfileBandEditVGTest, ErasingTheStripLeavesItsViewAndProfile) {
  const AcDbObjectId viewId = addView(0);
  const AcDbObjectId profileId = addProfile({{100, 10}, {300, 20}, {500, 10}});
  auto* made = new RvDbProfileViewBandEditVG;
  made->setData(viewId, profileId);
  const AcDbObjectId id = appendEntityTo(made);
  eraseObject(id);
  for (const AcDbObjectId& kept : {viewId, profileId}) {
    AcDbObjectPointer<AcDbEntity> entity(kept, AcDb::kForRead);
    ASSERT_EQ(entity.openStatus(), Acad::eOk);
    EXPECT_FALSE(entity->isErased());
  }
}
