// How a profile draws itself in its views: curve sampling, tangents and arrows, PVI marks, the profile
// line, faults, dragging, the view switch, work elevations, the 3D polyline in plan and the model images.
// Every view maps station and elevation one to one onto drawing x and y, so the expected drawing points
// are the stations and elevations worked by hand.
#include <climits>
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ProfileDrawTestSupport.h"
#include "RvDbProfile.h"
#include "RvDbProfileLabelSet.h"
#include "RvDbProfileView.h"
#include "RvRsProfileGenerator.h"
#include "RvRsProfileOverride.h"
#include "RvRsProfilePVI.h"
#include "dbents.h"
#include "dbobjptr.h"

namespace {

using rvpfdrawtest::chainXs;
using rvpfdrawtest::componentColour;
using rvpfdrawtest::primitivesOfColour;
using Style = RvDbProfileStyle;

constexpr double kDrawTolerance = 1e-9;

class ProfileDrawTest : public rvpfdrawtest::ProfileDrawFixture {};

void expectXs(const std::vector<double>& actual, const std::vector<double>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-6) << i;
}

// ---- curves ----

struct ProfileDrawSamplingCase {
  Style::FixingType fixing;
  Adesk::UInt32 count;
  double step;
  std::vector<double> offsets;  // from the curve start, along the projection
};

class ProfileDrawSamplingTest : public rvpfdrawtest::ProfileDrawFixture,
                                public ::testing::WithParamInterface<ProfileDrawSamplingCase> {};

