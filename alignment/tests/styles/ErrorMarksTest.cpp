// Drawing of design-norm errors: signs beside the axis, letters, markers counting down with their
// messages, profile zones as bands, contour crosses, and the band between two stations.
#include <cmath>

#include "../AlignmentTestSupport.h"
#include "RvDbAlignmentErrorStyle.h"
#include "RvDbAlignmentStyle.h"
#include "RvMtAlignment.h"
#include "dbapserv.h"
#include "dbpl.h"
#include "girecord.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntityTangent.h"

namespace {

// The largest signed 32-bit value. The first mark drawn gets it and the second gets one less, so
// entry i of the marker list is expected to be kTopMarker - i.
constexpr Adesk::Int32 kTopMarker = 2147483647;

// A test fills plan, sets up a check style and calls drawn(). It then reads the returned
// primitives together with markers and messages, which the drawing fills side by side.
class ErrorMarksTest : public rvagtest::WorkingDrawingTest {
protected:
  void SetUp() override {
    WorkingDrawingTest::SetUp();
    // The target keeps addresses of the fixture's members, so a plan assigned or extended later in
    // a test is seen without setting the target up again.
    target.plan = &plan;
    target.displayStyle = &display;
    target.markers = &markers;
    target.messages = &messages;
  }
  // Draws the check style's marks into a fresh list.
  RvGiDisplayList drawn(const RvDbAlignmentErrorStyle& style, const RvAgProfileErrors* profile = nullptr,
                        AcGiRegenType regen = kAcGiStandardDisplay) {
    RvGiDisplayList list;
    RvGiRecordingOptions options;
    options.regenType = regen;
    RvGiRecordingContext context(list, options);
    // Nothing here empties markers or messages first. What they hold afterwards depends on
    // drawErrorMarks alone, which lets a test put entries in beforehand and see whether they
    // survive.
    style.drawErrorMarks(context.worldDraw(), target, profile);
    return list;
  }

