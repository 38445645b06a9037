// The alignment's own drawing through its display style, its snaps, label subentities, highlighting
// and extents. The R 50 corner: tangent (0,0)-(71.13249,0), arc to (114.43376,25) about (71.13249,50),
// tangent to (150,86.60254); the PI at (100,0).
#include <cmath>
#include <vector>

#include "../AlignmentTestSupport.h"
#include "RvDbAlignmentErrorStyle.h"
#include "RvDbAlignmentLabelSet.h"
#include "RvDbAlignmentStyle.h"
#include "RvMtAlignment.h"
#include "dbapserv.h"
#include "dbpl.h"
#include "dbsymtb.h"
#include "girecord.h"
#include "gisvg.h"
#include "rvdbtest.h"
#include "rvedinput.h"
#include "rvutModule.h"

namespace {

// The largest signed 32-bit value, far above the element markers, which count up from 1. The
// checked-alignment test also finds it on the first error sign.
constexpr Adesk::LongPtr kAfterElements = 2147483647;
// R 50 and a turn of 60 degrees give a tangent offset of 50 tan 30 = 28.8675, so the first tangent
// ends that far short of the PI at x = 100.
constexpr double kTangentLength = 71.13248654051871;  // 100 - 50 tan 30
constexpr double kArcLength = 50.0 * M_PI / 3.0;      // R 50 over 60 degrees
const AcGePoint2d kArcStart(kTangentLength, 0.0);
// The same 28.8675 laid off beyond the PI at 60 degrees: 100 + 14.4338 in x and 25 in y.
const AcGePoint2d kArcEnd(114.43375672974064, 25.0);
const AcGePoint2d kArcCentre(kTangentLength, 50.0);
// 100 units from the PI at 60 degrees, so the last tangent is 71.13 long like the first one.
const AcGePoint2d kPlanEnd(150.0, 86.60254037844386);

// Fixture for drawing tests. The helpers change the one style that the alignments use, and drawn()
// records a fresh list on each call, so a test can compare drawings before and after a style
// change.
class AlignmentDrawing : public rvagtest::StyledAlignmentTest {
protected:
  // Switches a 2D component of the style on or off.
  void showComponent(int index, bool visible) {
    RvDbAlignmentStyle* style = openStyleForWrite();
    // A failed ASSERT returns from this helper only; the calling test runs on with the style
    // unchanged.
    ASSERT_NE(style, nullptr);
    style->displayStyle2dAt(index)->setVisible(visible);
    // An object left open for write refuses further opens, so the style is closed before anything
    // else needs it.
    style->close();
  }

  void setSegmentCount(Adesk::UInt32 count) {
    RvDbAlignmentStyle* style = openStyleForWrite();
    ASSERT_NE(style, nullptr);
    style->setSpiralSegmentCount(count);
    style->close();
  }