// A parabola 25 long at the PVI (50, 15) between (0, 10) and (100, 10) starts at station 37.5.
TEST_P(ProfileDrawSamplingTest, ParabolaIsSampledByStepOrCount) {
  const ProfileDrawSamplingCase& c = GetParam();
  const AcDbObjectId style = addDrawStyle({Style::kParabola}, [&](Style& s) {
    s.setCurveFixingType(c.fixing);
    s.setCurveSegmentCount(c.count);
    s.setCurveSegmentStep(c.step);
  });
  const AcDbObjectId view = addDrawView(0, 0, 100, 50);
  const AcDbObjectId profile = addDrawProfile({{0, 10}, {50, 15}, {100, 10}}, style, {view}, [](RvDbProfile& p) {
    ASSERT_TRUE(p.pviAt(1)->setCurveParabolic(0, 25, 0));
  });
  std::vector<double> expected;
  for (const double offset : c.offsets) expected.push_back(37.5 + offset);
  expectXs(chainXs(drawProfile(profile), componentColour(Style::kParabola)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ProfileDrawSamplingTest,
    ::testing::Values(ProfileDrawSamplingCase{Style::kFixingByStep, 6, 10.0, {0, 10, 20, 25}},
                      ProfileDrawSamplingCase{Style::kFixingByStep, 6, 12.5, {0, 12.5, 25}},
                      // A step that is not positive samples by the count.
                      ProfileDrawSamplingCase{Style::kFixingByStep, 6, 0.0, {0, 5, 10, 15, 20, 25}},
                      ProfileDrawSamplingCase{Style::kFixingByStep, 3, -5.0, {0, 12.5, 25}},
                      ProfileDrawSamplingCase{Style::kFixingByCount, 6, 10.0, {0, 5, 10, 15, 20, 25}}));

// Lengths 20 and 10 at the PVI (50, 15): the halves meet at station 50, which is sampled once and
// carries the fixing cross.
TEST_F(ProfileDrawTest, AsymmetricCurveDrawsItsJunctionOnceWithACross) {
  const AcDbObjectId style = addDrawStyle({Style::kParabola, Style::kThrough}, [](Style& s) {
    s.setCurveFixingType(Style::kFixingByStep);
    s.setCurveSegmentStep(10);
  });
  const AcDbObjectId view = addDrawView(0, 0, 100, 50);
  const AcDbObjectId profile = addDrawProfile({{0, 10}, {50, 15}, {100, 10}}, style, {view}, [](RvDbProfile& p) {
    ASSERT_TRUE(p.pviAt(1)->setCurveAsymmetric(0, 20, 10, 0));
  });
  const RvGiDisplayList list = drawProfile(profile);
  expectXs(chainXs(list, componentColour(Style::kParabola)), {30, 40, 50, 60});
  const auto cross = primitivesOfColour(list, componentColour(Style::kThrough));
  ASSERT_EQ(cross.size(), 2u);
  for (const RvGiPrimitive* arm : cross) EXPECT_NEAR((arm->points[0].x + arm->points[1].x) / 2, 50, 1e-6);
}

// Grades +0.1 and -0.1 make the arc symmetric about the PVI: three samples are its ends and station 50.
TEST_F(ProfileDrawTest, CircularCurveIsSampledByCountWithBothEnds) {
  const AcDbObjectId style =
      addDrawStyle({Style::kCurve, Style::kExtension}, [](Style& s) { s.setCurveSegmentCount(3); });
  const AcDbObjectId view = addDrawView(0, 0, 100, 50);
  double start = 0, end = 0;
  const AcDbObjectId profile = addDrawProfile({{0, 10}, {50, 15}, {100, 10}}, style, {view}, [&](RvDbProfile& p) {
    ASSERT_TRUE(p.pviAt(1)->setCurveCircular(1, 200, 0));
    start = p.pviAt(1)->curveStartStation();
    end = p.pviAt(1)->curveEndStation();
  });
  const RvGiDisplayList list = drawProfile(profile);
  EXPECT_NEAR(start + end, 100, 1e-6);
  expectXs(chainXs(list, componentColour(Style::kCurve)), {start, 50, end});
  // The extensions run from both curve ends to the PVI.
  const auto extensions = primitivesOfColour(list, componentColour(Style::kExtension));
  ASSERT_EQ(extensions.size(), 2u);
  EXPECT_NEAR(extensions[0]->points[0].x, start, 1e-6);
  EXPECT_NEAR(extensions[1]->points[0].x, end, 1e-6);
  for (const RvGiPrimitive* line : extensions) EXPECT_TRUE(line->points[1].isEqualTo(AcGePoint3d(50, 15, 0)));
}

// ---- tangents, arrows and PVI marks ----

struct ProfileDrawTangentCase {
  int component;
  int viewNumber;  // the profile's number is 1
  size_t primitives;
};

class ProfileDrawTangentTest : public rvpfdrawtest::ProfileDrawFixture,
                               public ::testing::WithParamInterface<ProfileDrawTangentCase> {};

// Two tangents: one line each in a view of the profile's own alignment, ten pieces each in a view of
// another; the arrow (three strokes) is the same in both.
TEST_P(ProfileDrawTangentTest, TangentsAreCutIntoPiecesOnlyInAViewOfAnotherAlignment) {
  const ProfileDrawTangentCase& c = GetParam();
  const AcDbObjectId style = addDrawStyle({c.component}, [](Style& s) { s.setTangentSegmentCount(10); });
  const AcDbObjectId view = addDrawView(0, 0, 100, 50, [&](RvDbProfileView& v) { v.setNumber(c.viewNumber); });
  const AcDbObjectId profile =
      addDrawProfile({{0, 10}, {50, 15}, {100, 10}}, style, {view}, [](RvDbProfile& p) { p.setNumber(1); });
  const RvGiDisplayList list = drawProfile(profile);
  EXPECT_EQ(primitivesOfColour(list, componentColour(c.component)).size(), c.primitives);
  EXPECT_EQ(list.size(), c.primitives);
}

INSTANTIATE_TEST_SUITE_P(Views, ProfileDrawTangentTest,
                         ::testing::Values(ProfileDrawTangentCase{Style::kTangent, 1, 2},
                                           ProfileDrawTangentCase{Style::kTangent, 2, 20},
                                           ProfileDrawTangentCase{Style::kArrow, 1, 6},
                                           ProfileDrawTangentCase{Style::kArrow, 2, 6}));

TEST_F(ProfileDrawTest, TangentPiecesJoinFromOnePVIToTheNext) {
  const AcDbObjectId style = addDrawStyle({Style::kTangent}, [](Style& s) { s.setTangentSegmentCount(4); });
  const AcDbObjectId view = addDrawView(0, 0, 100, 50, [](RvDbProfileView& v) { v.setNumber(2); });
  const AcDbObjectId profile =
      addDrawProfile({{0, 10}, {40, 14}}, style, {view}, [](RvDbProfile& p) { p.setNumber(1); });
  const RvGiDisplayList list = drawProfile(profile);
  ASSERT_EQ(list.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(list[i].points[0].isEqualTo(AcGePoint3d(10.0 * i, 10 + i, 0))) << i;
    EXPECT_TRUE(list[i].points[1].isEqualTo(AcGePoint3d(10.0 * (i + 1), 11 + i, 0))) << i;
  }
}

// The first PVI has no tangent before it: it draws its cross only.
TEST_F(ProfileDrawTest, FirstPVIDrawsOnlyItsCross) {
  const AcDbObjectId style = addDrawStyle({Style::kPVI, Style::kTangent});
  const AcDbObjectId view = addDrawView(0, 0, 100, 50);
  const AcDbObjectId single = addDrawProfile({{20, 10}}, style, {view});
  RvGiDisplayList list = drawProfile(single);
  EXPECT_EQ(primitivesOfColour(list, componentColour(Style::kPVI)).size(), 2u);
  EXPECT_EQ(list.size(), 2u);
  const AcDbObjectId pair = addDrawProfile({{20, 10}, {60, 20}}, style, {view});
  list = drawProfile(pair);
  EXPECT_EQ(primitivesOfColour(list, componentColour(Style::kPVI)).size(), 4u);
  const auto tangents = primitivesOfColour(list, componentColour(Style::kTangent));
  ASSERT_EQ(tangents.size(), 1u);
  EXPECT_TRUE(tangents[0]->points[0].isEqualTo(AcGePoint3d(20, 10, 0)));
  EXPECT_TRUE(tangents[0]->points[1].isEqualTo(AcGePoint3d(60, 20, 0)));
}

// The frame ends at station 40: the tangent from 0 to 100 at elevation 10 is cut there, and a tangent
// wholly outside is not drawn.
TEST_F(ProfileDrawTest, LinesAreClippedToTheViewFrame) {
  const AcDbObjectId style = addDrawStyle({Style::kTangent});
  const AcDbObjectId view = addDrawView(0, 0, 40, 50);
  const AcDbObjectId profile = addDrawProfile({{0, 10}, {100, 10}, {200, 10}}, style, {view});
  const RvGiDisplayList list = drawProfile(profile);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_TRUE(list[0].points[0].isEqualTo(AcGePoint3d(0, 10, 0)));
  EXPECT_TRUE(list[0].points[1].isEqualTo(AcGePoint3d(40, 10, 0)));
}

// ---- the profile line ----

TEST_F(ProfileDrawTest, ProfileLineRunsThroughEveryPieceOnce) {
  const AcDbObjectId style = addDrawStyle({Style::kSolidLine}, [](Style& s) {
    s.setCurveFixingType(Style::kFixingByStep);
    s.setCurveSegmentStep(10);
  });
  const AcDbObjectId view = addDrawView(0, 0, 200, 50);
  const AcDbObjectId profile =
      addDrawProfile({{0, 10}, {50, 15}, {100, 10}, {150, 12}}, style, {view},
                     [](RvDbProfile& p) { ASSERT_TRUE(p.pviAt(1)->setCurveParabolic(0, 20, 0)); });
  const RvGiDisplayList list = drawProfile(profile);
  ASSERT_EQ(list.size(), 1u);
  const RvGiPrimitive& line = list[0];
  EXPECT_EQ(line.traits.selectionMarker, 1);
  std::vector<double> xs;
  for (const AcGePoint3d& p : line.points) xs.push_back(p.x);
  // The first PVI, the curve from 40 to 60 by 10, the third and the fourth PVI.
  expectXs(xs, {0, 40, 50, 60, 100, 150});
  EXPECT_NEAR(line.points.front().y, 10, kDrawTolerance);
  EXPECT_NEAR(line.points.back().y, 12, kDrawTolerance);
}

// A view with fault sub-views gets the line once per sub-view, marked with the view's index + 1.
TEST_F(ProfileDrawTest, FaultSubViewsEachGetTheLineWithTheViewMarker) {
  const AcDbObjectId style = addDrawStyle({Style::kSolidLine});
  const AcDbObjectId plain = addDrawView(0, 0, 300, 50);
  const AcDbObjectId faulted = addDrawView(0, 0, 300, 50, [](RvDbProfileView& v) {
    v.setUseFaults(true);
    v.faultNew(100, 0, AcDbObjectId::kNull, AcDbObjectId::kNull);
    v.faultNew(200, 0, AcDbObjectId::kNull, AcDbObjectId::kNull);
    AcArray<void*> parts;
    v.getFaultViews(parts);
    EXPECT_EQ(parts.length(), 3);
    for (int i = 0; i < parts.length(); ++i) delete static_cast<RvDbProfileView*>(parts[i]);
  });
  const AcDbObjectId profile = addDrawProfile({{0, 10}, {150, 20}, {300, 10}}, style, {plain, faulted});
  const RvGiDisplayList list = drawProfile(profile);
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].traits.selectionMarker, 1);
  for (size_t i = 1; i < 4; ++i) {
    EXPECT_EQ(list[i].traits.selectionMarker, 2) << i;
    EXPECT_EQ(list[i].points.size(), 3u) << i;
  }
}