  RvRsAlignmentPlan plan;
  RvDbAlignmentStyle display;
  AcArray<Adesk::Int32> markers;
  AcArray<CString> messages;
  RvAgErrorMarkTarget target;
};

// The result holds addresses of the list's own primitives, not copies. Keep the list in a local
// variable for as long as the pointers are used.
std::vector<const RvGiPrimitive*> ofKind(const RvGiDisplayList& list, RvGiPrimitive::Kind kind) {
  std::vector<const RvGiPrimitive*> found;
  for (const RvGiPrimitive& p : list.primitives())
    if (p.kind == kind) found.push_back(&p);
  return found;
}

// Matches any part of a text, so a single letter is also found inside a longer string.
bool hasText(const RvGiDisplayList& list, const std::u16string& text) {
  for (const RvGiPrimitive& p : list.primitives())
    if (p.kind == RvGiPrimitive::kText && p.text.find(text) != std::u16string::npos) return true;
  return false;
}

TEST_F(ErrorMarksTest, DefaultStyleDrawsOneFilledSignAndLetterBesideThePI) {
  plan = rvagtest::cornerPlanR50();
  RvDbAlignmentErrorStyle style;
  const RvGiDisplayList list = drawn(style);
  ASSERT_EQ(markers.length(), 1);
  EXPECT_EQ(markers[0], kTopMarker);
  // Find gives the position of the match, so 0 means the message begins with this caption. The
  // angle that follows it is not compared here.
  EXPECT_EQ(messages[0].Find(u"Угол поворота больше допустимого (угол: "), 0);
  const auto circles = ofKind(list, RvGiPrimitive::kCircle);
  ASSERT_EQ(circles.size(), 1u);
  const RvGiPrimitive& sign = *circles[0];
  EXPECT_NEAR(sign.radius, 1.5, 1e-12);  // half the sign size of 3
  EXPECT_EQ(sign.traits.fillType, kAcGiFillAlways);
  EXPECT_EQ(sign.traits.selectionMarker, kTopMarker);
  EXPECT_EQ(sign.traits.trueColor.colorIndex(), 2);
  // The sign's near edge lies 1 from the axis on the side of positive offsets: centre at 2.5.
  double station = 0, offset = 0;
  // Turning the centre back into station and offset checks its place relative to the axis,
  // whatever direction the axis runs in there.
  plan.stationOffset(AcGePoint2d(sign.center.x, sign.center.y), station, offset);
  EXPECT_NEAR(station, 100, 1e-6);
  EXPECT_NEAR(offset, 2.5, 1e-6);
  EXPECT_TRUE(hasText(list, u"Г"));
}

TEST_F(ErrorMarksTest, SignOffsetChoosesTheSide) {
  plan = rvagtest::cornerPlanR50();
  struct Case {
    double signOffset, centreOffset;
  };
  // The gap to the axis is the size of the offset and its sign picks the side; the radius of 1.5
  // comes on top. So -1 gives -(1 + 1.5) = -2.5 and 2 gives 3.5. Zero counts as the positive side,
  // with the sign touching the axis at 1.5.
  for (const Case& c : {Case{-1, -2.5}, Case{0, 1.5}, Case{2, 3.5}}) {
    RvDbAlignmentErrorStyle style;
    style.setPlanSignOffset(c.signOffset);
    const RvGiDisplayList list = drawn(style);
    const auto circles = ofKind(list, RvGiPrimitive::kCircle);
    ASSERT_EQ(circles.size(), 1u);
    double station = 0, offset = 0;
    plan.stationOffset(AcGePoint2d(circles[0]->center.x, circles[0]->center.y), station, offset);
    EXPECT_NEAR(offset, c.centreOffset, 1e-6) << c.signOffset;
  }
}

TEST_F(ErrorMarksTest, MarkersCountDownWithTheirMessages) {
  // Two corners turning: two angle errors.
  plan.append(new RvRsPlanEntityTangent(AcGePoint2d(-100, 0), AcGePoint2d(0, 0)));
  plan.append(new RvRsPlanEntityCurve(AcGePoint2d(0, 0), AcGePoint2d(0, -100), AcGePoint2d(100, -100), 1));
  plan.append(new RvRsPlanEntityTangent(AcGePoint2d(100, -100), AcGePoint2d(100, -250)));
  plan.append(new RvRsPlanEntityCurve(AcGePoint2d(100, -250), AcGePoint2d(200, -250), AcGePoint2d(200, -350), 0));
  plan.append(new RvRsPlanEntityTangent(AcGePoint2d(200, -350), AcGePoint2d(300, -350)));
  RvDbAlignmentErrorStyle style;
  // Leaves the angle check as the one that reports. Otherwise the 150 long tangent between the two
  // opposite turns could add a mark of its own.
  style.setTangentCheckMinLength(false);
  const RvGiDisplayList list = drawn(style);
  ASSERT_EQ(markers.length(), 2);
  EXPECT_EQ(markers[0], kTopMarker);
  EXPECT_EQ(markers[1], kTopMarker - 1);
  AcArray<int> codes;
  AcArray<double> stations;
  AcArray<CString> expected;
  // The same style checks the plan directly, so the messages beside the markers must match its
  // entries in the same order.
  ASSERT_TRUE(style.validatePlan(plan, codes, stations, expected, true));
  ASSERT_EQ(messages.length(), 2);
  EXPECT_EQ(messages[0], expected[0]);
  EXPECT_EQ(messages[1], expected[1]);
  const auto circles = ofKind(list, RvGiPrimitive::kCircle);
  ASSERT_EQ(circles.size(), 2u);
  // The sign itself carries the marker, which is how a picked sign leads back to the message at
  // the same index.
  EXPECT_EQ(circles[1]->traits.selectionMarker, kTopMarker - 1);
}

TEST_F(ErrorMarksTest, NothingOutsidePlanViewsAndTheListsStay) {
  plan = rvagtest::cornerPlanR50();
  // Entries from before the call: a regeneration that draws nothing must neither clear the list
  // nor add to it.
  markers.append(5);
  messages.append(u"прежнее");
  RvDbAlignmentErrorStyle style;
  const RvGiDisplayList list = drawn(style, nullptr, kAcGiHideOrShadeCommand);
  EXPECT_EQ(list.size(), 0u);
  ASSERT_EQ(markers.length(), 1);
  EXPECT_EQ(markers[0], 5);
}

TEST_F(ErrorMarksTest, LettersByCodeAndAQuestionMarkForOthers) {
  // Indexed by code. Codes 2 and 3 share a letter, and 6, the code validatePlan gives to joined
  // failures, has none of its own and shows the question mark.
  const char16_t* letters[] = {u"+", u"Г", u"У", u"У", u"Р", u"Д", u"?"};
  for (int code = 0; code < 7; ++code) EXPECT_EQ(RvDbAlignmentErrorStyle::errorLetter(code), CString(letters[code]));
  // Values on both sides of the range, one of them next to the lowest int, must not index past the
  // letters.
  for (int code : {-1, 7, 100, -2147483647}) EXPECT_EQ(RvDbAlignmentErrorStyle::errorLetter(code), CString(u"?"));
}

TEST_F(ErrorMarksTest, ProfilePointsOffThePlanUseNoMarkerAndUnknownCodesShowAQuestionMark) {
  plan = rvagtest::cornerPlanR50();
  RvDbAlignmentErrorStyle style;
  // The corner would otherwise report its own angle error and take the first marker.
  style.setTangentCheckAngle(false);
  style.displayProfileSign()->setVisible(true);
  style.displayProfileSymbol()->setVisible(true);
  RvAgProfileErrors profile;
  // Codes, stations and messages are parallel arrays. The first error has an unknown code but lies
  // on the plan at station 50; the second has a known code but station 5000 is past the end, so it
  // gets no sign, marker or message.
  profile.codes.append(9);
  profile.stations.append(50);
  profile.messages.append(u"неизвестная");
  profile.codes.append(2);
  profile.stations.append(5000);
  profile.messages.append(u"вне трассы");
  const RvGiDisplayList list = drawn(style, &profile);
  ASSERT_EQ(markers.length(), 1);
  EXPECT_EQ(messages[0], CString(u"неизвестная"));
  EXPECT_TRUE(hasText(list, u"?"));
  const auto circles = ofKind(list, RvGiPrimitive::kCircle);
  ASSERT_EQ(circles.size(), 1u);
  // profileSignOffset -1: the sign lies on the side of negative offsets, 2.5 from the axis.
  double station = 0, offset = 0;
  plan.stationOffset(AcGePoint2d(circles[0]->center.x, circles[0]->center.y), station, offset);
  EXPECT_NEAR(offset, -2.5, 1e-6);
  EXPECT_EQ(circles[0]->traits.trueColor.colorIndex(), 1);
}

TEST_F(ErrorMarksTest, ZonesAreClippedToThePlanAndZonesOffItSkipped) {
  plan.append(new RvRsPlanEntityTangent(AcGePoint2d(0, 0), AcGePoint2d(200, 0)));
  RvDbAlignmentErrorStyle style;
  style.displayProfileRegionCurve()->setVisible(true);
  RvAgProfileErrors profile;
  // A zone is a pair of stations, x the start and y the end. On this 200 long plan -10 to 50 is
  // cut to 0 to 50, while 300 to 400 lies wholly beyond the end and is dropped with its message.
  profile.curveZones.append(AcGePoint2d(-10, 50));
  profile.curveZoneMessages.append(u"зона");
  profile.curveZones.append(AcGePoint2d(300, 400));
  profile.curveZoneMessages.append(u"вне трассы");
  const RvGiDisplayList list = drawn(style, &profile);
  ASSERT_EQ(markers.length(), 1);
  EXPECT_EQ(messages[0], CString(u"зона"));
  // The filled band: axis from 0 to 50, then the offset line at 1 (to the right: y = -1) back; its
  // outline follows the same ring.
  const auto fills = ofKind(list, RvGiPrimitive::kPolygon);
  ASSERT_EQ(fills.size(), 1u);
  const std::vector<AcGePoint3d>& ring = fills[0]->points;
  // Four corners, plus the first one repeated to close the ring.
  ASSERT_EQ(ring.size(), 5u);
  EXPECT_EQ(fills[0]->traits.selectionMarker, kTopMarker);
  EXPECT_EQ(ofKind(list, RvGiPrimitive::kPolyline).size(), 4u);
  EXPECT_TRUE(ring.front().isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(ring[1].isEqualTo(AcGePoint3d(50, 0, 0)));
  EXPECT_TRUE(ring[2].isEqualTo(AcGePoint3d(50, -1, 0)));
  EXPECT_TRUE(ring[3].isEqualTo(AcGePoint3d(0, -1, 0)));
  EXPECT_TRUE(ring.back().isEqualTo(ring.front()));
}

TEST_F(ErrorMarksTest, BandBetweenStationsAndItsRefusals) {
  plan.append(new RvRsPlanEntityTangent(AcGePoint2d(0, 0), AcGePoint2d(100, 0)));
  RvDbAlignmentErrorStyle style;
  AcArray<AcGePoint2d> points;
  AcArray<double> bulges;
  // The stations are given in descending order, yet the ring starts at 10: the band is the same
  // whichever station comes first. The offsets 0 and 1 give its two long sides.
  ASSERT_TRUE(style.getRegion(plan, &display, 50, 10, 0, 1, points, bulges));
  ASSERT_EQ(points.length(), 5);
  const AcGePoint2d expected[] = {{10, 0}, {50, 0}, {50, -1}, {10, -1}, {10, 0}};
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(points[i].isEqualTo(expected[i], AcGeTol(1e-9, 1e-9))) << i;
  // A bulge of 0 is a straight segment, as expected along a straight axis.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(bulges[i], 0.0) << i;
  EXPECT_FALSE(style.getRegion(plan, &display, -1e20, 10, 0, 1, points, bulges));
  EXPECT_FALSE(style.getRegion(plan, nullptr, 10, 50, 0, 1, points, bulges));
  // The refused calls left the arrays as the successful one filled them.
  EXPECT_EQ(points.length(), 5);
}

TEST_F(ErrorMarksTest, ContourCrossesCarryNoMarker) {
  plan.append(new RvRsPlanEntityTangent(AcGePoint2d(0, 0), AcGePoint2d(100, 0)));
  RvDbAlignmentErrorStyle style;
  style.setBorderCheck(true);
  style.displayBorderSign()->setVisible(true);
  AcGePoint3dArray border;
  border.append(AcGePoint3d(10, 10, 0));
  // The target keeps only the address, so border has to outlive both draws.
  target.borderPoints = &border;
  const RvGiDisplayList list = drawn(style);
  EXPECT_EQ(markers.length(), 0);
  // A lower bound, so the test does not depend on how many primitives make up a cross.
  EXPECT_GE(list.size(), 2u);
  style.setBorderCheck(false);
  // The sign is still visible and the contour point still set; switching the check off is enough
  // to draw nothing.
  EXPECT_EQ(drawn(style).size(), 0u);
}

}  // namespace