  // Opens the alignment for read itself and closes it again, so the caller must not hold it open
  // for write. The regen type stands for the kind of view: the default is a plan view, the shade
  // and render types are 3D views.
  RvGiDisplayList drawn(const AcDbObjectId& id, AcGiRegenType regen = kAcGiStandardDisplay) {
    RvGiDisplayList list;
    RvGiRecordingOptions options;
    options.regenType = regen;
    RvGiRecordingContext context(list, options);
    RvDbAlignment* alignment = nullptr;
    EXPECT_EQ(acdbOpenObject(alignment, id, AcDb::kForRead), Acad::eOk);
    context.draw(alignment);
    alignment->close();
    return list;
  }
};

// Keeps the drawing order, which lastTriangle and the index checks rely on. The result points into
// the list, so the list must outlive it; do not pass a temporary.
std::vector<const RvGiPrimitive*> underMarker(const RvGiDisplayList& list, Adesk::LongPtr marker) {
  std::vector<const RvGiPrimitive*> found;
  for (const RvGiPrimitive& p : list.primitives())
    if (p.traits.selectionMarker == marker) found.push_back(&p);
  return found;
}

// The closed triangle drawn last under a marker, as its three corners.
std::vector<AcGePoint2d> lastTriangle(const RvGiDisplayList& list, Adesk::LongPtr marker) {
  const auto primitives = underMarker(list, marker);
  std::vector<AcGePoint2d> corners;
  // With fewer than three primitives there can be no arrow; the empty result then fails the corner
  // count in expectArrow instead of reading before the first primitive.
  if (primitives.size() < 3) return corners;
  for (size_t i = primitives.size() - 3; i < primitives.size(); ++i)
    for (const AcGePoint3d& p : primitives[i]->points) {
      // Neighbouring edges share their end points. Three edges of two points each give six points,
      // and dropping those already known within the default tolerance leaves three corners.
      const AcGePoint2d q(p.x, p.y);
      bool known = false;
      for (const AcGePoint2d& c : corners) known = known || c.isEqualTo(q, AcGeTol());
      if (!known) corners.push_back(q);
    }
  return corners;
}

// An arrow along the unit direction: its tip is the corner farthest along it, its base the midpoint of
// the other two; checks the tip, the length and the half width.
void expectArrow(const std::vector<AcGePoint2d>& corners, const AcGePoint2d& tip, double length, double halfWidth) {
  // Stops here on any other count, because the index arithmetic below needs exactly three corners.
  ASSERT_EQ(corners.size(), 3u);
  // The tip is recognised by lying within 1e-6 of the expected point, so the result does not
  // depend on the corner at which the triangle was started.
  int tipIndex = -1;
  for (int i = 0; i < 3; ++i)
    if (corners[size_t(i)].distanceTo(tip) < 1e-6) tipIndex = i;
  ASSERT_GE(tipIndex, 0) << "no corner at the expected tip";
  // The two corners after the tip, wrapping round: a tip at index 2 gives corners 0 and 1.
  const AcGePoint2d& a = corners[size_t((tipIndex + 1) % 3)];
  const AcGePoint2d& b = corners[size_t((tipIndex + 2) % 3)];
  const AcGePoint2d base = a + (b - a) * 0.5;
  EXPECT_NEAR(a.distanceTo(b), 2.0 * halfWidth, 1e-6);
  // A chord of the curve between base and tip; on a tangent it is the arrow's length itself.
  EXPECT_NEAR(base.distanceTo(tip), length, length * 1e-3);
}

// The direction counts: a segment drawn from the far end does not match. Z is ignored.
bool isSegment(const RvGiPrimitive& p, const AcGePoint2d& from, const AcGePoint2d& to) {
  return p.kind == RvGiPrimitive::kPolyline && p.points.size() == 2 &&
         AcGePoint2d(p.points[0].x, p.points[0].y).distanceTo(from) < 1e-5 &&
         AcGePoint2d(p.points[1].x, p.points[1].y).distanceTo(to) < 1e-5;
}

TEST_F(AlignmentDrawing, CornerPlanDrawsElementsArrowsAndExtensionsInPlanViews) {
  const AcDbObjectId id = addAlignment(rvagtest::cornerPlanR50());
  const RvGiDisplayList list = drawn(id);
  // Four is the least an element with an arrow can have: one primitive for its line and three for
  // the triangle. The triangle has to come last under the marker for lastTriangle to find it.
  for (Adesk::LongPtr marker : {1, 2, 3}) EXPECT_GE(underMarker(list, marker).size(), 4u) << marker;
  // Each arrow is 8.5 % of its element long, 1.2 % wide on each side, its middle on the element's middle.
  expectArrow(lastTriangle(list, 1), AcGePoint2d(kTangentLength * (0.5 + 0.0425), 0.0), 0.085 * kTangentLength,
              0.012 * kTangentLength);
  // Seen from the arc's centre the start lies at -90 degrees. The tip is 54.25 % along the 60
  // degree sweep, 32.55 degrees further on, so at -57.45 degrees.
  const double tipAngle = -M_PI / 2 + (0.5 + 0.0425) * kArcLength / 50.0;
  const AcGePoint2d arcTip = kArcCentre + AcGeVector2d(std::cos(tipAngle), std::sin(tipAngle)) * 50.0;
  // The arrow covers 0.085 * 52.36 = 4.4506 of arc. Half its angle is that length over 2R = 100,
  // and the chord 2R sin(0.0445) comes to about 4.449.
  const double arcArrowChord = 2 * 50.0 * std::sin(0.085 * kArcLength / 100.0);
  expectArrow(lastTriangle(list, 2), arcTip, arcArrowChord, 0.012 * kArcLength);
  const double lastLength = kArcEnd.distanceTo(kPlanEnd);
  const AcGePoint2d lastTip = kArcEnd + (kPlanEnd - kArcEnd) * (0.5 + 0.0425);
  expectArrow(lastTriangle(list, 3), lastTip, 0.085 * lastLength, 0.012 * lastLength);
  // After the elements: the two extensions of the curve's PI, and no PI crosses in a new style.
  const auto after = underMarker(list, kAfterElements);
  // The exact count also proves that no crosses were drawn, since they would come under this same
  // marker.
  ASSERT_EQ(after.size(), 2u);
  EXPECT_TRUE(isSegment(*after[0], kArcStart, AcGePoint2d(100, 0)));
  EXPECT_TRUE(isSegment(*after[1], AcGePoint2d(100, 0), kArcEnd));
  EXPECT_TRUE(rvgiWriteSvg(list, u"alignment-corner.svg"));
}

TEST_F(AlignmentDrawing, NothingOfThePlanIsDrawnInThreeDimensionalViews) {
  const AcDbObjectId id = addAlignment(rvagtest::cornerPlanR50());
  // Same alignment and style as in the plan view test, so only the regen type can empty the list.
  EXPECT_EQ(drawn(id, kAcGiHideOrShadeCommand).size(), 0u);
  EXPECT_EQ(drawn(id, kAcGiRenderCommand).size(), 0u);
}

TEST_F(AlignmentDrawing, PICrossesAndSolidLineWhenTheStyleShowsThem) {
  const AcDbObjectId id = addAlignment(rvagtest::cornerPlanR50());
  // The style is changed after the alignment was added; drawing has to pick up the style as it is
  // at that moment.
  showComponent(RvDbAlignmentStyle::kPI, true);
  showComponent(RvDbAlignmentStyle::kSolidLine, true);
  // A positive PDSIZE is an absolute size in drawing units, so the expected crosses do not depend
  // on a view height.
  db.setPdsize(2.0);
  const RvGiDisplayList list = drawn(id);
  // The solid line comes first: the first tangent's start, 52 arc samples less the last, the last
  // tangent's two ends.
  ASSERT_GT(list.size(), 0u);
  const RvGiPrimitive& solid = list[0];
  // 1 + 51 + 2 = 54 points. The joints appear once each: point 1 is the arc's first sample and
  // stands for the first tangent's end, and the arc's last sample gives way to the last tangent's
  // start.
  ASSERT_EQ(solid.points.size(), 1u + (52u - 1u) + 2u);
  EXPECT_TRUE(AcGePoint2d(solid.points.front().x, solid.points.front().y).isEqualTo(AcGePoint2d(0, 0)));
  EXPECT_NEAR(AcGePoint2d(solid.points[1].x, solid.points[1].y).distanceTo(kArcStart), 0.0, 1e-6);
  EXPECT_NEAR(AcGePoint2d(solid.points.back().x, solid.points.back().y).distanceTo(kPlanEnd), 0.0, 1e-6);
  // Crosses of arm PDSIZE: at the PI, then at the start and the end of the plan.
  const auto after = underMarker(list, kAfterElements);
  // Two extensions, then three crosses of two diagonals each, eight primitives in all.
  ASSERT_EQ(after.size(), 2u + 3u * 2u);
  // An arm of 2 at 45 degrees reaches 2 / sqrt(2) = 1.414 from the centre in x and in y.
  const double d = 2.0 / std::sqrt(2.0);
  const AcGePoint2d centres[] = {AcGePoint2d(100, 0), AcGePoint2d(0, 0), kPlanEnd};
  for (int c = 0; c < 3; ++c) {
    // Takes the first diagonal of each cross, at indices 2, 4 and 6.
    const RvGiPrimitive& diagonal = *after[size_t(2 + 2 * c)];
    ASSERT_EQ(diagonal.points.size(), 2u);
    const AcGePoint2d mid((diagonal.points[0].x + diagonal.points[1].x) / 2,
                          (diagonal.points[0].y + diagonal.points[1].y) / 2);
    EXPECT_NEAR(mid.distanceTo(centres[c]), 0.0, 1e-9) << c;
    // The absolute value leaves open from which end the diagonal is drawn.
    EXPECT_NEAR(std::fabs(diagonal.points[0].x - mid.x), d, 1e-9);
    EXPECT_NEAR(std::fabs(diagonal.points[0].y - mid.y), d, 1e-9);
  }
}

TEST_F(AlignmentDrawing, EmptyPlanDrawsNothingEvenWithCrossesShown) {
  // Crosses also mark the start and end of a plan, and an empty plan has neither, so showing the
  // component must not produce any.
  showComponent(RvDbAlignmentStyle::kPI, true);
  const AcDbObjectId id = addAlignment(RvRsAlignmentPlan());
  EXPECT_EQ(drawn(id).size(), 0u);
}

TEST_F(AlignmentDrawing, ElementsWhoseComponentIsHiddenGetNoArrow) {
  showComponent(RvDbAlignmentStyle::kCurve, false);
  const AcDbObjectId id = addAlignment(rvagtest::cornerPlanR50());
  const RvGiDisplayList list = drawn(id);
  // The last tangent keeps marker 3 although nothing is drawn under 2: markers follow the position
  // in the plan, not the number of elements drawn.
  EXPECT_TRUE(underMarker(list, 2).empty());
  EXPECT_FALSE(underMarker(list, 1).empty());
  EXPECT_FALSE(underMarker(list, 3).empty());
}

TEST_F(AlignmentDrawing, SpiralSegmentCountZeroDrawsAsTwenty) {
  const AcDbObjectId id = addAlignment(rvagtest::spiralCornerPlan());
  // Twenty is set explicitly, so the reference drawing does not depend on the count a new style
  // starts with.
  setSegmentCount(20);
  const RvGiDisplayList twenty = drawn(id);
  setSegmentCount(0);
  const RvGiDisplayList zero = drawn(id);
  ASSERT_EQ(zero.size(), twenty.size());
  // Two empty lists would agree as well, and the loop below would then check nothing.
  ASSERT_GT(zero.size(), 0u);
  for (size_t i = 0; i < zero.size(); ++i) {
    ASSERT_EQ(zero[i].points.size(), twenty[i].points.size()) << i;
    for (size_t k = 0; k < zero[i].points.size(); ++k) EXPECT_TRUE(zero[i].points[k].isEqualTo(twenty[i].points[k]));
  }
}

TEST_F(AlignmentDrawing, DraggingSelectedSubentitiesDrawsNoPlan) {
  const AcDbObjectId id = addAlignment(rvagtest::cornerPlanR50());
  RvDbAlignment* alignment = nullptr;
  ASSERT_EQ(acdbOpenObject(alignment, id, AcDb::kForWrite), Acad::eOk);
  // Selects a label marker, which needs the alignment open for write; drawing then goes on with it
  // open for read.
  alignment->gsMarkerAppend(-1);
  alignment->downgradeOpen();
  // The selection stays the same in both passes, so the second one shows that it is the dragging
  // flag, not the selected marker, that stops the drawing.
  for (const bool dragging : {true, false}) {
    SCOPED_TRACE(dragging);
    RvGiDisplayList list;
    RvGiRecordingOptions options;
    options.dragging = dragging;
    RvGiRecordingContext context(list, options);
    EXPECT_EQ(context.draw(alignment), !dragging);
    EXPECT_EQ(list.size() == 0, dragging);
  }
  alignment->close();
}

TEST_F(AlignmentDrawing, LabelPathsNeedTheAlignmentInModelOrPaperSpace) {
  AcDbObjectId blockId;
  // An ordinary block, neither model nor paper space, becomes the owner.
  AcDbBlockTableRecord* block = rvdbtest::addBlock(db, u"Узел", blockId);
  ASSERT_NE(block, nullptr);
  auto* alignment = new RvDbAlignment();
  alignment->plan() = rvagtest::cornerPlanR50();
  AcDbObjectId id;
  ASSERT_EQ(block->appendAcDbEntity(id, alignment), Acad::eOk);
  // Only the block is closed. The alignment stays open after the append, so it can be asked
  // directly and is closed at the end of the test.
  block->close();
  // Starts at -1 so that the 0 expected after the refusal must have been written by the call.
  int count = -1;
  AcDbFullSubentPath* paths = nullptr;
  EXPECT_EQ(
      alignment->getSubentPathsAtGsMarker(AcDb::kClassSubentType, -1, AcGePoint3d(), AcGeMatrix3d(), count, paths),
      Acad::eInvalidInput);
  EXPECT_EQ(count, 0);
  // Reached through an insert, the owner is not asked.
  AcDbObjectId stack[] = {id};
  EXPECT_EQ(alignment->getSubentPathsAtGsMarker(AcDb::kClassSubentType, -1, AcGePoint3d(), AcGeMatrix3d(), count, paths,
                                                1, stack),
            Acad::eOk);
  // The path array belongs to the caller and was allocated as an array, hence delete[].
  delete[] paths;
  alignment->close();
}

TEST_F(AlignmentDrawing, CheckedAlignmentDrawsItsErrorsAndKeepsTheirMarkers) {
  const AcDbObjectId id = addAlignment(rvagtest::cornerPlanR50());
  auto* check = new RvDbAlignmentErrorStyle(&db);
  AcDbObjectId checkId;
  ASSERT_EQ(db.addAcDbObject(checkId, check), Acad::eOk);
  check->close();
  RvDbAlignment* alignment = nullptr;
  ASSERT_EQ(acdbOpenObject(alignment, id, AcDb::kForWrite), Acad::eOk);
  alignment->setCheckError(true);
  alignment->setErrorStyleId(checkId);
  alignment->close();
  // Drawing is what fills the error lists, so it comes before they are read.
  const RvGiDisplayList list = drawn(id);
  ASSERT_EQ(acdbOpenObject(alignment, id, AcDb::kForRead), Acad::eOk);
  // Copies, because the alignment is closed before they are compared.
  const AcArray<int> markers = alignment->errorGsMarkerArray();
  const AcArray<CString> messages = alignment->errorStringArray();
  alignment->close();
  // The turning PI breaks the default angle limit: its sign is drawn first, under the top marker.
  ASSERT_GE(markers.length(), 1);
  EXPECT_EQ(markers[0], 2147483647);
  EXPECT_EQ(messages.length(), markers.length());
  ASSERT_GT(list.size(), 0u);
  EXPECT_EQ(list[0].kind, RvGiPrimitive::kCircle);
  EXPECT_EQ(list[0].traits.selectionMarker, kAfterElements);
  // Another view draws no errors and leaves the lists as they were.
  EXPECT_EQ(drawn(id, kAcGiHideOrShadeCommand).size(), 0u);
  ASSERT_EQ(acdbOpenObject(alignment, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(alignment->errorGsMarkerArray().length(), markers.length());
  alignment->close();
}

// A profile module that reports one point error at station 50 of any profile.
bool reportOneProfileError(AcDbObject* profile, RvDbAlignmentErrorStyle*, AcArray<int>& codes,
                           AcArray<double>& stations, AcArray<CString>& messages, AcArray<AcGePoint2d>&,
                           AcArray<CString>&, AcArray<AcGePoint2d>&, AcArray<CString>&) {
  // Answers only for the linked test class; other objects, and null, report no errors.
  if (RvAgTestLinked::cast(profile) == nullptr) return false;
  // Codes, stations and messages are parallel lists, so one error appends one entry to each. The
  // unnamed lists stay as they came.
  codes.append(5);
  stations.append(50.0);
  messages.append(u"Короткий элемент профиля");
  return true;
}

TEST_F(AlignmentDrawing, ProfileErrorsReportedByTheProfileModuleComeFirst) {
  const AcDbObjectId id = addAlignment(rvagtest::cornerPlanR50());
  const AcDbObjectId profileId = rvagtest::addLinked(db, u"Профиль");
  auto* check = new RvDbAlignmentErrorStyle(&db);
  AcDbObjectId checkId;
  ASSERT_EQ(db.addAcDbObject(checkId, check), Acad::eOk);
  for (const int component : {RvDbAlignmentErrorStyle::kProfileSign, RvDbAlignmentErrorStyle::kProfileSymbol})
    check->displayStyle2dAt(component)->setVisible(true);
  check->close();
  RvDbAlignment* alignment = nullptr;
  ASSERT_EQ(acdbOpenObject(alignment, id, AcDb::kForWrite), Acad::eOk);
  alignment->setCheckError(true);
  alignment->setErrorStyleId(checkId);
  alignment->setErrorProfileId(profileId);
  alignment->close();
  ASSERT_NE(rvagObjectsApp(), nullptr);
  // The hook is shared by the whole module, so the earlier function is kept and put back. No
  // ASSERT may stand between the two calls, since it would leave the test with the hook still set.
  const RvAgProfileErrorFunc previous = rvagObjectsApp()->profileErrorDataFunc;
  rvagSetAlignmentGetProfileErrorDataFunc(reportOneProfileError);
  drawn(id);
  rvagSetAlignmentGetProfileErrorDataFunc(previous);
  ASSERT_EQ(acdbOpenObject(alignment, id, AcDb::kForRead), Acad::eOk);
  const AcArray<CString> messages = alignment->errorStringArray();
  const AcArray<int> markers = alignment->errorGsMarkerArray();
  alignment->close();
  // One error from the profile hook and at least one from the turning PI. Error markers count down
  // from 2147483647 in list order, so the profile error takes the top one.
  ASSERT_GE(messages.length(), 2);
  EXPECT_EQ(messages[0], CString(u"Короткий элемент профиля"));
  EXPECT_EQ(markers[0], 2147483647);
  EXPECT_EQ(markers[1], 2147483646);
}

// Holds one alignment open for read during each test; tests that change it call upgradeOpen first.
// Its elements have the markers 1 to 4, while negative values name labels.
class AlignmentSubentities : public AlignmentDrawing {
protected:
  void SetUp() override {
    // The base set-up comes first, because adding the alignment needs its database and style.
    AlignmentDrawing::SetUp();
    // Three PIs between four tangents.
    RvRsAlignmentPlan plan;
    rvagtest::setPolylinePlan(plan, {{0, 0}, {100, 0}, {200, 100}, {300, 100}, {400, 0}});
    id = addAlignment(plan);
    ASSERT_EQ(acdbOpenObject(alignment, id, AcDb::kForRead), Acad::eOk);
  }
  void TearDown() override {
    // TearDown also runs when SetUp stopped at a failed ASSERT, so the pointer may still be null.
    // The alignment is closed before the base takes its database down.
    if (alignment) alignment->close();
    AlignmentDrawing::TearDown();
  }
  AcDbObjectId id;
  RvDbAlignment* alignment = nullptr;
};

TEST_F(AlignmentSubentities, NodeSnapGivesTheOnePINearestThePick) {
  AcGePoint3dArray snaps;
  AcDbIntArray geomIds;
  // The pick (190, 80) lies about 22 from the PI (200, 100) and more than 110 from the other two.
  // Marker 0 names no element, yet the node snap still answers.
  ASSERT_EQ(alignment->getOsnapPoints(AcDb::kOsModeNode, 0, AcGePoint3d(190, 80, 0), AcGePoint3d(), AcGeMatrix3d(),
                                      snaps, geomIds),
            Acad::eOk);
  ASSERT_EQ(snaps.length(), 1);
  EXPECT_TRUE(snaps[0].isEqualTo(AcGePoint3d(200, 100, 0)));
  // Markers outside the elements add nothing.
  for (Adesk::GsMarker marker : {Adesk::GsMarker(0), Adesk::GsMarker(5), Adesk::GsMarker(-1)}) {
    AcGePoint3dArray none;
    EXPECT_EQ(alignment->getOsnapPoints(AcDb::kOsModeEnd, marker, AcGePoint3d(10, 0, 0), AcGePoint3d(), AcGeMatrix3d(),
                                        none, geomIds),
              Acad::eOk);
    EXPECT_EQ(none.length(), 0) << marker;
  }
}

TEST_F(AlignmentSubentities, LabelMarkersBecomeClassPathsAndOthersAreRefused) {
  struct Case {
    AcDb::SubentType type;
    Adesk::GsMarker marker;
    Acad::ErrorStatus status;
  };
  // Only negative markers under the class type become paths. The smallest 32-bit value is negative
  // too but has no positive counterpart in 32 bits, so it is refused; it is spelled as a
  // difference because 2147483648 does not fit an int.
  const Case cases[] = {
      {AcDb::kClassSubentType, -3, Acad::eOk},
      {AcDb::kClassSubentType, 1, Acad::eInvalidInput},
      {AcDb::kClassSubentType, 0, Acad::eInvalidInput},
      {AcDb::kClassSubentType, -2147483647 - 1, Acad::eInvalidInput},
      {AcDb::kEdgeSubentType, -3, Acad::eWrongSubentityType},
  };
  for (const Case& c : cases) {
    int count = -1;
    AcDbFullSubentPath* paths = nullptr;
    EXPECT_EQ(alignment->getSubentPathsAtGsMarker(c.type, c.marker, AcGePoint3d(), AcGeMatrix3d(), count, paths),
              c.status)
        << c.marker;
    // A refused call hands out no array, so there is nothing to free before going on.
    if (c.status != Acad::eOk) {
      EXPECT_EQ(count, 0);
      EXPECT_EQ(paths, nullptr);
      continue;
    }
    ASSERT_EQ(count, 1);
    EXPECT_EQ(paths[0].subentId().type(), AcDb::kClassSubentType);
    EXPECT_EQ(paths[0].subentId().index(), c.marker);
    EXPECT_EQ(paths[0].subentId().typeClass(), RvDbAlignment::desc());
    // A single id means that the alignment is reached directly, not through an insert.
    ASSERT_EQ(paths[0].objectIds().length(), 1);
    EXPECT_EQ(paths[0].objectIds()[0], id);
    delete[] paths;
  }
}

TEST_F(AlignmentSubentities, PathIndexZeroStandsForEveryElement) {
  AcArray<Adesk::GsMarker> markers;
  // Index 0 unfolds into the markers of all four tangents, 1 to 4, whereas a label index such as
  // -2 comes back as itself.
  ASSERT_EQ(
      alignment->getGsMarkersAtSubentPath(AcDbFullSubentPath(id, AcDbSubentId(RvDbAlignment::desc(), 0)), markers),
      Acad::eOk);
  ASSERT_EQ(markers.length(), 4);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(markers[k], k + 1);
  AcArray<Adesk::GsMarker> one;
  ASSERT_EQ(alignment->getGsMarkersAtSubentPath(AcDbFullSubentPath(id, AcDbSubentId(RvDbAlignment::desc(), -2)), one),
            Acad::eOk);
  ASSERT_EQ(one.length(), 1);
  EXPECT_EQ(one[0], -2);
  AcArray<Adesk::GsMarker> none;
  EXPECT_EQ(alignment->getGsMarkersAtSubentPath(AcDbFullSubentPath(id, AcDb::kEdgeSubentType, 1), none),
            Acad::eWrongSubentityType);
  EXPECT_EQ(none.length(), 0);
}

TEST_F(AlignmentSubentities, LabelPathsHighlightAsGivenOthersAsTheWholePlan) {
  // The graphics log outlives a single test, so it is cleared before and after use.
  rvedClearGraphicsLog();
  const AcDbFullSubentPath label(id, AcDbSubentId(RvDbAlignment::desc(), -1));
  EXPECT_EQ(alignment->highlight(label), Acad::eOk);
  // Index 5 lies past the four elements and still succeeds; it is logged as index 0, the whole
  // plan.
  EXPECT_EQ(alignment->highlight(AcDbFullSubentPath(id, AcDbSubentId(RvDbAlignment::desc(), 5))), Acad::eOk);
  std::vector<AcDbFullSubentPath> highlighted;
  for (const RvEdGraphicsEvent& e : rvedGraphicsLog())
    if (e.kind == RvEdGraphicsEvent::kHighlight) highlighted.push_back(e.path);
  ASSERT_EQ(highlighted.size(), 2u);
  EXPECT_TRUE(highlighted[0] == label);
  EXPECT_TRUE(highlighted[1] == AcDbFullSubentPath(id, AcDbSubentId(RvDbAlignment::desc(), 0)));
  alignment->unhighlight();
  rvedClearGraphicsLog();
}

TEST_F(AlignmentSubentities, ExtentsCoverEveryElementOfTheCurrentProjectOnly) {
  AcDbExtents extents;
  ASSERT_EQ(alignment->getGeomExtents(extents), Acad::eOk);
  EXPECT_TRUE(extents.minPoint().isEqualTo(AcGePoint3d(0, 0, 0)));
  // The highest vertices are at y = 100 and the last one is at x = 400.
  EXPECT_TRUE(extents.maxPoint().isEqualTo(AcGePoint3d(400, 100, 0)));
  alignment->upgradeOpen();
  const GUID own = {0x1, 0x2, 0x3, {4, 5, 6, 7, 8, 9, 10, 11}};
  alignment->setHasProject(true);
  alignment->setProjectGUID(own);
  int previousState = 0;
  GUID previous{};
  // The current project is shared by the whole module and restored at the end. The checks in
  // between are EXPECTs, so a failure cannot skip the restore.
  rvutGetProjectData(previousState, previous);
  rvutSetProjectData(1, GUID{});
  AcDbExtents untouched;
  // A known point in the extents reveals any write by the refused call.
  untouched.addPoint(AcGePoint3d(-1, -1, 0));
  EXPECT_EQ(alignment->getGeomExtents(untouched), static_cast<Acad::ErrorStatus>(1));
  EXPECT_TRUE(untouched.minPoint().isEqualTo(AcGePoint3d(-1, -1, 0)));
  rvutSetProjectData(1, own);
  EXPECT_EQ(alignment->getGeomExtents(untouched), Acad::eOk);
  rvutSetProjectData(previousState, previous);
}

TEST_F(AlignmentSubentities, DeletingSubentitiesKeepsThePlan) {
  alignment->upgradeOpen();
  AcDbFullSubentPathArray paths;
  // A label index while the label set is empty, and an element index. Both are accepted, and all
  // four tangents stay.
  paths.append(AcDbFullSubentPath(id, AcDbSubentId(RvDbAlignment::desc(), -1)));
  paths.append(AcDbFullSubentPath(id, AcDbSubentId(RvDbAlignment::desc(), 2)));
  EXPECT_EQ(alignment->deleteSubentPaths(paths), Acad::eOk);
  EXPECT_EQ(alignment->plan().count(), 4);
  alignment->subentGripStatusImpl(AcDb::kGripsToBeDeleted, nullptr);
  EXPECT_EQ(alignment->subentGripInfoCount(), 0);
}

TEST_F(AlignmentSubentities, DeletingLabelSubentitiesRemovesThemFromTheLabelSet) {
  alignment->upgradeOpen();
  AcDbObjectIdArray labels;
  for (const ACHAR* name : {u"подпись 1", u"подпись 2", u"подпись 3", u"подпись 4"}) {
    labels.append(rvagtest::addLinked(db, name));
    alignment->labelSet().labelAppend(labels.last());
  }
  // Label index -k names position k - 1: positions 0 and 2 (the second named twice) go; elements, a
  // position past the list and the smallest marker delete nothing.
  AcDbFullSubentPathArray paths;
  // Index -3 comes twice on purpose. Once position 2 is gone, the fourth label moves into its
  // place, and a second removal there would take it as well.
  for (const Adesk::GsMarker index : {-3, 0, -1, 2, -3, -10, -2147483647 - 1})
    paths.append(AcDbFullSubentPath(id, AcDbSubentId(RvDbAlignment::desc(), index)));
  EXPECT_EQ(alignment->deleteSubentPaths(paths), Acad::eOk);
  ASSERT_EQ(alignment->labelSet().labelCount(), 2);
  EXPECT_EQ(alignment->labelSet().labelAt(0), labels[1]);
  EXPECT_EQ(alignment->labelSet().labelAt(1), labels[3]);
  EXPECT_EQ(alignment->plan().count(), 4);
}

}  // namespace