// While dragging only the edited PVIs draw; with no edited PVIs every PVI does.
TEST_F(ProfileDrawTest, DraggingDrawsOnlyTheEditedPVIs) {
  const AcDbObjectId style = addDrawStyle({Style::kPVI, Style::kAreaFill, Style::kAreaCut});
  const AcDbObjectId view = addDrawView(0, 0, 300, 50);
  const AcDbObjectId other = addDrawProfile({{0, 12}, {300, 12}}, style, {view});
  const AcDbObjectId profile = addDrawProfile({{0, 10}, {100, 20}, {200, 10}, {300, 20}}, style, {view},
                                              [&](RvDbProfile& p) { p.setProfileOtherId(other); });
  EXPECT_EQ(primitivesOfColour(drawProfile(profile, true), componentColour(Style::kPVI)).size(), 8u);
  {
    AcDbObjectPointer<RvDbProfile> open(profile, AcDb::kForWrite);
    ASSERT_EQ(open.openStatus(), Acad::eOk);
    AcArray<Adesk::Int32> edited;
    edited.append(2);
    edited.append(17);  // outside the chain: ignored
    open->setEditedPVIIndices(edited);
  }
  const RvGiDisplayList dragged = drawProfile(profile, true);
  ASSERT_EQ(dragged.size(), 2u);  // one cross, no areas
  for (const RvGiPrimitive& arm : dragged.primitives()) EXPECT_NEAR((arm.points[0].x + arm.points[1].x) / 2, 200, 1e-6);
  // Without dragging the list is not used.
  EXPECT_EQ(primitivesOfColour(drawProfile(profile, false), componentColour(Style::kPVI)).size(), 8u);
}

TEST_F(ProfileDrawTest, ViewWithDrawProfileOffGetsNothing) {
  const AcDbObjectId style = addDrawStyle({Style::kPVI, Style::kTangent, Style::kSolidLine});
  const AcDbObjectId view = addDrawView(0, 0, 300, 50);
  const AcDbObjectId profile = addDrawProfile({{0, 10}, {100, 20}}, style, {view});
  EXPECT_FALSE(drawProfile(profile).primitives().empty());
  {
    AcDbObjectPointer<RvDbProfile> open(profile, AcDb::kForWrite);
    ASSERT_EQ(open.openStatus(), Acad::eOk);
    open->overrideAt(0)->setDrawProfile(false);
  }
  bool answer = false;
  EXPECT_TRUE(drawProfile(profile, false, &answer).primitives().empty());
  EXPECT_TRUE(answer);
}

TEST_F(ProfileDrawTest, ProfileWithoutViewsDrawsNothing) {
  const AcDbObjectId style = addDrawStyle({Style::kPVI, Style::kTangent, Style::kSolidLine, Style::kChain3d});
  const AcDbObjectId profile = addDrawProfile({{0, 10}, {100, 20}}, style, {});
  EXPECT_TRUE(drawProfile(profile).primitives().empty());
}

// ---- work elevations ----

struct ProfileDrawWorkCase {
  double viewEnd;
  bool cutExpected;
  bool fillExpected;
};

class ProfileDrawWorkTest : public rvpfdrawtest::ProfileDrawFixture,
                            public ::testing::WithParamInterface<ProfileDrawWorkCase> {};

// This profile (0, 10)-(100, 10) against the second (0, 10.35)-(100, 10): -0.35 at the start is written
// below the point with the cut component, 0 at the end above it with the fill component; a station
// outside the view gets nothing.
TEST_P(ProfileDrawWorkTest, DifferencesAreWrittenBelowForCutAndAboveForFill) {
  const ProfileDrawWorkCase& c = GetParam();
  const AcDbObjectId style = addDrawStyle({Style::kElevationFill, Style::kElevationCut}, [](Style& s) {
    rvpfdrawtest::clearWorkPoints(s);
    s.setWorkPointStart(true);
    s.setWorkPointEnd(true);
    s.setWorkTextOffset(-0.5);  // the offset counts by its size
  });
  const AcDbObjectId view = addDrawView(0, 0, c.viewEnd, 50);
  const AcDbObjectId other = addDrawProfile({{0, 10.35}, {100, 10}}, style, {view});
  const AcDbObjectId profile =
      addDrawProfile({{0, 10}, {100, 10}}, style, {view}, [&](RvDbProfile& p) { p.setProfileOtherId(other); });
  const RvGiDisplayList list = drawProfile(profile);
  const auto cut = primitivesOfColour(list, componentColour(Style::kElevationCut));
  const auto fill = primitivesOfColour(list, componentColour(Style::kElevationFill));
  EXPECT_EQ(cut.empty(), !c.cutExpected);
  EXPECT_EQ(fill.empty(), !c.fillExpected);
  for (const RvGiPrimitive* text : cut) {
    EXPECT_EQ(text->traits.selectionMarker, INT_MIN);
    EXPECT_NE(std::u16string(text->text).find(u"0.35"), std::u16string::npos);
    EXPECT_NE(std::u16string(text->text).find(u"-"), std::u16string::npos);
    for (const AcGePoint3d& p : text->outline(0.01)) EXPECT_LT(p.y, 10 - 0.5 + 1e-6);
  }
  for (const RvGiPrimitive* text : fill)
    for (const AcGePoint3d& p : text->outline(0.01)) EXPECT_GT(p.y, 10 + 0.5 - 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Ranges, ProfileDrawWorkTest,
                         ::testing::Values(ProfileDrawWorkCase{200, true, true}, ProfileDrawWorkCase{100, true, true},
                                           ProfileDrawWorkCase{80, true, false}));

// ---- the 3D polyline of a project profile ----

TEST_F(ProfileDrawTest, ProjectProfileDrawsItsChainAtTheStepAndItsEnds) {
  const AcDbObjectId style = addDrawStyle({Style::kChain3d}, [](Style& s) { s.setChain3dStep(20); });
  const AcDbObjectId alignment = addAlignment(0, {{0, 0}, {100, 0}});
  const AcDbObjectId profile = addDrawProfile({{5, 1}, {47, 2}}, style, {}, [&](RvDbProfile& p) {
    p.setAlignmentId(alignment);
    p.setHasProject(true);
  });
  bool answer = false;
  const RvGiDisplayList list = drawProfile(profile, false, &answer);
  EXPECT_TRUE(answer);
  const double stations[] = {5, 20, 40, 47};
  ASSERT_EQ(list.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(list[i].traits.selectionMarker, INT_MAX);
    EXPECT_EQ(list[i].traits.colorIndex, componentColour(Style::kChain3d));
    for (size_t k = 0; k < 2; ++k) {
      const double s = stations[i + k];
      EXPECT_TRUE(list[i].points[k].isEqualTo(AcGePoint3d(s, 0, 1 + (s - 5) / 42))) << i << " " << k;
    }
  }
}

TEST_F(ProfileDrawTest, ProjectProfileWithoutAlignmentDrawsNothingAndFails) {
  const AcDbObjectId style = addDrawStyle({Style::kChain3d, Style::kSolidLine});
  const AcDbObjectId view = addDrawView(0, 0, 100, 50);
  const AcDbObjectId profile =
      addDrawProfile({{5, 1}, {47, 2}}, style, {view}, [](RvDbProfile& p) { p.setHasProject(true); });
  bool answer = true;
  EXPECT_TRUE(drawProfile(profile, false, &answer).primitives().empty());
  EXPECT_FALSE(answer);
}

// ---- model images ----

struct ProfileDrawModelViewCase {
  double endStation;
  double startElevation;
  std::vector<AcGePoint2d> vertices;
};

TEST_F(ProfileDrawTest, ModelImageHasOnePolylinePerViewOfThePointsInside) {
  const AcDbObjectId style = addDrawStyle({});
  const std::vector<ProfileDrawModelViewCase> cases = {
      {60, 0, {{0, 10}, {50, 20}}},
      {200, 0, {{0, 10}, {50, 20}, {100, 10}}},
      {200, 15, {{50, 5}}},  // only (50, 20) lies above 15: drawn 5 above the view's bottom
      {200, 30, {}},         // no point inside: no polyline
  };
  std::vector<AcDbObjectId> views;
  for (const auto& c : cases) views.push_back(addDrawView(0, c.startElevation, c.endStation, 50));
  const AcDbObjectId profile =
      addDrawProfile({{0, 10}, {50, 20}, {100, 10}}, style, {views[0], views[1], views[2], views[3]});
  AcDbObjectPointer<RvDbProfile> open(profile, AcDb::kForRead);
  ASSERT_EQ(open.openStatus(), Acad::eOk);
  for (const bool threeD : {false, true}) {
    AcArray<void*> entities;
    EXPECT_TRUE(threeD ? open->model3d(entities) : open->model2d(entities));
    std::vector<std::unique_ptr<AcDbPolyline>> polylines;
    for (int i = 0; i < entities.length(); ++i) polylines.emplace_back(static_cast<AcDbPolyline*>(entities[i]));
    ASSERT_EQ(polylines.size(), 3u);
    for (size_t i = 0; i < polylines.size(); ++i) {
      const AcDbPolyline* polyline = polylines[i].get();
      ASSERT_EQ(polyline->numVerts(), cases[i].vertices.size()) << i;
      for (unsigned int k = 0; k < polyline->numVerts(); ++k) {
        AcGePoint2d vertex;
        polyline->getPointAt(k, vertex);
        EXPECT_TRUE(vertex.isEqualTo(cases[i].vertices[k])) << i << " " << k;
      }
    }
  }
}

TEST_F(ProfileDrawTest, ModelImageNeedsTheProfileStyle) {
  const AcDbObjectId view = addDrawView(0, 0, 100, 50);
  const AcDbObjectId profile = addDrawProfile({{0, 10}, {50, 20}}, AcDbObjectId::kNull, {view});
  AcDbObjectPointer<RvDbProfile> open(profile, AcDb::kForRead);
  ASSERT_EQ(open.openStatus(), Acad::eOk);
  AcArray<void*> entities;
  EXPECT_FALSE(open->model2d(entities));
  EXPECT_EQ(entities.length(), 0);
}

TEST_F(ProfileDrawTest, ModelLabelsHideTheGeneratorsWhenAsked) {
  const AcDbObjectId style = addDrawStyle({});
  const AcDbObjectId view = addDrawView(0, 0, 100, 50);
  const AcDbObjectId profile = addDrawProfile({{0, 10}, {50, 20}}, style, {view}, [](RvDbProfile& p) {
    ASSERT_TRUE(p.labelSet().append(new RvRsProfileGenerator));
  });
  for (const int hide : {0, 1}) {
    AcDbObjectPointer<RvDbProfile> open(profile, AcDb::kForWrite);
    ASSERT_EQ(open.openStatus(), Acad::eOk);
    AcArray<void*> entities;
    EXPECT_TRUE(open->modelLabels(entities, hide));
    for (int i = 0; i < entities.length(); ++i) delete static_cast<AcDbEntity*>(entities[i]);
    EXPECT_EQ(open->labelSet().at(0)->visibility(), hide == 0) << hide;
  }
}

}  // namespace
